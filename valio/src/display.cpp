// Conversion specs, fitted decimals and showing one value.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "notation.h"
#include "signs.h"
#include "text.h"
#include "valio/valio.h"

namespace valio {
namespace {

constexpr const char* kFloatLetters = "eEfFgG";
constexpr double kTolerance = 1e-9;
constexpr int kMostTrialDecimals = 9;
constexpr int kNoFittingDecimals = 10;

// The widest trial: a double near the top of its range in fixed notation
// with the most trial decimals: a sign, 309 integer digits, a point, the
// decimals and the terminator.
constexpr std::size_t kTrialSize = 1 + (DBL_MAX_10_EXP + 1) + 1 + kMostTrialDecimals + 1;

// The output format: "%" and the spec. A longer spec is refused whole.
constexpr std::size_t kFormatSize = 64;
constexpr std::size_t kLongestSpec = kFormatSize - 2;

// The widest fitted text: a double near the top of its range in fixed
// notation, a sign, 309 integer digits and their 102 commas, a point and ten
// decimals, then the spec's trailing text; or a caller's text of VIN_TEXT_MAX
// characters inside the spec's own text.
constexpr std::size_t kIntegerDigits = DBL_MAX_10_EXP + 1;
constexpr std::size_t kCommas = (kIntegerDigits - 1) / 3;
constexpr std::size_t kWidestNumber = 1 + kIntegerDigits + kCommas + 1 + kNoFittingDecimals;
constexpr std::size_t kTextSize =
    (kWidestNumber > VIN_TEXT_MAX ? kWidestNumber : VIN_TEXT_MAX) + kFormatSize + 1;

// The text shown: the fitted text with its number's commas and point in the
// signs set, each of up to NUMBER_SIGN_MAX bytes. A width or a precision
// takes a number past the widest double's, up to the whole text: a comma
// at most every fourth character of it, and one point.
constexpr std::size_t kMostSigns = kTextSize / 4 + 1;
constexpr std::size_t kShownSize = kTextSize + kMostSigns * (NUMBER_SIGN_MAX - 1);

using detail::is_digit;

// Whether c is one of the characters of set; never for the terminator.
bool one_of(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The caller's variable, which need not be aligned for its type.
template <typename T>
T load(const void* ptr) {
  T v;
  std::memcpy(&v, ptr, sizeof v);
  return v;
}

double read_floating(const void* ptr, bool as_float) {
  return as_float ? load<float>(ptr) : load<double>(ptr);
}

// Formats v with a fixed number of decimals under one of "eEfFgG".
int format_with_decimals(char* out, std::size_t size, char letter, int decimals, double v) {
  switch (letter) {
    case 'e': return std::snprintf(out, size, "%.*e", decimals, v);
    case 'E': return std::snprintf(out, size, "%.*E", decimals, v);
    case 'F': return std::snprintf(out, size, "%.*F", decimals, v);
    case 'g': return std::snprintf(out, size, "%.*g", decimals, v);
    case 'G': return std::snprintf(out, size, "%.*G", decimals, v);
    default: return std::snprintf(out, size, "%.*f", decimals, v);
  }
}

int fitted_decimals(double v, bool as_float, char letter) {
  char trial[kTrialSize];
  for (int decimals = 0; decimals <= kMostTrialDecimals; ++decimals) {
    const int n = format_with_decimals(trial, sizeof trial, letter, decimals, v);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof trial) continue;
    double back = std::strtod(trial, nullptr);
    if (as_float) back = static_cast<float>(back);
    if (std::fabs(v - back) < kTolerance) return decimals;
  }
  return kNoFittingDecimals;
}

// The one conversion of a printf format, as vpr hands it its value.
enum class Length { none, hh, h, l, ll, L };
struct Conversion {
  char letter;
  Length length;
  const char* start;  // its percent sign
  const char* end;    // just after the conversion letter
};

long read_count(const char** p) {
  long n = 0;
  while (is_digit(**p)) {
    if (n < 1000000) n = n * 10 + (**p - '0');
    ++*p;
  }
  return n;
}

// Finds the single conversion of fmt. False when there is none, more than
// one, or one that takes anything but the value: %n, a * width or precision,
// a numbered argument. Widths and precisions whose text could never fit the
// formatted text are refused too, so that no call pads a huge field.
bool find_conversion(const char* fmt, Conversion* found) {
  int count = 0;
  const char* p = fmt;
  while (*p != '\0') {
    const char* start = p;
    if (*p++ != '%') continue;
    if (*p == '%') {
      ++p;
      continue;
    }
    while (one_of("-+ #0'", *p)) ++p;
    const long width = read_count(&p);
    long precision = 0;
    if (*p == '.') {
      ++p;
      precision = read_count(&p);
    }
    Length length = Length::none;
    if (p[0] == 'h') length = p[1] == 'h' ? Length::hh : Length::h;
    if (p[0] == 'l') length = p[1] == 'l' ? Length::ll : Length::l;
    if (p[0] == 'L') length = Length::L;
    p += (length == Length::hh || length == Length::ll) ? 2 : (length == Length::none ? 0 : 1);
    const char letter = *p;
    if (!one_of("diouxXeEfFgGaAcs", letter)) return false;
    ++p;
    const long limit = static_cast<long>(kTextSize);
    if (width >= limit || (letter != 's' && precision >= limit)) return false;
    *found = Conversion{letter, length, start, p};
    ++count;
  }
  return count == 1;
}

// Whether the conversion takes the value of the class with a type that vpr
// can hand it.
bool shows(std::int8_t cls, const Conversion& c) {
  switch (cls) {
    case VC_STRING: return c.letter == 's' && c.length == Length::none;
    case VC_FLOAT:
    case VC_DOUBLE:
      return one_of("eEfFgGaA", c.letter) &&
             (c.length == Length::none || c.length == Length::l || c.length == Length::L);
    default:
      if (c.letter == 'c') return c.length == Length::none;
      return one_of("diouxX", c.letter) && c.length != Length::L;
  }
}

std::int64_t read_integer(std::int8_t cls, const void* ptr) {
  switch (cls) {
    case VC_UBYTE: return load<std::uint8_t>(ptr);
    case VC_INT: return load<std::int16_t>(ptr);
    case VC_UINT: return load<std::uint16_t>(ptr);
    case VC_LONG: return load<std::int32_t>(ptr);
    case VC_ULONG: return load<std::uint32_t>(ptr);
    default: return load<std::int8_t>(ptr);  // VC_CHAR and VC_BYTE: a signed byte
  }
}

// Formats one value with the caller's format; find_conversion and shows
// have checked that fmt holds exactly one conversion, and that it takes a T.
template <typename T>
int format_one(char* out, std::size_t size, const char* fmt, T value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"  // fmt is checked above
  return std::snprintf(out, size, fmt, value);
#pragma GCC diagnostic pop
}

int format_integer(char* out, std::size_t size, const char* fmt, const Conversion& c,
                   std::int64_t v) {
  const bool is_signed = one_of("dic", c.letter);
  switch (c.length) {
    case Length::ll:
      return is_signed ? format_one(out, size, fmt, static_cast<long long>(v))
                       : format_one(out, size, fmt, static_cast<unsigned long long>(v));
    case Length::l:
      return is_signed ? format_one(out, size, fmt, static_cast<long>(v))
                       : format_one(out, size, fmt, static_cast<unsigned long>(v));
    default:
      return is_signed ? format_one(out, size, fmt, static_cast<int>(v))
                       : format_one(out, size, fmt, static_cast<unsigned>(v));
  }
}

// The caller's text from `from` up to `to` (or its end), as the format
// prints it: each %% shows as %. Writes it into out when out is not null,
// and returns its length.
std::size_t printed_text(char* out, const char* from, const char* to = nullptr) {
  std::size_t n = 0;
  for (const char* p = from; *p != '\0' && p != to; ++p, ++n) {
    if (p[0] == '%' && p[1] == '%') ++p;
    if (out != nullptr) out[n] = *p;
  }
  if (out != nullptr) out[n] = '\0';
  return n;
}

bool fits(int n, std::size_t size) { return n >= 0 && static_cast<std::size_t>(n) < size; }

// Where the number stands in a composed text: after `lead` characters of
// the caller's own text, and before `tail` more.
struct Span {
  std::size_t lead, tail;
};

// Formats a value of a floating-point class: fitted decimals unless the
// spec is a whole format, then the engineering form for an exponent.
// Returns the text's length, whether it is in engineering form, and where
// the number stands in it.
int compose_floating(char* text, std::size_t size, const void* ptr, const char* spec,
                     const char* format, std::int8_t cls, bool* engineering, Span* span) {
  const bool as_float = cls == VC_FLOAT;
  const double v = read_floating(ptr, as_float);
  char trailing[kFormatSize];
  int n;
  if (std::strchr(spec, '%') != nullptr) {
    Conversion c;
    if (!find_conversion(format, &c) || !shows(cls, c)) return -1;
    n = c.length == Length::L ? format_one(text, size, format, static_cast<long double>(v))
                              : format_one(text, size, format, v);
    *span = {printed_text(nullptr, format, c.start), printed_text(trailing, c.end)};
  } else {
    const char* letter = std::strpbrk(spec, kFloatLetters);
    n = format_with_decimals(text, size, *letter, fitted_decimals(v, as_float, *letter), v);
    std::strcpy(trailing, letter + 1);  // the spec fits the format, so its tail fits here
    if (fits(n, size)) n = static_cast<int>(detail::append_text(text, size, static_cast<std::size_t>(n), trailing));
    *span = {0, std::strlen(trailing)};
  }
  if (!fits(n, size) || std::strpbrk(text, "eE") == nullptr) return n;
  *engineering = true;
  *span = {0, std::strlen(trailing)};  // the caller's text before the number is gone
  return static_cast<int>(detail::engineering_form(text, size, v, as_float, trailing));
}

// Composes the text vpr shows, in the C locale's signs, and where the number
// stands in it; its length, or -1 when the spec names no class, cannot show
// the value, or the text would not fit.
int compose_value(char* text, std::size_t size, const void* ptr, const char* spec,
                  std::int8_t cls, Span* number) {
  if (cls < VC_CHAR || cls > VC_DOUBLE || std::strlen(spec) > kLongestSpec) return -1;
  char format[kFormatSize];
  if (std::strchr(spec, '%') != nullptr) {
    std::strcpy(format, spec);
  } else {
    format[0] = '%';
    std::strcpy(format + 1, spec);
  }
  bool engineering = false;
  Span span{0, 0};
  int n;
  if (cls == VC_FLOAT || cls == VC_DOUBLE) {
    n = compose_floating(text, size, ptr, spec, format, cls, &engineering, &span);
  } else {
    Conversion c;
    if (!find_conversion(format, &c) || !shows(cls, c)) return -1;
    n = cls == VC_STRING ? format_one(text, size, format, static_cast<const char*>(ptr))
                         : format_integer(text, size, format, c, read_integer(cls, ptr));
    span = {printed_text(nullptr, format, c.start), printed_text(nullptr, c.end)};
  }
  if (!fits(n, size)) return -1;
  *number = span;
  if (cls >= VC_INT && !engineering) {
    const std::size_t length = static_cast<std::size_t>(n);
    const std::size_t grouped = detail::group_digits(text, size, length, span.lead, length - span.tail);
    if (grouped >= size) return -1;
    n = static_cast<int>(grouped);
  }
  return n;
}

}  // namespace

std::int8_t cf(const char* spec) {
  // One pass notes which letters the spec holds; the rules then apply in
  // order, each later one overriding or adjusting the class so far.
  bool text = false, integer = false, is_unsigned = false, floating = false, half = false,
       wide = false;
  for (const char* p = spec; *p != '\0'; ++p) {
    switch (*p) {
      case 'c': return VC_CHAR;
      case 's': text = true; break;
      case 'd': case 'i': integer = true; break;
      case 'u': is_unsigned = true; break;
      case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': floating = true; break;
      case 'h': half = true; break;
      case 'l': case 'L': wide = true; break;
      default: break;
    }
  }
  if (text) return VC_STRING;
  std::int8_t cls = -1;
  if (integer) cls = VC_INT;
  if (is_unsigned) cls = VC_UINT;
  if (floating) cls = VC_FLOAT;
  if (half) cls = static_cast<std::int8_t>(cls - 2);
  if (wide) cls = static_cast<std::int8_t>(cls + (cls == VC_FLOAT ? 1 : 2));
  if (cls < 0) std::fputs("cf ERROR\n", stdout);
  return cls;
}

int ndp(const void* ptr, const char* spec) {
  const bool as_float = cf(spec) == VC_FLOAT;
  const char* letter = std::strpbrk(spec, kFloatLetters);
  return fitted_decimals(read_floating(ptr, as_float), as_float, letter != nullptr ? *letter : 'f');
}

int vpr_text(char* out, std::size_t size, const void* ptr, const char* spec) {
  const std::int8_t cls = cf(spec);
  char text[kShownSize];
  Span number{0, 0};
  int n = compose_value(text, kTextSize, ptr, spec, cls, &number);
  // A character or a text is no number, and shows as the caller wrote it.
  if (n >= 0 && cls >= VC_INT) {
    const std::size_t length = static_cast<std::size_t>(n);
    n = static_cast<int>(detail::show_signs(text, sizeof text, length, number.lead, length - number.tail));
  }
  if (size > 0) out[0] = '\0';
  if (n < 0 || !fits(n, sizeof text) || !fits(n, size)) return -1;
  std::memcpy(out, text, static_cast<std::size_t>(n) + 1);
  return n;
}

void vpr(const char* name, const void* ptr, const char* spec) {
  char text[kShownSize];
  if (vpr_text(text, sizeof text, ptr, spec) < 0) {
    std::fputs("vpr ERROR\n", stdout);
    return;
  }
  if (name[0] != '\0') {
    std::fputs(name, stdout);
    std::fputs(" = ", stdout);
  }
  std::fputs(text, stdout);
  if (std::strchr(spec, '\n') != nullptr && std::strchr(text, '\n') == nullptr) std::putchar('\n');
}

}  // namespace valio
