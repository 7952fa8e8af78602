// What a calculator asks and answers: each of its questions with the
// lengths it asks for, and the program around them.
#ifndef CALC_FORM_H
#define CALC_FORM_H

#include "calc/answer.h"
#include "calc/options.h"
#include "calc/table.h"

namespace calc {

// A question for a length, with its default in each unit.
struct Question {
  const char* text;
  double inches;
  double millimetres;
};

constexpr int kMostQuestions = 5;

// One question of a calculator: the lengths it asks for, in order, and
// either its result lines or, for a table, its middle column. A table asks
// for the first offset, the last and the step after the others.
struct Form {
  Mode mode;
  const char* option;  // the long option that chooses it, "reverse"; none for the dialogue
  char letter;         // the short one, 'r'
  const char* help;    // one line on what it gives, for --help
  Question questions[kMostQuestions];
  int question_count;
  // The result lines for the answers, one for each question.
  void (*answer)(const double* answers, const Units& units, Answer* out);
  // A table's: the middle column's name, and its cell for an offset from
  // the answers before the range.
  const char* middle;
  Cell (*cell)(const double* answers, double offset);
};

struct Program {
  const char* name;     // as in its messages: "jawpack"
  const char* title;    // printed first by every question
  const char* purpose;  // what it does, in lines of at most 79 columns
  const Form* forms;    // the first is the dialogue, asked with no option
  int form_count;
};

// The range of a table form: the answers to its last three questions.
Range range_of(const Form& form, const double* answers);

// The form of a mode, or the dialogue's when the program has none for it.
const Form& form_of(const Program& program, Mode mode);

}  // namespace calc

#endif  // CALC_FORM_H
