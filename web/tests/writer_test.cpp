// The documents the core writes for the script: each one JSON that reads,
// whatever the words of a catalog hold, and each text bounded by its
// buffer.
#include "web/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "calc/answer.h"
#include "calc/form.h"
#include "jawpack/forms.h"
#include "valio/valio.h"
#include "web/core.h"
#include "web/document.h"
#include "web/names.h"

namespace {

// Reads a JSON document as the script's JSON.parse does, keeping each
// string it holds, decoded; false for one that does not read.
class Reader {
 public:
  explicit Reader(const std::string &text) : text_(text) {}

  bool whole() {
    if (!value()) return false;
    blanks();
    return at_ == text_.size();
  }
  std::vector<std::string> strings;

 private:
  void blanks() {
    while (at_ < text_.size() && std::strchr(" \t\n\r", text_[at_]) != nullptr) ++at_;
  }
  bool take(char c) {
    blanks();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  bool value() {
    blanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{' || c == '[') return members(c == '{' ? '}' : ']', c == '{');
    if (c == '"') return string();
    const std::size_t from = at_;
    while (at_ < text_.size() && std::strchr("-+.eE0123456789truefalsn", text_[at_]) != nullptr) ++at_;
    return at_ > from;
  }
  bool members(char end, bool keyed) {
    ++at_;
    if (take(end)) return true;
    do {
      if (keyed && !(string() && take(':'))) return false;
      if (!value()) return false;
    } while (take(','));
    return take(end);
  }
  bool string() {
    blanks();
    if (!take('"')) return false;
    std::string decoded;
    while (at_ < text_.size() && text_[at_] != '"') {
      const char c = text_[at_++];
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        decoded += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char e = text_[at_++];
      if (e == 'u') {
        if (at_ + 4 > text_.size()) return false;
        decoded += static_cast<char>(std::stoi(text_.substr(at_, 4), nullptr, 16));
        at_ += 4;
      } else if (std::strchr("\"\\/", e) != nullptr) {
        decoded += e;
      } else if (e == 'n') {
        decoded += '\n';
      } else {
        return false;
      }
    }
    if (!take('"')) return false;
    strings.push_back(decoded);
    return true;
  }
  const std::string text_;
  std::size_t at_ = 0;
};

// The words of a catalog that holds a quote, a backslash and a control
// character in every message.
const char *awkward(const char *message) {
  static std::string words[64];
  static int next = 0;
  std::string &said = words[next++ % 64];
  said = std::string("\"") + message + "\\ \\\" \t";
  return said.c_str();
}

TEST(Documents, ThePageListReadsWhateverItsWordsHold) {
  static char out[16384];
  Reader reader(web::compose_page_list(out, sizeof out, awkward));
  ASSERT_TRUE(reader.whole()) << out;
  // each calculator's name and each of its groups, as the catalog says it
  for (const char *words : {"\"The chuck\\ \\\" \t", "\"The stock\\ \\\" \t", "\"Space\\ \\\" \t"}) {
    EXPECT_NE(std::find(reader.strings.begin(), reader.strings.end(), words), reader.strings.end()) << words;
  }
}

TEST(Documents, AStringIsEscapedAndATextNeverPassesItsBuffer) {
  char out[32];
  web::Writer w(out, sizeof out);
  write_string(&w, "a\"b\\c\nd\x01");
  EXPECT_STREQ(out, "\"a\\\"b\\\\c\\nd\\u0001\"");
  EXPECT_FALSE(w.full);
  // a piece that does not fit is left out whole, and so is all after it
  write(&w, "%s", "0123456789abcdef");
  EXPECT_TRUE(w.full);
  write(&w, "x");
  EXPECT_STREQ(out, "\"a\\\"b\\\\c\\nd\\u0001\"");
  EXPECT_EQ(w.used, std::strlen(out));
}

// The lines of the answer the page holds, as its document writes them.
std::string lines_of(web::Page *page) {
  static char out[1 << 20];
  web::Writer w(out, sizeof out);
  web::write_answer(&w, page, nullptr, web::Status::lines, 0, 0);
  EXPECT_FALSE(w.full);
  EXPECT_TRUE(Reader(out).whole()) << out;
  const std::string document = out;
  const std::size_t from = document.find("\"lines\":") + 8, to = document.find(",\"caption\":");
  return from < to && to != std::string::npos ? document.substr(from, to - from) : document;
}

// Each line is written from what it holds, never read back from its text:
// a label or a sentence holding " = ", as a catalog's words may, stays
// whole, and what follows a figure's value stays with its unit. Read back
// at " = ", the sentence below was [label, value, unit], and the offset
// beside the stack's remark took the remark into its value.
TEST(Documents, TheAnswersLinesAreWrittenFromTheirData) {
  static web::Page page;
  web::compute(&page, nullptr, calc::units_of(false));
  const calc::Units inches = calc::units_of(false), millimetres = calc::units_of(true);
  const double pieces[] = {0.375, 0.025};
  calc::Answer &a = page.answer;
  calc::add_line(&a, "");
  calc::add_length(&a, "Packung = Beilage", 0.40063, inches);
  calc::add_line(&a, "dE = 0.77 dP in");
  calc::add_sum(&a, "Stack = pieces", pieces, 2, 0.4, inches);
  calc::add_near(&a, "Offset with that stack", 0.2808, 0.2812, inches);
  calc::add_length(&a, "Offset", -0.0, millimetres);
  calc::add_line(&a, "Say \"so\".");
  EXPECT_EQ(lines_of(&page),
            "[[\"Packung = Beilage\",\"0.4006\",\"in\"],[\"dE = 0.77 dP in\"],"
            "[\"Stack = pieces = 0.3750 + 0.0250\",\"0.4000\",\"in\"],"
            "[\"Offset with that stack\",\"0.2808\",\"in (0.0004 in short)\"],"
            "[\"Offset\",\"0.000\",\"mm\"],[\"Say \\\"so\\\".\"]]");
  // in the page's decimal sign
  ASSERT_TRUE(valio::set_number_signs(",", "."));
  const std::string comma = lines_of(&page);
  valio::set_number_signs(".", ",");
  EXPECT_NE(comma.find("[\"Packung = Beilage\",\"0,4006\",\"in\"]"), std::string::npos) << comma;
  // an answer beyond the double range shows no line
  a.overflow();
  EXPECT_EQ(lines_of(&page), "[]");
}

// Each field carries its state and what it tells its user: the set-up's
// own refusal under the field whose answer makes it impossible, the
// state's message under any other field marked, nothing under a field
// that reads.
TEST(Documents, EachFieldCarriesItsStateAndWhatItTellsItsUser) {
  static web::Page page;
  const char *const jaws = R"(["cannot_be","Jaws this wide cannot close on work this small."])";
  const struct {
    calc::Mode mode;
    std::vector<const char *> fields;
    std::string want;
  } cases[] = {
      {calc::Mode::dialogue, {"0.125", "1.5625", "0.28125"}, R"([["ok",""],["ok",""],["ok",""]])"},
      {calc::Mode::dialogue, {"3", "1", "0.1"}, std::string("[") + jaws + R"(,["ok",""],["ok",""]])"},
      {calc::Mode::dialogue, {"-1", "1.5625", "0.1"}, R"([["below_zero","Never below zero."],["ok",""],["ok",""]])"},
      {calc::Mode::dialogue,
       {"0.125", "1 ft", "0.28125"},
       R"([["ok",""],["not_a_number","Not a length: write a number such as 0.125, 3,175, 1 9/16 or 25 mm."],)"
       R"(["ok",""]])"},
      {calc::Mode::table,
       {"1.65", "1", "0", "1.2", "0.4"},
       std::string("[") + jaws + R"(,["ok",""],["ok",""],["ok",""],["ok",""]])"},
  };
  for (const auto &c : cases) {
    const calc::Form &form = calc::form_of(jawpack::program(), c.mode);
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      web::set_field(&page.fields[i], c.fields[i], static_cast<int>(std::strlen(c.fields[i])));
    }
    const web::Status status = web::compute(&page, &form, calc::units_of(false));
    static char out[1 << 20];
    web::Writer w(out, sizeof out);
    web::write_answer(&w, &page, &form, status, 0, 0);
    ASSERT_TRUE(Reader(out).whole()) << out;
    const std::string document = out;
    const std::size_t from = document.find("\"fields\":") + 9, to = document.find(",\"alert\":");
    ASSERT_TRUE(from < to && to != std::string::npos) << document;
    EXPECT_EQ(document.substr(from, to - from), c.want) << c.fields[0];
    // a field that does not read leaves the answer unsaid
    const bool read = c.want.find("not_a_number") == std::string::npos;
    EXPECT_EQ(document.find("{\"status\":\"invalid_fields\"") == 0, !read) << document.substr(0, 40);
  }
}

}  // namespace
