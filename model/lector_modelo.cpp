// model/lector_modelo.cpp: the model data reader: MLDATOS reads the sections of the analysis model in
// their fixed order (analysis type, coordinates, restraints, materials, properties, element groups,
// loads, combinations, envelopes), then renumbers, converts, builds the display model, checks, classifies
// the nodes and reads the listing switches; MLTIPO reads the analysis-type block; the section-header
// search that every section reader uses. Called by the frame's model load and the design-problem loader.
// Calls the section readers of this folder, the hooks of GanchosModelo, the store (prefixes, COMPAD), the
// input language (COPBLQ, VARBLQ_*, the file of the line reader) and the messages. Blocks: writes
// EstadoModelo, store::ParamsAnalisis, EstadoGeneral.IESTADO, TIPCAM(1)/CABCAM(1) of LectorLineas; reads
// Ficheros, ControlEjecucion.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "input/input.h"
#include "model/cargas.h"
#include "model/elementos.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "model/rangos_analisis.h"
#include "model/secciones.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace model {

namespace {

constexpr std::string_view kCabeceraAnalisis = "*PARAMETROS DE ANALISIS";
constexpr std::string_view kCabeceraRestricciones = ">RESTRICCIONES";
constexpr std::string_view kCabeceraMateriales = ">MATERIALES";
constexpr std::string_view kCabeceraPropiedades = ">PROPIEDADES";
constexpr std::string_view kCabeceraElementos = ">ELEMENTOS";
constexpr std::string_view kCabeceraCombinaciones = ">COMBINACIONES";
constexpr std::string_view kCabeceraEnvolventes = ">ENV";
constexpr std::string_view kCabeceraRenumeracion = ">RENUMERACION";
constexpr std::string_view kCabeceraListadoDatos = ">ESCRITURA DATOS";
constexpr std::string_view kCabeceraListadoResultados = ">ESCRITURA RESULTADOS";
// The keyword block of the analysis type and its end: a line holding "*", ">" or the end of the file.
constexpr std::string_view kBloqueTipo = ".>TIPO DE ANALISIS.";
constexpr std::string_view kFinBloqueTipo = ".*.>.EOF.";
// A header line holds its header within the first 80 characters, as the text searches read lines.
constexpr std::size_t kAnchoCabecera = 80;

void estado_barra(std::string_view texto) { store::EscBarraEstado(kPanelEstado, "TEXTO", texto, 0); }

void falla_con(std::string_view mensaje) {
    store::AVISOS("SEGUIR", mensaje);
    store::estado_general.IESTADO = 1;
}

std::span<const std::int32_t> interruptores() { return {&store::control_ejecucion.VA, 1}; }

// Searches the model data file, from its position to the end and once more from the top, for the first
// line that holds the header by the rule. Records as the text search (LOCTEX) writes them.
int busca_cabecera(std::string_view cabecera, ReglaCabecera regla, std::int32_t& encontrado) {
    const std::string_view nombre = store::ficheros.NFENT.recortado();
    int unidad = store::ficheros.IUENT;
    if (input::ABRARE(nombre, "F", unidad, fileio::Acceso::lectura) != 0) return 1;
    store::ficheros.IUENT = unidad;
    input::olvida_linea_actual();
    encontrado = 1;
    std::string linea(kAnchoCabecera, ' ');
    for (bool primera = true;;) {
        const int st = fileio::lee_registro(unidad, linea);
        if (st == fileio::kFinFichero) {
            if (!primera) break;
            if (const int rs = fileio::rebobina(unidad); rs > 0) {
                input::registra_err({input::cabecera_ul(input::mensaje_ul::kRebobina)});
                input::registra_err({"   Fallo en reposicionado de ", nombre});
                input::registra_err({"   Durante la localizacion de ", cabecera});
                input::registra_err({"   (ios=", rs, ")"});
                return 1;
            }
            primera = false;
            continue;
        }
        if (st > 0) {
            input::registra_err({input::cabecera_ul(input::mensaje_ul::kLectura)});
            input::registra_err({"   Fallo en lectura de ", nombre});
            input::registra_err({"   Durante la localizacion de ", cabecera});
            return 1;
        }
        if (es_cabecera(linea, cabecera, regla)) {
            encontrado = 0;
            return 0;
        }
    }
    if (store::control_ejecucion.VA != 0) {
        input::registra_err({" * ATENCION * Texto ", cabecera, " no encontrado en el archivo:"});
        input::registra_err({"  ", nombre});
    }
    return 0;
}

// Where the search of a section's header left the reader.
enum class Seccion { hallada, ausente, fallida };

// Locates a section (the current line first): a failed search shows the section's error message and sets
// IESTADO; a header not found shows `ausente` (nothing when empty).
Seccion busca_seccion(std::string_view cabecera, ReglaCabecera regla, std::string_view error,
                      std::string_view ausente) {
    std::int32_t encontrado = 0;
    if (localiza_seccion(cabecera, regla, true, encontrado) != 0) {
        falla_con(error);
        return Seccion::fallida;
    }
    if (encontrado == 0) return Seccion::hallada;
    if (!ausente.empty()) store::AVISOS("SEGUIR", ausente);
    return Seccion::ausente;
}

// The restraints step: NNR, NUDR, IGDR. Returns 0 read or absent, 1 failed (messages shown).
int seccion_restricciones() {
    estado_barra(estado_lectura::kRestricciones);
    estado_modelo.NNR = 0;
    const Seccion s = busca_seccion(kCabeceraRestricciones, ReglaCabecera::sola,
                                    mensaje_modelo::kErrorRestricciones, mensaje_modelo::kSinRestricciones);
    if (s == Seccion::fallida) return 1;
    if (s == Seccion::hallada && (bloque_restricciones() != 0 || store::estado_general.IESTADO != 0))
        return 1;
    return 0;
}

// The materials step: NIM, NPM, PROM, MATS. Returns 0 read or absent, 1 failed (messages shown).
int seccion_materiales() {
    estado_barra(estado_lectura::kMateriales);
    estado_modelo.NPM = 0;
    const Seccion s = busca_seccion(kCabeceraMateriales, ReglaCabecera::al_inicio,
                                    mensaje_modelo::kErrorMateriales, mensaje_modelo::kSinMateriales);
    if (s == Seccion::fallida) return 1;
    if (s == Seccion::hallada) {
        estado_modelo.NIM = 8;
        if (bloque_materiales() != 0 || store::estado_general.IESTADO != 0) {
            falla_con(mensaje_modelo::kErrorMateriales);
            return 1;
        }
    }
    estado_barra(estado_lectura::kFinMateriales);
    return 0;
}

// The properties step: NIP, NPG, PROE, EPRE; a section without sets is refused and its arrays deleted.
// Returns 0 read or absent, 1 failed (messages shown).
int seccion_propiedades() {
    estado_barra(estado_lectura::kPropiedades);
    estado_modelo.NPG = 0;
    const Seccion s = busca_seccion(kCabeceraPropiedades, ReglaCabecera::al_inicio,
                                    mensaje_modelo::kErrorPropiedades, mensaje_modelo::kSinPropiedades);
    if (s == Seccion::fallida) return 1;
    if (s == Seccion::hallada) {
        estado_modelo.NIP = 22;
        if (bloque_propiedades() != 0 || store::estado_general.IESTADO != 0) {
            falla_con(mensaje_modelo::kErrorPropiedades);
            return 1;
        }
        if (estado_modelo.NPG < 1) {
            store::AVISOS("SEGUIR", mensaje_modelo::kNingunaPropiedad);
            for (const std::string_view nombre : {kEpre.vista(), kProe.vista()})
                if (store::EXISTE_B(nombre) && store::BORRA(nombre) != 0) break;
            falla_con(mensaje_modelo::kErrorPropiedades);
            return 1;
        }
    }
    estado_barra(estado_lectura::kFinPropiedades);
    return 0;
}

// The element-group step: IGRU (reduced to NGE groups), NE, NGE, the element lengths, HAYELEM.
// Returns 0 read or absent, 1 failed (messages shown).
int seccion_elementos() {
    EstadoModelo& m = estado_modelo;
    estado_barra(estado_lectura::kElementos);
    m.NGE = 0;
    m.NE = 0;
    const Seccion s = busca_seccion(kCabeceraElementos, ReglaCabecera::al_inicio,
                                    mensaje_modelo::kErrorElementos, mensaje_modelo::kSinElementos);
    if (s == Seccion::fallida) return 1;
    if (s == Seccion::hallada) {
        int posicion = 0;
        if (store::CREA_C(kIgru, "E", 4, kMaxGrupos, 1, posicion) != 0) {
            falla_con(mensaje_modelo::kErrorElementos);
            return 1;
        }
        ELELEM();
        if (store::estado_general.IESTADO == 0 && (m.NE == 0 || m.NGE == 0))
            store::AVISOS("SEGUIR",
                          m.NE == 0 ? mensaje_modelo::kNingunElemento : mensaje_modelo::kNingunGrupo);
        if (store::estado_general.IESTADO != 0 || m.NE == 0 || m.NGE == 0 ||
            store::REDUCE(kIgru, 0, kMaxGrupos - m.NGE, 0) != 0) {
            falla_con(mensaje_modelo::kErrorElementos);
            return 1;
        }
        if (ganchos_modelo.MLONG) ganchos_modelo.MLONG();
    }
    m.HAYELEM = 1;
    return 0;
}

// The line where the ">TIPO DE ANALISIS" block gives a key, as the refusals show it (empty: not given).
// Returns 0 done, 1 the block could not be read again.
int linea_de_tipo(std::string_view clave, std::string& linea) {
    linea.clear();
    std::int32_t copiado = 0, hallado = 0;
    if (input::COPBLQ(store::ficheros.NFENT.recortado(), input::kBloque, kBloqueTipo, kFinBloqueTipo, "LINEA",
                      interruptores(), copiado) != 0)
        return 1;
    if (copiado != 0 || !store::EXISTE_B(input::kBloque)) return 0;
    store::Texto<8> texto;
    std::int32_t entero = 0;
    float real = 0.0F;
    double doble = 0.0;
    char tipo = ' ';
    if (input::VARBLQ_AF(clave, entero, real, doble, texto.datos(), tipo, interruptores(), hallado) != 0)
        return 1;
    if (hallado == 0) linea = input::linea_bloque();
    return input::BORBLQ(interruptores(), hallado) != 0 ? 1 : 0;
}

// comprueba_no_lineal: a non-linear analysis needs a model it can analyse: bars only (plane elements
// have no element forces whose axial part the geometric stiffness takes), and a case NEC that is one of
// the model's simple cases. Each refusal shown with the line of its key; returns 0 accepted, 1 refused
// (IESTADO 1) or the block could not be read again.
int comprueba_no_lineal() {
    const store::ParamsAnalisis& p = store::params_analisis;
    const EstadoModelo& m = estado_modelo;
    if (!store::iguales(p.TIPAN.vista(), "NOLI")) return 0;
    std::string linea;
    int rechazos = 0;
    if (m.HAYEPTP != 0 || m.HAYEPDP != 0) {
        if (linea_de_tipo("TIPAN", linea) != 0) return 1;
        input::rechaza_ajuste(std::string(mensaje_modelo::kNoLinealPlanos), linea);
        ++rechazos;
    }
    // without simple cases the existence checks report the missing loads
    const input::RangoAjuste casos{"NEC", 1, static_cast<double>(std::max(m.NECS, 1))};
    if (m.NECS >= 1 && (p.NEC < 1 || p.NEC > m.NECS)) {
        if (linea_de_tipo("NEC", linea) != 0) return 1;
        static_cast<void>(input::comprueba_ajuste(std::span(&casos, 1), "NEC", p.NEC, linea));
        ++rechazos;
    }
    return rechazos > 0 ? 1 : 0;
}

// The steps of MLDATOS from the analysis type to the existence checks, under the engine's prefix.
// Returns 0 read; 1 the failure road (the section's messages shown, IESTADO 1 where the step says so).
int lee_secciones(int renumeracion) {
    EstadoModelo& m = estado_modelo;
    std::int32_t& iestado = store::estado_general.IESTADO;

    MLTIPO();
    if (iestado != 0) return 1;
    MLCOOR();
    if (iestado != 0) return 1;
    if (seccion_restricciones() != 0 || seccion_materiales() != 0 || seccion_propiedades() != 0 ||
        seccion_elementos() != 0)
        return 1;
    MLCARG();
    if (iestado != 0) return 1;

    estado_barra(estado_lectura::kCombinaciones);
    m.NECC = 0;
    const Seccion combinaciones = busca_seccion(kCabeceraCombinaciones, ReglaCabecera::al_inicio,
                                                mensaje_modelo::kErrorCombinaciones, "");
    if (combinaciones == Seccion::fallida) return 1;
    if (combinaciones == Seccion::hallada) MLCOMB();
    if (iestado != 0) return 1;
    MLENVO();
    if (iestado != 0) return 1;
    if (comprueba_no_lineal() != 0) return 1;

    std::int32_t encontrado = 0;
    if (localiza_seccion(kCabeceraRenumeracion, ReglaCabecera::al_inicio, false, encontrado) != 0) return 1;
    if (encontrado == 0 && ganchos_modelo.RenumerarNudos) ganchos_modelo.RenumerarNudos(renumeracion);
    if (iestado != 0) return 1;

    if (ganchos_modelo.MCID_KVPK) ganchos_modelo.MCID_KVPK();
    if (iestado != 0) return 1;
    if (ganchos_modelo.levanta_modelo_nuevo) ganchos_modelo.levanta_modelo_nuevo();
    if (ganchos_modelo.PreprocesoModelo) ganchos_modelo.PreprocesoModelo();

    const struct {
        bool falta;
        std::string_view mensaje;
    } comprobaciones[] = {
        {m.NU < 1, mensaje_modelo::kFaltanNudos},       {m.NNR < 1, mensaje_modelo::kFaltanRestricciones},
        {m.NE < 1, mensaje_modelo::kFaltanElementos},   {m.NPG < 1, mensaje_modelo::kFaltanPropiedades},
        {m.NPM < 1, mensaje_modelo::kFaltanMateriales}, {m.NECS < 1, mensaje_modelo::kFaltanCargas}};
    for (const auto& c : comprobaciones)
        if (c.falta) store::AVISOS("SEGUIR", c.mensaje);
    iestado = 0;  // the checks only report (the display's preprocessing is not tested either)
    return 0;
}

// The steps of MLDATOS after the node classification: the two listing switches and the compaction.
// Returns 0 done, 1 the failure road.
int lee_interruptores_y_compacta() {
    const struct {
        std::string_view cabecera;
        const std::function<void()>& activa;
    } interruptores_listado[] = {{kCabeceraListadoDatos, ganchos_modelo.activa_listado_datos},
                                 {kCabeceraListadoResultados, ganchos_modelo.activa_listado_resultados}};
    for (const auto& i : interruptores_listado) {
        std::int32_t encontrado = 0;
        if (localiza_seccion(i.cabecera, ReglaCabecera::al_inicio, false, encontrado) != 0) return 1;
        if (encontrado == 0 && i.activa) i.activa();
    }
    return store::COMPAD() != 0 ? 1 : 0;
}

}  // namespace

