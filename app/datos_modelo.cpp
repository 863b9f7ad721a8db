// app/datos_modelo.cpp: the model data tables (dialog 123: nodes, elements, materials, geometric
// properties and buckling data over ranges of nodes, elements and groups, sortable, printed or saved)
// and the data display options (dialog 202: the model datum the model window colours). Called by the
// command dispatcher (40191, 20018); calls InfNudos, Inf_elems, Inf_Pandeo, OrdenaTabla, SalidaTabla,
// the child-window handler and PreprocesoModelo.
// Blocks: reads EstadoModelo (NU, NE, NGE, NPM, NIM, NPG, NIP, NGDL); reads and writes SeleccionRaton
// (MagMostrada), AjustesDibujo (MagnitudModelo, IndiceMaterial, IndicePropiedad); IESTADO.
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/tablas.h"
#include "app/tablas_interno.h"
#include "checks/checks.h"
#include "model/model.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;
using kit::ColumnaPlantilla;
using kit::TipoCelda;

// Row cap shared by the whole dialog: it sizes the grids, is passed to empieza_tabla, bounds the
// opening ranges and is the limit that acota_rangos applies, so a range of 1..6000 is listed as
// 1..5000.
constexpr int kFilasRejilla = 5000;
constexpr int kPestanas = 1205;
constexpr int kNudo1 = 1378, kNudo2 = 1379, kElem1 = 1380, kElem2 = 1381, kGrupo1 = 1390, kGrupo2 = 1391;
constexpr int kImprimir = 1386, kGuardar = 1396, kGuardarHtml = 1395, kSalir = 1387;
constexpr std::string_view kF123 = "(f12.3)";

// These values index kTablasDatos, kCaptions, kPaginas and the filas and columnas of Vista, so a
// new table needs an entry at the same position in each of them, and kTablas must stay last
// because it is the array size.
enum : int { T_NUDOS, T_ELEMENTOS, T_MATERIALES, T_PROPIEDADES, T_PANDEO, kTablas };
// Each grid's column template bears the grid's number.
constexpr std::array<TablaDialogo, kTablas> kTablasDatos{{
    {158, 1369, 1369, 1383, "Nudos", "Nudos"},
    {159, 1375, 1375, 1384, "Elementos", "Elementos"},
    {162, 1388, 1388, 1382, "Materiales", "Materiales"},
    {163, 1389, 1389, 1385, "Propiedades Geométricas", "PropiedadesG"},
    {144, 1392, 1392, 1394, "Datos pandeo", "Pandeo"},
}};
// Tab captions in the enum order; the fifth differs from the title in kTablasDatos, so the two
// texts are kept apart.
constexpr std::array<std::string_view, kTablas> kCaptions{"Nudos", "Elementos", "Materiales",
                                                          "Propiedades Geométricas", "Pandeo"};
// Page numbers of the tabs, repeating the first field of the kTablasDatos rows; both lists must
// change together.
constexpr std::array<int, kTablas> kPaginas{158, 159, 162, 163, 144};

constexpr auto E = columna_entera;
constexpr ColumnaPlantilla R(std::string_view c, int a) { return columna_real(c, a); }
constexpr auto T = columna_texto;
// Six template columns for eleven shown ones: tabla_nudos repeats the fifth column once per degree
// of freedom and then rewrites its heading.
constexpr std::array kPlantillaNudos{E("Nudo", 30),   R("Coor-X", 50), R("Coor-Y", 50),
                                     R("Coor-Z", 50), T("DX", 20),     E("Tipo-N", 32)};
// Shown as it stands, with no repeated columns, so the position here is the cell column that
// tablas_elementos writes: "Nud-I" is 4, "CoorA-X" is 10, "LibE-J" is 14. Moving a column means
// renumbering those writes.
constexpr std::array kPlantillaElementos{E("Grupo", 30), T("Tipo", 30),    E("Elem.", 30),   E("Nud-I", 30),
                                         E("Nud-J", 30), E("Pro-M", 30),   E("Pro-G", 30),   E("Nu-CA", 30),
                                         E("Cod-D", 30), R("CoorA-X", 40), R("CoorA-Y", 40), R("CoorA-Z", 40),
                                         T("Lib-I", 40), T("LibE-J", 40)};
