// Both programs with options: each mode on its defaults in both units, the
// messages in place of a result, usage errors, --help and --version, and
// that a length in millimetres gives 25.4 times the result in inches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue.h"

namespace {

using testing_support::Dialogue;
using testing_support::expect_dialogue;

// A run that asks questions prints its title first, so the expected output of those rows starts
// with one of these. Usage errors, help and version come without a title.
const std::string kJawTitle = "THREE JAW ECCENTRIC PACKING CALCULATION\n\n";
const std::string kTubeTitle = "TUBE SIZE FOR TURNING ECCENTRICS\n\n";

// The questions each mode asks, in inches and in millimetres.
const std::string kJawChuckIn = "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? ";
// The millimetre defaults of these two questions are the inch ones times 25.4: 0.125 x 25.4 =
// 3.175 and 1.5625 x 25.4 = 39.6875. An empty answer therefore means the same jaws and the same
// work in either unit.
const std::string kJawChuckMm = "Width of chuck jaws [3.175 mm] ? Diameter of workpiece [39.6875 mm] ? ";
// Answers are not echoed, so consecutive questions stand on one line of the output, and these
// pieces can be joined directly to the chuck questions. Each ends in a blank and not in a newline;
// the newline comes with the result.
const std::string kJawRangeIn = "First offset [0.03125 in] ? Last offset [0.5 in] ? Step [0.03125 in] ? ";
// Unlike the sizes, the range is not converted: 0.03125 in would be 0.79375 mm, but the prompt
// offers 0.5. By default a table runs over (12.5 - 0.5) / 0.5 + 1 = 25 offsets here and over 16 in
// inches, so tables in the two units can be compared only when the range is typed in.
const std::string kJawRangeMm = "First offset [0.5 mm] ? Last offset [12.5 mm] ? Step [0.5 mm] ? ";
const std::string kTubeStockIn = "Diameter of parent stock [1 in] ? ";
const std::string kTubeStockMm = "Diameter of parent stock [25.4 mm] ? ";
// The last offset offered is the radius of the default stock of 1 in, so the default table ends on
// a row that has no eccentric.
const std::string kTubeRangeIn = "First offset [0.05 in] ? Last offset [0.5 in] ? Step [0.05 in] ? ";
// Round millimetres again and not the inch range converted. The last offset, 12, stays below the
// default stock's radius of 12.7, so this range does not reach the limit that the inch range ends
// on.
const std::string kTubeRangeMm = "First offset [1 mm] ? Last offset [12 mm] ? Step [1 mm] ? ";

// Each row gives a name, the answers, the expected standard output and standard error, the exit
// status and the options. An empty input is an end of input at the first question and takes the
// defaults, just as empty lines do.
TEST(Options, JawpackModes) {
  // The line is the same whichever way the question is put, but what follows differs: a packing
  // asked for is followed by the largest offset, a packing given by the largest packing. The
  // largest offset is (R + W) / sqrt 3, with R half the diameter and W the jaws' width: 3.175 mm
  // jaws on 25.4 mm work hold (12.7 + 3.175) / 1.7321 = 9.165 mm.
  const std::string falls = "Work will fall through unpacked jaws.\n";
  // In a table this line replaces the rows as well. With 1.65 in jaws and offsets up to 1.2, the
  // rows for 0, 0.4 and 0.8 could be given, yet none is printed, because the last one cannot be
  // held.
  const std::string close = "Jaws this wide cannot close on work this small.\n";
  // A reading is twice the offset before rounding, not twice the figure shown. In millimetres
  // 10.175 is slightly less than the packing for 7.14375, so the offset shows as 7.144 and the
  // reading as 14.287, not 14.288. In tables the offset and the reading share their decimals,
  // which may be more than the packing's: an offset of 0.1234567 shows as 0.123457, and its
  // reading, 0.2469134, as 0.246913.
  const Dialogue dialogues[] = {
      {"millimetres", "", kJawTitle + kJawChuckMm + "Required eccentric offset [7.14375 mm] ? \n"
                                                    "Required Packing Size = 10.175 mm\n", "", 0, {"--mm"}},
      {"millimetres, short option", "\n\n\n", kJawTitle + kJawChuckMm + "Required eccentric offset [7.14375 mm] ? \n"
                                                    "Required Packing Size = 10.175 mm\n", "", 0, {"-m"}},
      {"millimetres, falls through", "3.175\n25.4\n15.24\n", kJawTitle + kJawChuckMm +
                                                    "Required eccentric offset [7.14375 mm] ? " + falls +
                                                    "The largest offset these jaws hold is 9.165 mm.\n", "", 0, {"-m"}},
      // jaws that cannot close take the answer's place outside the plain dialogue
      {"millimetres, jaws too wide", "3\n1\n0.1\n", kJawTitle + kJawChuckMm +
                                                    "Required eccentric offset [7.14375 mm] ? " + close, "", 0, {"-m"}},
      {"reverse", "", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? \n"
                      "Eccentric offset = 0.2812 in\nDial indicator reading = 0.5625 in\n", "", 0, {"--reverse"}},
      {"reverse in millimetres", "", kJawTitle + kJawChuckMm + "Packing size [10.175 mm] ? \n"
                      "Eccentric offset = 7.144 mm\nDial indicator reading = 14.287 mm\n", "", 0, {"-r", "-m"}},
      // on the flat faces the offset is two thirds of the packing
      {"reverse on the flat faces", "0.5\n1.0\n0.15\n", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? \n"
                      "Eccentric offset = 0.1000 in\nDial indicator reading = 0.2000 in\n", "", 0, {"-r"}},
      // the packing at the limit: P((R + W) / sqrt 3), on the edges
      {"reverse, falls through", "0.125\n1.0\n1.0\n", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? " + falls +
       "The largest packing these jaws hold is 0.4743 in.\n", "", 0, {"-r"}},
      {"reverse, falls through from the default jaws and work", "\n\n0.7\n", kJawTitle + kJawChuckIn +
       "Packing size [0.4006 in] ? " + falls + "The largest packing these jaws hold is 0.6802 in.\n", "", 0, {"-r"}},
      {"reverse, falls through in millimetres", "\n\n20\n", kJawTitle + kJawChuckMm +
       "Packing size [10.175 mm] ? " + falls + "The largest packing these jaws hold is 17.276 mm.\n", "", 0,
       {"-r", "-m"}},
      {"reverse, jaws too wide", "3\n1\n0.1\n", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? " + close, "",
       0, {"-r"}},
      // a size below zero is refused before the fall-through is looked at
      {"reverse, negative diameter", "\n-1.5625\n\n", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? "
       "Diameter of workpiece is never below zero.\n", "", 0, {"-r"}},
      // a few units in the last place past the packing at the limit: still held, at the limit
      {"reverse, within rounding of the limit packing", "0.125\n1.5625\n0.68016786888624059\n", kJawTitle +
       kJawChuckIn + "Packing size [0.4006 in] ? \nEccentric offset = 0.5232 in\nDial indicator reading = 1.0464 in\n",
       "", 0, {"-r"}},
      {"reverse, zero everything", "0\n0\n0\n", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? \n"
                      "Eccentric offset = 0.0000 in\nDial indicator reading = 0.0000 in\n", "", 0, {"-r"}},
      {"reverse, answer beyond range", "\n\n1e999\n", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? ",
       "jawpack: floating-point overflow\n", 1, {"-r"}},
      // 1/32 steps show whole in five decimals, the packing in the results' four
      {"table", "", kJawTitle + kJawChuckIn + kJawRangeIn + "\n"
                    "Offset (in)  Packing (in)  Indicator (in)\n"
                    "    0.03125        0.0469         0.06250\n"
                    "    0.06250        0.0938         0.12500\n"
                    "    0.09375        0.1404         0.18750\n"
                    "    0.12500        0.1862         0.25000\n"
                    "    0.15625        0.2310         0.31250\n"
                    "    0.18750        0.2748         0.37500\n"
                    "    0.21875        0.3177         0.43750\n"
                    "    0.25000        0.3597         0.50000\n"
                    "    0.28125        0.4006         0.56250\n"
                    "    0.31250        0.4405         0.62500\n"
                    "    0.34375        0.4794         0.68750\n"
                    "    0.37500        0.5172         0.75000\n"
                    "    0.40625        0.5538         0.81250\n"
                    "    0.43750        0.5893         0.87500\n"
                    "    0.46875        0.6236         0.93750\n"
                    "    0.50000        0.6566         1.00000\n", "", 0, {"--table"}},
      {"table in millimetres", "\n\n\n2.5\n\n", kJawTitle + kJawChuckMm + kJawRangeMm + "\n"
                    "Offset (mm)  Packing (mm)  Indicator (mm)\n"
                    "      0.500         0.750           1.000\n"
                    "      1.000         1.500           2.000\n"
                    "      1.500         2.250           3.000\n"
                    "      2.000         2.999           4.000\n"
                    "      2.500         3.742           5.000\n", "", 0, {"-t", "-m"}},
      // the column widens for its words
      {"table, falls through", "\n1.0\n0.3\n0.4\n0.05\n", kJawTitle + kJawChuckIn + kJawRangeIn + "\n"
                    "Offset (in)   Packing (in)  Indicator (in)\n"
                    "     0.3000         0.4094          0.6000\n"
                    "     0.3500         0.4633          0.7000\n"
                    "     0.4000  falls through\n"  // no reading for work not held
                    "The largest offset these jaws hold is 0.3608 in.\n", "", 0, {"-t"}},
      // a row whose jaws cannot close refuses the table: 1.65 in jaws close on 1 in
      // work at 0.8 in, on the faces, and meet at 1.2 in, on the edges
      {"table, jaws that close", "1.65\n1\n0\n0.8\n0.4\n", kJawTitle + kJawChuckIn + kJawRangeIn + "\n"
                    "Offset (in)  Packing (in)  Indicator (in)\n"
                    "     0.0000        0.0000          0.0000\n"
                    "     0.4000        0.6000          0.8000\n"
                    "     0.8000        1.2000          1.6000\n", "", 0, {"-t"}},
      {"table, jaws that meet at a row", "1.65\n1\n0\n1.2\n0.4\n", kJawTitle + kJawChuckIn + kJawRangeIn + close,
       "", 0, {"-t"}},
      {"table, jaws too wide", "3\n1\n\n\n\n", kJawTitle + kJawChuckIn + kJawRangeIn + close, "", 0, {"-t"}},
      // 0.1 + 2 x 0.1 passes 0.3 by rounding: the last row is the last offset itself
      {"table of whole steps", "\n\n0.1\n0.3\n0.1\n", kJawTitle + kJawChuckIn + kJawRangeIn + "\n"
                    "Offset (in)  Packing (in)  Indicator (in)\n"
                    "     0.1000        0.1496          0.2000\n"
                    "     0.2000        0.2921          0.4000\n"
                    "     0.3000        0.4247          0.6000\n", "", 0, {"-t"}},
      {"table stopping short of the last offset", "\n\n0\n0.25\n0.1\n", kJawTitle + kJawChuckIn + kJawRangeIn + "\n"
                    "Offset (in)  Packing (in)  Indicator (in)\n"
                    "     0.0000        0.0000          0.0000\n"
                    "     0.1000        0.1496          0.2000\n"
                    "     0.2000        0.2921          0.4000\n", "", 0, {"-t"}},
      {"table, zero step", "\n\n\n\n0\n", kJawTitle + kJawChuckIn + kJawRangeIn,
       "jawpack: the step must be greater than zero\n", 2, {"-t"}},
      {"table, negative step", "\n\n\n\n-0.1\n", kJawTitle + kJawChuckIn + kJawRangeIn,
       "jawpack: the step must be greater than zero\n", 2, {"-t"}},
      {"table, last below first", "\n\n0.5\n0.25\n\n", kJawTitle + kJawChuckIn + kJawRangeIn,
       "jawpack: the last offset is below the first\n", 2, {"-t"}},
      {"table of 1001 rows", "\n\n0\n0.1\n0.0001\n", kJawTitle + kJawChuckIn + kJawRangeIn,
       "jawpack: the table would have more than 1000 rows\n", 2, {"-t"}},
      {"table, overflow in a row", "\n1e155\n\n\n\n", kJawTitle + kJawChuckIn + kJawRangeIn,
       "jawpack: floating-point overflow\n", 1, {"-t"}},
      // the one row is held, and its reading passes the double range
      {"table, reading beyond range", "1.7e308\n1.7e308\n1e308\n1e308\n1\n", kJawTitle + kJawChuckIn + kJawRangeIn,
       "jawpack: floating-point overflow\n", 1, {"-t"}},
      // no number that shows as zero carries a minus sign, in the plain dialogue too
      {"a negative packing that shows as zero", "\n\n-0.00001\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.0000 in\n"
       "Required eccentric offset is never below zero.\n", "", 0, {}},
      {"an offset of minus zero in millimetres", "\n\n-0\n", kJawTitle + kJawChuckMm +
       "Required eccentric offset [7.14375 mm] ? \nRequired Packing Size = 0.000 mm\n", "", 0, {"-m"}},
      {"reverse, a packing just below zero", "\n\n-0.00001\n", kJawTitle + kJawChuckIn +
       "Packing size [0.4006 in] ? Packing size is never below zero.\n", "", 0, {"-r"}},
      {"reverse, an offset that shows as zero", "\n\n0.00001\n", kJawTitle + kJawChuckIn +
       "Packing size [0.4006 in] ? \nEccentric offset = 0.0000 in\nDial indicator reading = 0.0000 in\n", "", 0,
       {"-r"}},
      {"a mode option twice", "", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? \n"
                      "Eccentric offset = 0.2812 in\nDial indicator reading = 0.5625 in\n", "", 0, {"-r", "-r"}},
      // a step past the range reaches no later row: the one row is the first offset
      {"table, a step beyond the range", "\n\n0.1\n0.2\n1e10\n", kJawTitle + kJawChuckIn + kJawRangeIn + "\n"
                    "Offset (in)  Packing (in)  Indicator (in)\n"
                    "     0.1000        0.1496          0.2000\n", "", 0, {"-t"}},
      // a range from below zero is refused, like a step of zero, before its rows are counted
      {"table, a first offset below zero", "0.125\n1\n-0.9\n0.3\n0\n", kJawTitle + kJawChuckIn +
                    kJawRangeIn + "First offset is never below zero.\n", "", 0, {"-t"}},
      {"table, a first offset of minus zero", "0.125\n1\n-0\n0\n1\n", kJawTitle + kJawChuckIn + kJawRangeIn + "\n"
                    "Offset (in)  Packing (in)  Indicator (in)\n"
                    "     0.0000        0.0000          0.0000\n", "", 0, {"-t"}},
      {"table, one row of six decimals", "\n\n0.1234567\n0.1234567\n1\n", kJawTitle + kJawChuckIn + kJawRangeIn +
                    "\n"
                    "Offset (in)  Packing (in)  Indicator (in)\n"
                    "   0.123457        0.1839        0.246913\n", "", 0, {"-t"}},
      // a length as a machinist writes it: a decimal comma, a unit, or neither when two separators
      {"a decimal comma", "0,125\n1,5625\n0,28125\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.4006 in\n", "", 0, {}},
      {"lengths with their units", "3.175 mm\n1 9/16 in\n7.14375mm\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.4006 in\n", "", 0, {}},
      {"lengths with their units in millimetres", "1/8\"\n1.5625 inches\n0.28125 in\n", kJawTitle + kJawChuckMm +
       "Required eccentric offset [7.14375 mm] ? \nRequired Packing Size = 10.175 mm\n", "", 0, {"-m"}},
      {"two separators take the default", "\n1,000.5\n\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.4006 in\n"
       "Diameter of workpiece was not read as a length; 1.5625 in was taken.\n", "", 0, {}},
      // blanks around a fraction's stroke, a unit before a punctuation mark, any Unicode space as a blank
      {"a fraction with blanks around its stroke", "3\n20\n9 / 32\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.4219 in\n", "", 0, {}},
      {"units before punctuation", "1 in.\n1 9 / 16 in,\n9/32\").\n", kJawTitle + kJawChuckMm +
       "Required eccentric offset [7.14375 mm] ? \nRequired Packing Size = 10.716 mm\n", "", 0, {"-m"}},
      {"a no-break space before the unit", "0.5\n25.4\xc2\xa0mm\n2.54\xe2\x80\xafMM\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.1500 in\n", "", 0, {}},
      // 3 thou and 2.5 cm are 0.076 mm and 25 mm; an offset of 1 cm falls through
      {"thou and cm", "3 thou\n2.5 cm\n1 CM\n", kJawTitle + kJawChuckMm +
       "Required eccentric offset [7.14375 mm] ? Work will fall through unpacked jaws.\n"
       "The largest offset these jaws hold is 7.261 mm.\n", "", 0, {"-m"}},
      {"thou and cm in inches", "3thou\n2.54cm\n0.1 in\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.1427 in\n", "", 0, {}},
      // a blank before the length, two before its unit
      {"a blank before a length", " 0.5\n1\n0.1\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.1500 in\n", "", 0, {}},
      {"two blanks before a unit", "12.7  mm\n25.4  mm\n2.54  mm\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.1500 in\n", "", 0, {}},
      // the exponent is cut from the line: no number, so the default, not an overflow
      {"an exponent past the line's end", std::string(4094, '1') + "e5\n\n\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? \nRequired Packing Size = 0.4006 in\n"
       "Width of chuck jaws was not read as a length; 0.125 in was taken.\n", "", 0, {}},
      {"reverse, reading beyond range", "1.7e308\n1.7e308\n1.35e308\n", kJawTitle + kJawChuckIn +
       "Packing size [0.4006 in] ? ", "jawpack: floating-point overflow\n", 1, {"-r"}},
  };
  // The status tells the kinds of ending apart. A result, and a refusal that is an answer about
  // the work, go to standard output with 0. An overflow gives 1, and a range that makes no table
  // gives 2; both leave the questions on standard output and put their message on standard error.
  for (const Dialogue& d : dialogues) expect_dialogue(JAWPACK_PATH, d);
}

// The two modes that start from a dial indicator: one corrects a trial packing from the swing it
// gave, the other finds the packing under each jaw from a reading at each jaw.
TEST(Options, JawpackAtTheLathe) {
  // This instruction comes between two questions. As the answer before it is not echoed, it starts
  // on the line of the question before it, and its own newline puts the reading's question at the
  // start of a line.
  const std::string dial = "Dial: plunger on the work through the axis; read the whole swing over one turn.\n";
  // The direction matters for the sign of the result: a jaw with a high reading gets packing, and
  // the jaw with the lowest gets none. A dial that reads the other way would put the packing under
  // the wrong jaws.
  const std::string jaws = "Dial: plunger on the work at each jaw in turn; high where the work stands out.\n";
  // The defaults agree with one another: 0.5625 is twice the offset of 0.28125, and 0.4006 is the
  // packing that the plain dialogue gives for that offset on the default jaws and work.
  const std::string correct_in = kJawChuckIn + "Required eccentric offset [0.28125 in] ? Packing used [0.4006 in] ? " +
                                 dial + "Dial indicator reading [0.5625 in] ? ";
  // Prompts show a default whole, so the reading stands as 14.2875, twice 7.14375, although
  // results in millimetres have three decimals.
  const std::string correct_mm = kJawChuckMm + "Required eccentric offset [7.14375 mm] ? Packing used [10.175 mm] ? " +
                                 dial + "Dial indicator reading [14.2875 mm] ? ";
  // The three readings default to zero, so empty answers mean work that is already central. Unlike
  // the sizes and the swing, these readings may be below zero, since only the differences between
  // them count.
  const std::string jaws_in = jaws + "Dial reading at jaw 1 [0 in] ? Dial reading at jaw 2 [0 in] ? Dial reading at jaw 3 [0 in] ? ";
  const std::string jaws_mm = jaws + "Dial reading at jaw 1 [0 mm] ? Dial reading at jaw 2 [0 mm] ? Dial reading at jaw 3 [0 mm] ? ";
  // The second line holds for 0.125 in jaws on 1 in work only, (0.5 + 0.125) / 1.7321 = 0.3608, so
  // a row that uses this string must give those two sizes.
  const std::string falls = "Work will fall through unpacked jaws.\nThe largest offset these jaws hold is 0.3608 in.\n";
  // A reading is halved before it is held against the limit: 1.2 stands for an offset of 0.6, past
  // 0.3608. The offset wanted is looked at first, so when both are past the limit the fall-through
  // lines appear and this one does not.
  const std::string past = "Dial indicator reading is past what these jaws can hold.\n";
  // Printed when the corrected packing comes out below zero. With 0.1 in as the trial, an offset
  // wanted of 0.05 and a reading of 0.3, it is 0.1 + 1.5 x (0.05 - 0.15) = -0.05, so 0.0500 goes
  // under each of the other two jaws. When that amount would show as zero, this line stands alone.
  const std::string take_out = "Take the trial packing out from under jaw 1.\n";
  // A swing is the highest reading less the lowest, so one below zero is a mistake in the answer.
  // It is refused before the limit is looked at: an offset of 0.6 that would fall through still
  // gives this line.
  const std::string below_zero = "A dial indicator reading is never below zero.\n";
  // The figures are passed as text so that a row fixes the decimals, four for inches and three for
  // millimetres. A packing is its jaw's reading less the lowest of the three: -0.001, -0.004 and
  // -0.002 give 0.003, 0 and 0.002. The runout is 4/3 of the root of a² + b² + c² - ab - bc - ca,
  // which for those three is 4/3 x 0.002646 = 0.0035.
  auto packings = [](const char* p1, const char* p2, const char* p3, const char* runout, const char* unit) {
    const std::string u = std::string(" ") + unit + "\n";
    // The first piece is made a std::string because two character pointers cannot be added. Its
    // newline ends the line that the questions are on.
    return std::string("\nPacking under jaw 1 = ") + p1 + u + "Packing under jaw 2 = " + p2 + u +
           "Packing under jaw 3 = " + p3 + u + "Runout before packing = " + runout + u;
  };
  // The corrected packing is the trial's plus P(offset wanted) less P(half the reading), where P
  // is the packing that the plain dialogue gives for an offset. On the flat faces P is 1.5 times
  // the offset, which makes the difference easy to check by hand: a trial of 0 that gave 0.12
  // where 0.05 is wanted comes to 1.5 x (0.05 - 0.06) = -0.015.
  const Dialogue dialogues[] = {
      // the trial held the offset wanted: nothing to correct
      {"correct, defaults", "", kJawTitle + correct_in + "\nCorrected Packing Size = 0.4006 in\n", "", 0, {"--correct"}},
      {"correct, defaults in millimetres", "", kJawTitle + correct_mm + "\nCorrected Packing Size = 10.175 mm\n", "", 0,
       {"-c", "-m"}},
      // on the flat faces: the trial packing and 1.5 times the offset still missing, 0.15 + 1.5 x 0.01
      {"correct on the flat faces", "0.5\n1\n0.1\n0.15\n0.18\n", kJawTitle + correct_in +
       "\nCorrected Packing Size = 0.1650 in\n", "", 0, {"-c"}},
      // on the edges the formula's slope takes over: 0.4006 + P(0.28125) - P(0.27), not 0.4175
      {"correct on the edges", "\n\n\n\n0.540\n", kJawTitle + correct_in + "\nCorrected Packing Size = 0.4152 in\n",
       "", 0, {"-c"}},
      // the work must move the other way: the trial comes out first
      {"correct, the other way", "0.5\n1\n0.05\n0\n0.12\n", kJawTitle + correct_in + "\n" + take_out +
       "Packing under each of the other two jaws = 0.0150 in\n", "", 0, {"-c"}},
      {"correct, the other way with a trial in", "0.5\n1\n0.05\n0.1\n0.3\n", kJawTitle + correct_in + "\n" +
       take_out + "Packing under each of the other two jaws = 0.0500 in\n", "", 0, {"-c"}},
      // below zero by less than half the last decimal: taking the trial out is all
      {"correct, the other way by less than shows", "0.5\n1\n0.05\n0.01\n0.11334\n", kJawTitle + correct_in +
       "\n" + take_out, "", 0, {"-c"}},
      // the trial's removal exactly: a corrected packing of zero, not the other jaws
      {"correct, a corrected packing of exactly zero", "0.125\n1.5625\n0.28125\n0\n0.5625\n", kJawTitle + correct_in +
       "\nCorrected Packing Size = 0.0000 in\n", "", 0, {"-c"}},
      // 0.00004 in under the other jaws: below what four decimals show
      {"correct, the other jaws' packing below what shows", "1\n2\n0.1\n0\n0.20004\n", kJawTitle + correct_in +
       "\n" + take_out, "", 0, {"-c"}},
      {"correct, the other way in millimetres", "12.7\n25.4\n1.27\n2.54\n7.62\n", kJawTitle + correct_mm + "\n" +
       take_out + "Packing under each of the other two jaws = 1.270 mm\n", "", 0, {"-c", "-m"}},
      // a swing is never below zero; -0 is zero
      {"correct, negative reading", "0.5\n1\n0.05\n0.1\n-0.3\n", kJawTitle + correct_in + below_zero, "", 0, {"-c"}},
      {"correct, negative reading past the limit", "0.125\n1\n0.6\n\n-0.3\n", kJawTitle + correct_in + below_zero,
       "", 0, {"-c"}},
      {"correct, readings of minus zero", "\n\n\n-0\n-0\n", kJawTitle + correct_in +
       "\nCorrected Packing Size = 0.4006 in\n", "", 0, {"-c"}},
      {"correct, the trial's root overflows", "1e154\n1e155\n1\n\n2e154\n", kJawTitle + correct_in,
       "jawpack: floating-point overflow\n", 1, {"-c"}},
      {"correct, offset past the limit", "0.125\n1\n0.6\n\n\n", kJawTitle + correct_in + falls, "", 0, {"-c"}},
      {"correct, offset and reading past the limit", "0.125\n1\n0.6\n\n1.2\n", kJawTitle + correct_in + falls, "", 0,
       {"-c"}},
      {"correct, reading past the limit", "0.125\n1\n\n\n1.2\n", kJawTitle + correct_in + past, "", 0, {"-c"}},
      // the jaws cannot close at the offset wanted, whatever the trial gave
      {"correct, jaws too wide", "3\n1\n0.1\n0.15\n0.2\n", kJawTitle + correct_in +
       "Jaws this wide cannot close on work this small.\n", "", 0, {"-c"}},
      {"correct, jaws too wide for the other two jaws", "3\n1\n0.1\n0.3\n0.2\n", kJawTitle + correct_in +
       "Jaws this wide cannot close on work this small.\n", "", 0, {"-c"}},
      // the packing wanted and the trial's, each in range, whose sum is not
      {"correct, overflow", "1.7e308\n1.7e308\n1e308\n1.7e308\n0\n", kJawTitle + correct_in,
       "jawpack: floating-point overflow\n", 1, {"-c"}},
      {"correct, answer beyond range", "\n\n\n1e999\n", kJawTitle + kJawChuckIn +
       "Required eccentric offset [0.28125 in] ? Packing used [0.4006 in] ? ", "jawpack: floating-point overflow\n", 1,
       {"-c"}},
      {"true-up, defaults", "", kJawTitle + jaws_in + packings("0.0000", "0.0000", "0.0000", "0.0000", "in"), "", 0,
       {"--true-up"}},
      {"true-up, defaults in millimetres", "", kJawTitle + jaws_mm + packings("0.000", "0.000", "0.000", "0.000", "mm"),
       "", 0, {"-u", "--mm"}},
      {"true-up, between two jaws", "0\n0.003\n0.0015\n", kJawTitle + jaws_in +
       packings("0.0000", "0.0030", "0.0015", "0.0035", "in"), "", 0, {"-u"}},
      // the centre 0.002 towards jaw 1: a runout of twice that
      {"true-up, high at a jaw", "0.003\n0\n0\n", kJawTitle + jaws_in +
       packings("0.0030", "0.0000", "0.0000", "0.0040", "in"), "", 0, {"-u"}},
      {"true-up, high midway between two jaws", "0.002\n0.002\n0\n", kJawTitle + jaws_in +
       packings("0.0020", "0.0020", "0.0000", "0.0027", "in"), "", 0, {"-u"}},
      {"true-up, readings all equal", "0.5\n0.5\n0.5\n", kJawTitle + jaws_in +
       packings("0.0000", "0.0000", "0.0000", "0.0000", "in"), "", 0, {"-u"}},
      {"true-up, negative readings", "-0.001\n-0.004\n-0.002\n", kJawTitle + jaws_in +
       packings("0.0030", "0.0000", "0.0020", "0.0035", "in"), "", 0, {"-u"}},
      {"true-up, fractions", "1/1000\n0\n0\n", kJawTitle + jaws_in +
       packings("0.0010", "0.0000", "0.0000", "0.0013", "in"), "", 0, {"-u"}},
      // no minus sign on a zero
      {"true-up, minus zero", "0\n0.003\n-0\n", kJawTitle + jaws_in +
       packings("0.0000", "0.0030", "0.0000", "0.0040", "in"), "", 0, {"-u"}},
      {"true-up, a tiny negative packing", "-0.00001\n-0.00002\n-0.00001\n", kJawTitle + jaws_in +
       packings("0.0000", "0.0000", "0.0000", "0.0000", "in"), "", 0, {"-u"}},
      {"true-up, overflow", "-1.7e308\n1.7e308\n0\n", kJawTitle + jaws_in, "jawpack: floating-point overflow\n", 1,
       {"-u"}},
  };
  // The overflow rows each fail at a different step. 1.7e308 less -1.7e308 passes the range in the
  // subtraction. For the trial's root, the work's radius is 5e154, and its square, 2.5e309, is
  // past the range although the sizes themselves are not. Either way the questions have all been
  // asked and no part of a result is printed.
  for (const Dialogue& d : dialogues) expect_dialogue(JAWPACK_PATH, d);
}

// The other side of the limit from the refused table of 1001 rows: 0.0999 / 0.0001 + 1 = 1000
// offsets, counting the first at zero. The quotient is not exact in binary, so this also guards
// the row count against being one out.
TEST(Options, TableOfTheMostRows) {
  // Run directly and not as a dialogue, so that the end and the number of lines can be checked
  // without writing out a thousand rows.
  const testing_support::Run run =
      testing_support::run_program(JAWPACK_PATH, "\n\n0\n0.0999\n0.0001\n", testing_support::Input::text,
                                   testing_support::Output::captured, {"-t"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The last row must be the last offset that was typed, not the one before it. The reading is
  // twice 0.0999.
  const std::string tail = "     0.0999        0.1495          0.1998\n";
  // Without this a shorter output would make the subtraction below wrap round to a huge position,
  // and substr would throw.
  ASSERT_GE(run.out.size(), tail.size());
  EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
  // The count starts in the header line, just before its newline, so the title and the questions
  // add nothing to it. If the header is absent, find gives npos and substr throws, which fails the
  // test.
  const std::string body = run.out.substr(run.out.find("Indicator (in)\n"));
  EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 1001);  // the header and 1000 rows
}

// A size below zero: the plain dialogue prints its lines as they always
// were and then one line for each; every other question gives those lines
// instead of its answer, before the fall-through and a dial reading below
// zero are looked at. -0 is zero.
TEST(Options, SizesBelowZero) {
  // The questions are all asked and answered before any size is refused, so the expected outputs
  // start with the whole prompt line, even where the first answer is already below zero.
  const std::string jaws = kJawTitle + kJawChuckIn + "Required eccentric offset [0.28125 in] ? ";
  const std::string jaws_mm = kJawTitle + kJawChuckMm + "Required eccentric offset [7.14375 mm] ? ";
  const std::string correct = jaws + "Packing used [0.4006 in] ? "
                              "Dial: plunger on the work through the axis; read the whole swing over one turn.\n"
                              "Dial indicator reading [0.5625 in] ? ";
  // One line for each size, worded with the name its question has. A row joins the lines it
  // expects in the order in which the questions were asked.
  const std::string width = "Width of chuck jaws is never below zero.\n";
  const std::string work = "Diameter of workpiece is never below zero.\n";
  const std::string offset = "Required eccentric offset is never below zero.\n";
  const std::string used = "Packing used is never below zero.\n";
  // The reading's line comes after those of the sizes, because its question is the last one. It is
  // not tied to them: a trial below zero with a good reading gives the trial's line alone.
  const std::string reading = "A dial indicator reading is never below zero.\n";
  // With a width of -1 the limit is (0.78125 - 1) / 1.7321, below zero, so even an offset of 0.1
  // falls through; the plain dialogue says so but names no largest offset. Three sizes of -1 still
  // go through the formula and print 1.5 x -1 = -1.5000. In a table a size below zero is reported
  // with status 0 even when the step is zero, which alone would end with status 2.
  const Dialogue jawpack[] = {
      {"dialogue, falling through with a width below zero", "-1\n1.5625\n0.1\n",
       jaws + "Work will fall through unpacked jaws.\n" + width, "", 0, {}},
      {"dialogue, every size below zero", "-1\n-1\n-1\n",
       jaws + "\nRequired Packing Size = -1.5000 in\n" + width + work + offset, "", 0, {}},
      {"dialogue, minus zero", "-0\n-0\n-0\n", jaws + "\nRequired Packing Size = 0.0000 in\n", "", 0, {}},
      {"millimetres, a width below zero that would fall through", "-1\n25\n1\n", jaws_mm + width, "", 0,
       {"-m"}},
      {"millimetres, two sizes", "1\n-25\n-1\n", jaws_mm + work + offset, "", 0, {"-m"}},
      {"correct, every size and the reading below zero", "-0.125\n1\n-0.1\n-0.4\n-0.3\n",
       correct + width + offset + used + reading, "", 0, {"-c"}},
      {"correct, a trial below zero at an offset that falls through", "0.125\n1\n0.6\n-0.4\n0.5\n",
       correct + used, "", 0, {"-c"}},
      {"correct, minus zero trial and reading", "\n\n\n-0\n-0\n", correct + "\nCorrected Packing Size = 0.4006 in\n",
       "", 0, {"-c"}},
      // these once overflowed inside the reverse formula
      {"reverse, huge widths below zero", "-6.87e307\n4.65e307\n-3.35e306\n",
       kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? " + width + "Packing size is never below zero.\n", "", 0,
       {"-r"}},
      {"table, sizes and a range below zero with a step of zero", "-0.125\n-1\n-0.1\n-0.05\n0\n",
       kJawTitle + kJawChuckIn + kJawRangeIn + width + work + "First offset is never below zero.\n"
       "Last offset is never below zero.\n", "", 0, {"-t"}},
      {"table, a last offset below zero", "\n\n0\n-0.1\n\n",
       kJawTitle + kJawChuckIn + kJawRangeIn + "Last offset is never below zero.\n", "", 0, {"-t"}},
  };
  for (const Dialogue& d : jawpack) expect_dialogue(JAWPACK_PATH, d);
  // The tube program keeps the same rule: outside the plain dialogue the lines take the place of
  // the result, one for each answer below zero, stock before offset.
  expect_dialogue(ECCTUBE_PATH, {"millimetres, stock and offset below zero", "-25.4\n-1\n",
                                 kTubeTitle + kTubeStockMm + "Required eccentric offset [2.54 mm] ? "
                                 "Diameter of parent stock is never below zero.\n"
                                 "Required eccentric offset is never below zero.\n", "", 0, {"-m"}});
}

// An answer that is not wholly a length takes its question's default: the
// plain dialogue keeps its lines and then says so, with the default taken;
// every other mode says so in the answer's place. Lines of all questions,
// not read or below zero, come in the order asked.
TEST(Options, AnswersNotReadAsALength) {
  const std::string jaws = kJawTitle + kJawChuckIn + "Required eccentric offset [0.28125 in] ? ";
  const std::string jaws_mm = kJawTitle + kJawChuckMm + "Required eccentric offset [7.14375 mm] ? ";
  // These have no end of their own because it depends on the mode. The plain dialogue goes on with
  // the default it took, "; 0.125 in was taken.", while the other modes end the sentence with a
  // full stop and give no result.
  const std::string width = "Width of chuck jaws was not read as a length";
  const std::string work = "Diameter of workpiece was not read as a length";
  const std::string offset = "Required eccentric offset was not read as a length";
  // The correction asks the plain dialogue's three questions and then two more, so its prompt is
  // built on theirs and changes with them.
  const std::string correct = jaws + "Packing used [0.4006 in] ? "
                              "Dial: plunger on the work through the axis; read the whole swing over one turn.\n"
                              "Dial indicator reading [0.5625 in] ? ";
  // These questions have no sizes before them: the truing mode needs neither the jaws' width nor
  // the work's diameter.
  const std::string true_up = kJawTitle + "Dial: plunger on the work at each jaw in turn; high where the work "
                              "stands out.\nDial reading at jaw 1 [0 in] ? Dial reading at jaw 2 [0 in] ? "
                              "Dial reading at jaw 3 [0 in] ? ";
  // 0.4006 is what the defaults give and also what most of the readable answers here give, since
  // 1/8, 1 9/16, 9/32 and 281.25 mils are the default lengths written otherwise. The figure alone
  // therefore does not tell whether an answer was read; the presence or absence of a "not read"
  // line does. Bytes that come before a digit are kept in a literal of their own, because a hex
  // escape takes in hexadecimal digits that follow it.
  const Dialogue jawpack[] = {
      // the issue's own: a letter o for the zero, a unit of no length
      {"dialogue, o for a zero", "0.125\n1.5625\no.28\n",
       jaws + "\nRequired Packing Size = 0.4006 in\n" + offset + "; 0.28125 in was taken.\n", "", 0, {}},
      {"dialogue, feet, metres and a foot mark", "0.5 ft\n0.3 m\n0.1'\n",
       jaws + "\nRequired Packing Size = 0.4006 in\n" + width + "; 0.125 in was taken.\n" + work +
       "; 1.5625 in was taken.\n" + offset + "; 0.28125 in was taken.\n", "", 0, {}},
      {"dialogue, fractions that are none, hexadecimal", "1.5/2\n1/2.5\n0x10\n",
       jaws + "\nRequired Packing Size = 0.4006 in\n" + width + "; 0.125 in was taken.\n" + work +
       "; 1.5625 in was taken.\n" + offset + "; 0.28125 in was taken.\n", "", 0, {}},
      // the lines of every question in the order asked, below zero or not read
      {"dialogue, below zero and not read", "-1\n3 ft\n-0.1\n",
       jaws + "Work will fall through unpacked jaws.\nWidth of chuck jaws is never below zero.\n" + work +
       "; 1.5625 in was taken.\nRequired eccentric offset is never below zero.\n", "", 0, {}},
      // what the default gives, falling through or not, comes first
      {"dialogue, the default falls through", "0.125\n1 inchs\n0.6\n",
       jaws + "Work will fall through unpacked jaws.\nThe largest offset these jaws hold is 0.5232 in.\n" + work +
           "; 1.5625 in was taken.\n",
       "", 0, {}},
      // an empty answer takes the default and says nothing
      {"dialogue, empty and blank answers", "\n \t\n\xc2\xa0\n", jaws + "\nRequired Packing Size = 0.4006 in\n",
       "", 0, {}},
      {"millimetres alone", "1 inchs\n\n75 \xc2\xb5\n", jaws_mm + width + ".\n" + offset + ".\n", "", 0, {"--mm"}},
      {"reverse", "\n\n0.4 ft\n", kJawTitle + kJawChuckIn + "Packing size [0.4006 in] ? "
       "Packing size was not read as a length.\n", "", 0, {"-r"}},
      {"correct", "\n\n\nabc\n0.5 m\n", correct + "Packing used was not read as a length.\n"
       "Dial indicator reading was not read as a length.\n", "", 0, {"-c"}},
      {"true-up", "0\n0,003 m\n0\n", true_up + "Dial reading at jaw 2 was not read as a length.\n", "", 0, {"-u"}},
      // a table says so before its range is looked at
      {"table, and a step of zero", "\n\n0\n0.5 in thick\n0\n", kJawTitle + kJawChuckIn + kJawRangeIn +
       "Last offset was not read as a length.\n", "", 0, {"-t"}},
      // and what reads now: the units and signs a phone or an input method types
      {"dialogue, a closing mark, the curly quote, mils", "1/8 in.\n1 9/16\xe2\x80\x9d\n281.25 mils\n",
       jaws + "\nRequired Packing Size = 0.4006 in\n", "", 0, {}},
      {"dialogue, the fraction slash and the double prime", "1\xe2\x81\x84" "8\n1 9\xe2\x81\x84" "16\n9/32\xe2\x80\xb3\n",
       jaws + "\nRequired Packing Size = 0.4006 in\n", "", 0, {}},
      {"millimetres, micrometres", "3175 \xc2\xb5m\n39687.5 \xce\xbcm\n7143.75 um\n",
       jaws_mm + "\nRequired Packing Size = 10.175 mm\n", "", 0, {"-m"}},
      {"full-width digits and signs", "\xef\xbc\x91\xef\xbc\x8f\xef\xbc\x98\n"
       "\xef\xbc\x91\xef\xbc\x8e\xef\xbc\x95\xef\xbc\x96\xef\xbc\x92\xef\xbc\x95\n"
       "\xef\xbc\x90\xef\xbc\x8c\xef\xbc\x92\xef\xbc\x98\xef\xbc\x91\xef\xbc\x92\xef\xbc\x95\n",
       jaws + "\nRequired Packing Size = 0.4006 in\n", "", 0, {}},
      {"a full-width minus", "\n\n\xef\xbc\x8d" "0.1\n",
       jaws + "\nRequired Packing Size = -0.1500 in\nRequired eccentric offset is never below zero.\n", "", 0, {}},
      {"a byte-order mark before the first answer", "\xef\xbb\xbf" "0.5\n1\n0.1\n",
       jaws + "\nRequired Packing Size = 0.1500 in\n", "", 0, {}},
  };
  for (const Dialogue& d : jawpack) expect_dialogue(JAWPACK_PATH, d);
  const std::string tube = kTubeTitle + kTubeStockIn + "Required eccentric offset [0.1 in] ? ";
  // The same rules in the tube program, one row for each kind of mode: only the plain dialogue
  // goes on with a default. In the table the last offset is reported by the name its own question
  // has.
  const Dialogue ecctube[] = {
      {"dialogue", "1 in.\n0.1 ft\n", tube + "\nDiameter of required tube = 1.3115 in\n"
       "Required eccentric offset was not read as a length; 0.1 in was taken.\n", "", 0, {}},
      {"reverse", "2 m\n\n", kTubeTitle + kTubeStockIn + "Diameter of tube [1.3115 in] ? "
       "Diameter of parent stock was not read as a length.\n", "", 0, {"-r"}},
      {"table", "\n\n0.5 ft\n\n", kTubeTitle + kTubeStockIn + kTubeRangeIn + "Last offset was not read as a length.\n",
       "", 0, {"-t"}},
  };
  for (const Dialogue& d : ecctube) expect_dialogue(ECCTUBE_PATH, d);
}

// Under a locale whose decimal sign is neither a full stop nor a comma,
// U+066B in ps_AF, the prompt shows its defaults in it and an answer may
// be typed in it. The locale is made for the test in a folder of its own,
// where localedef and the locale's source are there.
TEST(Options, AnAnswerReadsTheDecimalSignThePromptShows) {
  // mkdtemp writes the name it chose over the six X's, so this must be an array that can be
  // changed and not a pointer to a literal.
  char folder[] = "/tmp/locale-XXXXXX";
  // The folder is made last, after both checks have passed, so that a skip for want of the tool or
  // the source leaves no folder behind.
  if (std::system("command -v localedef >/dev/null 2>&1") != 0 ||
      std::system("test -f /usr/share/i18n/locales/ps_AF") != 0 || mkdtemp(folder) == nullptr) {
    GTEST_SKIP() << "localedef or the source of ps_AF is not installed";
  }
  // The folder's name must be the value given to LC_ALL below, because the C library looks under
  // LOCPATH for a locale by that name.
  const std::string made = std::string(folder) + "/ps_AF.UTF-8";
  // The status is only kept here and acted on after the clean-up, since a skip at this point would
  // leave the folder in place.
  const int status = std::system(("localedef -i ps_AF -f UTF-8 " + made + " >/dev/null 2>&1").c_str());
  const std::string point = "\xd9\xab";  // U+066B
  // Set in the test's own process so that the program started next inherits both. The test itself
  // does not switch its locale by this; only a call of setlocale would.
  setenv("LOCPATH", folder, 1);
  setenv("LC_ALL", "ps_AF.UTF-8", 1);
  // Nothing is run when the locale could not be made: the program would then answer in another
  // locale, and the result would say nothing about this one.
  const testing_support::Run run =
      status == 0 ? testing_support::run_program(ECCTUBE_PATH, "1" + point + "5\n0" + point + "1\n") : testing_support::Run{};
  // Both settings are undone before anything is checked, so that a failure or a skip does not
  // carry this locale into the tests that run after it. LC_ALL is set to C and not back to an
  // earlier value.
  setenv("LC_ALL", "C", 1);
  unsetenv("LOCPATH");
  EXPECT_EQ(std::system(("rm -rf " + std::string(folder)).c_str()), 0);
  // Only now may the test stop, with the variables put back and the folder removed.
  if (status != 0) GTEST_SKIP() << "localedef could not make ps_AF.UTF-8";
  // The sign appears in the default and in the result alike. 1.8083 is the tube for 1.5 and 0.1;
  // had the answers been cut at the sign or refused, another size or a further line would be
  // there.
  EXPECT_EQ(run.out, kTubeTitle + "Diameter of parent stock [1 in] ? Required eccentric offset [0" + point +
                         "1 in] ? \nDiameter of required tube = 1" + point + "8083 in\n");
  EXPECT_EQ(run.status, 0);
}

// The header and the one row of a table with these cells, each column as
// wide as its widest cell; a row without a reading ends after its middle.
std::string one_row_table(const std::vector<std::string>& cells) {
  // Built by rule because the cells at the edge of the range are hundreds of characters wide and
  // could not be laid out by hand as in the other tables.
  const std::string headers[] = {"Offset (in)", "Packing (in)", "Indicator (in)"};
  std::string header, row;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string cell = i < cells.size() ? cells[i] : "";
    // With one row, the widest entry of a column is either its header or its single cell. "falls
    // through" has 13 characters and "Packing (in)" 12, so the header is the one that gets a blank
    // in front.
    const std::size_t width = std::max(cell.size(), headers[i].size());
    // Text is set to the right by padding in front of it. The gap of two blanks goes before each
    // column but the first, so no line starts with a gap or ends with blanks.
    header += (i ? "  " : "") + std::string(width - headers[i].size(), ' ') + headers[i];
    // A column without a cell adds nothing to the row, not even its gap, while its header is still
    // printed.
    if (i < cells.size()) row += (i ? "  " : "") + std::string(width - cell.size(), ' ') + cell;
  }
  return header + "\n" + row + "\n";
}

std::string fixed(double v) {
  // The largest double has 309 digits before the point. With the point, four decimals and the
  // closing NUL that makes 315 characters, or 316 with a sign, so 400 hold any finite value.
  char text[400];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

TEST(Options, CellsAtTheEdgeOfTheDoubleRangeArePrintedWhole) {
  // on the flat faces: P = 1.5 E, and a reading of 2 E, each 314 characters
  const double e = 8.9e307;
  // The offset is chosen so that its double still fits: 2 x 8.9e307 = 1.78e308, just under the
  // largest double of about 1.797e308. All the digits are printed, and they depend on the exact
  // binary value, so the expected cells are worked out with the same products instead of being
  // typed.
  expect_dialogue(JAWPACK_PATH, {"widest cells", "1.7e308\n1.7e308\n8.9e307\n8.9e307\n1\n",
                                 kJawTitle + kJawChuckIn + kJawRangeIn + "\n" +
                                     one_row_table({fixed(e), fixed(1.5 * e), fixed(2 * e)}),
                                 "", 0, {"-t"}});
  // falling through: no reading, so none to pass the range
  expect_dialogue(JAWPACK_PATH, {"falls through at the edge", "\n\n1e308\n1e308\n1\n",
                                 kJawTitle + kJawChuckIn + kJawRangeIn + "\n" +
                                     one_row_table({fixed(1e308), "falls through"}) +
                                     "The largest offset these jaws hold is 0.5232 in.\n",
                                 "", 0, {"-t"}});
}

TEST(Options, EcctubeModes) {
  // Refused by however little the tube is below the stock: 0.9999999995 against 1 gives this line
  // and not an offset that rounds to zero. A tube equal to the stock is allowed and gives an
  // offset of 0.0000.
  const std::string small = "Tube is smaller than the parent stock.\n";
  // An offset equal to the stock's radius already counts, not only one beyond it. On 25.4 mm stock
  // 12.7 is refused, and on 1 in stock the table has no tube for 0.5000.
  const std::string none = "No eccentric of that offset can be turned from this stock.\n";
  // The tube sizes fit the root of D² + 6DE + 12E², with D the stock and E the offset: 1 and 0.1
  // give the root of 1.72, 1.3115. At an offset of half the stock it is the root of 7 times D,
  // about 2.64575, which is why a tube of 2.6458 is refused on 1 in stock and 2.6457 is just held.
  // Stock of 1e155 overflows in the square, before the root is taken.
  const Dialogue dialogues[] = {
      {"millimetres", "", kTubeTitle + kTubeStockMm + "Required eccentric offset [2.54 mm] ? \n"
                                                      "Diameter of required tube = 33.312 mm\n", "", 0, {"--mm"}},
      {"reverse", "", kTubeTitle + kTubeStockIn + "Diameter of tube [1.3115 in] ? \n"
                      "Largest eccentric offset = 0.1000 in\nDial indicator reading = 0.2000 in\n", "", 0, {"--reverse"}},
      {"reverse in millimetres", "", kTubeTitle + kTubeStockMm + "Diameter of tube [33.312 mm] ? \n"
                      "Largest eccentric offset = 2.540 mm\nDial indicator reading = 5.080 mm\n", "", 0, {"-rm"}},
      {"reverse, tube of the stock", "\n1\n", kTubeTitle + kTubeStockIn + "Diameter of tube [1.3115 in] ? \n"
                      "Largest eccentric offset = 0.0000 in\nDial indicator reading = 0.0000 in\n", "", 0, {"-r"}},
      {"reverse, small tube", "\n0.5\n", kTubeTitle + kTubeStockIn + "Diameter of tube [1.3115 in] ? " + small, "",
       0, {"-r"}},
      {"reverse, negative stock", "-1\n0.4\n", kTubeTitle + kTubeStockIn + "Diameter of tube [1.3115 in] ? "
                      "Diameter of parent stock is never below zero.\n", "", 0, {"-r"}},
      {"reverse, negative stock and tube", "-1\n-1.3115\n", kTubeTitle + kTubeStockIn +
                      "Diameter of tube [1.3115 in] ? Diameter of parent stock is never below zero.\n"
                      "Diameter of tube is never below zero.\n", "", 0, {"-r"}},
      // a tube so large that its offset leaves no eccentric inside the stock: the
      // line takes the offset's and the reading's place
      {"reverse, no eccentric", "1\n3\n", kTubeTitle + kTubeStockIn + "Diameter of tube [1.3115 in] ? " + none, "", 0,
       {"-r"}},
      {"reverse, an offset of the stock's radius", "1\n2.6458\n", kTubeTitle + kTubeStockIn +
                      "Diameter of tube [1.3115 in] ? " + none, "", 0, {"-r"}},
      {"reverse, just inside the stock's radius", "1\n2.6457\n", kTubeTitle + kTubeStockIn +
                      "Diameter of tube [1.3115 in] ? \nLargest eccentric offset = 0.5000 in\n"
                      "Dial indicator reading = 1.0000 in\n", "", 0, {"-r"}},
      // outside the plain dialogue the line takes the tube's place
      {"millimetres, no eccentric", "50.8\n38.1\n", kTubeTitle + kTubeStockMm + "Required eccentric offset [2.54 mm] ? " +
                      none, "", 0, {"-m"}},
      {"millimetres, an offset of the stock's radius", "\n12.7\n", kTubeTitle + kTubeStockMm +
                      "Required eccentric offset [2.54 mm] ? " + none, "", 0, {"-m"}},
      {"table", "", kTubeTitle + kTubeStockIn + kTubeRangeIn + "\n"
                    // the last row's offset is the stock's radius: no eccentric, so no reading
                    "Offset (in)     Tube (in)  Indicator (in)\n"
                    "     0.0500        1.1533          0.1000\n"
                    "     0.1000        1.3115          0.2000\n"
                    "     0.1500        1.4731          0.3000\n"
                    "     0.2000        1.6371          0.4000\n"
                    "     0.2500        1.8028          0.5000\n"
                    "     0.3000        1.9698          0.6000\n"
                    "     0.3500        2.1378          0.7000\n"
                    "     0.4000        2.3065          0.8000\n"
                    "     0.4500        2.4759          0.9000\n"
                    "     0.5000  no eccentric\n", "", 0, {"--table"}},
      {"table in millimetres", "\n\n3\n", kTubeTitle + kTubeStockMm + kTubeRangeMm + "\n"
                    "Offset (mm)  Tube (mm)  Indicator (mm)\n"
                    "      1.000     28.453           2.000\n"
                    "      2.000     31.591           4.000\n"
                    "      3.000     34.790           6.000\n", "", 0, {"--mm", "--table"}},
      {"table, zero step", "\n\n\n0\n", kTubeTitle + kTubeStockIn + kTubeRangeIn,
       "ecctube: the step must be greater than zero\n", 2, {"-t"}},
      {"table, first offset equal to the last", "\n0.25\n0.25\n\n", kTubeTitle + kTubeStockIn + kTubeRangeIn + "\n"
                    "Offset (in)  Tube (in)  Indicator (in)\n"
                    "     0.2500     1.8028          0.5000\n", "", 0, {"-t"}},
      // a range from below zero, or to below zero, is refused
      {"table through zero", "\n-0.06\n0.06\n0.03\n", kTubeTitle + kTubeStockIn + kTubeRangeIn +
                    "First offset is never below zero.\n", "", 0, {"-t"}},
      {"table below zero", "-1\n-0.06\n-0.03\n0.03\n", kTubeTitle + kTubeStockIn + kTubeRangeIn +
                    "Diameter of parent stock is never below zero.\nFirst offset is never below zero.\n"
                    "Last offset is never below zero.\n", "", 0, {"-t"}},
      // the last row is the last offset itself, and the offsets widen their column
      {"table of large offsets", "2000000000000\n219902325555.2\n659706976665.6\n219902325555.2\n", kTubeTitle +
                    kTubeStockIn + kTubeRangeIn + "\n"
                    "      Offset (in)           Tube (in)      Indicator (in)\n"
                    "219902325555.2000  2686840579579.9316   439804651110.4000\n"
                    "439804651110.4000  3405700131688.7676   879609302220.8000\n"
                    "659706976665.6000  4139932760410.7769  1319413953331.2000\n", "", 0, {"-t"}},
      // offsets past the stock's radius leave no eccentric: the column widens for the words
      {"table of offsets past the stock", "\n219902325555.2\n439804651110.4\n219902325555.2\n", kTubeTitle +
                    kTubeStockIn + kTubeRangeIn + "\n"
                    "      Offset (in)     Tube (in)  Indicator (in)\n"
                    "219902325555.2000  no eccentric\n"
                    "439804651110.4000  no eccentric\n", "", 0, {"-t"}},
      // a range across the double range starts below zero, and is refused
      {"table across the double range", "\n-1.7e308\n1.7e308\n1e307\n", kTubeTitle + kTubeStockIn + kTubeRangeIn +
                    "First offset is never below zero.\n", "", 0, {"-t"}},
      {"table, tube beyond range", "1e155\n\n\n\n", kTubeTitle + kTubeStockIn + kTubeRangeIn,
       "ecctube: floating-point overflow\n", 1, {"-t"}},
      {"reverse, just below the tube of no offset", "1\n0.9999999995\n", kTubeTitle + kTubeStockIn +
                    "Diameter of tube [1.3115 in] ? " + small, "", 0, {"-r"}},
      // a step of a million from 0.00001: every offset within 1e-9 of the step in four decimals
      {"table of a large step", "5000000\n0.00001\n2000000.00001\n1000000\n", kTubeTitle + kTubeStockIn +
                    kTubeRangeIn + "\n"
                    " Offset (in)      Tube (in)  Indicator (in)\n"
                    "      0.0000   5000000.0000          0.0000\n"
                    "1000000.0000   8185352.7719    2000000.0000\n"
                    "2000000.0000  11532562.5947    4000000.0000\n", "", 0, {"-t"}},
      {"reverse, tube close to the stock", "1e15\n1000000000760962.5\n", kTubeTitle + kTubeStockIn +
                    "Diameter of tube [1.3115 in] ? \n"
                    "Largest eccentric offset = 253654.1666 in\nDial indicator reading = 507308.3333 in\n", "", 0,
       {"-r"}},
  };
  // Column widths belong to a table as a whole: "Tube (in)" is 9 characters wide until one row
  // holds "no eccentric", which moves the header and the cells of the other rows to 12. A changed
  // row can therefore alter the blanks in all its neighbours.
  for (const Dialogue& d : dialogues) expect_dialogue(ECCTUBE_PATH, d);
}

// Options are checked before anything is asked. The expected output is empty, without even the
// title, and the message and a hint go to standard error with status 2.
TEST(Options, UsageErrorsNameTheProblemAndPrintNothingElse) {
  // Errors that both programs must report in the same words. A long option may be shortened to the
  // start of its name, and a message then gives the full name. When two modes clash they are named
  // in the order given, so -rt and --table with --reverse differ. --mm chooses no mode and may
  // stand with either.
  const struct {
    std::vector<std::string> args;
    const char* problem;  // after "NAME: "
  } cases[] = {
      {{"--inches"}, "unknown option '--inches'"},
      {{"--inches=3"}, "unknown option '--inches=3'"},
      {{"--=3"}, "unknown option '--=3'"},
      {{"stray", "--inches"}, "unknown option '--inches'"},  // the option is named before the stray argument
      {{"-x"}, "unknown option '-x'"},
      {{"-mx"}, "unknown option '-x'"},
      {{"-xm"}, "unknown option '-x'"},
      {{"--mm", "-xm"}, "unknown option '-x'"},  // not the long option before it
      {{"--mm=3"}, "option '--mm' takes no value"},
      {{"--m=3"}, "option '--mm' takes no value"},  // named in full
      {{"--help=all"}, "option '--help' takes no value"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"-m", "--", "-r"}, "unexpected argument '-r'"},
      {{"--reverse", "--table"}, "--reverse and --table cannot be used together"},
      {{"-rt"}, "--reverse and --table cannot be used together"},
      {{"-t", "-m", "--reverse"}, "--table and --reverse cannot be used together"},
  };
  // Errors that involve the two modes only jawpack has. A start that fits two names, such as --t,
  // is refused with both listed, while --c fits one name and is taken for --correct, so its value
  // is what is complained of.
  const struct {
    std::vector<std::string> args;
    const char* problem;
  } jawpack_cases[] = {
      {{"--correct", "--true-up"}, "--correct and --true-up cannot be used together"},
      {{"-u", "-r"}, "--true-up and --reverse cannot be used together"},
      {{"-tc"}, "--table and --correct cannot be used together"},
      // the start of two options' names, and of one
      {{"--t"}, "option '--t' could be any of --table, --true-up"},
      {{"--c=1"}, "option '--correct' takes no value"},
  };
  // Answers are supplied although none should be read: a program that went on to its questions
  // would then show them in the output instead of merely running out of input.
  for (const auto& c : jawpack_cases) {
    expect_dialogue(JAWPACK_PATH, {c.problem, "\n\n\n", "", std::string("jawpack: ") + c.problem +
                                   "\nTry 'jawpack --help'.\n", 2, c.args});
  }
  // ecctube has neither mode
  expect_dialogue(ECCTUBE_PATH, {"-c", "", "", "ecctube: unknown option '-c'\nTry 'ecctube --help'.\n", 2, {"-c"}});
  // A mode of the other program is an unknown option here, in its short and its long form, and not
  // one that is known but cannot be used.
  expect_dialogue(ECCTUBE_PATH, {"--true-up", "", "", "ecctube: unknown option '--true-up'\nTry 'ecctube --help'.\n", 2,
                                 {"--true-up"}});
  for (const char* program : {JAWPACK_PATH, ECCTUBE_PATH}) {
    const std::string name = testing_support::program_name(program);
    for (const auto& c : cases) {
      // The program's name comes twice, before the message and in the hint. The problem text
      // serves as the row's name too, so a failure can be traced to its case.
      expect_dialogue(program, {c.problem, "\n\n\n", "", name + ": " + c.problem + "\nTry '" + name + " --help'.\n", 2,
                                c.args});
    }
  }
}

// Help and version are asked for and so are results: they go to standard output with status 0,
// where a usage error goes to standard error with status 2.
TEST(Options, HelpAndVersionGoToStandardOutput) {
  for (const char* program : {JAWPACK_PATH, ECCTUBE_PATH}) {
    const std::string name = testing_support::program_name(program);
    // The unknown option after it must have no effect: help is given as soon as it is met, and
    // what follows is not checked.
    for (const char* option : {"--help", "-h"}) {
      const testing_support::Run run = testing_support::run_program(
          program, "", testing_support::Input::text, testing_support::Output::captured, {option, "--bogus"});
      EXPECT_EQ(run.status, 0) << name;
      EXPECT_EQ(run.err, "") << name;
      // rfind with a start of 0 can match only at the beginning, so this asks whether the text
      // starts with the usage line and not whether it holds it somewhere.
      EXPECT_EQ(run.out.rfind("Usage: " + name + " [OPTION]...\n", 0), 0u) << run.out;
      // The options that both programs list. Each is looked for with its short and long form
      // together, so a change in how the two are spaced fails here as well.
      for (const char* line : {"-m, --mm", "-r, --reverse", "-t, --table", "-h, --help", "-V, --version"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << name << " " << line;
      }
    }
    // every line fits 79 columns, and says that one mode is taken at a time
    const testing_support::Run run = testing_support::run_program(program, "", testing_support::Input::text,
                                                                  testing_support::Output::captured, {"--help"});
    // The length is counted in bytes up to the newline and without it. What stands after the last
    // newline would not be measured.
    for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 79u) << run.out.substr(start, end - start);
    }
    // The phrase is looked for as one piece, so it has to stay on a single line of the help text
    // when that is wrapped anew.
    EXPECT_NE(run.out.find("one may be given at a time"), std::string::npos);
    EXPECT_NE(run.out.find("1 9/16"), std::string::npos);
    const bool at_the_lathe = name == "jawpack";
    // Comparing with the flag checks both sides: the modes must be listed for jawpack and must not
    // be listed for ecctube, which refuses them.
    EXPECT_EQ(run.out.find("-c, --correct") != std::string::npos, at_the_lathe) << name;
    EXPECT_EQ(run.out.find("-u, --true-up") != std::string::npos, at_the_lathe) << name;
    // an option after an operand is still an option
    expect_dialogue(program, {"--help after an operand", "", run.out, "", 0, {"stray", "--help"}});
    for (const char* option : {"--version", "-V"}) {
      // The version is joined to its neighbours as adjacent literals, so the macro has to be a
      // quoted string. The same line names the package after the program.
      expect_dialogue(program, {option, "", name + " (eccentric-calculators) " ECCENTRICS_VERSION "\n", "", 0, {option}});
    }
  }
}

