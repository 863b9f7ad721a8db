// store/archivos.cpp: the file manager: job-file names, the unit pool, the file table TCF1 and the table
// file (INICIF, UNIDAF, CAMIFD, ACTIVF, TRAZAF, CREAF, ABRE, CIERRA, EXISTF, BORRAF, ESCRIU, TABLAF,
// ACABAF, ERRIOF and the helpers NOMBREF, BUSCAF, QUITAF, LIBERAF).
// Called by the application frame (start-up, model load, exit), the analysis engine, the results code and
// the sensitivity code; the transfers of transfiere.cpp use the helpers. Calls fileio (open, inquire,
// close, records, edits), the store (EXISTE, BUSCA, CREA, BORRA) and AVISOS.
// Touches GestionArchivos, the array TCF1, unit 1 and the pool units 10..29, LineaMensaje.
#include "store/archivos.h"

#include <algorithm>
#include <string>

#include "platform/fileio/memoria.h"
#include "platform/os/os.h"
#include "store/archivos_memoria.h"
#include "store/bloques.h"
#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

GestionArchivos gestion_archivos;

void reinicia_gestion_archivos() { gestion_archivos = GestionArchivos{}; }

namespace {

GestionArchivos& ga = gestion_archivos;

constexpr std::string_view kCabeceraArchivos = "** ERROR ** En gestión de archivos ";
constexpr std::string_view kTodo = "TODO";
constexpr int kAnchoRegistro = 80;  // columns read of every record of the table file

// A letter as a text cell: the letter and three blanks.
std::string letra_celda(char letra) { return std::string(1, letra) + "   "; }

// The element name as a table cell: its first 4 characters, blank padded.
Texto<4> nombre_celda(std::string_view nombre) {
    return Texto<4>{nombre.substr(0, std::min<std::size_t>(4, nombre.size()))};
}

// The header of the file manager's error records.
std::string_view cabecera_fa() { return ga.cabecera_error.vista(); }

// The closing record "999 Operacion <rutina>" and result 1.
int cierre(std::string_view rutina) {
    escribe_fa({mensaje_fa::kCierre, rutina});
    return 1;
}

// pon_carpeta: the folder rule: the text without trailing blanks, blank padded; refused when longer
// than the room (3013, nothing changes).
int pon_carpeta(std::string_view carpeta) {
    const std::string_view c = recorta(carpeta);
    if (c.size() > kLongitudCarpeta) {
        escribe_fa({cabecera_fa(), mensaje_fa::kCarpetaLarga, static_cast<std::int64_t>(c.size()),
                    static_cast<std::int64_t>(kLongitudCarpeta)});
        return 1;
    }
    ga.carpeta = c;
    ga.longitud_carpeta = static_cast<std::int32_t>(c.size());
    return 0;
}

// The first free unit of the pool in pool order, 0 when none.
int unidad_libre() {
    for (const std::int32_t u : ga.pool)
        if (u > 0) return u;
    return 0;
}

void toma_unidad(int unidad) {
    for (std::int32_t& u : ga.pool)
        if (u == unidad) u = -unidad;
}

// Closes every pool unit still connected (keeping its file) and frees the whole pool.
//   unidad, ios [out] the unit and status of a failed close
// Returns: 0 done; 1 a close failed (the other units are still closed).
int cierra_pool(int& unidad, int& ios) {
    int resultado = 0;
    for (int u = fileio::kPoolArchivosPrimera; u <= fileio::kPoolArchivosUltima; ++u) {
        if (!fileio::conectada(u)) continue;
        if (const int st = fileio::cierra(u); st != 0 && resultado == 0) {
            unidad = u;
            ios = st;
            resultado = 1;
        }
    }
    for (int k = 0; k < kTamanoPool; ++k)
        ga.pool[static_cast<std::size_t>(k)] = fileio::kPoolArchivosPrimera + k;
    return resultado;
}

// Closes the file of every L row whose unit is positive (keep) and negates that unit; then closes the
// other pool units still connected and frees the pool (CIERRA "TODO", ACABAF).
//   unidad, ios [out] the unit and status of a failed close
// Returns: 0 done; 1 a close failed (ERRIOF "C" shown; the loop stops there).
int cierra_todos(const TablaArchivos& tabla, int& unidad, int& ios) {
    for (int r = 1; r <= ga.filas_uso; ++r) {
        const FilaTabla f = tabla.lee(r);
        if (f.clase != 'L' || f.unidad <= 0) continue;
        unidad = f.unidad;
        static_cast<void>(NOMBREF(f.nombre));  // the name ERRIOF shows: the rows hold valid names
        tabla.celda(r, 3) = -f.unidad;
        if (const int st = fileio::cierra(f.unidad); st != 0) {
            ios = st;
            return ERRIOF('C', st);
        }
    }
    if (cierra_pool(unidad, ios) != 0) return ERRIOF('C', ios);
    return 0;
}

// Removes the row of an element whose file is gone, closing the unit it is still open on (a file deleted
// from outside while open) and releasing that unit.
void olvida_fila(int fila, const fileio::Consulta& c) {
    if (c.abierto) {
        // The file no longer exists: nothing is kept or lost by this close.
        static_cast<void>(fileio::cierra(c.unidad));
        LIBERAF(c.unidad);
    }
    QUITAF(fila);
}

// Asks the file system about the job file just named (ERRIOF "I" on failure).
int consulta_archivo(fileio::Consulta& c, int& ios) {
    if (const int st = fileio::consulta(ga.nombre_fisico.vista(), c); st != 0) {
        ios = st;
        return ERRIOF('I', st);
    }
    return 0;
}

// The list-directed text of a SEGUIR message, kept in LineaMensaje and shown whole; nothing when the
// operation failed on a job file the system refused to write (ERRIOF), which the program names.
void muestra_seguir(std::initializer_list<fileio::Elemento> elementos) {
    if (estado_general.escritura_rechazada != 0) return;
    const std::string texto = fileio::texto_libre(elementos);
    linea_mensaje.LINMEN = texto;
    AVISOS("SEGUIR", texto);
}

enum class Modo { crea, abre };

// CREAF and ABRE: the two modes of one procedure (see CREAF).
//   propio [out] true when the failure was 2350, 2300, 2352 or 2354
int abre_elemento(Modo modo, std::string_view nombre, char forma, int& unidad, int recl, bool& propio) {
    propio = false;
    traza_fa({modo == Modo::crea ? " Operacion CREAF para el elemento " : " Operacion ABRE para el elemento ",
              nombre});
    if (iguales(nombre, kTodo)) {
        escribe_fa({cabecera_fa(), mensaje_fa::kElementoTodo});
        propio = true;
        return 1;
    }
    if (NOMBREF(nombre) != 0) return 1;
    fileio::Consulta c;
    int ios = 0;
    if (consulta_archivo(c, ios) != 0) return 1;
    int fila = 0;
    const int r = BUSCAF(nombre, fila);
    if (r == 2) return 1;
    int longitud = modo == Modo::crea ? recl : 0;
    bool reusa = false;
    if (r == 0) {
        TablaArchivos tabla;
        VERIFICA(busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) == 0, "BUSCAF has just found TCF1");
        const FilaTabla f = tabla.lee(fila);
        if (modo == Modo::abre) longitud = f.c4;
        if (c.existe) {
            if (f.clase != 'L') {
                escribe_fa({cabecera_fa(), mensaje_fa::kAbreNoL, nombre});
                propio = true;
                return 1;
            }
            reusa = true;
        } else {
            olvida_fila(fila, c);
        }
    }
    if (!reusa && tabla_llena()) return 1;
    const int u = unidad_libre();
    if (u == 0) {
        escribe_fa({cabecera_fa(), mensaje_fa::kSinUnidad, nombre});
        propio = true;
        return 1;
    }
    if (forma != 'U' && forma != 'F') {
        escribe_fa({cabecera_fa(), mensaje_fa::kFormaAbre, nombre, " ", std::string_view(&forma, 1)});
        propio = true;
        return 1;
    }
    const fileio::Forma f = forma == 'U' ? fileio::Forma::sin_formato : fileio::Forma::formateado;
    if (const int st = fileio::abre(u, ga.nombre_fisico.vista(), f, fileio::Estado::unknown,
                                    forma == 'U' ? longitud : 0);
        st != 0)
        return ERRIOF('O', st);
    toma_unidad(u);
    unidad = u;
    if (reusa) {
        TablaArchivos tabla;
        VERIFICA(busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) == 0, "TCF1 is still there");
        tabla.celda(fila, 3) = u;
    } else {
        anade_fila({nombre_celda(nombre), 'L', u, longitud, 0, 0, Texto<4>{}, forma});
    }
    return 0;
}

