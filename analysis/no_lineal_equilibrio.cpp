// analysis/no_lineal_equilibrio.cpp: what the three incremental methods share: the case's array names,
// whole-array copies, the analysis type, the linear start and the message switches of a run; the
// second-order equilibrium of a load level (corrections of its out-of-balance load with a factorisation
// kept while they converge, on the initial nodes or on the moved ones), what the factor
// reached means, and the bracket of the critical factor between the last accepted and the first refused
// level.
// Called by KorvNLInc and KorvNLIncV, which hand each level the state of their run (EstadoNiveles); calls
// the linear road (fija_banderas, KORVAN_SECU), the modules through ModulosMotor (mrELEMS, mEnsamMRE,
// MTRIAN, MRESOL, ESTE, MFUNU), the element-by-element stiffness product (producto_rigidez), MCOOR_A and
// the store's whole-array operations.
// Store: reads CARGA_T, COOR_0; writes VCnn, DEnn, ESnn, DESP_A, ESF_A, COOR (engine prefix). Blocks:
// ParamsAnalisis (TIPAN around the element stage, GFA), EstadoNoLineal (DFAC during the force pass,
// PivMin), EstadoModelo.NEQ, EstadoAuxiliar IMSAN1/IMSAN2, IESTADO.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/blas_rutinas.h"
#include "analysis/camino.h"
#include "analysis/ensamblaje.h"
#include "analysis/factorizacion.h"
#include "analysis/matrices_elementos.h"
#include "analysis/no_lineal.h"
#include "analysis/no_lineal_interno.h"
#include "analysis/servicios.h"
#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

// --- What the files of the non-linear analysis share ---

int nombres_caso(int caso, NombresCaso& nombres) {
    return nombre_grupo(kBaseVectorCarga, caso, nombres.vc) != 0 ||
                   nombre_grupo(kBaseDesplazamientos, caso, nombres.de) != 0 ||
                   nombre_grupo(kBaseEsfuerzos, caso, nombres.es) != 0
               ? 1
               : 0;
}

int copia(std::string_view origen, std::string_view destino) { return store::COPIMD(origen, destino); }

int borra_existentes(std::initializer_list<std::string_view> nombres) {
    for (const std::string_view nombre : nombres)
        if (store::EXISTE_B(nombre) && store::BORRA(nombre) != 0) return 1;
    return 0;
}

void pon_tipan(std::string_view tipo) { store::params_analisis.TIPAN = tipo; }

void redibuja_modelo() {
    if (model::ganchos_modelo.PreprocesoModelo) model::ganchos_modelo.PreprocesoModelo();
}

void arranque_lineal() {
    pon_tipan("LINE");
    static_cast<void>(fija_banderas("ANALISIS"));
    int iavis = 0;
    KORVAN_SECU(iavis);
    pon_tipan("NOLI");
}

MensajesAnalisisApagados::MensajesAnalisisApagados()
    : imsan1_(store::estado_auxiliar.IMSAN1), imsan2_(store::estado_auxiliar.IMSAN2) {
    store::estado_auxiliar.IMSAN1 = 0;
    store::estado_auxiliar.IMSAN2 = 0;
}

MensajesAnalisisApagados::~MensajesAnalisisApagados() {
    store::estado_auxiliar.IMSAN2 = imsan2_;
    store::estado_auxiliar.IMSAN1 = imsan1_;
}

PivotesCallados::PivotesCallados() { estado_factorizacion.pivotes_callados = true; }

PivotesCallados::~PivotesCallados() { estado_factorizacion.pivotes_callados = false; }

bool rigidez_geometrica_pedida() {
    const std::string_view gfa = store::params_analisis.GFA.vista();
    return store::iguales(gfa, "FEST") || store::iguales(gfa, "MRG");
}

namespace {

// The load factor by which the element-result pass scales the fixed-end forces of loaded bars, set to
// the factor of the load vector just solved (the whole level, since each solve carries the whole load)
// and put back on every way out.
class FactorDelPaso {
  public:
    explicit FactorDelPaso(double factor) : guardado_(model::estado_no_lineal.DFAC) {
        model::estado_no_lineal.DFAC = factor;
    }
    ~FactorDelPaso() { model::estado_no_lineal.DFAC = guardado_; }
    FactorDelPaso(const FactorDelPaso&) = delete;
    FactorDelPaso& operator=(const FactorDelPaso&) = delete;

  private:
    double guardado_;
};

// A switch of the element stage (EstadoNudosMoviles) on while one lives, off on every way out. matrices: the
// bars add the turn of their end shears with the chord, the derivative of the force pass on moved nodes that
// the element forces lack; it serves the stiffness of a level's equilibrium, whose pivots decide the level
// (the iterations keep the stiffness without it: near a bifurcation its coupling of the axial corrections
// into the buckling mode, from the forces of the iterate before, keeps them from converging). tangente_arco:
// the bars add the coupling of their bending and axial force that the force pass on moved nodes left
// (acoplamientos), the derivative of the axial force that agrees with the bending, which makes the
// corrections Newton's near a column's buckling load.
class Encendida {
  public:
    explicit Encendida(bool& bandera) : bandera_(bandera) { bandera_ = true; }
    ~Encendida() { bandera_ = false; }
    Encendida(const Encendida&) = delete;
    Encendida& operator=(const Encendida&) = delete;

