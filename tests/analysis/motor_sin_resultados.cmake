# tests/analysis/motor_sin_resultados.cmake: the engine (analysis/, its results folder aside) includes no
# header of the analysis results, which sit above it and call it: the engine reaches them only through
# its module table. Run by CTest as "cmake -DCARPETA=<analysis folder> -P <this file>"; fails naming
# every offending line.
if(NOT IS_DIRECTORY "${CARPETA}")
  message(FATAL_ERROR "no engine folder: '${CARPETA}'")
endif()
file(GLOB fuentes "${CARPETA}/*.h" "${CARPETA}/*.cpp")
if(NOT fuentes)
  message(FATAL_ERROR "no engine sources in ${CARPETA}")
endif()
set(malas "")
foreach(fuente IN LISTS fuentes)
  file(STRINGS "${fuente}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](analysis/)?results/")
  foreach(linea IN LISTS lineas)
    get_filename_component(nombre "${fuente}" NAME)
    string(APPEND malas "\n  ${nombre}: ${linea}")
  endforeach()
endforeach()
if(malas)
  message(FATAL_ERROR "the engine includes headers of the analysis results:${malas}")
endif()
