// model/malla_modelo.cpp: the mesh into the model. SD_KORV reads "fichgen.dat" (EDMALLA), puts the
// superelements in an order in which each one touches one placed before it, meshes them (MESH) and writes
// the mesh into the coordinates COOR and the element table INFE of the program's prefix and into NU and
// NE. Called by the design model for its parametric shapes; calls EDMALLA, MESH, the store and ERRIRR.
// Store: creates or re-creates COOR and INFE at the shape of the mesh. Blocks: reads DatosMalla and
// reorders its superelements; writes NU, NE of EstadoModelo; IESTADO through ERRIRR.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/consultas.h"
#include "model/estado.h"
#include "model/malla.h"
#include "model/malla_interno.h"
#include "model/nudos.h"
#include "model/nudos_interno.h"
#include "store/store.h"

namespace model {

namespace {

namespace mi = malla_interno;
namespace msj = mensaje_malla;
using nudos_interno::con_numero;

constexpr std::string_view kRutina = "SD_KORV";

// Whether two superelements have a corner super-node in common.
bool se_tocan(const Superelemento& a, const Superelemento& b) {
    for (int p = 1; p <= 7; p += 2)
        for (int q = 1; q <= 7; q += 2)
            if (a.supernudos(p) == b.supernudos(q)) return true;
    return false;
}

// Step 2-3: the superelements in an order that starts with 1 and appends, for each superelement of the
// order in turn, the unplaced ones that touch it, in number order. When the order runs out (a region in
// several parts) it goes on with the lowest unplaced number, so every superelement is placed once.
void ordena(DatosMalla& d) {
    const auto n = static_cast<std::size_t>(d.NSUP);
    std::vector<int> orden{1};
    std::array<bool, kMaxSuperelementos + 1> colocado{};
    colocado[1] = true;
    for (std::size_t b = 0; b < n; ++b) {
        if (b == orden.size()) {
            int h = 1;
            while (colocado[static_cast<std::size_t>(h)]) ++h;
            orden.push_back(h);
            colocado[static_cast<std::size_t>(h)] = true;
        }
        const int c = orden[b];
        for (int h = 1; h <= d.NSUP; ++h) {
            if (colocado[static_cast<std::size_t>(h)] || h == c) continue;
            if (!se_tocan(d.superelementos(h), d.superelementos(c))) continue;
            orden.push_back(h);
            colocado[static_cast<std::size_t>(h)] = true;
        }
    }
    const auto leidos = d.superelementos;
    for (std::size_t k = 0; k < n; ++k) d.superelementos(static_cast<int>(k + 1)) = leidos(orden[k]);
}

// Step 5: the listing heading of the generated mesh (TSAL "STAN").
void lista_malla(const DatosMalla& d, bool renumerada) {
    mi::listado({con_numero(msj::kNudosMalla, d.NN, 5), con_numero(msj::kElementosMalla, d.NE, 5), "1", "",
                 "", renumerada ? msj::kEsquemaOptimo : msj::kEsquemaInicial, msj::kCabeceraNudos,
                 msj::kCabeceraElementos, ""});
}

// Whether INFE can hold the mesh: some node and element, every element a three-node triangle or a
// four-node quadrilateral. 1 after the line of the first that cannot be held.
int comprueba_elementos(const DatosMalla& d) {
    if (d.NN < 1 || d.NE < 1) {
        mi::errores({msj::kMallaVacia});
        return 1;
    }
    for (int e = 1; e <= d.NE; ++e) {
        const ElementoMalla& el = d.elementos(e);
        if ((el.tipo == 1 && el.n_nudos == 3) || (el.tipo == 2 && el.n_nudos == 4)) continue;
        mi::errores(
            {con_numero(con_numero(con_numero(msj::kElementoNoAdmitido, e, 5) + std::string(msj::kDeTipo),
                                   el.tipo, 2) +
                            std::string(msj::kConNudos),
                        el.n_nudos, 3) +
             std::string(msj::kNoCabe)});
        return 1;
    }
    return 0;
}

// A zero array of this code and shape under the name: the array that the current prefix finds is
// re-created at the shape (or reused when it has it already) under its own owner, so a shared array
// stays shared; with none, a new one under the current prefix. 0 done, 1 a store failure (reported).
int prepara(std::string_view nombre, std::string_view tipo, int nf, int nc) {
    store::Texto<4> p1, p2;
    if (store::COGPREF(p1.datos(), p2.datos()) != 0) return 1;
    int tope = 0;
    store::DatosEntrada entrada;
    const int r =
        store::LOCAMD(p1.vista(), p2.vista(), nombre, store::ctrlmd.tamano_entrada, store::ctrlmd.N, tope);
    if (r == 2 || (r == 0 && store::lee_entrada(tope, entrada) != 0)) return 1;
    const store::PrefijoPrestado dueno(r == 0 ? entrada.prefijo1.vista() : p1.vista(),
                                       r == 0 ? entrada.prefijo2.vista() : p2.vista());
    if (dueno.estado() != 0) return 1;
    int posicion = 0;
    return store::CREA_C(nombre, tipo, nf, nc, 1, posicion);
}

}  // namespace

// SD_KORV = Superelementos De la malla a KORV: the mesh of "fichgen.dat" into the model.
// Store:   under "Pontrek " (the caller's prefix is current again on return): COOR (D, NU x NDIM) row i
//          holds x and y of node i, column 3 zero; INFE (E, NE x 8) row e holds the corners of element e
//          (a quadrilateral's four, a triangle's three and its first again), its material and property
//          set, and 0 in columns 7 and 8. Each is re-created at that shape when found with another.
//          May move arrays.
// Blocks:  reads DatosMalla (its superelements are left in generation order) and NDIM; writes NU, NE.
// Notes:   with OREN not 0 and a numbering adopted by RENMAL, row i of COOR is the node whose new number
//          is i and INFE holds new numbers. Failures: EDMALLA or MESH (reported by them), a mesh without
//          nodes or elements, an element INFE cannot hold (six- and eight-node elements, elements that
//          received transition nodes), a failed store operation: the lines go to the errors file, then
//          ERRIRR "SD_KORV" (IESTADO 1); nothing is written into the model, NU and NE keep their values.
//          With TSAL "STAN" the listing gets the counts and the headings of the mesh.
void SD_KORV() {
    DatosMalla& d = datos_malla;
    if (EDMALLA("inter") != 0) return;
    if (d.NSUP >= 1) ordena(d);
    if (MESH() != 0) return;
    const bool renumerada = d.OREN != 0 && d.renumerada == 1;
    if (store::iguales(d.TSAL.vista(), "STAN")) lista_malla(d, renumerada);
    if (comprueba_elementos(d) != 0) {
        store::ERRIRR(kRutina);
        return;
    }

    EstadoModelo& m = estado_modelo;
    VERIFICA(m.NDIM >= 2, "coordinates x and y in COOR");
    const store::PrefijoPrestado programa(kPrefijoPrograma1, kPrefijoPrograma2);
    if (programa.estado() != 0 || prepara(kCoor, "D", d.NN, m.NDIM) != 0 ||
        prepara(kInfe, "E", d.NE, kColumnasInfe) != 0) {
        store::ERRIRR(kRutina);
        return;
    }
    m.NU = d.NN;
    m.NE = d.NE;
    const auto nu = static_cast<std::size_t>(m.NU);
    const auto ne = static_cast<std::size_t>(m.NE);
    const auto coor = store::vista<double>(kCoor);
    for (std::int32_t i = 1; i <= m.NU; ++i) {
        const std::int32_t nudo = renumerada ? d.viejo(i) : i;
        const auto fila = static_cast<std::size_t>(i - 1);
        coor[fila] = d.x(nudo);
        coor[nu + fila] = d.y(nudo);
    }
    const auto infe = store::vista<std::int32_t>(kInfe);
    for (std::int32_t e = 1; e <= m.NE; ++e) {
        const ElementoMalla& el = d.elementos(e);
        const auto fila = static_cast<std::size_t>(e - 1);
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t nudo = el.nudos(k <= el.n_nudos ? k : 1);
            infe[static_cast<std::size_t>(k - 1) * ne + fila] = renumerada ? d.nuevo(nudo) : nudo;
        }
        infe[4 * ne + fila] = el.material;
        infe[5 * ne + fila] = el.propiedad;
    }
}

}  // namespace model
