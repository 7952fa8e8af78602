// jawpack: the packing to put under one jaw of a three-jaw chuck so that
// round work is held off centre by a required offset; with options, the
// offset a packing gives, or a table over a range of offsets.
#include <cstdio>

#include "calc/run.h"
#include "calc/table.h"
#include "packing.h"

namespace {

constexpr const char* kName = "jawpack";
const calc::Program kProgram = {
    kName,
    "THREE JAW ECCENTRIC PACKING CALCULATION",
    "Work out the packing to put under one jaw of a three-jaw chuck so that round work is held off centre.",
    "ask for a packing size and give the offset it holds the work at",
    "give the packing for each offset of a range",
};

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

struct Chuck {
  double jaw_width, work_diameter;
};

calc::Cell packing_cell(double offset, const void* context) {
  const Chuck& chuck = *static_cast<const Chuck*>(context);
  const jawpack::Packing packing = jawpack::packing_size(chuck.jaw_width, chuck.work_diameter, offset);
  switch (packing.outcome) {
    case jawpack::Outcome::packed: return {calc::Cell::length, packing.size, nullptr};
    case jawpack::Outcome::falls_through: return {calc::Cell::words, 0.0, "falls through"};
    default: return {calc::Cell::overflow, 0.0, nullptr};
  }
}

void table_dialogue(const calc::Units& units) {
  Chuck chuck;
  chuck.jaw_width = calc::ask_length(kName, kJawWidth, units);
  chuck.work_diameter = calc::ask_length(kName, kWorkDiameter, units);
  calc::run_table(kName, kInchRange, kMillimetreRange, units, {"Packing", packing_cell, &chuck});
}

}  // namespace

int main(int argc, char** argv) {
  return calc::run(argc, argv, kProgram, {packing_dialogue, offset_dialogue, table_dialogue});
}
