// Generates plausible input documents, and the soil database they name, from a seed.
#include "driver/generated_documents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "support/example_soils.h"
#include "support/soil_database_writer.h"

namespace {

// Plain modulo arithmetic on a fixed-seed Mersenne Twister, so that a seed
// gives the same document with every standard library.
class TRandom {
 public:
  // Every draw comes from this one engine, so the order of the calls in the generator decides the
  // document for a seed; reordering any step changes the output of every seed.
  explicit TRandom(std::uint32_t seed) : random_(seed) {}

  // Inclusive at both ends: Between(0, 99) gives 0 to 99, since the raw draw modulo 100 is 0 to
  // 99. high must not be below low.
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint32_t>(high - low + 1));
  }
  // Millimetres(1500, 4000) gives 1.500 to 4.000 in steps of 0.001.
  double Millimetres(int low, int high) { return Between(low, high) * 0.001; }
  // Percent(30) is true for the 30 draws 0 to 29 out of 0 to 99.
  bool Percent(int chance) { return Between(0, 99) < chance; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    // items must not be empty, since the upper bound of the draw is the last index.
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
  }

 private:
  std::mt19937 random_;
};

// Every level and position on the millimetre, as measured surface lines are.
double Rounded(double value) {
  // Rounds to three decimals, for example 1.23456 to 1.235.
  return std::round(value * 1000.0) / 1000.0;
}

// Long name and Humus are among ExtraSoils and so in the database; Gravel is not, so a profile
// naming it refers to a soil the database lacks.
const std::string LongSoilName = "Pleistocene sand of the deep aquifer";
const std::string SoilWithoutOvenDryWeight = "Humus";
const std::string SoilMissingFromDatabase = "Gravel";

// One database row of WriteGeneratedSoilDatabase; IsAquifer also drives IsGeneratedAquifer.
struct TDatabaseSoil {
  std::string Name;
  int SoilType;  // external code: 1 gravel, 2 sand, 3 loam, 4 clay, 5 peat
  double GamDry, GamWet, Cohesion, Phi;
  bool IsAquifer;
  // WriteGeneratedSoilDatabase writes no oven-dry weight for 0, as with Humus.
  double GamOvenDry;  // 0: the database has no value
};

// The soils added to the example soils.
const std::vector<TDatabaseSoil>& ExtraSoils() {
  // A function-local static, built once on first use and shared by the database writer, the name
  // list and the aquifer test.
  static const std::vector<TDatabaseSoil> soils = {
      {"Gravel sand", 1, 19.0, 21.0, 0.0, 35.0, true, 18.0},
      {"Silty sand", 2, 17.5, 19.5, 0.0, 30.0, true, 16.5},
      {SoilWithoutOvenDryWeight, 4, 13.0, 13.5, 2.0, 20.0, false, 0.0},
      {LongSoilName, 2, 18.0, 20.0, 0.0, 33.0, true, 17.0},
  };
  return soils;
}

// Oven-dry weights of the example soils, in the order FillExampleSoils adds them.
const double ExampleOvenDryWeights[] = {16.0, 14.5, 9.5, 17.0, 17.5, 13.5, 15.0, 14.0};

// Silty sand counts as an aquifer too, so a layer drawn from here may still be an aquifer.
const std::vector<std::string> CommonSoils = {
    "Clay",      "Peat",       "Sand",      "Loam",
    "Soft clay", "Silty clay", "Dike clay", "Clay with stress table",
    "Silty sand"};
// Sand appears three times, so it is drawn with odds of 3 in 5.
const std::vector<std::string> AquiferSoils = {"Sand", "Sand", "Sand", "Gravel sand", "Silty sand"};

// Four decimals, then trailing zeros and a bare point are removed: 1.5 gives "1.5", 2.0 gives "2"
// and -0.00004 gives "-0.0000", then "-0", which is turned into "0".
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Boolean(bool value) {
  return value ? "true" : "false";
}

// The value goes between double quotes as it is, after a leading blank, so attributes can be
// joined one after another.
std::string Attribute(const std::string& name, const std::string& value) {
  return " " + name + "=\"" + value + "\"";
}
std::string Attribute(const std::string& name, double value) {
  return Attribute(name, Number(value));
}

// The features of the surface line the rest of the document refers to.
struct TSurfaceFeatures {
  bool HasDike = false;
  double OutsideLevel = 0;
  double PolderLevel = 0;
  // These points are copies taken while the surface is built; later changes to the surface in
  // PutSurfaceNearLevels, MakeEndWalls or a follow-up do not reach them.
  TGeneratedPoint ToeAtRiver, TopAtRiver, TopAtPolder, ToeAtPolder;
};

class TDocumentGenerator {
 public:
  // The seed is kept in the document so that GenerateFollowUp can derive its own generator from
  // it.
  explicit TDocumentGenerator(std::uint32_t seed) : r_(seed) { d_.Seed = seed; }

  // The order matters. The profile reads the polder level from the surface, snapping to levels
  // needs the layer tops, and the characteristic and PL points read the surface ends after the end
  // walls are added. Each step also consumes draws.
  TGeneratedDocument Generate() {
    MakeSurface();
    MakeProfile();
    PutSurfaceNearLevels();
    MakeEndWalls();
    MakeCharacteristicPoints();
    MakePLLines();
    MakeModel();
    MakeSearch();
    MakeZonesAndLoads();
    MakeCreationOptions();
    return d_;
  }

