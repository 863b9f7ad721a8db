// store/mensajes.cpp: user messages (AVISOSL, AVISOS, AVISOSF, AVISOST), the irrecoverable-error exit
// ERRIRR, the cause of a failure shown from its errors-file records (muestra_causa), the trace PASAPOR and
// the report of a failed VERIFICA. Every routine of the program calls them. They show boxes through the
// kit, reach the messages window and the menu through the frame's hooks (ganchos.h), write records to the
// log files and end the program through fin_programa.
// Blocks: reads Ficheros (IUERR, IUAVS, IUEVD, NFERR); writes EstadoAuxiliar (NAVISOS, nError),
// EstadoGeneral (IESTADO), TextoMensajes and LineaMensaje. The records a shown message writes to a log file
// are no copies of the unit (fileio::CopiaRegistros): only the IFEVD, IFAVS and IFERR records, which nobody
// sees, are.
#include "store/mensajes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fileio/copias.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "store/bloques.h"
#include "store/ganchos.h"
#include "store/internal.h"
#include "store/lineas_mensaje.h"
#include "store/no_disponible.h"

namespace store {

TextoMensajes texto_mensajes;
LineaMensaje linea_mensaje;

namespace {

using Linea = Texto<80>;

constexpr int kColumnasMaximas = 79;    // columns shown of each line
constexpr int kLineasMaximas = 24;      // lines shown of a message
constexpr int kAnchoLinea = 80;         // characters of a message line
constexpr int kAnchoModoNoValido = 50;  // characters of the invalid-mode box
constexpr int kColumnasFatales = 50;    // columns of the messages of AVISOSF
constexpr int kBotonesAceptar = 0;      // button set of every box: OK
constexpr int kBotonDefecto = 1;

constexpr std::string_view kModoSeguir = "SEGUIR";
constexpr std::string_view kModoError = "ERROR";
constexpr std::string_view kModoErrorNoA = "ERROR_NoA";
constexpr std::string_view kFueraDeVentana = "_NoA";
constexpr std::string_view kModosSoloArchivo[] = {"IFEVD", "IFAVS", "IFERR"};  // first five characters

constexpr std::string_view kTituloError = "Error";
constexpr std::string_view kDemasiadosAvisos = "Demasiados avisos de INFORMACIÓN o ATENCIÓN";
constexpr std::string_view kFinDelPrograma = "Fin del programa";
constexpr std::string_view kAvisoLimite =
    "Demasiados avisos de INFORMACION o ATENCION\r\nSe escribe en archivo de avisos";
constexpr std::string_view kErrorFatal = "ERROR FATAL. Fin del programa";
constexpr std::string_view kVerArchivo = "   Ver archivo: ";  // the errors file's path follows
constexpr std::string_view kActivo = "Activo";

enum class Archivo { evolucion, errores, avisos };

// The mode words: matched whole (trailing blanks ignored), or on their first k characters when k > 0.
// An empty title shows no box.
struct Modo {
    std::string_view palabra;
    std::size_t k;
    std::string_view titulo;
    int icono;
    Archivo archivo;
};
constexpr Modo kModos[] = {
    {"SEGUIR", 0, "", 0, Archivo::avisos},
    {"SEGUIR_NoA", 0, "", 0, Archivo::avisos},
    {"ERROR", 0, kTituloError, kit::kIconoError, Archivo::errores},
    {"ERROR_NoA", 0, kTituloError, kit::kIconoError, Archivo::errores},
    {"ATENCION", 0, "Atención", kit::kIconoAtencion, Archivo::avisos},
    {"ATENCION_NoA", 0, "Atención", kit::kIconoAtencion, Archivo::avisos},
    {"INFORMACION", 0, "Información", kit::kIconoInformacion, Archivo::avisos},
    {"INFORMACION_NoA", 0, "Información", kit::kIconoInformacion, Archivo::avisos},
    {"IFEVD", 5, "", 0, Archivo::evolucion},
    {"IFAVS", 5, "", 0, Archivo::avisos},
    {"IFERR", 5, "", 0, Archivo::errores},
};

const Modo* busca_modo(std::string_view modo) {
    for (const Modo& m : kModos)
        if (m.k == 0 ? iguales(modo, m.palabra) : iguales_k(modo, m.palabra, m.k)) return &m;
    return nullptr;
}

bool solo_archivo(std::string_view modo) {
    return std::ranges::any_of(kModosSoloArchivo, [&](std::string_view p) { return iguales_k(modo, p, 5); });
}

bool fuera_de_ventana(std::string_view modo) {
    return modo.find(kFueraDeVentana) != std::string_view::npos || solo_archivo(modo);
}

bool se_cuenta(std::string_view modo) {
    return !iguales_k(modo, kModoSeguir, kModoSeguir.size()) && !solo_archivo(modo);
}

void caja(int icono, std::string_view texto, std::string_view titulo, std::string_view consola = {}) {
    kit::caja_mensaje(kBotonesAceptar, icono, kBotonDefecto, texto, titulo, consola);
}

// The lines of a message as the standard error shows them: each whole, however long (a script finds a
// path on one line), without its trailing blanks, joined by CR LF.
std::string lineas_enteras(std::span<const std::string_view> lineas) {
    std::string texto;
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        if (k > 0) texto += "\r\n";
        texto += recorta(lineas[k]);
    }
    return texto;
}

// Writes one list-directed record of one text: a blank and the text. A log file that refuses a record
// cannot be told so through the messages themselves, so its status is dropped here.
void registra(int unidad, std::string_view texto) {
    std::string registro = " ";
    registro += texto;
    static_cast<void>(fileio::escribe_registro(unidad, registro));
}

// Messages of each kind shown in the messages window during the current load, and those left out.
struct CuentaTipo {
    std::int32_t mostrados = 0;
    std::int32_t omitidos = 0;
};
std::map<std::string, CuentaTipo> cuenta_avisos;

constexpr std::string_view kOmitidos = "   (se omiten ";
constexpr std::string_view kOmitidosTipo = " mensajes más como: ";

// The kind of a message: its first line without trailing blanks, each run of digits with the blanks
// before it made " #", so numbers of any width (right-aligned in fields) give one kind.
std::string tipo_de(std::string_view primera) {
    std::string tipo;
    for (const char c : recorta(primera)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            tipo += c;
        } else if (tipo.empty() || tipo.back() != '#') {
            while (!tipo.empty() && tipo.back() == ' ') tipo.pop_back();
            tipo += " #";
        }
    }
    return tipo;
}

