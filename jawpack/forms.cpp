#include "forms.h"

#include <initializer_list>

#include "calc/language.h"
#include "packing.h"

namespace jawpack {
namespace {

using calc::Quantity;

// TRANSLATORS: the offset is so large that the two lower jaws no longer
// push the work onto the packing under the top jaw: it is not held.
constexpr const char* kFallsThrough = N_("Work will fall through unpacked jaws.");

// TRANSLATORS: the questions are asked as "<question> [0.125 in] ? ";
// each names a length of the set-up, in the trade's words.
const calc::Question kJawWidth = {Quantity::jaw_width, N_("Width of chuck jaws"), 0.125, 0.125 * 25.4};
const calc::Question kWorkDiameter = {Quantity::work_diameter, N_("Diameter of workpiece"), 1.5625, 1.5625 * 25.4};
const calc::Question kOffset = {Quantity::offset, N_("Required eccentric offset"), 0.28125, 0.28125 * 25.4};
// TRANSLATORS: the thickness of the packing piece put under jaw 1.
const calc::Question kPacking = {Quantity::packing, N_("Packing size"), 0.4006, 10.175};
// TRANSLATORS: the range of a table of offsets: its first offset, its
// last, and the step from one row to the next.
const calc::Question kFirstOffset = {Quantity::first_offset, N_("First offset"), 0.03125, 0.5};
const calc::Question kLastOffset = {Quantity::last_offset, N_("Last offset"), 0.5, 12.5};
const calc::Question kStep = {Quantity::step, N_("Step"), 0.03125, 0.5};
// TRANSLATORS: the thickness of the trial packing that was put in.
const calc::Question kPackingUsed = {Quantity::packing_used, N_("Packing used"), 0.4006, 10.175};
// How to take the readings, in short, before the first dial question.
const calc::Question kReading = {
    // TRANSLATORS: the total swing of the dial indicator over one turn.
    Quantity::reading, N_("Dial indicator reading"), 0.5625, 14.2875,
    // TRANSLATORS: one line of at most 79 columns, printed before the dial
    // question: where the plunger goes, and that the whole swing is read.
    N_("Dial: plunger on the work through the axis; read the whole swing over one turn.")};
// TRANSLATORS: the dial indicator's reading with its plunger on the work
// in line with jaw 1, 2 or 3.
const calc::Question kJawReadings[] = {{Quantity::jaw_reading_1, N_("Dial reading at jaw 1"), 0.0, 0.0,
                                        // TRANSLATORS: one line of at most 79 columns, printed before
                                        // the three dial questions: the reading is higher where the work
                                        // stands out towards the dial.
                                        N_("Dial: plunger on the work at each jaw in turn; high where the work stands out.")},
                                       {Quantity::jaw_reading_2, N_("Dial reading at jaw 2"), 0.0, 0.0},
                                       {Quantity::jaw_reading_3, N_("Dial reading at jaw 3"), 0.0, 0.0}};

// The chuck holding work of radius r at offset e away from jaw 1, with
// packing p under jaw 1 and the three jaws closed to the same distance.
void draw_chuck(calc::Drawing* d, double w, double r, double e, double p, const char* description) {
  using calc::ChuckSlot;
  d->kind = calc::DrawingKind::chuck;
  d->description = description;
  set(d, ChuckSlot::jaw_width, w);
  set(d, ChuckSlot::work_radius, r);
  set(d, ChuckSlot::work_offset, e);
  for (ChuckSlot face : {ChuckSlot::face_1, ChuckSlot::face_2, ChuckSlot::face_3}) set(d, face, r - e + p);
  set(d, ChuckSlot::packing_1, p);
  set(d, ChuckSlot::packing_2, 0.0);
  set(d, ChuckSlot::packing_3, 0.0);
  set(d, ChuckSlot::trial, -1.0);
  set(d, ChuckSlot::falls, 0.0);
}

// The set-up at offset e: held with its packing, or, past the fall-through
// limit, the jaws closed as far as they come on this work (the packing at
// the limit under jaw 1) with the work at e, past their edges.
void draw_set_up(calc::Drawing* d, double w, double diameter, double e, const Packing& packing) {
  const double r = 0.5 * diameter;
  if (packing.outcome == Outcome::packed) {
    draw_chuck(d, w, r, e, packing.size,
               "The chuck from the front: three jaws, the packing under jaw 1 at the top, and the work held "
               "off the chuck's axis by the offset");
    return;
  }
  if (packing.outcome != Outcome::falls_through) return;
  const double limit = fall_through_limit(w, diameter);
  const Packing most = packing_size(w, diameter, limit);
  if (most.outcome != Outcome::packed) return;
  draw_chuck(d, w, r, limit, most.size,
             "The work falls through: at this offset its centre is past the edges of the two lower jaws, "
             "which no longer push it onto the packing");
  set(d, calc::ChuckSlot::work_offset, e);
  set(d, calc::ChuckSlot::falls, 1.0);
}

void packing_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], e = a[Quantity::offset];
  const Packing packing = packing_size(w, d, e);
  switch (packing.outcome) {
    case Outcome::overflow: out->overflow = true; return;
    case Outcome::falls_through: calc::add_line(out, _(kFallsThrough)); break;
    case Outcome::packed:
      calc::add_line(out, "");
      // TRANSLATORS: a result line, "<label> = 0.4006 in": the thickness of
      // the packing to put under jaw 1.
      calc::add_printed_length(out, _("Required Packing Size"), packing.size, units);
      break;
  }
  draw_set_up(&out->drawing, w, d, e, packing);
}

