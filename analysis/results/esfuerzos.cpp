// analysis/results/esfuerzos.cpp: the element-result passes after the solution: ESTE (checks, file or store
// mode, sizes, the loop over the simple cases), MESEKH (one case: the groups in order), the block reading
// shared with the plane elements, and the end forces of pin-jointed (bnaee) and rigid-jointed bars.
// Called by the analysis driver as the modules "ESFU" and "TENS" (and by the non-linear analysis); calls
// TensionesPuntosEPTD, MTENU, the element query, the store, the file manager and the message routines.
// Store: reads IGRU, DEnn, FAnn/NAnn, FRnn/NRnn, IEnn, ML, STRI, DBST, DBNE, NUDI, COOR_0 and (moved nodes,
// GFA "FEST") PROM and PROE, where it also writes the bars' couplings (EstadoNudosMoviles);
// writes ESnn, TEnn (and TNnn through MTENU). Blocks: EstadoModelo (NE, NGE, NECS, NEQ, NBLOX, plane flags),
// ParamsAnalisis.TIPAN and GFA, EstadoNoLineal.DFAC, IESTADO.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/barra_arqueada.h"
#include "analysis/no_lineal.h"
#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

constexpr std::string_view kEnCalculo = "En Cálculo de Esfuerzos y Tensiones";  // SEGUIR
constexpr std::string_view kEnEste = "En ESTE";                                 // ATENCION_NoA
constexpr std::string_view kEnBnaee = "En bnaee";                               // ATENCION_NoA
constexpr std::string_view kEnEsnfnc = "En ESNFNC";                             // ATENCION_NoA
constexpr std::string_view kEstadoEsfuerzos = "Esfuerzos en los elementos ...";
constexpr std::string_view kFaltaMatrices = "    Falta informacion de matrices de los elementos";
constexpr double kMinimoSeccion = 1e-12;  // area (m2) and modulus floors of the energy density

// The failure ending of a pass: ok 0 and, with msgflag 0, the message and IESTADO 1.
void falla_paso(int& ok, int iavis) {
    ok = 0;
    if (iavis != 0) return;
    store::AVISOS("SEGUIR", kEnCalculo);
    store::estado_general.IESTADO = 1;
}

// A store or file failure around the case loop: shown, IESTADO 1, ok unchanged.
void falla_almacen() {
    store::AVISOS("SEGUIR", kEnCalculo);
    store::estado_general.IESTADO = 1;
}

// An equivalent-load list of one kind for the case: the loaded elements (NAnn/NRnn) and their columns
// (FAnn/FRnn), with the position that runs through it over all groups of the kind.
struct CargasEquivalentes {
    std::span<const std::int32_t> elementos;
    std::span<const double> fuerzas;
    int filas = 0;     // rows of each column
    int columnas = 0;  // columns of the force array
    int posicion = 1;  // p, 1-based
};

// The load factor that multiplies the equivalent loads: 1 linear, the step's increment non-linear, 0 for
// any other analysis type.
double factor_cargas() {
    const store::Texto<4>& tipan = store::params_analisis.TIPAN;
    if (tipan == "LINE") return 1.0;
    if (tipan == "NOLI") return model::estado_no_lineal.DFAC;
    return 0.0;
}

// The column of the equivalent loads of element e, when the list's next element is e (advances the
// position); empty when it is another. 1: the list is out of order (errors file written).
int carga_equivalente(const CasoPaso& c, CargasEquivalentes& q, int e, std::span<const double>& columna) {
    columna = {};
    if (q.columnas == 0 || q.posicion > q.columnas || q.posicion > std::ssize(q.elementos)) return 0;
    const std::int32_t listado = q.elementos[static_cast<std::size_t>(q.posicion - 1)];
    if (listado > e) return 0;
    if (listado < e) {
        error_paso(c.texto, {"    La informacion de cargas equivalentes esta desordenada",
                             "    Para el elemento " + entero11(listado)});
        return 1;
    }
    columna = q.fuerzas.subspan(static_cast<std::size_t>(q.posicion - 1) * static_cast<std::size_t>(q.filas),
                                static_cast<std::size_t>(q.filas));
    ++q.posicion;
    return 0;
}

// ESnn(i, j, e), r rows.
double& es(const CasoPaso& c, int i, int j, int e) {
    const auto r = static_cast<std::size_t>(c.es_filas);
    return c.es[static_cast<std::size_t>(e - 1) * 2 * r + static_cast<std::size_t>(j - 1) * r +
                static_cast<std::size_t>(i - 1)];
}

// A bar on moved nodes as the force pass needs it: its initial chord and its material and property sets.
struct BarraInicial {
    std::array<double, 3> cuerda{};  // X2 - X1 on the initial nodes, m
    std::int32_t material = 0, propiedad = 0;
};

