// The signs a number is shown with: the C locale's full stop and comma, or
// the ones a program sets for its language.
#include <cstring>

#include "signs.h"
#include "valio/valio.h"

namespace valio {
namespace {

char point_sign[NUMBER_SIGN_MAX + 1] = ".";
char group_sign[NUMBER_SIGN_MAX + 1] = ",";

bool c_signs() { return std::strcmp(point_sign, ".") == 0 && std::strcmp(group_sign, ",") == 0; }

}  // namespace

bool set_number_signs(const char* point, const char* group) {
  const std::size_t point_length = std::strlen(point), group_length = std::strlen(group);
  if (point_length == 0 || point_length > NUMBER_SIGN_MAX || group_length == 0 || group_length > NUMBER_SIGN_MAX) {
    return false;
  }
  std::strcpy(point_sign, point);
  std::strcpy(group_sign, group);
  return true;
}

const char* number_point_sign() { return point_sign; }

std::size_t show_number_signs(char* text, std::size_t size) {
  const std::size_t length = std::strlen(text);
  return detail::show_signs(text, size, length, 0, length);
}

namespace detail {

std::size_t show_signs(char* text, std::size_t size, std::size_t length, std::size_t begin, std::size_t end) {
  if (c_signs()) return length;
  const std::size_t point_length = std::strlen(point_sign), group_length = std::strlen(group_sign);
  std::size_t shown = length;
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] == '.') shown = shown - 1 + point_length;
    if (text[i] == ',') shown = shown - 1 + group_length;
  }
  if (shown >= size) return shown;
  // No sign is shorter than the one it replaces, so from the right each
  // character moves once, into room that nothing still to be read holds.
  std::size_t to = shown;
  text[to] = '\0';
  for (std::size_t from = length; from-- > 0;) {
    const char c = text[from];
    const bool inside = from >= begin && from < end;
    const char* sign = !inside ? nullptr : c == '.' ? point_sign : c == ',' ? group_sign : nullptr;
    if (sign == nullptr) {
      text[--to] = c;
      continue;
    }
    const std::size_t n = std::strlen(sign);
    to -= n;
    std::memcpy(text + to, sign, n);
  }
  return shown;
}

}  // namespace detail
}  // namespace valio
