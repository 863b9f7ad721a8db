// analysis/generador_marcos.cpp: regular space frames for the tests and the benchmarks: the frame as
// lists, written as a model data file or put straight into the engine's arrays. Called by tests and
// bench/ only; calls the store, the pool of files opened by name and platform/fileio.
// Store: creates COOR, NUDI, NUDR, IGDR, IGRU, IE01, VGRA, NC01, FN01 (engine prefix) and PROM, PROE,
// TICA (shared). Blocks: writes the sizes of EstadoModelo.
#include "analysis/generador_marcos.h"

#include <algorithm>
#include <string>
#include <utility>

#include "analysis/servicios.h"
#include "input/input.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

// Steel, kN and m: E, G, nu, rho, alpha, then the three allowable stresses.
constexpr std::array<double, 8> kAcero = {2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5, 2.75e5, 2.75e5, 2.75e5};
// A wide-flange section (HEB 300), m: A, Ay, Az, It, Iy, Iz; its width b and depth h, m; its label.
constexpr std::array<double, 6> kSeccion = {149.1e-4, 0.0, 47.43e-4, 185.0e-8, 25170.0e-8, 8563.0e-8};
constexpr std::array<double, 2> kCanto = {0.3, 0.3};
constexpr std::string_view kNombreSeccion = " \"HEB300\"";  // a blank apart from the number before it
constexpr int kValoresMaterial = 8;
constexpr int kValoresSeccion = 22;
constexpr int kColumnaAncho = 13;          // b, then h, in the section's values (1-based)
constexpr int kColumnasElementos = 2 + 4;  // two nodes, material, property set, axes node, design datum

// The label of node (i, j, k).
std::int32_t etiqueta(const MarcoEspacial& m, int i, int j, int k) {
    const std::array<int, 3> indice = {i, j, k}, cuenta = {m.nx, m.ny, m.nz};
    std::int32_t l = 0;
    for (int a = 2; a >= 0; --a) {
        const auto eje = static_cast<std::size_t>(m.orden[static_cast<std::size_t>(a)]);
        l = l * cuenta[eje] + indice[eje];
    }
    return l + 1;
}

// The nodal load of load case `caso` (1-based): the frame's load times the case number, its X and Y
// components exchanged in the even cases, so that no two cases are alike.
std::array<double, 6> carga_caso(const MarcoEspacial& m, int caso) {
    std::array<double, 6> f = m.carga;
    if (caso % 2 == 0) {
        std::swap(f[0], f[1]);
        std::swap(f[3], f[4]);
    }
    for (double& v : f) v *= caso;
    return f;
}

}  // namespace

// describe_marco: the frame by label (see the header's conventions).
DescripcionMarco describe_marco(const MarcoEspacial& m) {
    DescripcionMarco d;
    d.coordenadas.resize(static_cast<std::size_t>(m.nx) * static_cast<std::size_t>(m.ny) *
                         static_cast<std::size_t>(m.nz));
    for (int k = 0; k < m.nz; ++k)
        for (int j = 0; j < m.ny; ++j)
            for (int i = 0; i < m.nx; ++i)
                d.coordenadas[static_cast<std::size_t>(etiqueta(m, i, j, k) - 1)] = {i * m.vano, j * m.vano,
                                                                                     k * m.altura};
    for (int k = 1; k < m.nz; ++k) {
        for (int j = 0; j < m.ny; ++j)
            for (int i = 0; i < m.nx; ++i)
                d.barras.push_back({etiqueta(m, i, j, k - 1), etiqueta(m, i, j, k)});
        for (int j = 0; j < m.ny; ++j)
            for (int i = 0; i + 1 < m.nx; ++i)
                d.barras.push_back({etiqueta(m, i, j, k), etiqueta(m, i + 1, j, k)});
        for (int j = 0; j + 1 < m.ny; ++j)
            for (int i = 0; i < m.nx; ++i)
                d.barras.push_back({etiqueta(m, i, j, k), etiqueta(m, i, j + 1, k)});
    }
    for (std::size_t l = 0; l < d.coordenadas.size(); ++l)
        (d.coordenadas[l][2] == 0.0 ? d.apoyos : d.cargados).push_back(static_cast<std::int32_t>(l + 1));
    return d;
}

