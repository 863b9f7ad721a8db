// analysis/matrices_elementos.cpp: the element-matrix stage: checks the model arrays, makes the element-
// matrix file IERI (or keeps the matrices in the store), runs the element routine of every group, and the
// block loop that the three element routines share (work arrays, IERI records).
// Called by the analysis driver and the non-linear steps; calls MRBNAE, MRBNRE, MREPTD, the store, the
// file manager and the message routines. Store: reads NECU, NUDI, COOR, IGRU, IEnn (engine), PROM, PROE,
// LONG (shared), ESF_A; creates and deletes the work arrays ML, RIG, RIL, ST, STRI, DBST, DBNE.
// Blocks: reads EstadoModelo, ParamsAnalisis, Ficheros.IUERR; IESTADO through ERRIRR.
#include "analysis/matrices_elementos.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "analysis/barra_arqueada.h"
#include "analysis/barras_articuladas.h"
#include "analysis/barras_rigidas.h"
#include "analysis/elementos_planos.h"
#include "analysis/matrices_elementos_interno.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

namespace {

constexpr std::string_view kInicio = "Cálculo matrices rigidez elementos ...";
constexpr std::string_view kError1 = "Error (1) en cálculo matrices rigidez elementos";
constexpr std::string_view kError2 = "Error (2) en cálculo matrices rigidez elementos";
constexpr std::string_view kFin = "Fin cálculo matrices rigidez elementos";
constexpr std::string_view kErrorDatos = " ** ERROR ** en datos para analisis";

// One work array of a kind: its name and shape (the last dimension counts the block's elements).
struct ArregloTrabajo {
    std::string_view nombre;
    std::string_view tipo;
    int d1, d2, d3;
};

// The five work arrays of a kind, in the order of the fields 5 to 9 of a record.
std::array<ArregloTrabajo, 5> arreglos_trabajo(int clase, int nudos, int nblox) {
    const FormaBloque f = forma_bloque(clase, nudos);
    const ArregloTrabajo ml{kMl, "E", f.ndofe, nblox, 1};
    const ArregloTrabajo rig{kRig, "D", f.nrig, nblox, 1};
    if (clase == 1)
        return {ml, rig, {kStri, "D", 6, nblox, 1}, {kSt, "D", 6, nblox, 1}, {kRil, "D", 21, nblox, 1}};
    if (clase == 2)
        return {ml, rig, {kStri, "D", 12, 12, nblox}, {kSt, "D", 3, 3, nblox}, {kRil, "D", 78, nblox, 1}};
    return {ml,
            rig,
            {kDbst, "D", 3, 3 * nudos, 4 * nblox},
            {kDbne, "D", 3, 3 * nudos, (nudos + 1) * nblox},
            {kSt, "D", 3, 3, nblox}};
}

// One record of IERI for the block of kb elements ending with element e; 0 written, 1 failed (the
// three-line message shown; none when the system refused the file: the program names it).
int escribe_bloque(const GrupoElementos& g, const Trabajo& t, int kb, int e, std::string_view rutina) {
    const std::array<std::int32_t, 4> cabecera = {kb, e, t.forma.ndofe, t.forma.nrig};
    const int ios = fileio::escribe_sin_formato(
        g.unidad, {std::as_bytes(std::span(cabecera)), std::as_bytes(t.ml), std::as_bytes(t.rig),
                   std::as_bytes(t.campo7), std::as_bytes(t.campo8), std::as_bytes(t.campo9)});
    if (ios <= 0) return 0;
    if (store::escritura_rechazada(g.unidad)) return 1;
    auto& l = store::texto_mensajes.lineas;
    l[1] = "** ERROR ** en datos para el analisis (" + std::string(rutina) + ")";
    l[2] = "   Error en escritura del archivo IERI (IOSTAT =" + fileio::edita_i(ios, 6) + ")";
    l[3] = "   Unidad:" + fileio::edita_i(g.unidad, 4) +
           "), para los elementos: " + fileio::edita_i(e - kb + 1, 8) + " a " + fileio::edita_i(e, 8);
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 3);
    return 1;
}