// One row of the table file: 55 columns (see archivos.h).
std::string registro_fila(const FilaTabla& f) {
    using fileio::edita_i;
    const bool logica = f.clase == 'L';
    return std::string(4, ' ') + std::string(f.nombre.vista()) + std::string(4, ' ') + f.clase + " " +
           edita_i(logica ? f.unidad : 0, 6) + "  " + edita_i(logica ? 0 : f.c4, 6) + "  " +
           edita_i(logica ? 0 : f.c5, 6) + "  " + edita_i(logica ? 0 : f.c6, 6) + " " +
           std::string(logica ? std::string_view("    ") : f.tipo.vista()) + std::string(5, ' ') + f.forma;
}

// escribe_tabla: ESCRIU with the status of a failed write.
//   ios [out] the status of a failed record write, 0 otherwise
int escribe_tabla(int unidad, int unidad_errores, std::string_view tabla_nombre, int filas_uso,
                  int filas_tabla, std::string_view codigo, std::string_view cabecera, int& ios) {
    ios = 0;
    const auto registro_error = [&](std::initializer_list<fileio::Elemento> e) {
        if (unidad_errores > 0) static_cast<void>(fileio::escribe_libre(unidad_errores, e));
    };
    TablaArchivos tabla;
    if (busca_tabla(tabla_nombre, filas_tabla, tabla) != 0) {
        registro_error({"Operacion ESCRIU"});
        return 1;
    }
    const auto escribe = [&](std::string_view registro) {
        if (ios == 0) ios = fileio::escribe_registro(unidad, registro);
        return ios == 0;
    };
    const bool bien =
        escribe("") && escribe(" TABLA DE archivoS EN DISCO") && escribe(" " + std::string(26, '=')) &&
        escribe(" Raiz (base)         = " + std::string(Texto<4>{codigo}.vista())) &&
        escribe(" Numero de elementos =" + fileio::edita_i(filas_uso, 5)) && escribe("") && escribe("");
    if (bien && filas_uso > 0) {
        static_cast<void>(escribe(" archivo Tipo Unidad   Filas  Colum.  Planos Tipo Forma") &&
                          escribe(" " + std::string(54, '=')));
        for (int r = 1; r <= filas_uso && ios == 0; ++r) {
            const FilaTabla f = tabla.lee(r);
            if (f.clase != 'L' && f.clase != 'M') {
                registro_error(
                    {cabecera, mensaje_fa::kClaseFila, f.nombre.vista(), " ", std::string_view(&f.clase, 1)});
                return 1;
            }
            escribe(registro_fila(f));
        }
    }
    if (ios != 0) {
        registro_error({"Operacion ESCRIU"});
        return 1;
    }
    return 0;
}

