// Reading a length written as a fraction: A/B, or W A/B with blanks or one
// hyphen between the whole number and the fraction.
#ifndef CALC_FRACTION_H
#define CALC_FRACTION_H

#include <cstddef>

namespace calc {
namespace detail {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The standard white-space characters.
inline bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The most decimal digits the fraction reader works with, all three numbers
// together; a fraction with more is not read as one.
constexpr std::size_t kFractionDigits = 4096;

// Reads the fraction at the start of text, after white space and blanks:
// an optional sign, then A/B or W A/B (W and A/B apart by blanks, or by
// one hyphen), with blanks or none on either side of the stroke, W, A and
// B unsigned decimal integers, B not zero. Writes the exact quotient
// rounded once to the nearest double (an infinity beyond the double range)
// and returns how many characters of text it took; returns 0 and writes
// nothing when text does not start with such a fraction. With
// hyphen_only, W and A/B are apart by the hyphen alone: blanks end W.
std::size_t read_fraction(const char* text, double* value, bool hyphen_only = false);

// The first character after the white space and blanks at the start of s.
const char* skip_blanks(const char* s);

}  // namespace detail
}  // namespace calc

#endif  // CALC_FRACTION_H
