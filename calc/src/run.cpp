#include "calc/run.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "valio/valio.h"

namespace calc {

void overflow_stop(const char* program) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: floating-point overflow\n", program);
  std::exit(1);
}

void require_finite(const char* program, double value) {
  if (!std::isfinite(value)) overflow_stop(program);
}

double ask_inches(const char* program, const char* question, double dflt) {
  double value = dflt;
  valio::vin(question, &value, "lf", dflt, "in");
  require_finite(program, value);
  return value;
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
