// Runs library code against a scripted standard input and captures what it
// prints on standard output.
#ifndef TEST_SUPPORT_CONSOLE_H
#define TEST_SUPPORT_CONSOLE_H

#include <string>

namespace testing_support {

class Console {
 public:
  // Standard input reads input from its start; standard output is captured
  // until output() is called or the console is destroyed.
  explicit Console(const std::string& input);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Everything printed since the console was made, or since the last call.
  std::string output();

 private:
  void restore();
  int saved_stdout_ = -1;
  int capture_fd_ = -1;
  std::string input_path_;
  std::string capture_path_;
};

}  // namespace testing_support

#endif  // TEST_SUPPORT_CONSOLE_H
