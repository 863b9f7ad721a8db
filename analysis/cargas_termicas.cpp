// analysis/cargas_termicas.cpp: the thermal step of the load-vector stage (MCOTE, its walk MCOTEG and
// the rigid-jointed group step MCOTER) and the rigid-jointed bar procedures that the loads on bars use
// too: local axes, the local stiffness RILO, the condensation of released ends and the distribution of
// a bar's fixed-end forces. Called by CVCAR (vectores_carga.cpp) and cocbr (cargas_barras.cpp).
// Store: reads NTnn/FTnn, COOR, NUDI, NECU, IGRU, IEnn, CAnn, LNnn, PROM/PROE (shared); adds to VCnn,
// NAnn/FAnn, NRnn/FRnn. Blocks: reads EstadoModelo (NU, NE, NGE); IESTADO 1 on a mechanism or through
// ERRIRR.
#include "analysis/cargas_termicas.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "analysis/cargas_interno.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

namespace msj = mensaje_cargas;
namespace mst = mensaje_termicas;

namespace {

// The thermal loads of one case, copied out of NTnn and FTnn.
struct CargasTermicas {
    std::vector<std::int32_t> elementos;  // NTnn
    std::vector<double> incrementos;      // FTnn(1, i)
};

// N = E A Alfa dT of a heated bar.
double axil_termico(const VistasCarga& v, const Barra& barra, double incremento) {
    return material(v, barra.m, 1) * propiedad(v, barra.p, 1) * material(v, barra.m, 5) * incremento;
}

// The pin-jointed bars of group `grupo` heated in the case: -N x at node 1 and +N x at node 2 of VCnn,
// (N, -N) added to their FAnn column. k advances over the group's loads. Returns 0, 1 data error, 2 stop.
int termicas_articuladas(ContadoresCaso& cuenta, VistasCarga& v, const GrupoCargado& grupo,
                         const CargasTermicas& cargas, int& k) {
    std::string fa;
    if (nombre_grupo(kBaseFuerzasArticuladas, cuenta.caso, fa) != 0) {
        store::ERRIRR("MCOTEG");
        return 2;
    }
    for (;;) {
        std::int32_t e = 0;
        const Siguiente s =
            siguiente_carga(cargas.elementos, grupo, cuenta.caso, mst::kSobreBarraFueraRango, k, e);
        if (s == Siguiente::fin) break;
        if (s == Siguiente::error) return 1;
        const double incremento = cargas.incrementos[static_cast<std::size_t>(k - 1)];
        Barra barra;
        if (barra_de(v, grupo, e - grupo.I, barra) != 0 || eje_de_barra(barra) != 0) return 1;
        int p = 0;
        if (const int r = columna_equivalente(cuenta, ClaseBarra::articulada, e, p); r != 0) {
            if (r == 2) store::ERRIRR("MCOTEG");
            return r;
        }
        const double N = axil_termico(v, barra, incremento);  // kN
        for (int d = 1; d <= 3; ++d) {
            const double x = barra.x[static_cast<std::size_t>(d - 1)];
            suma_carga(v, barra.n1, d, -N * x);
            suma_carga(v, barra.n2, d, N * x);
        }
        const auto FA = store::vista<double>(fa);
        FA[static_cast<std::size_t>(2 * (p - 1))] += N;
        FA[static_cast<std::size_t>(2 * (p - 1) + 1)] -= N;
    }
    return 0;
}

// MCOTER = Modulo: COnversión de cargas TErmicas, barras Rígidas: the heated bars of one rigid-jointed
// group: f = (N, 0, ..., -N, 0, ...) in local axes, released ends condensed, into FRnn and VCnn.
//   k [in,out] thermal loads processed in the case
// Returns: 0 done; 1 a data error (CAnn or LNnn missing, a load before the group, a bar that cannot be
//          used, a mechanism); 2 a store failure (ERRIRR "MCOTER").
int MCOTER(ContadoresCaso& cuenta, VistasCarga& v, const GrupoCargado& grupo, const CargasTermicas& cargas,
           int& k) {
    DatosRigidos datos;
    if (const int r = toma_rigidos(grupo, mst::kFaltaLiberaciones, datos); r != 0) {
        if (r == 2) store::ERRIRR("MCOTER");
        return r;
    }
    for (;;) {
        std::int32_t e = 0;
        const Siguiente s =
            siguiente_carga(cargas.elementos, grupo, cuenta.caso, mst::kEnElementoFueraRango, k, e);
        if (s == Siguiente::fin) break;
        if (s == Siguiente::error) return 1;
        const double incremento = cargas.incrementos[static_cast<std::size_t>(k - 1)];
        Barra barra;
        Rotacion R{};
        if (barra_de(v, grupo, e - grupo.I, barra) != 0 || ejes_locales(v, grupo, datos, barra, R) != 0)
            return 1;
        VectorBarra f{};
        const double N = axil_termico(v, barra, incremento);
        f[0] = N;
        f[6] = -N;
        if (const int r = reparte_rigida(cuenta, v, datos, barra, R, f, "MCOTER"); r != 0) return r;
    }
    return 0;
}

// MCOTEG = Modulo: COnversión de cargas TErmicas por Grupos: the walk of the groups against the case's
// thermal loads; pin-jointed groups here, rigid-jointed ones by MCOTER, other kinds passed over.
// Returns: 0 done; 1 a data error, or loads left that no bar group took ("procesadas"/"existentes");
//          2 a store failure (ERRIRR called).
int MCOTEG(ContadoresCaso& cuenta, VistasCarga& v, const CargasTermicas& cargas) {
    int k = 0;
    const int r =
        recorre_grupos(v, cuenta.caso, cargas.elementos, k, "MCOTEG", [&](const GrupoCargado& grupo) {
            if (grupo.clase == 1) return termicas_articuladas(cuenta, v, grupo, cargas, k);
            if (grupo.clase == 2) return MCOTER(cuenta, v, grupo, cargas, k);
            return 0;
        });
    if (r != 0) return r;
    const auto n = std::ssize(cargas.elementos);
    if (k == n) return 0;
    linea_errores(msj::kEnDatosMinusculas);
    linea_errores(std::string(mst::kProcesadas) + n11(k));
    linea_errores(std::string(mst::kExistentes) + n11(n));
    linea_errores(std::string(msj::kParaEstadoCargas) + n11(cuenta.caso));
    return 1;
}

}  // namespace

