// The set-up a question's answer describes, measured for a drawing: the
// geometry comes from the same computation as the result lines, so that a
// front end that draws it never works a formula out again. Each kind of
// set-up carries its own lengths and nothing else.
#ifndef CALC_DRAWING_H
#define CALC_DRAWING_H

#include <optional>
#include <variant>

namespace calc {

// The chuck from the front, jaw 1 at the top and jaws 2 and 3 a third of a
// turn apart from it. Distances run from the chuck's axis; the work's
// centre lies work_offset from it, away from jaw 1, or, for an offset at
// an angle, away from that angle.
struct Chuck {
  double jaw_width;
  double work_radius;
  double work_offset;
  double face[3];     // each jaw's face
  double packing[3];  // under each jaw, between its face and the work
  std::optional<double> trial;  // the trial packing under jaw 1, where one was tried
  // Where the work falls through the unpacked jaws: the largest offset at
  // which they hold it, which the jaws are closed to.
  std::optional<double> limit;
  // The pieces of a stack of shims that jaw 1's packing is built of, from
  // the work outwards, their sum the packing; none for a packing of one.
  static constexpr int kMostBands = 6;
  double bands[kMostBands] = {};
  int band_count = 0;
  // The angle of an offset at an angle, in degrees from jaw 1 towards jaw
  // 2 in [0, 360): where the packing goes, the work's centre moved the
  // other way.
  std::optional<double> angle;
};

// The parent stock and, inside it, the largest eccentric of the offset: its
// radius less the offset, its centre the offset from the stock's. An offset
// of the stock's radius or more leaves no eccentric, and has no radius.
struct Tube {
  double stock_radius;
  std::optional<double> eccentric_radius;
  double offset;
};

// Work brought to centre: the packing under each jaw.
struct Centring {
  double packing[3];
};

// The kinds in the order of Drawing's set-ups; a front end reads them by
// these names.
#define CALC_DRAWING_KINDS(X) X(none) X(chuck) X(tube) X(centring)

#define CALC_ENUMERATOR(name) name,
enum class DrawingKind { CALC_DRAWING_KINDS(CALC_ENUMERATOR) };
#undef CALC_ENUMERATOR

struct Drawing {
  std::variant<std::monostate, Chuck, Tube, Centring> set_up;
  const char* description = "";  // what the drawing shows, in words

  DrawingKind kind() const { return static_cast<DrawingKind>(set_up.index()); }
};

}  // namespace calc

#endif  // CALC_DRAWING_H
