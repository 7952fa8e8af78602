// A chart over a range of offsets.
#include "calc/table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "calc/answer.h"
#include "calc/form.h"
#include "calc/language.h"
#include "calc/width.h"
#include "calc/writer.h"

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

// The columns a text takes on the screen in the locale's character set: a
// Chinese or Japanese character two, an accented letter one (by the one
// table of wide characters the page's drawing reads too); a byte that
// begins no character of the set one, as in the C locale every byte.
int width_of(const char* text) {
  std::mbstate_t state{};
  int columns = 0;
  for (const char* p = text; *p != '\0';) {
    wchar_t c;
    const std::size_t n = std::mbrtowc(&c, p, MB_LEN_MAX, &state);
    if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2) || n == 0) {
      state = std::mbstate_t{};
      ++columns;
      ++p;
      continue;
    }
    columns += is_wide(static_cast<char32_t>(c)) ? 2 : 1;
    p += n;
  }
  return columns;
}

// Appends text right-aligned in a column of width columns.
void render_cell(const char* text, int width, Writer* w) {
  write(w, "%*s%s", std::max(width - width_of(text), 0), "", text);
}

void widen(const Row& row, Layout* layout) {
  layout->widths[0] = std::max(layout->widths[0], width_of(row.offset));
  layout->widths[1] = std::max(layout->widths[1], width_of(row.middle));
  layout->widths[2] = std::max(layout->widths[2], width_of(row.indicator));
}

}  // namespace

RowCount count_rows(const Range& range) {
  using Fault = RowCount::Fault;
  if (!(range.step > 0.0)) return {0, false, Fault::step_not_positive};
  if (range.last < range.first) return {0, false, Fault::last_below_first};
  const double steps = steps_of(range);
  const double nearest = std::round(steps);
  const bool whole = std::fabs(steps - nearest) <= kWholeSteps;
  const double rows = (whole ? nearest : std::floor(steps)) + 1.0;
  if (!(rows <= kMostRows)) return {0, false, Fault::too_many_rows};
  // A step far beyond the range reaches no later row: the one row is the
  // first offset, whatever the last.
  return {static_cast<int>(rows), whole && rows > 1.0, Fault::none};
}

NoRows no_rows(RowCount::Fault fault) {
  // the messages name the most rows in figures, whole for the catalogs
  static_assert(kMostRows == 1000, "the table's messages name its most rows");
  switch (fault) {
    case RowCount::Fault::none: break;
    case RowCount::Fault::step_not_positive:
      return {Quantity::step,
              // TRANSLATORS: (console only) why a table has no rows, after the
              // program's name and a colon; the step is the one between the offsets of
              // its rows.
              N_("the step must be greater than zero"),
              // TRANSLATORS: the page's message under a table's field, the step
              // or the last offset, whose range gives no rows, and in its alert.
              N_("The step must be greater than zero.")};
    case RowCount::Fault::last_below_first:
      return {Quantity::last_offset,
              // TRANSLATORS: (console only) as "the step must be greater than zero".
              N_("the last offset is below the first"),
              // TRANSLATORS: as "The step must be greater than zero.".
              N_("The last offset is below the first.")};
    case RowCount::Fault::too_many_rows:
      return {Quantity::step,
              // TRANSLATORS: (console only) as "the step must be greater than zero".
              N_("the table would have more than 1000 rows"),
              // TRANSLATORS: as "The step must be greater than zero.".
              N_("Too small a step: the table would have more than 1000 rows.")};
  }
  return {Quantity::step, "", ""};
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
  for (int decimals = units.decimals(); decimals < kMostDecimals; ++decimals) {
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
  if (std::holds_alternative<CellOverflow>(cell)) return false;
  if (const CellLength* length = std::get_if<CellLength>(&cell)) {
    // the swing the dial shows: twice the offset's size
    const double indicator = 2.0 * std::fabs(offset);
    if (!std::isfinite(indicator)) return false;
    compose_length(row->middle, length->value, layout->units.decimals());
    compose_length(row->indicator, indicator, layout->offset_decimals);
  } else {
    // no reading exists for a set-up that cannot be held
    const CellWords* words = std::get_if<CellWords>(&cell);
    const char* text = words != nullptr ? words->text : std::get<Refusal>(cell).text;
    std::snprintf(row->middle, kCellSize, "%s", _(text));
    row->indicator[0] = '\0';
  }
  widen(*row, layout);
  return true;
}

Layout start_layout(const Range& range, const RowCount& count, const Units& units, const char* middle) {
  Layout layout{};
  layout.units = units;
  layout.offset_decimals = offset_decimals(range, count, units);
  // TRANSLATORS: a column's header, over the offsets; %s is the unit, in
  // or mm. Keep it short: the column is as wide as it.
  std::snprintf(layout.header.offset, kCellSize, _("Offset (%s)"), units.name());
  std::snprintf(layout.header.middle, kCellSize, "%s (%s)", _(middle), units.name());
  // TRANSLATORS: a column's header, over the dial indicator readings; %s
  // is the unit. Keep it short: the column is as wide as it.
  std::snprintf(layout.header.indicator, kCellSize, _("Indicator (%s)"), units.name());
  widen(layout.header, &layout);
  return layout;
}

void render_row(const Layout& layout, const Row& row, Writer* w) {
  render_cell(row.offset, layout.widths[0], w);
  write(w, "  ");
  render_cell(row.middle, layout.widths[1], w);
  if (row.indicator[0] != '\0') {
    write(w, "  ");
    render_cell(row.indicator, layout.widths[2], w);
  }
  write(w, "\n");
}

}  // namespace calc
