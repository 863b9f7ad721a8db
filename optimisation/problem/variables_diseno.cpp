// optimisation/problem/variables_diseno.cpp: the definition of a design problem common to finite-element
// and special problems: the reduction of the restriction set, the restrictions to consider, the design
// variables with their bounds, states and discretisation kinds, the transformation to the optimiser
// variables and the scaling of objective and restrictions. Called by the optimisation data loading;
// calls the line reader, LOCTEX and the keyword blocks of input, the store and the message routines.
// Store: creates ICPD (finite-element problems), ICON, REDRI, MAXDRI, IMPRED, IMPRIN, PRPD, IRDC
// ("########"), SCBO, SCF, SCG, TRSVAR, IMPTRSV, VCD0, MTRS, VDIS, I_VDIS, TXVD, TDIS, DMIN, DMAX, ESFO,
// FE_FO, SCFO, ESRE, INDV, VOPT, XLV, XUV; FACV while reading. Blocks: ControlProblema.IDPU, Ficheros,
// EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "input/rangos.h"
#include "optimisation/problem/internal.h"

namespace problema {

namespace {

constexpr std::string_view kRutina = "datosg_pk";
constexpr std::string_view kPrefijo1Pk = "Pont", kPrefijo2Pk = "rek ";
constexpr int kMaxVd = kMaxVariablesDiseno;
constexpr int kMaxSc = kMaxEscalasRestriccion;
constexpr std::array<std::string_view, 6> kTiposVariable = {"CONT", "NENT", "ESP1", "SRIG", "Camp", "AISC"};
constexpr std::array<std::string_view, 5> kTransformaciones = {"DATO", "OM1T", "OM1D0T", "int01", "NULA"};

namespace msj = mensaje_problema;  // the readers' messages (problema.h)

std::string num(std::int64_t n) { return std::to_string(n); }
std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

// The reduction settings of the block ">REDUCCION DEL PROBLEMA DE DISEÑO", with their defaults. Every
// restriction is passed unless the block says otherwise: NMAXRO kTodasRestricciones stands for the count
// of restrictions, known once they are read (MDIAO) for a finite-element problem. (A maximum of one
// restriction cannot work with one obligatory restriction per design property: the selection would end
// in an irrecoverable error as soon as two properties' restrictions are both obligatory.)
struct Reduccion {
    store::Texto<2> redenr{"NO"};
    double vmaxro = 1.0;
    std::int32_t nminro = 1, nmaxro = kTodasRestricciones, nminrp = 1;
    store::Texto<4> redri{"NO"};
    double maxdri = 1.0e-8;
    store::Texto<4> impred{"NO"}, imprin{"NO"}, impdat{"SI"};
};

// Looks up the block's keys in the order of the block: 0 done; 1 on failure; 2 after a value refused at
// its line (not a number of its type, out of its range in kRangosAjustes, or NMINRO above NMAXRO when
// the block gives both).
int lee_reduccion(Reduccion& r) {
    const auto s = interruptores();
    std::int32_t e = 0;
    int rechazados = 0;
    std::string linea_minimo, linea_maximo;  // the lines of NMINRO and NMAXRO when the block gives them
    const auto numero = [&](std::string_view clave, auto& valor) {
        const int k = input::lee_ajuste_bloque(kRangosAjustes, clave, valor, s, e);
        rechazados += k == 2 ? 1 : 0;
        if (e == 0 && clave == "NMINRO") linea_minimo = input::linea_bloque();
        if (e == 0 && clave == "NMAXRO") linea_maximo = input::linea_bloque();
        return k == 1 ? 1 : 0;
    };
    if ((input::VARBLQ_A("REDENR", r.redenr.datos(), s, e) | numero("VMAXRO", r.vmaxro) |
         numero("NMINRO", r.nminro) | numero("NMAXRO", r.nmaxro) | numero("NMINRP", r.nminrp) |
         input::VARBLQ_A("REDRI", r.redri.datos(), s, e) | numero("MAXDRI", r.maxdri) |
         input::VARBLQ_A("IMPRED", r.impred.datos(), s, e) |
         input::VARBLQ_A("IMPRIN", r.imprin.datos(), s, e) |
         input::VARBLQ_A("IMPDAT", r.impdat.datos(), s, e)) != 0)
        return 1;
    if (rechazados > 0) return 2;
    // the order of the counts the block gives both of
    if (!linea_minimo.empty() && !linea_maximo.empty() &&
        input::comprueba_orden("NMINRO", r.nminro, "NMAXRO", r.nmaxro, linea_maximo) != 0)
        return 2;
    return 0;
}

void eco_reduccion(const Reduccion& r) {
    auto e = [](double v) { return fileio::edita_e(v, 12, 5); };
    auto i = [](std::int32_t v) { return fileio::edita_i(v, 4); };
    for (const std::string& l :
         {std::string(), std::string(), std::string(" Datos para Reduccion Problema de Diseno"),
          std::string(" ======================================="),
          " Valor maximo para considerar la restriccion:       " + e(r.vmaxro),
          " Numero minimo de restricciones de optimizacion:    " + i(r.nminro),
          " Numero maximo de restricciones de optimizacion:    " +
              (r.nmaxro == kTodasRestricciones ? std::string(" todas") : i(r.nmaxro)),
          " Numero minimo de restricciones por propiedad:      " + i(r.nminrp),
          " Reduccion de restricciones \"iguales\":              " + std::string(r.redri.vista()),
          " Diferencia maxima para restricciones \"iguales\":    " + e(r.maxdri),
          " Impresion de resultados de la reduccion:           " + std::string(r.impred.vista()),
          " Impresion de restricciones independientes:         " + std::string(r.imprin.vista())})
        lista(l);
}

// Steps 3 and 4 of datosg_pk: the reduction block, PRPD, the scalars and IRDC. `toef`: finite-element
// problem; nrest: ICPD(1) of a special problem. Returns 1 on a failed search or store operation (the
// caller's ERRIRR), 2 after a refusal of the data (IESTADO 1: the list asked for is missing or wrong, or
// names a number outside the special problem's restrictions 1..nrest).
int reduccion(bool toef, std::int32_t nrest) {
    Reduccion r;
    if (!toef) {
        r.nminro = std::min(nrest, 1);
        r.nmaxro = nrest;
    }
    bool hallado = false;
    if (copia_bloque(".>REDUCCION_PROBLEMA_DISEÑO.>REDUCCION DEL PROBLEMA DE DISE.", "TEXTO", {}, hallado) !=
        0)
        return 1;
    if (!hallado) {
        input::registra_err({msj::kSinReduccion});
    } else {
        const int leida = lee_reduccion(r);
        if (leida == 1 || borra_bloque() != 0) return 1;
        if (leida == 2) return 2;
    }
    int posicion = 0;
    if (store::ESCMDA(kReduceIguales, r.redri.vista()) != 0 ||
        store::ESCMDD(kDiferenciaIguales, r.maxdri) != 0 ||
        store::ESCMDA(kImprimeReduccion, r.impred.vista()) != 0 ||
        store::ESCMDA(kImprimeIndependientes, r.imprin.vista()) != 0 ||
        store::CREA_0(kParametrosReduccion, "D", 6, 1, 1, posicion) != 0)
        return 1;
    const auto prpd = store::vista<double>(kParametrosReduccion);
    prpd[0] = r.vmaxro;
    prpd[1] = r.nminro;
    prpd[2] = r.nmaxro;
    prpd[3] = r.nminrp;
    if (!hallado) return 0;
    if (r.redenr.vista() == "SI") {
        bool hay = false;
        if (localiza_texto("RESTRICCIONES A CONSIDERAR", hay) != 0) return 1;
        if (!hay || input::LEELIN() != 0) {
            input::registra_err({msj::kSinConsiderar});
            muestra("SEGUIR", {msj::kRedenrSinLista});
            store::estado_general.IESTADO = 1;
            return 2;
        }
        // Read unbounded (the decoder would clamp a number to a bound, naming another restriction), then
        // checked against the restrictions: here when the special problem has declared them, for a
        // finite-element problem once MDIAO has counted them.
        int error = 0;
        input::MLISTA_B(1, kRestriccionesConsiderar, input::kMinEnteroLista, input::kMaxEnteroLista, "NO",
                        error);
        if (error != 0) {
            input::registra_err({msj::kListaIrdc, error, ")"});
            static_cast<void>(input::rechaza_linea({msj::kListaConsiderarNoValida}));
            return 2;
        }
        if (!toef) {
            if (const int r = comprueba_restricciones_considerar(nrest); r != 0) return r;
        }
    }
    if (r.impdat.vista() == "SI  ") eco_reduccion(r);
    return 0;
}

}  // namespace

// comprueba_restricciones_considerar: the numbers of the list "RESTRICCIONES A CONSIDERAR" (IRDC, when
// the reduction block asked for it) against the problem's restrictions 1..nrest: a number outside names
// no restriction, and the one meant would never be considered.
//   nrest [in] the problem's restrictions (ICPD(1)), >= 0
// Store:   reads IRDC (shared prefix); the current input file is left after the list's line.
// Returns: 0 no list, or every number valid; 1 the search of the list's line failed (the caller's
//          irrecoverable error); 2 after the refusal of the first number outside, at the list's line:
//          errors file " **ERROR** En lista IRDC (k)", shown "** ERROR ** Restricción no válida: k (1 a
//          nrest)" (SEGUIR) and the line; IESTADO 1.
int comprueba_restricciones_considerar(std::int32_t nrest) {
    if (!store::EXISTE_B(kRestriccionesConsiderar)) return 0;
    const auto irdc = store::vista<const std::int32_t>(kRestriccionesConsiderar);
    const auto fuera = std::ranges::find_if(irdc, [nrest](std::int32_t k) { return k < 1 || k > nrest; });
    if (fuera == irdc.end()) return 0;
    const std::int32_t k = *fuera;
    input::registra_err({" **ERROR** En lista IRDC (", k, ")"});
    bool hay = false;
    if (localiza_texto("RESTRICCIONES A CONSIDERAR", hay) != 0 || !hay || input::LEELIN() != 0) return 1;
    static_cast<void>(input::rechaza_linea({msj::compone(msj::kRestriccionNoValida, {num(k), num(nrest)})}));
    return 2;
}

namespace {

// Step 5: the arrays at their capacities, zero-filled; 1 on a store failure.
int crea_arrays() {
    struct A {
        const store::Nombre& nombre;
        std::string_view tipo;
        int nf, nc;
    };
    const std::array<A, 21> arrays{{{kReferenciaEscalado, "D", 1, 1},
                                    {kEscalaObjetivoSolver, "D", 1, 1},
                                    {kEscalasRestricciones, "D", kMaxSc, 1},
                                    {kTipoTransformacion, "A8", 1, 1},
                                    {kImprimeTransformacion, "A4", 1, 1},
                                    {design::kConstantesTransformacion, "D", kMaxVd, 1},
                                    {design::kMatrizTransformacion, "D", kMaxVd, kMaxVd},
                                    {catalogues::kVariablesDiseno, "D", kMaxVd, 1},
                                    {design::kDescriptorVariables, "E", kMaxVd, 4},
                                    {kNombresVariables, "A8", kMaxVd, 1},
                                    {kTiposDiscretos, "A8", kMaxVd, 1},
                                    {design::kMinimosDiseno, "D", kMaxVd, 1},
                                    {design::kMaximosDiseno, "D", kMaxVd, 1},
                                    {kEscalaObjetivoSi, "A4", 1, 1},
                                    {kFactorObjetivo, "D", 1, 1},
                                    {kEscalaObjetivo, "D", 1, 1},
                                    {kEscalaRestriccionesSi, "A4", 1, 1},
                                    {design::kDisenoDeOptimizador, "E", kMaxVd, 1},
                                    {kFactoresVariables, "D", kMaxVd, 3},
                                    {design::kContadoresDiseno, "E", 6, 1},
                                    {design::kControlOptimizador, "E", 6, 1}}};
    int posicion = 0;
    for (const A& a : arrays) {
        if (&a.nombre == &design::kContadoresDiseno) continue;  // made by step 1
        if (store::CREA_C(a.nombre, a.tipo, a.nf, a.nc, 1, posicion) != 0) return 1;
    }
    return store::ESCMDD(kEscalaObjetivo, 1.0);
}

// Step 9: the arrays shrunk to NVD, NVO and NSCG; 1 on a store failure.
int ajusta_arrays(const DefinicionVariables& d) {
    const int sobra = kMaxVd - d.nvd;
    for (const store::Nombre& n :
         {design::kMaximosDiseno, design::kMinimosDiseno, kTiposDiscretos, kNombresVariables,
          catalogues::kVariablesDiseno, design::kDescriptorVariables, design::kConstantesTransformacion})
        if (store::REDUCE(n, sobra, 0, 0) != 0) return 1;
    if (store::REDUCE(design::kMatrizTransformacion, sobra, sobra, 0) != 0) return 1;
    int posicion = 0;
    for (const store::Nombre& n : {design::kVariablesOptimizador, kLimiteInferiorOpt, kLimiteSuperiorOpt})
        if (store::CREA_C(n, "D", d.nvo, 1, 1, posicion) != 0) return 1;
    if (store::REDUCE(design::kDisenoDeOptimizador, kMaxVd - d.nvo, 0, 0) != 0) return 1;
    if (d.nscg < 1) return store::BORRA(kEscalasRestricciones);
    return store::REDUCE(kEscalasRestricciones, kMaxSc - d.nscg, 0, 0);
}

// ---------------------------------------------------------------------------------------------------
// edatosg_pk

// A failure of the worker: state word 1 and its message.
void falla_edatosg() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", msj::kErrorEdatosg);
}

// The three factors of a factor line (FAC_MIN a fac_ini b fac_max c, or with "=" after each word).
// 1 when a factor is not a number.
int factores(std::array<double, 3>& f) {
    const bool igual = palabra(2) == "=";
    const std::array<int, 3> k = igual ? std::array<int, 3>{3, 6, 9} : std::array<int, 3>{2, 4, 6};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!es_numero(k[i])) return 1;
        f[i] = doble(k[i]);
    }
    return 0;
}

