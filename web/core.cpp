// The page's core: the calculators' own questions, readings, formulas and
// result lines, for a script that hands it the fields' text and shows what
// it composed. One page is answered at a time, so the last answer is kept
// here for the script to read.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/answer.h"
#include "calc/form.h"
#include "calc/table.h"
#include "ecctube/forms.h"
#include "ecctube/tube.h"
#include "jawpack/forms.h"
#include "jawpack/packing.h"
#include "valio/valio.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define CORE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define CORE_EXPORT extern "C"
#endif

namespace {

// A field's text as the page reads it: room for a number written out with
// hundreds of digits, as on the console.
constexpr std::size_t kFieldSize = 4096;
constexpr std::size_t kShortText = 400;

enum FieldState { field_ok = 0, field_empty = 1, field_not_a_number = 2, field_beyond_range = 3 };
enum Status { shows_lines = 0, shows_invalid_fields = 1, shows_alert = 2 };
enum DrawingKind { no_drawing = 0, chuck_drawing = 1, tube_drawing = 2, centring_drawing = 3 };

// The geometry of the drawing, in the work's own units.
enum ChuckSlot {
  chuck_extent,        // half the width of the view
  chuck_jaw_width,
  chuck_work_radius,
  chuck_offset,        // the work's centre sits this far below the axis
  chuck_jaw_distance,  // from the axis to each jaw's face
  chuck_packing,       // under jaw 1, at the top
  chuck_falls,         // 1 when the work falls through
  chuck_trial,         // the trial packing, or -1
  chuck_other_jaws,    // packing under jaws 2 and 3, or 0
  chuck_jaw_depth,
};
enum TubeSlot { tube_extent, tube_stock_radius, tube_radius, tube_offset };
enum CentringSlot { centring_extent, centring_work_radius, centring_jaw_width, centring_jaw_distance,
                    centring_drawn_packing };  // three slots, one for each jaw

constexpr int kSlots = 16;

struct Page {
  char fields[calc::kMostQuestions][kFieldSize];
  FieldState states[calc::kMostQuestions];
  double values[calc::kMostQuestions];
  calc::Units units;  // of the fields and the answer
  calc::Answer answer;
  char alert[kShortText];
  char summary[kShortText];  // a table's row count, or empty
  // the table
  int rows;
  calc::Layout layout;
  calc::Row cells[calc::kMostRows];
  // the drawing
  DrawingKind drawing;
  double slots[kSlots];
  char description[kShortText];
  char labels[3][kShortText];
  char scratch[kFieldSize];
};

Page page;

const calc::Program& program_of(int calculator) {
  return calculator == 1 ? ecctube::program() : jawpack::program();
}

const calc::Form* form_at(int calculator, int form) {
  const calc::Program& program = program_of(calculator);
  return form >= 0 && form < program.form_count ? &program.forms[form] : nullptr;
}

calc::Units units_of(int millimetres) { return calc::units_of({calc::Mode::dialogue, millimetres != 0}); }

// A length for a field: fixed with up to six decimals, trailing zeros
// dropped, and no digit grouping, since the page reads a comma as the
// decimal separator.
const char* field_text(double value, char* out, std::size_t size) {
  std::snprintf(out, size, "%.6f", value);
  char* end = out + std::strlen(out);
  while (end > out && end[-1] == '0') --end;
  if (end > out && end[-1] == '.') --end;
  *end = '\0';
  if (std::strcmp(out, "-0") == 0) std::snprintf(out, size, "0");
  return out;
}

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads a field as the console reads an answer, but whole: a comma stands
// for the full stop, and nothing but blanks may follow the number.
FieldState read_field(const char* text, double* value) {
  char number[kFieldSize];
  std::snprintf(number, sizeof number, "%s", text);
  for (char* p = number; *p != '\0'; ++p) {
    if (*p == ',') *p = '.';
  }
  const char* p = number;
  while (is_blank(*p)) ++p;
  if (*p == '\0') return field_empty;
  const std::size_t length = valio::scan_length(p, value);
  if (length == 0) return field_not_a_number;
  for (const char* rest = p + length; *rest != '\0'; ++rest) {
    if (!is_blank(*rest)) return field_not_a_number;
  }
  return std::isfinite(*value) ? field_ok : field_beyond_range;
}

void clear_drawing() {
  page.drawing = no_drawing;
  for (double& s : page.slots) s = 0.0;
  page.description[0] = '\0';
  for (auto& label : page.labels) label[0] = '\0';
}

// The chuck holding work of radius r at offset e below the axis with
// packing p under jaw 1: all three jaws close to the same distance.
void draw_chuck(double w, double r, double e, double p, bool falls, const char* description) {
  if (!(w > 0.0 && r > 0.0 && std::isfinite(p) && p >= 0.0 && e >= 0.0)) {
    std::snprintf(page.description, sizeof page.description, "No drawing: these lengths cannot be drawn to scale");
    return;
  }
  page.drawing = chuck_drawing;
  page.slots[chuck_jaw_width] = w;
  page.slots[chuck_work_radius] = r;
  page.slots[chuck_offset] = e;
  page.slots[chuck_packing] = p;
  page.slots[chuck_jaw_distance] = r - e + p;
  page.slots[chuck_falls] = falls ? 1.0 : 0.0;
  page.slots[chuck_trial] = -1.0;
  page.slots[chuck_jaw_depth] = 0.6 * r;
  page.slots[chuck_extent] = 1.15 * (r + e + p + 0.6 * r + w);
  std::snprintf(page.description, sizeof page.description, "%s", description);
}

// The set-up at offset e, or, past the fall-through limit, the jaws at the
// limit with the work at e, past their edges.
void draw_packing(double w, double d, double e) {
  const double r = 0.5 * d;
  const jawpack::Packing p = jawpack::packing_size(w, d, e);
  if (p.outcome == jawpack::Outcome::packed) {
    draw_chuck(w, r, e, p.size, false,
               "The chuck from the front: three jaws, the packing under jaw 1 at the top, and the work held "
               "off the chuck's axis by the offset");
    return;
  }
  if (p.outcome != jawpack::Outcome::falls_through) return;
  const double limit = jawpack::fall_through_limit(w, d);
  const jawpack::Packing most = jawpack::packing_size(w, d, limit);
  if (most.outcome != jawpack::Outcome::packed) return;
  // the jaws as close as they come on this work, the work where it would be
  draw_chuck(w, r, limit, most.size, true,
             "The work falls through: at this offset its centre is past the edges of the two lower jaws, "
             "which no longer push it onto the packing");
  if (page.drawing == chuck_drawing) page.slots[chuck_offset] = e;
  page.slots[chuck_extent] = 1.15 * (r + e + most.size + 0.6 * r + w);
}

void draw(const calc::Form& form, int calculator) {
  clear_drawing();
  const double* v = page.values;
  if (calculator == 1) {
    double d = v[0], e = 0.0;
    if (form.mode == calc::Mode::dialogue) e = v[1];
    if (form.mode == calc::Mode::reverse) {
      const ecctube::Offset o = ecctube::offset_for_tube(v[0], v[1]);
      if (o.outcome != ecctube::Outcome::sized) return;
      e = o.offset;
    }
    if (form.mode == calc::Mode::table) e = calc::range_of(form, v).last;
    const ecctube::Tube t = ecctube::tube_diameter(d, e);
    if (t.outcome != ecctube::Outcome::sized || !(d > 0.0) || e < 0.0) return;
    page.drawing = tube_drawing;
    page.slots[tube_stock_radius] = 0.5 * d;
    page.slots[tube_radius] = 0.5 * t.diameter;
    page.slots[tube_offset] = e;
    page.slots[tube_extent] = 1.1 * (0.5 * t.diameter + e);
    std::snprintf(page.description, sizeof page.description,
                  "The parent stock and the tube, the tube's centre the offset from the stock's");
    return;
  }
  switch (form.mode) {
    case calc::Mode::dialogue: draw_packing(v[0], v[1], v[2]); break;
    case calc::Mode::reverse: {
      const jawpack::Offset o = jawpack::offset_for_packing(v[0], v[1], v[2]);
      if (o.outcome == jawpack::Outcome::packed) draw_packing(v[0], v[1], o.offset);
      break;
    }
    case calc::Mode::correct: {
      const jawpack::Correction c = jawpack::corrected_packing(v[0], v[1], v[2], v[3], v[4]);
      if (c.outcome == jawpack::CorrectionOutcome::falls_through) draw_packing(v[0], v[1], v[2]);
      if (c.outcome != jawpack::CorrectionOutcome::corrected && c.outcome != jawpack::CorrectionOutcome::other_jaws) {
        break;
      }
      const bool under_jaw_1 = c.outcome == jawpack::CorrectionOutcome::corrected;
      draw_chuck(v[0], 0.5 * v[1], v[2], under_jaw_1 ? c.size : 0.0, false,
                 under_jaw_1 ? "The chuck from the front: the corrected packing under jaw 1, the trial packing "
                               "outlined, and the work at the offset wanted"
                             : "The chuck from the front: packing under jaws 2 and 3 moves the work the other way");
      if (page.drawing != chuck_drawing) break;
      if (under_jaw_1) {
        page.slots[chuck_trial] = v[3] >= 0.0 ? v[3] : -1.0;
        break;
      }
      // Packing s under jaws 2 and 3 alone holds the work s / 1.5 towards
      // jaw 1, which it touches; the jaws close on it to R + s / 1.5.
      const double r = 0.5 * v[1];
      page.slots[chuck_other_jaws] = c.size;
      page.slots[chuck_offset] = -c.size / 1.5;
      page.slots[chuck_jaw_distance] = r + c.size / 1.5;
      page.slots[chuck_extent] = 1.15 * (r + 2.0 * c.size + 0.6 * r + v[0]);
      break;
    }
    case calc::Mode::true_up: {
      const jawpack::TrueUp t = jawpack::true_up(v[0], v[1], v[2]);
      if (t.outcome != jawpack::Outcome::packed) break;
      // The packings are far thinner than the work: they are drawn to a
      // scale of their own, the thickest as a fifth of the work's radius.
      const double thickest = std::fmax(t.packing[0], std::fmax(t.packing[1], t.packing[2]));
      page.drawing = centring_drawing;
      page.slots[centring_work_radius] = 1.0;
      page.slots[centring_jaw_width] = 0.5;
      page.slots[centring_jaw_distance] = 1.0;
      for (int j = 0; j < 3; ++j) {
        page.slots[centring_drawn_packing + j] = thickest > 0.0 ? 0.2 * t.packing[j] / thickest : 0.0;
        // the line's own text after "Packing under jaw N = "
        std::snprintf(page.labels[j], sizeof page.labels[j], "%.*f %s", page.units.decimals, t.packing[j],
                      page.units.name);
      }
      page.slots[centring_extent] = 2.4;
      std::snprintf(page.description, sizeof page.description,
                    "The chuck from the front: jaws 1, 2 and 3, each with its packing drawn thicker than it is, "
                    "and the work brought onto the axis");
      break;
    }
    case calc::Mode::table: {
      // the set-up at the last offset still held
      const calc::Range range = calc::range_of(form, v);
      const calc::RowCount count = calc::count_rows(range);
      for (int i = count.rows - 1; i >= 0; --i) {
        const double e = calc::row_offset(range, i, count);
        if (jawpack::packing_size(v[0], v[1], e).outcome == jawpack::Outcome::packed) {
          draw_packing(v[0], v[1], e);
          break;
        }
      }
      break;
    }
  }
}

// A drawing whose numbers the script could carry past the double range
// while it scales and places them is not drawn.
void keep_drawable() {
  if (page.drawing == no_drawing) return;
  bool drawable = page.slots[0] > 0.0 && page.slots[0] < 1e300;
  for (double s : page.slots) drawable = drawable && std::isfinite(s) && std::fabs(s) < 1e300;
  if (drawable) return;
  clear_drawing();
  std::snprintf(page.description, sizeof page.description, "No drawing: these lengths are too large to draw");
}

Status answer_table(const calc::Form& form) {
  const calc::Range range = calc::range_of(form, page.values);
  const calc::RowCount count = calc::count_rows(range);
  if (count.rows == 0) {
    std::snprintf(page.alert, sizeof page.alert, "%s", count.why);
    return shows_alert;
  }
  page.layout = calc::start_layout(range, count, page.units, form.middle);
  for (int i = 0; i < count.rows; ++i) {
    const double offset = calc::row_offset(range, i, count);
    if (!calc::compose_row(offset, form.cell(page.values, offset), &page.layout, &page.cells[i])) {
      std::snprintf(page.alert, sizeof page.alert, "floating-point overflow");
      return shows_alert;
    }
  }
  page.rows = count.rows;
  std::snprintf(page.summary, sizeof page.summary, "The table has %d %s.", count.rows,
                count.rows == 1 ? "row" : "rows");
  return shows_lines;
}

}  // namespace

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

