// platform/kit/dialogos.cpp: dialogs built from their registered templates: load (with the pages of
// their tab controls), select, show modal / modeless / semi-modeless, hide, unload, title and size; the
// puts and gets of every field kind but the grids' cells (rejillas.cpp), field ranges, states, colours
// and focus; and what the user types into a field (teclea_campo, for the headless script). Called by
// the program's dialog routines; calls fileio's edits for numbers, the backend's muestra_modal and the
// grids' hooks (a grid field is declared at the load from its template and dropped at the unload).
// Touches Recursos::dialogos and Estado::dialogos, dialogo, sondeado.
#include <algorithm>

#include "platform/fileio/fileio.h"
#include "platform/kit/arboles.h"
#include "platform/kit/internal.h"

namespace kit {

namespace {

bool con_rango(Campo tipo) {
    return tipo == Campo::giratorio || tipo == Campo::deslizador || tipo == Campo::progreso;
}
bool es_entero(Campo tipo) { return tipo == Campo::entero || con_rango(tipo); }
bool es_numero_real(Campo tipo) { return tipo == Campo::real || tipo == Campo::doble; }
bool lleva_texto(Campo tipo) {
    return tipo == Campo::etiqueta || tipo == Campo::boton || tipo == Campo::texto ||
           tipo == Campo::texto_multilinea || tipo == Campo::casilla || tipo == Campo::radio ||
           tipo == Campo::entero || tipo == Campo::giratorio || es_numero_real(tipo);
}

int acota(const CampoVivo& c, int valor) {
    if (!con_rango(c.tipo) || c.minimo > c.maximo || (c.minimo == 0 && c.maximo == 0)) return valor;
    return std::clamp(valor, c.minimo, c.maximo);
}

// Tells the backend the field's new value.
void muestra(const DialogoVivo& d, const CampoVivo& c) {
    presenta({.clase = Clase::campo, .dialogo = d.id, .id = c.id, .texto = valor_mostrado(c)});
}

// The field of the current dialog, when it is of one of the kinds accepted.
template <typename Acepta>
CampoVivo* campo_de(int campo, Acepta acepta) {
    CampoVivo* const c = campo_actual(campo);
    return c != nullptr && acepta(c->tipo) ? c : nullptr;
}

void fija_entero(CampoVivo& c, int valor) {
    c.valor = acota(c, valor);
    c.texto = std::to_string(c.valor);
}

// A tree view's items from its menu resource: each popup title a branch, each item a leaf, as paths
// of their titles joined by "/" (access-key marks "&" dropped); separators are left out.
void llena_arbol(CampoVivo& c) {
    const auto m = recursos.menus.find(c.grupo);
    if (m == recursos.menus.end()) return;
    std::vector<std::string> ramas;
    for (const EntradaMenuPropia& e : m->second) {
        if (e.texto.empty()) continue;
        std::string texto;
        for (const char ch : e.texto)
            if (ch != '&') texto += ch;
        ramas.resize(static_cast<std::size_t>(std::max(e.nivel, 0)));
        std::string ruta;
        for (const std::string& r : ramas) ruta += r + "/";
        c.elementos.push_back(ruta + texto);
        c.ordenes.push_back(e.orden);
        if (e.orden == 0) ramas.push_back(texto);
    }
}

// Chooses the leaf of a command id in a tree view: false when no leaf has it.
bool elige_hoja(CampoVivo& c, int orden) {
    const auto i = std::find(c.ordenes.begin(), c.ordenes.end(), orden);
    if (orden == 0 || i == c.ordenes.end()) return false;
    c.valor = orden;
    c.texto = c.elementos[static_cast<std::size_t>(i - c.ordenes.begin())];
    return true;
}

// The buttons of one radio group: those with the same non-zero grupo, or else the run of radio buttons
// next to each other in the table.
std::vector<CampoVivo*> grupo_radio(DialogoVivo& d, const CampoVivo& c) {
    std::vector<CampoVivo*> grupo;
    if (c.grupo != 0) {
        for (CampoVivo& o : d.campos)
            if (o.tipo == Campo::radio && o.grupo == c.grupo) grupo.push_back(&o);
        return grupo;
    }
    const auto i = static_cast<std::size_t>(&c - d.campos.data());
    std::size_t a = i, b = i;
    while (a > 0 && d.campos[a - 1].tipo == Campo::radio && d.campos[a - 1].grupo == 0) --a;
    while (b + 1 < d.campos.size() && d.campos[b + 1].tipo == Campo::radio && d.campos[b + 1].grupo == 0) ++b;
    for (std::size_t k = a; k <= b; ++k) grupo.push_back(&d.campos[k]);
    return grupo;
}

void elige_radio(DialogoVivo& d, CampoVivo& c) {
    for (CampoVivo* o : grupo_radio(d, c)) {
        const int nuevo = o == &c ? 1 : 0;
        if (o->valor == nuevo) continue;
        o->valor = nuevo;
        muestra(d, *o);
    }
}

void fija_eleccion(CampoVivo& c, int eleccion) {
    const int n = static_cast<int>(c.elementos.size());
    c.valor = eleccion >= 1 && eleccion <= n ? eleccion : 0;
    c.texto = c.valor == 0 ? std::string() : c.elementos[static_cast<std::size_t>(c.valor) - 1];
}

// Builds a loaded dialog (and, recursively, the pages of its tab controls) from its template.
void construye(int dialogo, int padre, const PlantillaPropia& p) {
    DialogoVivo d;
    d.id = dialogo;
    d.padre = padre;
    d.titulo = p.titulo;
    d.ancho = p.ancho;
    d.alto = p.alto;
    d.al_agotarse = p.al_agotarse;
    d.defecto = p.defecto;
    std::vector<int> paginas;
    for (const CampoPropio& t : p.campos) {
        CampoVivo c;
        c.id = t.id;
        c.tipo = t.tipo;
        c.texto = t.texto;
        c.minimo = t.minimo;
        c.maximo = t.maximo;
        c.formato = t.formato;
        c.grupo = t.grupo;
        c.activo = t.activo;
        c.paginas = t.paginas;
        c.elementos = t.elementos;
        if (con_rango(c.tipo)) fija_entero(c, c.minimo);
        if (c.tipo == Campo::pestanas && !c.paginas.empty()) c.valor = c.paginas.front();
        if (c.tipo == Campo::arbol) llena_arbol(c);
        paginas.insert(paginas.end(), c.paginas.begin(), c.paginas.end());
        d.campos.push_back(std::move(c));
    }
    estado_kit.dialogos[dialogo] = std::move(d);
    for (const CampoPropio& t : p.campos)
        if (t.tipo == Campo::rejilla)
            static_cast<void>(detalle::carga_rejilla({dialogo, t.id}, t.maximo, t.grupo));
    for (const int pagina : paginas)
        if (const auto t = recursos.dialogos.find(pagina); t != recursos.dialogos.end() && pagina != dialogo)
            construye(pagina, dialogo, t->second);
}

// The dialog a page belongs to (a dialog of its own is its own root).
int raiz(int dialogo) {
    const DialogoVivo* d = dialogo_vivo(dialogo);
    while (d != nullptr && d->padre != 0) {
        dialogo = d->padre;
        d = dialogo_vivo(dialogo);
    }
    return dialogo;
}

void quita(int dialogo) {
    std::vector<int> paginas;
    for (const auto& [id, d] : estado_kit.dialogos)
        if (d.padre == dialogo) paginas.push_back(id);
    for (const int p : paginas) quita(p);
    estado_kit.dialogos.erase(dialogo);
    detalle::descarta_rejillas(dialogo);
}

}  // namespace

// carga_dialogo = CARGA DIALOGO: a fresh instance of a registered dialog and the pages of its tab
// controls, which becomes the current dialog (a dialog loaded already is unloaded first).
// Returns: 0 done; 1 the dialog is not registered (nothing changes).
int carga_dialogo(int dialogo) {
    const auto p = recursos.dialogos.find(dialogo);
    if (p == recursos.dialogos.end()) return 1;
    if (dialogo_vivo(dialogo) != nullptr) quita(raiz(dialogo));
    construye(dialogo, 0, p->second);
    estado_kit.dialogo = dialogo;
    presenta({.clase = Clase::dialogo_cargado, .dialogo = dialogo});
    return 0;
}

int selecciona_dialogo(int dialogo) {
    if (dialogo_vivo(dialogo) == nullptr) return 1;
    estado_kit.dialogo = dialogo;
    estado_kit.sondeado = dialogo;
    return 0;
}

int dialogo_actual() { return estado_kit.dialogo; }

bool dialogo_cargado(int dialogo) { return dialogo_vivo(dialogo) != nullptr; }

// muestra_dialogo = MUESTRA DIALOGO: shows the current dialog.
//   modo [in] modal: the call returns when a push button closes it (it stays loaded, hidden);
//             sin_modo, semimodal: returns at once, its buttons and changes arrive as messages
//   x, y [in] screen pixels of its top-left corner, -1 centred; foco [in] field with the focus, 0 first
// Returns: the push button that closed a modal dialog; 0 otherwise (and with no current dialog).
namespace {
// Shows a loaded dialog (at x, y of the screen; -1 centred) and, when modal, runs it.
int ensena(DialogoVivo& dialogo, Modo modo, int x, int y, int foco) {
    DialogoVivo* const d = &dialogo;
    d->mostrado = true;
    d->modo = modo;
    d->x = x;
    d->y = y;
    d->foco = foco != 0 ? foco : (d->campos.empty() ? 0 : d->campos.front().id);
    d->respuesta_dada = false;
    estado_kit.sondeado = d->id;
    presenta({.clase = Clase::dialogo_mostrado,
              .dialogo = d->id,
              .valor = static_cast<int>(modo),
              .texto = d->titulo});
    if (modo != Modo::modal) return 0;
    const int id = d->id;
    const int boton = operaciones().muestra_modal(id);
    if (DialogoVivo* const sigue = dialogo_vivo(id); sigue != nullptr) sigue->mostrado = false;
    return boton;
}
}  // namespace

int muestra_dialogo(Modo modo, int x, int y, int foco) {
    DialogoVivo* const d = dialogo_vivo(estado_kit.dialogo);
    if (d == nullptr) return 0;
    d->anfitrion = -1;
    return ensena(*d, modo, x, y, foco);
}

int muestra_dialogo_en(int ventana) {
    DialogoVivo* const d = dialogo_vivo(estado_kit.dialogo);
    const int previa = estado_kit.actual;
    if (d == nullptr || selecciona_ventana(ventana) != 0) return 1;
    const Medidas m = medidas_ventana();
    estado_kit.actual = previa;
    d->anfitrion = ventana;
    d->ancho_px = m.ancho;
    d->alto_px = m.alto;
    static_cast<void>(ensena(*d, Modo::sin_modo, m.izquierda_cliente, m.arriba_cliente, 0));
    return 0;
}

int ancho_dialogo() {
    const int dialogo = raiz(estado_kit.dialogo);
    return dialogo_vivo(dialogo) == nullptr ? 0 : operaciones().ancho_dialogo(dialogo);
}

int alto_dialogo() {
    const int dialogo = raiz(estado_kit.dialogo);
    return dialogo_vivo(dialogo) == nullptr ? 0 : operaciones().alto_dialogo(dialogo);
}

void oculta_dialogo() {
    DialogoVivo* const d = dialogo_vivo(estado_kit.dialogo);
    if (d == nullptr || !d->mostrado) return;
    d->mostrado = false;
    presenta({.clase = Clase::dialogo_oculto, .dialogo = d->id});
}

// descarga_dialogo = DESCARGA DIALOGO: unloads the current dialog with its pages (a page unloads the
// dialog it belongs to); no dialog is current afterwards.
void descarga_dialogo() {
    const int dialogo = raiz(estado_kit.dialogo);
    if (dialogo_vivo(dialogo) == nullptr) return;
    quita(dialogo);
    estado_kit.dialogo = 0;
    presenta({.clase = Clase::dialogo_descargado, .dialogo = dialogo});
}

void titulo_dialogo(std::string_view titulo) {
    DialogoVivo* const d = dialogo_vivo(estado_kit.dialogo);
    if (d == nullptr) return;
    d->titulo = titulo;
    presenta({.clase = Clase::dialogo_titulo, .dialogo = d->id, .texto = std::string(titulo)});
}

void tamano_dialogo(int ancho, int alto) {
    DialogoVivo* const d = dialogo_vivo(estado_kit.dialogo);
    if (d == nullptr) return;
    if (ancho >= 0) d->ancho = ancho;
    if (alto >= 0) d->alto = alto;
    presenta({.clase = Clase::dialogo_tamano, .dialogo = d->id, .valor = d->ancho, .valor2 = d->alto});
}

void pon_entero(int campo, int valor) {
    CampoVivo* const c = campo_de(campo, es_entero);
    if (c == nullptr) return;
    fija_entero(*c, valor);
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

// lee_entero = LEE ENTERO: the number an integer field, spinner, track bar or progress bar holds (the
// text typed, kept within the range of the ranged kinds).
// Returns: 0 done; 1 the text is not a whole number; -1 no such field of those kinds.
int lee_entero(int campo, int& valor) {
    const CampoVivo* const c = campo_de(campo, es_entero);
    if (c == nullptr) return -1;
    std::int32_t n = 0;
    if (fileio::lee_i(c->texto, n) != 0) return 1;
    valor = acota(*c, n);
    return 0;
}

void pon_real(int campo, float valor, std::string_view formato) {
    pon_doble(campo, static_cast<double>(valor), formato);
}

int lee_real(int campo, float& valor) {
    double d = 0;
    const int st = lee_doble(campo, d);
    if (st == 0) valor = static_cast<float>(d);
    return st;
}

// pon_doble = PON DOBLE: the value shown through the format given, or the field's own.
void pon_doble(int campo, double valor, std::string_view formato) {
    CampoVivo* const c = campo_de(campo, es_numero_real);
    if (c == nullptr) return;
    c->texto = texto_numero(valor, formato.empty() ? std::string_view(c->formato) : formato);
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

// lee_doble = LEE DOBLE: the number a real or double field shows (a blank field reads 0).
// Returns: 0 done; 1 the text is not a number; -1 no such field of those kinds.
int lee_doble(int campo, double& valor) {
    const CampoVivo* const c = campo_de(campo, es_numero_real);
    if (c == nullptr) return -1;
    double d = 0;
    if (fileio::lee_e(c->texto, d) != 0) return 1;
    valor = d;
    return 0;
}

void pon_texto(int campo, std::string_view texto) {
    CampoVivo* const c = campo_de(campo, lleva_texto);
    if (c == nullptr) return;
    c->texto = texto;
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

int lee_texto(int campo, std::string& texto) {
    const CampoVivo* const c = campo_actual(campo);
    if (c == nullptr) return -1;
    texto = c->texto;
    return 0;
}

void pon_casilla(int campo, int marcada) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::casilla; });
    if (c == nullptr) return;
    c->valor = marcada != 0 ? 1 : 0;
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

int lee_casilla(int campo, int& marcada) {
    const CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::casilla; });
    if (c == nullptr) return -1;
    marcada = c->valor;
    return 0;
}

