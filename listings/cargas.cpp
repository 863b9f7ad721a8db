// listings/cargas.cpp: the load tables of the data listing: per simple case its point loads (MECARP),
// self weight, element loads (MECARB) and thermal loads (METERM), with the driver's checks (MECARG);
// the combined cases (MECOMB) and the envelope cases (MEENVO). Called by KorvEscDatos.
// Blocks: reads EstadoModelo (NECS, NECC, NECE, NGDL), ControlProblema (UNICAR labels), Configuracion
// (ALMFICH).
// Store:   reads TIHC, TICA, VGRA, ESCO, CRIT and the families NC, FN, NB, FB, NT, FT, LE (engine prefix);
//          with ALMFICH on, copies LEnn, TIHC and CRIT from their job files when the store lacks them.
#include "model/cargas.h"

#include <array>
#include <string>
#include <string_view>

#include "listings/internal.h"
#include "listings/listings.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace listings {

namespace {

constexpr std::string_view kFaltaCasos = " * ATENCION * Falta informacion de los estados de carga";
constexpr std::string_view kSinCargas = " * ATENCION * El estado";  // + n (I4) + kNingunTipo
constexpr std::string_view kNingunTipo = " no tiene ningun tipo de cargas";
constexpr std::string_view kFaltaNudos =
    " * ATENCION * Falta informacion de las cargas en nudos para el estado";
constexpr std::string_view kFaltaBarras =
    " * ATENCION * Falta informacion de cargas en barras para el estado";
constexpr std::string_view kFaltaTermicas =
    " * ATENCION * Falta informacion de cargas termicas para el estado";
constexpr std::string_view kTipoDesconocido =
    " * ATENCION * Tipo de carga desconocido en el estado";  // + n (I4)
constexpr std::string_view kSinCombinados = " * ATENCION * No existen estados de carga combinados";
constexpr std::string_view kFaltaCombinados =
    " * ATENCION * Falta informacion de los estados de carga combinados";
constexpr std::string_view kSinEnvolventes = " * ATENCION * No existen estados de carga envolventes";
constexpr std::string_view kFaltaEnvolventes =
    " * ATENCION * Falta informacion de los estados de carga envolventes";

// Names of the element-load types by code 1..6 (codes outside show "????").
constexpr std::array<std::string_view, 6> kTiposCarga = {"PUNT", "UNIF", "TR. ", "TR.D", "TRAP", "FEMP"};

// Page header and the case title line of the data listing: first 72 characters of the title.
void cabecera_caso(int caso) {
    static_cast<void>(cabecera_pagina());
    listado(Linea().x(1).t("Estado de cargas").i(caso, 5).t(": ").t(titulo_caso(caso, 72)));
}

// A value that is not zero; NaN counts as not zero.
bool no_nulo(double v) { return !(v == 0.0); }

// The integer and double arrays of one load family of case n; 1 after ERRIRR(rutina); 2 after the
// missing-data warning (aviso + n in 4 columns).
struct Familia {
    std::string nombre_e, nombre_d;
    int nf_e = 0, nf_d = 0, cuenta = 0;
};
int familia(std::string_view base_e, std::string_view base_d, int n, std::string_view rutina,
            std::string_view aviso, Familia& f) {
    if (nombre_familia(base_d, n, f.nombre_d) != 0 || nombre_familia(base_e, n, f.nombre_e) != 0) {
        store::ERRIRR(rutina);
        return 1;
    }
    const Hallazgo hd = busca(f.nombre_d), he = busca(f.nombre_e);
    if (hd == Hallazgo::fallo || he == Hallazgo::fallo) {
        store::ERRIRR(rutina);
        return 1;
    }
    if (hd == Hallazgo::ausente || he == Hallazgo::ausente) {
        aviso_falta({Linea().t(aviso).i(n, 4).texto()});
        return 2;
    }
    int nc = 0, np = 0;
    if (dimensiones(f.nombre_e, f.nf_e, nc, np) != 0 || dimensiones(f.nombre_d, f.nf_d, nc, np) != 0) {
        store::ERRIRR(rutina);
        return 1;
    }
    f.cuenta = static_cast<int>(store::vista<double>(f.nombre_d).size()) / std::max(f.nf_d, 1);
    return 0;
}

// MECARP: the point loads of case n, rows for nodes with a component that is not zero.
void MECARP(int n) {
    Familia f;
    if (familia(model::kBaseNudosCargados, model::kBaseCargasNudos, n, "MECARP", kFaltaNudos, f) != 0) return;
    const int ngdl = model::estado_modelo.NGDL;
    const auto nc = store::vista<std::int32_t>(f.nombre_e);
    const auto fn = store::vista<double>(f.nombre_d);
    const int m = std::min<int>(f.cuenta, static_cast<int>(nc.size()));
    if (f.nf_d < ngdl) return store::ERRIRR("MECARP");
    const auto& u = store::control_problema.etiquetas.ETQ_FNUD;

    cabecera_caso(n);
    listado(" C A R G A S   E N   N U D O S");
    listado(Linea().x(1).guiones(78));
    listado(" Número                     Componentes de la carga");
    listado(" de           FX          FY          FZ          MX          MY          MZ");
    listado(Linea()
                .t(" Nudo")
                .x(8)
                .t("(")
                .u(u[0].vista(), 3)
                .t(")")
                .x(7)
                .t("(")
                .u(u[1].vista(), 3)
                .t(")")
                .x(7)
                .t("(")
                .u(u[2].vista(), 3)
                .t(")")
                .x(5)
                .t("(")
                .u(u[3].vista(), 5)
                .t(")")
                .x(5)
                .t("(")
                .u(u[4].vista(), 5)
                .t(")")
                .x(5)
                .t("(")
                .u(u[5].vista(), 5)
                .t(")"));
    listado(Linea().x(1).guiones(78));
    for (int j = 1; j <= m; ++j) {
        bool carga = false;
        for (int k = 1; k <= ngdl; ++k) carga = carga || no_nulo(en(fn, f.nf_d, k, j));
        if (!carga) continue;
        Linea l;
        l.x(1).i(nc[static_cast<std::size_t>(j - 1)], 6);
        for (int k = 1; k <= ngdl; ++k) l.e(en(fn, f.nf_d, k, j), 12, 4);
        listado(l);
    }
}

// The self-weight table of case n: its gravity vector.
void peso_propio(int n, std::span<const double> vgra, int nf, int ndim) {
    cabecera_caso(n);
    listado(" P E S O   P R O P I O");
    listado(" V E C T O R   G R A V E D A D");
    listado("");
    listado(Linea().x(1).guiones(78));
    constexpr std::array<std::string_view, 3> kEjes = {"X", "Y", "Z"};
    for (int j = 1; j <= std::min(ndim, 3); ++j)
        listado(Linea()
                    .x(4)
                    .t("Componente según el eje ")
                    .t(kEjes[static_cast<std::size_t>(j - 1)])
                    .t(":")
                    .e(vgra[static_cast<std::size_t>((j - 1) * nf + n - 1)], 15, 7));
}

// MECARB: the element loads of case n, two lines each.
void MECARB(int n) {
    Familia f;
    if (familia(model::kBaseBarrasCargadas, model::kBaseCargasBarras, n, "MECARB", kFaltaBarras, f) != 0)
        return;
    const auto nb = store::vista<std::int32_t>(f.nombre_e);
    const auto fb = store::vista<double>(f.nombre_d);
    if (f.nf_e < 2 || f.nf_d < 12) return store::ERRIRR("MECARB");
    const int m = std::min<int>(f.cuenta, static_cast<int>(nb.size()) / f.nf_e);

    cabecera_caso(n);
    listado(" C A R G A S   E N   E L E M E N T O S");
    listado(Linea().x(1).guiones(77));
    listado(Linea().t(" BARRA TIPO").x(25).t("PARAMETROS DE CARGA"));
    listado("         DE      FB1        FB2        FB3        FB4        FB5        FB6");
    listado("      CARGA   (FB7-DIC)  (FB8-DJC)    (FB9)     (FB10)     (FB11)     (FB12)");
    listado("              (Zona de aplicacion)");
    listado(Linea().x(1).guiones(77));
    for (int j = 1; j <= m; ++j) {
        const std::int32_t tipo = en(nb, f.nf_e, 2, j);
        const bool conocido = tipo >= 1 && tipo <= static_cast<int>(kTiposCarga.size());
        if (!conocido) aviso_falta({Linea().t(kTipoDesconocido).i(n, 4).texto()});
        Linea l;
        l.x(1)
            .i(en(nb, f.nf_e, 1, j), 5)
            .x(2)
            .a(conocido ? kTiposCarga[static_cast<std::size_t>(tipo - 1)] : "????", 4);
        for (int k = 1; k <= 6; ++k) l.e(en(fb, f.nf_d, k, j), 11, 3);
        listado(l);
        Linea l2;
        l2.x(12);
        for (int k = 7; k <= (tipo == 6 ? 12 : 8); ++k) l2.e(en(fb, f.nf_d, k, j), 11, 3);
        listado(l2);
    }
}

// METERM: the thermal loads of case n.
void METERM(int n) {
    Familia f;
    if (familia(model::kBaseElementosTermicos, model::kBaseCargasTermicas, n, "METERM", kFaltaTermicas, f) !=
        0)
        return;
    const auto nt = store::vista<std::int32_t>(f.nombre_e);
    const auto ft = store::vista<double>(f.nombre_d);
    const int m = std::min<int>(f.cuenta, static_cast<int>(nt.size()));

    cabecera_caso(n);
    listado(" C A R G A S   T E R M I C A S");
    listado(Linea().x(1).guiones(19));
    listado(" Número   Incremento");
    listado(" de               de");
    listado(" Elem.   Temperatura");
    listado(Linea().x(1).guiones(19));
    for (int j = 1; j <= m; ++j)
        listado(Linea().x(2).i(nt[static_cast<std::size_t>(j - 1)], 5).x(2).e(en(ft, f.nf_d, 1, j), 11, 3));
}

}  // namespace

