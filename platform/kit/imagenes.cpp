// imagenes.cpp: images of windows and image files: PNG through libpng (its simplified interface) and
// JPEG through libjpeg (linked by the module of the real windows, loaded at the first image file); the
// clipboard image. Called by the frame's save and capture commands and by
// printing; calls gl.cpp for the pixels of OpenGL windows and reads the kit's window state for the
// size and clear colour of the others.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"
#include "platform/kit/modulo.h"

namespace kit {

namespace {

constexpr std::uint8_t kBlanco = 255;

Imagen en_portapapeles;

bool imagen_valida(const Imagen& imagen) {
    return imagen.ancho > 0 && imagen.alto > 0 &&
           imagen.rgba.size() ==
               4 * static_cast<std::size_t>(imagen.ancho) * static_cast<std::size_t>(imagen.alto);
}

std::vector<std::uint8_t> sin_alfa(const Imagen& imagen) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(imagen.rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < imagen.rgba.size(); i += 4)
        rgb.insert(rgb.end(), imagen.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                   imagen.rgba.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    return rgb;
}

int falla(std::string_view operacion, std::string_view ruta, std::string_view por_que) {
    detalle::rechaza(std::string(operacion) + ": " + std::string(ruta) + ": " + std::string(por_que));
    return 1;
}

// An image file that could not be written: named among the failed writes, with the system's reason when
// there is one.
int no_escrita(std::string_view ruta, std::string_view por_que) {
    const int error = errno;
    detalle::no_escrito(ruta, error != 0 ? fileio::de_utf8(std::strerror(error)) : std::string(por_que));
    return 1;
}

struct CierraArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CierraArchivo>;

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// routine that began the work. Those routines hold only plain data between setjmp and the jump.
struct ErrorJpeg {
    jpeg_error_mgr base;
    std::jmp_buf salto;
};

[[noreturn]] void salta_jpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJpeg*>(info->err)->salto, 1);
}

// libjpeg's warnings go to the record, not to the standard error.
void anota_jpeg(j_common_ptr info) {
    char texto[JMSG_LENGTH_MAX];
    info->err->format_message(info, texto);
    detalle::anota(std::string("libjpeg: ") + texto);
}

void prepara_error(ErrorJpeg& error, j_common_ptr info) {
    info->err = jpeg_std_error(&error.base);
    error.base.error_exit = salta_jpeg;
    error.base.output_message = anota_jpeg;
}

