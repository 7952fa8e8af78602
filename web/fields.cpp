// Reading the page's fields as the console reads its answers.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/answer.h"
#include "calc/language.h"
#include "calc/length.h"
#include "valio/valio.h"
#include "web/core.h"

namespace web {

const char* field_text(double value, char* out, std::size_t size) {
  // below a thousandth, in six significant digits, so that no length but
  // zero shows as zero; otherwise with up to six decimals and no minus sign
  // on a zero. Composed in the C locale's point and shown in the language's
  // decimal sign, never grouped, so that it reads back the same.
  if (value != 0.0 && std::fabs(value) < 1e-3) {
    std::snprintf(out, size, "%.6g", value);
  } else {
    calc::format_c_length(out, size, value, 6);
    char* end = out + std::strlen(out);
    while (end > out && end[-1] == '0') --end;
    if (end > out && end[-1] == '.') --end;
    *end = '\0';
  }
  valio::show_number_signs(out, size);
  return out;
}

FieldState read_field(const Field& field, bool millimetres, double* value, bool angle) {
  static_assert(kFieldSize - 1 <= calc::kMostAnswerBytes, "a field is read whole");
  if (field.too_long) return FieldState::too_long;
  // a NUL ended the script's text: the field is its text and that NUL
  const std::size_t length = std::strlen(field.text) + (field.has_nul ? 1 : 0);
  const calc::Reading reading = angle ? calc::read_whole_angle(field.text, length, value)
                                      : calc::read_whole_length(field.text, length, millimetres, value);
  switch (reading) {
    case calc::Reading::empty: return angle ? FieldState::not_an_angle : FieldState::empty;
    case calc::Reading::not_a_length: return angle ? FieldState::not_an_angle : FieldState::not_a_number;
    case calc::Reading::length: break;
  }
  return std::isfinite(*value) ? FieldState::ok : FieldState::beyond_range;
}

FieldState read_list_field(const Field& field, bool millimetres, calc::Quantity quantity, calc::Lengths* answers) {
  if (field.too_long) return FieldState::too_long;
  const std::size_t length = std::strlen(field.text) + (field.has_nul ? 1 : 0);
  int count = 0;
  switch (calc::read_length_list(field.text, length, millimetres, answers->listed, calc::kMostListed, &count)) {
    case calc::Reading::empty: return FieldState::empty;
    case calc::Reading::not_a_length: return FieldState::not_a_list;
    case calc::Reading::length: break;
  }
  answers->listed_count = count;
  const int kept = count < calc::kMostListed ? count : calc::kMostListed;
  double thinnest = answers->listed[0];
  for (int i = 0; i < kept; ++i) {
    if (!std::isfinite(answers->listed[i])) return FieldState::beyond_range;
    thinnest = std::fmin(thinnest, answers->listed[i]);
  }
  (*answers)[quantity] = thinnest;
  return FieldState::ok;
}

// More bytes than a field holds mark it too long (the script then hands an
// empty text), and fewer in text than bytes mean it held a NUL.
void set_field(Field* field, const char* text, int bytes) {
  field->too_long = bytes < 0 || static_cast<std::size_t>(bytes) >= kFieldSize;
  const std::size_t length = field->too_long ? 0 : std::strlen(text);
  field->has_nul = !field->too_long && length != static_cast<std::size_t>(bytes);
  std::memcpy(field->text, text, length);
  field->text[length] = '\0';
}

namespace {

// The state of the field at fault in a range with no rows, by the fault.
constexpr struct {
  calc::RowCount::Fault fault;
  FieldState state;
} kNoRows[] = {
    {calc::RowCount::Fault::step_not_positive, FieldState::step_not_positive},
    {calc::RowCount::Fault::too_many_rows, FieldState::step_too_small},
    {calc::RowCount::Fault::last_below_first, FieldState::below_first},
};

const char* message_text(FieldState state) {
  switch (state) {
    case FieldState::ok: break;
    // TRANSLATORS: the page's messages under a field that cannot be computed
    // with, and in its alert. Lengths are read the same in every language, so
    // the examples may keep their point and comma.
    case FieldState::empty: return N_("Enter a length.");
    case FieldState::not_a_number: return N_("Not a length: write a number such as 0.125, 3,175, 1 9/16 or 25 mm.");
    // TRANSLATORS: under the field of an angle, empty or not read as one.
    case FieldState::not_an_angle: return N_("Write the angle in degrees, such as 30 or 30\u00b0.");
    case FieldState::beyond_range: return N_("Too large: beyond the range of numbers the calculator holds.");
    case FieldState::too_long: return N_("Too long to be a length.");
    case FieldState::too_large: return N_("Too large to compute with.");
    case FieldState::step_not_positive:
    case FieldState::step_too_small:
    case FieldState::below_first:
      for (const auto& no_rows : kNoRows) {
        if (no_rows.state == state) return calc::no_rows(no_rows.fault).sentence;
      }
      break;
    // TRANSLATORS: under a size or a dial reading typed below zero.
    case FieldState::below_zero: return N_("Never below zero.");
    case FieldState::not_a_list:
      return N_("Not a list of lengths: write thicknesses such as 3/8 0.025 0.01, parted by blanks or semicolons.");
    case FieldState::cannot_be: break;
  }
  return nullptr;
}

}  // namespace

FieldState state_of(calc::RowCount::Fault fault) {
  for (const auto& no_rows : kNoRows) {
    if (no_rows.fault == fault) return no_rows.state;
  }
  return FieldState::ok;
}

const char* message_of(FieldState state) {
  const char* text = message_text(state);
  return text != nullptr ? _(text) : "";
}

}  // namespace web
