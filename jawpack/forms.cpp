#include "forms.h"

#include <cmath>
#include <cstdio>

#include "calc/language.h"
#include "calc/length.h"
#include "packing.h"
#include "shims.h"

namespace jawpack {
namespace {

using calc::kMillimetresPerInch;
using calc::Quantity;

// TRANSLATORS: the offset is so large that the two lower jaws no longer
// push the work onto the packing under the top jaw: it is not held.
constexpr const char* kFallsThrough = N_("Work will fall through unpacked jaws.");

// TRANSLATORS: the jaws are so wide for the work that two of them (or a jaw
// and the packing under jaw 1) run into each other before they reach it.
constexpr const char* kCannotClose = N_("Jaws this wide cannot close on work this small.");
constexpr calc::Refusal kJawsMeet = {kCannotClose, Quantity::jaw_width};

// Notes where the jaws' limit lies, the last offset at which they hold the
// work, or the packing that holds it there.
void note_offset_limit(double limit, const calc::Units& units, calc::Answer* out) {
  char number[calc::kCellSize];
  calc::format_length(number, sizeof number, limit, units.decimals());
  // TRANSLATORS: after "Work will fall through unpacked jaws.": the largest
  // offset at which the jaws still hold this work; %s %s is the length and
  // its unit, "0.5232 in".
  std::snprintf(out->note.emplace().text, sizeof out->note->text, _("The largest offset these jaws hold is %s %s."),
                number, units.name());
}

void note_packing_limit(double w, double d, const calc::Units& units, calc::Answer* out) {
  const Packing most = packing_size(w, d, fall_through_limit(w, d));
  const Packed* held = std::get_if<Packed>(&most);
  if (held == nullptr) return;
  char number[calc::kCellSize];
  calc::format_length(number, sizeof number, held->size, units.decimals());
  // TRANSLATORS: after "Work will fall through unpacked jaws.", when a
  // packing was typed: the thickest packing under jaw 1 with which the jaws
  // still hold this work; %s %s is the length and its unit, "0.6802 in".
  std::snprintf(out->note.emplace().text, sizeof out->note->text, _("The largest packing these jaws hold is %s %s."),
                number, units.name());
}

// The boxes the page groups the lengths in.
// TRANSLATORS: the page's headings of the boxes its lengths are grouped
// in: the range of a table's offsets, the chuck's jaws, the work held, the
// packing, the trial packing and its reading, the dial's readings at the
// jaws, the parent stock, the eccentric and the tube.
constexpr const char* kRange = N_("The range");
constexpr const char* kChuck = N_("The chuck");
constexpr const char* kWork = N_("The work");
constexpr const char* kPackingGroup = N_("The packing");
constexpr const char* kTrial = N_("The trial");
constexpr const char* kDial = N_("The dial");

// TRANSLATORS: the questions are asked as "<question> [0.125 in] ? ";
// each names a length of the set-up, in the trade's words.
const calc::Question kJawWidth = {Quantity::jaw_width, N_("Width of chuck jaws"), kChuck, 0.125,
                                  0.125 * kMillimetresPerInch};
const calc::Question kWorkDiameter = {Quantity::work_diameter, N_("Diameter of workpiece"), kWork, 1.5625,
                                      1.5625 * kMillimetresPerInch};
const calc::Question kOffset = {Quantity::offset, N_("Required eccentric offset"), kWork, 0.28125,
                                0.28125 * kMillimetresPerInch};
// TRANSLATORS: the thickness of the packing piece put under jaw 1.
const calc::Question kPacking = {Quantity::packing, N_("Packing size"), kPackingGroup, 0.4006, 10.175};
// TRANSLATORS: the range of a table of offsets: its first offset, its
// last, and the step from one row to the next.
const calc::Question kFirstOffset = {Quantity::first_offset, N_("First offset"), kRange, 0.03125, 0.5};
const calc::Question kLastOffset = {Quantity::last_offset, N_("Last offset"), kRange, 0.5, 12.5};
const calc::Question kStep = {Quantity::step, N_("Step"), kRange, 0.03125, 0.5};
// TRANSLATORS: the thickness of the trial packing that was put in.
const calc::Question kPackingUsed = {Quantity::packing_used, N_("Packing used"), kTrial, 0.4006, 10.175};
// TRANSLATORS: the direction of the offset, in degrees from jaw 1 towards
// jaw 2: where the packing goes (0 under jaw 1, 120 under jaw 2).
const calc::Question kAngle = {Quantity::angle, N_("Angle of the offset from jaw 1"), kWork, 0.0, 0.0, nullptr, "deg"};
// How to take the readings, in short, before the first dial question.
const calc::Question kReading = {
    // TRANSLATORS: the total swing of the dial indicator over one turn.
    Quantity::reading, N_("Dial indicator reading"), kTrial, 0.5625, 14.2875,
    // TRANSLATORS: (console only) one line of at most 79 columns, printed before the dial
    // question: where the plunger goes, and that the whole swing is read.
    N_("Dial: plunger on the work through the axis; read the whole swing over one turn.")};
const calc::Question kJawReadings[] = {
    // TRANSLATORS: the dial indicator's reading with its plunger on the work
    // in line with jaw 1, 2 or 3.
    {Quantity::jaw_reading_1, N_("Dial reading at jaw 1"), kDial, 0.0, 0.0,
     // TRANSLATORS: (console only) one line of at most 79 columns,
     // printed before
     // the three dial questions: the reading is higher where the work
     // stands out towards the dial.
     N_("Dial: plunger on the work at each jaw in turn; high where the work stands out.")},
    {Quantity::jaw_reading_2, N_("Dial reading at jaw 2"), kDial, 0.0, 0.0},
    {Quantity::jaw_reading_3, N_("Dial reading at jaw 3"), kDial, 0.0, 0.0}};

// The chuck holding work of radius r at offset e away from jaw 1, with
// packing p under jaw 1 and the three jaws closed to the same distance.
calc::Chuck* draw_chuck(calc::Drawing* d, double w, double r, double e, double p, const char* description) {
  d->description = description;
  calc::Chuck* c = &d->set_up.emplace<calc::Chuck>();
  c->jaw_width = w;
  c->work_radius = r;
  c->work_offset = e;
  for (double& face : c->face) face = r - e + p;
  c->packing[0] = p;
  return c;
}

// The set-up at offset e: held with its packing, or, past the fall-through
// limit, the jaws closed as they are at the limit, the last offset they
// hold the work at, with the work at e, past their edges.
void draw_set_up(calc::Drawing* d, double w, double diameter, double e, const Packing& packing) {
  const double r = 0.5 * diameter;
  if (const Packed* held = std::get_if<Packed>(&packing)) {
    draw_chuck(d, w, r, e, held->size,
               // TRANSLATORS: what the page's drawing shows, the start of its
               // name: the chuck seen from the front, with its jaws, packing
               // and work.
               N_("The chuck from the front: three jaws, the packing under jaw 1 at the top, and the work held "
                  "off the chuck's axis by the offset"));
    return;
  }
  if (!std::holds_alternative<FallsThrough>(packing)) return;
  const double limit = fall_through_limit(w, diameter);
  const Packing most = packing_size(w, diameter, limit);
  const Packed* held = std::get_if<Packed>(&most);
  if (held == nullptr) return;
  calc::Chuck* c = draw_chuck(d, w, r, limit, held->size,
                              // TRANSLATORS: what the page's drawing shows, the start of its
                              // name, when the work falls through: the jaws as they are at the
                              // limit, and the work at the offset typed, past their edges.
                              N_("The work falls through: at this offset its centre is past the edges of the two "
                                 "lower jaws, which no longer push it onto the packing"));
  c->work_offset = e;
  c->limit = limit;
}

void packing_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], e = a[Quantity::offset];
  const Packing packing = packing_size(w, d, e);
  switch (outcome_of(packing)) {
    case Outcome::overflow: out->overflow(); return;
    case Outcome::falls_through:
      calc::add_line(out, _(kFallsThrough));
      note_offset_limit(fall_through_limit(w, d), units, out);
      break;
    case Outcome::packed: {
      const double size = std::get_if<Packed>(&packing)->size;
      calc::add_line(out, "");
      // TRANSLATORS: a result line, "<label> = 0.4006 in": the thickness of
      // the packing to put under jaw 1.
      calc::add_length(out, _("Required Packing Size"), size, units);
      if (faces_meet(w, d, e, size)) out->cannot = kJawsMeet;
      break;
    }
  }
  draw_set_up(&out->drawing, w, d, e, packing);
}