// The views of the variable arrays (a loan).
struct Variables {
    std::span<double> VDIS, DMIN, DMAX, FACV, VCD0, MTRS;
    std::span<std::int32_t> I_VDIS, INDV;
    std::span<store::Texto<8>> TXVD, TDIS;
    static Variables toma() {
        return {store::vista<double>(catalogues::kVariablesDiseno),
                store::vista<double>(design::kMinimosDiseno),
                store::vista<double>(design::kMaximosDiseno),
                store::vista<double>(kFactoresVariables),
                store::vista<double>(design::kConstantesTransformacion),
                store::vista<double>(design::kMatrizTransformacion),
                store::vista<std::int32_t>(design::kDescriptorVariables),
                store::vista<std::int32_t>(design::kDisenoDeOptimizador),
                store::vista<store::Texto<8>>(kNombresVariables),
                store::vista<store::Texto<8>>(kTiposDiscretos)};
    }
    std::int32_t& descriptor(int k, int c) {
        return I_VDIS[at(k) + static_cast<std::size_t>((c - 1) * kMaxVd)];
    }
    double& factor(int k, int c) { return FACV[at(k) + static_cast<std::size_t>((c - 1) * kMaxVd)]; }
    double& trs(int i, int j) { return MTRS[at(i) + static_cast<std::size_t>((j - 1) * kMaxVd)]; }
};

