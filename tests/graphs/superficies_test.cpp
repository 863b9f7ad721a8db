// Tests of graphs/superficies.cpp: the graph-file readers against files written here (good ones with
// the seed as an extra field, a stopped run, and the faults each reported with its line and nothing
// drawn), DibSuperficie's settings on the recorded chart (factor and filters, coincident points,
// rounding of the z minimum, thousands, levels, grid and fill resolution, legend), the penalty and fit
// surfaces of datosxyz.grf, and the sweep surfaces with their file selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/bloques.h"
#include "tests/support/soporte.h"
#include "tests/view3d/arnes_gl.h"

namespace {

namespace sp = kit::sin_pantalla;
using graphs::params_graficos;

class Superficies : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
        prueba::reinicia_dibujo();
        graphs::reinicia_graficos_interactivos();
        graphs::IniGraficos();
        kit::olvida_registro_pg();
        registros_.emplace();
        store::ficheros.DIRRES = carpeta_.ruta().string();
    }
    void TearDown() override {
        graphs::reinicia_graficos_interactivos();
        registros_.reset();
        fileio::cierra_todo();
        kit::termina();
    }
    [[nodiscard]] std::string escribe(std::string_view nombre, std::string_view texto) const {
        const std::string ruta = carpeta_.archivo(nombre);
        prueba::escribe_archivo(ruta, texto);
        return ruta;
    }
    // The first log line that begins with the text ("" when none).
    [[nodiscard]] static std::string linea(std::string_view inicio) {
        for (const std::string& l : kit::registro_pg())
            if (l.starts_with(inicio)) return l;
        return {};
    }
    [[nodiscard]] static std::size_t cajas() { return sp::cajas().size(); }
    // A box's text as its lines without their padding, joined by "|".
    [[nodiscard]] static std::string plano(std::string_view texto) {
        std::string r;
        for (std::size_t i = 0; i <= texto.size();) {
            const std::size_t j = std::min(texto.find("\r\n", i), texto.size());
            if (!r.empty() || i > 0) r += "|";
            r += store::recorta(texto.substr(i, j - i));
            i = j + 2;
        }
        return r;
    }
    [[nodiscard]] static std::string ultima_caja() {
        return sp::cajas().empty() ? "" : plano(sp::cajas().back().texto);
    }
    std::optional<prueba::Registros>
        registros_;  // messages reach their boxes whole with the errors file open
    prueba::CarpetaTemporal carpeta_;
};

// A datosxyz.grf of G generations of P members and V variables: record k has VD(j) = 10 k + j and
// F = f(k).
std::string datos_xyz(int G, int P, int V, const std::vector<float>& F, int registros = -1) {
    std::string t = "  " + std::to_string(G) + " " + std::to_string(P) + " " + std::to_string(V) + "\n";
    const int n = registros < 0 ? G * P : registros;
    for (int k = 1; k <= n; ++k) {
        t += "  " + std::to_string(k);
        for (int j = 1; j <= V; ++j) t += " " + std::to_string(10 * k + j) + ".0";
        t += " " + std::to_string(F[static_cast<std::size_t>(k - 1) % F.size()]) + "\n";
    }
    return t;
}

// An FvOpt file as the sweep writes it: the header and records "i r k x y FVOpt NIterDV FPMedia
// MedFVOpt seed".
constexpr std::string_view kFvOpt =
    "     4   1 2 'Poblacion               ' 'Mutacion                ' '   PMPC'\n"
    "    1    1    1          2.000         13.000       1250.500   12       1300.000000       1260.000000   "
    "      -42\n"
    "    2    1    1          2.000         14.000       1100.000    8       1200.000000       1150.000000   "
    "      -43\n"
    "    3    1    1          3.000         13.000       1000.000    5       1120.000000       1090.000000   "
    "      -44\n"
    "    4    1    1          3.000         14.000        980.250   30       1050.000000       1010.000000   "
    "      -45\n"
    "\n\n";