// Reads one record of the table file (ERRIOF "L" on failure or an early end of file).
int lee_registro_tabla(std::string& registro) {
    registro.assign(kAnchoRegistro, ' ');
    if (const int st = fileio::lee_registro(fileio::kUnidadTrabajo, registro); st != 0)
        return ERRIOF('L', st);
    return 0;
}

// Decodes one row record of the table file; a row read back is closed (its unit not above 0).
// Returns: 0 done; kErrCampo a name not of 1-4 letters and digits, a kind not L or M, or a bad number.
int decodifica_fila(std::string_view registro, FilaTabla& f) {
    const std::string_view nombre = recorta(registro.substr(4, 4));
    if (!alfanumerico(nombre)) return fileio::kErrCampo;
    f.nombre = nombre;
    f.clase = registro[12];
    if (f.clase != 'L' && f.clase != 'M') return fileio::kErrCampo;
    const int columnas[] = {14, 22, 30, 38};
    std::int32_t* destinos[] = {&f.unidad, &f.c4, &f.c5, &f.c6};
    for (int k = 0; k < 4; ++k)
        if (const int st =
                fileio::lee_i(registro.substr(static_cast<std::size_t>(columnas[k]), 6), *destinos[k]);
            st != 0)
            return st;
    if (f.unidad > 0) f.unidad = -f.unidad;
    f.tipo = registro.substr(45, 4);
    f.forma = registro[54];
    return 0;
}

// Reads the table file on unit 1 into TCF1 (INICIF steps 6 to 8); filas_uso counts the rows read.
int lee_tabla() {
    if (const int st = fileio::abre(fileio::kUnidadTrabajo, ga.nombre_fisico.vista(),
                                    fileio::Forma::formateado, fileio::Estado::old);
        st != 0)
        return ERRIOF('O', st);
    UnidadAbierta unidad(fileio::kUnidadTrabajo);
    std::string registro;
    std::int32_t filas = 0;
    for (int k = 1; k <= 5; ++k)
        if (lee_registro_tabla(registro) != 0) return 1;
    if (const int st = fileio::lee_i(std::string_view(registro).substr(22, 5), filas); st != 0)
        return ERRIOF('L', st);
    if (filas > ga.filas_tabla) return ERRIOF('L', fileio::kErrCampo);  // more rows than the table holds
    if (filas >= 1) {
        for (int k = 6; k <= 9; ++k)
            if (lee_registro_tabla(registro) != 0) return 1;
        TablaArchivos tabla;
        VERIFICA(busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) == 0, "INICIF has just created TCF1");
        for (int r = 1; r <= filas; ++r) {
            if (lee_registro_tabla(registro) != 0) return 1;
            FilaTabla f;
            if (const int st = decodifica_fila(registro, f); st != 0) return ERRIOF('L', st);
            tabla.escribe(r, f);
            ga.filas_uso = r;
        }
    }
    if (const int st = unidad.cierra(fileio::Cierre::conservar); st != 0) return ERRIOF('C', st);
    return 0;
}

}  // namespace

// --- Helpers shared with the transfers ---

void escribe_fa(std::initializer_list<fileio::Elemento> elementos) {
    if (ga.unidad_errores <= 0) return;
    // A log record that cannot be written has nowhere else to be reported.
    static_cast<void>(fileio::escribe_libre(ga.unidad_errores, elementos));
}

