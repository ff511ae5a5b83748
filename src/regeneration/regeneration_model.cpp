// The working copy of a geometry that regeneration edits, and writing it back.
#include "regeneration/regeneration_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/tolerances.h"
#include "geometry/address_table.h"
#include "geometry/geometry_base.h"
#include "regeneration/regeneration_error.h"
#include "regeneration/regeneration_messages.h"

bool TRegenerationModel::IsVertical(int curve) const {
  // Points sit on the 0.001 grid, so the ends of a curve one step wide
  // differ by the tolerance itself, give or take the rounding of the
  // difference: half a step tells such a curve from a vertical one. Taken for
  // vertical, it would be traced in either direction, leftward too.
  const TWorkCurve& c = Curve(curve);
  return std::fabs(X(c.First) - X(c.Last)) < GeometryTolerance / 2;
}

double TRegenerationModel::Slope(int curve) const {
  const TWorkCurve& c = Curve(curve);
  if (IsVertical(curve)) return Y(c.Last) <= Y(c.First) ? -1.7e308 : 1.7e308;
  return (Y(c.Last) - Y(c.First)) / (X(c.Last) - X(c.First));
}

namespace {

// Cells far enough from the ends of the integers that a neighbour's number
// does not overflow.
constexpr double FarthestCell = 4e18;

// A coordinate's cell: its grid steps cut to a whole number, which takes
// one instruction where rounding takes a library call. Places within half a
// step of each other still lie in the same cell or in neighbouring ones.
long long CellOf(double coordinate) {
  const double steps = coordinate / GeometryTolerance;
  if (std::fabs(steps) < FarthestCell) return static_cast<long long>(steps);
  if (std::isnan(steps)) return 0;
  return static_cast<long long>(std::copysign(FarthestCell, steps));
}

}  // namespace

std::pair<long long, long long> TRegenerationModel::Cell(double x, double y) {
  return {CellOf(x), CellOf(y)};
}

std::size_t TRegenerationModel::SlotOf(long long cx, long long cy) const {
  // Linear probing from a mixed hash; the table is at most half full.
  const std::size_t mask = cells_.size() - 1;
  std::uint64_t h = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ULL ^
                    static_cast<std::uint64_t>(cy) * 0xC2B2AE3D27D4EB4FULL;
  std::size_t slot = static_cast<std::size_t>(h ^ (h >> 29)) & mask;
  while (cells_[slot].First >= 0 && (cells_[slot].X != cx || cells_[slot].Y != cy))
    slot = (slot + 1) & mask;
  return slot;
}

void TRegenerationModel::ResizePlaceIndex(std::size_t points) {
  std::size_t size = 64;
  while (size < 2 * points) size *= 2;
  cells_.assign(size, TCell{});
  usedCells_ = 0;
  nextInCell_.assign(Points.size(), -1);
}

void TRegenerationModel::IndexPoint(int point) {
  if (nextInCell_.size() < Points.size()) nextInCell_.resize(Points.size(), -1);
  if (2 * (usedCells_ + 1) > cells_.size()) {
    // Grown by indexing every alive point again, the new one last.
    ResizePlaceIndex(Points.size());
    for (int i = 0; i < PointCount(); ++i)
      if (Points[static_cast<std::size_t>(i)].Alive && i != point) IndexPoint(i);
  }
  const TWorkPoint& p = Points[static_cast<std::size_t>(point)];
  auto [cx, cy] = Cell(p.X, p.Y);
  const long long bx = cx >> BlockShift;
  const long long by = cy >> BlockShift;
  TCell& cell = cells_[SlotOf(bx, by)];
  if (cell.First < 0) {
    cell.X = bx;
    cell.Y = by;
    ++usedCells_;
  }
  nextInCell_[static_cast<std::size_t>(point)] = cell.First;
  cell.First = point;
}

void TRegenerationModel::IndexPoints() {
  ResizePlaceIndex(Points.size());
  for (int i = 0; i < PointCount(); ++i)
    if (Points[static_cast<std::size_t>(i)].Alive) IndexPoint(i);
}

void TRegenerationModel::DropPlaceIndex() {
  std::vector<TCell>().swap(cells_);
  std::vector<int>().swap(nextInCell_);
  usedCells_ = 0;
}

