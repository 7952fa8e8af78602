// What a question asks, and the units every length of it is in: the same
// for every front end.
#ifndef CALC_MODE_H
#define CALC_MODE_H

namespace calc {

// What a run asks and answers. A program offers the dialogue and some of
// the others, each through an option of its own.
#define CALC_MODES(X) X(dialogue) X(reverse) X(table) X(correct) X(true_up) X(angle) X(shims)
#define CALC_ENUMERATOR(name) name,
enum class Mode { CALC_MODES(CALC_ENUMERATOR) };
#undef CALC_ENUMERATOR

// The unit of every length of a run, inches or millimetres, and what
// follows from it: its name and the decimals a result shows. Inches unless
// made otherwise.
class Units {
 public:
  constexpr Units() = default;
  // the units of lengths in millimetres, or else in inches
  constexpr explicit Units(bool millimetres) : millimetres_(millimetres) {}
  constexpr bool millimetres() const { return millimetres_; }
  constexpr const char* name() const { return millimetres_ ? "mm" : "in"; }
  // of a result: 4 in inches, 3 in millimetres
  constexpr int decimals() const { return millimetres_ ? 3 : 4; }

 private:
  bool millimetres_ = false;
};

// The units of lengths in millimetres, or else in inches.
constexpr Units units_of(bool millimetres) { return Units(millimetres); }

}  // namespace calc

#endif  // CALC_MODE_H
