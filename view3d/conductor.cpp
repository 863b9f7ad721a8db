// view3d/conductor.cpp: the model drawing driver: the build when needed and the drawing of every model
// window in its layers (corner texts, the model list, loads, numbers and labels, diagrams, the grid of
// points, the legend, the title), the projection and the model list (VISTASMODEL), the lighting, the
// drawing rectangle from the window size, the display reset and the numbering attributes' reset.
// Called by the frame after loads, analyses and view commands (PreprocesoModelo), on redraws and resizes
// (DibujoModelo, AjustaVentanaModelo) and at start-up and model loads (IniVisualizacion); calls the
// display-model build, the named views, the drawing Parts of the view and the kit's GL contexts.
// Blocks: DibujoVentana, GanchosVista (owned here); AjustesDibujo, SeleccionRaton, VentanasModelo,
//         ParamsInteraccion, Paleta; IESTADO.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/estado.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/pi.h"
#include "store/store.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/cargas_diagramas.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"
#include "view3d/primitivas.h"
#include "view3d/seleccion.h"
#include "view3d/textos.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

DibujoVentana dibujo_ventana;
GanchosVista ganchos_vista;

namespace {

constexpr int kPanelProgreso = 6;
constexpr int kPanelRejilla = 3;
constexpr std::int32_t kTipoPuntoRejilla = 1500;

void menus(const std::function<void(std::string_view)>& gancho) {
    if (gancho) gancho("Actualizar");
}

bool hay_diagramas() {
    const AjustesDibujo& a = ajustes_dibujo;
    return a.EstiloSolido != 0 || a.EstiloLineal != 0 || a.EstiloGraduado != 0;
}

// The decorations of one window (step 4.5 of the drawing pass): loads, numbers and labels, diagrams, the
// grid, the legend and the title, whose height was measured before the view was framed (pasada_dibujo).
void decoraciones() {
    const AjustesDibujo& a = ajustes_dibujo;
    const DibujoVentana& d = dibujo_ventana;
    if (ganchos_vista.RepCargas)
        ganchos_vista.RepCargas();
    else
        RepCargas();
    if (a.NumerarNudos != 0 || d.PickNudos != 0) MNUMPU("TODO", "NUME");
    if (a.EtiquetarNudos != 0) MNUMPU("TODO", "ETIQ");
    if (a.NumerarElementos != 0 || d.PickElementos != 0) MNUMEL("TODO", "NUME");
    if (a.EtiquetarElementos != 0) MNUMEL("TODO", "ETIQ");
    if (ganchos_vista.RepDiagramas)
        ganchos_vista.RepDiagramas("Activos");
    else
        RepDiagramas("Activos");
    RejillaPuntos();
    RangoCol();
    TituloModelo();
}

// The drawing pass over every model window.
void pasada_dibujo() {
    DibujoVentana& d = dibujo_ventana;
    const VentanasModelo& v = ventanas_modelo;
    if (v.modelo[0] < 0) return;
    if (d.dibujando != 0) {
        d.redibujo_aplazado = 1;
        return;
    }
    d.dibujando = 1;
    store::EscBarraEstado(kPanelProgreso, "TEXTO", "Dibujo del modelo ...", 0);
    menus(ganchos_vista.ActMenusModelo);
    if (!(seleccion_raton.MagMostrada == "GEOM") && !hay_diagramas()) ajustes_dibujo.EstiloGraduado = 1;
    const int n = std::clamp(v.n_modelo, 1, static_cast<int>(v.modelo.size()));
    for (int i = 1; i <= n; ++i) {
        const int w = v.modelo[static_cast<std::size_t>(i - 1)];
        if (w < 0) continue;
        if (!ContextoVentanaModelo(w) || kit::selecciona_gl(w) != 0) continue;
        const Paleta& p = paleta;
        const int fondo = p.FondoM.numero;
        glClearColor(p.RojoColores(fondo), p.VerdeColores(fondo), p.AzulColores(fondo), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kit::descarta_cuadro_gl(w);  // a frame kept from an earlier drawing is cleared away
        if (d.PasadaSeleccion == 0) {
            // the margins the model keeps out of, known before the view is framed in what they leave
            TextoEsquina();
            MideTituloModelo();
            d.AnchoLeyenda = ancho_leyenda();
        }
        VISTASMODEL();
        if (d.PasadaSeleccion == 0) decoraciones();
        d.dibujando = 0;
        RedibujaGL(0, -1, 1);
        d.dibujando = 1;
    }
    d.ModeloDibujado = 1;
    menus(ganchos_vista.ActMenusVista);
    menus(ganchos_vista.ActMenusModelo);
    store::EscBarraEstado(kPanelProgreso, "TEXTO", "Fin de Dibujo del modelo", 0);
    d.dibujando = 0;
    if (d.redibujo_aplazado != 0) {
        d.redibujo_aplazado = 0;
        RedibujaGL(1, -1, 1);
    }
}

}  // namespace

// PreprocesoModelo = PREPROCESO del MODELO: the display model built when needed (PreparaModelo), then
// every model window drawn as DibujoModelo does; the busy cursor meanwhile, the previous one after.
// Notes:   nothing without a loaded model (HAYMODELO) or a model window; no drawing after a failed build.
//          With aplaza_modelo while the kit keeps off-screen frames (a headless run), nothing is built
//          or drawn: AplazaModelo keeps what cannot wait and CompletaModeloAplazado does the rest when
//          the pixels or the view are wanted. Nobody sees the window meanwhile, and a large model's
//          build and lists cost a batch run more than some of its analyses.
void PreprocesoModelo() {
    if (model::estado_modelo.HAYMODELO == 0 || ventanas_modelo.modelo[0] < 0) return;
    if (dibujo_ventana.aplaza_modelo != 0 && kit::cuadros_aplazados()) {
        AplazaModelo();
        return;
    }
    dibujo_ventana.modelo_aplazado = 0;
    const int cursor = kit::cursor();
    kit::fija_cursor(kCursorOcupado);
    PreparaModelo();
    if (store::estado_general.IESTADO == 0) pasada_dibujo();
    kit::fija_cursor(cursor);
}

// CompletaModeloAplazado: PreprocesoModelo's build and drawing, put off, now; the current kit window and
// GL context are left as they were (the caller may be reading another window's pixels).
// Notes:   nothing when none waits, or when the model or its window went meanwhile.
void CompletaModeloAplazado() {
    DibujoVentana& d = dibujo_ventana;
    if (d.modelo_aplazado == 0) return;
    d.modelo_aplazado = 0;
    if (model::estado_modelo.HAYMODELO == 0 || ventanas_modelo.modelo[0] < 0) return;
    const int ventana = kit::ventana_actual();
    const int contexto = kit::ventana_gl_actual();
    const std::int32_t aplaza = d.aplaza_modelo;
    d.aplaza_modelo = 0;
    PreprocesoModelo();
    d.aplaza_modelo = aplaza;
    if (kit::ventana_gl_actual() != contexto && (contexto == 0 || kit::tiene_contexto_gl(contexto)))
        static_cast<void>(kit::selecciona_gl(contexto));
    if (ventana >= 0 && kit::ventana_actual() != ventana) static_cast<void>(kit::selecciona_ventana(ventana));
}

// DibujoModelo = DIBUJO del MODELO: every model window drawn from the display model that exists: the
// background FondoM, the corner texts, the title and the legend's width (the margins the model keeps out
// of), VISTASMODEL, the decorations (loads, numbers and labels by their switches or the picking switches,
// diagrams, grid, legend), then the lists called and the frame swapped (RedibujaGL 0). A result shown
// with no diagram mode turns EstiloGraduado on. A picking pass draws neither texts nor decorations.
// ModeloDibujado := 1; status panel 6 "Dibujo del modelo ..." and "Fin de Dibujo del modelo". Asked while
// a drawing is in progress, it waits for its end; a build put off (CompletaModeloAplazado) is done
// instead.
void DibujoModelo() {
    if (dibujo_ventana.modelo_aplazado != 0) return CompletaModeloAplazado();
    pasada_dibujo();
}

// VISTASMODEL = VISTAS del MODELO: viewport and projection of the model's rectangle (ProyeccionVista),
// the model into list 2302 between IluminacionGL "Activar" and "Desactivar", the model axes (list 2303)
// when EjesGlobales.
// Blocks:  ReiniciarVista: the named view, the view angles and the fit again, then 0; else, after the
//          window changed size (reajuste_pendiente), the fit again of a view nobody moved since its fit
//          (reajusta_vista). A deformed
//          finite-element model (FactorDeformada > 0) is built again for the drawing:
//          with NoDeformada first the undeformed one in the line model, then the deformed one (drawn with
//          NoDeformada held 0).
// Store:   the display model may be rebuilt (may move arrays). Prefix "########" meanwhile.
void VISTASMODEL() {
    const store::PrefijoPrestado prefijo("####", "####");
    if (prefijo.estado() != 0) store::ERRIRR("VISTASMODEL");
    SeleccionRaton& s = seleccion_raton;
    AjustesDibujo& a = ajustes_dibujo;
    if (s.ReiniciarVista != 0) {
        VistasPredefinidas();
        AngulosVista();
        ajusta_vista_a_ventana();
        s.ReiniciarVista = 0;
    } else if (dibujo_ventana.reajuste_pendiente != 0) {
        reajusta_vista();
    }
    dibujo_ventana.reajuste_pendiente = 0;
    ProyeccionVista();
    glMatrixMode(GL_MODELVIEW);
    glNewList(kListaModelo, GL_COMPILE);
    IluminacionGL("Activar");
    if (store::control_problema.IDPU == "TOEF" && a.FactorDeformada > 0.0f) {
        if (a.NoDeformada != 0) {
            const std::int32_t solido = s.solido, lineal = s.lineal;
            s.solido = 0;
            s.lineal = 1;
            const float factor = a.FactorDeformada;
            a.FactorDeformada = 0.0f;
            CreaModeloDibujo();
            a.FactorDeformada = factor;
            mDiModel();
            s.solido = solido;
            s.lineal = lineal;
        }
        CreaModeloDibujo();
    }
    const std::int32_t no_deformada = a.NoDeformada;
    if (store::control_problema.IDPU == "TOEF" && a.FactorDeformada > 0.0f) a.NoDeformada = 0;
    mDiModel();
    a.NoDeformada = no_deformada;
    glEndList();
    IluminacionGL("Desactivar");
    if (a.EjesGlobales != 0) EjesModelo("Modelo");
}

// ProyeccionVista: the viewport of the model's rectangle (rectangulo_modelo, w x h pixels) and the
// projection of the view.
// Orthographic (Ortogonal 1), by the framed width (AnchoEncuadre / w >= AltoEncuadre / h): W =
// FactorEncuadre AnchoEncuadre, glOrtho(-W/2, W/2, -(h/w) W/2, (h/w) W/2, near, far), LongPorPixel = W / w
// / EscalaX; else by the height likewise (EscalaY). Perspective: fovy = FactorEncuadre x angle in degrees,
// LongPorPixel = D fovy / h / EscalaX (D DistCamara). The depth range holds the model's sphere as the view
// puts it: its centre the target (MotivoVista, at depth -TraslZ), its radius twice radio_modelo (room for
// loads, diagrams and deformed shapes) times the largest scale, so that no turn and no zoom cuts the
// model (a fixed range about the camera's distance cut away half of a turned portal frame's beam).
// Orthographic: that sphere and d = 100 W/2 more on each side; perspective: from the sphere's near side
// (at least a thousandth of its far side) to its far side.
void ProyeccionVista() {
    const std::array<float, 4> r = rectangulo_modelo();
    ViewportModelo(r[0], r[1], r[2], r[3]);
    AjustesDibujo& a = ajustes_dibujo;
    const double w = std::max(1.0, static_cast<double>(r[1] - r[0]));
    const double h = std::max(1.0, static_cast<double>(r[3] - r[2]));
    const EstadoVista& v = params_interaccion.vista;
    const double escala = std::max({std::fabs(v.EscalaX), std::fabs(v.EscalaY), std::fabs(v.EscalaZ)});
    const double radio = 2.0 * radio_modelo() * escala, centro = -v.TraslZ;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (a.Ortogonal == 1) {
        const CampoVisible c = campo_visible();
        const double d = 100.0 * (c.por_ancho ? c.ancho : c.alto) / 2.0;
        a.LongPorPixel = static_cast<float>(c.por_ancho ? c.ancho / w / v.EscalaX : c.alto / h / v.EscalaY);
        glOrtho(-c.ancho / 2.0, c.ancho / 2.0, -c.alto / 2.0, c.alto / 2.0, centro - radio - d,
                centro + radio + d);
    } else {
        const double D = seleccion_raton.DistCamara;
        double angulo = 0.0;
        PKM_ANGULO("COGER", angulo);
        const double fovy = a.FactorEncuadre * angulo * 180.0 / store::kPi;
        const double lejos = std::max(centro + radio, 1e-6 * std::max(D, 1.0));
        gluPerspective(fovy, w / h, std::max(centro - radio, 1e-3 * lejos), lejos);
        a.LongPorPixel = static_cast<float>(D * fovy / h / v.EscalaX);
    }
    glMatrixMode(GL_MODELVIEW);
}

// campo_visible: the part of the picture plane the model's rectangle (w x h pixels) shows at scale 1,
// in model units. Orthographic, by the framed width when AnchoEncuadre / w >= AltoEncuadre / h: the width
// FactorEncuadre AnchoEncuadre and the height (h / w) times it; else by the height likewise. Perspective:
// at the camera distance D, the height 2 D tan(fovy / 2) with fovy = FactorEncuadre x angle, the width
// (w / h) times it.
CampoVisible campo_visible() {
    const AjustesDibujo& a = ajustes_dibujo;
    const std::array<float, 4> r = rectangulo_modelo();
    const double w = std::max(1.0, static_cast<double>(r[1] - r[0]));
    const double h = std::max(1.0, static_cast<double>(r[3] - r[2]));
    if (a.Ortogonal != 1) {
        double angulo = 0.0;
        PKM_ANGULO("COGER", angulo);
        const double alto = 2.0 * seleccion_raton.DistCamara * std::tan(a.FactorEncuadre * angulo / 2.0);
        return {alto * w / h, alto, false};
    }
    if (a.AnchoEncuadre / w >= a.AltoEncuadre / h) {
        const double ancho = a.FactorEncuadre * a.AnchoEncuadre;
        return {ancho, ancho * h / w, true};
    }
    const double alto = a.FactorEncuadre * a.AltoEncuadre;
    return {alto * w / h, alto, false};
}

std::array<float, 4> rectangulo_modelo() {
    const DibujoVentana& d = dibujo_ventana;
    const auto& r = d.MarcoDibujo;
    const float x1 = std::max(r[0] + 1.0f, r[1] - d.AnchoLeyenda);
    const float y0 = r[2] + d.AltoPie;
    const float y1 = std::max(y0 + 1.0f, r[3] - std::max(d.AltoCabecera, d.AltoLogo));
    return {r[0], x1, y0, y1};
}

// parte_iluminacion: with SeleccionRaton.iluminacion GL_LIGHTING, GL_LIGHT0 (ambient and diffuse 0.8,
// specular 1, position (1, 1, 1, 1)), colour material GL_FRONT ambient and diffuse, shininess 40; without
// it the three off.
void parte_iluminacion() {
    if (seleccion_raton.iluminacion == 0) {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glDisable(GL_COLOR_MATERIAL);
        return;
    }
    constexpr GLfloat kAmbiente[] = {0.8f, 0.8f, 0.8f, 1.0f};
    constexpr GLfloat kDifusa[] = {0.8f, 0.8f, 0.8f, 1.0f};
    constexpr GLfloat kEspecular[] = {1.0f, 1.0f, 1.0f, 1.0f};
    constexpr GLfloat kPosicion[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbiente);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kDifusa);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kEspecular);
    glLightfv(GL_LIGHT0, GL_POSITION, kPosicion);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glMaterialf(GL_FRONT, GL_SHININESS, 40.0f);
}

