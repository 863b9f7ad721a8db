// store/directorio.cpp: the store area, its control block and directory, names, type codes, lookup and
// the queries BUSCA, EXISTE, TAMANO, NOMBRE; INICMD and UNIDMD.
// Called by every subsystem (queries) and by the application frame (INICMD, UNIDMD at start-up and at
// every model load). Calls fileio for the records of the errors file and AVISOS for the warning of
// BUSCA. Touches CTRLMD (its directory index included), RegistroPosiciones, the store words and
// LineaMensaje (BUSCA).
#include <sys/mman.h>

#include <algorithm>
#include <cstring>

#include "platform/os/bloque_paginas.h"
#include "platform/os/espacio.h"
#include "store/bloques.h"
#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

namespace {

// The 4 characters of a text (exactly 4: a store word or a name half) as one integer.
std::uint32_t cuatro_bytes(std::string_view texto) {
    std::uint32_t w = 0;
    std::memcpy(&w, texto.data(), 4);
    return w;
}

constexpr std::int64_t kPalabrasPagina = 1024;  // words of a 4 KiB page: the area grows by whole pages

// The address range of the area: kPalabrasMaximas words, or under an address-space limit (or strict
// overcommit) a quarter of the room left, never less than kPalabras words, all without access; then its
// first kPalabras words readable and writable (fresh zero pages, touched only when written). Null when
// the system refuses either: the program then ends before it builds anything.
std::byte* reserva_zona() {
    const std::int64_t cuarto = os::espacio_libre() / 4 / 4 / kPalabrasPagina * kPalabrasPagina;
    const std::int64_t palabras = std::clamp<std::int64_t>(cuarto, kPalabras, kPalabrasMaximas);
    const auto bytes = static_cast<std::size_t>(palabras) * 4;
    void* p = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    if (mprotect(p, std::size_t{kPalabras} * 4, PROT_READ | PROT_WRITE) != 0) {
        munmap(p, bytes);
        return nullptr;
    }
    area_almacen.reservadas = static_cast<std::int32_t>(palabras);
    area_almacen.palabras = kPalabras;
    return static_cast<std::byte*>(p);
}

}  // namespace

CTRLMD ctrlmd;
RegistroPosiciones registro_posiciones;
AreaAlmacen area_almacen;
const std::unique_ptr<std::byte[], DesmapeaZona> zona{reserva_zona()};

void DesmapeaZona::operator()(std::byte* p) const noexcept {
    munmap(p, static_cast<std::size_t>(area_almacen.reservadas) * 4);
}

void fija_palabras_iniciales(std::int32_t palabras) {
    area_almacen.iniciales = std::clamp(palabras, 1000, std::max(area_almacen.reservadas, 1000));
}

// redimensiona_zona: mprotect of the pages gained (their fresh pages are zero) or, for the pages given
// back, MADV_DONTNEED and no access again; the directory's 9N words move with memmove and the words they
// leave become zero.
bool redimensiona_zona(std::int64_t palabras) {
    const std::int64_t antes = area_almacen.palabras;
    if (palabras == antes) return true;
    if (palabras < kPalabrasPagina || palabras > area_almacen.reservadas) return false;
    const std::int64_t directorio = std::int64_t{kTamanoEntrada} * ctrlmd.N;
    VERIFICA(palabras - directorio >= ctrlmd.L, "a smaller area still holds the data and the directory");
    std::byte* const base = zona.get();
    // Whole pages beyond the words kept; the area's own sizes are whole pages but for kPalabras.
    const auto pagina = [](std::int64_t w) {
        return (w + kPalabrasPagina - 1) / kPalabrasPagina * kPalabrasPagina;
    };
    if (palabras > antes) {
        const std::int64_t desde = antes / kPalabrasPagina * kPalabrasPagina;
        if (mprotect(base + desde * 4, static_cast<std::size_t>(pagina(palabras) - desde) * 4,
                     PROT_READ | PROT_WRITE) != 0)
            return false;
    }
    std::memmove(base + (palabras - directorio) * 4, base + (antes - directorio) * 4,
                 static_cast<std::size_t>(directorio) * 4);
    if (palabras > antes) {
        anula(antes - directorio + 1, std::min(directorio, palabras - antes));  // below the new directory
    } else {
        const std::int64_t fuera = std::min(directorio, antes - palabras);  // above the new top
        anula(antes - fuera + 1, fuera);
        const std::int64_t desde = pagina(palabras);
        const std::int64_t hasta = pagina(antes);
        if (hasta > desde) {
            // Pages dropped are zero when had again; a refused advice leaves them zero all the same.
            static_cast<void>(
                madvise(base + desde * 4, static_cast<std::size_t>(hasta - desde) * 4, MADV_DONTNEED));
            static_cast<void>(
                mprotect(base + desde * 4, static_cast<std::size_t>(hasta - desde) * 4, PROT_NONE));
        }
    }
    area_almacen.palabras = static_cast<std::int32_t>(palabras);
    ++ctrlmd.cambios;  // every entry has a new top word
    return true;
}

