// Typed prompting and display of single values on the console.
//
// A conversion spec is a short text of printf-style letters that names a
// value's type and, optionally, how to show it: "lf", "d", "5d", or a whole
// format for one value such as "%8.3lf\n". Every function takes an untyped
// pointer to the caller's variable, whose width the spec's value class fixes.
//
// Numbers are read and written with a full stop before their decimals and
// no other separators than the commas this library puts in itself, as the
// C library does in the "C" numeric locale. The library expects that
// locale, in which every program starts; a program that speaks another
// language keeps it, and shows its numbers in that language's signs
// through set_number_signs.
#ifndef VALIO_VALIO_H
#define VALIO_VALIO_H

#include <cstddef>
#include <cstdint>

namespace valio {

// The value class of a conversion spec, and the caller's variable it needs.
enum ValueClass : std::int8_t {
  VC_CHAR = 0,    // c: one byte
  VC_STRING = 1,  // s: a character array
  VC_BYTE = 2,    // hd, hi: one signed byte
  VC_UBYTE = 3,   // hu: one unsigned byte
  VC_INT = 4,     // d, i: signed 16 bits
  VC_UINT = 5,    // u: unsigned 16 bits
  VC_LONG = 6,    // ld, li: signed 32 bits
  VC_ULONG = 7,   // lu: unsigned 32 bits
  VC_FLOAT = 8,   // e E f F g G: a 32-bit float
  VC_DOUBLE = 9,  // l or L with e E f F g G: a 64-bit double
};

// The width in bytes of the caller's variable for a value class: 1, 2, 4 or
// 8; 0 for VC_STRING, whose array the caller sizes, and for no class.
constexpr std::size_t value_width(std::int8_t cls) {
  switch (cls) {
    case VC_CHAR:
    case VC_BYTE:
    case VC_UBYTE: return 1;
    case VC_INT:
    case VC_UINT: return 2;
    case VC_LONG:
    case VC_ULONG:
    case VC_FLOAT: return 4;
    case VC_DOUBLE: return 8;
    default: return 0;
  }
}

// The most characters vin stores into a caller's text; a caller's array for
// VC_STRING holds VIN_TEXT_MAX + 1 bytes. vpr shows a text this long whole.
constexpr std::size_t VIN_TEXT_MAX = 255;

// Classifies spec into a value class. A negative result means the spec names
// no class; then "cf ERROR" is printed as a line on standard output.
std::int8_t cf(const char* spec);

// The fewest decimals, 0 to 9, with which the value at ptr, formatted under
// the spec's conversion letter (f when it has none) and read back, comes
// within 1e-9 of itself; 10 when none does. ptr points to a float for a
// VC_FLOAT spec and to a double otherwise. Prints only what cf prints.
int ndp(const void* ptr, const char* spec);

// Prints the value at ptr as "name = value" (the value alone when name is
// empty), with no line end unless spec holds a line feed. Floating-point
// values without a caller's own format show fitted decimals, exponents in
// engineering form, and integer parts in comma-separated groups of three.
// A spec that names no class, a format that cannot show the value, or a text
// that would not fit prints "vpr ERROR" as a line and nothing else.
void vpr(const char* name, const void* ptr, const char* spec);

// Composes into out, of size bytes, the text vpr shows for the value at ptr
// with an empty name: "0.28125" for that double and "lf", in the signs set.
// Returns its length; a spec or value vpr would print "vpr ERROR" for, or
// a text of size bytes or more, gives -1 and an empty out (size above 0).
int vpr_text(char* out, std::size_t size, const void* ptr, const char* spec);

// The most bytes of a sign set by set_number_signs: one UTF-8 character.
constexpr std::size_t NUMBER_SIGN_MAX = 4;

// Sets the signs vpr, and vin with it, show a number with in place of the
// full stop before its decimals and the comma between its groups of
// digits: a language's own, "," and "." for German. Each is one to
// NUMBER_SIGN_MAX bytes; otherwise nothing changes and false is returned.
// Every program starts with "." and ","; reading never depends on them.
bool set_number_signs(const char* point, const char* group);

// Rewrites the number text, written with "." and "," as vpr composes it
// before showing it, in the signs set, within a buffer of size bytes.
// Returns the new length; when that is not below size, text is unchanged.
std::size_t show_number_signs(char* text, std::size_t size);

// The sign set for the full stop before a number's decimals: "." until
// set_number_signs sets another, such as "," or U+066B.
const char* number_point_sign();

// Asks for one value: prints "name [default units] ? ", flushes standard
// output, reads one line from standard input and stores the answer, or the
// default when the answer is empty, unreadable or missing at end of input,
// writing exactly the class's width into dest. A spec that names no class
// prints "VIN ERROR" as a line, reads nothing and leaves dest as it was.
// For VC_STRING, dest holds the current text, which an empty answer keeps and
// any other answer replaces (its first VIN_TEXT_MAX characters); dflt is unused.
void vin(const char* name, void* dest, const char* spec, double dflt, const char* units);

// What any reader of a value of its own needs: the answer line as vin
// reads it, and the decimal numbers vin reads.

// The most characters of an answer line that vin keeps; the rest of a
// longer line is read and dropped.
constexpr std::size_t VIN_LINE_MAX = 4095;

// An answer line: the text up to the line feed, without it or a carriage
// return just before it, NUL bytes included in length; cut when the line
// went on past the VIN_LINE_MAX characters kept.
struct AnswerLine {
  const char* text;
  std::size_t length;
  bool cut;
};

// Reads a value from an answer line into *value; false when it holds none.
using ReadAnswer = bool (*)(const AnswerLine& line, void* context, double* value);

// The marks a question is asked with around its name and default:
// before + name + between + default and units + after, where the answer
// is typed. vin's own are "", " [" and "] ? ".
struct PromptMarks {
  const char* before = "";
  const char* between = " [";
  const char* after = "] ? ";
  // the default and units as they are shown, when the default is not a
  // value shown by its class, such as a list; the value's own when null
  const char* shown = nullptr;
};

// Asks as vin does with the spec "lf", with the marks given, and reads the
// answer with read, handing it context: the default when the answer is
// missing at end of input or read finds no value in it.
void vin_read(const char* name, double* dest, double dflt, const char* units, ReadAnswer read, void* context,
              const PromptMarks& marks = PromptMarks{});

// The length of the decimal number at the start of s as vin reads one: a
// sign, digits with an optional full stop (one digit at least), then an
// exponent when digits follow its letter; zero when s starts with none.
// *read is how far the scan looked: past the number when it stopped inside
// an exponent's letter or sign.
std::size_t decimal_number_length(const char* s, std::size_t* read);

}  // namespace valio

#endif  // VALIO_VALIO_H