void offset_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], p = a[Quantity::packing];
  const Offset offset = offset_for_packing(w, d, p);
  switch (offset.outcome) {
    case Outcome::overflow: out->overflow = true; break;
    case Outcome::falls_through: calc::add_line(out, _(kFallsThrough)); break;
    case Outcome::packed:
      // TRANSLATORS: a result line, "<label> = 0.2812 in": the offset the
      // packing gives.
      calc::add_offset(out, _("Eccentric offset"), offset.offset, units);
      draw_chuck(&out->drawing, w, 0.5 * d, offset.offset, p,
                 "The chuck from the front: three jaws, the packing under jaw 1 at the top, and the work held "
                 "off the chuck's axis by the offset it gives");
      break;
  }
}

void correction_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], e = a[Quantity::offset];
  const double trial = a[Quantity::packing_used];
  const Correction c = corrected_packing(w, d, e, trial, a[Quantity::reading]);
  switch (c.outcome) {
    case CorrectionOutcome::overflow: out->overflow = true; break;
    case CorrectionOutcome::falls_through:
      calc::add_line(out, _(kFallsThrough));
      draw_set_up(&out->drawing, w, d, e, {Outcome::falls_through, 0.0});
      break;
    case CorrectionOutcome::negative_reading: calc::add_line(out, _(calc::kNegativeReading)); break;
    case CorrectionOutcome::reading_past_limit:
      // TRANSLATORS: the reading typed is more than any packing under jaw 1
      // can give with these jaws and this work.
      calc::add_line(out, _("Dial indicator reading is past what these jaws can hold."));
      break;
    case CorrectionOutcome::other_jaws: {
      calc::add_line(out, "");
      // Left in, the trial packing would hold the work off by more than
      // the offset wanted; out, a thickness that shows as zero is the
      // whole correction.
      // TRANSLATORS: an instruction to the machinist: the correction goes under
      // the other two jaws instead.
      calc::add_line(out, _("Take the trial packing out from under jaw 1."));
      if (!calc::shows_as_zero(c.size, units)) {
        calc::add_length(out, _("Packing under each of the other two jaws"), c.size, units);
      }
      // Jaw 1 bare on the work at the offset wanted; jaws 2 and 3 as far
      // out as the packing the formula gives and the packing under them.
      calc::Drawing* drawing = &out->drawing;
      draw_chuck(drawing, w, 0.5 * d, e, 0.0,
                 "The chuck from the front: jaw 1 bare, the packing under jaws 2 and 3, and the work at the "
                 "offset wanted");
      const double r = 0.5 * d;
      set(drawing, calc::ChuckSlot::face_1, r - e);
      set(drawing, calc::ChuckSlot::face_2, r - e + c.wanted + c.size);
      set(drawing, calc::ChuckSlot::face_3, r - e + c.wanted + c.size);
      set(drawing, calc::ChuckSlot::packing_2, c.size);
      set(drawing, calc::ChuckSlot::packing_3, c.size);
      break;
    }
    case CorrectionOutcome::corrected:
      calc::add_line(out, "");
      // TRANSLATORS: a result line, "<label> = 0.4152 in": the packing to put
      // in instead of the trial one.
      calc::add_length(out, _("Corrected Packing Size"), c.size, units);
      draw_chuck(&out->drawing, w, 0.5 * d, e, c.size,
                 "The chuck from the front: the corrected packing under jaw 1, the trial packing outlined, and "
                 "the work at the offset wanted");
      set(&out->drawing, calc::ChuckSlot::trial, trial >= 0.0 ? trial : -1.0);
      break;
  }
}

