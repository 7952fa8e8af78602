// The command line both calculators share: the options that choose what
// a run asks and the units of its lengths, and --help and --version.
#ifndef CONSOLE_OPTIONS_H
#define CONSOLE_OPTIONS_H

#include <optional>

#include "calc/mode.h"

namespace calc {
struct Program;
}  // namespace calc

namespace console {

// The status a run ends with before its end, or none while it goes on.
using Stop = std::optional<int>;

struct Options {
  calc::Mode mode = calc::Mode::dialogue;
  bool millimetres = false;
};

// Parses the command line with getopt_long into *options. --help prints
// the usage on standard output and --version one line with the name and
// version, both stopping the run with the status of finish; an unknown
// option, an argument to an option that takes none, a stray argument, or
// two different mode options prints one line naming it and "Try 'NAME
// --help'." on standard error and stops the run with status 2. Nothing
// else is printed, and none is returned when the run goes on.
Stop parse_options(int argc, char** argv, const calc::Program& program, Options* options);

}  // namespace console

#endif  // CONSOLE_OPTIONS_H
