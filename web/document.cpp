// The answer as one JSON document for the script (see document.h).
#include "web/document.h"

#include <variant>

#include "calc/language.h"

namespace web {
namespace {

#define CORE_NAME(name) #name,
const char* const kStates[] = {CORE_FIELD_STATES(CORE_NAME)};
const char* const kStatuses[] = {CORE_STATUSES(CORE_NAME)};
const char* const kKinds[] = {CALC_DRAWING_KINDS(CORE_NAME)};
#undef CORE_NAME

// What field number i's state tells its user (the set-up's refusal for
// one that makes it impossible).
const char* message_at(const Page& page, int i) {
  const FieldState state = page.states[i];
  if (state == FieldState::cannot_be && page.answer.cannot.has_value()) return _(page.answer.cannot->text);
  return message_of(state);
}

// Writes a part of a figure's line, composed by compose into room of its
// own, as a JSON string.
void write_part(Writer* w, const calc::Figure& figure, void (*compose)(const calc::Figure&, calc::Writer*)) {
  char part[calc::kLineTextSize];
  calc::Writer composed(part, sizeof part);
  compose(figure, &composed);
  write_string(w, part);
}

// Writes a result line from what it holds: a figure as [words, value,
// unit], the three parts of the line the console prints, a sentence as
// [sentence]. A blank, which sets lines apart on the console, is left out.
bool write_line(Writer* w, const calc::Line& line, bool after) {
  if (std::holds_alternative<calc::Blank>(line)) return false;
  write(w, after ? ",[" : "[");
  if (const calc::Figure* figure = std::get_if<calc::Figure>(&line)) {
    write_part(w, *figure, calc::figure_words);
    write(w, ",");
    write_part(w, *figure, calc::figure_value);
    write(w, ",");
    write_part(w, *figure, calc::figure_unit);
  } else if (const calc::Sentence* sentence = std::get_if<calc::Sentence>(&line)) {
    write_string(w, sentence->text);
  }
  write(w, "]");
  return true;
}

void write_lines(Writer* w, const Page& page) {
  write(w, "[");
  bool any = false;
  for (const calc::Line& line : page.answer.lines()) any = write_line(w, line, any) || any;
  write(w, "]");
}

}  // namespace

void write_cells(Writer* w, Page* page, int first, int count) {
  write(w, "[");
  const int from = first < 0 ? 0 : first;
  for (int row = from; row < page->rows && row - from < count; ++row) {
    // a row that does not fit is left out, and the rows after it: the
    // script asks for them again
    const std::size_t before = w->used;
    write(w, row > from ? ",[" : "[");
    for (int column = 0; column < 3; ++column) {
      if (column) write(w, ",");
      write_string(w, table_cell(page, row, column));
    }
    write(w, "]");
    if (w->full || w->used + 2 >= w->size) {
      rewind(w, before);
      break;
    }
  }
  write(w, "]");
}

void write_answer(Writer* w, Page* page, const calc::Form* form, Status status, int first, int count) {
  write(w, "{\"status\":");
  write_string(w, kStatuses[static_cast<int>(status)]);
  write(w, ",\"fields\":[");
  const int questions = form != nullptr ? form->questions.size() : 0;
  for (int i = 0; i < questions; ++i) {
    write(w, i ? ",[" : "[");
    write_string(w, kStates[static_cast<int>(page->states[i])]);
    write(w, ",");
    write_string(w, message_at(*page, i));
    write(w, "]");
  }
  write(w, "],");
  write_member(w, "alert", status == Status::alert ? page->alert : "");
  write(w, ",\"lines\":");
  if (status == Status::lines) {
    write_lines(w, *page);
  } else {
    write(w, "[]");
  }
  write(w, ",");
  write_member(w, "caption", page->table_title);
  write(w, ",");
  write_member(w, "summary", page->table_summary);
  write(w, ",\"rows\":%d,\"head\":[", page->rows);
  for (int column = 0; column < 3; ++column) {
    if (column) write(w, ",");
    write_string(w, table_cell(page, -1, column));
  }
  write(w, "],\"drawing\":{");
  write_member(w, "kind", kKinds[static_cast<int>(page->drawing.kind())]);
  write(w, ",\"set_up\":%s},", set_up_json(page->drawing, page->set_up_json, sizeof page->set_up_json));
  write_member(w, "description", page->sketch.not_drawn != nullptr ? _(page->sketch.not_drawn) : page->sketch.words);
  write(w, ",");
  write_member(w, "row_words", page->row_words);
  write(w, ",\"sketch\":%s", sketch_json(page->sketch, page->sketch_json, sizeof page->sketch_json));
  // the cells last, as many as the document holds
  write(w, ",\"first\":%d,\"cells\":", first < 0 ? 0 : first);
  Writer rest(w->text + w->used, w->size - w->used > 2 ? w->size - w->used - 2 : 0);
  write_cells(&rest, page, first, count);
  w->used += rest.used;
  w->full = w->full || rest.full;
  write(w, "}");
}

}  // namespace web
