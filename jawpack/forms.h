// jawpack's questions: the packing for an offset, the offset a packing
// gives, and a table of packings over a range of offsets.
#ifndef JAWPACK_FORMS_H
#define JAWPACK_FORMS_H

#include "calc/form.h"

namespace jawpack {

const calc::Program& program();

}  // namespace jawpack

#endif  // JAWPACK_FORMS_H
