// model/restricciones.cpp: the section ">RESTRICCIONES" of the model data file: which degrees of freedom
// of which nodes are fixed. A line selects one node (its label plus the MODIFICAR NUDOS offset, with an
// optional generation by label increments "L", "P", "E"), a braced or named list of labels, or every
// node ("TODO"), then names the restrained degrees of freedom. The block is run by MLDATOS once the
// header was found; it calls the line reader (LEELIN, LECLISTA, RECLIS), the store (HUECO, CREA_C,
// REDUCE, BORRA) and the message routines. Store: creates NUDR and IGDR under the current prefix, reads
// NUDI. Blocks: writes NNR of EstadoModelo and IESTADO; reads NGDL, Capacidades.MAXNUD.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "model/nudos_interno.h"
#include "store/store.h"

namespace model {

namespace {

namespace ni = nudos_interno;
namespace msj = mensaje_nudos;

constexpr int kMaxGdl = static_cast<int>(kGradosLibertad.size());
constexpr std::string_view kRestringidoFuera =
    " * ATENCION * Existe un nudo restringido (";  // + label + kFueraDeRango, then the line
constexpr std::string_view kFueraDeRango = ") fuera de rango";

using Codigos = std::array<std::int32_t, kMaxGdl>;  // restraint code of each degree of freedom, 0 or 1

// The reading state of LREST, from the start of the section to its end.
struct EstadoLrest {
    std::int32_t capacidad = 0;       // columns of NUDR and IGDR that may be used
    std::int32_t longitud_nudi = 0;   // NUMAX, 0 when the model has no nodes
    std::int32_t desplazamiento = 0;  // label offset of "MODIFICAR NUDOS", for single nodes
    bool pendiente = false;           // GREST read a line that is none of its own: it is the next line
    bool desbordado = false;          // a node found no room in NUDR: the section fails at its end
    std::unordered_map<std::int32_t, std::int32_t> columna;  // label -> its column of NUDR and IGDR
};

// One direction of a generation of restrained nodes.
struct Direccion {
    std::int32_t cuenta = 1;
    std::int32_t incremento = 0;
};

// Whether a label is a node of the model (NUDI gives it an internal number).
bool es_nudo(const EstadoLrest& e, std::int64_t etiqueta) {
    return etiqueta >= 1 && etiqueta <= e.longitud_nudi &&
           store::vista<std::int32_t>(kNudi)[static_cast<std::size_t>(etiqueta - 1)] != 0;
}

// SREST = Sitúa una RESTricción (restraint storing step): adds the label to NUDR when it is not there
// and OR-s the codes into its column of IGDR.
// Store:   writes NUDR and IGDR.
// Blocks:  writes NNR; IESTADO 1 when NUDR is full.
// Returns: 0 stored; 1 no room (three records in the errors file and "En SREST").
// Notes:   a label that is no node of the model is stored as given (the analysis refuses it), after a
//          warning that names it, followed by the line being read, so that the user finds it at load.
int SREST(EstadoLrest& e, std::int32_t etiqueta, const Codigos& codigos) {
    EstadoModelo& m = estado_modelo;
    if (!es_nudo(e, etiqueta)) {
        store::AVISOS("SEGUIR",
                      std::string(kRestringidoFuera) + std::to_string(etiqueta) + std::string(kFueraDeRango));
        ni::avisa_linea();
    }
    std::int32_t k = 0;
    if (const auto it = e.columna.find(etiqueta); it != e.columna.end()) {
        k = it->second;
    } else {
        if (m.NNR + 1 > e.capacidad) {
            input::registra_err({msj::kErrorDatos});
            input::registra_err(
                {msj::kMemoriaRestringidos, fileio::edita_i(m.NNR + 1, 11), msj::kNudosRestringidos});
            input::registra_err({msj::kMaximoRestringidos, fileio::edita_i(e.capacidad, 11)});
            ni::falla_con(msj::kEnSrest);
            e.desbordado = true;
            return 1;
        }
        k = ++m.NNR;
        store::vista<std::int32_t>(kNudr)[static_cast<std::size_t>(k - 1)] = etiqueta;
        e.columna.emplace(etiqueta, k);
    }
    const auto igdr = store::vista<std::int32_t>(kIgdr);
    for (int j = 1; j <= m.NGDL; ++j)
        if (codigos[static_cast<std::size_t>(j - 1)] == 1)
            igdr[static_cast<std::size_t>((k - 1) * m.NGDL + j - 1)] = 1;
    return 0;
}

// The count and label increment of a generation line whose keyword stands at field p, with the warnings
// of GREST on their kinds; the values are taken as they are (a missing one as 0).
Direccion lee_direccion(int p) {
    const input::LectorLineas& ll = input::lector_lineas;
    const int n = ll.NCAMPOS;
    if (!ni::es_tipo(p + 1, input::kEnte))
        store::AVISOS("SEGUIR", msj::kGeneraEnteroGr);
    else if (ll.IVALCAM(p + 1) < 1)
        store::AVISOS("SEGUIR", msj::kGeneraPositivoGr);
    if (n == p + 2 && !ni::es_tipo(p + 2, input::kEnte)) store::AVISOS("SEGUIR", msj::kIncrementoEnteroGr);
    return {p + 1 <= n ? ll.IVALCAM(p + 1) : 0, p + 2 <= n ? ll.IVALCAM(p + 2) : 0};
}

// The warning of a generation line with a field count other than expected (tipo 0 "L", 1 "P", 2 "E").
void avisa_datos_generacion(int tipo) {
    input::registra_err({msj::kDatosGeneracion});
    input::registra_err({msj::kTipoGeneracion[static_cast<std::size_t>(tipo)]});
}

// Reads the line after a generation line; 1 at the end of the file or on a read error, after the line,
// "En GREST" and IESTADO := 1.
int lee_siguiente_generacion() {
    if (input::LEELIN() == 0) return 0;
    ni::avisa_linea();
    ni::falla_con(msj::kEnGrest);
    return 1;
}

// GREST = Genera RESTricciones: the restrained nodes of a single-node line with "L" at field p, and of
// its "P" and "E" lines.
//   base    [in] the line's label, offset included
//   codigos [in] the codes of the line
// Store:   writes NUDR and IGDR.
// Blocks:  writes NNR; IESTADO 1 on a read failure or a full NUDR; sets e.pendiente when it read a line
//          that is not its own.
// Returns: 0 done (also when the storing stopped at a full NUDR); 1 the file ended or failed, a count
//          or increment is not a number, or the counts give more labels than NUDR holds (refused with
//          its message and line).
// Notes:   field counts and kinds are warnings only; a count below 1 generates nothing. The "L"
//          direction is the outermost loop; the first label is the line's own.
int GREST(EstadoLrest& e, int p, const Codigos& codigos, std::int64_t base) {
    const int n = input::lector_lineas.NCAMPOS;
    if (n > p + 2 || n <= p) avisa_datos_generacion(0);
    if (input::comprueba_numeros(p + 1, p + 2) != 0) return 1;
    std::array<Direccion, 3> d;
    d[0] = lee_direccion(p);
    if (!ni::generacion_cabe(d, 1, e.capacidad, "nudos restringidos") || lee_siguiente_generacion() != 0)
        return 1;
    e.pendiente = true;
    if (ni::es_clave(1, "P")) {
        const int np = input::lector_lineas.NCAMPOS;
        if (np > 3 || np < 2) avisa_datos_generacion(1);
        if (input::comprueba_numeros(2, 3) != 0) return 1;
        d[1] = lee_direccion(1);
        if (!ni::generacion_cabe(d, 2, e.capacidad, "nudos restringidos")) return 1;
        if (lee_siguiente_generacion() != 0) return 1;
        if (ni::es_clave(1, "E")) {
            const int ne = input::lector_lineas.NCAMPOS;
            if (ne > 3 || ne < 2) avisa_datos_generacion(2);
            if (input::comprueba_numeros(2, 3) != 0) return 1;
            d[2] = lee_direccion(1);
            e.pendiente = false;
            if (!ni::generacion_cabe(d, 3, e.capacidad, "nudos restringidos")) return 1;
        }
    }
    // A full NUDR stops the generation; SREST has reported it and set the state word.
    static_cast<void>(
        ni::recorre_generacion(base, d, [&](std::int64_t etiqueta, std::int32_t, std::int32_t, std::int32_t) {
            return SREST(e, static_cast<std::int32_t>(etiqueta), codigos);
        }));
    return 0;
}

// The codes named by fields 2 .. ultimo of the current line; unknown words and fields that are not
// words are warnings in the errors file.
Codigos lee_codigos(int ultimo) {
    const input::LectorLineas& ll = input::lector_lineas;
    Codigos codigos{};
    for (int k = 2; k <= ultimo; ++k) {
        if (!ni::es_tipo(k, input::kAlfa)) {
            input::registra_err({msj::kTipoDato, fileio::edita_i(k, 2), msj::kTipoNoValido});
            input::registra_err({msj::kEnLrest, ll.LINLEC.vista()});
            continue;
        }
        const auto j = std::find_if(kGradosLibertad.begin(), kGradosLibertad.end(),
                                    [k](std::string_view nombre) { return ni::es_clave(k, nombre); });
        if (j == kGradosLibertad.end())
            input::registra_err({msj::kDato, ll.CABCAM(k).vista(), msj::kNoEsRestriccion});
        else
            codigos[static_cast<std::size_t>(j - kGradosLibertad.begin())] = 1;
    }
    return codigos;
}

// The field of the first "L" of a single-node line (0 when none); a further "L" is reported and ignored.
int campo_generacion() {
    int p = 0;
    for (int k = 2; k <= input::lector_lineas.NCAMPOS; ++k) {
        if (!ni::es_clave(k, "L")) continue;
        if (p == 0)
            p = k;
        else
            store::AVISOS("SEGUIR", msj::kDosGeneraciones);
    }
    return p;
}

}  // namespace

// bloque_restricciones: the restraints block, once ">RESTRICCIONES" was located: sizes and creates
// NUDR and IGDR, reads the section with LREST and trims the arrays to the nodes read.
// Store:   NUDR (E, 1 x capacidad_nudr) and IGDR (E, NGDL x capacidad_igdr) made zero-filled with
//          CREA_C, each capacity the smaller of MAXNUD and the free room for integers over NGDL + 1 (NUDR)
//          or NGDL (IGDR, asked once NUDR exists); then reduced to NNR columns, or deleted when NNR is 0.
//          Reads NUDI and its length (no nodes without it).
// Blocks:  writes NNR (0 first); IESTADO 1 on failure.
// Returns: 0 read; 1 a store failure or a failure of LREST: "** ERROR ** En lectura de restricciones de
//          Puntos Nodales" shown.
int bloque_restricciones() {
    EstadoModelo& m = estado_modelo;
    m.NNR = 0;
    auto falla = [] {
        ni::falla_con(mensaje_modelo::kErrorRestricciones);
        return 1;
    };
    std::int32_t longitud_nudi = 0;
    if (store::EXISTE_B(kNudi)) {
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(kNudi, nf, nc, np, tipo, palabras) != 0) return falla();
        longitud_nudi = static_cast<std::int32_t>(store::elementos_de(nf, nc, np));
    }
    int libres = 0, posicion = 0;
    if (store::HUECO("E", libres, posicion) != 0) return falla();
    const std::int32_t capacidad_nudr = std::min(libres / (m.NGDL + 1), capacidades.MAXNUD);
    if (store::CREA_C(kNudr, "E", 1, capacidad_nudr, 1, posicion) != 0) return falla();
    if (store::HUECO("E", libres, posicion) != 0) return falla();
    const std::int32_t capacidad_igdr = std::min(libres / m.NGDL, capacidades.MAXNUD);
    if (store::CREA_C(kIgdr, "E", m.NGDL, capacidad_igdr, 1, posicion) != 0) return falla();
    const int lectura = LREST(capacidad_igdr, capacidad_nudr, longitud_nudi);
    if (m.NNR == 0) {
        if (store::BORRA(kIgdr) != 0 || store::BORRA(kNudr) != 0) return falla();
    } else if (store::REDUCE(kIgdr, 0, capacidad_igdr - m.NNR, 0) != 0 ||
               store::REDUCE(kNudr, 0, capacidad_nudr - m.NNR, 0) != 0) {
        return falla();
    }
    if (lectura != 0 || store::estado_general.IESTADO != 0) return falla();
    return 0;
}

