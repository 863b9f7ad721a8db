// app/main.cpp: the program's entry point; everything happens in ProgramaPrincipal.
#include "app/app.h"

int main(int argc, char** argv) { return app::ProgramaPrincipal(argc, argv); }
