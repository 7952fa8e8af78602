// The lists the core composes for the script, as JSON: the names of the
// numbers they share, the page's calculators and the page's own words.
#ifndef WEB_NAMES_H
#define WEB_NAMES_H

#include <cstddef>

namespace web {

// Composes into out, of size bytes, the JSON object of every list the
// script reads by name: the calculators (calculator_count of them, by
// their programs' names), the modes, the field states, the statuses, the
// drawing kinds and the quantities. A list that does not fit is a fault of the program.
const char* compose_names(char* out, std::size_t size, const char* const* calculators, int calculator_count);

// Composes into out the JSON of the page's calculators, each with its
// program's name, its questions (with the form each asks and the option
// that asks it on the console) and its groups, and the keys under a field,
// each of their words as words(message) gives it in the language spoken.
const char* compose_page_list(char* out, std::size_t size, const char* (*words)(const char*));

// Composes into out the JSON object of the page's own words, each in the
// language spoken, by key.
const char* compose_words(char* out, std::size_t size);

}  // namespace web

#endif  // WEB_NAMES_H