// Whether the window may show one more message of this kind (the one beyond is counted).
bool cabe_en_ventana(std::string_view primera) {
    CuentaTipo& c = cuenta_avisos[tipo_de(primera)];
    if (c.mostrados < kMaxAvisosPorTipo) {
        ++c.mostrados;
        return true;
    }
    ++c.omitidos;
    return false;
}

// IESTADO becomes 1 on the fatal paths, unless a stronger state is pending.
void marca_estado_fatal() {
    if (estado_general.IESTADO <= 0) estado_general.IESTADO = 1;
}

// Shows message lines as the mode decides: each wrapped at m columns (parte_linea) and blank padded to
// them, and whole on the console echo; `primera` (line 1 as given) tells the kind of message for the
// window's count.
void avisa(std::string_view modo, std::span<const std::string_view> lineas, int m, std::string_view primera) {
    std::vector<std::string> mostradas;
    for (const std::string_view l : lineas)
        for (const std::string& parte : parte_linea(l, static_cast<std::size_t>(m)))
            mostradas.push_back(rellena(parte, static_cast<std::size_t>(m)));
    const std::size_t n = mostradas.size();
    std::string texto;
    for (std::size_t k = 0; k < n; ++k) {
        texto += mostradas[k];
        texto += k + 1 < n ? "\r\n" : "  ";
    }
    const std::string consola = lineas_enteras(lineas);
    const Modo* elegido = busca_modo(modo);
    const bool con_caja = estado_auxiliar.NAVISOS <= avisos_limites.MAXAVISOS &&
                          (elegido == nullptr || !elegido->titulo.empty());
    if (!fuera_de_ventana(modo) && estado_auxiliar.ventana_avisos != 0 && cabe_en_ventana(primera)) {
        EscribeVentanaAvisos(texto);
        if (!con_caja) kit::sin_pantalla::eco_texto(consola);
    }

    Archivo archivo = Archivo::avisos;
    if (estado_auxiliar.NAVISOS <= avisos_limites.MAXAVISOS) {
        if (elegido != nullptr) {
            if (!elegido->titulo.empty()) caja(elegido->icono, texto, elegido->titulo, consola);
            archivo = elegido->archivo;
        } else {
            const std::string no_valido =
                "** ERROR en AVISOS () Modo * " + std::string(modo) + " * no válido ";
            caja(kit::kIconoError, rellena(no_valido, kAnchoModoNoValido), kTituloError);
            archivo = Archivo::errores;
        }
    }

    const auto [unidad, comando] =
        archivo == Archivo::errores  ? std::pair{ficheros.IUERR, kComandoAbreErrores}
        : archivo == Archivo::avisos ? std::pair{ficheros.IUAVS, kComandoAbreAvisos}
                                     : std::pair{ficheros.IUEVD, kComandoAbreEvolucion};
    if (unidad > 0) {
        // the errors file's copy of a message shown here is no cause left unseen (fileio::CopiaRegistros)
        std::optional<fileio::SinCopia> vista;
        if (!solo_archivo(modo)) vista.emplace();
        for (const std::string& l : mostradas) registra(unidad, l);
        ActElementosBH(comando, kActivo);
    }

    if (se_cuenta(modo)) ++estado_auxiliar.NAVISOS;
    if (estado_auxiliar.NAVISOS > 100 * avisos_limites.MAXAVISOS) {
        caja(kit::kIconoError, std::string(kDemasiadosAvisos) + "\r\n" + std::string(kFinDelPrograma),
             kTituloError);
        marca_estado_fatal();
        fin_programa(kSalidaDemasiadosAvisos);
    }
    if (estado_auxiliar.NAVISOS == avisos_limites.MAXAVISOS) {
        estado_auxiliar.NAVISOS = avisos_limites.MAXAVISOS + 1;
        caja(kit::kIconoInformacion, kAvisoLimite, kTituloError);
    }
}

