// The page's core: the calculators' own questions, readings, formulas and
// result lines, for a script that hands it the fields' text and shows what
// it composed. One page is answered at a time, so the last answer is kept
// here for the script to read.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "calc/answer.h"
#include "calc/drawing.h"
#include "calc/form.h"
#include "calc/table.h"
#include "ecctube/forms.h"
#include "jawpack/forms.h"
#include "valio/valio.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define CORE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define CORE_EXPORT extern "C"
#endif

namespace {

// A field's text as the page reads it: room for a number written out with
// hundreds of digits, as on the console. A longer one is not cut but marked.
constexpr std::size_t kFieldSize = 4096;
constexpr std::size_t kShortText = 400;

// The lists the script reads by name (see ec_names): each is defined here
// once, and the enums below are made from it.
// A field's state: how its text reads, then, for a length that reads but
// keeps the question from being answered, why.
#define CORE_FIELD_STATES(X)                                                     \
  X(ok) X(empty) X(not_a_number) X(beyond_range) X(too_long) X(too_large)       \
  X(step_not_positive) X(step_too_small) X(below_first)
#define CORE_STATUSES(X) X(lines) X(invalid_fields) X(alert)
// What the page adds to an answer's drawing to show it: the half width of
// the view, and for the set-ups the answer does not measure (work brought
// to centre) the sizes it is drawn at.
#define CORE_VIEW_SLOTS(X) \
  X(extent) X(jaw_depth) X(work_radius) X(jaw_width) X(face) X(drawn_1) X(drawn_2) X(drawn_3)

#define CORE_ENUMERATOR(name) name,
enum class FieldState { CORE_FIELD_STATES(CORE_ENUMERATOR) };
enum class Status { CORE_STATUSES(CORE_ENUMERATOR) };
enum class ViewSlot { CORE_VIEW_SLOTS(CORE_ENUMERATOR) count };
#undef CORE_ENUMERATOR

constexpr int kViewSlots = static_cast<int>(ViewSlot::count);

// SVG holds its numbers as single-precision floats: a drawing whose lengths
// pass this, or whose view is narrower than its least, is not drawn.
constexpr double kMostDrawn = 1e36;
constexpr double kLeastExtent = 1e-30;

// One more field than a form has questions: the script reads a single text
// (from the fragment, or to convert it) through the last.
constexpr int kFields = calc::kMostQuestions + 1;

struct Field {
  char text[kFieldSize];
  bool too_long;  // the script's text did not fit, and text is empty
  bool has_nul;   // the script's text holds a NUL, which ends text early
};

struct Page {
  Field fields[kFields];
  FieldState states[calc::kMostQuestions];
  calc::Units units;  // of the fields and the answer
  calc::Answer answer;
  char alert[kShortText];
  char summary[kShortText];  // a table's row count, or empty
  // the table
  int rows;
  calc::Layout layout;
  calc::Row cells[calc::kMostRows];
  // the drawing: the answer's own, with what the page needs to show it
  calc::Drawing drawing;
  double view[kViewSlots];
  const char* no_drawing;  // why nothing is drawn, when nothing is
  char labels[3][kShortText];
  char scratch[kFieldSize];
  char names[2048];
};

Page page;

// The calculators, by the number the script names them with.
const calc::Program& (*const kPrograms[])() = {jawpack::program, ecctube::program};
constexpr int kCalculators = sizeof kPrograms / sizeof kPrograms[0];

const calc::Program& program_of(int calculator) {
  return kPrograms[calculator >= 0 && calculator < kCalculators ? calculator : 0]();
}

const calc::Form* form_at(int calculator, int form) {
  const calc::Program& program = program_of(calculator);
  return form >= 0 && form < program.form_count ? &program.forms[form] : nullptr;
}

calc::Units units_of(int millimetres) { return calc::units_of({calc::Mode::dialogue, millimetres != 0}); }

// A length for a field: fixed with up to six decimals, trailing zeros
// dropped, no digit grouping (a comma reads as the decimal point), and no
// minus sign on a zero.
const char* field_text(double value, char* out, std::size_t size) {
  calc::format_length(out, size, value, 6);
  char* end = out + std::strlen(out);
  while (end > out && end[-1] == '0') --end;
  if (end > out && end[-1] == '.') --end;
  *end = '\0';
  if (std::strcmp(out, "-0") == 0) std::snprintf(out, size, "0");
  return out;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_control(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7f;
}

// Reads a field as the console reads an answer, but whole: only blanks may
// stand around the length, and a control character makes it none.
FieldState read_field(const Field& field, bool millimetres, double* value) {
  if (field.too_long) return FieldState::too_long;
  if (field.has_nul) return FieldState::not_a_number;
  const char* p = field.text;
  for (const char* c = p; *c != '\0'; ++c) {
    if (is_control(*c)) return FieldState::not_a_number;
  }
  while (is_blank(*p)) ++p;
  if (*p == '\0') return FieldState::empty;
  const std::size_t length = valio::scan_length(p, millimetres, value);
  if (length == 0) return FieldState::not_a_number;
  for (const char* rest = p + length; *rest != '\0'; ++rest) {
    if (!is_blank(*rest)) return FieldState::not_a_number;
  }
  return std::isfinite(*value) ? FieldState::ok : FieldState::beyond_range;
}

double& view(ViewSlot slot) { return page.view[static_cast<int>(slot)]; }

void clear_drawing() {
  page.drawing = calc::Drawing{};
  for (double& v : page.view) v = 0.0;
  page.no_drawing = "No drawing: there is no set-up to show for these values";
  for (auto& label : page.labels) label[0] = '\0';
}

// The drawing's own lengths and the view's, or why they cannot be drawn.
const char* why_not_drawable(const calc::Drawing& d) {
  using calc::ChuckSlot;
  using calc::TubeSlot;
  const int slots[] = {0, static_cast<int>(ChuckSlot::count), static_cast<int>(TubeSlot::count),
                       static_cast<int>(calc::CentringSlot::count)};
  const int count = slots[static_cast<int>(d.kind)];
  bool small = page.view[0] < kLeastExtent;
  bool large = !(page.view[0] <= kMostDrawn);
  for (int i = 0; i < count; ++i) large = large || !(std::fabs(d.slots[i]) <= kMostDrawn);
  for (double v : page.view) large = large || !(std::fabs(v) <= kMostDrawn);
  if (large) return "No drawing: these lengths are too large to draw";
  if (small) return "No drawing: these lengths are too small to draw";
  return nullptr;
}

// Fills the view of the answer's drawing, or clears it with why it cannot
// be drawn.
void show_drawing(const calc::Drawing& d) {
  using calc::ChuckSlot;
  page.drawing = d;
  bool to_scale = true;
  switch (d.kind) {
    case calc::DrawingKind::none: return;
    case calc::DrawingKind::chuck: {
      const double r = get(d, ChuckSlot::work_radius), w = get(d, ChuckSlot::jaw_width);
      const double e = get(d, ChuckSlot::work_offset);
      to_scale = w > 0.0 && r > 0.0 && e >= 0.0;
      double farthest = r + e;
      for (ChuckSlot s : {ChuckSlot::packing_1, ChuckSlot::packing_2, ChuckSlot::packing_3}) {
        to_scale = to_scale && get(d, s) >= 0.0;
      }
      view(ViewSlot::jaw_depth) = 0.6 * r;
      for (ChuckSlot s : {ChuckSlot::face_1, ChuckSlot::face_2, ChuckSlot::face_3}) {
        farthest = std::fmax(farthest, get(d, s) + 0.6 * r);
      }
      view(ViewSlot::extent) = 1.15 * (farthest + w);
      break;
    }
    case calc::DrawingKind::tube: {
      const double r = get(d, calc::TubeSlot::stock_radius), e = get(d, calc::TubeSlot::offset);
      to_scale = r > 0.0 && e >= 0.0 && e < r;
      view(ViewSlot::extent) = 1.1 * r;
      break;
    }
    case calc::DrawingKind::centring: {
      // The packings are far thinner than the work: they are drawn to a
      // scale of their own, the thickest as a fifth of the work's radius,
      // and a packing of zero at none.
      using calc::CentringSlot;
      const double p[3] = {get(d, CentringSlot::packing_1), get(d, CentringSlot::packing_2),
                           get(d, CentringSlot::packing_3)};
      const double thickest = std::fmax(p[0], std::fmax(p[1], p[2]));
      const ViewSlot drawn[3] = {ViewSlot::drawn_1, ViewSlot::drawn_2, ViewSlot::drawn_3};
      for (int j = 0; j < 3; ++j) {
        to_scale = to_scale && p[j] >= 0.0;
        view(drawn[j]) = thickest > 0.0 ? 0.2 * (p[j] / thickest) : 0.0;
        // the line's own text after "Packing under jaw N = "
        const int n = calc::format_length(page.labels[j], sizeof page.labels[j], p[j], page.units.decimals);
        if (n > 0 && static_cast<std::size_t>(n) < sizeof page.labels[j]) {
          std::snprintf(page.labels[j] + n, sizeof page.labels[j] - static_cast<std::size_t>(n), " %s",
                        page.units.name);
        }
      }
      view(ViewSlot::extent) = 2.4;
      view(ViewSlot::work_radius) = 1.0;
      view(ViewSlot::jaw_width) = 0.5;
      view(ViewSlot::face) = 1.0;
      break;
    }
  }
  const char* why = to_scale ? why_not_drawable(d) : "No drawing: these lengths cannot be drawn to scale";
  if (why == nullptr) return;
  clear_drawing();
  page.no_drawing = why;
}

const char* message_of(FieldState state) {
  switch (state) {
    case FieldState::ok: break;
    case FieldState::empty: return "Enter a length.";
    case FieldState::not_a_number: return "Not a length: write a number such as 0.125, 3,175, 1 9/16 or 25 mm.";
    case FieldState::beyond_range: return "Too large: beyond the range of numbers the calculator holds.";
    case FieldState::too_long: return "Too long to be a length.";
    case FieldState::too_large: return "Too large to compute with.";
    case FieldState::step_not_positive: return "The step must be greater than zero.";
    case FieldState::step_too_small: return "Too small a step: the table would have more than 1000 rows.";
    case FieldState::below_first: return "The last offset is below the first.";
  }
  return "";
}

// Whether the form's answer, or a row of its table, has a value beyond the
// double range.
bool overflows(const calc::Form& form, const calc::Lengths& values) {
  if (form.answer != nullptr) {
    calc::Answer answer;
    form.answer(values, page.units, &answer);
    return answer.overflow;
  }
  const calc::Range range = calc::range_of(values);
  const calc::RowCount count = calc::count_rows(range);
  calc::Layout layout = calc::start_layout(range, count, page.units, form.middle);
  calc::Row row;
  for (int i = 0; i < count.rows; ++i) {
    const double offset = calc::row_offset(range, i, count);
    if (!calc::compose_row(offset, form.cell(values, offset, nullptr), &layout, &row)) return true;
  }
  return false;
}

// Marks the fields whose size makes the answer overflow: each one that,
// at its question's default, lets the answer be given; failing that, each
// one of the largest size.
void mark_too_large(const calc::Form& form, const calc::Lengths& values) {
  bool any = false;
  for (int i = 0; i < form.question_count; ++i) {
    const calc::Question& q = form.questions[i];
    calc::Lengths tried = values;
    tried[q.quantity] = page.units.millimetres ? q.millimetres : q.inches;
    if (!overflows(form, tried)) {
      page.states[i] = FieldState::too_large;
      any = true;
    }
  }
  if (any) return;
  double largest = 0.0;
  for (int i = 0; i < form.question_count; ++i) largest = std::fmax(largest, std::fabs(values[form.questions[i].quantity]));
  for (int i = 0; i < form.question_count; ++i) {
    if (std::fabs(values[form.questions[i].quantity]) == largest) page.states[i] = FieldState::too_large;
  }
}

constexpr const char* kTooLarge = "These lengths are too large to compute with: make the marked ones smaller.";

// Marks the question that asks for quantity with state.
void mark(const calc::Form& form, calc::Quantity quantity, FieldState state) {
  for (int i = 0; i < form.question_count; ++i) {
    if (form.questions[i].quantity == quantity) page.states[i] = state;
  }
}

Status answer_table(const calc::Form& form, const calc::Lengths& values) {
  const calc::Range range = calc::range_of(values);
  const calc::RowCount count = calc::count_rows(range);
  if (count.rows == 0) {
    using Fault = calc::RowCount::Fault;
    const bool steps = count.fault == Fault::step;
    const FieldState why = !steps ? FieldState::below_first
                           : range.step > 0.0 ? FieldState::step_too_small
                                              : FieldState::step_not_positive;
    mark(form, steps ? calc::Quantity::step : calc::Quantity::last_offset, why);
    std::snprintf(page.alert, sizeof page.alert, "%s", message_of(why));
    return Status::alert;
  }
  page.layout = calc::start_layout(range, count, page.units, form.middle);
  // the drawing of the last row the jaws hold
  calc::Drawing last;
  for (int i = 0; i < count.rows; ++i) {
    const double offset = calc::row_offset(range, i, count);
    calc::Drawing row;
    if (!calc::compose_row(offset, form.cell(values, offset, &row), &page.layout, &page.cells[i])) {
      mark_too_large(form, values);
      std::snprintf(page.alert, sizeof page.alert, "%s", kTooLarge);
      return Status::alert;
    }
    if (row.kind != calc::DrawingKind::none) last = row;
  }
  page.rows = count.rows;
  std::snprintf(page.summary, sizeof page.summary, "The table has %d %s.", count.rows,
                count.rows == 1 ? "row" : "rows");
  page.answer.drawing = last;
  return Status::lines;
}

// A text composed into a buffer of the page's. The lists it holds are
// fixed, so a text that would not fit is a fault of the program.
struct Composer {
  char* text;
  std::size_t size;
  std::size_t used;
};

void append(Composer* c, const char* piece) {
  const int n = std::snprintf(c->text + c->used, c->size - c->used, "%s", piece);
  if (n < 0 || static_cast<std::size_t>(n) >= c->size - c->used) std::abort();
  c->used += static_cast<std::size_t>(n);
}

// Appends "key":{"name":0,...} for a list of names, each its position.
void append_list(Composer* c, const char* key, const char* const* names, std::size_t count) {
  char number[16];
  append(c, "\"");
  append(c, key);
  append(c, "\":{");
  for (std::size_t i = 0; i < count; ++i) {
    append(c, i ? ",\"" : "\"");
    append(c, names[i]);
    std::snprintf(number, sizeof number, "\":%d", static_cast<int>(i));
    append(c, number);
  }
  append(c, "}");
}

template <std::size_t N>
void append_list(Composer* c, const char* key, const char* const (&names)[N]) {
  append_list(c, key, names, N);
}

}  // namespace

// The numbers the script shares with the core, by name, as JSON: the
// calculators, the modes, the field states, the statuses, the drawing
// kinds, and the slots of each kind's drawing and of the view.
#define CORE_NAME(name) #name,
CORE_EXPORT const char* ec_names() {
  static const char* const modes[] = {CALC_MODES(CORE_NAME)};
  static const char* const states[] = {CORE_FIELD_STATES(CORE_NAME)};
  static const char* const statuses[] = {CORE_STATUSES(CORE_NAME)};
  static const char* const kinds[] = {CALC_DRAWING_KINDS(CORE_NAME)};
  static const char* const chuck[] = {CALC_CHUCK_SLOTS(CORE_NAME)};
  static const char* const tube[] = {CALC_TUBE_SLOTS(CORE_NAME)};
  static const char* const centring[] = {CALC_CENTRING_SLOTS(CORE_NAME)};
  static const char* const view_slots[] = {CORE_VIEW_SLOTS(CORE_NAME)};
  const char* calculators[kCalculators];
  for (int i = 0; i < kCalculators; ++i) calculators[i] = program_of(i).name;
  Composer c{page.names, sizeof page.names, 0};
  append(&c, "{");
  append_list(&c, "calculators", calculators);
  append(&c, ",");
  append_list(&c, "modes", modes);
  append(&c, ",");
  append_list(&c, "states", states);
  append(&c, ",");
  append_list(&c, "statuses", statuses);
  append(&c, ",");
  append_list(&c, "kinds", kinds);
  append(&c, ",\"slots\":{");
  append_list(&c, "chuck", chuck);
  append(&c, ",");
  append_list(&c, "tube", tube);
  append(&c, ",");
  append_list(&c, "centring", centring);
  append(&c, "},");
  append_list(&c, "view", view_slots);
  append(&c, "}");
  return page.names;
}
#undef CORE_NAME

CORE_EXPORT int ec_forms(int calculator) { return program_of(calculator).form_count; }

CORE_EXPORT int ec_form_mode(int calculator, int form) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr ? static_cast<int>(f->mode) : -1;
}

