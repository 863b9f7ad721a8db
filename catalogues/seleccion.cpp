// catalogues/seleccion.cpp: profile selection by property value (SELPRO), range by range under a design
// condition. Called by the design model, the discrete-solution search and the bolt checks; calls the
// library (PERMEM), the catalogue reader (LEEPER, BUSMAG) and the store's units, dumps and messages.
// Arrays: the library's; LCON written with the condition of the range in work.
#include <array>
#include <string>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "store/store.h"

namespace catalogues {

namespace {

constexpr double kCotaBusqueda = 1e300;  // search bound: a value at or beyond it is never chosen

// The last relation answering `propiedad`, or the property itself; then the last column of that
// identifier (0 when none).
int columna_de(const ArraysCatalogo& a, const LecturaCatalogo& l, std::string_view propiedad,
               store::Texto<4>& equivalente) {
    equivalente = propiedad.substr(0, std::min<std::size_t>(propiedad.size(), 4));
    const store::Texto<4> pedida = equivalente;
    for (int j = 1; j <= l.relaciones; ++j)
        if (store::iguales_k(a.IREL[static_cast<std::size_t>(j - 1)].vista(), pedida.vista(), 4))
            equivalente = a.IREL[static_cast<std::size_t>(j - 1 + a.relaciones)].vista();
    int columna = 0;
    for (int c = 1; c <= l.propiedades; ++c)
        if (store::iguales_k(a.IPRO[static_cast<std::size_t>(c - 1)].vista(), equivalente.vista(), 4))
            columna = c;
    return columna;
}

// The relation lines of the missing-property reports.
void registra_relaciones(const ArraysCatalogo& a, const LecturaCatalogo& l) {
    for (int j = 1; j <= l.relaciones; ++j)
        input::registra_err(
            {" irel(", std::int32_t{j}, "1)=", a.IREL[static_cast<std::size_t>(j - 1)].vista(), " irel(",
             std::int32_t{j}, "2)=", a.IREL[static_cast<std::size_t>(j - 1 + a.relaciones)].vista()});
}

// Whether a row of range `gama` with label `etiqueta` meets the design condition.
bool cumple_condicion(std::string_view gama, std::string_view etiqueta, std::string_view condicion) {
    const std::string_view cond = store::recorta(condicion);
    if (cond.empty() || store::iguales(condicion, gama)) return true;
    const std::string unida =
        store::rellena(std::string(store::recorta(gama)) + std::string(store::recorta(etiqueta)), 20);
    const int ultima = 13 - static_cast<int>(cond.size());
    for (int p = 1; p <= ultima; ++p)
        if (std::string_view(unida).substr(static_cast<std::size_t>(p - 1), cond.size()) == cond) return true;
    return false;
}

}  // namespace

// SELPRO = SELecciona PROfiles: for each range the profile that meets a required value under a design
//   condition, and one property of it.
//   gamas             [in]  n range names (8 characters): files <DIRPERF><name>.PER
//   condiciones       [in]  n design conditions (12 characters): blank or the range name admit every row;
//                           otherwise the rows whose range + label text holds it at position 1..13-length
//   n                 [in]  ranges; below 1 nothing is done
//   modo              [in]  "PSUP" smallest value not below v (first of equals), "PINF" largest not above
//                           (first of equals), "PACT" a value within v(1 -+ 1e-7) (last of several)
//   propiedad_entrada [in]  identifier of the required values (a magnitude of BUSMAG)
//   valores           [in]  n required values in sistema_entrada
//   sistema_entrada   [in]  unit system of the values
//   propiedad_salida  [in]  identifier answered
//   salidas           [out] n values of propiedad_salida of the chosen profiles, in sistema_salida
//   sistema_salida    [in]  unit system of the answers
//   etiquetas         [out] n labels of the chosen profiles
// Store:   reads each range file into the library; LCON holds the last range's condition flags.
// Blocks:  IESTADO through ERRIRR and the reader.
// Returns: 0 every range answered, or a range file missing (that range and the later ones untouched);
//          1 no profile meets the value of a range (report in the errors file; the later ranges not
//          done), a range file that could not be read, or an irrecoverable error (BUSPER: units,
//          SELPRO: property not in the file, ACCOND: no row meets the condition).
// Notes:   the files are read again on every call.
int SELPRO(std::span<const store::Texto<8>> gamas, std::span<const store::Texto<12>> condiciones, int n,
           std::string_view modo, std::string_view propiedad_entrada, std::span<const double> valores,
           std::string_view sistema_entrada, std::string_view propiedad_salida, std::span<double> salidas,
           std::string_view sistema_salida, std::span<store::Texto<12>> etiquetas) {
    using input::registra_err;
    const std::string entrada_4 = store::rellena(propiedad_entrada, 4),
                      salida_4 = store::rellena(propiedad_salida, 4);
    PosicionesBiblioteca posiciones;
    CapacidadesBiblioteca capacidades;
    PERMEM("BUSC", posiciones, capacidades);
    if (posiciones.PRPE == 0) return 1;

    store::Texto<8> magnitud_entrada, magnitud_salida, unidad_entrada, unidad_salida;
    if (BUSMAG(propiedad_entrada, magnitud_entrada) != 0 ||
        store::UNISIS(sistema_entrada, magnitud_entrada.recortado(), unidad_entrada.datos()) != 0 ||
        BUSMAG(propiedad_salida, magnitud_salida) != 0 ||
        store::UNISIS(sistema_salida, magnitud_salida.recortado(), unidad_salida.datos()) != 0) {
        store::ERRIRR("BUSPER");
        return 1;
    }
    if (n < 1) return 0;
    VERIFICA(
        gamas.size() >= static_cast<std::size_t>(n) && condiciones.size() >= static_cast<std::size_t>(n) &&
            valores.size() >= static_cast<std::size_t>(n) && salidas.size() >= static_cast<std::size_t>(n) &&
            etiquetas.size() >= static_cast<std::size_t>(n),
        "every array holds n entries");

    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const std::string_view gama = gamas[k].vista();
        const std::string archivo = ruta_catalogo(gama, kExtensionPerfiles);
        int ausente = 0;
        if (!nombre_catalogo_valido(gama)) {
            avisa_catalogo_ausente(archivo, "SI", ausente);
            return 0;
        }
        const ArraysCatalogo a = arrays_biblioteca(posiciones, capacidades);
        LecturaCatalogo lectura;
        LEEPER(archivo, a, lectura, ausente, "SI");
        if (ausente == 1) return 0;
        if (lectura.completo == 0) return 1;

        store::Texto<4> equivalente_entrada, equivalente_salida;
        const int entrada = columna_de(a, lectura, propiedad_entrada, equivalente_entrada);
        const int salida = columna_de(a, lectura, propiedad_salida, equivalente_salida);
        if (entrada == 0) {
            registra_err({"***ERROR**"});
            registra_err({" Propiedad de entrada *", entrada_4, "* no incluida en archivo *", archivo, "*"});
            registra_err({" Propiedad equivalente*", equivalente_entrada.vista(), "*"});
            registra_err({" Propiedad de salida *", salida_4, "*"});
            registra_relaciones(a, lectura);
            store::ERRIRR("SELPRO");
            return 1;
        }
        if (salida == 0) {
            registra_err({" **ERROR**"});
            registra_err({" Propiedad de salida *", salida_4, "* no incluida en archivo *", archivo, "*"});
            registra_err({" Propiedad equivalente*", equivalente_salida.vista(), "*"});
            registra_err({" Propiedad de entrada *", entrada_4, "*"});
            registra_relaciones(a, lectura);
            if (store::ficheros.IUERR > 0) (void)store::VUELCA(kRelaciones, store::ficheros.IUERR);
            store::ERRIRR("SELPRO");
            return 1;
        }

        double fin = 1.0, fout = 1.0;
        if (store::FACUNI(unidad_entrada.vista(), a.IDUN[static_cast<std::size_t>(entrada - 1)].vista(),
                          fin) != 0 ||
            store::FACUNI(a.IDUN[static_cast<std::size_t>(salida - 1)].vista(), unidad_salida.vista(),
                          fout) != 0)
            return 1;

        const std::span<std::int32_t> LCON = condicion_biblioteca(posiciones, capacidades);
        bool alguna = false;
        for (int r = 1; r <= lectura.filas; ++r) {
            const bool cumple = cumple_condicion(gama, a.IPER[static_cast<std::size_t>(r - 1)].vista(),
                                                 condiciones[k].vista());
            LCON[static_cast<std::size_t>(r - 1)] = cumple ? 1 : 0;
            alguna = alguna || cumple;
        }
        if (!alguna) {
            registra_err({" ** ERROR **"});
            registra_err({"    No hay perfiles con condicion *", condiciones[k].vista(), "*"});
            registra_err({"    en el archivo de perfiles *", archivo, "*"});
            store::ERRIRR("ACCOND");
            return 1;
        }

        const double v = fin * valores[k];
        auto valor = [&](int r) {
            return a.PRPE[static_cast<std::size_t>((r - 1) + (entrada - 1) * a.filas)];
        };
        int fila = 0;
        std::string_view palabra;
        if (store::iguales(modo, "PSUP")) {
            palabra = "superior";
            double mejor = kCotaBusqueda;
            for (int r = 1; r <= lectura.filas; ++r)
                if (LCON[static_cast<std::size_t>(r - 1)] != 0 &&
                    valor(r) >= (1.0 - kToleranciaSeleccion) * v && valor(r) < mejor) {
                    mejor = valor(r);
                    fila = r;
                }
        } else if (store::iguales(modo, "PINF")) {
            palabra = "inferior";
            double mejor = -kCotaBusqueda;
            for (int r = 1; r <= lectura.filas; ++r)
                if (LCON[static_cast<std::size_t>(r - 1)] != 0 &&
                    valor(r) <= (1.0 + kToleranciaSeleccion) * v && valor(r) > mejor) {
                    mejor = valor(r);
                    fila = r;
                }
        } else if (store::iguales(modo, "PACT")) {
            palabra = "igual";
            for (int r = 1; r <= lectura.filas; ++r)
                if (LCON[static_cast<std::size_t>(r - 1)] != 0 &&
                    valor(r) >= (1.0 - kToleranciaSeleccion) * v &&
                    valor(r) <= (1.0 + kToleranciaSeleccion) * v)
                    fila = r;
        }
        if (fila == 0) {
            registra_err({" **ERROR**"});
            registra_err({" En el archivo *", archivo, "*"});
            registra_err({" No hay perfil con propiedad *", entrada_4, "* y condicion de diseno *",
                          condiciones[k].vista(), "*"});
            registra_err({store::rellena(palabra, 8), " al valor (", v, ")"});
            return 1;
        }
        salidas[k] = a.PRPE[static_cast<std::size_t>((fila - 1) + (salida - 1) * a.filas)] * fout;
        etiquetas[k] = a.IPER[static_cast<std::size_t>(fila - 1)].vista();
    }
    return 0;
}

}  // namespace catalogues
