// The lengths of a result, for the tests: NaN where the result holds none
// (see held.h).
#ifndef JAWPACK_TESTS_RESULTS_H
#define JAWPACK_TESTS_RESULTS_H

#include <cmath>
#include <variant>

#include "held.h"
#include "packing.h"

namespace jawpack {

inline double size_of(const Packing& p) { return held_or_nan(p, &Packed::size); }

inline double offset_of(const Offset& o) { return held_or_nan(o, &HeldAt::offset); }

// the packing to put in, under jaw 1 or under each of the other two
inline double size_of(const Correction& c) {
  if (std::holds_alternative<Corrected>(c)) return held_or_nan(c, &Corrected::size);
  return held_or_nan(c, &UnderOtherJaws::size);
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
