// The page's own words, around the calculators' (which each program's
// forms give, see programs/programs.h).
#ifndef WEB_CALCULATORS_H
#define WEB_CALCULATORS_H

namespace web {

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
