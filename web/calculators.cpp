// The page's calculators, questions, groups and keys: the one list the
// page builds its form from.
#include "web/calculators.h"

#include "calc/language.h"
#include "ecctube/forms.h"
#include "jawpack/forms.h"

namespace web {
namespace {

using calc::Mode;
using calc::Quantity;

constexpr int at(Quantity q) { return static_cast<int>(q); }

// The boxes of the packing's lengths, and of the tube's.
// TRANSLATORS: the page's headings of the boxes its lengths are grouped
// in: the range of a table's offsets, the chuck's jaws, the work held, the
// packing, the trial packing and its reading, the dial's readings at the
// jaws, the parent stock, the eccentric and the tube.
constexpr const char* kRange = N_("The range");
struct Groups {
  const char* of[at(Quantity::count)];
};
constexpr Groups packing_groups() {
  Groups g{};
  g.of[at(Quantity::jaw_width)] = N_("The chuck");
  g.of[at(Quantity::work_diameter)] = g.of[at(Quantity::offset)] = g.of[at(Quantity::angle)] = N_("The work");
  g.of[at(Quantity::packing)] = g.of[at(Quantity::shims)] = N_("The packing");
  g.of[at(Quantity::packing_used)] = g.of[at(Quantity::reading)] = N_("The trial");
  g.of[at(Quantity::jaw_reading_1)] = g.of[at(Quantity::jaw_reading_2)] = g.of[at(Quantity::jaw_reading_3)] = N_("The dial");
  g.of[at(Quantity::first_offset)] = g.of[at(Quantity::last_offset)] = g.of[at(Quantity::step)] = kRange;
  return g;
}
constexpr Groups tube_groups() {
  Groups g{};
  g.of[at(Quantity::stock_diameter)] = N_("The stock");
  g.of[at(Quantity::offset)] = N_("The eccentric");
  g.of[at(Quantity::tube)] = N_("The tube");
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
    // TRANSLATORS: the page's choices of question, each a short heading: the
    // packing for an offset wanted, the offset a packing gives, a table of
    // offsets, correcting a trial packing from its dial reading, and packing
    // each jaw to bring work to centre.
    {"packing", N_("Packing for an offset"), Mode::dialogue}, {"offset", N_("Offset from a packing"), Mode::reverse},
    // TRANSLATORS: a choice of question: a table of offsets (a chart, not
    // the dial indicator); the tube's choices have it too.
    {"table", N_("Table"), Mode::table},                      {"correct", N_("Correct a trial packing"), Mode::correct},
    // TRANSLATORS: a choice of question: packing each jaw to bring work to
    // centre.
    {"centre", N_("Bring work to centre"), Mode::true_up},
    // TRANSLATORS: a choice of question: the packings under two jaws for an
    // offset in a direction given as an angle from jaw 1.
    {"angle", N_("Packings for an offset at an angle"), Mode::angle},
    // TRANSLATORS: a choice of question, in a word: the stack of the
    // shims at hand that comes nearest the packing.
    {"shims", N_("Shims"), Mode::shims},
};
const PageQuestion kTubeQuestions[] = {
    // TRANSLATORS: the page's choices of question for the tube: its diameter
    // for an offset, and the largest offset a tube allows.
    {"tube", N_("Tube for an offset"), Mode::dialogue},
    // TRANSLATORS: as "Tube for an offset": the largest offset a tube allows.
    {"offset", N_("Largest offset for a tube"), Mode::reverse},
    {"table", N_("Table"), Mode::table},
};

const PageWord kWords[] = {
    // TRANSLATORS: the page's title, atop it and in the browser's tab.
    {"title", N_("Eccentric-turning calculators")},
    // TRANSLATORS: the heading over the answer the page computes.
    {"answer", N_("Answer")},
    // TRANSLATORS: the label of the choice of calculator: the packing under
    // one jaw, or the tube for an eccentric.
    {"calculator", N_("Calculator")},
    // TRANSLATORS: the label of the choice of what the calculator is asked.
    {"question", N_("Question")},
    // TRANSLATORS: the label of the choice of inches or millimetres.
    {"units", N_("Units")},
    {"inches", N_("Inches")},
    {"millimetres", N_("Millimetres")},
    {"language", N_("Language")},
    {"lengths_in", N_("Lengths in inches")},
    {"lengths_mm", N_("Lengths in millimetres")},
    // TRANSLATORS: the page reads a length the same in every language,
    // with a point or a comma: keep the examples as they are.
    {"hint", N_("Type a length as a decimal (0.125, or 3,175 with a decimal comma), as a fraction (1/8 or 1 9/16), "
                "or with its unit (25 mm or 1/8 in).")},
    // TRANSLATORS: the name of the page's drawing of the set-up, a sketch
    // with its dimensions.
    {"drawing", N_("Drawing")},
    // TRANSLATORS: the name of the row of keys under a field (/, space, mm,
    // in) that a phone's decimal keypad lacks.
    {"more_keys", N_("More keys")},
    // TRANSLATORS: the heading over where the dial indicator goes.
    {"measure", N_("How to measure")},
    {"no_answer", N_("No drawing: there is no answer to show")},
    // TRANSLATORS: the hint under a table on screen: a row clicked, or
    // Enter pressed on the row with focus, is the one the drawing shows.
    {"choose_row", N_("Click a row, or press Enter on it, to draw it.")},
    // TRANSLATORS: the line a printed card starts with: %s is the
    // calculator, %s the question, as the page's choices name them.
    {"card_in", N_("%s: %s, lengths in inches")},
    // TRANSLATORS: as "%s: %s, lengths in inches", in millimetres.
    {"card_mm", N_("%s: %s, lengths in millimetres")},
    // TRANSLATORS: the installed app's name under its icon on a phone's
    // home screen, beside the title as its full name: a word or two, at
    // most 12 characters.
    {"app_short_name", N_("Eccentrics")},
    // TRANSLATORS: what the installed app is for, in the phone's or the
    // desktop's list of apps.
    {"app_description", N_("Packing under one jaw of a three-jaw chuck, and the tube for an eccentric")},
};

}  // namespace

const PageWord* page_words(int* count) {
  *count = static_cast<int>(sizeof kWords / sizeof kWords[0]);
  return kWords;
}

const PageCalculator* page_calculators(int* count) {
  static const PageCalculator calculators[] = {
      // TRANSLATORS: the page's choices of calculator: the packing under one
      // jaw of a three-jaw chuck, and the tube an eccentric is turned in.
      calculator("packing", N_("Packing under one jaw"), jawpack::program, kPackingQuestions, packing_groups()),
      calculator("tube", N_("Tube for an eccentric"), ecctube::program, kTubeQuestions, tube_groups()),
  };
  *count = static_cast<int>(sizeof calculators / sizeof calculators[0]);
  return calculators;
}

}  // namespace web