// One variable line: stores its variables; adds them to the count and raises the highest number;
// `definida` flags the variables given so far (1..1000). Returns 1 after reporting a refused line.
int linea_variables(Variables& v, const std::array<double, 3>& f, std::vector<char>& definida, int& mayor,
                    int& cuenta) {
    const bool rango = palabra(2) == "A" && es_entero(3) && es_palabra(4);
    const int k1 = entero(1);
    const int k2 = rango ? entero(3) : k1;
    const int n = rango ? 4 : 2;  // field of the name
    if (k1 < 1 || k2 > kMaxVd || k2 < k1) {
        input::registra_err({msj::kMaximoVariables});
        input::registra_err({"    kvf =", k1 < 1 || k2 < k1 ? k1 : k2});
        input::registra_err({"    mvdis =", kMaxVd});
        return input::rechaza_linea({k2 < k1 ? msj::kRangoAlReves : msj::kVariableFueraDeMil});
    }
    if (input::campo_no_numerico(n + 1, n + 3) != 0 || input::lector_lineas.NCAMPOS < n + 3) {
        input::registra_err({msj::kErrorRegistroVariables});
        input::registra_err({msj::kTextoIncorrecto});
        input::registra_err({linea_actual()});
        return input::rechaza_linea({msj::kCamposVariable});
    }
    std::int32_t estado = 1;
    if (n + 4 <= input::lector_lineas.NCAMPOS) {
        const std::string_view w = palabra(n + 4);
        if (w == "ACTIVA") {
            estado = 1;
        } else if (w == "INACTIVA") {
            estado = 0;
        } else {
            input::registra_err({msj::kErrorRegistroVariables});
            input::registra_err({msj::kTextoIncorrecto});
            input::registra_err({linea_actual()});
            return input::rechaza_linea(
                {msj::compone(msj::kEstadoVariable, {w}), "   Estados válidos: ACTIVA, INACTIVA"});
        }
    }
    store::Texto<8> tipo{"No"};
    if (n + 5 <= input::lector_lineas.NCAMPOS) {
        const std::string_view w = palabra(n + 5);
        if (std::ranges::none_of(kTiposVariable, [&](std::string_view t) { return w.starts_with(t); })) {
            return input::rechaza_linea({msj::compone(msj::kTipoDiscreto, {w.substr(0, 4)}),
                                         "Tipos válidos: CONT, NENT, ESP1, SRIG, Camp, AISC"});
        }
        tipo = w.substr(0, 4);
    }
    for (int k = k1; k <= k2; ++k)
        if (definida[at(k)] != 0)
            return input::rechaza_linea({msj::compone(msj::kVariableDosVeces, {std::to_string(k)})});
    const double dmin = doble(n + 1), dini = doble(n + 2), dmax = doble(n + 3);
    const std::string nombre(palabra(n));
    const std::string_view base = store::recorta(std::string_view(nombre).substr(0, 8));
    for (int k = k1; k <= k2; ++k) {
        const double a = f[0] * dmin, b = f[1] * dini, c = f[2] * dmax;
        if (!(a <= b && b <= c) || !std::isfinite(a) || !std::isfinite(c)) {
            registra_avs({msj::kDatosVariables});
            registra_avs({"    Valores variable ", k, " no validos"});
            registra_avs({"    Dmin =", a, "    Dini =", b});
            registra_avs({"    Dmax =", c});
            return input::rechaza_linea({msj::compone(msj::kLimitesVariable, {std::to_string(k)})});
        }
        v.DMIN[at(k)] = a;
        v.VDIS[at(k)] = b;
        v.DMAX[at(k)] = c;
        for (int j = 1; j <= 3; ++j) v.factor(k, j) = f[at(j)];
        v.TXVD[at(k)] = rango ? std::string(store::recorta(nombre)) + "-" + num(k) : std::string(base);
        v.TDIS[at(k)] = tipo;
        v.descriptor(k, 3) = estado;
        definida[at(k)] = 1;
    }
    mayor = std::max(mayor, k2);
    cuenta += k2 - k1 + 1;
    return 0;
}

