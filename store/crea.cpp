// store/crea.cpp: creating and deleting arrays: CREA, CREA_0, HUECO, BORRA, CAMBIA, LIMPIA, ORDENMD and
// the aligned start. Called by every subsystem that keeps arrays. Calls the lookup and type decoding,
// AVISOSL and VUELCA ("TCM ") when the store is full. Touches the store words, the directory, CTRLMD
// (L, N, current prefix, reserve factor) and TextoMensajes (the "store full" message).
#include <algorithm>
#include <limits>
#include <new>
#include <string>

#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

namespace {

// A freed entry seen as room for elements of s bytes: the aligned start a inside it, the room from a to
// its end and its last word.
struct Hueco {
    std::int64_t a;
    std::int64_t sitio;
    std::int64_t fin;
};
Hueco hueco_de(const Entrada& e, int s) {
    const std::int64_t fin = static_cast<std::int64_t>(e.primera()) + e.nf() - 1;
    const std::int64_t a = alinea(e.primera() - 1, s);
    return {a, fin + 1 - a, fin};
}

// The "store full" message: three lines shown with SEGUIR, then the table of contents in the errors file.
void avisa_memoria_llena(std::string_view nombre, std::string_view tipo, int nf, int nc, int np,
                         std::int64_t palabras, std::int64_t falta) {
    const std::string linea1 = std::string(cabecera()) + " (30)";
    texto_mensajes.lineas[1] = linea1;
    texto_mensajes.lineas[2] = "   Matriz: " + fileio::edita_a(nombre, 8) +
                               ". Tipo:" + fileio::edita_a(tipo, 4) + ". Dims:" + fileio::edita_i(nf, 8) +
                               fileio::edita_i(nc, 8) + fileio::edita_i(np, 8);
    texto_mensajes.lineas[3] = std::string(16, ' ') + "Tamaño:" + fileio::edita_i(palabras, 8) +
                               ", falta:" + fileio::edita_i(falta, 8);
    AVISOSL("SEGUIR", texto_mensajes.TEXMEN(), 80, 3);
}

}  // namespace

void inserta_tras(int i) {
    for (int j = ctrlmd.N; j > i; --j) entrada(j + 1).copia_de(entrada(j));
    ++ctrlmd.N;
}

void suprime(int i) {
    for (int j = i; j < ctrlmd.N; ++j) entrada(j).copia_de(entrada(j + 1));
    entrada(ctrlmd.N).borra();
    --ctrlmd.N;
}

bool hay_sitio_en_directorio() {
    return static_cast<std::int64_t>(palabras_zona()) -
               kTamanoEntrada * (static_cast<std::int64_t>(ctrlmd.N) + 1) >
           ctrlmd.L;
}

// inicio_alineado: where an array of s-byte elements starts after x words.
//   x [in] words before the candidate start, >= 0;  s [in] element size in bytes
//   a [out] first odd word after x for s = 2, 4; q*ceil(x/q) + 1 with q = s/4 for larger s
//   posicion [out] the position of word a in the view of size s
// Returns: 0 done; 1 element size 1, 3 or below 1 (3020).
int inicio_alineado(std::int64_t x, int s, std::int64_t& a, std::int32_t& posicion) {
    if (s <= 1 || s == 3) {
        escribe_md({cabecera(), mensaje_md::kTamanoElemento, static_cast<std::int32_t>(s)});
        return 1;
    }
    a = alinea(x, s);
    posicion = posicion_de(a, s);
    return 0;
}

