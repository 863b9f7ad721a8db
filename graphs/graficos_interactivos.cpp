// graficos_interactivos.cpp: the interactive graphs window "Gráficos": a tree of graph kinds (dialog
// 116) beside a graph pane over a command editor, its own message loop, the commands that change the
// plot settings of ParamsGraficos, their help text, and the drawing of a tree item into the graph
// pane. Called by the frame's command 1355 and, for IniGraficos, by its start-up; calls the kit's
// windows, dialogs and editors, the line splitter (DECLIN), the status bar and the surfaces
// (superficies.cpp). Blocks: ParamsGraficos, VentanaGraficos; the current line of LectorLineas.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "input/input.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/arboles.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/bloques.h"
#include "store/ganchos.h"
#include "store/memoria.h"
#include "store/servicios.h"
#include "view3d/view3d.h"

namespace graphs {

ParamsGraficos params_graficos;
VentanaGraficos ventana_graficos;

namespace {

constexpr std::string_view kFinLinea = "\r\n";
constexpr std::string_view kTitulo = "Gráficos";
constexpr int kIcono = 2003;
constexpr int kEstiloVentana =
    kit::kEstiloHija | kit::kEstiloMenuSistema | kit::kEstiloMinimizar | kit::kEstiloMaximizar;
constexpr int kOpcionesEditor = 12582960;          // the command editor's: a command line under the text
constexpr int kBordeMarco = 4, kTituloMarco = 23;  // the frame's border and caption, pixels
constexpr int kDivisionArbol = 2500;               // the tree's pane: a quarter of the window's width,
constexpr int kDivisionArbolMaxima = 5000;         // or as much as its labels need, up to a half
constexpr int kDivisionGrafico = 7500;             // the graph pane: 75 % of the right part's height

// --- The tree of graph items and dialog 116 ---
using kit::EntradaMenu;
constexpr EntradaMenu kArbol[] = {
    {0, 40223, "Función objetivo"},
    {0, 0, "Variables"},
    {1, 40234, "Propiedades"},
    {1, 40235, "Geometría"},
    {1, 40230, "Material"},
    {1, 40232, "Usuario"},
    {0, 0, "Restricciones"},
    {1, 40225, "Tensión"},
    {1, 40231, "Desplazamiento"},
    {1, 40236, "Usuario"},
    {0, 0, "Algoritmos genéticos"},
    {1, 40239, "Superficie de Ajuste: vars. Xi - Xj"},
    {1, 40240, "Superficie Penalizacion: vars. Xi - Xj"},
    {1, 40241, "Superficie de Ajuste: Gen - Pob"},
    {1, 40242, "Superficie de Penalización: Gen - Pob"},
    {0, 0, "Superficies paramétricas"},
    {1, kItemSelFich, "Seleccionar archivo de datos"},
    {1, kItemFVOpt, "Valores óptimos"},
    {1, 40322, "Núm. iteraciones a diseño óptimo válido"},
    {1, 40325, "Funcion de Penalización Media"},
    {1, 40326, "Media de FVOpt"},
};
constexpr kit::CampoDialogo kCampos116[] = {
    {.id = kArbolGraficos, .tipo = kit::Campo::arbol, .grupo = kMenuArbolGraficos},
    {.id = kBotonActualizar, .tipo = kit::Campo::boton, .texto = "Actualizar"},
    {.id = kBotonSalir, .tipo = kit::Campo::boton, .texto = "Salir"},
};

// What an item draws: nothing, a GA surface, the sweep file's choice, a sweep surface, or the evolution of
// the run's records.
enum class Accion { ninguna, ajuste_ag, archivo, parametrica, evolucion };
struct Item {
    int item;
    std::string_view nombre;
    Accion accion;
};
constexpr Item kItems[] = {
    {40223, "FObj", Accion::evolucion},         {40234, "Vars_P", Accion::evolucion},
    {40235, "Vars_G", Accion::evolucion},       {40230, "Vars_M", Accion::ninguna},
    {40232, "Vars_U", Accion::evolucion},       {40225, "Rests_T", Accion::evolucion},
    {40231, "Rests_D", Accion::evolucion},      {40236, "Rests_U", Accion::evolucion},
    {40239, "SAXY", Accion::ajuste_ag},         {40240, "SPXY", Accion::ajuste_ag},
    {40241, "SAGP", Accion::ajuste_ag},         {40242, "SPGP", Accion::ajuste_ag},
    {kItemSelFich, "SelFich", Accion::archivo}, {kItemFVOpt, "FVOpt", Accion::parametrica},
    {40322, "NIterDV", Accion::parametrica},    {40325, "FPMedia", Accion::parametrica},
    {40326, "MedFVOpt", Accion::parametrica},
};

// --- The settings commands: tried in order, the first whose first field begins with the text (its
// first `letras` characters) and whose field count matches (-1: any) is done ---
enum class Efecto {
    vars,
    gvpx,
    gvpy,
    gvp,
    g2d,
    g3d,
    escx,
    escy,
    escz,
    esc0,
    filx,
    filminz,
    filmaxz,
    fily,
    filz,
    facz,
    fil0,
    angrot,
    angele,
    incangrot,
    incangele,
    ang0
};
struct Regla {
    std::string_view texto;
    int campos;
    Efecto efecto;
};
constexpr Regla kReglas[] = {
    {"v", 3, Efecto::vars},
    {"gvpx", 2, Efecto::gvpx},
    {"gvpy", 2, Efecto::gvpy},
    {"gvp", 2, Efecto::gvp},
    {"g2d", 1, Efecto::g2d},
    {"g3d", 1, Efecto::g3d},
    {"escx", 3, Efecto::escx},
    {"escy", 3, Efecto::escy},
    {"escz", 3, Efecto::escz},
    {"esc0", -1, Efecto::esc0},
    {"filx", 3, Efecto::filx},
    {"filminz", 1, Efecto::filminz},
    {"filmaxz", 1, Efecto::filmaxz},
    {"fily", 3, Efecto::fily},
    {"filz", 3, Efecto::filz},
    {"facz", 2, Efecto::facz},
    {"fil0", 1, Efecto::fil0},
    {"angrot", 2, Efecto::angrot},
    {"angele", 2, Efecto::angele},
    {"incangro", 2, Efecto::incangrot},
    {"incangel", 2, Efecto::incangele},
    {"ang0", 1, Efecto::ang0},
};

// The help text's lines: syntax, tabs after it, description.
struct LineaAyuda {
    std::string_view sintaxis;
    int tabs;
    std::string_view descripcion;
};
constexpr LineaAyuda kAyuda[] = {
    {"ayuda/ay/?", 1, "Mostrar esta ayuda "},
    {"vars,xi,xj", 1, "Números de variables"},
    {"filx,xmin,xmax", 1, "Filtro valores x"},
    {"fily,ymin,ymax", 1, "Filtro valores y"},
    {"filz,zmin,zmax", 1, "Filtro valores z"},
    {"fil0", 2, "Todos los valores"},
    {"filminz", 2, "Filtro mínimos"},
    {"filmaxz", 2, "Filtro máximos"},
    {"escx,xmin,xmax", 1, "Escala eje x"},
    {"escy,ymin,ymax", 1, "Escala eje y"},
    {"escz,zmin,zmax", 1, "Escala eje z"},
    {"esc0", 2, "Escala automática"},
    {"g2d", 2, "Gráficos2D"},
    {"g3d", 2, "Gráficos3D"},
    {"gvp,ival", 1, "Grado de interpolación"},
    {"angrot,val", 1, "Ángulo de rotación"},
    {"angele,val", 1, "Ángulo de elevación"},
    {"incangrot,val", 1, "Incremento angulo de rotación"},
    {"incangele,val", 1, "Incremento ángulo de elevación"},
    {"ang0", 2, "Ángulos iniciales"},
    {"a", 2, "Actualizar gráfico"},
    {"salir/s", 1, "Salir del editor de comandos"},
};

void registra_recursos() {
    kit::registra_menu(kMenuArbolGraficos, kArbol);
    kit::registra_dialogo(kDialogoGraficos, {.titulo = "", .ancho = 168, .alto = 220, .campos = kCampos116});
}

// The graph pane cleared to the graph windows' background.
void limpia_panel() {
    kit::inicia_pg({});
    kit::borra_pg(view3d::paleta.FondoF.compuesto);
    kit::termina_pg();
}

// Inserts a piece of the command pane's history at its end, followed by CR LF.
void anade(std::string_view texto) {
    VentanaGraficos& v = ventana_graficos;
    if (kit::selecciona_ventana(v.panel_orden) != 0) return;
    v.posicion = kit::longitud_editor() + 1;
    kit::inserta_texto_editor(std::string(texto) + std::string(kFinLinea), v.posicion);
    v.posicion = kit::longitud_editor() + 1;
}

// The command steps of a line entered in the command pane; true when the user leaves the window.
bool trata_orden() {
    VentanaGraficos& v = ventana_graficos;
    ParamsGraficos& p = params_graficos;
    if (kit::selecciona_ventana(v.panel_orden) != 0) return false;
    p.orden = kit::lee_orden();
    if (p.orden.recortado().empty()) return false;
    kit::pon_orden("");
    const std::string_view leida = p.orden.recortado();
    anade(leida.substr(std::min(leida.find_first_not_of(' '), leida.size())));
    store::minus(p.orden.c);
    std::string_view orden = p.orden.recortado();
    orden.remove_prefix(std::min(orden.find_first_not_of(' '), orden.size()));
    if (orden == "salir" || orden == "s") return true;
    if (orden == "a") {
        ComandoGraficos(v.item_actual);
    } else if (orden == "b") {
        if (kit::selecciona_ventana(v.panel_orden) == 0) kit::pon_texto_editor("");
        v.posicion = 1;
        p.salida = "";
    } else if (orden == "ayuda" || orden == "ay" || orden == "?") {
        AyudaGraficos();
    } else if (OrdenGraficos(orden) != 0) {
        anade(kComandoDesconocido);
    }
    if (!p.salida.recortado().empty()) anade(p.salida.recortado());
    return false;
}

// --- The window's layout ---
// The window's place in the frame's units (0..9999 of the client area), from the frame's measures:
// x = 0.5 b + 0.1 W, y = 2.7 c, width 0.8 W - 2 b, height H - 1.75 c - b (pixels, b the border and c
// the caption), kept inside the client area.
kit::Rectangulo rectangulo_ventana() {
    const int previa = kit::ventana_actual();
    static_cast<void>(kit::selecciona_ventana(0));
    const kit::Medidas m = kit::medidas_ventana();
    static_cast<void>(kit::selecciona_ventana(previa));
    const float W = static_cast<float>(m.ancho), H = static_cast<float>(m.alto);
    const float b = kBordeMarco, c = kTituloMarco;
    const int x = static_cast<int>(0.5f * b + 0.1f * W), y = static_cast<int>(2.7f * c);
    const int ancho = std::min(static_cast<int>(0.8f * W - 2.0f * b), m.ancho - x);
    const int alto = std::min(static_cast<int>(H - 1.75f * c - b), m.alto - y);
    const auto unidades = [](int px, int lado) { return lado > 1 ? px * 9999 / lado : 0; };
    return {unidades(x, m.ancho), unidades(y, m.alto), unidades(std::max(ancho, 1), m.ancho),
            unidades(std::max(alto, 1), m.alto)};
}

// --- The evolution graphs of the run's records ---
// The columns of an evolution record an item draws over the rows kept (columnas 0: nothing to draw).
struct Evolucion {
    std::string_view tabla;
    int primera = 1, columnas = 0;
    std::string_view titulo;
};

// The columns a record holds (0 when it does not exist), under the program's prefix.
int columnas_registro(std::string_view tabla) {
    if (!store::EXISTE_B(tabla)) return 0;
    return static_cast<int>(store::vista<const float>(tabla).size()) / kFilasEvolucion;
}

// A count of the design problem (0 when absent), under the program's prefix.
int cuenta_problema(std::string_view nombre) {
    std::int32_t n = 0;
    return store::EXISTE_B(nombre) && store::LECMDE(nombre, n) == 0 ? std::max(n, 0) : 0;
}

// The evolution graph of an item: the objective; the property and geometry variables of a finite-element
// problem (the first NVP columns of the variables' record and the NVG after them), every variable of
// another (its user variables); the least stress restriction of each property set, the displacement and
// the user restrictions. The material variables have no record of their own. Nothing to draw without a
// recorded row. Reads the records under the program's prefix (the caller's is put back).
Evolucion evolucion_de(int item) {
    const store::PrefijoPrestado prefijo(problema::kPrefijo1, problema::kPrefijo2);
    if (prefijo.estado() != 0 || store::estado_auxiliar.NITREG < 1) return {};
    const bool toef = store::iguales(store::control_problema.IDPU.vista(), "TOEF");
    const int nvp = toef ? cuenta_problema(problema::kVariablesPropiedad) : 0;
    const int nvg = toef ? cuenta_problema(problema::kVariablesGeometria) : 0;
    const int variables = columnas_registro(kEvVariables);
    Evolucion e;
    switch (item) {
        case 40223:
            e = {kEvObjetivo, 1, columnas_registro(kEvObjetivo), "Función objetivo"};
            break;
        case 40234:
            e = {kEvVariables, 1, std::min(nvp, variables), "Variables de propiedades"};
            break;
        case 40235:
            e = {kEvVariables, nvp + 1, std::min(nvg, variables - nvp), "Variables de geometría"};
            break;
        case 40232:
            e = {kEvVariables, 1, toef ? 0 : variables, "Variables de usuario"};
            break;
        case 40225:
            e = {kEvTensionesGrupo, 1, toef ? columnas_registro(kEvTensionesGrupo) : 0,
                 "Restricciones de tensión (la menor de cada grupo)"};
            break;
        case 40231:
            e = {kEvDesplazamientos, 1, columnas_registro(kEvDesplazamientos),
                 "Restricciones de desplazamiento"};
            break;
        case 40236:
            e = {kEvUsuario, 1, columnas_registro(kEvUsuario), "Restricciones de usuario"};
            break;
        default:
            break;
    }
    e.columnas = std::max(e.columnas, 0);
    return e;
}

// Draws an item's evolution graph into the current window: its columns over the rows kept.
void dibuja_evolucion_item(int item) {
    const Evolucion e = evolucion_de(item);
    if (e.columnas < 1) return;
    const store::PrefijoPrestado prefijo(problema::kPrefijo1, problema::kPrefijo2);
    if (prefijo.estado() != 0) return;
    const auto datos = store::vista<const float>(e.tabla);
    const auto desde = static_cast<std::size_t>(e.primera - 1) * kFilasEvolucion;
    const std::vector<float> valores(
        datos.begin() + static_cast<std::ptrdiff_t>(desde),
        datos.begin() +
            static_cast<std::ptrdiff_t>(desde + static_cast<std::size_t>(e.columnas) * kFilasEvolucion));
    graficosEvolucion(valores, kFilasEvolucion, store::estado_auxiliar.NITREG, e.columnas, e.columnas, "EVOL",
                      e.titulo, "Iteraciones", "Valor");
}

// The graph items the window has nothing to draw of now (no record of the run, the material variables)
// are greyed, the others enabled, so that choosing one never leaves the pane blank without a word.
void apaga_items_sin_grafica() {
    for (const Item& i : kItems)
        if (i.accion == Accion::ninguna || i.accion == Accion::evolucion)
            kit::activa_hoja(kArbolGraficos, i.item,
                             i.accion == Accion::evolucion && evolucion_de(i.item).columnas > 0);
}

// The tree's pane: a quarter of the window's width, or wider, up to a half, when the labels of the tree
// (the loaded dialog's width) need it, so that every label shows whole.
int division_arbol(int ventana) {
    const int ancho_dialogo = kit::ancho_dialogo();
    if (kit::selecciona_ventana(ventana) != 0) return kDivisionArbol;
    const int ancho = kit::medidas_ventana().ancho;
    if (ancho < 1) return kDivisionArbol;
    const int necesaria = static_cast<int>((std::int64_t{ancho_dialogo} * 9999 + ancho - 1) / ancho);
    return std::clamp(necesaria, kDivisionArbol, kDivisionArbolMaxima);
}

// Opens the window split into the pane of dialog 116 (left, as wide as its tree's labels need) and a part
// divided again at 75 % of its height into the graph pane (above) and the command pane. 0 done, 1 no
// frame, no dialog or no division.
int abre_ventana() {
    VentanaGraficos& v = ventana_graficos;
    v.ventana = kit::abre_ventana(kEstiloVentana, rectangulo_ventana(), 0, 0, kTitulo);
    if (v.ventana < 0 || kit::selecciona_ventana(v.ventana) != 0) return 1;
    kit::titulo_ventana(kTitulo, kIcono);
    if (kit::carga_dialogo(kDialogoGraficos) != 0) return 1;
    apaga_items_sin_grafica();
    kit::Paneles lados, derecha;
    if (kit::divide_ventana(v.ventana, kit::Sentido::lado_a_lado, division_arbol(v.ventana), {}, {}, lados) !=
            0 ||
        kit::divide_ventana(lados.segundo, kit::Sentido::una_sobre_otra, kDivisionGrafico, {},
                            {.estilo = kit::kPanelHundido}, derecha) != 0)
        return 1;
    v.panel_dialogo = lados.primero;
    params_graficos.panel_grafico = derecha.primero;
    v.panel_orden = derecha.segundo;
    if (kit::selecciona_dialogo(kDialogoGraficos) != 0) return 1;
    return kit::muestra_dialogo_en(v.panel_dialogo);
}

void cierra() {
    VentanaGraficos& v = ventana_graficos;
    if (kit::selecciona_dialogo(kDialogoGraficos) == 0) kit::descarga_dialogo();
    if (v.ventana >= 0) {
        kit::deshace_division(v.ventana);
        kit::cierra_ventana(v.ventana);
    }
    v.ventana = v.panel_orden = v.panel_dialogo = -1;
    params_graficos.panel_grafico = -1;
}

int item_del_arbol() {
    int item = 0;
    if (kit::selecciona_dialogo(kDialogoGraficos) != 0 || kit::lee_arbol(kArbolGraficos, item) != 0) return 0;
    return item;
}

// The window or one of its panes (nested ones too).
bool es_nuestra(int ventana) {
    for (int w = ventana; w >= 0; w = kit::panel_de(w))
        if (w == ventana_graficos.ventana) return true;
    return false;
}

}  // namespace

void reinicia_graficos_interactivos() {
    params_graficos = {};
    ventana_graficos = {};
    servicios_superficies = {};
}

// IniGraficos = INIcializa GRAFICOS: the switches of ParamsGraficos off and its values as at start-up
// (variables 1 and 2, degrees 0, factor 1, 3-D, angles 90 and 22.5); the filter and scale ranges keep
// the values they have.
void IniGraficos() {
    ParamsGraficos& p = params_graficos;
    p.IVARX = 1, p.IVARY = 2;
    p.GVPX = p.GVPY = 0.0f;
    p.FACZ = 1.0f;
    p.MODO3D = 1;
    p.FILX = p.FILY = p.FILZ = p.FILMINZ = p.FILMAXZ = 0;
    p.ESCX = p.ESCY = p.ESCZ = 0;
    p.ANGROT = 90.0f, p.ANGELE = 22.5f;
    p.salida = "";
}

// AyudaGraficos = AYUDA de GRAFICOS: "Comandos:" and one line per command (a tab, the syntax, one or
// two tabs, the description), lines joined by CR LF, into the output text.
void AyudaGraficos() {
    std::string t = "Comandos:";
    for (const LineaAyuda& l : kAyuda)
        t += std::string(kFinLinea) + "\t" + std::string(l.sintaxis) +
             std::string(static_cast<std::size_t>(l.tabs), '\t') + std::string(l.descripcion);
    params_graficos.salida = t;
}

// OrdenGraficos = ORDEN de GRAFICOS: a settings command: the line reader's current line takes it and
// DECLIN splits it; the first rule of the table whose text begins the first field and whose field
// count matches is done, with the real values of fields 2 and 3 (the integers for "vars").
//   orden [in] the command, lower case and trimmed
// Blocks:  ParamsGraficos (the setting of the rule); LectorLineas (the current line and its fields).
// Returns: 0 done; 1 no rule matches, or a negative interpolation degree (nothing changes).
int OrdenGraficos(std::string_view orden) {
    input::LectorLineas& ll = input::lector_lineas;
    ll.LINLEC = orden.substr(0, std::min<std::size_t>(orden.size(), input::kLongitudLinea));
    input::DECLIN();
    const int n = ll.NCAMPOS;
    const std::string_view primero = ll.TXT8CAM(1).vista();
    const auto regla = std::find_if(std::begin(kReglas), std::end(kReglas), [&](const Regla& r) {
        return (r.campos < 0 || r.campos == n) && store::iguales_k(primero, r.texto, r.texto.size());
    });
    if (regla == std::end(kReglas)) return 1;
    ParamsGraficos& p = params_graficos;
    const float v2 = n >= 2 ? ll.RVALCAM(2) : 0.0f, v3 = n >= 3 ? ll.RVALCAM(3) : 0.0f;
    switch (regla->efecto) {
        case Efecto::vars:
            p.IVARX = ll.IVALCAM(2), p.IVARY = ll.IVALCAM(3);
            break;
        case Efecto::gvpx:
        case Efecto::gvpy:
        case Efecto::gvp:
            if (v2 < 0.0f) return 1;
            if (regla->efecto != Efecto::gvpy) p.GVPX = v2;
            if (regla->efecto != Efecto::gvpx) p.GVPY = v2;
            break;
        case Efecto::g2d:
            p.MODO3D = 0;
            break;
        case Efecto::g3d:
            p.MODO3D = 1;
            break;
        case Efecto::escx:
            p.ESCXMIN = v2, p.ESCXMAX = v3, p.ESCX = 1;
            break;
        case Efecto::escy:
            p.ESCYMIN = v2, p.ESCYMAX = v3, p.ESCY = 1;
            break;
        case Efecto::escz:
            p.ESCZMIN = v2, p.ESCZMAX = v3, p.ESCZ = 1;
            break;
        case Efecto::esc0:
            p.ESCX = p.ESCY = p.ESCZ = 0;
            break;
        case Efecto::filx:
            p.FILXMIN = v2, p.FILXMAX = v3, p.FILX = 1;
            break;
        case Efecto::filminz:
            p.FILMINZ = 1;
            break;
        case Efecto::filmaxz:
            p.FILMAXZ = 1;
            break;
        case Efecto::fily:
            p.FILYMIN = v2, p.FILYMAX = v3, p.FILY = 1;
            break;
        case Efecto::filz:
            p.FILZMIN = v2, p.FILZMAX = v3, p.FILZ = 1;
            break;
        case Efecto::facz:
            p.FACZ = v2;
            break;
        case Efecto::fil0:
            p.FILX = p.FILY = p.FILZ = p.FILMINZ = p.FILMAXZ = 0;
            break;
        case Efecto::angrot:
            p.ANGROT = v2;
            break;
        case Efecto::angele:
            p.ANGELE = v2;
            break;
        case Efecto::incangrot:
            p.ANGROT += v2;
            break;
        case Efecto::incangele:
            p.ANGELE += v2;
            break;
        case Efecto::ang0:
            p.ANGROT = 90.0f, p.ANGELE = 22.5f;
            break;
    }
    return 0;
}

// ComandoGraficos = COMANDO de GRAFICOS: the graph of a tree item drawn into the graph pane (cleared
// first), and "Función: " with the item's 8-character name in part 1 of the status bar. The items of no
// graph are greyed in the tree (they cannot be chosen there).
//   item [in] the item's command id; one of no graph ("Pasa" for an id of none) leaves the pane clear
// Notes:   the GA surfaces come from datosxyz.grf over IVARX and IVARY; "Seleccionar archivo de datos"
//          chooses the sweep file and then draws its "FVOpt" surface; the other sweep items draw
//          their surface of the file chosen. All draw into the pane.
void ComandoGraficos(int item) {
    const ParamsGraficos& p = params_graficos;
    if (kit::selecciona_ventana(p.panel_grafico) == 0) limpia_panel();
    const auto i =
        std::find_if(std::begin(kItems), std::end(kItems), [item](const Item& t) { return t.item == item; });
    const std::string_view nombre = i == std::end(kItems) ? "Pasa" : i->nombre;
    const Accion accion = i == std::end(kItems) ? Accion::ninguna : i->accion;
    const auto en_panel = [&](std::string_view modo) {
        if (kit::selecciona_ventana(p.panel_grafico) == 0) SupParametricas(std::string(modo) + "_NoV");
    };
    switch (accion) {
        case Accion::ninguna:
            break;
        case Accion::ajuste_ag:
            if (kit::selecciona_ventana(p.panel_grafico) == 0)
                SupAjustePenalizacionAG(nombre, p.IVARX, p.IVARY);
            break;
        case Accion::archivo: {
            SupParametricas(nombre);
            fileio::Consulta c;
            const std::string_view archivo = store::ficheros.NFGRF.recortado();
            if (!archivo.empty() && fileio::consulta(archivo, c) == 0 && c.existe) en_panel("FVOpt");
            break;
        }
        case Accion::parametrica:
            en_panel(nombre);
            break;
        case Accion::evolucion:
            if (kit::selecciona_ventana(p.panel_grafico) == 0) dibuja_evolucion_item(item);
            break;
    }
    store::EscBarraEstado(1, "TEXTO", "Función: " + store::rellena(nombre, 8), 0);
}

// GraficosInteractivos = GRAFICOS INTERACTIVOS: the "Gráficos" window and its loop, until the user
// leaves: "salir" or "s" typed, button 1354 "Salir", or a close request of the window (or of the frame,
// which then gets its own again from the user).
// Blocks:  VentanaGraficos (the window's panes while open; the current item 40324 at each opening);
//          ParamsGraficos through the commands.
// Notes:   "Actualizar" redraws the current item; a tree choice draws its item and becomes the current
//          item unless it is the file selection; a redraw or resize of the graph pane draws the item
//          last chosen (the file selection's redraw draws its surface, it does not choose again).
//          Redraws, resizes and closes of other windows go to the frame's child-window handler; keys,
//          menus, mouse and timer messages are dropped. At the end the pending messages are handled.
void GraficosInteractivos() {
    VentanaGraficos& v = ventana_graficos;
    if (v.ventana >= 0) return;
    registra_recursos();
    v.item_actual = kItemFVOpt;
    const int previa = kit::ventana_actual();
    if (abre_ventana() != 0) {
        cierra();
        return;
    }
    if (kit::selecciona_ventana(v.panel_orden) == 0) {
        static_cast<void>(kit::edita_archivo(" ", 0, kOpcionesEditor, ""));
        v.posicion = 1;
    }
    v.ultimo_item = item_del_arbol();
    ComandoGraficos(v.ultimo_item);
    if (kit::selecciona_ventana(v.panel_orden) == 0) kit::indicador_orden(kPromptGraficos);
    for (bool sigue = true; sigue;) {
        kit::Mensaje m;
        const int tipo = kit::espera_mensaje(m);
        if (tipo == kit::kBoton && m.dialogo == kDialogoGraficos) {
            if (m.valor1 == kBotonActualizar) {
                ComandoGraficos(v.item_actual);
            } else if (m.valor1 == kBotonSalir) {
                sigue = false;
            } else if (m.valor1 == kArbolGraficos) {
                v.ultimo_item = item_del_arbol();
                if (v.ultimo_item != kItemSelFich) v.item_actual = v.ultimo_item;
                ComandoGraficos(v.ultimo_item);
            }
        } else if (tipo == kit::kRedibujo || tipo == kit::kTamano) {
            if (m.ventana == params_graficos.panel_grafico)
                ComandoGraficos(v.ultimo_item == kItemSelFich ? kItemFVOpt : v.ultimo_item);
            else if (!es_nuestra(m.ventana) && servicios_superficies.TrataMensajeVentanasHijas)
                servicios_superficies.TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kCierre) {
            if (m.ventana == 0 || es_nuestra(m.ventana))
                sigue = false;
            else if (servicios_superficies.TrataMensajeVentanasHijas)
                servicios_superficies.TrataMensajeVentanasHijas(m, tipo);
            else
                kit::cierra_ventana(m.ventana);
        } else if (tipo == kit::kLineaOrden && m.ventana == v.panel_orden) {
            sigue = !trata_orden();
        }
    }
    cierra();
    if (previa >= 0) static_cast<void>(kit::selecciona_ventana(previa));
    store::ProcesaMensajesPendientes();
}

}  // namespace graphs
