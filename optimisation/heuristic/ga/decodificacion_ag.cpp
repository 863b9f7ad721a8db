// decodificacion_ag.cpp: the chromosome layout and the decoding of coded parameters: the layout of the
// genes from the settings (disposicion_ag), a parameter's code (codigo_ag) and design value
// (decodifica_ag, ConvVB_VD for discrete kinds), the recoding of a value (codifica_ag) and the repair
// of a code beyond the possible values (repara_ag). Called by the population evaluation, the operators
// and the penalty rules (ConvVB_VD in mode "REAL"); calls AleatorioAG and the message routines.
// Blocks: reads ParamsAG (NPARAM, PARMIN, PARMAX, NPOSIBL, TIPVAG, TIPODISC); writes PoblacionAG (NBITSAG,
// PMINAG, RANGOAG, PASOAG) and LONCROM.
#include <array>
#include <cmath>
#include <string>

#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"

namespace heuristica {

namespace {

// The catalogues of section values (entries 12-17 of "Camp" and 0.1, 0.2 of "AISC" repeat, as published).
constexpr std::array<double, 64> kCamp = {
    1.62, 1.8,  1.99, 2.13, 2.38, 2.62, 2.88, 2.93, 3.09, 3.13, 3.38, 3.47, 3.55, 3.63, 3.84, 3.87,
    3.88, 3.47, 3.55, 3.63, 3.84, 3.87, 3.88, 4.18, 4.22, 4.49, 4.59, 4.8,  4.97, 5.12, 5.74, 7.22,
    7.97, 11.5, 13.5, 13.9, 14.2, 15.5, 16.0, 16.9, 18.8, 19.9, 22.0, 22.9, 26.5, 30.0, 33.5, 33.5,
    33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5};
constexpr std::array<double, 32> kAisc = {0.1, 0.1, 0.2, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9,
                                          1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0,
                                          2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.8, 3.0, 3.2, 3.4};
constexpr std::array<double, 8> kEsp1 = {0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4, 3.0};
constexpr double kToleranciaReal = 1e-6;  // relative, mode "REAL"

// The first gene (0-based) of parameter i.
int primer_gen(int i) {
    int g = 0;
    for (int k = 1; k < i; ++k) g += poblacion_ag.NBITSAG[k];
    return g;
}

}  // namespace

// disposicion_ag = DISPOSICION del cromosoma del AG: the per-parameter tables and the chromosome length
// from the settings: PMINAG = PARMIN, RANGOAG = PARMAX - PARMIN, PASOAG = RANGOAG / (NPOSIBL - 1),
// NBITSAG = the smallest k in 1..30 with NPOSIBL <= 2^k; LONCROM their sum.
// Returns: 0; 1 when LONCROM exceeds 1800 (message "ERROR: nchrome > nchrmax. ...", IESTADO 1).
// Notes:   NPOSIBL lies in 2..2^30 (checked by LimVarAG), so no step divides by zero.
int disposicion_ag() {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    p.LONCROM = 0;
    for (int i = 1; i <= p.NPARAM; ++i) {
        q.PMINAG[i] = p.PARMIN[i];
        q.RANGOAG[i] = p.PARMAX[i] - p.PARMIN[i];
        q.PASOAG[i] = q.RANGOAG[i] / (p.NPOSIBL[i] - 1);
        int k = 1;
        while (k < 30 && p.NPOSIBL[i] > (1 << k)) ++k;
        q.NBITSAG[i] = k;
        p.LONCROM += k;
    }
    if (p.LONCROM > kMaxGenes) {
        store::AVISOS("ATENCION",
                      " ERROR: nchrome > nchrmax.  Set nchrmax >= " + fileio::edita_i(p.LONCROM, 6));
        store::estado_general.IESTADO = 1;
        return 1;
    }
    return 0;
}

// codigo_ag: the code of parameter i: its genes as a binary number, the first the most significant (a
// gene more than 31 places from the last weighs nothing).
//   genes [in] genes 1..LONCROM of a chromosome at [0..]
std::int32_t codigo_ag(std::span<const std::int32_t> genes, int i) {
    const int g0 = primer_gen(i);
    const int nb = poblacion_ag.NBITSAG[i];
    std::int64_t c = 0;
    for (int k = 0; k < nb; ++k) {
        const int d = nb - 1 - k;
        if (d <= 31 && genes[static_cast<std::size_t>(g0 + k)] != 0) c += std::int64_t{1} << d;
    }
    return static_cast<std::int32_t>(c);
}

// decodifica_ag: the design value of parameter i: code x PASOAG + PMINAG for continuous kinds ("CONT",
// or a kind beginning "No"), else ConvVB_VD in the mode TIPODISC with that value to start from; on an
// overflow the largest value of the catalogue.
double decodifica_ag(std::span<const std::int32_t> genes, int i) {
    const ParamsAG& p = params_ag;
    const std::int32_t c = codigo_ag(genes, i);
    const double continuo = c * poblacion_ag.PASOAG[i] + poblacion_ag.PMINAG[i];
    const std::string_view tipo = p.TIPVAG[i].vista();
    if (tipo.starts_with("No") || tipo == "CONT") return continuo;
    const bool con_real = p.TIPODISC == "REAL" || tipo == "NENT" || tipo == "SRIG";
    double valor = continuo;
    std::int32_t desborde = 0;
    double mayor = 0.0;
    ConvVB_VD(c, p.NPOSIBL[i], tipo, con_real ? continuo : 0.0, valor, desborde, mayor, p.TIPODISC.vista());
    return desborde != 0 ? mayor : valor;
}

// codifica_ag: writes into the genes of parameter i the code nearest to (valor - PMINAG) / PASOAG
// (halves away from zero), most significant gene first; a step of 0 leaves the genes as they are.
void codifica_ag(std::span<std::int32_t> genes, int i, double valor) {
    const PoblacionAG& q = poblacion_ag;
    if (q.PASOAG[i] == 0.0) return;
    std::int64_t resto = std::llround((valor - q.PMINAG[i]) / q.PASOAG[i]);
    const int g0 = primer_gen(i);
    const int nb = q.NBITSAG[i];
    for (int k = 0; k < nb; ++k) {
        const std::int64_t peso = std::int64_t{1} << (nb - 1 - k);
        const bool uno = peso <= resto;
        genes[static_cast<std::size_t>(g0 + k)] = uno ? 1 : 0;
        if (uno) resto -= peso;
    }
}

// repara_ag: when parameter i has fewer possible values than its genes can code and its value lies
// above PARMAX, a new value drawn among the possible ones (trunc(NPOSIBL x r) steps above PARMIN),
// written back into the value and the genes.
//   valor [in,out] the decoded value of the parameter;  genes [in,out] the chromosome
// Returns: true when the parameter was repaired (one number drawn from the stream).
bool repara_ag(double& valor, std::span<std::int32_t> genes, int i) {
    const ParamsAG& p = params_ag;
    const PoblacionAG& q = poblacion_ag;
    if (p.NPOSIBL[i] == (1 << q.NBITSAG[i]) || !(valor > p.PARMAX[i])) return false;
    std::int32_t semilla = 1;
    double r = 0.0;
    AleatorioAG(semilla, r);
    valor = std::trunc(p.NPOSIBL[i] * r) * q.PASOAG[i] + q.PMINAG[i];
    codifica_ag(genes, i, valor);
    return true;
}

// ConvVB_VD = CONVierte Valor Binario a Valor Discreto: the design value of a discrete parameter.
//   codigo [in] 0-based code;  posibles [in] NPOSIBL of the parameter;  tipo [in] "Camp" "AISC" "ESP1"
//   (catalogues), "SRIG" (1000/i), "NENT" (whole numbers);  valor_real [in] the continuous value ("REAL",
//   "SRIG", "NENT");  valor [in,out] the value, unchanged where nothing applies;  desborde [out] 1 when
//   the catalogue has no entry for it, mayor [out] then its last entry;  modo [in] "REAL" or "ENT ".
// Notes:   in mode "ENT " a code maps onto the first 47 ("Camp"), 30 ("AISC") or 8 ("ESP1") entries
//          unless NPOSIBL equals the table's size; an overflow of "ESP1" shows four lines, of the other
//          catalogues nothing; an unknown kind shows three lines (ATENCION).
void ConvVB_VD(std::int32_t codigo, std::int32_t posibles, std::string_view tipo, double valor_real,
               double& valor, std::int32_t& desborde, double& mayor, std::string_view modo) {
    desborde = 0;
    std::span<const double> t;
    int usadas = 0;
    if (tipo == "Camp") {
        t = kCamp;
        usadas = 47;
    } else if (tipo == "AISC") {
        t = kAisc;
        usadas = 30;
    } else if (tipo == "ESP1") {
        t = kEsp1;
        usadas = 8;
    }
    if (!t.empty()) {
        const int n = static_cast<int>(t.size());
        if (store::iguales(modo, "REAL")) {
            for (const double x : t)
                if (x * (1.0 + kToleranciaReal) >= valor_real) {
                    valor = x;
                    return;
                }
            desborde = 1;
            mayor = t.back();
        } else if (store::iguales(modo, "ENT")) {
            std::int64_t f = std::int64_t{codigo} + 1;
            if (posibles != n)
                f = static_cast<std::int64_t>(static_cast<float>(f) * 0.9999f * static_cast<float>(usadas) /
                                              static_cast<float>(posibles)) +
                    1;
            if (f >= 1 && f <= n) {
                valor = t[static_cast<std::size_t>(f - 1)];
                return;
            }
            desborde = 1;
            mayor = t.back();
            if (tipo == "ESP1")
                muestra("ATENCION",
                        {"En ConvVB_VD", "   No hay valor discreto == kVD= " + fileio::edita_i(f, 4),
                         "   Número máximo=" + fileio::edita_i(n, 4),
                         "   Valor discreto máximo=" + fileio::edita_f(mayor, 10, 4)});
        }
        return;
    }
    if (tipo == "SRIG") {
        for (int i = 1; i <= 10; ++i)
            if (valor_real >= 1000.0 / i - 1e-6) {
                valor = std::trunc(1000.0 / i);
                return;
            }
        valor = std::trunc(valor);
        return;
    }
    if (tipo == "NENT") {
        valor = std::trunc(valor_real);
        return;
    }
    muestra("ATENCION", {"En ConvVB_VD", "   Tipo de discretización no válida: " + std::string(tipo),
                         "   Tipos válidos: Camp, ESP1, NENT, SRIG"});
}

}  // namespace heuristica
