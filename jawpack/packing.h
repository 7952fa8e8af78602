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
// work_diameter and offset offset, all in inches. Takes any doubles: no
// dimension is tested against a range, and negative ones are used as given.
Packing packing_size(double jaw_width, double work_diameter, double offset);

}  // namespace jawpack

#endif  // JAWPACK_PACKING_H
