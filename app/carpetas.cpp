// app/carpetas.cpp: the installation root, the program's folders, the output files of a problem and their
// units, // the run's lock on the model's output files, and the check of a settings-file name.
// Called by the start-up ("FEnt"), the working-folder command ("DirT"), the model load ("FSal", ASIGES,
// CerrojoSalidas), the results listing (ASIGES "NFSAL"), the shutdown (BorraSalidasArranqueVacias) and
// the optimiser-settings reader (CompruebaNombreArchivo).
// Calls input (ABRARC, ABRARE, CIEARC, UNILOG), platform/os (folders, delete, copy), the frame's folder
// dialog SeleccionDirectorio, and the store's unit takeovers UNIDMD and UNIDAF. Blocks: Ficheros,
// Configuracion, ControlProblema (IDPR), EstadoGeneral (IESTADO), EstadoAuxiliar (nError), BucleMarco
// (salidas_creadas).
#include "app/carpetas.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "input/archivos_texto.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/clases_archivo.h"
#include "platform/os/os.h"
#include "store/store.h"

namespace app {

namespace {

// The installation tree is recognised by these two folders.
constexpr std::array<std::string_view, 2> kMarcasInstalacion = {"Parámetros/", "Perfiles/"};

// The Windows build sub-paths (upper case) that end an installed or development program's path.
constexpr std::array<std::string_view, 6> kSubrutasWindows = {
    "PONTREK\\WIN32\\RELEASE\\PONTREK2024_WIN32.EXE", "PONTREK\\WIN32\\DEBUG\\PONTREK2024_WIN32.EXE",
    "PONTREK\\X64\\RELEASE\\PONTREK2024_X64.EXE",     "PONTREK\\X64\\DEBUG\\PONTREK2024_X64.EXE",
    "PONTREK\\WIN32\\PONTREK2024_WIN32.EXE",          "PONTREK\\X64\\PONTREK2024_X64.EXE"};

// Whether a folder (ending "/") holds the installation tree.
bool tiene_instalacion(const std::string& carpeta) {
    for (const std::string_view marca : kMarcasInstalacion)
        if (!os::es_carpeta(carpeta + std::string(marca))) return false;
    return true;
}

// The folder with "/" at its end.
std::string con_barra(std::string_view carpeta) {
    std::string r(store::recorta(carpeta));
    if (!r.empty() && r.back() != '/') r += '/';
    return r;
}

// The room a folder of the program leaves in a 256-character file name field for the longest name the
// program writes in it: the output stem (IDPR, 8 characters) and ".lock".
constexpr std::size_t kNombreMasLargo = 8 + 5;

// The folder of the running program: that of its path when the path is absolute and was kept whole;
// otherwise (a path relative to the current folder, a bare name found in PATH, a path longer than the
// field) where the running program really lies.
std::string carpeta_programa() {
    const std::string_view ruta = store::ficheros.RUTAEXE.recortado();
    return ruta.starts_with('/') && ruta.size() < store::ficheros.RUTAEXE.size()
               ? std::string(ruta.substr(0, ruta.rfind('/') + 1))
               : os::carpeta_ejecutable();
}

// The folder above a folder ending "/" ("/" has none: empty).
std::string carpeta_superior(const std::string& carpeta) {
    if (carpeta.size() <= 1) return {};
    const std::size_t p = carpeta.rfind('/', carpeta.size() - 2);
    return p == std::string::npos ? std::string() : carpeta.substr(0, p + 1);
}

// Whether a file can be created in a folder: a probe file is created and deleted (os::razon_no_escribible;
// not on a unit, whose refusal would be kept among the failed writes as a file of the run).
bool se_puede_escribir(const std::string& carpeta) { return os::razon_no_escribible(carpeta).empty(); }

// The writable folders as per-user folders, created when missing, with the root's configuration file
// copied once. 0 done, 1 a folder cannot be created.
int carpetas_de_usuario(const std::string& raiz) {
    const std::string usuario = carpeta_usuario();
    store::Ficheros& f = store::ficheros;
    f.DIRPARAM = usuario + "Parámetros/";
    f.DIRRES = usuario + "Resultados/";
    f.DIRIMG = usuario + "Imágenes/";
    f.DIRTEMP = os::carpeta_propia(usuario + "Temporales/");
    for (const store::Texto<256>* carpeta : {&f.DIRPARAM, &f.DIRRES, &f.DIRIMG, &f.DIRTEMP})
        if (os::crea_carpeta(carpeta->recortado()) != 0) return 1;
    const std::string origen = raiz + "Parámetros/" + std::string(kArchivoConfiguracion);
    const std::string destino = ruta_configuracion();
    if (os::existe(origen) && !os::existe(destino)) (void)os::copia_archivo(origen, destino);
    return 0;
}

// The irrecoverable error of iniFichsES (error number 1).
int falla_ini() {
    store::estado_auxiliar.nError = 1;
    store::ERRIRR("iniFichsES");
    return 1;
}

// The name and unit fields of an output key; nullptr for any other key.
struct Salida {
    std::string_view clave;
    store::Texto<256>* nombre;
    std::int32_t* unidad;
};
std::array<Salida, 4> salidas() {
    store::Ficheros& f = store::ficheros;
    return {{{"NFSAL", &f.NFSAL, &f.IUSAL},
             {"NFEVD", &f.NFEVD, &f.IUEVD},
             {"NFERR", &f.NFERR, &f.IUERR},
             {"NFAVS", &f.NFAVS, &f.IUAVS}}};
}

// The nearest folder at or above the folder (or its "installation/") holding the tree; empty when none.
std::string instalacion_de(std::string_view carpeta) {
    for (std::string c = con_barra(carpeta); !c.empty(); c = carpeta_superior(c)) {
        if (tiene_instalacion(c)) return c;
        if (tiene_instalacion(c + "installation/")) return c + "installation/";
    }
    return {};
}

}  // namespace

// carpeta_usuario: $XDG_DATA_HOME/pontrek2024/, else $HOME/.local/share/pontrek2024/ (relative to the
// current folder when neither is set).
std::string carpeta_usuario() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return con_barra(fileio::de_utf8(xdg)) + "pontrek2024/";
    const char* casa = std::getenv("HOME");
    return con_barra(fileio::de_utf8(casa != nullptr ? casa : ".")) + ".local/share/pontrek2024/";
}