 private:
  // Both coordinates are rounded to the millimetre as they are stored.
  void Add(double x, double y) { d_.Surface.push_back({Rounded(x), Rounded(y)}); }
  // The surface is never empty here, because MakeSurface adds its first point before any call that
  // reads the last one.
  TGeneratedPoint& Last() { return d_.Surface.back(); }

  // Moves right by the width, and 30% of the time the level changes by up to 6 cm through Jitter.
  void Flat(double width) { Add(Last().X + width, Last().Y + Jitter()); }
  double Jitter() { return r_.Percent(30) ? r_.Millimetres(-60, 60) : 0.0; }

  // Goes down by 0.3 to 2.5 m over 0.3 to 3 m, has a flat bottom 70% of the time, then climbs back
  // to the starting level, possibly jittered.
  void Ditch() {
    const double level = Last().Y;
    const double depth = r_.Millimetres(300, 2500);
    Add(Last().X + r_.Millimetres(300, 3000), level - depth);
    if (r_.Percent(70)) Flat(r_.Millimetres(200, 3000));  // else a V-shaped ditch
    Add(Last().X + r_.Millimetres(300, 3000), level + Jitter());
  }

  // A vertical step: a quay wall or a sheet pile wall standing out.
  void Wall() { Add(Last().X, Last().Y + r_.Millimetres(-2500, 2500)); }

  // The horizontal run is the height difference times a ratio of 1.5 to 4, but at least 0.1, so x
  // always increases. For example, from 1.0 up to 4.0 with ratio 2.5, x advances 7.5.
  void Slope(double toLevel) {
    const double ratio = r_.Millimetres(1500, 4000);
    Add(Last().X + std::max(0.1, std::fabs(toLevel - Last().Y) * ratio), toLevel);
  }

  // The dike is a river toe, an optional berm, a crest, an optional polder berm and a polder toe;
  // the four outline points are recorded for later steps.
  void Dike() {
    TSurfaceFeatures& f = features_;
    f.HasDike = true;
    f.ToeAtRiver = Last();
    // The crest stands 1.5 to 9 m above the outside level.
    const double crest = f.OutsideLevel + r_.Millimetres(1500, 9000);
    if (r_.Percent(25)) {  // a berm on the river side
      // The river berm lies at 20% to 70% of the height from the current level to the crest.
      Slope(Last().Y + (crest - Last().Y) * r_.Millimetres(200, 700));
      Flat(r_.Millimetres(2000, 10000));
    }
    Slope(crest);
    f.TopAtRiver = Last();
    // The crest is 2 to 10 m wide, and its far end lies within 0.2 m of the crest level.
    Add(Last().X + r_.Millimetres(2000, 10000), crest + r_.Millimetres(-200, 200));
    f.TopAtPolder = Last();
    if (r_.Percent(35)) {  // a berm on the polder side
      // The polder berm lies at 15% to 60% of the height above the polder level.
      Slope(f.PolderLevel + (Last().Y - f.PolderLevel) * r_.Millimetres(150, 600));
      Flat(r_.Millimetres(2000, 15000));
    }
    Slope(f.PolderLevel);
    f.ToeAtPolder = Last();
  }

  void MakeSurface() {
    TSurfaceFeatures& f = features_;
    f.OutsideLevel = r_.Millimetres(-1500, 2500);
    // The polder lies from 2.5 m below to 0.5 m above the outside level.
    f.PolderLevel = f.OutsideLevel + r_.Millimetres(-2500, 500);
    Add(r_.Millimetres(-40000, 40000), f.OutsideLevel);
    // This case returns before Dike, so HasDike stays false and the feature points keep their
    // default values.
    if (r_.Percent(5)) {  // the simplest line there is: two points
      Add(Last().X + r_.Millimetres(5000, 150000), f.PolderLevel);
      return;
    }
    Flat(r_.Millimetres(3000, 40000));
    if (r_.Percent(20)) Ditch();
    if (r_.Percent(8)) Wall();
    // Without a dike the line runs straight for 5 to 20 m to the polder level.
    if (r_.Percent(85))
      Dike();
    else
      Add(Last().X + r_.Millimetres(5000, 20000), f.PolderLevel);
    // Mostly a few ditches; now and then a long section crossed by many.
    const int ditches = r_.Percent(2) ? r_.Between(10, 40) : r_.Between(0, 4);
    // With 2% chance there are 10 to 40 ditches, otherwise 0 to 4, each after a flat stretch.
    for (int i = 0; i < ditches; ++i) {
      Flat(r_.Millimetres(2000, 25000));
      if (r_.Percent(5)) Wall();
      Ditch();
    }
    // A closing flat stretch, so the line never ends in a ditch.
    Flat(r_.Millimetres(5000, 40000));
  }

  // Returns 0 in 8% of cases, so two layers share a top; under 5 mm in 3%; 5 to 300 mm in 15%; a
  // multiple of 0.5 up to 4.0 in 10%; and 0.3 to 6 m otherwise.
  double LayerThickness() {
    const int kind = r_.Between(0, 99);
    if (kind < 8) return 0.0;                      // equal tops
    if (kind < 11) return r_.Millimetres(1, 4);    // thinner than a sliver may be
    if (kind < 26) return r_.Millimetres(5, 300);  // thin
    if (kind < 36) return r_.Between(1, 8) * 0.5;  // levels on a coarse grid
    return r_.Millimetres(300, 6000);
  }