void pon_radio(int campo) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::radio; });
    if (c != nullptr) elige_radio(*dialogo_vivo(estado_kit.dialogo), *c);
}

// lee_radio = LEE RADIO: the button chosen in the group of `campo` (0 when none is).
// Returns: 0 done; -1 campo is not a radio button of the current dialog.
int lee_radio(int campo, int& elegido) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::radio; });
    if (c == nullptr) return -1;
    elegido = 0;
    for (const CampoVivo* o : grupo_radio(*dialogo_vivo(estado_kit.dialogo), *c))
        if (o->valor != 0) elegido = o->id;
    return 0;
}

void pon_lista(int campo, std::span<const std::string> elementos, int eleccion) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::lista; });
    if (c == nullptr) return;
    c->elementos.assign(elementos.begin(), elementos.end());
    fija_eleccion(*c, eleccion);
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

void pon_eleccion(int campo, int eleccion) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::lista; });
    if (c == nullptr) return;
    fija_eleccion(*c, eleccion);
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

int lee_eleccion(int campo, int& eleccion) {
    const CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::lista; });
    if (c == nullptr) return -1;
    eleccion = c->valor;
    return 0;
}

void pon_imagen(int campo, int recurso) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::imagen; });
    if (c == nullptr) return;
    c->valor = recurso;
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

