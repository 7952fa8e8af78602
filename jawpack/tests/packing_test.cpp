// The packing formula and its reverse, the offset a packing gives, against
// worked figures, against each other, and against the geometry of the chuck
// itself.
#include "packing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "reference_values.h"
#include "results.h"
#include "ulps.h"

namespace {

using jawpack::Outcome;
using jawpack::packing_size;
using jawpack::packings_of;
using jawpack::trued_of;

std::string four_decimals(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

TEST(Packing, WorkedFigures) {
  const double root3 = std::sqrt(3.0);
  const struct {
    double w, d, e;
    Outcome outcome;
    const char* size;
  } cases[] = {
      {0.125, 1.5625, 0.28125, Outcome::packed, "0.4006"},  // the defaults
      {0.5, 1.0, 0.1, Outcome::packed, "0.1500"},           // flat faces: 1.5 E
      {0.125, 1.0, 0.6, Outcome::falls_through, ""},
      {0.125, 1.5625, -0.1, Outcome::packed, "-0.1500"},
      {0.125, -1.5625, 0.28125, Outcome::falls_through, ""},
      {0, 0, 0, Outcome::packed, "0.0000"},
      {root3, 0, 1, Outcome::packed, "1.5000"},  // the root's argument rounds to zero or below
      // work of nearly no diameter at the limit: s rounds past 2R, and the root is taken as zero
      {7.588019676759714, 5.933582195132247e-17, 4.380945202993399, Outcome::packed, "6.5714"},
      {0.125, 1e155, 0.28125, Outcome::overflow, ""},
      {0.125, 1.5625, -1.3e308, Outcome::overflow, ""},
  };
  for (const auto& c : cases) {
    const jawpack::Packing p = packing_size(c.w, c.d, c.e);
    EXPECT_EQ(outcome_of(p), c.outcome) << c.w << " " << c.d << " " << c.e;
    if (c.outcome == Outcome::packed) {
      EXPECT_EQ(four_decimals(size_of(p)), c.size);
    }
  }
}

using testing_support::ulps_from;

TEST(Packing, WithinFourUnitsInTheLastPlaceAtEveryScale) {
  for (const auto& c : reference::kPackings) {
    const jawpack::Packing p = packing_size(c.w, c.d, c.e);
    ASSERT_EQ(outcome_of(p), Outcome::packed) << c.w << " " << c.d << " " << c.e;
    EXPECT_LE(ulps_from(size_of(p), c.exact), 4) << c.w << " " << c.d << " " << c.e << " gives " << size_of(p);
  }
}

// The reverse formula is worked in two doubles' digits and rounded once,
// so each offset is the double nearest the exact one: half a unit in the
// last place, and the exact value's own reading in long double, 2^-11 of
// one. A slip in the wide arithmetic leaves results a few units off.
TEST(OffsetForPacking, TheDoubleNearestTheExactOffsetAtEveryScale) {
  for (const auto& c : reference::kOffsets) {
    const jawpack::Offset o = jawpack::offset_for_packing(c.w, c.d, c.p);
    ASSERT_EQ(outcome_of(o), Outcome::packed) << c.w << " " << c.d << " " << c.p;
    EXPECT_LE(ulps_from(offset_of(o), c.exact), 0.5L + 0x1p-11L)
        << c.w << " " << c.d << " " << c.p << " gives " << offset_of(o);
  }
}

TEST(Packing, OnlyAValueHeldBeyondTheDoubleRangeStopsTheRun) {
  // 3 E E passes the double range, but the root's argument (about 3.9e306)
  // and the packing do not
  const jawpack::Packing big = packing_size(1.7e154, 2e153, 1e154);
  ASSERT_EQ(outcome_of(big), Outcome::packed);
  EXPECT_NEAR(size_of(big), 1.4987e154, 1e150);
  // R + W passes the range, but the limit (R + W) / s3 does not
  EXPECT_EQ(outcome_of(packing_size(1.7e308, 1.7e308, 1.5e308)), Outcome::falls_through);
  EXPECT_EQ(outcome_of(packing_size(1.7e308, 1.7e308, 0.9e308)), Outcome::packed);
  // a jaw width far below the work diameter still decides the branch
  const jawpack::Packing flat = packing_size(4e-323, 2.8e266, 0.0);
  EXPECT_EQ(outcome_of(flat), Outcome::packed);
  EXPECT_EQ(size_of(flat), 0.0);
  // the argument itself beyond the range, for the work diameter alone
  EXPECT_EQ(outcome_of(packing_size(0.125, 1.34e154, 0.28125)), Outcome::packed);
  EXPECT_EQ(outcome_of(packing_size(0.125, 1.35e154, 0.28125)), Outcome::overflow);
}

TEST(Packing, JawsFarWiderThanTheWorkDoNotCancelTheRoot) {
  // exact: 26551.97106
  const jawpack::Packing wide = packing_size(30659.575278982866, 2.8523170470499405e-07, 17701.314040561305);
  ASSERT_EQ(outcome_of(wide), Outcome::packed);
  EXPECT_EQ(four_decimals(size_of(wide)), "26551.9711");
  // at the fall-through limit the packing is the exact one at the limit,
  // 1.91654550338497566, not one past it, so the reverse holds the work
  const double w = 2.212968248381282, d = 0.0001605968269589986;
  const double limit = (d * 0.5 + w) / std::sqrt(3.0);
  const jawpack::Packing at_limit = packing_size(w, d, limit);
  ASSERT_EQ(outcome_of(at_limit), Outcome::packed);
  EXPECT_NEAR(size_of(at_limit), 1.91654550338497566, 4e-16);
  EXPECT_EQ(outcome_of(jawpack::offset_for_packing(w, d, size_of(at_limit))), Outcome::packed);
}

TEST(Packing, EveryDoubleHasAnOutcomeInfinitiesAndNanOverflow) {
  const double inf = HUGE_VAL, nan = std::nan("");
  const double odd[][3] = {{1, inf, 0.1}, {inf, 1, 0.1}, {1, 1, inf}, {-inf, 1, 0.1}, {1, 1, -inf},
                           {nan, 1, 0.1}, {1, nan, 0.1}, {1, 1, nan}};
  for (const auto& a : odd) {
    EXPECT_EQ(outcome_of(packing_size(a[0], a[1], a[2])), Outcome::overflow) << a[0] << " " << a[1] << " " << a[2];
    const jawpack::Offset back = jawpack::offset_for_packing(a[0], a[1], a[2]);
    EXPECT_EQ(outcome_of(back), Outcome::overflow) << a[0] << " " << a[1] << " " << a[2];
  }
}

TEST(Packing, BoundariesBelongToTheSideTheStrictTestsGive) {
  const double root3 = std::sqrt(3.0);
  const double w = 0.125, r = 0.5;
  // an offset of exactly (R + W) / s3 is still held
  EXPECT_EQ(outcome_of(packing_size(w, 2 * r, (r + w) / root3)), Outcome::packed);
  EXPECT_EQ(outcome_of(packing_size(w, 2 * r, std::nextafter((r + w) / root3, 1.0))), Outcome::falls_through);
  // at W = s3 E both formulas give 1.5 E
  const double e = 0.2;
  EXPECT_NEAR(size_of(packing_size(root3 * e, 2 * r, e)), 1.5 * e, 1e-12);
}

// --- the geometry, worked another way ---
//
// The chuck axis is the origin; the packed jaw's face lies across the y
// axis above the work, the unpacked jaws' faces at 120 degrees either side.
// Packing of thickness P under the packed jaw pushes the work's centre down
// to (0, -E). Each face is a segment of width W at distance a from the axis;
// all three jaws close together, so one a serves them all.

struct Point {
  double x, y;
};

Point closest_on_segment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return {a.x + t * dx, a.y + t * dy};
}

// The face of the unpacked jaw at 210 degrees, closed to distance a.
void lower_left_face(double a, double w, Point* from, Point* to) {
  const double pi = std::acos(-1.0);
  const double angle = 210.0 * pi / 180.0;
  const Point normal{std::cos(angle), std::sin(angle)};
  const Point along{-normal.y, normal.x};
  *from = {a * normal.x - w / 2 * along.x, a * normal.y - w / 2 * along.y};
  *to = {a * normal.x + w / 2 * along.x, a * normal.y + w / 2 * along.y};
}

struct Hold {
  bool held;    // the jaw's contact pushes the work up onto the packing
  double size;  // the packing that brings the work onto that contact
};

// Closes the jaws (bisecting on a) until the unpacked face just touches the
// work circle, then reads the packing off the gap above the work.
Hold hold_by_geometry(double w, double d, double e) {
  const double r = d / 2;
  const Point centre{0, -e};
  double lo = 0, hi = 10 * (r + e + w);
  Point contact{};
  for (int i = 0; i < 200; ++i) {
    const double a = (lo + hi) / 2;
    Point from, to;
    lower_left_face(a, w, &from, &to);
    contact = closest_on_segment(centre, from, to);
    const double gap = std::hypot(contact.x - centre.x, contact.y - centre.y);
    (gap < r ? lo : hi) = a;
  }
  const double a = (lo + hi) / 2;
  return {contact.y < centre.y, a - (r - e)};
}

TEST(Packing, AgreesWithTheGeometryOfTheJaws) {
  const double widths[] = {0.05, 0.125, 0.25, 0.5, 1.0};
  const double diameters[] = {0.5, 1.0, 1.5625, 3.0};
  const double offsets[] = {0.01, 0.05, 0.1, 0.2, 0.28125, 0.4, 0.6, 1.0};
  int compared = 0;
  for (double w : widths) {
    for (double d : diameters) {
      for (double e : offsets) {
        const double limit = (d / 2 + w) / std::sqrt(3.0);
        if (std::fabs(e - limit) < 1e-6) continue;  // too close to call either way
        const Hold geometry = hold_by_geometry(w, d, e);
        const jawpack::Packing p = packing_size(w, d, e);
        const std::string where = std::to_string(w) + " " + std::to_string(d) + " " + std::to_string(e);
        ASSERT_EQ(outcome_of(p) == Outcome::packed, geometry.held) << where;
        if (geometry.held) {
          EXPECT_NEAR(size_of(p), geometry.size, 1e-9) << where;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 60);  // most of the spread is held, on faces and on edges
}

// --- jaws that cannot close on the work ---

TEST(FacesMeet, WorkedFigures) {
  const double root3 = std::sqrt(3.0);
  const struct {
    const char* what;
    double w, d, e, p;
    bool meet;
  } cases[] = {
      {"the defaults", 0.125, 1.5625, 0.28125, 0.4006, false},
      {"no jaws", 0, 0, 0, 0, false},
      // at no offset the faces touch at sqrt 3 D, and cross past it
      {"no offset, sqrt 3 D", root3, 1, 0, 0, false},
      {"no offset, a unit in the last place wider", std::nextafter(root3, 2.0), 1, 0, 0, true},
      {"three times the work", 3, 1, 0.1, 0.15, true},
      {"work of no diameter", 0.01, 0, 0, 0, true},
      // on the faces 2b + a is 3R whatever the offset; on the edges it falls to
      // (1 + sqrt 3) R at the limit, so 1.65 in jaws on 1 in work meet there
      {"on the faces, below sqrt 3 D", 1.65, 1, 0.5, 0.75, false},
      {"on the edges near the limit", 1.65, 1, 1.2, size_of(packing_size(1.65, 1, 1.2)), true},
      {"on the edges, narrower jaws", 1.5, 1, 1.1, size_of(packing_size(1.5, 1, 1.1)), false},
      // jaws 2 and 3 at the packing's distance from the axis: jaw 1's packing
      // no thicker than nothing, jaws 2 and 3 pushed out by a thick one
      {"a thick packing opens jaws 2 and 3", 1.8, 1, 0, 0.5, false},
      {"lengths near the top of the double range", 1.7e308, 1.7e308, 1e308, 1e308, false},
  };
  for (const auto& c : cases) EXPECT_EQ(jawpack::faces_meet(c.w, c.d, c.e, c.p), c.meet) << c.what;
}

// A jaw, its packing included, as a convex polygon: a rectangle W wide from
// the face it presents to the work outwards, far longer than the set-up.
struct Jaw {
  double x[4], y[4];
};

Jaw jaw_at(int j, double w, double surface) {
  const double turn = 2.0 * std::acos(-1.0) / 3.0 * j;
  const double dx = std::sin(turn), dy = std::cos(turn);  // from the axis towards the jaw
  const double tx = dy, ty = -dx;                          // along its face
  const double far = surface + 1000.0;
  Jaw jaw;
  const double along[4] = {surface, surface, far, far}, across[4] = {-w / 2, w / 2, w / 2, -w / 2};
  for (int k = 0; k < 4; ++k) {
    jaw.x[k] = along[k] * dx + across[k] * tx;
    jaw.y[k] = along[k] * dy + across[k] * ty;
  }
  return jaw;
}

// How deep two convex polygons overlap along the axis that separates them
// best: above zero when their insides overlap, below it when they are apart
// (the separating axis test, over every edge's normal).
double overlap(const Jaw& a, const Jaw& b) {
  double least = INFINITY;
  for (const Jaw* edges : {&a, &b}) {
    for (int k = 0; k < 4; ++k) {
      const double nx = -(edges->y[(k + 1) % 4] - edges->y[k]), ny = edges->x[(k + 1) % 4] - edges->x[k];
      const double length = std::hypot(nx, ny);
      double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
      int i = 0;
      for (const Jaw* shape : {&a, &b}) {
        for (int m = 0; m < 4; ++m) {
          const double t = (shape->x[m] * nx + shape->y[m] * ny) / length;
          lo[i] = std::fmin(lo[i], t);
          hi[i] = std::fmax(hi[i], t);
        }
        ++i;
      }
      least = std::fmin(least, std::fmin(hi[0], hi[1]) - std::fmax(lo[0], lo[1]));
    }
  }
  return least;
}

TEST(FacesMeet, AgreesWithTheJawsDrawnAsRectangles) {
  const double diameters[] = {0.25, 1.0, 3.0};
  int met = 0, closed = 0;
  for (double d : diameters) {
    for (double width = 0.0; width <= 2.2; width += 0.05) {
      const double w = width * d;
      const double limit = jawpack::fall_through_limit(w, d);
      for (double part = 0.0; part <= 1.0; part += 0.05) {
        const double e = part * limit;
        const jawpack::Packing held = packing_size(w, d, e);
        ASSERT_EQ(outcome_of(held), Outcome::packed);
        // the packing the formula gives, and others, as a correction puts in
        for (double p : {size_of(held), 0.0, 0.5 * size_of(held), 2.0 * size_of(held) + 0.1 * d}) {
          const double a = 0.5 * d - e;
          const Jaw jaws[3] = {jaw_at(0, w, a), jaw_at(1, w, a + p), jaw_at(2, w, a + p)};
          const double deepest =
              std::fmax(std::fmax(overlap(jaws[0], jaws[1]), overlap(jaws[0], jaws[2])), overlap(jaws[1], jaws[2]));
          if (std::fabs(deepest) < 1e-9 * d) continue;  // faces touching: too close to call
          const std::string where = std::to_string(w) + " " + std::to_string(d) + " " + std::to_string(e) + " " +
                                    std::to_string(p);
          EXPECT_EQ(jawpack::faces_meet(w, d, e, p), deepest > 0.0) << where;
          ++(deepest > 0.0 ? met : closed);
        }
      }
    }
  }
  // the sweep holds both
  EXPECT_GT(met, 100);
  EXPECT_GT(closed, 100);
}

TEST(FacesMeet, AtNoOffsetWhenTheJawsAreWiderThanRoot3TimesTheWork) {
  for (double d : {0.1, 1.0, 1.5625, 40.0}) {
    for (double ratio : {0.0, 0.5, 1.0, 1.7, 1.74, 2.0, 5.0}) {
      EXPECT_EQ(jawpack::faces_meet(ratio * d, d, 0.0, 0.0), ratio * d > std::sqrt(3.0) * d) << d << " " << ratio;
    }
  }
}

// --- the offset a packing gives ---

TEST(OffsetForPacking, GivesBackTheOffsetOnBothBranchesUpToTheLimit) {
  const double root3 = std::sqrt(3.0);
  int on_faces = 0, on_edges = 0;
  for (double w : {0.05, 0.125, 0.5, 1.0}) {
    for (double d : {0.5, 1.5625, 3.0}) {
      const double limit = (d / 2 + w) / root3;
      for (int i = -2; i <= 40; ++i) {
        const double e = limit * i / 40;  // up to the limit itself
        const jawpack::Packing p = packing_size(w, d, e);
        ASSERT_EQ(outcome_of(p), Outcome::packed) << w << " " << d << " " << e;
        const jawpack::Offset back = jawpack::offset_for_packing(w, d, size_of(p));
        ASSERT_EQ(outcome_of(back), Outcome::packed) << w << " " << d << " " << e;
        EXPECT_NEAR(offset_of(back), e, 1e-12) << w << " " << d << " " << e;
        ++(w > root3 * e ? on_faces : on_edges);
      }
      // a packing past the one at the limit
      const double most = size_of(packing_size(w, d, limit));
      EXPECT_EQ(outcome_of(jawpack::offset_for_packing(w, d, most * (1 + 1e-9))), Outcome::falls_through);
    }
  }
  EXPECT_GT(on_faces, 50);
  EXPECT_GT(on_edges, 300);
}

TEST(OffsetForPacking, AnOffsetRoundedPastTheLimitIsTheLimit) {
  // the closed form puts this packing's offset a hair past the limit,
  // though the packing is not past the one there
  const double limit = (0.25 + 0.05) / std::sqrt(3.0);
  const jawpack::Offset back = jawpack::offset_for_packing(0.05, 0.5, 0.22631397208144127);
  ASSERT_EQ(outcome_of(back), Outcome::packed);
  EXPECT_EQ(offset_of(back), limit);
  EXPECT_EQ(outcome_of(packing_size(0.05, 0.5, offset_of(back))), Outcome::packed);
  // the packing of an offset a few units in the last place inside the
  // limit, of shop sizes and of subnormal ones, is held
  const double least = std::nextafter(0.0, 1.0);
  for (const auto& size : {std::pair<double, double>{0.05, 0.5}, {0.125, 1.5625}, {3 * least, 8 * least},
                           {1e-310, 3e-310}}) {
    const double inside = (size.second / 2 + size.first) / std::sqrt(3.0);
    for (double e = inside, i = 0; i < 4; ++i, e = std::nextafter(e, 0.0)) {
      const jawpack::Packing p = packing_size(size.first, size.second, e);
      ASSERT_EQ(outcome_of(p), Outcome::packed) << size.first << " " << e;
      const jawpack::Offset o = jawpack::offset_for_packing(size.first, size.second, size_of(p));
      EXPECT_EQ(outcome_of(o), Outcome::packed) << size.first << " " << size.second << " " << e;
    }
  }
}

TEST(OffsetForPacking, AgreesWithTheGeometryOfTheJaws) {
  int compared = 0;
  for (double w : {0.05, 0.125, 0.5}) {
    for (double d : {0.5, 1.5625, 3.0}) {
      for (double packing : {0.01, 0.1, 0.3, 0.6, 1.0}) {
        const jawpack::Offset offset = jawpack::offset_for_packing(w, d, packing);
        if (outcome_of(offset) != Outcome::packed) continue;
        const Hold geometry = hold_by_geometry(w, d, offset_of(offset));
        ASSERT_TRUE(geometry.held) << w << " " << d << " " << packing;
        EXPECT_NEAR(geometry.size, packing, 1e-9) << w << " " << d << " " << packing;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 25);  // most packings of the spread are held
}

TEST(OffsetForPacking, OddDimensionsGiveAnOffsetOrTheWarningNeverNan) {
  const struct {
    double w, d, p;
    Outcome outcome;
    double offset;
  } cases[] = {
      {0.125, 1.5625, -0.15, Outcome::packed, -0.1},  // a negative packing, as typed
      {0.125, 1.5625, 0, Outcome::packed, 0},
      {0.125, 0, 0.1, Outcome::packed, 0.1 / 1.5},     // no work: on the faces up to W / s3
      {0.125, 0, 0.11, Outcome::falls_through, 0},
      {0, 0, 0, Outcome::packed, 0},
      // work of diameter zero at its limit W / s3, where the faces' edges hold it
      {0.125, 0, 1.5 * (0.125 / std::sqrt(3.0)), Outcome::packed, 0.125 / std::sqrt(3.0)},
      // work of negative diameter is held only at offsets below (R + W) / s3 = -0.379, on the faces
      {0.125, -1.5625, -0.6, Outcome::packed, -0.4},
      {0.125, -1.5625, 0.4006, Outcome::falls_through, 0},
      {-0.125, 1.5625, 0.4006, Outcome::packed, std::nan("")},  // a negative jaw width: on the edges
      {-0.125, 1.5625, 5, Outcome::falls_through, 0},
      {1e150, 1e150, 1e150, Outcome::packed, std::nan("")},
  };
  for (const auto& c : cases) {
    const jawpack::Offset got = jawpack::offset_for_packing(c.w, c.d, c.p);
    EXPECT_EQ(outcome_of(got), c.outcome) << c.w << " " << c.d << " " << c.p;
    if (outcome_of(got) != Outcome::packed) continue;
    EXPECT_FALSE(std::isnan(offset_of(got))) << c.w << " " << c.d << " " << c.p;
    if (!std::isnan(c.offset)) {
      EXPECT_NEAR(offset_of(got), c.offset, 1e-15) << c.w << " " << c.d << " " << c.p;
    }
    // whatever the offset, the forward formula gives back the packing
    const jawpack::Packing forward = packing_size(c.w, c.d, offset_of(got));
    ASSERT_EQ(outcome_of(forward), Outcome::packed) << c.w << " " << c.d << " " << c.p;
    EXPECT_NEAR(size_of(forward), c.p, 1e-12 * (1 + std::fabs(c.p))) << c.w << " " << c.d << " " << c.p;
  }
}

// --- correcting a trial packing from the dial ---

namespace correction {

TEST(CorrectedPacking, OnTheFlatFacesAddsOneAndAHalfTimesTheOffsetStillMissing) {
  for (double e : {0.05, 0.1, 0.12}) {
    for (double held : {0.04, 0.09, 0.11}) {
      const jawpack::Correction c = jawpack::corrected_packing(0.5, 1.0, e, 0.15, 2 * held);
      ASSERT_EQ(outcome_of(c), jawpack::CorrectionOutcome::corrected) << e << " " << held;
      EXPECT_NEAR(size_of(c), 0.15 + 1.5 * (e - held), 1e-15) << e << " " << held;
    }
  }
}

// Packing that gives under the jaw by a constant amount holds the work at
// the offset of a thinner packing; the corrected packing, giving as much,
// then holds the work at the offset wanted, on the flat faces and on the
// edges alike.
TEST(CorrectedPacking, MakesGoodAPackingThatGivesUnderTheJaw) {
  int compared = 0;
  for (double w : {0.05, 0.125, 0.5}) {
    for (double d : {0.5, 1.5625, 3.0}) {
      for (double e : {0.02, 0.1, 0.2, 0.28125}) {
        for (double gives : {0.002, 0.01}) {
          const jawpack::Packing wanted = packing_size(w, d, e);
          if (outcome_of(wanted) != Outcome::packed) continue;
          const double used = size_of(wanted);  // the formula's packing, which then gives
          const jawpack::Offset held = jawpack::offset_for_packing(w, d, used - gives);
          ASSERT_EQ(outcome_of(held), Outcome::packed);
          const jawpack::Correction c = jawpack::corrected_packing(w, d, e, used, 2 * offset_of(held));
          ASSERT_EQ(outcome_of(c), jawpack::CorrectionOutcome::corrected) << w << " " << d << " " << e;
          const jawpack::Offset now = jawpack::offset_for_packing(w, d, size_of(c) - gives);
          ASSERT_EQ(outcome_of(now), Outcome::packed);
          EXPECT_NEAR(offset_of(now), e, 1e-12) << w << " " << d << " " << e << " " << gives;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 50);
}

TEST(CorrectedPacking, OutcomesOtherThanAPacking) {
  const double inf = HUGE_VAL;
  const struct {
    double w, d, e, used, reading;
    jawpack::CorrectionOutcome outcome;
    double size;
  } cases[] = {
      {0.5, 1.0, 0.05, 0.0, 0.12, jawpack::CorrectionOutcome::other_jaws, 0.015},
      {0.125, 1.0, 0.6, 0.4006, 0.5625, jawpack::CorrectionOutcome::falls_through, 0},
      {0.125, 1.0, 0.6, 0.4006, 1.2, jawpack::CorrectionOutcome::falls_through, 0},  // the offset wanted first
      {0.125, 1.0, 0.28125, 0.4006, 1.2, jawpack::CorrectionOutcome::reading_past_limit, 0},
      {0.125, 1.5625, -1.3e308, 0.4006, 0.5625, jawpack::CorrectionOutcome::overflow, 0},
      // a swing is never below zero, and the offset wanted is looked at first
      {0.125, 1.5625, 0.28125, 1.7e308, -1.7e308, jawpack::CorrectionOutcome::negative_reading, 0},
      {0.5, 1.0, 0.05, 0.1, -0.3, jawpack::CorrectionOutcome::negative_reading, 0},
      {0.125, 1.0, 0.6, 0.4006, -0.3, jawpack::CorrectionOutcome::falls_through, 0},
      // the packing wanted, on the flat faces, is there; the trial's root overflows
      {1e154, 1e155, 1.0, 0.4006, 2e154, jawpack::CorrectionOutcome::overflow, 0},
      // the sum of the packing wanted and the trial passes the double range
      {1.7e308, 1.7e308, 1e308, 1.7e308, 0.0, jawpack::CorrectionOutcome::overflow, 0},
      {0.125, 1.5625, 0.28125, inf, 0.5625, jawpack::CorrectionOutcome::overflow, 0},
      {0.125, 1.5625, 0.28125, 0.4006, std::nan(""), jawpack::CorrectionOutcome::overflow, 0},
  };
  for (const auto& c : cases) {
    const jawpack::Correction got = jawpack::corrected_packing(c.w, c.d, c.e, c.used, c.reading);
    EXPECT_EQ(outcome_of(got), c.outcome) << c.w << " " << c.d << " " << c.e << " " << c.used << " " << c.reading;
    // only the packing for the other jaws has a size
    if (c.outcome == jawpack::CorrectionOutcome::other_jaws) {
      EXPECT_NEAR(size_of(got), c.size, 1e-15);
    }
  }
}

}  // namespace correction

// --- bringing work to centre ---
//
// Worked with the jaws' faces as lines, independently of the formula: face j
// lies at a + error_j from the axis along d_j, and the work of radius r
// touches all three, so d_j . c - a = error_j - r for its centre c. Packing
// p_j under jaw j brings that face in by p_j.

namespace centring {

struct Vec {
  double x, y;
};

Vec direction(int j) {
  const double angle = (90.0 + 120.0 * j) * std::acos(-1.0) / 180.0;
  return {std::cos(angle), std::sin(angle)};
}

// Solves the three contact equations for the centre by Gaussian elimination.
Vec centre_held(const double error[3], double r) {
  double m[3][4];
  for (int j = 0; j < 3; ++j) {
    const Vec d = direction(j);
    m[j][0] = d.x;
    m[j][1] = d.y;
    m[j][2] = -1.0;
    m[j][3] = error[j] - r;
  }
  for (int col = 0; col < 3; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 3; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    }
    for (int k = 0; k < 4; ++k) std::swap(m[col][k], m[pivot][k]);
    for (int row = 0; row < 3; ++row) {
      if (row == col) continue;
      const double f = m[row][col] / m[col][col];
      for (int k = 0; k < 4; ++k) m[row][k] -= f * m[col][k];
    }
  }
  return {m[0][3] / m[0][0], m[1][3] / m[1][1]};
}

// The indicator's reading with jaw j facing it: how far out the work's
// surface lies along d_j, from an arbitrary zero.
double reading_at(int j, Vec c, double r, double zero) {
  const Vec d = direction(j);
  const double along = c.x * d.x + c.y * d.y;
  return zero + along + std::sqrt(r * r - (c.x * c.x + c.y * c.y) + along * along);
}

TEST(TrueUp, ThePackingsFoundBringTheCentreOntoTheAxis) {
  std::mt19937 random(12);
  std::uniform_real_distribution<double> error_of(-0.003, 0.003), radius_of(0.25, 2.0), zero_of(-1.0, 1.0);
  for (int trial = 0; trial < 500; ++trial) {
    double error[3] = {error_of(random), error_of(random), error_of(random)};
    const double r = radius_of(random);
    const Vec c = centre_held(error, r);
    const double zero = zero_of(random);
    const jawpack::TrueUp t =
        jawpack::true_up(reading_at(0, c, r, zero), reading_at(1, c, r, zero), reading_at(2, c, r, zero));
    ASSERT_EQ(outcome_of(t), jawpack::TrueUpOutcome::packed);
    EXPECT_EQ(std::fmin(trued_of(t).packing[0], std::fmin(trued_of(t).packing[1], trued_of(t).packing[2])),
              0.0);  // the thinnest set
    const double off = std::hypot(c.x, c.y);
    EXPECT_NEAR(trued_of(t).runout, 2 * off, 2 * off * off / r + 1e-15);
    for (int j = 0; j < 3; ++j) error[j] -= trued_of(t).packing[j];
    const Vec after = centre_held(error, r);
    // the readings are first order in the offset, so what is left is second order
    EXPECT_LE(std::hypot(after.x, after.y), 2 * off * off / r + 1e-15) << trial;
  }
}

TEST(TrueUp, ReadingsBeyondTheRangeOverflow) {
  EXPECT_EQ(outcome_of(jawpack::true_up(-1.7e308, 1.7e308, 0)), jawpack::TrueUpOutcome::overflow);
  EXPECT_EQ(outcome_of(jawpack::true_up(HUGE_VAL, 0, 0)), jawpack::TrueUpOutcome::overflow);
  EXPECT_EQ(outcome_of(jawpack::true_up(0, std::nan(""), 0)), jawpack::TrueUpOutcome::overflow);
  // huge but in range: the squares are scaled
  const jawpack::TrueUp t = jawpack::true_up(1e200, 0, 0);
  ASSERT_EQ(outcome_of(t), jawpack::TrueUpOutcome::packed);
  EXPECT_NEAR(trued_of(t).runout, 4.0 / 3.0 * 1e200, 1e186);
}

}  // namespace centring

// --- an offset at any angle ---
//
// Worked another way, in long double and without the closed forms: jaw i
// stands on the radial line at 120 i degrees, its face W wide square to
// it. For the centre at -E (cos a, sin a), the face must stand at the
// highest point of the work over the face's width, found by a golden
// section search along the face, where the work is as far out along the
// jaw as it reaches; the jaw that needs the most is bare and the packing
// under each other one is the difference. The push of a contact runs from
// that point to the centre, and the jaws hold the work while no two
// pushes leave half a turn or more between them.

namespace angled {

using Real = long double;

const Real kPi = 3.141592653589793238462643383279502884L;

struct Solved {
  bool reaches;  // every face lies across the work
  Real size[3];  // the packing under each jaw
  Real face[3];  // where each jaw's packing presents its face, from the axis
  Real widest;   // the widest angle between two pushes, in degrees
};

Solved solve(double w, double d, double e, double degrees) {
  const Real r = d / 2.0L, half = w / 2.0L;
  const Real a = degrees * kPi / 180;
  const Real cx = -e * std::cos(a), cy = -e * std::sin(a);
  Solved s{true, {}, {}, 0};
  Real h[3], push[3];
  for (int i = 0; i < 3; ++i) {
    const Real t = 2 * kPi / 3 * i;
    const Real ux = std::cos(t), uy = std::sin(t), vx = -uy, vy = ux;
    const Real along = cx * ux + cy * uy, across = cx * vx + cy * vy;
    // how far out along the jaw the work reaches at a place s across its face
    const auto reach = [&](Real place) {
      const Real off = place - across;
      return along + std::sqrt(std::fmax(r * r - off * off, 0.0L));
    };
    Real lo = std::fmax(-half, across - r), hi = std::fmin(half, across + r);
    if (!(lo <= hi)) {
      s.reaches = false;
      return s;
    }
    const Real golden = (std::sqrt(5.0L) - 1) / 2;
    for (int k = 0; k < 200; ++k) {
      const Real m1 = hi - golden * (hi - lo), m2 = lo + golden * (hi - lo);
      (reach(m1) < reach(m2) ? lo : hi) = reach(m1) < reach(m2) ? m1 : m2;
    }
    const Real place = (lo + hi) / 2;
    h[i] = reach(place);
    // from the contact, at (h, place) in the jaw's own frame, to the centre
    const Real px = h[i] * ux + place * vx, py = h[i] * uy + place * vy;
    push[i] = std::atan2(cy - py, cx - px) * 180 / kPi;
  }
  const Real most = std::fmax(h[0], std::fmax(h[1], h[2]));
  for (int i = 0; i < 3; ++i) {
    s.size[i] = most - h[i];
    s.face[i] = h[i];
  }
  Real sorted[3] = {push[0], push[1], push[2]};
  std::sort(sorted, sorted + 3);
  s.widest = std::fmax(std::fmax(sorted[1] - sorted[0], sorted[2] - sorted[1]), 360 + sorted[0] - sorted[2]);
  return s;
}

// How many units in the last place of want got lies from it.
Real ulps(double got, Real want) {
  const double nearest = std::fabs(static_cast<double>(want));
  const Real ulp = std::nextafter(nearest, DBL_MAX) - nearest;
  return std::fabs(got - want) / ulp;
}

struct Held {
  double w, d;
};
// narrow and wide jaws, small and large work, and the defaults
const Held kSetUps[] = {{0.125, 1.5625}, {0.05, 0.5},      {0.25, 1.0}, {0.5, 3.0},
                        {1.0, 1.0},      {3.175, 39.6875}, {0.0, 2.0}};

// The angles of a sweep: every half degree round the turn, and either side
// of the places where the centre passes a face's edge.
std::vector<double> angles_for(double w, double e) {
  std::vector<double> angles;
  for (int k = 0; k <= 720; ++k) angles.push_back(0.5 * k);
  if (e > w / 2) {
    const double edge = std::asin(w / (2 * e)) * 180 / std::acos(-1.0);
    for (int jaw = 0; jaw < 3; ++jaw) {
      for (double at : {120.0 * jaw + edge, 120.0 * jaw - edge, 120.0 * jaw + 180 + edge, 120.0 * jaw + 180 - edge}) {
        for (double by : {-1e-9, 0.0, 1e-9}) angles.push_back(at + by);
      }
    }
  }
  return angles;
}

TEST(PackingAtAngle, AgreesWithTheContactsSolvedAnotherWay) {
  Real worst = 0;
  int compared = 0;
  for (const Held& s : kSetUps) {
    for (double part : {0.02, 0.1, 0.3, 0.6, 0.9, 0.999}) {
      // the least limit is the one straight away from a jaw
      const double e = part * jawpack::fall_through_limit(s.w, s.d);
      for (double angle : angles_for(s.w, e)) {
        const jawpack::AngledPacking got = jawpack::packing_at_angle(s.w, s.d, e, angle);
        ASSERT_EQ(outcome_of(got), Outcome::packed) << s.w << " " << s.d << " " << e << " " << angle;
        const Solved want = solve(s.w, s.d, e, angle);
        ASSERT_TRUE(want.reaches);
        EXPECT_LT(want.widest, 180) << s.w << " " << s.d << " " << e << " " << angle;
        for (int j = 0; j < 3; ++j) {
          const std::string where = std::to_string(s.w) + " " + std::to_string(s.d) + " " + std::to_string(e) + " " +
                                    std::to_string(angle) + " jaw " + std::to_string(j + 1);
          // The solver subtracts lengths of the work's size, each within a
          // few units in the last place of a long double: it tells a
          // packing's ulps to a tenth of one only down to a hundredth of
          // the work's radius; below that the two agree to its rounding.
          if (want.size[j] < 0.01L * s.d / 2) {
            EXPECT_NEAR(packings_of(got).size[j], want.size[j], 1e-15L * s.d) << where;
            continue;
          }
          const Real u = ulps(packings_of(got).size[j], want.size[j]);
          EXPECT_LE(u, 4) << where;
          worst = std::fmax(worst, u);
          ++compared;
        }
      }
    }
  }
  std::printf("worst difference from the solver: %.2Lf ulps over %d packings\n", worst, compared);
  EXPECT_GT(compared, 10000);
}

TEST(PackingAtAngle, WorkedFigures) {
  // on the faces: sqrt 3 E cos(30 - a) under jaw 1 and sqrt 3 E sin a under jaw 2
  const struct {
    double angle;
    const char* jaw[3];
  } faces[] = {
      {0, {"0.1500", "0.0000", "0.0000"}},   {30, {"0.1732", "0.0866", "0.0000"}},
      {60, {"0.1500", "0.1500", "0.0000"}},  {120, {"0.0000", "0.1500", "0.0000"}},
      {200, {"0.0000", "0.1113", "0.1706"}}, {-30, {"0.1732", "0.0000", "0.0866"}},
      {750, {"0.1732", "0.0866", "0.0000"}},
  };
  for (const auto& c : faces) {
    const jawpack::AngledPacking got = jawpack::packing_at_angle(1.0, 3.0, 0.1, c.angle);
    ASSERT_EQ(outcome_of(got), Outcome::packed);
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(four_decimals(packings_of(got).size[j]), c.jaw[j]) << c.angle << " jaw " << j + 1;
  }
  // the limit for the default jaws and work
  const struct {
    double angle, limit;
  } limits[] = {{0, 0.523224},   {15, 0.539191},  {30, 0.591571},  {45, 0.696234},      {59, 0.845033},
                {200, 0.653895}, {-15, 0.539191}, {105, 0.539191}, {360 + 45, 0.696234}};
  for (const auto& c : limits) {
    EXPECT_NEAR(jawpack::fall_through_limit_at(0.125, 1.5625, c.angle), c.limit, 5e-7) << c.angle;
  }
}

TEST(PackingAtAngle, StraightAtAJawIsThePlainPackingToTheLastDigit) {
  for (const Held& s : kSetUps) {
    const double limit = jawpack::fall_through_limit(s.w, s.d);
    for (double part : {0.0, 0.01, 0.2, 0.5, 0.8, 1.0, 1.01}) {
      const double e = part * limit;
      const jawpack::Packing plain = packing_size(s.w, s.d, e);
      for (int turns = -2; turns <= 3; ++turns) {
        for (int jaw = 0; jaw < 3; ++jaw) {
          const double angle = 120.0 * jaw + 360.0 * turns;
          EXPECT_EQ(jawpack::fall_through_limit_at(s.w, s.d, angle), limit);
          const jawpack::AngledPacking got = jawpack::packing_at_angle(s.w, s.d, e, angle);
          ASSERT_EQ(outcome_of(got), outcome_of(plain)) << angle;
          if (outcome_of(plain) != Outcome::packed) continue;
          for (int j = 0; j < 3; ++j)
            EXPECT_EQ(packings_of(got).size[j], j == jaw ? size_of(plain) : 0.0) << angle << " " << j;
          EXPECT_EQ(jawpack::faces_meet_at(s.w, packings_of(got).face),
                    jawpack::faces_meet(s.w, s.d, e, size_of(plain)));
        }
      }
    }
  }
}

TEST(PackingAtAngle, ATurnOfAThirdRenumbersTheJawsAndAMirrorSwapsThem) {
  for (const Held& s : kSetUps) {
    const double e = 0.7 * jawpack::fall_through_limit(s.w, s.d);
    for (double angle = -360.0; angle <= 360.0; angle += 0.25) {
      const jawpack::AngledPacking got = jawpack::packing_at_angle(s.w, s.d, e, angle);
      const jawpack::AngledPacking turned = jawpack::packing_at_angle(s.w, s.d, e, angle + 120.0);
      const jawpack::AngledPacking mirrored = jawpack::packing_at_angle(s.w, s.d, e, -angle);
      ASSERT_EQ(outcome_of(got), Outcome::packed);
      for (int j = 0; j < 3; ++j)
        EXPECT_EQ(packings_of(turned).size[(j + 1) % 3], packings_of(got).size[j]) << angle << " " << j;
      // the mirror in jaw 1's line keeps jaw 1 and swaps jaws 2 and 3,
      // to the rounding of the two sides' sums
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(packings_of(mirrored).size[(3 - j) % 3], packings_of(got).size[j], 4e-16 * s.d)
            << angle << " " << j;
      }
      EXPECT_EQ(std::fmin(packings_of(got).size[0], std::fmin(packings_of(got).size[1], packings_of(got).size[2])),
                0.0);
    }
  }
}

TEST(PackingAtAngle, OnTheFacesThePackingsPutTheCentreBack) {
  // packing t_j under jaw j moves the centre by -(2/3) t_j towards it, so
  // c = -(2/3) sum t_j u_j, whatever thickness is under all three
  const double pi = std::acos(-1.0);
  for (double w : {0.5, 1.0, 2.0}) {
    for (double e : {0.01, 0.1, 0.2}) {
      for (double angle = -180.0; angle <= 540.0; angle += 1.0) {
        ASSERT_LE(e, w / 2);  // on every face at every angle
        const jawpack::AngledPacking got = jawpack::packing_at_angle(w, 2.0, e, angle);
        ASSERT_EQ(outcome_of(got), Outcome::packed);
        for (double extra : {0.0, 0.05}) {
          double cx = 0, cy = 0;
          for (int j = 0; j < 3; ++j) {
            const double t = packings_of(got).size[j] + extra, at = 2.0 * pi / 3.0 * j;
            cx -= 2.0 / 3.0 * t * std::cos(at);
            cy -= 2.0 / 3.0 * t * std::sin(at);
          }
          EXPECT_NEAR(cx, -e * std::cos(angle * pi / 180), 1e-15) << w << " " << e << " " << angle;
          EXPECT_NEAR(cy, -e * std::sin(angle * pi / 180), 1e-15) << w << " " << e << " " << angle;
        }
      }
    }
  }
}

TEST(PackingAtAngle, FallsThroughAtItsLimitFromBothSides) {
  // Exactly halfway between two jaws, the two packed jaws' pushes meet
  // head on at the limit, opposite the bare jaw's: a hold along one line
  // only, which a hair of angle either way turns into a fall. The limit
  // there is the one the angles either side close in on, and the sweep
  // looks at them instead.
  std::vector<double> angles;
  for (double angle = -30.0; angle <= 390.0; angle += 2.5) {
    if (std::fmod(angle + 300.0, 120.0) != 0.0) angles.push_back(angle);
  }
  for (double halfway : {60.0, 180.0, 300.0}) {
    for (double by : {-0.01, 0.01}) angles.push_back(halfway + by);
  }
  int checked = 0;
  for (const Held& s : kSetUps) {
    for (double angle : angles) {
      const double limit = jawpack::fall_through_limit_at(s.w, s.d, angle);
      const std::string where = std::to_string(s.w) + " " + std::to_string(s.d) + " " + std::to_string(angle);
      const double inside = limit * (1 - 1e-9), outside = limit * (1 + 1e-9);
      EXPECT_EQ(outcome_of(jawpack::packing_at_angle(s.w, s.d, limit, angle)), Outcome::packed) << where;
      EXPECT_EQ(outcome_of(jawpack::packing_at_angle(s.w, s.d, std::nextafter(limit, 2 * limit), angle)),
                Outcome::falls_through)
          << where;
      // the pushes of the contacts solved another way: less than half a
      // turn apart just inside, more just outside
      const Solved in = solve(s.w, s.d, inside, angle), out = solve(s.w, s.d, outside, angle);
      if (!in.reaches || !out.reaches) continue;
      EXPECT_LT(in.widest, 180) << where;
      EXPECT_GT(out.widest, 180) << where;
      EXPECT_NEAR(in.widest, 180, 1e-5) << where;
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

TEST(PackingAtAngle, FacesMeetAsTheJawsDrawnAsRectanglesDo) {
  int met = 0, closed = 0;
  for (double d : {0.25, 1.0, 3.0}) {
    for (double width = 0.0; width <= 2.2; width += 0.1) {
      const double w = width * d;
      for (double angle = 0.0; angle < 360.0; angle += 7.5) {
        const double limit = jawpack::fall_through_limit_at(w, d, angle);
        for (double part = 0.0; part <= 1.0; part += 0.1) {
          const jawpack::AngledPacking got = jawpack::packing_at_angle(w, d, part * limit, angle);
          ASSERT_EQ(outcome_of(got), Outcome::packed);
          // the rectangles are numbered the other way round, which mirrors
          // the set-up and changes no overlap
          const Jaw jaws[3] = {jaw_at(0, w, packings_of(got).face[0]), jaw_at(1, w, packings_of(got).face[1]),
                               jaw_at(2, w, packings_of(got).face[2])};
          const double deepest =
              std::fmax(std::fmax(overlap(jaws[0], jaws[1]), overlap(jaws[0], jaws[2])), overlap(jaws[1], jaws[2]));
          if (std::fabs(deepest) < 1e-9 * d) continue;  // faces touching: too close to call
          EXPECT_EQ(jawpack::faces_meet_at(w, packings_of(got).face), deepest > 0.0)
              << w << " " << d << " " << angle << " " << part;
          ++(deepest > 0.0 ? met : closed);
        }
      }
    }
  }
  EXPECT_GT(met, 500);
  EXPECT_GT(closed, 500);
}

TEST(PackingAtAngle, TheDefaultJawsMeetBeforeTheLimitHalfwayBetweenTwoJaws) {
  // At 60 degrees the packed faces of jaws 1 and 2 cross near 0.815 in,
  // before the work would fall through at 0.853 in; at 30 degrees they
  // never do.
  const auto meet = [](double e, double angle) {
    const jawpack::AngledPacking got = jawpack::packing_at_angle(0.125, 1.5625, e, angle);
    return outcome_of(got) == Outcome::packed && jawpack::faces_meet_at(0.125, packings_of(got).face);
  };
  EXPECT_NEAR(jawpack::fall_through_limit_at(0.125, 1.5625, 60), 0.853419, 5e-7);
  for (double angle : {60.0, 180.0, 300.0, -60.0}) {
    EXPECT_FALSE(meet(0.810, angle)) << angle;
    EXPECT_TRUE(meet(0.820, angle)) << angle;
    EXPECT_TRUE(meet(0.853, angle)) << angle;
  }
  for (double angle : {0.0, 30.0, 45.0}) {
    EXPECT_FALSE(meet(jawpack::fall_through_limit_at(0.125, 1.5625, angle), angle)) << angle;
  }
}

}  // namespace angled

}  // namespace