// Step 5: the echo of the variables.
void eco_variables(Variables& v, int nvd) {
    for (const std::string_view l :
         {std::string_view(), std::string_view(), std::string_view(" Variables de Diseno"),
          std::string_view(" ===================")})
        lista(l);
    lista(" num. Variable     Val. minimo     Val. inicial      Val. maximo     Estado");
    lista(" ---- --------  --------------  ---------------  ---------------  --------");
    std::array<double, 3> escrito{0.0, 0.0, 0.0};
    for (int k = 1; k <= nvd; ++k) {
        const std::array<double, 3> f{v.factor(k, 1), v.factor(k, 2), v.factor(k, 3)};
        if (f[0] != escrito[0] && f[1] != escrito[1] && f[2] != escrito[2]) {
            lista(" Factores:      fac_min= " + fileio::edita_f(f[0], 6, 3) + "   fac_ini= " +
                  fileio::edita_f(f[1], 6, 3) + "   fac_max= " + fileio::edita_f(f[2], 6, 3));
            escrito = f;
        }
        const std::int32_t e = v.descriptor(k, 3);
        const std::string_view estado = e == 1 ? "  ACTIVA" : e == 0 ? "INACTIVA" : "INAC_LIM";
        lista(" " + fileio::edita_i(k, 3) + "  " + std::string(v.TXVD[at(k)].vista()) +
              fileio::edita_e(v.DMIN[at(k)], 15, 8) + fileio::edita_e(v.VDIS[at(k)], 17, 8) +
              fileio::edita_e(v.DMAX[at(k)], 17, 8) + "  " + std::string(estado));
    }
}

