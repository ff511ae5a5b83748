// A small writer of SVG text with escaped text and machine-independent numbers.
#include "picture/svg_writer.h"

#include <cmath>
#include <cstdint>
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

// Below this, a value times 10^kDecimals is a whole number of at most 10
// digits give or take a rounding error far smaller than kTieMargin: where its
// fraction lies further than that from one half, rounding it to the nearest
// whole number rounds the exact value as the general formatting does.
constexpr double kFastLimit = 1e6;
constexpr double kDecimalScale = 1e4;  // 10^kDecimals
constexpr double kTieMargin = 1e-4;
static_assert(kDecimals == 4, "kDecimalScale is 10^kDecimals");

// The text of a value in (-kFastLimit, kFastLimit) away from a tie at the
// last decimal, written as the general path writes it; false otherwise.
bool FastSvgNumber(double value, std::string& text) {
  if (!(std::fabs(value) < kFastLimit)) return false;
  const double scaled = value * kDecimalScale;
  const double rounded = std::nearbyint(scaled);
  if (std::fabs(std::fabs(scaled - rounded) - 0.5) < kTieMargin) return false;
  auto units = static_cast<std::int64_t>(std::fabs(rounded));
  if (units == 0) {
    text = "0";
    return true;
  }
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  int decimals = kDecimals;
  while (decimals > 0 && units % 10 == 0) {  // trailing zeros of the fraction go
    units /= 10;
    --decimals;
  }
  for (; decimals > 0; --decimals) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (p != end) *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units > 0);
  if (rounded < 0) *--p = '-';
  text.assign(p, end);
  return true;
}

}  // namespace

std::string SvgNumber(double value) {
  if (!std::isfinite(value)) return "0";
  std::string text;
  if (FastSvgNumber(value, text)) return text;
  if (value > kLargestNumber) value = kLargestNumber;
  if (value < -kLargestNumber) value = -kLargestNumber;
  text = FormatFixed(value, 0, kDecimals);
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
