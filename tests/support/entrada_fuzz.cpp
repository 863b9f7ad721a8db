// tests/support/entrada_fuzz.cpp: one fuzz input through one of the program's readers: the line reader,
// the model reader, the design-problem load, the headless user's script or the mesh generator's data file.
#include "tests/support/entrada_fuzz.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/results/resultados.h"
#include "input/input.h"
#include "model/malla.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "problems/problems.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

namespace {

constexpr int kUnidadModelo = 40;
constexpr int kUnidadErrores = 61;
constexpr int kUnidadListado = 62;
constexpr int kUnidadEvolucion = 63;
constexpr int kMaxLineasEntregadas = 20'000;  // data lines taken from the line reader per input
constexpr int kMaxMensajesGuion = 2'000;      // messages read while a script plays, per input

enum class Camino { lineas = 0, modelo = 1, diseno = 2, guion = 3, malla = 4 };
constexpr int kCaminos = 5;

// Whether the errors file tells of a failed VERIFICA (a bug, unlike the message limit).
bool verificacion_fallida(const std::filesystem::path& errores) {
    std::ifstream f(errores);
    std::string linea;
    while (std::getline(f, linea))
        if (linea.find("** VERIFICA **") != std::string::npos) return true;
    return false;
}

void lee_lineas() {
    for (int n = 0; n < kMaxLineasEntregadas && input::LEELIN() == 0; ++n) {
    }
}

// Small capacities, so that each input costs milliseconds (the readers size their tables by them).
void capacidades_pequenas() {
    model::Capacidades& c = model::capacidades;
    c.MAXNUD = c.MAXBNA = c.MAXBNR = c.MAXEPT = c.MAXBAR = c.MAXPLA = 300;
    c.MAXMAT = c.MAXPRO = 50;
    c.MAXBAR2 = c.MAXPLA2 = 600;
}

void lee_modelo() {
    capacidades_pequenas();
    input::LecParamsG("INIP");
    if (fileio::rebobina(kUnidadModelo) != 0) return;
    store::estado_general.IESTADO = 0;
    model::MLDATOS(0);
}

// The frame's order arrays that hold settings (ODER and OSOP, A4 x 15 under the shared prefix), as its
// start-up creates them.
bool crea_ordenes() {
    if (store::PONPREF("####", "####") != 0) return false;
    for (const store::Nombre& n : {problema::kOrdenesDerivadas, problema::kOrdenesSensibilidad}) {
        int posicion = 0;
        if (store::CREA(n, "A4", problema::kEntradasOrdenes, 1, 1, posicion) != 0 ||
            store::ESCMDA(n, "****") != 0)
            return false;
    }
    return true;
}

// A design model (or an analysis model of the isoline method) loaded as the frame's load road loads it:
// the settings at their built-in values, the problem-control block, the file manager started for the
// problem's code on a job-file folder emptied for each input (the analysis of a design model keeps its
// matrices there), the general parameters, then the optimisation data (working mode "DISE") or the
// model and the isoline settings.
void lee_diseno(const std::filesystem::path& carpeta, const std::string& modelo) {
    capacidades_pequenas();
    analysis::conecta_modelo();
    problems::conecta_problemas();
    heuristica::conecta_carga();
    heuristica::conecta_isolineas();
    problema::servicios_carga.MTRSVO = [] { control::MTRSVO(); };
    if (!crea_ordenes()) return;
    problema::CONFOPT();
    std::int32_t& iestado = store::estado_general.IESTADO;
    int error = 0;
    problema::marco_problema.ASIGES("NFENT", modelo, error);
    if (error != 0 || iestado != 0) return;
    problema::LecParamsCP();
    if (iestado != 0 || problema::revisa_cabeceras() != 0) return;
    const std::filesystem::path trabajo = carpeta / "trabajo";
    std::filesystem::remove_all(trabajo);
    std::filesystem::create_directories(trabajo);
    if (store::INICIF(store::control_problema.IDPU.vista(), (trabajo / "").string()) != 0) return;
    const std::int32_t u = store::ficheros.IUENT;
    if (fileio::rebobina(u) != 0) return;
    input::LecParamsG("INIP");
    if (iestado != 0) return;
    if (store::estado_general.MODOTRAB == "DISE") {
        problema::datos_pk();
        return;
    }
    if (fileio::rebobina(u) != 0) return;
    model::MLDATOS(0);
    if (iestado != 0 || !(store::control_problema.TIPEJ == "OPT_ISO")) return;
    std::int32_t estado = 0;
    heuristica::LecOptimIso(estado, "SI");
}

// The headless user's script played on a frame with a child window, an editor and a dialog of every
// field kind: the menu's commands show that dialog, a message box and the common dialogs, which take
// the script's answers, until the script is exhausted and the frame is closed.
void juega_guion(std::string_view texto) {
    namespace sp = kit::sin_pantalla;
    enum Orden { kDialogo = 101, kCaja, kArchivo, kCarpeta, kColor, kImpresion, kSinModo };
    static constexpr std::array<kit::EntradaMenu, 9> kMenu{{{0, 0, "&Archivo"},
                                                            {1, kDialogo, "Diálogo"},
                                                            {1, kCaja, "Caja"},
                                                            {1, kArchivo, "Archivo"},
                                                            {1, kCarpeta, "Carpeta"},
                                                            {1, kColor, "Color"},
                                                            {1, kImpresion, "Imprimir"},
                                                            {1, kSinModo, "Sin modo"},
                                                            {0, 40120, "Analizar"}}};
    static constexpr std::array<kit::ColumnaPlantilla, 3> kColumnas{
        {{"Nudo", kit::TipoCelda::entero, 20, {}},
         {"X", kit::TipoCelda::doble, 40, "(F10.3)"},
         {"Nombre", kit::TipoCelda::texto, 40, {}}}};
    static constexpr std::array<std::string_view, 3> kElementos{"uno", "dos", "tres"};
    static constexpr std::array<int, 2> kPaginas{902, 903};
    static constexpr std::array<kit::CampoDialogo, 14> kCampos{{
        {1, kit::Campo::boton, "Aceptar"},
        {2, kit::Campo::boton, "Cancelar"},
        {10, kit::Campo::entero, "3", -5, 50},
        {11, kit::Campo::real, "1.5", 0, 0, "(F8.3)"},
        {12, kit::Campo::doble, "2.5", 0, 0, "(E12.4)"},
        {13, kit::Campo::texto, "texto"},
        {14, kit::Campo::texto_multilinea, "a\r\nb"},
        {15, kit::Campo::casilla, "Casilla"},
        {16, kit::Campo::radio, "Uno", 0, 0, {}, 1},
        {17, kit::Campo::radio, "Dos", 0, 0, {}, 1},
        {18, kit::Campo::lista, {}, 0, 0, {}, 0, true, {}, kElementos},
        {19, kit::Campo::giratorio, "4", 1, 9},
        {20, kit::Campo::rejilla, {}, 0, 20, {}, 905},
        {21, kit::Campo::pestanas, {}, 0, 0, {}, 0, true, kPaginas},
    }};
    static constexpr std::array<kit::CampoDialogo, 2> kCamposPagina{
        {{30, kit::Campo::casilla, "Página"}, {31, kit::Campo::arbol, {}, 0, 0, {}, 900}}};
    constexpr int kMenuMarco = 900, kDialogoPrueba = 901;
    kit::registra_menu(kMenuMarco, kMenu);
    kit::registra_plantilla_rejilla(905, kColumnas);
    kit::registra_dialogo(kDialogoPrueba, {"Prueba", 200, 150, kCampos, {}});
    kit::registra_dialogo(902, {"Página 1", 150, 100, kCamposPagina, {}});
    kit::registra_dialogo(903, {"Página 2", 150, 100, kCamposPagina, {}});
    if (kit::abre_marco(kit::kEstiloBarraEstado, {0, 0, 800, 600}, kMenuMarco, {}, "Pontrek") != 0) return;
    static_cast<void>(kit::abre_ventana(kit::kEstiloHija, {10, 10, 300, 200}, 0, 0, "Modelo"));
    static_cast<void>(kit::abre_ventana(kit::kEstiloHija, {320, 10, 300, 200}, 0, 0, "Editor"));
    static_cast<void>(kit::edita_archivo(" ", 0, 0, {}));
    kit::inicia_temporizador(100, 1);
    sp::guion(texto);
    const auto dialogo = [&](kit::Modo modo) {
        if (kit::carga_dialogo(kDialogoPrueba) != 0) return;
        static_cast<void>(kit::muestra_dialogo(modo, 0, 0, 10));
        if (modo == kit::Modo::modal) kit::descarga_dialogo();
    };
    kit::Mensaje m;
    for (int n = 0; n < kMaxMensajesGuion; ++n) {
        if (kit::espera_mensaje(m) == kit::kCierre && m.ventana == 0) break;
        if (m.tipo != kit::kOrden) continue;
        std::string ruta;
        std::int32_t color = 0;
        switch (m.valor1) {
            case kDialogo:
                dialogo(kit::Modo::modal);
                break;
            case kSinModo:
                dialogo(kit::Modo::sin_modo);
                break;
            case kCaja:
                static_cast<void>(kit::caja_mensaje(kit::kBotonesSiNoCancelar, kit::kIconoPregunta, 1,
                                                    "¿Seguir?", "Pontrek"));
                break;
            case kArchivo:
                static_cast<void>(kit::elige_archivo(2, "Datos (*.ptk)|*.ptk||", "Archivo", ruta));
                break;
            case kCarpeta:
                static_cast<void>(kit::elige_carpeta(12, "Carpeta", ruta));
                break;
            case kColor:
                static_cast<void>(kit::elige_color("Color", color));
                break;
            case kImpresion:
                static_cast<void>(kit::dialogo_impresion());
                break;
            default:
                break;
        }
    }
    kit::cierra_marco();
}

// The script without its "image" lines: they write files wherever the input says.
std::string sin_imagenes(std::string_view texto) {
    std::istringstream entrada{std::string(texto)};
    std::string r, linea;
    while (std::getline(entrada, linea)) {
        const std::size_t i = linea.find_first_not_of(" \t");
        if (i == std::string::npos || linea.compare(i, 5, "image") != 0) r += linea + "\n";
    }
    return r;
}

// The mesh data file "fichgen.dat" as the design model leaves it, open on the mesh unit, meshed into the
// model's COOR and INFE (the full echo "STAN" goes to the echo in the input's folder and to the listing).
// The mesh generator's block starts empty for each input, so that a finding does not hang on the inputs
// before it.
void lee_malla(const std::filesystem::path& carpeta, const std::string& fichgen) {
    model::datos_malla = model::DatosMalla{};
    store::ficheros.DIRTEMP = (carpeta / "").string();
    if (fileio::abre(fileio::kUnidadMallado, fichgen, fileio::Forma::formateado, fileio::Estado::old) != 0 ||
        store::PONPREF("Pont", "rek ") != 0)
        return;
    model::SD_KORV();
}

}  // namespace