// MCOTE = Modulo: COnversión de cargas TErmicas: the thermal loads of one simple case.
//   cuenta [in,out] the case, its capacity T and the entries used of NAnn/FAnn and NRnn/FRnn
// Store:   reads NTnn, FTnn (row 1, one column per load); then as MCOTEG.
// Returns: 0 done (or a store failure: ERRIRR "MCOTE" or of a step, IESTADO 1); 1 a data error: NTnn,
//          FTnn, COOR, PROM, PROE or IGRU missing (the first, in that order, in a 30-column field), or
//          one of the walk's.
int MCOTE(ContadoresCaso& cuenta) {
    std::string nt, ft;
    if (nombre_grupo(kBaseElementosTermicos, cuenta.caso, nt) != 0 ||
        nombre_grupo(kBaseCargasTermicas, cuenta.caso, ft) != 0) {
        store::ERRIRR("MCOTE");
        return 0;
    }
    if (falta_alguno(mst::kEnDatos, mst::kAnchoFalta,
                     {{nt, mst::kFaltaElementos},
                      {ft, mst::kFaltaCargas},
                      {model::kCoor, mst::kFaltaCoordenadas},
                      {model::kProm, mst::kFaltaMateriales},
                      {model::kProe, mst::kFaltaPropiedades},
                      {model::kIgru, mst::kFaltaGrupos}}))
        return 1;
    int filas = 0, n = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    VistasCarga v;
    if (store::TAMANO(ft, filas, n, np, tipo, palabras) != 0 || toma_vistas(cuenta.caso, v) != 0) {
        store::ERRIRR("MCOTE");
        return 0;
    }
    const auto elementos = store::vista<const std::int32_t>(nt);
    const auto incrementos = store::vista<const double>(ft);
    VERIFICA(std::ssize(elementos) >= n, "NTnn names the element of every thermal load of FTnn");
    CargasTermicas cargas;
    cargas.elementos.assign(elementos.begin(), elementos.begin() + n);
    for (int i = 0; i < n; ++i)
        cargas.incrementos.push_back(incrementos[static_cast<std::size_t>(i * filas)]);
    return MCOTEG(cuenta, v, cargas) == 1 ? 1 : 0;
}

