// The chuck as its layouts draw it: the lengths of a packing, a fall
// through, an offset at an angle, a stack of shims, a correction and work
// brought to centre, and the pieces each layout adds to the drawing of
// the chuck (packing.cpp), in the order the drawing is made.
#ifndef WEB_DRAWING_CHUCK_H
#define WEB_DRAWING_CHUCK_H

#include <cstddef>

#include "calc/drawing.h"
#include "web/drawing/layout.h"

namespace web {

// The chuck as drawn: the jaws' width and depth, the work's radius and
// offset, each jaw's face and packing, and what the question adds: the
// limit the work falls through at, the offset's angle, the pieces of jaw
// 1's packing, the trial packing.
struct Jaws {
  double w, r, e, depth;
  double face[3], packing[3];
  bool falls;
  double limit;
  double bands[calc::Chuck::kMostBands];  // jaw 1's packing as its pieces
  int band_count;
  bool angled;
  double degrees;
  bool tried;
  double trial;
  Point away;  // the direction the work's centre lies in from the axis

  bool under_one() const { return packing[0] > 0.0; }
  // packing under jaws 2 and 3, jaw 1 bare: a correction's
  bool under_others() const { return !angled && !under_one() && packing[1] > 0.0; }
  // the chuck's own error, where a trial found one: jaw 1 stands nearer
  // the axis (below zero, proud) or farther from it than the other two
  double error() const { return face[0] - face[1]; }
  bool corrects() const { return tried || under_others(); }
};

extern const char* const kJawParts[3];
// TRANSLATORS: a label on the drawing: the chuck's axis.
constexpr const char* kChuckAxis = N_("chuck axis");

// packing.cpp: the chuck's body, its jaws and their packings (a stack of
// shims as its bands), and the work; each jaw's numeral beyond its back,
// where[j] given the box it is placed in.
void draw_chuck(Layout* l, const Jaws& c);
void number_jaws(Layout* l, const Jaws& c, Box where[3] = nullptr);

// angle.cpp: a stack of shims over jaw 1's packing, a band for each
// piece; the thinnest piece, for a detail of it; an angle's degrees with
// its sign; the packings at an angle dimensioned and the angle marked,
// saying which packing is the thicker; the work's centre named clear of
// the angle.
void draw_bands(Layout* l, const Jaws& c);
Thin thinnest_band(const Jaws& c);
void degrees_text(double degrees, char* out, std::size_t size);
Thin mark_packings_at_angle(Layout* l, const Jaws& c);
void label_centre_at_angle(Layout* l, const Jaws& c);

// correction.cpp: the trial packing outlined where it went; the push of
// the packings under jaws 2 and 3; the chuck's error and the trial's words.
void outline_trial(Layout* l, const Jaws& c);
void push_from_jaws_2_and_3(Layout* l, const Jaws& c);
void mark_correction(Layout* l, const Jaws& c);

// sentences.cpp: the drawing's words for the chuck.
void say_chuck(Layout* l, const Jaws& c, const char* description);

}  // namespace web

#endif  // WEB_DRAWING_CHUCK_H
