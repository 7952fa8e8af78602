// Classifying conversion specs, fitted decimals and showing one value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "console.h"
#include "valio/valio.h"

namespace {

using testing_support::Console;

std::string shown(const char* name, const void* ptr, const char* spec) {
  Console console("");
  valio::vpr(name, ptr, spec);
  return console.output();
}

// --- classifying specs ---

TEST(Classify, LettersGiveTheClassAndNoClassPrintsTheError) {
  struct Case {
    const char* spec;
    int want;
  };
  const Case cases[] = {
      {"lf", valio::VC_DOUBLE}, {"Lg", valio::VC_DOUBLE}, {"%8.3lf\n", valio::VC_DOUBLE},
      {"f", valio::VC_FLOAT},   {"E", valio::VC_FLOAT},   {"c", valio::VC_CHAR},
      {"s", valio::VC_STRING},  {"hd", valio::VC_BYTE},   {"hi", valio::VC_BYTE},
      {"hu", valio::VC_UBYTE},  {"d", valio::VC_INT},     {"5d", valio::VC_INT},
      {"u", valio::VC_UINT},    {"ld", valio::VC_LONG},   {"lu", valio::VC_ULONG},
      // u after d or i makes it unsigned, whatever the order
      {"du", valio::VC_UINT},   {"ud", valio::VC_UINT},   {"lid", valio::VC_LONG},
      // a c anywhere wins, then an s; l alone is the text class
      {"d secs", valio::VC_CHAR}, {"sc", valio::VC_CHAR}, {"%ld s", valio::VC_STRING},
      {"l", valio::VC_STRING},  {"L", valio::VC_STRING},
      // no class
      {"h", -3}, {"x", -1}, {"", -1}, {"hl", -1}};
  for (const Case& c : cases) {
    Console console("");
    const int got = valio::cf(c.spec);
    EXPECT_EQ(got, c.want) << "spec \"" << c.spec << "\"";
    EXPECT_EQ(console.output(), c.want < 0 ? "cf ERROR\n" : "") << "spec \"" << c.spec << "\"";
  }
}

// --- fitted decimals ---

TEST(FittedDecimals, DoublesUnderTheProgramsSpec) {
  struct Case {
    double value;
    int want;
  };
  const Case cases[] = {{0.125, 3}, {1.5625, 4}, {0.28125, 5}, {1.0, 0},   {0.1, 1},
                        {1.0 / 3, 9}, {5e-10, 0}, {-5e-10, 0}, {1e-9, 9}, {2.5, 1},
                        {-0.5, 1},  {1e300, 0},  {NAN, 10}, {INFINITY, 10}};
  for (const Case& c : cases) EXPECT_EQ(valio::ndp(&c.value, "lf"), c.want) << c.value;
}

TEST(FittedDecimals, FloatsAreReadBackAsFloatsAndOtherLettersCountTheirOwnWay) {
  const float third = 1.0f / 3;
  EXPECT_EQ(valio::ndp(&third, "f"), 8);
  const double big = 12345;
  EXPECT_EQ(valio::ndp(&big, "le"), 4);  // 1.2345e+04
  const double seven = 1234567;
  EXPECT_EQ(valio::ndp(&seven, "lg"), 7);  // significant digits
}

// The definition itself: format under the letter with 0 to 9 decimals, read
// the text back, and take the first that comes within 1e-9.
int reference_decimals(double v, bool as_float, char letter) {
  for (int i = 0; i <= 9; ++i) {
    char text[400];
    if (letter == 'F') {
      std::snprintf(text, sizeof text, "%.*F", i, v);
    } else {
      std::snprintf(text, sizeof text, "%.*f", i, v);
    }
    double back = std::strtod(text, nullptr);
    if (as_float) back = static_cast<float>(back);
    if (std::fabs(v - back) < 1e-9) return i;
  }
  return 10;
}

TEST(FittedDecimals, AgreeWithTheDefinitionNearEveryThreshold) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> decimals(0, 9);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int n = 0; n < 5000; ++n) {
    // values on, just inside and just outside the tolerance of a short decimal
    const double step = std::pow(10.0, -decimals(random));
    const double base = std::round(unit(random) * 1e4) * step;
    const double offsets[] = {0.0, 1e-9, -1e-9, 0.999e-9, 1.001e-9, unit(random) * 1e-8, unit(random)};
    for (double offset : offsets) {
      const double v = base + offset;
      ASSERT_EQ(valio::ndp(&v, "lf"), reference_decimals(v, false, 'f')) << std::hexfloat << v;
      ASSERT_EQ(valio::ndp(&v, "lF"), reference_decimals(v, false, 'F')) << std::hexfloat << v;
      const float f = static_cast<float>(v);
      ASSERT_EQ(valio::ndp(&f, "f"), reference_decimals(f, true, 'f')) << std::hexfloat << f;
    }
  }
}

