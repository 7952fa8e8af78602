// How wide a character is, the one measure the console's tables and the
// page's drawing set text by: two columns on a terminal, and a whole size
// across in a fixed-width face that holds it, for the wide characters of
// Chinese, Japanese and Korean and their full-width signs; one column, and
// the face's own advance, for every other.
#ifndef CALC_WIDTH_H
#define CALC_WIDTH_H

namespace calc {

// Whether the character of code point code is a wide one.
bool is_wide(char32_t code);

}  // namespace calc

#endif  // CALC_WIDTH_H
