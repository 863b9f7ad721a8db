// Tests of the catalogue files shipped in installation/ ("Perfiles", "Materiales"): every file loads
// without a message and answers every property the model reader and the selection ask; sample rows
// against the published product tables; the discrete-design conditions on the angle labels; and the
// materials and properties sections of a model that names grades and profiles by catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogues/catalogues.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/model/secciones_prueba.h"
#include "tests/support/soporte.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInstalacion = fs::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation";

// The installation's catalogue folders, as the frame sets them (Windows-1252, ending in "/").
void usa_instalacion() {
    store::ficheros.DIRPERF = fileio::de_utf8((kInstalacion / "Perfiles").string() + "/");
    store::ficheros.DIRMAT = fileio::de_utf8((kInstalacion / "Materiales").string() + "/");
}

// The catalogue files of a folder with the extension, sorted; names in Windows-1252 without extension.
std::vector<std::string> catalogos(const fs::path& carpeta, std::string_view extension) {
    std::vector<std::string> r;
    for (const auto& f : fs::directory_iterator(carpeta))
        if (f.path().extension() == extension) r.push_back(fileio::de_utf8(f.path().stem().string()));
    std::ranges::sort(r);
    return r;
}

catalogues::ArraysCatalogo biblioteca() {
    catalogues::PosicionesBiblioteca p;
    catalogues::CapacidadesBiblioteca c;
    catalogues::PERMEM("BUSC", p, c);
    return catalogues::arrays_biblioteca(p, c);
}

// What the properties section asks of a profile, in its order (the discrete design selects by A and reads
// A, Iy, Iz, Wy, Wz, Im, In of them), and what the materials section asks of a grade.
constexpr std::array<std::string_view, 21> kPedidasPerfil = {"A",  "Ay", "Az", "It", "Iy", "Iz", "Iyz",
                                                             "Wx", "Wy", "Wz", "Im", "In", "b",  "h",
                                                             "De", "et", "h1", "e1", "e",  "e2", "ez"};
constexpr std::array<std::string_view, 8> kPedidasMaterial = {"E",    "G",    "Nu",   "Rho",
                                                              "Alfa", "SigE", "SigC", "SigP"};

// Every shipped file: lines the reader keeps whole (100 characters), read completely without a message,
// labels unique, and every property the model reader asks answered (status 0) and converted to mkN.
TEST(LEEPER, InstalledCataloguesLoadWithoutMessages) {
    struct Carpeta {
        const char* nombre;
        std::string_view extension;
        std::span<const std::string_view> pedidas;
        std::size_t minimo;  // files expected at least
    };
    const Carpeta carpetas[] = {{"Perfiles", catalogues::kExtensionPerfiles, kPedidasPerfil, 15},
                                {"Materiales", catalogues::kExtensionMateriales, kPedidasMaterial, 4}};
    for (const Carpeta& carpeta : carpetas) {
        const std::vector<std::string> nombres = catalogos(kInstalacion / carpeta.nombre, carpeta.extension);
        EXPECT_GE(nombres.size(), carpeta.minimo) << carpeta.nombre;
        for (const std::string& nombre : nombres) {
            SCOPED_TRACE(nombre);
            prueba::reinicia_todo();
            usa_instalacion();
            catalogues::PERFIL("ABRE");
            const prueba::Registros registros;
            const std::string archivo = catalogues::ruta_catalogo(nombre, carpeta.extension);

            std::ifstream f(fs::path(fileio::a_utf8(archivo)), std::ios::binary);
            ASSERT_TRUE(f) << archivo;
            int numero = 0;
            for (std::string linea; std::getline(f, linea);) {
                ++numero;
                EXPECT_LE(fileio::de_utf8(linea).size(), std::size_t{100}) << "line " << numero;
            }

            const auto a = biblioteca();
            catalogues::LecturaCatalogo l;
            int ausente = 0;
            catalogues::LEEPER(archivo, a, l, ausente, "SI");
            ASSERT_EQ(l.completo, 1);
            EXPECT_GE(l.filas, 1);
            EXPECT_LE(l.relaciones, 25);  // the catalogue dialogs read with room for 25
            std::vector<std::string> etiquetas;
            for (int r = 0; r < l.filas; ++r)
                etiquetas.emplace_back(a.IPER[static_cast<std::size_t>(r)].vista());
            for (const std::string& etiqueta : etiquetas)
                EXPECT_EQ(std::ranges::count(etiquetas, etiqueta), 1) << etiqueta;
            // A property is a column or a relation for the whole file: the last row answers for all.
            for (const std::string_view id : carpeta.pedidas) {
                int estado = -1;
                double valor = -1.0;
                catalogues::CARPRO(nombre, etiquetas.back(), id, "mkN", "SI", estado, valor,
                                   carpeta.extension);
                EXPECT_EQ(estado, 0) << id;
                EXPECT_TRUE(std::isfinite(valor) && valor >= 0.0) << id;
            }
            EXPECT_EQ(store::estado_general.IESTADO, 0);
            EXPECT_TRUE(registros.err().empty()) << registros.err().front();
            EXPECT_TRUE(registros.avs().empty()) << registros.avs().front();
        }
    }
}

