// What a calculator asks and answers: each of its questions with the
// lengths it asks for, and the program around them.
#ifndef CALC_FORM_H
#define CALC_FORM_H

#include <cstddef>
#include <variant>

#include "calc/answer.h"
#include "calc/drawing.h"
#include "calc/language.h"
#include "calc/length.h"
#include "calc/mode.h"
#include "calc/table.h"

namespace calc {

// Every length a question of either calculator asks for, by what it is.
#define CALC_QUANTITIES(X)                                                                                     \
  X(jaw_width) X(work_diameter) X(offset) X(packing) X(packing_used) X(reading) /* the dial's swing */      \
  X(jaw_reading_1) X(jaw_reading_2) X(jaw_reading_3) X(stock_diameter) X(tube) X(first_offset)             \
  X(last_offset) X(step) X(angle) /* in degrees, not a length */                                          \
  X(shims) /* the thinnest of the shims at hand */

#define CALC_ENUMERATOR(name) name,
enum class Quantity { CALC_QUANTITIES(CALC_ENUMERATOR) count };
#undef CALC_ENUMERATOR

// The answers of one question, each under its quantity, and which of them
// were not read as a length, whose value is then the question's default.
// A question for a list of lengths keeps them in listed, and how many were
// listed in listed_count, which may be more than it keeps; its value is
// the thinnest.
struct Lengths {
  double value[static_cast<int>(Quantity::count)] = {};
  bool not_read[static_cast<int>(Quantity::count)] = {};
  double listed[kMostListed] = {};
  int listed_count = 0;
  double operator[](Quantity q) const { return value[static_cast<int>(q)]; }
  double& operator[](Quantity q) { return value[static_cast<int>(q)]; }
  bool read(Quantity q) const { return !not_read[static_cast<int>(q)]; }
};

// The default of a question for a list of lengths, as it is typed in each
// unit: "1/2 3/8 0.025".
struct ListDefault {
  const char* inches;
  const char* millimetres;
};

// A question for a length, with the heading of the box a page shows its
// field in (questions of one group in a row share the box), its default in
// each unit, and the line printed before it is asked, when it has one: how
// to take a reading. A question for an angle has its own unit, the same in
// inches and in millimetres, and reads the answer as an angle. One with a
// list default asks for a list of lengths instead (see read_length_list);
// a form has one such question at most.
struct Question {
  Quantity quantity;
  const char* text;
  const char* group;  // a message of the catalogs: "The chuck"
  double inches;
  double millimetres;
  const char* before = nullptr;
  const char* angle_unit = nullptr;  // "deg" for an angle; none for a length
  const ListDefault* list = nullptr;
};

// The most questions a form asks: a front end keeps room for as many.
constexpr int kMostQuestions = 5;

// A whole array of one to kMost things, T, as a view made only from the
// array itself, so that its count is the array's own and none is more than
// a front end keeps room for.
template <class T, std::size_t kMost>
class ArrayOf {
 public:
  template <std::size_t N>
  constexpr ArrayOf(const T (&items)[N]) : first_(items), count_(static_cast<int>(N)) {
    static_assert(N >= 1 && N <= kMost, "an array of one to the most a front end keeps room for");
  }
  constexpr int size() const { return count_; }
  // item i, for 0 <= i < size()
  constexpr const T& operator[](int i) const { return first_[i]; }
  constexpr const T* begin() const { return first_; }
  constexpr const T* end() const { return first_ + count_; }

