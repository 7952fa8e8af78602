// The page's drawings as the core lays them out, over a sweep of every
// question from shop sizes to the extremes, in inches and in millimetres:
// no label overlaps another, a centre mark, an arrowhead or the detail's
// frame; everything lies inside the view; every jaw, or the packing on it,
// touches the work within a pixel at the drawing's least size; each
// dimension's words are the digits of the length it spans; an offset that
// leaves no eccentric draws the stock and the offset and says why; and a
// size below zero draws nothing, and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#ifndef NO_CATALOGS
#include <libintl.h>
#endif

#include "calc/form.h"
#include "ecctube/forms.h"
#include "jawpack/forms.h"
#include "jawpack/packing.h"
#include "web/core.h"
#include "web/sketch.h"

namespace {

using web::Role;
using web::Shape;
using web::ShapeKind;
using web::Sketch;

struct Question {
  const calc::Program& (*program)();
  calc::Mode mode;
  bool millimetres;
  std::vector<double> fields;
  const char* list = nullptr;  // the last field's text, where it is a list of lengths
};

std::string describe(const Question& q) {
  std::string s = q.program().name;
  s += q.millimetres ? " mm" : " in";
  s += " mode " + std::to_string(static_cast<int>(q.mode)) + ":";
  char number[64];
  for (double v : q.fields) {
    std::snprintf(number, sizeof number, " %.17g", v);
    s += number;
  }
  if (q.list != nullptr) s += std::string(" [") + q.list + "]";
  return s;
}

web::Page page;

// Answers q as the page does, from the fields' text.
web::Status answer(const Question& q) {
  const calc::Form& form = calc::form_of(q.program(), q.mode);
  for (std::size_t i = 0; i < q.fields.size(); ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", q.fields[i]);
    const char* field = q.list != nullptr && i + 1 == q.fields.size() ? q.list : text;
    web::set_field(&page.fields[i], field, static_cast<int>(std::strlen(field)));
  }
  return web::compute(&page, &form, calc::units_of(q.millimetres));
}

bool is(const Shape& s, ShapeKind kind, Role role) { return s.kind == kind && s.role == role; }
bool part_is(const Shape& s, const char* part) { return std::strcmp(s.part, part) == 0; }

const Shape* find(const web::ShapeList& list, ShapeKind kind, Role role, const char* part) {
  for (int i = 0; i < list.count; ++i) {
    if (is(list.shapes[i], kind, role) && part_is(list.shapes[i], part)) return &list.shapes[i];
  }
  return nullptr;
}

bool is_label(const Shape& s) { return s.kind == ShapeKind::text; }
bool keeps_clear(const Shape& s) {
  return is(s, ShapeKind::path, Role::centre_mark) || is(s, ShapeKind::polygon, Role::arrow) ||
         is(s, ShapeKind::polygon, Role::detail_frame);
}

// Whether a part's outline (the work, the stock, the eccentric, a jaw, a
// packing or the trial) runs through the inside of box b: points along
// its edge, a few thousand to a circle, checked one by one.
bool outline_crosses(const Shape& part, const web::Box& b) {
  const double inset = 1e-9 * std::fmax(b.right - b.left, b.bottom - b.top);
  const auto within = [&](double x, double y) {
    return x > b.left + inset && x < b.right - inset && y > b.top + inset && y < b.bottom - inset;
  };
  constexpr int kSteps = 4000;
  if (part.kind == ShapeKind::circle) {
    for (int i = 0; i < kSteps; ++i) {
      const double t = 2.0 * M_PI * i / kSteps;
      if (within(part.numbers[0] + part.numbers[2] * std::cos(t), part.numbers[1] + part.numbers[2] * std::sin(t)))
        return true;
    }
    return false;
  }
  const int corners = part.count / 2;
  for (int c = 0; c < corners; ++c) {
    const double ax = part.numbers[2 * c], ay = part.numbers[2 * c + 1];
    const double bx = part.numbers[(2 * c + 2) % part.count], by = part.numbers[(2 * c + 3) % part.count];
    for (int i = 0; i <= kSteps / 4; ++i) {
      const double t = static_cast<double>(i) / (kSteps / 4);
      if (within(ax + t * (bx - ax), ay + t * (by - ay))) return true;
    }
  }
  return false;
}

bool is_part(const Shape& s) {
  for (Role role : {Role::work, Role::work_falls, Role::stock, Role::eccentric}) {
    if (is(s, ShapeKind::circle, role)) return true;
  }
  for (Role role : {Role::jaw, Role::packing, Role::trial}) {
    if (is(s, ShapeKind::polygon, role)) return true;
  }
  return false;
}

// The distance from point (x, y) to the segment from a to b.
double to_segment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
  double t = length > 0.0 ? ((x - ax) * dx + (y - ay) * dy) / length : 0.0;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

std::string digits(double value, const calc::Units& units) {
  char text[400];
  calc::format_length(text, sizeof text, value, units.decimals());
  return std::string(text) + " " + units.name();
}

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The packing or offset that the answer's figure whose label holds name
// gives, with its unit, as its line shows it after " = ".
std::string line_value(const calc::Answer& answer, const char* name) {
  for (const calc::Line& line : answer.lines()) {
    const calc::Figure* figure = std::get_if<calc::Figure>(&line);
    if (figure == nullptr || std::strstr(figure->label, name) == nullptr) continue;
    char text[calc::kLineTextSize];
    calc::Writer w(text, sizeof text);
    calc::figure_value(*figure, &w);
    calc::write(&w, " ");
    calc::figure_unit(*figure, &w);
    return text;
  }
  return "";
}

// The answer's lines as the console prints them.
std::string text_of(const calc::Answer& answer) {
  static char text[calc::kAnswerTextSize];
  calc::Writer w(text, sizeof text);
  calc::render_lines(answer, &w);
  return text;
}

int drawings = 0, labels_checked = 0, jaws_checked = 0, refusals = 0, without_eccentric = 0, leaders_checked = 0,
    angles_checked = 0;

constexpr const char* kBelowZero = "No drawing: a length below zero is no set-up to draw";

// The stock, and the eccentric inside it touching its edge where the
// answer has one; where it has none, the offset, and words that say why.
void check_tube(const Sketch& s, const calc::Tube& tube) {
  const web::ShapeList& list = s.shapes;
  const Shape* stock = find(list, ShapeKind::circle, Role::stock, "stock");
  ASSERT_NE(stock, nullptr);
  EXPECT_NE(find(list, ShapeKind::path, Role::dimension, "offset"), nullptr);
  EXPECT_NE(find(list, ShapeKind::path, Role::dimension, "diameter"), nullptr);
  const Shape* eccentric = find(list, ShapeKind::circle, Role::eccentric, "eccentric");
  const Shape* why = find(list, ShapeKind::text, Role::eccentric_label, "no_eccentric");
  if (tube.eccentric_radius.has_value()) {
    ASSERT_NE(eccentric, nullptr);
    EXPECT_EQ(why, nullptr);
    EXPECT_NE(find(list, ShapeKind::path, Role::centre_mark, "eccentric"), nullptr);
    const double reach = std::hypot(eccentric->numbers[0] - stock->numbers[0], eccentric->numbers[1] - stock->numbers[1]) +
                         eccentric->numbers[2];
    EXPECT_LE(std::fabs(reach - stock->numbers[2]), s.pixel) << "the eccentric off the stock's edge";
    return;
  }
  ++without_eccentric;
  EXPECT_EQ(eccentric, nullptr);
  EXPECT_EQ(find(list, ShapeKind::path, Role::centre_mark, "eccentric"), nullptr);
  EXPECT_EQ(find(list, ShapeKind::path, Role::dimension, "eccentric_diameter"), nullptr);
  ASSERT_NE(why, nullptr);
  EXPECT_STREQ(why->text, "no eccentric: offset \u2265 stock radius");
  // the offset reaches the stock's edge or past it
  const Shape* offset = find(list, ShapeKind::path, Role::dimension, "offset");
  EXPECT_GE(std::fabs(offset->numbers[10] - offset->numbers[8]), stock->numbers[2] * (1 - 1e-12));
  EXPECT_NE(std::strstr(s.words, "No eccentric is drawn: an offset of the stock's radius or more leaves none"), nullptr)
      << s.words;
  EXPECT_EQ(std::strstr(s.words, "eccentric \u00d8"), nullptr) << s.words;
}

// An offset at an angle: the angle's degrees marked, the work's centre
// away from it, and each packing of the answer's lines dimensioned with
// its digits, a packing of zero not drawn.
void check_angle(const Sketch& s, const calc::Chuck& chuck, bool falls) {
  ++angles_checked;
  const web::ShapeList& list = s.shapes;
  const double degrees = *chuck.angle;
  EXPECT_TRUE(degrees >= 0.0 && degrees < 360.0) << degrees;
  const Shape* angle = find(list, ShapeKind::text, Role::dimension_label, "angle");
  ASSERT_NE(angle, nullptr);
  char text[64];
  EXPECT_STREQ(angle->text, (std::string(web::field_text(degrees, text, sizeof text)) + "\u00b0").c_str());
  EXPECT_NE(std::strstr(s.words, "from jaw 1"), nullptr) << s.words;
  // a line out along jaw 1 and one at the angle, then the arc between them
  // at the radius rho they reach past by a third: even steps of 10 degrees
  // or less, from jaw 1's line to the angle's, each step's two ends drawn
  const Shape* lines = find(list, ShapeKind::path, Role::angle_dimension, "angle");
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->count, 8);
  const double ax = lines->numbers[0], ay = lines->numbers[1];
  const double rho = std::hypot(lines->numbers[2] - ax, lines->numbers[3] - ay) / 1.3;
  const auto at = [&](double d) {
    const double t = d * M_PI / 180.0;
    return std::make_pair(ax - rho * std::sin(t), ay - rho * std::cos(t));
  };
  const double slack = 1e-9 * rho;
  EXPECT_NEAR(lines->numbers[2], ax, slack);
  EXPECT_NEAR(lines->numbers[6], ax + 1.3 * (at(degrees).first - ax), slack);
  EXPECT_NEAR(lines->numbers[7], ay + 1.3 * (at(degrees).second - ay), slack);
  std::vector<double> arc;
  for (int i = 0; i < list.count; ++i) {
    const Shape& a = list.shapes[i];
    if (&a == lines || !is(a, ShapeKind::path, Role::angle_dimension)) continue;
    EXPECT_LE(a.count, 12);
    arc.insert(arc.end(), a.numbers, a.numbers + a.count);
  }
  const int steps = static_cast<int>(std::ceil(degrees / 10.0));
  ASSERT_EQ(arc.size(), 4u * steps);
  for (int k = 0; k < 2 * steps; ++k) {
    const auto expected = at(degrees * ((k + 1) / 2) / steps);
    EXPECT_NEAR(arc[2 * k], expected.first, slack) << "the arc's point " << k << " of " << 2 * steps;
    EXPECT_NEAR(arc[2 * k + 1], expected.second, slack) << "the arc's point " << k << " of " << 2 * steps;
  }
  // the work's centre lies the other way from the angle: towards it from
  // the centre is the angle from jaw 1 (at the top) towards jaw 2 (on the left)
  const Shape* work = find(list, ShapeKind::circle, falls ? Role::work_falls : Role::work, "work");
  const double x = work->numbers[0], y = work->numbers[1];
  if (std::hypot(x, y) > s.pixel) {
    const double seen = std::atan2(x, y) * 180.0 / 3.14159265358979323846;
    const double apart = std::remainder(seen - degrees, 360.0);
    EXPECT_LE(std::fabs(apart), 0.01) << "the work's centre at " << seen << " degrees";
  }
  const char* const names[3] = {"Packing under jaw 1", "Packing under jaw 2", "Packing under jaw 3"};
  const char* const parts[3] = {"packing_1", "packing_2", "packing_3"};
  const char* const jaws[3] = {"jaw_1", "jaw_2", "jaw_3"};
  int packed = 0;
  for (int j = 0; j < 3; ++j) {
    const Shape* words = find(list, ShapeKind::text, Role::packing_label, parts[j]);
    const Shape* block = find(list, ShapeKind::polygon, Role::packing, jaws[j]);
    if (falls || !(chuck.packing[j] > 0.0)) {
      EXPECT_EQ(words, nullptr) << parts[j];
      EXPECT_EQ(block, nullptr) << parts[j];
      continue;
    }
    ++packed;
    ASSERT_NE(words, nullptr) << parts[j];
    EXPECT_NE(block, nullptr) << parts[j];
    // jaws that cannot close are refused in place of the lines
    if (!page.answer.cannot.has_value()) {
      EXPECT_EQ(words->text, line_value(page.answer, names[j])) << parts[j];
    }
  }
  if (!falls) {
    EXPECT_LE(packed, 2);
  }
}

