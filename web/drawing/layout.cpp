// The shapes every layout draws with: parts, centre marks, arrowheads and
// dimensions, each added to the drawing with its role, and the boxes and
// outlines the labels to come keep clear of.
#include "web/drawing/layout.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "calc/answer.h"
#include "calc/writer.h"

namespace web {

// Builds the sketch's shapes in fixed arrays: a builder takes a slot from add, fills it with put,
// and may register its box or outline for the label placer. When an array runs out, l->full is set
// and add gives null, which the helpers pass along; lay_out then refuses the whole drawing. Parts
// come first, then start, which sets the sizes that marks, arrowheads and labels are measured by.
// Labels are only queued here and wait for place_labels.
bool is_part(Role role) {
  switch (role) {
    case Role::body:
    case Role::jaw:
    case Role::packing:
    case Role::band:
    case Role::band_other:
    case Role::work:
    case Role::work_falls:
    case Role::trial:
    case Role::stock:
    case Role::eccentric:
      return true;
    default:
      return false;
  }
}

// The shape stays in the list's own array, and part is kept as a pointer, so its string must
// outlive the sketch.
Shape* add(Layout* l, ShapeList* list, ShapeKind kind, Role role, const char* part) {
  if (list->count == kMostShapes) {
    l->full = true;
    return nullptr;
  }
  Shape* s = &list->shapes[list->count++];
  s->kind = kind;
  s->role = role;
  s->part = part;
  s->count = 0;
  s->text[0] = '\0';
  s->box = nothing();
  return s;
}

// Takes null so that builders need not check add's result. A point without room for both
// coordinates is dropped whole, which keeps the numbers in pairs.
void put(Shape* s, Point p) {
  if (s == nullptr || s->count + 2 > kShapeNumbers) return;
  s->numbers[s->count++] = p.x;
  s->numbers[s->count++] = p.y;
  take_in(&s->box, p);
}

void keep_clear(Layout* l, const Box& box) {
  if (l->kept_clear == kMostShapes) {
    l->full = true;
    return;
  }
  l->clear[l->kept_clear++] = box;
}

void keep_clear(Layout* l, const Shape* s) {
  if (s != nullptr) keep_clear(l, s->box);
}

// Hands s back so that it can wrap a builder's call, as outline_trial does. Anything but a circle
// is read as four corners, so give it only circles and blocks.
Shape* outline(Layout* l, Shape* s) {
  if (s == nullptr) return s;
  if (l->outline_count == kMostOutlines) {
    l->full = true;
    return s;
  }
  Outline& o = l->outlines[l->outline_count++];
  o = Outline{};
  o.round = s->kind == ShapeKind::circle;
  if (o.round) {
    o.c = {s->numbers[0], s->numbers[1]};
    o.r = s->numbers[2];
  } else {
    for (int i = 0; i < 4; ++i) o.corners[i] = {s->numbers[2 * i], s->numbers[2 * i + 1]};
  }
  return s;
}

Shape* circle(Layout* l, Role role, const char* part, Point c, double r) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::circle, role, part);
  if (s == nullptr) return s;
  put(s, c);
  // The radius follows the centre as the third number, where outline and lay_out_detail read it.
  // put has grown the box to the centre alone, so the box is set afresh.
  s->numbers[s->count++] = r;
  s->box = {c.x - r, c.y - r, c.x + r, c.y + r};
  return s;
}

Shape* polygon(Layout* l, Role role, const char* part, std::initializer_list<Point> corners) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::polygon, role, part);
  for (Point p : corners) put(s, p);
  return s;
}

// from and to are distances from the axis along jaw j, counted from 0. For j 0, w 2, from 3 and to
// 5 the corners are (-1,-3), (1,-3), (1,-5), (-1,-5), in order round the block.
Shape* block(Layout* l, Role role, const char* part, int j, double w, double from, double to) {
  return polygon(
      l, role, part,
      {on_jaw(j, -0.5 * w, from), on_jaw(j, 0.5 * w, from), on_jaw(j, 0.5 * w, to), on_jaw(j, -0.5 * w, to)});
}

