// app/recursos_menus.cpp: the menu and toolbar resources of the frame, registered with the kit by
// number: the full main menu 30001, the model window's popup 30002, the editor windows' menu 30003,
// the graph windows' menu 30004, the start menu 30006, and the twelve toolbars with their button
// lists. Called once by the main program at start-up, before the frame opens.
// Items that the resources grey are the ones no program state enables (and 40032, 40093, 40332,
// which a state enables later); the recent-file items carry two blanks until the recent list is shown.
#include <algorithm>
#include <array>

#include "app/app.h"

namespace app {

namespace {

using kit::EntradaMenu;

// The tables are flat lists in which depth is carried by the first field alone. A level 0 entry
// opens a drop-down of the bar, and everything after it belongs to it until the next level 0
// entry, so moving a line between two menu() entries moves it to another drop-down.
constexpr EntradaMenu menu(std::string_view texto) { return {0, 0, texto}; }  // a popup of the menu bar
// A submenu has command 0, since it only opens. Its children must follow it directly at nivel + 1,
// and the first entry back at nivel or lower closes it. In kArchivoCarga the submenu at level 1
// holds the four recent-file items at level 2, and 40073 at level 1 is outside it again.
constexpr EntradaMenu submenu(int nivel, std::string_view texto) { return {nivel, 0, texto}; }
// A separator differs from a submenu only by its empty text, so a submenu must not be given an
// empty one. Its level has to match the entries around it: a separador(1) between level 2 items
// would end their submenu, which is why the lists inside submenus use separador(2).
constexpr EntradaMenu separador(int nivel) { return {nivel, 0, ""}; }
// An item carries a nonzero command number, which is what tells it from a submenu or separator.
// The number is the identity of the command and the text is only its caption here: 40124 is in
// both the full and the start menu, and 40264 is in menus and toolbars alike.
constexpr EntradaMenu item(int nivel, int orden, std::string_view texto) { return {nivel, orden, texto}; }
// Greying belongs to the entry and not to the command: 40295 is grey in the full menu but a plain
// item in the model window's popup. The command number is kept, so a greyed entry can still be
// found by it.
constexpr EntradaMenu gris(int nivel, int orden, std::string_view texto) {
    // The fourth field is all that sets this apart from item(); the other helpers leave it out and
    // take the default that EntradaMenu gives it.
    return {nivel, orden, texto, false};
}

// Joins two tables into one.
template <std::size_t A, std::size_t B>
constexpr std::array<EntradaMenu, A + B> une(const std::array<EntradaMenu, A>& a,
                                             const std::array<EntradaMenu, B>& b) {
    // The braces give all A + B entries a value before the copies, and the two copies below then
    // overwrite each of them, so no blank entry is left in the result.
    std::array<EntradaMenu, A + B> r{};
    // The first table keeps its indices. std::copy can run at compile time, which lets the joined
    // menus be constexpr and need no work at start-up.
    std::copy(a.begin(), a.end(), r.begin());
    // The second table starts right after the first: with the 10 entries of kArchivoCarga, its
    // entry 0 lands at index 10. The order of the arguments matters, because leading entries of b
    // at level 1 continue the last menu opened in a.
    std::copy(b.begin(), b.end(), r.begin() + A);
    // The entries are copied but their texts are still views of string literals, which live as
    // long as the program, so the returned table does not depend on a or b.
    return r;
}

// The file menu's loading items, shared by the full and the start menus.
constexpr auto kArchivoCarga = std::to_array<EntradaMenu>({
    menu("&Archivo"),
    item(1, 20011, "Directorio de traba&jo ..."),
    separador(1),
    item(1, 40145, "&Cargar datos..."),
    submenu(1, "Cargar datos &recientes"),
    item(2, 40204, "  "),
    item(2, 40216, "  "),
    item(2, 40217, "  "),
    item(2, 40218, "  "),
    item(1, 40073, "A&brir archivo ..."),
});

// The second table begins at level 1 on purpose: its first entries, down to 40124, complete the
// Archivo menu that kArchivoCarga opened. Levels go down to 3. In Mostrar, the submenu Ratón (1)
// holds Panorámico and Rotación (2) with their items at 3; then 40282 at level 2 is back in Ratón,
// and 40294 at level 1 is back in Mostrar. An entry with the wrong level therefore shifts silently
// to another submenu.
constexpr auto kMenuCompletoTabla = une(
    kArchivoCarga, std::to_array<EntradaMenu>({
                       separador(1),
                       item(1, 40081, "&Datos Modelo"),
                       item(1, 40092, "Datos y Resultados A&nálisis"),
                       item(1, 4008, "&Información evolución"),
                       item(1, 40082, "Datos y Resultados &Optimización"),
                       item(1, 40158, "&Errores"),
                       item(1, 40037, "&Avisos"),
                       separador(1),
                       item(1, 40111, "Con&figurar impresora ..."),
                       item(1, 40110, "Imprimir &pantalla"),
                       item(1, 40012, "Imprimir &gráfica maximizada"),
                       separador(1),
                       item(1, 40094, "Cap&turar pantalla"),
                       item(1, 40327, "Capturar ventana &modelo"),
                       item(1, 40096, "G&uardar pantalla"),
                       item(1, 20006, "Guardar &ventana modelo"),
                       separador(1),
                       item(1, 40124, "&Salir"),

                       menu("&Edición"),
                       item(1, 40264, "&Seleccionar todo"),
                       item(1, 4014, "&Anular seleccion"),
                       gris(1, 40295, "&Invertir selección"),
                       gris(1, 40287, "Selección &precedente"),
                       gris(1, 40244, "Se&leccionar ..."),
                       separador(1),
                       submenu(1, "Selección &especial"),
                       item(2, 40285, "&Nudos"),
                       item(2, 40286, "&Elementos"),
                       item(2, 40291, "Nudos &o elementos"),
                       submenu(1, "Selección por &ventana"),
                       item(2, 40261, "&Ventana"),
                       item(2, 40293, "Ventana &rectangular"),
                       gris(2, 40289, "Ventana &elíptica"),

                       menu("&Datos"),
                       item(1, 40208, "&Tipos análisis ..."),
                       item(1, 40075, "&Parámetros generales"),
                       submenu(1, "&Resumen de datos"),
                       item(2, 40157, "&Análisis"),
                       gris(2, 40093, "&Optimización"),
                       submenu(1, "T&ablas"),
                       item(2, 40191, "&Análisis ..."),
                       gris(2, 40190, "&Optimización ..."),
                       submenu(1, "&Escritura"),
                       item(2, 40072, "&Análisis"),
                       gris(2, 40192, "&Optimización ..."),
                       submenu(1, "&Mapas"),
                       gris(2, 20016, "&Análisis ..."),
                       gris(2, 40113, "&Optimización ..."),
                       submenu(1, "&Selección"),
                       item(2, 40227, "&Nudos ..."),
                       item(2, 40194, "&Elementos ..."),
                       item(2, 40187, "&Grupos ..."),
                       item(1, 20018, "Dia&gramas ..."),
                       gris(1, 40084, "&Chequeo datos ..."),
                       separador(1),
                       submenu(1, "M&odelo"),
                       item(2, 40307, "&Activar geometría del modelo"),
                       item(2, 40155, "&Propiedades geométricas de las secciones (cíclico)"),
                       item(2, 40168, "Propiedades &de los materiales (cíclico)"),
                       item(2, 4025, "&Limpiar modelo"),
                       separador(2),
                       item(2, 4005, "A/D &numerar nudos"),
                       item(2, 4010, "A/D &etiquetar nudos"),
                       item(2, 4003, "A/D n&umerar elementos"),
                       item(2, 4009, "A/D e&tiquetar elementos"),
                       item(2, 4027, "A/D &representación de nudos 3D"),
                       item(2, 40125, "A/D re&stricciones en los nodos"),
                       item(2, 40023, "A/D la &malla de puntos en pantalla (2D)"),
                       separador(2),
                       item(2, 40300, "A/D representar las &cargas"),
                       item(2, 40336, "A/D la representación de &valores"),
                       item(2, 40206, "&Incrementar el estado de carga (cíclico)"),
                       item(2, 40180, "Reducir el estad&o de carga (cíclico)"),
                       item(2, 4024, "Activar el estado de carga &1"),

                       menu("A&nálisis"),
                       item(1, 40120, "&Analizar"),
                       separador(1),
                       item(1, 4001, "&Finalizar proceso actual"),

                       menu("&Resultados"),
                       submenu(1, "&Tablas"),
                       item(2, 40185, "&Análisis ..."),
                       gris(2, 40176, "&Optimización ..."),
                       submenu(1, "&Escritura"),
                       item(2, 40100, "&Análisis ..."),
                       gris(2, 40076, "&Optimización ..."),
                       submenu(1, "&Mapas"),
                       gris(2, 20015, "&Análisis"),
                       item(2, 40248, "&Mapas de desplazamientos (cíclico)"),
                       item(2, 40314, "&Fuerzas en nudos (cíclico)"),
                       item(2, 40313, "&Reacciones (cíclico)"),
                       separador(2),
                       item(2, 40131, "&Esfuerzos axiales (N)"),
                       item(2, 40126, "Esfuerzos &cortantes (Vy)"),
                       item(2, 40133, "E&sfuerzos cortantes (Vz)"),
                       item(2, 40135, "Momentos &torsores (T)"),
                       item(2, 40136, "M&omentos flectores (My)"),
                       item(2, 40132, "Mome&ntos flectores (Mz)"),
                       separador(2),
                       item(2, 40167, "Tens&iones normales"),
                       item(2, 40219, "Tensiones &de pandeo de los elementos (cíclico planoP1 - planoP2)"),
                       item(2, 40169, "Tensiones equivalentes de &Von Mises"),
                       separador(2),
                       item(2, 40140, "Sigma &X"),
                       item(2, 40138, "Sigma  &Y"),
                       item(2, 40142, "Ta&u  XY"),
                       item(2, 40143, "Sigma &1"),
                       item(2, 40139, "Sigma &2"),
                       item(2, 40220, "Sigma &3"),
                       item(2, 40144, "Tau Máxima"),
                       item(2, 40146, "An&gulo eje X-Sigma 1"),
                       item(2, 40137, "Tensión E&quivalente de Von Mises"),
                       item(2, 40249, "Energía de deformación"),
                       item(1, 20014, "&Diagramas ..."),
                       item(1, 40333, "M&atrices ..."),
                       item(1, 20004, "&Nudos ..."),
                       item(1, 20003, "E&lementos ..."),
                       separador(1),
                       item(1, 40116, "A&brir diálogo estructura deformada"),
                       item(1, 40123, "A/D e&structura no deformada"),
                       item(1, 40297, "A/D dia&gramas solidos"),
                       item(1, 40299, "A/D diag&ramas lineales"),
                       item(1, 40263, "A/D diagramas de líneas graduadas en &colores"),
                       item(1, 40320, "Incrementar el tamaño de los diagramas"),
                       item(1, 40319, "Red&ucir el tamaño de los diagramas"),
                       item(1, 40318, "Recu&perar los tamaños iniciales de los diagramas"),
                       separador(1),
                       gris(1, 40085, "Resultados &optimización .."),
                       gris(1, 40173, "&Interacción ..."),

                       menu("&Optimización"),
                       item(1, 40118, "&Automático (SR+E+PMNL)"),
                       item(1, 40156, "Stress rat&io"),
                       item(1, 40038, "&Criterios de optimalidad"),
                       gris(1, 40039, "Super&ficies de respuesta"),
                       item(1, 40040, "&Escalado del diseño"),
                       item(1, 40041, "&Redimensionado"),
                       item(1, 40042, "Opt. Variables c&ontinuas"),
                       item(1, 40043, "Opt. Variables &discretas"),
                       submenu(1, "&Programación matemática"),
                       item(2, 40045, "Variables c&ontinuas"),
                       item(2, 40046, "Variables d&iscretas"),
                       gris(1, 40044, "Opt. &topologia"),
                       gris(1, 40047, "Procesadores"),
                       separador(1),
                       item(1, 40121, "Algoritmos &genéticos"),
                       item(1, 40329, "Opti&mizar con isolíneas"),
                       separador(1),
                       item(1, 40052, "&Stress Ratio ---"),
                       item(1, 40153, "&Variables de propiedades"),
                       item(1, 40149, "Restriccio&nes de tensión"),
                       item(1, 1355, "Representación de s&uperficies ..."),
                       item(1, 40008, "Representación de Mode&los AG ..."),

                       menu("&Mostrar"),
                       submenu(1, "&Vistas"),
                       item(2, 40078, "Vista  XY-&Sup"),
                       item(2, 40258, "Vista  XY-&Inf"),
                       item(2, 40079, "Vista XZ-&Der"),
                       item(2, 40259, "&Vista XZ-Izq"),
                       item(2, 40077, "Vista YZ-&Fro"),
                       item(2, 40257, "Vista YZ-&Tra"),
                       item(2, 40311, "Vista XYZ-&1"),
                       item(2, 20022, "Vista XYZ-&2"),
                       item(2, 20023, "Vista XYZ-&3"),
                       item(2, 20024, "Vista XYZ-&4"),
                       separador(2),
                       item(2, 40058, "Vista inicial &modelo"),
                       gris(2, 40067, "Vista &previa modelo"),
                       item(2, 40210, "&Ajustar a ventana"),
                       gris(2, 40032, "&Regenerar"),
                       submenu(1, "&Proyección"),
                       item(2, 40160, "&Ortogonal"),
                       gris(2, 40099, "&Cónica"),
                       submenu(1, "Modelo de &dibujo"),
                       item(2, 40163, "&Lineal"),
                       item(2, 40162, "&Alámbrico"),
                       item(2, 40209, "&Sólido"),
                       item(2, 40237, "Sólido+&Bordes"),
                       item(2, 40152, "&Puntos"),
                       item(1, 40161, "I&luminación"),
                       item(1, 40069, "Vistas y &ocultas"),
                       item(1, 40165, "&Transparencias"),
                       separador(1),
                       submenu(1, "&Ratón"),
                       item(2, 40102, "&Rotación 3D"),
                       item(2, 40106, "&Panorámico"),
                       item(2, 40104, "&Zoom 3D"),
                       item(2, 40070, "Zoom &ventana"),
                       item(2, 40290, "&A/D mostrar/seleccionar por puntero"),
                       separador(2),
                       submenu(2, "Pa&norámico"),
                       item(3, 40269, "&Izquierda"),
                       item(3, 40270, "&Derecha"),
                       item(3, 40271, "&Arriba"),
                       item(3, 40272, "A&bajo"),
                       submenu(2, "R&otación"),
                       item(3, 40274, "Eje &X"),
                       item(3, 40275, "Eje &Y"),
                       item(3, 40276, "Eje &Z"),
                       item(3, 40280, "&Libre"),
                       gris(3, 40277, "Eje X de &pantalla"),
                       gris(3, 40278, "Eje Y de p&antalla"),
                       gris(3, 40279, "Eje Z de pa&ntalla"),
                       item(2, 40282, "&Invertir sentido"),
                       item(1, 40294, "&Mostrar lo seleccionado"),
                       separador(1),
                       item(1, 40245, "&Ejes modelo"),
                       item(1, 40252, "E&jes elementos"),
                       item(1, 40141, "&A/D malla de elementos finitos"),
                       gris(1, 40332, "Malla &implosionada"),
                       item(1, 40250, "A/D rango de &colores"),
                       item(1, 40328, "A/D &gama de grises"),
                       item(1, 40331, "Activar/desactivar los colores &suavizados"),
                       separador(1),
                       item(1, 40315, "Ampliar el tamaño de los per&files"),
                       item(1, 40312, "Red&ucir el tamaño de los perfiles"),
                       item(1, 40334, "Tamaño i&nicial de los perfiles"),
                       separador(1),
                       item(1, 40061, "Opciones modelos ..."),
                       item(1, 40335, "Visuali&zar atributos modelo ..."),

                       menu("&Ventanas"),
                       item(1, 20005, "Ventana de &modelo"),
                       item(1, 4000, "Mosaico &vertical textos-modelo"),
                       item(1, 4004, "Mosaico &horizontal modelo-textos"),
                       item(1, 4013, "Mosáico vertical &2 textos-modelo"),
                       item(1, 4007, "Mosáico horizontal modelo-2 &textos"),
                       item(1, 4016, "M&osaico múltiple"),
                       gris(1, 40117, "Mo&saico optimización"),
                       item(1, 20007, "&Configuración inicial"),
                       separador(1),
                       submenu(1, "&Redibujar"),
                       item(2, 40059, "&Modelos"),
                       item(2, 40060, "&Funciones"),
                       item(2, 40071, "&Textos"),
                       item(1, 40122, "&Abrir/Cerrar Ventanas de modelos"),
                       item(1, 40101, "Abrir/Cerrar Ventanas &de funciones"),
                       item(1, 40103, "A&brir/Cerrar Ventanas Textos"),
                       item(1, 4012, "Barra de herramientas &flotante 1"),

                       menu("&Herramientas"),
                       item(1, 40200, "&Calculadora ..."),
                       item(1, 20019, "&Base de datos de perfiles ..."),
                       item(1, 20020, "Base &de datos de materiales ..."),
                       item(1, 20021, "&Presupuesto ..."),
                       item(1, 40243, "&Editor Comandos"),
                       item(1, 40292, "Volcado &Memoria Dinámica"),
                       separador(1),
                       submenu(1, "C&olores"),
                       submenu(2, "Modelo &estructura"),
                       item(3, 20027, "&Nudos"),
                       item(3, 20028, "&Elementos"),
                       item(2, 40088, "Fondo &ventana marco ..."),
                       item(2, 40089, "Fondo &modelo ..."),
                       item(2, 40172, "Fondo &funciones ..."),
                       item(2, 40087, "Fondo &textos ..."),
                       item(2, 40260, "Fondo &blanco"),
                       item(2, 40305, "&Colores iniciales"),

                       menu("A&yuda"),
                       item(1, 20025, "&Introducción al programa pontrek"),
                       item(1, 20001, "Ayuda de &Análisis"),
                       item(1, 40251, "Manual de &usuario de Análisis"),
                       item(1, 20000, "Manual de usuario de &Optimización"),
                       separador(1),
                       item(1, 40003, "Acerca de &pontrek"),
                   }));

// The start menu: files, windows, tools and help, before any model is loaded.
constexpr auto kMenuInicioTabla = une(kArchivoCarga, std::to_array<EntradaMenu>({
                                                         separador(1),
                                                         item(1, 40124, "&Salir"),
                                                         menu("&Ventanas"),
                                                         item(1, 20005, "Ventana de &modelo"),
                                                         item(1, 4000, "Mosaico &vertical textos-modelo"),
                                                         item(1, 4004, "Mosaico &horizontal modelo-textos"),
                                                         item(1, 4016, "M&osaico múltiple"),
                                                         menu("&Herramientas"),
                                                         item(1, 40200, "&Calculadora ..."),
                                                         item(1, 20019, "&Base de datos de perfiles ..."),
                                                         item(1, 20020, "Base &de datos de materiales ..."),
                                                         item(1, 20021, "&Presupuesto ..."),
                                                         item(1, 40243, "&Editor Comandos"),
                                                         menu("A&yuda"),
                                                         item(1, 20025, "&Introducción a pontrek"),
                                                         item(1, 20001, "Ayuda de &Análisis"),
                                                         item(1, 40251, "Manual de &usuario de Análisis"),
                                                         item(1, 20000, "Manual de usuario de &Optimización"),
                                                         separador(1),
                                                         item(1, 40003, "Acerca de &pontrek"),
                                                     }));

// The popup menu of the model window (right button).
constexpr auto kMenuEmergenteTabla = std::to_array<EntradaMenu>({
    menu("&Modelo"),
    item(1, 40281, "&Cancelar"),
    separador(1),
    item(1, 40264, "&Seleccionar todo"),
    item(1, 4014, "&Anular seleccion"),
    item(1, 40295, "I&nvertir selección"),
    item(1, 40294, "&Mostrar lo seleccionado"),
    separador(1),
    item(1, 40102, "&Rotación 3D"),
    item(1, 40106, "&Panorámico"),
    item(1, 40104, "&Zoom 3D"),
    item(1, 40070, "Zoom &ventana"),
    item(1, 40290, "A/&D mostrar/seleccionar por puntero"),
    item(1, 40261, "V&entana"),
    separador(1),
    item(1, 40058, "Vista &inicial modelo"),
    item(1, 40210, "A&justar a ventana"),
});

// The editor windows: the kit editor's own commands (32101..32162) beside the program's file commands.
constexpr auto kMenuEditorTabla = std::to_array<EntradaMenu>({
    menu("&Archivo"),
    item(1, 32101, "&Nuevo"),
    item(1, 32103, "&Abrir ..."),
    item(1, 32104, "&Guardar\tCtrl+S"),
    item(1, 32105, "Guardar c&omo ..."),
    separador(1),
    item(1, 40073, "A&brir archivo ..."),
    item(1, 40145, "&Cargar datos..."),
    item(1, 40159, "Actualizar &modelo"),
    menu("&Edición"),
    item(1, 32121, "&Deshacer"),
    item(1, 32122, "&Rehacer"),
    separador(1),
    item(1, 32123, "Cor&tar"),
    item(1, 32124, "&Copiar"),
    item(1, 32125, "&Pegar"),
    separador(1),
    item(1, 32141, "&Buscar ..."),
    item(1, 32143, "R&eemplazar ..."),
    menu("&Ver"),
    item(1, 20008, "&Datos"),
});

// The graph windows: twenty function views and the plot options.
// clang-format off
constexpr auto kMenuGraficosTabla = std::to_array<EntradaMenu>({
    menu("&Funciones"),
    item(1, 40223, "Función &1"),  item(1, 40224, "Función &2"),  item(1, 40225, "Función &3"),
    item(1, 40226, "Función &4"),  item(1, 40228, "Función &5"),  item(1, 40229, "Función &6"),
    item(1, 40230, "Función &7"),  item(1, 40231, "Función &8"),  item(1, 40232, "Función &9"),
    item(1, 40233, "Función 1&0"), item(1, 40234, "&Función 11"),  item(1, 40235, "F&unción 12"),
    item(1, 40236, "Fu&nción 13"),  item(1, 40238, "Fun&ción 14"),  item(1, 40239, "Func&ión 15"),
    item(1, 40240, "Función 16"),  item(1, 40241, "Función 17"),  item(1, 40242, "Función 18"),
    menu("&Opciones"),
    item(1, 40316, "&Rejilla"),
    item(1, 40317, "&Leyenda"),
    item(1, 40321, "&Escala logarítmica"),
    item(1, 40322, "Escala &automática"),
    item(1, 40323, "&Puntos"),
    item(1, 40324, "Lí&neas"),
    item(1, 40325, "&Imprimir"),
    item(1, 40326, "&Guardar imagen"),
});
// clang-format on

// Toolbars: command ids in button order, 0 a separator.
// clang-format off
constexpr auto kBarra30104 = std::to_array({20011, 0, 40073, 40145, 0, 40251, 0});
// This is kBarra30104 with the model commands put between its loading buttons and its help button
// 40251. It has 27 buttons and 11 separators in 38 entries. It includes 4001, the command that
// stops a running process, so that the stop is one click away during an iterative run.
constexpr auto kBarra30111 = std::to_array({20011, 0,     40073, 40145, 0,     40327, 0,     40180, 4024,
                                            40206, 0,     40208, 40120, 0,     40102, 40106, 40104, 40070,
                                            40210, 40058, 40032, 0,     40290, 40264, 4014,  40294, 0,
                                            20024, 40078, 40259, 40077, 0,     40200, 0,     4001,  0,
                                            40251, 0});
// There are two groups: the four window commands, the same four and in the same order as the
// Ventanas menu of kMenuInicioTabla, and then five commands that open data, results, notices and
// errors from the Archivo menu of the full menu.
constexpr auto kBarra108 = std::to_array({20005, 4000, 4004, 4016, 0, 40081, 40092, 4008, 40037, 40158, 0});
// This list and kBarra174 are parallel toolbars for two kinds of model and share 14 commands, so a
// change to a shared command usually concerns both. Here the element numbers and labels are 4003
// and 4009, the commands that the full menu carries. The last three buttons reduce, reset and
// enlarge the diagrams, in that order, which is not the order of the menu.
constexpr auto kBarra173 = std::to_array({40335, 4025,  40191, 40023, 0,     40307, 40155, 40168, 40125,
                                          40300, 40245, 40252, 4005,  4003,  4010,  4009,  0,     4027,
                                          40237, 0,     40336, 40250, 40328, 40263, 40299, 40297, 40319,
                                          40318, 40320, 0});
// The element numbers and labels are 4006 and 4011 here, where kBarra173 has 4003 and 4009; the
// node ones, 4005 and 4010, are the same in both. As 4006 and 4011 are in no menu, their texts
// come from kTextosBotones. 40332 is on the bar although its menu entry starts grey.
constexpr auto kBarra174 = std::to_array({4025,  40191, 0,     40307, 40155, 40168, 40125, 40300, 40245,
                                          40252, 4005,  4006,  4010,  4011,  0,     40209, 40141, 40332,
                                          0,     40250, 40328, 40263, 0});
// The ten buttons of the third group end with the six section forces N, Vy, Vz, T, My and Mz
// (40131, 40126, 40133, 40135, 40136, 40132), in the order in which the Mapas submenu of
// Resultados lists them.
constexpr auto kBarra30102 = std::to_array({40185, 20004, 20003, 0,     40248, 0,     40116, 40123,
                                            40314, 40313, 40131, 40126, 40133, 40135, 40136, 40132,
                                            0,     40167, 0,     40169, 0,     40219, 0});
// It follows kBarra30102 but keeps only the axial force 40131 of the six section forces. The shear
// map is not 40126 here but 4002, a separate command placed last, and its tooltip is given in
// kTextosBotones because no menu has it.
constexpr auto kBarra30108 = std::to_array({40185, 20004, 20003, 0,     40248, 0, 40116, 40123, 40314, 40313,
                                            40131, 0,     40167, 0,     40169, 0, 40219, 0,     4002,  0});
// The group of eight holds the stress components of the menu: Sigma X, Sigma Y, Tau XY, the three
// principal stresses, the maximum shear and the angle. Von Mises is 40137 here, whereas the two
// bar toolbars above use 40169; the two captions are nearly alike, so they are easily swapped by
// mistake.
constexpr auto kBarra30107 = std::to_array({20004, 0,     40248, 0,     40116, 40123, 0,     40140,
                                            40138, 40142, 40143, 40139, 40220, 40144, 40146, 0,
                                            40249, 0,     40137, 0,     40329, 0});
// The 18 buttons form four groups of 6, 3, 4 and 5. The last group mixes the surface and model
// views with 40122, 40101 and 40103, which open and close the model, function and text windows.
// 40039 is a button here while its entry in the full menu is grey.
constexpr auto kBarra30103 = std::to_array({40121, 40118, 40156, 40040, 40041, 40039, 0,     40153, 40147,
                                            40148, 0,     40149, 40150, 40154, 40151, 0,     1355,  40008,
                                            40122, 40101, 40103, 0});
// The 14 commands are those of kMenuEditorTabla without 20008, so each button has a menu item to
// take its text from. The order is not the menu's: paste (32125) stands before cut (32123) and
// copy (32124), and the image strip has to follow the order given here.
constexpr auto kBarra30105 = std::to_array({32101, 40073, 40145, 32103, 32104, 40159, 0,     32105, 0,
                                            32141, 32143, 0,     32125, 32123, 32124, 0,     32121, 32122,
                                            0});
// It has 47 command entries, the first 13 in a group of their own and the other 34 in one run up
// to the closing separator. Like the ten button lists above it, it ends with a 0.
constexpr auto kBarra30110 = std::to_array(
    {40311, 40245, 40258, 40078, 40079, 40259, 40257, 40077, 40103, 40331, 40122, 40101, 40246, 0,
     40162, 40163, 20005, 4004,  40161, 40069, 40165, 4021,  4015,  4022,  4017,  4018,  4019,  4020,
     4023,  4007,  4013,  4012,  40032, 40032, 40023, 40335, 40179, 40178, 40215, 40290, 40244, 40261,
     40264, 4014,  40209, 40315, 40334, 40312, 0});
// clang-format on

// The toolbars' button images: XPM strips of 16 x 16 pictograms, one per button in button order, each
// command's own (scripts/pictogramas.py draws them).
#include "app/recursos/barra_108.xpm"
#include "app/recursos/barra_173.xpm"
#include "app/recursos/barra_174.xpm"
#include "app/recursos/barra_30102.xpm"
#include "app/recursos/barra_30103.xpm"
#include "app/recursos/barra_30104.xpm"
#include "app/recursos/barra_30105.xpm"
#include "app/recursos/barra_30107.xpm"
#include "app/recursos/barra_30108.xpm"
#include "app/recursos/barra_30110.xpm"
#include "app/recursos/barra_30111.xpm"

// The tooltips of the toolbar buttons whose commands no menu item carries: the plane-element copies of
// the element numbers and labels, and the pin-jointed bars' shear map.
struct TextoBoton {
    // The command number is the key, with no toolbar beside it, so one row serves the command on
    // whichever bar shows it.
    int orden;
    // This is a view of a literal, so nothing has to be freed. The tooltip texts carry no & marks,
    // unlike the menu captions.
    std::string_view texto;
};
// 4006 and 4011 are buttons of kBarra174 and 4002 is one of kBarra30108. A new button whose
// command is in no menu table needs a row here to have a text; one that a menu already names does
// not.
constexpr TextoBoton kTextosBotones[] = {
    {4006, "A/D numerar elementos"}, {4011, "A/D etiquetar elementos"}, {4002, "Esfuerzos cortantes (Vy)"}};

// Ties a button list to its picture strip through the toolbar number. Neither the list nor the
// strip holds the other's number, so this pairing is the only link between them.
struct ImagenesBarra {
    // This must be the number under which registra_barra receives the button list of the same
    // toolbar; a different one would give the pictures to another bar.
    int barra;
    // One string for each line of the XPM. The span takes its length from the included array, so a
    // redrawn strip with more colours or pixels needs no count changed here. It does not own the
    // strings, which are file-level data and outlive it.
    std::span<const char* const> xpm;
};
// There are eleven rows for twelve toolbars, because kBarraVacia has no buttons and so no strip.
// Pictures go by position and separators have none: in kBarra30111 the entry 40327 is the sixth of
// the list but takes the fourth picture. Inserting, removing or moving a button therefore means
// redrawing its strip in the same order, or the pictures after it no longer fit their commands.
const ImagenesBarra kImagenesBarras[] = {{kBarraArchivos, barra_30104},
                                         {kBarraArchivosModelo, barra_30111},
                                         {kBarraVentanas, barra_108},
                                         {kBarraModeloBarras, barra_173},
                                         {kBarraModeloPlanos, barra_174},
                                         {kBarraResultadosRigidas, barra_30102},
                                         {kBarraResultadosArticuladas, barra_30108},
                                         {kBarraResultadosPlanos, barra_30107},
                                         {kBarraOptimizacion, barra_30103},
                                         {kBarraEditores, barra_30105},
                                         {kBarraCompleta, barra_30110}};

}  // namespace

// registra_recursos_menus: the menus 30001, 30002, 30003, 30004 and 30006 and the toolbars 30104,
// 30111, 108, 173, 174, 30102, 30108, 30107, 30103, 30109 (empty), 30105 and 30110, with their images and
// the tooltips of the buttons that no menu names.
void registra_recursos_menus() {
    // The tables passed from here on are constants at file level, so the entries and texts stay
    // valid for the whole run, even where only a view of them is kept. This one has ten
    // drop-downs: Archivo, begun in kArchivoCarga, and nine more.
    kit::registra_menu(kMenuCompleto, kMenuCompletoTabla);
    // It has a single level 0 entry, with all the others at level 1 under it. Its commands repeat
    // those of the full menu except 40281, which cancels.
    kit::registra_menu(kMenuEmergente, kMenuEmergenteTabla);
    // Commands such as 32104 belong to the kit's editor and those such as 40145 to the program, so
    // the two kinds share a menu but not a range of numbers.
    kit::registra_menu(kMenuEditor, kMenuEditorTabla);
    // The numbers of the function views are not consecutive: 40227 and 40237 already mean
    // selecting nodes and drawing solids with edges. Function 4 is 40226 but function 5 is 40228,
    // and function 13 is 40236 but function 14 is 40238, so a function's index cannot be had by
    // subtracting 40222 from the command.
    kit::registra_menu(kMenuGraficos, kMenuGraficosTabla);
    // Its first ten entries are the same kArchivoCarga as in the full menu, so a loading item
    // added there appears in both.
    kit::registra_menu(kMenuInicio, kMenuInicioTabla);
    // The commands of this bar are all in the start menu too, which suits the time before a model
    // is loaded; the longer bar registered next also has analysis and view commands that the start
    // menu lacks.
    kit::registra_barra(kBarraArchivos, kBarra30104);
    // The number and the list are paired by hand in each of these calls. Both are plain values to
    // the compiler, so a list given to the wrong constant would still build and show the wrong
    // buttons.
    kit::registra_barra(kBarraArchivosModelo, kBarra30111);
    kit::registra_barra(kBarraVentanas, kBarra108);
    // This call and the next register the two model toolbars under separate numbers, so each can
    // have its own strip even though many of their commands coincide.
    kit::registra_barra(kBarraModeloBarras, kBarra173);
    kit::registra_barra(kBarraModeloPlanos, kBarra174);
    // The three result toolbars have a number each because their maps differ: six section forces
    // here, only the axial force and the shear 4002 in the next, and the plane stresses in the
    // third.
    kit::registra_barra(kBarraResultadosRigidas, kBarra30102);
    kit::registra_barra(kBarraResultadosArticuladas, kBarra30108);
    kit::registra_barra(kBarraResultadosPlanos, kBarra30107);
    kit::registra_barra(kBarraOptimizacion, kBarra30103);
    // The braces make an empty button list, so the number is registered like the others but shows
    // nothing. It needs no row in kImagenesBarras.
    kit::registra_barra(kBarraVacia, {});
    kit::registra_barra(kBarraEditores, kBarra30105);
    kit::registra_barra(kBarraCompleta, kBarra30110);
    // Each number in kImagenesBarras has had its list registered by one of the calls above before
    // its strip is handed over. A new toolbar needs a button list, the include of its strip, a row
    // in that table and a registra_barra call placed before this loop.
    for (const ImagenesBarra& i : kImagenesBarras) kit::registra_imagenes_barra(i.barra, i.xpm);
    // The texts are registered by command and not by toolbar, so this loop does not depend on
    // which bars hold the buttons.
    for (const TextoBoton& t : kTextosBotones) kit::registra_texto_boton(t.orden, t.texto);
}

}  // namespace app