// raiz_windows: the root F of a path F + sub-path, the comparison in upper case with the sub-path ending
// the path; empty when no sub-path ends it.
std::string raiz_windows(std::string_view ruta_programa) {
    const std::string_view ruta = store::recorta(ruta_programa);
    std::string mayusculas(ruta);
    store::mayus(mayusculas);
    for (const std::string_view sub : kSubrutasWindows)
        if (mayusculas.size() > sub.size() && mayusculas.ends_with(sub))
            return std::string(ruta.substr(0, ruta.size() - sub.size()));
    return {};
}

// dentro_de: both paths made canonical (os::ruta_canonica), the folder's path starts with the root's
// whole components.
bool dentro_de(std::string_view carpeta, std::string_view raiz) {
    const std::string c = con_barra(os::ruta_canonica(carpeta));
    const std::string r = con_barra(os::ruta_canonica(raiz));
    return !r.empty() && c.starts_with(r);
}

// en_otra_instalacion: the installation holding the folder is found and is not the root's.
bool en_otra_instalacion(std::string_view carpeta, std::string_view raiz) {
    const std::string otra = instalacion_de(carpeta);
    return !otra.empty() && !dentro_de(otra, raiz);
}

// raiz_instalacion: PONTREK_ROOT; the nearest folder at or above carpeta_programa (or its
// "installation/") holding the tree; the Windows rule on the folder's path; the folder itself.
std::string raiz_instalacion(std::string_view carpeta_programa) {
    if (const char* raiz = std::getenv("PONTREK_ROOT"); raiz != nullptr && *raiz != '\0')
        return con_barra(fileio::de_utf8(raiz));
    const std::string inicio = con_barra(carpeta_programa);
    if (std::string raiz = instalacion_de(inicio); !raiz.empty()) return raiz;
    const std::string windows = raiz_windows(inicio.empty() ? inicio : inicio.substr(0, inicio.size() - 1));
    return windows.empty() ? inicio : windows;
}