// es_cabecera: whether a line holds a section header by the header rule.
//   linea    [in] the line as read (its comment, from the first "!", is not looked at)
//   cabecera [in] the header, words separated by blanks, compared as written
//   regla    [in] al_inicio: the header's words are the line's first fields and the next two fields are
//                 not "DE" and "DISE..." (a design-mode section); sola: the header's words are all its fields
// Notes:   fields are split as the line decoder splits them (blanks, commas, tabs).
bool es_cabecera(std::string_view linea, std::string_view cabecera, ReglaCabecera regla) {
    auto texto_de = [](std::string_view texto, const input::Campo& c) {
        return texto.substr(static_cast<std::size_t>(c.primera - 1),
                            static_cast<std::size_t>(c.ultima - c.primera + 1));
    };
    const std::vector<input::Campo> buscadas = input::divide_campos(cabecera);
    const std::vector<input::Campo> campos = input::divide_campos(linea);
    auto campo = [&](std::size_t k) { return texto_de(linea, campos[k]); };
    if (buscadas.empty() || campos.size() < buscadas.size()) return false;
    for (std::size_t k = 0; k < buscadas.size(); ++k)
        if (campo(k) != texto_de(cabecera, buscadas[k])) return false;
    if (regla == ReglaCabecera::sola) return campos.size() == buscadas.size();
    const std::size_t n = buscadas.size();
    const bool de_diseno = campos.size() >= n + 2 && campo(n) == "DE" && campo(n + 1).starts_with("DISE");
    return !de_diseno;
}

