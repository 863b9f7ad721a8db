// The loading of a design problem: datos_pk on the plane truss (the order of the readers, what the
// listing holds, the bar forces checked against the equilibrium of node 3), the stand-ins of the special
// problems, refused kinds, the owner prefix restored after a failure of the model reader, and the design
// examples read alike whatever closes their lists and in whatever order their sections stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "listings/listings.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using prueba::Lineas;

// The truss as a design problem: areas of both bars as design variables, volume, stresses +-1000.
Lineas problema_celosia(const Lineas& extra = {}) {
    Lineas r{">ESCRITURA DATOS",
             ">ESCRITURA RESULTADOS",
             ">CARACTERISTICAS DE DISEÑO",
             "TENSIONES MAXIMAS",
             "1 A 2 1000.0 1000.0 1000.0",
             "*VARIABLES DE DISEÑO",
             "1 A 2 AREA 0.1 1.0 10.0",
             "FIN",
             ">PROPIEDADES DE DISEÑO",
             "1 1 IPE AREA 0.0 1",
             "1.0 1 1 1.0",
             "2 2 IPE AREA 0.0 1",
             "1.0 1 2 1.0",
             "FIN",
             ">FUNCION OBJETIVO",
             "TIPFUN = VOLU",
             ">RESTRICCIONES DE TENSION",
             "ELEMENTOS RESTRINGIDOS",
             "TIPO TENSION ELEMENTOS = 1 A 2"};
    r.insert(r.end(), extra.begin(), extra.end());
    r.push_back("*FIN");
    return prueba::celosia(r);
}

class DatosPk : public prueba::PruebaDiseno {
  protected:
    void SetUp() override {
        prueba::PruebaDiseno::SetUp();
        problema::reinicia_servicios_carga();
        problema::servicios_carga.MTRSVO = control::MTRSVO;  // as the frame fills it at start-up
        analysis::conecta_modelo();
        listings::conecta_modelo();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);  // the engine's job files
        problema::CONFOPT();
        store::control_problema.TIPEJ = "OPTIM";
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        prueba::PruebaDiseno::TearDown();
    }
    // The first line of the listing holding a text, -1 when none.
    int linea(const Lineas& l, std::string_view texto) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].find(texto) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(DatosPk, CelosiaCompleta) {
    modelo(problema_celosia());
    std::vector<std::string> pasos;
    problema::servicios_carga.OintOA = [&] { pasos.push_back("OintOA"); };
    problema::datos_pk();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(pasos, std::vector<std::string>{"OintOA"});
    const Lineas l = rst();
    // The order of the steps in the listing: definition, data listing, results, design sections,
    // objective, restrictions and their summary.
    const std::vector<int> orden{linea(l, " Variables de Diseno"),
                                 linea(l, "I N F O R M A C I"),
                                 linea(l, "E S F U E R Z O S"),
                                 linea(l, " INTERFASE OPTIMIZACION/ANALISIS"),
                                 linea(l, " Tipo de Funcion Objetivo              VOLU"),
                                 linea(l, " Restricciones de Tension/pandeo"),
                                 linea(l, " Resumen de Restricciones de diseño")};
    for (std::size_t i = 0; i < orden.size(); ++i) {
        ASSERT_GE(orden[i], 0) << i;
        if (i > 0) {
            EXPECT_GT(orden[i], orden[i - 1]) << i;
        }
    }
    // Node 3 in equilibrium: N1 (-0.6, 0.8) + N2 (12/13, 5/13) = (0, 2100) gives N1 = 2000, N2 = 1300 kp,
    // both in tension (listed as N, tension positive): the rows of the forces table whole (the stress rows
    // of 1 cm2 bars begin with the same figures).
    for (const char* fila : {"      1    1    3   2.000E+03", "      2    2    3   1.300E+03"})
        EXPECT_EQ(std::ranges::count(l, std::string(fila)), 1) << fila;
    EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kNumRestricciones)[0], 2);
    // The prefix of the caller is current again.
    store::Texto<4> p1, p2;
    ASSERT_EQ(store::COGPREF(p1.datos(), p2.datos()), 0);
    EXPECT_EQ(p1.vista(), "Pont");
}

