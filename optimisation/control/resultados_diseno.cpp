// optimisation/control/resultados_diseno.cpp: the design results. MP_RESD lists the last evaluation on the
// evolution file by the sections ORDA names (header, design variables, objective, restrictions, their
// derivatives); MP_RESU gives the final results of a run: a finite-element design re-analysed with its
// data and results listings, a special problem evaluated and printed through the processor. Called by the
// processor's print step, the optimisation driver and the graphs window; calls the page header, the status
// bar, OintOA, the analysis driver, the listings, ORDPRO, MRESTI and MDEFDA.
// Store: reads METO, VDIS, TXVD, FOBJ, REST, DFOB, DRES, ICON, ICPD, DAT_IRD; writes ORDA (shared), IFOB.
// Also the summary of the last evaluated design (resumen_diseno) for a batch run's last line.
// Blocks: ControlProblema.IDPU; ContadoresOptim (ITEROPT, subproblema); Ficheros (IUEVD, IUERR); IESTADO.
#include <algorithm>
#include <string>

#include "analysis/motor.h"
#include "catalogues/catalogues.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "listings/listings.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_control;

constexpr int kPanelViolacion = 4;  // status-bar panel of the most violated restriction

// The sections of the listing, in the order they are written.
enum Seccion { kCabe, kVdis, kFobj, kRest, kDfob, kDres, kVcos, kSecciones };
constexpr std::array<std::string_view, kSecciones> kPalabrasSeccion = {"CABE", "VDIS", "FOBJ", "REST",
                                                                       "DFOB", "DRES", "VCOS"};

// Values written n to a line, each line led by `margen`.
void en_lineas(std::span<const double> v, std::size_t n, std::string_view margen, int w, int d) {
    std::string linea;
    for (std::size_t i = 0; i < v.size(); ++i) {
        linea += fileio::edita_d(v[i], w, d);
        if ((i + 1) % n == 0 || i + 1 == v.size()) {
            escribe_evd(std::string(margen) + linea);
            linea.clear();
        }
    }
}

// A title with its underline, after two empty records.
void titulo(std::string_view texto, std::size_t raya) {
    escribe_evd("");
    escribe_evd("");
    escribe_evd(" " + std::string(texto));
    escribe_evd(" " + std::string(raya, '='));
}

