// Parsing the command line of a calculator.
#include "calc/options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

#include "calc/run.h"

namespace calc {
namespace {

[[noreturn]] void usage_error(const char* program) {
  std::fprintf(stderr, "Try '%s --help'.\n", program);
  std::exit(2);
}

[[noreturn]] void help(const Program& program) {
  std::printf(
      "Usage: %s [OPTION]...\n"
      "%s\n"
      "Asks for each length on standard input; an empty answer takes the default shown.\n"
      "\n"
      "  -m, --mm        every length in millimetres instead of inches\n"
      "  -r, --reverse   %s\n"
      "  -t, --table     %s\n"
      "  -h, --help      show this help and exit\n"
      "  -V, --version   show the version and exit\n",
      program.name, program.purpose, program.reverse, program.table);
  std::exit(finish(program.name));
}

[[noreturn]] void version(const Program& program) {
  std::printf("%s (eccentric-calculators) %s\n", program.name, ECCENTRICS_VERSION);
  std::exit(finish(program.name));
}

}  // namespace

Options parse_options(int argc, char** argv, const Program& program) {
  static const option kLongOptions[] = {
      {"mm", no_argument, nullptr, 'm'},   {"reverse", no_argument, nullptr, 'r'},
      {"table", no_argument, nullptr, 't'}, {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'}, {nullptr, 0, nullptr, 0},
  };
  // getopt_long names the program in its messages by argv[0], whatever
  // path the program was started by.
  if (argc > 0) argv[0] = const_cast<char*>(program.name);
  Options options;
  for (int c; (c = getopt_long(argc, argv, "mrthV", kLongOptions, nullptr)) != -1;) {
    switch (c) {
      case 'm': options.millimetres = true; break;
      case 'r': options.reverse = true; break;
      case 't': options.table = true; break;
      case 'h': help(program);
      case 'V': version(program);
      default: usage_error(program.name);  // getopt_long has named the problem
    }
  }
  if (optind < argc) {
    std::fprintf(stderr, "%s: unexpected argument '%s'\n", program.name, argv[optind]);
    usage_error(program.name);
  }
  if (options.reverse && options.table) {
    std::fprintf(stderr, "%s: --reverse and --table cannot be used together\n", program.name);
    usage_error(program.name);
  }
  return options;
}

Units units_of(const Options& options) {
  return options.millimetres ? Units{"mm", 3, true} : Units{"in", 4, false};
}

}  // namespace calc
