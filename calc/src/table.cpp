// A chart over a range of offsets.
#include "calc/table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace calc {
namespace {

// A cell: a length with up to four decimals, as wide as the double range
// allows in fixed notation (a sign, 309 digits, a point), or a cell's words.
constexpr std::size_t kCellSize = 1 + (DBL_MAX_10_EXP + 1) + 1 + 4 + 1;
constexpr double kWholeSteps = 1e-9;

// Whether the range holds a whole number of steps, within rounding; the
// number of steps is the nearest whole one then.
bool whole_steps(const Range& range, double* steps) {
  *steps = (range.last - range.first) / range.step;
  const double nearest = std::round(*steps);
  if (std::fabs(*steps - nearest) > kWholeSteps) return false;
  *steps = nearest;
  return true;
}

struct Row {
  char offset[kCellSize];
  char middle[kCellSize];
  char indicator[kCellSize];
};

void compose_length(char* cell, double value, const Units& units) {
  std::snprintf(cell, kCellSize, "%.*f", units.decimals, value);
}

// Row number i, or the overflow stop when one of its values is beyond the
// double range.
void compose_row(const char* program, const Range& range, int i, int rows, const Units& units,
                 const Table& table, Row* row) {
  const double offset = row_offset(range, i, rows);
  const double indicator = 2.0 * offset;
  require_finite(program, indicator);
  const Cell cell = table.cell(offset, table.context);
  if (cell.kind == Cell::overflow) overflow_stop(program);
  compose_length(row->offset, offset, units);
  compose_length(row->indicator, indicator, units);
  if (cell.kind == Cell::length) {
    compose_length(row->middle, cell.value, units);
  } else {
    std::snprintf(row->middle, kCellSize, "%s", cell.text);
  }
}

int width_of(const char* text) { return static_cast<int>(std::strlen(text)); }

}  // namespace

int count_rows(const Range& range, const char** why) {
  if (!(range.step > 0.0)) {
    *why = "the step must be greater than zero";
    return 0;
  }
  if (range.last < range.first) {
    *why = "the last offset is below the first";
    return 0;
  }
  double steps = 0.0;
  if (!whole_steps(range, &steps)) steps = std::floor(steps);
  if (!(steps < kMostRows)) {
    *why = "the table would have more than 1000 rows";
    return 0;
  }
  return static_cast<int>(steps) + 1;
}

double row_offset(const Range& range, int i, int rows) {
  double steps = 0.0;
  if (i == rows - 1 && whole_steps(range, &steps)) return range.last;
  return range.first + i * range.step;
}

void run_table(const char* program, const Range& inches, const Range& millimetres, const Units& units,
               const Table& table) {
  Range range;
  range.first = ask_length(program, {"First offset", inches.first, millimetres.first}, units);
  range.last = ask_length(program, {"Last offset", inches.last, millimetres.last}, units);
  range.step = ask_length(program, {"Step", inches.step, millimetres.step}, units);
  const char* why = "";
  const int rows = count_rows(range, &why);
  if (rows == 0) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", program, why);
    std::exit(2);
  }
  Row header;
  std::snprintf(header.offset, kCellSize, "Offset (%s)", units.name);
  std::snprintf(header.middle, kCellSize, "%s (%s)", table.middle, units.name);
  std::snprintf(header.indicator, kCellSize, "Indicator (%s)", units.name);
  // The widest cell of each column, found before anything is printed.
  int widths[3] = {width_of(header.offset), width_of(header.middle), width_of(header.indicator)};
  Row row;
  for (int i = 0; i < rows; ++i) {
    compose_row(program, range, i, rows, units, table, &row);
    widths[0] = std::max(widths[0], width_of(row.offset));
    widths[1] = std::max(widths[1], width_of(row.middle));
    widths[2] = std::max(widths[2], width_of(row.indicator));
  }
  std::printf("\n%*s  %*s  %*s\n", widths[0], header.offset, widths[1], header.middle, widths[2],
              header.indicator);
  for (int i = 0; i < rows; ++i) {
    compose_row(program, range, i, rows, units, table, &row);
    std::printf("%*s  %*s  %*s\n", widths[0], row.offset, widths[1], row.middle, widths[2], row.indicator);
  }
}

}  // namespace calc
