// jawpack: the packing to put under one jaw of a three-jaw chuck so that
// round work is held off centre by a required offset; with options, the
// offset a packing gives, or a table over a range of offsets.
#include <cstdio>

#include "calc/run.h"
#include "calc/table.h"
#include "packing.h"

namespace {

constexpr const char* kName = "jawpack";
const calc::Question kJawWidth = {"Width of chuck jaws", 0.125, 0.125 * 25.4};
const calc::Question kWorkDiameter = {"Diameter of workpiece", 1.5625, 1.5625 * 25.4};
const calc::Question kOffset = {"Required eccentric offset", 0.28125, 0.28125 * 25.4};
const calc::Question kPacking = {"Packing size", 0.4006, 10.175};
const calc::Range kInchRange = {0.03125, 0.5, 0.03125};
const calc::Range kMillimetreRange = {0.5, 12.5, 0.5};

constexpr const char* kFallsThrough = "Work will fall through unpacked jaws.";

void packing_dialogue(const calc::Units& units) {
  const double jaw_width = calc::ask_length(kName, kJawWidth, units);
  const double work_diameter = calc::ask_length(kName, kWorkDiameter, units);
  const double offset = calc::ask_length(kName, kOffset, units);
  const jawpack::Packing packing = jawpack::packing_size(jaw_width, work_diameter, offset);
  switch (packing.outcome) {
    case jawpack::Outcome::overflow: calc::overflow_stop(kName);
    case jawpack::Outcome::falls_through: std::puts(kFallsThrough); break;
    case jawpack::Outcome::packed:
      std::putchar('\n');
      calc::print_length("Required Packing Size", packing.size, units);
      break;
  }
}

void offset_dialogue(const calc::Units& units) {
  const double jaw_width = calc::ask_length(kName, kJawWidth, units);
  const double work_diameter = calc::ask_length(kName, kWorkDiameter, units);
  const double packing = calc::ask_length(kName, kPacking, units);
  const jawpack::Offset offset = jawpack::offset_for_packing(jaw_width, work_diameter, packing);
  switch (offset.outcome) {
    case jawpack::Outcome::overflow: calc::overflow_stop(kName);
    case jawpack::Outcome::falls_through: std::puts(kFallsThrough); break;
    case jawpack::Outcome::packed: calc::print_offset(kName, "Eccentric offset", offset.offset, units); break;
  }
}

void table_dialogue(const calc::Units& units) {
  const double jaw_width = calc::ask_length(kName, kJawWidth, units);
  const double work_diameter = calc::ask_length(kName, kWorkDiameter, units);
  calc::run_table(kName, kInchRange, kMillimetreRange, units, "Packing", [&](double offset) -> calc::Cell {
    const jawpack::Packing packing = jawpack::packing_size(jaw_width, work_diameter, offset);
    switch (packing.outcome) {
      case jawpack::Outcome::packed: return {calc::Cell::Kind::length, packing.size, nullptr};
      case jawpack::Outcome::falls_through: return {calc::Cell::Kind::words, 0.0, "falls through"};
      case jawpack::Outcome::overflow: break;
    }
    return {calc::Cell::Kind::overflow, 0.0, nullptr};
  });
}

const calc::ModeOption kModes[] = {
    {calc::Mode::reverse, "reverse", 'r', "give the offset at which a packing size holds the work",
     offset_dialogue},
    {calc::Mode::table, "table", 't', "give the packing for each offset of a range", table_dialogue},
};

const calc::Program kProgram = {
    kName,
    "THREE JAW ECCENTRIC PACKING CALCULATION",
    "Work out the packing to put under one jaw of a three-jaw chuck so that round\n"
    "work is held off centre.",
    packing_dialogue,
    kModes,
    sizeof kModes / sizeof kModes[0],
};

}  // namespace

int main(int argc, char** argv) { return calc::run(argc, argv, kProgram); }
