// optimisation/problem/ajustes.cpp: the optimiser settings: their creation under "Pontrek ", their
// built-in values (with the problem-control block and the analysis parameters), CONFOPT which runs both
// at start-up and at every model load, and the store transfers of one setting that the readers and the
// echo share. Called by the application frame (start-up, model load). Calls the store (PONPREF, CREA,
// ESCMD*, LECMD*), the status bar, ERRIRR, LECCONF and ESCOPT.
// Blocks: writes ControlProblema (not its unit labels), ParamsAnalisis, ControlEjecucion (VA, ECO,
// CHEDAT, REPFU), EcoPendiente; reads Configuracion (CONFDEF, CONFUSU, ARCHCONF).
#include <initializer_list>
#include <span>
#include <string>

#include "optimisation/problem/internal.h"
#include "platform/fileio/fileio.h"

namespace problema {

namespace {

constexpr int kSinFilas = 1;  // dimensions of a named scalar

// The letter of a setting's type code.
char letra(const Ajuste& a) { return a.tipo.front(); }

// Creates a group's settings in table order; the first failure ends the group with ERRIRR(rutina).
void crea_grupo(std::span<const Ajuste> ajustes, std::string_view rutina) {
    for (const Ajuste& a : ajustes) {
        int posicion = 0;
        if (store::CREA(a.nombre, a.tipo, kSinFilas, kSinFilas, kSinFilas, posicion) != 0) {
            store::ERRIRR(rutina);
            return;
        }
    }
}

// Writes a group's built-in values in table order; the first failure ends the group with ERRIRR(rutina).
void escribe_iniciales(std::span<const Ajuste> ajustes, std::string_view rutina) {
    for (const Ajuste& a : ajustes) {
        if (escribe_ajuste(a, valor_inicial(a)) != 0) {
            store::ERRIRR(rutina);
            return;
        }
    }
}

// Writes the built-in values of the leading entries of a shared order array (the others stay); 1 when
// the array is missing or a transfer fails.
int escribe_entradas(std::string_view nombre, std::span<const EntradaOrden> entradas) {
    Ordenes ordenes;
    if (lee_ordenes(nombre, ordenes) != 0) return 1;
    for (std::size_t i = 0; i < entradas.size(); ++i) ordenes[i] = entradas[i].inicial;
    return escribe_ordenes(nombre, ordenes);
}

// An order list of the given words followed by blank entries.
Ordenes lista(std::initializer_list<std::string_view> palabras) {
    Ordenes ordenes;
    std::size_t i = 0;
    for (const std::string_view p : palabras) ordenes[i++] = p;
    return ordenes;
}

// The three free-format lines of a configuration header: the rule, the title, the rule.
void cabecera_configuracion(std::size_t ancho_raya, std::string_view titulo) {
    const std::string raya = " " + std::string(ancho_raya, '=');
    escribe_evolucion(fileio::texto_libre({raya}));
    escribe_evolucion(fileio::texto_libre({titulo}));
    escribe_evolucion(fileio::texto_libre({raya}));
}

}  // namespace

Valor valor_inicial(const Ajuste& a) {
    Valor v;
    v.entero = static_cast<std::int32_t>(a.inicial);
    v.doble = a.inicial;
    v.logico = a.inicial != 0.0;
    v.texto = a.texto;
    return v;
}

int lee_ajuste(const Ajuste& a, Valor& v) {
    switch (letra(a)) {
        case 'E':
            return store::LECMDE(a.nombre, v.entero);
        case 'D':
            return store::LECMDD(a.nombre, v.doble);
        case 'L':
            return store::LECMDL(a.nombre, v.logico);
        default:
            return store::LECMDA(a.nombre, v.texto.datos());
    }
}

int escribe_ajuste(const Ajuste& a, const Valor& v) {
    switch (letra(a)) {
        case 'E':
            return store::ESCMDE(a.nombre, v.entero);
        case 'D':
            return store::ESCMDD(a.nombre, v.doble);
        case 'L':
            return store::ESCMDL(a.nombre, v.logico);
        default:
            return store::ESCMDA(a.nombre, v.texto.vista());
    }
}

int lee_ordenes(std::string_view nombre, Ordenes& ordenes) {
    return store::LECMDA_B(nombre, std::span<store::Texto<4>>(ordenes));
}

int escribe_ordenes(std::string_view nombre, const Ordenes& ordenes) {
    return store::ESCMDA(nombre, std::span<const store::Texto<4>>(ordenes));
}

// CONFOPT = CONFiguracion del OPTimizador: creates the settings and gives them their values.
// Store:   makes "Pontrek " the current prefix; creates every setting (DEFOPT_*, DEFCOE); writes them
//          (INIOPT, and LECCONF when the user options file is read); reads ODER and OSOP.
// Blocks:  reads Configuracion.CONFDEF, CONFUSU, ARCHCONF; writes what INIOPT and LECCONF write; drops
//          the echo still kept in EcoPendiente.
// Notes:   the built-in values are always written, so no setting is left as a zero word; CONFDEF "SI"
//          adds the "POR DEFECTO" header and asks for the echo; CONFUSU "SI" reads the user options
//          file, and the "DE USUARIO" header and the echo follow only when it was read. Switches are
//          compared on their two characters, case-sensitively. The headers and the echo go to the
//          evolution file when it is open and are kept otherwise. Failures go through ERRIRR.
void CONFOPT() {
    reinicia_eco_pendiente();
    int leido = 0;
    DEFOPT_SR();
    DEFOPT_MO();
    DEFOPT_PM();
    DEFOPT_AP();
    DEFOPT_SD();
    DEFOPT_SO();
    DEFCOE();

    INIOPT();
    const store::Configuracion& c = store::configuracion;
    if (store::iguales_k(c.CONFDEF.vista(), "SI", 2)) {
        cabecera_configuracion(47, " Lectura PARAMETROS DE CONFIGURACION POR DEFECTO");
        leido = 1;
    }
    const bool de_usuario = store::iguales_k(c.CONFUSU.vista(), "SI", 2);
    if (de_usuario) {
        LECCONF(c.ARCHCONF.vista(), leido);
        if (leido == 0) return;
        cabecera_configuracion(46, " Lectura PARAMETROS DE CONFIGURACION DE USUARIO");
    }
    if (!de_usuario && leido == 0) return;
    ESCOPT();
}

// DEFOPT_SR = DEFine OPTimizador, Stress Ratio: makes "Pontrek " current and creates the SR settings.
// Store:   PONPREF; creates NITSR0, NITSR1, MAXVSR, EXPRT, EXPRE, EXPRD (E, D) and SRDISC (L).
// Notes:   a failure (also of the prefix) ends the group with ERRIRR("DEFOPT_SR").
void DEFOPT_SR() {
    if (store::PONPREF(kPrefijo1, kPrefijo2) != 0) {
        store::ERRIRR("DEFOPT_SR");
        return;
    }
    crea_grupo(kAjustesSR, "DEFOPT_SR");
}

// DEFOPT_MO: creates METO. Failure: ERRIRR("DEFOPT_MO").
void DEFOPT_MO() { crea_grupo(kAjustesMO, "DEFOPT_MO"); }

// DEFOPT_PM: creates ALGO, ACC, MAXF, MAXI, MODE, NRIT, COOS, MCOOS, MAXOS. Failure: ERRIRR("DEFOPT_PM").
void DEFOPT_PM() { crea_grupo(kAjustesPM, "DEFOPT_PM"); }

// DEFOPT_AP: creates the 25 approximation and move-limit settings. Failure: ERRIRR("DEFOPT_AP").
void DEFOPT_AP() { crea_grupo(kAjustesAP, "DEFOPT_AP"); }

// DEFOPT_SD: creates EPSD, DDESP, DREAC (the rest of the group is ODER). Failure: ERRIRR("DEFOPT_SD").
void DEFOPT_SD() { crea_grupo(kAjustesSD, "DEFOPT_SD"); }

// DEFOPT_SO: creates EPSO (the rest of the group is OSOP). Failure: ERRIRR("DEFOPT_SO").
void DEFOPT_SO() { crea_grupo(kAjustesSO, "DEFOPT_SO"); }

// DEFCOE = DEFine Control de la Ejecucion: creates the order lists DAT_IRD and DAT_IRO (A, 15 x 1 x 1).
// Notes:   TRAZAT, which nothing reads or writes, is not created. Failure: ERRIRR("DEFCOE").
void DEFCOE() {
    for (const store::Nombre& nombre : {kResultadosDiseno, kResultadosOptimizacion}) {
        int posicion = 0;
        if (store::CREA(nombre, "A", kEntradasOrdenes, kSinFilas, kSinFilas, posicion) != 0) {
            store::ERRIRR("DEFCOE");
            return;
        }
    }
}

// INIOPT = INIcializa el OPTimizador: the built-in values of everything CONFOPT sets.
// Store:   writes every setting and entries 1-4 of ODER, 1-2 of OSOP.
// Blocks:  resets ControlProblema (its unit labels stay) and ParamsAnalisis to their start values;
//          writes ControlEjecucion through INIPCE.
// Notes:   first shows "Leyendo la configuración por defecto" in panel 6 of the status bar. Each group
//          stops at its first failing write (ERRIRR with the group's routine); the next still runs.
void INIOPT() {
    store::EscBarraEstado(mensaje_problema::kPanelConfiguracion, "TEXTO",
                          mensaje_problema::kLeyendoConfiguracion, 0);
    const store::EtiquetasUnidades etiquetas = store::control_problema.etiquetas;
    store::reinicia_control_problema();
    store::control_problema.etiquetas = etiquetas;
    store::reinicia_params_analisis();
    INIOPT_SR();
    INIOPT_MO();
    INIOPT_PM();
    INIOPT_AP();
    INIOPT_SD();
    INIOPT_SO();
    INIPCE();
}

// INIOPT_SR: built-in values of the SR group. Failure: ERRIRR("INIOPT_SR").
void INIOPT_SR() { escribe_iniciales(kAjustesSR, "INIOPT_SR"); }

// INIOPT_MO: METO = "DIEX". Failure: ERRIRR("INIOPT_MO").
void INIOPT_MO() { escribe_iniciales(kAjustesMO, "INIOPT_MO"); }

// INIOPT_PM: built-in values of the PM group. Failure: ERRIRR("INIOPT_PM").
void INIOPT_PM() { escribe_iniciales(kAjustesPM, "INIOPT_PM"); }

// INIOPT_AP: built-in values of the AP group. Failure: ERRIRR("INIOPT_AP").
void INIOPT_AP() { escribe_iniciales(kAjustesAP, "INIOPT_AP"); }

// INIOPT_SD: ODER entries 1-4 "DFF", "DFF", "AUTO", "NO", then EPSD, DDESP, DREAC.
// Notes:   a missing ODER (order arrays not created yet) or a failing write: ERRIRR("INIOPT_SD"), and the
//          named scalars are not written.
void INIOPT_SD() {
    if (escribe_entradas(kOrdenesDerivadas, kEntradasODER) != 0) {
        store::ERRIRR("INIOPT_SD");
        return;
    }
    escribe_iniciales(kAjustesSD, "INIOPT_SD");
}

// INIOPT_SO: OSOP entries 1-2 "NO", "DFC" (entries 3-5 stay as they are), then EPSO.
// Notes:   a missing OSOP or a failing write: ERRIRR("INIOPT_SO").
void INIOPT_SO() {
    if (escribe_entradas(kOrdenesSensibilidad, kEntradasOSOP) != 0) {
        store::ERRIRR("INIOPT_SO");
        return;
    }
    escribe_iniciales(kAjustesSO, "INIOPT_SO");
}

// INIPCE = INIcializa los Parametros de Control de la Ejecucion.
// Store:   writes DAT_IRD = "ITTO", "VDIS", "FOBJ", "REST" and 11 blanks; DAT_IRO = "ITIF" and 14 blanks.
// Blocks:  sets VA, ECO, CHEDAT of ControlEjecucion to 0, then REPFU to 0 once both lists are written.
// Notes:   a failing write: ERRIRR("INIPCE"); DAT_IRO and REPFU are then left as they were.
void INIPCE() {
    store::ControlEjecucion& ce = store::control_ejecucion;
    ce.VA = 0;
    ce.ECO = 0;
    ce.CHEDAT = 0;
    if (escribe_ordenes(kResultadosDiseno, lista({"ITTO", "VDIS", "FOBJ", "REST"})) != 0 ||
        escribe_ordenes(kResultadosOptimizacion, lista({"ITIF"})) != 0) {
        store::ERRIRR("INIPCE");
        return;
    }
    ce.REPFU = 0;
}

}  // namespace problema
