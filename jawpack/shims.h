// The stack of shims, of those at hand, that comes closest to a packing.
#ifndef JAWPACK_SHIMS_H
#define JAWPACK_SHIMS_H

namespace jawpack {

// The most pieces a list of shims at hand may hold, and the most a stack
// is built of: a short stack is a better one, each interface adding its
// film of oil and dust to the thickness.
constexpr int kMostShims = 64;
constexpr int kMostInStack = 6;

struct Stack {
  int count;                    // 0 for no piece at all
  double pieces[kMostInStack];  // thickest first
  double thickness;             // their sum
};

// Of the stacks of at most kMostInStack pieces from the count pieces at
// pieces (at most kMostShims, each used once; a thickness listed twice is
// two pieces), one whose thickness comes closest to packing, with the
// fewest pieces among those; two thicknesses within a billionth of the
// packing's size (or of one) apart count as the same. Exact: every such
// stack is weighed. Uses a workspace of its own, so it is not reentrant.
// Takes finite pieces and packing; a count outside [0, kMostShims] gives
// the stack of no piece.
Stack closest_stack(const double* pieces, int count, double packing);

}  // namespace jawpack

#endif  // JAWPACK_SHIMS_H
