// A calculator's run on the console: printing the answer, the overflow
// stop and the checked end of a run.
#ifndef CONSOLE_RUN_H
#define CONSOLE_RUN_H

#include "calc/answer.h"
#include "calc/form.h"
#include "console/options.h"

namespace console {

// Stops the run: flushes standard output, prints "<program>: floating-point
// overflow" as a line on standard error and returns status 1.
int overflow_stop(const char* program);

// Prints the answer's lines, or stops the run through overflow_stop when
// it has a value beyond the double range.
Stop print_answer(const char* program, const calc::Answer& answer);

// The whole run: parses the command line (see parse_options), prints the
// title as a line and an empty line, asks the questions of the form the
// options choose, prints its answer (see answer_of) or its table, or for
// a table the refusals of its answers not read or below zero or of a row's
// set-up, or its rows and the note after them (see table_lines), and
// returns the status of finish; or, when the run stops before its end,
// that status: 1 after an overflow, 2 after a usage error or for a table
// of no rows. main returns it.
int run(int argc, char** argv, const calc::Program& program);

// Flushes and closes standard output. Returns the exit status: 0, or 1
// after printing "<program>: write error on standard output" as a line on
// standard error when anything of the dialogue could not be written.
int finish(const char* program);

}  // namespace console

#endif  // CONSOLE_RUN_H
