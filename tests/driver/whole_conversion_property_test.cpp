// Whole conversions of generated documents: each converts into a model that
// reads back sound, or is refused with one line naming a known cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "driver/calculation_container.h"
#include "driver/generated_documents.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "platform/temp_folder.h"
#include "soil/soil_list.h"
#include "stability/globals.h"
#include "stability/reading_model.h"
#include "support/run_program.h"
#include "support/test_text.h"

namespace fs = std::filesystem;

namespace {

// Faults of the converter that are known and not yet mended.
// A case whose refusal message or broken invariant matches a row is counted
// under that row, not failed. Remove a row once its fix is merged.
struct TKnownFault {
  const char* Pattern;  // '*' stands for any text; a pattern matches the start
  const char* Fault;
};
const std::vector<TKnownFault> KnownFaults = {};

// Every refusal a plausible document may meet, by the start of its message.
const char* const KnownRefusals[] = {
    "Soil \"*\" not found in soil provider",
    "Soil database \"*\" does not exist",
    "Soil \"*\" has no oven-dry",
    "Soil name \"*\" is too long",
    "CalculationModel not implemented",
    "Semi time dependent PL line creation not possible with 1D soilprofile",
    "PL-Line 1 or 3 not defined",
    "PL-Line * not defined",
    "PL line assignment DikeFlow needs one PL line *per layer",
    "Layer * refers to PL line *, but the geometry has * PL lines",
    "One or more PL-Lines not inside geometry boundaries",
    "There are more than two points with the same x coordinate on the surface line",
    "Surfaceline not ascending point",
    "Lowest layer is not present or has no soil assigned",
    "Bottom layer \"*\" is not an aquifer",
    "Cannot find aquifer layers",
    "Geometry layer * is  an inbetween aquifer, but it is also in penetration zone",
    "PLLine number (*) is out of range",
    "Characteristic points not defined",
    "UpliftVan slip grid creation not yet implemented for outward stability",
    "Error while creating Uplift Van tangent lines, cannot find corresponding bottom sandlayer",
    "Grid creation for left side stability not yet implemented for genetic algorithm",
    "Unsupported soiltype (ord value = *)",
    "Could not deserialize XML Input file",  // a duplicate layer id
    "Geometry is completely left of Surface Line.",
    "Geometry is completely right of Surface Line.",
    "Geometry can not be adjusted to left limit of surface.",
    "Geometry can not be adjusted to right limit of surface.",
};

const std::string ContainerPrefix = "Could not deserialize XML Input file: ";

// Glob match with '*' only; the text may go on after the pattern.
bool MatchesStart(const char* pattern, const char* text) {
  if (*pattern == '\0') return true;
  if (*pattern == '*') {
    for (const char* t = text;; ++t) {
      if (MatchesStart(pattern + 1, t)) return true;
      if (*t == '\0') return false;
    }
  }
  return *text == *pattern && MatchesStart(pattern + 1, text + 1);
}

const TKnownFault* KnownFault(const std::string& text) {
  for (const TKnownFault& k : KnownFaults)
    if (MatchesStart(k.Pattern, text.c_str())) return &k;
  return nullptr;
}

const char* KnownRefusal(const std::string& message) {
  for (const char* pattern : KnownRefusals)
    if (MatchesStart(pattern, message.c_str())) return pattern;
  return nullptr;
}

// ---------------------------------------------------------------------------
// The model read back, and what must hold of it.

double PolylineTopAt(const std::vector<TGeneratedPoint>& line, double x) {
  double top = -GeometryLimit;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const TGeneratedPoint& a = line[i];
    const TGeneratedPoint& b = line[i + 1];
    if (x < a.X || x > b.X || a.X == b.X) continue;
    top = std::max(top, Interpolate(x, a.X, a.Y, b.X, b.Y));
  }
  return top;
}

