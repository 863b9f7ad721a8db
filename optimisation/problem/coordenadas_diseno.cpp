// optimisation/problem/coordenadas_diseno.cpp: the section ">COORDENADAS DE DISEÑO" (EGEODI) with its
// node subsections and the checks that serve them (node and coordinate numbers, interpolation factors,
// the bounds of each coordinate's law). Called by MDIOA (secciones_diseno.cpp); calls the law helpers of
// secciones_diseno.cpp, the line reader, the packing services and the message routines.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "optimisation/problem/secciones_diseno_interno.h"
#include "store/servicios.h"

namespace problema::secciones_interno {

namespace {

constexpr double kFactorMaximo = 21.47;  // the largest interpolation factor the packing holds

int direccion(std::string_view letra) {
    if (letra == "X" || letra == "x") return 1;
    if (letra == "Y" || letra == "y") return 2;
    if (letra == "Z" || letra == "z") return 3;
    return 0;
}

constexpr std::array<std::string_view, 7> kClavesSimetria = {"PXY", "PXZ", "PYZ", "EX", "EY", "EZ", "OSC"};

// IVCN(n, k) of the node table.
std::int32_t& ivcn(const Lectura& l, int n, int k) {
    return store::vista<std::int32_t>(
        design::kGeneracionNudos)[at(n) + static_cast<std::size_t>((k - 1) * l.nu)];
}

// The node subsections of ">COORDENADAS DE DISEÑO" from the current word line; 0 done, 1 a line refused
// or the end of the file, 2 a failed packing.
int subsecciones_nudos(const Lectura& l, int ncd) {
    for (;;) {
        if (palabra(1) != "COORDENADAS") return 0;
        const std::string_view clase = palabra(2);
        int cuenta = 0;
        std::vector<std::string> eco;
        const bool directas = clase == "DIRECTAS", simetricas = clase == "SIMETRICAS",
                   interpoladas = clase == "INTERPOLADAS", interseccion = clase == "INTERSECCION";
        if (!directas && !simetricas && !interpoladas && !interseccion) return 0;
        for (;;) {
            if (input::LEELIN() != 0) return 1;
            if (es_palabra(1)) break;
            const int n = entero(1);
            if (!es_entero(1) || n < 1 || n > l.nu) return error_geo({" Datos de geometria (1) no validos"});
            std::string e = " " + fileio::edita_i(n, 5);
            if (directas) {
                for (int k = 2; k + 1 <= input::lector_lineas.NCAMPOS && k <= 6; k += 2) {
                    const int d = direccion(palabra(k));
                    if (d == 0 || d > l.ndim)
                        return error_geo({" Dato ", palabra(k), " no valido", " en coordenadas directas"});
                    std::int32_t uno = 1, c = entero(k + 1), codigo = 0;
                    if (!es_entero(k + 1) || c < 1 || c > ncd)
                        return error_geo({" Datos de geometria (1) no validos"});
                    if (store::CODI2E(uno, c, codigo, "COD_4") != 0) return 2;
                    ivcn(l, n, d) = codigo;
                    e += "  " + std::string(palabra(k)) + fileio::edita_i(c, 6);
                }
            } else {
                int k = 2;
                std::vector<int> dirs;
                while (k <= 1 + l.ndim && direccion(palabra(k)) != 0) dirs.push_back(direccion(palabra(k++)));
                if (interseccion) {
                    std::array<int, 4> r{};
                    for (int j = 0; j < 4; ++j) {
                        r[at(j + 1)] = entero(2 + j);
                        if (!es_entero(2 + j) || r[at(j + 1)] < 1 || r[at(j + 1)] > l.nu)
                            return error_geo({" Datos de geometria (1) no validos"});
                    }
                    // Two lines that are one (the same two nodes) have no point in common to give: the
                    // node would be put on one of them, and a bar to it would have no length. A line needs
                    // two nodes, and the node defined cannot stand on the lines that define it.
                    if (std::ranges::find(r, n) != r.end())
                        return error_geo({" Nudo de referencia igual al definido"});
                    if (r[0] == r[1] || r[2] == r[3])
                        return error_geo({" Recta de interseccion definida por un solo nudo"});
                    if (std::min(r[0], r[1]) == std::min(r[2], r[3]) &&
                        std::max(r[0], r[1]) == std::max(r[2], r[3]))
                        return error_geo({" Rectas de interseccion coincidentes"});
                    for (int j = 0; j < 4; ++j) {
                        ivcn(l, n, l.ndim + 1 + j) = r[at(j + 1)];
                        e += fileio::edita_i(r[at(j + 1)], 6);
                    }
                    for (int d = 1; d <= l.ndim; ++d) ivcn(l, n, d) = 10;
                } else if (dirs.empty() || static_cast<int>(dirs.size()) > l.ndim ||
                           std::ranges::any_of(dirs, [&](int d) { return d > l.ndim; })) {
                    return error_geo({" Datos de geometria (1) no validos"});
                } else if (simetricas) {
                    const std::string_view clave = palabra(k);
                    std::string mayus(clave);
                    store::mayus(mayus);
                    const auto it = std::ranges::find(kClavesSimetria, std::string_view(mayus));
                    if (it == kClavesSimetria.end())
                        return error_geo({" Dato ", clave, " no valido", " en coordenadas simetricas"});
                    const int r = entero(k + 1);
                    if (!es_entero(k + 1) || r < 1 || r > l.nu)
                        return error_geo({" Datos de geometria (1) no validos"});
                    if (r == n) return error_geo({" Nudo de referencia igual al definido"});
                    const int codigo = 2 + static_cast<int>(it - kClavesSimetria.begin());
                    for (const int d : dirs) {
                        ivcn(l, n, d) = codigo;
                        ivcn(l, n, l.ndim + d) = r;
                        e += "  " + fileio::edita_i(codigo, 3) + fileio::edita_i(r, 6);
                    }
                } else {
                    const int ni = entero(k), nf = entero(k + 1);
                    if (!es_entero(k) || !es_entero(k + 1) || ni < 1 || ni > l.nu || nf < 1 || nf > l.nu)
                        return error_geo({" Datos de geometria (1) no validos"});
                    if (ni == n || nf == n) return error_geo({" Nudo de referencia igual al definido"});
                    std::int32_t factor = 0;
                    const std::string_view w = palabra(k + 2);
                    if (w == "FAC_X" || w == "FAC_Y" || w == "FAC_Z") {
                        factor = -direccion(w.substr(4));
                    } else {
                        double f = doble(k + 2);
                        if (!es_numero(k + 2) || f < 0.0 || f > kFactorMaximo)
                            return error_geo({" Datos de geometria (1) no validos"});
                        if (store::CODIRE(f, factor, "CODIF") != 0) return 2;
                    }
                    for (const int d : dirs) ivcn(l, n, d) = 9;
                    ivcn(l, n, l.ndim + 1) = ni;
                    ivcn(l, n, l.ndim + 2) = nf;
                    ivcn(l, n, l.ndim + 3) = factor;
                    for (int d = 1; d <= l.ndim; ++d)
                        e += std::ranges::find(dirs, d) != dirs.end() ? "    SI" : "    NO";
                    e += fileio::edita_i(ni, 6) + fileio::edita_i(nf, 6) + "  " + std::string(w);
                }
            }
            ++cuenta;
            eco.push_back(e);
        }
        lista("");
        if (directas) {
            lista(" Coordenadas directas (<0)");
            lista(" Numero de nudos con coordenadas directas   " + fileio::edita_i(cuenta, 5));
            lista(" Nudo  Coor-x  Coor-y   Coor-z");
        } else if (simetricas) {
            lista(" Coordenadas simetricas (2-8)");
            lista(" Numero de nudos con coordenadas simetricas " + fileio::edita_i(cuenta, 5));
        } else if (interpoladas) {
            lista(" Coordenadas interpoladas linealmente (9)");
            lista(" Numero de nudos con coords. interpoladas linealmente " + fileio::edita_i(cuenta, 5));
        } else {
            lista(" Coordenadas interseccion de rectas (10)");
            lista(" Numero de nudos con coords. interseccion de rectas " + fileio::edita_i(cuenta, 5));
        }
        for (const std::string& s : eco) lista(s);
    }
}

}  // namespace

// EGEODI = Entrada de GEOmetría de DIseño: the design-coordinate section and its node subsections.
//   l [in,out]; ncd [out] design coordinates; nvg [out] distinct variables of their laws
// Store:   writes SUMC, FACC, INVC, EXVC, IVCN and I_VDIS column 1 (kind 2).
// Blocks:  IESTADO 1 on failure: a refused line (shown with its number) or the end of the file inside
//          the section, then "En EGEODI"; a failed search or packing: ERRIRR("EGEODI").
// Notes:   nodes and reference nodes must be 1..NU, coordinate numbers 1..NCD, variables 1..NVD; an
//          interpolation factor must be 0 <= f <= 21.47 (the packed form holds no other); each
//          coordinate's law must give a finite value at the initial design and at its variables' bounds.
void EGEODI(Lectura& l, int& ncd, int& nvg) {
    ncd = 0;
    nvg = 0;
    std::ranges::fill(l.usada, 0);
    bool hallado = false;
    if (busca_seccion({">COO", "DE", "DISE"}, ">COORDENADAS DE DISE", hallado) != 0)
        return store::ERRIRR("EGEODI");
    if (!hallado) return;
    const int cap = l.cap_c;
    std::vector<int> nterms;
    std::vector<std::string> lineas_c;  // each coordinate's line as read
    int mayor_t = 0, mayor_v = 0;
    auto falla = [] { falla_seccion("EGEODI"); };
    if (input::LEELIN() != 0) return falla();
    while (!es_palabra(1)) {
        if (!es_entero(1) || !es_real(2) || !es_entero(3) || entero(3) < 0)
            return static_cast<void>(error_geo({" Datos de geometria (1) no validos"})), falla();
        if (entero(1) != ncd + 1)
            return static_cast<void>(
                       error_geo({" Las coordenadas independientes han ", "de ser correlativas"})),
                   falla();
        const int c = ++ncd, nterm = entero(3);
        if (c > cap) {
            input::registra_err({" **ERROR**, num. excesivo de coordenadas"});
            input::registra_err({" NCD= ", c, " (", cap, ")"});
            static_cast<void>(input::rechaza_linea(
                {msj::compone(msj::kExcesoCoordenadas, {std::to_string(c), std::to_string(cap)})}));
            return falla();
        }
        if (nterm > kTerminosC) {
            input::registra_err({" **ERROR**. Dimensiones insuficientes"});
            input::registra_err({" nmtac= ", nterm, " > mtac=", kTerminosC});
            static_cast<void>(input::rechaza_linea({msj::compone(
                msj::kTerminosInsuficientes, {std::to_string(nterm), std::to_string(kTerminosC)})}));
            return falla();
        }
        store::vista<float>(design::kSumaCoordenada)[at(c)] = static_cast<float>(doble(2));
        nterms.push_back(nterm);
        lineas_c.push_back(input::linea_leida());
        mayor_t = std::max(mayor_t, nterm);
        int t = 0;
        for (;;) {
            if (input::LEELIN() != 0) return falla();
            if (t == nterm) break;
            if (es_palabra(1)) continue;
            Termino term;
            if (const int r = lee_termino(term, false); r != 0)
                return static_cast<void>(error_geo({r == 1 ? " Datos de geometria (2) no validos"
                                                           : " Datos de geometria (3) no validos"})),
                       falla();
            if (static_cast<int>(term.pares.size()) > kFactoresC) {
                input::registra_err({" **ERROR**. Dimensiones insuficientes"});
                input::registra_err(
                    {" nmvac= ", static_cast<std::int32_t>(term.pares.size()), " > mvac=", kFactoresC});
                static_cast<void>(input::rechaza_linea(
                    {msj::compone(msj::kParesInsuficientes,
                                  {std::to_string(term.pares.size()), std::to_string(kFactoresC)})}));
                return falla();
            }
            for (const auto& [v, e] : term.pares) {
                if (v < 1 || v > l.nvd)
                    return static_cast<void>(variable_fuera(v, l.nvd, "geometria")), falla();
                if (asigna_tipo(l, v, 2, false) != 0) return falla();
            }
            guarda_termino(kCoordenadas, cap, c, ++t, term);
            mayor_v = std::max(mayor_v, static_cast<int>(term.pares.size()));
        }
    }
    for (int c = 1; c <= ncd; ++c) {
        const ReglaLey real{
            [&](std::span<const double> x) {
                return std::vector<ValorLey>{{"valor", valor_ley(kCoordenadas, cap, c, nterms[at(c)], x)}};
            },
            -kInfinito, kInfinito, false, "un valor real"};
        if (comprueba_limites_ley(real, "Coordenada de diseño " + std::to_string(c), lineas_c[at(c)]) != 0)
            return falla();
    }
    nvg = l.usadas();
    if (ncd >= 1) {
        lista("");
        lista(" Relaciones Vars. Optimizacion/Vars. Geometria");
        lista(" Coordenadas: " + fileio::edita_i(ncd, 5) + "  Terminos: " + fileio::edita_i(mayor_t, 3) +
              "  Pares: " + fileio::edita_i(mayor_v, 3) + "  Variables: " + fileio::edita_i(nvg, 5));
        eco_leyes(
            kCoordenadas, cap, ncd, [](int c) { return " " + fileio::edita_i(c, 5); },
            [&](int c) { return nterms[at(c)]; }, true);
    }
    if (const int r = subsecciones_nudos(l, ncd); r != 0) return r == 2 ? store::ERRIRR("EGEODI") : falla();
}

}  // namespace problema::secciones_interno
