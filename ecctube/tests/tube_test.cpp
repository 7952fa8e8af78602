// The tube formula against worked figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tube.h"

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
    EXPECT_EQ(t.outcome, ecctube::Outcome::sized);
    EXPECT_EQ(four_decimals(t.diameter), c.want) << c.d << " " << c.e;
  }
}

TEST(Tube, NoOffsetNeedsTubeOfTheStockDiameter) {
  // from diameters whose squares lie below the double range to ones near its top
  for (double d = 1e-300; d < 1e150; d *= 7.3) {
    const ecctube::Tube t = ecctube::tube_diameter(d, 0.0);
    ASSERT_EQ(t.outcome, ecctube::Outcome::sized) << d;
    // the three products each round once, and the root halves their error
    EXPECT_NEAR(t.diameter, d, d * 4e-15) << d;
  }
}

TEST(Tube, ValuesBeyondTheDoubleRangeAreReported) {
  EXPECT_EQ(ecctube::tube_diameter(1e155, 0.1).outcome, ecctube::Outcome::overflow);    // the root's argument
  EXPECT_EQ(ecctube::tube_diameter(-1.7e308, 1.7e308).outcome, ecctube::Outcome::overflow);  // R - E
  // the terms of the root's argument pass the double range before it does,
  // on every platform, whatever the width of its long double
  const ecctube::Tube wide = ecctube::tube_diameter(1.5e154, 0.1);
  EXPECT_EQ(wide.outcome, ecctube::Outcome::sized);
  EXPECT_NEAR(wide.diameter, 1.5e154, 1.5e154 * 4e-15);
  const ecctube::Tube big = ecctube::tube_diameter(2.6e154, 0.1);
  EXPECT_EQ(big.outcome, ecctube::Outcome::sized);
  EXPECT_NEAR(big.diameter, 2.6e154, 2.6e154 * 4e-15);
  EXPECT_EQ(ecctube::tube_diameter(2.7e154, 0.1).outcome, ecctube::Outcome::overflow);
}

}  // namespace
