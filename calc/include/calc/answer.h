// The result lines of one question, composed whole as data before anything
// is shown: each line a figure (a label and a length in its units), a
// sentence or a blank, so that the console prints them and the page shows
// them from the same lines.
#ifndef CALC_ANSWER_H
#define CALC_ANSWER_H

#include <cstddef>
#include <cstdlib>
#include <new>
#include <optional>
#include <type_traits>
#include <variant>

#include "calc/drawing.h"
#include "calc/mode.h"
#include "calc/writer.h"
#include "valio/valio.h"

namespace calc {

// The most bytes of a label, or of any message of the catalogs a line
// holds, in any language.
constexpr std::size_t kMostLabelBytes = 255;

// The most bytes of a length shown in fixed notation: a sign, as many
// digits as the double range allows, a decimal sign and the decimals.
constexpr std::size_t kMostNumberBytes = 1 + 309 + valio::NUMBER_SIGN_MAX + 4;

// The most lengths a sum shows before it: the pieces of a stack of shims.
constexpr int kMostTerms = 8;

// The most lines an answer holds: its result lines (seven at most; the
// stack of shims gives six), a note, a refusal of the set-up and a line for each of the
// most questions a form asks.
constexpr int kMostLines = 7 + 1 + 1 + 5;

// Room for a sentence: a question and the words around it, each a message
// of the catalogs, with a length as wide as the double range allows (a
// refusal names the default it took, a note the jaws' limit).
constexpr std::size_t kSentenceSize = 2 * kMostLabelBytes + kMostNumberBytes + 1;

// Up to N items, in order, and how many there are: the items past the
// count are never seen, so the two cannot disagree. Adding one to a full
// list is a fault of the program (its bound is the most any answer needs),
// which ends it.
template <typename T, int N>
class Bounded {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "items are copied as bytes and never destroyed");

 public:
  Bounded() {}  // NOLINT(modernize-use-equals-default): a default would write every item's bytes
  void push(const T& item) {
    if (count_ == N) std::abort();
    ::new (static_cast<void*>(&room_.items[count_])) T(item);
    ++count_;
  }
  void clear() { count_ = 0; }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const T& operator[](int i) const {
    if (i < 0 || i >= count_) std::abort();
    return room_.items[i];
  }
  const T* begin() const { return room_.items; }
  const T* end() const { return room_.items + count_; }

 private:
  // Room for the items, made without writing them: an item exists once it
  // is pushed, so that an answer, whose lines take 12 KB, costs nothing
  // until it holds some.
  union Room {
    Room() {}  // NOLINT(modernize-use-equals-default): see above
    T items[N];
  } room_;
  int count_ = 0;
};

// A result line of a length: "label = value unit", with the units'
// decimals. A sum shows its terms first when it has two or more: "Stack
// of shims = 0.3750 + 0.0250 = 0.4000 in". A figure that comes near one
// asked says how far from it it is where the two differ in the decimals
// shown: "Offset with that stack = 0.2808 in (0.0005 in short)".
struct Figure {
  char label[kMostLabelBytes + 1];
  double value;
  Units units;
  Bounded<double, kMostTerms> terms;
  std::optional<double> asked;
};

// A line of words, whole: a refusal, a note, a line that says what the
// figures mean.
struct Sentence {
  char text[kSentenceSize];
};

// An empty line, which sets the figures apart on the console.
struct Blank {};

using Line = std::variant<Figure, Sentence, Blank>;
using Lines = Bounded<Line, kMostLines>;

// Every length a question of either calculator asks for (see form.h).
enum class Quantity;

// Why the set-up the answers describe cannot be, by the question whose
// answer makes it so: "Jaws this wide cannot close on work this small.",
// by the jaws' width.
struct Refusal {
  const char* text;  // a message of the catalogs, untranslated
  Quantity quantity;
};

