// tests/app/ejemplo_genetico_test.cpp: the genetic-algorithm examples of the installation run headless by
// their script (Datos/opt_genetico.guion, "Algoritmos genéticos"): the single run of opt_genetico.ptk
// leaves its generation lines and summary in the evolution file, datosxyz.grf with 30 x 20 records and
// an image per generation in its run folder, and reaches the discrete optimum of the five-bar truss
// (areas 1.0, 1.0, 1.5, 1.5, 2.0: 0.785 (4 + 3 sqrt 2) kp); the sweep of opt_genetico_barrido.ptk
// leaves six records in both graph files and an image per run. The single run also fills the eleven
// result windows after every generation (each saved as a PNG, not a blank picture) and writes its
// generation report and the results of the best valid design to the messages. The files the examples
// leave draw as surfaces: the run's trace over two areas and over generation and member (and, cut after
// whole generations as a stopped run leaves it, the generations it holds), the sweep's best objectives
// over its two rates; the pictures are saved (in PONTREK_CAPTURA_GRAFICOS when set).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "tests/app/carga_prueba.h"
#include "tests/app/modelos_malos.h"
#include "view3d/view3d.h"

namespace {

// The discrete optimum of the five-bar truss: areas 1.0, 1.0, 1.5, 1.5, 2.0 cm2, 0.785 (4 + 3 sqrt 2) kp.
const double kOptimo = 7.85e-3 * 100.0 * (4.0 + 3.0 * std::sqrt(2.0));

// The columns of a graph file's records as plain numbers (the header line skipped): column c of record k.
std::vector<std::vector<double>> columnas(const std::vector<std::string>& lineas) {
    std::vector<std::vector<double>> r;
    for (std::size_t i = 1; i < lineas.size(); ++i) {
        std::istringstream campos(lineas[i]);
        std::vector<double> registro;
        for (double v = 0; campos >> v;) registro.push_back(v);
        if (!registro.empty()) r.push_back(registro);
    }
    return r;
}
double minimo(const std::vector<std::vector<double>>& t, std::size_t c) {
    double m = INFINITY;
    for (const auto& r : t) m = std::min(m, r.at(c));
    return m;
}
double maximo(const std::vector<std::vector<double>>& t, std::size_t c) {
    double m = -INFINITY;
    for (const auto& r : t) m = std::max(m, r.at(c));
    return m;
}
std::size_t distintos(const std::vector<std::vector<double>>& t, std::size_t c) {
    std::set<double> v;
    for (const auto& r : t) v.insert(r.at(c));
    return v.size();
}

// The last chart's ranges as its log writes them: xmin, xmax, ymin, ymax, zmin, zmax.
struct Rangos {
    double x0 = NAN, x1 = NAN, y0 = NAN, y1 = NAN, z0 = NAN, z1 = NAN;
};
Rangos rangos() {
    Rangos r;
    for (const std::string& l : kit::registro_pg())
        static_cast<void>(std::sscanf(l.c_str(), "rangos x %lf %lf y %lf %lf z %lf %lf", &r.x0, &r.x1, &r.y0,
                                      &r.y1, &r.z0, &r.z1));
    return r;
}
// The log line of the gridding ("rejilla n puntos gx x gy ...").
std::string rejilla() {
    for (const std::string& l : kit::registro_pg())
        if (l.starts_with("rejilla ")) return l;
    return {};
}

// The best valid design the run recorded (generation IGENV and rank position IINDV): the variables kept
// for that position, their weight by hand (chords and post of 100 cm, diagonals of 100 sqrt 2 cm, 7.85e-3
// kp/cm3) equal to the best valid objective, and every bar holding its force within 1000 kp/cm2 (chords
// 1000 kp, diagonals 1414.2 kp, post 2000 kp): the individual the final report evaluates is that design.
void comprueba_mejor_valido() {
    const auto& p = heuristica::params_ag;
    const graphs::ResultadosAG& r = graphs::resultados_ag;
    ASSERT_EQ(r.parametros, 5);
    ASSERT_TRUE(p.IGENMEJ >= 1 && p.IGENMEJ <= r.NGENRES && p.IRANMEJ >= 1 && p.IRANMEJ <= r.poblacion)
        << p.IGENMEJ << "/" << p.IRANMEJ;
    std::array<double, 5> a{};
    for (std::size_t j = 0; j < a.size(); ++j)
        a[j] = r.POBAG[static_cast<std::size_t>(p.IRANMEJ - 1) + j * static_cast<std::size_t>(r.poblacion) +
                       static_cast<std::size_t>(p.IGENMEJ - 1) *
                           static_cast<std::size_t>(r.poblacion * r.parametros)];
    const double peso = 7.85e-3 * 100.0 * (a[0] + a[1] + std::sqrt(2.0) * (a[2] + a[3]) + a[4]);
    EXPECT_NEAR(peso, p.FREFAG, 1e-5 * peso);
    const std::array<double, 5> minimas{1.0, 1.0, std::sqrt(2.0), std::sqrt(2.0), 2.0};
    for (std::size_t j = 0; j < a.size(); ++j) EXPECT_GE(a[j], minimas[j] - 1e-6) << "bar " << j + 1;
}

// The number after a label on the last line of a text that holds it (NAN when none does).
double valor_tras(const std::string& texto, const std::string& etiqueta) {
    const std::size_t i = texto.rfind(etiqueta);
    return i == std::string::npos ? NAN : std::stod(texto.substr(i + etiqueta.size()));
}

class EjemploGenetico : public prueba::PruebaPrograma {
  protected:
    // Runs the example headless with a script of the installation, its model text first changed by
    // `cambia` when given; the program's exit status (its standard output in salida_).
    int ejecuta_ejemplo(const std::string& modelo, const std::string& archivo_guion = "opt_genetico.guion",
                        const std::function<std::string(const std::string&)>& cambia = {}) {
        const auto datos = en_raiz(u8"Datos");
        for (const std::string& archivo : {modelo, archivo_guion})
            std::filesystem::copy_file(prueba::instalacion() / "Datos" / archivo, datos / archivo);
        if (cambia) prueba::escribe_archivo(datos / modelo, cambia(prueba::lee_bytes(datos / modelo)));
        const std::string guion = (datos / archivo_guion).string();
        EXPECT_EQ(setenv("PONTREK_GUION", guion.c_str(), 1), 0);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int salida = ejecuta({(datos / modelo).string()});
        error_ = testing::internal::GetCapturedStderr();
        salida_ = testing::internal::GetCapturedStdout();
        EXPECT_EQ(unsetenv("PONTREK_GUION"), 0);
        return salida;
    }
    // The last " Optimización:" line of the standard output (UTF-8; empty when none).
    [[nodiscard]] std::string linea_optimizacion() const {
        const std::u8string_view inicio = u8" Optimización:";
        const std::size_t i = salida_.rfind(std::string(inicio.begin(), inicio.end()));
        return i == std::string::npos ? std::string() : salida_.substr(i, salida_.find('\n', i) - i);
    }
    std::string salida_;
    static int imagenes(const std::filesystem::path& carpeta) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            n += e.path().extension() == ".png" ? 1 : 0;
        return n;
    }
    // Draws a surface into a headless window of 800 x 600 pixels, as the graphs window's pane: the chart's
    // log starts afresh, no message box may come up; the picture saved as a PNG of that name, read back.
    kit::Imagen dibuja(const std::function<void()>& dibujo, const std::string& nombre) {
        kit::inicia(kit::Backend::sin_pantalla);
        const std::size_t cajas = kit::sin_pantalla::cajas().size();
        EXPECT_EQ(kit::abre_marco(0, {0, 0, 800, 600}, 0, {}, "Marco"), 0);
        const int v = kit::abre_ventana(0, {0, 0, 800, 600}, 0, 0, "Superficie");
        EXPECT_EQ(kit::selecciona_ventana(v), 0);
        kit::olvida_registro_pg();
        dibujo();
        EXPECT_EQ(kit::sin_pantalla::cajas().size(), cajas);
        const char* const carpeta = std::getenv("PONTREK_CAPTURA_GRAFICOS");
        const std::filesystem::path ruta =
            (carpeta != nullptr && *carpeta != '\0' ? std::filesystem::path(carpeta) : carpeta_.ruta()) /
            nombre;
        EXPECT_EQ(kit::guarda_imagen_ventana(v, ruta.string()), 0);
        kit::Imagen imagen;
        EXPECT_EQ(kit::lee_png(ruta.string(), imagen), 0);
        kit::termina();
        return imagen;
    }
    // The last image of a run's folder shows the frame as it shows the design: the model window's drawing
    // on the frame's background, many pixels away from the picture's commonest colour (before, headless
    // images were the frame's plain background).
    static void comprueba_imagen_con_modelo(const std::filesystem::path& carpeta) {
        std::filesystem::path ultima;
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            ultima = std::max(ultima, e.path());
        SCOPED_TRACE(ultima.string());
        kit::Imagen imagen;
        ASSERT_EQ(kit::lee_png(fileio::de_utf8(ultima.string()), imagen), 0);
        std::map<std::uint32_t, int> colores;
        for (std::size_t i = 0; i + 3 < imagen.rgba.size(); i += 4)
            ++colores[imagen.rgba[i] | imagen.rgba[i + 1] << 8 | imagen.rgba[i + 2] << 16];
        const int comun = std::ranges::max(colores | std::views::values);
        EXPECT_GT(imagen.ancho * imagen.alto - comun, 500) << colores.size();
    }
    // The number of pixels of a picture that are neither white nor grey (the surface's colours).
    static int coloreados(const kit::Imagen& im) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4)
            n += im.rgba[i] != im.rgba[i + 1] || im.rgba[i + 1] != im.rgba[i + 2] ? 1 : 0;
        return n;
    }
    std::string error_;
};

