// input/localiza.cpp: locating texts in data files: LOCTEX positions a file just after the first line
// holding a text (modes TEXTO, TEXTOC, LINEA), optionally only after one of a list of initial texts
// (LOCINI) and only before one of a list of final texts; LOCBUS is its search stage; DIVTEX splits a
// delimited text list. Called by the section readers of every model subsystem, the general-parameter
// reader and the block copy. Calls ABRARE and platform/fileio (80-character reads, rewind, backspace).
// Blocks: reads Ficheros.IUERR; clears the current line of LectorLineas (olvida_linea_actual).
#include <algorithm>
#include <string>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "store/mensajes.h"

namespace input {

namespace {

enum class Modo { texto, textoc, linea, invalido };
enum class Resultado { encontrado, no_encontrado, modo_invalido };
// Where the scan of a line stops: at a start column holding "!" (the text), or at a window whose last
// character is "!" or a double quote (an initial text).
enum class Parada { exclamacion_al_inicio, exclamacion_o_comillas_al_final };

constexpr int kColumnaLibre = 79;  // a window ending here or later needs nothing after it

Modo modo_de(std::string_view palabra) {
    if (store::iguales(palabra, "TEXTO")) return Modo::texto;
    if (store::iguales(palabra, "TEXTOC")) return Modo::textoc;
    if (store::iguales(palabra, "LINEA")) return Modo::linea;
    return Modo::invalido;
}

bool es_separador(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\0'; }

// Whether the columns from..to (1-based, within the line) are all separators.
bool separadores(std::string_view linea, std::size_t desde, std::size_t hasta) {
    for (std::size_t k = desde; k <= hasta; ++k)
        if (!es_separador(linea[k - 1])) return false;
    return true;
}

// Looks for the text (n >= 1 characters) in the line by windows of increasing start column, each window
// equal to the text then tested by the mode (see the conventions of archivos_texto.h).
Resultado busca(std::string_view linea, std::string_view texto, Modo modo, Parada parada) {
    const std::size_t n = texto.size();
    for (std::size_t s = 1; s + n - 1 <= linea.size(); ++s) {
        const std::size_t e = s + n - 1;
        if (parada == Parada::exclamacion_al_inicio && linea[s - 1] == '!') break;
        if (parada == Parada::exclamacion_o_comillas_al_final && (linea[e - 1] == '!' || linea[e - 1] == '"'))
            break;
        if (linea.substr(s - 1, n) != texto) continue;
        switch (modo) {
            case Modo::texto:
                return Resultado::encontrado;
            case Modo::textoc:
                if ((s == 1 || linea[s - 2] == ' ') &&
                    (e >= kColumnaLibre || store::caracter(linea, e) == ' '))
                    return Resultado::encontrado;
                break;
            case Modo::linea:
                if (separadores(linea, 1, s - 1) &&
                    (e >= kColumnaLibre || separadores(linea, e + 1, linea.size())))
                    return Resultado::encontrado;
                return Resultado::no_encontrado;
            case Modo::invalido:
                return Resultado::modo_invalido;
        }
    }
    return Resultado::no_encontrado;
}

// Whether the line holds any non-empty final text, anywhere.
bool tiene_final(std::string_view linea, const TextosDelimitados& finales) {
    for (int i = 0; i < finales.cuenta; ++i)
        if (finales.longitudes[static_cast<std::size_t>(i)] > 0 &&
            linea.find(finales.texto(i)) != std::string_view::npos)
            return true;
    return false;
}

}  // namespace

std::string lista_de(const TextosDelimitados& piezas) {
    std::string r;
    for (int i = 0; i < piezas.cuenta; ++i)
        r += std::string(piezas.textos[static_cast<std::size_t>(i)].vista()) + " , ";
    return r;
}

bool avisos(std::span<const std::int32_t> interruptores) {
    return !interruptores.empty() && interruptores.front() != 0;
}

// DIVTEX = DIVide un TEXto: splits a delimited text list into its pieces.
//   lista  [in]  the list as the caller passes it, 2 to 80 characters, trailing blanks included; its first
//                character is the delimiter
//   piezas [out] up to 5 pieces (scanning stops when the fifth is closed; a last piece without closing
//                delimiter is ignored), their lengths (0 for an empty piece) and whether one is not empty
// Blocks:  reads Ficheros.IUERR.
// Returns: 0 done; 1 error 1600 (list length outside 2..80) or 1550 (a piece over 40 characters);
//          piezas is then unchanged.
int DIVTEX(std::string_view lista, TextosDelimitados& piezas) {
    if (lista.size() > static_cast<std::size_t>(kLongitudListaMaxima) || lista.size() < 2) {
        registra_err({cabecera_ul(mensaje_ul::kListaFueraDeRango)});
        registra_err({"   Texto, fuera de rango:"});
        registra_err({"  ", lista});
        return 1;
    }
    TextosDelimitados r;
    const char delimitador = lista.front();
    std::size_t inicio = 1;
    for (std::size_t p = 1; p < lista.size() && r.cuenta < kTextosMaximos; ++p) {
        if (lista[p] != delimitador) continue;
        const std::size_t n = p - inicio;
        const auto i = static_cast<std::size_t>(r.cuenta++);
        if (n > static_cast<std::size_t>(kLongitudTextoMaxima)) {
            registra_err({cabecera_ul(mensaje_ul::kSubtextoLargo)});
            registra_err({"   Subtexto", r.cuenta, " fuera de rango"});
            return 1;
        }
        r.longitudes[i] = static_cast<std::int32_t>(n);
        if (n > 0) {
            r.textos[i] = lista.substr(inicio, n);
            r.no_vacia = true;
        }
        inicio = p + 1;
    }
    piezas = r;
    return 0;
}

// LOCINI = LOCaliza los textos INIciales: positions a file after the first line holding an initial text.
//   unidad        [in]  unit of the file, open formatted
//   ancho         [in]  line width, >= 1 (80): characters read per line and the last column of a window
//   iniciales     [in]  the initial texts; in each line they are tried in list order
//   nombre        [in]  file name, for the records
//   modo          [in]  "TEXTO", "TEXTOC" or "LINEA"
//   interruptores [in]  first element VA: not 0 reports texts not found
//   encontrado    [out] 0 found; 2 not found
// Blocks:  reads Ficheros.IUERR; clears the current line of LectorLineas (olvida_linea_actual).
// Returns: 0 found, the file after that line; 1 not found, the file at its end; 2 error 1580 (read),
//          1581 (rewind), 1582 (backspace) or an invalid mode word (met at the first window equal to a
//          text), the file where the failing step left it.
// Notes:   the search runs from the current position to the end, then once more from the first line.
int LOCINI(int unidad, int ancho, const TextosDelimitados& iniciales, std::string_view nombre,
           std::string_view modo, std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    VERIFICA(ancho >= 1, "ancho de línea positivo");
    encontrado = 0;
    olvida_linea_actual();
    const Modo m = modo_de(modo);
    std::string linea(static_cast<std::size_t>(ancho), ' ');
    for (bool primera = true;;) {
        const int st = fileio::lee_registro(unidad, linea);
        if (st == fileio::kFinFichero) {
            if (!primera) break;
            if (const int rs = fileio::rebobina(unidad); rs > 0) {
                registra_err({cabecera_ul(mensaje_ul::kRebobinaIniciales)});
                registra_err({"   Fallo en reposicionado de ", nombre});
                registra_err({"   Durante la localizacion de los textos iniciales "});
                registra_err({"  ", lista_de(iniciales)});
                registra_err({"   (ios=", rs, ")"});
                return 2;
            }
            primera = false;
            continue;
        }
        if (st > 0) {
            registra_err({cabecera_ul(mensaje_ul::kLecturaIniciales)});
            registra_err({"   Fallo en lectura de ", nombre});
            registra_err({"   Durante la localizacion de los textos iniciales"});
            registra_err({lista_de(iniciales)});
            return 2;
        }
        for (int i = 0; i < iniciales.cuenta; ++i) {
            if (iniciales.longitudes[static_cast<std::size_t>(i)] <= 0) continue;
            const Resultado r = busca(linea, iniciales.texto(i), m, Parada::exclamacion_o_comillas_al_final);
            if (r == Resultado::encontrado) return 0;
            if (r == Resultado::modo_invalido) {
                registra_err({"**ERROR**. Parámetro ", modo, " incorrecto."});
                registra_err({" Válidos TEXTO, TEXTOC", " LINEA"});
                return 2;
            }
        }
    }
    encontrado = 2;
    if (avisos(interruptores)) {
        registra_err({" * ATENCION * Textos iniciales no encontrados"});
        registra_err({"  ", lista_de(iniciales)});
        registra_err({"   en el archivo ", nombre});
    }
    if (const int rs = fileio::retrocede(unidad); rs > 0) {
        registra_err({cabecera_ul(mensaje_ul::kRetrocedeIniciales)});
        registra_err({"   Fallo en reposicionado de ", nombre});
        registra_err({"   Tras la localizacion de los textos iniciales "});
        registra_err({"  ", lista_de(iniciales)});
        registra_err({"   (ios=", rs, ")"});
        return 2;
    }
    return 1;
}

// LOCBUS = LOCaliza, BUSqueda: the search stage of LOCTEX on an open unit.
//   unidad        [in]  unit of the file, open formatted
//   texto         [in]  the text, trailing blanks ignored, 1 to `ancho` characters
//   ancho         [in]  line width, >= 1 (80): characters read per line, limit of the text and of the
//                       windows (the column-79 rule of TEXTOC and LINEA stays)
//   finales       [in]  final texts: a line holding one ends the pass
//   con_iniciales [in]  true when initial texts were located first: then there is no second pass
//   nombre        [in]  file name, for the records
//   modo          [in]  "TEXTO", "TEXTOC" or "LINEA"
//   interruptores [in]  first element VA: not 0 reports a text not found
//   encontrado    [out] 0 found; 1 not found (set before the first read)
// Blocks:  reads Ficheros.IUERR; clears the current line of LectorLineas (olvida_linea_actual).
// Returns: 0 found, the file after that line; 1 not found: the file at its end, or, when the search
//          stopped at a final text, backspaced so that line is read next; 2 error 1500 (text too long),
//          1540 (blank text), 1590 (read), 1591 (rewind), 1592 (backspace) or an invalid mode word.
// Notes:   the search runs from the current position to the end of the file or a final text; without
//          initial texts it then runs once more from the first line.
int LOCBUS(int unidad, std::string_view texto, int ancho, const TextosDelimitados& finales,
           bool con_iniciales, std::string_view nombre, std::string_view modo,
           std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    VERIFICA(ancho >= 1, "ancho de línea positivo");
    const std::string_view t = store::recorta(texto);
    if (t.size() > static_cast<std::size_t>(ancho)) {
        registra_err({cabecera_ul(mensaje_ul::kTextoLargo)});
        registra_err({"   Texto a localizar, muy largo:"});
        registra_err({"  ", texto});
        return 2;
    }
    if (t.empty()) {
        registra_err({cabecera_ul(mensaje_ul::kTextoBlanco)});
        registra_err({"   El texto a localizar es blanco"});
        return 2;
    }
    olvida_linea_actual();
    encontrado = 1;
    const Modo m = modo_de(modo);
    std::string linea(static_cast<std::size_t>(ancho), ' ');
    bool primera = true;
    for (;;) {
        bool en_final = false;
        int st = 0;
        while ((st = fileio::lee_registro(unidad, linea)) != fileio::kFinFichero) {
            if (st > 0) {
                registra_err({cabecera_ul(mensaje_ul::kLectura)});
                registra_err({"   Fallo en lectura de ", nombre});
                registra_err({"   Durante la localizacion de ", texto});
                return 2;
            }
            if (finales.no_vacia && tiene_final(linea, finales)) {
                en_final = true;
                break;
            }
            const Resultado r = busca(linea, t, m, Parada::exclamacion_al_inicio);
            if (r == Resultado::encontrado) {
                encontrado = 0;
                return 0;
            }
            if (r == Resultado::modo_invalido) {
                registra_err({"** ERROR **. Parametro ", modo, " incorrecto."});
                registra_err({"   Validos TEXTO, TEXTOC, LINEA"});
                return 2;
            }
        }
        if (primera && !con_iniciales) {
            if (const int rs = fileio::rebobina(unidad); rs > 0) {
                registra_err({cabecera_ul(mensaje_ul::kRebobina)});
                registra_err({"   Fallo en reposicionado de ", nombre});
                registra_err({"   Durante la localizacion de ", texto});
                registra_err({"   (ios=", rs, ")"});
                return 2;
            }
            primera = false;
            continue;
        }
        if (avisos(interruptores)) {
            registra_err({" * ATENCION * Texto ", texto, " no encontrado en el archivo:"});
            registra_err({"  ", nombre});
        }
        if (en_final) {
            if (const int rs = fileio::retrocede(unidad); rs > 0) {
                registra_err({cabecera_ul(mensaje_ul::kRetrocede)});
                registra_err({"   Fallo en reposicionado de ", nombre});
                registra_err({"   Tras la localizacion de ", texto});
                registra_err({"   (ios=", rs, ")"});
                return 2;
            }
        }
        return 1;
    }
}

// LOCTEX = LOCaliza un TEXto: positions a file just after the first line that holds a text.
//   nombre        [in]     file name; opened through ABRARE when not open yet (an open file keeps its
//                          position: the search starts there)
//   texto         [in]     the text, up to 80 characters, trailing blanks ignored
//   iniciales     [in]     delimited list of initial texts ("//": none); when given, the text is looked
//                          for only after the first line holding one of them, in one pass
//   finales       [in]     delimited list of final texts ("//": none): a line holding one ends a pass
//   modo          [in]     "TEXTO", "TEXTOC" or "LINEA"
//   unidad        [in,out] the file's unit as the caller knows it; set to the unit ABRARE gives
//   interruptores [in]     first element VA: not 0 reports texts not found in the errors file
//   encontrado    [out]    0 found; 1 not found; 2 no initial text found
// Blocks:  reads Ficheros.IUERR; clears the current line of LectorLineas (olvida_linea_actual).
// Returns: 0 done (see encontrado); 1 a failure of ABRARE, DIVTEX, LOCINI or LOCBUS, whose records are
//          written there.
// Notes:   without initial texts the search runs from the current position to the end of the file (or
//          the next line holding a final text), then once more from the top; a text after a "!" on its
//          line is not found. After a search that fails the file stands at its end, or before the line
//          holding the final text.
int LOCTEX(std::string_view nombre, std::string_view texto, std::string_view iniciales,
           std::string_view finales, std::string_view modo, int& unidad,
           std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    if (ABRARE(nombre, "F", unidad) != 0) return 1;
    TextosDelimitados ini, fin;
    if (DIVTEX(iniciales, ini) != 0 || DIVTEX(finales, fin) != 0) return 1;
    if (ini.no_vacia) {
        const int r = LOCINI(unidad, kAnchoLinea, ini, nombre, modo, interruptores, encontrado);
        if (r == 1) {
            encontrado = 2;
            return 0;
        }
        if (r == 2) return 1;
    }
    return LOCBUS(unidad, texto, kAnchoLinea, fin, ini.no_vacia, nombre, modo, interruptores, encontrado) == 2
               ? 1
               : 0;
}

}  // namespace input
