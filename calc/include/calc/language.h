// The language a calculator speaks: its messages from the catalogs of the
// user's locale, and its numbers in that locale's decimal sign.
#ifndef CALC_LANGUAGE_H
#define CALC_LANGUAGE_H

#include <libintl.h>

#include <cstddef>

#include "valio/valio.h"

namespace calc {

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

}  // namespace calc

// Marks a text kept in a table for translation where it is shown.
#define N_(text) text
#ifdef __EMSCRIPTEN__
namespace calc {
// The page reads no catalog of the C library's: the core's own table of
// them gives a message in the page's language (web/language.cpp).
__attribute__((format_arg(1))) const char* page_text(const char* message);
// The form of a message for the count n in the page's language, by the
// plural rule of its catalog: one or other itself in English.
__attribute__((format_arg(1))) __attribute__((format_arg(2))) const char* page_plural(const char* one,
                                                                                      const char* other,
                                                                                      unsigned long n);
}  // namespace calc
#define _(text) ::calc::page_text(text)
#define P_(one, other, n) ::calc::page_plural(one, other, n)
#else
// A message in the language of the run; the text itself in C and English.
#define _(text) gettext(text)
// The form of a message for the count n in the language of the run: one
// for n of 1 and other for any other in C and English.
#define P_(one, other, n) ngettext(one, other, n)
#endif

#endif  // CALC_LANGUAGE_H
