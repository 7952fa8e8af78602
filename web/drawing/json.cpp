// The drawing as JSON for the script: the sketch laid out (each shape's
// kind, the class its role is drawn in, its part, its words and its
// numbers), and the set-up's own lengths by name.
#include <cmath>
#include <cstdio>

#include "web/core.h"
#include "web/sketch.h"
#include "web/writer.h"

namespace web {

// Turns a sketch and a set-up into JSON text in a buffer the caller gives, and hands the same
// buffer back. Both writers append through a Writer bound to that buffer and look at its full flag
// at the end: text that did not fit is replaced by a small whole object, so the script gets no
// cut-off JSON. Role and kind names come from tables indexed by the enum's value, so the macro
// lists must keep the enums' order.
const char* class_of(Role role) {
  static const char* const classes[] = {
#define CORE_CLASS(name, style) style,
      CORE_SHAPE_ROLES(CORE_CLASS)
#undef CORE_CLASS
  };
  return classes[static_cast<int>(role)];
}

namespace {

// A number nearer zero than zero is written as 0.
void write_number(Writer* w, double v, double zero) { write(w, "%.9g", std::fabs(v) < zero ? 0.0 : v); }

// Written as left, top, width and height, not as two corners: a box from 2, 3 to 10, 7 comes out
// as [2,3,8,4].
void write_box(Writer* w, const Box& b, double zero) {
  write(w, "[");
  write_number(w, b.left, zero);
  write(w, ",");
  write_number(w, b.top, zero);
  write(w, ",");
  write_number(w, b.right - b.left, zero);
  write(w, ",");
  write_number(w, b.bottom - b.top, zero);
  write(w, "]");
}

void write_list(Writer* w, const ShapeList& list, double zero) {
  static const char* const kinds[] = {
#define CORE_NAME(name) #name,
      CORE_SHAPE_KINDS(CORE_NAME)
#undef CORE_NAME
  };
  write(w, "[");
  for (int i = 0; i < list.count; ++i) {
    const Shape& s = list.shapes[i];
    // the kind, class and part are the core's own names; the text is a
    // catalog's words
    write(w, "%s[\"%s\",\"%s\",\"%s\",", i ? "," : "", kinds[static_cast<int>(s.kind)], class_of(s.role), s.part);
    write_string(w, s.text);
    for (int k = 0; k < s.count; ++k) {
      write(w, ",");
      write_number(w, s.numbers[k], zero);
    }
    write(w, "]");
  }
  write(w, "]");
}

}  // namespace

const char* sketch_json(const Sketch& s, char* out, std::size_t size) {
  Writer w(out, size);
  // Rounding residue is judged against the view's longer side: in a view 1000 across, a number
  // under 1e-9 is written as 0.
  const double zero = 1e-12 * std::fmax(s.view.right - s.view.left, s.view.bottom - s.view.top);
  write(&w, "{\"scale\":%.17g,\"view\":", s.scale);
  write_box(&w, s.view, zero);
  write(&w, ",\"shapes\":");
  write_list(&w, s.shapes, zero);
  write(&w, ",\"frame\":");
  write_box(&w, s.frame, zero);
  write(&w, ",\"detail\":");
  write_list(&w, s.detail_shapes, zero);
  write(&w, "}");
  if (w.full) {
    std::snprintf(out, size, "{\"scale\":1,\"view\":[0,0,0,0],\"shapes\":[],\"frame\":[0,0,0,0],\"detail\":[]}");
  }
  return out;
}

// The lengths go out unscaled, with 17 significant digits, enough to read back the same double.
const char* set_up_json(const calc::Drawing& d, char* out, std::size_t size) {
  Writer w(out, size);
  auto number = [&](const char* name, double v) { write(&w, "\"%s\":%.17g,", name, v); };
  // An absent length keeps its key and is written as null.
  auto maybe = [&](const char* name, const std::optional<double>& v) {
    if (v.has_value()) {
      number(name, *v);
    } else {
      write(&w, "\"%s\":null,", name);
    }
  };
  write(&w, "{");
  if (const calc::Chuck* c = std::get_if<calc::Chuck>(&d.set_up)) {
    number("jaw_width", c->jaw_width);
    number("work_radius", c->work_radius);
    number("work_offset", c->work_offset);
    const char* const faces[3] = {"face_1", "face_2", "face_3"};
    const char* const packings[3] = {"packing_1", "packing_2", "packing_3"};
    for (int j = 0; j < 3; ++j) {
      number(faces[j], c->face[j]);
      number(packings[j], c->packing[j]);
    }
    maybe("trial", c->trial);
    maybe("limit", c->limit);
  } else if (const calc::Tube* t = std::get_if<calc::Tube>(&d.set_up)) {
    number("stock_radius", t->stock_radius);
    maybe("eccentric_radius", t->eccentric_radius);
    number("offset", t->offset);
  } else if (const calc::Centring* centring = std::get_if<calc::Centring>(&d.set_up)) {
    number("packing_1", centring->packing[0]);
    number("packing_2", centring->packing[1]);
    number("packing_3", centring->packing[2]);
  }
  // With no set-up only the opening brace is written, used is 1, and there is no comma to take
  // back.
  if (w.used > 1 && !w.full) rewind(&w, w.used - 1);  // the last comma
  write(&w, "}");
  if (w.full) std::snprintf(out, size, "{}");
  return out;
}

}  // namespace web
