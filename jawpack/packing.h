// The packing under one jaw of a three-jaw chuck that holds round work off
// centre by a required offset.
#ifndef JAWPACK_PACKING_H
#define JAWPACK_PACKING_H

#include <variant>

namespace jawpack {

// What a computation of the jaws gives: its lengths, which only its answer
// holds, or why there are none. Every result is a variant of its cases, so
// that no length can be read from one that has none.
struct FallsThrough {};  // the offset is too large for the unpacked jaws to hold the work
struct Overflow {};      // a value of the computation is beyond the double range

struct Packed {
  double size;  // the packing thickness
};
using Packing = std::variant<Packed, FallsThrough, Overflow>;

// Which case a packing, an offset or the packings at an angle holds, in
// the order of their cases.
enum class Outcome { packed, falls_through, overflow };
template <class Answer>
constexpr Outcome outcome_of(const std::variant<Answer, FallsThrough, Overflow>& result) {
  return static_cast<Outcome>(result.index());
}

// The largest offset at which the jaws hold the work: beyond it the
// unpacked jaws touch the work with their edges level with its centre or
// above it, and no longer push it onto the packing. (R + W) / sqrt 3.
double fall_through_limit(double jaw_width, double work_diameter);

// Whether jaws of face width jaw_width, closed on work of diameter
// work_diameter held at offset offset by packing of thickness packing
// under jaw 1, meet: two of what the jaws present to the work, jaw 1's
// packing and the faces of jaws 2 and 3, crossing or running into each
// other. Faces merely touching at their edges do not meet. At no offset
// they meet for jaw_width > sqrt 3 * work_diameter. Takes any finite
// doubles.
bool faces_meet(double jaw_width, double work_diameter, double offset, double packing);

// The packing for jaws of face width jaw_width, work of diameter
// work_diameter and offset offset, all in the same unit. Takes any doubles: no
// dimension is tested against a range, negative ones are used as given, and
// an infinite or NaN one gives overflow.
Packing packing_size(double jaw_width, double work_diameter, double offset);

struct HeldAt {
  double offset;  // the offset that the packing gives
};
using Offset = std::variant<HeldAt, FallsThrough, Overflow>;

// The offset that packing of thickness packing gives with the same jaws and
// work: the one for which packing_size gives that packing. The packing
// grows with the offset up to the fall-through limit, so there is exactly
// one; a packing larger than the one at the limit gives falls_through.
// Takes any doubles, negative ones as given, an infinite or NaN one giving
// overflow, and never gives a NaN.
Offset offset_for_packing(double jaw_width, double work_diameter, double packing);

// --- an offset in any direction ---
//
// Jaws 1, 2 and 3 stand at 0, 120 and 240 degrees. The angle of an offset
// names where its packing goes, measured from jaw 1 towards jaw 2: 0 under
// jaw 1, 60 half under jaw 1 and half under jaw 2, 120 under jaw 2; the
// work's centre moves the other way, towards the angle plus 180 degrees.
// Any angle is taken modulo 360 degrees.

// The largest offset at the angle (in degrees, any) at which the jaws hold
// the work: beyond it the two contacts on the side the work moves to leave
// a gap of half a turn or more between their pushes. At 0, 120 and 240
// degrees it is fall_through_limit. Takes any finite doubles.
double fall_through_limit_at(double jaw_width, double work_diameter, double angle);

struct Packings {
  double size[3];  // the packing under jaws 1, 2 and 3, one of them 0
  // what each jaw presents to the work, its packing's face, from the axis;
  // straight at a jaw, as faces_meet works them out, which may pass the
  // double range for lengths near its top
  double face[3];
};
using AngledPacking = std::variant<Packings, FallsThrough, Overflow>;

// The packings for an offset at the angle (in degrees, any): the work held
// on the three contacts, the jaw that needs the most standing bare, as a
// scroll chuck closes every jaw to one radius. At 0, 120 and 240 degrees
// the size under that jaw is packing_size's to the last digit. Takes any
// doubles; an infinite or NaN one gives overflow.
AngledPacking packing_at_angle(double jaw_width, double work_diameter, double offset, double angle);

// Whether jaws of face width jaw_width whose faces lie face[j] from the
// axis run into each other, as faces_meet tells for jaw 1's packing and
// the other two faces.
bool faces_meet_at(double jaw_width, const double face[3]);

// How far the offset moves for a change in the packing, dE/dP, where
// jaws of face width jaw_width hold work of diameter work_diameter at
// offset offset: the slope of offset_for_packing there. On the flat faces
// E = P / 1.5, so 2/3; on the edges 1 / (1.5 - (s3 / 2) s / sqrt(4R^2 -
// s^2)) with s = s3 E - W, 2/3 at the faces' edges too and rising to 1 at
// the fall-through limit. Takes finite doubles, the offset within the
// limit; gives 2/3 where the work rests on no edge.
double offset_per_packing(double jaw_width, double work_diameter, double offset);

// A correction: the packing to put in instead of the trial one; or, where
// the work must move the other way, the packing under each of the other two
// jaws; or, besides the cases of a packing, a reading below zero, which no
// swing of the dial is, or one that no work these jaws hold gives. With
// the packing to put in, size, comes wanted, P(offset), the packing the
// formula gives.
struct Corrected {
  double size, wanted;
};
struct UnderOtherJaws {
  double size, wanted;
};
struct NegativeReading {};
struct ReadingPastLimit {};
using Correction = std::variant<Corrected, UnderOtherJaws, FallsThrough, NegativeReading, ReadingPastLimit, Overflow>;

// Which case a correction holds, in the order of its cases.
enum class CorrectionOutcome { corrected, other_jaws, falls_through, negative_reading, reading_past_limit, overflow };
constexpr CorrectionOutcome outcome_of(const Correction& c) { return static_cast<CorrectionOutcome>(c.index()); }

// The packing that gives the offset wanted, corrected from a trial: packing
// packing_used held the work at half the dial indicator reading, where the
// formula needs P(reading / 2). Whatever made the difference is taken as a
// constant error, so the packing is P(offset) + packing_used - P(reading /
// 2). One below zero is given as the same thickness under each of the
// other two jaws, with the trial packing taken out, which holds the work
// exactly as packing of minus that thickness under jaw 1 would, on the
// faces and on the edges alike: the same packing under all three jaws only
// opens them by as much. An offset past the fall-through limit gives
// falls_through before a reading below zero gives negative_reading. Takes
// any doubles; an infinite or NaN one gives overflow.
Correction corrected_packing(double jaw_width, double work_diameter, double offset, double packing_used,
                             double reading);

// The packing under each jaw that brings work to centre, from the dial
// indicator's reading with each jaw in turn facing it, and the runout the
// readings imply: the swing of the indicator over a turn, twice the
// distance of the work's centre from the axis.
struct Trued {
  double packing[3];
  double runout;
};
using TrueUp = std::variant<Trued, Overflow>;

enum class TrueUpOutcome { packed, overflow };
constexpr TrueUpOutcome outcome_of(const TrueUp& t) { return static_cast<TrueUpOutcome>(t.index()); }

// On the jaws' flat faces packing s_j under jaw j moves the work's centre by
// -(2/3) s_j towards that jaw, and the readings are r0 + c . d_j for a
// centre at c; packing under each jaw equal to its reading less the lowest
// of the three brings the centre onto the axis, and is the thinnest set that
// does. Takes any doubles; an infinite or NaN one gives overflow.
TrueUp true_up(double reading1, double reading2, double reading3);

}  // namespace jawpack

#endif  // JAWPACK_PACKING_H
