// input/listas.cpp: integer lists and named lists. The expanders turn the items of a line (numbers,
// ranges "i A j SALTO k", a word T for every number, continuation marks) into a sorted array of
// integers; named lists are kept as shared integer arrays of the store and listed in TablaListas so that
// the decoder types their names as LIST fields. Called by the decoder (list-definition lines, list
// names), the general-parameter reader and the section readers; calls DECLIN, ESTLIN, LEELIN, the
// store (HUECO, CREA, BORRA, ESCMDE_A, LECMDE_B, prefixes) and the message routines.
// Blocks: TablaListas (all); LectorLineas (current line and fields, LISLEC/NLISLEC, flags put back);
// writes EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "store/lineas_mensaje.h"
#include "store/store.h"

namespace input {

TablaListas tabla_listas;

namespace {

namespace msj = mensaje_listas;

// A message line with a number right-aligned in columns columna .. columna + ancho - 1.
std::string linea_con_numero(std::string_view texto, std::int32_t numero, int columna, int ancho) {
    std::string linea(texto);
    linea.resize(std::max(linea.size(), static_cast<std::size_t>(columna + ancho - 1)), ' ');
    const int r = store::eslii(numero, columna, ancho, linea, "D");
    VERIFICA(r == 0, "the number's columns lie inside the message line");
    return linea;
}

// Whether the first k characters of field k, turned to upper case, are the word (blank padded to k).
bool campo_es(int campo, std::string_view palabra, std::size_t k) {
    store::Texto<4> cabeza = lector_lineas.CABCAM(campo);
    store::mayus(cabeza.datos());
    return store::iguales_k(cabeza.vista(), palabra, k);
}

// The expansion of one list into a caller's array: the item grammar shared by every expander.
class Expansion {
  public:
    Expansion(std::span<std::int32_t> lista, std::int32_t bajo, std::int32_t alto, bool avisa, int& error)
        : lista_(lista), bajo_(bajo), alto_(alto), avisa_(avisa), error_(error) {}

    [[nodiscard]] int cuenta() const { return n_; }

    // The items from field `primero` of the current line, with the lines they continue on.
    void expande(int primero) {
        LectorLineas& ll = lector_lineas;
        int inicio = primero;
        if (ll.TIPCAM(inicio) == kComn) {
            if (!siguiente_linea()) return;
            inicio = 1;
        }
        if (ll.TIPCAM(inicio) == kAlfa && campo_es(inicio, "T", 1)) {
            for (std::int64_t v = bajo_; v <= alto_; ++v)
                if (!anade(v)) return;
            return;
        }
        int k = inicio;
        while (k <= ll.NCAMPOS) {
            const store::Texto<4>& tipo = ll.TIPCAM(k);
            const char primera = ll.TXT80CAM(k).c[0];
            if (tipo == kEnte) {
                ll.IVALCAM(k) = acota(ll.IVALCAM(k));
                if (!anade(ll.IVALCAM(k))) return;
                ++k;
            } else if (tipo == kAlfa && campo_es(k, "A", 4)) {
                if (!rango(k, inicio, k)) return;
            } else if (tipo == kAlfa && (primera == ':' || primera == '&')) {
                if (!siguiente_linea()) return;
                inicio = 1;
                k = 1;
            } else {
                invalido(k);
                ++k;
            }
        }
        std::sort(lista_.begin(), lista_.begin() + n_);
    }

  private:
    // Reads the line the list goes on with; false at the end of the file (IESTADO := 0).
    static bool siguiente_linea() {
        if (LEELIN() == 0) return true;
        store::estado_general.IESTADO = 0;
        return false;
    }

    [[nodiscard]] std::int32_t acota(std::int64_t v) const {
        return static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(v, bajo_), alto_));
    }

    // Appends one number; false when the list is full (code 6).
    bool anade(std::int64_t v) {
        if (n_ == static_cast<int>(lista_.size())) {
            error_ = 6;
            if (avisa_) {
                store::avisos_lineas("SEGUIR",
                                     {"* ATENCION * Lista demasiado larga",
                                      linea_con_numero("  Solo caben       numeros",
                                                       static_cast<std::int32_t>(lista_.size()), 14, 6)},
                                     40);
            }
            return false;
        }
        lista_[static_cast<std::size_t>(n_++)] = static_cast<std::int32_t>(v);
        return true;
    }

