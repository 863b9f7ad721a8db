// tests/model/malla_prueba.h: what the tests of the mesh generator share: a "fichgen.dat" written as the
// design model writes it (from a description or from lines) and opened on the mesh unit, superelements
// put straight into DatosMalla, and a fixture with the errors file, the listing and the echo folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

// The description of a "fichgen.dat".
struct SistemaPolar {
    int numero;
    double x, y;
};
struct Supernudo {
    int sistema, numero;
    double a, b;  // x and y, or radius and angle in degrees
};
struct RegistroSuperelemento {
    int numero, filas, columnas, paso;
    std::vector<int> supernudos;  // positions 1, 1 + paso, ... 8
    int material, propiedad, tipo;
};
struct FichGen {
    std::string titulo = "Malla de prueba";
    int timp = 0, oren = 0;
    std::string tsal = "KORV";
    std::vector<SistemaPolar> sistemas;
    std::vector<Supernudo> supernudos;
    std::vector<RegistroSuperelemento> superelementos;
};

// The lines of the file: headings, title, the control lines in their fixed columns, free-format records.
inline std::vector<std::string> lineas_fichgen(const FichGen& f) {
    auto i5 = [](std::size_t n) { return fileio::edita_i(static_cast<std::int64_t>(n), 5); };
    std::vector<std::string> l = {">TITULO", f.titulo, ">DATOS DE CONTROL"};
    l.push_back("   NSUP=" + i5(f.superelementos.size()) + "   NNUD=" + i5(f.supernudos.size()) +
                "  NSIST=" + i5(f.sistemas.size()));
    l.push_back("   TIMP=" + i5(static_cast<std::size_t>(f.timp)) +
                "   OREN=" + i5(static_cast<std::size_t>(f.oren)) + "  TSAL= " + f.tsal);
    l.emplace_back(">SISTEMAS DE COORDENADAS");
    for (const SistemaPolar& s : f.sistemas)
        l.push_back(std::to_string(s.numero) + " " + fileio::texto_libre({s.x}) + " " +
                    fileio::texto_libre({s.y}));
    l.emplace_back(">COORDENADAS");
    for (const Supernudo& s : f.supernudos)
        l.push_back(std::to_string(s.sistema) + " " + std::to_string(s.numero) +
                    fileio::texto_libre({s.a, s.b}));
    l.emplace_back(">DATOS DE SUPERELEMENTOS");
    for (const RegistroSuperelemento& s : f.superelementos) {
        std::string r = std::to_string(s.numero) + " " + std::to_string(s.filas) + " " +
                        std::to_string(s.columnas) + " " + std::to_string(s.paso);
        for (const int n : s.supernudos) r += " " + std::to_string(n);
        l.push_back(r + " " + std::to_string(s.material) + " " + std::to_string(s.propiedad) + " " +
                    std::to_string(s.tipo));
    }
    return l;
}

// Writes the lines as "fichgen.dat" in the folder and opens it on the mesh unit, as the design model leaves
// it.
inline void abre_fichgen(const CarpetaTemporal& carpeta, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& s : lineas) bytes += s + "\n";
    const std::string ruta = carpeta.archivo("fichgen.dat");
    static_cast<void>(fileio::cierra(fileio::kUnidadMallado));
    escribe_archivo(ruta, bytes);
    ASSERT_EQ(fileio::abre(fileio::kUnidadMallado, ruta, fileio::Forma::formateado, fileio::Estado::old), 0);
}
inline void abre_fichgen(const CarpetaTemporal& carpeta, const FichGen& f) {
    abre_fichgen(carpeta, lineas_fichgen(f));
}

// A square of side 1 from x0 along x: positions 1 (x0 + 1, 0), 3 (x0 + 1, 1), 5 (x0, 1), 7 (x0, 0), so that
// side 1 (s = -1) is x = x0 + 1 going up and side 3 (s = +1) is x = x0 going down. Super-node of (x, y):
// 2x + 1 for y = 0, 2x + 2 for y = 1 (x = 0..9).
inline std::vector<int> cuadrado(int x0) {
    return {2 * (x0 + 1) + 1, 2 * (x0 + 1) + 2, 2 * x0 + 2, 2 * x0 + 1};
}
inline std::vector<Supernudo> nudos_de_cuadrados() {
    std::vector<Supernudo> v;
    for (int x = 0; x <= 9; ++x) {
        v.push_back({0, 2 * x + 1, static_cast<double>(x), 0.0});
        v.push_back({0, 2 * x + 2, static_cast<double>(x), 1.0});
    }
    return v;
}

