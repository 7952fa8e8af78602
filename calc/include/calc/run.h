// What both calculators do around their formulas: asking for a length,
// the overflow stop and the checked end of a run.
#ifndef CALC_RUN_H
#define CALC_RUN_H

#include "calc/options.h"

namespace calc {

// Ends the run: flushes standard output, prints "<program>: floating-point
// overflow" as a line on standard error and exits with status 1.
[[noreturn]] void overflow_stop(const char* program);

// Ends the run through overflow_stop when value is not finite.
void require_finite(const char* program, double value);

// A question for a length, with its default in each unit.
struct Question {
  const char* text;
  double inches;
  double millimetres;
};

// Asks the question in the run's units, showing the default of that unit,
// and returns the answer, a decimal number or a fraction, or the default;
// an answer beyond the double range ends the run through overflow_stop.
double ask_length(const char* program, const Question& question, const Units& units);

// Prints "label = value unit" as a line, with the units' decimals.
void print_length(const char* label, double value, const Units& units);

// Prints an empty line, "label = offset unit" and "Dial indicator reading =
// reading unit", the reading being twice the offset as computed: what the
// indicator shows as the work turns. A reading beyond the double range ends
// the run through overflow_stop first.
void print_offset(const char* program, const char* label, double offset, const Units& units);

// The whole run: parses the command line (see parse_options), prints the
// title as a line and an empty line, runs the dialogue the options choose,
// and returns the status of finish.
int run(int argc, char** argv, const Program& program);

// Flushes and closes standard output. Returns the exit status: 0, or 1
// after printing "<program>: write error on standard output" as a line on
// standard error when anything of the dialogue could not be written.
int finish(const char* program);

}  // namespace calc

#endif  // CALC_RUN_H
