// jawpack run whole: scripted answers in, exact bytes and status out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(Jawpack, AngleForEachPath) {
  const std::string asked = kTitle + kQuestions + "Angle of the offset from jaw 1 [0 deg] ? ";
  const auto packings = [](const char* one, const char* two, const char* three, const char* reading) {
    return std::string("\nPacking under jaw 1 = ") + one + " in\nPacking under jaw 2 = " + two +
           " in\nPacking under jaw 3 = " + three + " in\nDial indicator reading = " + reading + " in\n";
  };
  const std::string at_thirty = packings("0.4871", "0.2709", "0.0000", "0.5625");
  const std::string at_two_hundred = packings("0.0000", "0.3424", "0.4880", "0.5625");
  const std::vector<std::string> angle = {"--angle"};
  const testing_support::Dialogue dialogues[] = {
      // straight at jaw 1, the plain dialogue's packing under it
      {"all defaults", "\n\n\n\n", asked + packings("0.4006", "0.0000", "0.0000", "0.5625"), "", 0, angle},
      {"straight at jaw 3", "\n\n\n240\n", asked + packings("0.0000", "0.0000", "0.4006", "0.5625"), "", 0, {"-a"}},
      // an angle as a machinist writes it, and taken modulo a turn
      {"thirty degrees", "\n\n\n30\n", asked + at_thirty, "", 0, angle},
      {"a degree sign", "\n\n\n30\xC2\xB0\n", asked + at_thirty, "", 0, angle},
      {"a degree sign after a blank", "\n\n\n 30 \xC2\xB0\n", asked + at_thirty, "", 0, angle},
      {"a word", "\n\n\n30 Deg\n", asked + at_thirty, "", 0, angle},
      {"two turns on", "\n\n\n750\n", asked + at_thirty, "", 0, angle},
      {"past jaw 2", "\n\n\n200\n", asked + at_two_hundred, "", 0, angle},
      {"below zero", "\n\n\n-160 degrees\n", asked + at_two_hundred, "", 0, angle},
      {"halfway, on the faces", "1\n3\n0.1\n60\n", asked + packings("0.1500", "0.1500", "0.0000", "0.2000"), "", 0,
       angle},
      // an answer that is no angle is said in the answer's place, as a length's is
      {"an unreadable angle", "\n\n\nnorth\n", asked + "Angle of the offset from jaw 1 was not read as an angle.\n", "",
       0, angle},
      {"an angle and more", "\n\n\n30\xC2\xB0 from jaw 1\n",
       asked + "Angle of the offset from jaw 1 was not read as an angle.\n", "", 0, angle},
      // the limit at that angle
      {"falls through at thirty degrees", "\n\n0.6\n30\n",
       asked + "Work will fall through unpacked jaws.\nThe largest offset these jaws hold is 0.5916 in.\n", "", 0,
       angle},
      {"falls through at jaw 2", "\n\n0.6\n120\n",
       asked + "Work will fall through unpacked jaws.\nThe largest offset these jaws hold is 0.5232 in.\n", "", 0,
       angle},
      // halfway between two jaws their packed faces cross before the work
      // would fall through, held or not
      {"the packed faces cross", "\n\n0.82\n60\n", asked + "Jaws this wide cannot close on work this small.\n", "", 0,
       angle},
      {"crossed before the fall", "\n\n0.9\n180\n", asked + "Jaws this wide cannot close on work this small.\n", "", 0,
       angle},
      {"held just before they cross", "\n\n0.81\n60\n", asked + packings("1.5467", "1.5467", "0.0000", "1.6200"), "", 0,
       angle},
      {"an offset below zero", "\n\n-0.1\n30\n", asked + "Required eccentric offset is never below zero.\n", "", 0,
       angle},
      {"an angle beyond range", "\n\n\n1e999\n", asked, "jawpack: floating-point overflow\n", 1, angle},
      {"in millimetres",
       "\n\n\n30\n",
       kTitle + "Width of chuck jaws [3.175 mm] ? Diameter of workpiece [39.6875 mm] ? Required eccentric offset "
                "[7.14375 mm] ? Angle of the offset from jaw 1 [0 deg] ? \nPacking under jaw 1 = 12.373 mm\n"
                "Packing under jaw 2 = 6.881 mm\nPacking under jaw 3 = 0.000 mm\nDial indicator reading = 14.287 mm\n",
       "",
       0,
       {"--angle", "--mm"}},
  };
  for (const testing_support::Dialogue& d : dialogues) testing_support::expect_dialogue(JAWPACK_PATH, d);
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The stack of shims: the plain dialogue's three questions, then the list.
TEST(Jawpack, ShimsDialogue) {
  const std::string shims_in = kQuestions +
      "Shims at hand [1/2 3/8 5/16 1/4 3/16 1/8 0.025 0.02 0.015 0.01 0.008 0.006 0.005 0.004 0.003 0.002 in] ? ";
  const std::string shims_mm =
      "Width of chuck jaws [3.175 mm] ? Diameter of workpiece [39.6875 mm] ? "
      "Required eccentric offset [7.14375 mm] ? Shims at hand [10 8 6 5 4 3 0.5 0.4 0.3 0.25 0.2 0.15 0.1 0.05 mm] ? ";
  const std::string share_edges = "The offset moves 0.77 times any change in the packing.\n";
  const std::string packing = "\nRequired Packing Size = 0.4006 in\n";
  const std::vector<std::string> s = {"--shims"};
  const testing_support::Dialogue dialogues[] = {
      // key steel and feeler blades: the nearest stack is over the packing
      {"the default drawer", "\n\n\n\n", kTitle + shims_in + packing +
       "Stack of shims = 0.3750 + 0.0200 + 0.0060 = 0.4010 in\n"
       "Offset with that stack = 0.2816 in (0.0003 in over)\n" + share_edges, "", 0, s},
      {"end of input at once", "", kTitle + shims_in + packing +
       "Stack of shims = 0.3750 + 0.0200 + 0.0060 = 0.4010 in\n"
       "Offset with that stack = 0.2816 in (0.0003 in over)\n" + share_edges, "", 0, {"-s"}},
      // semicolons and blanks, each length with its own unit
      {"units and semicolons", "\n\n\n3/8 in; 1/4\"; 25 thou; 0.5 mm\n", kTitle + shims_in + packing +
       "Stack of shims = 0.3750 + 0.0250 = 0.4000 in\n"
       "Offset with that stack = 0.2808 in (0.0005 in short)\n" + share_edges, "", 0, s},
      // a stack that meets the packing: the offset agrees to the decimals shown
      {"an exact stack", "\n\n\n;1/4  1/8;;0.025 0.0006 ;\n", kTitle + shims_in + packing +
       "Stack of shims = 0.2500 + 0.1250 + 0.0250 + 0.0006 = 0.4006 in\n"
       "Offset with that stack = 0.2812 in\n" + share_edges, "", 0, s},
      // a thickness listed twice is two pieces
      {"repeats", "\n\n\n0.1 0.1 0.1 0.1 0.1\n", kTitle + shims_in + packing +
       "Stack of shims = 0.1000 + 0.1000 + 0.1000 + 0.1000 = 0.4000 in\n"
       "Offset with that stack = 0.2808 in (0.0005 in short)\n" + share_edges, "", 0, s},
      // in a list a blank parts two lengths: 1 9/16 is 1 and 9/16, 1-9/16 one
      {"a mixed number parted", "\n\n\n1 9/16\n", kTitle + shims_in + packing +
       "Stack of shims = 0.5625 in\nOffset with that stack = 0.4138 in (0.1325 in over)\n" + share_edges, "", 0, s},
      {"a mixed number whole", "\n\n\n1-9/16 0.4\n", kTitle + shims_in + packing +
       "Stack of shims = 0.4000 in\nOffset with that stack = 0.2808 in (0.0005 in short)\n" + share_edges, "", 0, s},
      // on the flat faces two thirds of the packing reach the offset
      {"on the faces", "0.5\n1\n0.1\n0.1 0.05 0.005\n", kTitle + shims_in +
       "\nRequired Packing Size = 0.1500 in\nStack of shims = 0.1000 + 0.0500 = 0.1500 in\n"
       "Offset with that stack = 0.1000 in\nThe offset moves 0.67 times any change in the packing.\n", "", 0, s},
      // the nearest stack is past the packing at the limit
      {"the stack lets the work fall through", "\n\n0.5\n1/2 1/4\n", kTitle + shims_in +
       "\nRequired Packing Size = 0.6566 in\nStack of shims = 0.5000 + 0.2500 = 0.7500 in\n"
       "Work will fall through unpacked jaws.\nThe largest packing these jaws hold is 0.6802 in.\n"
       "The offset moves 0.97 times any change in the packing.\n", "", 0, s},
      {"the offset falls through", "\n\n0.6\n\n", kTitle + shims_in +
       "Work will fall through unpacked jaws.\nThe largest offset these jaws hold is 0.5232 in.\n", "", 0, s},
      {"millimetres", "\n\n\n\n", kTitle + shims_mm + "\nRequired Packing Size = 10.175 mm\n"
       "Stack of shims = 10.000 + 0.200 = 10.200 mm\nOffset with that stack = 7.163 mm (0.019 mm over)\n" +
       share_edges, "", 0, {"--shims", "--mm"}},
      {"inches in millimetres", "\n\n\n3/8 in 0.025 in\n", kTitle + shims_mm + "\nRequired Packing Size = 10.175 mm\n"
       "Stack of shims = 9.525 + 0.635 = 10.160 mm\nOffset with that stack = 7.132 mm (0.012 mm short)\n" +
       share_edges, "", 0, {"-s", "-m"}},
      // refused lists say so in place of the answer
      {"no length", "\n\n\nkey steel\n", kTitle + shims_in + "Shims at hand was not read as a list of lengths.\n", "",
       0, s},
      {"separators alone", "\n\n\n ; ;\n", kTitle + shims_in + "Shims at hand was not read as a list of lengths.\n",
       "", 0, s},
      {"lengths run together", "\n\n\n0.1-0.2\n", kTitle + shims_in +
       "Shims at hand was not read as a list of lengths.\n", "", 0, s},
      {"a piece below zero", "\n\n\n0.375 -0.025\n", kTitle + shims_in + "Shims at hand is never below zero.\n", "",
       0, s},
      {"the most pieces", "\n\n\n" + repeated("0.01 ", 64) + "\n", kTitle + shims_in + packing +
       "Stack of shims = 0.0100 + 0.0100 + 0.0100 + 0.0100 + 0.0100 + 0.0100 = 0.0600 in\n"
       "Offset with that stack = 0.0400 in (0.2412 in short)\n" + share_edges, "", 0, s},
      {"too many pieces", "\n\n\n" + repeated("0.01 ", 65) + "\n", kTitle + shims_in +
       "Shims at hand lists more than 64 pieces.\n", "", 0, s},
      {"a piece beyond range", "\n\n\n0.1 1e400\n", kTitle + shims_in, "jawpack: floating-point overflow\n", 1, s},
  };
  for (const testing_support::Dialogue& d : dialogues) testing_support::expect_dialogue(JAWPACK_PATH, d);
}

}  // namespace