void offset_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], p = a[Quantity::packing];
  const Offset offset = offset_for_packing(w, d, p);
  switch (outcome_of(offset)) {
    case Outcome::overflow: out->overflow(); break;
    case Outcome::falls_through:
      calc::add_line(out, _(kFallsThrough));
      note_packing_limit(w, d, units, out);
      break;
    case Outcome::packed: {
      const double e = std::get_if<HeldAt>(&offset)->offset;
      // TRANSLATORS: a result line, "<label> = 0.2812 in": the offset the
      // packing gives.
      calc::add_offset(out, _("Eccentric offset"), e, units);
      if (faces_meet(w, d, e, p)) out->cannot = kJawsMeet;
      draw_chuck(&out->drawing, w, 0.5 * d, e, p,
                 N_("The chuck from the front: three jaws, the packing under jaw 1 at the top, and the work held "
                    "off the chuck's axis by the offset it gives"));
      break;
    }
  }
}

void correction_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], e = a[Quantity::offset];
  const double trial = a[Quantity::packing_used];
  const Correction c = corrected_packing(w, d, e, trial, a[Quantity::reading]);
  switch (outcome_of(c)) {
    case CorrectionOutcome::overflow: out->overflow(); break;
    case CorrectionOutcome::falls_through:
      calc::add_line(out, _(kFallsThrough));
      note_offset_limit(fall_through_limit(w, d), units, out);
      draw_set_up(&out->drawing, w, d, e, FallsThrough{});
      return;
    case CorrectionOutcome::negative_reading: calc::add_line(out, _(calc::kNegativeReading)); break;
    case CorrectionOutcome::reading_past_limit:
      // TRANSLATORS: the reading typed is more than any packing under jaw 1
      // can give with these jaws and this work.
      calc::add_line(out, _("Dial indicator reading is past what these jaws can hold."));
      break;
    case CorrectionOutcome::other_jaws: {
      const UnderOtherJaws& under = *std::get_if<UnderOtherJaws>(&c);
      calc::add_line(out, "");
      // Left in, the trial packing would hold the work off by more than
      // the offset wanted; out, a thickness that shows as zero is the
      // whole correction.
      // TRANSLATORS: an instruction to the machinist: the correction goes under
      // the other two jaws instead.
      calc::add_line(out, _("Take the trial packing out from under jaw 1."));
      if (!calc::shows_as_zero(under.size, units)) {
        calc::add_length(out, _("Packing under each of the other two jaws"), under.size, units);
      }
      // Jaw 1 bare on the work at the offset wanted; jaws 2 and 3 as far
      // out as the packing the formula gives and the packing under them.
      // Jaw 1 so stands proud of the other two by the chuck's error, as
      // with the corrected packing.
      calc::Chuck* chuck = draw_chuck(&out->drawing, w, 0.5 * d, e, 0.0,
                                      N_("The chuck from the front: jaw 1 bare, the packing under jaws 2 and 3 pushing "
                                         "the work towards jaw 1, and the work at the offset wanted"));
      for (int j = 1; j < 3; ++j) {
        chuck->face[j] += under.wanted + under.size;
        chuck->packing[j] = under.size;
      }
      break;
    }
    case CorrectionOutcome::corrected: {
      const Corrected& corrected = *std::get_if<Corrected>(&c);
      calc::add_line(out, "");
      // TRANSLATORS: a result line, "<label> = 0.4152 in": the packing to put
      // in instead of the trial one.
      calc::add_length(out, _("Corrected Packing Size"), corrected.size, units);
      // Jaws 2 and 3 where the formula's packing puts them for the offset
      // wanted; jaw 1 out from them by the chuck's error, which the
      // corrected packing takes up, so that all three hold the work.
      calc::Chuck* chuck = draw_chuck(&out->drawing, w, 0.5 * d, e, corrected.size,
                                      N_("The chuck from the front: the corrected packing under jaw 1, the trial "
                                         "packing outlined, and the work at the offset wanted"));
      const double r = 0.5 * d;
      chuck->face[1] = chuck->face[2] = r - e + corrected.wanted;
      if (trial >= 0.0) chuck->trial = trial;
      break;
    }
  }
  // the jaws closed on the work at the offset wanted, whatever the trial gave
  const Packing wanted = packing_size(w, d, e);
  const Packed* held = std::get_if<Packed>(&wanted);
  if (held != nullptr && faces_meet(w, d, e, held->size)) out->cannot = kJawsMeet;
}