// How many of the placer's steps (0.4 of its words' size) label a lies
// further out from its anchor (ax, ay) than the first place: the gap (0.3 of
// its size) beyond it along an axis, or, in a direction between the axes,
// with its nearest corner the gap off both ways, a step there as long as
// one along an axis. None where it sits at no such place.
std::optional<double> steps_out(const Shape& a, double ax, double ay) {
  const double size = a.numbers[2], gap = 0.3 * size, step = 0.4 * size, slack = 1e-6 * size;
  const web::Box& b = a.box;
  const double cx = 0.5 * (b.left + b.right), cy = 0.5 * (b.top + b.bottom);
  const double dx = std::fabs(cx - ax) - 0.5 * (b.right - b.left) - gap;
  const double dy = std::fabs(cy - ay) - 0.5 * (b.bottom - b.top) - gap;
  if (std::fabs(cy - ay) <= slack) return dx / step;
  if (std::fabs(cx - ax) <= slack) return dy / step;
  if (dx < -slack || dy < -slack) return std::nullopt;
  return std::hypot(dx, dy) / step;
}

// Where label a's anchor lies, where the drawing shows it: a dimension's
// words at the middle of its line, a jaw's numeral at the middle of its
// back, the axis's and the work's words at their centre marks' left ends.
std::optional<std::pair<double, double>> anchor_of(const web::ShapeList& list, const Shape& a) {
  const Shape* line = find(list, ShapeKind::path, Role::dimension, a.part);
  const Shape* jaw = find(list, ShapeKind::polygon, Role::jaw, a.part);
  const Shape* mark = find(list, ShapeKind::path, Role::centre_mark, a.part);
  if (line != nullptr && line->count == 12) {
    return std::make_pair(0.5 * (line->numbers[8] + line->numbers[10]), 0.5 * (line->numbers[9] + line->numbers[11]));
  }
  if (a.role == Role::jaw_label && jaw != nullptr) {
    return std::make_pair(0.5 * (jaw->numbers[4] + jaw->numbers[6]), 0.5 * (jaw->numbers[5] + jaw->numbers[7]));
  }
  if ((part_is(a, "axis") || part_is(a, "work")) && mark != nullptr) {
    return std::make_pair(mark->numbers[0], mark->numbers[1]);
  }
  return std::nullopt;
}

// The leader that starts within a pixel of (x, y), if one does.
const Shape* leader_from(const Sketch& s, double x, double y) {
  for (int i = 0; i < s.shapes.count; ++i) {
    const Shape& l = s.shapes.shapes[i];
    if (is(l, ShapeKind::path, Role::leader) && std::fabs(l.numbers[0] - x) <= s.pixel &&
        std::fabs(l.numbers[1] - y) <= s.pixel) {
      return &l;
    }
  }
  return nullptr;
}

