#include "forms.h"

#include "tube.h"

namespace ecctube {
namespace {

const calc::Question kStockDiameter = {"Diameter of parent stock", 1.0, 1.0 * 25.4};
const calc::Question kOffset = {"Required eccentric offset", 0.1, 0.1 * 25.4};
const calc::Question kTube = {"Diameter of tube", 1.3115, 33.312};
const calc::Question kFirstOffset = {"First offset", 0.05, 1.0};
const calc::Question kLastOffset = {"Last offset", 0.5, 12.0};
const calc::Question kStep = {"Step", 0.05, 1.0};

// stock diameter, offset
void tube_answer(const double* a, const calc::Units& units, calc::Answer* out) {
  const Tube tube = tube_diameter(a[0], a[1]);
  switch (tube.outcome) {
    case Outcome::sized:
      calc::add_line(out, "");
      calc::add_length(out, "Diameter of required tube", tube.diameter, units);
      break;
    case Outcome::too_small:
    case Outcome::overflow: out->overflow = true; break;
  }
}

// stock diameter, tube
void offset_answer(const double* a, const calc::Units& units, calc::Answer* out) {
  const Offset offset = offset_for_tube(a[0], a[1]);
  switch (offset.outcome) {
    case Outcome::overflow: out->overflow = true; break;
    case Outcome::too_small: calc::add_line(out, "Tube is smaller than the parent stock."); break;
    case Outcome::sized: calc::add_offset(out, "Largest eccentric offset", offset.offset, units); break;
  }
}

// stock diameter
calc::Cell tube_cell(const double* a, double offset) {
  const Tube tube = tube_diameter(a[0], offset);
  switch (tube.outcome) {
    case Outcome::sized: return {calc::Cell::Kind::length, tube.diameter, nullptr};
    case Outcome::too_small:
    case Outcome::overflow: break;
  }
  return {calc::Cell::Kind::overflow, 0.0, nullptr};
}

const calc::Form kForms[] = {
    {calc::Mode::dialogue, nullptr, 0, nullptr, {kStockDiameter, kOffset}, 2, tube_answer, nullptr, nullptr},
    {calc::Mode::reverse, "reverse", 'r', "ask for a tube diameter and give the largest offset it allows",
     {kStockDiameter, kTube}, 2, offset_answer, nullptr, nullptr},
    {calc::Mode::table, "table", 't', "give the tube diameter for each offset of a range",
     {kStockDiameter, kFirstOffset, kLastOffset, kStep}, 4, nullptr, "Tube", tube_cell},
};

const calc::Program kProgram = {
    "ecctube",
    "TUBE SIZE FOR TURNING ECCENTRICS",
    "Work out the diameter of tube needed to turn an eccentric of a required offset\n"
    "from parent stock.",
    kForms,
    sizeof kForms / sizeof kForms[0],
};

}  // namespace

const calc::Program& program() { return kProgram; }

}  // namespace ecctube
