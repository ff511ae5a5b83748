#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/keywords.h"
#include "geometry/address_table.h"
#include "geometry/geometry_1d.h"
#include "geometry/geometry_boundary.h"
#include "geometry/geometry_curve.h"
#include "geometry/geometry_point.h"
#include "platform/text_file.h"

class TDSoilList;
class TDSoil;

// One 2D cross-section: the master lists of points and curves (owned), the
// layer boundaries from the bottom of the model (boundary 0) to the surface,
// the PL lines, one material name per layer and the horizontal limits; or, in
// place of the 2D model, a 1D profile.
// Layer i lies between boundary i-1 and boundary i and its properties are
// kept on boundary i. Points, curves and PL lines are numbered from 1,
// boundaries from 0. Operations that would exceed a capacity return false
// and change nothing.
class TDGeometry {
 public:
  static constexpr int MaxPoints = 15000;
  static constexpr int MaxCurves = 15000;
  static constexpr int MaxBoundaries = 500;
  static constexpr int MaxPLLines = 500;
  static constexpr int MaxLayerNames = 500;
  static constexpr std::size_t LayerNameLength = 25;
  // The version the geometry data announces in the version block.
  static constexpr int GeometryFileVersion = 1001;
  static constexpr int SectionKeywordCount = GeometrySectionKeywordCount;

  TDGeometry();
  // A deep copy of other.
  explicit TDGeometry(const TDGeometry& other);
  TDGeometry& operator=(const TDGeometry&) = delete;
  ~TDGeometry();

  // Everything cleared, then a deep copy of other. Fails with EGeometryError
  // when other is inconsistent (a curve of more than two points, a point or
  // curve outside its master lists).
  void Assign(const TDGeometry& other);
  // ClearGeometry, default limits, no phreatic line, 1D profile reset, 2D.
  void Clear();
  // Frees all lines, curves and points; the boundary count becomes -1.
  void ClearGeometry();
  // ClearGeometry, but the points stay.
  void ClearCurvesAndLines();
  // EGeometryError where Assign would refuse this geometry as inconsistent,
  // with the same message; nothing is copied.
  void CheckConsistent() const;
  // Hands the points, curves, lines and layer names over to target, a fresh
  // geometry, with the limits, soil list, phreatic line, world coordinates
  // and kind a copy carries (not the 1D profile): the same objects, so that
  // no point or curve is copied. This geometry is left as ClearGeometry
  // leaves it.
  void HandGeometryTo(TDGeometry& target);
  // Hands over the points that no curve uses, in their order; the others stay
  // in theirs. Nothing else of a geometry refers to such a point.
  std::vector<std::unique_ptr<TDGeometryPoint>> TakeLoosePoints();

  // The keywords of the geometry section, index 1 to 29.
  static const std::string& SectionKeyword(int index);

  // Access.
  int PointCount() const { return static_cast<int>(points_.size()); }
  int CurveCount() const { return static_cast<int>(curves_.size()); }
  // -1 when no boundary was ever added.
  int BoundaryCount() const;
  int PLLineCount() const { return static_cast<int>(plLines_.size()); }
  TDGeometryPoint* PointAtIndex(int index) const;
  TDGeometryCurve* CurveAtIndex(int index) const;
  TDGeometryBoundary* BoundaryAt(int index) const;
  TDGeometryBoundary* PLLineAt(int index) const;
  int LayerCount() const;
  // A layer's material name holds at most LayerNameLength bytes; a longer
  // name is kept as given, so that it can be refused with its whole text, and
  // read cut.
  std::string LayerMaterialName(int layer) const;
  std::string LayerMaterialNameAsGiven(int layer) const;
  void SetLayerMaterialName(int layer, const std::string& name);
  // The soil of SoilList named like the layer's material; none outside the layers.
  TDSoil* LayerSoil(int layer) const;
  // Recomputed from the lines when there are boundaries.
  double RightLimit() const;
  double LeftLimit() const;
  // Out of 1..PLLineCount it becomes 1 when PL lines exist, else 0.
  void SetPhreaticLine(int number);
  bool LayerHasThickness(int layer, double x) const;
  void MarkLineKind(TDGeometryBoundary* line, std::uint8_t kind);
  void AssignDefaultPLLines(int boundaryIndex);