// cuerdas_iniciales: the initial chord X2 - X1 of every bar of a group (first..last elements), from the
// nodes of its IEnn row and the initial coordinates COOR_0, and its material and property sets (IEnn
// columns 3 and 4), for the force pass on moved nodes; empty when the pass is on the initial nodes. 1: an
// array missing or a node outside the model (errors file written).
int cuerdas_iniciales(const CasoPaso& c, int grupo, int primero, int ultimo,
                      std::vector<BarraInicial>& cuerdas) {
    cuerdas.clear();
    if (!c.nudos_moviles) return 0;
    std::string ie;
    if (nombre_grupo(kBaseElementos, grupo, ie) != 0 || !store::EXISTE_B(ie) ||
        !store::EXISTE_B(kCoordenadasIniciales) || !store::EXISTE_B(model::kNudi)) {
        error_paso(c.texto, {"    Falta informacion de coordenadas iniciales de los elementos"});
        return 1;
    }
    Dimensiones d;
    if (dimensiones(ie, d) != 0) return 1;
    const int nu = model::estado_modelo.NU;
    const auto filas = store::vista<const std::int32_t>(ie);
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    const auto coor0 = store::vista<const double>(kCoordenadasIniciales);
    const std::int64_t columnas = nu > 0 ? std::ssize(coor0) / nu : 0;
    const auto nudo = [&](int il, int columna) {
        const std::int32_t etiqueta = filas[static_cast<std::size_t>((columna - 1) * d.nf + il - 1)];
        return etiqueta >= 1 && etiqueta <= std::ssize(nudi) ? nudi[static_cast<std::size_t>(etiqueta - 1)]
                                                             : 0;
    };
    for (int e = primero; e <= ultimo; ++e) {
        const int il = e - primero + 1, n1 = il <= d.nf ? nudo(il, 1) : 0, n2 = il <= d.nf ? nudo(il, 2) : 0;
        if (n1 < 1 || n1 > nu || n2 < 1 || n2 > nu) {
            error_paso(c.texto,
                       {"    Hay un nudo conectado al elemento" + entero11(e) + " fuera del modelo"});
            return 1;
        }
        BarraInicial barra;
        for (std::int64_t k = 0; k < std::min<std::int64_t>(columnas, 3); ++k)
            barra.cuerda[static_cast<std::size_t>(k)] = coor0[static_cast<std::size_t>(k * nu + n2 - 1)] -
                                                        coor0[static_cast<std::size_t>(k * nu + n1 - 1)];
        if (d.nc >= 4) {
            barra.material = filas[static_cast<std::size_t>(2 * d.nf + il - 1)];
            barra.propiedad = filas[static_cast<std::size_t>(3 * d.nf + il - 1)];
        }
        cuerdas.push_back(barra);
    }
    return 0;
}

// The product a.b of two vectors of three components.
double punto(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// estiramiento: the stretch L - L0 of a bar's chord from its initial chord dX (length L0) and the
// displacement d = u2 - u1 of its second node relative to the first: the moved chord is dX + d, so
// L^2 - L0^2 = 2 dX.d + d.d and L - L0 = (2 dX.d + d.d) / (L + L0). Formed from the displacements, it keeps
// its figures however small against the length (a stiff bar's), and holds for a chord turned by any angle.
double estiramiento(const std::array<double, 3>& dX, const std::array<double, 3>& d) {
    const std::array<double, 3> c{dX[0] + d[0], dX[1] + d[1], dX[2] + d[2]};
    return (2.0 * punto(dX, d) + punto(d, d)) / (std::sqrt(punto(c, c)) + std::sqrt(punto(dX, dX)));
}

// bnaee = BNAE: Esfuerzos: the pin-jointed bars of a group: axial end forces and energy density.
//   c [in,out] the case (ESnn written)   grupo [in] its group   q [in,out] FAnn/NAnn and its position
// Returns: 0 done (also when an element query failed: the rest of the group skipped); 1 a block read
//          failure, an out-of-order load list, or (moved nodes) the initial chords missing.
// Notes:   on the initial nodes N = EA / L0 times the displacement of the second node relative to the
//          first along the chord; on moved nodes N = EA (L - L0) / L0 of the chord's stretch (the strain
//          over the initial length, as the linear analysis measures it), along the moved chord.
int bnaee(const CasoPaso& c, BloquesGrupo& b, int grupo, int primero, int ultimo, CargasEquivalentes& q) {
    const double factor = factor_cargas();
    std::vector<BarraInicial> cuerdas;
    if (cuerdas_iniciales(c, grupo, primero, ultimo, cuerdas) != 0) return 1;
    std::array<double, 6> u{};
    for (int e = primero; e <= ultimo; ++e) {
        int s = 0;
        if (ranura_elemento(c, b, e, s) != 0) return 1;
        desplazamientos_elemento(c, b, s, u);
        const auto stri = b.campo7.subspan(static_cast<std::size_t>(s - 1) * 6, 6);
        double N = 0.0;  // axial force, positive in tension
        if (c.nudos_moviles) {
            // ST holds (X1 - X2) / D on the moved nodes, and STRI that times EA / L0
            const auto st = b.campo8.subspan(static_cast<std::size_t>(s - 1) * 6, 6);
            const std::array<double, 3> d{u[3] - u[0], u[4] - u[1], u[5] - u[2]};
            const double rigidez = stri[0] * st[0] + stri[1] * st[1] + stri[2] * st[2];  // EA / L0
            N = rigidez * estiramiento(cuerdas[static_cast<std::size_t>(e - primero)].cuerda, d);
        } else {
            for (std::size_t k = 0; k < 6; ++k) N += stri[k] * u[k];
        }
        std::span<const double> carga;
        if (carga_equivalente(c, q, e, carga) != 0) return 1;
        if (!carga.empty()) N -= factor * carga[0];
        es(c, 1, 1, e) = -N;
        es(c, 1, 2, e) = N;
        double A = 0.0, E = 0.0;
        if (model::real_elemento(e, "A   ", A) != 0 || model::real_elemento(e, "E   ", E) != 0) {
            store::AVISOS("ATENCION_NoA", kEnBnaee);
            store::estado_general.IESTADO = 1;
            return 0;
        }
        A = A <= kMinimoSeccion ? kMinimoSeccion : A;
        E = E <= kMinimoSeccion ? kMinimoSeccion : E;
        const double sigma = N / A;
        const double w = std::max(0.5 * sigma * sigma / E, static_cast<double>(FLT_MIN));
        es(c, 2, 1, e) = static_cast<double>(static_cast<float>(w));
        es(c, 2, 2, e) = 0.0;
    }
    return 0;
}

// media_vuelta: the angle less the whole turns that bring it within (-pi, pi].
double media_vuelta(double angulo) {
    constexpr double kVuelta = 2.0 * std::numbers::pi;
    return angulo - kVuelta * std::ceil((angulo - std::numbers::pi) / kVuelta);
}

}  // namespace