// The text is compared whole, so a change of wording or spacing in the help must be made here as
// well. It is put together from parts, because the two programs share the paragraph on lengths and
// the closing options.
TEST(Options, TheWholeHelpText) {
  // Both programs show this part right after their own first sentence. It ends with the unit
  // option, and the modes follow in the list that it begins.
  const std::string lengths =
      "Asks for each length on standard input; an empty answer takes the default\n"
      "shown. A length may be a decimal number, with a point or a comma (3,175),\n"
      "or a fraction (1/8, 1 9/16, 1-9/16, 9 / 32), and may carry its unit (25.4 mm,\n"
      "2.5 cm, 1 in, 1/8\", 3 thou): it is converted into the units asked for.\n"
      "\n"
      "  -m, --mm        every length in millimetres instead of inches\n";
  // Comes after each program's own modes, which closes the list of options. The paragraph on one
  // option at a time matches the usage error for two modes given together.
  const std::string common =
      "  -h, --help      show this help and exit\n"
      "  -V, --version   show the version and exit\n"
      "\n"
      "Of the options that choose what is asked, one may be given at a time.\n"
      "\n";
  // The figures can be checked against other results. From an offset of 0.25 to 0.3125 the default
  // table's packing goes from 0.3597 to 0.4405, and 0.0625 / 0.0808 is about 0.77, the movement of
  // the offset for a change in the packing. The stack quoted is 0.0006 in short of the packing of
  // 0.4006.
  expect_dialogue(JAWPACK_PATH, {"jawpack --help", "",
      "Usage: jawpack [OPTION]...\n"
      "Work out the packing to put under one jaw of a three-jaw chuck so that round\n"
      "work is held off centre.\n" + lengths +
      "  -r, --reverse   give the offset at which a packing size holds the work\n"
      "  -t, --table     give the packing for each offset of a range\n"
      "  -c, --correct   correct a trial packing from the dial reading it gave\n"
      "  -u, --true-up   give the packing under each jaw that brings work to centre\n"
      "  -a, --angle     give the packings for an offset at an angle from jaw 1\n"
      "  -s, --shims     give the stack of the shims at hand nearest the packing\n" + common +
      "How to measure, for --reverse, --table and --correct:\n"
      "Set the dial indicator's plunger on the work's surface, square to it and aimed\n"
      "through the chuck's axis, and turn the chuck slowly by hand through one whole\n"
      "turn. The dial indicator reading is the total swing of the needle, from its\n"
      "lowest to its highest: twice the offset.\n"
      "\n"
      "How to measure, for --true-up:\n"
      "Set the plunger on the work in line with jaw 1, aimed through the axis, and\n"
      "turn the chuck by hand from jaw to jaw, writing down the reading in line with\n"
      "each. The reading must rise where the work stands out towards the dial (the\n"
      "plunger pushed in): the packing then goes under the jaws that read high. If\n"
      "your dial reads the other way, change the signs first: with them reversed the\n"
      "packings double the error instead of taking it out.\n"
      "\n"
      "How to measure, for --angle:\n"
      "The same question brings work to centre from its high point. Set the dial\n"
      "indicator's plunger on the work's surface, square to it and aimed through the\n"
      "chuck's axis, and turn the chuck slowly by hand through one whole turn. The\n"
      "offset is half the total swing of the needle. Stop the chuck where the reading\n"
      "is highest, with the high point under the plunger: the angle is the plunger's\n"
      "from jaw 1, counted towards jaw 2 (jaw 2 at 120, jaw 3 at 240). The packing\n"
      "then goes under the jaws nearest the high point.\n"
      "\n"
      "For --shims:\n"
      "The stack is the one of at most 6 of the shims at hand, listed with blanks or\n"
      "semicolons between them (3/8 in; 1-9/16; 25 thou), a thickness listed twice\n"
      "being two pieces, whose thickness comes closest to the packing, with the\n"
      "fewest pieces among those, thickest first. For a packing of 0.4006 in from\n"
      "3/8 in and 0.025 in: Stack of shims = 0.3750 + 0.0250 = 0.4000 in. The offset\n"
      "that stack gives follows, with how far it falls short of the offset asked or\n"
      "goes over it. The last line is how far the offset moves for a change in the\n"
      "packing: at 0.77 times, a thou more packing moves the work 0.00077 in further\n"
      "off centre. The default list is key steel of 1/2, 3/8, 5/16, 1/4, 3/16 and\n"
      "1/8 in with the blades of a feeler gauge from 0.025 in down to 0.002 in; with\n"
      "--mm, 10 mm down to 3 mm with blades from 0.5 mm down to 0.05 mm.\n", "", 0, {"--help"}});
  // Two modes stand between the shared parts here, and the measuring notes name just those two.
  // The indicator goes on the parent stock, whose centre is off the axis by the offset, hence a
  // swing of twice that.
  expect_dialogue(ECCTUBE_PATH, {"ecctube --help", "",
      "Usage: ecctube [OPTION]...\n"
      "Work out the diameter of tube needed to turn an eccentric of a required offset\n"
      "from parent stock.\n" + lengths +
      "  -r, --reverse   ask for a tube diameter and give the largest offset it allows\n"
      "  -t, --table     give the tube diameter for each offset of a range\n" + common +
      "How to measure, for --reverse and --table:\n"
      "The dial indicator reading is the total swing of the dial over one turn of the\n"
      "chuck by hand, with its plunger on the parent stock's surface and aimed through\n"
      "the axis: twice the offset. The eccentric, whose centre is on the axis while it\n"
      "is turned, runs true and shows no swing.\n", "", 0, {"--help"}});
}