// Sample rows against the published product tables (EN 10365 for IPE and HEB, DIN 1025-1 and 1026-1
// for IPN and UPN, EN 10210-2 for the circular hollow section, EN 10056-1 for the angle): cm-based
// values in "cmkp", the weight per metre (kg/m) in "mkp". The tapered-flange rows agree to 1 %.
TEST(CARPRO, InstalledRowsMatchPublishedTables) {
    struct Caso {
        const char* gama;
        const char* perfil;
        const char* propiedad;
        const char* sistema;
        double publicado;
        double tolerancia;  // relative
    };
    constexpr double k = 0.005;
    const Caso casos[] = {
        {"IPE", "IPE200", "A", "cmkp", 28.48, k},
        {"IPE", "IPE200", "Iy", "cmkp", 1943, k},
        {"IPE", "IPE200", "Wy", "cmkp", 194.3, k},
        {"IPE", "IPE200", "Iz", "cmkp", 142.4, k},
        {"IPE", "IPE200", "Wz", "cmkp", 28.47, k},
        {"IPE", "IPE200", "It", "cmkp", 6.98, k},
        {"IPE", "IPE200", "Az", "cmkp", 14.00, k},
        {"IPE", "IPE200", "ry", "cmkp", 8.26, k},
        {"IPE", "IPE200", "rz", "cmkp", 2.24, k},
        {"IPE", "IPE200", "h1", "cmkp", 15.9, k},
        {"IPE", "IPE200", "p", "mkp", 22.4, k},
        {"IPE", "IPE200", "Im", "cmkp", 1943, k},
        {"HEB", "HEB200", "A", "cmkp", 78.08, k},
        {"HEB", "HEB200", "Iy", "cmkp", 5696, k},
        {"HEB", "HEB200", "Wy", "cmkp", 569.6, k},
        {"HEB", "HEB200", "Iz", "cmkp", 2003, k},
        {"HEB", "HEB200", "Wz", "cmkp", 200.3, k},
        {"HEB", "HEB200", "It", "cmkp", 59.28, k},
        {"HEB", "HEB200", "Az", "cmkp", 24.83, k},
        {"HEB", "HEB200", "ry", "cmkp", 8.54, k},
        {"HEB", "HEB200", "rz", "cmkp", 5.07, k},
        {"HEB", "HEB200", "h1", "cmkp", 13.4, k},
        {"HEB", "HEB200", "p", "mkp", 61.3, k},
        {"HEB", "HEB200", "e1", "cmkp", 1.5, k},
        {"SHC", "168.3x5.0", "A", "cmkp", 25.7, k},
        {"SHC", "168.3x5.0", "Iy", "cmkp", 856, k},
        {"SHC", "168.3x5.0", "Iz", "cmkp", 856, k},
        {"SHC", "168.3x5.0", "Wy", "cmkp", 102, k},
        {"SHC", "168.3x5.0", "ry", "cmkp", 5.78, k},
        {"SHC", "168.3x5.0", "It", "cmkp", 1710, k},
        {"SHC", "168.3x5.0", "p", "mkp", 20.1, k},
        {"SHC", "168.3x5.0", "De", "cmkp", 16.83, k},
        {"SHC", "168.3x5.0", "e", "cmkp", 0.5, k},
        {"L", "50.5", "A", "cmkp", 4.80, k},
        {"L", "50.5", "Iy", "cmkp", 11.0, k},
        {"L", "50.5", "Iz", "cmkp", 11.0, k},
        {"L", "50.5", "Im", "cmkp", 17.4, k},
        {"L", "50.5", "Wy", "cmkp", 3.05, k},
        {"L", "50.5", "ry", "cmkp", 1.51, k},
        {"L", "50.5", "rm", "cmkp", 1.90, k},
        {"L", "50.5", "ez", "cmkp", 1.40, k},
        {"L", "50.5", "p", "mkp", 3.77, k},
        // largest bolt of a leg (DIN 997 hole d1 less 1 mm): 50 mm leg, hole 13, bolt 12; 80 mm, 23, 22;
        // the unequal 100 x 50 angle by its short leg b
        {"L", "50.5", "d", "cmkp", 1.2, k},
        {"L", "80.8", "d", "cmkp", 2.2, k},
        {"L_NEW", "100x50x6", "d", "cmkp", 1.2, k},
        {"L_NEW", "100x50x6", "b", "cmkp", 5.0, k},
        {"IPN", "IPN200", "A", "cmkp", 33.4, 0.01},
        {"IPN", "IPN200", "Iy", "cmkp", 2140, 0.01},
        {"IPN", "IPN200", "Iz", "cmkp", 117, 0.01},
        {"IPN", "IPN200", "p", "mkp", 26.2, 0.01},
        {"UPN", "UPN200", "A", "cmkp", 32.2, 0.01},
        {"UPN", "UPN200", "Iy", "cmkp", 1910, 0.01},
        {"UPN", "UPN200", "Iz", "cmkp", 148, 0.01},
        {"UPN", "UPN200", "Wz", "cmkp", 27.0, 0.01},
        {"UPN", "UPN200", "ez", "cmkp", 2.01, 0.01},
        {"UPN", "UPN200", "p", "mkp", 25.3, 0.01},
    };
    prueba::reinicia_todo();
    usa_instalacion();
    catalogues::PERFIL("ABRE");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.gama) + " " + c.perfil + " " + c.propiedad);
        int estado = -1;
        double valor = 0.0;
        catalogues::CARPRO(c.gama, c.perfil, c.propiedad, c.sistema, "SI", estado, valor,
                           catalogues::kExtensionPerfiles);
        ASSERT_EQ(estado, 0);
        EXPECT_NEAR(valor, c.publicado, c.tolerancia * c.publicado);
    }
}