TEST_F(EjemploGenetico, UnaEjecucion) {
    EXPECT_EQ(ejecuta_ejemplo("opt_genetico.ptk"), store::kSalidaCorrecta) << error_;
    const auto resultados = en_raiz(u8"Resultados");
    const auto evd = prueba::lee_lineas(resultados / "GENETICO.evd");
    EXPECT_EQ(prueba::cuenta(evd, "===================== Generación"), 30);
    EXPECT_EQ(prueba::cuenta(evd, "Resumen de resultados:"), 1);
    const auto traza = prueba::lee_lineas(resultados / "datosxyz.grf");
    ASSERT_EQ(traza.size(), 601u);
    EXPECT_EQ(traza[0], "  30 20 5");
    EXPECT_EQ(imagenes(en_raiz(u8"Imágenes") / "GENETICO"), 30);
    comprueba_imagen_con_modelo(en_raiz(u8"Imágenes") / "GENETICO");
    const double optimo = 7.85e-3 * 100.0 * (4.0 + 3.0 * std::sqrt(2.0));
    EXPECT_NEAR(heuristica::params_ag.FREFAG, optimo, 1e-9);
    comprueba_mejor_valido();
    // the final report evaluates that design: its objective is the best valid one, within the print's
    // three decimals, and no restriction is violated
    const std::u8string_view fo = u8"Función objetivo= ";
    EXPECT_NEAR(valor_tras(error_, std::string(fo.begin(), fo.end())), optimo, 5e-4) << error_;
    EXPECT_NEAR(valor_tras(error_, "Fv =  "), optimo, 5e-4) << error_;
    EXPECT_EQ(valor_tras(error_, "PT="), 0.0) << error_;
    // the evolution file's block of the generation the report names holds that design: a member whose
    // objective is the report's and whose bars all hold their forces
    const std::u8string_view gen = u8"Generación: ";
    const double generacion = valor_tras(error_, std::string(gen.begin(), gen.end()));
    ASSERT_FALSE(std::isnan(generacion)) << error_;
    char cabecera[64];
    std::snprintf(cabecera, sizeof cabecera, " Generación %4d =", static_cast<int>(generacion));
    const std::string bloque =
        "=====================" + std::string(cabecera);  // the lines read are Windows-1252
    const auto inicio =
        std::ranges::find_if(evd, [&](const std::string& l) { return l.starts_with(bloque); });
    ASSERT_NE(inicio, evd.end()) << bloque;
    const std::array<double, 5> minimas{1.0, 1.0, std::sqrt(2.0), std::sqrt(2.0), 2.0};
    bool hallado = false;
    for (auto l = inicio + 2; l != evd.end() && !l->starts_with(" Valores medios"); ++l) {
        const std::vector<std::vector<double>> fila =
            columnas({"", *l});  // member, 5 areas, fitness, objective
        if (fila.size() != 1 || fila[0].size() != 8 ||
            std::abs(fila[0][7] - valor_tras(error_, std::string(fo.begin(), fo.end()))) > 5e-4)
            continue;
        hallado = hallado || std::ranges::equal(std::span(fila[0]).subspan(1, 5), minimas,
                                                [](double a, double m) { return a >= m - 1e-6; });
    }
    EXPECT_TRUE(hallado) << bloque;
}

