// Reading a length written as a fraction: A/B, or W A/B with blanks or one
// hyphen between the whole number and the fraction.
#ifndef VALIO_FRACTION_H
#define VALIO_FRACTION_H

#include <cstddef>

namespace valio {
namespace detail {

// The most decimal digits the fraction reader works with, all three numbers
// together; a fraction with more is not read as one.
constexpr std::size_t kFractionDigits = 4096;

// Reads the fraction at the start of text, after white space: an optional
// sign, then A/B or W A/B (W and A/B apart by spaces or tabs, or by one
// hyphen), W, A and B unsigned decimal integers, B not zero. Writes the
// exact quotient rounded once to the nearest double (an infinity beyond the
// double range) and returns how many characters of text it took; returns 0
// and writes nothing when text does not start with such a fraction.
std::size_t read_fraction(const char* text, double* value);

}  // namespace detail
}  // namespace valio

#endif  // VALIO_FRACTION_H