// The fatal-error handling and the limit of AVISOSF, after its message.
void tras_fatal(std::string_view modo) {
    if (iguales(modo, kModoError)) {
        const Linea fatal{kErrorFatal};
        AVISOSL(kModoError, std::span(&fatal, 1), kColumnasFatales, 1);
        marca_estado_fatal();
    } else if (iguales(modo, kModoSeguir)) {
        return;
    }
    if (++estado_auxiliar.NAVISOS > avisos_limites.MAXAVISOSF) {
        const std::array<Linea, 2> fin{Linea{kDemasiadosAvisos}, Linea{kFinDelPrograma}};
        AVISOSL(kModoErrorNoA, fin, kColumnasFatales, static_cast<int>(fin.size()));
        marca_estado_fatal();
        fin_programa(kSalidaDemasiadosAvisos);
    }
}

// One text of any length as the one line of a message (AVISOS, AVISOST): the columns its length gives
// plus `margen`, at most 79, the line wrapped at them; with the errors file closed the "Error" box alone
// shows it whole.
void avisa_texto(std::string_view modo, std::string_view texto, std::size_t margen) {
    const std::string_view t = recorta(texto);
    if (ficheros.IUERR <= 0) {
        caja(kit::kIconoError, rellena(t, std::max<std::size_t>(t.size(), kAnchoLinea)), kTituloError);
        return;
    }
    const int ancho = static_cast<int>(std::min<std::size_t>(t.size() + margen, kColumnasMaximas));
    avisa(modo, std::span(&t, 1), ancho, t);
}

}  // namespace

