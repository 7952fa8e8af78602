// Parsing the command line of a calculator.
#include "calc/options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

#include "calc/run.h"

namespace calc {
namespace {

// --mm, --help and --version, and room for every mode a program may offer.
constexpr int kCommonOptions = 3;
constexpr int kMostModes = 8;

[[noreturn]] void usage_error(const char* program) {
  std::fprintf(stderr, "Try '%s --help'.\n", program);
  std::exit(2);
}

[[noreturn]] void help(const Program& program) {
  std::printf(
      "Usage: %s [OPTION]...\n"
      "%s\n"
      "Asks for each length on standard input; an empty answer takes the default\n"
      "shown. A length may be a decimal number or a fraction: 1/8, 1 9/16, 1-9/16.\n"
      "\n"
      "  -m, --mm        every length in millimetres instead of inches\n",
      program.name, program.purpose);
  for (int i = 0; i < program.mode_count; ++i) {
    const ModeOption& m = program.modes[i];
    std::printf("  -%c, --%-10s%s\n", m.letter, m.name, m.help);
  }
  std::printf(
      "  -h, --help      show this help and exit\n"
      "  -V, --version   show the version and exit\n"
      "\n"
      "Of the options that choose what is asked, one may be given at a time.\n");
  std::exit(finish(program.name));
}

[[noreturn]] void version(const Program& program) {
  std::printf("%s (eccentric-calculators) %s\n", program.name, ECCENTRICS_VERSION);
  std::exit(finish(program.name));
}

}  // namespace

Options parse_options(int argc, char** argv, const Program& program) {
  option long_options[kCommonOptions + kMostModes + 1] = {
      {"mm", no_argument, nullptr, 'm'},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
  };
  char short_options[kCommonOptions + kMostModes + 1] = "mhV";
  const int modes = program.mode_count < kMostModes ? program.mode_count : kMostModes;
  for (int i = 0; i < modes; ++i) {
    long_options[kCommonOptions + i] = {program.modes[i].name, no_argument, nullptr, program.modes[i].letter};
    short_options[kCommonOptions + i] = program.modes[i].letter;
  }
  long_options[kCommonOptions + modes] = {nullptr, 0, nullptr, 0};
  short_options[kCommonOptions + modes] = '\0';
  // getopt_long names the program in its messages by argv[0]; the name
  // replaces the path the program was started by, so that they say
  // "jawpack: ..." like every other message of the program.
  if (argc > 0) argv[0] = const_cast<char*>(program.name);
  Options options;
  const ModeOption* chosen = nullptr;
  for (int c; (c = getopt_long(argc, argv, short_options, long_options, nullptr)) != -1;) {
    if (c == 'm') {
      options.millimetres = true;
      continue;
    }
    if (c == 'h') help(program);
    if (c == 'V') version(program);
    const ModeOption* mode = nullptr;
    for (int i = 0; i < modes; ++i) {
      if (program.modes[i].letter == c) mode = &program.modes[i];
    }
    if (mode == nullptr) usage_error(program.name);  // getopt_long has named the problem
    if (chosen != nullptr && chosen->mode != mode->mode) {
      std::fprintf(stderr, "%s: --%s and --%s cannot be used together\n", program.name, chosen->name, mode->name);
      usage_error(program.name);
    }
    chosen = mode;
    options.mode = mode->mode;
  }
  if (optind < argc) {
    std::fprintf(stderr, "%s: unexpected argument '%s'\n", program.name, argv[optind]);
    usage_error(program.name);
  }
  return options;
}

Units units_of(const Options& options) {
  return options.millimetres ? Units{"mm", 3, true} : Units{"in", 4, false};
}

}  // namespace calc
