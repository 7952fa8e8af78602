// Reading a length as a machinist writes it: a decimal number with a full
// stop or a comma for its point, or a fraction, and its unit after it.
#ifndef CALC_LENGTH_H
#define CALC_LENGTH_H

#include <cstddef>

namespace calc {

// The millimetres in an inch, by which every length converts.
constexpr double kMillimetresPerInch = 25.4;

// The bytes of the blank at the start of s: a space or a tab, or any
// Unicode space written in UTF-8 (the no-break space, U+1680, U+2000 to
// U+200A, U+202F, U+205F, U+3000); 0 when s starts with none.
std::size_t blank_length(const char* s);

// The first character after the blanks at the start of s.
const char* after_blanks(const char* s);

// Reads a length at the start of text, after white space and blanks: a
// fraction, A/B or W A/B (an optional sign first; W, A and B unsigned
// decimal integers of any length, B not zero; blanks or one hyphen between
// W and A/B, blanks or none around the stroke), as the exact quotient
// rounded once to double; or a decimal number whose point may be a comma,
// one with two separators (1,234.5) being none. A unit may follow, after
// blanks or none, in any letter case: mm, millimetre(s), millimeter(s),
// cm, in, inch, inches, thou (0.001 in) or ", counted when a blank, a
// punctuation mark or the end of the text follows it; the length is
// converted from it into millimetres or inches as asked. Returns how many
// characters it took, the unit included, and writes the value (an infinity
// beyond the double range); returns 0 and writes nothing when text starts
// with no length. *looked is the position of the last character it
// examined.
std::size_t read_length(const char* text, bool millimetres, double* value, std::size_t* looked);

// read_length, for a caller that needs not know how far it looked.
std::size_t scan_length(const char* text, bool millimetres, double* value);

// Asks for a length as valio's vin_read asks, and reads the answer with
// read_length: the default when it holds no length, or when the length or
// its unit runs into the end of a line cut short.
void ask_for_length(const char* name, double* dest, double dflt, const char* units, bool millimetres);

// Reads an angle in degrees at the start of text, after white space and
// blanks: a number as read_length reads one, then, after blanks or none,
// the degree sign or deg, degree or degrees in any letter case (a word
// counted as read_length counts a unit's). Returns how many characters it
// took and writes the value, or returns 0 and writes nothing when text
// starts with no number; *looked as read_length's.
std::size_t read_angle(const char* text, double* value, std::size_t* looked);

// Asks for an angle as ask_for_length asks for a length, the default shown
// with unit, and reads the answer with read_angle.
void ask_for_angle(const char* name, double* dest, double dflt, const char* unit);

}  // namespace calc

#endif  // CALC_LENGTH_H
