// Lengths as answers: what is a fraction, and the once-rounded quotient,
// checked against the platform's own correctly rounded division and
// decimal conversion; what a length is, and when an answer is one whole.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "calc/length.h"
#include "fraction.h"
#include "valio/valio.h"

namespace {

using calc::detail::read_fraction;

TEST(Fraction, WhatIsReadAsOne) {
  const std::string tenths = "1" + std::string(399, '0') + "/1" + std::string(400, '0');
  const struct {
    std::string text;
    std::size_t length;  // 0: not a fraction
    double want;
  } cases[] = {
      {"1/8", 3, 0.125}, {"9/32", 4, 0.28125}, {"1 9/16", 6, 1.5625}, {"1-9/16", 6, 1.5625},
      {"1 \t 9/16 in", 8, 1.5625}, {"-3/8", 4, -0.375}, {"+3/8", 4, 0.375}, {" \t9/32", 6, 0.28125},
      {"-1 1/2", 6, -1.5}, {"0/7", 3, 0.0}, {"-0/7", 4, -0.0}, {"007/010", 7, 0.7}, {"0 3/4", 5, 0.75},
      {"1/2/3", 3, 0.5}, {"3/4e2", 3, 0.75}, {"1 1/2 3/4", 5, 1.5}, {tenths, tenths.size(), 0.1},
      // blanks around the stroke, and any Unicode space as a blank
      {"1 /2", 4, 0.5}, {"1/ 2", 4, 0.5}, {"9 / 32", 6, 0.28125}, {"1 9 / 16", 8, 1.5625}, {"1 9 /16", 7, 1.5625},
      {"1-9 / 16", 8, 1.5625}, {"9\t/\t32", 6, 0.28125}, {"1\u00a09/16", 7, 1.5625}, {"9\u2009/\u200932", 10, 0.28125},
      {"\u30001\u30009/16", 11, 1.5625}, {"\u202f3/8", 6, 0.375},
      // not fractions: read as any other number would be
      {"1/0", 0, 0}, {"1 1/0", 0, 0}, {"1.5/2", 0, 0}, {"1 / 0", 0, 0}, {"1 2 /", 0, 0}, {"/2", 0, 0},
      {"1/", 0, 0}, {"1 2", 0, 0}, {"1--1/2", 0, 0}, {"1 - 1/2", 0, 0}, {"1 -1/2", 0, 0}, {"- 1/2", 0, 0},
      {"1.5 1/2", 0, 0}, {"", 0, 0}, {"abc", 0, 0}, {"0x1/2", 0, 0},
      // W x B + A carried past the words of A: into one more word, and
      // through several
      {"1 18446744073709551615/1", 24, 18446744073709551616.0},
      {"1 79228162514264337593543950335/1", 33, 79228162514264337593543950336.0},
  };
  for (const auto& c : cases) {
    double got = 12345.0;
    EXPECT_EQ(read_fraction(c.text.c_str(), &got), c.length) << c.text;
    if (c.length == 0) {
      EXPECT_EQ(got, 12345.0) << c.text << ": written although not a fraction";
    } else {
      EXPECT_EQ(got, c.want) << c.text;
      EXPECT_EQ(std::signbit(got), std::signbit(c.want)) << c.text;
    }
  }
}

// For integers below 2^53 the platform's division is the quotient rounded
// once, so the two must agree on every one.
TEST(Fraction, AgreesWithCorrectlyRoundedDivision) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 20000; ++i) {
    const int top_bits = 1 + static_cast<int>(random() % 53);
    const int bottom_bits = 1 + static_cast<int>(random() % 53);
    const std::uint64_t a = random() >> (64 - top_bits);
    const std::uint64_t b = (random() >> (64 - bottom_bits)) | 1u;
    const std::string text = std::to_string(a) + "/" + std::to_string(b);
    double got = 0;
    ASSERT_EQ(read_fraction(text.c_str(), &got), text.size()) << text;
    EXPECT_EQ(got, static_cast<double>(a) / static_cast<double>(b)) << text;
  }
  // a whole number and a fraction whose sum stays exact below 2^53
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t b = 1 + random() % 100000;
    const std::uint64_t a = random() % b;
    const std::uint64_t w = random() % 1000000000;
    const std::string text = std::to_string(w) + " " + std::to_string(a) + "/" + std::to_string(b);
    double got = 0;
    ASSERT_EQ(read_fraction(text.c_str(), &got), text.size()) << text;
    EXPECT_EQ(got, static_cast<double>(w * b + a) / static_cast<double>(b)) << text;
  }
}