// EscCargas = ESCribe CARGAS: every load table of the simple cases 1..NECS, after checking TIHC, TICA
// and VGRA (MECARG).
// Store:   reads TIHC, TICA, VGRA and the families NCnn/FNnn, NBnn/FBnn, NTnn/FTnn.
// Notes:   a case without loads is warned about on the errors file and gets no page; a missing family
//          leaves only its table out; cases of 100 or more cannot be named (ERRIRR per table).
void EscCargas() {
    const Hallazgo ht = busca(model::kTihc), hc = busca(model::kTica), hv = busca(model::kVgra);
    if (ht == Hallazgo::fallo || hc == Hallazgo::fallo || hv == Hallazgo::fallo)
        return store::ERRIRR("MECARG");
    if (ht == Hallazgo::ausente || hc == Hallazgo::ausente || hv == Hallazgo::ausente)
        return aviso_falta({kFaltaCasos});
    const int necs = model::estado_modelo.NECS;
    int nft = 0, nct = 0, nfv = 0, ncv = 0, np = 0;
    std::int32_t ndim = 0;
    double real = 0.0;
    store::Texto<4> texto;
    if (dimensiones(model::kTica, nft, nct, np) != 0 || dimensiones(model::kVgra, nfv, ncv, np) != 0 ||
        model::inf_pc_a(0, "NDIM", ndim, real, texto) != 0 || nft < 4 || nct < necs || nfv < necs ||
        ncv < ndim)
        return store::ERRIRR("MECARG");

    for (int n = 1; n <= necs; ++n) {
        const auto tica = store::vista<std::int32_t>(model::kTica);
        const std::int32_t nudos = en(tica, nft, 1, n), peso = en(tica, nft, 2, n),
                           barras = en(tica, nft, 3, n), termicas = en(tica, nft, 4, n);
        if (nudos > 0) MECARP(n);
        if (nudos <= 0 && peso <= 0 && barras <= 0 && termicas <= 0) {
            errores(Linea().t(kSinCargas).i(n, 4).t(kNingunTipo).texto());
            continue;
        }
        if (peso > 0) peso_propio(n, store::vista<double>(model::kVgra), nfv, ndim);
        if (barras > 0) MECARB(n);
        if (termicas > 0) METERM(n);
    }
}

