// ecctube run whole: scripted answers in, exact bytes and status out.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.h"

namespace {

const std::string kTitle = "TUBE SIZE FOR TURNING ECCENTRICS\n\n";
const std::string kQuestions = "Diameter of parent stock [1 in] ? Required eccentric offset [0.1 in] ? ";

std::string result(const char* diameter, const std::string& after = "") {
  return kTitle + kQuestions + "\nDiameter of required tube = " + diameter + " in\n" + after;
}

const std::string kNone = "No eccentric of that offset can be turned from this stock.\n";
const std::string kNegativeOffset = "Required eccentric offset is never below zero.\n";

// the tube for stock of 1 in and an offset of 5e153 in either way
const char* const kHuge =
    "1732050807568877284967356044587316091382083047006359070481237649331882763126125"
    "1733802538715164616588770060096971071898742802892296441011267417687348740096.0000";

TEST(Ecctube, DialogueForEachPath) {
  const testing_support::Dialogue dialogues[] = {
      {"all defaults", "\n\n", result("1.3115"), "", 0},
      {"end of input at once", "", result("1.3115"), "", 0},
      {"worked figure", "2.0\n0.25\n", result("2.7839"), "", 0},
      {"no offset", "1.0\n0\n", result("1.0000"), "", 0},
      // an offset of the stock's radius or more leaves no eccentric
      {"just inside the stock", "1.0\n0.4999\n", result("2.6454"), "", 0},
      {"half the stock", "1.0\n0.5\n", result("2.6458", kNone), "", 0},
      {"past the stock", "2\n1.5\n", result("7.0000", kNone), "", 0},
      {"negative offset", "1.0\n-0.1\n", result("0.7211", kNegativeOffset), "", 0},
      // the stock's own line says what is wrong: the no-eccentric line is left out
      {"negative stock", "-1.0\n0.1\n", result("0.7211", "Diameter of parent stock is never below zero.\n"), "", 0},
      {"both negative", "-1.0\n-0.1\n", result("1.3115", "Diameter of parent stock is never below zero.\n" +
                                                                kNegativeOffset),
       "", 0},
      {"nothing", "0\n0\n", result("0.0000", kNone), "", 0},
      // terms of either sign pass the double range before the argument does
      {"huge offset", "1\n5e153\n", result(kHuge, kNone), "", 0},
      {"huge negative offset", "1\n-5e153\n", result(kHuge, kNegativeOffset), "", 0},
      {"overflow of the root", "1e155\n\n", kTitle + kQuestions, "ecctube: floating-point overflow\n", 1},
      {"answer beyond range", "\n-1e400\n", kTitle + kQuestions, "ecctube: floating-point overflow\n", 1},
  };
  for (const testing_support::Dialogue& d : dialogues) testing_support::expect_dialogue(ECCTUBE_PATH, d);
}

}  // namespace
