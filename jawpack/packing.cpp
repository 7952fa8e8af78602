#include "packing.h"

#include <cfloat>
#include <cmath>

#include "calc/scale.h"

namespace jawpack {
namespace {

const double kRoot3 = std::sqrt(3.0);

// A number held as the unevaluated sum of two doubles, hi and a lo below
// half a unit in hi's last place: about 106 bits. The reverse formula on
// the edges is worked in it, so that its dozen roundings, each up to half
// a unit in the last place, cost a fraction of one once it is rounded back
// to a double. Every step is exact arithmetic on doubles (Knuth's and
// Dekker's), which no fused multiply-add may change: the build contracts
// none. The lengths are scaled into [1, 2) first, so no product overflows.
struct Wide {
  double hi, lo;
};

// sqrt 3, to twice a double's digits
constexpr Wide kWideRoot3 = {1.7320508075688772, 1.0035084221806903e-16};

Wide wide_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// hi + lo with |hi| >= |lo|, as one wide number
Wide quick_sum(double hi, double lo) {
  const double s = hi + lo;
  return {s, lo - (s - hi)};
}

// a's top 26 bits and the rest
Wide split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

Wide wide_product(double a, double b) {
  const double p = a * b;
  const Wide x = split(a), y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Wide operator+(Wide x, Wide y) {
  const Wide s = wide_sum(x.hi, y.hi);
  return quick_sum(s.hi, s.lo + (x.lo + y.lo));
}

Wide operator-(Wide x) { return {-x.hi, -x.lo}; }
Wide operator-(Wide x, Wide y) { return x + -y; }

Wide operator*(Wide x, Wide y) {
  const Wide p = wide_product(x.hi, y.hi);
  return quick_sum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

Wide operator*(double a, Wide y) { return Wide{a, 0.0} * y; }

Wide operator/(Wide x, Wide y) {
  const double q1 = x.hi / y.hi;
  const Wide r = x - q1 * y;
  const double q2 = r.hi / y.hi;
  const Wide r2 = r - q2 * y;
  const double q3 = r2.hi / y.hi;
  return quick_sum(q1, q2) + Wide{q3, 0.0};
}

// The square root of x, not below zero, by one step of Newton's from the
// double's.
Wide wide_sqrt(Wide x) {
  if (!(x.hi > 0.0)) return {0.0, 0.0};
  const double q = std::sqrt(x.hi);
  const Wide r = x - wide_product(q, q);
  return quick_sum(q, r.hi / (2.0 * q));
}

double rounded(Wide x) { return x.hi + x.lo; }

}  // namespace

double fall_through_limit(double jaw_width, double work_diameter) {
  // A sum beyond the double range is halved first.
  const double r = work_diameter * 0.5;
  const double sum = r + jaw_width;
  return std::isfinite(sum) ? sum / kRoot3 : 2.0 * ((0.5 * r + 0.5 * jaw_width) / kRoot3);
}

bool faces_meet(double jaw_width, double work_diameter, double offset, double packing) {
  // Jaw 1's packing presents its face to the work at a = R - E from the
  // axis, the faces of jaws 2 and 3 at b = R - E + P. Each jaw, its packing
  // included, is a strip W wide running outwards from that face. The
  // lines of two faces at distances u and v, a third of a turn apart, cross
  // (2v + u) / sqrt 3 along the first face from its middle and (2u + v) /
  // sqrt 3 along the second; the strips overlap when both lie within half
  // a face, W / 2, and only touch when either is exactly there. So the
  // pair meets where 2u + v < sqrt 3 W / 2 and 2v + u < sqrt 3 W / 2,
  // compared here as thirds of the sums, so that no sum passes the double
  // range. For work held on the faces at no offset, u = v = R: W > sqrt 3 D.
  const double a = 0.5 * work_diameter - offset;
  const double b = a + packing;
  const double face[3] = {a, b, b};
  return faces_meet_at(jaw_width, face);
}

bool faces_meet_at(double jaw_width, const double face[3]) {
  const double half_face = jaw_width / (2.0 * kRoot3);
  const auto meet = [half_face](double u, double v) {
    return u / 1.5 + v / 3.0 < half_face && v / 1.5 + u / 3.0 < half_face;
  };
  return meet(face[0], face[1]) || meet(face[0], face[2]) || meet(face[1], face[2]);
}

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

double sin_degrees(double degrees) { return std::sin(degrees * kRadiansPerDegree); }

// An angle as the jaw its packing sector starts at (0, 1 or 2), and the
// angle from that jaw, within [0, 60] degrees once mirrored: the sector
// from 60 to 120 degrees is the one from 0 to 60 with the two packed jaws
// swapped. The angle is taken modulo a turn and then from the nearest jaw,
// so that every step is exact: fmod is, and so is the difference of an
// angle and the jaw's within half of it.
struct Sector {
  int first;      // the packed jaw the angle is measured from
  double angle;   // from it, in [0, 60]
  bool mirrored;  // measured back from the next jaw instead
};

Sector sector_of(double degrees) {
  const double turn = std::fmod(degrees, 360.0);  // in (-360, 360)
  const double nearest = std::nearbyint(turn / 120.0);
  const double from = turn - 120.0 * nearest;  // in [-60, 60]
  const int jaw = (static_cast<int>(nearest) % 3 + 3) % 3;
  // halfway between two jaws, the same sector whichever jaw was nearer
  if (from == -60.0) return {(jaw + 2) % 3, 60.0, false};
  if (from < 0.0) return {(jaw + 2) % 3, -from, true};
  return {jaw, from + 0.0, false};
}

}  // namespace

double fall_through_limit_at(double jaw_width, double work_diameter, double angle) {
  const Sector s = sector_of(angle);
  if (s.angle == 0.0) return fall_through_limit(jaw_width, work_diameter);
  // For an angle b in [0, 60] the work moves away from the packed jaws A
  // and B (at 0 and 120) towards the bare jaw C's side, its centre off the
  // middles of B's and C's faces by E p and E q, p = sin(b + 60) and q =
  // sin(60 - b), towards the gap between them. Past a face's edge, by a =
  // E p - W/2 or E q - W/2, the push from that edge turns towards the gap
  // by asin(a / R); the pushes of B and C, a third of a turn apart on the
  // faces, leave half a turn between them where the turns add up to 60
  // degrees: a_B^2 + a_B a_C + a_C^2 = 3R^2 / 4, the larger root of
  // (p^2 + pq + q^2) E^2 - 3 w (p + q) E + 3 w^2 - 3R^2 / 4 = 0 with w =
  // W/2. Its discriminant is 3 (A R^2 - w^2 (p - q)^2), p - q = sin b.
  // While C's contact is on its face (E q <= w) B's edge turns all 60
  // degrees alone: E p - w = sqrt 3 R / 2. Exactly halfway between two
  // jaws the pushes of the packed jaws, both turned 60 degrees, meet head
  // on there, opposite the bare jaw's: they hold the work along one line
  // and in no direction across it, and the limit is the one the angles
  // either side close in on. The lengths are scaled by 2^-k.
  const int k = calc::scale_exponent({jaw_width, work_diameter});
  const double w = std::ldexp(0.5 * jaw_width, -k), r = std::ldexp(0.5 * work_diameter, -k);
  const double p = sin_degrees(s.angle + 60.0), q = sin_degrees(60.0 - s.angle), apart = sin_degrees(s.angle);
  const double a = p * p + p * q + q * q;
  const double under_root = std::fmax(a * r * r - w * w * apart * apart, 0.0);
  double e = (3.0 * w * (p + q) + kRoot3 * std::sqrt(under_root)) / (2.0 * a);
  if (e * q <= w) e = (0.5 * kRoot3 * r + w) / p;
  return std::ldexp(e, k);
}

AngledPacking packing_at_angle(double jaw_width, double work_diameter, double offset, double angle) {
  if (!std::isfinite(jaw_width) || !std::isfinite(work_diameter) || !std::isfinite(offset) || !std::isfinite(angle)) {
    return Overflow{};
  }
  const Sector s = sector_of(angle);
  const int jaw_a = s.mirrored ? (s.first + 1) % 3 : s.first;
  const int jaw_b = s.mirrored ? s.first : (s.first + 1) % 3;
  const int jaw_c = (s.first + 2) % 3;
  Packings result{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
  if (s.angle == 0.0) {
    // straight away from one jaw, as the plain question puts it
    const Packing plain = packing_size(jaw_width, work_diameter, offset);
    if (std::holds_alternative<FallsThrough>(plain)) return FallsThrough{};
    const Packed* held = std::get_if<Packed>(&plain);
    if (held == nullptr) return Overflow{};
    const double bare = 0.5 * work_diameter - offset + held->size;
    result.size[jaw_a] = held->size;
    result.face[jaw_a] = 0.5 * work_diameter - offset;
    result.face[jaw_b] = result.face[jaw_c] = bare;
    return result;
  }
  if (offset > fall_through_limit_at(jaw_width, work_diameter, angle)) return FallsThrough{};
  // In the frame of the sector, jaw A at 0, B at 120 and C at 240 degrees
  // and the centre at -E (cos b, sin b), b in (0, 60], the centre lies off
  // the middles of the faces by E sin b, E sin(b + 60) and E sin(60 - b)
  // and along them at -E cos b, -E cos(b - 120) and E cos(60 - b). Jaw i
  // must stand at h_i = c . u_i + R - D_i, D_i = R - sqrt(R^2 - a_i^2), a_i
  // how far the centre lies past the face's edge; C needs the most, so the
  // packings are h_C - h_A = sqrt 3 E sin(b + 60) + D_A - D_C and h_C - h_B
  // = sqrt 3 E sin b + D_B - D_C. D_i - D_C is taken as (a_i - a_C)(a_i +
  // a_C) / (root_i + root_C), and a_i - a_C, where both contacts are on
  // edges, as the difference of the centre's places, E sin b for B and
  // sqrt 3 E sin(b - 30) for A, so that nothing of like size is subtracted.
  const int k = calc::scale_exponent({jaw_width, work_diameter, offset});
  const double w = std::ldexp(0.5 * jaw_width, -k), r = std::ldexp(0.5 * work_diameter, -k);
  const double e = std::ldexp(offset, -k);
  const double b = s.angle;
  const double past[3] = {std::fmax(e * sin_degrees(b) - w, 0.0), std::fmax(e * sin_degrees(b + 60.0) - w, 0.0),
                          std::fmax(e * sin_degrees(60.0 - b) - w, 0.0)};
  const double apart_from_c[2] = {kRoot3 * e * sin_degrees(b - 30.0), e * sin_degrees(b)};
  double root[3];
  for (int i = 0; i < 3; ++i) root[i] = std::sqrt(std::fmax((r - past[i]) * (r + past[i]), 0.0));
  const double flat[2] = {kRoot3 * e * sin_degrees(b + 60.0), kRoot3 * e * sin_degrees(b)};
  double size[2];
  for (int i = 0; i < 2; ++i) {
    const double difference = past[i] > 0.0 && past[2] > 0.0 ? apart_from_c[i] : past[i] - past[2];
    const double both = root[i] + root[2];
    const double more = both > 0.0 ? difference * (past[i] + past[2]) / both : 0.0;
    size[i] = std::fmax(flat[i] + more, 0.0);
  }
  const double bare = root[2] + e * sin_degrees(150.0 - b);  // h_C: cos(60 - b) = sin(150 - b)
  const int jaw[3] = {jaw_a, jaw_b, jaw_c};
  for (int i = 0; i < 3; ++i) {
    const double under = i < 2 ? size[i] : 0.0;
    result.size[jaw[i]] = std::ldexp(under, k);
    result.face[jaw[i]] = std::ldexp(bare - under, k);
  }
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(result.size[i]) || !std::isfinite(result.face[i])) return Overflow{};
  }
  return result;
}

Packing packing_size(double jaw_width, double work_diameter, double offset) {
  const double w = jaw_width;
  const double e = offset;
  if (!std::isfinite(w) || !std::isfinite(work_diameter) || !std::isfinite(e)) return Overflow{};
  const double r = work_diameter * 0.5;
  if (e > fall_through_limit(w, work_diameter)) return FallsThrough{};
  double size;
  if (w > kRoot3 * e) {
    // The work rests on the flat faces of the two unpacked jaws.
    size = 1.5 * e;
  } else {
    // The work rests on the edges of the two unpacked jaws' faces, where
    // P = 1.5E - R + 0.5 sqrt(4R^2 - s^2) with s = s3 E - W. Its -R and the
    // root's half, nearly R when the work is large, are taken out together
    // as 1.5E - s^2 / (2 (2R + sqrt((2R - s)(2R + s)))), which subtracts
    // nothing of like size: s lies between 0 and R, so the fraction is at
    // most s / 7.4, below a quarter of 1.5E whenever W >= 0. The lengths
    // are scaled by 2^-k, the root's argument so by 2^-2k.
    const int k = calc::scale_exponent({w, r, e});
    const double ws = std::ldexp(w, -k), es = std::ldexp(e, -k), rs = std::ldexp(r, -k);
    const double s = kRoot3 * es - ws;
    const double under_root = (2.0 * rs - s) * (2.0 * rs + s);
    if (!std::isfinite(std::ldexp(under_root, 2 * k))) return Overflow{};
    // Rounding can carry s to 2R or past it only for work of diameter zero
    // or nearly zero; the root is then taken as zero, and P is 1.5E - R.
    // 1.5E is formed unscaled where it can be, so that an offset far below
    // the work's size keeps the digits its scaling would take from it.
    const double root = 2.0 * rs - s > 0.0 ? std::sqrt(under_root) : 0.0;
    const double taken = root > 0.0 ? s * s / (2.0 * (2.0 * rs + root)) : rs;
    const double flat = 1.5 * e;
    size = std::isfinite(flat) ? flat - std::ldexp(taken, k) : std::ldexp(1.5 * es - taken, k);
  }
  if (!std::isfinite(size)) return Overflow{};
  return Packed{size};
}

Offset offset_for_packing(double jaw_width, double work_diameter, double packing) {
  const double w = jaw_width;
  const double p = packing;
  if (!std::isfinite(w) || !std::isfinite(work_diameter) || !std::isfinite(p)) return Overflow{};
  const double r = work_diameter * 0.5;
  // On the flat faces P = 1.5 E. Work of negative diameter never reaches
  // the edges before it falls through.
  double e = p / 1.5;
  if (!(w > kRoot3 * e) && r >= 0.0) {
    // On the edges, P = 1.5 E - R + 0.5 sqrt(4R^2 - 3E^2 + 2 s3 E W - W^2)
    // squared out is 12 E^2 - (12U + 2 s3 W) E + 4U^2 - 4R^2 + W^2 = 0 with
    // U = P + R; its smaller root, the one on the edges, is (N - M) / 12
    // with N = 6U + s3 W and M = s3 sqrt(16R^2 - (2U - s3 W)^2). N and M
    // are both nearly 6R when the work is large, so the root is taken as
    // (N^2 - M^2) / (12 (N + M)) = (4P (P + 2R) + W^2) / (N + M), which
    // subtracts nothing while N is above zero, as it is for W >= 0. The
    // discriminant is formed as a product of two factors for the same
    // reason as the forward formula's argument.
    const int k = calc::scale_exponent({w, r, p});
    const double ws = std::ldexp(w, -k), rs = std::ldexp(r, -k), ps = std::ldexp(p, -k);
    const Wide us = wide_sum(ps, rs), s3w = ws * kWideRoot3;
    const Wide apart = 2.0 * us - s3w;
    const Wide four_r = {4.0 * rs, 0.0};
    Wide under_root = (four_r - apart) * (four_r + apart);
    if (!(under_root.hi > 0.0)) under_root = {0.0, 0.0};
    const Wide root = kWideRoot3 * wide_sqrt(under_root);
    const Wide n = 6.0 * us + s3w;
    if (n.hi > 0.0) {
      // P times the ratio 4 (P + 2R) / (N + M), which no scaling changes,
      // so that a packing far below the work's size keeps its digits
      const Wide both = n + root;
      const Wide ratio = 4.0 * wide_sum(ps, 2.0 * rs) / both;
      const Wide rest = wide_product(ws, ws) / both;
      // Scaled, P keeps every digit unless it is subnormal there.
      e = std::fabs(ps) >= DBL_MIN ? std::ldexp(rounded(ps * ratio + rest), k)
                                   : p * rounded(ratio) + std::ldexp(rounded(rest), k);
    } else {
      e = std::ldexp(rounded(n - root) / 12.0, k);
    }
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
    const Packed* held = std::get_if<Packed>(&most);
    if (held == nullptr || p > held->size + rounding + 4.0 * DBL_TRUE_MIN) return FallsThrough{};
    e = limit;
  }
  if (!std::isfinite(e)) return Overflow{};
  return HeldAt{e};
}

double offset_per_packing(double jaw_width, double work_diameter, double offset) {
  constexpr double kOnTheFaces = 2.0 / 3.0;
  if (jaw_width > kRoot3 * offset) return kOnTheFaces;
  // The derivative of the forward formula on the edges, P = 1.5E - R +
  // 0.5 sqrt(4R^2 - s^2): dP/dE = 1.5 - (s3 / 2) s / sqrt(4R^2 - s^2). Its
  // ratio is the same in lengths scaled by 2^-k, whose squares stay in range.
  const int k = calc::scale_exponent({jaw_width, work_diameter, offset});
  const double w = std::ldexp(jaw_width, -k), r = std::ldexp(0.5 * work_diameter, -k), e = std::ldexp(offset, -k);
  const double s = kRoot3 * e - w;
  const double root = std::sqrt(std::fmax(0.0, (2.0 * r - s) * (2.0 * r + s)));
  if (!(s > 0.0) || !(root > 0.0)) return kOnTheFaces;
  return 1.0 / (1.5 - 0.5 * kRoot3 * s / root);
}

Correction corrected_packing(double jaw_width, double work_diameter, double offset, double packing_used,
                             double reading) {
  if (!std::isfinite(packing_used) || !std::isfinite(reading)) return Overflow{};
  const Packing wanted = packing_size(jaw_width, work_diameter, offset);
  if (std::holds_alternative<FallsThrough>(wanted)) return FallsThrough{};
  if (std::holds_alternative<Overflow>(wanted)) return Overflow{};
  // A swing is never below zero; a reading of -0 is zero.
  if (reading < 0.0) return NegativeReading{};
  const Packing trial = packing_size(jaw_width, work_diameter, 0.5 * reading);
  if (std::holds_alternative<FallsThrough>(trial)) return ReadingPastLimit{};
  if (std::holds_alternative<Overflow>(trial)) return Overflow{};
  const double wanted_size = std::get_if<Packed>(&wanted)->size;
  const double size = wanted_size + (packing_used - std::get_if<Packed>(&trial)->size);
  if (!std::isfinite(size)) return Overflow{};
  if (size < 0.0) return UnderOtherJaws{-size, wanted_size};
  return Corrected{size + 0.0, wanted_size};  // no zero with a minus sign
}

TrueUp true_up(double reading1, double reading2, double reading3) {
  const double r[3] = {reading1, reading2, reading3};
  Trued result{{0.0, 0.0, 0.0}, 0.0};
  for (double v : r) {
    if (!std::isfinite(v)) return Overflow{};
  }
  const double lowest = std::fmin(r[0], std::fmin(r[1], r[2]));
  for (int j = 0; j < 3; ++j) {
    result.packing[j] = r[j] - lowest + 0.0;  // no zero with a minus sign
    if (!std::isfinite(result.packing[j])) return Overflow{};
  }
  // The centre sits at c = (2/3) sum r_j d_j, and |sum r_j d_j|^2 is half
  // the sum of the squared differences of the readings, so the runout, 2|c|,
  // is (2 sqrt 2 / 3) sqrt(sum of the squared differences). The
  // differences are scaled by 2^-k so that no square passes the range.
  const double apart[3] = {r[0] - r[1], r[1] - r[2], r[2] - r[0]};
  for (double a : apart) {
    if (!std::isfinite(a)) return Overflow{};
  }
  const int k = calc::scale_exponent({apart[0], apart[1], apart[2]});
  double squares = 0.0;
  for (double a : apart) squares += std::ldexp(a, -k) * std::ldexp(a, -k);
  result.runout = std::ldexp(2.0 * std::sqrt(2.0) / 3.0 * std::sqrt(squares), k);
  if (!std::isfinite(result.runout)) return Overflow{};
  return result;
}

}  // namespace jawpack
