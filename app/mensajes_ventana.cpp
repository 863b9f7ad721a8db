// app/mensajes_ventana.cpp: message handling. Decides, for each kit message, which part of the
// program handles it: the main loop (TrataMensaje), long computations through the pending-message pump
// (ProcesaMensajesPendientes) and modal dialog loops (TrataMensajeVentanasHijas, the window part
// alone). Also the time report of the status bar and the writer of the messages window. Calls the
// dispatcher, the view's key and mouse handlers and the window redraws (stand-ins in pendientes.cpp).
// Blocks: reads and writes VentanasMarco, EstadoAuxiliarMarco, SeleccionRaton, the view's mouse modes,
// VentanasGraficos, Editores, InformeTiemposEstado; IESTADO (a close of the frame sets -1).
#include <string>

#include "app/app.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "view3d/view3d.h"

namespace app {

namespace {

constexpr int kRuedaArriba = 4, kRuedaAbajo = 5;
constexpr int kBotonArrastre = 2, kBotonMenu = 3;
constexpr int kBitZoom = 1, kBitGiro = 2;  // bits of the state value choosing the drag
constexpr int kModoGiro = 1, kModoEncuadre = 2, kModoZoom = 3;
constexpr int kOrdenVentanasTextos = 40103;
constexpr std::int64_t kIntervaloInforme = 100;  // ms: reports closer than this are not shown
constexpr int kOpcionesEditorAvisos = 8396832;
constexpr std::string_view kNombreEditorVacio =
    "                                                                                                   "
    " ";  // 100

// The slot of `ventanas` (its first n) holding the handle; -1 when none does.
int busca(std::span<const std::int32_t> ventanas, int n, int ventana) {
    for (int i = 0; i < n && i < static_cast<int>(ventanas.size()); ++i)
        if (ventanas[static_cast<std::size_t>(i)] == ventana) return i;
    return -1;
}

// The frame: quit on a close request, clear on a redraw, lay the child windows out again on a resize and
// put a run's progress dialog back inside it.
void ventana_marco(int tipo) {
    if (tipo == kit::kCierre) {
        if (estado_ejecucion.cargando != 0) {  // the load ends first
            estado_ejecucion.cierre_pendiente = 1;
            return;
        }
        store::estado_general.IESTADO = -1;
        if (estado_ejecucion.calculando != 0) estado_ejecucion.parada = 2;  // the computation stops first
    } else if (tipo == kit::kRedibujo) {
        kit::borra_ventana(ColorFondo(Fondo::marco));
    } else if (tipo == kit::kTamano) {
        TamanoVentanasHijas();
        store::ConfBarraEstado(1);
        Mp_Ventanas(ventanas_marco.mosaico_inicial == "MVTM" ? "MVTM" : "TODO");
        static_cast<void>(kit::selecciona_ventana(0));
        PreprocesoModelo();
        if (store::estado_auxiliar.GRAFDIB != 0) DIBFUNSG();
        RefrescaEditores();
        RecolocaProgreso();
    }
}

void ventana_modelo(int tipo, int numero, int ventana) {
    const auto& e = estado_auxiliar_marco;
    if (tipo == kit::kRedibujo) {
        if (e.modelo_dibujado == 0)
            kit::borra_ventana(ColorFondo(Fondo::modelo));
        else
            DibujoModelo();
    } else if (tipo == kit::kTamano) {
        if (ventanas_modelo.modelo_activas == 0) return;
        AjustaVentanaModelo(numero);
        if (e.modelo_dibujado != 0) {
            view3d::ajustes_dibujo.MarcaRedibujo = 1;
            DibujoModelo();
        } else {
            kit::borra_ventana(ColorFondo(Fondo::modelo));
        }
    } else if (tipo == kit::kCierre) {
        kit::cierra_ventana(ventana);
    }
}

void ventana_funciones(int tipo, const kit::Mensaje& m) {
    if (tipo == kit::kRedibujo || tipo == kit::kTamano) {
        if (store::control_problema.TIPEJ == "OPT_AG") {
            DibFunsAG(m, "rege");
        } else {
            DIBFUNSG();
            DibFunsOptimIso("TODO");
        }
    } else if (tipo == kit::kCierre) {
        kit::cierra_ventana(m.ventana);
    }
}

void ventana_texto(int tipo, int ventana) {
    auto& v = ventanas_marco;
    if (tipo == kit::kRedibujo || tipo == kit::kTamano) {
        if (v.avisos_abierta == 0 && v.textos_activos == 0) return;
        if (estado_auxiliar_marco.refresco_editores != 0)
            RefrescaEditores();
        else
            kit::borra_ventana(ColorFondo(Fondo::texto));
    } else if (tipo == kit::kCierre) {
        kit::cierra_ventana(ventana);
        if (ventana == v.avisos) {
            static_cast<void>(kit::selecciona_ventana(0));
            kit::fija_estado(kOrdenVentanasTextos, kit::kEstadoMarcado, 0);
            v.avisos_abierta = 0;
        } else {
            store::Texto<256> archivo;
            RegistroEditores(archivo, "CERRAR", ventana);
        }
        if (const int i = busca(v.textos, static_cast<int>(v.textos.size()), ventana); i >= 0) {
            v.textos[static_cast<std::size_t>(i)] = -1;
            --v.n_textos;
        }
    }
}

void ventana_graficos(int tipo, int ventana) {
    auto& g = ventanas_graficos;
    g.ultima = ventana;
    if (tipo == kit::kCierre) {
        std::int32_t* abierta = nullptr;
        if (g.ajuste_abierta != 0 && ventana == g.superficie)
            abierta = &g.ajuste_abierta;
        else if (g.parametrica_abierta != 0 && ventana == g.superficie)
            abierta = &g.parametrica_abierta;
        else if (g.espacio_abierta != 0 && ventana == g.espacio)
            abierta = &g.espacio_abierta;
        if (abierta == nullptr) return;
        kit::cierra_ventana(ventana);
        *abierta = 0;
    } else if (tipo == kit::kRedibujo || tipo == kit::kTamano) {
        if (ventana == g.superficie && g.ajuste_abierta != 0)
            SupAjustePenalizacionAG();
        else if (ventana == g.superficie && g.parametrica_abierta != 0)
            SupParametricas();
        else if (ventana == g.espacio && g.espacio_abierta != 0)
            EspacioDiseno();
    }
}

// The window part: redraw (7), resize (8) and close (9) by the window they are for. Kinds 10 to 12
// are the dialog loops' and cause nothing here.
void parte_ventanas(const kit::Mensaje& m, int tipo) {
    if (tipo < kit::kRedibujo || tipo > kit::kCierre) return;
    const int anterior = kit::ventana_actual();
    const int w = m.ventana;
    static_cast<void>(kit::selecciona_ventana(w));
    const auto& v = ventanas_marco;
    if (w == 0) {
        ventana_marco(tipo);
    } else if (const int k = busca(ventanas_modelo.modelo, ventanas_modelo.n_modelo, w); k >= 0) {
        ventana_modelo(tipo, k + 1, w);
    } else if (v.n_funciones > 0 && busca(v.funciones, static_cast<int>(v.funciones.size()), w) >= 0) {
        ventana_funciones(tipo, m);
    } else if ((v.n_textos > 0 && busca(v.textos, static_cast<int>(v.textos.size()), w) >= 0) ||
               w == v.avisos) {
        ventana_texto(tipo, w);
    } else {
        ventana_graficos(tipo, w);
    }
    if (!(tipo == kit::kCierre && w == anterior)) static_cast<void>(kit::selecciona_ventana(anterior));
}

// The popup menu at the pointer, in the message's window.
void menu_emergente(const kit::Mensaje& m) {
    static_cast<void>(kit::selecciona_ventana(m.ventana));
    static_cast<void>(kit::menu_emergente(kMenuEmergente, m.x, m.y));
}

// The wheel: each queued turn of the same direction scales the view once (x 1.1 away from the user,
// x 0.9 towards) and redraws; returns the message that ended the turns in (tipo, m).
void rueda(int& tipo, kit::Mensaje& m) {
    const int numero = m.valor1;
    estado_auxiliar_marco.cursor_guardado = kit::cursor();
    kit::fija_cursor(kCursorZoom);
    while (tipo == kit::kRatonPulsado && m.valor1 == numero) {
        view3d::rueda_vista(numero);
        RedibujaGL();
        tipo = kit::espera_mensaje(m);
    }
    kit::fija_cursor(estado_auxiliar_marco.cursor_guardado);
}

// A drag with button 2: zoom (bit 1), rotation (bit 2) or pan, while the mouse moves.
void arrastre(int& tipo, kit::Mensaje& m) {
    estado_auxiliar_marco.cursor_guardado = kit::cursor();
    const int bits = m.valor2 < 0 ? 0 : m.valor2;
    if ((bits & kBitZoom) != 0) {
        kit::fija_cursor(kCursorZoom);
        seleccion_raton.modo_zoom = 1;
        view3d::params_interaccion.ModoBoton2 = kModoZoom;
    } else if ((bits & kBitGiro) != 0) {
        kit::fija_cursor(kCursorGiro);
        seleccion_raton.modo_giro = 1;
        view3d::params_interaccion.ModoBoton2 = kModoGiro;
    } else {
        kit::fija_cursor(kit::kCursorCuatroFlechas);
        seleccion_raton.modo_encuadre = 1;
        view3d::params_interaccion.ModoBoton2 = kModoEncuadre;
    }
    do {
        BotonRaton(tipo, m);
        MueveRaton(tipo, m);
        tipo = kit::espera_mensaje(m);
    } while (tipo == kit::kRatonMovido);
    kit::fija_cursor(estado_auxiliar_marco.cursor_guardado);
}

void boton_pulsado(int tipo, const kit::Mensaje& m) {
    if (m.valor1 == kBotonMenu) {
        menu_emergente(m);
    } else if (seleccion_raton.arrastre_ventana != 0) {
        DibujaBandaElastica(tipo, m);
    } else if (view3d::lista_seleccion.seleccion_puntero == 0 || estado_auxiliar_marco.modelo_dibujado == 0) {
        BotonRaton(tipo, m);
    } else if (view3d::lista_seleccion.nudo_mostrado > 0 || view3d::lista_seleccion.elemento_mostrado > 0) {
        SeleccionPuntero("Seleccionar", m);
    } else {
        SeleccionVentana(tipo, m);
    }
}

// Handles one message by its kind; the wheel and drag loops hand back the message that ended them,
// which is then handled by the same rules.
void trata(int& tipo, kit::Mensaje& m) {
    for (;;) {
        switch (tipo) {
            case kit::kTemporizador:
                InformeTiempos("TOTAL");
                InformeTiempos("CPU");
                AyudasNoAbiertas();
                return;
            case kit::kTecla:
                TeclaModelo(tipo, m);
                return;
            case kit::kOrden:
                ProcesaMensajesMenu(m);
                return;
            case kit::kBoton:
                if (m.valor1 == kit::kBotonCerrar)
                    BarraFlotante("Cerrar");
                else
                    ProcesaMensajesMenu(m);
                return;
            case kit::kRatonPulsado:
                TeclasModificadoras(tipo, m);
                if (m.valor1 == kRuedaArriba || m.valor1 == kRuedaAbajo) {
                    rueda(tipo, m);
                    continue;
                }
                if (m.valor1 == kBotonArrastre) {
                    arrastre(tipo, m);
                    continue;
                }
                boton_pulsado(tipo, m);
                return;
            case kit::kRatonSoltado:
                if (m.valor1 == kBotonMenu) {
                    menu_emergente(m);
                } else if (m.valor1 == 1 && view3d::ajustes_dibujo.MarcaRedibujo != 0) {
                    view3d::ajustes_dibujo.MarcaRedibujo = 0;
                    DibujoModelo();
                }
                BotonRaton(tipo, m);
                return;
            case kit::kRatonMovido:
                TeclasModificadoras(tipo, m);
                if (seleccion_raton.muestra_puntero != 0 && view3d::lista_seleccion.seleccion_puntero != 0)
                    SeleccionPuntero("Mostrar", m);
                else
                    MueveRaton(tipo, m);
                return;
            default:
                parte_ventanas(m, tipo);
                return;
        }
    }
}

// "TT:" or "CPU:" and the hours in 4 columns, then ":mm:ss" (and ".mmm") in 2 (and 3) columns.
std::string texto_tiempo(std::string_view rotulo, std::int64_t h, std::int64_t mi, std::int64_t s) {
    return std::string(rotulo) + fileio::edita_i(h, 4) + ":" + fileio::edita_i(mi, 2) + ":" +
           fileio::edita_i(s, 2);
}

}  // namespace

// TrataMensaje = TRATA un MENSAJE: handles one message of the main loop or of a modal loop.
//   tipo    [in,out] the message's kind (read by "LeerMensaje"; the one that ended a wheel or drag loop)
//   mensaje [in,out] its record
//   modo    [in] "LeerMensaje": wait for the next message first; any other word: handle the one given
// Blocks:  as the file header; mouse-move messages are enabled again.
void TrataMensaje(int& tipo, kit::Mensaje& mensaje, std::string_view modo) {
    kit::activa_tipo(kit::kRatonMovido, true);
    if (store::iguales(modo, "LeerMensaje")) tipo = kit::espera_mensaje(mensaje);
    trata(tipo, mensaje);
}

// ProcesaMensajesPendientes = PROCESA los MENSAJES PENDIENTES: handles every message already queued,
// without waiting, then shows the CPU time. The caller tests IESTADO afterwards and gives up its
// computation when it is not 0. While a model loads, the keys and the mouse (the wheel and the drags too,
// whose loops would wait for more messages inside the readers) are dropped.
void ProcesaMensajesPendientes() {
    kit::Mensaje m;
    for (int tipo = kit::lee_mensaje(m); tipo != 0; tipo = kit::lee_mensaje(m)) {
        kit::activa_tipo(kit::kRatonMovido, true);
        if (estado_ejecucion.cargando != 0 && (tipo == kit::kTecla || tipo == kit::kRatonPulsado ||
                                               tipo == kit::kRatonSoltado || tipo == kit::kRatonMovido))
            continue;  // no model to act on yet
        trata(tipo, m);
    }
    InformeTiempos("CPU");
}

// TrataMensajeVentanasHijas = TRATA MENSAJE de las VENTANAS HIJAS: the window part alone, for the loops
// of modal dialogs. Only a close request of the frame quits (a menu command reaching a dialog loop is
// not a quit).
void TrataMensajeVentanasHijas(const kit::Mensaje& mensaje, int tipo) { parte_ventanas(mensaje, tipo); }

// InformeTiempos = INFORME de TIEMPOS: the time report of the status bar.
//   modo [in] "TOTAL": elapsed time since the first report, "TT: hhhh:mm:ss" in panel 1, shown only
//             when more than 100 ms passed since the last shown; "CPU": the CPU time since start-up,
//             "CPU: hhhh:mm:ss.mmm" in panel 2; any other word: nothing
// Blocks:  InformeTiemposEstado (the monotonic clock's ms, so midnight changes nothing).
void InformeTiempos(std::string_view modo) {
    if (store::iguales(modo, "TOTAL")) {
        auto& r = informe_tiempos;
        const std::int64_t t = os::reloj_monotono_ms();
        if (!r.empezado) {
            r.empezado = true;
            r.inicio = t;
            r.ultimo = t;
        }
        if (t - r.ultimo <= kIntervaloInforme) return;
        r.ultimo = t;
        const std::int64_t e = t - r.inicio;
        const std::int64_t resto = e % 3'600'000;
        store::EscBarraEstado(1, "TEXTO",
                              texto_tiempo("TT: ", e / 3'600'000, resto / 60'000, resto % 60'000 / 1000), 0);
    } else if (store::iguales(modo, "CPU")) {
        std::int32_t h = 0, mi = 0, s = 0, ms = 0;
        store::CRONO("TIEMPO", h, mi, s, ms);
        store::EscBarraEstado(2, "TEXTO", texto_tiempo("CPU: ", h, mi, s) + "." + fileio::edita_i(ms, 3), 0);
    }
}

// EscribeVentanaAvisos = ESCRIBE en la VENTANA de AVISOS: appends a line to the messages window.
//   texto [in] the line; its trailing blanks are dropped and CR LF added
// Blocks:  reads the echo switch of EstadoAuxiliar (0: nothing); writes VentanasMarco (open flag, first
//          write), EstadoAuxiliarMarco.refresco_editores and Editores.texto_avisos.
// Notes:   the first write after start-up or after the window was closed opens the window and makes it
//          a new, empty editor. Opened so while a computation runs (a run's traces), it opens minimised:
//          its place is over the graph panes the run draws in, which it would cover; the user restores
//          it. Each write costs the same however long the text already is.
void EscribeVentanaAvisos(std::string_view texto) {
    if (store::estado_auxiliar.ventana_avisos == 0) return;
    auto& v = ventanas_marco;
    bool primera = v.primera_escritura != 0;
    const bool abre = v.avisos_abierta == 0;
    if (abre) {
        v.avisos_abierta = 1;
        AbreVentanaAvisos();
        primera = true;
    }
    const VentanaRecordada recordada;
    static_cast<void>(kit::selecciona_ventana(v.avisos));
    const std::string linea = std::string(store::recorta(texto)) + "\r\n";
    auto& e = editores;
    if (primera) {
        static_cast<void>(kit::edita_archivo(kNombreEditorVacio, 0, kOpcionesEditorAvisos, ""));
        if (abre && estado_ejecucion.calculando != 0) kit::muestra_ventana(kit::Vista::minimizada);
        estado_auxiliar_marco.refresco_editores = 1;
        kit::pon_texto_editor(linea);
        v.primera_escritura = 0;
        e.texto_avisos.assign(kLongitudTextoAvisos, ' ');
        e.longitud_avisos = 0;
    } else {
        kit::inserta_texto_editor(linea, kit::longitud_editor() + 1);
    }
    // The copy grows by the new line only (never copied whole), up to its length.
    const std::size_t cabe = std::min(linea.size(), kLongitudTextoAvisos - e.longitud_avisos);
    e.texto_avisos.replace(e.longitud_avisos, cabe, linea, 0, cabe);
    e.longitud_avisos += cabe;
}

}  // namespace app