// Reads n values from the lines that follow the current position (free format); 1 on a read failure,
// the end of the file (reported by the line reader) or a field that is not a number, or not above 0 when
// `positivos` asks for scale factors (refused at its line).
int lee_valores(int n, const std::function<void(int, double)>& guarda, bool positivos = false) {
    int i = 0;
    while (i < n) {
        if (input::LEELIN() != 0) return 1;
        for (int k = 1; k <= input::lector_lineas.NCAMPOS && i < n; ++k) {
            if (!es_numero(k) || !std::isfinite(doble(k)) || (positivos && !(doble(k) > 0.0)))
                return input::rechaza_linea(
                    {msj::compone(msj::kDatoNoValido, {std::to_string(k), palabra(k), std::to_string(n)}) +
                     std::string(positivos ? msj::kNumerosPositivos : msj::kNumeros)});
            guarda(++i, doble(k));
        }
    }
    return 0;
}

// The transformation echo (kind "DATO").
void eco_transformacion(const DefinicionVariables& d, Variables& v) {
    for (const std::string& l :
         {std::string(), std::string(), std::string(" Transformacion de Variables"),
          std::string(" ==========================="), std::string(),
          " Tipo de transformacion (Escalado)            " + std::string(d.trsv.vista()),
          " Impresion de transformacion de variables     " + std::string(d.imptrsv.vista()),
          std::string(" Vector de Constantes (D0)"), std::string(" -------------------------")})
        lista(l);
    for (int i = 1; i <= d.nvd; ++i) lista(" " + fileio::edita_e(v.VCD0[at(i)], 15, 6));
    lista(" Matriz de Transformacion (TRS)");
    lista(" ------------------------------");
    for (int i = 1; i <= d.nvd; ++i) {
        std::string l = " ";
        for (int j = 1; j <= d.nvd; ++j) l += fileio::edita_e(v.trs(i, j), 15, 6);
        lista(l);
    }
}