    void invalido(int k) {
        error_ = 5;
        if (!avisa_) return;
        const std::string texto = "* ATENCION * Dato    (" + std::string(lector_lineas.TIPCAM(k).vista()) +
                                  ") no válido. Se omite.";
        store::avisos_lineas(
            "SEGUIR",
            {linea_con_numero(texto, k, 18, 3), "Línea: " + std::string(lector_lineas.LINLEC.recortado())},
            60);
    }

    void avisa(std::string_view texto, int campo, int columna, int ncol) const {
        if (!avisa_) return;
        store::avisos_lineas("SEGUIR", {linea_con_numero(texto, campo, columna, 3)}, ncol);
    }

    // The range whose word stands in field i; k gets the field where reading goes on. False when the
    // list is full.
    bool rango(int i, int inicio, int& k) {
        const LectorLineas& ll = lector_lineas;
        k = i + 1;
        if (i == inicio || ll.TIPCAM(i - 1) != kEnte || n_ == 0) {
            error_ = 4;
            avisa("* ATENCION * Dato    no es entero", i, 19, 40);
            return true;
        }
        if (i + 1 > ll.NCAMPOS || ll.TIPCAM(i + 1) != kEnte) {
            error_ = 4;
            avisa("* ATENCION * Dato    no es entero.", i, 19, 40);
            --n_;
            return true;
        }
        const std::int64_t s = lista_[static_cast<std::size_t>(n_ - 1)];
        std::int64_t e = ll.IVALCAM(i + 1);
        std::int64_t paso = 1;
        k = i + 2;
        if (i + 2 <= ll.NCAMPOS && campo_es(i + 2, "SALT", 4)) {
            const bool con_paso = i + 3 <= ll.NCAMPOS && ll.TIPCAM(i + 3) == kEnte;
            if (con_paso) {
                paso = ll.IVALCAM(i + 3);
                k = i + 4;
            }
            if (paso == 0 || !con_paso) {
                paso = 1;
                error_ = 2;
                if (avisa_) store::AVISOS("SEGUIR", msj::kSaltoUno);
            }
        }
        if ((e < s && paso > 0) || (e > s && paso < 0)) {
            error_ = 3;
            avisa("* ATENCION * Datos contiguos del    mal", i, 34, 50);
            --n_;
            return true;
        }
        e = acota(e);
        const std::int64_t q = (e - s) / paso;
        for (std::int64_t j = 1; j <= q; ++j)
            if (!anade(s + j * paso)) return false;
        return true;
    }

    std::span<std::int32_t> lista_;
    std::int32_t bajo_, alto_;
    bool avisa_;
    int& error_;
    int n_ = 0;
};

// The text between the first opening brace of a line and the first closing brace after it (the rest
// of the line when there is none); empty when the line has no opening brace.
std::string contenido_llaves(std::string_view linea) {
    const std::size_t abre = linea.find('{');
    if (abre == std::string_view::npos) return {};
    const std::size_t cierra = linea.find('}', abre + 1);
    return std::string(linea.substr(abre + 1, cierra == std::string_view::npos ? cierra : cierra - abre - 1));
}

// Makes a text the current line and decodes it without applying assignments or list definitions.
void decodifica_contenido(const std::string& texto) {
    LectorLineas& ll = lector_lineas;
    const std::int32_t saltada = ll.en_region_saltada;
    ll.LINLEC = texto;
    ll.en_region_saltada = 1;
    DECLIN();
    ll.en_region_saltada = saltada;
}

// Keeps what a list reader changes and puts it back on every way out: the line flags (continuation
// lines read through LEELIN clear them) and, when asked, the current line, its fields (ESTLIN) and
// NCAMPOS.
class GuardaLinea {
  public:
    explicit GuardaLinea(bool con_linea)
        : con_linea_(con_linea),
          ncampos_(lector_lineas.NCAMPOS),
          lincons_(lector_lineas.LINCONS),
          linlist_(lector_lineas.LINLIST) {
        if (con_linea_) ESTLIN("GUARDAR");
    }
    ~GuardaLinea() {
        LectorLineas& ll = lector_lineas;
        if (con_linea_) {
            ESTLIN("RECUPERAR");
            ll.NCAMPOS = ncampos_;
        }
        ll.LINCONS = lincons_;
        ll.LINLIST = linlist_;
    }
    GuardaLinea(const GuardaLinea&) = delete;
    GuardaLinea& operator=(const GuardaLinea&) = delete;

  private:
    bool con_linea_;
    std::int32_t ncampos_, lincons_, linlist_;
};

// Who bears a name in the store, under any owner prefix.
enum class Portador { nadie, lista, otra_matriz };