// --- showing doubles ---

struct DoubleCase {
  const char* spec;
  double value;
  const char* want;
};

TEST(ShowDouble, FittedDecimalsGroupingAndLineEnds) {
  const DoubleCase cases[] = {
      {"lf", 0.125, "0.125"}, {"lf", 1.5625, "1.5625"}, {"lf", 0.28125, "0.28125"},
      {"lf", 1.0, "1"}, {"lf", 0.1, "0.1"}, {"lf", 2.5, "2.5"}, {"lf", -0.5, "-0.5"},
      {"lf", 1e-10, "0"}, {"lf", 9.99e-10, "0"}, {"lf", 1e-9, "0.000000001"},
      {"lf", 1234.5, "1,234.5"}, {"lf", 999999, "999,999"}, {"lf", 1000000, "1,000,000"},
      {"lf", 100, "100"}, {"lf", -1234.5, "-1,234.5"}, {"lf", -123.5, "-123.5"},
      {"lf", 0.1234567891234, "0.12345679"},
      // width and precision are dropped without a percent sign, kept with one
      {"8.3lf", 2.5, "2.5"}, {"%8.3lf", 2.5, "   2.500"}, {"%10.4lf", 1234.5, " 1,234.5000"},
      {"%Lf", 0.5, "0.500000"},
      // a line feed in the spec ends the line once
      {"\nlf", 2.0, "2\n"}, {"lf\n", 2.0, "2\n"}, {"%.1lf\n", 2.0, "2.0\n"},
      {"lf mm", 1234.5, "1,234.5 mm"},
      // only the number's own digits are grouped, not a full stop or digits in the caller's text
      {"lf in.", 1234.5, "1,234.5 in."}, {"%.1lf mm2", 1234.5, "1,234.5 mm2"},
      {"%.1lf.", 1234.5, "1,234.5."},
      {"lf", INFINITY, "inf"}, {"lf", NAN, "nan"},
  };
  for (const DoubleCase& c : cases) EXPECT_EQ(shown("", &c.value, c.spec), c.want) << c.spec << " " << c.value;
}

TEST(ShowDouble, EngineeringFormForExponents) {
  const double just_below_1000 = std::nextafter(1000.0, 0.0);
  const DoubleCase cases[] = {
      {"le", 12345, "12.345 E3"}, {"le", 0.012345, "12.345 E-3"}, {"le", -1500000, "-1.5 E6"},
      {"le", 4.7e-9, "4.7 E-9"}, {"le", 123456789, "123.456789 E6"},
      {"le", 1.0 / 3, "333.333333333 E-3"}, {"lE", 12345, "12.345 E3"},
      {"lg", 0.00001234, "12.34 E-6"}, {"le mm", 12345, "12.345 E3 mm"},
      {"%.3le\n", 1.2345e-6, "1.2345 E-6\n"}, {"%le%%", 12345, "12.345 E3%"},
      {"le", 1000, "1 E3"}, {"le", 100, "100 E0"}, {"le", 0.5, "500 E-3"},
      {"le", -0.5, "-500 E-3"}, {"le", 12000, "12 E3"}, {"le", just_below_1000, "1000 E0"},
      // an exponent-free general form is grouped like any number
      {"lg", 1234567, "1,234,567"},
      // zero and subnormals have no logarithm to start from, or no power of ten
      {"le", 0.0, "0 E0"}, {"le", -0.0, "0 E0"},
      {"le", 4.9406564584124654e-324, "4.940656458 E-324"},
      {"le", 2.2250738585072014e-308, "22.250738585 E-309"},
      {"le", DBL_MAX, "179.769313486 E306"},
  };
  for (const DoubleCase& c : cases) EXPECT_EQ(shown("", &c.value, c.spec), c.want) << c.spec << " " << c.value;
}