TEST_F(EjemploGenetico, VentanasDeResultadosTrasCadaGeneracion) {
    const std::filesystem::path carpeta = en_raiz(u8"Resultados");
    const auto png = [&](int g, int n) {
        return carpeta / ("ag_" + std::to_string(g) + "_" + std::to_string(n) + ".png");
    };
    // The run redraws the model after the report of every generation: each result window is saved then.
    app::pendientes.PreprocesoModelo = [&] {
        view3d::PreprocesoModelo();
        const app::VentanasMarco& v = app::ventanas_marco;
        for (int n = 1; n <= std::min<int>(v.n_funciones, 11); ++n)
            EXPECT_EQ(
                kit::guarda_imagen_ventana(v.funciones[static_cast<std::size_t>(n - 1)],
                                           fileio::de_utf8(png(heuristica::params_ag.IGEN, n).string())),
                0);
    };
    EXPECT_EQ(ejecuta_ejemplo("opt_genetico.ptk"), store::kSalidaCorrecta) << error_;
    app::pendientes.PreprocesoModelo = nullptr;
    EXPECT_EQ(app::ventanas_marco.n_funciones, 11);
    for (int g = 1; g <= 30; ++g)
        for (int n = 1; n <= 11; ++n) {
            SCOPED_TRACE(png(g, n).string());
            kit::Imagen imagen;
            ASSERT_EQ(kit::lee_png(fileio::de_utf8(png(g, n).string()), imagen), 0);
            if (n > 9) continue;  // windows 10 and 11 hold the last generation graphs
            int oscuros = 0;      // the charts' black texts and axes over the graph background
            for (std::size_t i = 0; i + 3 < imagen.rgba.size(); i += 4)
                oscuros += imagen.rgba[i] < 60 && imagen.rgba[i + 1] < 60 && imagen.rgba[i + 2] < 60;
            EXPECT_GT(oscuros, 50);
        }
    // The report: a line a generation, then the best valid design.
    EXPECT_NE(error_.find("g=   30 Fo="), std::string::npos);
    const std::u8string_view final = u8"Resultados del diseño óptimo válido";  // standard error is UTF-8
    EXPECT_NE(error_.find(std::string(final.begin(), final.end())), std::string::npos);
    EXPECT_EQ(graphs::resultados_ag.NGENRES, 30);
}

