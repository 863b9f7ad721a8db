// platform/kit/guion.cpp: the headless user: the script of actions and answers (see kit.h for its
// lines), played one action per message the program reads; modal dialogs run on the actions addressed
// to them; and the policy when the script has nothing to say (dialogs answered by their templates'
// al_agotarse buttons, the batch command, the frame's close request). Called by the headless backend's
// table (headless.cpp) and its boxes and common dialogs (toma_respuesta). Calls the kit's core to play
// actions (fields, editors, windows, item states). Touches the block Guion (below) and, through the
// core, Estado.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>

#include "platform/fileio/fileio.h"
#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"
#include "platform/kit/modulo.h"

namespace kit::sin_pantalla {

namespace {

constexpr int kLecturasVacias = 3;     // non-blocking reads in a row on a dialog before it is answered
constexpr int kLecturasSinFin = 1000;  // ... and, answered already, before the frame is closed
constexpr int kTemporizadorPorDefecto = 1;
constexpr int kBotonRuedaArriba = 4, kBotonRuedaAbajo = 5;
constexpr int kRepeticionesMaximas = 1000;  // wheel turns or timer ticks of one action

struct Accion {
    int linea = 0;
    std::string texto;                  // the line, without its comment and outer blanks
    std::vector<std::string> palabras;  // the words after the verb
    std::string verbo;
};

struct Guion {
    std::deque<Accion> acciones;
    std::deque<Mensaje> pendientes;  // messages of an action played but not yet read
    int lote = 0;                    // command chosen once when the script is exhausted
    bool lote_dado = false;
    bool estricto = false;
    int vacias = 0;          // non-blocking reads in a row that found nothing, on one dialog
    std::string archivo;     // the script's file (Windows-1252), named in its errors; empty: none
    GuionIlegible ilegible;  // the file named by PONTREK_GUION that could not be read
};
Guion guion_vivo;

constexpr std::string_view kRespuestas[] = {"answer", "file-dialog", "folder-dialog", "colour",
                                            "print-dialog"};
constexpr std::string_view kAcciones[] = {"menu",   "push", "set",     "focus", "tab",    "select",
                                          "cell",   "key",  "mouse",   "wheel", "redraw", "close",
                                          "resize", "tick", "command", "edit",  "image"};

bool es_respuesta(const Accion& a) {
    for (const std::string_view r : kRespuestas)
        if (a.verbo == r) return true;
    return false;
}

bool conocida(std::string_view verbo) {
    for (const std::string_view v : kAcciones)
        if (verbo == v) return true;
    for (const std::string_view r : kRespuestas)
        if (verbo == r) return true;
    return false;
}

bool entero(std::string_view texto, int& valor) {
    const char* const fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data() + (texto.starts_with('+') ? 1 : 0), fin, valor);
    return r.ec == std::errc() && r.ptr == fin && !texto.empty();
}

// A window named in the script: a handle, or "frame".
bool ventana(std::string_view texto, int& v) {
    if (texto == "frame") {
        v = 0;
        return true;
    }
    return entero(texto, v);
}

// The line's text after its first n words (verb included), outer blanks dropped; "\n" stands for a
// line end (CR LF) and "\\" for a backslash.
std::string resto(const Accion& a, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n; ++k) {
        i = a.texto.find_first_not_of(" \t", i);
        i = i == std::string::npos ? a.texto.size() : a.texto.find_first_of(" \t", i);
        if (i == std::string::npos) i = a.texto.size();
    }
    std::string_view r(a.texto);
    r.remove_prefix(i);
    const std::size_t ini = r.find_first_not_of(" \t");
    r = ini == std::string_view::npos ? std::string_view() : r.substr(ini);
    std::string salida;
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (r[k] == '\\' && k + 1 < r.size() && (r[k + 1] == 'n' || r[k + 1] == '\\')) {
            salida += r[k + 1] == 'n' ? "\r\n" : "\\";
            ++k;
        } else {
            salida += r[k];
        }
    }
    return salida;
}

