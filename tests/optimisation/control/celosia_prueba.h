// tests/optimisation/control/celosia_prueba.h: the example design problems of the installation on the
// plane truss of two bars (celosia_diseno.ptk, areas A1, A2 in cm2 the design variables; its catalogue
// variant celosia_vdisc.ptk, areas from the equal-leg angles of Perfiles/L.PER), loaded as the load road
// loads them, with the frame's shared arrays the optimisers write (CABG, REFU, OSIS, IMRO, IMRD) and the
// start of an evaluation run made. By equilibrium of the loaded node the bars carry N1 = 2000 and N2 = 1300
// kp (tension) whatever the areas; the lengths are 500 and 1300 cm and the allowed stress 1000 kp/cm2, so by
// hand
//     volume = 500 A1 + 1300 A2,   g1 = 1 - 2 / A1,   g2 = 1 - 1.3 / A2.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "catalogues/catalogues.h"
#include "listings/listings.h"
#include "optimisation/control/control.h"
#include "tests/optimisation/control/evaluacion_prueba.h"

namespace prueba_control {

class Celosia : public PruebaEvaluacion {
  public:
    // The installation tree of the source folder.
    static std::filesystem::path instalacion() {
        return std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation";
    }

  protected:
    // The example model of the installation the fixture loads.
    [[nodiscard]] virtual std::string_view archivo() const { return "celosia_diseno.ptk"; }
    [[nodiscard]] virtual std::string_view tipo_ejecucion() const { return "OPTIM"; }
    // A change of the model text before it is loaded (none here).
    virtual void modifica(std::string& /*texto*/) const {}

    void SetUp() override {
        PruebaEvaluacion::SetUp();
        {
            const store::PrefijoPrestado compartido("####", "####");
            int posicion = 0;
            for (const store::Nombre& n : {control::kCabg, control::kRefu})
                ASSERT_EQ(store::CREA_C(n, "A", 1, 1, 1, posicion), 0);
            ASSERT_EQ(store::CREA(mp::kOsis, "A4", 25, 1, 1, posicion), 0);
            ASSERT_EQ(store::ESCMDA(mp::kOsis, "****"), 0);
            ASSERT_EQ(store::CREA_C(mp::kOrdenImpresion, "E", 1, 1, 1, posicion), 0);
            ASSERT_EQ(store::CREA_C(mp::kOrdenImpresionDiseno, "E", 1, 1, 1, posicion), 0);
        }
        prefijo_programa();
        problema::reinicia_servicios_carga();
        problema::servicios_carga.MTRSVO = control::MTRSVO;  // as the frame fills it at start-up
        analysis::conecta_modelo();
        listings::conecta_modelo();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);
        store::ficheros.DIRPERF = (instalacion() / "Perfiles").string() + "/";
        const std::filesystem::path copia = carpeta_.ruta() / archivo();
        {
            std::ifstream origen(instalacion() / "Datos" / archivo(), std::ios::binary);
            std::string texto((std::istreambuf_iterator<char>(origen)), std::istreambuf_iterator<char>());
            ASSERT_FALSE(texto.empty());
            modifica(texto);
            std::ofstream(copia, std::ios::binary) << texto;
        }
        int error = 0;
        problema::marco_problema.ASIGES("NFENT", copia.string(), error);
        ASSERT_EQ(error, 0);
        store::control_problema.TIPEJ = tipo_ejecucion();
        store::control_problema.SISUNI = "cmkp";
        problema::datos_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        prefijo_programa();
        inicio();
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        PruebaEvaluacion::TearDown();
    }
    // The areas, and the optimiser variables that give them.
    static void areas(double a1, double a2) {
        pon<double>(catalogues::kVariablesDiseno, {a1, a2});
        design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
    }
    // The first occurrence of `antes` in the text replaced by `despues` (it must be there).
    static void reemplaza(std::string& texto, std::string_view antes, std::string_view despues) {
        const auto i = texto.find(antes);
        ASSERT_NE(i, std::string::npos) << antes;
        texto.replace(i, antes.size(), despues);
    }
    static void texto(std::string_view nombre, std::string_view valor) {
        ASSERT_EQ(store::ESCMDA(nombre, store::Texto<4>{valor}.vista()), 0);
    }
    // The records of the listing written since `desde` records.
    [[nodiscard]] Lineas rst_desde(std::size_t desde) const {
        const Lineas l = rst();
        return desde < l.size() ? Lineas(l.begin() + static_cast<long>(desde), l.end()) : Lineas{};
    }
};

// An angle of the range file Perfiles/L.PER: its label and area A (cm2).
struct Angular {
    std::string etiqueta;
    double area = 0.0;
};
// The rows of Perfiles/L.PER: a row begins with its label "<leg>.<thickness>" followed by b h e r A.
inline std::vector<Angular> angulares() {
    std::ifstream f(Celosia::instalacion() / "Perfiles" / "L.PER");
    std::vector<Angular> v;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] < '0' || linea[0] > '9') continue;
        std::istringstream s(linea);
        std::vector<std::string> campos;
        for (std::string c; s >> c;) campos.push_back(c);
        if (campos.size() >= 6 && campos[0].find('.') != std::string::npos)
            v.push_back({campos[0], std::stod(campos[5])});
    }
    return v;
}
// The lightest angle whose area is at least `minimo`.
inline Angular mas_ligero(double minimo) {
    Angular mejor{"", 1e300};
    for (const Angular& a : angulares())
        if (a.area >= minimo && a.area < mejor.area) mejor = a;
    return mejor;
}

// The catalogue variant: execution type "VDISC", both areas from the range L.
class CelosiaCatalogo : public Celosia {
  protected:
    [[nodiscard]] std::string_view archivo() const override { return "celosia_vdisc.ptk"; }
    [[nodiscard]] std::string_view tipo_ejecucion() const override { return "VDISC"; }
};

}  // namespace prueba_control
