#include "packing.h"

#include <cfloat>
#include <cmath>

#include "calc/scale.h"

namespace jawpack {
namespace {

const double kRoot3 = std::sqrt(3.0);

}  // namespace

double fall_through_limit(double jaw_width, double work_diameter) {
  // A sum beyond the double range is halved first.
  const double r = work_diameter * 0.5;
  const double sum = r + jaw_width;
  return std::isfinite(sum) ? sum / kRoot3 : 2.0 * ((0.5 * r + 0.5 * jaw_width) / kRoot3);
}

Packing packing_size(double jaw_width, double work_diameter, double offset) {
  const double w = jaw_width;
  const double e = offset;
  if (!std::isfinite(w) || !std::isfinite(work_diameter) || !std::isfinite(e)) return {Outcome::overflow, 0.0};
  const double r = work_diameter * 0.5;
  if (e > fall_through_limit(w, work_diameter)) return {Outcome::falls_through, 0.0};
  double size;
  if (w > kRoot3 * e) {
    // The work rests on the flat faces of the two unpacked jaws.
    size = 1.5 * e;
  } else {
    // The work rests on the edges of the two unpacked jaws' faces. The
    // root's argument 4R^2 - 3E^2 + 2 s3 E W - W^2 is 4R^2 - s^2 with
    // s = s3 E - W, formed as (2R - s)(2R + s) so that it does not cancel
    // when the jaws are far wider than the work. The lengths are scaled by
    // 2^-k, the argument so by 2^-2k.
    const int k = calc::scale_exponent({w, r, e});
    const double ws = std::ldexp(w, -k), es = std::ldexp(e, -k), rs = std::ldexp(r, -k);
    const double s = kRoot3 * es - ws;
    double under_root = (2.0 * rs - s) * (2.0 * rs + s);
    if (!std::isfinite(std::ldexp(under_root, 2 * k))) return {Outcome::overflow, 0.0};
    // Here s is at least zero and, but for rounding, at most R, so the
    // argument lies between 3R^2 and 4R^2; rounding can carry s past 2R
    // only for work of diameter zero or nearly zero.
    if (under_root < 0.0) under_root = 0.0;
    size = std::ldexp((1.5 * es - rs) + 0.5 * std::sqrt(under_root), k);
  }
  if (!std::isfinite(size)) return {Outcome::overflow, 0.0};
  return {Outcome::packed, size};
}

Offset offset_for_packing(double jaw_width, double work_diameter, double packing) {
  const double w = jaw_width;
  const double p = packing;
  if (!std::isfinite(w) || !std::isfinite(work_diameter) || !std::isfinite(p)) return {Outcome::overflow, 0.0};
  const double r = work_diameter * 0.5;
  // On the flat faces P = 1.5 E. Work of negative diameter never reaches
  // the edges before it falls through.
  double e = p / 1.5;
  if (!(w > kRoot3 * e) && r >= 0.0) {
    // On the edges, P = 1.5 E - R + 0.5 sqrt(4R^2 - 3E^2 + 2 s3 E W - W^2)
    // squared out is 12 E^2 - (12U + 2 s3 W) E + 4U^2 - 4R^2 + W^2 = 0 with
    // U = P + R; its smaller root is the one on the edges, and its
    // discriminant is 12 (16R^2 - (2U - s3 W)^2), never below 48 R^2 there,
    // formed as a product of two factors for the same reason as the
    // forward formula's argument.
    const int k = calc::scale_exponent({w, r, p});
    const double ws = std::ldexp(w, -k), rs = std::ldexp(r, -k), us = std::ldexp(p, -k) + rs;
    const double apart = 2.0 * us - kRoot3 * ws;
    const double discriminant = std::fmax((4.0 * rs - apart) * (4.0 * rs + apart), 0.0);
    e = std::ldexp((6.0 * us + kRoot3 * ws - kRoot3 * std::sqrt(discriminant)) / 12.0, k);
  }
  // The packing grows with the offset up to the limit, so a packing past
  // the one there gives an offset past it; the packing at the limit itself
  // may give one just past it by rounding. So may a packing that the
  // forward formula gives for an offset just inside the limit, since its
  // rounding, a few units in the last place of the largest length, can
  // take it past the packing it gives at the limit.
  const double limit = fall_through_limit(w, work_diameter);
  if (e > limit) {
    const Packing most = packing_size(w, work_diameter, limit);
    const double rounding = 16.0 * DBL_EPSILON * std::fmax(std::fmax(std::fabs(w), std::fabs(r)), std::fabs(p));
    if (most.outcome != Outcome::packed || p > most.size + rounding + 4.0 * DBL_TRUE_MIN) {
      return {Outcome::falls_through, 0.0};
    }
    e = limit;
  }
  if (!std::isfinite(e)) return {Outcome::overflow, 0.0};
  return {Outcome::packed, e};
}

Correction corrected_packing(double jaw_width, double work_diameter, double offset, double packing_used,
                             double reading) {
  if (!std::isfinite(packing_used) || !std::isfinite(reading)) return {CorrectionOutcome::overflow, 0.0};
  const Packing wanted = packing_size(jaw_width, work_diameter, offset);
  switch (wanted.outcome) {
    case Outcome::packed: break;
    case Outcome::falls_through: return {CorrectionOutcome::falls_through, 0.0};
    case Outcome::overflow: return {CorrectionOutcome::overflow, 0.0};
  }
  const Packing trial = packing_size(jaw_width, work_diameter, 0.5 * reading);
  switch (trial.outcome) {
    case Outcome::packed: break;
    case Outcome::falls_through: return {CorrectionOutcome::reading_past_limit, 0.0};
    case Outcome::overflow: return {CorrectionOutcome::overflow, 0.0};
  }
  const double size = wanted.size + (packing_used - trial.size);
  if (!std::isfinite(size)) return {CorrectionOutcome::overflow, 0.0};
  if (size < 0.0) return {CorrectionOutcome::other_jaws, -size};
  return {CorrectionOutcome::corrected, size + 0.0};  // no zero with a minus sign
}

TrueUp true_up(double reading1, double reading2, double reading3) {
  constexpr TrueUp kOverflow{Outcome::overflow, {0.0, 0.0, 0.0}, 0.0};
  const double r[3] = {reading1, reading2, reading3};
  TrueUp result{Outcome::packed, {0.0, 0.0, 0.0}, 0.0};
  for (double v : r) {
    if (!std::isfinite(v)) return kOverflow;
  }
  const double lowest = std::fmin(r[0], std::fmin(r[1], r[2]));
  for (int j = 0; j < 3; ++j) {
    result.packing[j] = r[j] - lowest;
    if (!std::isfinite(result.packing[j])) return kOverflow;
  }
  // The centre sits at c = (2/3) sum r_j d_j, and |sum r_j d_j|^2 is half
  // the sum of the squared differences of the readings, so the runout, 2|c|,
  // is (2 sqrt 2 / 3) sqrt(sum of the squared differences). The
  // differences are scaled by 2^-k so that no square passes the range.
  const double apart[3] = {r[0] - r[1], r[1] - r[2], r[2] - r[0]};
  for (double a : apart) {
    if (!std::isfinite(a)) return kOverflow;
  }
  const int k = calc::scale_exponent({apart[0], apart[1], apart[2]});
  double squares = 0.0;
  for (double a : apart) squares += std::ldexp(a, -k) * std::ldexp(a, -k);
  result.runout = std::ldexp(2.0 * std::sqrt(2.0) / 3.0 * std::sqrt(squares), k);
  if (!std::isfinite(result.runout)) return kOverflow;
  return result;
}

}  // namespace jawpack
