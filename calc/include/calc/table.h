// A chart over a range of offsets: each offset, what one formula gives for
// it, and the dial indicator reading.
#ifndef CALC_TABLE_H
#define CALC_TABLE_H

#include "calc/options.h"
#include "calc/run.h"

namespace calc {

struct Range {
  double first, last, step;
};

// The most rows a table may have.
constexpr int kMostRows = 1000;

// The number of rows of a range, or 0 when it has none to give: a step of
// zero or less, a last offset below the first, or more than kMostRows rows.
// Then *why says which. Offsets the whole number of steps apart, within a
// relative 1e-9 of the step, end with the last offset itself.
int count_rows(const Range& range, const char** why);

// Offset number i of a range of rows rows: first + i * step, or the last
// offset itself on a last row that count_rows ended there.
double row_offset(const Range& range, int i, int rows);

// What the middle column shows for one offset: a length, words, or
// nothing at all because a value is beyond the double range.
struct Cell {
  enum Kind { length, words, overflow } kind;
  double value;
  const char* text;
};

struct Table {
  const char* middle;                                 // the middle column's name
  Cell (*cell)(double offset, const void* context);  // its cell for an offset
  const void* context;
};

// Asks "First offset", "Last offset" and "Step" with the defaults of the
// run's units (answers beyond the double range end the run through
// overflow_stop), then prints an empty line, a header naming the columns
// with their unit, and one row per offset, the columns aligned. A range
// with no rows prints "<program>: <why>" as a line on standard error and
// ends the run with status 2; a value beyond the double range ends it
// through overflow_stop; both before any row is printed.
void run_table(const char* program, const Range& inches, const Range& millimetres, const Units& units,
               const Table& table);

}  // namespace calc

#endif  // CALC_TABLE_H