// Reports what is wrong with an action (an error naming the script's file and line); false, for the
// callers to return.
bool falla(const Accion& a, std::string_view porque) {
    const std::string& archivo = guion_vivo.archivo;
    error("guion" + (archivo.empty() ? std::string() : " " + archivo) + ", línea " + std::to_string(a.linea) +
          " (" + a.texto + "): " + std::string(porque));
    return false;
}

// A count of repetitions of an action (wheel turns, ticks): 1..kRepeticionesMaximas.
bool repeticiones(std::string_view texto, int& n) {
    return entero(texto, n) && n >= 1 && n <= kRepeticionesMaximas;
}

// A size or position in pixels: |valor| <= kPixelesMaximos, at least `minimo`.
bool pixeles(std::string_view texto, int& valor, int minimo) {
    return entero(texto, valor) && valor >= minimo && valor <= kPixelesMaximos;
}

// The dialog a loaded dialog or page belongs to (nullptr when not loaded).
DialogoVivo* raiz(int dialogo) {
    DialogoVivo* d = dialogo_vivo(dialogo);
    while (d != nullptr && d->padre != 0) d = dialogo_vivo(d->padre);
    return d;
}

// A dialog is on the screen when it, or the dialog its page belongs to, is shown.
const DialogoVivo* en_pantalla(int dialogo) {
    const DialogoVivo* const r = raiz(dialogo);
    return r != nullptr && r->mostrado ? dialogo_vivo(dialogo) : nullptr;
}

bool del_dialogo(int dialogo, int raiz) {
    for (const DialogoVivo* d = dialogo_vivo(dialogo); d != nullptr; d = dialogo_vivo(d->padre))
        if (d->id == raiz) return true;
    return false;
}

// Whether an action is addressed to a dialog or one of its pages (push without a dialog: the current one).
bool para_dialogo(const Accion& a, int dialogo) {
    int d = 0;
    if (a.verbo == "push")
        return a.palabras.size() < 2 ? estado_kit.dialogo == dialogo
                                     : entero(a.palabras[1], d) && del_dialogo(d, dialogo);
    if (a.verbo == "set" || a.verbo == "focus" || a.verbo == "tab" || a.verbo == "select" ||
        a.verbo == "cell")
        return !a.palabras.empty() && entero(a.palabras[0], d) && del_dialogo(d, dialogo);
    return false;
}

Mensaje mensaje(int tipo, int valor1, int valor2, int ventana_, int dialogo = 0, int x = 0, int y = 0) {
    return {tipo, valor1, valor2, x, y, ventana_, dialogo};
}

// The dialog on the screen that an action on dialogs names (its first word), when the action has at
// least `palabras` words; nullptr after reporting what is wrong.
DialogoVivo* dialogo_de(const Accion& a, std::size_t palabras) {
    int d = 0;
    if (a.palabras.size() < palabras || !entero(a.palabras[0], d)) {
        falla(a, "faltan el diálogo o sus datos");
        return nullptr;
    }
    DialogoVivo* const dialogo = dialogo_vivo(d);
    if (dialogo == nullptr || en_pantalla(d) == nullptr) {
        falla(a, "el diálogo " + std::to_string(d) + " no está en pantalla");
        return nullptr;
    }
    return dialogo;
}

CampoVivo* campo_de(const Accion& a, DialogoVivo& d, std::string_view texto) {
    int id = 0;
    CampoVivo* const c = entero(texto, id) ? campo_vivo(d, id) : nullptr;
    if (c == nullptr)
        falla(a, "el diálogo " + std::to_string(d.id) + " no tiene el campo " + std::string(texto));
    return c;
}

