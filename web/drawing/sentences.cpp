// The drawing's words: the sentences a screen reader says for it (and the
// page shows as its caption), each length with the answer's decimals and
// unit, as the answer's lines give them.
#include <cmath>

#include "calc/answer.h"
#include "calc/language.h"
#include "web/drawing/chuck.h"
#include "web/drawing/layouts.h"

namespace web {

namespace {

// TRANSLATORS: the name of the drawing of work brought to centre, or of
// packings at an angle: %s is what it shows, then the packing under jaws
// 1, 2 and 3.
constexpr const char* kPackingsUnder = N_("%s. Packing under jaw 1 %s, jaw 2 %s, jaw 3 %s.");

}  // namespace

void say_chuck(Layout* l, const Jaws& c, const char* description) {
  Sketch* s = l->sketch;
  char packing[kShapeText], offset[kShapeText], diameter[kShapeText], jaws[kShapeText], words[kShapeText];
  const double p = c.under_one() ? c.packing[0] : c.packing[1];
  length_text(*l, packing, sizeof packing, "", p);
  length_text(*l, offset, sizeof offset, "", c.e);
  length_text(*l, diameter, sizeof diameter, kDiameter, 2.0 * c.r);
  length_text(*l, jaws, sizeof jaws, "", c.w);
  description = _(description);
  char angle[kShapeText];
  degrees_text(c.degrees, angle, sizeof angle);
  if (c.angled && !c.falls) {
    char under[3][kShapeText];
    for (int j = 0; j < 3; ++j) length_text(*l, under[j], sizeof under[j], "", c.packing[j]);
    say_formatted(s, _(kPackingsUnder), description, under[0], under[1], under[2]);
    // TRANSLATORS: a sentence of the drawing's name, after "... Packing
    // under jaw 1 ...": the offset's angle from jaw 1 in degrees, the
    // offset, the work's diameter and the jaws' width, each with its unit.
    say_formatted(s, _(" Angle %s from jaw 1, offset %s, work %s, jaws %s wide."), angle, offset, diameter, jaws);
  } else if (c.falls) {
    char most[kShapeText];
    length_text(*l, most, sizeof most, "", c.limit);
    say_formatted(s,
                  // TRANSLATORS: the name of the drawing of work that falls through: %s
                  // is what it shows, then the largest offset the jaws hold, the offset,
                  // the work's diameter and the jaws' width, each with its unit.
                  _("%s. No packing holds it: these jaws hold the work at offsets up to the limit, %s. Offset %s "
                    "where the work would be, work %s, jaws %s wide."),
                  description, most, offset, diameter, jaws);
    if (c.angled) {
      // TRANSLATORS: a sentence of the drawing's name, after another: the
      // offset's angle from jaw 1, in degrees.
      say_formatted(s, _(" Angle %s from jaw 1."), angle);
    }
  } else if (p > 0.0) {
    // TRANSLATORS: the name of the drawing of the chuck: %s is what it
    // shows, then the packing, the offset, the work's diameter and the
    // jaws' width, each with its unit.
    say_formatted(s, _("%s. Packing %s, offset %s, work %s, jaws %s wide."), description, packing, offset, diameter,
                  jaws);
  } else {
    // TRANSLATORS: as "%s. Packing %s, ...", with no packing.
    say_formatted(s, _("%s. Packing none, offset %s, work %s, jaws %s wide."), description, offset, diameter, jaws);
  }
  if (c.tried) {
    length_text(*l, words, sizeof words, "", c.trial);
    // TRANSLATORS: a sentence of the drawing's name, after another.
    say_formatted(s, _(" Trial packing %s."), words);
  }
  const double error = c.error();
  if (c.corrects() && !calc::shows_as_zero(error, *l->units)) {
    length_text(*l, words, sizeof words, "", std::fabs(error));
    say_formatted(s,
                  // TRANSLATORS: a sentence of the drawing's name, after another: jaw 1
                  // stands nearer the axis than the other two by the length, or farther.
                  error < 0.0 ? _(" The chuck's error: jaw 1 stands %s proud of the other two.")
                              : _(" The chuck's error: jaw 1 stands %s back from the other two."),
                  words);
  }
}

void say_tube(Layout* l, const calc::Tube& d, const char* description) {
  Sketch* s = l->sketch;
  char stock[kShapeText], eccentric[kShapeText], offset[kShapeText];
  length_text(*l, stock, sizeof stock, kDiameter, 2.0 * d.stock_radius);
  length_text(*l, offset, sizeof offset, "", d.offset);
  description = _(description);
  if (d.eccentric_radius.has_value()) {
    length_text(*l, eccentric, sizeof eccentric, kDiameter, 2.0 * *d.eccentric_radius);
    // TRANSLATORS: the name of the drawing of the tube: %s is what it
    // shows, then the stock's diameter, the eccentric's and the offset.
    say_formatted(s, _("%s. Stock %s, eccentric %s, offset %s."), description, stock, eccentric, offset);
  } else {
    // TRANSLATORS: as "%s. Stock %s, ...", with no eccentric.
    say_formatted(s, _("%s. Stock %s, offset %s."), description, stock, offset);
  }
}

void say_centring(Layout* l, const char words[3][kShapeText], const char* description) {
  say_formatted(l->sketch, _(kPackingsUnder), _(description), words[0], words[1], words[2]);
}

void say_detail(Sketch* s, ThinPart part, double f) {
  // The words of a stack of shims, already said to be a band a piece, fill
  // the caption under the drawing to the last line a screen at 1280 x 800
  // holds in Japanese: the detail of its thinnest piece is named by the
  // frame's label alone (see add_detail).
  if (part == ThinPart::none || part == ThinPart::shim) return;
  if (f > kMostDetail) {
    // TRANSLATORS: a sentence of the drawing's name, after another, on its
    // thin part: the packing, the offset or the parent stock.
    say(s, part == ThinPart::packing  ? _(" The packing is too thin to show even enlarged.")
           : part == ThinPart::offset ? _(" The offset is too thin to show even enlarged.")
                                      : _(" The stock is too thin to show even enlarged."));
    return;
  }
  // TRANSLATORS: a sentence of the drawing's name, after another, on its
  // thin part; %g is how many times the detail view enlarges it.
  say_formatted(s,
                part == ThinPart::packing  ? _(" The packing is shown enlarged %g times in the detail.")
                : part == ThinPart::offset ? _(" The offset is shown enlarged %g times in the detail.")
                                           : _(" The stock is shown enlarged %g times in the detail."),
                f);
}

}  // namespace web
