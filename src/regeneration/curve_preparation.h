#pragma once

#include "regeneration/regeneration_model.h"

// Readies the loose curves of a geometry for tracing: the boundaries are
// dropped (their curves stay), every curve runs left to right, coincident
// points become one, curves without length and copies of other curves go,
// collinear curves that overlap are cut at each other's ends so that the
// common stretch becomes one curve, and crossing curves are split at their
// crossing point. ERegeneration when the curves outgrow what a geometry holds
// or the splitting does not come to an end.
void PrepareCurves(TRegenerationModel& model);

// The steps, in the order PrepareCurves takes them.
void OrientCurvesLeftToRight(TRegenerationModel& model);
void MergeCoincidentPoints(TRegenerationModel& model);
void DeleteInvalidCurves(TRegenerationModel& model);
void DeleteDuplicateCurves(TRegenerationModel& model);
// Each returns whether it split a curve.
bool SplitOverlappingCurves(TRegenerationModel& model);
bool SplitCrossingCurves(TRegenerationModel& model);
