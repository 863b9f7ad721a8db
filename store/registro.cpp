// store/registro.cpp: clean creation of work arrays (CREA_C), the registry of positions that routines
// keep between calls (REGPMD, and its marking by the compaction), the memory probe MEMDIS and EXISTE_B.
// Called by every subsystem that makes work arrays or keeps positions, by COMPAD (marks) and by the
// analysis memory plan (MEMDIS). Calls the lookup, CREA, BORRA, AVISOS and os::memoria_disponible.
// Touches RegistroPosiciones, SondaMemoria, the store words of the arrays it clears and LineaMensaje.
#include <string>

#include "platform/os/os.h"
#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

SondaMemoria sonda_memoria;

namespace {

constexpr std::int64_t kPasoSonda = 100'000'000;  // words of 4 bytes per step of the memory probe
constexpr int kPasosSonda = 20;                   // steps tried: up to 2,000,000,000 words

// The entries 1..cuenta of the registry.
std::span<RegistroPosiciones::Registro> registrados() {
    return std::span(registro_posiciones.registros)
        .first(static_cast<std::size_t>(registro_posiciones.cuenta));
}

}  // namespace

bool marca_movidas(std::int64_t primera) {
    const auto afectado = [&](const RegistroPosiciones::Registro& r) { return r.posicion >= primera; };
    for (const auto& r : registrados())
        if (afectado(r) && r.fija != 0) return false;
    for (auto& r : registrados())
        if (afectado(r)) r.movida = 1;
    return true;
}

// CREA_C = CREA Con ceros: a zero-filled array of the current prefix of this code and shape.
//   nombre [in] 1 to 8 characters;  tipo [in] type code;  nf, nc, np [in] dimensions >= 1
//   posicion [out] position of its first element in the view of its element size
// Store:   absent: CREA. Found (also shared) with the same code as texts blank padded ("E4" differs
//          from "E") and shape: its words are set to zero in place. Found otherwise: BORRA, then CREA
//          (the new array is the current prefix's, also when the old one was shared).
// Returns: 0 done; 1 refused name, bad stored code, BORRA or CREA failed: their records in the errors
//          file, then "Operacion CREA_C para:" and the name shown with SEGUIR. After a failed CREA that
//          followed BORRA the old array stays deleted.
int CREA_C(std::string_view nombre, std::string_view tipo, int nf, int nc, int np, int& posicion) {
    traza("CREA_C", nombre);
    const auto falla = [&] {
        AVISOS("SEGUIR", std::string(mensaje_md::kCreaCFallo).append(nombre));
        return 1;
    };
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 2) return falla();
    if (r == 0) {
        DatosEntrada d;
        if (lee_entrada(tope, d) != 0) return falla();
        if (iguales(tipo, d.tipo) && nf == d.nf && nc == d.nc && np == d.np) {
            anula(d.primera, d.palabras);
            posicion = d.posicion;
            return 0;
        }
        if (BORRA(nombre) != 0) return falla();
    }
    if (CREA(nombre, tipo, nf, nc, np, posicion) != 0) return falla();
    return 0;
}

