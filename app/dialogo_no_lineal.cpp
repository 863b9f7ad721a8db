// app/dialogo_no_lineal.cpp: the progress dialog of the incremental non-linear analysis (140): the
// iteration and increment counters, the load factors, the smallest pivot and the condition number of the
// last factorisation (white on red when they are alarming), the last increment and iteration up to
// which the analysis runs without stopping, and the buttons that answer the analysis through the state
// word. Called by the non-linear analysis through its dialog hook (filled at start-up); calls the kit's
// dialogs, the evolution window, the diagrams dialog and the main message handler.
// Blocks: EstadoDialogoNoLineal; reads ParamsAnalisis (NINC, TIPAN), EstadoNoLineal (NITER, MAXITER, NINCR,
//         DFAC, FACACU, PivMin, NumCon, max_log10_numcon) and EstadoEvolucionNL.ventana; writes NINCLIM,
//         NITLIM (and NITER, NINCR at "Cancelar") and IESTADO.
#include <array>
#include <cmath>
#include <string>

#include "analysis/results/evolucion_nl.h"
#include "app/app.h"
#include "model/model.h"

namespace app {

EstadoDialogoNoLineal estado_dialogo_no_lineal;

namespace {

using kit::Campo;
using kit::CampoDialogo;

constexpr int kIteracion = 1458, kMaxIteraciones = 1459, kIncremento = 1275, kIncrementos = 1278,
              kFactorIncremento = 1276, kFactorAcumulado = 1277, kPivote = 1280, kCondicion = 1281;
constexpr int kUltimoIncremento = 1282, kUltimaIteracion = 1457;
constexpr int kAnalizar = 1283, kSalir = 1265, kAcabar = 1279, kCancelar = 1456, kIgualIncrementos = 1274,
              kIgualIteraciones = 1460, kIgualMaximo = 1461, kGrafico = 1326, kMostrar = 1296;
constexpr std::int32_t kBlanco = 16777215;
constexpr std::string_view kFormatoFactor = "(F12.6)", kFormatoPivote = "(1PE12.3)";

constexpr auto kCampos = std::to_array<CampoDialogo>({
    {.id = 29181, .tipo = Campo::etiqueta, .texto = "Iteración"},
    {.id = kIteracion, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29182, .tipo = Campo::etiqueta, .texto = "de"},
    {.id = kMaxIteraciones, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29183, .tipo = Campo::etiqueta, .texto = "Incremento de carga"},
    {.id = kIncremento, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29184, .tipo = Campo::etiqueta, .texto = "de"},
    {.id = kIncrementos, .tipo = Campo::entero, .maximo = 99'999'999, .activo = false},
    {.id = 29185, .tipo = Campo::etiqueta, .texto = "Factor de carga incremental"},
    {.id = kFactorIncremento, .tipo = Campo::doble, .formato = kFormatoFactor, .activo = false},
    {.id = 29186, .tipo = Campo::etiqueta, .texto = "Factor de carga acumulado"},
    {.id = kFactorAcumulado, .tipo = Campo::doble, .formato = kFormatoFactor, .activo = false},
    {.id = 29187, .tipo = Campo::etiqueta, .texto = "Pivote mínimo"},
    {.id = kPivote, .tipo = Campo::doble, .formato = kFormatoPivote, .activo = false},
    {.id = 29188, .tipo = Campo::etiqueta, .texto = "Número de condición"},
    {.id = kCondicion, .tipo = Campo::doble, .formato = kFormatoPivote, .activo = false},
    {.id = 29189, .tipo = Campo::etiqueta, .texto = "Último incremento de carga"},
    {.id = kUltimoIncremento, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = kIgualIncrementos, .tipo = Campo::boton, .texto = "= nInc"},
    {.id = 29190, .tipo = Campo::etiqueta, .texto = "Última iteración"},
    {.id = kUltimaIteracion, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = kIgualIteraciones, .tipo = Campo::boton, .texto = "= mIter"},
    {.id = kIgualMaximo, .tipo = Campo::boton, .texto = "= max"},
    {.id = kAnalizar, .tipo = Campo::boton, .texto = "Analizar"},
    {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"},
    {.id = kAcabar, .tipo = Campo::boton, .texto = "Acabar"},
    {.id = kCancelar, .tipo = Campo::boton, .texto = "Cancelar"},
    {.id = kGrafico, .tipo = Campo::boton, .texto = "Gráfico"},
    {.id = kMostrar, .tipo = Campo::boton, .texto = "Ops. Mostrar", .activo = false},
});
// A batch run goes on: "= max", then "Analizar".
constexpr std::array<int, 2> kAlAgotarse{kIgualMaximo, kAnalizar};

// How a turn of the loop ends.
enum class Turno { sigue, vuelve, termina };

EstadoDialogoNoLineal& estado() { return estado_dialogo_no_lineal; }

// Closes the evolution graph when the dialog opened it and unloads the dialog.
void termina() {
    if (estado().grafico_abierto != 0) {
        analysis::VentanaEvolucionNL("CERRAR");
        estado().grafico_abierto = 0;
    }
    if (kit::selecciona_dialogo(kDialogoAnalisisNoLineal) == 0) kit::descarga_dialogo();
}

// The two spinners read into the limits of the run.
void lee_limites() {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    static_cast<void>(kit::lee_entero(kUltimoIncremento, nl.NINCLIM));
    static_cast<void>(kit::lee_entero(kUltimaIteracion, nl.NITLIM));
}

// The dialog filled from the state of the run, the evolution graph brought up to date, and shown.
void muestra(std::string_view titulo) {
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    const store::ParamsAnalisis& p = store::params_analisis;
    static_cast<void>(kit::selecciona_dialogo(kDialogoAnalisisNoLineal));
    kit::pon_entero(kIteracion, nl.NITER);
    kit::pon_entero(kMaxIteraciones, nl.MAXITER);
    kit::pon_entero(kIncremento, nl.NINCR);
    kit::pon_entero(kIncrementos, p.NINC);
    kit::pon_doble(kFactorIncremento, nl.DFAC);
    kit::pon_doble(kFactorAcumulado, nl.FACACU);
    kit::colores_campo(kPivote, kit::kColorDefecto, kit::kColorDefecto);
    kit::colores_campo(kCondicion, kit::kColorDefecto, kit::kColorDefecto);
    if (nl.PivMin <= 0.0) kit::colores_campo(kPivote, kBlanco, kColorRojo);
    if (nl.NumCon > 0.0 && std::log10(nl.NumCon) > nl.max_log10_numcon)
        kit::colores_campo(kCondicion, kBlanco, kColorRojo);
    kit::pon_doble(kPivote, nl.PivMin);
    kit::pon_doble(kCondicion, nl.NumCon);
    kit::rango_campo(kUltimoIncremento, 1, std::max(p.NINC, 1));
    kit::rango_campo(kUltimaIteracion, 1, std::max(nl.MAXITER, 1));
    if (p.TIPAN == "NOLI") {
        kit::pon_entero(kUltimoIncremento, nl.NINCLIM);
        kit::pon_entero(kUltimaIteracion, nl.NITLIM);
    } else if (p.TIPAN == "ESTG") {
        kit::pon_entero(kUltimoIncremento, p.NINC);
        kit::pon_entero(kUltimaIteracion, nl.MAXITER);
    }
    EstadoDialogoNoLineal& e = estado();
    if (analysis::evolucion_nl.ventana == 0) e.grafico_abierto = 0;
    if (e.grafico_abierto != 0) {
        if (nl.NITER == 0) {
            e.iteraciones_dibujadas = 0;
        } else if (nl.NITER > e.iteraciones_dibujadas) {
            analysis::VentanaEvolucionNL("SEGUIR");
            e.iteraciones_dibujadas = nl.NITER;
        }
    }
    static_cast<void>(kit::selecciona_dialogo(kDialogoAnalisisNoLineal));
    kit::titulo_dialogo(store::recorta(titulo));
    const GeometriaMarco g = geometria_marco();
    static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, g.CL + 10, g.CT + 45, kAnalizar));
}

// One push button outside "CERRAR-C".
Turno boton(int id, std::string_view titulo) {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    std::int32_t& iestado = store::estado_general.IESTADO;
    EstadoDialogoNoLineal& e = estado();
    switch (id) {
        case kAnalizar:
            lee_limites();
            return Turno::vuelve;
        case kSalir:
            lee_limites();
            iestado = -2;
            return Turno::termina;
        case kAcabar:
            iestado = 1;
            return Turno::termina;
        case kCancelar:
        case kit::kBotonCerrar:
            nl.NITER = e.NITER;
            nl.NITLIM = e.NITLIM;
            nl.NINCR = e.NINCR;
            nl.NINCLIM = e.NINCLIM;
            iestado = 3;
            return Turno::termina;
        case kIgualIncrementos:
        case kIgualIteraciones:
        case kIgualMaximo:
            if (id != kIgualIteraciones) nl.NINCLIM = store::params_analisis.NINC;
            if (id != kIgualIncrementos) nl.NITLIM = nl.MAXITER;
            muestra(titulo);
            return Turno::sigue;
        case kGrafico:
            if (e.grafico_abierto != 0) {
                analysis::VentanaEvolucionNL("CERRAR");
                e.grafico_abierto = 0;
            } else {
                analysis::VentanaEvolucionNL("ABRIR");
                e.grafico_abierto = analysis::evolucion_nl.ventana != 0 ? 1 : 0;
            }
            e.iteraciones_dibujadas = 0;
            muestra(titulo);
            return Turno::sigue;
        case kMostrar:
            dia_ResulAnalisisDiag();
            return Turno::sigue;
        default:
            return Turno::sigue;
    }
}

}  // namespace

