// A chart over a range of offsets.
#include "calc/table.h"

#include "calc/answer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace calc {
namespace {

constexpr double kWholeSteps = 1e-9;

// The number of steps from the first offset to the last. Their difference
// may pass the double range when the offsets themselves do not; its half
// never does.
double steps_of(const Range& range) {
  const double apart = range.last - range.first;
  if (std::isfinite(apart)) return apart / range.step;
  return 2.0 * ((0.5 * range.last - 0.5 * range.first) / range.step);
}

void compose_length(char* cell, double value, int decimals) { format_length(cell, kCellSize, value, decimals); }

int width_of(const char* text) { return static_cast<int>(std::strlen(text)); }

void widen(const Row& row, Layout* layout) {
  layout->widths[0] = std::max(layout->widths[0], width_of(row.offset));
  layout->widths[1] = std::max(layout->widths[1], width_of(row.middle));
  layout->widths[2] = std::max(layout->widths[2], width_of(row.indicator));
}

}  // namespace

RowCount count_rows(const Range& range) {
  using Fault = RowCount::Fault;
  if (!(range.step > 0.0)) return {0, false, "the step must be greater than zero", Fault::step};
  if (range.last < range.first) return {0, false, "the last offset is below the first", Fault::last_offset};
  const double steps = steps_of(range);
  const double nearest = std::round(steps);
  const bool whole = std::fabs(steps - nearest) <= kWholeSteps;
  const double rows = (whole ? nearest : std::floor(steps)) + 1.0;
  if (!(rows <= kMostRows)) return {0, false, "the table would have more than " CALC_MOST_ROWS_TEXT " rows", Fault::step};
  // A step far beyond the range reaches no later row: the one row is the
  // first offset, whatever the last.
  return {static_cast<int>(rows), whole && rows > 1.0, "", Fault::none};
}

double row_offset(const Range& range, int i, const RowCount& count) {
  if (i == count.rows - 1 && count.ends_on_last) return range.last;
  const double along = i * range.step;
  if (std::isfinite(along)) return range.first + along;
  // i steps may pass the double range on the way from a first offset far
  // below zero to a last one far above it; their half does not.
  return 2.0 * (0.5 * range.first + i * (0.5 * range.step));
}

int offset_decimals(const Range& range, const RowCount& count, const Units& units) {
  char cell[kCellSize];
  for (int decimals = units.decimals; decimals < kMostDecimals; ++decimals) {
    bool exact = true;
    for (int i = 0; i < count.rows && exact; ++i) {
      const double offset = row_offset(range, i, count);
      std::snprintf(cell, sizeof cell, "%.*f", decimals, offset);
      exact = std::fabs(std::strtod(cell, nullptr) - offset) <= kWholeSteps * range.step;
    }
    if (exact) return decimals;
  }
  return kMostDecimals;
}

bool compose_row(double offset, const Cell& cell, Layout* layout, Row* row) {
  compose_length(row->offset, offset, layout->offset_decimals);
  switch (cell.kind) {
    case Cell::Kind::overflow: return false;
    case Cell::Kind::words:
      // no reading exists for a set-up that cannot be held
      std::snprintf(row->middle, kCellSize, "%s", cell.text);
      row->indicator[0] = '\0';
      break;
    case Cell::Kind::length: {
      // the swing the dial shows: twice the offset's size
      const double indicator = 2.0 * std::fabs(offset);
      if (!std::isfinite(indicator)) return false;
      compose_length(row->middle, cell.value, layout->units.decimals);
      compose_length(row->indicator, indicator, layout->offset_decimals);
      break;
    }
  }
  widen(*row, layout);
  return true;
}

Layout start_layout(const Range& range, const RowCount& count, const Units& units, const char* middle) {
  Layout layout{};
  layout.units = units;
  layout.offset_decimals = offset_decimals(range, count, units);
  std::snprintf(layout.header.offset, kCellSize, "Offset (%s)", units.name);
  std::snprintf(layout.header.middle, kCellSize, "%s (%s)", middle, units.name);
  std::snprintf(layout.header.indicator, kCellSize, "Indicator (%s)", units.name);
  widen(layout.header, &layout);
  return layout;
}

void print_header(const Layout& layout) {
  std::putchar('\n');
  print_row(layout, layout.header);
}

void print_row(const Layout& layout, const Row& row) {
  if (row.indicator[0] == '\0') {
    std::printf("%*s  %*s\n", layout.widths[0], row.offset, layout.widths[1], row.middle);
    return;
  }
  std::printf("%*s  %*s  %*s\n", layout.widths[0], row.offset, layout.widths[1], row.middle, layout.widths[2],
              row.indicator);
}

}  // namespace calc
