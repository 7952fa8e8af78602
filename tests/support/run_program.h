// Runs a program whole with scripted standard input.
#ifndef TEST_SUPPORT_RUN_PROGRAM_H
#define TEST_SUPPORT_RUN_PROGRAM_H

#include <string>

namespace testing_support {

struct Run {
  std::string out;
  std::string err;
  int status;  // the exit status, or 128 + the signal that ended it
};

// Runs path with no arguments, input on its standard input (a file, so that
// the program sees the end of input), and collects both outputs.
Run run_program(const std::string& path, const std::string& input);

}  // namespace testing_support

#endif  // TEST_SUPPORT_RUN_PROGRAM_H
