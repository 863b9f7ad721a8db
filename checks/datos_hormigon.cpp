// checks/datos_hormigon.cpp: the data query of the reinforced-concrete design (INF_E_H): partial factors,
// densities by unit system, strengths of the element's property set, and the section type, dimensions,
// reinforcement areas and cover of its design property for the current design variables.
// Blocks: reads ControlProblema.SISUNI and Ficheros.IUERR; keeps CacheHormigon (the store positions of
// INFE, TIPP, SIGM, PROE, INPD, registered with REGPMD under the tag "EH").
// Store arrays: INFE, TIPP, SIGM, PROE, NPD, INPD (read only).
#include <algorithm>
#include <array>
#include <cstdint>

#include "catalogues/catalogues.h"
#include "checks/internal.h"
#include "model/model.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/store.h"

namespace checks {

CacheHormigon cache_hormigon;
void reinicia_cache_hormigon() { cache_hormigon = CacheHormigon{}; }

namespace {

constexpr std::string_view kEtiqueta = "EH";
constexpr double kGammaAcero = 1.15;
constexpr double kGammaHormigon = 1.5;
constexpr double kFactorCarga = 1.6;
constexpr double kCoberturas = 12.0;  // the cover is one twelfth of the width, web width or diameter

constexpr double kAceroKpM3 = 7820.0;     // specific weight of steel, kp/m3
constexpr double kHormigonKpM3 = 2350.0;  // specific weight of concrete, kp/m3

// Specific weights of steel and concrete in the unit system's specific-weight unit, converted from
// kp/m3 by the system's factors (1 kp = 9.8 N), so that a member weighs the same in every system;
// 0 for a code outside the unit tables.
struct Densidades {
    double acero = 0.0, hormigon = 0.0;
};
Densidades densidades() {
    const std::string_view s = store::control_problema.SISUNI.vista();
    double f = 0.0;
    if (!sistema_conocido(s) || !factor_del_sistema(s, "PESO_ESP", "kp/m3", f)) return {};
    return {kAceroKpM3 / f, kHormigonKpM3 / f};
}

// Looks the arrays up again and registers the largest position (in words); 1 when a step failed.
int renueva(CacheHormigon& c) {
    std::int32_t entero = 0;
    double real = 0.0;
    store::Texto<4> texto;
    int nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (model::inf_pc_a(0, "NNE ", c.nne, real, texto) != 0) return 1;
    if (store::BUSCA(model::kInfe, c.infe) != 0) return 1;
    if (store::TAMANO(model::kInfe, c.filas_infe, nc, np, tipo, palabras) != 0) return 1;
    if (store::BUSCA(model::kTipp, c.tipp) != 0) return 1;
    if (model::inf_pc_a(0, "NPM ", c.npm, real, texto) != 0) return 1;
    if (store::BUSCA(model::kSigm, c.sigm) != 0) return 1;
    if (store::BUSCA(model::kProe, c.proe) != 0) return 1;
    if (model::inf_pc_a(0, "NPG ", c.npg, real, texto) != 0) return 1;
    if (model::inf_pc_a(0, "NIP ", c.nip, real, texto) != 0) return 1;
    if (store::LECMDE(model::kNpd, entero) != 0) return 1;
    c.npd = entero;
    if (store::BUSCA(model::kInpd, c.inpd) != 0) return 1;
    int respuesta = 0;
    if (c.registrada != 0) {
        // a registration that a reset of the store has already dropped answers 1 here: nothing to release
        static_cast<void>(store::REGPMD(kEtiqueta, "QPMD", c.registrada, respuesta));
        c.registrada = 0;
    }
    const int posicion = std::max({2 * c.proe, c.inpd, c.infe});
    if (store::REGPMD(kEtiqueta, "PPMD", posicion, respuesta) != 0 || respuesta != 0) return 1;
    if (store::REGPMD(kEtiqueta, "EMMD", posicion, respuesta) != 0 || respuesta != 0) return 1;
    c.registrada = posicion;
    return 0;
}

void falla_identificadores(int ident, int km, int kpg, const CacheHormigon& c) {
    registro_errores({"**ERROR**"});
    registro_errores({"  Identificadores del elemento ", ident, " no validos"});
    registro_errores({"  km = ", km, " kpg= ", kpg});
    registro_errores({"  npm= ", c.npm, " npg= ", c.npg});
    registro_errores({" Fallo en peticion de informacion (INF_E_H)"});
}

bool es_de_elemento(const store::Texto<4>& o) {
    for (const std::string_view p : {"TIPP", "FCK ", "FYK ", "FYKT", "REC ", "H   ", "B   ", "HF  ", "BW  ",
                                     "AS  ", "AI  ", "AT  ", "AL  ", "D   "})
        if (o == p) return true;
    return false;
}

}  // namespace

bool tipo_hormigon(std::string_view tipo) {
    return store::iguales(tipo, "VHSR") || store::iguales(tipo, "VHST") || store::iguales(tipo, "PHSR") ||
           store::iguales(tipo, "PHSC");
}

SeccionHormigon seccion_hormigon(std::string_view tipo, std::span<const double> d) {
    const auto v = [&](std::size_t k) { return k <= d.size() ? d[k - 1] : 0.0; };
    SeccionHormigon s;
    if (store::iguales(tipo, "VHSR")) {
        s = {.H = v(1), .B = v(2), .AS = v(3), .AI = v(4), .AT = v(5)};
        s.REC = s.B / kCoberturas;
    } else if (store::iguales(tipo, "VHST")) {
        s = {.H = v(1), .B = v(3), .HF = v(2), .BW = v(4), .AS = v(5), .AI = v(6), .AT = v(7)};
        s.REC = s.BW / kCoberturas;
    } else if (store::iguales(tipo, "PHSR")) {
        s = {.H = v(1), .B = v(2), .AT = v(4), .AL = v(3)};
        s.REC = s.B / kCoberturas;
    } else if (store::iguales(tipo, "PHSC")) {
        s = {.AT = v(3), .AL = v(2), .D = v(1)};
        s.REC = s.D / kCoberturas;
    }
    return s;
}

// INF_E_H = INFormación de Elementos de Hormigón: one datum of a concrete element by order word.
//   ident [in] element number (> 0), minus a design-property number (< 0), or 0 (no element)
//   orden [in] 4 characters in any case: "CMA?", "CMH ", "CMC ", "ROA ", "ROH ", "A_IM" (renews the
//         cached positions), "C_IM" (releases the registration), "TIPP", "FCK ", "FYK ", "FYKT", "REC ",
//         "H   ", "B   ", "HF  ", "BW  ", "AS  ", "AI  ", "AT  ", "AL  ", "D   "
//   iaux [out] 0 for every data order;  valor [out] the answer;  tvalor [out] the type, "TIPP" only
// Returns: 0 done; 1 failed: a store or registry step (no message), element identifiers out of range or
//          a property set that is not a design property (five lines), an unknown order (three lines).
// Notes:   an unknown section type is reported by EDATSEC_H (irrecoverable); the query then answers
//          the type and 0 for the dimensions, status 0.
int INF_E_H(int ident, std::string_view orden, std::int32_t& iaux, double& valor, store::Texto<4>& tvalor) {
    store::Texto<4> o{orden.substr(0, std::min<std::size_t>(orden.size(), 4))};
    store::mayus(o.datos());
    CacheHormigon& c = cache_hormigon;
    bool caducada = c.registrada == 0;
    if (!caducada) {
        int respuesta = 0;
        if (store::REGPMD(kEtiqueta, "IMMD", c.registrada, respuesta) != 0) return 1;
        caducada = respuesta != 0;
    }
    const bool gestion = o == "A_IM" || o == "C_IM";
    if (o == "A_IM" || caducada) {
        if (renueva(c) != 0) return 1;
        if (gestion) return 0;
    } else if (o == "C_IM") {
        int respuesta = 0;
        if (store::REGPMD(kEtiqueta, "QPMD", c.registrada, respuesta) != 0) return 1;
        c.registrada = 0;
        return 0;
    }

    if (store::iguales_k(o.vista(), "CMA", 3) || o == "CMH " || o == "CMC " || o == "ROA " || o == "ROH ") {
        iaux = 0;
        const Densidades r = densidades();
        valor = o == "CMH "   ? kGammaHormigon
                : o == "CMC " ? kFactorCarga
                : o == "ROA " ? r.acero
                : o == "ROH " ? r.hormigon
                              : kGammaAcero;
        return 0;
    }
    if (!es_de_elemento(o)) {
        registro_errores({" **ERROR**"});
        registro_errores({"   Orden *", o.vista(), "* no valida"});
        registro_errores({" Fallo en peticion de informacion (INF_E_H)"});
        return 1;
    }
    iaux = 0;
    if (ident == 0) return 0;

    // design property kpd and property set kpg
    int kpd = 0, kpg = 0;
    if (ident > 0) {
        int km = 0;
        if (ident <= c.filas_infe) {
            km = store::E(c.infe + (ident - 1) + c.nne * c.filas_infe);
            kpg = store::E(c.infe + (ident - 1) + (c.nne + 1) * c.filas_infe);
        }
        kpd = c.npd >= 1 ? store::POSENT(c.npd, {&store::E(c.inpd), static_cast<std::size_t>(c.npd)}, kpg)
                         : kpg;
        if (km < 1 || km > c.npm || kpg < 1 || kpg > c.npg || kpd < 1) {
            falla_identificadores(ident, km, kpg, c);
            return 1;
        }
    } else {
        kpd = -ident;
        const int limite = c.npd >= 1 ? c.npd : c.npg;
        kpg = kpd <= limite ? (c.npd >= 1 ? store::E(c.inpd + kpd - 1) : kpd) : 0;
        if (kpd > limite || kpg < 1 || kpg > c.npg) {
            falla_identificadores(ident, 0, kpg, c);
            return 1;
        }
    }

    std::array<double, catalogues::kValoresSeccionHormigon> d{};
    static_cast<void>(catalogues::EDATSEC_H(kpd, d));
    const store::Texto<4> tipo{std::string_view(store::A4(c.tipp + kpd - 1).data(), 4)};
    const SeccionHormigon s = seccion_hormigon(tipo.vista(), d);
    const auto sigm = [&](int columna) {
        return static_cast<double>(store::R(c.sigm + (kpg - 1) + (columna - 1) * c.npg));
    };
    if (o == "TIPP") {
        tvalor = tipo;
        return 0;
    }
    valor = o == "FCK "   ? sigm(1)
            : o == "FYK " ? sigm(2)
            : o == "FYKT" ? sigm(3)
            : o == "REC " ? s.REC
            : o == "H   " ? s.H
            : o == "B   " ? s.B
            : o == "HF  " ? s.HF
            : o == "BW  " ? s.BW
            : o == "AS  " ? s.AS
            : o == "AI  " ? s.AI
            : o == "AT  " ? s.AT
            : o == "AL  " ? s.AL
                          : s.D;
    return 0;
}

}  // namespace checks
