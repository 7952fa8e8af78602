// What the questions of an offset at an angle and of a stack of shims add
// to the chuck's drawing: the angle marked about the axis from jaw 1 and
// each packing dimensioned on its jaw; the stack as a band for each piece
// across jaw 1's packing, its thinnest piece what a detail enlarges.
#include <cmath>
#include <cstring>

#include "web/core.h"
#include "web/drawing/chuck.h"

namespace web {

namespace {

// An offset's angle marked about the axis from jaw 1: a line out along
// jaw 1 and one towards the angle, the arc between them at radius rho in
// steps of 10 degrees or less, three to a path, with an arrowhead at each
// end, and its degrees beyond the arc's middle.
void mark_angle(Layout* l, double degrees, double rho) {
  const Point axis{0.0, 0.0};
  path(l, Role::angle_dimension, "angle", {axis, 1.3 * rho * towards(0.0), axis, 1.3 * rho * towards(degrees)});
  const int steps = static_cast<int>(std::ceil(degrees / 10.0));
  for (int i = 0; i < steps; i += 3) {
    Shape* arc = add(l, &l->sketch->shapes, ShapeKind::path, Role::angle_dimension, "angle");
    for (int k = i; k < i + 3 && k < steps; ++k) {
      put(arc, rho * towards(degrees * k / steps));
      put(arc, rho * towards(degrees * (k + 1) / steps));
    }
    keep_clear(l, arc);
  }
  if (steps > 0) {
    const double head = std::fmin(l->size / 35.0, rho * degrees * kRadiansPerDegree / 3.0);
    const double t = degrees * kRadiansPerDegree;
    arrowhead(l, "angle", rho * towards(0.0), {1.0, 0.0}, head);
    arrowhead(l, "angle", rho * towards(degrees), {-std::cos(t), std::sin(t)}, head);
  }
  char words[kShapeText];
  degrees_text(degrees, words, sizeof words);
  const Point middle = towards(0.5 * degrees);
  label(l, Role::dimension_label, "angle", words, rho * middle, {middle, -1.0 * middle, {-middle.y, middle.x}});
}

const char* const kBandParts[calc::Chuck::kMostBands] = {"band_1", "band_2", "band_3", "band_4", "band_5", "band_6"};

}  // namespace

void draw_bands(Layout* l, const Jaws& c) {
  // from the work outwards, every other one lighter so that each shows
  double from = c.face[0] - c.packing[0];
  for (int b = 0; b < c.band_count; ++b) {
    outline(l, block(l, b % 2 == 0 ? Role::band : Role::band_other, kBandParts[b], 0, c.w, from, from + c.bands[b]));
    from += c.bands[b];
  }
}

Thin thinnest_band(const Jaws& c) {
  Thin thin{};
  double from = c.face[0] - c.packing[0];
  for (int b = 0; b < c.band_count; ++b) {
    if (thin.part == ThinPart::none || c.bands[b] < thin.length) {
      thin = {ThinPart::shim, c.bands[b], on_jaw(0, 0.0, from + 0.5 * c.bands[b]), c.packing[0],
              on_jaw(0, 0.0, c.face[0] - 0.5 * c.packing[0])};
    }
    from += c.bands[b];
  }
  return thin;
}

void degrees_text(double degrees, char* out, std::size_t size) {
  field_text(degrees, out, size - 2);
  std::strcat(out, "\u00b0");
}

Thin mark_packings_at_angle(Layout* l, const Jaws& c) {
  // with no label over a jaw or a packing
  const ShapeList& shapes = l->sketch->shapes;
  for (int i = 0; i < shapes.count; ++i) {
    const Role role = shapes.shapes[i].role;
    if (role == Role::jaw || role == Role::packing) keep_clear(l, shapes.shapes[i].box);
  }
  static const char* const parts[3] = {"packing_1", "packing_2", "packing_3"};
  const double g = l->size;
  Thin thin{};
  // each on its jaw's upper side, clear of the work's diameter below
  for (int j = 0; j < 3; ++j) {
    const double p = c.packing[j];
    if (!(p > 0.0)) continue;
    const double up = j == 2 ? -1.0 : 1.0;
    dimension(l, Role::packing_label, parts[j], on_jaw(j, 0.5 * up * c.w, c.face[j] - p),
              on_jaw(j, 0.5 * up * c.w, c.face[j]), (up * g / 8.0) * kAcross[j], "", p, {up * kAcross[j], kAlong[j]});
    if (p > thin.length) thin = {ThinPart::packing, p, on_jaw(j, 0.0, c.face[j] - 0.5 * p)};
  }
  // the angle clear of the work's centre and the limit's, which its arc
  // passes from half a turn on
  double rho = std::fmax(0.55 * c.r, g / 12.0);
  const double clear = g / 30.0 + g / 40.0;
  for (double at : {c.e, c.limit, c.e}) {
    if (c.degrees >= 180.0 && std::fabs(rho - at) < clear) rho = at + clear;
  }
  mark_angle(l, c.degrees, rho);
  return thin;
}

void label_centre_at_angle(Layout* l, const Jaws& c) {
  // beyond the centre, on the side away from the axis
  const Point away_side{c.away.x < 0.0 ? -1.0 : 1.0, 0.0};
  label(l, Role::work_label, "work", _("work centre"), c.e * c.away + (l->size / 30.0) * c.away,
        {c.away, away_side, {0.0, 1.0}});
}

}  // namespace web
