// catalogues/perfiles.cpp: the profile library, the six shared arrays that hold one catalogue file at
// a time. PERFIL keeps the use count (the model reader and the design-material reader open it); PERMEM
// creates, finds and deletes the arrays and keeps their positions, registered with REGPMD so that a
// compaction is noticed. Calls the store (CREA, BUSCA, BORRA, COGPREF, PONPREF, REGPMD, ERRIRR).
// Blocks: EstadoAuxiliar.nivel_perfiles and registro_perfiles. Arrays: PRPE, IPER, IPRO, IDUN, IREL, LCON.
#include <algorithm>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "store/store.h"

namespace catalogues {

namespace {

constexpr std::string_view kDuenoRegistro = "EM";  // owner text of PERMEM's registry entry

// The registered value: the start of the highest of the six arrays, in 4-byte words.
int valor_registro(const PosicionesBiblioteca& p) {
    return std::max({2 * p.PRPE, 3 * p.IPER, p.IPRO, 2 * p.IDUN, p.IREL, p.LCON});
}

// The two error lines of an unknown operation, then the irrecoverable error of `rutina`.
void operacion_no_valida(std::string_view operacion, std::string_view rutina) {
    input::registra_err({mensaje_cat::kError});
    input::registra_err({mensaje_cat::kOperacion, operacion, mensaje_cat::kNoValida});
    store::ERRIRR(rutina);
}

// Creates the six arrays under the shared prefix and registers the highest; 1 when a step failed.
int abre_biblioteca(PosicionesBiblioteca& p, const CapacidadesBiblioteca& c) {
    store::Texto<4> mitad1, mitad2;
    if (store::COGPREF(mitad1.datos(), mitad2.datos()) != 0) return 1;
    if (store::PONPREF("####", "####") != 0) return 1;
    if (store::CREA(kValoresPerfiles, "D", c.filas, c.propiedades, 1, p.PRPE) != 0) return 1;
    if (store::CREA(kEtiquetasPerfiles, "A12", c.filas, 1, 1, p.IPER) != 0) return 1;
    if (store::CREA(kIdentificadores, "A4", c.propiedades, 1, 1, p.IPRO) != 0) return 1;
    if (store::CREA(kUnidadesPropiedades, "A8", c.propiedades, 1, 1, p.IDUN) != 0) return 1;
    if (store::CREA(kRelaciones, "A4", c.relaciones, 2, 1, p.IREL) != 0) return 1;
    if (store::CREA(kCondicionPerfiles, "L", c.filas, 1, 1, p.LCON) != 0) return 1;
    int respuesta = 0;
    store::estado_auxiliar.registro_perfiles = valor_registro(p);
    if (store::REGPMD(kDuenoRegistro, "PPMD", store::estado_auxiliar.registro_perfiles, respuesta) != 0)
        return 1;
    return store::PONPREF(mitad1.vista(), mitad2.vista());
}

// Finds the six arrays (again after a compaction) and re-registers; 1 when a step failed.
int busca_biblioteca(PosicionesBiblioteca& p) {
    int& registrado = store::estado_auxiliar.registro_perfiles;
    int respuesta = 0;
    if (registrado != 0) {
        if (store::REGPMD(kDuenoRegistro, "IMMD", registrado, respuesta) != 0) return 1;
        if (respuesta == 0) return 0;  // not moved: the kept positions stand
    }
    if (store::BUSCA(kValoresPerfiles, p.PRPE) != 0 || store::BUSCA(kEtiquetasPerfiles, p.IPER) != 0 ||
        store::BUSCA(kIdentificadores, p.IPRO) != 0 || store::BUSCA(kUnidadesPropiedades, p.IDUN) != 0 ||
        store::BUSCA(kRelaciones, p.IREL) != 0 || store::BUSCA(kCondicionPerfiles, p.LCON) != 0)
        return 1;
    if (registrado != 0 && store::REGPMD(kDuenoRegistro, "QPMD", registrado, respuesta) != 0) return 1;
    registrado = valor_registro(p);
    return store::REGPMD(kDuenoRegistro, "PPMD", registrado, respuesta);
}

// Deletes the six arrays and forgets the registration; 1 when a step failed.
int cierra_biblioteca() {
    for (const std::string_view nombre :
         {kCondicionPerfiles.vista(), kRelaciones.vista(), kUnidadesPropiedades.vista(),
          kIdentificadores.vista(), kEtiquetasPerfiles.vista(), kValoresPerfiles.vista()})
        if (store::BORRA(nombre) != 0) return 1;
    int& registrado = store::estado_auxiliar.registro_perfiles;
    if (registrado != 0) {
        int respuesta = 0;
        if (store::REGPMD(kDuenoRegistro, "QPMD", registrado, respuesta) != 0) return 1;
        registrado = 0;
    }
    return 0;
}

// The positions PERMEM keeps between calls: the library's own state, valid while the registry says the
// store has not been compacted (a model load clears the store and the registered value together).
PosicionesBiblioteca posiciones_guardadas;

}  // namespace

// PERFIL = PERFILes: opens or gives up the profile library for one client.
//   operacion [in] "ABRE" count one more client (the first creates the arrays), "CIER" one less (the
//             last deletes them)
// Store:   through PERMEM: creates or deletes PRPE, IPER, IPRO, IDUN, IREL, LCON.
// Blocks:  EstadoAuxiliar.nivel_perfiles read and written.
// Notes:   "CIER" at count 0 only warns (three errors-file lines); another word writes two lines and ends in
//          ERRIRR "PERFIL".
void PERFIL(std::string_view operacion) {
    int& nivel = store::estado_auxiliar.nivel_perfiles;
    PosicionesBiblioteca posiciones;
    CapacidadesBiblioteca capacidades;
    if (store::iguales(operacion, "ABRE")) {
        if (++nivel == 1) PERMEM("ABRE", posiciones, capacidades);
    } else if (store::iguales(operacion, "CIER")) {
        if (nivel == 0) {
            input::registra_err({mensaje_cat::kCierreAtencion});
            input::registra_err({mensaje_cat::kCierreNoValido});
            input::registra_err({mensaje_cat::kNivel, std::int32_t{-1}});
            return;
        }
        if (--nivel == 0) PERMEM("CIER", posiciones, capacidades);
    } else {
        operacion_no_valida(operacion, "PERFIL");
    }
}

// PERMEM = PERfiles en MEMoria: creates, finds or deletes the library's six arrays.
//   operacion   [in]  "ABRE" create, "BUSC" find, "CIER" delete
//   posiciones  [out] the positions of PRPE, IPER, IPRO, IDUN, IREL, LCON ("ABRE", "BUSC")
//   capacidades [out] 100 rows, 20 properties, 30 relations, set first on every call
// Store:   "ABRE" creates the six arrays under "########" (the caller's prefix is put back); "CIER"
//          deletes them; a registry entry "EM" at the start of the highest array.
// Blocks:  EstadoAuxiliar.registro_perfiles read and written.
// Notes:   any store failure, and an unknown operation, ends in ERRIRR "PERMEM" (after "ABRE" failed
//          midway the arrays made so far stay and the shared prefix may stay current); the positions
//          are then all 0, which callers test.
void PERMEM(std::string_view operacion, PosicionesBiblioteca& posiciones,
            CapacidadesBiblioteca& capacidades) {
    capacidades = {kFilasBiblioteca, kPropiedadesBiblioteca, kRelacionesBiblioteca};
    int fallo = 0;
    if (store::iguales(operacion, "ABRE")) {
        fallo = abre_biblioteca(posiciones_guardadas, capacidades);
        posiciones = posiciones_guardadas;
    } else if (store::iguales(operacion, "BUSC")) {
        fallo = busca_biblioteca(posiciones_guardadas);
        posiciones = posiciones_guardadas;
    } else if (store::iguales(operacion, "CIER")) {
        fallo = cierra_biblioteca();
    } else {
        operacion_no_valida(operacion, "PERMEM");
        return;
    }
    if (fallo != 0) {
        posiciones = {};
        store::ERRIRR("PERMEM");
    }
}

// arrays_biblioteca: the library's arrays as views, from PERMEM's positions and capacities.
ArraysCatalogo arrays_biblioteca(const PosicionesBiblioteca& p, const CapacidadesBiblioteca& c) {
    ArraysCatalogo a;
    a.filas = c.filas;
    a.propiedades = c.propiedades;
    a.relaciones = c.relaciones;
    a.PRPE = {&store::D(p.PRPE), static_cast<std::size_t>(c.filas * c.propiedades)};
    a.IPER = {reinterpret_cast<store::Texto<12>*>(store::A12(p.IPER).data()),
              static_cast<std::size_t>(c.filas)};
    a.IPRO = {reinterpret_cast<store::Texto<4>*>(store::A4(p.IPRO).data()),
              static_cast<std::size_t>(c.propiedades)};
    a.IDUN = {reinterpret_cast<store::Texto<8>*>(store::A8(p.IDUN).data()),
              static_cast<std::size_t>(c.propiedades)};
    a.IREL = {reinterpret_cast<store::Texto<4>*>(store::A4(p.IREL).data()),
              static_cast<std::size_t>(2 * c.relaciones)};
    return a;
}

// condicion_biblioteca: LCON as int32 flags (0 false), from PERMEM's positions and capacities.
std::span<std::int32_t> condicion_biblioteca(const PosicionesBiblioteca& p, const CapacidadesBiblioteca& c) {
    return {&store::L(p.LCON), static_cast<std::size_t>(c.filas)};
}

}  // namespace catalogues