// Quotients by and of powers of ten are decimal numbers, which the
// platform's conversion rounds correctly at every magnitude: among the
// subnormals, past the double range, and on ties.
TEST(Fraction, AgreesWithDecimalConversionAtEveryMagnitude) {
  for (const char* digits : {"1", "3", "5", "9", "17976931348623157", "24703282292062327", "123456789"}) {
    for (int k = 0; k <= 340; k += (k < 300 ? 7 : 1)) {
      const std::string zeros(static_cast<std::size_t>(k), '0');
      const std::string small = std::string(digits) + "/1" + zeros;
      const std::string large = std::string(digits) + zeros + "/1";
      double got_small = -1, got_large = -1;
      ASSERT_NE(read_fraction(small.c_str(), &got_small), 0u) << small;
      ASSERT_NE(read_fraction(large.c_str(), &got_large), 0u) << large;
      const std::string exponent = std::to_string(k);
      EXPECT_EQ(got_small, std::strtod((std::string(digits) + "e-" + exponent).c_str(), nullptr)) << small;
      EXPECT_EQ(got_large, std::strtod((std::string(digits) + "e" + exponent).c_str(), nullptr)) << large;
    }
  }
  // as many digits as a line holds
  const struct {
    std::string text;
    double want;
  } longest[] = {
      {std::string(2047, '9') + "/" + std::string(2047, '9'), 1.0},
      {"1" + std::string(2046, '0') + "/1" + std::string(2047, '0'), 0.1},
      {std::string(2000, '7') + " 1/" + std::string(2093, '9'), HUGE_VAL},
      {"1/" + std::string(4094, '9'), 0.0},
  };
  for (const auto& c : longest) {
    double got = -1;
    ASSERT_EQ(read_fraction(c.text.c_str(), &got), c.text.size());
    EXPECT_EQ(got, c.want) << c.text.substr(0, 12);
  }
  // halfway between two doubles: ties go to the even one
  double got = 0;
  read_fraction("9007199254740993/1", &got);
  EXPECT_EQ(got, 9007199254740992.0);
  read_fraction("9007199254740995/1", &got);
  EXPECT_EQ(got, 9007199254740996.0);
  read_fraction("18014398509481986/2", &got);
  EXPECT_EQ(got, 9007199254740992.0);
}

