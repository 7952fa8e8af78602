// Laying out the drawing of an answer whole: its parts, their dimensions
// and their labels placed where nothing else is, the view that holds them
// all, and a detail view of a part too thin to see.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "calc/answer.h"
#include "calc/language.h"
#include "web/core.h"
#include "web/sketch.h"
#include "web/writer.h"

namespace web {

// TRANSLATORS: in place of the page's drawing, and as its name.
const char* const kNoSetUp = N_("No drawing: there is no set-up to show for these values");

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

namespace {

// A part drawn thinner than kThinnest pixels at the drawing's least size
// gets a detail view that shows it at kDetailed or more.
constexpr double kThinnest = 6.0;
constexpr double kDetailed = 24.0;

// SVG holds its numbers as single-precision floats: a drawing with a
// number past this, or whose view is smaller than kLeastSize, is not drawn.
constexpr double kMostDrawn = 1e36;
constexpr double kLeastSize = 1e-30;

constexpr double kHalfRoot3 = 0.86602540378443864676;

struct Point {
  double x, y;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }

// Jaw j's direction from the axis, jaw 1 at the top and jaws 2 and 3 a
// third of a turn around from it, and the direction across its face.
constexpr Point kAlong[3] = {{0.0, -1.0}, {-kHalfRoot3, 0.5}, {kHalfRoot3, 0.5}};
constexpr Point kAcross[3] = {{1.0, 0.0}, {-0.5, -kHalfRoot3}, {-0.5, kHalfRoot3}};

Point on_jaw(int j, double across, double along) { return across * kAcross[j] + along * kAlong[j]; }

Box nothing() { return {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL}; }

void take_in(Box* box, Point p) {
  box->left = std::fmin(box->left, p.x);
  box->right = std::fmax(box->right, p.x);
  box->top = std::fmin(box->top, p.y);
  box->bottom = std::fmax(box->bottom, p.y);
}

void take_in(Box* box, const Box& other) {
  take_in(box, Point{other.left, other.top});
  take_in(box, Point{other.right, other.bottom});
}

double width(const Box& b) { return b.right - b.left; }
double height(const Box& b) { return b.bottom - b.top; }

// Whether the character of code point c is a wide one: of Chinese,
// Japanese and Korean, and their full-width signs.
bool wide(unsigned c) {
  return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf && c != 0x303f) || (c >= 0xac00 && c <= 0xd7a3) ||
         (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
         (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x20000 && c <= 0x3fffd);
}

// How far across the text in UTF-8 from begin to end (or its NUL) runs, in
// its size, its widest line's: kAdvance for each character, kWideAdvance
// for a wide one.
double advance(const char* begin, const char* end = nullptr) {
  double widest = 0.0, n = 0.0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(begin);
       *c != '\0' && (end == nullptr || c < reinterpret_cast<const unsigned char*>(end));) {
    if (*c == '\n') {
      widest = std::fmax(widest, n);
      n = 0.0;
      ++c;
      continue;
    }
    int length = *c < 0x80 ? 1 : *c >= 0xf0 ? 4 : *c >= 0xe0 ? 3 : *c >= 0xc0 ? 2 : 1;
    unsigned code = length == 1 ? *c : *c & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
      if ((c[i] & 0xc0) != 0x80) {
        length = i;
        break;
      }
      code = (code << 6) | (c[i] & 0x3fu);
    }
    n += wide(code) ? kWideAdvance : kAdvance;
    c += length;
  }
  return std::fmax(widest, n);
}

int line_count(const char* text) {
  int n = 1;
  for (const char* c = text; *c != '\0'; ++c) n += *c == '\n';
  return n;
}

// A label wider than this many of its sizes is set in lines: one that long
// in a single line would widen the view until every label is too small to
// read, as "no eccentric: ..." is in French or Spanish.
constexpr double kWidestLine = 24.0;

// Whether a label's line may break at the blank at: never between a
// number and its unit, nor after a diameter's sign or a "≥".
bool breaks_at(const char* text, const char* at) {
  if (*at != ' ' || at == text || at[1] == '\0') return false;
  const unsigned char before = static_cast<unsigned char>(at[-1]);
  const bool sign = (at - text >= 2 && std::strncmp(at - 2, "\u00d8", 2) == 0) ||
                    (at - text >= 3 && std::strncmp(at - 3, "\u2265", 3) == 0);
  return !sign && !(before >= '0' && before <= '9') && !(at[1] >= '0' && at[1] <= '9');
}

// The lines of text broken greedily so that none is wider than most sizes,
// where a word allows it: each break a '\n' in place of its blank. Says
// how many lines it made.
int break_lines(char* text, double most) {
  int lines = 1;
  char* start = text;
  char* last = nullptr;  // the last blank the line may break at
  for (char* c = text;; ++c) {
    const bool end = *c == '\0';
    const bool blank = !end && breaks_at(text, c);
    if ((end || blank) && last != nullptr && advance(start, c) > most) {
      *last = '\n';
      start = last + 1;
      last = nullptr;
      ++lines;
    }
    if (end) return lines;
    if (blank) last = c;
  }
}

// Sets a label wider than kWidestLine in as few lines as it takes, each as
// near the same width as the words allow.
void wrap(char* text) {
  const double whole = advance(text);
  if (whole <= kWidestLine) return;
  char trial[kShapeText];
  std::memcpy(trial, text, sizeof trial);
  const int lines = break_lines(trial, kWidestLine);
  // the narrowest width at which the words still take no more lines
  for (double most = whole / lines;; most += 0.5) {
    std::memcpy(trial, text, sizeof trial);
    if (break_lines(trial, most) <= lines) break;
  }
  std::memcpy(text, trial, sizeof trial);
}

// A label waiting to be placed: its words, where it goes from, and the
// directions it may go in.
struct Wanted {
  const char* style;
  const char* part;
  char text[kShapeText];
  Point anchor;
  Point directions[3];
  int count;
};

constexpr int kMostLabels = 16;
// A label the parts' edges push further than this many of its sizes from
// where it would sit takes a leader line back to its anchor.
constexpr double kLeaderFrom = 1.0;

// A part's outline (the work, the stock, the eccentric, a jaw, a packing):
// a circle, or a block of four corners. A label lies wholly inside it or
// wholly outside it, never across its edge.
struct Outline {
  bool round;
  Point c;
  double r;
  Point corners[4];
};

constexpr int kMostOutlines = 12;

