// input/unidades.cpp: the logical units of files opened by name: console names, the pool of units
// 31..45, opening a file for writing (ABRARC) or an existing file (ABRARE), closing by name (CIEARC),
// and the pool operations on their own (UNILOG, UNICON). Called by the application frame, the text
// location and the block copy. Calls platform/fileio (open, inquire, close) and the message routines.
// Blocks: reads and writes PoolUnidades; reads Ficheros.IUERR; writes EstadoGeneral.IESTADO (message
// 1200).
#include <algorithm>
#include <string>

#include "input/archivos_texto.h"
#include "store/bloques.h"
#include "store/lineas_mensaje.h"
#include "store/mensajes.h"

namespace input {

PoolUnidades pool_unidades;
void reinicia_pool_unidades() { pool_unidades = {}; }

namespace {

struct NombreConsola {
    std::string_view nombre;
    int unidad;
};
constexpr NombreConsola kConsola[] = {
    {"TECLADO", fileio::kTeclado},   {"PANTALLA", fileio::kPantalla}, {"teclado", fileio::kTeclado},
    {"pantalla", fileio::kPantalla}, {"Teclado", fileio::kTeclado},   {"Pantalla", fileio::kPantalla},
    {"KEYBOARD", fileio::kTeclado},  {"SCREEN", fileio::kPantalla},   {"keyboard", fileio::kTeclado},
    {"screen", fileio::kPantalla},   {"Keyboard", fileio::kTeclado},  {"Screen", fileio::kPantalla},
};

constexpr std::string_view kCabecera = "** ERROR ** En unidades lógicas (";
constexpr std::string_view kAbrir = "ABRIR";
constexpr std::string_view kCerrar = "CERRAR";
constexpr std::string_view kDuranteApertura = "          Durante la apertura de ";
constexpr std::string_view kSeguirNoA = "SEGUIR_NoA";
constexpr int kColumnas1200 = 40;  // columns of message 1200

// Pool index of a unit (0-based), -1 outside 31..45.
int indice_pool(int unidad) {
    return unidad >= fileio::kPoolNombresPrimera && unidad <= fileio::kPoolNombresUltima
               ? unidad - fileio::kPoolNombresPrimera
               : -1;
}

// Takes the lowest free pool unit; 1 with error 2000 when all are taken.
int toma_unidad(int& unidad) {
    const auto libre = std::ranges::find(pool_unidades.tomada, 0);
    if (libre == pool_unidades.tomada.end()) {
        registra_err({cabecera_ul(mensaje_ul::kSinUnidades)});
        registra_err({"   No hay unidades libres"});
        return 1;
    }
    *libre = 1;
    unidad = fileio::kPoolNombresPrimera + static_cast<int>(libre - pool_unidades.tomada.begin());
    return 0;
}

// Marks a pool unit free (also when it was free); 1 with error 2010 for a unit outside the pool.
int devuelve_unidad(int unidad) {
    const int i = indice_pool(unidad);
    if (i < 0) {
        registra_err({cabecera_ul(mensaje_ul::kUnidadInexistente)});
        registra_err({"   Unidad ", unidad, " inexistente"});
        return 1;
    }
    pool_unidades.tomada[static_cast<std::size_t>(i)] = 0;
    return 0;
}

// The error of a failed open, inquire or close: header and "   Fallo en <operacion> de" + name + status.
void fallo_de(int numero, std::string_view operacion, std::string_view nombre, int estado) {
    registra_err({cabecera_ul(numero)});
    registra_err({"   Fallo en ", operacion, " de", nombre, " (", estado, ")"});
}

// Opens a file on a newly taken pool unit with the form's first character ("F" or "U") and a status;
// a failure gives the unit back. The error numbers of a wrong form and a failed open are the caller's.
int abre_en_pool(std::string_view nombre, std::string_view forma, fileio::Estado estado, int error_forma,
                 int error_apertura, int& unidad, fileio::Acceso acceso = fileio::Acceso::lectura_escritura) {
    int u = 0;
    if (toma_unidad(u) != 0) {
        registra_err({kDuranteApertura, nombre});
        return 1;
    }
    const char letra = forma.empty() ? ' ' : forma.front();
    if (letra != 'F' && letra != 'U') {
        static_cast<void>(devuelve_unidad(u));
        registra_err({cabecera_ul(error_forma)});
        registra_err({"   Forma incorrecta (", std::string_view(&letra, 1), ") para el archivo ", nombre});
        return 1;
    }
    const fileio::Forma f = letra == 'U' ? fileio::Forma::sin_formato : fileio::Forma::formateado;
    if (const int st = fileio::abre(u, nombre, f, estado, 0, acceso); st != 0) {
        static_cast<void>(devuelve_unidad(u));
        // a file the system refuses to write is named by the program, with the system's reason
        if (!fileio::escritura_fallida(nombre)) fallo_de(error_apertura, "open", nombre, st);
        return 1;
    }
    unidad = u;
    return 0;
}

}  // namespace

std::string cabecera_ul(int numero) { return std::string(kCabecera) + std::to_string(numero) + ")"; }

void registra_err(std::initializer_list<fileio::Elemento> elementos) {
    // A log file that refuses a record cannot be told so through the messages themselves.
    if (store::ficheros.IUERR > 0) static_cast<void>(fileio::escribe_libre(store::ficheros.IUERR, elementos));
}

// UNICON = UNIdad de CONsola: tells whether a file name is a console name.
//   nombre [in]  file name, trailing blanks ignored; compared whole with the console names
//   unidad [out] 5 (keyboard) or 6 (screen) for a console name, untouched otherwise
// Returns: 1 a console name; 0 not (the opposite sense of the other operations).
int UNICON(std::string_view nombre, int& unidad) {
    const std::string_view n = store::recorta(nombre);
    for (const NombreConsola& c : kConsola) {
        if (n == c.nombre) {
            unidad = c.unidad;
            return 1;
        }
    }
    return 0;
}

// UNILOG = UNIdad LOGica: takes or returns a unit of the pool 31..45.
//   operacion [in]     "ABRIR " takes the lowest free unit; "CERRAR" returns `unidad` (trailing blanks
//                      ignored)
//   unidad    [in,out] the unit taken, or the unit to return
// Blocks:  reads and writes PoolUnidades.
// Returns: 0 done (returning a free unit is done too); 1 error 2000 (no free unit), 2010 (a unit outside
//          the pool) or 2020 (another operation word).
int UNILOG(std::string_view operacion, int& unidad) {
    if (store::iguales(operacion, kAbrir)) return toma_unidad(unidad);
    if (store::iguales(operacion, kCerrar)) return devuelve_unidad(unidad);
    registra_err({cabecera_ul(mensaje_ul::kOperacionUnilog)});
    registra_err({"   Operacion incorrecta para UNILOG: ", operacion});
    return 1;
}

// ABRARC = ABRe un ARChivo: opens a file by name for writing or reading, created when it does not exist.
//   nombre [in]  file name (a console name gives its unit; nothing is opened, the form not examined)
//   forma  [in]  "F" formatted or "U" unformatted (first character)
//   unidad [out] the unit, set on success only
// Blocks:  reads and writes PoolUnidades.
// Returns: 0 done; 1 error 2000 (no free unit, with the "Durante la apertura de" record), 1010 (form),
//          1000 (the open failed, e.g. the file is open on another unit; a file the system refuses to
//          write has no record: fileio keeps it for the program to name).
// Notes:   an existing file is opened at its start, so what is written replaces its content. A failure
//          leaves no file open and gives the unit it took back to the pool.
int ABRARC(std::string_view nombre, std::string_view forma, int& unidad) {
    if (UNICON(nombre, unidad) == 1) return 0;
    return abre_en_pool(nombre, forma, fileio::Estado::unknown, mensaje_ul::kFormaArc,
                        mensaje_ul::kFalloAperturaArc, unidad);
}

// ABRARE = ABRe un ARchivo Existente: gives the unit of an existing file.
//   nombre [in]  file name (a console name gives its unit)
//   forma  [in]  "F" formatted or "U" unformatted (first character); not examined for a console name or
//                a file that is open already
//   unidad [out] the unit, set on success only
//   acceso [in]  lectura: a file not open yet is opened for reading only (data files the program reads)
// Blocks:  reads and writes PoolUnidades.
// Returns: 0 done: a file open already keeps its unit and its position, another is opened at its start;
//          1 error 1110 (inquire failed, e.g. a blank name), 1100 (no such file), 2000, 1130 (form) or
//          1120 (the open failed).
int ABRARE(std::string_view nombre, std::string_view forma, int& unidad, fileio::Acceso acceso) {
    if (UNICON(nombre, unidad) == 1) return 0;
    fileio::Consulta c;
    if (const int st = fileio::consulta(nombre, c); st != 0) {
        fallo_de(mensaje_ul::kFalloConsultaAre, "inquire", nombre, st);
        return 1;
    }
    if (!c.existe) {
        registra_err({cabecera_ul(mensaje_ul::kNoExiste)});
        registra_err({"   El archivo ", nombre.substr(0, 55), " no existe"});
        return 1;
    }
    if (c.abierto) {
        unidad = c.unidad;
        return 0;
    }
    return abre_en_pool(nombre, forma, fileio::Estado::old, mensaje_ul::kFormaAre,
                        mensaje_ul::kFalloAperturaAre, unidad, acceso);
}

// CIEARC = CIErra un ARChivo: closes a file by name, keeping it, and returns its unit to the pool.
//   nombre [in] file name (a console name: nothing to do)
// Blocks:  reads and writes PoolUnidades; message 1200 (the name shown whole, trailing blanks dropped)
//          sets EstadoGeneral.IESTADO to 1.
// Returns: 0 done, also for a file that is not open and for a missing file (message 1200 in the
//          warnings file); 1 error 1210 (inquire failed), 1220 (close failed) or 2010 (the file was open
//          on a unit outside the pool; it is closed all the same).
// Notes:   the unit leaves the pool's taken units also when the close fails, since it is no longer
//          connected then either.
int CIEARC(std::string_view nombre) {
    int consola = 0;
    if (UNICON(nombre, consola) == 1) return 0;
    fileio::Consulta c;
    if (const int st = fileio::consulta(nombre, c); st != 0) {
        fallo_de(mensaje_ul::kFalloConsultaCie, "inquire", nombre, st);
        return 1;
    }
    if (!c.existe) {
        store::avisos_lineas(kSeguirNoA,
                             {cabecera_ul(mensaje_ul::kCierraNoExiste),
                              "   El archivo:" + std::string(store::recorta(nombre)) + " no existe"},
                             kColumnas1200);
        store::estado_general.IESTADO = 1;
        return 0;
    }
    if (!c.abierto) return 0;
    if (const int st = fileio::cierra(c.unidad, fileio::Cierre::conservar); st != 0) {
        if (const int i = indice_pool(c.unidad); i >= 0)
            pool_unidades.tomada[static_cast<std::size_t>(i)] = 0;
        fallo_de(mensaje_ul::kFalloCierre, "close", nombre, st);
        return 1;
    }
    return devuelve_unidad(c.unidad);
}

}  // namespace input
