// Which locales show numbers as in C, and the signs a locale's numbers are
// shown with.
#include <gtest/gtest.h>

#include <string>

#include "console/language.h"

namespace {

TEST(Language, CPosixAndEnglishShowNumbersAsInC) {
  struct Case {
    const char* locale;
    bool c_numbers;
  };
  const Case cases[] = {
      {"C", true},         {"POSIX", true},          {"C.UTF-8", true},      {"en", true},
      {"en_US.UTF-8", true}, {"en_DK.UTF-8", true},  {"en_IN@latin", true},  {"de_DE.UTF-8", false},
      {"fr_FR", false},    {"eo", false},            {"english", false},     {"CS_CZ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(console::shows_c_numbers(c.locale), c.c_numbers) << c.locale;
}

TEST(Language, SignsAreTheLocalesOrTheOnesThatCannotBeMistaken) {
  struct Case {
    const char* point;
    const char* group;
    const char* want_point;
    const char* want_group;
  };
  const Case cases[] = {
      {",", ".", ",", "."},
      {",", "\u202f", ",", "\u202f"},  // French: a narrow no-break space
      {".", ",", ".", ","},
      // no separator of groups: the other of point and comma, so that no
      // number reads two ways
      {",", "", ",", "."},
      {".", "", ".", ","},
      {",", ",", ",", "."},
      // a sign longer than four bytes: the C locale's
      {"12345", "", ".", ","},
      {"", "", ".", ","},
      {"\u066b", "\u066c", "\u066b", "\u066c"},
  };
  for (const Case& c : cases) {
    const console::NumberSigns signs = console::number_signs(c.point, c.group);
    EXPECT_STREQ(signs.point, c.want_point) << c.point << " " << c.group;
    EXPECT_STREQ(signs.group, c.want_group) << c.point << " " << c.group;
  }
}

TEST(Language, AQuestionsPatternGivesItsMarksOrVinsOwn) {
  struct Case {
    const char* pattern;
    const char* before;
    const char* between;
    const char* after;
  };
  // a mark of the most bytes a QuestionMarks holds, and one byte more
  const std::string longest = "]" + std::string(console::QuestionMarks::kMarkSize - 2, '?');
  const std::string just_fits = "%s [%s" + longest;
  const std::string too_long = just_fits + "?";
  const Case cases[] = {
      {"%s [%s] ? ", "", " [", "] ? "},
      {"\u00bf%s [%s]? ", "\u00bf", " [", "]? "},
      {"%s [%s]\u202f? ", "", " [", "]\u202f? "},
      {"%s [%s]\uff1f", "", " [", "]\uff1f"},
      {"%s%s", "", "", ""},
      {just_fits.c_str(), "", " [", longest.c_str()},
      // anything else is not a question's pattern: vin's own marks
      {"%s ? ", "", " [", "] ? "},
      {"%s [%s] %s ? ", "", " [", "] ? "},
      {"%s [%d] ? ", "", " [", "] ? "},
      {"%s [%s] 100%% ? ", "", " [", "] ? "},
      {"%%s [%s] ? ", "", " [", "] ? "},
      {"", "", " [", "] ? "},
      {too_long.c_str(), "", " [", "] ? "},
  };
  for (const Case& c : cases) {
    console::QuestionMarks storage;
    const valio::PromptMarks marks = console::question_marks(c.pattern, &storage);
    EXPECT_STREQ(marks.before, c.before) << c.pattern;
    EXPECT_STREQ(marks.between, c.between) << c.pattern;
    EXPECT_STREQ(marks.after, c.after) << c.pattern;
  }
}

}  // namespace
