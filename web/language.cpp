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

// Each language as the page offers it: its name in itself, its tag for
// <html lang>, and the signs the C library's locale of it writes numbers
// with: what the console shows in de_DE, fr_FR, es_ES, zh_CN and ja_JP, and
// the page's tests compare with it.
struct Signs {
  const char* language;
  const char* name;
  const char* tag;
  const char* point;
  const char* group;
};
constexpr Signs kSigns[] = {
    {"de", "Deutsch", "de", ",", "."},   {"fr", "Fran\u00e7ais", "fr", ",", "\u202f"},
    {"es", "Espa\u00f1ol", "es", ",", "."}, {"zh_CN", "\u7b80\u4f53\u4e2d\u6587", "zh-CN", ".", ","},
    {"ja", "\u65e5\u672c\u8a9e", "ja", ".", ","},
};

char languages_json[512];  // the languages as ec_languages gives them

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
  valio::set_number_signs(".", ",");
  for (const Catalog& catalog : kCatalogs) {
    if (std::strcmp(catalog.language, language) == 0) speaking = &catalog;
  }
  for (const Signs& signs : kSigns) {
    if (std::strcmp(signs.language, language) == 0) valio::set_number_signs(signs.point, signs.group);
  }
  return speaking != nullptr || std::strcmp(language, "en") == 0;
}

}  // namespace web

// The languages the page speaks, English first, as JSON: for each, its
// name for ec_set_language, its name in itself and its tag for <html lang>,
// [["en","English","en"],["de","Deutsch","de"],...].
CORE_EXPORT const char* ec_languages() {
  web::Writer w(languages_json, sizeof languages_json);
  write(&w, "[[\"en\",\"English\",\"en\"]");
  for (const Catalog& catalog : kCatalogs) {
    const Signs* own = nullptr;
    for (const Signs& signs : kSigns) {
      if (std::strcmp(signs.language, catalog.language) == 0) own = &signs;
    }
    write(&w, ",[");
    write_string(&w, catalog.language);
    write(&w, ",");
    write_string(&w, own != nullptr ? own->name : catalog.language);
    write(&w, ",");
    write_string(&w, own != nullptr ? own->tag : catalog.language);
    write(&w, "]");
  }
  write(&w, "]");
  if (w.full) std::abort();  // the languages are the build's own
  return languages_json;
}