// Whether p is inside outline o.
bool inside(const Outline& o, Point p) {
  if (o.round) return std::hypot(p.x - o.c.x, p.y - o.c.y) <= o.r;
  // on the same side of every edge, whichever way round the corners go
  int left = 0, right = 0;
  for (int i = 0; i < 4; ++i) {
    const Point a = o.corners[i], b = o.corners[(i + 1) % 4];
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    left += cross > 0.0;
    right += cross < 0.0;
  }
  return left == 0 || right == 0;
}

// Whether box b and outline o share no point but their edges'.
bool apart(const Outline& o, const Box& b) {
  if (o.round) {
    const double x = std::fmax(b.left, std::fmin(o.c.x, b.right)), y = std::fmax(b.top, std::fmin(o.c.y, b.bottom));
    return std::hypot(x - o.c.x, y - o.c.y) >= o.r;
  }
  // a line across which the one lies wholly on one side and the other on
  // the other: the box's sides, or the block's
  double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
  for (Point p : o.corners) {
    left = std::fmin(left, p.x), right = std::fmax(right, p.x);
    top = std::fmin(top, p.y), bottom = std::fmax(bottom, p.y);
  }
  if (right <= b.left || left >= b.right || bottom <= b.top || top >= b.bottom) return true;
  const Point box[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
  for (int i = 0; i < 4; ++i) {
    const Point a = o.corners[i], e = o.corners[(i + 1) % 4] - a, n{-e.y, e.x};
    if (n.x == 0.0 && n.y == 0.0) continue;  // a block drawn no wider than a line
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (Point p : o.corners) {
      const double t = n.x * (p.x - a.x) + n.y * (p.y - a.y);
      lo = std::fmin(lo, t), hi = std::fmax(hi, t);
    }
    double blo = HUGE_VAL, bhi = -HUGE_VAL;
    for (Point p : box) {
      const double t = n.x * (p.x - a.x) + n.y * (p.y - a.y);
      blo = std::fmin(blo, t), bhi = std::fmax(bhi, t);
    }
    if (bhi <= lo || blo >= hi) return true;
  }
  return false;
}

// Whether box b lies across outline o's edge.
bool crosses(const Outline& o, const Box& b) {
  const Point box[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
  bool all_in = true;
  for (Point p : box) all_in = all_in && inside(o, p);
  return !all_in && !apart(o, b);
}

// The drawing under way: its shapes, the size its texts and marks are
// drawn to, and the boxes a label may not overlap.
struct Layout {
  Sketch* sketch;
  const calc::Units* units;
  double size;  // the drawing's parts' size across, before their labels
  double text;  // a label's size
  int kept_clear;
  Box clear[kMostShapes];  // labels, centre marks, arrowheads and dimension lines
  bool full;               // a shape did not fit its list
  int wanted_count;
  Wanted wanted[kMostLabels];  // the labels to place
  int outline_count;
  Outline outlines[kMostOutlines];  // the parts' outlines no label lies across
  int leader_count;
  Point leaders[kMostLabels][2];  // from a label's anchor to its box, for labels set away from it
};

Shape* add(Layout* l, ShapeList* list, ShapeKind kind, const char* style, const char* part) {
  if (list->count == kMostShapes) {
    l->full = true;
    return nullptr;
  }
  Shape* s = &list->shapes[list->count++];
  s->kind = kind;
  s->style = style;
  s->part = part;
  s->count = 0;
  s->text[0] = '\0';
  s->box = nothing();
  return s;
}

void put(Shape* s, Point p) {
  if (s == nullptr || s->count + 2 > kShapeNumbers) return;
  s->numbers[s->count++] = p.x;
  s->numbers[s->count++] = p.y;
  take_in(&s->box, p);
}

// Keeps every label placed from now on off box.
void keep_clear(Layout* l, const Box& box) {
  if (l->kept_clear == kMostShapes) {
    l->full = true;
    return;
  }
  l->clear[l->kept_clear++] = box;
}

void keep_clear(Layout* l, const Shape* s) {
  if (s != nullptr) keep_clear(l, s->box);
}

Shape* circle(Layout* l, const char* style, const char* part, Point c, double r) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::circle, style, part);
  if (s == nullptr) return s;
  put(s, c);
  s->numbers[s->count++] = r;
  s->box = {c.x - r, c.y - r, c.x + r, c.y + r};
  return s;
}

Shape* polygon(Layout* l, const char* style, const char* part, std::initializer_list<Point> corners) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::polygon, style, part);
  for (Point p : corners) put(s, p);
  return s;
}

// A block on jaw j: its width across the jaw, from distance from to
// distance to along it.
Shape* block(Layout* l, const char* style, const char* part, int j, double w, double from, double to) {
  return polygon(l, style, part,
                 {on_jaw(j, -0.5 * w, from), on_jaw(j, 0.5 * w, from), on_jaw(j, 0.5 * w, to), on_jaw(j, -0.5 * w, to)});
}

// Keeps every label placed from now on wholly inside or wholly outside
// the part s, a circle or a block.
Shape* outline(Layout* l, Shape* s) {
  if (s == nullptr) return s;
  if (l->outline_count == kMostOutlines) {
    l->full = true;
    return s;
  }
  Outline& o = l->outlines[l->outline_count++];
  o = Outline{};
  o.round = s->kind == ShapeKind::circle;
  if (o.round) {
    o.c = {s->numbers[0], s->numbers[1]};
    o.r = s->numbers[2];
  } else {
    for (int i = 0; i < 4; ++i) o.corners[i] = {s->numbers[2 * i], s->numbers[2 * i + 1]};
  }
  return s;
}

Shape* path(Layout* l, const char* style, const char* part, std::initializer_list<Point> ends) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::path, style, part);
  for (Point p : ends) put(s, p);
  return s;
}

// A centre's cross, which no label overlaps.
void centre_mark(Layout* l, const char* part, Point c, double half) {
  keep_clear(l, path(l, "axis", part, {{c.x - half, c.y}, {c.x + half, c.y}, {c.x, c.y - half}, {c.x, c.y + half}}));
}

// An arrowhead with its tip at tip, pointing along the unit direction d.
void arrowhead(Layout* l, const char* part, Point tip, Point d, double length) {
  const Point base = tip - length * d, side{-d.y * length / 2.5, d.x * length / 2.5};
  keep_clear(l, polygon(l, "arrow", part, {tip, base + side, base - side}));
}

