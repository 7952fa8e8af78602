// What a front end that offers every calculator reads of their forms: a
// key and a name for each program and form, a group for each question, and
// a table's caption and drawing's words that take the texts the page hands
// them.
#include "programs/programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// How many conversions a message of the catalogs takes: each one a %s.
int conversions(const char* format) {
  int n = 0;
  for (const char* p = std::strchr(format, '%'); p != nullptr; p = std::strchr(p + 2, '%')) {
    EXPECT_EQ(p[1], 's') << format;
    ++n;
  }
  return n;
}

// Each program and each of its forms has a key of its own for a link and
// a name for its choice, and each question a box to be shown in.
TEST(Programs, EveryFormIsOfferedUnderAKeyOfItsOwn) {
  std::set<std::string> programs;
  std::set<std::string> jawpack_forms;
  for (const calc::Program* program : programs::all()) {
    ASSERT_NE(program->page.key, nullptr) << program->name;
    ASSERT_NE(program->page.name, nullptr) << program->name;
    EXPECT_TRUE(programs.insert(program->page.key).second) << program->page.key;
    std::set<std::string> forms;
    for (const calc::Form& form : program->forms) {
      const char* key = calc::page_key(*program, form);
      ASSERT_NE(key, nullptr) << program->name;
      ASSERT_NE(form.choice, nullptr) << program->name << " " << key;
      EXPECT_TRUE(forms.insert(key).second) << program->name << " " << key;
      if (program->page.key == std::string("packing")) jawpack_forms.insert(key);
      for (const calc::Question& q : form.questions) EXPECT_NE(q.group, nullptr) << q.text;
    }
  }
  EXPECT_EQ(programs, (std::set<std::string>{"packing", "tube"}));
  // as saved links hold them
  EXPECT_EQ(jawpack_forms,
            (std::set<std::string>{"packing", "offset", "table", "correct", "centre", "angle", "shims"}));
}

// Each form but the dialogue, which is asked with none, is chosen by a
// long option and a letter of its own, neither one of the options every
// program has (--mm, --help, --version), and the same in every program
// that offers it; the dialogue is each program's first form and no other.
TEST(Programs, EveryFormButTheDialogueHasAnOptionOfItsOwn) {
  std::set<std::string> options;
  std::set<char> letters;
  for (const calc::ModeNames& names : calc::kModeNames) {
    const bool dialogue = &names == &calc::names_of(calc::Mode::dialogue);
    EXPECT_EQ(names.option == nullptr, dialogue) << names.name;
    EXPECT_EQ(names.letter == 0, dialogue) << names.name;
    EXPECT_EQ(names.key == nullptr, dialogue) << names.name;
    if (dialogue) continue;
    EXPECT_TRUE(options.insert(names.option).second) << names.option;
    EXPECT_TRUE(letters.insert(names.letter).second) << names.option;
  }
  for (const char* common : {"mm", "help", "version"}) EXPECT_EQ(options.count(common), 0u) << common;
  for (const char common : {'m', 'h', 'V'}) EXPECT_EQ(letters.count(common), 0u) << common;
  for (const calc::Program* program : programs::all()) {
    EXPECT_EQ(program->forms[0].mode, calc::Mode::dialogue) << program->name;
    for (int i = 1; i < program->forms.size(); ++i) EXPECT_NE(program->forms[i].mode, calc::Mode::dialogue);
  }
}