// seccion_del_modelo: the section of the analysis model that a line of the model data file opens.
//   linea [in] the line as read (its comment, from the first "!", is not looked at)
// Returns: the section's header as its reader searches it, or an empty text when the line opens none.
// Notes:   each of these sections is read from the block of the first header its search meets, up to the
//          next line that begins with "*" or ">", so that a second block of the same section would be
//          dropped: the load refuses it (the design problem's reader). The envelopes are also opened by any
//          first field that begins with ">ENV" (">ENVOLVENTES"), as their reader takes it after the
//          combined cases.
std::string_view seccion_del_modelo(std::string_view linea) {
    static constexpr std::array<std::pair<std::string_view, ReglaCabecera>, 9> kSecciones = {{
        {kCabeceraAnalisis, ReglaCabecera::al_inicio},
        {">COORDENADAS", ReglaCabecera::al_inicio},
        {kCabeceraRestricciones, ReglaCabecera::sola},
        {kCabeceraMateriales, ReglaCabecera::al_inicio},
        {kCabeceraPropiedades, ReglaCabecera::al_inicio},
        {kCabeceraElementos, ReglaCabecera::al_inicio},
        {">CARGAS", ReglaCabecera::al_inicio},
        {kCabeceraCombinaciones, ReglaCabecera::al_inicio},
        {kCabeceraEnvolventes, ReglaCabecera::sola},
    }};
    const std::string_view sin_comentario = linea.substr(0, linea.find('!'));
    for (const auto& [cabecera, regla] : kSecciones)
        if (es_cabecera(sin_comentario, cabecera, regla)) return cabecera;
    const std::vector<input::Campo> campos = input::divide_campos(sin_comentario);
    if (!campos.empty() && sin_comentario.substr(static_cast<std::size_t>(campos[0].primera - 1))
                               .starts_with(kCabeceraEnvolventes))
        return kCabeceraEnvolventes;
    return {};
}