  // Room for this many points and curves in all, so that adding them one by
  // one does not grow the lists again and again.
  void Reserve(std::size_t points, std::size_t curves);

  // Adding and inserting (copies are stored; see the reuse rules in the .cpp).
  bool AddPoint(const TDGeometryPoint* point);
  bool AddPoint(double x, double y, double z);
  bool AddCurve(const TDGeometryCurve* curve);
  bool AddBoundary(const TDGeometryBoundary* boundary);
  bool AddPLLine(const TDGeometryBoundary* line);
  bool InsertLayerName(int layer, const std::string& name);
  bool InsertPoint(int index, const TDGeometryPoint* point);
  bool InsertCurve(int index, const TDGeometryCurve* curve);
  // Boundaries count from 0 (boundary 0 is the bottom of the model), like
  // BoundaryAt: InsertBoundary(0, b) inserts before the first boundary.
  bool InsertBoundary(int index, const TDGeometryBoundary* boundary);

  // Appending what a regeneration writes back, without the searches for
  // equal points and curves that adding a copy needs: a point made at
  // (x, y, z) and stored as AddPoint stores it; a curve between two master
  // points; a boundary of master curves taken over as it is. Each gives what
  // AddPoint, AddCurve and AddBoundary give for the same, which they do
  // themselves for ends or curves that are not master ones. None, or false,
  // when the list is full.
  TDGeometryPoint* AppendPoint(double x, double y, double z, std::uint8_t kind);
  // The same for a point object made elsewhere (one handed over by
  // TakeLoosePoints, say), stored as it is; dropped when the list is full.
  TDGeometryPoint* AppendPoint(std::unique_ptr<TDGeometryPoint> point);
  TDGeometryCurve* AppendCurve(TDGeometryPoint* first, TDGeometryPoint* last, bool selected);
  bool AppendBoundary(std::unique_ptr<TDGeometryBoundary> boundary);

  // Deleting.
  void DeleteLayerName(int layer);
  void DeletePointAt(int index);
  void DeleteCurveAt(int index);
  void DeleteBoundaryAt(int index);
  void DeletePLLineAt(int index);
  void DeleteFreePoints();
  void DeleteAllPLLines();

  // 1-based position of the point; 0 when absent.
  int IndexOfPoint(const TDGeometryPoint* point) const;

  double MaxPointX() const;
  double MaxPointY() const;
  double MinPointX() const;
  double MinPointY() const;

  // The layer holding (x, y); 0 when none.
  int LayerAt(double x, double y) const;
  int FindEqualPoint(const TDGeometryPoint* point) const;
  bool PointOnLine(const TDGeometryPoint* point, const TDGeometryBoundary* line) const;
  bool PointOnBoundary(const TDGeometryPoint* point) const;
  // Index of the first boundary containing the point, searched from the top
  // or from the bottom; -1 when none.
  int BoundaryIndexOfPoint(const TDGeometryPoint* point, bool fromTop) const;
  // Position of the first PL line containing the point; -1 when none.
  int PLLineIndexOfPoint(const TDGeometryPoint* point) const;
  bool PointOnPLLine(const TDGeometryPoint* point) const;
  int FindEqualCurve(const TDGeometryCurve* curve) const;
  bool CurveOnLine(const TDGeometryCurve* curve, const TDGeometryBoundary* line) const;
  bool CurveOnBoundary(const TDGeometryCurve* curve) const;
  bool CurveOnPLLine(const TDGeometryCurve* curve) const;
  bool PointIsFree(const TDGeometryPoint* point) const;
  bool CurveIsFree(const TDGeometryCurve* curve) const;

  // Every boundary passes its check against the limits and every layer has
  // a material; messages go to report when given.
  bool IsValid(std::vector<std::string>* report = nullptr) const;

