// Parsing the command line of a calculator.
#include "console/options.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>

#include "calc/form.h"
#include "calc/language.h"
#include "calc/writer.h"
#include "console/run.h"

namespace console {
namespace {

using calc::Form;
using calc::Program;

// --mm, --help and --version, and room for every mode a program may offer.
constexpr int kCommonOptions = 3;
constexpr int kMostModes = 8;
static_assert(kMostModes >= static_cast<int>(calc::kMostForms) - 1, "an option for every form but the dialogue");

// One of the program's options as a usage error names it: "-x", or "--"
// and a long option's name, none longer than 20 letters.
constexpr std::size_t kTypedSize = 24;
// The names of every long option, each "--" and a name after ", ".
constexpr std::size_t kNamesSize = (kCommonOptions + kMostModes) * (kTypedSize + 2);

// Stops the run as a usage error, with status 2.
int usage_error(const char* program) {
  // TRANSLATORS: %s is the program's name; keep --help as it is, an option.
  std::fprintf(stderr, _("Try '%s --help'.\n"), program);
  return 2;
}

// The long options whose names start with the one typed in word ("--t",
// "--t=1"), each after ", ", into names; how many there are.
int options_starting(const char* word, const option* long_options, char* names, std::size_t size) {
  const char* typed = word + 2;
  const std::size_t length = std::strcspn(typed, "=");
  int found = 0;
  calc::Writer w(names, size);
  if (length == 0) return 0;
  for (const option* o = long_options; o->name != nullptr; ++o) {
    if (std::strncmp(o->name, typed, length) != 0) continue;
    calc::write(&w, "%s--%s", found > 0 ? ", " : "", o->name);
    ++found;
  }
  return found;
}

// Names the problem getopt_long found with the option it last read, in
// the program's own words, then stops the run as a usage error. error is
// what getopt_long returned ('?' or ':'), letter its optopt: 0 for a long
// option it does not know, else the option's letter; word is the element
// of the command line a long option or a missing value was read from.
int option_error(const char* program, int error, int letter, const char* word, const option* long_options,
                 const char* letters) {
  const bool known = letter != 0 && std::strchr(letters, letter) != nullptr;
  // a known letter that is refused was given to a long option
  const bool is_long = letter == 0 || (error == '?' && known) || (error == ':' && std::strncmp(word, "--", 2) == 0);
  const char* named = nullptr;
  for (const option* o = long_options; o->name != nullptr; ++o) {
    if (o->val == letter) named = o->name;
  }
  char typed[kTypedSize];  // an option the program has, "-x" or "--mm"
  if (is_long && named != nullptr) std::snprintf(typed, sizeof typed, "--%s", named);
  else std::snprintf(typed, sizeof typed, "-%c", static_cast<char>(letter));
  // an unknown long option as it was typed, whole
  const char* shown = is_long && named == nullptr ? word : typed;
  char names[kNamesSize];
  if (error == ':') {
    // TRANSLATORS: the program's name, then an option as it was typed
    // (such as --mm or -m), which is not complete without a value after it.
    std::fprintf(stderr, _("%s: option '%s' needs a value\n"), program, shown);
  } else if (known) {
    // TRANSLATORS: the program's name, then an option (such as --mm) that
    // was typed with a value after "=", which it does not take.
    std::fprintf(stderr, _("%s: option '%s' takes no value\n"), program, shown);
  } else if (is_long && options_starting(word, long_options, names, sizeof names) > 1) {
    // TRANSLATORS: the program's name, an option cut short as it was typed
    // (such as --t), then the options it could be the start of, separated
    // by commas (such as --table, --true-up).
    std::fprintf(stderr, _("%s: option '%s' could be any of %s\n"), program, shown, names);
  } else {
    // TRANSLATORS: the program's name, then an option as it was typed that
    // the program does not have (such as --inches or -x).
    std::fprintf(stderr, _("%s: unknown option '%s'\n"), program, shown);
  }
  return usage_error(program);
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
  for (int j = first; j < program.forms.size() && sharing < kMostModes; ++j) {
    if (program.forms[j].dial == dial) options[sharing++] = calc::names_of(program.forms[j].mode).option;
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

// Prints the whole help on standard output and stops the run with the
// status of finish.
int help(const Program& program) {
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
  for (int i = 1; i < program.forms.size(); ++i) {
    const Form& f = program.forms[i];
    const calc::ModeNames& names = calc::names_of(f.mode);
    print_option(names.letter, names.option, _(f.help));
  }
  print_option('h', "help", _("show this help and exit"));
  print_option('V', "version", _("show the version and exit"));
  std::putchar('\n');
  std::fputs(_("Of the options that choose what is asked, one may be given at a time.\n"), stdout);
  // Each text of where the dial goes once, after the options it is for.
  for (int i = 1; i < program.forms.size(); ++i) {
    const char* dial = program.forms[i].dial;
    bool told = dial == nullptr;
    for (int j = 1; j < i && !told; ++j) told = program.forms[j].dial == dial;
    if (!told) print_dial(program, i);
  }
  for (int i = 1; i < program.forms.size(); ++i) {
    if (program.forms[i].explained == nullptr) continue;
    std::putchar('\n');
    // TRANSLATORS: the heading of a text on what an option's lines say,
    // for the option named (--shims); keep "--%s".
    std::printf(_("For --%s:\n"), calc::names_of(program.forms[i].mode).option);
    std::fputs(_(program.forms[i].explained), stdout);
  }
  return finish(program.name);
}

// Prints the name and version as a line and stops the run with the
// status of finish.
int version(const Program& program) {
  // TRANSLATORS: the program's name, the package's name in brackets and
  // the version; the package's name stays as it is.
  std::printf(_("%s (eccentric-calculators) %s\n"), program.name, ECCENTRICS_VERSION);
  return finish(program.name);
}

}  // namespace

Stop parse_options(int argc, char** argv, const Program& program, Options* options) {
  option long_options[kCommonOptions + kMostModes + 1] = {
      {"mm", no_argument, nullptr, 'm'},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
  };
  // led by ':', so that a missing value is told from an unknown option
  char short_options[1 + kCommonOptions + kMostModes + 1] = ":mhV";
  // every form but the dialogue has an option
  const Form* modes = program.forms.begin() + 1;
  const int mode_count = program.forms.size() - 1 < kMostModes ? program.forms.size() - 1 : kMostModes;
  for (int i = 0; i < mode_count; ++i) {
    const calc::ModeNames& names = calc::names_of(modes[i].mode);
    long_options[kCommonOptions + i] = {names.option, no_argument, nullptr, names.letter};
    short_options[1 + kCommonOptions + i] = names.letter;
  }
  long_options[kCommonOptions + mode_count] = {nullptr, 0, nullptr, 0};
  short_options[1 + kCommonOptions + mode_count] = '\0';
  // The problems getopt_long finds are named by option_error, in the
  // program's own words and language, not the C library's.
  opterr = 0;
  const Form* chosen = nullptr;
  for (int c; (c = getopt_long(argc, argv, short_options, long_options, nullptr)) != -1;) {
    if (c == '?' || c == ':') {
      // a long option is the element before optind; a short one's letter is optopt
      const char* word = optind > 0 && optind <= argc ? argv[optind - 1] : "";
      return option_error(program.name, c, optopt, word, long_options, short_options + 1);
    }
    if (c == 'm') {
      options->millimetres = true;
      continue;
    }
    if (c == 'h') return help(program);
    if (c == 'V') return version(program);
    const Form* mode = nullptr;
    for (int i = 0; i < mode_count; ++i) {
      if (calc::names_of(modes[i].mode).letter == c) mode = &modes[i];
    }
    if (chosen != nullptr && chosen->mode != mode->mode) {
      // TRANSLATORS: the program's name, then two of its options, such as
      // --table and --reverse, which stay as they are.
      std::fprintf(stderr, _("%s: --%s and --%s cannot be used together\n"), program.name,
                   calc::names_of(chosen->mode).option, calc::names_of(mode->mode).option);
      return usage_error(program.name);
    }
    chosen = mode;
    options->mode = mode->mode;
  }
  if (optind < argc) {
    // TRANSLATORS: the program's name, then the argument as it was typed.
    std::fprintf(stderr, _("%s: unexpected argument '%s'\n"), program.name, argv[optind]);
    return usage_error(program.name);
  }
  return std::nullopt;
}

}  // namespace console