void traza_fa(std::initializer_list<fileio::Elemento> elementos) {
    if (ga.traza != 0) escribe_fa(elementos);
}

FilaTabla TablaArchivos::lee(int fila) const {
    FilaTabla f;
    f.nombre = texto_palabra(palabra(fila, 1));
    f.clase = texto_palabra(palabra(fila, 2))[0];
    f.unidad = celda(fila, 3);
    f.c4 = celda(fila, 4);
    f.c5 = celda(fila, 5);
    f.c6 = celda(fila, 6);
    f.tipo = texto_palabra(palabra(fila, 7));
    f.forma = texto_palabra(palabra(fila, 8))[0];
    return f;
}

void TablaArchivos::escribe(int fila, const FilaTabla& f) const {
    pon_texto_palabra(palabra(fila, 1), f.nombre.vista());
    pon_texto_palabra(palabra(fila, 2), letra_celda(f.clase));
    celda(fila, 3) = f.unidad;
    celda(fila, 4) = f.c4;
    celda(fila, 5) = f.c5;
    celda(fila, 6) = f.c6;
    pon_texto_palabra(palabra(fila, 7), f.tipo.vista());
    pon_texto_palabra(palabra(fila, 8), letra_celda(f.forma));
}

int busca_tabla(std::string_view nombre, int filas, TablaArchivos& tabla) {
    int posicion = 0;
    if (BUSCA(nombre, posicion) != 0) return 1;
    tabla = {posicion, filas};
    return 0;
}

// NOMBREF = NOMBRE del Fichero: the job-file name of an element.
//   nombre [in] the element name; its first 4 characters count, trailing blanks dropped
// Blocks:  reads GestionArchivos (folder, code); writes nombre_fisico.
// Returns: 0 built; 1 no non-blank character (3010) or another character than letters and digits (3011),
//          nombre_fisico unchanged.
int NOMBREF(std::string_view nombre) {
    const std::string_view n = recorta(nombre.substr(0, std::min<std::size_t>(4, nombre.size())));
    if (n.empty()) {
        escribe_fa({cabecera_fa(), mensaje_fa::kNombreBlanco, " *", nombre, "*"});
        return 1;
    }
    if (!alfanumerico(n)) {
        escribe_fa({cabecera_fa(), mensaje_fa::kNombreCaracteres, " *", nombre, "*"});
        return 1;
    }
    std::string fisico(ga.carpeta.vista().substr(0, static_cast<std::size_t>(ga.longitud_carpeta)));
    fisico.append(ga.codigo.vista()).append(n).append(".");
    ga.nombre_fisico = fisico;
    return 0;
}

// BUSCAF = BUSCA un Fichero: the row of an element in TCF1.
//   nombre [in] compared by its first 4 characters, blank padded;  fila [out] the row (found only)
// Returns: 0 found; 1 not listed; 2 TCF1 not found (BUSCA's warnings line).
int BUSCAF(std::string_view nombre, int& fila) {
    TablaArchivos tabla;
    if (busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) != 0) return 2;
    const Texto<4> buscado = nombre_celda(nombre);
    for (int r = 1; r <= ga.filas_uso; ++r) {
        if (iguales(tabla.lee(r).nombre.vista(), buscado.vista())) {
            fila = r;
            return 0;
        }
    }
    return 1;
}

// QUITAF = QUITA un Fichero: removes row `fila` (1..filas_uso) of TCF1.
void QUITAF(int fila) {
    TablaArchivos tabla;
    VERIFICA(busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) == 0, "the caller has found TCF1");
    VERIFICA(fila >= 1 && fila <= ga.filas_uso, "the row is in use");
    for (int c = 1; c <= kColumnasTabla; ++c) {
        for (int r = fila; r < ga.filas_uso; ++r) tabla.celda(r, c) = tabla.celda(r + 1, c);
        tabla.celda(ga.filas_uso, c) = 0;
    }
    --ga.filas_uso;
}

// LIBERAF = LIBERA un Fichero: the pool entry whose magnitude is the unit becomes positive.
void LIBERAF(int unidad) {
    for (std::int32_t& u : ga.pool)
        if (u == -unidad) u = unidad;
}

void anade_fila(const FilaTabla& f) {
    TablaArchivos tabla;
    VERIFICA(busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) == 0, "the caller has found TCF1");
    VERIFICA(ga.filas_uso < ga.filas_tabla, "the caller has checked for a free row");
    ++ga.filas_uso;
    tabla.escribe(ga.filas_uso, f);
}

bool tabla_llena() {
    if (ga.filas_uso < ga.filas_tabla) return false;
    escribe_fa({cabecera_fa(), mensaje_fa::kTablaLlena, kTablaArchivos.vista(), " ", ga.filas_uso});
    return true;
}

// --- The operations ---

