// Runs a program whole with scripted standard input.
#ifndef TEST_SUPPORT_RUN_PROGRAM_H
#define TEST_SUPPORT_RUN_PROGRAM_H

#include <string>
#include <vector>

namespace testing_support {

struct Run {
  std::string out;
  std::string err;
  int status;  // the exit status, or 128 + the signal that ended it
};

// What the program's standard input and output are.
enum class Input { text, closed, directory };
enum class Output { captured, device_full, closed_pipe };

// Runs path with the arguments args and collects both outputs. With Input::text
// the program reads input from a file, so that it sees the end of input.
// SIGPIPE has its default action in the program, as from a shell.
//
// When the environment variable VALIO_TEST_WRAPPER holds a command (words
// separated by blanks, such as a valgrind command line), the program runs
// under it.
Run run_program(const std::string& path, const std::string& input, Input in = Input::text,
                Output out = Output::captured, const std::vector<std::string>& args = {});

// The name a program under test gives itself in its messages, whatever path
// it was started by; each is built as a file of that name.
inline std::string program_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace testing_support

#endif  // TEST_SUPPORT_RUN_PROGRAM_H
