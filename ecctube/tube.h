// The diameter of tube needed to turn an eccentric of a required offset from
// parent stock of a given diameter.
#ifndef ECCTUBE_TUBE_H
#define ECCTUBE_TUBE_H

#include <variant>

namespace ecctube {

// What a computation of the tube gives: its length, which only its answer
// holds, or why there is none, as a variant of its cases.
struct Overflow {};  // a value of the computation is beyond the double range

struct Sized {
  double diameter;  // the tube's
};
using Tube = std::variant<Sized, Overflow>;

// Which case a tube holds, in the order of its cases.
enum class TubeOutcome { sized, overflow };
constexpr TubeOutcome outcome_of(const Tube& tube) { return static_cast<TubeOutcome>(tube.index()); }

// The tube for stock of diameter stock_diameter and an offset of offset, both
// in the same unit. Takes any doubles: negative ones are used as given, and
// an infinite or NaN one gives overflow.
Tube tube_diameter(double stock_diameter, double offset);

struct Allowed {
  double offset;  // the largest offset the tube allows
};
struct TooSmall {};  // the tube is smaller than the stock: it allows no offset
using Offset = std::variant<Allowed, TooSmall, Overflow>;

// Which case an offset holds, in the order of its cases.
enum class OffsetOutcome { sized, too_small, overflow };
constexpr OffsetOutcome outcome_of(const Offset& offset) { return static_cast<OffsetOutcome>(offset.index()); }

// The largest offset that a tube of diameter tube allows from stock of
// diameter stock_diameter: the one for which tube_diameter gives that tube;
// any smaller offset needs a smaller tube. A tube that allows no offset of
// zero or more, one smaller than the stock, gives too_small. Takes any
// doubles, negative ones as given, an infinite or NaN one giving overflow,
// and never gives a NaN.
Offset offset_for_tube(double stock_diameter, double tube);

}  // namespace ecctube

#endif  // ECCTUBE_TUBE_H
