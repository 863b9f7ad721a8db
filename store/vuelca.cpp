// store/vuelca.cpp: VUELCA, the dumps of the store to a unit: the summary, the table of contents, every
// word, and the contents of the arrays of one name or of one letter (whatever their prefix).
// Called by CREA when the store is full, by the frame's menu and shutdown, and by the analysis and
// optimisation code. Calls fileio (formatted records and edits). Reads the directory and the store words.
#include <algorithm>
#include <string>

#include "store/internal.h"

namespace store {

namespace {

using fileio::edita_i;

// Element layouts of the contents dump: columns per block, column heading and element.
enum class Clase { e2, e4, r, d, l, a4, a8_12, a40, a80 };

Clase clase_de(const DatosEntrada& d) {
    switch (d.letra) {
        case 'E':
            return d.tamano == 2 ? Clase::e2 : Clase::e4;
        case 'R':
            return Clase::r;
        case 'D':
            return Clase::d;
        case 'L':
            return Clase::l;
        default:
            break;
    }
    switch (d.tamano) {
        case 4:
            return Clase::a4;
        case 40:
            return Clase::a40;
        case 80:
            return Clase::a80;
        default:
            return Clase::a8_12;
    }
}

int columnas_por_bloque(Clase c) {
    switch (c) {
        case Clase::e2:
        case Clase::l:
        case Clase::a4:
            return 10;
        case Clase::a40:
        case Clase::a80:
            return 1;
        default:
            return 5;
    }
}

std::string cabecera_columna(Clase c, int j) {
    switch (c) {
        case Clase::e2:
            return edita_i(j, 7);
        case Clase::e4:
            return edita_i(j, 12);
        case Clase::r:
        case Clase::d:
            return edita_i(j, 11) + "    ";
        case Clase::l:
            return edita_i(j, 4);
        case Clase::a4:
            return " " + edita_i(j, 4);
        case Clase::a8_12:
            return std::string(9, ' ') + edita_i(j, 4);
        case Clase::a40:
        case Clase::a80:
            return std::string(35, ' ') + edita_i(j, 5);
    }
    return {};
}

// Element `indice` of the view of the array's element size.
std::string elemento(Clase c, int tamano, std::int64_t indice) {
    switch (c) {
        case Clase::e2:
            return edita_i(E2(indice), 7);
        case Clase::e4:
            return edita_i(E(indice), 12);
        case Clase::r:
            return fileio::edita_e(R(indice), 15, 8);
        case Clase::d:
            return fileio::edita_d(D(indice), 15, 8);
        case Clase::l:
            return fileio::edita_l(L(indice) != 0, 4);
        case Clase::a4:
            return " " + std::string(A4(indice).data(), 4);
        case Clase::a8_12:
            return " " + fileio::edita_a(tamano == 8 ? std::string_view(A8(indice).data(), 8)
                                                     : std::string_view(A12(indice).data(), 12),
                                         12);
        case Clase::a40:
            return " " + std::string(A40(indice).data(), 40);
        case Clase::a80:
            return " " + std::string(A80(indice).data(), 70);
    }
    return {};
}

// The unit that receives the dump.
struct Volcado {
    int unidad;
    void escribe(std::string_view registro) const {
        // A dump record that cannot be written has nowhere else to be reported.
        static_cast<void>(fileio::escribe_registro(unidad, registro));
    }
};

// The summary of "TODO", "TCM " and "RTCM".
int resumen(const Volcado& v, std::string_view titulo, std::string_view regla) {
    std::int64_t huecos = 0, en_huecos = 0, mayor = 0;
    for (int i = 1; i <= ctrlmd.N; ++i) {
        const Entrada e = entrada(i);
        if (!e.libre()) continue;
        std::int64_t w = 0;
        if (palabras_entrada(e, w) != 0) return 1;
        ++huecos;
        en_huecos += w;
        mayor = std::max(mayor, w);
    }
    const std::int64_t n = ctrlmd.N, l = ctrlmd.L;
    const struct {
        std::string_view etiqueta;
        std::int64_t valor;
    } lineas[] = {{" Longitud total         =", palabras_zona()},
                  {" Numero de subtiras     =", n},
                  {" Ocupacion de la T.C.   =", kTamanoEntrada * n},
                  {" Memoria ocupada        =", l},
                  {" Memoria disponible     =", palabras_zona() - l - kTamanoEntrada * n},
                  {" Numero de huecos       =", huecos},
                  {" Memoria total en huecos=", en_huecos},
                  {" Mayor hueco            =", mayor},
                  {" Memoria utilizada      =", l - en_huecos}};
    v.escribe("");
    v.escribe(titulo);
    v.escribe(std::string(" ").append(regla));
    v.escribe("");
    for (const auto& linea : lineas) v.escribe(std::string(linea.etiqueta) + edita_i(linea.valor, 11));
    return 0;
}

void todo(const Volcado& v) {
    v.escribe("");
    v.escribe(" Posic." + std::string(6, ' ') + "IA2" + std::string(15, ' ') + "IA" + std::string(9, ' ') +
              "RA" + std::string(13, ' ') + "DA" + std::string(5, ' ') + "LA" + std::string(2, ' ') + "CHA");
    v.escribe(" ------ ------ ------ ----------- --------------- --------------- -- ----");
    for (int j = 1; j < palabras_zona(); j += 2) {
        for (const std::string& registro : registros_par(j)) v.escribe(registro);
    }
}

int tabla_contenidos(const Volcado& v) {
    v.escribe("");
    v.escribe("  NUM.  PREFIJO " + std::string(14, ' ') + "MATRIZ" + std::string(19, ' ') +
              "    TIPO   OCUPAC." + "    POSIC.   PUNTERO");
    v.escribe(std::string(42, ' ') + "MEMORIA INICIAL");
    v.escribe(" ----- -------- " + std::string(42, '-') + " ----" + "   -------" + "   -------" +
              "   -------");
    v.escribe("");
    for (int i = 1; i <= ctrlmd.N; ++i) {
        DatosEntrada d;
        if (lee_entrada(tope_entrada(i), d) != 0) return 1;
        v.escribe(" " + edita_i(i, 5) + " " + std::string(d.prefijo1.vista()) +
                  std::string(d.prefijo2.vista()) + " " + std::string(d.nombre1.vista()) +
                  std::string(d.nombre2.vista()) + "(" + edita_i(d.nf, 10) + "," + edita_i(d.nc, 10) + "," +
                  edita_i(d.np, 10) + ")" + " " + std::string(d.tipo.vista()) + edita_i(d.palabras, 10) +
                  edita_i(d.primera, 10) + edita_i(d.posicion, 10));
    }
    return 0;
}

// The contents of one array, plane by plane, in blocks of columns.
void contenido(const Volcado& v, const DatosEntrada& d) {
    const std::string campos = " " + fileio::edita_a(d.prefijo1.vista(), 8) + " " +
                               fileio::edita_a(d.prefijo2.vista(), 8) + " " + std::string(d.nombre1.vista()) +
                               std::string(d.nombre2.vista());
    v.escribe("1Contenido de la matriz" + campos + "(" + edita_i(d.nf, 5) + "," + edita_i(d.nc, 5) + "," +
              edita_i(d.np, 5) + ")");
    const Clase c = clase_de(d);
    const int ancho = columnas_por_bloque(c);
    for (int k = 1; k <= d.np; ++k) {
        v.escribe("");
        v.escribe("");
        v.escribe(" Plano numero " + edita_i(k, 5) + " de la matriz " + campos);
        for (int j0 = 1; j0 <= d.nc; j0 += ancho) {
            const int j1 = std::min(d.nc, j0 + ancho - 1);
            v.escribe("");
            std::string cabeza = "   F/C";
            for (int j = j0; j <= j1; ++j) cabeza += cabecera_columna(c, j);
            v.escribe(cabeza);
            for (int i = 1; i <= d.nf; ++i) {
                std::string fila = " " + edita_i(i, 5);
                for (int j = j0; j <= j1; ++j) {
                    const std::int64_t indice = d.posicion + (i - 1) +
                                                static_cast<std::int64_t>(j - 1) * d.nf +
                                                static_cast<std::int64_t>(k - 1) * d.nf * d.nc;
                    fila += elemento(c, d.tamano, indice);
                }
                v.escribe(fila);
            }
        }
    }
}

}  // namespace

// The two records of the word pair j, j + 1 (j odd) of the whole-store dump: number, 16-bit halves,
// integer, real, (first record only) the pair as a double, boolean and 4 characters.
std::array<std::string, 2> registros_par(int j) {
    const auto registro = [](std::int64_t c, std::string_view doble) {
        return " " + edita_i(c, 6) + " " + edita_i(E2(2 * c - 1), 6) + " " + edita_i(E2(2 * c), 6) + " " +
               edita_i(E(c), 11) + " " + fileio::edita_e(R(c), 15, 8) + std::string(doble) + " " +
               fileio::edita_l(L(c) != 0, 2) + " " + std::string(A4(c).data(), 4);
    };
    return {registro(j, " " + fileio::edita_d(D((j + 1) / 2), 15, 8)), registro(j + 1, std::string(16, ' '))};
}

// VUELCA: writes the store for inspection to a unit.
//   modo [in] "TODO" (summary and every word pair), "TCM " (summary and one record per entry, freed ones
//        too), "RTCM" (summary), "ENTE", "REAL", "DOBL", "ALFA", "LOGI" (every array of that letter,
//        freed entries left out: they are free space), or a name (every entry of that name, whatever its
//        prefix); taken as 8 characters
//   unidad [in] a connected formatted unit
// Returns: 0 written (an empty store: the three "MEMORIA VACIA" records; nothing selected: the "No se ha
//          encontrado" record); 1 a bad stored code (its record and the trailer line).
int VUELCA(std::string_view modo, int unidad) {
    traza("VUELCA", modo);
    const Texto<8> palabra{modo};
    const Volcado v{unidad};
    if (ctrlmd.N == 0) {
        v.escribe(" * ATENCION * MEMORIA VACIA");
        v.escribe("   Numero de subtiras      = 0");
        v.escribe("   Ultima posicion ocupada = 0");
        return 0;
    }
    const auto falla = [&] {
        cola("VUELCA", palabra.vista());
        return 1;
    };
    if (palabra == "TODO") {
        if (resumen(v, " Volcado de la MEMORIA DINAMICA", std::string(30, '-')) != 0) return falla();
        todo(v);
        return 0;
    }
    if (palabra == "TCM") {
        if (resumen(v, " Tabla de Contenidos de la MEMORIA DINAMICA", std::string(42, '_')) != 0 ||
            tabla_contenidos(v) != 0)
            return falla();
        return 0;
    }
    if (palabra == "RTCM") {
        return resumen(v, " Resumen de Contenidos de la MEMORIA DINAMICA", std::string(44, '_')) != 0
                   ? falla()
                   : 0;
    }
    constexpr struct {
        std::string_view grupo;
        char letra;
    } kGrupos[] = {{"ENTE", 'E'}, {"REAL", 'R'}, {"DOBL", 'D'}, {"ALFA", 'A'}, {"LOGI", 'L'}};
    char letra = ' ';
    for (const auto& g : kGrupos)
        if (palabra == g.grupo) letra = g.letra;
    bool alguna = false;
    for (int i = 1; i <= ctrlmd.N; ++i) {
        const Entrada e = entrada(i);
        const bool candidata = letra == ' '
                                   ? std::string(e.nombre1()) + std::string(e.nombre2()) == palabra.vista()
                                   : !e.libre();
        if (!candidata) continue;
        DatosEntrada d;
        if (lee_entrada(e.t, d) != 0) return falla();
        if (letra != ' ' && d.letra != letra) continue;
        contenido(v, d);
        alguna = true;
    }
    if (!alguna) {
        v.escribe(" * ATENCION * No se ha encontrado la informacion pedida (" + std::string(palabra.vista()) +
                  ")");
    }
    return 0;
}

}  // namespace store
