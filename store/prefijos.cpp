// store/prefijos.cpp: the current owner prefix (PONPREF, COGPREF) and the typed whole-array transfers
// ESCMD* / LECMD* between the store and a caller's variable or array; the checked views of vista<T>.
// Called by every subsystem (named scalars, whole vectors, prefix borrowing). Calls the lookup and the
// type decoding. Touches CTRLMD (current prefix) and the store words of the named arrays.
#include <algorithm>
#include <string>

#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

namespace {

// A typed transfer: its name for the messages, its direction and the letter of the stored code it
// serves (the element size is the caller's: its type, or the length of its texts).
struct Transferencia {
    std::string_view nombre;
    bool escritura;
    char letra;
};
constexpr Transferencia kESCMDE{"ESCMDE", true, 'E'};
constexpr Transferencia kESCMDE2{"ESCMDE2", true, 'E'};
constexpr Transferencia kESCMDR{"ESCMDR", true, 'R'};
constexpr Transferencia kESCMDD{"ESCMDD", true, 'D'};
constexpr Transferencia kESCMDL{"ESCMDL", true, 'L'};
constexpr Transferencia kESCMDA{"ESCMDA", true, 'A'};
constexpr Transferencia kLECMDE{"LECMDE", false, 'E'};
constexpr Transferencia kLECMDR{"LECMDR", false, 'R'};
constexpr Transferencia kLECMDD{"LECMDD", false, 'D'};
constexpr Transferencia kLECMDL{"LECMDL", false, 'L'};
constexpr Transferencia kLECMDA{"LECMDA", false, 'A'};

constexpr bool longitud_texto_valida(int m) { return m == 4 || m == 8 || m == 12 || m == 40 || m == 80; }

// The common steps of a transfer: finds the array and checks it against the operation and the caller's
// buffer.
//   m [in] the caller's element size in bytes (texts: the text length)
//   bytes_llamador [in] size of the caller's buffer in bytes; -1 for a scalar form (one element)
//   bytes [out] the array's n elements (empty when n <= 0)
// Returns: 0 ready; 1 refused with its record (650/700, 8888, 661/711, 660/710) or trailer line.
int prepara(const Transferencia& t, std::string_view nombre, int m, std::int64_t bytes_llamador,
            std::span<std::byte>& bytes) {
    traza(t.nombre, nombre);
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        escribe_con_prefijo(t.escritura ? mensaje_md::kEscribeAusente : mensaje_md::kLeeAusente, nombre);
        return 1;
    }
    DatosEntrada d;
    if (r == 2 || lee_entrada(tope, d) != 0) {
        cola(t.nombre, nombre);
        return 1;
    }
    if (t.letra == 'A' && !longitud_texto_valida(m)) {
        escribe_md(
            {cabecera(), mensaje_md::kLongitudCaracteres, static_cast<std::int32_t>(m), " no definido"});
        return 1;
    }
    if (d.letra != t.letra || d.tamano != m) {
        const std::string clase = t.letra + std::to_string(m);
        escribe_md({cabecera(), t.escritura ? mensaje_md::kEscribeClase : mensaje_md::kLeeClase, nombre, " ",
                    d.tipo.vista(), " ", clase});
        return 1;
    }
    const std::int64_t n = elementos_de(d.nf, d.nc, d.np);
    if (n <= 0) {
        bytes = {};
        return 0;
    }
    const std::int64_t capacidad = bytes_llamador / m;
    if (bytes_llamador >= 0 && capacidad < n) {
        escribe_md({cabecera(), t.escritura ? mensaje_md::kEscribeCorto : mensaje_md::kLeeCorto, nombre, " ",
                    ctrlmd.prefijo1.vista(), ctrlmd.prefijo2.vista(), n, capacidad});
        return 1;
    }
    bytes =
        std::span<std::byte>(&detalle::elemento<std::byte, 4>(d.primera), static_cast<std::size_t>(n * m));
    return 0;
}

// Array write: the caller's first n elements.
int escribe_matriz(const Transferencia& t, std::string_view nombre, std::span<const std::byte> origen,
                   int m) {
    std::span<std::byte> destino;
    if (prepara(t, nombre, m, static_cast<std::int64_t>(origen.size()), destino) != 0) return 1;
    std::copy_n(origen.begin(), destino.size(), destino.begin());
    return 0;
}

// Scalar write: the value into every element.
int escribe_escalar(const Transferencia& t, std::string_view nombre, std::span<const std::byte> valor) {
    const int m = static_cast<int>(valor.size());
    std::span<std::byte> destino;
    if (prepara(t, nombre, m, -1, destino) != 0) return 1;
    for (std::size_t k = 0; k < destino.size(); k += valor.size())
        std::copy(valor.begin(), valor.end(), destino.begin() + static_cast<std::ptrdiff_t>(k));
    return 0;
}

