// TMK27P: the programming software of the TMK27P radio.
#include "tmk27p_app.h"

int main(int argc, char* argv[]) { return tmk::RunTmk27p(argc, argv); }