// The steepest slope (rise over run) of the line's segments that hold x.
double SteepestAt(const std::vector<TGeneratedPoint>& line, double x) {
  double steepest = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const TGeneratedPoint& a = line[i];
    const TGeneratedPoint& b = line[i + 1];
    if (x >= a.X && x <= b.X && b.X > a.X)
      steepest = std::max(steepest, std::fabs((b.Y - a.Y) / (b.X - a.X)));
  }
  return steepest;
}

std::vector<TGeneratedPoint> BoundaryPoints(const TDGeometry& g, int b) {
  std::vector<TGeneratedPoint> points;
  const TDGeometryBoundary* line = g.BoundaryAt(b);
  if (line == nullptr || line->FirstPoint() == nullptr) return points;
  points.push_back({line->FirstPoint()->X(), line->FirstPoint()->Y()});
  for (const TDGeometryCurve* c : line->Curves())
    points.push_back({c->LastPoint()->X(), c->LastPoint()->Y()});
  return points;
}

// Midway between every two neighbouring X of the lines: where a line's
// level is one value, not a vertical step.
std::vector<double> MidXs(const std::vector<std::vector<TGeneratedPoint>>& lines) {
  std::set<double> xs;
  for (const auto& line : lines)
    for (const TGeneratedPoint& p : line) xs.insert(p.X);
  std::vector<double> mids;
  for (auto it = xs.begin(); it != xs.end() && std::next(it) != xs.end(); ++it)
    if (*std::next(it) - *it > 1e-6) mids.push_back((*it + *std::next(it)) / 2);
  return mids;
}

std::string Fixed(double value) {
  std::ostringstream s;
  s.precision(4);
  s << std::fixed << value;
  return s.str();
}

// The layer count the file states in its layers section.
int StatedLayerCount(const std::string& text) {
  const std::size_t at = text.find("[LAYERS]");
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + text.find('\n', at) + 1);
}

class TModelCheck {
 public:
  TModelCheck(const TSTGlobals& model, const TGeneratedDocument& d) : m_(model), d_(d) {}

  // The first broken invariant, or "".
  std::string Fault() const {
    const TDGeometry& g = *m_.FGeometry;
    std::string fault = Layering(g);
    if (fault.empty()) fault = TopFollowsSurface(g);
    if (fault.empty()) fault = LayerSoilsAndPLLines(g);
    if (fault.empty()) fault = SoilWeights();
    return fault;
  }

 private:
  // Valid, chained from limit to limit, each boundary on or above the one
  // below, and no layer thinner than the tolerance everywhere.
  std::string Layering(const TDGeometry& g) const {
    std::vector<std::string> report;
    if (g.LayerCount() < 1) return "geometry without layers";
    if (!g.IsValid(&report)) return "invalid geometry: " + (report.empty() ? "" : report.front());
    for (int b = 1; b < g.BoundaryCount(); ++b) {
      double thickest = 0;
      const std::vector<TGeneratedPoint> below = BoundaryPoints(g, b - 1);
      const std::vector<TGeneratedPoint> above = BoundaryPoints(g, b);
      for (double x : MidXs({below, above})) {
        const double thickness = PolylineTopAt(above, x) - PolylineTopAt(below, x);
        if (thickness < -GeometryTolerance)
          return "boundary " + std::to_string(b) + " crosses the one below at x = " + Fixed(x);
        thickest = std::max(thickest, thickness);
      }
      // A wedge is thickest at a point of its top, which no midpoint meets:
      // one a step high at its peak is half a step high between its points.
      for (const TGeneratedPoint& p : above)
        thickest = std::max(thickest, p.Y - PolylineTopAt(below, p.X));
      if (thickest < GeometryTolerance - 1e-6)
        return "layer " + std::to_string(b) + " is a sliver of " + Fixed(thickest) + " m at most";
    }
    return "";
  }

