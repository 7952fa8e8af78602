#include "calc/run.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/language.h"
#include "calc/length.h"
#include "calc/table.h"

namespace calc {

void overflow_stop(const char* program) {
  std::fflush(stdout);
  // TRANSLATORS: %s is the program's name, jawpack or ecctube.
  std::fprintf(stderr, _("%s: floating-point overflow\n"), program);
  std::exit(1);
}

void require_finite(const char* program, double value) {
  if (!std::isfinite(value)) overflow_stop(program);
}

namespace {

// The most bytes of a list's default as a question shows it, with its unit.
constexpr std::size_t kListShownSize = 256;

void ask_list(const char* program, const Question& question, const Units& units, Lengths* answers) {
  const char* typed = units.millimetres ? question.list->millimetres : question.list->inches;
  char shown[kListShownSize];
  const int n = std::snprintf(shown, sizeof shown, "%s %s", typed, units.name);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof shown) std::abort();  // a default of the program's own
  valio::show_number_signs(shown, sizeof shown);
  int count = 0;
  if (read_length_list(typed, std::strlen(typed), units.millimetres, answers->listed, kMostListed, &count) !=
      Reading::length) {
    std::abort();
  }
  answers->listed_count = count;
  if (question.before != nullptr) std::puts(_(question.before));
  const Reading read =
      ask_for_list(_(question.text), shown, units.millimetres, answers->listed, kMostListed, &answers->listed_count);
  const int kept = answers->listed_count < kMostListed ? answers->listed_count : kMostListed;
  double thinnest = answers->listed[0];
  for (int i = 0; i < kept; ++i) {
    require_finite(program, answers->listed[i]);
    thinnest = answers->listed[i] < thinnest ? answers->listed[i] : thinnest;
  }
  (*answers)[question.quantity] = thinnest;
  answers->not_read[static_cast<int>(question.quantity)] = read == Reading::not_a_length;
}

}  // namespace

void ask_length(const char* program, const Question& question, const Units& units, Lengths* answers) {
  if (question.list != nullptr) {
    ask_list(program, question, units, answers);
    return;
  }
  const double dflt = units.millimetres ? question.millimetres : question.inches;
  if (question.before != nullptr) std::puts(_(question.before));
  double value = dflt;
  const Reading read = ask_for_length(_(question.text), &value, dflt, units.name, units.millimetres);
  require_finite(program, value);
  (*answers)[question.quantity] = value;
  answers->not_read[static_cast<int>(question.quantity)] = read == Reading::not_a_length;
}

void print_answer(const char* program, const Answer& answer) {
  if (answer.overflow) overflow_stop(program);
  std::fwrite(answer.text, 1, answer.length, stdout);
}

namespace {

// Every row, after the widest cell of each column has been found, so that
// nothing is printed before a value beyond the double range could stop the
// run.
void print_table(const char* program, const Form& form, const TableColumn& table, const Lengths& answers,
                 const Units& units) {
  Answer refused;
  if (add_refusals(form, answers, &refused) > 0) {
    print_answer(program, refused);
    return;
  }
  const Range range = range_of(answers);
  const RowCount count = count_rows(range);
  if (count.rows == 0) {
    std::fflush(stdout);
    // TRANSLATORS: the program's name, then why its table has no rows.
    std::fprintf(stderr, _("%s: %s\n"), program, _(count.why));
    std::exit(2);
  }
  Answer said;
  if (table_lines(table, answers, units, range, count, &said)) {
    print_answer(program, said);
    return;
  }
  Layout layout = start_layout(range, count, units, table.middle);
  Row row;
  for (int i = 0; i < count.rows; ++i) {
    const double offset = row_offset(range, i, count);
    if (!compose_row(offset, table.cell(answers, offset, nullptr), &layout, &row)) overflow_stop(program);
  }
  print_header(layout);
  for (int i = 0; i < count.rows; ++i) {
    const double offset = row_offset(range, i, count);
    compose_row(offset, table.cell(answers, offset, nullptr), &layout, &row);
    print_row(layout, row);
  }
  if (said.note[0] != '\0') std::puts(said.note);
}

}  // namespace

int run(int argc, char** argv, const Program& program) {
  start_language();
  const Options options = parse_options(argc, argv, program);
  const Units units = units_of(options);
  std::puts(_(program.title));
  std::putchar('\n');
  const Form& form = form_of(program, options.mode);
  Lengths answers;
  for (int i = 0; i < form.question_count; ++i) {
    ask_length(program.name, form.questions[i], units, &answers);
  }
  if (const ResultLines* lines = std::get_if<ResultLines>(&form.gives)) {
    Answer answer;
    answer_of(form, *lines, answers, units, options.mode == Mode::dialogue && !options.millimetres, &answer);
    print_answer(program.name, answer);
  } else if (const TableColumn* table = std::get_if<TableColumn>(&form.gives)) {
    print_table(program.name, form, *table, answers, units);
  }
  return finish(program.name);
}

int finish(const char* program) {
  // A failed write earlier in the dialogue leaves the error flag set, even
  // when nothing is left to flush now.
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  const bool closed = std::fclose(stdout) == 0;
  if (written && closed) return 0;
  // TRANSLATORS: %s is the program's name, jawpack or ecctube.
  std::fprintf(stderr, _("%s: write error on standard output\n"), program);
  return 1;
}

}  // namespace calc
