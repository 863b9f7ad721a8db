// design/propiedades_elementos.cpp: MAPROE, the section properties of every design property written into
// its property set (PROE) from the design variables: by the fitted laws of its profile family
// (continuous), by interpolation between the two neighbouring catalogue profiles (EAPROI) or snapped to
// the catalogue profile just above (EAPROD, which moves the design onto it), or by the concrete and
// library section services. Called by the design writer and the optimisation control; calls leyes_seccion,
// SELPRO, MPROE_H, MPROEV, inf_pc_a, the store and the messages.
// Store: reads VDIS, TIPP, TIPV, INPD, SUMP, FACP, INVP, EXVP, DISCP, PROPD, GAMAD, COND; writes PROE,
// VDIS and SUMP (discrete path), IDPERF and EPRE (engine prefix). Blocks: ControlProblema (TIPEJ,
// SISUNI), Ficheros (IUSAL), IESTADO.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace design {

namespace {

// The 21 fitted columns of PROE, in order (Beta, column 22, is not written).
constexpr std::array<std::string_view, 21> kColumnas = {"A",  "Ay", "Az", "It", "Iy", "Iz", "Iyz",
                                                        "Wx", "Wy", "Wz", "Im", "In", "b",  "h",
                                                        "De", "et", "h1", "e1", "e",  "e2", "ez"};
// The catalogue properties of the interpolated and discrete paths and their PROE columns (each pair that a
// turned set exchanges lies wholly among them); the torsion constant (column kColumnaTorsion) is read by
// the profile's name, since a range file may lack it.
constexpr std::array<std::pair<std::string_view, int>, 6> kCatalogo = {
    {{"Iy", 5}, {"Iz", 6}, {"Wy", 9}, {"Wz", 10}, {"Im", 11}, {"In", 12}}};
constexpr int kColumnaTorsion = 4;  // It

enum class Camino { continuo, interpolado, discreto };

// The views of the arrays that every design property reads: kept while the store's directory and the
// prefix stay as they were when they were taken, taken again after any change (the catalogue paths and
// the library section services may move arrays), not once per property and column.
struct Vistas {
    store::SelloVistas sello;  // the store's directory and prefix they were taken under
    std::span<const double> VDIS;
    std::span<const store::Texto<4>> TIPP, TIPV;
    std::span<const std::int32_t> INPD;
    std::span<double> PROE;
    Ley ley;  // the law of the design properties
};

// What one MAPROE call works with.
struct Contexto {
    int npd = 0, T = 1, F = 1;  // extents of INVP
    int filas_proe = 0;         // first extent of PROE
    int filas_epre = 0;         // first extent of EPRE
    bool cabecera = false;      // the interpolation table's heading was written
    store::Texto<4> sistema;    // SISUNI
    mutable Vistas vistas;      // through vistas_de
};

// The law of the design properties (views: a loan).
Ley ley_propiedades(const Contexto& x) {
    return {store::vista<const float>(kSumaPropiedad),
            store::vista<const float>(catalogues::kFactoresLey),
            store::vista<const std::int32_t>(catalogues::kVariablesLey),
            store::vista<const float>(catalogues::kExponentesLey),
            x.npd,
            x.T,
            x.F};
}

// The views of the context, taken again when the store's directory or the prefix changed since.
const Vistas& vistas_de(const Contexto& x) {
    Vistas& v = x.vistas;
    if (!v.sello.vigente()) {
        v.VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
        v.TIPP = store::vista<const store::Texto<4>>(catalogues::kTipoSeccion);
        v.TIPV = store::vista<const store::Texto<4>>(catalogues::kTipoLey);
        v.INPD = store::vista<const std::int32_t>(model::kInpd);
        v.PROE = store::vista<double>(model::kProe);
        v.ley = ley_propiedades(x);
        v.sello.sella();
    }
    return v;
}

// PROE(s, j) in the shared array.
double& proe(const Contexto& x, int s, int j) {
    return store::vista<double>(model::kProe)[static_cast<std::size_t>((s - 1) + (j - 1) * x.filas_proe)];
}

// One profile selection of the design property's range and condition; 1 when none was chosen (SELPRO
// failed, or a range file is missing).
int selecciona(std::string_view sistema, int p, std::string_view modo, double valor,
               std::string_view propiedad, double& salida, store::Texto<12>& nombre) {
    const std::array<store::Texto<8>, 1> gama = {
        store::vista<const store::Texto<8>>(kGamaPropiedad)[static_cast<std::size_t>(p - 1)]};
    const std::array<store::Texto<12>, 1> condicion = {
        store::vista<const store::Texto<12>>(kCondicionPropiedad)[static_cast<std::size_t>(p - 1)]};
    const std::array<double, 1> valores = {valor};
    std::array<double, 1> salidas = {0.0};
    std::array<store::Texto<12>, 1> etiquetas{};
    if (catalogues::SELPRO(gama, condicion, 1, modo, "A", valores, sistema, propiedad, salidas, sistema,
                           etiquetas) != 0 ||
        store::recorta(etiquetas[0].vista()).empty())
        return 1;
    salida = salidas[0];
    nombre = etiquetas[0];
    return 0;
}

// The chosen profile's name into IDPERF(p) and the second label word of its property set.
void guarda_nombre(const Contexto& x, int p, int s, const store::Texto<12>& nombre) {
    store::vista<store::Texto<12>>(kPerfilElegido)[static_cast<std::size_t>(p - 1)] = nombre;
    const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (motor.estado() == 0 && s <= x.filas_epre)
        store::vista<store::Texto<8>>(model::kEpre)[static_cast<std::size_t>((s - 1) + x.filas_epre)] =
            nombre.vista().substr(0, 8);
}

// The torsion constant It of profile `nombre` of design property p's range, in the problem's units. A
// range file without It (neither a column nor a relation answering it) leaves `hay` false: the property
// set keeps its own It, as the load of the design data has said. 1 when the profile cannot be read.
int torsion_catalogo(const Contexto& x, int p, const store::Texto<12>& nombre, double& it, bool& hay) {
    const store::Texto<8> gama =
        store::vista<const store::Texto<8>>(kGamaPropiedad)[static_cast<std::size_t>(p - 1)];
    int estado = 0;
    catalogues::CARPRO(gama.vista(), nombre.vista(), "It", x.sistema.vista(), "NO", estado, it,
                       catalogues::kExtensionPerfiles);
    hay = estado == 0;
    return estado == 0 || estado == 3 ? 0 : 1;
}

// The catalogue values v of kCatalogo into their columns of set s, turned into the local axes of its bars
// by the set's Beta as the reader of the sets turns a catalogue profile (model::orienta_seccion).
void escribe_catalogo(const Contexto& x, int s, const std::array<double, kCatalogo.size()>& v) {
    std::array<double, model::kValoresPropiedad> fila{};
    for (std::size_t k = 0; k < kCatalogo.size(); ++k)
        fila[static_cast<std::size_t>(kCatalogo[k].second - 1)] = v[k];
    fila[kColumnaBeta - 1] = proe(x, s, kColumnaBeta);
    model::orienta_seccion(fila);
    for (const auto& [nombre, j] : kCatalogo) proe(x, s, j) = fila[static_cast<std::size_t>(j - 1)];
}

// The law may use one term of one factor at most; else the error lines and ERRIRR of the path.
int una_variable(const Contexto& x, bool discreto) {
    if (x.T <= 1 && x.F <= 1) return 0;
    const std::string_view sangria = discreto ? "    " : "   ";
    input::registra_err({discreto ? mensaje_dis::kErrorLargo : mensaje_dis::kErrorCorto});
    input::registra_err({discreto ? mensaje_dis::kUnaVariableD : mensaje_dis::kUnaVariable});
    input::registra_err({sangria, "nmta= ", x.T, "   nmva= ", x.F});
    store::ERRIRR(discreto ? "EAPROD" : "EAPROI");
    return 1;
}

// The heading of the interpolation table in the listing.
void cabecera_interpoladas() {
    const int u = store::ficheros.IUSAL;
    for (const std::string_view r : {std::string_view("1"), std::string_view(), std::string_view()})
        static_cast<void>(fileio::escribe_registro(u, r));
    static_cast<void>(fileio::escribe_registro(u, mensaje_dis::kTituloInterpoladas));
    static_cast<void>(fileio::escribe_registro(u, " " + std::string(37, '=')));
    static_cast<void>(fileio::escribe_registro(
        u, " " + std::string("  kpg") + " " + "  kpd" + std::string(2, ' ') + "T. Perfil" +
               std::string(3, ' ') + "T. Var. " + std::string(3, ' ') + "N. Var. " + std::string(6, ' ') +
               "Valor Var." + std::string(4, ' ') + "Gama" + std::string(8, ' ') + "Cond"));
    static_cast<void>(fileio::escribe_registro(
        u, std::string(11, ' ') + "A" + std::string(10, ' ') + "Iy" + std::string(10, ' ') + "Iz" +
               std::string(10, ' ') + "Wy" + std::string(10, ' ') + "Wz" + std::string(15, ' ') + "Im" +
               std::string(10, ' ') + "In"));
    static_cast<void>(fileio::escribe_registro(u, " " + std::string(94, '-')));
}

// EAPROI = Ejecuta el Array de PROpiedades Interpoladas: design property p between the catalogue
// profiles just below and just above its area x (by area); A = x, the other catalogue columns and the
// torsion constant It interpolated linearly in the area (the upper profile's values when both areas are
// within 1e-8).
void EAPROI(Contexto& x, int p, int s) {
    if (una_variable(x, false) != 0) return;
    const double area =
        valor_ley(ley_propiedades(x), p, store::vista<const double>(catalogues::kVariablesDiseno), false);
    double superior = 0.0, inferior = 0.0;
    store::Texto<12> nombre, nombre_superior;
    if (selecciona(x.sistema.vista(), p, "PSUP", area, "A", superior, nombre_superior) != 0 ||
        selecciona(x.sistema.vista(), p, "PINF", area, "A", inferior, nombre) != 0)
        return store::ERRIRR("EAPROI");
    const double dA = superior - inferior;
    const auto interpola = [&](double menos, double mas) {
        return dA > kToleranciaArea ? menos + (mas - menos) * (area - inferior) / dA : mas;
    };
    std::array<double, kCatalogo.size()> v{};
    for (std::size_t k = 0; k < kCatalogo.size(); ++k) {
        double mas = 0.0, menos = 0.0;
        if (selecciona(x.sistema.vista(), p, "PSUP", area, kCatalogo[k].first, mas, nombre) != 0)
            return store::ERRIRR("EAPROI");
        if (dA > kToleranciaArea &&
            selecciona(x.sistema.vista(), p, "PINF", area, kCatalogo[k].first, menos, nombre) != 0)
            return store::ERRIRR("EAPROI");
        v[k] = interpola(menos, mas);
    }
    double it_mas = 0.0, it_menos = 0.0;
    bool hay_mas = false, hay_menos = false;
    if (torsion_catalogo(x, p, nombre_superior, it_mas, hay_mas) != 0 ||
        (dA > kToleranciaArea && torsion_catalogo(x, p, nombre, it_menos, hay_menos) != 0))
        return store::ERRIRR("EAPROI");
    proe(x, s, 1) = area;
    escribe_catalogo(x, s, v);
    if (hay_mas && (dA <= kToleranciaArea || hay_menos))
        proe(x, s, kColumnaTorsion) = interpola(it_menos, it_mas);
    guarda_nombre(x, p, s, nombre);

    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    if (!x.cabecera) cabecera_interpoladas();
    x.cabecera = true;
    const auto k = static_cast<std::size_t>(p - 1);
    const std::int32_t variable = std::max(store::vista<const std::int32_t>(catalogues::kVariablesLey)[k], 0);
    const double valor =
        variable > 0
            ? store::vista<const double>(catalogues::kVariablesDiseno)[static_cast<std::size_t>(variable - 1)]
            : 0.0;
    std::string r = " " + fileio::edita_i(s, 5) + " " + fileio::edita_i(p, 5) + std::string(6, ' ') +
                    std::string(store::vista<const store::Texto<4>>(catalogues::kTipoSeccion)[k].vista()) +
                    std::string(8, ' ') +
                    std::string(store::vista<const store::Texto<4>>(catalogues::kTipoLey)[k].vista()) +
                    std::string(6, ' ') + fileio::edita_i(variable, 5) + std::string(4, ' ') +
                    fileio::edita_e(valor, 12, 5) + std::string(4, ' ') +
                    std::string(store::vista<const store::Texto<8>>(kGamaPropiedad)[k].vista()) +
                    std::string(4, ' ') +
                    std::string(store::vista<const store::Texto<12>>(kCondicionPropiedad)[k].vista());
    static_cast<void>(fileio::escribe_registro(u, r));
    r = std::string(5, ' ');
    for (const int j : {1, 5, 6, 9, 10, 11, 12}) r += fileio::edita_e(proe(x, s, j), 12, 5);
    static_cast<void>(fileio::escribe_registro(u, r));
}

// EAPROD = Ejecuta el Array de PROpiedades Discretas: design property p onto the catalogue profile just
// above its area; its area and catalogue columns into PROE, and the law moved onto it: SUMP(p) = A*
// without a variable, else VDIS(v) = ((A* - SUMP) / FACP)^(1 / EXVP). A law that cannot be inverted
// (FACP or EXVP 0, a negative base under a fractional power) is refused before anything is written.
void EAPROD(const Contexto& x, int p, int s) {
    if (una_variable(x, true) != 0) return;
    const Ley ley = ley_propiedades(x);
    const double area = valor_ley(ley, p, store::vista<const double>(catalogues::kVariablesDiseno), false);
    double elegida = 0.0;
    store::Texto<12> nombre;
    if (selecciona(x.sistema.vista(), p, "PSUP", area, "A", elegida, nombre) != 0)
        return store::ERRIRR("EAPROD");
    std::array<double, kCatalogo.size()> v{};
    store::Texto<12> mismo;
    for (std::size_t k = 0; k < kCatalogo.size(); ++k)
        if (selecciona(x.sistema.vista(), p, "PACT", elegida, kCatalogo[k].first, v[k], mismo) != 0)
            return store::ERRIRR("EAPROD");
    double it = 0.0;
    bool hay_it = false;
    if (torsion_catalogo(x, p, nombre, it, hay_it) != 0) return store::ERRIRR("EAPROD");

    const auto k = static_cast<std::size_t>(p - 1);
    const std::int32_t variable = ley.variables[k];
    double nuevo = 0.0;
    if (variable >= 1) {
        const double factor = ley.factores[k], exponente = ley.exponentes[k];
        const double base = factor != 0.0 ? (elegida - ley.suma[k]) / factor : 0.0;
        const double potencia = exponente != 0.0 ? 1.0 / exponente : 0.0;
        nuevo = std::pow(base, potencia);
        if (factor == 0.0 || exponente == 0.0 || (base < 0.0 && std::trunc(potencia) != potencia) ||
            !std::isfinite(nuevo)) {
            input::registra_err({mensaje_dis::kErrorLargo});
            input::registra_err({mensaje_dis::kLeyNoInvertible, p});
            input::registra_err(
                {"    FACP= ", static_cast<double>(factor), " EXVP= ", exponente, " base= ", base});
            return store::ERRIRR("EAPROD");
        }
    }
    proe(x, s, 1) = elegida;
    escribe_catalogo(x, s, v);
    if (hay_it) proe(x, s, kColumnaTorsion) = it;
    if (variable >= 1)
        store::vista<double>(catalogues::kVariablesDiseno)[static_cast<std::size_t>(variable - 1)] = nuevo;
    else
        store::vista<float>(kSumaPropiedad)[k] = static_cast<float>(elegida);
    guarda_nombre(x, p, s, nombre);
}

// The continuous path: x by the law; "ESP " of both kinds writes column 1 only, any other family every
// fitted column by its law (leyes_seccion: COEFSA of all columns at once; the row unchanged when it
// refuses), turned into the local axes of its bars by the set's Beta as the reader of the sets turns a
// catalogue profile (model::orienta_seccion).
void continuo(const Contexto& x, int p, int s) {
    const Vistas& vistas = vistas_de(x);
    const double valor = valor_ley(vistas.ley, p, vistas.VDIS, false);
    const store::Texto<4> tipp = vistas.TIPP[static_cast<std::size_t>(p - 1)];
    const store::Texto<4> tipv = vistas.TIPV[static_cast<std::size_t>(p - 1)];
    const auto PROE = [&](int j) -> double& {
        return vistas.PROE[static_cast<std::size_t>((s - 1) + (j - 1) * x.filas_proe)];
    };
    if (tipp == "ESP " && tipv == "ESP ") {
        PROE(1) = valor;
        return;
    }
    std::array<Ajuste, kColumnas.size()> leyes{};
    if (leyes_seccion(tipp.vista(), tipv.vista(), x.sistema.vista(), valor, kColumnas, leyes) != 0) return;
    std::array<double, model::kValoresPropiedad> v{};
    for (std::size_t j = 0; j < kColumnas.size(); ++j)
        v[j] = leyes[j].b * std::pow(valor, leyes[j].c) + leyes[j].a;
    v[kColumnaBeta - 1] = PROE(kColumnaBeta);
    model::orienta_seccion(v);
    for (std::size_t j = 0; j < kColumnas.size(); ++j)
        PROE(static_cast<int>(j) + 1) = v[j];  // no array moved since
}

void falla_maproe() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", mensaje_dis::kEnMaproe);
}

}  // namespace

