// design/fichgen.cpp: the mesh data file "fichgen.dat" through which a parametric shape model hands its
// superelements to the quadrilateral mesh generator of the structural model. MGENFICH writes it for every
// design from INF_SE and COOR_SE and leaves it open on the mesh unit, where the mesh generator rewinds it
// and reads it. Called by DF_DMOD; calls platform/fileio, platform/os, the store, the errors file and
// ERRIRR. Arrays: INF_SE, COOR_SE (read). Blocks: Ficheros (NFSAL, DIRRES, DIRTEMP).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "model/malla.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/store.h"

namespace design {

namespace {

using namespace mensaje_dis;
constexpr std::string_view kRutina = "MGENFICH";
constexpr std::string_view kNombre = "fichgen.dat";
// What the fields hold: F13.6 from -99999.999999 to 999999.999999, I5 up to 99999, I4 from -999 to 9999.
constexpr double kMinimoF13 = -99999.9999995, kMaximoF13 = 999999.9999995;
constexpr int kMaximoI5 = 99999, kMinimoI4 = -999, kMaximoI4 = 9999;

bool cabe_f13(double v) { return std::isfinite(v) && v > kMinimoF13 && v < kMaximoF13; }

// The fields of superelement record i: i, rows, columns, kind, nodes 1..8, material, property, order.
std::array<std::int32_t, 15> campos(const TablaEnteros& se, int i) {
    std::array<std::int32_t, 15> c{i, se(i, 12), se(i, 13), se(i, 1)};
    for (int k = 2; k <= 11; ++k) c[static_cast<std::size_t>(k + 2)] = se(i, k);
    c[14] = se(i, 14);
    return c;
}

// Every value within its field: 0, or 1 after the line of each one that is not.
int comprueba_campos(const TablaEnteros& se, const PuntosPlanos& cs) {
    int mal = 0;
    if (cs.n > kMaximoI5) {
        input::registra_err({kErrorPuntos});
        input::registra_err({kNudosFuera, cs.n});
        return 1;
    }
    for (int i = 1; i <= cs.n; ++i)
        if (!cabe_f13(cs.x(i)) || !cabe_f13(cs.y(i))) {
            if (mal == 0) input::registra_err({kErrorPuntos});
            input::registra_err({kCoordenadaFuera, i, ": ", cs.x(i), cs.y(i)});
            mal = 1;
        }
    for (int i = 1; i <= se.nf; ++i)
        for (const std::int32_t v : campos(se, i))
            if (v < kMinimoI4 || v > kMaximoI4) {
                if (mal == 0) input::registra_err({kErrorPuntos});
                input::registra_err({kDatoFuera, i, ": ", v});
                mal = 1;
            }
    return mal;
}

// Writes the records; 0 done, 1 a write failed.
int escribe(const TablaEnteros& se, const PuntosPlanos& cs) {
    constexpr int u = fileio::kUnidadMallado;
    auto i5 = [](std::int64_t v) { return fileio::edita_i(v, 5); };
    const std::string control1 = "   NSUP=" + i5(se.nf) + "   NNUD=" + i5(cs.n) + "  NSIST=" + i5(0);
    const std::string control2 = "   TIMP=" + i5(1) + "   OREN=" + i5(0) + "  TSAL= KORV";
    for (const std::string_view r :
         {std::string_view(">TITULO"), std::string_view("   Modelo"), std::string_view(">DATOS DE CONTROL"),
          std::string_view(control1), std::string_view(control2),
          std::string_view(">SISTEMAS DE COORDENADAS"), std::string_view(">COORDENADAS")})
        if (fileio::escribe_registro(u, r) != 0) return 1;
    for (int i = 1; i <= cs.n; ++i)
        if (fileio::escribe_registro(u, " 0" + i5(i) + "   " + fileio::edita_f(cs.x(i), 13, 6) + "   " +
                                            fileio::edita_f(cs.y(i), 13, 6)) != 0)
            return 1;
    if (fileio::escribe_registro(u, ">DATOS DE SUPERELEMENTOS") != 0) return 1;
    for (int i = 1; i <= se.nf; ++i) {
        std::string r;
        for (const std::int32_t v : campos(se, i)) r += fileio::edita_i(v, 4);
        if (fileio::escribe_registro(u, r) != 0) return 1;
    }
    return 0;
}

}  // namespace

// ruta_fichgen: "fichgen.dat" in the run's own temporary-files folder (model::carpeta_de_malla), never in
// the process's current folder: two shape designs run at once write a mesh file each.
std::string ruta_fichgen() { return model::carpeta_de_malla() + std::string(kNombre); }

// MGENFICH = Malla: GENera el FICHero "fichgen.dat": the superelements of the shape model for the mesh
//          generator, in the folder of ruta_fichgen, on fileio::kUnidadMallado, left open after its last
//          record. Records: ">TITULO"; "   Modelo"; ">DATOS DE CONTROL"; "   NSUP=" I5 "   NNUD=" I5
//          "  NSIST=" I5 (rows of INF_SE, rows of COOR_SE, 0); "   TIMP=" I5 "   OREN=" I5 "  TSAL= KORV"
//          (1, 0); ">SISTEMAS DE COORDENADAS"; ">COORDENADAS"; per section point i " 0" I5 3X F13.6 3X
//          F13.6 (i, x, y); ">DATOS DE SUPERELEMENTOS"; per superelement 15I4 (i, INF_SE columns 12, 13, 1,
//          2 to 11, 14).
// Store:   reads INF_SE, COOR_SE.
// Blocks:  reads Ficheros (NFSAL, DIRRES, DIRTEMP); IESTADO through ERRIRR.
// Notes:   the unit is closed and the file removed before it is opened again, so every design starts an
//          empty file (no tail of a longer earlier one) and a failure leaves it empty, which the mesh
//          generator then refuses instead of meshing an earlier design. Failures, each ending in ERRIRR
//          "MGENFICH" with nothing written: the file that cannot be opened or written (the records are
//          flushed at the end, so that a write the system refuses is met here), INF_SE or COOR_SE
//          missing, a value that does not fit its field (a line for each; never written as asterisks).
//          A file the system refuses to write (a folder of its name, no permission, no room) is named by
//          the program with the system's reason: the command stops on it and ERRIRR shows nothing
//          (store::falla_escritura).
void MGENFICH() {
    const std::string ruta = ruta_fichgen();
    static_cast<void>(fileio::cierra(fileio::kUnidadMallado));
    // a folder of its name is not removed: the open, which the system refuses, has it named
    if ((os::existe(ruta) && !os::es_carpeta(ruta) && os::borra_archivo(ruta) != 0) ||
        fileio::abre(fileio::kUnidadMallado, ruta, fileio::Forma::formateado, fileio::Estado::unknown) != 0)
        return store::falla_escritura(kRutina, ruta);
    TablaEnteros se;
    PuntosPlanos cs;
    if (busca_tabla(kInfSuperelementos, se) != 0 || busca_puntos(kPuntosSeccion, cs) != 0)
        return store::ERRIRR(kRutina);
    VERIFICA(se.nc >= 14, "INF_SE holds fourteen columns");
    if (comprueba_campos(se, cs) != 0) return store::ERRIRR(kRutina);
    if (escribe(se, cs) != 0 || fileio::vacia(fileio::kUnidadMallado) != 0)
        return store::falla_escritura(kRutina, ruta);
}

}  // namespace design
