// view3d/titulos.cpp: the texts over the model window: the ten title lines that say what is shown and in
// which units (TextoInfoModel), the window title and the information lines at the top left
// (TituloModelo), the logo letters and the user name in the corners (TextoEsquina). Drawn in window
// pixels over the drawing rectangle by the drawing driver; they leave the heights they took for the
// quick redraw's scissor box. Calls the texts, the load-case query and the kit (window title, user).
// Blocks: reads SeleccionRaton, AjustesDibujo, EstadoModelo, EstadoNoLineal, ControlProblema (unit
//         labels), ParamsAnalisis; writes AjustesDibujo.LineasTitulo and DibujoVentana (margins).
#include <string>
#include <string_view>
#include <vector>

#include "model/cargas.h"
#include "model/estado.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "platform/os/os.h"
#include "store/store.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/cargas_diagramas.h"
#include "view3d/paletas.h"
#include "view3d/textos.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

namespace {

constexpr int kIconoModelo = 2002;
constexpr std::string_view kDesplazamientos[] = {"Desplazamientos eje X", "Desplazamientos eje Y",
                                                 "Desplazamientos eje Z", "Giros eje X",
                                                 "Giros eje Y",           "Giros eje Z"};
constexpr std::string_view kFuerzas[] = {"Fuerzas eje X",  "Fuerzas eje Y",  "Fuerzas eje Z",
                                         "Momentos eje X", "Momentos eje Y", "Momentos eje Z"};
constexpr std::string_view kEsfuerzos[] = {
    "Esfuerzos axiales", "Esfuerzos cortantes eje local y", "Esfuerzos cortantes eje local z",
    "Momentos torsores", "Momentos flectores eje local y",  "Momentos flectores eje local z"};
constexpr std::string_view kTensionesBarras[] = {"Tensiones Normales x", "Pandeos plano 1",
                                                 "Pandeos plano 2",      "Tensiones tang. xy",
                                                 "Tensiones tang. xz",   "Tensiones equiv. VM"};
constexpr std::string_view kTensionesPlanos[] = {"Sigma x", "Sigma y", "Tau xy", "Sigma 1",  "Sigma 2",
                                                 "Sigma 3", "Tau Max", "Angulo", "VonMises", "Ener.Def"};
constexpr std::string_view kPropiedades[] = {"Areas sección transversal",
                                             "Areas efectivas a cortante eje y",
                                             "Areas efectivas a cortante eje z",
                                             "Inercias eje x",
                                             "Inercias eje y",
                                             "Inercias eje z",
                                             "Productos de inercia ejes yz",
                                             "Módulos torsión eje x",
                                             "Módulos resistentes eje y",
                                             "Módulos resistentes eje z",
                                             "Momentos de inercia ejeP m",
                                             "Momentos de inercia",
                                             "Anchuras del perfil",
                                             "Alturas del perfil",
                                             "Diámetros exteriores tubo",
                                             "Espesores tubo"};
constexpr std::string_view kMateriales[] = {"Módulos de elasticidad longitudinal",
                                            "Módulos de elasticidad transversal",
                                            "Coeficientes de Poisson",
                                            "Pesos específicos",
                                            "Coeficientes de dilatación térmica",
                                            "Limites elásticos para pandeo"};

template <std::size_t N>
bool en_rango(int k, const std::string_view (&)[N]) {
    return k >= 1 && k <= static_cast<int>(N);
}

std::string u(const store::Texto<6>& etiqueta) { return std::string(etiqueta.recortado()); }

bool es(std::string_view a, std::string_view b) { return store::iguales(a, b); }

// Pixels over the drawing rectangle: identity model-view, projection and viewport over MarcoDibujo; the
// depth test off (texts do not hide the model drawn after them). Undone by fin_pixeles.
void inicio_pixeles() {
    const auto& r = dibujo_ventana.MarcoDibujo;
    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT);
    glDisable(GL_DEPTH_TEST);
    apila_pixeles(r);
}
void fin_pixeles() {
    desapila_pixeles();
    glPopAttrib();
}

}  // namespace