// deformacion_barra: the displacements of a bar on moved nodes less its rigid motion: its first node held,
// the second moved along the chord by the stretch, each end turned by its rotation less the chord's.
// Their product by the bar's matrix on the moved nodes is its end forces: the axial force turns with the
// chord, and the geometric stiffness sees no chord rotation that the turning already carries. The
// stretch is (L - L0) L / L0, so that the matrix's EA / L gives the axial force EA (L - L0) / L0 of the
// strain over the initial length, as the linear analysis measures it.
//   u  [in,out] the 12 displacements (global axes) from the initial geometry; the deformation on exit
//   x  [in]     the chord's direction on the moved nodes (the local x axis)
//   dX [in]     the bar's initial chord X2 - X1, m (not zero)
// Notes:   the moved chord is c = dX + d, d = u2 - u1; the chord turned by the angle between dX and c
//          about their normal (atan2 of the sine and cosine: any angle up to a half turn, each as well
//          conditioned as another). Each end's rotation less the chord's is taken within half a turn: a
//          node that turned a whole turn more than the chord (a bar curled past 180 degrees, whose chord
//          angle atan2 gives within a half turn) is bent as little as one that did not.
void deformacion_barra(std::array<double, 12>& u, const std::array<double, 3>& x,
                       const std::array<double, 3>& dX) {
    std::array<double, 3> d{}, c{};
    for (std::size_t k = 0; k < 3; ++k) {
        d[k] = u[6 + k] - u[k];
        c[k] = dX[k] + d[k];
    }
    const double L0 = std::sqrt(punto(dX, dX)), estirado = estiramiento(dX, d);
    const std::array<double, 3> normal{dX[1] * c[2] - dX[2] * c[1], dX[2] * c[0] - dX[0] * c[2],
                                       dX[0] * c[1] - dX[1] * c[0]};
    const double seno = std::sqrt(punto(normal, normal));
    const double angulo = std::atan2(seno, punto(dX, c));
    for (std::size_t k = 0; k < 3; ++k) {
        const double giro = seno > 0.0 ? normal[k] / seno * angulo : 0.0;
        u[k] = 0.0;
        u[6 + k] = estirado * (L0 + estirado) / L0 * x[k];
        u[3 + k] = media_vuelta(u[3 + k] - giro);
        u[9 + k] = media_vuelta(u[9 + k] - giro);
    }
}

