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
#include "calc/length.h"
#include "calc/table.h"
#include "ecctube/forms.h"
#include "jawpack/forms.h"
#include "valio/valio.h"
#include "web/export.h"

namespace {

// A field's text as the page reads it: room for a number written out with
// hundreds of digits, as on the console. A longer one is not cut but marked.
constexpr std::size_t kFieldSize = 4096;
constexpr std::size_t kShortText = 400;
// A table's description: its words and four lengths as wide as a cell.
constexpr std::size_t kLongText = 200 + 4 * calc::kCellSize;
// A drawing's description: its words and up to four labels.
constexpr std::size_t kDescribed = kShortText + 4 * kShortText;

// The lists the script reads by name (see ec_names): each is defined here
// once, and the enums below are made from it.
// A field's state: how its text reads, then, for a length that reads but
// keeps the question from being answered, why.
#define CORE_FIELD_STATES(X)                                                     \
  X(ok) X(empty) X(not_a_number) X(beyond_range) X(too_long) X(too_large)       \
  X(step_not_positive) X(step_too_small) X(below_first) X(below_zero) X(no_eccentric)
#define CORE_STATUSES(X) X(lines) X(invalid_fields) X(alert)
// What the page adds to an answer's drawing to show it: the half width of
// the view, and for the set-ups the answer does not measure (work brought
// to centre) the sizes it is drawn at.
// the box the drawing fills, in its own units with y down (left, top,
// width, height), the size its text and marks are drawn to (extent), the
// chuck's body and jaws, and the detail view that enlarges a part thinner
// than a few pixels: its factor (0 for none) and the point it centres on.
#define CORE_VIEW_SLOTS(X)                                                                       \
  X(left) X(top) X(width) X(height) X(extent) X(body_radius) X(jaw_depth) X(work_radius)       \
  X(jaw_width) X(face) X(drawn_1) X(drawn_2) X(drawn_3) X(detail) X(detail_x) X(detail_y)
// The texts the drawing carries, each a length as the answer shows it.
#define CORE_LABELS(X) \
  X(packing) X(trial) X(offset) X(diameter) X(jaw_width) X(jaw_1) X(jaw_2) X(jaw_3) X(eccentric) X(detail)

#define CORE_ENUMERATOR(name) name,
enum class FieldState { CORE_FIELD_STATES(CORE_ENUMERATOR) };
enum class Status { CORE_STATUSES(CORE_ENUMERATOR) };
enum class ViewSlot { CORE_VIEW_SLOTS(CORE_ENUMERATOR) count };
enum class Label { CORE_LABELS(CORE_ENUMERATOR) count };
#undef CORE_ENUMERATOR

constexpr int kViewSlots = static_cast<int>(ViewSlot::count);
constexpr int kLabels = static_cast<int>(Label::count);

// The drawing shows at least this many pixels across (the page's style
// keeps it so); a part drawn thinner than kThinnest of them gets a detail
// view that shows it at kDetailed.
constexpr double kLeastPixels = 256.0;
constexpr double kThinnest = 6.0;
constexpr double kDetailed = 24.0;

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
  char summary[kLongText + 32];  // a table's description and row count, or empty
  char title[kLongText];    // a table's description
  // the table
  int rows;
  calc::Layout layout;
  calc::Row cells[calc::kMostRows];
  // the drawing: the answer's own, with what the page needs to show it
  calc::Drawing drawing;
  double view[kViewSlots];
  const char* no_drawing;  // why nothing is drawn, when nothing is
  char labels[kLabels][kShortText];
  char described[kDescribed];   // the drawing's words and numbers
  char description[kDescribed + kShortText + calc::kCellSize];  // and the table's row it shows
  bool from_table;              // the drawing shows the row of a table at shown_offset
  double shown_offset;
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
  calc::format_c_length(out, size, value, 6);
  char* end = out + std::strlen(out);
  while (end > out && end[-1] == '0') --end;
  if (end > out && end[-1] == '.') --end;
  *end = '\0';
  if (std::strcmp(out, "-0") == 0) std::snprintf(out, size, "0");
  valio::show_number_signs(out, size);  // in the page's decimal sign, which a field reads too
  return out;
}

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
  p = calc::after_blanks(p);
  if (*p == '\0') return FieldState::empty;
  const std::size_t length = calc::scan_length(p, millimetres, value);
  if (length == 0) return FieldState::not_a_number;
  if (*calc::after_blanks(p + length) != '\0') return FieldState::not_a_number;
  return std::isfinite(*value) ? FieldState::ok : FieldState::beyond_range;
}

