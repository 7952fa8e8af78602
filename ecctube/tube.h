// The diameter of tube needed to turn an eccentric of a required offset from
// parent stock of a given diameter.
#ifndef ECCTUBE_TUBE_H
#define ECCTUBE_TUBE_H

namespace ecctube {

enum class Outcome {
  sized,     // diameter holds the tube diameter
  overflow,  // a value of the computation is beyond the double range
};

struct Tube {
  Outcome outcome;
  double diameter;
};

// The tube for stock of diameter stock_diameter and an offset of offset, both
// in the same unit. Takes any doubles: negative ones are used as given.
Tube tube_diameter(double stock_diameter, double offset);

}  // namespace ecctube

#endif  // ECCTUBE_TUBE_H
