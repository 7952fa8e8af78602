#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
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

Run run_program(const std::string& path, const std::string& input) {
  std::string in_path, out_path, err_path;
  const int in = temp_file(&in_path);
  const int out = temp_file(&out_path);
  const int err = temp_file(&err_path);
  write_all(in, input);
  lseek(in, 0, SEEK_SET);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  Run run{read_all(out), read_all(err),
          WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus)};
  for (int fd : {in, out, err}) close(fd);
  for (const std::string* p : {&in_path, &out_path, &err_path}) unlink(p->c_str());
  return run;
}

}  // namespace testing_support