// The initial design reaches the model through the transformation: MTRSVO gives VOPT = (1, 1) ("OM1T",
// areas 1 cm2), OintOA computes VDIS = VCD0 + MTRS x VOPT = (1, 1) back and writes area 1 cm2 into both
// property sets of PROE (shared).
TEST_F(DatosPk, LaCargaEscribeElDisenoInicial) {
    modelo(problema_celosia());
    problema::datos_pk();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(prueba::del_programa<double>(design::kVariablesOptimizador), (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(prueba::del_programa<double>(catalogues::kVariablesDiseno), (std::vector<double>{1.0, 1.0}));
    const store::PrefijoPrestado compartido("####", "####");
    const auto proe = store::vista<double>("PROE");
    EXPECT_DOUBLE_EQ(proe[0], 1.0);
    EXPECT_DOUBLE_EQ(proe[1], 1.0);
}

// Without the optimisation control's hook the load stops with the stand-in's message.
TEST_F(DatosPk, SinVariablesDeOptimizacionNoSeCarga) {
    modelo(problema_celosia());
    problema::reinicia_servicios_carga();
    problema::datos_pk();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "Orden no disponible todavía: MTRSVO"));
}

TEST_F(DatosPk, LectorDelModeloQueFallaDevuelveElPrefijo) {
    Lineas m = problema_celosia();
    for (std::string& s : m)
        if (s == "2 2 3 1 2") s = "2 2 tres 1 2";
    modelo(m);
    ASSERT_EQ(store::PONPREF("Otro", "pref"), 0);
    problema::DatosTOEF();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    store::Texto<4> p1, p2;
    ASSERT_EQ(store::COGPREF(p1.datos(), p2.datos()), 0);
    EXPECT_EQ(std::string(p1.vista()) + std::string(p2.vista()), "Otropref");
    EXPECT_FALSE(prueba::existe_en_programa(problema::kTipoObjetivo));
}

struct Clase {
    const char* idpu;
    const char* tipej;
    Lineas mensajes;  // shown, in the warnings file
};

TEST_F(DatosPk, ClasesDeProblema) {
    const Clase casos[] = {
        {"CIM5", "OPTIM", {"Orden no disponible todavía: Datos_Cim5"}},
        {"VA10", "OPTIM", {" ** ERROR ** en Datos_PU", "    Tipo de viga armada * VA10 * no válido"}},
        {"CIM1", "OPTIM", {" ** ERROR ** en Datos_PU", "    Tipo de cimentación * CIM1 * no válido"}},
        {"VA20", "OPTIM", {" ** ERROR ** en Datos_PU", "    Tipo de viga armada * VA20 * no válido"}},
        {"PORT", "OPTIM", {" Identificador problema: PORT no válido"}},
    };
    for (const Clase& c : casos) {
        SCOPED_TRACE(c.idpu);
        reinicia_fila();
        store::control_problema.IDPU = c.idpu;
        store::control_problema.TIPEJ = c.tipej;
        modelo(problema_celosia());
        problema::datos_pk();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const Lineas a = prueba::mostradas(avs_ya());
        for (const std::string& m : c.mensajes)
            EXPECT_TRUE(prueba::muestra(avs_ya(), m)) << m << ::testing::PrintToString(a);
    }
}

// A special problem: its reader first (it creates ICPD), then the problem definition; no model read.
TEST_F(DatosPk, ProblemaEspecialLeeSuDefinicionDespues) {
    store::control_problema.IDPU = "VA10";
    std::vector<std::string> pasos;
    problema::servicios_carga.Datos_VA10 = [&] {
        pasos.push_back("Datos_VA10");
        int p = 0;
        ASSERT_EQ(store::CREA("ICPD", "E", 6, 1, 1, p), 0);
        ASSERT_EQ(store::ESCMDE("ICPD", 4), 0);
    };
    modelo(problema_celosia());
    {
        const store::PrefijoPrestado pk("Pont", "rek ");
        problema::datos_pk();
    }
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(pasos, std::vector<std::string>{"Datos_VA10"});
    EXPECT_EQ(prueba::del_programa<double>(problema::kParametrosReduccion)[2], 4.0);  // NMAXRO = ICPD(1)
    EXPECT_EQ(prueba::del_programa<std::int32_t>("ICPD")[2], 2);                      // NVD
    EXPECT_EQ(linea(rst(), "I N F O R M A C I"), -1);
}

// Every array of the program's prefix: its shape, type code and bytes, by name.
struct Matriz {
    int nf = 0, nc = 0, np = 0;
    std::string tipo;
    std::vector<std::byte> datos;
    bool operator==(const Matriz&) const = default;
};
std::map<std::string, Matriz> matrices_del_programa() {
    const store::PrefijoPrestado pk("Pont", "rek ");
    std::map<std::string, Matriz> r;
    for (int i = 1; i <= store::ctrlmd.N; ++i) {
        store::DatosEntrada d;
        if (store::lee_entrada(store::tope_entrada(i), d) != 0) continue;
        const std::string nombre = std::string(d.nombre1.vista()) + std::string(d.nombre2.vista());
        if (d.prefijo1.vista() != "Pont" || d.prefijo2.vista() != "rek " || !store::EXISTE_B(nombre))
            continue;
        const auto b = store::detalle::bytes_de(nombre, d.tipo.vista());
        r.emplace(store::recorta(nombre),
                  Matriz{d.nf, d.nc, d.np, std::string(d.tipo.vista()), {b.begin(), b.end()}});
    }
    return r;
}