// --- The rigid-jointed bar procedures ---

int toma_rigidos(const GrupoCargado& grupo, std::string_view liberacion, DatosRigidos& datos) {
    std::string ca, ln;
    if (nombre_grupo(kBaseReferencias, grupo.g, ca) != 0 || nombre_grupo(kBaseLiberaciones, grupo.g, ln) != 0)
        return 2;
    for (const auto& [nombre, linea] : {std::pair{std::string_view(ca), mst::kFaltaReferencias},
                                        std::pair{std::string_view(ln), liberacion}})
        if (!store::EXISTE_B(nombre)) {
            linea_errores(msj::kEnDatosMinusculas);
            linea_errores(linea);
            linea_errores(std::string(msj::kParaGrupo) + n11(grupo.g));
            return 1;
        }
    int nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(ca, datos.filas_ca, nc, np, tipo, palabras) != 0 ||
        store::TAMANO(ln, datos.filas_ln, nc, np, tipo, palabras) != 0)
        return 2;
    datos.ca = store::vista<const double>(ca);
    datos.ln = store::vista<const std::int32_t>(ln);
    const int m = grupo.ultimo - grupo.I;
    VERIFICA(datos.filas_ca >= m && std::ssize(datos.ca) >= 3 * datos.filas_ca && datos.filas_ln >= m &&
                 std::ssize(datos.ln) >= 2 * datos.filas_ln,
             "CAnn holds 3 values and LNnn 2 codes per element of the group");
    return 0;
}

// ejes_locales: R of the bar from its nodes and its reference point P: the node of IEnn column 5 when
// not 0, else the bar's point of CAnn (ejes_barra: y along the part of P - X(n2) square to the bar).
int ejes_locales(const VistasCarga& v, const GrupoCargado& grupo, const DatosRigidos& datos,
                 const Barra& barra, Rotacion& R) {
    Punto P{}, X1{}, X2{};
    const std::int32_t referencia = grupo.columnas >= 5 ? grupo.IE(barra.j, 5) : 0;
    const std::int32_t nudo = referencia != 0 ? nudo_interno(v, referencia) : 0;
    if (referencia != 0 && nudo == 0) {
        linea_errores(msj::kEnDatosElAnalisis);
        linea_errores(std::string(msj::kExisteElemento) + std::to_string(barra.e) + ")");
        linea_errores(std::string(msj::kNudoNoDefinido) + std::to_string(referencia));
        return 1;
    }
    for (int d = 1; d <= 3; ++d) {
        const auto k = static_cast<std::size_t>(d - 1);
        X1[k] = coordenada(v, barra.n1, d);
        X2[k] = coordenada(v, barra.n2, d);
        P[k] = nudo != 0 ? coordenada(v, nudo, d)
                         : datos.ca[static_cast<std::size_t>((d - 1) * datos.filas_ca + (barra.j - 1))];
    }
    double L = 0.0;
    const int r = ejes_barra(X1, X2, P, R, L);
    if (r == 0) return 0;
    linea_errores(msj::kEnDatosElAnalisis);
    linea_errores(std::string(msj::kExisteElemento) + std::to_string(barra.e) + ")");
    linea_errores(std::string(msj::kConectadoNudos) + std::to_string(barra.n1) + " y " +
                  std::to_string(barra.n2));
    linea_errores(r == 1 ? msj::kCoincidentes : msj::kPuntoAuxiliar);
    return 1;
}