// dia_AnalisisNoLineal = DIAlogo ANALISIS NO LINEAL: dialog 140 "Análisis No Lineal Incremental".
//   modo   [in] "ABRIR" loads the dialog, marks the evolution graph closed and keeps NITER, NITLIM, NINCR
//               and NINCLIM, without showing it; "CERRAR" ends it; "SEGUIR" shows it up to date and handles
//               at most one waiting message; "CERRAR-C" shows it until any button ends it; any other word
//               ("ESPERAR") shows it and waits for the user
//   titulo [in] the dialog's title (up to 50 characters, trailing blanks dropped)
// Blocks:  EstadoDialogoNoLineal; NINCLIM, NITLIM; IESTADO: "Salir" -2, "Acabar" 1, "Cancelar" and the
//          close box 3 (with the four counters kept at "ABRIR" put back); a message handled by the main
//          handler that leaves it not 0 makes it 1 and ends the dialog.
// Returns: 0 always (the analysis reads the user's answer in IESTADO).
// Notes:   modeless at (CL + 10, CT + 45), focus on "Analizar". The smallest pivot is white on red when
//          it is 0 or below, the condition number when its base-10 logarithm exceeds the limit. "Analizar"
//          takes the two spinners as the last increment and iteration of the run without stops and
//          returns with the dialog open; "= nInc", "= mIter" and "= max" raise them to NINC, MAXITER or
//          both; "Gráfico" opens or closes the evolution window. Ending closes the evolution window when
//          the dialog opened it and unloads the dialog.
int dia_AnalisisNoLineal(std::string_view modo, std::string_view titulo) {
    EstadoDialogoNoLineal& e = estado();
    if (store::iguales(modo, "ABRIR")) {
        kit::registra_dialogo(kDialogoAnalisisNoLineal, {.titulo = "Análisis No Lineal Incremental",
                                                         .ancho = 300,
                                                         .alto = 180,
                                                         .campos = kCampos,
                                                         .al_agotarse = kAlAgotarse});
        if (kit::carga_dialogo(kDialogoAnalisisNoLineal) != 0) return 0;
        const model::EstadoNoLineal& nl = model::estado_no_lineal;
        e.grafico_abierto = 0;
        e.NITER = nl.NITER;
        e.NITLIM = nl.NITLIM;
        e.NINCR = nl.NINCR;
        e.NINCLIM = nl.NINCLIM;
        return 0;
    }
    if (store::iguales(modo, "CERRAR")) {
        termina();
        return 0;
    }
    if (!kit::dialogo_cargado(kDialogoAnalisisNoLineal)) return 0;
    const bool seguir = store::iguales(modo, "SEGUIR"), cerrar = store::iguales(modo, "CERRAR-C");
    muestra(titulo);
    for (;;) {
        kit::Mensaje m;
        int tipo = lee_mensaje_dialogo(kDialogoAnalisisNoLineal, m);
        Turno t = Turno::sigue;
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kBoton && m.dialogo == kDialogoAnalisisNoLineal) {
            t = cerrar ? Turno::termina : boton(m.valor1, titulo);
        } else if (tipo != 0) {
            TrataMensaje(tipo, m, "ProcesarMensaje");
            static_cast<void>(kit::selecciona_dialogo(kDialogoAnalisisNoLineal));
            if (store::estado_general.IESTADO != 0) {
                store::estado_general.IESTADO = 1;
                t = Turno::termina;
            }
        }
        if (t == Turno::termina) termina();
        if (t != Turno::sigue || seguir) return 0;
    }
}

}  // namespace app
