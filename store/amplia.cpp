// store/amplia.cpp: changing arrays that exist: AMPLIA (enlarge by increments), REDUCE (shrink in
// place), COPISD (a block of elements), COPIMD (a whole array) and COMPAD (compaction over all freed
// space). Called by the readers that learn their counts while reading, the keyword-block copy, the
// non-linear analysis and the optimisation procedures. Calls CREA, BORRA, CAMBIA, ORDENMD, the lookup,
// AVISOS (message 750) and the position registry (marks before a move). Touches the store words, the
// directory, CTRLMD (L, N, the current and saved prefix), RegistroPosiciones and LineaMensaje.
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "platform/os/bloque_paginas.h"
#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

namespace {

// The trace line of the operations on two arrays: "... Operacion X para A y B".
void traza_par(std::string_view operacion, std::string_view origen, std::string_view destino) {
    if (ctrlmd.traza != 0)
        escribe_md({" MEMORIA DINAMICA.", " Operacion ", operacion, " para ", origen, " y ", destino});
}

// The trailer line of the operations on two arrays.
int cola_par(std::string_view operacion, std::string_view origen, std::string_view destino) {
    escribe_md({"            Operacion ", operacion, " para ", origen, " y ", destino});
    return 1;
}

// The first byte of the array whose first word is c (element (1,1,1) in every view).
std::byte* bytes_desde(std::int64_t c) { return &detalle::elemento<std::byte, 4>(c); }

// A dimension plus its increment, held within the 32-bit integers (a larger one fails for want of room).
int suma_dimension(int n, int d) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{n} + d, std::numeric_limits<int>::max()));
}

// Record 751 of a block whose bounds are reversed or outside its array.
int limites_malos(std::string_view nombre, const Subconjunto& b) {
    escribe_md({cabecera(), mensaje_md::kLimitesCopia, nombre, b.i1, b.j1, b.k1, b.i2, b.j2, b.k2});
    return 1;
}
bool invertido(const Subconjunto& b) { return b.i2 < b.i1 || b.j2 < b.j1 || b.k2 < b.k1; }
bool fuera(const Subconjunto& b, const DatosEntrada& d) {
    return b.i1 < 1 || b.j1 < 1 || b.k1 < 1 || b.i2 > d.nf || b.j2 > d.nc || b.k2 > d.np;
}

// AMPLIA's steps under the array's own prefix: the old array becomes "vieja***", the larger one is
// created, the old elements are copied and the old array deleted. A failure after the renaming gives
// the array its name back (and drops a new array already made), so the caller's data keep their name.
int amplia_bajo_su_prefijo(std::string_view nombre, const DatosEntrada& d, int dnf, int dnc, int dnp) {
    if (CAMBIA(nombre, kViejaAmplia) != 0) return 1;
    const auto devuelve_nombre = [&] {
        const int vuelta = CAMBIA(kViejaAmplia, nombre);
        VERIFICA(vuelta == 0, "the old array takes its name back");
        return 1;
    };
    int posicion = 0;
    int creada = 1;
    try {
        creada = CREA(nombre, d.tipo.vista(), suma_dimension(d.nf, dnf), suma_dimension(d.nc, dnc),
                      suma_dimension(d.np, dnp), posicion);
    } catch (const std::bad_alloc&) {  // the area could not grow: the array keeps its name for the exit
        devuelve_nombre();
        throw std::bad_alloc();
    }
    if (creada != 0) return devuelve_nombre();
    const Subconjunto todo{1, d.nf, 1, d.nc, 1, d.np};
    if (COPISD(kViejaAmplia, todo, nombre, todo) != 0) {
        const int borrada = BORRA(nombre);
        VERIFICA(borrada == 0, "the array just created can be deleted");
        return devuelve_nombre();
    }
    return BORRA(kViejaAmplia);
}

// COMPAD's trailer line, after the record of a bad stored code.
int cola_compad() {
    escribe_md({"            Operacion COMPAD"});
    return 1;
}