void pon_arbol(int campo, int orden) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::arbol; });
    if (c == nullptr) return;
    if (!elige_hoja(*c, orden)) c->valor = 0, c->texto.clear();
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

void activa_hoja(int campo, int orden, bool activa) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::arbol; });
    if (c == nullptr) return;
    auto& inactivas = c->hojas_inactivas;
    const auto i = std::find(inactivas.begin(), inactivas.end(), orden);
    if (activa == (i == inactivas.end())) return;
    if (activa)
        inactivas.erase(i);
    else
        inactivas.push_back(orden);
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

bool hoja_activa(int campo, int orden) {
    const CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::arbol; });
    return c != nullptr && orden != 0 &&
           std::find(c->ordenes.begin(), c->ordenes.end(), orden) != c->ordenes.end() &&
           std::find(c->hojas_inactivas.begin(), c->hojas_inactivas.end(), orden) == c->hojas_inactivas.end();
}

int lee_arbol(int campo, int& orden) {
    const CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::arbol; });
    if (c == nullptr) return -1;
    orden = c->valor;
    return 0;
}

void pon_pestana(int campo, int pagina) {
    CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::pestanas; });
    if (c == nullptr || std::find(c->paginas.begin(), c->paginas.end(), pagina) == c->paginas.end()) return;
    c->valor = pagina;
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

