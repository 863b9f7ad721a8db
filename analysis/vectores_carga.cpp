// analysis/vectores_carga.cpp: the load-vector stage (module 3 of the analysis road, also run by the
// non-linear driver): VCnn of every simple case from its nodal loads and the lumped self weight of its
// bars, then its loads on bars (cargas_barras.cpp) and thermal loads (cargas_termicas.cpp); the
// insertion into the equivalent-load arrays NAnn/FAnn and NRnn/FRnn, and the helpers the three load
// files share (cargas_interno.h). Calls the store, the errors file, the status bar and the message pump.
// Store: reads TICA, VGRA, NECU, NUDI, COOR, IGRU, IEnn, NCnn/FNnn, PROM/PROE (shared); writes VCnn,
// VCnnA, NAnn/FAnn, NRnn/FRnn and rows 5 and 6 of TICA. Blocks: reads EstadoModelo (NECS, NEQ, NBANDA,
// NU, NE, NGE); EstadoGeneral.IESTADO (tested at the start; 1 through ERRIRR on a store failure).
#include "analysis/vectores_carga.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "analysis/cargas_barras.h"
#include "analysis/cargas_interno.h"
#include "analysis/cargas_termicas.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

namespace msj = mensaje_cargas;

namespace {

constexpr int kFilasTica = 6;

// The view of an array of the current prefix (or shared), empty when it does not exist.
template <typename T>
std::span<const T> si_existe(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    return store::vista<const T>(nombre);
}

// The rows of an existing array, 0 when it does not exist or cannot be read.
int filas_de(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (!store::EXISTE_B(nombre) || store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return 0;
    return nf;
}

// The names of a kind's equivalent-load arrays in a case: the list of elements and the forces.
int nombres_equivalentes(ClaseBarra clase, int caso, std::string& elementos, std::string& fuerzas) {
    const bool articulada = clase == ClaseBarra::articulada;
    if (nombre_grupo(articulada ? kBaseBarrasArticuladas : kBaseBarrasRigidas, caso, elementos) != 0)
        return 1;
    return nombre_grupo(articulada ? kBaseFuerzasArticuladas : kBaseFuerzasRigidas, caso, fuerzas);
}

// TICA(r, caso).
std::int32_t& tica(int r, int caso) {
    return store::vista<std::int32_t>(kTica)[static_cast<std::size_t>((caso - 1) * kFilasTica + (r - 1))];
}

// The lines of a group whose element count m is outside 1..NE - I.
void elementos_fuera_de_rango(int grupo, int m, int caso) {
    linea_errores(msj::kEnDatosMinusculas);
    linea_errores(msj::kInformacionGrupos);
    linea_errores(std::string(msj::kElementosFueraRango) + std::string(msj::kRango) + n11(m) + ")");
    linea_errores(std::string(msj::kParaGrupo) + n11(grupo));
    linea_errores(std::string(msj::kParaEstadoCargas) + n11(caso));
}

// cabecera_grupo: kind and element range of group g after I elements; 0 done, 1 an element count
// outside 1..NE - I (reported): the counts of all groups may not add up to more than NE.
int cabecera_grupo(const VistasCarga& v, int g, int I, int caso, GrupoCargado& grupo) {
    VERIFICA(std::ssize(v.igru) >= 4 * g, "IGRU holds four words per group");
    const auto w = static_cast<std::size_t>(4 * (g - 1));
    const int m = v.igru[w + 1];
    if (m <= 0 || m > model::estado_modelo.NE - I) {
        elementos_fuera_de_rango(g, m, caso);
        return 1;
    }
    grupo = GrupoCargado{};
    grupo.g = g;
    grupo.clase = v.igru[w];
    grupo.I = I;
    grupo.primero = I + 1;
    grupo.ultimo = I + m;
    return 0;
}

// elementos_grupo: IEnn of the group; 0 found, 1 missing (not reported), 2 the store failed.
int elementos_grupo(GrupoCargado& grupo) {
    std::string nombre;
    if (nombre_grupo(kBaseElementos, grupo.g, nombre) != 0) return 2;
    if (!store::EXISTE_B(nombre)) return 1;
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return 2;
    VERIFICA(nf >= grupo.ultimo - grupo.I && nc >= 4, "IEnn holds a row per element and its four data words");
    grupo.filas = nf;
    grupo.columnas = nc;
    grupo.ie = store::vista<const std::int32_t>(nombre);
    return 0;
}

}  // namespace

// --- Helpers of the three load files ---

bool falta_alguno(std::string_view cabecera, int ancho, std::initializer_list<Requisito> requisitos) {
    for (const Requisito& r : requisitos)
        if (!store::EXISTE_B(r.nombre)) {
            std::string campo(r.que);
            campo.resize(static_cast<std::size_t>(ancho), ' ');
            linea_errores(cabecera);
            linea_errores(std::string(msj::kFaltaInformacion) + campo);
            return true;
        }
    return false;
}

int toma_vistas(int caso, VistasCarga& v) {
    v = VistasCarga{};
    std::string vc;
    if (nombre_grupo(kBaseVectorCarga, caso, vc) != 0 || !store::EXISTE_B(vc)) return 1;
    v.coor = si_existe<double>(model::kCoor);
    v.nudi = si_existe<std::int32_t>(model::kNudi);
    v.necu = si_existe<std::int32_t>(model::kNecu);
    v.prom = si_existe<double>(model::kProm);
    v.proe = si_existe<double>(model::kProe);
    v.igru = si_existe<std::int32_t>(model::kIgru);
    v.filas_prom = filas_de(model::kProm);
    v.filas_proe = filas_de(model::kProe);
    v.vc = store::vista<double>(vc);
    const std::int64_t nu = model::estado_modelo.NU;
    VERIFICA(
        (v.coor.empty() || std::ssize(v.coor) >= 3 * nu) && (v.necu.empty() || std::ssize(v.necu) >= 6 * nu),
        "COOR and NECU hold a row per node");
    return 0;
}

std::string n11(std::int64_t valor) { return fileio::edita_i(valor, 11); }

std::int32_t nudo_interno(const VistasCarga& v, std::int32_t etiqueta) {
    if (etiqueta < 1 || etiqueta > std::ssize(v.nudi)) return 0;
    const std::int32_t nudo = v.nudi[static_cast<std::size_t>(etiqueta - 1)];
    return nudo >= 1 && nudo <= model::estado_modelo.NU ? nudo : 0;
}

double coordenada(const VistasCarga& v, std::int32_t nudo, int d) {
    return v.coor[static_cast<std::size_t>((d - 1) * model::estado_modelo.NU + (nudo - 1))];
}

double material(const VistasCarga& v, std::int32_t m, int columna) {
    return v.prom[static_cast<std::size_t>((columna - 1) * v.filas_prom + (m - 1))];
}

double propiedad(const VistasCarga& v, std::int32_t p, int columna) {
    return v.proe[static_cast<std::size_t>((columna - 1) * v.filas_proe + (p - 1))];
}

void suma_carga(VistasCarga& v, std::int32_t nudo, int d, double valor) {
    const std::int32_t k = v.necu[static_cast<std::size_t>((d - 1) * model::estado_modelo.NU + (nudo - 1))];
    if (k <= 0) return;
    VERIFICA(k <= std::ssize(v.vc), "NECU numbers equations within the load vector");
    v.vc[static_cast<std::size_t>(k - 1)] += valor;
}

void elemento_fuera_de_rango(std::string_view texto, std::int32_t e, int grupo, int caso) {
    linea_errores(msj::kEnDatosMinusculas);
    linea_errores(std::string(texto) + n11(e) + ")");
    linea_errores(std::string(msj::kParaGrupo) + n11(grupo) + ", y el estado " + n11(caso));
}

Siguiente siguiente_carga(std::span<const std::int32_t> elementos, const GrupoCargado& grupo, int caso,
                          std::string_view fuera_de_rango, int& k, std::int32_t& e) {
    if (k >= std::ssize(elementos) || elementos[static_cast<std::size_t>(k)] > grupo.ultimo)
        return Siguiente::fin;
    e = elementos[static_cast<std::size_t>(k)];
    if (e < grupo.primero) {
        elemento_fuera_de_rango(fuera_de_rango, e, grupo.g, caso);
        return Siguiente::error;
    }
    ++k;
    return Siguiente::carga;
}

int recorre_grupos(const VistasCarga& v, int caso, std::span<const std::int32_t> elementos, const int& k,
                   std::string_view rutina, const TrataGrupo& trata) {
    const auto n = std::ssize(elementos);
    int I = 0;
    for (int g = 1; g <= model::estado_modelo.NGE && k < n; ++g) {
        GrupoCargado grupo;
        if (cabecera_grupo(v, g, I, caso, grupo) != 0) return 1;
        if (elementos[static_cast<std::size_t>(k)] <= grupo.ultimo) {
            const int r = elementos_grupo(grupo);
            if (r == 2) {
                store::ERRIRR(rutina);
                return 2;
            }
            if (r == 1) {
                linea_errores(msj::kEnDatosMinusculas);
                linea_errores(msj::kFaltaElementos);
                linea_errores(std::string(msj::kParaGrupo) + n11(g));
                return 1;
            }
            if (const int t = trata(grupo); t != 0) return t;
        }
        I = grupo.ultimo;
    }
    return 0;
}

int barra_de(const VistasCarga& v, const GrupoCargado& grupo, int j, Barra& barra) {
    barra = Barra{};
    barra.e = grupo.primero + j - 1;
    barra.j = j;
    const std::string elemento = std::string(msj::kExisteElemento) + std::to_string(barra.e) + ")";
    for (int c = 1; c <= 2; ++c) {
        const std::int32_t etiqueta = grupo.IE(j, c);
        const std::int32_t nudo = nudo_interno(v, etiqueta);
        if (nudo == 0) {
            linea_errores(msj::kEnDatosElAnalisis);
            linea_errores(elemento);
            linea_errores(std::string(msj::kNudoNoDefinido) + std::to_string(etiqueta));
            return 1;
        }
        (c == 1 ? barra.n1 : barra.n2) = nudo;
    }
    barra.m = grupo.IE(j, 3);
    barra.p = grupo.IE(j, 4);
    const bool sin_material = barra.m < 1 || barra.m > v.filas_prom;
    if (sin_material || barra.p < 1 || barra.p > v.filas_proe) {
        linea_errores(msj::kEnDatosElAnalisis);
        linea_errores(std::string(sin_material ? msj::kMaterialFueraRango : msj::kPropiedadFueraRango) +
                      std::to_string(sin_material ? barra.m : barra.p) + "), ");
        linea_errores(std::string(msj::kParaElemento) + std::to_string(barra.e) + ".");
        return 1;
    }
    double L2 = 0.0;  // m2
    for (int d = 1; d <= 3; ++d) {
        const double delta = coordenada(v, barra.n2, d) - coordenada(v, barra.n1, d);
        barra.a[static_cast<std::size_t>(d - 1)] = delta;
        L2 += delta * delta;
    }
    barra.L = std::sqrt(L2);
    if (barra.L > 0.0)
        for (std::size_t d = 0; d < 3; ++d) barra.x[d] = barra.a[d] / barra.L;
    return 0;
}

int eje_de_barra(const Barra& barra) {
    if (barra.L * barra.L > kGeometriaMinima) return 0;
    linea_errores(msj::kEnDatosElAnalisis);
    linea_errores(std::string(msj::kExisteElemento) + std::to_string(barra.e) + ")");
    linea_errores(std::string(msj::kConectadoNudos) + std::to_string(barra.n1) + " y " +
                  std::to_string(barra.n2));
    linea_errores(msj::kCoincidentes);
    return 1;
}

// --- The insertion into the equivalent-load arrays ---

// columna_equivalente: the column of an element in the case's arrays of its bar kind.
//   cuenta   [in,out] the case's counters; the kind's entries used grow by one for a new element
//   clase    [in]  the bar kind: NAnn/FAnn (2 rows) or NRnn/FRnn (12 rows)
//   elemento [in]  element number
//   columna  [out] 1-based column of the element (a new one holds zeros)
// Store:   the first entry of a kind in the case creates (CREA_C, zero-filled) FAnn then NAnn with T
//          columns; a new element between others moves the entries above it, with their columns, one up.
// Returns: 0 done; 1 the entries would exceed the capacity T (reported); 2 the store failed.
int columna_equivalente(ContadoresCaso& cuenta, ClaseBarra clase, std::int32_t elemento, int& columna) {
    CuentaEquivalentes& c = cuenta.de(clase);
    const int filas = clase == ClaseBarra::articulada ? 2 : kGdlBarraRigida;
    std::string nombre_e, nombre_f;
    if (nombres_equivalentes(clase, cuenta.caso, nombre_e, nombre_f) != 0) return 2;
    if (c.usadas == 0) {
        VERIFICA(cuenta.T >= 1, "a case with loaded bars has a positive capacity");
        int posicion = 0;
        if (store::CREA_C(nombre_f, "D", filas, cuenta.T, 1, posicion) != 0 ||
            store::CREA_C(nombre_e, "E", cuenta.T, 1, 1, posicion) != 0)
            return 2;
        c.capacidad = cuenta.T;
    }
    const auto N = store::vista<std::int32_t>(nombre_e);
    const auto F = store::vista<double>(nombre_f);
    const int u = c.usadas;
    // The place of the element: after the last entry, on its own entry, or before the first larger one
    const auto usadas = N.first(static_cast<std::size_t>(u));
    const auto sitio = std::lower_bound(usadas.begin(), usadas.end(), elemento);
    const auto p = static_cast<int>(sitio - usadas.begin()) + 1;
    if (sitio != usadas.end() && *sitio == elemento) {
        columna = p;
        return 0;
    }
    if (u + 1 > c.capacidad) {
        linea_errores(msj::kEnDatos);
        linea_errores(std::string(clase == ClaseBarra::articulada ? msj::kArticuladasFueraRango
                                                                  : msj::kRigidasFueraRango) +
                      std::string(msj::kFueraRango) + n11(u + 1) + ")");
        linea_errores(std::string(msj::kParaEstadoBlanco) + n11(cuenta.caso) + std::string(msj::kCon) +
                      n11(c.capacidad) + std::string(msj::kCargas));
        return 1;
    }
    const auto f = static_cast<std::size_t>(filas);
    for (int q = u; q >= p; --q) {  // entries p..u move one up with their columns
        const auto destino = static_cast<std::size_t>(q);
        N[destino] = N[destino - 1];
        std::copy_n(F.begin() + static_cast<std::ptrdiff_t>((destino - 1) * f), f,
                    F.begin() + static_cast<std::ptrdiff_t>(destino * f));
    }
    N[static_cast<std::size_t>(p - 1)] = elemento;
    std::fill_n(F.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(p - 1) * f), f, 0.0);
    c.usadas = u + 1;
    columna = p;
    return 0;
}

