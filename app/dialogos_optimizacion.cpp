// app/dialogos_optimizacion.cpp: the dialogs of the design side: the stress-ratio settings (dialog 109),
// the summary of the loaded design problem (122) and the replay of the designs of a genetic-algorithm run
// in the model window (113). Called by the files-and-windows handler (40052, 40093) and the run commands
// (40008); calls the store's scalar readers and writers, the kit's dialogs, the child-window handler and
// the graphs window's replay of one design (RepModelosAG).
// Store:   NITSR0, NITSR1, EXPRT, EXPRE, EXPRD, MAXVSR, SRDISC (read, written); TFUN, NVP, NVG, NVM, NRT,
//          NRE, NRD, ICPD (read). Blocks: ControlProblema (read), ParamsAG.MAXGEN, NPOPSIZ (read),
//          EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "design/design.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

// The static texts of the three dialogs are fields of their own: numbers from these bases up.
constexpr int kEtiquetas109 = 10900, kEtiquetas122 = 12200, kEtiquetas113 = 11300;

// --- Dialog 109 ---
constexpr int kCiclosInicio = 1058, kCiclosSucesivos = 1059, kExpTension = 1063, kExpEsbeltez = 1062,
              kExpDesplazamiento = 1064, kViolacion = 1066, kDiscretas = 1067, kAceptar109 = 1068;
constexpr int kCiclosMaximo = 1000;                 // the spinners' upper limit (cycles)
constexpr std::string_view kFormatoSR = "(G13.6)";  // six significant digits: "Aceptar" reads them back

