// optimisation/problem/objetivo.cpp: the objective section ">FUNCION OBJETIVO" (efuno) with its cost
// factors (factores_coste) and its echo in the listing. Called by MDIAO (restricciones.cpp); calls the
// reading helpers of restricciones_lectura.cpp, the line reader and the message routines.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "optimisation/problem/restricciones_interno.h"

namespace problema::restricciones_interno {

namespace {

// A refused objective section: its records are in the errors file; the line is shown and the load stops.
int falla_efuno() { return input::rechaza_linea({msj::kObjetivoNoValido}); }

// The factor lines of "FACTORES DE COSTE" up to a word line.
int factores_coste(Objetivo& o, int npg, Lector& lc) {
    // Reads on from the TIPF line: the header has to be the very next line the reader delivers,
    // because there is no search for it here. A failed read returns 1 with no message added at
    // this level.
    if (lee(lc) != 0) return 1;
    // The three words are matched by prefix, so longer forms such as FACTORES or COSTES pass too.
    if (!(palabra(1).starts_with("FACT") && palabra(2).starts_with("DE") && palabra(3).starts_with("COST"))) {
        input::registra_err({msj::kErrorRegistro});
        input::registra_err({"   Falta la instruccion FACTORES DE COSTE"});
        return falla_efuno();
    }
    int cuenta = 0;
    const bool hormigon = o.tipo == "COSH";
    for (;;) {
        if (lee(lc) != 0) return 1;
        // The line that ends the list has already been read and stays the reader's current line,
        // so a section header found here can still be recognised by the next section's reader.
        if (es_palabra(1)) break;
        const std::int32_t p = entero(1);
        const bool rango = palabra(2) == "A";
        const std::int32_t q = rango ? entero(3) : p;
        // v is the field where the data begin. "3 CPUL 1.5" gives p = q = 3 and v = 2; "3 A 7 CPUL
        // 1.5" gives p = 3, q = 7 and v = 4.
        const int v = rango ? 4 : 2;
        // Must come before the loop below: the arrays hold npg entries and k indexes them
        // directly. With npg = 10, "8 A 12" is refused and the record names 12, while "0" is
        // refused and names 0.
        if (q > npg || p < 1 || q < p) {
            input::registra_err({msj::kFactoresCoste});
            input::registra_err({"    Nº de factores ", q > npg ? q : p, " excesivo"});
            input::registra_err({"    Rango válido de 1 a ", npg, "."});
            return falla_efuno();
        }
        for (std::int32_t k = p; k <= q; ++k) {
            if (hormigon) {
                // The five numbers follow the order of the listing's columns: F!, CH, CE, CAL,
                // CAT.
                for (int j = 0; j < 5; ++j)
                    o.cosh[at(k)][static_cast<std::size_t>(j)] = static_cast<float>(doble(v + j));
            } else {
                o.tcos[at(k)] = palabra(v).substr(0, 4);
                o.cost[at(k)] = static_cast<float>(doble(v + 1));
            }
        }
        // Counts properties, not lines: "3 A 7" adds 5.
        cuenta += q - p + 1;
    }
    // With npg = 10, "1 A 4" and "5 A 10" add up to 4 + 6 = 10 and pass; "1 A 4" alone gives 4 and
    // is refused.
    if (cuenta != npg) {
        input::registra_err({msj::kFactoresCoste});
        input::registra_err({"   Numero de factores (", cuenta, " ) distinto "});
        input::registra_err({"   del numero de propiedades (", npg, " )"});
        return falla_efuno();
    }
    return 0;
}

}  // namespace

// efuno = Entrada de la FUNción Objetivo: the section ">FUNCION OBJETIVO". 1 on failure.
int efuno(Objetivo& o, int npg, Lector& lc) {
    for (const std::string& l : {std::string(" "), std::string(), raya('*', 31),
                                 std::string(" INTERFASE ANALISIS/OPTIMIZACION"), raya('*', 31)})
        lista(l);
    // The type that remains when the line after the section header does not begin with TIPF. The
    // three arrays get npg entries whatever the type, so types without factors leave them blank or
    // zero.
    o.tipo = "PESO";
    o.tcos.assign(static_cast<std::size_t>(npg), store::Texto<4>());
    o.cost.assign(static_cast<std::size_t>(npg), 0.0f);
    o.cosh.assign(static_cast<std::size_t>(npg), {});
    bool hallado = false;
    // Two separate outcomes: a nonzero result is a failed search, while hallado false means the
    // search ran and the section is absent.
    if (busca(lc, {">FUN", "OBJE"}, ">FUNCION OBJETIVO", hallado) != 0) return 1;
    if (!hallado) {
        muestra("SEGUIR", {msj::kFaltaObjetivo});
        return falla();
    }
    input::LectorLineas& ll = input::lector_lineas;
    const std::int32_t sinasig = ll.SINASIG;
    ll.SINASIG = 1;
    const int leida = lee(lc);
    // Restored before leida is tested, so a failed read does not leave the shared line reader with
    // the changed setting.
    ll.SINASIG = sinasig;
    if (leida != 0) return 1;
    // Accepts "TIPF = COST" (type in word 3) and "TIPF COST" (word 2). Only four characters are
    // kept, so VOLUMEN becomes VOLU.
    if (palabra(1).starts_with("TIPF")) o.tipo = palabra(palabra(2).starts_with("=") ? 3 : 2).substr(0, 4);
    constexpr std::array<std::string_view, 7> kTipos = {"PESO", "VOLU", "LONG", "SUPE",
                                                        "COST", "COSC", "COSH"};
    if (std::ranges::none_of(kTipos, [&](std::string_view t) { return o.tipo == t; })) {
        input::registra_err({"**ERROR** Funcion Objetivo *", o.tipo.vista(), "* no valida"});
        return input::rechaza_linea({msj::compone(msj::kTipoObjetivo, {o.tipo.recortado()})});
    }
    // COSC has no cost of its own: its evaluation would store COST's sum and then stop the run
    if (o.tipo == "COSC") return input::rechaza_linea({msj::kCoscNoImplementada});
    const bool coste = o.tipo == "COST" || o.tipo == "COSC";
    // The other types skip this call, so no FACTORES DE COSTE header is asked of them.
    if ((coste || o.tipo == "COSH") && factores_coste(o, npg, lc) != 0) return 1;
    for (const std::string& l :
         {std::string(), std::string(), std::string(), std::string(" Funcion Objetivo"), raya('*', 16),
          std::string(), " Tipo de Funcion Objetivo              " + std::string(o.tipo.vista())})
        lista(l);
    if (coste) {
        for (const std::string& l : {std::string(), std::string(), std::string(" Factores de coste"),
                                     std::string(" Prop.    Tipo      Factor"), raya('-', 25)})
            lista(l);
        for (int p = 1; p <= npg; ++p)
            lista(" " + fileio::edita_i(p, 5) + "    " + std::string(o.tcos[at(p)].vista()) +
                  fileio::edita_e(o.cost[at(p)], 12, 5));
    } else if (o.tipo == "COSH") {
        for (const std::string& l :
             {std::string(), std::string(), std::string(" Factores de coste para hormigon"),
              std::string(" Prop.        F!        CH        CE       CAL       CAT"), raya('-', 55)})
            lista(l);
        // Each row is 1 + 5 + 5 x 10 = 56 characters, in line with the heading. The listing shows
        // one decimal, but o.cosh keeps the factor as read, in single precision.
        for (int p = 1; p <= npg; ++p) {
            std::string l = " " + fileio::edita_i(p, 5);
            for (const float f : o.cosh[at(p)]) l += fileio::edita_f(f, 10, 1);
            lista(l);
        }
    }
    return 0;
}

}  // namespace problema::restricciones_interno
