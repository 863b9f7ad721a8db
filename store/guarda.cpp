// store/guarda.cpp: the whole-store file: CAMINO sets its folder, GUARMD writes the store to it, REPOMD
// restores the store from it, BORMD deletes it; TRAZAMD switches the store's trace.
// Part of the store's interface for tools and tests; no routine of the program calls them yet. Calls
// fileio (inquire, stream transfers, close) on unit 1, TIPOMD and os (removing a file left incomplete).
// Touches CTRLMD (folder, N, L, entry size, trace switch) and every used word of the store.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "store/archivos.h"
#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

namespace {

static_assert(std::endian::native == std::endian::little, "the file holds the store's words as they are");

constexpr std::size_t kLongitudCarpetaTira = 60;  // characters of CTRLMD.carpeta
constexpr int kMaximoHueco = 20;                  // words allowed between two arrays

using Nombre72 = Texto<kLongitudNombreTira>;

// The file name: the folder's first longitud_carpeta characters, the tag as 8 characters, "TIRA".
Nombre72 nombre_tira(std::string_view etiqueta) {
    const auto longitud =
        static_cast<std::size_t>(std::clamp<std::int32_t>(ctrlmd.longitud_carpeta, 0, kLongitudCarpetaTira));
    return Nombre72{std::string(ctrlmd.carpeta.vista().substr(0, longitud)) + rellena(etiqueta, 8) + "TIRA"};
}

// Inquires about the file (800 on failure).
int consulta_tira(const Nombre72& nombre, fileio::Consulta& c) {
    if (const int st = fileio::consulta(nombre.vista(), c); st != 0) {
        escribe_md({cabecera(), mensaje_md::kTiraConsulta, nombre.vista(), st});
        return 1;
    }
    return 0;
}

// Opens the file on unit 1 as a stream (810 on failure).
int abre_tira(const Nombre72& nombre, fileio::Estado estado) {
    if (const int st = fileio::abre(fileio::kUnidadTrabajo, nombre.vista(), fileio::Forma::flujo, estado);
        st != 0) {
        escribe_md({cabecera(), mensaje_md::kTiraApertura, nombre.vista(), st});
        return 1;
    }
    return 0;
}

// Closes unit 1 (820 on failure).
int cierra_tira(UnidadAbierta& unidad, const Nombre72& nombre, fileio::Cierre cierre) {
    if (const int st = unidad.cierra(cierre); st != 0) {
        escribe_md({cabecera(), mensaje_md::kTiraCierre, nombre.vista(), st});
        return 1;
    }
    return 0;
}

// The used words of a store of P words read from a file, not yet trusted: data words 1..L, then the 9N
// directory words, in one buffer; words by their number in that store (1-based).
struct Copia {
    const std::byte* bytes;
    std::int32_t P, N, L;
    [[nodiscard]] int tope(int i) const { return P - kTamanoEntrada * (i - 1); }
    [[nodiscard]] const std::byte* de(std::int64_t c) const {
        return bytes + (c <= L ? c - 1 : L + c - (P - std::int64_t{kTamanoEntrada} * N) - 1) * 4;
    }
    [[nodiscard]] std::int32_t palabra(std::int64_t c) const {
        std::int32_t v = 0;
        std::memcpy(&v, de(c), 4);
        return v;
    }
    [[nodiscard]] std::string_view texto(std::int64_t c) const {
        return {reinterpret_cast<const char*>(de(c)), 4};
    }
};

// The directory of the copy, with N and L checked already: every entry's code decodes, its dimensions are
// not negative, it starts after the previous one with at most 20 words between, an array starts on its
// aligned word, the last one ends at L.
// Returns: 0 consistent; 1 not (833 with the entry; 0 when the last entry does not end at L).
int verifica_directorio(const Copia& copia) {
    std::int64_t anterior = 0;
    for (int i = 1; i <= copia.N; ++i) {
        const int t = copia.tope(i);
        const std::int64_t c = copia.palabra(t - 2);
        const std::int32_t nf = copia.palabra(t - 3), nc = copia.palabra(t - 4), np = copia.palabra(t - 5);
        char letra = ' ';
        int s = 0;
        bool bien = TIPOMD(copia.texto(t - 6), letra, s) == 0 && nf >= 0 && nc >= 0 && np >= 0;
        if (bien) {
            const std::int64_t W = palabras_de(nf, nc, np, s);
            const bool libre = copia.texto(t)[0] == '*';
            bien = c > anterior && c - anterior - 1 <= kMaximoHueco && (libre || alinea(c - 1, s) == c) &&
                   c + W - 1 <= copia.L;
            anterior = c + W - 1;
        }
        if (!bien) {
            escribe_md({cabecera(), mensaje_md::kTiraDirectorio, static_cast<std::int32_t>(i), copia.texto(t),
                        copia.texto(t - 1)});
            return 1;
        }
    }
    if (anterior != copia.L) {
        escribe_md({cabecera(), mensaje_md::kTiraDirectorio, std::int32_t{0}});
        return 1;
    }
    return 0;
}

// Reads the free words between L and the directory in blocks: they must all be zero.
// Returns: 0 zero; the I/O status of a failed read; kErrCampo a word that is not zero.
int lee_libres(std::int64_t palabras) {
    static constexpr std::array<std::byte, 262144> kCeros{};
    std::vector<std::byte> bloque(kCeros.size());
    for (std::int64_t resto = palabras * 4; resto > 0;) {
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(resto, std::ssize(bloque)));
        if (const int st = fileio::lee_flujo(fileio::kUnidadTrabajo, std::span(bloque).first(n)); st != 0)
            return st;
        if (std::memcmp(bloque.data(), kCeros.data(), n) != 0) return fileio::kErrCampo;
        resto -= static_cast<std::int64_t>(n);
    }
    return 0;
}

