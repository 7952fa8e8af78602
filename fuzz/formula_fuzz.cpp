// Both programs' computations over arbitrary finite doubles (and, for the
// packings at an angle, an angle): every result
// is a finite size, the fall-through warning, or the overflow stop; every
// reverse an offset or its message, never a NaN, and one that the forward
// formula takes back to what was typed; and the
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
  // 4R^2 - (s3 E - W)^2, worked as a difference of two squares
  const long double s = s3 * e - w;
  const long double largest = std::fmax(4 * r * r, s * s);
  const long double under_root = 4 * r * r - s * s;
  if (!comfortably_held(under_root, largest)) return false;
  const long double size = (1.5L * e - r) + 0.5L * std::sqrt(std::fmax(under_root, 0.0L));
  return comfortably_held(size, std::sqrt(largest) + std::fabs(e) + std::fabs(r));
}

// Whether got is want within a few units in the last place of the largest
// length of the question, or among the subnormals.
bool close_to(double got, double want, double largest) {
  return std::fabs(got - want) <= 1e-13 * largest + 64 * DBL_TRUE_MIN;
}

bool tube_held(double stock_diameter, double offset) {
  const long double r = stock_diameter * 0.5L, e = offset;
  const long double along = r + 1.5L * e;
  const long double under_root = along * along + 0.75L * e * e;
  return comfortably_held(under_root, under_root);
}

// Whether got lies within four units in its last place of want, worked in
// long double; a got among the subnormals or near them is left out, since
// the scaled lengths there keep fewer digits than a double's.
bool within_four_ulps(double got, long double want) {
  if (!(std::fabs(got) >= 0x1p-960) || !std::isfinite(got)) return true;
  const double a = std::fabs(got);
  return std::fabs(got - want) <= 4.0L * (std::nextafter(a, DBL_MAX) - a);
}

// The packing, its reverse and the tube within four units in the last
// place of the same forms worked in long double, where those subtract
// nothing: for jaws and work of no negative size, away from the branch
// between the faces and the edges and from the fall-through limit.
void check_accuracy(double w, double d, double e) {
  const long double s3 = std::sqrt(3.0L);
  const long double r = d * 0.5L;
  if (w < 0 || d < 0 || too_close(w, s3 * e) || too_close(e, (r + w) / s3) || e > (r + w) / s3) return;
  const jawpack::Packing packing = jawpack::packing_size(w, d, e);
  const jawpack::Packed* p = std::get_if<jawpack::Packed>(&packing);
  if (p == nullptr) return;
  long double want = 1.5L * e;
  if (!(w > s3 * e)) {
    const long double s = s3 * e - w;
    const long double root = std::sqrt((2 * r - s) * (2 * r + s));
    if (!(root > 0)) return;
    want = 1.5L * e - s * s / (2 * (2 * r + root));
  }
  check(within_four_ulps(p->size, want), "a packing more than 4 ulps from its value", w, d, e);
  const jawpack::Offset reverse = jawpack::offset_for_packing(w, d, p->size);
  const jawpack::HeldAt* back = std::get_if<jawpack::HeldAt>(&reverse);
  if (back == nullptr || !(w <= s3 * (p->size / 1.5L))) return;
  const long double pl = p->size, u = pl + r;
  const long double apart = 2 * u - s3 * w;
  const long double m = s3 * std::sqrt(std::fmax((4 * r - apart) * (4 * r + apart), 0.0L));
  const long double offset = (4 * pl * (pl + 2 * r) + static_cast<long double>(w) * w) / (6 * u + s3 * w + m);
  check(within_four_ulps(back->offset, offset), "an offset more than 4 ulps from its value", w, d, p->size);
}

void check_tube_accuracy(double d, double e) {
  const ecctube::Tube tube = ecctube::tube_diameter(d, e);
  const ecctube::Sized* t = std::get_if<ecctube::Sized>(&tube);
  if (t == nullptr) return;
  const long double r = d * 0.5L, along = r + 1.5L * e;
  check(within_four_ulps(t->diameter, 2 * std::sqrt(along * along + 0.75L * e * e)),
        "a tube more than 4 ulps from its value", d, e, 0);
}