double& view(ViewSlot slot) { return page.view[static_cast<int>(slot)]; }

void clear_drawing() {
  page.drawing = calc::Drawing{};
  for (double& v : page.view) v = 0.0;
  page.no_drawing = "No drawing: there is no set-up to show for these values";
  for (auto& label : page.labels) label[0] = '\0';
  page.description[0] = '\0';
}

char* label(Label which) { return page.labels[static_cast<int>(which)]; }

// Sets a label to a length with the answer's decimals and the unit, after
// prefix.
void set_length_label(Label which, const char* prefix, double value) {
  char number[calc::kCellSize];
  calc::format_length(number, sizeof number, value, page.units.decimals);
  std::snprintf(label(which), kShortText, "%s%s %s", prefix, number, page.units.name);
}

// The box of the drawing: what it holds, with room around it for the
// dimensions and their words.
struct Box {
  double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
};

void take_in(Box* box, double x, double y) {
  box->left = std::fmin(box->left, x);
  box->right = std::fmax(box->right, x);
  box->top = std::fmin(box->top, y);
  box->bottom = std::fmax(box->bottom, y);
}

void set_view(const Box& box, double margin) {
  const double size = std::fmax(box.right - box.left, box.bottom - box.top);
  const double m = margin * size;
  view(ViewSlot::left) = box.left - m;
  view(ViewSlot::top) = box.top - m;
  view(ViewSlot::width) = box.right - box.left + 2 * m;
  view(ViewSlot::height) = box.bottom - box.top + 2 * m;
  view(ViewSlot::extent) = 0.5 * std::fmax(view(ViewSlot::width), view(ViewSlot::height));
}

// The factor of a detail view for a length drawn thinner than kThinnest
// pixels at the view's size, 0 when it needs none: the least of 2, 5, 10,
// 20, 50 and so on that draws it at kDetailed pixels or more.
double detail_factor(double length) {
  const double pixels = length / (2.0 * view(ViewSlot::extent)) * kLeastPixels;
  if (!(length > 0.0) || pixels >= kThinnest) return 0.0;
  for (double decade = 1.0; decade < 1e300; decade *= 10.0) {
    for (double step : {2.0, 5.0, 10.0}) {
      if (pixels * step * decade >= kDetailed) return step * decade;
    }
  }
  return 0.0;
}

// A corner of jaw j's outline, a jaw turned by a third of a turn from the
// one before: across its width by x, along its direction by y, in the
// drawing's units with y down.
void take_in_jaw(Box* box, int j, double w, double from, double to) {
  // the cosine and sine of 0, 120 and 240 degrees, without the library's
  // trigonometry in the page's core
  constexpr double kHalfRoot3 = 0.86602540378443864676;
  const double turns[3][2] = {{1.0, 0.0}, {-0.5, kHalfRoot3}, {-0.5, -kHalfRoot3}};
  const double c = turns[j][0], s = turns[j][1];
  for (double x : {-0.5 * w, 0.5 * w}) {
    for (double y : {from, to}) take_in(box, x * c - y * s, -(x * s + y * c));
  }
}

