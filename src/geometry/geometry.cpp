/*
 * Keeps a cross-section geometry as master lists of points and curves that own them, with
 * boundaries and PL lines whose curves refer to master curves, which in turn refer to master
 * points; the address sets beside the master lists are filled and emptied with them. Adding a
 * curve or line copies it, swaps its points and curves for equal master ones, and counts what it
 * would add against MaxPoints and MaxCurves before adding anything. PL lines get their own copies
 * of curves and points where they run along a boundary, and every point's LineKind is marked by
 * the lines that hold it. Deleting cascades: a point takes the curves using it, a curve takes the
 * lines holding it, and a boundary takes its layer's name.
 */
#include "geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tolerances.h"
#include "geometry/geometry_base.h"
#include "platform/errors.h"

namespace {

// Zero-based lookup that gives null outside the list, so no caller reads past either end.
template <class T>
T* At(const std::vector<std::unique_ptr<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

// Matches by address, not coordinates; -1 when absent, which IndexOfPoint turns into 0.
template <class T>
int Find(const std::vector<std::unique_ptr<T>>& list, const T* item) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == item) return static_cast<int>(i);
  return -1;
}

// Index for inserting: positions beyond the end append.
int InsertPosition(int index, int count) {
  // For example, with 5 items an index of -3 gives 0 and an index of 9 gives 5.
  return std::clamp(index, 0, count);
}

// Compares addresses: a different point with equal coordinates does not count as used.
bool CurveUsesPoint(const TDGeometryCurve& curve, const TDGeometryPoint* point) {
  for (int i = 1; i <= curve.PointCount(); ++i)
    if (curve.PointAt(i) == point) return true;
  return false;
}

bool LineHasCurve(const TDGeometryBoundary& line, const TDGeometryCurve* curve) {
  // A non-zero reference from CurveRef counts as the line holding the curve.
  return line.CurveRef(curve, 1) != 0;
}

// Ends shared by neighbouring curves appear twice; the only use, ClearUnusedLineKinds, takes
// repeats harmlessly.
std::vector<TDGeometryPoint*> LinePointsOf(const TDGeometryBoundary& line) {
  std::vector<TDGeometryPoint*> points;
  for (const TDGeometryCurve* curve : line.Curves())
    for (int i = 1; i <= curve->PointCount(); ++i) points.push_back(curve->PointAt(i));
  return points;
}

std::string CutName(const std::string& name) {
  // Names no longer than LayerNameLength come back unchanged.
  return name.substr(0, std::min(name.size(), TDGeometry::LayerNameLength));
}

}  // namespace

TDGeometry::TDGeometry() = default;

TDGeometry::TDGeometry(const TDGeometry& other) : TDGeometry() {
  // Going through Assign gives a copy the same consistency check, so copying an inconsistent
  // geometry throws EGeometryError.
  Assign(other);
}

// The members go in reverse order: lines, then the curves they refer to, then
// the points of those; the address sets are dropped without being emptied.
TDGeometry::~TDGeometry() = default;

const std::string& TDGeometry::SectionKeyword(int index) {
  return GeometrySectionKeyword(index);
}

// ---------------------------------------------------------------------------
// Construction and copying

void TDGeometry::Assign(const TDGeometry& other) {
  if (&other == this) return;
  // Checked before Clear, so a source that fails the check throws while this geometry still holds
  // its own data.
  other.CheckConsistent();
  Clear();
  SoilList = other.SoilList;
  PhreaticLine = other.PhreaticLine;
  WorldCoordinates = other.WorldCoordinates;
  points_.reserve(other.points_.size());
  pointSet_.Reserve(other.points_.size());
  // Maps each point address of the source to its copy here, so curves can be rebuilt on the copies
  // in the source's order.
  TAddressTable<TDGeometryPoint*> pointMap;
  pointMap.Reserve(other.points_.size());
  for (const auto& point : other.points_) {
    pointMap.Insert(point.get(),
                    StorePoint(PointCount(), std::make_unique<TDGeometryPoint>(point.get())));
  }
  // Every point of a curve and every curve of a line is in the maps: checked
  // above.
  curves_.reserve(other.curves_.size());
  curveSet_.Reserve(other.curves_.size());
  TAddressTable<TDGeometryCurve*> curveMap;
  curveMap.Reserve(other.curves_.size());
  for (const auto& curve : other.curves_) {
    auto copy = std::make_unique<TDGeometryCurve>();
    for (int i = 1; i <= curve->PointCount(); ++i)
      copy->AddPoint(*pointMap.Find(curve->PointAt(i)));
    copy->Selected = curve->Selected;
    curveMap.Insert(curve.get(), StoreCurve(CurveCount(), std::move(copy)));
  }
  // The line's copy constructor brings the source's curves along; they are cleared and replaced by
  // their copies here.
  auto copyLines = [&curveMap](const TLineList& from, TLineList& to) {
    to.reserve(from.size());
    for (const auto& line : from) {
      auto copy = std::make_unique<TDGeometryBoundary>(line.get());
      copy->ClearCurves();
      for (TDGeometryCurve* curve : line->Curves()) copy->AddCurve(*curveMap.Find(curve));
      to.push_back(std::move(copy));
    }
  };
  // Copied so that BoundaryCount keeps telling "no boundary yet" (-1) apart from "none left" (0).
  boundariesStarted_ = other.boundariesStarted_;
  copyLines(other.boundaries_, boundaries_);
  copyLines(other.plLines_, plLines_);
  layerNames_ = other.layerNames_;
  // Taken through RightLimit and LeftLimit so the source's values are recomputed from its lines
  // rather than read from a stale cache.
  rightLimit_ = other.RightLimit();
  leftLimit_ = other.LeftLimit();
  Profile1D.reset();
  // A deep copy: the two geometries never share a one-dimensional profile.
  if (other.Profile1D) {
    Profile1D = std::make_unique<TDGeometry1D>();
    Profile1D->Assign(*other.Profile1D);
  }
  Is2D = other.Is2D;
}