// Every rule of the layout, for the drawing of q.
void check(const Question& q) {
  SCOPED_TRACE(describe(q));
  const web::Status status = answer(q);
  if (status != web::Status::lines) return;
  const Sketch& s = page.sketch;
  // a size or a dial reading below zero is refused, and nothing drawn
  const calc::Form& form = calc::form_of(q.program(), q.mode);
  bool refused = false;
  for (int i = 0; i < form.questions.size(); ++i) {
    const calc::Quantity quantity = form.questions[i].quantity;
    refused = refused || (calc::never_below_zero(quantity) && q.fields[i] < 0.0);
  }
  if (refused) {
    ++refusals;
    ASSERT_NE(s.not_drawn, nullptr);
    EXPECT_STREQ(s.not_drawn, kBelowZero);
    EXPECT_NE(text_of(page.answer).find(" below zero."), std::string::npos) << text_of(page.answer);
  }
  if (s.not_drawn != nullptr) {
    EXPECT_EQ(s.shapes.count, 0);
    EXPECT_EQ(s.detail_shapes.count, 0);
    return;
  }
  ++drawings;
  const web::ShapeList& list = s.shapes;
  ASSERT_GT(list.count, 0);
  const double pixel = s.pixel;
  EXPECT_GT(pixel, 0.0);
  // a view a browser draws well, whatever the lengths
  const double across = std::fmax(s.view.right - s.view.left, s.view.bottom - s.view.top);
  EXPECT_TRUE(across >= 512.0 && across < 1024.0) << across;
  // inside the view, every number within a float's range
  for (int i = 0; i < list.count; ++i) {
    const web::Box& b = list.shapes[i].box;
    const double slack = 1e-9 * pixel;
    EXPECT_TRUE(b.left >= s.view.left - slack && b.right <= s.view.right + slack && b.top >= s.view.top - slack &&
                b.bottom <= s.view.bottom + slack)
        << web::class_of(list.shapes[i].role) << " " << list.shapes[i].part << " " << list.shapes[i].text;
  }
  for (const web::ShapeList* l : {&s.shapes, &s.detail_shapes}) {
    for (int i = 0; i < l->count; ++i) {
      for (int k = 0; k < l->shapes[i].count; ++k) EXPECT_LE(std::fabs(l->shapes[i].numbers[k]), 3e38);
    }
  }
  // a frame only round a detail, and a detail only with its frame
  const Shape* frame = find(list, ShapeKind::polygon, Role::detail_frame, "detail");
  EXPECT_EQ(frame != nullptr, s.detail_shapes.count > 0);
  EXPECT_EQ(frame != nullptr, s.detail > 0.0);
  // no label overlaps another, a centre mark, an arrowhead or the frame
  for (int i = 0; i < list.count; ++i) {
    const Shape& a = list.shapes[i];
    if (!is_label(a)) continue;
    ++labels_checked;
    EXPECT_NE(a.text[0], '\0');
    for (int k = 0; k < list.count; ++k) {
      const Shape& b = list.shapes[k];
      if (k == i || !(is_label(b) || keeps_clear(b))) continue;
      EXPECT_FALSE(web::overlap(a.box, b.box))
          << "'" << a.text << "' over " << web::class_of(b.role) << " " << b.part << " '" << b.text << "'";
    }
  }
  // every label wholly inside or wholly outside each part, and one set
  // away from its place joined to it by a leader
  for (int i = 0; i < list.count; ++i) {
    if (!is_label(list.shapes[i])) continue;
    for (int k = 0; k < list.count; ++k) {
      if (is_part(list.shapes[k])) {
        EXPECT_FALSE(outline_crosses(list.shapes[k], list.shapes[i].box))
            << "'" << list.shapes[i].text << "' across " << web::class_of(list.shapes[k].role) << " "
            << list.shapes[k].part;
      }
    }
  }
  for (int i = 0; i < list.count; ++i) {
    if (!is(list.shapes[i], ShapeKind::path, Role::leader)) continue;
    ++leaders_checked;
    const Shape& leader = list.shapes[i];
    ASSERT_EQ(leader.count, 4);
    bool ends_on_label = false;
    for (int k = 0; k < list.count; ++k) {
      const web::Box& b = list.shapes[k].box;
      const double x = leader.numbers[2], y = leader.numbers[3], slack = 1e-9 * (b.right - b.left);
      ends_on_label = ends_on_label || (is_label(list.shapes[k]) && x >= b.left - slack && x <= b.right + slack &&
                                        y >= b.top - slack && y <= b.bottom + slack);
    }
    EXPECT_TRUE(ends_on_label) << "a leader that ends on no label";
  }
  // each dimension's words are the digits of the length it spans
  const calc::Units units = page.units;
  for (int i = 0; i < list.count; ++i) {
    const Shape& line = list.shapes[i];
    if (!is(line, ShapeKind::path, Role::dimension) || part_is(line, "push")) continue;
    ASSERT_EQ(line.count, 12);
    const double length =
        std::hypot(line.numbers[10] - line.numbers[8], line.numbers[11] - line.numbers[9]) / s.scale;
    const Shape* words = nullptr;
    for (int k = 0; k < list.count && words == nullptr; ++k) {
      if (is_label(list.shapes[k]) && part_is(list.shapes[k], line.part)) words = &list.shapes[k];
    }
    ASSERT_NE(words, nullptr) << line.part;
    const std::string text = words->text;
    // the length's digits with the answer's decimals; past 1e15 or so the
    // double's own digits, of which the last few are noise
    const std::size_t number = text.find_last_of(' ', text.size() - std::strlen(units.name()) - 2);
    const double shown = std::strtod(text.c_str() + (number == std::string::npos ? 0 : number + 1), nullptr);
    EXPECT_TRUE(ends_with(text, digits(length, units)) || ends_with(text, digits(length * (1 - 1e-12), units)) ||
                ends_with(text, digits(length * (1 + 1e-12), units)) ||
                (length > 1e15 && std::fabs(shown - length) <= 1e-12 * length))
        << line.part << ": '" << text << "' for " << length;
  }
  // the answer's own digits on its dimensions: a stack of shims that holds
  // the work is drawn as the stack, its sum after its pieces
  std::string packing = line_value(page.answer, "Packing Size");
  const Shape* packing_words = find(list, ShapeKind::text, Role::packing_label, "packing");
  const calc::Chuck* chuck = std::get_if<calc::Chuck>(&page.drawing.set_up);
  const std::string stack = line_value(page.answer, "Stack of shims");
  if (!stack.empty() && text_of(page.answer).find("fall through") == std::string::npos) packing = stack;
  if (!packing.empty() && chuck != nullptr && !calc::shows_as_zero(chuck->packing[0], units)) {
    ASSERT_NE(packing_words, nullptr);
    EXPECT_EQ(packing_words->text, packing);
  }
  const std::string offset = line_value(page.answer, "ccentric offset");
  if (!offset.empty()) {
    const Shape* offset_words = find(list, ShapeKind::text, Role::dimension_label, "offset");
    ASSERT_NE(offset_words, nullptr);
    EXPECT_EQ(offset_words->text, offset);
  }
  // a label whose anchor the drawing shows lies a whole number of steps out
  // from it
  if (chuck == nullptr || !chuck->angle.has_value()) {
    for (int i = 0; i < list.count; ++i) {
      const Shape& a = list.shapes[i];
      if (!is_label(a)) continue;
      const auto anchor = anchor_of(list, a);
      if (!anchor) continue;
      const std::optional<double> k = steps_out(a, anchor->first, anchor->second);
      ASSERT_TRUE(k.has_value()) << "'" << a.text << "' at no place beside its anchor";
      EXPECT_TRUE(*k > -1e-6 && std::fabs(*k - std::round(*k)) <= 1e-6) << "'" << a.text << "' " << *k << " steps out";
    }
  }
  if (const calc::Tube* tube = std::get_if<calc::Tube>(&page.drawing.set_up)) {
    check_tube(s, *tube);
    return;
  }
  // the chuck's body stays inside the jaws' backs, and every jaw holds the work
  const Shape* work = find(list, ShapeKind::circle, Role::work, "work");
  const bool falls = work == nullptr;
  if (falls) work = find(list, ShapeKind::circle, Role::work_falls, "work");
  ASSERT_NE(work, nullptr);
  double cx = work->numbers[0], cy = work->numbers[1];
  const double r = work->numbers[2];
  if (falls) {
    // closed as they are at the limit: touching work held at the limit
    const Shape* limit = find(list, ShapeKind::path, Role::centre_mark, "limit");
    ASSERT_NE(limit, nullptr);
    cx = 0.5 * (limit->numbers[0] + limit->numbers[2]);
    cy = limit->numbers[1];
    for (int i = 0; i < list.count; ++i) EXPECT_FALSE(is(list.shapes[i], ShapeKind::polygon, Role::packing));
    EXPECT_NE(find(list, ShapeKind::text, Role::dimension_label, "limit"), nullptr);
  }
  // the work's diameter below it, clear of jaw 1 at the top
  if (page.drawing.kind() == calc::DrawingKind::chuck) {
    const Shape* diameter = find(list, ShapeKind::path, Role::dimension, "diameter");
    ASSERT_NE(diameter, nullptr);
    EXPECT_GE(diameter->numbers[9], work->numbers[1] + r);
  }
  const Shape* body = find(list, ShapeKind::circle, Role::body, "body");
  const char* const jaws[3] = {"jaw_1", "jaw_2", "jaw_3"};
  // jaw 1 at the top, jaw 2 on the left, jaw 3 on the right, each numbered
  const Shape* jaw_2 = find(list, ShapeKind::polygon, Role::jaw, "jaw_2");
  const Shape* jaw_3 = find(list, ShapeKind::polygon, Role::jaw, "jaw_3");
  ASSERT_TRUE(jaw_2 != nullptr && jaw_3 != nullptr);
  EXPECT_LT(jaw_2->box.left + jaw_2->box.right, 0.0);
  EXPECT_GT(jaw_3->box.left + jaw_3->box.right, 0.0);
  for (int j = 0; j < 3; ++j) {
    const Shape* numeral = find(list, ShapeKind::text, Role::jaw_label, jaws[j]);
    ASSERT_NE(numeral, nullptr);
    EXPECT_EQ(numeral->text[0], '1' + j);
  }
  for (int j = 0; j < 3; ++j) {
    const Shape* jaw = find(list, ShapeKind::polygon, Role::jaw, jaws[j]);
    ASSERT_NE(jaw, nullptr);
    // past the limit a packed jaw stands off by the packing no longer drawn
    if (falls && chuck->packing[j] > 0.0) continue;
    const Shape* packed = find(list, ShapeKind::polygon, Role::packing, jaws[j]);
    const Shape* holds = packed != nullptr ? packed : jaw;
    // a jaw stands on its packing, not over it
    if (packed != nullptr) {
      EXPECT_LE(std::hypot(packed->numbers[4] - jaw->numbers[2], packed->numbers[5] - jaw->numbers[3]), pixel) << jaws[j];
    }
    // the inner edge is the block's first two corners
    const double gap = to_segment(cx, cy, holds->numbers[0], holds->numbers[1], holds->numbers[2], holds->numbers[3]) - r;
    EXPECT_LE(std::fabs(gap), pixel) << jaws[j] << (gap < 0 ? " cuts into" : " stands clear of") << " the work by " << gap;
    ++jaws_checked;
    if (body != nullptr) {
      const double back = std::hypot(0.5 * (jaw->numbers[4] + jaw->numbers[6]), 0.5 * (jaw->numbers[5] + jaw->numbers[7]));
      EXPECT_LE(body->numbers[2], back) << "the body past " << jaws[j];
    }
  }
  if (body != nullptr) {
    EXPECT_GT(body->numbers[2], 0.0);
  }
  if (chuck != nullptr && chuck->angle.has_value()) check_angle(s, *chuck, falls);
  // the trial's outline stays out of the work
  if (const Shape* trial = find(list, ShapeKind::polygon, Role::trial, "trial")) {
    const double inner = to_segment(cx, cy, trial->numbers[0], trial->numbers[1], trial->numbers[2], trial->numbers[3]);
    EXPECT_GE(inner, r - pixel);
    EXPECT_NE(find(list, ShapeKind::text, Role::trial_label, "trial"), nullptr);
  }
}

const calc::Program& (*const kJawpack)() = jawpack::program;
const calc::Program& (*const kEcctube)() = ecctube::program;