// Step 6 of the worker: the transformation block. 0 go on to the scaling block, 1 failure (a word refused,
// or "DATO" without its constants or its matrix, refused at the TRSV line), 2 the section ended early
// (reported: no transformation block).
int transformacion(DefinicionVariables& d) {
    bool hallado = false;
    if (copia_bloque(".>TRANSFORMACION DE VARIABLES.", "LINEA", {}, hallado) != 0) return 1;
    if (!hallado) {
        input::registra_err({msj::kSinTransformacion});
        return 2;
    }
    const auto s = interruptores();
    std::int32_t e = 0;
    if (input::VARBLQ_A("TRSV", d.trsv.datos(), s, e) != 0) return 1;
    const std::string linea_trsv = e == 0 ? input::linea_bloque() : std::string();
    if (input::VARBLQ_A("IMPTRSV", d.imptrsv.datos(), s, e) != 0 || borra_bloque() != 0) return 1;
    if (std::ranges::none_of(kTransformaciones, [&](std::string_view t) { return d.trsv == t; })) {
        input::registra_err({msj::kError});
        input::registra_err({"    Transformacion de variables ( ", d.trsv.vista(), " ) no valida"});
        input::registra_err({"    Transformaciones válidas: OM1T OM1D0T int01 NULA"});
        static_cast<void>(
            input::comprueba_palabra("TRSV", d.trsv.recortado(), kTransformaciones, linea_trsv));
        return 1;
    }
    if (!(d.trsv == "DATO")) return 0;
    Variables v = Variables::toma();
    for (int i = 1; i <= d.nvd; ++i) {
        v.VCD0[at(i)] = 0.0;
        for (int j = 1; j <= d.nvd; ++j) v.trs(i, j) = 0.0;
    }
    for (const auto& [texto, aviso, diagonal] :
         {std::tuple{"VECTOR DE CONSTANTES", msj::kSinConstantes, false},
          {"MATRIZ DE TRANSFORMACION", msj::kSinMatriz, true}}) {
        bool hay = false;
        if (localiza_texto(texto, hay) != 0) return 1;
        if (!hay) {  // without it the transformation is incomplete: no design could be evaluated
            input::registra_err({aviso});
            input::rechaza_ajuste(msj::compone(msj::kTrsvSinSeccion, {texto}), linea_trsv);
            return 1;
        }
        if (lee_valores(d.nvd, [&, diag = diagonal](int i, double x) {
                if (diag)
                    v.trs(i, i) = x;
                else
                    v.VCD0[at(i)] = x;
            }) != 0)
            return 1;
    }
    eco_transformacion(d, v);
    return 0;
}

// The scaling settings, at their defaults until the scaling block says otherwise.
struct Escalado {
    store::Texto<4> esfo{"SI"}, esre{"NO"};
    double scbo = 1000.0, fe_fo = 0.0;
};

// Stores the scaling settings the optimisers read; 1 on a store failure.
int guarda_escalado(const Escalado& e) {
    if (store::ESCMDD(kReferenciaEscalado, e.scbo) != 0 ||
        store::ESCMDA(kEscalaObjetivoSi, e.esfo.vista()) != 0 ||
        store::ESCMDD(kFactorObjetivo, e.fe_fo) != 0 ||
        store::ESCMDA(kEscalaRestriccionesSi, e.esre.vista()) != 0)
        return 1;
    return 0;
}

// Step 7 of the worker: the scaling block. 0 done, 1 failure (SCBOU or FE_FO refused at its line among
// them: not a number, or out of its range in kRangosAjustes; a negative SCBOU without the objective's
// factor, or a factor not above 0), 2 the section ended early (reported: the restrictions' factors
// missing, which leaves them unscaled).
int escalado(DefinicionVariables& d) {
    Escalado valores;
    auto& [esfo, esre, scbo, fe_fo] = valores;
    bool hallado = false;
    if (copia_bloque(".>ESCALADO DE FUNCIONES.", "LINEA", {}, hallado) != 0) return 1;
    int resultado = 0;
    if (hallado) {
        const auto s = interruptores();
        std::int32_t e = 0;
        int rechazados = 0;
        const auto numero = [&](std::string_view clave, double& valor) {
            const int k = input::lee_ajuste_bloque(kRangosAjustes, clave, valor, s, e);
            rechazados += k == 2 ? 1 : 0;
            return k == 1 ? 1 : 0;
        };
        const int r_scbo = numero("SCBOU", scbo);
        const std::string linea_scbo = input::linea_bloque();
        if ((r_scbo | input::VARBLQ_A("ESCF", esfo.datos(), s, e) | numero("FE_FO", fe_fo) |
             input::VARBLQ_A("ESCR", esre.datos(), s, e)) != 0 ||
            borra_bloque() != 0 || rechazados > 0)
            return 1;
        if (scbo == 0.0) scbo = 1000.0;
        if (scbo < 0.0) {
            bool hay = false;
            if (localiza_texto("ESCALADO DE LA FUNCION OBJETIVO", hay) != 0) return 1;
            double scf = 0.0;
            if (!hay) {
                // without its factor the solver would scale the objective by 0
                input::registra_err({msj::kSinEscalaObjetivo});
                input::rechaza_ajuste(std::string(msj::kSinFactorObjetivo), linea_scbo);
                return 1;
            } else if (lee_valores(
                           1, [&](int, double x) { scf = x; }, true) != 0 ||
                       store::ESCMDD(kEscalaObjetivoSolver, scf) != 0) {
                return 1;
            }
            if (resultado == 0 && localiza_texto("ESCALADO DE LAS RESTRICCIONES", hay) != 0) return 1;
            if (resultado == 0 && !hay) {
                input::registra_err({msj::kSinEscalaRestricciones});
                resultado = 2;
            }
            if (resultado == 0) {
                if (input::LEELIN() != 0) return 1;
                const std::int32_t n = entero(1);
                if (!es_entero(1) || n > kMaxSc || n < 0) {
                    input::registra_err(
                        {" **ERROR**, num. excesivo de  factores de escala de restricciones"});
                    input::registra_err({" nresto= ", n, " (max. ", kMaxSc, ")"});
                    return input::rechaza_linea(
                        {msj::compone(msj::kEscalasNoValidas, {std::to_string(kMaxSc)})});
                }
                const auto scg = store::vista<double>(kEscalasRestricciones);
                if (lee_valores(
                        n, [&](int i, double x) { scg[at(i)] = x; }, true) != 0)
                    return 1;
                d.nscg = n;
            }
        }
    }
    if (guarda_escalado(valores) != 0) return 1;
    if (resultado != 0) return resultado;
    for (const std::string& l :
         {std::string(), std::string(), std::string(" Escalado de Funcion Objetivo y Restricciones"),
          std::string(" ============================================"),
          " Valor de referencia para escalado       " + fileio::edita_e(scbo, 12, 5),
          " Escalado de Funcion Objetivo            " + std::string(esfo.vista()),
          " Factor de escala para Funcion Objetivo  " + fileio::edita_e(fe_fo, 12, 5),
          " Escalado de Restricciones               " + std::string(esre.vista())})
        lista(l);
    return 0;
}

}  // namespace

