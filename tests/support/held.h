// A length of a formula's result, for the tests: the member of its case
// Held, or NaN where the result is another case, which no comparison and
// no EXPECT_NEAR passes, so that a test reading a length of a case without
// one fails.
#ifndef TESTS_SUPPORT_HELD_H
#define TESTS_SUPPORT_HELD_H

#include <cmath>
#include <variant>

template <typename Held, typename Result>
double held_or_nan(const Result& result, double Held::*length) {
  const Held* held = std::get_if<Held>(&result);
  return held != nullptr ? held->*length : NAN;
}

#endif  // TESTS_SUPPORT_HELD_H