// Reads and checks the file of REPOMD, then puts its store in place.
int restaura(const Nombre72& nombre) {
    if (abre_tira(nombre, fileio::Estado::old) != 0) return 1;
    UnidadAbierta unidad(fileio::kUnidadTrabajo);
    // header and store: of the size the header gives, once read (of the first size until then)
    std::int64_t bytes_archivo = 20 + std::int64_t{kPalabras} * 4;
    const auto longitud_mala = [&] {
        escribe_md({cabecera(), mensaje_md::kTiraLongitud, nombre.vista(), bytes_archivo});
        return 1;
    };
    const auto fallo_lectura = [&](int st) {
        if (st == fileio::kFinFichero) return longitud_mala();
        escribe_md({cabecera(), mensaje_md::kTiraLectura, nombre.vista(), st});
        return 1;
    };
    std::array<std::int32_t, 5> h{};
    if (const int st = fileio::lee_flujo(fileio::kUnidadTrabajo, std::as_writable_bytes(std::span(h)));
        st != 0)
        return fallo_lectura(st);
    const auto [palabras, N, L, tamano_entrada, traza_archivo] = h;
    if (palabras < kPalabras || palabras > area_almacen.reservadas) {
        escribe_md({cabecera(), mensaje_md::kTiraPalabras, palabras, kPalabras});
        return 1;
    }
    bytes_archivo = 20 + std::int64_t{palabras} * 4;
    const std::int64_t directorio = std::int64_t{kTamanoEntrada} * N;
    if (tamano_entrada != kTamanoEntrada || N < 0 || L < 0 || L + directorio > palabras) {
        escribe_md({cabecera(), mensaje_md::kTiraCabecera, N, L, tamano_entrada});
        return 1;
    }
    // The used words only: fresh zero pages, touched as the file fills them; freed on every way out.
    const std::int64_t bytes_usados = (L + directorio) * 4;
    const std::unique_ptr<std::byte[], LiberaZona> usados(static_cast<std::byte*>(
        std::calloc(static_cast<std::size_t>(std::max<std::int64_t>(bytes_usados, 1)), 1)));
    if (usados == nullptr) {
        escribe_md({cabecera(), mensaje_md::kTiraMemoria, bytes_usados});
        return 1;
    }
    const std::span<std::byte> todo(usados.get(), static_cast<std::size_t>(bytes_usados));
    if (const int st = fileio::lee_flujo(fileio::kUnidadTrabajo, todo.first(static_cast<std::size_t>(L) * 4));
        st != 0)
        return fallo_lectura(st);
    if (const int st = lee_libres(palabras - L - directorio); st != 0) {
        if (st != fileio::kErrCampo) return fallo_lectura(st);
        escribe_md({cabecera(), mensaje_md::kTiraDirectorio, std::int32_t{0}});
        return 1;
    }
    if (const int st =
            fileio::lee_flujo(fileio::kUnidadTrabajo, todo.subspan(static_cast<std::size_t>(L) * 4));
        st != 0)
        return fallo_lectura(st);
    std::array<std::byte, 1> mas{};
    if (const int st = fileio::lee_flujo(fileio::kUnidadTrabajo, mas); st != fileio::kFinFichero)
        return st == 0 ? longitud_mala() : fallo_lectura(st);
    if (verifica_directorio(Copia{usados.get(), palabras, N, L}) != 0) return 1;
    if (cierra_tira(unidad, nombre, fileio::Cierre::conservar) != 0) return 1;
    // The area takes the file's size: grown first (refused: the store unchanged), emptied, then given
    // back the pages above that size.
    if (palabras > palabras_zona() && !redimensiona_zona(palabras)) {
        escribe_md({cabecera(), mensaje_md::kTiraMemoria, bytes_archivo});
        return 1;
    }
    vacia_zona();
    ctrlmd.N = 0;
    ctrlmd.L = 0;
    VERIFICA(redimensiona_zona(palabras), "an empty area gives its pages back");
    std::memcpy(&E(1), usados.get(), static_cast<std::size_t>(L) * 4);
    std::memcpy(&E(palabras - directorio + 1), usados.get() + std::int64_t{L} * 4,
                static_cast<std::size_t>(directorio) * 4);
    ctrlmd.indice.invalida();  // the directory words came from the file
    ctrlmd.N = N;
    ctrlmd.L = L;
    ctrlmd.tamano_entrada = tamano_entrada;
    ctrlmd.traza = traza_archivo;
    return 0;
}

}  // namespace

