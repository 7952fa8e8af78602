// What a question asks, and the units every length of it is in: the same
// for every front end.
#ifndef CALC_MODE_H
#define CALC_MODE_H

namespace calc {

// What a run asks and answers. A program offers the dialogue and some of
// the others, each through an option of its own. Each mode with every name
// it goes by, each written here alone: its name, the long option and the
// letter that choose it in every program that offers it, and its key in a
// page's link. The dialogue has no option, and a page offers it under its
// program's own key. A key stays as saved links hold it.
#define CALC_MODES(X)                   \
  X(dialogue, nullptr, 0, nullptr)      \
  X(reverse, "reverse", 'r', "offset")  \
  X(table, "table", 't', "table")       \
  X(correct, "correct", 'c', "correct") \
  X(true_up, "true-up", 'u', "centre")  \
  X(angle, "angle", 'a', "angle")       \
  X(shims, "shims", 's', "shims")
#define CALC_ENUMERATOR(name, option, letter, key) name,
enum class Mode { CALC_MODES(CALC_ENUMERATOR) };
#undef CALC_ENUMERATOR

// The names of a mode (see CALC_MODES): "true_up", "true-up", 'u', "centre".
struct ModeNames {
  const char* name;    // as the enumerator is spelt
  const char* option;  // none for the dialogue
  char letter;         // 0 for the dialogue
  const char* key;     // none for the dialogue
};

#define CALC_MODE_NAMES(name, option, letter, key) {#name, option, letter, key},
inline constexpr ModeNames kModeNames[] = {CALC_MODES(CALC_MODE_NAMES)};
#undef CALC_MODE_NAMES

constexpr const ModeNames& names_of(Mode mode) { return kModeNames[static_cast<int>(mode)]; }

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