// The sweep run by its own script: its graph files, and for each run the design of its VD record against
// the run's record: every run finds a valid design (IGENMEJ > 0), which weighs FVOpt by hand and holds
// every bar within its allowable stress (a run that found none would keep FVOpt at five times the initial
// design's weight, areas 1.0). A sweep writes no final report of a run: the evolution file holds only its
// last run. Its result is its best run: the last line of the standard output gives the least FVOpt of the
// records (not the last run's), after the line that names that run (the first of the least), of how many,
// and how many runs reached it; no line of the standard output is written twice.
TEST_F(EjemploGenetico, Barrido) {
    EXPECT_EQ(ejecuta_ejemplo("opt_genetico_barrido.ptk", "opt_genetico_barrido.guion"),
              store::kSalidaCorrecta)
        << error_;
    const auto resultados = en_raiz(u8"Resultados");
    const auto fvopt = prueba::lee_lineas(resultados / "PMPC.grf");
    ASSERT_EQ(fvopt.size(), 7u);
    EXPECT_TRUE(
        fvopt[0].starts_with("     6   1 2 'Mutation rate           ' 'Crossover rate          ' 'PMPC"));
    EXPECT_TRUE(fvopt[1].starts_with("   28    1    1          0.001          0.600"));  // 15 (2 - 1) + 13
    EXPECT_TRUE(fvopt[6].starts_with("   45    1    1          0.002          0.700"));
    const auto vd = prueba::lee_lineas(resultados / "VD-PMPC.grf");
    ASSERT_EQ(vd.size(), 1u + 6u * 2u);
    EXPECT_EQ(imagenes(en_raiz(u8"Imágenes") / "GENBARR"), 6);
    const auto registros = columnas(fvopt);  // i r k x y FVOpt NIterDV FPMedia MedFVOpt seed
    ASSERT_EQ(registros.size(), 6u);
    const std::array<double, 5> minimas{1.0, 1.0, std::sqrt(2.0), std::sqrt(2.0), 2.0};
    int validas = 0;
    for (std::size_t k = 0; k < registros.size(); ++k) {
        SCOPED_TRACE(vd[1 + 2 * k]);
        EXPECT_EQ(vd[1 + 2 * k], "... Caso: " + fvopt[1 + k]);
        const std::vector<std::vector<double>> disenos = columnas({"", vd[2 + 2 * k]});
        ASSERT_EQ(disenos.size(), 1u);
        const std::vector<double>& a = disenos[0];
        ASSERT_EQ(a.size(), 5u);
        const double fvopt_k = registros[k].at(5);
        if (registros[k].at(6) > 0) {
            ++validas;
            EXPECT_NEAR(7.85e-3 * 100.0 * (a[0] + a[1] + std::sqrt(2.0) * (a[2] + a[3]) + a[4]), fvopt_k,
                        1e-3);
            for (std::size_t j = 0; j < a.size(); ++j) EXPECT_GE(a[j], minimas[j] - 1e-6) << "bar " << j + 1;
        } else {
            EXPECT_NEAR(fvopt_k, 5.0 * 7.85e-3 * 100.0 * (3.0 + 2.0 * std::sqrt(2.0)), 1e-3);
        }
    }
    EXPECT_EQ(validas, 6);
    const std::u8string_view final = u8"Resultados del diseño óptimo válido";
    EXPECT_EQ(error_.find(std::string(final.begin(), final.end())), std::string::npos);
    const std::u8string_view resultado = u8" Optimización: función objetivo = ";
    EXPECT_TRUE(linea_optimizacion().starts_with(std::string(resultado.begin(), resultado.end()))) << salida_;
    // the best run: the least FVOpt of the records, the first run that reached it, how many did
    std::size_t mejor = 0;
    for (std::size_t k = 1; k < registros.size(); ++k)
        if (registros[k].at(5) < registros[mejor].at(5) - 1e-3) mejor = k;
    const double fvopt_mejor = registros[mejor].at(5);
    const auto iguales = std::ranges::count_if(
        registros, [&](const auto& r) { return std::abs(r.at(5) - fvopt_mejor) <= 1e-3; });
    EXPECT_NEAR(valor_tras(linea_optimizacion(), std::string(resultado.begin(), resultado.end())),
                fvopt_mejor, 1e-3)
        << salida_;
    const std::u8string_view barrido = u8"Barrido: mejor ejecución ";
    const std::string linea =
        std::string(barrido.begin(), barrido.end()) + std::to_string(mejor + 1) + " de 6";
    const std::size_t i = error_.find(linea);
    ASSERT_NE(i, std::string::npos) << error_;
    const std::string resto = error_.substr(i, error_.find('\n', i) - i);
    EXPECT_NEAR(valor_tras(resto, "objetivo = "), fvopt_mejor, 1e-3) << resto;
    EXPECT_NE(resto.find("hallada por " + std::to_string(iguales) + " de 6"), std::string::npos) << resto;
    // no line of the standard output twice (but the rule of asterisks around the start banner)
    std::istringstream lineas(salida_);
    std::set<std::string> vistas;
    for (std::string l; std::getline(lineas, l);) {
        if (l.find_first_not_of(" *") != std::string::npos) {
            EXPECT_TRUE(vistas.insert(l).second) << "dos veces: " << l;
        }
    }
}

