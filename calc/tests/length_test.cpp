// Fractions as answers: what is a fraction, and the once-rounded quotient,
// checked against the platform's own correctly rounded division and
// decimal conversion.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "calc/length.h"
#include "console.h"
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
      // thou and cm, in any case, with a blank or none
      {"3 thou", false, 6, 0.003}, {"3thou", true, 5, 0.0762}, {"3 THOU", false, 6, 0.003}, {"2.5 cm", true, 6, 25},
      {"2.5cm", false, 5, 25 / 25.4}, {"2.5 CM", true, 6, 25}, {"1/2 Thou", false, 8, 0.0005}, {"3 thous", false, 1, 3},
  };
  for (const auto& c : cases) {
    double got = -7;
    EXPECT_EQ(calc::scan_length(c.text, c.millimetres, &got), c.length) << c.text;
    EXPECT_DOUBLE_EQ(got, c.length ? c.want : -7) << c.text;
  }
}

TEST(Length, TheQuestionReadsLengthsWhereVinReadsNumbers) {
  // a line cut by the reader is no answer where the length or its unit
  // runs into the cut
  testing_support::Console console("1 9/16\n\n3,175\n2.5 in\n1/0\n" + std::string(4092, ' ') + "1/3" + "3\n" +
                                   std::string(4091, ' ') + "1/3\n25.4 mm\n1,234.5\n" + std::string(4092, ' ') +
                                   "1 mm\n");
  const double want[] = {1.5625, 0.125, 3.175, 2.5, 1, 0.125, 1.0 / 3.0, 1, 0.125, 0.125};
  for (double w : want) {
    double v = -1;
    calc::ask_for_length("Width", &v, 0.125, "in", false);
    EXPECT_EQ(console.output(), "Width [0.125 in] ? ");
    EXPECT_DOUBLE_EQ(v, w);
  }
}

// Where the reader cuts a line, what it kept may be the start of a longer
// length: a fraction whose stroke or denominator was cut off is no answer,
// nor is a number whose unit word was, nor one that runs into a character
// the cut splits. Each line keeps its text up to the stroke | and drops
// what follows.
TEST(Length, ALengthCutShortByTheLineIsNoAnswer) {
  const struct {
    const char* kept;
    const char* dropped;
    double want;  // 0.125: the default
  } cases[] = {
      {"1 9", "/16", 0.125},   {"1 9 ", "/ 16", 0.125}, {"9 ", "/ 32", 0.125}, {"9 /", " 32", 0.125},
      {"9/", "32", 0.125},     {"1-9", "/16", 0.125},   {"1 9/1", "6", 0.125}, {"2.5 m", "m", 0.125},
      // the cut splits a Unicode space: what it kept of one is no blank
      {"25.4\xc2", "\xa0mm", 0.125}, {"1\xe2\x80", "\xaf" "9/16", 0.125}, {"1 in\xe3", "\x80\x80", 0.125},
      // what follows cannot change what was kept
      {"1 9/16 x", "yz", 1.5625}, {"0.5 x", "yz", 0.5}, {"2.5 mm ", "thick", 2.5 / 25.4}, {"1.5 /", "2", 1.5},
      {"3/8 \xc3\xa9", "x", 0.375}, {"0.5 \xc3", "\xa9", 0.5}, {"0.5 \xa9", "\xa9", 0.5},
  };
  std::string input;
  for (const auto& c : cases) {
    const std::string kept(c.kept);
    input += std::string(valio::VIN_LINE_MAX - kept.size(), ' ') + kept + c.dropped + "\n";
  }
  testing_support::Console console(input);
  for (const auto& c : cases) {
    double v = -1;
    calc::ask_for_length("Width", &v, 0.125, "in", false);
    EXPECT_EQ(console.output(), "Width [0.125 in] ? ");
    EXPECT_DOUBLE_EQ(v, c.want) << c.kept << "|" << c.dropped;
  }
}

TEST(Angle, ReadsWhatAMachinistWrites) {
  const struct {
    const char* text;
    std::size_t length;  // 0: not an angle
    double want;
  } cases[] = {
      // numbers and fractions as a length's, with a comma for the point
      {"30", 2, 30},
      {"-45", 3, -45},
      {"22,5", 4, 22.5},
      {"7 1/2", 5, 7.5},
      {"1e3", 3, 1000},
      {"", 0, 0},
      {"north", 0, 0},
      {"1,234.5", 0, 0},
      // the degree sign or word, with a blank or none, in any case
      {"30\u00b0", 4, 30},
      {"30 \u00b0", 5, 30},
      {"30\u00a0\u00b0", 6, 30},
      {"30deg", 5, 30},
      {"30 Deg", 6, 30},
      {"30 degree", 9, 30},
      {"30 DEGREES", 10, 30},
      {"30\u00b0 from jaw 1", 4, 30},
      {"30 deg.", 6, 30},
      // a word counts only when a blank, a punctuation mark or the end follows it;
      // a length's unit is no angle's and converts nothing
      {"30 degs", 2, 30},
      {"30 de", 2, 30},
      {"30 mm", 2, 30},
      {"1 in", 1, 1},
      {"30\u00c2", 2, 30},
  };
  for (const auto& c : cases) {
    double got = -7;
    std::size_t looked = 0;
    EXPECT_EQ(calc::read_angle(c.text, &got, &looked), c.length) << c.text;
    EXPECT_DOUBLE_EQ(got, c.length ? c.want : -7) << c.text;
  }
}

TEST(Angle, TheQuestionShowsItsOwnUnitAndCutShortIsNoAnswer) {
  const std::string kept = "30\xc2";
  const std::string input = "45\xc2\xb0\n\n" + std::string(valio::VIN_LINE_MAX - kept.size(), ' ') + kept + "\xb0\n";
  testing_support::Console console(input);
  const double wants[] = {45, 0, 0};  // the last: its sign cut in two
  for (double want : wants) {
    double v = -1;
    calc::ask_for_angle("Angle", &v, 0.0, "deg");
    EXPECT_EQ(console.output(), "Angle [0 deg] ? ");
    EXPECT_DOUBLE_EQ(v, want);
  }
}

}  // namespace
