// impresion.cpp: printing: every job is one transcript line and, headless, one file of a spool folder
// (texts as A4 PostScript in Courier, window images as PNG); with real windows FLTK draws the job
// (fltk_impresion.cpp: the printer, or a PostScript file of the spool); the print-options dialog (the
// backend's: headless, the script's answer) and the option values of the image print and of the
// hardcopy. Called by the frame's print commands and by the grids; calls the window images
// (imagenes.cpp).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/fileio/fileio.h"
#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"
#include "platform/kit/modulo.h"

namespace kit {

namespace {

// A4 in points, margins of half an inch, Courier advance 0.6 of the size, leading 1.2 of the size.
constexpr double kAnchoPagina = 595, kAltoPagina = 842, kMargen = 36;
constexpr double kCuerpoMaximo = 9;  // points
constexpr double kAvance = 0.6, kInterlinea = 1.2;

struct EstadoImpresion {
    std::string carpeta;  // Windows-1252; empty: the default
    int trabajos = 0;
    int ultimo_numero = 0;  // the number of this run's last job file; the next one is looked for above it
    std::string destino;    // the file or printer that received the last job (Windows-1252)
    bool confirmada = false;
    std::map<int, int> opciones_imagen, opciones_copia;
    bool copia_iniciada = false;
};
EstadoImpresion impresion;

std::string texto_opciones(const std::map<int, int>& opciones) {
    std::string s;
    for (const auto& [opcion, valor] : opciones)
        s += (s.empty() ? "" : " ") + std::to_string(opcion) + "=" + std::to_string(valor);
    return s.empty() ? "ninguna" : s;
}

// The name of the next job's file: "trabajo_" + the first number in six digits above this run's last job
// whose file exists under neither extension (a job of an earlier run, or of another run at the same time,
// is never overwritten) + the extension, in the spool folder (made when missing). The file is created
// empty at once and exclusively, so that no other run can take the name meanwhile.
// Returns: the name, empty when the folder cannot be made or no file can be created in it (an error).
std::string siguiente_trabajo(std::string_view extension) {
    const std::string carpeta = cola_impresion();
    std::error_code error;
    std::filesystem::create_directories(detalle::ruta_sistema(carpeta), error);
    if (error) {
        detalle::rechaza("impresión: no se puede crear la carpeta " + carpeta);
        return {};
    }
    constexpr int kNumeroMaximo = 999999;
    for (int n = impresion.ultimo_numero + 1; n <= kNumeroMaximo; ++n) {
        char numero[16];
        std::snprintf(numero, sizeof numero, "%06d", n);
        const std::string base = carpeta + "/trabajo_" + numero;
        if (std::filesystem::exists(detalle::ruta_sistema(base + (extension == ".ps" ? ".png" : ".ps")),
                                    error))
            continue;
        const std::string archivo = base + std::string(extension);
        const int fd =
            ::open(detalle::ruta_sistema(archivo).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            impresion.ultimo_numero = n;
            return archivo;
        }
        if (errno != EEXIST) {
            detalle::rechaza("impresión: no se puede crear el archivo " + archivo + ": " +
                             fileio::de_utf8(std::strerror(errno)));
            return {};
        }
    }
    detalle::rechaza("impresión: no queda ningún número de trabajo libre en " + carpeta);
    return {};
}

// The job's file reserved by siguiente_trabajo, taken out when the job did not end in it (a failed write, or
// a printer that received the job): no empty or partial job is left in the spool.
void suelta_reserva(const std::string& reservado) {
    std::error_code error;
    std::filesystem::remove(detalle::ruta_sistema(reservado), error);
}

void anota_trabajo(const std::string& archivo, std::string_view que, int paginas,
                   const std::map<int, int>* opciones) {
    ++impresion.trabajos;
    impresion.destino = archivo;
    std::string linea = "impreso: " + archivo + " (" + std::string(que) + ", " + std::to_string(paginas) +
                        (paginas == 1 ? " página)" : " páginas)");
    if (opciones) linea += "; opciones " + texto_opciones(*opciones);
    detalle::anota(std::move(linea));
}

// A PostScript string: (, ) and \ escaped, bytes outside printable ASCII in octal (Windows-1252 bytes
// of accented letters are the same in ISO Latin-1, which the font is re-encoded to).
std::string cadena_ps(std::string_view s) {
    std::string r = "(";
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '(' || ch == ')' || ch == '\\') {
            r += '\\';
            r += ch;
        } else if (b < 32 || b > 126) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", b);
            r += octal;
        } else {
            r += ch;
        }
    }
    return r + ")";
}

std::string numero_ps(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", v);
    return s;
}

