/*
 * Tests the builder functions that put a traffic load, zone areas, a forbidden zone, sheet piling
 * and a horizontal balance area into a stability model. Each test builds a slip plane fixture,
 * calls one builder function on its model and checks the model's fields afterwards. The traffic
 * tests use TLoadFixture, which first hands the model a soil list and points the geometry at it,
 * so that AddSoil can store soils and name layer materials that the load builder then looks up.
 */
#include "builder/zones_and_loads.h"

#include <gtest/gtest.h>

#include "slip_plane_fixture.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

namespace {

// Four layers on the 1 : 3 slope's ground; their soils are named in the tests.
const std::vector<TLinePoints>& FourLayers() {
  // Five lines from the bottom up: four level boundaries at -20, -15, -10 and -5, then a ground
  // line that falls from 5 to 0 between x 20 and 35, a drop of 5 over 15, which is the 1 : 3
  // slope; static, so the returned reference stays valid.
  static const std::vector<TLinePoints> lines{{{0, -20}, {50, -20}},
                                              {{0, -15}, {50, -15}},
                                              {{0, -10}, {50, -10}},
                                              {{0, -5}, {50, -5}},
                                              {{0, 5}, {20, 5}, {35, 0}, {50, 0}}};
  return lines;
}

struct TLoadFixture : TSlipPlaneFixture {
  // The base fixture is built first, so its model exists when AttachSoilList moves a list into it;
  // the geometry is then pointed at that same list.
  TLoadFixture() : TSlipPlaneFixture(FourLayers()), soils(AttachSoilList(model)) {
    geometry.SoilList = &soils;
  }
  // Stores the soil in the model's list and names it as the layer's material; the soil type is
  // narrowed to an 8-bit value.
  void AddSoil(int layer, const std::string& name, int soilType, double degree) {
    auto soil = std::make_unique<TDSoil>();
    soil->Name = name;
    soil->SoilSoilType = static_cast<std::int8_t>(soilType);
    soil->SoilTrafficLoadDegreeOfConsolidation = degree;
    soils.AddSoil(std::move(soil));
    geometry.SetLayerMaterialName(layer, name);
  }
  int Degree(int layer) const { return model.FTemporaryLoadDegrees->Value(layer); }

  // Refers to the list the model owns, so it lives as long as the model does.
  TDSoilList& soils;  // the model's
  TTrafficLoad traffic{21.5, 24.5, 13};

 private:
  // Ownership moves into the model, so the reference is taken from the model's field and not from
  // the local pointer, which is empty after the move.
  static TDSoilList& AttachSoilList(TSTDGlobals& model) {
    auto soils = std::make_unique<TDSoilList>();
    soils->SetDefinition(&SoilDefinition());
    model.SetSoilList(std::move(soils));
    return *model.FSoilList;
  }
};

}  // namespace

// Rounding is traced by three layers: 49.5 and 50.5 both become 50, and 12.4 becomes 12.
TEST(TrafficLoadTest, TemporaryLoadWithEveryLayersDegreeOfConsolidation) {
  TLoadFixture f;
  f.AddSoil(1, "Sand", 0, 49.5);
  f.AddSoil(2, "Peat", 1, 50.5);
  f.AddSoil(4, "Clay", 2, 12.4);
  // Layer 3 names a soil that the list lacks, and the 7 preset for it must be replaced by 100.
  f.geometry.SetLayerMaterialName(3, "Not in the list");
  f.model.FTemporaryLoadDegrees->SetValue(3, 7);
  AddTrafficLoad(f.traffic, f.model);
  ASSERT_EQ(f.model.UniformLoadCount(), 1);
  // Loads are counted from 1 here, so the only load is at index 1.
  const TSTUniformLoad& load = *f.model.UniformLoad(1);
  EXPECT_EQ(load.Name, "Verkeersbelasting");
  EXPECT_DOUBLE_EQ(load.Magnitude(), 13);
  EXPECT_DOUBLE_EQ(load.XStart, 21.5);
  EXPECT_DOUBLE_EQ(load.XEnd, 24.5);
  EXPECT_DOUBLE_EQ(load.DistributionAngle(), 0);
  EXPECT_TRUE(load.IsTemporary);
  // Ties go to the even neighbour; a layer without a soil consolidates fully.
  EXPECT_EQ(f.Degree(1), 50);
  EXPECT_EQ(f.Degree(2), 50);
  EXPECT_EQ(f.Degree(3), 100);
  EXPECT_EQ(f.Degree(4), 12);
}

// A zero or negative load adds no load and leaves the preset degree of 7 as it was.
TEST(TrafficLoadTest, NoLoadLeavesTheModelAlone) {
  for (double magnitude : {0.0, -3.0}) {
    TLoadFixture f;
    f.AddSoil(1, "Sand", 0, 30);
    f.traffic.Load = magnitude;
    f.model.FTemporaryLoadDegrees->SetValue(1, 7);
    AddTrafficLoad(f.traffic, f.model);
    EXPECT_EQ(f.model.UniformLoadCount(), 0);
    EXPECT_EQ(f.Degree(1), 7);
  }
}

// Type 4 passes without an exception; types 5, 6 and 7 end in the unsupported soil type message
// carrying the type's number.
TEST(TrafficLoadTest, SoilTypesFiveToSevenAreRefused) {
  for (int soilType : {4, 5, 6, 7}) {
    TLoadFixture f;
    f.AddSoil(2, "Odd", soilType, 30);
    const std::string message = ErrorMessage([&] { AddTrafficLoad(f.traffic, f.model); });
    if (soilType == 4)
      EXPECT_EQ(message, "(no exception)");
    else
      EXPECT_EQ(message, "Unsupported soiltype (ord value = " + std::to_string(soilType) + ")");
  }
}