// TextoInfoModel = TEXTO de INFOrmación del MODELo: the ten title lines (200 characters) for a quantity.
//   magnitud [in] "GEOM", "MATE", "PROP", "DESP", "FUNU", "REAC", "ESFU", "TENS", "REST"
// Blocks:  line 1 the case ("EC Simple ", "EC Combinado ", "EC Envolvente " and the quantity's case in 3
//          columns, ": " and its title when the titles exist; blank for a case beyond the envelopes);
//          a special design problem (IDPU not "TOEF") keeps line 1, its drawing's title, and has no
//          other line, whatever the quantity; line 2 the non-linear state when
//          iterations were made; then the quantity's line (unit labels of ControlProblema), the loads'
//          line when loads are shown, the result's line, "Escala de diagramas: 1 " + the length unit
//          + " = " + the value one length unit of ordinate stands for and the quantity's unit, when
//          the last diagrams drawn had ordinates, and "Factor de amplificación de desplazamientos: "
//          with FactorDeformada (I4) when it is above 0.
// Notes:   a failed restriction query shows "En TextoInfoModel" (SEGUIR) and leaves IESTADO 1.
void TextoInfoModel(std::string_view magnitud) {
    AjustesDibujo& a = ajustes_dibujo;
    auto& lineas = a.LineasTitulo;
    for (std::size_t k = 1; k < lineas.size(); ++k) lineas[k] = "";
    // A special design problem's drawing is its geometry whatever quantity is chosen, and it has no load
    // cases: line 1 keeps the title its drawing gave ("Geometría").
    if (!(store::control_problema.IDPU == "TOEF")) return;
    lineas[0] = "";
    const model::EstadoModelo& m = model::estado_modelo;
    const auto& e = store::control_problema.etiquetas;
    const int c = caso_de_magnitud(magnitud);
    const std::string caso = fileio::edita_i(c, 3);
    std::string primera;
    if (c <= m.NECS)
        primera = "EC Simple " + caso;
    else if (c <= m.NECS + m.NECC)
        primera = "EC Combinado " + caso;
    else if (c <= m.NECS + m.NECC + m.NECE)
        primera = "EC Envolvente " + caso;
    // a case without a title, or not found in the titles, shows its number alone
    if (!primera.empty() && store::EXISTE_B(model::kTihc)) {
        const std::string titulo = model::titulo_caso(c);
        if (!titulo.empty()) primera += ": " + titulo;
    }
    lineas[0] = primera;
    int n = 1;
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    if (store::params_analisis.TIPAN == "NOLI" && nl.NITER > 0) {
        lineas[1] = "Análisis No Lineal, incremento de carga:" + fileio::edita_i(nl.NINCR, 4) + "/" +
                    fileio::edita_i(store::params_analisis.NINC, 4) +
                    ", iteración:" + fileio::edita_i(nl.NITER, 4) +
                    ", factor de carga acumulado:" + fileio::edita_f(nl.FACACU, 10, 6);
        n = 2;
    }
    auto siguiente = [&](const std::string& texto) {
        if (n < static_cast<int>(lineas.size())) lineas[static_cast<std::size_t>(n++)] = texto;
    };
    std::string unidad;  // of the quantity's values, which the diagrams' scale states
    // the quantity's line: its name and unit, and what follows the unit
    auto con_unidad = [&](std::string_view nombre, const store::Texto<6>& etiqueta,
                          std::string_view resto = "") {
        unidad = u(etiqueta);
        siguiente(std::string(nombre) + " (" + unidad + std::string(resto) + ")");
    };
    if (es(magnitud, "GEOM")) {
        siguiente("Geometría (" + u(e.ETQ_LONG) + ")");
    } else if (es(magnitud, "MATE")) {
        if (en_rango(a.IndiceMaterial, kMateriales))
            con_unidad(kMateriales[a.IndiceMaterial - 1], e.ETQ_MAT[a.IndiceMaterial - 1]);
    } else if (es(magnitud, "PROP")) {
        if (en_rango(a.IndicePropiedad, kPropiedades))
            con_unidad(kPropiedades[a.IndicePropiedad - 1], e.ETQ_PROP[a.IndicePropiedad - 1]);
    }
    if (a.VerCargas != 0 && c <= m.NECS + m.NECC)
        siguiente("Cargas aplicadas (" + u(e.ETQ_FUER) + ", " + u(e.ETQ_LONG) + ", " + u(e.ETQ_TEMP) + ")");
    if (es(magnitud, "DESP")) {
        const int k = a.ComponenteDesplazamientos;
        if (k == 0)
            con_unidad("Desplazamientos |D|", e.ETQ_DESP[0]);
        else if (en_rango(k, kDesplazamientos))
            con_unidad(kDesplazamientos[k - 1], e.ETQ_DESP[k - 1]);
    } else if (es(magnitud, "FUNU") || es(magnitud, "REAC")) {
        const bool funu = es(magnitud, "FUNU");
        const int k = funu ? a.ComponenteFuerzasNudos : a.ComponenteReacciones;
        if (en_rango(k, kFuerzas))
            siguiente((funu ? "Fuerzas en nudos: " : "Reacciones: ") + std::string(kFuerzas[k - 1]) + " (" +
                      u(e.ETQ_FNUD[k - 1]) + ")");
    } else if (es(magnitud, "ESFU")) {
        const int k = a.ComponenteEsfuerzos;
        if (m.HAYBNAE != 0 && m.HAYBNRE == 0 && k == 2)
            con_unidad("Densidad de energía de deformación", e.ETQ_TEN);
        else if (en_rango(k, kEsfuerzos))
            con_unidad(kEsfuerzos[k - 1], e.ETQ_ESF[k - 1], k == 1 ? ", tracción +" : "");
    } else if (es(magnitud, "TENS")) {
        const int k = a.ComponenteTensiones;
        const bool planos = m.HAYEPTP != 0 || m.HAYEPDP != 0;
        if (!planos && en_rango(k, kTensionesBarras))
            con_unidad(kTensionesBarras[k - 1], e.ETQ_TEN);
        else if (planos && en_rango(k, kTensionesPlanos))
            con_unidad(kTensionesPlanos[k - 1], e.ETQ_TEN);
    } else if (es(magnitud, "REST")) {
        store::Texto<4> tipo;
        if (ganchos_vista.TipoRestriccion && ganchos_vista.TipoRestriccion(tipo) != 0) {
            store::AVISOS("SEGUIR", kEnTextoInfoModel);
            store::estado_general.IESTADO = 1;
            return;
        }
        siguiente(tipo == "PAND" ? "Restricciones de tensión/pandeo" : "Restricciones de tensión");
    }
    // The ordinates of the line and solid diagrams: how much one length unit of the drawing stands for.
    // The line is there whenever the diagrams will draw ordinates, so that the title's height is known
    // before the view is framed; its value is the last drawing's ("..." before the first).
    if (diagramas_con_ordenadas()) {
        const float escala = factores_diagrama.EscalaDibujada;
        const std::string valor =
            escala > 0.0f ? texto_valor_diagrama(1.0 / static_cast<double>(escala), 0.0) : "...";
        siguiente("Escala de diagramas: 1 " + u(e.ETQ_LONG) + " = " + valor +
                  (unidad.empty() ? "" : " " + unidad));
    }
    if (a.FactorDeformada > 0.0f)
        siguiente("Factor de amplificación de desplazamientos: " +
                  fileio::edita_i(static_cast<std::int64_t>(a.FactorDeformada), 4));
}

