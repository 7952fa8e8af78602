// jawpack: the packing to put under one jaw of a three-jaw chuck so that
// round work is held off centre by a required offset; with options, the
// other questions of forms.cpp.
#include "console/run.h"
#include "forms.h"

int main(int argc, char** argv) { return console::run(argc, argv, jawpack::program()); }