// The program's thin-walled calculator (PROPIF) on the mid-line polygons of two catalogue profiles agrees
// with the catalogue's values, integrated over the whole outline, within 3 % (the fillets and the
// overlaps at the plates' junctions are what the thin-walled model leaves out): mm and cm4 throughout.
TEST(PROPIF, AgreesWithInstalledProfiles) {
    struct Caso {
        const char* gama;
        const char* perfil;
        std::vector<double> y, z, t;
        std::vector<std::int32_t> ini, fin;
    };
    const Caso casos[] = {
        // HEB 200: flanges 200 x 15 at z = +-92.5, web 9 between them
        {"HEB",
         "HEB200",
         {-100, 0, 100, -100, 0, 100},
         {92.5, 92.5, 92.5, -92.5, -92.5, -92.5},
         {15, 15, 15, 15, 9},
         {1, 2, 4, 5, 2},
         {2, 3, 5, 6, 5}},
        // L 100 x 65 x 8: legs 61 along y and 96 along z from the corner of their mid-lines
        {"L_NEW", "100x65x8", {61, 0, 0}, {0, 0, 96}, {8, 8}, {1, 2}, {2, 3}},
    };
    prueba::reinicia_todo();
    usa_instalacion();
    catalogues::PERFIL("ABRE");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        const std::size_t n = c.y.size(), m = c.t.size();
        std::vector<double> LONE(m), AREE(m), ALFE(m), COPR(2 * n), CYOE(4 * m), CZOE(4 * m), CYES(4 * m),
            CZES(4 * m);
        catalogues::PropiedadesFlexion f;
        ASSERT_EQ(catalogues::PROPIF({c.y, c.z, c.ini, c.fin, c.t}, {}, false,
                                     {LONE, AREE, ALFE, COPR, CYOE, CZOE, CYES, CZES}, f),
                  0);
        const std::pair<const char*, double> pares[] = {
            {"A", f.A / 1e2}, {"Im", std::max(f.IY, f.IZ) / 1e4}, {"In", std::min(f.IY, f.IZ) / 1e4}};
        for (const auto& [propiedad, calculado] : pares) {
            int estado = -1;
            double valor = 0.0;
            catalogues::CARPRO(c.gama, c.perfil, propiedad, "cmkp", "SI", estado, valor,
                               catalogues::kExtensionPerfiles);
            ASSERT_EQ(estado, 0) << propiedad;
            EXPECT_NEAR(calculado, valor, 0.03 * valor) << propiedad;
        }
    }
}

