#pragma once

// Every tolerance and limit a comparison of coordinates, levels or counts
// relies on, each under the name of what it decides. Values are in metres
// unless said otherwise; several are the same number for different reasons,
// so they keep separate names.

// --- the coordinate grid -----------------------------------------------------

// Coordinates are rounded to whole millimetres.
inline constexpr double CoordinateStep = 0.001;
// One tolerance serves every coordinate comparison of the geometry model:
// one step of the grid.
inline constexpr double GeometryTolerance = CoordinateStep;
// Coordinates sit on a grid of the tolerance, so two distinct points lie at
// least the tolerance apart; points one step apart come out a hair nearer than
// that as often as not, through the rounding of their difference alone. Points
// nearer than half a step are therefore one and the same, and points a step
// apart never are.
inline constexpr double SamePointDistance = GeometryTolerance / 2;
// Below this size the grid is exact: a step is far more than the spacing of
// doubles, so a coordinate on the grid is its own rounding and distinct places
// on it lie a whole step apart.
inline constexpr double ExactGridBelow = 1e9;
// Stands for "no value" and "not limited": searches start from plus or minus
// this value and return -GeometryLimit when nothing is found, an open bound of
// the stability file is written as it, and a geometry whose limits are not
// known yet reaches this far. With its sign it fills the 13 characters, three
// decimals, of such a bound.
inline constexpr double GeometryLimit = 99999999.999;

// --- arithmetic slack ----------------------------------------------------------

// Two X values nearer than this are one for interpolation; the average of the
// two levels is taken rather than dividing by almost nothing.
inline constexpr double InterpolationSpan = 1e-15;
// A curve shorter than this, or a point nearer than this to its end, is taken
// as a point: angles at it mean nothing.
inline constexpr double DegenerateLength = 1e-6;
// Two segments whose direction vectors have a cross product this small count
// as parallel.
inline constexpr double ParallelTolerance = 1e-10;
// The crossing parameters may fall a little outside [0, 1] through rounding
// alone: at a T-junction where one segment starts on the other, t
// comes out as -1e-16 as often as +1e-16. The range is therefore widened by
// the same small amount on both sides; a range that is only widened at the
// far end misses every other junction at a segment's start.
inline constexpr double ParameterSlack = 1e-10;
// A point lies on a line when it is nearer to it than the tolerance; one a
// whole grid step beside an upright or level line is not, although the
// difference of the two coordinates comes out a hair short of the step as
// often as not.
inline constexpr double OnLineDistance = GeometryTolerance * (1 - 1e-6);
// A standard deviation read back from a file equals the one written when it
// differs by less than the rounding of its text.
inline constexpr double SameDeviation = 1e-12;
// The limits of two geometries agree when they differ by less than a grid
// step, with room for the rounding of a limit that was written and read back.
inline constexpr double SameLimitDistance = GeometryTolerance - 1e-5;

// --- building the layers ---------------------------------------------------------

// How far above the surface the midpoint of a curve must lie to count as
// above it: far below the grid step, far above the rounding of the
// interpolation. A curve whose midpoint lies on the surface (a piece at a
// crossing that was rounded to the grid) stays.
inline constexpr double AboveSurfaceMargin = GeometryTolerance * 1e-3;
// Grid points and the points halfway between them lie at least a quarter
// step from any other of them, so a point within a quarter step of an X is
// at it.
inline constexpr double AtXDistance = GeometryTolerance / 4;
// Surface points closer than this in X form a vertical step of the surface.
inline constexpr double SurfaceStepWidth = 0.001;
// A 1D profile's single layer whose top lies this far below the bottom level
// is lifted to it; anything nearer is the same level.
inline constexpr double ProfileBottomTolerance = 0.0001;
// A probe for the soil of a layer keeps this far from the boundary it starts
// from: two steps, so it never lands on a neighbouring grid point.
inline constexpr double BoundaryProbeOffset = 2 * GeometryTolerance;
// A probe beside a boundary point is moved back to it only when the point
// before lies more than a step and this slack to its left.
inline constexpr double BoundaryProbeSlack = 0.0001;
// A layer is probed at its thickest place when it is at least a grid step
// thick there; the thickness of one step comes out a hair short of it as
// often as not.
inline constexpr double ThinnestProbedLayer = GeometryTolerance * (1 - 1e-6);
// A cross-section of the layers is taken this far right of a surface point
// (or either side of a crossing), so that it shows the layers of the segment
// that starts there and not the point's own boundary.
inline constexpr double SectionProbeOffset = 0.01;
// A geometry must overlap the surface line by more than this to be fitted.
inline constexpr double FitOverlapMargin = 0.01;
// The check that a boundary reaches the limit allows it to stop a little
// short: its curves end on the millimetre grid, the limit need not. A factor
// on the distance to the limit.
inline constexpr double LimitCheckFactor = 1.1;

// --- PL lines -------------------------------------------------------------------

// How far a PL line's end may lie from the surface line's end, in X, for the
// document to be accepted: within the rounding of a millimetre coordinate.
inline constexpr double PLLineEndInputTolerance = 0.0005;
// How far the end of a PL line may lie from the geometry's limit and still be
// moved onto it: nearer than two whole millimetres. An end further away is
// refused rather than bent.
inline constexpr double PLLineEndSnapTolerance = 0.002;

// --- search definitions -------------------------------------------------------------

// A reference X this close to "none given" (-1) means none was given.
inline constexpr double GridReferenceTolerance = 0.0001;
// Dike top X values below this count as not given.
inline constexpr double DikeTopTolerance = 0.0001;
// The checks of a search definition let grids and tangent lines reach this
// far beyond the geometry and each other: the rounding of their written text.
inline constexpr double SlipDefinitionCheckTolerance = 0.0001;
// Tangent levels nearer than this to each other, or to the top and bottom,
// are one level.
inline constexpr double TangentLevelTolerance = 0.001;
// Far above any count a search definition keeps (50), far below the int range.
inline constexpr double SearchCountLimit = 1000000.0;

// --- the picture --------------------------------------------------------------------

// A forbidden line this close to vertical is a sheet piling.
inline constexpr double VerticalLineTolerance = 0.001;