  std::string TopFollowsSurface(const TDGeometry& g) const {
    const std::vector<TGeneratedPoint>& s = d_.Surface;
    // Points within the tolerance of each other are merged, and a merged
    // point may be merged once more: twice the tolerance off at most.
    const double tolerance = 2 * GeometryTolerance + 1e-6;
    if (std::fabs(g.LeftLimit() - s.front().X) > tolerance ||
        std::fabs(g.RightLimit() - s.back().X) > tolerance)
      return "limits " + Fixed(g.LeftLimit()) + " .. " + Fixed(g.RightLimit()) +
             " are not the surface line's ends";
    const std::vector<TGeneratedPoint> top = BoundaryPoints(g, g.BoundaryCount() - 1);
    for (double x : MidXs({s, top})) {
      const double expected = PolylineTopAt(s, x);
      // The line's own points, not the boundary's lookup, which takes a
      // point within a step of a wall as lying on the wall.
      const double found = PolylineTopAt(top, x);
      // A point may lie off its line by the tolerance in any direction, which
      // on a steep slope is more than the tolerance up or down.
      const double steepest = std::max(SteepestAt(s, x), SteepestAt(top, x));
      if (std::fabs(found - expected) > tolerance * std::hypot(1.0, steepest))
        return "top boundary at x = " + Fixed(x) + " lies at " + Fixed(found) +
               ", the surface at " + Fixed(expected);
    }
    return "";
  }

  std::string LayerSoilsAndPLLines(const TDGeometry& g) const {
    const int plLines = g.PLLineCount();
    auto validPLLine = [plLines](int n) {
      return n == 99 || (n >= 1 && n <= plLines) || (n == 0 && plLines == 0);
    };
    bool usesPL3 = false;
    for (int layer = 1; layer <= g.LayerCount(); ++layer) {
      if (g.LayerSoil(layer) == nullptr)
        return "layer " + std::to_string(layer) + " of soil \"" + g.LayerMaterialName(layer) +
               "\" has no soil in the soil list";
      const TDGeometryBoundary* top = g.BoundaryAt(layer);
      if (!validPLLine(top->PLLineAtTop) || !validPLLine(top->PLLineAtBottom))
        return "layer " + std::to_string(layer) + " refers to PL lines " +
               std::to_string(top->PLLineAtTop) + " and " + std::to_string(top->PLLineAtBottom) +
               " of " + std::to_string(plLines);
      // An in-between sand right on the bottom sand makes one water-bearing
      // group of the two, on the in-between line.
      const int deep = InBetweenSandOnPL4() ? 4 : 3;
      usesPL3 = usesPL3 || top->PLLineAtTop == 3 || top->PLLineAtBottom == 3 ||
                top->PLLineAtTop == deep || top->PLLineAtBottom == deep;
    }
    if (!usesPL3 && ExpectsBottomSandOnPL3())
      return "no layer refers to PL 3, though the bottom sand layer \"" +
             d_.Profile.BottomSandLayerId + "\" " +
             (BottomSandIsLowestWithoutThickness(d_)
                  ? "is the profile's lowest, without a bottom level"
                  : "lies below the surface");
    return "";
  }

  std::string SoilWeights() const {
    for (int i = 0; i < m_.FSoilList->Count(); ++i) {
      const TDSoil* soil = m_.FSoilList->Soils(i);
      if (soil->SoilGamDry < 1.0 || soil->SoilGamWet < 1.0)
        return "soil \"" + soil->Name + "\" weighs nothing: dry " + Fixed(soil->SoilGamDry) +
               ", wet " + Fixed(soil->SoilGamWet);
    }
    return "";
  }

  bool InBetweenSandOnPL4() const {
    return !d_.Profile.InBetweenSandLayerId.empty() && d_.PLLines.size() >= 4 &&
           !d_.PLLines[3].Points.empty();
  }

