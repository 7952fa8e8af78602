// Both programs on a pseudo-terminal, answered as a person would: each
// answer is typed only once its question is on the screen.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

class Terminal {
 public:
  explicit Terminal(const char* program) {
    pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      execl(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Terminal() {
    if (fd_ >= 0) close(fd_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  bool started() const { return pid_ > 0 && fd_ >= 0; }

  // Reads the screen until it ends with text; false when the program ends
  // or stays silent first. The deadline only keeps a broken program from
  // hanging the test, it measures nothing.
  bool wait_for_end(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ends_with(screen_, text)) {
      if (!read_some(deadline)) return false;
    }
    return true;
  }

  void type(const std::string& line) {
    const std::string keys = line + "\n";
    ASSERT_EQ(write(fd_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Everything until the program closes the terminal, and its exit status.
  int finish() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (read_some(deadline)) {
    }
    int status = -1;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& screen() const { return screen_; }

 private:
  static bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }

  bool read_some(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[4096];
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n <= 0) return false;  // the program closed the terminal
    screen_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  std::string screen_;
};

struct Exchange {
  const char* question;
  const char* answer;
};

void converse(const char* program, const std::vector<Exchange>& exchanges, const std::string& result) {
  Terminal terminal(program);
  ASSERT_TRUE(terminal.started());
  for (const Exchange& e : exchanges) {
    ASSERT_TRUE(terminal.wait_for_end(e.question))
        << "the question \"" << e.question << "\" was not on the screen before its answer; screen so far:\n"
        << terminal.screen();
    terminal.type(e.answer);
  }
  EXPECT_EQ(terminal.finish(), 0);
  // the terminal echoes each answer and ends every line with CR LF
  EXPECT_NE(terminal.screen().find(result), std::string::npos) << terminal.screen();
}

TEST(Terminal, JawpackShowsEachQuestionBeforeItsAnswer) {
  converse(JAWPACK_PATH,
           {{"THREE JAW ECCENTRIC PACKING CALCULATION\r\n\r\nWidth of chuck jaws [0.125 in] ? ", "0.5"},
            {"0.5\r\nDiameter of workpiece [1.5625 in] ? ", "1.0"},
            {"1.0\r\nRequired eccentric offset [0.28125 in] ? ", "0.1"}},
           "0.1\r\n\r\nRequired Packing Size = 0.1500 in\r\n");
}

TEST(Terminal, EcctubeShowsEachQuestionBeforeItsAnswer) {
  converse(ECCTUBE_PATH,
           {{"TUBE SIZE FOR TURNING ECCENTRICS\r\n\r\nDiameter of parent stock [1 in] ? ", "2"},
            {"2\r\nRequired eccentric offset [0.1 in] ? ", ""}},
           "\r\n\r\nDiameter of required tube = 2.3065 in\r\n");
}

}  // namespace
