#include "calc/language.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "valio/valio.h"

namespace calc {
namespace {

// The program's own path, and the catalogs' folder beside it.
constexpr std::size_t kPathSize = 4096;

// The folder of the catalogs: share/locale beside the program's bin/, so
// that a copy installed under any prefix, unpacked from the package or
// left in the build tree finds its own; the installed folder when the
// program cannot learn where it is.
void find_catalogs(char* folder, std::size_t size) {
  const ssize_t n = readlink("/proc/self/exe", folder, size);
  if (n > 0 && static_cast<std::size_t>(n) < size) {
    folder[n] = '\0';
    char* const end = std::strrchr(folder, '/');
    if (end != nullptr) {
      const std::size_t room = size - static_cast<std::size_t>(end + 1 - folder);
      const int written = std::snprintf(end + 1, room, "%s", ECCENTRICS_LOCALE_FROM_BIN);
      if (written >= 0 && static_cast<std::size_t>(written) < room) return;
    }
  }
  std::snprintf(folder, size, "%s", ECCENTRICS_LOCALEDIR);
}

bool same(const char* text, const char* word) { return std::strcmp(text, word) == 0; }

void copy_sign(char* sign, std::size_t size, const char* from, const char* otherwise) {
  const std::size_t length = std::strlen(from);
  std::snprintf(sign, size, "%s", length > 0 && length < size ? from : otherwise);
}

// Whether the environment leaves the category whose variable is name in
// the C locale: LC_ALL, else the category's own variable, else LANG, the
// first of them set, names C or POSIX, or none is set.
bool c_by_environment(const char* name) {
  for (const char* variable : {"LC_ALL", name, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return same(value, "C") || same(value, "POSIX");
  }
  return true;
}

// Copies the mark of length bytes at from into mark; false when it does not fit.
bool copy_mark(char* mark, std::size_t size, const char* from, std::size_t length) {
  if (length >= size) return false;
  std::memcpy(mark, from, length);
  mark[length] = '\0';
  return true;
}

}  // namespace

valio::PromptMarks question_marks(const char* pattern, QuestionMarks* marks) {
  const char* name = std::strstr(pattern, "%s");
  const char* dflt = name != nullptr ? std::strstr(name + 2, "%s") : nullptr;
  const bool two = dflt != nullptr && std::strchr(dflt + 2, '%') == nullptr &&
                   std::strchr(pattern, '%') == name && std::strchr(name + 2, '%') == dflt;
  const std::size_t size = sizeof marks->before;
  if (two && copy_mark(marks->before, size, pattern, static_cast<std::size_t>(name - pattern)) &&
      copy_mark(marks->between, size, name + 2, static_cast<std::size_t>(dflt - name - 2)) &&
      copy_mark(marks->after, size, dflt + 2, std::strlen(dflt + 2))) {
    return {marks->before, marks->between, marks->after};
  }
  return valio::PromptMarks{};
}

valio::PromptMarks question_marks(QuestionMarks* marks) {
  // TRANSLATORS: (console only) how a question is asked: the question,
  // then its default and unit in brackets; the answer is typed right
  // after it. Keep the two %s in this order, and write the question
  // mark, and the blank or none around it, as your language writes it.
  return question_marks(_("%s [%s] ? "), marks);
}

NumberSigns number_signs(const char* point, const char* group) {
  NumberSigns signs;
  copy_sign(signs.point, sizeof signs.point, point, ".");
  const char* other = same(signs.point, ".") ? "," : ".";
  copy_sign(signs.group, sizeof signs.group, same(group, signs.point) ? "" : group, other);
  return signs;
}

bool shows_c_numbers(const char* locale) {
  if (same(locale, "C") || same(locale, "POSIX") || std::strncmp(locale, "C.", 2) == 0) return true;
  return std::strncmp(locale, "en", 2) == 0 && std::strchr("_.@", locale[2]) != nullptr;
}

void start_language() {
  // In the C locale there is nothing to translate and no number to show
  // otherwise: the run stays as every program starts, and costs no more.
  if (c_by_environment("LC_CTYPE") && c_by_environment("LC_NUMERIC") && c_by_environment("LC_MESSAGES")) return;
  const char* const all = std::setlocale(LC_ALL, "");
  if (all == nullptr || same(all, "C")) return;
  const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
  if (numeric != nullptr && !shows_c_numbers(numeric)) {
    const std::lconv* conventions = std::localeconv();
    const NumberSigns signs = number_signs(conventions->decimal_point, conventions->thousands_sep);
    valio::set_number_signs(signs.point, signs.group);
  }
  // Answers are read, and every number composed, in the C locale's signs.
  std::setlocale(LC_NUMERIC, "C");
  char catalogs[kPathSize];
  find_catalogs(catalogs, sizeof catalogs);
  bindtextdomain(ECCENTRICS_TEXT_DOMAIN, catalogs);
  textdomain(ECCENTRICS_TEXT_DOMAIN);
}

}  // namespace calc
