// The tube formula and its reverse, the largest offset a tube allows,
// against worked figures and against each other.
#include "tube.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "reference_values.h"
#include "results.h"
#include "ulps.h"

namespace {

std::string four_decimals(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

TEST(Tube, WorkedFigures) {
  const struct {
    double d, e;
    const char* want;
  } cases[] = {
      {1.0, 0.1, "1.3115"}, {2.0, 0.25, "2.7839"}, {1.0, 0.0, "1.0000"},
      {1.0, 0.5, "2.6458"}, {1.0, -0.1, "0.7211"}, {0.0, 0.0, "0.0000"},
  };
  for (const auto& c : cases) {
    const ecctube::Tube t = ecctube::tube_diameter(c.d, c.e);
    EXPECT_EQ(outcome_of(t), ecctube::TubeOutcome::sized);
    EXPECT_EQ(four_decimals(diameter_of(t)), c.want) << c.d << " " << c.e;
  }
}

using testing_support::ulps_from;

TEST(Tube, WithinFourUnitsInTheLastPlaceAtEveryScale) {
  for (const auto& c : reference::kTubes) {
    const ecctube::Tube t = ecctube::tube_diameter(c.d, c.e);
    ASSERT_EQ(outcome_of(t), ecctube::TubeOutcome::sized) << c.d << " " << c.e;
    EXPECT_LE(ulps_from(diameter_of(t), c.exact), 4) << c.d << " " << c.e << " gives " << diameter_of(t);
  }
  for (const auto& c : reference::kTubeOffsets) {
    const ecctube::Offset o = ecctube::offset_for_tube(c.d, c.t);
    ASSERT_EQ(outcome_of(o), ecctube::OffsetOutcome::sized) << c.d << " " << c.t;
    EXPECT_LE(ulps_from(offset_of(o), c.exact), 4) << c.d << " " << c.t << " gives " << offset_of(o);
  }
}

TEST(Tube, SameSignArgumentsNearTheTopOfTheScaling) {
  // R^2 + 3RE + 3E^2 of lengths near 1e152 is near 7e304: in range, its
  // terms formed unscaled too; near 1e154 it passes the range
  for (double e : {1e152, 3e152}) {
    const ecctube::Tube t = ecctube::tube_diameter(2e152, e);
    ASSERT_EQ(outcome_of(t), ecctube::TubeOutcome::sized) << e;
    EXPECT_NEAR(diameter_of(t), 2 * std::sqrt(1e304 + 3e152 * e + 3 * e * e), 1e139) << e;
    const ecctube::Offset back = ecctube::offset_for_tube(2e152, diameter_of(t));
    ASSERT_EQ(outcome_of(back), ecctube::OffsetOutcome::sized) << e;
    EXPECT_NEAR(offset_of(back), e, e * 1e-14) << e;
  }
  EXPECT_EQ(outcome_of(ecctube::tube_diameter(2e154, 1e154)), ecctube::TubeOutcome::overflow);
}

TEST(Tube, NoOffsetNeedsTubeOfTheStockDiameter) {
  // from diameters whose squares lie below the double range to ones near its top
  for (double d = 1e-300; d < 1e150; d *= 7.3) {
    const ecctube::Tube t = ecctube::tube_diameter(d, 0.0);
    ASSERT_EQ(outcome_of(t), ecctube::TubeOutcome::sized) << d;
    // the three products each round once, and the root halves their error
    EXPECT_NEAR(diameter_of(t), d, d * 4e-15) << d;
  }
}

TEST(Tube, ValuesBeyondTheDoubleRangeAreReported) {
  EXPECT_EQ(outcome_of(ecctube::tube_diameter(1e155, 0.1)), ecctube::TubeOutcome::overflow);  // the root's argument
  EXPECT_EQ(outcome_of(ecctube::tube_diameter(-1.7e308, 1.7e308)), ecctube::TubeOutcome::overflow);  // R - E
  // the terms of the root's argument pass the double range before it does,
  // on every platform, whatever the width of its long double
  const ecctube::Tube wide = ecctube::tube_diameter(1.5e154, 0.1);
  EXPECT_EQ(outcome_of(wide), ecctube::TubeOutcome::sized);
  EXPECT_NEAR(diameter_of(wide), 1.5e154, 1.5e154 * 4e-15);
  const ecctube::Tube big = ecctube::tube_diameter(2.6e154, 0.1);
  EXPECT_EQ(outcome_of(big), ecctube::TubeOutcome::sized);
  EXPECT_NEAR(diameter_of(big), 2.6e154, 2.6e154 * 4e-15);
  EXPECT_EQ(outcome_of(ecctube::tube_diameter(2.7e154, 0.1)), ecctube::TubeOutcome::overflow);
}

TEST(Tube, NegativeTermsCountInTheScaling) {
  // the argument is about 7.5e307 either way; its terms, formed unscaled,
  // would pass the double range
  for (double e : {5e153, -5e153}) {
    const ecctube::Tube t = ecctube::tube_diameter(1, e);
    ASSERT_EQ(outcome_of(t), ecctube::TubeOutcome::sized) << e;
    EXPECT_NEAR(diameter_of(t), 2 * std::sqrt(3.0) * 5e153, 1e140) << e;
  }
  // the least subnormal radius is scaled up, not lost to underflow
  const double least = std::nextafter(0.0, 1.0);
  EXPECT_EQ(diameter_of(ecctube::tube_diameter(2 * least, 0)), 2 * least);
  EXPECT_EQ(offset_of(ecctube::offset_for_tube(2 * least, 2 * least)), 0.0);
}

TEST(Tube, EveryDoubleHasAnOutcomeInfinitiesAndNanOverflow) {
  const double inf = HUGE_VAL, nan = std::nan("");
  const double odd[][2] = {{inf, 0.1}, {1, inf}, {-inf, 0.1}, {1, -inf}, {nan, 0.1}, {1, nan}};
  for (const auto& a : odd) {
    EXPECT_EQ(outcome_of(ecctube::tube_diameter(a[0], a[1])), ecctube::TubeOutcome::overflow) << a[0] << " " << a[1];
    const ecctube::Offset back = ecctube::offset_for_tube(a[0], a[1]);
    EXPECT_EQ(outcome_of(back), ecctube::OffsetOutcome::overflow) << a[0] << " " << a[1];
  }
}

// --- the offset a tube allows ---

TEST(OffsetForTube, GivesBackTheOffsetAndNoLargerOneFitsTheTube) {
  for (double d : {0.0, 0.5, 1.0, 2.0, 25.4, 1e-200, 1e150}) {
    for (double e : {0.0, 1e-6, 0.01, 0.1, 0.25, 0.5, 1.0, 3.0}) {
      const double offset = e * (d == 0 ? 1 : d);
      const ecctube::Tube t = ecctube::tube_diameter(d, offset);
      ASSERT_EQ(outcome_of(t), ecctube::TubeOutcome::sized);
      const ecctube::Offset back = ecctube::offset_for_tube(d, diameter_of(t));
      ASSERT_EQ(outcome_of(back), ecctube::OffsetOutcome::sized) << d << " " << offset;
      EXPECT_NEAR(offset_of(back), offset, 1e-12 * (d == 0 ? 1 : d)) << d << " " << offset;
      // a larger offset needs a larger tube
      const double scale = d == 0 ? 1 : d;
      EXPECT_GT(diameter_of(ecctube::tube_diameter(d, offset_of(back) * 1.01 + 1e-9 * scale)), diameter_of(t))
          << d << " " << offset;
    }
  }
}

TEST(OffsetForTube, TubesSmallerThanTheStockAndNegativeStock) {
  const struct {
    double d, t;
    ecctube::OffsetOutcome outcome;
    double offset;
  } cases[] = {
      {1.0, 1.3115, ecctube::OffsetOutcome::sized, 0.1},
      {1.0, 1.0, ecctube::OffsetOutcome::sized, 0.0},
      {1.0, 0.9999, ecctube::OffsetOutcome::too_small, 0},
      {1.0, -2.0, ecctube::OffsetOutcome::too_small, 0},
      {0.0, 0.0, ecctube::OffsetOutcome::sized, 0.0},
      {1.0, 1.0 - 1e-16, ecctube::OffsetOutcome::sized, 0.0},  // within rounding of the tube of no offset
      {1.0, 1.0 - 3.9 * DBL_EPSILON, ecctube::OffsetOutcome::sized, 0.0},   // up to 4 epsilon below the stock
      {1.0, 1.0 - 4.5 * DBL_EPSILON, ecctube::OffsetOutcome::too_small, 0},
      {1.0, 0.9999999995, ecctube::OffsetOutcome::too_small, 0},  // but not a hair further
      // the root's subtraction taken out: 253654.1666...
      {1e15, 1000000000760962.5, ecctube::OffsetOutcome::sized, 253654.16666},
      // tube_diameter(-1, E) = tube_diameter(1, -E), which is never below 0.5
      {-1.0, 0.4999, ecctube::OffsetOutcome::too_small, 0},
      {-1.0, 0.5, ecctube::OffsetOutcome::sized, 0.25},
      {-1.0, 1.0, ecctube::OffsetOutcome::sized, 0.5},
      {-1.0, 1.3115, ecctube::OffsetOutcome::sized, 0.6},
  };
  for (const auto& c : cases) {
    const ecctube::Offset got = ecctube::offset_for_tube(c.d, c.t);
    EXPECT_EQ(outcome_of(got), c.outcome) << c.d << " " << c.t;
    if (c.outcome == ecctube::OffsetOutcome::sized) {
      EXPECT_FALSE(std::isnan(offset_of(got))) << c.d << " " << c.t;
      EXPECT_NEAR(offset_of(got), c.offset, 1e-4) << c.d << " " << c.t;
    }
  }
}

}  // namespace