  // A 1D conversion by expert knowledge puts the bottom sand layer on PL 3
  // when that layer is there (its own thickness, or the lowest layer's room
  // below the profile) and the surface stays above it.
  bool ExpectsBottomSandOnPL3() const {
    if (d_.SoilGeometryType != "SoilGeometry1D" || d_.IsDesign) return false;
    if (!d_.PLLineAssignment.empty() && d_.PLLineAssignment != "ExpertKnowledge") return false;
    if (d_.IntrusionVerticalWaterPressure == "FullHydroStatic") return false;
    if (d_.PLLines.size() < 3 || d_.PLLines[2].Points.empty()) return false;
    return BottomSandIsThere(d_);
  }

 public:
  static bool BottomSandIsLowestWithoutThickness(const TGeneratedDocument& d) {
    const TGeneratedProfile& p = d.Profile;
    return !p.Layers.empty() && p.Layers.back().Id == p.BottomSandLayerId &&
           (!p.HasBottomLevel || p.BottomLevel >= p.Layers.back().Top);
  }

  static bool BottomSandIsThere(const TGeneratedDocument& d) {
    const std::vector<TGeneratedLayer>& layers = d.Profile.Layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (layers[i].Id != d.Profile.BottomSandLayerId) continue;
      const bool lowest = i + 1 == layers.size();
      const double bottom =
          lowest ? (d.Profile.HasBottomLevel ? std::min(d.Profile.BottomLevel, layers[i].Top)
                                             : layers[i].Top)
                 : layers[i + 1].Top;
      if (!lowest && layers[i].Top - bottom < 0.01) return false;
      double lowestSurface = GeometryLimit;
      for (const TGeneratedPoint& p : d.Surface) lowestSurface = std::min(lowestSurface, p.Y);
      return lowestSurface > layers[i].Top + 0.01;
    }
    return false;
  }

 private:
  const TSTGlobals& m_;
  const TGeneratedDocument& d_;
};

// A refusal that names a cause the document does not have.
std::string RefusalFault(const std::string& message, const TGeneratedDocument& d) {
  if (MatchesStart("Error while creating Uplift Van tangent lines, cannot find corresponding "
                   "bottom sandlayer",
                   message.c_str()) &&
      !d.IsDesign && d.SoilGeometryType == "SoilGeometry1D" && TModelCheck::BottomSandIsThere(d))
    return "claims no bottom sand layer, though \"" + d.Profile.BottomSandLayerId + "\" is there" +
           (TModelCheck::BottomSandIsLowestWithoutThickness(d)
                ? ", the profile's lowest, without a bottom level"
                : "");
  if (MatchesStart("Soil \"*\" not found in soil provider", message.c_str()) &&
      !d.MissingSoilDatabase) {
    const std::size_t end = message.find('"', 6);
    const std::string soil = message.substr(6, end - 6);
    const auto& known = GeneratedSoilNames();
    if (std::find(known.begin(), known.end(), soil) != known.end())
      return "the database holds soil \"" + soil + "\"";
  }
  return "";
}

// ---------------------------------------------------------------------------
// Running cases.

struct TStageResult {
  bool Converted = false;
  std::string Message;  // the refusal, without the container's fixed start
  std::string Fault;    // a broken invariant or an unknown refusal
};

class TPropertyRun {
 public:
  TPropertyRun() { WriteGeneratedSoilDatabase(folder_.File("soils.mdb")); }

  // Runs the case of one seed, with its follow-up when it converted.
  void RunCase(std::uint32_t seed, bool alsoByBinary) {
    ++cases_;
    const TGeneratedDocument first = GenerateDocument(seed);
    TStageResult result = RunStage(first, Files(first, ""), alsoByBinary);
    Count(result, first, "");
    if (!result.Converted || first.FollowUp == TFollowUp::None) return;
    fs::copy_file(folder_.File("out.sti"), folder_.File("base.sti"),
                  fs::copy_options::overwrite_existing);
    ++followUps_;
    const TGeneratedDocument second = GenerateFollowUp(first);
    result = RunStage(second, Files(second, folder_.File("base.sti")), false,
                      first.FollowUp == TFollowUp::Design ? &first : nullptr);
    Count(result, second,
          first.FollowUp == TFollowUp::Design ? "design on it: " : "2D geometry of it: ");
  }

