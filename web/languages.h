// Each language the page speaks, as it offers it: its name in itself, its
// tag for <html lang>, and the signs it writes numbers with, which are the
// ones the console shows in that language's locale. The page has no
// locales to ask, so they are written here; a test holds them to the
// installed locales' own.
#ifndef WEB_LANGUAGES_H
#define WEB_LANGUAGES_H

namespace web {

struct LanguageSigns {
  const char* language;  // as in po/LINGUAS: "de", "zh_CN"; "en" for English
  const char* name;
  const char* tag;
  const char* point;
  const char* group;
};

// English first: the sources' language, whose signs are the C locale's.
inline constexpr LanguageSigns kLanguageSigns[] = {
    {"en", "English", "en", ".", ","},
    {"de", "Deutsch", "de", ",", "."},
    {"fr", "Fran\u00e7ais", "fr", ",", "\u202f"},
    {"es", "Espa\u00f1ol", "es", ",", "."},
    {"zh_CN", "\u7b80\u4f53\u4e2d\u6587", "zh-CN", ".", ","},
    {"ja", "\u65e5\u672c\u8a9e", "ja", ".", ","},
};

}  // namespace web

#endif  // WEB_LANGUAGES_H