CORE_EXPORT int ec_questions(int calculator, int form) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr ? f->question_count : 0;
}

CORE_EXPORT const char* ec_question(int calculator, int form, int question) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr && question >= 0 && question < f->question_count ? f->questions[question].text : "";
}

// The default a question shows on the console in the units given.
CORE_EXPORT const char* ec_default(int calculator, int form, int question, int millimetres) {
  const calc::Form* f = form_at(calculator, form);
  if (f == nullptr || question < 0 || question >= f->question_count) return "";
  const calc::Question& q = f->questions[question];
  return field_text(millimetres ? q.millimetres : q.inches, page.scratch, sizeof page.scratch);
}

CORE_EXPORT const char* ec_unit(int millimetres) { return units_of(millimetres).name; }

// The most bytes of UTF-8 a field holds.
CORE_EXPORT int ec_field_limit() { return static_cast<int>(kFieldSize - 1); }

// The field through which the script reads a single text.
CORE_EXPORT int ec_single_field() { return kFields - 1; }

// Sets field number field (0 to the form's questions, and one more for a
// single text) to text, which the script measured as bytes long in UTF-8:
// more than ec_field_limit() marks it too long (the script then hands an
// empty text), and fewer in text than bytes means it held a NUL.
CORE_EXPORT void ec_set_field(int field, const char* text, int bytes) {
  if (field < 0 || field >= kFields) return;
  Field& f = page.fields[field];
  f.too_long = bytes < 0 || static_cast<std::size_t>(bytes) >= kFieldSize;
  const std::size_t length = f.too_long ? 0 : std::strlen(text);
  f.has_nul = !f.too_long && length != static_cast<std::size_t>(bytes);
  std::memcpy(f.text, text, length);
  f.text[length] = '\0';
}

