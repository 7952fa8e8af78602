// The room a label's characters take, and its words set in lines: the
// label placer's measure of every text it places.
#include "web/drawing/label_text.h"

#include <cmath>
#include <cstring>

#include "calc/width.h"
#include "web/sketch.h"

namespace web {

namespace {

// A label wider than this many of its sizes is set in lines: one that long
// in a single line would widen the view until every label is too small to
// read, as "no eccentric: ..." is in French or Spanish.
constexpr double kWidestLine = 24.0;

// Whether a label's line may break at the blank at: never between a
// number and its unit, nor after a diameter's sign or a "≥".
bool breaks_at(const char* text, const char* at) {
  if (*at != ' ' || at == text || at[1] == '\0') return false;
  const unsigned char before = static_cast<unsigned char>(at[-1]);
  const bool sign = (at - text >= 2 && std::strncmp(at - 2, "\u00d8", 2) == 0) ||
                    (at - text >= 3 && std::strncmp(at - 3, "\u2265", 3) == 0);
  return !sign && !(before >= '0' && before <= '9') && !(at[1] >= '0' && at[1] <= '9');
}

// The lines of text broken greedily so that none is wider than most sizes,
// where a word allows it: each break a '\n' in place of its blank. Says
// how many lines it made.
int break_lines(char* text, double most) {
  int lines = 1;
  char* start = text;
  char* last = nullptr;  // the last blank the line may break at
  for (char* c = text;; ++c) {
    const bool end = *c == '\0';
    const bool blank = !end && breaks_at(text, c);
    if ((end || blank) && last != nullptr && advance(start, c) > most) {
      *last = '\n';
      start = last + 1;
      last = nullptr;
      ++lines;
    }
    if (end) return lines;
    if (blank) last = c;
  }
}

}  // namespace

double advance(const char* begin, const char* end) {
  double widest = 0.0, n = 0.0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(begin);
       *c != '\0' && (end == nullptr || c < reinterpret_cast<const unsigned char*>(end));) {
    if (*c == '\n') {
      widest = std::fmax(widest, n);
      n = 0.0;
      ++c;
      continue;
    }
    int length = *c < 0x80 ? 1 : *c >= 0xf0 ? 4 : *c >= 0xe0 ? 3 : *c >= 0xc0 ? 2 : 1;
    unsigned code = length == 1 ? *c : *c & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
      if ((c[i] & 0xc0) != 0x80) {
        length = i;
        break;
      }
      code = (code << 6) | (c[i] & 0x3fu);
    }
    n += calc::is_wide(code) ? kWideAdvance : kAdvance;
    c += length;
  }
  return std::fmax(widest, n);
}

int line_count(const char* text) {
  int n = 1;
  for (const char* c = text; *c != '\0'; ++c) n += *c == '\n';
  return n;
}

void wrap(char* text) {
  const double whole = advance(text);
  if (whole <= kWidestLine) return;
  char trial[kShapeText];
  std::memcpy(trial, text, sizeof trial);
  const int lines = break_lines(trial, kWidestLine);
  // the narrowest width at which the words still take no more lines
  for (double most = whole / lines;; most += 0.5) {
    std::memcpy(trial, text, sizeof trial);
    if (break_lines(trial, most) <= lines) break;
  }
  std::memcpy(text, trial, sizeof trial);
}

}  // namespace web
