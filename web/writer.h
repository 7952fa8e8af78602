// The one JSON writer of the core: the bounded text writer every text is
// composed with (calc/writer.h), with every string of a document escaped,
// so that a catalog's words holding a quote or a backslash still make a
// document the script reads.
#ifndef WEB_WRITER_H
#define WEB_WRITER_H

#include "calc/writer.h"

namespace web {

// A document written piece by piece: the text writer itself, whose
// strings the functions below escape.
struct Writer : calc::Writer {
  using calc::Writer::Writer;
};

using calc::rewind;
using calc::write;
using calc::write_text;

// Appends text as a JSON string: in quotes, a quote, a backslash and every
// control character escaped.
void write_string(Writer *w, const char *text);

// Appends "key": for a member of an object.
void write_key(Writer *w, const char *key);

// Appends "key":"text".
void write_member(Writer *w, const char *key, const char *text);

}  // namespace web

#endif  // WEB_WRITER_H
