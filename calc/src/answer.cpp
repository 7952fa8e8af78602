#include "calc/answer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/language.h"
#include "valio/valio.h"

namespace calc {
namespace {

// Whether a number in fixed notation, without its sign, is zero: only
// zeros and a point.
bool zero_digits(const char* digits) { return digits[0] != '\0' && digits[std::strspn(digits, "0.")] == '\0'; }

// Copies text into out, of size bytes. The sizes of a line's parts hold
// the longest of any language, so a text that does not fit is a fault of
// the program, not of its input.
void copy_whole(char* out, std::size_t size, const char* text) {
  const std::size_t length = std::strlen(text);
  if (length >= size) std::abort();
  std::memcpy(out, text, length + 1);
}

// A length as format_length shows it, for a part of a line.
struct Number {
  Number(double value, int decimals) {
    const int length = format_length(text, sizeof text, value, decimals);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) std::abort();
  }
  char text[kMostNumberBytes + 1];
};

bool finite_figure(const Figure& f) {
  bool finite = std::isfinite(f.value) && (!f.asked.has_value() || std::isfinite(f.value - *f.asked));
  for (const double term : f.terms) finite = finite && std::isfinite(term);
  return finite;
}

Figure figure_of(const char* label, double value, const Units& units) {
  Figure f{};
  copy_whole(f.label, sizeof f.label, label);
  f.value = value;
  f.units = units;
  return f;
}

}  // namespace

const Lines& Answer::lines() const {
  static const Lines kNone;
  const Lines* lines = std::get_if<Lines>(&state_);
  return lines != nullptr ? *lines : kNone;
}

void Answer::add(const Line& line) {
  Lines* lines = std::get_if<Lines>(&state_);
  if (lines == nullptr) return;
  const Figure* figure = std::get_if<Figure>(&line);
  if (figure != nullptr && !finite_figure(*figure)) {
    overflow();
    return;
  }
  lines->push(line);
}

void Answer::clear_lines() {
  if (Lines* lines = std::get_if<Lines>(&state_)) lines->clear();
}

void add_line(Answer* answer, const char* line) {
  if (line[0] == '\0') {
    answer->add(Blank{});
    return;
  }
  Sentence sentence;
  copy_whole(sentence.text, sizeof sentence.text, line);
  answer->add(sentence);
}

void add_lines(Answer* answer, const Answer& lines) {
  if (lines.overflowed()) answer->overflow();
  for (const Line& line : lines.lines()) answer->add(line);
}

void add_length(Answer* answer, const char* label, double value, const Units& units) {
  answer->add(figure_of(label, value, units));
}

void add_sum(Answer* answer, const char* label, const double* terms, int count, double value, const Units& units) {
  Figure f = figure_of(label, value, units);
  for (int i = 0; count > 1 && i < count; ++i) f.terms.push(terms[i]);
  answer->add(f);
}

void add_near(Answer* answer, const char* label, double value, double asked, const Units& units) {
  Figure f = figure_of(label, value, units);
  f.asked = asked;
  answer->add(f);
}

void add_offset(Answer* answer, const char* label, double offset, const Units& units) {
  const double reading = 2.0 * std::fabs(offset);
  if (!std::isfinite(reading)) {
    answer->overflow();
    return;
  }
  add_line(answer, "");
  add_length(answer, label, offset, units);
  add_length(answer, _("Dial indicator reading"), reading, units);
}

int format_c_length(char* text, std::size_t size, double value, int decimals) {
  const int length = std::snprintf(text, size, "%.*f", decimals, value);
  if (length > 0 && static_cast<std::size_t>(length) < size && text[0] == '-' && zero_digits(text + 1)) {
    std::memmove(text, text + 1, static_cast<std::size_t>(length));
    return length - 1;
  }
  return length;
}

int format_length(char* text, std::size_t size, double value, int decimals) {
  const int length = format_c_length(text, size, value, decimals);
  if (length <= 0 || static_cast<std::size_t>(length) >= size) return length;
  return static_cast<int>(valio::show_number_signs(text, size));
}

bool shows_as_zero(double value, const Units& units) {
  char text[kMostNumberBytes + 1];
  std::snprintf(text, sizeof text, "%.*f", units.decimals(), std::fabs(value));
  return zero_digits(text);
}

void figure_words(const Figure& figure, Writer* w) {
  write_text(w, figure.label, std::strlen(figure.label));
  for (int i = 0; figure.terms.size() > 1 && i < figure.terms.size(); ++i) {
    write(w, "%s%s", i == 0 ? " = " : " + ", Number(figure.terms[i], figure.units.decimals()).text);
  }
}

void figure_value(const Figure& figure, Writer* w) {
  const Number value(figure.value, figure.units.decimals());
  write_text(w, value.text, std::strlen(value.text));
}

void figure_unit(const Figure& figure, Writer* w) {
  const double apart = figure.asked.has_value() ? figure.value - *figure.asked : 0.0;
  if (shows_as_zero(apart, figure.units)) {
    write(w, "%s", figure.units.name());
    return;
  }
  // TRANSLATORS: after the offset the stack gives, in brackets: how much
  // less it is than the offset asked; %s %s is the length and its unit.
  const char* pattern = apart < 0.0 ? _("(%s %s short)")
                                    // TRANSLATORS: as "(%s %s short)", how much more it is.
                                    : _("(%s %s over)");
  write(w, "%s ", figure.units.name());
  // The pattern is one of the catalogs' two above, which take two texts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  write(w, pattern, Number(std::fabs(apart), figure.units.decimals()).text, figure.units.name());
#pragma GCC diagnostic pop
}

void render_line(const Line& line, Writer* w) {
  if (const Figure* f = std::get_if<Figure>(&line)) {
    figure_words(*f, w);
    write(w, " = ");
    figure_value(*f, w);
    write(w, " ");
    figure_unit(*f, w);
  } else if (const Sentence* s = std::get_if<Sentence>(&line)) {
    write_text(w, s->text, std::strlen(s->text));
  }
}

void render_lines(const Answer& answer, Writer* w) {
  for (const Line& each : answer.lines()) {
    render_line(each, w);
    write(w, "\n");
  }
}

}  // namespace calc
