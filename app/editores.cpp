// app/editores.cpp: the editor windows of the problem's files. EditarArchivo shows a file in a layout
// text window or in a free editor window of its own (an output file as a copy, the output file reopened
// at its end), RegistroEditores keeps which window shows which of the problem's files and greys or
// enables their menu items, RefrescaEditores reloads the layout text windows; and the open-file and
// folder dialogs. Called by the menu commands, the message handling (redraws, resizes and closes of
// text windows) and the model load. Calls the kit's windows, editors and dialogs, the logical units of
// the input language (CIEARC, ABRARE), platform/os (exists, copy) and the message routines.
// Blocks: reads and writes Editores, VentanasMarco (text-window slots and count), NombreCarga, Ficheros
// (the output files' units), IESTADO.
#include <algorithm>
#include <string>

#include "app/app.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"

namespace app {

NombreCarga nombre_carga;

namespace {

using store::Ficheros;

// One of the problem's files: its registry slot, its name and unit in Ficheros, its copy in DIRTEMP
// ("" none: edited itself), its window title and the menu items its window greys.
struct ArchivoProblema {
    Registro registro;
    store::Texto<256> Ficheros::*nombre;
    std::int32_t Ficheros::*unidad;  // nullptr: the model data file (closed while shown, not reopened)
    std::string_view copia;
    std::string_view titulo;
    std::array<int, 2> items;  // 0: none
};
constexpr ArchivoProblema kArchivos[] = {
    {Registro::datos, &Ficheros::NFENT, nullptr, "", "Datos", {40081, 0}},
    {Registro::listado, &Ficheros::NFSAL, &Ficheros::IUSAL, "DatosyResultados.TMP", "Resultados", {40092, 0}},
    {Registro::evolucion, &Ficheros::NFEVD, &Ficheros::IUEVD, "Evolución.TMP", "Evolución", {4008, 40082}},
    {Registro::errores, &Ficheros::NFERR, &Ficheros::IUERR, "Errores.TMP", "Errores", {40158, 0}},
    {Registro::avisos, &Ficheros::NFAVS, &Ficheros::IUAVS, "Avisos.TMP", "Avisos", {40037, 0}},
};
constexpr std::string_view kTituloOtro = "Edición";
constexpr std::string_view kTituloVentana = "Editor";
constexpr int kPanelAvisos = 2, kPanelErrores = 3;  // status-bar panels cleared by their files
constexpr int kEstiloDialogoArchivo = 2, kEstiloDialogoCarpeta = 12;

// The problem's file of a name (nullptr: another file).
const ArchivoProblema* archivo_problema(std::string_view nombre) {
    for (const ArchivoProblema& a : kArchivos)
        if (store::iguales(store::ficheros.*a.nombre, nombre)) return &a;
    return nullptr;
}

std::int32_t& registrada(Registro r) { return editores.registradas[static_cast<std::size_t>(r)]; }

void atencion(std::string_view texto) { store::AVISOS("ATENCION_NoA", texto); }

// The slot (1..8) that holds a window handle; 0 when none does.
int ranura_de(int ventana) {
    const auto& t = ventanas_marco.textos;
    const auto i = std::ranges::find(t, ventana);
    return ventana >= 0 && i != t.end() ? static_cast<int>(i - t.begin()) + 1 : 0;
}
std::int32_t& ventana_de_ranura(int ranura) {
    return ventanas_marco.textos[static_cast<std::size_t>(ranura - 1)];
}

// Whether entry k of the editor table has its window open.
bool entrada_abierta(std::size_t k) {
    const int ranura = editores.ventanas[k];
    return ranura >= 1 && ranura <= kMaxEditoresLibres && ventana_de_ranura(ranura) >= 0;
}

// The "ABRIR" rules: true when the window was registered for the file (or the file needs none).
bool registra(std::string_view nombre, int ventana) {
    const std::string_view n = store::recorta(nombre);
    if (!os::existe(n) && n != kNuevo) {
        if (n == kTeclado)
            atencion(mensaje_editores::kSinDatos);
        else
            atencion(std::string(mensaje_editores::kNoExiste) + std::string(n));
        store::estado_general.IESTADO = 1;
        return false;
    }
    if (const ArchivoProblema* a = archivo_problema(n); a != nullptr) {
        registrada(a->registro) = ventana;
        if (a->registro != Registro::datos)
            for (const int item : a->items)
                if (item != 0) ActElementosBH(item, "Inactivo");
    } else if (n == kNuevo) {
        registrada(Registro::nuevo) = ventana;
    }
    return true;
}

// The file a refresh of a layout text window shows (empty: the window is none of the first four).
std::string_view archivo_de_refresco(int ventana) {
    const Ficheros& f = store::ficheros;
    if (editores.archivo_actual == kNuevo) return f.NFENT.recortado();
    const int ranura = ranura_de(ventana);
    if (ranura < 1 || ranura > ventanas_marco.n_textos) return {};
    constexpr store::Texto<256> Ficheros::*kPorRanura[] = {&Ficheros::NFENT, &Ficheros::NFSAL,
                                                           &Ficheros::NFEVD, &Ficheros::NFERR};
    return ranura <= 4 ? (f.*kPorRanura[ranura - 1]).recortado() : std::string_view();
}

// The layout text window of a file (the given handle when it is one of them); -1 when it is not open.
int ventana_de_disposicion(std::string_view nombre, int ventana) {
    if (ranura_de(ventana) > 0) return ventana;
    const ArchivoProblema* a = archivo_problema(nombre);
    const int n = ventanas_marco.n_textos;
    int ranura = 1;
    if (a != nullptr && a->registro == Registro::listado && n >= 2) ranura = 2;
    if (a != nullptr && a->registro == Registro::avisos && n >= 3) ranura = 3;
    if (a != nullptr && a->registro == Registro::errores && n >= 4) ranura = 4;
    return ventana_de_ranura(ranura);
}

// A free editor window for a file: the open one that shows it, or a new one in the lowest free slot
// (-1 when no slot is free). nueva tells which; ranura the slot.
int ventana_libre(std::string_view nombre, bool& nueva, int& ranura) {
    auto& e = editores;
    const auto entradas = static_cast<std::size_t>(e.n_entradas);
    for (std::size_t k = 0; k < entradas; ++k) {
        if (!entrada_abierta(k) || !store::iguales(e.archivos[k], nombre)) continue;
        ranura = e.ventanas[k];
        nueva = false;
        const int w = ventana_de_ranura(ranura);
        if (kit::selecciona_ventana(w) == 0) kit::muestra_ventana(kit::Vista::normal);
        return w;
    }
    const auto libre = std::ranges::find(ventanas_marco.textos, -1);
    if (libre == ventanas_marco.textos.end()) {  // every slot taken though the count says less
        atencion(mensaje_editores::kMaximoVentanas);
        return -1;
    }
    ranura = static_cast<int>(libre - ventanas_marco.textos.begin()) + 1;
    std::size_t k = 0;
    while (k < entradas && entrada_abierta(k)) ++k;
    if (k == entradas) ++e.n_entradas;
    for (auto& otra : e.ventanas)
        if (otra == ranura) otra = -1;  // its window was closed: the slot is free
    e.archivos[k] = nombre;
    e.ventanas[k] = ranura;
    ++ventanas_marco.n_textos;
    const auto& v = ventanas_marco;
    const int n = ranura;
    const kit::Rectangulo r =
        n <= 4
            ? kit::Rectangulo{v.izquierda - 7 + 50 * n, v.arriba - 21 + 50 * n, kAnchoEditor, kAltoEditor}
            : kit::Rectangulo{v.izquierda - 32 + 50 * n, v.arriba - 196 + 50 * n, kAnchoEditor, kAltoEditor};
    const int w = kit::abre_ventana(kEstiloEditor, r, kMenuEditor, kBarraEditores, kTituloVentana);
    if (w < 0) {  // no frame
        --ventanas_marco.n_textos;
        e.ventanas[k] = -1;
        return -1;
    }
    ventana_de_ranura(ranura) = w;
    nueva = true;
    static_cast<void>(kit::selecciona_ventana(w));
    return w;
}

// Closes a file by name when it is open on a unit (a missing or closed file is left alone).
int cierra_si_abierto(std::string_view nombre) {
    fileio::Consulta c;
    if (fileio::consulta(nombre, c) != 0 || !c.abierto) return 0;
    return input::CIEARC(nombre);
}

// Reopens an output file at its end on a new unit, stored into every output unit of that file.
int reabre_al_final(std::string_view nombre) {
    int unidad = 0;
    if (input::ABRARE(nombre, "F", unidad) != 0) return 1;
    std::string linea;
    int st = 0;
    while ((st = fileio::lee_linea(unidad, linea)) == 0) {
    }
    if (st != fileio::kFinFichero) return 1;
    for (const ArchivoProblema& a : kArchivos)
        if (a.unidad != nullptr && store::iguales(store::ficheros.*a.nombre, nombre))
            store::ficheros.*a.unidad = unidad;
    store::UNIDMD();
    store::UNIDAF();
    return 0;
}

// The file the editor loads: the model data file or another file closed when open, an output file's
// copy (the output file reopened at its end, also when the copy failed). Empty after a failure (message
// and IESTADO 1); a copy the system refused to write shows nothing here: the program names it.
std::string prepara(std::string_view nombre) {
    const ArchivoProblema* a = archivo_problema(nombre);
    if (a == nullptr || a->unidad == nullptr) {
        static_cast<void>(cierra_si_abierto(nombre));
        return std::string(nombre);
    }
    const std::string copia = std::string(store::ficheros.DIRTEMP.recortado()) + std::string(a->copia);
    const bool cerrada = input::CIEARC(nombre) == 0;
    const bool copiada = cerrada && os::copia_archivo(nombre, copia) == 0;
    const bool reabierta = cerrada && reabre_al_final(nombre) == 0;
    if (copiada && reabierta) return copia;
    if (!reabierta || !fileio::escritura_fallida(copia)) {
        atencion(mensaje_editores::kErrorEditar);
        store::estado_general.IESTADO = 1;
    }
    return {};
}

}  // namespace

// EditarArchivo = EDITAR ARCHIVO: shows a file in an editor window.
//   archivo [in]     a file name; or "Refresco" (or a text beginning "DEF"): the file of the layout text
//                    window `ventana` (the model data file while the current editor file is "Nuevo")
//   ventana [in,out] in: the caller's window (a layout text window, or 0 for a new free window); out:
//                    the window that shows the file (unchanged when nothing was shown)
// Blocks:  Editores (current file, table, registry), VentanasMarco (slots, count), Ficheros (output
//          units), status-bar panels 2 or 3 cleared for the warnings or errors file; IESTADO 1 on failure.
// Notes:   see editores.h for the regimes, the copies and the caption. With free windows and 8 open the
//          message "Número máximo de ventanas de edición abiertas" and nothing opens (also for a file
//          already shown); a missing file closes the new window again; a failing close, copy or reopen
//          of an output file gives "** ERROR ** En EditarArchivo" (a copy the system refused to write is
//          named by the program instead, IESTADO unchanged). A refresh of a window that is none of
//          the first four layout text windows, or a layout without the window, does nothing.
void EditarArchivo(std::string_view archivo, int& ventana) {
    auto& e = editores;
    const bool libres = ventanas_marco.textos_activos == 0;
    if (libres && ventanas_marco.n_textos >= kMaxEditoresLibres) {
        atencion(mensaje_editores::kMaximoVentanas);
        return;
    }
    std::string nombre;
    if (store::iguales(archivo, "Refresco") || store::iguales_k(archivo, "DEF", 3)) {
        nombre = archivo_de_refresco(ventana);
        if (nombre.empty()) return;
    } else {
        nombre = store::recorta(archivo);
        e.archivo_actual = nombre;
    }
    bool nueva = false;
    int ranura = 0;
    int w = -1;
    if (libres) {
        w = ventana_libre(nombre, nueva, ranura);
        if (w < 0) return;
    } else {
        w = ventana_de_disposicion(nombre, ventana);
        if (w < 0 || kit::selecciona_ventana(w) != 0) return;
    }
    if (!registra(nombre, w)) {
        if (nueva) {
            kit::cierra_ventana(w);
            ventana_de_ranura(ranura) = -1;
            --ventanas_marco.n_textos;
        }
        return;
    }
    const ArchivoProblema* a = archivo_problema(nombre);
    const std::string_view titulo = a != nullptr ? a->titulo : kTituloOtro;
    std::string numero = fileio::edita_i(ventana, 2);
    numero.erase(0, numero.find_first_not_of(' '));
    kit::titulo_ventana(std::string(titulo) + " (v" + numero + ")", kIconoTextos);
    kit::borra_ventana(ColorFondo(Fondo::texto));
    if (a != nullptr && a->registro == Registro::errores)
        store::EscBarraEstado(kPanelErrores, "TEXTO", "", 0);
    if (a != nullptr && a->registro == Registro::avisos) store::EscBarraEstado(kPanelAvisos, "TEXTO", "", 0);
    const std::string editado = prepara(nombre);
    if (editado.empty()) return;
    const bool es_nuevo = nombre == kNuevo;
    static_cast<void>(kit::edita_archivo(es_nuevo ? std::string_view() : std::string_view(editado),
                                         kMenuEditor, es_nuevo ? kOpcionesEditorNuevo : kOpcionesEditor,
                                         kTiposEditor));
    ventana = w;
}

// RegistroEditores = REGISTRO de EDITORES: which window shows which of the problem's files.
//   archivo [in,out] "ABRIR": the file now shown; "CERRAR": out, the file of the closing window (left as
//                    it is for a window of another file)
//   modo    [in]     "ABRIR" or "CERRAR"; any other word is reported
//   ventana [in]     the window
// Blocks:  Editores.registradas, the table entry of a closing free window (its slot given up); IESTADO 1
//          on the messages below. The current window is the same before and after.
// Notes:   "ABRIR": a missing file other than "Nuevo" gives "No existe el archivo de datos: <name>" (the
//          console name "teclado": "No hay archivo de datos del modelo más reciente") and registers
//          nothing; otherwise the window is registered for its file and the file's items greyed (the
//          model data file's stays). "CERRAR": a registered window gives its file, is unregistered and its
//          items are enabled; a window of no text-window slot gives "No hay archivo asociado a ventana: "
//          and the handle in 4 columns (all eight slots are searched, since closes leave gaps).
void RegistroEditores(store::Texto<256>& archivo, std::string_view modo, int ventana) {
    const VentanaRecordada recordada;
    if (store::iguales(modo, "ABRIR")) {
        static_cast<void>(registra(archivo, ventana));
        return;
    }
    if (!store::iguales(modo, "CERRAR")) {
        atencion("En RegistroEditores. Modo *" + std::string(modo) + "* no válido");
        return;
    }
    const ArchivoProblema* cerrado = nullptr;
    for (const ArchivoProblema& a : kArchivos)
        if (cerrado == nullptr && registrada(a.registro) == ventana && ventana >= 0) cerrado = &a;
    if (const int ranura = ranura_de(ventana); ranura > 0)
        for (auto& r : editores.ventanas)
            if (r == ranura) r = -1;
    if (cerrado != nullptr) {
        archivo = store::ficheros.*cerrado->nombre;
        registrada(cerrado->registro) = -1;
    } else if (ranura_de(ventana) == 0 && ventanas_marco.n_textos > 0) {
        atencion(std::string(mensaje_editores::kSinArchivo) + fileio::edita_i(ventana, 4));
        store::estado_general.IESTADO = 1;
        return;
    }
    if (const ArchivoProblema* a = archivo_problema(archivo); a != nullptr)
        for (const int item : a->items)
            if (item != 0) ActElementosBH(item, "Activo");
}

// RefrescaEditores = REFRESCA los EDITORES: while the messages window is open or text windows are
// enabled, each text window 1..count is selected, and with text windows enabled its file is loaded
// again (EditarArchivo "Refresco"). The current window is the same before and after.
void RefrescaEditores() {
    const auto& v = ventanas_marco;
    if (v.avisos_abierta == 0 && v.textos_activos == 0) return;
    const VentanaRecordada recordada;
    for (int k = 1; k <= v.n_textos && k <= kMaxEditoresLibres; ++k) {
        int w = ventana_de_ranura(k);
        if (w < 0 || kit::selecciona_ventana(w) != 0) continue;
        if (v.textos_activos != 0) EditarArchivo("Refresco", w);
    }
}

// SeleccionArchivo = SELECCION de ARCHIVO: the kit's open-file dialog ("Selección de archivos").
//   tipo    [in]  "DISE": the data folder DIRDATOS, "Datos Pontrek (*.ptk)"; "ANAL": DIRMOTOR, "Datos
//                 Korv (*.krv)"; "GRAF": DIRRES, "Datos gráficos (*.grf)"; any other: the working folder
//                 DIRTRAB, all files, ".ptk" and ".krv"
//   archivo [out] the path chosen; blanks when cancelled or failed
// Blocks:  IESTADO 0 chosen, 2 cancelled, 1 failed.
// Notes:   a path longer than the 256 characters of the name is never cut: a message names it, the
//          run's status is 2 and the choice counts as cancelled.
void SeleccionArchivo(std::string_view tipo, store::Texto<256>& archivo) {
    const Ficheros& f = store::ficheros;
    std::string ruta;
    std::string_view filtro;
    if (store::iguales(tipo, "DISE")) {
        ruta = f.DIRDATOS.recortado();
        filtro = "Datos Pontrek (*.ptk)|*.ptk||";
    } else if (store::iguales(tipo, "ANAL")) {
        ruta = f.DIRMOTOR.recortado();
        filtro = "Datos Korv (*.krv)|*.krv||";
    } else if (store::iguales(tipo, "GRAF")) {
        ruta = f.DIRRES.recortado();
        filtro = "Datos gráficos (*.grf)|*.grf||";
    } else {
        ruta = f.DIRTRAB.recortado();
        filtro = "Todos los archivos (*.*)|*.*|Datos Pontrek (*.ptk)|*.ptk|Datos Korv (*.krv)|*.krv||";
    }
    int r = kit::elige_archivo(kEstiloDialogoArchivo, filtro, "Selección de archivos", ruta);
    if (r == kit::kElegido && store::recorta(ruta).size() > archivo.size()) {
        avisa_error_ruta(
            std::string(mensaje_carpetas::kNombreLargo) + std::to_string(archivo.size()) + " caracteres:",
            ruta, "");
        store::anota_salida(store::kSalidaSinModelo);
        r = kit::kCancelado;
    }
    store::estado_general.IESTADO = r;
    archivo = r == kit::kElegido ? std::string_view(ruta) : std::string_view();
}

// SeleccionDirectorio = SELECCION de DIRECTORIO: the kit's folder dialog.
//   carpeta [in,out] the folder offered; the folder chosen (unchanged when cancelled or failed)
//   titulo  [in]     the dialog's title
// Blocks:  IESTADO 0 chosen, 2 cancelled, 1 failed.
// Notes:   the folder is never cut: the caller judges a path too long for its use and names it whole.
void SeleccionDirectorio(std::string& carpeta, std::string_view titulo) {
    std::string ruta = carpeta;
    const int r = kit::elige_carpeta(kEstiloDialogoCarpeta, titulo, ruta);
    store::estado_general.IESTADO = r;
    if (r == kit::kElegido) carpeta = ruta;
}

}  // namespace app
