// Answering a form: its fields read, its result lines or its table
// composed, the fields that keep it from an answer marked, and its drawing
// laid out.
#include <cmath>
#include <cstdio>

#include "calc/language.h"
#include "web/core.h"

namespace web {
namespace {

// Whether the form's answer, or a row of its table, has a value beyond the
// double range.
bool overflows(const Page& page, const calc::Form& form, const calc::Lengths& values) {
  if (const calc::ResultLines* lines = std::get_if<calc::ResultLines>(&form.gives)) {
    calc::Answer answer;
    calc::answer_of(form, *lines, values, page.units, true, &answer);
    return answer.overflowed();
  }
  const calc::TableColumn* table = std::get_if<calc::TableColumn>(&form.gives);
  if (table == nullptr) return false;
  const calc::Range range = calc::range_of(values);
  const calc::RowCount count = calc::count_rows(range);
  calc::Layout layout = calc::start_layout(range, count, page.units, table->middle);
  calc::Row row;
  for (int i = 0; i < count.rows; ++i) {
    const double offset = calc::row_offset(range, i, count);
    if (!calc::compose_row(offset, table->cell(values, offset, nullptr), &layout, &row)) return true;
  }
  return false;
}

// Marks the fields whose size makes the answer overflow: each one that,
// at its question's default, lets the answer be given; failing that, each
// one of the largest size.
void mark_too_large(Page* page, const calc::Form& form, const calc::Lengths& values) {
  bool any = false;
  for (int i = 0; i < form.questions.size(); ++i) {
    const calc::Question& q = form.questions[i];
    calc::Lengths tried = values;
    tried[q.quantity] = page->units.millimetres() ? q.millimetres : q.inches;
    if (!overflows(*page, form, tried)) {
      page->states[i] = FieldState::too_large;
      any = true;
    }
  }
  if (any) return;
  double largest = 0.0;
  for (int i = 0; i < form.questions.size(); ++i)
    largest = std::fmax(largest, std::fabs(values[form.questions[i].quantity]));
  for (int i = 0; i < form.questions.size(); ++i) {
    if (std::fabs(values[form.questions[i].quantity]) == largest) page->states[i] = FieldState::too_large;
  }
}

// TRANSLATORS: in place of the page's drawing, and as its name.
constexpr const char* kBelowZero = N_("No drawing: a length below zero is no set-up to draw");

// TRANSLATORS: the page's alert when the answer is beyond the numbers the
// calculator holds; the fields that cause it are marked.
constexpr const char* kTooLarge = N_("These lengths are too large to compute with: make the marked ones smaller.");

// Marks the question that asks for quantity with state.
void mark(Page* page, const calc::Form& form, calc::Quantity quantity, FieldState state) {
  for (int i = 0; i < form.questions.size(); ++i) {
    if (form.questions[i].quantity == quantity) page->states[i] = state;
  }
}

// Marks each size below zero, and the field whose answer makes the set-up
// impossible. Returns whether any size is below zero.
bool mark_what_cannot_be(Page* page, const calc::Form& form, const calc::Lengths& values) {
  bool below = false;
  for (int i = 0; i < form.questions.size(); ++i) {
    const calc::Quantity q = form.questions[i].quantity;
    if (calc::never_below_zero(q) && values[q] < 0.0) {
      page->states[i] = FieldState::below_zero;
      below = true;
    }
  }
  if (page->answer.cannot.has_value()) mark(page, form, page->answer.cannot->quantity, FieldState::cannot_be);
  return below;
}

// What a table is for, in words, with its lengths as the fields show them,
// by the table's caption (see calc::TableColumn).
void describe_table(Page* page, const calc::Form& form, const calc::TableColumn& table, const calc::Lengths& values) {
  // each length before the range with its unit, then the range's first and
  // last offsets and the unit: at most two lengths before the range's three
  constexpr int kMostTexts = 2 * (calc::kMostQuestions - 3) + 3;
  static_assert(kMostTexts == 7, "the caption is handed seven texts");
  char lengths[calc::kMostQuestions][calc::kCellSize];
  const char* texts[kMostTexts] = {};
  int n = 0;
  const char* unit = page->units.name();
  for (int i = 0; i < form.questions.size() - 3; ++i) {
    texts[n++] = field_text(values[form.questions[i].quantity], lengths[i], sizeof lengths[i]);
    texts[n++] = unit;
  }
  texts[n++] = field_text(values[calc::Quantity::first_offset], lengths[3], sizeof lengths[3]);
  texts[n++] = field_text(values[calc::Quantity::last_offset], lengths[4], sizeof lengths[4]);
  texts[n++] = unit;
  // The caption is a message of the form's catalogs, which takes as many of
  // these texts as the form asks lengths before its range; those it does
  // not take are left over.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(page->table_title, sizeof page->table_title, _(table.caption), texts[0], texts[1], texts[2], texts[3],
                texts[4], texts[5], texts[6]);
#pragma GCC diagnostic pop
}

Status answer_table(Page* page, const calc::Form& form, const calc::TableColumn& table, const calc::Lengths& values) {
  // a size below zero is refused before the range is looked at
  if (calc::add_refusals(form, values, &page->answer) > 0) return Status::lines;
  const calc::Range range = calc::range_of(values);
  const calc::RowCount count = calc::count_rows(range);
  if (count.rows == 0) {
    const FieldState why = state_of(count.fault);
    mark(page, form, calc::no_rows(count.fault).quantity, why);
    std::snprintf(page->alert, sizeof page->alert, "%s", message_of(why));
    return Status::alert;
  }
  // a row's set-up that cannot be is said in place of the rows
  if (calc::table_lines(table, values, page->units, range, count, &page->answer)) return Status::lines;
  auto& composed = page->composed_for;
  const bool same_offsets = composed.rows == count.rows && composed.form == &form &&
                            composed.millimetres == page->units.millimetres() && composed.range.first == range.first &&
                            composed.range.last == range.last && composed.range.step == range.step;
  if (!same_offsets) page->layout = calc::start_layout(range, count, page->units, table.middle);
  composed.rows = 0;  // until every row is composed
  // the drawing of the row chosen, else of the last row that has a size,
  // which the table's own words name
  const bool chosen = page->chosen_row >= 0 && page->chosen_row < count.rows;
  calc::Drawing last;
  double shown = 0.0;
  for (int i = 0; i < count.rows; ++i) {
    const double offset = calc::row_offset(range, i, count);
    calc::Drawing row;
    const calc::Cell cell = table.cell(values, offset, &row);
    if (chosen && i == page->chosen_row) {
      last = row;
      shown = offset;
    }
    calc::Row& cells = page->cells[i];
    // a length beside a reading already composed: only the length is new,
    // and is composed when it is asked for (a keystroke composes no more
    // than it changes and is shown)
    page->middle_due[i].due = false;
    const calc::CellLength* length = std::get_if<calc::CellLength>(&cell);
    if (same_offsets && length != nullptr && cells.indicator[0] != '\0') {
      page->middle_due[i] = {true, length->value};
    } else if (!calc::compose_row(offset, cell, &page->layout, &cells)) {
      mark_too_large(page, form, values);
      std::snprintf(page->alert, sizeof page->alert, "%s", _(kTooLarge));
      return Status::alert;
    }
    if (!chosen && length != nullptr && row.kind() != calc::DrawingKind::none) {
      last = row;
      shown = offset;
    }
  }
  page->rows = count.rows;
  composed = {&form, range, page->units.millimetres(), count.rows};
  describe_table(page, form, table, values);
  std::snprintf(page->table_summary, sizeof page->table_summary,
                // TRANSLATORS: what a table's answer says: its caption, and how many
                // rows it has (always one or more).
                P_("%s: %d row.", "%s: %d rows.", static_cast<unsigned long>(count.rows)), page->table_title,
                count.rows);
  page->answer.drawing = last;
  if (last.kind() != calc::DrawingKind::none) {
    char number[calc::kCellSize];
    calc::format_length(number, sizeof number, shown, page->units.decimals());
    const bool last_row = shown == calc::row_offset(range, count.rows - 1, count);
    const char* words = _(last_row ? table.last_of_table : table.last_drawn);
    // TRANSLATORS: the start of a table's drawing's name: the
    // row its user chose, by its offset and unit.
    if (chosen) words = _("The row at offset %s %s, chosen. ");
    // The words are the ones above or the table's, which take two texts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(page->row_words, sizeof page->row_words, words, number, page->units.name());
#pragma GCC diagnostic pop
  }
  return Status::lines;
}

}  // namespace