// MECOMB = Modelo: Escribe COMBinaciones: one page per combined case with its non-zero factors.
// Store:   reads TIHC, ESCO. Notes: no combined case is a notice on the evolution file.
void MECOMB() {
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NECC <= 0) {
        evolucion("");
        return evolucion(kSinCombinados);
    }
    const Hallazgo ht = busca(model::kTihc), he = busca(model::kEsco);
    if (ht == Hallazgo::fallo || he == Hallazgo::fallo) return store::ERRIRR("MECOMB");
    if (ht == Hallazgo::ausente || he == Hallazgo::ausente) return aviso_falta({kFaltaCombinados});
    int nf = 0, nc = 0, np = 0;
    if (dimensiones(model::kEsco, nf, nc, np) != 0 || nf < m.NECC || nc < m.NECS)
        return store::ERRIRR("MECOMB");
    for (int k = 1; k <= m.NECC; ++k) {
        cabecera_caso(m.NECS + k);
        listado(" E S T A D O   C O M B I N A D O");
        listado(Linea().x(1).guiones(36));
        listado(Linea().x(7).t("Estado").x(9).t("Coeficiente"));
        listado(Linea().x(22).t("Ponderación"));
        listado(Linea().x(1).guiones(36));
        const auto esco = store::vista<double>(model::kEsco);
        for (int j = 1; j <= m.NECS; ++j)
            if (no_nulo(en(esco, nf, k, j))) listado(Linea().x(7).i(j, 5).x(10).e(en(esco, nf, k, j), 15, 7));
    }
}

