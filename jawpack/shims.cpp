#include "shims.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace jawpack {
namespace {

// A stack of up to six pieces is two parts of up to three, the first
// three pieces in the list's order and the rest, every piece of the second
// part coming after every piece of the first. The search weighs every part
// of up to three pieces as the first against the parts that may follow
// it: of each size, the one just above and the one just below the rest it
// must make up, found by halving in the parts sorted by thickness. Which
// parts may follow is a set of bits over that order, which grows as the
// first part's last piece moves up the list, so that no piece is used
// twice.
constexpr int kMostPart = 3;
static_assert(2 * kMostPart >= kMostInStack, "a stack is two parts");

// Every part of up to three pieces of the most listed, and no piece.
constexpr int kMostParts =
    1 + kMostShims + kMostShims * (kMostShims - 1) / 2 + kMostShims * (kMostShims - 1) * (kMostShims - 2) / 6;

struct Part {
  double thickness;
  unsigned char piece[kMostPart];  // places in the list, ascending
  unsigned char size;
  unsigned char first;  // the place of its first piece; the list's length for no piece
};

constexpr int kWords = (kMostParts + 63) / 64;
constexpr int kSummaryWords = (kWords + 63) / 64;

struct Workspace {
  double listed[kMostShims];  // the pieces, thickest first
  Part parts[kMostParts];     // by size, each size by thickness
  int size_begin[kMostPart + 2];
  int by_first[kMostParts];  // places in parts, by their first piece
  int first_begin[kMostShims + 2];
  std::uint64_t may_follow[kWords];          // a bit for each part that may follow
  std::uint64_t any_in_word[kSummaryWords];  // a bit for each word of them with one set
};

Workspace work;

constexpr std::uint64_t kAll = ~std::uint64_t{0};

void allow(int place) {
  const int word = place >> 6;
  work.may_follow[word] |= std::uint64_t{1} << (place & 63);
  work.any_in_word[word >> 6] |= std::uint64_t{1} << (word & 63);
}

int lowest_bit(std::uint64_t bits) { return __builtin_ctzll(bits); }
int highest_bit(std::uint64_t bits) { return 63 - __builtin_clzll(bits); }

// The first word at or after word with a bit set, or -1.
int next_word(int word) {
  int s = word >> 6;
  if (word >= kWords) return -1;
  std::uint64_t bits = work.any_in_word[s] & (kAll << (word & 63));
  while (bits == 0) {
    if (++s >= kSummaryWords) return -1;
    bits = work.any_in_word[s];
  }
  return s * 64 + lowest_bit(bits);
}

// The last word at or before word with a bit set, or -1.
int previous_word(int word) {
  if (word < 0) return -1;
  int s = word >> 6;
  std::uint64_t bits = work.any_in_word[s] & (kAll >> (63 - (word & 63)));
  while (bits == 0) {
    if (--s < 0) return -1;
    bits = work.any_in_word[s];
  }
  return s * 64 + highest_bit(bits);
}

// The first part at or after place that may follow, or -1.
int next_allowed(int place) {
  int word = place >> 6;
  if (word >= kWords) return -1;
  std::uint64_t bits = work.may_follow[word] & (kAll << (place & 63));
  if (bits == 0) {
    word = next_word(word + 1);
    if (word < 0) return -1;
    bits = work.may_follow[word];
  }
  return word * 64 + lowest_bit(bits);
}

// The last part at or before place that may follow, or -1.
int previous_allowed(int place) {
  if (place < 0) return -1;
  int word = place >> 6;
  std::uint64_t bits = work.may_follow[word] & (kAll >> (63 - (place & 63)));
  if (bits == 0) {
    word = previous_word(word - 1);
    if (word < 0) return -1;
    bits = work.may_follow[word];
  }
  return word * 64 + highest_bit(bits);
}

// Every part of size pieces of the n listed, after the parts before it.
void add_parts(int n, int size, int* count) {
  int at[kMostPart] = {};
  for (int i = 0; i < size; ++i) at[i] = i;
  if (size > n) return;
  for (;;) {
    Part& p = work.parts[(*count)++];
    p.thickness = 0.0;
    p.size = static_cast<unsigned char>(size);
    p.first = static_cast<unsigned char>(size > 0 ? at[0] : n);
    for (int i = 0; i < size; ++i) {
      p.piece[i] = static_cast<unsigned char>(at[i]);
      p.thickness += work.listed[at[i]];
    }
    // the next choice of size places in ascending order
    int i = size - 1;
    while (i >= 0 && at[i] == n - size + i) --i;
    if (i < 0) return;
    ++at[i];
    for (int j = i + 1; j < size; ++j) at[j] = at[j - 1] + 1;
  }
}

struct Best {
  double distance;
  int count;
  int first[kMostPart];  // places in the list
  int first_size;
  int rest;  // the part that follows, by its place in parts
};

}  // namespace

