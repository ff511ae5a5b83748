// Regeneration of a geometry's boundaries from its curves: the plain and
// bottom-layer variants, and the variant that keeps untouched boundaries.
#include "regeneration/regeneration.h"

#include <cmath>

#include "regeneration/boundary_tracing.h"
#include "regeneration/candidates.h"
#include "regeneration/curve_preparation.h"
#include "regeneration/layer_attributes.h"
#include "regeneration/regeneration_finishing.h"
#include "regeneration/regeneration_internal.h"
#include "regeneration/regeneration_messages.h"

namespace {

// Collects the candidates among prepared curves and traces the boundaries
// between the limits.
void TracePreparedModel(TRegenerationModel& model, double left, double right,
                        const std::string& layerName, bool bottomLayerVariant) {
  TCandidates candidates(model, left, right);
  PruneCandidates(candidates);
  TraceBoundaries(candidates, layerName, bottomLayerVariant);
}

void TraceModel(TRegenerationModel& model, double left, double right, const std::string& layerName,
                bool bottomLayerVariant) {
  PrepareCurves(model);
  TracePreparedModel(model, left, right, layerName, bottomLayerVariant);
}

bool HasAlivePoints(const TRegenerationModel& model) {
  for (const TWorkPoint& p : model.Points)
    if (p.Alive) return true;
  return false;
}

// A boundary is kept as it is when it is a valid chain from the left to the
// right limit that touches none of the loose curves (curves on no boundary):
// new curves can then not change it.
bool IsUntouched(const TRegenerationModel& model, const TWorkLine& line,
                 const std::vector<char>& loosePoint, double left, double right) {
  if (line.Curves.empty()) return false;
  for (std::size_t i = 0; i < line.Curves.size(); ++i) {
    const TWorkCurve& c = model.Curve(line.Curves[i]);
    if (!c.Alive || c.First == c.Last) return false;
    if (loosePoint[static_cast<std::size_t>(c.First)] ||
        loosePoint[static_cast<std::size_t>(c.Last)])
      return false;
    if (model.X(c.Last) < model.X(c.First) - GeometryTolerance) return false;
    if (i > 0 && model.Curve(line.Curves[i - 1]).Last != c.First) return false;
  }
  const int first = model.Curve(line.Curves.front()).First;
  const int last = model.Curve(line.Curves.back()).Last;
  return std::fabs(model.X(first) - left) < GeometryTolerance &&
         std::fabs(model.X(last) - right) < GeometryTolerance;
}

// Takes the untouched boundaries out of the model (their curves are then left
// alone by the regeneration) and returns them.
std::vector<TWorkLine> SeparateUntouched(TRegenerationModel& model, double left, double right) {
  std::vector<char> onBoundary(model.Curves.size(), 0);
  for (const TWorkLine& line : model.Boundaries)
    for (int c : line.Curves) onBoundary[static_cast<std::size_t>(c)] = 1;
  std::vector<char> loosePoint(model.Points.size(), 0);
  for (int c = 0; c < model.CurveCount(); ++c)
    if (model.IsWorkCurve(c) && !onBoundary[static_cast<std::size_t>(c)]) {
      loosePoint[static_cast<std::size_t>(model.Curve(c).First)] = 1;
      loosePoint[static_cast<std::size_t>(model.Curve(c).Last)] = 1;
    }
  std::vector<TWorkLine> untouched;
  std::vector<TWorkLine> rest;
  for (TWorkLine& line : model.Boundaries) {
    if (IsUntouched(model, line, loosePoint, left, right)) {
      for (int c : line.Curves) model.Curve(c).Preserved = true;
      untouched.push_back(std::move(line));
    } else {
      rest.push_back(std::move(line));
    }
  }
  model.Boundaries = std::move(rest);
  return untouched;
}

// Puts the untouched boundaries back below the regenerated ones and drops
// boundaries that repeat an earlier one.
void AddUntouchedBack(TRegenerationModel& model, std::vector<TWorkLine> untouched) {
  const std::size_t regenerated = model.Boundaries.size();
  if (untouched.empty()) return;
  bool repeatsAtJoin =
      regenerated > 0 && untouched.back().Curves == model.Boundaries.front().Curves;
  for (TWorkLine& line : model.Boundaries) {
    if (line.LayerName.empty()) line.LayerName = DefaultLayerName;
    untouched.push_back(std::move(line));
  }
  if (regenerated > 0 && untouched.size() > regenerated)
    untouched[untouched.size() - regenerated].LayerName = DefaultLayerName;
  model.Boundaries.clear();
  for (TWorkLine& line : untouched) {
    bool repeat = false;
    if (repeatsAtJoin || regenerated > 1)
      for (const TWorkLine& kept : model.Boundaries) repeat = repeat || kept.Curves == line.Curves;
    if (!repeat) model.Boundaries.push_back(std::move(line));
  }
  for (int c = 0; c < model.CurveCount(); ++c) model.Curve(c).Preserved = false;
}

}  // namespace

