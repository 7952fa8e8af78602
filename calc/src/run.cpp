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

double ask_length(const char* program, const Question& question, const Units& units) {
  const double dflt = units.millimetres ? question.millimetres : question.inches;
  double value = dflt;
  valio::vin_fraction(question.text, &value, dflt, units.name);
  require_finite(program, value);
  return value;
}

void print_length(const char* label, double value, const Units& units) {
  std::printf("%s = %.*f %s\n", label, units.decimals, value, units.name);
}

void print_offset(const char* program, const char* label, double offset, const Units& units) {
  const double reading = 2.0 * offset;
  require_finite(program, reading);
  std::putchar('\n');
  print_length(label, offset, units);
  print_length("Dial indicator reading", reading, units);
}

int run(int argc, char** argv, const Program& program) {
  const Options options = parse_options(argc, argv, program);
  const Units units = units_of(options);
  std::puts(program.title);
  std::putchar('\n');
  void (*dialogue)(const Units&) = program.dialogue;
  for (int i = 0; i < program.mode_count; ++i) {
    if (program.modes[i].mode == options.mode) dialogue = program.modes[i].dialogue;
  }
  dialogue(units);
  return finish(program.name);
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