Shape* path(Layout* l, Role role, const char* part, std::initializer_list<Point> ends) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::path, role, part);
  for (Point p : ends) put(s, p);
  return s;
}

// The level stroke must come first: lay_out_detail finds the centre again from the first three
// numbers.
void centre_mark(Layout* l, const char* part, Point c, double half) {
  keep_clear(l, path(l, Role::centre_mark, part,
                     {{c.x - half, c.y}, {c.x + half, c.y}, {c.x, c.y - half}, {c.x, c.y + half}}));
}

// d must be of unit length and points the way the head does. The base reaches length / 2.5 to
// either side, so a head 10 long is 8 wide.
void arrowhead(Layout* l, const char* part, Point tip, Point d, double length) {
  const Point base = tip - length * d, side{-d.y * length / 2.5, d.x * length / 2.5};
  keep_clear(l, polygon(l, Role::arrow, part, {tip, base + side, base - side}));
}

// Call it once the parts are in and before anything sized by l->size or l->text. Only parts count,
// so marks and labels do not change the scale; parts 280 across give text of 20.
void start(Layout* l) {
  Box box = nothing();
  const ShapeList& list = l->sketch->shapes;
  for (int i = 0; i < list.count; ++i) {
    if (is_part(list.shapes[i].role)) take_in(&box, list.shapes[i].box);
  }
  l->size = std::fmax(width(box), height(box));
  l->text = l->size / 14.0;
}

void length_text(const Layout& l, char* out, std::size_t size, const char* prefix, double value) {
  // A length too long for a label is cut here, and its drawing is refused
  // (see lay_out) as too large.
  char number[kShapeText];
  calc::format_length(number, sizeof number, value, l.units->decimals());
  if (std::snprintf(out, size, "%s%s %s", prefix, number, l.units->name()) < 0) out[0] = '\0';
}

// a and b are the points measured, and out carries the line away from them. length is given apart
// from them, since the label's value need not be the distance drawn.
void dimension(Layout* l, Role role, const char* part, Point a, Point b, Point out, const char* prefix, double length,
               std::initializer_list<Point> directions) {
  const Point a2 = a + out, b2 = b + out;
  // Three strokes, as pairs of ends: from a and from b out to the line, then the line itself.
  path(l, Role::dimension, part, {a, a2, b, b2, a2, b2});
  // no label lies over the line itself
  Box line = nothing();
  take_in(&line, a2);
  take_in(&line, b2);
  keep_clear(l, line);
  const double apart = std::hypot(b2.x - a2.x, b2.y - a2.y);
  // Ends that coincide give no direction, and dividing by apart would fail, so no heads are drawn.
  if (apart > 0.0) {
    const Point d = (1.0 / apart) * (b2 - a2);
    // A third of the line at most keeps the two heads from meeting: at size 70 and apart 3 each is
    // 1 long, not 2.
    const double head = std::fmin(l->size / 35.0, apart / 3.0);
    arrowhead(l, part, a2, -1.0 * d, head);
    arrowhead(l, part, b2, d, head);
  }
  char words[kShapeText];
  length_text(*l, words, sizeof words, prefix, length);
  label(l, role, part, words, 0.5 * (a2 + b2), directions);
}

namespace {

// A writer that appends to the drawing's words.
calc::Writer words_of(Sketch* s) {
  // Starts at the present NUL, so words must already be terminated, as lay_out sees to before the
  // first say.
  const std::size_t used = std::strlen(s->words);
  return calc::Writer(s->words + used, sizeof s->words - used);
}

}  // namespace

// Takes the words as they are, so a percent sign in them is not read as a format; say_formatted is
// for those with values to fill in.
void say(Sketch* s, const char* words) {
  calc::Writer w = words_of(s);
  calc::write_text(&w, words, std::strlen(words));
}

void say_formatted(Sketch* s, const char* format, ...) {
  calc::Writer w = words_of(s);
  va_list args;
  va_start(args, format);
  calc::vwrite(&w, format, args);
  va_end(args);
}

}  // namespace web
