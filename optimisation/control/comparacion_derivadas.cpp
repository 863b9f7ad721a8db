// optimisation/control/comparacion_derivadas.cpp: the check of the analytic derivatives against numerical
// ones (MP_COMPDER, worker EPCOMPD): both sets for the current design through the optimisers' derivative
// step, their relative differences in percent on the listing, the derivatives of the method in force left
// as they were. Called by nothing of the program yet (a test harness); calls ServiciosDerivadas.intDER,
// the store and the listing. Store: reads and restores ODER (1, 2), DFOB, DRES; creates and deletes DFOA,
// DFON, DREA, DREN.
#include <algorithm>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_sensibilidad;

constexpr double kUmbral = 1.0e-10;  // derivatives kept this far from zero before the difference

std::vector<double> copia(std::string_view nombre) {
    const auto v = store::vista<const double>(nombre);
    return {v.begin(), v.end()};
}
void pon(std::string_view nombre, const std::vector<double>& x) {
    const auto v = store::vista<double>(nombre);
    std::copy_n(x.begin(), std::min(x.size(), v.size()), v.begin());
}

// The differences (a - n) 200 / (a + n), four a line of 16 characters with 6 decimals after two blanks;
// a zero sum (equal and opposite values) prints the field of asterisks.
void diferencias(const std::vector<double>& a, const std::vector<double>& n, std::string cabeza) {
    std::string linea = cabeza.empty() ? "  " : std::move(cabeza);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double s = a[i] + n[i];
        linea += s == 0.0 ? std::string(16, '*') : fileio::edita_f((a[i] - n[i]) * 200.0 / s, 16, 6);
        if (i % 4 == 3 || i + 1 == a.size()) {
            escribe_rst(linea);
            linea = "  ";
        }
    }
}

// EPCOMPD = Ejecuta la comParacion de derivadas: see MP_COMPDER; 1 after ERRIRR "EPCOMPD".
int EPCOMPD(int nvd, int m) {
    Lista oder;
    if (lee_lista(problema::kOrdenesDerivadas, oder) != 0 || oder.size() < 2 ||
        !store::EXISTE_B(kDerivadasObjetivo) || !store::EXISTE_B(kDerivadasRestriccionesDiseno))
        return irrecuperable("EPCOMPD");
    const Lista original = oder;
    const auto metodo = [&](std::string_view w) {
        oder[0] = w;
        oder[1] = w;
        return escribe_lista(problema::kOrdenesDerivadas, oder);
    };
    const bool numericas = original[0] == "DFF" || original[0] == "DFC";
    if (numericas) {
        pon(kObjetivoNumerico, copia(kDerivadasObjetivo));
        pon(kRestriccionesNumericas, copia(kDerivadasRestriccionesDiseno));
        if (metodo("ANA ") != 0) return irrecuperable("EPCOMPD");
        servicios_derivadas.intDER();
        pon(kObjetivoAnalitico, copia(kDerivadasObjetivo));
        pon(kRestriccionesAnaliticas, copia(kDerivadasRestriccionesDiseno));
        pon(kDerivadasObjetivo, copia(kObjetivoNumerico));
        pon(kDerivadasRestriccionesDiseno, copia(kRestriccionesNumericas));
    } else {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kComprobacion});
        const int evd = store::ficheros.IUEVD;
        pon(kObjetivoAnalitico, copia(kDerivadasObjetivo));
        pon(kRestriccionesAnaliticas, copia(kDerivadasRestriccionesDiseno));
        registra_evd({msj::kAnaliticas});
        static_cast<void>(store::VUELCA(kDerivadasRestriccionesDiseno, evd));
        static_cast<void>(store::VUELCA(kRestriccionesAnaliticas, evd));
        if (metodo("DFF ") != 0) return irrecuperable("EPCOMPD");
        servicios_derivadas.intDER();
        pon(kObjetivoNumerico, copia(kDerivadasObjetivo));
        pon(kRestriccionesNumericas, copia(kDerivadasRestriccionesDiseno));
        registra_evd({msj::kNumericas});
        static_cast<void>(store::VUELCA(kDerivadasRestriccionesDiseno, evd));
        static_cast<void>(store::VUELCA(kRestriccionesNumericas, evd));
        pon(kDerivadasObjetivo, copia(kObjetivoAnalitico));
        pon(kDerivadasRestriccionesDiseno, copia(kRestriccionesAnaliticas));
        registra_evd({msj::kAnaliticas});
        static_cast<void>(store::VUELCA(kDerivadasRestriccionesDiseno, evd));
        static_cast<void>(store::VUELCA(kRestriccionesAnaliticas, evd));
    }
    std::vector<double> fa = copia(kObjetivoAnalitico), fn = copia(kObjetivoNumerico);
    fa.resize(static_cast<std::size_t>(nvd)), fn.resize(static_cast<std::size_t>(nvd));
    for (double& a : fa) a = a <= 0.0 ? std::min(a, -kUmbral) : std::max(a, kUmbral);
    escribe_rst("");
    escribe_rst("");
    escribe_rst(msj::kComparacionObjetivo);
    escribe_rst(" " + std::string(44, '='));
    diferencias(fa, fn, "");
    const std::vector<double> ra = copia(kRestriccionesAnaliticas), rn = copia(kRestriccionesNumericas);
    const auto mm = static_cast<std::size_t>(std::max(m, 1));
    escribe_rst("");
    escribe_rst("");
    escribe_rst(msj::kComparacionRestricciones);
    escribe_rst(" " + std::string(38, '='));
    for (int j = 1; j <= m; ++j) {
        std::vector<double> a(static_cast<std::size_t>(nvd)), n(static_cast<std::size_t>(nvd));
        for (int i = 1; i <= nvd; ++i) {
            const std::size_t k = static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(i - 1) * mm;
            a[static_cast<std::size_t>(i - 1)] = ra[k];
            n[static_cast<std::size_t>(i - 1)] = rn[k];
            double& x = a[static_cast<std::size_t>(i - 1)];
            if (x > -kUmbral && x <= 0.0)
                x = n[static_cast<std::size_t>(i - 1)] = -kUmbral;
            else if (x > 0.0 && x < kUmbral)
                x = n[static_cast<std::size_t>(i - 1)] = kUmbral;
        }
        diferencias(a, n, std::string(msj::kRest) + fileio::edita_i(j, 4));
    }
    oder[0] = original[0];
    oder[1] = original[1];
    if (escribe_lista(problema::kOrdenesDerivadas, oder) != 0) return irrecuperable("EPCOMPD");
    return 0;
}

}  // namespace