  private:
    bool& bandera_;
};

// How many files the file layer keeps as not written; they are kept for the run's report all the same.
std::size_t escrituras_fallidas() {
    const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
    for (const fileio::EscrituraFallida& f : fallidas) fileio::anota_escritura_fallida(f.archivo, f.razon);
    return fallidas.size();
}

// Element matrices (with the geometric stiffness of ESF_A when GFA asks for it) of the structure as COOR
// stands. Element matrices that cannot be formed under axial forces (a pole of the stability functions, a
// compression far past a bar's own buckling load) refuse the level like a bad pivot: the same bars formed
// their linear matrices. A job file that could not be written is a failure of the run.
Equilibrio matrices(bool geometrica) {
    const std::size_t fallidas = escrituras_fallidas();
    pon_tipan(geometrica ? "NOLI" : "LINE");
    const int resultado = modulos_motor.mrELEMS();
    pon_tipan("NOLI");
    const bool archivo_fallido = escrituras_fallidas() != fallidas;
    if (resultado != 1) return archivo_fallido ? Equilibrio::fallo : Equilibrio::aceptado;
    return geometrica && !archivo_fallido ? Equilibrio::rechazado : Equilibrio::fallo;
}

// Element matrices, assembly and factorisation of the structure as COOR stands. A job file that could
// not be written or read (the failed write kept by the file layer, or the factorisation's file status) is
// a failure of the run, never a conclusion about the structure.
Equilibrio factoriza(CuentasNoLineal& cuentas, bool geometrica) {
    ++cuentas.factorizaciones;
    if (const Equilibrio m = matrices(geometrica); m != Equilibrio::aceptado) return m;
    const std::size_t fallidas = escrituras_fallidas();
    const auto archivo_fallido = [fallidas] { return escrituras_fallidas() != fallidas; };
    int exito = 1, iavis = 0;
    modulos_motor.mEnsamMRE(exito, iavis);
    if (archivo_fallido()) return Equilibrio::fallo;
    if (store::estado_general.IESTADO != 0) return Equilibrio::ensamblaje;
    int estado = 0;
    modulos_motor.MTRIAN(model::estado_no_lineal.PivMin, exito, 1, estado, 1);
    if (estado == 1 || archivo_fallido()) return Equilibrio::fallo;
    return estado > 0 ? Equilibrio::rechazado : Equilibrio::aceptado;
}

// The solution of the load vectors with the factorised stiffness: false when it failed (reported there,
// or a job file that could not be written).
[[nodiscard]] bool resuelve() {
    const std::size_t fallidas = escrituras_fallidas();
    modulos_motor.InvalidaLeyes();  // the laws belong to the solution this one replaces
    int exito = 1, iavis = 0;
    modulos_motor.MRESOL(exito, iavis);
    return exito != 0 && escrituras_fallidas() == fallidas;
}

// The outcome of a factorisation met by an iterate that is not the level's equilibrium: a non-positive
// pivot there, or an assembly whose diagonal shows the stiffness singular (IESTADO 1; the user's stop
// leaves another value), says only that the step went too far.
Equilibrio de_iterado(Equilibrio f) {
    if (f == Equilibrio::ensamblaje && store::estado_general.IESTADO == 1) {
        store::estado_general.IESTADO = 0;
        return Equilibrio::largo;
    }
    return f == Equilibrio::rechazado ? Equilibrio::largo : f;
}

// max |a(i)| over the first n values.
double maximo(std::span<const double> a, int n) {
    double m = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) m = std::max(m, std::abs(a[i]));
    return m;
}

// The largest absolute values of a vector of the equations over its translations (t) and its rotations (r).
struct Partes {
    double t = 0.0, r = 0.0;
};

