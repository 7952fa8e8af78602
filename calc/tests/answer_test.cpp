// An answer's lines as data, and their text as the console prints it: each
// kind of line, a zero that never shows a sign, and an answer beyond the
// double range that holds no line at all.
#include "calc/answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "valio/valio.h"

namespace {

const calc::Units kInches = calc::units_of(false);
const calc::Units kMillimetres = calc::units_of(true);
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string text_of(const calc::Answer& answer) {
  char text[calc::kAnswerTextSize];
  calc::Writer w(text, sizeof text);
  calc::render_lines(answer, &w);
  EXPECT_FALSE(w.full);
  EXPECT_EQ(w.used, std::strlen(text));
  return text;
}

TEST(Rendering, EachLineAsTheConsolePrintsIt) {
  const double pieces[] = {0.375, 0.025};
  const struct {
    const char* what;
    std::function<void(calc::Answer*)> compose;
    const char* want;
  } cases[] = {
      // a figure, in its units' decimals
      {"a length", [](calc::Answer* a) { calc::add_length(a, "Required Packing Size", 0.40063, kInches); },
       "Required Packing Size = 0.4006 in\n"},
      {"below zero", [](calc::Answer* a) { calc::add_length(a, "Offset", -0.25, kInches); }, "Offset = -0.2500 in\n"},
      {"in millimetres", [](calc::Answer* a) { calc::add_length(a, "Offset", 10.1754, kMillimetres); },
       "Offset = 10.175 mm\n"},
      // a zero never shows a sign, whatever its sign was
      {"-0 in inches", [](calc::Answer* a) { calc::add_length(a, "Offset", -0.0, kInches); }, "Offset = 0.0000 in\n"},
      {"-0 in millimetres", [](calc::Answer* a) { calc::add_length(a, "Offset", -0.0, kMillimetres); },
       "Offset = 0.000 mm\n"},
      {"rounds to -0 in inches", [](calc::Answer* a) { calc::add_length(a, "Offset", -0.00004, kInches); },
       "Offset = 0.0000 in\n"},
      {"rounds to -0 in millimetres", [](calc::Answer* a) { calc::add_length(a, "Offset", -0.0004, kMillimetres); },
       "Offset = 0.000 mm\n"},
      {"the largest double, every digit",
       [](calc::Answer* a) { calc::add_length(a, "Offset", std::numeric_limits<double>::max(), kInches); }, nullptr},
      // a sum shows two terms or more, one term or none is its sum alone
      {"a sum", [&](calc::Answer* a) { calc::add_sum(a, "Stack of shims", pieces, 2, 0.4, kInches); },
       "Stack of shims = 0.3750 + 0.0250 = 0.4000 in\n"},
      {"a sum of one", [&](calc::Answer* a) { calc::add_sum(a, "Stack of shims", pieces, 1, 0.375, kInches); },
       "Stack of shims = 0.3750 in\n"},
      {"a sum of none", [&](calc::Answer* a) { calc::add_sum(a, "Stack of shims", pieces, 0, 0.0, kInches); },
       "Stack of shims = 0.0000 in\n"},
      // near the length asked: how far, where the decimals shown differ
      {"short", [](calc::Answer* a) { calc::add_near(a, "Offset with that stack", 0.2808, 0.2812, kInches); },
       "Offset with that stack = 0.2808 in (0.0004 in short)\n"},
      {"over", [](calc::Answer* a) { calc::add_near(a, "Offset with that stack", 10.5, 10.25, kMillimetres); },
       "Offset with that stack = 10.500 mm (0.250 mm over)\n"},
      {"apart by less than shows",
       [](calc::Answer* a) { calc::add_near(a, "Offset with that stack", 0.28124, 0.28125, kInches); },
       "Offset with that stack = 0.2812 in\n"},
      // a sentence as it is, a blank as an empty line
      {"a sentence", [](calc::Answer* a) { calc::add_line(a, "Work will fall through unpacked jaws."); },
       "Work will fall through unpacked jaws.\n"},
      {"a blank", [](calc::Answer* a) { calc::add_line(a, ""); }, "\n"},
      {"an offset and its reading", [](calc::Answer* a) { calc::add_offset(a, "Eccentric offset", -0.125, kInches); },
       "\nEccentric offset = -0.1250 in\nDial indicator reading = 0.2500 in\n"},
      // beyond the double range: no line, not even those before it
      {"overflow", [](calc::Answer* a) { calc::add_length(a, "Offset", kInfinity, kInches); }, ""},
      {"overflow after lines",
       [](calc::Answer* a) {
         calc::add_line(a, "");
         calc::add_length(a, "Offset", 0.25, kInches);
         calc::add_length(a, "Packing", std::nan(""), kInches);
         calc::add_line(a, "Said after the overflow.");
       },
       ""},
      {"a reading beyond the range", [](calc::Answer* a) { calc::add_offset(a, "Offset", 1e308, kInches); }, ""},
      {"a difference beyond the range",
       [](calc::Answer* a) { calc::add_near(a, "Offset", 1.7e308, -1.7e308, kInches); }, ""},
  };
  for (const auto& c : cases) {
    calc::Answer answer;
    c.compose(&answer);
    const std::string text = text_of(answer);
    if (c.want != nullptr) {
      EXPECT_EQ(text, c.want) << c.what;
    } else {
      // 309 digits, a point and four decimals
      EXPECT_EQ(text.size(), std::strlen("Offset = ") + 309 + 5 + std::strlen(" in\n")) << c.what;
    }
    // the overflow holds no line, and nothing else is empty
    EXPECT_EQ(answer.overflowed(), c.want != nullptr && *c.want == '\0') << c.what;
    if (answer.overflowed()) {
      EXPECT_TRUE(answer.lines().empty()) << c.what;
    }
  }
}

TEST(Rendering, AFigureInTheDecimalSignOfTheLanguage) {
  const struct {
    const char* point;
    std::function<void(calc::Answer*)> compose;
    std::size_t digits;  // the whole digits shown, where they are too many to write here
    const char* want;    // after them, or the whole text
  } cases[] = {
      {",", [](calc::Answer* a) { calc::add_near(a, "Exzentrizit\u00e4t mit diesem Stapel", 0.2808, 0.2812, kInches); },
       0, "Exzentrizit\u00e4t mit diesem Stapel = 0,2808 in (0,0004 in short)\n"},
      // the longest a figure shows: a sign, every digit of the lowest
      // double, a point of three bytes and the decimals
      {"\u2396", [](calc::Answer* a) { calc::add_length(a, "Offset", std::numeric_limits<double>::lowest(), kInches); },
       309, "\u23960000 in\n"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(valio::set_number_signs(c.point, "."));
    calc::Answer answer;
    c.compose(&answer);
    const std::string text = text_of(answer);
    valio::set_number_signs(".", ",");
    if (c.digits == 0) {
      EXPECT_EQ(text, c.want);
    } else {
      const std::size_t head = std::strlen("Offset = -");
      ASSERT_EQ(text.size(), head + c.digits + std::strlen(c.want)) << text;
      EXPECT_EQ(text.substr(0, head), "Offset = -");
      EXPECT_EQ(text.substr(head + c.digits), c.want);
    }
  }
}

// The text of the lines, whatever its room: never past it, always ended,
// a prefix of the whole text, and full exactly when the whole did not fit.
TEST(Rendering, TheTextIsBoundedByItsRoom) {
  calc::Answer answer;
  calc::add_line(&answer, "");
  calc::add_length(&answer, "Offset", 0.25, kInches);
  const std::string whole = "\nOffset = 0.2500 in\n";
  for (std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{10}, whole.size(), whole.size() + 1}) {
    char text[64];
    std::memset(text, '#', sizeof text);
    calc::Writer w(text, size);
    calc::render_lines(answer, &w);
    EXPECT_EQ(w.full, size <= whole.size()) << size;
    if (size > 0) {
      EXPECT_EQ(std::string(text), whole.substr(0, w.used)) << size;
    }
    EXPECT_EQ(text[size], '#') << size;
  }
}

// A figure's parts, as the page writes them, make its console line.
TEST(Rendering, AFiguresPartsMakeItsLine) {
  const double pieces[] = {0.375, 0.025};
  calc::Answer answer;
  calc::add_sum(&answer, "Stack of shims", pieces, 2, 0.4, kInches);
  calc::add_near(&answer, "Offset with that stack", 0.2808, 0.2812, kInches);
  const struct {
    const char* words;
    const char* value;
    const char* unit;
  } want[] = {{"Stack of shims = 0.3750 + 0.0250", "0.4000", "in"},
              {"Offset with that stack", "0.2808", "in (0.0004 in short)"}};
  ASSERT_EQ(answer.lines().size(), 2);
  for (int i = 0; i < 2; ++i) {
    const calc::Figure& f = std::get<calc::Figure>(answer.lines()[i]);
    char words[calc::kLineTextSize], value[calc::kLineTextSize], unit[calc::kLineTextSize], line[calc::kLineTextSize];
    calc::Writer words_w(words, sizeof words), value_w(value, sizeof value), unit_w(unit, sizeof unit),
        line_w(line, sizeof line);
    calc::figure_words(f, &words_w);
    calc::figure_value(f, &value_w);
    calc::figure_unit(f, &unit_w);
    EXPECT_STREQ(words, want[i].words);
    EXPECT_STREQ(value, want[i].value);
    EXPECT_STREQ(unit, want[i].unit);
    calc::render_line(answer.lines()[i], &line_w);
    EXPECT_EQ(std::string(line), std::string(words) + " = " + value + " " + unit);
  }
}

// Overflow is for good: the lines of another answer do not undo it, and
// another's overflow ends this one's lines; clearing keeps it.
TEST(Overflow, IsAStateNoLineComesBackFrom) {
  calc::Answer over;
  calc::add_length(&over, "Offset", -kInfinity, kInches);
  calc::Answer lines;
  calc::add_length(&lines, "Offset", 0.25, kInches);

  calc::Answer into_over = over;
  calc::add_lines(&into_over, lines);
  EXPECT_TRUE(into_over.overflowed());
  EXPECT_EQ(text_of(into_over), "");

  calc::Answer into_lines = lines;
  calc::add_lines(&into_lines, over);
  EXPECT_TRUE(into_lines.overflowed());
  EXPECT_EQ(text_of(into_lines), "");

  over.clear_lines();
  EXPECT_TRUE(over.overflowed());
  lines.clear_lines();
  EXPECT_FALSE(lines.overflowed());
  EXPECT_EQ(text_of(lines), "");
}

// An answer holds the most lines any question gives; one more is a fault
// of the program, which ends it rather than drop a line unsaid.
TEST(Lines, AreBoundedByTheMostAnAnswerHolds) {
  calc::Answer answer;
  for (int i = 0; i < calc::kMostLines; ++i) calc::add_line(&answer, "A line.");
  EXPECT_EQ(answer.lines().size(), calc::kMostLines);
  EXPECT_DEATH(calc::add_line(&answer, "One too many."), "");
  // a sentence longer than its room is not cut
  calc::Answer other;
  const std::string long_line(calc::kSentenceSize, 'x');
  EXPECT_DEATH(calc::add_line(&other, long_line.c_str()), "");
}

}  // namespace
