// The view: a detail of the part drawn too thin to see, enlarged in a
// round step inside a frame beside the drawing, and the whole brought to
// a scale of its own whatever the lengths, every number a float can hold.
#include <cmath>
#include <cstdio>

#include "calc/language.h"
#include "web/drawing/layouts.h"

namespace web {

namespace {

// A part drawn thinner than kThinnest pixels at the drawing's least size
// gets a detail view that shows it at kDetailed or more.
constexpr double kThinnest = 6.0;
constexpr double kDetailed = 24.0;

// SVG holds its numbers as single-precision floats: a drawing with a
// number past this is not drawn.
constexpr double kMostDrawn = 1e36;

// The least step of 2, 5, 10, 20, 50 and so on that shows length, drawn
// pixels wide, at kDetailed pixels or more.
double detail_factor(double pixels) {
  for (double decade = 1.0; decade < kMostDetail; decade *= 10.0) {
    for (double step : {2.0, 5.0, 10.0}) {
      if (pixels * step * decade >= kDetailed) return step * decade;
    }
  }
  return HUGE_VAL;
}

// The detail view of the thin part at factor f: the parts' shapes
// enlarged about it inside the frame, and the centres' marks at the
// frame's own size.
void lay_out_detail(Layout* l, const Thin& thin, double f) {
  Sketch* s = l->sketch;
  const Box& frame = s->frame;
  const Point mid{0.5 * (frame.left + frame.right), 0.5 * (frame.top + frame.bottom)};
  auto map = [&](Point p) { return mid + f * (p - thin.at); };
  const double half = width(frame) / 14.0;
  const int count = s->shapes.count;
  for (int i = 0; i < count; ++i) {
    const Shape& from = s->shapes.shapes[i];
    const bool centre = from.role == Role::centre_mark;
    if (!centre && !is_part(from.role)) continue;
    Shape* to = add(l, &s->detail_shapes, from.kind, from.role, from.part);
    if (to == nullptr) return;
    if (centre) {
      const Point c = map({0.5 * (from.numbers[0] + from.numbers[2]), from.numbers[1]});
      for (Point p : {Point{c.x - half, c.y}, Point{c.x + half, c.y}, Point{c.x, c.y - half}, Point{c.x, c.y + half}}) {
        put(to, p);
      }
    } else if (from.kind == ShapeKind::circle) {
      put(to, map({from.numbers[0], from.numbers[1]}));
      to->numbers[to->count++] = f * from.numbers[2];
    } else {
      for (int k = 0; k + 1 < from.count; k += 2) put(to, map({from.numbers[k], from.numbers[k + 1]}));
    }
  }
}

void scale_box(Box* b, double k) { *b = {k * b->left, k * b->top, k * b->right, k * b->bottom}; }

}  // namespace

void add_detail(Layout* l, Thin thin, Box* all) {
  if (thin.part == ThinPart::none) return;
  Sketch* s = l->sketch;
  const double margin = 0.03 * l->size;
  // in a frame beside the drawing, on the side that keeps the view nearer
  // square
  const double side = 0.45 * l->size;
  const double across = std::fmax(width(*all), height(*all)) + side;
  // A shim's detail is said to be the packing's where the stack is thin
  // too, and is not said otherwise; one too thin even for the most a detail
  // enlarges leaves the detail to the stack.
  ThinPart said = thin.part;
  if (thin.part == ThinPart::shim) {
    const bool stack_thin = thin.stack / across * kLeastPixels < kThinnest;
    said = stack_thin ? ThinPart::packing : ThinPart::none;
    if (detail_factor(thin.length / across * kLeastPixels) > kMostDetail) {
      thin = {ThinPart::packing, thin.stack, thin.stack_at};
    }
  }
  const double pixels = thin.length / across * kLeastPixels;
  if (!(pixels < kThinnest)) return;
  const double f = detail_factor(pixels);
  if (f > kMostDetail) {
    say_detail(s, said, f);
    return;
  }
  const bool right = width(*all) <= height(*all);
  const double gap = 2.0 * margin;
  const double left = right ? all->right + gap : all->left, top = right ? all->top : all->bottom + gap;
  s->frame = {left, top, left + side, top + side};
  keep_clear(l, polygon(l, Role::detail_frame, "detail",
                        {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}}));
  char words[kShapeText];
  // TRANSLATORS: the label under the frame of a detail view; %g is how
  // many times it is enlarged.
  std::snprintf(words, sizeof words, _("detail x %g"), f);
  Box placed = nothing();
  label(l, Role::detail_frame_label, "detail", words, {left + 0.5 * side, top + side}, {{0.0, 1.0}}, &placed);
  place_labels(l);
  s->detail = f;
  lay_out_detail(l, thin, f);
  say_detail(s, said, f);
  take_in(all, s->frame);
  take_in(all, placed);
  draw_leaders(l, all);
}

bool drawable(const Sketch& s) {
  for (const ShapeList* list : {&s.shapes, &s.detail_shapes}) {
    for (int i = 0; i < list->count; ++i) {
      for (int k = 0; k < list->shapes[i].count; ++k) {
        if (!(std::fabs(list->shapes[i].numbers[k]) <= kMostDrawn)) return false;
      }
    }
  }
  for (double v : {s.view.left, s.view.top, s.view.right, s.view.bottom}) {
    if (!(std::fabs(v) <= kMostDrawn)) return false;
  }
  return true;
}

// The view between 512 and 1024 units across whatever the lengths: a
// browser sets text and places shapes well at such sizes, and not at 1e35
// or 1e-30 of them. The scale is a power of two, so that every length
// keeps its digits.
void to_view_scale(Sketch* s) {
  const double across = std::fmax(width(s->view), height(s->view));
  int exponent = 0;
  std::frexp(across, &exponent);
  const double k = std::ldexp(1.0, 10 - exponent);
  s->scale = k;
  scale_box(&s->view, k);
  scale_box(&s->frame, k);
  for (ShapeList* list : {&s->shapes, &s->detail_shapes}) {
    for (int i = 0; i < list->count; ++i) {
      Shape& shape = list->shapes[i];
      for (int n = 0; n < shape.count; ++n) shape.numbers[n] *= k;
      scale_box(&shape.box, k);
    }
  }
}

}  // namespace web