// How the iterations measure a vector of the equations: the translations and the rotations each against
// their own scale (see equilibrio_nivel).
class Medida {
  public:
    // The rotations among the equations (NECU, columns 4 to 6) and the model's size: the largest extent of
    // the initial nodes along an axis (1 for a model of one point).
    Medida() : giro_(static_cast<std::size_t>(std::max(model::estado_modelo.NEQ, 0)), 0) {
        const auto nu = static_cast<std::size_t>(std::max(model::estado_modelo.NU, 0));
        const auto necu = store::vista<const std::int32_t>(model::kNecu);
        for (std::size_t j = 3; j < 6 && (j + 1) * nu <= necu.size(); ++j)
            for (std::size_t n = 0; n < nu; ++n)
                if (const std::int32_t q = necu[j * nu + n];
                    q > 0 && static_cast<std::size_t>(q) <= giro_.size())
                    giro_[static_cast<std::size_t>(q - 1)] = 1;
        const auto coor = store::vista<const double>(kCoordenadasIniciales);
        double tamano = 0.0;
        for (std::size_t k = 0; k < 3 && (k + 1) * nu <= coor.size(); ++k) {
            const auto eje = coor.subspan(k * nu, nu);
            if (!eje.empty()) {
                const auto [menor, mayor] = std::ranges::minmax(eje);
                tamano = std::max(tamano, mayor - menor);
            }
        }
        tamano_ = tamano > 0.0 ? tamano : 1.0;
    }
    // The parts of a + b (b empty: of a), NEQ values each.
    [[nodiscard]] Partes partes(std::span<const double> a, std::span<const double> b = {}) const {
        Partes p;
        for (std::size_t i = 0; i < giro_.size(); ++i) {
            const double v = std::abs(b.empty() ? a[i] : a[i] + b[i]);
            double& parte = giro_[i] != 0 ? p.r : p.t;
            parte = std::max(parte, v);
        }
        return p;
    }
    // The scales of the displacements whose parts are u: each part's own largest value, and at least the
    // other part's carried over the model's size (a rotation of u.t / size, a translation of size x u.r),
    // so that a part that stays near zero (a structure that sways without turning its nodes) is measured
    // against the movement of the whole.
    [[nodiscard]] Partes escalas(Partes u) const {
        return {std::max(u.t, tamano_ * u.r), std::max(u.r, u.t / tamano_)};
    }
    // The larger of the two parts of v, each relative to its scale (0 over 0 is 0).
    [[nodiscard]] static double relativa(Partes v, Partes s) {
        const auto cociente = [](double a, double b) {
            return a == 0.0 ? 0.0 : (b > 0.0 ? a / b : std::numeric_limits<double>::infinity());
        };
        return std::isnan(v.t + v.r) ? v.t + v.r : std::max(cociente(v.t, s.t), cociente(v.r, s.r));
    }

  private:
    std::vector<char> giro_;  // 1 for an equation of a rotation
    double tamano_ = 1.0;
};

// The nodes moved by the displacements DESP_A from the initial ones (COOR_0); DEnn holds them after.
[[nodiscard]] Equilibrio mueve_nudos(const NombresCaso& caso, int numero) {
    if (copia(kCoordenadasIniciales, model::kCoor) != 0 || copia(kDesplazamientosAcumulados, caso.de) != 0)
        return Equilibrio::irrecuperable;
    return MCOOR_A(numero, 0, 1.0) != 0 ? Equilibrio::fallo : Equilibrio::aceptado;
}

// The element forces of the displacements in DEnn at the load factor given (the fixed-end forces of
// loaded bars scaled by it): on the initial nodes ("ESFU") or on the moved ones ("ESFM").
[[nodiscard]] bool esfuerzos(bool moviles, double factor) {
    int ok = 1, iavis = 0;
    const FactorDelPaso paso(factor);
    modulos_motor.ESTE(moviles ? "ESFM" : "ESFU", ok, iavis);
    return ok != 0;
}

// The corrections of one level and when the stiffness is factorised again (see equilibrio_nivel).
class Correcciones {
  public:
    // factor_a_mano: a factorisation the first iteration may use; cada_iteracion: every iterate factorises
    // its own stiffness (Newton).
    Correcciones(const Medida& medida, bool factor_a_mano, bool cada_iteracion = false)
        : medida_(medida), nueva_(!factor_a_mano), siempre_(cada_iteracion) {}
    // factoriza: the iterate about to be corrected must factorise its own stiffness (none in hand, or
    // the last correction said so); the factor it makes is then the fresh one.
    [[nodiscard]] bool factoriza() {
        fresca_ = nueva_ || siempre_;
        nueva_ = false;
        return fresca_;
    }
    // The correction delta just solved at the displacements u (NEQ values each; empty: none). Returns false
    // when it is dropped: a factor of an earlier iterate gave a correction that is not a number or larger
    // than the one before, and the next iteration factorises the stiffness of this iterate instead. Otherwise
    // the measure of the correction against u + delta is in ultima(), and a correction of a kept factor that
    // shrank by less than kRazonLenta asks for a new factorisation at the next iterate (a fresh factor is
    // kept: a correction that does not shrink on it is not the factor's doing).
    [[nodiscard]] bool toma(std::span<const double> delta, std::span<const double> u) {
        const Partes d = medida_.partes(delta);
        escalas_ = medida_.escalas(medida_.partes(delta, u));
        ultima_ = Medida::relativa(d, escalas_);
        const double antes = hechas_ > 0 ? Medida::relativa(anterior_, escalas_) : 0.0;
        if (!fresca_ && (!std::isfinite(ultima_) || (hechas_ > 0 && ultima_ > antes))) {
            nueva_ = true;
            return false;
        }
        const bool lenta = hechas_ > 0 && ultima_ > kRazonLenta * antes;
        if (!fresca_ && lenta) nueva_ = true;
        redondeo_ = fresca_ && lenta && ultima_ <= kRedondeoEquilibrio;
        anterior_ = d;
        ++hechas_;
        return true;
    }
    // The measure of the last correction taken against its scales.
    [[nodiscard]] double ultima() const { return ultima_; }
    // The factor of the last correction was formed at its own iterate.
    [[nodiscard]] bool fresca() const { return fresca_; }
    // converge: a correction taken after the first one within kToleranciaEquilibrio, or one within
    // kRedondeoEquilibrio that the iterate's own stiffness no longer shrinks (the rounding of the solve).
    [[nodiscard]] bool converge() const {
        return hechas_ > 1 && (ultima_ <= kToleranciaEquilibrio || redondeo_);
    }

