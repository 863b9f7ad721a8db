// lista.cpp: list-directed input (lee_lista), namelist input (lee_grupo) and namelist output
// (escribe_grupo) on formatted units. Called by the readers of settings groups of the model data file
// and of free-form data files; calls lee_linea, escribe_registro, texto_libre and the input fields lee_i,
// lee_e, lee_l. One splitter serves both reads: it takes records as needed and cuts them into pieces
// (words, quoted texts, "r*" repeats, commas, "/", and for namelists "=", "(", ")").
#include <algorithm>
#include <deque>
#include <string>

#include "platform/fileio/fileio.h"

namespace fileio {

namespace {

enum class Clase { palabra, texto, coma, igual, abre, cierra, barra };

struct Pieza {
    Clase clase = Clase::palabra;
    std::string texto;            // the word or the text without its delimiters
    std::int64_t repeticion = 1;  // r of "r*value" and "r*"
    bool nulo = false;            // "r*" with no value after it
};

// The splitter over one unit: the record being cut, the position in it, and the pieces looked at ahead.
struct Separador {
    int unidad = 0;
    bool grupo = false;          // namelist: "=", "(", ")" separate and "!" begins a comment
    std::string registro;        // the record being cut (Windows-1252)
    std::size_t i = 0;           // next character of the record
    std::deque<Pieza> adelante;  // pieces cut and not taken yet
};

constexpr char mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string en_mayusculas(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), mayuscula);
    return r;
}

bool es_blanco(char c) { return c == ' ' || c == '\t'; }

bool separa(const Separador& s, char c) {
    if (es_blanco(c) || c == ',' || c == '/' || c == '\'' || c == '"') return true;
    return s.grupo && (c == '=' || c == '(' || c == ')' || c == '!');
}

// A quoted text from the delimiter at s.i; a doubled delimiter stands for one.
// Returns: 0, or kErrSintaxis when the record ends before the closing delimiter.
int corta_texto(Separador& s, std::string& texto) {
    const char delimitador = s.registro[s.i++];
    texto.clear();
    while (s.i < s.registro.size()) {
        const char c = s.registro[s.i++];
        if (c != delimitador) {
            texto += c;
        } else if (s.i < s.registro.size() && s.registro[s.i] == delimitador) {
            texto += c;
            ++s.i;
        } else {
            return 0;
        }
    }
    return kErrSintaxis;
}

// Cuts the next piece, reading records as needed.
// Returns: 0; kFinFichero; kErrSintaxis (a text not closed, a repeat count of 0); a status of lee_linea.
int corta(Separador& s, Pieza& p) {
    p = Pieza{};
    for (;;) {
        while (s.i < s.registro.size() && es_blanco(s.registro[s.i])) ++s.i;
        if (s.i >= s.registro.size() || (s.grupo && s.registro[s.i] == '!')) {
            if (const int st = lee_linea(s.unidad, s.registro); st != 0) return st;
            s.i = 0;
            continue;
        }
        break;
    }
    const char c = s.registro[s.i];
    const auto simbolo = [&](Clase clase) {
        ++s.i;
        p.clase = clase;
        return 0;
    };
    if (c == ',') return simbolo(Clase::coma);
    if (c == '/') return simbolo(Clase::barra);
    if (s.grupo && c == '=') return simbolo(Clase::igual);
    if (s.grupo && c == '(') return simbolo(Clase::abre);
    if (s.grupo && c == ')') return simbolo(Clase::cierra);
    if (c == '\'' || c == '"') {
        p.clase = Clase::texto;
        return corta_texto(s, p.texto);
    }
    const std::size_t inicio = s.i;
    while (s.i < s.registro.size() && !separa(s, s.registro[s.i])) ++s.i;
    p.texto = s.registro.substr(inicio, s.i - inicio);
    if (s.grupo && (en_mayusculas(p.texto) == "&END" || en_mayusculas(p.texto) == "$END")) {
        p.clase = Clase::barra;
        return 0;
    }
    const std::size_t asterisco = p.texto.find('*');
    if (asterisco == std::string::npos || asterisco == 0 ||
        !std::all_of(p.texto.begin(), p.texto.begin() + static_cast<std::ptrdiff_t>(asterisco),
                     [](char d) { return d >= '0' && d <= '9'; }))
        return 0;
    std::int32_t r = 0;
    if (lee_i(std::string_view(p.texto).substr(0, asterisco), r) != 0 || r < 1) return kErrSintaxis;
    p.repeticion = r;
    p.texto.erase(0, asterisco + 1);
    if (!p.texto.empty()) return 0;
    if (s.i < s.registro.size() && (s.registro[s.i] == '\'' || s.registro[s.i] == '"')) {
        p.clase = Clase::texto;
        return corta_texto(s, p.texto);
    }
    p.nulo = true;
    return 0;
}

