// The layouts lay_out chooses among by the answer's set-up, and what it
// does with their drawing after: the detail view of a part too thin to
// see, and the view brought to its own scale.
#ifndef WEB_DRAWING_LAYOUTS_H
#define WEB_DRAWING_LAYOUTS_H

#include "calc/drawing.h"
#include "web/drawing/layout.h"

namespace web {

// The chuck: a packing or a fall-through, at an angle, with a stack of
// shims, or a trial corrected (packing.cpp). Says what part may be thin.
Thin lay_out_chuck(Layout* l, const calc::Chuck& d, const char* description);
// The parent stock and the eccentric in it (tube.cpp).
Thin lay_out_tube(Layout* l, const calc::Tube& d, const char* description);
// Work brought to centre (correction.cpp).
void lay_out_centring(Layout* l, const calc::Centring& d, const char* description);

// detail.cpp: where thin is drawn thinner than a few pixels, a detail of
// it in a frame beside the drawing all holds, all grown to hold it too,
// and its words; the factor the view's length is multiplied by to bring
// it to its own scale, with every shape's numbers; and whether every
// number handed on is within a float's range.
void add_detail(Layout* l, Thin thin, Box* all);
void to_view_scale(Sketch* s);
bool drawable(const Sketch& s);

// sentences.cpp: the words of the tube, of work brought to centre, and of
// a detail view of the thin part at factor f (past the most a detail
// enlarges: that it cannot be shown); nothing for none or a shim.
void say_tube(Layout* l, const calc::Tube& d, const char* description);
void say_centring(Layout* l, const char words[3][kShapeText], const char* description);
void say_detail(Sketch* s, ThinPart part, double f);

}  // namespace web

#endif  // WEB_DRAWING_LAYOUTS_H