TEST_F(Superficies, LeeFvOpt_RecordsWithTheSeedAndTrailingBlankLines) {
    graphs::ArchivoFvOpt a;
    ASSERT_EQ(graphs::LeeFvOpt(escribe("PMPC.grf", kFvOpt), a), 0);
    EXPECT_EQ(a.etiqueta_x, "Poblacion               ");
    EXPECT_EQ(a.etiqueta_y, "Mutacion                ");
    EXPECT_EQ(a.titulo, "   PMPC");
    ASSERT_EQ(a.registros.size(), 4u);
    EXPECT_EQ(a.registros[0].x, 2.0f);
    EXPECT_EQ(a.registros[0].y, 13.0f);
    EXPECT_EQ(a.registros[0].FVOpt, 1250.5f);
    EXPECT_EQ(a.registros[0].NIterDV, 12);
    EXPECT_EQ(a.registros[3].FPMedia, 1050.0f);
    EXPECT_EQ(a.registros[3].MedFVOpt, 1010.0f);
}

TEST_F(Superficies, LeeDatosXYZ_WholeAndStoppedRuns) {
    graphs::ArchivoXYZ a;
    ASSERT_EQ(graphs::LeeDatosXYZ(escribe("datosxyz.grf", datos_xyz(3, 2, 2, {5.0f, 7.0f}) + "\n"), a), 0);
    EXPECT_EQ(a.generaciones, 3);
    ASSERT_EQ(a.F.size(), 6u);
    EXPECT_EQ(a.VD[2 * 4 + 1], 52.0f);  // record 5, variable 2
    EXPECT_EQ(a.F[4], 5.0f);
    // A run stopped after two whole generations of three, records with extra fields.
    std::string texto = "3 2 2\n1 11.0 12.0 4.0 9 9\n2 21.0 22.0 3.0 9\n3,31.0,32.0,2.0\n4 41 42 1\n";
    ASSERT_EQ(graphs::LeeDatosXYZ(escribe("parada.grf", texto), a), 0);
    EXPECT_EQ(a.generaciones, 2);
    EXPECT_EQ(a.F, (std::vector<float>{4.0f, 3.0f, 2.0f, 1.0f}));
    EXPECT_EQ(a.VD[5], 32.0f);
}

