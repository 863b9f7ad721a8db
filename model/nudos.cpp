// model/nudos.cpp: the node query InfNudos (node type, internal number of a label, coordinates,
// equation numbers and restraints of a node, by order word) and the node classification eDefTipoNudo
// (by the kinds of the bars that meet at each node). InfNudos is called by the view, the dialogs, the
// checks, the stress getters and the sensitivities; eDefTipoNudo by MLDATOS once per model load. They
// call the store (prefixes, BUSCA, EXISTE), the element query Inf_elems and the message routines.
// Store: reads NUDI ("Korv90  "), COOR and NECU (from "Pontrek "). Blocks: reads NU, NUMAX, NDIM, NGDL,
// NE; writes TIPN of EstadoModelo and IESTADO.
#include "model/nudos.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos_interno.h"
#include "store/store.h"

namespace model {

namespace {

namespace msj = mensaje_nudos;

// The two-line message of a refused node or order, then "En Información de nudos (einf_nudos)".
int falla_consulta(std::string_view segunda_linea) {
    nudos_interno::avisa({msj::kEnInformacion, segunda_linea});
    store::AVISOS("ATENCION_NoA", msj::kEnEinfNudos);
    return 1;
}

// The node type after one more bar meets the node: pin-jointed (articulada) or rigid-jointed.
std::int32_t con_barra(std::int32_t tipo, bool articulada) {
    const std::int32_t propio = articulada ? 1 : 2;
    const std::int32_t otro = articulada ? 2 : 1;
    if (tipo == 0 || tipo == propio) return propio;
    if (tipo == otro) return 12;
    return tipo;
}

}  // namespace

// InfNudos = INFormación de NUDOS: answers an order word about one node (or about all nodes).
//   nudo   [in]  internal number 1..NU; for "NUDI" a label 1..NUMAX
//   orden  [in]  4 characters, compared whole and as written:
//                "TIPN" entero(1) = the node type TIPN(nudo), 1 while TIPN is not allocated
//                "NUDI" entero(1) = NUDI(nudo), the engine's internal number of the label, 0 unused
//                "COOR" real(1..NDIM) = the node's coordinates; with texto "VECT" real(1..NU x NDIM) =
//                       the whole of COOR, column after column
//                "CX  ", "CY  ", "CZ  " real(1) = one coordinate
//                "GDLN" entero(1..NGDL) = the node's equation numbers NECU(nudo, j)
//                "REST" entero(1..NGDL) = 1 where the degree of freedom is restrained (NECU <= 0), else 0
//                "RESC" texto(1..12) = the names of the restrained degrees of freedom one after another,
//                       blank after them
//   entero [out] NGDL integers for "GDLN" and "REST", else 1
//   real   [out] NDIM doubles for "COOR" (NU x NDIM with "VECT"), else 1
//   texto  [in,out] "VECT" in its first 4 characters asks the whole table; 12 characters for "RESC"
// Store:   finds NUDI under "Korv90  ", COOR (the program's shared table) and NECU under "Pontrek ".
// Blocks:  reads NU, NUMAX, NDIM, NGDL, TIPN of EstadoModelo; the caller's prefix is current on return.
// Returns: 0 answered; 1 a lookup failed (NUDI or COOR missing: the store's warning line), NECU missing
//          for "GDLN", "REST" or "RESC" (two records of the errors file), a node outside its range or
//          an unknown order (two lines shown, then "En Información de nudos (einf_nudos)").
// Notes:   the arrays are looked up on every call, so the answers follow any move of the store.
int InfNudos(std::int32_t nudo, std::string_view orden, std::span<std::int32_t> entero,
             std::span<double> real, std::span<char> texto) {
    const EstadoModelo& m = estado_modelo;
    const store::Texto<4> o{orden};
    const store::PrefijoPrestado guarda;
    int posicion = 0;
    if (guarda.estado() != 0 || store::PONPREF(kPrefijoMotor1, kPrefijoMotor2) != 0 ||
        store::BUSCA(kNudi, posicion) != 0)
        return 1;
    const auto nudi = store::vista<std::int32_t>(kNudi);
    if (store::PONPREF(kPrefijoPrograma1, kPrefijoPrograma2) != 0 || store::BUSCA(kCoor, posicion) != 0)
        return 1;
    const auto coor = store::vista<double>(kCoor);
    int existe_necu = 0;
    if (store::EXISTE(kNecu, existe_necu) != 0) return 1;
    const std::span<std::int32_t> necu =
        existe_necu != 0 ? store::vista<std::int32_t>(kNecu) : std::span<std::int32_t>{};
    if (existe_necu == 0 && (o == "REST" || o == "GDLN" || o == "RESC")) {
        input::registra_err({msj::kErrorInfNudos});
        input::registra_err({msj::kOrdenNecu, o.vista(), msj::kSinNecu});
        return 1;
    }

    const std::int32_t limite = o == "NUDI" ? m.NUMAX : m.NU;
    if (nudo < 1 || nudo > limite)
        return falla_consulta(std::string(msj::kOrden) + std::string(o.vista()) + std::string(msj::kNudo) +
                              fileio::edita_i(nudo, 5) + std::string(msj::kNoValido));
    const auto i = static_cast<std::size_t>(nudo - 1);
    const auto filas_coor = static_cast<std::size_t>(coor.size() / static_cast<std::size_t>(m.NDIM));
    VERIFICA(filas_coor >= static_cast<std::size_t>(m.NU), "COOR holds NU rows");
    auto coordenada = [&](int k) { return coor[static_cast<std::size_t>(k - 1) * filas_coor + i]; };
    auto ecuacion = [&](int j) {
        const std::size_t filas = necu.size() / static_cast<std::size_t>(m.NGDL);
        VERIFICA(filas >= static_cast<std::size_t>(m.NU), "NECU holds NU rows");
        return necu[static_cast<std::size_t>(j - 1) * filas + i];
    };

    if (o == "TIPN") {
        entero[0] = i < m.TIPN.size() ? m.TIPN[i] : 1;
    } else if (o == "NUDI") {
        VERIFICA(nudi.size() >= static_cast<std::size_t>(m.NUMAX), "NUDI holds NUMAX labels");
        entero[0] = nudi[i];
    } else if (o == "COOR" && texto.size() >= 4 && store::iguales_k({texto.data(), 4}, "VECT", 4)) {
        VERIFICA(real.size() >= coor.size(), "the answer holds the whole coordinate table");
        std::copy(coor.begin(), coor.end(), real.begin());
    } else if (o == "COOR") {
        VERIFICA(real.size() >= static_cast<std::size_t>(m.NDIM), "the answer holds NDIM coordinates");
        for (int k = 1; k <= m.NDIM; ++k) real[static_cast<std::size_t>(k - 1)] = coordenada(k);
    } else if (o == "CX" || o == "CY" || o == "CZ") {
        const int k = o.c[1] - 'X' + 1;
        VERIFICA(k <= m.NDIM, "the coordinate asked exists");
        real[0] = coordenada(k);
    } else if (o == "GDLN" || o == "REST") {
        VERIFICA(entero.size() >= static_cast<std::size_t>(m.NGDL), "the answer holds NGDL integers");
        for (int j = 1; j <= m.NGDL; ++j)
            entero[static_cast<std::size_t>(j - 1)] = o == "REST" ? (ecuacion(j) <= 0 ? 1 : 0) : ecuacion(j);
    } else if (o == "RESC") {
        VERIFICA(texto.size() >= 12, "the answer holds 12 characters");
        std::string nombres;
        for (int j = 1; j <= m.NGDL; ++j)
            if (ecuacion(j) <= 0) nombres += kGradosLibertad[static_cast<std::size_t>(j - 1)];
        store::asigna(texto.first(12), nombres);
    } else {
        return falla_consulta(std::string(msj::kOrden) + std::string(o.vista()) +
                              std::string(msj::kNoValida));
    }
    return 0;
}

// eDefTipoNudo = Define el TIPO de cada NUDO: classifies every node by the bars that meet at it.
// Blocks:  TIPN of EstadoModelo: freed when its length is not NU, then allocated with NU zeros when it
//          is not; each entry becomes 3 (plane-stress model) or 4 (plane-strain model) when element 1 is a
//          plane element, else 0 no bar, 1 pin-jointed bars only, 2 rigid-jointed bars only, 12 both.
//          Reads NU, NE; IESTADO 1 on failure (expects 0 on entry, as the reader leaves it).
// Notes:   asks the element query for the kind of element 1 ("TIPA"), then for the nodes ("NNE ",
//          "NUDS" with "VECT") and kinds ("TIPA" with "VECT") of every element. A failure of the query
//          (its result or IESTADO) shows "En eDefTipoNudo"; a model without elements fails there.
void eDefTipoNudo() {
    EstadoModelo& m = estado_modelo;
    std::int32_t& iestado = store::estado_general.IESTADO;
    store::EscBarraEstado(kPanelEstado, "TEXTO", msj::kEstadoTiposNudo, 0);
    if (m.TIPN.size() != static_cast<std::size_t>(std::max(m.NU, 0)))
        std::vector<std::int32_t>().swap(m.TIPN);
    if (m.TIPN.empty()) m.TIPN.assign(static_cast<std::size_t>(std::max(m.NU, 0)), 0);
    auto falla = [] { nudos_interno::falla_con(msj::kEnDefTipoNudo); };
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 4> palabras{};
    if (Inf_elems(1, "TIPA", entero, real, palabras) != 0 || iestado != 0) return falla();
    if (palabras[0] == "EPTP" || palabras[0] == "EPDP") {
        std::ranges::fill(m.TIPN, palabras[0] == "EPTP" ? 3 : 4);
        return;
    }
    std::array<std::int32_t, 1> nne{};
    if (Inf_elems(1, "NNE ", nne, real, palabras) != 0 || iestado != 0) return falla();
    const auto ne = static_cast<std::size_t>(std::max(m.NE, 0));
    std::vector<std::int32_t> nudos(ne * static_cast<std::size_t>(std::max(nne[0], 2)), 0);
    std::vector<std::int32_t> clases(ne, 0);
    std::vector<store::Texto<4>> tipos(std::max<std::size_t>(ne, 4));
    std::array<store::Texto<4>, 4> vect{store::Texto<4>{"VECT"}};
    tipos[0] = "VECT";
    if (Inf_elems(1, "NUDS", nudos, real, vect) != 0 || iestado != 0 ||
        Inf_elems(1, "TIPA", clases, real, tipos) != 0 || iestado != 0)
        return falla();
    for (std::size_t e = 0; e < ne; ++e) {
        const bool articulada = tipos[e] == "BNAE";
        if (!articulada && tipos[e] != "BNRE") continue;
        for (const std::int32_t n : {nudos[e], nudos[ne + e]})
            if (n >= 1 && n <= m.NU)
                m.TIPN[static_cast<std::size_t>(n - 1)] =
                    con_barra(m.TIPN[static_cast<std::size_t>(n - 1)], articulada);
    }
}

}  // namespace model