namespace {

// The title lines drawn, in order: line 1 when not blank, then lines 2.. while not blank.
std::vector<std::string_view> lineas_dibujadas() {
    std::vector<std::string_view> lineas;
    const auto& titulo = ajustes_dibujo.LineasTitulo;
    for (std::size_t k = 0; k < titulo.size(); ++k) {
        const std::string_view l = titulo[k].recortado();
        if (l.empty() && k == 0) continue;
        if (l.empty()) break;
        lineas.push_back(l);
    }
    return lineas;
}

}  // namespace

// MideTituloModelo: the title lines (TextoInfoModel), the window title "Modelo (v" + the first model
// window's handle (I2) + ") - " + line 1, and AltoCabecera := 22.5 + 18 x the lines to draw; nothing is
// drawn. The drawing pass calls it before the view is framed, which keeps the model below the title.
// Blocks:  writes DibujoVentana.AltoCabecera, AjustesDibujo.LineasTitulo (TextoInfoModel).
void MideTituloModelo() {
    TextoInfoModel(seleccion_raton.MagMostrada.vista());
    if (const int v = ventanas_modelo.modelo[0]; v >= 0) {
        const int anterior = kit::ventana_actual();
        if (kit::selecciona_ventana(v) == 0) {
            kit::titulo_ventana("Modelo (v" + fileio::edita_i(v, 2) + ") - " +
                                    std::string(ajustes_dibujo.LineasTitulo[0].vista()),
                                kIconoModelo);
            if (anterior >= 0) static_cast<void>(kit::selecciona_ventana(anterior));
        }
    }
    dibujo_ventana.AltoCabecera = 22.5f + 18.0f * static_cast<float>(lineas_dibujadas().size());
}