// Places a wanted label: the first of its directions' positions, at each
// step further out, that overlaps nothing kept clear.
void place(Layout* l, const Wanted& wanted) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::text, wanted.style, wanted.part);
  if (s == nullptr) return;
  std::memcpy(s->text, wanted.text, sizeof s->text);
  const double size = l->text;
  const double pitch = (kAscent + kDescent) * size;
  const double w = advance(s->text) * size, h = line_count(s->text) * pitch;
  const double gap = 0.3 * size, step = 0.4 * size;
  Box box{};
  // its own directions first, and where none holds it, any way round
  constexpr Point kAround[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  bool free = false;
  for (int round = 0; round < 2 && !free; ++round) {
    const Point* directions = round == 0 ? wanted.directions : kAround;
    const int count = round == 0 ? wanted.count : 8;
    int clear_from = -1;  // the first step with a place clear of every box kept clear
    for (int k = 0; k < 160 && !free; ++k) {
      for (int i = 0; i < count && !free; ++i) {
        // the box's centre: beyond anchor by half the box and the gap in
        // d, or, in a direction between the axes, with its nearest corner
        // the gap from anchor
        Point d = directions[i];
        d = (1.0 / std::hypot(d.x, d.y)) * d;
        const bool corner = std::fabs(d.x) > 0.3 && std::fabs(d.y) > 0.3;
        const Point beyond =
            corner ? Point{std::copysign(0.5 * w + gap, d.x), std::copysign(0.5 * h + gap, d.y)} : Point{0.0, 0.0};
        const Point c = wanted.anchor +
                        (corner ? beyond : (std::fabs(d.x) * 0.5 * w + std::fabs(d.y) * 0.5 * h + gap) * d) +
                        (k * step) * d;
        box = {c.x - 0.5 * w, c.y - 0.5 * h, c.x + 0.5 * w, c.y + 0.5 * h};
        free = true;
        for (int j = 0; j < l->kept_clear && free; ++j) free = !overlap(box, l->clear[j]);
        if (free && clear_from < 0) clear_from = k;
        for (int j = 0; j < l->outline_count && free; ++j) free = !crosses(l->outlines[j], box);
      }
      // set well away from where it would sit but for the parts' edges, or
      // another way: a leader from the anchor to the nearest point of its box
      if (free && (round > 0 || (k - clear_from) * step > kLeaderFrom * size) && l->leader_count < kMostLabels) {
        const Point a = wanted.anchor;
        l->leaders[l->leader_count][0] = a;
        l->leaders[l->leader_count++][1] = {std::fmax(box.left, std::fmin(a.x, box.right)),
                                            std::fmax(box.top, std::fmin(a.y, box.bottom))};
      }
    }
  }
  s->numbers[0] = box.left;
  s->numbers[1] = box.top + kAscent * size;
  s->numbers[2] = size;
  s->numbers[3] = pitch;
  s->count = 4;
  s->box = box;
  keep_clear(l, s);
}

// Asks for a text of style and part whose box starts in one of directions
// from anchor. Labels are placed once the shapes they keep clear of are
// drawn (see place_labels).
void label(Layout* l, const char* style, const char* part, const char* words, Point anchor,
           std::initializer_list<Point> directions) {
  if (l->wanted_count == kMostLabels) {
    l->full = true;
    return;
  }
  Wanted& w = l->wanted[l->wanted_count++];
  w.style = style;
  w.part = part;
  if (std::snprintf(w.text, sizeof w.text, "%s", words) < 0) w.text[0] = '\0';
  wrap(w.text);
  w.anchor = anchor;
  w.count = 0;
  for (Point d : directions) {
    if (w.count < 3) w.directions[w.count++] = d;
  }
}

// The leaders of the labels placed so far, drawn after every other shape
// and taken into box.
void draw_leaders(Layout* l, Box* box) {
  for (int i = 0; i < l->leader_count; ++i) {
    if (const Shape* s = path(l, "leader", "leader", {l->leaders[i][0], l->leaders[i][1]})) take_in(box, s->box);
  }
  l->leader_count = 0;
}

// Places the labels asked for, in the order asked, each clear of those
// before it.
void place_labels(Layout* l) {
  for (int i = 0; i < l->wanted_count; ++i) place(l, l->wanted[i]);
  l->wanted_count = 0;
}

// A length with the answer's decimals and its unit, after prefix.
void length_text(const Layout& l, char* out, std::size_t size, const char* prefix, double value) {
  // A length too long for a label is cut here, and its drawing is refused
  // (see lay_out) as too large.
  char number[kShapeText];
  calc::format_length(number, sizeof number, value, l.units->decimals());
  if (std::snprintf(out, size, "%s%s %s", prefix, number, l.units->name()) < 0) out[0] = '\0';
}

// A dimension of the length from a to b, drawn beside them by the offset
// out, with an arrowhead at each end, and its words beyond it in the
// directions given.
void dimension(Layout* l, const char* style, const char* part, Point a, Point b, Point out, const char* prefix,
               double length, std::initializer_list<Point> directions) {
  const Point a2 = a + out, b2 = b + out;
  path(l, "dimension", part, {a, a2, b, b2, a2, b2});
  // no label lies over the line itself
  Box line = nothing();
  take_in(&line, a2);
  take_in(&line, b2);
  keep_clear(l, line);
  const double apart = std::hypot(b2.x - a2.x, b2.y - a2.y);
  if (apart > 0.0) {
    const Point d = (1.0 / apart) * (b2 - a2);
    const double head = std::fmin(l->size / 35.0, apart / 3.0);
    arrowhead(l, part, a2, -1.0 * d, head);
    arrowhead(l, part, b2, d, head);
  }
  char words[kShapeText];
  length_text(*l, words, sizeof words, prefix, length);
  label(l, style, part, words, 0.5 * (a2 + b2), directions);
}

// The size across of the shapes so far.
double size_of(const ShapeList& list) {
  Box box = nothing();
  for (int i = 0; i < list.count; ++i) take_in(&box, list.shapes[i].box);
  return std::fmax(width(box), height(box));
}

void start(Layout* l) {
  l->size = size_of(l->sketch->shapes);
  l->text = l->size / 14.0;
}

// Appends to the drawing's words.
void say(Sketch* s, const char* words) {
  const std::size_t used = std::strlen(s->words);
  std::snprintf(s->words + used, sizeof s->words - used, "%s", words);
}

// The part a detail view enlarges: its thickness, and the point it centres on.
struct Thin {
  const char* name;
  double length;
  Point at;
};

