// The page's drawings over arbitrary doubles in every question's fields:
// each answer the page gives is drawn or says why not (a size below zero
// draws nothing; an offset that leaves no eccentric draws the stock, no
// eccentric, and why), and a drawing hands the browser only numbers within
// a float's range, every shape inside its view, no label over another or
// over a centre mark, an arrowhead or the detail's frame, and its whole
// list as JSON.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/form.h"
#include "ecctube/forms.h"
#include "jawpack/forms.h"
#include "web/core.h"
#include "web/sketch.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "layout_fuzz: %s\n", what);
  std::abort();
}

web::Page page;

bool inside(const web::Box& b, const web::Box& view) {
  return b.left >= view.left && b.right <= view.right && b.top >= view.top && b.bottom <= view.bottom;
}

}  // namespace

// The first byte picks the calculator, the units and the question; each
// eight after it are a field's double, written out in full.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const calc::Program& program = (data[0] & 1) ? ecctube::program() : jawpack::program();
  const bool millimetres = (data[0] & 2) != 0;
  const calc::Form& form = program.forms[(data[0] >> 2) % program.forms.size()];
  ++data;
  --size;
  for (int i = 0; i < form.questions.size(); ++i) {
    double value = 0.0;
    if (size >= sizeof value) {
      std::memcpy(&value, data, sizeof value);
      data += sizeof value;
      size -= sizeof value;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    web::set_field(&page.fields[i], text, static_cast<int>(std::strlen(text)));
  }
  const web::Status status = web::compute(&page, &form, calc::units_of(millimetres));
  if (status != web::Status::lines) return 0;
  const web::Sketch& s = page.sketch;
  bool below_zero = false;
  for (int i = 0; i < form.questions.size(); ++i)
    below_zero = below_zero || page.states[i] == web::FieldState::below_zero;
  check(!below_zero || s.not_drawn != nullptr, "a drawing of a size below zero");
  if (s.not_drawn != nullptr) {
    check(s.shapes.count == 0 && s.detail_shapes.count == 0, "shapes drawn with a reason not to");
    return 0;
  }
  check(s.shapes.count > 0, "a drawing of nothing");
  if (const calc::Tube* tube = std::get_if<calc::Tube>(&page.drawing.set_up)) {
    int eccentrics = 0, reasons = 0;
    for (int i = 0; i < s.shapes.count; ++i) {
      eccentrics += s.shapes.shapes[i].role == web::Role::eccentric;
      reasons += std::strcmp(s.shapes.shapes[i].part, "no_eccentric") == 0;
    }
    const bool none = !tube->eccentric_radius.has_value();
    check(eccentrics == (none ? 0 : 1) && reasons == (none ? 1 : 0), "a tube's eccentric, or why there is none");
  }
  for (const web::ShapeList* list : {&s.shapes, &s.detail_shapes}) {
    for (int i = 0; i < list->count; ++i) {
      for (int k = 0; k < list->shapes[i].count; ++k) {
        check(std::fabs(list->shapes[i].numbers[k]) <= 1e36, "a number past what a float holds");
      }
    }
  }
  const double slack = 1e-9 * s.pixel;
  const web::Box view{s.view.left - slack, s.view.top - slack, s.view.right + slack, s.view.bottom + slack};
  for (int i = 0; i < s.shapes.count; ++i) check(inside(s.shapes.shapes[i].box, view), "a shape outside the view");
  // no label over another, a centre mark, an arrowhead or the detail's frame
  for (int i = 0; i < s.shapes.count; ++i) {
    const web::Shape& a = s.shapes.shapes[i];
    if (a.kind != web::ShapeKind::text) continue;
    for (int k = 0; k < s.shapes.count; ++k) {
      const web::Shape& b = s.shapes.shapes[k];
      const bool avoided = b.kind == web::ShapeKind::text || b.role == web::Role::centre_mark ||
                           b.role == web::Role::arrow || b.role == web::Role::detail_frame;
      check(k == i || !avoided || !web::overlap(a.box, b.box), "a label over another, a centre mark, an arrowhead or the frame");
    }
  }
  const char* json = web::sketch_json(s, page.sketch_json, sizeof page.sketch_json);
  check(std::strstr(json, "\"shapes\":[]") == nullptr, "a drawing whose list did not fit its text");
  return 0;
}
