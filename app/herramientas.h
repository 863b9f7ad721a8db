// app/herramientas.h: the "Herramientas" dialogs: the profile and material catalogue browsers (dialogs
// 206 and 207) and the structure's budget (dialog 210), with the section pictures (bitmaps 500-518).
// Included through app/app.h.
//
// Conventions
// - Each dialog is a resource table in code, registered by number each time its routine runs, with its
//   grid's column template (208, 209, 211). It is shown modeless at (-1, 100) and runs its own loop:
//   select the dialog, read the next message without waiting; a redraw goes to the child-window
//   handler, a field change refills, "Salir", the close button 2 or the frame's close (IESTADO -1)
//   unloads it and returns. Nothing in the model changes.
// - Catalogue browsers: one row per profile or grade of the file, in file order; columns "Familia" (or
//   "Material"), "Perfil" (or "Tipo") and one per property label, each value converted by CARPRO into the
//   unit system chosen and shown "(en12.3)". A range or material whose file is missing or unreadable
//   gives the reader's one warning and an empty grid. The empty item of a unit list keeps the system.
// - Budget: per element length (m), weight per metre w = f / m x Rho x A (kp/m), weight (kp), price per
//   kp by material kind and cost; f is the factor from the force unit of SISUNI to "kp", m from its
//   length unit to "m" (unit service). Grouped rows sum the elements of one range and profile, ranges
//   and profiles in order of appearance, as many as the model holds.
// - The routines return 0 when the dialog was closed, 1 when it could not run or a model query failed
//   (IESTADO 1; the dialog is unloaded).
#pragma once

#include <string_view>

namespace app {

// Dialogs, grid templates and commands
inline constexpr int kDialogoPerfiles = 206;
inline constexpr int kDialogoMateriales = 207;
inline constexpr int kDialogoPresupuesto = 210;
inline constexpr int kPlantillaMateriales = 208;
inline constexpr int kPlantillaPerfiles = 209;
inline constexpr int kPlantillaPresupuesto = 211;
inline constexpr int kOrdenBaseDatosPerfiles = 20019;
inline constexpr int kOrdenBaseDatosMateriales = 20020;
inline constexpr int kOrdenPresupuesto = 20021;

// Section pictures (bitmap resources) of the profiles dialog
inline constexpr int kMapaPrimero = 500;
inline constexpr int kMapaOtro = 502;  // any range without a picture of its own, and the materials'
inline constexpr int kMapaUltimo = 518;

// --- catalogos_dialogos.cpp ---
// dia_BaseDatosPerfiles = DIAlogo BASE de DATOS de PERFILES: every profile of a range (dialog 206).
int dia_BaseDatosPerfiles();
// dia_BaseDatosMateriales = DIAlogo BASE de DATOS de MATERIALES: every grade of a material (dialog 207).
int dia_BaseDatosMateriales();
// mapa_gama: the picture of a range (exact name, trailing blanks ignored): 500-518, kMapaOtro otherwise.
[[nodiscard]] int mapa_gama(std::string_view gama);

// --- presupuesto.cpp ---
// dia_Presupuesto = DIAlogo PRESUPUESTO: length, weight and cost of the structure (dialog 210).
int dia_Presupuesto();

// --- mapas_secciones.cpp ---
// registra_mapas_secciones: the section pictures 500-518 as bitmap resources of the kit.
void registra_mapas_secciones();

// --- herramientas_ordenes.cpp ---
// OrdenHerramientas = ORDENes de HERRAMIENTAS: runs commands 20019, 20020 and 20021; false for any other.
bool OrdenHerramientas(int orden);

}  // namespace app
