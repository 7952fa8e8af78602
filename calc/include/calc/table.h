// A chart over a range of offsets: each offset, what one formula gives for
// it, and the dial indicator reading.
#ifndef CALC_TABLE_H
#define CALC_TABLE_H

#include <cfloat>
#include <cstddef>
#include <variant>

#include "calc/answer.h"
#include "calc/mode.h"
#include "calc/writer.h"
#include "valio/valio.h"

namespace calc {

struct Range {
  double first, last, step;
};

// The most rows a table may have.
constexpr int kMostRows = 1000;

// The rows of a range: none, with the fault saying why, for a step of zero
// or less, a last offset below the first, or more than kMostRows rows. The
// first row is the first offset; a later row is the last offset itself
// when a whole number of steps, within a relative 1e-9 of the step,
// reaches it.
struct RowCount {
  int rows;
  bool ends_on_last;
  enum class Fault { none, step_not_positive, last_below_first, too_many_rows } fault;
};

RowCount count_rows(const Range& range);

// Why a range has no rows, for a fault other than none: the answer that
// makes it so (the step, or the last offset), the reason as the console
// gives it after the program's name ("the step must be greater than
// zero"), and the sentence the page shows under that answer's field ("The
// step must be greater than zero."), both messages of the catalogs,
// untranslated.
struct NoRows {
  Quantity quantity;
  const char* reason;
  const char* sentence;
};
NoRows no_rows(RowCount::Fault fault);

// Offset number i: first + i * step, or the last offset itself on the last
// row of a count that ends there.
double row_offset(const Range& range, int i, const RowCount& count);

// The most decimals the offset and indicator columns show.
constexpr int kMostDecimals = 6;

// The decimals of the offset and indicator columns: the fewest, from the
// results' own up to kMostDecimals, with which every offset of the table
// shows within 1e-9 of the step of itself; kMostDecimals when none does.
int offset_decimals(const Range& range, const RowCount& count, const Units& units);

// What the middle column shows for one offset: a length; words, for a
// set-up that cannot be held and so has no indicator reading; nothing at
// all because a value is beyond the double range; or nothing because the
// set-up cannot be, as its refusal says, which the whole table then says in
// place of its rows.
struct CellLength {
  double value;
};
struct CellWords {
  const char* text;  // a message of the catalogs, untranslated
};
struct CellOverflow {};
using Cell = std::variant<CellLength, CellWords, CellOverflow, Refusal>;

// A cell: a length in fixed notation as wide as the double range allows,
// or a cell's words.
constexpr std::size_t kCellSize = 330;
static_assert(kCellSize >= 1 + (DBL_MAX_10_EXP + 1) + valio::NUMBER_SIGN_MAX + kMostDecimals + 1,
              "a sign, the 309 digits of the largest double, a decimal sign, the most decimals and the terminator");

struct Row {
  char offset[kCellSize];
  char middle[kCellSize];
  char indicator[kCellSize];
};

// How a table's cells are composed and aligned.
struct Layout {
  Units units;
  int offset_decimals;
  int widths[3];  // in columns on the screen, of the widest cell of each column, its header included
  Row header;
};

// Composes the row for offset with the middle cell given, its reading
// twice the offset's size, and widens the layout's columns to it. False when the cell, or the reading it has, is
// beyond the double range.
bool compose_row(double offset, const Cell& cell, Layout* layout, Row* row);

// The layout of a table whose middle column is named middle, before any
// row has widened it.
Layout start_layout(const Range& range, const RowCount& count, const Units& units, const char* middle);

// Room for the text of a row: each cell as wide as its column may be (a
// cell's bytes and as many blanks before it), two blanks between and the
// line feed.
constexpr std::size_t kRowTextSize = 3 * 2 * kCellSize + 2 * 2 + 2;

// Appends a row, or the layout's header, aligned to the layout's columns
// and ended by a line feed (see calc/writer.h).
void render_row(const Layout& layout, const Row& row, Writer* w);

}  // namespace calc

#endif  // CALC_TABLE_H