// LREST = Lee las RESTricciones: the lines of the section, from the file's position to the line that
// ends it (its first field begins with "*" or ">"), which stays the current line.
//   capacidad_igdr [in] columns of IGDR
//   capacidad_nudr [in] columns of NUDR
//   longitud_nudi  [in] entries of NUDI (NUMAX), 0 when the model has no nodes
// Store:   writes NUDR (labels in order of first appearance) and IGDR (codes OR-ed over the lines);
//          reads NUDI.
// Blocks:  writes NNR (counted from 0), IESTADO 1 on failure.
// Returns: 0 the section ended; 1 an error: the end of the file inside the section, a field 1 that selects
//          nothing ("El numero de nudo debe ser entero", "El numero de nudo debe ser > 0", "Opcion TODO no
//          valida antes de definir nudos", a named list that cannot be recovered), each followed by the
//          line and "** ERROR ** En LREST"; or a full NUDR, found on the way and reported at the end.
// Notes:   single labels and generated labels are stored as given, those that are no node after a warning
//          with the line ("Existe un nudo restringido (label) fuera de rango"); list entries that are not
//          nodes are skipped; "TODO" appends the nodes not yet listed in ascending label order. The label
//          offset applies to single nodes and their generation only.
int LREST(std::int32_t capacidad_igdr, std::int32_t capacidad_nudr, std::int32_t longitud_nudi) {
    const input::LectorLineas& ll = input::lector_lineas;
    EstadoModelo& m = estado_modelo;
    VERIFICA(m.NGDL >= 1 && m.NGDL <= kMaxGdl, "NGDL is 1 to 6");
    m.NNR = 0;
    EstadoLrest e;
    e.capacidad = std::min(capacidad_igdr, capacidad_nudr);
    e.longitud_nudi = longitud_nudi;
    auto falla = [] {
        ni::avisa_linea();
        ni::falla_con(msj::kErrorLrest);
        return 1;
    };
    std::vector<std::int32_t> lista;
    for (;;) {
        if (!e.pendiente && input::LEELIN() != 0) return falla();
        e.pendiente = false;
        const bool todo = ni::es_clave(1, "TODO");
        if (ni::es_tipo(1, input::kAlfa) && !todo) {
            if (ni::es_modificar_nudos()) {
                if (ll.NCAMPOS < 3)
                    input::registra_err({msj::kAtencion, msj::kFaltanDatosModificar});
                else if (input::comprueba_numeros(3, 3) != 0)
                    return falla();
                else
                    e.desplazamiento = ll.IVALCAM(3);
            } else if (ni::fin_de_seccion()) {
                return e.desbordado ? 1 : 0;
            }
            continue;
        }
        std::int64_t etiqueta = 0;
        lista.clear();
        if (todo) {
            if (e.longitud_nudi == 0) {
                store::AVISOS("SEGUIR", msj::kTodoSinNudos);
                return falla();
            }
            for (std::int32_t l = 1; l <= e.longitud_nudi; ++l)
                if (es_nudo(e, l)) lista.push_back(l);
        } else if (ni::es_tipo(1, input::kEnte)) {
            etiqueta = std::int64_t{e.desplazamiento} + ll.IVALCAM(1);
            if (etiqueta < 1) {
                store::AVISOS("SEGUIR", msj::kRestringidoPositivo);
                return falla();
            }
        } else if (ni::es_tipo(1, input::kLisa)) {
            int aviso = 0;
            input::LECLISTA(1, "SI", aviso);
            if (input::rechaza_rango_al_reves(aviso) != 0) return falla();
            for (int i = 1; i <= ll.NLISLEC; ++i)
                if (es_nudo(e, ll.LISLEC(i))) lista.push_back(ll.LISLEC(i));
        } else if (ni::es_tipo(1, input::kList)) {
            std::vector<std::int32_t> recuperada(input::kMaxElementosLista);
            int cuenta = 0;
            if (input::RECLIS(ll.TXT8CAM(1).vista(), recuperada, cuenta) != 0) return falla();
            for (int i = 0; i < cuenta; ++i)
                if (es_nudo(e, recuperada[static_cast<std::size_t>(i)]))
                    lista.push_back(recuperada[static_cast<std::size_t>(i)]);
        } else {
            store::AVISOS("SEGUIR", msj::kRestringidoEntero);
            return falla();
        }
        const bool unico = etiqueta >= 1;
        const int p = unico ? campo_generacion() : 0;
        const Codigos codigos = lee_codigos(p > 0 ? p - 1 : ll.NCAMPOS);
        if (!unico) {
            for (const std::int32_t l : lista)
                if (SREST(e, l, codigos) != 0) break;
            continue;
        }
        static_cast<void>(SREST(e, static_cast<std::int32_t>(etiqueta), codigos));
        if (p == 0) continue;
        if (std::ranges::none_of(codigos, [](std::int32_t c) { return c == 1; })) {
            input::registra_err({msj::kGenerarSinCodigos});
            continue;
        }
        if (GREST(e, p, codigos, etiqueta) != 0) return falla();
    }
}

}  // namespace model