  private:
    const Medida& medida_;
    bool nueva_, siempre_, fresca_ = false, redondeo_ = false;
    int hechas_ = 0;
    Partes anterior_, escalas_;
    double ultima_ = 0.0;
};

// The second-order equilibrium on the initial nodes: the out-of-balance load factor x the load less the
// stiffness (with the axial forces of the iterate) times its displacements, corrected with a factor kept
// while the corrections shrink (see equilibrio_nivel).
Equilibrio equilibrio_fijo(CuentasNoLineal& cuentas, const NombresCaso& caso, const Nivel& nivel,
                           bool geometrica, int& iteraciones) {
    const int neq = model::estado_modelo.NEQ;
    const Medida medida;
    Correcciones c(medida, false);
    std::vector<double> rigidez;
    bool convergido = false;
    while (!convergido && iteraciones < kIteracionesEquilibrio) {
        ++iteraciones;
        // the first factorisation sees the forces the level starts from, scaled from the last accepted
        // equilibrium; later ones those of an iterate; between them the element matrices follow the
        // iterate's forces, which the out-of-balance load and the element forces read
        if (const Equilibrio f = c.factoriza() ? factoriza(cuentas, geometrica) : matrices(geometrica);
            f != Equilibrio::aceptado)
            return iteraciones == 1 ? f : de_iterado(f);
        if (store::MULFAMD(nivel.factor, kCargaTotal, caso.vc) != 0) return Equilibrio::irrecuperable;
        // the first solve carries the whole load: the displacements the level starts from are its answer
        if (iteraciones > 1) {
            if (producto_rigidez(store::vista<const double>(kDesplazamientosAcumulados), rigidez) != 0)
                return Equilibrio::fallo;
            const auto desequilibrio = store::vista<double>(caso.vc);
            VERIFICA(std::ssize(desequilibrio) >= neq && std::ssize(rigidez) >= neq,
                     "the load vector and the stiffness forces hold NEQ values");
            for (std::size_t i = 0; i < static_cast<std::size_t>(neq); ++i) desequilibrio[i] -= rigidez[i];
        }
        if (!resuelve()) return Equilibrio::fallo;
        if (iteraciones == 1) {
            static_cast<void>(c.toma(store::vista<const double>(caso.de), {}));  // on a fresh factor: taken
            if (copia(caso.de, kDesplazamientosAcumulados) != 0) return Equilibrio::irrecuperable;
        } else {
            if (!c.toma(store::vista<const double>(caso.de),
                        store::vista<const double>(kDesplazamientosAcumulados)))
                continue;
            if (c.fresca() && !std::isfinite(c.ultima())) return Equilibrio::largo;
            if (store::SUMAMD(1.0, kDesplazamientosAcumulados, 1.0, caso.de, kDesplazamientosAcumulados) !=
                    0 ||
                copia(kDesplazamientosAcumulados, caso.de) != 0)
                return Equilibrio::irrecuperable;
        }
        if (!esfuerzos(false, nivel.factor)) return Equilibrio::fallo;
        if (copia(caso.es, kEsfA) != 0) return Equilibrio::irrecuperable;
        convergido = !geometrica || c.converge();
    }
    return convergido ? Equilibrio::aceptado : Equilibrio::largo;
}

// The first bar whose axial force in ESF_A reaches its E A, 0 when none: its shortening (or stretch) is as
// long as the bar itself. The method measures a bar's strain on its initial length, so no bar shortens
// beyond that; an equilibrium found there has its chord passed through zero length (the bar turned
// inside out and stretched), a state outside the model.
int barra_deformada() {
    const int ne = model::estado_modelo.NE;
    const auto esf = store::vista<const double>(kEsfA);
    if (ne < 1 || esf.size() < 2 * static_cast<std::size_t>(ne)) return 0;
    const std::size_t columna = esf.size() / static_cast<std::size_t>(ne);  // 2 x the rows of each end
    for (int e = 1; e <= ne; ++e) {
        double A = 0.0, E = 0.0;
        if (model::real_elemento(e, "A   ", A) != 0 || model::real_elemento(e, "E   ", E) != 0) continue;
        const double N = esf[static_cast<std::size_t>(e - 1) * columna];  // minus the axial force
        if (E * A > 0.0 && !(std::abs(N) < E * A)) return e;
    }
    return 0;
}

// a.b over the first n values, by the system's BLAS.
double producto(std::span<const double> a, std::span<const double> b, int n) {
    VERIFICA(std::ssize(a) >= n && std::ssize(b) >= n, "both vectors hold n values");
    return blas::ddot(n, a.data(), 1, b.data(), 1);
}

