// optimisation/problem/restricciones_nodos.cpp: restriction sections 5 to 7 (displacement, global
// stability, constructive) with their load-time refusals (displacement restrictions under a discrete
// design, a global stability that the analysis data cannot measure). Called by LecRestric
// (restricciones.cpp); calls the reading helpers of restricciones_lectura.cpp, the model queries, the
// analysis settings and the message routines.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "optimisation/problem/restricciones_interno.h"

namespace problema::restricciones_interno {

namespace {

// The global-stability restriction is the critical load factor less 1, which only the non-linear
// analysis with geometric stiffness brackets: why the analysis data cannot measure it ("" when they
// can). A linear analysis gives no factor at all; without geometric stiffness the non-linear one never
// finds instability and reads its largest factor, FACM, at every design.
std::string_view sin_factor_critico() {
    const store::ParamsAnalisis& p = store::params_analisis;
    if (!(p.TIPAN == "NOLI")) return "   el análisis lineal no da factor de carga crítico (use TIPAN = NOLI)";
    if (p.GFA == "NO") return "   sin rigidez geométrica (GFA = NO) no hay factor de carga crítico";
    return {};
}

}  // namespace

int seccion_desplazamiento(Restricciones& r, Lector& lc) {
    r.rd.clear();
    r.dadm.clear();
    std::ranges::fill(r.estc_rd, 0);
    bool hallado = false;
    if (busca(lc, {">RES", "DE", "DESP"}, ">RESTRICCIONES DE DESPLAZAMIENTO", hallado) != 0) return 1;
    if (!hallado) return 0;
    std::vector<std::int32_t> en_vigor = todos(r.nhc);
    bool dados = false;
    for (;;) {
        if (lee(lc) != 0) return 1;
        if (es_palabra(1)) {
            if (!palabra(1).starts_with("ESTA")) break;
            if (casos(r, en_vigor, &r.estc_rd) != 0) return 1;
            dados = true;
            continue;
        }
        // The iterative discrete design resizes its first design and every violated one, and the resizing
        // grows profiles for stresses, buckling and slenderness: a displacement it could never make good.
        if (store::iguales(store::control_problema.TIPEJ.vista(), "VDISC")) {
            store::avisos_lineas(
                "SEGUIR",
                {msj::kDiscretoSinDesplazamiento, kRedimensionadoDesplazamiento, std::string(linea_actual())},
                80);
            return falla();
        }
        const int nudo = entero(1), gdl = entero(2);
        if (!es_entero(1) || !es_entero(2) || !es_real(3) || !es_real(4) || nudo < 1 || nudo > r.nu ||
            gdl < 1 || gdl > 6 || !(doble(3) > 0.0) || !(doble(4) > 0.0)) {
            muestra("SEGUIR", {"Datos de restricciones de desplazamiento no válidos", linea_actual()});
            return falla();
        }
        if (!dados) std::ranges::fill(r.estc_rd, 1);
        for (const std::int32_t c : en_vigor) {
            const auto n = static_cast<std::int32_t>(r.rd.size()) + 1;
            if (n > r.caprd) {
                input::registra_err({" **ERROR**"});
                input::registra_err({" dimension de i_rd() insuficiente."});
                input::registra_err({" Minimo", n});
                return falla();
            }
            r.rd.push_back({nudo, gdl, c});
            r.dadm.push_back({static_cast<float>(doble(3)), static_cast<float>(doble(4))});
        }
    }
    if (r.rd.empty()) return 0;
    for (const std::string& l :
         {std::string(), std::string(), std::string(" Restricciones de Desplazamiento"), raya('=', 31),
          std::string(),
          " Numero de restricciones de desplazamiento   " +
              fileio::edita_i(static_cast<std::int64_t>(r.rd.size()), 4),
          std::string(), std::string(" Num.   Num.   Num.   Est.    Desp. máx.    Desp. máx."),
          std::string(" Nudo  GDLL.  GDLG.  Carga      Positivo      Negativo"), raya('-', 53)})
        lista(l);
    for (std::size_t i = 0; i < r.rd.size(); ++i) {
        const auto& f = r.rd[i];
        lista(" " + fileio::edita_i(f[0], 4) + "      " + fileio::edita_i(f[1], 1) + "   " +
              fileio::edita_i(static_cast<std::int64_t>(f[0] - 1) * r.ngdl + f[1], 4) + "   " +
              fileio::edita_i(f[2], 4) + "  " + fileio::edita_e(r.dadm[i][0], 13, 6) + "  " +
              fileio::edita_e(r.dadm[i][1], 13, 6));
    }
    return 0;
}

int seccion_estabilidad(Restricciones& r, Lector& lc) {
    r.nreg = 0;
    std::ranges::fill(r.estc_reg, 0);
    bool hallado = false;
    if (busca(lc, {">RES", "DE", "ESTA", "GLOB"}, ">RESTRICCIONES DE ESTABILIDAD GLOBAL", hallado) != 0)
        return 1;
    if (!hallado) return 0;
    std::string primera;  // the section's first line, shown with a refusal of the whole section
    for (;;) {
        if (lee(lc) != 0) return 1;
        if (primera.empty()) primera = input::linea_leida();
        if (!es_palabra(1)) {
            input::registra_err({" **ERROR**"});
            input::registra_err({" Datos de rest. de estab. no validos"});
            input::registra_err({linea_actual().substr(0, 80)});
            return falla();
        }
        if (!palabra(1).starts_with("ESTA")) break;
        std::vector<std::int32_t> c;
        if (casos(r, c, &r.estc_reg) != 0) return 1;
    }
    if (const std::string_view motivo = sin_factor_critico(); !motivo.empty()) {
        store::avisos_lineas("SEGUIR", {msj::kEstabilidadSinMedida, motivo, primera}, 80);
        return falla();
    }
    r.nreg = 1;
    for (const std::string& l :
         {std::string(), std::string(), std::string(" Restricciones de Estabilidad global"), raya('=', 35),
          std::string(), " Numero de restricciones de estabilidad global   " + fileio::edita_i(r.nreg, 4),
          std::string(), std::string(" Num.   Est."), std::string(" Nudo   Carga"),
          std::string(" ------------")})
        lista(l);
    int k = 0;
    for (int c = 1; c <= r.nhc; ++c)
        if (r.estc_reg[at(c)] == 1) lista(" " + fileio::edita_i(++k, 4) + "    " + fileio::edita_i(c, 4));
    return 0;
}

int seccion_constructiva(Restricciones& r, Lector& lc) {
    r.lpesom = false;
    std::ranges::fill(r.estc_pm, 0);
    r.pesom = 0.0;
    r.dirpm = {0.0, 0.0, -1.0};
    bool hallado = false;
    if (busca(lc, {">RES", "CONS"}, ">RESTRICCIONES CONSTRUCTIVAS", hallado) != 0) return 1;
    if (!hallado) return 0;
    for (;;) {
        if (lee(lc) != 0) return 1;
        if (palabra(1) == "TIPO") {
            // The one constructive restriction: the fitter's weight, "PESO MONTAdoR" in any case. Any
            // other word would leave it out in silence, and the optimum would carry no fitter.
            const int k = tras_igual(2);
            store::Texto<4> peso(palabra(k));
            store::Texto<8> montador(palabra(k + 1));
            store::mayus(peso.datos());
            store::mayus(montador.datos());
            if (peso != "PESO" || !store::iguales(montador.vista(), "MONTADOR") ||
                palabra(k + 1).size() > montador.size())
                return input::rechaza_linea({msj::kConstructivaNoValida});
            r.lpesom = true;
        } else if (palabra(1).starts_with("PESOM")) {
            r.pesom = doble(2);
            r.dirpm = {doble(4), doble(5), doble(6)};
        } else if (palabra(1).starts_with("ESTA")) {
            std::vector<std::int32_t> c;
            if (casos(r, c, nullptr) != 0) return 1;
            for (const std::int32_t e : c) r.estc_pm[at(e)] = e;
        } else {
            break;
        }
    }
    if (!r.lpesom) return 0;
    auto f = [](double v) { return fileio::edita_f(v, 10, 3); };
    for (const std::string& l :
         {std::string(), std::string(" Restricciones constructivas"), raya('=', 27), std::string(" Montador"),
          std::string(" --------"), " Peso del montador:               " + f(r.pesom),
          " Direccion: Coseno director eje X:" + f(r.dirpm[0]),
          "            Coseno director eje Y:" + f(r.dirpm[1]),
          "            Coseno director eje Z:" + f(r.dirpm[2])})
        lista(l);
    for (int i = 0; i < r.nhc; i += 10) {
        std::string l = " Estados de carga:   ";
        for (int j = i; j < std::min(i + 10, r.nhc); ++j)
            l += fileio::edita_i(r.estc_pm[static_cast<std::size_t>(j)], 4);
        lista(l);
    }
    return 0;
}

}  // namespace problema::restricciones_interno
