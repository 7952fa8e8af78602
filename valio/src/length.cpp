// Reading a length as a machinist writes it: a decimal number with a full
// stop or a comma for its point, or a fraction, and its unit after it.
#include "length.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fraction.h"
#include "valio/valio.h"
#include "text.h"

namespace valio {
namespace detail {
std::size_t decimal_number_length(const char* s, std::size_t* read) {
  std::size_t i = (*s == '+' || *s == '-') ? 1 : 0;
  std::size_t digits = 0;
  for (; is_digit(s[i]); ++i) ++digits;
  if (s[i] == '.') {
    for (++i; is_digit(s[i]); ++i) ++digits;
  }
  *read = i;
  if (digits == 0) return 0;
  if (s[i] == 'e' || s[i] == 'E') {
    std::size_t j = i + 1;
    if (s[j] == '+' || s[j] == '-') ++j;
    *read = j;
    if (is_digit(s[j])) {
      while (is_digit(s[j])) ++j;
      i = j;
      *read = j;
    }
  }
  return i;
}

namespace {

bool is_separator(char c) { return c == '.' || c == ','; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The decimal number at the start of s, a comma standing for the point.
// Zero when there is none, or when a second separator and a digit follow
// its digits, as in 1,234.5 or 1.234,5: such a number is written with
// thousands separators, and which of them is the point cannot be told.
std::size_t decimal_length(const char* s, double* value, std::size_t* looked) {
  const char* p = s;
  if (*p == '+' || *p == '-') ++p;
  while (is_digit(*p)) ++p;
  const char* separator = is_separator(*p) ? p : nullptr;
  if (separator != nullptr) {
    for (++p; is_digit(*p);) ++p;
  }
  *looked = static_cast<std::size_t>(p - s);
  if (is_separator(*p) && is_digit(p[1])) {
    *looked += 1;
    return 0;
  }
  // The number as the decimal scanner reads it, the comma made a point.
  char number[kNumberSize];
  std::size_t copied = 0;
  while (copied + 1 < sizeof number && s[copied] != '\0') {
    number[copied] = s + copied == separator ? '.' : s[copied];
    ++copied;
  }
  number[copied] = '\0';
  std::size_t read = 0;
  const std::size_t length = decimal_number_length(number, &read);
  *looked = std::max(*looked, read);
  if (length == 0 || (length == copied && s[copied] != '\0')) return 0;  // none, or longer than the buffer
  number[length] = '\0';
  *value = std::strtod(number, nullptr);
  return length;
}

// The unit words a length may carry, the longer of two that share a start
// first; whether each is in millimetres.
struct Unit {
  const char* word;
  bool millimetres;
};
constexpr Unit kUnits[] = {
    {"millimetres", true}, {"millimetre", true}, {"millimeters", true}, {"millimeter", true}, {"mm", true},
    {"inches", false},     {"inch", false},      {"in", false},         {"\"", false},
};

// The unit at the start of s, followed by a blank or the end of s: its
// length, or 0. *looked grows to the last character compared.
std::size_t unit_length(const char* s, const Unit** unit, std::size_t* looked) {
  for (const Unit& u : kUnits) {
    std::size_t i = 0;
    while (u.word[i] != '\0' && lower(s[i]) == u.word[i]) ++i;
    *looked = std::max(*looked, i);
    if (u.word[i] != '\0') continue;
    if (s[i] != '\0' && !is_blank(s[i])) continue;
    *unit = &u;
    return i;
  }
  return 0;
}

}  // namespace

std::size_t read_length(const char* text, bool millimetres, double* value, std::size_t* looked) {
  const char* start = text;
  while (is_space(*start)) ++start;
  double v = 0.0;
  std::size_t number_looked = 0;
  std::size_t length = read_fraction(start, &v);
  if (length > 0) {
    number_looked = length;  // the character after the denominator
  } else {
    length = decimal_length(start, &v, &number_looked);
    if (length == 0) {
      *looked = static_cast<std::size_t>(start - text) + number_looked;
      return 0;
    }
  }
  const char* end = start + length;
  const char* word = end;
  while (is_blank(*word)) ++word;
  const Unit* unit = nullptr;
  std::size_t word_looked = 0;
  const std::size_t word_length = unit_length(word, &unit, &word_looked);
  // Blanks alone after the number look at nothing that could change it;
  // a unit's letters do.
  *looked = std::max(static_cast<std::size_t>(start - text) + number_looked,
                     word_looked > 0 ? static_cast<std::size_t>(word - text) + word_looked : 0);
  if (word_length > 0) {
    if (unit->millimetres && !millimetres) v /= kMillimetresPerInch;
    if (!unit->millimetres && millimetres) v *= kMillimetresPerInch;
    end = word + word_length;
  }
  *value = v;
  return static_cast<std::size_t>(end - text);
}

}  // namespace detail
}  // namespace valio
