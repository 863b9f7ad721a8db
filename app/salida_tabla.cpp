// app/salida_tabla.cpp: the output of a grid (printed, saved as text or as HTML into the results folder)
// and the sort poll of a grid (a whole column selected sorts on it, the whole grid selected restores the
// rows). Called by the results tables, the matrices dialog and the model data tables; calls the kit's
// grid exports and sort, the message routine AVISOS and the pause ESPERA. Also the message of every print job
// done (informa_impresion).
// Blocks: reads Ficheros (DIRRES) and ControlProblema (IDPR, TITU).
#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/tablas.h"
#include "app/tablas_interno.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/exportacion_rejillas.h"
#include "store/lineas_mensaje.h"

namespace app {

// ruta_tabla: DIRRES + the problem identifier made a safe stem ("PONTREK" when empty) + "_" + the
// table's name without trailing blanks + the extension.
std::string ruta_tabla(std::string_view archivo, std::string_view extension) {
    std::string raiz = nombre_archivo_seguro(store::control_problema.IDPR);
    if (raiz.empty()) raiz = "PONTREK";
    return std::string(store::ficheros.DIRRES.recortado()) + raiz + "_" +
           std::string(store::recorta(archivo)) + std::string(extension);
}

namespace {

constexpr std::size_t kColumnasAviso = 79;  // columns a message line shows

// A message naming a path: one line, which the message wraps at the 79 columns a message box shows
// (between the path's names) and the console shows whole.
void avisa_ruta(std::string_view modo, std::string_view cabecera, std::string_view ruta) {
    const std::string texto = std::string(cabecera) + std::string(ruta);
    const int ancho = static_cast<int>(std::min(texto.size() + 2, kColumnasAviso));
    store::avisos_lineas(modo, {std::string_view(texto)}, ancho);
}

}  // namespace

std::string nombre_modelo() {
    const store::ControlProblema& cp = store::control_problema;
    std::string_view nombre = store::recorta(cp.TITU.vista());
    nombre.remove_prefix(std::min(nombre.find_first_not_of(' '), nombre.size()));
    if (nombre.empty()) nombre = store::recorta(cp.IDPR.vista());
    return std::string(nombre);
}

// informa_impresion: the print job just done (every print command and the grids' print): "Impreso en: " +
// the file of the spool or the printer that received it (kit::destino_impresion), as a message
// (INFORMACION_NoA) and as a line on the standard output, so that a print without a printer says where its
// file went as a save does.
void informa_impresion() {
    const std::string& destino = kit::destino_impresion();
    avisa_ruta("INFORMACION_NoA", mensaje_tablas::kImpreso, destino);
    static_cast<void>(
        fileio::escribe_registro(fileio::kPantalla, " " + std::string(mensaje_tablas::kImpreso) + destino));
}

// SalidaTabla = SALIDA de TABLA: a rectangle of one grid to the printer or to a file.
//   modo [in] "Imprimir", "Guardar" or "GuardarHTML", compared whole (trailing blanks ignored); any
//             other word does nothing
//   dialogo, rejilla [in] the dialog or tab page and the grid field
//   columna1, columna2, fila1, fila2 [in] the rectangle (cut to the grid by the kit)
//   titulo [in] the table's title   archivo [in] the name part of the saved file
//   cabecera [in] lines that say what the table holds (its cases), under the model's line
// Notes:   the output begins with the table's line ("Tabla: " + titulo), the model's line ("Modelo: " +
//          its title) and cabecera; the HTML page
//          is titled titulo + " - " + the model's title, so that a page names its model. A save that
//          succeeds shows "Guardado en: " + path (INFORMACION_NoA), a print "Impreso en: " + the
//          file or printer (informa_impresion); a file the system refuses
//          (a folder of its name, no permission) is named with the system's reason and the run's status
//          is 3 (informa_escrituras_fallidas); a save or print that fails otherwise shows an ATENCION_NoA
//          message naming the path or the table. Texts are cut into lines of 79 characters, the columns
//          a box shows, so that the path is whole.
void SalidaTabla(std::string_view modo, int dialogo, int rejilla, int columna1, int columna2, int fila1,
                 int fila2, std::string_view titulo, std::string_view archivo,
                 std::span<const std::string> cabecera) {
    const std::string_view m = store::recorta(modo);
    const bool imprimir = m == "Imprimir", texto = m == "Guardar", html = m == "GuardarHTML";
    if (!imprimir && !texto && !html) return;
    static_cast<void>(kit::selecciona_dialogo(dialogo));
    const kit::IdRejilla id{dialogo, rejilla};
    const kit::RangoRejilla rango{columna1, columna2, fila1, fila2};
    const std::string modelo = nombre_modelo();
    std::vector<std::string> lineas{std::string(mensaje_tablas::kTabla) +
                                    std::string(store::recorta(titulo))};
    if (!modelo.empty()) lineas.push_back(std::string(mensaje_tablas::kModelo) + modelo);
    lineas.insert(lineas.end(), cabecera.begin(), cabecera.end());
    // a file the system refused is named with its reason (informa_escrituras_fallidas, status 3); the
    // other failures (an empty rectangle) by the table's own message
    if (imprimir) {
        if (kit::imprime_rejilla(id, rango, lineas) == 0)
            informa_impresion();
        else if (!informa_escrituras_fallidas())
            store::AVISOS("ATENCION_NoA", std::string(mensaje_tablas::kNoImpreso) + std::string(titulo));
        return;
    }
    const std::string ruta = ruta_tabla(archivo, html ? ".html" : ".rst");
    const std::string pagina = modelo.empty() ? std::string(titulo) : std::string(titulo) + " - " + modelo;
    const int st = html ? kit::guarda_rejilla_html(id, ruta, rango, 1, pagina, 1, lineas)
                        : kit::guarda_rejilla(id, ruta, rango, lineas);
    if (st == 0)
        avisa_ruta("INFORMACION_NoA", mensaje_tablas::kGuardado, ruta);
    else if (!informa_escrituras_fallidas())
        avisa_ruta("ATENCION_NoA", mensaje_tablas::kNoGuardado, ruta);
}

void SalidaTabla(std::string_view modo, int dialogo, int rejilla, int columna1, int columna2, int fila1,
                 int fila2, std::string_view titulo, std::string_view archivo) {
    SalidaTabla(modo, dialogo, rejilla, columna1, columna2, fila1, fila2, titulo, archivo, {});
}

// OrdenaTabla = ORDENA TABLA: the sort poll of a grid.
//   rejilla [in] the grid   filas, columnas [in] the rows and columns the table holds
//   contador [in,out] sorts since the last whole-grid selection
//   rehacer [out] 1 when the whole table is selected (the caller rebuilds it), else 0
// Notes:   pauses kPausaOrdena seconds (ESPERA), so that an open dialog costs little processor time. A
//          column whose rows are all selected sorts the grid on it, ascending when the counter becomes
//          odd, descending when even. Either way the selection is ended, so that one click acts once.
void OrdenaTabla(kit::IdRejilla rejilla, int filas, int columnas, int& contador, int& rehacer) {
    rehacer = 0;
    const kit::RangoRejilla s = kit::seleccion_rejilla(rejilla);
    static_cast<void>(store::ESPERA(static_cast<float>(kPausaOrdena)));
    if (filas < 1 || columnas < 1) return;
    const bool filas_todas = s.primera_fila == 1 && s.ultima_fila - s.primera_fila + 1 == filas;
    if (filas_todas && s.primera_columna == 1 && s.ultima_columna - s.primera_columna + 1 == columnas) {
        kit::quita_seleccion_rejilla(rejilla);
        contador = 0;
        rehacer = 1;
        return;
    }
    if (s.primera_columna > 0 && filas_todas) {
        ++contador;
        kit::ordena_rejilla(rejilla, s.primera_columna,
                            contador % 2 == 1 ? kit::kOrdenAscendente : kit::kOrdenDescendente);
        kit::quita_seleccion_rejilla(rejilla);
    }
}

}  // namespace app
