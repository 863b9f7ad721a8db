// app/dialogos_tablas.cpp: what the tables dialogs share: their tab pages registered with their grids,
// the writer of a table's rows, the message of a range cut to a grid, and the dialogs' loop (fields,
// output buttons, tabs, the sort poll, the ends). Called by the model data tables (datos_modelo.cpp) and
// the analysis results tables (resultados_analisis.cpp); calls the kit's dialogs and grids, SalidaTabla,
// OrdenaTabla and the child-window handler. Blocks: IESTADO.
#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/dialogos_analisis.h"
#include "app/tablas.h"
#include "app/tablas_interno.h"

namespace app {

// The three spans run in parallel: table t takes caption t and a one-field view of rejillas at t,
// so captions and rejillas must be at least as long as tablas.
void registra_paginas_tablas(std::span<const TablaDialogo> tablas, std::span<const std::string_view> captions,
                             std::span<const kit::CampoDialogo> rejillas) {
    for (std::size_t t = 0; t < tablas.size(); ++t)
        kit::registra_dialogo(tablas[t].pagina, {captions[t], 480, 240, rejillas.subspan(t, 1)});
}

// Like its three siblings, drops a column past columnas instead of passing it to the grid, so a
// row writer can offer more columns than the grid has. The row is fila, which these const writers
// never advance: the caller must.
void EscrituraTabla::entero(int c, std::int64_t x) const {
    if (c <= columnas) kit::pon_celda_entero(id, c, fila, x);
}
void EscrituraTabla::doble(int c, double x, std::string_view formato) const {
    if (c <= columnas) kit::pon_celda_doble(id, c, fila, x, formato);
}
void EscrituraTabla::texto(int c, std::string_view x) const {
    if (c <= columnas) kit::pon_celda_texto(id, c, fila, x);
}
void EscrituraTabla::color(int c, int frente, int fondo) const {
    if (c <= columnas) kit::colorea_celda(id, c, fila, frente, fondo);
}

// Selects the page before touching its grid, and hands back a writer whose row starts at 0.
EscrituraTabla empieza_tabla(const TablaDialogo& tabla, int filas, int filas_maximas,
                             std::span<const int> mostradas) {
    static_cast<void>(kit::selecciona_dialogo(tabla.pagina));
    const kit::IdRejilla id{tabla.pagina, tabla.rejilla};
    kit::limpia_rejilla(id);
    kit::fija_solo_lectura_rejilla(id, true);
    // With a maximum of 1000, 1200 rows become 1000 and -3 become 0. filas_maximas must not be
    // negative, or std::clamp has no defined result.
    kit::fija_filas_rejilla(id, std::clamp(filas, 0, filas_maximas));
    // An empty list leaves the columns as they stand; the writer's column limit is read only after
    // this step.
    if (!mostradas.empty()) kit::fija_columnas_rejilla(id, mostradas);
    return {id, kit::columnas_rejilla(id), 0};
}

void avisa_recorte(std::string_view titulo, int filas_maximas) {
    store::AVISOS("ATENCION_NoA", std::string(mensaje_tablas::kRangoRecortado) + std::string(titulo) +
                                      std::string(mensaje_tablas::kFilasMaximas) +
                                      std::to_string(filas_maximas));
}

// Returns 1 so that a loop can end with this call as its own result. Unloads only if the dialog
// can still be selected.
int falla_dialogo(int dialogo) {
    store::estado_general.IESTADO = 1;
    if (kit::selecciona_dialogo(dialogo) == 0) kit::descarga_dialogo();
    return 1;
}

namespace {

// The checked tables that are built, printed or saved.
void salidas(const DialogoTablas& d, const EstadoTablas& e, std::string_view modo) {
    for (std::size_t t = 0; t < d.tablas.size(); ++t) {
        int marcada = 0;
        // Selected again on each pass, since the check box is read from the selected dialog and
        // the output of the previous table may have left another one current.
        static_cast<void>(kit::selecciona_dialogo(d.dialogo));
        // A box that cannot be read counts as unchecked.
        if (kit::lee_casilla(d.tablas[t].casilla, marcada) != 0 || marcada == 0) continue;
        if (!d.construida(static_cast<int>(t))) continue;
        const TablaDialogo& x = d.tablas[t];
        // The header callback is optional: without one the table goes out with no header lines.
        const std::vector<std::string> cabecera =
            d.cabecera ? d.cabecera(static_cast<int>(t)) : std::vector<std::string>{};
        SalidaTabla(modo, x.pagina, x.rejilla, 1, e.columnas[t], 1, e.filas[t], x.titulo, x.archivo,
                    cabecera);
    }
    static_cast<void>(kit::selecciona_dialogo(d.dialogo));
}

// The table of a tab page (-1 none).
int tabla_de_pagina(const DialogoTablas& d, int pagina) {
    for (std::size_t t = 0; t < d.tablas.size(); ++t)
        if (d.tablas[t].pagina == pagina) return static_cast<int>(t);
    return -1;
}

}  // namespace

// Returns 0 when the user ends the dialog and 1 when rebuilding the tables fails; the dialog is
// unloaded in both cases.
int bucle_tablas(const DialogoTablas& d, EstadoTablas& e) {
    const auto cierra = [&] {
        if (kit::selecciona_dialogo(d.dialogo) == 0) kit::descarga_dialogo();
        return 0;
    };
    for (;;) {
        kit::Mensaje msj;
        const int tipo = lee_mensaje_dialogo(d.dialogo, msj);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(msj, tipo);
        } else if (tipo == kit::kCampoCambiado) {
            // Rebuilds only when cambia reports that the field matters.
            if (d.cambia(msj.valor1) && d.rehace() != 0) return falla_dialogo(d.dialogo);
        } else if (tipo == kit::kBoton) {
            if (msj.valor1 == kit::kBotonCerrar || msj.valor1 == d.salir) return cierra();
            // The mode words are padded with blanks to 12 characters.
            if (msj.valor1 == d.imprimir) salidas(d, e, "Imprimir    ");
            if (msj.valor1 == d.guardar) salidas(d, e, "Guardar     ");
            if (msj.valor1 == d.guardar_html) salidas(d, e, "GuardarHTML ");
        } else if (tipo == kit::kPestana) {
            e.pestana = msj.valor1;
        } else if (tipo == kit::kCierre) {
            // The return value is 0 here as for the exit button; only the state word tells the two
            // ends apart.
            store::estado_general.IESTADO = -1;
            return cierra();
        } else {
            // Any other message type serves as the turn to poll the visible table for a sort; a
            // page without a built table is passed over.
            const int t = tabla_de_pagina(d, e.pestana);
            if (t < 0 || !d.construida(t)) continue;
            static_cast<void>(kit::selecciona_dialogo(e.pestana));
            int rehacer = 0;
            OrdenaTabla({e.pestana, d.tablas[static_cast<std::size_t>(t)].rejilla},
                        e.filas[static_cast<std::size_t>(t)], e.columnas[static_cast<std::size_t>(t)],
                        e.contador, rehacer);
            // The sort asks for a rebuild by setting rehacer to 1; it is reset to 0 before each
            // poll.
            if (rehacer == 1 && d.rehace() != 0) return falla_dialogo(d.dialogo);
        }
    }
}

}  // namespace app