Stack closest_stack(const double* pieces, int count, double packing) {
  Stack stack{0, {}, 0.0};
  if (count < 0 || count > kMostShims) return stack;
  const int n = count;
  std::copy(pieces, pieces + n, work.listed);
  std::sort(work.listed, work.listed + n, [](double a, double b) { return a > b; });

  int parts = 0;
  for (int size = 0; size <= kMostPart; ++size) {
    work.size_begin[size] = parts;
    add_parts(n, size, &parts);
    std::sort(work.parts + work.size_begin[size], work.parts + parts,
              [](const Part& a, const Part& b) { return a.thickness < b.thickness; });
  }
  work.size_begin[kMostPart + 1] = parts;

  // the parts by their first piece, no piece last
  std::fill(work.first_begin, work.first_begin + n + 2, 0);
  for (int i = 0; i < parts; ++i) ++work.first_begin[work.parts[i].first + 1];
  for (int f = 0; f <= n; ++f) work.first_begin[f + 1] += work.first_begin[f];
  int filled[kMostShims + 1];
  std::copy(work.first_begin, work.first_begin + n + 1, filled);
  for (int i = 0; i < parts; ++i) work.by_first[filled[work.parts[i].first]++] = i;
  std::memset(work.may_follow, 0, sizeof work.may_follow);
  std::memset(work.any_in_word, 0, sizeof work.any_in_word);

  // Two thicknesses this close are one: the pieces' own sizes are known
  // to far fewer digits, and the sums of their doubles differ in the last.
  const double same = 1e-9 * std::fmax(1.0, std::fabs(packing));
  Best best{std::fabs(packing), 0, {}, 0, work.size_begin[0]};
  const auto weigh = [&](const int* first, int first_size, double first_thickness, int place) {
    const Part& rest = work.parts[place];
    const double distance = std::fabs(first_thickness + rest.thickness - packing);
    const int pieces_in = first_size + rest.size;
    if (distance < best.distance - same || (distance <= best.distance + same && pieces_in < best.count)) {
      best = {distance, pieces_in, {}, first_size, place};
      for (int i = 0; i < first_size; ++i) best.first[i] = first[i];
    }
  };
  const auto against_the_rest = [&](const int* first, int first_size) {
    double thickness = 0.0;
    for (int i = 0; i < first_size; ++i) thickness += work.listed[first[i]];
    const double wanted = packing - thickness;
    for (int size = 0; size <= kMostPart; ++size) {
      const int begin = work.size_begin[size], end = work.size_begin[size + 1];
      const Part* above = std::lower_bound(work.parts + begin, work.parts + end, wanted,
                                           [](const Part& p, double t) { return p.thickness < t; });
      const int at = static_cast<int>(above - work.parts);
      const int next = next_allowed(at);
      if (next >= 0 && next < end) weigh(first, first_size, thickness, next);
      const int previous = previous_allowed(at - 1);
      if (previous >= begin) weigh(first, first_size, thickness, previous);
    }
  };

  // The first part's last piece at last, from the list's end to no piece:
  // the parts that may follow are those whose first piece comes after it.
  for (int last = n - 1; last >= -1; --last) {
    for (int i = work.first_begin[last + 1]; i < work.first_begin[last + 2]; ++i) allow(work.by_first[i]);
    if (last < 0) {
      against_the_rest(nullptr, 0);
      break;
    }
    int first[kMostPart] = {last};
    against_the_rest(first, 1);
    for (int a = 0; a < last; ++a) {
      first[0] = a;
      first[1] = last;
      against_the_rest(first, 2);
      for (int b = a + 1; b < last; ++b) {
        first[1] = b;
        first[2] = last;
        against_the_rest(first, 3);
      }
    }
  }

  const Part& rest = work.parts[best.rest];
  for (int i = 0; i < best.first_size; ++i) stack.pieces[stack.count++] = work.listed[best.first[i]];
  for (int i = 0; i < rest.size; ++i) stack.pieces[stack.count++] = work.listed[rest.piece[i]];
  // thickest first, by insertion: six pieces at most
  for (int i = 1; i < stack.count; ++i) {
    for (int j = i; j > 0 && stack.pieces[j - 1] < stack.pieces[j]; --j)
      std::swap(stack.pieces[j - 1], stack.pieces[j]);
  }
  for (int i = 0; i < stack.count; ++i) stack.thickness += stack.pieces[i];
  return stack;
}

}  // namespace jawpack
