// Asking for lengths on the console.
#include "console/asking.h"

#include <cmath>
#include <cstdio>

#include "console/language.h"
#include "console/run.h"
#include "valio/valio.h"

namespace console {
namespace {

using calc::Reading;

struct LengthReading {
  bool millimetres;
  Reading read;  // how the answer read
  bool angle;    // an angle in degrees, not a length
};

// An answer line read whole: a line cut short holds more than was read.
bool read_answer(const valio::AnswerLine& line, void* context, double* value) {
  LengthReading* reading = static_cast<LengthReading*>(context);
  reading->read = line.cut         ? Reading::not_a_length
                  : reading->angle ? calc::read_whole_angle(line.text, line.length, value)
                                   : calc::read_whole_length(line.text, line.length, reading->millimetres, value);
  return reading->read == Reading::length;
}

}  // namespace

Reading ask_for_length(const char* name, double* dest, double dflt, const char* units, bool millimetres) {
  LengthReading reading{millimetres, Reading::empty, false};
  QuestionMarks marks;
  valio::vin_read(name, dest, dflt, units, read_answer, &reading, question_marks(&marks));
  return reading.read;
}

Reading ask_for_angle(const char* name, double* dest, double dflt, const char* unit) {
  LengthReading reading{false, Reading::empty, true};
  QuestionMarks marks;
  valio::vin_read(name, dest, dflt, unit, read_answer, &reading, question_marks(&marks));
  return reading.read;
}

Stop ask_length(const char* program, const calc::Question& question, const calc::Units& units, calc::Lengths* answers) {
  const double dflt = units.millimetres ? question.millimetres : question.inches;
  if (question.before != nullptr) std::puts(_(question.before));
  double value = dflt;
  const Reading read = question.angle_unit != nullptr
                           ? ask_for_angle(_(question.text), &value, dflt, question.angle_unit)
                           : ask_for_length(_(question.text), &value, dflt, units.name, units.millimetres);
  if (!std::isfinite(value)) return overflow_stop(program);
  (*answers)[question.quantity] = value;
  answers->not_read[static_cast<int>(question.quantity)] = read == Reading::not_a_length;
  return std::nullopt;
}

}  // namespace console
