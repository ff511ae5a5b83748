// The SVG writer's text: escaping of any bytes and numbers that never vary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "picture/svg_writer.h"
#include "platform/numbers.h"
#include "platform/xml_text.h"

namespace {

// Parses the text as the content of an element and as an attribute value;
// both must be well-formed and give back `shown`.
void ExpectReadsAs(const std::string& bytes, const std::string& shown) {
  const std::string escaped = XmlText(bytes);
  const std::string document = "<a b=\"" + escaped + "\">" + escaped + "</a>";
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string(document.c_str())) << document;
  EXPECT_EQ(parsed.child("a").text().get(), shown) << document;
  EXPECT_EQ(std::string(parsed.child("a").attribute("b").value()), shown) << document;
}

}  // namespace

TEST(XmlTextTest, AnyBytesBecomeWellFormedTextShowingTheName) {
  struct TCase {
    std::string bytes;
    std::string shown;
  };
  const std::vector<TCase> cases{
      {"<script>alert(1)</script>", "<script>alert(1)</script>"},
      {"&", "&"},
      {"&amp;", "&amp;"},
      {"say \"a\" & 'b'", "say \"a\" & 'b'"},
      {"Klei \xC3\xABn \xE2\x82\xAC", "Klei \xC3\xABn \xE2\x82\xAC"},  // valid UTF-8 stays
      {"Kl\xEBi", "Kl\xC3\xABi"},                                      // Latin-1 byte
      {"a\x01"
       "b\tc",
       "a?b?c"},                                     // control characters
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},              // overlong '/'
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // surrogate
      {"\xEF\xBF\xBE", "\xC3\xAF\xC2\xBF\xC2\xBE"},  // U+FFFE
      {"cut \xE2\x82", "cut \xC3\xA2\xC2\x82"},      // sequence cut short
      {std::string("zero\0byte", 9), "zero?byte"},
  };
  for (const TCase& c : cases) ExpectReadsAs(c.bytes, c.shown);
  // The exact bytes, runs of plain characters and escapes side by side.
  EXPECT_EQ(XmlText("x<y & 'z'\x7F\"end\""), "x&lt;y &amp; &apos;z&apos;?&quot;end&quot;");
}

TEST(SvgNumberTest, NumbersAreShortLocaleFreeAndAlwaysTheSame) {
  struct TCase {
    double value;
    const char* text;
  };
  const TCase cases[] = {
      {3, "3"},
      {12.5, "12.5"},
      {0.1 + 0.2, "0.3"},
      {-0.00001, "0"},
      {-2.75, "-2.75"},
      {1.23456, "1.2346"},
      {1e300, "1000000000"},
      {-1e300, "-1000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const TCase& c : cases) EXPECT_EQ(SvgNumber(c.value), c.text) << c.value;
}

// Every number reads as the general fixed formatting rounds it, with the
// trailing zeros and the sign of a zero dropped; also next to ties at the last
// decimal, where a shortcut through binary arithmetic could round the wrong way.
TEST(SvgNumberTest, AgreesWithTheGeneralFixedFormatting) {
  const auto general = [](double value) {
    value = std::clamp(value, -1e9, 1e9);
    std::string text = FormatFixed(value, 0, 4);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
      std::size_t end = text.find_last_not_of('0');
      if (end == point) --end;
      text.erase(end + 1);
    }
    return text == "-0" ? std::string("0") : text;
  };
  std::mt19937_64 random(20261214);
  std::vector<double> values = {0.0, -0.0, 1e6, -1e6, 999999.99995, 0.00005, -0.00005,
                                1.03125, -2.00005, 0.99995, 1e-300, 5e8};
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-6, 8)(random));
    values.push_back(std::uniform_real_distribution<double>(-1, 1)(random) * magnitude);
    // Next to a tie at the fourth decimal, exact in binary or not.
    const double tie = (static_cast<double>(random() % 20000000) - 1e7 + 0.5) / 1e4;
    for (int ulps = -3; ulps <= 3; ++ulps)
      values.push_back(tie + ulps * std::numeric_limits<double>::epsilon() * std::fabs(tie));
    values.push_back(static_cast<double>(random() % 4096) / 32.0 - 64.0);
  }
  for (double value : values) ASSERT_EQ(SvgNumber(value), general(value)) << std::hexfloat << value;
}

TEST(SvgWriterTest, ClosesWhatItOpenedAndEscapesAttributesAndText) {
  TSvgWriter svg;
  svg.Open("g", {{"class", "a\"b"}});
  svg.Open("g");
  svg.Text("text", {{"x", "1"}}, "<&>");
  const std::string text = svg.Finish(10, 20);
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string(text.c_str())) << text;
  const pugi::xml_node root = parsed.child("svg");
  EXPECT_STREQ(root.attribute("width").value(), "10");
  EXPECT_STREQ(root.attribute("viewBox").value(), "0 0 10 20");
  EXPECT_STREQ(root.child("g").attribute("class").value(), "a\"b");
  EXPECT_STREQ(root.child("g").child("g").child("text").text().get(), "<&>");
}