void TDGeometry::CheckConsistent() const {
  for (const auto& curve : curves_) {
    // Curves hold at most two points; TakeLoosePoints also reserves room on that count.
    if (curve->PointCount() > 2) throw EGeometryError("Too much points per curve.");
    for (int i = 1; i <= curve->PointCount(); ++i)
      if (!IsMasterPoint(curve->PointAt(i))) throw EGeometryError("Unexpected point in curve.");
  }
  // Every curve of every line must be a master curve, or Assign's map lookups would find nothing.
  auto checkLines = [this](const TLineList& lines, const char* message) {
    for (const auto& line : lines)
      for (const TDGeometryCurve* curve : line->Curves())
        if (!IsMasterCurve(curve)) throw EGeometryError(message);
  };
  checkLines(boundaries_, "Unexpected curve in boundary.");
  checkLines(plLines_, "Unexpected curve in plline.");
}

void TDGeometry::Reserve(std::size_t points, std::size_t curves) {
  points_.reserve(points);
  pointSet_.Reserve(points);
  curves_.reserve(curves);
  curveSet_.Reserve(curves);
}

// The limits are read before the swap, while this geometry still holds the lines they are computed
// from.
void TDGeometry::HandGeometryTo(TDGeometry& target) {
  target.SoilList = SoilList;
  target.PhreaticLine = PhreaticLine;
  target.WorldCoordinates = WorldCoordinates;
  target.rightLimit_ = RightLimit();
  target.leftLimit_ = LeftLimit();
  target.Is2D = Is2D;
  // The target's empty lists come back, as ClearGeometry would leave them.
  std::swap(points_, target.points_);
  std::swap(curves_, target.curves_);
  std::swap(pointSet_, target.pointSet_);
  std::swap(curveSet_, target.curveSet_);
  std::swap(boundaries_, target.boundaries_);
  std::swap(boundariesStarted_, target.boundariesStarted_);
  std::swap(plLines_, target.plLines_);
  std::swap(layerNames_, target.layerNames_);
}

std::vector<std::unique_ptr<TDGeometryPoint>> TDGeometry::TakeLoosePoints() {
  // Collects the points the curves use; whatever is left over in the master list is handed to the
  // caller.
  TAddressSet used;
  used.Reserve(2 * curves_.size());
  for (const auto& curve : curves_)
    for (int i = 1; i <= curve->PointCount(); ++i) used.Insert(curve->PointAt(i));
  std::vector<std::unique_ptr<TDGeometryPoint>> loose;
  // The min keeps the unsigned difference from wrapping should the curves use more distinct points
  // than the list holds.
  loose.reserve(points_.size() - std::min(points_.size(), used.Size()));
  std::size_t kept = 0;
  // Compacts the list in place and keeps the used points in their order, so their one-based
  // indices only close up.
  for (auto& point : points_) {
    if (used.Contains(point.get()))
      points_[kept++] = std::move(point);
    else
      loose.push_back(std::move(point));
  }
  points_.resize(kept);
  // The set is rebuilt only when points left, since it would otherwise come out the same.
  if (!loose.empty()) {
    pointSet_.Clear();
    for (const auto& point : points_) pointSet_.Insert(point.get());
  }
  return loose;
}

void TDGeometry::ResetLimits() {
  // The limits with no boundaries: x from 0 to 100.
  rightLimit_ = 100;
  leftLimit_ = 0;
}

void TDGeometry::Clear() {
  ClearGeometry();
  ResetLimits();
  PhreaticLine = 0;
  // The profile is reset in place, so one that exists keeps existing.
  if (Profile1D) Profile1D->Reset();
  Is2D = true;
}

