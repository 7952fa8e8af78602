// ecctube: the diameter of tube needed to turn an eccentric of a required
// offset from parent stock; with options, the largest offset a tube
// allows, or a table over a range of offsets.
#include <cstdio>

#include "calc/run.h"
#include "calc/table.h"
#include "tube.h"

namespace {

constexpr const char* kName = "ecctube";
const calc::Question kStockDiameter = {"Diameter of parent stock", 1.0, 1.0 * 25.4};
const calc::Question kOffset = {"Required eccentric offset", 0.1, 0.1 * 25.4};
const calc::Question kTube = {"Diameter of tube", 1.3115, 33.312};
const calc::Range kInchRange = {0.05, 0.5, 0.05};
const calc::Range kMillimetreRange = {1.0, 12.0, 1.0};

void tube_dialogue(const calc::Units& units) {
  const double stock_diameter = calc::ask_length(kName, kStockDiameter, units);
  const double offset = calc::ask_length(kName, kOffset, units);
  const ecctube::Tube tube = ecctube::tube_diameter(stock_diameter, offset);
  if (tube.outcome != ecctube::Outcome::sized) calc::overflow_stop(kName);
  std::putchar('\n');
  calc::print_length("Diameter of required tube", tube.diameter, units);
}

void offset_dialogue(const calc::Units& units) {
  const double stock_diameter = calc::ask_length(kName, kStockDiameter, units);
  const double tube = calc::ask_length(kName, kTube, units);
  const ecctube::Offset offset = ecctube::offset_for_tube(stock_diameter, tube);
  switch (offset.outcome) {
    case ecctube::Outcome::overflow: calc::overflow_stop(kName);
    case ecctube::Outcome::too_small: std::puts("Tube is smaller than the parent stock."); break;
    case ecctube::Outcome::sized: calc::print_offset(kName, "Largest eccentric offset", offset.offset, units); break;
  }
}

void table_dialogue(const calc::Units& units) {
  const double stock_diameter = calc::ask_length(kName, kStockDiameter, units);
  calc::run_table(kName, kInchRange, kMillimetreRange, units, "Tube", [&](double offset) -> calc::Cell {
    const ecctube::Tube tube = ecctube::tube_diameter(stock_diameter, offset);
    switch (tube.outcome) {
      case ecctube::Outcome::sized: return {calc::Cell::Kind::length, tube.diameter, nullptr};
      case ecctube::Outcome::too_small:
      case ecctube::Outcome::overflow: break;
    }
    return {calc::Cell::Kind::overflow, 0.0, nullptr};
  });
}

const calc::ModeOption kModes[] = {
    {calc::Mode::reverse, "reverse", 'r', "ask for a tube diameter and give the largest offset it allows",
     offset_dialogue},
    {calc::Mode::table, "table", 't', "give the tube diameter for each offset of a range", table_dialogue},
};

const calc::Program kProgram = {
    kName,
    "TUBE SIZE FOR TURNING ECCENTRICS",
    "Work out the diameter of tube needed to turn an eccentric of a required offset\n"
    "from parent stock.",
    tube_dialogue,
    kModes,
    sizeof kModes / sizeof kModes[0],
};

}  // namespace

int main(int argc, char** argv) { return calc::run(argc, argv, kProgram); }
