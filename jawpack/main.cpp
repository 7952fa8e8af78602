// jawpack: the packing to put under one jaw of a three-jaw chuck so that
// round work is held off centre by a required offset.
#include <cstdio>

#include "calc/run.h"
#include "packing.h"

namespace {

constexpr const char* kProgram = "jawpack";

}  // namespace

int main() {
  std::puts("THREE JAW ECCENTRIC PACKING CALCULATION\n");
  const double jaw_width = calc::ask_inches(kProgram, "Width of chuck jaws", 0.125);
  const double work_diameter = calc::ask_inches(kProgram, "Diameter of workpiece", 1.5625);
  const double offset = calc::ask_inches(kProgram, "Required eccentric offset", 0.28125);
  const jawpack::Packing packing = jawpack::packing_size(jaw_width, work_diameter, offset);
  switch (packing.outcome) {
    case jawpack::Outcome::overflow:
      calc::overflow_stop(kProgram);
    case jawpack::Outcome::falls_through:
      std::puts("Work will fall through unpacked jaws.");
      break;
    case jawpack::Outcome::packed:
      std::printf("\nRequired Packing Size = %.4f in\n", packing.size);
      break;
  }
  return calc::finish(kProgram);
}
