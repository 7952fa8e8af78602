// The tube: the parent stock and, inside it, the largest eccentric of the
// offset, with their diameters, centres and the offset between them; or,
// where the offset leaves no eccentric, the stock, the offset and why.
#include <cmath>

#include "calc/language.h"
#include "web/drawing/layouts.h"

namespace web {

Thin lay_out_tube(Layout* l, const calc::Tube& d, const char* description) {
  const double r = d.stock_radius, e = d.offset;
  const bool eccentric = d.eccentric_radius.has_value();
  const double inner = eccentric ? *d.eccentric_radius : 0.0;
  if (!(r > 0.0 && e >= 0.0 && (!eccentric || inner > 0.0))) {
    l->sketch->not_drawn = kNotToScale;
    return {};
  }
  outline(l, circle(l, Role::stock, "stock", {0.0, 0.0}, r));
  if (eccentric) outline(l, circle(l, Role::eccentric, "eccentric", {e, 0.0}, inner));
  // with no eccentric, the offset's end, on the stock's edge or beyond it,
  // is part of the drawing too
  Box reach = nothing();
  take_in(&reach, Point{-r, -r});
  take_in(&reach, Point{std::fmax(r, e), r});
  l->size = std::fmax(width(reach), height(reach));
  l->text = l->size / 14.0;
  const double g = l->size;
  centre_mark(l, "stock", {0.0, 0.0}, g / 20.0);
  if (eccentric) centre_mark(l, "eccentric", {e, 0.0}, g / 30.0);
  dimension(l, Role::stock_label, "diameter", {-r, 0.0}, {r, 0.0}, {0.0, -(r + g / 10.0)}, kDiameter, 2.0 * r,
            {{0.0, -1.0}});
  if (eccentric) {
    dimension(l, Role::eccentric_label, "eccentric_diameter", {e - inner, 0.0}, {e + inner, 0.0}, {0.0, r + g / 10.0},
              // TRANSLATORS: a label before a length: the eccentric's diameter.
              _("eccentric \u00d8 "), 2.0 * inner, {{0.0, 1.0}});
  }
  dimension(l, Role::dimension_label, "offset", {0.0, 0.0}, {e, 0.0}, {0.0, g / 6.0}, "", e, {{0.0, 1.0}, {1.0, 1.0}});
  // TRANSLATORS: labels on the drawing: the parent stock's centre, and
  // the eccentric's.
  label(l, Role::stock_label, "stock", _("stock centre"), {-g / 40.0, -g / 40.0}, {{-1.0, -1.0}, {-1.0, 0.0}});
  if (eccentric) {
    label(l, Role::eccentric_label, "eccentric", _("eccentric centre"), {e + g / 40.0, -g / 40.0},
          {{1.0, -1.0}, {1.0, 0.0}});
  } else {
    // why the eccentric is missing, by the offset's end
    // TRANSLATORS: a label by the offset's end: the offset is the stock's
    // radius or more, so there is no eccentric.
    label(l, Role::eccentric_label, "no_eccentric", _("no eccentric: offset \u2265 stock radius"), {e, -g / 40.0},
          {{1.0, -1.0}, {0.0, -1.0}, {-1.0, -1.0}});
  }
  place_labels(l);
  say_tube(l, d, description);
  // the offset when it is thin; with no eccentric, a stock small beside it
  if (!eccentric && e > 0.0) return Thin{ThinPart::stock, 2.0 * r, {0.0, 0.0}};
  return e > 0.0 ? Thin{ThinPart::offset, e, {0.5 * e, 0.0}} : Thin{};
}

}  // namespace web
