#include "calc/answer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/language.h"
#include "valio/valio.h"

namespace calc {
namespace {

// Whether a number in fixed notation, without its sign, is zero: only
// zeros and a point.
bool zero_digits(const char* digits) {
  return digits[0] != '\0' && digits[std::strspn(digits, "0.")] == '\0';
}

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

void add_lines(Answer* answer, const Answer& lines) {
  if (lines.length == 0) return;
  take(answer, std::snprintf(end_of(answer), room_of(*answer), "%.*s", static_cast<int>(lines.length), lines.text));
}

int format_c_length(char* text, std::size_t size, double value, int decimals) {
  const int length = std::snprintf(text, size, "%.*f", decimals, value);
  if (length > 0 && static_cast<std::size_t>(length) < size && text[0] == '-' && zero_digits(text + 1)) {
    std::memmove(text, text + 1, static_cast<std::size_t>(length));
    return length - 1;
  }
  return length;
}

int format_length(char* text, std::size_t size, double value, int decimals) {
  const int length = format_c_length(text, size, value, decimals);
  if (length <= 0 || static_cast<std::size_t>(length) >= size) return length;
  return static_cast<int>(valio::show_number_signs(text, size));
}

void add_length(Answer* answer, const char* label, double value, const Units& units) {
  if (!std::isfinite(value)) {
    answer->overflow = true;
    return;
  }
  take(answer, std::snprintf(end_of(answer), room_of(*answer), "%s = ", label));
  take(answer, format_length(end_of(answer), room_of(*answer), value, units.decimals()));
  take(answer, std::snprintf(end_of(answer), room_of(*answer), " %s\n", units.name()));
}

bool shows_as_zero(double value, const Units& units) {
  char text[kAnswerSize];
  std::snprintf(text, sizeof text, "%.*f", units.decimals(), std::fabs(value));
  return zero_digits(text);
}

void add_offset(Answer* answer, const char* label, double offset, const Units& units) {
  const double reading = 2.0 * std::fabs(offset);
  if (!std::isfinite(reading)) {
    answer->overflow = true;
    return;
  }
  add_line(answer, "");
  add_length(answer, label, offset, units);
  add_length(answer, _("Dial indicator reading"), reading, units);
}

}  // namespace calc