// parte_linea: the line without its trailing blanks, cut before the last blank that leaves at most
// `ancho` characters (when no blank does, after the last "/" or "_" within the last quarter of them, else
// at `ancho` itself), the blanks at each cut dropped, again and again; continuation lines take the
// line's leading blanks when they leave room for a word. A path alone on its line (it begins with "/")
// is never cut at its blanks, which belong to its names: no character of it is lost.
std::vector<std::string> parte_linea(std::string_view linea, std::size_t ancho) {
    std::string_view resto = recorta(linea);
    if (ancho == 0 || resto.size() <= ancho) return {std::string(ancho == 0 ? std::string_view() : resto)};
    const std::size_t sangria = std::min(resto.find_first_not_of(' '), resto.size());
    const std::string margen(sangria <= ancho / 2 ? sangria : 0, ' ');
    // A path alone on its line (its first character "/") keeps its blanks: they are inside its names.
    const bool ruta = sangria < resto.size() && resto[sangria] == '/';
    std::vector<std::string> partes;
    while (true) {
        const std::string inicio = partes.empty() ? std::string() : margen;
        const std::size_t cabe = ancho - inicio.size();
        if (resto.size() <= cabe) {
            partes.push_back(inicio + std::string(resto));
            return partes;
        }
        std::size_t corte = ruta ? std::string_view::npos : resto.rfind(' ', cabe);
        const std::size_t primero = partes.empty() ? sangria : 0;
        std::size_t siguiente = 0;
        if (corte != std::string_view::npos && corte > primero) {
            siguiente = resto.find_first_not_of(' ', corte);
            corte = recorta(resto.substr(0, corte)).size();
        } else {
            // Inside a word: after its last "/" or "_" near the line's end (between a path's folders
            // and names), else at the line's end.
            const std::size_t separador = resto.substr(0, cabe).find_last_of("/_");
            const bool cerca = separador != std::string_view::npos && separador >= primero &&
                               cabe - (separador + 1) <= std::max<std::size_t>(cabe / 4, 1);
            corte = siguiente = cerca ? separador + 1 : cabe;
        }
        partes.push_back(inicio + std::string(resto.substr(0, corte)));
        resto = resto.substr(siguiente);
        if (!ruta) resto.remove_prefix(std::min(resto.find_first_not_of(' '), resto.size()));
    }
}

// AVISOSL = AVISOS en Lineas: shows a message of several lines as the mode decides.
//   modo   [in] mode word (see mensajes.h)
//   lineas [in] the message lines, line 1 first; lines past its end are read as blanks
//   ncol   [in] columns to show, at most 79 used (0 or less: none)
//   nlin   [in] lines to show, at most 24 used (0 or less: an empty message)
// Blocks:  reads Ficheros (IUERR, IUAVS, IUEVD); reads and writes EstadoAuxiliar.NAVISOS; may write
//          EstadoGeneral.IESTADO.
// Notes:   with the errors file closed only the "Error" box with line 1 is shown. The display text is
//          lines 1..n, each wrapped at m columns (a line longer than m goes on over the next lines, never
//          cut) and blank padded to them, joined by CR LF, the last followed by two blanks. The tenth
//          counted message is followed by the notice that boxes stop; past 1000 the program ends through
//          fin_programa(kSalidaDemasiadosAvisos).
void AVISOSL(std::string_view modo, std::span<const Texto<80>> lineas, int ncol, int nlin) {
    const auto linea = [&](int k) { return k <= std::ssize(lineas) ? lineas[k - 1].vista() : BLANCOS; };
    if (ficheros.IUERR <= 0) {
        caja(kit::kIconoError, linea(1), kTituloError);
        return;
    }
    std::vector<std::string_view> dadas;
    for (int k = 1; k <= std::clamp(nlin, 0, kLineasMaximas); ++k) dadas.push_back(linea(k));
    avisa(modo, dadas, std::clamp(ncol, 0, kColumnasMaximas), linea(1));
}