// The drawing's own lengths and the view's, or why they cannot be drawn.
const char* why_not_drawable(const calc::Drawing& d) {
  using calc::ChuckSlot;
  using calc::TubeSlot;
  const int slots[] = {0, static_cast<int>(ChuckSlot::count), static_cast<int>(TubeSlot::count),
                       static_cast<int>(calc::CentringSlot::count)};
  const int count = slots[static_cast<int>(d.kind)];
  const double extent = page.view[static_cast<int>(ViewSlot::extent)];
  bool small = extent < kLeastExtent;
  bool large = !(extent <= kMostDrawn);
  for (int i = 0; i < count; ++i) large = large || !(std::fabs(d.slots[i]) <= kMostDrawn);
  for (int i = 0; i < kViewSlots; ++i) {
    if (i != static_cast<int>(ViewSlot::detail)) large = large || !(std::fabs(page.view[i]) <= kMostDrawn);
  }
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
      const ChuckSlot faces[3] = {ChuckSlot::face_1, ChuckSlot::face_2, ChuckSlot::face_3};
      const ChuckSlot packings[3] = {ChuckSlot::packing_1, ChuckSlot::packing_2, ChuckSlot::packing_3};
      const double depth = 0.6 * r;
      view(ViewSlot::jaw_depth) = depth;
      Box box;
      take_in(&box, -r, e - r);
      take_in(&box, r, e + r);
      double farthest = 0.0;
      for (int j = 0; j < 3; ++j) {
        to_scale = to_scale && get(d, packings[j]) >= 0.0;
        take_in_jaw(&box, j, w, get(d, faces[j]) - get(d, packings[j]), get(d, faces[j]) + depth);
        farthest = std::fmax(farthest, get(d, faces[j]) + depth);
      }
      view(ViewSlot::body_radius) = farthest - 0.15 * depth;
      set_view(box, 0.14);
      // the packing under jaw 1, or under jaws 2 and 3; the offset
      const bool under_one = get(d, ChuckSlot::packing_1) > 0.0;
      const double p = under_one ? get(d, ChuckSlot::packing_1) : get(d, ChuckSlot::packing_2);
      if (p > 0.0) set_length_label(Label::packing, "", p);
      if (get(d, ChuckSlot::trial) >= 0.0) set_length_label(Label::trial, "trial ", get(d, ChuckSlot::trial));
      set_length_label(Label::offset, "", e);
      set_length_label(Label::diameter, "\u00d8 ", 2.0 * r);
      set_length_label(Label::jaw_width, "", w);
      // a detail of the packing under jaw 1 where it is thin, else of the offset
      const double packing_factor = under_one ? detail_factor(p) : 0.0;
      const double offset_factor = detail_factor(e);
      if (packing_factor > 0.0) {
        view(ViewSlot::detail) = packing_factor;
        view(ViewSlot::detail_x) = 0.0;
        view(ViewSlot::detail_y) = -(get(d, ChuckSlot::face_1) - 0.5 * p);
      } else if (offset_factor > 0.0) {
        view(ViewSlot::detail) = offset_factor;
        view(ViewSlot::detail_x) = 0.0;
        view(ViewSlot::detail_y) = 0.5 * e;
      }
      if (view(ViewSlot::detail) > 0.0) std::snprintf(label(Label::detail), kShortText, "detail x %g", view(ViewSlot::detail));
      const char* falls = get(d, ChuckSlot::falls) > 0.0 ? " where the work would be" : "";
      std::snprintf(page.described, sizeof page.described, "%s. Packing %s, offset %s%s, work %s, jaws %s wide.",
                    d.description, p > 0.0 ? label(Label::packing) : "none", label(Label::offset), falls,
                    label(Label::diameter), label(Label::jaw_width));
      break;
    }
    case calc::DrawingKind::tube: {
      const double r = get(d, calc::TubeSlot::stock_radius), e = get(d, calc::TubeSlot::offset);
      const bool eccentric = get(d, calc::TubeSlot::eccentric_radius) > 0.0;
      to_scale = r > 0.0 && e >= 0.0;
      Box box;
      take_in(&box, -r, -r);
      take_in(&box, r, r);
      take_in(&box, e, 0.0);
      set_view(box, 0.16);
      set_length_label(Label::diameter, "\u00d8 ", 2.0 * r);
      if (eccentric) set_length_label(Label::eccentric, "\u00d8 ", 2.0 * (r - e));
      set_length_label(Label::offset, "", e);
      const double factor = detail_factor(e);
      if (factor > 0.0) {
        view(ViewSlot::detail) = factor;
        view(ViewSlot::detail_x) = 0.5 * e;
        view(ViewSlot::detail_y) = 0.0;
        std::snprintf(label(Label::detail), kShortText, "detail x %g", factor);
      }
      if (eccentric) {
        std::snprintf(page.described, sizeof page.described, "%s. Stock %s, eccentric %s, offset %s.",
                      d.description, label(Label::diameter), label(Label::eccentric), label(Label::offset));
      } else {
        std::snprintf(page.described, sizeof page.described, "%s. Stock %s, offset %s.", d.description,
                      label(Label::diameter), label(Label::offset));
      }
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
      const Label jaws[3] = {Label::jaw_1, Label::jaw_2, Label::jaw_3};
      for (int j = 0; j < 3; ++j) {
        to_scale = to_scale && p[j] >= 0.0;
        view(drawn[j]) = thickest > 0.0 ? 0.2 * (p[j] / thickest) : 0.0;
        // the line's own text after "Packing under jaw N = "
        set_length_label(jaws[j], "", p[j]);
      }
      view(ViewSlot::work_radius) = 1.0;
      view(ViewSlot::jaw_width) = 0.5;
      view(ViewSlot::face) = 1.0;
      view(ViewSlot::jaw_depth) = 0.5;
      view(ViewSlot::body_radius) = 1.6;
      Box box;
      take_in(&box, -2.1, -2.1);
      take_in(&box, 2.1, 2.1);
      set_view(box, 0.0);
      std::snprintf(page.described, sizeof page.described, "%s. Packing under jaw 1 %s, jaw 2 %s, jaw 3 %s.",
                    d.description, label(Label::jaw_1), label(Label::jaw_2), label(Label::jaw_3));
      break;
    }
  }
  if (page.from_table) {
    char offset[calc::kCellSize];
    calc::format_length(offset, sizeof offset, page.shown_offset, page.units.decimals);
    std::snprintf(page.description, sizeof page.description, "The row at offset %s %s, the last the jaws hold. %s",
                  offset, page.units.name, page.described);
  } else {
    std::snprintf(page.description, sizeof page.description, "%s", page.described);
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
    case FieldState::below_zero: return "Never below zero.";
    case FieldState::no_eccentric: return "No eccentric of that offset can be turned from this stock.";
  }
  return "";
}