void true_up_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const TrueUp trued = true_up(a[Quantity::jaw_reading_1], a[Quantity::jaw_reading_2], a[Quantity::jaw_reading_3]);
  const Trued* found = std::get_if<Trued>(&trued);
  if (found == nullptr) {
    out->overflow();
    return;
  }
  const Trued& t = *found;
  calc::add_line(out, "");
  // TRANSLATORS: result lines, "<label> = 0.0030 in": the packing under
  // each jaw that brings the work to centre.
  const char* const labels[] = {_("Packing under jaw 1"), _("Packing under jaw 2"), _("Packing under jaw 3")};
  for (int j = 0; j < 3; ++j) calc::add_length(out, labels[j], t.packing[j], units);
  // TRANSLATORS: a result line: the total indicator runout the three
  // readings show, before any packing is put in.
  calc::add_length(out, _("Runout before packing"), t.runout, units);
  calc::Drawing* drawing = &out->drawing;
  calc::Centring& centring = drawing->set_up.emplace<calc::Centring>();
  for (int j = 0; j < 3; ++j) centring.packing[j] = t.packing[j];
  drawing->description =
      N_("The chuck from the front: jaws 1, 2 and 3, each with its packing drawn thicker than it is, and the work "
         "brought onto the axis");
}

// The chuck holding work of diameter d at offset e at the angle, with the
// packings under the jaws and the jaws closed to the same distance.
void draw_at_angle(calc::Drawing* drawing, double w, double d, double e, double angle, const Packings& packing,
                   const char* description) {
  drawing->description = description;
  calc::Chuck* c = &drawing->set_up.emplace<calc::Chuck>();
  c->jaw_width = w;
  c->work_radius = 0.5 * d;
  c->work_offset = e;
  for (int j = 0; j < 3; ++j) {
    c->face[j] = packing.face[j] + packing.size[j];
    c->packing[j] = packing.size[j];
  }
  // a turn less a sliver below zero rounds to a whole turn: that is 0
  const double turn = std::fmod(angle, 360.0), from_jaw_1 = turn < 0.0 ? turn + 360.0 : turn + 0.0;
  c->angle = from_jaw_1 < 360.0 ? from_jaw_1 : 0.0;
}