// The fourth column is a pattern, repeated by tabla_materiales for each material value and given a
// heading from kNombresMaterial.
constexpr std::array kPlantillaMateriales{E("Mat", 30), T("Material", 50), T("Calidad", 50),
                                          R("TextoProM", 50)};
// The fifth column is a pattern, repeated by tabla_propiedades for the values other than Beta,
// which has the fixed column 4.
constexpr std::array kPlantillaPropiedades{E("Proe", 30), T("Familia", 40), T("Perfil", 40),
                                           R("Beta (º)", 45), R("TextoProP", 50)};
// Columns 5 to 16 follow the order of kOrdenes in tablas_elementos: the query at index k fills
// column 5 + k.
constexpr std::array kPlantillaPandeo{E("Grupo", 30),   T("Tipo", 30),    E("Elem.", 30),   R("LongE", 40),
                                      E("MEP", 30),     R("LongMEP", 40), T("PlanoP1", 40), T("PlanoP2", 40),
                                      R("BetaPP1", 38), R("BetaPP2", 38), R("LonPP1", 40),  R("LonPP2", 40),
                                      R("EsbPP1", 38),  R("EsbPP2", 38),  R("Scr1", 40),    R("Scr2", 40)};

// Headings in the order in which "PROM" returns the values; the length also limits how many of
// them are shown.
constexpr std::array<std::string_view, 8> kNombresMaterial{"E",    "G",    "Nu",   "Rho",
                                                           "Alfa", "SigE", "SigC", "SigP"};
// Headings in the order in which "PROE" returns the values. The length limits the values shown to
// 22, and the last name is not used as a heading by tabla_propiedades, which puts the last value
// in the template's own "Beta (º)" column.
constexpr std::array<std::string_view, 22> kNombresPropiedad{"A",  "Ay", "Az", "It", "Iy", "Iz",  "Iyz", "Wx",
                                                             "Wy", "Wz", "Im", "In", "b",  "h",   "De",  "et",
                                                             "h1", "e1", "e",  "e2", "ez", "Beta"};