bool crece_zona(std::int64_t palabras) {
    const std::int64_t doble = std::int64_t{area_almacen.palabras} * 2 / kPalabrasPagina * kPalabrasPagina;
    const std::int64_t justa = (palabras + kPalabrasPagina - 1) / kPalabrasPagina * kPalabrasPagina;
    if (justa > area_almacen.reservadas) return false;
    return (doble > justa && redimensiona_zona(std::min<std::int64_t>(doble, area_almacen.reservadas))) ||
           redimensiona_zona(justa);
}

// --- Shared helpers of the store's files ---

void escribe_md(std::initializer_list<fileio::Elemento> elementos) {
    if (ctrlmd.unidad_errores <= 0) return;
    // A log record that cannot be written has nowhere else to be reported.
    static_cast<void>(fileio::escribe_libre(ctrlmd.unidad_errores, elementos));
}

void traza(std::string_view operacion, std::string_view nombre) {
    if (ctrlmd.traza != 0) escribe_md({" MEMORIA DINAMICA.", " Operacion ", operacion, " para ", nombre});
}

void traza_sin_nombre(std::string_view operacion) {
    if (ctrlmd.traza != 0) escribe_md({" MEMORIA DINAMICA.", " Operacion ", operacion});
}

void cola(std::string_view operacion, std::string_view nombre) {
    escribe_md({"            Operacion ", operacion, " para ", nombre});
}

void escribe_con_prefijo(std::string_view numero, std::string_view nombre) {
    escribe_md({cabecera(), numero, nombre, " ", ctrlmd.prefijo1.vista(), ctrlmd.prefijo2.vista()});
}

namespace {
// The entry of top word t was rewritten with its name words: the index takes it and the change counts.
void nombre_cambiado(int t) {
    ctrlmd.indice.cambia(indice_de(t));
    ++ctrlmd.cambios;
}
}  // namespace

void Entrada::escribe(std::string_view n1, std::string_view n2, std::int64_t primera_palabra, std::int32_t f,
                      std::int32_t c, std::int32_t p, std::string_view codigo, std::string_view p1,
                      std::string_view p2) const {
    pon_texto_palabra(t, n1);
    pon_texto_palabra(t - 1, n2);
    E(t - 2) = static_cast<std::int32_t>(primera_palabra);
    E(t - 3) = f;
    E(t - 4) = c;
    E(t - 5) = p;
    pon_texto_palabra(t - 6, codigo);
    pon_texto_palabra(t - 7, p1);
    pon_texto_palabra(t - 8, p2);
    nombre_cambiado(t);
}

void Entrada::renombra(std::string_view n1, std::string_view n2) const {
    pon_texto_palabra(t, n1);
    pon_texto_palabra(t - 1, n2);
    nombre_cambiado(t);
}

void Entrada::mueve(std::int64_t primera_palabra) const {
    E(t - 2) = static_cast<std::int32_t>(primera_palabra);
    ++ctrlmd.cambios;
}

void Entrada::redimensiona(std::int32_t f, std::int32_t c, std::int32_t p) const {
    E(t - 3) = f;
    E(t - 4) = c;
    E(t - 5) = p;
    ++ctrlmd.cambios;
}

void Entrada::libera(std::string_view nombre, std::int64_t primera_palabra, std::int64_t palabras) const {
    const std::string_view n = nombre.substr(0, std::min<std::size_t>(4, nombre.size()));
    const std::string_view resto = nombre.size() > 4 ? nombre.substr(4) : std::string_view{};
    escribe(n, resto, primera_palabra, static_cast<std::int32_t>(palabras), 1, 1, "E", "", "");
}

