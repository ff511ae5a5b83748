#pragma once

// The texts regeneration and the surface cut stop with. They are the system's
// own messages (in the first language of its message tables) and reach the
// user as they stand.
namespace RegenerationMessage {
inline constexpr const char* NoMorePoints = "Maximum toegestane aantal punten bereikt.";
inline constexpr const char* NoMoreCurves = "Maximum toegestane aantal lijnstukken bereikt.";
inline constexpr const char* NoMoreBoundaries =
    "Maximum toegestane aantal laagscheidingen bereikt.";
inline constexpr const char* NoMoreCurvesInBoundary =
    "Maximum toegestane aantal lijnstukken per laagscheiding bereikt.";
inline constexpr const char* ConversionError =
    "Fout tijdens het converieproces. Neem contact op met CalvornSystems.";
inline constexpr const char* SplitError =
    "Fout tijdens het splitsen van de geometrie. Neem contact op met CalvornSystems.";
inline constexpr const char* NoBoundaryFirstLine =
    "Er kon geen enkele laagscheiding worden gemaakt.";
inline constexpr const char* NoBoundarySecondLine =
    "Raadplaag de handleiding vooor de eisen die hieraan gesteld worden.";
inline constexpr const char* PreservedPartError = "Error while adding good part of old geometry";
inline constexpr const char* DeleteAboveSurfaceError =
    "Error while deleting curves above the given surface.";
inline constexpr const char* SurfaceTooShort =
    "The surface line needs at least two points at different places to cut the geometry.";
}  // namespace RegenerationMessage