// es_cabecera_actual: whether the line reader's current line is the header (the shortcut of the section
// readers: the line that ended the previous section). A line that a search has gone past (head of field
// 1 "XXXX") never is.
bool es_cabecera_actual(std::string_view cabecera, ReglaCabecera regla) {
    const input::LectorLineas& ll = input::lector_lineas;
    return ll.NCAMPOS >= 1 && store::iguales_k(ll.CABCAM(1).vista(), cabecera, 4) &&
           es_cabecera(ll.LINLEC.vista(), cabecera, regla);
}

// localiza_seccion: positions the model data file after a section header.
//   cabecera   [in]  the header (">COORDENADAS", "*PARAMETROS DE ANALISIS", ...)
//   regla      [in]  how the header stands on its line (al_inicio for the searches TEXTO and TEXTOC, sola
//                    for LINEA)
//   con_atajo  [in]  true: the current line is taken when it is the header, with no search
//   encontrado [out] 0 found (the next line read follows the header), 1 not found
// Blocks:  reads Ficheros.NFENT, IUENT, ControlEjecucion.VA; writes Ficheros.IUENT when the file had to be
//          opened; a search clears the current line (input::olvida_linea_actual).
// Returns: 0 done; 1 the file could not be opened, read or rewound (records in the errors file).
// Notes:   a search runs from the file's position to its end, then once more from the top; a header not
//          found leaves the file at its end and, with VA on, a warning in the errors file.
int localiza_seccion(std::string_view cabecera, ReglaCabecera regla, bool con_atajo,
                     std::int32_t& encontrado) {
    if (con_atajo && es_cabecera_actual(cabecera, regla)) {
        encontrado = 0;
        return 0;
    }
    return busca_cabecera(cabecera, regla, encontrado);
}