// The element counts of IGRU against NE and the nodes per element of every group, before any matrix is
// made; 0 right, 1 wrong (errors-file lines).
int comprueba_grupos() {
    const auto& modelo = model::estado_modelo;
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    VERIFICA(std::ssize(igru) >= 4LL * modelo.NGE, "IGRU holds a column per group");
    std::int64_t suma = 0;
    for (int g = 1; g <= modelo.NGE; ++g) {
        const std::int32_t clase = igru[static_cast<std::size_t>(4 * (g - 1))];
        const std::int32_t nelg = igru[static_cast<std::size_t>(4 * (g - 1) + 1)];
        const std::int32_t nudos = igru[static_cast<std::size_t>(4 * (g - 1) + 3)];
        if (nelg < 0 || suma + nelg > modelo.NE) {
            lineas_errores({kErrorDatos,
                            "    Hay un numero elemento  fuera de rango (" + texto_entero(nelg) + ")",
                            "    para el grupo" + texto_entero(g)});
            return 1;
        }
        const bool bien = clase == 1 || clase == 2 ? nudos == 2 : clase != 3 || (nudos >= 4 && nudos <= 8);
        if (!bien) {
            lineas_errores({kErrorDatos,
                            "    Hay un tipo de elementos con numero de nudos fuera de rango (" +
                                texto_entero(nudos) + ")",
                            "    para el grupo" + texto_entero(g)});
            return 1;
        }
        suma += nelg;
    }
    if (suma != modelo.NE) {
        lineas_errores({kErrorDatos, "    Los grupos suman" + texto_entero(suma) + " elementos",
                        "    y el modelo tiene" + texto_entero(modelo.NE)});
        return 1;
    }
    return 0;
}

// Step 2 of the stage: the first missing input array, reported; 0 all there, 1 one missing.
int faltan_datos() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRequeridos = {{
        {model::kNecu, "numeros de ecuaciones"},
        {model::kNudi, "numeracion de nudos"},
        {model::kCoor, "coordenadas"},
        {model::kProm, "propiedades de materiales"},
        {model::kProe, "propiedades de elementos"},
        {model::kIgru, "grupos de elementos"},
    }};
    for (const auto& [nombre, que] : kRequeridos) {
        if (store::EXISTE_B(nombre)) continue;
        lineas_errores(
            {"** ERROR ** En datos para analisis", "   Falta informacion de " + store::rellena(que, 25)});
        return 1;
    }
    return 0;
}

}  // namespace

// forma_bloque: rows per element column of the fields 5 to 9 for kind 1, 2 or 3 (n nodes).
FormaBloque forma_bloque(int clase, int nudos) {
    if (clase == 1) return {6, 21, 6, 6, 21};
    if (clase == 2) return {12, 78, 144, 9, 78};
    const int d = 3 * nudos;
    return {d, d * (d + 1) / 2, 36 * nudos, 9 * nudos * (nudos + 1), 9};
}

// rigidez_geometrica_activa: TIPAN "NOLI" or "ESTG" and GFA "FEST" or "MRG", blank padded to 4.
bool rigidez_geometrica_activa() {
    const auto& p = store::params_analisis;
    const bool no_lineal = store::iguales(p.TIPAN.vista(), "NOLI") || store::iguales(p.TIPAN.vista(), "ESTG");
    return no_lineal && (store::iguales(p.GFA.vista(), "FEST") || store::iguales(p.GFA.vista(), "MRG"));
}

// en_almacen: NGE <= 1 and NBLOX >= NE: the element matrices stay in the store and no IERI is made.
bool en_almacen() {
    const auto& modelo = model::estado_modelo;
    return modelo.NGE <= 1 && modelo.NBLOX >= modelo.NE;
}