int lee_pestana(int campo, int& pagina) {
    const CampoVivo* const c = campo_de(campo, [](Campo t) { return t == Campo::pestanas; });
    if (c == nullptr) return -1;
    pagina = c->valor;
    return 0;
}

// rango_campo = RANGO del CAMPO: the range of an integer field, spinner, track bar or progress bar;
// the value of the ranged kinds is brought within it.
void rango_campo(int campo, int minimo, int maximo) {
    CampoVivo* const c = campo_de(campo, es_entero);
    if (c == nullptr) return;
    c->minimo = minimo;
    c->maximo = maximo;
    presenta({.clase = Clase::campo_rango,
              .dialogo = estado_kit.dialogo,
              .id = campo,
              .valor = minimo,
              .valor2 = maximo});
    if (con_rango(c->tipo) && acota(*c, c->valor) != c->valor) pon_entero(campo, c->valor);
}

void activa_campo(int campo, bool activo) {
    CampoVivo* const c = campo_actual(campo);
    if (c == nullptr || c->activo == activo) return;
    c->activo = activo;
    presenta(
        {.clase = Clase::campo_activo, .dialogo = estado_kit.dialogo, .id = campo, .valor = activo ? 1 : 0});
}

bool campo_activo(int campo) {
    const CampoVivo* const c = campo_actual(campo);
    return c != nullptr && c->activo;
}