// The sweep with allowable stresses of 1 kp/cm2, which no area of the range (2 cm2 at most) can hold for
// forces of 1000 kp and more: no run finds a valid design, every record says so (NIterDV 0), and the last
// line says so before the figures of the least violated design the sweep analysed.
TEST_F(EjemploGenetico, BarridoSinDisenoValido) {
    const auto imposible = [](const std::string& m) {
        return prueba::cambia_linea(m, "1 A 5 1000.0 1000.0 1000.0", "1 A 5 1.0 1.0 1.0");
    };
    EXPECT_EQ(ejecuta_ejemplo("opt_genetico_barrido.ptk", "opt_genetico_barrido.guion", imposible),
              store::kSalidaCorrecta)
        << error_;
    const auto registros = columnas(prueba::lee_lineas(en_raiz(u8"Resultados") / "PMPC.grf"));
    ASSERT_EQ(registros.size(), 6u);
    for (const auto& r : registros) EXPECT_EQ(r.at(6), 0.0);
    const std::u8string_view sin_valido =
        u8" Optimización: sin diseño válido; el menos violado: función objetivo = ";
    EXPECT_TRUE(linea_optimizacion().starts_with(std::string(sin_valido.begin(), sin_valido.end())))
        << salida_;
}

// The run's datosxyz.grf (30 generations of 20, areas of the five bars and the penalised weight) drawn by
// the graphs window's surfaces: over the areas of bars 1 and 2 every record is a point, the axes span
// the areas and weights the file holds (areas among the 8 values 0.25 .. 2.0, the least weight the
// optimum the run reached); the fit surface reaches Fmax - Fmin; over generation and member the grid is
// 30 x 20. Cut after 12 whole generations, as a run stopped there leaves it, the file draws those 12.
TEST_F(EjemploGenetico, LaTrazaSeDibuja) {
    ASSERT_EQ(ejecuta_ejemplo("opt_genetico.ptk"), store::kSalidaCorrecta) << error_;
    const auto resultados = en_raiz(u8"Resultados");
    const auto lineas = prueba::lee_lineas(resultados / "datosxyz.grf");
    const auto t = columnas(lineas);  // record number, 5 areas, F
    ASSERT_EQ(t.size(), 600u);
    for (const auto& r : t) {
        ASSERT_EQ(r.size(), 7u);
        for (std::size_t c = 1; c <= 5; ++c) {
            EXPECT_GE(r[c], 0.25);
            EXPECT_LE(r[c], 2.0);
            EXPECT_EQ(std::fmod(r[c], 0.25), 0.0) << r[c];
        }
        EXPECT_GE(r[6], kOptimo - 1e-3);  // no truss weighs less than the discrete optimum
    }
    EXPECT_NEAR(minimo(t, 6), kOptimo, 1e-3);
    store::ficheros.DIRRES = resultados.string();

    const kit::Imagen penalizacion =
        dibuja([] { graphs::SupAjustePenalizacionAG("SPXY", 1, 2); }, "traza_spxy.png");
    EXPECT_EQ(
        rejilla().find("rejilla 600 puntos " + std::to_string(std::max<std::size_t>(2, distintos(t, 1))) +
                       " x " + std::to_string(std::max<std::size_t>(2, distintos(t, 2))) + " "),
        0u)
        << rejilla();
    Rangos r = rangos();
    EXPECT_FLOAT_EQ(r.x0, minimo(t, 1));
    EXPECT_FLOAT_EQ(r.x1, maximo(t, 1));
    EXPECT_FLOAT_EQ(r.y0, minimo(t, 2));
    EXPECT_FLOAT_EQ(r.y1, maximo(t, 2));
    EXPECT_LE(r.z0, minimo(t, 6) + 1e-4);
    EXPECT_GT(r.z0, 0.0);
    EXPECT_NEAR(r.z1, maximo(t, 6), 1e-4);
    EXPECT_GT(coloreados(penalizacion), 10000);

    static_cast<void>(dibuja([] { graphs::SupAjustePenalizacionAG("SAXY", 3, 5); }, "traza_saxy.png"));
    r = rangos();
    EXPECT_FLOAT_EQ(r.x0, minimo(t, 3));
    EXPECT_FLOAT_EQ(r.y1, maximo(t, 5));
    EXPECT_NEAR(r.z1, maximo(t, 6) - minimo(t, 6), 1e-4);

    static_cast<void>(dibuja([] { graphs::SupAjustePenalizacionAG("SPGP", 1, 2); }, "traza_spgp.png"));
    EXPECT_EQ(rejilla().find("rejilla 600 puntos 30 x 20 "), 0u) << rejilla();
    r = rangos();
    EXPECT_EQ(std::vector<double>({r.x0, r.x1, r.y0, r.y1}), std::vector<double>({-30, -1, -20, -1}));

    const std::vector<std::string> parada(lineas.begin(), lineas.begin() + 1 + 12 * 20);
    std::string texto;
    for (const std::string& l : parada) texto += l + "\n";
    prueba::escribe_archivo(resultados / "datosxyz.grf", texto);
    const kit::Imagen detenida =
        dibuja([] { graphs::SupAjustePenalizacionAG("SPGP", 1, 2); }, "traza_parada.png");
    EXPECT_EQ(rejilla().find("rejilla 240 puntos 12 x 20 "), 0u) << rejilla();
    r = rangos();
    EXPECT_EQ(std::vector<double>({r.x0, r.x1, r.y0, r.y1}), std::vector<double>({-12, -1, -20, -1}));
    EXPECT_NEAR(r.z1, maximo(columnas(parada), 6), 1e-4);
    EXPECT_GT(coloreados(detenida), 10000);
}