// INICIF = INICializa los Ficheros: makes the file manager active.
//   codigo [in] the file-set code: 4 letters or digits (PONT, or IDPU of the loaded model); another code
//          is refused with message 3012 and PONT is used
//   carpeta [in] folder of the job files, trailing blanks dropped, up to kLongitudCarpeta characters
// Store:   deletes TCF1 if it exists, creates it ("E" 100 x 8 x 1, zero) and fills it from the table file.
// Blocks:  reads Ficheros (IUEVD, IUERR); writes GestionArchivos (every member).
// Returns: 0 done (also with no table file); 1 a folder too long (3013, nothing changed), a store
//          operation failed, or a failure of ERRIOF: "I" inquiry, "O" open, "L" a read, an early end, a
//          bad name, kind or number, more than 100 rows, "C" a close; then "999 Operacion INICIF", the
//          table keeping the rows read.
// Notes:   files still open on pool units are closed (kept) before the pool is reset; rows read back are
//          marked closed, so no later CIERRA closes a unit it does not own. A folder of the table file's
//          name holds no table (as a missing file): ACABAF, which cannot write the table there, has it
//          named.
int INICIF(std::string_view codigo, std::string_view carpeta) {
    ga.traza = 0;
    if (pon_carpeta(carpeta) != 0) return cierre("INICIF");
    ga.cabecera_error = kCabeceraArchivos;
    UNIDAF();
    const Texto<4> propuesto{codigo};
    if (alfanumerico(propuesto.vista())) {
        ga.codigo = propuesto;
    } else {
        ga.codigo = kCodigoInicial;
        escribe_fa({cabecera_fa(), mensaje_fa::kCodigoNoValido, " *", codigo, "*"});
        AVISOS("SEGUIR", std::string(kCabeceraArchivos) + std::string(mensaje_fa::kCodigoNoValido) + " *" +
                             std::string(codigo) + "*");
    }
    ga.nombre_tabla = kTablaArchivos.vista();
    ga.filas_tabla = kFilasTabla;
    ga.unidad_tabla = fileio::kUnidadTrabajo;
    ga.tamano_pool = kTamanoPool;
    ga.filas_uso = 0;
    int unidad = 0, ios = 0;
    if (cierra_pool(unidad, ios) != 0) {
        ERRIOF('C', ios);
        return cierre("INICIF");
    }
    int existe = 0;
    if (EXISTE(kTablaArchivos, existe) != 0) return cierre("INICIF");
    if (existe == 1 && BORRA(kTablaArchivos) != 0) return cierre("INICIF");
    int posicion = 0;
    if (CREA(kTablaArchivos, "E", kFilasTabla, kColumnasTabla, 1, posicion) != 0) return cierre("INICIF");
    if (NOMBREF(kTablaArchivos) != 0) return cierre("INICIF");
    fileio::Consulta c;
    if (consulta_archivo(c, ios) != 0) return cierre("INICIF");
    if (!c.existe || os::es_carpeta(ga.nombre_fisico.vista())) return 0;
    if (lee_tabla() != 0) return cierre("INICIF");
    return 0;
}

// UNIDAF = UNIDAdes de los Ficheros: the log-file units again (the frame names and opens the log files
// of a model after INICIF).
// Blocks:  reads Ficheros (IUEVD, IUERR); writes GestionArchivos (unidad_evolucion, unidad_errores).
void UNIDAF() {
    ga.unidad_evolucion = ficheros.IUEVD;
    ga.unidad_errores = ficheros.IUERR;
}

// CAMIFD = CAMbIa el Fichero Directorio: the folder of the job files, by the rule of INICIF.
// Returns: 0 done; 1 a folder longer than kLongitudCarpeta (3013, the folder unchanged).
int CAMIFD(std::string_view carpeta) {
    traza_fa({" Operacion CAMIFD"});
    return pon_carpeta(carpeta);
}

// ACTIVF = ACTIVos los Ficheros: whether the file manager is active.
//   activo [out] 1 while TCF1 exists, else 0;  codigo [out] the file-set code when active, else blanks
// Returns: 0 done; 1 the store query failed ("999 Operacion ACTIVF").
int ACTIVF(int& activo, Texto<4>& codigo) {
    traza_fa({" Operacion ACTIVF"});
    int existe = 0;
    if (EXISTE(kTablaArchivos, existe) != 0) return cierre("ACTIVF");
    activo = existe;
    codigo = existe == 1 ? ga.codigo : Texto<4>{};
    return 0;
}

// TRAZAF = TRAZA de los Ficheros: "SI" switches the file manager's trace on, "NO" off.
// Returns: 0 done; 1 another text (2900, the switch unchanged).
int TRAZAF(std::string_view conmutador) {
    if (iguales(conmutador, "SI")) {
        ga.traza = 1;
    } else if (iguales(conmutador, "NO")) {
        ga.traza = 0;
    } else {
        escribe_fa({cabecera_fa(), mensaje_fa::kTrazaF, conmutador});
        return 1;
    }
    return 0;
}

