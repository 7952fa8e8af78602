// The signs the page writes each language's numbers with, held to the ones
// the console takes from that language's installed locale: the page has no
// locales, so its table must not drift from theirs.
#include "web/languages.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <clocale>
#include <cstring>
#include <ostream>
#include <string>

#include "console/language.h"

namespace web {

// A language by its name in a failure's message.
void PrintTo(const LanguageSigns& signs, std::ostream* os) { *os << signs.language; }

}  // namespace web

namespace {

// The locale the console is run in for each language of the page.
struct Spoken {
  const char* language;
  const char* locale;
};
constexpr Spoken kLocales[] = {
    {"en", "en_US.UTF-8"}, {"de", "de_DE.UTF-8"},    {"fr", "fr_FR.UTF-8"},
    {"es", "es_ES.UTF-8"}, {"zh_CN", "zh_CN.UTF-8"}, {"ja", "ja_JP.UTF-8"},
};

class PageSigns : public ::testing::TestWithParam<web::LanguageSigns> {};

TEST_P(PageSigns, AreTheConsolesInTheLanguagesLocale) {
  const web::LanguageSigns& page = GetParam();
  const char* locale = nullptr;
  for (const Spoken& s : kLocales) {
    if (std::strcmp(s.language, page.language) == 0) locale = s.locale;
  }
  ASSERT_NE(locale, nullptr) << page.language << " has no locale to be held to";
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, locale, static_cast<locale_t>(0));
  if (numeric == static_cast<locale_t>(0)) {
    GTEST_SKIP() << "locale " << locale << " is not installed: scripts/test.sh generates it as root";
  }
  // as the console takes them: the locale's own, through number_signs
  const locale_t before = uselocale(numeric);
  const std::lconv* conventions = std::localeconv();
  const console::NumberSigns console = console::number_signs(conventions->decimal_point, conventions->thousands_sep);
  uselocale(before);
  freelocale(numeric);
  EXPECT_STREQ(page.point, console.point) << locale;
  EXPECT_STREQ(page.group, console.group) << locale;
  // English shows its numbers as C does, whatever its locale says
  if (std::strcmp(page.language, "en") == 0) {
    EXPECT_TRUE(console::shows_c_numbers(locale));
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PageSigns, ::testing::ValuesIn(web::kLanguageSigns),
                         [](const ::testing::TestParamInfo<web::LanguageSigns>& each) {
                           return std::string(each.param.language);
                         });

}  // namespace