void angle_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], e = a[Quantity::offset];
  const double angle = a[Quantity::angle];
  const AngledPacking packing = packing_at_angle(w, d, e, angle);
  switch (outcome_of(packing)) {
    case Outcome::overflow: out->overflow(); return;
    case Outcome::falls_through: {
      // Where the jaws closed on the work at the limit already meet, they
      // cannot close on it at the offsets before it either, and no limit
      // is worth naming.
      const double limit = fall_through_limit_at(w, d, angle);
      const AngledPacking at_limit = packing_at_angle(w, d, limit, angle);
      const Packings* most = std::get_if<Packings>(&at_limit);
      if (most != nullptr && faces_meet_at(w, most->face)) {
        out->cannot = kJawsMeet;
        return;
      }
      calc::add_line(out, _(kFallsThrough));
      note_offset_limit(limit, units, out);
      if (most != nullptr) {
        draw_at_angle(&out->drawing, w, d, limit, angle, *most,
                      // TRANSLATORS: what the page's drawing shows, the start of its
                      // name, when the work at an angle falls through: the jaws as
                      // they are at the limit, and the work at the offset typed.
                      N_("The work falls through: at this offset and angle the jaws no longer push it onto the "
                         "packings"));
        calc::Chuck* c = std::get_if<calc::Chuck>(&out->drawing.set_up);
        c->work_offset = e;
        c->limit = limit;
      }
      return;
    }
    case Outcome::packed: break;
  }
  const Packings& held = *std::get_if<Packings>(&packing);
  calc::add_line(out, "");
  const char* const labels[] = {_("Packing under jaw 1"), _("Packing under jaw 2"), _("Packing under jaw 3")};
  for (int j = 0; j < 3; ++j) calc::add_length(out, labels[j], held.size[j], units);
  calc::add_length(out, _("Dial indicator reading"), 2.0 * e, units);
  if (faces_meet_at(w, held.face)) out->cannot = kJawsMeet;
  draw_at_angle(&out->drawing, w, d, e, angle, held,
                // TRANSLATORS: what the page's drawing shows, the start of its
                // name, for an offset at an angle.
                N_("The chuck from the front: three jaws, the packings under the jaws at the angle from jaw 1, and "
                   "the work held off the chuck's axis by the offset, the other way"));
}