// TRANSLATORS: in place of the page's drawing, and as its name.
constexpr const char* kNotToScale = N_("No drawing: these lengths cannot be drawn to scale");
constexpr const char* kTooLargeToDraw = N_("No drawing: these lengths are too large to draw");
// TRANSLATORS: a label on the drawing: the chuck's axis.
constexpr const char* kChuckAxis = N_("chuck axis");
// The sign before a diameter's length, the same in every language.
constexpr const char* kDiameter = "\u00d8 ";

// The chuck as drawn: the jaws' width and depth, the work's radius and
// offset, and each jaw's face and packing.
struct Jaws {
  double w, r, e, depth;
  double face[3], packing[3];
  bool falls;
  double bands[calc::Chuck::kMostBands];  // jaw 1's packing as its pieces
  int band_count;
  Point away;  // the direction the work's centre lies in from the axis
};

const char* const kJawParts[3] = {"jaw_1", "jaw_2", "jaw_3"};
// TRANSLATORS: the name of the drawing of work brought to centre, or of
// packings at an angle: %s is what it shows, then the packing under jaws
// 1, 2 and 3.
constexpr const char* kPackingsUnder = N_("%s. Packing under jaw 1 %s, jaw 2 %s, jaw 3 %s.");
const char* const kNumerals[3] = {"1", "2", "3"};

// The chuck's body, its jaws and their packings, and the work.
void draw_chuck(Layout* l, const Jaws& c) {
  // The body reaches as far as the nearest jaw's back, and no further.
  double nearest_back = HUGE_VAL;
  for (double f : c.face) nearest_back = std::fmin(nearest_back, f + c.depth);
  const double body = nearest_back - 0.15 * c.depth;
  if (body > 0.0) circle(l, "body", "body", {0.0, 0.0}, body);
  for (int j = 0; j < 3; ++j) {
    outline(l, block(l, "jaw", kJawParts[j], j, c.w, c.face[j], c.face[j] + c.depth));
    if (c.packing[j] > 0.0) outline(l, block(l, "packing", kJawParts[j], j, c.w, c.face[j] - c.packing[j], c.face[j]));
  }
  // a stack of shims over jaw 1's packing, one band for each piece from
  // the work outwards, every other one lighter so that each shows
  static const char* const kBands[calc::Chuck::kMostBands] = {"band_1", "band_2", "band_3",
                                                               "band_4", "band_5", "band_6"};
  double from = c.face[0] - c.packing[0];
  for (int b = 0; b < c.band_count; ++b) {
    outline(l, block(l, b % 2 == 0 ? "band" : "band other", kBands[b], 0, c.w, from, from + c.bands[b]));
    from += c.bands[b];
  }
  outline(l, circle(l, c.falls ? "work falls" : "work", "work", c.e * c.away, c.r));
}

// Each jaw's numeral beyond its back.
void number_jaws(Layout* l, const Jaws& c) {
  for (int j = 0; j < 3; ++j) {
    const Point d = kAlong[j];
    label(l, "label jaw", kJawParts[j], kNumerals[j], on_jaw(j, 0.0, c.face[j] + c.depth), {d});
  }
}

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The direction at degrees from jaw 1 towards jaw 2.
Point towards(double degrees) {
  const double t = degrees * kRadiansPerDegree;
  return {-std::sin(t), -std::cos(t)};
}

// An angle's degrees, as a field shows a number, and the sign.
void degrees_text(double degrees, char* out, std::size_t size) {
  field_text(degrees, out, size - 2);
  std::strcat(out, "\u00b0");
}

// An offset's angle marked about the axis from jaw 1: a line out along
// jaw 1 and one towards the angle, the arc between them at radius rho in
// steps of 10 degrees or less, three to a path, with an arrowhead at each
// end, and its degrees beyond the arc's middle.
void mark_angle(Layout* l, double degrees, double rho) {
  const Point axis{0.0, 0.0};
  path(l, "dimension angle", "angle", {axis, 1.3 * rho * towards(0.0), axis, 1.3 * rho * towards(degrees)});
  const int steps = static_cast<int>(std::ceil(degrees / 10.0));
  for (int i = 0; i < steps; i += 3) {
    Shape* arc = add(l, &l->sketch->shapes, ShapeKind::path, "dimension angle", "angle");
    for (int k = i; k < i + 3 && k < steps; ++k) {
      put(arc, rho * towards(degrees * k / steps));
      put(arc, rho * towards(degrees * (k + 1) / steps));
    }
    keep_clear(l, arc);
  }
  if (steps > 0) {
    const double head = std::fmin(l->size / 35.0, rho * degrees * kRadiansPerDegree / 3.0);
    const double t = degrees * kRadiansPerDegree;
    arrowhead(l, "angle", rho * towards(0.0), {1.0, 0.0}, head);
    arrowhead(l, "angle", rho * towards(degrees), {-std::cos(t), std::sin(t)}, head);
  }
  char words[kShapeText];
  degrees_text(degrees, words, sizeof words);
  const Point middle = towards(0.5 * degrees);
  label(l, "label dimension", "angle", words, rho * middle, {middle, -1.0 * middle, {-middle.y, middle.x}});
}

// Each packing at an angle dimensioned on its jaw's upper side, clear of
// the work's diameter below, with no label over a jaw or a packing, and
// the angle marked clear of the work's centre and the limit's, which its
// arc passes from half a turn on. Says which packing is the thicker.
Thin mark_packings_at_angle(Layout* l, const Jaws& c, double degrees, double limit) {
  const ShapeList& shapes = l->sketch->shapes;
  for (int i = 0; i < shapes.count; ++i) {
    if (shapes.shapes[i].kind == ShapeKind::polygon) keep_clear(l, shapes.shapes[i].box);
  }
  static const char* const parts[3] = {"packing_1", "packing_2", "packing_3"};
  const double g = l->size;
  Thin thin{};
  for (int j = 0; j < 3; ++j) {
    const double p = c.packing[j];
    if (!(p > 0.0)) continue;
    const double up = j == 2 ? -1.0 : 1.0;
    dimension(l, "label packing", parts[j], on_jaw(j, 0.5 * up * c.w, c.face[j] - p), on_jaw(j, 0.5 * up * c.w, c.face[j]),
              (up * g / 8.0) * kAcross[j], "", p, {up * kAcross[j], kAlong[j]});
    if (p > thin.length) thin = {"packing", p, on_jaw(j, 0.0, c.face[j] - 0.5 * p)};
  }
  double rho = std::fmax(0.55 * c.r, g / 12.0);
  const double clear = g / 30.0 + g / 40.0;
  for (double at : {c.e, limit, c.e}) {
    if (degrees >= 180.0 && std::fabs(rho - at) < clear) rho = at + clear;
  }
  mark_angle(l, degrees, rho);
  return thin;
}

