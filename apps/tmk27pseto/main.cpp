// TMK27PSetO: the setup tool for the TMK27P radio's information area.
#include "tmk27pseto_app.h"

int main(int argc, char* argv[]) { return tmk::RunTmk27pSetO(argc, argv); }
