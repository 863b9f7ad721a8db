// optimisation/problem/lectura.cpp: what the readers of the model data file in this folder share: block
// copies and text searches on the current input file, the fields of the current line, and the records of
// the listing and warnings files. Called by the configuration blocks and the design-problem readers;
// calls the keyword blocks and LOCTEX of input and platform/fileio.
// Blocks: reads Ficheros (NFENT, IUENT, IUSAL, IUAVS) and LectorLineas.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/estado.h"
#include "optimisation/problem/internal.h"
#include "store/lineas_mensaje.h"

namespace problema {

namespace {
// Helpers that stand between the section readers and the input library, all working on shared
// state: the current model data file and the single line the reader last split into fields. A
// reader first locates or copies its section, then reads line by line and asks here for the kind
// and value of each numbered field. Fields count from 1, and one that the line lacks yields a
// neutral value, not an error. Functions that can fail return nonzero for failure and report "not
// found" separately through a flag. Output to the listing and warnings files is skipped when their
// unit is not connected.
constexpr std::string_view kNinguno = "//";  // no initial or final texts for LOCTEX
constexpr std::array<std::int32_t, 1> kSinAvisos{0};

// Const access to the shared reader, so the field helpers can look at the current line but not
// alter it. Their answers change with the next line read.
const input::LectorLineas& ll() { return input::lector_lineas; }
// The range test comes first and short-circuits, so TIPCAM is never asked for a field beyond
// NCAMPOS, and a missing field is of no type at all.
bool de_tipo(int k, std::string_view tipo) { return k >= 1 && k <= ll().NCAMPOS && ll().TIPCAM(k) == tipo; }
// Every section header of a model data file, of the analysis model, the design problem, the optimiser
// settings and the special problems, as written (a header may be followed by more words on its line; the
// ones that end in "DISE" stand for any code page of the Ñ after them).
constexpr auto kCabecerasModelo = std::to_array<std::string_view>({"*CONTROL DEL PROBLEMA",
                                                                   "*PARAMETROS_CONTROL_PROBLEMA",
                                                                   "*PARAMETROS GENERALES",
                                                                   "*PARAMETROS_GENERALES",
                                                                   "*PARAMETROS DE ANALISIS",
                                                                   "*PARAMETROS_ANALISIS",
                                                                   "*PARAMETROS DE DISE",
                                                                   "*VARIABLES DE DISE",
                                                                   "*CONTROL DE LA EJECUCION",
                                                                   "*OPTIMIZACION",
                                                                   "*FIN",
                                                                   ">FIN",
                                                                   ">TITULO",
                                                                   ">DATOS DE CONTROL",
                                                                   ">TIPO DE ANALISIS",
                                                                   ">TIPO_ANALISIS",
                                                                   ">SISTEMAS DE COORDENADAS",
                                                                   ">COORDENADAS DE DISE",
                                                                   ">COORDENADAS",
                                                                   ">RESTRICCIONES DE TENSION",
                                                                   ">RESTRICCIONES DE PANDEO DE ELEMENTOS",
                                                                   ">RESTRICCIONES DE PANDEO LOCAL",
                                                                   ">RESTRICCIONES DE ESBELTEZ",
                                                                   ">RESTRICCIONES DE DESPLAZAMIENTO",
                                                                   ">RESTRICCIONES DE ESTABILIDAD GLOBAL",
                                                                   ">RESTRICCIONES CONSTRUCTIVAS",
                                                                   ">RESTRICCIONES",
                                                                   ">MATERIALES DE DISE",
                                                                   ">MATERIALES",
                                                                   ">PROPIEDADES DE DISE",
                                                                   ">PROPIEDADES",
                                                                   ">ELEMENTOS",
                                                                   ">CARGAS",
                                                                   ">COMBINACIONES",
                                                                   ">ENV",
                                                                   ">DATOS DE SUPERELEMENTOS",
                                                                   ">RENUMERACION",
                                                                   ">ESCRITURA DATOS",
                                                                   ">ESCRITURA RESULTADOS",
                                                                   ">CARACTERISTICAS DE DISE",
                                                                   ">CHEQUEO DE DATOS",
                                                                   ">CONTROL INTERACTIVO",
                                                                   ">METODO DE OPTIMIZACION",
                                                                   ">PROGRAMACION MATEMATICA",
                                                                   ">CONTROL DE LA OPTIMIZACION",
                                                                   ">SENSIBILIDADES DEL DISE",
                                                                   ">SENSIBILIDADES DEL OPTIMO",
                                                                   ">SALIDA DE RESULTADOS DE DISE",
                                                                   ">SALIDA DE RESULTADOS DE OPTIMIZACION",
                                                                   ">REDUCCION DEL PROBLEMA DE DISE",
                                                                   ">REDUCCION_PROBLEMA_DISE",
                                                                   ">TRANSFORMACION DE VARIABLES",
                                                                   ">ESCALADO DE FUNCIONES",
                                                                   ">ESCALADO DEL DISE",
                                                                   ">FUNCION OBJETIVO",
                                                                   ">STRESS RATIO",
                                                                   ">REDIMENSIONADO",
                                                                   ">ESTRUCTURA",
                                                                   ">GEOMETRIA DE LA CIMENTACION",
                                                                   ">MODELO DE ANALISIS",
                                                                   ">TERRENO",
                                                                   ">COEFICIENTES DE SEGURIDAD",
                                                                   ">ESCALADO DE LA FUNCION OBJETIVO",
                                                                   ">ESCALADO DE LAS RESTRICCIONES"});

// The sections that a model data file may hold once only: a second one would never be read.
constexpr auto kCabecerasUnicas = std::to_array<std::string_view>(
    {"*VARIABLES DE DISE", ">PROPIEDADES DE DISE", ">COORDENADAS DE DISE", ">MATERIALES DE DISE",
     ">FUNCION OBJETIVO", ">RESTRICCIONES DE TENSION", ">RESTRICCIONES DE PANDEO DE ELEMENTOS",
     ">RESTRICCIONES DE PANDEO LOCAL", ">RESTRICCIONES DE ESBELTEZ", ">RESTRICCIONES DE DESPLAZAMIENTO",
     ">RESTRICCIONES DE ESTABILIDAD GLOBAL", ">RESTRICCIONES CONSTRUCTIVAS", ">METODO DE OPTIMIZACION",
     ">PROGRAMACION MATEMATICA", ">CONTROL DE LA OPTIMIZACION", ">SENSIBILIDADES DEL DISE",
     ">SENSIBILIDADES DEL OPTIMO"});

// Edit distance (insertions, deletions, changes of one character) between two texts.
std::size_t distancia(std::string_view a, std::string_view b) {
    // One row is enough: after pass i, fila[j] holds the cost of turning the first i characters of
    // a into the first j of b. For "AB" against "AC" the row goes 0 1 2, then 1 0 1, then 2 1 1,
    // and the last entry gives 1.
    std::vector<std::size_t> fila(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) fila[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the in-place update is about to lose.
        std::size_t diagonal = fila[0];
        fila[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t arriba = fila[j];
            // The three candidates are dropping a[i - 1], inserting b[j - 1], and keeping or
            // changing the character. fila[j] is still the previous row here, while fila[j - 1]
            // already belongs to this one.
            fila[j] = std::min({fila[j] + 1, fila[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diagonal = arriba;
        }
    }
    return fila[b.size()];
}

}  // namespace

// revisa_cabeceras: the section header lines of the model data file, from its first line: a line that
// begins with ">" or "*" (after blanks) and with no known header is warned about, naming the nearest
// header; a second header of a section that is read once (a design section, or a section of the analysis
// model, model::seccion_del_modelo) is refused. The file is rewound.
int revisa_cabeceras() {
    const int u = store::ficheros.IUENT;
    // With no usable unit, or a rewind that fails, the check is skipped and reports success.
    if (u <= 0 || !fileio::conectada(u) || fileio::rebobina(u) != 0) return 0;
    // First line number on which each once-only header was met. Lines count from 1, so 0 is free
    // to mean "not met yet".
    std::array<int, kCabecerasUnicas.size()> vista{};
    // The keys are views kept from one record to the next while registro is overwritten, so
    // seccion_del_modelo must return text that does not point into the line it was given.
    std::map<std::string_view, int> vista_modelo;  // the analysis model's sections met: their first line
    int resultado = 0;
    std::string registro(static_cast<std::size_t>(input::kLongitudRegistro), ' ');
    // Ends at the first repeated section or at the first read that returns nonzero. Blank and
    // comment records are counted too, so numero matches the line in the file.
    for (int numero = 1; resultado == 0 && fileio::lee_registro(u, registro) == 0; ++numero) {
        // Whatever follows "!" is dropped before the test, so a header inside a comment is neither
        // counted nor warned about.
        std::string_view linea = store::recorta(std::string_view(registro).substr(0, registro.find('!')));
        // On a blank line find_first_not_of gives npos; the min turns that into the full length,
        // leaving an empty view instead of removing past its end.
        linea.remove_prefix(std::min(linea.find_first_not_of(" \t"), linea.size()));
        if (linea.empty() || (linea.front() != '>' && linea.front() != '*')) continue;
        const std::string con_numero = "Línea " + std::to_string(numero) + ": " + std::string(linea);
        // Works on the stored line number by reference, so the same test serves both the fixed
        // array and the map.
        auto repetida = [&](int& primera) {
            if (primera > 0) {
                muestra("SEGUIR", {"** ERROR ** Sección repetida (la primera está en la línea " +
                                       std::to_string(primera) + ")",
                                   con_numero});
                // A repeated section is an error for the whole run state, unlike the unknown
                // header below, which leaves both IESTADO and the result alone.
                store::estado_general.IESTADO = 1;
                resultado = 1;
            }
            primera = numero;
        };
        // No break is needed: no entry of the table is the beginning of another, so a line can
        // match one at most.
        for (std::size_t i = 0; i < kCabecerasUnicas.size(); ++i)
            if (linea.starts_with(kCabecerasUnicas[i])) repetida(vista[i]);
        // Indexing the map creates a 0 for a section not seen before, which repetida reads as a
        // first appearance.
        if (const std::string_view seccion = model::seccion_del_modelo(linea); !seccion.empty())
            repetida(vista_modelo[seccion]);
        // Matching is by prefix, so a short entry admits longer words: ">ENVOLVENTE" passes
        // through ">ENV".
        if (std::ranges::any_of(kCabecerasModelo, [&](std::string_view c) { return linea.starts_with(c); }))
            continue;
        // Only the header's length plus two characters are compared, so that further words on the
        // line do not swamp the distance. ">CARGA DE VIENTO" against ">CARGAS" is cut to ">CARGA
        // DE" and costs 3 instead of 10. On a tie the earlier entry of the table is named.
        const auto cercana = std::ranges::min(kCabecerasModelo, {}, [&](std::string_view c) {
            return distancia(linea.substr(0, std::min(linea.size(), c.size() + 2)), c);
        });
        muestra("SEGUIR",
                {"* ATENCION * Cabecera de sección desconocida, ¿" + std::string(cercana) + "?", con_numero});
    }
    // The scan has moved the unit that later readers share, so they must find it back at the first
    // record.
    static_cast<void>(fileio::rebobina(u));
    return resultado;
}

// Returns a copy, so the name stays valid if ASIGES later assigns another file to NFENT.
std::string archivo_entrada() { return std::string(store::ficheros.NFENT.recortado()); }

// A section that is absent is not a failure: the result is 0 with hallado false. When the copy
// itself fails the result is 1 and hallado keeps the caller's value, so test the result first.
int copia_bloque(std::string_view cabecera, std::string_view modo, std::span<const std::int32_t> aviso,
                 bool& hallado) {
    std::int32_t encontrado = 0;
    if (input::COPBLQ(archivo_entrada(), input::kBloque, cabecera, kFinalesBloque, modo, aviso, encontrado) !=
        0)
        return 1;
    // An indicator of 0 means found, the reverse of a flag; the block must also exist in the store
    // before readers are told they may use it.
    hallado = encontrado == 0 && store::EXISTE_B(input::kBloque);
    return 0;
}

int borra_bloque() {
    std::int32_t encontrado = 0;
    // The indicator is discarded; the caller sees only the return code.
    return input::BORBLQ(interruptores(), encontrado);
}

int localiza_texto(std::string_view texto, bool& hallado) {
    // A local copy, so nothing LOCTEX does to its unit argument can reach IUENT.
    int unidad = store::ficheros.IUENT;
    std::int32_t encontrado = 0;
    if (input::LOCTEX(archivo_entrada(), texto, kNinguno, kNinguno, "TEXTO", unidad, kSinAvisos,
                      encontrado) != 0)
        return 1;
    // Same convention as copia_bloque: 0 means found, and hallado is set only when the search
    // itself worked.
    hallado = encontrado == 0;
    return 0;
}

// EMATDI relies on this to end its loop: data lines begin with a number, and the first line that
// begins with a word closes the section.
bool es_palabra(int k) { return de_tipo(k, input::kAlfa); }
bool es_entero(int k) { return de_tipo(k, input::kEnte); }
// Accepts single and double precision fields but not integer ones, so EMATDI refuses a material
// line whose third field was typed as an integer.
bool es_real(int k) { return de_tipo(k, input::kReal) || de_tipo(k, input::kDobl); }
bool es_numero(int k) { return es_entero(k) || es_real(k); }

// Gives an empty view for a missing field and does not check the field's type. The view owns
// nothing, so text needed after the next line is read must be copied.
std::string_view palabra(int k) {
    if (k < 1 || k > ll().NCAMPOS) return {};
    return ll().TXT80CAM(k).recortado();
}

// A missing field and a written 0 look the same. EMATDI adds 1 to field 1, so a missing number
// would pass as material 1 if it did not also test es_entero(1).
std::int32_t entero(int k) { return k >= 1 && k <= ll().NCAMPOS ? ll().IVALCAM(k) : 0; }
double doble(int k) { return k >= 1 && k <= ll().NCAMPOS ? ll().DVALCAM(k) : 0.0; }

// Compares word by word from field 1, each as a prefix: {">MAT", "DE", "DISE"} accepts
// ">MATERIALES DE DISEÑO". Further fields are ignored, a missing field fails against any non-empty
// word, and an empty list is true.
bool empiezan(std::initializer_list<std::string_view> palabras) {
    int k = 0;
    for (const std::string_view p : palabras)
        if (!palabra(++k).starts_with(p)) return false;
    return true;
}

std::string linea_actual() { return std::string(ll().LINLEC.recortado()); }

// Write errors are dropped along with the missing-unit case, so the listing can never stop a
// reader such as EMATDI, which echoes its laws through here.
void lista(std::string_view registro) {
    const std::int32_t u = store::ficheros.IUSAL;
    if (u > 0 && fileio::conectada(u)) static_cast<void>(fileio::escribe_registro(u, registro));
}

void registra_avs(std::initializer_list<fileio::Elemento> elementos) {
    const std::int32_t u = store::ficheros.IUAVS;
    if (u > 0 && fileio::conectada(u)) static_cast<void>(fileio::escribe_libre(u, elementos));
}

void muestra(std::string_view modo, std::initializer_list<std::string_view> lineas) {
    // The span only borrows the caller's list, whose temporary strings die at the end of the
    // calling statement, so avisos_lineas must finish with them before it returns.
    store::avisos_lineas(modo, std::span(lineas.begin(), lineas.size()), 80);
}

}  // namespace problema