namespace {

// The section of a bar from its material and property sets (PROM, PROE), as the bars' matrices read it;
// false for a set outside the model.
bool seccion_inicial(const BarraInicial& b, SeccionBarra& s) {
    const auto& modelo = model::estado_modelo;
    if (b.material < 1 || b.material > modelo.NPM || b.propiedad < 1 || b.propiedad > modelo.NPG)
        return false;
    const auto prom = store::vista<const double>(model::kProm);
    const auto proe = store::vista<const double>(model::kProe);
    if (std::ssize(prom) < 2LL * modelo.NPM ||
        std::ssize(proe) < std::int64_t{model::kValoresPropiedad} * modelo.NPG)
        return false;
    s = seccion_barra(prom, modelo.NPM, b.material, proe, modelo.NPG, b.propiedad);
    return true;
}

// Row i (0-based) of STRI times the displacements u: one local end force of the bar's matrix.
double fila_stri(std::span<const double> stri, const std::array<double, 12>& u, std::size_t i) {
    double f = 0.0;
    for (std::size_t k = 0; k < 12; ++k) f += stri[k * 12 + i] * u[k];
    return f;
}

// fuerzas_arco: the local end forces of a rigid-jointed bar on moved nodes with the stability functions,
// its axial force solved with its bending (estado_arco), so that both agree.
//   stri [in] the bar's STRI (its released degrees of freedom are its null rows; torsion is taken from it)
//   st   [in] its local axes;  s [in] its section;  L0 [in] initial chord length, m;  D [in] stretch, m
//   u    [in] its deformation (deformacion_barra);  f [out] the 12 local end forces;  a [out] its G and H
//   arqueada [out] false when the bar's matrix releases an axial or a shear degree of freedom: its forces
//            are then its matrix's (f and a untouched)
// Returns: 0 done; otherwise estado_arco's status (kArco..., barra_arqueada.h), f and a untouched.
int fuerzas_arco(std::span<const double> stri, std::span<const double> st, const SeccionBarra& s, double L0,
                 double D, const std::array<double, 12>& u, std::array<double, 12>& f, AcoplamientoArco& a,
                 bool& arqueada) {
    const auto nula = [&](int fila) {
        for (int k = 1; k <= 12; ++k)
            if (stri[static_cast<std::size_t>((k - 1) * 12 + fila - 1)] != 0.0) return false;
        return true;
    };
    const double L = L0 + D, EIz = s.E * s.Iz, EIy = s.E * s.Iy;
    arqueada =
        !(nula(1) || nula(7) || (EIz > 0.0 && (nula(2) || nula(8))) || (EIy > 0.0 && (nula(3) || nula(9))));
    if (!arqueada) return 0;
    const auto beta = [&](double EI, double As) { return s.G * As > 0.0 ? EI / (L0 * L0 * s.G * As) : 0.0; };
    const BarraArco barra{s.E * s.A,
                          L0,
                          {{PlanoArco{EIz, beta(EIz, s.Ay), nula(6), nula(12)},
                            PlanoArco{EIy, beta(EIy, s.Az), nula(5), nula(11)}}}};
    // the end rotations in local axes: about z (plane x-y) and about y (plane x-z)
    const auto local = [&](std::size_t fila, std::size_t primero) {
        return st[fila] * u[primero] + st[3 + fila] * u[primero + 1] + st[6 + fila] * u[primero + 2];
    };
    const std::array<std::array<double, 2>, 2> giros = {
        {{local(2, 3), local(2, 9)}, {local(1, 3), local(1, 9)}}};
    EstadoArco e;
    if (const int estado = estado_arco(barra, D, giros, e); estado != 0) return estado;
    const auto& [Mz, My] = e.M;
    f[0] = -e.N;
    f[6] = e.N;
    f[1] = (Mz[0] + Mz[1]) / L;
    f[7] = -f[1];
    f[2] = -(My[0] + My[1]) / L;
    f[8] = -f[2];
    f[3] = fila_stri(stri, u, 3);
    f[9] = fila_stri(stri, u, 9);
    f[4] = My[0];
    f[10] = My[1];
    f[5] = Mz[0];
    f[11] = Mz[1];
    a = {true, e.G, e.H};
    return 0;
}

// The line that names why a bar's axial force could not be solved with its bending (estado_arco's status).
std::string causa_arco(int estado) {
    switch (estado) {
        case kArcoBarraFuera:
            return "    Su area, longitud, inercias o areas a cortante estan fuera de rango";
        case kArcoEstiramiento:
            return "    Su alargamiento no es finito o anula su longitud";
        case kArcoGiro:
            return "    Sus giros no son finitos";
        case kArcoSinAxil:
            return "    Esta comprimida mas alla de su propia carga de pandeo";
        case kArcoSinConvergencia:
            return "    Su esfuerzo axil no converge";
        default:
            return "    Su rigidez axial con la flexion no es positiva";
    }
}

// esfuerzos_barras_rigidas: the twelve local end forces of every rigid-jointed bar of a group (on moved
// nodes, of the bar's deformation: deformacion_barra; with GFA "FEST" its axial force agrees with its
// bending, fuerzas_arco, which leaves the coupling of the two for the tangent in
// estado_nudos_moviles.acoplamientos).
// Returns: 0 done; 1 a block read failure, an out-of-order load list, or (moved nodes) the initial chords
//          missing, or ("FEST") a bar whose axial force could not be solved with its bending, its cause said
//          in the errors file (estado_arco's status): the pass never falls back to its matrix's forces.
int esfuerzos_barras_rigidas(const CasoPaso& c, BloquesGrupo& b, int grupo, int primero, int ultimo,
                             CargasEquivalentes& q) {
    const double factor = factor_cargas();
    std::vector<BarraInicial> cuerdas;
    if (cuerdas_iniciales(c, grupo, primero, ultimo, cuerdas) != 0) return 1;
    const bool arco = c.nudos_moviles && store::iguales(store::params_analisis.GFA.vista(), "FEST");
    auto& acoplamientos = estado_nudos_moviles.acoplamientos;
    if (arco) acoplamientos.resize(static_cast<std::size_t>(std::max(model::estado_modelo.NE, 0)));
    std::array<double, 12> u{}, f{};
    for (int e = primero; e <= ultimo; ++e) {
        int s = 0;
        if (ranura_elemento(c, b, e, s) != 0) return 1;
        desplazamientos_elemento(c, b, s, u);
        const auto stri = b.campo7.subspan(static_cast<std::size_t>(s - 1) * 144, 144);
        bool arqueada = false;
        if (c.nudos_moviles) {
            const auto st = b.campo8.subspan(static_cast<std::size_t>(s - 1) * 9, 9);
            const BarraInicial& inicial = cuerdas[static_cast<std::size_t>(e - primero)];
            const double D = estiramiento(inicial.cuerda, {u[6] - u[0], u[7] - u[1], u[8] - u[2]});
            deformacion_barra(u, {st[0], st[3], st[6]}, inicial.cuerda);
            if (arco && e <= std::ssize(acoplamientos)) {
                AcoplamientoArco& a = acoplamientos[static_cast<std::size_t>(e - 1)];
                SeccionBarra seccion;
                a = {};
                if (!seccion_inicial(inicial, seccion)) {
                    error_paso(c.texto, {"    Falta informacion de material o propiedades del elemento" +
                                         entero11(e)});
                    return 1;
                }
                if (const int estado =
                        fuerzas_arco(stri, st, seccion, std::sqrt(punto(inicial.cuerda, inicial.cuerda)), D,
                                     u, f, a, arqueada);
                    estado != 0) {
                    error_paso(c.texto,
                               {"    No se halla el esfuerzo axil que concuerda con la flexion",
                                "    del elemento" + entero11(e) + " (estado" + entero11(estado) + ")",
                                causa_arco(estado)});
                    return 1;
                }
            }
        }
        if (!arqueada)
            for (std::size_t i = 0; i < 12; ++i) f[i] = fila_stri(stri, u, i);
        std::span<const double> carga;
        if (carga_equivalente(c, q, e, carga) != 0) return 1;
        for (int i = 1; i <= 12; ++i) {
            double fi = f[static_cast<std::size_t>(i - 1)];
            if (static_cast<int>(carga.size()) >= i) fi += factor * carga[static_cast<std::size_t>(i - 1)];
            es(c, i, 1, e) = fi;
        }
    }
    return 0;
}

// The equivalent loads of one kind for the case: "FA"/"NA" or "FR"/"NR". 0 done (absent: none), 1 the
// forces without their list (errors file written), 2 a store failure.
int lee_cargas(const CasoPaso& c, std::string_view base_fuerzas, std::string_view base_lista,
               std::string_view que, CargasEquivalentes& q) {
    q = {};
    const std::string fuerzas = nombre_caso(base_fuerzas, c.caso), lista = nombre_caso(base_lista, c.caso);
    if (fuerzas.empty() || lista.empty()) return 2;
    if (!store::EXISTE_B(fuerzas)) return 0;
    if (!store::EXISTE_B(lista)) {
        error_paso(c.texto, {std::string(que), "    Para el estado" + entero11(c.caso)});
        return 1;
    }
    Dimensiones df;
    if (dimensiones(fuerzas, df) != 0) return 2;
    q.filas = df.nf;
    q.columnas = df.nc * df.np;
    q.fuerzas = store::vista<const double>(fuerzas);
    q.elementos = store::vista<const std::int32_t>(lista);
    return 0;
}

// MESEKH = Modelo: ESfuerzos En Kada Hipótesis: one simple case, the groups in order.
//   c [in,out] the case   plano [out] 1 when a plane group was processed in the stress pass
// Returns: 0 done (a store failure ends the case through ERRIRR "MESEKH" with 0); 1 failed.
int MESEKH(const CasoPaso& c, int& plano) {
    CargasEquivalentes articuladas, rigidas;
    const int st_a = lee_cargas(c, kBaseFuerzasArticuladas, kBaseBarrasArticuladas,
                                "    Falta informacion de barras articuladas cargadas", articuladas);
    const int st_r = st_a != 0 ? 0
                               : lee_cargas(c, kBaseFuerzasRigidas, kBaseBarrasRigidas,
                                            "    Falta informacion de barras rigidas cargadas", rigidas);
    if (st_a == 2 || st_r == 2) {
        store::ERRIRR("MESEKH");
        return 0;
    }
    if (st_a != 0 || st_r != 0) return 1;
    const auto& modelo = model::estado_modelo;
    std::vector<std::int32_t> igru;
    {
        const auto v = store::vista<const std::int32_t>(model::kIgru);
        VERIFICA(std::ssize(v) >= 4LL * modelo.NGE, "IGRU holds a column per group");
        igru.assign(v.begin(), v.begin() + 4LL * modelo.NGE);
    }
    int primero = 1;
    for (int g = 1; g <= modelo.NGE; ++g) {
        const auto palabra = [&](int w) { return igru[static_cast<std::size_t>(4 * (g - 1) + w - 1)]; };
        const std::int32_t clase = palabra(1), n = palabra(2), subclase = palabra(3), k = palabra(4);
        if (n < 1 || n > modelo.NE || primero + n - 1 > modelo.NE) {
            error_paso(c.texto, {"    La informacion de grupos",
                                 "    contiene un numero de elementos fuera de rango (" + entero11(n) + ")",
                                 "    Para el grupo " + entero11(g)});
            return 1;
        }
        const int ultimo = primero + n - 1;
        if (clase == 1 || clase == 2) {
            if (c.tensiones) {
                if (salta_grupo(c, n, primero) != 0) return 1;
            } else {
                BloquesGrupo b;
                if (prepara_bloques(c, clase, 2, primero, b) != 0) return 1;
                const int st = clase == 1 ? bnaee(c, b, g, primero, ultimo, articuladas)
                                          : esfuerzos_barras_rigidas(c, b, g, primero, ultimo, rigidas);
                if (st != 0) return 1;
            }
        } else if (clase == 3) {
            if (!c.tensiones) {
                if (salta_grupo(c, n, primero) != 0) return 1;
                if (c.iavis != 0)
                    error_paso("Esfuerzos", {std::string("    No hay Esfuerzos para elementos ") +
                                                 (subclase == 2 ? "EPDP" : "EPTP"),
                                             "    Para el grupo " + entero11(g)});
            } else {
                if (TensionesPuntosEPTD(c, g, primero, ultimo, k, subclase) != 0) return 1;
                plano = 1;
            }
        } else {
            error_paso(c.texto, {"    La informacion de grupos",
                                 "    contiene un identificador desconocido (" + entero11(clase) + ")",
                                 "    Para el grupo " + entero11(g)});
            return 1;
        }
        primero = ultimo + 1;
    }
    return 0;
}

// The sizes of ESnn (r x c) and TEnn (10 x P) of a pass from the groups; 1 an unknown kind (shown).
struct Tamanos {
    int es_filas = 0, es_columnas = 0;
    int te_filas = 0, te_columnas = 0;
};
int ESNFNC(std::string_view texto, bool tensiones, Tamanos& t) {
    const auto& modelo = model::estado_modelo;
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    VERIFICA(std::ssize(igru) >= 4LL * modelo.NGE, "IGRU holds a column per group");
    for (int g = 1; g <= modelo.NGE; ++g) {
        const std::int32_t clase = igru[static_cast<std::size_t>(4 * (g - 1))];
        const std::int32_t k = igru[static_cast<std::size_t>(4 * (g - 1) + 3)];
        if (clase == 1 || clase == 2) {
            if (tensiones) continue;
            t.es_filas = std::max(t.es_filas, clase == 1 ? 2 : 12);
            t.es_columnas = std::max(t.es_columnas, 2);
        } else if (clase == 3) {
            if (!tensiones) continue;
            t.te_filas = std::max(t.te_filas, kFilasTension);
            t.te_columnas = std::max(t.te_columnas, k + 5);
        } else {
            auto& l = store::texto_mensajes.lineas;
            l[1] = "En " + std::string(texto);
            l[2] = "La informacion de grupos";
            l[3] = "contiene un identificador no válido (" + fileio::texto_libre({clase}) + ")";
            l[4] = "para el grupo de elementos (" + fileio::texto_libre({static_cast<std::int32_t>(g)}) + ")";
            store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 4);
            store::AVISOS("ATENCION_NoA", kEnEsnfnc);
            store::estado_general.IESTADO = 1;
            return 1;
        }
    }
    return 0;
}