// --- millimetres against inches ---

// The numbers of the lines after the questions of a run, in order.
std::vector<double> results(const std::string& program, const std::vector<std::string>& args,
                            const std::string& input) {
  // Works on any mode, because it takes the figures alone. A table gives offset, packing or tube,
  // and reading, row after row in one list.
  const testing_support::Run run =
      testing_support::run_program(program, input, testing_support::Input::text, testing_support::Output::captured, args);
  // A check that goes on is used because a function that returns a value cannot use the ASSERT
  // forms, which return without one.
  EXPECT_EQ(run.status, 0) << input;
  std::vector<double> numbers;
  // The search starts at the last question, since the defaults in the prompts are numbers too and
  // differ in number format between the units. The title and the questions are skipped in one
  // step.
  const std::size_t questions_end = run.out.rfind("? ");
  for (std::size_t p = run.out.find_first_of("-0123456789", questions_end); p != std::string::npos;
       p = run.out.find_first_of("-0123456789", p)) {
    char* end = nullptr;
    // strtod reads as far as the number goes and reports where it stopped, so sign, digits and
    // decimals are taken as one value and the unit after them is left.
    numbers.push_back(std::strtod(run.out.c_str() + p, &end));
    // Going on from the end of the number keeps its later digits from being read again as numbers
    // of their own.
    p = static_cast<std::size_t>(end - run.out.c_str());
  }
  return numbers;
}

