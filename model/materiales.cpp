// model/materiales.cpp: the section ">MATERIALES" of the model data file: numbered materials given by
// eight values (E, G, Nu, Rho, Alfa, SigE, SigC, SigP, with G or Nu completed from the other and SigC,
// SigP defaulting to SigE) or by a material and grade of a material catalogue (".BDM"). The block is run
// by MLDATOS once the header was found; it calls the line reader (LEELIN, LECLISTA, RECLIS), the store
// (HUECO, CREA_C, REDUCE, BORRA, prefixes), the profile library and CARPRO, and the message routines.
// Store: creates PROM and MATS under "########". Blocks: writes NPM of EstadoModelo and IESTADO; reads
// NIM, Capacidades.MAXMAT, ControlProblema.SISUNI.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "catalogues/catalogues.h"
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

using ValoresMaterial = std::array<double, kValoresMaterial>;

// The capacity message: a material number above the rows of the arrays.
void avisa_capacidad(std::int32_t n, std::int64_t ultimo) {
    const std::string disponible = std::string(msj::kDisponible) + std::to_string(n) +
                                   std::string(msj::kNecesaria) + std::to_string(ultimo);
    ni::avisa({msj::kMemoriaMateriales, disponible});
}

// Writes the values and the two names of every listed material.
void guarda_material(const si::Numeros& numeros, std::int32_t n, std::string_view nombre,
                     std::string_view calidad) {
    const auto mats = store::vista<store::Texto<12>>(kMats);
    for (const std::int64_t i : numeros.lista) {
        mats[si::indice(i, 1, n)] = nombre;
        mats[si::indice(i, 2, n)] = calidad;
    }
}

// Writes value j of every listed material.
void guarda_valor(const si::Numeros& numeros, std::int32_t n, int j, double valor) {
    const auto prom = store::vista<double>(kProm);
    for (const std::int64_t i : numeros.lista) prom[si::indice(i, j, n)] = valor;
}

// A material line of numbers: the eight values of fields 2 to 9 (absent ones 0), checked, completed and
// stored for every listed number. Returns 0 stored, 1 refused (a value that is no number, negative or past
// input::kMayorFactorizable: messages shown, nothing stored).
int material_numerico(const si::Numeros& numeros, std::int32_t n) {
    const input::LectorLineas& ll = input::lector_lineas;
    const int campos = ll.NCAMPOS;
    if (input::comprueba_numeros(2, kValoresMaterial + 1, input::kMayorFactorizable) != 0) return 1;
    ValoresMaterial v{};
    for (int k = 2; k <= kValoresMaterial + 1; ++k)
        if (ni::es_numero(k)) v[static_cast<std::size_t>(k - 2)] = ll.DVALCAM(k);
    if (campos < 2) store::AVISOS("SEGUIR", msj::kMenosDatosMaterial);
    bool falta = false;
    if (numeros.menor < 1) {
        store::AVISOS("SEGUIR", msj::kMaterialPositivo);
        falta = true;
    }
    for (std::size_t j = 0; j < msj::kMaterialNegativo.size(); ++j)
        if (v[j] < 0.0) {
            store::AVISOS("SEGUIR", msj::kMaterialNegativo[j]);
            falta = true;
        }
    if (falta) return 1;
    if (numeros.mayor > n) {
        avisa_capacidad(n, numeros.mayor);
        return 1;
    }
    double& E = v[0];
    double& G = v[1];
    double& Nu = v[2];
    const double SigE = v[5];
    if (campos < 8) v[6] = SigE;  // SigC
    if (campos < 9) v[7] = SigE;  // SigP
    if (G == 0.0 && Nu > 0.0)
        G = 0.5 * E / (1.0 + Nu);
    else if (G > 0.0 && Nu == 0.0)
        Nu = 0.5 * E / G - 1.0;
    // A stored file may hold such a material unused: it is warned about, not refused.
    if (!(E > 0.0)) input::avisa_linea({msj::kMaterialSinE});
    if (!(G > 0.0)) input::avisa_linea({msj::kMaterialSinG});
    if (!(Nu > -1.0 && Nu < 0.5)) input::avisa_linea({msj::kMaterialPoisson});
    guarda_material(numeros, n, kSinNombre, kSinNombre);
    for (int j = 1; j <= kValoresMaterial; ++j)
        guarda_valor(numeros, n, j, v[static_cast<std::size_t>(j - 1)]);
    return 0;
}

// A material line naming a catalogue material and grade: the names, then each value from CARPRO
// converted to the unit system, for every listed number. Returns 0 done (missing file, grade or property
// reported), 1 refused or an unexpected answer of CARPRO.
int material_de_catalogo(const si::Numeros& numeros, std::int32_t n) {
    const input::LectorLineas& ll = input::lector_lineas;
    if (numeros.menor < 1) {
        store::AVISOS("SEGUIR", msj::kMaterialPositivo);
        return 1;
    }
    if (numeros.mayor > n) {
        avisa_capacidad(n, numeros.mayor);
        return 1;
    }
    store::Texto<12> nombre, calidad;
    if (ll.NCAMPOS >= 3) {
        nombre = ll.TXT12CAM(2).vista();
        calidad = ll.TXT12CAM(3).vista();
    } else {
        store::Texto<8> gama;
        SEPGAMA(ll.TXT12CAM(2).vista(), gama, calidad);
        nombre = gama.vista();
    }
    guarda_material(numeros, n, nombre.vista(), calidad.vista());
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    for (int j = 1; j <= kValoresMaterial; ++j) {
        const store::Texto<4> rotulo(kRotulosMaterial[static_cast<std::size_t>(j - 1)]);
        int estado = 0;
        double valor = 0.0;
        catalogues::CARPRO(nombre.vista(), calidad.vista(), rotulo.vista(), sistema, "SI", estado, valor,
                           catalogues::kExtensionMateriales);
        if (estado == 0) {
            guarda_valor(numeros, n, j, valor);
        } else if (estado == 1) {
            store::AVISOS("SEGUIR", std::string(msj::kSinArchivoMaterial) + std::string(nombre.vista()));
            break;
        } else if (estado == 2) {
            break;  // CARPRO has reported the grade and set IESTADO
        } else if (estado == 3) {
            guarda_valor(numeros, n, j, 0.0);
            const std::string calidad_de = std::string(msj::kDeLaCalidad) + std::string(calidad.vista()) +
                                           std::string(msj::kDelMaterial) + std::string(nombre.vista());
            ni::avisa({std::string(msj::kSinPropiedadMaterial) + std::string(rotulo.vista()), calidad_de});
        } else {
            return 1;
        }
    }
    return 0;
}

}  // namespace