// CREA: creates a zero array of the current prefix.
//   nombre [in] 1 to 8 characters;  tipo [in] type code;  nf, nc, np [in] dimensions >= 1
//   posicion [out] position of its first element in the view of its element size
// Store:   W = ceil(nf*nc*np*s/4) words are taken: a hole of exactly W words, else the end of the data
//          (keeping R*9*N words free below the directory), else the first hole filling at least 90 %,
//          80 %, ..., 10 %, then any large enough; the rest of a hole (2 words or more) becomes "*basura*".
//          With no room anywhere the area grows (crece_zona) and the array goes at the end.
// Returns: 0 created; 1 exists (10), dimension below 1 (20), no directory slot (40), refused name or
//          code, or ORDENMD failed (trailer line).
// Throws:  std::bad_alloc when the area cannot grow (the system refuses its pages): record 30 with W and
//          the shortfall, its three-line message and the table of contents ("TCM ") in the errors file
//          come first, and the store is unchanged.
int CREA(std::string_view nombre, std::string_view tipo, int nf, int nc, int np, int& posicion) {
    traza("CREA", nombre);
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 0) {
        escribe_con_prefijo(mensaje_md::kExiste, nombre);
        return 1;
    }
    if (r == 2) {
        cola("CREA", nombre);
        return 1;
    }
    if (nf < 1 || nc < 1 || np < 1) {
        escribe_md({cabecera(), mensaje_md::kDimension, nombre, nf, nc, np});
        return 1;
    }
    char letra = ' ';
    int s = 0;
    Texto<4> mitad1, mitad2;
    if (TIPOMD(tipo, letra, s) != 0 || VALNOM(nombre, mitad1, mitad2) != 0) {
        cola("CREA", nombre);
        return 1;
    }
    const std::int64_t W = palabras_de(nf, nc, np, s);

    int elegida = 0;  // entry that receives the array
    std::int64_t a = 0;
    for (int i = 1; i <= ctrlmd.N && elegida == 0; ++i) {
        const Entrada e = entrada(i);
        if (!e.libre()) continue;
        const Hueco h = hueco_de(e, s);
        if (h.sitio == W) {
            elegida = i;
            a = h.a;
        }
    }
    const std::int64_t a_final = alinea(ctrlmd.L, s);
    const std::int64_t reserva = static_cast<std::int64_t>(ctrlmd.factor_reserva) * kTamanoEntrada * ctrlmd.N;
    const std::int64_t libre = static_cast<std::int64_t>(palabras_zona()) + 1 - a_final - reserva;
    const auto anade = [&] {
        a = a_final;
        ++ctrlmd.N;
        elegida = ctrlmd.N;
        ctrlmd.L = static_cast<std::int32_t>(a + W - 1);
    };
    if (elegida == 0 && W <= libre) anade();
    for (int decimas = 9; decimas >= 0 && elegida == 0; --decimas) {
        for (int i = 1; i <= ctrlmd.N && elegida == 0; ++i) {
            const Entrada e = entrada(i);
            if (!e.libre()) continue;
            const Hueco h = hueco_de(e, s);
            if (h.sitio < W || 10 * W < decimas * h.sitio) continue;
            if (h.sitio - W >= 2) {
                if (!hay_sitio_en_directorio()) {
                    escribe_md({cabecera(), mensaje_md::kSinEntrada, nombre});
                    return 1;
                }
                inserta_tras(i);
                const std::int64_t fin_matriz = h.a + W;  // first word after the new array
                const std::int64_t g = fin_matriz % 2 == 1 ? fin_matriz : fin_matriz + 1;
                entrada(i + 1).libera("*basura*", g, h.fin - g + 1);
            }
            elegida = i;
            a = h.a;
        }
    }
    if (elegida == 0) {
        // The area grows to hold the array at its end, with the directory's reserve and one entry more.
        if (crece_zona(a_final + W - 1 + reserva + kTamanoEntrada)) {
            anade();
        } else {
            const std::int64_t falta = W - libre;
            escribe_md({cabecera(), mensaje_md::kSinSitio, nombre, W, falta});
            avisa_memoria_llena(nombre, tipo, nf, nc, np, W, falta);
            if (ctrlmd.unidad_errores > 0 && VUELCA("TCM ", ctrlmd.unidad_errores) != 0) cola("CREA", nombre);
            throw std::bad_alloc();
        }
    }
    entrada(elegida).escribe(mitad1, mitad2, a, nf, nc, np, tipo, ctrlmd.prefijo1, ctrlmd.prefijo2);
    if (ORDENMD() != 0) {
        cola("CREA", nombre);
        return 1;
    }
    posicion = posicion_de(a, s);
    return 0;
}