// Array read: n elements into the caller's buffer.
int lee_matriz(const Transferencia& t, std::string_view nombre, std::span<std::byte> destino, int m) {
    std::span<std::byte> origen;
    if (prepara(t, nombre, m, static_cast<std::int64_t>(destino.size()), origen) != 0) return 1;
    std::copy(origen.begin(), origen.end(), destino.begin());
    return 0;
}

// Scalar read: the first element, stored only after the whole transfer succeeded.
int lee_escalar(const Transferencia& t, std::string_view nombre, std::span<std::byte> valor) {
    const int m = static_cast<int>(valor.size());
    std::span<std::byte> origen;
    if (prepara(t, nombre, m, -1, origen) != 0) return 1;
    if (!origen.empty()) std::copy_n(origen.begin(), valor.size(), valor.begin());
    return 0;
}

template <typename T>
std::span<const std::byte> bytes_de_valor(const T& v) {
    return std::as_bytes(std::span<const T, 1>(&v, 1));
}

}  // namespace

// PONPREF = PONe el PREFijo: sets the current owner prefix.
//   mitad1, mitad2 [in] 1 to 4 characters each; each replaces as many leading characters of its half
// Blocks:  writes CTRLMD.prefijo1, prefijo2.
// Returns: 0 done; 1 a length not 1 to 4 (3010, prefix unchanged).
int PONPREF(std::string_view mitad1, std::string_view mitad2) {
    if (mitad1.empty() || mitad1.size() > 4 || mitad2.empty() || mitad2.size() > 4) {
        escribe_md({cabecera(), mensaje_md::kLongitudTexto, mitad1, mitad2});
        return 1;
    }
    std::copy(mitad1.begin(), mitad1.end(), ctrlmd.prefijo1.c.begin());
    std::copy(mitad2.begin(), mitad2.end(), ctrlmd.prefijo2.c.begin());
    return 0;
}

// COGPREF = COGe el PREFijo: reads the current owner prefix.
//   mitad1, mitad2 [out] 1 to 4 characters each; each receives as many leading characters of its half
// Returns: 0 done; 1 a length not 1 to 4 (3010, texts unchanged).
int COGPREF(std::span<char> mitad1, std::span<char> mitad2) {
    if (mitad1.empty() || mitad1.size() > 4 || mitad2.empty() || mitad2.size() > 4) {
        escribe_md({cabecera(), mensaje_md::kLongitudTexto, std::string_view(mitad1.data(), mitad1.size()),
                    std::string_view(mitad2.data(), mitad2.size())});
        return 1;
    }
    std::copy_n(ctrlmd.prefijo1.c.begin(), mitad1.size(), mitad1.begin());
    std::copy_n(ctrlmd.prefijo2.c.begin(), mitad2.size(), mitad2.begin());
    return 0;
}

// ESCMDE, ESCMDR, ESCMDD, ESCMDL = ESCribe en la Memoria Dinamica (Entero, Real, Doble, Logico): the
// value into every element. The _A forms and ESCMDE2: the caller's elements in storage order.
// LECMDE, LECMDR, LECMDD, LECMDL = LEe de la Memoria Dinamica: the first element. The _B forms: every
// element into the caller's buffer. See memoria.h for the checks; records 650, 660, 661, 700, 710, 711.
int ESCMDE(std::string_view nombre, std::int32_t valor) {
    return escribe_escalar(kESCMDE, nombre, bytes_de_valor(valor));
}
int ESCMDE_A(std::string_view nombre, std::span<const std::int32_t> valores) {
    return escribe_matriz(kESCMDE, nombre, std::as_bytes(valores), 4);
}
int ESCMDE2(std::string_view nombre, std::span<const std::int16_t> valores) {
    return escribe_matriz(kESCMDE2, nombre, std::as_bytes(valores), 2);
}
int ESCMDR(std::string_view nombre, float valor) {
    return escribe_escalar(kESCMDR, nombre, bytes_de_valor(valor));
}
int ESCMDR_A(std::string_view nombre, std::span<const float> valores) {
    return escribe_matriz(kESCMDR, nombre, std::as_bytes(valores), 4);
}
int ESCMDD(std::string_view nombre, double valor) {
    return escribe_escalar(kESCMDD, nombre, bytes_de_valor(valor));
}
int ESCMDD_A(std::string_view nombre, std::span<const double> valores) {
    return escribe_matriz(kESCMDD, nombre, std::as_bytes(valores), 8);
}
int ESCMDL(std::string_view nombre, bool valor) {
    const std::int32_t logico = valor ? 1 : 0;
    return escribe_escalar(kESCMDL, nombre, bytes_de_valor(logico));
}
int ESCMDL_A(std::string_view nombre, std::span<const std::int32_t> valores) {
    return escribe_matriz(kESCMDL, nombre, std::as_bytes(valores), 4);
}

