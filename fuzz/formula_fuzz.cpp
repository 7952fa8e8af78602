// Both programs' computations over arbitrary finite doubles: every result
// is a finite size, the fall-through warning, or the overflow stop; every
// reverse an offset or its message, never a NaN; and the
// stop comes only where a value the program holds is beyond the double
// range: worked again in long double, whose range holds every term, no
// held value comfortably within the range may stop the run.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "packing.h"
#include "tube.h"

namespace {

void check(bool ok, const char* what, double a, double b, double c) {
  if (ok) return;
  std::fprintf(stderr, "formula_fuzz: %s for %a %a %a\n", what, a, b, c);
  std::abort();
}

// Within the range with room for the rounding of a double evaluation,
// whose error is at most a few units in the last place of its largest term.
bool comfortably_held(long double value, long double largest_term) {
  return std::fabs(value) + largest_term * 0x1p-48L < DBL_MAX / 2;
}

// Whether a and b are too close for the rounding of either evaluation to
// decide their order the same way: relatively, or among the subnormals,
// where a double's rounding is a fixed step.
bool too_close(long double a, long double b) {
  return std::fabs(a - b) <= 1e-12L * (std::fabs(a) + std::fabs(b)) + 8 * DBL_TRUE_MIN;
}

// Whether the packing's held values (the root's argument and the size) are
// all comfortably within the range; false where that is in doubt.
bool packing_held(double jaw_width, double work_diameter, double offset) {
  const long double s3 = std::sqrt(3.0);
  const long double w = jaw_width, e = offset;
  const long double r = work_diameter * 0.5;
  if (!comfortably_held(r, 0)) return false;
  const long double limit = (r + w) / s3;
  if (too_close(e, limit) || too_close(w, s3 * e)) return false;
  if (e > limit) return true;
  if (w > s3 * e) return comfortably_held(1.5L * e, std::fabs(e));
  const long double terms[] = {4 * r * r, 3 * e * e, 2 * std::fabs(e * w) * s3, w * w};
  long double largest = 0;
  for (long double t : terms) largest = std::fmax(largest, t);
  const long double under_root = terms[0] - terms[1] + 2 * e * w * s3 - terms[3];
  if (!comfortably_held(under_root, largest)) return false;
  const long double size = (1.5L * e - r) + 0.5L * std::sqrt(std::fmax(under_root, 0.0L));
  return comfortably_held(size, std::sqrt(largest) + std::fabs(e) + std::fabs(r));
}

bool tube_held(double stock_diameter, double offset) {
  const long double r = stock_diameter * 0.5;
  const long double f = r - offset;
  if (!comfortably_held(f, std::fmax(std::fabs(r), std::fabs(offset)))) return false;
  const long double under_root = (r * 7 * r - r * 9 * f) + f * 3 * f;
  return comfortably_held(under_root, std::fmax(7 * r * r, 9 * std::fabs(r * f)) + 3 * f * f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double in[3] = {0.125, 1.5625, 0.28125};
  std::memcpy(in, data, std::min(size, sizeof in));
  // the programs stop on an answer that is not finite before computing
  for (double v : in) {
    if (!std::isfinite(v)) return 0;
  }
  const jawpack::Packing p = jawpack::packing_size(in[0], in[1], in[2]);
  if (p.outcome == jawpack::Outcome::packed) check(std::isfinite(p.size), "a packing that is not finite", in[0], in[1], in[2]);
  if (p.outcome == jawpack::Outcome::overflow) {
    check(!packing_held(in[0], in[1], in[2]), "a packing stopped with every held value in range", in[0], in[1], in[2]);
  }
  const ecctube::Tube t = ecctube::tube_diameter(in[1], in[2]);
  if (t.outcome == ecctube::Outcome::sized) {
    check(std::isfinite(t.diameter) && t.diameter >= 0, "a tube that is not a finite length", in[1], in[2], 0);
  } else {
    check(!tube_held(in[1], in[2]), "a tube stopped with every held value in range", in[1], in[2], 0);
  }
  // the reverse questions: an offset or the message, never a NaN
  const jawpack::Offset back = jawpack::offset_for_packing(in[0], in[1], in[2]);
  check(!std::isnan(back.offset), "an offset for a packing that is not a number", in[0], in[1], in[2]);
  const ecctube::Offset allowed = ecctube::offset_for_tube(in[1], in[2]);
  check(!std::isnan(allowed.offset), "an offset for a tube that is not a number", in[1], in[2], 0);
  if (allowed.outcome == ecctube::Outcome::sized) check(allowed.offset >= 0, "a negative largest offset", in[1], in[2], 0);
  return 0;
}