// avisos_lineas: AVISOSL for lines of any length (none cut at 80 characters).
void avisos_lineas(std::string_view modo, std::span<const std::string_view> lineas, int ncol) {
    const std::string_view primera = lineas.empty() ? BLANCOS : lineas[0];
    if (ficheros.IUERR <= 0) {
        caja(kit::kIconoError, rellena(primera, std::max<std::size_t>(primera.size(), kAnchoLinea)),
             kTituloError);
        return;
    }
    avisa(modo, lineas.first(std::min<std::size_t>(lineas.size(), kLineasMaximas)),
          std::clamp(ncol, 0, kColumnasMaximas), primera);
}

void avisos_lineas(std::string_view modo, std::span<const std::string> lineas, int ncol) {
    const std::vector<std::string_view> vistas(lineas.begin(), lineas.end());
    avisos_lineas(modo, vistas, ncol);
}

// AVISOS: shows one text of any length (trailing blanks ignored) as AVISOSL does, wrapped at 79 columns.
//   modo  [in] mode word
//   texto [in] the message; L characters without trailing blanks
// Notes:   columns shown: L + 2 for L up to 77, else 79; an empty text is one line 2 columns wide.
void AVISOS(std::string_view modo, std::string_view texto) { avisa_texto(modo, texto, 2); }

// orden_no_disponible: "Orden no disponible todavía" and the routine's name (ATENCION_NoA); IESTADO 1.
void orden_no_disponible(std::string_view nombre) {
    AVISOS("ATENCION_NoA", std::string(kOrdenNoDisponible) + std::string(nombre));
    estado_general.IESTADO = 1;
}

// AVISOSF = AVISOS Fatales: AVISOSL, then the fatal-error handling and the limit of AVISOSF.
//   modo, lineas, ncol, nlin [in] as AVISOSL
// Blocks:  may write EstadoGeneral.IESTADO and EstadoAuxiliar.NAVISOS.
// Notes:   ERROR adds the message "ERROR FATAL. Fin del programa" and sets IESTADO, without ending the
//          program; SEGUIR returns; every other mode (ERROR too) adds 1 more to NAVISOS, and past
//          MAXAVISOSF the program ends through fin_programa(kSalidaDemasiadosAvisos).
void AVISOSF(std::string_view modo, std::span<const Texto<80>> lineas, int ncol, int nlin) {
    AVISOSL(modo, lineas, ncol, nlin);
    tras_fatal(modo);
}

// avisos_lineas_fatales: avisos_lineas, then as AVISOSF after its message.
void avisos_lineas_fatales(std::string_view modo, std::span<const std::string_view> lineas, int ncol) {
    avisos_lineas(modo, lineas, ncol);
    tras_fatal(modo);
}

std::string une_lineas(std::span<const std::string> lineas, int ancho, int n) {
    const auto columnas = static_cast<std::size_t>(std::clamp(ancho, 0, 80));
    const std::size_t cuantas = std::min(static_cast<std::size_t>(std::max(n, 0)), lineas.size());
    std::string texto;
    for (std::size_t i = 0; i < cuantas; ++i)
        for (const std::string& parte : parte_linea(lineas[i], columnas)) {
            if (!texto.empty() || i > 0) texto += "\r\n";
            texto += parte;
        }
    return texto;
}

int pregunta_si_no(std::span<const std::string> lineas, int ancho, int n, std::int32_t& respuesta,
                   std::string_view titulo) {
    const std::vector<std::string_view> dadas(
        lineas.begin(), lineas.begin() + static_cast<std::ptrdiff_t>(std::min(
                                             static_cast<std::size_t>(std::max(n, 0)), lineas.size())));
    const int boton = kit::caja_mensaje(kit::kBotonesSiNo, kit::kIconoPregunta, 1,
                                        une_lineas(lineas, ancho, n), titulo, lineas_enteras(dadas));
    respuesta = boton == 1 ? 1 : 0;
    return boton;
}

