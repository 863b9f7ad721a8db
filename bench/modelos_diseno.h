// bench/modelos_diseno.h: generated design problems for the benchmarks of the design evaluations, and
// the program started headless with one of them loaded and evaluated as an optimiser's first call does.
// - escribe_pratt: a plane Pratt truss of n panels (4 n + 1 bars, 2 n + 2 nodes): bottom nodes 1..n+1 at
//   (100 i, 0), top nodes n+2..2n+2 at (100 i, 150) cm; chords, verticals and diagonals; pinned at node
//   1, on rollers at node n+1; 1000 kp down at every inner bottom node; `variables` area variables, bars
//   assigned to them in turn; stress restrictions of every bar and the midspan deflection.
// - escribe_torre: a square lattice tower of `paneles` storeys (200 cm wide, 300 cm each): four legs,
//   the four horizontals and one plan diagonal at the top of each storey, one diagonal on each face; the
//   four foot nodes pinned; 1000 kp along X and 2000 kp down at each top node. One area variable per
//   storey (its 13 bars), stress restrictions of every bar and the top's sway.
// Both minimise the weight, pass `pasadas` restrictions to the optimiser and are written in cm and kp.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/app.h"
#include "app/carga_modelo.h"
#include "app/marco.h"
#include "app/programa.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "store/store.h"