// IluminacionGL = ILUMINACION GL: "Activar": blend function SRC_ALPHA, ONE_MINUS_SRC_ALPHA, blending on and
// AlfaTransparencia 0.8 with transparency, flat or smooth shading, the depth test (LESS, clear 1, range
// 0..1) with hidden lines or solid diagrams shown, else the depth test off, then the lighting part;
// "Desactivar": blending off and alpha 0 with transparency, depth test off with hidden lines or solid
// diagrams; another word: nothing.
// Notes:   solid diagrams hide what lies behind them on every redraw, not only on the one that chose them;
//          and the model list turns the depth test off when it is not wanted, so that what a list drawn
//          earlier left in the context does not decide the picture.
void IluminacionGL(std::string_view modo) {
    SeleccionRaton& s = seleccion_raton;
    const bool ocultas = s.ocultas != 0 || ajustes_dibujo.EstiloSolido != 0;
    if (store::iguales(modo, "Activar")) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (s.transparencia != 0) {
            glEnable(GL_BLEND);
            s.AlfaTransparencia = 0.8f;
        }
        glShadeModel(s.sombreado_plano != 0 ? GL_FLAT : GL_SMOOTH);
        if (ocultas) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glClearDepth(1.0);
            glDepthRange(0.0, 1.0);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        parte_iluminacion();
    } else if (store::iguales(modo, "Desactivar")) {
        if (s.transparencia != 0) {
            glDisable(GL_BLEND);
            s.AlfaTransparencia = 0.0f;
        }
        if (ocultas) glDisable(GL_DEPTH_TEST);
    }
}