// MP_COMPDER = Modulo de Presentacion de la COMParacion de DERivadas: the analytic and the numerical
// derivatives of the current design compared on the listing, in percent of their mean, (a - n) 200 /
// (a + n): " Comparacion Derivadas Funcion Objetivo (%):" and " Comparacion Derivadas Restricciones
// (%):" each under its rule of "=", four values a line (F16.6), one block "  Rest.: " j (I4) a restriction.
// Store:   ODER (1, 2) changed for the derivative step run here and restored; DFOB and DRES left as the
//          method in force had them; DFOA, DFON (NVD), DREA, DREN (m x NVD) made and deleted. May move
//          arrays.
// Blocks:  IESTADO through ERRIRR "MP_COMPDER" (the counts or the work arrays) or "EPCOMPD" (a lookup or
// copy;
//          ODER may then keep its temporary words).
// Notes:   with analytic derivatives in force the comparison still runs, the roles exchanged, after two
//          lines in the errors file and with dumps of the derivatives on the evolution file. Analytic
//          objective derivatives are kept 1e-10 away from zero; restriction derivatives within 1e-10 of zero
//          become +-1e-10 on both sides. A zero sum prints asterisks.
void MP_COMPDER() {
    Cuentas c;
    if (lee_cuentas(c, true) != 0) return store::ERRIRR("MP_COMPDER");
    const int nvd = std::max(c.nvd, 1), mm = std::max(c.m, 1);
    int posicion = 0;
    for (const store::Nombre* n :
         {&kObjetivoAnalitico, &kRestriccionesAnaliticas, &kObjetivoNumerico, &kRestriccionesNumericas})
        if (store::CREA_C(*n, "D", n == &kObjetivoAnalitico || n == &kObjetivoNumerico ? nvd : mm,
                          n == &kObjetivoAnalitico || n == &kObjetivoNumerico ? 1 : nvd, 1, posicion) != 0)
            return store::ERRIRR("MP_COMPDER");
    static_cast<void>(EPCOMPD(c.nvd, c.m));
    for (const store::Nombre* n :
         {&kRestriccionesNumericas, &kObjetivoNumerico, &kRestriccionesAnaliticas, &kObjetivoAnalitico})
        if (store::BORRA(*n) != 0) return store::ERRIRR("MP_COMPDER");
}

}  // namespace control