bool lee_entrada_fuzz(std::span<const std::uint8_t> datos, const std::filesystem::path& carpeta) {
    if (datos.empty()) return true;
    reinicia_todo();
    const auto camino = static_cast<Camino>(datos[0] % kCaminos);
    const std::string_view texto(reinterpret_cast<const char*>(datos.data() + 1), datos.size() - 1);
    const std::string modelo = (carpeta / "modelo.ptk").string(),
                      errores = (carpeta / "errores.err").string();
    {
        std::ofstream f(modelo, std::ios::binary | std::ios::trunc);
        f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
    }
    if (fileio::abre(kUnidadErrores, errores, fileio::Forma::formateado, fileio::Estado::unknown) != 0)
        std::abort();
    store::ficheros.IUERR = kUnidadErrores;
    store::ficheros.NFERR = errores;
    if (camino == Camino::lineas || camino == Camino::modelo) {
        if (fileio::abre(kUnidadModelo, modelo, fileio::Forma::formateado, fileio::Estado::old, 0,
                         fileio::Acceso::lectura) != 0)
            std::abort();
        store::ficheros.IUENT = kUnidadModelo;
        store::ficheros.NFENT = modelo;
    }
    if (camino == Camino::diseno || camino == Camino::malla) {
        const std::string listado = (carpeta / "modelo.rst").string(),
                          evolucion = (carpeta / "modelo.evd").string();
        if (fileio::abre(kUnidadListado, listado, fileio::Forma::formateado, fileio::Estado::unknown) != 0 ||
            fileio::abre(kUnidadEvolucion, evolucion, fileio::Forma::formateado, fileio::Estado::unknown) !=
                0)
            std::abort();
        store::ficheros.IUSAL = kUnidadListado;
        store::ficheros.IUEVD = kUnidadEvolucion;
    }
    bool sana = true;
    try {
        switch (camino) {
            case Camino::lineas:
                lee_lineas();
                break;
            case Camino::modelo:
                lee_modelo();
                break;
            case Camino::diseno:
                lee_diseno(carpeta, modelo);
                break;
            case Camino::guion:
                juega_guion(sin_imagenes(texto));
                break;
            case Camino::malla:
                lee_malla(carpeta, modelo);
                break;
        }
    } catch (const store::FinPrograma&) {
        fileio::cierra_todo();
        sana = !verificacion_fallida(errores);
    }
    fileio::cierra_todo();
    return sana;
}

}  // namespace prueba
