/*
 * Hands out one shared list pointing at each calculator's program.
 */
#include "programs/programs.h"

#include "ecctube/forms.h"
#include "jawpack/forms.h"

namespace programs {

const std::array<const calc::Program*, 2>& all() {
  // Static, so the reference returned stays valid after the call.
  static const std::array<const calc::Program*, 2> programs = {&jawpack::program(), &ecctube::program()};
  return programs;
}

}  // namespace programs
