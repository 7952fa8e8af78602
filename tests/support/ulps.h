// How far a double lies from an exact value written out in decimal.
#ifndef TESTING_SUPPORT_ULPS_H
#define TESTING_SUPPORT_ULPS_H

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace testing_support {

// How many units in the last place of the exact value got lies from it;
// the exact value is read in the 64-bit significand of long double.
inline long double ulps_from(double got, const char* exact) {
  const long double want = std::strtold(exact, nullptr);
  const double nearest = std::fabs(static_cast<double>(want));
  const long double ulp = std::nextafter(nearest, DBL_MAX) - nearest;
  return std::fabs(static_cast<long double>(got) - want) / ulp;
}

}  // namespace testing_support

#endif  // TESTING_SUPPORT_ULPS_H
