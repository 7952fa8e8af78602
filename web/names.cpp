// The names the script reads the core's numbers by: each list the core
// and the script share, as JSON, each name with its number.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "calc/drawing.h"
#include "calc/form.h"
#include "calc/language.h"
#include "calc/mode.h"
#include "web/calculators.h"
#include "web/core.h"
#include "web/names.h"

namespace web {
namespace {

// A text composed into a buffer of the page's. The lists it holds are
// fixed, so a text that would not fit is a fault of the program.
struct Composer {
  char* text;
  std::size_t size;
  std::size_t used;
};

void append(Composer* c, const char* piece) {
  const int n = std::snprintf(c->text + c->used, c->size - c->used, "%s", piece);
  if (n < 0 || static_cast<std::size_t>(n) >= c->size - c->used) std::abort();
  c->used += static_cast<std::size_t>(n);
}

// Appends "key":{"name":0,...} for a list of names, each its position.
void append_list(Composer* c, const char* key, const char* const* names, std::size_t count) {
  char number[16];
  append(c, "\"");
  append(c, key);
  append(c, "\":{");
  for (std::size_t i = 0; i < count; ++i) {
    append(c, i ? ",\"" : "\"");
    append(c, names[i]);
    std::snprintf(number, sizeof number, "\":%d", static_cast<int>(i));
    append(c, number);
  }
  append(c, "}");
}

template <std::size_t N>
void append_list(Composer* c, const char* key, const char* const (&names)[N]) {
  append_list(c, key, names, N);
}

// Appends text as a JSON string (see json_escape).
void append_quoted(Composer* c, const char* text) {
  append(c, "\"");
  for (const char* p = text; *p != '\0'; ++p) {
    const char* escape = json_escape(*p);
    const char plain[2] = {*p, '\0'};
    append(c, escape != nullptr ? escape : plain);
  }
  append(c, "\"");
}

// Appends "key":"text".
void append_text(Composer* c, const char* key, const char* text) {
  append(c, "\"");
  append(c, key);
  append(c, "\":");
  append_quoted(c, text);
}

}  // namespace

#define CORE_NAME(name) #name,
// the modes by their names, in the order of calc::Mode
const char* const kModes[] = {CALC_MODES(CORE_NAME)};

const char* compose_page_list(char* out, std::size_t size) {
  Composer c{out, size, 0};
  int count = 0;
  const PageCalculator* calculators = page_calculators(&count);
  append(&c, "{\"calculators\":[");
  for (int i = 0; i < count; ++i) {
    const PageCalculator& calculator = calculators[i];
    const calc::Program& program = calculator.program();
    append(&c, i ? ",{" : "{");
    append_text(&c, "key", calculator.key);
    append(&c, ",");
    append_text(&c, "name", _(calculator.name));
    append(&c, ",");
    append_text(&c, "program", program.name);
    append(&c, ",\"questions\":[");
    for (int q = 0; q < calculator.question_count; ++q) {
      const PageQuestion& question = calculator.questions[q];
      const calc::Form& form = calc::form_of(program, question.mode);
      append(&c, q ? ",{" : "{");
      append_text(&c, "key", question.key);
      append(&c, ",");
      append_text(&c, "name", _(question.name));
      append(&c, ",");
      append_text(&c, "mode", kModes[static_cast<int>(question.mode)]);
      append(&c, ",");
      append_text(&c, "option", form.option != nullptr ? form.option : "");
      char number[32];
      std::snprintf(number, sizeof number, ",\"form\":%d}", static_cast<int>(&form - program.forms));
      append(&c, number);
    }
    append(&c, "],\"groups\":[");
    for (int q = 0; q < static_cast<int>(calc::Quantity::count); ++q) {
      append(&c, q ? ",\"" : "\"");
      append(&c, calculator.groups[q] != nullptr ? _(calculator.groups[q]) : "");
      append(&c, "\"");
    }
    append(&c, "]}");
  }
  // The keys a phone's decimal keypad lacks, each with its name: the
  // fraction's stroke, the space before its fraction, and the units.
  append(&c, "],\"keys\":[[\"/\",\"/\"],[\" \",");
  // TRANSLATORS: the name a screen reader gives the page's key that types
  // a space, as between a whole number and its fraction.
  append_quoted(&c, _("Space"));
  append(&c, "]");
  for (const bool millimetres : {true, false}) {
    const char* unit = calc::units_of(millimetres).name;
    append(&c, ",[\"");
    append(&c, unit);
    append(&c, "\",\"");
    append(&c, unit);
    append(&c, "\"]");
  }
  append(&c, "]}");
  return out;
}

const char* compose_words(char* out, std::size_t size) {
  Composer c{out, size, 0};
  int count = 0;
  const PageWord* words = page_words(&count);
  append(&c, "{");
  for (int i = 0; i < count; ++i) {
    if (i) append(&c, ",");
    append_text(&c, words[i].key, _(words[i].text));
  }
  append(&c, "}");
  return out;
}

const char* compose_names(char* out, std::size_t size, const char* const* calculators, int calculator_count) {
  static const char* const states[] = {CORE_FIELD_STATES(CORE_NAME)};
  static const char* const statuses[] = {CORE_STATUSES(CORE_NAME)};
  static const char* const kinds[] = {CALC_DRAWING_KINDS(CORE_NAME)};
  static const char* const quantities[] = {CALC_QUANTITIES(CORE_NAME)};
  Composer c{out, size, 0};
  append(&c, "{");
  append_list(&c, "calculators", calculators, static_cast<std::size_t>(calculator_count));
  append(&c, ",");
  append_list(&c, "modes", kModes);
  append(&c, ",");
  append_list(&c, "states", states);
  append(&c, ",");
  append_list(&c, "statuses", statuses);
  append(&c, ",");
  append_list(&c, "kinds", kinds);
  append(&c, ",");
  append_list(&c, "quantities", quantities);
  append(&c, "}");
  return out;
}
#undef CORE_NAME

}  // namespace web
