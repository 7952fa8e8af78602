// Small scans of NUL-terminated texts, shared by the library's sources.
//
// They are written out rather than taken from the C library: a dialogue
// runs once and briefly, and the first call of each C library function
// costs a symbol lookup that outweighs the scan itself.
#ifndef VALIO_TEXT_H
#define VALIO_TEXT_H

#include <cstddef>

namespace valio {
namespace detail {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The standard white-space characters of the C locale.
inline bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::size_t text_length(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0') ++n;
  return n;
}

// The first character of text that is one of set, or nullptr.
inline const char* find_any(const char* text, const char* set) {
  for (; *text != '\0'; ++text) {
    for (const char* s = set; *s != '\0'; ++s) {
      if (*text == *s) return text;
    }
  }
  return nullptr;
}

inline bool contains(const char* text, char c) {
  const char set[] = {c, '\0'};
  return c != '\0' && find_any(text, set) != nullptr;
}

inline bool contains_any(const char* text, const char* set) { return find_any(text, set) != nullptr; }

// The last occurrence of c in text, or nullptr.
inline const char* find_last(const char* text, char c) {
  const char* last = nullptr;
  for (; *text != '\0'; ++text) {
    if (*text == c) last = text;
  }
  return last;
}

inline void copy_text(char* out, const char* text) {
  while ((*out++ = *text++) != '\0') {
  }
}

}  // namespace detail
}  // namespace valio

#endif  // VALIO_TEXT_H
