// ecctube's questions: the tube for an offset, the largest offset a tube
// allows, and a table of tubes over a range of offsets.
#ifndef ECCTUBE_FORMS_H
#define ECCTUBE_FORMS_H

#include "calc/form.h"

namespace ecctube {

const calc::Program& program();

}  // namespace ecctube

#endif  // ECCTUBE_FORMS_H
