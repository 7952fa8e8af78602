// Reading numbers and lengths from the start of a text, shared by the
// prompt and the reading of a length anywhere else.
#ifndef VALIO_LENGTH_H
#define VALIO_LENGTH_H

#include <cstddef>

namespace valio {
namespace detail {

// The most characters of a decimal number that the length reader converts.
constexpr std::size_t kNumberSize = 4096;

// Length of the decimal number at the start of s: a sign, digits with an
// optional full stop (one digit at least), then an exponent when digits
// follow its letter. Zero when s holds no number there. *read is how far
// the scan looked: past the number when it stopped inside an exponent's
// letter or sign.
std::size_t decimal_number_length(const char* s, std::size_t* read);

// Reads a length at the start of text, after white space: a fraction (see
// read_fraction), or a decimal number whose point may be a comma; one with
// two separators (1,234.5) is none. A unit may follow, after blanks or
// none, in any letter case: mm, millimetre(s), millimeter(s), in, inch,
// inches or ", counted only when a blank or the end of the text follows
// it; the length is converted from it into millimetres or inches as asked.
// Returns how many characters it took, the unit included, and writes the
// value (an infinity beyond the double range); returns 0 and writes nothing
// when text starts with no length. *looked is the position of the last
// character it examined.
std::size_t read_length(const char* text, bool millimetres, double* value, std::size_t* looked);

}  // namespace detail
}  // namespace valio

#endif  // VALIO_LENGTH_H