namespace bench_diseno {

namespace fs = std::filesystem;

// The design data common to both trusses: allowed stresses, area variables, restriction passing,
// design properties, objective, stress restrictions of bars 1..barras and one displacement restriction.
inline void datos_diseno(std::ofstream& f, int variables, int barras, int pasadas, int nudo, int componente) {
    f << ">CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 A " << variables
      << " 1500.0 1200.0 1200.0\n*VARIABLES DE DISEÑO\n1 A " << variables << " AREA 1.0 10.0 100.0\nFIN\n"
      << ">REDUCCION DEL PROBLEMA DE DISEÑO\nNMINRO = " << pasadas << "\nNMAXRO = " << pasadas
      << "\nVMAXRO = 1.0E6\n>TRANSFORMACION DE VARIABLES\nTRSV = NULA\n>PROPIEDADES DE DISEÑO\n";
    for (int k = 1; k <= variables; ++k) f << k << ' ' << k << " IPE AREA 0.0 1\n1.0 1 " << k << " 1.0\n";
    f << "FIN\n>FUNCION OBJETIVO\nTIPFUN = PESO\n>RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n"
         "TIPO TENSION ELEMENTOS = 1 A "
      << barras << "\n>RESTRICCIONES DE DESPLAZAMIENTO\n"
      << nudo << ' ' << componente << " 1.0 1.0\n*FIN\n";
}

// The head of a model file: problem control, analysis type and the material.
inline void cabecera(std::ofstream& f, std::string_view id, std::string_view tipo) {
    f << "*CONTROL DEL PROBLEMA\nIDPR = " << id << "\nIDPU = TOEF\nTIPEJ = OPTIM\nTIPEST = " << tipo
      << "\nPAEF = KORV\nSISUNI = cmkp\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = "
         "LINE\n>COORDENADAS\n";
}

inline std::string escribe_pratt(const fs::path& carpeta, int n, int variables, int pasadas) {
    const fs::path ruta = carpeta / ("pratt" + std::to_string(n) + ".ptk");
    std::ofstream f(ruta);
    cabecera(f, "PRATT", "EP_NA_XY");
    for (int i = 0; i <= n; ++i) f << i + 1 << ' ' << 100 * i << " 0 0\n";
    for (int i = 0; i <= n; ++i) f << n + 2 + i << ' ' << 100 * i << " 150 0\n";
    f << ">RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n"
      << n + 1 << " DY\n>MATERIALES\n"
      << "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n>PROPIEDADES\n";
    for (int k = 1; k <= variables; ++k) f << k << " 10.0\n";
    f << ">ELEMENTOS\nGRUPO 1 BNA\n";
    int e = 0;
    const auto barra = [&](int a, int b) {
        ++e, f << e << ' ' << a << ' ' << b << " 1 " << (e - 1) % variables + 1 << '\n';
    };
    for (int i = 1; i <= n; ++i) barra(i, i + 1);              // bottom chord
    for (int i = 1; i <= n; ++i) barra(n + 1 + i, n + 2 + i);  // top chord
    for (int i = 1; i <= n + 1; ++i) barra(i, n + 1 + i);      // verticals
    for (int i = 1; i <= n; ++i)
        barra(i <= n / 2 ? i + 1 : i, i <= n / 2 ? n + 1 + i : n + 2 + i);  // diagonals
    f << ">CARGAS\nESTADO 1 \"Nudos inferiores\"\nCARGAS EN NUDOS\n";
    for (int i = 2; i <= n; ++i) f << i << " 0 -1000\n";
    f << ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
    datos_diseno(f, variables, e, pasadas, n / 2 + 1, 2);
    return ruta.string();
}

inline std::string escribe_torre(const fs::path& carpeta, int paneles, int pasadas) {
    const fs::path ruta = carpeta / ("torre" + std::to_string(paneles) + ".ptk");
    std::ofstream f(ruta);
    cabecera(f, "TORRE", "EE_NA");
    constexpr int kAncho = 200, kAltura = 300;
    const int esquinas[4][2] = {{0, 0}, {kAncho, 0}, {kAncho, kAncho}, {0, kAncho}};
    const auto nudo = [](int nivel, int esquina) { return 4 * nivel + esquina + 1; };
    for (int k = 0; k <= paneles; ++k)
        for (int c = 0; c < 4; ++c)
            f << nudo(k, c) << ' ' << esquinas[c][0] << ' ' << esquinas[c][1] << ' ' << kAltura * k << '\n';
    f << ">RESTRICCIONES\nTODO GX GY GZ\n1 DX DY DZ\n2 DX DY DZ\n3 DX DY DZ\n4 DX DY DZ\n>MATERIALES\n"
      << "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n>PROPIEDADES\n";
    for (int k = 1; k <= paneles; ++k) f << k << " 10.0\n";
    f << ">ELEMENTOS\nGRUPO 1 BNA\n";
    int e = 0;
    for (int k = 1; k <= paneles; ++k) {
        const auto barra = [&](int a, int b) { ++e, f << e << ' ' << a << ' ' << b << " 1 " << k << '\n'; };
        for (int c = 0; c < 4; ++c) barra(nudo(k - 1, c), nudo(k, c));            // legs
        for (int c = 0; c < 4; ++c) barra(nudo(k, c), nudo(k, (c + 1) % 4));      // horizontals
        for (int c = 0; c < 4; ++c) barra(nudo(k - 1, c), nudo(k, (c + 1) % 4));  // face diagonals
        barra(nudo(k, 0), nudo(k, 2));                                            // plan diagonal
    }
    f << ">CARGAS\nESTADO 1 \"Viento y peso en la cabeza\"\nCARGAS EN NUDOS\n";
    for (int c = 0; c < 4; ++c) f << nudo(paneles, c) << " 1000 0 -2000\n";
    f << ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
    datos_diseno(f, paneles, e, pasadas, nudo(paneles, 0), 1);
    return ruta.string();
}

// The folder of the installation copied under $TMPDIR (once per process): the configuration, listings
// and job files of the benchmarks stay there.
inline fs::path raiz(std::string_view nombre) {
    static const fs::path r = [&] {
        const char* tmp = std::getenv("TMPDIR");
        fs::path p = fs::path(tmp != nullptr ? tmp : "/tmp") / nombre;
        fs::remove_all(p);
        fs::copy(fs::path(PONTREK_FUENTES) / "installation", p, fs::copy_options::recursive);
        setenv("PONTREK_ROOT", p.c_str(), 1);
        return p;
    }();
    return r;
}

// The program started headless (once per process), then the model file loaded and evaluated as an
// optimiser's first call does; false when any step failed.
inline bool carga_diseno(const std::string& modelo) {
    static bool iniciado = false;
    store::ganchos.fin_programa = [](int estado) { throw store::FinPrograma{estado}; };
    try {
        if (!iniciado) {
            kit::inicia(kit::Backend::sin_pantalla);
            app::registra_recursos_arranque();
            app::registra_recursos_menus();
            app::instala_ganchos();
            store::estado_general.IESTADO = 0;
            app::IniPontrek();
            app::AbreVentanaMarco();
            iniciado = true;
        }
        store::ficheros.NFCOM = modelo;
        store::estado_general.IESTADO = -5;
        app::CargaModelo(app::kOrdenCargarDatos);
        if (store::estado_general.IESTADO > 0) return false;
        store::estado_general.IESTADO = 0;
        if (store::PONPREF("Pont", "rek ") != 0) return false;
        control::ORDPRO("MPEFDA", "MDIN", "PO");
        control::MDEFDA();
        control::ORDPRO("MPEFDA", "MDIN", "AO");
        control::M_FUNCS(1);
    } catch (const store::FinPrograma&) {
        return false;
    }
    return store::estado_general.IESTADO == 0;
}

// The derivative methods of the objective and the restrictions and their form ("DFF ", "ANA "; "AUTO",
// "NORM", "ADJU").
inline void metodo(std::string_view objetivo, std::string_view restricciones, std::string_view forma) {
    const store::PrefijoPrestado compartido("####", "####");
    const auto oder = store::vista<store::Texto<4>>(problema::kOrdenesDerivadas);
    oder[0] = objetivo, oder[1] = restricciones, oder[2] = forma;
}

}  // namespace bench_diseno