// ESnn of the case: the existing one of this shape (kept as it is), else a new zero-filled one.
int prepara_esfuerzos(const std::string& nombre, int r, int c, int ne) {
    Dimensiones d;
    if (store::EXISTE_B(nombre) && dimensiones(nombre, d) == 0 && d.nf == r && d.nc == c && d.np == ne)
        return 0;
    int posicion = 0;
    return store::CREA_C(nombre, "D", r, c, ne, posicion);
}

}  // namespace

void error_paso(std::string_view texto, std::initializer_list<std::string> lineas) {
    linea_errores(" ** ERROR ** En " + std::string(texto) + " en elementos");
    for (const std::string& l : lineas) linea_errores(l);
}

int prepara_bloques(const CasoPaso& c, int clase, int nudos, int primero, BloquesGrupo& b) {
    b.clase = clase;
    b.nudos = nudos;
    b.primero = primero;
    b.forma = forma_bloque(clase, nudos);
    b.nb = 0;
    b.ranura = 0;
    if (c.archivo) {
        const auto B = static_cast<std::size_t>(c.nblox);
        b.filas_ml = b.forma.ndofe;
        b.ml_archivo.assign(static_cast<std::size_t>(b.forma.ndofe) * B, 0);
        b.rig_archivo.assign(static_cast<std::size_t>(b.forma.nrig) * B, 0.0);
        b.campo7_archivo.assign(static_cast<std::size_t>(b.forma.filas7) * B, 0.0);
        b.campo8_archivo.assign(static_cast<std::size_t>(b.forma.filas8) * B, 0.0);
        if (clase == 3) b.campo9_archivo.assign(static_cast<std::size_t>(b.forma.filas9) * B, 0.0);
        b.ml = b.ml_archivo;
        b.campo7 = b.campo7_archivo;
        b.campo8 = b.campo8_archivo;
        return 0;
    }
    const bool hay = store::EXISTE_B(kMl) &&
                     (clase == 3 ? store::EXISTE_B(kDbst) && store::EXISTE_B(kDbne) && store::EXISTE_B(kSt)
                                 : store::EXISTE_B(kStri));
    Dimensiones dml;
    if (!hay || dimensiones(kMl, dml) != 0) {
        error_paso(c.texto, {std::string(kFaltaMatrices)});
        return 1;
    }
    b.filas_ml = dml.nf;
    b.ml = store::vista<const std::int32_t>(kMl);
    b.campo7 = store::vista<const double>(clase == 3 ? kDbst : kStri);
    if (clase == 3) b.campo8 = store::vista<const double>(kDbne);
    if (clase != 3 && c.nudos_moviles) {  // the bars' directions on the moved nodes
        if (!store::EXISTE_B(kSt)) {
            error_paso(c.texto, {std::string(kFaltaMatrices)});
            return 1;
        }
        b.campo8 = store::vista<const double>(kSt);
    }
    const auto nb = static_cast<std::int64_t>(model::estado_modelo.NE);
    const std::int64_t por_elemento7 = clase == 3 ? b.forma.filas7 : (clase == 1 ? 6 : 144);
    if (b.filas_ml < b.forma.ndofe || std::ssize(b.ml) < nb * b.filas_ml ||
        std::ssize(b.campo7) < nb * por_elemento7 ||
        ((clase == 3 || b.campo8.size() > 0) && std::ssize(b.campo8) < nb * b.forma.filas8)) {
        error_paso(c.texto, {std::string(kFaltaMatrices)});
        return 1;
    }
    return 0;
}