// The discrete design selects angles of one thickness by the condition "." + thickness on the range "L"
// (LS05 -> ".5", LS10 -> ".10") and tubes of "TUBV" by "T": the published areas of EN 10056-1 and
// EN 10210-2 decide the profile chosen.
TEST(SELPRO, InstalledRangesAnswerTheDiscreteDesignConditions) {
    struct Caso {
        const char* gama;
        const char* condicion;
        const char* modo;
        double area;  // cm2
        const char* perfil;
        double area_perfil;  // published, cm2
    };
    const Caso casos[] = {
        {"L", ".5", "PSUP", 4.0, "50.5", 4.80},  // 40x5 (3.79) is too small
        {"L", ".5", "PINF", 4.0, "40.5", 3.79},
        {"L", ".10", "PSUP", 19.0, "100.10", 19.2},      // 90x10 has 17.1
        {"L", "L", "PINF", 4.0, "50.4", 3.89},           // every thickness: 40x5 has 3.79
        {"TUBV", "T", "PSUP", 25.0, "168.3x5.0", 25.7},  // 139.7x6.3 has 26.4
        {"IPE", "IPE", "PSUP", 28.0, "IPE200", 28.5},
    };
    prueba::reinicia_todo();
    usa_instalacion();
    catalogues::PERFIL("ABRE");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.gama) + " " + c.condicion + " " + c.modo);
        const std::array<store::Texto<8>, 1> gamas = {store::Texto<8>(c.gama)};
        const std::array<store::Texto<12>, 1> condiciones = {store::Texto<12>(c.condicion)};
        const std::array<double, 1> valores = {c.area};
        std::array<double, 1> salidas = {0.0};
        std::array<store::Texto<12>, 1> etiquetas;
        ASSERT_EQ(catalogues::SELPRO(gamas, condiciones, 1, c.modo, "A", valores, "cmkp", "A", salidas,
                                     "cmkp", etiquetas),
                  0);
        EXPECT_EQ(etiquetas[0].recortado(), c.perfil);
        EXPECT_NEAR(salidas[0], c.area_perfil, 0.005 * c.area_perfil);
    }
}

