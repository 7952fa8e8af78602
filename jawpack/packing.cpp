#include "packing.h"

#include <cmath>

namespace jawpack {

Packing packing_size(double jaw_width, double work_diameter, double offset) {
  const double root3 = std::sqrt(3.0);
  const double w = jaw_width;
  const double e = offset;
  const double r = work_diameter * 0.5;
  if (!std::isfinite(r)) return {Outcome::overflow, 0.0};
  // Beyond this offset the unpacked jaws touch the work with their edges
  // level with its centre or above it, and no longer push it onto the packing.
  if (e > (r + w) / root3) return {Outcome::falls_through, 0.0};
  double size;
  if (w > root3 * e) {
    // The work rests on the flat faces of the two unpacked jaws.
    size = 1.5 * e;
  } else {
    // The work rests on the edges of the two unpacked jaws' faces.
    double under_root = 4.0 * r * r - 3.0 * e * e + 2.0 * e * w * root3 - w * w;
    if (!std::isfinite(under_root)) return {Outcome::overflow, 0.0};
    // Only work of diameter zero or nearly zero can round this below zero.
    if (under_root < 0.0) under_root = 0.0;
    size = (1.5 * e - r) + 0.5 * std::sqrt(under_root);
  }
  if (!std::isfinite(size)) return {Outcome::overflow, 0.0};
  return {Outcome::packed, size};
}

}  // namespace jawpack
