// catalogues/catalogos.cpp: catalogue files (.PER profile ranges, .BDM materials): building their names,
// reading one into the library arrays (LEEPER), answering one property converted to a unit system
// (CARPRO) and the magnitude of a property identifier (BUSMAG). Called by the model reader, the profile
// selection and the catalogue dialogs; calls the input language (ABRARE, UNILOG, DECLIN), platform/fileio
// and the store's units and messages. Blocks: Ficheros.DIRPERF/DIRMAT read; LectorLineas used and put back;
// EstadoGeneral.IESTADO and EstadoAuxiliar.nError written. Arrays: the library's, through PERMEM.
#include <array>
#include <initializer_list>
#include <string>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace catalogues {

namespace {

// Puts back the model reader's current line and the decoder's switches after a catalogue is decoded
// through them, and keeps the catalogue lines from defining parameters or lists.
class GuardaLinea {
  public:
    GuardaLinea()
        : campos_(input::lector_lineas),
          NCAMPOS_(input::lector_lineas.NCAMPOS),
          LINCONS_(input::lector_lineas.LINCONS),
          LINLIST_(input::lector_lineas.LINLIST),
          SINASIG_(input::lector_lineas.SINASIG),
          saltada_(input::lector_lineas.en_region_saltada) {
        input::lector_lineas.SINASIG = 1;
        input::lector_lineas.en_region_saltada = 1;
    }
    ~GuardaLinea() {
        auto& ll = input::lector_lineas;
        static_cast<input::CamposLinea&>(ll) = campos_;
        ll.NCAMPOS = NCAMPOS_;
        ll.LINCONS = LINCONS_;
        ll.LINLIST = LINLIST_;
        ll.SINASIG = SINASIG_;
        ll.en_region_saltada = saltada_;
    }
    GuardaLinea(const GuardaLinea&) = delete;
    GuardaLinea& operator=(const GuardaLinea&) = delete;

  private:
    input::CamposLinea campos_;
    std::int32_t NCAMPOS_, LINCONS_, LINLIST_, SINASIG_, saltada_;
};

// Closes a catalogue file and gives its unit back to the pool, on every way out.
class ArchivoAbierto {
  public:
    explicit ArchivoAbierto(int unidad) : unidad_(unidad) {}
    ~ArchivoAbierto() {
        if (unidad_ > 0) (void)cierra();
    }
    ArchivoAbierto(const ArchivoAbierto&) = delete;
    ArchivoAbierto& operator=(const ArchivoAbierto&) = delete;
    // Closes (keeping the file) now: the close's status, 0 done.
    [[nodiscard]] int cierra() {
        const int estado = fileio::cierra(unidad_);
        int unidad = unidad_;
        unidad_ = 0;
        (void)input::UNILOG("CERRAR", unidad);
        return estado;
    }