// COMPAD's pass over the freed entry i (not the end of the data): the entry is removed and the arrays
// after it move down, each to the aligned start after the previous one's end.
// Returns: 0 done (also when an array cannot move down: the rest stay in this pass); 1 a bad stored
//          code (its record and the trailer line, nothing moved) or a registered position with its abort mark
//          (the arrays moved so far stay in their new places, the one about to move and those after it are
//          unmoved, and the free space before it is a freed entry "*basura*").
int compacta_hueco(int i) {
    std::vector<DatosEntrada> matrices(static_cast<std::size_t>(ctrlmd.N - i));
    for (int j = i + 1; j <= ctrlmd.N; ++j)
        if (lee_entrada(tope_entrada(j), matrices[static_cast<std::size_t>(j - i - 1)]) != 0)
            return cola_compad();
    std::int64_t fin = 0;  // last word of the previous array, in its new place
    if (fin_anterior(i, fin) != 0) return cola_compad();
    suprime(i);
    for (int j = i; j <= ctrlmd.N; ++j) {
        const DatosEntrada& d = matrices[static_cast<std::size_t>(j - i)];
        const std::int64_t vieja = d.primera;
        const std::int64_t nueva = alinea(fin, d.tamano);
        const std::int64_t salto = vieja - nueva;
        if (salto < 1) return 0;
        if (!marca_movidas(vieja)) {
            inserta_tras(j - 1);
            entrada(j).libera("*basura*", fin + 1, vieja - fin - 1);
            return 1;
        }
        entrada(j).mueve(nueva);
        std::memmove(bytes_desde(nueva), bytes_desde(vieja), static_cast<std::size_t>(d.palabras) * 4);
        anula(nueva + d.palabras, salto);  // the old place beyond the new end (free words stay zero)
        fin = nueva + d.palabras - 1;
    }
    ctrlmd.L = static_cast<std::int32_t>(fin);
    return 0;
}

}  // namespace

// AMPLIA: enlarges an array: dimensions nf + dnf, nc + dnc, np + dnp; its name, type code, owner prefix
// and the elements of its old index range are kept, the new elements are zero.
//   nombre [in] an array of the current prefix or shared;  dnf, dnc, dnp [in] increments >= 0
// Store:   the array is rebuilt as a new array (its position changes; callers look it up again); the
//          old one is "vieja***" meanwhile (an array of that name is deleted). May move arrays.
// Blocks:  CTRLMD.prefijo_guardado holds the caller's prefix while the array's own prefix is current
//          (a shared array stays shared); the caller's prefix is current again on every way out.
// Returns: 0 done (all increments 0: nothing done); 1 an increment below 0 (260) or no such array (250),
//          store unchanged; refused name, bad stored code, or CAMBIA, CREA, COPISD or BORRA failed
//          (their records and the trailer line; the array keeps its name and data).
// Throws:  std::bad_alloc when the area cannot grow for the larger array (CREA): the array keeps its
//          name and data, the caller's prefix is current again.
int AMPLIA(std::string_view nombre, int dnf, int dnc, int dnp) {
    traza("AMPLIA", nombre);
    if (dnf == 0 && dnc == 0 && dnp == 0) return 0;
    if (dnf < 0 || dnc < 0 || dnp < 0) {
        escribe_md({cabecera(), mensaje_md::kIncrementoNegativo, nombre, dnf, dnc, dnp});
        return 1;
    }
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        escribe_con_prefijo(mensaje_md::kAmpliaAusente, nombre);
        return 1;
    }
    DatosEntrada d;
    if (r == 2 || lee_entrada(tope, d) != 0) {
        cola("AMPLIA", nombre);
        return 1;
    }
    ctrlmd.prefijo_guardado = std::string(ctrlmd.prefijo1.vista()).append(ctrlmd.prefijo2.vista());
    ctrlmd.prefijo1 = d.prefijo1;
    ctrlmd.prefijo2 = d.prefijo2;
    struct DevuelvePrefijo {  // also when the area cannot grow (std::bad_alloc)
        ~DevuelvePrefijo() {
            ctrlmd.prefijo1 = ctrlmd.prefijo_guardado.vista().substr(0, 4);
            ctrlmd.prefijo2 = ctrlmd.prefijo_guardado.vista().substr(4);
        }
    };
    int estado = 1;
    {
        const DevuelvePrefijo devuelve;
        estado = amplia_bajo_su_prefijo(nombre, d, dnf, dnc, dnp);
    }
    if (estado != 0) cola("AMPLIA", nombre);
    return estado;
}

