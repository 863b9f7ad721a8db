// analysis/results/longitudes.cpp: the length of every bar and the area of every plane element, kept in
// the shared array LONG by element number. Called by the model reader (through its MLONG hook) after
// the element groups were read, and by the design model after it wrote a design.
// Calls the store, the message routines and the errors file. Store: reads COOR, NUDI, IGRU and IEnn
// (engine); creates or reuses LONG (shared). Blocks: reads EstadoModelo NE, NGE, NU, NUMAX, NDIM;
// writes EstadoGeneral.IESTADO on failure.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"

namespace analysis {

namespace {

namespace msj = mensaje_resultados;

// What the steps of one group read and write: the element rows of the group and the model arrays.
struct Grupo {
    int primero;                         // element number of its first element
    int n;                               // its element count
    int filas;                           // rows of its IEnn (>= n)
    std::span<const std::int32_t> ie;    // IEnn, column-major
    std::span<const double> coor;        // engine COOR, NU x NDIM, column-major
    std::span<const std::int32_t> nudi;  // engine row of each label
    std::span<double> longitudes;        // LONG
};

// The label in column c (1-based) of row k (1-based) of the group's IEnn.
std::int32_t etiqueta(const Grupo& g, int k, int c) {
    return g.ie[static_cast<std::size_t>((c - 1) * g.filas + (k - 1))];
}

// The engine row of a label, 0 when the label is outside 1..NUMAX or names no node.
std::int32_t nudo_interno(const Grupo& g, std::int32_t etiqueta) {
    if (etiqueta < 1 || etiqueta > static_cast<std::int64_t>(g.nudi.size())) return 0;
    const std::int32_t nudo = g.nudi[static_cast<std::size_t>(etiqueta - 1)];
    return nudo >= 1 && nudo <= model::estado_modelo.NU ? nudo : 0;
}

double coordenada(const Grupo& g, std::int32_t nudo, int d) {
    return g.coor[static_cast<std::size_t>((d - 1) * model::estado_modelo.NU + (nudo - 1))];
}

// The two-line report of a missing array, to the errors file.
void falta_informacion(std::string_view cabecera, std::string_view que) {
    linea_errores(cabecera);
    linea_errores(que);
}

// LONG with NE entries under the shared prefix, then the engine's prefix again.
int prepara_longitudes(int ne) {
    if (prefijo_compartido() != 0 || prepara_compartido(model::kLong, "D", ne, 1) != 0) return 1;
    return prefijo_motor();
}

// ELONG = Elementos: LONGitudes: the lengths of the elements of one bar group, over NDIM directions.
//   g [in,out] the group; LONG of its elements on exit, up to the first element with an undefined node
// Blocks:  writes IESTADO = 1 when an element names an undefined node (the rest of the group is left).
// Notes:   coincident nodes give length 0 here; the element stage refuses them.
void ELONG(Grupo& g) {
    const int ndim = model::estado_modelo.NDIM;
    for (int k = 1; k <= g.n; ++k) {
        const int e = g.primero + k - 1;
        const std::int32_t a = etiqueta(g, k, 1), b = etiqueta(g, k, 2);
        const std::int32_t P = nudo_interno(g, a), Q = nudo_interno(g, b);
        if (P == 0 || Q == 0) {
            // Shown as labels when a label names no possible node, else as engine rows
            const auto fuera = [&](std::int32_t l) { return l < 1 || l > std::ssize(g.nudi); };
            const bool etiquetas_malas = fuera(a) || fuera(b);
            const std::int32_t i = etiquetas_malas ? a : P, j = etiquetas_malas ? b : Q;
            auto& lineas = store::texto_mensajes.lineas;
            lineas[1] = msj::kNudoNoDefinido;
            lineas[2] = "   kEl =" + fileio::edita_i(e, 6) + ", nudoI =" + fileio::edita_i(i, 6) +
                        ", nudoJ =" + fileio::edita_i(j, 6);
            store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 70, 2);
            store::AVISOS("SEGUIR", msj::kEnElong);
            store::estado_general.IESTADO = 1;
            return;
        }
        double suma = 0.0;  // m2
        for (int d = 1; d <= ndim; ++d) {
            const double delta = coordenada(g, P, d) - coordenada(g, Q, d);
            suma += delta * delta;
        }
        g.longitudes[static_cast<std::size_t>(e - 1)] = std::sqrt(suma);
    }
}

// AREA: the areas of the elements of one plane group, from the four corner nodes in the plane X-Y:
//   A = |det1|/2 + |det2|/2, det1 and det2 twice the signed areas of triangles 1-2-3 and 3-4-1.
//   g [in,out] the group; LONG of its elements on exit, up to the first refused element
// Blocks:  IESTADO = 1 (through ERRIRR) for an undefined node or a clockwise or degenerate element.
void AREA(Grupo& g) {
    for (int k = 1; k <= g.n; ++k) {
        const int e = g.primero + k - 1;
        std::array<std::int32_t, 4> nudos{};
        for (int c = 1; c <= 4; ++c) {
            const std::int32_t l = etiqueta(g, k, c);
            nudos[static_cast<std::size_t>(c - 1)] = nudo_interno(g, l);
            if (nudos[static_cast<std::size_t>(c - 1)] == 0) {
                linea_errores(msj::kErrorAreas);
                linea_errores(std::string(msj::kExisteElemento) + std::to_string(e) + ")");
                linea_errores(std::string(msj::kConectadoNoDefinido) + std::to_string(l));
                store::ERRIRR("AREA");
                return;
            }
        }
        std::array<double, 4> X{}, Y{};
        for (std::size_t i = 0; i < 4; ++i) {
            X[i] = coordenada(g, nudos[i], 1);
            Y[i] = coordenada(g, nudos[i], 2);
        }
        const double det1 = (X[1] - X[0]) * (Y[2] - Y[1]) - (X[2] - X[1]) * (Y[1] - Y[0]);
        const double det2 = (X[3] - X[2]) * (Y[0] - Y[3]) - (X[0] - X[3]) * (Y[3] - Y[2]);
        if (det1 < 0.0 || det2 < 0.0 || det1 + det2 == 0.0) {
            registro_errores({msj::kAtencion});
            registro_errores({msj::kAreaElemento, static_cast<std::int32_t>(e), msj::kNegativaCero});
            registro_errores({"   det1= ", det1});
            registro_errores({"   det2= ", det2});
            registro_errores({"   det1+det2= ", det1 + det2});
            registro_errores({"   nudos: ", nudos[0], nudos[1], nudos[2], nudos[3]});
            registro_errores({"    coor: ", nudos[0], X[0], Y[0]});
            for (std::size_t i = 1; i < 4; ++i) registro_errores({"          ", nudos[i], X[i], Y[i]});
            store::ERRIRR("AREA");
            return;
        }
        g.longitudes[static_cast<std::size_t>(e - 1)] = std::abs(0.5 * det1) + std::abs(0.5 * det2);
    }
}

}  // namespace