// Whether the form's answer, or a row of its table, has a value beyond the
// double range.
bool overflows(const calc::Form& form, const calc::Lengths& values) {
  if (form.answer != nullptr) {
    calc::Answer answer;
    calc::answer_of(form, values, page.units, true, &answer);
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

// Marks each size below zero, and the offset that leaves no eccentric in
// the stock.
void mark_what_cannot_be(const calc::Form& form, const calc::Lengths& values) {
  for (int i = 0; i < form.question_count; ++i) {
    const calc::Quantity q = form.questions[i].quantity;
    if ((calc::is_size(q) || q == calc::Quantity::reading) && values[q] < 0.0) page.states[i] = FieldState::below_zero;
  }
  const calc::Drawing& d = page.answer.drawing;
  if (d.kind == calc::DrawingKind::tube && !(get(d, calc::TubeSlot::eccentric_radius) > 0.0)) {
    for (int i = 0; i < form.question_count; ++i) {
      const calc::Quantity q = form.questions[i].quantity;
      if (q == calc::Quantity::offset && page.states[i] == FieldState::ok) page.states[i] = FieldState::no_eccentric;
    }
  }
}

// What a table is for, in words, with its lengths as the fields show them:
// "Packing under one jaw for 0.125 in jaws and 1.5625 in work, offsets 0.05
// to 0.5 in".
void describe_table(const calc::Form& form, const calc::Lengths& values) {
  using calc::Quantity;
  char a[calc::kCellSize], b[calc::kCellSize], first[calc::kCellSize], last[calc::kCellSize];
  const char* unit = page.units.name;
  field_text(values[Quantity::first_offset], first, sizeof first);
  field_text(values[Quantity::last_offset], last, sizeof last);
  bool jaws = false;
  for (int i = 0; i < form.question_count; ++i) jaws = jaws || form.questions[i].quantity == Quantity::jaw_width;
  if (jaws) {
    std::snprintf(page.title, sizeof page.title, "Packing under one jaw for %s %s jaws and %s %s work, offsets %s to %s %s",
                  field_text(values[Quantity::jaw_width], a, sizeof a), unit,
                  field_text(values[Quantity::work_diameter], b, sizeof b), unit, first, last, unit);
  } else {
    std::snprintf(page.title, sizeof page.title, "Tube for %s %s parent stock, offsets %s to %s %s",
                  field_text(values[Quantity::stock_diameter], a, sizeof a), unit, first, last, unit);
  }
}

Status answer_table(const calc::Form& form, const calc::Lengths& values) {
  // a size below zero is refused before the range is looked at
  if (calc::add_refusals(form, values, &page.answer) > 0) {
    page.layout = calc::Layout{};
    return Status::lines;
  }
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
    if (row.kind != calc::DrawingKind::none) {
      last = row;
      page.from_table = true;
      page.shown_offset = offset;
    }
  }
  page.rows = count.rows;
  describe_table(form, values);
  std::snprintf(page.summary, sizeof page.summary, "%s: %d %s.", page.title, count.rows,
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
  static const char* const quantities[] = {CALC_QUANTITIES(CORE_NAME)};
  static const char* const labels[] = {CORE_LABELS(CORE_NAME)};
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
  append(&c, ",");
  append_list(&c, "quantities", quantities);
  append(&c, ",");
  append_list(&c, "labels", labels);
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

// What a question asks for (see ec_names' quantities).
CORE_EXPORT int ec_question_quantity(int calculator, int form, int question) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr && question >= 0 && question < f->question_count ? static_cast<int>(f->questions[question].quantity)
                                                                       : -1;
}

// The default a question shows on the console in the units given.
CORE_EXPORT const char* ec_default(int calculator, int form, int question, int millimetres) {
  const calc::Form* f = form_at(calculator, form);
  if (f == nullptr || question < 0 || question >= f->question_count) return "";
  const calc::Question& q = f->questions[question];
  return field_text(millimetres ? q.millimetres : q.inches, page.scratch, sizeof page.scratch);
}

// Where the dial indicator goes for a calculator's readings, as its --help
// says, in one paragraph.
CORE_EXPORT const char* ec_dial(int calculator) {
  const char* dial = program_of(calculator).dial;
  std::size_t i = 0;
  for (; dial[i] != '\0' && i + 1 < sizeof page.scratch; ++i) page.scratch[i] = dial[i] == '\n' ? ' ' : dial[i];
  while (i > 0 && page.scratch[i - 1] == ' ') --i;
  page.scratch[i] = '\0';
  return page.scratch;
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
  page.title[0] = '\0';
  page.rows = 0;
  page.from_table = false;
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
    // the console's plain dialogue: no option, in inches
    calc::answer_of(*f, values, page.units, f->mode == calc::Mode::dialogue && !page.units.millimetres,
                    &page.answer);
    if (page.answer.overflow) {
      page.answer = calc::Answer{};
      mark_too_large(*f, values);
      std::snprintf(page.alert, sizeof page.alert, "%s", kTooLarge);
      status = Status::alert;
    }
  } else {
    status = answer_table(*f, values);
  }
  if (status == Status::lines) {
    show_drawing(page.answer.drawing);
    mark_what_cannot_be(*f, values);
  }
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
CORE_EXPORT const char* ec_table_title() { return page.title; }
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
  return page.drawing.kind != calc::DrawingKind::none ? page.description : page.no_drawing;
}
// A text of the drawing (see ec_names' labels), empty where it has none.
CORE_EXPORT const char* ec_drawing_label(int which) { return which >= 0 && which < kLabels ? page.labels[which] : ""; }