  // A few documents name a soil of trouble, in one layer or more.
  std::string LayerSoil(bool lowest, const std::string& troubleSoil) {
    // One draw serves all three tests. With a trouble soil, draws 0 to 24 give it, and for the
    // lowest layer draws 25 to 91 give an aquifer soil.
    const int kind = r_.Between(0, 99);
    if (!troubleSoil.empty() && kind < 25) return troubleSoil;
    if (lowest && kind < 92) return r_.Pick(AquiferSoils);
    return r_.Pick(CommonSoils);
  }

  // Gives the missing soil in 3% of documents, the long name in 3%, the soil without oven-dry
  // weight in 6%, and none in 88%.
  std::string TroubleSoil() {
    const int kind = r_.Between(0, 99);
    return kind < 3    ? SoilMissingFromDatabase
           : kind < 6  ? LongSoilName
           : kind < 12 ? SoilWithoutOvenDryWeight
                       : "";
  }

  // Layers run from the top down. The first top lies 1.5 m below to 0.8 m above the polder level,
  // and each later top is lowered by a drawn thickness.
  void MakeProfile() {
    TGeneratedProfile& p = d_.Profile;
    const int count = r_.Percent(25) ? r_.Between(1, 25) : r_.Between(1, 7);
    // In 10% of documents the ids start with "layer_" instead of "L".
    const bool otherIds = r_.Percent(10);
    const std::string troubleSoil = TroubleSoil();
    double top = features_.PolderLevel + r_.Millimetres(-1500, 800);
    for (int i = 0; i < count; ++i) {
      if (i > 0) top -= LayerThickness();
      TGeneratedLayer layer;
      layer.Id = (otherIds ? "layer_" : "L") + std::to_string(i);
      layer.Soil = LayerSoil(i + 1 == count, troubleSoil);
      layer.Top = Rounded(top);
      p.Layers.push_back(layer);
    }
    // When the ids start with "L", the last layer's id now differs from the first one's "L0" only
    // in letter case.
    if (count > 1 && r_.Percent(1)) p.Layers.back().Id = "l0";  // like L0 but for the case
    // In 12% of documents no bottom level is written.
    p.HasBottomLevel = !r_.Percent(12);
    // top is still the last layer's unrounded top here. The bottom lies 0.5 to 8 m below it, or on
    // it in 3% of documents.
    p.BottomLevel = Rounded(top - (r_.Percent(3) ? 0.0 : r_.Millimetres(500, 8000)));
    ChooseSpecialLayers();
  }

  // Chooses the bottom sand, in-between sand and infiltration layer ids, after the layers are
  // complete.
  void ChooseSpecialLayers() {
    TGeneratedProfile& p = d_.Profile;
    int bottomSand = -1;
    // Searches from the bottom up, so bottomSand is the lowest aquifer layer, or -1 when there is
    // none.
    for (int i = static_cast<int>(p.Layers.size()); i-- > 0;)
      if (IsGeneratedAquifer(p.Layers[static_cast<std::size_t>(i)].Soil)) {
        bottomSand = i;
        break;
      }
    const int choice = r_.Between(0, 99);
    // With an aquifer, draws 0 to 84 name it, 85 to 89 name no layer, and the rest leave the id
    // empty. Without one, draws 0 to 89 all give the missing name.
    if (choice < 85 && bottomSand >= 0)
      p.BottomSandLayerId = p.Layers[static_cast<std::size_t>(bottomSand)].Id;
    else if (choice < 90)
      p.BottomSandLayerId = "no such layer";
    // An in-between sand: an aquifer with a layer that holds water back below it.
    for (int i = 0; i + 1 < bottomSand; ++i)
      if (IsGeneratedAquifer(p.Layers[static_cast<std::size_t>(i)].Soil) &&
          !IsGeneratedAquifer(p.Layers[static_cast<std::size_t>(i) + 1].Soil) && r_.Percent(60))
        p.InBetweenSandLayerId = p.Layers[static_cast<std::size_t>(i)].Id;
    // The infiltration layer is any layer above the bottom sand, which needs bottomSand of at
    // least 1.
    if (bottomSand > 0 && r_.Percent(20))
      p.InfiltrationLayerId = p.Layers[static_cast<std::size_t>(r_.Between(0, bottomSand - 1))].Id;
  }

  // Real measurements run within millimetres of a profile level now and then.
  void PutSurfaceNearLevels() {
    // Only one document in five gets surface points snapped to layer levels.
    if (!r_.Percent(20)) return;
    const std::vector<TGeneratedLayer>& layers = d_.Profile.Layers;
    // Snaps one to three random surface points, possibly the same one twice, to the nearest layer
    // top. The result is exact 25% of the time and otherwise within 3 mm of it.
    for (int n = r_.Between(1, 3); n > 0; --n) {
      TGeneratedPoint& point = d_.Surface[static_cast<std::size_t>(
          r_.Between(0, static_cast<int>(d_.Surface.size()) - 1))];
      double level = layers.front().Top;
      for (const TGeneratedLayer& layer : layers)
        if (std::fabs(layer.Top - point.Y) < std::fabs(level - point.Y)) level = layer.Top;
      // A point farther than 3 m from every top is left unchanged.
      if (std::fabs(level - point.Y) > 3.0) continue;
      const double offset = r_.Percent(25) ? 0.0 : r_.Millimetres(-3, 3);
      point.Y = Rounded(level + offset);
    }
  }

