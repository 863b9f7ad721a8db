// tests/optimisation/problema_prueba.h: what the tests of the optimisation problem share: a program
// state with the frame's order arrays and open log files, model files made the current input file, the
// lines a log shows and the irrecoverable-error records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

using Lineas = std::vector<std::string>;

// Creates the frame's order arrays that hold settings, as its order-array initialisation does: ODER and
// OSOP, A4 x 15 under the shared prefix, every entry "****". The current prefix is kept.
inline void crea_ordenes() {
    store::Texto<4> p1, p2;
    ASSERT_EQ(store::COGPREF(p1.datos(), p2.datos()), 0);
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    for (const store::Nombre& n : {problema::kOrdenesDerivadas, problema::kOrdenesSensibilidad}) {
        int posicion = 0;
        ASSERT_EQ(store::CREA(n, "A4", problema::kEntradasOrdenes, 1, 1, posicion), 0);
        ASSERT_EQ(store::ESCMDA(n, "****"), 0);
    }
    ASSERT_EQ(store::PONPREF(p1.vista(), p2.vista()), 0);
}

// The 15 entries of an order array without trailing blanks.
inline Lineas ordenes(std::string_view nombre) {
    std::array<store::Texto<4>, problema::kEntradasOrdenes> t;
    EXPECT_EQ(store::LECMDA_B(nombre, std::span<store::Texto<4>>(t)), 0);
    Lineas r;
    for (const auto& e : t) r.emplace_back(e.recortado());
    return r;
}

// An order list of the words given followed by blank entries up to 15.
inline Lineas lista(std::initializer_list<std::string> palabras) {
    Lineas r(palabras);
    r.resize(problema::kEntradasOrdenes);
    return r;
}

// Writes the lines (LF ends) to a file of the folder and gives its path.
inline std::string escribe_lineas(const CarpetaTemporal& carpeta, const Lineas& lineas,
                                  std::string_view nombre) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\n";
    const std::string ruta = carpeta.archivo(nombre);
    escribe_archivo(ruta, bytes);
    return ruta;
}

// Writes a model file and makes it the current input file as the load road does.
inline void carga_modelo(const CarpetaTemporal& carpeta, const Lineas& lineas,
                         std::string_view nombre = "modelo.ptk") {
    const std::string ruta = escribe_lineas(carpeta, lineas, nombre);
    int error = 0;
    problema::marco_problema.ASIGES("NFENT", ruta, error);
    ASSERT_EQ(error, 0);
}

// The records of a log as the message routines show them: without the leading blank of the record and
// without trailing blanks.
inline Lineas mostradas(const Lineas& registros) {
    Lineas r;
    for (const std::string& s : registros)
        r.emplace_back(store::recorta(std::string_view(s).substr(std::min<std::size_t>(s.size(), 1))));
    return r;
}

// Whether a log shows exactly this line.
inline bool muestra(const Lineas& registros, std::string_view linea) {
    const Lineas l = mostradas(registros);
    return std::ranges::find(l, linea) != l.end();
}

// Whether the errors file holds the irrecoverable-error record of a routine.
inline bool irrecuperable(const Lineas& err, std::string_view rutina) {
    const std::string registro =
        " ** ERROR ** irrecuperable: " + std::string(12 - std::min<std::size_t>(12, rutina.size()), ' ') +
        std::string(rutina);
    return std::ranges::any_of(err, [&](const std::string& r) { return r.starts_with(registro); });
}

// A setting's expected value: E, D and L settings by number (L: 0 false, 1 true), A settings by text.
struct AjusteEsperado {
    std::string nombre;
    char tipo;
    double numero = 0.0;
    std::string texto{};
};