// A model whose materials and property sets name installed grades and profiles: both sections read
// without a message, values converted to mkN (the published values of the tables above).
class SeccionesInstaladas : public prueba::PruebaSecciones {
  protected:
    void SetUp() override {
        PruebaSecciones::SetUp();
        usa_instalacion();
        prueba::abre_como_modelo(
            (fs::path(PONTREK_FIXTURES) / "catalogues" / "portico_instalacion.ptk").string());
        prueba::prefijo_motor();
    }
    static int lee(std::string_view cabecera) {
        std::int32_t encontrado = 1;
        EXPECT_EQ(model::localiza_seccion(cabecera, model::ReglaCabecera::al_inicio, true, encontrado), 0);
        EXPECT_EQ(encontrado, 0);
        if (cabecera == ">MATERIALES") {
            model::estado_modelo.NIM = model::kValoresMaterial;
            return model::bloque_materiales();
        }
        model::estado_modelo.NIP = model::kValoresPropiedad;
        return model::bloque_propiedades();
    }
};

TEST_F(SeccionesInstaladas, MaterialsAndProfilesByCatalogue) {
    ASSERT_EQ(lee(">MATERIALES"), 0);
    ASSERT_EQ(lee(">PROPIEDADES"), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(avisos().empty()) << avisos().front();
    EXPECT_TRUE(errores().empty()) << errores().front();
    ASSERT_EQ(model::estado_modelo.NPM, 4);
    ASSERT_EQ(model::estado_modelo.NPG, 15);

    struct Valor {
        const char* id;
        std::string_view array;
        std::int32_t fila;
        int columnas, columna;  // 0-based column
        double esperado;        // mkN: kN, m
        double tolerancia;      // relative
    };
    const Valor valores[] = {
        {"S275 E", model::kProm, 1, 8, 0, 2.1e8, 1e-12},  // 210000 N/mm2
        {"S275 SigE", model::kProm, 1, 8, 5, 2.75e5, 1e-12},
        {"S275 SigP", model::kProm, 1, 8, 7, 2.75e5, 1e-12},  // by relation
        {"C25/30 E", model::kProm, 2, 8, 0, 3.1e7, 1e-12},    // Ecm 31 GPa
        {"C25/30 Rho", model::kProm, 2, 8, 3, 25.0, 1e-12},   // 25 kN/m3
        {"C24 Nu", model::kProm, 3, 8, 2, 0.0, 0.0},
        {"C24 G", model::kProm, 3, 8, 1, 6.9e5, 1e-12},
        {"6082T6 Alfa", model::kProm, 4, 8, 4, 2.3e-5, 1e-12},
        {"IPE200 A", model::kProe, 1, 22, 0, 28.48e-4, 0.005},
        {"IPE200 Iy", model::kProe, 1, 22, 4, 1943e-8, 0.005},
        {"IPE200 Im", model::kProe, 1, 22, 10, 1943e-8, 0.005},
        {"IPE200 h", model::kProe, 1, 22, 13, 0.2, 1e-12},
        {"HEB200 Iz", model::kProe, 2, 22, 5, 2003e-8, 0.005},
        {"SHC De", model::kProe, 3, 22, 14, 0.1683, 1e-12},
        {"SHC b", model::kProe, 3, 22, 12, 0.0, 0.0},
        {"L 50.5 A", model::kProe, 4, 22, 0, 4.80e-4, 0.005},
    };
    for (const Valor& v : valores) {
        SCOPED_TRACE(v.id);
        const std::vector<double> fila = prueba::fila(v.array, v.fila, v.columnas);
        EXPECT_NEAR(fila[static_cast<std::size_t>(v.columna)], v.esperado,
                    v.tolerancia * std::abs(v.esperado));
    }
}

}  // namespace
