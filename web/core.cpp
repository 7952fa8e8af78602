// The page's core: the calculators' own questions, readings, formulas and
// result lines, for a script that hands it the fields' text and shows what
// it composed. These are its entry points. One page is answered at a time,
// so the one page the script works on is kept here, and each entry point
// hands it to the part that does the work.
#include "web/core.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/language.h"
#include "calc/length.h"
#include "programs/programs.h"
#include "valio/valio.h"
#include "web/document.h"
#include "web/export.h"
#include "web/names.h"

namespace {

using web::FieldState;
using web::Status;

web::Page page;
char names_json[2048];  // the names ec_names gives, composed once
char page_list_json[8192];  // the page's calculators as ec_page_list gives them
char words_json[4096];  // the page's own words as ec_words gives them
// The document ec_answer and ec_cells give: the answer's texts and drawing,
// and a table's cells, each row three cells in quotes.
char document[calc::kMostRows * (3 * calc::kCellSize + 12) + calc::kAnswerTextSize * 2 + web::kSketchJsonSize + 65536];

// The calculators, by the number the script names them with: their
// place in the programs' list.
int calculator_count() { return static_cast<int>(programs::all().size()); }

const calc::Program& program_of(int calculator) {
  return *programs::all()[calculator >= 0 && calculator < calculator_count() ? calculator : 0];
}

const calc::Form* form_at(int calculator, int form) {
  const calc::Program& program = program_of(calculator);
  return form >= 0 && form < program.forms.size() ? &program.forms[form] : nullptr;
}

calc::Units units_of(int millimetres) { return calc::units_of(millimetres != 0); }

}  // namespace

// The numbers the script shares with the core, by name, as JSON: the
// calculators, the modes, the field states, the statuses, the drawing
// kinds and the quantities.
CORE_EXPORT const char* ec_names() {
  const char* calculators[8];
  const int count = calculator_count() < 8 ? calculator_count() : 8;
  for (int i = 0; i < count; ++i) calculators[i] = program_of(i).name;
  return web::compose_names(names_json, sizeof names_json, calculators, count);
}

// The page's calculators, their questions and the groups of their
// lengths, and the keys under a field, as JSON (see web::compose_page_list).
CORE_EXPORT const char* ec_page_list() {
  return web::compose_page_list(page_list_json, sizeof page_list_json,
                                [](const char* message) -> const char* { return _(message); });
}

// Speaks language, one of po/LINGUAS or "en", from now on (see
// web::set_language): 1, or 0 for one the catalogs do not hold. A table's
// cells already composed are in the words and number signs spoken before,
// so the next table is composed whole.
CORE_EXPORT int ec_set_language(const char* language) {
  page.composed_for.rows = 0;
  return web::set_language(language) ? 1 : 0;
}

// The page's own words, its headings, choices and hints, as JSON by key
// (see web::page_words), in the language spoken.
CORE_EXPORT const char* ec_words() { return web::compose_words(words_json, sizeof words_json); }

CORE_EXPORT int ec_forms(int calculator) { return program_of(calculator).forms.size(); }

CORE_EXPORT int ec_questions(int calculator, int form) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr ? f->questions.size() : 0;
}

// A question's own text, in English whatever the language: the name a link
// keeps its field by.
CORE_EXPORT const char* ec_question(int calculator, int form, int question) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr && question >= 0 && question < f->questions.size() ? f->questions[question].text : "";
}

// A question as the page asks it, in the language spoken.
CORE_EXPORT const char* ec_question_words(int calculator, int form, int question) {
  const char* text = ec_question(calculator, form, question);
  return text[0] != '\0' ? _(text) : "";
}

// What a question asks for (see ec_names' quantities).
CORE_EXPORT int ec_question_quantity(int calculator, int form, int question) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr && question >= 0 && question < f->questions.size()
             ? static_cast<int>(f->questions[question].quantity)
             : -1;
}

