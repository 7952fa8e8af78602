#include "tube.h"

#include <cmath>

#include "calc/scale.h"

namespace ecctube {

Tube tube_diameter(double stock_diameter, double offset) {
  const double r = stock_diameter * 0.5;
  const double f = r - offset;
  if (!std::isfinite(f)) return {Outcome::overflow, 0.0};
  // 7R^2 - 9RF + 3F^2 has a negative discriminant: it is never below zero,
  // so the root is always defined, and never below about 0.076 (R^2 + F^2),
  // so each term is at most about 93 times the argument. The terms are
  // formed from lengths scaled by 2^-k, so that only an argument beyond the
  // double range stops the run, not a term of one within it, and the root
  // of an argument below that range is not lost.
  const int k = calc::scale_exponent({r, f});
  const double rs = std::ldexp(r, -k);
  const double fs = std::ldexp(f, -k);
  const double under_root = (rs * 7.0 * rs - rs * 9.0 * fs) + fs * 3.0 * fs;
  if (!std::isfinite(std::ldexp(under_root, 2 * k))) return {Outcome::overflow, 0.0};
  return {Outcome::sized, 2.0 * std::ldexp(std::sqrt(under_root), k)};
}

}  // namespace ecctube
