// The command line both calculators share: the options, and the units
// every length of a run is in.
#ifndef CALC_OPTIONS_H
#define CALC_OPTIONS_H

namespace calc {

// What a run asks and answers. A program offers the dialogue and some of
// the others, each through an option of its own.
#define CALC_MODES(X) X(dialogue) X(reverse) X(table) X(correct) X(true_up) X(shims)
#define CALC_ENUMERATOR(name) name,
enum class Mode { CALC_MODES(CALC_ENUMERATOR) };
#undef CALC_ENUMERATOR

// The unit of every length of a run, and how a result shows it.
struct Units {
  const char* name;  // "in" or "mm"
  int decimals;      // of a result: 4 in inches, 3 in millimetres
  bool millimetres;
};

struct Program;

struct Options {
  Mode mode = Mode::dialogue;
  bool millimetres = false;
};

// Parses the command line with getopt_long. --help prints the usage on
// standard output and --version one line with the name and version, both
// ending the run with the status of finish; an unknown option, an argument
// to an option that takes none, a stray argument, or two different mode
// options prints one line naming it and "Try 'NAME --help'." on standard
// error and ends the run with status 2. Nothing else is printed.
Options parse_options(int argc, char** argv, const Program& program);

Units units_of(const Options& options);

}  // namespace calc

#endif  // CALC_OPTIONS_H