// escribe_marco: the model data file: problem control, analysis type, coordinates, restraints, material,
// section, the element group, the load cases, when asked the renumbering switch, and the listing switches.
//   marco [in] the frame;  ruta [in] the file, replaced when it exists
// Returns: 0 done; 1 the file could not be opened, written or closed (reported by the pool or fileio).
int escribe_marco(const MarcoEspacial& marco, std::string_view ruta) {
    const DescripcionMarco d = describe_marco(marco);
    int u = 0;
    if (input::ABRARC(ruta, "F", u) != 0) return 1;
    int estado = 0;
    const auto linea = [&](std::string_view texto) {
        if (estado == 0) estado = fileio::escribe_registro(u, texto);
    };
    const auto libre = [&](std::initializer_list<fileio::Elemento> elementos) {
        linea(fileio::texto_libre(elementos));
    };
    const std::string tamano =
        std::to_string(marco.nx) + " x " + std::to_string(marco.ny) + " x " + std::to_string(marco.nz);
    linea("! Space frame of " + tamano + " nodes");
    for (const std::string& l :
         {std::string("*CONTROL DEL PROBLEMA"), std::string("IDPR = MARCO"),
          "TITU = \"Marco espacial de " + tamano + " nudos\"", std::string("IDPU = TOEF"),
          std::string("TIPEJ = AMEF"), std::string("TIPEST = EE_NR"), std::string("PAEF = KORV"),
          std::string("SISUNI = mkN"), std::string("*PARAMETROS DE ANALISIS"),
          std::string(">TIPO DE ANALISIS"), std::string("TIPAN = LINE")})
        linea(l);
    linea(">COORDENADAS");
    for (std::size_t l = 0; l < d.coordenadas.size(); ++l) {
        const auto& c = d.coordenadas[l];
        libre({static_cast<std::int32_t>(l + 1), c[0], c[1], c[2]});
    }
    linea(">RESTRICCIONES");
    for (const std::int32_t a : d.apoyos) libre({a, " DX DY DZ GX GY GZ"});
    linea(">MATERIALES");
    libre({1, kAcero[0], kAcero[1], kAcero[2], kAcero[3], kAcero[4]});
    linea(">PROPIEDADES");
    libre({1, kSeccion[0], kSeccion[1], kSeccion[2], kSeccion[3], kSeccion[4], kSeccion[5], kCanto[0],
           kCanto[1], 0.0, 0.0, kNombreSeccion});
    linea(">ELEMENTOS");
    linea("GRUPO 1 BNR");
    for (std::size_t e = 0; e < d.barras.size(); ++e)
        libre({static_cast<std::int32_t>(e + 1), d.barras[e][0], d.barras[e][1], 1, 1});
    linea(">CARGAS");
    for (int caso = 1; caso <= marco.casos; ++caso) {
        linea("ESTADO " + std::to_string(caso) + " \"Cargas en nudos\"");
        linea("CARGAS EN NUDOS");
        const std::array<double, 6> f = carga_caso(marco, caso);
        for (const std::int32_t n : d.cargados) libre({n, f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    if (marco.renumerar) linea(">RENUMERACION");
    linea(">ESCRITURA DATOS");
    linea(">ESCRITURA RESULTADOS");
    const int cierre = input::CIEARC(ruta);
    return estado != 0 || cierre != 0 ? 1 : 0;
}

// carga_marco: the frame in the engine's arrays, as the model reader leaves them.
// Store:   creates (CREA_C) the arrays named in the header. May move arrays.
// Blocks:  writes EstadoModelo NU, NUMAX, NNR, NE, NGE, NPM, NIM, NPG, NIP, TIPGRU(1), SUBGRU(1), NECS,
//          NECC, NECE, HAYBNAE..HAYEPDP, MAXEGR.
// Returns: 0 done; 1 the store refused an array (its records in the errors file).
int carga_marco(const MarcoEspacial& marco) {
    const DescripcionMarco d = describe_marco(marco);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return 1;
    model::EstadoModelo& m = model::estado_modelo;
    const auto nu = static_cast<int>(d.coordenadas.size()), ne = static_cast<int>(d.barras.size());
    const auto nnr = static_cast<int>(d.apoyos.size()), ncar = static_cast<int>(d.cargados.size());
    std::string nc, fn, ie;
    if (nombre_grupo(model::kBaseNudosCargados, 1, nc) != 0 ||
        nombre_grupo(model::kBaseCargasNudos, 1, fn) != 0 ||
        nombre_grupo(model::kBaseConectividad, 1, ie) != 0)
        return 1;
    const struct {
        std::string_view nombre, tipo;
        int nf, nc;
        bool compartido;
    } arrays[] = {{model::kCoor, "D", nu, 3, false},
                  {model::kNudi, "E", nu, 1, false},
                  {model::kNudr, "E", 1, nnr, false},
                  {model::kIgdr, "E", 6, nnr, false},
                  {model::kIgru, "E", 4, 1, false},
                  {ie, "E", ne, kColumnasElementos, false},
                  {model::kVgra, "D", 1, 3, false},
                  {nc, "E", 1, ncar, false},
                  {fn, "D", 6, ncar, false},
                  {model::kProm, "D", 1, kValoresMaterial, true},
                  {model::kProe, "D", 1, kValoresSeccion, true},
                  {model::kTica, "E", 6, 1, true}};
    const auto crea = [](std::string_view nombre, std::string_view tipo, int nf, int nc) {
        int posicion = 0;
        return store::CREA_C(nombre, tipo, std::max(nf, 1), std::max(nc, 1), 1, posicion);
    };
    for (const auto& a : arrays) {
        if (!a.compartido) {
            if (crea(a.nombre, a.tipo, a.nf, a.nc) != 0) return 1;
            continue;
        }
        const store::PrefijoPrestado compartido("####", "####");
        if (compartido.estado() != 0 || crea(a.nombre, a.tipo, a.nf, a.nc) != 0) return 1;
    }
    const auto coor = store::vista<double>(model::kCoor);
    const auto nudi = store::vista<std::int32_t>(model::kNudi);
    for (int l = 0; l < nu; ++l) {
        nudi[static_cast<std::size_t>(l)] = l + 1;
        for (std::size_t c = 0; c < 3; ++c)
            coor[c * static_cast<std::size_t>(nu) + static_cast<std::size_t>(l)] =
                d.coordenadas[static_cast<std::size_t>(l)][c];
    }
    std::ranges::copy(d.apoyos, store::vista<std::int32_t>(model::kNudr).begin());
    std::ranges::fill(store::vista<std::int32_t>(model::kIgdr), 1);
    const auto igru = store::vista<std::int32_t>(model::kIgru);
    igru[0] = 2;  // rigid-jointed bars
    igru[1] = ne;
    igru[3] = 2;
    const auto elementos = store::vista<std::int32_t>(ie);
    for (std::size_t e = 0; e < static_cast<std::size_t>(ne); ++e) {
        elementos[e] = d.barras[e][0];
        elementos[static_cast<std::size_t>(ne) + e] = d.barras[e][1];
        elementos[2 * static_cast<std::size_t>(ne) + e] = 1;
        elementos[3 * static_cast<std::size_t>(ne) + e] = 1;
    }
    std::ranges::copy(d.cargados, store::vista<std::int32_t>(nc).begin());
    const auto cargas = store::vista<double>(fn);
    for (std::size_t c = 0; c < static_cast<std::size_t>(ncar); ++c)
        std::ranges::copy(marco.carga, cargas.begin() + static_cast<std::ptrdiff_t>(6 * c));
    {
        const store::PrefijoPrestado compartido("####", "####");
        std::ranges::copy(kAcero, store::vista<double>(model::kProm).begin());
        const auto proe = store::vista<double>(model::kProe);
        std::ranges::copy(kSeccion, proe.begin());
        std::ranges::copy(kCanto, proe.begin() + kColumnaAncho - 1);
        store::vista<std::int32_t>(model::kTica)[0] = ncar;
    }
    m.NU = m.NUMAX = nu;
    m.NNR = nnr;
    m.NE = m.MAXEGR = ne;
    m.NGE = 1;
    m.NPM = m.NPG = 1;
    m.NIM = kValoresMaterial;
    m.NIP = kValoresSeccion;
    m.TIPGRU(1) = 2;
    m.SUBGRU(1) = 0;
    m.NECS = 1;
    m.NECC = m.NECE = 0;
    m.HAYBNAE = m.HAYEPTP = m.HAYEPDP = 0;
    m.HAYBNRE = 1;
    return 0;
}

}  // namespace analysis