  // An extra point at an end's x, up to 3 m higher or lower, gives that end a vertical wall.
  void MakeEndWalls() {
    std::vector<TGeneratedPoint>& s = d_.Surface;
    if (r_.Percent(4))
      s.insert(s.begin(), {s.front().X, Rounded(s.front().Y + r_.Millimetres(-3000, 3000))});
    if (r_.Percent(4)) s.push_back({s.back().X, Rounded(s.back().Y + r_.Millimetres(-3000, 3000))});
  }

  // In 8% of documents no characteristic points are written.
  void MakeCharacteristicPoints() {
    if (r_.Percent(8)) return;  // none given
    const TSurfaceFeatures& f = features_;
    std::vector<TGeneratedCharacteristicPoint>& c = d_.CharacteristicPoints;
    // This reads the surface after the end walls, so an end point may be the top or the foot of
    // such a wall.
    c.push_back({"SurfaceLevelOutside", d_.Surface.front()});
    if (f.HasDike) {
      c.push_back({"DikeToeAtRiver", f.ToeAtRiver});
      c.push_back({"DikeTopAtRiver", f.TopAtRiver});
      c.push_back({"DikeTopAtPolder", f.TopAtPolder});
      c.push_back({"DikeToeAtPolder", f.ToeAtPolder});
    }
    c.push_back({"SurfaceLevelInside", d_.Surface.back()});
    // In 8% of the remaining documents one point, chosen at random, is dropped.
    if (r_.Percent(8)) c.erase(c.begin() + r_.Between(0, static_cast<int>(c.size()) - 1));
  }

  // A two-point line across the surface's full span; the right end is up to 0.5 m above or below
  // the given level.
  TGeneratedPLLine LevelLine(double level) {
    TGeneratedPLLine line;
    line.Points = {{d_.Surface.front().X, Rounded(level)},
                   {d_.Surface.back().X, Rounded(level + r_.Millimetres(-500, 500))}};
    return line;
  }

  // Runs from 0.5 m below to 4 m above the outside level, drops to the polder side and ends up to
  // 1 m below the polder level.
  TGeneratedPLLine PhreaticLine() {
    const TSurfaceFeatures& f = features_;
    TGeneratedPLLine line;
    line.IsPhreatic = true;
    const double outside = f.OutsideLevel + r_.Millimetres(-500, 4000);
    line.Points.push_back({d_.Surface.front().X, Rounded(outside)});
    // The crest and toe points are added only when the dike lies strictly inside the surface ends,
    // so these points fall within the line's span.
    if (f.HasDike && f.ToeAtRiver.X > d_.Surface.front().X &&
        f.ToeAtPolder.X < d_.Surface.back().X) {
      // At the river crest the line is kept at least 0.2 m below the crest.
      line.Points.push_back({f.TopAtRiver.X, Rounded(std::min(outside, f.TopAtRiver.Y - 0.2))});
      line.Points.push_back({f.ToeAtPolder.X, Rounded(f.PolderLevel - r_.Millimetres(0, 800))});
    }
    line.Points.push_back({d_.Surface.back().X, Rounded(f.PolderLevel - r_.Millimetres(0, 1000))});
    return line;
  }

  // In 3% of documents no PL lines are written. Otherwise the first line is phreatic and the
  // second is empty half the time.
  void MakePLLines() {
    if (r_.Percent(3)) return;  // none
    std::vector<TGeneratedPLLine>& lines = d_.PLLines;
    const double deep = features_.PolderLevel + r_.Millimetres(-1500, 1500);
    lines.push_back(PhreaticLine());
    // An empty line is still written as a PLLines element, only without points.
    lines.push_back(r_.Percent(50) ? TGeneratedPLLine{}
                                   : LevelLine(deep + r_.Millimetres(0, 1000)));
    // Draws 0 to 3 stop after two lines. Draws 4 to 6 later pad with empty lines to four and add a
    // fifth.
    const int kind = r_.Between(0, 99);
    if (kind < 4) return;  // no PL 3
    lines.push_back(LevelLine(deep));
    if (r_.Percent(40)) lines.push_back(LevelLine(deep + r_.Millimetres(-500, 500)));
    if (kind < 7) {  // one line too many
      while (lines.size() < 4) lines.push_back({});
      lines.push_back(LevelLine(deep));
    }
    // In 2% of documents one line's last point is moved right by 0.3 mm or 10 mm; an empty line
    // chosen here is left alone.
    if (r_.Percent(2)) {  // an end that misses the surface line's end
      TGeneratedPLLine& line =
          lines[static_cast<std::size_t>(r_.Between(0, static_cast<int>(lines.size()) - 1))];
      if (!line.Points.empty()) line.Points.back().X += r_.Percent(50) ? 0.0003 : 0.01;
    }
  }

