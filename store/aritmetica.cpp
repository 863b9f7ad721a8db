// store/aritmetica.cpp: arithmetic on whole named arrays: SUMAMD (linear combination), MULFAMD (scaling)
// and MULTIMD (plane-by-plane matrix product), all through the engine OPERMD, which finds and checks the
// operands, chooses or makes the result (CREA_C) and runs one kernel per element kind (OPERA_D, OPERA_R,
// OPERA_E, OPERA_E2). Called by the incremental non-linear analysis (load steps and running totals).
// Reports go to the errors file only. Touches the three arrays named and nothing else.
#include <cmath>
#include <limits>
#include <type_traits>

#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

namespace {

// The operation words, compared as whole words (trailing blanks ignored).
constexpr std::string_view kSuma = "SUMAMD  ";
constexpr std::string_view kFactor = "MULFAMD ";
constexpr std::string_view kProducto = "MULTIMD ";

std::int64_t elementos(const FormaMatriz& f) { return elementos_de(f.nf, f.nc, f.np); }

// Element (i, j, k), 0-based, of an array of shape f, counted from its first element.
std::size_t indice(const FormaMatriz& f, std::int64_t i, std::int64_t j, std::int64_t k) {
    return static_cast<std::size_t>(i + j * f.nf + k * f.nf * f.nc);
}

// Products and sums in the kernel's arithmetic: integers wrap (computed unsigned, so never undefined).
template <typename T>
T por(T x, T y) {
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y));
    else
        return x * y;
}
template <typename T>
T mas(T x, T y) {
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y));
    else
        return x + y;
}

// The one kernel, for each element kind.
template <typename T>
int opera(std::string_view nucleo, std::span<T> c, T fa, std::span<const T> a, T fb, std::span<const T> b,
          std::string_view operacion, const FormaMatriz& forma_c, const FormaMatriz& forma_a,
          const FormaMatriz& forma_b) {
    const bool suma = iguales(operacion, kSuma);
    const bool factor = iguales(operacion, kFactor);
    const bool producto = iguales(operacion, kProducto);
    if (!suma && !factor && !producto) {
        escribe_md(
            {"            Operacion interna ", nucleo, ".", " Tipo de operacion", operacion, " no valido"});
        return 1;
    }
    VERIFICA(static_cast<std::int64_t>(c.size()) == elementos(forma_c) &&
                 static_cast<std::int64_t>(a.size()) == elementos(forma_a) &&
                 (factor || static_cast<std::int64_t>(b.size()) == elementos(forma_b)),
             "each array holds the elements of its shape");
    VERIFICA(producto ? forma_c.nf == forma_a.nf && forma_c.nc == forma_b.nc && forma_a.nc == forma_b.nf &&
                            forma_c.np == forma_a.np && forma_b.np == forma_a.np
                      : forma_c.nf == forma_a.nf && forma_c.nc == forma_a.nc && forma_c.np == forma_a.np &&
                            (factor || (forma_b.nf == forma_a.nf && forma_b.nc == forma_a.nc &&
                                        forma_b.np == forma_a.np)),
             "the shapes agree for the operation");
    if (producto) std::fill(c.begin(), c.end(), T{});
    for (std::int64_t k = 0; k < forma_c.np; ++k)
        for (std::int64_t j = 0; j < forma_c.nc; ++j)
            for (std::int64_t i = 0; i < forma_c.nf; ++i) {
                T& cij = c[indice(forma_c, i, j, k)];
                if (suma) {
                    cij = mas(por(a[indice(forma_a, i, j, k)], fa), por(b[indice(forma_b, i, j, k)], fb));
                } else if (factor) {
                    cij = por(a[indice(forma_a, i, j, k)], fa);
                } else {
                    for (std::int64_t l = 0; l < forma_a.nc; ++l)
                        cij = mas(cij, por(por(por(a[indice(forma_a, i, l, k)], fa), fb),
                                           b[indice(forma_b, l, j, k)]));
                }
            }
    return 0;
}