// rigidez_local: RILO, the linear local stiffness with shear deformation (bending coefficients 4, 2, 12,
// 6 softened by Phi = 12 E I / (G As L^2), 0 when G As is 0), from the bar's material and property set.
void rigidez_local(const VistasCarga& v, const Barra& barra, Matriz12& RILO) {
    const SeccionBarra s = seccion_barra(v.prom, v.filas_prom, barra.m, v.proe, v.filas_proe, barra.p);
    CoeficientesFlexion a, b;
    double phi = 0.0;
    VERIFICA(flexion_barra(s, barra.L, 0.0, a, b, phi) == 0,
             "a bar without axial force has its coefficients");
    rigidez_local_barra(s, barra.L, a, b, RILO);
}

// condensa_liberaciones: for end 1 then end 2, degree of freedom by degree of freedom from u to θz, each
// released one is condensed out of RILO and f at once; a released one without stiffness (K(i, i) <=
// 1e-12) is a mechanism of the bar.
int condensa_liberaciones(std::int32_t e, std::array<std::int32_t, 2> codigos, Matriz12& RILO,
                          VectorBarra& f) {
    for (int extremo = 1; extremo <= 2; ++extremo) {
        const std::array<int, 6> liberados = grados_liberados(codigos[static_cast<std::size_t>(extremo - 1)]);
        for (int d = 1; d <= 6; ++d) {
            if (liberados[static_cast<std::size_t>(d - 1)] == 0) continue;
            if (condensa_grado(RILO, 6 * (extremo - 1) + d, f) == 0) continue;
            auto& lineas = store::texto_mensajes.lineas;
            lineas[1] = mst::kSolidoRigido1;
            lineas[2] = mst::kSolidoRigido2;
            lineas[3] = std::string(mst::kSolidoRigido3) + fileio::edita_i(e, 5);
            store::AVISOSL("ERROR", store::texto_mensajes.TEXMEN(), 79, 3);
            store::estado_general.IESTADO = 1;
            return 1;
        }
    }
    return 0;
}

int reparte_rigida(ContadoresCaso& cuenta, VistasCarga& v, const DatosRigidos& datos, const Barra& barra,
                   const Rotacion& R, VectorBarra& f, std::string_view rutina) {
    int p = 0;
    std::string fr;
    if (nombre_grupo(kBaseFuerzasRigidas, cuenta.caso, fr) != 0) {
        store::ERRIRR(rutina);
        return 2;
    }
    if (const int r = columna_equivalente(cuenta, ClaseBarra::rigida, barra.e, p); r != 0) {
        if (r == 2) store::ERRIRR(rutina);
        return r;
    }
    const auto j = static_cast<std::size_t>(barra.j - 1);
    const std::array<std::int32_t, 2> codigos = {datos.ln[j],
                                                 datos.ln[static_cast<std::size_t>(datos.filas_ln) + j]};
    if (codigos[0] != 0 || codigos[1] != 0) {
        Matriz12 RILO{};
        rigidez_local(v, barra, RILO);
        if (condensa_liberaciones(barra.e, codigos, RILO, f) != 0) return 1;
    }
    // FGLO = -R^T f, by blocks of three (forces and moments of each end)
    VectorBarra FGLO{};
    for (std::size_t bloque = 0; bloque < 4; ++bloque)
        for (std::size_t d = 0; d < 3; ++d) {
            double suma = 0.0;
            for (std::size_t r = 0; r < 3; ++r) suma += R[3 * d + r] * f[3 * bloque + r];
            FGLO[3 * bloque + d] = -suma;
        }
    const auto FR = store::vista<double>(fr);
    const auto columna = static_cast<std::size_t>(kGdlBarraRigida * (p - 1));
    for (int extremo = 1; extremo <= 2; ++extremo) {
        const std::int32_t nudo = extremo == 1 ? barra.n1 : barra.n2;
        for (int d = 1; d <= 6; ++d) {
            const auto i = static_cast<std::size_t>(6 * (extremo - 1) + d - 1);
            FR[columna + i] += f[i];
            suma_carga(v, nudo, d, FGLO[i]);
        }
    }
    return 0;
}

}  // namespace analysis