// Each program's manual page names the options its forms are chosen by, as
// --help does: in the synopsis, and one by one under OPTIONS between --mm
// and --help, each with its letter, in the forms' order.
TEST(Programs, TheManualPageNamesEachFormsOption) {
  using Options = std::vector<std::pair<char, std::string>>;
  // "\\-r" and "\\-\\-true\\-up" as the page writes them, read as -r and --true-up
  const auto options_in = [](const std::string& text, const std::regex& pattern) {
    Options found;
    for (std::sregex_iterator i(text.begin(), text.end(), pattern), end; i != end; ++i) {
      found.emplace_back((*i)[1].str()[0], std::regex_replace((*i)[2].str(), std::regex(R"(\\-)"), "-"));
    }
    return found;
  };
  for (const calc::Program* program : programs::all()) {
    std::ifstream file(std::string(SOURCE_DIR) + "/" + program->name + "/" + program->name + ".1");
    ASSERT_TRUE(file) << program->name;
    std::stringstream text;
    text << file.rdbuf();
    Options forms;
    for (int i = 1; i < program->forms.size(); ++i) {
      const calc::ModeNames& names = calc::names_of(program->forms[i].mode);
      forms.emplace_back(names.letter, names.option);
    }
    Options listed = {{'m', "mm"}};
    listed.insert(listed.end(), forms.begin(), forms.end());
    listed.insert(listed.end(), {{'h', "help"}, {'V', "version"}});
    EXPECT_EQ(options_in(text.str(), std::regex(R"(\n\.BR \\-(\w) ", " \\-\\-([\w\\-]+)\n)")), listed)
        << program->name << ": OPTIONS";
    std::smatch synopsis;
    const std::string all = text.str();
    ASSERT_TRUE(std::regex_search(all, synopsis, std::regex(R"(\n\.RB \[ (\\-\w \| \\-\\-\w[^\n]*" \| "[^\n]*) \]\n)")))
        << program->name;
    EXPECT_EQ(options_in(synopsis[1].str(), std::regex(R"(\\-(\w) \| \\-\\-([\w\\-]+))")), forms)
        << program->name << ": SYNOPSIS";
  }
}

// The README's table of options names every option a form of either
// program is chosen by, each with its letter, once, in the order the
// programs offer them, between --mm and --help.
TEST(Programs, TheReadmeNamesEachFormsOption) {
  std::ifstream file(std::string(SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(file);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  std::vector<std::pair<char, std::string>> listed;
  const std::regex row(R"(\n\| `-(\w)`, `--([\w-]+)`)");
  for (std::sregex_iterator i(all.begin(), all.end(), row), end; i != end; ++i) {
    listed.emplace_back((*i)[1].str()[0], (*i)[2].str());
  }
  std::vector<std::pair<char, std::string>> forms = {{'m', "mm"}};
  for (const calc::Program* program : programs::all()) {
    for (int i = 1; i < program->forms.size(); ++i) {
      const calc::ModeNames& names = calc::names_of(program->forms[i].mode);
      const std::pair<char, std::string> option(names.letter, names.option);
      if (std::find(forms.begin(), forms.end(), option) == forms.end()) forms.push_back(option);
    }
  }
  forms.emplace_back('h', "help");
  EXPECT_EQ(listed, forms);
}

// A page shares a quantity's box among a program's forms: each question
// for one quantity names the same group.
TEST(Programs, AQuantityHasOneGroupInAProgram) {
  for (const calc::Program* program : programs::all()) {
    const char* group[static_cast<int>(calc::Quantity::count)] = {};
    for (const calc::Form& form : program->forms) {
      for (const calc::Question& q : form.questions) {
        const char*& known = group[static_cast<int>(q.quantity)];
        if (known == nullptr) known = q.group;
        EXPECT_STREQ(q.group, known) << program->name << ": " << q.text;
      }
    }
  }
}

// A table's caption takes a length and a unit for each question before
// the range, then the first offset, the last and the unit; the words of its
// drawing, the row's offset and the unit.
TEST(Programs, ATablesWordsTakeTheTextsTheyAreHanded) {
  int tables = 0;
  for (const calc::Program* program : programs::all()) {
    for (const calc::Form& form : program->forms) {
      const calc::TableColumn* table = std::get_if<calc::TableColumn>(&form.gives);
      if (table == nullptr) continue;
      ++tables;
      const int before_range = form.questions.size() - 3;
      EXPECT_EQ(conversions(table->caption), 2 * before_range + 3) << table->caption;
      EXPECT_EQ(conversions(table->last_drawn), 2) << table->last_drawn;
      EXPECT_EQ(conversions(table->last_of_table), 2) << table->last_of_table;
      const calc::Quantity range[] = {calc::Quantity::first_offset, calc::Quantity::last_offset, calc::Quantity::step};
      for (int i = 0; i < 3; ++i) EXPECT_EQ(form.questions[before_range + i].quantity, range[i]) << table->caption;
    }
  }
  EXPECT_EQ(tables, 2);
}

}  // namespace