namespace {

// One record of IERI into the group's buffers; nb its element count. 0 read, else the I/O status (or
// kErrRegistroMalo when the record is not of the group's kind).
int lee_registro(const CasoPaso& c, BloquesGrupo& b) {
    std::array<std::int32_t, 4> cabecera{};
    const int ios = fileio::lee_sin_formato(c.unidad, {std::as_writable_bytes(std::span(cabecera)),
                                                       std::as_writable_bytes(std::span(b.ml_archivo)),
                                                       std::as_writable_bytes(std::span(b.rig_archivo)),
                                                       std::as_writable_bytes(std::span(b.campo7_archivo)),
                                                       std::as_writable_bytes(std::span(b.campo8_archivo)),
                                                       std::as_writable_bytes(std::span(b.campo9_archivo))});
    if (ios != 0) return ios;
    if (cabecera[0] < 1 || cabecera[0] > c.nblox || cabecera[2] != b.forma.ndofe ||
        cabecera[3] != b.forma.nrig)
        return fileio::kErrRegistroMalo;
    b.nb = cabecera[0];
    return 0;
}

void error_lectura(const CasoPaso& c, int e, int nb) {
    error_paso(c.texto, {"    Fallo en lectura del archivo IERI (unidad " + entero11(c.unidad) + ")",
                         "    Para los elementos " + entero11(e) + " a " + entero11(e + nb - 1)});
}

}  // namespace

