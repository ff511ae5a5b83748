#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

TEST(NumbersTest, FixedNotationRoundsTiesAwayAndGrowsTheField) {
  const FixedCase cases[] = {
      {0.125, 0, 2, "0.13"},
      {-0.125, 0, 2, "-0.13"},
      {0.375, 0, 2, "0.38"},
      {2.675, 0, 2, "2.67"},  // 2.675 is stored just below half-way
      {1.0, 8, 3, "   1.000"},
      {-1.5, 8, 3, "  -1.500"},
      {123456.789, 5, 2, "123456.79"},
      {0.0, 6, 2, "  0.00"},
      {-0.001, 0, 2, "0.00"},
      {9.995, 0, 2, "9.99"},
      {9.9951, 0, 2, "10.00"},
      {99.5, 0, 0, "100"},
      {0.5, 0, 0, "1"},
      {-0.5, 0, 0, "-1"},
      {0.4, 0, 0, "0"},
      {0.006, 0, 2, "0.01"},
      {0.0049, 0, 2, "0.00"},
      {1e20, 0, 1, "100000000000000000000.0"},
      {99999999.999, 15, 3, "   99999999.999"},
      {1.0005, 0, 3, "1.000"},  // 1.0005 lies below
      {0.0625, 0, 3, "0.063"},
      {12.5, 0, 0, "13"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
        << c.value << " R(" << c.width << "," << c.decimals << ")";
}

TEST(NumbersTest, NonFiniteValuesAreRefusedInFileNotations) {
  for (double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    EXPECT_THROW(FormatFixed(bad, 10, 3), EConvertError);
    EXPECT_THROW(FormatScientific23(bad), EConvertError);
  }
}

TEST(NumbersTest, IntegersAreRightAlignedInAGrowingField) {
  EXPECT_EQ(FormatInt(3, 5), "    3");
  EXPECT_EQ(FormatInt(-12, 5), "  -12");
  EXPECT_EQ(FormatInt(123456, 5), "123456");
  EXPECT_EQ(FormatInt(7), "7");
}

TEST(NumbersTest, ScientificFormHasTwentyThreeCharacters) {
  EXPECT_EQ(FormatScientific23(1.0), " 1.00000000000000E+0000");
  EXPECT_EQ(FormatScientific23(-2.5), "-2.50000000000000E+0000");
  EXPECT_EQ(FormatScientific23(0.0), " 0.00000000000000E+0000");
  EXPECT_EQ(FormatScientific23(123.456), " 1.23456000000000E+0002");
  EXPECT_EQ(FormatScientific23(0.001), " 1.00000000000000E-0003");
  EXPECT_EQ(FormatScientific23(9.999999999999999), " 1.00000000000000E+0001");
  EXPECT_EQ(FormatScientific23(1e-300).size(), 23u);
}

struct FloatCase {
  double value;
  TFloatFormat format;
  int precision;
  int digits;
  const char* text;
};

TEST(NumbersTest, RegistryNotations) {
  const auto e = TFloatFormat::Exponent;
  const auto f = TFloatFormat::Fixed;
  const auto g = TFloatFormat::General;
  const FloatCase cases[] = {
      {10.0, e, 3, 2, "1.00E+01"},
      {0.0, e, 3, 2, "0.00E+00"},
      {-0.00123, e, 3, 2, "-1.23E-03"},
      {1e9, e, 3, 2, "1.00E+09"},
      {18.0, f, 7, 2, "18.00"},
      {-0.125, f, 7, 2, "-0.13"},
      {1234.56789012, f, 12, 7, "1234.5678901"},
      {123.456, f, 4, 2, "123.50"},   // four significant digits cut first
      {123456.0, f, 3, 2, "1.23E5"},  // more integer digits than the precision
      {0.5, g, 15, 0, "0.5"},
      {100.0, g, 15, 0, "100"},
      {1e20, g, 15, 0, "1E20"},
      {1.5e-7, g, 15, 0, "1.5E-7"},
      {0.0, g, 15, 0, "0"},
      {2.0 / 3.0, g, 4, 0, "0.6667"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text) << c.value;
}

TEST(NumbersTest, RoundHalfEven) {
  const std::pair<double, double> cases[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4},
                                             {49.5, 50}, {50.5, 50}, {0.49, 0},  {1.51, 2}};
  for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
  EXPECT_EQ(RoundHalfEvenInt(1234.5), 1234);
}

// Rounding by the hardware gives, bit for bit, what rounding by steps gives:
// the whole number below, its fraction compared with a half, ties to the even
// one. Over halves, values just beside them, signed zeros, the edge of 2^52,
// infinities and random values of every magnitude.
TEST(NumbersTest, RoundHalfEvenIsRoundingByItsSteps) {
  auto bySteps = [](double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) return lower + 1.0;
    if (fraction < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  };
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 0.25, -0.25, 0.75, -0.75,
                                4503599627370495.5, -4503599627370495.5, 4503599627370496.0,
                                4503599627370497.0, 9007199254740993.0, 1e300, -1e300,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::denorm_min()};
  for (int whole = -1000; whole <= 1000; ++whole) {
    const double half = whole + 0.5;
    values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9),
                                 std::nextafter(half, -1e9), static_cast<double>(whole)});
  }
  std::mt19937_64 random(52);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (!std::isnan(value)) values.push_back(value);
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
                     static_cast<double>(1 + random() % 1000));
  }
  for (double value : values)
    ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundHalfEven(value)),
              std::bit_cast<std::uint64_t>(bySteps(value)))
        << value;
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(NumbersTest, ParsingIsStrictAndLocaleFree) {
  double value = 0;
  EXPECT_TRUE(TryParseReal(" 1.5 ", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_TRUE(TryParseReal("1e9", value));
  EXPECT_EQ(value, 1e9);
  EXPECT_TRUE(TryParseReal("-.5E-1", value));
  EXPECT_EQ(value, -0.05);
  EXPECT_TRUE(TryParseReal("+2", value));
  EXPECT_TRUE(TryParseReal("1e-999", value));
  EXPECT_EQ(value, 0.0);
  for (const char* bad : {"", "1,5", "abc", "1.5x", "inf", "nan", "0x10", "1e999", "+-1", "--1"})
    EXPECT_FALSE(TryParseReal(bad, value)) << bad;

  std::int64_t whole = 0;
  EXPECT_TRUE(TryParseInt(" -42", whole));
  EXPECT_EQ(whole, -42);
  for (const char* bad : {"4.2", "", "-", "+", "+-5", "--5", "5-", "0x10"})
    EXPECT_FALSE(TryParseInt(bad, whole)) << bad;
  EXPECT_TRUE(TryParseInt("+5", whole));
  EXPECT_EQ(whole, 5);
  EXPECT_THROW(ParseInt("99999999999"), EConvertError);
  EXPECT_THROW(ParseReal("x"), EConvertError);
}

// The fast paths (to_chars, with the digit path for what it cannot decide)
// write exactly what the digit path writes, over values chosen where they
// could part: every magnitude, decimal halves (stored just off half-way),
// exact binary halves at the written digit, carries into a new digit,
// negative zero and values that round to zero, huge, tiny and subnormal.
std::vector<double> ValuesWhereFormattingCouldPart() {
  std::vector<double> values = {0.0,     -0.0,    1e300,  -1e300, 1e-300, 4.9e-324, -2.2e-308,
                                9.99999, 0.99999, 999.95, 0.0005, -0.0005, 1e19,   1e22,
                                9007199254740993.0, 1234567890123455.0, 12345678901234550.0,
                                -9.999999999999995, 0.1 + 0.2};
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 410; ++i) values.push_back(unit(random) * std::pow(10.0, i % 41 - 20));
  for (int decimals = 0; decimals <= 12; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    for (int i = 0; i < 15; ++i) {
      const double whole = static_cast<double>(static_cast<std::int64_t>(unit(random) * 1e4));
      values.push_back((whole * 10 + 5) / (scale * 10));  // x.xx5, as a decimal text
      values.push_back(std::ldexp(std::round(unit(random) * 4096) * 2 + 1, -decimals - 1));
      values.push_back(-(whole + 1 - 0.4 / scale));  // carries into a new digit
    }
  }
  return values;
}

// Where the integer paths of the fixed and general notations could part from
// the digit path: any bit pattern, exact halves with many decimals, the edges
// of their 64-bit result (1.8e19 with no decimals, 1.8e16 with three) and of
// the shift, whole numbers beyond 2^53, subnormals, powers of ten and their
// neighbours (the first digit's place), values rounding into a new digit.
std::vector<double> ValuesAtTheEdgesOfFixedFormatting() {
  std::vector<double> values = {1.8446744073709550e19, 1.8446744073709552e19, 1.8446744073709550e16,
                                1.8446744073709552e16, 1.8446744073709552e15, 9.2233720368547758e18,
                                std::ldexp(1.0, 63),   std::ldexp(1.0, 64),   std::ldexp(1.0, 53) + 2,
                                std::ldexp(1.0, -117), std::ldexp(1.0, -1074), std::ldexp(3.0, -30),
                                std::ldexp(1.0, -28) * 5, 0.5,               -0.5,
                                1e15 + 0.5,            -(1e15 + 0.5),         4503599627370495.5};
  for (int power = -25; power <= 25; ++power) {
    const double ten = std::pow(10.0, power);
    values.insert(values.end(), {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300),
                                 ten * 9.9999999999999995, ten * 0.99999999999999994, -ten * 5});
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 300; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  // Full 53-bit significands at the magnitudes files hold, and a little beyond.
  std::uniform_int_distribution<int> binaryExponent(-125, 15);
  for (int i = 0; i < 1000; ++i) {
    const auto significand = static_cast<double>(random() >> 11);
    values.push_back(std::ldexp(i % 2 == 0 ? significand : -significand, binaryExponent(random)));
  }
  std::uniform_int_distribution<std::int64_t> whole(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
  for (int exponent = 1; exponent <= 30; ++exponent)
    for (int i = 0; i < 20; ++i)
      values.push_back(std::ldexp(static_cast<double>(whole(random) * 2 + 1), -exponent));
  return values;
}

// Short decimals are read without from_chars; every one must read as the
// very double from_chars gives, including at the edges of that path.
TEST(NumbersTest, ShortDecimalsReadAsFromCharsReadsThem) {
  auto fromChars = [](const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  std::vector<std::string> texts = {"0",     "-0",   "-0.000", "5.",   "1..2", "123456789012345",
                                    "1234567890123456", "0.1",  "0.3",  "9007199254740993",
                                    "99999999999999.9", "-0.000000000000001", "1.0000000000000",
                                    "000000000000000.5"};
  std::mt19937_64 random(20261214);
  for (int i = 0; i < 200000; ++i) {
    const int whole = static_cast<int>(random() % 9) + 1;
    const int decimals = static_cast<int>(random() % 16);
    std::string text = random() % 4 == 0 ? "-" : "";
    for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + random() % 10);
    if (decimals > 0) text += '.';
    for (int d = 0; d < decimals; ++d) text += static_cast<char>('0' + random() % 10);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    double value = 0;
    const bool read = TryParseReal(text, value);
    const bool wellFormed = text.find("..") == std::string::npos;
    ASSERT_EQ(read, wellFormed) << text;
    if (read) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(fromChars(text)))
          << text;
    }
  }
}

