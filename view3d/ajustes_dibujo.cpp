// view3d/ajustes_dibujo.cpp: the drawing settings: their defaults (IniAjustesDibujo), the text heights
// from the drawing-attributes dialog's text size (TamanoFlechas) and the resets of the load and diagram
// scales, and the load case of a shown quantity. Called by the display reset (start-up and model load),
// "Colores iniciales", the attributes dialog, the model reset, the results reset and the drawing.
// Blocks: writes AjustesDibujo and EscalasDibujo; reads the colour numbers of Paleta.
#include "view3d/ajustes_dibujo.h"

#include "view3d/paletas.h"

namespace view3d {

AjustesDibujo ajustes_dibujo;
EscalasDibujo escalas_dibujo;

// IniAjustesDibujo = INIcializa los AJUSTES de DIBUJO: every field of the block back to its default.
// Blocks:  writes AjustesDibujo (the member initialisers' values, the ten title lines blank, the colour
//          fields the numbers of NEGRO, ROJO-M, AZUL-B, GRIS-O, ROJO-B, VERDE-O, AZUL-M, AZUL-O and
//          Elemento as the header lists them); keeps the result selection; reads Paleta.
// Notes:   IniPaletas must have run (start-up and "Colores iniciales" call it first); EscalasDibujo is
//          not touched.
void IniAjustesDibujo() {
    AjustesDibujo& a = ajustes_dibujo;
    AjustesDibujo d;
    d.ComponenteDesplazamientos = a.ComponenteDesplazamientos;
    d.ComponenteFuerzasNudos = a.ComponenteFuerzasNudos;
    d.ComponenteReacciones = a.ComponenteReacciones;
    d.ComponenteEsfuerzos = a.ComponenteEsfuerzos;
    d.ComponenteTensiones = a.ComponenteTensiones;
    d.FactorDeformada = a.FactorDeformada;
    const Paleta& p = paleta;
    d.ColorTextoLeyenda = p.Negro;
    d.ColorCategoria1 = d.ColorCategoria2 = p.RojoM;
    d.ColorPuntos = d.ColorLineas1 = d.ColorResaltado = p.AzulB;
    d.ColorNumeros = d.ColorFuente1 = d.ColorFuente2 = p.GrisO;
    d.ColorRojo1 = d.ColorRojo2 = p.RojoB;
    d.ColorVerde = p.VerdeO;
    d.ColorAzul1 = d.ColorAzul2 = p.AzulM;
    d.ColorValoresCargas = d.ColorValoresDiagramas = p.AzulO;
    d.ColorCargas = p.MagenM;
    d.ColorElementos = d.ColorElementos2 = d.ColorNoDeformada = p.Elemento.numero;
    a = d;
}

// TamanoFlechas = TAMAÑO de las FLECHAS: the text heights for a text size of the attributes dialog.
//   tamano [in] the text size; x = tamano 0.015 / TamanoTextosReferencia in 32-bit floating point
//               (12 with the reference 12 gives 0.015, 24 gives 0.03, 0 gives 0)
// Blocks:  writes AlturaTexto1..3, AlturaValoresCargas, AlturaValoresDiagramas (x) and TamanoTextos.
void TamanoFlechas(int tamano) {
    AjustesDibujo& a = ajustes_dibujo;
    const float x =
        static_cast<float>(tamano) * kAlturaTextoReferencia / static_cast<float>(a.TamanoTextosReferencia);
    a.AlturaTexto1 = a.AlturaTexto2 = a.AlturaTexto3 = x;
    a.AlturaValoresCargas = a.AlturaValoresDiagramas = x;
    a.TamanoTextos = tamano;
}

void IniEscalaCargas() { escalas_dibujo.EscalaCargas = escalas_dibujo.EscalaCargasInicial = 1.0f; }

void IniEscalaDiagramas() { escalas_dibujo.EscalaDiagramas = escalas_dibujo.EscalaDiagramasInicial = 1.0f; }

std::int32_t caso_de_magnitud(std::string_view magnitud) {
    const AjustesDibujo& a = ajustes_dibujo;
    if (store::iguales(magnitud, "ESFU")) return a.CasoEsfuerzos;
    if (store::iguales(magnitud, "TENS")) return a.CasoTensiones;
    return a.CasoMostrado;
}

}  // namespace view3d
