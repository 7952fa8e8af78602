// The chuck from the front: a packing under jaw 1 and the work it puts off
// centre, or the work falling through jaws closed to the limit; the
// drawing every other chuck layout adds to (angle.cpp, correction.cpp),
// made here in its order so that each label is placed clear of all the
// shapes before it.
#include <cmath>

#include "calc/answer.h"
#include "calc/language.h"
#include "web/drawing/chuck.h"
#include "web/drawing/layouts.h"

namespace web {

const char* const kJawParts[3] = {"jaw_1", "jaw_2", "jaw_3"};

namespace {

const char* const kNumerals[3] = {"1", "2", "3"};

// The chuck's lengths as drawn, or false where they cannot be drawn to scale.
bool read_chuck(const calc::Chuck& d, Jaws* c) {
  *c = Jaws{};
  c->w = d.jaw_width;
  c->r = d.work_radius;
  c->e = d.work_offset;
  c->falls = d.limit.has_value();
  c->limit = c->falls ? *d.limit : 0.0;
  c->angled = d.angle.has_value();
  c->degrees = c->angled ? *d.angle : 0.0;
  // away from the packing: from jaw 1 unless at an angle
  c->away = c->angled ? -1.0 * towards(c->degrees) : Point{0.0, 1.0};
  bool to_scale = c->w > 0.0 && c->r > 0.0 && c->e >= 0.0;
  for (int j = 0; j < 3; ++j) {
    c->face[j] = d.face[j];
    // Past the limit no packing holds the work, and none is drawn.
    c->packing[j] = c->falls ? 0.0 : d.packing[j];
    to_scale = to_scale && c->packing[j] >= 0.0;
  }
  c->band_count = c->falls || d.band_count < 0 || d.band_count > calc::Chuck::kMostBands ? 0 : d.band_count;
  for (int b = 0; b < c->band_count; ++b) {
    c->bands[b] = d.bands[b];
    to_scale = to_scale && d.bands[b] >= 0.0;
  }
  c->depth = 0.6 * std::fmax(c->r, 0.5 * c->w);
  c->tried = d.trial.has_value();
  c->trial = c->tried ? *d.trial : 0.0;
  return to_scale;
}

}  // namespace

void draw_chuck(Layout* l, const Jaws& c) {
  // The body reaches as far as the nearest jaw's back, and no further.
  double nearest_back = HUGE_VAL;
  for (double f : c.face) nearest_back = std::fmin(nearest_back, f + c.depth);
  const double body = nearest_back - 0.15 * c.depth;
  if (body > 0.0) circle(l, Role::body, "body", {0.0, 0.0}, body);
  for (int j = 0; j < 3; ++j) {
    outline(l, block(l, Role::jaw, kJawParts[j], j, c.w, c.face[j], c.face[j] + c.depth));
    if (c.packing[j] > 0.0) {
      outline(l, block(l, Role::packing, kJawParts[j], j, c.w, c.face[j] - c.packing[j], c.face[j]));
    }
  }
  draw_bands(l, c);
  outline(l, circle(l, c.falls ? Role::work_falls : Role::work, "work", c.e * c.away, c.r));
}

void number_jaws(Layout* l, const Jaws& c, Box where[3]) {
  for (int j = 0; j < 3; ++j) {
    label(l, Role::jaw_label, kJawParts[j], kNumerals[j], on_jaw(j, 0.0, c.face[j] + c.depth), {kAlong[j]},
          where != nullptr ? &where[j] : nullptr);
  }
}

Thin lay_out_chuck(Layout* l, const calc::Chuck& d, const char* description) {
  Jaws c{};
  if (!read_chuck(d, &c)) {
    l->sketch->not_drawn = kNotToScale;
    return {};
  }
  draw_chuck(l, c);
  outline_trial(l, c);
  start(l);
  const double g = l->size;
  centre_mark(l, "axis", {0.0, 0.0}, g / 20.0);
  const Point centre = c.e * c.away;
  centre_mark(l, "work", centre, g / 30.0);
  if (c.falls) centre_mark(l, "limit", c.limit * c.away, g / 30.0);
  push_from_jaws_2_and_3(l, c);
  const double top = -(c.face[0] + c.depth);
  dimension(l, Role::jaw_label, "jaw_width", {-0.5 * c.w, top}, {0.5 * c.w, top}, {0.0, -g / 14.0}, "", c.w,
            {{0.0, -1.0}});
  // the offset's words on its right, or above it where it runs across
  const Point below{centre.x, centre.y + c.r};
  const Point side = (c.away.y < 0.0 || (c.away.y == 0.0 && c.away.x < 0.0) ? -1.0 : 1.0) * Point{c.away.y, -c.away.x};
  dimension(l, Role::work_label, "diameter", below - Point{c.r, 0.0}, below + Point{c.r, 0.0}, {0.0, g / 10.0},
            kDiameter, 2.0 * c.r, {{0.0, 1.0}});
  dimension(l, Role::dimension_label, "offset", {0.0, 0.0}, centre, (g / 8.0) * side, "", c.e, {side});
  if (c.falls) {
    // beyond the offset's words, on the same side
    dimension(l, Role::dimension_label, "limit", {0.0, 0.0}, c.limit * c.away, (g / 8.0 + 0.55 * g) * side,
              // TRANSLATORS: a label before a length: the largest offset the
              // jaws hold the work at.
              _("limit "), c.limit, {side});
  }
  Thin thin{};
  if (c.angled) {
    thin = mark_packings_at_angle(l, c);
  } else if (c.under_one() || c.under_others()) {
    const int j = c.under_one() ? 0 : 1;
    const double p = c.packing[j];
    dimension(l, Role::packing_label, "packing", on_jaw(j, 0.5 * c.w, c.face[j] - p), on_jaw(j, 0.5 * c.w, c.face[j]),
              (j == 0 ? g / 6.0 : g / 10.0) * kAcross[j], "", p, {kAcross[j], kAlong[j]});
    thin = {ThinPart::packing, p, on_jaw(j, 0.0, c.face[j] - 0.5 * p)};
    // a stack of shims: its thinnest piece, no thicker than the packing
    if (c.band_count > 0) thin = thinnest_band(c);
  }
  mark_correction(l, c);
  label(l, Role::axis_label, "axis", _(kChuckAxis), {-g / 20.0, 0.0}, {{-1.0, 0.0}, {-1.0, -1.0}});
  if (c.angled) {
    label_centre_at_angle(l, c);
  } else {
    // TRANSLATORS: a label on the drawing: the work's centre.
    label(l, Role::work_label, "work", _("work centre"), {-g / 30.0, c.e}, {{-1.0, 0.0}, {-1.0, 1.0}});
  }
  number_jaws(l, c);
  place_labels(l);
  if (thin.part == ThinPart::none && c.e > 0.0) thin = {ThinPart::offset, c.e, 0.5 * centre};
  say_chuck(l, c, description);
  return thin;
}

}  // namespace web
