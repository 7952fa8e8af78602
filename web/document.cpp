// The answer as one JSON document for the script (see document.h).
#include "web/document.h"

#include <cstring>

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

// Writes s, of length bytes, as a JSON string.
void write_part(Writer* w, const char* s, std::size_t length) {
  char part[calc::kMostLineBytes + 1];
  if (length >= sizeof part) length = sizeof part - 1;
  std::memcpy(part, s, length);
  part[length] = '\0';
  write_string(w, part);
}

// Writes a result line, "label = value unit" as the console prints it, as
// [label, value, unit], and any other line as [sentence].
void write_line(Writer* w, const char* line, std::size_t length, const char* unit) {
  const char* equals = nullptr;
  for (const char* p = line; p + 3 <= line + length; ++p) {
    if (std::memcmp(p, " = ", 3) == 0) equals = p;
  }
  write(w, "[");
  if (equals == nullptr) {
    write_part(w, line, length);
  } else {
    const char* value = equals + 3;
    std::size_t value_length = static_cast<std::size_t>(line + length - value);
    const std::size_t unit_length = std::strlen(unit);
    const bool has_unit = value_length > unit_length + 1 && line[length - unit_length - 1] == ' ' &&
                          std::memcmp(line + length - unit_length, unit, unit_length) == 0;
    if (has_unit) value_length -= unit_length + 1;
    write_part(w, line, static_cast<std::size_t>(equals - line));
    write(w, ",");
    write_part(w, value, value_length);
    write(w, ",");
    write_string(w, has_unit ? unit : "");
  }
  write(w, "]");
}

void write_lines(Writer* w, const Page& page) {
  write(w, "[");
  bool any = false;
  const char* text = page.answer.text;
  const char* end = text + page.answer.length;
  for (const char* line = text; line < end;) {
    const char* feed = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    const char* stop = feed != nullptr ? feed : end;
    if (stop > line) {
      if (any) write(w, ",");
      write_line(w, line, static_cast<std::size_t>(stop - line), page.units.name());
      any = true;
    }
    line = stop + 1;
  }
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
      w->used = before;
      w->text[before] = '\0';
      w->full = false;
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