// nombre_archivo_seguro: one file-name component from a model text (IDPR, TITU), so that the model file
// never decides where a file is written or deleted.
std::string nombre_archivo_seguro(std::string_view texto) {
    std::string r(store::recorta(texto));
    for (char& c : r) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) && u < 128) && c != '_' && c != '-') c = '_';
    }
    return r;
}

// raiz_salidas: the stem of the output file names, IDPR made safe ("PONTREK" when that leaves nothing).
std::string raiz_salidas() {
    std::string raiz = nombre_archivo_seguro(store::control_problema.IDPR);
    if (raiz.empty()) raiz = "PONTREK";
    return raiz;
}

// The folder of the output files: "Resultados" while the working folder is the examples' folder
// "Datos", else the working folder itself. The two are compared canonically: a working folder kept in the
// configuration by another path to the same installation (absolute, relative, through a link) is the
// examples' folder all the same.
std::string carpeta_salidas() {
    const store::Ficheros& f = store::ficheros;
    const std::string datos = std::string(f.DIRRAIZ.recortado()) + "Datos/";
    const std::string_view trabajo = f.DIRTRAB.recortado();
    const bool en_datos =
        store::iguales(trabajo, datos) ||
        (!trabajo.empty() && con_barra(os::ruta_canonica(trabajo)) == con_barra(os::ruta_canonica(datos)));
    return en_datos ? std::string(f.DIRRES.recortado()) : std::string(trabajo);
}

// raiz_demasiado_larga: the installation root (raiz_instalacion of the program's folder) when its path
// leaves no room in the 256-character file names for its folders' longest name, "Resultados/" + the
// output stem + ".lock" (kLongitudRaiz characters at most); empty when it fits.
std::string raiz_demasiado_larga() {
    const std::string raiz = raiz_instalacion(carpeta_programa());
    return raiz.size() > kLongitudRaiz ? raiz : std::string();
}

bool avisa_sin_carpeta_escribible() {
    const std::string raiz = raiz_instalacion(carpeta_programa());
    const std::string razon_raiz = os::razon_no_escribible(raiz);
    if (razon_raiz.empty()) return false;
    const std::string usuario = carpeta_usuario();
    const std::string razon_usuario = os::razon_no_escribible(usuario);
    if (razon_usuario.empty()) return false;
    avisa_error_ruta(
        mensaje_carpetas::kNoEscribible, raiz,
        {"   " + razon_raiz, std::string(mensaje_carpetas::kNiEnUsuario), usuario, "   " + razon_usuario},
        false);
    return true;
}

// avisa_error_ruta: an error message about a file or folder: the text, the path on lines of 79 characters of
// its own however long it is, then the closing lines. Mode ERROR (the errors file, a box) when al_archivo
// and the message fits 24 lines; else whole in one box only.
void avisa_error_ruta(std::string_view texto, std::string_view ruta, const std::vector<std::string>& cola,
                      bool al_archivo) {
    std::vector<std::string> lineas{std::string(texto)};
    lineas.emplace_back(ruta);
    lineas.insert(lineas.end(), cola.begin(), cola.end());
    if (al_archivo && lineas.size() <= 24) {
        store::avisos_lineas("ERROR", lineas, 80);
        return;
    }
    std::string junto;
    for (const std::string& l : lineas) junto += std::string(store::recorta(l)) + "\r\n";
    kit::caja_mensaje(kit::kBotonesAceptar, kit::kIconoError, 1, junto, "Error");
}

