// optimisation/problem/restricciones_interno.h: what the readers of the objective and restriction sections
// share (restricciones.cpp, restricciones_lectura.cpp, restricciones_tension.cpp,
// restricciones_nodos.cpp, restricciones_heuristicas.cpp, objetivo.cpp): the data the sections read until
// MDIAO stores them, the reader's state between sections, the group structure of sections 1 to 4, the
// list decoding and echo helpers, and the section readers that LecRestric calls in their fixed order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "optimisation/problem/internal.h"

namespace problema::restricciones_interno {

namespace msj = mensaje_problema;  // the readers' messages (problema.h)

inline std::size_t at(std::int64_t i) { return static_cast<std::size_t>(i - 1); }
inline std::string raya(char c, int n) { return " " + std::string(static_cast<std::size_t>(n), c); }

constexpr std::string_view kRedimensionadoDesplazamiento =
    "   el redimensionado cambia perfiles por tensiones, pandeo y esbeltez, no por desplazamientos";

// Everything the restriction sections read, held until MDIAO stores it.
struct Restricciones {
    int ne = 0, nu = 0, ngdl = 0, nr = 0, npg = 0, nhc = 0, caprd = 0;
    // stress
    std::vector<std::array<std::int32_t, 3>> rt;  // element, case, code
    bool lred = false, lasce = false;
    std::vector<std::int32_t> estc_rtp;
    store::Texto<8> norma{"NO"};
    // global and local buckling
    std::vector<std::array<std::int32_t, 3>> rpg, rpl;
    bool lredpg = false, lredpl = false, lpand_g = false;
    std::vector<std::int32_t> estc_rpg, estc_rpl;
    // slenderness
    std::vector<std::array<std::int32_t, 3>> re;  // element, 0, code
    bool lrede = false;
    std::vector<std::int32_t> estc_re;
    // displacement
    std::vector<std::array<std::int32_t, 3>> rd;  // node, dof, case
    std::vector<std::array<float, 2>> dadm;
    std::vector<std::int32_t> estc_rd;
    // global stability
    std::int32_t nreg = 0;
    std::vector<std::int32_t> estc_reg;
    // the validity of a shape design's mesh
    std::int32_t nrm = 0;
    // constructive
    bool lpesom = false;
    double pesom = 0.0;
    std::array<double, 3> dirpm{0.0, 0.0, -1.0};
    std::vector<std::int32_t> estc_pm;
    // stress ratio, resizing, scaling
    std::int32_t nitsr0 = 0, nitsr1 = 0;
    double maxvsr = -2.0, exprt = 0.75, expre = 0.75, exprd = 0.75, expr_eg = 0.75;
    bool srdisc = false, redim = false, escal = false;
    std::vector<std::int32_t> estc_sr, estc_red;

    int cap_rt() const { return 3 * nhc * ne; }
    int cap_pg() const { return nhc * ne; }
};

// The reader's state between sections: whether the current line ended a section that was read (only
// then may it be the next header).
struct Lector {
    bool vigente = false;
};

// What a group line gives a section: the handler of its type line (returns 0 accepted, 1 failure,
// 2 not a type line), the case array it marks, and whether a load-case line clears it first.
struct Grupos {
    std::string_view agrupa;  // grouping keyword
    bool* agrupado;
    std::vector<std::int32_t>* marcas;
    bool limpia;  // a load-case line clears the marks first (slenderness)
    std::function<int(const std::vector<std::int32_t>& en_vigor, bool dados)> tipo;
    std::function<int()> norma;  // stress only: a standard line; 2 when not one
    bool leido = false;          // a type line was read
};

struct Objetivo {
    store::Texto<4> tipo{"PESO"};
    std::vector<store::Texto<4>> tcos;
    std::vector<float> cost;
    std::vector<std::array<float, 5>> cosh;
};

// restricciones_lectura.cpp: IESTADO 1 and 1 (falla); the next line, 1 at the end of the file (lee); a
// section found at the current line or by a search (busca); a list of elements or load cases checked
// against 1..alto (decodifica); the load cases of a load-case line (casos); 1..n (todos); a "SI" field
// (es_si); the field after a keyword and its optional "=" (tras_igual); the section level and its groups
// (lee_grupos); the list of a type line (lista_tipo); the runs of a list in the listing (eco_tramos).
int falla();
int lee(Lector& lc);
int busca(Lector& lc, std::initializer_list<std::string_view> cabeza, std::string_view texto, bool& hallado);
int decodifica(int desde, int alto, std::string_view nombre, std::string_view que,
               std::vector<std::int32_t>& lista);
int casos(const Restricciones& r, std::vector<std::int32_t>& en_vigor, std::vector<std::int32_t>* marcas);
std::vector<std::int32_t> todos(int n);
bool es_si(int k);
int tras_igual(int k);
int lee_grupos(Restricciones& r, Lector& lc, Grupos& g);
int lista_tipo(int k, std::string_view clave, int alto, std::vector<std::int32_t>& lista);
void eco_tramos(const std::vector<std::array<std::int32_t, 3>>& filas, bool con_caso,
                const std::function<std::string_view(std::int32_t)>& palabra_de);

// The section readers, 1 on failure: restricciones_tension.cpp (sections 1 to 4), restricciones_nodos.cpp
// (5 to 7), restricciones_heuristicas.cpp (8 to 10); objetivo.cpp, the objective section (efuno).
int seccion_tension(Restricciones& r, Lector& lc);
int seccion_pandeo(Restricciones& r, Lector& lc, bool global);
int seccion_esbeltez(Restricciones& r, Lector& lc);
int seccion_desplazamiento(Restricciones& r, Lector& lc);
int seccion_estabilidad(Restricciones& r, Lector& lc);
int seccion_constructiva(Restricciones& r, Lector& lc);
int seccion_stress_ratio(Restricciones& r, Lector& lc);
int seccion_redimensionado(Restricciones& r, Lector& lc);
int seccion_escalado(Restricciones& r, Lector& lc);
int efuno(Objetivo& o, int npg, Lector& lc);

}  // namespace problema::restricciones_interno