// MLDATOS = Modelo: Lee los DATOS: reads the analysis model of the model data file.
//   renumeracion [in] handed on unchanged to RenumerarNudos (0 from every caller)
// Store:   creates the section arrays under "Korv90  " and the shared ones under "########"; IGRU (4 x
//          NGE); compacts the store at the end. May move arrays.
// Blocks:  reads and writes EstadoModelo (counts, HAYELEM, TIPN), store::ParamsAnalisis; IESTADO: 0 read,
//          1 failed; the current owner prefix is the caller's again on return.
// Notes:   every failure but the node classification's shows "** ERROR ** En la lectura de datos de
//          análisis" and stops the read; the arrays made so far stay. A failure of the model data
//          conversion stops the load too. Missing sections are reported and reading goes on.
void MLDATOS(int renumeracion) {
    std::array<char, 4> prefijo1{}, prefijo2{};
    if (store::COGPREF(prefijo1, prefijo2) != 0) {
        falla_con(mensaje_modelo::kErrorLectura);
        return;
    }
    const std::string_view guardado1(prefijo1.data(), prefijo1.size());
    const std::string_view guardado2(prefijo2.data(), prefijo2.size());
    auto camino_de_fallo = [&] {
        falla_con(mensaje_modelo::kErrorLectura);
        static_cast<void>(store::PONPREF(guardado1, guardado2));
    };
    if (store::PONPREF(kPrefijoMotor1, kPrefijoMotor2) != 0) return camino_de_fallo();
    LibTablasNudos();
    if (lee_secciones(renumeracion) != 0) return camino_de_fallo();
    eDefTipoNudo();
    if (lee_interruptores_y_compacta() != 0) return camino_de_fallo();
    if (store::PONPREF(guardado1, guardado2) != 0) return camino_de_fallo();
    estado_barra(estado_lectura::kFinEntrada);
}

