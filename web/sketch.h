// A drawing laid out whole, as the page shows it: a list of shapes in the
// view's own coordinates (y down), each with its role (what it shows, and
// so the class the page's style draws it in), and a second list, the
// detail view, laid out at its own scale inside its frame. The script
// turns each shape into one SVG element and reckons no coordinate of its
// own. The layout itself is split by job under web/drawing/.
#ifndef WEB_SKETCH_H
#define WEB_SKETCH_H

#include <cstddef>

#include "calc/drawing.h"
#include "calc/mode.h"

namespace web {

// circle: cx, cy, r. polygon: x, y of each corner. path: x1, y1, x2, y2 of
// each straight segment. text: x and y of its first line's baseline's
// start, its size, and how far apart its lines' baselines are (its words'
// lines are split by '\n'); its box is the room its characters take.
#define CORE_SHAPE_KINDS(X) X(circle) X(polygon) X(path) X(text)

#define CORE_ENUMERATOR(name) name,
enum class ShapeKind { CORE_SHAPE_KINDS(CORE_ENUMERATOR) };
#undef CORE_ENUMERATOR

// A text's characters are set in a fixed-width face: each takes this much
// of the text's size across, and its box this much above the baseline and
// below it. The page's style sets the face; the figures hold for the
// common ones, and a little over.
constexpr double kAdvance = 0.62;
// A wide character, of Chinese or Japanese (calc::is_wide, the table the
// console's tables count columns by), takes a whole size across in the
// faces that hold them, and a little over.
constexpr double kWideAdvance = 1.04;
constexpr double kAscent = 0.95;
constexpr double kDescent = 0.27;

struct Box {
  double left, top, right, bottom;
};

bool overlap(const Box& a, const Box& b);

// What a shape shows, and the class the page's style draws it in: the
// only place a class is written (class_of reads it, for the JSON alone).
// The layout asks for a shape by its role; a label's class is "label" and
// that of what it names.
#define CORE_SHAPE_ROLES(X)             \
  X(body, "body")                       \
  X(jaw, "jaw")                         \
  X(packing, "packing")                 \
  X(band, "band")                       \
  X(band_other, "band other")           \
  X(work, "work")                       \
  X(work_falls, "work falls")           \
  X(trial, "trial")                     \
  X(stock, "stock")                     \
  X(eccentric, "eccentric")             \
  X(centre_mark, "axis")                \
  X(arrow, "arrow")                     \
  X(dimension, "dimension")             \
  X(angle_dimension, "dimension angle") \
  X(leader, "leader")                   \
  X(detail_frame, "detail-frame")       \
  X(jaw_label, "label jaw")             \
  X(packing_label, "label packing")     \
  X(work_label, "label work")           \
  X(trial_label, "label trial")         \
  X(axis_label, "label axis")           \
  X(dimension_label, "label dimension") \
  X(stock_label, "label stock")         \
  X(eccentric_label, "label eccentric") \
  X(detail_frame_label, "label detail-frame")

#define CORE_ENUMERATOR(name, style) name,
enum class Role { CORE_SHAPE_ROLES(CORE_ENUMERATOR) };
#undef CORE_ENUMERATOR

// The class or classes the page's style draws a shape of role in.
const char* class_of(Role role);

constexpr int kShapeNumbers = 12;
constexpr std::size_t kShapeText = 96;

struct Shape {
  ShapeKind kind;
  Role role;          // what it shows, and so its class
  const char* part;   // what it is part of: "offset", "jaw_1", "axis", ...
  int count;          // of numbers
  double numbers[kShapeNumbers];
  char text[kShapeText];  // a text's words
  Box box;                // what the shape covers
};

constexpr int kMostShapes = 72;

struct ShapeList {
  int count;
  Shape shapes[kMostShapes];
};

// How far a drawing can be enlarged in its detail view: past this, a
// single-precision float no longer places its parts within a pixel.
constexpr double kMostDetail = 1e4;

// A drawing laid out: nothing drawn, with why, or the view (left, top,
// width, height), its shapes, and a detail view at factor. The view's
// units are the lengths' times scale.
struct Sketch {
  const char* not_drawn;  // why nothing is drawn, or null
  double scale;
  Box view;
  double pixel;  // a pixel's length in the view at the drawing's least size on screen
  ShapeList shapes;
  double detail;  // the detail's factor, 0 for none
  Box frame;      // where the detail's shapes lie
  ShapeList detail_shapes;
  char words[2048];  // the drawing's words and numbers
};

// The drawing shows at least this many pixels across (the page's style
// keeps it so).
constexpr double kLeastPixels = 256.0;

// Lays out drawing d with its lengths in units; table_words, when not
// null, says which row of a table the drawing shows, and comes first in its
// words.
void lay_out(const calc::Drawing& d, const calc::Units& units, const char* table_words, Sketch* out);

// The sketch as JSON for the script: {"scale":k,"view":[l,t,w,h],"shapes":[...],
// "frame":[l,t,w,h],"detail":[...]}, each shape [kind, class, part, text,
// numbers...]; empty shapes where nothing is drawn. Returns out.
const char* sketch_json(const Sketch& sketch, char* out, std::size_t size);

}  // namespace web

#endif  // WEB_SKETCH_H
