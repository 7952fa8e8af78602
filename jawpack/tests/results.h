// The lengths of a result, for the tests: NaN where the result holds none,
// which no comparison and no EXPECT_NEAR passes, so that a test reading a
// length of a case without one fails.
#ifndef JAWPACK_TESTS_RESULTS_H
#define JAWPACK_TESTS_RESULTS_H

#include <cmath>
#include <variant>

#include "packing.h"

namespace jawpack {

inline double size_of(const Packing& p) {
  const Packed* held = std::get_if<Packed>(&p);
  return held != nullptr ? held->size : NAN;
}

inline double offset_of(const Offset& o) {
  const HeldAt* held = std::get_if<HeldAt>(&o);
  return held != nullptr ? held->offset : NAN;
}

// the packing to put in, under jaw 1 or under each of the other two
inline double size_of(const Correction& c) {
  if (const Corrected* corrected = std::get_if<Corrected>(&c)) return corrected->size;
  const UnderOtherJaws* under = std::get_if<UnderOtherJaws>(&c);
  return under != nullptr ? under->size : NAN;
}

// the packings at an angle, all NaN where there are none
inline Packings packings_of(const AngledPacking& a) {
  const Packings* held = std::get_if<Packings>(&a);
  return held != nullptr ? *held : Packings{{NAN, NAN, NAN}, {NAN, NAN, NAN}};
}

// the packings and runout of a true-up, all NaN where there are none
inline Trued trued_of(const TrueUp& t) {
  const Trued* held = std::get_if<Trued>(&t);
  return held != nullptr ? *held : Trued{{NAN, NAN, NAN}, NAN};
}

}  // namespace jawpack

#endif  // JAWPACK_TESTS_RESULTS_H