  // The model names include a lower-case spelling and several other names besides Bishop and
  // UpliftVan.
  void MakeModel() {
    const int model = r_.Between(0, 99);
    d_.CalculationModel =
        model < 35   ? "Bishop"
        : model < 65 ? "UpliftVan"
        : model < 97
            ? r_.Pick(std::vector<std::string>{"Spencer", "Fellenius", "UpliftSpencer",
                                               "BishopRandomField", "HorizontalBalance", "bishop"})
            : "Janbu";
    d_.ShearStrength =
        r_.Pick(std::vector<std::string>{"CPhi", "CPhi", "StressTables", "CuCalculated",
                                         "CuMeasured", "CUGradient", "PseudoValues", "Other"});
    d_.Probabilistic = r_.Percent(20);
    const int search = r_.Between(0, 99);
    d_.SearchMethod = search < 60 ? "Grid" : search < 95 ? "GeneticAlgorithm" : "Random";
    const int side = r_.Between(0, 99);
    // An empty grid position makes DocumentXml leave the attribute out.
    d_.GridPosition = side < 80 ? "Right" : side < 95 ? "Left" : "";
    d_.MinimalCircleDepth = r_.Millimetres(0, 3000);
  }

  // A point at the given fraction of the surface's x span: 0.5 gives the midpoint.
  double XAcross(double fraction) {
    return Rounded(d_.Surface.front().X + (d_.Surface.back().X - d_.Surface.front().X) * fraction);
  }

  // In 15% of documents the slip circle attributes stay empty, so the element is left out.
  void MakeSearch() {
    if (r_.Percent(15)) return;  // the defaults
    const TSurfaceFeatures& f = features_;
    std::string& s = d_.SlipCircleDefinition;
    const double lastUplift = f.HasDike ? f.ToeAtPolder.X + r_.Millimetres(0, 30000) : XAcross(0.7);
    // In 10% of cases the last uplift point is written as 0.
    s += Attribute("XCoordinateLastUpliftPoint", r_.Percent(10) ? 0.0 : Rounded(lastUplift));
    s += Attribute("UpliftVanTangentLinesDefinition",
                   r_.Percent(50) ? "Specified" : "OnBoundaryLines");
    s += Attribute("UpliftVanTangentLinesDistance", r_.Millimetres(250, 1500));
    s += Attribute("GridSizeDetermination", r_.Percent(50) ? "Automatic" : "Specified");
    for (const char* grid : {"UpliftVanLeftGrid", "UpliftVanRightGrid", "BishopGrid"})
      for (const char* direction : {"Vertical", "Horizontal"}) {
        const std::string name = std::string(grid) + direction + "Point";
        // In 3% of cases the point count is 0 or 1, otherwise 2 to 40.
        s += Attribute(name + "Count",
                       std::to_string(r_.Percent(3) ? r_.Between(0, 1) : r_.Between(2, 40)));
        s += Attribute(name + "Distance", r_.Millimetres(500, 3000));
      }
  }

  // Each optional element gets its attribute string by chance. DocumentXml writes only the strings
  // that are not empty.
  void MakeZonesAndLoads() {
    const TSurfaceFeatures& f = features_;
    const double left = d_.Surface.front().X;
    const double right = d_.Surface.back().X;
    d_.ZonesType = r_.Pick(std::vector<std::string>{"NoZones", "ZoneAreas", "ForbiddenZone"});
    // Without a dike the crest x values are taken at 40% and 50% of the span.
    const double topRiver = f.HasDike ? f.TopAtRiver.X : XAcross(0.4);
    const double topPolder = f.HasDike ? f.TopAtPolder.X : XAcross(0.5);
    if (r_.Percent(70))
      d_.ZoneAreas = Attribute("DikeTableHeight", r_.Millimetres(0, 8000)) +
                     Attribute("DikeTableWidth", r_.Millimetres(1000, 5000)) +
                     Attribute("XCoordinateDikeTopAtRiver", topRiver) +
                     Attribute("XCoordinateDikeTopAtPolder", topPolder) +
                     Attribute("XCoordinateStartRestProfile", topRiver) +
                     Attribute("SafetyFactorZone1A", r_.Millimetres(900, 1300)) +
                     Attribute("SafetyFactorZone1B", r_.Millimetres(900, 1300));
    if (r_.Percent(50))
      d_.ForbiddenZone = Attribute("IsXEntryMinUsed", Boolean(r_.Percent(50))) +
                         Attribute("XEntryMin", XAcross(r_.Millimetres(0, 500))) +
                         Attribute("IsXEntryMaxUsed", Boolean(r_.Percent(50))) +
                         Attribute("XEntryMax", XAcross(r_.Millimetres(500, 1000)));
    // The traffic load ends at most 2.5 m past its river side, and its load is 0 in 15% of cases.
    if (r_.Percent(40))
      d_.TrafficLoad =
          Attribute("XCoordinateAtRiver", topRiver) +
          Attribute("XCoordinateAtPolder", Rounded(std::min(topPolder, topRiver + 2.5))) +
          Attribute("Load", r_.Percent(15) ? 0.0 : r_.Millimetres(5000, 20000));
    // The HorizontalBalance model always gets an area, and other models get one 10% of the time.
    if (d_.CalculationModel == "HorizontalBalance" || r_.Percent(10))
      d_.HorizontalBalanceArea = Attribute("XLeft", topRiver) +
                                 Attribute("XRight", Rounded(std::min(right, topPolder + 20))) +
                                 Attribute("YTop", Rounded(f.OutsideLevel + 3)) +
                                 Attribute("YBottom", Rounded(f.PolderLevel - 5)) +
                                 Attribute("PlaneCount", std::to_string(r_.Between(1, 20)));
    // The sheet piling stands at the polder crest, but not left of the surface start; its length
    // is 0 in 10% of cases.
    if (r_.Percent(20))
      d_.SheetPiling = Attribute("XCoordinate", Rounded(std::max(left, topPolder))) +
                       Attribute("YCoordinate", 0.0) +
                       Attribute("ZCoordinate", f.HasDike ? f.TopAtPolder.Y : f.PolderLevel) +
                       Attribute("Length", r_.Percent(10) ? 0.0 : r_.Millimetres(2000, 15000));
  }

