// Reading a length as a machinist writes it: a decimal number with a full
// stop or a comma for its point, or a fraction, and its unit after it.
#ifndef CALC_LENGTH_H
#define CALC_LENGTH_H

#include <cstddef>

#include "valio/valio.h"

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
// cm, um (0.001 mm), in, inch, inches, thou, mil, mils (0.001 in) or ",
// counted when a blank, a punctuation mark or the end of the text follows
// it; the length is converted from it into millimetres or inches as asked.
// Returns how many characters it took, the unit included, and writes the
// value (an infinity beyond the double range); returns 0 and writes
// nothing when text starts with no length. What follows is not looked at.
// In a list (in_list), W and A/B are apart by the hyphen alone, since a
// blank there parts two lengths.
std::size_t scan_length(const char* text, bool millimetres, double* value, bool in_list = false);

// How an answer reads, whole: empty, a length, or something else.
enum class Reading { empty, length, not_a_length };

// The most bytes of an answer that read_whole_length reads: as many as the
// console keeps of a line, and the page of a field.
constexpr std::size_t kMostAnswerBytes = valio::VIN_LINE_MAX;

// The most lengths of a list that a question for one keeps.
constexpr int kMostListed = 64;

// Reads the length bytes at text (NUL bytes included, and a NUL after
// them) as one answer: a
// length when, past a byte-order mark at its start, the whole of it is
// blanks, one length as scan_length reads it, closing marks or none
// ( ) . , ; : ! ? ) and blanks; empty when it is blanks alone; otherwise not a length,
// as is any text holding a NUL or another control character than a tab,
// or longer than kMostAnswerBytes. It reads the decimal sign numbers are
// shown in (valio::number_point_sign) as a point, full-width forms
// (U+FF01 to U+FF5E) as their ASCII ones, the fraction slash U+2044 as the
// stroke, U+201D and U+2033 as ", and µ (U+00B5, U+03BC) as u. Writes
// *value for a length only.
Reading read_whole_length(const char* text, std::size_t length, bool millimetres, double* value);

// Reads the length bytes at text as one angle in degrees, as
// read_whole_length reads a length: a number as scan_length reads one
// then, after blanks or none, the degree sign or deg, degree or degrees in
// any letter case (counted as scan_length counts a unit). Reading::length
// is an angle read; Reading::not_a_length anything else but blanks.
Reading read_whole_angle(const char* text, std::size_t length, double* value);

// Reads the length bytes at text as read_whole_length reads one answer,
// but as a list of lengths: each as scan_length reads one in a list
// (1-9/16, not 1 9/16), parted from the next by blanks or semicolons, with
// any of them before the first or after the last. Writes the first most
// into pieces, and into *count how many there are (more than most when
// there are); a length when every part of the text is one and there is
// one or more, empty when the text is blanks alone, otherwise not a length.
Reading read_length_list(const char* text, std::size_t length, bool millimetres, double* pieces, int most, int* count);

// The list at text, length bytes that read_length_list reads as a list,
// with " " and unit after each of its lengths that carries none, into out
// of size bytes, so that it reads the same in either units: "1/2; 0.025
// in" as "1/2 in; 0.025 in". Returns the new text's length, or 0 when text
// is no list or the new text does not fit, out then unchanged.
std::size_t list_with_unit(const char* text, std::size_t length, const char* unit, char* out, std::size_t size);

}  // namespace calc

#endif  // CALC_LENGTH_H
