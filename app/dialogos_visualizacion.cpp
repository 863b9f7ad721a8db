// app/dialogos_visualizacion.cpp: the display dialogs of the model window: the deformed shape (124: the
// amplification factor of the displacements by a track bar and a spinner, applied at once) and the
// display attributes (168: the switches of the drawing on five pages, applied with "Aplicar").
// Called by the command dispatcher (40116, 40335); calls the kit's dialogs, the model rebuild and drawing
// (PreprocesoModelo), the text heights of the drawing (TamanoFlechas) and the menu refreshes.
// Blocks: AjustesDibujo (FactorDeformada, TamanoPerfiles, the switches of dialog 168, IndicePropiedad,
//         IndiceMaterial, MagnitudModelo, TamanoTextos, TextosTrueType, Nudos3DPrevio), SeleccionRaton
//         (MagMostrada, its numbering and label switches, the drawing modes and rendering switches), IESTADO.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

// Dialog 124
constexpr int kFactor = 1015, kDeslizador = 1017, kActualizar = 1016, kAceptarDeformada = 1352;
constexpr std::array<CampoDialogo, 6> kCampos124{{
    {.id = 29201, .tipo = Campo::etiqueta, .texto = "Factor de amplificación"},
    {.id = kDeslizador, .tipo = Campo::deslizador, .minimo = 0, .maximo = 1000},
    {.id = kFactor, .tipo = Campo::giratorio, .minimo = 0, .maximo = 1000},
    {.id = kActualizar, .tipo = Campo::boton, .texto = "Actualizar", .activo = false},
    {.id = kAceptarDeformada, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

// Dialog 168 and its pages
constexpr int kPestanas = 1205, kTamanoTextos = 1427, kTrueType = 1455, kAplicar = 1430, kSalir = 1429,
              kCancelar = 1428;
constexpr int kTamanoMinimo = 1, kTamanoMaximo = 50;
constexpr std::array<int, 5> kPaginas{kPaginaModelo, kPaginaPerfiles, kPaginaCargas, kPaginaEstructura,
                                      kPaginaElementosFinitos};
// Page 153
constexpr int kModeloEstructura = 1419, kNumerosNudos = 1420, kNumerosElementos = 1425, kApoyos = 1421,
              kEjesGlobales = 1423, kEjesLocales = 1424;
// Page 156
constexpr int kNombresPerfiles = 1431, kPropiedades = 1434, kMateriales = 1435, kVacio = 10054,
              kListaPropiedades = 1437, kListaMateriales = 1441;
constexpr std::array<std::string_view, 16> kMagnitudesPropiedad{
    "A", "Ay", "Az", "Ix", "Iy", "Iz", "Iyz", "Wx", "Wy", "Wz", "Im", "In", "b", "h", "De", "et"};
constexpr std::array<std::string_view, 6> kMagnitudesMaterial{"E", "G", "Nu", "Rho", "Alfa", "SigP"};
// Page 169
constexpr int kMapasColores = 1440, kValoresCargas = 1442;
// Page 170
constexpr int kModeloLineal = 1448, kAlambrico = 1443, kSolido = 1449, kPuntos = 1450, kBordes = 1445,
              kOcultas = 1444, kIluminacion = 1446, kTransparencias = 1447, kSombreadoPlano = 1426,
              kNudosEsfericos = 10029;
// Page 171
constexpr int kMalla = 1453, kMallaImplosionada = 1454;

constexpr std::array<CampoDialogo, 7> kCampos168{{
    {.id = kPestanas, .tipo = Campo::pestanas, .paginas = kPaginas},
    {.id = 29211, .tipo = Campo::etiqueta, .texto = "Tamaño de textos"},
    {.id = kTamanoTextos, .tipo = Campo::giratorio, .minimo = kTamanoMinimo, .maximo = kTamanoMaximo},
    {.id = kTrueType, .tipo = Campo::casilla, .texto = "Textos True Type", .activo = false},
    {.id = kAplicar, .tipo = Campo::boton, .texto = "Aplicar"},
    {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"},
    {.id = kCancelar, .tipo = Campo::boton, .texto = "Cancelar"},
}};
constexpr std::array<CampoDialogo, 11> kCampos170{{
    {.id = 29212, .tipo = Campo::etiqueta, .texto = "Modo de dibujo del modelo"},
    {.id = kModeloLineal, .tipo = Campo::radio, .texto = "Modelo lineal", .grupo = 1},
    {.id = kAlambrico, .tipo = Campo::radio, .texto = "Modelo alámbrico", .grupo = 1},
    {.id = kSolido, .tipo = Campo::radio, .texto = "Modelo sólido", .grupo = 1},
    {.id = kPuntos, .tipo = Campo::radio, .texto = "Modelo de puntos", .grupo = 1},
    {.id = kBordes, .tipo = Campo::casilla, .texto = "Bordes del modelo sólido"},
    {.id = kOcultas, .tipo = Campo::casilla, .texto = "Líneas vistas y ocultas"},
    {.id = kIluminacion, .tipo = Campo::casilla, .texto = "Iluminación"},
    {.id = kTransparencias, .tipo = Campo::casilla, .texto = "Transparencias"},
    {.id = kSombreadoPlano, .tipo = Campo::casilla, .texto = "Sombreado plano"},
    {.id = kNudosEsfericos, .tipo = Campo::casilla, .texto = "Nudos esféricos"},
}};
constexpr std::array<CampoDialogo, 8> kCampos156{{
    {.id = 29214, .tipo = Campo::etiqueta, .texto = "Propiedades y materiales de los elementos"},
    {.id = kNombresPerfiles, .tipo = Campo::casilla, .texto = "Nombres perfiles"},
    {.id = 29213, .tipo = Campo::etiqueta, .texto = "Mostrar"},
    {.id = kPropiedades, .tipo = Campo::radio, .texto = "Propiedades", .grupo = 1},
    {.id = kListaPropiedades, .tipo = Campo::lista, .elementos = kMagnitudesPropiedad},
    {.id = kMateriales, .tipo = Campo::radio, .texto = "Materiales", .grupo = 1},
    {.id = kListaMateriales, .tipo = Campo::lista, .elementos = kMagnitudesMaterial},
    {.id = kVacio, .tipo = Campo::radio, .texto = "Vacío", .grupo = 1},
}};
constexpr std::array<CampoDialogo, 2> kCampos169{{
    {.id = kMapasColores, .tipo = Campo::casilla, .texto = "Mapas de colores"},
    {.id = kValoresCargas, .tipo = Campo::casilla, .texto = "Valores"},
}};
constexpr std::array<CampoDialogo, 6> kCampos153{{
    {.id = kModeloEstructura, .tipo = Campo::casilla, .texto = "Modelo estructura", .activo = false},
    {.id = kNumerosNudos, .tipo = Campo::casilla, .texto = "Números de nudos"},
    {.id = kNumerosElementos, .tipo = Campo::casilla, .texto = "Números de elementos"},
    {.id = kApoyos, .tipo = Campo::casilla, .texto = "Símbolos de apoyos"},
    {.id = kEjesGlobales, .tipo = Campo::casilla, .texto = "Ejes globales estructura"},
    {.id = kEjesLocales, .tipo = Campo::casilla, .texto = "Ejes locales elementos"},
}};
constexpr std::array<CampoDialogo, 2> kCampos171{{
    {.id = kMalla, .tipo = Campo::casilla, .texto = "Malla EF"},
    {.id = kMallaImplosionada, .tipo = Campo::casilla, .texto = "Implosionar malla EF"},
}};

void registra_atributos() {
    kit::registra_dialogo(kPaginaModelo, {"Modelo", 200, 130, kCampos170});
    kit::registra_dialogo(kPaginaPerfiles, {"Perfiles", 200, 130, kCampos156});
    kit::registra_dialogo(kPaginaCargas, {"Cargas", 200, 130, kCampos169});
    kit::registra_dialogo(kPaginaEstructura, {"Estructura", 200, 130, kCampos153});
    kit::registra_dialogo(kPaginaElementosFinitos, {"EF", 200, 130, kCampos171});
    kit::registra_dialogo(kDialogoVisualizarAtributos, {"Visualizar atributos", 220, 200, kCampos168});
}

// What "Cancelar" and the close box put back: the settings as they were when the dialog opened.
struct Copias {
    store::Texto<4> magnitud;
    std::int32_t nudos = 0, elementos = 0, perfiles = 0;  // the shown quantity's switches
    std::int32_t numerar_nudos = 0, numerar_elementos = 0, numerar_elementos2 = 0;  // the drawing's copies
    std::int32_t apoyos = 0, ejes_globales = 0, ejes_locales = 0, cargas = 0, valores = 0, tamano = 0;
};

Copias copias() {
    const AjustesDibujo& a = ajustes_dibujo;
    const SeleccionRaton& s = seleccion_raton;
    return {s.MagMostrada,      s.NumerarNudos,      s.NumerarElementos, s.EtiquetarElementos, a.NumerarNudos,
            a.NumerarElementos, a.NumerarElementos2, a.VerApoyos,        a.EjesGlobales,       a.EjesLocales,
            a.VerCargas,        a.ValoresCargas,     a.TamanoTextos};
}

void restaura(const Copias& c) {
    AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    s.MagMostrada = c.magnitud;
    s.NumerarNudos = c.nudos;
    s.NumerarElementos = c.elementos;
    s.EtiquetarElementos = c.perfiles;
    a.NumerarNudos = c.numerar_nudos;
    a.NumerarElementos = c.numerar_elementos;
    a.NumerarElementos2 = c.numerar_elementos2;
    a.VerApoyos = c.apoyos;
    a.EjesGlobales = c.ejes_globales;
    a.EjesLocales = c.ejes_locales;
    a.VerCargas = c.cargas;
    a.ValoresCargas = c.valores;
    a.Nudos3D = a.Nudos3DPrevio;
    a.TamanoTextos = c.tamano;
}

int bandera(std::int32_t valor) { return valor != 0 ? 1 : 0; }

// A check box of the current dialog into a switch (unchanged when the field cannot be read).
void lee_casilla(int campo, std::int32_t& valor) {
    int marcada = 0;
    if (kit::lee_casilla(campo, marcada) == 0) valor = marcada;
}

// The lists of page 156: the one of the radio chosen enabled, the other disabled.
void activa_listas(int radio) {
    kit::activa_campo(kListaPropiedades, radio == kPropiedades);
    kit::activa_campo(kListaMateriales, radio == kMateriales);
}

// Every page and the dialog's own fields from the settings.
void llena_atributos() {
    const AjustesDibujo& a = ajustes_dibujo;
    const SeleccionRaton& s = seleccion_raton;
    static_cast<void>(kit::selecciona_dialogo(kPaginaEstructura));
    kit::pon_casilla(kModeloEstructura, s.MagMostrada == "GEOM" ? 1 : 0);
    kit::pon_casilla(kNumerosNudos, bandera(s.NumerarNudos));
    kit::pon_casilla(kNumerosElementos, bandera(s.NumerarElementos));
    kit::pon_casilla(kApoyos, bandera(a.VerApoyos));
    kit::pon_casilla(kEjesGlobales, bandera(a.EjesGlobales));
    kit::pon_casilla(kEjesLocales, bandera(a.EjesLocales));
    static_cast<void>(kit::selecciona_dialogo(kPaginaPerfiles));
    kit::pon_casilla(kNombresPerfiles, bandera(s.EtiquetarElementos));
    const int radio = s.MagMostrada == "PROP" ? kPropiedades : s.MagMostrada == "MATE" ? kMateriales : kVacio;
    kit::pon_radio(radio);
    const std::vector<std::string> propiedades(kMagnitudesPropiedad.begin(), kMagnitudesPropiedad.end());
    const std::vector<std::string> materiales(kMagnitudesMaterial.begin(), kMagnitudesMaterial.end());
    kit::pon_lista(kListaPropiedades, propiedades, a.IndicePropiedad);
    kit::pon_lista(kListaMateriales, materiales, a.IndiceMaterial);
    activa_listas(radio);
    static_cast<void>(kit::selecciona_dialogo(kPaginaCargas));
    kit::pon_casilla(kMapasColores, bandera(a.VerCargas));
    kit::pon_casilla(kValoresCargas, bandera(a.ValoresCargas));
    static_cast<void>(kit::selecciona_dialogo(kPaginaModelo));
    kit::pon_radio(s.lineal != 0      ? kModeloLineal
                   : s.alambrico != 0 ? kAlambrico
                   : s.solido != 0    ? kSolido
                   : s.puntos != 0    ? kPuntos
                                      : 0);
    kit::pon_casilla(kBordes, bandera(a.SolidoConBordes));
    kit::pon_casilla(kOcultas, bandera(s.ocultas));
    kit::pon_casilla(kIluminacion, bandera(s.iluminacion));
    kit::pon_casilla(kTransparencias, bandera(s.transparencia));
    kit::pon_casilla(kSombreadoPlano, bandera(s.sombreado_plano));
    kit::pon_casilla(kNudosEsfericos, bandera(a.Nudos3D));
    static_cast<void>(kit::selecciona_dialogo(kPaginaElementosFinitos));
    kit::pon_casilla(kMalla, bandera(a.VerMalla));
    kit::pon_casilla(kMallaImplosionada, bandera(a.MallaImplosionada));
    static_cast<void>(kit::selecciona_dialogo(kDialogoVisualizarAtributos));
    kit::pon_entero(kTamanoTextos, std::clamp(a.TamanoTextos, kTamanoMinimo, kTamanoMaximo));
    kit::pon_casilla(kTrueType, bandera(a.TextosTrueType));
}

// The text size, the font switch and one page back into the settings.
void lee_atributos(int pagina) {
    AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    static_cast<void>(kit::selecciona_dialogo(kDialogoVisualizarAtributos));
    int tamano = 0;
    if (kit::lee_entero(kTamanoTextos, tamano) == 0) a.TamanoTextos = tamano;
    lee_casilla(kTrueType, a.TextosTrueType);
    if (kit::selecciona_dialogo(pagina) != 0) return;
    int radio = 0, eleccion = 0, marcada = 0;
    switch (pagina) {
        case kPaginaModelo: {
            s.lineal = s.alambrico = s.solido = s.puntos = a.SolidoConBordes = 0;
            static_cast<void>(kit::lee_radio(kModeloLineal, radio));
            if (radio == kModeloLineal) s.lineal = 1;
            if (radio == kAlambrico) s.alambrico = 1;
            if (radio == kSolido) s.solido = 1;
            if (radio == kPuntos) s.puntos = 1;
            lee_casilla(kBordes, a.SolidoConBordes);
            lee_casilla(kOcultas, s.ocultas);
            lee_casilla(kIluminacion, s.iluminacion);
            lee_casilla(kTransparencias, s.transparencia);
            lee_casilla(kSombreadoPlano, s.sombreado_plano);
            lee_casilla(kNudosEsfericos, a.Nudos3D);
            break;
        }
        case kPaginaElementosFinitos:
            lee_casilla(kMalla, a.VerMalla);
            a.SolidoConBordes = a.VerMalla;
            lee_casilla(kMallaImplosionada, a.MallaImplosionada);
            break;
        case kPaginaCargas:
            lee_casilla(kMapasColores, a.VerCargas);
            lee_casilla(kValoresCargas, a.ValoresCargas);
            break;
        case kPaginaPerfiles:
            lee_casilla(kNombresPerfiles, s.EtiquetarElementos);
            a.EtiquetarElementos = s.EtiquetarElementos;
            static_cast<void>(kit::lee_radio(kPropiedades, radio));
            activa_listas(radio);
            if (radio == kPropiedades) {
                if (kit::lee_eleccion(kListaPropiedades, eleccion) == 0 && eleccion > 0)
                    a.IndicePropiedad = eleccion;
                s.MagMostrada = "PROP";
            } else if (radio == kMateriales) {
                if (kit::lee_eleccion(kListaMateriales, eleccion) == 0 && eleccion > 0)
                    a.IndiceMaterial = eleccion;
                s.MagMostrada = "MATE";
            }
            break;
        case kPaginaEstructura:
            if (kit::lee_casilla(kModeloEstructura, marcada) == 0 && marcada != 0) s.MagMostrada = "GEOM";
            lee_casilla(kNumerosNudos, s.NumerarNudos);
            lee_casilla(kNumerosElementos, s.NumerarElementos);
            lee_casilla(kApoyos, a.VerApoyos);
            lee_casilla(kEjesGlobales, a.EjesGlobales);
            lee_casilla(kEjesLocales, a.EjesLocales);
            a.NumerarNudos = s.NumerarNudos;
            a.NumerarElementos = a.NumerarElementos2 = s.NumerarElementos;
            break;
        default:
            break;
    }
    static_cast<void>(kit::selecciona_dialogo(kDialogoVisualizarAtributos));
}

// "Aplicar": a new shown quantity goes to the drawing, the symbol sizes follow the text size, the model
// is rebuilt and drawn and the data and view menus refreshed.
void aplica(store::Texto<4>& magnitud_aplicada) {
    if (seleccion_raton.MagMostrada != magnitud_aplicada.vista()) {
        ajustes_dibujo.MagnitudModelo = seleccion_raton.MagMostrada;
        magnitud_aplicada = seleccion_raton.MagMostrada;
    }
    view3d::TamanoFlechas(ajustes_dibujo.TamanoTextos);
    PreprocesoModelo();
    ActMenusDatos("Actualizar");
    ActMenusVista("Actualizar");
    static_cast<void>(kit::selecciona_dialogo(kDialogoVisualizarAtributos));
}

}  // namespace

// dia_Deformada = DIAlogo DEFORMADA: dialog 124 "Deformada de la estructura".
//   modo   [in] "DEFE": the deformed-shape factor (the one quantity the dialog sets)
//   minimo, maximo [in] the range of the track bar 1017 and the spinner 1015 (the dispatcher: 0, 1000)
// Blocks:  AjustesDibujo FactorDeformada (a whole number of the range), TamanoPerfiles (put back by
//          "Cancelar"); IESTADO -1 at the frame's close request.
// Notes:   semi-modeless, centred. A factor below 1 on entry is replaced by the automatic one of the
//          shown case (factor_deformada_automatico; unchanged when there is none), drawn at once.
//          A new value of the spinner moves the track bar to it, else a new
//          position of the track bar sets the spinner; either way the factor takes it and the model is
//          rebuilt and drawn at once. "Aceptar" keeps it; "Cancelar" (2) puts back both factors as they
//          were on entry and rebuilds the model.
void dia_Deformada(std::string_view modo, int minimo, int maximo) {
    static_cast<void>(modo);
    AjustesDibujo& a = ajustes_dibujo;
    const float factor = a.FactorDeformada, perfiles = a.TamanoPerfiles;
    int aplicado = static_cast<int>(factor);
    // A model drawn undeformed opens on the factor that shows its deformation (drawn at once): the
    // largest translation a tenth of the model's size.
    if (aplicado <= 0) {
        aplicado = std::clamp(view3d::factor_deformada_automatico(a.CasoMostrado, maximo), 0, maximo);
        if (aplicado > 0) {
            a.FactorDeformada = static_cast<float>(aplicado);
            PreprocesoModelo();
        }
    }
    int posicion = aplicado;
    kit::registra_dialogo(kDialogoDeformada, {"Deformada de la estructura", 200, 70, kCampos124});
    if (kit::carga_dialogo(kDialogoDeformada) != 0) return;
    kit::rango_campo(kDeslizador, minimo, maximo);
    kit::pon_entero(kDeslizador, aplicado);
    kit::rango_campo(kFactor, minimo, maximo);
    kit::pon_entero(kFactor, aplicado);
    kit::activa_tipo(kit::kCampoCambiado, true);
    static_cast<void>(kit::muestra_dialogo(kit::Modo::semimodal, -1, -1, 0));
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(kDialogoDeformada, m);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kBoton && (m.valor1 == kAceptarDeformada || m.valor1 == kit::kBotonCerrar)) {
            if (m.valor1 == kit::kBotonCerrar) {
                a.FactorDeformada = factor;
                a.TamanoPerfiles = perfiles;
                PreprocesoModelo();
                static_cast<void>(kit::selecciona_dialogo(kDialogoDeformada));
            }
            kit::descarga_dialogo();
            return;
        } else if (tipo == kit::kCierre) {
            store::estado_general.IESTADO = -1;
            kit::descarga_dialogo();
            return;
        } else if (tipo == 0 || tipo == kit::kCampoCambiado) {
            int giratorio = aplicado, deslizador = posicion;
            static_cast<void>(kit::lee_entero(kFactor, giratorio));
            static_cast<void>(kit::lee_entero(kDeslizador, deslizador));
            giratorio = std::clamp(giratorio, minimo, maximo);
            int nuevo = 0;
            if (giratorio != aplicado) {
                kit::pon_entero(kDeslizador, giratorio);
                nuevo = giratorio;
            } else if (deslizador != posicion) {
                kit::pon_entero(kFactor, deslizador);
                nuevo = deslizador;
            } else {
                continue;
            }
            aplicado = posicion = nuevo;
            a.FactorDeformada = static_cast<float>(nuevo);
            PreprocesoModelo();
        }
    }
}

// dia_VisualizarAtributos = DIAlogo VISUALIZAR ATRIBUTOS: dialog 168 "Visualizar atributos", pages 170
// "Modelo", 156 "Perfiles", 169 "Cargas", 153 "Estructura", 171 "EF".
// Blocks:  AjustesDibujo and SeleccionRaton as the file header says; IESTADO -1 at the frame's close.
// Notes:   modeless at (50, 200), waiting for each message. A value changed in place (or a page chosen)
//          reads the text size, the font switch and the page it belongs to into the settings; moving from
//          one field into a button is a push of that button. "Aplicar" draws with the settings; "Cancelar"
//          puts back what the dialog found on entry (the shown quantity and its switches, the numbering
//          switches, supports, axes, loads, load values, spherical nodes, text size) and shows it again;
//          the close box does the same and ends; "Salir" ends. The routine also ends when a redraw
//          handled for the other windows leaves the state word not 0.
void dia_VisualizarAtributos() {
    registra_atributos();
    const Copias entrada = copias();
    ajustes_dibujo.Nudos3DPrevio = ajustes_dibujo.Nudos3D;
    if (kit::carga_dialogo(kDialogoVisualizarAtributos) != 0) return;
    llena_atributos();
    kit::activa_tipo(kit::kCampoCambiado, true);
    kit::activa_tipo(kit::kPestana, true);
    static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, 50, 200, 0));
    store::Texto<4> magnitud_aplicada = entrada.magnitud;
    int pagina = kPaginaModelo;
    const auto termina = [] {
        static_cast<void>(kit::selecciona_dialogo(kDialogoVisualizarAtributos));
        kit::descarga_dialogo();
    };
    for (;;) {
        static_cast<void>(kit::selecciona_dialogo(kDialogoVisualizarAtributos));
        kit::Mensaje m;
        const int tipo = kit::espera_mensaje(m);
        int boton = 0;
        if (tipo == kit::kPestana) {
            pagina = m.valor1;
            lee_atributos(pagina);
        } else if (tipo == kit::kCampoCambiado) {
            if (std::ranges::find(kPaginas, m.dialogo) != kPaginas.end()) pagina = m.dialogo;
            if (m.valor1 == 0 || m.valor1 == m.valor2)
                lee_atributos(pagina);
            else
                boton = m.valor2;
        } else if (tipo == kit::kBoton) {
            boton = m.valor1;
        } else if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
            if (store::estado_general.IESTADO != 0) return termina();
        } else if (tipo == kit::kCierre) {
            store::estado_general.IESTADO = -1;
            return termina();
        }
        if (boton == kAplicar) {
            aplica(magnitud_aplicada);
        } else if (boton == kCancelar || boton == kit::kBotonCerrar) {
            restaura(entrada);
            if (boton == kit::kBotonCerrar) return termina();
            llena_atributos();
        } else if (boton == kSalir) {
            return termina();
        }
    }
}

}  // namespace app
