// The diameter of tube needed to turn an eccentric of a required offset from
// parent stock of a given diameter.
#ifndef ECCTUBE_TUBE_H
#define ECCTUBE_TUBE_H

namespace ecctube {

enum class TubeOutcome {
  sized,     // diameter holds the tube
  overflow,  // a value of the computation is beyond the double range
};

struct Tube {
  TubeOutcome outcome;
  double diameter;
};

// The tube for stock of diameter stock_diameter and an offset of offset, both
// in the same unit. Takes any doubles: negative ones are used as given, and
// an infinite or NaN one gives overflow.
Tube tube_diameter(double stock_diameter, double offset);

enum class OffsetOutcome {
  sized,      // offset holds the largest offset
  too_small,  // the tube is smaller than the stock: it allows no offset
  overflow,   // a value of the computation is beyond the double range
};

struct Offset {
  OffsetOutcome outcome;
  double offset;
};

// The largest offset that a tube of diameter tube allows from stock of
// diameter stock_diameter: the one for which tube_diameter gives that tube;
// any smaller offset needs a smaller tube. A tube that allows no offset of
// zero or more, one smaller than the stock, gives too_small. Takes any
// doubles, negative ones as given, an infinite or NaN one giving overflow,
// and never gives a NaN.
Offset offset_for_tube(double stock_diameter, double tube);

}  // namespace ecctube

#endif  // ECCTUBE_TUBE_H