TEST(Length, ReadsWhatAMachinistWrites) {
  const struct {
    const char* text;
    bool millimetres;
    std::size_t length;  // 0: not a length
    double want;
  } cases[] = {
      // numbers and fractions, as before
      {"1 9/16", false, 6, 1.5625}, {"3/4", false, 3, 0.75}, {"1/0", false, 1, 1}, {"-.5", false, 3, -0.5},
      {"abc", false, 0, 0}, {"", false, 0, 0}, {"0x10", false, 1, 0}, {"nan", false, 0, 0},
      {"0.5 extra words", false, 3, 0.5}, {"1+9/16", false, 1, 1}, {"1e-3", false, 4, 0.001},
      // a comma for the point
      {"3,175", true, 5, 3.175}, {"25,4", true, 4, 25.4}, {"1,5 extra words", false, 3, 1.5}, {",5", false, 2, 0.5},
      {"-2,5e1", false, 6, -25}, {"1,5/2", false, 3, 1.5}, {"1,", false, 2, 1}, {"1.5.", false, 3, 1.5},
      // two separators: thousands, not a length
      {"1,234.5", false, 0, 0}, {"1.234,5", false, 0, 0}, {"1,234,567", false, 0, 0}, {"1..5", false, 0, 0},
      // a unit, with a blank or none, in any case, converted into the units asked
      {"25.4 mm", false, 7, 1}, {"25.4mm", false, 6, 1}, {"1 in", true, 4, 25.4}, {"1/8\"", false, 4, 0.125},
      {"1 9/16 in", true, 9, 39.6875}, {"12.7 mm thick", false, 7, 0.5}, {"2.5 inches", false, 10, 2.5},
      {"2.5 inches", true, 10, 63.5}, {"1 INCH", true, 6, 25.4}, {"3 Millimetres", true, 13, 3},
      {"254 millimeters", false, 15, 10}, {"1 millimetre", false, 12, 1 / 25.4}, {"1 millimeter", false, 12, 1 / 25.4},
      {"1 mm", true, 4, 1}, {"1 in", false, 4, 1}, {"1\t\"", false, 3, 1},
      // a unit word counts only when a blank, a punctuation mark or the end follows it
      {"3 mmm", false, 1, 3}, {"3 inn", true, 1, 3}, {"2 i", false, 1, 2}, {"3 mm2", false, 1, 3},
      {"3 mm.", false, 4, 3 / 25.4}, {"1 in.", true, 4, 25.4}, {"25.4 mm,", false, 7, 1}, {"3/8\").", false, 4, 0.375},
      {"1 inch;", true, 6, 25.4}, {"2 in)", true, 4, 50.8},
      // any Unicode space is a blank, before the number and before the unit
      {"25.4\u00a0mm", false, 8, 1}, {"1\u2002in", true, 6, 25.4}, {"\u00a0\u00a01/8\u3000in", true, 12, 3.175},
      {"2\u205fmm", false, 6, 2 / 25.4}, {"2\u1680mm", false, 6, 2 / 25.4}, {"2\u200bmm", false, 1, 2},
      {"2\u2000mm", false, 6, 2 / 25.4}, {"2\u200amm", false, 6, 2 / 25.4}, {"1\u200ain", true, 6, 25.4},
      // thou and cm, in any case, with a blank or none
      {"3 thou", false, 6, 0.003}, {"3thou", true, 5, 0.0762}, {"3 THOU", false, 6, 0.003}, {"2.5 cm", true, 6, 25},
      {"2.5cm", false, 5, 25 / 25.4}, {"2.5 CM", true, 6, 25}, {"1/2 Thou", false, 8, 0.0005}, {"3 thous", false, 1, 3},
      // mil and mils (0.001 in), um (0.001 mm)
      {"3 mil", false, 5, 0.003}, {"3 mils", true, 6, 0.0762}, {"3MIL", false, 4, 0.003}, {"3 milss", false, 1, 3},
      {"75 um", true, 5, 0.075}, {"254um", false, 5, 0.01}, {"75 UM", true, 5, 0.075}, {"2 mill", false, 1, 2},
  };
  for (const auto& c : cases) {
    double got = -7;
    EXPECT_EQ(calc::scan_length(c.text, c.millimetres, &got), c.length) << c.text;
    EXPECT_DOUBLE_EQ(got, c.length ? c.want : -7) << c.text;
  }
}

using calc::Reading;

// An answer as the reader is handed it: its bytes, NUL bytes included.
Reading read_whole(const std::string& text, bool millimetres, double* value) {
  return calc::read_whole_length(text.c_str(), text.size(), millimetres, value);
}