// The equilibrium on the moved nodes: corrections of the out-of-balance load, the element matrices formed
// on the nodes moved by the displacements reached and with the axial forces of the last iterate, the
// factor kept while the corrections shrink; then the stiffness of the equilibrium reached, whose pivots
// decide the level (see equilibrio_nivel).
Equilibrio equilibrio_movil(EstadoNiveles& niveles, const NombresCaso& caso, const Nivel& nivel,
                            bool geometrica, bool reutiliza, int& iteraciones) {
    const int neq = model::estado_modelo.NEQ;
    std::string fuerzas_nudos;
    if (nombre_grupo(kBaseFuerzasNodales, nivel.caso, fuerzas_nudos) != 0) return Equilibrio::irrecuperable;
    const Medida medida;
    // without the geometric stiffness the factor lacks the turn of the axial forces with the nodes, which
    // its corrections would have to make up for: each iterate factorises its own stiffness, as in Newton
    Correcciones c(medida, reutiliza, !geometrica);
    const Encendida arco(estado_nudos_moviles.tangente_arco);
    // the couplings of a level not accepted belong to its last iterate, not to the state it starts from
    if (!reutiliza) estado_nudos_moviles.acoplamientos = niveles.acoplamientos_aceptados;
    bool convergido = false;
    double primera = 0.0;                    // the first correction's largest value
    std::vector<double> prediccion;          // the displacements after the first correction
    std::vector<double> inicio, carga_paso;  // the displacements it starts from, their out-of-balance load
    while (!convergido && iteraciones < kIteracionesEquilibrio) {
        ++iteraciones;
        if (const Equilibrio m = mueve_nudos(caso, nivel.caso); m != Equilibrio::aceptado) return m;
        // the first iteration stands on the last accepted equilibrium, later ones on an iterate
        if (const Equilibrio f =
                c.factoriza() ? factoriza(niveles.cuentas, geometrica) : matrices(geometrica);
            f != Equilibrio::aceptado)
            return iteraciones == 1 ? f : de_iterado(f);
        // the out-of-balance load: factor x the load less the nodal forces of the bars' deformation
        if (!esfuerzos(true, 0.0)) return Equilibrio::fallo;
        if (copia(caso.es, kEsfA) != 0) return Equilibrio::irrecuperable;
        int exito = 1, iavis = 0;
        modulos_motor.MFUNU(exito, iavis);
        if (exito == 0 || !store::EXISTE_B(fuerzas_nudos)) return Equilibrio::fallo;
        {
            const auto total = store::vista<const double>(kCargaTotal);
            const auto internas = store::vista<const double>(fuerzas_nudos);
            const auto desequilibrio = store::vista<double>(caso.vc);
            VERIFICA(
                std::ssize(total) >= neq && std::ssize(internas) >= neq && std::ssize(desequilibrio) >= neq,
                "the load vectors and the nodal forces hold NEQ values");
            for (std::size_t i = 0; i < static_cast<std::size_t>(neq); ++i)
                desequilibrio[i] = nivel.factor * total[i] - internas[i];
            if (inicio.empty()) {  // the first correction kept (a dropped one left the nodes as they were)
                const auto u = store::vista<const double>(kDesplazamientosAcumulados);
                inicio.assign(u.begin(), u.begin() + neq);
                carga_paso.assign(desequilibrio.begin(), desequilibrio.begin() + neq);
            }
        }
        if (!resuelve()) return Equilibrio::fallo;
        if (!c.toma(store::vista<const double>(caso.de),
                    store::vista<const double>(kDesplazamientosAcumulados)))
            continue;
        // on the iterate's own stiffness, a correction that is not a number, or one past the first few
        // (while the stiffness catches up with the forces of the iterates) larger than the first and than
        // the last accepted step's displacement scaled to this step's load, says the iterates run away
        // (near a limit point the bending that the bars' axial forces grow, which the stiffness holding
        // them fixed leaves to the later corrections, outgrows the first while the iterates converge)
        const double correccion = maximo(store::vista<const double>(caso.de), neq);
        if (c.fresca() &&
            (!std::isfinite(c.ultima()) ||
             (iteraciones > kIteracionesArranque && !prediccion.empty() &&
              correccion > std::max(primera, niveles.desplazamiento_secante *
                                                 std::sqrt(producto(carga_paso, carga_paso, neq))))))
            return Equilibrio::largo;
        if (store::SUMAMD(1.0, kDesplazamientosAcumulados, 1.0, caso.de, kDesplazamientosAcumulados) != 0)
            return Equilibrio::irrecuperable;
        if (prediccion.empty()) {
            primera = correccion;
            const auto u = store::vista<const double>(kDesplazamientosAcumulados);
            prediccion.assign(u.begin(), u.begin() + neq);
        }
        convergido = c.converge();
    }
    // an equilibrium, or iterates that do not reach one, with a bar shortened or stretched by its length:
    // the level lies past the model's range, which no shorter step changes
    if ((niveles.barra_deformada = barra_deformada()) != 0) return Equilibrio::deformada;
    if (!convergido) return Equilibrio::largo;
    // the forces of the level on the nodes it reached (with the loaded bars' fixed-end forces), and the
    // stiffness there: its pivots decide the level
    if (const Equilibrio m = mueve_nudos(caso, nivel.caso); m != Equilibrio::aceptado) return m;
    {
        const Encendida tangente_movil(estado_nudos_moviles.matrices);
        if (const Equilibrio f = factoriza(niveles.cuentas, geometrica); f != Equilibrio::aceptado) return f;
    }
    // the step's way against the tangents at its ends: while the stiffness changes little within a step,
    // the work of the step's load r over the displacement reached, r.du, lies near those over the
    // tangents' answers, r.K0^-1 r (the first correction) and r.K1^-1 r. Far above the smaller of them the
    // step passed states that resist much less than one of its ends: it snapped past a limit point to a
    // branch beyond (whatever its length), or it is too long for the change of stiffness within it (a
    // shorter step brings the three together). Those tangents hold the axial forces fixed; where the
    // bending that a bar's own axial force grows makes most of the step (a column past its bar's pinned
    // Euler load, near a limit point), they answer the load stiffer than the path by a share that no
    // shorter step reduces, so the work at the compliance of the last accepted step, a bound from below
    // of the path's own while it approaches a limit point, counts as theirs
    double flexibilidad = 0.0, desplazamiento = 0.0;
    {
        std::vector<double> du(static_cast<std::size_t>(neq)), tangente(prediccion);
        const auto u = store::vista<const double>(kDesplazamientosAcumulados);
        for (std::size_t i = 0; i < du.size(); ++i) {
            du[i] = u[i] - inicio[i];
            tangente[i] -= inicio[i];
        }
        const auto vc = store::vista<double>(caso.vc);
        std::copy(carga_paso.begin(), carga_paso.end(), vc.begin());
        if (!resuelve()) return Equilibrio::fallo;
        const double final = producto(carga_paso, store::vista<const double>(caso.de), neq);
        const double trabajo = producto(carga_paso, du, neq), carga = producto(carga_paso, carga_paso, neq);
        if (trabajo > kSaltoTangentes * std::max(std::min(producto(carga_paso, tangente, neq), final),
                                                 niveles.flexibilidad_secante * carga))
            return Equilibrio::largo;
        flexibilidad = carga > 0.0 ? trabajo / carga : 0.0;
        desplazamiento = carga > 0.0 ? maximo(du, neq) / std::sqrt(carga) : 0.0;
        if (copia(kDesplazamientosAcumulados, caso.de) != 0) return Equilibrio::irrecuperable;
    }
    if (!esfuerzos(true, nivel.factor)) return Equilibrio::fallo;
    if (copia(caso.es, kEsfA) != 0) return Equilibrio::irrecuperable;
    niveles.flexibilidad_secante = flexibilidad;
    niveles.desplazamiento_secante = desplazamiento;
    niveles.acoplamientos_aceptados = estado_nudos_moviles.acoplamientos;
    return Equilibrio::aceptado;
}

}  // namespace

