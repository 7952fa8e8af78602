// The page's own words: its headings, choices and hints.
#include "web/calculators.h"

#include "calc/language.h"

namespace web {
namespace {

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

}  // namespace web
