// The one bounded writer every text of the calculators is composed with,
// on the console and on the page alike: a result line, a table's row, a
// document for the page's script (whose strings web/writer.h escapes).
#ifndef CALC_WRITER_H
#define CALC_WRITER_H

#include <cstdarg>
#include <cstddef>

namespace calc {

// A text written piece by piece into text, of size bytes. A piece that
// does not fit is left out whole and marks the text full, after which
// nothing more is written: the text is always ended by a NUL when size is
// not 0, never holds part of a piece (so never part of a character), and
// nothing is ever written past its end.
struct Writer {
  Writer(char* out, std::size_t bytes) : text(out), size(bytes) {
    if (size > 0) text[0] = '\0';
  }
  char* text;
  std::size_t size;
  std::size_t used = 0;  // the bytes written, before the NUL
  bool full = false;     // a piece was left out
};

// Appends a piece, as printf formats it.
__attribute__((format(printf, 2, 3))) void write(Writer* w, const char* format, ...);
// write, with its arguments in a va_list.
__attribute__((format(printf, 2, 0))) void vwrite(Writer* w, const char* format, std::va_list args);

// Appends the first length bytes of text as one piece.
void write_text(Writer* w, const char* text, std::size_t length);

// Drops what was written after the first used bytes, and the fullness it
// may have caused: a piece of several writes taken back whole. A used
// past what was written leaves the text as it is.
void rewind(Writer* w, std::size_t used);

}  // namespace calc

#endif  // CALC_WRITER_H
