// The rows of a table's range and the decimals its offsets show.
#include "calc/table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/answer.h"
#include "calc/form.h"

namespace {

using calc::count_rows;
using calc::Range;
using calc::RowCount;

const calc::Units kInches = calc::units_of(false);
const calc::Units kMillimetres = calc::units_of(true);

TEST(Rows, CountAndEnd) {
  const double step = 0.1;
  const struct {
    const char* what;
    Range range;
    int rows;
    bool ends_on_last;
  } cases[] = {
      // one row is the first offset, whatever the last
      {"one offset", {0.25, 0.25, 0.05}, 1, false},
      {"a step far beyond the range", {0.1, 0.2, 1e10}, 1, false},
      {"whole steps", {0, 1, step}, 11, true},
      // within a relative 1e-9 of the step of a whole number of steps, or not
      {"just inside above", {0, 1 + 0.9e-9 * step, step}, 11, true},
      {"just outside above", {0, 1 + 1.1e-9 * step, step}, 11, false},
      {"just inside below", {0, 1 - 0.9e-9 * step, step}, 11, true},
      {"just outside below", {0, 1 - 1.1e-9 * step, step}, 10, false},
      {"stopping short", {0, 0.25, step}, 3, false},
      {"last minus first past the double range", {-1.7e308, 1.7e308, 1e307}, 35, true},
      {"the most rows", {0, 0.0999, 0.0001}, 1000, true},
  };
  for (const auto& c : cases) {
    const RowCount count = count_rows(c.range);
    EXPECT_EQ(count.rows, c.rows) << c.what;
    EXPECT_EQ(count.ends_on_last, c.ends_on_last) << c.what;
    EXPECT_EQ(count.fault, RowCount::Fault::none) << c.what;
  }
}

// A range with no rows says why once, by its fault: the answer at fault,
// the console's reason and the page's sentence all follow from it.
TEST(Rows, RangesWithNone) {
  using Fault = RowCount::Fault;
  const struct {
    Range range;
    Fault fault;
    calc::Quantity quantity;
    const char* reason;
    const char* sentence;
  } cases[] = {
      {{0, 1, 0},
       Fault::step_not_positive,
       calc::Quantity::step,
       "the step must be greater than zero",
       "The step must be greater than zero."},
      {{0, 1, -0.1},
       Fault::step_not_positive,
       calc::Quantity::step,
       "the step must be greater than zero",
       "The step must be greater than zero."},
      {{0, 1, NAN},
       Fault::step_not_positive,
       calc::Quantity::step,
       "the step must be greater than zero",
       "The step must be greater than zero."},
      {{1, 0, 0.1},
       Fault::last_below_first,
       calc::Quantity::last_offset,
       "the last offset is below the first",
       "The last offset is below the first."},
      {{0, 0.1, 0.0001},
       Fault::too_many_rows,
       calc::Quantity::step,
       "the table would have more than 1000 rows",
       "Too small a step: the table would have more than 1000 rows."},
      {{-1.7e308, 1.7e308, 1e-300},
       Fault::too_many_rows,
       calc::Quantity::step,
       "the table would have more than 1000 rows",
       "Too small a step: the table would have more than 1000 rows."},
  };
  for (const auto& c : cases) {
    const RowCount count = count_rows(c.range);
    EXPECT_EQ(count.rows, 0) << c.reason;
    EXPECT_EQ(count.fault, c.fault) << c.reason;
    const calc::NoRows why = calc::no_rows(count.fault);
    EXPECT_EQ(why.quantity, c.quantity) << c.reason;
    EXPECT_STREQ(why.reason, c.reason);
    EXPECT_STREQ(why.sentence, c.sentence);
  }
}

TEST(Rows, OffsetsRunFromTheFirstToTheLast) {
  // 0.1 + 2 x 0.1 is not 0.3 in doubles: the last row is the last offset itself
  const Range tenths{0.1, 0.3, 0.1};
  const RowCount count = count_rows(tenths);
  ASSERT_EQ(count.rows, 3);
  EXPECT_EQ(calc::row_offset(tenths, 1, count), 0.1 + 0.1);
  EXPECT_EQ(calc::row_offset(tenths, 2, count), 0.3);
  // i steps past the double range on the way from far below zero to far above
  const Range across{-1.7e308, 1.7e308, 1e307};
  const RowCount all = count_rows(across);
  EXPECT_EQ(calc::row_offset(across, 0, all), -1.7e308);
  EXPECT_NEAR(calc::row_offset(across, 33, all), 1.6e308, 1e294);
  EXPECT_EQ(calc::row_offset(across, 34, all), 1.7e308);
}

TEST(Rows, OffsetsShowTheFewestDecimalsThatShowEveryOneWhole) {
  const struct {
    Range range;
    const calc::Units* units;
    int decimals;
  } cases[] = {
      {{0.03125, 0.5, 0.03125}, &kInches, 5},  // 1/32: 0.03125, 0.06250, ...
      {{0.05, 0.5, 0.05}, &kInches, 4},
      {{1.0 / 64, 0.5, 1.0 / 64}, &kInches, 6},
      {{0, 1e-5, 1e-6}, &kInches, 6},
      {{0, 1e-6, 1e-7}, &kInches, 6},  // none shows whole: the most
      {{0.5, 12.5, 0.5}, &kMillimetres, 3},
      {{0, 1, 0.0625}, &kMillimetres, 4},
      {{219902325555.2, 659706976665.6, 219902325555.2}, &kInches, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc::offset_decimals(c.range, count_rows(c.range), *c.units), c.decimals)
        << c.range.first << " " << c.range.last << " " << c.range.step;
  }
}

// A dial reading is the swing: twice the offset's size, never below zero
// and never -0, in a row and in result lines alike.
TEST(Reading, IsTheSwing) {
  const struct {
    double offset;
    const char* row;     // the row's indicator cell
    const char* answer;  // the result lines
  } cases[] = {
      {0.25, "0.5000", "\nOffset = 0.2500 in\nDial indicator reading = 0.5000 in\n"},
      {-0.25, "0.5000", "\nOffset = -0.2500 in\nDial indicator reading = 0.5000 in\n"},
      {-0.0, "0.0000", "\nOffset = 0.0000 in\nDial indicator reading = 0.0000 in\n"},
      // an offset below what the results show: the row shows it in more decimals
      {-0.00001, "0.00002", "\nOffset = 0.0000 in\nDial indicator reading = 0.0000 in\n"},
  };
  for (const auto& c : cases) {
    const Range range{c.offset, c.offset, 1};
    calc::Layout layout = calc::start_layout(range, count_rows(range), kInches, "Packing");
    calc::Row row;
    ASSERT_TRUE(calc::compose_row(c.offset, calc::CellLength{1.0}, &layout, &row));
    EXPECT_STREQ(row.indicator, c.row) << c.offset;
    calc::Answer answer;
    calc::add_offset(&answer, "Offset", c.offset, kInches);
    char text[calc::kAnswerTextSize];
    calc::Writer w(text, sizeof text);
    calc::render_lines(answer, &w);
    EXPECT_EQ(std::string(text, w.used), c.answer) << c.offset;
  }
}

// Each case of a middle cell composes its row: a length with the reading
// beside it, words or a refusal's text with none, and a value beyond the
// double range no row at all.
TEST(Row, ComposesEachCaseOfItsCell) {
  const calc::Refusal refusal = {"cannot close", calc::Quantity{}};
  const struct {
    double offset;
    calc::Cell cell;
    bool composed;
    const char* middle;
    const char* indicator;
  } cases[] = {
      {0.25, calc::CellLength{0.4006}, true, "0.4006", "0.5000"},
      {0.25, calc::CellWords{"falls through"}, true, "falls through", ""},
      {0.25, refusal, true, "cannot close", ""},
      {0.25, calc::CellOverflow{}, false, "", ""},
      // a reading twice an offset near the top of the double range is past it
      {1e308, calc::CellLength{1.0}, false, "", ""},
  };
  for (const auto& c : cases) {
    const Range range{0.25, 0.25, 1};
    calc::Layout layout = calc::start_layout(range, count_rows(range), kInches, "Packing");
    calc::Row row{};
    ASSERT_EQ(calc::compose_row(c.offset, c.cell, &layout, &row), c.composed) << c.middle;
    if (!c.composed) continue;
    EXPECT_STREQ(row.middle, c.middle);
    EXPECT_STREQ(row.indicator, c.indicator) << c.middle;
  }
}

}  // namespace