// A named list's array is shared, of 32-bit integers and of shape n x 1 x 1; any other array bearing
// the name makes it unusable for a list.
Portador portador(std::string_view nombre) {
    store::Texto<4> mitad1, mitad2;
    if (store::VALNOM(nombre, mitad1, mitad2) != 0) return Portador::otra_matriz;
    Portador p = Portador::nadie;
    for (int i = 1; i <= store::ctrlmd.N; ++i) {
        store::DatosEntrada d;
        if (store::lee_entrada(store::tope_entrada(i), d) != 0) return Portador::otra_matriz;
        if (!(d.nombre1 == mitad1.vista() && d.nombre2 == mitad2.vista())) continue;
        const bool compartida = d.prefijo1 == "####" && d.prefijo2 == "####";
        if (!compartida || d.letra != 'E' || d.tamano != 4 || d.nc != 1 || d.np != 1)
            return Portador::otra_matriz;
        p = Portador::lista;
    }
    return p;
}

// The entry of a name in TablaListas, 0 when none.
int entrada_de(std::string_view nombre) {
    int hallada = 0, indice = 0, longitud = 0;
    BUSLIS(nombre, hallada, indice, longitud);
    return indice;
}

// A refused definition: the message, IESTADO = 1 and code 7.
void rechaza(std::string_view texto, std::string_view nombre, int& error) {
    store::AVISOS("SEGUIR", std::string(texto) + std::string(nombre));
    store::estado_general.IESTADO = 1;
    error = 7;
}

// A store operation of a definition failed (its records are written): the irrecoverable-error routine.
void falla_almacen(int& error) {
    store::ERRIRR("MLISTA");
    error = 7;
}

// The definition shared by MLISTA (en_tabla) and MLISTA_B.
void define_lista(const std::string& nombre, int primero_sin_llaves, std::int32_t bajo, std::int32_t alto,
                  std::string_view informe, bool en_tabla, int& error) {
    error = 0;
    int cuenta_hueco = 0, posicion = 0;
    if (store::HUECO("E", cuenta_hueco, posicion) != 0) {
        falla_almacen(error);
        return;
    }
    std::vector<std::int32_t> numeros(
        static_cast<std::size_t>(std::clamp(cuenta_hueco, 0, kMaxElementosLista)));
    int n = 0;
    {
        const bool llaves = lector_lineas.LINLEC.vista().find('{') != std::string_view::npos;
        const GuardaLinea guarda(llaves);
        if (llaves) decodifica_contenido(contenido_llaves(lector_lineas.LINLEC.vista()));
        DECLISTA(llaves ? 1 : primero_sin_llaves, numeros, n, bajo, alto, informe, error);
    }

    if (!store::longitud_nombre_valida(nombre) || store::primera_mitad_reservada(nombre) ||
        nombre[0] == '*') {
        rechaza(msj::kNombreNoValido, nombre, error);
        return;
    }
    const int entrada = en_tabla ? entrada_de(nombre) : 0;
    const Portador p = portador(nombre);
    if (p == Portador::otra_matriz || (en_tabla && p == Portador::lista && entrada == 0)) {
        rechaza(msj::kNombreOcupado, nombre, error);
        return;
    }
    if (en_tabla && entrada == 0 && n > 0 && tabla_listas.NLISTAS >= kMaxListas) {
        rechaza(msj::kExcesoListas, "", error);
        return;
    }

    if (p == Portador::lista) {
        const store::PrefijoPrestado compartido("####", "####");
        VERIFICA(compartido.estado() == 0, "4-character prefix halves");
        if (store::BORRA(nombre) != 0) {
            falla_almacen(error);
            return;
        }
    }
    if (n == 0) {
        if (entrada != 0) tabla_listas.LONLIS(entrada) = 0;
        store::avisos_lineas("SEGUIR",
                             {std::string(msj::kListaVacia) + " " + std::string(nombre), linea_leida()}, 80);
        store::estado_general.IESTADO = 1;
        return;
    }
    {
        const store::PrefijoPrestado compartido("####", "####");
        VERIFICA(compartido.estado() == 0, "4-character prefix halves");
        int posicion_lista = 0;
        if (store::CREA(nombre, "E", n, 1, 1, posicion_lista) != 0 ||
            store::ESCMDE_A(nombre, std::span(numeros).first(static_cast<std::size_t>(n))) != 0) {
            falla_almacen(error);
            return;
        }
    }
    if (!en_tabla) return;
    int i = entrada;
    if (i == 0) {
        i = ++tabla_listas.NLISTAS;
        tabla_listas.NOMLIS(i) = nombre;
    }
    tabla_listas.LONLIS(i) = n;
}

}  // namespace