// edatosg_pk = Entrada de DATOS Generales: the design-variable section, its transformation and scaling.
//   definicion [out] NVD, NVO, NSCG and the transformation texts (0, 0, 0, "OM1T", "NO" when the section
//                    is missing or a failure stops the reading)
// Store:   writes VDIS, DMIN, DMAX, TXVD, TDIS, I_VDIS (column 3, 4), INDV, FACV, VCD0 and MTRS (kind
//          "DATO"), SCBO, SCF, SCG, ESFO, FE_FO, ESRE; all exist at their capacities.
// Blocks:  IESTADO 1 on failure ("Error en edatosg_pk"; no optimiser variable: its own message).
// Notes:   a factor line (first word beginning "FAC_MIN") multiplies the bounds and initial values of the
//          variable lines after it; a range line "k1 A k2 name ..." is told from a variable named "A" by
//          its fourth field, a word. Variable numbers outside 1..1000 are refused. A section that ends
//          before the scaling block (no transformation block or data section) stores the default scaling
//          without reading that block. The line that ended the variable lines is kept in lineas_forma.
void edatosg_pk(DefinicionVariables& definicion) {
    definicion = {};
    lineas_forma.fin_variables.clear();
    bool hay = false;
    if (localiza_texto("*VARIABLES DE DISE", hay) != 0) return falla_edatosg();
    if (!hay) {
        store::AVISOS("ATENCION", msj::kSinVariables);
        return;
    }
    std::array<double, 3> f{1.0, 1.0, 1.0};
    std::vector<char> definida(static_cast<std::size_t>(kMaxVd), 0);
    int mayor = 0, cuenta = 0;
    {
        Variables v = Variables::toma();
        for (;;) {
            if (input::LEELIN() != 0) {
                store::AVISOS("SEGUIR", msj::kLecturaVariables);
                return falla_edatosg();
            }
            if (es_palabra(1)) {
                if (!palabra(1).starts_with("FAC_MIN")) {
                    lineas_forma.fin_variables = input::linea_leida();
                    break;
                }
                if (factores(f) != 0) {
                    input::registra_err({msj::kErrorRegistroVariables});
                    input::registra_err({msj::kTextoIncorrecto});
                    input::registra_err({linea_actual()});
                    static_cast<void>(input::rechaza_linea({msj::kFacMinNoValidos}));
                    return falla_edatosg();
                }
                continue;
            }
            if (!es_entero(1) || linea_variables(v, f, definida, mayor, cuenta) != 0) {
                if (!es_entero(1)) {
                    input::registra_err({msj::kErrorRegistroVariables});
                    input::registra_err({msj::kTextoIncorrecto});
                    input::registra_err({linea_actual()});
                    static_cast<void>(input::rechaza_linea({msj::kPrimerDatoEntero}));
                }
                return falla_edatosg();
            }
        }
        // the line that ended the section is shown with the refusals of the section as a whole
        if (mayor < 1) {
            input::registra_err({" **ERROR** en definicion de variables"});
            input::registra_err({"           No hay variables definidas"});
            static_cast<void>(input::rechaza_linea({msj::kSinVariablesEnSeccion}));
            return falla_edatosg();
        }
        if (mayor != cuenta) {
            input::registra_err({" **ERROR** en la definicion de variables."});
            input::registra_err({"           Introducidas ", cuenta, " variables"});
            input::registra_err({"           Numeradas hasta la variable ", mayor});
            const auto hueco = std::ranges::find(definida, 0) - definida.begin() + 1;
            static_cast<void>(input::rechaza_linea(
                {msj::compone(msj::kVariablesHueco, {std::to_string(mayor), std::to_string(hueco)})}));
            return falla_edatosg();
        }
        int j = 0;
        for (int k = 1; k <= mayor; ++k) {
            v.descriptor(k, 4) = 0;
            if (v.descriptor(k, 3) != 1) continue;
            if (v.DMIN[at(k)] < v.VDIS[at(k)] || v.VDIS[at(k)] < v.DMAX[at(k)]) {
                v.descriptor(k, 4) = ++j;
                v.INDV[at(j)] = k;
            } else {
                v.descriptor(k, 3) = -1;
            }
        }
        if (j == 0) {
            store::AVISOS("ERROR", msj::kSinOptimizacion);
            static_cast<void>(input::rechaza_linea({msj::kNadaQueOptimizar}));
            return;
        }
        definicion.nvd = mayor;
        definicion.nvo = j;
        eco_variables(v, mayor);
    }
    int r = transformacion(definicion);
    if (r == 0)
        r = escalado(definicion);
    else if (r == 2 && guarda_escalado({}) != 0)  // ended before the scaling block: its defaults, as the
        r = 1;                                    // optimisers divide by SCBO and read the switches
    if (r == 1) {
        definicion.nscg = 0;
        return falla_edatosg();
    }
}

