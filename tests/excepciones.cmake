# tests/excepciones.cmake: the exceptions that the product code throws and catches keep the house rule.
# - A `throw` throws std::bad_alloc or store::FinPrograma; a compile-time table build may stop the compile
#   with a thrown text (`throw "..."`) in the one file that builds one.
# - A `catch (...)` stands only in the files that end the program or run the engine's worker threads.
# Run by CTest as "cmake -DRAIZ=<source root> -DCARPETAS=<folder;folder;...> -P <this file>"; fails naming
# the file and line of each break.
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${RAIZ}" OR NOT CARPETAS)
  message(FATAL_ERROR "no source root or no folders: '${RAIZ}' '${CARPETAS}'")
endif()
set(tabla_en_compilacion "store/medidas.cpp")
set(capturan_todo "app/programa.cpp;analysis/equipo_hilos.cpp")
set(fallos "")
foreach(c IN LISTS CARPETAS)
  file(GLOB_RECURSE fuentes RELATIVE "${RAIZ}" "${RAIZ}/${c}/*.h" "${RAIZ}/${c}/*.cpp")
  foreach(fuente IN LISTS fuentes)
    # one list item per line: the semicolons and brackets of the code are kept out of CMake's list syntax
    file(READ "${RAIZ}/${fuente}" contenido)
    string(REPLACE ";" "<pyc>" contenido "${contenido}")
    string(REPLACE "[" "<ca>" contenido "${contenido}")
    string(REPLACE "]" "<cc>" contenido "${contenido}")
    string(REPLACE "\\" "<bi>" contenido "${contenido}")
    string(REPLACE "\n" ";" texto "${contenido}")
    set(n 0)
    foreach(linea IN LISTS texto)
      math(EXPR n "${n} + 1")
      # the code before a line comment; a quoted text that holds the word is not code
      string(REGEX REPLACE "//.*$" "" codigo "${linea}")
      string(REGEX REPLACE "\"[^\"]*\"" "\"\"" sin_textos "${codigo}")
      if(sin_textos MATCHES "(^|[^A-Za-z0-9_])throw([^A-Za-z0-9_]|$)")
        if(NOT sin_textos MATCHES "throw std::bad_alloc\\(\\)"
           AND NOT sin_textos MATCHES "throw store::FinPrograma"
           AND NOT (sin_textos MATCHES "throw \"\"" AND fuente IN_LIST tabla_en_compilacion))
          list(APPEND fallos "${fuente}:${n}: lanza una excepción que no es std::bad_alloc ni store::FinPrograma")
        endif()
      endif()
      if(sin_textos MATCHES "catch[ \t]*\\([ \t]*\\.\\.\\.[ \t]*\\)" AND NOT fuente IN_LIST capturan_todo)
        list(APPEND fallos "${fuente}:${n}: catch (...) fuera de main y de los hilos del motor")
      endif()
    endforeach()
  endforeach()
endforeach()
if(fallos)
  list(JOIN fallos "\n" lista)
  message(FATAL_ERROR "${lista}")
endif()