// The compression of RGB rows (3 ancho bytes each) into a file. Returns: true done.
bool comprime_jpeg(std::FILE* f, const std::uint8_t* rgb, int ancho, int alto, int calidad) {
    jpeg_compress_struct info;
    ErrorJpeg error;
    prepara_error(error, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(error.salto)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(ancho);
    info.image_height = static_cast<JDIMENSION>(alto);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, calidad, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW fila = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(info.next_scanline) * 3 *
                                                       static_cast<std::size_t>(ancho));
        jpeg_write_scanlines(&info, &fila, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The size of a JPEG file's image, then its RGB rows into destino once the caller has made room:
// two calls, so that the buffer is owned outside the jump. Returns: true done.
bool descomprime_jpeg(std::FILE* f, int& ancho, int& alto, std::vector<std::uint8_t>& destino) {
    jpeg_decompress_struct info;
    ErrorJpeg error;
    prepara_error(error, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(error.salto)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    ancho = static_cast<int>(info.output_width);
    alto = static_cast<int>(info.output_height);
    destino.resize(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW fila = destino.data() +
                        static_cast<std::size_t>(info.output_scanline) * 3 * static_cast<std::size_t>(ancho);
        jpeg_read_scanlines(&info, &fila, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool termina_en(std::string_view nombre, std::string_view extension) {
    if (nombre.size() < extension.size()) return false;
    const std::string_view cola = nombre.substr(nombre.size() - extension.size());
    for (std::size_t i = 0; i < cola.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(cola[i])) != extension[i]) return false;
    return true;
}

}  // namespace

// guarda_png = GUARDA PNG: an image as an 8-bit RGB PNG file (the alpha channel is not saved).
// Returns: 0 done; 1 an empty or malformed image (an error), or the file cannot be written (a failed
//          write).
int guarda_png(std::string_view ruta, const Imagen& imagen) {
    if (detalle::modulo() == nullptr) return 1;  // the loader's message says it
    if (!imagen_valida(imagen)) return falla("guarda_png", ruta, "imagen vacía o mal formada");
    const std::vector<std::uint8_t> rgb = sin_alfa(imagen);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(imagen.ancho);
    png.height = static_cast<png_uint_32>(imagen.alto);
    png.format = PNG_FORMAT_RGB;
    errno = 0;
    if (!png_image_write_to_file(&png, detalle::ruta_sistema(ruta).c_str(), 0, rgb.data(), 0, nullptr))
        return no_escrita(ruta, png.message);
    detalle::anota("imagen PNG " + std::to_string(imagen.ancho) + " x " + std::to_string(imagen.alto) + ": " +
                   std::string(ruta));
    return 0;
}

// lee_png = LEE PNG: any PNG file as an RGBA image.
// Returns: 0 done; 1 the file cannot be read or is no PNG (an error; imagen unchanged).
int lee_png(std::string_view ruta, Imagen& imagen) {
    if (detalle::modulo() == nullptr) return 1;  // the loader's message says it
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, detalle::ruta_sistema(ruta).c_str()))
        return falla("lee_png", ruta, png.message);
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return falla("lee_png", ruta, png.message);
    }
    imagen = {static_cast<int>(png.width), static_cast<int>(png.height), std::move(rgba)};
    return 0;
}

// guarda_jpeg = GUARDA JPEG: an image as a baseline JPEG file.
//   calidad [in] 1..100 (libjpeg's quality scale)
// Returns: 0 done; 1 an empty image or a quality outside 1..100 (an error), or the file cannot be written
//          (a failed write).
int guarda_jpeg(std::string_view ruta, const Imagen& imagen, int calidad) {
    if (detalle::modulo() == nullptr) return 1;  // the loader's message says it
    if (!imagen_valida(imagen) || calidad < 1 || calidad > 100)
        return falla("guarda_jpeg", ruta, "imagen vacía o calidad fuera de 1..100");
    const std::vector<std::uint8_t> rgb = sin_alfa(imagen);
    errno = 0;
    Archivo f(std::fopen(detalle::ruta_sistema(ruta).c_str(), "wb"));
    if (!f) return no_escrita(ruta, "no se puede crear");
    const bool hecho = comprime_jpeg(f.get(), rgb.data(), imagen.ancho, imagen.alto, calidad) &&
                       std::fclose(f.release()) == 0;
    if (!hecho) {
        const int st = no_escrita(ruta, "libjpeg no pudo escribirla");
        std::remove(detalle::ruta_sistema(ruta).c_str());  // no cut image passes for a good one
        return st;
    }
    detalle::anota("imagen JPEG " + std::to_string(imagen.ancho) + " x " + std::to_string(imagen.alto) +
                   ": " + std::string(ruta));
    return 0;
}

// lee_jpeg = LEE JPEG: a JPEG file as an RGBA image (alpha 255).
// Returns: 0 done; 1 the file cannot be read or is no JPEG (an error; imagen unchanged).
int lee_jpeg(std::string_view ruta, Imagen& imagen) {
    if (detalle::modulo() == nullptr) return 1;  // the loader's message says it
    Archivo f(std::fopen(detalle::ruta_sistema(ruta).c_str(), "rb"));
    if (!f) return falla("lee_jpeg", ruta, "no se puede abrir");
    int ancho = 0, alto = 0;
    std::vector<std::uint8_t> rgb;
    if (!descomprime_jpeg(f.get(), ancho, alto, rgb)) return falla("lee_jpeg", ruta, "no es un JPEG legible");
    Imagen leida{ancho, alto, {}};
    leida.rgba.reserve(rgb.size() / 3 * 4);
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        leida.rgba.insert(leida.rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], kBlanco});
    imagen = std::move(leida);
    return 0;
}

namespace {

// The client area of a window on the screen (pixels); current window kept.
Rectangulo cliente_en_pantalla(int ventana) {
    const int previa = ventana_actual();
    Rectangulo r{};
    if (selecciona_ventana(ventana) == 0) {
        const Medidas m = medidas_ventana();
        r = {m.izquierda_cliente, m.arriba_cliente, m.ancho, m.alto};
    }
    static_cast<void>(selecciona_ventana(previa));
    return r;
}

// Headless, a window has no pixels of its own but those of the windows inside it: the OpenGL pixels of
// every shown window with a context that lies in its client area (the frame: its child windows and panes;
// any other window: its panes) are copied onto its image at their places, clipped to it, in the order of
// their handles (the later one on top). So the frame's image shows the model and the graphs it shows.
void compone_interiores(int ventana, const Rectangulo& cliente, Imagen& r) {
    for (const auto& [otra, v] : estado_kit.ventanas) {
        const bool interior =
            ventana == 0 ? otra != 0 && ((v.estilo & kEstiloHija) != 0 || v.padre >= 0) : v.padre == ventana;
        if (!interior || v.vista == Vista::oculta || !tiene_contexto_gl(otra)) continue;
        Imagen hija;
        if (lee_pixeles_gl(otra, hija) != 0) continue;
        const Rectangulo c = cliente_en_pantalla(otra);
        const int x0 = c.x - cliente.x, y0 = c.y - cliente.y;
        for (int y = std::max(0, -y0); y < hija.alto && y0 + y < r.alto; ++y)
            for (int x = std::max(0, -x0); x < hija.ancho && x0 + x < r.ancho; ++x)
                std::copy_n(hija.rgba.begin() + 4 * (static_cast<std::ptrdiff_t>(y) * hija.ancho + x), 4,
                            r.rgba.begin() + 4 * (static_cast<std::ptrdiff_t>(y0 + y) * r.ancho + x0 + x));
    }
}

}  // namespace