void true_up_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const TrueUp t = true_up(a[Quantity::jaw_reading_1], a[Quantity::jaw_reading_2], a[Quantity::jaw_reading_3]);
  switch (t.outcome) {
    case TrueUpOutcome::overflow: out->overflow = true; return;
    case TrueUpOutcome::packed: break;
  }
  calc::add_line(out, "");
  // TRANSLATORS: result lines, "<label> = 0.0030 in": the packing under
  // each jaw that brings the work to centre.
  const char* const labels[] = {_("Packing under jaw 1"), _("Packing under jaw 2"), _("Packing under jaw 3")};
  for (int j = 0; j < 3; ++j) calc::add_length(out, labels[j], t.packing[j], units);
  // TRANSLATORS: a result line: the total indicator runout the three
  // readings show, before any packing is put in.
  calc::add_length(out, _("Runout before packing"), t.runout, units);
  calc::Drawing* drawing = &out->drawing;
  drawing->kind = calc::DrawingKind::centring;
  drawing->description =
      "The chuck from the front: jaws 1, 2 and 3, each with its packing drawn thicker than it is, and the work "
      "brought onto the axis";
  set(drawing, calc::CentringSlot::packing_1, t.packing[0]);
  set(drawing, calc::CentringSlot::packing_2, t.packing[1]);
  set(drawing, calc::CentringSlot::packing_3, t.packing[2]);
}

calc::Cell packing_cell(const calc::Lengths& a, double offset, calc::Drawing* drawing) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter];
  const Packing packing = packing_size(w, d, offset);
  switch (packing.outcome) {
    case Outcome::packed:
      if (drawing != nullptr) draw_set_up(drawing, w, d, offset, packing);
      return {calc::Cell::Kind::length, packing.size, nullptr};
    case Outcome::falls_through:
      // TRANSLATORS: a table's row in place of the packing: the work falls
      // through the jaws at this offset. Keep it short.
      return {calc::Cell::Kind::words, 0.0, N_("falls through")};
    case Outcome::overflow: break;
  }
  return {calc::Cell::Kind::overflow, 0.0, nullptr};
}

const calc::Form kForms[] = {
    {calc::Mode::dialogue, nullptr, 0, nullptr, {kJawWidth, kWorkDiameter, kOffset}, 3, packing_answer, nullptr,
     nullptr},
    {calc::Mode::reverse, "reverse", 'r', N_("give the offset at which a packing size holds the work"),
     {kJawWidth, kWorkDiameter, kPacking}, 3, offset_answer, nullptr, nullptr},
    // TRANSLATORS: each help text is one line of at most 61 columns, after
    // the option.
    {calc::Mode::table, "table", 't', N_("give the packing for each offset of a range"),
     {kJawWidth, kWorkDiameter, kFirstOffset, kLastOffset, kStep}, 5, nullptr,
     // TRANSLATORS: the header of a table's middle column, the packing for
     // each offset, before the unit in brackets; keep it short.
     N_("Packing"), packing_cell},
    {calc::Mode::correct, "correct", 'c', N_("correct a trial packing from the dial reading it gave"),
     {kJawWidth, kWorkDiameter, kOffset, kPackingUsed, kReading}, 5, correction_answer, nullptr, nullptr},
    {calc::Mode::true_up, "true-up", 'u', N_("give the packing under each jaw that brings work to centre"),
     {kJawReadings[0], kJawReadings[1], kJawReadings[2]}, 3, true_up_answer, nullptr, nullptr},
};

const calc::Program kProgram = {
    "jawpack",
    // TRANSLATORS: the title, printed first; capitals as a heading.
    N_("THREE JAW ECCENTRIC PACKING CALCULATION"),
    // TRANSLATORS: what --help says the program does, in lines of at
    // most 79 columns.
    N_("Work out the packing to put under one jaw of a three-jaw chuck so that round\n"
       "work is held off centre."),
    // TRANSLATORS: lines of at most 79 columns; the options stay as they
    // are. The reading must rise where the work stands out towards the dial.
    N_("The dial indicator reading of --reverse and --correct is the total swing of\n"
       "the dial over one turn of the chuck by hand, with its plunger on the work's\n"
       "surface and aimed through the axis: twice the offset.\n"
       "The dial reading at jaw N of --true-up is taken with the plunger on the work\n"
       "in line with jaw N, turning the chuck by hand from jaw to jaw. The reading\n"
       "must rise where the work stands out towards the dial: the packing then goes\n"
       "under the jaws that read high. With the sign reversed the packings double the\n"
       "error instead of taking it out.\n"),
    kForms,
    sizeof kForms / sizeof kForms[0],
};

}  // namespace

const calc::Program& program() { return kProgram; }

}  // namespace jawpack