// The answer of one question: its lines, or, once a value of it is beyond
// the double range, no line at all (it overflowed, for good), with the
// note and the set-up's refusal that answer_of places (see form.h) and the
// set-up the lines describe.
class Answer {
 public:
  // The lines, none once the answer overflowed.
  const Lines& lines() const;
  bool overflowed() const { return std::holds_alternative<Overflow>(state_); }
  // Drops every line: a value of the answer is beyond the double range.
  void overflow() { state_ = Overflow{}; }
  // Appends line, or overflows for a figure with a length beyond the
  // double range; adds nothing once overflowed.
  void add(const Line& line);
  // Drops the lines, keeping an overflow.
  void clear_lines();

  // a line to follow the result lines, or a table's rows, that says where
  // they end, "The largest offset these jaws hold is 0.5232 in.", which
  // answer_of and table_lines place in the lines, or leave unsaid (see
  // form.h)
  std::optional<Sentence> note;
  std::optional<Refusal> cannot;  // see answer_of
  Drawing drawing;                // the set-up the lines describe, for a front end that draws it

 private:
  struct Overflow {};
  std::variant<Lines, Overflow> state_;
};

// Appends line as a sentence, or a blank for "". A line longer than a
// sentence holds ends the program (see kSentenceSize).
void add_line(Answer* answer, const char* line);

// Appends the lines of another answer, or overflows with it.
void add_lines(Answer* answer, const Answer& lines);

// Appends a figure, "label = value unit"; a value beyond the double range
// overflows the answer instead.
void add_length(Answer* answer, const char* label, double value, const Units& units);

// Appends a sum of count terms (at most kMostTerms), "label = t1 + t2 =
// value unit", or "label = value unit" for one term or none.
void add_sum(Answer* answer, const char* label, const double* terms, int count, double value, const Units& units);

// Appends a figure that comes near the one asked: "label = value unit",
// then "(apart unit short)" or "(apart unit over)" where they differ in the
// decimals shown.
void add_near(Answer* answer, const char* label, double value, double asked, const Units& units);

// Appends an empty line, "label = offset unit" and "Dial indicator reading =
// reading unit", the reading being the swing the indicator shows as the
// work turns: twice the offset's size, never below zero.
void add_offset(Answer* answer, const char* label, double offset, const Units& units);

// Formats value in fixed notation with decimals into text of size bytes,
// with no minus sign when it shows as zero, in the decimal sign of the
// run's language; returns its length, or size or more when it does not
// fit.
int format_length(char* text, std::size_t size, double value, int decimals);

// format_length in the C locale's full stop, whatever the language, for a
// text that is worked on further; returns what snprintf returns.
int format_c_length(char* text, std::size_t size, double value, int decimals);

// Whether value shows as zero with the units' decimals.
bool shows_as_zero(double value, const Units& units);

// --- the lines as text ---

// Room for the text of a figure's line: a label, the most terms and the
// value, each a length as wide as the double range allows, with " + " or
// " = " between, the unit, and how far from the length asked.
constexpr std::size_t kMostFigureBytes =
    kMostLabelBytes + (kMostTerms + 2) * (kMostNumberBytes + 3) + 2 * kMostLabelBytes + 1;
// Room for the text of any line.
constexpr std::size_t kLineTextSize = (kMostFigureBytes > kSentenceSize ? kMostFigureBytes : kSentenceSize) + 1;
// Room for the console's text of any answer: each line and its line feed.
constexpr std::size_t kAnswerTextSize = static_cast<std::size_t>(kMostLines) * (kLineTextSize + 1) + 1;

// Each of these appends its text to w, whole or, where it does not fit,
// as far as whole pieces go, with w marked full (see calc/writer.h).

// What a figure shows before its value: its label, and its terms after
// " = " when it has two or more.
void figure_words(const Figure& figure, Writer* w);
// Its value, as format_length shows it.
void figure_value(const Figure& figure, Writer* w);
// What follows its value: the unit, and how far from the length asked.
void figure_unit(const Figure& figure, Writer* w);

// A line as the console prints it, without its line feed: a figure as
// "words = value unit", a sentence as it is, a blank as nothing.
void render_line(const Line& line, Writer* w);

// The answer's lines, each followed by a line feed, as the console prints
// them; nothing for an answer that overflowed.
void render_lines(const Answer& answer, Writer* w);

}  // namespace calc

#endif  // CALC_ANSWER_H
