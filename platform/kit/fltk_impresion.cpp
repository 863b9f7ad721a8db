// platform/kit/fltk_impresion.cpp: printing with real windows: a job's pages are drawn by FLTK, onto the
// printer through Fl_Printer (its own dialog chooses the printer) when the environment names one
// (PRINTER or LPDEST, the variables the system's print commands read), else into the job's PostScript
// file of the spool through Fl_PostScript_File_Device (A4, portrait). Text jobs: every page headed by
// the title and its number, Courier shrunk so that the longest line fits; image jobs: the image as one
// page, scaled down to fit. Called by impresion.cpp, which numbers and records the jobs.
#include <FL/Fl.H>
#include <FL/Fl_PostScript.H>
#include <FL/Fl_Printer.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/kit/fltk.h"

namespace kit::ventanas_reales {

namespace {

constexpr int kMargen = 36;          // points, around the printable area
constexpr int kCuerpoMaximo = 9;     // points, Courier
constexpr double kAvance = 0.6;      // Courier's advance, of its size
constexpr double kInterlinea = 1.2;  // leading, of the size

// The printer the environment names ("" when none).
std::string impresora() {
    for (const char* variable : {"PRINTER", "LPDEST"})
        if (const char* const nombre = std::getenv(variable); nombre != nullptr && *nombre != '\0')
            return nombre;
    return {};
}

int paginas_texto(std::string_view titulo, std::span<const std::string> lineas, int ancho, int alto,
                  int& cuerpo, std::size_t& por_pagina) {
    std::size_t mas_larga = titulo.size() + 16;
    for (const std::string& l : lineas) mas_larga = std::max(mas_larga, l.size());
    cuerpo = std::clamp(static_cast<int>((ancho - 2 * kMargen) / (kAvance * static_cast<double>(mas_larga))),
                        4, kCuerpoMaximo);
    const int paso = static_cast<int>(cuerpo * kInterlinea + 0.5);
    por_pagina =
        static_cast<std::size_t>(std::max(1, (alto - 2 * kMargen) / std::max(paso, 1) - 2));  // 2: heading
    return static_cast<int>(std::max<std::size_t>(1, (lineas.size() + por_pagina - 1) / por_pagina));
}

// Draws the job's pages on a device whose job has begun. Returns: the pages drawn.
int dibuja(Fl_Paged_Device& dispositivo, std::string_view titulo, std::span<const std::string> lineas,
           const Imagen* imagen) {
    int ancho = 0, alto = 0;
    if (imagen != nullptr) {
        dispositivo.start_page();
        dispositivo.printable_rect(&ancho, &alto);
        const float escala = std::min({1.0f, static_cast<float>(ancho) / static_cast<float>(imagen->ancho),
                                       static_cast<float>(alto) / static_cast<float>(imagen->alto)});
        dispositivo.scale(escala, escala);
        std::vector<uchar> rgb;  // the page is opaque: the alpha channel goes
        rgb.reserve(imagen->rgba.size() / 4 * 3);
        for (std::size_t i = 0; i + 3 < imagen->rgba.size(); i += 4)
            rgb.insert(rgb.end(), {imagen->rgba[i], imagen->rgba[i + 1], imagen->rgba[i + 2]});
        fl_draw_image(rgb.data(), 0, 0, imagen->ancho, imagen->alto, 3);
        dispositivo.end_page();
        return 1;
    }
    int cuerpo = kCuerpoMaximo, paginas = 0;
    std::size_t por_pagina = 1;
    for (int p = 0; p == 0 || p < paginas; ++p) {
        dispositivo.start_page();
        dispositivo.printable_rect(&ancho, &alto);
        if (p == 0) paginas = paginas_texto(titulo, lineas, ancho, alto, cuerpo, por_pagina);
        const int paso = static_cast<int>(cuerpo * kInterlinea + 0.5);
        fl_color(FL_BLACK);
        fl_font(FL_COURIER, cuerpo);
        int y = kMargen + cuerpo;
        fl_draw(utf8(std::string(titulo) + "  (página " + std::to_string(p + 1) + ")").c_str(), kMargen, y);
        y += 2 * paso;
        const std::size_t desde = static_cast<std::size_t>(p) * por_pagina;
        for (std::size_t i = desde; i < std::min(lineas.size(), desde + por_pagina); ++i, y += paso)
            fl_draw(utf8(lineas[i]).c_str(), kMargen, y);
        dispositivo.end_page();
    }
    return paginas;
}

}  // namespace

// imprime = IMPRIME: one print job drawn by FLTK: a text (titulo and lineas) or, when imagen is given,
// that image as one page.
//   archivo [in,out] the spool file for the job (Windows-1252); with a printer, its name on return
// Returns: the pages printed; 0 the job could not be started or written (an error; nothing printed).
int imprime(std::string& archivo, std::string_view titulo, std::span<const std::string> lineas,
            const Imagen* imagen) {
    if (const std::string nombre = impresora(); !nombre.empty()) {
        Fl_Printer impresion;
        if (impresion.start_job(1) != 0) {
            detalle::rechaza("impresión: la impresora " + nombre + " no aceptó el trabajo");
            return 0;
        }
        const int paginas = dibuja(impresion, titulo, lineas, imagen);
        impresion.end_job();
        archivo = "impresora " + nombre;
        return paginas;
    }
    // FLTK writes the document into memory; the spool's one file writer then writes it whole, so that a
    // file that cannot be written is named with the system's reason like every other file of the run
    // (FLTK would lose a write error, or bring up its own alert box).
    char* datos = nullptr;
    std::size_t tamano = 0;
    std::FILE* const memoria = ::open_memstream(&datos, &tamano);
    if (memoria == nullptr) {
        detalle::rechaza("impresión: sin memoria para el documento " + archivo);
        return 0;
    }
    Fl_PostScript_File_Device documento;
    const bool empezado =
        documento.start_job(memoria, 0, Fl_Paged_Device::A4, Fl_Paged_Device::PORTRAIT) == 0;
    const int paginas = empezado ? dibuja(documento, titulo, lineas, imagen) : 0;
    if (empezado) documento.end_job();
    std::fclose(memoria);  // FLTK leaves a stream it was given open; datos now holds the document
    const std::unique_ptr<char, decltype(&std::free)> escrito(datos, &std::free);
    if (!empezado) {
        detalle::rechaza("impresión: FLTK no empezó el documento " + archivo);
        return 0;
    }
    return detalle::escribe_archivo(archivo, {datos, tamano}) == 0 ? paginas : 0;
}

}  // namespace kit::ventanas_reales
