#include "tube.h"

#include <cfloat>
#include <cmath>

#include "calc/scale.h"

namespace ecctube {

Tube tube_diameter(double stock_diameter, double offset) {
  if (!std::isfinite(stock_diameter) || !std::isfinite(offset)) return Overflow{};
  const double r = stock_diameter * 0.5;
  const double e = offset;
  // With F = R - E the argument 7R^2 - 9RF + 3F^2 is R^2 + 3RE + 3E^2, the
  // sum of squares (R + 1.5E)^2 + 0.75E^2: it subtracts nothing whatever
  // the signs, is never below zero, and is zero only for R = E = 0. The
  // terms are formed from lengths scaled by 2^-k, so that only an argument
  // beyond the double range stops the run, not a term of one within it,
  // and the root of an argument below that range is not lost.
  const int k = calc::scale_exponent({r, e});
  const double rs = std::ldexp(r, -k), es = std::ldexp(e, -k);
  const double along = rs + 1.5 * es;
  const double under_root = along * along + 0.75 * (es * es);
  if (!std::isfinite(std::ldexp(under_root, 2 * k))) return Overflow{};
  return Sized{2.0 * std::ldexp(std::sqrt(under_root), k)};
}

Offset offset_for_tube(double stock_diameter, double tube) {
  if (!std::isfinite(stock_diameter) || !std::isfinite(tube)) return Overflow{};
  const double r = stock_diameter * 0.5;
  // With F = R - E the argument is R^2 + 3RE + 3E^2 = (T/2)^2, whatever
  // the signs. Its larger root is (sqrt(3 (T^2 - R^2)) - 3R) / 6: there is
  // none below T = |R|, and for stock of positive diameter it is below
  // zero for a tube below T = D, the tube of no offset. A tube within
  // rounding of that one allows no offset.
  if (!(tube >= std::fabs(r))) return TooSmall{};
  if (r > 0.0 && tube < stock_diameter) {
    if (tube < stock_diameter * (1.0 - 4.0 * DBL_EPSILON)) return TooSmall{};
    return Allowed{0.0};
  }
  const int k = calc::scale_exponent({r, tube});
  const double rs = std::ldexp(r, -k), ts = std::ldexp(tube, -k);
  // For positive R the root's subtraction is taken out, as
  // (T - D)(T + D) / (2 (sqrt(3 (T^2 - R^2)) + 3R)).
  const double root = std::sqrt(3.0 * (ts - rs) * (ts + rs));
  const double e = rs > 0.0 ? (ts - 2.0 * rs) * (ts + 2.0 * rs) / (2.0 * (root + 3.0 * rs)) : (root - 3.0 * rs) / 6.0;
  return Allowed{std::ldexp(e, k)};
}

}  // namespace ecctube