int LECMDE(std::string_view nombre, std::int32_t& valor) {
    std::int32_t v = valor;
    if (lee_escalar(kLECMDE, nombre, std::as_writable_bytes(std::span<std::int32_t, 1>(&v, 1))) != 0)
        return 1;
    valor = v;
    return 0;
}
int LECMDE_B(std::string_view nombre, std::span<std::int32_t> valores) {
    return lee_matriz(kLECMDE, nombre, std::as_writable_bytes(valores), 4);
}
int LECMDR(std::string_view nombre, float& valor) {
    float v = valor;
    if (lee_escalar(kLECMDR, nombre, std::as_writable_bytes(std::span<float, 1>(&v, 1))) != 0) return 1;
    valor = v;
    return 0;
}
int LECMDR_B(std::string_view nombre, std::span<float> valores) {
    return lee_matriz(kLECMDR, nombre, std::as_writable_bytes(valores), 4);
}
int LECMDD(std::string_view nombre, double& valor) {
    double v = valor;
    if (lee_escalar(kLECMDD, nombre, std::as_writable_bytes(std::span<double, 1>(&v, 1))) != 0) return 1;
    valor = v;
    return 0;
}
int LECMDD_B(std::string_view nombre, std::span<double> valores) {
    return lee_matriz(kLECMDD, nombre, std::as_writable_bytes(valores), 8);
}
// LECMDL: false first, so that a failure leaves false.
int LECMDL(std::string_view nombre, bool& valor) {
    valor = false;
    std::int32_t v = 0;
    if (lee_escalar(kLECMDL, nombre, std::as_writable_bytes(std::span<std::int32_t, 1>(&v, 1))) != 0)
        return 1;
    valor = v != 0;
    return 0;
}
int LECMDL_B(std::string_view nombre, std::span<std::int32_t> valores) {
    return lee_matriz(kLECMDL, nombre, std::as_writable_bytes(valores), 4);
}

// ESCMDA, LECMDA = ESCribe / LEe textos de la Memoria Dinamica: texts of m = 4, 8, 12, 40 or 80
// characters (else 8888) on an "A" array of that element size. ESCMDA with one text fills every
// element; LECMDA reads the first element and blanks the caller's text first.
int ESCMDA(std::string_view nombre, std::string_view texto) {
    return escribe_escalar(kESCMDA, nombre, std::as_bytes(std::span<const char>(texto.data(), texto.size())));
}
int ESCMDA(std::string_view nombre, std::span<const char> textos, int m) {
    return escribe_matriz(kESCMDA, nombre, std::as_bytes(textos), m);
}
int LECMDA(std::string_view nombre, std::span<char> texto) {
    std::fill(texto.begin(), texto.end(), ' ');
    std::string leido(texto.size(), ' ');
    if (lee_escalar(kLECMDA, nombre, std::as_writable_bytes(std::span<char>(leido))) != 0) return 1;
    std::copy(leido.begin(), leido.end(), texto.begin());
    return 0;
}
int LECMDA_B(std::string_view nombre, std::span<char> textos, int m) {
    return lee_matriz(kLECMDA, nombre, std::as_writable_bytes(textos), m);
}

namespace detalle {

// The bytes of an existing array of the code's kind; anything else is a caller bug.
std::span<std::byte> bytes_de(std::string_view nombre, std::string_view tipo) {
    int tope = 0;
    VERIFICA(localiza(nombre, tope) == 0, "the array exists under the current prefix");
    DatosEntrada d;
    VERIFICA(lee_entrada(tope, d) == 0, "the array's stored type code is valid");
    char letra = ' ';
    int s = 0;
    VERIFICA(TIPOMD(tipo, letra, s) == 0, "the view's type code is valid");
    VERIFICA(d.tamano == s && (d.letra == letra || (letra == 'E' && s == 4 && d.letra == 'L')),
             "the array's type matches the view");
    const std::int64_t n = std::max<std::int64_t>(0, elementos_de(d.nf, d.nc, d.np));
    return {&elemento<std::byte, 4>(d.primera), static_cast<std::size_t>(n * s)};
}

}  // namespace detalle

}  // namespace store