// datosg_pk = DATOS Generales del Pontrek: the definition of a design problem.
// Store:   creates the arrays of the folder header's "Problem definition" list under "Pontrek " (the
//          caller's prefix is current again on return); May move arrays.
// Blocks:  reads ControlProblema.IDPU; IESTADO 1 on failure.
// Notes:   a missing reduction block is a warning; PRPD and the reduction scalars then hold the block's
//          defaults. SCFO is created 1.0. A missing variable section is refused (IESTADO 1, the load
//          stops), as are a missing "RESTRICCIONES A CONSIDERAR", an IRDC list error and, for a special
//          problem, a number of IRDC outside its restrictions (MDIAO checks a finite-element problem's).
//          Store failures and a missing ICPD of a special problem end in ERRIRR("datosg_pk").
void datosg_pk() {
    const store::PrefijoPrestado prefijo(kPrefijo1Pk, kPrefijo2Pk);
    if (prefijo.estado() != 0) return store::ERRIRR(kRutina);
    const bool toef = store::control_problema.IDPU == "TOEF";
    int existe = 0, posicion = 0;
    if (store::EXISTE(design::kContadoresDiseno, existe) != 0) return store::ERRIRR(kRutina);
    std::int32_t nrest = 0;
    if (existe != 0) {
        if (store::LECMDE(design::kContadoresDiseno, nrest) != 0) return store::ERRIRR(kRutina);
    } else if (toef) {
        if (store::CREA(design::kContadoresDiseno, "E", 6, 1, 1, posicion) != 0)
            return store::ERRIRR(kRutina);
    } else {
        input::registra_err({msj::kSinIcpd});
        input::registra_err({msj::kSinIcpd2});
        input::registra_err({msj::kSinIcpd3, store::control_problema.IDPU.vista()});
    }
    if (store::CREA_C(design::kControlOptimizador, "E", 6, 1, 1, posicion) != 0)
        return store::ERRIRR(kRutina);
    for (const auto& [n, t] : {std::pair{&kReduceIguales, "A4"},
                               {&kDiferenciaIguales, "D"},
                               {&kImprimeReduccion, "A4"},
                               {&kImprimeIndependientes, "A4"}})
        if (store::CREA_C(*n, t, 1, 1, 1, posicion) != 0) return store::ERRIRR(kRutina);
    if (const int r = reduccion(toef, nrest); r == 2) {
        return;
    } else if (r != 0 || crea_arrays() != 0) {
        return store::ERRIRR(kRutina);
    }
    DefinicionVariables d;
    edatosg_pk(d);
    if (store::BORRA(kFactoresVariables) != 0) return store::ERRIRR(kRutina);
    if (store::estado_general.IESTADO != 0) return;
    if (existe == 0 && !toef) return store::ERRIRR(kRutina);
    if (store::ESCMDA(kTipoTransformacion, d.trsv.vista()) != 0 ||
        store::ESCMDA(kImprimeTransformacion, d.imptrsv.vista()) != 0)
        return store::ERRIRR(kRutina);
    if (d.nvd < 1) {  // no variable section: bad model data, the load stops
        input::registra_err({msj::kNoHayVariables});
        muestra("SEGUIR", {msj::kFaltaVariables});
        store::estado_general.IESTADO = 1;
        return;
    }
    const auto icpd = store::vista<std::int32_t>(design::kContadoresDiseno);
    const auto icon = store::vista<std::int32_t>(design::kControlOptimizador);
    icpd[2] = d.nvd;
    icon[2] = d.nvo;
    if (ajusta_arrays(d) != 0) return store::ERRIRR(kRutina);
}

}  // namespace problema
