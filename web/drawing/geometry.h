// The plane a drawing is laid out in (y down): points, boxes, the chuck's
// three jaw directions, and the parts' outlines a label must lie wholly
// inside or outside of.
#ifndef WEB_DRAWING_GEOMETRY_H
#define WEB_DRAWING_GEOMETRY_H

#include "web/sketch.h"

namespace web {

constexpr double kHalfRoot3 = 0.86602540378443864676;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

struct Point {
  double x, y;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }

// Jaw j's direction from the axis, jaw 1 at the top and jaws 2 and 3 a
// third of a turn around from it, and the direction across its face.
constexpr Point kAlong[3] = {{0.0, -1.0}, {-kHalfRoot3, 0.5}, {kHalfRoot3, 0.5}};
constexpr Point kAcross[3] = {{1.0, 0.0}, {-0.5, -kHalfRoot3}, {-0.5, kHalfRoot3}};

// The point across from jaw j's line and along it from the axis.
inline Point on_jaw(int j, double across, double along) { return across * kAcross[j] + along * kAlong[j]; }

// The direction at degrees from jaw 1 towards jaw 2.
Point towards(double degrees);

// A box that holds nothing, and grows to hold what take_in gives it.
Box nothing();
void take_in(Box* box, Point p);
void take_in(Box* box, const Box& other);
inline double width(const Box& b) { return b.right - b.left; }
inline double height(const Box& b) { return b.bottom - b.top; }

// A part's outline (the work, the stock, the eccentric, a jaw, a packing):
// a circle, or a block of four corners.
struct Outline {
  bool round;
  Point c;
  double r;
  Point corners[4];
};

// Whether box b lies across outline o's edge: neither wholly inside it
// nor sharing no point with it but their edges'.
bool crosses(const Outline& o, const Box& b);

}  // namespace web

#endif  // WEB_DRAWING_GEOMETRY_H
