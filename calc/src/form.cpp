#include "calc/form.h"

#include <cstdio>
#include <cstdlib>

#include "calc/language.h"
#include "valio/valio.h"

namespace calc {
namespace {

// A default as a question shows it: fitted decimals of a length no longer
// than a form's defaults, which are a few digits each.
constexpr std::size_t kDefaultShownBytes = 64;

}  // namespace

Range range_of(const Lengths& answers) {
  return {answers[Quantity::first_offset], answers[Quantity::last_offset], answers[Quantity::step]};
}

bool never_below_zero(Quantity quantity) {
  switch (quantity) {
    case Quantity::jaw_width:
    case Quantity::work_diameter:
    case Quantity::offset:
    case Quantity::packing:
    case Quantity::packing_used:
    case Quantity::stock_diameter:
    case Quantity::tube:
    case Quantity::first_offset:
    case Quantity::last_offset:
    case Quantity::reading:
    case Quantity::shims: return true;
    case Quantity::jaw_reading_1:
    case Quantity::jaw_reading_2:
    case Quantity::jaw_reading_3:
    case Quantity::step:
    case Quantity::angle:
    case Quantity::count: break;
  }
  return false;
}

int add_refusals(const Form& form, const Lengths& answers, Answer* out, bool plain) {
  int refused = 0;
  // a question and the sentence around it, each a message of one line, and
  // the default as the question shows it
  char line[2 * kMostLabelBytes + kDefaultShownBytes + 1];
  for (int i = 0; i < form.questions.size(); ++i) {
    const Question& q = form.questions[i];
    if (!answers.read(q.quantity)) {
      if (q.angle_unit != nullptr) {
        // TRANSLATORS: %s is a question as it is asked, "Angle of the
        // offset from jaw 1": what was typed was no angle, so nothing is
        // worked out.
        std::snprintf(line, sizeof line, _("%s was not read as an angle."), _(q.text));
      } else if (q.list != nullptr) {
        // TRANSLATORS: %s is a question as it is asked, "Shims at hand":
        // what was typed was not lengths parted by blanks or semicolons,
        // so nothing is worked out.
        std::snprintf(line, sizeof line, _("%s was not read as a list of lengths."), _(q.text));
      } else if (plain) {
        // the plain dialogue asks in inches
        char taken[kDefaultShownBytes];
        if (valio::vpr_text(taken, sizeof taken, &q.inches, "lf") < 0) std::abort();
        // TRANSLATORS: the first %s is a question as it is asked, "Width of
        // chuck jaws"; what was typed was no length, and the calculation
        // took the question's default, the second %s, in inches.
        std::snprintf(line, sizeof line, _("%s was not read as a length; %s in was taken."), _(q.text), taken);
      } else {
        // TRANSLATORS: %s is a question as it is asked, "Width of chuck
        // jaws": what was typed was no length, so nothing is worked out.
        std::snprintf(line, sizeof line, _("%s was not read as a length."), _(q.text));
      }
      add_line(out, line);
    } else if (q.list != nullptr && answers.listed_count > kMostListed) {
      // TRANSLATORS: the first %s is a question as it is asked, "Shims at
      // hand"; %d is the most pieces it takes, 64.
      std::snprintf(line, sizeof line, _("%s lists more than %d pieces."), _(q.text), kMostListed);
      add_line(out, line);
    } else if (!(answers[q.quantity] < 0.0) || !never_below_zero(q.quantity)) {
      continue;
    } else if (q.quantity == Quantity::reading) {
      add_line(out, _(kNegativeReading));
    } else {
      // TRANSLATORS: %s is a question as it is asked, "Width of chuck
      // jaws": that length was typed below zero, which no size can be.
      std::snprintf(line, sizeof line, _("%s is never below zero."), _(q.text));
      add_line(out, line);
    }
    ++refused;
  }
  return refused;
}

namespace {

// Whether an answer read is below zero where it cannot be.
bool any_below_zero(const Form& form, const Lengths& answers) {
  for (int i = 0; i < form.questions.size(); ++i) {
    const Quantity q = form.questions[i].quantity;
    if (answers.read(q) && answers[q] < 0.0 && never_below_zero(q)) return true;
  }
  return false;
}

}  // namespace

void answer_of(const Form& form, const ResultLines& lines, const Lengths& answers, const Units& units, bool plain,
               Answer* out) {
  Answer refused;
  const bool any_refused = add_refusals(form, answers, &refused, plain) > 0;
  if (!plain && any_refused) {
    *out = refused;
    return;
  }
  lines.answer(answers, units, out);
  if (!plain && out->cannot.has_value()) {
    out->clear_lines();
    out->note.reset();
    add_line(out, _(out->cannot->text));
    return;
  }
  if (!any_below_zero(form, answers)) {
    if (out->note.has_value()) add_line(out, out->note->text);
    if (out->cannot.has_value()) add_line(out, _(out->cannot->text));
  } else {
    // what is left unsaid is not part of the answer
    out->cannot.reset();
  }
  out->note.reset();  // in the lines, or unsaid
  add_lines(out, refused);
}

bool table_lines(const TableColumn& table, const Lengths& answers, const Units& units, const Range& range,
                 const RowCount& count, Answer* out) {
  bool words = false;
  for (int i = 0; i < count.rows; ++i) {
    Drawing drawing;
    const Cell cell = table.cell(answers, row_offset(range, i, count), &drawing);
    if (const Refusal* refusal = std::get_if<Refusal>(&cell)) {
      add_line(out, _(refusal->text));
      out->cannot = *refusal;
      out->drawing = drawing;
      return true;
    }
    words = words || std::holds_alternative<CellWords>(cell);
  }
  if (words && table.note != nullptr) {
    table.note(answers, units, out);
    if (out->note.has_value()) add_line(out, out->note->text);
    out->note.reset();
  }
  return false;
}

const Form& form_of(const Program& program, Mode mode) {
  for (int i = 0; i < program.forms.size(); ++i) {
    if (program.forms[i].mode == mode) return program.forms[i];
  }
  return program.forms[0];
}

const char* page_key(const Program& program, const Form& form) {
  const char* key = names_of(form.mode).key;
  return key != nullptr ? key : program.page.key;
}

}  // namespace calc