// CAMINO: the folder of the whole-store file.
//   carpeta [in] any text: its first 60 characters count, trailing blanks dropped; blanks: the current
//           folder ("/" must end it, as the name follows it directly)
// Blocks:  writes CTRLMD (carpeta, longitud_carpeta).
// Returns: 0.
int CAMINO(std::string_view carpeta) {
    traza("CAMINO", carpeta);
    const std::string_view c = recorta(carpeta.substr(0, std::min(carpeta.size(), kLongitudCarpetaTira)));
    ctrlmd.carpeta = c;
    ctrlmd.longitud_carpeta = static_cast<std::int32_t>(c.size());
    return 0;
}

// GUARMD = GUARda la Memoria Dinamica: writes the store to <folder><tag>TIRA on unit 1.
//   etiqueta [in] the tag, taken as 8 characters (blank padded)
// Store:   read whole: the header (P, the area's words, N, L, 9, trace switch) and the area's 4P bytes.
// Returns: 0 written; 1 the inquiry (800), the open (810), a write (811) or the close (820) failed; a
//          file left incomplete by a write or close failure is deleted.
int GUARMD(std::string_view etiqueta) {
    traza(" GUARMD", etiqueta);
    const Nombre72 nombre = nombre_tira(etiqueta);
    fileio::Consulta c;
    if (consulta_tira(nombre, c) != 0) return 1;
    if (abre_tira(nombre, fileio::Estado::unknown) != 0) return 1;
    UnidadAbierta unidad(fileio::kUnidadTrabajo);
    const std::array<std::int32_t, 5> h{palabras_zona(), ctrlmd.N, ctrlmd.L, ctrlmd.tamano_entrada,
                                        ctrlmd.traza};
    int st = fileio::escribe_flujo(fileio::kUnidadTrabajo, std::as_bytes(std::span(h)));
    if (st == 0)
        st = fileio::escribe_flujo(
            fileio::kUnidadTrabajo,
            std::span<const std::byte>(zona.get(), static_cast<std::size_t>(palabras_zona()) * 4));
    if (st != 0) {
        unidad.borra_al_salir();
        escribe_md({cabecera(), mensaje_md::kTiraEscritura, nombre.vista(), st});
        return 1;
    }
    if (cierra_tira(unidad, nombre, fileio::Cierre::conservar) != 0) {
        // The close flushes the last bytes: a file whose close failed may be incomplete.
        static_cast<void>(os::borra_archivo(nombre.vista()));
        return 1;
    }
    return 0;
}

