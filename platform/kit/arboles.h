// platform/kit/arboles.h: what a dialog's tree views and a dialog shown over a pane add to the dialogs
// of kit.h: leaves greyed one by one, and the width a dialog's fields are laid out in (so that a pane can
// be made wide enough to show its tree's labels whole) and its window's height (so that a dialog can be
// placed inside the frame).
#pragma once

namespace kit {

// A tree view's leaf of a command id enabled or greyed (a greyed leaf cannot be chosen: its choice is
// refused and the chosen leaf stays); hoja_activa is false for a greyed leaf or one the tree lacks.
// Fields of the current dialog, as kit.h's.
void activa_hoja(int campo, int orden, bool activa);
[[nodiscard]] bool hoja_activa(int campo, int orden);
// The width in pixels the current dialog's fields are laid out in, margins included (a pane that shows
// it whole is at least as wide); 0 when no dialog is current. Headless: an estimate from its texts.
[[nodiscard]] int ancho_dialogo();
// The height in pixels of the current dialog's window, its caption left out (a window placed by its
// size); 0 when no dialog is current. Headless: an estimate from its height in dialog units.
[[nodiscard]] int alto_dialogo();

}  // namespace kit
