// The language a calculator speaks: its messages in the language of the
// run, from the catalogs on the console and from the core's own table on
// the page.
#ifndef CALC_LANGUAGE_H
#define CALC_LANGUAGE_H

#include <libintl.h>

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