// REDUCE: shrinks an array in place to nf - dnf, nc - dnc, np - dnp (same first word); the elements
// whose indices remain keep their values, repacked in column-major order toward lower addresses.
//   nombre [in] an array of the current prefix or shared;  dnf, dnc, dnp [in] decrements, 0..dim - 1
// Store:   the freed words become zero; the freed tail of an array that is not the last becomes a freed
//          entry "*basura*" right after its entry (merged by ORDENMD), of the last one lowers L.
// Returns: 0 done (all decrements 0: nothing done); 1 a decrement below 0 (310), no such array (300),
//          a decrement not smaller than its dimension (320) or no directory slot for the freed tail
//          (330), store unchanged; refused name or bad stored code (trailer line), store unchanged;
//          ORDENMD failed (trailer line; the store is inconsistent).
int REDUCE(std::string_view nombre, int dnf, int dnc, int dnp) {
    traza("REDUCE", nombre);
    if (dnf == 0 && dnc == 0 && dnp == 0) return 0;
    if (dnf < 0 || dnc < 0 || dnp < 0) {
        escribe_md({cabecera(), mensaje_md::kDecrementoNegativo, nombre, dnf, dnc, dnp});
        return 1;
    }
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        escribe_con_prefijo(mensaje_md::kReduceAusente, nombre);
        return 1;
    }
    DatosEntrada d;
    if (r == 2 || lee_entrada(tope, d) != 0) {
        cola("REDUCE", nombre);
        return 1;
    }
    if (dnf >= d.nf || dnc >= d.nc || dnp >= d.np) {
        escribe_md({cabecera(), mensaje_md::kDecrementoExcesivo, nombre, d.nf, d.nc, d.np, dnf, dnc, dnp});
        return 1;
    }
    const int nf = d.nf - dnf, nc = d.nc - dnc, np = d.np - dnp;
    const std::int64_t W = palabras_de(nf, nc, np, d.tamano);
    const bool ultima = d.primera + d.palabras - 1 >= ctrlmd.L;
    const bool cola_libre = !ultima && W < d.palabras;
    if (cola_libre && !hay_sitio_en_directorio()) {
        escribe_con_prefijo(mensaje_md::kReduceSinEntrada, nombre);
        return 1;
    }
    std::byte* const base = bytes_desde(d.primera);
    const std::size_t s = static_cast<std::size_t>(d.tamano);
    for (std::int64_t k = 0; k < np; ++k)
        for (std::int64_t j = 0; j < nc; ++j)
            std::memmove(base + static_cast<std::size_t>((j + k * nc) * nf) * s,
                         base + static_cast<std::size_t>((j + k * d.nc) * d.nf) * s,
                         static_cast<std::size_t>(nf) * s);
    const std::size_t usados = static_cast<std::size_t>(elementos_de(nf, nc, np)) * s;
    os::vacia_memoria(base + usados, static_cast<std::size_t>(d.palabras) * 4 - usados);  // freed words too
    const Entrada e{tope};
    e.redimensiona(nf, nc, np);
    if (ultima) {
        ctrlmd.L = static_cast<std::int32_t>(d.primera + W - 1);
    } else if (cola_libre) {
        const int i = indice_de(tope);
        const std::int64_t siguiente = entrada(i + 1).primera();
        inserta_tras(i);
        entrada(i + 1).libera("*basura*", d.primera + W, siguiente - (d.primera + W));
    }
    if (ORDENMD() != 0) {
        cola("REDUCE", nombre);
        return 1;
    }
    return 0;
}