// bloque_materiales: the materials block, once ">MATERIALES" was located: sizes and creates PROM and
// MATS, opens the profile library, reads the section with LMATER and trims the arrays to NPM rows.
// Store:   MATS (A12, n x 2) and PROM (D, n x NIM) made zero-filled under "########", n the smaller of
//          the free room for doubles over NIM and MAXMAT; then reduced to NPM rows, or deleted when NPM
//          is 0 (also after a failure of LMATER). May move arrays.
// Blocks:  writes NPM (0 first); reads NIM (8, set by MLDATOS). IESTADO 1 after a failure of LMATER.
// Returns: 0 done (the state word tells a failure of the lines); 1 a store operation failed.
int bloque_materiales() {
    EstadoModelo& m = estado_modelo;
    VERIFICA(m.NIM == kValoresMaterial, "NIM is 8");
    m.NPM = 0;
    int libres = 0, posicion = 0;
    if (store::HUECO("D", libres, posicion) != 0) return 1;
    const std::int32_t n = std::min(libres / m.NIM, capacidades.MAXMAT);
    if (si::con_prefijo_compartido([&] {
            return store::CREA_C(kMats, "A12", n, 2, 1, posicion) != 0 ||
                           store::CREA_C(kProm, "D", n, m.NIM, 1, posicion) != 0
                       ? 1
                       : 0;
        }) != 0)
        return 1;
    catalogues::PERFIL("ABRE");
    static_cast<void>(LMATER(n, m.NPM, m.NIM));  // a failure is in IESTADO; the arrays are trimmed anyway
    if (m.NPM < 1) return store::BORRA(kProm) != 0 || store::BORRA(kMats) != 0 ? 1 : 0;
    return store::REDUCE(kProm, n - m.NPM, 0, 0) != 0 || store::REDUCE(kMats, n - m.NPM, 0, 0) != 0 ? 1 : 0;
}

// LMATER = Lee los MATERiales: the lines of the section, from the file's position to the line that ends
// it (its first field begins with "*" or ">"), which stays the current line.
//   n   [in]  rows of PROM and MATS: material numbers 1..n
//   npm [out] the highest material number defined so far (also after the error exit)
//   nim [in]  values per material, 8
// Store:   writes rows of PROM and MATS (a number given twice keeps its later definition).
// Blocks:  IESTADO 1 on the error exit; CARPRO sets it for a grade missing from its catalogue.
// Returns: 0 the section ended (a count of definitions other than the highest number is warned about);
//          1 the error exit: a number below 1 or above n, a negative value, an unexpected CARPRO answer,
//          a named list not recovered or the end of the file, shown with the line.
// Notes:   a field 1 that is no number or list is reported and its line skipped; word lines other than
//          "MODIFICAR MATERIALES" (offset from field 3) are skipped.
int LMATER(std::int32_t n, std::int32_t& npm, std::int32_t nim) {
    VERIFICA(nim == kValoresMaterial, "NIM is 8");
    const input::LectorLineas& ll = input::lector_lineas;
    std::int32_t desplazamiento = 0;
    std::int64_t cuenta = 0;
    npm = 0;
    auto error = [] {
        si::error_de_linea(msj::kErrorLmater);
        return 1;
    };
    si::Numeros numeros;
    for (;;) {
        if (input::LEELIN() != 0) return error();
        if (ni::es_tipo(1, input::kAlfa)) {
            if (ni::es_clave(1, "MODI") && ni::es_clave(2, "MATE")) {
                if (ll.NCAMPOS < 3)
                    store::AVISOS("SEGUIR", msj::kFaltanDatosMateriales);
                else if (input::comprueba_numeros(3, 3) != 0)
                    return error();
                else
                    desplazamiento = ll.IVALCAM(3);
            } else if (ni::fin_de_seccion()) {
                if (cuenta != npm)
                    ni::avisa({ni::con_numero(msj::kMaterialesDefinidos, cuenta, 4) +
                                   ni::con_numero(msj::kMasAltoDefinido, npm, 4),
                               msj::kNumeracionNoValida});
                return 0;
            }
            continue;
        }
        const si::Campo1 campo1 = si::lee_numeros(desplazamiento, numeros);
        if (campo1 == si::Campo1::lista_fallida) return error();
        if (campo1 == si::Campo1::no_entero) {
            ni::avisa({msj::kMaterialEntero, input::linea_leida()});
            continue;
        }
        const int r =
            ni::es_tipo(2, input::kAlfa) ? material_de_catalogo(numeros, n) : material_numerico(numeros, n);
        if (r != 0) return error();
        cuenta += static_cast<std::int64_t>(numeros.lista.size());
        npm = static_cast<std::int32_t>(std::max<std::int64_t>(npm, numeros.mayor));
    }
}

}  // namespace model
