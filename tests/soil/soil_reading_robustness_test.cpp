// Damaged soil collections, soil files, stress curves, bond stress diagrams
// and yield stresses: every read either succeeds or ends in an error of the
// converter's own family, quickly.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/file_version.h"
#include "platform/temp_folder.h"
#include "platform/text_file.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "soil/yield_stress.h"
#include "support/mutation.h"

namespace {

// Every list in these tests is bound to the one definition SoilDefinition returns, so written and
// read soils carry the same set of parameter lines.
const TDSoilDefinition& BoundDefinition() {
  return SoilDefinition();
}

// Two soils with values other than the defaults, the second with stress tables.
std::string WrittenCollection() {
  TDSoilList soils;
  soils.SetDefinition(&BoundDefinition());
  // Clay changes three real values, and Peat sets both table names and SoilPOP, so the text holds
  // non-default numbers and filled table-name lines for the mutations to damage.
  TDSoil* clay = soils.AddItem(-1);
  clay->SetName("Clay");
  clay->SoilCohesion = 12.5;
  clay->SoilPhi = 27.25;
  clay->SoilGamWet = 17.5;
  TDSoil* peat = soils.AddItem(-1);
  peat->SetName("Peat (2)");
  peat->SoilStressTableName = "Peat table";
  peat->SoilBondStressTableName = "Peat bonds";
  peat->SoilPOP = 10;
  // The written text starts with the collection keyword line, which the collection test strips
  // again with AfterFirstLine before reading.
  TTextFile f = TTextFile::ToMemory();
  soils.WriteToText(f, TDSoilList::FileVersion);
  return f.Text();
}

// Serves both stress curves and bond stress diagrams: both lists hand out TDStressCurve items and
// both are written with the stress curve format version. Only points 1 and 2 of the first curve's
// three are set here, and Sand keeps whatever a new curve holds.
template <class TList>
std::string WrittenCurves() {
  TList curves;
  TDStressCurve* first = curves.AddItem(-1);
  first->SetName("Clay A");
  first->SetPointCount(3);
  first->SetPoint(1, {50, 20.5, 18, 22});
  first->SetPoint(2, {100, 40.5, 35, 45});
  curves.AddItem(-1)->SetName("Sand");
  TTextFile f = TTextFile::ToMemory();
  curves.WriteToText(f, TDStressCurveList::FormatVersion);
  return f.Text();
}

std::string WrittenYieldStresses() {
  TDYieldStress yieldStress;
  yieldStress.SetPointCount(2);
  yieldStress.SetPoint(0, {10, -2.5, 35.125});
  yieldStress.SetPoint(1, {20.75, -4, 50});
  TTextFile f = TTextFile::ToMemory();
  yieldStress.WriteToText(f, TDYieldStress::FormatVersion);
  return f.Text();
}

TTextMutator SoilMutator(std::uint32_t seed) {
  TTextMutator mutator(seed);
  // Fragments for the mutator: begin and end lines of every section tested here, a version header,
  // a number beyond the 32-bit range, a bare equals sign, a colour of 1e300, a soil type of -129
  // just below the signed 8-bit range, an empty table name and single control characters, among
  // them NUL and a lone carriage return.
  mutator.Snippets = {"[SOIL]\r\n",
                      "[END OF SOIL]\r\n",
                      "[SOIL COLLECTION]\r\n",
                      "[END OF SOIL COLLECTION]\r\n",
                      "[STRESS CURVE]\r\n",
                      "[END OF STRESS CURVE]\r\n",
                      "[POINT]\r\n",
                      "[END OF POINT]\r\n",
                      "[YIELD STRESS POINT]\r\n",
                      "[END OF YIELD STRESS POINT]\r\n",
                      "[VERSION]\r\n",
                      "Soil=99999999999\r\n",
                      "=",
                      "SoilColor=1e300\r\n",
                      "SoilSoilType=-129\r\n",
                      "SoilStressTableName=\r\n",
                      "\x1a",
                      std::string(1, '\0'),
                      "\r"};
  return mutator;
}

void RunMutations(const std::string& original, const std::function<void(const std::string&)>& read,
                  std::uint32_t seed, int cases, std::size_t stride = 1) {
  // A fresh mutator per call, so no test's snippets or random state carry into another; cases and
  // stride go to CheckReaderRobustness unchanged.
  TTextMutator mutator = SoilMutator(seed);
  CheckReaderRobustness(original, read, mutator, cases, stride);
}

// The text without its first line: readers start after their keyword line.
std::string AfterFirstLine(const std::string& text) {
  // With no line break, find gives npos and npos + 1 wraps to 0, so the whole text comes back
  // unchanged.
  return text.substr(text.find('\n') + 1);
}

}  // namespace

TEST(SoilReadingRobustness, SoilCollection) {
  // Each mutated case gets a new bound list and reads the collection body from FileVersion;
  // whatever the reader leaves behind goes away with the list.
  const auto read = [](const std::string& text) {
    TDSoilList soils;
    soils.SetDefinition(&BoundDefinition());
    TTextFile f = TTextFile::FromText(text);
    int version = TDSoilList::FileVersion;
    soils.ReadFromText(f, version);
  };
  RunMutations(AfterFirstLine(WrittenCollection()), read, 3001, 2000);
}

TEST(SoilReadingRobustness, SoilFiles) {
  TTempFolder folder;
  // The file is a version block naming the Soil version followed by the complete collection with
  // its keyword line, since LoadFromFile reads a whole file rather than a body.
  TDFileVersion versions;
  versions.SetVersion("Soil", TDSoilList::FileVersion);
  TTextFile header = TTextFile::ToMemory();
  versions.WriteBlock(header);
  const std::string collection = WrittenCollection();
  const auto load = [&folder](const std::string& text) {
    const std::string fileName = folder.File("soils.sti");
    {
      // Every case overwrites the same file; binary mode keeps carriage returns and control bytes
      // exactly as mutated, and the inner scope closes the stream so the file is complete before
      // LoadFromFile opens it.
      std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
      out << text;
    }
    TDSoilList soils;
    soils.SetDefinition(&BoundDefinition());
    soils.LoadFromFile(fileName);
  };
  RunMutations(header.Text() + collection, load, 3002, 400, 3);
}

TEST(SoilReadingRobustness, StressCurves) {
  // Unlike the collection, the curve text is read from its first line on.
  const auto read = [](const std::string& text) {
    TDStressCurveList curves;
    TTextFile f = TTextFile::FromText(text);
    int version = TDStressCurveList::FormatVersion;
    curves.ReadFromText(f, version);
  };
  RunMutations(WrittenCurves<TDStressCurveList>(), read, 3003, 2500);
}

TEST(SoilReadingRobustness, BondStressDiagrams) {
  const auto read = [](const std::string& text) {
    TDBondStressDiagramList diagrams;
    TTextFile f = TTextFile::FromText(text);
    // Diagrams are read with the stress curve format version, the same one WrittenCurves writes
    // them with.
    int version = TDStressCurveList::FormatVersion;
    diagrams.ReadFromText(f, version);
  };
  RunMutations(WrittenCurves<TDBondStressDiagramList>(), read, 3004, 2000);
}

TEST(SoilReadingRobustness, YieldStresses) {
  const auto read = [](const std::string& text) {
    TDYieldStress yieldStress;
    TTextFile f = TTextFile::FromText(text);
    int version = TDYieldStress::FormatVersion;
    yieldStress.ReadFromText(f, version);
  };
  RunMutations(WrittenYieldStresses(), read, 3005, 2000);
}
