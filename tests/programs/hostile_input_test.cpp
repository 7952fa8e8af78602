// Both programs against input and output that a person or a script might
// give them: every row ends with the dialogue (defaults where an answer
// does not parse) or the overflow stop, never anything else.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dialogue.h"

namespace {

using testing_support::Input;
using testing_support::Output;
using testing_support::run_program;

const std::string kJawTitle = "THREE JAW ECCENTRIC PACKING CALCULATION\n\n";
const std::string kJawFirst = "Width of chuck jaws [0.125 in] ? ";
// The three questions share one line because the answers come from the run's input and are not
// echoed to its output.
const std::string kJawQuestions =
    kJawFirst + "Diameter of workpiece [1.5625 in] ? Required eccentric offset [0.28125 in] ? ";
const std::string kTubeTitle = "TUBE SIZE FOR TURNING ECCENTRICS\n\n";
const std::string kTubeQuestions = "Diameter of parent stock [1 in] ? Required eccentric offset [0.1 in] ? ";

// What a finished run prints. The leading newline ends the line of questions before the result.
// The size is text, so a row fixes the digits printed and not only their value.
std::string packing(const char* size) {
  return kJawTitle + kJawQuestions + "\nRequired Packing Size = " + size + " in\n";
}
std::string tube(const char* diameter) {
  return kTubeTitle + kTubeQuestions + "\nDiameter of required tube = " + diameter + " in\n";
}

// The plain dialogue's line for an answer that is no length.
std::string not_read(const char* question, const char* taken) {
  // The default that stood in for the answer is given as the prompt shows it: 0.125, not the
  // 0.1250 of a result's four decimals.
  return std::string(question) + " was not read as a length; " + taken + " in was taken.\n";
}
const std::string kJawNotRead = not_read("Width of chuck jaws", "0.125");
const std::string kWorkNotRead = not_read("Diameter of workpiece", "1.5625");
const std::string kOffsetNotRead = not_read("Required eccentric offset", "0.28125");
const std::string kStockNotRead = not_read("Diameter of parent stock", "1");
const std::string kTubeOffsetNotRead = not_read("Required eccentric offset", "0.1");

// An overflow goes to standard error with status 1 and leaves on standard output the questions
// asked up to then, so an answer out of range stops the dialogue right after its own question.
const std::string kJawOverflow = "jawpack: floating-point overflow\n";
const std::string kTubeOverflow = "ecctube: floating-point overflow\n";

struct Row {
  const char* what;
  const char* program;
  std::string input;
  // Where standard input comes from: text, a closed descriptor or a directory. The rows expect the
  // defaults from the last two, as from an end of input.
  Input in;
  std::string out;
  std::string err;
  int status;
};

// The length is passed because the text holds NUL bytes, and a std::string made from the pointer
// alone would end at the first of them.
std::string bytes(const char* text, std::size_t n) { return std::string(text, n); }

// The result shows which answers were read. "0.5" alone gives 1.5 x 0.28125 = 0.4219 with the
// other defaults. With a lone CR the whole first line is lost, 0.1 becomes the diameter, and the
// limit is (0.05 + 0.125) / 1.7321 = 0.1010. Some literals are split after a hex escape because
// the escape would otherwise take the digits that follow as its own.
const Row kRows[] = {
    {"100,000 characters of text", JAWPACK_PATH, std::string(100000, 'a') + "\n1.0\n0.1\n", Input::text,
     packing("0.1494") + kJawNotRead, "", 0},
    // a line longer than is kept holds more than was read, blanks or not
    {"100,000 characters after a number", JAWPACK_PATH, "0.5" + std::string(99997, ' ') + "\n1.0\n0.1\n",
     Input::text, packing("0.1494") + kJawNotRead, "", 0},
    {"NUL bytes", JAWPACK_PATH, bytes("\0\0\0\n1.0\0 9\n0.1\n", 15), Input::text,
     packing("0.1496") + kJawNotRead + kWorkNotRead, "", 0},
    {"bytes above 127", JAWPACK_PATH, "\xc3\xa9\xff\n\xff" "0.5\n\x80\n", Input::text,
     packing("0.4006") + kJawNotRead + kWorkNotRead + kOffsetNotRead, "", 0},
    {"CR LF line ends", JAWPACK_PATH, "0.5\r\n1.0\r\n0.1\r\n", Input::text, packing("0.1500"), "", 0},
    // a lone CR ends no line, and is a control character in one
    {"a lone CR inside a line", JAWPACK_PATH, "0.5\r1.0\n0.1\n\n", Input::text,
     kJawTitle + kJawQuestions + "Work will fall through unpacked jaws.\n" +
         "The largest offset these jaws hold is 0.1010 in.\n" + kJawNotRead,
     "", 0},
    {"end of input inside a line", JAWPACK_PATH, "0.5\n1.0\n0.1", Input::text, packing("0.1500"), "", 0},
    {"end of input inside the first line", JAWPACK_PATH, "0.5", Input::text, packing("0.4219"), "", 0},
    {"standard input closed", JAWPACK_PATH, "", Input::closed, packing("0.4006"), "", 0},
    {"standard input a directory", JAWPACK_PATH, "", Input::directory, packing("0.4006"), "", 0},
    {"answer far beyond the double range", JAWPACK_PATH, "1e99999\n\n\n", Input::text,
     kJawTitle + kJawFirst, kJawOverflow, 1},
    {"negative answer beyond the range", JAWPACK_PATH, "\n\n-1e400\n", Input::text, kJawTitle + kJawQuestions,
     kJawOverflow, 1},
    {"minus zero", JAWPACK_PATH, "-0\n-0\n-0\n", Input::text, packing("0.0000"), "", 0},
    {"hundreds of digits", JAWPACK_PATH,
     "0.125" + std::string(400, '0') + "\n" + std::string(300, '0') + "1.5625\n0.28125" + std::string(300, '0') +
         "1\n",
     Input::text, packing("0.4006"), "", 0},
    {"hundreds of digits beyond the range", JAWPACK_PATH, "\n1" + std::string(400, '0') + "\n\n", Input::text,
     kJawTitle + kJawFirst + "Diameter of workpiece [1.5625 in] ? ", kJawOverflow, 1},

    {"100,000 characters of text", ECCTUBE_PATH, std::string(100000, '-') + "\n\n", Input::text,
     tube("1.3115") + kStockNotRead, "", 0},
    {"NUL bytes", ECCTUBE_PATH, bytes("2\0x\n\0\n", 6), Input::text,
     tube("1.3115") + kStockNotRead + kTubeOffsetNotRead, "", 0},
    {"bytes above 127", ECCTUBE_PATH, "\xfe\xff\n\xe2\x80\x9c" "0.25\n", Input::text,
     tube("1.3115") + kStockNotRead + kTubeOffsetNotRead, "", 0},
    {"CR LF line ends", ECCTUBE_PATH, "2\r\n0.25\r\n", Input::text, tube("2.7839"), "", 0},
    {"end of input inside a line", ECCTUBE_PATH, "2\n0.25", Input::text, tube("2.7839"), "", 0},
    {"standard input closed", ECCTUBE_PATH, "", Input::closed, tube("1.3115"), "", 0},
    {"standard input a directory", ECCTUBE_PATH, "", Input::directory, tube("1.3115"), "", 0},
    {"minus zero", ECCTUBE_PATH, "-0\n-0\n", Input::text,
     tube("0.0000") + "No eccentric of that offset can be turned from this stock.\n", "", 0},
    {"hundreds of digits", ECCTUBE_PATH, "2." + std::string(500, '0') + "\n0.25" + std::string(500, '0') + "\n",
     Input::text, tube("2.7839"), "", 0},
    {"answer far beyond the double range", ECCTUBE_PATH, "\n1e99999\n", Input::text, kTubeTitle + kTubeQuestions,
     kTubeOverflow, 1},
};

TEST(HostileInput, EveryRowEndsWithTheDialogueOrTheOverflowStop) {
  for (const Row& row : kRows) {
    testing_support::expect_dialogue(row.program, {row.what, row.input, row.out, row.err, row.status}, row.in);
  }
}

TEST(HostileOutput, AFullDeviceIsAFailureNotASuccess) {
  // A plain run, the two options that print and stop, and a table: each loses its output, so each
  // must report it, help and version included.
  const std::vector<std::string> runs[] = {{}, {"--help"}, {"--version"}, {"--mm", "--table"}};
  for (const char* program : {JAWPACK_PATH, ECCTUBE_PATH}) {
    for (const std::vector<std::string>& args : runs) {
      const testing_support::Run run = run_program(program, "\n\n\n", Input::text, Output::device_full, args);
      const std::string name = testing_support::program_name(program);
      EXPECT_EQ(run.err, name + ": write error on standard output\n") << program << " " << args.size();
      EXPECT_EQ(run.status, 1) << program << " " << args.size();
    }
  }
}

TEST(HostileOutput, APipeClosedByItsReaderEndsTheRunAsForAnyConsoleProgram) {
  for (const char* program : {JAWPACK_PATH, ECCTUBE_PATH}) {
    const testing_support::Run run = run_program(program, "\n\n\n", Input::text, Output::closed_pipe);
    // 128 plus the signal number is the shell's way to give a death by signal. The empty standard
    // error shows that the program reported no write error of its own first.
    EXPECT_EQ(run.status, 128 + SIGPIPE) << program;
    EXPECT_EQ(run.err, "") << program;
  }
}

// The program's state letter in /proc: S while it waits for input.
char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The name in parentheses may itself hold blanks or parentheses, so the last one is looked for;
  // the state stands two characters after it. A process that is gone leaves the line empty and
  // gives '?'.
  const std::size_t end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() ? line[end + 2] : '?';
}