// ELONKG = Elementos: LONgitudes por grupos: LONG of the elements of groups 1..NGE, group after group.
// Store:   reads COOR, NUDI, IGRU, IEnn under the current (engine's) prefix; writes LONG (shared).
// Blocks:  reads NGE, NE, NU, NDIM; IESTADO = 1 when a group fails (ELONG, AREA or an unknown kind).
// Returns: 0 every group was visited; 1 stopped at a missing IEnn (errors-file report) or an unknown
//          kind (report and ERRIRR), later groups not computed.
// Notes:   a bar or plane group that fails leaves the rest of it as it was and the loop goes on.
int ELONKG() {
    const auto& modelo = model::estado_modelo;
    int primero = 1;
    for (int numero = 1; numero <= modelo.NGE; ++numero) {
        const auto igru = store::vista<const std::int32_t>(model::kIgru);
        VERIFICA(static_cast<std::int64_t>(igru.size()) >= 4LL * numero, "IGRU holds a column per group");
        const std::int32_t clase = igru[static_cast<std::size_t>(4 * (numero - 1))];
        const std::int32_t n = igru[static_cast<std::size_t>(4 * (numero - 1) + 1)];
        VERIFICA(n >= 0 && primero - 1 + n <= modelo.NE, "the groups hold at most NE elements");
        std::string nombre;
        if (nombre_grupo(kBaseElementos, numero, nombre) != 0) {
            store::ERRIRR("ELONKG");
            return 1;
        }
        if (!store::EXISTE_B(nombre)) {
            falta_informacion(msj::kErrorLongitudes,
                              std::string(msj::kFaltaElementosGrupo) + fileio::edita_i(numero, 11));
            return 1;
        }
        if (clase < 1 || clase > 3) {
            linea_errores(msj::kErrorLongitudes);
            linea_errores(msj::kGruposInfo);
            linea_errores(std::string(msj::kIdentificador) + std::to_string(clase) + ")");
            linea_errores(std::string(msj::kParaGrupo) + std::to_string(numero));
            store::ERRIRR("ELONKG");
            return 1;
        }
        int filas = 0, columnas = 0, planos = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(nombre, filas, columnas, planos, tipo, palabras) != 0) {
            store::ERRIRR("ELONKG");
            return 1;
        }
        VERIFICA(filas >= n && columnas >= (clase == 3 ? 4 : 2), "IEnn holds a row of nodes per element");
        Grupo g{primero,
                n,
                filas,
                store::vista<const std::int32_t>(nombre),
                store::vista<const double>(model::kCoor),
                store::vista<const std::int32_t>(model::kNudi),
                store::vista<double>(model::kLong)};
        VERIFICA(std::ssize(g.coor) >= std::int64_t{modelo.NU} * modelo.NDIM, "COOR holds NU x NDIM values");
        if (clase == 3)
            AREA(g);
        else
            ELONG(g);
        primero += n;
    }
    return 0;
}