// The piece n places ahead (0 the next), cut when needed.
int mira(Separador& s, std::size_t n, const Pieza*& p) {
    while (s.adelante.size() <= n) {
        Pieza nueva;
        if (const int st = corta(s, nueva); st != 0) return st;
        s.adelante.push_back(std::move(nueva));
    }
    p = &s.adelante[n];
    return 0;
}

int toma(Separador& s, Pieza& p) {
    const Pieza* q = nullptr;
    if (const int st = mira(s, 0, q); st != 0) return st;
    p = std::move(s.adelante.front());
    s.adelante.pop_front();
    return 0;
}

std::size_t elementos(const Destino& d) {
    return std::visit(
        [](const auto& x) -> std::size_t {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, Textos>)
                return x.longitud > 0 ? x.v.size() / static_cast<std::size_t>(x.longitud) : 0;
            else
                return x.v.size();
        },
        d);
}

// Element k (0-based) of the destination from a value piece. Returns: 0 or kErrSintaxis.
int asigna(const Destino& d, std::size_t k, const Pieza& p) {
    const bool palabra = p.clase == Clase::palabra;
    return std::visit(
        [&](const auto& x) -> int {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, Enteros>) {
                return palabra ? lee_i(p.texto, x.v[k]) == 0 ? 0 : kErrSintaxis : kErrSintaxis;
            } else if constexpr (std::is_same_v<T, Reales>) {
                return palabra ? lee_e(p.texto, x.v[k]) == 0 ? 0 : kErrSintaxis : kErrSintaxis;
            } else if constexpr (std::is_same_v<T, Logicos>) {
                bool valor = false;
                if (!palabra || lee_l(p.texto, valor) != 0) return kErrSintaxis;
                x.v[k] = valor ? 1 : 0;
                return 0;
            } else {
                const auto n = static_cast<std::size_t>(x.longitud);
                const std::span<char> e = x.v.subspan(k * n, n);
                const std::size_t m = std::min(n, p.texto.size());
                std::copy_n(p.texto.begin(), m, e.begin());
                std::fill(e.begin() + static_cast<std::ptrdiff_t>(m), e.end(), ' ');
                return 0;
            }
        },
        d);
}

// Whether the next pieces open an item ("name =" or "name("): the values of the item before end there.
int abre_item(Separador& s, bool& abre) {
    abre = false;
    const Pieza* p = nullptr;
    if (const int st = mira(s, 0, p); st != 0) return st;
    if (p->clase != Clase::palabra || p->nulo || p->repeticion != 1) return 0;
    const Pieza* q = nullptr;
    if (const int st = mira(s, 1, q); st != 0) return st == kFinFichero ? 0 : st;  // the value comes first
    abre = q->clase == Clase::igual || q->clase == Clase::abre;
    return 0;
}