// --- The stage and its steps ---

// MCVCAR = Modulo: Cálculo de VectoreS de CARga: the load vector of every simple case.
// Store:   reads TICA, NECU, NUDI, VGRA (engine's prefix, borrowed here and restored on every way out);
//          creates VCnn (zero-filled, max(NEQ, 1)) for every case and, while NEQ x NBANDA <= 60000, its copy
//          VCnnA; deletes a VCnnA left by an earlier run otherwise.
// Blocks:  reads NECS, NEQ, NBANDA; IESTADO tested after the pending messages (not 0: nothing done).
// Returns: 0 done (also when skipped, or stopped by a store failure: ERRIRR "MCVCAR" or of a step);
//          1 a data error (errors file): missing TICA, NECU or NUDI, or a case that failed. The load
//          vectors of the cases before it remain.
int MCVCAR() {
    store::ProcesaMensajesPendientes();
    if (store::estado_general.IESTADO != 0) return 0;
    store::EscBarraEstado(kPanelCargas, "TEXTO", estado_cargas::kInicio, 0);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) {
        store::ERRIRR("MCVCAR");
        return 0;
    }
    if (falta_alguno(msj::kEnDatos, msj::kAnchoFalta,
                     {{kTica, msj::kFaltaEstados},
                      {model::kNecu, msj::kFaltaEcuaciones},
                      {model::kNudi, msj::kFaltaNumeracion}}))
        return 1;
    if (!store::EXISTE_B(kVgra)) {
        store::ERRIRR("MCVCAR");
        return 0;
    }
    const auto& modelo = model::estado_modelo;
    VERIFICA(std::ssize(store::vista<const std::int32_t>(kTica)) >= std::int64_t{6} * modelo.NECS &&
                 std::ssize(store::vista<const double>(kVgra)) >= std::int64_t{3} * modelo.NECS,
             "TICA and VGRA hold every simple case");
    const bool copia_reducida = std::int64_t{modelo.NEQ} * modelo.NBANDA <= kMaximoCopiaReducida;
    for (int caso = 1; caso <= modelo.NECS; ++caso) {
        std::string vc;
        int posicion = 0;
        if (nombre_grupo(kBaseVectorCarga, caso, vc) != 0 ||
            store::CREA_C(vc, "D", std::max(modelo.NEQ, 1), 1, 1, posicion) != 0) {
            store::ERRIRR("MCVCAR");
            return 0;
        }
        if (CVCAR(caso) != 0) return 1;
        const std::string reducido = vc + std::string(kSufijoReducido);
        if ((store::EXISTE_B(reducido) && store::BORRA(reducido) != 0) ||
            (copia_reducida && store::COPIMD(vc, reducido) != 0)) {
            store::ERRIRR("MCVCAR");
            return 0;
        }
    }
    store::EscBarraEstado(kPanelCargas, "TEXTO", estado_cargas::kFin, 0);
    return 0;
}