// CREA_0 = CREA o acepta la existente: an array of this name, code and shape under the current prefix.
//   as CREA; an existing array is accepted only when the code passed equals the stored one as texts
//   ("D" differs from "D8") and nf, nc, np are equal.
// Returns: 0 found or created; 1 another code or shape (45, store unchanged), or CREA, the name or the
//          stored code failed (trailer line).
int CREA_0(std::string_view nombre, std::string_view tipo, int nf, int nc, int np, int& posicion) {
    traza("CREA_0", nombre);
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        if (CREA(nombre, tipo, nf, nc, np, posicion) == 0) return 0;
        cola("CREA_0", nombre);
        return 1;
    }
    DatosEntrada d;
    if (r == 2 || lee_entrada(tope, d) != 0) {
        cola("CREA_0", nombre);
        return 1;
    }
    if (iguales(tipo, d.tipo) && nf == d.nf && nc == d.nc && np == d.np) {
        posicion = d.posicion;
        return 0;
    }
    escribe_con_prefijo(mensaje_md::kOtraForma, nombre);
    escribe_md({"nf=", nf, " nc=", nc, " np=", np, " tipo=", tipo});
    escribe_md({"kf=", d.nf, " kc=", d.nc, " kp=", d.np, " kipo=", d.tipo.vista()});
    return 1;
}

// HUECO: the largest array of a type that may still be created, and where.
//   tipo [in] type code
//   cuenta [out] 99 % of the best element count (above the data in the area as large as it is now,
//          keeping (R*N + 1)*9 words free, or in a hole), truncated, at most 2^31 - 1; zero or negative
//          when no room is left. 0 on failure. (CREA grows the area beyond it.)
//   posicion [out] position of that room's aligned start
// Returns: 0 done; 1 bad code (its record and "            Operacion HUECO").
int HUECO(std::string_view tipo, int& cuenta, int& posicion) {
    cuenta = 0;
    traza_sin_nombre("HUECO");
    char letra = ' ';
    int s = 0;
    if (TIPOMD(tipo, letra, s) != 0) {
        escribe_md({"            Operacion HUECO"});
        return 1;
    }
    const std::int64_t a = alinea(ctrlmd.L, s);
    const std::int64_t palabras =
        static_cast<std::int64_t>(palabras_zona()) + 1 - a -
        (static_cast<std::int64_t>(ctrlmd.factor_reserva) * ctrlmd.N + 1) * kTamanoEntrada;
    std::int64_t mejor = palabras * 4 / s;
    std::int32_t donde = posicion_de(a, s);
    for (int i = 1; i <= ctrlmd.N; ++i) {
        const Entrada e = entrada(i);
        if (!e.libre()) continue;
        const Hueco h = hueco_de(e, s);
        if (const std::int64_t c = h.sitio * 4 / s; c > mejor) {
            mejor = c;
            donde = posicion_de(h.a, s);
        }
    }
    cuenta =
        static_cast<int>(std::min<std::int64_t>(mejor * 99 / 100, std::numeric_limits<std::int32_t>::max()));
    posicion = donde;
    return 0;
}

// BORRA: deletes an array of the current prefix (or shared).
// Store:   its words become zero; the last array lowers L, any other leaves a freed entry "*" + characters
//          2-8 of its name covering the space from the previous entry's end to its own end; ORDENMD.
// Returns: 0 deleted; 1 absent (50, store unchanged), refused name, bad code or ORDENMD failed (trailer).
int BORRA(std::string_view nombre) {
    traza("BORRA", nombre);
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        escribe_con_prefijo(mensaje_md::kBorraAusente, nombre);
        return 1;
    }
    const Entrada e{tope};
    std::int64_t W = 0;
    std::int64_t p = 0;
    if (r == 2 || palabras_entrada(e, W) != 0 || fin_anterior(indice_de(tope), p) != 0) {
        cola("BORRA", nombre);
        return 1;
    }
    anula(e.primera(), W);
    const std::int64_t ultima = e.primera() + W - 1;
    if (ultima >= ctrlmd.L) {
        e.borra();
        --ctrlmd.N;
        ctrlmd.L = static_cast<std::int32_t>(p);
    } else {
        std::string mitad1(e.nombre1());
        const std::string mitad2(e.nombre2());
        mitad1[0] = '*';
        e.escribe(mitad1, mitad2, p + 1, static_cast<std::int32_t>(ultima - p), 1, 1, "E", "", "");
    }
    if (ORDENMD() != 0) {
        cola("BORRA", nombre);
        return 1;
    }
    return 0;
}

