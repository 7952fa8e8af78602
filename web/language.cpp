// The page's language: the words of the core's lines, cells and messages
// from the programs' own catalogs, and the decimal sign and grouping of its
// numbers, as the console shows them in that language's locale.
#include <cstddef>
#include <cstring>

#include "calc/language.h"
#include "valio/valio.h"
#include "web/export.h"

namespace {

struct Message {
  const char* id;
  const char* text;
};

struct Catalog {
  const char* language;  // as in po/LINGUAS: "de", "zh_CN"
  const Message* messages;
  std::size_t count;
};

#include "catalogs.inc"  // made by web/catalogs.mjs from po/

// The signs the C library's locale of each language writes numbers with:
// what the console shows in de_DE, fr_FR, es_ES, zh_CN and ja_JP, and the
// page's tests compare with it.
struct Signs {
  const char* language;
  const char* point;
  const char* group;
};
constexpr Signs kSigns[] = {
    {"de", ",", "."}, {"fr", ",", "\u202f"}, {"es", ",", "."}, {"zh_CN", ".", ","}, {"ja", ".", ","},
};

const Catalog* speaking = nullptr;  // none: English, as the sources write it

}  // namespace

namespace calc {

const char* page_text(const char* message) {
  if (speaking == nullptr) return message;
  for (std::size_t i = 0; i < speaking->count; ++i) {
    if (std::strcmp(speaking->messages[i].id, message) == 0) return speaking->messages[i].text;
  }
  return message;
}

}  // namespace calc

// Speaks language, one of po/LINGUAS or "en", from now on. Returns 1, or
// 0 for a language the catalogs do not hold, which leaves English.
CORE_EXPORT int ec_set_language(const char* language) {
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
