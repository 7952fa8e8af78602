// Parsing the command line of a calculator.
#include "calc/options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

#include "calc/form.h"
#include "calc/language.h"
#include "calc/run.h"

namespace calc {
namespace {

// --mm, --help and --version, and room for every mode a program may offer.
constexpr int kCommonOptions = 3;
constexpr int kMostModes = 8;

[[noreturn]] void usage_error(const char* program) {
  // TRANSLATORS: %s is the program's name; keep --help as it is, an option.
  std::fprintf(stderr, _("Try '%s --help'.\n"), program);
  std::exit(2);
}

// One option of the help: its letters, and what it does in at most 61
// columns.
void print_option(char letter, const char* name, const char* what) {
  std::printf("  -%c, --%-10s%s\n", letter, name, what);
}

// The text of where the dial goes for the form first and every later form
// that shares it, under a heading that names their options: whole
// sentences for one, two or three options, the most any text is shared by.
void print_dial(const Program& program, int first) {
  const char* dial = program.forms[first].dial;
  const char* options[kMostModes] = {};
  int sharing = 0;
  for (int j = first; j < program.form_count && sharing < kMostModes; ++j) {
    if (program.forms[j].dial == dial) options[sharing++] = program.forms[j].option;
  }
  std::putchar('\n');
  // TRANSLATORS: the heading of a text on where the dial indicator goes,
  // for the options named (--reverse, --table); keep each "--%s".
  if (sharing == 1) std::printf(_("How to measure, for --%s:\n"), options[0]);
  // TRANSLATORS: as "How to measure, for --%s:", for two options.
  if (sharing == 2) std::printf(_("How to measure, for --%s and --%s:\n"), options[0], options[1]);
  // TRANSLATORS: as "How to measure, for --%s:", for three options.
  if (sharing == 3) std::printf(_("How to measure, for --%s, --%s and --%s:\n"), options[0], options[1], options[2]);
  std::fputs(_(dial), stdout);
}

[[noreturn]] void help(const Program& program) {
  // TRANSLATORS: %s is the program's name. OPTION stands for any of the
  // options listed below; it may be translated.
  std::printf(_("Usage: %s [OPTION]...\n"), program.name);
  std::printf("%s\n", _(program.purpose));
  // TRANSLATORS: lines of at most 79 columns. Every length shown here is
  // read the same in every language, with a point or a comma: write the
  // decimal numbers with the language's own sign, and keep the units mm,
  // cm, in and thou, the fractions and the inch mark as they are.
  std::fputs(_("Asks for each length on standard input; an empty answer takes the default\n"
               "shown. A length may be a decimal number, with a point or a comma (3,175),\n"
               "or a fraction (1/8, 1 9/16, 1-9/16, 9 / 32), and may carry its unit (25.4 mm,\n"
               "2.5 cm, 1 in, 1/8\", 3 thou): it is converted into the units asked for.\n"),
             stdout);
  std::putchar('\n');
  print_option('m', "mm", _("every length in millimetres instead of inches"));
  for (int i = 1; i < program.form_count; ++i) {
    const Form& f = program.forms[i];
    print_option(f.letter, f.option, _(f.help));
  }
  print_option('h', "help", _("show this help and exit"));
  print_option('V', "version", _("show the version and exit"));
  std::putchar('\n');
  std::fputs(_("Of the options that choose what is asked, one may be given at a time.\n"), stdout);
  // Each text of where the dial goes once, after the options it is for.
  for (int i = 1; i < program.form_count; ++i) {
    const char* dial = program.forms[i].dial;
    bool told = dial == nullptr;
    for (int j = 1; j < i && !told; ++j) told = program.forms[j].dial == dial;
    if (!told) print_dial(program, i);
  }
  std::exit(finish(program.name));
}

[[noreturn]] void version(const Program& program) {
  // TRANSLATORS: the program's name, the package's name in brackets and
  // the version; the package's name stays as it is.
  std::printf(_("%s (eccentric-calculators) %s\n"), program.name, ECCENTRICS_VERSION);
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
      // TRANSLATORS: the program's name, then two of its options, such as
      // --table and --reverse, which stay as they are.
      std::fprintf(stderr, _("%s: --%s and --%s cannot be used together\n"), program.name, chosen->option,
                   mode->option);
      usage_error(program.name);
    }
    chosen = mode;
    options.mode = mode->mode;
  }
  if (optind < argc) {
    // TRANSLATORS: the program's name, then the argument as it was typed.
    std::fprintf(stderr, _("%s: unexpected argument '%s'\n"), program.name, argv[optind]);
    usage_error(program.name);
  }
  return options;
}

}  // namespace calc