  // Attributes of the creation options. An empty dike material is still written, while an empty PL
  // line assignment leaves its attribute out.
  void MakeCreationOptions() {
    d_.MaterialForDike =
        r_.Percent(20)
            ? ""
            : r_.Pick(std::vector<std::string>{"Dike clay", "Dike clay", "Clay", "Loam", "Sand"});
    const int assignment = r_.Between(0, 99);
    d_.PLLineAssignment = assignment < 65   ? "ExpertKnowledge"
                          : assignment < 77 ? "NoPLLines"
                          : assignment < 87 ? "DikeFlow"
                          : assignment < 95 ? "OriginalPLLines"
                                            : "";
    const int intrusion = r_.Between(0, 99);
    d_.IntrusionVerticalWaterPressure = intrusion < 45   ? "Standard"
                                        : intrusion < 60 ? "Linear"
                                        : intrusion < 75 ? "FullHydroStatic"
                                        : intrusion < 95 ? "HydroStatic"
                                                         : "SemiTimeDependent";
    d_.IsDrySituation = r_.Percent(20);
    d_.PenetrationLength = r_.Percent(70) ? 0.0 : r_.Millimetres(100, 3000);
    d_.MissingSoilDatabase = r_.Percent(2);
    const int followUp = r_.Between(0, 99);
    // Design in 15% of documents, a 2D geometry in 10%, and no follow-up otherwise.
    d_.FollowUp = followUp < 15   ? TFollowUp::Design
                  : followUp < 25 ? TFollowUp::Geometry2D
                                  : TFollowUp::None;
  }

  // Declared before d_, so the engine exists before the constructor body sets the seed.
  TRandom r_;
  TGeneratedDocument d_;
  TSurfaceFeatures features_;
};

// The line cut at, or stretched level to, new ends (a wall at an end is kept
// when the end stays).
std::vector<TGeneratedPoint> CutOrStretch(const std::vector<TGeneratedPoint>& line, double left,
                                          double right) {
  // Builds the new line: an end point at left, the old points strictly between left and right, and
  // an end point at right.
  std::vector<TGeneratedPoint> result;
  // Interpolates on the first segment that holds x and rises in x, so vertical walls are skipped.
  // For (0,1) to (10,3), x = 5 gives 2.0.
  auto levelAt = [&line](double x) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
      if (x >= line[i].X && x <= line[i + 1].X && line[i + 1].X > line[i].X)
        return Rounded(line[i].Y +
                       (line[i + 1].Y - line[i].Y) * (x - line[i].X) / (line[i + 1].X - line[i].X));
    // Beyond an end the level of the nearer end is used, so a widened line runs level.
    return x < line.front().X ? line.front().Y : line.back().Y;
  };
  result.push_back({left, levelAt(left)});
  for (const TGeneratedPoint& p : line)
    if (p.X > left && p.X < right) result.push_back(p);
  result.push_back({right, levelAt(right)});
  return result;
}

}  // namespace

// The same seed always gives the same document.
TGeneratedDocument GenerateDocument(std::uint32_t seed) {
  return TDocumentGenerator(seed).Generate();
}

