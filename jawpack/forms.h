// jawpack's questions: the packing for an offset, the offset a packing
// gives, a table of packings over a range of offsets, the correction of a
// trial packing from the dial, and the packings that bring work to centre.
#ifndef JAWPACK_FORMS_H
#define JAWPACK_FORMS_H

#include "calc/form.h"

namespace jawpack {

const calc::Program& program();

}  // namespace jawpack

#endif  // JAWPACK_FORMS_H