Thin lay_out_chuck(Layout* l, const calc::Chuck& d, const char* description) {
  Sketch* s = l->sketch;
  Jaws c{};
  c.w = d.jaw_width;
  c.r = d.work_radius;
  c.e = d.work_offset;
  c.falls = d.limit.has_value();
  const bool angled = d.angle.has_value();
  const double degrees = angled ? *d.angle : 0.0;
  // away from the packing: from jaw 1 unless at an angle
  c.away = angled ? -1.0 * towards(degrees) : Point{0.0, 1.0};
  bool to_scale = c.w > 0.0 && c.r > 0.0 && c.e >= 0.0;
  for (int j = 0; j < 3; ++j) {
    c.face[j] = d.face[j];
    // Past the limit no packing holds the work, and none is drawn.
    c.packing[j] = c.falls ? 0.0 : d.packing[j];
    to_scale = to_scale && c.packing[j] >= 0.0;
  }
  c.band_count = c.falls || d.band_count < 0 || d.band_count > calc::Chuck::kMostBands ? 0 : d.band_count;
  for (int b = 0; b < c.band_count; ++b) {
    c.bands[b] = d.bands[b];
    to_scale = to_scale && d.bands[b] >= 0.0;
  }
  if (!to_scale) {
    s->not_drawn = kNotToScale;
    return {};
  }
  c.depth = 0.6 * std::fmax(c.r, 0.5 * c.w);
  const bool tried = d.trial.has_value();
  const double trial = tried ? *d.trial : 0.0;
  draw_chuck(l, c);
  // The trial packing outlined where it went, from the work's surface
  // outwards under jaw 1.
  const double surface = c.face[0] - c.packing[0];
  if (tried) outline(l, block(l, "trial", "trial", 0, c.w, surface, surface + trial));
  start(l);
  const double g = l->size;
  centre_mark(l, "axis", {0.0, 0.0}, g / 20.0);
  const Point centre = c.e * c.away;
  centre_mark(l, "work", centre, g / 30.0);
  const double limit = c.falls ? *d.limit : 0.0;
  if (c.falls) centre_mark(l, "limit", limit * c.away, g / 30.0);

  // the packings push the work away from the jaws they are under
  const bool under_one = c.packing[0] > 0.0;
  const bool under_others = !angled && !under_one && c.packing[1] > 0.0;
  if (under_others) {
    for (int j = 1; j < 3; ++j) {
      const Point from = on_jaw(j, 0.0, c.face[j] - c.packing[j]), to = on_jaw(j, 0.0, c.face[j] - c.packing[j] - 0.3 * c.r);
      keep_clear(l, path(l, "dimension", "push", {from, to}));
      arrowhead(l, "push", to, -1.0 * kAlong[j], g / 30.0);
    }
  }
  const double top = -(c.face[0] + c.depth);
  dimension(l, "label jaw", "jaw_width", {-0.5 * c.w, top}, {0.5 * c.w, top}, {0.0, -g / 14.0}, "", c.w,
            {{0.0, -1.0}});
  // the offset's words on its right, or above it where it runs across
  const Point below{centre.x, centre.y + c.r};
  const Point side = (c.away.y < 0.0 || (c.away.y == 0.0 && c.away.x < 0.0) ? -1.0 : 1.0) * Point{c.away.y, -c.away.x};
  dimension(l, "label work", "diameter", below - Point{c.r, 0.0}, below + Point{c.r, 0.0}, {0.0, g / 10.0}, kDiameter,
            2.0 * c.r, {{0.0, 1.0}});
  dimension(l, "label dimension", "offset", {0.0, 0.0}, centre, (g / 8.0) * side, "", c.e, {side});
  if (c.falls) {
    // beyond the offset's words, on the same side
    dimension(l, "label dimension", "limit", {0.0, 0.0}, limit * c.away, (g / 8.0 + 0.55 * g) * side,
              // TRANSLATORS: a label before a length: the largest offset the
              // jaws hold the work at.
              _("limit "), limit,
              {side});
  }
  Thin thin{};
  if (angled) {
    thin = mark_packings_at_angle(l, c, degrees, limit);
  } else if (under_one || under_others) {
    const int j = under_one ? 0 : 1;
    const double p = c.packing[j];
    dimension(l, "label packing", "packing", on_jaw(j, 0.5 * c.w, c.face[j] - p), on_jaw(j, 0.5 * c.w, c.face[j]),
              (j == 0 ? g / 6.0 : g / 10.0) * kAcross[j], "", p, {kAcross[j], kAlong[j]});
    thin = {"packing", p, on_jaw(j, 0.0, c.face[j] - 0.5 * p)};
  }
  // The chuck's own error, where a trial found one: jaw 1 stands nearer the
  // axis (proud) or farther from it than the other two by it.
  const double error = c.face[0] - c.face[1];
  const bool corrects = tried || under_others;
  char words[kShapeText];
  if (corrects && !calc::shows_as_zero(error, *l->units)) {
    dimension(l, "label jaw", "error", {-0.5 * c.w, -c.face[0]}, {-0.5 * c.w, -c.face[1]}, {-g / 8.0, 0.0},
              // TRANSLATORS: a label before a length: jaw 1 stands nearer the
              // axis than the other two by it, or farther out.
              error < 0.0 ? _("jaw 1 proud ") : _("jaw 1 back "), std::fabs(error), {{-1.0, -1.0}, {-1.0, 0.0}});
  }
  if (tried) {
    // TRANSLATORS: a label before a length: the trial packing's.
    length_text(*l, words, sizeof words, _("trial "), trial);
    label(l, "label trial", "trial", words, {-0.5 * c.w, -(surface + 0.5 * trial)}, {{-1.0, 0.0}, {-1.0, 1.0}});
  }
  label(l, "label axis", "axis", _(kChuckAxis), {-g / 20.0, 0.0}, {{-1.0, 0.0}, {-1.0, -1.0}});
  if (angled) {
    // beyond the centre, on the side away from the axis
    const Point away_side{c.away.x < 0.0 ? -1.0 : 1.0, 0.0};
    // TRANSLATORS: a label on the drawing: the work's centre.
    label(l, "label work", "work", _("work centre"), centre + (g / 30.0) * c.away, {c.away, away_side, {0.0, 1.0}});
  } else {
    label(l, "label work", "work", _("work centre"), {-g / 30.0, c.e}, {{-1.0, 0.0}, {-1.0, 1.0}});
  }
  number_jaws(l, c);
  place_labels(l);
  if (thin.name == nullptr && c.e > 0.0) thin = {"offset", c.e, 0.5 * centre};

  // the words
  char packing[kShapeText], offset[kShapeText], diameter[kShapeText], jaws[kShapeText];
  const double p = under_one ? c.packing[0] : c.packing[1];
  length_text(*l, packing, sizeof packing, "", p);
  length_text(*l, offset, sizeof offset, "", c.e);
  length_text(*l, diameter, sizeof diameter, kDiameter, 2.0 * c.r);
  length_text(*l, jaws, sizeof jaws, "", c.w);
  description = _(description);
  char text[sizeof s->words];
  char angle[kShapeText];
  degrees_text(degrees, angle, sizeof angle);
  if (angled && !c.falls) {
    char under[3][kShapeText];
    for (int j = 0; j < 3; ++j) length_text(*l, under[j], sizeof under[j], "", c.packing[j]);
    std::snprintf(text, sizeof text, _(kPackingsUnder), description, under[0], under[1], under[2]);
    say(s, text);
    // TRANSLATORS: a sentence of the drawing's name, after "... Packing
    // under jaw 1 ...": the offset's angle from jaw 1 in degrees, the
    // offset, the work's diameter and the jaws' width, each with its unit.
    std::snprintf(text, sizeof text, _(" Angle %s from jaw 1, offset %s, work %s, jaws %s wide."), angle, offset,
                  diameter, jaws);
  } else if (c.falls) {
    char most[kShapeText];
    length_text(*l, most, sizeof most, "", limit);
    std::snprintf(text, sizeof text,
                  // TRANSLATORS: the name of the drawing of work that falls through: %s
                  // is what it shows, then the largest offset the jaws hold, the offset,
                  // the work's diameter and the jaws' width, each with its unit.
                  _("%s. No packing holds it: these jaws hold the work at offsets up to the limit, %s. Offset %s "
                    "where the work would be, work %s, jaws %s wide."),
                  description, most, offset, diameter, jaws);
    if (angled) {
      say(s, text);
      // TRANSLATORS: a sentence of the drawing's name, after another: the
      // offset's angle from jaw 1, in degrees.
      std::snprintf(text, sizeof text, _(" Angle %s from jaw 1."), angle);
    }
  } else if (p > 0.0) {
    // TRANSLATORS: the name of the drawing of the chuck: %s is what it
    // shows, then the packing, the offset, the work's diameter and the
    // jaws' width, each with its unit.
    std::snprintf(text, sizeof text, _("%s. Packing %s, offset %s, work %s, jaws %s wide."), description,
                  packing, offset, diameter, jaws);
  } else {
    // TRANSLATORS: as "%s. Packing %s, ...", with no packing.
    std::snprintf(text, sizeof text, _("%s. Packing none, offset %s, work %s, jaws %s wide."), description,
                  offset, diameter, jaws);
  }
  say(s, text);
  if (tried) {
    length_text(*l, words, sizeof words, "", trial);
    // TRANSLATORS: a sentence of the drawing's name, after another.
    std::snprintf(text, sizeof text, _(" Trial packing %s."), words);
    say(s, text);
  }
  if (corrects && !calc::shows_as_zero(error, *l->units)) {
    length_text(*l, words, sizeof words, "", std::fabs(error));
    std::snprintf(text, sizeof text,
                  // TRANSLATORS: a sentence of the drawing's name, after another: jaw 1
                  // stands nearer the axis than the other two by the length, or farther.
                  error < 0.0 ? _(" The chuck's error: jaw 1 stands %s proud of the other two.")
                              : _(" The chuck's error: jaw 1 stands %s back from the other two."),
                  words);
    say(s, text);
  }
  return thin;
}

