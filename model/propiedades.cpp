// model/propiedades.cpp: the section ">PROPIEDADES" of the model data file: numbered geometric property
// sets given by numbers (A, Ay, Az, It, Iy, Iz, b, h, De, et and an optional label) or by a steel profile
// of a profile catalogue (".PER"), possibly turned by 90 degrees about the element axis; the reading of a
// set in its bars' local axes (seccion_local, which the bars' matrices and stresses call); and SEPGAMA,
// the split of a "RANGE_PART" word that the materials section uses too. The block is run by MLDATOS once
// the header was found; it calls the line reader (LEELIN, LECLISTA, RECLIS), the store (HUECO, CREA_C,
// REDUCE, prefixes), the profile library and CARPRO, and the message routines. Store: creates PROE under
// "########" and EPRE under the current prefix. Blocks: writes NPG of EstadoModelo and IESTADO; reads
// NIP, Capacidades.MAXPRO, ControlProblema.SISUNI.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "catalogues/catalogues.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/estado.h"
#include "model/nudos_interno.h"
#include "model/secciones.h"
#include "model/secciones_interno.h"
#include "store/store.h"

namespace model {

namespace {

namespace ni = nudos_interno;
namespace si = secciones_interno;
namespace msj = mensaje_secciones;

// Columns of PROE (1-based) that the reader names.
constexpr int kColumnaWy = 9;
constexpr int kColumnaWz = 10;
constexpr int kPrimeraDimension = 13;  // b, h, De, et: columns 13 to 16, fields 8 to 11
// The last field of a line of numbers that is checked and stored (et).
constexpr int kUltimoCampoNumerico = 11;
// Room of the store per set when the arrays are sized: NIP doubles plus this, and the sets kept free.
constexpr int kHolguraPorConjunto = 16;
constexpr int kConjuntosLibres = 30;

// The reading state of LPROPE across the lines of one section.
struct EstadoLprope {
    std::int32_t n = 0;               // rows of PROE and EPRE
    std::int32_t desplazamiento = 0;  // offset of "MODIFICAR PROPIEDADES"
    std::int64_t cuenta = 0;          // set definitions read
    std::int64_t mas_alto = 0;        // highest set number defined
    bool diferido = false;            // a range file or a profile was missing: fail at the section's end
    std::string_view sistema;         // unit system of the catalogue values
};

// Writes value j of every listed set.
void guarda_valor(const EstadoLprope& e, const si::Numeros& numeros, int j, double valor) {
    const auto proe = store::vista<double>(kProe);
    for (const std::int64_t i : numeros.lista) proe[si::indice(i, j, e.n)] = valor;
}

// Writes the two labels of every listed set.
void guarda_etiquetas(const EstadoLprope& e, const si::Numeros& numeros, std::string_view gama,
                      std::string_view designacion) {
    const auto epre = store::vista<store::Texto<8>>(kEpre);
    for (const std::int64_t i : numeros.lista) {
        epre[si::indice(i, 1, e.n)] = gama;
        epre[si::indice(i, 2, e.n)] = designacion;
    }
}

// A property line of a catalogue profile: range and designation (two fields, or one word split by
// SEPGAMA), the 21 values from CARPRO converted to the unit system, Beta (field 4 of a 4-field line) and
// the turn it asks for. Returns 0 done (a missing file, profile or property reported), 1 a bad Beta or an
// unexpected answer of CARPRO (message shown for Beta).
int propiedad_de_perfil(EstadoLprope& e, const si::Numeros& numeros) {
    const input::LectorLineas& ll = input::lector_lineas;
    store::Texto<8> gama;
    store::Texto<12> designacion;
    double beta = 0.0;
    const bool con_beta = ll.NCAMPOS >= 3;
    if (!con_beta) {
        SEPGAMA(ll.TXT12CAM(2).vista(), gama, designacion);
    } else {
        gama = ll.TXT8CAM(2).vista();
        designacion = ll.TXT12CAM(3).vista();
        if (ll.NCAMPOS == 4) beta = ni::es_numero(4) ? ll.DVALCAM(4) : std::nan("");
    }
    const bool girado = seccion_girada(beta);
    if (!girado && beta != 0.0) {
        store::AVISOS("SEGUIR", msj::kBetaNoValido);
        return 1;
    }
    if (con_beta) guarda_valor(e, numeros, kColumnaBeta, beta);
    for (int j = 1; j < kValoresPropiedad; ++j) {
        const store::Texto<4> rotulo(kRotulosPropiedad[static_cast<std::size_t>(j - 1)]);
        int estado = 0;
        double valor = 0.0;
        catalogues::CARPRO(gama.vista(), designacion.vista(), rotulo.vista(), e.sistema, "SI", estado, valor,
                           catalogues::kExtensionPerfiles);
        if (estado == 0) {
            guarda_valor(e, numeros, j, j == kColumnaWy || j == kColumnaWz ? std::abs(valor) : valor);
        } else if (estado == 1) {
            store::AVISOS("SEGUIR", std::string(msj::kSinArchivoGama) + std::string(gama.vista()));
            e.diferido = true;
            break;
        } else if (estado == 2) {
            e.diferido = true;  // CARPRO has reported the profile and set IESTADO
            break;
        } else if (estado == 3) {
            guarda_valor(e, numeros, j, 0.0);
            const std::string perfil = std::string(msj::kDelPerfil) + std::string(gama.recortado()) + " " +
                                       std::string(designacion.recortado());
            ni::avisa({std::string(msj::kSinPropiedadPerfil) + std::string(rotulo.vista()), perfil});
        } else {
            return 1;
        }
    }
    if (girado) {
        const auto proe = store::vista<double>(kProe);
        const std::int64_t primero = numeros.lista.front();
        std::array<double, kValoresPropiedad> valores{};
        for (int j = 1; j <= kValoresPropiedad; ++j)
            valores[static_cast<std::size_t>(j - 1)] = proe[si::indice(primero, j, e.n)];
        orienta_seccion(valores);
        for (const std::int64_t i : numeros.lista)
            for (int j = 1; j <= kValoresPropiedad; ++j)
                proe[si::indice(i, j, e.n)] = valores[static_cast<std::size_t>(j - 1)];
    }
    guarda_etiquetas(e, numeros, gama.vista(), designacion.vista());
    return 0;
}

// A property line of numbers: fields 2 to 11 (A, Ay, Az, It, Iy, Iz, b, h, De, et), checked and stored,
// then the label of an optional trailing text ("quoted", WORD WORD or RANGE_PART). Returns 0 stored, 1
// a field that is no number, past the reader's range, negative or past input::kMayorFactorizable
// (message shown, nothing stored).
int propiedad_numerica(const EstadoLprope& e, const si::Numeros& numeros) {
    const input::LectorLineas& ll = input::lector_lineas;
    const int campos = ll.NCAMPOS;
    auto es_texto = [](int k) { return ni::es_tipo(k, input::kAlfa) || ni::es_tipo(k, input::kTira); };
    const int valores = es_texto(campos - 1) ? campos - 2 : es_texto(campos) ? campos - 1 : campos;
    for (int k = 2; k <= std::min(valores, kUltimoCampoNumerico); ++k) {
        const std::size_t m = static_cast<std::size_t>(k - 2);
        // a number past the reader's range (decoded as 0) is named as written, never read as 0
        if (ll.fuera_de_rango(k) != 0) return input::comprueba_numeros(k, k);
        if (!ni::es_numero(k)) {
            store::AVISOS("SEGUIR", msj::kPropiedadNoReal[m]);
            return 1;
        }
        if (ll.DVALCAM(k) < 0.0) {
            store::AVISOS("SEGUIR", msj::kPropiedadNegativa[m]);
            return 1;
        }
    }
    if (input::comprueba_numeros(2, std::min(valores, kUltimoCampoNumerico), input::kMayorFactorizable) != 0)
        return 1;
    for (int k = 2; k <= kUltimoCampoNumerico; ++k) {
        const int j = k <= 7 ? k - 1 : kPrimeraDimension + (k - 8);
        guarda_valor(e, numeros, j, k <= valores ? ll.DVALCAM(k) : 0.0);
    }
    if (valores == campos) {
        guarda_etiquetas(e, numeros, kSinNombre, kSinNombre);
    } else if (ni::es_tipo(campos, input::kTira)) {
        guarda_etiquetas(e, numeros, kSinNombre, si::texto_de_campo(campos));
    } else if (valores == campos - 2) {
        guarda_etiquetas(e, numeros, si::texto_de_campo(campos - 1), si::texto_de_campo(campos));
    } else {
        store::Texto<8> gama;
        store::Texto<12> designacion;
        SEPGAMA(ll.TXT12CAM(campos).vista(), gama, designacion);
        guarda_etiquetas(e, numeros, gama.vista(), designacion.vista());
    }
    return 0;
}

// The end of the section: the numbering warning when the count of definitions is not the highest
// number (errors file and screen), and the deferred failure of a missing range file or profile.
void cierra_seccion(const EstadoLprope& e) {
    if (e.cuenta != e.mas_alto) {
        input::registra_err(
            {ni::con_numero(msj::kSeHanDefinido, e.cuenta, 4) + std::string(msj::kConjuntos)});
        input::registra_err(
            {ni::con_numero(msj::kNumeradoHasta, e.mas_alto, 4) + std::string(msj::kComprobar)});
        ni::avisa(
            {ni::con_numero(msj::kAtencionDefinido, e.cuenta, 4) + std::string(msj::kConjuntosPropiedades),
             ni::con_numero(msj::kGeometricasHasta, e.mas_alto, 4)});
    }
    if (e.diferido) store::estado_general.IESTADO = 1;
}

}  // namespace

// bloque_propiedades: the properties block, once ">PROPIEDADES" was located: sizes and creates PROE and
// EPRE, opens the profile library, reads the section with LPROPE and trims the arrays to NPG rows.
// Store:   PROE (D, n x NIP) under "########" and EPRE (A8, n x 2) under the current prefix, zero-filled,
//          n the smaller of the free room for doubles over NIP + 16, less 30, and MAXPRO; reduced to NPG
//          rows when sets were read. May move arrays.
// Blocks:  writes NPG (0 first); reads NIP (22, set by MLDATOS). IESTADO 1 after a failure of LPROPE.
// Returns: 0 done (the state word tells a failure of the lines; a section without sets leaves both
//          arrays as made, for MLDATOS to refuse); 1 a store operation failed.
int bloque_propiedades() {
    EstadoModelo& m = estado_modelo;
    VERIFICA(m.NIP == kValoresPropiedad, "NIP is 22");
    m.NPG = 0;
    int libres = 0, posicion = 0;
    if (store::HUECO("D", libres, posicion) != 0) return 1;
    const std::int32_t n =
        std::min(libres / (m.NIP + kHolguraPorConjunto) - kConjuntosLibres, capacidades.MAXPRO);
    if (si::con_prefijo_compartido([&] { return store::CREA_C(kProe, "D", n, m.NIP, 1, posicion); }) != 0 ||
        store::CREA_C(kEpre, "A8", n, 2, 1, posicion) != 0)
        return 1;
    catalogues::PERFIL("ABRE");
    if (LPROPE(n, m.NPG, m.NIP, store::control_problema.SISUNI.vista()) != 0 ||
        store::estado_general.IESTADO != 0 || m.NPG < 1)
        return 0;
    return store::REDUCE(kEpre, n - m.NPG, 0, 0) != 0 || store::REDUCE(kProe, n - m.NPG, 0, 0) != 0 ? 1 : 0;
}

// LPROPE = Lee las PROPiedades geométricas de Elementos: the lines of the section, from the file's
// position to the line that ends it (its first field begins with "*" or ">"), which stays current.
//   n      [in]  rows of PROE and EPRE: set numbers 1..n
//   npg    [out] the highest set number defined (0 until the section ends)
//   nip    [in]  values per set, 22
//   sisuni [in]  unit system of the catalogue values
// Store:   writes rows of PROE and EPRE; columns a line does not give keep their contents.
// Blocks:  IESTADO 1 on the error exit, or at the section's end after a missing range file or profile.
// Returns: 0 the section ended (a count of definitions other than the highest number is warned about);
//          1 the error exit: field 1 no number or list, a number below 1 or above n, a bad number field
//          or Beta, an unexpected CARPRO answer, a named list not recovered or the end of the file, shown
//          with the line.
// Notes:   word lines other than "MODIFICAR PROPIEDADES" (offset from field 3) are skipped.
int LPROPE(std::int32_t n, std::int32_t& npg, std::int32_t nip, std::string_view sisuni) {
    VERIFICA(nip == kValoresPropiedad, "NIP is 22");
    const input::LectorLineas& ll = input::lector_lineas;
    EstadoLprope e;
    e.n = n;
    e.sistema = sisuni;
    npg = 0;
    auto error = [] {
        si::error_de_linea(msj::kErrorLprope);
        return 1;
    };
    si::Numeros numeros;
    for (;;) {
        if (input::LEELIN() != 0) return error();
        if (ni::es_tipo(1, input::kAlfa)) {
            if (ni::es_clave(1, "MODI") && ni::es_clave(2, "PROP")) {
                if (ll.NCAMPOS < 3)
                    store::AVISOS("SEGUIR", msj::kFaltanDatosPropiedades);
                else if (input::comprueba_numeros(3, 3) != 0)
                    return error();
                else
                    e.desplazamiento = ll.IVALCAM(3);
            } else if (ni::fin_de_seccion()) {
                cierra_seccion(e);
                npg = static_cast<std::int32_t>(e.mas_alto);
                return 0;
            }
            continue;
        }
        const si::Campo1 campo1 = si::lee_numeros(e.desplazamiento, numeros);
        if (campo1 == si::Campo1::lista_fallida) return error();
        if (campo1 == si::Campo1::no_entero) {
            store::AVISOS("SEGUIR", msj::kElementoEntero);
            return error();
        }
        if (numeros.menor < 1) {
            store::AVISOS("SEGUIR", msj::kElementoPositivo);
            return error();
        }
        if (numeros.mayor > n) {
            ni::avisa({msj::kMemoriaLectura,
                       ni::con_numero(msj::kParaAlmacenar, numeros.mayor, 4) +
                           std::string(msj::kPropiedadesElementos),
                       ni::con_numero(msj::kMaximoPropiedades, n, 4)});
            return error();
        }
        const int r =
            ni::es_tipo(2, input::kAlfa) ? propiedad_de_perfil(e, numeros) : propiedad_numerica(e, numeros);
        if (r != 0) return error();
        e.cuenta += static_cast<std::int64_t>(numeros.lista.size());
        e.mas_alto = std::max(e.mas_alto, numeros.mayor);
    }
}

// seccion_girada: whether the angle Beta turns a set's y and z values: the reader exchanges the pairs of
// kParesGiro of a profile turned by exactly +-90 degrees, the only turns besides 0 it accepts.
bool seccion_girada(double beta) { return std::abs(beta) == kGiroRecto; }

// orienta_seccion: a set's values as a profile catalogue gives them into the local axes of its bars, the
// one turn that the reader of the sets and the design's writers of catalogue profiles share.
//   valores [in/out] the 22 values of the set in the order of the PROE columns, Beta the last; the pairs of
//                    kParesGiro exchanged when Beta turns the set (seccion_girada), else left as given
void orienta_seccion(std::span<double, kValoresPropiedad> valores) {
    if (!seccion_girada(valores[kColumnaBeta - 1])) return;
    for (const auto& [a, b] : kParesGiro)
        std::swap(valores[static_cast<std::size_t>(a - 1)], valores[static_cast<std::size_t>(b - 1)]);
}

// seccion_local: a property set in the local axes of its bars, the one reading of a set that the bars'
// matrices and their stresses share (the stress listings, maps, dialogs and envelopes read those stresses).
//   proe  [in] PROE by columns of filas rows, at least kValoresPropiedad columns
//   filas [in] rows of proe, >= p;  p [in] the set, 1-based
// Returns: the pairs as stored (already in local axes); the extents of the section's rectangle, b along
//          local y and h along local z, exchanged when Beta turns the set (seccion_girada).
SeccionLocal seccion_local(std::span<const double> proe, int filas, int p) {
    VERIFICA(p >= 1 && p <= filas && std::ssize(proe) >= std::int64_t{kValoresPropiedad} * filas,
             "the set lies in PROE");
    const auto v = [&](int k) { return proe[static_cast<std::size_t>((k - 1) * filas + p - 1)]; };
    SeccionLocal s{.A = v(1),
                   .Ay = v(2),
                   .Az = v(3),
                   .It = v(4),
                   .Iy = v(5),
                   .Iz = v(6),
                   .Wy = v(9),
                   .Wz = v(10),
                   .De = v(15),
                   .girada = seccion_girada(v(kColumnaBeta))};
    const double b = v(kPrimeraDimension), h = v(kPrimeraDimension + 1);
    s.lado_y = s.girada ? h : b;
    s.lado_z = s.girada ? b : h;
    return s;
}

// SEPGAMA = SEPara la GAMA: splits a catalogue reference written as one word, NAME_PART, at its first
// underscore.
//   especificacion [in]  the word, its first 12 characters count
//   gama           [out] the part before the underscore (1 to 8 characters), blank on a refusal
//   designacion    [out] the part after it (1 to 12 characters, trailing blanks dropped), blank on a
//                        refusal
// Notes:   no underscore, or 0 or more than 8 characters before it: "* ATENCION * Especificación de gama
//          incorrecta:" and the word; nothing after it: "* ATENCION * Especificacion de componente
//          incorrecta:" and the word (mode SEGUIR). Characters are bytes (Windows-1252).
void SEPGAMA(std::string_view especificacion, store::Texto<8>& gama, store::Texto<12>& designacion) {
    gama = "";
    designacion = "";
    const std::string_view palabra = store::recorta(especificacion.substr(0, 12));
    const std::size_t p = palabra.find('_');
    if (p == std::string_view::npos || p == 0 || p > store::Texto<8>::size()) {
        store::AVISOS("SEGUIR", std::string(msj::kGamaIncorrecta) + std::string(palabra));
        return;
    }
    const std::string_view resto = palabra.substr(p + 1);
    if (resto.empty()) {
        store::AVISOS("SEGUIR", std::string(msj::kComponenteIncorrecta) + std::string(palabra));
        return;
    }
    gama = palabra.substr(0, p);
    designacion = resto;
}

}  // namespace model