void avisa_error_ruta(std::string_view texto, std::string_view ruta, std::string_view razon) {
    std::vector<std::string> cola;
    if (!razon.empty()) cola.push_back("   " + std::string(razon));
    avisa_error_ruta(texto, ruta, cola, store::ficheros.IUERR > 0);
}

// informa_escrituras_fallidas: one message (avisa_error_ruta) for each file that could not be written since
// the last call (fileio keeps them: records, flushes, closes, images), and the run's status 3; a batch run's
// output already named on the standard output is withdrawn there (RetiraArchivoNombrado). A file
// refused again for the same reason (a writer that tried it anew in the same command) is named once. The
// command that stopped on a refused file (EstadoGeneral.escritura_rechazada) is over: the mark is cleared.
// Returns: whether there was any.
bool informa_escrituras_fallidas() {
    std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
    store::estado_general.escritura_rechazada = 0;
    for (auto e = fallidas.begin(); e != fallidas.end(); ++e) {
        const auto igual = [&](const fileio::EscrituraFallida& otra) {
            return otra.archivo == e->archivo && otra.razon == e->razon;
        };
        if (std::any_of(fallidas.begin(), e, igual)) continue;
        avisa_error_ruta(mensaje_carpetas::kNoEscrito, e->archivo, e->razon);
        RetiraArchivoNombrado(e->archivo);
        store::anota_salida(store::kSalidaLectura);
    }
    return !fallidas.empty();
}

// CompruebaCarpetasTrabajo = COMPRUEBA las CARPETAS de TRABAJO: whether the output folder (carpeta_salidas),
// "Temporales" and "Imágenes" exist (created when missing) and can be written, before a load touches
// anything.
// Blocks:  reads Ficheros (DIRRAIZ, DIRTRAB, DIRRES, DIRTEMP, DIRIMG, IUERR); IESTADO := 1 on failure.
// Returns: true when all three can be written; false after one message (mode ERROR, one box) naming the
//          first folder that cannot and the system's reason. With the errors file closed (it lives in
//          the output folder) the message is shown whole in one box all the same.
bool CompruebaCarpetasTrabajo() {
    const store::Ficheros& f = store::ficheros;
    for (const std::string& carpeta :
         {carpeta_salidas(), std::string(f.DIRTEMP.recortado()), std::string(f.DIRIMG.recortado())}) {
        if (carpeta.empty()) continue;
        const std::string razon = os::razon_no_escribible(carpeta);
        if (razon.empty()) continue;
        avisa_error_ruta(mensaje_carpetas::kNoEscribible, carpeta, razon);
        store::estado_general.IESTADO = 1;
        return false;
    }
    return true;
}