void TDGeometry::ClearGeometry() {
  // Limits, phreatic line and profile are left as they are, unlike in Clear.
  ClearCurvesAndLines();
  points_.clear();
  pointSet_.Clear();
}

void TDGeometry::ClearCurvesAndLines() {
  // Lines first: they refer to curves, which refer to points.
  boundaries_.clear();
  layerNames_.clear();
  boundariesStarted_ = false;
  plLines_.clear();
  curves_.clear();
  curveSet_.Clear();
}

// ---------------------------------------------------------------------------
// Access

int TDGeometry::BoundaryCount() const {
  // Becomes 0 as soon as a boundary is placed or even tried, since PlaceLine starts the boundaries
  // before its checks.
  return boundariesStarted_ ? static_cast<int>(boundaries_.size()) : -1;
}

// Positions come from files as well: the lowest integer must not wrap when
// turned into an offset.
TDGeometryPoint* TDGeometry::PointAtIndex(int index) const {
  return index < 1 ? nullptr : At(points_, index - 1);
}
TDGeometryCurve* TDGeometry::CurveAtIndex(int index) const {
  return index < 1 ? nullptr : At(curves_, index - 1);
}
TDGeometryBoundary* TDGeometry::BoundaryAt(int index) const {
  // Zero-based, unlike the point, curve and PL line accessors beside it.
  return At(boundaries_, index);
}
TDGeometryBoundary* TDGeometry::PLLineAt(int index) const {
  return index < 1 ? nullptr : At(plLines_, index - 1);
}

int TDGeometry::LayerCount() const {
  // A layer lies between two neighbouring boundaries: 3 boundaries make 2 layers; -1 or 0
  // boundaries make none.
  return std::max(BoundaryCount() - 1, 0);
}

std::string TDGeometry::LayerMaterialName(int layer) const {
  return CutName(LayerMaterialNameAsGiven(layer));
}

std::string TDGeometry::LayerMaterialNameAsGiven(int layer) const {
  // Names are stored under their layer number, so slot 0 stays unused; a layer within range but
  // never named gives an empty name.
  if (layer < 1 || layer > BoundaryCount() - 1 || layer > MaxLayerNames) return "";
  const auto place = static_cast<std::size_t>(layer);
  return place < layerNames_.size() ? layerNames_[place] : std::string();
}

void TDGeometry::SetLayerMaterialName(int layer, const std::string& name) {
  // Outside the layers that exist, or beyond MaxLayerNames, the name is dropped without notice.
  if (layer < 1 || layer >= BoundaryCount() || layer > MaxLayerNames) return;
  const auto place = static_cast<std::size_t>(layer);
  if (place >= layerNames_.size()) layerNames_.resize(place + 1);
  layerNames_[place] = name;
}

std::vector<TDGeometryBoundary*> TDGeometry::AllLines() const {
  std::vector<TDGeometryBoundary*> lines;
  // Boundaries first, then PL lines; the list holds no ownership.
  for (const auto& b : boundaries_) lines.push_back(b.get());
  for (const auto& l : plLines_) lines.push_back(l.get());
  return lines;
}

// The limits are asked for often: the lines are gone through in place.
double TDGeometry::RightLimit() const {
  // Without boundaries the cached value stands, so PL lines alone never move it.
  if (BoundaryCount() <= 0) return rightLimit_;
  double right = -GeometryLimit;
  for (const TLineList* list : {&boundaries_, &plLines_})
    for (const auto& line : *list) right = std::max(right, line->RightX());
  // Cached in the member, which LeftLimit and RightLimit also serve when boundaries are gone.
  rightLimit_ = right > -GeometryLimit ? right : 100;
  return rightLimit_;
}

double TDGeometry::LeftLimit() const {
  if (BoundaryCount() <= 0) return leftLimit_;
  double left = GeometryLimit;
  for (const TLineList* list : {&boundaries_, &plLines_})
    for (const auto& line : *list) left = std::min(left, line->LeftX());
  // Falls back to 0, the reset left limit, when no line reports a left end below GeometryLimit.
  leftLimit_ = left < GeometryLimit ? left : 0;
  return leftLimit_;
}

void TDGeometry::SetPhreaticLine(int number) {
  // Any number outside 1..PLLineCount picks the first line, or 0 when there is none: 5 with two
  // lines gives 1.
  if (number < 1 || number > PLLineCount()) number = PLLineCount() > 0 ? 1 : 0;
  PhreaticLine = number;
}

