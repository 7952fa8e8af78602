// The set-up a question's answer describes, measured for a drawing: the
// geometry comes from the same computation as the result lines, so that a
// front end that draws it never works a formula out again.
#ifndef CALC_DRAWING_H
#define CALC_DRAWING_H

namespace calc {

// Each list names what it holds once; the enums below and the names a
// front end reads are both made from it.
#define CALC_DRAWING_KINDS(X) X(none) X(chuck) X(tube) X(centring)

// The chuck from the front, jaw 1 at the top and jaws 2 and 3 a third of a
// turn apart from it. Distances run from the chuck's axis; the work's
// centre lies work_offset from it, away from jaw 1.
#define CALC_CHUCK_SLOTS(X)                                                                             \
  X(jaw_width) X(work_radius) X(work_offset) X(face_1) X(face_2) X(face_3) /* each jaw's face */       \
  X(packing_1) X(packing_2) X(packing_3) /* under each jaw, between its face and the work */          \
  X(trial)                               /* the trial packing under jaw 1, or -1 for none */          \
  X(falls)                               /* 1 when the work falls through the unpacked jaws */ \
  X(limit)                               /* then the largest offset at which they hold it */

// The parent stock and, inside it, the largest eccentric of the offset: its
// radius less the offset, its centre the offset from the stock's.
#define CALC_TUBE_SLOTS(X) X(stock_radius) X(eccentric_radius) X(offset)

// Work brought to centre: the packing under each jaw.
#define CALC_CENTRING_SLOTS(X) X(packing_1) X(packing_2) X(packing_3)

#define CALC_ENUMERATOR(name) name,
enum class DrawingKind { CALC_DRAWING_KINDS(CALC_ENUMERATOR) };
enum class ChuckSlot { CALC_CHUCK_SLOTS(CALC_ENUMERATOR) count };
enum class TubeSlot { CALC_TUBE_SLOTS(CALC_ENUMERATOR) count };
enum class CentringSlot { CALC_CENTRING_SLOTS(CALC_ENUMERATOR) count };
#undef CALC_ENUMERATOR

// Room for the slots of the largest kind.
constexpr int kDrawingSlots = 12;
static_assert(static_cast<int>(ChuckSlot::count) <= kDrawingSlots, "the chuck's slots fit");

struct Drawing {
  DrawingKind kind = DrawingKind::none;
  double slots[kDrawingSlots];
  const char* description = "";  // what the drawing shows, in words
};

inline void set(Drawing* d, ChuckSlot slot, double value) { d->slots[static_cast<int>(slot)] = value; }
inline void set(Drawing* d, TubeSlot slot, double value) { d->slots[static_cast<int>(slot)] = value; }
inline void set(Drawing* d, CentringSlot slot, double value) { d->slots[static_cast<int>(slot)] = value; }
inline double get(const Drawing& d, ChuckSlot slot) { return d.slots[static_cast<int>(slot)]; }
inline double get(const Drawing& d, TubeSlot slot) { return d.slots[static_cast<int>(slot)]; }
inline double get(const Drawing& d, CentringSlot slot) { return d.slots[static_cast<int>(slot)]; }

}  // namespace calc

#endif  // CALC_DRAWING_H
