// Rewrites of a value's formatted text before it is shown: the engineering
// form of a number with an exponent, and commas between groups of digits.
#ifndef VALIO_NOTATION_H
#define VALIO_NOTATION_H

#include <cstddef>

namespace valio {
namespace detail {

// Writes value as "m E<e>" followed by trailing, with 1 <= |m| < 1000 in
// fitted decimals and e a multiple of three; zero is "0 E0". as_float works
// the mantissa at the width of a float. Returns the length of the whole
// text, as snprintf does: out holds all of it only when that is below size.
std::size_t engineering_form(char* out, std::size_t size, double value, bool as_float,
                             const char* trailing);

// Puts a comma between each group of three digits of the integer part of
// the number that stands in text[begin, end) of a text of length characters,
// found from the number's last full stop or else its last digit; the text
// around the number is left as it is. Returns the grouped length; when that
// is not below size, text is unchanged.
std::size_t group_digits(char* text, std::size_t size, std::size_t length, std::size_t begin,
                         std::size_t end);

// Appends tail to the text of length used in out, bounded by size, and
// returns the length of the whole text, as snprintf does.
std::size_t append_text(char* out, std::size_t size, std::size_t used, const char* tail);

}  // namespace detail
}  // namespace valio

#endif  // VALIO_NOTATION_H