// CVCAR = Cálculo del Vector de CARga: the load vector VCnn of one simple case (VCnn exists, zeros).
//   caso [in] simple case, 1..NECS
// Store:   reads TICA; the steps add to VCnn and fill NAnn/FAnn, NRnn/FRnn, which are shrunk to their
//          entries at the end (REDUCE), and the entry counts go to TICA(5) and TICA(6) when positive.
// Returns: 0 done, or stopped by a store failure (IESTADO 1 through ERRIRR); 1 a step found a data error.
// Notes:   the steps run in this order: nodal loads, self weight, loads on bars, thermal loads.
int CVCAR(int caso) {
    ContadoresCaso cuenta;
    cuenta.caso = caso;
    const std::int32_t con_nudos = tica(1, caso), con_peso = tica(2, caso);
    const std::int32_t con_barras = tica(3, caso), con_termicas = tica(4, caso);
    cuenta.T = std::max(con_barras, 0) + std::max(con_termicas, 0);
    // A data error ends the case with 1; a store failure inside a step (IESTADO set) ends it with 0
    for (int paso = 1; paso <= 4; ++paso) {
        int r = 0;
        if (paso == 1 && con_nudos > 0) r = MCOCP(caso);
        if (paso == 2 && con_peso > 0) r = MCPPRO(caso);
        if (paso == 3 && con_barras > 0) r = MCOCB(cuenta);
        if (paso == 4 && con_termicas > 0) r = MCOTE(cuenta);
        if (r != 0) return 1;
        if (store::estado_general.IESTADO != 0) return 0;
    }
    for (const ClaseBarra clase : {ClaseBarra::articulada, ClaseBarra::rigida}) {
        const CuentaEquivalentes& c = cuenta.de(clase);
        if (c.usadas <= 0) continue;
        std::string nombre_e, nombre_f;
        if (nombres_equivalentes(clase, caso, nombre_e, nombre_f) != 0 ||
            (c.usadas < c.capacidad && (store::REDUCE(nombre_e, c.capacidad - c.usadas, 0, 0) != 0 ||
                                        store::REDUCE(nombre_f, 0, c.capacidad - c.usadas, 0) != 0))) {
            store::ERRIRR("CVCAR");
            return 0;
        }
        tica(clase == ClaseBarra::articulada ? 5 : 6, caso) = c.usadas;
    }
    return 0;
}

