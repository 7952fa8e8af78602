// Reading a length as a machinist writes it: a decimal number with a full
// stop or a comma for its point, or a fraction, and its unit after it.
#include "calc/length.h"

#include <cstdlib>
#include <cstring>

#include "fraction.h"
#include "valio/valio.h"

namespace calc {
namespace {

using detail::is_digit;


// The most characters of a decimal number that the length reader converts.
constexpr std::size_t kNumberSize = 4096;
static_assert(kMostAnswerBytes <= detail::kFractionDigits, "a fraction as long as an answer is read whole");
static_assert(kMostAnswerBytes < kNumberSize, "a number as long as an answer is read whole");

bool is_separator(char c) { return c == '.' || c == ','; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The ASCII punctuation marks, after which a unit word still counts.
bool is_punctuation(char c) { return c != '\0' && std::strchr("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", c) != nullptr; }

// The decimal number at the start of s, a comma standing for the point.
// Zero when there is none, or when a second separator and a digit follow
// its digits, as in 1,234.5 or 1.234,5: such a number is written with
// thousands separators, and which of them is the point cannot be told.
std::size_t decimal_length(const char* s, double* value) {
  const char* p = s;
  if (*p == '+' || *p == '-') ++p;
  while (is_digit(*p)) ++p;
  const char* separator = is_separator(*p) ? p : nullptr;
  if (separator != nullptr) {
    for (++p; is_digit(*p);) ++p;
  }
  if (is_separator(*p) && is_digit(p[1])) return 0;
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
  if (length == 0 || (length == copied && s[copied] != '\0')) return 0;  // none, or longer than the buffer
  number[length] = '\0';
  *value = std::strtod(number, nullptr);
  return length;
}

// The unit words a length may carry, the longer of two that share a start
// first: whether each is metric, and how many of it make a millimetre or
// an inch (thou and mil: 1000 to the inch, um: 1000 to the millimetre) or
// how many of those it makes (cm: 10 millimetres). Dividing by a whole
// number rounds once.
struct Unit {
  const char* word;
  bool millimetres;
  double times;  // the length in millimetres or inches is v * times ...
  double per;    // ... / per
};
constexpr Unit kUnits[] = {
    {"millimetres", true, 1, 1}, {"millimetre", true, 1, 1}, {"millimeters", true, 1, 1},
    {"millimeter", true, 1, 1},  {"mm", true, 1, 1},         {"cm", true, 10, 1},
    {"um", true, 1, 1000},       {"inches", false, 1, 1},    {"inch", false, 1, 1},
    {"in", false, 1, 1},         {"thou", false, 1, 1000},   {"mils", false, 1, 1000},
    {"mil", false, 1, 1000},     {"\"", false, 1, 1},
};

// The unit at the start of s, followed by a blank, a punctuation mark or
// the end of s: its length, or 0.
std::size_t unit_length(const char* s, const Unit** unit) {
  for (const Unit& u : kUnits) {
    std::size_t i = 0;
    while (u.word[i] != '\0' && lower(s[i]) == u.word[i]) ++i;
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

// The signs an answer may be typed in that read as an ASCII one: those a
// phone or an input method types for it.
struct TypedSign {
  const char* utf8;
  char ascii;
};
constexpr TypedSign kTypedSigns[] = {
    {"\u2044", '/'},  // fraction slash
    {"\u201d", '"'},  // right double quotation mark
    {"\u2033", '"'},  // double prime
    {"\u00b5", 'u'},  // micro sign, in µm
    {"\u03bc", 'u'},  // Greek small letter mu, in μm
};

bool starts_with(const char* s, const char* start, std::size_t* bytes) {
  const std::size_t n = std::strlen(start);
  if (std::strncmp(s, start, n) != 0) return false;
  *bytes = n;
  return true;
}

// The ASCII character that the sign at the start of s, of *bytes bytes,
// reads as: the decimal sign numbers are shown in, a full-width form
// (U+FF01 to U+FF5E, EF BC 81 to EF BD 9E), or a typed sign; NUL when it
// is none of them.
char ascii_form(const char* s, std::size_t* bytes) {
  const char* point = valio::number_point_sign();
  if (std::strcmp(point, ".") != 0 && std::strcmp(point, ",") != 0 && starts_with(s, point, bytes)) return '.';
  const auto byte = [s](int i) { return static_cast<unsigned char>(s[i]); };
  if (byte(0) == 0xEF && ((byte(1) == 0xBC && byte(2) >= 0x81 && byte(2) <= 0xBF) ||
                          (byte(1) == 0xBD && byte(2) >= 0x80 && byte(2) <= 0x9E))) {
    *bytes = 3;
    return static_cast<char>(0x21 + (byte(1) - 0xBC) * 0x40 + (byte(2) - 0x81));
  }
  for (const TypedSign& sign : kTypedSigns) {
    if (starts_with(s, sign.utf8, bytes)) return sign.ascii;
  }
  return '\0';
}

bool is_control(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// The closing marks a length may end with, as in "1 in." at the end of a
// sentence or "(9/32")." in one.
bool is_closing_mark(char c) { return c != '\0' && std::strchr(").,;:!?", c) != nullptr; }

// The answer in the ASCII forms of its signs, into plain (kMostAnswerBytes
// + 1 bytes): false when it holds a NUL or another control character.
bool plain_form(const char* text, std::size_t length, char* plain) {
  constexpr char kByteOrderMark[] = "\xef\xbb\xbf";
  std::size_t i = length >= 3 && std::memcmp(text, kByteOrderMark, 3) == 0 ? 3 : 0;
  std::size_t n = 0;
  while (i < length) {
    if (is_control(static_cast<unsigned char>(text[i]))) return false;
    std::size_t bytes = 1;
    const char ascii = ascii_form(text + i, &bytes);
    plain[n++] = ascii != '\0' ? ascii : text[i];
    i += ascii != '\0' ? bytes : 1;
  }
  plain[n] = '\0';
  return true;
}

// The words an angle in degrees may carry after its number, the longer of
// two that share a start first, in any letter case; and the degree sign.
constexpr const char* kDegreeWords[] = {"degrees", "degree", "deg"};
constexpr char kDegreeSign[] = "\xC2\xB0";  // U+00B0 in UTF-8

// The degree sign or word at the start of s, a word followed by a blank, a
// punctuation mark or the end of s: its length, or 0.
std::size_t degree_length(const char* s) {
  if (s[0] == kDegreeSign[0] && s[1] == kDegreeSign[1]) return 2;
  for (const char* word : kDegreeWords) {
    std::size_t i = 0;
    while (word[i] != '\0' && lower(s[i]) == word[i]) ++i;
    if (word[i] != '\0') continue;
    if (s[i] != '\0' && blank_length(s + i) == 0 && !is_punctuation(s[i])) continue;
    return i;
  }
  return 0;
}

// An angle in degrees at the start of text, as read_whole_angle reads one:
// its length in characters, or 0 when text starts with no number.
std::size_t scan_angle(const char* text, bool, double* value) {
  const char* start = detail::skip_blanks(text);
  double v = 0.0;
  std::size_t length = detail::read_fraction(start, &v);
  if (length == 0) length = decimal_length(start, &v);
  if (length == 0) return 0;
  const char* end = start + length;
  const char* word = after_blanks(end);
  const std::size_t word_length = degree_length(word);
  if (word_length > 0) end = word + word_length;
  *value = v;
  return static_cast<std::size_t>(end - text);
}

// The length bytes at text as an answer is read, into plain (kMostAnswerBytes
// + 1 bytes) in the ASCII forms of its signs, *start at its first character
// after blanks: a length when there is something to read there, empty when
// it is blanks alone, and not a length when it is too long or holds a
// control character.
Reading plain_answer(const char* text, std::size_t length, char* plain, const char** start) {
  if (length > kMostAnswerBytes || !plain_form(text, length, plain)) return Reading::not_a_length;
  *start = after_blanks(plain);
  return **start == '\0' ? Reading::empty : Reading::length;
}

// The length bytes at text read as one answer, as read_whole_length reads
// them, the quantity at their start read by scan.
Reading read_whole(const char* text, std::size_t length, bool millimetres, double* value,
                   std::size_t (*scan)(const char*, bool, double*)) {
  char plain[kMostAnswerBytes + 1];
  const char* start = nullptr;
  const Reading answer = plain_answer(text, length, plain, &start);
  if (answer != Reading::length) return answer;
  double v = 0.0;
  const std::size_t read = scan(start, millimetres, &v);
  if (read == 0) return Reading::not_a_length;
  const char* rest = start + read;
  while (is_closing_mark(*rest)) ++rest;
  if (*after_blanks(rest) != '\0') return Reading::not_a_length;
  *value = v;
  return Reading::length;
}

}  // namespace

std::size_t blank_length(const char* s) {
  if (*s == ' ' || *s == '\t') return 1;
  std::size_t bytes = 0;
  return is_unicode_space(reinterpret_cast<const unsigned char*>(s), &bytes) ? bytes : 0;
}

const char* after_blanks(const char* s) {
  for (std::size_t n; (n = blank_length(s)) > 0;) s += n;
  return s;
}

std::size_t scan_length(const char* text, bool millimetres, double* value, bool in_list) {
  const char* start = detail::skip_blanks(text);
  double v = 0.0;
  std::size_t length = detail::read_fraction(start, &v, in_list);
  if (length == 0) length = decimal_length(start, &v);
  if (length == 0) return 0;
  const char* end = start + length;
  const char* word = after_blanks(end);
  const Unit* unit = nullptr;
  const std::size_t word_length = unit_length(word, &unit);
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

Reading read_whole_length(const char* text, std::size_t length, bool millimetres, double* value) {
  return read_whole(text, length, millimetres, value,
                    [](const char* start, bool mm, double* v) { return scan_length(start, mm, v); });
}

Reading read_whole_angle(const char* text, std::size_t length, double* value) {
  return read_whole(text, length, false, value, scan_angle);
}

Reading read_length_list(const char* text, std::size_t length, bool millimetres, double* pieces, int most, int* count) {
  *count = 0;
  char plain[kMostAnswerBytes + 1];
  const char* p = nullptr;
  const Reading answer = plain_answer(text, length, plain, &p);
  if (answer != Reading::length) return answer;
  int n = 0;
  for (;;) {
    const char* next = p;
    for (std::size_t b; *next == ';' || (b = blank_length(next)) > 0;) next += *next == ';' ? 1 : b;
    if (*next == '\0') break;
    if (next == p && n > 0) return Reading::not_a_length;  // two lengths with nothing between
    double v = 0.0;
    const std::size_t read = scan_length(next, millimetres, &v, true);
    if (read == 0) return Reading::not_a_length;
    if (n < most) pieces[n] = v;
    ++n;
    p = next + read;
  }
  if (n == 0) return Reading::not_a_length;
  *count = n;
  return Reading::length;
}

std::size_t list_with_unit(const char* text, std::size_t length, const char* unit, char* out, std::size_t size) {
  double first = 0.0;
  int count = 0;
  if (read_length_list(text, length, false, &first, 1, &count) != Reading::length) return 0;
  char plain[kMostAnswerBytes + 1];
  plain_form(text, length, plain);
  const std::size_t unit_bytes = std::strlen(unit);
  // the new text's length, and the text itself into to when it is not null
  const auto compose = [&](char* to) {
    std::size_t used = 0;
    const auto put = [&](const char* from, std::size_t n) {
      if (to != nullptr) std::memcpy(to + used, from, n);
      used += n;
    };
    for (const char* p = plain; *p != '\0';) {
      double v = 0.0;
      const std::size_t read = scan_length(p, false, &v, true);
      if (read == 0) {
        put(p, 1);  // a blank or a semicolon between lengths
        ++p;
        continue;
      }
      // the number alone, to tell whether a unit follows it
      const char* start = detail::skip_blanks(p);
      std::size_t number = detail::read_fraction(start, &v, true);
      if (number == 0) number = decimal_length(start, &v);
      put(p, read);
      if (static_cast<std::size_t>(start - p) + number == read) {
        put(" ", 1);
        put(unit, unit_bytes);
      }
      p += read;
    }
    return used;
  };
  const std::size_t used = compose(nullptr);
  if (used >= size) return 0;
  compose(out);
  out[used] = '\0';
  return used;
}

}  // namespace calc