bool interpola_catalogo(std::string_view tipej) {
    return store::iguales_k(tipej, "VINT", 4) || store::iguales_k(tipej, "VDISCI", 6) ||
           store::iguales_k(tipej, "OPTIMI", 6);
}

// The profile just above an area of 0 is the smallest of the range, the one just below an area above
// every profile's the largest.
int extremos_catalogo(int p, std::string_view sistema, double& menor, double& mayor) {
    constexpr double kSobreTodas = 1e30;
    store::Texto<12> nombre;
    return selecciona(sistema, p, "PSUP", 0.0, "A", menor, nombre) != 0 ||
                   selecciona(sistema, p, "PINF", kSobreTodas, "A", mayor, nombre) != 0
               ? 1
               : 0;
}

// MAPROE = Modifica el Array de PROpiedades de Elementos: the row INPD(p) of PROE of every design
//   property p = 1..NPD from the current design variables.
// Store:   reads the design-property arrays, DISCP, PROPD and (DISCP true or an integer or discrete
//          execution type: VINT..., VDISCI..., OPTIMI...) GAMAD, COND, IDPERF and the engine's EPRE;
//          writes PROE, and on the catalogue paths IDPERF, EPRE(., 2) and VDIS or SUMP.
// Blocks:  ControlProblema.TIPEJ and SISUNI; Ficheros.IUSAL (the interpolation table); IESTADO.
// Notes:   the path of p: DISCP false: interpolated for an integer or discrete execution type, else
//          continuous; DISCP true: PROPD(p) 2 discrete, 3 interpolated, otherwise as without DISCP. By
//          TIPV: "AREA", "INER", "ESP " that path; "VARS" MPROE_H; "VL_M" MPROEV. An array missing, or
//          another TIPV word: IESTADO 1 and "En MAPROE" (after its message), the later properties keep
//          theirs. A property set outside PROE: its lines and ERRIRR "MAPROE", next property. The
//          catalogue paths refuse laws of more than one term or factor (ERRIRR "EAPROI"/"EAPROD") and a
//          failed selection leaves the row as it was; the profile library must be open (PERFIL "ABRE").
void MAPROE() {
    Contexto x;
    Extension vdis, tipp, tipv, invp, inpd, sump, facp, exvp, proe_e, propd;
    if (busca_extension(catalogues::kVariablesDiseno, vdis) != 0 ||
        busca_extension(catalogues::kTipoSeccion, tipp) != 0 ||
        busca_extension(catalogues::kTipoLey, tipv) != 0 ||
        busca_extension(catalogues::kVariablesLey, invp) != 0 || busca_extension(model::kInpd, inpd) != 0 ||
        busca_extension(kSumaPropiedad, sump) != 0 || busca_extension(catalogues::kFactoresLey, facp) != 0 ||
        busca_extension(catalogues::kExponentesLey, exvp) != 0 || busca_extension(model::kProe, proe_e) != 0)
        return falla_maproe();
    std::int32_t npg = 0;
    double real = 0.0;
    store::Texto<4> texto;
    bool discp = false;
    if (model::inf_pc_a(0, "NPG ", npg, real, texto) != 0 || store::LECMDL(kPerfilesDiscretos, discp) != 0 ||
        busca_extension(kCaminoPropiedad, propd) != 0)
        return falla_maproe();
    const bool entero_discreto = interpola_catalogo(store::control_problema.TIPEJ.vista());
    if (discp || entero_discreto) {
        Extension gamad, cond, idperf, epre;
        if (busca_extension(kGamaPropiedad, gamad) != 0 || busca_extension(kCondicionPropiedad, cond) != 0 ||
            busca_extension(kPerfilElegido, idperf) != 0)
            return falla_maproe();
        const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
        if (motor.estado() != 0 || busca_extension(model::kEpre, epre) != 0) return falla_maproe();
        x.filas_epre = epre.nf;
    }
    x.npd = invp.nf;
    x.T = invp.nc;
    x.F = invp.np;
    x.filas_proe = proe_e.nf;
    x.sistema = store::control_problema.SISUNI.vista();
    if (x.npd < 1) return;
    VERIFICA(tipp.nf >= x.npd && tipv.nf >= x.npd && inpd.nf >= x.npd && sump.nf >= x.npd &&
                 facp.nf == x.npd && facp.nc >= x.T && exvp.nf == x.npd && exvp.nc == x.T && exvp.np == x.F &&
                 propd.nf >= x.npd && proe_e.nc >= kColumnasProe,
             "the design-property arrays hold NPD rows and PROE 22 columns");

    for (int p = 1; p <= x.npd; ++p) {
        const auto k = static_cast<std::size_t>(p - 1);
        Camino camino = entero_discreto ? Camino::interpolado : Camino::continuo;
        if (discp) {
            const std::int32_t c = store::vista<const std::int32_t>(kCaminoPropiedad)[k];
            if (c == 2) camino = Camino::discreto;
            if (c == 3) camino = Camino::interpolado;
        }
        const store::Texto<4> tipv_p = vistas_de(x).TIPV[k];
        if (tipv_p == "VARS") {
            catalogues::MPROE_H();
            continue;
        }
        if (tipv_p == "VL_M") {
            catalogues::MPROEV();
            continue;
        }
        if (!(tipv_p == "AREA" || tipv_p == "INER" || tipv_p == "ESP ")) {
            store::AVISOS("SEGUIR", std::string(mensaje_dis::kTipoIndependiente)
                                        .append(tipv_p.vista())
                                        .append(mensaje_dis::kNoValidaTilde));
            return falla_maproe();
        }
        const std::int32_t s = vistas_de(x).INPD[k];
        if (s < 1 || s > std::min(npg, x.filas_proe)) {
            input::registra_err({mensaje_dis::kErrorCorto});
            input::registra_err(
                {mensaje_dis::kConjuntoFuera, p, mensaje_dis::kConjunto, s, mensaje_dis::kMaximo, npg});
            store::ERRIRR("MAPROE");
            continue;
        }
        if (camino == Camino::continuo) {
            continuo(x, p, s);
        } else if (camino == Camino::interpolado) {
            EAPROI(x, p, s);
        } else {
            EAPROD(x, p, s);
        }
    }
}

}  // namespace design