// TituloModelo = TITULO del MODELO: the title measured again (MideTituloModelo), now with the values of
// this drawing (the diagrams' scale), and its lines drawn at x = X0 + 6.75, y = Y1 - 15 - 18 x (the lines
// drawn before) in the title colour (GRIS-O), 15-pixel characters.
// Notes:   the model window is a pane of the frame, whose title no window manager shows: line 1 (the
//          case shown, or the special problem's "Geometría") is drawn over the model as well, so that
//          the user sees which case every diagram and map is of. Drawn without lighting, with bitmap
//          fonts; both are given back.
void TituloModelo() {
    AjustesDibujo& a = ajustes_dibujo;
    const std::int32_t truetype = a.TextosTrueType;
    a.TextosTrueType = 0;
    inicio_pixeles();
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    const auto& r = dibujo_ventana.MarcoDibujo;
    PkM_creaFuente(3, a.ColorFuente2, 1, 4, 0.0f, 15.0f / (r[3] - r[2]), 0.45f);
    MideTituloModelo();
    float y = r[3] - 15.0f;
    for (const std::string_view l : lineas_dibujadas()) {
        Texto2D(r[0] + 0.45f * 15.0f, y, l);
        y -= 18.0f;
    }
    fin_pixeles();
    parte_iluminacion();
    a.TextosTrueType = truetype;
}

// TextoEsquina = TEXTO de ESQUINA: the logo letters "p" (VERDE-M) and "k" (CIANO-M), bold sans, 33
// pixels, the first at (X1 - 24.75, Y1 - 28.05) and the second 19.8 pixels further right (AltoLogo :=
// 57.75); with TextosEsquina the user name, right-justified at (AnchoVentana - 4 l, 6 l), l = 0.2
// MargenVentana, 0.02 H high in AZUL-B (AltoPie := 0.017 H, H = Y1 - Y0).
void TextoEsquina() {
    AjustesDibujo& a = ajustes_dibujo;
    DibujoVentana& d = dibujo_ventana;
    const std::int32_t truetype = a.TextosTrueType;
    a.TextosTrueType = 0;
    inicio_pixeles();
    parte_iluminacion();
    const auto& r = d.MarcoDibujo;
    const float H = r[3] - r[2];
    const Paleta& p = paleta;
    PkM_creaFuente(31, p.VerdeM, 3, 4, 0.0f, 33.0f / H, 0.5f);
    const float x = r[1] - 1.5f * 0.5f * 33.0f, y = r[3] - 0.85f * 33.0f;
    Texto2D(x, y, "p");
    PkM_creaFuente(31, p.CianoM, 3, 4, 0.0f, 33.0f / H, 0.5f);
    Texto2D(x + 1.2f * 0.5f * 33.0f, y, "k");
    d.AltoLogo = 1.75f * 33.0f;
    if (d.TextosEsquina != 0) {
        const float l = 0.2f * d.MargenVentana;
        store::Texto<40> usuario;
        usuario = os::nombre_usuario();
        TextoEscalado3D(d.AnchoVentana - 4.0f * l, 6.0f * l, 0.0f, 0.02f * H, p.AzulB, 0.5f,
                        usuario.recortado(), "Derecha");
        d.AltoPie = 0.017f * H;
    }
    fin_pixeles();
    parte_iluminacion();
    a.TextosTrueType = truetype;
}

}  // namespace view3d