// Plays an action on a dialog: set, focus, tab, select. Returns whether it was done; the message it
// gives (kind 0: none) in m.
bool juega_en_dialogo(const Accion& a, Mensaje& m) {
    m = {};
    DialogoVivo* const d = dialogo_de(a, a.verbo == "select" || a.verbo == "cell" ? 3 : 2);
    if (d == nullptr) return false;
    if (a.verbo == "tab") {
        int pagina = 0;
        for (CampoVivo& c : d->campos)
            if (c.tipo == Campo::pestanas && entero(a.palabras[1], pagina) &&
                teclea_campo(*d, c, a.palabras[1]) == 0) {
                m = mensaje(kPestana, pagina, c.id, 0, d->id);
                return true;
            }
        falla(a, "el diálogo no tiene esa página");
        return false;
    }
    CampoVivo* const c = campo_de(a, *d, a.palabras[1]);
    if (c == nullptr) return false;
    if (a.verbo == "focus") {
        m = mensaje(kCampoCambiado, d->foco, c->id, 0, d->id);
        d->foco = c->id;
        return true;
    }
    if (a.verbo == "select" || a.verbo == "cell") {
        if (c->tipo != Campo::rejilla) return falla(a, "el campo no es una rejilla");
        const IdRejilla id{d->id, c->id};
        const auto& p = a.palabras;
        int c1 = 0, f1 = 0, c2 = 0, f2 = 0;
        if (a.verbo == "cell") {
            if (p.size() < 4 || !entero(p[2], c1) || !entero(p[3], f1))
                return falla(a, "cell <diálogo> <rejilla> <columna> <fila> <texto>");
            if (detalle::edita_celda(id, c1, f1, resto(a, 5)) != 0)
                return falla(a, "la celda no admite el texto");
            m = mensaje(kCampoCambiado, c->id, c->id, 0, d->id);
            return true;
        }
        const int columnas = columnas_rejilla(id), filas = filas_rejilla(id);
        RangoRejilla rango;
        if (p[2] == "all")
            rango = {1, columnas, 1, filas};
        else if (p[2] == "column" && p.size() == 4 && entero(p[3], c1))
            rango = {c1, c1, 1, filas};
        else if (p[2] == "cells" && p.size() == 7 && entero(p[3], c1) && entero(p[4], f1) &&
                 entero(p[5], c2) && entero(p[6], f2))
            rango = {c1, c2, f1, f2};
        else if (p[2] != "none")
            return falla(a, "selección no reconocida");
        detalle::selecciona_rejilla(id, rango);
        return true;
    }
    switch (teclea_campo(*d, *c, resto(a, 3))) {  // set
        case 0:
            d->foco = c->id;
            m = c->tipo == Campo::arbol ? mensaje(kBoton, c->id, 0, 0, d->id)
                                        : mensaje(kCampoCambiado, c->id, c->id, 0, d->id);
            return true;
        case 1:
            return falla(a, "el campo no admite valores");
        case 2:
            return falla(a, "valor no válido para el campo");
        default:
            return falla(a, "el campo está desactivado");
    }
}

// Plays a push button: the button of a dialog on the screen (or Enter in one of its edit fields).
bool juega_boton(const Accion& a, Mensaje& m) {
    int id = 0, d = estado_kit.dialogo;
    if (a.palabras.empty() || !entero(a.palabras[0], id) ||
        (a.palabras.size() > 1 && !entero(a.palabras[1], d)))
        return falla(a, "push <botón> [diálogo]");
    DialogoVivo* const dialogo = dialogo_vivo(d);
    if (dialogo == nullptr || en_pantalla(d) == nullptr)
        return falla(a, "el diálogo " + std::to_string(d) + " no está en pantalla");
    if (id != kBotonCerrar) {
        const CampoVivo* const c = campo_vivo(*dialogo, id);
        const bool pulsable =
            c != nullptr && (c->tipo == Campo::boton || c->tipo == Campo::texto || c->tipo == Campo::entero ||
                             c->tipo == Campo::real || c->tipo == Campo::doble);
        if (!pulsable)
            return falla(a, "el diálogo " + std::to_string(d) + " no tiene el botón " + a.palabras[0]);
        if (!c->activo) return falla(a, "el botón está desactivado");
    }
    m = mensaje(kBoton, id, 0, 0, d);
    return true;
}

