// The page's calculators: how it names each program, its questions and
// the groups its lengths are boxed in, and the keys a field offers.
#ifndef WEB_CALCULATORS_H
#define WEB_CALCULATORS_H

#include <cstddef>

#include "calc/form.h"

namespace web {

// A question as the page offers it: its key in a link, its name on the
// radio button, and the form of the program it asks.
struct PageQuestion {
  const char* key;
  const char* name;
  calc::Mode mode;
};

struct PageCalculator {
  const char* key;   // in a link: calc=packing
  const char* name;  // on its radio button
  const calc::Program& (*program)();
  PageQuestion questions[8];
  int question_count;
  // the box each length is shown in, by its quantity: consecutive
  // questions of one group share it
  const char* groups[static_cast<int>(calc::Quantity::count)];
};

// Every calculator of the page, in the order it offers them.
const PageCalculator* page_calculators(int* count);

// One of the page's own words, those of its headings, choices and hints
// around the calculators': the key the script finds it by, and its
// English text, a message of the catalogs.
struct PageWord {
  const char* key;
  const char* text;
};

// The page's own words.
const PageWord* page_words(int* count);

}  // namespace web

#endif  // WEB_CALCULATORS_H
