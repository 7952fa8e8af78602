// The stack of shims nearest a packing against a search of every stack,
// and the share of a change in the packing that reaches the offset against
// the slope of the reverse formula.
#include "shims.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "packing.h"
#include "results.h"

namespace {

using jawpack::closest_stack;
using jawpack::Stack;

struct Weighed {
  double distance;
  int count;
};

// Every subset of at most six of the pieces, weighed as the search weighs.
Weighed every_stack(const std::vector<double>& pieces, double packing) {
  const int n = static_cast<int>(pieces.size());
  const double same = 1e-9 * std::fmax(1.0, std::fabs(packing));
  Weighed best{std::fabs(packing), 0};
  std::vector<int> at;
  // depth-first over the subsets in ascending order of places
  const auto walk = [&](auto&& self, int from, double sum) -> void {
    const double distance = std::fabs(sum - packing);
    const int count = static_cast<int>(at.size());
    if (distance < best.distance - same || (distance <= best.distance + same && count < best.count)) {
      best = {distance, count};
    }
    if (count == jawpack::kMostInStack) return;
    for (int i = from; i < n; ++i) {
      at.push_back(i);
      self(self, i + 1, sum + pieces[i]);
      at.pop_back();
    }
  };
  walk(walk, 0, 0.0);
  return best;
}

// The stack is drawn from the list, each piece once, thickest first, and
// its thickness is its pieces' sum.
void expect_drawn_from(const Stack& stack, std::vector<double> pieces) {
  ASSERT_GE(stack.count, 0);
  ASSERT_LE(stack.count, jawpack::kMostInStack);
  double sum = 0.0;
  for (int i = 0; i < stack.count; ++i) {
    if (i > 0) {
      EXPECT_GE(stack.pieces[i - 1], stack.pieces[i]);
    }
    const auto found = std::find(pieces.begin(), pieces.end(), stack.pieces[i]);
    ASSERT_NE(found, pieces.end()) << "piece " << stack.pieces[i] << " not in the list, or used twice";
    pieces.erase(found);
    sum += stack.pieces[i];
  }
  EXPECT_EQ(stack.thickness, sum);
}

void expect_as_every_stack(const std::vector<double>& pieces, double packing) {
  const Stack stack = closest_stack(pieces.data(), static_cast<int>(pieces.size()), packing);
  expect_drawn_from(stack, pieces);
  const Weighed best = every_stack(pieces, packing);
  EXPECT_NEAR(std::fabs(stack.thickness - packing), best.distance, 1e-12) << "packing " << packing;
  EXPECT_EQ(stack.count, best.count) << "packing " << packing;
}

TEST(ClosestStack, AsCloseAndAsShortAsEveryStackOfSix) {
  const std::vector<double> drawer = {0.5,   0.375, 0.3125, 0.25,  0.1875, 0.125, 0.025, 0.02,
                                      0.015, 0.01,  0.008,  0.006, 0.005,  0.004, 0.003, 0.002};
  const struct {
    std::vector<double> pieces;
    std::vector<double> packings;
  } cases[] = {
      // key steel and feeler blades, at packings of every size they reach
      {drawer, {0.0, 0.0015, 0.4006, 0.4, 0.7518, 1.0, 1.2, 1.3, 2.0, 5.0}},
      // a thickness listed twice is two pieces
      {{0.1, 0.1, 0.1, 0.25}, {0.2, 0.3, 0.35, 0.45, 0.55, 0.7}},
      // more pieces than a stack holds, all alike
      {std::vector<double>(12, 0.01), {0.05, 0.06, 0.07, 0.2}},
      // pieces of no thickness are never worth a place in the stack
      {{0.0, 0.0, 0.2, 0.1}, {0.0, 0.1, 0.3, 0.31}},
      // none at all
      {{}, {0.0, 0.4}},
      // millimetres
      {{10, 8, 6, 5, 4, 3, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05}, {10.175295908525001, 7.163, 0.01, 44.0}},
  };
  for (const auto& c : cases) {
    for (double packing : c.packings) expect_as_every_stack(c.pieces, packing);
  }
  // lists of random thousandths and of random thicknesses, up to 30 pieces
  std::mt19937_64 random(29);
  for (int trial = 0; trial < 60; ++trial) {
    const int n = 1 + static_cast<int>(random() % (trial < 50 ? 16 : 30));
    std::vector<double> pieces;
    for (int i = 0; i < n; ++i) {
      pieces.push_back(trial % 2 == 0 ? static_cast<double>(random() % 500) / 1000.0
                                      : std::uniform_real_distribution<double>(0.0, 0.5)(random));
    }
    expect_as_every_stack(pieces, std::uniform_real_distribution<double>(0.0, 2.0)(random));
  }
}

TEST(ClosestStack, WorkedStacks) {
  const struct {
    std::vector<double> pieces;
    double packing;
    std::vector<double> stack;
  } cases[] = {
      // one that meets the packing exactly, of the fewest pieces that do
      {{0.1, 0.025, 0.375, 0.2, 0.2}, 0.4, {0.375, 0.025}},
      {{0.2, 0.2, 0.4}, 0.4, {0.4}},
      // the nearest, above the packing or below it
      {{0.25, 0.125, 0.03}, 0.4, {0.25, 0.125, 0.03}},
      {{0.25, 0.125, 0.02}, 0.4, {0.25, 0.125, 0.02}},
      {{0.25, 0.125, 0.05}, 0.41, {0.25, 0.125, 0.05}},
      {{0.25, 0.125, 0.05}, 0.39, {0.25, 0.125}},
      // six pieces at most
      {std::vector<double>(10, 0.01), 0.1, {0.01, 0.01, 0.01, 0.01, 0.01, 0.01}},
      // thinner than any piece
      {{0.25, 0.125}, 0.05, {}},
  };
  for (const auto& c : cases) {
    const Stack stack = closest_stack(c.pieces.data(), static_cast<int>(c.pieces.size()), c.packing);
    EXPECT_EQ(std::vector<double>(stack.pieces, stack.pieces + stack.count), c.stack) << c.packing;
  }
  // a count of pieces outside [0, kMostShims]: the stack of no piece
  const std::vector<double> many(jawpack::kMostShims + 1, 0.1);
  for (int count : {-1, jawpack::kMostShims + 1}) {
    const Stack stack = closest_stack(many.data(), count, 0.2);
    EXPECT_EQ(stack.count, 0) << count;
    EXPECT_EQ(stack.thickness, 0.0) << count;
  }
}

TEST(ClosestStack, TheMostPiecesListedAgainstEveryStack) {
  // the search splits stacks at their third piece: pieces alike in every
  // size, where a piece used twice would come closer
  std::vector<double> pieces;
  for (int i = 0; i < jawpack::kMostShims; ++i) pieces.push_back(0.001 * (1 + i % 7));
  const Stack stack = closest_stack(pieces.data(), jawpack::kMostShims, 0.0421);
  expect_drawn_from(stack, pieces);
  EXPECT_NEAR(stack.thickness, 0.042, 1e-12);  // six of 0.007
  EXPECT_EQ(stack.count, 6);
  std::vector<double> fewer(pieces.begin(), pieces.begin() + 24);
  for (double packing : {0.0005, 0.0133, 0.0421, 0.05}) expect_as_every_stack(fewer, packing);
}

// The slope of the reverse formula, E(P), by central differences.
double slope_of_reverse(double w, double d, double p) {
  const double h = 1e-6 * std::fmax(1.0, p);
  const jawpack::Offset above = jawpack::offset_for_packing(w, d, p + h);
  const jawpack::Offset below = jawpack::offset_for_packing(w, d, p - h);
  return (jawpack::offset_of(above) - jawpack::offset_of(below)) / (2.0 * h);
}

TEST(OffsetPerPacking, TheSlopeOfTheReverseOnTheFacesAndTheEdges) {
  const double root3 = std::sqrt(3.0);
  const struct {
    double w, d, e, share;
  } cases[] = {
      {0.5, 1.0, 0.1, 2.0 / 3.0},                                    // on the faces
      {0.125, 1.5625, 0.28125, 0.7730},                              // the defaults, on the edges
      {0.125, 1.5625, (0.78125 + 0.125) / root3 * (1 - 1e-9), 1.0},  // at the limit
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(jawpack::offset_per_packing(c.w, c.d, c.e), c.share, 1e-4) << c.e;
  }
  // a sweep of set-ups within the limit, on both branches
  for (double w : {0.0, 0.125, 0.5, 1.0}) {
    for (double d : {0.5, 1.5625, 4.0}) {
      const double limit = jawpack::fall_through_limit(w, d);
      for (double f = 0.02; f < 0.99; f += 0.07) {
        const double e = f * limit;
        const jawpack::Packing p = jawpack::packing_size(w, d, e);
        ASSERT_EQ(outcome_of(p), jawpack::Outcome::packed);
        if (std::fabs(w - root3 * e) < 1e-4) continue;  // the slope's corner, below
        EXPECT_NEAR(jawpack::offset_per_packing(w, d, e), slope_of_reverse(w, d, jawpack::size_of(p)), 1e-5)
            << w << " " << d << " " << e;
      }
    }
  }
}

TEST(OffsetPerPacking, TwoThirdsAtTheFacesEdgeFromBothSides) {
  const double w = 0.125, d = 1.5625;
  const double edge = w / std::sqrt(3.0);  // the work on the faces' edges
  for (double e : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1.0), edge * (1 - 1e-6), edge * (1 + 1e-6)}) {
    EXPECT_NEAR(jawpack::offset_per_packing(w, d, e), 2.0 / 3.0, 1e-5) << e;
  }
  // the reverse's slope on each side of the corner
  const double p = jawpack::size_of(jawpack::packing_size(w, d, edge));
  const double h = 1e-7;
  const double below = (jawpack::offset_of(jawpack::offset_for_packing(w, d, p)) -
                        jawpack::offset_of(jawpack::offset_for_packing(w, d, p - h))) /
                       h;
  const double above = (jawpack::offset_of(jawpack::offset_for_packing(w, d, p + h)) -
                        jawpack::offset_of(jawpack::offset_for_packing(w, d, p))) /
                       h;
  EXPECT_NEAR(below, 2.0 / 3.0, 1e-5);
  EXPECT_NEAR(above, 2.0 / 3.0, 1e-5);
}

}  // namespace