int ranura_elemento(const CasoPaso& c, BloquesGrupo& b, int e, int& ranura) {
    if (!c.archivo) {
        ranura = e - b.primero + 1;
        return 0;
    }
    if (e == b.primero || b.ranura >= b.nb) {
        if (lee_registro(c, b) != 0) {
            error_lectura(c, e, b.nb);
            return 1;
        }
        b.ranura = 0;
    }
    ranura = ++b.ranura;
    return 0;
}

int salta_grupo(const CasoPaso& c, int n, int e) {
    if (!c.archivo) return 0;
    int leidos = 0, nb = 0;
    while (leidos < n) {
        std::array<std::int32_t, 1> k{};
        if (fileio::lee_sin_formato(c.unidad, {std::as_writable_bytes(std::span(k))}) != 0 || k[0] < 1) {
            error_lectura(c, e + leidos, nb);
            return 1;
        }
        nb = k[0];
        leidos += nb;
    }
    return 0;
}

void desplazamientos_elemento(const CasoPaso& c, const BloquesGrupo& b, int ranura, std::span<double> u) {
    const auto columna =
        b.ml.subspan(static_cast<std::size_t>(ranura - 1) * static_cast<std::size_t>(b.filas_ml));
    for (std::size_t j = 0; j < u.size(); ++j) {
        const std::int32_t eq = columna[j];
        u[j] = eq > 0 && eq <= std::ssize(c.de) ? c.de[static_cast<std::size_t>(eq - 1)] : 0.0;
    }
}

