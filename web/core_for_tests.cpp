// Entry points only the core's tests under Node call: how a text reads on
// its own, outside any form. They are linked into the tests' build of the
// core (core-test.js), never into the page's, which carries only what the
// page calls.
#include "calc/length.h"
#include "web/core.h"
#include "web/export.h"

// How text, which the script measured as bytes long in UTF-8, reads as a
// field in the units given, or as an angle (see ec_names' states); a text
// marked too long or holding a NUL as ec_set_field marks it.
CORE_EXPORT int ec_read(const char* text, int bytes, int millimetres, int angle) {
  web::Field field;
  web::set_field(&field, text, bytes);
  double value = 0.0;
  return static_cast<int>(web::read_field(field, millimetres != 0, &value, angle != 0));
}

// How text reads as a list of lengths in the units given, as the field of
// a question for a list reads (see ec_names' states).
CORE_EXPORT int ec_read_list(const char* text, int bytes, int millimetres) {
  web::Field field;
  web::set_field(&field, text, bytes);
  calc::Lengths list;
  // only how the list reads is looked at: its thinnest may go under any quantity
  return static_cast<int>(web::read_list_field(field, millimetres != 0, calc::Quantity{}, &list));
}
