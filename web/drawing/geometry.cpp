// The plane a drawing is laid out in: boxes, directions, and whether a
// box lies across a part's outline.
#include "web/drawing/geometry.h"

#include <cmath>

namespace web {

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Point towards(double degrees) {
  const double t = degrees * kRadiansPerDegree;
  return {-std::sin(t), -std::cos(t)};
}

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

namespace {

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

}  // namespace

bool crosses(const Outline& o, const Box& b) {
  const Point box[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
  bool all_in = true;
  for (Point p : box) all_in = all_in && inside(o, p);
  return !all_in && !apart(o, b);
}

}  // namespace web
