// The packing under one jaw of a three-jaw chuck that holds round work off
// centre by a required offset.
#ifndef JAWPACK_PACKING_H
#define JAWPACK_PACKING_H

namespace jawpack {

enum class Outcome {
  packed,         // size holds the packing thickness
  falls_through,  // the offset is too large for the unpacked jaws to hold the work
  overflow,       // a value of the computation is beyond the double range
};

struct Packing {
  Outcome outcome;
  double size;
};

// The packing for jaws of face width jaw_width, work of diameter
// work_diameter and offset offset, all in the same unit. Takes any doubles: no
// dimension is tested against a range, negative ones are used as given, and
// an infinite or NaN one gives overflow.
Packing packing_size(double jaw_width, double work_diameter, double offset);

struct Offset {
  Outcome outcome;  // packed: offset holds the offset that the packing gives
  double offset;
};

// The offset that packing of thickness packing gives with the same jaws and
// work: the one for which packing_size gives that packing. The packing
// grows with the offset up to the fall-through limit, so there is exactly
// one; a packing larger than the one at the limit gives falls_through.
// Takes any doubles, negative ones as given, an infinite or NaN one giving
// overflow, and never gives a NaN.
Offset offset_for_packing(double jaw_width, double work_diameter, double packing);

}  // namespace jawpack

#endif  // JAWPACK_PACKING_H