// AVISOST = AVISOS fatales de un Texto: AVISOSF with one text of any length, shown L + 10 columns wide
// (L its length without trailing blanks, at most 79) and wrapped at them.
void AVISOST(std::string_view modo, std::string_view texto) {
    avisa_texto(modo, texto, 10);
    tras_fatal(modo);
}

namespace {

// The report of ERRIRR (its notes), always made.
void informa_irrecuperable(std::string_view rutina) {
    const std::string_view nombre = recorta(rutina);
    const std::int32_t numero = estado_auxiliar.nError;
    linea_mensaje.LINMEN = "** ERROR ** irrecuperable: " + fileio::edita_a(nombre, 12) +
                           " nError: " + fileio::edita_i(numero, 4);
    if (ficheros.IUERR > 0) {
        const fileio::SinCopia vista;  // its box below names the routine
        registra(ficheros.IUERR, linea_mensaje.LINMEN.vista());
    }

    auto& l = texto_mensajes.lineas;
    const std::string ruta(ficheros.NFERR.recortado());
    std::vector<std::string> lineas{"** ERROR ** irrecuperable. nError =" + fileio::edita_i(numero, 5),
                                    "   Detectado en: " + std::string(nombre),
                                    std::string(kVerArchivo) + ruta, "   Fin del proceso"};
    for (std::size_t k = 0; k < lineas.size(); ++k) l[k + 1] = lineas[k];
    estado_auxiliar.nError = -1;
    if (kVerArchivo.size() + ruta.size() > kColumnasMaximas) {
        lineas[2] = recorta(kVerArchivo);
        lineas.insert(lineas.begin() + 3, ruta);
    }
    avisos_lineas(kModoErrorNoA, lineas, kAnchoLinea);
    estado_general.IESTADO = 1;
    anota_salida(kSalidaIrrecuperable);
}

}  // namespace

// ERRIRR = ERRor IRRecuperable: reports that a routine cannot go on.
//   rutina [in] the failing routine's name (trailing blanks ignored)
// Blocks:  reads Ficheros (IUERR, NFERR); reads nError and sets it to -1; sets IESTADO to 1; writes
//          LineaMensaje and lines 1-4 of TextoMensajes.
// Notes:   one record in the errors file ("** ERROR ** irrecuperable: ", the name in 12 columns,
//          " nError: ", nError in 4), then four lines through avisos_lineas with ERROR_NoA (a counted "Error"
//          box naming the errors file). The caller then returns its failure upward. The run's exit
//          status becomes kSalidaIrrecuperable (a batch run ends once the current command unwound).
//          Line 3 holds what fits of the errors file's path; when the whole of it does not fit there,
//          the message shows "   Ver archivo:" and the path on a line of its own.
//          While the command stops on a file the system refused to write (EstadoGeneral.
//          escritura_rechazada), the failure is that file's, which the program names: nothing is written
//          or shown and the status is left to it; nError and IESTADO are set as ever.
void ERRIRR(std::string_view rutina) {
    if (estado_general.escritura_rechazada != 0 || estado_general.errores_contenidos > 0) {
        estado_auxiliar.nError = -1;
        estado_general.IESTADO = 1;
        return;
    }
    informa_irrecuperable(rutina);
}

ErroresContenidos::ErroresContenidos() { ++estado_general.errores_contenidos; }
ErroresContenidos::~ErroresContenidos() { --estado_general.errores_contenidos; }

namespace {

constexpr std::size_t kLineasCausa = 20;  // records of the cause shown; the rest are in the errors file
// The cause past its first lines: kLineasMas, the count, kLineasMasFin, then kVerArchivo and the path
constexpr std::string_view kLineasMas = "   (";
constexpr std::string_view kLineasMasFin = " líneas más)";

}  // namespace