bool TDGeometry::LayerHasThickness(int layer, double x) const {
  // Layer n lies between boundaries n-1 and n; layer 0 finds no lower boundary and has no
  // thickness.
  const TDGeometryBoundary* top = BoundaryAt(layer);
  const TDGeometryBoundary* bottom = BoundaryAt(layer - 1);
  if (top == nullptr || bottom == nullptr) return false;
  // The upper boundary's bottom minus the lower one's top must exceed the tolerance.
  return top->BottomAt(x) - bottom->TopAt(x) > GeometryTolerance;
}

void TDGeometry::MarkLineKind(TDGeometryBoundary* line, std::uint8_t kind) {
  if (line == nullptr) return;
  // Each point of each curve is marked, so a point shared with another line takes the latest mark.
  for (TDGeometryCurve* curve : line->Curves())
    for (int i = 1; i <= curve->PointCount(); ++i) curve->PointAt(i)->LineKind = kind;
}

void TDGeometry::AssignDefaultPLLines(int boundaryIndex) {
  TDGeometryBoundary* boundary = BoundaryAt(boundaryIndex);
  if (boundary == nullptr) return;
  const TDGeometryBoundary* above = BoundaryAt(boundaryIndex + 1);
  const TDGeometryBoundary* below = BoundaryAt(boundaryIndex - 1);
  // A new boundary takes from its upper neighbour the PL line at that neighbour's bottom, else the
  // phreatic line.
  boundary->PLLineAtTop = above != nullptr ? above->PLLineAtBottom : PhreaticLine;
  // The lowest boundary always gets the phreatic line below it; others follow the top of the
  // boundary beneath.
  boundary->PLLineAtBottom =
      boundaryIndex == 0 || below == nullptr ? PhreaticLine : below->PLLineAtTop;
}

// ---------------------------------------------------------------------------
// Adding and inserting

bool TDGeometry::AddPoint(const TDGeometryPoint* point) {
  // Index PointCount()+1 maps to position PointCount(): the end of the list.
  return InsertPoint(PointCount() + 1, point);
}

bool TDGeometry::AddPoint(double x, double y, double z) {
  // InsertPoint stores a copy, so a point on the stack will do.
  TDGeometryPoint point(x, y, z);
  return AddPoint(&point);
}

bool TDGeometry::InsertPoint(int index, const TDGeometryPoint* point) {
  // No search for an equal point: a point added here may equal one already held.
  if (PointCount() >= MaxPoints) return false;
  int position = InsertPosition(index - 1, PointCount());
  StorePoint(position, std::make_unique<TDGeometryPoint>(point));
  return true;
}

// No limit check: callers check MaxPoints before, or have counted in advance.
TDGeometryPoint* TDGeometry::StorePoint(int position, std::unique_ptr<TDGeometryPoint> point) {
  TDGeometryPoint* stored = point.get();
  points_.insert(points_.begin() + position, std::move(point));
  pointSet_.Insert(stored);
  return stored;
}

TDGeometryCurve* TDGeometry::StoreCurve(int position, std::unique_ptr<TDGeometryCurve> curve) {
  TDGeometryCurve* stored = curve.get();
  curves_.insert(curves_.begin() + position, std::move(curve));
  curveSet_.Insert(stored);
  return stored;
}

// The master point standing for the point: itself when it is one, else the
// first equal master point, else none.
TDGeometryPoint* TDGeometry::MasterPointFor(TDGeometryPoint* point) {
  if (IsMasterPoint(point)) return point;
  int equal = FindEqualPoint(point);
  return equal > 0 ? PointAtIndex(equal) : nullptr;
}

bool TDGeometry::AddCurve(const TDGeometryCurve* curve) {
  return InsertCurve(CurveCount() + 1, curve);
}

bool TDGeometry::InsertCurve(int index, const TDGeometryCurve* curve) {
  if (curve == nullptr || CurveCount() >= MaxCurves) return false;
  // A copy: the caller keeps its curve.
  auto copy = std::make_unique<TDGeometryCurve>(curve);
  // A master point found stays the one found when points are added; only a
  // point without one is looked for again, as adding the first end may have
  // given it one.
  std::array<TDGeometryPoint*, TDGeometryCurve::MaxPoints> masters{};
  int newPoints = 0;
  for (int i = 1; i <= copy->PointCount(); ++i) {
    masters[static_cast<std::size_t>(i - 1)] = MasterPointFor(copy->PointAt(i));
    if (masters[static_cast<std::size_t>(i - 1)] == nullptr) ++newPoints;
  }
  // Refused before any point is added, so a refusal leaves the point list as it was.
  if (PointCount() + newPoints > MaxPoints) return false;
  for (int i = 1; i <= copy->PointCount(); ++i) {
    TDGeometryPoint* master = masters[static_cast<std::size_t>(i - 1)];
    if (master == nullptr) master = MasterPointFor(copy->PointAt(i));
    if (master == nullptr) {
      AddPoint(copy->PointAt(i));
      // AddPoint appends, so the new master point is the last one.
      master = points_.back().get();
    }
    copy->SetPoint(i, master);
  }
  int position = InsertPosition(index - 1, CurveCount());
  // The curve goes in last, after its points are masters, so the curve set never holds a curve
  // with points outside the list.
  StoreCurve(position, std::move(copy));
  return true;
}

