// model/malla_archivos.cpp: the mesh data file "fichgen.dat". EDMALLA reads its title, control lines,
// polar systems, super-nodes and superelements into DatosMalla, checks the counts and every number,
// converts polar super-nodes to Cartesian ones, chooses the neighbour capacity and echoes the data to
// "fichgen.rst". Called by SD_KORV; calls platform/fileio and ERRIRR.
// Blocks: writes the read fields of DatosMalla; reads Ficheros (DIRTEMP, IUERR); IESTADO through ERRIRR.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/malla.h"
#include "model/malla_interno.h"
#include "model/nudos_interno.h"
#include "platform/fileio/fileio.h"
#include "store/pi.h"
#include "store/store.h"

namespace model {

constinit DatosMalla datos_malla;

namespace {

namespace mi = malla_interno;
namespace msj = mensaje_malla;
using malla_interno::con_parentesis;
using nudos_interno::con_numero;

constexpr std::string_view kRutina = "EDMALLA";
using store::kPi;
constexpr int kUnidad = fileio::kUnidadMallado;

// Lines of the echo file.
void eco(std::initializer_list<std::string_view> lineas) {
    mi::escribe_en(fileio::kUnidadEcoMallado, lineas);
}

// The failure of the reading: ERRIRR "EDMALLA" after the lines written by the caller.
int falla() {
    store::ERRIRR(kRutina);
    return 1;
}

// The reader of "fichgen.dat": whole records, fixed-column fields and free-format records. A free-format
// record takes its values from a new line, goes on to the following lines while values are missing
// (blank lines are skipped) and leaves the rest of its last line unread. Values are separated by blanks,
// commas or tabs. Every failure writes its line to the errors file and returns 1.
class Lector {
  public:
    // The next record, cut or blank padded to the text.
    [[nodiscard]] int registro(std::span<char> texto) {
        std::string linea;
        if (lee(linea) != 0) return 1;
        store::asigna(texto, linea);
        return 0;
    }
    // The integer of columns columna .. columna + ancho - 1 of a fixed-column record.
    [[nodiscard]] int fijo(std::string_view registro, int columna, int ancho, std::int32_t& valor) const {
        if (fileio::lee_i(
                registro.substr(static_cast<std::size_t>(columna - 1), static_cast<std::size_t>(ancho)),
                valor) == 0)
            return 0;
        return mal_dato();
    }
    // Begins a free-format record.
    void nuevo_registro() {
        valores_.clear();
        siguiente_ = 0;
    }
    [[nodiscard]] int entero(std::int32_t& valor) {
        std::string v;
        if (toma(v) != 0) return 1;
        return fileio::lee_i(v, valor) == 0 ? 0 : mal_dato();
    }
    [[nodiscard]] int real(float& valor) {
        std::string v;
        double d = 0.0;
        if (toma(v) != 0) return 1;
        if (fileio::lee_e(v, d) != 0) return mal_dato();
        valor = static_cast<float>(d);
        return 0;
    }

  private:
    [[nodiscard]] int lee(std::string& linea) {
        const int r = fileio::lee_linea(kUnidad, linea);
        ++linea_;
        if (r == 0) return 0;
        mi::errores({con_numero(r == fileio::kFinFichero ? msj::kFinArchivo : msj::kLectura, linea_, 5)});
        return 1;
    }
    [[nodiscard]] int mal_dato() const {
        mi::errores({con_numero(msj::kLectura, linea_, 5)});
        return 1;
    }
    // The next value of the record, reading lines as needed.
    [[nodiscard]] int toma(std::string& valor) {
        while (siguiente_ == valores_.size()) {
            std::string linea;
            if (lee(linea) != 0) return 1;
            valores_.clear();
            siguiente_ = 0;
            std::size_t i = 0;
            while (i < linea.size()) {
                const std::size_t fin = linea.find_first_of(" ,\t", i);
                const std::size_t n = (fin == std::string::npos ? linea.size() : fin) - i;
                if (n > 0) valores_.push_back(linea.substr(i, n));
                i += n + 1;
            }
        }
        valor = valores_[siguiente_++];
        return 0;
    }

