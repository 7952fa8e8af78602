// The names the script reads the core's numbers by: each list the core
// and the script share, as JSON, each name with its number.
#include <cstdio>
#include <cstdlib>

#include "calc/drawing.h"
#include "calc/form.h"
#include "calc/options.h"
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

}  // namespace

#define CORE_NAME(name) #name,
const char* compose_names(char* out, std::size_t size, const char* const* calculators, int calculator_count) {
  static const char* const modes[] = {CALC_MODES(CORE_NAME)};
  static const char* const states[] = {CORE_FIELD_STATES(CORE_NAME)};
  static const char* const statuses[] = {CORE_STATUSES(CORE_NAME)};
  static const char* const kinds[] = {CALC_DRAWING_KINDS(CORE_NAME)};
  static const char* const quantities[] = {CALC_QUANTITIES(CORE_NAME)};
  Composer c{out, size, 0};
  append(&c, "{");
  append_list(&c, "calculators", calculators, static_cast<std::size_t>(calculator_count));
  append(&c, ",");
  append_list(&c, "modes", modes);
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