int TRegenerationModel::FindNearPoint(double x, double y, bool plLinePoint) const {
  // A point less than half a step from (x, y) lies in its cell or in one
  // next to it. Points further off are looked at when they share a block
  // with those, and fail the distance test.
  if (cells_.empty()) return -1;
  auto [cx, cy] = Cell(x, y);
  int best = -1;
  double bestDistance = SamePointDistance;
  // The blocks holding the cells next to (x, y): mostly one, at most four.
  for (long long bx = (cx - 1) >> BlockShift; bx <= (cx + 1) >> BlockShift; ++bx)
    for (long long by = (cy - 1) >> BlockShift; by <= (cy + 1) >> BlockShift; ++by) {
      const TCell& cell = cells_[SlotOf(bx, by)];
      for (int i = cell.First; i >= 0; i = nextInCell_[static_cast<std::size_t>(i)]) {
        const TWorkPoint& w = Points[static_cast<std::size_t>(i)];
        if (!w.Alive) continue;
        if ((w.LineKind == TDGeometryPoint::PLLinePoint) != plLinePoint) continue;
        const double ex = w.X - x;
        const double ey = w.Y - y;
        // The distance is at least either difference: a point further off
        // along one axis can be neither nearer nor as near.
        if (std::fabs(ex) > bestDistance || std::fabs(ey) > bestDistance) continue;
        // A point at the very place is common (the point itself, a shared
        // end) and needs no square root.
        double d = ex == 0 && ey == 0 ? 0.0 : std::hypot(ex, ey);
        // The nearest wins; of equally near points the earlier one.
        bool nearer = d < bestDistance;
        bool asNearButEarlier = best >= 0 && d == bestDistance && i < best;
        if (nearer || asNearButEarlier) {
          best = i;
          bestDistance = d;
        }
      }
    }
  return best;
}

int TRegenerationModel::EarliestAt(double x, double y, bool plLinePoint, int before) const {
  if (cells_.empty()) return -1;
  auto [cx, cy] = Cell(x, y);
  int earliest = -1;
  for (int i = cells_[SlotOf(cx >> BlockShift, cy >> BlockShift)].First; i >= 0;
       i = nextInCell_[static_cast<std::size_t>(i)]) {
    const TWorkPoint& w = Points[static_cast<std::size_t>(i)];
    if (i < before && (earliest < 0 || i < earliest) && w.Alive && w.X == x && w.Y == y &&
        (w.LineKind == TDGeometryPoint::PLLinePoint) == plLinePoint)
      earliest = i;
  }
  return earliest;
}

int TRegenerationModel::EarliestAtSamePlace(int point) const {
  // Nothing is nearer than the point itself, and of points as near the
  // earliest wins: points at the very same place, which share a cell.
  const TWorkPoint& p = Points[static_cast<std::size_t>(point)];
  const int earlier = EarliestAt(p.X, p.Y, p.LineKind == TDGeometryPoint::PLLinePoint, point);
  return earlier >= 0 ? earlier : point;
}

int TRegenerationModel::PointAt(double x, double y) const {
  return EarliestAt(x, y, false, PointCount());
}

bool OnExactGrid(double x, double y) {
  return std::fabs(x) < ExactGridBelow && std::fabs(y) < ExactGridBelow;
}

bool OnExactGrid(const TRegenerationModel& model) {
  return std::all_of(model.Points.begin(), model.Points.end(),
                     [](const TWorkPoint& p) { return OnExactGrid(p.X, p.Y); });
}

int TRegenerationModel::AddPoint(double x, double y) {
  TWorkPoint w;
  w.X = RoundCoordinate(x);
  w.Y = RoundCoordinate(y);
  Points.push_back(w);
  IndexPoint(PointCount() - 1);
  return PointCount() - 1;
}

int TRegenerationModel::AddCurve(int first, int last) {
  TWorkCurve c;
  c.First = first;
  c.Last = last;
  Curves.push_back(c);
  return CurveCount() - 1;
}

namespace {

// The numbers of a geometry's points or curves by address.
template <class T>
class TNumbers {
 public:
  explicit TNumbers(std::size_t count) { table_.Reserve(count); }
  void Add(const T* item, int number) { table_.Insert(item, number); }
  // std::out_of_range for an item not in the geometry, like the map lookup
  // this replaces.
  int At(const T* item) const {
    const int* number = table_.Find(item);
    if (number == nullptr) throw std::out_of_range("_Map_base::at");
    return *number;
  }

 private:
  TAddressTable<int> table_;
};

TWorkLine LoadLine(const TDGeometryBoundary& line, const TNumbers<TDGeometryCurve>& curveNumbers) {
  TWorkLine w;
  w.Curves.reserve(line.Curves().size());
  for (const TDGeometryCurve* c : line.Curves()) w.Curves.push_back(curveNumbers.At(c));
  w.Properties = std::make_unique<TDGeometryBoundary>(&line);
  w.Properties->ClearCurves();
  return w;
}

}  // namespace

