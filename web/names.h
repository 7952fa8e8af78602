// The names of the numbers the core and the script share.
#ifndef WEB_NAMES_H
#define WEB_NAMES_H

#include <cstddef>

namespace web {

// Composes into out, of size bytes, the JSON object of every list the
// script reads by name: the calculators (calculator_count of them, by
// their programs' names), the modes, the field states, the statuses, the
// drawing kinds and the quantities. A list that does not fit is a fault of the program.
const char* compose_names(char* out, std::size_t size, const char* const* calculators, int calculator_count);

}  // namespace web

#endif  // WEB_NAMES_H