void Entrada::borra() const {
    anula(t - kTamanoEntrada + 1, kTamanoEntrada);
    nombre_cambiado(t);
}

void Entrada::copia_de(const Entrada& otra) const {
    std::memmove(&E(t - kTamanoEntrada + 1), &E(otra.t - kTamanoEntrada + 1), kTamanoEntrada * 4);
    nombre_cambiado(t);
}

int palabras_entrada(const Entrada& e, std::int64_t& palabras) {
    char letra = ' ';
    int s = 0;
    if (TIPOMD(e.tipo(), letra, s) != 0) return 1;
    palabras = palabras_de(e.nf(), e.nc(), e.np(), s);
    return 0;
}

int ultima_palabra(const Entrada& e, std::int64_t& ultima) {
    std::int64_t w = 0;
    if (palabras_entrada(e, w) != 0) return 1;
    ultima = e.primera() + w - 1;
    return 0;
}

int fin_anterior(int i, std::int64_t& p) {
    if (i <= 1) {
        p = 0;
        return 0;
    }
    return ultima_palabra(entrada(i - 1), p);
}

// anula: the words cleared; the whole pages of a long range that were never touched stay untouched (a
// large array created, deleted or shrunk costs no fresh page).
void anula(std::int64_t primera, std::int64_t n) {
    if (n > 0) os::vacia_memoria(&E(primera), static_cast<std::size_t>(n) * 4);
}

void vacia_zona() {
    const std::int64_t palabras = palabras_zona();
    const std::int64_t datos = std::clamp<std::int64_t>(ctrlmd.L, 0, palabras);
    const std::int64_t directorio =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(ctrlmd.N) * kTamanoEntrada, 0, palabras);
    anula(1, datos);
    anula(palabras - directorio + 1, directorio);
    ++ctrlmd.cambios;  // every entry is gone: no position found before stays valid
}

int localiza(std::string_view nombre, int& tope) {
    return LOCAMD(ctrlmd.prefijo1, ctrlmd.prefijo2, nombre, ctrlmd.tamano_entrada, ctrlmd.N, tope);
}

// --- The operations ---

// INICMD = INICializa la Memoria Dinamica: empties the store and resets CTRLMD and the position registry.
// Store:   every array is deleted, shared ones included; the used words become zero (free words are
//          zero already, so the untouched part of the area is never written); a grown area gives its
//          pages back and has its initial size again.
// Blocks:  reads Ficheros.IUERR; writes CTRLMD, RegistroPosiciones and AreaAlmacen.palabras.
void INICMD() {
    VERIFICA(zona != nullptr, "the store area was allocated at start-up");
    vacia_zona();
    ctrlmd.L = 0;
    ctrlmd.N = 0;
    // A refused growth to the initial size leaves the area empty at the size it has, which serves as well.
    static_cast<void>(redimensiona_zona(area_almacen.iniciales));
    const std::uint64_t cambios = ctrlmd.cambios;
    ctrlmd = CTRLMD{};
    ctrlmd.cambios = cambios;  // counted on across the reset (vacia_zona counted the emptying)
    ctrlmd.unidad_errores = ficheros.IUERR;
    ctrlmd.cabecera_error = "***ERROR    En la gestión de MATRICES DINAMICAS.";
    ctrlmd.cabecera_atencion = "** ATENCION En la gestion de MATRICES DINAMICAS.";
    ctrlmd.cabecera_aviso = "*  AVISO    En la gestion de MATRICES DINAMICAS.";
    registro_posiciones = RegistroPosiciones{};
}

// UNIDMD = UNIDad de la Memoria Dinamica: copies the errors-file unit again (the log file changes when
// the output files of a model are named); the errors file writes every record at once.
// Blocks:  reads Ficheros.IUERR; writes CTRLMD.unidad_errores.
void UNIDMD() {
    ctrlmd.unidad_errores = ficheros.IUERR;
    fileio::fija_unidad_inmediata(ficheros.IUERR);
}

