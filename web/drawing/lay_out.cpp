// Laying out the drawing of an answer whole: the layout its set-up calls
// for, the leaders of labels set away, the detail view of a part too thin
// to see, and the view that holds them all at its own scale; or why
// nothing is drawn.
#include <cmath>

#include "calc/language.h"
#include "web/core.h"
#include "web/drawing/layouts.h"

namespace web {

// TRANSLATORS: in place of the page's drawing, and as its name.
const char* const kNoSetUp = N_("No drawing: there is no set-up to show for these values");

namespace {

// A drawing whose size is past this, or smaller than kLeastSize, is not
// drawn: SVG holds its numbers as single-precision floats.
constexpr double kMostSize = 1e36;
constexpr double kLeastSize = 1e-30;

// TRANSLATORS: in place of the page's drawing, and as its name.
constexpr const char* kTooLargeToDraw = N_("No drawing: these lengths are too large to draw");

}  // namespace

void lay_out(const calc::Drawing& d, const calc::Units& units, const char* table_words, Sketch* out) {
  out->not_drawn = nullptr;
  out->shapes.count = 0;
  out->detail_shapes.count = 0;
  out->detail = 0.0;
  out->view = out->frame = Box{0.0, 0.0, 0.0, 0.0};
  out->pixel = 0.0;
  out->scale = 1.0;
  out->words[0] = '\0';
  if (table_words != nullptr) say(out, table_words);
  Layout l{};
  l.sketch = out;
  l.units = &units;
  Thin thin{};
  if (const calc::Chuck* chuck = std::get_if<calc::Chuck>(&d.set_up)) {
    thin = lay_out_chuck(&l, *chuck, d.description);
  } else if (const calc::Tube* tube = std::get_if<calc::Tube>(&d.set_up)) {
    thin = lay_out_tube(&l, *tube, d.description);
  } else if (const calc::Centring* centring = std::get_if<calc::Centring>(&d.set_up)) {
    lay_out_centring(&l, *centring, d.description);
  } else {
    out->not_drawn = kNoSetUp;
  }
  if (out->not_drawn == nullptr && !(l.size <= kMostSize)) out->not_drawn = kTooLargeToDraw;
  // TRANSLATORS: in place of the page's drawing, and as its name.
  if (out->not_drawn == nullptr && !(l.size >= kLeastSize))
    out->not_drawn = N_("No drawing: these lengths are too small to draw");
  if (out->not_drawn != nullptr) {
    out->shapes.count = 0;
    return;
  }
  Box all = nothing();
  draw_leaders(&l, &all);
  for (int i = 0; i < out->shapes.count; ++i) take_in(&all, out->shapes.shapes[i].box);
  add_detail(&l, thin, &all);
  const double margin = 0.03 * l.size;
  out->view = {all.left - margin, all.top - margin, all.right + margin, all.bottom + margin};
  to_view_scale(out);
  out->pixel = std::fmax(width(out->view), height(out->view)) / kLeastPixels;
  if (l.full || !drawable(*out)) {
    out->not_drawn = kTooLargeToDraw;
    out->shapes.count = 0;
    out->detail_shapes.count = 0;
    out->detail = 0.0;
  }
}

void show_drawing(Page* page, const calc::Drawing& d) {
  page->drawing = d;
  lay_out(d, page->units, page->row_words[0] != '\0' ? page->row_words : nullptr, &page->sketch);
  if (page->sketch.not_drawn != nullptr) page->drawing = calc::Drawing{};
}

}  // namespace web