// Sizes in inches; millimetres are the same set-ups 25.4 times over.
std::vector<Question> sweep() {
  std::vector<Question> all;
  auto both = [&](const calc::Program& (*program)(), calc::Mode mode, std::vector<double> fields) {
    all.push_back({program, mode, false, fields});
    for (double& v : fields) v *= 25.4;
    all.push_back({program, mode, true, fields});
  };
  const double widths[] = {0.0625, 0.125, 0.5, 1.0, 3.0};
  const double works[] = {0.1827, 0.5, 1.5625, 4.0, 8.0};
  const double reaches[] = {0.0, 1e-7, 1e-4, 0.002, 0.05, 0.25, 0.5, 0.577, 0.75, 0.95, 0.999, 0.999999, 1.0, 1.01, 1.5};
  for (double w : widths) {
    for (double d : works) {
      const double limit = (0.5 * d + w) / std::sqrt(3.0);
      for (double k : reaches) {
        const double e = k * limit;
        both(kJawpack, calc::Mode::dialogue, {w, d, e});
        both(kJawpack, calc::Mode::reverse, {w, d, 1.5 * e});
        // trials that came out short, long and right, and one that must
        // come out from under jaw 1
        for (double reading : {1.6 * e, 2.0 * e, 2.4 * e, 3.0 * e}) both(kJawpack, calc::Mode::correct, {w, d, e, 1.5 * e, reading});
        both(kJawpack, calc::Mode::correct, {w, d, e, 0.0, 2.0 * e});
        // trials that read long enough to need packing under jaws 2 and 3
        for (double used : {0.0, 0.5 * e}) both(kJawpack, calc::Mode::correct, {w, d, e, used, 3.0 * e});
      }
      both(kJawpack, calc::Mode::table, {w, d, 0.01, limit * 1.2, limit / 7.0});
    }
  }
  // at an angle, from 0 to 360 degrees, short of the limit there, at it and
  // past it, and a packing at the face's edge; the angle in degrees in
  // either units
  for (double w : {0.125, 1.0}) {
    for (double d : {0.5, 1.5625, 8.0}) {
      for (double a = 0.0; a <= 360.0; a += 7.5) {
        auto at = [&](double e) {
          all.push_back({kJawpack, calc::Mode::angle, false, {w, d, e, a}});
          all.push_back({kJawpack, calc::Mode::angle, true, {25.4 * w, 25.4 * d, 25.4 * e, a}});
        };
        const double limit = jawpack::fall_through_limit_at(w, d, a);
        for (double k : {0.0, 1e-4, 0.25, 0.6, 0.95, 1.0, 1.2}) at(k * limit);
        at(w / std::sqrt(3.0));
      }
    }
  }
  for (double a : {-30.0, 390.0, -1e-20, 1e-9, 59.999, 60.0, 179.99, 1e300}) {
    all.push_back({kJawpack, calc::Mode::angle, false, {0.125, 1.5625, 0.2, a}});
  }
  // a 0.05 mm packing on 200 mm work, and 0.5 mm on 100 mm
  all.push_back({kJawpack, calc::Mode::dialogue, true, {10.0, 200.0, 0.05 / 1.5}});
  all.push_back({kJawpack, calc::Mode::dialogue, true, {10.0, 100.0, 0.5 / 1.5}});
  all.push_back({kJawpack, calc::Mode::dialogue, false, {1.0, 1e30, 1e-6}});
  all.push_back({kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 1e-38}});
  all.push_back({kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 1e-45}});
  all.push_back({kJawpack, calc::Mode::dialogue, false, {1e-20, 1e-20, 1e-21}});
  all.push_back({kJawpack, calc::Mode::dialogue, false, {1e35, 1e35, 1e34}});
  all.push_back({kJawpack, calc::Mode::correct, false, {1.0, 0.1827, 0.25, 0.1, 0.5625}});
  all.push_back({kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.4006, 0.6}});
  all.push_back({kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.4006, 0.540}});
  for (double a : {0.0, 0.0005, 0.003, 0.1, 2.0}) {
    for (double b : {0.0, 0.0015, 0.003}) both(kJawpack, calc::Mode::true_up, {a, b, 0.0});
  }
  // offsets of the stock's radius and past it leave no eccentric
  for (double d : {0.01, 0.1, 1.0, 8.0, 1000.0}) {
    for (double k : {0.0, 1e-7, 1e-4, 0.003, 0.1, 0.25, 0.5, 0.9, 0.999, 1.0, 1.0000001, 1.5, 3.0, 100.0, 1e5}) {
      both(kEcctube, calc::Mode::dialogue, {d, k * 0.5 * d});
      both(kEcctube, calc::Mode::reverse, {d, d * (1.0 + 4.0 * k)});
    }
    both(kEcctube, calc::Mode::table, {d, 0.0, 0.45 * d, 0.05 * d});
    both(kEcctube, calc::Mode::table, {d, 0.0, 0.75 * d, 0.05 * d});
  }
  // every question with each of its fields below zero in turn, and all of
  // them at once: a size or a reading is refused, a jaw's reading is not
  const std::vector<Question> shop(all.begin(), all.end());
  for (const Question& q : shop) {
    if (q.fields.empty() || q.fields[0] != (q.millimetres ? 3.175 : 0.125)) continue;
    Question all_below = q;
    for (std::size_t i = 0; i < q.fields.size(); ++i) {
      Question one = q;
      one.fields[i] = -(q.fields[i] == 0.0 ? 0.5 : q.fields[i]);
      all_below.fields[i] = one.fields[i];
      all.push_back(one);
    }
    all.push_back(all_below);
  }
  for (const Question& q : shop) {
    if (q.program != kJawpack || q.mode != calc::Mode::true_up) continue;
    Question below = q;
    for (double& v : below.fields) v = -v - 0.001;
    all.push_back(below);
  }
  for (double d : {1.0, 25.4}) {
    all.push_back({kEcctube, calc::Mode::dialogue, d > 1.0, {-d, 0.1 * d}});
    all.push_back({kEcctube, calc::Mode::dialogue, d > 1.0, {-d, 2.0 * d}});
    all.push_back({kEcctube, calc::Mode::reverse, d > 1.0, {d, -1.3 * d}});
    all.push_back({kEcctube, calc::Mode::table, d > 1.0, {d, -0.1 * d, 0.4 * d, 0.1 * d}});
  }
  // stacks of shims, their thinnest piece thick and thin beside the work
  for (const char* list : {"1/4 1/8 0.06 0.025 0.01", "0.375 0.025", "0.2 0.002", "0.1 0.05", "1/2 3/8 0.0005"}) {
    for (double w : {0.125, 1.0}) {
      for (double d : {0.5, 1.5625, 8.0}) {
        for (double k : {0.1, 0.5, 0.9}) {
          const double e = k * (0.5 * d + w) / std::sqrt(3.0);
          for (bool mm : {false, true}) {
            const double unit = mm ? 25.4 : 1.0;
            all.push_back({kJawpack, calc::Mode::shims, mm, {unit * w, unit * d, unit * e, 0.0}, list});
          }
        }
      }
    }
  }
  return all;
}

// What a single question draws, or why it draws nothing.
TEST(Layout, DrawsWhatCanBeDrawnAndSaysWhyNot) {
  struct Case {
    Question q;
    const char* not_drawn;  // null: drawn
  } cases[] = {
      // an offset far below a pixel is drawn, too thin for a detail
      {{kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 1e-38}}, nullptr},
      {{kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 1e-45}}, nullptr},
      // the correction past the limit draws the work falling through
      {{kJawpack, calc::Mode::correct, false, {0.125, 1.0, 0.6, 0.4, 0.5}}, nullptr},
      // an offset of the stock's radius or more: the stock and the offset
      {{kEcctube, calc::Mode::dialogue, false, {1.0, 0.5}}, nullptr},
      {{kEcctube, calc::Mode::dialogue, true, {50.8, 38.1}}, nullptr},
      {{kEcctube, calc::Mode::reverse, false, {1.0, 3.0}}, nullptr},
      {{kEcctube, calc::Mode::dialogue, false, {0.0, 0.0}}, "No drawing: these lengths cannot be drawn to scale"},
      {{kJawpack, calc::Mode::dialogue, false, {0.125, 1e37, 0.28125}}, "No drawing: these lengths are too large to draw"},
      {{kJawpack, calc::Mode::dialogue, false, {1e-35, 1e-35, 0.0}}, "No drawing: these lengths are too small to draw"},
      // a size below zero, in the plain dialogue and elsewhere
      {{kJawpack, calc::Mode::dialogue, false, {-0.125, 1.5625, 0.28125}}, kBelowZero},
      {{kJawpack, calc::Mode::dialogue, true, {3.175, 39.6875, -7.14375}}, kBelowZero},
      {{kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.4006, -0.6}}, kBelowZero},
      {{kEcctube, calc::Mode::dialogue, false, {-1.0, 0.1}}, kBelowZero},
      {{kJawpack, calc::Mode::table, false, {0.125, 1.0, -0.9, 0.3, 0.1}}, kBelowZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.q));
    ASSERT_EQ(answer(c.q), web::Status::lines);
    if (c.not_drawn == nullptr) {
      EXPECT_EQ(page.sketch.not_drawn, nullptr);
      EXPECT_GT(page.sketch.shapes.count, 0);
      check(c.q);
    } else {
      ASSERT_NE(page.sketch.not_drawn, nullptr);
      EXPECT_STREQ(page.sketch.not_drawn, c.not_drawn);
      EXPECT_EQ(page.sketch.shapes.count, 0);
    }
  }
  // a part too thin even for the most the detail enlarges says so
  answer(cases[0].q);
  EXPECT_EQ(page.sketch.detail, 0.0);
  EXPECT_NE(std::strstr(page.sketch.words, "The packing is too thin to show even enlarged."), nullptr);
  // a 0.05 mm packing on 200 mm work, enlarged 2000 times
  answer({kJawpack, calc::Mode::dialogue, true, {10.0, 200.0, 0.05 / 1.5}});
  EXPECT_EQ(page.sketch.detail, 2000.0);
  // past the limit: the drawing falls through
  answer(cases[2].q);
  const calc::Chuck* falling = std::get_if<calc::Chuck>(&page.drawing.set_up);
  ASSERT_NE(falling, nullptr);
  EXPECT_TRUE(falling->limit.has_value());
}

