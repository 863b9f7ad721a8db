// view3d/preparacion.cpp: the build half of the model drawing (PreparaModelo): after a model load the
// display defaults, then the display model of the shown quantity and, when the view is to be chosen
// again, the named view; and the view's hooks in the model reader (conecta_modelo). Called by the frame
// after every model load, analysis and view command that changes what is shown; calls the selection,
// the colour classes, the display-model build and the named views.
// Blocks:  reads EstadoModelo.HAYMODELO, ControlProblema.IDPU; reads and writes SeleccionRaton
//          (ModeloNuevo, ReiniciarVista, RecalcCaja, RegenerarVista) and AjustesDibujo.
#include "model/estado.h"
#include "store/store.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"
#include "view3d/seleccion.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

namespace {

constexpr int kPanelProgreso = 6;
constexpr std::string_view kPreproceso = "Preproceso del modelo ...";
constexpr std::string_view kFinPreproceso = "Fin Preproceso del modelo";

// The display defaults of a newly loaded model.
void valores_de_carga() {
    AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    s.ReiniciarVista = 1;
    if (store::control_problema.IDPU == "TOEF") {
        s.RecalcCaja = 1;
        if (lista_seleccion.SelNudos.existe) actSelecNudos("Sel0", {}, 0);
        if (lista_seleccion.SelElementos.existe) actSelecElementos("Sel0", {}, 0);
    }
    a.CasoMostrado = a.CasoEsfuerzos = a.CasoTensiones = 1;
    a.FactorDeformada = 0.0f;
    a.ComponenteDesplazamientos = 3;
    a.FactorEsfuerzos = a.FactorTensiones = 1.0f;
    a.ComponenteEsfuerzos = a.ComponenteTensiones = 1;
    a.IndicePropiedad = a.IndiceMaterial = 1;
    a.TipoRango = "AUTO";
    a.LimitesClases.fill(0.0f);
    IniAtributosDibujo();
    dibujo_ventana.listas = {};
    a.NPUN = a.NLIN = a.NPOL = a.NIPO = 0;
    a.FiltroMaterial = a.FiltroPropiedad = a.FiltroGrupo = 0;
    a.ColPoligono = paleta.Blanco;
    a.ColPunto = paleta.VerdeO;
    a.ColLinea = a.ColorElementos;
    PaletaRangos();
}

}  // namespace

// PreparaModelo = PREPARA el MODELO: builds what the model window shows, without drawing it.
// Store:   the display model (CreaModeloDibujo, or the special problems' mg_PU). May move arrays.
// Blocks:  nothing without a model (HAYMODELO 0). After a load (ModeloNuevo): ReiniciarVista 1; for a
//          finite-element problem RecalcCaja 1 and the selection tables that exist emptied; the numbering
//          attributes reset and their list counts 0; the shown cases 1, factor 0, displacement component 3
//          (DZ), force and stress multipliers 1.0, components 1, "AUTO" range with zero limits, counts and
//          filters 0, the build colours BLANCO, VERDE-O and the element colour, PaletaRangos. A finite-
//          element model is built undeformed (FactorDeformada put aside, given back unless the build
//          failed); with RegenerarVista (outside a non-linear analysis) the view and the box are chosen
//          again and the model is built with the current factor. ReiniciarVista: VistasPredefinidas,
//          AngulosVista and the model fitted and centred in the window (ajusta_vista_a_ventana), then 0;
//          after a load the view is saved as the initial view and ModeloNuevo := 0. Status panel 6
//          "Preproceso del modelo ..." and "Fin Preproceso del modelo". A load, a view asked again or an
//          initial view to save that AplazaModelo kept count as this call's own.
// Notes:   the view is chosen here, before the initial view is saved, so that the first drawing after a
//          load shows the named view and that is the view saved. A failed build leaves IESTADO 1.
void PreparaModelo() {
    if (model::estado_modelo.HAYMODELO == 0) return;
    SeleccionRaton& s = seleccion_raton;
    AjustesDibujo& a = ajustes_dibujo;
    DibujoVentana& d = dibujo_ventana;
    store::EscBarraEstado(kPanelProgreso, "TEXTO", kPreproceso, 0);
    if (s.ModeloNuevo != 0) valores_de_carga();
    const bool regenerar = s.RegenerarVista != 0 || d.regenerar_aplazado != 0;
    d.regenerar_aplazado = 0;
    if (store::control_problema.IDPU == "TOEF") {
        if (regenerar) {
            if (!(store::params_analisis.TIPAN == "NOLI")) {
                s.ReiniciarVista = 1;
                s.RecalcCaja = 1;
            }
            CreaModeloDibujo();
        } else {
            const float factor = a.FactorDeformada;
            a.FactorDeformada = 0.0f;
            CreaModeloDibujo();
            if (store::estado_general.IESTADO == 0) a.FactorDeformada = factor;
        }
    } else {
        if (regenerar) s.ReiniciarVista = 1;
        if (ganchos_vista.mg_PU)
            ganchos_vista.mg_PU();
        else
            BorraModelo();
    }
    if (s.ReiniciarVista != 0 && store::estado_general.IESTADO == 0) {
        VistasPredefinidas();
        AngulosVista();
        ajusta_vista_a_ventana();
        s.ReiniciarVista = 0;
    }
    if (s.ModeloNuevo != 0 || d.vista_inicial_aplazada != 0) {
        VistaGuardada("GuardarVistaInicial");
        s.ModeloNuevo = 0;
        d.vista_inicial_aplazada = 0;
    }
    store::EscBarraEstado(kPanelProgreso, "TEXTO", kFinPreproceso, 0);
}

// AplazaModelo = APLAZA el MODELO: what PreparaModelo must do at once when the build itself is put off:
// the load-time defaults of a newly loaded model (the commands that follow the load change them, so
// they cannot wait) and the requests the build would have consumed (the initial view to save, a view
// asked again), kept in DibujoVentana for the build that comes later; modelo_aplazado := 1.
// Notes:   nothing without a model (HAYMODELO 0).
void AplazaModelo() {
    if (model::estado_modelo.HAYMODELO == 0) return;
    SeleccionRaton& s = seleccion_raton;
    DibujoVentana& d = dibujo_ventana;
    if (s.ModeloNuevo != 0) {
        valores_de_carga();
        s.ModeloNuevo = 0;
        d.vista_inicial_aplazada = 1;
    }
    if (s.RegenerarVista != 0) d.regenerar_aplazado = 1;
    d.modelo_aplazado = 1;
}

// conecta_modelo: the model reader's reset calls IniEscalaCargas and a read raises ModeloNuevo.
void conecta_modelo() {
    model::ganchos_modelo.IniEscalaCargas = [] { IniEscalaCargas(); };
    model::ganchos_modelo.levanta_modelo_nuevo = [] { seleccion_raton.ModeloNuevo = 1; };
}

}  // namespace view3d
