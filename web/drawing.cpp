// Laying out the drawing of an answer: the view that holds it, the detail
// that enlarges what is too thin to see, its labels and its words.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "calc/drawing.h"
#include "web/core.h"

namespace web {
namespace {

// The drawing shows at least this many pixels across (the page's style
// keeps it so); a part drawn thinner than kThinnest of them gets a detail
// view that shows it at kDetailed.
constexpr double kLeastPixels = 256.0;
constexpr double kThinnest = 6.0;
constexpr double kDetailed = 24.0;

// SVG holds its numbers as single-precision floats: a drawing whose lengths
// pass this, or whose view is narrower than its least, is not drawn.
constexpr double kMostDrawn = 1e36;
constexpr double kLeastExtent = 1e-30;

double& view(Page* page, ViewSlot slot) { return page->view[static_cast<int>(slot)]; }


char* label(Page* page, Label which) { return page->labels[static_cast<int>(which)]; }

// Sets a label to a length with the answer's decimals and the unit, after
// prefix.
void set_length_label(Page* page, Label which, const char* prefix, double value) {
  char number[calc::kCellSize];
  calc::format_length(number, sizeof number, value, page->units.decimals);
  std::snprintf(label(page, which), kLabelSize, "%s%s %s", prefix, number, page->units.name);
}

// The box of the drawing: what it holds, with room around it for the
// dimensions and their words.
struct Box {
  double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
};

void take_in(Box* box, double x, double y) {
  box->left = std::fmin(box->left, x);
  box->right = std::fmax(box->right, x);
  box->top = std::fmin(box->top, y);
  box->bottom = std::fmax(box->bottom, y);
}

void set_view(Page* page, const Box& box, double margin) {
  const double size = std::fmax(box.right - box.left, box.bottom - box.top);
  const double m = margin * size;
  view(page, ViewSlot::left) = box.left - m;
  view(page, ViewSlot::top) = box.top - m;
  view(page, ViewSlot::width) = box.right - box.left + 2 * m;
  view(page, ViewSlot::height) = box.bottom - box.top + 2 * m;
  view(page, ViewSlot::extent) = 0.5 * std::fmax(view(page, ViewSlot::width), view(page, ViewSlot::height));
}

// The factor of a detail view for a length drawn thinner than kThinnest
// pixels at the view's size, 0 when it needs none: the least of 2, 5, 10,
// 20, 50 and so on that draws it at kDetailed pixels or more.
double detail_factor(Page* page, double length) {
  const double pixels = length / (2.0 * view(page, ViewSlot::extent)) * kLeastPixels;
  if (!(length > 0.0) || pixels >= kThinnest) return 0.0;
  for (double decade = 1.0; decade < 1e300; decade *= 10.0) {
    for (double step : {2.0, 5.0, 10.0}) {
      if (pixels * step * decade >= kDetailed) return step * decade;
    }
  }
  return 0.0;
}

// A corner of jaw j's outline, a jaw turned by a third of a turn from the
// one before: across its width by x, along its direction by y, in the
// drawing's units with y down.
void take_in_jaw(Box* box, int j, double w, double from, double to) {
  // the cosine and sine of 0, 120 and 240 degrees, without the library's
  // trigonometry in the page's core
  constexpr double kHalfRoot3 = 0.86602540378443864676;
  const double turns[3][2] = {{1.0, 0.0}, {-0.5, kHalfRoot3}, {-0.5, -kHalfRoot3}};
  const double c = turns[j][0], s = turns[j][1];
  for (double x : {-0.5 * w, 0.5 * w}) {
    for (double y : {from, to}) take_in(box, x * c - y * s, -(x * s + y * c));
  }
}

// The drawing's own lengths and the view's, or why they cannot be drawn.
const char* why_not_drawable(const Page& page, const calc::Drawing& d) {
  using calc::ChuckSlot;
  using calc::TubeSlot;
  const int slots[] = {0, static_cast<int>(ChuckSlot::count), static_cast<int>(TubeSlot::count),
                       static_cast<int>(calc::CentringSlot::count)};
  const int count = slots[static_cast<int>(d.kind)];
  const double extent = page.view[static_cast<int>(ViewSlot::extent)];
  bool small = extent < kLeastExtent;
  bool large = !(extent <= kMostDrawn);
  for (int i = 0; i < count; ++i) large = large || !(std::fabs(d.slots[i]) <= kMostDrawn);
  for (int i = 0; i < kViewSlots; ++i) {
    if (i != static_cast<int>(ViewSlot::detail)) large = large || !(std::fabs(page.view[i]) <= kMostDrawn);
  }
  if (large) return "No drawing: these lengths are too large to draw";
  if (small) return "No drawing: these lengths are too small to draw";
  return nullptr;
}

// Fills the view of the answer's drawing, or clears it with why it cannot
// be drawn.
}  // namespace

void clear_drawing(Page* page) {
  page->drawing = calc::Drawing{};
  for (double& v : page->view) v = 0.0;
  page->no_drawing = "No drawing: there is no set-up to show for these values";
  for (auto& label : page->labels) label[0] = '\0';
  page->description[0] = '\0';
}

void show_drawing(Page* page, const calc::Drawing& d) {
  using calc::ChuckSlot;
  page->drawing = d;
  bool to_scale = true;
  switch (d.kind) {
    case calc::DrawingKind::none: return;
    case calc::DrawingKind::chuck: {
      const double r = get(d, ChuckSlot::work_radius), w = get(d, ChuckSlot::jaw_width);
      const double e = get(d, ChuckSlot::work_offset);
      to_scale = w > 0.0 && r > 0.0 && e >= 0.0;
      const ChuckSlot faces[3] = {ChuckSlot::face_1, ChuckSlot::face_2, ChuckSlot::face_3};
      const ChuckSlot packings[3] = {ChuckSlot::packing_1, ChuckSlot::packing_2, ChuckSlot::packing_3};
      const double depth = 0.6 * r;
      view(page, ViewSlot::jaw_depth) = depth;
      Box box;
      take_in(&box, -r, e - r);
      take_in(&box, r, e + r);
      double farthest = 0.0;
      for (int j = 0; j < 3; ++j) {
        to_scale = to_scale && get(d, packings[j]) >= 0.0;
        take_in_jaw(&box, j, w, get(d, faces[j]) - get(d, packings[j]), get(d, faces[j]) + depth);
        farthest = std::fmax(farthest, get(d, faces[j]) + depth);
      }
      view(page, ViewSlot::body_radius) = farthest - 0.15 * depth;
      set_view(page, box, 0.14);
      // the packing under jaw 1, or under jaws 2 and 3; the offset
      const bool under_one = get(d, ChuckSlot::packing_1) > 0.0;
      const double p = under_one ? get(d, ChuckSlot::packing_1) : get(d, ChuckSlot::packing_2);
      if (p > 0.0) set_length_label(page, Label::packing, "", p);
      if (get(d, ChuckSlot::trial) >= 0.0) set_length_label(page, Label::trial, "trial ", get(d, ChuckSlot::trial));
      set_length_label(page, Label::offset, "", e);
      set_length_label(page, Label::diameter, "\u00d8 ", 2.0 * r);
      set_length_label(page, Label::jaw_width, "", w);
      // a detail of the packing under jaw 1 where it is thin, else of the offset
      const double packing_factor = under_one ? detail_factor(page, p) : 0.0;
      const double offset_factor = detail_factor(page, e);
      if (packing_factor > 0.0) {
        view(page, ViewSlot::detail) = packing_factor;
        view(page, ViewSlot::detail_x) = 0.0;
        view(page, ViewSlot::detail_y) = -(get(d, ChuckSlot::face_1) - 0.5 * p);
      } else if (offset_factor > 0.0) {
        view(page, ViewSlot::detail) = offset_factor;
        view(page, ViewSlot::detail_x) = 0.0;
        view(page, ViewSlot::detail_y) = 0.5 * e;
      }
      if (view(page, ViewSlot::detail) > 0.0) std::snprintf(label(page, Label::detail), kLabelSize, "detail x %g", view(page, ViewSlot::detail));
      const char* falls = get(d, ChuckSlot::falls) > 0.0 ? " where the work would be" : "";
      std::snprintf(page->drawing_words, sizeof page->drawing_words, "%s. Packing %s, offset %s%s, work %s, jaws %s wide.",
                    d.description, p > 0.0 ? label(page, Label::packing) : "none", label(page, Label::offset), falls,
                    label(page, Label::diameter), label(page, Label::jaw_width));
      break;
    }
    case calc::DrawingKind::tube: {
      const double r = get(d, calc::TubeSlot::stock_radius), e = get(d, calc::TubeSlot::offset);
      to_scale = r > 0.0 && e >= 0.0 && e < r;
      Box box;
      take_in(&box, -r, -r);
      take_in(&box, r, r);
      set_view(page, box, 0.16);
      set_length_label(page, Label::diameter, "\u00d8 ", 2.0 * r);
      set_length_label(page, Label::eccentric, "\u00d8 ", 2.0 * (r - e));
      set_length_label(page, Label::offset, "", e);
      const double factor = detail_factor(page, e);
      if (factor > 0.0) {
        view(page, ViewSlot::detail) = factor;
        view(page, ViewSlot::detail_x) = 0.5 * e;
        view(page, ViewSlot::detail_y) = 0.0;
        std::snprintf(label(page, Label::detail), kLabelSize, "detail x %g", factor);
      }
      std::snprintf(page->drawing_words, sizeof page->drawing_words, "%s. Stock %s, eccentric %s, offset %s.",
                    d.description, label(page, Label::diameter), label(page, Label::eccentric), label(page, Label::offset));
      break;
    }
    case calc::DrawingKind::centring: {
      // The packings are far thinner than the work: they are drawn to a
      // scale of their own, the thickest as a fifth of the work's radius,
      // and a packing of zero at none.
      using calc::CentringSlot;
      const double p[3] = {get(d, CentringSlot::packing_1), get(d, CentringSlot::packing_2),
                           get(d, CentringSlot::packing_3)};
      const double thickest = std::fmax(p[0], std::fmax(p[1], p[2]));
      const ViewSlot drawn[3] = {ViewSlot::drawn_1, ViewSlot::drawn_2, ViewSlot::drawn_3};
      const Label jaws[3] = {Label::jaw_1, Label::jaw_2, Label::jaw_3};
      for (int j = 0; j < 3; ++j) {
        to_scale = to_scale && p[j] >= 0.0;
        view(page, drawn[j]) = thickest > 0.0 ? 0.2 * (p[j] / thickest) : 0.0;
        // the line's own text after "Packing under jaw N = "
        set_length_label(page, jaws[j], "", p[j]);
      }
      view(page, ViewSlot::work_radius) = 1.0;
      view(page, ViewSlot::jaw_width) = 0.5;
      view(page, ViewSlot::face) = 1.0;
      view(page, ViewSlot::jaw_depth) = 0.5;
      view(page, ViewSlot::body_radius) = 1.6;
      Box box;
      take_in(&box, -2.1, -2.1);
      take_in(&box, 2.1, 2.1);
      set_view(page, box, 0.0);
      std::snprintf(page->drawing_words, sizeof page->drawing_words, "%s. Packing under jaw 1 %s, jaw 2 %s, jaw 3 %s.",
                    d.description, label(page, Label::jaw_1), label(page, Label::jaw_2), label(page, Label::jaw_3));
      break;
    }
  }
  if (page->from_table) {
    char offset[calc::kCellSize];
    calc::format_length(offset, sizeof offset, page->shown_offset, page->units.decimals);
    std::snprintf(page->description, sizeof page->description, "The row at offset %s %s, the last the jaws hold. %s",
                  offset, page->units.name, page->drawing_words);
  } else {
    std::snprintf(page->description, sizeof page->description, "%s", page->drawing_words);
  }
  const char* why = to_scale ? why_not_drawable(*page, d) : "No drawing: these lengths cannot be drawn to scale";
  if (why == nullptr) return;
  clear_drawing(page);
  page->no_drawing = why;
}

}  // namespace web