// MCOCP = Modulo: COnversión de Cargas Puntuales: adds the nodal loads of a case to VCnn.
//   caso [in] simple case
// Store:   reads NCnn (labels) and FNnn (6 x loaded nodes, global axes), NUDI, NECU; adds to VCnn.
// Returns: 0 done (or ERRIRR "MCOCP" on a store failure); 1 NCnn or FNnn missing, or a label that names
//          no node ("Nudo cargado fuera de rango (").
// Notes:   zero components and loads on restrained degrees of freedom are not added.
int MCOCP(int caso) {
    std::string nc, fn;
    if (nombre_grupo(kBaseNudosCargados, caso, nc) != 0 || nombre_grupo(kBaseCargasNudos, caso, fn) != 0) {
        store::ERRIRR("MCOCP");
        return 0;
    }
    if (!store::EXISTE_B(fn) || !store::EXISTE_B(nc)) {
        linea_errores(msj::kEnDatos);
        linea_errores(msj::kFaltaFuerzasNudos);
        linea_errores(std::string(msj::kParaEstado) + n11(caso));
        return 1;
    }
    int filas = 0, cargados = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    VistasCarga v;
    if (store::TAMANO(fn, filas, cargados, np, tipo, palabras) != 0 || toma_vistas(caso, v) != 0) {
        store::ERRIRR("MCOCP");
        return 0;
    }
    const auto etiquetas = store::vista<const std::int32_t>(nc);
    const auto fuerzas = store::vista<const double>(fn);
    VERIFICA(std::ssize(etiquetas) >= cargados && filas >= model::estado_modelo.NGDL,
             "NCnn names every loaded node of FNnn, which holds NGDL values per node");
    for (int i = 1; i <= cargados; ++i) {
        const std::int32_t etiqueta = etiquetas[static_cast<std::size_t>(i - 1)];
        const std::int32_t nudo = nudo_interno(v, etiqueta);
        if (nudo == 0) {
            linea_errores(msj::kEnDatos);
            linea_errores(std::string(msj::kNudoFueraRango) + n11(etiqueta) + ")");
            linea_errores(std::string(msj::kParaEstado) + n11(caso));
            return 1;
        }
        for (int j = 1; j <= model::estado_modelo.NGDL; ++j) {
            const double valor = fuerzas[static_cast<std::size_t>((i - 1) * filas + (j - 1))];
            if (valor != 0.0) suma_carga(v, nudo, j, valor);
        }
    }
    return 0;
}