// VALNOM = VALida un NOMbre: the name check of every lookup and creation.
//   nombre [in]  1 to 8 characters; its first half must not be a reserved word
//   mitad1, mitad2 [out] characters 1-4 and 5-8, blank padded (set only on success)
// Returns: 0 valid; 1 refused (records 3000, 3001).
int VALNOM(std::string_view nombre, Texto<4>& mitad1, Texto<4>& mitad2) {
    if (!longitud_nombre_valida(nombre)) {
        escribe_md(
            {cabecera(), mensaje_md::kLongitudNombre, nombre, " ", static_cast<std::int32_t>(nombre.size())});
        return 1;
    }
    if (primera_mitad_reservada(nombre)) {
        escribe_md({cabecera(), mensaje_md::kNombreReservado, nombre});
        return 1;
    }
    mitad1 = nombre.substr(0, std::min<std::size_t>(4, nombre.size()));
    mitad2 = nombre.size() > 4 ? nombre.substr(4) : std::string_view{};
    return 0;
}

// --- The directory index ---

namespace {

// The key of the name stored in directory entry i.
std::uint64_t clave_de(int i) {
    const Entrada e = entrada(i);
    return IndiceDirectorio::clave(cuatro_bytes(e.nombre1()), cuatro_bytes(e.nombre2()));
}

}  // namespace

std::span<const int> IndiceDirectorio::entradas(std::uint64_t clave, int n) {
    if (!valido_ || n > static_cast<int>(claves_.size())) reconstruye(n);
    const auto it = entradas_.find(clave);
    if (it == entradas_.end()) return {};
    return it->second;
}

void IndiceDirectorio::cambia(int i) {
    if (!valido_) return;
    const int cubiertas = static_cast<int>(claves_.size());
    if (i > cubiertas + 1) {
        valido_ = false;
        return;
    }
    const std::uint64_t nueva = clave_de(i);
    if (i == cubiertas + 1) {
        claves_.push_back(nueva);
        pon(nueva, i);
        return;
    }
    std::uint64_t& vieja = claves_[static_cast<std::size_t>(i - 1)];
    if (vieja == nueva) return;
    quita(vieja, i);
    pon(nueva, i);
    vieja = nueva;
}

void IndiceDirectorio::reconstruye(int n) {
    const int cubiertas = std::max(n, ctrlmd.N);
    claves_.clear();
    entradas_.clear();
    claves_.reserve(static_cast<std::size_t>(cubiertas));
    for (int i = 1; i <= cubiertas; ++i) {
        claves_.push_back(clave_de(i));
        entradas_[claves_.back()].push_back(i);  // ascending: entries are visited in order
    }
    valido_ = true;
}

void IndiceDirectorio::quita(std::uint64_t clave, int i) {
    const auto it = entradas_.find(clave);
    if (it == entradas_.end()) return;
    std::vector<int>& v = it->second;
    const auto p = std::lower_bound(v.begin(), v.end(), i);
    if (p != v.end() && *p == i) v.erase(p);
    if (v.empty()) entradas_.erase(it);
}

void IndiceDirectorio::pon(std::uint64_t clave, int i) {
    std::vector<int>& v = entradas_[clave];
    v.insert(std::lower_bound(v.begin(), v.end(), i), i);
}

