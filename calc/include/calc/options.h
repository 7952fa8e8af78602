// The command line both calculators share: the options, and the units
// every length of a run is in.
#ifndef CALC_OPTIONS_H
#define CALC_OPTIONS_H

namespace calc {

// What --help says of a program besides its options.
struct Program {
  const char* name;     // as in its messages: "jawpack"
  const char* title;    // printed first by every mode
  const char* purpose;  // one line on what it does
  const char* reverse;  // one line on what --reverse gives
  const char* table;    // one line on what --table gives
};

struct Options {
  bool millimetres = false;
  bool reverse = false;
  bool table = false;
};

// Parses the command line with getopt_long. --help prints the usage on
// standard output and --version one line with the name and version, both
// ending the run with the status of finish; an unknown option, an argument to an
// option that takes none, a stray argument, or --reverse with --table
// prints one line naming it and "Try 'NAME --help'." on standard error and
// ends the run with status 2. Nothing else is printed.
Options parse_options(int argc, char** argv, const Program& program);

// The unit of every length of a run, and how a result shows it.
struct Units {
  const char* name;  // "in" or "mm"
  int decimals;      // of a result: 4 in inches, 3 in millimetres
  bool millimetres;
};

Units units_of(const Options& options);

}  // namespace calc

#endif  // CALC_OPTIONS_H