// CREAF = CREA un Fichero: creates an element's file, or opens it afresh, on the first free pool unit.
//   nombre [in] 1 to 4 letters or digits, not "TODO"
//   forma  [in] 'U' unformatted (recl its maximum record length in 4-byte units, 0 none) or 'F' formatted
//   unidad [out] the unit (set only on success);  recl [in] >= 0
// Store:   TCF1: a listed element whose file exists keeps its row (its unit set); a listed element whose
//          file is gone loses its row; a new element gets an L row at the end.
// Blocks:  writes GestionArchivos (pool, filas_uso, nombre_fisico).
// Returns: 0 done; 1 "TODO" (2350), a row not of kind L (2300), no free unit (2352), a form letter not U
//          or F (2354); or a bad name (3010, 3011), a full table (3100), TCF1 not found, a failed
//          inquiry or open (ERRIOF): these also show "Operacion CREAF. Nombre,forma,numu,recl =" with the
//          name, form, unit and recl (SEGUIR), unless the file was refused (ERRIOF's notes).
// Notes:   the file is opened with status UNKNOWN at its start; a failure leaves no unit taken.
int CREAF(std::string_view nombre, char forma, int& unidad, int recl) {
    bool propio = false;
    if (abre_elemento(Modo::crea, nombre, forma, unidad, recl, propio) == 0) return 0;
    if (!propio)
        muestra_seguir({"Operacion CREAF. Nombre,forma,numu,recl =", nombre, std::string_view(&forma, 1),
                        static_cast<std::int32_t>(unidad), static_cast<std::int32_t>(recl)});
    return 1;
}

// CREAFM = CREA un Fichero en Memoria: an unformatted element's file made a memory file, then CREAF.
//   nombre, unidad, recl [in, out, in] as for CREAF with form 'U'
// Returns: 0 done; 1 a bad name (3010, 3011), the name open on a unit or not resolved (ERRIOF), or a
//          failure of CREAF (its records and messages).
// Notes:   the element's file on disk, when there is one, is deleted: the memory file is its file now.
int CREAFM(std::string_view nombre, int& unidad, int recl) {
    if (NOMBREF(nombre) != 0) return 1;
    if (const int st = fileio::crea_en_memoria(ga.nombre_fisico.vista()); st != 0) return ERRIOF('O', st);
    return CREAF(nombre, 'U', unidad, recl);
}

// ABRE: opens an element's file on the first free pool unit, as CREAF, with the record length of its row
// (0 when not listed: the file is then created if absent and listed with record length 0).
// Returns: 0 done; 1 as CREAF; failures other than 2350, 2300, 2352, 2354 end with "999 Operacion ABRE".
int ABRE(std::string_view nombre, char forma, int& unidad) {
    bool propio = false;
    if (abre_elemento(Modo::abre, nombre, forma, unidad, 0, propio) == 0) return 0;
    if (!propio) return cierre("ABRE");
    return 1;
}

// CIERRA: closes the file of an element (keeping it), or with "TODO" the files of every open element.
//   nombre [in] an element name or "TODO"
// Store:   TCF1: the element's unit is negated; a listed element whose file is gone loses its row.
// Blocks:  writes GestionArchivos (pool, filas_uso, nombre_fisico).
// Returns: 0 done (also: not listed and absent, closed already); 1 a row not of kind L with its file
//          present (2400), or a bad name, TCF1 not found, a failed inquiry or close (ERRIOF): these also
//          show "Operacion CIERRA. Nombre,unidad,ios =" with the name, unit and status (SEGUIR), unless
//          the file was refused (ERRIOF's notes).
// Notes:   "TODO" also closes every pool unit still connected and frees the whole pool. An unlisted file
//          present on disk is closed on the unit it is open on, when it is open.
int CIERRA(std::string_view nombre) {
    int unidad = 0, ios = 0;
    const auto falla = [&] {
        muestra_seguir({"Operacion CIERRA. Nombre,unidad,ios =", nombre, static_cast<std::int32_t>(unidad),
                        static_cast<std::int32_t>(ios)});
        return 1;
    };
    if (iguales(nombre, kTodo)) {
        TablaArchivos tabla;
        if (busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) != 0) return falla();
        return cierra_todos(tabla, unidad, ios) == 0 ? 0 : falla();
    }
    traza_fa({" Operacion CIERRA para el elemento ", nombre});
    if (NOMBREF(nombre) != 0) return falla();
    fileio::Consulta c;
    if (consulta_archivo(c, ios) != 0) return falla();
    int fila = 0;
    const int r = BUSCAF(nombre, fila);
    if (r == 2) return falla();
    if (r == 1) {
        if (!c.existe || !c.abierto) return 0;
        unidad = c.unidad;
        if (const int st = fileio::cierra(c.unidad); st != 0) {
            ios = st;
            ERRIOF('C', st);
            return falla();
        }
        LIBERAF(c.unidad);
        return 0;
    }
    if (!c.existe) {
        olvida_fila(fila, c);
        return 0;
    }
    TablaArchivos tabla;
    VERIFICA(busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) == 0, "BUSCAF has just found TCF1");
    const FilaTabla f = tabla.lee(fila);
    if (f.clase != 'L') {
        escribe_fa({cabecera_fa(), mensaje_fa::kCierraNoL, nombre});
        return 1;
    }
    if (f.unidad <= 0) return 0;
    unidad = f.unidad;
    tabla.celda(fila, 3) = -f.unidad;
    if (const int st = fileio::cierra(f.unidad); st != 0) {
        ios = st;
        ERRIOF('C', st);
        return falla();
    }
    LIBERAF(f.unidad);
    return 0;
}