bool TDGeometry::AddBoundary(const TDGeometryBoundary* boundary) {
  // Appends at the end; InsertBoundary takes a zero-based index instead.
  return StoreLine(static_cast<int>(boundaries_.size()), boundary, false);
}

bool TDGeometry::InsertBoundary(int index, const TDGeometryBoundary* boundary) {
  return StoreLine(index, boundary, false);
}

bool TDGeometry::AddPLLine(const TDGeometryBoundary* line) {
  return StoreLine(PLLineCount(), line, true);
}

// Replaces the curves of the copy by master curves (reused when equal),
// refusing when the master lists cannot take the new ones.
bool TDGeometry::MapLineCurves(TDGeometryBoundary& copy, bool isPLLine) {
  // Curves that are master curves already stay as they are; a boundary of
  // those alone (one written back after regeneration) needs no more.
  if (!isPLLine && CurveCount() <= MaxCurves && PointCount() <= MaxPoints &&
      std::all_of(copy.Curves().begin(), copy.Curves().end(),
                  [this](const TDGeometryCurve* curve) { return IsMasterCurve(curve); }))
    return true;
  // A pass that only counts what the mapping would add, so the limits are checked before anything
  // changes.
  int newCurves = 0;
  int newPoints = 0;
  std::vector<const TDGeometryPoint*> counted;
  auto countPoint = [&](TDGeometryPoint* p) {
    // Points are counted once by address, so two curves sharing an end count it once.
    if (std::find(counted.begin(), counted.end(), p) != counted.end()) return;
    counted.push_back(p);
    ++newPoints;
  };
  for (TDGeometryCurve* curve : copy.Curves()) {
    TDGeometryCurve* master = IsMasterCurve(curve) ? curve : CurveAtIndex(FindEqualCurve(curve));
    if (master == nullptr) {
      ++newCurves;
      for (int i = 1; i <= curve->PointCount(); ++i)
        if (MasterPointFor(curve->PointAt(i)) == nullptr) countPoint(curve->PointAt(i));
    }
    // A PL line gets its own curves and points where it runs along a boundary.
    if (isPLLine) {
      // A master curve on a boundary will be copied by SeparatePLLineFromBoundaries, and so counts
      // as new.
      if (master != nullptr && CurveOnBoundary(master)) ++newCurves;
      for (int i = 1; i <= curve->PointCount(); ++i) {
        TDGeometryPoint* p =
            master != nullptr ? master->PointAt(i) : MasterPointFor(curve->PointAt(i));
        // Each boundary point on the line will get a PL-line copy.
        if (p != nullptr && p->LineKind == TDGeometryPoint::BoundaryPoint) countPoint(p);
      }
    }
  }
  if (CurveCount() + newCurves > MaxCurves || PointCount() + newPoints > MaxPoints) return false;
  // Each curve that is not a master is swapped for an equal master curve, or for a copy added by
  // AddCurve, which cannot be refused after the count above.
  for (int i = 1; i <= copy.CurveCount(); ++i) {
    TDGeometryCurve* curve = copy.CurveAt(i);
    if (IsMasterCurve(curve)) continue;
    int equal = FindEqualCurve(curve);
    if (equal == 0) {
      AddCurve(curve);
      // AddCurve appends, so the new curve has the last one-based index.
      equal = CurveCount();
    }
    copy.SetCurve(i, CurveAtIndex(equal));
  }
  return true;
}

void TDGeometry::SeparatePLLineFromBoundaries(TDGeometryBoundary& copy) {
  // Maps each boundary point to its PL-line copy, so curves sharing an end keep sharing the copy.
  TAddressTable<TDGeometryPoint*> ownPoints;
  auto ownPoint = [&](TDGeometryPoint* p) {
    if (p->LineKind != TDGeometryPoint::BoundaryPoint) return p;
    if (TDGeometryPoint* const* found = ownPoints.Find(p)) return *found;
    auto point = std::make_unique<TDGeometryPoint>(p);
    point->LineKind = TDGeometryPoint::PLLinePoint;
    TDGeometryPoint* stored = StorePoint(PointCount(), std::move(point));
    ownPoints.Insert(p, stored);
    return stored;
  };
  for (int i = 1; i <= copy.CurveCount(); ++i) {
    TDGeometryCurve* curve = copy.CurveAt(i);
    bool onBoundary = CurveOnBoundary(curve);
    if (onBoundary) {
      // Stored without a limit check; MapLineCurves counted these curves before.
      curve = StoreCurve(CurveCount(), std::make_unique<TDGeometryCurve>(curve));
      copy.SetCurve(i, curve);
    }
    // Boundary points of curves off the boundaries are swapped too, on the curve itself.
    for (int j = 1; j <= curve->PointCount(); ++j) curve->SetPoint(j, ownPoint(curve->PointAt(j)));
  }
}

