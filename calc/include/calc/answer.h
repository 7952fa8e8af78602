// The result lines of one question, composed whole before anything is
// printed, so that every front end shows the same text.
#ifndef CALC_ANSWER_H
#define CALC_ANSWER_H

#include <cstddef>

#include "calc/drawing.h"
#include "calc/options.h"
#include "valio/valio.h"

namespace calc {

// The most bytes of a label or a sentence of a result line, in any
// language.
constexpr std::size_t kMostLabelBytes = 255;

// Room for the result lines of any question: at most five lines, each a
// label or a sentence and a length as wide as the double range allows (a
// sign, 309 digits, a decimal sign, the decimals) with its unit.
constexpr std::size_t kAnswerSize = 4096;
static_assert(kAnswerSize >= 5 * (kMostLabelBytes + 3 + 1 + 309 + valio::NUMBER_SIGN_MAX + 4 + 3 + 1) + 1,
              "five of the longest lines");

struct Answer {
  bool overflow = false;   // a value is beyond the double range: show no line
  char text[kAnswerSize];  // the lines, each ending in a line feed
  std::size_t length = 0;
  // a line that follows the refusals of answers below zero (see answer_of)
  const char* last_line = nullptr;
  Drawing drawing;         // the set-up the lines describe, for a front end that draws it
};

// Appends line and a line feed.
void add_line(Answer* answer, const char* line);

// Appends "label = value unit" as a line, with the units' decimals and no
// minus sign on a value that shows as zero; a value beyond the double range
// sets overflow instead.
void add_length(Answer* answer, const char* label, double value, const Units& units);

// add_length, with the minus sign the standard formatted output gives a
// negative value that shows as zero: the plain dialogues print so.
void add_printed_length(Answer* answer, const char* label, double value, const Units& units);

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
