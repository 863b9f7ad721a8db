// app/configuracion.cpp: the configuration file Pontconf.par and the recent model files.
// Called by the start-up (REPCON), the model load and the shutdown (GUACON, ActArchivosRecientes) and the
// main program ("Act"). Calls platform/fileio on unit 1 (kUnidadTrabajo), the kit's menu item texts and
// the message routines. Blocks: Configuracion (CONFDEF, CONFUSU, AVISOCONF, ARCHCONF, NHILOS), Ficheros
// (DIRPARAM, DIRRAIZ, DIRTRAB, NFENT, ARCHREC, NARCHREC, IUERR) and BucleMarco (cargar, trabajo_apartado,
// configuracion_rechazada); the engine's ConfiguracionBloques (MEMANAL).

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "analysis/banda.h"
#include "analysis/equipo_hilos.h"
#include "app/app.h"
#include "app/carpetas.h"
#include "input/archivos_texto.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/cerrojo.h"
#include "platform/os/os.h"
#include "store/store.h"

namespace app {

namespace {

constexpr int kUnidad = fileio::kUnidadTrabajo;
constexpr std::size_t kAncho = kAnchoNombreConfiguracion;
constexpr std::size_t kColumnaEtiqueta = 42;  // a label's columns; "<" follows in column 43
constexpr int kLineas = 16;                   // lines every file holds
constexpr int kLineaHilos = 17;               // optional last lines: the threads of the factorisation
constexpr int kLineaMemoria = 18;             //   and the MB of the band matrix's blocks in memory

// "label<value>" with the label blank padded to 42 columns.
std::string linea_etiqueta(std::string_view etiqueta, std::string_view valor) {
    return store::rellena(etiqueta, kColumnaEtiqueta) + "<" + std::string(valor) + ">";
}

// "   <" + the name blank padded to 150 characters + ">" (blanks when the name is longer: never cut).
std::string linea_nombre(std::string_view nombre) {
    const std::string_view n = store::recorta(nombre);
    return "   <" + store::rellena(n.size() > kAncho ? std::string_view() : n, kAncho) + ">";
}

// Writes "*** Fallo en <operacion> de <path> <status>" to the errors file and raises the irrecoverable
// error of the routine.
int falla(std::string_view operacion, std::string_view rutina, int status) {
    input::registra_err({"*** Fallo en ", operacion, " de ", std::string_view(ruta_configuracion()), " ",
                         static_cast<std::int32_t>(status)});
    store::ERRIRR(rutina);
    return 1;
}

// A failed open, write or close of GUACON's file: a file the system refused to write is the program's to
// name (fileio keeps it, named as Pontconf.par; it is not written again in this run); any other failure
// is falla's. The provisional file (`provisional`) is deleted.
int falla_escritura(std::string_view operacion, int status, const std::string& provisional) {
    // the file is not there when its open failed; any other left is deleted
    static_cast<void>(os::borra_archivo(provisional));
    if (!fileio::escritura_fallida(provisional)) return falla(operacion, "GUACON", status);
    for (const fileio::EscrituraFallida& e : fileio::toma_escrituras_fallidas())
        fileio::anota_escritura_fallida(e.archivo == provisional ? ruta_configuracion() : e.archivo, e.razon);
    bucle.configuracion_rechazada = true;
    return 1;
}

// The field of a line from a 1-based column, blank padded when the line is short.
std::string campo(const std::string& linea, std::size_t columna, std::size_t ancho) {
    return store::rellena(columna - 1 < linea.size() ? std::string_view(linea).substr(columna - 1) : "",
                          ancho);
}

// The value of a "<...>" field: the text between the line's first "<" and the last ">" after it (the end
// of the line when there is none), without the blanks around it; empty when the line holds no "<". A
// field shifted by a blank more or less is read all the same, and never with its delimiter.
std::string valor_delimitado(const std::string& linea) {
    const std::size_t abre = linea.find('<');
    if (abre == std::string::npos) return {};
    std::size_t cierra = linea.rfind('>');
    if (cierra == std::string::npos || cierra < abre) cierra = linea.size();
    std::string_view v = std::string_view(linea).substr(abre + 1, cierra - abre - 1);
    v.remove_prefix(std::min(v.find_first_not_of(' '), v.size()));
    return std::string(store::recorta(v));
}

// A name field ("   <name>"): its value, or empty when it is longer than the field (never cut).
std::string nombre_delimitado(const std::string& linea) {
    std::string v = valor_delimitado(linea);
    return v.size() > kAncho ? std::string() : v;
}

// A working folder outside the installation in use, read for a run on a model named on the command line:
// kept aside (written back by GUACON) while the default working folder stays in force; the standard output
// says so and where the outputs go.
void aparta_trabajo(std::string_view dir) {
    bucle.trabajo_apartado = dir;
    const std::string_view apartado = bucle.trabajo_apartado.recortado();
    static_cast<void>(fileio::escribe_registro(
        fileio::kPantalla, std::string(mensaje_carpetas::kTrabajoApartado) + std::string(apartado)));
    static_cast<void>(fileio::escribe_registro(
        fileio::kPantalla, std::string(mensaje_carpetas::kCarpetaSalidas) + carpeta_salidas()));
}

// Reads the 16 lines from a unit into the blocks; the blocks change only when the whole file is read.
// 0 done, 1 the file ends early or line 12 holds no count.
int lee_configuracion(int unidad) {
    std::array<std::string, kLineas> l;
    for (std::string& linea : l)
        if (fileio::lee_linea(unidad, linea) != 0) return 1;
    std::int32_t cuenta = 0;
    if (fileio::lee_i(campo(l[11], 5, 4), cuenta) != 0) return 1;
    std::string linea_hilos, linea_memoria;
    std::int32_t hilos = 0, memoria = 0;
    const bool con_hilos = fileio::lee_linea(unidad, linea_hilos) == 0;
    if (!con_hilos || fileio::lee_i(campo(linea_hilos, 44, 2), hilos) != 0 || hilos < 0 ||
        hilos > analysis::kMaxHilos)
        hilos = 0;
    if (!con_hilos || fileio::lee_linea(unidad, linea_memoria) != 0 ||
        fileio::lee_i(campo(linea_memoria, 44, 8), memoria) != 0 || memoria < 0 ||
        memoria > analysis::kMaxMemanal)
        memoria = 0;
    store::Configuracion& c = store::configuracion;
    store::Ficheros& f = store::ficheros;
    c.CONFDEF = valor_delimitado(l[1]);
    c.CONFUSU = valor_delimitado(l[3]);
    c.AVISOCONF = valor_delimitado(l[4]);
    c.ARCHCONF = valor_delimitado(l[5]);
    c.NHILOS = hilos;
    analysis::configuracion_bloques.MEMANAL = memoria;
    if (const std::string dir = nombre_delimitado(l[7]); !dir.empty()) {
        if (!dentro_de(dir, f.DIRRAIZ.recortado()) &&
            (bucle.cargar || en_otra_instalacion(dir, f.DIRRAIZ.recortado())))
            aparta_trabajo(dir);
        else
            f.DIRTRAB = dir;
    }
    f.NFENT = "Nuevo";
    f.NARCHREC = std::clamp(cuenta, 0, kArchivosRecientes);
    for (int k = 0; k < kArchivosRecientes; ++k)
        f.ARCHREC[static_cast<std::size_t>(k)] = nombre_delimitado(l[12 + k]);
    return 0;
}

// The defaults of a clean installation.
void pon_valores_defecto() {
    store::Configuracion& c = store::configuracion;
    store::Ficheros& f = store::ficheros;
    c.ARCHCONF = kArchivoConfiguracion;
    c.CONFUSU = "NO";
    c.AVISOCONF = "NO";
    c.CONFDEF = "SI";
    f.DIRTRAB = std::string(f.DIRRAIZ.recortado()) + "Datos/";
    f.NARCHREC = 0;
    for (auto& a : f.ARCHREC) a = "";
}

// Shows the recent files in the frame's items: "k name" for k <= NARCHREC, two blanks otherwise.
void muestra_recientes() {
    if (kit::selecciona_ventana(0) != 0) return;
    const store::Ficheros& f = store::ficheros;
    for (int k = 1; k <= kArchivosRecientes; ++k) {
        const std::string texto =
            f.NARCHREC >= k ? std::to_string(k) + " " +
                                  std::string(f.ARCHREC[static_cast<std::size_t>(k - 1)].recortado())
                            : std::string("  ");
        kit::fija_texto_menu(kOrdenesRecientes[k - 1], texto);
    }
}

}  // namespace

std::string ruta_configuracion() {
    return std::string(store::ficheros.DIRPARAM.recortado()) + std::string(kArchivoConfiguracion);
}

// REPCON = REcupera la CONfiguracion: reads Pontconf.par at start-up.
// Blocks:  writes Configuracion (CONFDEF, CONFUSU, AVISOCONF, ARCHCONF, NHILOS) and Ficheros (DIRTRAB,
//          NFENT := "Nuevo", NARCHREC clamped to 0..4, ARCHREC); reads DIRPARAM, DIRRAIZ.
// Returns: 0 done; 1 an inquiry, open or close failed ("*** Fallo en ..." to the errors file and the
//          irrecoverable error "REPCON").
// Notes:   a missing file, or a folder of its name, is written with the defaults (GUACON; a file the system
//          refuses is named by the program); a file that ends early or has no count on line 12 is
//          replaced by the defaults with an "ATENCION" warning. A blank working folder in
//          the file keeps the one in force; so does one outside the installation root (canonical paths
//          compared) when a model was named on the command line, or when it lies inside another
//          installation (BucleMarco.trabajo_apartado keeps it for GUACON; two lines on the standard
//          output name it and the output folder). Line 17, the threads of the factorisation, may be missing
//          (files written before it): NHILOS is then 0, the machine's cores; so is a value outside 0..8.
//          Line 18, the MB the band matrix's blocks may take in memory (ConfiguracionBloques.MEMANAL), may
//          be missing too: MEMANAL is then 0, half the physical memory; so is a value outside 0..99999999.
int REPCON() {
    const std::string ruta = ruta_configuracion();
    fileio::Consulta consulta;
    if (const int st = fileio::consulta(ruta, consulta); st != 0) return falla("inquire", "REPCON", st);
    if (consulta.existe && !os::es_carpeta(ruta)) {
        const int unidad = consulta.abierto ? consulta.unidad : kUnidad;
        if (consulta.abierto) {
            if (const int st = fileio::rebobina(unidad); st != 0) return falla("open", "REPCON", st);
        } else if (const int st = fileio::abre(kUnidad, ruta, fileio::Forma::formateado, fileio::Estado::old);
                   st != 0) {
            return falla("open", "REPCON", st);
        }
        const int leido = lee_configuracion(unidad);
        if (const int st = fileio::cierra(unidad); st != 0) return falla("close", "REPCON", st);
        if (leido == 0) {
            muestra_recientes();
            return 0;
        }
        store::AVISOS("ATENCION", "* ATENCION * Archivo de configuración ilegible: " + ruta +
                                      ". Se escribe con los valores por defecto");
    }
    pon_valores_defecto();
    if (GUACON() != 0 && !bucle.configuracion_rechazada) return 1;
    muestra_recientes();
    return 0;
}

// GUACON = GUArda la CONfiguracion: writes the 18 lines of Pontconf.par from the blocks.
// Blocks:  reads Configuracion, Ficheros (DIRPARAM, DIRTRAB, NFENT, NARCHREC, ARCHREC).
// Returns: 0 done; 1 an inquiry, open, write or close failed (message and irrecoverable error "GUACON";
//          after a failed open nothing is written), or the system refused to write the file: no message
//          of its own (the program names it with the system's reason, status 3) and the file is not
//          written again in this run (BucleMarco.configuracion_rechazada: 1 at once).
// Notes:   a working folder longer than 150 characters is written blank, with an "ATENCION" warning; a
//          working folder set aside at start-up (BucleMarco.trabajo_apartado) is written back unchanged.
//          The lines are written whole to "Pontconf.par.<pid>-<suffix>" in the same folder (a name no
//          other writer has, whatever its process number), which then takes the
//          place of Pontconf.par in one step: another run reading it meanwhile reads the old file or the
//          new one, never a part; a failure deletes it and leaves Pontconf.par as it was. The messages name
//          Pontconf.par. The writer holds a lock on its file while it writes (os::EscrituraProvisional):
//          the files of writers that ended mid-write are removed at the next write, a live one's never.
int GUACON() {
    if (bucle.configuracion_rechazada) return 1;
    const std::string ruta = ruta_configuracion();
    fileio::Consulta consulta;
    if (const int st = fileio::consulta(ruta, consulta); st != 0) return falla("inquire", "GUACON", st);
    // the file about to be replaced: a unit still reading it is done with it
    if (consulta.abierto) {
        if (const int st = fileio::cierra(consulta.unidad); st != 0) return falla("close", "GUACON", st);
    }
    // held until the file has taken Pontconf.par's place or is deleted; the provisional files that
    // writers ended mid-write left are removed first
    const os::EscrituraProvisional provisional(ruta);
    const std::string& nombre = provisional.ruta();
    const int unidad = kUnidad;
    if (const int st = fileio::abre(kUnidad, nombre, fileio::Forma::formateado, fileio::Estado::unknown);
        st != 0) {
        return falla_escritura("open", st, nombre);
    }
    const store::Configuracion& c = store::configuracion;
    const store::Ficheros& f = store::ficheros;
    const std::int32_t memoria =
        std::clamp(analysis::configuracion_bloques.MEMANAL, 0, analysis::kMaxMemanal);
    if (f.DIRTRAB.recortado().size() > kAncho)
        store::AVISOS("ATENCION",
                      "* ATENCION * Directorio de trabajo de más de 150 caracteres: no se guarda");
    const std::array<std::string, kLineaMemoria> lineas = {
        std::string("CONFIGURACION POR DEFECTO"),
        linea_etiqueta("Utilizar configuracion por defecto", c.CONFDEF.vista()),
        std::string("CONFIGURACION DE USUARIO"),
        linea_etiqueta("Utilizar configuracion de usuario", c.CONFUSU.vista()),
        linea_etiqueta("Avisar fallos en configuracion de usuario", c.AVISOCONF.vista()),
        linea_etiqueta("archivo de configuracion de usuario", c.ARCHCONF.vista()),
        std::string("Path del directorio de trabajo del usuario"),
        linea_nombre(bucle.trabajo_apartado.recortado().empty() ? f.DIRTRAB.vista()
                                                                : bucle.trabajo_apartado.vista()),
        store::rellena("archivo de datos de la última ejecución", kColumnaEtiqueta),
        linea_nombre(f.NFENT),
        store::rellena("Últimos cuatro archivos", kColumnaEtiqueta),
        "    " + fileio::edita_i(f.NARCHREC, 4),
        linea_nombre(f.ARCHREC[0]),
        linea_nombre(f.ARCHREC[1]),
        linea_nombre(f.ARCHREC[2]),
        linea_nombre(f.ARCHREC[3]),
        linea_etiqueta("Hilos de la factorizacion (0: los nucleos)", fileio::edita_i(c.NHILOS, 2)),
        linea_etiqueta("Memoria de la matriz en MB (0: automatica)", fileio::edita_i(memoria, 8))};
    for (const std::string& linea : lineas) {
        if (const int st = fileio::escribe_registro(unidad, linea); st != 0) {
            (void)fileio::cierra(unidad);
            return falla_escritura("write", st, nombre);
        }
    }
    // a write the system refused may show only at the close, which then gives the file up
    if (const int st = fileio::cierra(unidad); st != 0 || fileio::escritura_fallida(nombre))
        return falla_escritura("close", st, nombre);
    if (os::reemplaza_archivo(nombre, ruta) != 0) {
        static_cast<void>(os::borra_archivo(nombre));  // Pontconf.par stays as it was
        if (!fileio::escritura_fallida(ruta)) return falla("rename", "GUACON", 1);
        bucle.configuracion_rechazada = true;  // named by the program, with the system's reason
        return 1;
    }
    return 0;
}

// ActArchivosRecientes = ACTualiza los ARCHIVOS RECIENTES: puts a model file first in the recent list.
//   nombre [in] the loaded file's name; "Act" and "teclado" only refresh the menu
// Blocks:  reads and writes Ficheros (ARCHREC, NARCHREC).
// Notes:   a name is kept as its canonical path (os::ruta_canonica), so that the entry opens the file
//          whatever the current folder later is and one file takes one entry however it was named; a
//          name found as entry k moves to the top (entries 1..k-1 move down); a new name pushes the
//          others down and drops entry 4. A name longer than 150 characters is not added (it could not
//          be written whole to Pontconf.par): an "ATENCION" warning instead.
void ActArchivosRecientes(std::string_view nombre) {
    store::Ficheros& f = store::ficheros;
    const std::string_view dado = store::recorta(nombre);
    if (dado != "Act" && dado != "teclado") {
        // one entry per file, found again from any folder: its canonical path (entries written by earlier
        // versions as given are compared the same way)
        const std::string n = os::ruta_canonica(dado);
        if (n.size() > kAncho) {
            store::AVISOS("ATENCION",
                          "* ATENCION * Nombre de más de 150 caracteres: no se guarda entre los "
                          "archivos recientes");
        } else {
            int k = kArchivosRecientes;  // the entry that is overwritten by the move down
            const auto hallado =
                std::find_if(f.ARCHREC.begin(), f.ARCHREC.end(), [&](const store::Texto<256>& a) {
                    return !a.recortado().empty() && os::ruta_canonica(a.recortado()) == n;
                });
            if (hallado != f.ARCHREC.end()) {
                k = static_cast<int>(hallado - f.ARCHREC.begin()) + 1;
            } else {
                f.NARCHREC = std::min(f.NARCHREC + 1, kArchivosRecientes);
            }
            for (int i = k - 1; i >= 1; --i)
                f.ARCHREC[static_cast<std::size_t>(i)] = f.ARCHREC[static_cast<std::size_t>(i - 1)].vista();
            f.ARCHREC[0] = n;
        }
    }
    muestra_recientes();
}

}  // namespace app