// ORDENMD = ORDENa la Memoria Dinamica: keeps the directory invariants after every change.
// Store:   trailing freed entries are dropped (L lowered to the end of the array before them); adjacent
//          freed entries are merged into one "*basura*" reaching the next array's first word.
// Returns: 0 done; 1 a gap above 20 words before an array (3100), the last entry not ending at L (3110)
//          or a bad stored code (its record): the store is inconsistent then.
int ORDENMD() {
    traza_sin_nombre("ORDENMD");
    while (ctrlmd.N >= 1 && entrada(ctrlmd.N).libre()) {
        std::int64_t p = 0;
        if (fin_anterior(ctrlmd.N, p) != 0) return 1;
        ctrlmd.L = static_cast<std::int32_t>(p);
        entrada(ctrlmd.N).borra();
        --ctrlmd.N;
    }
    std::int64_t anterior = 0;
    for (int i = 1; i <= ctrlmd.N; ++i) {
        const Entrada e = entrada(i);
        if (const std::int64_t g = e.primera() - anterior; g > 20) {
            escribe_md({cabecera(), mensaje_md::kHuecoGrande, g, static_cast<std::int32_t>(i), e.nombre1(),
                        e.nombre2()});
            return 1;
        }
        if (ultima_palabra(e, anterior) != 0) return 1;
    }
    if (ctrlmd.N >= 1 && anterior != ctrlmd.L) {
        escribe_md({cabecera(), mensaje_md::kFinIncoherente, anterior, ctrlmd.L});
        return 1;
    }
    for (int i = 1; i < ctrlmd.N; ++i) {
        while (i < ctrlmd.N && entrada(i).libre() && entrada(i + 1).libre()) {
            std::int64_t p = 0;
            if (fin_anterior(i, p) != 0) return 1;
            const std::int64_t siguiente = i + 2 <= ctrlmd.N ? entrada(i + 2).primera() : ctrlmd.L + 1;
            entrada(i).libera("*basura*", p + 1, siguiente - p - 1);
            suprime(i + 1);
        }
    }
    return 0;
}

// CAMBIA: renames an array of the current prefix (or shared); it keeps its prefix, type, shape and data.
//   viejo [in] the array's name;  nuevo [in] its new name (an array bearing it is deleted first)
// Returns: 0 renamed (the same name: nothing changes); 1 no array of the old name (550, nothing deleted),
//          refused name or BORRA failed (trailer "            Operacion CAMBIA para " old " " new).
int CAMBIA(std::string_view viejo, std::string_view nuevo) {
    traza("CAMBIA", viejo);
    const auto falla = [&] {
        escribe_md({"            Operacion CAMBIA para ", viejo, " ", nuevo});
        return 1;
    };
    Texto<4> mitad1, mitad2;
    if (VALNOM(nuevo, mitad1, mitad2) != 0) return falla();
    int tope = 0;
    const int r = localiza(viejo, tope);
    if (r == 1) {
        escribe_con_prefijo(mensaje_md::kCambiaAusente, viejo);
        return 1;
    }
    if (r == 2) return falla();
    int tope_nuevo = 0;
    if (localiza(nuevo, tope_nuevo) == 0) {
        if (tope_nuevo == tope) return 0;
        if (BORRA(nuevo) != 0) return falla();
        const int sigue = localiza(viejo, tope);  // the deletion may have moved the entry up
        VERIFICA(sigue == 0, "deleting another array keeps the renamed one");
    }
    Entrada{tope}.renombra(mitad1, mitad2);
    return 0;
}

// LIMPIA: sets an array of the current prefix to zero (it keeps its entry); "TODO" (first four
// characters) empties the store: every array is deleted, L = N = 0, the rest of CTRLMD stays.
// Returns: 0 done; 1 absent (100), refused name or bad stored code (trailer line).
int LIMPIA(std::string_view nombre) {
    traza("LIMPIA", nombre);
    if (iguales_k(nombre, "TODO", 4)) {
        vacia_zona();
        ctrlmd.L = 0;
        ctrlmd.N = 0;
        return 0;
    }
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        escribe_con_prefijo(mensaje_md::kLimpiaAusente, nombre);
        return 1;
    }
    const Entrada e{tope};
    std::int64_t W = 0;
    if (r == 2 || palabras_entrada(e, W) != 0) {
        cola("LIMPIA", nombre);
        return 1;
    }
    anula(e.primera(), W);
    return 0;
}

}  // namespace store
