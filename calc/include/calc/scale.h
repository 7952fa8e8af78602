// Scaling the lengths of a formula so that no term of it overflows.
#ifndef CALC_SCALE_H
#define CALC_SCALE_H

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace calc {

// The k for which 2^-k brings the largest of the magnitudes into [1, 2); 0
// when all are zero. Multiplying every length of a formula by 2^-k is
// exact, so the formula gives the digits of plain double arithmetic
// wherever that neither overflows nor underflows, and no square or product
// of lengths passes the double range, at either end, before the result it
// serves does. A result of degree one in the lengths is then scaled back
// by 2^k, a square by 2^2k.
inline int scale_exponent(std::initializer_list<double> lengths) {
  constexpr int kSmallest = DBL_MIN_EXP - DBL_MANT_DIG;  // of the least subnormal
  int largest = kSmallest - 1;                           // below any nonzero length
  for (double length : lengths) {
    if (length != 0.0) largest = std::max(largest, std::ilogb(length));
  }
  return largest < kSmallest ? 0 : std::min(largest, DBL_MAX_EXP);
}

}  // namespace calc

#endif  // CALC_SCALE_H
