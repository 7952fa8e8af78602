// The engineering form of a number with an exponent, and commas between
// the groups of digits of a number's integer part.
#include "notation.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text.h"
#include "valio/valio.h"

namespace valio {
namespace detail {
namespace {

// Every value the mantissa takes is held at the width of the value itself.
double at_width(double m, bool as_float) { return as_float ? static_cast<float>(m) : m; }

// Ten to the power -e for a subnormal double lies beyond the double range,
// so such a value is scaled in two steps.
constexpr int kLargestSafePower = 300;

double scaled_mantissa(double magnitude, int exponent) {
  if (-exponent > kLargestSafePower) {
    return magnitude * 1e300 * std::pow(10.0, static_cast<double>(-exponent - kLargestSafePower));
  }
  return magnitude * std::pow(10.0, static_cast<double>(-exponent));
}

int fitted_mantissa_decimals(double m, bool as_float) {
  if (as_float) {
    const float narrow = static_cast<float>(m);
    return ndp(&narrow, "f");
  }
  return ndp(&m, "lf");
}

}  // namespace

std::size_t append_text(char* out, std::size_t size, std::size_t used, const char* tail) {
  const std::size_t tail_length = std::strlen(tail);
  if (used + tail_length < size) std::memcpy(out + used, tail, tail_length + 1);
  return used + tail_length;
}

std::size_t engineering_form(char* out, std::size_t size, double value, bool as_float,
                             const char* trailing) {
  double mantissa = 0.0;
  std::int16_t exponent = 0;
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value)) {
    // No exponent to work from: shown as the fixed conversion shows it.
    const int n = std::snprintf(out, size, "%f", value);
    return append_text(out, size, n < 0 ? 0 : static_cast<std::size_t>(n), trailing);
  }
  if (magnitude != 0.0) {
    exponent = static_cast<std::int16_t>(std::floor(std::log10(magnitude)));
    mantissa = at_width(scaled_mantissa(magnitude, exponent), as_float);
    while (!(std::abs(exponent) % 3 == 0 && mantissa >= 1.0)) {
      mantissa = at_width(mantissa * 10.0, as_float);
      --exponent;
    }
    mantissa = at_width(value < 0 ? -mantissa : mantissa, as_float);
  }
  const int decimals = fitted_mantissa_decimals(mantissa, as_float);
  const int n = std::snprintf(out, size, "%.*f E%d", decimals, mantissa, static_cast<int>(exponent));
  return append_text(out, size, n < 0 ? 0 : static_cast<std::size_t>(n), trailing);
}

std::size_t group_digits(char* text, std::size_t size, std::size_t length, std::size_t begin,
                         std::size_t end) {
  const auto first = static_cast<long>(begin);
  long point = -1, last_digit = -1;
  for (long i = first; i < static_cast<long>(end); ++i) {
    if (text[i] == '.') point = i;
    if (is_digit(text[i])) last_digit = i;
  }
  if (point < 0 && last_digit < 0) return length;
  const long start = point >= 0 ? point - 3 : last_digit - 2;
  // Commas go in from the right, so each test reads characters that no
  // earlier insertion has moved: counting first gives the same decisions.
  std::size_t commas = 0;
  for (long p = start; p > first; p -= 3) {
    if (is_digit(text[p - 1])) ++commas;
  }
  if (length + commas >= size) return length + commas;
  std::size_t current = length;
  for (long p = start; p > first; p -= 3) {
    if (!is_digit(text[p - 1])) continue;
    std::memmove(text + p + 1, text + p, current - static_cast<std::size_t>(p) + 1);
    text[p] = ',';
    ++current;
  }
  return current;
}

}  // namespace detail
}  // namespace valio