// vistas_elementos: the views of the model arrays for group g; VERIFICA that each holds what is read from it.
VistasModelo vistas_elementos(const GrupoElementos& g) {
    const auto& modelo = model::estado_modelo;
    VistasModelo v{
        store::vista<const std::int32_t>(model::kNecu), store::vista<const std::int32_t>(model::kNudi),
        store::vista<const double>(model::kCoor),       store::vista<const double>(model::kProm),
        store::vista<const double>(model::kProe),       store::vista<const double>(model::kLong),
        store::vista<const std::int32_t>(g.ie),         {}};
    if (g.geometrica != 0) v.esf_a = store::vista<const double>(kEsfA);
    VERIFICA(std::ssize(v.necu) >= std::int64_t{modelo.NU} * modelo.NGDL && modelo.NGDL >= 6,
             "NECU is NU x 6");
    VERIFICA(std::ssize(v.nudi) >= modelo.NUMAX, "NUDI holds NUMAX labels");
    VERIFICA(std::ssize(v.coor) >= std::int64_t{modelo.NU} * modelo.NDIM && modelo.NDIM >= 3,
             "COOR is NU x 3");
    VERIFICA(std::ssize(v.prom) >= std::int64_t{modelo.NPM} * modelo.NIM && modelo.NIM >= 3,
             "PROM is NPM x 8");
    VERIFICA(std::ssize(v.proe) >= std::int64_t{modelo.NPG} * modelo.NIP && modelo.NIP >= 6,
             "PROE is NPG x 22");
    VERIFICA(std::ssize(v.longitudes) >= modelo.NE, "LONG holds NE values");
    VERIFICA(std::ssize(v.ie) >= std::int64_t{g.filas_ie} * g.columnas_ie, "IEnn has its rows and columns");
    VERIFICA(g.geometrica == 0 || std::ssize(v.esf_a) >= std::int64_t{g.d1} * g.d2 * modelo.NE,
             "ESF_A is d1 x d2 x NE");
    return v;
}

std::int32_t dato_elemento(const GrupoElementos& g, const VistasModelo& v, int il, int c) {
    return v.ie[static_cast<std::size_t>((c - 1) * g.filas_ie + (il - 1))];
}

double material(const VistasModelo& v, int m, int c) {
    return v.prom[static_cast<std::size_t>((c - 1) * model::estado_modelo.NPM + (m - 1))];
}

double propiedad(const VistasModelo& v, int p, int c) {
    return v.proe[static_cast<std::size_t>((c - 1) * model::estado_modelo.NPG + (p - 1))];
}

double coordenada(const VistasModelo& v, int n, int d) {
    return v.coor[static_cast<std::size_t>((d - 1) * model::estado_modelo.NU + (n - 1))];
}

std::int32_t ecuacion(const VistasModelo& v, int n, int j) {
    return v.necu[static_cast<std::size_t>((j - 1) * model::estado_modelo.NU + (n - 1))];
}

double esfuerzo_acumulado(const GrupoElementos& g, const VistasModelo& v, int e, int i) {
    if (g.geometrica == 0) return 0.0;
    return v.esf_a[static_cast<std::size_t>(std::int64_t{e - 1} * g.d1 * g.d2 + (i - 1))];
}

// nudo_elemento: the internal node named by node column c of element e (row il of its group).
// Returns: the internal node 1..NU; 0 when the label is outside 1..NUMAX or names no node (errors-file
//          lines naming the element and the label).
int nudo_elemento(const GrupoElementos& g, const VistasModelo& v, int e, int il, int c) {
    const std::int32_t etiqueta = dato_elemento(g, v, il, c);
    const std::int32_t nudo =
        etiqueta >= 1 && etiqueta <= std::ssize(v.nudi) ? v.nudi[static_cast<std::size_t>(etiqueta - 1)] : 0;
    if (nudo >= 1 && nudo <= model::estado_modelo.NU) return nudo;
    lineas_errores({kErrorDatos, "    Hay un nudo conectado al elemento" + texto_entero(e),
                    "    cuya numeracion interna esta fuera de rango (" + texto_entero(etiqueta) + ")"});
    return 0;
}