// iniFichsES = INIcializa los FICHeros de Entrada y Salida: folders, working folder and output files.
//   modo [in] "FEnt" start-up (console input, output files of the default problem, nothing deleted);
//             "DirT" the user chooses the working folder (remembered only: the output files change at
//             the next load, so earlier results are never deleted by a folder choice; a folder whose
//             path leaves no room for the output names is refused with a message naming it and the
//             run's status 3, the working folder unchanged);
//             "FSal" a model was loaded: its output files, deleting earlier ones of the same names
// Blocks:  reads RUTAEXE, IDPR, IDIOMA; writes DIRRAIZ, DIRTRAB, DIRDATOS, the folders, NFENT/IUENT
//          ("FEnt"), the output names and units.
// Returns: 0 done; 1 a close or open failed (irrecoverable error "iniFichsES", nError 1), or an output
//          file cannot be written (a folder of its name, no permission): one message names it with the
//          system's reason, the run's status 3, IESTADO 1. An output the system refuses to open all the
//          same (at start-up, whose names are not checked first) is left closed (unit 0) while the others
//          open; the program names it after the command (status 3).
// Notes:   a mode other than the three is a caller bug (VERIFICA).
int iniFichsES(std::string_view modo) {
    const bool entrada = modo == "FEnt", directorio = modo == "DirT", salida = modo == "FSal";
    VERIFICA(entrada || directorio || salida, "modo FEnt, DirT o FSal");
    store::Ficheros& f = store::ficheros;

    const std::string raiz = raiz_instalacion(carpeta_programa());
    f.DIRRAIZ = raiz;
    const std::string datos = raiz + "Datos/";

    if (directorio) {
        // the folder dialog on the installation's data folder (IESTADO 0 chosen, 2 cancelled, 1 failed:
        // then the data folder stays the choice); a folder whose path leaves no room for the output file
        // names is refused: the working folder stays
        std::string carpeta = raiz + "Datos";
        SeleccionDirectorio(carpeta, mensaje_carpetas::kTituloTrabajo);
        const std::string elegida = con_barra(carpeta);
        if (elegida.size() + kNombreMasLargo > f.DIRTRAB.size()) {
            avisa_error_ruta(std::string(mensaje_carpetas::kTrabajoLargo) +
                                 std::to_string(f.DIRTRAB.size() - kNombreMasLargo) + " caracteres:",
                             elegida, "");
            store::anota_salida(store::kSalidaLectura);
            return 0;
        }
        f.DIRTRAB = elegida;
        bucle.trabajo_apartado = "";  // the folder chosen now is the one the configuration keeps
    }
    if (entrada) f.DIRTRAB = datos;

    f.DIRPERF = raiz + "Perfiles/";
    f.DIRMAT = raiz + "Materiales/";
    f.DIRMOTOR = raiz + "Datos/Korv/";
    f.DIRAYUDA = raiz + "Ayuda/";
    if (se_puede_escribir(raiz)) {
        f.DIRPARAM = raiz + "Parámetros/";
        f.DIRRES = raiz + "Resultados/";
        f.DIRIMG = raiz + "Imágenes/";
        f.DIRTEMP = os::carpeta_propia(raiz + "Temporales/");
        // the configuration's folder is made when missing, as the working folders are by their check; one
        // that cannot be written is named once in the run, and the configuration is not tried there
        // (GUACON): the folder's message says it all
        if (const std::string razon = os::razon_no_escribible(f.DIRPARAM.recortado());
            !razon.empty() && !bucle.configuracion_rechazada) {
            avisa_error_ruta(mensaje_carpetas::kNoEscribible, f.DIRPARAM.recortado(), razon);
            store::anota_salida(store::kSalidaLectura);
            bucle.configuracion_rechazada = true;
        }
    } else if (carpetas_de_usuario(raiz) != 0) {
        return falla_ini();
    }
    f.DIRDATOS = f.DIRTRAB.vista();
    if (directorio) return 0;

    constexpr std::array<std::string_view, 4> kExtensiones = {".rst", ".evd", ".err", ".avs"};
    const std::string carpeta_salida = carpeta_salidas();
    const std::string raiz_nombre = raiz_salidas();
    // a model's output name taken by a folder (or a file that cannot be written) is named with the
    // system's reason before anything is closed or opened: the files open now stay in use
    for (const std::string_view extension : kExtensiones) {
        const std::string nombre = carpeta_salida + raiz_nombre + std::string(extension);
        const std::string razon = salida ? os::razon_archivo_no_escribible(nombre) : std::string();
        if (!razon.empty()) {
            avisa_error_ruta(mensaje_carpetas::kNoEscrito, nombre, razon);
            store::anota_salida(store::kSalidaLectura);
            store::estado_general.IESTADO = 1;
            return 1;
        }
    }

    std::array<std::string, 4> cerradas;  // the output files closed here
    if (f.IUENT > 0) {
        if (entrada && input::CIEARC(f.NFENT) != 0) return falla_ini();
        const auto s = salidas();
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (*s[i].unidad <= 0) continue;  // closed already (CerrojoSalidas) or never opened
            if (input::CIEARC(*s[i].nombre) != 0) return falla_ini();
            cerradas[i] = s[i].nombre->recortado();
        }
    }
    if (entrada) f.NFENT = store::configuracion.IDIOMA == 2 ? "keyboard" : "teclado";

    const auto s = salidas();
    for (std::size_t i = 0; i < s.size(); ++i)
        *s[i].nombre = carpeta_salida + raiz_nombre + std::string(kExtensiones[i]);

    if (entrada) {
        int unidad = 0;
        if (input::ABRARC(f.NFENT, "F", unidad) != 0) return falla_ini();
        f.IUENT = unidad;
    }
    // At start-up an output folder that cannot be written leaves the output files closed: the first load
    // says so (CompruebaCarpetasTrabajo) and stops there.
    if (entrada && !os::razon_no_escribible(carpeta_salida).empty()) {
        store::UNIDMD();
        store::UNIDAF();
        return 0;
    }
    // The start-up files are written only under their lock, as a model's are: while another run holds it
    // (runs started at once), this run's start-up files lie in its own folder, which no other run writes.
    std::string otro;
    if (entrada && os::toma_cerrojo(carpeta_salida + raiz_nombre + ".lock",
                                    "modelo " + std::string(f.NFENT.recortado()), otro) != 0)
        for (std::size_t i = 0; i < s.size(); ++i)
            *s[i].nombre = std::string(f.DIRTEMP.recortado()) + raiz_nombre + std::string(kExtensiones[i]);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Salida& sal = s[i];
        if (salida && os::existe(sal.nombre->vista())) (void)os::borra_archivo(sal.nombre->vista());
        const bool nuevo = !os::existe(sal.nombre->vista());
        int unidad = 0;
        // an output the system refuses (at start-up, where its name is not checked first) stays closed
        // and is named after the command; the others are opened
        if (input::ABRARC(*sal.nombre, "F", unidad) != 0 && !fileio::escritura_fallida(sal.nombre->vista()))
            return falla_ini();
        *sal.unidad = unidad;
        if (entrada) bucle.salidas_creadas[i] = nuevo;
    }
    if (salida) BorraSalidasArranqueVacias(cerradas, true);  // the model named its own: the start-up ones go
    store::UNIDMD();
    store::UNIDAF();
    return 0;
}