namespace {

// Model window n's client size, margin and drawing rectangle; its GL context made (when `crea`) or
// resized (when it has one) to that size. The current window is kept.
void ajusta_ventana(int n, bool crea) {
    if (n < 1 || n > static_cast<int>(ventanas_modelo.modelo.size())) return;
    const int ventana = ventanas_modelo.modelo[static_cast<std::size_t>(n - 1)];
    if (ventana < 0) return;
    const int anterior = kit::ventana_actual();
    if (kit::selecciona_ventana(ventana) != 0) return;
    const kit::Medidas m = kit::medidas_ventana();
    DibujoVentana& d = dibujo_ventana;
    const auto w = static_cast<float>(m.ancho), h = static_cast<float>(m.alto);
    if (w != d.AnchoVentana || h != d.AltoVentana) d.reajuste_pendiente = 1;
    d.AnchoVentana = w;
    d.AltoVentana = h;
    d.MargenVentana = (w + h) * 0.005f * 0.5f;
    const float s = (w + h) * 0.001f * 0.5f;
    d.MarcoDibujo = {s, w - s, s, h - s};
    if (m.ancho >= 1 && m.alto >= 1 && (crea || kit::tiene_contexto_gl(ventana)))
        static_cast<void>(kit::crea_contexto_gl(ventana, m.ancho, m.alto));
    if (anterior >= 0) static_cast<void>(kit::selecciona_ventana(anterior));
}

}  // namespace

