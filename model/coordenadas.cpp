// model/coordenadas.cpp: the section ">COORDENADAS" of the model data file: node lines with their labels
// and coordinates, the generation of rows, planes and blocks of nodes by increments ("L", "P", "E"
// lines), and the setting lines MODIFICAR NUDOS, SUMA and FACT. MLCOOR is called by MLDATOS after the
// analysis-type block; it calls the section search, the line reader (LEELIN), the store (CREA) and the
// message routines. Store: creates COOR and NUDI under the current prefix. Blocks: writes NU, NUMAX of
// EstadoModelo and IESTADO; reads NDIM and Capacidades.MAXNUD.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "input/lenguaje.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "model/nudos_interno.h"
#include "store/store.h"

namespace model {

namespace {

namespace ni = nudos_interno;
namespace msj = mensaje_nudos;

constexpr std::string_view kCabecera = ">COORDENADAS";
constexpr int kColumnas = 3;  // columns of the working coordinate table

// The reading state of LCOOR, from the start of the section to its end.
struct EstadoLcoor {
    TablasCoordenadas& tablas;
    std::int32_t desplazamiento = 0;                      // label offset of "MODIFICAR NUDOS"
    std::array<double, kColumnas> suma{};                 // SUMA(1..3), added to every coordinate read
    std::array<double, kColumnas> factor{1.0, 1.0, 1.0};  // FACT(1..3), coordinates and increments
    bool pendiente = false;  // the generation read a line that is none of its own: it is the next line
};

// One direction of a generation: count of nodes (or rows, or planes), label and coordinate increments.
struct Direccion {
    std::int32_t cuenta = 1;
    std::int32_t incremento = 0;
    std::array<double, kColumnas> delta{};
};

// Element of coordinate k of reading-order row fila in the working coordinate table.
std::size_t en_tabla(std::int32_t fila, int k) {
    return static_cast<std::size_t>(kColumnas * (fila - 1) + k - 1);
}

// COMNUC = COMprueba la NUmeración de un nudo (numbering step): the reading-order row of a new node with
// this label.
//   etiqueta [in]  the label, offset included
//   fila     [out] its row of the working coordinate table, 1..NU
//   linea    [in]  the number of the line that defines the node (its node line, or the generation's), kept
//                  with its row
// Blocks:  writes NU, NUMAX of EstadoModelo; IESTADO 1 on failure.
// Returns: 0 done; 1 a label outside 1..MAXNUD, a label defined before (naming the line that defined it:
//          the second coordinates would replace the first without a word), or no room for one more node
//          (messages shown, then "** ERROR ** En COMNUC").
// Notes:   a generated label below 1 is refused with the message of a node line's label.
int COMNUC(TablasCoordenadas& t, std::int64_t etiqueta, std::int32_t& fila, std::int32_t linea) {
    EstadoModelo& m = estado_modelo;
    if (etiqueta < 1) {
        ni::avisa({std::string(msj::kNudoPositivo) + std::to_string(etiqueta) + " *"});
        ni::falla_con(msj::kErrorComnuc);
        return 1;
    }
    if (etiqueta > t.capacidad) {
        ni::avisa({std::string(msj::kMemoriaNumeracion) + std::to_string(etiqueta),
                   std::string(msj::kRangoNumeracion) + std::to_string(t.capacidad)});
        ni::falla_con(msj::kErrorComnuc);
        return 1;
    }
    std::int32_t& r = t.por_etiqueta[static_cast<std::size_t>(etiqueta - 1)];
    if (r != 0) {
        ni::avisa({std::string(msj::kNudoRepetido) + std::to_string(etiqueta) +
                   std::string(msj::kPrimeraVez) + std::to_string(t.lineas[static_cast<std::size_t>(r - 1)]) +
                   ")"});
        ni::falla_con(msj::kErrorComnuc);
        return 1;
    }
    m.NUMAX = std::max(m.NUMAX, static_cast<std::int32_t>(etiqueta));
    if (m.NU + 1 > t.capacidad) {
        ni::avisa(
            {msj::kMemoriaCoordenadas, ni::con_numero(msj::kCabenCoordenadas, t.capacidad, 6) + " nudos"});
        ni::falla_con(msj::kErrorComnuc);
        return 1;
    }
    r = ++m.NU;
    t.lineas.push_back(linea);
    fila = r;
    return 0;
}

// The direction given by a generation line whose keyword stands at field p (checked by COGECO).
Direccion lee_direccion(const EstadoLcoor& e, int p, int ndim) {
    const input::LectorLineas& ll = input::lector_lineas;
    Direccion d;
    d.cuenta = ll.IVALCAM(p + 1);
    if (p + 2 <= ll.NCAMPOS) d.incremento = ll.IVALCAM(p + 2);
    for (int k = 1; k <= ndim; ++k)
        if (p + 2 + k <= ll.NCAMPOS)
            d.delta[static_cast<std::size_t>(k - 1)] =
                static_cast<double>(ll.RVALCAM(p + 2 + k)) * e.factor[static_cast<std::size_t>(k - 1)];
    return d;
}

// Reads the line after a generation line; 1 at the end of the file or on a read error, after the
// line and "** ERROR ** En GCOOR".
int lee_siguiente_generacion() {
    if (input::LEELIN() == 0) return 0;
    ni::avisa_linea();
    ni::falla_con(msj::kErrorGcoor);
    return 1;
}

// GCOOR = Genera COORdenadas: the nodes of a node line with "L", and of its "P" and "E" lines.
//   base   [in] the node line's label, offset included
//   origen [in] the node line's stored coordinates
// Blocks:  writes NU, NUMAX; IESTADO 1 on failure; sets e.pendiente when it read a line that is not its
//          own.
// Returns: 0 done; 1 a check of COGECO, a read or a numbering step failed, or the counts give more
//          labels than MAXNUD (their messages shown).
// Notes:   the "L" direction is the outermost loop; the first node is the node line's own; a generated
//          label that exists already is refused (COMNUC).
int GCOOR(EstadoLcoor& e, std::int64_t base, const std::array<double, kColumnas>& origen) {
    const int ndim = estado_modelo.NDIM;
    const std::int32_t linea = input::lector_lineas.NLINEA;  // the node line, before the P and E lines
    if (COGECO(ndim, ndim + 2) != 0) return 1;
    std::array<Direccion, 3> d;
    d[0] = lee_direccion(e, ndim + 2, ndim);
    if (!ni::generacion_cabe(d, 1, capacidades.MAXNUD, "nudos") || lee_siguiente_generacion() != 0) return 1;
    e.pendiente = true;
    if (ni::es_clave(1, "P")) {
        if (COGECO(ndim, 1) != 0) return 1;
        d[1] = lee_direccion(e, 1, ndim);
        if (!ni::generacion_cabe(d, 2, capacidades.MAXNUD, "nudos")) return 1;
        if (lee_siguiente_generacion() != 0) return 1;
        if (ni::es_clave(1, "E")) {
            if (COGECO(ndim, 1) != 0) return 1;
            d[2] = lee_direccion(e, 1, ndim);
            e.pendiente = false;
            if (!ni::generacion_cabe(d, 3, capacidades.MAXNUD, "nudos")) return 1;
        }
    }
    return ni::recorre_generacion(
        base, d, [&](std::int64_t etiqueta, std::int32_t a, std::int32_t b, std::int32_t c) {
            if (a == 0 && b == 0 && c == 0) return 0;  // the node line's own node, stored by it
            std::int32_t fila = 0;
            if (COMNUC(e.tablas, etiqueta, fila, linea) != 0) return 1;
            for (int k = 1; k <= ndim; ++k) {
                const auto i = static_cast<std::size_t>(k - 1);
                e.tablas.coordenadas[en_tabla(fila, k)] =
                    origen[i] + a * d[0].delta[i] + b * d[1].delta[i] + c * d[2].delta[i];
            }
            return 0;
        });
}

// A line whose field 1 is a word: MODIFICAR NUDOS, SUMA, FACT; any other word line is ignored.
// Returns 1 when a value of the three is not a number (refused with its message), else 0.
int lee_ajuste(EstadoLcoor& e) {
    const input::LectorLineas& ll = input::lector_lineas;
    const int n = ll.NCAMPOS;
    if (ni::es_modificar_nudos()) {
        if (n < 3)
            store::AVISOS("SEGUIR", msj::kFaltanDatosModificar);
        else if (input::comprueba_numeros(3, 3) != 0)
            return 1;
        else
            e.desplazamiento = ll.IVALCAM(3);
        return 0;
    }
    const bool suma = ni::es_clave(1, "SUMA");
    if ((suma || ni::es_clave(1, "FACT")) && input::comprueba_numeros(2, kColumnas + 1) != 0) return 1;
    if (suma) {
        for (int k = 1; k <= kColumnas; ++k)
            e.suma[static_cast<std::size_t>(k - 1)] = k + 1 <= n ? ll.DVALCAM(k + 1) : 0.0;
    } else if (ni::es_clave(1, "FACT")) {
        for (int k = 1; k <= kColumnas; ++k)
            e.factor[static_cast<std::size_t>(k - 1)] = k + 1 <= n ? ll.DVALCAM(k + 1) : 1.0;
    }
    return 0;
}

// The numbering by ascending label (ORCOOR): NUDI and the rows of COOR from the working tables.
// Returns the number of labels met, which equals NU in a consistent read.
std::int32_t numera_por_etiqueta(const TablasCoordenadas& t) {
    const EstadoModelo& m = estado_modelo;
    const auto nudi = store::vista<std::int32_t>(kNudi);
    const auto coor = store::vista<double>(kCoor);
    std::int32_t i = 0;
    for (std::int32_t l = 1; l <= m.NUMAX; ++l) {
        const std::int32_t r = t.por_etiqueta[static_cast<std::size_t>(l - 1)];
        nudi[static_cast<std::size_t>(l - 1)] = 0;
        if (r == 0) continue;
        nudi[static_cast<std::size_t>(l - 1)] = ++i;
        if (i > m.NU) continue;
        for (int k = 1; k <= m.NDIM; ++k)
            coor[static_cast<std::size_t>((k - 1) * m.NU + i - 1)] = t.coordenadas[en_tabla(r, k)];
    }
    return i;
}

// The first label of 1..NUMAX that no node has, or 0 when there is none.
std::int32_t primera_etiqueta_libre(const TablasCoordenadas& t) {
    const auto fin = t.por_etiqueta.begin() + estado_modelo.NUMAX;
    const auto libre = std::find(t.por_etiqueta.begin(), fin, 0);
    return libre == fin ? 0 : static_cast<std::int32_t>(libre - t.por_etiqueta.begin()) + 1;
}

}  // namespace

// MLCOOR = Modelo: Lee las COORdenadas: the section ">COORDENADAS" into COOR and NUDI.
// Store:   creates COOR (D, NU x NDIM: row i the internal node i) and NUDI (E, NUMAX x 1 x 1) under the
//          current prefix, when at least one node was read.
// Blocks:  writes NU, NUMAX (0 at the start, then the counts reached); reads NDIM, Capacidades.MAXNUD;
//          IESTADO 1 on an error.
// Notes:   the current line is taken when it is the header, otherwise the header is searched. A missing
//          section, or one without nodes, is reported and is no error. Internal numbers follow the
//          ascending labels; labels with gaps are refused (messages naming the first missing label, then
//          "** ERROR ** En lectura de coordenadas de Puntos Nodales") once the arrays are made. After an
//          error of the lines the arrays are made all the same from the nodes read.
void MLCOOR() {
    EstadoModelo& m = estado_modelo;
    store::EscBarraEstado(kPanelEstado, "TEXTO", msj::kEstadoCoordenadas, 0);
    m.NUMAX = 0;
    m.NU = 0;
    std::int32_t encontrado = 0;
    if (localiza_seccion(kCabecera, ReglaCabecera::al_inicio, true, encontrado) != 0) {
        ni::falla_con(msj::kErrorCoordenadas);
        return;
    }
    if (encontrado != 0) {
        store::AVISOS("SEGUIR", msj::kSinCoordenadas);
        return;
    }
    const std::int32_t capacidad = std::max(capacidades.MAXNUD, 0);
    TablasCoordenadas tablas{capacidad,
                             os::TablaCeros<double>(static_cast<std::size_t>(kColumnas) * capacidad),
                             os::TablaCeros<std::int32_t>(static_cast<std::size_t>(capacidad)),
                             {}};
    const int lectura = LCOOR(tablas);
    if (m.NU < 1 || m.NUMAX < 1) {
        store::AVISOS("SEGUIR", msj::kSinNudos);
        return;
    }
    if (store::crea<double>(kCoor, m.NU, m.NDIM) != 0 || store::crea<std::int32_t>(kNudi, m.NUMAX) != 0) {
        ni::falla_con(msj::kErrorCoordenadas);
        return;
    }
    if (const std::int32_t i = numera_por_etiqueta(tablas); i != m.NU) {
        ni::avisa({ni::con_numero(msj::kNudosLeidos, m.NU, 5) + ")",
                   ni::con_numero(msj::kNudosUsuario, i, 5) + ")"});
        ni::falla_con(msj::kEnOrcoor);
        return;
    }
    if (lectura != 0) return;
    if (const std::int32_t libre = primera_etiqueta_libre(tablas); libre != 0) {
        ni::avisa(
            {std::string(msj::kNudoNoDefinido) + std::to_string(libre),
             std::string(msj::kNumeracionSeguida) + std::to_string(m.NU) + std::string(msj::kSinHuecos)});
        ni::falla_con(msj::kErrorCoordenadas);
    }
}

// LCOOR = Lee las COORdenadas: the lines of the section, from the file's position to the line that ends
// it (its first field begins with "*" or ">"), which stays the current line.
//   tablas [in,out] the working tables (capacity MAXNUD, zero-filled on the first call): coordinates by
//                   reading-order row, row by label
// Blocks:  writes NU, NUMAX (raised as nodes appear); reads NDIM; IESTADO 1 on an error.
// Returns: 0 the section ended; 1 an error (the end of the file inside the section, a field 1 that is
//          neither a word nor an integer, a label below 1, a coordinate or a value of MODIFICAR NUDOS,
//          SUMA or FACT that is not a number, a numbering or generation failure, a field after the
//          coordinates other than "L"): messages shown, then the line and "** ERROR ** En
//          Lectura de coordenadas de Puntos Nodales (LCOOR)".
// Notes:   each coordinate is stored as value x FACT(k) + SUMA(k), a missing one as 0; a label read
//          again is refused, naming the line that defined it.
int LCOOR(TablasCoordenadas& tablas) {
    const input::LectorLineas& ll = input::lector_lineas;
    const int ndim = estado_modelo.NDIM;
    VERIFICA(ndim >= 1 && ndim <= kColumnas, "NDIM is 1 to 3");
    EstadoLcoor e{tablas};
    auto falla = [] {
        ni::avisa_linea();
        ni::falla_con(msj::kErrorLcoor);
        return 1;
    };
    for (;;) {
        if (!e.pendiente && input::LEELIN() != 0) return falla();
        e.pendiente = false;
        if (ni::es_tipo(1, input::kAlfa)) {
            if (ni::fin_de_seccion()) return 0;
            if (lee_ajuste(e) != 0) return falla();
            continue;
        }
        if (!ni::es_tipo(1, input::kEnte)) {
            ni::avisa({std::string(msj::kNudoEntero) + std::string(ll.TXT8CAM(1).vista()) + " *",
                       input::linea_leida()});
            return falla();
        }
        const std::int64_t etiqueta = std::int64_t{e.desplazamiento} + ll.IVALCAM(1);
        if (etiqueta < 1) {
            ni::avisa({std::string(msj::kNudoPositivo) + std::string(ll.CABCAM(1).vista()) + " *",
                       input::linea_leida()});
            return falla();
        }
        if (input::comprueba_numeros(2, ndim + 1) != 0) return falla();
        std::int32_t fila = 0;
        if (COMNUC(tablas, etiqueta, fila, ll.NLINEA) != 0) return falla();
        std::array<double, kColumnas> origen{};
        for (int k = 1; k <= std::min(ndim, ll.NCAMPOS - 1); ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            origen[i] = ll.DVALCAM(k + 1) * e.factor[i] + e.suma[i];
        }
        for (int k = 1; k <= ndim; ++k)
            tablas.coordenadas[en_tabla(fila, k)] = origen[static_cast<std::size_t>(k - 1)];
        if (ll.NCAMPOS <= ndim + 1) continue;
        if (!ni::es_clave(ndim + 2, "L")) {
            ni::avisa({msj::kSoloGeneracion, msj::kIdentificadorGeneracion});
            return falla();
        }
        if (GCOOR(e, etiqueta, origen) != 0) return falla();
    }
}

// COGECO = COmprueba la GEneración de COordenadas: the fields of a generation line.
//   ndim [in] coordinates per node, 1..3
//   p    [in] field of the keyword: NDIM + 2 for "L" on a node line, 1 for "P" and "E" lines
// Blocks:  reads the current line; IESTADO 1 on failure.
// Returns: 0 the line is sound; 1 the first failing check's message, then "** ERROR ** En COGECO":
//          field count not in p + 1 .. p + NDIM + 2, count not an integer or below 1, label increment not
//          an integer, a coordinate increment not a number.
int COGECO(int ndim, int p) {
    const input::LectorLineas& ll = input::lector_lineas;
    const int n = ll.NCAMPOS;
    auto falla = [](std::string_view mensaje) {
        store::AVISOS("SEGUIR", mensaje);
        ni::falla_con(msj::kErrorCogeco);
        return 1;
    };
    if (n <= p || n > p + ndim + 2) return falla(msj::kNumeroDatos);
    if (!ni::es_tipo(p + 1, input::kEnte)) return falla(msj::kGenerarEntero);
    if (ll.IVALCAM(p + 1) < 1) return falla(msj::kGenerarPositivo);
    if (p + 2 <= n && !ni::es_tipo(p + 2, input::kEnte)) return falla(msj::kIncrementoEntero);
    for (int k = 1; k <= ndim; ++k)
        if (p + 2 + k <= n && !ni::es_numero(p + 2 + k))
            return falla(msj::kIncrementoNumero[static_cast<std::size_t>(k - 1)]);
    return 0;
}

}  // namespace model