// CerrojoGraficasAG: as CerrojoSalidas, for the files the problems of an installation share (the genetic
// algorithm's graph files, its runs' and the isoline method's image folders); the run's own output files
// stay open (the message goes to its errors file too).
bool CerrojoGraficasAG(os::Cerrojo& cerrojo) {
    const std::string carpeta(store::ficheros.DIRRES.recortado());
    std::string otro;
    const int r = cerrojo.toma(carpeta + "datosxyz.lock",
                               "modelo " + std::string(store::ficheros.NFENT.recortado()), otro);
    if (r == 0) return true;
    if (r == 1)
        avisa_error_ruta(
            mensaje_carpetas::kOtraEjecucion, carpeta + "datosxyz.grf",
            {"   y los .grf de los barridos", std::string(mensaje_carpetas::kImagenesCompartidas),
             "   (" + otro + ")", std::string(mensaje_carpetas::kSinEscribir)},
            store::ficheros.IUERR > 0);
    else
        avisa_error_ruta(mensaje_carpetas::kSinCerrojo, carpeta + "datosxyz.lock", otro);
    store::anota_salida(store::kSalidaLectura);
    return false;
}

// BorraSalidasArranqueVacias = BORRA las SALIDAS de ARRANQUE VACIAS: the start-up output files (their
// names made before a model named its own) that this run created and left empty are deleted.
//   cerradas [in] the output files just closed, in the order .rst, .evd, .err, .avs (empty: not closed)
//   todas    [in] also those that hold something (the model's own outputs opened, or a run that stops
//                 before them: what it wrote at start-up, the default settings' echo, is its own and is
//                 not kept)
// Blocks:  reads Ficheros (the outputs open now: never deleted); BucleMarco.salidas_creadas := false.
// Notes:   a file another run had made before this one started is never deleted, empty or not.
void BorraSalidasArranqueVacias(std::span<const std::string, 4> cerradas, bool todas) {
    const auto abiertas = salidas();
    for (std::size_t i = 0; i < cerradas.size(); ++i) {
        if (!bucle.salidas_creadas[i] || cerradas[i].empty()) continue;
        bucle.salidas_creadas[i] = false;
        const bool abierta = std::ranges::any_of(abiertas, [&](const Salida& a) {
            return *a.unidad > 0 && store::iguales(*a.nombre, cerradas[i]);
        });
        if (!abierta && (todas || os::tamano_archivo(cerradas[i]) == 0))
            static_cast<void>(os::borra_archivo(cerradas[i]));
    }
}

