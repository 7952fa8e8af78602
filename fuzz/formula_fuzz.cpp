// Both programs' computations over arbitrary finite doubles: every result
// is a finite size, the fall-through warning, or the overflow stop.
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
  const ecctube::Tube t = ecctube::tube_diameter(in[1], in[2]);
  if (!t.overflow) {
    check(std::isfinite(t.diameter) && t.diameter >= 0, "a tube that is not a finite length", in[1], in[2], 0);
  }
  return 0;
}
