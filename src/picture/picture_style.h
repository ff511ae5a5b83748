#pragma once

// The look of a model picture, in one place: colours, line widths and text
// sizes in pixels, whatever the scale of the model.

namespace picture_style {

inline constexpr const char* Background = "#ffffff";
inline constexpr const char* Ink = "#202020";
inline constexpr const char* Font = "DejaVu Sans, Verdana, sans-serif";
inline constexpr double TextSize = 12;
inline constexpr double SmallTextSize = 10;
inline constexpr double TitleSize = 16;
// A light outline behind text drawn over the model keeps it legible on any colour.
inline constexpr const char* TextHalo = "#ffffff";
inline constexpr double TextHaloWidth = 3;

// A layer whose soil is unknown, or whose colour is no plain RGB value.
inline constexpr const char* UnknownSoil = "#c8c8c8";
inline constexpr const char* Boundary = "#505050";
inline constexpr double BoundaryWidth = 0.8;
inline constexpr const char* Surface = "#000000";
inline constexpr double SurfaceWidth = 2;

inline constexpr const char* PLLine = "#1f6fd0";
inline constexpr double PLLineWidth = 1.5;
inline constexpr double PLLineDash[2] = {7, 4};
inline constexpr const char* PhreaticLine = "#0030a0";
inline constexpr double PhreaticLineWidth = 3;
inline constexpr double PhreaticLineDash[2] = {14, 5};

inline constexpr const char* Search = "#e06000";
inline constexpr const char* SecondSearch = "#9030c0";
inline constexpr double GridPointRadius = 2;
inline constexpr double GridRingRadius = 3.5;
inline constexpr double TangentLineWidth = 1.2;
inline constexpr double TangentLineDash[2] = {5, 3};
inline constexpr double TangentLineOverhang = 30;

inline constexpr const char* Forbidden = "#d00000";
inline constexpr double ForbiddenLineWidth = 3;
inline constexpr const char* SheetPiling = "#800000";
inline constexpr double SheetPilingWidth = 5;
inline constexpr double EntryZoneWidth = 7;
inline constexpr double EntryZoneOpacity = 0.45;

inline constexpr const char* Load = "#b000b0";
inline constexpr double LoadArrowLength = 26;
inline constexpr double LoadArrowSpacing = 24;

inline constexpr const char* CharacteristicPoint = "#000000";
inline constexpr double CharacteristicPointSize = 4;

}  // namespace picture_style