namespace {

// cierra_salidas: the open output files closed (todas: every one; else only the start-up files this run
// made), those this run made at start-up deleted; their units 0.
// Blocks:  Ficheros (the output units); BucleMarco.salidas_creadas.
void cierra_salidas(bool todas) {
    std::array<std::string, 4> cerradas;
    const auto s = salidas();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (*s[i].unidad <= 0 || (!todas && !bucle.salidas_creadas[i])) continue;
        if (input::CIEARC(*s[i].nombre) == 0) cerradas[i] = s[i].nombre->recortado();
        *s[i].unidad = 0;
    }
    BorraSalidasArranqueVacias(cerradas, true);
    store::UNIDMD();
    store::UNIDAF();
}

}  // namespace

// CerrojoSalidas = CERROJO de las SALIDAS: the lock of the loaded model's output files, taken before any
// of them is written, so that two runs never write the same files: the lock file is the output folder +
// stem + ".lock" (os::toma_cerrojo; it names this run's model), held until the next model of another stem
// or the end of the run.
// Blocks:  reads Ficheros (the folders, NFENT, the outputs), ControlProblema.IDPR; IESTADO := 1 on failure.
// Returns: true when this run holds the lock. False after one message (an "Error" box only: no file is
//          written) naming the other run's files and what it wrote in the lock file, or the lock file
//          that could not be made and the system's reason; the start-up output files are then closed
//          (those this run created deleted), so that the run leaves nothing behind.
bool CerrojoSalidas() {
    // the start-up files this run made are its own until the start-up lock is let go (toma_cerrojo lets
    // it go when the model's outputs have another lock): they go first, so no other run's can be deleted
    cierra_salidas(false);
    const std::string base = carpeta_salidas() + raiz_salidas();
    std::string otro;
    const int r =
        os::toma_cerrojo(base + ".lock", "modelo " + std::string(store::ficheros.NFENT.recortado()), otro);
    if (r == 0) return true;
    if (r == 1)
        avisa_error_ruta(mensaje_carpetas::kOtraEjecucion, base + ".rst, .evd, .err, .avs",
                         {"   (" + otro + ")", std::string(mensaje_carpetas::kSinEscribir)}, false);
    else
        avisa_error_ruta(mensaje_carpetas::kSinCerrojo, base + ".lock", {"   " + otro}, false);
    cierra_salidas(true);
    store::estado_general.IESTADO = 1;
    return false;
}

