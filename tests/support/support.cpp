/*
 * Gives tests two ways to script standard input and capture output through temporary files.
 * Console redirects the test process's own stdin and stdout for as long as it lives, for library
 * code called directly. run_program instead forks, wires the child's descriptors, executes the
 * program and reads the files back once it has ended. Both share the small file helpers here,
 * which throw when a file cannot be created or written whole.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "console.h"
#include "run_program.h"

namespace testing_support {
namespace {

// A new empty file in /tmp, open for reading and writing.
int temp_file(std::string* path) {
  char name[] = "/tmp/valio-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  *path = name;
  return fd;
}

void write_all(int fd, const std::string& text) {
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("writing a test file failed");
  }
}

// Rewinds first because the descriptor's offset is shared with whoever wrote through a duplicate
// of it, and so stands at the end of what they wrote.
std::string read_all(int fd) {
  std::string text;
  char chunk[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
  return text;
}

}  // namespace

Console::Console(const std::string& input) {
  const int input_fd = temp_file(&input_path_);
  write_all(input_fd, input);
  close(input_fd);
  if (std::freopen(input_path_.c_str(), "r", stdin) == nullptr) throw std::runtime_error("freopen failed");
  capture_fd_ = temp_file(&capture_path_);
  // Text still buffered from before goes to the old standard output; flushed after the switch, it
  // would land in the capture.
  std::fflush(stdout);
  saved_stdout_ = dup(STDOUT_FILENO);
  dup2(capture_fd_, STDOUT_FILENO);
}

Console::~Console() {
  restore();
  unlink(input_path_.c_str());
  unlink(capture_path_.c_str());
}

std::string Console::output() {
  std::fflush(stdout);
  std::string text = read_all(capture_fd_);
  if (ftruncate(capture_fd_, 0) != 0) throw std::runtime_error("ftruncate failed");
  // Truncating does not move the offset, so without this the next print would leave a gap of NUL
  // bytes at the start of the file.
  lseek(capture_fd_, 0, SEEK_SET);
  return text;
}

void Console::restore() {
  if (saved_stdout_ < 0) return;
  std::fflush(stdout);
  dup2(saved_stdout_, STDOUT_FILENO);
  close(saved_stdout_);
  close(capture_fd_);
  saved_stdout_ = -1;
}

// The wrapper's words, then the program.
std::vector<std::string> command_line(const std::string& path) {
  std::vector<std::string> words;
  // The split is on blanks only, with no quoting: "valgrind -q" gives the words valgrind, -q and
  // then path.
  if (const char* wrapper = std::getenv("VALIO_TEST_WRAPPER")) {
    std::istringstream split(wrapper);
    for (std::string word; split >> word;) words.push_back(word);
  }
  words.push_back(path);
  return words;
}

Run run_program(const std::string& path, const std::string& input, Input in, Output out,
                const std::vector<std::string>& args) {
  std::string in_path, out_path, err_path;
  const int in_fd = temp_file(&in_path);
  const int out_fd = temp_file(&out_path);
  const int err_fd = temp_file(&err_path);
  write_all(in_fd, input);
  // The child inherits this offset, and without the rewind would meet the end of input at once.
  lseek(in_fd, 0, SEEK_SET);
  int pipe_fds[2] = {-1, -1};
  if (out == Output::closed_pipe) {
    if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
    close(pipe_fds[0]);  // no reader at all: the first write breaks the pipe
  }
  std::vector<std::string> words = command_line(path);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into words, which must not change until the exec.
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // An ignored signal stays ignored across exec, so the default is put back here.
    std::signal(SIGPIPE, SIG_DFL);
    if (in == Input::text) dup2(in_fd, STDIN_FILENO);
    if (in == Input::closed) close(STDIN_FILENO);
    if (in == Input::directory) dup2(open("/", O_RDONLY | O_DIRECTORY), STDIN_FILENO);
    if (out == Output::captured) dup2(out_fd, STDOUT_FILENO);
    if (out == Output::device_full) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    if (out == Output::closed_pipe) {
      dup2(pipe_fds[1], STDOUT_FILENO);
      close(pipe_fds[1]);
    }
    dup2(err_fd, STDERR_FILENO);
    execvp(argv[0], argv.data());
    // Leaves without running the parent's exit handlers or flushing its copied stdio buffers.
    _exit(127);
  }
  if (out == Output::closed_pipe) close(pipe_fds[1]);
  int wstatus = 0;
  // Waiting before reading cannot deadlock, since the captured output goes to files, which do not
  // fill up as a pipe does.
  waitpid(pid, &wstatus, 0);
  Run run{read_all(out_fd), read_all(err_fd),
          WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus)};
  for (int fd : {in_fd, out_fd, err_fd}) close(fd);
  for (const std::string* p : {&in_path, &out_path, &err_path}) unlink(p->c_str());
  return run;
}

}  // namespace testing_support
