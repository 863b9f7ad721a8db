// tests/app/catalogos_dialogos_test.cpp: the profile (206) and material (207) catalogue browsers run
// headless from their menu commands on the installed catalogues: the IPE 200 row against its published
// section (A 28.5 cm2, Iy 1943 cm4, Wy 194 cm3; the file holds 28.48, 1943, 194.3) in three length units,
// the pictures by range, a missing range file, and steel S275 in kN (Rho = 7850 kp/m3 x 9.8 N/kp).
#include <filesystem>
#include <string>

#include "app/herramientas.h"
#include "catalogues/catalogues.h"
#include "tests/app/tablas_prueba.h"

namespace {

using prueba::PruebaTablas;

constexpr int kPerfiles = app::kDialogoPerfiles, gPerfiles = 10015;
constexpr int kMateriales = app::kDialogoMateriales, gMateriales = 1002;

class Catalogos : public PruebaTablas {
  protected:
    void SetUp() override {
        PruebaTablas::SetUp();
        for (const char8_t* f : {u8"Perfiles/IPE.PER", u8"Perfiles/HEB.PER", u8"Materiales/ACERO.BDM"})
            std::filesystem::copy_file(prueba::instalacion() / std::filesystem::path(f), en_raiz(f),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // The row of a grid whose column 2 reads `etiqueta` (0: none).
    static int fila(int dialogo, int rejilla, std::string_view etiqueta) {
        for (int r = 1; r <= kit::filas_rejilla({dialogo, rejilla}); ++r)
            if (kit::texto_celda({dialogo, rejilla}, 2, r) == etiqueta) return r;
        return 0;
    }
    // The value a field last showed, from the transcript ("" when never).
    static std::string mostrado(int dialogo, int campo) {
        const std::string cabeza = "campo " + std::to_string(dialogo) + "/" + std::to_string(campo) + " = ";
        const auto& t = kit::sin_pantalla::transcripcion();
        for (auto l = t.rbegin(); l != t.rend(); ++l)
            if (l->starts_with(cabeza)) return l->substr(cabeza.size());
        return "";
    }
    // How many times the messages window received the missing-catalogue warning.
    static int avisos_ausente() {
        const std::string& t = app::editores.texto_avisos;
        int n = 0;
        for (auto p = t.find(catalogues::mensaje_cat::kNoExiste); p != std::string::npos;
             p = t.find(catalogues::mensaje_cat::kNoExiste, p + 1))
            ++n;
        return n;
    }
};

TEST_F(Catalogos, ProfilesInThreeLengthUnitsPicturesAndAMissingRange) {
    store::control_problema.SISUNI = "cmkp";
    int vistas = 0, filas_sin_archivo = -1;
    const std::string guion =
        "redraw\nset 206 10018 m\nredraw\nset 206 10018 mm\nredraw\nset 206 10016 HEB\nredraw\n"
        "set 206 10016 I4A2\nredraw\nset 206 10016 I4A2\nredraw\npush 1001 206\n";
    ejecuta(app::kOrdenBaseDatosPerfiles, guion, [&] {
        ++vistas;
        SCOPED_TRACE(vistas);
        const kit::IdRejilla g{kPerfiles, gPerfiles};
        if (vistas <= 3) {  // IPE in cm, m, mm
            EXPECT_EQ(mostrado(kPerfiles, 10017), "500");
            const int r = fila(kPerfiles, gPerfiles, "IPE200");
            ASSERT_GT(r, 0);
            EXPECT_EQ(kit::texto_celda(g, 1, r), "IPE");
            EXPECT_EQ(kit::columnas_rejilla(g), 24);
            EXPECT_EQ(kit::etiqueta_columna(g, 3), "A");
            EXPECT_EQ(kit::etiqueta_columna(g, 24), "Beta");
            const char* const area[] = {"28.480E+00", "2.848E-03", "2.848E+03"};
            EXPECT_EQ(kit::texto_celda(g, 3, r), area[vistas - 1]);
            if (vistas == 1) {
                EXPECT_EQ(mostrado(kPerfiles, 10018).substr(0, 1), "2");  // "cm" is the second item
                EXPECT_EQ(kit::texto_celda(g, 7, r), "1.943E+03");        // Iy, cm4
                EXPECT_EQ(kit::texto_celda(g, 11, r), "194.300E+00");     // Wy, cm3
                EXPECT_EQ(kit::texto_celda(g, 9, r), "0.000E+00");        // Iyz = 0 by a relation
            }
        } else if (vistas == 4) {
            EXPECT_EQ(mostrado(kPerfiles, 10017), "503");
            EXPECT_GT(fila(kPerfiles, gPerfiles, "HEB100"), 0);
            EXPECT_EQ(kit::texto_celda(g, 1, 1), "HEB");
            EXPECT_EQ(avisos_ausente(), 0);
        } else {  // I4A2 has no file, chosen twice (its warning redraws the frame once more, mid-fill)
            EXPECT_EQ(mostrado(kPerfiles, 10017), "502");
            filas_sin_archivo = kit::filas_rejilla(g);
        }
    });
    EXPECT_EQ(vistas, 7);
    EXPECT_EQ(filas_sin_archivo, 0);
    EXPECT_EQ(avisos_ausente(), 1);  // the same range again does not refill
    EXPECT_FALSE(kit::dialogo_cargado(kPerfiles));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << kit::sin_pantalla::errores().front();
}

TEST_F(Catalogos, PictureOfEveryRange) {
    struct Caso {
        std::string_view gama;
        int mapa;
    };
    constexpr Caso casos[] = {{"IPE", 500},  {"UPN", 501},  {"I4A2", 502}, {"HEA", 503},  {"HEM", 503},
                              {"IPN", 504},  {"UPNS", 505}, {"CIRC", 506}, {"L", 507},    {"L_NEW", 507},
                              {"LC", 508},   {"RECT", 509}, {"SHC", 510},  {"TUBV", 510}, {"SHR", 511},
                              {"SHRC", 512}, {"UPNC", 513}, {"IPNC", 514}, {"MIPE", 515}, {"MIPN", 516},
                              {"UPNP", 517}, {"IPND", 518}, {"ipe", 502},  {"IPE ", 500}, {"", 502}};
    for (const Caso& c : casos) EXPECT_EQ(app::mapa_gama(c.gama), c.mapa) << c.gama;
}

TEST_F(Catalogos, MaterialsInTheProblemSystemThenInKilonewtons) {
    store::control_problema.SISUNI = "mkp";
    int vistas = 0;
    ejecuta(app::kOrdenBaseDatosMateriales, "redraw\nset 207 1003 mkN\nredraw\nset 207 1003 6\nredraw\n",
            [&] {
                ++vistas;
                SCOPED_TRACE(vistas);
                const kit::IdRejilla g{kMateriales, gMateriales};
                const int r = fila(kMateriales, gMateriales, "S275");
                ASSERT_GT(r, 0);
                EXPECT_EQ(kit::texto_celda(g, 1, r), "ACERO");
                EXPECT_EQ(kit::etiqueta_columna(g, 6), "Rho");
                EXPECT_EQ(kit::columnas_rejilla(g), 10);
                EXPECT_EQ(mostrado(kMateriales, 1005), "502");
                if (vistas == 1) {
                    EXPECT_EQ(kit::texto_celda(g, 6, r), "7.850E+03");    // kp/m3, the problem's system
                } else {                                                  // mkN, and the empty item keeps it
                    EXPECT_EQ(kit::texto_celda(g, 3, r), "210.000E+06");  // E, kN/m2
                    EXPECT_EQ(kit::texto_celda(g, 6, r), "76.930E+00");   // 7850 x 9.8 / 1000 kN/m3
                    EXPECT_EQ(kit::texto_celda(g, 5, r), "300.000E-03");  // Nu is never converted
                }
            });
    EXPECT_EQ(vistas, 3);
    EXPECT_FALSE(kit::dialogo_cargado(kMateriales));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

}  // namespace
