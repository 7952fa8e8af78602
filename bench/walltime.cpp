// Times whole runs of two programs in pairs, each with standard input and
// output on /dev/null, and prints the median time of each and the median
// of the pairs' ratios. The order within a pair alternates, so that neither
// program always runs on a machine the other has just warmed.
//   bench_walltime RUNS PROGRAM BASELINE
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Seconds from just before the fork to just after the program has ended.
double time_run(const char* program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_walltime: %s did not end with status 0\n", program);
    std::exit(1);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: bench_walltime RUNS PROGRAM BASELINE\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<double> program, baseline, ratios;
  for (int i = 0; i < runs; ++i) {
    double a, b;
    if (i % 2 == 0) {
      a = time_run(argv[2]);
      b = time_run(argv[3]);
    } else {
      b = time_run(argv[3]);
      a = time_run(argv[2]);
    }
    program.push_back(a);
    baseline.push_back(b);
    ratios.push_back(a / b);
  }
  std::printf("jawpack wall time:  %.1f us (median of %d runs)\n", median(program) * 1e6, runs);
  std::printf("baseline wall time: %.1f us\n", median(baseline) * 1e6);
  std::printf("wall-time ratio: %.3f (median of %d paired runs)\n", median(ratios), runs);
  return 0;
}