// MCPPRO = Modulo: Cargas de Peso PROpio: the self weight of a case, after checking its model arrays.
//   caso [in] simple case
// Returns: 0 done; 1 COOR, PROM, PROE or IGRU missing (reported, in that order), or MPPBAR failed.
int MCPPRO(int caso) {
    if (falta_alguno(msj::kEnDatos, msj::kAnchoFalta,
                     {{model::kCoor, msj::kFaltaCoordenadas},
                      {model::kProm, msj::kFaltaMateriales},
                      {model::kProe, msj::kFaltaPropiedades},
                      {model::kIgru, msj::kFaltaGrupos}}))
        return 1;
    return MPPBAR(caso);
}

// MPPBAR = Modulo: Peso Propio de BARras: W = L A Rho / 2 of every bar at each of its two nodes, as the
// forces VGRA(caso, d) W along the global axes (lumped: no end moments, for either bar kind).
//   caso [in] simple case
// Store:   reads IGRU, IEnn, COOR, NUDI, NECU, PROM (Rho, column 4), PROE (A, column 1), VGRA; adds to VCnn.
// Returns: 0 done (or ERRIRR "MPPBAR" on a store failure); 1 a group count out of range (the counts of
//          the groups may not add up past NE), a group of another kind than bars ("identificador
//          desconocido"), a missing IEnn, or a bar with an undefined node, material or property set.
// Notes:   L comes from the coordinates, not from LONG.
int MPPBAR(int caso) {
    const auto& modelo = model::estado_modelo;
    if (modelo.NGE < 1) return 0;
    VistasCarga v;
    if (toma_vistas(caso, v) != 0 || !store::EXISTE_B(kVgra)) {
        store::ERRIRR("MPPBAR");
        return 0;
    }
    const auto vgra = store::vista<const double>(kVgra);
    std::array<double, 3> gravedad{};
    for (int d = 1; d <= 3; ++d)
        gravedad[static_cast<std::size_t>(d - 1)] =
            vgra[static_cast<std::size_t>((d - 1) * modelo.NECS + (caso - 1))];
    int I = 0;
    for (int g = 1; g <= modelo.NGE; ++g) {
        GrupoCargado grupo;
        if (cabecera_grupo(v, g, I, caso, grupo) != 0) return 1;
        if (grupo.clase != 1 && grupo.clase != 2) {
            linea_errores(msj::kDatosParaAnalisis);
            linea_errores(msj::kInformacionGrupos);
            linea_errores(std::string(msj::kIdentificador) + n11(grupo.clase) + ")");
            linea_errores(std::string(msj::kParaGrupo) + n11(g));
            linea_errores(std::string(msj::kParaEstadoCargas) + n11(caso));
            return 1;
        }
        if (const int r = elementos_grupo(grupo); r != 0) {
            if (r == 2) {
                store::ERRIRR("MPPBAR");
                return 0;
            }
            linea_errores(msj::kEnDatosMinusculas);
            linea_errores(std::string(msj::kFaltaElementosGrupo) + n11(g));
            linea_errores(std::string(msj::kParaEstadoCargas) + n11(caso));
            return 1;
        }
        for (int j = 1; j <= grupo.ultimo - grupo.I; ++j) {
            Barra barra;
            if (barra_de(v, grupo, j, barra) != 0) return 1;
            const double W = 0.5 * barra.L * propiedad(v, barra.p, 1) * material(v, barra.m, 4);  // kN
            for (const std::int32_t nudo : {barra.n1, barra.n2})
                for (int d = 1; d <= 3; ++d)
                    suma_carga(v, nudo, d, gravedad[static_cast<std::size_t>(d - 1)] * W);
        }
        I = grupo.ultimo;
    }
    return 0;
}

}  // namespace analysis