std::string in_millimetres(const std::vector<double>& inches) {
  std::string input;
  // std::to_string writes six decimals, which is enough to give these answers without rounding:
  // 0.28125 x 25.4 = 7.14375. The comparison then measures only the rounding of the results.
  for (double v : inches) input += std::to_string(v * 25.4) + "\n";
  return input;
}

std::string in_inches(const std::vector<double>& inches) {
  std::string input;
  // The same six decimals as for the millimetres, so both runs are given the same length.
  for (double v : inches) input += std::to_string(v) + "\n";
  return input;
}

TEST(Options, EveryResultInMillimetresIs25Point4TimesTheOneInInches) {
  // The flat faces and the edges both appear: 0.5, 1 and 0.1 give 1.5 times the offset, while the
  // default sizes do not. The tables type in all of their range, because its defaults are not the
  // same lengths in the two units. From 0.1 to 0.5 in steps of 0.1 there are five rows, so 15
  // numbers to compare.
  const struct {
    const char* program;
    std::vector<std::string> args;
    std::vector<double> answers;  // in inches
  } cases[] = {
      {JAWPACK_PATH, {}, {0.125, 1.5625, 0.28125}}, {JAWPACK_PATH, {}, {0.5, 1.0, 0.1}},
      {JAWPACK_PATH, {}, {0.25, 3.0, 0.75}},        {JAWPACK_PATH, {"-r"}, {0.125, 1.5625, 0.4006}},
      {JAWPACK_PATH, {"-r"}, {0.5, 1.0, 0.15}},     {JAWPACK_PATH, {"-r"}, {0.25, 3.0, 1.1}},
      {JAWPACK_PATH, {"-t"}, {0.25, 2.0, 0.1, 0.5, 0.1}},
      {ECCTUBE_PATH, {}, {1.0, 0.1}},               {ECCTUBE_PATH, {}, {2.0, 0.25}},
      {ECCTUBE_PATH, {"-r"}, {1.0, 1.3115}},        {ECCTUBE_PATH, {"-r"}, {3.0, 4.5}},
      {ECCTUBE_PATH, {"-t"}, {2.0, 0.1, 0.6, 0.25}},
  };
  for (const auto& c : cases) {
    // A copy, so that the run in inches keeps the case's own options while this one has the unit
    // added to them.
    std::vector<std::string> mm_args = c.args;
    mm_args.push_back("--mm");
    const std::vector<double> inches = results(c.program, c.args, in_inches(c.answers));
    const std::vector<double> millimetres = results(c.program, mm_args, in_millimetres(c.answers));
    // Stops here when the counts differ: the loop below goes by the inch results and would read
    // past the end of a shorter list. A row lost or gained in one unit shows up at this point.
    ASSERT_EQ(inches.size(), millimetres.size()) << c.program;
    // Two empty lists would be equal in size and would pass through the loop without a single
    // comparison.
    ASSERT_FALSE(inches.empty()) << c.program;
    // The inch result's rounding is multiplied by 25.4 along with the result, 25.4 x 0.00005 =
    // 0.00127, so it outweighs the 0.0005 of the millimetres. Together the two may differ by
    // 0.00177 mm.
    for (std::size_t i = 0; i < inches.size(); ++i) {
      // each printed to half its last decimal: 0.00005 in, 0.0005 mm
      EXPECT_NEAR(millimetres[i], inches[i] * 25.4, 0.0005 + 25.4 * 0.00005) << c.program << " result " << i;
    }
  }
}

}  // namespace
