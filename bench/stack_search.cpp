// Times the search for the stack of shims nearest a packing, over lists of
// 10, 20, 40 and the most pieces, and prints the median time of a search
// for each: what a keystroke on the page costs it.
//   bench_stack_search [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "shims.h"

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 51;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: bench_stack_search [RUNS]\n");
    return 2;
  }
  std::mt19937_64 random(40);
  std::printf("%8s %14s %14s\n", "pieces", "median ms", "slowest ms");
  for (int n : {10, 20, 40, jawpack::kMostShims}) {
    // thousandths up to half an inch, as key steel and blades come
    std::vector<double> pieces;
    for (int i = 0; i < n; ++i) pieces.push_back(static_cast<double>(1 + random() % 500) / 1000.0);
    std::vector<double> times;
    double checksum = 0.0;
    for (int r = 0; r < runs; ++r) {
      const double packing = std::uniform_real_distribution<double>(0.0, 1.0)(random);
      const auto start = std::chrono::steady_clock::now();
      const jawpack::Stack stack = jawpack::closest_stack(pieces.data(), n, packing);
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      checksum += stack.thickness;
    }
    std::sort(times.begin(), times.end());
    std::printf("%8d %14.3f %14.3f\n", n, times[times.size() / 2], times.back());
    if (checksum < 0.0) return 1;  // keeps the searches from being left out
  }
  return 0;
}
