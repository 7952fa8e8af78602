#include "calc/answer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace calc {
namespace {

char* end_of(Answer* answer) { return answer->text + answer->length; }
std::size_t room_of(const Answer& answer) { return sizeof answer.text - answer.length; }

// Takes in what snprintf wrote at the end of the text. kAnswerSize holds
// the longest lines of every question, so a cut would be a fault of the
// program, not of its input.
void take(Answer* answer, int written) {
  if (written < 0 || static_cast<std::size_t>(written) >= room_of(*answer)) std::abort();
  answer->length += static_cast<std::size_t>(written);
}

}  // namespace

void add_line(Answer* answer, const char* line) {
  take(answer, std::snprintf(end_of(answer), room_of(*answer), "%s\n", line));
}

void add_length(Answer* answer, const char* label, double value, const Units& units) {
  if (!std::isfinite(value)) {
    answer->overflow = true;
    return;
  }
  take(answer, std::snprintf(end_of(answer), room_of(*answer), "%s = %.*f %s\n", label, units.decimals, value,
                             units.name));
}

bool zero_digits(const char* digits) {
  return digits[0] != '\0' && digits[std::strspn(digits, "0.")] == '\0';
}

bool shows_as_zero(double value, const Units& units) {
  char text[kAnswerSize];
  std::snprintf(text, sizeof text, "%.*f", units.decimals, std::fabs(value));
  return zero_digits(text);
}

void add_offset(Answer* answer, const char* label, double offset, const Units& units) {
  const double reading = 2.0 * offset;
  if (!std::isfinite(reading)) {
    answer->overflow = true;
    return;
  }
  add_line(answer, "");
  add_length(answer, label, offset, units);
  add_length(answer, "Dial indicator reading", reading, units);
}

}  // namespace calc
