// Asking for one value: the question, the answer's scan, what is stored.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console.h"
#include "valio/valio.h"

namespace {

using testing_support::Console;

// The caller's variable, with canary bytes on both sides and in the bytes
// of the slot that the class does not own.
class Slot {
 public:
  static constexpr unsigned char kCanary = 0xA5;
  Slot() { std::memset(bytes_, kCanary, sizeof bytes_); }
  void* var() { return bytes_ + kBefore; }
  // Names the first byte outside the variable's width that was written, or
  // is empty when there is none.
  std::string stray_write(std::size_t width) const {
    for (std::size_t i = 0; i < sizeof bytes_; ++i) {
      const bool owned = i >= kBefore && i < kBefore + width;
      if (!owned && bytes_[i] != kCanary) return "byte " + std::to_string(static_cast<long>(i) - long{kBefore});
    }
    return "";
  }
  template <typename T>
  T as() const {
    T v;
    std::memcpy(&v, bytes_ + kBefore, sizeof v);
    return v;
  }

 private:
  static constexpr std::size_t kBefore = 8;
  unsigned char bytes_[32];
};

double stored(const Slot& slot, int cls) {
  switch (cls) {
    case valio::VC_CHAR: case valio::VC_UBYTE: return slot.as<std::uint8_t>();
    case valio::VC_BYTE: return slot.as<std::int8_t>();
    case valio::VC_INT: return slot.as<std::int16_t>();
    case valio::VC_UINT: return slot.as<std::uint16_t>();
    case valio::VC_LONG: return slot.as<std::int32_t>();
    case valio::VC_ULONG: return slot.as<std::uint32_t>();
    case valio::VC_FLOAT: return slot.as<float>();
    default: return slot.as<double>();
  }
}

struct Case {
  const char* spec;
  double dflt;
  std::string answer;  // the whole standard input
  const char* shown;   // the default as the question shows it
  double want;
};

TEST(Ask, EachClassStoresTheAnswerOrTheDefaultInExactlyItsWidth) {
  const std::string hundreds_of_digits = "1" + std::string(399, '0');
  const std::string tiny = "0." + std::string(300, '0') + "1";
  const Case cases[] = {
      // the programs' spec
      {"lf", 0.125, "\n", "0.125", 0.125}, {"lf", 0.125, "abc\n", "0.125", 0.125},
      {"lf", 0.125, "3/4\n", "0.125", 3}, {"lf", 0.125, "0.5 extra words\n", "0.125", 0.5},
      {"lf", 0.125, "0x10\n", "0.125", 0}, {"lf", 0.125, "nan\n", "0.125", 0.125},
      {"lf", 0.125, "inf\n", "0.125", 0.125}, {"lf", 0.125, "-.5\n", "0.125", -0.5},
      {"lf", 0.125, ".75\n", "0.125", 0.75}, {"lf", 0.125, "1e-3\n", "0.125", 0.001},
      {"lf", 0.125, "100ergs\n", "0.125", 100}, {"lf", 0.125, "2E+2x\n", "0.125", 200},
      {"lf", 0.125, " \t2.5\n", "0.125", 2.5}, {"lf", 0.125, "   \n", "0.125", 0.125},
      {"lf", 0.125, "+5.\n", "0.125", 5}, {"lf", 0.125, ".\n", "0.125", 0.125},
      {"lf", 0.125, "e5\n", "0.125", 0.125}, {"lf", 0.125, "-0\n", "0.125", -0.0},
      {"lf", 0.125, "2.5\r\n", "0.125", 2.5}, {"lf", 0.125, "2.5", "0.125", 2.5},
      {"lf", 0.125, std::string("2\0" "5\n", 4), "0.125", 2},
      {"lf", 0.125, "1e999\n", "0.125", HUGE_VAL}, {"lf", 0.125, hundreds_of_digits + "\n", "0.125", HUGE_VAL},
      {"lf", 0.125, tiny + "\n", "0.125", 1e-301},
      {"lf", 1234.5, "1,234.5\n", "1,234.5", 1},
      // a line cut inside a number's exponent keeps the default; one that just fits is read
      {"lf", 0.125, std::string(4093, ' ') + "1e5\n", "0.125", 0.125},
      {"lf", 0.125, std::string(4092, ' ') + "1e+5\n", "0.125", 0.125},
      {"lf", 0.125, std::string(4092, ' ') + "1e5\n", "0.125", 1e5},
      // floats, from the nearest float to the default
      {"f", 0.1, "\n", "0.1", 0.1f}, {"f", 0.1, "0.2\n", "0.1", 0.2f}, {"F", 0.1, "7\n", "0.1", 7.0f},
      // integers: truncated defaults, low bits of long numbers, a minus for unsigned
      {"d", 2.9, "\n", "2", 2}, {"d", -2.9, "\n", "-2", -2}, {"d", 2.9, "5.9\n", "2", 5},
      {"d", 2.9, ".5\n", "2", 2}, {"d", 0, "70000\n", "0", 4464}, {"d", 0, "007\n", "0", 7},
      {"d", 0, "+12\n", "0", 12}, {"d", 0, " \t5\n", "0", 5}, {"d", 0, "- 1\n", "0", 0}, {"d", 1e30, "\n", "0", 0},
      {"u", 0, "-1\n", "0", 65535}, {"u", 70000, "\n", "4,464", 4464},
      {"ld", 0, "-2147483649\n", "0", 2147483647}, {"lu", 0, "-1\n", "0", 4294967295.0},
      {"lu", 0, "4294967297\n", "0", 1}, {"ld", 0, "18446744073709551617\n", "0", 1},
      {"hu", 300, "\n", "44", 44}, {"hd", 0, "-1\n", "0", -1}, {"hd", 0, "200\n", "0", -56},
      // characters: the first of the line, even a space
      {"c", 89, "\n", "Y", 89}, {"c", 89, "no\n", "Y", 'n'}, {"c", 89, " x\n", "Y", ' '},
      {"c", 89, "\r\n", "Y", 89},
  };
  for (const Case& c : cases) {
    const int cls = valio::cf(c.spec);
    Slot slot;
    Console console(c.answer);
    valio::vin("Q", slot.var(), c.spec, c.dflt, "in");
    const std::string where = std::string("spec ") + c.spec + " answer \"" + c.answer.substr(0, 20) + "\"";
    EXPECT_EQ(console.output(), std::string("Q [") + c.shown + " in] ? ") << where;
    EXPECT_EQ(slot.stray_write(valio::value_width(static_cast<std::int8_t>(cls))), "") << where;
    const double got = stored(slot, cls);
    EXPECT_EQ(got, c.want) << where;
    EXPECT_EQ(std::signbit(got), std::signbit(c.want)) << where;
  }
}

TEST(Ask, UnitsShapeTheClosingText) {
  Console console("\n\n");
  double v = 0;
  valio::vin("Width", &v, "lf", 0.5, "");
  valio::vin("Width", &v, "lf", 0.5, "mm");
  EXPECT_EQ(console.output(), "Width [0.5] ? Width [0.5 mm] ? ");
}

TEST(Ask, TextIsKeptOnAnEmptyAnswerAndReplacedOtherwise) {
  Console console("\nxyz\r\n" + std::string(1000, 'k') + "\n");
  char text[valio::VIN_TEXT_MAX + 1 + 8];
  std::memset(text, '#', sizeof text);
  std::strcpy(text, "abc");
  valio::vin("Name", text, "s", 0, "ignored");
  EXPECT_STREQ(text, "abc");
  valio::vin("Name", text, "s", 0, "ignored");
  EXPECT_STREQ(text, "xyz");
  EXPECT_EQ(text[4], '#');  // no more than the answer and its terminator
  valio::vin("Name", text, "s", 0, "ignored");
  EXPECT_EQ(std::string(text), std::string(valio::VIN_TEXT_MAX, 'k'));
  EXPECT_EQ(text[valio::VIN_TEXT_MAX + 1], '#');
  EXPECT_EQ(console.output(), "Name [abc] ? Name [abc] ? Name [xyz] ? ");
}

TEST(Ask, SpecWithNoClassReadsNothingAndLeavesTheVariable) {
  Console console("7\n");
  double v = 1.5;
  valio::vin("Q", &v, "x", 0.5, "in");
  EXPECT_EQ(v, 1.5);
  valio::vin("R", &v, "lf", 0.5, "in");
  EXPECT_EQ(v, 7);  // the line typed for the first question
  EXPECT_EQ(console.output(), "Q [cf ERROR\nVIN ERROR\nR [0.5 in] ? ");
}

TEST(Ask, EndOfInputGivesEveryQuestionItsDefault) {
  Console console("");
  double d = 9;
  std::int16_t i = 9;
  char text[valio::VIN_TEXT_MAX + 1] = "kept";
  valio::vin("A", &d, "lf", 0.125, "in");
  valio::vin("B", &i, "d", 3, "");
  valio::vin("C", text, "s", 0, "");
  valio::vin("D", &d, "lf", 1.5625, "in");
  EXPECT_EQ(d, 1.5625);
  EXPECT_EQ(i, 3);
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(console.output(), "A [0.125 in] ? B [3] ? C [kept] ? D [1.5625 in] ? ");
}

TEST(Ask, LongLinesAreDroppedWholeAndNeverLeakIntoTheNextAnswer) {
  // the first answer is far longer than the line buffer; its tail holds a
  // number that must not be taken as the second answer
  Console console(std::string(100000, 'a') + " 9\n2.5\n" + std::string(5000, '1') + "\n");
  double first = 0, second = 0, third = 0;
  valio::vin("A", &first, "lf", 0.125, "in");
  valio::vin("B", &second, "lf", 0.125, "in");
  valio::vin("C", &third, "lf", 0.125, "in");
  EXPECT_EQ(first, 0.125);
  EXPECT_EQ(second, 2.5);
  EXPECT_EQ(third, 0.125);  // a number cut by the line's end is not read
  console.output();
}

TEST(Ask, LoneCarriageReturnStaysInTheLine) {
  Console console("2\r5\n\r");
  double v = 0;
  std::uint8_t c = 0;
  valio::vin("A", &v, "lf", 0.125, "in");
  valio::vin("B", &c, "c", 'z', "");
  EXPECT_EQ(v, 2);
  EXPECT_EQ(c, '\r');  // a last line of one carriage return, not before a line feed
  console.output();
}

// A caller's reader sees each answer line as vin keeps it, and its answer,
// or the default when it reads none.
struct Seen {
  std::string text;
  bool cut = false;
  int calls = 0;
};

bool read_seen(const valio::AnswerLine& line, void* context, double* value) {
  Seen* seen = static_cast<Seen*>(context);
  seen->text.assign(line.text, line.length);
  seen->cut = line.cut;
  ++seen->calls;
  if (line.length == 0 || line.text[0] != '#') return false;
  *value = static_cast<double>(line.length);
  return true;
}

TEST(Ask, ACallersReaderGetsTheLineAndGivesTheAnswer) {
  const std::string nul("#a\0b", 4);
  Console console("#abc\r\n" + nul + "\nplain\n" + std::string(5000, '#') + "\n");
  const struct {
    double want;
    std::string text;
    bool cut;
  } cases[] = {
      {4, "#abc", false},  // the carriage return before the line feed is no part of the line
      {4, nul, false},     // a NUL byte is
      {0.5, "plain", false},
      {static_cast<double>(valio::VIN_LINE_MAX), std::string(valio::VIN_LINE_MAX, '#'), true},
  };
  for (const auto& c : cases) {
    Seen seen;
    double v = -1;
    valio::vin_read("Q", &v, 0.5, "in", read_seen, &seen);
    EXPECT_EQ(console.output(), "Q [0.5 in] ? ");
    EXPECT_EQ(v, c.want) << c.text;
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.cut, c.cut);
    EXPECT_EQ(seen.calls, 1);
  }
  // at the end of input: the default, and the reader is not asked
  Seen seen;
  double v = -1;
  valio::vin_read("Q", &v, 0.5, "in", read_seen, &seen);
  EXPECT_EQ(v, 0.5);
  EXPECT_EQ(seen.calls, 0);
  console.output();
}

TEST(Ask, TheCallersMarksStandAroundTheNameAndTheDefault) {
  const struct {
    valio::PromptMarks marks;
    const char* units;
    const char* want;
  } cases[] = {
      {{}, "in", "Q [0.5 in] ? "},
      {{"\u00bf", " [", "]? "}, "in", "\u00bfQ [0.5 in]? "},
      {{"", " [", "]\u202f? "}, "mm", "Q [0.5 mm]\u202f? "},
      {{"", "\uff08", "\uff09\uff1f"}, "", "Q\uff080.5\uff09\uff1f"},  // no units: no blank before the mark
  };
  for (const auto& c : cases) {
    Console console("#ab\n");
    Seen seen;
    double v = -1;
    valio::vin_read("Q", &v, 0.5, c.units, read_seen, &seen, c.marks);
    EXPECT_EQ(console.output(), c.want);
    EXPECT_EQ(v, 3);  // the answer is read as without marks
  }
}

}  // namespace