// equilibrio_nivel: the second-order equilibrium of the structure under factor x the case's load.
// Store:   reads CARGA_T, COOR_0, ESF_A (forces that, times nivel.escala, start the iterations near the
//          level), DESP_A (the displacements the corrections start from); on acceptance DEnn and DESP_A
//          hold the displacements, ESnn and ESF_A the element forces of the level, the element matrices
//          those of its equilibrium, COOR the moved nodes (moving nodes); on refusal they hold the last
//          iterate (the caller restores its saved state). May move arrays.
// Blocks:  TIPAN "LINE" around the element stage without geometric stiffness, "NOLI" after; DFAC is the
//          factor of the solve during the force pass and back after it; PivMin; IESTADO (left by a
//          failed assembly).
// Returns: aceptado; rechazado (a non-positive pivot, or element matrices that cannot be formed under
//          the axial forces, of the level's equilibrium: on the initial nodes at the first factorisation,
//          whose forces are the last accepted ones scaled to the level, on moved nodes at the converged
//          state); largo (the same met by a later iterate, a correction on the iterate's own stiffness
//          that runs away, or no convergence within kIteracionesEquilibrio: the step went too far, and a
//          shorter one may reach the level); ensamblaje (the assembly left IESTADO not 0); fallo (a module
//          failed, reported there, or a job file could not be written or read); irrecuperable (a store
//          operation failed: ERRIRR named by the caller's name).
// Notes:   the level's equation is r(u) = factor x F - f(u) = 0, f the structure's forces at the
//          displacements u. Initial nodes: f(u) = K(N(u)) u, the stiffness with the geometric effect of
//          the axial forces N(u) of the bars (the stability functions of GFA "FEST" are exact for a bar's
//          bending under its axial force, "MRG" its cubic approximation), formed by the element stage
//          and multiplied element by element (producto_rigidez); the first iteration solves the whole
//          load with the forces scaled from the last accepted level. Moving nodes (GD "SI", "INC1",
//          "INC2"): the nodes move to COOR_0 + u and f(u) are the nodal forces (MFUNU) of the bars'
//          forces from their deformation (ESTE "ESFM": the axial force turns with the chord; with "FEST"
//          each rigid-jointed bar's axial force agrees with its bending, its chord shortened by its bowing,
//          and the stiffness adds their coupling, barra_arqueada.h); so the
//          level's equilibrium holds on the nodes it reached, and its stiffness there (a column shortened
//          by its load) decides it. Each iteration solves K0 du = r(u) with a factor K0 kept (modified
//          Newton): on moved nodes the one of the last accepted equilibrium (the linear start's for the
//          first level, EstadoNiveles), on the initial nodes the first iteration's; it is formed again
//          at the iterate when a correction of a kept factor shrinks by less than kRazonLenta of the one
//          before (the stiffness has moved away from K0: the contraction is then at most kRazonLenta while
//          the factor is kept), and when the correction of a kept factor is not a number or grows, that
//          correction is dropped and the stiffness of the same iterate factorised (a level is never given
//          up on an old factor). On moved nodes without the geometric stiffness (GFA "NO") every iterate
//          factorises its own stiffness (the factor lacks the turn of the axial forces). The test, with u.t,
//          u.r the largest translation and rotation of u and L the largest extent of the initial nodes along
//          an axis:
//              s.t = max(u.t, L u.r),  s.r = max(u.r, u.t / L)
//              converged when max(du.t / s.t, du.r / s.r) <= kToleranciaEquilibrio (after one correction)
//          each part against its own scale, floored by the other part carried over the model's size, so
//          that the test does not depend on the unit of length (a model in mm iterates as in m) and
//          rotations are held to the same relative precision as translations; a correction within
//          kRedondeoEquilibrio that a fresh factor no longer shrinks is the rounding of the solve (a part
//          near zero against its floor) and converged too. The error left is at most
//          rho / (1 - rho) of the last correction for a contraction rho, so below the tolerance while the
//          factor is kept (rho <= kRazonLenta), 1e-8 of the displacements, five figures past the
//          listing's. A correction on the iterate's own stiffness larger than the first after
//          kIteracionesArranque, and on moved nodes than the last accepted step's displacement scaled to
//          the step's load (in the largest value of any displacement), is a step too long (largo),
//          which the caller shortens; so is, on moved nodes, an equilibrium whose displacement neither the
//          tangents at the step's ends nor the compliance of the last accepted step bear out
//          (kSaltoTangentes, in the work of the step's load): it lies on a branch beyond a limit point, or
//          the step is too long for the change of stiffness within it.
//          Without the geometric stiffness on the initial nodes the matrix does not depend on the forces: one
//          solve.
Equilibrio equilibrio_nivel(EstadoNiveles& niveles, const NombresCaso& caso, const Nivel& nivel,
                            int& iteraciones) {
    iteraciones = 0;
    const bool reutiliza = std::exchange(niveles.factor_vigente, false);
    if (store::MULFAMD(nivel.escala, kEsfA, kEsfA) != 0) return Equilibrio::irrecuperable;
    const bool geometrica = rigidez_geometrica_pedida();
    const Equilibrio e = nivel.nudos_moviles
                             ? equilibrio_movil(niveles, caso, nivel, geometrica, reutiliza, iteraciones)
                             : equilibrio_fijo(niveles.cuentas, caso, nivel, geometrica, iteraciones);
    niveles.cuentas.iteraciones += iteraciones;
    if (e == Equilibrio::aceptado) {
        ++niveles.cuentas.niveles;
        niveles.factor_vigente = true;
    }
    return e;
}

