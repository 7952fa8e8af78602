// The lengths of a result, for the tests: NaN where the result holds none,
// which no comparison and no EXPECT_NEAR passes, so that a test reading a
// length of a case without one fails.
#ifndef ECCTUBE_TESTS_RESULTS_H
#define ECCTUBE_TESTS_RESULTS_H

#include <cmath>
#include <variant>

#include "tube.h"

namespace ecctube {

inline double diameter_of(const Tube& t) {
  const Sized* sized = std::get_if<Sized>(&t);
  return sized != nullptr ? sized->diameter : NAN;
}

inline double offset_of(const Offset& o) {
  const Allowed* allowed = std::get_if<Allowed>(&o);
  return allowed != nullptr ? allowed->offset : NAN;
}

}  // namespace ecctube

#endif  // ECCTUBE_TESTS_RESULTS_H
