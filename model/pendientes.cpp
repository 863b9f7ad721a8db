// model/pendientes.cpp: stand-ins of the section readers and the element query that this folder does not
// hold yet (element groups, loads, combinations, envelopes, element query). Each reads nothing, creates
// nothing and succeeds, so that the model data reader runs its whole order; the counts stay as the reader
// set them (0); the element query answers only what the node classification asks, from IGRU and INFE.
// Each goes when its real routine arrives.
#include "model/estado.h"
#include "store/store.h"

namespace model {

void ELELEM() {}

void MLCARG() {}

void MLCOMB() {}

void MLENVO() {}

// Inf_elems, until the element query is built: answers the orders of the node classification from the
// group table IGRU and the element table INFE (shared) when both exist: "TIPA" (the kind code and word of
// the element's group, or of every element with "VECT"), "NNE" (nodes per element of group 1) and
// "NUDS" (the element's nodes, or every element's with "VECT", column after column). Without the two
// arrays, and for any other order, it answers nothing and succeeds.
int Inf_elems(int elemento, std::string_view orden, std::span<std::int32_t> entero, std::span<double>,
              std::span<store::Texto<4>> texto) {
    constexpr store::Nombre kInfe{"INFE"};
    int filas = 0, columnas = 0, planos = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (!store::EXISTE_B(kIgru) || !store::EXISTE_B(kInfe) ||
        store::TAMANO(kInfe, filas, columnas, planos, tipo, palabras) != 0)
        return 0;
    const auto igru = store::vista<std::int32_t>(kIgru);
    const auto infe = store::vista<std::int32_t>(kInfe);
    const auto grupos = static_cast<std::int64_t>(igru.size() / 4);
    auto clase = [&](std::int64_t e, store::Texto<4>& palabra) {
        std::int64_t g = 0, total = igru[1];
        while (g + 1 < grupos && total < e) total += igru[static_cast<std::size_t>(4 * ++g + 1)];
        const std::int32_t k = igru[static_cast<std::size_t>(4 * g)];
        palabra = k == 1                                           ? "BNAE"
                  : k == 2                                         ? "BNRE"
                  : igru[static_cast<std::size_t>(4 * g + 2)] == 2 ? "EPDP"
                                                                   : "EPTP";
        return k;
    };
    const std::int64_t nne = igru[0] == 3 ? igru[3] : 2;
    const bool vect = !texto.empty() && texto[0] == "VECT";
    if (orden.substr(0, 4) == "TIPA") {
        if (!vect) entero[0] = clase(elemento, texto[0]);
        for (std::int64_t i = 1; vect && i <= filas; ++i)
            entero[static_cast<std::size_t>(i - 1)] = clase(i, texto[static_cast<std::size_t>(i - 1)]);
    } else if (orden.substr(0, 3) == "NNE") {
        entero[0] = static_cast<std::int32_t>(nne);
    } else if (orden.substr(0, 4) == "NUDS") {
        for (std::int64_t k = 0; k < nne; ++k)
            for (std::int64_t i = vect ? 0 : elemento - 1; i < (vect ? filas : elemento); ++i)
                entero[static_cast<std::size_t>(vect ? k * filas + i : k)] =
                    infe[static_cast<std::size_t>(k * filas + i)];
    }
    return 0;
}

}  // namespace model
