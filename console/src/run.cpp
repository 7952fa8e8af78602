#include "console/run.h"

#include <cstdio>
#include <cstdlib>

#include "calc/language.h"
#include "calc/table.h"
#include "console/asking.h"
#include "console/language.h"
#include "console/options.h"

namespace console {

using calc::Answer;
using calc::Form;
using calc::Layout;
using calc::Lengths;
using calc::Mode;
using calc::Program;
using calc::Range;
using calc::ResultLines;
using calc::Row;
using calc::RowCount;
using calc::TableColumn;
using calc::Units;

int overflow_stop(const char* program) {
  std::fflush(stdout);
  // TRANSLATORS: %s is the program's name, jawpack or ecctube.
  std::fprintf(stderr, _("%s: floating-point overflow\n"), program);
  return 1;
}

Stop print_answer(const char* program, const Answer& answer) {
  if (answer.overflowed()) return overflow_stop(program);
  static char text[calc::kAnswerTextSize];
  calc::Writer w(text, sizeof text);
  calc::render_lines(answer, &w);
  if (w.full) std::abort();  // the room holds any answer's lines
  std::fwrite(text, 1, w.used, stdout);
  return std::nullopt;
}

namespace {

// Prints a row, or the header, aligned to the layout's columns.
void print_row(const Layout& layout, const Row& row) {
  char text[calc::kRowTextSize];
  calc::Writer w(text, sizeof text);
  calc::render_row(layout, row, &w);
  if (w.full) std::abort();  // the room holds any row
  std::fwrite(text, 1, w.used, stdout);
}

// Every row, after the widest cell of each column has been found, so that
// nothing is printed before a value beyond the double range could stop the
// run.
Stop print_table(const char* program, const Form& form, const TableColumn& table, const Lengths& answers,
                 const Units& units) {
  Answer refused;
  if (add_refusals(form, answers, &refused) > 0) return print_answer(program, refused);
  const Range range = range_of(answers);
  const RowCount count = count_rows(range);
  if (count.rows == 0) {
    std::fflush(stdout);
    // TRANSLATORS: the program's name, then why its table has no rows.
    std::fprintf(stderr, _("%s: %s\n"), program, _(calc::no_rows(count.fault).reason));
    return 2;
  }
  Answer said;
  if (table_lines(table, answers, units, range, count, &said)) return print_answer(program, said);
  Layout layout = start_layout(range, count, units, table.middle);
  Row row;
  for (int i = 0; i < count.rows; ++i) {
    const double offset = row_offset(range, i, count);
    if (!compose_row(offset, table.cell(answers, offset, nullptr), &layout, &row)) return overflow_stop(program);
  }
  std::putchar('\n');
  print_row(layout, layout.header);
  for (int i = 0; i < count.rows; ++i) {
    const double offset = row_offset(range, i, count);
    compose_row(offset, table.cell(answers, offset, nullptr), &layout, &row);
    print_row(layout, row);
  }
  // and the note that follows them
  return print_answer(program, said);
}

}  // namespace

int run(int argc, char** argv, const Program& program) {
  start_language();
  Options options;
  if (const Stop stop = parse_options(argc, argv, program, &options)) return *stop;
  const Units units = calc::units_of(options.millimetres);
  std::puts(_(program.title));
  std::putchar('\n');
  const Form& form = form_of(program, options.mode);
  Lengths answers;
  for (int i = 0; i < form.questions.size(); ++i) {
    if (const Stop stop = ask_length(program.name, form.questions[i], units, &answers)) return *stop;
  }
  if (const ResultLines* lines = std::get_if<ResultLines>(&form.gives)) {
    Answer answer;
    answer_of(form, *lines, answers, units, options.mode == Mode::dialogue && !options.millimetres, &answer);
    if (const Stop stop = print_answer(program.name, answer)) return *stop;
  } else if (const TableColumn* table = std::get_if<TableColumn>(&form.gives)) {
    if (const Stop stop = print_table(program.name, form, *table, answers, units)) return *stop;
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

}  // namespace console
