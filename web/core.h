// The page's core, shared by its parts: what a page holds (the fields'
// text, the answer, the table and the drawing), and the functions that read
// its fields, answer its form and lay out its drawing. Each function is
// handed the page it works on; only the entry points in core.cpp keep one.
#ifndef WEB_CORE_H
#define WEB_CORE_H

#include <cstddef>

#include "calc/answer.h"
#include "calc/form.h"
#include "calc/mode.h"
#include "calc/table.h"
#include "web/sketch.h"

namespace web {

// A field's text as the page reads it: room for a number written out with
// hundreds of digits, as on the console. A longer one is not cut but marked.
constexpr std::size_t kFieldSize = 4096;
// An alert's sentence.
constexpr std::size_t kAlertSize = 400;
// A table's description: its words and four lengths as wide as a cell.
constexpr std::size_t kTitleSize = 200 + 4 * calc::kCellSize;

// The lists the script reads by name (see names.cpp): each is defined here
// once, and the enums below are made from it.
// A field's state: how its text reads, then, for a length that reads but
// keeps the question from being answered, why.
#define CORE_FIELD_STATES(X)                                                     \
  X(ok) X(empty) X(not_a_number) X(not_an_angle) X(beyond_range) X(too_long)   \
  X(too_large) X(step_not_positive) X(step_too_small) X(below_first)           \
  X(below_zero) X(cannot_be) X(not_a_list)
#define CORE_STATUSES(X) X(lines) X(invalid_fields) X(alert)

#define CORE_ENUMERATOR(name) name,
enum class FieldState { CORE_FIELD_STATES(CORE_ENUMERATOR) };
enum class Status { CORE_STATUSES(CORE_ENUMERATOR) };
#undef CORE_ENUMERATOR

// The words that say which row of a table the drawing shows.
constexpr std::size_t kRowWordsSize = 100 + calc::kCellSize;
// The drawing's shapes as JSON: each list's shapes with their numbers and
// words, and the view and the frame.
constexpr std::size_t kSketchJsonSize = 2 * kMostShapes * (kShapeNumbers * 17 + kShapeText + 48) + 256;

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
  char alert[kAlertSize];
  char table_title[kTitleSize];               // a table's description
  char table_summary[kTitleSize + 32];        // and its row count, or empty
  // the table
  int rows;
  calc::Layout layout;
  calc::Row cells[calc::kMostRows];
  // A middle cell whose length a keystroke changed, composed only when it
  // is asked for (see table_cell): the script shows the rows in view at
  // once and the rest when the page is idle, so that a keystroke formats
  // tens of cells, not a thousand.
  struct {
    bool due;  // cells[row].middle is stale until value is composed into it
    double value;
  } middle_due[calc::kMostRows];
  // What the cells' offsets and readings were composed for, none when rows
  // is 0: a table of the same form, range and units, in the same language,
  // keeps them, and a keystroke in another field composes only its middle
  // column.
  struct {
    const calc::Form* form;
    calc::Range range;
    bool millimetres;
    int rows;
  } composed_for;
  // the drawing: the answer's own, or that of a table's row, laid out whole
  calc::Drawing drawing;
  char row_words[kRowWordsSize];  // which row of a table it shows, or empty
  int chosen_row = -1;  // the table's row its user chose to draw, or -1 for none
  Sketch sketch;
  char sketch_json[kSketchJsonSize];
  char set_up_json[1024];  // the set-up's own lengths, by name
  char field_shown[kFieldSize];  // a field's text as ec_default or ec_convert gives it
};

// --- reading fields (fields.cpp) ---

// A length for a field: fixed with up to six decimals, trailing zeros
// dropped, no digit grouping, and no minus sign on a zero; one below a
// thousandth in six significant digits.
const char* field_text(double value, char* out, std::size_t size);

// Reads a field as the console reads an answer, with the same reader
// (calc::read_whole_length, or calc::read_whole_angle for an angle, in
// either units), so that the two never disagree; a field too long to hold
// is too long, and a number beyond the double range beyond it.
FieldState read_field(const Field& field, bool millimetres, double* value, bool angle = false);

// Reads a field that asks for a list of lengths as the console reads one
// (calc::read_length_list) into answers' listed and listed_count, its
// thinnest under quantity: not_a_list where it holds no list, and
// beyond_range where a length is beyond the double range.
FieldState read_list_field(const Field& field, bool millimetres, calc::Quantity quantity, calc::Lengths* answers);

// Sets field to text, which the script measured as bytes long in UTF-8.
void set_field(Field* field, const char* text, int bytes);

// The state of the field at fault in a range with no rows; ok for none.
FieldState state_of(calc::RowCount::Fault fault);

// What a field's state tells its user, empty for ok and for cannot_be,
// which the answer's refusal of the set-up says.
const char* message_of(FieldState state);

// --- laying out the drawing (web/drawing/: lay_out.cpp, json.cpp) ---

// In place of the drawing, and as its name, where there is no set-up: no
// answer, or one with nothing to draw.
extern const char* const kNoSetUp;

// Lays out drawing d on page: its shapes, or why it cannot be drawn.
void show_drawing(Page* page, const calc::Drawing& d);

// The set-up's own lengths as JSON, each by its name (work_radius,
// face_1, trial, ...), an absent one as null. Returns out.
const char* set_up_json(const calc::Drawing& d, char* out, std::size_t size);

// --- the language spoken (language.cpp, in the page's build) ---

// Speaks language, one of po/LINGUAS or "en", from now on. Returns false
// for a language the catalogs do not hold, which leaves English.
bool set_language(const char* language);

// --- answering a form (answering.cpp) ---

// Reads every field of form in units and answers it, laying out its
// drawing; a form of none reads as fields that hold no length.
Status compute(Page* page, const calc::Form* form, const calc::Units& units);

// The text of the table's cell at row (-1 the header) and column (0 the
// offset, 1 the middle column, 2 the reading, empty where the work falls
// through), composing a middle cell that is due; "" past the table.
const char* table_cell(Page* page, int row, int column);

}  // namespace web

#endif  // WEB_CORE_H
