#pragma once

#include <string>

#include "picture/svg_writer.h"

// The part of the model a picture shows, in metres.
struct TModelExtent {
  double Left = 0.0;
  double Right = 0.0;
  double Bottom = 0.0;
  double Top = 0.0;
};

// Where the model sits on the picture. The model is drawn at true scale (a
// metre across is as long as a metre up) in an inner picture whose own
// coordinates are metres, levels negated because SVG's y axis points down.
// The scale keeps a narrow model from growing huge and gives a wide, flat
// one enough height to tell its layers apart, letting the picture grow
// wide (up to a limit) instead of squashing it.
class TPictureFrame {
 public:
  // Pixels around the model area for the title, the axes and their labels.
  static constexpr double MarginLeft = 72;
  static constexpr double MarginRight = 72;
  static constexpr double MarginTop = 60;
  static constexpr double AxisBand = 44;
  // A narrow model still gets room for its title and legend.
  static constexpr double SmallestCanvasWidth = 640;
  // The model area aims at this width, and at least this height, in pixels...
  static constexpr double PreferredWidth = 1200;
  static constexpr double SmallestHeight = 320;
  // ... within these limits.
  static constexpr double LargestWidth = 24000;
  static constexpr double LargestHeight = 1600;
  static constexpr double LargestScale = 100;
  // Room inside the model area around the extent, in pixels: above it for
  // load arrows and labels, elsewhere so that nothing touches the edge.
  static constexpr double RoomAbove = 40;
  static constexpr double RoomAround = 12;

  explicit TPictureFrame(const TModelExtent& extent);

  // Pixels per metre.
  double Scale() const { return scale_; }
  // A length in pixels expressed in metres, for sizes inside the model area.
  double Metres(double pixels) const { return pixels / scale_; }
  // A point of the model in the inner picture's coordinates.
  TSvgPoint At(double x, double y) const { return {x, -y}; }
  // A point of the model on the canvas, in pixels.
  double CanvasX(double x) const { return MarginLeft + (x - shown_.Left) * scale_; }
  double CanvasY(double y) const { return MarginTop + (shown_.Top - y) * scale_; }

  // What the model area shows (the extent with the room around it).
  const TModelExtent& Shown() const { return shown_; }
  double PlotWidth() const { return (shown_.Right - shown_.Left) * scale_; }
  double PlotHeight() const { return (shown_.Top - shown_.Bottom) * scale_; }
  // The canvas width; its height depends on the legend below the axes.
  double CanvasWidth() const;
  double PlotBottom() const { return MarginTop + PlotHeight(); }

  // The attributes of the inner picture that maps metres onto the model area.
  TSvgAttributes ModelViewport() const;

 private:
  double scale_ = 1.0;
  TModelExtent shown_;
};