// An offset on the edges of the jaws, placed by position (its fraction
// part) between W / s3 and the fall-through limit, where the forward
// formula's root matters most: its packing, put through the reverse,
// gives an offset that is held and whose packing is the same again.
void check_edge_round_trip(double w, double d, double position) {
  const double s3 = std::sqrt(3.0);
  const double r = d * 0.5;
  const double flat_end = w / s3, limit = (r + w) / s3;
  const double e = flat_end + std::fmod(std::fabs(position), 1.0) * (limit - flat_end);
  if (!std::isfinite(e) || !(e >= flat_end && e <= limit)) return;
  const jawpack::Packing packing = jawpack::packing_size(w, d, e);
  const jawpack::Packed* p = std::get_if<jawpack::Packed>(&packing);
  if (p == nullptr) return;
  const jawpack::Offset reverse = jawpack::offset_for_packing(w, d, p->size);
  const jawpack::HeldAt* back = std::get_if<jawpack::HeldAt>(&reverse);
  check(back != nullptr, "the packing of an offset held falls through", w, d, e);
  if (back == nullptr) return;
  const jawpack::Packing forward = jawpack::packing_size(w, d, back->offset);
  const jawpack::Packed* again = std::get_if<jawpack::Packed>(&forward);
  if (again == nullptr) return;
  const double largest = std::fmax(std::fmax(std::fabs(w), std::fabs(r)), std::fabs(p->size));
  check(close_to(again->size, p->size, largest), "the reverse of a packing gives another packing", w, d, e);
}

