// Every calculator of the project, in one list: what a front end that
// offers them all (the page) goes through, so that it names none of them.
#ifndef PROGRAMS_PROGRAMS_H
#define PROGRAMS_PROGRAMS_H

#include <array>

#include "calc/form.h"

namespace programs {

// The programs in the order a page offers them: jawpack, then ecctube.
const std::array<const calc::Program*, 2>& all();

}  // namespace programs

#endif  // PROGRAMS_PROGRAMS_H
