// store/en_curso.cpp: the text of what the program is doing (EnCurso), read by the message of a memory
// shortage. Used by the main program and the analysis road.
#include "store/en_curso.h"

#include <exception>

namespace store {

namespace {
std::string_view tarea_en_curso = "seguir";
}  // namespace

EnCurso::EnCurso(std::string_view que) : anterior_(tarea_en_curso), excepciones_(std::uncaught_exceptions()) {
    tarea_en_curso = que;
}

EnCurso::~EnCurso() {
    if (std::uncaught_exceptions() == excepciones_) tarea_en_curso = anterior_;
}

std::string_view en_curso() { return tarea_en_curso; }

}  // namespace store