// Every faulty file: its message names the file and the line, nothing is read.
TEST_F(Superficies, Lectores_FaultsReportedWithTheirLine) {
    struct Caso {
        const char* id;
        bool fvopt;
        std::string texto;
        std::string mensaje;  // the end of the message after the file name
    };
    const std::string registro = "    1    1    1   2.0  13.0  1250.5  12  1300.0  1260.0  -42\n";
    const std::vector<Caso> casos = {
        {"fv vacio", true, "", "1|cabecera incompleta o no numérica"},
        {"fv solo cabecera", true, "     4   1 2 'x' 'y' 't'\n\n", "sin registros"},
        {"fv truncado", true, "  4 1 2 'x' 'y' 't'\n" + registro + "    2    1    1   2.0  14.0  1100.0\n",
         "3|registro incompleto o no numérico"},
        {"fv no numerico", true,
         "  4 1 2 'x' 'y' 't'\n" + registro + "    2    1    1   2.0  abc  1.0 1 1.0 1.0\n",
         "3|registro incompleto o no numérico"},
        {"fv cuenta", true, "  1 1 2 'x' 'y' 't'\n" + registro + registro,
         "1|hay más registros de los que anuncia la cabecera"},
        {"fv cuenta nula", true, "  0 1 2 'x' 'y' 't'\n" + registro, "1|cuentas de la cabecera no válidas"},
        {"fv linea en blanco", true, "  4 1 2 'x' 'y' 't'\n" + registro + "\n" + registro,
         "3|registro incompleto o no numérico"},
        {"xyz vacio", false, "", "1|cabecera incompleta o no numérica"},
        {"xyz solo cabecera", false, "2 3 2\n", "sin registros"},
        {"xyz generacion a medias", false, datos_xyz(2, 3, 2, {1.0f}, 4),
         "5|el archivo acaba dentro de una generación"},
        {"xyz de mas", false, datos_xyz(2, 3, 2, {1.0f}, 7),
         "1|hay más registros de los que anuncia la cabecera"},
        {"xyz cuenta nula", false, "0 3 2\n1 1.0 2.0 3.0\n", "1|cuentas de la cabecera no válidas"},
        {"xyz variables de mas", false, "1 1 61\n1 1.0 2.0 3.0\n", "1|cuentas de la cabecera no válidas"},
        {"xyz registro corto", false, "1 2 2\n1 1.0 2.0 3.0\n2 1.0 2.0\n",
         "3|registro incompleto o no numérico"},
        {"xyz cabecera real", false, "1.5 2 2\n1 1.0 2.0 3.0\n", "1|cabecera incompleta o no numérica"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const std::string ruta = escribe("f.grf", c.texto);
        store::estado_auxiliar.NAVISOS = 0;  // no limit of shown boxes reached
        const std::size_t antes = cajas();
        graphs::ArchivoFvOpt f;
        graphs::ArchivoXYZ x;
        EXPECT_EQ(c.fvopt ? graphs::LeeFvOpt(ruta, f) : graphs::LeeDatosXYZ(ruta, x), 1);
        ASSERT_EQ(cajas(), antes + 1);
        const std::string m = ultima_caja();
        if (c.mensaje == "sin registros") {
            EXPECT_EQ(m, std::string(graphs::kGrfSinRegistros) + "|" + ruta);
        } else {
            const std::size_t barra = c.mensaje.find('|');
            EXPECT_EQ(m, std::string(graphs::kGrfLinea) + c.mensaje.substr(0, barra) +
                             std::string(graphs::kGrfDelArchivo) + "|" + ruta + c.mensaje.substr(barra));
        }
    }
    graphs::ArchivoXYZ x;
    EXPECT_EQ(graphs::LeeDatosXYZ(carpeta_.archivo("no_existe.grf"), x), 1);
    EXPECT_EQ(ultima_caja(), std::string(graphs::kGrfNoExiste) + "|" + carpeta_.archivo("no_existe.grf"));
}

// DibSuperficie on the recorded chart. Points on a 5 x 5 lattice unless the row says otherwise.
TEST_F(Superficies, DibSuperficie_Settings) {
    // Factor 2 and a z filter [0, 10]: the points whose z lies in [0, 5] before scaling stay.
    {
        params_graficos.FACZ = 2.0f;
        params_graficos.FILZ = 1;
        params_graficos.FILZMIN = 0.0f, params_graficos.FILZMAX = 10.0f;
        std::vector<float> x{1, 2, 3, 4, 5, 6}, y{1, 2, 3, 4, 5, 6}, z{-1.0f, 0.0f, 2.0f, 5.0f, 5.5f, 8.0f};
        float zmin = 0.0f, zmax = 20.0f;
        graphs::DibSuperficie(6, x, y, z, "T", "X", "Y", "Z", zmin, zmax);
        EXPECT_EQ(z, (std::vector<float>{-2.0f, 0.0f, 4.0f, 10.0f, 11.0f, 16.0f}));  // scaled in place
        EXPECT_TRUE(linea("rejilla 3 puntos 3 x 3").size() > 0) << linea("rejilla");
        graphs::IniGraficos();
    }
    // Only FILX: the points outside [2, 4] go.
    {
        kit::olvida_registro_pg();
        params_graficos.FILX = 1;
        params_graficos.FILXMIN = 2.0f, params_graficos.FILXMAX = 4.0f;
        std::vector<float> x{1, 2, 3, 4, 5}, y{1, 1, 2, 2, 3}, z{1, 2, 3, 4, 5};
        float zmin = 1.0f, zmax = 5.0f;
        graphs::DibSuperficie(5, x, y, z, "T", "X", "Y", "Z", zmin, zmax);
        EXPECT_TRUE(linea("rejilla 3 puntos 3 x 2").size() > 0) << linea("rejilla");
        EXPECT_EQ(linea("rangos"), "rangos x 2 4 y 1 2 z 1 5");
        graphs::IniGraficos();
    }
    // Four coincident points with z 3, 1, 4, 2: all take 1 (FILMINZ, which wins over FILMAXZ) or 4.
    struct Coincidentes {
        int minz, maxz;
        const char* media;
    };
    for (const Coincidentes c : {Coincidentes{1, 0, "zm=     1.000"}, Coincidentes{1, 1, "zm=     1.000"},
                                 Coincidentes{0, 1, "zm=     4.000"}}) {
        SCOPED_TRACE(c.media);
        kit::olvida_registro_pg();
        params_graficos.FILMINZ = c.minz, params_graficos.FILMAXZ = c.maxz;
        std::vector<float> x(4, 2.0f), y(4, 3.0f), z{3, 1, 4, 2};
        float zmin = 1.0f, zmax = 4.0f;
        graphs::DibSuperficie(4, x, y, z, "T", "X", "Y", "Z", zmin, zmax);
        EXPECT_NE(linea("titulo principal").find(c.media), std::string::npos) << linea("titulo principal");
        // One distinct x and y: a grid of 2 x 2 nodes, each axis from 0 to its value.
        EXPECT_EQ(linea("inicia"), "inicia tipo 8 estilo 33 conjuntos 31 nx 2 ny 2 3D opcion \"G\"");
        EXPECT_EQ(linea("rangos"), "rangos x 0 2 y 0 3 z 1 4");
    }
    graphs::IniGraficos();
    // zmin -1234 with zmax 3000 (range above 1000): step 100, -1200; x up to 2500: thousands.
    {
        kit::olvida_registro_pg();
        std::vector<float> x{500, 1500, 2500}, y{1, 2, 3}, z{-1234, 0, 3000};
        float zmin = -1234.0f, zmax = 3000.0f;
        graphs::DibSuperficie(3, x, y, z, "T", "VD 1", "VD 2", "Fp", zmin, zmax);
        EXPECT_EQ(zmin, -1200.0f);
        EXPECT_EQ(linea("rangos"), "rangos x 0.5 2.5 y 1 3 z -1200 3000");
        EXPECT_EQ(linea("titulo x"), "titulo x \"VD 1/1.0E+3\" 0.5 \"C\"");
        EXPECT_EQ(linea("titulo y"), "titulo y \"VD 2\" 0.5 \"C \"");
    }
    // Other steps of the rounding: (zmin, zmax) -> zmin.
    struct Redondeo {
        float zmin, zmax, esperado;
    };
    for (const Redondeo r :
         {Redondeo{-12345, 1000, -10000}, Redondeo{1234, 2000, 1200}, Redondeo{-123, 500, -100},
          Redondeo{77, 400, 60}, Redondeo{-57, 0, -50}, Redondeo{3.7f, 40, 3.7f}}) {
        SCOPED_TRACE(r.zmin);
        std::vector<float> x{1, 2}, y{1, 2}, z{r.zmin, r.zmax};
        float zmin = r.zmin, zmax = r.zmax;
        graphs::DibSuperficie(2, x, y, z, "T", "X", "Y", "Z", zmin, zmax);
        EXPECT_EQ(zmin, r.esperado);
    }
}

// A 5 x 5 lattice z = 100 (i + j) over 0..3100: levels 100 k, a filled contour map in 2-D with its
// fill resolution 4 (1500 div 5), the titles and legend; fixed scales and the 3-D title.
TEST_F(Superficies, DibSuperficie_LevelsMapAndLegend) {
    std::vector<float> x, y, z;
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 5; ++i)
            x.push_back(static_cast<float>(i)), y.push_back(static_cast<float>(j)),
                z.push_back(100.0f * static_cast<float>(i + j));
    params_graficos.MODO3D = 0;
    params_graficos.GVPX = 1.0f;
    float zmin = 0.0f, zmax = 3100.0f;
    graphs::DibSuperficie(25, x, y, z, "  Titulo ", "X", "Y", "Z", zmin, zmax);
    std::string niveles = "contornos 5 x 5 niveles 30 resolucion 1200:";
    for (int k = 1; k <= 30; ++k) niveles += " " + std::to_string(100 * k);
    EXPECT_EQ(linea("contornos"), niveles);
    EXPECT_EQ(linea("inicia"), "inicia tipo 8 estilo 8 conjuntos 31 nx 5 ny 5 2D opcion \"G\"");
    // Widths (GVP + 0.55) 2 range / distinct values: x (1.55 * 2 * 4 / 5), y (0.55 * 2 * 4 / 5).
    EXPECT_EQ(linea("rejilla"), "rejilla 25 puntos 5 x 5 h 2.48 0.88");
    EXPECT_EQ(linea("titulo principal"),
              "titulo principal \"  Titulo (Z)  (gvpX/Y=  1.000   0.000, zm=   600.000)\" 0.5 \"C\"");
    EXPECT_EQ(linea("titulo x"), "titulo x \"X\" 0.7 \"C\"");
    EXPECT_EQ(linea("titulo z"), "titulo z \"Z\" 0.7 \"C9\"");  // trunc(3100 / 1000) = 3 > 1: k = 3
    EXPECT_TRUE(std::find(kit::registro_pg().begin(), kit::registro_pg().end(), "numeracion 0 0") !=
                kit::registro_pg().end());
    // Legend: sets 31, 28, ..., 1 labelled (I4: zmax 3100), the others only their colour box.
    std::vector<std::string> textos;
    for (const std::string& l : kit::registro_pg())
        if (l.starts_with("texto ")) textos.push_back(l.substr(l.find('"')));
    EXPECT_EQ(textos, (std::vector<std::string>{"\"3100\"", "\"2700\"", "\"2400\"", "\"2100\"", "\"1800\"",
                                                "\"1500\"", "\"1200\"", "\" 900\"", "\" 600\"", "\" 300\"",
                                                "\" 200\""}));
    EXPECT_EQ(std::count_if(kit::registro_pg().begin(), kit::registro_pg().end(),
                            [](const std::string& l) { return l.starts_with("caja "); }),
              31);
    EXPECT_EQ(kit::registro_pg().back(), "termina");
    EXPECT_EQ(*(kit::registro_pg().end() - 2), "paleta por defecto");
    // 3-D with fixed scales: the ranges given, the title with T2 trimmed, the view, the z axis.
    kit::olvida_registro_pg();
    params_graficos.MODO3D = 1;
    params_graficos.ESCX = params_graficos.ESCZ = 1;
    params_graficos.ESCXMIN = -1, params_graficos.ESCXMAX = 9, params_graficos.ESCZMIN = 50,
    params_graficos.ESCZMAX = 60;
    params_graficos.ANGROT = 120.0f;
    zmin = 0.0f, zmax = 3100.0f;
    graphs::DibSuperficie(25, x, y, z, "Titulo", "X", "Y", "Z", zmin, zmax);
    EXPECT_EQ(linea("rangos"), "rangos x -1 9 y 1 5 z 50 60");
    EXPECT_EQ(linea("titulo principal"),
              "titulo principal \"Titulo (gvpX/Y=  1.000   0.000, zm=   600.000)\" 0.5 \"C\"");
    EXPECT_EQ(linea("vista"), "vista 120 22.5");
    EXPECT_EQ(linea("numeracion"), "numeracion 5 25");
    EXPECT_FALSE(linea("eje z").empty());
    EXPECT_EQ(linea("superficie 5").find("superficie 5 x 5 niveles 30: 50.3226 "), 0u) << linea("superficie");
}