// AjustaVentanaModelo = AJUSTA la VENTANA del MODELO: model window n's client size (AnchoVentana,
// AltoVentana), MargenVentana = (w + h) 0.0025, the drawing rectangle MarcoDibujo = (s, w - s, s, h - s)
// with s = (w + h) 0.0005, and its GL context made or resized to w x h. The current window is kept. A
// new size sets reajuste_pendiente: the next drawing fits the view again unless the user moved it.
// Notes:   while the model's drawing is put off (a headless run) a window without a context gets none
//          yet: the software OpenGL (its driver, threads and buffers) would cost a small batch run most
//          of its time, for pixels nobody reads; ContextoVentanaModelo makes it when it is wanted.
void AjustaVentanaModelo(int n) {
    ajusta_ventana(n, !(dibujo_ventana.aplaza_modelo != 0 && kit::cuadros_aplazados()));
}

bool ContextoVentanaModelo(int ventana) {
    if (kit::tiene_contexto_gl(ventana)) return true;
    const auto& modelo = ventanas_modelo.modelo;
    const auto i = std::ranges::find(modelo, ventana);
    if (ventana < 0 || i == modelo.end()) return false;
    ajusta_ventana(static_cast<int>(i - modelo.begin()) + 1, true);
    return kit::tiene_contexto_gl(ventana);
}

