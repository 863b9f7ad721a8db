// app/calculadora.cpp: the calculator (dialog 136): an expression typed in one field is evaluated over the
// general parameters and its value shown in another, in the general form of 7 significant digits; three
// lists show the operations, functions and number forms the expressions take. Called by the command
// dispatcher (40200 "&Calculadora ..."); calls the expression interpreter InterpretaFuncs, the one number
// formatter and the kit's dialogs.
// Blocks: reads ParamsLenguaje (through InterpretaFuncs); IESTADO -1 at the frame's close request.
#include <array>
#include <string>

#include "app/app.h"
#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

constexpr int kExpresion = 1263, kResultado = 1262, kOperaciones = 1257, kFunciones = 1258, kNumeros = 1259;
constexpr std::size_t kLongitudExpresion = 30;  // characters of the expression read

constexpr std::array<std::string_view, 5> kListaOperaciones{"+", "-", "*", "/", "**"};
constexpr std::array<std::string_view, 16> kListaFunciones{"cos",  "sin",  "tan",  "exp",  "log",  "log10",
                                                           "sqrt", "acos", "asin", "atan", "cosh", "sinh",
                                                           "tanh", "nint", "int",  "abs"};
constexpr std::array<std::string_view, 8> kListaNumeros{"#",      ".#",     "#.#",   "#.#d.#",
                                                        "#.#d-#", "#.#d+#", "#.#e#", "#.#e-#"};

constexpr std::array<CampoDialogo, 10> kCampos{{
    {.id = 29191, .tipo = Campo::etiqueta, .texto = "Expresión"},
    {.id = kExpresion, .tipo = Campo::texto},
    {.id = 29192, .tipo = Campo::etiqueta, .texto = "Resultado"},
    {.id = kResultado, .tipo = Campo::texto},
    {.id = 29193, .tipo = Campo::etiqueta, .texto = "Operaciones"},
    {.id = kOperaciones, .tipo = Campo::lista, .elementos = kListaOperaciones},
    {.id = 29194, .tipo = Campo::etiqueta, .texto = "Funciones"},
    {.id = kFunciones, .tipo = Campo::lista, .elementos = kListaFunciones},
    {.id = 29195, .tipo = Campo::etiqueta, .texto = "Números"},
    {.id = kNumeros, .tipo = Campo::lista, .elementos = kListaNumeros},
}};

}  // namespace

// resultado_calculadora: the calculator's text for an expression.
//   expresion [in] the text typed; its first 30 characters are evaluated, blanks around removed
// Returns: the value in the general form Gw.d of 15 columns and 7 significant digits (fixed point for a
//          magnitude in [0.1, 10^7) or zero, else 0.ddddddde+xx), lower case and trimmed; "error" when
//          InterpretaFuncs cannot evaluate the text (nothing is reported elsewhere).
std::string resultado_calculadora(std::string_view expresion) {
    const std::string_view texto = store::recorta(expresion.substr(0, kLongitudExpresion));
    int ok = 0;
    store::Texto<4> tipo;
    double valor = 0.0;
    input::InterpretaFuncs(texto, ok, tipo, valor, 0);
    std::string resultado = ok == 1 ? fileio::edita_g(valor, 15, 7) : std::string("Error");
    store::minus(resultado);
    return std::string(sin_blancos(resultado));
}

// dia_Calculadora = DIAlogo CALCULADORA: dialog 136 "Calculadora".
// Blocks:  IESTADO -1 at the frame's close request.
// Notes:   "0" in both edit fields; semi-modeless at (CL + W/2 - 124, CT + 40), focus on the operations
//          list. Enter in the expression field (a push naming it) shows the result and gives the focus
//          back to the list; the close button 2 unloads the dialog and ends.
void dia_Calculadora() {
    kit::registra_dialogo(kDialogoCalculadora, {"Calculadora", 240, 120, kCampos});
    if (kit::carga_dialogo(kDialogoCalculadora) != 0) return;
    kit::pon_texto(kExpresion, "0");
    kit::pon_texto(kResultado, "0");
    const GeometriaMarco g = geometria_marco();
    static_cast<void>(kit::muestra_dialogo(kit::Modo::semimodal, g.CL + g.W / 2 - 124, g.CT + 40, 0));
    kit::foco_campo(kOperaciones);
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(kDialogoCalculadora, m);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if ((tipo == kit::kBoton && m.valor1 == kit::kBotonCerrar) || tipo == kit::kCierre) {
            if (tipo == kit::kCierre) store::estado_general.IESTADO = -1;
            kit::descarga_dialogo();
            return;
        } else if (tipo == kit::kBoton && m.valor1 == kExpresion) {
            std::string expresion;
            static_cast<void>(kit::lee_texto(kExpresion, expresion));
            kit::pon_texto(kResultado, resultado_calculadora(expresion));
            kit::foco_campo(kOperaciones);
        }
    }
}

}  // namespace app
