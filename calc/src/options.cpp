// Parsing the command line of a calculator.
#include "calc/options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

#include "calc/form.h"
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
      "shown. A length may be a decimal number, with a point or a comma (3,175),\n"
      "or a fraction (1/8, 1 9/16, 1-9/16, 9 / 32), and may carry its unit (25.4 mm,\n"
      "2.5 cm, 1 in, 1/8\", 3 thou): it is converted into the units asked for.\n"
      "\n"
      "  -m, --mm        every length in millimetres instead of inches\n",
      program.name, program.purpose);
  for (int i = 1; i < program.form_count; ++i) {
    const Form& f = program.forms[i];
    std::printf("  -%c, --%-10s%s\n", f.letter, f.option, f.help);
  }
  std::printf(
      "  -h, --help      show this help and exit\n"
      "  -V, --version   show the version and exit\n"
      "\n"
      "Of the options that choose what is asked, one may be given at a time.\n");
  // Each text of where the dial goes once, after the options it is for.
  for (int i = 1; i < program.form_count; ++i) {
    const char* dial = program.forms[i].dial;
    bool told = dial == nullptr;
    for (int j = 1; j < i && !told; ++j) told = program.forms[j].dial == dial;
    if (told) continue;
    int sharing = 0;
    for (int j = i; j < program.form_count; ++j) sharing += program.forms[j].dial == dial;
    std::printf("\nHow to measure, for");
    for (int j = i, named = 0; j < program.form_count; ++j) {
      if (program.forms[j].dial != dial) continue;
      ++named;
      std::printf("%s--%s", named == 1 ? " " : named == sharing ? " and " : ", ", program.forms[j].option);
    }
    std::printf(":\n%s", dial);
  }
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
  // every form but the dialogue has an option
  const Form* modes = program.forms + 1;
  const int mode_count = program.form_count - 1 < kMostModes ? program.form_count - 1 : kMostModes;
  for (int i = 0; i < mode_count; ++i) {
    long_options[kCommonOptions + i] = {modes[i].option, no_argument, nullptr, modes[i].letter};
    short_options[kCommonOptions + i] = modes[i].letter;
  }
  long_options[kCommonOptions + mode_count] = {nullptr, 0, nullptr, 0};
  short_options[kCommonOptions + mode_count] = '\0';
  // getopt_long names the program in its messages by argv[0]; the name
  // replaces the path the program was started by, so that they say
  // "jawpack: ..." like every other message of the program.
  if (argc > 0) argv[0] = const_cast<char*>(program.name);
  Options options;
  const Form* chosen = nullptr;
  for (int c; (c = getopt_long(argc, argv, short_options, long_options, nullptr)) != -1;) {
    if (c == 'm') {
      options.millimetres = true;
      continue;
    }
    if (c == 'h') help(program);
    if (c == 'V') version(program);
    const Form* mode = nullptr;
    for (int i = 0; i < mode_count; ++i) {
      if (modes[i].letter == c) mode = &modes[i];
    }
    if (mode == nullptr) usage_error(program.name);  // getopt_long has named the problem
    if (chosen != nullptr && chosen->mode != mode->mode) {
      std::fprintf(stderr, "%s: --%s and --%s cannot be used together\n", program.name, chosen->option, mode->option);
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

}  // namespace calc