// The sweep's FvOpt file drawn as the surface of the best objectives over the two swept rates (mutation
// 0.001 and 0.002, crossover 0.6, 0.65 and 0.7): six points on a 2 x 3 grid, the z axis up to the largest
// best weight of the six runs, none below the discrete optimum; as a filled contour map too.
TEST_F(EjemploGenetico, ElBarridoSeDibuja) {
    ASSERT_EQ(ejecuta_ejemplo("opt_genetico_barrido.ptk"), store::kSalidaCorrecta) << error_;
    const auto archivo = en_raiz(u8"Resultados") / "PMPC.grf";
    const auto t = columnas(prueba::lee_lineas(archivo));  // i r k x y FVOpt NIterDV FPMedia MedFVOpt seed
    ASSERT_EQ(t.size(), 6u);
    for (const auto& r : t) EXPECT_GE(r.at(5), kOptimo - 1e-3);
    store::ficheros.NFGRF = archivo.string();
    for (const int modo : {1, 0}) {
        SCOPED_TRACE(modo);
        graphs::params_graficos.MODO3D = modo;
        const kit::Imagen imagen = dibuja([] { graphs::SupParametricas("FVOpt_NoV"); },
                                          modo == 1 ? "barrido_fvopt.png" : "barrido_fvopt_mapa.png");
        EXPECT_EQ(rejilla().find("rejilla 6 puntos 2 x 3 "), 0u) << rejilla();
        const Rangos r = rangos();
        EXPECT_FLOAT_EQ(r.x0, 0.001f);
        EXPECT_FLOAT_EQ(r.x1, 0.002f);
        EXPECT_FLOAT_EQ(r.y0, 0.6f);
        EXPECT_FLOAT_EQ(r.y1, 0.7f);
        EXPECT_LE(r.z0, minimo(t, 5) + 1e-4);
        EXPECT_NEAR(r.z1, std::max(maximo(t, 5), minimo(t, 5) + 1.0), 1e-3);
        EXPECT_GT(coloreados(imagen), 10000);
    }
}

}  // namespace