// How field number field reads in the units given (see ec_names' states).
CORE_EXPORT int ec_read(int field, int millimetres) {
  if (field < 0 || field >= kFields) return static_cast<int>(FieldState::not_a_number);
  double value = 0.0;
  return static_cast<int>(read_field(page.fields[field], millimetres != 0, &value));
}

// Field number field, read in millimetres or in inches as from_millimetres
// says, as a text in the other unit; the text itself when it holds no
// length or the other unit's would pass the double range.
CORE_EXPORT const char* ec_convert(int field, int from_millimetres) {
  if (field < 0 || field >= kFields) return "";
  const Field& f = page.fields[field];
  double value = 0.0;
  if (read_field(f, from_millimetres != 0, &value) != FieldState::ok) return f.text;
  const double converted = from_millimetres ? value / 25.4 : value * 25.4;
  if (!std::isfinite(converted)) return f.text;
  return field_text(converted, page.scratch, sizeof page.scratch);
}

// Reads every field of the form and answers it (see ec_names' statuses):
// lines when there are result lines or a table, invalid_fields when a
// field holds no length, alert for a value beyond the double range or a
// table range with no rows.
CORE_EXPORT int ec_compute(int calculator, int form, int millimetres) {
  page.answer = calc::Answer{};
  page.alert[0] = '\0';
  page.summary[0] = '\0';
  page.rows = 0;
  page.units = units_of(millimetres);
  clear_drawing();
  const calc::Form* f = form_at(calculator, form);
  if (f == nullptr) return static_cast<int>(Status::invalid_fields);
  calc::Lengths values;
  bool all_read = true;
  for (int i = 0; i < f->question_count; ++i) {
    double value = 0.0;
    page.states[i] = read_field(page.fields[i], page.units.millimetres, &value);
    values[f->questions[i].quantity] = value;
    all_read = all_read && page.states[i] == FieldState::ok;
  }
  if (!all_read) return static_cast<int>(Status::invalid_fields);
  Status status = Status::lines;
  if (f->answer != nullptr) {
    f->answer(values, page.units, &page.answer);
    if (page.answer.overflow) {
      page.answer = calc::Answer{};
      mark_too_large(*f, values);
      std::snprintf(page.alert, sizeof page.alert, "%s", kTooLarge);
      status = Status::alert;
    }
  } else {
    status = answer_table(*f, values);
  }
  if (status == Status::lines) show_drawing(page.answer.drawing);
  return static_cast<int>(status);
}