// REPOMD = REPOne la Memoria Dinamica: restores the store from <folder><tag>TIRA.
//   etiqueta [in] the tag, taken as 8 characters
// Store:   replaced whole by the file's (data, directory, N, L, entry size, trace switch), only once the
//          whole file was read and found consistent; the prefix, headers, folder and the position
//          registry stay. No file: nothing changes.
// Returns: 0 restored, or no file; 1 the store unchanged: the inquiry (800), open (810), a read (812) or
//          the close (820) failed, the size word P is below 40,000,000 or above the reserved range (830),
//          the file is not 20 + 4P bytes (831), the header's entry size, N or L is wrong (832), the
//          directory is not consistent (833), or no memory for the scratch copy or the area (834).
// Notes:   the used words (data and directory) are read into a scratch copy, freed before returning; the
//          free words between them are read by blocks and must be zero. The area takes P words.
int REPOMD(std::string_view etiqueta) {
    traza(" REPOMD", etiqueta);
    const Nombre72 nombre = nombre_tira(etiqueta);
    fileio::Consulta c;
    if (consulta_tira(nombre, c) != 0) return 1;
    if (c.existe && restaura(nombre) != 0) return 1;
    if (ctrlmd.traza != 0)
        escribe_md({" MEMORIA DINAMICA.", " Operacion  REPOMD para el archivo ", etiqueta});
    return 0;
}

// BORMD = BORra la Memoria Dinamica guardada: deletes <folder><tag>TIRA when it exists.
// Returns: 0 deleted, or no file; 1 the inquiry (800), the open (810) or the deletion (820) failed.
int BORMD(std::string_view etiqueta) {
    traza(" BORMD", etiqueta);
    const Nombre72 nombre = nombre_tira(etiqueta);
    fileio::Consulta c;
    if (consulta_tira(nombre, c) != 0) return 1;
    if (!c.existe) return 0;
    if (abre_tira(nombre, fileio::Estado::old) != 0) return 1;
    UnidadAbierta unidad(fileio::kUnidadTrabajo);
    return cierra_tira(unidad, nombre, fileio::Cierre::borrar);
}

// TRAZAMD = TRAZA de la Memoria Dinamica: "SI" turns the store's trace switch on, "NO" off.
// Blocks:  writes CTRLMD.traza.
// Returns: 0 done; 1 another text (850, the switch unchanged).
int TRAZAMD(std::string_view conmutador) {
    if (iguales(conmutador, "SI")) {
        ctrlmd.traza = 1;
    } else if (iguales(conmutador, "NO")) {
        ctrlmd.traza = 0;
    } else {
        escribe_md({cabecera(), mensaje_md::kTrazaMD, conmutador});
        return 1;
    }
    return 0;
}

}  // namespace store