TEST(NumbersTest, IntegerPathEdgesWriteWhatTheDigitPathWrites) {
  for (double value : ValuesAtTheEdgesOfFixedFormatting()) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    for (int decimals : {0, 1, 2, 3, 4, 6, 12, 18, 26, 27, 28, 31}) {
      ASSERT_EQ(FormatFixed(value, 15, decimals), FormatFixedByDigits(value, 15, decimals))
          << decimals;
    }
    for (int precision : {1, 3, 12, 16, 18})
      ASSERT_EQ(FloatToStrF(value, TFloatFormat::General, precision, 0),
                FloatToStrFByDigits(value, TFloatFormat::General, precision, 0))
          << precision;
  }
}

TEST(NumbersTest, AppendedFixedNumbersFollowTheText) {
  std::string line = "x";
  AppendFixed(line, -2.5, 8, 3);
  AppendFixed(line, 1234.5, 3, 0);
  EXPECT_EQ(line, "x  -2.5001235");
  line.clear();
  AppendFixed(line, 0.5, 100, 1);  // wider than any buffer of the module
  EXPECT_EQ(line, std::string(97, ' ') + "0.5");
  EXPECT_THROW(AppendFixed(line, std::nan(""), 8, 3), EConvertError);
}

TEST(NumbersTest, FastPathsWriteWhatTheDigitPathWrites) {
  for (double value : ValuesWhereFormattingCouldPart()) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    ASSERT_EQ(FormatScientific23(value), FormatScientific23ByDigits(value));
    for (int decimals = 0; decimals <= 12; ++decimals)
      ASSERT_EQ(FormatFixed(value, 10, decimals), FormatFixedByDigits(value, 10, decimals))
          << decimals;
    for (int precision : {1, 4, 7, 15})
      for (int digits : {0, 2, 5, 18})
        ASSERT_EQ(FloatToStrF(value, TFloatFormat::Fixed, precision, digits),
                  FloatToStrFByDigits(value, TFloatFormat::Fixed, precision, digits))
            << precision << " " << digits;
    for (int precision : {0, 1, 2, 4, 7, 12, 15, 17, 18})
      ASSERT_EQ(FloatToStrF(value, TFloatFormat::General, precision, 2),
                FloatToStrFByDigits(value, TFloatFormat::General, precision, 2))
          << precision;
  }
}

