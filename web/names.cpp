// The names the script reads the core's numbers by: each list the core
// and the script share, as JSON, each name with its number.
#include "web/names.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "calc/drawing.h"
#include "calc/form.h"
#include "calc/language.h"
#include "calc/mode.h"
#include "programs/programs.h"
#include "web/calculators.h"
#include "web/core.h"
#include "web/writer.h"

namespace web {
namespace {

// The lists a text holds are fixed, so one that would not fit is a fault
// of the program.
const char* whole(const Writer& w) {
  if (w.full) std::abort();
  return w.text;
}

// Writes "key":{"name":0,...} for a list of names, each its position.
void write_list(Writer* w, const char* key, const char* const* names, std::size_t count) {
  write_key(w, key);
  write(w, "{");
  for (std::size_t i = 0; i < count; ++i) {
    if (i) write(w, ",");
    write_key(w, names[i]);
    write(w, "%d", static_cast<int>(i));
  }
  write(w, "}");
}

template <std::size_t N>
void write_list(Writer* w, const char* key, const char* const (&names)[N]) {
  write_list(w, key, names, N);
}

// The box the page shows a quantity's field in, by the first of the
// program's questions that asks for it; none for a quantity it never asks.
const char* group_of(const calc::Program& program, calc::Quantity quantity) {
  for (const calc::Form& form : program.forms) {
    for (const calc::Question& q : form.questions) {
      if (q.quantity == quantity) return q.group;
    }
  }
  return nullptr;
}

}  // namespace

#define CORE_NAME(name) #name,

const char* compose_page_list(char* out, std::size_t size, const char* (*words)(const char*)) {
  Writer w(out, size);
  write(&w, "{\"calculators\":[");
  bool first = true;
  for (const calc::Program* program : programs::all()) {
    write(&w, first ? "{" : ",{");
    first = false;
    write_member(&w, "key", program->page.key);
    write(&w, ",");
    write_member(&w, "name", words(program->page.name));
    write(&w, ",");
    write_member(&w, "program", program->name);
    write(&w, ",\"questions\":[");
    for (int f = 0; f < program->forms.size(); ++f) {
      const calc::Form& form = program->forms[f];
      write(&w, f ? ",{" : "{");
      write_member(&w, "key", calc::page_key(*program, form));
      write(&w, ",");
      write_member(&w, "name", words(form.choice));
      write(&w, ",");
      write_member(&w, "mode", calc::names_of(form.mode).name);
      write(&w, ",");
      const char* option = calc::names_of(form.mode).option;
      write_member(&w, "option", option != nullptr ? option : "");
      write(&w, ",\"form\":%d}", f);
    }
    write(&w, "],\"groups\":[");
    for (int q = 0; q < static_cast<int>(calc::Quantity::count); ++q) {
      if (q) write(&w, ",");
      const char* group = group_of(*program, static_cast<calc::Quantity>(q));
      write_string(&w, group != nullptr ? words(group) : "");
    }
    write(&w, "]}");
  }
  // The keys a phone's decimal keypad lacks, each with its name: the
  // fraction's stroke, the space before its fraction, and the units.
  write(&w, "],\"keys\":[[\"/\",\"/\"],[\" \",");
  // TRANSLATORS: the name a screen reader gives the page's key that types
  // a space, as between a whole number and its fraction.
  write_string(&w, words(N_("Space")));
  write(&w, "]");
  for (const bool millimetres : {true, false}) {
    const char* unit = calc::units_of(millimetres).name();
    write(&w, ",[");
    write_string(&w, unit);
    write(&w, ",");
    write_string(&w, unit);
    write(&w, "]");
  }
  write(&w, "]}");
  return whole(w);
}

const char* compose_words(char* out, std::size_t size) {
  Writer w(out, size);
  int count = 0;
  const PageWord* words = page_words(&count);
  write(&w, "{");
  for (int i = 0; i < count; ++i) {
    if (i) write(&w, ",");
    write_member(&w, words[i].key, _(words[i].text));
  }
  write(&w, "}");
  return whole(w);
}

const char* compose_names(char* out, std::size_t size, const char* const* calculators, int calculator_count) {
  static const char* const states[] = {CORE_FIELD_STATES(CORE_NAME)};
  static const char* const statuses[] = {CORE_STATUSES(CORE_NAME)};
  static const char* const kinds[] = {CALC_DRAWING_KINDS(CORE_NAME)};
  static const char* const quantities[] = {CALC_QUANTITIES(CORE_NAME)};
  Writer w(out, size);
  write(&w, "{");
  write_list(&w, "calculators", calculators, static_cast<std::size_t>(calculator_count));
  write(&w, ",");
  const char* modes[std::size(calc::kModeNames)];
  for (std::size_t i = 0; i < std::size(modes); ++i) modes[i] = calc::kModeNames[i].name;
  write_list(&w, "modes", modes);
  write(&w, ",");
  write_list(&w, "states", states);
  write(&w, ",");
  write_list(&w, "statuses", statuses);
  write(&w, ",");
  write_list(&w, "kinds", kinds);
  write(&w, ",");
  write_list(&w, "quantities", quantities);
  write(&w, "}");
  return whole(w);
}
#undef CORE_NAME

}  // namespace web
