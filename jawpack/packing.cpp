#include "packing.h"

#include <cmath>

#include "calc/scale.h"

namespace jawpack {
namespace {

const double kRoot3 = std::sqrt(3.0);

// Beyond this offset the unpacked jaws touch the work with their edges
// level with its centre or above it, and no longer push it onto the
// packing. A sum beyond the double range is halved first.
double fall_through_limit(double r, double w) {
  const double sum = r + w;
  return std::isfinite(sum) ? sum / kRoot3 : 2.0 * ((0.5 * r + 0.5 * w) / kRoot3);
}

}  // namespace

Packing packing_size(double jaw_width, double work_diameter, double offset) {
  const double w = jaw_width;
  const double e = offset;
  const double r = work_diameter * 0.5;
  if (!std::isfinite(r)) return {Outcome::overflow, 0.0};
  if (e > fall_through_limit(r, w)) return {Outcome::falls_through, 0.0};
  double size;
  if (w > kRoot3 * e) {
    // The work rests on the flat faces of the two unpacked jaws.
    size = 1.5 * e;
  } else {
    // The work rests on the edges of the two unpacked jaws' faces. The
    // lengths are scaled by 2^-k, the root's argument so by 2^-2k.
    const int k = calc::scale_exponent({w, r, e});
    const double ws = std::ldexp(w, -k), es = std::ldexp(e, -k), rs = std::ldexp(r, -k);
    double under_root = 4.0 * rs * rs - 3.0 * es * es + 2.0 * es * ws * kRoot3 - ws * ws;
    if (!std::isfinite(std::ldexp(under_root, 2 * k))) return {Outcome::overflow, 0.0};
    // Only work of diameter zero or nearly zero can round this below zero.
    if (under_root < 0.0) under_root = 0.0;
    size = std::ldexp((1.5 * es - rs) + 0.5 * std::sqrt(under_root), k);
  }
  if (!std::isfinite(size)) return {Outcome::overflow, 0.0};
  return {Outcome::packed, size};
}

Offset offset_for_packing(double jaw_width, double work_diameter, double packing) {
  const double w = jaw_width;
  const double p = packing;
  const double r = work_diameter * 0.5;
  if (!std::isfinite(r)) return {Outcome::overflow, 0.0};
  // On the flat faces P = 1.5 E. Work of negative diameter never reaches
  // the edges before it falls through.
  double e = p / 1.5;
  if (!(w > kRoot3 * e) && r >= 0.0) {
    // On the edges, P = 1.5 E - R + 0.5 sqrt(4R^2 - 3E^2 + 2 s3 E W - W^2)
    // squared out is 12 E^2 - (12U + 2 s3 W) E + 4U^2 - 4R^2 + W^2 = 0 with
    // U = P + R; its smaller root is the one on the edges, and its
    // discriminant is 12 (16R^2 - (2U - s3 W)^2), never below 48 R^2 there.
    const int k = calc::scale_exponent({w, r, p});
    const double ws = std::ldexp(w, -k), rs = std::ldexp(r, -k), us = std::ldexp(p, -k) + rs;
    const double apart = 2.0 * us - kRoot3 * ws;
    const double discriminant = std::fmax(16.0 * rs * rs - apart * apart, 0.0);
    e = std::ldexp((6.0 * us + kRoot3 * ws - kRoot3 * std::sqrt(discriminant)) / 12.0, k);
  }
  // The packing grows with the offset up to the limit, so a packing past
  // the one there gives an offset past it; the packing at the limit itself
  // may give one just past it by rounding.
  const double limit = fall_through_limit(r, w);
  if (e > limit) {
    const Packing most = packing_size(w, work_diameter, limit);
    if (most.outcome != Outcome::packed || p > most.size) return {Outcome::falls_through, 0.0};
    e = limit;
  }
  if (!std::isfinite(e)) return {Outcome::overflow, 0.0};
  return {Outcome::packed, e};
}

}  // namespace jawpack
