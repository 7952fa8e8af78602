#include "tube.h"

#include <cmath>

namespace ecctube {

Tube tube_diameter(double stock_diameter, double offset) {
  const double r = stock_diameter * 0.5;
  const double f = r - offset;
  if (!std::isfinite(f)) return {true, 0.0};
  // 7R^2 - 9RF + 3F^2 has a negative discriminant, so it is never below
  // zero and the root is always defined. Its terms are up to nine times the
  // result, so they are carried wider than a double: only a result beyond
  // the double range stops the run, not a term of one within it.
  const long double wide_r = r;
  const long double wide_f = f;
  const double under_root = static_cast<double>((wide_r * 7.0L * wide_r - wide_r * 9.0L * wide_f) +
                                                wide_f * 3.0L * wide_f);
  if (!std::isfinite(under_root)) return {true, 0.0};
  return {false, 2.0 * std::sqrt(under_root)};
}

}  // namespace ecctube
