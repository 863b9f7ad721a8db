// tests/app/modelos_malos.h: small bad models made from the example portal frame of the installation,
// each with the exit status of a batch run and the texts it must give: on the standard error without a
// display, in a box or in the messages window with one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace prueba {

struct ModeloMalo {
    const char* id;
    const char* archivo;
    std::string texto;  // empty: the file is not written
    int salida;         // the batch run's exit status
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
        {"2 archivo que no existe", "falta.ptk", "", store::kSalidaSinModelo, {"No existe el archivo de datos:"}},
        {"3 archivo de texto", "notas.txt", "Notas de la obra\n", store::kSalidaSinModelo,
         {"El archivo que se quiere cargar no es de datos", "notas.txt"}},
        {"4 coordenada", "c.ptk", cambia_linea(p, "3 LUZ H 0", "3 LUZ cuatro 0"), store::kSalidaLectura,
         {"** ERROR ** Dato no numérico en el campo 3: cuatro", "Línea 19: 3 LUZ cuatro 0",
          "** ERROR ** En Lectura de coordenadas de Puntos Nodales (LCOOR)"}},
        {"5 restricción", "r.ptk", cambia_linea(p, "4 DX DY GZ", "4 DX DY GZ L dos 1"), store::kSalidaLectura,
         {"** ERROR ** Dato no numérico en el campo 6: dos", "Línea 24: 4 DX DY GZ L dos 1"}},
        {"6 material", "m.ptk",
         cambia_linea(p, "1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5", "1 2.1E8 8.1E7 O.3 78.5 1.2E-5 2.75E5"),
         store::kSalidaLectura, {"** ERROR ** Dato no numérico en el campo 4: O.3", "Línea 26: 1 2.1E8"}},
        {"7 propiedad", "p.ptk",
         cambia_linea(p, "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\"",
                      "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 dos 0 0 \"IPE200\""),
         store::kSalidaLectura, {"Línea 28: 1 28.5E-4 0 14.0E-4"}},
        {"8 elemento", "e.ptk", cambia_linea(p, "2 2 3 1 1", "2 2 tres 1 1"), store::kSalidaLectura,
         {"** ERROR ** Dato no numérico en el campo 3: tres", "Línea 32: 2 2 tres 1 1"}},
        {"9 carga", "q.ptk", cambia_linea(p, "2 10.0", "2 diez"), store::kSalidaLectura, {"Línea 37: 2 diez"}},
        {"10 hueco en los nudos", "h.ptk", cambia_linea(p, "4 LUZ 0 0", "5 LUZ 0 0"), store::kSalidaLectura,
         {"4"}},
        // Pin-jointed bars in a plane frame leave the rotations of the two knee joints (node 2 first,
        // global equation 3) without any stiffness: the matrix is singular and the analysis fails.
        {"11 estructura singular", "s.ptk", cambia_linea(p, "GRUPO 1 BNR", "GRUPO 1 BNA"),
         store::kSalidaAnalisis,
         {"** ERROR ** En el ensamblaje de la Matriz de rigidez",
          "PivMin  =   0.000000E+00, gdlg =      3, nudo/gdll =     2/6)", "** ERROR ** en el análisis"}},
    };
}

}  // namespace prueba
