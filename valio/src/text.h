// Character tests of the "C" locale, shared by the library's sources.
#ifndef VALIO_TEXT_H
#define VALIO_TEXT_H

namespace valio {
namespace detail {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The standard white-space characters.
inline bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace detail
}  // namespace valio

#endif  // VALIO_TEXT_H
