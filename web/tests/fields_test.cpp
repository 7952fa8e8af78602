// A field of the page read as the console reads an answer: whole, and no
// length where any byte is a control character, wherever it stands.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "valio/valio.h"
#include "web/core.h"

namespace web {

// A state by its name in a failure's message.
void PrintTo(FieldState state, std::ostream* os) {
  switch (state) {
#define CORE_STATE_NAME(name) \
  case FieldState::name: *os << #name; break;
    CORE_FIELD_STATES(CORE_STATE_NAME)
#undef CORE_STATE_NAME
  }
}

}  // namespace web

namespace {

using web::FieldState;

web::Field field;

FieldState read(const std::string& text, double* value, int bytes) {
  web::set_field(&field, text.c_str(), bytes);
  return web::read_field(field, false, value);
}

FieldState read(const std::string& text, double* value) { return read(text, value, static_cast<int>(text.size())); }

TEST(Fields, AControlCharacterAnywhereIsNoLength) {
  const struct {
    std::string text;
    double value;
  } reads[] = {{"0.5", 0.5}, {" \t0.5\t ", 0.5}, {"\t1 9/16", 1.5625}};
  for (const auto& c : reads) {
    double value = -1.0;
    EXPECT_EQ(read(c.text, &value), FieldState::ok) << testing::PrintToString(c.text);
    EXPECT_EQ(value, c.value) << testing::PrintToString(c.text);
  }
  const struct {
    std::string text;
    FieldState want;
  } refused[] = {
      {"", FieldState::empty}, {" \t", FieldState::empty},
      // first, after blanks, between the number and its unit, and last: the
      // console's reader takes a line feed, return, vertical tab or form
      // feed before a number as a blank
      {"\n0.5", FieldState::not_a_number}, {" \n0.5", FieldState::not_a_number},
      {"\t\r0.5", FieldState::not_a_number}, {"  \v0.5", FieldState::not_a_number},
      {" \f1 9/16", FieldState::not_a_number}, {"\xc2\xa0\r0.5", FieldState::not_a_number},
      {"0.5\n", FieldState::not_a_number}, {"25\rmm", FieldState::not_a_number},
      {"\x01", FieldState::not_a_number}, {" \x1f" "0.5", FieldState::not_a_number},
      {" \x7f" "0.5", FieldState::not_a_number}, {std::string(" 0.5\0", 5), FieldState::not_a_number},
  };
  for (const auto& c : refused) {
    double value = -1.0;
    EXPECT_EQ(read(c.text, &value), c.want) << testing::PrintToString(c.text);
  }
}

// A text the script could not fit in a field comes as an empty one and
// the number of its bytes, or none: the field is too long, not empty, and
// what is typed next is read again.
TEST(Fields, ATextLongerThanTheFieldIsTooLongUntilOneFits) {
  const std::string longest = "0.5" + std::string(web::kFieldSize - 4, ' ');
  const struct {
    std::string text;
    int bytes;
    FieldState want;
  } cases[] = {
      {"", static_cast<int>(web::kFieldSize), FieldState::too_long},
      {"0.5", 3, FieldState::ok},
      {"", -1, FieldState::too_long},
      {"", 0, FieldState::empty},
      {longest, static_cast<int>(longest.size()), FieldState::ok},  // the most a field holds
      {"", 1 << 30, FieldState::too_long},
  };
  for (const auto& c : cases) {
    double value = -1.0;
    EXPECT_EQ(read(c.text, &value, c.bytes), c.want) << c.bytes << " bytes";
    calc::Lengths lengths;
    // a list's field alike
    EXPECT_EQ(web::read_list_field(field, false, calc::Quantity::shims, &lengths), c.want) << c.bytes << " bytes";
  }
}

// A list of shims at hand: the thinnest of them is the list's length, and
// one beyond the double range anywhere in it is beyond the range.
TEST(Fields, AListReadsAsItsThinnestPiece) {
  const struct {
    const char* text;
    FieldState want;
    double thinnest;
  } cases[] = {
      {"0.5 0.1 0.3", FieldState::ok, 0.1},       {"0.5", FieldState::ok, 0.5},
      {"0.1; 0.5", FieldState::ok, 0.1},          {"3/8 25 thou", FieldState::ok, 0.025},
      {"1e999 0.5", FieldState::beyond_range, 0}, {"0.5 1e999", FieldState::beyond_range, 0},
      {"0.5 x", FieldState::not_a_list, 0},
  };
  for (const auto& c : cases) {
    web::set_field(&field, c.text, static_cast<int>(std::strlen(c.text)));
    calc::Lengths lengths;
    EXPECT_EQ(web::read_list_field(field, false, calc::Quantity::shims, &lengths), c.want) << c.text;
    if (c.want == FieldState::ok) {
      EXPECT_EQ(lengths[calc::Quantity::shims], c.thinnest) << c.text;
    }
  }
}

// A length as a field shows it, a default or a conversion: up to six
// decimals with no trailing zeros, no minus sign on a zero, six significant
// digits below a thousandth, never grouped, in the language's decimal sign.
TEST(Fields, ALengthIsShownAsItReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.5, "0.5"},
      {0.28125, "0.28125"},
      {1.0, "1"},
      {100.0, "100"},
      {0.0, "0"},
      {-0.0, "0"},
      {25.4, "25.4"},
      {1.0 / 3, "0.333333"},
      {1e-3, "0.001"},
      {1.23456789e-4, "0.000123457"},
      {1e-7, "1e-07"},
      {-2.5e-5, "-2.5e-05"},
      {1234567.25, "1234567.25"},
      {-0.0000004, "-4e-07"},
  };
  char out[64];
  for (const auto& c : cases) EXPECT_STREQ(web::field_text(c.value, out, sizeof out), c.text) << c.value;
  ASSERT_TRUE(valio::set_number_signs(",", "."));
  EXPECT_STREQ(web::field_text(1234.5, out, sizeof out), "1234,5");
  ASSERT_TRUE(valio::set_number_signs(".", ","));
}

}  // namespace