// The text with every line equal to `linea` replaced by `nueva` (removed when it is empty).
std::string cambia_lineas(const std::string& texto, std::string_view linea, std::string_view nueva) {
    std::string r;
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t j = std::min(texto.find('\n', i), texto.size());
        const std::string_view l = std::string_view(texto).substr(i, j - i);
        if (store::recorta(l) == linea) {
            if (!nueva.empty()) r += std::string(nueva) + "\n";
        } else {
            r += std::string(l) + "\n";
        }
        i = j + 1;
    }
    return r;
}
// The text with the lines `bloque` (each ending in a line feed) moved to just before the line that begins
// with `antes`.
std::string mueve(const std::string& texto, std::string_view bloque, std::string_view antes) {
    std::string r = texto;
    const std::size_t i = r.find(bloque);
    EXPECT_NE(i, std::string::npos) << bloque;
    if (i == std::string::npos) return r;
    r.erase(i, bloque.size());
    const std::size_t j = r.find("\n" + std::string(antes));
    EXPECT_NE(j, std::string::npos) << antes;
    if (j == std::string::npos) return texto;
    return r.insert(j + 1, bloque);
}

// Each design example reads into the same arrays whether its lists end with FIN, with the next header
// or with another word line, with empty optional sections present, and with its sections in another
// order (every reader finds its section by a search when the line that ended the previous one is not
// its header).
TEST_F(DatosPk, LasListasYElOrdenDeLasSeccionesNoCambianLoLeido) {
    using Cambio = std::function<std::string(const std::string&)>;
    const struct {
        const char* id;
        Cambio cambio;
        std::vector<std::string> ejemplos;  // empty: every example below
    } casos[] = {
        {"1 listas cerradas por la cabecera siguiente",
         [](const std::string& t) { return cambia_lineas(t, "FIN", ""); },
         {}},
        {"2 listas cerradas por otra palabra",
         [](const std::string& t) { return cambia_lineas(t, "FIN", "OTRO"); },
         {}},
        {"3 secciones opcionales vacías",
         [](const std::string& t) {
             return cambia_lineas(t, ">FUNCION OBJETIVO",
                                  ">COORDENADAS DE DISEÑO\n>MATERIALES DE DISEÑO\n>FUNCION OBJETIVO");
         },
         {"celosia_diseno.ptk", "opt_directo_nlpq.ptk"}},
        {"4 objetivo antes de las propiedades",
         [](const std::string& t) {
             return mueve(cambia_lineas(t, "FIN", ""), ">FUNCION OBJETIVO\nTIPFUN = VOLU\n",
                          ">PROPIEDADES DE DISE");
         },
         {"celosia_diseno.ptk"}},
        {"5 stress ratio antes de las tensiones",
         [](const std::string& t) {
             return mueve(t, ">STRESS RATIO\nNITSR0 = 2\nEXPRT = 1.0\n", ">RESTRICCIONES DE TENSION");
         },
         {"celosia_diseno.ptk"}},
    };
    const std::vector<std::string> ejemplos = {"celosia_diseno.ptk",   "opt_aprox_dual.ptk",
                                               "opt_aprox_primal.ptk", "opt_directo_nlpq.ptk",
                                               "opt_directo_vf13.ptk", "opt_superficies.ptk"};
    int n = 0;
    for (const std::string& ejemplo : ejemplos) {
        reinicia_fila();
        const std::string texto = texto_ejemplo(ejemplo);
        lee_diseno("canonico" + std::to_string(++n) + ".ptk", texto);
        const auto canonico = matrices_del_programa();
        ASSERT_GT(canonico.size(), 20u) << ejemplo;
        for (const auto& c : casos) {
            if (!c.ejemplos.empty() && std::ranges::find(c.ejemplos, ejemplo) == c.ejemplos.end()) continue;
            SCOPED_TRACE(std::string(c.id) + " / " + ejemplo);
            reinicia_fila();
            const std::string variante = c.cambio(texto);
            ASSERT_NE(variante, texto);
            lee_diseno("variante" + std::to_string(++n) + ".ptk", variante);
            const auto leido = matrices_del_programa();
            for (const auto& [nombre, m] : canonico) {
                const auto it = leido.find(nombre);
                ASSERT_NE(it, leido.end()) << nombre;
                EXPECT_EQ(it->second, m) << nombre;
            }
            EXPECT_EQ(leido.size(), canonico.size());
        }
    }
}

}  // namespace
