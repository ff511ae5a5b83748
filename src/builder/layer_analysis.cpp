// The aquifers, the layers between them and the penetration zone of a 2D
// geometry, found in vertical cross-sections along its surface.
#include "builder/layer_analysis.h"

#include <algorithm>
#include <memory>
#include <string>

#include "builder/aquifers.h"
#include "builder/builder_error.h"
#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "geometry/poly_line.h"

namespace {

// The aquifer groups of one cross-section, as cross-section layer indices
// (0 = top). With one group the upper and the lower group are the same.
struct TAquiferGroups {
  int UpperTop = 0;
  int UpperBottom = 0;
  int LowerTop = 0;
  int LowerBottom = 0;
  bool TwoGroups() const { return UpperTop != LowerTop; }
};

// One vertical cross-section of the geometry at x and the way back from its
// layers to the geometry's layers.
class TCrossSection {
 public:
  TCrossSection(TDGeometry& geometry, double x) : geometry_(geometry), x_(x) {
    geometry_.Create1DProfileAt(x);
  }

  const TDGeometry1DBase& Layers() const { return *geometry_.Profile1D; }
  double Top(int k) const { return Layers().GetTopLevel(k); }
  // The geometry layer just below the top of cross-section layer k.
  int LayerAtTop(int k) const { return LayerBelow(Top(k)); }
  // The geometry layer just above the bottom of cross-section layer k.
  int LayerAtBottom(int k) const {
    return geometry_.LayerAt(x_, Layers().GetBottomOfLayer(k) + GeometryTolerance);
  }
  int LayerBelow(double level) const { return geometry_.LayerAt(x_, level - GeometryTolerance); }

 private:
  TDGeometry& geometry_;
  double x_;
};

// Taking cross-sections replaces the geometry's own profile and marks it 1D;
// both are put back when the analysis ends, however it ends.
class TKeepProfile {
 public:
  explicit TKeepProfile(TDGeometry& geometry)
      : geometry_(geometry), profile_(std::move(geometry.Profile1D)), is2D_(geometry.Is2D) {}
  ~TKeepProfile() {
    geometry_.Profile1D = std::move(profile_);
    geometry_.Is2D = is2D_;
  }
  TKeepProfile(const TKeepProfile&) = delete;
  TKeepProfile& operator=(const TKeepProfile&) = delete;