Thin lay_out_tube(Layout* l, const calc::Tube& d, const char* description) {
  Sketch* s = l->sketch;
  const double r = d.stock_radius, e = d.offset;
  const bool eccentric = d.eccentric_radius.has_value();
  const double inner = eccentric ? *d.eccentric_radius : 0.0;
  if (!(r > 0.0 && e >= 0.0 && (!eccentric || inner > 0.0))) {
    s->not_drawn = kNotToScale;
    return {};
  }
  outline(l, circle(l, "stock", "stock", {0.0, 0.0}, r));
  if (eccentric) outline(l, circle(l, "eccentric", "eccentric", {e, 0.0}, inner));
  // with no eccentric, the offset's end, on the stock's edge or beyond it,
  // is part of the drawing too
  Box reach = nothing();
  take_in(&reach, Point{-r, -r});
  take_in(&reach, Point{std::fmax(r, e), r});
  l->size = std::fmax(width(reach), height(reach));
  l->text = l->size / 14.0;
  const double g = l->size;
  centre_mark(l, "stock", {0.0, 0.0}, g / 20.0);
  if (eccentric) centre_mark(l, "eccentric", {e, 0.0}, g / 30.0);
  dimension(l, "label stock", "diameter", {-r, 0.0}, {r, 0.0}, {0.0, -(r + g / 10.0)}, kDiameter, 2.0 * r,
            {{0.0, -1.0}});
  if (eccentric) {
    dimension(l, "label eccentric", "eccentric_diameter", {e - inner, 0.0}, {e + inner, 0.0}, {0.0, r + g / 10.0},
              // TRANSLATORS: a label before a length: the eccentric's diameter.
              _("eccentric \u00d8 "), 2.0 * inner, {{0.0, 1.0}});
  }
  dimension(l, "label dimension", "offset", {0.0, 0.0}, {e, 0.0}, {0.0, g / 6.0}, "", e, {{0.0, 1.0}, {1.0, 1.0}});
  // TRANSLATORS: labels on the drawing: the parent stock's centre, and
  // the eccentric's.
  label(l, "label stock", "stock", _("stock centre"), {-g / 40.0, -g / 40.0}, {{-1.0, -1.0}, {-1.0, 0.0}});
  if (eccentric) {
    label(l, "label eccentric", "eccentric", _("eccentric centre"), {e + g / 40.0, -g / 40.0},
          {{1.0, -1.0}, {1.0, 0.0}});
  } else {
    // why the eccentric is missing, by the offset's end
    // TRANSLATORS: a label by the offset's end: the offset is the stock's
    // radius or more, so there is no eccentric.
    label(l, "label eccentric", "no_eccentric", _("no eccentric: offset \u2265 stock radius"), {e, -g / 40.0},
          {{1.0, -1.0}, {0.0, -1.0}, {-1.0, -1.0}});
  }
  place_labels(l);
  char stock[kShapeText], eccentric_words[kShapeText], offset[kShapeText], text[sizeof s->words];
  length_text(*l, stock, sizeof stock, kDiameter, 2.0 * r);
  length_text(*l, offset, sizeof offset, "", e);
  description = _(description);
  if (eccentric) {
    length_text(*l, eccentric_words, sizeof eccentric_words, kDiameter, 2.0 * inner);
    // TRANSLATORS: the name of the drawing of the tube: %s is what it
    // shows, then the stock's diameter, the eccentric's and the offset.
    std::snprintf(text, sizeof text, _("%s. Stock %s, eccentric %s, offset %s."), description, stock,
                  eccentric_words, offset);
  } else {
    // TRANSLATORS: as "%s. Stock %s, ...", with no eccentric.
    std::snprintf(text, sizeof text, _("%s. Stock %s, offset %s."), description, stock, offset);
  }
  say(s, text);
  // the offset when it is thin; with no eccentric, a stock small beside it
  if (!eccentric && e > 0.0) return Thin{"stock", 2.0 * r, {0.0, 0.0}};
  return e > 0.0 ? Thin{"offset", e, {0.5 * e, 0.0}} : Thin{};
}