// IniVisualizacion = INIcializa la VISUALIZACION: the drawing settings (IniAjustesDibujo), the up axis of
// the named views "????", the up vector (0, 0.1, 0), the mouse view state (IniVistaRaton), the
// selection (BorraSeleccion) and the list switches of the window. The frame resets its mouse and
// selection block (IniSeleccionRaton) before.
void IniVisualizacion() {
    IniAjustesDibujo();
    ajustes_dibujo.EjeVertical = "????";
    double x = 0.0, y = 0.1, z = 0.0;
    PKM_UP("PONER", x, y, z);
    IniVistaRaton();
    BorraSeleccion();
    DibujoVentana& d = dibujo_ventana;
    d.ListaNumNudos = d.ListaNumElementos = d.ListaNumPoligonos = 0;
    d.ListaEtiqNudos = d.ListaEtiqElementos = d.ListaEtiqPoligonos = 0;
    d.ModeloDibujado = 0;
    IniAtributosDibujo();
}

// IniAtributosDibujo = INIcializa los ATRIBUTOS de DIBUJO: the ten lists of each numbering kind take the
// defaults: font FuenteNumeros, colour ROJO-M for points and AZUL-M for elements, alignment -2, height
// AlturaTexto2, angle ParametroTexto.
void IniAtributosDibujo() {
    const AjustesDibujo& a = ajustes_dibujo;
    for (int tipo = 0; tipo < 4; ++tipo) {
        const bool puntos = tipo == kNumNudos || tipo == kEtiqNudos;
        for (AtributosLista& l : dibujo_ventana.atributos[static_cast<std::size_t>(tipo)])
            l = {a.FuenteNumeros, puntos ? a.ColorCategoria1 : a.ColorAzul1, -2, a.AlturaTexto2,
                 a.ParametroTexto};
    }
}