bool TDGeometry::StoreLine(int index, const TDGeometryBoundary* source, bool isPLLine) {
  if (source == nullptr) return false;
  // A copy: the caller keeps its line.
  return PlaceLine(index, std::make_unique<TDGeometryBoundary>(source), isPLLine);
}

bool TDGeometry::PlaceLine(int index, std::unique_ptr<TDGeometryBoundary> line, bool isPLLine) {
  if (!isPLLine) boundariesStarted_ = true;
  TLineList& list = isPLLine ? plLines_ : boundaries_;
  // Each refusal returns before the line goes into a list; the curves added by MapLineCurves stay.
  if (static_cast<int>(list.size()) >= (isPLLine ? MaxPLLines : MaxBoundaries)) return false;
  if (!MapLineCurves(*line, isPLLine)) return false;
  // Runs after MapLineCurves, once every curve of the line is a master curve.
  if (isPLLine) SeparatePLLineFromBoundaries(*line);
  int position = InsertPosition(index, static_cast<int>(list.size()));
  TDGeometryBoundary* stored = line.get();
  list.insert(list.begin() + position, std::move(line));
  if (!isPLLine) {
    // Done after the insertion, so the neighbours it reads are the new line's own.
    AssignDefaultPLLines(position);
    MarkLineKind(stored, TDGeometryPoint::BoundaryPoint);
    return true;
  }
  MarkLineKind(stored, TDGeometryPoint::PLLinePoint);
  // The first PL line becomes the phreatic line and is set above and below every boundary.
  if (PLLineCount() == 1) {
    PhreaticLine = 1;
    for (auto& b : boundaries_) b->PLLineAtTop = b->PLLineAtBottom = 1;
  }
  return true;
}

TDGeometryPoint* TDGeometry::AppendPoint(double x, double y, double z, std::uint8_t kind) {
  // Stored as given, with no search for an equal point.
  if (PointCount() >= MaxPoints) return nullptr;
  const TDGeometryPoint made(x, y, z);
  auto point = std::make_unique<TDGeometryPoint>(&made);
  point->LineKind = kind;
  return StorePoint(PointCount(), std::move(point));
}

TDGeometryPoint* TDGeometry::AppendPoint(std::unique_ptr<TDGeometryPoint> point) {
  if (PointCount() >= MaxPoints) return nullptr;
  return StorePoint(PointCount(), std::move(point));
}

TDGeometryCurve* TDGeometry::AppendCurve(TDGeometryPoint* first, TDGeometryPoint* last,
                                         bool selected) {
  // When both ends are master points the curve is stored as it is, with no search for an equal
  // curve.
  auto curve = std::make_unique<TDGeometryCurve>();
  curve->AddPoint(first);
  curve->AddPoint(last);
  curve->Selected = selected;
  // Ends that are not master points take the way of any curve added.
  if (!IsMasterPoint(first) || !IsMasterPoint(last))
    return AddCurve(curve.get()) ? curves_.back().get() : nullptr;
  if (CurveCount() >= MaxCurves) return nullptr;
  return StoreCurve(CurveCount(), std::move(curve));
}

bool TDGeometry::AppendBoundary(std::unique_ptr<TDGeometryBoundary> boundary) {
  // Placed as it is, without a copy; MapLineCurves passes over a boundary of
  // master curves at once.
  return PlaceLine(static_cast<int>(boundaries_.size()), std::move(boundary), false);
}

