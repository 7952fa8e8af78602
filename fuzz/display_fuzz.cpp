// Display: an arbitrary spec, within the length a spec may have and beyond
// it, with arbitrary value bytes in a buffer of exactly the class's width.
// The output is the value, or the error lines, and nothing is read past
// the value.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "valio/valio.h"

namespace {

void check(bool ok, const char* what, const std::string& spec, const std::string& out) {
  if (ok) return;
  std::fprintf(stderr, "display_fuzz: %s\nspec: \"%s\"\noutput: \"%s\"\n", what, spec.c_str(), out.c_str());
  std::abort();
}

// Runs f with standard output going into a text, and returns the text.
template <typename F>
std::string printed(F f) {
  char* buffer = nullptr;
  std::size_t length = 0;
  FILE* stream = open_memstream(&buffer, &length);
  FILE* saved = stdout;
  stdout = stream;
  f();
  stdout = saved;
  std::fclose(stream);
  std::string text(buffer, length);
  std::free(buffer);
  return text;
}

// The value a shown number stands for: commas dropped, "m E e" read as m
// times ten to the e.
double read_shown(std::string text) {
  std::string plain;
  for (char c : text) {
    if (c != ',') plain += c;
  }
  const std::size_t e = plain.find(" E");
  if (e != std::string::npos) plain = plain.substr(0, e) + "e" + plain.substr(e + 2);
  return std::strtod(plain.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t spec_end = std::min<std::size_t>(size, 96);
  const std::string spec(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), spec_end));
  const std::uint8_t* rest = data + std::min(size, spec.size() + 1);
  const std::size_t rest_size = static_cast<std::size_t>(data + size - rest);

  int cls = 0;
  const std::string classified = printed([&] { cls = valio::cf(spec.c_str()); });
  check(classified == (cls < 0 ? "cf ERROR\n" : ""), "cf printed something else than its error line", spec,
        classified);
  // the value in a heap block of exactly its width, so that a read past it is caught
  // (one byte for a spec with no class, which vpr never reads)
  const std::size_t width =
      cls == valio::VC_STRING ? rest_size + 1 : std::max<std::size_t>(valio::value_width(static_cast<std::int8_t>(cls)), 1);
  unsigned char* value = static_cast<unsigned char*>(std::calloc(width, 1));
  std::memcpy(value, rest, std::min(width, rest_size));
  if (cls == valio::VC_STRING) value[rest_size] = '\0';

  const std::string out = printed([&] { valio::vpr("", value, spec.c_str()); });
  if (cls < 0) {
    check(out == "cf ERROR\nvpr ERROR\n", "a spec with no class", spec, out);
  } else if (out != "vpr ERROR\n") {
    const bool floating = cls == valio::VC_FLOAT || cls == valio::VC_DOUBLE;
    const char* letter = std::strpbrk(spec.c_str(), "eEfFgG");
    // fitted decimals with nothing after the number: it must read back as the value
    if (floating && spec.find('%') == std::string::npos && letter != nullptr && letter[1] == '\0') {
      double v;
      if (cls == valio::VC_FLOAT) {
        float f;
        std::memcpy(&f, value, sizeof f);
        v = f;
      } else {
        std::memcpy(&v, value, sizeof v);
      }
      if (std::isfinite(v)) {
        const double relative = cls == valio::VC_FLOAT ? 1e-6 : 1e-9;
        const double back = read_shown(out);
        check(std::fabs(back - v) <= 1e-9 + relative * std::fabs(v), "the shown value is not the value", spec, out);
      }
    }
  }
  // In the longest signs a language may set, the same text but for the
  // number's point and commas, and no error the C signs had not.
  const char* const point = "\xF0\x9F\x94\xB8";
  const char* const group = "\xF0\x9F\x94\xB9";
  valio::set_number_signs(point, group);
  const std::string signed_out = printed([&] { valio::vpr("", value, spec.c_str()); });
  valio::set_number_signs(".", ",");
  if (out.find('\xF0') == std::string::npos) {
    std::string back;
    for (std::size_t i = 0; i < signed_out.size(); ++i) {
      if (signed_out.compare(i, 4, point) == 0 || signed_out.compare(i, 4, group) == 0) {
        back += signed_out.compare(i, 4, point) == 0 ? '.' : ',';
        i += 3;
      } else {
        back += signed_out[i];
      }
    }
    check(back == out, "the text in other signs is not the same text", spec, signed_out);
  }
  std::free(value);
  return 0;
}