// The follow-up draws from its own engine, seeded from the first seed, so it repeats for the same
// first document without touching the first generator's draws.
TGeneratedDocument GenerateFollowUp(const TGeneratedDocument& first) {
  TRandom r(first.Seed ^ 0x5bd1e995u);
  TGeneratedDocument d = first;
  // A follow-up has no follow-up of its own, and it always has its soil database.
  d.FollowUp = TFollowUp::None;
  d.MissingSoilDatabase = false;
  // Raises every surface and characteristic point strictly between the end x values by the same
  // amount, which is 0 in 20% of cases; the ends and walls at the ends keep their level.
  if (first.FollowUp == TFollowUp::Design) {
    d.IsDesign = true;
    d.EmbankmentMaterialName = r.Pick(std::vector<std::string>{"Loam", "Dike clay", "Clay"});
    // A higher dike: every point between the outer two raised alike.
    const double raise = r.Percent(20) ? 0.0 : r.Millimetres(100, 1500);
    for (std::size_t i = 1; i + 1 < d.Surface.size(); ++i)
      if (d.Surface[i].X > d.Surface.front().X && d.Surface[i].X < d.Surface.back().X)
        d.Surface[i].Y = Rounded(d.Surface[i].Y + raise);
    for (TGeneratedCharacteristicPoint& c : d.CharacteristicPoints)
      if (c.At.X > d.Surface.front().X && c.At.X < d.Surface.back().X)
        c.At.Y = Rounded(c.At.Y + raise);
    return d;
  }
  // Every document that is not a design follow-up, including one marked None, gets a 2D geometry
  // here.
  d.SoilGeometryType = "SoilGeometry2D";
  if (d.MaterialForDike.empty()) d.MaterialForDike = "Dike clay";
  d.IsUseOriginalPLLineAssignments = r.Percent(30);
  d.IsUseOriginalCalculationOptions = r.Percent(30);
  if (r.Percent(15)) d.XOffsetSoilGeometry2DOrigin = r.Millimetres(-3000, 3000);
  // The section cut or widened at either end, its PL lines with it.
  const double left =
      Rounded(d.Surface.front().X + (r.Percent(50) ? 0.0 : r.Millimetres(-8000, 8000)));
  const double right =
      Rounded(d.Surface.back().X + (r.Percent(50) ? 0.0 : r.Millimetres(-8000, 8000)));
  // When the new span would be under 1 m the line is not cut, but the 2D settings above are kept.
  if (right - left < 1.0) return d;
  d.Surface = CutOrStretch(d.Surface, left, right);
  for (TGeneratedPLLine& line : d.PLLines)
    if (!line.Points.empty()) line.Points = CutOrStretch(line.Points, left, right);
  // Characteristic points outside the new span are dropped; those inside keep their old levels.
  std::erase_if(d.CharacteristicPoints, [&](const TGeneratedCharacteristicPoint& c) {
    return c.At.X < left || c.At.X > right;
  });
  return d;
}

// Writes the elements in a fixed order. The seed goes into the description, and the geometry file
// name is given only for a 2D geometry.
std::string DocumentXml(const TGeneratedDocument& d, const TDocumentFiles& files) {
  std::string x =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<tns:BrevoRolvaDoc xmlns:tns=\"http://www.calvorn.example/2008/BrevoRolvaDocDefinition\"\n"
      "    xmlns:tns1=\"http://www.calvorn.example/2008/FileIdentificationDefinition\"\n"
      "    xmlns:tns2=\"http://www.calvorn.example/2008/BrevoRolvaInputDefinition\"\n"
      "    xmlns:tns3=\"http://www.calvorn.example/2008/ProfileDefinition\">\n"
      "  <tns:FileIdentification Application=\"Brevo\" Version=\"3.2.1\" Company=\"Calvorn\"\n"
      "      Created=\"2009-06-02T09:15:00.000Z\" Description=\"Generated from seed " +
      std::to_string(d.Seed) + "\"/>\n";
  x += "  <tns:BrevoRolvaInput" + Attribute("SoilDBName", files.SoilDatabase) +
       Attribute("RolvaFileName", files.Output) + ">\n    <tns2:SurfaceLine>\n";
  for (const TGeneratedPoint& p : d.Surface)
    x += "      <tns2:SurfacePoint" + Attribute("XCoord", p.X) + Attribute("YCoord", p.Y) + "/>\n";
  x += "    </tns2:SurfaceLine>\n    <tns2:CharacteristicPoints>\n";
  for (const TGeneratedCharacteristicPoint& c : d.CharacteristicPoints)
    x += "      <tns2:CharacteristicPoint" + Attribute("CharacteristicPointType", c.Type) +
         Attribute("XCoord", c.At.X) + Attribute("YCoord", c.At.Y) + "/>\n";
  x += "    </tns2:CharacteristicPoints>\n    <tns2:ExternalPLLines>\n";
  for (const TGeneratedPLLine& line : d.PLLines) {
    x += "      <tns2:PLLines" + Attribute("IsPhreatic", Boolean(line.IsPhreatic)) +
         Attribute("BoundaryLayer", "0") + ">\n";
    for (const TGeneratedPoint& p : line.Points)
      x += "        <tns2:PLPoint" + Attribute("XCoord", p.X) + Attribute("YCoord", p.Y) + "/>\n";
    x += "      </tns2:PLLines>\n";
  }
  x += "    </tns2:ExternalPLLines>\n";
  x += "    <tns2:Model" + Attribute("CalculationModel", d.CalculationModel) +
       Attribute("ShearStrength", d.ShearStrength) +
       Attribute("Probabilistic", Boolean(d.Probabilistic)) +
       Attribute("SearchMethod", d.SearchMethod) +
       (d.GridPosition.empty() ? "" : Attribute("GridPosition", d.GridPosition)) + "/>\n";
  x += "    <tns2:CalculationOptions" + Attribute("MinimalCircleDepth", d.MinimalCircleDepth) +
       Attribute("ZonesType", d.ZonesType) + "/>\n";
  // The optional elements, in the order they are written; each is written only when its attribute
  // string is not empty.
  const std::pair<const char*, const std::string*> elements[] = {
      {"ZoneAreas", &d.ZoneAreas},
      {"ForbiddenZone", &d.ForbiddenZone},
      {"TrafficLoad", &d.TrafficLoad},
      {"HorizontalBalanceArea", &d.HorizontalBalanceArea},
      {"SlipCircleDefinition", &d.SlipCircleDefinition},
      {"SheetPiling", &d.SheetPiling}};
  for (const auto& [name, attributes] : elements)
    if (!attributes->empty()) x += "    <tns2:" + std::string(name) + *attributes + "/>\n";
  x += "    <tns2:GeometryCreationOptions" + Attribute("SoilGeometryType", d.SoilGeometryType) +
       Attribute("SoilGeometry2DFilename",
                 d.SoilGeometryType == "SoilGeometry2D" ? files.GeometryFile : "") +
       Attribute("XOffsetSoilGeometry2DOrigin", d.XOffsetSoilGeometry2DOrigin) +
       Attribute("MaterialForDike", d.MaterialForDike) +
       (d.PLLineAssignment.empty() ? "" : Attribute("PLLineAssignment", d.PLLineAssignment)) +
       Attribute("IsUseOriginalPLLineAssignments", Boolean(d.IsUseOriginalPLLineAssignments)) +
       Attribute("IsUseOriginalCalculationOptions", Boolean(d.IsUseOriginalCalculationOptions)) +
       Attribute("IsDrySituation", Boolean(d.IsDrySituation)) +
       Attribute("IntrusionVerticalWaterPressure", d.IntrusionVerticalWaterPressure) +
       Attribute("PenetrationLength", d.PenetrationLength) +
       Attribute("IsDesign", Boolean(d.IsDesign)) + "/>\n";
  // A design names the same geometry file as its previous geometry.
  if (d.IsDesign)
    x += "    <tns2:Design" + Attribute("EmbankmentMaterialName", d.EmbankmentMaterialName) +
         Attribute("PreviousGeometry2DFilename", files.GeometryFile) + "/>\n";
  x += "  </tns:BrevoRolvaInput>\n";
  const TGeneratedProfile& p = d.Profile;
  // The bottom level and the three special layer ids are written only when they are set.
  x +=
      "  <tns:Profile" + Attribute("Name", "Generated") + Attribute("XCoordinate", 0.0) +
      Attribute("YCoordinate", 0.0) +
      (p.HasBottomLevel ? Attribute("BottomLevel", p.BottomLevel) : std::string()) +
      (p.InBetweenSandLayerId.empty() ? ""
                                      : Attribute("InBetweenSandLayerId", p.InBetweenSandLayerId)) +
      (p.InfiltrationLayerId.empty() ? ""
                                     : Attribute("InfiltrationLayerId", p.InfiltrationLayerId)) +
      (p.BottomSandLayerId.empty() ? "" : Attribute("BottomSandLayerId", p.BottomSandLayerId)) +
      ">\n    <tns3:Layers>\n";
  for (const TGeneratedLayer& layer : p.Layers)
    x += "      <tns3:Layer" + Attribute("ID", layer.Id) + Attribute("SoilID", layer.Soil) +
         Attribute("TopLevel", layer.Top) + "/>\n";
  x += "    </tns3:Layers>\n  </tns:Profile>\n</tns:BrevoRolvaDoc>\n";
  return x;
}