// MEENVO = Modelo: Escribe ENVOlventes: one page per envelope case with its cases and criteria.
// Store:   reads TIHC, CRIT, LEnn; with ALMFICH on, copies those missing from the store from their job
//          files (they stay in the store). May move arrays.
// Notes:   no envelope is a notice on the evolution file; a failure ends the step (ERRIRR MEENVO).
void MEENVO() {
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NECE <= 0) {
        evolucion("");
        return evolucion(kSinEnvolventes);
    }
    const Hallazgo ht = busca_o_archivo(model::kTihc), hc = busca_o_archivo(model::kCrit);
    if (ht == Hallazgo::fallo || hc == Hallazgo::fallo) return store::ERRIRR("MEENVO");
    if (ht == Hallazgo::ausente || hc == Hallazgo::ausente) return aviso_falta({kFaltaEnvolventes});
    if (a_memoria(model::kTihc) != 0 || a_memoria(model::kCrit) != 0) return store::ERRIRR("MEENVO");
    for (int e = 1; e <= m.NECE; ++e) {
        const int n = m.NECS + m.NECC + e;
        std::string nombre;
        int nf = 0, nc = 0, np = 0, nfc = 0, ncc = 0;
        if (nombre_familia(model::kBaseEnvolvente, n, nombre) != 0 || a_memoria(nombre) != 0 ||
            dimensiones(nombre, nf, nc, np) != 0 || dimensiones(model::kCrit, nfc, ncc, np) != 0 || nfc < e ||
            ncc < 12)
            return store::ERRIRR("MEENVO");
        cabecera_caso(n);
        listado(" E S T A D O   E N V O L V E N T E");
        listado("");
        listado("");
        const auto le = store::vista<std::int32_t>(nombre);
        Linea l;
        l.t(" Estados incluidos");
        for (std::size_t k = 0; k < le.size(); ++k) {
            if (k > 0 && k % 10 == 0) {
                listado(l);
                l = Linea().x(18);
            }
            l.i(le[k], 5);
        }
        listado(l);
        listado("");
        listado("");
        const auto crit = store::vista<store::Texto<4>>(model::kCrit);
        Linea c;
        c.t(" Criterios:");
        for (int w = 1; w <= 12; ++w) c.x(1).a(en(crit, nfc, e, w).vista(), 4);
        listado(c);
        listado("");
        listado("");
    }
}

}  // namespace listings
