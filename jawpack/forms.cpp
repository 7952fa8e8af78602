#include "forms.h"

#include "packing.h"

namespace jawpack {
namespace {

constexpr const char* kFallsThrough = "Work will fall through unpacked jaws.";

const calc::Question kJawWidth = {"Width of chuck jaws", 0.125, 0.125 * 25.4};
const calc::Question kWorkDiameter = {"Diameter of workpiece", 1.5625, 1.5625 * 25.4};
const calc::Question kOffset = {"Required eccentric offset", 0.28125, 0.28125 * 25.4};
const calc::Question kPacking = {"Packing size", 0.4006, 10.175};
const calc::Question kFirstOffset = {"First offset", 0.03125, 0.5};
const calc::Question kLastOffset = {"Last offset", 0.5, 12.5};
const calc::Question kStep = {"Step", 0.03125, 0.5};
const calc::Question kPackingUsed = {"Packing used", 0.4006, 10.175};
const calc::Question kReading = {"Dial indicator reading", 0.5625, 14.2875};
const calc::Question kJawReadings[] = {
    {"Dial reading at jaw 1", 0.0, 0.0}, {"Dial reading at jaw 2", 0.0, 0.0}, {"Dial reading at jaw 3", 0.0, 0.0}};

// jaw width, work diameter, offset
void packing_answer(const double* a, const calc::Units& units, calc::Answer* out) {
  const Packing packing = packing_size(a[0], a[1], a[2]);
  switch (packing.outcome) {
    case Outcome::overflow: out->overflow = true; break;
    case Outcome::falls_through: calc::add_line(out, kFallsThrough); break;
    case Outcome::packed:
      calc::add_line(out, "");
      calc::add_length(out, "Required Packing Size", packing.size, units);
      break;
  }
}

// jaw width, work diameter, packing
void offset_answer(const double* a, const calc::Units& units, calc::Answer* out) {
  const Offset offset = offset_for_packing(a[0], a[1], a[2]);
  switch (offset.outcome) {
    case Outcome::overflow: out->overflow = true; break;
    case Outcome::falls_through: calc::add_line(out, kFallsThrough); break;
    case Outcome::packed: calc::add_offset(out, "Eccentric offset", offset.offset, units); break;
  }
}

// jaw width, work diameter, offset, packing used, dial indicator reading
void correction_answer(const double* a, const calc::Units& units, calc::Answer* out) {
  const Correction c = corrected_packing(a[0], a[1], a[2], a[3], a[4]);
  switch (c.outcome) {
    case CorrectionOutcome::overflow: out->overflow = true; break;
    case CorrectionOutcome::falls_through: calc::add_line(out, kFallsThrough); break;
    case CorrectionOutcome::reading_past_limit:
      calc::add_line(out, "Dial indicator reading is past what these jaws can hold.");
      break;
    case CorrectionOutcome::other_jaws:
      calc::add_line(out, "");
      // a thickness that shows as zero needs no packing anywhere
      if (calc::shows_as_zero(c.size, units)) {
        calc::add_length(out, "Corrected Packing Size", 0.0, units);
      } else {
        calc::add_length(out, "Packing under each of the other two jaws", c.size, units);
      }
      break;
    case CorrectionOutcome::corrected:
      calc::add_line(out, "");
      calc::add_length(out, "Corrected Packing Size", c.size, units);
      break;
  }
}

// the dial readings at jaws 1, 2 and 3
void true_up_answer(const double* a, const calc::Units& units, calc::Answer* out) {
  const TrueUp t = true_up(a[0], a[1], a[2]);
  if (t.outcome != Outcome::packed) {
    out->overflow = true;
    return;
  }
  calc::add_line(out, "");
  const char* const labels[] = {"Packing under jaw 1", "Packing under jaw 2", "Packing under jaw 3"};
  for (int j = 0; j < 3; ++j) calc::add_length(out, labels[j], t.packing[j], units);
  calc::add_length(out, "Runout before packing", t.runout, units);
}

// jaw width, work diameter
calc::Cell packing_cell(const double* a, double offset) {
  const Packing packing = packing_size(a[0], a[1], offset);
  switch (packing.outcome) {
    case Outcome::packed: return {calc::Cell::Kind::length, packing.size, nullptr};
    case Outcome::falls_through: return {calc::Cell::Kind::words, 0.0, "falls through"};
    case Outcome::overflow: break;
  }
  return {calc::Cell::Kind::overflow, 0.0, nullptr};
}

const calc::Form kForms[] = {
    {calc::Mode::dialogue, nullptr, 0, nullptr, {kJawWidth, kWorkDiameter, kOffset}, 3, packing_answer, nullptr,
     nullptr},
    {calc::Mode::reverse, "reverse", 'r', "give the offset at which a packing size holds the work",
     {kJawWidth, kWorkDiameter, kPacking}, 3, offset_answer, nullptr, nullptr},
    {calc::Mode::table, "table", 't', "give the packing for each offset of a range",
     {kJawWidth, kWorkDiameter, kFirstOffset, kLastOffset, kStep}, 5, nullptr, "Packing", packing_cell},
    {calc::Mode::correct, "correct", 'c', "correct a trial packing from the dial reading it gave",
     {kJawWidth, kWorkDiameter, kOffset, kPackingUsed, kReading}, 5, correction_answer, nullptr, nullptr},
    {calc::Mode::true_up, "true-up", 'u', "give the packing under each jaw that brings work to centre",
     {kJawReadings[0], kJawReadings[1], kJawReadings[2]}, 3, true_up_answer, nullptr, nullptr},
};

const calc::Program kProgram = {
    "jawpack",
    "THREE JAW ECCENTRIC PACKING CALCULATION",
    "Work out the packing to put under one jaw of a three-jaw chuck so that round\n"
    "work is held off centre.",
    kForms,
    sizeof kForms / sizeof kForms[0],
};

}  // namespace

const calc::Program& program() { return kProgram; }

}  // namespace jawpack
