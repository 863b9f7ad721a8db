// app/dialogos_texto.cpp: the text dialog (107) through which long computations show a block of lines and
// may wait for "Seguir" or "Cerrar", and the yes/no question in a box titled "Pontrek". The reader of the
// optimiser settings calls DiaTexto through problema::marco_problema, the mathematical-programming
// optimisers PreguntaSiNo through control::servicios_oscilacion (both filled at start-up). Calls the
// kit's dialogs and message box, the child-window handler and AVISOST. Blocks: EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"

namespace app {

namespace {

constexpr int kSeguir = 1271, kTexto = 1272, kCerrar = 1273;
constexpr int kAncho = 170, kAlto = 77;  // dialog units
constexpr int kAltoSoloTexto = 56;       // the text field without the buttons, which begin 57 units down
constexpr std::int32_t kFondoTexto = 208 + 256 * 208 + 65536 * 208;  // light grey

constexpr std::array<kit::CampoDialogo, 3> kCampos107{{
    {.id = kTexto, .tipo = kit::Campo::texto_multilinea},
    {.id = kSeguir, .tipo = kit::Campo::boton, .texto = "Seguir"},
    {.id = kCerrar, .tipo = kit::Campo::boton, .texto = "Cerrar"},
}};
constexpr std::array<int, 1> kSeguirSinGuion{kSeguir};  // a headless run goes on

// Loads dialog 107 (the same text field, grey, and buttons each time).
void carga_texto() {
    kit::registra_dialogo(kDialogoTexto, {.titulo = "Texto",
                                          .ancho = kAncho,
                                          .alto = kAlto,
                                          .campos = kCampos107,
                                          .al_agotarse = kSeguirSinGuion});
    if (kit::carga_dialogo(kDialogoTexto) == 0) kit::colores_campo(kTexto, -1, kFondoTexto);
}

// Keeps the current dialog and makes it current again at the end of the scope (another dialog's loop may
// be calling).
class DialogoRecordado {
  public:
    DialogoRecordado() : anterior_(kit::dialogo_actual()) {}
    ~DialogoRecordado() {
        if (anterior_ != 0 && anterior_ != kDialogoTexto)
            static_cast<void>(kit::selecciona_dialogo(anterior_));
    }
    DialogoRecordado(const DialogoRecordado&) = delete;
    DialogoRecordado& operator=(const DialogoRecordado&) = delete;

  private:
    int anterior_;
};

// The loop of "ESPERAR": "Seguir" returns with the dialog loaded; "Cerrar" (or its close box) unloads it
// and stops the caller (IESTADO 1); the frame's close request unloads it with IESTADO -1. Redraws go to
// the child-window handler; other messages are ignored.
void espera_respuesta() {
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(kDialogoTexto, m);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kBoton && m.dialogo == kDialogoTexto && m.valor1 == kSeguir) {
            return;
        } else if ((tipo == kit::kBoton && m.dialogo == kDialogoTexto &&
                    (m.valor1 == kCerrar || m.valor1 == kit::kBotonCerrar)) ||
                   (tipo == kit::kCierre && m.ventana == 0)) {
            kit::descarga_dialogo();
            store::estado_general.IESTADO = tipo == kit::kCierre ? -1 : 1;
            return;
        }
    }
}

}  // namespace

// DiaTexto = DIAlogo de TEXTO: a block of lines in dialog 107.
//   modo   [in] "ABRIR" loads the dialog; "SEGUIR" shows the text without the buttons and returns at
//               once; "ESPERAR" shows it and waits for "Seguir" (returns, dialog loaded) or "Cerrar"
//               (unloads it, IESTADO 1); "CERRAR" unloads it. Words compared whole, case significant.
//   titulo [in] the dialog's caption (SEGUIR, ESPERAR)
//   lineas, ancho, n [in] the first n lines, each wrapped at min(ancho, 80) characters
// Blocks:  IESTADO := 1 on "Cerrar" and on an unknown mode ("** ERROR ** Modo incorrecto (<modo>) en
//          DiaTexto", AVISOST ATENCION); -1 on the frame's close request while waiting.
// Notes:   the dialog is shown semi-modeless, centred, focus on "Seguir"; SEGUIR and ESPERAR load it
//          when no ABRIR did. ESPERAR gives back the height that an earlier SEGUIR took (its buttons). The
//          current dialog of the caller is current again on return.
void DiaTexto(std::string_view modo, std::string_view titulo, std::span<const std::string> lineas, int ancho,
              int n) {
    const DialogoRecordado recordado;
    const bool seguir = store::iguales(modo, "SEGUIR");
    if (store::iguales(modo, "ABRIR")) {
        carga_texto();
    } else if (seguir || store::iguales(modo, "ESPERAR")) {
        if (kit::selecciona_dialogo(kDialogoTexto) != 0) carga_texto();
        if (kit::selecciona_dialogo(kDialogoTexto) != 0) return;
        kit::pon_texto(kTexto, store::une_lineas(lineas, ancho, n));
        kit::titulo_dialogo(titulo);
        kit::tamano_dialogo(-1, seguir ? kAltoSoloTexto : kAlto);  // ESPERAR shows the buttons again
        static_cast<void>(kit::muestra_dialogo(kit::Modo::semimodal, -1, -1, kSeguir));
        if (!seguir) espera_respuesta();
    } else if (store::iguales(modo, "CERRAR")) {
        if (kit::selecciona_dialogo(kDialogoTexto) == 0) kit::descarga_dialogo();
    } else {
        store::AVISOST("ATENCION", "** ERROR ** Modo incorrecto (" + std::string(modo) + ") en DiaTexto");
        store::estado_general.IESTADO = 1;
    }
}

// PreguntaSiNo = PREGUNTA SI o NO: a question in the kit's box titled "Pontrek".
//   lineas, ancho, n [in] the question, as DiaTexto takes its lines
//   respuesta [out] 1 when the user chose "Sí", 0 otherwise (also the close box)
// Returns: the box's answer (1 "Sí", 2 "No", 0 its close box).
int PreguntaSiNo(std::span<const std::string> lineas, int ancho, int n, std::int32_t& respuesta) {
    return store::pregunta_si_no(lineas, ancho, n, respuesta, "Pontrek");
}

}  // namespace app