// The sections of the listing from the arrays (found by MP_RESD).
void secciones(const std::array<bool, kSecciones>& pide, const Cuentas& c, std::string_view meto) {
    const auto VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    const auto nvd = static_cast<std::size_t>(std::max(c.nvd, 0));
    if (pide[kCabe]) {
        int lineas = 0;
        store::CABPAG(store::ficheros.IUEVD, lineas, 0);
        escribe_evd("");
        escribe_evd("");
        escribe_evd(" " + std::string(msj::kResultadosDiseno) +
                    std::string(store::control_problema.IDPU.vista()));
        escribe_evd(" " + std::string(35, '*'));
        escribe_evd("");
        escribe_evd("");
        if (meto == "DIAP" || meto == "DUAP") {
            escribe_evd(" " + std::string(msj::kSubproblema) +
                        fileio::edita_i(store::contadores_optim.subproblema, 3));
            escribe_evd(" " + std::string(12, '='));
        } else {
            escribe_evd(" " + std::string(msj::kIteracion) +
                        fileio::edita_i(store::contadores_optim.ITEROPT, 3));
            escribe_evd(" " + std::string(10, '='));
        }
    }
    if (pide[kVdis]) {
        titulo(msj::kVariablesResultado, 20);
        const auto TXVD = store::vista<const store::Texto<8>>(problema::kNombresVariables);
        std::string linea;
        for (std::size_t i = 1; i <= nvd; ++i) {
            linea += " " + fileio::edita_i(static_cast<std::int64_t>(i), 3) + " " +
                     std::string(TXVD[i - 1].vista()) + " " + fileio::edita_d(VDIS[i - 1], 13, 6);
            if (i % 3 == 0 || i == nvd) {
                escribe_evd(linea);
                linea.clear();
            }
        }
    }
    if (pide[kFobj]) {
        double fobj = 0.0;
        static_cast<void>(store::LECMDD(kValorObjetivo, fobj));
        escribe_evd("");
        escribe_evd("");
        escribe_evd(" " + std::string(msj::kFuncionObjetivoResultado) + fileio::edita_d(fobj, 15, 8));
        escribe_evd(" " + std::string(17, '='));
    }
    if (c.nri > 0) {
        input::registra_err({msj::kErrorProcesador});
        input::registra_err({msj::kExistenIgualdad, c.nri, msj::kRestriccionesIgualdad});
        return store::ERRIRR("EPRESD");
    }
    if (pide[kRest]) {
        titulo(msj::kRestriccionesResultado, 14);
        const auto REST = store::vista<const double>(kValoresRestricciones);
        const auto nrest = static_cast<std::size_t>(std::max(c.nrest, 0));
        std::string linea;
        double minimo = nrest > 0 ? REST[0] : 0.0;
        for (std::size_t k = 1; k <= nrest; ++k) {
            minimo = std::min(minimo, REST[k - 1]);
            linea += "  " + fileio::edita_i(static_cast<std::int64_t>(k), 4) + " " +
                     fileio::edita_d(REST[k - 1], 13, 6);
            if (k % 4 == 0 || k == nrest) {
                escribe_evd(linea);
                linea.clear();
            }
        }
        escribe_evd("");
        escribe_evd(" " + std::string(msj::kMasViolada) + fileio::edita_d(minimo, 13, 6));
        store::EscBarraEstado(kPanelViolacion, "TEXTO",
                              std::string(msj::kRmv) + fileio::edita_en(minimo, 15, 6), 0);
    }
    if (pide[kDfob]) {
        titulo(msj::kDerivadasObjetivo, 27);
        en_lineas(store::vista<const double>(kDerivadasObjetivo).first(nvd), 4, "  ", 16, 6);
    }
    if (pide[kDres] && store::EXISTE_B(kDerivadasRestriccionesDiseno)) {
        titulo(msj::kDerivadasRestricciones, 24);
        const auto DRES = store::vista<const double>(kDerivadasRestriccionesDiseno);
        const auto m = static_cast<std::size_t>(std::max(c.m, 0));
        std::vector<double> fila(nvd);
        for (std::size_t i = 1; i <= m && m * nvd <= DRES.size(); ++i) {
            escribe_evd("  " + std::string(msj::kRestriccion) +
                        fileio::edita_i(static_cast<std::int64_t>(i), 4));
            for (std::size_t k = 0; k < nvd; ++k) fila[k] = DRES[(i - 1) + k * m];
            en_lineas(fila, 4, "  ", 16, 6);
        }
    }
    if (pide[kVcos]) {
        input::registra_err({msj::kAvisoVcos});
        store::ERRIRR("EPRESD");
    }
}

}  // namespace

// MP_RESD = Modulo de Presentacion de RESultados de Diseño: the sections ORDA names, on the evolution file,
// always in the order header, variables, objective, restrictions, objective and restriction derivatives.
// Store:   reads the arrays of the file header; ORDA "****" when it holds "BORR".
// Blocks:  Ficheros (IUEVD; IUERR for errors); status-bar panel 4 (" rmv = " and the smallest restriction);
//          IESTADO through ERRIRR "MP_RESD" (an array missing), "OPRESD" (ORDA unreadable or a word outside
//          the list: " **ERROR**", " Oper. " position " *" word "* no definida"), "EPRESD" (equality
//          restrictions, after the objective; or "VCOS", whose listing does not exist: its warning line).
// Notes:   an ORDA without any section word lists nothing and reports nothing. "Oint" (an option menu on a
//          console, which no routine queues) is answered as not available; DRES is listed only when it
//          exists.
void MP_RESD() {
    Cuentas c;
    store::Texto<4> meto;
    if (lee_palabra(problema::kMetodo, meto) != 0 || lee_cuentas(c, true) != 0)
        return store::ERRIRR("MP_RESD");
    for (const store::Nombre& n : {catalogues::kVariablesDiseno, problema::kNombresVariables, kValorObjetivo,
                                   kValoresRestricciones, kDerivadasObjetivo})
        if (!store::EXISTE_B(n)) return store::ERRIRR("MP_RESD");
    Lista orda;
    if (lee_lista(kOrdenesResultados, orda) != 0) return store::ERRIRR("OPRESD");
    std::array<bool, kSecciones> pide{};
    bool borra = false, menu = false;
    for (std::size_t i = 0; i < orda.size(); ++i) {
        const store::Texto<4>& w = orda[i];
        if (w == kOrdenLibre) continue;
        if (w == "BORR") {
            borra = true;
            continue;
        }
        if (w == "Oint") {
            menu = true;
            continue;
        }
        const auto s = std::find(kPalabrasSeccion.begin(), kPalabrasSeccion.end(), w.recortado());
        if (s == kPalabrasSeccion.end()) {
            input::registra_err({msj::kErrorTransformacion});
            input::registra_err(
                {msj::kOper, static_cast<std::int32_t>(i + 1), " *", w.vista(), msj::kNoDefinida});
            return store::ERRIRR("OPRESD");
        }
        pide[static_cast<std::size_t>(s - kPalabrasSeccion.begin())] = true;
    }
    if (menu) store::AVISOS("ATENCION_NoA", msj::kMenuNoDisponible);
    if (borra) {
        std::fill(orda.begin(), orda.end(), store::Texto<4>{kOrdenLibre});
        if (escribe_lista(kOrdenesResultados, orda) != 0) return store::ERRIRR("OPRESD");
    }
    if (std::none_of(pide.begin(), pide.end(), [](bool b) { return b; })) return;
    secciones(pide, c, meto.vista());
}

