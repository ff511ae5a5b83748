#pragma once

#include <vector>

#include "picture/picture_frame.h"

class TSTGlobals;
struct TPictureMark;

// Coordinates beyond this size (in metres) stand for open limits and are
// left out of the extent; so is anything that is not a finite number.
inline constexpr double LargestDrawnCoordinate = 1e7;

// An extent that holds nothing yet; the first point included sets it.
TModelExtent EmptyExtent();
bool IsEmpty(const TModelExtent& extent);
void IncludePoint(TModelExtent& extent, double x, double y);
// A level alone widens the extent up or down only.
void IncludeLevel(TModelExtent& extent, double y);

// The part of the model a picture shows: the geometry with its PL lines, the
// search definition, forbidden lines and the characteristic points. Never
// empty: a model with nothing to show gives 0..1 both ways.
TModelExtent ModelExtent(const TSTGlobals& model, const std::vector<TPictureMark>& marks);