// A correction outlines the trial packing where it went: from the work's
// surface outwards under jaw 1, across the jaw and as thick as it was, with
// its words on its left at the gap a label keeps from what it names, 0.3
// of their size.
TEST(Layout, OutlinesTheTrialFromTheWorksSurfaceWithItsWordsBeside) {
  const struct {
    Question q;
    bool set_away;  // the words would cross a part's outline beside the trial
  } cases[] = {
      {{kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.4006, 0.540}}, false},
      {{kJawpack, calc::Mode::correct, true, {3.175, 39.6875, 7.14375, 10.175, 13.716}}, false},
      // below the middle, another label holding the level place
      {{kJawpack, calc::Mode::correct, false, {0.25, 0.5, 0.1, 0.15, 0.3}}, false},
      {{kJawpack, calc::Mode::correct, true, {6.35, 12.7, 3.8, 3.8, 8.8}}, false},
      {{kJawpack, calc::Mode::correct, false, {0.5, 4.0, 0.25, 0.4, 0.45}}, true},
      {{kJawpack, calc::Mode::correct, false, {0.25, 2.0, 0.2, 0.3, 0.45}}, true},
      {{kJawpack, calc::Mode::correct, true, {12.7, 25.4, 2.54, 3.81, 4.5}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.q));
    ASSERT_EQ(answer(c.q), web::Status::lines);
    const Sketch& s = page.sketch;
    const calc::Chuck* chuck = std::get_if<calc::Chuck>(&page.drawing.set_up);
    ASSERT_TRUE(chuck != nullptr && chuck->trial.has_value());
    const Shape* work = find(s.shapes, ShapeKind::circle, Role::work, "work");
    const Shape* trial = find(s.shapes, ShapeKind::polygon, Role::trial, "trial");
    const Shape* words = find(s.shapes, ShapeKind::text, Role::trial_label, "trial");
    ASSERT_TRUE(work != nullptr && trial != nullptr && words != nullptr);
    ASSERT_EQ(trial->count, 8);
    const double* n = trial->numbers;
    // the inner edge is the block's first two corners, the outer its last two
    const double cx = work->numbers[0], cy = work->numbers[1];
    const double inner = to_segment(cx, cy, n[0], n[1], n[2], n[3]);
    const double outer = to_segment(cx, cy, n[4], n[5], n[6], n[7]);
    EXPECT_NEAR(inner, work->numbers[2], s.pixel);
    EXPECT_NEAR(outer - inner, *chuck->trial * s.scale, s.pixel);
    EXPECT_NEAR(std::hypot(n[2] - n[0], n[3] - n[1]), chuck->jaw_width * s.scale, s.pixel);
    const double size = words->numbers[2], gap = 0.3 * size, middle = 0.25 * (n[1] + n[3] + n[5] + n[7]);
    const double left = std::fmin(n[0], n[6]);
    // a leader from the middle of the trial's side to the words' box
    const Shape* leader = leader_from(s, left, middle);
    // the offset's words, the trial's beside its line, set away to the
    // right with a leader from the line's middle to the nearest point of
    // their box
    const Shape* offset_words = find(s.shapes, ShapeKind::text, Role::dimension_label, "offset");
    ASSERT_NE(offset_words, nullptr);
    const auto offset_at = anchor_of(s.shapes, *offset_words);
    ASSERT_TRUE(offset_at.has_value());
    const double ox = offset_at->first, oy = offset_at->second;
    const web::Box& ob = offset_words->box;
    const Shape* offset_leader = leader_from(s, ox, oy);
    ASSERT_NE(offset_leader, nullptr) << "no leader from the offset's line";
    EXPECT_GT(ob.left, ox);
    EXPECT_NEAR(offset_leader->numbers[2], std::fmax(ob.left, std::fmin(ox, ob.right)), 1e-9 * size);
    EXPECT_NEAR(offset_leader->numbers[3], std::fmax(ob.top, std::fmin(oy, ob.bottom)), 1e-9 * size);
    if (!c.set_away) {
      // with nothing in their way, the numerals of jaws 2 and 3 just beyond
      // their backs
      for (const char* part : {"jaw_2", "jaw_3"}) {
        const Shape* numeral = find(s.shapes, ShapeKind::text, Role::jaw_label, part);
        ASSERT_NE(numeral, nullptr) << part;
        const auto back = anchor_of(s.shapes, *numeral);
        ASSERT_TRUE(back.has_value()) << part;
        const std::optional<double> k = steps_out(*numeral, back->first, back->second);
        ASSERT_TRUE(k.has_value()) << part;
        EXPECT_NEAR(*k, 0.0, 1e-6) << part << " steps out";
      }
      // level with the middle, or below it with the box's corner the gap off
      // both ways, where something else holds the first place
      EXPECT_EQ(leader, nullptr);
      EXPECT_NEAR(words->box.right, left - gap, 1e-9 * size);
      const double level = 0.5 * (words->box.top + words->box.bottom) - middle, below = words->box.top - (middle + gap);
      EXPECT_TRUE(std::fabs(level) <= 1e-9 * size || std::fabs(below) <= 1e-9 * size)
          << "level by " << level << ", below by " << below << " with a gap of " << gap;
    } else {
      // further out on the trial's side, the leader running to its box
      ASSERT_NE(leader, nullptr);
      EXPECT_LT(words->box.right, left - gap);
      const double ex = leader->numbers[2], ey = leader->numbers[3];
      EXPECT_TRUE(ex >= words->box.left - 1e-9 * size && ex <= words->box.right + 1e-9 * size &&
                  ey >= words->box.top - 1e-9 * size && ey <= words->box.bottom + 1e-9 * size)
          << "the leader ends at " << ex << ", " << ey;
    }
  }
}

// A label's words come from a catalog and may hold a quote, a backslash
// or a line feed: the drawing's JSON keeps them a string.
TEST(Layout, AStackOfShimsIsABandForEachPieceAcrossThePacking) {
  const calc::Form& form = calc::form_of(jawpack::program(), calc::Mode::shims);
  const struct {
    const char* fields[4];
    bool millimetres;
    int bands;
    bool detailed;  // the thinnest piece is too thin to see but in a detail
  } cases[] = {
      {{"0.125", "1.5625", "0.28125", "3/8 in; 1/4\"; 25 thou; 0.5 mm"}, false, 2, true},
      {{"0.125", "1.5625", "0.35", "1/4 1/8 0.06 0.025 0.01"}, false, 5, true},
      {{"0.5", "1", "0.1", "0.1 0.05"}, false, 2, true},
      {{"3.175", "39.6875", "7.14375", ""}, true, 2, true},
      // a stack of one piece is the packing alone
      {{"0.125", "1.5625", "0.28125", "0.4"}, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields[3]);
    for (int i = 0; i < 4; ++i) {
      // an empty field is the console's default list
      const char* text = c.fields[i][0] != '\0' ? c.fields[i] : "10 8 6 5 4 3 0.5 0.4 0.3 0.25 0.2 0.15 0.1 0.05";
      web::set_field(&page.fields[i], text, static_cast<int>(std::strlen(text)));
    }
    ASSERT_EQ(web::compute(&page, &form, calc::units_of(c.millimetres)), web::Status::lines);
    const calc::Chuck* chuck = std::get_if<calc::Chuck>(&page.drawing.set_up);
    ASSERT_NE(chuck, nullptr);
    EXPECT_EQ(chuck->band_count, c.bands);
    const Sketch& s = page.sketch;
    const Shape* work = find(s.shapes, ShapeKind::circle, Role::work, "work");
    const Shape* packing = find(s.shapes, ShapeKind::polygon, Role::packing, "jaw_1");
    ASSERT_TRUE(work != nullptr && packing != nullptr);
    const double cx = work->numbers[0], cy = work->numbers[1];
    // the bands run on from the work's surface, each as thick as its piece,
    // to the packing's outer edge
    double reached = to_segment(cx, cy, packing->numbers[0], packing->numbers[1], packing->numbers[2], packing->numbers[3]);
    const char* const parts[] = {"band_1", "band_2", "band_3", "band_4", "band_5", "band_6", "band_7"};
    for (int b = 0; b < c.bands; ++b) {
      const Shape* band = find(s.shapes, ShapeKind::polygon, b % 2 == 0 ? Role::band : Role::band_other, parts[b]);
      ASSERT_NE(band, nullptr) << parts[b];
      const double* n = band->numbers;
      const double inner = to_segment(cx, cy, n[0], n[1], n[2], n[3]), outer = to_segment(cx, cy, n[4], n[5], n[6], n[7]);
      EXPECT_NEAR(inner, reached, s.pixel) << parts[b];
      EXPECT_NEAR(outer - inner, chuck->bands[b] * s.scale, s.pixel) << parts[b];
      reached = outer;
    }
    if (c.bands > 0) {
      const double edge = to_segment(cx, cy, packing->numbers[4], packing->numbers[5], packing->numbers[6], packing->numbers[7]);
      EXPECT_NEAR(reached, edge, s.pixel);
    }
    EXPECT_EQ(find(s.shapes, ShapeKind::polygon, c.bands % 2 == 0 ? Role::band : Role::band_other, parts[c.bands]),
              nullptr);
    // the thinnest piece, too thin to see, in a detail of its own: centred
    // in the frame and drawn some 24 pixels thick at the drawing's least
    // size (reckoned before the frame widens the view, 20 at the least);
    // pieces at jaw 1 run across the view, so their thickness is their
    // box's height
    EXPECT_EQ(s.detail > 0.0, c.detailed);
    if (!c.detailed) continue;
    int thinnest = 0;
    for (int b = 1; b < c.bands; ++b) thinnest = chuck->bands[b] < chuck->bands[thinnest] ? b : thinnest;
    const Shape* enlarged = find(s.detail_shapes, ShapeKind::polygon, thinnest % 2 == 0 ? Role::band : Role::band_other,
                                 parts[thinnest]);
    ASSERT_NE(enlarged, nullptr);
    const web::Box& b = enlarged->box;
    EXPECT_NEAR(b.bottom - b.top, s.detail * chuck->bands[thinnest] * s.scale, 1e-9 * (s.view.right - s.view.left));
    EXPECT_GE(b.bottom - b.top, 20.0 * s.pixel);
    EXPECT_NEAR(0.5 * (b.top + b.bottom), 0.5 * (s.frame.top + s.frame.bottom), s.pixel);
    EXPECT_NEAR(0.5 * (b.left + b.right), 0.5 * (s.frame.left + s.frame.right), s.pixel);
  }
}

// A shape is drawn in the class of its role, each role's its own, and
// each class names a rule of the page's style: a label's is "label" and
// the class of a part or mark it names. A role written in no class of the
// style would draw unseen, or as another part.
TEST(Layout, EachRoleIsDrawnInAClassOfItsOwnThatThePagesStyleNames) {
  std::ifstream file(WEB_PAGE_STYLE);
  ASSERT_TRUE(file.good()) << WEB_PAGE_STYLE;
  const std::string style((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // a rule's selector holds ".name" not followed by more of a name
  const auto has_rule = [&](const std::string& name) {
    for (std::size_t at = style.find("." + name); at != std::string::npos; at = style.find("." + name, at + 1)) {
      const char after = style[at + 1 + name.size()];
      if (!(std::isalnum(static_cast<unsigned char>(after)) || after == '-' || after == '_')) return true;
    }
    return false;
  };
  const Role roles[] = {
#define ROLE(name, style) Role::name,
      CORE_SHAPE_ROLES(ROLE)
#undef ROLE
  };
  std::vector<std::string> classes;
  for (Role role : roles) classes.push_back(web::class_of(role));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const std::string& c = classes[i];
    SCOPED_TRACE(c);
    for (std::size_t k = 0; k < i; ++k) EXPECT_NE(c, classes[k]);
    const std::size_t blank = c.find(' ');
    const std::string first = c.substr(0, blank);
    EXPECT_TRUE(has_rule(first));
    if (first == "label") {
      // the class of what it names, one of the roles' own
      const std::string named = c.substr(blank + 1);
      EXPECT_NE(std::find(classes.begin(), classes.end(), named), classes.end());
    }
  }
  // and the JSON gives each shape its role's class
  answer({kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.4006, 0.540}});
  const std::string json = web::sketch_json(page.sketch, page.sketch_json, sizeof page.sketch_json);
  for (const auto& [kind, role, part] : {std::tuple{"polygon", Role::trial, "trial"}, {"circle", Role::work, "work"},
                                         {"text", Role::trial_label, "trial"}, {"path", Role::centre_mark, "axis"}}) {
    const std::string shape = std::string("[\"") + kind + "\",\"" + web::class_of(role) + "\",\"" + part + "\",";
    EXPECT_NE(json.find(shape), std::string::npos) << shape;
  }
}