// COPISD = COPIa un Subconjunto en la memoria Dinamica: copies source elements (i1..i2, j1..j2, k1..k2)
// to the target from (i1', j1', k1'); along each dimension min(i2 - i1, i2' - i1') + 1 are copied,
// whole elements in their own size.
//   origen, de [in] the source array and its block;  destino, a [in] the target array and its block
// Returns: 0 done; 1 bounds reversed or outside either array (751), no source (771) or target (781),
//          codes that differ as 4 characters (761), refused name or bad stored code (its record; the
//          trailer line except for the source's code). Nothing is written on failure.
int COPISD(std::string_view origen, const Subconjunto& de, std::string_view destino, const Subconjunto& a) {
    traza_par("COPISD", origen, destino);
    if (invertido(de)) return limites_malos(origen, de);
    if (invertido(a)) return limites_malos(destino, a);
    int tope_o = 0, tope_d = 0;
    const int ro = localiza(origen, tope_o);
    if (ro == 1) {
        escribe_md({cabecera(), mensaje_md::kCopisdSinOrigen, origen, " ", destino, " ",
                    ctrlmd.prefijo1.vista(), ctrlmd.prefijo2.vista()});
        return 1;
    }
    if (ro == 2) return cola_par("COPISD", origen, destino);
    const int rd = localiza(destino, tope_d);
    if (rd == 1) {
        escribe_md({cabecera(), mensaje_md::kCopisdSinDestino, origen, " ", destino, " ",
                    ctrlmd.prefijo1.vista(), ctrlmd.prefijo2.vista()});
        return 1;
    }
    if (rd == 2) return cola_par("COPISD", origen, destino);
    DatosEntrada o, d;
    if (lee_entrada(tope_o, o) != 0) return 1;
    if (lee_entrada(tope_d, d) != 0) return cola_par("COPISD", origen, destino);
    if (o.tipo.vista() != d.tipo.vista()) {
        escribe_md({cabecera(), mensaje_md::kCopisdOtroTipo, origen, " ", o.tipo.vista(), " ", destino, " ",
                    d.tipo.vista()});
        return 1;
    }
    if (fuera(de, o)) return limites_malos(origen, de);
    if (fuera(a, d)) return limites_malos(destino, a);
    const std::int64_t ni = std::min(de.i2 - de.i1, a.i2 - a.i1) + 1;
    const std::int64_t nj = std::min(de.j2 - de.j1, a.j2 - a.j1) + 1;
    const std::int64_t nk = std::min(de.k2 - de.k1, a.k2 - a.k1) + 1;
    const std::size_t s = static_cast<std::size_t>(o.tamano);
    const auto desplazamiento = [s](const DatosEntrada& m, std::int64_t i, std::int64_t j, std::int64_t k) {
        return static_cast<std::size_t>((i - 1) + (j - 1) * m.nf + (k - 1) * m.nf * m.nc) * s;
    };
    std::byte* const base_o = bytes_desde(o.primera);
    std::byte* const base_d = bytes_desde(d.primera);
    for (std::int64_t k = 0; k < nk; ++k)
        for (std::int64_t j = 0; j < nj; ++j)
            std::memmove(base_d + desplazamiento(d, a.i1, a.j1 + j, a.k1 + k),
                         base_o + desplazamiento(o, de.i1, de.j1 + j, de.k1 + k),
                         static_cast<std::size_t>(ni) * s);
    return 0;
}

