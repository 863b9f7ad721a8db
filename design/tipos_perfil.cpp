// design/tipos_perfil.cpp: the profile type codes of discrete design split into a catalogue range
// (GAMAD) and a design condition (COND) for the profile selection; CONDIS also creates IDPERF, which
// the discrete design fills. Called by the design-data reader for the discrete execution types; calls
// the store (lookup, creation) and ERRIRR. Arrays: TIPP (read); GAMAD, COND, IDPERF (created).
#include <string>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "store/store.h"

namespace design {

namespace {

// The condition ".d" or ".dd" of an angle code: c4 alone when c3 is "0".
std::string condicion_angulo(std::string_view codigo) {
    const char c3 = store::caracter(codigo, 2), c4 = store::caracter(codigo, 3);
    return c3 == '0' ? std::string{'.', c4} : std::string{'.', c3, c4};
}

// Whether the third and fourth characters of a code are digits (the leg "dd" of an angle code).
bool digitos_angulo(std::string_view codigo) {
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    return digito(store::caracter(codigo, 2)) && digito(store::caracter(codigo, 3));
}

// Range and condition of one code; false when no row of the table matches (an angle code whose leg is not
// two digits, "LSXX", matches none: no profile would meet its condition).
bool decodifica(std::string_view codigo, std::string& gama, std::string& condicion) {
    const auto es = [&](std::string_view palabra) { return store::iguales_k(codigo, palabra, 4); };
    const auto empieza = [&](std::string_view palabra) {
        return store::iguales_k(codigo, palabra, palabra.size());
    };
    if (es("LS00")) {
        gama = condicion = "L";
    } else if (empieza("LS") && digitos_angulo(codigo)) {
        gama = "L", condicion = condicion_angulo(codigo);
    } else if (es("LC00")) {
        gama = condicion = "LC";
    } else if (empieza("LC") && digitos_angulo(codigo)) {
        gama = "LC", condicion = condicion_angulo(codigo);
    } else if (es("TUBV")) {
        gama = "TUBV", condicion = "T";
    } else if (empieza("TUB")) {
        // A tube of the wall of its fourth character in mm: the labels "<De>x<t>" whose wall begins with
        // that digit ("x4." picks 4.0 mm walls); any other fourth character admits every tube.
        const char c4 = store::caracter(codigo, 3);
        gama = "TUBV", condicion = c4 >= '0' && c4 <= '9' ? std::string{'x', c4, '.'} : std::string{"T"};
    } else if (es("MIPE")) {
        gama = condicion = "MIPE";
    } else if (empieza("IPE")) {
        gama = condicion = "IPE";
    } else if (es("IPND")) {
        gama = condicion = "IPND";
    } else if (es("IPNC")) {
        gama = condicion = "IPNC";
    } else if (empieza("IPN")) {
        gama = condicion = "IPN";
    } else if (empieza("HEB")) {
        gama = condicion = "HEB";
    } else if (es("UPNC")) {
        gama = condicion = "UPNC";
    } else if (es("UPNP")) {
        gama = condicion = "UPNP";
    } else if (empieza("UPN")) {
        gama = condicion = "UPN";
    } else {
        return false;
    }
    return true;
}

}  // namespace

// ECONDIS = Ejecuta CONDIS: GAMAD(i) and COND(i) of the codes TIPP(1..n), blank padded.
//   n [in] rows; TIPP [in]; GAMAD, COND [out] rows 1..n written in order
// Returns: 0 done; 1 a code that matches no row (its three errors-file lines, ERRIRR "ECONDIS"): the rows
//          before it stay written, the others keep theirs.
int ECONDIS(int n, std::span<const store::Texto<4>> TIPP, std::span<store::Texto<8>> GAMAD,
            std::span<store::Texto<12>> COND) {
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        std::string gama, condicion;
        if (!decodifica(TIPP[k].vista(), gama, condicion)) {
            input::registra_err({mensaje_dis::kErrorLargo});
            input::registra_err({mensaje_dis::kTipoAstSangrada, TIPP[k].vista(), mensaje_dis::kNoValidoAst});
            input::registra_err({mensaje_dis::kPropiedadDiseno, i});
            store::ERRIRR("ECONDIS");
            return 1;
        }
        GAMAD[k] = gama;
        COND[k] = condicion;
    }
    return 0;
}

// tipo_discreto: whether a profile type code of discrete design names a catalogue range (ECONDIS's rows):
// the design-data reader refuses any other at its line.
bool tipo_discreto(std::string_view codigo) {
    std::string gama, condicion;
    return decodifica(codigo, gama, condicion);
}

// CONDIS = CONDiciones de DISeño: creates GAMAD (A8), COND and IDPERF (A12), n x 1 x 1 each, n the
//   first extent of TIPP; GAMAD and COND blank, then ECONDIS on every code.
// Store:   reads TIPP; creates GAMAD, COND, IDPERF under the current prefix.
// Notes:   TIPP missing or a creation refused (an array of that name exists, no room): ERRIRR "CONDIS",
//          nothing decoded.
void CONDIS() {
    Extension tipp;
    int posicion = 0;
    if (busca_extension(catalogues::kTipoSeccion, tipp) != 0 ||
        store::CREA(kGamaPropiedad, "A8", tipp.nf, 1, 1, posicion) != 0 ||
        store::CREA(kCondicionPropiedad, "A12", tipp.nf, 1, 1, posicion) != 0 ||
        store::CREA(kPerfilElegido, "A12", tipp.nf, 1, 1, posicion) != 0)
        return store::ERRIRR("CONDIS");
    const auto GAMAD = store::vista<store::Texto<8>>(kGamaPropiedad);
    const auto COND = store::vista<store::Texto<12>>(kCondicionPropiedad);
    std::fill(GAMAD.begin(), GAMAD.end(), store::Texto<8>{});
    std::fill(COND.begin(), COND.end(), store::Texto<12>{});
    static_cast<void>(
        ECONDIS(tipp.nf, store::vista<const store::Texto<4>>(catalogues::kTipoSeccion), GAMAD, COND));
}

}  // namespace design