void RegenerateGeometry(TDGeometry& geometry, bool bottomLayerVariant) {
  const double left = geometry.LeftLimit();
  const double right = geometry.RightLimit();
  TRegenerationModel model = LoadModel(geometry);
  TraceModel(model, left, right, DefaultLayerName, bottomLayerVariant);
  StoreModel(model, geometry);
  TidyBoundaries(geometry);
  FinishRegeneration(geometry, DefaultLayerName, bottomLayerVariant);
}

void RegenerateKeepingUntouched(TDGeometry& geometry, const TDGeometry& before,
                                const std::string& layerName) {
  const double left = geometry.LeftLimit();
  const double right = geometry.RightLimit();
  TRegenerationModel model = LoadModel(geometry);
  // A loose curve ending where a boundary has a point touches that boundary,
  // whichever of the coincident point objects each of them uses.
  MergeCoincidentPoints(model);
  std::vector<TWorkLine> untouched = SeparateUntouched(model, left, right);
  if (HasAlivePoints(model)) TraceModel(model, left, right, layerName, false);
  AddUntouchedBack(model, std::move(untouched));
  StoreModel(model, geometry);
  TidyBoundaries(geometry);
  if (before.BoundaryCount() > 0) TransferLayerAttributes(geometry, before);
  FinishRegeneration(geometry, layerName, false);
}

void RegeneratePreparedModel(TRegenerationModel& model, TDGeometry& geometry,
                             const std::string& layerName, double left, double right,
                             const std::function<void(TRegenerationModel&)>& beforeStore) {
  // Prepared curves are a settled state: their points are merged and
  // preparing them again splits, merges and drops nothing.
  std::vector<TWorkLine> untouched = SeparateUntouched(model, left, right);
  if (HasAlivePoints(model)) TracePreparedModel(model, left, right, layerName, false);
  AddUntouchedBack(model, std::move(untouched));
  if (beforeStore) beforeStore(model);
  model.DropPlaceIndex();
  // The geometry's own layers name the new ones: taken over as they are,
  // not copied.
  TDGeometry before;
  StoreModel(model, geometry, &before);
  TidyBoundaries(geometry);
  if (before.BoundaryCount() > 0) TransferLayerAttributes(geometry, before);
  FinishRegeneration(geometry, layerName, false);
}

void DropUnusedPoints(TRegenerationModel& model) {
  std::vector<char> used(model.Points.size(), 0);
  for (const TWorkCurve& c : model.Curves)
    if (c.Alive) {
      used[static_cast<std::size_t>(c.First)] = 1;
      used[static_cast<std::size_t>(c.Last)] = 1;
    }
  // The place index passes dead points by: they may stay in it.
  for (std::size_t p = 0; p < model.Points.size(); ++p)
    if (!used[p]) model.Points[p].Alive = false;
}