// One operand or the result: its name as given (8 characters, for the records), shape, code and place.
struct Operando {
    Texto<8> nombre;
    FormaMatriz forma;
    Texto<4> tipo;
    char letra = ' ';
    int tamano = 0;
    std::int32_t posicion = 1;
    bool ficticio = false;  // the virtual second operand of MULFAMD: never read
};

// The name as the lookup takes it: cut to 8 characters, trailing blanks dropped (so a blank name is
// refused by the name check).
std::string_view nombre_busqueda(std::string_view nombre) { return recorta(nombre.substr(0, 8)); }

// Finds an operand under the current prefix.
// Returns: 0 found; 1 absent (1010 written); 2 refused name or bad stored code (their records written).
int busca_operando(std::string_view nombre, Operando& m) {
    m.nombre = nombre;
    int tope = 0;
    const int r = localiza(nombre_busqueda(nombre), tope);
    if (r == 1) {
        escribe_con_prefijo(mensaje_md::kOperandoAusente, m.nombre.vista());
        return 1;
    }
    DatosEntrada d;
    if (r == 2 || lee_entrada(tope, d) != 0) return 2;
    m.forma = {d.nf, d.nc, d.np};
    m.tipo = d.tipo;
    m.letra = d.letra;
    m.tamano = d.tamano;
    m.posicion = d.posicion;
    return 0;
}

// The elements of an operand in the view of T (none for the virtual operand).
template <typename T>
std::span<T> elementos_de_operando(const Operando& m) {
    if (m.ficticio) return {};
    return {&detalle::elemento<T, sizeof(T)>(m.posicion), static_cast<std::size_t>(elementos(m.forma))};
}

// A factor as an integer kernel takes it: truncated toward zero; false when not finite or outside the
// 32-bit integers.
bool factor_entero(double f, std::int32_t& n) {
    if (!std::isfinite(f)) return false;
    const double t = std::trunc(f);
    if (t < std::numeric_limits<std::int32_t>::min() || t > std::numeric_limits<std::int32_t>::max())
        return false;
    n = static_cast<std::int32_t>(t);
    return true;
}

// Runs the kernel of T on the operands with the factors already converted.
template <typename T, typename Nucleo>
int ejecuta(Nucleo nucleo, std::string_view operacion, T fa, T fb, const Operando& A, const Operando& B,
            const Operando& C) {
    return nucleo(elementos_de_operando<T>(C), fa, elementos_de_operando<const T>(A), fb,
                  elementos_de_operando<const T>(B), operacion, C.forma, A.forma, B.forma);
}

}  // namespace

// OPERA_D, OPERA_R, OPERA_E, OPERA_E2 = OPERAcion sobre Doubles, Reales, Enteros, Enteros de 2 bytes:
// the element work of one operation word on c, a and b, each addressed by its own shape (see
// internal.h). Factors come converted to the element kind. Returns: 0 done; 1 an unknown word (record).
int OPERA_D(std::span<double> c, double fa, std::span<const double> a, double fb, std::span<const double> b,
            std::string_view operacion, const FormaMatriz& forma_c, const FormaMatriz& forma_a,
            const FormaMatriz& forma_b) {
    return opera("OPERA_D", c, fa, a, fb, b, operacion, forma_c, forma_a, forma_b);
}
int OPERA_R(std::span<float> c, float fa, std::span<const float> a, float fb, std::span<const float> b,
            std::string_view operacion, const FormaMatriz& forma_c, const FormaMatriz& forma_a,
            const FormaMatriz& forma_b) {
    return opera("OPERA_R", c, fa, a, fb, b, operacion, forma_c, forma_a, forma_b);
}
int OPERA_E(std::span<std::int32_t> c, std::int32_t fa, std::span<const std::int32_t> a, std::int32_t fb,
            std::span<const std::int32_t> b, std::string_view operacion, const FormaMatriz& forma_c,
            const FormaMatriz& forma_a, const FormaMatriz& forma_b) {
    return opera("OPERA_E", c, fa, a, fb, b, operacion, forma_c, forma_a, forma_b);
}
int OPERA_E2(std::span<std::int16_t> c, std::int16_t fa, std::span<const std::int16_t> a, std::int16_t fb,
             std::span<const std::int16_t> b, std::string_view operacion, const FormaMatriz& forma_c,
             const FormaMatriz& forma_a, const FormaMatriz& forma_b) {
    return opera("OPERA_E2", c, fa, a, fb, b, operacion, forma_c, forma_a, forma_b);
}