constexpr std::array<CampoDialogo, 17> kCampos109{{
    {.id = kEtiquetas109 + 1, .tipo = Campo::etiqueta, .texto = "Números de ciclos de Stress-Ratio"},
    {.id = kEtiquetas109 + 2, .tipo = Campo::etiqueta, .texto = "al iniciar el problema"},
    {.id = kCiclosInicio, .tipo = Campo::giratorio, .minimo = 0, .maximo = kCiclosMaximo},
    {.id = kEtiquetas109 + 3, .tipo = Campo::etiqueta, .texto = "en iteraciones sucesivas"},
    {.id = kCiclosSucesivos, .tipo = Campo::giratorio, .minimo = 0, .maximo = kCiclosMaximo},
    {.id = kEtiquetas109 + 4, .tipo = Campo::etiqueta, .texto = "Exponentes de aceleración/relajación"},
    {.id = kEtiquetas109 + 5, .tipo = Campo::etiqueta, .texto = "restricciones de tensión/pandeo"},
    {.id = kExpTension, .tipo = Campo::doble, .formato = kFormatoSR},
    {.id = kEtiquetas109 + 6, .tipo = Campo::etiqueta, .texto = "restricciones de esbeltez"},
    {.id = kExpEsbeltez, .tipo = Campo::doble, .formato = kFormatoSR},
    {.id = kEtiquetas109 + 7, .tipo = Campo::etiqueta, .texto = "restricciones de desplazamiento"},
    {.id = kExpDesplazamiento, .tipo = Campo::doble, .formato = kFormatoSR},
    {.id = kEtiquetas109 + 8,
     .tipo = Campo::etiqueta,
     .texto = "Máxima violación de restricciones para realizar las iteraciones de Stress-Ratio"},
    {.id = kViolacion, .tipo = Campo::doble, .formato = kFormatoSR},
    {.id = kDiscretas, .tipo = Campo::casilla, .texto = "Stress-Ratio con variables discretas"},
    {.id = kAceptar109, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kit::kBotonCerrar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

// The seven settings in the order of the table: the integer, double and logical ones by their control.
struct AjusteEntero {
    const store::Nombre& nombre;
    int campo;
};
struct AjusteDoble {
    const store::Nombre& nombre;
    int campo;
};
constexpr std::array<AjusteEntero, 2> kEnteros{
    {{problema::kCiclosSRInicio, kCiclosInicio}, {problema::kCiclosSRIteracion, kCiclosSucesivos}}};
constexpr std::array<AjusteDoble, 4> kDobles{{{problema::kExponenteTension, kExpTension},
                                              {problema::kExponenteEsbeltez, kExpEsbeltez},
                                              {problema::kExponenteDesplazamiento, kExpDesplazamiento},
                                              {problema::kViolacionSR, kViolacion}}};

// --- Dialog 122 ---
constexpr int kAceptar122 = 1126;
constexpr int kTipoProblema = 1101, kTipoOptimizacion = 1102, kIdentificador = 1103, kTipoEjecucion = 1104,
              kPrograma = 1105, kSistema = 1106, kFuncion = 1107;
constexpr int kVarPropiedades = 1110, kVarGeometria = 1108, kVarMaterial = 1109, kVarUsuario = 1342;
constexpr int kResTension = 1111, kResEsbeltez = 1112, kResDesplazamiento = 1113, kResUsuario = 1114;

constexpr std::array<CampoDialogo, 33> kCampos122{{
    {.id = kEtiquetas122 + 1, .tipo = Campo::etiqueta, .texto = "Tipo de problema"},
    {.id = kTipoProblema, .tipo = Campo::texto},
    {.id = kEtiquetas122 + 2, .tipo = Campo::etiqueta, .texto = "Tipo de optimización"},
    {.id = kTipoOptimizacion, .tipo = Campo::texto},
    {.id = kEtiquetas122 + 3, .tipo = Campo::etiqueta, .texto = "Identificador del modelo"},
    {.id = kIdentificador, .tipo = Campo::texto},
    {.id = kEtiquetas122 + 4, .tipo = Campo::etiqueta, .texto = "Tipo de ejecución"},
    {.id = kTipoEjecucion, .tipo = Campo::texto},
    {.id = kEtiquetas122 + 5, .tipo = Campo::etiqueta, .texto = "Programa de análisis"},
    {.id = kPrograma, .tipo = Campo::texto},
    {.id = kEtiquetas122 + 6, .tipo = Campo::etiqueta, .texto = "Sistema de unidades"},
    {.id = kSistema, .tipo = Campo::texto},
    {.id = kEtiquetas122 + 7, .tipo = Campo::etiqueta, .texto = "Función objetivo"},
    {.id = kFuncion, .tipo = Campo::texto},
    {.id = kEtiquetas122 + 8, .tipo = Campo::etiqueta, .texto = "Número de variables"},
    {.id = kEtiquetas122 + 9, .tipo = Campo::etiqueta, .texto = "de propiedades"},
    {.id = kVarPropiedades, .tipo = Campo::entero},
    {.id = kEtiquetas122 + 10, .tipo = Campo::etiqueta, .texto = "de geometría"},
    {.id = kVarGeometria, .tipo = Campo::entero},
    {.id = kEtiquetas122 + 11, .tipo = Campo::etiqueta, .texto = "de material"},
    {.id = kVarMaterial, .tipo = Campo::entero},
    {.id = kEtiquetas122 + 12, .tipo = Campo::etiqueta, .texto = "de usuario"},
    {.id = kVarUsuario, .tipo = Campo::entero},
    {.id = kEtiquetas122 + 13, .tipo = Campo::etiqueta, .texto = "Número de restricciones"},
    {.id = kEtiquetas122 + 14, .tipo = Campo::etiqueta, .texto = "de tensión"},
    {.id = kResTension, .tipo = Campo::entero},
    {.id = kEtiquetas122 + 15, .tipo = Campo::etiqueta, .texto = "de esbeltez"},
    {.id = kResEsbeltez, .tipo = Campo::entero},
    {.id = kEtiquetas122 + 16, .tipo = Campo::etiqueta, .texto = "de desplazamiento"},
    {.id = kResDesplazamiento, .tipo = Campo::entero},
    {.id = kEtiquetas122 + 17, .tipo = Campo::etiqueta, .texto = "de usuario"},
    {.id = kResUsuario, .tipo = Campo::entero},
    {.id = kAceptar122, .tipo = Campo::boton, .texto = "Aceptar"},
}};

// The six counts of a finite-element design problem, each with its store scalar and its field.
struct Cuenta {
    const store::Nombre& nombre;
    int campo;
};
constexpr std::array<Cuenta, 6> kCuentasTOEF{{{problema::kVariablesPropiedad, kVarPropiedades},
                                              {problema::kVariablesGeometria, kVarGeometria},
                                              {problema::kVariablesMaterial, kVarMaterial},
                                              {problema::kNumRT, kResTension},
                                              {problema::kNumRE, kResEsbeltez},
                                              {problema::kNumRD, kResDesplazamiento}}};
constexpr int kPalabraRestricciones = 0, kPalabraVariables = 2;  // words of ICPD (0-based)

// --- Dialog 113 ---
constexpr int kGeneracionDesde = 1332, kGeneracionHasta = 1333, kIndividuoDesde = 1334,
              kIndividuoHasta = 1335, kPausa = 1338;
constexpr int kRepresentar = 1337, kParar = 1339, kContinuar = 1340, kSalir = 1336;
constexpr int kPausaMaxima = 600;  // tenths of a second
constexpr float kDecimasPorSegundo = 10.0f;

constexpr std::array<CampoDialogo, 14> kCampos113{{
    {.id = kEtiquetas113 + 1, .tipo = Campo::etiqueta, .texto = "Generaciones"},
    {.id = kGeneracionDesde, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = kEtiquetas113 + 2, .tipo = Campo::etiqueta, .texto = "a"},
    {.id = kGeneracionHasta, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = kEtiquetas113 + 3, .tipo = Campo::etiqueta, .texto = "Individuos"},
    {.id = kIndividuoDesde, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = kEtiquetas113 + 4, .tipo = Campo::etiqueta, .texto = "a"},
    {.id = kIndividuoHasta, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = kEtiquetas113 + 5, .tipo = Campo::etiqueta, .texto = "Pausa (d_seg)"},
    {.id = kPausa, .tipo = Campo::giratorio, .minimo = 0, .maximo = kPausaMaxima},
    {.id = kRepresentar, .tipo = Campo::boton, .texto = "Representar"},
    {.id = kParar, .tipo = Campo::boton, .texto = "Parar"},
    {.id = kContinuar, .tipo = Campo::boton, .texto = "Continuar"},
    {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"},
}};

// The ranges and the pause of dialog 113 as the user left them.
struct Rangos {
    int generacion_desde = 1, generacion_hasta = 1, individuo_desde = 1, individuo_hasta = 1;
    float pausa = 0.0f;  // s
};

// A field of dialog 113 changed: the first of a range raises the last to it; the pause is kept in s.
void lee_rango(int campo, Rangos& r) {
    const auto primero = [&](int desde, int hasta, int& d, int& h) {
        static_cast<void>(kit::lee_entero(desde, d));
        if (h < d) {
            h = d;
            kit::pon_entero(hasta, h);
        }
    };
    int decimas = 0;
    switch (campo) {
        case kGeneracionDesde:
            return primero(kGeneracionDesde, kGeneracionHasta, r.generacion_desde, r.generacion_hasta);
        case kGeneracionHasta:
            return static_cast<void>(kit::lee_entero(kGeneracionHasta, r.generacion_hasta));
        case kIndividuoDesde:
            return primero(kIndividuoDesde, kIndividuoHasta, r.individuo_desde, r.individuo_hasta);
        case kIndividuoHasta:
            return static_cast<void>(kit::lee_entero(kIndividuoHasta, r.individuo_hasta));
        case kPausa:
            if (kit::lee_entero(kPausa, decimas) == 0)
                r.pausa = static_cast<float>(decimas) / kDecimasPorSegundo;
            return;
        default:
            return;
    }
}

// What a message means to the replay of dialog 113.
enum class Respuesta { sigue, parar, continuar, fin };

// Reads one message without waiting (esperar: when none is waiting, sleeps until the user acts, as an
// idle dialog loop does): redraws go to the child-window handler; "Salir", the close box, the frame's
// close request (IESTADO -1) and a state word not 0 end the dialog.
Respuesta atiende(kit::Mensaje& m, bool esperar) {
    m = {};
    const int tipo = kit::lee_mensaje(m);
    if (tipo == 0 && esperar) kit::espera_actividad();
    m.tipo = tipo;
    if (tipo == kit::kRedibujo) TrataMensajeVentanasHijas(m, tipo);
    if (tipo == kit::kCierre && m.ventana == 0) store::estado_general.IESTADO = -1;
    if (store::estado_general.IESTADO != 0) return Respuesta::fin;
    if (tipo != kit::kBoton) return Respuesta::sigue;
    switch (m.valor1) {
        case kSalir:
        case kit::kBotonCerrar:
            return Respuesta::fin;
        case kParar:
            return Respuesta::parar;
        case kContinuar:
            return Respuesta::continuar;
        default:
            return Respuesta::sigue;
    }
}

// "Representar": each design of the ranges in turn, generations outer; after each one message: "Parar"
// waits (serving redraws) until "Continuar". false when the dialog is to end.
bool representa(const Rangos& r) {
    kit::Mensaje m;
    for (int g = r.generacion_desde; g <= r.generacion_hasta; ++g) {
        for (int k = r.individuo_desde; k <= r.individuo_hasta; ++k) {
            RepModelosAG(g, g, k, k, r.pausa);
            Respuesta respuesta = atiende(m, false);
            if (respuesta == Respuesta::parar) {
                do {
                    static_cast<void>(kit::selecciona_dialogo(kDialogoModelosAG));
                    respuesta = atiende(m, true);
                } while (respuesta != Respuesta::continuar && respuesta != Respuesta::fin);
            }
            if (respuesta == Respuesta::fin) return false;
        }
    }
    return true;
}

}  // namespace

// dia_ParametrosStressRatio = DIAlogo de PARAMETROS del STRESS-RATIO: dialog 109.
// Store:   reads NITSR0, NITSR1 (E), EXPRT, EXPRE, EXPRD, MAXVSR (D), SRDISC (L); on "Aceptar" writes
//          them back from their controls (a field that holds no number keeps its setting); "Cancelar"
//          or the close box write nothing.
// Blocks:  IESTADO through ERRIRR("dia_ParametrosStressRatio") when a read or write fails (the dialog
//          is unloaded first).
void dia_ParametrosStressRatio() {
    std::array<std::int32_t, kEnteros.size()> enteros{};
    std::array<double, kDobles.size()> dobles{};
    bool discretas = false;
    bool fallo = false;
    for (std::size_t i = 0; i < kEnteros.size(); ++i)
        fallo = fallo || store::LECMDE(kEnteros[i].nombre, enteros[i]) != 0;
    for (std::size_t i = 0; i < kDobles.size(); ++i)
        fallo = fallo || store::LECMDD(kDobles[i].nombre, dobles[i]) != 0;
    if (fallo || store::LECMDL(problema::kSRDiscreto, discretas) != 0)
        return store::ERRIRR("dia_ParametrosStressRatio");
    kit::registra_dialogo(
        kDialogoStressRatio,
        {.titulo = "Parámetros de Stress-Ratio", .ancho = 220, .alto = 160, .campos = kCampos109});
    if (kit::carga_dialogo(kDialogoStressRatio) != 0) return;
    for (std::size_t i = 0; i < kEnteros.size(); ++i) kit::pon_entero(kEnteros[i].campo, enteros[i]);
    for (std::size_t i = 0; i < kDobles.size(); ++i) kit::pon_doble(kDobles[i].campo, dobles[i]);
    kit::pon_casilla(kDiscretas, discretas ? 1 : 0);
    if (kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0) == kAceptar109) {
        for (std::size_t i = 0; i < kEnteros.size(); ++i)
            static_cast<void>(kit::lee_entero(kEnteros[i].campo, enteros[i]));
        for (std::size_t i = 0; i < kDobles.size(); ++i)
            static_cast<void>(kit::lee_doble(kDobles[i].campo, dobles[i]));
        int marcada = 0;
        static_cast<void>(kit::lee_casilla(kDiscretas, marcada));
        for (std::size_t i = 0; i < kEnteros.size(); ++i)
            fallo = fallo || store::ESCMDE(kEnteros[i].nombre, enteros[i]) != 0;
        for (std::size_t i = 0; i < kDobles.size(); ++i)
            fallo = fallo || store::ESCMDD(kDobles[i].nombre, dobles[i]) != 0;
        fallo = fallo || store::ESCMDL(problema::kSRDiscreto, marcada != 0) != 0;
    }
    kit::descarga_dialogo();
    if (fallo) store::ERRIRR("dia_ParametrosStressRatio");
}

// dia_DatosOptim = DIAlogo de DATOS de OPTIMizacion: dialog 122, the loaded design problem in figures.
// Store:   reads TFUN; for IDPU "TOEF" NVP, NVG, NVM, NRT, NRE, NRD; otherwise ICPD (word 3 the user
//          variables, word 1 the user restrictions). Counts not read show 0.
// Blocks:  reads ControlProblema IDPU, TIPP_OPT, ID_MOD, TIPEJ, PAEF, SISUNI; IESTADO through
//          ERRIRR("dia_DatosOptim") when a store read fails (nothing is shown then).
void dia_DatosOptim() {
    store::Texto<4> funcion;
    std::array<std::int32_t, kCuentasTOEF.size()> cuentas{};
    std::int32_t variables_usuario = 0, restricciones_usuario = 0;
    const store::ControlProblema& c = store::control_problema;
    bool fallo = store::LECMDA(problema::kTipoObjetivo, funcion.datos()) != 0;
    if (store::iguales(c.IDPU.vista(), "TOEF")) {
        for (std::size_t i = 0; i < kCuentasTOEF.size(); ++i)
            fallo = fallo || store::LECMDE(kCuentasTOEF[i].nombre, cuentas[i]) != 0;
    } else {
        int posicion = 0;
        fallo = fallo || store::BUSCA(design::kContadoresDiseno, posicion) != 0;
        if (!fallo) {
            const auto icpd = store::vista<std::int32_t>(design::kContadoresDiseno);
            if (icpd.size() > kPalabraVariables) {
                variables_usuario = icpd[kPalabraVariables];
                restricciones_usuario = icpd[kPalabraRestricciones];
            }
        }
    }
    if (fallo) return store::ERRIRR("dia_DatosOptim");
    kit::registra_dialogo(
        kDialogoDatosOptim,
        {.titulo = "Resumen de datos de optimización", .ancho = 250, .alto = 200, .campos = kCampos122});
    if (kit::carga_dialogo(kDialogoDatosOptim) != 0) return;
    const std::array<std::pair<int, std::string_view>, 6> textos{{{kTipoProblema, c.IDPU.vista()},
                                                                  {kTipoOptimizacion, c.TIPP_OPT.vista()},
                                                                  {kIdentificador, c.ID_MOD.vista()},
                                                                  {kTipoEjecucion, c.TIPEJ.vista()},
                                                                  {kPrograma, c.PAEF.vista()},
                                                                  {kSistema, c.SISUNI.vista()}}};
    for (const auto& [campo, texto] : textos) kit::pon_texto(campo, store::recorta(texto));
    kit::pon_texto(kFuncion, store::recorta(funcion.vista()));
    for (std::size_t i = 0; i < kCuentasTOEF.size(); ++i) kit::pon_entero(kCuentasTOEF[i].campo, cuentas[i]);
    kit::pon_entero(kVarUsuario, variables_usuario);
    kit::pon_entero(kResUsuario, restricciones_usuario);
    static_cast<void>(kit::muestra_dialogo(kit::Modo::modal, -1, -1, kAceptar122));
    kit::descarga_dialogo();
}

// dia_ModelosAG = DIAlogo de MODELOS de Algoritmos Genéticos: dialog 113, modeless, its own loop.
// Blocks:  reads ParamsAG.MAXGEN and NPOPSIZ (the spinners' limits; their start 1 and the limit); sets
//          IESTADO -1 on the frame's close request.
// Notes:   "Representar" replays the designs of the ranges through RepModelosAG (one generation and one
//          individual a call, the pause in s) and takes one message after each; "Parar" pauses until
//          "Continuar". "Salir", the close box, the frame's close and a state word not 0 end the dialog,
//          also during a pause, which serves redraws as the dialog's own loop does. A last value below the
//          first replays nothing.
void dia_ModelosAG() {
    const int generaciones = heuristica::params_ag.MAXGEN, individuos = heuristica::params_ag.NPOPSIZ;
    kit::registra_dialogo(kDialogoModelosAG, {.titulo = "Representación de modelos de Algoritmos Genéticos",
                                              .ancho = 240,
                                              .alto = 90,
                                              .campos = kCampos113});
    if (kit::carga_dialogo(kDialogoModelosAG) != 0) return;
    Rangos r{.generacion_hasta = generaciones, .individuo_hasta = individuos};
    kit::rango_campo(kGeneracionDesde, 1, generaciones);
    kit::rango_campo(kGeneracionHasta, 1, generaciones);
    kit::rango_campo(kIndividuoDesde, 1, individuos);
    kit::rango_campo(kIndividuoHasta, 1, individuos);
    kit::pon_entero(kGeneracionDesde, 1);
    kit::pon_entero(kGeneracionHasta, generaciones);
    kit::pon_entero(kIndividuoDesde, 1);
    kit::pon_entero(kIndividuoHasta, individuos);
    kit::pon_entero(kPausa, 0);
    static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, kSalir));
    kit::activa_tipo(kit::kCampoCambiado, true);
    kit::Mensaje m;
    for (;;) {
        static_cast<void>(kit::selecciona_dialogo(kDialogoModelosAG));
        if (atiende(m, true) == Respuesta::fin) break;
        if (m.tipo == kit::kCampoCambiado) {
            lee_rango(m.valor1, r);
        } else if (m.tipo == kit::kBoton && m.valor1 == kRepresentar) {
            if (!representa(r)) break;
            static_cast<void>(kit::selecciona_dialogo(kDialogoModelosAG));
            kit::foco_campo(kSalir);
        }
    }
    if (kit::selecciona_dialogo(kDialogoModelosAG) == 0) kit::descarga_dialogo();
}

// OrdenDialogosOptimizacion: 40052 the stress-ratio settings, 40093 the optimisation summary; false for
// any other command.
bool OrdenDialogosOptimizacion(int orden) {
    switch (orden) {
        case kOrdenParametrosStressRatio:
            dia_ParametrosStressRatio();
            return true;
        case kOrdenDatosOptim:
            dia_DatosOptim();
            return true;
        default:
            return false;
    }
}

}  // namespace app
