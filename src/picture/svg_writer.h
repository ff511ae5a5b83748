#pragma once

#include <string>
#include <string_view>
#include <vector>

// A point in the coordinates of the element it is drawn in.
struct TSvgPoint {
  double X = 0.0;
  double Y = 0.0;
};

// One attribute; the value is plain text, escaped when written.
struct TSvgAttribute {
  std::string Name;
  std::string Value;
};
using TSvgAttributes = std::vector<TSvgAttribute>;

// A number as SVG text: at most four decimals, no trailing zeros, never "-0",
// and 0 for a value that is not finite. The same value always gives the same text.
std::string SvgNumber(double value);
// A dash pattern of two lengths (drawn, left out), each multiplied by factor.
std::string SvgDash(const double (&pattern)[2], double factor = 1.0);
// "x,y x,y ..." for the points attribute of a polyline or polygon.
std::string SvgPoints(const std::vector<TSvgPoint>& points);

// Writes an SVG document as text, one element per line, closing what it
// opened. Names are the writer's own; attribute values and text are escaped.
// The size of the picture is given last, when everything in it is known.
class TSvgWriter {
 public:
  TSvgWriter();
  void Open(std::string_view name, const TSvgAttributes& attributes = {});
  // Closes the element opened last; nothing when none is open.
  void Close();
  void Empty(std::string_view name, const TSvgAttributes& attributes);
  void Text(std::string_view name, const TSvgAttributes& attributes, std::string_view text);
  // The whole document: the root element of width x height pixels around
  // everything written, every open element closed. The writer is empty then.
  std::string Finish(double width, double height);

 private:
  void StartTag(std::string_view name, const TSvgAttributes& attributes);

  std::string text_;
  std::vector<std::string> open_;
};