// The PostScript document of a text job: every page headed by the title and its page number.
std::string documento_ps(std::string_view titulo, std::span<const std::string> lineas, int& paginas) {
    std::size_t mas_larga = titulo.size() + 16;
    for (const std::string& l : lineas) mas_larga = std::max(mas_larga, l.size());
    const double cuerpo =
        std::min(kCuerpoMaximo, (kAnchoPagina - 2 * kMargen) / (kAvance * static_cast<double>(mas_larga)));
    const double paso = cuerpo * kInterlinea;
    const auto por_pagina = std::max<std::size_t>(
        1, static_cast<std::size_t>((kAltoPagina - 2 * kMargen) / paso) - 2);  // 2: heading
    paginas = static_cast<int>(std::max<std::size_t>(1, (lineas.size() + por_pagina - 1) / por_pagina));
    std::string d =
        "%!PS-Adobe-3.0\n%%Title: " + cadena_ps(titulo) +
        "\n%%Creator: pontrek2024\n%%Pages: " + std::to_string(paginas) +
        "\n%%DocumentMedia: A4 595 842 0 () ()\n%%EndComments\n%%BeginProlog\n"
        "/Courier findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall\n"
        "/Encoding ISOLatin1Encoding def currentdict end /Courier-Latin1 exch definefont pop\n"
        "%%EndProlog\n";
    for (int p = 0; p < paginas; ++p) {
        const std::string n = std::to_string(p + 1);
        d += "%%Page: " + n + " " + n + "\n/Courier-Latin1 findfont " + numero_ps(cuerpo) +
             " scalefont setfont\n";
        double y = kAltoPagina - kMargen - cuerpo;
        d += numero_ps(kMargen) + " " + numero_ps(y) + " moveto " +
             cadena_ps(std::string(titulo) + "  (página " + n + ")") + " show\n";
        y -= 2 * paso;
        const std::size_t desde = static_cast<std::size_t>(p) * por_pagina;
        for (std::size_t i = desde; i < std::min(lineas.size(), desde + por_pagina); ++i, y -= paso)
            d += numero_ps(kMargen) + " " + numero_ps(y) + " moveto " + cadena_ps(lineas[i]) + " show\n";
        d += "showpage\n";
    }
    return d + "%%Trailer\n%%EOF\n";
}

bool con_ventanas() { return backend() == Backend::ventanas; }

// One image job: the window's image as one page (headless: a PNG file of the spool; with real windows
// drawn by FLTK). Returns: 0 done; 1 failed (an error, or a failed write).
int trabajo_imagen(int ventana, std::string_view que, const std::map<int, int>& opciones) {
    Imagen imagen;
    if (const int st = imagen_ventana(ventana, imagen); st != 0) return st;
    const std::string reservado = siguiente_trabajo(con_ventanas() ? ".ps" : ".png");
    if (reservado.empty()) return 1;
    std::string archivo = reservado;
    const bool hecho = con_ventanas() ? detalle::modulo_cargado()->imprime(archivo, que, {}, &imagen) != 0
                                      : guarda_png(archivo, imagen) == 0;
    if (!hecho || archivo != reservado) suelta_reserva(reservado);
    if (!hecho) return 1;
    anota_trabajo(archivo, std::string(que) + " de la ventana " + std::to_string(ventana), 1, &opciones);
    return 0;
}

}  // namespace

void fija_cola_impresion(std::string_view carpeta) { impresion.carpeta = carpeta; }

std::string cola_impresion() {
    if (!impresion.carpeta.empty()) return impresion.carpeta;
    std::error_code error;
    const std::filesystem::path temporal = std::filesystem::temp_directory_path(error);
    return fileio::de_utf8(
        ((error ? std::filesystem::path("/tmp") : temporal) / "pontrek2024_impresion").string());
}

// dialogo_impresion = DIALOGO IMPRESION: the print-options dialog, shown by the backend (headless: the
// script's "print-dialog" answer, cancelled when it has none). Returns: 1 confirmed; 0 cancelled.
int dialogo_impresion() {
    impresion.confirmada = operaciones().confirma_impresion();
    detalle::anota(std::string("diálogo de impresión: ") + (impresion.confirmada ? "aceptado" : "cancelado"));
    return impresion.confirmada ? 1 : 0;
}

bool impresion_confirmada() { return impresion.confirmada; }

void opcion_imprime_imagen(int opcion, int valor) { impresion.opciones_imagen[opcion] = valor; }

void opcion_copia(int opcion, int valor) { impresion.opciones_copia[opcion] = valor; }

// imprime_imagen = IMPRIME IMAGEN: the window's image as one job (one page).
// Returns: 0 done; 1 no image of the window (an error) or the spool cannot be written (a failed write).
int imprime_imagen(int ventana) { return trabajo_imagen(ventana, "imagen", impresion.opciones_imagen); }

void inicia_copia() {
    impresion.copia_iniciada = true;
    detalle::anota("copia iniciada; opciones " + texto_opciones(impresion.opciones_copia));
}

// salida_copia = SALIDA COPIA: the window's image as the page of the hardcopy begun, which ends it.
// Returns: 0 done; 1 no hardcopy begun or no image (an error), or the spool cannot be written (a failed
//          write).
int salida_copia(int ventana) {
    if (!impresion.copia_iniciada) {
        detalle::rechaza("salida_copia: no hay copia iniciada");
        return 1;
    }
    impresion.copia_iniciada = false;
    return trabajo_imagen(ventana, "copia", impresion.opciones_copia);
}

// imprime_texto = IMPRIME TEXTO: lines of text as one job (PostScript, as many A4 pages as needed; the
// type shrinks so that the longest line fits the width).
// Returns: 0 done; 1 the spool folder cannot be made (an error) or the job cannot be written (a failed
//          write).
int imprime_texto(std::string_view titulo, std::span<const std::string> lineas) {
    const std::string reservado = siguiente_trabajo(".ps");
    if (reservado.empty()) return 1;
    std::string archivo = reservado;
    int paginas = 0;
    const bool hecho =
        con_ventanas() ? (paginas = detalle::modulo_cargado()->imprime(archivo, titulo, lineas, nullptr)) != 0
                       : detalle::escribe_archivo(archivo, documento_ps(titulo, lineas, paginas)) == 0;
    if (!hecho || archivo != reservado) suelta_reserva(reservado);
    if (!hecho) return 1;
    anota_trabajo(archivo, titulo, paginas, nullptr);
    return 0;
}

int trabajos_impresos() { return impresion.trabajos; }

const std::string& destino_impresion() { return impresion.destino; }

namespace detalle {

void reinicia_impresion() { impresion = {}; }

}  // namespace detalle

}  // namespace kit