// imagen_ventana = IMAGEN VENTANA: the pixels of a window's OpenGL context (after the drawing left undone
// is done); for any other window its client area as the screen shows it or, headless (no pixels of its
// own), filled with its last clear colour (white when it was never cleared) with the pixels of the OpenGL
// windows inside it at their places (compone_interiores).
// Returns: 0 done; 1 no such window, an empty client area, an image of more than kPixelesImagen pixels
//          or no memory for it, or the pixels cannot be read (an error).
int imagen_ventana(int ventana, Imagen& imagen) try {
    detalle::prepara_lectura();  // a drawing left undone may make the window's context
    if (tiene_contexto_gl(ventana)) return lee_pixeles_gl(ventana, imagen);
    if (operaciones().captura(ventana, imagen)) return 0;
    const int previa = ventana_actual();
    if (selecciona_ventana(ventana) != 0) {
        detalle::rechaza("imagen_ventana: no existe la ventana " + std::to_string(ventana));
        return 1;
    }
    const Medidas m = medidas_ventana();
    const std::int32_t fondo = ventana_viva(ventana)->fondo;
    (void)selecciona_ventana(previa);
    if (m.ancho < 1 || m.alto < 1) {
        detalle::rechaza("imagen_ventana: la ventana " + std::to_string(ventana) + " no tiene área cliente");
        return 1;
    }
    if (detalle::demasiado_grande("imagen_ventana", m.ancho, m.alto)) return 1;
    const std::uint8_t rgba[4] = {fondo < 0 ? kBlanco : static_cast<std::uint8_t>(fondo & 255),
                                  fondo < 0 ? kBlanco : static_cast<std::uint8_t>((fondo >> 8) & 255),
                                  fondo < 0 ? kBlanco : static_cast<std::uint8_t>((fondo >> 16) & 255),
                                  kBlanco};
    Imagen r{m.ancho, m.alto, {}};
    r.rgba.reserve(4 * static_cast<std::size_t>(m.ancho) * static_cast<std::size_t>(m.alto));
    for (int i = 0; i < m.ancho * m.alto; ++i) r.rgba.insert(r.rgba.end(), rgba, rgba + 4);
    compone_interiores(ventana, {m.izquierda_cliente, m.arriba_cliente, m.ancho, m.alto}, r);
    imagen = std::move(r);
    return 0;
} catch (const std::bad_alloc&) {
    detalle::rechaza("imagen_ventana: no hay memoria para la imagen de la ventana " +
                     std::to_string(ventana));
    return 1;
}

// guarda_imagen_ventana = GUARDA IMAGEN VENTANA: the image of a window into a file (JPEG for ".jpg"
// and ".jpeg", PNG otherwise) or, with a blank name, onto the clipboard.
// Returns: 0 done; 1 no image (an error) or the file cannot be written (a failed write).
int guarda_imagen_ventana(int ventana, std::string_view ruta) {
    Imagen imagen;
    if (const int st = imagen_ventana(ventana, imagen); st != 0) return st;
    const std::string nombre = detalle::ruta_sistema(ruta);
    if (nombre.empty()) {
        en_portapapeles = std::move(imagen);
        detalle::anota("imagen de la ventana " + std::to_string(ventana) + " en el portapapeles");
        return 0;
    }
    if (termina_en(nombre, ".jpg") || termina_en(nombre, ".jpeg")) return guarda_jpeg(ruta, imagen);
    return guarda_png(ruta, imagen);
}

const Imagen& portapapeles() { return en_portapapeles; }

namespace detalle {

bool demasiado_grande(std::string_view rutina, int ancho, int alto) {
    if (static_cast<std::int64_t>(ancho) * alto <= kPixelesImagen) return false;
    rechaza(std::string(rutina) + ": la imagen de " + std::to_string(ancho) + " x " + std::to_string(alto) +
            " píxeles pasa de " + std::to_string(kPixelesImagen) + " píxeles");
    return true;
}

void reinicia_imagenes() { en_portapapeles = {}; }

}  // namespace detalle

}  // namespace kit
