#include "packing.h"

#include <cmath>

#include "calc/scale.h"

namespace jawpack {

Packing packing_size(double jaw_width, double work_diameter, double offset) {
  const double root3 = std::sqrt(3.0);
  const double w = jaw_width;
  const double e = offset;
  const double r = work_diameter * 0.5;
  if (!std::isfinite(r)) return {Outcome::overflow, 0.0};
  // Beyond this offset the unpacked jaws touch the work with their edges
  // level with its centre or above it, and no longer push it onto the packing.
  // A sum beyond the double range is halved first.
  const double sum = r + w;
  const double limit = std::isfinite(sum) ? sum / root3 : 2.0 * ((0.5 * r + 0.5 * w) / root3);
  if (e > limit) return {Outcome::falls_through, 0.0};
  double size;
  if (w > root3 * e) {
    // The work rests on the flat faces of the two unpacked jaws.
    size = 1.5 * e;
  } else {
    // The work rests on the edges of the two unpacked jaws' faces. The
    // lengths are scaled by 2^-k, the root's argument so by 2^-2k.
    const int k = calc::scale_exponent({w, r, e});
    const double ws = std::ldexp(w, -k), es = std::ldexp(e, -k), rs = std::ldexp(r, -k);
    double under_root = 4.0 * rs * rs - 3.0 * es * es + 2.0 * es * ws * root3 - ws * ws;
    if (!std::isfinite(std::ldexp(under_root, 2 * k))) return {Outcome::overflow, 0.0};
    // Only work of diameter zero or nearly zero can round this below zero.
    if (under_root < 0.0) under_root = 0.0;
    size = std::ldexp((1.5 * es - rs) + 0.5 * std::sqrt(under_root), k);
  }
  if (!std::isfinite(size)) return {Outcome::overflow, 0.0};
  return {Outcome::packed, size};
}

}  // namespace jawpack