// Plays one action; the messages it gives go to the pending queue. Returns whether it was played.
bool juega(const Accion& a) {
    auto& cola = guion_vivo.pendientes;
    const auto& p = a.palabras;
    int v = 0, w = 0, n = 0, x = 0, y = 0, z = 0;
    Mensaje m;
    if (a.verbo == "menu") {
        if (p.empty() || !entero(p[0], n) || (p.size() > 1 && !ventana(p[1], w)))
            return falla(a, "menu <orden> [ventana]");
        if (!existe_ventana(w)) return falla(a, "no existe la ventana " + std::to_string(w));
        if (!orden_presente(n, w)) return falla(a, "la orden no está en los menús ni barras de la ventana");
        if (dialogo_bloqueante()) return falla(a, "un diálogo modal o semimodal ocupa las ventanas");
        if (!orden_elegible(n, w)) return falla(a, "la orden está desactivada");
        if (!orden_editor(n, w)) cola.push_back(mensaje(kOrden, n, 0, w));
    } else if (a.verbo == "push") {
        if (!juega_boton(a, m)) return false;
        cola.push_back(m);
    } else if (a.verbo == "set" || a.verbo == "focus" || a.verbo == "tab" || a.verbo == "select" ||
               a.verbo == "cell") {
        if (!juega_en_dialogo(a, m)) return false;
        if (m.tipo != 0) cola.push_back(m);
    } else if (a.verbo == "key") {
        if (p.empty() || !entero(p[0], n) || (p.size() > 1 && !ventana(p[1], w)))
            return falla(a, "key <código> [ventana]");
        if (!existe_ventana(w)) return falla(a, "no existe la ventana " + std::to_string(w));
        cola.push_back(mensaje(kTecla, n, 0, w));
    } else if (a.verbo == "mouse") {
        const int tipo = p.empty()        ? 0
                         : p[0] == "down" ? kRatonPulsado
                         : p[0] == "up"   ? kRatonSoltado
                         : p[0] == "move" ? kRatonMovido
                                          : 0;
        if (tipo == 0 || p.size() < 4 || !entero(p[1], n) || !pixeles(p[2], x, -kPixelesMaximos) ||
            !pixeles(p[3], y, -kPixelesMaximos) || (p.size() > 4 && !entero(p[4], z)) ||
            (p.size() > 5 && !ventana(p[5], w)))
            return falla(a, "mouse down|up|move <botón> <x> <y> [estado [ventana]] (x, y hasta " +
                                std::to_string(kPixelesMaximos) + " píxeles)");
        if (!existe_ventana(w)) return falla(a, "no existe la ventana " + std::to_string(w));
        cola.push_back(mensaje(tipo, n, z, w, 0, x, y));
    } else if (a.verbo == "wheel") {
        const int boton = p.empty()        ? 0
                          : p[0] == "up"   ? kBotonRuedaArriba
                          : p[0] == "down" ? kBotonRuedaAbajo
                                           : 0;
        n = 1;
        if (boton == 0 || (p.size() > 1 && !repeticiones(p[1], n)) || (p.size() > 2 && !ventana(p[2], w)))
            return falla(
                a, "wheel up|down [n [ventana]] (n de 1 a " + std::to_string(kRepeticionesMaximas) + ")");
        if (!existe_ventana(w)) return falla(a, "no existe la ventana " + std::to_string(w));
        for (int k = 0; k < n; ++k) cola.push_back(mensaje(kRatonPulsado, boton, 0, w));
    } else if (a.verbo == "redraw" || a.verbo == "close") {
        if (!p.empty() && !ventana(p[0], w)) return falla(a, a.verbo + " [ventana]");
        if (!existe_ventana(w)) return falla(a, "no existe la ventana " + std::to_string(w));
        cola.push_back(mensaje(a.verbo == "redraw" ? kRedibujo : kCierre, 0, 0, w));
    } else if (a.verbo == "resize") {
        if (p.size() != 3 || !ventana(p[0], w) || !pixeles(p[1], x, 1) || !pixeles(p[2], y, 1))
            return falla(a, "resize <ventana> <ancho> <alto> (de 1 a " + std::to_string(kPixelesMaximos) +
                                " píxeles)");
        if (!existe_ventana(w)) return falla(a, "no existe la ventana " + std::to_string(w));
        cambia_tamano(w, x, y);
        cola.push_back(mensaje(kTamano, x, y, w));
    } else if (a.verbo == "tick") {
        n = 1;
        v = kTemporizadorPorDefecto;
        if ((!p.empty() && !repeticiones(p[0], n)) || (p.size() > 1 && !entero(p[1], v)))
            return falla(a,
                         "tick [n [temporizador]] (n de 1 a " + std::to_string(kRepeticionesMaximas) + ")");
        if (!temporizador_activo(v))
            return falla(a, "el temporizador " + std::to_string(v) + " no está en marcha");
        for (int k = 0; k < n; ++k) cola.push_back(mensaje(kTemporizador, v, 0, 0));
    } else if (a.verbo == "command") {
        if (p.empty() || !ventana(p[0], w)) return falla(a, "command <ventana> [texto]");
        VentanaViva* const vv = ventana_viva(w);
        if (vv == nullptr) return falla(a, "no existe la ventana " + std::to_string(w));
        if (p.size() > 1) vv->orden = resto(a, 2);
        cola.push_back(mensaje(kLineaOrden, 0, 0, w));
    } else if (a.verbo == "image") {
        if (p.size() < 2 || !ventana(p[0], w)) return falla(a, "image <ventana> <archivo>");
        if (!existe_ventana(w)) return falla(a, "no existe la ventana " + std::to_string(w));
        // an image the script asked for and did not get whole (no module of the drawing libraries, no
        // OpenGL for a drawing in it) is a file not written, named with the reason (the run's status 3) and
        // not left cut; an image refused by the kit is a refused line
        const std::string archivo = resto(a, 2);
        static_cast<void>(detalle::toma_sin_dibujo());  // a drawing the run made for itself stays a message
        const bool guardada = guarda_imagen_ventana(w, archivo) == 0;
        std::string por_que = detalle::toma_sin_dibujo();
        if (por_que.empty() && !guardada && detalle::modulo() == nullptr)
            por_que = detalle::aviso_sin_modulo();
        if (por_que.empty() && !guardada) return falla(a, "no se guarda la imagen");
        if (!por_que.empty() && !fileio::escritura_fallida(archivo)) {
            if (guardada)
                static_cast<void>(std::remove(detalle::ruta_sistema(archivo).c_str()));  // named below
            detalle::no_escrito(archivo, por_que);
        }
    } else if (a.verbo == "edit") {
        if (p.size() < 2 || !ventana(p[0], w) || (p[1] != "text" && p[1] != "append"))
            return falla(a, "edit <ventana> text|append <texto>");
        VentanaViva* const vv = ventana_viva(w);
        if (vv == nullptr || !vv->editor) return falla(a, "la ventana " + p[0] + " no tiene editor");
        vv->texto = p[1] == "text" ? resto(a, 3) : vv->texto + resto(a, 3);
        presenta({.clase = Clase::editor,
                  .ventana = w,
                  .valor = static_cast<int>(vv->texto.size()),
                  .texto = vv->archivo});
    }
    return true;
}

