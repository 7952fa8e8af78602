// Reading a length written as a fraction, rounded once from the exact
// quotient: the numbers may have any number of digits up to the line's, so
// they are held as integers of fixed size, never as doubles on the way.
#include "fraction.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "calc/length.h"

namespace calc {
namespace detail {
namespace {

// Room for W x B + A (at most one digit more than W and B together, and
// under 3.33 bits a digit), shifted left by the most any quotient needs:
// 1074 bits to reach the least subnormal, and 55 more during the division.
constexpr std::size_t kMostBits = (kFractionDigits + 1) * 3322 / 1000 + 1 + DBL_MANT_DIG - DBL_MIN_EXP + 64;
constexpr std::size_t kWords = kMostBits / 32 + 1;

// An unsigned integer of kWords 32-bit words, least significant first;
// size counts the words in use, with no zero word at the top.
struct Big {
  std::uint32_t word[kWords];
  std::size_t size = 0;
};

void trim(Big* a) {
  while (a->size > 0 && a->word[a->size - 1] == 0) --a->size;
}

// a = a * m + add. False when the result would not fit.
bool multiply_add(Big* a, std::uint32_t m, std::uint32_t add) {
  std::uint64_t carry = add;
  for (std::size_t i = 0; i < a->size; ++i) {
    const std::uint64_t t = std::uint64_t{a->word[i]} * m + carry;
    a->word[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) {
    if (a->size == kWords) return false;
    a->word[a->size++] = static_cast<std::uint32_t>(carry);
  }
  return true;
}

// out = a * b + c. False when the result would not fit.
bool multiply(const Big& a, const Big& b, const Big& c, Big* out) {
  if (a.size + b.size > kWords || c.size > kWords) return false;
  out->size = a.size + b.size > c.size ? a.size + b.size : c.size;
  for (std::size_t i = 0; i < out->size; ++i) out->word[i] = i < c.size ? c.word[i] : 0;
  for (std::size_t i = 0; i < a.size; ++i) {
    std::uint64_t carry = 0;
    std::size_t j = 0;
    for (; j < b.size; ++j) {
      const std::uint64_t t = std::uint64_t{a.word[i]} * b.word[j] + out->word[i + j] + carry;
      out->word[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    for (std::size_t k = i + j; carry != 0; ++k) {
      if (k == out->size) {
        if (k == kWords) return false;
        out->word[out->size++] = 0;
      }
      const std::uint64_t t = std::uint64_t{out->word[k]} + carry;
      out->word[k] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
  }
  trim(out);
  return true;
}

long bit_length(const Big& a) {
  if (a.size == 0) return 0;
  long bits = static_cast<long>(a.size - 1) * 32;
  for (std::uint32_t top = a.word[a.size - 1]; top != 0; top >>= 1) ++bits;
  return bits;
}

// out = a * 2^shift. False when the result would not fit.
bool shift_left(const Big& a, long shift, Big* out) {
  if (a.size == 0) {
    out->size = 0;
    return true;
  }
  if (bit_length(a) + shift > static_cast<long>(kWords * 32)) return false;
  const std::size_t words = static_cast<std::size_t>(shift / 32);
  const unsigned bits = static_cast<unsigned>(shift % 32);
  // One word more than a's and the shift's whole words, unless the result
  // fills every word, when its top bits spill into none.
  out->size = std::min(a.size + words + 1, kWords);
  for (std::size_t i = 0; i < out->size; ++i) out->word[i] = 0;
  for (std::size_t i = 0; i < a.size; ++i) {
    const std::uint64_t t = std::uint64_t{a.word[i]} << bits;
    out->word[i + words] |= static_cast<std::uint32_t>(t);
    if (i + words + 1 < out->size) out->word[i + words + 1] |= static_cast<std::uint32_t>(t >> 32);
  }
  trim(out);
  return true;
}

int compare(const Big& a, const Big& b) {
  if (a.size != b.size) return a.size < b.size ? -1 : 1;
  for (std::size_t i = a.size; i-- > 0;) {
    if (a.word[i] != b.word[i]) return a.word[i] < b.word[i] ? -1 : 1;
  }
  return 0;
}

// a = a - b, for a >= b.
void subtract(Big* a, const Big& b) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a->size; ++i) {
    std::int64_t t = std::int64_t{a->word[i]} - (i < b.size ? b.word[i] : 0) - borrow;
    borrow = t < 0 ? 1 : 0;
    if (t < 0) t += std::int64_t{1} << 32;
    a->word[i] = static_cast<std::uint32_t>(t);
  }
  trim(a);
}

// The decimal digits from first up to last, appended to a. False when they
// would not fit.
bool append_digits(const char* first, const char* last, Big* a) {
  for (const char* p = first; p < last; ++p) {
    if (!multiply_add(a, 10, static_cast<std::uint32_t>(*p - '0'))) return false;
  }
  return true;
}

const char* end_of_digits(const char* p) {
  while (is_digit(*p)) ++p;
  return p;
}

// The quotient n / d of integers, d not zero, rounded to the nearest double,
// ties to even; an infinity when it passes the double range.
double quotient(const Big& n, const Big& d) {
  if (n.size == 0) return 0.0;
  // e = floor(log2(n / d)): n / d lies in [2^e, 2^(e+1)).
  long e = bit_length(n) - bit_length(d);
  Big scaled;
  const bool scaled_fits = e >= 0 ? shift_left(d, e, &scaled) : shift_left(n, -e, &scaled);
  if (scaled_fits && (e >= 0 ? compare(n, scaled) < 0 : compare(scaled, d) < 0)) --e;
  if (e > DBL_MAX_EXP - 1) return HUGE_VAL;
  if (e < DBL_MIN_EXP - DBL_MANT_DIG - 1) return 0.0;  // below half the least subnormal
  // The weight of the last bit the double keeps: 53 bits for a normal
  // number, fewer among the subnormals.
  const long lsb = std::max(e - (DBL_MANT_DIG - 1), long{DBL_MIN_EXP - DBL_MANT_DIG});
  Big x, y;
  if (lsb < 0) {
    shift_left(n, -lsb, &x);
    y = d;
  } else {
    x = n;
    shift_left(d, lsb, &y);
  }
  // q = floor(x / y), below 2^54, one bit at a time; x keeps the remainder.
  std::uint64_t q = 0;
  Big step;
  for (int bit = DBL_MANT_DIG; bit >= 0; --bit) {
    if (!shift_left(y, bit, &step)) continue;
    if (compare(x, step) >= 0) {
      subtract(&x, step);
      q |= std::uint64_t{1} << bit;
    }
  }
  Big twice;
  shift_left(x, 1, &twice);
  const int half = compare(twice, y);
  if (half > 0 || (half == 0 && (q & 1u) != 0)) ++q;
  return std::ldexp(static_cast<double>(q), static_cast<int>(lsb));
}

}  // namespace

std::size_t read_fraction(const char* text, double* value, bool hyphen_only) {
  const char* p = skip_blanks(text);
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  const char* whole = p;
  const char* whole_end = end_of_digits(whole);
  if (whole_end == whole) return 0;
  const char* top = whole;
  const char* stroke = after_blanks(whole_end);
  if (*stroke != '/') {
    // W A/B: blanks or one hyphen between the whole number and A/B
    p = whole_end;
    if (*p == '-') {
      ++p;
    } else {
      p = after_blanks(p);
      if (p == whole_end || hyphen_only) return 0;
    }
    top = p;
  } else {
    whole_end = whole;  // A/B alone: no whole number
  }
  const char* top_end = end_of_digits(top);
  if (top_end == top) return 0;
  stroke = after_blanks(top_end);
  if (*stroke != '/') return 0;
  const char* bottom = after_blanks(stroke + 1);
  const char* bottom_end = end_of_digits(bottom);
  if (bottom_end == bottom) return 0;
  const std::size_t digits =
      static_cast<std::size_t>((whole_end - whole) + (top_end - top) + (bottom_end - bottom));
  if (digits > kFractionDigits) return 0;

  Big w, a, b, n;
  if (!append_digits(whole, whole_end, &w) || !append_digits(top, top_end, &a) ||
      !append_digits(bottom, bottom_end, &b)) {
    return 0;
  }
  if (b.size == 0) return 0;  // a denominator of zero: not a fraction
  if (!multiply(w, b, a, &n)) return 0;
  const double q = quotient(n, b);
  *value = negative ? -q : q;
  return static_cast<std::size_t>(bottom_end - text);
}

const char* skip_blanks(const char* s) {
  for (;;) {
    if (is_space(*s)) {
      ++s;
    } else if (const std::size_t n = blank_length(s)) {
      s += n;
    } else {
      return s;
    }
  }
}

}  // namespace detail
}  // namespace calc
