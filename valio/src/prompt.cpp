// Asking for one value: the question, reading an answer line, scanning it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text.h"
#include "valio/valio.h"

namespace valio {
namespace {

// The answer line: room for a number written out with hundreds of digits.
// A longer line keeps its start; the rest of it is read and dropped.
constexpr std::size_t kLineSize = VIN_LINE_MAX + 1;

// Values with a magnitude from 2^63 up have no 64-bit integer to truncate to.
constexpr double kTwoTo63 = 9223372036854775808.0;

struct Line {
  char text[kLineSize];
  std::size_t length;  // characters stored, NUL bytes of the answer included
  bool cut;            // the line went on past what was stored
};

// Reads one answer line: the text up to the next line feed, which is not
// part of it and neither is a carriage return just before it. Standard
// output is flushed first, so the whole question is shown while it is
// answered. False when input has ended (or fails) before any character.
bool read_line(Line* line) {
  std::fflush(stdout);
  line->length = 0;
  line->cut = false;
  line->text[0] = '\0';
  if (std::feof(stdin) || std::ferror(stdin)) return false;
  int c = std::getc(stdin);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(stdin)) {
    if (c == '\r') {
      const int next = std::getc(stdin);
      if (next == '\n') break;
      if (next != EOF) std::ungetc(next, stdin);
    }
    if (line->length + 1 < kLineSize) {
      line->text[line->length++] = static_cast<char>(c);
    } else {
      line->cut = true;
    }
  }
  line->text[line->length] = '\0';
  return true;
}

using detail::is_digit;

const char* skip_space(const char* s) {
  while (detail::is_space(*s)) ++s;
  return s;
}

// A number that runs into the end of a cut line may have lost digits or
// its exponent, so it is not taken as the answer.
bool runs_into_cut(const Line& line, const char* end) {
  return line.cut && end == line.text + line.length;
}

bool scan_floating(const Line& line, bool as_float, unsigned char* bytes) {
  const char* start = skip_space(line.text);
  std::size_t read = 0;
  const std::size_t length = decimal_number_length(start, &read);
  if (length == 0 || runs_into_cut(line, start + read)) return false;
  // The platform's conversion reads more forms than an answer may take
  // (hexadecimal, inf, nan), so it is handed the number alone.
  char number[kLineSize];
  std::memcpy(number, start, length);
  number[length] = '\0';
  if (as_float) {
    const float f = std::strtof(number, nullptr);
    std::memcpy(bytes, &f, sizeof f);
  } else {
    const double d = std::strtod(number, nullptr);
    std::memcpy(bytes, &d, sizeof d);
  }
  return true;
}

// A signed decimal integer, kept modulo 2^64 so that its low 8, 16 or 32
// bits are those of the number as written, however long.
bool scan_integer(const Line& line, std::uint64_t* value) {
  const char* p = skip_space(line.text);
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  if (!is_digit(*p)) return false;
  std::uint64_t v = 0;
  for (; is_digit(*p); ++p) v = v * 10u + static_cast<unsigned>(*p - '0');
  if (runs_into_cut(line, p)) return false;
  *value = negative ? 0u - v : v;
  return true;
}

// The low bits of an integer, stored little end first as the platform does.
void store_integer(std::uint64_t v, std::size_t width, unsigned char* bytes) {
  const std::uint8_t b = static_cast<std::uint8_t>(v);
  const std::uint16_t h = static_cast<std::uint16_t>(v);
  const std::uint32_t w = static_cast<std::uint32_t>(v);
  if (width == 1) std::memcpy(bytes, &b, 1);
  if (width == 2) std::memcpy(bytes, &h, 2);
  if (width == 4) std::memcpy(bytes, &w, 4);
}

// The default as a value of the class: the nearest float, the double
// itself, or the integer truncated toward zero and cut to the class's width.
void make_default(std::int8_t cls, double dflt, unsigned char* bytes) {
  if (cls == VC_FLOAT) {
    const float f = static_cast<float>(dflt);
    std::memcpy(bytes, &f, sizeof f);
  } else if (cls == VC_DOUBLE) {
    std::memcpy(bytes, &dflt, sizeof dflt);
  } else {
    const bool representable = std::fabs(dflt) < kTwoTo63;
    const std::uint64_t v = representable ? static_cast<std::uint64_t>(static_cast<std::int64_t>(dflt)) : 0u;
    store_integer(v, value_width(cls), bytes);
  }
}

// How an answer is read: as vin reads its class, or by a reader of the
// caller's for a double.
struct Reading {
  ReadAnswer read;
  void* context;
};

bool scan_answer(const Line& line, std::int8_t cls, const Reading& reading, unsigned char* bytes) {
  if (reading.read != nullptr) {
    double value = 0.0;
    if (!reading.read({line.text, line.length, line.cut}, reading.context, &value)) return false;
    std::memcpy(bytes, &value, sizeof value);
    return true;
  }
  if (cls == VC_CHAR) {
    if (line.length == 0) return false;
    bytes[0] = static_cast<unsigned char>(line.text[0]);
    return true;
  }
  if (cls == VC_FLOAT || cls == VC_DOUBLE) return scan_floating(line, cls == VC_FLOAT, bytes);
  std::uint64_t v = 0;
  if (!scan_integer(line, &v)) return false;
  store_integer(v, value_width(cls), bytes);
  return true;
}

void ask_for_text(char* text) {
  std::printf("%s] ? ", text);
  Line line;
  if (!read_line(&line) || line.text[0] == '\0') return;
  const std::size_t length = std::strlen(line.text);
  const std::size_t kept = length < VIN_TEXT_MAX ? length : VIN_TEXT_MAX;
  std::memcpy(text, line.text, kept);
  text[kept] = '\0';
}

// vin, with the marks given, reading the answer as reading says (a
// caller's reader for VC_DOUBLE only).
void ask(const char* name, void* dest, const char* spec, double dflt, const char* units, const Reading& reading,
         const PromptMarks& marks) {
  std::fputs(marks.before, stdout);
  std::fputs(name, stdout);
  std::fputs(marks.between, stdout);
  const std::int8_t cls = cf(spec);
  if (cls == VC_STRING) {
    ask_for_text(static_cast<char*>(dest));
    return;
  }
  if (cls < VC_CHAR || cls > VC_DOUBLE) {
    std::fputs("VIN ERROR\n", stdout);
    return;
  }
  unsigned char shown[sizeof(double)];
  make_default(cls, dflt, shown);
  if (marks.shown != nullptr) {
    std::fputs(marks.shown, stdout);
  } else {
    vpr("", shown, spec);
    if (units[0] != '\0') {
      std::putchar(' ');
      std::fputs(units, stdout);
    }
  }
  std::fputs(marks.after, stdout);
  unsigned char answer[sizeof(double)];
  Line line;
  const bool answered = read_line(&line) && scan_answer(line, cls, reading, answer);
  std::memcpy(dest, answered ? answer : shown, value_width(cls));
}

}  // namespace

void vin(const char* name, void* dest, const char* spec, double dflt, const char* units) {
  ask(name, dest, spec, dflt, units, {nullptr, nullptr}, PromptMarks{});
}

void vin_read(const char* name, double* dest, double dflt, const char* units, ReadAnswer read, void* context,
              const PromptMarks& marks) {
  ask(name, dest, "lf", dflt, units, {read, context}, marks);
}

std::size_t decimal_number_length(const char* s, std::size_t* read) {
  std::size_t i = (*s == '+' || *s == '-') ? 1 : 0;
  std::size_t digits = 0;
  for (; detail::is_digit(s[i]); ++i) ++digits;
  if (s[i] == '.') {
    for (++i; detail::is_digit(s[i]); ++i) ++digits;
  }
  *read = i;
  if (digits == 0) return 0;
  if (s[i] == 'e' || s[i] == 'E') {
    std::size_t j = i + 1;
    if (s[j] == '+' || s[j] == '-') ++j;
    *read = j;
    if (detail::is_digit(s[j])) {
      while (detail::is_digit(s[j])) ++j;
      i = j;
      *read = j;
    }
  }
  return i;
}

}  // namespace valio