// The values of one item of a group, into elements inicio.. of the destination, up to the next item or
// the group's end (left to the caller). Returns: 0; kErrIndice; kErrSintaxis; a status of the splitter.
int lee_valores(Separador& s, const Destino& d, std::size_t inicio) {
    const std::size_t n = elementos(d);
    std::size_t k = inicio;
    bool valor = false;  // a value came since the last comma
    for (;;) {
        const Pieza* p = nullptr;
        if (const int st = mira(s, 0, p); st != 0) return st;
        if (p->clase == Clase::barra) return 0;
        if (p->clase == Clase::coma) {
            s.adelante.pop_front();
            if (!valor) ++k;  // a null value
            valor = false;
            continue;
        }
        bool item = false;
        if (const int st = abre_item(s, item); st != 0) return st;
        if (item) return 0;
        Pieza v;
        if (const int st = toma(s, v); st != 0) return st;
        if (v.clase != Clase::palabra && v.clase != Clase::texto) return kErrSintaxis;
        if (static_cast<std::int64_t>(k) + v.repeticion > static_cast<std::int64_t>(n)) return kErrIndice;
        for (std::int64_t r = 0; r < v.repeticion; ++r, ++k)
            if (!v.nulo)
                if (const int st = asigna(d, k, v); st != 0) return st;
        valor = true;
    }
}

// Searches from the unit's position for the record that opens the group; s then stands after its name.
int busca_grupo(Separador& s, std::string_view grupo) {
    const std::string buscado = en_mayusculas(grupo);
    for (;;) {
        if (const int st = lee_linea(s.unidad, s.registro); st != 0) return st;
        const std::size_t a = s.registro.find_first_not_of(" \t");
        if (a == std::string::npos || (s.registro[a] != '&' && s.registro[a] != '$')) continue;
        std::size_t b = a + 1;
        while (b < s.registro.size() && !separa(s, s.registro[b])) ++b;
        if (en_mayusculas(std::string_view(s.registro).substr(a + 1, b - a - 1)) == buscado) {
            s.i = b;
            return 0;
        }
    }
}

// One value in the namelist echo.
std::string valor_escrito(const Destino& d, std::size_t k) {
    return std::visit(
        [k](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, Enteros>) {
                return std::to_string(x.v[k]);
            } else if constexpr (std::is_same_v<T, Logicos>) {
                return x.v[k] != 0 ? "T" : "F";
            } else if constexpr (std::is_same_v<T, Reales>) {
                const std::string t = texto_libre({x.v[k]});
                return t.substr(t.find_first_not_of(' '));
            } else {
                const auto n = static_cast<std::size_t>(x.longitud);
                std::string_view e(x.v.data() + k * n, n);
                while (!e.empty() && (e.back() == ' ' || e.back() == '\0')) e.remove_suffix(1);
                std::string r = "'";
                for (const char c : e) r += c == '\'' ? std::string("''") : std::string(1, c);
                return r + "'";
            }
        },
        d);
}

}  // namespace

// lee_lista = LEE LISTA: one list-directed read into the destinations, in order, from the next record.
//   leidos [out] elements reached (given a value or a null value) before the read stopped
// Returns: 0 done or "/" met; kFinFichero when the file ends first; kErrSintaxis a value of another
//          type (the elements before it hold their values); a status of lee_linea.
int lee_lista(int unidad, std::span<const Destino> destinos, std::int64_t& leidos) {
    leidos = 0;
    Separador s;
    s.unidad = unidad;
    if (const int st = lee_linea(unidad, s.registro); st != 0) return st;
    std::size_t d = 0, k = 0;  // destination and element being filled
    const auto avanza = [&](std::int64_t r) {
        for (; r > 0 && d < destinos.size(); --r) {
            ++leidos;
            if (++k >= elementos(destinos[d])) {
                k = 0;
                ++d;
            }
        }
    };
    while (d < destinos.size() && elementos(destinos[d]) == 0) ++d;
    bool valor = false;
    while (d < destinos.size()) {
        Pieza p;
        if (const int st = toma(s, p); st != 0) return st;
        if (p.clase == Clase::barra) return 0;
        if (p.clase == Clase::coma) {
            if (!valor) avanza(1);
            valor = false;
            continue;
        }
        for (std::int64_t r = 0; r < p.repeticion && d < destinos.size(); ++r) {
            if (!p.nulo)
                if (const int st = asigna(destinos[d], k, p); st != 0) return st;
            avanza(1);
        }
        valor = true;
    }
    return 0;
}

