// The bounded writer every text is composed with: whole pieces or none,
// never a byte past its room, and full once a piece did not fit.
#include "calc/writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kCanary = '#';

// How a piece is appended: formatted, or as its bytes.
enum class By { format, text };

void append(calc::Writer* w, By by, const std::string& piece) {
  if (by == By::format) {
    calc::write(w, "%s", piece.c_str());
  } else {
    calc::write_text(w, piece.data(), piece.size());
  }
}

TEST(Writer, KeepsWholePiecesWithinItsRoom) {
  const struct Case {
    const char* what;
    std::size_t size;
    std::vector<std::string> pieces;
    const char* want;
    bool full;
  } cases[] = {
      // exact fit: the text and its NUL fill the room
      {"exact fit", 6, {"hello"}, "hello", false},
      {"exact fit in pieces", 6, {"he", "llo"}, "hello", false},
      {"an empty piece in the last byte", 6, {"hello", ""}, "hello", false},
      // one byte over: the piece is left out whole
      {"one byte over", 5, {"hello"}, "", true},
      {"one byte over after a piece", 6, {"he", "llo!"}, "he", true},
      // once full, nothing more, not even a piece that would fit
      {"a piece after full", 6, {"he", "llo!", "x"}, "he", true},
      // a character of several bytes is never cut
      {"a character that does not fit", 3, {"a", "\u00e9"}, "a", true},
      {"a wide character that does not fit", 4, {"a", "\u767e"}, "a", true},
      {"a character that fits", 4, {"a", "\u00e9"}, "a\u00e9", false},
      // no room at all: nothing written, not even the NUL
      {"no room", 0, {"a"}, nullptr, true},
      {"no room for an empty piece", 0, {""}, nullptr, true},
  };
  for (const Case& c : cases) {
    for (const By by : {By::format, By::text}) {
      char room[16];
      std::memset(room, kCanary, sizeof room);
      char* const text = room + 1;  // a canary before it
      calc::Writer w(text, c.size);
      for (const std::string& piece : c.pieces) append(&w, by, piece);
      const std::string what = std::string(c.what) + (by == By::format ? " (formatted)" : " (bytes)");
      EXPECT_EQ(w.full, c.full) << what;
      if (c.want != nullptr) {
        EXPECT_STREQ(text, c.want) << what;
        EXPECT_EQ(w.used, std::strlen(c.want)) << what;
      } else {
        EXPECT_EQ(text[0], kCanary) << what;
        EXPECT_EQ(w.used, 0u) << what;
      }
      EXPECT_EQ(room[0], kCanary) << what;
      EXPECT_EQ(text[c.size], kCanary) << what;
    }
  }
}

TEST(Writer, FormatsAsPrintfDoesAndStopsOnceFull) {
  char text[12];
  calc::Writer w(text, sizeof text);
  calc::write(&w, "%d/%s", 42, "in");
  calc::write(&w, "%*s%s", 3, "", "x");
  EXPECT_STREQ(text, "42/in   x");
  EXPECT_FALSE(w.full);
  // a formatted piece one byte over the room, then one that would fit
  calc::write(&w, "%.3f", 1.5);
  calc::write(&w, "!");
  EXPECT_TRUE(w.full);
  EXPECT_STREQ(text, "42/in   x");
  EXPECT_EQ(w.used, std::strlen(text));
}

// Pieces taken back whole: the rows of a document that did not fit, a
// comma too many.
TEST(Writer, RewindsToAnEarlierLength) {
  char text[8];
  calc::Writer w(text, sizeof text);
  calc::write(&w, "[1,");
  const std::size_t before = w.used;
  calc::write(&w, "22,");
  calc::write(&w, "333");
  ASSERT_TRUE(w.full);
  calc::rewind(&w, before);
  EXPECT_FALSE(w.full);
  EXPECT_STREQ(text, "[1,");
  calc::rewind(&w, w.used - 1);
  calc::write(&w, "]");
  EXPECT_STREQ(text, "[1]");
  // a length past what was written changes nothing
  calc::rewind(&w, 6);
  EXPECT_STREQ(text, "[1]");
  EXPECT_EQ(w.used, 3u);
}

}  // namespace
