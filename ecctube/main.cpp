// ecctube: the diameter of tube needed to turn an eccentric of a required
// offset from parent stock; with options, the other questions of
// forms.cpp.
#include "console/run.h"
#include "forms.h"

int main(int argc, char** argv) { return console::run(argc, argv, ecctube::program()); }
