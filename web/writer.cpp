/*
 * Turns text into JSON strings, copying runs of plain characters whole and breaking them only at
 * an escape.
 */
#include "web/writer.h"

namespace web {

void write_string(Writer *w, const char *text) {
  write(w, "\"");
  const char *run = text;  // the characters since the last one escaped
  // No end test here: the terminating zero must first flush the last run.
  for (const char *p = text;; ++p) {
    // Unsigned, or UTF-8 bytes could turn negative and be escaped as controls.
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c != '\0' && c != '"' && c != '\\' && c >= 0x20) continue;
    write_text(w, run, static_cast<std::size_t>(p - run));
    if (c == '\0') break;
    if (c == '"' || c == '\\') {
      write(w, "\\%c", c);
    } else if (c == '\n') {
      write(w, "\\n");
    } else {
      write(w, "\\u%04x", c);
    }
    run = p + 1;
  }
  write(w, "\"");
}

void write_key(Writer *w, const char *key) {
  write_string(w, key);
  write(w, ":");
}

// Writes no comma; separating members is left to the caller.
void write_member(Writer *w, const char *key, const char *text) {
  write_key(w, key);
  write_string(w, text);
}

}  // namespace web