// EXISTF = EXISTe el Fichero: whether an element is listed and its file exists.
//   nombre [in] the element (its first 4 characters);  existe [out] 1 or 0 (set only on success)
// Store:   TCF1: a listed element whose file is gone loses its row.
// Returns: 0 answered; 1 a bad name, TCF1 not found or a failed inquiry ("999 Operacion EXISTF").
// Notes:   a file on disk that is not listed counts as absent.
int EXISTF(std::string_view nombre, int& existe) {
    traza_fa({" Operacion EXISTF para el elemento ", nombre});
    if (NOMBREF(nombre) != 0) return cierre("EXISTF");
    fileio::Consulta c;
    int ios = 0;
    if (consulta_archivo(c, ios) != 0) return cierre("EXISTF");
    int fila = 0;
    const int r = BUSCAF(nombre, fila);
    if (r == 2) return cierre("EXISTF");
    if (r == 1) {
        existe = 0;
    } else if (c.existe) {
        existe = 1;
    } else {
        existe = 0;
        olvida_fila(fila, c);
    }
    return 0;
}

// BORRAF = BORRA un Fichero: deletes the file and the row of an element, or with "TODO" of every listed
// element, visiting the rows from the last to the first.
// Store:   TCF1: the rows taken are removed and their units released.
// Returns: 0 done (also when no row was taken); 1 TCF1 not found, a bad name, a failed inquiry, open or
//          close (ERRIOF): "999 Operacion BORRAF", the rows visited before staying removed.
// Notes:   a file not open is opened on unit 1 to be closed with deletion.
int BORRAF(std::string_view nombre) {
    traza_fa({" Operacion BORRAF"});
    TablaArchivos tabla;
    if (busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) != 0) return cierre("BORRAF");
    const bool todo = iguales(nombre, kTodo);
    const Texto<4> buscado = nombre_celda(nombre);
    for (int r = ga.filas_uso; r >= 1; --r) {
        const FilaTabla f = tabla.lee(r);
        if (!todo && !iguales(f.nombre.vista(), buscado.vista())) continue;
        if (NOMBREF(f.nombre) != 0) return cierre("BORRAF");
        fileio::Consulta c;
        int ios = 0;
        if (consulta_archivo(c, ios) != 0) return cierre("BORRAF");
        if (!c.existe) {
            olvida_fila(r, c);
            continue;
        }
        int unidad = c.unidad;
        if (!c.abierto) {
            unidad = fileio::kUnidadTrabajo;
            if (const int st =
                    fileio::abre(unidad, ga.nombre_fisico.vista(), fileio::Forma::flujo, fileio::Estado::old);
                st != 0) {
                ERRIOF('O', st);
                return cierre("BORRAF");
            }
        }
        if (const int st = fileio::cierra(unidad, fileio::Cierre::borrar); st != 0) {
            ERRIOF('C', st);
            return cierre("BORRAF");
        }
        QUITAF(r);
        LIBERAF(unidad);
    }
    return 0;
}

// ESCRIU = ESCRIbe la tabla de Unidades: the table in the table-file layout (see archivos.h).
//   unidad [in] an open formatted unit;  unidad_errores [in] where its records go (<= 0: none)
//   tabla [in] the table's name;  filas_uso, filas_tabla [in] rows in use and rows of the table
//   codigo [in] the file-set code;  cabecera [in] the error header of its records
// Returns: 0 written; 1 the table not found or a record not written ("Operacion ESCRIU"), or a row of
//          another kind than L or M (2800; the rows before it stay written).
int ESCRIU(int unidad, int unidad_errores, std::string_view tabla, int filas_uso, int filas_tabla,
           std::string_view codigo, std::string_view cabecera) {
    int ios = 0;
    return escribe_tabla(unidad, unidad_errores, tabla, filas_uso, filas_tabla, codigo, cabecera, ios);
}

// TABLAF = TABLA de los Ficheros: the table in the evolution file (the listing at program exit).
// Returns: 0 done, or nothing to do while the evolution file is not open; 1 as ESCRIU.
int TABLAF() {
    traza_fa({" Operacion TABLAF"});
    if (ga.unidad_evolucion <= 0) return 0;
    return ESCRIU(ga.unidad_evolucion, ga.unidad_errores, ga.nombre_tabla.vista(), ga.filas_uso,
                  ga.filas_tabla, ga.codigo.vista(), ga.cabecera_error.vista());
}

