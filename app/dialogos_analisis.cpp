// app/dialogos_analisis.cpp: the dialogs of the analysis model: the general parameters and variables
// (128, a sortable grid), the analysis types and options (139, which writes ParamsAnalisis) and the
// summary of the analysis data (104); the dispatch of the commands of every dialog in
// dialogos_analisis.h, and the frame geometry and message read that their loops share.
// Called by the command dispatcher; calls the kit's dialogs and grids, the grid sort poll (OrdenaTabla),
// the child-window handler and the pause ESPERA.
// Blocks: reads ParamsLenguaje, EstadoModelo, ControlProblema (SISUNI, TIPEST); writes ParamsAnalisis
//         (TIPAN, METAN, NEC, NINC, GD, GFA, FACM, TOLC), AjustesDibujo.DialogoDeformada, IESTADO.
#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "input/lenguaje.h"
#include "model/model.h"
#include "model/rangos_analisis.h"
#include "platform/fileio/fileio.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

// Dialog 128
constexpr int kRejillaParametros = 1200, kSalirParametros = 1203;
constexpr int kColumnasParametros = 5;
constexpr std::array<kit::ColumnaPlantilla, kColumnasParametros> kPlantillaParametros{{
    {"Parámetro", kit::TipoCelda::texto, 50, {}},
    {"Doble", kit::TipoCelda::doble, 50, "(en13.3)"},
    {"Real", kit::TipoCelda::doble, 50, "(en12.3)"},
    {"Entero", kit::TipoCelda::entero, 40, {}},
    {"Tipo", kit::TipoCelda::texto, 40, {}},
}};
constexpr std::array<CampoDialogo, 2> kCampos128{{
    {.id = kRejillaParametros,
     .tipo = Campo::rejilla,
     .maximo = input::kMaxParametros,
     .grupo = kPlantillaParametrosGenerales},
    {.id = kSalirParametros, .tipo = Campo::boton, .texto = "Salir"},
}};

// Dialog 139
constexpr int kLineal = 1266, kNoLineal = 1267, kEstabilidad = 1284, kEstabilidadLineal = 1285,
              kEstabilidadNoLineal = 1286, kFunciones = 1288, kMatrizGeometrica = 1289;
