// The label placer: each label asked for is set at the first place, going
// out from its anchor in its own directions and then any way round, where
// it overlaps no label, centre mark, arrowhead or dimension line and lies
// across no part's outline; one pushed well away takes a leader line back.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "web/drawing/label_text.h"
#include "web/drawing/layout.h"

namespace web {

namespace {

// A label the parts' edges push further than this many of its sizes from
// where it would sit takes a leader line back to its anchor.
constexpr double kLeaderFrom = 1.0;

// Places a wanted label: the first of its directions' positions, at each
// step further out, that overlaps nothing kept clear.
void place(Layout* l, const Wanted& wanted) {
  Shape* s = add(l, &l->sketch->shapes, ShapeKind::text, wanted.role, wanted.part);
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
  if (wanted.where != nullptr) *wanted.where = box;
}

}  // namespace

void label(Layout* l, Role role, const char* part, const char* words, Point anchor,
           std::initializer_list<Point> directions, Box* where) {
  if (l->wanted_count == kMostLabels) {
    l->full = true;
    return;
  }
  Wanted& w = l->wanted[l->wanted_count++];
  w.role = role;
  w.part = part;
  if (std::snprintf(w.text, sizeof w.text, "%s", words) < 0) w.text[0] = '\0';
  wrap(w.text);
  w.anchor = anchor;
  w.count = 0;
  for (Point d : directions) {
    if (w.count < 3) w.directions[w.count++] = d;
  }
  w.where = where;
}

void draw_leaders(Layout* l, Box* box) {
  for (int i = 0; i < l->leader_count; ++i) {
    if (const Shape* s = path(l, Role::leader, "leader", {l->leaders[i][0], l->leaders[i][1]})) take_in(box, s->box);
  }
  l->leader_count = 0;
}

void place_labels(Layout* l) {
  for (int i = 0; i < l->wanted_count; ++i) place(l, l->wanted[i]);
  l->wanted_count = 0;
}

}  // namespace web