// A field's text in the other unit, or the text itself when it holds no
// length.
CORE_EXPORT const char* ec_convert(const char* text, int to_millimetres) {
  double value = 0.0;
  if (read_field(text, &value) != field_ok) {
    std::snprintf(page.scratch, sizeof page.scratch, "%s", text);
    return page.scratch;
  }
  const double converted = to_millimetres ? value * 25.4 : value / 25.4;
  if (!std::isfinite(converted)) {
    std::snprintf(page.scratch, sizeof page.scratch, "%s", text);
    return page.scratch;
  }
  return field_text(converted, page.scratch, sizeof page.scratch);
}

// How a field's text reads: 0 a length, 1 empty, 2 not a number, 3 beyond
// the double range.
CORE_EXPORT int ec_read(const char* text) {
  double value = 0.0;
  return read_field(text, &value);
}

CORE_EXPORT void ec_set_field(int question, const char* text) {
  if (question < 0 || question >= calc::kMostQuestions) return;
  std::snprintf(page.fields[question], kFieldSize, "%s", text);
}

// Reads every field of the form and answers it: 0 when there are result
// lines (or a table), 1 when a field holds no length, 2 when the answer is
// an alert: a value beyond the double range, or a table range with no rows.
CORE_EXPORT int ec_compute(int calculator, int form, int millimetres) {
  page.answer = calc::Answer{};
  page.alert[0] = '\0';
  page.summary[0] = '\0';
  page.rows = 0;
  page.units = units_of(millimetres);
  clear_drawing();
  const calc::Form* f = form_at(calculator, form);
  if (f == nullptr) return shows_invalid_fields;
  bool all_read = true;
  for (int i = 0; i < f->question_count; ++i) {
    page.states[i] = read_field(page.fields[i], &page.values[i]);
    all_read = all_read && page.states[i] == field_ok;
  }
  if (!all_read) return shows_invalid_fields;
  Status status = shows_lines;
  if (f->answer != nullptr) {
    f->answer(page.values, page.units, &page.answer);
    if (page.answer.overflow) {
      page.answer = calc::Answer{};
      std::snprintf(page.alert, sizeof page.alert, "floating-point overflow");
      status = shows_alert;
    }
  } else {
    status = answer_table(*f);
  }
  if (status == shows_lines) {
    draw(*f, calculator);
    keep_drawable();
  }
  return status;
}

CORE_EXPORT int ec_field_state(int question) {
  return question >= 0 && question < calc::kMostQuestions ? page.states[question] : field_ok;
}

CORE_EXPORT const char* ec_field_message(int question) {
  switch (static_cast<FieldState>(ec_field_state(question))) {
    case field_ok: break;
    case field_empty: return "Enter a length.";
    case field_not_a_number: return "Not a length: write a number such as 0.125, 3,175 or 1 9/16.";
    case field_beyond_range: return "Too large: beyond the range of numbers the calculator holds.";
  }
  return "";
}

// The result lines, as the console prints them after the questions, with
// the empty line before a result left out.
CORE_EXPORT const char* ec_lines() {
  const char* text = page.answer.text;  // terminated by the last line's snprintf, or empty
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

CORE_EXPORT int ec_drawing_kind() { return page.drawing; }
CORE_EXPORT double ec_drawing(int slot) { return slot >= 0 && slot < kSlots ? page.slots[slot] : 0.0; }
CORE_EXPORT const char* ec_drawing_description() { return page.description; }
CORE_EXPORT const char* ec_drawing_label(int jaw) { return jaw >= 0 && jaw < 3 ? page.labels[jaw] : ""; }