TEST(Length, AnAnswerIsALengthOnlyWhenTheWholeOfItReads) {
  constexpr Reading kLength = Reading::length, kNot = Reading::not_a_length, kEmpty = Reading::empty;
  const std::string nul("0.5\0", 4);
  const struct {
    std::string text;
    bool millimetres;
    Reading want;
    double value;  // for a length
  } cases[] = {
      // every form the reader takes, with blanks around it
      {"0.125", false, kLength, 0.125}, {" 1 9/16 ", false, kLength, 1.5625}, {"3,175", true, kLength, 3.175},
      {"\t-.5\t", false, kLength, -0.5}, {"1e-3", false, kLength, 0.001}, {"25.4 mm", false, kLength, 1},
      {"\u00a01/8\"\u3000", false, kLength, 0.125}, {"2.5 cm", true, kLength, 25}, {"3 thou", false, kLength, 0.003},
      {"1\u200ain", true, kLength, 25.4}, {"1\u2000in", true, kLength, 25.4}, {"1e999", false, kLength, HUGE_VAL},
      // a closing mark after it, as at the end of a sentence
      {"1 in.", true, kLength, 25.4}, {"1 in.", false, kLength, 1}, {"3 mm,", true, kLength, 3}, {"1.5.", false, kLength, 1.5},
      {"9/32\").", false, kLength, 0.28125}, {"2 inch;", false, kLength, 2}, {"0.5 ", false, kLength, 0.5},
      // new unit words and signs: mil, mils, um, µm, μm, ” and ″ for ", the fraction slash
      {"3 mil", false, kLength, 0.003}, {"3 mils", false, kLength, 0.003}, {"75 um", true, kLength, 0.075},
      {"75 \u00b5m", true, kLength, 0.075}, {"75 \u03bcm", true, kLength, 0.075}, {"254\u00b5m", false, kLength, 0.01},
      {"9/32\u201d", false, kLength, 0.28125}, {"1\u2033", true, kLength, 25.4}, {"1\u2044" "2", false, kLength, 0.5},
      {"1 9\u204416 in", false, kLength, 1.5625}, {"1 \u201d", true, kLength, 25.4},
      // full-width digits and signs, as a Japanese input method types them
      {"\uff10.\uff15", false, kLength, 0.5}, {"\uff10\uff0e\uff15", false, kLength, 0.5},
      {"\uff0d\uff11\uff0f\uff14", false, kLength, -0.25}, {"\uff13\uff0c\uff11\uff17\uff15", true, kLength, 3.175},
      {"\uff12\uff15\u3000\uff4d\uff4d", false, kLength, 25.0 / 25.4}, {"\uff11\uff0f\uff18\uff02", false, kLength, 0.125},
      // a byte-order mark at the start is skipped; anywhere else it is no blank
      {"\ufeff0.5", false, kLength, 0.5}, {"\ufeff", false, kEmpty, 0}, {"0.5\ufeff", false, kNot, 0},
      {"\ufeff\ufeff0.5", false, kNot, 0},
      // nothing, or blanks alone: the default, unsaid
      {"", false, kEmpty, 0}, {"   ", false, kEmpty, 0}, {"\t\u00a0\u3000", false, kEmpty, 0},
      // anything else is not a length
      {"o.28", false, kNot, 0}, {"0.5 ft", false, kNot, 0}, {"0.3 m", false, kNot, 0}, {"0.1'", false, kNot, 0},
      {"1.5/2", false, kNot, 0}, {"1/2.5", false, kNot, 0}, {"0x10", false, kNot, 0}, {"1 inchs", true, kNot, 0},
      {"1 \u201d\u201d", true, kNot, 0}, {"3 ft", false, kNot, 0}, {"75 \u00b5", true, kNot, 0},
      {"1/0", false, kNot, 0}, {"1 9", false, kNot, 0}, {"1+9/16", false, kNot, 0}, {"nan", false, kNot, 0},
      {"inf", false, kNot, 0}, {"1,234.5", false, kNot, 0}, {"2.5 in thick", false, kNot, 0}, {"3 mmm", false, kNot, 0},
      {"2\u200bmm", false, kNot, 0}, {"(1 in)", false, kNot, 0}, {".", false, kNot, 0}, {"in", false, kNot, 0},
      {"1 in. 2", false, kNot, 0}, {"\uff10x10", false, kNot, 0}, {"\xef\xbc", false, kNot, 0},
      {"1\xef\xbd" "P", false, kNot, 0},  // a full-width form's first bytes before no continuation byte
      // a control character anywhere but a tab, a NUL among them
      {nul, false, kNot, 0}, {std::string("\0", 1), false, kNot, 0}, {"0.5\r", false, kNot, 0},
      {"0\x01.5", false, kNot, 0}, {"0.5\x7f", false, kNot, 0}, {"\v0.5", false, kNot, 0},
      // as long as a line is kept, and one byte longer
      {std::string(4094, ' ') + "1", false, kLength, 1}, {std::string(4095, ' ') + "1", false, kNot, 0},
      {std::string(4096, ' '), false, kNot, 0},
  };
  for (const auto& c : cases) {
    double got = -7;
    EXPECT_EQ(read_whole(c.text, c.millimetres, &got), c.want) << c.text.substr(0, 40);
    EXPECT_DOUBLE_EQ(got, c.want == kLength ? c.value : -7) << c.text.substr(0, 40);
  }
}

