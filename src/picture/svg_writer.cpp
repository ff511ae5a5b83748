// A small writer of SVG text with escaped text and machine-independent numbers.
#include "picture/svg_writer.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/xml_text.h"
#include "platform/numbers.h"

namespace {

constexpr int kDecimals = 4;
// Beyond this a coordinate is an open limit, not something to draw; keeping
// numbers within it keeps the text short whatever a file holds.
constexpr double kLargestNumber = 1e9;

// The room a picture of a cross-section usually takes, made once: growing the
// text step by step would touch about twice as much fresh memory.
constexpr std::size_t kUsualPictureSize = 64 * 1024;
constexpr std::string_view kDocumentEnd = "</svg>\n";

}  // namespace

std::string SvgNumber(double value) {
  if (!std::isfinite(value)) return "0";
  if (value > kLargestNumber) value = kLargestNumber;
  if (value < -kLargestNumber) value = -kLargestNumber;
  std::string text = FormatFixed(value, 0, kDecimals);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    std::size_t end = text.find_last_not_of('0');
    if (end == point) --end;
    text.erase(end + 1);
  }
  return text == "-0" ? "0" : text;
}

std::string SvgDash(const double (&pattern)[2], double factor) {
  return SvgNumber(pattern[0] * factor) + " " + SvgNumber(pattern[1] * factor);
}

std::string SvgPoints(const std::vector<TSvgPoint>& points) {
  std::string text;
  for (const TSvgPoint& p : points) {
    if (!text.empty()) text += ' ';
    text += SvgNumber(p.X);
    text += ',';
    text += SvgNumber(p.Y);
  }
  return text;
}

void TSvgWriter::StartTag(std::string_view name, const TSvgAttributes& attributes) {
  text_.append(open_.size() + 1, ' ');
  text_ += '<';
  text_ += name;
  for (const TSvgAttribute& a : attributes) {
    text_ += ' ';
    text_ += a.Name;
    text_ += "=\"";
    AppendXmlText(text_, a.Value);
    text_ += '"';
  }
}

void TSvgWriter::Open(std::string_view name, const TSvgAttributes& attributes) {
  StartTag(name, attributes);
  text_ += ">\n";
  open_.emplace_back(name);
}

void TSvgWriter::Close() {
  if (open_.empty()) return;
  text_.append(open_.size(), ' ');
  text_ += "</";
  text_ += open_.back();
  text_ += ">\n";
  open_.pop_back();
}

void TSvgWriter::Empty(std::string_view name, const TSvgAttributes& attributes) {
  StartTag(name, attributes);
  text_ += "/>\n";
}

void TSvgWriter::Text(std::string_view name, const TSvgAttributes& attributes,
                      std::string_view text) {
  StartTag(name, attributes);
  text_ += '>';
  AppendXmlText(text_, text);
  text_ += "</";
  text_ += name;
  text_ += ">\n";
}

TSvgWriter::TSvgWriter() {
  text_.reserve(kUsualPictureSize);
}

std::string TSvgWriter::Finish(double width, double height) {
  while (!open_.empty()) Close();
  const std::string w = SvgNumber(width);
  const std::string h = SvgNumber(height);
  std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  header += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
            "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  // The root goes around the body in place, without a copy of the body.
  text_.reserve(header.size() + text_.size() + kDocumentEnd.size());
  text_.insert(0, header);
  text_ += kDocumentEnd;
  return std::exchange(text_, std::string());
}
