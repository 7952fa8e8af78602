#include "calc/run.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace calc {

void overflow_stop(const char* program) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: floating-point overflow\n", program);
  std::exit(1);
}

void require_finite(const char* program, double value) {
  if (!std::isfinite(value)) overflow_stop(program);
}

int finish(const char* program) {
  // A failed write earlier in the dialogue leaves the error flag set, even
  // when nothing is left to flush now.
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  const bool closed = std::fclose(stdout) == 0;
  if (written && closed) return 0;
  std::fprintf(stderr, "%s: write error on standard output\n", program);
  return 1;
}

}  // namespace calc