  private:
    int unidad_;
};

// The ways a catalogue read fails.
enum class Fallo {
    ninguno,
    faltan_identificadores,
    demasiadas_propiedades,
    faltan_unidades,
    sin_unidades,
    unidades_distintas,
    sin_propiedades,
    sin_perfiles,
    demasiados_perfiles,
    mas_valores,
    faltan_valores,
    lectura,
    demasiadas_relaciones
};

struct Resultado {
    Fallo fallo = Fallo::ninguno;
    int dato = 0;      // the input-output status of a read error
    int unidades = 0;  // units given (units do not match)
    int propiedades = 0;
    std::string linea{};  // sin_unidades: the line found where the units belong (linea_leida)
};

// What the catalogue holds, for its messages: "materiales" for a material file (".BDM"), else "perfiles".
std::string_view clase_de(std::string_view archivo) {
    std::string nombre(store::recorta(archivo));
    store::mayus(nombre);
    return nombre.ends_with(kExtensionMateriales) ? "materiales" : "perfiles";
}

// Whether the current line is a units line: it holds words only (units such as cm2 or kp/m), no number,
// and is not the relations line that follows the units (a RELACIONES line of as many words as there are
// properties would give units such as "RELACION" or "=").
bool es_linea_de_unidades() {
    if (input::lector_lineas.CABCAM(1) == "RELA") return false;
    for (int k = 1; k <= input::lector_lineas.NCAMPOS; ++k)
        if (input::campo_no_numerico(k, k) == 0) return false;
    return true;
}

// A value of a data row that is not a number: the message naming the file, the line and the column.
void avisa_valor_no_numerico(std::string_view archivo, int k) {
    const auto& ll = input::lector_lineas;
    const std::vector<input::Campo> campos = input::divide_campos(ll.LINLEC.vista());
    const int columna =
        k <= static_cast<int>(campos.size()) ? campos[static_cast<std::size_t>(k - 1)].primera : 0;
    store::avisos_lineas("SEGUIR",
                         {std::string(mensaje_cat::kValorNoNumerico) + std::string(clase_de(archivo)) + ":",
                          "   " + std::string(store::recorta(archivo)),
                          std::string(mensaje_cat::kEnLinea) + std::to_string(ll.NLINEA) + ", columna " +
                              std::to_string(columna) + ": " + std::string(ll.TXT80CAM(k).recortado()) +
                              std::string(mensaje_cat::kFilaOmitida)},
                         80);
}

// Reads the next non-empty line into the current line and decodes it: 0 ready, -1 end of file, else
// the read's status.
int lee_no_vacia(int unidad) {
    auto& ll = input::lector_lineas;
    for (;;) {
        const int estado = fileio::lee_registro(unidad, ll.LINLEC.datos());
        if (estado != 0) return estado;
        ll.NLINEA = static_cast<std::int32_t>(fileio::registro_leido(unidad));
        input::DECLIN();
        if (ll.NCAMPOS >= 1 && !store::iguales(ll.TIPCAM(1).vista(), input::kComn)) return 0;
    }
}

// Sorts a read's status: end of file gives `al_final`, a read error Fallo::lectura with its status.
Resultado fallo_de_lectura(int estado, Fallo al_final) {
    return estado == fileio::kFinFichero ? Resultado{al_final} : Resultado{Fallo::lectura, estado};
}

// The three parts of a catalogue file from an open unit into the arrays (cleared first as stated).
Resultado lee_partes(int unidad, std::string_view archivo, const ArraysCatalogo& a,
                     LecturaCatalogo& lectura) {
    auto& ll = input::lector_lineas;
    for (auto& t : a.IPRO) t = store::Texto<4>{};
    for (auto& t : a.IDUN) t = store::Texto<8>{};
    for (auto& t : a.IPER) t = store::Texto<12>{};
    std::fill(a.PRPE.begin(), a.PRPE.end(), 0.0);
    auto PRPE = [&](int r, int c) -> double& {
        return a.PRPE[static_cast<std::size_t>((r - 1) + (c - 1) * a.filas)];
    };
    auto IREL = [&](int j, int k) -> store::Texto<4>& {
        return a.IREL[static_cast<std::size_t>((j - 1) + (k - 1) * a.relaciones)];
    };

    // Header: identifier and units line pairs.
    int m = 0, u = 0, marcador = -1;
    for (bool sigue = true; sigue;) {
        if (const int st = lee_no_vacia(unidad); st != 0)
            return fallo_de_lectura(st, Fallo::faltan_identificadores);
        for (int k = 1; k <= ll.NCAMPOS; ++k) {
            const std::string_view cabeza = ll.CABCAM(k).vista();
            if (marcador < 0 && (cabeza == "PERF" || cabeza == "CALI")) {
                marcador = m;
                continue;
            }
            if (++m > a.propiedades) return {Fallo::demasiadas_propiedades};
            a.IPRO[static_cast<std::size_t>(m - 1)] = cabeza;
        }
        sigue = ll.TXT80CAM(ll.NCAMPOS).c[0] == '&' && m > u;
        if (sigue) a.IPRO[static_cast<std::size_t>(--m)] = store::Texto<4>{};
        if (const int st = lee_no_vacia(unidad); st != 0) return fallo_de_lectura(st, Fallo::faltan_unidades);
        if (!es_linea_de_unidades()) return {Fallo::sin_unidades, 0, 0, 0, input::linea_leida()};
        if (u + ll.NCAMPOS != m) return {Fallo::unidades_distintas, 0, u + ll.NCAMPOS, m};
        for (int k = 1; k <= ll.NCAMPOS; ++k)
            a.IDUN[static_cast<std::size_t>(u + k - 1)] = ll.TXT8CAM(k).vista();
        u = m;
    }
    if (m == 0) return {Fallo::sin_propiedades};

    // Relations.
    int j = 0;
    if (const int st = lee_no_vacia(unidad); st != 0) return fallo_de_lectura(st, Fallo::sin_perfiles);
    while (ll.CABCAM(1) == "RELA") {
        for (int k = 2; k <= ll.NCAMPOS; k += 3) {
            if (++j > a.relaciones) return {Fallo::demasiadas_relaciones};
            IREL(j, 1) = ll.CABCAM(k).vista();
            IREL(j, 2) = k + 2 <= ll.NCAMPOS ? ll.CABCAM(k + 2).vista() : std::string_view{};
        }
        if (const int st = lee_no_vacia(unidad); st != 0) return fallo_de_lectura(st, Fallo::sin_perfiles);
    }

    // Data rows: the line that ended the relations begins row 1. A row with a value that is not a
    // number is read to its end and dropped (its message names the file, line and column).
    int r = 0;
    for (bool hay_fila = true; hay_fila;) {
        if (++r > a.filas) return {Fallo::demasiados_perfiles};
        int i = 0;
        bool etiqueta = false, rechazada = false;
        for (;;) {
            for (int k = 1; k <= ll.NCAMPOS; ++k) {
                if (!etiqueta && i == marcador) {
                    a.IPER[static_cast<std::size_t>(r - 1)] = ll.TXT12CAM(k).vista();
                    etiqueta = true;
                } else if (i == m) {
                    return {Fallo::mas_valores};
                } else if (input::campo_no_numerico(k, k) != 0) {
                    if (!rechazada) avisa_valor_no_numerico(archivo, k);
                    rechazada = true;
                    ++i;
                } else {
                    PRPE(r, ++i) = ll.DVALCAM(k);
                }
            }
            if (i == m) break;
            if (lee_no_vacia(unidad) != 0) return {Fallo::faltan_valores};
        }
        if (rechazada) {
            for (int j = 1; j <= m; ++j) PRPE(r, j) = 0.0;
            a.IPER[static_cast<std::size_t>(r - 1)] = store::Texto<12>{};
            --r;
        }
        hay_fila = lee_no_vacia(unidad) == 0;
    }
    lectura = {r, m, j, 0};
    return {};
}

// Writes the errors-file lines (and messages) of a failed read; sets IESTADO.
void informa_fallo(const Resultado& f, std::string_view archivo, const ArraysCatalogo& a) {
    using input::registra_err;
    auto& nError = store::estado_auxiliar.nError;
    const std::string clase(clase_de(archivo));
    const std::string de_archivo = " archivo de " + clase + " *";
    const std::string en_archivo = " en" + de_archivo;
    const std::string_view kEnArchivo = en_archivo;
    switch (f.fallo) {
        case Fallo::ninguno:
            return;
        case Fallo::demasiadas_relaciones:
            store::AVISOS("ERROR", std::string(mensaje_cat::kDemasiadasRelaciones) + std::string(archivo));
            store::estado_general.IESTADO = 1;
            return;
        case Fallo::faltan_identificadores:
            registra_err({" **ERROR**"});
            registra_err({" Faltan identificadores", kEnArchivo, archivo, "*"});
            nError = mensaje_cat::kErrorFaltanIdentificadores;
            break;
        case Fallo::demasiadas_propiedades:
            registra_err({" **ERROR**"});
            registra_err({" Demasiadas propiedades en", de_archivo, archivo, " * Maximo *",
                          std::int32_t{a.propiedades}, "*"});
            break;
        case Fallo::faltan_unidades:
            registra_err({" **ERROR**"});
            registra_err({" Faltan unidades", kEnArchivo, archivo, "*"});
            nError = mensaje_cat::kErrorFaltanUnidades;
            break;
        case Fallo::unidades_distintas: {
            store::avisos_lineas(
                "SEGUIR",
                {std::string(mensaje_cat::kFaltanUnidades) + clase + ":",
                 "      " + std::string(store::recorta(archivo)),
                 f.unidades > f.propiedades ? "   Hay " + fileio::edita_i(f.unidades, 4) + ", unidades y " +
                                                  fileio::edita_i(f.propiedades, 4) + " propiedades"
                                            : "   Hay kuni = " + fileio::edita_i(f.unidades, 4) + " < " +
                                                  " kpro = " + fileio::edita_i(f.propiedades, 4)},
                80);
            break;
        }
        case Fallo::sin_unidades: {
            store::avisos_lineas("SEGUIR",
                                 {std::string(mensaje_cat::kSinLineaUnidades) + clase + ":",
                                  "   " + std::string(store::recorta(archivo)), f.linea},
                                 80);
            nError = mensaje_cat::kErrorFaltanUnidades;
            break;
        }
        case Fallo::sin_propiedades:
            registra_err({" ** ERROR **"});
            registra_err({" No hay propiedades,", en_archivo, archivo, "*"});
            break;
        case Fallo::sin_perfiles:
            registra_err({"** ERROR ** No hay ", clase, ",", en_archivo, archivo, "*"});
            nError = mensaje_cat::kErrorSinPerfiles;
            break;
        case Fallo::demasiados_perfiles:
            registra_err({" **ERROR**"});
            registra_err(
                {" Demasiados perfiles en", de_archivo, archivo, " * Maximo *", std::int32_t{a.filas}, "*"});
            break;
        case Fallo::mas_valores:
            registra_err({" ** ERROR **"});
            registra_err({"    Hay mas propiedades que", " identificadores, en el archivo", " de ", clase,
                          " *", archivo, "*"});
            nError = mensaje_cat::kErrorMasValores;
            break;
        case Fallo::faltan_valores:
            registra_err({" ** ERROR **"});
            registra_err({"    Faltan propiedades,", en_archivo, archivo, "*"});
            nError = mensaje_cat::kErrorFaltanValores;
            break;
        case Fallo::lectura:
            registra_err({" ** ERROR ** Fallo en archivo ", "de ", clase, " ", archivo,
                          " (IOS=", std::int32_t{f.dato}, ")"});
            nError = mensaje_cat::kErrorLectura;
            break;
    }
    store::estado_general.IESTADO = 1;
    store::AVISOS("SEGUIR", mensaje_cat::kCargaPropiedades);
}

// The magnitudes of the property identifiers.
struct Magnitud {
    std::string_view identificador, magnitud;
};
constexpr std::array<Magnitud, 38> kMagnitudes = {{
    {"A", "AREA"},      {"Ay", "AREA"},      {"Az", "AREA"},      {"Aef", "AREA"},     {"Iy", "MOM_INER"},
    {"Iz", "MOM_INER"}, {"It", "MOM_INER"},  {"Im", "MOM_INER"},  {"In", "MOM_INER"},  {"Wy", "MOD_RESI"},
    {"Wz", "MOD_RESI"}, {"Wm", "MOD_RESI"},  {"Wn", "MOD_RESI"},  {"ry", "LONGITUD"},  {"rz", "LONGITUD"},
    {"rm", "LONGITUD"}, {"rn", "LONGITUD"},  {"h", "LONGITUD"},   {"b", "LONGITUD"},   {"e", "LONGITUD"},
    {"e1", "LONGITUD"}, {"e2", "LONGITUD"},  {"ez", "LONGITUD"},  {"r", "LONGITUD"},   {"h1", "LONGITUD"},
    {"d", "LONGITUD"},  {"De", "LONGITUD"},  {"et", "LONGITUD"},  {"p", "PESO_UL"},    {"E", "TENSION"},
    {"G", "TENSION"},   {"SigE", "TENSION"}, {"SigT", "TENSION"}, {"SigC", "TENSION"}, {"SigP", "TENSION"},
    {"Nu", "Adim"},     {"Alfa", "Adim"},    {"Rho", "PESO_ESP"},
}};

}  // namespace

