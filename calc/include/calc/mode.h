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

// The unit of every length of a run, and how a result shows it.
struct Units {
  const char* name;  // "in" or "mm"
  int decimals;      // of a result: 4 in inches, 3 in millimetres
  bool millimetres;
};

// The units of lengths in millimetres, or else in inches.
Units units_of(bool millimetres);

}  // namespace calc

#endif  // CALC_MODE_H