calc::Cell packing_cell(const calc::Lengths& a, double offset, calc::Drawing* drawing) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter];
  const Packing packing = packing_size(w, d, offset);
  switch (outcome_of(packing)) {
    case Outcome::packed: {
      if (drawing != nullptr) draw_set_up(drawing, w, d, offset, packing);
      const double size = std::get_if<Packed>(&packing)->size;
      if (faces_meet(w, d, offset, size)) return kJawsMeet;
      return calc::CellLength{size};
    }
    case Outcome::falls_through:
      if (drawing != nullptr) draw_set_up(drawing, w, d, offset, packing);
      // TRANSLATORS: a table's row in place of the packing: the work falls
      // through the jaws at this offset. Keep it short.
      return calc::CellWords{N_("falls through")};
    case Outcome::overflow: break;
  }
  return calc::CellOverflow{};
}

// Rows that fall through leave the table's last offsets unexplained: the
// note says where the jaws' limit lies.
void packing_note(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  note_offset_limit(fall_through_limit(a[Quantity::jaw_width], a[Quantity::work_diameter]), units, out);
}

// --- the stack of shims at hand nearest the packing ---

static_assert(kMostShims == calc::kMostListed, "the list holds as many pieces as the search weighs");

// Key steel and parallels, thickest first, then the blades of a feeler
// gauge: what a drawer by the lathe commonly holds.
constexpr calc::ListDefault kShimsInDrawer = {
    "1/2 3/8 5/16 1/4 3/16 1/8 0.025 0.02 0.015 0.01 0.008 0.006 0.005 0.004 0.003 0.002",
    "10 8 6 5 4 3 0.5 0.4 0.3 0.25 0.2 0.15 0.1 0.05"};
// TRANSLATORS: the thicknesses of the shims (key steel, parallels, feeler
// gauge blades) in the drawer, from which the packing is stacked.
const calc::Question kShims = {Quantity::shims, N_("Shims at hand"), kPackingGroup, 0.0, 0.0, nullptr,
                               nullptr,         &kShimsInDrawer};

static_assert(kMostInStack <= calc::kMostTerms, "a line sums every piece of a stack");