// The default a question shows on the console in the units given.
CORE_EXPORT const char* ec_default(int calculator, int form, int question, int millimetres) {
  const calc::Form* f = form_at(calculator, form);
  if (f == nullptr || question < 0 || question >= f->questions.size()) return "";
  const calc::Question& q = f->questions[question];
  if (q.list != nullptr) {
    // as the console shows it, in the language's decimal sign
    std::snprintf(page.field_shown, sizeof page.field_shown, "%s", millimetres ? q.list->millimetres : q.list->inches);
    valio::show_number_signs(page.field_shown, sizeof page.field_shown);
    return page.field_shown;
  }
  return web::field_text(millimetres ? q.millimetres : q.inches, page.field_shown, sizeof page.field_shown);
}

// Where the dial indicator goes for a form's readings, in the program's
// own lines as --help prints them; empty for a form with no reading.
CORE_EXPORT const char* ec_dial(int calculator, int form) {
  const calc::Form* f = form_at(calculator, form);
  return f != nullptr && f->dial != nullptr ? _(f->dial) : "";
}

// The unit a question's field is read in: an angle's own, or the units
// given.
CORE_EXPORT const char* ec_question_unit(int calculator, int form, int question, int millimetres) {
  const calc::Form* f = form_at(calculator, form);
  const bool asked = f != nullptr && question >= 0 && question < f->questions.size();
  return asked && f->questions[question].angle_unit != nullptr ? f->questions[question].angle_unit
                                                               : units_of(millimetres).name();
}

// The most bytes of UTF-8 a field holds.
CORE_EXPORT int ec_field_limit() { return static_cast<int>(web::kFieldSize - 1); }

// The field through which the script reads a single text.
CORE_EXPORT int ec_single_field() { return web::kFields - 1; }

// Sets field number field (0 to the form's questions, and one more for a
// single text) to text, which the script measured as bytes long in UTF-8:
// more than ec_field_limit() marks it too long (the script then hands an
// empty text), and fewer in text than bytes means it held a NUL.
CORE_EXPORT void ec_set_field(int field, const char* text, int bytes) {
  if (field >= 0 && field < web::kFields) web::set_field(&page.fields[field], text, bytes);
}

namespace {

// A field's text with the unit it was typed in, "22/103 in", so that it
// reads in either units as the console reads a length with its unit; the
// text alone when it carries a unit of its own or reads as no length.
const char* with_unit(const web::Field& f, bool millimetres) {
  web::Field shown;
  if (f.too_long || f.has_nul) return f.text;
  const char* unit = units_of(millimetres).name();
  // a list of more than one length, each given the unit it lacks
  double one = 0.0;
  if (web::read_field(f, millimetres, &one) == FieldState::not_a_number &&
      calc::list_with_unit(f.text, std::strlen(f.text), unit, page.field_shown, sizeof page.field_shown) > 0) {
    return page.field_shown;
  }
  char text[web::kFieldSize];
  const int written = std::snprintf(text, sizeof text, "%s %s", f.text, unit);
  if (written < 0 || static_cast<std::size_t>(written) >= sizeof text) return f.text;
  web::set_field(&shown, text, written);
  double value = 0.0;
  const FieldState state = web::read_field(shown, millimetres, &value);
  if (state != FieldState::ok && state != FieldState::beyond_range) return f.text;
  std::memcpy(page.field_shown, text, static_cast<std::size_t>(written) + 1);
  return page.field_shown;
}

}  // namespace

// Field number field, typed in millimetres or in inches as from_millimetres
// says, as a text in the other units, for showing: read with its unit as
// the console reads it, with digits enough that no length but zero shows
// as zero. A text that holds no length is given as it is, and one whose
// length the other units cannot hold with its unit, as typed.
CORE_EXPORT const char* ec_convert(int field, int from_millimetres) {
  if (field < 0 || field >= web::kFields) return "";
  const char* typed = with_unit(page.fields[field], from_millimetres != 0);
  // a list is shown with the units of its lengths, which read in either
  double one = 0.0;
  if (web::read_field(page.fields[field], from_millimetres != 0, &one) == FieldState::not_a_number) return typed;
  web::Field read;
  web::set_field(&read, typed, static_cast<int>(std::strlen(typed)));
  double value = 0.0;
  if (web::read_field(read, from_millimetres == 0, &value) != FieldState::ok) return typed;
  return web::field_text(value, page.field_shown, sizeof page.field_shown);
}