void colores_campo(int campo, std::int32_t texto, std::int32_t fondo) {
    CampoVivo* const c = campo_actual(campo);
    if (c == nullptr) return;
    c->color_texto = texto;
    c->color_fondo = fondo;
    presenta({.clase = Clase::campo_colores,
              .dialogo = estado_kit.dialogo,
              .id = campo,
              .valor = texto,
              .valor2 = fondo});
}

void limpia_campo(int campo) {
    CampoVivo* const c = campo_actual(campo);
    if (c == nullptr) return;
    c->texto.clear();
    c->valor = 0;
    muestra(*dialogo_vivo(estado_kit.dialogo), *c);
}

void foco_campo(int campo) {
    DialogoVivo* const d = dialogo_vivo(estado_kit.dialogo);
    if (d == nullptr || campo_vivo(*d, campo) == nullptr) return;
    d->foco = campo;
    presenta({.clase = Clase::campo_foco, .dialogo = d->id, .id = campo});
}

// boton_defecto = BOTON por DEFECTO: the push button Return pushes in a loaded dialog.
//   dialogo [in] a loaded dialog (a tab page: its own fields)
// Returns: the focus field when it is an active push button; else the template's `defecto` when that
//          is an active push button of the dialog; else its first active push button; 0 when none is.
int boton_defecto(int dialogo) {
    DialogoVivo* const d = dialogo_vivo(dialogo);
    if (d == nullptr) return 0;
    const auto boton = [&](int id) {
        const CampoVivo* const c = id != 0 ? campo_vivo(*d, id) : nullptr;
        return c != nullptr && c->tipo == Campo::boton && c->activo;
    };
    if (boton(d->foco)) return d->foco;
    if (boton(d->defecto)) return d->defecto;
    for (const CampoVivo& c : d->campos)
        if (boton(c.id)) return c.id;
    return 0;
}

