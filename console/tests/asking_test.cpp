// Asking for a length on the console: each answer line read whole, and a
// line cut short never a length.
#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "console/asking.h"
#include "valio/valio.h"

namespace {

using calc::Reading;

TEST(Length, TheQuestionReadsTheWholeAnswer) {
  const struct {
    std::string line;
    Reading want;
    double value;  // 0.125: the default
  } cases[] = {
      {"1 9/16", Reading::length, 1.5625}, {"", Reading::empty, 0.125}, {"3,175", Reading::length, 3.175},
      {"2.5 in", Reading::length, 2.5}, {"1/0", Reading::not_a_length, 0.125}, {"25.4 mm", Reading::length, 1},
      {"1,234.5", Reading::not_a_length, 0.125}, {"\ufeff0.5", Reading::length, 0.5},
      {"0.5\r", Reading::length, 0.5},  // CR LF ends the line
      {std::string(4091, ' ') + "1/3", Reading::length, 1.0 / 3.0},
  };
  std::string input;
  for (const auto& c : cases) input += c.line + "\n";
  testing_support::Console console(input);
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(console::ask_for_length("Width", &v, 0.125, "in", false), c.want) << c.line.substr(0, 40);
    EXPECT_EQ(console.output(), "Width [0.125 in] ? ");
    EXPECT_DOUBLE_EQ(v, c.value) << c.line.substr(0, 40);
  }
  double v = -1;
  EXPECT_EQ(console::ask_for_length("Width", &v, 0.125, "in", false), Reading::empty) << "at the end of input";
  EXPECT_EQ(v, 0.125);
}

// A line longer than the reader keeps holds more than was read, whatever
// was kept and whatever was dropped: it is never a length. Each line keeps
// its text up to the stroke | and drops what follows; some cuts split a
// UTF-8 character after its lead byte (C2, E0 to EF).
TEST(Length, ALineCutShortIsNoLength) {
  const struct {
    const char* kept;
    const char* dropped;
  } cases[] = {
      {"1 9", "/16"}, {"9 /", " 32"}, {"1 9/1", "6"}, {"2.5 m", "m"},
      {"25.4\xc2", "\xa0mm"}, {"1\xe2\x80", "\xaf" "9/16"}, {"1 in\xe3", "\x80\x80"}, {"1\xe0", "\xa0\x80"},
      {"1 9/16 x", "yz"}, {"2.5 mm ", "thick"}, {"1.5 /", "2"}, {"0.5 ", "   "}, {"0.5", "\xc2\xa0"},
  };
  std::string input;
  for (const auto& c : cases) {
    const std::string kept(c.kept);
    input += std::string(valio::VIN_LINE_MAX - kept.size(), ' ') + kept + c.dropped + "\n";
  }
  testing_support::Console console(input);
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(console::ask_for_length("Width", &v, 0.125, "in", false), Reading::not_a_length) << c.kept << "|" << c.dropped;
    EXPECT_EQ(console.output(), "Width [0.125 in] ? ");
    EXPECT_DOUBLE_EQ(v, 0.125) << c.kept << "|" << c.dropped;
  }
}

TEST(Angle, TheQuestionShowsItsOwnUnitAndCutShortIsNoAnswer) {
  const std::string kept = "30\xc2";
  const std::string input = "45\xc2\xb0\n\n" + std::string(valio::VIN_LINE_MAX - kept.size(), ' ') + kept + "\xb0\nwest\n";
  testing_support::Console console(input);
  const struct {
    double value;
    Reading read;
  } wants[] = {{45, Reading::length}, {0, Reading::empty}, {0, Reading::not_a_length}, {0, Reading::not_a_length}};
  for (const auto& want : wants) {
    double v = -1;
    EXPECT_EQ(console::ask_for_angle("Angle", &v, 0.0, "deg"), want.read);
    EXPECT_EQ(console.output(), "Angle [0 deg] ? ");
    EXPECT_DOUBLE_EQ(v, want.value);
  }
}

}  // namespace