// Writes the example soils, their oven-dry weights and the extra soils into one database file.
void WriteGeneratedSoilDatabase(const std::string& fileName) {
  TSoilDatabaseWriter db;
  FillExampleSoils(db);
  int nr = 1;
  // Gives materials 1 to 8 their oven-dry weights in turn, so the table's order must follow the
  // order in which FillExampleSoils adds its soils.
  for (double weight : ExampleOvenDryWeights) db.SetValue(nr++, "SoilGamOvenDry", weight);
  for (const TDatabaseSoil& s : ExtraSoils()) {
    nr = db.AddMaterial(s.Name);
    db.SetValue(nr, "SoilSoilType", s.SoilType);
    db.SetValue(nr, "SoilGamDry", s.GamDry);
    db.SetValue(nr, "SoilGamWet", s.GamWet);
    db.SetValue(nr, "SoilCohesion", s.Cohesion);
    db.SetValue(nr, "SoilPhi", s.Phi);
    db.SetValue(nr, "SoilMatStrengthType", 2);
    // The aquifer value is written only for aquifers.
    if (s.IsAquifer) db.SetValue(nr, "SoilIsAquifer", 1);
    // A weight of 0 writes nothing, so that soil has no oven-dry weight in the database.
    if (s.GamOvenDry > 0) db.SetValue(nr, "SoilGamOvenDry", s.GamOvenDry);
  }
  db.Write(fileName);
}

// The eight example names plus the four extra ones, built once. Gravel is not among them.
const std::vector<std::string>& GeneratedSoilNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {
        "Dike clay", "Clay",      "Peat",       "Sand",
        "Loam",      "Soft clay", "Silty clay", "Clay with stress table"};
    for (const TDatabaseSoil& s : ExtraSoils()) all.push_back(s.Name);
    return all;
  }();
  return names;
}

// Sand and the extra soils marked as aquifers count as aquifers; any other name, Gravel included,
// does not.
bool IsGeneratedAquifer(const std::string& soil) {
  if (soil == "Sand") return true;
  for (const TDatabaseSoil& s : ExtraSoils())
    if (s.Name == soil) return s.IsAquifer;
  return false;
}