// nombre_catalogo_valido: false for a name that could leave the catalogue folder.
bool nombre_catalogo_valido(std::string_view nombre) {
    return nombre.find_first_of("/\\:") == std::string_view::npos &&
           nombre.find("..") == std::string_view::npos;
}

// ruta_catalogo: folder (DIRPERF for ".PER", DIRMAT otherwise) + name + extension, no length limit.
std::string ruta_catalogo(std::string_view nombre, std::string_view extension) {
    const store::Texto<256>& carpeta =
        store::iguales(extension, kExtensionPerfiles) ? store::ficheros.DIRPERF : store::ficheros.DIRMAT;
    std::string_view base =
        store::recorta(nombre.substr(0, std::min(nombre.size(), kLongitudNombreCatalogo)));
    if (base.empty()) base = " ";
    return std::string(carpeta.recortado()) + std::string(base) + std::string(store::recorta(extension));
}

// avisa_catalogo_ausente: sets ausente to 1 and, with aviso "SI", shows the two warning lines (SEGUIR).
void avisa_catalogo_ausente(std::string_view archivo, std::string_view aviso, int& ausente) {
    ausente = 1;
    if (!store::iguales(aviso, "SI")) return;
    store::avisos_lineas(
        "SEGUIR",
        {mensaje_cat::kNoExiste, std::string(mensaje_cat::kParaGama) + std::string(store::recorta(archivo))},
        80);
}

