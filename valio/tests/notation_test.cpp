// Engineering form and digit grouping of a formatted text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "notation.h"

namespace {

using valio::detail::engineering_form;
using valio::detail::group_digits;

// The cases pin what does not count as a digit to group: in "-123.5" no comma follows the sign, in
// "   1234" the padding stays outside the groups, and decimals such as ".0000" are never split.
TEST(GroupDigits, CommasGoBetweenGroupsOfTheIntegerPart) {
  const struct {
    const char* text;
    const char* want;
  } cases[] = {
      {"1234567", "1,234,567"}, {"-1234.5", "-1,234.5"}, {"-123.5", "-123.5"},
      {"1000.0000", "1,000.0000"}, {"999.5", "999.5"}, {"999", "999"},
      {"   1234", "   1,234"}, {"12345 mm", "12,345 mm"}, {"+1234", "+1,234"},
      {"abc", "abc"}, {"", ""}, {"1", "1"}, {"1234\n", "1,234\n"},
  };
  for (const auto& c : cases) {
    // Grouping rewrites the text in place and lengthens it, so each literal is copied into a
    // writable buffer with room to spare.
    char text[64];
    std::strcpy(text, c.text);
    const std::size_t n = std::strlen(text);
    EXPECT_EQ(group_digits(text, sizeof text, n, 0, n), std::strlen(c.want)) << c.text;
    EXPECT_STREQ(text, c.want);
  }
}

TEST(GroupDigits, TextThatWouldNotFitIsLeftUnchanged) {
  char text[8] = "1234567";  // grouped it needs 9 characters and the terminator
  EXPECT_EQ(group_digits(text, sizeof text, 7, 0, 7), 9u);
  EXPECT_STREQ(text, "1234567");
  // The smallest buffer that works: 7 digits, 2 commas and the terminator fill all 10 bytes.
  char exact[10] = "1234567";
  EXPECT_EQ(group_digits(exact, sizeof exact, 7, 0, 7), 9u);
  EXPECT_STREQ(exact, "1,234,567");
}

TEST(EngineeringForm, ReportsTheWholeLengthWhenTheBufferIsShort) {
  char out[6];
  std::memset(out, '#', sizeof out);
  // The result is the full 12 characters, although out holds only 6 bytes, so a caller can detect
  // a short buffer by comparing the result with its size.
  EXPECT_EQ(engineering_form(out, sizeof out, 12345, false, " mm"), std::strlen("12.345 E3 mm"));
  char big[32];
  EXPECT_EQ(engineering_form(big, sizeof big, 12345, false, " mm"), std::strlen("12.345 E3 mm"));
  EXPECT_STREQ(big, "12.345 E3 mm");
}

}  // namespace
