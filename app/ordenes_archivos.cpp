// app/ordenes_archivos.cpp: the files, windows, tools and help commands of the frame: the working
// folder and the editor files (through OrdenEditores), printing, captures and saved images, the mosaics
// (OrdenMosaico) and the switches of the window kinds, the floating toolbar, the data and result dialogs
// (OrdenTablas, OrdenHerramientas and the dialogs below), the store dump, the help documents, the About
// box and "Salir". Called by the dispatcher through OrdenArchivos; calls the kit's printing, images and
// dialogs, the desktop's document opener, the layout and the model and graph redraws.
// Blocks: CiclosResultados (image counter), VentanasMarco and view3d::VentanasModelo (switches and
//         handles), Ficheros (images and help folders, warnings unit), ControlProblema (TITU), IESTADO.
#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "graphs/graphs.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/lineas_mensaje.h"

namespace app {

namespace {

constexpr int kOrdenDirectorioTrabajo = 20011;
constexpr int kOrdenSalir = 40124;
constexpr int kOrdenConfigurarImpresora = 40111;
constexpr int kOrdenImprimirPantalla = 40110;
constexpr int kOrdenImprimirGrafica = 40012;
constexpr int kOrdenCapturarPantalla = 40094;
constexpr int kOrdenCapturarModelo = 40327;
constexpr int kOrdenGuardarPantalla = 40096;
constexpr int kOrdenGuardarModelo = 20006;
constexpr int kOrdenVentanasModelos = 40122;
constexpr int kOrdenVentanasFunciones = 40101;
constexpr int kOrdenVentanasTextos = 40103;
constexpr int kOrdenRedibujarModelos = 40059;
constexpr int kOrdenRedibujarFunciones = 40060;
constexpr int kOrdenRefrescarTextos = 40071;
constexpr int kOrdenBarraFlotante = 4012;
constexpr int kOrdenVolcadoMemoria = 40292;

// Options of the screen print (option, value) and of the maximised graph's hardcopy (options 1..4).
constexpr std::array<std::array<int, 2>, 5> kOpcionesPantalla = {
    {{5, 3}, {1, 707}, {2, 510}, {3, 62}, {4, 42}}};
constexpr std::array<int, 4> kOpcionesCopia = {737, 481, 28, 28};

// The help commands and their documents under the help folder. The compiled help of the analysis has
// no form on this system: its command opens the introduction, which is written in HTML.
struct Ayuda {
    int orden;
    std::string_view documento;
};
constexpr std::array<Ayuda, 4> kAyudas = {{
    {kOrdenIntroduccion, kDocumentoIntroduccion},
    {20001, kDocumentoIntroduccion},
    {40251, kDocumentoManualAnalisis},
    {20000, kDocumentoManualOptimizacion},
}};

// The About box: the program's name and the banner's version line.
constexpr int kEtiquetaPrograma = 1031, kEtiquetaVersion = 1032, kBotonAceptar = 1;
constexpr std::array<kit::CampoDialogo, 3> kCamposAcercaDe = {{
    {kEtiquetaPrograma, kit::Campo::etiqueta},
    {kEtiquetaVersion, kit::Campo::etiqueta},
    {kBotonAceptar, kit::Campo::boton, "Aceptar"},
}};

// A message naming a file: the text on its first line, the path on a line of its own however long.
void avisa_archivo(std::string_view texto, std::string_view ruta) {
    store::avisos_lineas("ATENCION_NoA", {texto, ruta}, 80);
}

// A help document that no program could open: its name, and that a web browser opens it.
void avisa_ayuda_no_abierta(std::string_view ruta) {
    store::avisos_lineas("ATENCION_NoA",
                         {mensaje_archivos::kAyudaNoAbierta, ruta, mensaje_archivos::kAyudaNavegador}, 80);
}

// The model window's handle (-1 when there is none).
int ventana_modelo() { return ventanas_modelo.modelo[0]; }

// --- Printing and images ---

// 40110: the frame printed as one page with the model and the graphs redrawn for it; the colours the
// print redraw may change are put back and the windows redrawn for the screen. A job done says where it
// went (informa_impresion).
void imprime_pantalla() {
    if (kit::dialogo_impresion() != 1) return;
    view3d::Paleta& p = view3d::paleta;
    const view3d::ColorVentana fondo_modelo = p.FondoM, fondo_funciones = p.FondoF, dibujo = p.TextoM;
    RedibujaGL();
    DIBFUNSG();
    static_cast<void>(kit::selecciona_ventana(0));
    for (const auto& [opcion, valor] : kOpcionesPantalla) kit::opcion_imprime_imagen(opcion, valor);
    if (kit::imprime_imagen(0) == 0) informa_impresion();
    p.FondoM = fondo_modelo;
    p.FondoF = fondo_funciones;
    p.TextoM = dibujo;
    RedibujaGL();
    DIBFUNSG();
}

// 40012: the first maximised graph window printed by a hardcopy (nothing when none is maximised); the
// frame is the current window again afterwards. A job done says where it went (informa_impresion).
void imprime_grafica_maximizada() {
    if (kit::dialogo_impresion() != 1) return;
    const struct MarcoAlFinal {
        ~MarcoAlFinal() { static_cast<void>(kit::selecciona_ventana(0)); }
    } marco_al_final;
    for (std::size_t k = 0; k < kOpcionesCopia.size(); ++k)
        kit::opcion_copia(static_cast<int>(k) + 1, kOpcionesCopia[k]);
    kit::inicia_copia();
    const auto& v = ventanas_marco;
    for (int k = 0; k < v.n_funciones && k < static_cast<int>(v.funciones.size()); ++k) {
        const int ventana = v.funciones[static_cast<std::size_t>(k)];
        if (kit::selecciona_ventana(ventana) != 0 || kit::vista_ventana() != kit::Vista::maximizada) continue;
        kit::Mensaje mensaje;
        mensaje.ventana = ventana;
        graphs::impresion_graficos.imprimir = 1;
        DibFunsAG(mensaje, "actv");
        const bool impresa = kit::salida_copia(ventana) == 0;
        graphs::impresion_graficos.imprimir = 0;
        DibFunsAG(mensaje, "actv");
        if (impresa) informa_impresion();
        return;
    }
}

// The file of saved image number `numero`: images folder + the title made safe (leading blanks dropped;
// the output files' stem when that leaves nothing) + "_" + the number in six digits with leading zeros
// + ".png".
std::string ruta_imagen(int numero) {
    const std::string_view titulo = store::control_problema.TITU.recortado();
    std::string nombre =
        nombre_archivo_seguro(titulo.substr(std::min(titulo.find_first_not_of(' '), titulo.size())));
    if (nombre.empty()) nombre = raiz_salidas();
    std::array<char, 16> cifras{};
    std::snprintf(cifras.data(), cifras.size(), "_%06d", numero);
    return std::string(store::ficheros.DIRIMG.recortado()) + nombre + cifras.data() + ".png";
}

// 40096, 20006: the window's image saved as the next numbered PNG of the images folder. A file the system
// refused to write is named by the program with its reason (status 3); another failure (a picture too
// large) has its own message here.
void guarda_imagen(int ventana) {
    if (ventana < 0 || !kit::existe_ventana(ventana)) return;
    const std::string ruta = ruta_imagen(++ciclos_resultados.contador_imagenes);
    if (kit::guarda_imagen_ventana(ventana, ruta) != 0 && !fileio::escritura_fallida(ruta)) {
        avisa_archivo(mensaje_archivos::kImagenNoGuardada, ruta);
        store::anota_salida(store::kSalidaLectura);  // an output the run could not write
    }
}

// 40094, 40327: the window's image on the clipboard.
void captura(int ventana) {
    if (ventana >= 0 && kit::existe_ventana(ventana))
        static_cast<void>(kit::guarda_imagen_ventana(ventana, ""));
}

// --- Window kinds ---

// Shows or hides windows of the frame (the current window is kept).
void muestra_ventanas(std::span<const std::int32_t> ventanas, bool visibles) {
    const int actual = kit::ventana_actual();
    for (const std::int32_t ventana : ventanas) {
        if (ventana < 0 || kit::selecciona_ventana(ventana) != 0) continue;
        kit::muestra_ventana(visibles ? kit::Vista::normal : kit::Vista::oculta);
    }
    static_cast<void>(kit::selecciona_ventana(actual));
}

std::span<const std::int32_t> ventanas_funciones() {
    const auto& v = ventanas_marco;
    return std::span(v.funciones).first(static_cast<std::size_t>(std::clamp(v.n_funciones, 0, 11)));
}

// After a switch of the model or function windows: the model rebuilt when its windows are on, the
// graphs redrawn, the editors shown again.
void redibuja_tras_cambio() {
    if (ventanas_modelo.modelo_activas != 0) {
        seleccion_raton.ReiniciarVista = 1;
        PreprocesoModelo();
    }
    DIBFUNSG();
    RefrescaEditores();
}

// 40122, 40101, 40103: the windows of a kind on or off, the item checked to match. The layout stays as
// it is: the windows of the kind are hidden or shown again in place.
void cambia_ventanas(int orden) {
    const CursorOcupado cursor;
    auto& v = ventanas_marco;
    if (orden == kOrdenVentanasModelos) {
        auto& vm = ventanas_modelo;
        vm.modelo_activas = vm.modelo_activas != 0 ? 0 : 1;
        ActElementosBH(orden, vm.modelo_activas != 0 ? "Pulsado" : "NoPulsado");
        muestra_ventanas(std::span(vm.modelo).first(static_cast<std::size_t>(std::clamp(vm.n_modelo, 0, 4))),
                         vm.modelo_activas != 0);
        redibuja_tras_cambio();
    } else if (orden == kOrdenVentanasFunciones) {
        v.funciones_activas = v.funciones_activas != 0 ? 0 : 1;
        ActElementosBH(orden, v.funciones_activas != 0 ? "Pulsado" : "NoPulsado");
        muestra_ventanas(ventanas_funciones(), v.funciones_activas != 0);
        redibuja_tras_cambio();
    } else if (v.textos_activos != 0) {
        v.textos_activos = 0;
        ActElementosBH(orden, "NoPulsado");
        muestra_ventanas(std::span(v.textos).first(1), false);
    } else {
        if (v.n_textos == 0) static_cast<void>(Mp_Ventanas("TEXT"));
        // A layout without text windows has none to show: the item stays unchecked.
        v.textos_activos = v.n_textos > 0 && v.textos[0] >= 0 ? 1 : 0;
        ActElementosBH(orden, v.textos_activos != 0 ? "Pulsado" : "NoPulsado");
        muestra_ventanas(std::span(v.textos).first(1), v.textos_activos != 0);
    }
    cursor.restaura();
}

// --- Help and About ---

// A help document under the help folder handed to the desktop's opener.
void abre_ayuda(std::string_view documento) {
    const std::string ruta = std::string(store::ficheros.DIRAYUDA.recortado()) + std::string(documento);
    if (!os::existe(ruta)) {
        avisa_archivo(mensaje_archivos::kAyudaNoEncontrada, ruta);
        return;
    }
    if (os::abre_documento(ruta) != 0) avisa_ayuda_no_abierta(ruta);
}

// 40003: the About box (dialog 103), modal until its button or close box.
void acerca_de() {
    kit::registra_dialogo(kDialogoAcercaDe, {"Acerca de pontrek", 240, 70, kCamposAcercaDe});
    if (kit::carga_dialogo(kDialogoAcercaDe) != 0) return;
    kit::pon_texto(kEtiquetaPrograma, store::nombre_programa.NOMPROG.recortado());
    kit::pon_texto(kEtiquetaVersion, kVersion);
    static_cast<void>(kit::muestra_dialogo(kit::Modo::modal, -1, -1, kBotonAceptar));
    kit::descarga_dialogo();
}

}  // namespace

// AyudasNoAbiertas = AYUDAS NO ABIERTAS: the openers of help documents that answered a failure after the
// wait of the help command (a busy machine's opener that gives up late): each document named as when the
// opener fails at once. Called at every tick of the main loop's timer; never waits.
void AyudasNoAbiertas() {
    for (const std::string& ruta : os::abridores_fallidos()) avisa_ayuda_no_abierta(ruta);
}

// OrdenesArchivos = ORDENES de ARCHIVOS: runs a command of the files, windows, tools and help group.
//   orden [in] command id of the group (ordenes.cpp); 20007 reaches here as its mosaic's command
// Blocks:  see the file's heading; IESTADO := -1 on 40124 "&Salir".
// Notes:   editor files, tables, catalogues and budget, mosaics, the analysis and display dialogs and the
//          optimisation dialogs go to their handlers first. A cancelled print-options dialog prints nothing;
//          a saved image that cannot be written and a help document that is missing or cannot be opened are
//          told in one message naming the file.
void OrdenesArchivos(int orden) {
    if (OrdenEditores(orden) || OrdenTablas(orden) || OrdenHerramientas(orden) || OrdenMosaico(orden) ||
        OrdenDialogosAnalisis(orden) || OrdenDialogosOptimizacion(orden))
        return;
    if (const auto* a = std::ranges::find(kAyudas, orden, &Ayuda::orden); a != kAyudas.end()) {
        abre_ayuda(a->documento);
        return;
    }
    switch (orden) {
        case kOrdenDirectorioTrabajo:
            static_cast<void>(iniFichsES("DirT"));
            return;
        case kOrdenSalir:
            if (estado_ejecucion.cargando != 0)
                estado_ejecucion.cierre_pendiente = 1;  // the load ends first
            else
                store::estado_general.IESTADO = -1;
            return;
        case kOrdenConfigurarImpresora:
            static_cast<void>(kit::dialogo_impresion());
            return;
        case kOrdenImprimirPantalla:
            return imprime_pantalla();
        case kOrdenImprimirGrafica:
            return imprime_grafica_maximizada();
        case kOrdenCapturarPantalla:
            return captura(0);
        case kOrdenCapturarModelo:
            return captura(ventana_modelo());
        case kOrdenGuardarPantalla:
            return guarda_imagen(0);
        case kOrdenGuardarModelo:
            return guarda_imagen(ventana_modelo());
        case kOrdenVentanasModelos:
        case kOrdenVentanasFunciones:
        case kOrdenVentanasTextos:
            return cambia_ventanas(orden);
        case kOrdenRedibujarModelos:
            return PreprocesoModelo();
        case kOrdenRedibujarFunciones:
            return DIBFUNSG();
        case kOrdenRefrescarTextos:
            return RefrescaEditores();
        case kOrdenBarraFlotante:
            return BarraFlotante("Abrir");
        case kOrdenOpcionesModelos:
            return dia_SeleccionarModelos();
        case kOrdenDiagramas:
            dia_ResulAnalisisDiag();
            if (store::estado_general.IESTADO == 0) PreprocesoModelo();
            return;
        case kOrdenAcercaDe:
            return acerca_de();
        case kOrdenVolcadoMemoria:
            static_cast<void>(store::VUELCA("TCM ", store::ficheros.IUAVS));
            return;
    }
}

}  // namespace app
