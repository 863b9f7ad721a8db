// tests/app/modelos_malos.h: small bad models made from the example portal frame and the design examples
// of the installation (bad design data, settings out of their valid ranges), each with the exit status of
// a batch run and the texts it must give: on the standard error without a display, in a box or in the
// messages window with one.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/store.h"

namespace prueba {

struct ModeloMalo {
    const char* id;
    const char* archivo;
    std::string texto;                // empty: the file is not written
    int salida;                       // the batch run's exit status
    std::vector<std::string> lineas;  // each given once, in this order
};

// The model text with one line replaced (the line must be there).
inline std::string cambia_linea(const std::string& texto, std::string_view original, std::string_view nueva) {
    const std::string buscado = "\n" + std::string(original) + "\n";
    const std::size_t i = texto.find(buscado);
    EXPECT_NE(i, std::string::npos) << original;
    if (i == std::string::npos) return texto;
    return texto.substr(0, i + 1) + std::string(nueva) + texto.substr(i + buscado.size() - 1);
}

// The table, from the text of the example portal (portico.ptk).
inline std::vector<ModeloMalo> modelos_malos(const std::string& p) {
    return {
        {"1 modelo correcto", "bien.ptk", p, store::kSalidaCorrecta, {}},
        {"2 archivo que no existe",
         "falta.ptk",
         "",
         store::kSalidaSinModelo,
         {"No existe el archivo de datos:"}},
        {"3 archivo de texto",
         "notas.txt",
         "Notas de la obra\n",
         store::kSalidaSinModelo,
         {"El archivo que se quiere cargar no es de datos", "notas.txt"}},
        {"4 coordenada",
         "c.ptk",
         cambia_linea(p, "3 LUZ H 0", "3 LUZ cuatro 0"),
         store::kSalidaLectura,
         {"** ERROR ** Dato no numérico en el campo 3: cuatro", "Línea 19: 3 LUZ cuatro 0",
          "** ERROR ** En Lectura de coordenadas de Puntos Nodales (LCOOR)"}},
        {"5 restricción",
         "r.ptk",
         cambia_linea(p, "4 DX DY GZ", "4 DX DY GZ L dos 1"),
         store::kSalidaLectura,
         {"** ERROR ** Dato no numérico en el campo 6: dos", "Línea 24: 4 DX DY GZ L dos 1"}},
        {"6 material",
         "m.ptk",
         cambia_linea(p, "1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5", "1 2.1E8 8.1E7 O.3 78.5 1.2E-5 2.75E5"),
         store::kSalidaLectura,
         {"** ERROR ** Dato no numérico en el campo 4: O.3", "Línea 26: 1 2.1E8"}},
        {"7 propiedad",
         "p.ptk",
         cambia_linea(p, "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\"",
                      "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 dos 0 0 \"IPE200\""),
         store::kSalidaLectura,
         {"Línea 28: 1 28.5E-4 0 14.0E-4"}},
        {"8 elemento",
         "e.ptk",
         cambia_linea(p, "2 2 3 1 1", "2 2 tres 1 1"),
         store::kSalidaLectura,
         {"** ERROR ** Dato no numérico en el campo 3: tres", "Línea 32: 2 2 tres 1 1"}},
        {"9 carga",
         "q.ptk",
         cambia_linea(p, "2 10.0", "2 diez"),
         store::kSalidaLectura,
         {"Línea 37: 2 diez"}},
        {"10 hueco en los nudos",
         "h.ptk",
         cambia_linea(p, "4 LUZ 0 0", "5 LUZ 0 0"),
         store::kSalidaLectura,
         {"4"}},
        // A restraint on a node the model does not have, with "TODO" restraining every node: named with its
        // line as the model is read, before the equation numbering refuses it by the count of restrained
        // nodes.
        {"20 restricción de un nudo que no existe",
         "rn.ptk",
         cambia_linea(p, "4 DX DY GZ", "5 DX DY GZ"),
         store::kSalidaLectura,
         {"* ATENCION * Existe un nudo restringido (5) fuera de rango", "Línea 24: 5 DX DY GZ",
          "Existen más nudos restringidos"}},
        // A decimal comma reads as two fields (E = 2, G = 1e8, Poisson 8.1e7): warned, not refused (each
        // warning is followed by the line, so the line is not listed here: it is shown twice).
        {"12 coma decimal",
         "cd.ptk",
         cambia_linea(p, "1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5", "1 2,1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5"),
         store::kSalidaCorrecta,
         {"* ATENCION * ¿coma decimal? La coma separa datos, campo 2: 2,1E8",
          "* ATENCION * Material con coeficiente de Poisson fuera de (-1, 0.5)"}},
        // Pin-jointed bars in a plane frame leave the rotations of the two knee joints (node 2 first,
        // global equation 3) without any stiffness: the matrix is singular and the analysis fails.
        {"11 estructura singular",
         "s.ptk",
         cambia_linea(p, "GRUPO 1 BNR", "GRUPO 1 BNA"),
         store::kSalidaAnalisis,
         {"** ERROR ** En el ensamblaje de la Matriz de rigidez",
          "PivMin  =   0.000000E+00, gdlg =      3, nudo/gdll =     2/6)", "** ERROR ** en el análisis"}},
        // A section written twice: each is read from one block, so the second header is refused, naming
        // the first, instead of dropping the brace, the combination or the load case it holds.
        {"14 segundo bloque de elementos",
         "se.ptk",
         cambia_linea(p, "3 4 3 1 1", "3 4 3 1 1\n>ELEMENTOS\nGRUPO 2 BNA\n4 1 3 1 1"),
         store::kSalidaLectura,
         {"** ERROR ** Sección repetida (la primera está en la línea 29)", "Línea 34: >ELEMENTOS"}},
        {"15 segundo bloque de combinaciones",
         "sc.ptk",
         cambia_linea(p, "1 1.5 2 1.35", "1 1.5 2 1.35\n>COMBINACIONES\nESTADO 4 \"Servicio\"\n1 1.0 2 1.0"),
         store::kSalidaLectura,
         {"** ERROR ** Sección repetida (la primera está en la línea 41)", "Línea 44: >COMBINACIONES"}},
        {"16 segundo bloque de cargas",
         "sq.ptk",
         cambia_linea(p, "0 -1 0", "0 -1 0\n>CARGAS\nESTADO 3 \"Nieve\"\nCARGAS EN NUDOS\n3 0 -5"),
         store::kSalidaLectura,
         {"** ERROR ** Sección repetida (la primera está en la línea 34)", "Línea 41: >CARGAS"}},
        // A node written twice, by a line or by a generation: the second coordinates would win in
        // silence and change the columns' length.
        {"17 nudo definido dos veces",
         "n2.ptk",
         cambia_linea(p, "4 LUZ 0 0", "4 LUZ 0 0\n2 1 1 0"),
         store::kSalidaLectura,
         {"** ERROR ** Nudo definido dos veces: 2 (la primera vez en la línea 18)", "Línea 21: 2 1 1 0"}},
        {"18 nudo generado dos veces",
         "ng.ptk",
         cambia_linea(p, "1 0 0 0", "1 0 0 0 L 2 1 0 2 0"),
         store::kSalidaLectura,
         {"** ERROR ** Nudo definido dos veces: 2 (la primera vez en la línea 17)", "Línea 18: 2 0 H 0"}},
        // A bar of no area makes a singular stiffness: refused with the bar, its nodes and its line.
        {"19 barra sin área",
         "a0.ptk",
         cambia_linea(p, "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\"",
                      "1 0 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\""),
         store::kSalidaLectura,
         {"** ERROR ** Elemento 1 (nudos 1 2): área no positiva en el conjunto de", "propiedades 1",
          "Línea 31: 1 1 2 1 1"}},
        // Feet held vertically and in rotation but free to slide: the frame translates along X, a mode
        // off the axes of its bars' degrees of freedom, whose pivot keeps only a rounding residue of its
        // diagonal; refused at the last free DX instead of giving displacements of 1e12 m.
        {"13 pórtico que desliza sobre sus pies",
         "d.ptk",
         cambia_linea(cambia_linea(p, "1 DX DY GZ", "1 DY GZ"), "4 DX DY GZ", "4 DY GZ"),
         store::kSalidaAnalisis,
         {"casi nulo frente a su diagonal", "Corresponde al GDL DX del nudo      4",
          "Matriz singular (kms=    1)", "** ERROR ** en el análisis"}},
    };
}

// Plane elements whose shape or thickness the analysis cannot trust, made from the example panel
// (panel.ptk: four 4-node elements of 1000 x 500 mm, thickness 10): each refused at its line with the
// element and its nodes, or warned about when only the stresses at one node are lost.
inline std::vector<ModeloMalo> paneles_malos(const std::string& p) {
    return {
        {"1 panel correcto", "p.ptk", p, store::kSalidaCorrecta, {}},
        {"2 horario",
         "ph.ptk",
         cambia_linea(p, "1 1 2 5 4 1 1", "1 1 4 5 2 1 1"),
         store::kSalidaLectura,
         {"** ERROR ** Elemento 1 (nudos 1 4 5 2): área no positiva (", "Línea 35: 1 1 4 5 2 1 1"}},
        {"3 cruzado",
         "pc.ptk",
         cambia_linea(p, "1 1 2 5 4 1 1", "1 1 3 4 5 1 1"),
         store::kSalidaLectura,
         {"** ERROR ** Elemento 1 (nudos 1 3 4 5): cuadrilátero cruzado", "Línea 35: 1 1 3 4 5 1 1"}},
        {"4 en una recta",
         "pr.ptk",
         cambia_linea(p, "2 2 3 6 5 1 1", "2 2 3 2 3 1 1"),
         store::kSalidaLectura,
         {"** ERROR ** Elemento 2 (nudos 2 3 2 3): área no positiva (", "Línea 36: 2 2 3 2 3 1 1"}},
        {"5 espesor nulo",
         "pe.ptk",
         cambia_linea(p, "1 10", "1 0"),
         store::kSalidaLectura,
         {"** ERROR ** Elemento 1 (nudos 1 2 5 4): espesor no positivo en el conjunto de", "propiedades 1",
          "Línea 35: 1 1 2 5 4 1 1"}},
        // Corners 3, 5 and 7 on one line: a triangle whose Jacobian vanishes at its node 3 (the element's
        // stiffness is sound, the stresses at that node are not).
        {"6 tres esquinas en una recta",
         "pt.ptk",
         cambia_linea(p, "1 1 2 5 4 1 1", "1 1 3 5 7 1 1"),
         store::kSalidaCorrecta,
         {"* ATENCION * Elemento 1 (nudos 1 3 5 7): jacobiano nulo en su nudo 3"}},
        {"7 generación de elementos horarios",
         "pg.ptk",
         cambia_linea(cambia_linea(p, "1 1 2 5 4 1 1", "1 1 4 5 2 1 1 0 0 L 2 1 1 1 1 1"), "2 2 3 6 5 1 1",
                      ""),
         store::kSalidaLectura,
         {"** ERROR ** Elemento 1 (nudos 1 4 5 2): área no positiva (",
          "Línea 35: 1 1 4 5 2 1 1 0 0 L 2 1 1 1 1 1"}},
    };
}

// Models that load and whose analysis fails, each for a different cause found by a different step of the
// analysis, made from the examples of the installation: the pinned column analysed in second order
// (pilar_no_lineal.ptk), the plane panel (panel.ptk), the plane truss (celosia.ptk) and the truss optimised
// (celosia_diseno.ptk). Each failure names its element or node and the routine's message on the standard
// error and in a box (status 4), not only in the errors file.
inline std::vector<ModeloMalo> analisis_fallidos(const std::string& pilar, const std::string& panel,
                                                 const std::string& celosia, const std::string& diseno) {
    return {
        // Its head held vertically instead of horizontally, the column turns about its pinned base: the
        // linear start of the second-order analysis, run with the analysis messages off, meets a zero pivot
        // at the head's rotation.
        {"1 mecanismo en segundo orden",
         "nl.ptk",
         cambia_linea(pilar, "3 DX", "3 DY"),
         store::kSalidaAnalisis,
         {"Pivote <= 0", "Corresponde al GDL GZ del nudo      3", "Matriz singular (kms=    1)",
          "** ERROR ** en el análisis"}},
        // The third node of element 1 (node 5) 10 mm off the plane of the panel: refused by the element
        // stage, which names the node by its place in the element.
        {"2 elemento plano fuera de su plano",
         "pz.ptk",
         cambia_linea(panel, "5 1000 500 0", "5 1000 500 10"),
         store::kSalidaAnalisis,
         {"Nudo          3 fuera del plano XOY (Z=  1.00000E+01)", "para el elemento          1",
          "** ERROR ** en el análisis"}},
        // A material of no stiffness: warned about at the load, refused by the plane element stage.
        {"3 elemento plano sin rigidez",
         "pm.ptk",
         cambia_linea(panel, "1 210 81 0.3 7.85E-8 1.2E-5 0.275", "1 0 81 0.3 7.85E-8 1.2E-5 0.275"),
         store::kSalidaAnalisis,
         {"Modulo de elasticidad no válido (  0.00000E+00)", "para el elemento          1",
          "** ERROR ** en el análisis"}},
        // A uniform load on a pin-jointed bar, which takes only given end forces: refused by the load
        // vectors' step.
        {"4 carga repartida en una barra articulada",
         "cb.ptk",
         cambia_linea(celosia, "4 5000", "4 5000\nCARGAS EN BARRAS\nUNIF\n7 0 -10"),
         store::kSalidaAnalisis,
         {"Tipo de carga en barra fuera de rango (          2)",
          "Para la barra          7, del grupo           1, y el estado           2",
          "** ERROR ** en el análisis"}},
        // The same in the truss to be optimised: the analysis of its initial design fails at the load.
        {"5 diseño inicial que no se puede analizar",
         "od.ptk",
         cambia_linea(diseno, "3 0 -2100", "3 0 -2100\nCARGAS EN BARRAS\nUNIF\n2 0 -10"),
         store::kSalidaAnalisis,
         {"Tipo de carga en barra fuera de rango (          2)",
          "Para la barra          2, del grupo           1, y el estado           1"}},
    };
}

// The pinned column of the second-order example (pilar_no_lineal.ptk) with its data changed one line at a
// time into runs that cannot give a second-order result, each of which must say so and not end with
// status 0.
inline std::vector<ModeloMalo> pilares_sin_resultado(const std::string& pilar) {
    const auto cambia = [&](std::initializer_list<std::pair<std::string_view, std::string_view>> cambios) {
        std::string t = pilar;
        for (const auto& [original, nueva] : cambios) t = cambia_linea(t, original, nueva);
        return t;
    };
    return {
        // A cantilever of the same bar (E I = 298.2 kN m2, L = 6) under a tip load P L^2 / E I = 5 across
        // it, on moving nodes without the geometric stiffness: the corrections lack the turn of the axial
        // force and stop converging once the rotations are large (near 0.6 of the load). The run stops
        // there: it says so as an error, not as a critical factor, and the analysis fails.
        {"1 ménsula sin rigidez geométrica",
         "men.ptk",
         cambia({{"GFA = FEST", "GFA = NO"},
                 {"GD = NO", "GD = SI"},
                 {"NINC = 5", "NINC = 10"},
                 {"1 DX DY", "1 DX DY GZ"},
                 {"3 DX", "2 DZ"},
                 {"2 1.0", "2 0.0"},
                 {"3 0 -200.0", "3 41.416667 0"}}),
         store::kSalidaAnalisis,
         {"** ERROR ** El análisis no lineal no se completó",
          "El equilibrio no converge en el factor de carga"}},
        // An E of 2.1E200 kN/m2: the factorisation multiplies two stiffnesses made of it, which overflows
        // (before, "inestable por debajo del factor de carga 0.000000" and status 0): refused at its line.
        {"2 módulo que desborda",
         "e200.ptk",
         cambia({{"1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5", "1 2.1E200 8.1E7 0.3 78.5 1.2E-5 2.75E5"}}),
         store::kSalidaLectura,
         {"** ERROR ** Dato fuera de rango en el campo 2: 2.1E200",
          "Línea 32: 1 2.1E200 8.1E7 0.3 78.5 1.2E-5 2.75E5"}},
        // An area of 1E-8 m2 on moving nodes: E A = 2.1 kN, so the 200 kN at the top shorten the bars by
        // their whole length at the factor 2.1 / 200 = 0.0105 (before, ">= 1.000000" with the head 577 m
        // down): no equilibrium lies beyond, and the run stops there and says so; the bars' forces of its
        // last state are refused, their axial stiffness with their bending no longer positive.
        {"3 barra que se acorta hasta su longitud",
         "a8.ptk",
         cambia({{"GD = NO", "GD = SI"},
                 {"1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\"",
                  "1 1E-8 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\""}}),
         store::kSalidaAnalisis,
         {"** ERROR ** En Esfuerzos en elementos",
          "No se halla el esfuerzo axil que concuerda con la flexion",
          "Su rigidez axial con la flexion no es positiva"}},
        // Without its restraints the numbering of the equations fails and says why: the analysis fails as
        // the same model's linear one does (the missing section's status kept), not as an irrecoverable
        // error (before, status 5).
        {"4 sin restricciones",
         "sr.ptk",
         cambia({{">RESTRICCIONES", "!"}, {"TODO DZ GX GY", "!"}, {"1 DX DY", "!"}, {"3 DX", "!"}}),
         store::kSalidaLectura,
         {"No se han definido restricciones de gdl de Puntos Nodales", "** ERROR ** en el análisis"}},
    };
}

// A plate of one 8-node element, 200 x 100 mm and 10 mm thick (E = 210 kN/mm2, Poisson 0.3), held along
// its left edge and pulled along its right one by 60 kN, given to its nodes 2, 6 and 3 as the quadratic
// side shares it (1/6, 4/6, 1/6). Its mid-side node 5 of the bottom side stands at `nudo5`.
inline std::string placa_cuadratica(std::string_view nudo5) {
    return "*CONTROL DEL PROBLEMA\nIDPR = PLACA8\nTITU = \"Placa de un elemento de 8 nudos\"\nIDPU = TOEF\n"
           "TIPEJ = AMEF\nTIPEST = EP_EF_XY\nPAEF = KORV\nSISUNI = mmkN\n*PARAMETROS DE ANALISIS\n"
           ">TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n1 0 0 0\n2 200 0 0\n3 200 100 0\n4 0 100 0\n5 " +
           std::string(nudo5) +
           " 0\n6 200 50 0\n7 100 100 0\n8 0 50 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n4 DX\n8 DX\n"
           ">MATERIALES\n1 210 81 0.3 7.85E-8 1.2E-5 0.275\n>PROPIEDADES\n1 10\n>ELEMENTOS\nGRUPO 1 EPTP 8\n"
           "1 1 2 3 4 5 6 7 8 1 1\n>CARGAS\nESTADO 1 \"Traccion\"\nCARGAS EN NUDOS\n2 10\n6 40\n3 10\n"
           ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
}

// Bad design data, made from the installation's design examples: the plane truss (celosia_diseno.ptk),
// the stepped footing (cim2.ptk), the tower-leg footings (cim5.ptk), the plate girder (va10.ptk) and the
// truss with a designed node height (opt_superficies.ptk).
inline std::vector<ModeloMalo> disenos_malos(const std::string& d, const std::string& cim2,
                                             const std::string& cim5, const std::string& va10,
                                             const std::string& superficies) {
    const std::string tension = "TIPO TENSION ELEMENTOS = 1 A 2";
    const std::string variables = "1 A 2 AREA 0.1 1.0 10.0";
    std::string sin_variables = d;  // the truss without its variable section (header to FIN)
    const std::size_t seccion = sin_variables.find("*VARIABLES DE DISE");
    sin_variables.erase(seccion, sin_variables.find("\nFIN\n", seccion) + 5 - seccion);
    // the five-bar truss made a frame (its bars rigid-jointed) to be optimised from a height H of 0, which
    // puts node 4 on node 2: bar 5 has no length
    std::string sin_longitud = superficies;
    for (const auto& [de, a] : {std::pair{"TIPEJ = VDISC", "TIPEJ = OPTIM"},
                                {"TIPEST = EP_NA_XY", "TIPEST = EP_NR_XY"},
                                {"TODO DZ GX GY GZ", "TODO DZ GX GY"},
                                {"GRUPO 1 BNA", "GRUPO 1 BNR"},
                                {"4 100 150 0", "4 100 0 0"},
                                {"6 H 50.0 150.0 250.0", "6 H 0.0 0.0 250.0"}})
        sin_longitud = cambia_linea(sin_longitud, de, a);
    return {
        {"d1 diseño correcto", "d1.ptk", d, store::kSalidaCorrecta, {}},
        {"d2 lista al revés",
         "d2.ptk",
         cambia_linea(d, tension, "TIPO TENSION ELEMENTOS = 2 A 1"),
         store::kSalidaLectura,
         {"** ERROR ** Lista no válida: rango al revés", "Línea 74: TIPO TENSION ELEMENTOS = 2 A 1"}},
        {"d3 número fuera de rango en una lista",
         "d3.ptk",
         cambia_linea(d, tension, "TIPO TENSION ELEMENTOS = 1 A 1e400"),
         store::kSalidaLectura,
         {"** ERROR ** Lista no válida: dato que no es un número entero",
          "Línea 74: TIPO TENSION ELEMENTOS = 1 A 1e400"}},
        {"d4 tensión admisible nula",
         "d4.ptk",
         cambia_linea(d, "1 A 2 1000.0 1000.0 1000.0", "1 A 2 1000.0 0.0 1000.0"),
         store::kSalidaLectura,
         {"** ERROR ** Las TENSIONES MAXIMAS deben ser positivas, valor 2: 0.0",
          "Línea 44: 1 A 2 1000.0 0.0 1000.0"}},
        {"d5 límites desordenados",
         "d5.ptk",
         cambia_linea(d, variables, "1 A 2 AREA 0.1 10.0 1.0"),
         store::kSalidaLectura,
         {"** ERROR ** Variable de diseño 1: han de cumplirse Dmin <= Dini <= Dmax",
          "Línea 53: 1 A 2 AREA 0.1 10.0 1.0"}},
        {"d6 área imposible",
         "d6.ptk",
         cambia_linea(d, variables, "1 A 2 AREA -10 -1 -0.1"),
         store::kSalidaLectura,
         {"** ERROR ** Propiedad de diseño 1: área -1.000", "Línea 65: 1 1 IPE AREA 0.0 1"}},
        // A profile type code no family fit or catalogue range knows: refused at its line, in a direct
        // optimisation (the fits) and in a discrete design (the catalogue ranges), instead of an
        // irrecoverable error at the first evaluation.
        {"d6b tipo de perfil desconocido",
         "d6b.ptk",
         cambia_linea(d, "1 1 IPE AREA 0.0 1", "1 1 QQ77 AREA 0.0 1"),
         store::kSalidaLectura,
         {"** ERROR ** Propiedad de diseño 1: tipo de perfil QQ77 no válido para la ley",
          "   Tipos válidos: IPE,", "Línea 65: 1 1 QQ77 AREA 0.0 1"}},
        {"d6c tipo de perfil desconocido en diseño discreto",
         "d6c.ptk",
         cambia_linea(cambia_linea(d, "1 1 IPE AREA 0.0 1", "1 1 QQ77 AREA 0.0 1"), "TIPEJ = OPTIM",
                      "TIPEJ = VDISC"),
         store::kSalidaLectura,
         {"** ERROR ** Propiedad de diseño 1: tipo de perfil QQ77 no válido para la ley",
          "   Tipos válidos: LSdd,", "Línea 65: 1 1 QQ77 AREA 0.0 1"}},
        // An identifier longer than the 8 characters that name the outputs: warned about, with the 8.
        {"d6d identificador largo",
         "d6d.ptk",
         cambia_linea(d, "IDPR = CELODIS", "IDPR = CELODISENO"),
         store::kSalidaCorrecta,
         {"* ATENCION * IDPR = CELODISENO pasa de 8 caracteres: los archivos de salida se",
          "nombran con CELODISE"}},
        {"d7 variables sin usar",
         "d7.ptk",
         cambia_linea(d, variables, "1 A 99 AREA 0.1 1.0 10.0"),
         store::kSalidaCorrecta,
         {"* ATENCION * 97 variables de diseño no intervienen en ninguna ley", "   3 A 99"}},
        {"d8 función objetivo no válida",
         "d8.ptk",
         cambia_linea(d, "TIPFUN = VOLU", "TIPFUN = ñ"),
         store::kSalidaLectura,
         {"** ERROR ** Función objetivo * ñ * no válida", "Línea 71: TIPFUN = ñ"}},
        {"d9 función objetivo repetida",
         "d9.ptk",
         cambia_linea(d, "TIPFUN = VOLU", "TIPFUN = VOLU\n>FUNCION OBJETIVO\nTIPFUN = PESO"),
         store::kSalidaLectura,
         {"** ERROR ** Sección repetida (la primera está en la línea 70)", "Línea 72: >FUNCION OBJETIVO"}},
        {"d10 tensiones repetidas",
         "d10.ptk",
         cambia_linea(d, "*FIN",
                      ">RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\nTIPO TENSION ELEMENTOS = 1\n*FIN"),
         store::kSalidaLectura,
         {"** ERROR ** Sección repetida (la primera está en la línea 72)",
          "Línea 78: >RESTRICCIONES DE TENSION"}},
        {"d11 cabecera mal escrita",
         "d11.ptk",
         cambia_linea(d, ">FUNCION OBJETIVO", ">FUNCION OBJETIBO"),
         store::kSalidaLectura,
         {"* ATENCION * Cabecera de sección desconocida, ¿>FUNCION OBJETIVO?", "Línea 70: >FUNCION OBJETIBO",
          "** ERROR ** Falta la sección >FUNCION OBJETIVO"}},
        {"d12 zapata escalonada con un dato no numérico",
         "d12.ptk",
         cambia_linea(cim2, "NPAT= 4 SEPXZ= 0.40 SEPYZ= 0.40", "NPAT= cuatro SEPXZ= 0.40 SEPYZ= 0.40"),
         store::kSalidaLectura,
         {"** ERROR ** en la lectura de la sección >ESTRUCTURA", "Dato: NPAT , línea 23",
          "Línea 23: NPAT= cuatro SEPXZ= 0.40 SEPYZ= 0.40"}},
        {"d13 cimentación de torre sin >TERRENO",
         "d13.ptk",
         cambia_linea(cim5, ">TERRENO", ">TEREENO"),
         store::kSalidaLectura,
         {"* ATENCION * Cabecera de sección desconocida, ¿>TERRENO?", "Línea 49: >TEREENO",
          "** ERROR ** Falta la sección >TERRENO"}},
        {"d14 viga armada con un dato no numérico",
         "d14.ptk",
         cambia_linea(va10, "QREP= 20.0 PPUN= 10000.0", "QREP= veinte PPUN= 10000.0"),
         store::kSalidaLectura,
         {"Dato: QREP , línea 23", "Línea 23: QREP= veinte PPUN= 10000.0"}},
        // the design-variable section: every refusal names its line (the section's closing line when
        // the section as a whole is wrong)
        {"v1 variables: primer dato no entero",
         "v1.ptk",
         cambia_linea(d, variables, "1.5 A 2 AREA 0.1 1.0 10.0"),
         store::kSalidaLectura,
         {"** ERROR ** Variables de diseño: el primer dato ha de ser un número entero",
          "Línea 53: 1.5 A 2 AREA 0.1 1.0 10.0"}},
        {"v2 variables: estado mal escrito",
         "v2.ptk",
         cambia_linea(d, variables, variables + " ACTIVO"),
         store::kSalidaLectura,
         {"** ERROR ** Estado de variable de diseño * ACTIVO * no válido",
          "   Estados válidos: ACTIVA, INACTIVA", "Línea 53: 1 A 2 AREA 0.1 1.0 10.0 ACTIVO"}},
        {"v3 variables: factores incompletos",
         "v3.ptk",
         cambia_linea(d, variables, "FAC_MIN = 1.0 fac_ini = 1.0\n" + variables),
         store::kSalidaLectura,
         {"** ERROR ** Factores FAC_MIN no válidos", "Línea 53: FAC_MIN = 1.0 fac_ini = 1.0"}},
        {"v4 variables: tipo discreto",
         "v4.ptk",
         cambia_linea(d, variables, variables + " ACTIVA DISC"),
         store::kSalidaLectura,
         {"** ERROR ** Tipo de variable discreta:DISC incorrecto",
          "Línea 53: 1 A 2 AREA 0.1 1.0 10.0 ACTIVA DISC"}},
        {"v5 variables: repetida",
         "v5.ptk",
         cambia_linea(d, variables, variables + "\n2 B 0.1 1.0 10.0"),
         store::kSalidaLectura,
         {"** ERROR ** Variable de diseño 2 definida dos veces", "Línea 54: 2 B 0.1 1.0 10.0"}},
        {"v6 variables: hueco",
         "v6.ptk",
         cambia_linea(d, variables, "1 AREA 0.1 1.0 10.0\n3 B 0.1 1.0 10.0"),
         store::kSalidaLectura,
         {"** ERROR ** Variables de diseño numeradas hasta la 3: falta la 2", "Línea 55: FIN"}},
        {"v7 variables: ninguna activa",
         "v7.ptk",
         cambia_linea(d, variables, "1 A 2 AREA 1.0 1.0 1.0"),
         store::kSalidaLectura,
         {"** ERROR ** Ninguna variable de diseño ACTIVA con Dmin < Dmax", "Línea 54: FIN"}},
        {"v8 variables: transformación desconocida",
         "v8.ptk",
         cambia_linea(d, "TRSV = OM1T", "TRSV = OMIT"),
         store::kSalidaLectura,
         {"** ERROR ** TRSV = 'OMIT' no válido (válido: DATO, OM1T, OM1D0T, int01, NULA)",
          "Línea: TRSV = OMIT"}},
        {"v9 variables: sección vacía",
         "v9.ptk",
         cambia_linea(d, variables + "\nFIN", "FIN"),
         store::kSalidaLectura,
         {"** ERROR ** Ninguna variable en la sección *VARIABLES DE DISEÑO", "Línea 53: FIN"}},
        {"v10 variables: sin sección",
         "v10.ptk",
         sin_variables,
         store::kSalidaLectura,
         {"** ERROR ** Falta la sección *VARIABLES DE DISEÑO"}},
        // the design coordinates: bad data is refused at its line (status 3, not an irrecoverable error)
        {"c1 coordenada sin valor real en un límite",
         "c1.ptk",
         cambia_linea(cambia_linea(superficies, "6 H 50.0 150.0 250.0", "6 H -250.0 150.0 250.0"),
                      "1.0 1 6 1.0", "1.0 1 6 0.5"),
         store::kSalidaLectura,
         {"** ERROR ** Coordenada de diseño 1: valor", "   con las variables de diseño en su valor mínimo",
          "Línea 76: 1 0.0 1", "En EGEODI"}},
        {"c2 coordenada de diseño que no existe",
         "c2.ptk",
         cambia_linea(superficies, "4 Y 1", "4 Y 2"),
         store::kSalidaLectura,
         {"** ERROR ** Datos de geometria (1) no validos", "Línea 79: 4 Y 2", "En EGEODI"}},
        // a design the variables leave without a geometry (here the initial one: node 2 at the meeting of
        // two lines that are one, through nodes 1, 3 and a node 5 on the same horizontal) is no bad data
        // but a failed analysis of that design (status 4), the node and lines named
        {"c3 diseño sin geometría",
         "c3.ptk",
         cambia_linea(cambia_linea(cambia_linea(superficies, "4 100 150 0", "4 100 150 0\n5 300 0 0"), "3 DY",
                                   "3 DY\n5 DX DY"),
                      "4 Y 1", "4 Y 1\nCOORDENADAS INTERSECCION DE RECTAS\n2 1 3 3 5"),
         store::kSalidaAnalisis,
         {"** ERROR ** Diseño sin geometría en el nudo 2:",
          "   corte de las rectas 1-3 y 3-5, que son paralelas o coinciden"}},
        // so is a design with a bar of no length (the frame from H = 0): the analysis of that design fails
        // on bar 5, named with its nodes (status 4)
        {"c4 diseño con una barra sin longitud",
         "c4.ptk",
         sin_longitud,
         store::kSalidaAnalisis,
         {"** ERROR ** en datos para el analisis", "    Existe un elemento (          5)",
          "    conectado a los nudos           2 y           4", "    que son coincidentes o muy proximos"}},
    };
}

// Settings out of their valid ranges in the example design models (ejemplo gives the text of an example
// of the installation): each refused with the setting, its value and its line; the load fails (status 3).
template <typename Ejemplo>
std::vector<ModeloMalo> ajustes_malos(const Ejemplo& ejemplo) {
    const std::string ag = ejemplo("opt_genetico.ptk"), iso = ejemplo("opt_isolineas.ptk");
    const std::string celosia = ejemplo("celosia_diseno.ptk"), cim2 = ejemplo("cim2.ptk");
    const std::string cim5 = ejemplo("cim5.ptk"), va10 = ejemplo("va10.ptk");
    const std::string pilar = ejemplo("pilar_no_lineal.ptk"), forma = ejemplo("opt_forma.ptk");
    const std::string portico = ejemplo("portico.ptk"), vdisc = ejemplo("celosia_vdisc.ptk");
    const std::string ga =
        "    TIPOFT = 'RepB', TIPORT = 'RMV', FACT = 3.0, EXPT = 1.0, TOLT = 0.001, EXPF = 1.0, TIPOPEN = -2 "
        "/";
    const std::string optimiso =
        "&OPTIMISO MITER = 80, REFISO = 'EDN-VMN', NUTEER = 10, FACINCVALREF = 0.05, MAXINCREDV = 5.0,";
    const auto en = [](const std::string& linea, std::string_view de, std::string_view a) {
        std::string r = linea;
        r.replace(r.find(de), de.size(), a);
        return r;
    };
    return {
        {"1 AG: forma de penalización",
         "ag1.ptk",
         cambia_linea(ag, ga, en(ga, "'RepB'", "'XXXX'")),
         store::kSalidaLectura,
         {"** ERROR ** TIPOFT = 'XXXX' no válido (válido: RepB, RMV, Coef, Fobj, Fopt)",
          "Línea 84:     TIPOFT = 'XXXX'"}},
        {"2 AG: exponente NaN",
         "ag2.ptk",
         cambia_linea(ag, ga, en(ga, "EXPF = 1.0", "EXPF = nan")),
         store::kSalidaLectura,
         {"** ERROR ** EXPF = NaN no válido (válido: [0, 100])", "Línea 84:"}},
        {"3 isolíneas: sin iteraciones",
         "iso1.ptk",
         cambia_linea(iso, optimiso, en(optimiso, "MITER = 80", "MITER = 0")),
         store::kSalidaLectura,
         {"ERROR datos OptimIso: MITER= 0 fuera de 1..", "Línea 205: &OPTIMISO MITER = 0,"}},
        {"4 isolíneas: iteraciones sin tope",
         "iso2.ptk",
         cambia_linea(iso, optimiso, en(optimiso, "MITER = 80", "MITER = 2000000000")),
         store::kSalidaLectura,
         {"** ERROR ** MITER = 2000000000 no válido (válido: [1, 100000])", "Línea 205: &OPTIMISO MITER"}},
        {"5 isolíneas: función de referencia",
         "iso3.ptk",
         cambia_linea(iso, optimiso, en(optimiso, "'EDN-VMN'", "'XXX'")),
         store::kSalidaLectura,
         {"** ERROR ** REFISO = 'XXX' no válido (válido: TEVM-VMN, EDN-VMN)", "Línea 205: &OPTIMISO"}},
        {"6 isolíneas: nudo de referencia",
         "iso4.ptk",
         cambia_linea(iso, "NudoRef = 52", "NudoRef = 99999"),
         store::kSalidaLectura,
         {"** ERROR ** NudoRef = 99999 no válido (válido: [1, "}},
        {"7 stress ratio",
         "sr.ptk",
         cambia_linea(celosia, "NITSR0 = 2", "NITSR0 = -3"),
         store::kSalidaLectura,
         {"** ERROR ** NITSR0 = -3 no válido (válido: [0, 100000])", "Línea: NITSR0 = -3"}},
        {"8 precisión",
         "pm.ptk",
         cambia_linea(celosia, "ACC = 1.0E-4", "ACC = -1"),
         store::kSalidaLectura,
         {"** ERROR ** ACC = -1 no válido (válido: (0, 1])", "Línea: ACC = -1"}},
        {"9 cimentación escalonada: peso del hormigón",
         "cim2a.ptk",
         cambia_linea(cim2, "PESH= 2400.0", "PESH= 0"),
         store::kSalidaLectura,
         {"** ERROR ** PESH = 0 no válido (válido: > 0)", "Línea 33: PESH= 0"}},
        {"10 cimentación escalonada: límites cruzados",
         "cim2b.ptk",
         cambia_linea(cim2, "A1MAX= 3.0 A1MIN= 0.6", "A1MAX= 0.5 A1MIN= 0.6"),
         store::kSalidaLectura,
         {"** ERROR ** A1MIN = 0.6 mayor que A1MAX = 0.5", "Línea 46: A1MAX= 0.5 A1MIN= 0.6"}},
        {"11 zapatas de torre: sin patas",
         "cim5.ptk",
         cambia_linea(cim5, "NPATAS = 4", "NPATAS = 0"),
         store::kSalidaLectura,
         {"** ERROR ** NPATAS = 0 no válido (válido: [1, 100])", "Línea: NPATAS = 0"}},
        {"12 viga armada: módulo negativo",
         "va10.ptk",
         cambia_linea(va10, "EVIGA= 2.1E6 NUVIGA= 0.3 Sigu= 2600.0 PESA= 0.00785",
                      "EVIGA= -2.1E6 NUVIGA= 0.3 Sigu= 2600.0 PESA= 0.00785"),
         store::kSalidaLectura,
         {"** ERROR ** EVIGA = -2100000 no válido (válido: > 0)", "Línea 25: EVIGA= -2.1E6"}},
        // Settings read as written, whole: a decimal comma splits a number into two fields (before, 1,0E-3
        // was read as 1), a second value or word is not dropped, a word is not cut to its first four
        // letters, and a key with no value is not passed over (before, each was taken, the default kept).
        {"13 coma decimal en la tolerancia",
         "coma1.ptk",
         cambia_linea(pilar, "TOLC = 0.001", "TOLC = 1,0E-3"),
         store::kSalidaLectura,
         {"** ERROR ** TOLC = '1,0E-3' no válido (válido: ", "Línea: TOLC = 1,0E-3"}},
        {"14 coma decimal en la perturbación",
         "coma2.ptk",
         cambia_linea(forma, "EPSD = 1.0E-3", "EPSD = 1,0E-3"),
         store::kSalidaLectura,
         {"** ERROR ** EPSD = '1,0E-3' no válido (válido: ", "Línea: EPSD = 1,0E-3"}},
        {"15 dos valores de incrementos",
         "ninc.ptk",
         cambia_linea(pilar, "NINC = 5", "NINC = 5 6"),
         store::kSalidaLectura,
         {"** ERROR ** NINC = '5 6' no válido (válido: entero, [1, 1000])", "Línea: NINC = 5 6"}},
        {"16 tipo de análisis más largo",
         "nolix.ptk",
         cambia_linea(pilar, "TIPAN = NOLI", "TIPAN = NOLIX"),
         store::kSalidaLectura,
         {"** ERROR ** TIPAN = 'NOLIX' no válido (válido: LINE, NOLI)", "Línea: TIPAN = NOLIX"}},
        {"17 fuerzas axiales más largo",
         "festx.ptk",
         cambia_linea(pilar, "GFA = FEST", "GFA = FESTX"),
         store::kSalidaLectura,
         {"** ERROR ** GFA = 'FESTX' no válido (válido: NO, FEST, MRG)", "Línea: GFA = FESTX"}},
        {"18 dos métodos",
         "metan.ptk",
         cambia_linea(pilar, "METAN = INCR", "METAN = INCR INC1"),
         store::kSalidaLectura,
         {"** ERROR ** METAN = 'INCR INC1' no válido (válido: INCR, INC1, INC2)",
          "Línea: METAN = INCR INC1"}},
        {"19 tipo de análisis sin valor",
         "tipan.ptk",
         cambia_linea(pilar, "TIPAN = NOLI", "TIPAN ="),
         store::kSalidaLectura,
         {"** ERROR ** TIPAN = '' no válido (válido: LINE, NOLI)", "Línea: TIPAN ="}},
        // A number past the reader's range is named as written, never read as 0 (before, FACM = 1e308 was
        // refused as "FACM = 0" and a load of 1e308 kN dropped: no displacement, status 0).
        {"20 factor de carga fuera de rango",
         "facm.ptk",
         cambia_linea(pilar, "FACM = 1.0", "FACM = 1e308"),
         store::kSalidaLectura,
         {"** ERROR ** FACM = '1e308' no válido (válido: ", "Línea: FACM = 1e308"}},
        {"21 carga en nudo fuera de rango",
         "carga.ptk",
         cambia_linea(portico, "2 10.0", "2 1e308"),
         store::kSalidaLectura,
         {"** ERROR ** Dato fuera de rango en el campo 2: 1e308",
          "** ERROR ** En Lectura de Cargas Puntuales", "Línea 37: 2 1e308"}},
        // An angle code whose leg is not two digits names no profile: refused at its line (before, every
        // design's profile selection ended in an irrecoverable error with no line).
        {"22 código de angular sin dígitos",
         "lsxx.ptk",
         cambia_linea(vdisc, "1 1 LS00 AREA 0.0 1", "1 1 LSXX AREA 0.0 1"),
         store::kSalidaLectura,
         {"** ERROR ** Propiedad de diseño 1: tipo de perfil LSXX no válido para la ley",
          "Línea 69: 1 1 LSXX AREA 0.0 1"}},
        // A settings block written twice: its second header refused (before, the second was dropped).
        // ">STRESS RATIO" is not among them: its header also opens the design data's stress-ratio
        // section, so a model may hold it twice.
        {"23 bloque de ajustes repetido",
         "mo2.ptk",
         cambia_linea(celosia, "METODO = DIEX", "METODO = DIEX\n>METODO DE OPTIMIZACION\nMETODO = DIAP"),
         store::kSalidaLectura,
         {"** ERROR ** Sección repetida (la primera está en la línea 46)",
          "Línea 48: >METODO DE OPTIMIZACION"}},
    };
}

// Shape designs whose shape model cannot be meshed for the problem, from the example bracket (opt_forma.ptk,
// model m1 with three design variables) and the fuzzer's input of model m3 with four variables: each datum
// at fault refused with its line before any design is meshed; a start design whose section points do not
// fit the mesh file (a control point 4e6 mm out) refused after its cause, at the variables' line.
inline std::vector<ModeloMalo> formas_malas(const std::string& f, const std::string& m3) {
    const std::string id = "ID_MOD = m1_2";
    const std::string sin_variable_3 =
        cambia_linea(cambia_linea(f, "2 DX 5.0 40.0 60.0\n3 DY 5.0 30.0 40.0", "2 DX 5.0 40.0 60.0"),
                     "1.0 1 3 1.0", "1.0 1 2 1.0");
    return {
        {"f1 forma: modelo en mayúsculas",
         "f1.ptk",
         cambia_linea(f, id, "ID_MOD = M1_2"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = 'M1_2' no válido: un diseño de forma (TIPP_OPT = DOF)",
          "Línea: ID_MOD = M1_2"}},
        {"f2 forma: modelo que no existe",
         "f2.ptk",
         cambia_linea(f, id, "ID_MOD = m5_2"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = 'm5_2' no válido", "modelo de forma m1, m2, m3 o m4",
          "Línea: ID_MOD = m5_2"}},
        {"f3 forma: sin identificador de modelo",
         "f3.ptk",
         cambia_linea(f, "TIPP_OPT = DOF\n" + id, "TIPP_OPT = DOF"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = '********' no válido", "Línea: TIPP_OPT = DOF"}},
        {"f4 forma: sin grado de las B-splines",
         "f4.ptk",
         cambia_linea(f, id, "ID_MOD = m1"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = 'm1': el carácter 4 es el grado de las B-splines", "Línea: ID_MOD = m1"}},
        {"f5 forma: m4 de grado 4",
         "f5.ptk",
         cambia_linea(f, id, "ID_MOD = m4_4"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = 'm4_4': el carácter 4 es el grado de las B-splines", "Línea: ID_MOD = m4_4",
          "** ERROR ** El modelo de forma m4 mueve sus puntos de control con las", "Línea 520: FIN"}},
        {"f6 forma: m2 con su contorno interior abierto",
         "f6.ptk",
         cambia_linea(f, id, "ID_MOD = m2_2"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = 'm2_2': el modelo de forma m2 toma el punto de muestra 16",
          "dan 13: su malla no se puede generar", "Línea: ID_MOD = m2_2",
          "** ERROR ** El modelo de forma m2 mueve sus puntos de control con las", "y el problema tiene 3",
          "Línea 520: FIN"}},
        {"f7 forma: m3 con curvas cerradas",
         "f7.ptk",
         cambia_linea(f, id, "ID_MOD = m3_2001"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = 'm3_2001': con estas opciones las B-splines del modelo de",
          "dan 98 puntos de muestra y caben 81", "Línea: ID_MOD = m3_2001"}},
        {"f8 forma: m1 con su B-spline cerrada",
         "f8.ptk",
         cambia_linea(f, id, "ID_MOD = m1_2001"),
         store::kSalidaLectura,
         {"** ERROR ** ID_MOD = 'm1_2001': con estas opciones una B-spline del modelo de",
          "forma m1 pasa por 7 puntos de control y el modelo admite 4", "Línea: ID_MOD = m1_2001"}},
        {"f9 forma: m3 con cuatro variables",
         "f9.ptk",
         m3,
         store::kSalidaLectura,
         {"** ERROR ** El modelo de forma m3 mueve sus puntos de control con las",
          "de diseño 1 a 17 y el problema tiene 4", "Línea 56: FIN"}},
        {"f10 forma: m1 con dos variables",
         "f10.ptk",
         sin_variable_3,
         store::kSalidaLectura,
         {"** ERROR ** El modelo de forma m1 mueve sus puntos de control con las",
          "de diseño 1 a 3 y el problema tiene 2", "Línea 519: FIN"}},
        {"f11 forma: diseño inicial fuera del archivo de malla",
         "f11.ptk",
         cambia_linea(f, "2 DX 5.0 40.0 60.0", "2 DX 5.0 4.0E6 6.0E6"),
         store::kSalidaLectura,
         {"Coordenada fuera de campo (F13.6) en punto de seccion  11:",
          "** ERROR ** El diseño inicial no da una malla del modelo de forma m1_2 que se",
          "pueda analizar: la causa, arriba", "Línea 520: FIN"}},
    };
}

}  // namespace prueba