// Whether a busy scope lets the action through now (else it waits in the script until the scope ends).
// A window's image waits too: a script that saves a window after a command wants what the command drew,
// not the picture of its first moments (a graph window of a run then is still blank).
bool permitida_ocupado(const Accion& a) {
    if (!ocupado()) return true;
    int n = 0, w = 0;
    if (a.verbo == "menu") return !a.palabras.empty() && entero(a.palabras[0], n) && orden_permitida(n);
    if (a.verbo == "close") return a.palabras.empty() || (ventana(a.palabras[0], w) && w == 0);
    return a.verbo != "command" && a.verbo != "edit" && a.verbo != "image";
}

// A pending message still makes sense (a dialog's button for a dialog no longer on the screen does not).
bool vigente(const Mensaje& m) {
    return (m.tipo != kBoton && m.tipo != kCampoCambiado && m.tipo != kPestana) ||
           en_pantalla(m.dialogo) != nullptr;
}

// The buttons the headless user pushes on a dialog the script says nothing about.
std::vector<int> respuesta(const DialogoVivo& d) {
    return d.al_agotarse.empty() ? std::vector<int>{kBotonCerrar} : d.al_agotarse;
}

// What the headless user does when the script has nothing for the program's read.
int por_politica(Mensaje& m, bool esperar) {
    DialogoVivo* const d = raiz(estado_kit.dialogo);
    const bool visible = d != nullptr && d->mostrado;
    const bool sondeado = visible && raiz(estado_kit.sondeado) == d;
    guion_vivo.vacias = sondeado ? guion_vivo.vacias + 1 : 0;
    if (visible && !d->respuesta_dada && (esperar || guion_vivo.vacias >= kLecturasVacias)) {
        std::string botones;
        for (const int b : respuesta(*d)) {
            guion_vivo.pendientes.push_back(mensaje(kBoton, b, 0, 0, d->id));
            botones += " " + std::to_string(b);
        }
        d->respuesta_dada = true;
        guion_vivo.vacias = 0;
        politica("diálogo " + std::to_string(d->id) + ": botones" + botones);
        m = guion_vivo.pendientes.front();
        guion_vivo.pendientes.pop_front();
        return m.tipo;
    }
    if (!esperar) {
        if (guion_vivo.vacias < kLecturasSinFin) return 0;
        guion_vivo.vacias = 0;  // a dialog loop that its answer did not end: the frame closes
        politica("diálogo " + std::to_string(estado_kit.dialogo) + " sin fin: cierre del marco");
        m = mensaje(kCierre, 0, 0, 0);
        return m.tipo;
    }
    if (!guion_vivo.acciones.empty()) {  // actions wait for a busy scope: the user only sees a redraw
        m = mensaje(kRedibujo, 0, 0, 0);
        return m.tipo;
    }
    guion_vivo.vacias = 0;
    if (guion_vivo.lote != 0 && !guion_vivo.lote_dado) {
        guion_vivo.lote_dado = true;
        if (orden_elegible(guion_vivo.lote, 0)) {
            politica("orden de lote " + std::to_string(guion_vivo.lote));
            m = mensaje(kOrden, guion_vivo.lote, 0, 0);
            return m.tipo;
        }
    }
    politica("cierre del marco");
    m = mensaje(kCierre, 0, 0, 0);
    return m.tipo;
}

}  // namespace