// MLONG = Modelo: LONGitudes: LONG(e), the length of bar e or the area of plane element e, for every
// element of the model, from the engine's node coordinates.
// Store:   reads COOR, NUDI, IGRU, IEnn (engine's prefix); creates LONG (shared, D, NE) or reuses the
//          existing one of NE entries. May move arrays.
// Blocks:  reads EstadoModelo; IESTADO = 1 through a failing group or a store failure (ERRIRR MLONG).
// Notes:   a missing COOR, NUDI, IGRU or IEnn is reported to the errors file only and ends the routine,
//          IESTADO untouched; elements not reached keep their LONG values. The caller's prefix is current
//          again on return. NDIM is the model's (3), as the model query answers it.
void MLONG() {
    const store::PrefijoPrestado guardado;
    if (guardado.estado() != 0 || prefijo_motor() != 0) {
        store::ERRIRR("MLONG");
        return;
    }
    const std::array<std::pair<std::string_view, std::string_view>, 3> requeridos = {
        {{model::kCoor, msj::kFaltaCoordenadas},
         {model::kNudi, msj::kFaltaNumeracion},
         {model::kIgru, msj::kFaltaGrupos}}};
    for (const auto& [nombre, que] : requeridos) {
        if (!store::EXISTE_B(nombre)) {
            falta_informacion(msj::kErrorLongitudes, std::string(msj::kFaltaInformacion) + std::string(que));
            return;
        }
    }
    if (model::estado_modelo.NE < 1) return;
    if (prepara_longitudes(model::estado_modelo.NE) != 0) {
        store::ERRIRR("MLONG");
        return;
    }
    static_cast<void>(ELONKG());
}

}  // namespace analysis