TEST(ShowDouble, LabelAndTheWidestFixedTextWhole) {
  const double v = 1.5;
  EXPECT_EQ(shown("x", &v, "lf"), "x = 1.5");
  // 309 digits with 102 commas
  const double top = DBL_MAX;
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", top);
  std::string want;
  const std::size_t n = std::strlen(digits);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) want += ',';
    want += digits[i];
  }
  EXPECT_EQ(shown("", &top, "lf"), want);
  const double bottom = -top;
  EXPECT_EQ(shown("", &bottom, "lf"), "-" + want);
}

// --- showing floats, integers, characters and texts ---

TEST(ShowFloat, NarrowedReadBackAndEngineeringForm) {
  const struct {
    const char* spec;
    float value;
    const char* want;
  } cases[] = {{"f", 1.0f / 3, "0.33333334"}, {"f", 1234.5f, "1,234.5"}, {"e", 12345.0f, "12.345 E3"},
               {"f", 0.1f, "0.1"}, {"e", 1.4e-45f, "1.4012985 E-45"}};
  for (const auto& c : cases) EXPECT_EQ(shown("", &c.value, c.spec), c.want) << c.spec << " " << c.value;
}

TEST(ShowInteger, EachWidthAndSignednessWithGrouping) {
  const std::uint8_t all_ones = 0xFF;
  const std::uint8_t letter = 65;
  const std::int16_t minus_thousand = -1000, plain = 42, four_digits = 1234;
  const std::uint16_t top16 = 65535;
  const std::int32_t int_min = INT32_MIN, mm = 12345;
  const std::uint32_t top32 = UINT32_MAX;
  const struct {
    const char* spec;
    const void* value;
    const char* want;
  } cases[] = {
      {"c", &letter, "A"}, {"%3c|", &letter, "  A|"}, {"hd", &all_ones, "-1"}, {"hu", &all_ones, "255"},
      {"d secs", &letter, "65 secs"},  // a character is never grouped
      {"5d", &plain, "   42"}, {"d", &minus_thousand, "-1,000"},
      {"7d", &four_digits, "   1,234"}, {"%d mm", &mm, "12,345 mm"}, {"%d mm2", &mm, "12,345 mm2"},
      {"No. 12: %d", &four_digits, "No. 12: 1,234"}, {"%d.", &mm, "12,345."},
      {"u", &top16, "65,535"}, {"x", &top16, "cf ERROR\nvpr ERROR\n"},
      {"ld", &int_min, "-2,147,483,648"}, {"lu", &top32, "4,294,967,295"},
      {"%lx u", &top32, "ffffffff u"}, {"%hhd", &all_ones, "-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown("", c.value, c.spec), c.want) << c.spec;
}

TEST(ShowText, WholeUpToTheLongestStoredText) {
  EXPECT_EQ(shown("", "abc", "s"), "abc");
  EXPECT_EQ(shown("label", "ab", "%-5s|"), "label = ab   |");
  const std::string longest(valio::VIN_TEXT_MAX, 'q');
  EXPECT_EQ(shown("", longest.c_str(), "s"), longest);
  // and the empty text, as nothing
  EXPECT_EQ(shown("", "", "s"), "");
  EXPECT_EQ(shown("label", "", "s"), "label = ");
}

// Up to 487, one below the formatted text's size, a width or precision of
// three digits is read whole and kept.
TEST(ShowDouble, AWidthOrPrecisionOfThreeDigitsIsReadWhole) {
  const double v = 2.5;
  const struct {
    const char* spec;
    std::string want;
  } cases[] = {
      {"%487lf", std::string(479, ' ') + "2.500000"},
      {"%-300.1lf|", "2.5" + std::string(297, ' ') + "|"},
      {"%.400lf", "2.5" + std::string(399, '0')},
      {"%100.0lf", std::string(99, ' ') + "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown("", &v, c.spec), c.want) << c.spec;
  // a text's precision cuts it and is never refused
  EXPECT_EQ(shown("", "abc", "%.600s"), "abc");
  EXPECT_EQ(shown("", "abc", "%487s"), std::string(484, ' ') + "abc");
}

// --- specs that cannot show the value ---

TEST(ShowErrors, BadSpecsPrintOnlyTheErrorLines) {
  const double v = 2.5;
  const struct {
    const char* spec;
    const char* want;
  } cases[] = {
      {"x", "cf ERROR\nvpr ERROR\n"}, {"h", "cf ERROR\nvpr ERROR\n"},
      {"l", "vpr ERROR\n"},           // the text class, with no conversion to show it
      {"ls", "vpr ERROR\n"},          // a wide text
      {"%d %d", "vpr ERROR\n"},       // two conversions
      {"%n d", "vpr ERROR\n"},        {"%*d", "vpr ERROR\n"}, {"%.*lf", "vpr ERROR\n"},
      {"%1$d", "vpr ERROR\n"},        {"%d deg", "vpr ERROR\n"},  // a float shown as an integer
      {"%500d", "vpr ERROR\n"},       {"%.600lf", "vpr ERROR\n"}, {"%lf%", "vpr ERROR\n"},
      {"%Lc", "vpr ERROR\n"},         {"%Ld", "vpr ERROR\n"},
      // a width or precision of 488, the formatted text's size, is refused in each of its digits
      {"%488lf", "vpr ERROR\n"},      {"%.488lf", "vpr ERROR\n"}, {"%1000lf", "vpr ERROR\n"},
      {"%99999999999999999999lf", "vpr ERROR\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown("name", &v, c.spec), c.want) << c.spec;
  // a spec longer than any format it could make
  EXPECT_EQ(shown("", &v, ("lf" + std::string(70, ' ')).c_str()), "vpr ERROR\n");
  // a text that does not fit the formatted text is refused, not cut
  const std::string too_long(2000, 'q');
  EXPECT_EQ(shown("", too_long.c_str(), "s"), "vpr ERROR\n");
}

// The text composed alone: whole in the room given, or an empty out and -1,
// and nothing written where there is no room at all.
TEST(ShowErrors, ComposedTextIsWholeOrEmpty) {
  const double v = 2.5;
  const struct {
    const char* spec;
    std::size_t size;
    int want;
    const char* out;
  } cases[] = {
      {"lf", 16, 3, "2.5"}, {"lf", 4, 3, "2.5"}, {"lf", 3, -1, ""}, {"%d %d", 16, -1, ""}, {"%500lf", 16, -1, ""},
  };
  for (const auto& c : cases) {
    char out[16] = "untouched";
    EXPECT_EQ(valio::vpr_text(out, c.size, &v, c.spec), c.want) << c.spec << " in " << c.size;
    EXPECT_STREQ(out, c.out) << c.spec << " in " << c.size;
  }
  char none[] = "untouched";
  EXPECT_EQ(valio::vpr_text(none, 0, &v, "lf"), -1);
  EXPECT_STREQ(none, "untouched");
}

}  // namespace
