// The language of a run on the console: its messages from the catalogs of
// the user's locale, and its numbers in that locale's decimal sign.
#ifndef CONSOLE_LANGUAGE_H
#define CONSOLE_LANGUAGE_H

#include <cstddef>

#include "calc/language.h"
#include "valio/valio.h"

namespace console {

// Takes the locale from the environment for everything but the reading of
// numbers, which stays in the C locale's; shows numbers in the decimal
// sign and digit grouping of the user's numeric locale unless it is C,
// POSIX or English, whose numbers are shown as in C; and opens the
// catalogs installed beside the program (share/locale beside its bin/).
void start_language();

// The signs numbers are shown with in a locale whose decimal sign is point
// and whose thousands separator is group (empty for none): point, or "."
// when it is empty or longer than valio takes; group, or the other of "."
// and "," when it is empty, longer or the same as the point.
struct NumberSigns {
  char point[valio::NUMBER_SIGN_MAX + 1];
  char group[valio::NUMBER_SIGN_MAX + 1];
};
NumberSigns number_signs(const char* point, const char* group);

// Whether the locale named so (as setlocale names it) speaks English or
// is C or POSIX, whose numbers are shown as in C.
bool shows_c_numbers(const char* locale);

// The marks of a question in a language, kept for valio to ask with: what
// stands before its name, between the name and its default, and after the
// default. Each mark holds a few characters, the most a language needs.
struct QuestionMarks {
  static constexpr std::size_t kMarkSize = 32;
  char before[kMarkSize];
  char between[kMarkSize];
  char after[kMarkSize];
};

// Splits a question's pattern, "BEFORE%sBETWEEN%sAFTER" with the name
// first and the default second, into *marks and returns valio's marks
// pointing into them. A pattern with another number of "%s", any other
// '%' or a mark too long for QuestionMarks gives vin's own marks.
valio::PromptMarks question_marks(const char* pattern, QuestionMarks* marks);

// The marks of a question in the language of the run, from its catalog:
// "Width of chuck jaws [0.125 in] ? " in C and English.
valio::PromptMarks question_marks(QuestionMarks* marks);

}  // namespace console

#endif  // CONSOLE_LANGUAGE_H