// recorre_grupo: the steps common to the element routines, for one group.
//   g      [in] the group;  clase [in] its kind, 1..3 (chooses the work arrays and the record layout)
//   rutina [in] "MRBNAE", "MRBNRE" or "MREPTD": named in the write-error message and in ERRIRR
//   paso   [in] fills column kb of the work arrays for element e (row il) from the model's views
// Store:   creates ML, RIG and the three arrays of the kind (CREA_C, zero-filled, NBLOX columns); with
//          the file deletes them at the end, else leaves them with one column per element.
// Returns: hecho every element done, or a stop asked by paso; fallo paso failed or a record could not be
//          written (message shown); almacen a store failure (ERRIRR(rutina), IESTADO 1).
// Notes:   with the file a record goes out when the block is full and after the last element; a block
//          cut short by a failure or a stop is not written. A group without elements makes nothing.
FinGrupo recorre_grupo(const GrupoElementos& g, int clase, std::string_view rutina,
                       const PasoElemento& paso) {
    if (g.ultimo < g.primero) return FinGrupo::hecho;
    const auto arreglos = arreglos_trabajo(clase, g.nudos, g.nblox);
    for (const ArregloTrabajo& a : arreglos) {
        int posicion = 0;
        if (store::CREA_C(a.nombre, a.tipo, a.d1, a.d2, a.d3, posicion) != 0) {
            store::ERRIRR(rutina);
            return FinGrupo::almacen;
        }
    }
    const Trabajo t{forma_bloque(clase, g.nudos),
                    store::vista<std::int32_t>(arreglos[0].nombre),
                    store::vista<double>(arreglos[1].nombre),
                    store::vista<double>(arreglos[2].nombre),
                    store::vista<double>(arreglos[3].nombre),
                    store::vista<double>(arreglos[4].nombre)};
    const VistasModelo vistas = vistas_elementos(g);
    FinGrupo fin = FinGrupo::hecho;
    int kb = 0;
    for (int e = g.primero; e <= g.ultimo; ++e) {
        ++kb;
        const Paso resultado = paso(e, e - g.primero + 1, kb, t, vistas);
        if (resultado == Paso::falla) fin = FinGrupo::fallo;
        if (resultado != Paso::sigue) break;
        if (g.archivo == 0 || (kb < g.nblox && e < g.ultimo)) continue;
        if (escribe_bloque(g, t, kb, e, rutina) != 0) {
            fin = FinGrupo::fallo;
            break;
        }
        std::ranges::fill(t.ml, 0);
        for (const std::span<double> s : {t.rig, t.campo7, t.campo8, t.campo9}) std::ranges::fill(s, 0.0);
        kb = 0;
    }
    if (g.archivo == 0) return fin;
    for (const ArregloTrabajo& a : arreglos) {
        if (store::BORRA(a.nombre) != 0) {
            store::ERRIRR(rutina);
            return FinGrupo::almacen;
        }
    }
    return fin;
}

std::string texto_entero(std::int64_t valor) { return fileio::edita_i(valor, 11); }

std::string texto_real(double valor) { return fileio::edita_1pe(valor, 13, 5); }

void lineas_errores(std::initializer_list<std::string_view> lineas) {
    for (const std::string_view l : lineas) linea_errores(l);
}

// mrGruposE = Matrices de Rigidez por GRUPOS de Elementos: runs the element routine of every group.
//   plantilla [in] what every group shares: the IERI unit and file flag, NBLOX, the geometric-stiffness
//                  flag and the first two dimensions of ESF_A
// Store:   reads IGRU and each IEnn (engine prefix); the element routines make the work arrays.
// Returns: 0 every group done (also after a store failure: ERRIRR("mrGruposE"), IESTADO 1, the loop
//          ends there); 1 a missing IEnn or an unknown kind (errors file), a failing pin-jointed or plane
//          group (at once), or a failing rigid-jointed group (the later groups are still computed).
// Notes:   a group without elements has no IEnn and is passed over.
int mrGruposE(GrupoElementos plantilla) {
    const auto& modelo = model::estado_modelo;
    int fallo_rigidas = 0;
    int cuenta = 0;
    for (int grupo = 1; grupo <= modelo.NGE; ++grupo) {
        const auto igru = store::vista<const std::int32_t>(model::kIgru);
        const std::int32_t clase = igru[static_cast<std::size_t>(4 * (grupo - 1))];
        const std::int32_t nelg = igru[static_cast<std::size_t>(4 * (grupo - 1) + 1)];
        GrupoElementos g = plantilla;
        g.grupo = grupo;
        g.primero = cuenta + 1;
        g.ultimo = cuenta + nelg;
        g.clase_plana = igru[static_cast<std::size_t>(4 * (grupo - 1) + 2)];
        g.nudos = igru[static_cast<std::size_t>(4 * (grupo - 1) + 3)];
        cuenta += nelg;
        if (clase < 1 || clase > 3) {
            lineas_errores({kErrorDatos, "    Tipo de elementos desconocido (" + texto_entero(clase) + ")",
                            "    Para el grupo" + texto_entero(grupo)});
            return 1;
        }
        if (nelg == 0) continue;
        if (nombre_grupo(kBaseElementos, grupo, g.ie) != 0) {
            store::ERRIRR("mrGruposE");
            return 0;
        }
        if (!store::EXISTE_B(g.ie)) {
            lineas_errores(
                {kErrorDatos, "    Falta informacion de los elementos del grupo" + texto_entero(grupo)});
            return 1;
        }
        int planos = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(g.ie, g.filas_ie, g.columnas_ie, planos, tipo, palabras) != 0) {
            store::ERRIRR("mrGruposE");
            return 0;
        }
        VERIFICA(g.filas_ie >= nelg && g.columnas_ie >= g.nudos + (clase == 2 ? 3 : 2),
                 "IEnn holds a row of nodes, material and property set per element");
        if (clase == 1 && MRBNAE(g) != 0) return 1;
        if (clase == 2 && MRBNRE(g) != 0) fallo_rigidas = 1;
        if (clase == 3 && MREPTD(g) != 0) return 1;
    }
    return fallo_rigidas;
}