// LEEPER = LEE PERfiles: reads one catalogue file (profile range or material) into the arrays.
//   archivo [in]  the file's path
//   arrays  [out] IPRO, IDUN, IPER blanked and PRPE zeroed over their capacities, then the file's
//                 identifiers, units, labels and values; IREL gets the file's relations (not cleared)
//   lectura [out] rows, identifiers and relations read; completo 1 when the whole file was read
//   ausente [out] set to 1 when the file does not exist (or cannot be opened), untouched otherwise
//   aviso   [in]  "SI" shows the missing-file warning
// Blocks:  LectorLineas used for decoding and put back; IESTADO and nError written on a failure.
// Notes:   a format failure writes its errors-file lines (a units mismatch and a relation overflow show
//          messages instead), sets IESTADO to 1 and leaves the arrays holding a partial file.
void LEEPER(std::string_view archivo, const ArraysCatalogo& arrays, LecturaCatalogo& lectura, int& ausente,
            std::string_view aviso) {
    lectura.completo = 0;
    fileio::Consulta c;
    int unidad = 0;
    if (fileio::consulta(archivo, c) != 0 || !c.existe ||
        input::ABRARE(archivo, "F", unidad, fileio::Acceso::lectura) != 0) {
        avisa_catalogo_ausente(archivo, aviso, ausente);
        return;
    }
    ArchivoAbierto abierto(unidad);
    LecturaCatalogo leida;
    Resultado r;
    {
        const GuardaLinea guarda;
        r = lee_partes(unidad, archivo, arrays, leida);
    }
    if (r.fallo == Fallo::ninguno) {
        if (const int estado = abierto.cierra(); estado != 0) r = {Fallo::lectura, estado};
    }
    if (r.fallo != Fallo::ninguno) {
        informa_fallo(r, archivo, arrays);
        return;
    }
    lectura = leida;
    lectura.completo = 1;
}