// REGPMD = REGistro de Posiciones de la Memoria Dinamica: keeps up to 10 positions and tells whether a
// compaction has moved arrays at or below them.
//   etiqueta [in] the caller's set of arrays (not used)
//   orden [in] PPMD register | QPMD remove | EMMD is it registered | AERR set its abort mark | IMMD has
//          it moved (QPMD, EMMD, AERR, IMMD act on the last entry holding the position)
//   posicion [in] 1..P, the words of the area
//   respuesta [out] 0 done / registered / not moved; 1 position out of range, registry full (PPMD), not
//          registered, registry empty or unknown order; IMMD: the entry's moved flag
// Blocks:  reads and writes RegistroPosiciones.
// Returns: 0 always.
int REGPMD(std::string_view /*etiqueta*/, std::string_view orden, int posicion, int& respuesta) {
    respuesta = 1;
    if (posicion < 1 || posicion > palabras_zona()) return 0;
    respuesta = 0;
    auto& reg = registro_posiciones;
    const std::string_view o = recorta(orden);  // trimmed once: o == "PPMD" is iguales(orden, "PPMD")
    if (o == "PPMD") {
        if (reg.cuenta == kRegistrosPosicion) {
            respuesta = 1;
            return 0;
        }
        reg.registros[static_cast<std::size_t>(reg.cuenta++)] = {posicion, 0, 0};
        return 0;
    }
    const bool conocida = o == "QPMD" || o == "EMMD" || o == "AERR" || o == "IMMD";
    if (!conocida) {
        respuesta = 1;
        return 0;
    }
    int encontrada = -1;  // index of the last entry holding the position
    for (int i = reg.cuenta - 1; i >= 0 && encontrada < 0; --i)
        if (reg.registros[static_cast<std::size_t>(i)].posicion == posicion) encontrada = i;
    if (encontrada < 0) {
        respuesta = 1;
        return 0;
    }
    auto& entrada_registro = reg.registros[static_cast<std::size_t>(encontrada)];
    if (o == "QPMD") {
        for (int i = encontrada; i + 1 < reg.cuenta; ++i)
            reg.registros[static_cast<std::size_t>(i)] = reg.registros[static_cast<std::size_t>(i + 1)];
        reg.registros[static_cast<std::size_t>(--reg.cuenta)] = {};
    } else if (o == "AERR") {
        entrada_registro.fija = 1;
    } else if (o == "IMMD") {
        respuesta = entrada_registro.movida;
    }
    return 0;
}

// MEMDIS = MEMoria DISponible: how much memory the process can still obtain, in whole steps of
// 100,000,000 words of 4 bytes, at most 20 steps: W = the largest k * 10^8 words (k = 1..20) whose
// 4W bytes the system reports as available (0 when not even one step is).
//   cantidad [out] 4W for "B", W for "E" or "R", W/2 for "D" (first character); unchanged for others
//   informe [in] not 0: when 4W differs from the bytes last shown, the line "Memoria disponible >= "
//          MB (I5) " MB ," E4 millions (I5) "*10**6 E4, " R8 millions (I5) "*10**6 R8" is shown with
//          SEGUIR and 4W kept as the bytes last shown
// Blocks:  reads and writes SondaMemoria; LineaMensaje holds the line shown.
// Notes:   the system's report (os::memoria_disponible: available memory bounded by the address-space
//          limit) stands in for trial allocations, which overcommit would let succeed.
void MEMDIS(std::int64_t& cantidad, std::string_view clase, int informe) {
    const std::int64_t disponible = os::memoria_disponible();
    std::int64_t W = 0;
    for (int k = 1; k <= kPasosSonda && 4 * k * kPasoSonda <= disponible; ++k) W = k * kPasoSonda;
    const std::int64_t bytes = 4 * W;
    switch (caracter(clase, 0)) {
        case 'B':
            cantidad = bytes;
            break;
        case 'E':
        case 'R':
            cantidad = W;
            break;
        case 'D':
            cantidad = W / 2;
            break;
        default:
            break;
    }
    if (informe == 0 || bytes == sonda_memoria.bytes_mostrados) return;
    const std::string linea = std::string(mensaje_md::kMemoriaDisponible) +
                              fileio::edita_i(bytes / 1'000'000, 5) + " MB ," +
                              fileio::edita_i(bytes / 4'000'000, 5) + "*10**6 E4, " +
                              fileio::edita_i(bytes / 8'000'000, 5) + "*10**6 R8";
    linea_mensaje.LINMEN = linea;
    AVISOS("SEGUIR", linea);
    sonda_memoria.bytes_mostrados = bytes;
}

// EXISTE_B = EXISTE Booleano: EXISTE with the answer as the result.
// Returns: true when an array of that name exists under the current prefix or as a shared array; false
//          when absent, or when the name is refused (its record and EXISTE's trailer line).
bool EXISTE_B(std::string_view nombre) {
    int existe = 0;
    return EXISTE(nombre, existe) == 0 && existe == 1;
}

}  // namespace store