// Work brought to centre. The packings are far thinner than the work: they
// are drawn to a scale of their own, the thickest as a fifth of the work's
// radius, and a packing of zero at none.
void lay_out_centring(Layout* l, const calc::Centring& d, const char* description) {
  Sketch* s = l->sketch;
  const double* p = d.packing;
  const double thickest = std::fmax(p[0], std::fmax(p[1], p[2]));
  Jaws c{};
  c.w = 0.5;
  c.r = 1.0;
  c.depth = 0.5;
  for (int j = 0; j < 3; ++j) {
    if (!(p[j] >= 0.0)) {
      s->not_drawn = kNotToScale;
      return;
    }
    c.packing[j] = thickest > 0.0 ? 0.2 * (p[j] / thickest) : 0.0;
    c.face[j] = c.r + c.packing[j];
  }
  draw_chuck(l, c);
  start(l);
  centre_mark(l, "axis", {0.0, 0.0}, l->size / 20.0);
  label(l, "label axis", "axis", _(kChuckAxis), {-l->size / 20.0, 0.0}, {{-1.0, -1.0}, {-1.0, 0.0}});
  number_jaws(l, c);
  place_labels(l);
  char words[3][kShapeText];
  for (int j = 0; j < 3; ++j) {
    // the line's own text after "Packing under jaw N = "
    length_text(*l, words[j], sizeof words[j], "", p[j]);
    // beyond the jaw's numeral, away from the jaw
    const Shape& numeral = s->shapes.shapes[s->shapes.count - 3 + j];
    const bool up = kAlong[j].y < 0.0;
    const Point beyond{0.5 * (numeral.box.left + numeral.box.right), up ? numeral.box.top : numeral.box.bottom};
    label(l, "label packing", kJawParts[j], words[j], beyond, {{0.0, up ? -1.0 : 1.0}, kAlong[j]});
  }
  place_labels(l);
  char text[sizeof s->words];
  std::snprintf(text, sizeof text, _(kPackingsUnder), _(description), words[0], words[1], words[2]);
  say(s, text);
}

// The detail view of the thin part at factor f: the parts' shapes
// enlarged about it inside the frame, and the centres' marks at the
// frame's own size.
void lay_out_detail(Layout* l, const Thin& thin, double f) {
  Sketch* s = l->sketch;
  const Box& frame = s->frame;
  const Point mid{0.5 * (frame.left + frame.right), 0.5 * (frame.top + frame.bottom)};
  auto map = [&](Point p) { return mid + f * (p - thin.at); };
  const double half = width(frame) / 14.0;
  const int count = s->shapes.count;
  for (int i = 0; i < count; ++i) {
    const Shape& from = s->shapes.shapes[i];
    const bool centre = from.kind == ShapeKind::path && std::strcmp(from.style, "axis") == 0;
    const bool part = from.kind == ShapeKind::circle ||
                      (from.kind == ShapeKind::polygon && std::strcmp(from.style, "arrow") != 0 &&
                       std::strcmp(from.style, "detail-frame") != 0);
    if (!centre && !part) continue;
    Shape* to = add(l, &s->detail_shapes, from.kind, from.style, from.part);
    if (to == nullptr) return;
    if (centre) {
      const Point c = map({0.5 * (from.numbers[0] + from.numbers[2]), from.numbers[1]});
      for (Point p : {Point{c.x - half, c.y}, Point{c.x + half, c.y}, Point{c.x, c.y - half}, Point{c.x, c.y + half}}) {
        put(to, p);
      }
    } else if (from.kind == ShapeKind::circle) {
      put(to, map({from.numbers[0], from.numbers[1]}));
      to->numbers[to->count++] = f * from.numbers[2];
    } else {
      for (int k = 0; k + 1 < from.count; k += 2) put(to, map({from.numbers[k], from.numbers[k + 1]}));
    }
  }
}

// Every number the drawing hands on is finite and within a float's range.
bool drawable(const Sketch& s) {
  for (const ShapeList* list : {&s.shapes, &s.detail_shapes}) {
    for (int i = 0; i < list->count; ++i) {
      for (int k = 0; k < list->shapes[i].count; ++k) {
        if (!(std::fabs(list->shapes[i].numbers[k]) <= kMostDrawn)) return false;
      }
    }
  }
  for (double v : {s.view.left, s.view.top, s.view.right, s.view.bottom}) {
    if (!(std::fabs(v) <= kMostDrawn)) return false;
  }
  return true;
}

void scale_box(Box* b, double k) { *b = {k * b->left, k * b->top, k * b->right, k * b->bottom}; }

// Brings the drawing to its view's own scale, the view between 512 and
// 1024 units across whatever the lengths: a browser sets text and places
// shapes well at such sizes, and not at 1e35 or 1e-30 of them. The scale
// is a power of two, so that every length keeps its digits.
void to_view_scale(Sketch* s) {
  const double across = std::fmax(width(s->view), height(s->view));
  int exponent = 0;
  std::frexp(across, &exponent);
  const double k = std::ldexp(1.0, 10 - exponent);
  s->scale = k;
  scale_box(&s->view, k);
  scale_box(&s->frame, k);
  for (ShapeList* list : {&s->shapes, &s->detail_shapes}) {
    for (int i = 0; i < list->count; ++i) {
      Shape& shape = list->shapes[i];
      for (int n = 0; n < shape.count; ++n) shape.numbers[n] *= k;
      scale_box(&shape.box, k);
    }
  }
}