// ASIGES = ASIGna Entrada/Salida: a new model data file or output file during the run.
//   clave  [in]     "NFENT", "NFSAL", "NFEVD" or "NFAVS" ("NFERR", the program's log, is refused)
//   nombre [in]     the new file name
//   estado [in,out] set to 1 on failure
// Blocks:  reads and writes the names and units of Ficheros.
// Returns: 0 done (also when the name is already in use: nothing moves); 1 an unknown key (message
//          "*** archivo KEY no definido") or a failing close or open (irrecoverable error "ASIGES"). An
//          output file the system refuses to open is left closed (unit 0): the program names it after the
//          command (status 3).
// Notes:   an output name equal to another output file's name shares that file's unit. An input file
//          that cannot be opened (a model, the user's settings file of Pontconf.par) is first named in
//          a message of its own, its whole path and the system's reason (kNoLeido).
int ASIGES(std::string_view clave, std::string_view nombre, std::int32_t& estado) {
    store::Ficheros& f = store::ficheros;
    auto falla = [&] {
        store::ERRIRR("ASIGES");
        estado = 1;
        return 1;
    };
    if (clave == "NFENT") {
        if (store::iguales(nombre, f.NFENT)) return 0;
        if (f.IUENT > 0 && input::CIEARC(f.NFENT) != 0) return falla();
        f.NFENT = nombre;
        int unidad = 0;
        if (input::ABRARE(f.NFENT, "F", unidad, fileio::Acceso::lectura) != 0) {
            // the errors file names it too, but cut; the user sees the whole path and the reason
            avisa_error_ruta(mensaje_carpetas::kNoLeido, os::ruta_absoluta(nombre),
                             os::razon_no_legible(nombre));
            return falla();
        }
        f.IUENT = unidad;
    } else {
        auto s = salidas();
        Salida* objetivo = nullptr;
        for (Salida& sal : s)
            if (sal.clave == clave && clave != "NFERR") objetivo = &sal;
        if (objetivo == nullptr) {
            input::registra_err({"*** archivo ", clave, " no definido"});
            return falla();
        }
        if (store::iguales(nombre, *objetivo->nombre)) return 0;
        bool propia = true;
        const Salida* comparte = nullptr;
        for (const Salida& otra : s) {
            if (&otra == objetivo) continue;
            if (store::iguales(*otra.nombre, *objetivo->nombre)) propia = false;
            if (store::iguales(*otra.nombre, nombre)) comparte = &otra;
        }
        if (propia && *objetivo->unidad > 0 && input::CIEARC(*objetivo->nombre) != 0) return falla();
        *objetivo->nombre = nombre;
        if (comparte != nullptr) {
            *objetivo->unidad = *comparte->unidad;
        } else {
            int unidad = 0;  // stays 0 for a file the system refuses: the program names it
            if (input::ABRARC(*objetivo->nombre, "F", unidad) != 0 &&
                !fileio::escritura_fallida(objetivo->nombre->vista()))
                return falla();
            *objetivo->unidad = unidad;
        }
    }
    store::UNIDMD();
    store::UNIDAF();
    return 0;
}

// CompruebaNombreArchivo = COMPRUEBA el NOMBRE de un ARCHIVO: the length of a settings-file name.
//   nombre             [in]  the name, blank padded
//   longitud           [in]  its declared length L, >= 0
//   longitud_efectiva  [out] p: position of the first "." (else of the first blank, else L + 1)
//   longitud_declarada [out] L
//   aviso              [in]  "SI" shows the warning in mode "ATENCION"
//   codigo             [out] 0 acceptable (p in 2..96), 2 too long (p > 96), 3 too short (p = 1)
// Returns: 0 acceptable, 1 otherwise.
int CompruebaNombreArchivo(std::string_view nombre, int longitud, int& longitud_efectiva,
                           int& longitud_declarada, std::string_view aviso, int& codigo) {
    const std::string_view texto =
        nombre.substr(0, std::min(nombre.size(), static_cast<std::size_t>(longitud)));
    std::size_t p = texto.find('.');
    if (p == std::string_view::npos) p = texto.find(' ');
    longitud_efectiva = p == std::string_view::npos ? longitud + 1 : static_cast<int>(p) + 1;
    longitud_declarada = longitud;
    if (longitud_efectiva >= 2 && longitud_efectiva <= 96) {
        codigo = 0;
        return 0;
    }
    codigo = longitud_efectiva == 1 ? 3 : 2;
    if (store::iguales(aviso, "SI")) {
        std::string linea = codigo == 3 ? "* ATENCION * Nombre del archivo (            ) demasiado corto"
                                        : "* ATENCION * Nombre del archivo (            ) demasiado largo";
        linea.replace(33, 12, store::rellena(texto, 12));
        store::AVISOS("ATENCION", linea);
    }
    return 1;
}

}  // namespace app