TRegenerationModel LoadModel(const TDGeometry& geometry) {
  TRegenerationModel model;
  TNumbers<TDGeometryPoint> pointNumbers(static_cast<std::size_t>(geometry.PointCount()));
  model.Points.reserve(static_cast<std::size_t>(geometry.PointCount()));
  for (int i = 1; i <= geometry.PointCount(); ++i) {
    // A geometry's coordinates are on the grid already.
    const TDGeometryPoint* point = geometry.PointAtIndex(i);
    TWorkPoint w;
    w.X = point->X();
    w.Y = point->Y();
    w.Z = point->Z();
    w.LineKind = point->LineKind;
    pointNumbers.Add(point, i - 1);
    model.Points.push_back(w);
  }
  TNumbers<TDGeometryCurve> curveNumbers(static_cast<std::size_t>(geometry.CurveCount()));
  model.Curves.reserve(static_cast<std::size_t>(geometry.CurveCount()));
  for (int i = 1; i <= geometry.CurveCount(); ++i) {
    const TDGeometryCurve* curve = geometry.CurveAtIndex(i);
    TWorkCurve w;
    w.Selected = curve->Selected;
    // A curve without two points is no segment: it is dropped like any
    // invalid curve.
    if (curve->PointCount() == 2) {
      w.First = pointNumbers.At(curve->FirstPoint());
      w.Last = pointNumbers.At(curve->LastPoint());
    } else {
      w.Alive = false;
    }
    curveNumbers.Add(curve, i - 1);
    model.Curves.push_back(w);
  }
  for (int i = 0; i < geometry.BoundaryCount(); ++i) {
    model.Boundaries.push_back(LoadLine(*geometry.BoundaryAt(i), curveNumbers));
    model.Boundaries.back().LayerName = geometry.LayerMaterialName(i);
  }
  for (int i = 1; i <= geometry.PLLineCount(); ++i) {
    model.PLLines.push_back(LoadLine(*geometry.PLLineAt(i), curveNumbers));
    for (int c : model.PLLines.back().Curves) model.Curve(c).OnPLLine = true;
  }
  model.IndexPoints();
  return model;
}

namespace {

void CopyProperties(const TDGeometryBoundary& from, TDGeometryBoundary& to) {
  to.UseProbabilisticDefaults = from.UseProbabilisticDefaults;
  to.StandardDeviation = from.StandardDeviation;
  to.Distribution = from.Distribution;
  to.Selected = from.Selected;
  to.PLLineAtTop = from.PLLineAtTop;
  to.PLLineAtBottom = from.PLLineAtBottom;
}

}  // namespace

namespace {

// Refuses a boundary with more curves than a boundary can hold, saying how
// many it needed.
void CheckBoundaryCapacity(const TRegenerationModel& model) {
  const int count = static_cast<int>(model.Boundaries.size());
  for (int i = count - 1; i >= 0; --i) {
    const int curves =
        static_cast<int>(model.Boundaries[static_cast<std::size_t>(i)].Curves.size());
    if (curves <= TDGeometryBoundary::MaxCurves) continue;
    const std::string which = i == count - 1 ? "the top boundary" : "boundary " + std::to_string(i);
    throw ERegeneration(std::string(RegenerationMessage::NoMoreCurvesInBoundary) + " (" + which +
                        " needed " + std::to_string(curves) + " curves; a boundary holds at most " +
                        std::to_string(TDGeometryBoundary::MaxCurves) + ")");
  }
}

}  // namespace