// No point passes the filters: a message, nothing drawn.
TEST_F(Superficies, DibSuperficie_NoPointLeft) {
    params_graficos.FILY = 1;
    params_graficos.FILYMIN = 10.0f, params_graficos.FILYMAX = 20.0f;
    std::vector<float> x{1, 2}, y{1, 2}, z{1, 2};
    float zmin = 1.0f, zmax = 2.0f;
    graphs::DibSuperficie(2, x, y, z, "Sup", "X", "Y", "Z", zmin, zmax);
    EXPECT_TRUE(kit::registro_pg().empty());
    EXPECT_EQ(ultima_caja(), std::string(graphs::kSinPuntos) + "|Sup");
}

// The four surfaces of datosxyz.grf: variables limited to 1..V, F and Fmax - F, generation and member.
TEST_F(Superficies, SupAjustePenalizacionAG_Surfaces) {
    static_cast<void>(escribe("datosxyz.grf", datos_xyz(2, 2, 5, {10.0f, 4.0f, 7.0f, 1.0f})));
    graphs::SupAjustePenalizacionAG("SPXY", 7, 2);
    EXPECT_EQ(linea("titulo x"), "titulo x \"VD 5\" 0.5 \"C\"");  // variable 5 of 5
    EXPECT_EQ(linea("titulo y"), "titulo y \"VD 2\" 0.5 \"C \"");
    // x: variable 5 of records 1..4 = 15, 25, 35, 45; y variable 2; z = F.
    EXPECT_EQ(linea("rangos"), "rangos x 15 45 y 12 42 z 1 10");
    EXPECT_NE(linea("titulo principal").find("Superficie de penalización"), std::string::npos);
    kit::olvida_registro_pg();
    graphs::SupAjustePenalizacionAG("SAXY", 0, 1);
    EXPECT_EQ(linea("titulo x"), "titulo x \"VD 1\" 0.5 \"C\"");
    EXPECT_EQ(linea("rangos"), "rangos x 11 41 y 11 41 z 0 9");      // Fmax - F: 0, 6, 3, 9
    EXPECT_EQ(linea("titulo z"), "titulo z \"Ajuste\" 0.4 \"C9\"");  // trunc(9 / 1) > 1: k = 0
    kit::olvida_registro_pg();
    graphs::SupAjustePenalizacionAG("SPGP", 1, 2);
    EXPECT_EQ(linea("rangos"), "rangos x -2 -1 y -2 -1 z 1 10");
    EXPECT_EQ(linea("titulo x"), "titulo x \"Generación\" 0.5 \"C\"");
    // "Todo": the four surfaces, a box after the first three and a messages-window line after the last.
    kit::olvida_registro_pg();
    const std::size_t antes = cajas();
    graphs::SupAjustePenalizacionAG("Todo", 1, 2);
    EXPECT_EQ(std::count(kit::registro_pg().begin(), kit::registro_pg().end(), "termina"), 4);
    ASSERT_EQ(cajas(), antes + 3);
    EXPECT_EQ(plano(sp::cajas()[antes].texto), "X=  1 Y=  2 Z= Fp");
    EXPECT_EQ(plano(sp::cajas()[antes + 1].texto), "X=  1 Y=  2 Z= Aj");
    EXPECT_EQ(plano(sp::cajas()[antes + 2].texto), "X= igen Y= ipob Z= Aj.");
    // A missing file: its message, nothing drawn.
    kit::olvida_registro_pg();
    std::filesystem::remove(carpeta_.archivo("datosxyz.grf"));
    graphs::SupAjustePenalizacionAG("SPXY", 1, 2);
    EXPECT_TRUE(kit::registro_pg().empty());
    EXPECT_EQ(ultima_caja(), std::string(graphs::kGrfNoExiste) + "|" + carpeta_.archivo("datosxyz.grf"));
}

