// A scripted run of a program and the exact bytes and status it must give.
#ifndef TEST_SUPPORT_DIALOGUE_H
#define TEST_SUPPORT_DIALOGUE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace testing_support {

struct Dialogue {
  const char* what;
  std::string input;
  std::string out;
  std::string err;
  int status;
  std::vector<std::string> args = {};
};

// Runs program with the dialogue's arguments and input and checks both
// outputs and the exit status, naming the dialogue in any failure.
inline void expect_dialogue(const std::string& program, const Dialogue& d, Input in = Input::text) {
  const Run run = run_program(program, d.input, in, Output::captured, d.args);
  EXPECT_EQ(run.out, d.out) << program << ": " << d.what;
  EXPECT_EQ(run.err, d.err) << program << ": " << d.what;
  EXPECT_EQ(run.status, d.status) << program << ": " << d.what;
}

}  // namespace testing_support

#endif  // TEST_SUPPORT_DIALOGUE_H
