// jawpack run whole: scripted answers in, exact bytes and status out.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.h"

namespace {

const std::string kTitle = "THREE JAW ECCENTRIC PACKING CALCULATION\n\n";
const std::string kQuestions =
    "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? "
    "Required eccentric offset [0.28125 in] ? ";

TEST(Jawpack, DialogueForEachPath) {
  const testing_support::Dialogue dialogues[] = {
      {"all defaults", "\n\n\n", kTitle + kQuestions + "\nRequired Packing Size = 0.4006 in\n", "", 0},
      {"end of input at once", "", kTitle + kQuestions + "\nRequired Packing Size = 0.4006 in\n", "", 0},
      {"flat faces", "0.5\n1.0\n0.1\n", kTitle + kQuestions + "\nRequired Packing Size = 0.1500 in\n", "", 0},
      // the limit the jaws hold is named on the next line: (R + W) / sqrt 3
      {"falls through", "0.125\n1.0\n0.6\n", kTitle + kQuestions + "Work will fall through unpacked jaws.\n"
       "The largest offset these jaws hold is 0.3608 in.\n", "", 0},
      {"falls through from the default jaws and work", "\n\n0.6\n", kTitle + kQuestions +
       "Work will fall through unpacked jaws.\nThe largest offset these jaws hold is 0.5232 in.\n", "", 0},
      // a size below zero says what is wrong by its own line, and the limit is left out
      {"falls through, a width below zero", "-1\n1.5625\n0.1\n", kTitle + kQuestions +
       "Work will fall through unpacked jaws.\nWidth of chuck jaws is never below zero.\n", "", 0},
      // the plain dialogue's lines as they always were, then one for each size below zero
      {"negative offset", "\n\n-0.1\n", kTitle + kQuestions + "\nRequired Packing Size = -0.1500 in\n"
       "Required eccentric offset is never below zero.\n", "", 0},
      {"all zero", "0\n0\n0\n", kTitle + kQuestions + "\nRequired Packing Size = 0.0000 in\n", "", 0},
      // a zero is printed without a sign, whatever sign it was typed with
      {"an offset of minus zero", "\n\n-0\n", kTitle + kQuestions + "\nRequired Packing Size = 0.0000 in\n", "", 0},
      // no jaws of any width close on work of no diameter
      {"root rounds to zero", "1.7320508075688772\n0\n1\n", kTitle + kQuestions +
       "\nRequired Packing Size = 1.5000 in\nJaws this wide cannot close on work this small.\n", "", 0},
      // at no offset the jaws close on the work up to a width of sqrt 3 D: there
      // their faces touch at the edges; a unit in the last place wider, they cross
      {"jaws as wide as they close", "1.7320508075688772\n1\n0\n", kTitle + kQuestions +
       "\nRequired Packing Size = 0.0000 in\n", "", 0},
      {"jaws too wide", "1.7320508075688774\n1\n0\n", kTitle + kQuestions +
       "\nRequired Packing Size = 0.0000 in\nJaws this wide cannot close on work this small.\n", "", 0},
      {"jaws three times the work", "3\n1\n0.1\n", kTitle + kQuestions +
       "\nRequired Packing Size = 0.1500 in\nJaws this wide cannot close on work this small.\n", "", 0},
      // jaws that close at no offset meet near the limit, where the work rests on their edges
      {"jaws that close on the faces", "1.65\n1\n0.5\n", kTitle + kQuestions +
       "\nRequired Packing Size = 0.7500 in\n", "", 0},
      {"jaws that meet on the edges", "1.65\n1\n1.2\n", kTitle + kQuestions +
       "\nRequired Packing Size = 1.7518 in\nJaws this wide cannot close on work this small.\n", "", 0},
      // the offset's own line says what is wrong: the closing line is left out
      {"jaws too wide, an offset below zero", "3\n1\n-0.1\n", kTitle + kQuestions +
       "\nRequired Packing Size = -0.1500 in\nRequired eccentric offset is never below zero.\n", "", 0},
      // the defaults as a machinist writes them
      {"fractions", "1/8\n1 9/16\n9/32\n", kTitle + kQuestions + "\nRequired Packing Size = 0.4006 in\n", "", 0},
      // an answer that is no length takes the default, and a line says so
      {"unreadable answers", "abc\n?\nnan\n", kTitle + kQuestions + "\nRequired Packing Size = 0.4006 in\n"
       "Width of chuck jaws was not read as a length; 0.125 in was taken.\n"
       "Diameter of workpiece was not read as a length; 1.5625 in was taken.\n"
       "Required eccentric offset was not read as a length; 0.28125 in was taken.\n", "", 0},
      {"overflow of the root", "\n1e155\n\n", kTitle + kQuestions, "jawpack: floating-point overflow\n", 1},
      {"overflow of the size", "\n\n-1.3e308\n", kTitle + kQuestions, "jawpack: floating-point overflow\n", 1},
      // an answer beyond the double range stops the run as soon as it is read
      {"answer beyond range", "1e999\n\n\n", kTitle + "Width of chuck jaws [0.125 in] ? ",
       "jawpack: floating-point overflow\n", 1},
      {"fraction beyond range", "1" + std::string(400, '0') + "/3\n\n\n", kTitle + "Width of chuck jaws [0.125 in] ? ",
       "jawpack: floating-point overflow\n", 1},
  };
  for (const testing_support::Dialogue& d : dialogues) testing_support::expect_dialogue(JAWPACK_PATH, d);
}

}  // namespace