// Zones of 1.2 and 1.1 fill both the 1 and 2 safety zones, while the 3 zones, the minimum roads
// and the influence boundary are expected at values the given areas don't hold.
TEST(ZonesTest, ZoneAreasAreFilledWhateverTheZonesType) {
  for (TZonesType type : {TZonesType::NoZones, TZonesType::ZoneAreas}) {
    TSlipPlaneFixture f(SlopeOneInThree());
    // The zones type has no say.
    f.settings.ZonesType = type;
    const TZoneAreas areas{1.5, 4.0, 17, 23, 12, 1.2, 1.1};
    f.UseGridPosition(TGridPosition::Left);
    // Set before the call, so that the check at the end shows the builder leaves it as it was.
    f.model.FZoneAreas->RemoldingReductionFactor = 0.6;
    FillZoneAreas(areas, f.model);
    const TSTZoneAreas& z = *f.model.FZoneAreas;
    EXPECT_DOUBLE_EQ(z.DikeTableHeight, 1.5);
    EXPECT_DOUBLE_EQ(z.WidthTopRestProfile, 4.0);
    EXPECT_DOUBLE_EQ(z.XStartZone, 12);
    EXPECT_DOUBLE_EQ(z.BoundaryMHWInfluenceX, 49.99);
    EXPECT_DOUBLE_EQ(z.BoundaryMHWInfluenceY, 4.99);
    EXPECT_DOUBLE_EQ(z.SafetyZone1a, 1.2);
    EXPECT_DOUBLE_EQ(z.SafetyZone1b, 1.1);
    EXPECT_DOUBLE_EQ(z.SafetyZone2a, 1.2);
    EXPECT_DOUBLE_EQ(z.SafetyZone2b, 1.1);
    EXPECT_DOUBLE_EQ(z.LeftSideMinimumRoad, 0.01);
    EXPECT_DOUBLE_EQ(z.RightSideMinimumRoad, 0.01);
    EXPECT_DOUBLE_EQ(z.SafetyZone3a, 0.9);
    EXPECT_DOUBLE_EQ(z.SafetyZone3b, 0.9);
    EXPECT_EQ(z.StabilitySide, 0);
    EXPECT_TRUE(z.IsOvertoppingAtMost01);
    EXPECT_DOUBLE_EQ(z.RemoldingReductionFactor, 0.6);  // not the builder's to set
  }
}

// Flags and entry limits are preset to true and 99, so every case shows they are overwritten: set
// to 12.5 and 31 for a forbidden zone, cleared and zeroed for the other two types.
TEST(ZonesTest, ForbiddenZoneOnlyForItsZonesType) {
  struct Case {
    TZonesType type;
    bool used;
  };
  for (const Case& c : {Case{TZonesType::ForbiddenZone, true}, Case{TZonesType::NoZones, false},
                        Case{TZonesType::ZoneAreas, false}}) {
    TSlipPlaneFixture f(SlopeOneInThree());
    const TForbiddenZone zone{true, true, 12.5, 31};
    f.model.FIsMinXEntryUsed = f.model.FIsMaxXEntryUsed = true;
    f.model.FXEntryMin = f.model.FXEntryMax = 99;
    SetForbiddenZone(zone, c.type, f.model);
    EXPECT_EQ(f.model.FIsMinXEntryUsed, c.used);
    EXPECT_EQ(f.model.FIsMaxXEntryUsed, c.used);
    EXPECT_DOUBLE_EQ(f.model.FXEntryMin, c.used ? 12.5 : 0);
    EXPECT_DOUBLE_EQ(f.model.FXEntryMax, c.used ? 31 : 0);
  }
}

TEST(ZonesTest, SheetPilingIsAVerticalForbiddenLineDownItsLength) {
  TSlipPlaneFixture f(SlopeOneInThree());
  // With a length of 0 no line is added; with a length of 8, the line runs down from a top of 3 to
  // 3 - 8 = -5 at x 26.
  TSheetPiling pile{26, 99, 3, 0};
  AddSheetPiling(pile, f.model);
  EXPECT_EQ(f.model.ForbiddenLineCount(), 0);
  pile.Length = 8;
  AddSheetPiling(pile, f.model);
  ASSERT_EQ(f.model.ForbiddenLineCount(), 1);
  const TSTForbiddenLine& line = *f.model.ForbiddenLine(1);
  EXPECT_DOUBLE_EQ(line.XStart, 26);
  EXPECT_DOUBLE_EQ(line.XEnd, 26);
  EXPECT_DOUBLE_EQ(line.YStart, 3);
  EXPECT_DOUBLE_EQ(line.YEnd, -5);
}

TEST(ZonesTest, HorizontalBalanceArea) {
  TSlipPlaneFixture f(SlopeOneInThree());
  // The five values map in order onto left, right, top, bottom and the number of intervals in y.
  SetHorizontalBalance({10, 40, 6, -8, 12}, f.model);
  const TSTHorizontalBalance& b = *f.model.FHorizontalBalance;
  EXPECT_DOUBLE_EQ(b.XLeft, 10);
  EXPECT_DOUBLE_EQ(b.XRight, 40);
  EXPECT_DOUBLE_EQ(b.YTop, 6);
  EXPECT_DOUBLE_EQ(b.YBottom, -8);
  EXPECT_EQ(b.NYInterval, 12);
}