// CARPRO = CARga PROpiedad: the value of one property of one catalogue row, in a unit system.
//   catalogo  [in]  range or material name (its first 8 characters count)
//   etiqueta  [in]  row label, 12 characters
//   propiedad [in]  property identifier, 4 characters
//   sistema   [in]  unit system ("SI", "mkp", ...)
//   informe   [in]  "SI": a missing file and an unknown label are reported
//   estado    [out] 0 found (or zero by a relation), 1 no file, 2 no row of that label (with another
//                   mode than "SI" the last row answers), 3 no such property, 4 the library or the file
//                   could not be used (reported already, IESTADO 1)
//   valor     [out] the value (0.0 for status 3 and for a property answered zero; untouched for 1, 4 and
//                   for 2 with "SI")
//   extension [in]  ".PER" (profiles folder) or ".BDM" (materials folder)
// Store:   reads the library through PERMEM "BUSC" and fills it from the file.
// Notes:   the file is read again on every call. An unknown label with "SI", and a unit system the unit
//          tables do not know, set IESTADO to 1 with the CARPRO message.
void CARPRO(std::string_view catalogo, std::string_view etiqueta, std::string_view propiedad,
            std::string_view sistema, std::string_view informe, int& estado, double& valor,
            std::string_view extension) {
    estado = 0;
    PosicionesBiblioteca posiciones;
    CapacidadesBiblioteca capacidades;
    PERMEM("BUSC", posiciones, capacidades);
    if (posiciones.PRPE == 0) {
        estado = 4;
        return;
    }
    const std::string_view nombre = catalogo.substr(0, std::min(catalogo.size(), kLongitudNombreCatalogo));
    const std::string archivo = ruta_catalogo(nombre, extension);
    if (!nombre_catalogo_valido(nombre)) {
        avisa_catalogo_ausente(archivo, informe, estado);
        return;
    }
    const ArraysCatalogo a = arrays_biblioteca(posiciones, capacidades);
    LecturaCatalogo lectura;
    LEEPER(archivo, a, lectura, estado, informe);
    if (estado == 1) return;
    if (lectura.completo == 0) {
        estado = 4;
        return;
    }

    int fila = 0;
    for (int r = 1; r <= lectura.filas && fila == 0; ++r)
        if (store::iguales_k(a.IPER[static_cast<std::size_t>(r - 1)].vista(), etiqueta, 12)) fila = r;
    if (fila == 0) {
        estado = 2;
        if (store::iguales(informe, "SI")) {
            store::estado_general.IESTADO = 1;
            auto junta = [&](std::string_view rotulo) {
                return fileio::edita_a(std::string(store::recorta(nombre)) + " " +
                                           std::string(store::recorta(
                                               rotulo.substr(0, std::min<std::size_t>(rotulo.size(), 12)))),
                                       16);
            };
            store::avisos_lineas("SEGUIR",
                                 {std::string(mensaje_cat::kNoExistePerfil) + junta(etiqueta),
                                  std::string(mensaje_cat::kUltimoPerfil) +
                                      junta(a.IPER[static_cast<std::size_t>(lectura.filas - 1)].vista())},
                                 80);
            store::AVISOS("SEGUIR", mensaje_cat::kEnCarpro);
            return;
        }
        if (lectura.filas == 0) return;  // no row to answer for it
        fila = lectura.filas;
    }

    store::Texto<4> identificador(propiedad.substr(0, std::min<std::size_t>(propiedad.size(), 4)));
    for (int j = 1; j <= lectura.relaciones; ++j) {
        if (store::iguales_k(a.IREL[static_cast<std::size_t>(j - 1)].vista(), identificador.vista(), 4)) {
            identificador = a.IREL[static_cast<std::size_t>(j - 1 + a.relaciones)].vista();
            break;
        }
    }
    if (identificador.c[0] == '0') {
        valor = 0.0;
        return;
    }
    int columna = 0;
    for (int c = 1; c <= lectura.propiedades && columna == 0; ++c)
        if (store::iguales_k(a.IPRO[static_cast<std::size_t>(c - 1)].vista(), identificador.vista(), 4))
            columna = c;
    valor = 0.0;
    if (columna == 0) {
        estado = 3;
        return;
    }

    store::Texto<8> magnitud;
    if (BUSMAG(identificador.vista(), magnitud) != 0) return;
    double factor = 1.0;
    if (!(magnitud == "Adim")) {
        store::Texto<8> unidad;
        if (store::UNISIS(sistema, magnitud.recortado(), unidad.datos()) != 0) {
            store::estado_general.IESTADO = 1;
            store::AVISOS("SEGUIR", mensaje_cat::kEnCarpro);
            return;
        }
        if (store::FACUNI(a.IDUN[static_cast<std::size_t>(columna - 1)].vista(), unidad.vista(), factor) != 0)
            return;
    }
    valor = factor * a.PRPE[static_cast<std::size_t>((fila - 1) + (columna - 1) * a.filas)];
}