  void ExpectNoFaults() const {
    EXPECT_EQ(faults_, 0) << Figures();
    // A generator whose documents are all refused tests nothing.
    EXPECT_GT(converted_, (cases_ + followUps_) / 3) << Figures();
  }

  std::string Figures() const {
    std::ostringstream s;
    s << cases_ << " cases, " << followUps_ << " follow-up conversions; " << converted_
      << " converted, " << refused_ << " refused, " << faults_ << " faults\n";
    for (const auto& [message, count] : refusals_)
      s << "  refused " << count << "x: " << message << "\n";
    for (const auto& [fault, count] : knownFaults_)
      s << "  known fault " << count << "x: " << fault << "\n";
    return s.str();
  }

 private:
  TDocumentFiles Files(const TGeneratedDocument& d, const std::string& geometryFile) const {
    return {folder_.File(d.MissingSoilDatabase ? "no_such_soils.mdb" : "soils.mdb"),
            folder_.File("out.sti"), geometryFile};
  }

  // designBase: the document whose output the design of d is built on.
  TStageResult RunStage(const TGeneratedDocument& d, const TDocumentFiles& files, bool alsoByBinary,
                        const TGeneratedDocument* designBase = nullptr) {
    const std::string document = folder_.File("case.xml");
    const std::string xml = DocumentXml(d, files);
    WriteBytes(document, xml);
    fs::remove(files.Output);
    TStageResult result;
    try {
      TSTDCalculationContainer().Run(xml, document);
      result.Converted = true;
    } catch (const ESTDCalculationContainerError& e) {
      result.Message = e.Message();
    }
    if (result.Converted) {
      result.Fault = ReadBackFault(files.Output, d);
      if (result.Fault.empty() && designBase != nullptr)
        result.Fault = DesignFault(files.Output, files.GeometryFile, d, *designBase);
    } else if (result.Message.rfind(ContainerPrefix, 0) != 0) {
      result.Fault = "a message without the fixed start: " + result.Message;
    } else {
      result.Message.erase(0, ContainerPrefix.size());
      if (result.Message.find_first_of("\r\n") != std::string::npos)
        result.Fault = "a message of more than one line";
      else if (fs::exists(files.Output))
        result.Fault = "refused, but the output is there";
      else if (KnownRefusal(result.Message) == nullptr && KnownFault(result.Message) == nullptr)
        result.Fault = "unknown refusal";
      else
        result.Fault = RefusalFault(result.Message, d);
    }
    if (alsoByBinary && result.Fault.empty()) result.Fault = BinaryDisagrees(document, result);
    return result;
  }

  // The real program on the same document ends the same way.
  std::string BinaryDisagrees(const std::string& document, const TStageResult& inProcess) {
    ++binaryRuns_;
    const TProgramResult run = RunConverterBinary({"/f", document}, folder_.Path());
    const std::string expected =
        inProcess.Converted ? "" : "Error: " + ContainerPrefix + inProcess.Message + "\n";
    if (run.ExitCode == (inProcess.Converted ? 0 : 3) && run.Output == expected) return "";
    return "the program ends with exit code " + std::to_string(run.ExitCode) + " and \"" +
           run.Output + "\"";
  }

  // The model of a stability input file; fault tells why it did not read back.
  static std::unique_ptr<TSTGlobals> ReadBack(const std::string& fileName, std::string& fault) {
    TSTReadModel read;
    try {
      read = ReadModelFile(fileName);
    } catch (const std::exception& e) {
      fault = std::string("the output does not read back: ") + e.what();
      return nullptr;
    }
    std::string readErrors;
    for (const TSTSectionReadError& error : read.Report.SectionErrors)
      readErrors += error.Message + "; ";
    if (!readErrors.empty()) fault = "reading the output reports " + readErrors;
    return std::move(read.Model);
  }