 private:
  TDGeometry& geometry_;
  std::unique_ptr<TDGeometry1D> profile_;
  bool is2D_;
};

TAquiferGroups FindAquiferGroups(const TDGeometry1DBase& section, const TDSoilList* soils) {
  const int n = section.LayerCount();
  auto aquifer = [&](int k) { return IsAquiferSoil(soils, section.GetMaterialName(k)); };
  TAquiferGroups groups;
  while (groups.UpperTop < n && !aquifer(groups.UpperTop)) ++groups.UpperTop;
  if (groups.UpperTop == n) throw ECreateRolvaProject("Cannot find aquifer layers");
  groups.UpperBottom = groups.UpperTop;
  while (groups.UpperBottom + 1 < n && aquifer(groups.UpperBottom + 1)) ++groups.UpperBottom;
  groups.LowerBottom = n - 1;
  while (!aquifer(groups.LowerBottom)) --groups.LowerBottom;
  groups.LowerTop = groups.LowerBottom;
  while (groups.LowerTop > 0 && aquifer(groups.LowerTop - 1)) --groups.LowerTop;
  return groups;
}

void SetTopCode(TLayerWorkTables& tables, int layer, int code) {
  if (layer >= 0 && layer < static_cast<int>(tables.TopCodes.size()))
    tables.TopCodes[static_cast<std::size_t>(layer)] = code;
}

void MarkAquiferGroups(const TCrossSection& section, const TAquiferGroups& groups,
                       TLayerWorkTables& tables) {
  if (groups.TwoGroups())
    for (int k = groups.UpperTop; k <= groups.UpperBottom; ++k)
      SetTopCode(tables, section.LayerAtTop(k), TLayerWorkTables::InBetweenAquifer);
  for (int k = groups.LowerTop; k <= groups.LowerBottom; ++k)
    SetTopCode(tables, section.LayerAtTop(k), TLayerWorkTables::BottomAquifer);
  if (!groups.TwoGroups()) return;
  for (int k = groups.UpperBottom + 1; k < groups.LowerTop; ++k) {
    const int layer = section.LayerAtBottom(k);
    if (layer >= 0 && layer < static_cast<int>(tables.BottomCodes.size()))
      tables.BottomCodes[static_cast<std::size_t>(layer)] = TLayerWorkTables::BetweenAquifers;
  }
}

void CheckInBetweenAquifer(const TCrossSection& section, const TAquiferGroups& groups,
                           double penetrationLength) {
  if (!groups.TwoGroups()) return;
  const double upperTop = section.Top(groups.UpperTop);
  if (section.Top(groups.LowerTop) + penetrationLength > upperTop)
    throw ECreateRolvaProject("Geometry layer " + std::to_string(section.LayerBelow(upperTop)) +
                              " is  an inbetween aquifer, but it is also in penetration zone");
}

// The layers above the bottom aquifer whose top lies within the penetration
// length of the aquifer's top, up to the in-between aquifer (or up to, but
// not including, the top layer).
void MarkPenetrationZone(const TCrossSection& section, const TAquiferGroups& groups,
                         double penetrationLength, TLayerWorkTables& tables) {
  const int highest = groups.TwoGroups() ? groups.UpperBottom + 1 : 1;
  const double zoneTop = section.Top(groups.LowerTop) + penetrationLength;
  int lastMarked = -1;
  for (int k = groups.LowerTop - 1; k >= highest; --k) {
    if (!(section.Top(k) - GeometryTolerance < zoneTop)) continue;
    const int layer = section.LayerAtTop(k);
    if (layer < 0 || layer >= static_cast<int>(tables.TopCodes.size())) continue;
    tables.TopCodes[static_cast<std::size_t>(layer)] = TLayerWorkTables::PenetrationZone;
    if (lastMarked < 0) tables.FirstPenetration[static_cast<std::size_t>(layer)] = true;
    lastMarked = layer;
  }
  if (lastMarked >= 0) tables.LastPenetration[static_cast<std::size_t>(lastMarked)] = true;
}

}  // namespace

int TLayerWorkTables::HighestLayerWithTopCode(int code) const {
  for (int layer = static_cast<int>(TopCodes.size()) - 1; layer >= 1; --layer)
    if (TopCodes[static_cast<std::size_t>(layer)] == code) return layer;
  return -1;
}

TLayerWorkTables AnalyseLayers(TDGeometry& geometry, TIntrusionVerticalWaterPressure intrusion,
                               double penetrationLength) {
  const std::size_t size = static_cast<std::size_t>(geometry.LayerCount()) + 1;
  TLayerWorkTables tables{std::vector<int>(size, TLayerWorkTables::NoCode),
                          std::vector<int>(size, TLayerWorkTables::NoBottomCode),
                          std::vector<bool>(size, false), std::vector<bool>(size, false)};
  if (geometry.BoundaryCount() < 1) return tables;
  const bool withPenetrationZone =
      penetrationLength > 0 && intrusion == TIntrusionVerticalWaterPressure::SemiTimeDependent;
  TDPolyLine surface;
  ToPolyLine(*geometry.BoundaryAt(geometry.BoundaryCount() - 1), surface);
  TKeepProfile keep(geometry);
  for (int i = 0; i < surface.Count(); ++i) {
    const TCrossSection section(
        geometry, std::min(surface.Get(i).X + SectionProbeOffset, geometry.RightLimit()));
    const TAquiferGroups groups = FindAquiferGroups(section.Layers(), geometry.SoilList);
    MarkAquiferGroups(section, groups, tables);
    CheckInBetweenAquifer(section, groups, penetrationLength);
    if (withPenetrationZone) MarkPenetrationZone(section, groups, penetrationLength, tables);
  }
  return tables;
}