// --- What the factor means ---

FinNoLineal fin_no_lineal;
CuentasNoLineal cuentas_no_lineal;

void reinicia_fin_no_lineal() {
    fin_no_lineal = {};
    cuentas_no_lineal = {};
}

void termina_corrida(const Horquilla& h, CausaFin fuera_de_horquilla, int barra) {
    if (h.alcanzado()) {
        fin_no_lineal = {CausaFin::alcanzado, h.aceptado(), h.rechazos(), h.acortados()};
    } else if (h.cerrada()) {
        const CausaFin causa = h.deformacion()        ? CausaFin::deformacion
                               : h.sin_convergencia() ? CausaFin::sin_convergencia
                                                      : CausaFin::inestable;
        fin_no_lineal = {causa, h.rechazado(), h.rechazos(), h.acortados(),
                         causa == CausaFin::deformacion ? barra : 0};
    } else {
        fin_no_lineal = {fuera_de_horquilla, h.aceptado(), h.rechazos(), h.acortados()};
    }
}

std::vector<std::string> lineas_horquilla() {
    std::vector<std::string> lineas;
    if (fin_no_lineal.rechazos > 0)
        lineas.push_back(std::string(mensaje_no_lineal::kRechazados) +
                         fileio::edita_i(fin_no_lineal.rechazos, 5));
    if (fin_no_lineal.acortados > 0)
        lineas.push_back(std::string(mensaje_no_lineal::kAcortados) +
                         fileio::edita_i(fin_no_lineal.acortados, 5));
    return lineas;
}

std::string linea_cuentas() {
    namespace msj = mensaje_no_lineal;
    const CuentasNoLineal& c = cuentas_no_lineal;
    return std::string(msj::kNivelesAceptados) + fileio::edita_i(c.niveles, 5) +
           std::string(msj::kIteracionesEquilibrio) + fileio::edita_i(c.iteraciones, 6) +
           std::string(msj::kFactorizaciones) + fileio::edita_i(c.factorizaciones, 6);
}