// INILIS = INIcializa LIStas: empties the table of named lists.
// Blocks:  TablaListas: NLISTAS := 0, every name blank and every length 0. The store arrays of the
//          lists stay until they are redefined or the store is cleared.
void INILIS() {
    tabla_listas.NLISTAS = 0;
    tabla_listas.NOMLIS.v.fill(store::Texto<8>{});
    tabla_listas.LONLIS.v.fill(0);
}

// reinicia_lenguaje_modelo: the reset of the input language at a model load (and at start-up): the
// table of named lists (INILIS) and the reader's control lines and loops (reinicia_estado_lector).
void reinicia_lenguaje_modelo() {
    INILIS();
    reinicia_estado_lector();
}

// DECLISTA = DECodifica LISTA: expands the items of the current fields into a caller's array.
//   primero [in]  the field where the items start, 1..30; a COMN field there (nothing in the braces)
//                 takes the items of the next line read by LEELIN
//   lista   [out] the numbers, ascending (duplicates kept); its size is the capacity
//   cuenta  [out] the number of elements taken
//   bajo, alto [in] bounds to which every number is clamped; a first word T takes bajo..alto
//   informe [in]  "SI" shows the warnings, anything else stays silent
//   error   [out] the last warning code (lenguaje.h): 0, 2, 3, 4, 5 or 6
// Blocks:  LectorLineas: the fields (an integer's clamped value replaces its IVALCAM); continuation
//          lines replace the current line (nothing is put back). IESTADO := 0 when the file ends while
//          the list goes on (what was taken stays, unsorted).
// Notes:   a list too long keeps its first elements, unsorted. A range "i A j" runs from the last number
//          taken; a step of 0 is taken as 1, as a missing one, with the warning; reading goes on at a
//          SALTO word without step (then an invalid item). The T word is recognised on ALFA fields only:
//          a parameter or expression whose text begins with T is a number.
void DECLISTA(int primero, std::span<std::int32_t> lista, int& cuenta, std::int32_t bajo, std::int32_t alto,
              std::string_view informe, int& error) {
    VERIFICA(primero >= 1 && primero <= kMaxCampos, "the first field of a list is 1..30");
    error = 0;
    Expansion expansion(lista, bajo, alto, store::iguales(informe, "SI"), error);
    expansion.expande(primero);
    cuenta = expansion.cuenta();
}

// rechaza_rango_al_reves: the expander keeps reading after a range against its step and drops it; a
// data reader that took the rest would read other numbers than the ones written, so the line is refused.
int rechaza_rango_al_reves(int error) {
    if (error != 3) return 0;
    store::AVISOS("SEGUIR", msj::kRangoAlReves);
    store::estado_general.IESTADO = 1;
    return 1;
}

// LECLISTA = LEE LISTA: expands the first list in braces of the current line into the list buffer.
//   primero [in]  the field where the items start inside the braces (callers pass 1), 1..30
//   informe [in]  "SI" shows the warnings
//   error   [out] the last warning code, as DECLISTA
// Blocks:  LectorLineas: LISLEC (cleared first) and NLISLEC; the current line, its fields, NCAMPOS and
//          the flags LINCONS and LINLIST are as before the call on return (through ESTLIN's save area).
// Notes:   the contents of the braces (from the first "{" to the first "}" after it, or to the end of the
//          line) are decoded as a line of their own, so parameters and expressions give integers; they
//          apply no assignment and no list definition. Bounds -2147483647..2147483647, capacity 100,000.
void LECLISTA(int primero, std::string_view informe, int& error) {
    LectorLineas& ll = lector_lineas;
    const GuardaLinea guarda(true);
    decodifica_contenido(contenido_llaves(ll.LINLEC.vista()));
    ll.LISLEC.v.fill(0);
    ll.NLISLEC = 0;
    DECLISTA(primero, ll.LISLEC.v, ll.NLISLEC, kMinEnteroLista, kMaxEnteroLista, informe, error);
}