TEST(Layout, WritesALabelsWordsAsOneJsonString) {
  answer({kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 0.28125}});
  Shape* label = nullptr;
  for (int i = 0; i < page.sketch.shapes.count && label == nullptr; ++i) {
    if (page.sketch.shapes.shapes[i].kind == ShapeKind::text) label = &page.sketch.shapes.shapes[i];
  }
  ASSERT_NE(label, nullptr);
  std::snprintf(label->text, sizeof label->text, "%s", "1/8\" \\ a\nb");
  const std::string json = web::sketch_json(page.sketch, page.sketch_json, sizeof page.sketch_json);
  EXPECT_NE(json.find(",\"1/8\\\" \\\\ a\\nb\","), std::string::npos) << json;
}

// What a shape covers, by which the view is sized and labels kept clear:
// a circle's box is its square, and a polygon's or a path's holds each of
// its points.
TEST(Layout, EachShapesBoxHoldsWhatItDraws) {
  const Question questions[] = {
      {kEcctube, calc::Mode::dialogue, false, {1.0, 0.1}},
      {kEcctube, calc::Mode::reverse, true, {25.4, 76.2}},
      {kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 0.28125}},
      {kJawpack, calc::Mode::angle, true, {3.175, 39.6875, 5.0, 100.0}},
      {kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.4006, 0.540}},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(describe(q));
    ASSERT_EQ(answer(q), web::Status::lines);
    for (const web::ShapeList* list : {&page.sketch.shapes, &page.sketch.detail_shapes}) {
      for (int i = 0; i < list->count; ++i) {
        const Shape& s = list->shapes[i];
        const double* n = s.numbers;
        const double near = 1e-9 * (std::fabs(s.box.right - s.box.left) + std::fabs(s.box.bottom - s.box.top) + 1.0);
        if (s.kind == ShapeKind::circle) {
          EXPECT_NEAR(s.box.left, n[0] - n[2], near) << s.part;
          EXPECT_NEAR(s.box.top, n[1] - n[2], near) << s.part;
          EXPECT_NEAR(s.box.right, n[0] + n[2], near) << s.part;
          EXPECT_NEAR(s.box.bottom, n[1] + n[2], near) << s.part;
        } else if (s.kind != ShapeKind::text) {
          for (int k = 0; k + 1 < s.count; k += 2) {
            EXPECT_TRUE(n[k] >= s.box.left - near && n[k] <= s.box.right + near && n[k + 1] >= s.box.top - near &&
                        n[k + 1] <= s.box.bottom + near)
                << web::class_of(s.role) << " " << s.part << " point " << k / 2;
          }
        }
      }
    }
  }
}

// Packings under jaws 2 and 3, where a trial read long, push the work
// towards jaw 1: an arrow from each, from where the packing meets the
// work, pointing at the axis, 0.3 of the work's radius long, and none
// where the packing is under jaw 1.
TEST(Layout, PackingsUnderTheOtherJawsPushTheWorkWithAnArrowEach) {
  const struct {
    Question q;
    int arrows;
  } cases[] = {
      {{kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.0, 0.84375}}, 2},
      {{kJawpack, calc::Mode::correct, true, {3.175, 39.6875, 7.14375, 3.556, 21.43125}}, 2},
      {{kJawpack, calc::Mode::correct, false, {0.125, 1.5625, 0.28125, 0.4006, 0.540}}, 0},
      {{kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 0.28125}}, 0},
      // at an angle the packings' own dimensions say where they go
      {{kJawpack, calc::Mode::angle, false, {0.125, 1.5625, 0.2, 180.0}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.q));
    ASSERT_EQ(answer(c.q), web::Status::lines);
    const Shape* work = find(page.sketch.shapes, ShapeKind::circle, Role::work, "work");
    ASSERT_NE(work, nullptr);
    const double cx = work->numbers[0], cy = work->numbers[1], r = work->numbers[2], pixel = page.sketch.pixel;
    int arrows = 0;
    for (int i = 0; i < page.sketch.shapes.count; ++i) {
      const Shape& s = page.sketch.shapes.shapes[i];
      if (!part_is(s, "push") || s.kind != ShapeKind::path) continue;
      ++arrows;
      EXPECT_LT(std::hypot(s.numbers[2], s.numbers[3]), std::hypot(s.numbers[0], s.numbers[1]));
      EXPECT_NEAR(std::hypot(s.numbers[0] - cx, s.numbers[1] - cy), r, pixel);
      EXPECT_NEAR(std::hypot(s.numbers[2] - s.numbers[0], s.numbers[3] - s.numbers[1]), 0.3 * r, pixel);
    }
    EXPECT_EQ(arrows, c.arrows);
  }
}

// A table draws the row its user chose, or else its last row with a
// set-up to draw (held by the jaws, or leaving an eccentric), and names
// that row by its offset.
TEST(Layout, ATableDrawsTheRowChosenOrElseItsLastThatCanBeDrawn) {
  const struct {
    Question q;
    int chosen;
    double offset;      // the row drawn's, in the table's unit
    const char* named;  // as the row's words give it
  } cases[] = {
      {{kJawpack, calc::Mode::table, false, {0.125, 1.5625, 0.1, 0.3, 0.1}}, -1, 0.3, "0.3000 in"},
      // the jaws hold 1 in work to 0.3608 in
      {{kJawpack, calc::Mode::table, false, {0.125, 1.0, 0.05, 0.4, 0.05}}, -1, 0.35, "0.3500 in"},
      {{kJawpack, calc::Mode::table, false, {0.125, 1.0, 0.05, 0.4, 0.05}}, 1, 0.1, "0.1000 in"},
      {{kJawpack, calc::Mode::table, true, {3.175, 39.6875, 1.0, 7.0, 2.0}}, -1, 7.0, "7.000 mm"},
      // an offset of the stock's radius leaves no eccentric
      {{kEcctube, calc::Mode::table, false, {1.0, 0.1, 0.6, 0.1}}, -1, 0.4, "0.4000 in"},
      {{kEcctube, calc::Mode::table, false, {1.0, 0.1, 0.6, 0.1}}, 0, 0.1, "0.1000 in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.q) + " row " + std::to_string(c.chosen));
    page.chosen_row = c.chosen;
    ASSERT_EQ(answer(c.q), web::Status::lines);
    const calc::Drawing& d = page.drawing;
    if (const calc::Chuck* chuck = std::get_if<calc::Chuck>(&d.set_up)) {
      EXPECT_NEAR(chuck->work_offset, c.offset, 1e-9);
    } else if (const calc::Tube* tube = std::get_if<calc::Tube>(&d.set_up)) {
      EXPECT_NEAR(tube->offset, c.offset, 1e-9);
      EXPECT_TRUE(tube->eccentric_radius.has_value());
    } else {
      ADD_FAILURE() << "no drawing";
    }
    EXPECT_NE(std::strstr(page.row_words, c.named), nullptr) << page.row_words;
  }
  page.chosen_row = -1;
}

// A table answered after another shows the cells it shows answered alone:
// a keystroke that keeps the offsets composes only the lengths it changes,
// and one that moves them composes every cell anew.
TEST(Layout, ATableAfterAnotherShowsItsOwnCells) {
  const Question before{kJawpack, calc::Mode::table, false, {0.125, 1.5625, 0.1, 0.3, 0.1}};
  const Question after[] = {
      {kJawpack, calc::Mode::table, false, {0.125, 1.5625, 0.05, 0.25, 0.1}},
      {kJawpack, calc::Mode::table, false, {0.25, 1.5625, 0.1, 0.3, 0.1}},
      {kJawpack, calc::Mode::table, false, {0.125, 1.5625, 0.1, 0.35, 0.05}},
      {kJawpack, calc::Mode::table, true, {3.175, 39.6875, 2.54, 7.62, 2.54}},
  };
  static const web::Page kUnanswered{};
  const auto cells = [] {
    std::vector<std::string> all;
    for (int row = -1; row < page.rows; ++row) {
      for (int column = 0; column < 3; ++column) all.push_back(web::table_cell(&page, row, column));
    }
    return all;
  };
  // a row's cells by column: the offset, the packing it takes, the dial's
  // swing; under the table's caption, which gives the lengths asked
  ASSERT_EQ(answer({kJawpack, calc::Mode::table, false, {0.125, 1.5625, 0.28125, 0.28125, 0.1}}), web::Status::lines);
  EXPECT_EQ(cells(), (std::vector<std::string>{"Offset (in)", "Packing (in)", "Indicator (in)", "0.28125", "0.4006",
                                               "0.56250"}));
  EXPECT_STREQ(page.table_title,
               "Packing under one jaw for 0.125 in jaws and 1.5625 in work, offsets 0.28125 to 0.28125 in");
  for (const Question& q : after) {
    SCOPED_TRACE(describe(q));
    page = kUnanswered;
    ASSERT_EQ(answer(q), web::Status::lines);
    const std::vector<std::string> alone = cells();
    ASSERT_GT(page.rows, 0);
    // the rows before shown, as the script shows those in view
    page = kUnanswered;
    answer(before);
    cells();
    ASSERT_EQ(answer(q), web::Status::lines);
    EXPECT_EQ(cells(), alone);
  }
}

// The detail view is the drawing's own parts enlarged by its factor about
// one point: each circle and block of the detail is the drawing's of the
// same class and part, every point of it as far from the detail's first
// point, times the factor, as its own is from the drawing's; its centre
// marks, as the drawing's, are crosses.
TEST(Layout, TheDetailEnlargesThePartsByItsFactor) {
  const Question questions[] = {
      {kJawpack, calc::Mode::dialogue, true, {10.0, 200.0, 0.05 / 1.5}},
      {kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 0.0004}},
      {kEcctube, calc::Mode::dialogue, false, {4.0, 0.002}},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(describe(q));
    ASSERT_EQ(answer(q), web::Status::lines);
    const Sketch& s = page.sketch;
    ASSERT_GT(s.detail, 0.0);
    const double f = s.detail;
    bool first = true;
    double x0 = 0.0, y0 = 0.0, dx0 = 0.0, dy0 = 0.0;
    int compared = 0;
    for (int i = 0; i < s.detail_shapes.count; ++i) {
      const Shape& d = s.detail_shapes.shapes[i];
      if (d.kind != ShapeKind::circle && d.kind != ShapeKind::polygon) continue;
      const Shape* m = find(s.shapes, d.kind, d.role, d.part);
      ASSERT_NE(m, nullptr) << web::class_of(d.role) << " " << d.part;
      ASSERT_EQ(m->count, d.count) << d.part;
      const int points = d.kind == ShapeKind::circle ? 1 : d.count / 2;
      if (d.kind == ShapeKind::circle) {
        EXPECT_NEAR(d.numbers[2], f * m->numbers[2], 1e-9 * f * m->numbers[2]) << d.part;
      }
      for (int k = 0; k < points; ++k) {
        if (first) {
          x0 = m->numbers[0], y0 = m->numbers[1], dx0 = d.numbers[0], dy0 = d.numbers[1];
          first = false;
        }
        const double near = 1e-9 * f * (s.view.right - s.view.left);
        EXPECT_NEAR(d.numbers[2 * k] - dx0, f * (m->numbers[2 * k] - x0), near) << d.part << " point " << k;
        EXPECT_NEAR(d.numbers[2 * k + 1] - dy0, f * (m->numbers[2 * k + 1] - y0), near) << d.part << " point " << k;
      }
      ++compared;
    }
    EXPECT_GE(compared, 2);
    // and each centre mark, the drawing's and the detail's, a cross of two
    // equal bars about its centre
    int marks = 0;
    for (int i = 0; i < s.shapes.count + s.detail_shapes.count; ++i) {
      const Shape& d = i < s.shapes.count ? s.shapes.shapes[i] : s.detail_shapes.shapes[i - s.shapes.count];
      if (!is(d, ShapeKind::path, Role::centre_mark)) continue;
      ++marks;
      ASSERT_EQ(d.count, 8) << d.part;
      const double* n = d.numbers;
      const double bar = n[7] - n[5], near = 1e-9 * bar;
      EXPECT_GT(bar, 0.0) << d.part;
      EXPECT_NEAR(n[2] - n[0], bar, near) << d.part;
      EXPECT_NEAR(0.5 * (n[0] + n[2]), n[4], near) << d.part;
      EXPECT_NEAR(0.5 * (n[5] + n[7]), n[1], near) << d.part;
    }
    EXPECT_GT(marks, 0);
  }
}