// ACABAF = ACABA los Ficheros: ends the file manager at program exit.
// Store:   creates TCF1 empty when it does not exist; deletes it at the end.
// Blocks:  writes GestionArchivos (pool, filas_uso, nombre_fisico).
// Returns: 0 done; 1 a store operation, a close of an open element, the open, ESCRIU (a write failure
//          shown by ERRIOF "E"; the partial table file deleted) or the close of the table file failed:
//          "999 Operacion ACABAF".
// Notes:   the files of open elements are closed first (kept), so the table file lists no open unit.
int ACABAF() {
    traza_fa({" Operacion ACABAF"});
    int existe = 0;
    if (EXISTE(kTablaArchivos, existe) != 0) return cierre("ACABAF");
    if (existe == 0) {
        int posicion = 0;
        if (CREA(kTablaArchivos, "E", kFilasTabla, kColumnasTabla, 1, posicion) != 0) return cierre("ACABAF");
        ga.filas_uso = 0;
    }
    TablaArchivos tabla;
    if (busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) != 0) return cierre("ACABAF");
    int unidad = 0, ios = 0;
    if (cierra_todos(tabla, unidad, ios) != 0) return cierre("ACABAF");
    if (NOMBREF(kTablaArchivos) != 0) return cierre("ACABAF");
    if (const int st = fileio::abre(fileio::kUnidadTrabajo, ga.nombre_fisico.vista(),
                                    fileio::Forma::formateado, fileio::Estado::unknown);
        st != 0) {
        ERRIOF('O', st);
        return cierre("ACABAF");
    }
    UnidadAbierta archivo(fileio::kUnidadTrabajo);
    if (escribe_tabla(fileio::kUnidadTrabajo, ga.unidad_errores, ga.nombre_tabla.vista(), ga.filas_uso,
                      ga.filas_tabla, ga.codigo.vista(), ga.cabecera_error.vista(), ios) != 0) {
        archivo.borra_al_salir();
        if (ios != 0) ERRIOF('E', ios);
        return cierre("ACABAF");
    }
    if (const int st = archivo.cierra(fileio::Cierre::conservar); st != 0) {
        ERRIOF('C', st);
        return cierre("ACABAF");
    }
    if (BORRA(kTablaArchivos) != 0) return cierre("ACABAF");
    ga.filas_uso = 0;
    return 0;
}

// borra_tabla_archivos: deletes the table file of the file-set code in force, at a normal end of the
// program after ACABAF, once every job file was deleted (BORRAF "TODO"): the next INICIF finds no
// table, which it reads as the same empty table, and nothing is left in the folder.
// Returns: 0 done (also when there was no table file); 1 a bad name or a failed delete (ERRIOF "C").
int borra_tabla_archivos() {
    if (NOMBREF(kTablaArchivos) != 0) return 1;
    fileio::Consulta c;
    int ios = 0;
    if (consulta_archivo(c, ios) != 0) return 1;
    if (!c.existe || c.abierto) return 0;
    if (const int st = fileio::abre(fileio::kUnidadTrabajo, ga.nombre_fisico.vista(), fileio::Forma::flujo,
                                    fileio::Estado::old);
        st != 0)
        return ERRIOF('O', st);
    if (const int st = fileio::cierra(fileio::kUnidadTrabajo, fileio::Cierre::borrar); st != 0)
        return ERRIOF('C', st);
    return 0;
}

// ERRIOF = ERRor de I/O en los Ficheros: shows a failed file operation with SEGUIR: the header, the
// number of the kind, the last job-file name built without trailing blanks, " ", the I/O status.
//   clase [in] 'I' inquiry (3000), 'O' open (3001), 'L' read (3002), 'E' write (3003), 'C' close (3004)
//   ios [in] the status of fileio
// Returns: 1 always.
// Notes:   a job file the system refused to write (store::escritura_rechazada) is not shown: the program
//          names it with the system's reason after the command, which stops on it.
int ERRIOF(char clase, int ios) {
    constexpr std::string_view kClases = "IOLEC";
    constexpr std::string_view kNumeros[] = {mensaje_fa::kFalloConsulta, mensaje_fa::kFalloApertura,
                                             mensaje_fa::kFalloLectura, mensaje_fa::kFalloEscritura,
                                             mensaje_fa::kFalloCierre};
    const std::size_t k = kClases.find(clase);
    VERIFICA(k != std::string_view::npos, "the kind letter is I, O, L, E or C");
    if (escritura_rechazada(ga.nombre_fisico.vista())) return 1;
    std::string texto = std::string(ga.cabecera_error.vista()) + std::string(kNumeros[k]) +
                        std::string(ga.nombre_fisico.recortado()) + " " + std::to_string(ios);
    texto.resize(std::min<std::size_t>(texto.size(), 160));
    AVISOS("SEGUIR", texto);
    return 1;
}

}  // namespace store