namespace {

// A load factor in fixed point with six decimals, ten characters wide, or as wide as its integer part
// needs (a factor of a thousand or more): the number, never a field of asterisks.
std::string factor_fijo(double factor) {
    const double redondeado = std::round(std::abs(factor) * 1e6) / 1e6;
    const int enteros = redondeado < 1.0 ? 0 : static_cast<int>(std::floor(std::log10(redondeado))) + 1;
    return fileio::edita_f(factor, std::max(10, enteros + 7 + (factor < 0.0 ? 1 : 0)), 6);
}

}  // namespace

// The line that says why a run ended below FACM.
std::string linea_causa() {
    namespace msj = mensaje_no_lineal;
    std::string_view texto;
    switch (fin_no_lineal.causa) {
        case CausaFin::alcanzado:
            return {};
        case CausaFin::inestable:
            texto = msj::kCausaInestable;
            break;
        case CausaFin::sin_convergencia:
            texto = msj::kCausaConvergencia;
            break;
        case CausaFin::deformacion:
            return std::string(msj::kCausaDeformacion) + fileio::edita_i(fin_no_lineal.barra, 6) +
                   std::string(msj::kCausaDeformacionFactor) + factor_fijo(fin_no_lineal.nivel);
        case CausaFin::iteraciones:
            texto = msj::kCausaIteraciones;
            break;
        case CausaFin::usuario:
            texto = msj::kCausaUsuario;
            break;
    }
    return std::string(texto) + factor_fijo(fin_no_lineal.nivel);
}

bool analisis_incompleto() {
    const CausaFin c = fin_no_lineal.causa;
    return c == CausaFin::sin_convergencia || c == CausaFin::deformacion || c == CausaFin::iteraciones;
}

SentidoFactor sentido_factor(double factor) {
    if (factor <= store::params_analisis.FACM - kHolguraFactor && analisis_incompleto())
        return SentidoFactor::incompleto;
    if (!rigidez_geometrica_pedida()) return SentidoFactor::aplicado;
    if (factor > store::params_analisis.FACM - kHolguraFactor) return SentidoFactor::alcanzado;
    return factor > 0.0 ? SentidoFactor::critico : SentidoFactor::inestable;
}

std::vector<std::string> lineas_factor(double factor) {
    namespace msj = mensaje_no_lineal;
    const std::string f = factor_fijo(factor);
    std::vector<std::string> lineas;
    switch (sentido_factor(factor)) {
        case SentidoFactor::aplicado:
            lineas = {std::string(msj::kFactorAplicado) + f, std::string(msj::kSinAxiles)};
            break;
        case SentidoFactor::alcanzado:
            return {std::string(msj::kFactorCriticoMayor) + f};
        case SentidoFactor::critico:
            lineas = {std::string(msj::kFactorCritico) + f};
            break;
        case SentidoFactor::inestable:
            lineas = {std::string(msj::kFactorCritico) + f,
                      std::string(msj::kInestable) + factor_fijo(fin_no_lineal.nivel)};
            break;
        case SentidoFactor::incompleto:
            lineas = {std::string(msj::kIncompleto) + f};
            if (!rigidez_geometrica_pedida()) lineas.emplace_back(msj::kSinAxiles);
            break;
    }
    if (factor <= store::params_analisis.FACM - kHolguraFactor && fin_no_lineal.causa != CausaFin::alcanzado)
        lineas.push_back(linea_causa());
    return lineas;
}

// --- Horquilla: the bracket of the critical factor ---

Horquilla::Horquilla(double nominal, double maximo, double tolerancia)
    : paso_(nominal), nominal_(nominal), maximo_(maximo), tolerancia_(tolerancia) {}

double Horquilla::siguiente() const { return std::min(aceptado_ + paso_, maximo_); }

void Horquilla::acepta(double factor) {
    aceptado_ = factor > maximo_ - kHolguraFactor ? maximo_ : factor;
    if (rechazado_ < kSinRechazo) {
        paso_ = 0.5 * (rechazado_ - aceptado_);
    } else {
        paso_ = std::min(2.0 * paso_, nominal_);  // after a shortened step, back towards the nominal one
    }
}

void Horquilla::rechaza(double factor) {
    ++rechazos_;
    rechazado_ = factor;
    sin_convergencia_ = false;
    deformacion_ = false;
    paso_ = 0.5 * (rechazado_ - aceptado_);
}

void Horquilla::acorta(double factor, bool deformada) {
    if (factor - aceptado_ <= ancho(factor)) {
        rechaza(factor);
        sin_convergencia_ = !deformada;
        deformacion_ = deformada;
        return;
    }
    ++acortados_;
    paso_ = 0.5 * (factor - aceptado_);
}

bool Horquilla::alcanzado() const { return aceptado_ == maximo_; }

double Horquilla::ancho(double nivel) const {
    return tolerancia_ * std::clamp(nivel / nominal_, kAnchoMinimo, 1.0);
}

bool Horquilla::cerrada() const {
    return rechazado_ < kSinRechazo && rechazado_ - aceptado_ <= ancho(rechazado_);
}

}  // namespace analysis
