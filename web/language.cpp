// The page's language: the words of the core's lines, cells and messages
// from the programs' own catalogs, and the decimal sign and grouping of its
// numbers, as the console shows them in that language's locale.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/language.h"
#include "valio/valio.h"
#include "web/core.h"
#include "web/export.h"
#include "web/languages.h"
#include "web/writer.h"

namespace {

// Which form of a plural message a count takes, by a catalog's
// Plural-Forms: one form for every count, the first for 1 alone, or the
// first for 0 and 1.
enum class PluralRule { one_form, not_one, above_one };

struct Catalog {
  const char* language;  // as in po/LINGUAS: "de", "zh_CN"
  const char* texts;  // of each message in the order of kIds, each ended by a NUL
  PluralRule plural;
};

#include "catalogs.inc"  // made by web/catalogs.mjs from po/

char languages_json[512];  // the languages as ec_languages gives them

using web::kLanguageSigns;
using web::LanguageSigns;

const Catalog* speaking = nullptr;  // none: English, as the sources write it

}  // namespace

namespace calc {

const char* page_text(const char* message) {
  if (speaking == nullptr) return message;
  // the 32-bit FNV-1a hash of the message, as web/catalogs.mjs reckons it
  std::uint32_t hash = 0x811c9dc5u;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(message); *c != '\0'; ++c) {
    hash = (hash ^ *c) * 0x01000193u;
  }
  const char* text = speaking->texts;
  for (std::size_t i = 0; i < kMessages; ++i, text += std::strlen(text) + 1) {
    if (kIds[i] == hash) return text[0] != '\0' ? text : message;
  }
  return message;
}

const char* page_plural(const char* one, const char* other, unsigned long n) {
  if (speaking == nullptr) return n == 1 ? one : other;
  // the first form is held by the English singular, the second by the plural
  bool first = true;
  switch (speaking->plural) {
    case PluralRule::one_form:
      break;
    case PluralRule::not_one:
      first = n == 1;
      break;
    case PluralRule::above_one:
      first = n <= 1;
      break;
  }
  const char* const form = first ? one : other;
  const char* const text = page_text(form);
  // a form the catalog lacks is shown in English, by English's rule
  return text != form ? text : n == 1 ? one : other;
}

}  // namespace calc

namespace web {

bool set_language(const char* language) {
  speaking = nullptr;
  for (const Catalog& catalog : kCatalogs) {
    if (std::strcmp(catalog.language, language) == 0) speaking = &catalog;
  }
  // English's signs, unless the language has its own
  const LanguageSigns* own = &kLanguageSigns[0];
  for (const LanguageSigns& signs : kLanguageSigns) {
    if (std::strcmp(signs.language, language) == 0) own = &signs;
  }
  valio::set_number_signs(own->point, own->group);
  return speaking != nullptr || std::strcmp(language, kLanguageSigns[0].language) == 0;
}

}  // namespace web

// The languages the page speaks, English first, as JSON: for each, its
// name for ec_set_language, its name in itself and its tag for <html lang>,
// [["en","English","en"],["de","Deutsch","de"],...].
CORE_EXPORT const char* ec_languages() {
  web::Writer w(languages_json, sizeof languages_json);
  write(&w, "[");
  // English, then the language of each catalog
  const std::size_t count = 1 + sizeof kCatalogs / sizeof kCatalogs[0];
  for (std::size_t i = 0; i < count; ++i) {
    const char* language = i == 0 ? kLanguageSigns[0].language : kCatalogs[i - 1].language;
    const LanguageSigns* own = nullptr;
    for (const LanguageSigns& signs : kLanguageSigns) {
      if (std::strcmp(signs.language, language) == 0) own = &signs;
    }
    write(&w, i == 0 ? "[" : ",[");
    write_string(&w, language);
    write(&w, ",");
    write_string(&w, own != nullptr ? own->name : language);
    write(&w, ",");
    write_string(&w, own != nullptr ? own->tag : language);
    write(&w, "]");
  }
  write(&w, "]");
  if (w.full) std::abort();  // the languages are the build's own
  return languages_json;
}