// mrELEMS = Matrices de Rigidez de los ELEMentoS: the element-matrix stage of the analysis road.
// Store:   checks NECU, NUDI, COOR, PROM, PROE, IGRU (and ESF_A while the geometric stiffness is active);
//          deletes IERI, then writes it (NGE > 1 or NBLOX < NE) or leaves the work arrays in the store.
// Blocks:  reads EstadoModelo (NE, NGE, NBLOX), ParamsAnalisis (TIPAN, GFA); IESTADO 1 through ERRIRR.
// Returns: 0 done, or ended after an irrecoverable error (IESTADO 1, ERRIRR "mrELEMS"), or after the
//          missing-forces warning (no matrices); 1 a missing array or wrong group counts ("Error (1)" in
//          the status bar), or a failing group ("Error (2)").
// Notes:   the caller's owner prefix is current again on return. A failed stage leaves IERI closed with
//          the records written before the failure.
int mrELEMS() {
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) {
        store::ERRIRR("mrELEMS");
        return 0;
    }
    store::EscBarraEstado(kPanelMotor, "TEXTO", kInicio, 0);
    if (faltan_datos() != 0 || comprueba_grupos() != 0) {
        store::EscBarraEstado(kPanelMotor, "TEXTO", kError1, 0);
        return 1;
    }
    int existe = 0;
    if (store::EXISTF(kArchivoMatrices, existe) != 0 ||
        (existe != 0 && store::BORRAF(kArchivoMatrices) != 0)) {
        store::ERRIRR("mrELEMS");
        return 0;
    }
    const auto& modelo = model::estado_modelo;
    GrupoElementos plantilla;
    plantilla.geometrica = rigidez_geometrica_activa() ? 1 : 0;
    plantilla.moviles = estado_nudos_moviles.matrices;
    if (plantilla.geometrica != 0 && !store::EXISTE_B(kEsfA)) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = " *** ATENCION en análisis";
        l[2] = "    Falta información de esfuerzos acumulados";
        l[3] = "    para cálculo de metrices de rigidez geométricas";
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 60, 3);
        return 0;
    }
    if (int posicion = 0; store::BUSCA(model::kLong, posicion) != 0) {
        store::ERRIRR("mrELEMS");
        return 0;
    }
    VERIFICA(modelo.NBLOX >= 1 || modelo.NE == 0, "NBLOX >= 1 from the memory plan");
    plantilla.nblox = std::max(modelo.NBLOX, 1);
    plantilla.archivo = en_almacen() ? 0 : 1;
    if (plantilla.archivo != 0) {
        const std::int64_t recl = 2 * (1936 * std::int64_t{modelo.NBLOX} + 4);
        const int longitud =
            static_cast<int>(std::min<std::int64_t>(recl, std::numeric_limits<std::int32_t>::max()));
        if (store::CREAF(kArchivoMatrices, 'U', plantilla.unidad, longitud) != 0 ||
            fileio::rebobina(plantilla.unidad) != 0) {
            store::ERRIRR("mrELEMS");
            return 0;
        }
    }
    if (plantilla.geometrica != 0) {
        int planos = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(kEsfA, plantilla.d1, plantilla.d2, planos, tipo, palabras) != 0) {
            store::ERRIRR("mrELEMS");
            return 0;
        }
    }
    const int resultado = mrGruposE(plantilla);
    if (plantilla.archivo != 0 && store::CIERRA(kArchivoMatrices) != 0) {
        store::ERRIRR("mrELEMS");
        return 0;
    }
    if (resultado != 0) {
        store::EscBarraEstado(kPanelMotor, "TEXTO", kError2, 0);
        return 1;
    }
    store::EscBarraEstado(kPanelMotor, "TEXTO", kFin, 0);
    return 0;
}

}  // namespace analysis
