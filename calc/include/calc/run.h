// A calculator's run on the console: asking for lengths, printing the
// answer, the overflow stop and the checked end of a run.
#ifndef CALC_RUN_H
#define CALC_RUN_H

#include "calc/answer.h"
#include "calc/form.h"
#include "calc/options.h"

namespace calc {

// Ends the run: flushes standard output, prints "<program>: floating-point
// overflow" as a line on standard error and exits with status 1.
[[noreturn]] void overflow_stop(const char* program);

// Ends the run through overflow_stop when value is not finite.
void require_finite(const char* program, double value);

// Prints the question's line before it, when it has one, asks the question
// in the run's units, showing the default of that unit, and stores into
// answers the answer or the default, and whether the answer was not read
// as a length (see read_whole_length; an empty one is no such answer). One
// beyond the double range ends the run through overflow_stop. A question
// for a list asks with its default list shown and keeps the list read, or
// the default, in answers (see read_length_list).
void ask_length(const char* program, const Question& question, const Units& units, Lengths* answers);

// Prints the answer's lines, or ends the run through overflow_stop when it
// has a value beyond the double range.
void print_answer(const char* program, const Answer& answer);

// The whole run: parses the command line (see parse_options), prints the
// title as a line and an empty line, asks the questions of the form the
// options choose, prints its answer (see answer_of) or its table, or for
// a table the refusals of its answers not read or below zero or of a row's
// set-up, or its rows and the note after them (see table_lines), and
// returns the status of finish.
int run(int argc, char** argv, const Program& program);

// Flushes and closes standard output. Returns the exit status: 0, or 1
// after printing "<program>: write error on standard output" as a line on
// standard error when anything of the dialogue could not be written.
int finish(const char* program);

}  // namespace calc

#endif  // CALC_RUN_H
