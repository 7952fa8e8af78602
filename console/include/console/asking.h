// Asking for lengths on the console, one question after another, each
// answer read whole.
#ifndef CONSOLE_ASKING_H
#define CONSOLE_ASKING_H

#include "calc/form.h"
#include "calc/length.h"
#include "calc/mode.h"
#include "console/options.h"

namespace console {

// Asks for a length as valio's vin_read asks, and reads the answer with
// read_whole_length: the default when it is empty or missing at end of
// input, and when it is not a length or the line was cut short. Returns
// how the answer read: empty at end of input.
calc::Reading ask_for_length(const char* name, double* dest, double dflt, const char* units, bool millimetres);

// Asks for an angle as ask_for_length asks for a length, the default shown
// with unit, and reads the answer with read_whole_angle.
calc::Reading ask_for_angle(const char* name, double* dest, double dflt, const char* unit);

// Asks for a list of lengths as ask_for_length asks for a length, showing
// shown as its default and its units, and reads the answer with
// read_length_list into pieces and *count; they are left as they are when
// the answer is empty, missing at end of input, or not a list, or the line
// was cut short. Returns how the answer read: empty at end of input.
calc::Reading ask_for_list(const char* name, const char* shown, bool millimetres, double* pieces, int most, int* count);

// Prints the question's line before it, when it has one, asks the question
// in the run's units (an angle in its own), showing the default of that
// unit, and stores into answers the answer or the default, and whether the
// answer was not read as a length or an angle (see read_whole_length and
// read_whole_angle; an empty one is no such answer). A question for a list
// asks with its default list shown and keeps the list read, or the
// default, in answers (see read_length_list). One
// beyond the double range stops the run through overflow_stop.
Stop ask_length(const char* program, const calc::Question& question, const calc::Units& units, calc::Lengths* answers);

}  // namespace console

#endif  // CONSOLE_ASKING_H