// MLISTA = Memoriza LISTA: defines the named list of the current line and lists it in TablaListas.
//   informe [in]  "SI" shows the warnings of the expansion
//   error   [out] the expansion's last code, or 7 when the list was not defined
// Store:   deletes the list's old array and creates the new one (name: TXT8CAM(1); type E, n x 1 x 1,
//          shared prefix "########"); an empty list leaves no array.
// Blocks:  TablaListas (a new entry, or the new length of the name's entry; 0 for an empty list);
//          LectorLineas as LECLISTA with braces; without braces the items are fields 3.. (the form
//          name = items) and the current line stays as the expansion leaves it; IESTADO := 1 for an
//          empty list and every refusal.
// Notes:   at most 5000 elements, fewer when the store's largest gap is smaller. Refused, after the
//          items were read (so their continuation lines are consumed), with the message and code 7: a
//          name the store would refuse, a name that another array bears (under any prefix, or a list
//          made by MLISTA_B), a 101st name. A store failure calls ERRIRR("MLISTA").
void MLISTA(std::string_view informe, int& error) {
    // the name is copied: continuation lines of the items replace the fields
    define_lista(std::string(lector_lineas.TXT8CAM(1).recortado()), 3, kMinEnteroLista, kMaxEnteroLista,
                 informe, true, error);
}

// MLISTA_B = Memoriza LISTA, forma B: defines a named list of a given name, not listed in TablaListas.
//   primero [in]  without braces on the line, the field where the items start
//   nombre  [in]  the list's name, its first 8 characters (trailing blanks ignored)
//   bajo, alto [in] the bounds of the numbers
//   informe, error as MLISTA
// Store, Blocks, Notes: as MLISTA, without the table; it replaces any named list of that name.
void MLISTA_B(int primero, std::string_view nombre, std::int32_t bajo, std::int32_t alto,
              std::string_view informe, int& error) {
    define_lista(std::string(store::recorta(nombre.substr(0, 8))), primero, bajo, alto, informe, false,
                 error);
}

// BUSLIS = BUSca LISta: the first entry of TablaListas with a name.
//   nombre   [in]  its first 8 characters count, trailing blanks ignored, case kept
//   hallada  [out] 1 found, 0 not
//   indice   [out] the entry 1..NLISTAS, 0 when not found
//   longitud [out] its length LONLIS, 0 when not found
// Blocks:  reads TablaListas.
void BUSLIS(std::string_view nombre, int& hallada, int& indice, int& longitud) {
    hallada = 0;
    indice = 0;
    longitud = 0;
    const std::string_view buscado = store::recorta(nombre.substr(0, 8));
    for (int i = 1; i <= tabla_listas.NLISTAS; ++i) {
        if (tabla_listas.NOMLIS(i).recortado() != buscado) continue;
        hallada = 1;
        indice = i;
        longitud = tabla_listas.LONLIS(i);
        return;
    }
}

// RECLIS = RECupera LISta: copies the array of a named list into a caller's array.
//   nombre [in]  the list's name (first 8 characters, trailing blanks ignored)
//   lista  [out] its numbers; its size is the capacity; untouched on failure
//   cuenta [out] the number of elements, set when the copy succeeds
// Store:   reads the array (found under the current prefix or shared).
// Returns: 0 copied; 1 no such array, an array that is not of 32-bit integers, more elements than the
//          capacity, or a store failure: the message of the case (kNoExiste, kNoEsDeEnteros,
//          kTamanoInsuficiente with the name), then kErrorRecuperacion and IESTADO := 1.
int RECLIS(std::string_view nombre, std::span<std::int32_t> lista, int& cuenta) {
    const std::string_view n = store::recorta(nombre.substr(0, 8));
    auto falla = [&](std::string_view texto) {
        if (!texto.empty()) store::AVISOS("SEGUIR", std::string(texto) + std::string(n));
        store::AVISOS("SEGUIR", msj::kErrorRecuperacion);
        store::estado_general.IESTADO = 1;
        return 1;
    };
    int existe = 0;
    if (store::EXISTE(n, existe) != 0) return falla({});
    if (existe == 0) return falla(msj::kNoExiste);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    char letra = ' ';
    int tamano = 0;
    if (store::TAMANO(n, nf, nc, np, tipo, palabras) != 0 ||
        store::TIPOMD(tipo.recortado(), letra, tamano) != 0)
        return falla({});
    if (letra != 'E' || tamano != 4) return falla(msj::kNoEsDeEnteros);
    const std::int64_t total = store::elementos_de(nf, nc, np);
    if (total > static_cast<std::int64_t>(lista.size())) return falla(msj::kTamanoInsuficiente);
    if (store::LECMDE_B(n, lista.first(static_cast<std::size_t>(total))) != 0) return falla({});
    cuenta = static_cast<int>(total);
    return 0;
}

}  // namespace input