// COPIMD = COPIa en la Memoria Dinamica: copies a whole array onto another.
//   origen [in] the source;  destino [in] the target: created with the source's code and shape when
//          absent (current prefix), else it must have the same code (4 characters) and shape
// Returns: 0 done; 1 no source (message 750 shown with SEGUIR, nothing in the errors file), another code
//          (760) or shape (770), store unchanged; refused name, bad stored code, CREA or COPISD failed
//          (their records and "            Operacion COPIMD para " source " y " target).
int COPIMD(std::string_view origen, std::string_view destino) {
    traza_par("COPIMD", origen, destino);
    int tope_o = 0;
    const int ro = localiza(origen, tope_o);
    if (ro == 1) {
        const std::string texto = std::string(mensaje_md::kCopiaAusente)
                                      .append(origen)
                                      .append(" a ")
                                      .append(destino)
                                      .append(". No existe ")
                                      .append(origen)
                                      .append(" con prefijo ")
                                      .append(ctrlmd.prefijo1.vista())
                                      .append(ctrlmd.prefijo2.vista());
        linea_mensaje.LINMEN = texto;
        AVISOS("SEGUIR", texto);
        return 1;
    }
    DatosEntrada o;
    if (ro == 2 || lee_entrada(tope_o, o) != 0) return cola_par("COPIMD", origen, destino);
    const Subconjunto todo{1, o.nf, 1, o.nc, 1, o.np};
    int tope_d = 0;
    const int rd = localiza(destino, tope_d);
    if (rd == 2) return cola_par("COPIMD", origen, destino);
    if (rd == 1) {
        int posicion = 0;
        if (CREA(destino, o.tipo.vista(), o.nf, o.nc, o.np, posicion) != 0 ||
            COPISD(origen, todo, destino, todo) != 0)
            return cola_par("COPIMD", origen, destino);
        return 0;
    }
    const Entrada d{tope_d};
    if (o.tipo.vista() != d.tipo()) {
        escribe_md({cabecera(), mensaje_md::kCopiaOtroTipo, origen, " ", o.tipo.vista(), " ", destino, " ",
                    d.tipo()});
        return 1;
    }
    if (o.nf != d.nf() || o.nc != d.nc() || o.np != d.np()) {
        escribe_md({cabecera(), mensaje_md::kCopiaOtraForma, origen, " ", o.nf, o.nc, o.np, " ", destino, " ",
                    d.nf(), d.nc(), d.np()});
        return 1;
    }
    if (COPISD(origen, todo, destino, todo) != 0) return cola_par("COPIMD", origen, destino);
    return 0;
}

// COMPAD = COMPActa la memoria Dinamica: removes every freed entry, from the last toward the first,
// moving the arrays after each one down to the aligned start after the array before them.
// Store:   the arrays after a freed space move (positions taken before are stale); free words stay
//          zero; L ends at the last array. May move arrays.
// Blocks:  before an array moves, every registered position at or after its first word is marked moved.
// Returns: 0 done, no freed entry left (or the rest are gaps of at most 20 words that alignment keeps);
//          1 a registered position with its abort mark (no message; the store stays consistent, the
//          arrays from the one that would have moved unmoved behind a freed entry), or a bad stored
//          code (its record and "            Operacion COMPAD", nothing moved in that pass).
int COMPAD() {
    traza_sin_nombre("COMPAD");
    for (;;) {
        int i = ctrlmd.N;
        while (i >= 1 && !entrada(i).libre()) --i;
        if (i == 0) return 0;
        const Entrada h = entrada(i);
        if (static_cast<std::int64_t>(h.primera()) + h.nf() - 1 >= ctrlmd.L) {
            std::int64_t p = 0;
            if (fin_anterior(i, p) != 0) return cola_compad();
            suprime(i);
            anula(p + 1, ctrlmd.L - p);
            ctrlmd.L = static_cast<std::int32_t>(p);
            continue;
        }
        if (compacta_hueco(i) != 0) return 1;
    }
}

}  // namespace store
