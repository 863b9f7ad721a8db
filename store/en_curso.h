// store/en_curso.h: what the program is doing, for the message of a memory shortage that no routine
// caught ("** ERROR ** No hay memoria para " and the text).
#pragma once

#include <string_view>

namespace store {

inline constexpr std::string_view kSinMemoria = "** ERROR ** No hay memoria para ";

// EnCurso: what the program is doing while the object lives (the main thread's work: start-up, a model
// load, a step of the analysis). The previous text comes back when it ends, except when an exception ends
// it: the text then stays for the routine that catches it. Texts are literals (alive for the run).
class EnCurso {
  public:
    explicit EnCurso(std::string_view que);
    ~EnCurso();
    EnCurso(const EnCurso&) = delete;
    EnCurso& operator=(const EnCurso&) = delete;

  private:
    std::string_view anterior_;
    int excepciones_;  // exceptions in flight when it began
};

// en_curso: the text of the innermost EnCurso alive, or of the one an exception ended; "seguir" before
// any.
[[nodiscard]] std::string_view en_curso();

}  // namespace store
