// The result lines of one question, composed whole before anything is
// printed, so that every front end shows the same text.
#ifndef CALC_ANSWER_H
#define CALC_ANSWER_H

#include <cstddef>
#include <optional>

#include "calc/drawing.h"
#include "calc/mode.h"
#include "valio/valio.h"

namespace calc {

// The most bytes of a label or a sentence of a result line, in any
// language.
constexpr std::size_t kMostLabelBytes = 255;

// Room for the answer of any question: at most five result lines, each a
// label or a sentence and a length as wide as the double range allows (a
// sign, 309 digits, a decimal sign, the decimals) with its unit, a note,
// a refusal of the set-up and a line for each question.
constexpr std::size_t kAnswerSize = 8192;
constexpr std::size_t kMostLineBytes = kMostLabelBytes + 3 + 1 + 309 + valio::NUMBER_SIGN_MAX + 4 + 3 + 1;
static_assert(kAnswerSize >= 7 * kMostLineBytes + 5 * (2 * kMostLabelBytes + 1) + 1,
              "five of the longest lines, a note, a refusal and a line for each of five questions");

// Every length a question of either calculator asks for (see form.h).
enum class Quantity;

// Room for a line that follows the result lines: a sentence and a length
// as wide as the double range allows, with its unit.
constexpr std::size_t kNoteSize = kMostLineBytes;

// Why the set-up the answers describe cannot be, by the question whose
// answer makes it so: "Jaws this wide cannot close on work this small.",
// by the jaws' width.
struct Refusal {
  const char* text;  // a message of the catalogs, untranslated
  Quantity quantity;
};

struct Answer {
  bool overflow = false;   // a value is beyond the double range: show no line
  char text[kAnswerSize];  // the lines, each ending in a line feed
  std::size_t length = 0;
  // a line after the result lines that says where they end, "The largest
  // offset these jaws hold is 0.5232 in.", or empty
  char note[kNoteSize] = "";
  std::optional<Refusal> cannot;  // see answer_of
  Drawing drawing;         // the set-up the lines describe, for a front end that draws it
};

// Appends line and a line feed.
void add_line(Answer* answer, const char* line);

// Appends the text of lines, another answer's lines, as it is.
void add_lines(Answer* answer, const Answer& lines);

// Appends "label = value unit" as a line, with the units' decimals and no
// minus sign on a value that shows as zero; a value beyond the double range
// sets overflow instead.
void add_length(Answer* answer, const char* label, double value, const Units& units);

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

// Appends an empty line, "label = offset unit" and "Dial indicator reading =
// reading unit", the reading being the swing the indicator shows as the
// work turns: twice the offset's size, never below zero.
void add_offset(Answer* answer, const char* label, double offset, const Units& units);

}  // namespace calc

#endif  // CALC_ANSWER_H