// I(w) written in place is FormatInt's text, with its lead in front, at every
// digit count, the sign, INT_MIN and INT_MAX, and widths below the length;
// nothing lands beyond the blanks the slack allows.
TEST(NumbersTest, IntegersWrittenInPlaceAreFormatIntsText) {
  std::vector<int> values = {0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                             std::numeric_limits<int>::min() + 1};
  for (std::int64_t ten = 1; ten <= 1000000000; ten *= 10)
    for (std::int64_t value : {ten - 1, ten, ten + 1, 5 * ten})
      if (value <= std::numeric_limits<int>::max()) {
        values.push_back(static_cast<int>(value));
        values.push_back(static_cast<int>(-value));
      }
  std::mt19937 random(21);
  for (int i = 0; i < 200; ++i) values.push_back(static_cast<int>(random()));
  for (int value : values)
    for (int width : {-3, 0, 1, 2, 4, 8, 10, 11, 12, 16, 17, 40})
      for (int lead : {-1, 0, 2, 4, 20}) {
        char buffer[160];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        char* const end = PutInt(buffer, value, width, lead);
        const std::string expected =
            std::string(static_cast<std::size_t>(std::max(lead, 0)), ' ') + FormatInt(value, width);
        ASSERT_EQ(std::string(buffer, end), expected)
            << value << " I(" << width << ") after " << lead;
        const auto written = static_cast<std::size_t>(end - buffer);
        for (std::size_t i = written; i < sizeof buffer; ++i)
          ASSERT_TRUE(buffer[i] == '#' || (buffer[i] == ' ' && i < written + kPutSlack)) << i;
      }
}