constexpr std::array<CampoDialogo, kTablas> kRejillas = rejillas_tablas(kTablasDatos, kFilasRejilla);
// The 1..1 limits of the spinners are only placeholders, since the model size is not known at
// compile time; dia_DatosModelo sets the real ones after loading. The checkbox numbers 1382 to
// 1385 and 1394 are those in the fourth field of the kTablasDatos rows and must agree with them.
constexpr std::array<CampoDialogo, 23> kCampos{{
    {.id = kPestanas, .tipo = Campo::pestanas, .paginas = kPaginas},
    {.id = 29001, .tipo = Campo::etiqueta, .texto = "Nudos - Inicial:"},
    {.id = kNudo1, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29002, .tipo = Campo::etiqueta, .texto = "Nudos - Final:"},
    {.id = kNudo2, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1},
    {.id = 29003, .tipo = Campo::etiqueta, .texto = "Elementos - Inicial:"},
    {.id = kElem1, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29004, .tipo = Campo::etiqueta, .texto = "Elementos - Final:"},
    {.id = kElem2, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1},
    {.id = 29005, .tipo = Campo::etiqueta, .texto = "Grupos de elementos - Inicial:"},
    {.id = kGrupo1, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29006, .tipo = Campo::etiqueta, .texto = "Grupos de elementos - Final:"},
    {.id = kGrupo2, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1},
    {.id = 29007, .tipo = Campo::etiqueta, .texto = "Imprimir/Guardar"},
    {.id = 1383, .tipo = Campo::casilla, .texto = "Nudos"},
    {.id = 1384, .tipo = Campo::casilla, .texto = "Elementos"},
    {.id = 1382, .tipo = Campo::casilla, .texto = "Materiales"},
    {.id = 1385, .tipo = Campo::casilla, .texto = "Props. Geométricas"},
    {.id = 1394, .tipo = Campo::casilla, .texto = "Pandeo"},
    {.id = kImprimir, .tipo = Campo::boton, .texto = "Imprimir"},
    {.id = kGuardar, .tipo = Campo::boton, .texto = "Guardar"},
    {.id = kGuardarHtml, .tipo = Campo::boton, .texto = "Guardar HTML"},
    {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"},
}};

// Each template is registered under the grid number that kTablasDatos gives for its table.
// dia_DatosModelo calls this on each opening, before it loads the dialog.
void registra_recursos() {
    kit::registra_plantilla_rejilla(1369, kPlantillaNudos);
    kit::registra_plantilla_rejilla(1375, kPlantillaElementos);
    kit::registra_plantilla_rejilla(1388, kPlantillaMateriales);
    kit::registra_plantilla_rejilla(1389, kPlantillaPropiedades);
    kit::registra_plantilla_rejilla(1392, kPlantillaPandeo);
    registra_paginas_tablas(kTablasDatos, kCaptions, kRejillas);
    kit::registra_dialogo(kDialogoDatosModelo, {"Datos modelo de análisis", 500, 340, kCampos, {}, kSalir});
}

// State of one opening of the dialog: the shared table state plus three inclusive ranges. The
// final values start at 0, which makes the ranges empty until dia_DatosModelo sets them from the
// model. The fill functions read the ranges and leave the row and column counts in filas and
// columnas.
struct Vista : EstadoTablas {
    Vista() { pestana = kTablasDatos[T_NUDOS].pagina; }
    int nudo1 = 1, nudo2 = 0, elem1 = 1, elem2 = 0, grupo1 = 1, grupo2 = 0;
};

// Length of an inclusive range, never negative: 3..7 gives 5 and the empty range 1..0 gives 0.
int cuenta(int a, int b) { return std::max(0, b - a + 1); }

// Starts a grid for up to the given number of rows. The span lists, for each shown column, the
// template column it is made from; an empty span is passed when the template is shown as it
// stands. Callers raise fila before they write a row.
EscrituraTabla empieza(int t, int filas, std::span<const int> mostradas) {
    return empieza_tabla(kTablasDatos[t], filas, kFilasRejilla, mostradas);
}

// Joins the four-character words before recorta sees them, so that blanks inside the text at a
// word boundary are kept as part of one string. The result is copied into a new string because s
// ends with the call.
std::string texto(std::span<const store::Texto<4>> palabras) {
    std::string s;
    for (const auto& p : palabras) s += p.vista();
    return std::string(store::recorta(s));
}

// Nodes: number, coordinates, restraint names, node type. Returns 1 when a query failed.
int tabla_nudos(Vista& v) {
    const model::EstadoModelo& m = model::estado_modelo;
    // Template column behind each of the eleven shown columns; the six 5s become the degrees of
    // freedom in columns 5 to 10.
    constexpr std::array<int, 11> kMostradas{1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 6};
    constexpr std::array<std::string_view, 6> kGrados{"DX", "DY", "DZ", "GX", "GY", "GZ"};
    EscrituraTabla w = empieza(T_NUDOS, cuenta(v.nudo1, v.nudo2), kMostradas);
    // The six repeated columns would otherwise share the template heading "DX".
    for (int k = 0; k < 6; ++k)
        kit::etiqueta_columna_rejilla(w.id, 5 + k, kGrados[static_cast<std::size_t>(k)]);
    kit::etiqueta_columna_rejilla(w.id, 11, "TipoNudo");
    std::array<char, 12> sin_texto{};
    sin_texto.fill(' ');
    for (int n = v.nudo1; n <= v.nudo2; ++n) {
        // The restraints get their own integer array, so that reading them does not overwrite the
        // node type, which is written to the grid last.
        std::array<std::int32_t, 6> tipo{}, restricciones{};
        std::array<double, 3> coor{};
        // The first failing query ends the fill, before a row is opened for this node and before
        // the table's counts are recorded.
        if (model::InfNudos(n, "TIPN", tipo, coor, sin_texto) != 0 ||
            model::InfNudos(n, "COOR", tipo, coor, sin_texto) != 0 ||
            model::InfNudos(n, "REST", restricciones, coor, sin_texto) != 0)
            return 1;
        ++w.fila;
        kit::pon_celda_entero(w.id, 1, w.fila, n);
        // The columns stay fixed whatever the dimension: with NDIM 2 only columns 2 and 3 are
        // written and "Coor-Z" gets no value.
        for (int k = 0; k < std::min(m.NDIM, 3); ++k)
            kit::pon_celda_doble(w.id, 2 + k, w.fila, coor[k], kF123);
        // A restrained degree shows its name and a free one a dash. With NGDL 3 and restraints 1,
        // 0, 1, columns 5 to 7 read DX, -, DZ and columns 8 to 10 are not written.
        for (int k = 0; k < std::min(m.NGDL, 6); ++k)
            kit::pon_celda_texto(w.id, 5 + k, w.fila, restricciones[k] == 1 ? kGrados[k] : "-");
        kit::pon_celda_entero(w.id, 11, w.fila, tipo[0]);
    }
    v.filas[T_NUDOS] = w.fila;
    v.columnas[T_NUDOS] = 11;
    return 0;
}

// Elements and buckling data of the elements in range whose group is in range. Returns 1 when a query
// failed.
int tablas_elementos(Vista& v) {
    // One pass over the elements fills two grids, each with its own writer, so the rows of both
    // list the same elements in the same order. The range length is only an upper bound here,
    // because the group filter may drop elements.
    EscrituraTabla w = empieza(T_ELEMENTOS, cuenta(v.elem1, v.elem2), {});
    EscrituraTabla p = empieza(T_PANDEO, cuenta(v.elem1, v.elem2), {});
    for (int e = v.elem1; e <= v.elem2; ++e) {
        ElementoTabla el;
        if (consulta_elemento(e, el) != 0) return 1;
        // Filtering before the remaining queries means that an element outside the group range
        // costs no further calls and takes no row in either grid.
        if (el.grupo < v.grupo1 || el.grupo > v.grupo2) continue;
        std::array<std::int32_t, 1> km{}, kpg{}, idsl{};
        std::array<double, 3> ckvp{};
        // libi also serves as the unused text argument of the other orders, so "LIBI" must stay
        // the last query that receives it; "LIBJ" has its own array.
        std::array<store::Texto<4>, 2> libi, libj;
        std::array<std::int32_t, 1> e1{};
        std::array<double, 1> r1{};
        // the axis reference point and the end releases are a bar's: a plane element leaves them blank
        const bool barra = el.tipo.vista().starts_with("BN");
        // The short circuit on barra keeps the last three orders from being asked for an element
        // that is not a bar, where a refusal would fail the whole fill.
        if (!pide_elemento(e, "KMAT", km, r1, libi) || !pide_elemento(e, "KPG ", kpg, r1, libi) ||
            !pide_elemento(e, "IDSL", idsl, r1, libi) ||
            (barra && (!pide_elemento(e, "CKVP", e1, ckvp, libi) || !pide_elemento(e, "LIBI", e1, r1, libi) ||
                       !pide_elemento(e, "LIBJ", e1, r1, libj))))
            return 1;
        ++w.fila;
        kit::pon_celda_entero(w.id, 1, w.fila, el.grupo);
        kit::pon_celda_texto(w.id, 2, w.fila, el.tipo.vista());
        kit::pon_celda_entero(w.id, 3, w.fila, e);
        kit::pon_celda_entero(w.id, 4, w.fila, el.nudo_i);
        kit::pon_celda_entero(w.id, 5, w.fila, el.nudo_j);
        kit::pon_celda_entero(w.id, 6, w.fila, km[0]);
        kit::pon_celda_entero(w.id, 7, w.fila, kpg[0]);
        kit::pon_celda_entero(w.id, 8, w.fila, idsl[0]);
        kit::pon_celda_entero(w.id, 9, w.fila, 0);
        if (barra) {
            for (int k = 0; k < 3; ++k)
                kit::pon_celda_doble(w.id, 10 + k, w.fila, ckvp[static_cast<std::size_t>(k)], kF123);
            kit::pon_celda_texto(w.id, 13, w.fila, texto(libi));
            kit::pon_celda_texto(w.id, 14, w.fila, texto(libj));
        }
        // Buckling data
        ++p.fila;
        kit::pon_celda_entero(p.id, 1, p.fila, el.grupo);
        kit::pon_celda_texto(p.id, 2, p.fila, el.tipo.vista());
        kit::pon_celda_entero(p.id, 3, p.fila, e);
        kit::pon_celda_doble(p.id, 4, p.fila, el.longitud, kF123);
        // The order of this list fixes the columns: "KMEP" at index 0 goes to column 5, "LP1 " at
        // index 6 to column 11 and "SCR2" at index 11 to column 16.
        constexpr std::array<std::string_view, 12> kOrdenes{"KMEP", "LMEP", "PP1 ", "PP2 ", "BE1 ", "BE2 ",
                                                            "LP1 ", "LP2 ", "ESB1", "ESB2", "SCR1", "SCR2"};
        for (std::size_t k = 0; k < kOrdenes.size(); ++k) {
            // The results are declared inside the loop so that a value from one order cannot show
            // up in the cell of the next.
            std::int32_t ires = 0;
            double dres = 0.0;
            store::Texto<4> tres;
            if (checks::Inf_Pandeo(e, kOrdenes[k], ires, dres, tres) != 0) return 1;
            const int c = 5 + static_cast<int>(k);
            // The index decides which result is shown: the integer for "KMEP", the text for "PP1 "
            // and "PP2 ", the real for the rest. For those real values a non-zero ires means that
            // the cell is not written.
            if (k == 0)
                kit::pon_celda_entero(p.id, c, p.fila, ires);
            else if (k == 2 || k == 3)
                kit::pon_celda_texto(p.id, c, p.fila, tres.vista());
            else if (ires == 0)
                kit::pon_celda_doble(p.id, c, p.fila, dres, kF123);
        }
    }
    // Both grids were started for the full element range, so they are set to the rows really
    // written: ten elements with three outside the groups leave seven rows.
    kit::fija_filas_rejilla(w.id, w.fila);
    kit::fija_filas_rejilla(p.id, p.fila);
    v.filas[T_ELEMENTOS] = w.fila;
    v.filas[T_PANDEO] = p.fila;
    v.columnas[T_ELEMENTOS] = 14;
    v.columnas[T_PANDEO] = 16;
    return 0;
}

// Materials: number, kind, quality and the NIM values. Returns 1 when a query failed.
int tabla_materiales(Vista& v) {
    const model::EstadoModelo& m = model::estado_modelo;
    // Number of values shown, limited to the headings available: NIM 10 shows 8.
    const int nim = std::clamp(m.NIM, 0, static_cast<int>(kNombresMaterial.size()));
    std::vector<int> mostradas{1, 2, 3};
    // Pads the list with the pattern column: nim 3 gives 1, 2, 3, 4, 4, 4.
    mostradas.resize(static_cast<std::size_t>(nim + 3), 4);
    EscrituraTabla w = empieza(T_MATERIALES, m.NPM, mostradas);
    for (int k = 0; k < nim; ++k)
        kit::etiqueta_columna_rejilla(w.id, 4 + k, kNombresMaterial[static_cast<std::size_t>(k)]);
    // Materials have no range fields and acota_rangos does not cover them, so the row cap is
    // applied here.
    for (int mat = 1; mat <= std::min(m.NPM, kFilasRejilla); ++mat) {
        std::array<std::int32_t, 1> n{};
        std::array<double, 1> r1{};
        // Sized by NIM and not by the limited nim, so the query has room for the model's full set
        // even when fewer values are shown; the minimum of 1 keeps the span from being empty.
        std::vector<double> prom(static_cast<std::size_t>(std::max(m.NIM, 1)));
        std::array<store::Texto<4>, 3> tipo, calidad;
        // Material data are asked for through the element query with the number negated;
        // tabla_propiedades does the same for its property numbers, and the order word tells the
        // two apart.
        if (!pide_elemento(-mat, "TIPM", n, r1, tipo) || !pide_elemento(-mat, "CALM", n, r1, calidad) ||
            !pide_elemento(-mat, "PROM", n, prom, tipo))
            return 1;
        ++w.fila;
        kit::pon_celda_entero(w.id, 1, w.fila, mat);
        kit::pon_celda_texto(w.id, 2, w.fila, texto(tipo));
        kit::pon_celda_texto(w.id, 3, w.fila, texto(calidad));
        // Engineering notation, with an exponent that is a multiple of three, keeps very large and
        // very small values readable in one width: 2.1E11 reads 210.000E+09.
        for (int k = 0; k < nim; ++k)
            kit::pon_celda_doble(w.id, 4 + k, w.fila, prom[static_cast<std::size_t>(k)], "(en12.3)");
    }
    v.filas[T_MATERIALES] = w.fila;
    v.columnas[T_MATERIALES] = nim + 3;
    return 0;
}

// Geometric properties: number, family, profile, Beta and the other NIP - 1 values. Returns 1 when a query
// failed.
int tabla_propiedades(Vista& v) {
    const model::EstadoModelo& m = model::estado_modelo;
    // At least 1, because the value at nip - 1 is read below as Beta; at most the number of
    // headings.
    const int nip = std::clamp(m.NIP, 1, static_cast<int>(kNombresPropiedad.size()));
    std::vector<int> mostradas{1, 2, 3, 4};
    // One pattern column per value other than Beta: nip 10 gives 1, 2, 3, 4 and nine 5s, thirteen
    // columns in all.
    mostradas.resize(static_cast<std::size_t>(nip + 3), 5);
    EscrituraTabla w = empieza(T_PROPIEDADES, m.NPG, mostradas);
    for (int k = 0; k < nip - 1; ++k)
        kit::etiqueta_columna_rejilla(w.id, 5 + k, kNombresPropiedad[static_cast<std::size_t>(k)]);
    // Row cap applied here for the same reason as in tabla_materiales.
    for (int pg = 1; pg <= std::min(m.NPG, kFilasRejilla); ++pg) {
        std::array<std::int32_t, 1> n{};
        std::array<double, 1> r1{};
        std::vector<double> proe(static_cast<std::size_t>(std::max(m.NIP, 1)));
        std::array<store::Texto<4>, 3> familia, perfil;
        if (!pide_elemento(-pg, "GAMA", n, r1, familia) || !pide_elemento(-pg, "PERF", n, r1, perfil) ||
            !pide_elemento(-pg, "PROE", n, proe, familia))
            return 1;
        ++w.fila;
        kit::pon_celda_entero(w.id, 1, w.fila, pg);
        kit::pon_celda_texto(w.id, 2, w.fila, texto(familia));
        kit::pon_celda_texto(w.id, 3, w.fila, texto(perfil));
        // Beta is the last of the values but is shown first: with nip 10, the tenth value goes to
        // column 4 and the first nine go to columns 5 to 13.
        kit::pon_celda_doble(w.id, 4, w.fila, proe[static_cast<std::size_t>(nip - 1)]);
        for (int k = 0; k < nip - 1; ++k)
            kit::pon_celda_doble(w.id, 5 + k, w.fila, proe[static_cast<std::size_t>(k)], "(en12.3)");
    }
    v.filas[T_PROPIEDADES] = w.fila;
    v.columnas[T_PROPIEDADES] = nip + 3;
    return 0;
}

// Cuts the node and element ranges to the rows a grid holds, telling the user.
void acota_rangos(Vista& v) {
    // Keeps the first number and moves only the last: 100..6000 holds 5901 rows and becomes
    // 100..5099. Group ranges need no cut, since groups only filter the elements and take no rows
    // themselves.
    auto acota = [](int primero, int& ultimo, std::string_view tabla) {
        if (cuenta(primero, ultimo) <= kFilasRejilla) return;
        ultimo = primero + kFilasRejilla - 1;
        avisa_recorte(tabla, kFilasRejilla);
    };
    acota(v.nudo1, v.nudo2, kTablasDatos[T_NUDOS].titulo);
    acota(v.elem1, v.elem2, kTablasDatos[T_ELEMENTOS].titulo);
}

// Fill: the spinners, then every table. Returns 1 when a query failed.
int llena(Vista& v) {
    // The cut comes first, so that the spinners and the tables below work from the same ranges.
    acota_rangos(v);
    static_cast<void>(kit::selecciona_dialogo(kDialogoDatosModelo));
    // Writing the ranges back shows the user the values really in use, after the limits of
    // cambia_campo and the cut, in place of what was typed.
    for (const auto& [campo, valor] : {std::pair{kNudo1, v.nudo1},
                                       {kNudo2, v.nudo2},
                                       {kElem1, v.elem1},
                                       {kElem2, v.elem2},
                                       {kGrupo1, v.grupo1},
                                       {kGrupo2, v.grupo2}})
        kit::pon_entero(campo, valor);
    // All tables are rebuilt on each fill, whichever range changed; the first failure skips the
    // rest.
    if (tabla_nudos(v) != 0 || tablas_elementos(v) != 0 || tabla_materiales(v) != 0 ||
        tabla_propiedades(v) != 0)
        return 1;
    // Selected again so that later field calls address this dialog, whatever the table functions
    // selected meanwhile.
    static_cast<void>(kit::selecciona_dialogo(kDialogoDatosModelo));
    return 0;
}

// Takes a changed spinner into the view, without refilling; the fill is the separate rehace step.
// Returns false, with the ranges untouched, for a field that cannot be read or is not one of the
// range spinners.
bool cambia_campo(Vista& v, int campo) {
    int valor = 0;
    if (kit::lee_entero(campo, valor) != 0) return false;
    const model::EstadoModelo& m = model::estado_modelo;
    switch (campo) {
        case kNudo1:
            // Held between 1 and the current final node: with nudo2 at 10, a typed 0 gives 1 and a
            // typed 12 gives 10.
            v.nudo1 = std::min(std::max(valor, 1), v.nudo2);
            return true;
        case kNudo2:
            v.nudo2 = std::min(valor, m.NU);
            return true;
        case kElem1:
            v.elem1 = std::min(std::max(valor, 1), v.elem2);
            return true;
        case kElem2:
            // Held between the initial element and the model's count: with elem1 at 5 and NE at
            // 400, a typed 3 gives 5 and a typed 900 gives 400.
            v.elem2 = std::min(std::max(valor, v.elem1), m.NE);
            return true;
        case kGrupo1:
            v.grupo1 = std::min(std::max(valor, 1), v.grupo2);
            return true;
        case kGrupo2:
            v.grupo2 = std::min(std::max(valor, v.grupo1), m.NGE);
            // Same rule as for the final element, with NGE as the upper limit.
            return true;
        default:
            return false;
    }
}

// Dialog 202
constexpr int kGeometria = 1075, kMateriales = 1076, kPropiedades = 1077, kRestricciones = 1099;
constexpr int kListaMaterial = 1083, kListaPropiedad = 1079, kAceptar = 1081;
// The four radio buttons share group 1, so choosing one clears the others. "Cancelar" bears the
// close number, which differs from kAceptar, the only result on which dia_OpcionesDatosModelo
// stores anything.
constexpr std::array<CampoDialogo, 9> kCamposOpciones{{
    {.id = 29008, .tipo = Campo::etiqueta, .texto = "Mostrar"},
    {.id = kGeometria, .tipo = Campo::radio, .texto = "Geometría", .grupo = 1},
    {.id = kMateriales, .tipo = Campo::radio, .texto = "Materiales", .grupo = 1},
    {.id = kPropiedades, .tipo = Campo::radio, .texto = "Propiedades", .grupo = 1},
    {.id = kRestricciones, .tipo = Campo::radio, .texto = "Restricciones", .grupo = 1},
    {.id = kListaMaterial, .tipo = Campo::lista, .elementos = kMagnitudesMaterial},
    {.id = kListaPropiedad, .tipo = Campo::lista, .elementos = kMagnitudesPropiedad},
    {.id = kAceptar, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

// The radio buttons and the shown-quantity words, in the order they are tested.
constexpr std::array<std::pair<int, std::string_view>, 4> kMagnitudes{
    {{kGeometria, "GEOM"}, {kMateriales, "MATE"}, {kPropiedades, "PROP"}, {kRestricciones, "REST"}}};

}  // namespace

// dia_DatosModelo = DIAlogo DATOS del MODELO: the model data tables.
// Returns: 0 closed ("Salir" or 2); 1 a node, element or buckling query failed (IESTADO 1, the dialog
//          unloaded).
// Notes:   ranges start at 1..min(NU, 5000), 1..min(NE, 5000), 1..min(NGE, 5000); a later node or element
//          range of more than 5000 is cut to 5000 with a message. Only the elements whose group lies in
//          the group range are listed.
int dia_DatosModelo() {
    registra_recursos();
    const model::EstadoModelo& m = model::estado_modelo;
    if (kit::carga_dialogo(kDialogoDatosModelo) != 0) return 1;
    Vista v;
    // Cutting the opening ranges here means that acota_rangos finds nothing to cut on the first
    // fill: a model of 7200 nodes opens at 1..5000 without a message.
    v.nudo2 = std::min(m.NU, kFilasRejilla);
    v.elem2 = std::min(m.NE, kFilasRejilla);
    v.grupo2 = std::min(m.NGE, kFilasRejilla);
    for (const auto& [a, b, n] :
         {std::tuple{kNudo1, kNudo2, m.NU}, {kElem1, kElem2, m.NE}, {kGrupo1, kGrupo2, m.NGE}}) {
        // The limit is the model's full count and not the row cap, so that later nodes can still
        // be reached, for example 5001..7200. The minimum of 1 keeps the limits in order when the
        // model has none.
        kit::rango_campo(a, 1, std::max(n, 1));
        kit::rango_campo(b, 1, std::max(n, 1));
    }
    // Filled before it is shown, so a failed query ends the dialog without it having appeared.
    if (llena(v) != 0) return falla_dialogo(kDialogoDatosModelo);
    static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, -1, 100, 0));
    // The callbacks hold v by reference, which is valid because bucle_tablas runs before this
    // function returns. construida answers true for each table, since llena builds them all and
    // none is left for when its tab is opened.
    const DialogoTablas d{.dialogo = kDialogoDatosModelo,
                          .tablas = kTablasDatos,
                          .imprimir = kImprimir,
                          .guardar = kGuardar,
                          .guardar_html = kGuardarHtml,
                          .salir = kSalir,
                          .cambia = [&v](int campo) { return cambia_campo(v, campo); },
                          .rehace = [&v] { return llena(v); },
                          .construida = [](int) { return true; },
                          .cabecera = {}};
    return bucle_tablas(d, v);
}

// dia_OpcionesDatosModelo = DIAlogo OPCIONES de DATOS del MODELO: the datum the model window colours.
// Notes:   modal. "Aceptar" sets the shown quantity ("GEOM", "MATE", "PROP" or "REST" by the radio
//          button chosen; none keeps the word), the material and property list positions, and rebuilds the
//          model drawing (PreprocesoModelo); "Cancelar" changes nothing.
void dia_OpcionesDatosModelo() {
    kit::registra_dialogo(kDialogoOpcionesDatos,
                          {"Opciones de mostrar datos del modelo", 240, 160, kCamposOpciones});
    if (kit::carga_dialogo(kDialogoOpcionesDatos) != 0) return;
    // Copied into string vectors, the form in which the lists are handed to pon_lista together
    // with the stored positions.
    const std::vector<std::string> materiales(kMagnitudesMaterial.begin(), kMagnitudesMaterial.end());
    const std::vector<std::string> propiedades(kMagnitudesPropiedad.begin(), kMagnitudesPropiedad.end());
    kit::pon_lista(kListaMaterial, materiales, ajustes_dibujo.IndiceMaterial);
    kit::pon_lista(kListaPropiedad, propiedades, ajustes_dibujo.IndicePropiedad);
    // Marks the button of the quantity now shown; a word outside kMagnitudes marks none.
    for (const auto& [radio, palabra] : kMagnitudes)
        if (seleccion_raton.MagMostrada == palabra) kit::pon_radio(radio);
    // The dialog stays loaded after the modal call returns, which lets the fields be read below;
    // it is unloaded only at the end, on either outcome.
    if (kit::muestra_dialogo(kit::Modo::modal, 50, 200, 0) == kAceptar) {
        for (const auto& [radio, palabra] : kMagnitudes) {
            int elegido = 0;
            // The reading counts only if it names the very button being tested, so the loop stops
            // at the chosen one; with none chosen, both words keep their value.
            if (kit::lee_radio(radio, elegido) == 0 && elegido == radio) {
                // The same word is kept in two blocks, and they must be set together to stay in
                // agreement.
                seleccion_raton.MagMostrada = palabra;
                ajustes_dibujo.MagnitudModelo = palabra;
                break;
            }
        }
        // Each position is stored only after a successful reading above 0, so a list without a
        // selection keeps its earlier position.
        int eleccion = 0;
        if (kit::lee_eleccion(kListaMaterial, eleccion) == 0 && eleccion > 0)
            ajustes_dibujo.IndiceMaterial = eleccion;
        if (kit::lee_eleccion(kListaPropiedad, eleccion) == 0 && eleccion > 0)
            ajustes_dibujo.IndicePropiedad = eleccion;
        // Must follow the assignments above, because the drawing is rebuilt for the quantity and
        // positions just stored.
        PreprocesoModelo();
    }
    kit::descarga_dialogo();
}

}  // namespace app