// The built-in values of every named-scalar setting, as the settings tables give them.
inline const std::vector<AjusteEsperado>& iniciales() {
    static const std::vector<AjusteEsperado> t = {
        {"NITSR0", 'E', 0},        {"NITSR1", 'E', 0},        {"EXPRT", 'D', 0.75},
        {"EXPRE", 'D', 0.75},      {"EXPRD", 'D', 0.75},      {"MAXVSR", 'D', -1.0},
        {"SRDISC", 'L', 0},        {"METO", 'A', 0, "DIEX"},  {"ALGO", 'A', 0, "NLPQ"},
        {"ACC", 'D', 0.001},       {"MAXF", 'E', 10},         {"MAXI", 'E', 40},
        {"MODE", 'E', 12},         {"NRIT", 'E', 10},         {"COOS", 'A', 0, "SI"},
        {"MCOOS", 'A', 0, "AUTO"}, {"MAXOS", 'E', -1},        {"APRO", 'A', 0, "SHA"},
        {"ERFU", 'D', 0.0001},     {"ERVA", 'D', 0.0001},     {"MAXS", 'E', 40},
        {"LIMOV", 'A', 0, "SI"},   {"TLIMS", 'A', 0, "VMIN"}, {"TLIMS2", 'A', 0, "VMIN"},
        {"FACLV", 'D', 1.0},       {"EXPLV", 'D', 1.0},       {"IMPLV", 'A', 0, "NO"},
        {"IMPVV", 'A', 0, "NO"},   {"INCV", 'D', 0.1},        {"INCI", 'D', 0.1},
        {"INCV2", 'D', 0.1},       {"INCI2", 'D', 0.1},       {"MINI", 'D', 0.0},
        {"MINS", 'D', 0.0},        {"ESCALV", 'A', 0, "NO"},  {"MAXVP", 'D', -0.3},
        {"PGPA", 'D', 1.0},        {"PMIN", 'D', 0.0},        {"PMAX", 'D', 2.0},
        {"TMM", 'D', 0.25},        {"STMM", 'D', 0.75},       {"RLMM", 'D', 0.75},
        {"EPSD", 'D', 1.0e-7},     {"DDESP", 'A', 0, "NO"},   {"DREAC", 'A', 0, "NO"},
        {"EPSO", 'D', 0.0}};
    return t;
}

// The built-in order arrays and lists (ODER and OSOP entries the built-in values leave keep "****").
inline Lineas oder_inicial() {
    Lineas r(problema::kEntradasOrdenes, "****");
    r[0] = "DFF", r[1] = "DFF", r[2] = "AUTO", r[3] = "NO";
    return r;
}
inline Lineas osop_inicial() {
    Lineas r(problema::kEntradasOrdenes, "****");
    r[0] = "NO", r[1] = "DFC";
    return r;
}
inline Lineas ird_inicial() { return lista({"ITTO", "VDIS", "FOBJ", "REST"}); }
inline Lineas iro_inicial() { return lista({"ITIF"}); }

// Every named-scalar setting whose stored value differs from the built-in one (or from its entry in
// `cambios`), one line each; empty when all agree. Reals agree to 1e-6 relative.
inline Lineas diferencias(const std::vector<AjusteEsperado>& cambios = {}) {
    Lineas r;
    for (AjusteEsperado e : iniciales()) {
        for (const AjusteEsperado& c : cambios)
            if (c.nombre == e.nombre) e = c;
        std::string real;
        bool igual = false;
        switch (e.tipo) {
            case 'E': {
                std::int32_t v = 0;
                igual = store::LECMDE(e.nombre, v) == 0 && v == static_cast<std::int32_t>(e.numero);
                real = std::to_string(v);
                break;
            }
            case 'D': {
                double v = 0.0;
                igual = store::LECMDD(e.nombre, v) == 0 &&
                        std::abs(v - e.numero) <= 1e-6 * std::max(1.0, std::abs(e.numero));
                real = std::to_string(v);
                break;
            }
            case 'L': {
                bool v = false;
                igual = store::LECMDL(e.nombre, v) == 0 && v == (e.numero != 0.0);
                real = v ? "T" : "F";
                break;
            }
            default: {
                store::Texto<4> v;
                igual = store::LECMDA(e.nombre, v.datos()) == 0 && v.recortado() == e.texto;
                real = std::string(v.recortado());
                break;
            }
        }
        if (!igual) r.push_back(e.nombre + " = " + real);
    }
    return r;
}

// A program state for these tests: everything reset, the log files open, the order arrays created.
class PruebaProblema : public PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        reinicia_todo();
        // the run's temporary files (a shape's mesh file among them) in the test's own folder, as the
        // program keeps them in its own: tests run at once never share one
        store::ficheros.DIRTEMP = carpeta_.ruta().string() + "/";
        logs_.emplace();
        crea_ordenes();
    }
    [[nodiscard]] Lineas err() const { return logs_->err(); }
    [[nodiscard]] Lineas avs() const { return logs_->avs(); }
    [[nodiscard]] Lineas evd() const { return logs_->evd(); }
    std::optional<Registros> logs_;  // opened after the reset, which closes every unit
};

}  // namespace prueba
