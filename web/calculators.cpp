// The page's calculators, questions, groups and keys: the one list the
// page builds its form from.
#include "web/calculators.h"

#include "ecctube/forms.h"
#include "jawpack/forms.h"

namespace web {
namespace {

using calc::Mode;
using calc::Quantity;

constexpr int at(Quantity q) { return static_cast<int>(q); }

// The boxes of the packing's lengths, and of the tube's.
constexpr const char* kRange = "The range";
struct Groups {
  const char* of[at(Quantity::count)];
};
constexpr Groups packing_groups() {
  Groups g{};
  g.of[at(Quantity::jaw_width)] = "The chuck";
  g.of[at(Quantity::work_diameter)] = g.of[at(Quantity::offset)] = "The work";
  g.of[at(Quantity::packing)] = "The packing";
  g.of[at(Quantity::packing_used)] = g.of[at(Quantity::reading)] = "The trial";
  g.of[at(Quantity::jaw_reading_1)] = g.of[at(Quantity::jaw_reading_2)] = g.of[at(Quantity::jaw_reading_3)] = "The dial";
  g.of[at(Quantity::first_offset)] = g.of[at(Quantity::last_offset)] = g.of[at(Quantity::step)] = kRange;
  return g;
}
constexpr Groups tube_groups() {
  Groups g{};
  g.of[at(Quantity::stock_diameter)] = "The stock";
  g.of[at(Quantity::offset)] = "The eccentric";
  g.of[at(Quantity::tube)] = "The tube";
  g.of[at(Quantity::first_offset)] = g.of[at(Quantity::last_offset)] = g.of[at(Quantity::step)] = kRange;
  return g;
}

template <std::size_t N>
PageCalculator calculator(const char* key, const char* name, const calc::Program& (*program)(),
                          const PageQuestion (&questions)[N], const Groups& groups) {
  PageCalculator c{key, name, program, {}, static_cast<int>(N), {}};
  for (std::size_t i = 0; i < N; ++i) c.questions[i] = questions[i];
  for (int q = 0; q < at(Quantity::count); ++q) c.groups[q] = groups.of[q];
  return c;
}

const PageQuestion kPackingQuestions[] = {
    {"packing", "Packing for an offset", Mode::dialogue}, {"offset", "Offset from a packing", Mode::reverse},
    {"table", "Table", Mode::table},                      {"correct", "Correct a trial packing", Mode::correct},
    {"centre", "Bring work to centre", Mode::true_up},
};
const PageQuestion kTubeQuestions[] = {
    {"tube", "Tube for an offset", Mode::dialogue},
    {"offset", "Largest offset for a tube", Mode::reverse},
    {"table", "Table", Mode::table},
};

}  // namespace

const PageCalculator* page_calculators(int* count) {
  static const PageCalculator calculators[] = {
      calculator("packing", "Packing under one jaw", jawpack::program, kPackingQuestions, packing_groups()),
      calculator("tube", "Tube for an eccentric", ecctube::program, kTubeQuestions, tube_groups()),
  };
  *count = static_cast<int>(sizeof calculators / sizeof calculators[0]);
  return calculators;
}

}  // namespace web