// paso_rejilla: the grid's spacing s = int(L / 10) and counts for the largest side L and the three
// sides: s = 0 gives counts 11, 11, 1 and s = int(5 L / 10) / 5 (0 again below 0.2); else each count
// n = max(int(side / s)) where its side's int(side / s) > 0, 0 elsewhere.
void paso_rejilla(double lado_maximo, const std::array<double, 3>& lados, double& paso,
                  std::array<int, 3>& cuentas) {
    paso = std::trunc(lado_maximo / 10.0);
    if (paso == 0.0) {
        cuentas = {11, 11, 1};
        paso = std::trunc(lado_maximo * 5.0 / 10.0) / 5.0;
        return;
    }
    std::array<int, 3> c{};
    for (std::size_t k = 0; k < 3; ++k) c[k] = static_cast<int>(std::trunc(lados[k] / paso));
    const int n = *std::ranges::max_element(c);
    for (std::size_t k = 0; k < 3; ++k) cuentas[k] = c[k] > 0 ? n : 0;
}

// RejillaPuntos = REJILLA de PUNTOS: list 2310, while MallaPuntos is on and the model box is flat in some
// direction: points of kind 1500 (size 1.5, colour ColorPuntos) every s from the corner
// x0 = (int(2 xc / s) / 2) s - max(1, 2 nx) s (likewise y0 with 2 ny, z0 with max(1, 2 nz)), max(1, 4 n)
// points along each axis; status panel 3 "Separación puntos:" s (F8.3) and the length unit.
// Notes:   a spacing of 0 (a largest side below 0.2) draws no grid.
void RejillaPuntos() {
    AjustesDibujo& a = ajustes_dibujo;
    const CajaModelo& c = a.Caja;
    if (a.MallaPuntos == 0 || (c.LADOX > 0.0 && c.LADOY > 0.0 && c.LADOZ > 0.0)) return;
    double s = 0.0;
    std::array<int, 3> n{};
    paso_rejilla(c.LADMAX, {c.LADOX, c.LADOY, c.LADOZ}, s, n);
    if (s <= 0.0) return;
    a.TamanoPuntos = 1.5f;
    auto inicio = [s](double centro, int cuenta) {
        return std::trunc(std::trunc(2.0 * centro / s) / 2.0) * s - cuenta * s;
    };
    const double x0 = inicio(c.XCEN, std::max(1, 2 * n[0]));
    const double y0 = inicio(c.YCEN, 2 * n[1]);
    const double z0 = inicio(c.ZCEN, std::max(1, 2 * n[2]));
    glNewList(kListaRejilla, GL_COMPILE);
    double x = x0;
    for (int i = 1; i <= std::max(1, 4 * n[0]); ++i) {
        x += s;
        double y = y0;
        for (int j = 1; j <= std::max(1, 4 * n[1]); ++j) {
            y += s;
            double z = z0;
            for (int k = 1; k <= std::max(1, 4 * n[2]); ++k) {
                z += s;
                SimboloPunto(kTipoPuntoRejilla, a.ColorPuntos, a.TamanoPuntos, static_cast<float>(x),
                             static_cast<float>(y), static_cast<float>(z));
            }
        }
    }
    glEndList();
    store::Texto<4> unidad;
    unidad = store::control_problema.etiquetas.ETQ_LONG.vista();
    store::EscBarraEstado(kPanelRejilla, "TEXTO",
                          "Separación puntos:" + fileio::edita_f(s, 8, 3) + " " + std::string(unidad.vista()),
                          0);
}

}  // namespace view3d