void muestra_causa(const fileio::CopiaRegistros& copia) {
    std::vector<std::string> lineas;
    std::int64_t mas = copia.omitidos();
    for (const std::string& r : copia.registros()) {
        if (recorta(r).empty()) continue;
        if (lineas.size() < kLineasCausa)
            lineas.emplace_back(recorta(r));
        else
            ++mas;
    }
    if (lineas.empty()) return;
    if (mas > 0) {
        lineas.push_back(std::string(kLineasMas) + std::to_string(mas) + std::string(kLineasMasFin));
        lineas.emplace_back(recorta(kVerArchivo));
        lineas.push_back("   " + std::string(ficheros.NFERR.recortado()));
    }
    avisos_lineas("ERROR_NoA", lineas, 80);
}

// anota_salida: the first failure of a run stays; an irrecoverable error replaces any other; an analysis
// stopped by a refused file leaves the status to the naming of that file.
void anota_salida(int codigo) {
    auto& salida = estado_general.salida;
    if (codigo == kSalidaAnalisis && estado_general.escritura_rechazada != 0) return;
    if (salida == kSalidaCorrecta || codigo == kSalidaIrrecuperable) salida = codigo;
}

namespace {

// The mark of a command stopped by a refused file, set when the file was refused.
bool marca_rechazo(bool rechazada) {
    if (rechazada) estado_general.escritura_rechazada = 1;
    return rechazada;
}

}  // namespace

bool escritura_rechazada(std::string_view archivo) {
    return marca_rechazo(fileio::escritura_fallida(archivo));
}
bool escritura_rechazada(int unidad) { return marca_rechazo(fileio::escritura_fallida(unidad)); }

void falla_escritura(std::string_view rutina, std::string_view archivo) {
    static_cast<void>(escritura_rechazada(archivo));
    ERRIRR(rutina);
}

void falla_escritura(std::string_view rutina, int unidad) {
    static_cast<void>(escritura_rechazada(unidad));
    ERRIRR(rutina);
}

void reinicia_cuenta_avisos() {
    cuenta_avisos.clear();
    olvida_avisos_repetidos();
}

// escribe_avisos_omitidos: "   (se omiten N mensajes más como: <kind>)" for each kind past the limit,
// through the window and its echo (never counted, never in a box); every kind starts again from 0.
void escribe_avisos_omitidos() {
    std::vector<std::string> lineas;
    for (const auto& [tipo, c] : cuenta_avisos)
        if (c.omitidos > 0)
            lineas.push_back(std::string(kOmitidos) + std::to_string(c.omitidos) +
                             std::string(kOmitidosTipo) + tipo + ")");
    cuenta_avisos.clear();
    for (const std::string& l : lineas) {
        if (estado_auxiliar.ventana_avisos == 0) break;
        EscribeVentanaAvisos(l);
        kit::sin_pantalla::eco_texto(l);
    }
}

// PASAPOR = PASA POR: LineaMensaje becomes "Pasa por: ", the routine name and CR LF; with level 1 or
// less it is shown with SEGUIR, followed by a message of one blank.
void PASAPOR(std::string_view rutina, int nivel) {
    const std::string linea = "Pasa por: " + std::string(recorta(rutina)) + "\r\n";
    linea_mensaje.LINMEN = linea;
    if (nivel > 1) return;
    AVISOS(kModoSeguir, linea);
    AVISOS(kModoSeguir, " ");
}

// falla_verificacion: the end of a failed VERIFICA. One record in the errors file names the routine,
// the condition, what must hold, the source file and line; ERRIRR reports the routine; the program
// ends through fin_programa(kSalidaVerificacion).
void falla_verificacion(std::string_view rutina, std::string_view condicion, std::string_view que,
                        std::string_view archivo, int linea) {
    if (ficheros.IUERR > 0)
        registra(ficheros.IUERR, "** VERIFICA ** " + std::string(rutina) + ": falla " +
                                     std::string(condicion) + " (" + std::string(que) + ") en " +
                                     std::string(archivo) + ", línea " + std::to_string(linea));
    informa_irrecuperable(rutina);  // a bug is reported whatever else failed
    fin_programa(kSalidaVerificacion);
}

}  // namespace store