// Puts a super-node and a superelement straight into DatosMalla (positions not given stay 0).
inline void pon_supernudo(int n, float x, float y) {
    model::datos_malla.x_supernudo(n) = x;
    model::datos_malla.y_supernudo(n) = y;
}
inline void pon_superelemento(int n, int filas, int columnas, int paso, std::initializer_list<int> supernudos,
                              int tipo, int material = 1, int propiedad = 1) {
    model::Superelemento& s = model::datos_malla.superelementos(n);
    s = model::Superelemento{};
    s.filas = filas;
    s.columnas = columnas;
    s.paso = paso;
    int p = 1;
    for (const int k : supernudos) {
        s.supernudos(p) = k;
        p += paso;
    }
    s.material = material;
    s.propiedad = propiedad;
    s.tipo = tipo;
    model::datos_malla.NSUP = std::max(model::datos_malla.NSUP, n);
}

// The node lists of elements 1..NE.
inline std::vector<std::vector<int>> elementos_malla() {
    std::vector<std::vector<int>> v;
    for (int e = 1; e <= model::datos_malla.NE; ++e) {
        const model::ElementoMalla& el = model::datos_malla.elementos(e);
        std::vector<int> n;
        for (int k = 1; k <= el.n_nudos; ++k) n.push_back(el.nudos(k));
        v.push_back(n);
    }
    return v;
}

// The node at (x, y) within 1e-5, 0 when none.
inline int nudo_en(float x, float y) {
    const model::DatosMalla& d = model::datos_malla;
    for (int n = 1; n <= d.NN; ++n)
        if (std::abs(d.x(n) - x) <= 1e-5F && std::abs(d.y(n) - y) <= 1e-5F) return n;
    return 0;
}

// Whether a text file holds this record (trailing blanks aside).
inline bool tiene_registro(const std::vector<std::string>& registros, std::string_view linea) {
    return std::ranges::any_of(
        registros, [&](const std::string& r) { return store::recorta(r) == store::recorta(linea); });
}
// Whether some record holds the text.
inline bool contiene(const std::vector<std::string>& registros, std::string_view texto) {
    return std::ranges::any_of(registros,
                               [&](const std::string& r) { return r.find(texto) != std::string::npos; });
}

// A test of the mesh generator: a clean state, an empty DatosMalla, the log files, the listing on a unit of
// its own and the echo "fichgen.rst" in the temporary folder.
class PruebaMalla : public PruebaConArchivos {
  protected:
    static constexpr int kUnidadListado = 66;
    void SetUp() override {
        PruebaConArchivos::SetUp();
        reinicia_todo();
        model::datos_malla = model::DatosMalla{};
        registros_.emplace();
        ASSERT_EQ(fileio::abre(kUnidadListado, carpeta_.archivo("listado.rst"), fileio::Forma::formateado,
                               fileio::Estado::unknown),
                  0);
        store::ficheros.IUSAL = kUnidadListado;
        store::ficheros.DIRTEMP = carpeta_.ruta().string() + "/";
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    }
    [[nodiscard]] std::vector<std::string> listado() const {
        return lee_lineas(carpeta_.archivo("listado.rst"));
    }
    [[nodiscard]] std::vector<std::string> eco() const { return lee_lineas(carpeta_.archivo("fichgen.rst")); }
    [[nodiscard]] std::vector<std::string> err() const { return registros_->err(); }
    // Whether the run ended with the irrecoverable error of the routine.
    [[nodiscard]] bool irrecuperable(std::string_view rutina) const {
        return store::estado_general.IESTADO == 1 && contiene(err(), "irrecuperable") &&
               contiene(err(), rutina);
    }
    std::optional<Registros> registros_;
};

}  // namespace prueba