// ESTE = ESfuerzos y TEnsiones: one pass of the element results over the simple cases.
//   clase [in] "ESFU" force pass (ESnn of the bar groups), "ESFM" the force pass on moved nodes (the
//              bars' forces of their deformation relative to the moved chord: deformacion_barra, and the
//              pin-jointed bars' stretch), or "TENS" stress pass
//              (TEnn, then TNnn)
//   ok    [in,out] set to 1 by the caller; 0 when the pass failed
//   iavis [in] the driver's message flag: 0 a failed pass is also shown here ("En Cálculo de Esfuerzos
//         y Tensiones", IESTADO 1); not 0 the driver reports it, and the force pass notes plane groups
// Store:   reads IGRU, DEnn, the element matrices (IERI or the engine's ML, STRI, DBST, DBNE, ST), FAnn,
//          NAnn, FRnn, NRnn, IEnn, NUDI and COOR_0 ("ESFM": the initial chords); creates ESnn (reused when it
//          exists) and TEnn (zero-filled), TNnn by MTENU.
// Blocks:  EstadoModelo; status-bar panel 6; IESTADO.
// Notes:   file mode unless NGE <= 1 and NBLOX >= NE; in file mode the blocks are read into buffers of
//          this routine. The caller's prefix is current again on return.
void ESTE(std::string_view clase, int& ok, int& iavis) {
    const auto& modelo = model::estado_modelo;
    const store::Texto<4> pase{clase};
    const bool tensiones = pase == "TENS", moviles = pase == "ESFM";
    if (tensiones && modelo.HAYEPTP == 0 && modelo.HAYEPDP == 0) return;
    if (pase == "ESFU" || moviles) store::EscBarraEstado(kPanelResultados, "TEXTO", kEstadoEsfuerzos, 0);
    if (!tensiones && !moviles && pase != "ESFU") {
        linea_errores("** ERROR ** En esfuerzos/tensiones en elementos");
        linea_errores("   Modo " + std::string(pase.vista()) + " no valido");
        return falla_paso(ok, iavis);
    }
    const std::string_view texto = tensiones ? "Tensiones" : "Esfuerzos";
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return falla_almacen();
    if (!store::EXISTE_B(model::kIgru)) {
        linea_errores("** ERROR ** En " + std::string(texto) + " en elementos");
        linea_errores("   Falta informacion de grupos de elementos");
        return falla_paso(ok, iavis);
    }
    CasoPaso c;
    c.texto = texto;
    c.tensiones = tensiones;
    c.nudos_moviles = moviles;
    c.iavis = iavis;
    c.archivo = !en_almacen();
    c.nblox = std::max(modelo.NBLOX, 1);
    if (c.archivo) {
        int existe = 0;
        if (store::EXISTF(kArchivoMatrices, existe) != 0) return falla_almacen();
        if (existe == 0) {
            linea_errores("** ERROR ** En " + std::string(texto) + " en elementos");
            linea_errores("   Falta informacion de matrices de los elementos");
            return falla_paso(ok, iavis);
        }
        if (store::ABRE(kArchivoMatrices, 'U', c.unidad) != 0) return falla_almacen();
    } else if (!store::EXISTE_B(kMl)) {
        linea_errores("** ERROR ** En " + std::string(texto) + " en elementos");
        linea_errores("   Falta informacion de grupos de elementos");
        return falla_paso(ok, iavis);
    }
    // IERI is closed on every way out once opened.
    struct CierraMatrices {
        bool abierto;
        ~CierraMatrices() {
            if (abierto) static_cast<void>(store::CIERRA(kArchivoMatrices));
        }
    } cierre{c.archivo};

    Tamanos t;
    if (ESNFNC(texto, tensiones, t) != 0) return falla_paso(ok, iavis);
    int plano = 0;
    for (int caso = 1; caso <= modelo.NECS; ++caso) {
        c.caso = caso;
        if (c.archivo && fileio::rebobina(c.unidad) != 0) {
            error_lectura(c, 1, 0);
            return falla_paso(ok, iavis);
        }
        const std::string de = nombre_caso(kBaseDesplazamientos, caso),
                          esn = nombre_caso(kBaseEsfuerzos, caso), ten = nombre_caso(kBaseTensiones, caso);
        if (de.empty() || esn.empty() || ten.empty()) {
            store::AVISOS("ATENCION_NoA", kEnEste);
            store::estado_general.IESTADO = 1;
            return falla_paso(ok, iavis);
        }
        if (modelo.NEQ >= 1 && !store::EXISTE_B(de)) {
            auto& l = store::texto_mensajes.lineas;
            l[1] = "No hay informacion de desplazamientos. Modo: " + std::string(texto);
            l[2] = "Para el estado de carga" + fileio::texto_libre({static_cast<std::int32_t>(caso)});
            store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 2);
            store::AVISOS("ATENCION_NoA", kEnEste);
            store::estado_general.IESTADO = 1;
            return falla_paso(ok, iavis);
        }
        const bool con_es = t.es_filas > 0 && t.es_columnas > 0, con_te = t.te_filas > 0 && t.te_columnas > 0;
        int posicion = 0;
        if ((con_es && prepara_esfuerzos(esn, t.es_filas, t.es_columnas, modelo.NE) != 0) ||
            (con_te && store::CREA_C(ten, "D", t.te_filas, t.te_columnas, modelo.NE, posicion) != 0)) {
            store::AVISOS("ATENCION_NoA", kEnEste);
            store::estado_general.IESTADO = 1;
            return falla_paso(ok, iavis);
        }
        c.de = modelo.NEQ >= 1 ? store::vista<const double>(de) : std::span<const double>{};
        c.es = con_es ? store::vista<double>(esn) : std::span<double>{};
        c.es_filas = t.es_filas;
        c.te = con_te ? store::vista<double>(ten) : std::span<double>{};
        c.te_columnas = t.te_columnas;
        if (MESEKH(c, plano) != 0) return falla_paso(ok, iavis);
    }
    if (c.archivo) {
        cierre.abierto = false;
        if (store::CIERRA(kArchivoMatrices) != 0) return falla_almacen();
    }
    if (tensiones && plano != 0) MTENU(ok, iavis);
}

}  // namespace analysis
