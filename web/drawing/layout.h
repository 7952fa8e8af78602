// The drawing under way, shared by every layout: the shapes it adds, the
// boxes and outlines its labels keep clear of, the labels waiting to be
// placed, and the part a detail view may enlarge. Each layout (packing.cpp,
// angle.cpp, correction.cpp, tube.cpp) draws its parts with these, asks
// for its labels, and places them once the shapes they keep clear of are
// drawn.
#ifndef WEB_DRAWING_LAYOUT_H
#define WEB_DRAWING_LAYOUT_H

#include <cstddef>
#include <initializer_list>

#include "calc/language.h"
#include "calc/mode.h"
#include "web/drawing/geometry.h"
#include "web/sketch.h"

namespace web {

// Whether a shape of role is a part of the set-up: drawn to scale, what
// the drawing's size is taken from and what the detail view enlarges.
bool is_part(Role role);

// A label waiting to be placed: its words, where it goes from, the
// directions it may go in, and where to say the box it was placed in.
struct Wanted {
  Role role;
  const char* part;
  char text[kShapeText];
  Point anchor;
  Point directions[3];
  int count;
  Box* where;
};

constexpr int kMostLabels = 16;
constexpr int kMostOutlines = 12;

// The drawing under way: its shapes, the size its texts and marks are
// drawn to, and the boxes a label may not overlap.
struct Layout {
  Sketch* sketch;
  const calc::Units* units;
  double size;  // the drawing's parts' size across, before their labels
  double text;  // a label's size
  int kept_clear;
  Box clear[kMostShapes];  // labels, centre marks, arrowheads and dimension lines
  bool full;               // a shape did not fit its list
  int wanted_count;
  Wanted wanted[kMostLabels];  // the labels to place
  int outline_count;
  Outline outlines[kMostOutlines];  // the parts' outlines no label lies across
  int leader_count;
  Point leaders[kMostLabels][2];  // from a label's anchor to its box, for labels set away from it
};

// The part a detail view enlarges, if it is drawn too thin to see: which,
// its thickness, and the point the detail centres on.
enum class ThinPart { none, packing, offset, stock, shim };
struct Thin {
  ThinPart part = ThinPart::none;
  double length = 0.0;
  Point at{};
  // for a shim, the packing its stack makes: its thickness and its middle
  double stack = 0.0;
  Point stack_at{};
};

// The sign before a diameter's length, the same in every language.
constexpr const char* kDiameter = "\u00d8 ";
// TRANSLATORS: in place of the page's drawing, and as its name.
constexpr const char* kNotToScale = N_("No drawing: these lengths cannot be drawn to scale");

// A shape of kind and role added to list, its numbers to come; null, with
// the layout marked full, where the list holds no more.
Shape* add(Layout* l, ShapeList* list, ShapeKind kind, Role role, const char* part);
// Appends point p to shape s's numbers, and takes it into its box.
void put(Shape* s, Point p);

// Keeps every label placed from now on off box, or off shape s.
void keep_clear(Layout* l, const Box& box);
void keep_clear(Layout* l, const Shape* s);
// Keeps every label placed from now on wholly inside or wholly outside
// the part s, a circle or a block. Returns s.
Shape* outline(Layout* l, Shape* s);

// The drawing's own shapes, each returned (null where the list is full).
Shape* circle(Layout* l, Role role, const char* part, Point c, double r);
Shape* polygon(Layout* l, Role role, const char* part, std::initializer_list<Point> corners);
// A block on jaw j: its width across the jaw, from distance from to
// distance to along it.
Shape* block(Layout* l, Role role, const char* part, int j, double w, double from, double to);
// A path of the straight segments between each pair of ends.
Shape* path(Layout* l, Role role, const char* part, std::initializer_list<Point> ends);
// A centre's cross, which no label overlaps.
void centre_mark(Layout* l, const char* part, Point c, double half);
// An arrowhead with its tip at tip, pointing along the unit direction d.
void arrowhead(Layout* l, const char* part, Point tip, Point d, double length);

// Takes the drawing's size, and its labels' size, from the parts drawn.
void start(Layout* l);

// A length with the answer's decimals and its unit, after prefix.
void length_text(const Layout& l, char* out, std::size_t size, const char* prefix, double value);
// A dimension of the length from a to b, drawn beside them by the offset
// out, with an arrowhead at each end, and its words (of role) beyond it in
// the directions given.
void dimension(Layout* l, Role role, const char* part, Point a, Point b, Point out, const char* prefix, double length,
               std::initializer_list<Point> directions);

// Asks for a text of role and part whose box starts in one of directions
// from anchor; where, when not null, is given the box it is placed in.
// Labels are placed once the shapes they keep clear of are drawn, by
// place_labels (labels.cpp).
void label(Layout* l, Role role, const char* part, const char* words, Point anchor,
           std::initializer_list<Point> directions, Box* where = nullptr);
// Places the labels asked for, in the order asked, each clear of those
// before it.
void place_labels(Layout* l);
// The leaders of the labels placed so far, drawn after every other shape
// and taken into box.
void draw_leaders(Layout* l, Box* box);

// Appends to the drawing's words: words as they are, or a sentence as
// printf formats it. A sentence that does not fit is left out whole.
void say(Sketch* s, const char* words);
__attribute__((format(printf, 2, 3))) void say_formatted(Sketch* s, const char* format, ...);

}  // namespace web

#endif  // WEB_DRAWING_LAYOUT_H
