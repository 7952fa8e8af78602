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
    EXPECT_FALSE(t.overflow);
    EXPECT_EQ(four_decimals(t.diameter), c.want) << c.d << " " << c.e;
  }
}

TEST(Tube, NoOffsetNeedsTubeOfTheStockDiameter) {
  for (double d = 1e-6; d < 1e150; d *= 7.3) {
    const ecctube::Tube t = ecctube::tube_diameter(d, 0.0);
    ASSERT_FALSE(t.overflow) << d;
    // the three products each round once, and the root halves their error
    EXPECT_NEAR(t.diameter, d, d * 4e-15) << d;
  }
}

TEST(Tube, ValuesBeyondTheDoubleRangeAreReported) {
  EXPECT_TRUE(ecctube::tube_diameter(1e155, 0.1).overflow);    // the root's argument
  EXPECT_TRUE(ecctube::tube_diameter(-1.7e308, 1.7e308).overflow);  // R - E
  // the terms of the root's argument pass the double range before it does
  const ecctube::Tube big = ecctube::tube_diameter(2.6e154, 0.1);
  EXPECT_FALSE(big.overflow);
  EXPECT_NEAR(big.diameter, 2.6e154, 2.6e154 * 4e-15);
  EXPECT_TRUE(ecctube::tube_diameter(2.7e154, 0.1).overflow);
}

}  // namespace
