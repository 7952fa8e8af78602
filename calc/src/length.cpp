// Reading a length as a machinist writes it: a decimal number with a full
// stop or a comma for its point, or a fraction, and its unit after it.
#include "calc/length.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fraction.h"
#include "valio/valio.h"

namespace calc {
namespace {

using detail::is_digit;


// The most characters of a decimal number that the length reader converts.
constexpr std::size_t kNumberSize = 4096;
static_assert(valio::VIN_LINE_MAX <= detail::kFractionDigits, "a fraction as long as the line is read whole");
static_assert(valio::VIN_LINE_MAX < kNumberSize, "a number as long as the line is read whole");

bool is_separator(char c) { return c == '.' || c == ','; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The ASCII punctuation marks, after which a unit word still counts.
bool is_punctuation(char c) { return c != '\0' && std::strchr("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", c) != nullptr; }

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
  const std::size_t length = valio::decimal_number_length(number, &read);
  *looked = std::max(*looked, read);
  if (length == 0 || (length == copied && s[copied] != '\0')) return 0;  // none, or longer than the buffer
  number[length] = '\0';
  *value = std::strtod(number, nullptr);
  return length;
}

// The unit words a length may carry, the longer of two that share a start
// first: whether each is metric, and how many of it make a millimetre or
// an inch (thou: 1000 to the inch) or how many of those it makes (cm: 10
// millimetres). Dividing by a whole number rounds once.
struct Unit {
  const char* word;
  bool millimetres;
  double times;  // the length in millimetres or inches is v * times ...
  double per;    // ... / per
};
constexpr Unit kUnits[] = {
    {"millimetres", true, 1, 1}, {"millimetre", true, 1, 1}, {"millimeters", true, 1, 1},
    {"millimeter", true, 1, 1},  {"mm", true, 1, 1},         {"cm", true, 10, 1},
    {"inches", false, 1, 1},     {"inch", false, 1, 1},      {"in", false, 1, 1},
    {"thou", false, 1, 1000},    {"\"", false, 1, 1},
};

// The unit at the start of s, followed by a blank, a punctuation mark or
// the end of s: its length, or 0. *looked grows to the last character
// compared.
std::size_t unit_length(const char* s, const Unit** unit, std::size_t* looked) {
  for (const Unit& u : kUnits) {
    std::size_t i = 0;
    while (u.word[i] != '\0' && lower(s[i]) == u.word[i]) ++i;
    *looked = std::max(*looked, i);
    if (u.word[i] != '\0') continue;
    if (s[i] != '\0' && blank_length(s + i) == 0 && !is_punctuation(s[i])) continue;
    *unit = &u;
    return i;
  }
  return 0;
}

// The UTF-8 spaces of more than one byte: their bytes after the first, by
// the first.
bool is_unicode_space(const unsigned char* s, std::size_t* bytes) {
  if (s[0] == 0xC2 && s[1] == 0xA0) {
    *bytes = 2;  // U+00A0 no-break space
    return true;
  }
  if (s[0] == 0xE1 && s[1] == 0x9A && s[2] == 0x80) {
    *bytes = 3;  // U+1680 ogham space mark
    return true;
  }
  if (s[0] == 0xE2 && s[1] == 0x80 && ((s[2] >= 0x80 && s[2] <= 0x8A) || s[2] == 0xAF)) {
    *bytes = 3;  // U+2000 to U+200A, U+202F narrow no-break space
    return true;
  }
  if (s[0] == 0xE2 && s[1] == 0x81 && s[2] == 0x9F) {
    *bytes = 3;  // U+205F medium mathematical space
    return true;
  }
  if (s[0] == 0xE3 && s[1] == 0x80 && s[2] == 0x80) {
    *bytes = 3;  // U+3000 ideographic space
    return true;
  }
  return false;
}

// A fraction or a decimal number at the start of s: its length, or 0. A
// decimal number read where a fraction was not looked as far as the
// fraction reader did: cut short there, the line may hold a fraction.
std::size_t number_length(const char* s, double* value, std::size_t* looked) {
  std::size_t length = detail::read_fraction(s, value, looked);
  if (length > 0) return length;
  std::size_t decimal_looked = 0;
  length = decimal_length(s, value, &decimal_looked);
  *looked = std::max(*looked, decimal_looked);
  return length;
}

// The words an angle in degrees may carry after its number, the longer of
// two that share a start first, in any letter case; and the degree sign.
constexpr const char* kDegreeWords[] = {"degrees", "degree", "deg"};
constexpr char kDegreeSign[] = "\xC2\xB0";  // U+00B0 in UTF-8

// The degree sign or word at the start of s, a word followed by a blank, a
// punctuation mark or the end of s: its length, or 0. *looked grows to the
// last character compared.
std::size_t degree_length(const char* s, std::size_t* looked) {
  if (s[0] == kDegreeSign[0]) {
    *looked = std::max<std::size_t>(*looked, 2);
    return s[1] == kDegreeSign[1] ? 2 : 0;
  }
  for (const char* word : kDegreeWords) {
    std::size_t i = 0;
    while (word[i] != '\0' && lower(s[i]) == word[i]) ++i;
    *looked = std::max(*looked, i);
    if (word[i] != '\0') continue;
    if (s[i] != '\0' && blank_length(s + i) == 0 && !is_punctuation(s[i])) continue;
    return i;
  }
  return 0;
}

struct LengthReading {
  bool millimetres;
};

// The bytes of a cut line before a UTF-8 character the cut splits: its
// lead byte kept and fewer of its continuation bytes than it has. What the
// reader sees of such a character is not that character (a no-break
// space's lead byte is no blank).
std::size_t whole_characters(const valio::AnswerLine& line) {
  const auto byte = [&line](std::size_t i) { return static_cast<unsigned char>(line.text[i]); };
  std::size_t continuations = 0;
  while (continuations < 3 && continuations < line.length && (byte(line.length - 1 - continuations) & 0xC0) == 0x80) {
    ++continuations;
  }
  if (continuations == line.length) return line.length;
  const std::size_t lead = line.length - 1 - continuations;
  const unsigned char b = byte(lead);
  const std::size_t needs = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  return needs > continuations ? lead : line.length;
}

// An answer line holds a length when one starts it, unless the length or
// its unit word runs into the end of a line cut short, or into a character
// the cut splits: it would be read as another one.
bool read_answer(const valio::AnswerLine& line, void* context, double* value) {
  const bool millimetres = static_cast<const LengthReading*>(context)->millimetres;
  double v = 0.0;
  std::size_t looked = 0;
  if (read_length(line.text, millimetres, &v, &looked) == 0) return false;
  if (line.cut && looked >= whole_characters(line)) return false;
  *value = v;
  return true;
}

bool read_angle_answer(const valio::AnswerLine& line, void*, double* value) {
  double v = 0.0;
  std::size_t looked = 0;
  if (read_angle(line.text, &v, &looked) == 0) return false;
  if (line.cut && looked >= whole_characters(line)) return false;
  *value = v;
  return true;
}

}  // namespace

std::size_t read_angle(const char* text, double* value, std::size_t* looked) {
  const char* start = detail::skip_blanks(text);
  double v = 0.0;
  std::size_t number_looked = 0;
  const std::size_t length = number_length(start, &v, &number_looked);
  *looked = static_cast<std::size_t>(start - text) + number_looked;
  if (length == 0) return 0;
  const char* end = start + length;
  const char* word = after_blanks(end);
  std::size_t word_looked = 0;
  const std::size_t word_length = degree_length(word, &word_looked);
  if (word_looked > 0) *looked = std::max(*looked, static_cast<std::size_t>(word - text) + word_looked);
  if (word_length > 0) end = word + word_length;
  *value = v;
  return static_cast<std::size_t>(end - text);
}

void ask_for_angle(const char* name, double* dest, double dflt, const char* unit) {
  valio::vin_read(name, dest, dflt, unit, read_angle_answer, nullptr);
}

std::size_t blank_length(const char* s) {
  if (*s == ' ' || *s == '\t') return 1;
  std::size_t bytes = 0;
  return is_unicode_space(reinterpret_cast<const unsigned char*>(s), &bytes) ? bytes : 0;
}

const char* after_blanks(const char* s) {
  for (std::size_t n; (n = blank_length(s)) > 0;) s += n;
  return s;
}

std::size_t read_length(const char* text, bool millimetres, double* value, std::size_t* looked) {
  const char* start = detail::skip_blanks(text);
  double v = 0.0;
  std::size_t number_looked = 0;
  const std::size_t length = number_length(start, &v, &number_looked);
  if (length == 0) {
    *looked = static_cast<std::size_t>(start - text) + number_looked;
    return 0;
  }
  const char* end = start + length;
  const char* word = after_blanks(end);
  const Unit* unit = nullptr;
  std::size_t word_looked = 0;
  const std::size_t word_length = unit_length(word, &unit, &word_looked);
  // Blanks alone after the number look at nothing that could change it;
  // a unit's letters do.
  *looked = std::max(static_cast<std::size_t>(start - text) + number_looked,
                     word_looked > 0 ? static_cast<std::size_t>(word - text) + word_looked : 0);
  if (word_length > 0) {
    if (unit->times != 1) v *= unit->times;
    if (unit->per != 1) v /= unit->per;
    if (unit->millimetres && !millimetres) v /= kMillimetresPerInch;
    if (!unit->millimetres && millimetres) v *= kMillimetresPerInch;
    end = word + word_length;
  }
  *value = v;
  return static_cast<std::size_t>(end - text);
}

std::size_t scan_length(const char* text, bool millimetres, double* value) {
  std::size_t looked = 0;
  return read_length(text, millimetres, value, &looked);
}

void ask_for_length(const char* name, double* dest, double dflt, const char* units, bool millimetres) {
  LengthReading reading{millimetres};
  valio::vin_read(name, dest, dflt, units, read_answer, &reading);
}

}  // namespace calc
