// input/bloques_clave.cpp: keyword blocks. COPBLQ copies the lines of a section of a text data file,
// between a line holding an initial text and one holding a final text, into the store array BLOQUE or
// into another file; the VARBLQ family fetches the value written after an identifier in BLOQUE; BORBLQ
// deletes BLOQUE and LISBLQ lists it; QUIEOF is the end-of-file rule of final lists. Called by the
// section readers of the structural model, the optimisation data and the special design problems.
// Calls ABRARE, DIVTEX, LOCINI, DECLIN, the store (EXISTE, CREA, BORRA, AMPLIA, REDUCE) and
// platform/fileio (80-character reads, record writes, rewind, backspace).
// Blocks: reads Ficheros.IUERR/IUEVD and ControlEjecucion.CHEDAT; writes LectorLineas (TIPCAM(1) and
// CABCAM(1) at a copy, the current line and its fields at a look-up).
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "input/lenguaje_interno.h"
#include "store/bloques.h"
#include "store/memoria.h"

namespace input {

namespace {

constexpr std::size_t kUltimaColumnaFinal = 79;  // a final text is recognised when it ends by this column
constexpr std::size_t kLongitudClave = 8;        // characters of an identifier that are compared
constexpr std::size_t kAnchoPalabraMaximo = 12;  // widest AVATO a word may go into
constexpr std::string_view kIgualSolo = "=   ";  // CABCAM of a field that is a lone equal sign

// Whether a non-empty final piece ends the block at this line: a window equal to it that ends by column
// 79 and starts before the first "!" or double quote of the line.
bool es_linea_final(std::string_view linea, const TextosDelimitados& finales) {
    for (int i = 0; i < finales.cuenta; ++i) {
        const std::string_view t = finales.texto(i);
        if (t.empty()) continue;
        for (std::size_t s = 0; s + t.size() <= kUltimaColumnaFinal && linea[s] != '!' && linea[s] != '"';
             ++s)
            if (linea.substr(s, t.size()) == t) return true;
    }
    return false;
}

// Where a copy goes: BLOQUE (its capacity and the lines copied so far) or the unit of a file.
struct Destino {
    std::string_view nombre;  // as the caller passed it, for the records
    bool bloque = true;
    int unidad = 0;
    int capacidad = 0;
    int lineas = 0;
};

// Deletes an old BLOQUE and creates it empty with 100 lines, or finds the destination file's unit.
int prepara_destino(Destino& d) {
    if (!d.bloque) return ABRARE(d.nombre, "F", d.unidad);
    int existe = 0;
    if (store::EXISTE(kBloque, existe) != 0) return 1;
    if (existe != 0 && store::BORRA(kBloque) != 0) return 1;
    int posicion = 0;
    if (store::CREA(kBloque, kTipoBloque, kLineasTramoBloque, 1, 1, posicion) != 0) return 1;
    d.capacidad = kLineasTramoBloque;
    return 0;
}

// Appends one line to the destination; BLOQUE grows by 100 lines when full (may move arrays).
int copia_linea(Destino& d, std::string_view linea, std::string_view origen) {
    if (!d.bloque) {
        if (fileio::escribe_registro(d.unidad, linea) != 0) {
            registra_err({cabecera_ul(mensaje_ul::kEscrituraCopia)});
            registra_err({"   Fallo en escritura de ", d.nombre});
            registra_err({"   Durante la copia del archivo ", origen});
            return 1;
        }
        return 0;
    }
    if (d.lineas == d.capacidad) {
        if (store::AMPLIA(kBloque, kLineasTramoBloque, 0, 0) != 0) return 1;
        d.capacidad += kLineasTramoBloque;
    }
    store::vista<store::Texto<kAnchoLinea>>(kBloque)[static_cast<std::size_t>(d.lineas++)] = linea;
    return 0;
}

// Leaves BLOQUE with exactly the lines copied, or deletes it when there is none; a file stays open.
int cierra_destino(const Destino& d) {
    if (!d.bloque) return 0;
    if (d.lineas == 0) return store::BORRA(kBloque) != 0 ? 1 : 0;
    if (d.capacidad == d.lineas) return 0;
    return store::REDUCE(kBloque, d.capacidad - d.lineas, 0, 0) != 0 ? 1 : 0;
}

// Rewinds the file being copied; 1 with error 1651 when that fails.
int rebobina_origen(int unidad, std::string_view origen, std::string_view destino) {
    const int st = fileio::rebobina(unidad);
    if (st <= 0) return 0;
    registra_err({cabecera_ul(mensaje_ul::kRebobinaCopia)});
    registra_err({"   Fallo en reposicionado de ", origen});
    registra_err({"   Durante la copia del archivo ", destino});
    registra_err({"   ios=", st, ")"});
    return 1;
}

// The kinds of value a look-up form accepts.
enum class Forma { entero, real, doble, texto, cualquiera };

bool acepta(Forma forma, char tipo) {
    switch (forma) {
        case Forma::entero:
            return tipo == 'E';
        case Forma::real:
        case Forma::doble:
            return tipo == 'R' || tipo == 'D';
        case Forma::texto:
            return tipo == 'A';
        case Forma::cualquiera:
            return true;
    }
    return false;
}

// A value found after an identifier. The text is a view into the current line and its fields.
struct ValorBloque {
    char tipo = ' ';          // E, R, D or A
    std::int32_t entero = 0;  // E
    float real = 0.0F;        // R, D (a double rounded to single)
    double doble = 0.0;       // R, D
    std::string_view texto;   // A: the word's 12 characters, or the characters between the quotes
    bool comillas = false;    // A from a quoted text
};

// A double rounded to single; beyond the single range an infinity of its sign.
float a_simple(double d) {
    constexpr float kInfinito = std::numeric_limits<float>::infinity();
    if (std::fabs(d) > std::numeric_limits<float>::max()) return d > 0 ? kInfinito : -kInfinito;
    return static_cast<float>(d);
}

// Decodes one block line as the current line, taking nothing for an assignment or a list definition;
// SINASIG and the decoder's flags are put back afterwards.
void decodifica_linea(std::string_view linea) {
    LectorLineas& ll = lector_lineas;
    const std::int32_t sinasig = ll.SINASIG, saltada = ll.en_region_saltada, linlist = ll.LINLIST;
    ll.LINLEC = linea;
    ll.SINASIG = 1;
    ll.en_region_saltada = 1;
    DECLIN();
    ll.SINASIG = sinasig;
    ll.en_region_saltada = saltada;
    ll.LINLIST = linlist;
}

// The CHEDAT echo of a value in the evolution file.
void eco(std::string_view identificador, const ValorBloque& v) {
    eco_valor(identificador, v.tipo, v.entero, v.real, v.doble, v.texto);
}

// The field that names an identifier in BLOQUE: the first line of the block holding an ALFA field equal
// to the identifier (its first 8 characters) or, when it has fewer than 8 and does not end in "=", to the
// identifier followed by "=". The line stays the current one; j is its field, 0 when no line names it.
// Returns 0; 1 on error 1700 (blank identifier), 1720 (no BLOQUE) or a failing store operation.
int busca_campo(std::string_view id, int& j) {
    j = 0;
    if (id.empty()) {
        registra_err({cabecera_ul(mensaje_ul::kIdentificadorBlanco)});
        registra_err({"   El identificador de variable es blanco"});
        return 1;
    }
    const std::string clave1 = store::rellena(id, kLongitudClave);
    const std::string clave2 = id.size() < kLongitudClave && !id.ends_with('=')
                                   ? store::rellena(std::string(id) + "=", kLongitudClave)
                                   : clave1;
    int existe = 0;
    if (store::EXISTE(kBloque, existe) != 0) return 1;
    if (existe == 0) {
        registra_err({cabecera_ul(mensaje_ul::kBloqueNoDefinido)});
        registra_err({"   Bloque alfanumerico ", kBloque.vista(), " no definido"});
        return 1;
    }
    const std::size_t nlineas = store::vista<const store::Texto<kAnchoLinea>>(kBloque).size();
    const LectorLineas& ll = lector_lineas;
    for (std::size_t i = 0; i < nlineas && j == 0; ++i) {
        decodifica_linea(store::vista<const store::Texto<kAnchoLinea>>(kBloque)[i].vista());
        for (int k = 1; k <= ll.NCAMPOS && j == 0; ++k)
            if (ll.TIPCAM(k) == kAlfa && (ll.TXT8CAM(k) == clave1 || ll.TXT8CAM(k) == clave2)) j = k;
    }
    return 0;
}

// The field of the value after the identifier's field j: the next one, or the one after it when the
// next is a lone "=".
int campo_valor(int j) { return lector_lineas.CABCAM(j + 1).vista() == kIgualSolo ? j + 2 : j + 1; }

// Whether field k starts another setting of the line: an identifier written with its "=" or followed by a
// lone "=".
bool empieza_ajuste(int k) {
    const LectorLineas& ll = lector_lineas;
    if (k > ll.NCAMPOS || ll.TIPCAM(k) != kAlfa) return false;
    return ll.TXT80CAM(k).recortado().ends_with('=') ||
           (k < ll.NCAMPOS && ll.CABCAM(k + 1).vista() == kIgualSolo);
}

// The fields k..ultimo that the value after an identifier was written in, as its text: up to the next
// setting of the line written with its "=", or the line's end.
int ultimo_campo_valor(int k) {
    int ultimo = k;
    while (ultimo < lector_lineas.NCAMPOS && !empieza_ajuste(ultimo + 1)) ++ultimo;
    return ultimo;
}

bool es_numero(int k) {
    const LectorLineas& ll = lector_lineas;
    return k <= ll.NCAMPOS && (ll.TIPCAM(k) == kEnte || ll.TIPCAM(k) == kReal || ll.TIPCAM(k) == kDobl);
}

// The look-up shared by the VARBLQ family: the value after an identifier in BLOQUE, for a form.
//   ancho: W, the width of the caller's AVATO (checked for a word by the text forms only).
// Returns 0 with encontrado 0 and the value, or encontrado 1 (warnings when VA is on); 1 on error 1700,
// 1720, the width error or a failing store operation, with encontrado 1.
int busca_valor(std::string_view identificador, Forma forma, std::size_t ancho,
                std::span<const std::int32_t> interruptores, std::int32_t& encontrado, ValorBloque& v) {
    encontrado = 1;
    const std::string_view id = store::recorta(identificador);
    int j = 0;
    if (busca_campo(id, j) != 0) return 1;
    const bool avisa = avisos(interruptores);
    const LectorLineas& ll = lector_lineas;
    if (j == 0) {
        if (avisa)
            registra_err({"* ATENCION * Identificador de variable ", id,
                          " no encontrado en el bloque alfanumerico", kBloque.vista()});
        return 0;
    }
    if (j == ll.NCAMPOS) {
        if (avisa) registra_err({"* ATENCION * No hay variable asociada al identificador ", id});
        return 0;
    }
    const int k = campo_valor(j);
    // a number followed by another ("1,0E-3" split at its decimal comma, "5 6"), or past the reader's range
    // (read as 0), is not taken, for its reader to refuse as written (TEXBLQ); a word after a number starts
    // another setting, and a text keeps its first word (its reader checks the whole text when it must)
    if (es_numero(k) && (es_numero(k + 1) || ll.fuera_de_rango(k) != 0)) {
        if (avisa)
            registra_err(
                {"* ATENCION * Variable asociada al identificador ", id, " no leida como se escribio"});
        return 0;
    }
    const store::Texto<4> clase = k <= ll.NCAMPOS ? ll.TIPCAM(k) : store::Texto<4>{};
    if (clase == kEnte) {
        v.tipo = 'E';
        v.entero = ll.IVALCAM(k);
    } else if (clase == kReal) {
        v.tipo = 'R';
        v.real = ll.RVALCAM(k);
        v.doble = ll.DVALCAM(k);
    } else if (clase == kDobl) {
        v.tipo = 'D';
        v.doble = ll.DVALCAM(k);
        v.real = a_simple(v.doble);
    } else if (clase == kAlfa) {
        if ((forma == Forma::texto || forma == Forma::cualquiera) &&
            (ancho < 1 || ancho > kAnchoPalabraMaximo)) {
            registra_err({"**ERROR**. Longitud", " de AVATO mal:", static_cast<std::int32_t>(ancho)});
            return 1;
        }
        v.tipo = 'A';
        v.texto = ll.TXT12CAM(k).vista();
    } else if (clase == kTira) {
        // RVALCAM = length + (first column inside + 0.5) / 100
        const float r = ll.RVALCAM(k);
        const auto n = static_cast<std::size_t>(r);
        const auto columna =
            static_cast<std::size_t>(std::lround((r - static_cast<float>(n)) * 100.0F - 0.5F));
        v.tipo = 'A';
        v.comillas = true;
        v.texto = ll.LINLEC.vista().substr(columna - 1, n);
    } else {
        if (avisa)
            registra_err({"* ATENCION * Variable asociada al identificador ", id, " de tipo desconocido"});
        return 0;
    }
    encontrado = 0;
    eco(id, v);
    if (!acepta(forma, v.tipo)) {
        encontrado = 1;
        if (avisa)
            registra_err({"* ATENCION * Variable asociada al identificador ", id, " de tipo incorrecto (",
                          std::string_view(&v.tipo, 1), ")"});
    }
    return 0;
}

// A text value into AVATO: a word cut or blank padded to W; a quoted text over its first min(n, W)
// characters, the rest of AVATO kept.
void entrega_texto(const ValorBloque& v, std::span<char> avato) {
    if (!v.comillas) {
        store::asigna(avato, v.texto);
        return;
    }
    std::copy_n(v.texto.begin(), std::min(v.texto.size(), avato.size()), avato.begin());
}

// Whether BLOQUE exists, for BORBLQ and LISBLQ: encontrado 0, or 4 with the warning when VA is on.
// Returns 1 when EXISTE fails.
int busca_bloque(std::span<const std::int32_t> interruptores, std::int32_t& encontrado, bool& existe) {
    int e = 0;
    if (store::EXISTE(kBloque, e) != 0) return 1;
    existe = e != 0;
    encontrado = existe ? 0 : 4;
    if (!existe && avisos(interruptores))
        registra_err({" * ATENCION * Bloque no encontrado ", kBloque.vista()});
    return 0;
}

}  // namespace

// QUIEOF = QUIta EOF: the end-of-file rule of a final list.
//   finales      [in,out] the final pieces; the first whose first three characters are "EOF" or "eof" is
//                         removed (the later ones move up, the count drops by one) when the list is not
//                         empty; no_vacia tells afterwards whether a non-empty piece is left
//   fin_aceptado [out]    true when a piece was removed: the end of the file ends a block too
// Notes:   only the first such piece goes; an empty list is left as it is.
void QUIEOF(TextosDelimitados& finales, bool& fin_aceptado) {
    fin_aceptado = false;
    if (!finales.no_vacia) return;
    for (int i = 0; i < finales.cuenta; ++i) {
        const auto cabeza = finales.textos[static_cast<std::size_t>(i)].vista().substr(0, 3);
        if (cabeza != "EOF" && cabeza != "eof") continue;
        for (int m = i + 1; m < finales.cuenta; ++m) {
            finales.textos[static_cast<std::size_t>(m - 1)] = finales.textos[static_cast<std::size_t>(m)];
            finales.longitudes[static_cast<std::size_t>(m - 1)] =
                finales.longitudes[static_cast<std::size_t>(m)];
        }
        --finales.cuenta;
        finales.textos[static_cast<std::size_t>(finales.cuenta)] = "";
        finales.longitudes[static_cast<std::size_t>(finales.cuenta)] = 0;
        finales.no_vacia =
            std::any_of(finales.longitudes.begin(), finales.longitudes.begin() + finales.cuenta,
                        [](std::int32_t n) { return n > 0; });
        fin_aceptado = true;
        return;
    }
}

// COPBLQ = COPia un BLoQue: copies the lines of a file between a line holding an initial text and the
// next line holding a final text, neither included.
//   nombre        [in]  the file, opened through ABRARE when not open yet (an open file is copied from
//                       its current position when there are initial texts, else from its first line)
//   destino       [in]  "BLOQUE  " (its first 8 characters): the store array BLOQUE, deleted first and
//                       created under the current prefix; any other text: an existing file, opened
//                       through ABRARE when not open yet, that receives the lines as records and
//                       stays open
//   iniciales     [in]  delimited list of initial texts ("//": none, the copy starts at the first line)
//   finales       [in]  delimited list of final texts ("//": none); "EOF" accepts the end of the file
//   modo          [in]  "TEXTO", "TEXTOC" or "LINEA", for the initial texts
//   interruptores [in]  first element VA: not 0 reports texts not found in the errors file
//   encontrado    [out] 0 copied; 2 no initial text found; 3 the file ended with final texts left and
//                       the end of the file not accepted (warning)
// Store:   BLOQUE deleted, created (A80, 100 lines), enlarged by 100 lines when full, reduced to the
//          lines copied, or deleted when none was. May move arrays.
// Blocks:  clears the current line of LectorLineas (olvida_linea_actual); reads Ficheros.IUERR.
// Returns: 0 done (see encontrado); 1 a failure of ABRARE, DIVTEX (1600, 1550), LOCINI (1580-1582) or a
//          store operation, or error 1640 (read), 1650 (write), 1651 (rewind), 1652 (backspace).
// Notes:   the file is left at the line holding the final text (read next), or rewound when it ended,
//          or at its end when no initial text was found. The lists are checked before BLOQUE changes;
//          a failure during the copy leaves BLOQUE with the lines copied so far at its enlarged size.
int COPBLQ(std::string_view nombre, std::string_view destino, std::string_view iniciales,
           std::string_view finales, std::string_view modo, std::span<const std::int32_t> interruptores,
           std::int32_t& encontrado) {
    int unidad = 0;
    if (ABRARE(nombre, "F", unidad) != 0) return 1;
    TextosDelimitados ini, fin;
    if (DIVTEX(iniciales, ini) != 0 || DIVTEX(finales, fin) != 0) return 1;
    bool fin_aceptado = false;
    QUIEOF(fin, fin_aceptado);
    Destino d{.nombre = destino, .bloque = store::iguales_k(destino, kBloque, kLongitudClave)};
    if (prepara_destino(d) != 0) return 1;

    encontrado = 0;
    if (ini.no_vacia) {
        const int r = LOCINI(unidad, kAnchoLinea, ini, nombre, modo, interruptores, encontrado);
        if (r == 2) return 1;
        if (r == 1) return cierra_destino(d);
    } else if (rebobina_origen(unidad, nombre, destino) != 0) {
        return 1;
    }
    olvida_linea_actual();

    std::string linea(static_cast<std::size_t>(kAnchoLinea), ' ');
    for (;;) {
        const int st = fileio::lee_registro(unidad, linea);
        if (st == fileio::kFinFichero) {
            if (fin.no_vacia && !fin_aceptado) {
                encontrado = 3;
                if (avisos(interruptores)) {
                    registra_err({" * ATENCION * Textos finales no encontrados"});
                    registra_err({lista_de(fin)});
                    registra_err({"  en el archivo ", nombre});
                }
            }
            if (rebobina_origen(unidad, nombre, destino) != 0) return 1;
            break;
        }
        if (st > 0) {
            registra_err({cabecera_ul(mensaje_ul::kLecturaCopia)});
            registra_err({"   Fallo en lectura de ", nombre});
            registra_err({"   Durante la copia en el archivo ", destino});
            return 1;
        }
        if (fin.no_vacia && es_linea_final(linea, fin)) {
            if (const int rs = fileio::retrocede(unidad); rs > 0) {
                registra_err({cabecera_ul(mensaje_ul::kRetrocedeCopia)});
                registra_err({"   Fallo en reposicionado de ", nombre});
                registra_err({"   Tras la copia del archivo ", destino});
                registra_err({"   (ios=", rs, ")"});
                return 1;
            }
            break;
        }
        if (copia_linea(d, linea, nombre) != 0) return 1;
    }
    return cierra_destino(d);
}

// VARBLQ_E = VARiable del BLoQue, Entera: the integer written after an identifier in BLOQUE.
//   identificador [in]     any length, trailing blanks ignored, matched on its first 8 characters (also
//                          written with "=" against it)
//   valor         [in,out] the caller's default; the value when one of kind E is delivered
//   interruptores [in]     first element VA: not 0 writes the warnings
//   encontrado    [out]    0 delivered; 1 not
// Store:   reads BLOQUE.
// Blocks:  overwrites the current line and fields of LectorLineas; reads ControlEjecucion.CHEDAT (echo).
// Returns: 0 done; 1 error 1700 (blank identifier) or 1720 (no BLOQUE).
int VARBLQ_E(std::string_view identificador, std::int32_t& valor, std::span<const std::int32_t> interruptores,
             std::int32_t& encontrado) {
    ValorBloque v;
    const int r = busca_valor(identificador, Forma::entero, 0, interruptores, encontrado, v);
    if (encontrado == 0) valor = v.entero;
    return r;
}

// VARBLQ_R = VARiable del BLoQue, Real: the single real of a value of kind R or D. Arguments, store,
// blocks and result as VARBLQ_E.
int VARBLQ_R(std::string_view identificador, float& valor, std::span<const std::int32_t> interruptores,
             std::int32_t& encontrado) {
    ValorBloque v;
    const int r = busca_valor(identificador, Forma::real, 0, interruptores, encontrado, v);
    if (encontrado == 0) valor = v.real;
    return r;
}

// VARBLQ_D = VARiable del BLoQue, Doble: the double of a value of kind R or D (an integer written
// without a point is refused). Arguments, store, blocks and result as VARBLQ_E.
int VARBLQ_D(std::string_view identificador, double& valor, std::span<const std::int32_t> interruptores,
             std::int32_t& encontrado) {
    ValorBloque v;
    const int r = busca_valor(identificador, Forma::doble, 0, interruptores, encontrado, v);
    if (encontrado == 0) valor = v.doble;
    return r;
}

// VARBLQ_A = VARiable del BLoQue, Alfanumerica: the text of a value of kind A into AVATO.
//   avato [in,out] the caller's default, W characters; a word: its first W characters blank padded
//                  (W must be 1..12); a quoted text: over the first min(n, W) characters
//   the others as VARBLQ_E
// Returns: 0 done; 1 error 1700, 1720, or a word for a W outside 1..12 ("**ERROR**. Longitud" record).
int VARBLQ_A(std::string_view identificador, std::span<char> avato,
             std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    ValorBloque v;
    const int r = busca_valor(identificador, Forma::texto, avato.size(), interruptores, encontrado, v);
    if (encontrado == 0) entrega_texto(v, avato);
    return r;
}

// VARBLQ_AF = VARiable del BLoQue, Alfanumerica o Flotante: the value whatever its kind.
//   entero        [in,out] an E value
//   real, doble   [in,out] an R or D value, as single and as double
//   avato         [in,out] an A value, as VARBLQ_A
//   tipo          [out]    E, R, D or A when a value is delivered; else blank
//   the others as VARBLQ_E
// Returns: as VARBLQ_A.
int VARBLQ_AF(std::string_view identificador, std::int32_t& entero, float& real, double& doble,
              std::span<char> avato, char& tipo, std::span<const std::int32_t> interruptores,
              std::int32_t& encontrado) {
    tipo = ' ';
    ValorBloque v;
    const int r = busca_valor(identificador, Forma::cualquiera, avato.size(), interruptores, encontrado, v);
    if (encontrado != 0) return r;
    tipo = v.tipo;
    if (v.tipo == 'E') {
        entero = v.entero;
    } else if (v.tipo == 'A') {
        entrega_texto(v, avato);
    } else {
        real = v.real;
        doble = v.doble;
    }
    return r;
}

// TEXBLQ = TEXto del BLoQue: the value written after an identifier in BLOQUE, as written, whatever its
// kind (for the refusal of a value that a typed look-up did not take).
//   identificador [in]  as VARBLQ_E
//   nombrado      [out] whether a line of BLOQUE names the identifier (matched as the VARBLQ family
//                       matches it)
//   texto         [out] its value as written: the line's text from the value's first field up to the next
//                       setting of the line or its end ("1,0E-3", "5 6"); blank when the line gives none
// Blocks:  the line that names it (else the block's last line) is the current line of LectorLineas.
// Returns: 0 done; 1 error 1700 (blank identifier) or 1720 (no BLOQUE).
int TEXBLQ(std::string_view identificador, bool& nombrado, std::string& texto) {
    int j = 0;
    nombrado = false;
    texto.clear();
    if (busca_campo(store::recorta(identificador), j) != 0) return 1;
    if (j == 0) return 0;
    nombrado = true;
    const LectorLineas& ll = lector_lineas;
    if (j == ll.NCAMPOS) return 0;
    const int k = campo_valor(j);
    if (k > ll.NCAMPOS) return 0;
    const int ultimo = ultimo_campo_valor(k);
    const std::vector<Campo> campos = divide_campos(ll.LINLEC.vista());
    if (static_cast<int>(campos.size()) < ultimo) {
        texto = store::recorta(ll.TXT80CAM(k).vista());
        return 0;
    }
    const Campo& primero = campos[static_cast<std::size_t>(k - 1)];
    const Campo& fin = campos[static_cast<std::size_t>(ultimo - 1)];
    texto = ll.LINLEC.vista().substr(static_cast<std::size_t>(primero.primera - 1),
                                     static_cast<std::size_t>(fin.ultima - primero.primera + 1));
    return 0;
}

// BORBLQ = BORra el BLoQue: deletes BLOQUE.
//   interruptores [in]  first element VA: not 0 warns of a missing block
//   encontrado    [out] 0 deleted; 4 there was no BLOQUE
// Store:   deletes BLOQUE.
// Returns: 0 done (also without a block); 1 EXISTE or BORRA failed.
int BORBLQ(std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    bool existe = false;
    if (busca_bloque(interruptores, encontrado, existe) != 0) return 1;
    if (!existe) return 0;
    return store::BORRA(kBloque) != 0 ? 1 : 0;
}

// LISBLQ = LISta el BLoQue: writes each line of BLOQUE to the evolution file as " " + its 80 characters.
//   interruptores, encontrado as BORBLQ (4: no BLOQUE, nothing written)
// Store:   reads BLOQUE.
// Blocks:  reads Ficheros.IUEVD (nothing is written while it is 0 or less).
// Returns: 0 done; 1 EXISTE failed.
int LISBLQ(std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    bool existe = false;
    if (busca_bloque(interruptores, encontrado, existe) != 0) return 1;
    if (!existe || store::ficheros.IUEVD <= 0) return 0;
    for (const store::Texto<kAnchoLinea>& l : store::vista<const store::Texto<kAnchoLinea>>(kBloque))
        static_cast<void>(fileio::escribe_registro(store::ficheros.IUEVD, " " + std::string(l.vista())));
    return 0;
}

}  // namespace input