// The least step of 2, 5, 10, 20, 50 and so on that shows length, drawn
// pixels wide, at kDetailed pixels or more.
double detail_factor(double pixels) {
  for (double decade = 1.0; decade < kMostDetail; decade *= 10.0) {
    for (double step : {2.0, 5.0, 10.0}) {
      if (pixels * step * decade >= kDetailed) return step * decade;
    }
  }
  return HUGE_VAL;
}

}  // namespace

void lay_out(const calc::Drawing& d, const calc::Units& units, const char* table_words, Sketch* out) {
  out->not_drawn = nullptr;
  out->shapes.count = 0;
  out->detail_shapes.count = 0;
  out->detail = 0.0;
  out->view = out->frame = Box{0.0, 0.0, 0.0, 0.0};
  out->pixel = 0.0;
  out->scale = 1.0;
  out->words[0] = '\0';
  if (table_words != nullptr) say(out, table_words);
  Layout l{};
  l.sketch = out;
  l.units = &units;
  Thin thin{};
  if (const calc::Chuck* chuck = std::get_if<calc::Chuck>(&d.set_up)) {
    thin = lay_out_chuck(&l, *chuck, d.description);
  } else if (const calc::Tube* tube = std::get_if<calc::Tube>(&d.set_up)) {
    thin = lay_out_tube(&l, *tube, d.description);
  } else if (const calc::Centring* centring = std::get_if<calc::Centring>(&d.set_up)) {
    lay_out_centring(&l, *centring, d.description);
  } else {
    out->not_drawn = kNoSetUp;
  }
  if (out->not_drawn == nullptr && !(l.size <= kMostDrawn)) out->not_drawn = kTooLargeToDraw;
  // TRANSLATORS: in place of the page's drawing, and as its name.
  if (out->not_drawn == nullptr && !(l.size >= kLeastSize)) out->not_drawn = N_("No drawing: these lengths are too small to draw");
  if (out->not_drawn != nullptr) {
    out->shapes.count = 0;
    return;
  }
  Box all = nothing();
  draw_leaders(&l, &all);
  for (int i = 0; i < out->shapes.count; ++i) take_in(&all, out->shapes.shapes[i].box);
  const double margin = 0.03 * l.size;
  // A detail of a part thinner than a few pixels, in a frame beside the
  // drawing, on the side that keeps the view nearer square.
  const double side = 0.45 * l.size;
  const double across = std::fmax(width(all), height(all)) + side;
  const double pixels = thin.length / across * kLeastPixels;
  const double f = thin.name != nullptr && pixels < kThinnest ? detail_factor(pixels) : 0.0;
  const bool packing = f > 0.0 && std::strcmp(thin.name, "packing") == 0;
  const bool offset = f > 0.0 && std::strcmp(thin.name, "offset") == 0;
  if (f > kMostDetail) {
    // TRANSLATORS: a sentence of the drawing's name, after another, on its
    // thin part: the packing, the offset or the parent stock.
    say(out, packing  ? _(" The packing is too thin to show even enlarged.")
             : offset ? _(" The offset is too thin to show even enlarged.")
                      : _(" The stock is too thin to show even enlarged."));
  } else if (f > 0.0) {
    const bool right = width(all) <= height(all);
    const double gap = 2.0 * margin;
    const double left = right ? all.right + gap : all.left, top = right ? all.top : all.bottom + gap;
    out->frame = {left, top, left + side, top + side};
    Shape* frame = polygon(&l, "detail-frame", "detail",
                           {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}});
    keep_clear(&l, frame);
    char words[kShapeText];
    // TRANSLATORS: the label under the frame of a detail view; %g is how
    // many times it is enlarged.
    std::snprintf(words, sizeof words, _("detail x %g"), f);
    label(&l, "label detail-frame", "detail", words, {left + 0.5 * side, top + side}, {{0.0, 1.0}});
    place_labels(&l);
    out->detail = f;
    lay_out_detail(&l, thin, f);
    char text[kShapeText + 128];
    // TRANSLATORS: a sentence of the drawing's name, after another, on its
    // thin part; %g is how many times the detail view enlarges it.
    std::snprintf(text, sizeof text,
                  packing  ? _(" The packing is shown enlarged %g times in the detail.")
                  : offset ? _(" The offset is shown enlarged %g times in the detail.")
                           : _(" The stock is shown enlarged %g times in the detail."),
                  f);
    say(out, text);
    for (int i = out->shapes.count - 2; i < out->shapes.count; ++i) take_in(&all, out->shapes.shapes[i].box);
    draw_leaders(&l, &all);
  }
  out->view = {all.left - margin, all.top - margin, all.right + margin, all.bottom + margin};
  to_view_scale(out);
  out->pixel = std::fmax(width(out->view), height(out->view)) / kLeastPixels;
  if (l.full || !drawable(*out)) {
    out->not_drawn = kTooLargeToDraw;
    out->shapes.count = 0;
    out->detail_shapes.count = 0;
    out->detail = 0.0;
  }
}

namespace {

// A number nearer zero than zero is written as 0.
void write_number(Writer* w, double v, double zero) { write(w, "%.9g", std::fabs(v) < zero ? 0.0 : v); }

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
    // the kind, style and part are the core's own names; the text is a
    // catalog's words
    write(w, "%s[\"%s\",\"%s\",\"%s\",", i ? "," : "", kinds[static_cast<int>(s.kind)], s.style, s.part);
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

void show_drawing(Page* page, const calc::Drawing& d) {
  page->drawing = d;
  lay_out(d, page->units, page->row_words[0] != '\0' ? page->row_words : nullptr, &page->sketch);
  if (page->sketch.not_drawn != nullptr) page->drawing = calc::Drawing{};
}

const char* set_up_json(const calc::Drawing& d, char* out, std::size_t size) {
  Writer w(out, size);
  auto number = [&](const char* name, double v) { write(&w, "\"%s\":%.17g,", name, v); };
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
  if (w.used > 1 && !w.full) out[--w.used] = '\0';  // the last comma
  write(&w, "}");
  if (w.full) std::snprintf(out, size, "{}");
  return out;
}

}  // namespace web
