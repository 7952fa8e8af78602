#include "forms.h"

#include "calc/language.h"
#include "calc/length.h"
#include "tube.h"

namespace ecctube {
namespace {

using calc::kMillimetresPerInch;
using calc::Quantity;

// TRANSLATORS: the questions are asked as "<question> [1 in] ? ". The
// parent stock is the round bar the eccentric is turned from; the tube's
// diameter is what the program works out.
const calc::Question kStockDiameter = {Quantity::stock_diameter, N_("Diameter of parent stock"), N_("The stock"), 1.0,
                                       1.0 * kMillimetresPerInch};
const calc::Question kOffset = {Quantity::offset, N_("Required eccentric offset"), N_("The eccentric"), 0.1,
                                0.1 * kMillimetresPerInch};
const calc::Question kTube = {Quantity::tube, N_("Diameter of tube"), N_("The tube"), 1.3115, 33.312};
// TRANSLATORS: the range of a table of offsets: its first offset, its
// last, and the step from one row to the next.
const calc::Question kFirstOffset = {Quantity::first_offset, N_("First offset"), N_("The range"), 0.05, 1.0};
const calc::Question kLastOffset = {Quantity::last_offset, N_("Last offset"), N_("The range"), 0.5, 12.0};
const calc::Question kStep = {Quantity::step, N_("Step"), N_("The range"), 0.05, 1.0};

// TRANSLATORS: the offset is the stock's radius or more, so no eccentric
// is left inside the stock.
constexpr const char* kNoEccentric = N_("No eccentric of that offset can be turned from this stock.");

// Whether an offset, not below zero, leaves no eccentric inside the stock:
// one of the stock's radius or more.
bool no_eccentric(double stock_diameter, double offset) { return offset >= 0.0 && offset >= 0.5 * stock_diameter; }

// The parent stock and the largest eccentric of the offset inside it, or
// the stock and the offset alone when it leaves none.
void draw_stock(calc::Drawing* d, double stock_diameter, double offset) {
  const double r = 0.5 * stock_diameter;
  const bool none = no_eccentric(stock_diameter, offset);
  // TRANSLATORS: what the page's drawing shows, the start of its name.
  d->description = none ? N_("The parent stock and the offset from its centre. No eccentric is drawn: an offset of "
                             "the stock's radius or more leaves none inside it")
                        : N_("The parent stock and, inside it, the largest eccentric of the offset, its centre the "
                             "offset from the stock's");
  d->set_up = calc::Tube{r, none ? std::nullopt : std::optional<double>(r - offset), offset};
}

void tube_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double d = a[Quantity::stock_diameter], e = a[Quantity::offset];
  const Tube tube = tube_diameter(d, e);
  const Sized* sized = std::get_if<Sized>(&tube);
  if (sized == nullptr) {
    out->overflow();
    return;
  }
  calc::add_line(out, "");
  // TRANSLATORS: a result line, "<label> = 1.3115 in".
  calc::add_length(out, _("Diameter of required tube"), sized->diameter, units);
  if (no_eccentric(d, e)) out->cannot = calc::Refusal{kNoEccentric, Quantity::offset};
  draw_stock(&out->drawing, d, e);
}

void offset_answer(const calc::Lengths& a, const calc::Units& units, calc::Answer* out) {
  const double d = a[Quantity::stock_diameter];
  const Offset offset = offset_for_tube(d, a[Quantity::tube]);
  switch (outcome_of(offset)) {
    case OffsetOutcome::overflow: out->overflow(); break;
    case OffsetOutcome::too_small: calc::add_line(out, _("Tube is smaller than the parent stock.")); break;
    case OffsetOutcome::sized: {
      const double allowed = std::get_if<Allowed>(&offset)->offset;
      // TRANSLATORS: a result line, "<label> = 0.2500 in": the largest offset
      // the tube allows.
      calc::add_offset(out, _("Largest eccentric offset"), allowed, units);
      if (no_eccentric(d, allowed)) out->cannot = calc::Refusal{kNoEccentric, Quantity::tube};
      draw_stock(&out->drawing, d, allowed);
      break;
    }
  }
}

calc::Cell tube_cell(const calc::Lengths& a, double offset, calc::Drawing* drawing) {
  const double d = a[Quantity::stock_diameter];
  if (no_eccentric(d, offset)) {
    if (drawing != nullptr) draw_stock(drawing, d, offset);
    // TRANSLATORS: a table's row in place of the tube and the reading: no
    // eccentric of this offset is left inside the stock. Keep it short.
    return calc::CellWords{N_("no eccentric")};
  }
  const Tube tube = tube_diameter(d, offset);
  const Sized* sized = std::get_if<Sized>(&tube);
  if (sized == nullptr) return calc::CellOverflow{};
  if (drawing != nullptr) draw_stock(drawing, d, offset);
  return calc::CellLength{sized->diameter};
}

// Where the dial goes for the swing the eccentric's set-up shows.
const char kSwing[] =
    // TRANSLATORS: lines of at most 79 columns, under "How to measure". The
    // eccentric runs true while it is turned; the parent stock around it swings.
    N_("The dial indicator reading is the total swing of the dial over one turn of the\n"
       "chuck by hand, with its plunger on the parent stock's surface and aimed through\n"
       "the axis: twice the offset. The eccentric, whose centre is on the axis while it\n"
       "is turned, runs true and shows no swing.\n");

// What each form asks, in order.
const calc::Question kTubeAsks[] = {kStockDiameter, kOffset};
const calc::Question kOffsetAsks[] = {kStockDiameter, kTube};
const calc::Question kTableAsks[] = {kStockDiameter, kFirstOffset, kLastOffset, kStep};

// Each form's name on the page's choice; its key in a link is its mode's.
// TRANSLATORS: the page's choices of question for the tube: its diameter
// for an offset, and the largest offset a tube allows.
constexpr const char* kTubeChoice = N_("Tube for an offset");
// TRANSLATORS: as "Tube for an offset": the largest offset a tube allows.
constexpr const char* kOffsetChoice = N_("Largest offset for a tube");
constexpr const char* kTableChoice = N_("Table");

constexpr calc::TableColumn kTubeTable = {
    // TRANSLATORS: the header of the table's middle column, the tube's
    // diameter for each offset, stands before the unit in brackets: keep
    // it short.
    N_("Tube"),
    // TRANSLATORS: a tube table's caption: the parent stock's diameter, and
    // the first and last offsets, each with its unit.
    N_("Tube for %s %s parent stock, offsets %s to %s %s"),
    // TRANSLATORS: the start of the name of a table's drawing, as "The row
    // at offset %s %s, chosen. ": when it shows the last row whose offset
    // leaves an eccentric inside the stock.
    N_("The row at offset %s %s, the last that leaves an eccentric. "),
    // TRANSLATORS: as "The row at offset %s %s, chosen. ", when the
    // drawing shows the table's last row.
    N_("The row at offset %s %s, the last of the table. "), tube_cell};

const calc::Form kForms[] = {
    {calc::Mode::dialogue, kTubeChoice, nullptr, kTubeAsks, calc::ResultLines{tube_answer}, nullptr},
    // TRANSLATORS: (console only) each option's help is one line of at
    // most 61 columns, after the option.
    {calc::Mode::reverse, kOffsetChoice, N_("ask for a tube diameter and give the largest offset it allows"),
     kOffsetAsks, calc::ResultLines{offset_answer}, kSwing},
    // TRANSLATORS: (console only) an option's help, as above.
    {calc::Mode::table, kTableChoice, N_("give the tube diameter for each offset of a range"), kTableAsks, kTubeTable,
     kSwing},
};

const calc::Program kProgram = {
    "ecctube",
    {"tube", N_("Tube for an eccentric")},
    // TRANSLATORS: (console only) the title, printed first; capitals as a
    // heading.
    N_("TUBE SIZE FOR TURNING ECCENTRICS"),
    // TRANSLATORS: (console only) what --help says the program does, in lines of at
    // most 79 columns.
    N_("Work out the diameter of tube needed to turn an eccentric of a required offset\n"
       "from parent stock."),
    kForms,
};

}  // namespace

const calc::Program& program() { return kProgram; }

}  // namespace ecctube
