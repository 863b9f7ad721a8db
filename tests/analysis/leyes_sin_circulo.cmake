# tests/analysis/leyes_sin_circulo.cmake: the force-law file calls no routine of the stress-law file: the
# stress laws are built on the force laws, never the reverse, so the two files make no circle. The
# routines of the stress-law file are those it defines at the start of a line ("void Name(", "int
# Name(", ...) that the laws' header declares (its own helpers are private to it). Run by CTest as "cmake -DCARPETA=<analysis/results folder> -P <this file>"; fails naming
# every call.
set(esfuerzos "${CARPETA}/leyes_esfuerzos.cpp")
set(tensiones "${CARPETA}/leyes_tensiones.cpp")
set(cabecera "${CARPETA}/leyes.h")
foreach(fuente IN ITEMS "${esfuerzos}" "${tensiones}" "${cabecera}")
  if(NOT EXISTS "${fuente}")
    message(FATAL_ERROR "no law file: '${fuente}'")
  endif()
endforeach()
file(STRINGS "${tensiones}" definiciones REGEX "^[A-Za-z_][A-Za-z0-9_:<>]* [A-Za-z_][A-Za-z0-9_]*\\(")
set(malas "")
foreach(definicion IN LISTS definiciones)
  string(REGEX REPLACE "^[^ ]+ ([A-Za-z_][A-Za-z0-9_]*)\\(.*" "\\1" rutina "${definicion}")
  file(STRINGS "${cabecera}" declaradas REGEX "^[A-Za-z_][A-Za-z0-9_:<>]* ${rutina}\\(")
  if(NOT declaradas)
    continue()
  endif()
  file(STRINGS "${esfuerzos}" llamadas REGEX "(^|[^A-Za-z0-9_])${rutina}\\(")
  foreach(llamada IN LISTS llamadas)
    string(APPEND malas "\n  ${rutina}: ${llamada}")
  endforeach()
endforeach()
if(malas)
  message(FATAL_ERROR "the force laws call routines of the stress-law file:${malas}")
endif()