// "Stack of shims = 0.3750 + 0.0250 = 0.4000 in": the pieces, thickest
// first, then their sum; a single piece or none is its sum alone.
void add_stack(const Stack& stack, const calc::Units& units, calc::Answer* out) {
  // TRANSLATORS: a result line, "<label> = 0.3750 + 0.0250 = 0.4000 in":
  // the pieces of the stack of shims nearest the packing, and their sum.
  calc::add_sum(out, _("Stack of shims"), stack.pieces, stack.count, stack.thickness, units);
}

// "Offset with that stack = 0.2808 in (0.0005 in short)": the offset the
// stack gives, and how far it is from the one asked where they do not
// agree to the decimals shown.
void add_stack_offset(double given, double asked, const calc::Units& units, calc::Answer* out) {
  // TRANSLATORS: a result line, "<label> = 0.2808 in": the offset that the
  // stack of shims gives.
  calc::add_near(out, _("Offset with that stack"), given, asked, units);
}

void shims_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double w = a[Quantity::jaw_width], d = a[Quantity::work_diameter], e = a[Quantity::offset];
  // the plain dialogue's lines and drawing, then the stack's lines after them
  packing_answer(a, units, out);
  const Packing packing = packing_size(w, d, e);
  const Packed* held = std::get_if<Packed>(&packing);
  if (held == nullptr || out->overflowed()) return;
  const int kept = a.listed_count < kMostShims ? a.listed_count : kMostShims;
  for (int i = 0; i < kept; ++i) {
    if (!std::isfinite(a.listed[i])) {
      out->overflow();
      return;
    }
  }
  const Stack stack = closest_stack(a.listed, kept, held->size);
  add_stack(stack, units, out);
  const Offset given = offset_for_packing(w, d, stack.thickness);
  switch (outcome_of(given)) {
    case Outcome::overflow: out->overflow(); return;
    case Outcome::falls_through:
      // the limit beside the stack that passes it, before the share
      calc::add_line(out, _(kFallsThrough));
      note_packing_limit(w, d, units, out);
      if (out->note.has_value()) calc::add_line(out, out->note->text);
      out->note.reset();
      break;
    case Outcome::packed: {
      const double stack_offset = std::get_if<HeldAt>(&given)->offset;
      add_stack_offset(stack_offset, e, units, out);
      if (stack.count < 1) break;
      // the chuck as the stack holds the work, the stack one band a piece
      out->drawing = calc::Drawing{};
      calc::Chuck* chuck = draw_chuck(&out->drawing, w, 0.5 * d, stack_offset, stack.thickness,
                                      // TRANSLATORS: what the page's drawing shows, the start of its
                                      // name: the chuck with the stack of shims under jaw 1, each
                                      // piece a band, and the work at the offset the stack gives.
                                      N_("The chuck from the front: three jaws, the stack of shims under jaw 1 at the "
                                         "top, a band for each piece, and the work held off the chuck's axis by the "
                                         "offset the stack gives"));
      // from the work outwards, the thickest next to it
      if (stack.count > 1) {
        for (int i = 0; i < stack.count; ++i) chuck->bands[i] = stack.pieces[i];
        chuck->band_count = stack.count;
      }
      break;
    }
  }
  char share[calc::kCellSize];
  calc::format_length(share, sizeof share, offset_per_packing(w, d, e), 2);
  char line[calc::kMostLabelBytes + calc::kCellSize];
  // TRANSLATORS: a result line: dE/dP, how far the offset moves for each
  // thousandth (or hundredth of a millimetre) more or less packing; %s is
  // a number such as 0.77.
  std::snprintf(line, sizeof line, _("The offset moves %s times any change in the packing."), share);
  calc::add_line(out, line);
}

