/*
 * Appends formatted or plain text to a fixed buffer, each piece whole or not at all; one that does
 * not fit sets full, which drops later pieces until rewind.
 */
#include "calc/writer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace calc {

void write(Writer* w, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vwrite(w, format, args);
  va_end(args);
}

void vwrite(Writer* w, const char* format, std::va_list args) {
  if (w->full || w->used >= w->size) {
    w->full = true;
    return;
  }
  const std::size_t room = w->size - w->used;
  const int n = std::vsnprintf(w->text + w->used, room, format, args);
  // vsnprintf's count leaves out the NUL: with 5 bytes left, 4 characters fit and 5 do not. The
  // NUL put back at used removes the cut piece.
  if (n < 0 || static_cast<std::size_t>(n) >= room) {
    w->text[w->used] = '\0';
    w->full = true;
    return;
  }
  w->used += static_cast<std::size_t>(n);
}

void write_text(Writer* w, const char* text, std::size_t length) {
  // Subtracting, once used is known to be below size, cannot wrap as used + length could.
  if (w->full || w->used >= w->size || length >= w->size - w->used) {
    w->full = true;
    return;
  }
  std::memcpy(w->text + w->used, text, length);
  w->used += length;
  w->text[w->used] = '\0';
}

void rewind(Writer* w, std::size_t used) {
  if (used > w->used) return;
  w->used = used;
  // A buffer of size 0 has no byte for the NUL.
  if (w->size > 0) w->text[used] = '\0';
  w->full = false;
}

}  // namespace calc