// The sweep surfaces: the file chosen when none is named, cancelled and failed selections, "Todo".
TEST_F(Superficies, SupParametricas_SelectionAndSurfaces) {
    const std::string ruta = escribe("PMPC.grf", kFvOpt);
    int selecciones = 0, ventanas = 0;
    std::int32_t respuesta = kit::kCancelado;
    graphs::servicios_superficies.SeleccionArchivo = [&](std::string_view tipo, store::Texto<256>& archivo) {
        EXPECT_EQ(tipo, "GRAF");
        ++selecciones;
        store::estado_general.IESTADO = respuesta;
        archivo = respuesta == kit::kElegido ? std::string_view(ruta) : std::string_view();
    };
    graphs::servicios_superficies.VentanaSuperficie = [&] {
        ++ventanas;
        return -1;
    };
    // Cancelled: nothing drawn, no message, state word 0, the file name as it was.
    store::ficheros.NFGRF = "";
    graphs::SupParametricas("FVOpt");
    EXPECT_EQ(selecciones, 1);
    EXPECT_TRUE(kit::registro_pg().empty());
    EXPECT_EQ(cajas(), 0u);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(store::ficheros.NFGRF.recortado(), "");
    // Failed: the message.
    respuesta = kit::kFallido;
    graphs::SupParametricas("FVOpt");
    EXPECT_EQ(ultima_caja(), graphs::kErrorSeleccionFvOpt);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(kit::registro_pg().empty());
    // Chosen: "SelFich" only takes the file.
    respuesta = kit::kElegido;
    graphs::SupParametricas("SelFich");
    EXPECT_EQ(store::ficheros.NFGRF.recortado(), ruta);
    EXPECT_TRUE(kit::registro_pg().empty());
    // FVOpt: in the surface window; range 980.25 .. 1250.5, zmin rounded to a step of 20 (range 270.25 >
    // 250).
    graphs::SupParametricas("FVOpt");
    EXPECT_EQ(selecciones, 3);
    EXPECT_EQ(ventanas, 1);
    EXPECT_EQ(linea("rangos"), "rangos x 2 3 y 13 14 z 980 1250.5");
    EXPECT_EQ(linea("titulo principal").find("titulo principal \"PMPC (gvpX/Y="), 0u)
        << linea("titulo principal");
    EXPECT_EQ(linea("titulo x"), "titulo x \"Poblacion\" 0.5 \"C\"");
    // NIterDV: integer range 5 .. 30 without the + 1 rule; the title keeps its blanks.
    kit::olvida_registro_pg();
    graphs::SupParametricas("NIterDV_NoV");
    EXPECT_EQ(ventanas, 1);  // the current window
    EXPECT_EQ(linea("rangos"), "rangos x 2 3 y 13 14 z 5 30");
    EXPECT_EQ(linea("titulo principal").find("titulo principal \"   PMPC (gvpX/Y="), 0u)
        << linea("titulo principal");
    // All four, an information box after each showing its z label.
    kit::olvida_registro_pg();
    graphs::SupParametricas("Todo");
    EXPECT_EQ(std::count(kit::registro_pg().begin(), kit::registro_pg().end(), "termina"), 4);
    ASSERT_GE(cajas(), 4u);
    const auto& c = sp::cajas();
    EXPECT_EQ(plano(c[c.size() - 4].texto), "f(x)");
    EXPECT_EQ(plano(c[c.size() - 3].texto), "NIterDV");
    EXPECT_EQ(plano(c[c.size() - 2].texto), "FPMedia");
    EXPECT_EQ(plano(c[c.size() - 1].texto), "MedFVOpt");
    EXPECT_EQ(c.back().icono, kit::kIconoInformacion);
    // A bad file: its message, no window, nothing drawn.
    kit::olvida_registro_pg();
    prueba::escribe_archivo(ruta, "  4 1 2 'x' 'y' 't'\n 1 1 1 2.0\n");
    graphs::SupParametricas("FVOpt");
    EXPECT_TRUE(kit::registro_pg().empty());
    EXPECT_EQ(ventanas, 2);  // "Todo" opened it once more
    EXPECT_EQ(ultima_caja().find(graphs::kGrfLinea), 0u);
}