constexpr int kGrandesDesplazamientos = 1268, kGrandesAxiles = 1287, kMaterialNoLineal = 1293;
constexpr int kCasoCarga = 1290, kIncrementos = 1269, kFactorMaximo = 1291, kTolerancia = 1292;
constexpr int kAceptarTipos = 1264;
constexpr std::string_view kFormatoFactor = "(F10.3)", kFormatoTolerancia = "(E10.3)";
constexpr std::array<CampoDialogo, 22> kCampos139{{
    {.id = 29151, .tipo = Campo::etiqueta, .texto = "Tipo de análisis"},
    {.id = kLineal, .tipo = Campo::radio, .texto = "Lineal", .grupo = 1},
    {.id = kNoLineal, .tipo = Campo::radio, .texto = "No Lineal", .grupo = 1},
    {.id = kEstabilidad, .tipo = Campo::radio, .texto = "Estabilidad Global", .grupo = 1, .activo = false},
    {.id = kEstabilidadLineal, .tipo = Campo::radio, .texto = "EG Lineal", .grupo = 2, .activo = false},
    {.id = kEstabilidadNoLineal, .tipo = Campo::radio, .texto = "EG No Lineal", .grupo = 2, .activo = false},
    {.id = 29152, .tipo = Campo::etiqueta, .texto = "Opciones"},
    {.id = kGrandesDesplazamientos, .tipo = Campo::casilla, .texto = "Grandes desplazamientos"},
    {.id = kGrandesAxiles, .tipo = Campo::casilla, .texto = "Grandes fuerzas axiales"},
    {.id = kFunciones, .tipo = Campo::radio, .texto = "Funciones de estabilidad", .grupo = 3},
    {.id = kMatrizGeometrica,
     .tipo = Campo::radio,
     .texto = "Matriz de rigidez geométrica",
     .grupo = 3,
     .activo = false},
    {.id = kMaterialNoLineal, .tipo = Campo::casilla, .texto = "Material no lineal", .activo = false},
    {.id = 29153, .tipo = Campo::etiqueta, .texto = "Estado de carga"},
    {.id = kCasoCarga, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = 29154, .tipo = Campo::etiqueta, .texto = "Número de incrementos de carga"},
    {.id = kIncrementos, .tipo = Campo::giratorio, .minimo = 1, .maximo = model::kMaxIncrementos},
    {.id = 29155, .tipo = Campo::etiqueta, .texto = "Factor de carga máximo"},
    {.id = kFactorMaximo, .tipo = Campo::doble, .formato = kFormatoFactor},
    {.id = 29156, .tipo = Campo::etiqueta, .texto = "Factor tolerancia de carga"},
    {.id = kTolerancia, .tipo = Campo::doble, .formato = kFormatoTolerancia},
    {.id = kAceptarTipos, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

// Dialog 104: the fields of the model's sizes and their captions.
struct Tamano {
    int campo;
    std::string_view rotulo;
    std::int32_t model::EstadoModelo::*valor;
};
constexpr std::array<Tamano, 10> kTamanos{{
    {1115, "Número de nudos", &model::EstadoModelo::NU},
    {1116, "Número de nudo mayor", &model::EstadoModelo::NUMAX},
    {1117, "Nudos con restricciones", &model::EstadoModelo::NNR},
    {1118, "Materiales", &model::EstadoModelo::NPM},
    {1119, "Propiedades geométricas", &model::EstadoModelo::NPG},
    {1120, "Elementos", &model::EstadoModelo::NE},
    {1121, "Grupos de elementos", &model::EstadoModelo::NGE},
    {1122, "Estados de carga simples", &model::EstadoModelo::NECS},
    {1123, "Estados de carga combinados", &model::EstadoModelo::NECC},
    {1124, "Estados de carga envolventes", &model::EstadoModelo::NECE},
}};
constexpr int kUnidades = 1341, kTipoEstructura = 10021, kAceptarResumen = 1;
constexpr auto kCampos104 = [] {
    std::array<CampoDialogo, 2 * kTamanos.size() + 5> c{};
    std::size_t i = 0;
    for (std::size_t k = 0; k < kTamanos.size(); ++k) {
        c[i++] = {.id = 29161 + static_cast<int>(k), .tipo = Campo::etiqueta, .texto = kTamanos[k].rotulo};
        c[i++] = {.id = kTamanos[k].campo, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false};
    }
    c[i++] = {.id = 29171, .tipo = Campo::etiqueta, .texto = "Sistema de unidades"};
    c[i++] = {.id = kUnidades, .tipo = Campo::texto, .activo = false};
    c[i++] = {.id = 29172, .tipo = Campo::etiqueta, .texto = "Tipo de estructura"};
    c[i++] = {.id = kTipoEstructura, .tipo = Campo::texto, .activo = false};
    c[i++] = {.id = kAceptarResumen, .tipo = Campo::boton, .texto = "Aceptar"};
    return c;
}();

void registra_recursos() {
    kit::registra_plantilla_rejilla(kPlantillaParametrosGenerales, kPlantillaParametros);
    kit::registra_dialogo(kDialogoParametrosGenerales,
                          {"Parámetros generales y variables", 260, 200, kCampos128});
    kit::registra_dialogo(kDialogoTiposAnalisis, {"Tipos y opciones de análisis", 280, 200, kCampos139});
    kit::registra_dialogo(kDialogoResumenAnalisis, {"Resumen de Datos de Análisis", 200, 190, kCampos104});
}

// The rows of grid 1200 in parameter order: the label i, the name, the value in the column of its kind,
// the kind.
void llena_parametros(kit::IdRejilla r) {
    const input::ParamsLenguaje& p = input::params_lenguaje;
    const int n = std::clamp(p.NPARG, 0, input::kMaxParametros);
    kit::fija_filas_rejilla(r, n);
    kit::limpia_rejilla(r);
    for (int i = 1; i <= n; ++i) {
        kit::etiqueta_fila_rejilla(r, i, sin_blancos(fileio::edita_i(i, 6)));
        kit::pon_celda_texto(r, 1, i, p.NOMPARG(i).recortado());
        const store::Texto<4>& tipo = p.TIPPARG(i);
        const double v = p.VALPARG(i);
        if (tipo == "DOBL") kit::pon_celda_doble(r, 2, i, v, "(en13.3)");
        if (tipo == "REAL") kit::pon_celda_doble(r, 3, i, static_cast<float>(v), "(en12.3)");
        if (tipo == "ENTE") kit::pon_celda_entero(r, 4, i, static_cast<std::int64_t>(v));
        kit::pon_celda_texto(r, 5, i, tipo.recortado());
    }
}

// Dialog 139 from ParamsAnalisis: the type chosen, the controls of that type enabled, every value shown.
void llena_tipos() {
    const store::ParamsAnalisis& p = store::params_analisis;
    for (const int campo :
         {kGrandesDesplazamientos, kGrandesAxiles, kFunciones, kMatrizGeometrica, kEstabilidadLineal,
          kEstabilidadNoLineal, kCasoCarga, kIncrementos, kFactorMaximo, kTolerancia})
        kit::activa_campo(campo, false);
    if (p.TIPAN == "LINE") {
        kit::pon_radio(kLineal);
    } else if (p.TIPAN == "NOLI") {
        kit::pon_radio(kNoLineal);
        for (const int campo :
             {kGrandesDesplazamientos, kGrandesAxiles, kCasoCarga, kIncrementos, kFactorMaximo, kTolerancia})
            kit::activa_campo(campo, true);
        kit::pon_casilla(kGrandesDesplazamientos, p.GD == "SI" ? 1 : 0);
        const bool funciones = p.GFA == "FEST", matriz = p.GFA == "MRG";
        kit::pon_casilla(kGrandesAxiles, funciones || matriz ? 1 : 0);
        if (funciones || matriz) {
            kit::activa_campo(kFunciones, true);
            kit::pon_radio(funciones ? kFunciones : kMatrizGeometrica);
        }
    } else if (p.TIPAN == "ESTG") {
        kit::pon_radio(kEstabilidad);
        kit::activa_campo(kEstabilidadLineal, true);
        kit::activa_campo(kEstabilidadNoLineal, true);
        if (p.METAN == "LINE") kit::pon_radio(kEstabilidadLineal);
        if (p.METAN == "NOLI") kit::pon_radio(kEstabilidadNoLineal);
    }
    kit::rango_campo(kIncrementos, 1, model::kMaxIncrementos);
    kit::pon_entero(kIncrementos, std::clamp(p.NINC, 1, model::kMaxIncrementos));
    const int necs = std::max(model::estado_modelo.NECS, 1);
    kit::rango_campo(kCasoCarga, 1, necs);
    kit::pon_entero(kCasoCarga, std::clamp(p.NEC, 1, necs));
    kit::pon_doble(kFactorMaximo, p.FACM, kFormatoFactor);
    kit::pon_doble(kTolerancia, p.TOLC, kFormatoTolerancia);
}

// ParamsAnalisis from dialog 139. A real field that holds no number keeps its value.
void lee_tipos() {
    store::ParamsAnalisis& p = store::params_analisis;
    int elegido = 0;
    static_cast<void>(kit::lee_radio(kLineal, elegido));
    if (elegido == kLineal) p.TIPAN = "LINE";
    if (elegido == kNoLineal) p.TIPAN = "NOLI";
    if (elegido == kEstabilidad) p.TIPAN = "ESTG";
    if (p.TIPAN == "ESTG") {
        static_cast<void>(kit::lee_radio(kEstabilidadLineal, elegido));
        if (elegido == kEstabilidadLineal) p.METAN = "LINE";
        if (elegido == kEstabilidadNoLineal) p.METAN = "NOLI";
    }
    int marcada = 0;
    if (kit::lee_casilla(kGrandesDesplazamientos, marcada) == 0) p.GD = marcada != 0 ? "SI" : "NO";
    if (kit::lee_casilla(kGrandesAxiles, marcada) == 0) {
        static_cast<void>(kit::lee_radio(kFunciones, elegido));
        p.GFA = marcada == 0 ? "NO" : elegido == kFunciones ? "FEST" : "MRG";
    }
    int entero = 0;
    if (kit::lee_entero(kIncrementos, entero) == 0) p.NINC = entero;
    if (kit::lee_entero(kCasoCarga, entero) == 0) p.NEC = entero;
    static_cast<void>(kit::lee_doble(kFactorMaximo, p.FACM));
    static_cast<void>(kit::lee_doble(kTolerancia, p.TOLC));
}

}  // namespace

GeometriaMarco geometria_marco() {
    const int actual = kit::ventana_actual();
    if (kit::selecciona_ventana(0) != 0) return {};
    const kit::Medidas m = kit::medidas_ventana();
    if (actual >= 0) static_cast<void>(kit::selecciona_ventana(actual));
    return {m.izquierda_cliente, m.arriba_cliente, m.ancho};
}

std::string_view sin_blancos(std::string_view texto) {
    texto = store::recorta(texto);
    const std::size_t i = texto.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string_view{} : texto.substr(i);
}

int lee_mensaje_dialogo(int dialogo, kit::Mensaje& mensaje) {
    static_cast<void>(kit::selecciona_dialogo(dialogo));
    const int tipo = kit::lee_mensaje(mensaje);
    if (tipo == 0) kit::espera_actividad();
    return tipo;
}

// dia_ParametrosGenerales = DIAlogo PARAMETROS GENERALES: dialog 128, grid 1200 of the general
// parameters and variables: label i, name, the value by its kind ("DOBL" in "Doble" (en13.3), "REAL" as a
// 4-byte real in "Real" (en12.3), "ENTE" truncated in "Entero", "ALFA" none) and the kind.
// Blocks:  reads ParamsLenguaje; IESTADO -1 at the frame's close request.
// Notes:   modeless at (CL + int(0.01 W), CT + 50). Its loop ignores field changes, ends at "Salir" or 2,
//          and otherwise polls the grid's selection (OrdenaTabla, which pauses 0.05 s): a whole column
//          sorts the rows on it, ascending and descending in turn; the whole grid puts them back in
//          parameter order.
void dia_ParametrosGenerales() {
    registra_recursos();
    if (kit::carga_dialogo(kDialogoParametrosGenerales) != 0) return;
    const kit::IdRejilla r{kDialogoParametrosGenerales, kRejillaParametros};
    llena_parametros(r);
    const GeometriaMarco g = geometria_marco();
    static_cast<void>(
        kit::muestra_dialogo(kit::Modo::sin_modo, g.CL + static_cast<int>(0.01 * g.W), g.CT + 50, 0));
    int contador = 0;
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(kDialogoParametrosGenerales, m);
        if (tipo == kit::kCampoCambiado) continue;
        if (tipo == kit::kRedibujo) TrataMensajeVentanasHijas(m, tipo);
        if ((tipo == kit::kBoton && (m.valor1 == kit::kBotonCerrar || m.valor1 == kSalirParametros)) ||
            tipo == kit::kCierre) {
            if (tipo == kit::kCierre) store::estado_general.IESTADO = -1;
            kit::descarga_dialogo();
            return;
        }
        int rehacer = 0;
        OrdenaTabla(r, std::clamp(input::params_lenguaje.NPARG, 0, input::kMaxParametros),
                    kColumnasParametros, contador, rehacer);
        if (rehacer == 1) llena_parametros(r);
    }
}

// dia_TiposAnalisis = DIAlogo TIPOS de ANALISIS: dialog 139, the analysis type and its options.
// Blocks:  reads EstadoModelo.NECS; writes ParamsAnalisis (TIPAN, METAN for "ESTG", GD, GFA, NINC, NEC,
//          FACM, TOLC); IESTADO -1 at the frame's close request.
// Notes:   semi-modeless at (CL + 10, CT + 45), focus on "Cancelar". A change of a value in place reads
//          the dialog and fills it again, so that the enabled controls follow the type; "Aceptar" reads it
//          and ends; "Cancelar" (2) ends, and the values read at the changes stay in force. "Estabilidad
//          Global" cannot be chosen (the model readers accept "LINE" and "NOLI" only); GFA is "FEST" with
//          "Grandes fuerzas axiales" and "Funciones de estabilidad" ticked, "MRG" with the first alone.
void dia_TiposAnalisis() {
    registra_recursos();
    if (kit::carga_dialogo(kDialogoTiposAnalisis) != 0) return;
    llena_tipos();
    kit::activa_tipo(kit::kCampoCambiado, true);
    const GeometriaMarco g = geometria_marco();
    static_cast<void>(kit::muestra_dialogo(kit::Modo::semimodal, g.CL + 10, g.CT + 45, kit::kBotonCerrar));
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(kDialogoTiposAnalisis, m);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kCampoCambiado && m.valor1 == m.valor2) {
            lee_tipos();
            llena_tipos();
        } else if (tipo == kit::kBoton && (m.valor1 == kAceptarTipos || m.valor1 == kit::kBotonCerrar)) {
            if (m.valor1 == kAceptarTipos) lee_tipos();
            kit::descarga_dialogo();
            return;
        } else if (tipo == kit::kCierre) {
            store::estado_general.IESTADO = -1;
            kit::descarga_dialogo();
            return;
        }
    }
}