 private:
  const T* first_;
  int count_;
};

// The questions of a form, in the order asked.
using Questions = ArrayOf<Question, kMostQuestions>;

// What a question gives: result lines for the answers, with the set-up
// they describe.
struct ResultLines {
  void (*answer)(const Lengths& answers, const Units& units, Answer* out);
};

// Or a table: its middle column's name, and its cell for an offset from
// the answers before the range, with the set-up of that row when drawing
// is not null; and, when a cell of words would leave the rows unexplained,
// the note that follows them where one shows words (see table_lines).
// For a front end that names the table and draws one of its rows, its
// caption, and the words that start the name of the drawing of the last
// row with a length, which is drawn when no row is chosen: one for a row
// before the table's last, and one for the table's last. The caption is a
// format that takes, as texts, the length and then the unit of each
// question before the range, then the first offset, the last and the
// unit; each of the words takes the row's offset and the unit. All are
// messages of the catalogs.
struct TableColumn {
  const char* middle;
  const char* caption;
  const char* last_drawn;
  const char* last_of_table;
  Cell (*cell)(const Lengths& answers, double offset, Drawing* drawing);
  void (*note)(const Lengths& answers, const Units& units, Answer* out) = nullptr;
};

// How a page offers a program: its key in a link (calc=packing) and its
// name on its choice, a message of the catalogs.
struct PageChoice {
  const char* key;
  const char* name;
};

// One question of a calculator: the lengths it asks for, in order, and
// either its result lines or its table. A table asks for the first offset,
// the last and the step after the others.
// Its option, its letter and its key in a link are its mode's (see
// CALC_MODES and page_key).
struct Form {
  Mode mode;
  const char* choice;  // its name on a page's choice, a message of the catalogs
  const char* help;    // what it gives, for --help: lines of at most 63 columns
  Questions questions;
  std::variant<ResultLines, TableColumn> gives;
  // Where the dial indicator goes for the readings it asks for or gives,
  // in lines of at most 79 columns that name no option, so that --help and
  // the page say it alike; none when it has no reading. Forms that share
  // a reading share the one text.
  const char* dial;
  // What its lines say, with an example, for --help, in lines of at most
  // 79 columns; none when the option's help says it all.
  const char* explained = nullptr;
};

// The most forms a program has: the dialogue and at most eight others,
// each with an option.
constexpr std::size_t kMostForms = 9;

struct Program {
  const char* name;     // as in its messages: "jawpack"
  PageChoice page;      // a page offers its forms in their order
  const char* title;    // printed first by every question
  const char* purpose;  // what it does, in lines of at most 79 columns
  ArrayOf<Form, kMostForms> forms;  // the first is the dialogue, asked with no option
};

// The range of a table: its first offset, last offset and step.
Range range_of(const Lengths& answers);

// Whether a quantity is never below zero: a size (the jaws' width, a
// diameter, an offset, a packing, a tube, a table's first or last offset),
// or a dial reading, which is a swing. A reading at a jaw and a step can be.
bool never_below_zero(Quantity quantity);

// The line that refuses a dial reading below zero.
constexpr const char* kNegativeReading = N_("A dial indicator reading is never below zero.");

// Appends a line for each answer of the form that was not read as a
// length, or else is below zero and cannot be, in the order asked:
// "<question> was not read as a length." (in the plain dialogue, with the
// default it took: "...; 0.28125 in was taken."), "<question> is never
// below zero." for a size, and kNegativeReading for a dial reading. -0 is
// zero. Returns how many.
int add_refusals(const Form& form, const Lengths& answers, Answer* out, bool plain = false);

// The answer of a form that gives result lines, lines. The plain dialogue
// (no option, in inches) prints its result lines as they always were, on
// the lengths read or the defaults taken, then the note, the refusal of the
// set-up, and a line for each answer refused (see add_refusals); where an
// answer is below zero, the note and the refusal of the set-up are left out
// of the lines and of out, since its own line says what is wrong. Every
// other question gives the lines of the answers refused in place of its
// result lines when there are any; else the refusal of the set-up when there
// is one; else its result lines and the note.
void answer_of(const Form& form, const ResultLines& lines, const Lengths& answers, const Units& units, bool plain,
               Answer* out);

// The lines a table of count rows (one or more) gives besides its rows,
// in out: where a row's set-up cannot be, the refusal of that set-up with
// the row's drawing, which take the rows' place, and true; otherwise, when
// a row shows words and the table has a note, the note as the line that
// follows the rows, and false.
bool table_lines(const TableColumn& table, const Lengths& answers, const Units& units, const Range& range,
                 const RowCount& count, Answer* out);

// The form of a mode, or the dialogue's when the program has none for it.
const Form& form_of(const Program& program, Mode mode);

// A form's key in a page's link (question=offset): its mode's, or the
// program's own for the dialogue.
const char* page_key(const Program& program, const Form& form);

}  // namespace calc

#endif  // CALC_FORM_H