Status compute(Page* page, const calc::Form* form, const calc::Units& units) {
  page->answer = calc::Answer{};
  page->alert[0] = '\0';
  page->table_summary[0] = '\0';
  page->table_title[0] = '\0';
  page->rows = 0;
  page->row_words[0] = '\0';
  page->units = units;
  page->drawing = calc::Drawing{};
  page->sketch.not_drawn = kNoSetUp;
  if (form == nullptr) return Status::invalid_fields;
  calc::Lengths values;
  bool all_read = true;
  for (int i = 0; i < form->questions.size(); ++i) {
    const calc::Question& q = form->questions[i];
    double value = 0.0;
    if (q.list != nullptr) {
      page->states[i] = read_list_field(page->fields[i], page->units.millimetres(), q.quantity, &values);
    } else {
      page->states[i] = read_field(page->fields[i], page->units.millimetres(), &value, q.angle_unit != nullptr);
      values[q.quantity] = value;
    }
    all_read = all_read && page->states[i] == FieldState::ok;
  }
  if (!all_read) return Status::invalid_fields;
  Status status = Status::lines;
  if (const calc::ResultLines* lines = std::get_if<calc::ResultLines>(&form->gives)) {
    // the console's plain dialogue (no option, in inches) shows its lines
    // as it prints them, but a set-up that cannot be is said alone, in
    // place of the result lines, as every other question says it
    const bool plain = form->mode == calc::Mode::dialogue && !page->units.millimetres();
    calc::answer_of(*form, *lines, values, page->units, plain, &page->answer);
    if (plain && page->answer.cannot.has_value()) {
      page->answer = calc::Answer{};
      calc::answer_of(*form, *lines, values, page->units, false, &page->answer);
    }
    if (page->answer.overflowed()) {
      page->answer = calc::Answer{};
      mark_too_large(page, *form, values);
      std::snprintf(page->alert, sizeof page->alert, "%s", _(kTooLarge));
      status = Status::alert;
    }
  } else if (const calc::TableColumn* table = std::get_if<calc::TableColumn>(&form->gives)) {
    status = answer_table(page, *form, *table, values);
  }
  if (status != Status::lines) return status;
  if (mark_what_cannot_be(page, *form, values)) {
    // whatever set-up the lines describe, a size below zero is none to draw
    show_drawing(page, calc::Drawing{});
    page->sketch.not_drawn = kBelowZero;
  } else {
    show_drawing(page, page->answer.drawing);
  }
  return status;
}

const char* table_cell(Page* page, int row, int column) {
  // no header is left from an earlier table
  if (page->rows == 0 || row < -1 || row >= page->rows || column < 0 || column > 2) return "";
  if (row < 0) {
    const calc::Row& header = page->layout.header;
    return column == 0 ? header.offset : column == 1 ? header.middle : header.indicator;
  }
  calc::Row& cells = page->cells[row];
  if (column == 1 && page->middle_due[row].due) {
    calc::format_length(cells.middle, sizeof cells.middle, page->middle_due[row].value, page->units.decimals());
    page->middle_due[row].due = false;
  }
  return column == 0 ? cells.offset : column == 1 ? cells.middle : cells.indicator;
}

}  // namespace web