namespace {

// Reads a number of the fields' document at *at, and what follows it.
long number_at(const char** at) {
  char* end = nullptr;
  const long n = std::strtol(*at, &end, 10);
  *at = end;
  return n;
}

// How a field of the fields' document was typed.
enum class Typed { inches, millimetres, untyped };

}  // namespace

// The answer to a form, whole, for the script to parse once (see
// web::write_answer). fields is a line of numbers, then the fields' texts
// one after the other:
//   CALCULATOR FORM MILLIMETRES FIRST COUNT CHOSEN  BYTES TYPED ...\n TEXTS
// the calculator and form as the page's list numbers them, 1 for an answer
// in millimetres, the rows of a table whose cells the answer holds (from
// FIRST, COUNT of them), the table's row its user chose to draw (-1 for
// none: the drawing is then the last row's that has a size), then for each
// question the bytes of its text in UTF-8 and how it was typed: 0 in
// inches, 1 in millimetres, 2 not at all, for its default. A text longer
// than ec_field_limit() is handed empty with its length, and is marked too
// long; a length or a list typed in the other units reads with the unit it
// was typed in, and an angle, in degrees in either, as typed.
CORE_EXPORT const char* ec_answer(const char* fields) {
  const char* at = fields;
  const int calculator = static_cast<int>(number_at(&at));
  const int form_number = static_cast<int>(number_at(&at));
  const bool millimetres = number_at(&at) != 0;
  const int first = static_cast<int>(number_at(&at));
  const int count = static_cast<int>(number_at(&at));
  page.chosen_row = static_cast<int>(number_at(&at));
  const calc::Form* form = form_at(calculator, form_number);
  const int questions = form != nullptr ? form->questions.size() : 0;
  long bytes[calc::kMostQuestions];
  Typed typed[calc::kMostQuestions];
  for (int i = 0; i < questions; ++i) {
    bytes[i] = number_at(&at);
    const long how = number_at(&at);
    typed[i] = how == 1 ? Typed::millimetres : how == 2 ? Typed::untyped : Typed::inches;
  }
  const char* text = std::strchr(at, '\n');
  text = text != nullptr ? text + 1 : at + std::strlen(at);
  for (int i = 0; i < questions; ++i) {
    web::Field& field = page.fields[i];
    if (typed[i] == Typed::untyped) {
      const char* shown = ec_default(calculator, form_number, i, millimetres ? 1 : 0);
      web::set_field(&field, shown, static_cast<int>(std::strlen(shown)));
      continue;
    }
    // the text's bytes, a NUL among them kept for set_field to find
    const bool fits = bytes[i] >= 0 && static_cast<std::size_t>(bytes[i]) < web::kFieldSize;
    const std::size_t length = fits ? static_cast<std::size_t>(bytes[i]) : 0;
    char own[web::kFieldSize];
    std::memcpy(own, text, length);
    own[length] = '\0';
    text += length;
    web::set_field(&field, own, static_cast<int>(bytes[i]));
    const bool angle = form->questions[i].angle_unit != nullptr;
    if (!angle && typed[i] != (millimetres ? Typed::millimetres : Typed::inches)) {
      const char* read = with_unit(field, typed[i] == Typed::millimetres);
      if (read != field.text) web::set_field(&field, read, static_cast<int>(std::strlen(read)));
    }
  }
  const Status status = web::compute(&page, form, units_of(millimetres ? 1 : 0));
  web::Writer w(document, sizeof document);
  web::write_answer(&w, &page, form, status, first, count);
  return document;
}

// The cells of count rows of the table from row first, as JSON (see
// web::write_cells), for the rows the answer left out.
CORE_EXPORT const char* ec_cells(int first, int count) {
  web::Writer w(document, sizeof document);
  web::write_cells(&w, &page, first, count);
  return document;
}
