// Answer lines: arbitrary bytes as the first answer line for a question of
// every value class, and for a length, which may be a fraction, and as a
// list of lengths. Exactly the class's width is written into the caller's
// variable, and nothing of the line reaches the next answer.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/asking.h"
#include "valio/valio.h"

namespace {

struct Question {
  const char* spec;
  std::size_t width;  // 0 for a text
};

// kFraction stands for the question of a length, which reads fractions too.
constexpr const char* kFraction = "lf/";
const char* const kSpecs[] = {"lf", "f", "le", "lg", "F", "d", "u", "ld", "lu", "hd", "hu", "c", "s", kFraction};
constexpr std::size_t kQuestionCount = sizeof kSpecs / sizeof kSpecs[0];

constexpr unsigned char kCanary = 0xA5;
constexpr std::size_t kBefore = 16;
constexpr double kDefault = 2.0;

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "answer_fuzz: %s\n", what);
  std::abort();
}

// Asks the question with dest inside canary bytes; checks them and returns
// the bytes of the variable.
std::string ask(const Question& q, const char* current_text) {
  unsigned char slot[kBefore + valio::VIN_TEXT_MAX + 1 + kBefore];
  std::memset(slot, kCanary, sizeof slot);
  unsigned char* dest = slot + kBefore;
  if (q.width == 0) std::memcpy(dest, current_text, std::strlen(current_text) + 1);
  if (q.spec == kFraction) {
    double length = 0;
    console::ask_for_length("Q", &length, kDefault, "in", false);
    std::memcpy(dest, &length, sizeof length);
  } else {
    valio::vin("Q", dest, q.spec, kDefault, "in");
  }
  const std::size_t owned = q.width != 0 ? q.width : std::strlen(reinterpret_cast<char*>(dest)) + 1;
  check(owned <= valio::VIN_TEXT_MAX + 1, "a text longer than VIN_TEXT_MAX");
  for (std::size_t i = 0; i < sizeof slot; ++i) {
    const bool inside = i >= kBefore && i < kBefore + owned;
    const bool old_text = q.width == 0 && i >= kBefore && i < kBefore + std::strlen(current_text) + 1;
    if (!inside && !old_text) check(slot[i] == kCanary, "a byte outside the variable was written");
  }
  return std::string(reinterpret_cast<char*>(dest), owned);
}

// The value the second answer, 7, must give for the class.
std::string seven(const Question& q) {
  unsigned char bytes[8] = {};
  const double d = 7;
  const float f = 7;
  const std::uint32_t i = 7;
  if (q.width == 8) std::memcpy(bytes, &d, 8);
  if (q.width == 4) std::memcpy(bytes, q.spec[0] == 'l' ? static_cast<const void*>(&i) : &f, 4);
  if (q.width == 2 || q.width == 1) bytes[0] = 7;
  if (std::strcmp(q.spec, "c") == 0) bytes[0] = '7';
  if (q.width == 0) return std::string("7", 2);
  return std::string(reinterpret_cast<char*>(bytes), q.width);
}

// The line read as a list of lengths: no more pieces written than asked,
// the same first pieces whatever room there is, no NaN, and the list with
// the unit it was typed in after each bare length reads the same in the
// other unit.
void check_list(const std::string& line) {
  constexpr int kRoom = 8;
  double slot[kRoom + 2];
  const double canary = -12345.0;
  for (double& v : slot) v = canary;
  int count = 0;
  const calc::Reading read = calc::read_length_list(line.data(), line.size(), false, slot + 1, kRoom, &count);
  check(slot[0] == canary && slot[kRoom + 1] == canary, "a piece written outside the list");
  if (read != calc::Reading::length) {
    check(count == 0, "a list not read has pieces");
    return;
  }
  check(count >= 1, "a list read has no piece");
  double all[calc::kMostListed];
  int again = 0;
  calc::read_length_list(line.data(), line.size(), false, all, calc::kMostListed, &again);
  check(again == count, "the count depends on the room");
  const int kept = count < kRoom ? count : kRoom;
  for (int i = 0; i < kept; ++i) {
    check(slot[1 + i] == all[i], "the pieces depend on the room");
    check(!std::isnan(all[i]), "a NaN piece");
  }
  char with_unit[calc::kMostAnswerBytes + 1];
  const std::size_t n = calc::list_with_unit(line.data(), line.size(), "in", with_unit, sizeof with_unit);
  if (n == 0) return;  // too long with its units
  double in_mm[calc::kMostListed];
  int mm_count = 0;
  check(calc::read_length_list(with_unit, n, true, in_mm, calc::kMostListed, &mm_count) == calc::Reading::length,
        "the list with its units is no list");
  check(mm_count == count, "the list with its units has another count");
  for (int i = 0; i < (count < calc::kMostListed ? count : calc::kMostListed); ++i) {
    const double want = all[i] * calc::kMillimetresPerInch;
    if (!std::isfinite(want) || !std::isfinite(in_mm[i]) || std::fabs(want) < 1e-300) continue;
    check(std::fabs(in_mm[i] - want) <= 1e-14 * std::fabs(want), "a length of the list changed with its unit");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FILE* discard = std::fopen("/dev/null", "w");
  if (size == 0) return 0;
  const char* spec = kSpecs[data[0] % kQuestionCount];
  const Question q{spec, valio::value_width(valio::cf(spec))};
  const bool input_ends_inside_the_line = (data[0] & 0x80) != 0;
  std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  line = line.substr(0, line.find('\n'));
  check_list(line);
  std::string input = line + (input_ends_inside_the_line ? "" : "\n7\n");

  FILE* saved_in = stdin;
  FILE* saved_out = stdout;
  FILE* in = input.empty() ? std::fopen("/dev/null", "r") : fmemopen(&input[0], input.size(), "r");
  check(in != nullptr, "no input stream");
  stdin = in;
  stdout = discard;
  const std::string first = ask(q, "abc");
  const std::string second = ask(q, first.c_str());
  stdin = saved_in;
  stdout = saved_out;
  std::fclose(in);

  if (input_ends_inside_the_line) {
    // the end of input comes after the first answer: the second keeps the default
    if (q.width == 0) check(second == first, "end of input changed the text");
  } else {
    check(second == seven(q), "the second answer was not read from its own line");
  }
  return 0;
}