namespace {

bool SameValue(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// Whether the geometry's points are the model's, all alive and in order, each
// where storing the model's point would put it: they can then stay, instead
// of being freed and made again.
bool HoldsThePoints(const TDGeometry& geometry, const TRegenerationModel& model) {
  if (geometry.PointCount() != model.PointCount() || geometry.PointCount() > TDGeometry::MaxPoints)
    return false;
  for (int i = 0; i < model.PointCount(); ++i) {
    const TWorkPoint& w = model.Points[static_cast<std::size_t>(i)];
    if (!w.Alive) return false;
    const TDGeometryPoint* held = geometry.PointAtIndex(i + 1);
    // Where the grid is exact a held coordinate is its own rounding, and a
    // copy takes it as it is: the same coordinates are stored as they are.
    if (OnExactGrid(held->X(), held->Y()) && std::fabs(held->Z()) < ExactGridBelow &&
        SameValue(w.X, held->X()) && SameValue(w.Y, held->Y()) && SameValue(w.Z, held->Z()))
      continue;
    // As AddPoint would store it: made from the model's coordinates, then copied.
    const TDGeometryPoint made(w.X, w.Y, w.Z);
    const TDGeometryPoint stored(&made);
    if (!SameValue(stored.X(), held->X()) || !SameValue(stored.Y(), held->Y()) ||
        !SameValue(stored.Z(), held->Z()))
      return false;
  }
  return true;
}

}  // namespace

void StoreModel(const TRegenerationModel& model, TDGeometry& geometry, TDGeometry* previous) {
  // Checked first, so that a geometry too large to hold stays as it was.
  CheckBoundaryCapacity(model);
  const int phreaticLine = geometry.PhreaticLine;
  const bool keepPoints = previous == nullptr && HoldsThePoints(geometry, model);
  // Former points that no curve uses serve again as new points, which saves
  // making each anew: previous keeps what its curves use.
  std::vector<std::unique_ptr<TDGeometryPoint>> spare;
  if (previous != nullptr) {
    geometry.HandGeometryTo(*previous);
    spare = previous->TakeLoosePoints();
  } else if (keepPoints)
    geometry.ClearCurvesAndLines();
  else
    geometry.ClearGeometry();
  geometry.Reserve(model.Points.size(), model.Curves.size());
  std::vector<TDGeometryPoint*> masterPoints(model.Points.size(), nullptr);
  std::size_t nextSpare = 0;
  for (std::size_t i = 0; i < model.Points.size(); ++i) {
    const TWorkPoint& w = model.Points[i];
    if (!w.Alive) continue;
    // Points of boundaries are marked again when the boundaries are added.
    const std::uint8_t kind =
        w.LineKind == TDGeometryPoint::BoundaryPoint ? TDGeometryPoint::FreePoint : w.LineKind;
    if (keepPoints) {
      masterPoints[i] = geometry.PointAtIndex(static_cast<int>(i) + 1);
      masterPoints[i]->LineKind = kind;
      continue;
    }
    if (nextSpare < spare.size()) {
      // Given exactly what AppendPoint gives a point made anew.
      TDGeometryPoint made(w.X, w.Y, w.Z);
      made.LineKind = kind;
      spare[nextSpare]->Assign(&made);
      masterPoints[i] = geometry.AppendPoint(std::move(spare[nextSpare++]));
    } else {
      masterPoints[i] = geometry.AppendPoint(w.X, w.Y, w.Z, kind);
    }
    if (masterPoints[i] == nullptr) throw ERegeneration(RegenerationMessage::NoMorePoints);
  }
  std::vector<TDGeometryCurve*> masterCurves(model.Curves.size(), nullptr);
  for (std::size_t i = 0; i < model.Curves.size(); ++i) {
    const TWorkCurve& c = model.Curves[i];
    if (!c.Alive) continue;
    masterCurves[i] = geometry.AppendCurve(masterPoints[static_cast<std::size_t>(c.First)],
                                           masterPoints[static_cast<std::size_t>(c.Last)],
                                           c.Selected);
    if (masterCurves[i] == nullptr) throw ERegeneration(RegenerationMessage::NoMoreCurves);
  }
  auto lineOf = [&masterCurves](const TWorkLine& w) {
    auto line = std::make_unique<TDGeometryBoundary>(w.Properties.get());
    line->ClearCurves();
    line->ReserveCurves(w.Curves.size());
    for (int c : w.Curves) line->AddCurve(masterCurves[static_cast<std::size_t>(c)]);
    return line;
  };
  // PL lines go in before the boundaries, so that adding the first one does
  // not overwrite the PL numbers of the layers.
  for (const TWorkLine& w : model.PLLines)
    if (!geometry.AddPLLine(lineOf(w).get()))
      throw ERegeneration(RegenerationMessage::NoMoreBoundaries);
  geometry.PhreaticLine = phreaticLine;
  for (std::size_t i = 0; i < model.Boundaries.size(); ++i) {
    const TWorkLine& w = model.Boundaries[i];
    if (!geometry.AppendBoundary(lineOf(w)))
      throw ERegeneration(RegenerationMessage::NoMoreBoundaries);
    if (w.Properties) CopyProperties(*w.Properties, *geometry.BoundaryAt(static_cast<int>(i)));
  }
  for (std::size_t i = 1; i < model.Boundaries.size(); ++i)
    geometry.SetLayerMaterialName(static_cast<int>(i), model.Boundaries[i].LayerName);
}