// Under a locale whose decimal sign is neither a full stop nor a comma,
// the prompt shows it, and the answer may be typed in it.
TEST(Length, TheDecimalSignNumbersAreShownInReadsAsThePoint) {
  const struct {
    const char* point;
    const char* group;
    const char* text;
    Reading want;
    double value;
  } cases[] = {
      {"\u066b", "\u066c", "1\u066b5", Reading::length, 1.5},  {"\u066b", "\u066c", "\u066b125 in", Reading::length, 0.125},
      {"\u066b", "\u066c", "1.5", Reading::length, 1.5},       {"\u066b", "\u066c", "3,175", Reading::length, 3.175},
      {"\u066b", "\u066c", "1\u066c5", Reading::not_a_length, 0}, {"\u066b", "\u066c", "1\u066b5\u066b5", Reading::not_a_length, 0},
      {",", ".", "1,5", Reading::length, 1.5},                 {",", ".", "1.5", Reading::length, 1.5},
      {".", ",", "1\u066b5", Reading::not_a_length, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(valio::set_number_signs(c.point, c.group));
    double got = -7;
    const Reading read = read_whole(c.text, false, &got);
    ASSERT_TRUE(valio::set_number_signs(".", ","));
    EXPECT_EQ(read, c.want) << c.point << " " << c.text;
    EXPECT_DOUBLE_EQ(got, c.want == Reading::length ? c.value : -7) << c.point << " " << c.text;
  }
}

// A list typed in one units, shown in the other: each length that carries
// no unit is given the one it was typed in, and the rest stays as typed.
TEST(Length, AListGivesItsUnitToEachLengthThatLacksOne) {
  const struct {
    const char* text;
    const char* unit;
    const char* want;  // empty: no list, or no room
  } cases[] = {
      {"1/2; 0.025 in", "in", "1/2 in; 0.025 in"},
      {"3/8 0.025 0.01", "mm", "3/8 mm 0.025 mm 0.01 mm"},
      {"  0.5;; 1\"  2 thou; ", "in", "  0.5 in;; 1\"  2 thou; "},
      {"25 mm 1", "in", "25 mm 1 in"},
      {"0.5", "in", "0.5 in"},
      {"", "in", ""},
      {"  ", "in", ""},
      {"0.5 x", "in", ""},
      {"0.5;x", "in", ""},
  };
  for (const auto& c : cases) {
    char out[64] = "unchanged";
    const std::size_t n = calc::list_with_unit(c.text, std::strlen(c.text), c.unit, out, sizeof out);
    EXPECT_STREQ(out, c.want[0] != '\0' ? c.want : "unchanged") << c.text;
    EXPECT_EQ(n, std::strlen(c.want)) << c.text;
  }
  // the new text and its NUL in the room there is, or nothing
  const char* const text = "1 2";
  for (std::size_t size = 1; size <= 12; ++size) {
    char out[12] = "unchanged";
    const std::size_t n = calc::list_with_unit(text, 3, "in", out, size);
    EXPECT_EQ(n, size > 9 ? 9u : 0u) << size;
    EXPECT_STREQ(out, size > 9 ? "1 in 2 in" : "unchanged") << size;
  }
}

TEST(Angle, ReadsWhatAMachinistWritesAndNothingElse) {
  const struct {
    const char* text;
    Reading read;
    double want;
  } cases[] = {
      // numbers and fractions as a length's, with a comma for the point
      {"30", Reading::length, 30},
      {"-45", Reading::length, -45},
      {"22,5", Reading::length, 22.5},
      {"7 1/2", Reading::length, 7.5},
      {"1e3", Reading::length, 1000},
      {" \t", Reading::empty, 0},
      // the degree sign or word, with a blank or none, in any case, and a closing mark
      {"30\u00b0", Reading::length, 30},
      {"30 \u00b0", Reading::length, 30},
      {"30\u00a0\u00b0", Reading::length, 30},
      {"30deg", Reading::length, 30},
      {"30 Deg", Reading::length, 30},
      {"30 degree", Reading::length, 30},
      {"30 DEGREES", Reading::length, 30},
      {"30 deg.", Reading::length, 30},
      {"\uff13\uff10\u00b0", Reading::length, 30},  // full-width digits
      // anything more is no angle; a length's unit is none either
      {"30\u00b0 from jaw 1", Reading::not_a_length, 0},
      {"30 degs", Reading::not_a_length, 0},
      {"30 de", Reading::not_a_length, 0},
      {"30 mm", Reading::not_a_length, 0},
      {"1 in", Reading::not_a_length, 0},
      {"30\u00c2", Reading::not_a_length, 0},
      {"north", Reading::not_a_length, 0},
      {"1,234.5", Reading::not_a_length, 0},
  };
  for (const auto& c : cases) {
    double got = -7;
    const std::string text = c.text;
    EXPECT_EQ(calc::read_whole_angle(text.c_str(), text.size(), &got), c.read) << c.text;
    EXPECT_DOUBLE_EQ(got, c.read == Reading::length ? c.want : -7) << c.text;
  }
}
}  // namespace
