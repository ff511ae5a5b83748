// The traffic load, zones, forbidden zone, sheet piling and horizontal
// balance area of the stability model.
#include "builder/zones_and_loads.h"

#include <string>

#include "builder/builder_error.h"
#include "builder/search_counts.h"
#include "builder/top_surface.h"
#include "geometry/geometry.h"
#include "soil/soil.h"
#include "stability/globals.h"

namespace {

// Zone limits keep this far inside the geometry and below its crest.
constexpr double kZoneMargin = 0.01;
// Both zone 3 safety factors take this value rather than one from the source.
constexpr double kSafetyZone3 = 0.9;
// A layer without a soil settles completely under a temporary load.
constexpr int kFullConsolidation = 100;

bool IsUnsupportedUnderTrafficLoad(int soilType) {
  return soilType == 5 || soilType == 6 || soilType == 7;
}

int TrafficLoadDegree(const TDSoil* soil) {
  // A layer without a soil gets full consolidation, 100.
  if (soil == nullptr) return kFullConsolidation;
  const int soilType = soil->SoilSoilType;
  // These soil types are refused with an error naming the type's number instead of getting a
  // degree.
  if (IsUnsupportedUnderTrafficLoad(soilType))
    throw ECreateRolvaProject("Unsupported soiltype (ord value = " + std::to_string(soilType) +
                              ")");
  // Nearest integer, ties to even; the layer's setter keeps it within 0..100.
  return RoundedCount(soil->SoilTrafficLoadDegreeOfConsolidation);
}

}  // namespace

void AddTrafficLoad(const TTrafficLoad& traffic, TSTGlobals& model) {
  // The negated test also skips a NaN load; zero or negative loads add nothing and set no degrees.
  if (!(traffic.Load > 0)) return;
  TSTUniformLoad load;
  load.Name = TrafficLoadName;
  load.SetMagnitude(traffic.Load);
  load.XStart = traffic.XCoordinateAtRiver;
  load.XEnd = traffic.XCoordinateAtPolder;
  load.SetDistributionAngle(0);
  load.IsTemporary = true;
  model.AddUniformLoad(load);
  const TDGeometry& geometry = ModelGeometry(model);
  // Every layer from 1 to LayerCount gets a degree; a refused soil type throws after the load has
  // already been added to the model.
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer)
    model.FTemporaryLoadDegrees->SetValue(layer, TrafficLoadDegree(geometry.LayerSoil(layer)));
}

void FillZoneAreas(const TZoneAreas& source, TSTGlobals& model) {
  const TDGeometry& geometry = ModelGeometry(model);
  // The MHW influence point lies kZoneMargin inside the right limit and below this crest: right
  // limit 100 and crest level 6 give (99.99, 5.99).
  const TDGeometryPoint* crest = TopBoundary(geometry).HighestPoint();
  if (crest == nullptr) throw ECreateRolvaProject("The surface of the geometry has no points");
  TSTZoneAreas& zones = *model.FZoneAreas;
  zones.DikeTableHeight = source.DikeTableHeight;
  zones.WidthTopRestProfile = source.DikeTableWidth;
  zones.XStartZone = source.XCoordinateStartRestProfile;
  zones.BoundaryMHWInfluenceX = geometry.RightLimit() - kZoneMargin;
  zones.BoundaryMHWInfluenceY = crest->Y() - kZoneMargin;
  zones.SafetyZone1a = source.SafetyFactorZone1A;
  zones.SafetyZone1b = source.SafetyFactorZone1B;
  zones.SafetyZone2a = source.SafetyFactorZone1A;
  zones.SafetyZone2b = source.SafetyFactorZone1B;
  zones.LeftSideMinimumRoad = geometry.LeftLimit() + kZoneMargin;
  zones.RightSideMinimumRoad = geometry.LeftLimit() + kZoneMargin;
  zones.SafetyZone3a = kSafetyZone3;
  zones.SafetyZone3b = kSafetyZone3;
  // 1 when the grid position is on the right, else 0.
  zones.StabilitySide = model.FIsGridPositionRight ? 1 : 0;
  zones.IsOvertoppingAtMost01 = true;
}

void SetForbiddenZone(const TForbiddenZone& zone, TZonesType zonesType, TSTGlobals& model) {
  // Any other zones type clears both flags and sets both entry limits to 0, so earlier values do
  // not remain.
  const bool isUsed = zonesType == TZonesType::ForbiddenZone;
  model.FIsMinXEntryUsed = isUsed && zone.IsXEntryMinUsed;
  model.FXEntryMin = isUsed ? zone.XEntryMin : 0.0;
  model.FIsMaxXEntryUsed = isUsed && zone.IsXEntryMaxUsed;
  model.FXEntryMax = isUsed ? zone.XEntryMax : 0.0;
}

void AddSheetPiling(const TSheetPiling& pile, TSTGlobals& model) {
  // A length that is not positive, NaN included, adds no line.
  if (!(pile.Length > 0)) return;
  TSTForbiddenLine line;
  line.XStart = pile.XCoordinate;
  line.YStart = pile.ZCoordinate;
  line.XEnd = pile.XCoordinate;
  // A vertical line down from the pile's top: Z 2 and length 10 give a line from 2 to -8 at one X.
  line.YEnd = pile.ZCoordinate - pile.Length;
  model.AddForbiddenLine(line);
}

void SetHorizontalBalance(const THorizontalBalanceArea& area, TSTGlobals& model) {
  TSTHorizontalBalance& balance = *model.FHorizontalBalance;
  balance.XLeft = area.XLeft;
  balance.XRight = area.XRight;
  balance.YTop = area.YTop;
  balance.YBottom = area.YBottom;
  // The plane count becomes the number of intervals; the rectangle is copied as given.
  balance.NYInterval = area.PlaneCount;
}