  std::string ReadBackFault(const std::string& fileName, const TGeneratedDocument& d) {
    if (!fs::exists(fileName)) return "converted, but no output";
    std::string readFault;
    auto model = ReadBack(fileName, readFault);
    if (!readFault.empty()) return readFault;
    const int stated = StatedLayerCount(ReadBytes(fileName));
    if (model->FGeometry->LayerCount() != stated)
      return "the output states " + std::to_string(stated) + " layers and reads back " +
             std::to_string(model->FGeometry->LayerCount());
    return TModelCheck(*model, d).Fault();
  }

  // A design keeps its base below the base's surface and fills what lies
  // between that and its own surface with the embankment material.
  std::string DesignFault(const std::string& fileName, const std::string& baseFileName,
                          const TGeneratedDocument& d, const TGeneratedDocument& base) const {
    std::string fault;
    const auto design = ReadBack(fileName, fault);
    const auto previous = ReadBack(baseFileName, fault);
    if (!fault.empty()) return fault;
    const TDGeometry& g = *design->FGeometry;
    const TDGeometry& b = *previous->FGeometry;
    std::mt19937 random(d.Seed);
    const double left = d.Surface.front().X;
    const double right = d.Surface.back().X;
    const double bottom = b.BoundaryAt(0)->TopAt((left + right) / 2);
    for (int probe = 0; probe < 60; ++probe) {
      const double x = left + (right - left) * static_cast<double>(random() % 10000) / 10000.0;
      const double y = bottom + 15.0 * static_cast<double>(random() % 10000) / 10000.0;
      std::vector<double> lines = {PolylineTopAt(d.Surface, x), PolylineTopAt(base.Surface, x)};
      for (int k = 0; k < b.BoundaryCount(); ++k) lines.push_back(b.BoundaryAt(k)->TopAt(x));
      const auto near = [&](double value) { return std::fabs(value - y) < 0.01; };
      if (std::any_of(lines.begin(), lines.end(), near) || y < bottom) continue;
      if (std::any_of(d.Surface.begin(), d.Surface.end(),
                      [&](const TGeneratedPoint& p) { return std::fabs(p.X - x) < 0.01; }))
        continue;
      std::string expected;
      if (y < lines[1]) {
        const int layer = b.LayerAt(x, y);
        expected = layer > 0 ? b.LayerMaterialName(layer) : "";
      } else if (y < lines[0]) {
        expected = d.EmbankmentMaterialName;
      }
      const int layer = g.LayerAt(x, y);
      const std::string found = layer > 0 ? g.LayerMaterialName(layer) : "";
      if (found != expected)
        return "design at (" + Fixed(x) + ", " + Fixed(y) + ") has \"" + found + "\", expected \"" +
               expected + "\"";
    }
    return "";
  }

  void Count(const TStageResult& result, const TGeneratedDocument& d, const std::string& stage) {
    const std::string& text =
        !result.Fault.empty() || result.Converted ? result.Fault : result.Message;
    if (std::getenv("XML2STI_PROPERTY_VERBOSE") != nullptr)
      std::cout << "seed " << d.Seed << " " << stage
                << (result.Converted ? "converted" : "refused: ") << result.Message
                << (result.Fault.empty() ? "" : " [" + result.Fault + "]") << "\n";
    if (const TKnownFault* known = KnownFault(text); known != nullptr && !text.empty()) {
      ++knownFaults_[std::string(known->Fault) + " (" + known->Pattern + ")"];
      return;
    }
    if (result.Converted && result.Fault.empty()) ++converted_;
    if (!result.Converted) {
      ++refused_;
      const char* pattern = KnownRefusal(result.Message);
      ++refusals_[pattern != nullptr ? pattern : result.Message];
    }
    if (result.Fault.empty()) return;
    if (++faults_ <= 5) Report(result, d, stage);
  }