void guion(std::string_view texto, std::string_view archivo) {
    guion_vivo.acciones.clear();
    guion_vivo.pendientes.clear();
    guion_vivo.archivo = archivo;
    int linea = 0;
    std::size_t i = 0;
    while (i <= texto.size()) {
        const std::size_t j = std::min(texto.find('\n', i), texto.size());
        std::string_view l = texto.substr(i, j - i);
        i = j + 1;
        ++linea;
        l = l.substr(0, l.find('#'));
        const std::size_t a = l.find_first_not_of(" \t\r"), b = l.find_last_not_of(" \t\r");
        if (a == std::string_view::npos) continue;
        Accion accion;
        accion.linea = linea;
        accion.texto = l.substr(a, b - a + 1);
        for (std::size_t k = 0; k < accion.texto.size();) {
            const std::size_t ini = accion.texto.find_first_not_of(" \t", k);
            if (ini == std::string::npos) break;
            const std::size_t fin = std::min(accion.texto.find_first_of(" \t", ini), accion.texto.size());
            (accion.verbo.empty() ? accion.verbo : accion.palabras.emplace_back()) =
                accion.texto.substr(ini, fin - ini);
            k = fin;
        }
        if (!conocida(accion.verbo)) {
            falla(accion, "acción desconocida");
            continue;
        }
        guion_vivo.acciones.push_back(std::move(accion));
    }
}