CORE_EXPORT int ec_field_state(int question) {
  const FieldState state = question >= 0 && question < calc::kMostQuestions ? page.states[question] : FieldState::ok;
  return static_cast<int>(state);
}

CORE_EXPORT const char* ec_field_message(int question) {
  return message_of(static_cast<FieldState>(ec_field_state(question)));
}

// The result lines, as the console prints them after the questions, with
// the empty line before a result left out.
CORE_EXPORT const char* ec_lines() {
  const char* text = page.answer.length > 0 ? page.answer.text : "";
  return text[0] == '\n' ? text + 1 : text;
}

CORE_EXPORT const char* ec_alert() { return page.alert; }
CORE_EXPORT const char* ec_summary() { return page.summary; }
CORE_EXPORT int ec_rows() { return page.rows; }

// A table's cell: row -1 is the header; column 0 the offset, 1 the middle
// column, 2 the reading (empty where the work falls through).
CORE_EXPORT const char* ec_cell(int row, int column) {
  if (row < -1 || row >= page.rows || column < 0 || column > 2) return "";
  const calc::Row& r = row < 0 ? page.layout.header : page.cells[row];
  return column == 0 ? r.offset : column == 1 ? r.middle : r.indicator;
}

CORE_EXPORT int ec_drawing_kind() { return static_cast<int>(page.drawing.kind); }
CORE_EXPORT double ec_drawing(int slot) {
  return slot >= 0 && slot < calc::kDrawingSlots && page.drawing.kind != calc::DrawingKind::none
             ? page.drawing.slots[slot]
             : 0.0;
}
CORE_EXPORT double ec_view(int slot) { return slot >= 0 && slot < kViewSlots ? page.view[slot] : 0.0; }
CORE_EXPORT const char* ec_drawing_description() {
  return page.drawing.kind != calc::DrawingKind::none ? page.drawing.description : page.no_drawing;
}
CORE_EXPORT const char* ec_drawing_label(int jaw) { return jaw >= 0 && jaw < 3 ? page.labels[jaw] : ""; }
