#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/geometry.h"

// A working copy of a geometry for regeneration. Points and curves are held
// by number (their position in the vectors), so that the algorithm can look
// them up by place and by connection in constant time instead of searching
// the geometry's lists; the result is written back in one go.
// A point held by value, so that the model's points lie in one block.
struct TWorkPoint {
  double X = 0;  // on the coordinate grid, like a geometry's points
  double Y = 0;
  double Z = 0;
  std::uint8_t LineKind = TDGeometryPoint::FreePoint;
  bool Alive = true;
};

struct TWorkCurve {
  int First = -1;  // point numbers
  int Last = -1;
  bool Alive = true;
  bool Selected = false;
  bool OnPLLine = false;   // never split, merged or traced
  bool Preserved = false;  // belongs to a boundary that is kept as it is
  // A piece of the surface line during the surface cut; its pieces and the
  // curves it coincides with inherit it.
  bool OnSurface = false;
};

struct TWorkLine {
  std::vector<int> Curves;
  // Layer properties of the line; none for a newly traced boundary, which
  // takes the geometry's defaults when it is added.
  std::unique_ptr<TDGeometryBoundary> Properties;
  // For a boundary: the name of the layer whose top it is.
  std::string LayerName;
};

class TRegenerationModel {
 public:
  std::vector<TWorkPoint> Points;
  std::vector<TWorkCurve> Curves;
  std::vector<TWorkLine> Boundaries;
  std::vector<TWorkLine> PLLines;

  double X(int point) const { return Points[static_cast<std::size_t>(point)].X; }
  double Y(int point) const { return Points[static_cast<std::size_t>(point)].Y; }
  TWorkCurve& Curve(int curve) { return Curves[static_cast<std::size_t>(curve)]; }
  const TWorkCurve& Curve(int curve) const { return Curves[static_cast<std::size_t>(curve)]; }
  int CurveCount() const { return static_cast<int>(Curves.size()); }
  int PointCount() const { return static_cast<int>(Points.size()); }

  // A curve that regeneration works on: alive, on no PL line, not preserved.
  bool IsWorkCurve(int curve) const {
    const TWorkCurve& c = Curve(curve);
    return c.Alive && !c.OnPLLine && !c.Preserved;
  }
  bool IsVertical(int curve) const;
  // Slope from the first to the last point; +-1.7e308 for a vertical curve
  // running up, respectively down or level.
  double Slope(int curve) const;

  // The alive point (of the same kind: PL-line points only match PL-line
  // points) at (x, y), a point on the grid; -1 when none.
  int FindNearPoint(double x, double y, bool plLinePoint = false) const;
  // The earliest alive point of the same kind at exactly the place of the
  // point, which is alive: FindNearPoint's answer at that place, found in the
  // point's own cell.
  int EarliestAtSamePlace(int point) const;
  // The earliest alive point (no PL-line point) at exactly (x, y); -1 when
  // none. FindNearPoint's answer for a place on the exact grid when every
  // point is on it too (see OnExactGrid).
  int PointAt(double x, double y) const;
  // A new free point at (x, y), rounded to the coordinate grid.
  int AddPoint(double x, double y);
  int AddCurve(int first, int last);
  // Rebuilds the place index after points were moved. Points that died may
  // stay in it: the searches pass dead points by.
  void IndexPoints();
  // Frees the place index when no more searches come, so that writing the
  // model back finds that memory free; adding a point builds it anew.
  void DropPlaceIndex();

 private:
  // Alive points by block of 4 x 4 grid cells: an open-addressing table of
  // blocks, each heading a chain of the points in it. No allocation per
  // point, unlike a node-based hash map, and the cells next to a place lie
  // in one block mostly, so that a search looks up one to four blocks.
  static constexpr int BlockShift = 2;
  struct TCell {
    long long X = 0, Y = 0;
    int First = -1;  // the cell's first point; -1 for an empty slot
  };
  static std::pair<long long, long long> Cell(double x, double y);
  // The earliest alive point before `before` at exactly (x, y) of the kind
  // asked for; -1 when none.
  int EarliestAt(double x, double y, bool plLinePoint, int before) const;
  std::size_t SlotOf(long long cx, long long cy) const;
  void IndexPoint(int point);
  void ResizePlaceIndex(std::size_t points);

  std::vector<TCell> cells_;
  std::vector<int> nextInCell_;  // per point: the next point in its cell, -1 at the end
  std::size_t usedCells_ = 0;
};

// Whether the place lies where the 0.001 grid is exact: distinct places on
// it lie a step apart there, so that no point on it lies within half a step
// of another place on it.
bool OnExactGrid(double x, double y);
// Whether every point of the model lies where the grid is exact.
bool OnExactGrid(const TRegenerationModel& model);

// A working copy of the geometry's points, curves, boundaries (with their
// layer names) and PL lines.
TRegenerationModel LoadModel(const TDGeometry& geometry);

// Replaces the geometry's points, curves and lines by the model's, keeping
// their order. ERegeneration when a boundary has more curves than a boundary
// holds (the geometry is then left as it was) or the geometry runs out of
// points, curves or boundaries (it is then partly filled). previous, a fresh
// geometry when given, takes over the geometry's former curves and lines and
// the points they use (see TDGeometry::HandGeometryTo) instead of their being
// dropped; the former points no curve used serve as new points.
void StoreModel(const TRegenerationModel& model, TDGeometry& geometry,
                TDGeometry* previous = nullptr);