// LOCAMD = LOCAliza en la Memoria Dinamica: the first entry, in directory order, that matches.
//   prefijo1, prefijo2 [in] prefix halves searched (blank padded to 4)
//   nombre [in] the name (checked by VALNOM)
//   tamano_entrada, n [in] words per entry and number of entries (those of CTRLMD)
//   tope [out] top word of the entry found
// Blocks:  CTRLMD.indice (rebuilt when stale).
// Returns: 0 found; 1 none; 2 name refused (its record written).
// Notes:   the entry named exactly "TCF1" matches any name whose first half is "TCF1" under any prefix;
//          any other entry matches both name halves with the given prefix or "########". The entries
//          are those of the name in the directory index, so a look-up does not scan the directory; a
//          directory of another entry size (not the store's own) is scanned.
int LOCAMD(std::string_view prefijo1, std::string_view prefijo2, std::string_view nombre, int tamano_entrada,
           int n, int& tope) {
    Texto<4> m1, m2;
    if (VALNOM(nombre, m1, m2) != 0) return 2;
    // Each half is matched as one 4-byte word.
    const std::uint32_t n1 = cuatro_bytes(m1.vista()), n2 = cuatro_bytes(m2.vista());
    const std::uint32_t q1 = cuatro_bytes(Texto<4>{prefijo1}.vista()),
                        q2 = cuatro_bytes(Texto<4>{prefijo2}.vista());
    const std::uint32_t c1 = cuatro_bytes(kPrefijoCompartido.substr(0, 4)),
                        c2 = cuatro_bytes(kPrefijoCompartido.substr(4));
    const std::uint32_t tcf1 = cuatro_bytes("TCF1"), blancos = cuatro_bytes("    ");
    const bool tabla_ficheros = n1 == tcf1;
    const auto con_prefijo = [&](const Entrada& e) {
        const std::uint32_t p1 = cuatro_bytes(e.prefijo1()), p2 = cuatro_bytes(e.prefijo2());
        return (p1 == q1 && p2 == q2) || (p1 == c1 && p2 == c2);
    };
    if (tamano_entrada != kTamanoEntrada) {
        for (int i = 1; i <= n; ++i) {
            const Entrada e{palabras_zona() - tamano_entrada * (i - 1)};
            const std::uint32_t e1 = cuatro_bytes(e.nombre1()), e2 = cuatro_bytes(e.nombre2());
            if ((tabla_ficheros && e1 == tcf1 && e2 == blancos) || (e1 == n1 && e2 == n2 && con_prefijo(e))) {
                tope = e.t;
                return 0;
            }
        }
        return 1;
    }
    int primera = 0;  // the first matching entry so far (0: none)
    for (const int i : ctrlmd.indice.entradas(IndiceDirectorio::clave(n1, n2), n)) {
        if (i > n) break;
        if (con_prefijo(entrada(i))) {
            primera = i;
            break;
        }
    }
    if (tabla_ficheros) {
        const std::span<const int> tablas = ctrlmd.indice.entradas(IndiceDirectorio::clave(tcf1, blancos), n);
        if (!tablas.empty() && tablas.front() <= n && (primera == 0 || tablas.front() < primera))
            primera = tablas.front();
    }
    if (primera == 0) return 1;
    tope = tope_entrada(primera);
    return 0;
}

// TIPOMD = TIPO de la Memoria Dinamica: decodes a type code.
//   tipo [in] 1 to 4 characters: a letter E, R, D, A, L, then digits (blanks ignored)
//   letra, tamano [out] the letter and the element size in bytes (set only on success)
// Returns: 0 valid; 1 refused (records 3010 length, 3011 letter, 3012 character, 3013 size).
int TIPOMD(std::string_view tipo, char& letra, int& tamano) {
    if (tipo.empty() || tipo.size() > 4) {
        escribe_md({cabecera(), mensaje_md::kLongitudTexto, tipo, static_cast<std::int32_t>(tipo.size())});
        return 1;
    }
    const char l = tipo[0];
    if (std::string_view("ERDAL").find(l) == std::string_view::npos) {
        escribe_md({cabecera(), mensaje_md::kLetra, tipo});
        return 1;
    }
    int numero = 0;
    int potencia = 1;
    for (std::size_t i = tipo.size() - 1; i >= 1; --i) {
        const char c = caracter(tipo, i);
        if (c == ' ') continue;
        if (c < '0' || c > '9') {
            escribe_md({cabecera(), mensaje_md::kCaracter, tipo});
            return 1;
        }
        numero += (c - '0') * potencia;
        potencia *= 10;
    }
    int s = numero;
    if (numero == 0) {
        s = l == 'D' ? 8 : 4;
    } else {
        const bool valido = (l == 'E' && (s == 2 || s == 4)) || ((l == 'R' || l == 'L') && s == 4) ||
                            (l == 'D' && s == 8) ||
                            (l == 'A' && (s == 4 || s == 8 || s == 12 || s == 40 || s == 80));
        if (!valido) {
            escribe_md({cabecera(), mensaje_md::kTamanoTipo, tipo, static_cast<std::int32_t>(s)});
            return 1;
        }
    }
    letra = l;
    tamano = s;
    return 0;
}

