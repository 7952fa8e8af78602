// Correcting a trial and bringing work to centre: the trial packing
// outlined where it went, the packings under jaws 2 and 3 pushing the work
// away, the chuck's own error dimensioned on jaw 1; and work brought to
// centre, its packings drawn to a scale of their own.
#include <cmath>

#include "calc/answer.h"
#include "web/drawing/chuck.h"
#include "web/drawing/layouts.h"

namespace web {

void outline_trial(Layout* l, const Jaws& c) {
  // from the work's surface outwards under jaw 1
  if (!c.tried) return;
  const double surface = c.face[0] - c.packing[0];
  outline(l, block(l, Role::trial, "trial", 0, c.w, surface, surface + c.trial));
}

void push_from_jaws_2_and_3(Layout* l, const Jaws& c) {
  if (!c.under_others()) return;
  for (int j = 1; j < 3; ++j) {
    const Point from = on_jaw(j, 0.0, c.face[j] - c.packing[j]),
                to = on_jaw(j, 0.0, c.face[j] - c.packing[j] - 0.3 * c.r);
    keep_clear(l, path(l, Role::dimension, "push", {from, to}));
    arrowhead(l, "push", to, -1.0 * kAlong[j], l->size / 30.0);
  }
}

void mark_correction(Layout* l, const Jaws& c) {
  const double g = l->size, error = c.error();
  if (c.corrects() && !calc::shows_as_zero(error, *l->units)) {
    dimension(l, Role::jaw_label, "error", {-0.5 * c.w, -c.face[0]}, {-0.5 * c.w, -c.face[1]}, {-g / 8.0, 0.0},
              // TRANSLATORS: a label before a length: jaw 1 stands nearer the
              // axis than the other two by it, or farther out.
              error < 0.0 ? _("jaw 1 proud ") : _("jaw 1 back "), std::fabs(error), {{-1.0, -1.0}, {-1.0, 0.0}});
  }
  if (c.tried) {
    char words[kShapeText];
    // TRANSLATORS: a label before a length: the trial packing's.
    length_text(*l, words, sizeof words, _("trial "), c.trial);
    const double surface = c.face[0] - c.packing[0];
    label(l, Role::trial_label, "trial", words, {-0.5 * c.w, -(surface + 0.5 * c.trial)}, {{-1.0, 0.0}, {-1.0, 1.0}});
  }
}

// The packings are far thinner than the work: they are drawn to a scale
// of their own, the thickest as a fifth of the work's radius, and a
// packing of zero at none.
void lay_out_centring(Layout* l, const calc::Centring& d, const char* description) {
  const double* p = d.packing;
  const double thickest = std::fmax(p[0], std::fmax(p[1], p[2]));
  Jaws c{};
  c.w = 0.5;
  c.r = 1.0;
  c.depth = 0.5;
  for (int j = 0; j < 3; ++j) {
    if (!(p[j] >= 0.0)) {
      l->sketch->not_drawn = kNotToScale;
      return;
    }
    c.packing[j] = thickest > 0.0 ? 0.2 * (p[j] / thickest) : 0.0;
    c.face[j] = c.r + c.packing[j];
  }
  draw_chuck(l, c);
  start(l);
  centre_mark(l, "axis", {0.0, 0.0}, l->size / 20.0);
  label(l, Role::axis_label, "axis", _(kChuckAxis), {-l->size / 20.0, 0.0}, {{-1.0, -1.0}, {-1.0, 0.0}});
  Box numerals[3] = {};
  number_jaws(l, c, numerals);
  place_labels(l);
  char words[3][kShapeText];
  for (int j = 0; j < 3; ++j) {
    // the line's own text after "Packing under jaw N = "
    length_text(*l, words[j], sizeof words[j], "", p[j]);
    // beyond the jaw's numeral, away from the jaw
    const Box& numeral = numerals[j];
    const bool up = kAlong[j].y < 0.0;
    const Point beyond{0.5 * (numeral.left + numeral.right), up ? numeral.top : numeral.bottom};
    label(l, Role::packing_label, kJawParts[j], words[j], beyond, {{0.0, up ? -1.0 : 1.0}, kAlong[j]});
  }
  place_labels(l);
  say_centring(l, words, description);
}

}  // namespace web