    int linea_ = 0;  // lines read so far
    std::vector<std::string> valores_;
    std::size_t siguiente_ = 0;
};

// "fichgen.rst" is opened (rewritten) by the first run after the program starts, then stays open, in the
// temporary-files folder DIRTEMP (the folder of the run's outputs when it has none). A file the system
// refuses to write is named by the program (the command stops on it): no line of its own.
int abre_eco() {
    if (fileio::conectada(fileio::kUnidadEcoMallado)) return 0;
    const std::string nombre = carpeta_de_malla() + std::string(msj::kFichero);
    if (fileio::abre(fileio::kUnidadEcoMallado, nombre, fileio::Forma::formateado, fileio::Estado::unknown) ==
        0)
        return 0;
    if (!store::escritura_rechazada(nombre)) mi::errores({std::string(msj::kSinEco) + nombre});
    return 1;
}

// Checks the counts of the control lines, in their order; the first that fails is reported.
int comprueba_cuentas(const DatosMalla& d) {
    if (d.NSUP > kMaxSuperelementos) {
        const auto l = mi::excede(msj::kSuperelementos, d.NSUP, kMaxSuperelementos);
        mi::errores({l[0], l[1]});
        return 1;
    }
    if (d.NNUD > kMaxSupernudos) {
        const auto l = mi::excede(msj::kSupernudos, d.NNUD, kMaxSupernudos);
        mi::errores({l[0], l[1]});
        return 1;
    }
    if (d.NSIST > kMaxSistemas) {
        mi::errores({"", "", msj::kSistemas, msj::kSuperiorPermitido});
        return 1;
    }
    if (!(d.TSAL == "KORV") && !(d.TSAL == "STAN")) {
        mi::errores(
            {"", "",
             std::string(msj::kTipoSalida) + std::string(d.TSAL.vista()) + std::string(msj::kNoValida)});
        return 1;
    }
    return 0;
}

// Reports a number outside 1..maximo (and returns 1), or returns 0.
int fuera_de_rango(std::string_view texto, std::int32_t n, std::int32_t maximo) {
    if (n >= 1 && n <= maximo) return 0;
    mi::errores({con_numero(con_numero(texto, n, 4) + std::string(msj::kFueraRango), maximo, 4)});
    return 1;
}

// A line of 10 blanks, the text and the number.
std::string resumen(std::string_view texto, std::int32_t n, int ancho) {
    return con_numero("          " + std::string(texto), n, ancho);
}

// "n x y" of the echo: the number, then both values in F10.5.
std::string punto_eco(std::string_view inicio, std::int32_t n, int ancho, std::string_view separacion,
                      float x, float y) {
    return con_numero(inicio, n, ancho) + std::string(separacion) + fileio::edita_f(x, 10, 5) + "     " +
           fileio::edita_f(y, 10, 5);
}

// The polar systems: number, origin x, origin y.
int lee_sistemas(Lector& lector, DatosMalla& d, std::array<bool, kMaxSistemas + 1>& definido) {
    const bool stan = d.TSAL == "STAN";
    for (int k = 1; k <= d.NSIST; ++k) {
        std::int32_t n = 0;
        float x = 0.0F, y = 0.0F;
        lector.nuevo_registro();
        if (lector.entero(n) != 0 || lector.real(x) != 0 || lector.real(y) != 0) return 1;
        if (fuera_de_rango(msj::kSistemaFuera, n, kMaxSistemas) != 0) return 1;
        d.origen_x(n) = x;
        d.origen_y(n) = y;
        definido[static_cast<std::size_t>(n)] = true;
        if (stan) eco({"", "", punto_eco("     ", n, 5, "          ", x, y)});
    }
    return 0;
}

// The super-nodes: system index (0 Cartesian, else a polar system), number, two values.
int lee_supernudos(Lector& lector, DatosMalla& d, const std::array<bool, kMaxSistemas + 1>& sistema,
                   std::array<bool, kMaxSupernudos + 1>& definido) {
    for (int k = 1; k <= d.NNUD; ++k) {
        std::int32_t s = 0, n = 0;
        float a = 0.0F, b = 0.0F;
        lector.nuevo_registro();
        if (lector.entero(s) != 0 || lector.entero(n) != 0 || lector.real(a) != 0 || lector.real(b) != 0)
            return 1;
        if (fuera_de_rango(msj::kSupernudoFuera, n, kMaxSupernudos) != 0) return 1;
        if (s > 0) {
            if (fuera_de_rango(msj::kSistemaFuera, s, kMaxSistemas) != 0) return 1;
            if (!sistema[static_cast<std::size_t>(s)]) {
                mi::errores({con_parentesis(msj::kSistemaSinDefinir, s, 4)});
                return 1;
            }
            // a is the radius, b the angle in degrees (converted in double, rounded to single)
            const auto angulo = static_cast<float>(static_cast<double>(b) * kPi / 180.0);
            const float r = a;
            a = r * std::cos(angulo) + d.origen_x(s);
            b = r * std::sin(angulo) + d.origen_y(s);
        }
        d.x_supernudo(n) = a;
        d.y_supernudo(n) = b;
        definido[static_cast<std::size_t>(n)] = true;
    }
    return 0;
}

// The superelements: number, rows, columns, node step, the super-nodes of positions 1, 1 + step ... 8,
// material, property set, element type. Gives the largest element type.
int lee_superelementos(Lector& lector, DatosMalla& d, const std::array<bool, kMaxSupernudos + 1>& supernudo,
                       std::int32_t& tipo_mayor) {
    std::array<bool, kMaxSuperelementos + 1> leido{};
    tipo_mayor = 0;
    for (int k = 1; k <= d.NSUP; ++k) {
        std::int32_t n = 0;
        Superelemento se;
        lector.nuevo_registro();
        if (lector.entero(n) != 0 || lector.entero(se.filas) != 0 || lector.entero(se.columnas) != 0 ||
            lector.entero(se.paso) != 0)
            return 1;
        if (n < 1 || n > d.NSUP || leido[static_cast<std::size_t>(n)]) {
            mi::errores({con_numero(
                con_numero(msj::kSuperelementoFuera, n, 4) + std::string(msj::kFueraRango), d.NSUP, 4)});
            return 1;
        }
        const std::string cual = con_numero(msj::kEnSuperelemento, n, 4);
        if (se.paso != 1 && se.paso != 2) {
            mi::errores({con_numero(cual + std::string(msj::kPasoNoValido), se.paso, 4)});
            return 1;
        }
        for (int p = 1; p <= 8; p += se.paso)
            if (lector.entero(se.supernudos(p)) != 0) return 1;
        if (lector.entero(se.material) != 0 || lector.entero(se.propiedad) != 0 ||
            lector.entero(se.tipo) != 0)
            return 1;
        if (se.filas < 1 || se.columnas < 1) {
            mi::errores(
                {con_numero(con_numero(cual + std::string(msj::kDivisiones), se.filas, 4), se.columnas, 4)});
            return 1;
        }
        if (se.tipo < 1 || se.tipo > 5) {
            mi::errores({con_numero(cual + std::string(msj::kTipoNoValido), se.tipo, 4)});
            return 1;
        }
        for (int p = 1; p <= 8; p += se.paso) {
            const std::int32_t s = se.supernudos(p);
            if (fuera_de_rango(msj::kSupernudoFuera, s, kMaxSupernudos) != 0) return 1;
            if (!supernudo[static_cast<std::size_t>(s)]) {
                mi::errores({con_parentesis(msj::kSupernudoSinDefinir, s, 4)});
                return 1;
            }
        }
        leido[static_cast<std::size_t>(n)] = true;
        d.superelementos(n) = se;
        tipo_mayor = std::max(tipo_mayor, se.tipo);
    }
    return 0;
}

}  // namespace

std::string carpeta_de_malla() {
    const std::string_view temporales = store::ficheros.DIRTEMP.recortado();
    if (temporales.empty()) return carpeta_de_salidas();
    return temporales.ends_with('/') ? std::string(temporales) : std::string(temporales) + "/";
}

std::string carpeta_de_salidas() {
    const store::Ficheros& f = store::ficheros;
    const std::string_view listado = f.NFSAL.recortado();
    if (const std::size_t barra = listado.rfind('/'); barra != std::string_view::npos)
        return std::string(listado.substr(0, barra + 1));
    for (const std::string_view carpeta : {f.DIRRES.recortado(), f.DIRTEMP.recortado()})
        if (!carpeta.empty())
            return carpeta.ends_with('/') ? std::string(carpeta) : std::string(carpeta) + "/";
    const char* tmpdir = std::getenv("TMPDIR");  // the system's temporary folder
    const std::string sistema = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
    return sistema.ends_with('/') ? sistema : sistema + "/";
}

// EDMALLA = Entrada de Datos de la MALLA: reads the mesh data file "fichgen.dat" from its start.
//   modo [in] "inter" (the only mode: the files of the design model); any other word is refused
// Blocks:  writes the read fields of DatosMalla (title, counts, TIMP, OREN, TSAL, polar origins,
//          super-nodes, superelements by number, neighbour capacity); reads Ficheros.DIRTEMP.
// Returns: 0 read; 1 failed: the lines of the failure in the errors file, then ERRIRR "EDMALLA"
//          (IESTADO 1). DatosMalla keeps what was read before the failure. While the command stops on a
//          file the system refused to write (the data file its writer could not write, the echo), that
//          file is named by the program: no line here, and ERRIRR shows nothing.
// Notes:   the checks of the counts (NSUP <= 20, NNUD <= 100, NSIST <= 20, TSAL "KORV" or "STAN") come
//          first, in that order. Every polar system, super-node and superelement number is checked (1 to
//          20, 1 to 100, 1 to NSUP without repetition); a super-node must refer to a polar system read
//          before it, a superelement to super-nodes of this file; node step 1 or 2, element type 1 to 5,
//          rows and columns 1 or more. A record that ends the file early or holds a value that is not a
//          number of its kind fails with its line number. The echo "fichgen.rst" (DIRTEMP) gets the
//          title, and with "STAN" the counts, the polar systems and the super-nodes.
int EDMALLA(std::string_view modo) {
    DatosMalla& d = datos_malla;
    if (!store::iguales(modo, "inter")) {
        mi::errores({std::string(msj::kModo) + std::string(store::recorta(modo))});
        return falla();
    }
    // "fichgen.dat" that its writer could not write (the command stops on it) has nothing to read
    if (fileio::rebobina(kUnidad) != 0) {
        if (store::estado_general.escritura_rechazada == 0)
            mi::errores({con_parentesis(msj::kSinRebobinar, kUnidad, 4)});
        return falla();
    }
    if (abre_eco() != 0) return falla();

    Lector lector;
    store::Texto<72> cabecera;
    store::Texto<80> control1, control2;
    if (lector.registro(cabecera.datos()) != 0 || lector.registro(d.titulo.datos()) != 0 ||
        lector.registro(cabecera.datos()) != 0 || lector.registro(control1.datos()) != 0)
        return falla();
    if (lector.fijo(control1, 9, 5, d.NSUP) != 0 || lector.fijo(control1, 22, 5, d.NNUD) != 0 ||
        lector.fijo(control1, 35, 5, d.NSIST) != 0 || lector.registro(control2.datos()) != 0)
        return falla();
    if (lector.fijo(control2, 9, 5, d.TIMP) != 0 || lector.fijo(control2, 22, 5, d.OREN) != 0) return falla();
    d.TSAL = control2.vista().substr(34, 4);
    if (comprueba_cuentas(d) != 0) return falla();

    d.capacidad_vecinos = kMaxVecinos;
    const bool stan = d.TSAL == "STAN";
    if (stan)
        eco({"", resumen(msj::kNumSuperelementos, d.NSUP, 3), resumen(msj::kNumSupernudos, d.NNUD, 4),
             resumen(msj::kNumSistemas, d.NSIST, 4), resumen(msj::kOpcionOrden, d.TIMP, 3),
             resumen(msj::kOpcionRenumeracion, d.OREN, 3), "", "", "",
             "          " + std::string(msj::kSistemasPolares), "", " " + std::string(msj::kCabeceraSistemas),
             ""});

    std::array<bool, kMaxSistemas + 1> sistema{};
    std::array<bool, kMaxSupernudos + 1> supernudo{};
    if (lector.registro(cabecera.datos()) != 0 || lee_sistemas(lector, d, sistema) != 0) return falla();
    if (lector.registro(cabecera.datos()) != 0 || lee_supernudos(lector, d, sistema, supernudo) != 0)
        return falla();

    eco({" " + std::string(msj::kTitulo) + "\"" + std::string(d.titulo.vista()) + "\""});
    if (stan) {
        eco({"", " " + std::string(msj::kCoordenadasMalla), "",
             " " + std::string(msj::kCabeceraCoordenadas)});
        for (int n = 1; n <= d.NNUD; ++n)
            eco({punto_eco("  ", n, 3, "     ", d.x_supernudo(n), d.y_supernudo(n))});
    } else {
        eco({" " + std::string(msj::kCoordenadas)});
    }

    if (lector.registro(cabecera.datos()) != 0) return falla();
    std::int32_t tipo_mayor = 0;
    if (d.NSUP >= 1 && lee_superelementos(lector, d, supernudo, tipo_mayor) != 0) return falla();
    if (d.TIMP == 0 && tipo_mayor <= 2) d.capacidad_vecinos = kMaxVecinosLineales;
    return 0;
}

}  // namespace model