bool TDGeometry::InsertLayerName(int layer, const std::string& name) {
  // Slot 0 is unused; names run from 1 to MaxLayerNames.
  if (layer < 1 || layer > MaxLayerNames) return false;
  // The names from this layer on move up one; the one past the last falls off.
  const auto place = static_cast<std::size_t>(layer);
  if (place < layerNames_.size()) {
    layerNames_.insert(layerNames_.begin() + layer, name);
    // The list holds at most MaxLayerNames+1 slots, slot 0 included.
    if (layerNames_.size() > MaxLayerNames + 1) layerNames_.resize(MaxLayerNames + 1);
  } else {
    // A layer past the end grows the list, with empty names in between.
    layerNames_.resize(place + 1);
    layerNames_[place] = name;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Deleting

void TDGeometry::DeleteLayerName(int layer) {
  // Positions past the stored names need nothing: they already read as empty.
  if (layer < 1 || layer > MaxLayerNames) return;
  // The names after this layer move down one.
  if (static_cast<std::size_t>(layer) < layerNames_.size())
    layerNames_.erase(layerNames_.begin() + layer);
}

void TDGeometry::DeletePointAt(int index) {
  const TDGeometryPoint* point = PointAtIndex(index);
  if (point == nullptr) return;
  // From the last curve down, so deleting one leaves the indices of the rest to visit unchanged.
  for (int c = CurveCount(); c >= 1; --c)
    if (CurveUsesPoint(*CurveAtIndex(c), point)) DeleteCurveAt(c);
  pointSet_.Erase(point);
  // The point is erased only after every curve and line using it is gone.
  points_.erase(points_.begin() + (index - 1));
}

void TDGeometry::DeleteCurveAt(int index) {
  const TDGeometryCurve* curve = CurveAtIndex(index);
  if (curve == nullptr) return;
  // Lines go before the curve, downward through both lists so their indices stay valid; the
  // boundary list is zero-based, the PL list one-based.
  for (int b = static_cast<int>(boundaries_.size()) - 1; b >= 0; --b)
    if (LineHasCurve(*boundaries_[static_cast<std::size_t>(b)], curve)) DeleteBoundaryAt(b);
  for (int l = PLLineCount(); l >= 1; --l)
    if (LineHasCurve(*PLLineAt(l), curve)) DeletePLLineAt(l);
  curveSet_.Erase(curve);
  curves_.erase(curves_.begin() + (index - 1));
}

void TDGeometry::ClearUnusedLineKinds(const std::vector<TDGeometryPoint*>& points) {
  // A point still on some line keeps the mark it has.
  for (TDGeometryPoint* p : points)
    if (!PointOnBoundary(p) && !PointOnPLLine(p)) p->LineKind = TDGeometryPoint::FreePoint;
}

void TDGeometry::DeleteBoundaryAt(int index) {
  TDGeometryBoundary* boundary = BoundaryAt(index);
  if (boundary == nullptr) return;
  // Gathered before the erase destroys the line; its curves and points stay in the master lists.
  std::vector<TDGeometryPoint*> points = LinePointsOf(*boundary);
  boundaries_.erase(boundaries_.begin() + index);
  ClearUnusedLineKinds(points);
  // Removing boundary i removes layer i's name; boundary 0 removes layer 1's, and the names above
  // move down one.
  DeleteLayerName(std::max(index, 1));
}

void TDGeometry::DeletePLLineAt(int index) {
  TDGeometryBoundary* line = PLLineAt(index);
  if (line == nullptr) return;
  // With the last PL line gone, boundaries no longer refer to one.
  if (PLLineCount() == 1)
    for (auto& b : boundaries_) b->PLLineAtTop = b->PLLineAtBottom = 0;
  std::vector<TDGeometryPoint*> points = LinePointsOf(*line);
  plLines_.erase(plLines_.begin() + (index - 1));
  ClearUnusedLineKinds(points);
}

void TDGeometry::DeleteFreePoints() {
  // Downward, since each deletion shifts the points after it.
  for (int i = PointCount(); i >= 1; --i)
    if (PointIsFree(PointAtIndex(i))) DeletePointAt(i);
}

void TDGeometry::DeleteAllPLLines() {
  for (int i = PLLineCount(); i >= 1; --i) DeletePLLineAt(i);
}

// ---------------------------------------------------------------------------
// Positions and extremes

int TDGeometry::IndexOfPoint(const TDGeometryPoint* point) const {
  // One-based; 0 when the point is not a master point.
  return Find(points_, point) + 1;
}

namespace {

// The extreme coordinate of the points; a new extreme must beat the current
// one by more than the tolerance.
template <class Coordinate>
double ExtremeOf(const std::vector<std::unique_ptr<TDGeometryPoint>>& points, double none,
                 bool maximum, Coordinate coordinate) {
  if (points.empty()) return none;
  double best = coordinate(*points.front());
  for (const auto& p : points) {
    double v = coordinate(*p);
    if (maximum ? v > best + GeometryTolerance : v < best - GeometryTolerance) best = v;
  }
  return best;
}

double XOf(const TDGeometryPoint& p) {
  return p.X();
}
double YOf(const TDGeometryPoint& p) {
  return p.Y();
}

}  // namespace

double TDGeometry::MaxPointX() const {
  // Without points, the right limit; the Y extremes fall back to 10 above and -25 below.
  return ExtremeOf(points_, RightLimit(), true, XOf);
}
double TDGeometry::MaxPointY() const {
  return ExtremeOf(points_, 10, true, YOf);
}
double TDGeometry::MinPointX() const {
  return ExtremeOf(points_, LeftLimit(), false, XOf);
}
double TDGeometry::MinPointY() const {
  return ExtremeOf(points_, -25, false, YOf);
}

// ---------------------------------------------------------------------------
// Queries

int TDGeometry::LayerAt(double x, double y) const {
  // Boundaries go from index 0 at the bottom upward; fewer than two leave no layer.
  if (BoundaryCount() < 2) return 0;
  if (y < BoundaryAt(0)->TopAt(x)) return 1;
  for (int i = 1; i < BoundaryCount(); ++i) {
    double top = BoundaryAt(i)->TopAt(x);
    // With tops 0, 5 and 10 at x, y = 7 gives layer 2 and y = -3 gives layer 1.
    if (i == 1 ? y < top : (BoundaryAt(i - 1)->TopAt(x) <= y && y < top)) return i;
  }
  const TDGeometryBoundary* surface = BoundaryAt(BoundaryCount() - 1);
  // Up to the tolerance above the top boundary counts as the top layer; higher gives 0, as does y
  // = 12 in that example.
  if (y - surface->TopAt(x) < GeometryTolerance) return LayerCount();
  return 0;
}

int TDGeometry::FindEqualPoint(const TDGeometryPoint* point) const {
  // The first equal point other than the one asked about; one-based, 0 when none.
  for (int i = 0; i < PointCount(); ++i) {
    const TDGeometryPoint* p = points_[static_cast<std::size_t>(i)].get();
    if (p != point && p->IsEqual(point)) return i + 1;
  }
  return 0;
}

bool TDGeometry::PointOnLine(const TDGeometryPoint* point, const TDGeometryBoundary* line) const {
  return line != nullptr && line->PointRef(point, 1) != 0;
}

bool TDGeometry::PointOnBoundary(const TDGeometryPoint* point) const {
  return BoundaryIndexOfPoint(point, false) >= 0;
}

int TDGeometry::BoundaryIndexOfPoint(const TDGeometryPoint* point, bool fromTop) const {
  int count = static_cast<int>(boundaries_.size());
  for (int k = 0; k < count; ++k) {
    // From the top, a point shared by two boundaries gives the upper one; -1 when on none.
    int i = fromTop ? count - 1 - k : k;
    if (PointOnLine(point, BoundaryAt(i))) return i;
  }
  return -1;
}

int TDGeometry::PLLineIndexOfPoint(const TDGeometryPoint* point) const {
  // One-based; -1 when the point is on no PL line.
  for (int i = 1; i <= PLLineCount(); ++i)
    if (PointOnLine(point, PLLineAt(i))) return i;
  return -1;
}

bool TDGeometry::PointOnPLLine(const TDGeometryPoint* point) const {
  return PLLineIndexOfPoint(point) >= 0;
}

int TDGeometry::FindEqualCurve(const TDGeometryCurve* curve) const {
  for (int i = 0; i < CurveCount(); ++i) {
    const TDGeometryCurve* c = curves_[static_cast<std::size_t>(i)].get();
    // The first equal curve other than the one asked about; one-based, 0 when none.
    if (c != curve && c->IsEqual(curve)) return i + 1;
  }
  return 0;
}

bool TDGeometry::CurveOnLine(const TDGeometryCurve* curve, const TDGeometryBoundary* line) const {
  return line != nullptr && LineHasCurve(*line, curve);
}

bool TDGeometry::CurveOnBoundary(const TDGeometryCurve* curve) const {
  return std::any_of(boundaries_.begin(), boundaries_.end(),
                     [curve](const auto& b) { return LineHasCurve(*b, curve); });
}

bool TDGeometry::CurveOnPLLine(const TDGeometryCurve* curve) const {
  return std::any_of(plLines_.begin(), plLines_.end(),
                     [curve](const auto& l) { return LineHasCurve(*l, curve); });
}

bool TDGeometry::PointIsFree(const TDGeometryPoint* point) const {
  return !PointOnBoundary(point) && !PointOnPLLine(point);
}

bool TDGeometry::CurveIsFree(const TDGeometryCurve* curve) const {
  return !CurveOnBoundary(curve) && !CurveOnPLLine(curve);
}

bool TDGeometry::IsValid(std::vector<std::string>* report) const {
  // Every boundary and layer is checked without stopping at the first failure, so the report
  // gathers all messages; report may be null.
  bool valid = true;
  const double right = RightLimit();
  const double left = LeftLimit();
  for (int i = 0; i < static_cast<int>(boundaries_.size()); ++i)
    if (!BoundaryAt(i)->Check(report, i, PLLineCount(), 0, right, left)) valid = false;
  for (int layer = 1; layer < BoundaryCount(); ++layer)
    if (LayerMaterialName(layer).empty()) {
      if (report != nullptr)
        report->push_back("Layer " + std::to_string(layer) +
                          " does not contain a material which is not allowed");
      valid = false;
    }
  return valid;
}