  // The geometry section of the stability input file. Writing leaves the
  // geometry as it is: a phreatic line beyond the PL lines is written as the
  // last PL line.
  void WriteGeometrySection(TTextFile& f) const;
  // Reads after the "[GEOMETRY DATA]" line up to its end keyword or the end
  // of the file; EGeometryError on damaged data. False when the file ended
  // before the end keyword: what came before it is kept, and the caller
  // decides whether a geometry cut short will do.
  bool ReadGeometrySection(TTextFile& f);
  // Reads the first geometry (2D section or 1D block) of a geometry file and,
  // when a soil list is given, its soil collections; whether data was found.
  bool ReadGeometryFile(const std::string& fileName, TDSoilList* soilList);

  void ExtendRight(double x);
  void ExtendLeft(double x);
  // EGeometryError for a 1D geometry.
  void ShiftX(double dx);
  // Index of the point of the boundary at x, adding it when needed; -1 when
  // the boundary does not exist, lacks an end point or the lists are full; -2
  // at a vertical step.
  int SplitBoundaryAt(int boundaryIndex, double x);
  void Create1DProfileAt(double x);
  bool IsRightOfLeftLimit(double x) const;
  bool IsLeftOfRightLimit(double x) const;
  std::unique_ptr<TDGeometryPoint> LayerLabelPoint(int layer) const;
  bool CurveOnTopBoundary(const TDGeometryCurve* curve) const;
  bool BoundaryTouchesTop(const TDGeometryBoundary* boundary) const;
  // The line runs through the inside of the layer somewhere.
  bool LayerCrossesLine(const TDGeometryBoundary* line, int layer) const;

  // Number of the PL line acting as phreatic line, 0 for none.
  std::int32_t PhreaticLine = 0;
  bool Is2D = true;
  std::unique_ptr<TDGeometry1D> Profile1D;
  TDSoilList* SoilList = nullptr;  // not owned
  std::array<double, 4> WorldCoordinates{};

 private:
  using TLineList = std::vector<std::unique_ptr<TDGeometryBoundary>>;

  // Every change of the master lists goes through these, keeping the
  // membership sets (which keep large files from reading in quadratic time).
  TDGeometryPoint* StorePoint(int position, std::unique_ptr<TDGeometryPoint> point);
  TDGeometryCurve* StoreCurve(int position, std::unique_ptr<TDGeometryCurve> curve);
  bool IsMasterPoint(const TDGeometryPoint* point) const { return pointSet_.Contains(point); }
  bool IsMasterCurve(const TDGeometryCurve* curve) const { return curveSet_.Contains(curve); }
  bool StoreLine(int index, const TDGeometryBoundary* source, bool isPLLine);
  // StoreLine of a line made for it: stored as it is, its curves mapped.
  bool PlaceLine(int index, std::unique_ptr<TDGeometryBoundary> line, bool isPLLine);
  bool MapLineCurves(TDGeometryBoundary& copy, bool isPLLine);
  void SeparatePLLineFromBoundaries(TDGeometryBoundary& copy);
  TDGeometryPoint* MasterPointFor(TDGeometryPoint* point);
  void ClearUnusedLineKinds(const std::vector<TDGeometryPoint*>& points);
  std::vector<TDGeometryBoundary*> AllLines() const;
  void ResetLimits();
  void WriteLineList(TTextFile& f, const TLineList& lines, int firstNumber, bool isPLLine) const;
  void ReadSubSection(TTextFile& f, int keyword);

  std::vector<std::unique_ptr<TDGeometryPoint>> points_;
  std::vector<std::unique_ptr<TDGeometryCurve>> curves_;
  TAddressSet pointSet_;
  TAddressSet curveSet_;
  TLineList boundaries_;
  bool boundariesStarted_ = false;
  TLineList plLines_;
  // The material names of layers 1..MaxLayerNames by layer number; a layer
  // past the end has none. Grown as names are set, so that a geometry (made
  // and copied several times in a conversion) does not carry 500 empty names.
  std::vector<std::string> layerNames_;
  mutable double rightLimit_ = 100;
  mutable double leftLimit_ = 0;
};
