#include "web/writer.h"

#include <cstdarg>
#include <cstdio>

namespace web {

void write(Writer *w, const char *format, ...) {
  if (w->full || w->used >= w->size) {
    w->full = true;
    return;
  }
  va_list args;
  va_start(args, format);
  const std::size_t room = w->size - w->used;
  const int n = std::vsnprintf(w->text + w->used, room, format, args);
  va_end(args);
  if (n < 0 || static_cast<std::size_t>(n) >= room) {
    w->text[w->used] = '\0';
    w->full = true;
    return;
  }
  w->used += static_cast<std::size_t>(n);
}

void write_string(Writer *w, const char *text) {
  write(w, "\"");
  const char *run = text;  // the characters since the last one escaped
  for (const char *p = text;; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c != '\0' && c != '"' && c != '\\' && c >= 0x20) continue;
    write(w, "%.*s", static_cast<int>(p - run), run);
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

void write_member(Writer *w, const char *key, const char *text) {
  write_key(w, key);
  write_string(w, text);
}

}  // namespace web