// The packings at an angle: under each jaw a finite size; for jaws, work
// and offset of no negative size (the question refuses the others) none
// below zero and one of them zero; and straight at a jaw the plain
// packing to the last digit.
void check_angle(double w, double d, double e, double angle) {
  const jawpack::AngledPacking angled = jawpack::packing_at_angle(w, d, e, angle);
  const jawpack::Packings* held = std::get_if<jawpack::Packings>(&angled);
  if (held == nullptr) return;
  const jawpack::Packings& at = *held;
  for (int j = 0; j < 3; ++j) {
    check(std::isfinite(at.size[j]), "a packing at an angle that is not finite", w, d, e);
    check(!std::isnan(at.face[j]), "a face at an angle that is not a number", w, d, e);
  }
  if (w >= 0 && d >= 0 && e >= 0) {
    for (double size : at.size) check(size >= 0, "a packing at an angle below zero", w, d, e);
    check(std::fmin(at.size[0], std::fmin(at.size[1], at.size[2])) == 0, "no jaw bare at an angle", w, d, e);
  }
  const double turn = std::fmod(angle, 120.0);
  if (turn != 0) return;
  const jawpack::Packing straight = jawpack::packing_size(w, d, e);
  const jawpack::Packed* plain = std::get_if<jawpack::Packed>(&straight);
  const int jaw = (static_cast<int>(std::fmod(angle, 360.0) / 120.0) + 3) % 3;
  check(plain != nullptr && at.size[jaw] == plain->size, "straight at a jaw, not the plain packing", w, d, e);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // three doubles; a fourth byte or more also places an offset on the edges
  double in[3] = {0.125, 1.5625, 0.28125};
  std::memcpy(in, data, std::min(size, sizeof in));
  // the programs stop on an answer that is not finite before computing
  for (double v : in) {
    if (!std::isfinite(v)) return 0;
  }
  const jawpack::Packing p = jawpack::packing_size(in[0], in[1], in[2]);
  if (const jawpack::Packed* held = std::get_if<jawpack::Packed>(&p)) {
    check(std::isfinite(held->size), "a packing that is not finite", in[0], in[1], in[2]);
  }
  if (std::holds_alternative<jawpack::Overflow>(p)) {
    check(!packing_held(in[0], in[1], in[2]), "a packing stopped with every held value in range", in[0], in[1], in[2]);
  }
  if (size > sizeof in) check_edge_round_trip(in[0], in[1], in[2]);
  // a fourth double is an angle; without one, 30 degrees and a jaw's own
  double angle = 30.0;
  if (size >= sizeof in + sizeof angle) std::memcpy(&angle, data + sizeof in, sizeof angle);
  if (std::isfinite(angle)) check_angle(in[0], in[1], in[2], angle);
  check_angle(in[0], in[1], in[2], 240.0);
  check_accuracy(in[0], in[1], in[2]);
  check_tube_accuracy(in[1], in[2]);
  const ecctube::Tube tube = ecctube::tube_diameter(in[1], in[2]);
  if (const ecctube::Sized* t = std::get_if<ecctube::Sized>(&tube)) {
    check(std::isfinite(t->diameter) && t->diameter >= 0, "a tube that is not a finite length", in[1], in[2], 0);
  } else {
    check(!tube_held(in[1], in[2]), "a tube stopped with every held value in range", in[1], in[2], 0);
  }
  // the reverse questions: an offset or the message, never a NaN
  const jawpack::Offset reverse = jawpack::offset_for_packing(in[0], in[1], in[2]);
  if (const jawpack::HeldAt* back = std::get_if<jawpack::HeldAt>(&reverse)) {
    check(!std::isnan(back->offset), "an offset for a packing that is not a number", in[0], in[1], in[2]);
    // the packing of the offset found is the packing typed, unless the
    // forward formula's own held values pass the range
    const jawpack::Packing forward = jawpack::packing_size(in[0], in[1], back->offset);
    check(!std::holds_alternative<jawpack::FallsThrough>(forward), "the offset for a packing falls through", in[0],
          in[1], in[2]);
    const double largest = std::fmax(std::fmax(std::fabs(in[0]), std::fabs(in[1] * 0.5)), std::fabs(in[2]));
    if (const jawpack::Packed* again = std::get_if<jawpack::Packed>(&forward)) {
      check(close_to(again->size, in[2], largest), "the offset for a packing gives another packing", in[0], in[1],
            in[2]);
    }
  }
  // a correction from the dial and the packings that bring work to centre
  const jawpack::Correction c = jawpack::corrected_packing(in[0], in[1], in[2], in[1], in[0]);
  if (const jawpack::Corrected* corrected = std::get_if<jawpack::Corrected>(&c)) {
    check(corrected->size >= 0, "a negative packing", in[0], in[1], in[2]);
  }
  if (const jawpack::UnderOtherJaws* other = std::get_if<jawpack::UnderOtherJaws>(&c)) {
    check(other->size > 0, "no packing for the other jaws", in[0], in[1], in[2]);
  }
  const jawpack::TrueUp trued = jawpack::true_up(in[0], in[1], in[2]);
  if (const jawpack::Trued* centred = std::get_if<jawpack::Trued>(&trued)) {
    const double* under = centred->packing;
    check(under[0] >= 0 && under[1] >= 0 && under[2] >= 0 && std::fmin(under[0], std::fmin(under[1], under[2])) == 0,
          "packings that are not the thinnest set", in[0], in[1], in[2]);
    check(centred->runout >= 0 && std::isfinite(centred->runout), "a runout that is not a length", in[0], in[1], in[2]);
  }
  const ecctube::Offset offset = ecctube::offset_for_tube(in[1], in[2]);
  if (const ecctube::Allowed* allowed = std::get_if<ecctube::Allowed>(&offset)) {
    check(allowed->offset >= 0, "a negative largest offset", in[1], in[2], 0);
    const ecctube::Tube forward = ecctube::tube_diameter(in[1], allowed->offset);
    const double largest = std::fmax(std::fabs(in[1] * 0.5), std::fabs(in[2]));
    if (const ecctube::Sized* sized = std::get_if<ecctube::Sized>(&forward)) {
      check(close_to(sized->diameter, in[2], largest), "the offset for a tube gives another tube", in[1], in[2], 0);
    }
  }
  return 0;
}
