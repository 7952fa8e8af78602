#include "console/language.h"

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "valio/valio.h"

namespace console {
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

// A catalog's language as its header names it ("Language: zh_CN"), the
// name of its folder under the catalogs' one: a few letters, '_' and '@'.
constexpr std::size_t kLanguageSize = 32;
// What a piece of a translation is converted into at a time: any size
// serves, as the conversion goes on where it stopped.
constexpr std::size_t kConvertedSize = 256;

// The 32-bit number at offset of a compiled catalog, in its byte order.
std::uint32_t catalog_word(const unsigned char* catalog, std::size_t offset, bool swapped) {
  std::uint32_t word;
  std::memcpy(&word, catalog + offset, sizeof word);
  return swapped ? __builtin_bswap32(word) : word;
}

// Whether each translation of the compiled catalog converts whole from
// its UTF-8 into codeset; one with a letter the character set lacks would
// print as '?'. True for a catalog that is not there or not one, which
// gettext does not read either.
bool carries(const unsigned char* catalog, std::size_t size, iconv_t convert) {
  constexpr std::uint32_t kMagic = 0x950412deu;
  constexpr std::size_t kHeaderSize = 20;  // magic, revision, count, originals, translations
  if (size < kHeaderSize) return true;
  const bool swapped = catalog_word(catalog, 0, false) != kMagic;
  if (catalog_word(catalog, 0, swapped) != kMagic) return true;
  const std::uint32_t count = catalog_word(catalog, 8, swapped);
  const std::size_t originals = catalog_word(catalog, 12, swapped);
  const std::size_t translations = catalog_word(catalog, 16, swapped);
  if (originals > size || translations > size) return true;
  if (count > (size - originals) / 8 || count > (size - translations) / 8) return true;
  for (std::uint32_t i = 0; i < count; ++i) {
    // the header, of the empty message, is no text the program shows
    if (catalog_word(catalog, originals + 8u * i, swapped) == 0) continue;
    std::size_t left = catalog_word(catalog, translations + 8u * i, swapped);
    const std::size_t at = catalog_word(catalog, translations + 8u * i + 4, swapped);
    if (at > size || left > size - at) return true;
    // iconv reads its input through a pointer to non-const; it writes none of it
    char* in = const_cast<char*>(reinterpret_cast<const char*>(catalog + at));
    while (left > 0) {
      char converted[kConvertedSize];
      char* out = converted;
      std::size_t room = sizeof converted;
      if (iconv(convert, &in, &left, &out, &room) == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
  }
  return true;
}

// Whether the character set of LC_CTYPE carries every letter of the
// catalog gettext speaks from, found in folder by the language its header
// names. True under UTF-8 without a look, and when there is no catalog
// or the character set is one iconv does not know.
bool charset_carries_catalog(const char* folder) {
  const char* const codeset = nl_langinfo(CODESET);
  if (same(codeset, "UTF-8")) return true;
  const char* const header_message = "";  // the empty message is the catalog's header
  const char* const header = gettext(header_message);
  const char* language = std::strstr(header, "Language: ");
  if (language == nullptr) return true;
  language += std::strlen("Language: ");
  const std::size_t length = std::strcspn(language, "\n");
  const char* const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_@";
  if (length == 0 || length >= kLanguageSize || std::strspn(language, letters) < length) return true;
  char path[kPathSize];
  const int written = std::snprintf(path, sizeof path, "%s/%.*s/LC_MESSAGES/%s.mo", folder, static_cast<int>(length),
                                    language, ECCENTRICS_TEXT_DOMAIN);
  if (written < 0 || static_cast<std::size_t>(written) >= sizeof path) return true;
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return true;
  struct stat status;
  const bool sized = fstat(file, &status) == 0 && status.st_size > 0;
  const std::size_t size = sized ? static_cast<std::size_t>(status.st_size) : 0;
  void* const mapped = sized ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  close(file);
  if (mapped == MAP_FAILED) return true;
  bool whole = true;
  const iconv_t convert = iconv_open(codeset, "UTF-8");
  if (convert != reinterpret_cast<iconv_t>(-1)) {
    whole = carries(static_cast<const unsigned char*>(mapped), size, convert);
    iconv_close(convert);
  }
  munmap(mapped, size);
  return whole;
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
  // A category whose locale is not installed stays in C alone: the others
  // still speak the user's language and write its numbers.
  if (std::setlocale(LC_ALL, "") == nullptr) {
    for (const int category : {LC_CTYPE, LC_NUMERIC, LC_MESSAGES}) std::setlocale(category, "");
  }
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
  // A catalog whose letters the terminal's character set lacks would print
  // them as '?': the run speaks English instead.
  if (!charset_carries_catalog(catalogs)) std::setlocale(LC_MESSAGES, "C");
}

}  // namespace console