std::string texto_campo(int campo) {
    const CampoVivo* const c = campo_actual(campo);
    return c == nullptr ? std::string() : c->texto;
}

bool dialogo_bloqueante() {
    return std::any_of(estado_kit.dialogos.begin(), estado_kit.dialogos.end(), [](const auto& par) {
        return par.second.mostrado && par.second.modo != Modo::sin_modo;
    });
}

std::string valor_mostrado(const CampoVivo& c) {
    switch (c.tipo) {
        case Campo::casilla:
        case Campo::radio:
        case Campo::deslizador:
        case Campo::progreso:
        case Campo::imagen:
        case Campo::pestanas:
            return std::to_string(c.valor);
        case Campo::lista:
        case Campo::arbol:
            return std::to_string(c.valor) + " " + comillas(c.texto);
        default:
            return comillas(c.texto);
    }
}

// teclea_campo = TECLEA CAMPO: what the user does to one field: types its text, ticks or unticks a
// check box ("1", "0"), chooses a radio button ("1"), a list item (its number or its text), a track
// bar position, a page (its dialog number) or a tree view's leaf (its command id or its path).
// Returns: 0 done; 1 the field takes nothing typed (labels, buttons, bars, pictures, grids); 2 the value
//          is not one the field takes (nothing changes); 3 the field is disabled.
int teclea_campo(DialogoVivo& dialogo, CampoVivo& c, std::string_view valor) {
    if (!c.activo) return 3;
    std::int32_t n = 0;
    double x = 0;
    const bool entero =
        fileio::lee_i(valor, n) == 0 && valor.find_first_not_of(' ') != std::string_view::npos;
    switch (c.tipo) {
        case Campo::entero:
        case Campo::giratorio:
            if (!entero) return 2;
            c.texto = valor;
            c.valor = n;
            break;
        case Campo::deslizador:
            if (!entero) return 2;
            fija_entero(c, n);
            break;
        case Campo::real:
        case Campo::doble:
            if (fileio::lee_e(valor, x) != 0) return 2;
            c.texto = valor;
            break;
        case Campo::texto:
        case Campo::texto_multilinea:
            c.texto = valor;
            break;
        case Campo::casilla:
            if (!entero || (n != 0 && n != 1)) return 2;
            c.valor = n;
            break;
        case Campo::radio:
            if (!entero || n != 1) return 2;
            elige_radio(dialogo, c);
            return 0;
        case Campo::lista: {
            const auto texto = std::find(c.elementos.begin(), c.elementos.end(), valor);
            if (texto != c.elementos.end())
                n = static_cast<int>(texto - c.elementos.begin()) + 1;
            else if (!entero || n < 1 || n > static_cast<int>(c.elementos.size()))
                return 2;
            fija_eleccion(c, n);
            break;
        }
        case Campo::pestanas:
            if (!entero || std::find(c.paginas.begin(), c.paginas.end(), n) == c.paginas.end()) return 2;
            c.valor = n;
            break;
        case Campo::arbol: {
            const auto ruta = std::find(c.elementos.begin(), c.elementos.end(), valor);
            if (ruta != c.elementos.end())
                n = c.ordenes[static_cast<std::size_t>(ruta - c.elementos.begin())];
            else if (!entero)
                return 2;
            if (std::find(c.hojas_inactivas.begin(), c.hojas_inactivas.end(), n) != c.hojas_inactivas.end())
                return 3;  // a greyed leaf cannot be chosen
            if (!elige_hoja(c, n)) return 2;
            break;
        }
        default:
            return 1;
    }
    muestra(dialogo, c);
    return 0;
}

}  // namespace kit