// OPERMD = OPERa en la Memoria Dinamica: the engine of SUMAMD, MULFAMD and MULTIMD.
//   operacion [in] "SUMAMD", "MULFAMD" or "MULTIMD" (whole word)
//   fa, fb [in] factors of A and B: doubles; rounded to float for "R"; truncated to int32 (and its low 16
//          bits for "E2") for the integer kinds, which refuse factors not finite or out of int32 range
//   a, b, c [in] names of any length, cut to 8 characters; A and B under the current prefix (or shared);
//          MULFAMD has no B; C may be A (and B for SUMAMD), else it is made by CREA_C with A's code and
//          the result shape (SUMAMD, MULFAMD: A's; MULTIMD: A's rows, B's columns, A's planes)
// Store:   writes C; creates or replaces C (CREA_C, which moves no other array).
// Returns: 0 done; 1 an operand absent (1010), the operands disagree (1020: SUMAMD shape and code;
//          MULTIMD planes, code, A's columns and B's rows), an unknown word (1001), C named like an
//          operand of MULTIMD (1040), no kernel for A's type (1030) or a bad integer factor (1050); 1
//          after the lookup, type decoding, CREA_C or the kernel failed (their records, then the closing
//          record "            Operacion <word>,para A B C"). Operands never change on failure; a C made
//          by the call stays (zero-filled) after 1030 and 1050.
int OPERMD(std::string_view operacion, double fa, std::string_view a, double fb, std::string_view b,
           std::string_view c) {
    const Texto<8> palabra{operacion}, nombre_a{a}, nombre_b{b}, nombre_c{c};
    if (ctrlmd.traza != 0)
        escribe_md({" MEMORIA DINAMICA.", " Operacion ", palabra.vista(), ",para ", nombre_c.vista(), " ",
                    nombre_a.vista(), " ", nombre_b.vista()});
    const auto cierra = [&] {
        escribe_md({"            Operacion ", palabra.vista(), ",para ", nombre_a.vista(), " ",
                    nombre_b.vista(), " ", nombre_c.vista()});
        return 1;
    };
    const bool suma = iguales(operacion, kSuma);
    const bool factor = iguales(operacion, kFactor);
    const bool producto = iguales(operacion, kProducto);

    Operando A, B;
    if (const int r = busca_operando(a, A); r != 0) return r == 1 ? 1 : cierra();
    if (factor) {
        B.nombre = b;
        B.ficticio = true;
    } else if (const int r = busca_operando(b, B); r != 0) {
        return r == 1 ? 1 : cierra();
    }

    const std::string_view prefijo1 = ctrlmd.prefijo1.vista(), prefijo2 = ctrlmd.prefijo2.vista();
    const bool mismo_tipo = A.tipo.vista() == B.tipo.vista();
    const bool acuerdan =
        suma ? mismo_tipo && A.forma.nf == B.forma.nf && A.forma.nc == B.forma.nc && A.forma.np == B.forma.np
             : !producto || (mismo_tipo && A.forma.np == B.forma.np && A.forma.nc == B.forma.nf);
    if (!suma && !factor && !producto) {
        escribe_md({cabecera(), mensaje_md::kOperacionDesconocida, palabra.vista(), " ", nombre_a.vista(),
                    " ", nombre_b.vista(), " ", nombre_c.vista()});
        return 1;
    }
    if (!acuerdan) {
        escribe_md({cabecera(), mensaje_md::kOperandosDistintos});
        escribe_md({A.nombre.vista(), " ", prefijo1, prefijo2});
        escribe_md({"kf1=", A.forma.nf, " kc1=", A.forma.nc, " kp1=", A.forma.np, " kipo1=", A.tipo.vista()});
        escribe_md({B.nombre.vista(), " ", prefijo1, prefijo2});
        escribe_md({"kf2=", B.forma.nf, " kc2=", B.forma.nc, " kp2=", B.forma.np, " kipo2=", B.tipo.vista()});
        return 1;
    }
    const FormaMatriz forma = producto ? FormaMatriz{A.forma.nf, B.forma.nc, A.forma.np} : A.forma;

    Operando C;
    const bool es_a = nombre_c == nombre_a.vista();
    const bool es_b = !factor && nombre_c == nombre_b.vista();
    if (producto && (es_a || es_b)) {
        escribe_md({cabecera(), mensaje_md::kResultadoEsOperando, nombre_c.vista(), " ", nombre_a.vista(),
                    " ", nombre_b.vista(), " ", prefijo1, prefijo2});
        return 1;
    }
    if (es_a || es_b) {
        C = es_a ? A : B;
    } else {
        int posicion = 0;
        if (CREA_C(nombre_busqueda(c), A.tipo.vista(), forma.nf, forma.nc, forma.np, posicion) != 0)
            return cierra();
        C.forma = forma;
        C.posicion = posicion;
    }
    C.nombre = nombre_c;

    const bool entero = A.letra == 'E';
    std::int32_t ea = 0, eb = 0;
    if (entero && (!factor_entero(fa, ea) || !factor_entero(fb, eb))) {
        escribe_md({cabecera(), mensaje_md::kFactorEntero, palabra.vista(), " ", nombre_a.vista(), " ",
                    nombre_b.vista(), fa, fb});
        return 1;
    }
    int estado = 0;
    if (A.letra == 'D') {
        estado = ejecuta<double>(OPERA_D, operacion, fa, fb, A, B, C);
    } else if (A.letra == 'R') {
        estado = ejecuta<float>(OPERA_R, operacion, static_cast<float>(fa), static_cast<float>(fb), A, B, C);
    } else if (entero && A.tamano == 4) {
        estado = ejecuta<std::int32_t>(OPERA_E, operacion, ea, eb, A, B, C);
    } else if (entero) {
        const auto bajos = [](std::int32_t n) {
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
        };
        estado = ejecuta<std::int16_t>(OPERA_E2, operacion, bajos(ea), bajos(eb), A, B, C);
    } else {
        escribe_md({cabecera(), mensaje_md::kSinNucleo, nombre_a.vista(), " ", nombre_b.vista(), " ",
                    prefijo1, prefijo2});
        escribe_md({"kipo1=", A.tipo.vista(), " kipo2=", B.tipo.vista()});
        return 1;
    }
    return estado == 0 ? 0 : cierra();
}

// SUMAMD = SUMA en la Memoria Dinamica: C = FA*A + FB*B element by element (see OPERMD).
int SUMAMD(double fa, std::string_view a, double fb, std::string_view b, std::string_view c) {
    return OPERMD(kSuma, fa, a, fb, b, c);
}

// MULFAMD = MULtiplica por un FActor en la Memoria Dinamica: C = F*A element by element (see OPERMD).
int MULFAMD(double f, std::string_view a, std::string_view c) {
    return OPERMD(kFactor, f, a, 1.0, "    ", c);
}

// MULTIMD = MULTIplica en la Memoria Dinamica: C(.,.,k) = (FA*A(.,.,k)) (FB*B(.,.,k)) (see OPERMD).
int MULTIMD(double fa, std::string_view a, double fb, std::string_view b, std::string_view c) {
    return OPERMD(kProducto, fa, a, fb, b, c);
}

}  // namespace store