// lee_entrada: the contents of the entry with top word `tope`, its code decoded.
// Returns: 0 done; 1 bad stored code (its record written; datos holds the raw words).
int lee_entrada(int tope, DatosEntrada& datos) {
    const Entrada e{tope};
    datos.nombre1 = e.nombre1();
    datos.nombre2 = e.nombre2();
    datos.primera = e.primera();
    datos.nf = e.nf();
    datos.nc = e.nc();
    datos.np = e.np();
    datos.tipo = e.tipo();
    datos.prefijo1 = e.prefijo1();
    datos.prefijo2 = e.prefijo2();
    if (TIPOMD(e.tipo(), datos.letra, datos.tamano) != 0) return 1;
    datos.posicion = posicion_de(datos.primera, datos.tamano);
    datos.palabras = palabras_de(datos.nf, datos.nc, datos.np, datos.tamano);
    return 0;
}

// BUSCA: the position of an array under the current prefix.
//   nombre [in] 1 to 8 characters;  posicion [out] position in the view of its element size
// Returns: 0 found; 1 absent (warnings-file line 150 only), name refused or bad stored code (records
//          and trailer line).
int BUSCA(std::string_view nombre, int& posicion) {
    traza("BUSCA", nombre);
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        std::string texto(mensaje_md::kBuscaAusente);
        texto.append(nombre)
            .append(" con prefijo ")
            .append(ctrlmd.prefijo1.vista())
            .append(ctrlmd.prefijo2.vista());
        linea_mensaje.LINMEN = texto;
        AVISOS("IFAVS", texto);
        return 1;
    }
    DatosEntrada datos;
    if (r == 2 || lee_entrada(tope, datos) != 0) {
        cola("BUSCA", nombre);
        return 1;
    }
    posicion = datos.posicion;
    return 0;
}

// EXISTE: whether an array exists under the current prefix (or shared).
//   existe [out] 1 found, 0 absent; unchanged when the name is refused
// Returns: 0 answered; 1 name refused (record and trailer line).
int EXISTE(std::string_view nombre, int& existe) {
    traza("EXISTE", nombre);
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 2) {
        cola("EXISTE", nombre);
        return 1;
    }
    existe = r == 0 ? 1 : 0;
    return 0;
}

// TAMANO: shape, code and size of an array under the current prefix.
//   nf, nc, np, tipo [out] dimensions and stored code;  palabras [out] ceil(nf*nc*np*s/4)
// Returns: 0 found; 1 absent (350), name refused or bad stored code (records and trailer line).
int TAMANO(std::string_view nombre, int& nf, int& nc, int& np, Texto<4>& tipo, std::int64_t& palabras) {
    traza("TAMANO", nombre);
    int tope = 0;
    const int r = localiza(nombre, tope);
    if (r == 1) {
        escribe_con_prefijo(mensaje_md::kTamanoAusente, nombre);
        return 1;
    }
    DatosEntrada datos;
    if (r == 2 || lee_entrada(tope, datos) != 0) {
        cola("TAMANO", nombre);
        return 1;
    }
    nf = datos.nf;
    nc = datos.nc;
    np = datos.np;
    tipo = datos.tipo;
    palabras = datos.palabras;
    return 0;
}

// NOMBRE: a numbered name: the base up to its first blank, then n with leading zeros.
//   base [in] any text;  n [in] >= 0
//   nombre [out] every character: k of the base, then n right-aligned with zeros (length = its size)
// Returns: 0 done; 1 no room for digits (500) or n out of range (510); nombre unchanged then.
int NOMBRE(std::string_view base, int n, std::span<char> nombre) {
    if (ctrlmd.traza != 0) escribe_md({" MEMORIA DINAMICA.", " Operacion NOMBRE para ", base, " y ", n});
    const std::size_t blanco = base.find(' ');
    const std::size_t k = blanco == std::string_view::npos ? base.size() : blanco;
    const std::size_t longitud = nombre.size();
    if (k >= longitud) {
        escribe_md({cabecera(), mensaje_md::kSinCifras, base, static_cast<std::int64_t>(k),
                    static_cast<std::int64_t>(longitud)});
        return 1;
    }
    const std::size_t cifras = longitud - k;
    std::int64_t limite = 1;
    for (std::size_t i = 0; i < cifras && limite <= n; ++i) limite *= 10;
    if (n < 0 || n >= limite) {
        escribe_md({cabecera(), mensaje_md::kNumeroFuera, n, " ", base});
        return 1;
    }
    std::copy_n(base.begin(), k, nombre.begin());
    int resto = n;
    for (std::size_t i = longitud; i > k; --i) {
        nombre[i - 1] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    }
    return 0;
}

}  // namespace store
