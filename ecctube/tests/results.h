// The lengths of a result, for the tests: NaN where the result holds none
// (see held.h).
#ifndef ECCTUBE_TESTS_RESULTS_H
#define ECCTUBE_TESTS_RESULTS_H

#include "held.h"
#include "tube.h"

namespace ecctube {

inline double diameter_of(const Tube& t) { return held_or_nan(t, &Sized::diameter); }

inline double offset_of(const Offset& o) { return held_or_nan(o, &Allowed::offset); }

}  // namespace ecctube

#endif  // ECCTUBE_TESTS_RESULTS_H