// BUSMAG = BUSca MAGnitud: the magnitude of a property identifier.
//   identificador [in]  4 characters, exact case, blank padded
//   magnitud      [out] "AREA", "MOM_INER", "MOD_RESI", "LONGITUD", "PESO_UL", "TENSION", "PESO_ESP",
//                       "Adim" (never converted); blanks for the label markers "PERF" and "CALI"
// Returns: 0 found; 1 an unknown identifier (message SEGUIR, IESTADO 1, "En BUSMAG" ATENCION_NoA;
//          magnitud untouched).
int BUSMAG(std::string_view identificador, store::Texto<8>& magnitud) {
    const std::string_view id =
        store::recorta(identificador.substr(0, std::min<std::size_t>(identificador.size(), 4)));
    if (id == "PERF" || id == "CALI") {
        magnitud = store::Texto<8>{};
        return 0;
    }
    for (const Magnitud& m : kMagnitudes) {
        if (m.identificador == id) {
            magnitud = m.magnitud;
            return 0;
        }
    }
    store::AVISOS("SEGUIR", std::string(mensaje_cat::kPropiedadEntrada) + std::string(identificador) +
                                std::string(mensaje_cat::kNoValidaBusmag));
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", mensaje_cat::kEnBusmag);
    return 1;
}

}  // namespace catalogues
