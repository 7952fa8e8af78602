// What both calculators do around their formula: asking for a length,
// the overflow stop and the checked end of a run.
#ifndef CALC_RUN_H
#define CALC_RUN_H

namespace calc {

// Ends the run: flushes standard output, prints "<program>: floating-point
// overflow" as a line on standard error and exits with status 1.
[[noreturn]] void overflow_stop(const char* program);

// Ends the run through overflow_stop when value is not finite.
void require_finite(const char* program, double value);

// Asks for one length in inches with the question and its default, and
// returns the answer or the default; an answer beyond the double range ends
// the run through overflow_stop.
double ask_inches(const char* program, const char* question, double dflt);

// Flushes and closes standard output. Returns the exit status: 0, or 1
// after printing "<program>: write error on standard output" as a line on
// standard error when anything of the dialogue could not be written.
int finish(const char* program);

}  // namespace calc

#endif  // CALC_RUN_H