// A surface drawn into a window: the filled contour map of z = x has its colours rising to the right.
TEST_F(Superficies, DibSuperficie_MapPixels) {
    ASSERT_EQ(kit::abre_marco(0, {0, 0, 900, 800}, 0, {}, "Marco"), 0);
    const int v = kit::abre_ventana(0, {50, 100, 600, 500}, 0, 0, "Superficie");
    ASSERT_EQ(kit::selecciona_ventana(v), 0);
    std::vector<float> x, y, z;
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 10; ++i)
            x.push_back(static_cast<float>(i)), y.push_back(static_cast<float>(j)),
                z.push_back(static_cast<float>(i));
    params_graficos.MODO3D = 0;
    float zmin = 0.0f, zmax = 10.0f;
    graphs::DibSuperficie(static_cast<int>(z.size()), x, y, z, "Plano", "X", "Y", "Z", zmin, zmax);
    kit::Imagen im;
    ASSERT_EQ(kit::imagen_ventana(v, im), 0);
    const auto pixel = [&](float fx, float fy) {
        const int px = static_cast<int>(fx * static_cast<float>(im.ancho));
        const int py = static_cast<int>((1.0f - fy) * static_cast<float>(im.alto));
        const std::size_t i = 4 * (static_cast<std::size_t>(py) * static_cast<std::size_t>(im.ancho) +
                                   static_cast<std::size_t>(px));
        return prueba::Rgb{im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]};
    };
    // Along the middle row of the plotting area (0.13..0.83): as many colour changes as bands crossed.
    int cambios = 0;
    prueba::Rgb anterior = pixel(0.135f, 0.5f);
    for (int k = 1; k <= 300; ++k) {
        const prueba::Rgb p = pixel(0.135f + 0.69f * static_cast<float>(k) / 300.0f, 0.5f);
        if (p != anterior) ++cambios;
        anterior = p;
    }
    EXPECT_GE(cambios, 25);
    EXPECT_LE(cambios, 31);
    EXPECT_NE(pixel(0.14f, 0.5f), pixel(0.82f, 0.5f));
    EXPECT_EQ(pixel(0.14f, 0.3f), pixel(0.14f, 0.7f));  // constant along y
}

}  // namespace