// MLTIPO = Modelo: Lee el TIPO de análisis: the ">TIPO DE ANALISIS" block of "*PARAMETROS DE ANALISIS".
// Store:   creates and deletes BLOQUE under the current prefix.
// Blocks:  writes store::ParamsAnalisis (the items the block gives; the others keep their values); IESTADO 1
// on
//          failure.
// Notes:   TIPAN must be LINE or NOLI; with NOLI, METAN INCR, INC1 or INC2; GD SI or NO; GFA NO, FEST
//          or MRG; NINC, NEC, TOLC and FACM numbers of their type within kRangosAnalisis (each refused with
//          its line). Each refusal shows its message, then "** ERROR ** En MLTIPO".
void MLTIPO() {
    store::ParamsAnalisis& p = store::params_analisis;
    auto falla = [] { falla_con(mensaje_modelo::kErrorMltipo); };
    estado_barra(estado_lectura::kTipoAnalisis);
    std::int32_t encontrado = 0;
    if (localiza_seccion(kCabeceraAnalisis, ReglaCabecera::al_inicio, false, encontrado) != 0) return falla();
    if (encontrado == 0) {
        std::int32_t copiado = 0;
        if (input::COPBLQ(store::ficheros.NFENT.recortado(), input::kBloque, kBloqueTipo, kFinBloqueTipo,
                          "LINEA", interruptores(), copiado) != 0)
            return falla();
        if (copiado == 0 && store::EXISTE_B(input::kBloque)) {
            std::int32_t hallado = 0;
            const int palabras = lee_palabras_analisis(interruptores());
            if (palabras == 1) return falla();
            // each number refused at its line when not of its type or out of its range (kRangosAnalisis)
            int rechazados = 0;
            const auto lee = [&](std::string_view clave, auto& valor) {
                const int r =
                    input::lee_ajuste_bloque(kRangosAnalisis, clave, valor, interruptores(), hallado);
                rechazados += r == 2 ? 1 : 0;
                return r == 1 ? 1 : 0;
            };
            if ((lee("NINC", p.NINC) | lee("NEC", p.NEC) | lee("TOLC", p.TOLC) | lee("FACM", p.FACM)) != 0 ||
                input::BORBLQ(interruptores(), hallado) != 0 || rechazados > 0 || palabras != 0)
                return falla();
        }
    }
}

int lee_palabras_analisis(std::span<const std::int32_t> interruptores) {
    store::ParamsAnalisis& p = store::params_analisis;
    const struct {
        std::string_view clave;
        store::Texto<4>& valor;
        std::span<const std::string_view> validas;
    } textos[] = {{"TIPAN", p.TIPAN, kTiposAnalisis},
                  {"METAN", p.METAN, kMetodosNoLineales},
                  {"GD", p.GD, kGrandesDesplazamientos},
                  {"GFA", p.GFA, kFuerzasAxiales}};
    // each word as written, whole: "NOLIX" is not "NOLI", "INCR INC1" not "INCR", "TIPAN =" no word
    std::array<std::string, std::size(textos)> lineas, escritos;
    for (std::size_t k = 0; k < std::size(textos); ++k) {
        std::int32_t hallado = 0;
        bool nombrado = false;
        if (input::VARBLQ_A(textos[k].clave, textos[k].valor.datos(), interruptores, hallado) != 0 ||
            input::texto_ajuste_bloque(textos[k].clave, escritos[k], nombrado) != 0)
            return 1;
        if (nombrado) lineas[k] = input::linea_bloque();
        if (!nombrado) escritos[k] = textos[k].valor.recortado();
    }
    // METAN is the method of the non-linear analysis only: under "LINE" it is not used
    const bool no_lineal = store::iguales(escritos[0], "NOLI");
    int rechazados = 0;
    for (std::size_t k = 0; k < std::size(textos); ++k) {
        const bool comprueba = (k == 0 || !lineas[k].empty()) && (textos[k].clave != "METAN" || no_lineal);
        if (comprueba &&
            input::comprueba_palabra(textos[k].clave, escritos[k], textos[k].validas, lineas[k]) != 0)
            ++rechazados;
    }
    return rechazados > 0 ? 2 : 0;
}

}  // namespace model