// What the stack's lines say, for --help.
const char kShimsExplained[] =
    // TRANSLATORS: lines of at most 79 columns, under "For --shims:" in the
    // help: what the stack and the share line say, with an example each.
    // Write the decimal numbers with the language's own sign, as the
    // result lines show them; keep the units, the fractions and the list.
    N_("The stack is the one of at most 6 of the shims at hand, listed with blanks or\n"
       "semicolons between them (3/8 in; 1-9/16; 25 thou), a thickness listed twice\n"
       "being two pieces, whose thickness comes closest to the packing, with the\n"
       "fewest pieces among those, thickest first. For a packing of 0.4006 in from\n"
       "3/8 in and 0.025 in: Stack of shims = 0.3750 + 0.0250 = 0.4000 in. The offset\n"
       "that stack gives follows, with how far it falls short of the offset asked or\n"
       "goes over it. The last line is how far the offset moves for a change in the\n"
       "packing: at 0.77 times, a thou more packing moves the work 0.00077 in further\n"
       "off centre. The default list is key steel of 1/2, 3/8, 5/16, 1/4, 3/16 and\n"
       "1/8 in with the blades of a feeler gauge from 0.025 in down to 0.002 in; with\n"
       "--mm, 10 mm down to 3 mm with blades from 0.5 mm down to 0.05 mm.\n");

// Where the dial goes for a swing over one turn, and for a reading at each jaw.
const char kSwing[] =
    // TRANSLATORS: lines of at most 79 columns, under "How to measure": where
    // the dial indicator's plunger goes and what is read, for a swing over one
    // turn.
    N_("Set the dial indicator's plunger on the work's surface, square to it and aimed\n"
       "through the chuck's axis, and turn the chuck slowly by hand through one whole\n"
       "turn. The dial indicator reading is the total swing of the needle, from its\n"
       "lowest to its highest: twice the offset.\n");
const char kAtEachJaw[] =
    // TRANSLATORS: lines of at most 79 columns, under "How to measure": the
    // reading at each jaw must rise where the work stands out towards the dial.
    N_("Set the plunger on the work in line with jaw 1, aimed through the axis, and\n"
       "turn the chuck by hand from jaw to jaw, writing down the reading in line with\n"
       "each. The reading must rise where the work stands out towards the dial (the\n"
       "plunger pushed in): the packing then goes under the jaws that read high. If\n"
       "your dial reads the other way, change the signs first: with them reversed the\n"
       "packings double the error instead of taking it out.\n");
// The offset and its angle from the high point, for a true-up.
const char kHighPoint[] =
    // TRANSLATORS: lines of at most 79 columns, under "How to measure": the
    // question at an angle also brings work to centre from its high point.
    N_("The same question brings work to centre from its high point. Set the dial\n"
       "indicator's plunger on the work's surface, square to it and aimed through the\n"
       "chuck's axis, and turn the chuck slowly by hand through one whole turn. The\n"
       "offset is half the total swing of the needle. Stop the chuck where the reading\n"
       "is highest, with the high point under the plunger: the angle is the plunger's\n"
       "from jaw 1, counted towards jaw 2 (jaw 2 at 120, jaw 3 at 240). The packing\n"
       "then goes under the jaws nearest the high point.\n");

// What each form asks, in order.
const calc::Question kPackingAsks[] = {kJawWidth, kWorkDiameter, kOffset};
const calc::Question kOffsetAsks[] = {kJawWidth, kWorkDiameter, kPacking};
const calc::Question kTableAsks[] = {kJawWidth, kWorkDiameter, kFirstOffset, kLastOffset, kStep};
const calc::Question kCorrectAsks[] = {kJawWidth, kWorkDiameter, kOffset, kPackingUsed, kReading};
const calc::Question kAngleAsks[] = {kJawWidth, kWorkDiameter, kOffset, kAngle};
const calc::Question kShimsAsks[] = {kJawWidth, kWorkDiameter, kOffset, kShims};