int lee_lista(int unidad, std::span<const Destino> destinos) {
    std::int64_t leidos = 0;
    return lee_lista(unidad, destinos, leidos);
}

// lee_grupo = LEE GRUPO: reads one namelist group into its keys.
//   grupo  [in]  the group's name, compared without regard to case
//   claves [in]  the keys of the group and where their values go
//   dato   [out] the item where an error stopped the read, else empty
// Returns: 0 done; kFinFichero group not found or not ended; kErrNombre a name that is no key;
//          kErrIndice an index or values beyond the key's size; kErrSintaxis a malformed item or a value
//          of another type; a status of lee_linea. The keys read before an error keep their values.
int lee_grupo(int unidad, std::string_view grupo, std::span<const Clave> claves, std::string& dato) {
    dato.clear();
    Separador s;
    s.unidad = unidad;
    s.grupo = true;
    if (const int st = busca_grupo(s, grupo); st != 0) return st;
    for (;;) {
        Pieza p;
        if (const int st = toma(s, p); st != 0) return st;
        if (p.clase == Clase::barra) return 0;
        if (p.clase == Clase::coma) continue;
        dato = p.texto;
        if (p.clase != Clase::palabra || p.nulo || p.repeticion != 1) return kErrSintaxis;
        const std::string nombre = en_mayusculas(p.texto);
        const auto clave = std::find_if(claves.begin(), claves.end(),
                                        [&](const Clave& c) { return en_mayusculas(c.nombre) == nombre; });
        if (clave == claves.end()) return kErrNombre;
        if (const int st = toma(s, p); st != 0) return st;
        std::size_t inicio = 0;
        if (p.clase == Clase::abre) {
            Pieza indice, cierre;
            if (const int st = toma(s, indice); st != 0) return st;
            dato += "(" + indice.texto + ")";
            std::int32_t i = 0;
            if (indice.clase != Clase::palabra || lee_i(indice.texto, i) != 0) return kErrSintaxis;
            if (const int st = toma(s, cierre); st != 0) return st;
            if (cierre.clase != Clase::cierra) return kErrSintaxis;
            if (i < 1 || static_cast<std::size_t>(i) > elementos(clave->destino)) return kErrIndice;
            inicio = static_cast<std::size_t>(i - 1);
            if (const int st = toma(s, p); st != 0) return st;
        }
        if (p.clase != Clase::igual) return kErrSintaxis;
        if (const int st = lee_valores(s, clave->destino, inicio); st != 0) return st;
        dato.clear();
    }
}

// escribe_grupo = ESCRIBE GRUPO: the group in namelist form, one record per key.
// Returns: 0 done; a status of escribe_registro (the records before it are written).
int escribe_grupo(int unidad, std::string_view grupo, std::span<const Clave> claves) {
    if (const int st = escribe_registro(unidad, "&" + std::string(grupo)); st != 0) return st;
    for (const Clave& c : claves) {
        std::string r = " " + std::string(c.nombre) + " =";
        const std::size_t n = elementos(c.destino);
        for (std::size_t k = 0; k < n;) {
            const std::string v = valor_escrito(c.destino, k);
            std::size_t m = k + 1;
            while (m < n && valor_escrito(c.destino, m) == v) ++m;
            r += " " + (m - k > 1 ? std::to_string(m - k) + "*" : std::string()) + v + ",";
            k = m;
        }
        if (const int st = escribe_registro(unidad, r); st != 0) return st;
    }
    return escribe_registro(unidad, " /");
}

}  // namespace fileio
