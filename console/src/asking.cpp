// Asking for lengths on the console.
#include "console/asking.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/language.h"
#include "console/run.h"
#include "valio/valio.h"

namespace console {
namespace {

using calc::Reading;

// Goes through vin_read as its untyped context and carries back more than read_answer's bool can:
// read keeps its initial Reading::empty when the reader is never called.
struct LengthReading {
  bool millimetres;
  Reading read;  // how the answer read
  bool angle;    // an angle in degrees, not a length
};

// An answer line read whole: a line cut short holds more than was read.
bool read_answer(const valio::AnswerLine& line, void* context, double* value) {
  LengthReading* reading = static_cast<LengthReading*>(context);
  // The cut is tested first, because the start of a longer answer can be a valid length itself:
  // 12.75 cut after two characters would read as 12.
  reading->read = line.cut         ? Reading::not_a_length
                  : reading->angle ? calc::read_whole_angle(line.text, line.length, value)
                                   : calc::read_whole_length(line.text, line.length, reading->millimetres, value);
  // Reading::length marks success for an angle too.
  return reading->read == Reading::length;
}

// pieces and count point at the caller's storage, which is written only once a list has read
// whole.
struct ListReading {
  bool millimetres;
  double* pieces;
  int most;
  int* count;
  Reading read;
};

// A list read whole into the caller's pieces, the thinnest as the value.
bool read_list_answer(const valio::AnswerLine& line, void* context, double* value) {
  ListReading* reading = static_cast<ListReading*>(context);
  // Set before the early return, so that a cut line reports not_a_length and not the initial
  // empty.
  reading->read = Reading::not_a_length;
  if (line.cut) return false;
  // Read into a local array first: a list that fails partway must leave the caller's pieces alone,
  // as ask_list has its default there.
  double pieces[calc::kMostListed];
  int count = 0;
  const int most = reading->most < calc::kMostListed ? reading->most : calc::kMostListed;
  reading->read = calc::read_length_list(line.text, line.length, reading->millimetres, pieces, most, &count);
  if (reading->read != Reading::length) return false;
  // Should count exceed most, only the first most pieces are copied while *count gets the full
  // number: with most 3 and count 5, three are kept and 5 is stored. Whoever uses *count must
  // bound it again, as ask_list does.
  const int kept = count < most ? count : most;
  for (int i = 0; i < kept; ++i) reading->pieces[i] = pieces[i];
  *reading->count = count;
  // Needs at least one piece in a list that read as a length.
  double thinnest = pieces[0];
  for (int i = 1; i < kept; ++i) thinnest = pieces[i] < thinnest ? pieces[i] : thinnest;
  *value = thinnest;
  return true;
}

// The most bytes of a list's default as a question shows it, with its unit.
constexpr std::size_t kListShownSize = 256;

Stop ask_list(const char* program, const calc::Question& question, const calc::Units& units, calc::Lengths* answers) {
  const char* typed = units.millimetres() ? question.list->millimetres : question.list->inches;
  char shown[kListShownSize];
  const int n = std::snprintf(shown, sizeof shown, "%s %s", typed, units.name());
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof shown) std::abort();  // a default of the program's own
  // Only the shown copy changes its signs; typed keeps the C locale's, in which it is parsed
  // below.
  valio::show_number_signs(shown, sizeof shown);
  int count = 0;
  // The default is parsed into answers before the question is asked, so an empty or unreadable
  // answer simply leaves it standing.
  if (calc::read_length_list(typed, std::strlen(typed), units.millimetres(), answers->listed, calc::kMostListed,
                             &count) != Reading::length) {
    std::abort();
  }
  answers->listed_count = count;
  if (question.before != nullptr) std::puts(_(question.before));
  const Reading read = ask_for_list(_(question.text), shown, units.millimetres(), answers->listed, calc::kMostListed,
                                    &answers->listed_count);
  const int kept = answers->listed_count < calc::kMostListed ? answers->listed_count : calc::kMostListed;
  double thinnest = answers->listed[0];
  // Runs over the default or the typed list alike, and finds the thinnest again because
  // ask_for_list returns only how the answer read.
  for (int i = 0; i < kept; ++i) {
    if (!std::isfinite(answers->listed[i])) return overflow_stop(program);
    thinnest = answers->listed[i] < thinnest ? answers->listed[i] : thinnest;
  }
  (*answers)[question.quantity] = thinnest;
  // An unreadable answer leaves the same default as an empty one; this flag alone tells them
  // apart.
  answers->not_read[static_cast<int>(question.quantity)] = read == Reading::not_a_length;
  return std::nullopt;
}

}  // namespace

// The thinnest piece vin_read stores is dropped here; the list itself reaches the caller through
// reading. storage must outlive the call, since marks may point into it.
Reading ask_for_list(const char* name, const char* shown, bool millimetres, double* pieces, int most, int* count) {
  ListReading reading{millimetres, pieces, most, count, Reading::empty};
  QuestionMarks storage;
  valio::PromptMarks marks = question_marks(&storage);
  marks.shown = shown;
  double thinnest = 0.0;
  valio::vin_read(name, &thinnest, 0.0, "", read_list_answer, &reading, marks);
  return reading.read;
}

Reading ask_for_length(const char* name, double* dest, double dflt, const char* units, bool millimetres) {
  LengthReading reading{millimetres, Reading::empty, false};
  QuestionMarks marks;
  valio::vin_read(name, dest, dflt, units, read_answer, &reading, question_marks(&marks));
  return reading.read;
}

// The millimetres flag is false but unused, as read_answer looks at angle first.
Reading ask_for_angle(const char* name, double* dest, double dflt, const char* unit) {
  LengthReading reading{false, Reading::empty, true};
  QuestionMarks marks;
  valio::vin_read(name, dest, dflt, unit, read_answer, &reading, question_marks(&marks));
  return reading.read;
}

Stop ask_length(const char* program, const calc::Question& question, const calc::Units& units, calc::Lengths* answers) {
  if (question.list != nullptr) return ask_list(program, question, units, answers);
  // Each unit has its own default, picked and not converted.
  const double dflt = units.millimetres() ? question.millimetres : question.inches;
  if (question.before != nullptr) std::puts(_(question.before));
  double value = dflt;
  const Reading read = question.angle_unit != nullptr
                           ? ask_for_angle(_(question.text), &value, dflt, question.angle_unit)
                           : ask_for_length(_(question.text), &value, dflt, units.name(), units.millimetres());
  // Checked before answers is touched, so an overflow stores neither the value nor its flag.
  if (!std::isfinite(value)) return overflow_stop(program);
  (*answers)[question.quantity] = value;
  answers->not_read[static_cast<int>(question.quantity)] = read == Reading::not_a_length;
  return std::nullopt;
}

}  // namespace console
