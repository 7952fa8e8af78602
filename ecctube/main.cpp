// ecctube: the diameter of tube needed to turn an eccentric of a required
// offset from parent stock.
#include <cstdio>

#include "calc/run.h"
#include "tube.h"

namespace {

constexpr const char* kProgram = "ecctube";

}  // namespace

int main() {
  std::puts("TUBE SIZE FOR TURNING ECCENTRICS\n");
  const double stock_diameter = calc::ask_inches(kProgram, "Diameter of parent stock", 1.0);
  const double offset = calc::ask_inches(kProgram, "Required eccentric offset", 0.1);
  const ecctube::Tube tube = ecctube::tube_diameter(stock_diameter, offset);
  if (tube.outcome == ecctube::Outcome::overflow) calc::overflow_stop(kProgram);
  std::printf("\nDiameter of required tube = %.4f in\n", tube.diameter);
  return calc::finish(kProgram);
}