// MP_RESU = Modulo de Presentacion de RESUltados: the final results of a design.
//   sin_listado [in] not 0: a finite-element design's results listing is left out
// Store:   "TOEF": the design written into the model, every analysis module run, the whole data listing and
//          (unless sin_listado) the whole results listing (their master switches set). Other problems: "FOBJ"
//          (IFOB := 1) and "REST" (MRESTI "RESD") queued when DAT_IRD names them, then "IMPR" and "BORR", and
//          MDEFDA. May move arrays.
// Blocks:  IESTADO: a failing step ends the results; ERRIRR "MP_RESU" when DAT_IRD cannot be read or IFOB
//          written.
void MP_RESU(int sin_listado) {
    Lista ird;
    if (lee_lista(problema::kResultadosDiseno, ird) != 0) return store::ERRIRR("MP_RESU");
    const std::int32_t& iestado = store::estado_general.IESTADO;
    if (store::control_problema.IDPU == "TOEF") {
        design::OintOA();
        if (iestado != 0) return;
        analysis::KORVAN("TODO");
        listings::opciones_listado.LISDAT = 1;
        listings::KorvEscDatos();
        if (iestado != 0) return;
        int iavis = 0;
        analysis::KORVAN_EJEC(iavis);
        if (iestado != 0 || sin_listado != 0) return;
        listings::opciones_listado.LISRES = 1;
        listings::KORVRE();
        return;
    }
    const auto nombra = [&](std::string_view w) {
        return std::find(ird.begin(), ird.end(), store::Texto<4>{w}) != ird.end();
    };
    if (nombra("FOBJ")) {
        ORDPRO("MPEFDA", "FOBJ", "PO");
        if (store::ESCMDE(kMarcaObjetivo, 1) != 0) return store::ERRIRR("MP_RESU");
    }
    if (nombra("REST")) {
        ORDPRO("MPEFDA", "REST", "PO");
        if (MRESTI("RESD") != 0) return;
    }
    ORDPRO("MPEFDA", "IMPR", "PO");
    ORDPRO("MPEFDA", "BORR", "PO");
    if (iestado == 0) MDEFDA();
}

// resumen_diseno: the summary of the current design, as its last evaluation left it.
//   r [out] FOBJ(1); the restriction k of the smallest REST(k), k = 1..NRES, among the slots the last
//           pass filled (IRLL; every slot when it is missing), and that value (0 and 0.0 when none)
// Store:   reads ICPD, FOBJ, REST, IRLL.
// Returns: 0 done; 1 an array missing (r unchanged, nothing reported).
// Notes:   a slot no pass filled holds no value of this design (zero from the start of the run, or a
//          value of another design), so it takes no part.
int resumen_diseno(ResumenDiseno& r) {
    Cuentas c;
    if (lee_cuentas(c, false) != 0 || !store::EXISTE_B(kValorObjetivo) ||
        !store::EXISTE_B(kValoresRestricciones))
        return 1;
    const auto FOBJ = store::vista<const double>(kValorObjetivo);
    const auto REST = store::vista<const double>(kValoresRestricciones);
    if (FOBJ.empty()) return 1;
    const auto IRLL = store::EXISTE_B(kRestriccionRellena)
                          ? store::vista<const std::int32_t>(kRestriccionRellena)
                          : std::span<const std::int32_t>{};
    ResumenDiseno resumen;
    resumen.objetivo = FOBJ[0];
    const int nrest = std::min(std::max(c.nrest, 0), static_cast<int>(REST.size()));
    for (int k = 1; k <= nrest; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (i < IRLL.size() && IRLL[i] == 0) continue;
        if (const double v = REST[i]; resumen.restriccion == 0 || v < resumen.valor) {
            resumen.restriccion = k;
            resumen.valor = v;
        }
    }
    r = resumen;
    return 0;
}

}  // namespace control
