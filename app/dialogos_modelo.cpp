// app/dialogos_modelo.cpp: the model-options dialog 117 "Opciones de modelos" (node numbering, labels and
// marker switches, the selection scope), the part-selection dialog 115 "Selección de partes de un
// modelo" (typed lists of nodes, elements, property sets and materials into the named lists "NudosS",
// "ElemsS", "PropsS", "MatsS"), the numbering dialog 110 "Numerar Modelos" (numbering lists "LIPUNUnn"
// and "LILINUnn") and the labelling dialog 111 "Etiquetar Modelos" (only shown). Called by the
// dispatcher (40061 "&Opciones modelos ...", 40244 "Seleccionar ..."); calls the kit's dialogs and
// message wait, the line decoder and the named-list service of the input language, the store, the
// node and element selections and the numbering of the model drawing.
// Blocks: SeleccionRaton (scope, builder's switches), AjustesDibujo (menu copies of the node switches,
//         the numbering settings recorded per list), TextosSeleccion, DibujoVentana (list counts and
//         attributes); reads the model's sizes.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "input/lenguaje.h"
#include "model/model.h"

namespace app {

TextosSeleccion textos_seleccion;

namespace {

using kit::Campo;
using kit::CampoDialogo;

constexpr int kTodo = 1028, kParte = 1029, kDetallesSeleccion = 1027, kNumerar = 1030, kEtiquetar = 1031,
              kMarcar = 1032, kAceptar117 = 1018;
constexpr std::array<int, 2> kDetallesNumeracion = {1024, 1040};
constexpr std::array<int, 2> kDetallesEtiquetado = {1025, 1041};
constexpr int kListaNudos = 1327, kListaElementos = 1343, kListaPropiedades = 1344, kListaMateriales = 1345;
constexpr int kAceptar115 = 1346;
constexpr int kNudosTodos = 1008, kNudosLista = 1045, kTextoNudos = 1046, kElementosTodos = 1049,
              kElementosLista = 1047, kTextoElementos = 1048, kAceptar110 = 1042;
constexpr int kAceptar111 = 1054;
constexpr int kGrupoAlcance = 1, kGrupoNudos = 2, kGrupoElementos = 3;
constexpr int kMaxListasNumeracion = view3d::kListasNumeracion;

constexpr std::array<CampoDialogo, 21> kCampos117{{
    {.id = 29101, .tipo = Campo::etiqueta, .texto = "Selección"},
    {.id = kTodo, .tipo = Campo::radio, .texto = "Todo", .grupo = kGrupoAlcance},
    {.id = kParte, .tipo = Campo::radio, .texto = "Parte", .grupo = kGrupoAlcance},
    {.id = kDetallesSeleccion, .tipo = Campo::boton, .texto = "Detalles de selección"},
    {.id = 29102, .tipo = Campo::etiqueta, .texto = "Nudos"},
    {.id = kNumerar, .tipo = Campo::casilla, .texto = "Numerar"},
    {.id = kEtiquetar, .tipo = Campo::casilla, .texto = "Etiquetar"},
    {.id = kMarcar, .tipo = Campo::casilla, .texto = "Marcar"},
    {.id = 1024, .tipo = Campo::boton, .texto = "Detalles de numeración"},
    {.id = 1025, .tipo = Campo::boton, .texto = "Detalles de etiquetado"},
    {.id = 1026, .tipo = Campo::boton, .texto = "Detalles de marcador", .activo = false},
    {.id = 29103, .tipo = Campo::etiqueta, .texto = "Elementos"},
    {.id = 1033, .tipo = Campo::casilla, .texto = "Numerar", .activo = false},
    {.id = 1034, .tipo = Campo::casilla, .texto = "Etiquetar", .activo = false},
    {.id = 1035, .tipo = Campo::casilla, .texto = "Marcar", .activo = false},
    {.id = 1040, .tipo = Campo::boton, .texto = "Detalles de numeración"},
    {.id = 1041, .tipo = Campo::boton, .texto = "Detalles de etiquetado"},
    {.id = 1036, .tipo = Campo::boton, .texto = "Detalles de marcador", .activo = false},
    {.id = 1037, .tipo = Campo::casilla, .texto = "Ejes", .activo = false},
    {.id = kAceptar117, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

constexpr std::array<CampoDialogo, 24> kCampos115{{
    {.id = 29111, .tipo = Campo::etiqueta, .texto = "Nudos"},
    {.id = kListaNudos, .tipo = Campo::texto, .texto = "Lista"},
    {.id = 1351, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29112, .tipo = Campo::etiqueta, .texto = "Elementos"},
    {.id = kListaElementos, .tipo = Campo::texto, .texto = "Lista"},
    {.id = 1350, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29113, .tipo = Campo::etiqueta, .texto = "Propiedades"},
    {.id = kListaPropiedades, .tipo = Campo::texto, .texto = "Lista"},
    {.id = 1349, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29114, .tipo = Campo::etiqueta, .texto = "Materiales"},
    {.id = kListaMateriales, .tipo = Campo::texto, .texto = "Lista"},
    {.id = 1348, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29115, .tipo = Campo::etiqueta, .texto = "Límites de coordenadas"},
    {.id = 29116, .tipo = Campo::etiqueta, .texto = "X"},
    {.id = 1019, .tipo = Campo::real, .formato = "(F10.3)", .activo = false},
    {.id = 1055, .tipo = Campo::real, .formato = "(F10.3)", .activo = false},
    {.id = 29117, .tipo = Campo::etiqueta, .texto = "Y"},
    {.id = 1043, .tipo = Campo::real, .formato = "(F10.3)", .activo = false},
    {.id = 1069, .tipo = Campo::real, .formato = "(F10.3)", .activo = false},
    {.id = 29118, .tipo = Campo::etiqueta, .texto = "Z"},
    {.id = 1044, .tipo = Campo::real, .formato = "(F10.3)", .activo = false},
    {.id = 1082, .tipo = Campo::real, .formato = "(F10.3)", .activo = false},
    {.id = kAceptar115, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

constexpr std::array<CampoDialogo, 10> kCampos110{{
    {.id = 29121, .tipo = Campo::etiqueta, .texto = "Nudos"},
    {.id = kNudosTodos, .tipo = Campo::radio, .texto = "Todos", .grupo = kGrupoNudos},
    {.id = kNudosLista, .tipo = Campo::radio, .texto = "Lista", .grupo = kGrupoNudos},
    {.id = kTextoNudos, .tipo = Campo::texto},
    {.id = 29122, .tipo = Campo::etiqueta, .texto = "Elementos"},
    {.id = kElementosTodos, .tipo = Campo::radio, .texto = "Todos", .grupo = kGrupoElementos},
    {.id = kElementosLista, .tipo = Campo::radio, .texto = "Lista", .grupo = kGrupoElementos},
    {.id = kTextoElementos, .tipo = Campo::texto},
    {.id = kAceptar110, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

constexpr std::array<CampoDialogo, 3> kCampos111{{
    {.id = 29131, .tipo = Campo::etiqueta, .texto = "Etiquetas de nudos y elementos"},
    {.id = kAceptar111, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

void registra_recursos() {
    kit::registra_dialogo(kDialogoOpcionesModelos,
                          {"Opciones de modelos", 260, 170, kCampos117, {}, kAceptar117});
    kit::registra_dialogo(kDialogoSeleccionPartes,
                          {"Selección de partes de un modelo", 300, 180, kCampos115});
    kit::registra_dialogo(kDialogoNumerarModelos, {"Numerar Modelos", 220, 110, kCampos110});
    kit::registra_dialogo(kDialogoEtiquetarModelos, {"Etiquetar Modelos", 180, 60, kCampos111});
}

// The named lists of dialog 115 in field order, their texts and their upper bounds.
struct ListaParte {
    int campo;
    store::Nombre nombre;
    bool nudos;  // the node list (the others select elements)
};
constexpr std::array<ListaParte, 4> kListasPartes{{{kListaNudos, view3d::kNudosS, true},
                                                   {kListaElementos, view3d::kElemsS, false},
                                                   {kListaPropiedades, view3d::kPropsS, false},
                                                   {kListaMateriales, view3d::kMatsS, false}}};

std::int32_t limite_parte(std::size_t i) {
    const auto& m = model::estado_modelo;
    const std::array<std::int32_t, 4> limites{m.NU, m.NE, m.NPG, m.NPM};
    return limites[i];
}

// The text decoded by the line decoder and stored as the named list (shared prefix), values clamped into
// bajo..alto, then kept sorted without repeats.
void guarda_lista(std::string_view texto, std::string_view nombre, std::int32_t bajo, std::int32_t alto) {
    input::lector_lineas.LINLEC = store::Texto<100>{};
    input::lector_lineas.LINLEC = texto;
    input::DECLIN();
    int error = 0;
    input::MLISTA_B(1, nombre, bajo, std::max(alto, bajo), "NO", error);
    const store::PrefijoPrestado compartido("####", "####");
    if (compartido.estado() != 0 || !store::EXISTE_B(nombre)) return;
    std::vector<std::int32_t> valores;
    {
        const auto v = store::vista<std::int32_t>(nombre);
        valores.assign(v.begin(), v.end());
    }
    std::ranges::sort(valores);
    const auto repetidos = std::ranges::unique(valores);
    if (repetidos.empty()) return;
    valores.erase(repetidos.begin(), repetidos.end());
    int posicion = 0;
    if (store::BORRA(nombre) != 0 ||
        store::CREA(nombre, "E", static_cast<int>(valores.size()), 1, 1, posicion) != 0 ||
        store::ESCMDE_A(nombre, std::span<const std::int32_t>(valores)) != 0)
        store::ERRIRR("dia_SeleccionarModelos");
}

// con_entero_derecha: the text followed by the integer right-aligned in `ancho` characters.
std::string con_entero_derecha(std::string_view texto, std::int32_t valor, int ancho) {
    std::string n = std::to_string(valor);
    if (std::ssize(n) < ancho) n.insert(0, static_cast<std::size_t>(ancho) - n.size(), ' ');
    return std::string(texto) + n;
}

// The part-selection flow of dialog 115 (from dialog 117 and from 40244). Alone, it ends by handling
// every pending message; under dialog 117 they are left to 117's own loop, which would otherwise lose
// its buttons and field changes to the pump.
void seleccion_partes(bool bajo_opciones) {
    SeleccionRaton& s = seleccion_raton;
    TextosSeleccion& t = textos_seleccion;
    registra_recursos();
    if (kit::carga_dialogo(kDialogoSeleccionPartes) != 0) return;
    if (s.SeleccionTodo == 1)
        for (std::size_t i = 0; i < kListasPartes.size(); ++i) {
            const std::int32_t n = limite_parte(i);
            t.textos[i] = con_entero_derecha("1 a ", n, 5);
            guarda_lista(t.textos[i].recortado(), kListasPartes[i].nombre.vista(), 1, n);
        }
    for (std::size_t i = 0; i < kListasPartes.size(); ++i) {
        kit::pon_texto(kListasPartes[i].campo, t.textos[i].recortado());
        kit::pon_entero(1351 - static_cast<int>(i), limite_parte(i));
    }
    if (kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0) == kAceptar115) {
        bool nudos = false, elementos = false;
        for (std::size_t i = 0; i < kListasPartes.size(); ++i) {
            const ListaParte& l = kListasPartes[i];
            std::string leido;
            static_cast<void>(kit::lee_texto(l.campo, leido));
            const store::Texto<40> texto{leido};
            if (store::iguales(texto.vista(), t.textos[i].vista())) continue;
            t.textos[i] = texto;
            (l.nudos ? nudos : elementos) = true;
            if (store::EXISTE_B(l.nombre) && store::BORRA(l.nombre) != 0) {
                store::ERRIRR("dia_SeleccionarModelos");
                kit::descarga_dialogo();
                return;
            }
            std::string_view valor = texto.recortado();
            const bool propiedades = l.campo == kListaPropiedades;
            if (propiedades && valor.empty()) valor = "0";
            if (!valor.empty() && (propiedades || valor != "0")) {
                s.SeleccionTodo = 0;
                guarda_lista(valor, l.nombre.vista(), propiedades ? 0 : 1, limite_parte(i));
            }
        }
        if (nudos) view3d::actSelecNudos("MemD", {}, 0);
        if (elementos) view3d::actSelecElementos("MemD", {}, 0);
    }
    if (kit::selecciona_dialogo(kDialogoSeleccionPartes) == 0) kit::descarga_dialogo();
    if (!bajo_opciones) ProcesaMensajesPendientes();
}

// One numbering list of dialog 110 (nodes or elements); false when the routine must end (the element
// lists' limit, or a name that cannot be made).
bool lista_numeracion(bool nudos) {
    view3d::DibujoVentana& d = view3d::dibujo_ventana;
    AjustesDibujo& a = ajustes_dibujo;
    const int clase = nudos ? view3d::kNumNudos : view3d::kNumElementos;
    int elegido = 0;
    static_cast<void>(kit::lee_radio(nudos ? kNudosTodos : kElementosTodos, elegido));
    if (elegido == 0) return true;
    if (d.listas[static_cast<std::size_t>(clase)] >= kMaxListasNumeracion) {
        if (nudos) {
            store::AVISOS("SEGUIR", mensaje_dialogos_modelo::kDemasiadasNudos);
            return true;
        }
        store::AVISOS("ATENCION", mensaje_dialogos_modelo::kDemasiadasElementos);
        return false;
    }
    const int k = ++d.listas[static_cast<std::size_t>(clase)];
    if (elegido == (nudos ? kNudosLista : kElementosLista)) {
        std::string leido;
        static_cast<void>(kit::lee_texto(nudos ? kTextoNudos : kTextoElementos, leido));
        const store::Texto<40> texto{leido};
        std::array<char, 8> nombre{};
        if (store::NOMBRE(nudos ? "LIPUNU" : "LILINU", k, nombre) != 0) {
            store::ERRIRR("dia_NumerarModelos");
            return false;
        }
        const auto& m = model::estado_modelo;
        guarda_lista(texto.recortado(), std::string_view(nombre.data(), nombre.size()), 1,
                     nudos ? m.NUMAX : m.NE);
    }
    view3d::AtributosLista& t = d.atributos[static_cast<std::size_t>(clase)][static_cast<std::size_t>(k - 1)];
    t = {a.FuenteNumeros, a.ColorNumeros, a.TipoTexto, nudos ? a.AlturaTexto2 : a.AlturaTexto3,
         a.ParametroTexto};
    const std::string_view modo = elegido == (nudos ? kNudosTodos : kElementosTodos) ? "TODO" : "ULTI";
    if (nudos)
        view3d::MNUMPU(modo, "NUME");
    else
        view3d::MNUMEL(modo, "NUME");
    return true;
}

}  // namespace

// dia_NumerarModelos = DIAlogo NUMERAR MODELOS: dialog 110, one more numbering list of nodes and of
// elements, each all of them ("Todos") or a typed list ("Lista", the whole 40-character field, values
// clamped into 1..the largest node label or 1..NE).
// Blocks:  DibujoVentana.listas and atributos (the five settings current when a list is made).
// Notes:   an eleventh list of a kind is refused ("Demasiadas listas de nudos a numerar", SEGUIR, the
//          elements go on; "Demasiadas listas de elementos a numerar", ATENCION, the routine ends).
void dia_NumerarModelos() {
    registra_recursos();
    const int anterior = kit::dialogo_actual();
    if (kit::carga_dialogo(kDialogoNumerarModelos) != 0) return;
    if (kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0) == kAceptar110 && lista_numeracion(true))
        static_cast<void>(lista_numeracion(false));
    if (kit::selecciona_dialogo(kDialogoNumerarModelos) == 0) kit::descarga_dialogo();
    if (anterior != 0) static_cast<void>(kit::selecciona_dialogo(anterior));
}

// dia_SeleccionPartes = DIAlogo SELECCION de PARTES: dialog 115 alone (the dispatcher rebuilds after).
void dia_SeleccionPartes() { seleccion_partes(false); }

// dia_SeleccionarModelos = DIAlogo SELECCIONAR MODELOS: dialog 117, semi-modeless, until "Aceptar"
// (the three node switches stored in both copies, the model rebuilt) or "Cancelar" (nothing changes);
// its buttons open the part selection (115), the numbering (110) and the labelling (111) dialogs.
// Blocks:  SeleccionRaton (SeleccionTodo, NumerarNudos, EtiquetarNudos, MarcarNudos), AjustesDibujo
//          (NumerarNudos, EtiquetarNudos).
// Notes:   other windows are repainted meanwhile; a close request of the frame ends it (IESTADO -1).
void dia_SeleccionarModelos() {
    SeleccionRaton& s = seleccion_raton;
    registra_recursos();
    if (kit::carga_dialogo(kDialogoOpcionesModelos) != 0) return;
    const auto pon_alcance = [&] { kit::pon_radio(s.SeleccionTodo == 1 ? kTodo : kParte); };
    const auto muestra = [&] {
        pon_alcance();
        kit::pon_casilla(kNumerar, s.NumerarNudos);
        kit::pon_casilla(kEtiquetar, s.EtiquetarNudos);
        kit::pon_casilla(kMarcar, s.MarcarNudos);
        static_cast<void>(kit::muestra_dialogo(kit::Modo::semimodal, -1, -1, 0));
    };
    muestra();
    for (;;) {
        static_cast<void>(kit::selecciona_dialogo(kDialogoOpcionesModelos));
        kit::Mensaje m;
        const int tipo = kit::espera_mensaje(m);
        if (tipo == kit::kRedibujo && m.dialogo == 0) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kCierre) {
            store::estado_general.IESTADO = -1;
            break;
        } else if (tipo == kit::kCampoCambiado && m.valor2 == kDetallesSeleccion) {
            int elegido = 0;
            static_cast<void>(kit::lee_radio(kTodo, elegido));
            s.SeleccionTodo = elegido == kTodo ? 1 : 0;
            pon_alcance();
        } else if (tipo == kit::kBoton && m.valor1 == kAceptar117) {
            int v = 0;
            static_cast<void>(kit::lee_casilla(kNumerar, v));
            s.NumerarNudos = ajustes_dibujo.NumerarNudos = v != 0 ? 1 : 0;
            static_cast<void>(kit::lee_casilla(kEtiquetar, v));
            s.EtiquetarNudos = ajustes_dibujo.EtiquetarNudos = v != 0 ? 1 : 0;
            static_cast<void>(kit::lee_casilla(kMarcar, v));
            s.MarcarNudos = v != 0 ? 1 : 0;
            PreprocesoModelo();
            break;
        } else if (tipo == kit::kBoton && m.valor1 == kit::kBotonCerrar) {
            break;
        } else if (tipo == kit::kBoton &&
                   std::ranges::find(kDetallesNumeracion, m.valor1) != kDetallesNumeracion.end()) {
            dia_NumerarModelos();
        } else if (tipo == kit::kBoton &&
                   std::ranges::find(kDetallesEtiquetado, m.valor1) != kDetallesEtiquetado.end()) {
            if (kit::carga_dialogo(kDialogoEtiquetarModelos) == 0) {
                static_cast<void>(kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0));
                kit::descarga_dialogo();
            }
        } else if (tipo == kit::kBoton && m.valor1 == kDetallesSeleccion) {
            seleccion_partes(true);
            static_cast<void>(kit::selecciona_dialogo(kDialogoOpcionesModelos));
            muestra();
        }
    }
    if (kit::selecciona_dialogo(kDialogoOpcionesModelos) == 0) kit::descarga_dialogo();
}

}  // namespace app
