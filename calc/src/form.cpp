#include "calc/form.h"

namespace calc {

Units units_of(const Options& options) {
  return options.millimetres ? Units{"mm", 3, true} : Units{"in", 4, false};
}

Range range_of(const Lengths& answers) {
  return {answers[Quantity::first_offset], answers[Quantity::last_offset], answers[Quantity::step]};
}

const Form& form_of(const Program& program, Mode mode) {
  for (int i = 0; i < program.form_count; ++i) {
    if (program.forms[i].mode == mode) return program.forms[i];
  }
  return program.forms[0];
}

}  // namespace calc