// dia_ResumenAnalisis = DIAlogo RESUMEN del ANALISIS: dialog 104, the model's sizes (NU, NUMAX, NNR, NPM,
// NPG, NE, NGE, NECS, NECC, NECE), its unit system SISUNI and structure type TIPEST.
// Notes:   modal, centred across, at CT + 50 down; unloaded when it closes.
void dia_ResumenAnalisis() {
    registra_recursos();
    if (kit::carga_dialogo(kDialogoResumenAnalisis) != 0) return;
    for (const Tamano& t : kTamanos) kit::pon_entero(t.campo, model::estado_modelo.*t.valor);
    kit::pon_texto(kUnidades, store::control_problema.SISUNI.recortado());
    kit::pon_texto(kTipoEstructura, store::control_problema.TIPEST.recortado());
    static_cast<void>(kit::muestra_dialogo(kit::Modo::modal, -1, geometria_marco().CT + 50, kAceptarResumen));
    kit::descarga_dialogo();
}

// OrdenDialogosAnalisis = ORDENes de los DIALOGOS de ANALISIS: the commands of these dialogs.
//   orden [in] a command id
// Returns: true when the command was one of them (and ran); false otherwise (nothing done).
// Blocks:  AjustesDibujo.DialogoDeformada 1 while the deformed-shape dialog runs.
bool OrdenDialogosAnalisis(int orden) {
    switch (orden) {
        case kOrdenParametrosGenerales:
            dia_ParametrosGenerales();
            return true;
        case kOrdenTiposAnalisis:
            dia_TiposAnalisis();
            return true;
        case kOrdenResumenAnalisis:
            dia_ResumenAnalisis();
            return true;
        case kOrdenDeformada:
            ajustes_dibujo.DialogoDeformada = 1;
            dia_Deformada("DEFE", 0, 1000);
            ajustes_dibujo.DialogoDeformada = 0;
            return true;
        case kOrdenVisualizarAtributos:
            dia_VisualizarAtributos();
            return true;
        case kOrdenCalculadora:
            dia_Calculadora();
            return true;
        default:
            return false;
    }
}

}  // namespace app
