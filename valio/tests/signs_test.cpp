// Numbers shown in a language's signs, and answers read the same whatever
// the signs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "console.h"
#include "valio/valio.h"

namespace {

using testing_support::Console;

constexpr const char* kNarrowNoBreakSpace = "\u202f";

// Every test starts and ends with the C locale's signs.
class Signs : public ::testing::Test {
 protected:
  void TearDown() override { ASSERT_TRUE(valio::set_number_signs(".", ",")); }
};

std::string shown(const void* ptr, const char* spec) {
  Console console("");
  valio::vpr("", ptr, spec);
  return console.output();
}

TEST_F(Signs, VprShowsTheNumberInTheSignsAndTheCallersTextAsWritten) {
  struct Case {
    const char* point;
    const char* group;
    double value;
    const char* spec;
    std::string want;
  };
  const Case cases[] = {
      {".", ",", 1234.5, "lf", "1,234.5"},  // the C locale's, as every program starts
      {",", ".", 1234.5, "lf", "1.234,5"},
      {",", ".", 0.4006, "lf", "0,4006"},
      {",", kNarrowNoBreakSpace, 1234567.25, "lf", std::string("1") + kNarrowNoBreakSpace + "234" +
                                                         kNarrowNoBreakSpace + "567,25"},
      {",", ".", -1e6, "lf", "-1.000.000"},
      // either sign alone the C locale's
      {".", "'", 1234.5, "lf", "1'234.5"}, {"\u066b", ",", 1234.5, "lf", "1,234\u066b" "5"},
      // the engineering form's mantissa too, never grouped
      {",", ".", 1.5e6, "lg", "1,5 E6"},
      // a caller's format: its own full stops and the padding stay
      {",", ".", 2.5, "%6.2lf mm.\n", "  2,50 mm.\n"},
      {",", ".", 1234.0, "%.1lf mm, or 0.5", "1.234,0 mm, or 0.5"},
      // a full stop or comma right after the number, or right before it, is the caller's
      {",", ".", 2.5, "%.2lf.", "2,50."}, {",", ".", 1234.5, "lf,", "1.234,5,"},
      {kNarrowNoBreakSpace, ",", 2.5, "%.1lf.\n", std::string("2") + kNarrowNoBreakSpace + "5.\n"},
      {",", ".", 2.5, ".%.1lf", ".2,5"}, {",", ".", 1234.5, ",%.1lf,", ",1.234,5,"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(valio::set_number_signs(c.point, c.group));
    EXPECT_EQ(shown(&c.value, c.spec), c.want) << c.spec << " " << c.value;
  }
}

TEST_F(Signs, IntegersAreGroupedInTheSignAndTextsLeftAlone) {
  ASSERT_TRUE(valio::set_number_signs(",", "."));
  const std::int16_t count = 12345;
  EXPECT_EQ(shown(&count, "d"), "12.345");
  const std::int32_t wide = -2000000;
  EXPECT_EQ(shown(&wide, "ld"), "-2.000.000");
  char text[valio::VIN_TEXT_MAX + 1] = "1.5,2";
  EXPECT_EQ(shown(text, "s"), "1.5,2");
  const char c = '.';
  EXPECT_EQ(shown(&c, "c"), ".");
}

TEST_F(Signs, TheWidestNumberFitsWithTheLongestSigns) {
  // four bytes each: the most a sign may take
  const char* const point = "\xf0\x9f\x94\xb8";
  const char* const group = "\xf0\x9f\x94\xb9";
  ASSERT_TRUE(valio::set_number_signs(point, group));
  const double largest = 1.7976931348623157e308;
  const std::string text = shown(&largest, "lf");
  // 309 digits in 103 groups, with 102 group signs between them
  std::size_t groups = 0;
  for (std::size_t at = 0; (at = text.find(group, at)) != std::string::npos; at += 4) ++groups;
  EXPECT_EQ(groups, 102u);
  EXPECT_EQ(text.size(), 309u + 102u * 4u);
  EXPECT_EQ(text.find(point), std::string::npos);  // no decimals to show
  // an integer a precision makes as wide as the C text may be: a group
  // sign every fourth character of it, each one four bytes
  const int zero = 0;
  valio::set_number_signs(".", ",");
  const std::string c_text = shown(&zero, "%.364d");
  ASSERT_EQ(c_text.size(), 364u + 121u);
  ASSERT_TRUE(valio::set_number_signs(point, group));
  std::string want;
  for (char ch : c_text) want += ch == ',' ? std::string(group) : std::string(1, ch);
  EXPECT_EQ(shown(&zero, "%.364d"), want);
}

TEST_F(Signs, ASignOfNoBytesOrMoreThanFourChangesNothing) {
  ASSERT_TRUE(valio::set_number_signs(",", "."));
  EXPECT_FALSE(valio::set_number_signs("", "."));
  EXPECT_FALSE(valio::set_number_signs(",", ""));
  EXPECT_FALSE(valio::set_number_signs("12345", "."));
  EXPECT_FALSE(valio::set_number_signs(",", "12345"));
  const double v = 1234.5;
  EXPECT_EQ(shown(&v, "lf"), "1.234,5");
}

TEST_F(Signs, ANumberTextIsRewrittenOnlyWhenItFits) {
  ASSERT_TRUE(valio::set_number_signs(kNarrowNoBreakSpace, "."));
  char text[8] = "0.4006";
  EXPECT_EQ(valio::show_number_signs(text, sizeof text), 8u);  // 0, three bytes, 4006: no room for the end
  EXPECT_STREQ(text, "0.4006");
  char room[16] = "0.4006";
  EXPECT_EQ(valio::show_number_signs(room, sizeof room), 8u);
  EXPECT_EQ(std::string(room), std::string("0") + kNarrowNoBreakSpace + "4006");
}

TEST_F(Signs, TheDefaultIsShownInTheSignsAndAnswersReadAsInC) {
  ASSERT_TRUE(valio::set_number_signs(",", "."));
  struct Case {
    const char* answer;
    double want;
  };
  const Case cases[] = {{"\n", 1234.5}, {"2.5\n", 2.5}, {"1e3\n", 1000.0}, {"x\n", 1234.5}};
  for (const Case& c : cases) {
    Console console(c.answer);
    double value = 0.0;
    valio::vin("Size", &value, "lf", 1234.5, "mm");
    EXPECT_EQ(console.output(), "Size [1.234,5 mm] ? ") << c.answer;
    EXPECT_EQ(value, c.want) << c.answer;
  }
}

}  // namespace