// A label wider than a line is set in lines, in the language spoken: none
// wider than the widest line, and none broken between a number and its
// unit or after a diameter's sign or a "≥". In German the label of a
// tube with no eccentric takes two.
TEST(Layout, AWideLabelIsSetInLinesInTheLanguageSpoken) {
#ifdef NO_CATALOGS
  GTEST_SKIP() << "built without the catalogs";
#else
  if (std::setlocale(LC_MESSAGES, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "the locale de_DE.UTF-8 is missing";
  bindtextdomain(TEXT_DOMAIN, LOCALE_DIR);
  bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
  textdomain(TEXT_DOMAIN);
  const web::Status status = answer({kEcctube, calc::Mode::dialogue, false, {1.0, 0.5}});
  std::setlocale(LC_MESSAGES, "C");
  ASSERT_EQ(status, web::Status::lines);
  // how far across a line of text runs, in its size: no wide characters here
  const auto across = [](const std::string& line) {
    int characters = 0;
    for (unsigned char c : line) characters += (c & 0xc0) != 0x80;
    return characters * web::kAdvance;
  };
  constexpr double kWidestLine = 24.0;
  const Shape* none = find(page.sketch.shapes, ShapeKind::text, Role::eccentric_label, "no_eccentric");
  ASSERT_NE(none, nullptr);
  EXPECT_NE(std::strchr(none->text, '\n'), nullptr) << none->text;
  for (int i = 0; i < page.sketch.shapes.count; ++i) {
    const Shape& s = page.sketch.shapes.shapes[i];
    if (s.kind != ShapeKind::text) continue;
    const std::string whole = s.text;
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
      const std::size_t end = whole.find('\n', from);
      lines.push_back(whole.substr(from, end == std::string::npos ? std::string::npos : end - from));
      if (end == std::string::npos) break;
      from = end + 1;
    }
    // its box as wide as its widest line
    double widest = 0.0;
    for (const std::string& line : lines) widest = std::fmax(widest, across(line));
    EXPECT_NEAR(s.box.right - s.box.left, widest * s.numbers[2], 1e-9 * widest * s.numbers[2]) << s.text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_LE(across(lines[k]), kWidestLine) << s.text;
      if (k + 1 == lines.size()) break;
      const std::string& line = lines[k];
      const char next = lines[k + 1].empty() ? '\0' : lines[k + 1][0];
      ASSERT_FALSE(line.empty()) << s.text;
      EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(line.back())) ||
                   std::isdigit(static_cast<unsigned char>(next)) || ends_with(line, "\u00d8") ||
                   ends_with(line, "\u2265"))
          << "broken at line " << k + 1 << " of " << s.text;
    }
  }
#endif
}

// The drawing's name says the packing under each jaw at an angle, in the
// order of the jaws and as the result lines give them.
TEST(Layout, ItsWordsGiveThePackingUnderEachJawAtAnAngle) {
  for (double degrees : {30.0, 100.0, 200.0, 300.0}) {
    for (bool millimetres : {false, true}) {
      const double in = millimetres ? 25.4 : 1.0;
      const Question q{kJawpack, calc::Mode::angle, millimetres, {0.125 * in, 1.5625 * in, 0.2 * in, degrees}};
      SCOPED_TRACE(describe(q));
      ASSERT_EQ(answer(q), web::Status::lines);
      const calc::Chuck* chuck = std::get_if<calc::Chuck>(&page.drawing.set_up);
      ASSERT_NE(chuck, nullptr);
      const calc::Units units = calc::units_of(millimetres);
      const std::string want = "Packing under jaw 1 " + digits(chuck->packing[0], units) + ", jaw 2 " +
                               digits(chuck->packing[1], units) + ", jaw 3 " + digits(chuck->packing[2], units) + ".";
      EXPECT_NE(std::strstr(page.sketch.words, want.c_str()), nullptr) << page.sketch.words << "\nwants " << want;
    }
  }
}

// A JSON value as the script reads one: enough of JSON to take the core's
// documents apart, and a failure where the text is not JSON.
// The drawing's words, in order: work that falls through at an angle says
// so, with the limit, and then the angle, work held at one its packings;
// a correction its trial and the chuck's error.
TEST(Layout, ItsWordsSayWhatTheDrawingShowsInOrder) {
  struct Case {
    Question q;
    const char* said[2];  // in the order said
  } cases[] = {
      {{kJawpack, calc::Mode::angle, false, {0.125, 1.0, 0.6, 30.0}},
       {"No packing holds it: these jaws hold the work at offsets up to the limit", " Angle 30"}},
      {{kJawpack, calc::Mode::angle, true, {3.175, 25.4, 15.24, 200.0}},
       {"No packing holds it: these jaws hold the work at offsets up to the limit", " Angle 200"}},
      {{kJawpack, calc::Mode::angle, false, {0.125, 1.5625, 0.2, 30.0}}, {"Packing under jaw 1 ", " Angle 30"}},
      {{kJawpack, calc::Mode::correct, false, {0.5, 4.0, 0.25, 0.4, 0.45}},
       {" Trial packing 0.4000 in.", " The chuck's error: jaw 1 stands 0.0625 in back from the other two."}},
      {{kJawpack, calc::Mode::correct, false, {0.25, 2.0, 0.2, 0.3, 0.45}},
       {" Trial packing 0.3000 in.", " The chuck's error: jaw 1 stands 0.0351 in proud of the other two."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.q));
    ASSERT_EQ(answer(c.q), web::Status::lines);
    const std::string words = page.sketch.words;
    std::size_t at = 0;
    for (const char* part : c.said) {
      at = words.find(part, at);
      EXPECT_NE(at, std::string::npos) << words << "\nwants " << part;
      if (at == std::string::npos) break;
    }
  }
}

// A part too thin to see is shown enlarged in the detail, and the
// drawing's words name that part and the factor.
TEST(Layout, ItsWordsNameThePartTheDetailEnlarges) {
  const struct {
    Question q;
    const char* part;
  } cases[] = {
      {{kJawpack, calc::Mode::dialogue, true, {10.0, 200.0, 0.05 / 1.5}}, "packing"},
      {{kEcctube, calc::Mode::dialogue, false, {1.0, 0.002}}, "offset"},
      // no eccentric, and the stock small beside the offset
      {{kEcctube, calc::Mode::dialogue, false, {0.002, 1.0}}, "stock"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.q));
    ASSERT_EQ(answer(c.q), web::Status::lines);
    ASSERT_GT(page.sketch.detail, 1.0);
    char want[128];
    std::snprintf(want, sizeof want, " The %s is shown enlarged %g times in the detail.", c.part, page.sketch.detail);
    EXPECT_NE(std::strstr(page.sketch.words, want), nullptr) << page.sketch.words << "\nwants " << want;
  }
}

// Work brought to centre: its packings drawn to a scale of their own, the
// thickest as a fifth of the work's radius, whichever jaw it is under.
TEST(Layout, ThePackingsThatCentreTheWorkAreDrawnByTheThickest) {
  const Question questions[] = {
      {kJawpack, calc::Mode::true_up, false, {0.001, 0.004, 0.0025}},
      {kJawpack, calc::Mode::true_up, false, {0.004, 0.001, 0.0025}},
      {kJawpack, calc::Mode::true_up, false, {0.001, 0.0025, 0.004}},
      {kJawpack, calc::Mode::true_up, true, {0.1, 0.02, 0.06}},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(describe(q));
    ASSERT_EQ(answer(q), web::Status::lines);
    const calc::Centring* centring = std::get_if<calc::Centring>(&page.drawing.set_up);
    ASSERT_NE(centring, nullptr);
    const double* p = centring->packing;
    const double thickest = std::fmax(p[0], std::fmax(p[1], p[2]));
    ASSERT_GT(thickest, 0.0);
    const Shape* work = find(page.sketch.shapes, ShapeKind::circle, Role::work, "work");
    ASSERT_NE(work, nullptr);
    int blocks = 0;
    for (int i = 0; i < page.sketch.shapes.count; ++i) {
      const Shape& b = page.sketch.shapes.shapes[i];
      if (!is(b, ShapeKind::polygon, Role::packing)) continue;
      ASSERT_EQ(b.count, 8);
      // from the work outwards: its first corners on the work, its last two out
      const double across = std::hypot(b.numbers[4] - b.numbers[2], b.numbers[5] - b.numbers[3]);
      const double* any = std::find_if(p, p + 3, [&](double packing) {
        return std::fabs(across - 0.2 * work->numbers[2] * packing / thickest) <= page.sketch.pixel;
      });
      EXPECT_NE(any, p + 3) << "a block " << across << " across, on work of radius " << work->numbers[2];
      ++blocks;
    }
    EXPECT_EQ(blocks, (p[0] > 0.0) + (p[1] > 0.0) + (p[2] > 0.0));
  }
}