  // A failing case names its seed and leaves its document, with the files it
  // names, in a folder of its own: `xml2sti /f case.xml` there replays it.
  void Report(const TStageResult& result, const TGeneratedDocument& d,
              const std::string& stage) const {
    ADD_FAILURE() << "seed " << d.Seed << ", " << stage
                  << (result.Converted ? "converted" : "refused") << ": " << result.Fault
                  << (result.Message.empty() ? "" : "\nmessage: " + result.Message)
                  << "\nreplay: cd " << WriteReplay(d, stage) << " && xml2sti /f case.xml"
                  << "\n(or XML2STI_PROPERTY_SEED=" << d.Seed << " for the test alone)";
  }

 public:
  // The folder where the document of the stage is left, with the files it names.
  std::string WriteReplay(const TGeneratedDocument& d, const std::string& stage) const {
    const fs::path replay =
        fs::path(testing::TempDir()) /
        ("xml2sti_property_" + std::to_string(d.Seed) + (stage.empty() ? "" : "_follow_up"));
    fs::create_directories(replay);
    fs::copy_file(folder_.File("soils.mdb"), replay / "soils.mdb",
                  fs::copy_options::overwrite_existing);
    if (!stage.empty())
      fs::copy_file(folder_.File("base.sti"), replay / "base.sti",
                    fs::copy_options::overwrite_existing);
    WriteBytes(replay / "case.xml",
               DocumentXml(d, {d.MissingSoilDatabase ? "no_such_soils.mdb" : "soils.mdb", "out.sti",
                               "base.sti"}));
    return replay.string();
  }

 private:
  TTempFolder folder_;
  int cases_ = 0;
  int followUps_ = 0;
  int converted_ = 0;
  int refused_ = 0;
  int faults_ = 0;
  int binaryRuns_ = 0;
  std::map<std::string, int> refusals_;
  std::map<std::string, int> knownFaults_;
};

// Runs count cases from firstSeed on, one in every binaryShare also by the
// real program. XML2STI_PROPERTY_SEED runs that one case instead.
void RunCases(std::uint32_t firstSeed, int count, int binaryShare, bool printFigures) {
  TPropertyRun run;
  if (const char* seed = std::getenv("XML2STI_PROPERTY_SEED")) {
    const auto one = static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
    run.RunCase(one, true);
    std::cout << run.Figures() << "the document: " << run.WriteReplay(GenerateDocument(one), "")
              << "\n";
    return;
  } else {
    for (int i = 0; i < count; ++i)
      run.RunCase(firstSeed + static_cast<std::uint32_t>(i), i % binaryShare == 0);
  }
  run.ExpectNoFaults();
  if (printFigures) {
    std::cout << run.Figures();
    testing::Test::RecordProperty("figures", run.Figures());
  }
}

}  // namespace

TEST(WholeConversionProperty, GeneratedDocumentsConvertOrAreRefusedForAKnownCause) {
  RunCases(1, 300, 30, true);
}

// Thousands of cases, in parts that each stay well within a test's time.
class WholeConversionPropertySlow : public testing::TestWithParam<int> {};

TEST_P(WholeConversionPropertySlow, ThousandsOfGeneratedDocuments) {
  const int partSize = 400;
  RunCases(100000 + static_cast<std::uint32_t>(GetParam() * partSize), partSize, 100, true);
}

INSTANTIATE_TEST_SUITE_P(Parts, WholeConversionPropertySlow, testing::Range(0, 10));

// The test's own pattern matching, which decides what counts as known.
TEST(WholeConversionProperty, PatternsMatchTheStartOfAMessage) {
  EXPECT_TRUE(MatchesStart("Soil \"*\" not found", "Soil \"Peat\" not found in soil provider"));
  EXPECT_TRUE(MatchesStart("PL-Line * not defined", "PL-Line 2 not defined"));
  EXPECT_FALSE(MatchesStart("PL-Line * not defined", "PL-Line 2 is defined"));
  EXPECT_FALSE(MatchesStart("Soil \"*\" not found", "The soil \"Peat\" not found"));
}