// The flag belongs to the open pipe end and not to the descriptor, so the copy that the child gets
// as standard output is non-blocking too. The old flags are read first so that they are kept.
void set_nonblocking(int fd) { ASSERT_EQ(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), 0); }

// Standard output a non-blocking pipe that is full when the first question
// is flushed, and drained before the answers come: that write failed,
// although everything written later, the last flush included, succeeds.
TEST(HostileOutput, AWriteThatFailedEarlierIsAFailureEvenWhenTheLastFlushSucceeds) {
  for (const char* program : {JAWPACK_PATH, ECCTUBE_PATH}) {
    int out[2], in[2], err[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(err), 0);
    set_nonblocking(out[0]);
    set_nonblocking(out[1]);
    const std::string filler(4096, 'f');
    // Writes of a whole block stop when one no longer fits. The single bytes after them take up
    // what room is left, so that not even a short question gets in.
    while (write(out[1], filler.data(), filler.size()) > 0) {
    }
    while (write(out[1], "f", 1) > 0) {
    }
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      execl(program, program, static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit leaves without running the test's exit handlers or
      // flushing buffers copied by fork.
      _exit(127);
    }
    // The parent's err[1] must go, or the reading of standard error below would never reach its
    // end.
    for (int fd : {in[0], out[1], err[1]}) close(fd);
    // once it waits for the first answer, its flush of the question has failed
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (process_state(pid) != 'S' && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    char chunk[4096];
    // This end is non-blocking too, so an emptied pipe ends the loop instead of hanging it while
    // the child still holds the write end.
    while (read(out[0], chunk, sizeof chunk) > 0) {
    }
    ASSERT_EQ(write(in[1], "\n\n\n", 3), 3);
    close(in[1]);
    int status = 0;
    // Waiting before standard error is read works because the short message fits in the pipe; a
    // child blocked on a full pipe would never exit.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::string errors;
    for (ssize_t n; (n = read(err[0], chunk, sizeof chunk)) > 0;) errors.append(chunk, static_cast<std::size_t>(n));
    for (int fd : {out[0], err[0]}) close(fd);
    const std::string name = testing_support::program_name(program);
    EXPECT_EQ(errors, name + ": write error on standard output\n") << program;
    ASSERT_TRUE(WIFEXITED(status)) << program;
    EXPECT_EQ(WEXITSTATUS(status), 1) << program;
  }
}

}  // namespace