struct Json {
  enum class Kind { null, number, text, list, object } kind = Kind::null;
  double number = 0.0;
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  const Json* member(const std::string& name) const {
    for (const auto& m : members) {
      if (m.first == name) return &m.second;
    }
    return nullptr;
  }
};

bool read_json(const char** p, Json* out);

bool read_json_text(const char** p, std::string* out) {
  if (**p != '"') return false;
  for (++*p; **p != '"'; ++*p) {
    if (**p == '\0') return false;
    if (**p == '\\' && (*p)[1] == 'u') {
      // a control character, the only ones the core writes so
      unsigned code = 0;
      if (std::sscanf(*p + 2, "%4x", &code) != 1 || code >= 0x20) return false;
      *out += static_cast<char>(code);
      *p += 5;
    } else if (**p == '\\') {
      ++*p;
      const char* escaped = std::strchr("\"\\/bfnrt", **p);
      if (**p == '\0' || escaped == nullptr) return false;
      *out += "\"\\/\b\f\n\r\t"[escaped - "\"\\/bfnrt"];
    } else {
      *out += **p;
    }
  }
  ++*p;
  return true;
}

// The items of a list or the members of an object up to close.
template <typename Item>
bool read_json_items(const char** p, char close, Item item) {
  ++*p;
  if (**p == close) {
    ++*p;
    return true;
  }
  for (;;) {
    if (!item()) return false;
    if (**p == close) {
      ++*p;
      return true;
    }
    if (**p != ',') return false;
    ++*p;
  }
}

bool read_json(const char** p, Json* out) {
  if (**p == '"') {
    out->kind = Json::Kind::text;
    return read_json_text(p, &out->text);
  }
  if (**p == '[') {
    out->kind = Json::Kind::list;
    return read_json_items(p, ']', [&] {
      out->items.emplace_back();
      return read_json(p, &out->items.back());
    });
  }
  if (**p == '{') {
    out->kind = Json::Kind::object;
    return read_json_items(p, '}', [&] {
      out->members.emplace_back();
      if (!read_json_text(p, &out->members.back().first) || **p != ':') return false;
      ++*p;
      return read_json(p, &out->members.back().second);
    });
  }
  if (std::strncmp(*p, "null", 4) == 0) {
    *p += 4;
    return true;
  }
  char* end = nullptr;
  out->number = std::strtod(*p, &end);
  if (end == *p || std::strchr("-0123456789", **p) == nullptr) return false;
  out->kind = Json::Kind::number;
  *p = end;
  return true;
}

Json parsed(const char* text) {
  Json value;
  const char* p = text;
  EXPECT_TRUE(read_json(&p, &value) && *p == '\0') << "not JSON from " << p - text << ": " << text;
  return value;
}

// The script draws the sketch and reads the set-up from the core's JSON:
// each box as left, top, width and height, each shape's kind, class, part,
// words and numbers as laid out (to nine digits, a number nearer zero than
// a trillionth of the view being zero), and each length of the set-up by
// its name, to the last bit.
TEST(Layout, ItsJsonHoldsTheSketchAndTheSetUpAsLaidOut) {
  const Question questions[] = {
      {kJawpack, calc::Mode::dialogue, false, {0.125, 1.5625, 0.28125}},
      {kJawpack, calc::Mode::correct, true, {3.175, 39.6875, 7.14375, 10.175, 13.716}},
      {kJawpack, calc::Mode::dialogue, false, {0.125, 1.0, 0.6}},  // falls through at its limit
      {kJawpack, calc::Mode::true_up, false, {0.001, 0.004, 0.0025}},
      {kEcctube, calc::Mode::dialogue, false, {1.0, 0.1}},
      {kEcctube, calc::Mode::reverse, false, {1.0, 3.0}},               // no eccentric: none drawn
      {kJawpack, calc::Mode::dialogue, false, {0.125, 1e37, 0.28125}},  // nothing drawn
  };
  const char* const kinds[] = {"circle", "polygon", "path", "text"};
  for (const Question& q : questions) {
    SCOPED_TRACE(describe(q));
    ASSERT_EQ(answer(q), web::Status::lines);
    const Sketch& s = page.sketch;
    const Json sketch = parsed(web::sketch_json(s, page.sketch_json, sizeof page.sketch_json));
    ASSERT_EQ(sketch.kind, Json::Kind::object);
    const double across = std::fmax(s.view.right - s.view.left, s.view.bottom - s.view.top);
    const auto expect_number = [&](const Json* got, double want, const std::string& what) {
      ASSERT_TRUE(got != nullptr && got->kind == Json::Kind::number) << what;
      if (std::fabs(want) < 1e-12 * across) {
        EXPECT_EQ(got->number, 0.0) << what;
      } else {
        EXPECT_NEAR(got->number, want, 1e-8 * std::fabs(want)) << what;
      }
    };
    const auto expect_box = [&](const Json* got, const web::Box& want, const std::string& what) {
      ASSERT_TRUE(got != nullptr && got->kind == Json::Kind::list && got->items.size() == 4) << what;
      const double numbers[4] = {want.left, want.top, want.right - want.left, want.bottom - want.top};
      for (int i = 0; i < 4; ++i) expect_number(&got->items[i], numbers[i], what + " " + std::to_string(i));
    };
    const auto expect_list = [&](const Json* got, const web::ShapeList& want, const std::string& what) {
      ASSERT_TRUE(got != nullptr && got->kind == Json::Kind::list) << what;
      ASSERT_EQ(got->items.size(), static_cast<std::size_t>(want.count)) << what;
      for (int i = 0; i < want.count; ++i) {
        const Shape& shape = want.shapes[i];
        const Json& item = got->items[i];
        const std::string name = what + " " + std::to_string(i) + " (" + shape.part + ")";
        ASSERT_EQ(item.kind, Json::Kind::list) << name;
        ASSERT_EQ(item.items.size(), static_cast<std::size_t>(4 + shape.count)) << name;
        EXPECT_EQ(item.items[0].text, kinds[static_cast<int>(shape.kind)]) << name;
        EXPECT_EQ(item.items[1].text, web::class_of(shape.role)) << name;
        EXPECT_EQ(item.items[2].text, shape.part) << name;
        EXPECT_EQ(item.items[3].text, shape.text) << name;
        for (int k = 0; k < shape.count; ++k)
          expect_number(&item.items[4 + k], shape.numbers[k], name + " " + std::to_string(k));
      }
    };
    if (s.not_drawn == nullptr) {
      expect_number(sketch.member("scale"), s.scale, "scale");
      expect_box(sketch.member("view"), s.view, "view");
      expect_box(sketch.member("frame"), s.frame, "frame");
    }
    expect_list(sketch.member("shapes"), s.shapes, "shapes");
    expect_list(sketch.member("detail"), s.detail_shapes, "detail");

    const Json set_up = parsed(web::set_up_json(page.drawing, page.set_up_json, sizeof page.set_up_json));
    ASSERT_EQ(set_up.kind, Json::Kind::object);
    std::vector<std::pair<std::string, std::optional<double>>> lengths;
    if (const calc::Chuck* c = std::get_if<calc::Chuck>(&page.drawing.set_up)) {
      lengths = {{"jaw_width", c->jaw_width},
                 {"work_radius", c->work_radius},
                 {"work_offset", c->work_offset},
                 {"trial", c->trial},
                 {"limit", c->limit}};
      for (int j = 0; j < 3; ++j) {
        lengths.push_back({"face_" + std::to_string(j + 1), c->face[j]});
        lengths.push_back({"packing_" + std::to_string(j + 1), c->packing[j]});
      }
    } else if (const calc::Tube* t = std::get_if<calc::Tube>(&page.drawing.set_up)) {
      lengths = {{"stock_radius", t->stock_radius}, {"eccentric_radius", t->eccentric_radius}, {"offset", t->offset}};
    } else if (const calc::Centring* centring = std::get_if<calc::Centring>(&page.drawing.set_up)) {
      for (int j = 0; j < 3; ++j) lengths.push_back({"packing_" + std::to_string(j + 1), centring->packing[j]});
    }
    EXPECT_EQ(set_up.members.size(), lengths.size());
    for (const auto& [name, want] : lengths) {
      const Json* got = set_up.member(name);
      ASSERT_NE(got, nullptr) << name;
      if (want.has_value()) {
        EXPECT_EQ(got->kind, Json::Kind::number) << name;
        EXPECT_EQ(got->number, *want) << name;
      } else {
        EXPECT_EQ(got->kind, Json::Kind::null) << name;
      }
    }
  }
}

TEST(Layout, EveryDrawingOfTheSweepKeepsItsRules) {
  const std::vector<Question> all = sweep();
  for (const Question& q : all) check(q);
  std::printf("layout sweep: %zu questions, %d drawings, %d labels, %d jaws, %d at an angle, %d without an eccentric, "
              "%d refused, %d leaders\n",
              all.size(), drawings, labels_checked, jaws_checked, angles_checked, without_eccentric, refusals,
              leaders_checked);
  EXPECT_GT(angles_checked, 1500);
  EXPECT_GT(drawings, 2000);
  EXPECT_GT(without_eccentric, 50);
  EXPECT_GT(refusals, 500);
}

}  // namespace
