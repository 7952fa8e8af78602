// The one way the core writes a text or a JSON document into a buffer of
// its own: bounded, so that nothing is written past the buffer, and with
// every string of a document escaped, so that a catalog's words holding a
// quote or a backslash still make a document the script reads.
#ifndef WEB_WRITER_H
#define WEB_WRITER_H

#include <cstddef>

namespace web {

// A text written piece by piece into text, of size bytes. A piece that
// does not fit is left out whole and marks the text full, after which
// nothing more is written: the text is always ended by a NUL, and never
// holds part of a piece.
struct Writer {
  Writer(char *out, std::size_t bytes) : text(out), size(bytes) {
    if (size > 0) text[0] = '\0';
  }
  char *text;
  std::size_t size;
  std::size_t used = 0;
  bool full = false;
};

// Appends a piece, as printf formats it.
__attribute__((format(printf, 2, 3))) void write(Writer *w, const char *format, ...);

// Appends text as a JSON string: in quotes, a quote, a backslash and every
// control character escaped.
void write_string(Writer *w, const char *text);

// Appends "key": for a member of an object.
void write_key(Writer *w, const char *key);

// Appends "key":"text".
void write_member(Writer *w, const char *key, const char *text);

}  // namespace web

#endif  // WEB_WRITER_H