void guion_ilegible(std::string_view archivo, std::string_view razon) {
    guion_vivo.ilegible = {std::string(archivo), std::string(razon)};
}

const GuionIlegible& guion_ilegible() { return guion_vivo.ilegible; }

bool guion_agotado() { return guion_vivo.acciones.empty() && guion_vivo.pendientes.empty(); }

void modo_lote(int orden) {
    guion_vivo.lote = orden;
    guion_vivo.lote_dado = false;
}

void agotamiento_es_error(bool activo) { guion_vivo.estricto = activo; }

void reinicia_guion() { guion_vivo = {}; }

void politica(std::string_view que) {
    anota("política: " + std::string(que));
    if (guion_vivo.estricto) error("el guion no dice nada: " + std::string(que));
}

// siguiente_mensaje = SIGUIENTE MENSAJE of the headless user: the next pending message, else the next
// action the program can take now played, else the policy. An answer next in the script waits for its
// box, but when the program waits idle (blocking, not busy) it answers nothing and is dropped as an
// error; refused or malformed actions are dropped as errors too.
int siguiente_mensaje(Mensaje& m, bool esperar) {
    auto& g = guion_vivo;
    for (;;) {
        while (!g.pendientes.empty()) {
            m = g.pendientes.front();
            g.pendientes.pop_front();
            if (vigente(m)) {
                estado_kit.sondeado = 0;
                g.vacias = 0;
                return m.tipo;
            }
        }
        if (g.acciones.empty()) break;
        if (es_respuesta(g.acciones.front())) {  // for a box still to come, unless the program waits idle
            if (!esperar || ocupado()) break;
            falla(g.acciones.front(), "no hay nada a lo que responder");
            g.acciones.pop_front();
            continue;
        }
        if (!permitida_ocupado(g.acciones.front())) break;
        const Accion a = std::move(g.acciones.front());
        g.acciones.pop_front();
        g.vacias = 0;
        anota("guion: " + a.texto);
        static_cast<void>(juega(a));
    }
    const int tipo = por_politica(m, esperar);
    estado_kit.sondeado = 0;
    return tipo;
}

// muestra_modal = MUESTRA MODAL: a modal dialog takes the actions addressed to it (or its pages) until a
// push button; an action for anything else, or none, gives the dialog's policy answer (its first button).
int muestra_modal(int dialogo) {
    auto& g = guion_vivo;
    for (;;) {
        if (g.acciones.empty() || !para_dialogo(g.acciones.front(), dialogo)) break;
        const Accion a = std::move(g.acciones.front());
        g.acciones.pop_front();
        anota("guion: " + a.texto);
        Mensaje m;
        if (a.verbo == "push") {
            if (juega_boton(a, m)) return m.valor1;
        } else {
            static_cast<void>(juega_en_dialogo(a, m));
        }
    }
    if (!g.acciones.empty() && !es_respuesta(g.acciones.front()))
        falla(g.acciones.front(), "el diálogo modal " + std::to_string(dialogo) + " está abierto");
    const DialogoVivo* const d = dialogo_vivo(dialogo);
    const int boton = d == nullptr ? kBotonCerrar : respuesta(*d).front();
    politica("diálogo modal " + std::to_string(dialogo) + ": botón " + std::to_string(boton));
    return boton;
}

bool toma_respuesta(std::string_view verbo, std::vector<std::string>& palabras) {
    auto& g = guion_vivo;
    if (g.acciones.empty() || g.acciones.front().verbo != verbo) return false;
    const Accion a = std::move(g.acciones.front());
    g.acciones.pop_front();
    anota("guion: " + a.texto);
    palabras = a.palabras;
    if (!palabras.empty() && palabras[0] == "ok" && (verbo == "file-dialog" || verbo == "folder-dialog"))
        palabras.resize(1), palabras.push_back(resto(a, 2));
    return true;
}

}  // namespace kit::sin_pantalla