// R(w,d) written in place is the digit path's text, with its lead in front,
// wherever that path takes the value; the usual coordinates it always takes,
// what is not finite never. Nothing lands beyond the blanks the slack allows.
TEST(NumbersTest, FixedNumbersWrittenInPlaceAreTheDigitPathsText) {
  std::vector<double> values = ValuesAtTheEdgesOfFixedFormatting();
  const std::vector<double> more = ValuesWhereFormattingCouldPart();
  values.insert(values.end(), more.begin(), more.end());
  for (double value : values) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    for (int decimals : {-1, 0, 1, 3, 4, 12, 19, 20, 27, 28})
      for (int width : {0, 5, 13, 31, 48})
        for (int lead : {0, 2}) {
          std::array<char, 2 + 48 + kPutFixedLongest + kPutSlack + 8> buffer;
          buffer.fill('#');
          char* const end = PutFixed(buffer.data(), value, width, decimals, lead);
          if (end == nullptr) {
            ASSERT_FALSE(std::fabs(value) < 1e15 && decimals <= 3) << decimals;
            ASSERT_EQ(buffer[0], '#');
            continue;
          }
          const std::string expected = std::string(static_cast<std::size_t>(lead), ' ') +
                                       FormatFixedByDigits(value, width, decimals);
          ASSERT_EQ(std::string(buffer.data(), end), expected) << width << " " << decimals;
          const auto written = static_cast<std::size_t>(end - buffer.data());
          ASSERT_LE(written, static_cast<std::size_t>(lead + std::max(width, kPutFixedLongest)));
          for (std::size_t i = written; i < buffer.size(); ++i)
            ASSERT_TRUE(buffer[i] == '#' || (buffer[i] == ' ' && i < written + kPutSlack)) << i;
        }
  }
  for (double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    char buffer[80];
    EXPECT_EQ(PutFixed(buffer, bad, 13, 3), nullptr);
  }
}
