// The result lines of one question, composed whole before anything is
// printed, so that every front end shows the same text.
#ifndef CALC_ANSWER_H
#define CALC_ANSWER_H

#include <cstddef>

#include "calc/options.h"

namespace calc {

// Room for the result lines of any question: at most five lines, each a
// label of under 40 characters and a length as wide as the double range
// allows (a sign, 309 digits, a point, the decimals) with its unit.
constexpr std::size_t kAnswerSize = 2048;
static_assert(kAnswerSize >= 5 * (40 + 3 + 1 + 309 + 1 + 4 + 3 + 1) + 1, "five of the longest lines");

struct Answer {
  bool overflow = false;   // a value is beyond the double range: show no line
  char text[kAnswerSize];  // the lines, each ending in a line feed
  std::size_t length = 0;
};

// Appends line and a line feed.
void add_line(Answer* answer, const char* line);

// Appends "label = value unit" as a line, with the units' decimals; a value
// beyond the double range sets overflow instead.
void add_length(Answer* answer, const char* label, double value, const Units& units);

// Whether a number in fixed notation, without its sign, is zero: only
// zeros and a point.
bool zero_digits(const char* digits);

// Whether value shows as zero with the units' decimals.
bool shows_as_zero(double value, const Units& units);

// Appends an empty line, "label = offset unit" and "Dial indicator reading =
// reading unit", the reading being twice the offset as computed: what the
// indicator shows as the work turns.
void add_offset(Answer* answer, const char* label, double offset, const Units& units);

}  // namespace calc

#endif  // CALC_ANSWER_H