// Each form's name on the page's choice; its key in a link is its mode's.
// TRANSLATORS: the page's choices of question, each a short heading: the
// packing for an offset wanted, the offset a packing gives, a table of
// offsets, correcting a trial packing from its dial reading, and packing
// each jaw to bring work to centre.
constexpr const char* kPackingChoice = N_("Packing for an offset");
constexpr const char* kOffsetChoice = N_("Offset from a packing");
// TRANSLATORS: a choice of question: a table of offsets (a chart, not
// the dial indicator); the tube's choices have it too.
constexpr const char* kTableChoice = N_("Table");
constexpr const char* kCorrectChoice = N_("Correct a trial packing");
// TRANSLATORS: a choice of question: packing each jaw to bring work to
// centre.
constexpr const char* kCentreChoice = N_("Bring work to centre");
// TRANSLATORS: a choice of question: the packings under two jaws for an
// offset in a direction given as an angle from jaw 1.
constexpr const char* kAngleChoice = N_("Packings for an offset at an angle");
// TRANSLATORS: a choice of question, in a word: the stack of the
// shims at hand that comes nearest the packing.
constexpr const char* kShimsChoice = N_("Shims");

// What the last row the jaws hold, drawn, is called.
// TRANSLATORS: the start of the name of a table's drawing, as "The row at
// offset %s %s, chosen. ": when it is the last row whose work the jaws
// hold.
constexpr const char* kLastHeld = N_("The row at offset %s %s, the last the jaws hold. ");

constexpr calc::TableColumn kPackingTable = {
    // TRANSLATORS: the header of the table's middle column, the packing for
    // each offset, stands before the unit in brackets: keep it short.
    N_("Packing"),
    // TRANSLATORS: a packing table's caption: the jaws' width, the work's
    // diameter, and the first and last offsets, each with its unit.
    N_("Packing under one jaw for %s %s jaws and %s %s work, offsets %s to %s %s"), kLastHeld, kLastHeld, packing_cell,
    packing_note};

const calc::Form kForms[] = {
    {calc::Mode::dialogue, kPackingChoice, nullptr, kPackingAsks, calc::ResultLines{packing_answer}, nullptr},
    // TRANSLATORS: (console only) each option's help is one line of at
    // most 61 columns, after the option.
    {calc::Mode::reverse, kOffsetChoice, N_("give the offset at which a packing size holds the work"), kOffsetAsks,
     calc::ResultLines{offset_answer}, kSwing},
    // TRANSLATORS: (console only) an option's help, as above.
    {calc::Mode::table, kTableChoice, N_("give the packing for each offset of a range"), kTableAsks, kPackingTable,
     kSwing},
    // TRANSLATORS: (console only) an option's help, as above.
    {calc::Mode::correct, kCorrectChoice, N_("correct a trial packing from the dial reading it gave"), kCorrectAsks,
     calc::ResultLines{correction_answer}, kSwing},
    // TRANSLATORS: (console only) an option's help, as above.
    {calc::Mode::true_up, kCentreChoice, N_("give the packing under each jaw that brings work to centre"), kJawReadings,
     calc::ResultLines{true_up_answer}, kAtEachJaw},
    // TRANSLATORS: (console only) an option's help, as above.
    {calc::Mode::angle, kAngleChoice, N_("give the packings for an offset at an angle from jaw 1"), kAngleAsks,
     calc::ResultLines{angle_answer}, kHighPoint},
    // TRANSLATORS: (console only) an option's help, as above.
    {calc::Mode::shims, kShimsChoice, N_("give the stack of the shims at hand nearest the packing"), kShimsAsks,
     calc::ResultLines{shims_answer}, nullptr, kShimsExplained},
};

const calc::Program kProgram = {
    "jawpack",
    // TRANSLATORS: the page's choices of calculator: the packing under one
    // jaw of a three-jaw chuck, and the tube an eccentric is turned in.
    {"packing", N_("Packing under one jaw")},
    // TRANSLATORS: (console only) the title, printed first; capitals as a
    // heading.
    N_("THREE JAW ECCENTRIC PACKING CALCULATION"),
    // TRANSLATORS: (console only) what --help says the program does, in lines of at
    // most 79 columns.
    N_("Work out the packing to put under one jaw of a three-jaw chuck so that round\n"
       "work is held off centre."),
    kForms,
};

}  // namespace

const calc::Program& program() { return kProgram; }

}  // namespace jawpack
