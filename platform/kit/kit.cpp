// platform/kit/kit.cpp: the kit's start and end, the backend chosen at start-up and its table of
// operations, the registry of resources and the lookups in the GUI state that every file of the kit
// uses. Called by the program at start-up (inicia, registra_*) and by the other files of the kit.
// Touches the blocks Recursos and Estado (internal.h).
#include "platform/kit/kit.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/fileio/fileio.h"
#include "platform/kit/internal.h"
#include "platform/kit/modulo.h"

namespace kit {

namespace {

constexpr int kTiposApagados[] = {kRatonSoltado, kRatonMovido, kCampoCambiado, kPestana};

// The GUI at start: nothing open, every kind but the switched ones enabled.
Estado estado_inicial() {
    Estado e;
    e.tipos.fill(true);
    for (const int tipo : kTiposApagados) e.tipos[static_cast<std::size_t>(tipo)] = false;
    return e;
}

Backend backend_elegido = Backend::sin_pantalla;

// Whether the environment asks for a headless run although a display is there.
bool sin_pantalla_pedido() {
    const char* const valor = std::getenv("PONTREK_SIN_PANTALLA");
    return valor != nullptr && *valor != '\0' && std::string_view(valor) != "0";
}

// Whether the environment names a display (DISPLAY): only then is the module of the real windows loaded.
bool pantalla_nombrada() {
    const char* const valor = std::getenv("DISPLAY");
    return valor != nullptr && *valor != '\0';
}

// The real windows of a windowed start: the module loaded and the display opened. Without the module the
// start says so on the standard error (the echo is not on yet) and goes on headless, as without a display.
bool abre_ventanas() {
    const detalle::Modulo* const m = detalle::modulo();
    if (m == nullptr) {
        std::fprintf(stderr, "%s; el programa sigue sin pantalla\n",
                     fileio::a_utf8(detalle::aviso_sin_modulo()).c_str());
        return false;
    }
    return m->abre_pantalla();
}

}  // namespace

Recursos recursos;
Estado estado_kit = estado_inicial();

const Operaciones& operaciones() {
    return backend_elegido == Backend::ventanas ? *detalle::modulo_cargado()->operaciones
                                                : sin_pantalla::operaciones;
}

void presenta(Suceso suceso) { operaciones().presenta(suceso); }

// inicia = INICIA: chooses the backend: real windows when they are asked for, not refused by the
// environment (PONTREK_SIN_PANTALLA) and a display can be opened (the module of the real windows loaded
// for it, modulo.h); headless otherwise. The headless one
// reads its script from the file named by the environment variable PONTREK_GUION, when there is one (a
// missing file, a folder or a file that cannot be read is kept with the system's reason for the
// program, which reports it: guion_ilegible).
void inicia(Backend backend) {
    const bool ventanas =
        backend == Backend::ventanas && !sin_pantalla_pedido() && pantalla_nombrada() && abre_ventanas();
    backend_elegido = ventanas ? Backend::ventanas : Backend::sin_pantalla;
    if (ventanas) return;
    const char* const archivo = std::getenv("PONTREK_GUION");
    if (archivo == nullptr || *archivo == '\0') return;
    const std::string nombre = fileio::de_utf8(archivo);
    std::string texto;
    std::error_code ec;
    if (std::filesystem::is_directory(archivo, ec))
        return sin_pantalla::guion_ilegible(
            nombre, fileio::de_utf8(std::make_error_code(std::errc::is_a_directory).message()));
    errno = 0;
    if (!lee_archivo_texto(nombre, "\n", texto))
        return sin_pantalla::guion_ilegible(nombre, fileio::de_utf8(std::strerror(errno != 0 ? errno : EIO)));
    sin_pantalla::guion(texto, nombre);
}

Backend backend() { return backend_elegido; }

// termina = TERMINA: the end of the GUI: every dialog unloaded, every window closed.
void termina() {
    while (!estado_kit.dialogos.empty()) {
        static_cast<void>(selecciona_dialogo(estado_kit.dialogos.begin()->first));
        descarga_dialogo();
    }
    cierra_marco();
}

void registra_menu(int menu, std::span<const EntradaMenu> entradas) {
    auto& tabla = recursos.menus[menu];
    tabla.clear();
    for (const EntradaMenu& e : entradas)
        tabla.push_back({e.nivel, e.orden, std::string(e.texto), e.activo, e.marcado});
}

void registra_barra(int barra, std::span<const int> botones) {
    recursos.barras[barra].assign(botones.begin(), botones.end());
}

void registra_imagenes_barra(int barra, std::span<const char* const> xpm) {
    recursos.imagenes_barras[barra].assign(xpm.begin(), xpm.end());
}

void registra_texto_boton(int orden, std::string_view texto) { recursos.textos_botones[orden] = texto; }

void registra_mapa_bits(int recurso, std::span<const std::string> xpm) {
    recursos.mapas_bits[recurso].assign(xpm.begin(), xpm.end());
}

void registra_dialogo(int dialogo, const PlantillaDialogo& plantilla) {
    PlantillaPropia p{std::string(plantilla.titulo),
                      plantilla.ancho,
                      plantilla.alto,
                      {},
                      {plantilla.al_agotarse.begin(), plantilla.al_agotarse.end()},
                      plantilla.defecto};
    for (const CampoDialogo& c : plantilla.campos) {
        CampoPropio propio{c.id,     c.tipo,   std::string(c.texto),
                           c.minimo, c.maximo, std::string(c.formato),
                           c.grupo,  c.activo, {c.paginas.begin(), c.paginas.end()},
                           {}};
        for (const std::string_view e : c.elementos) propio.elementos.emplace_back(e);
        p.campos.push_back(std::move(propio));
    }
    recursos.dialogos[dialogo] = std::move(p);
}

void reinicia_estado() { estado_kit = estado_inicial(); }

VentanaViva* ventana_viva(int ventana) {
    const auto v = estado_kit.ventanas.find(ventana);
    return v == estado_kit.ventanas.end() ? nullptr : &v->second;
}

DialogoVivo* dialogo_vivo(int dialogo) {
    const auto d = estado_kit.dialogos.find(dialogo);
    return d == estado_kit.dialogos.end() ? nullptr : &d->second;
}

CampoVivo* campo_vivo(DialogoVivo& dialogo, int campo) {
    for (CampoVivo& c : dialogo.campos)
        if (c.id == campo) return &c;
    return nullptr;
}

CampoVivo* campo_actual(int campo) {
    DialogoVivo* const d = dialogo_vivo(estado_kit.dialogo);
    return d == nullptr ? nullptr : campo_vivo(*d, campo);
}

std::string comillas(std::string_view texto) {
    std::string r = "\"";
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const bool fin_linea = texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n';
        r += fin_linea ? std::string("\\n") : std::string(1, texto[i]);
        if (fin_linea) ++i;
    }
    return r + "\"";
}

std::string texto_numero(double valor, std::string_view formato) {
    std::string texto;
    if (fileio::edita(valor, formato, texto) == 0) return texto;
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor);
    return std::string(buf, r.ptr);
}

}  // namespace kit
