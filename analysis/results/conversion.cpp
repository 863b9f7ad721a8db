// analysis/results/conversion.cpp: the conversion of the model data between the engine's arrays (by
// engine row and by group) and the program's (by node label and by global element number).
// MCID_KVPK is called at the end of the model reader (its hook) and by the non-linear analysis after
// each geometry update; MCI_PKKV by the design model before a new design is analysed, MCI_MALLA for a
// design of a shape model.
// Calls the store, the message routines and the errors file. Store: reads the engine's COOR, NUDI, IGRU,
// IEnn, LNnn, CAnn; writes the shared COOR, INFE, CKVP, LIBE. Blocks: EstadoModelo NU, NE, NGE, NDIM;
// EstadoGeneral.IESTADO = 1 on failure.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/lineas_mensaje.h"

namespace analysis {

namespace {

namespace msj = mensaje_resultados;

// The failure ending of a step: IESTADO = 1 and its failure text shown.
void falla(std::string_view texto) {
    store::estado_general.IESTADO = 1;
    store::AVISOS("SEGUIR", texto);
}

// Rows and columns of an existing array (0 x 0 when the store cannot answer).
struct Forma {
    int filas = 0, columnas = 0;
};
Forma forma_de(std::string_view nombre) {
    int filas = 0, columnas = 0, planos = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(nombre, filas, columnas, planos, tipo, palabras) != 0) return {};
    return {filas, columnas};
}

// The shared arrays the group loop writes (views taken under the shared prefix).
struct Destino {
    int ne;                        // rows of each
    int nie;                       // columns of INFE
    std::span<std::int32_t> infe;  // NE x NIE
    std::span<double> ckvp;        // NE x 3, empty without bar groups
    std::span<std::int32_t> libe;  // NE x 2, empty without rigid-jointed groups
};

// Copies columns c0+1..c0+columnas of rows 1..n of a group array (filas_origen rows) to columns
// d0+1..d0+columnas of rows desplazamiento+1.. of a shared array of ne rows.
template <typename T>
void copia_filas(std::span<const T> origen, int filas_origen, int c0, std::span<T> destino, int ne, int d0,
                 int desplazamiento, int n, int columnas) {
    for (int c = 0; c < columnas; ++c)
        for (int j = 0; j < n; ++j)
            destino[static_cast<std::size_t>((d0 + c) * ne + desplazamiento + j)] =
                origen[static_cast<std::size_t>((c0 + c) * filas_origen + j)];
}

// ECID_MKG = Elementos: Conversión de Información de Datos, Modelo por Grupos: the rows of every group's
// IEnn, LNnn and CAnn into INFE, LIBE and CKVP at the group's global element numbers; an IEnn row's k
// nodes go to INFE columns 1..k and its four data words to the last four columns.
//   d [in,out] the shared arrays
// Store:   reads IGRU, IEnn, LNnn, CAnn under the current (engine's) prefix.
// Returns: 0 done; 1 an unknown group kind or a missing IEnn or CAnn (errors-file report); the groups
//          before it are converted.
int ECID_MKG(const Destino& d) {
    const auto& modelo = model::estado_modelo;
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    int desplazamiento = 0;
    for (int g = 1; g <= modelo.NGE; ++g) {
        const auto palabra = [&](int w) { return igru[static_cast<std::size_t>(4 * (g - 1) + w - 1)]; };
        const std::int32_t clase = palabra(1), n = palabra(2), k = palabra(4);
        if (clase < 1 || clase > 3) {
            registro_errores({msj::kError});
            registro_errores({msj::kElementosGrupo, static_cast<std::int32_t>(g), msj::kDeTipo,
                              msj::kIncorrecto, clase, ")"});
            return 1;
        }
        VERIFICA(n >= 0 && desplazamiento + n <= d.ne && k + 4 <= d.nie, "the groups fit INFE");
        std::string ie, ln, ca;
        if (nombre_grupo(kBaseElementos, g, ie) != 0 || nombre_grupo(kBaseLiberaciones, g, ln) != 0 ||
            nombre_grupo(kBaseReferencias, g, ca) != 0)
            return 1;
        if (!store::EXISTE_B(ie)) {
            registro_errores({msj::kError});
            registro_errores({msj::kFaltanElementos, static_cast<std::int32_t>(g)});
            return 1;
        }
        const bool barras = clase != 3;
        if (barras && !store::EXISTE_B(ca)) {
            registro_errores({msj::kError});
            registro_errores({msj::kFaltanReferencias, static_cast<std::int32_t>(g)});
            return 1;
        }
        const Forma fie = forma_de(ie);
        VERIFICA(fie.filas >= n && fie.columnas >= k + 4, "IEnn holds k + 4 words per element");
        const auto filas_ie = store::vista<const std::int32_t>(ie);
        copia_filas(filas_ie, fie.filas, 0, d.infe, d.ne, 0, desplazamiento, n, k);
        copia_filas(filas_ie, fie.filas, k, d.infe, d.ne, d.nie - 4, desplazamiento, n, 4);
        if (clase == 2 && store::EXISTE_B(ln)) {
            const Forma fln = forma_de(ln);
            VERIFICA(fln.filas >= n && fln.columnas >= 2, "LNnn holds two words per element");
            copia_filas(store::vista<const std::int32_t>(ln), fln.filas, 0, d.libe, d.ne, 0, desplazamiento,
                        n, 2);
        }
        if (barras) {
            const Forma fca = forma_de(ca);
            VERIFICA(fca.filas >= n && fca.columnas >= 3, "CAnn holds three values per element");
            copia_filas(store::vista<const double>(ca), fca.filas, 0, d.ckvp, d.ne, 0, desplazamiento, n, 3);
        }
        desplazamiento += n;
    }
    return 0;
}

// The coordinate step: shared COOR(i, c) = engine COOR(NUDI(i), c) for the labels i = 1..NU.
// Notes: a label without engine row (NUDI 0, or beyond NUMAX) keeps a zero row.
void convierte_coordenadas() {
    store::EscBarraEstado(kPanelResultados, "TEXTO", estado_resultados::kConversion, 0);
    store::EscBarraEstado(kPanelResultados, "TEXTO", estado_resultados::kCoordenadas, 0);
    const store::PrefijoPrestado guardado;
    if (guardado.estado() != 0 || prefijo_motor() != 0) return falla(msj::kEnMcid);
    if (!store::EXISTE_B(model::kCoor) || !store::EXISTE_B(model::kNudi)) {
        store::AVISOS("SEGUIR", msj::kFaltanCoorNudi);
        return falla(msj::kEnMcid);
    }
    auto& modelo = model::estado_modelo;
    modelo.NDIM = 3;
    const int nu = modelo.NU, ndim = modelo.NDIM;
    if (nu < 1) return;
    if (prefijo_compartido() != 0 || prepara_compartido(model::kCoor, "D", nu, ndim) != 0)
        return falla(msj::kEnMcid);
    const auto destino = store::vista<double>(model::kCoor);
    if (prefijo_motor() != 0) return falla(msj::kEnMcid);
    const auto origen = store::vista<const double>(model::kCoor);
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    VERIFICA(std::ssize(origen) >= std::int64_t{nu} * ndim, "the engine's COOR holds NU x NDIM values");
    for (int i = 1; i <= std::min<std::int64_t>(nu, std::ssize(nudi)); ++i) {
        const std::int32_t fila = nudi[static_cast<std::size_t>(i - 1)];
        if (fila < 1 || fila > nu) continue;
        for (int c = 0; c < ndim; ++c)
            destino[static_cast<std::size_t>(c * nu + i - 1)] =
                origen[static_cast<std::size_t>(c * nu + fila - 1)];
    }
}

// The element step: INFE, CKVP (bar groups) and LIBE (rigid-jointed groups) from the groups.
void convierte_elementos() {
    store::EscBarraEstado(kPanelResultados, "TEXTO", estado_resultados::kElementos, 0);
    const store::PrefijoPrestado guardado;
    if (guardado.estado() != 0 || prefijo_motor() != 0) return falla(msj::kEnElementos);
    if (!store::EXISTE_B(model::kIgru)) {
        store::AVISOS("SEGUIR", msj::kFaltaIgru);
        return falla(msj::kEnElementos);
    }
    const auto& modelo = model::estado_modelo;
    const int ne = modelo.NE;
    int nie = 0;
    bool hay_barras = false, hay_rigidas = false;
    {
        const auto igru = store::vista<const std::int32_t>(model::kIgru);
        VERIFICA(std::ssize(igru) >= 4LL * modelo.NGE, "IGRU holds a column per group");
        for (int g = 0; g < modelo.NGE; ++g) {
            const std::int32_t clase = igru[static_cast<std::size_t>(4 * g)];
            nie = std::max(nie, igru[static_cast<std::size_t>(4 * g + 3)] + 4);
            hay_barras = hay_barras || clase == 1 || clase == 2;
            hay_rigidas = hay_rigidas || clase == 2;
        }
    }
    if (ne < 1 || nie < 5) return;
    if (prefijo_compartido() != 0 || prepara_compartido(model::kInfe, "E", ne, nie) != 0 ||
        (hay_barras && prepara_compartido(model::kCkvp, "D", ne, 3) != 0) ||
        (hay_rigidas && prepara_compartido(model::kLibe, "E", ne, 2) != 0))
        return falla(msj::kEnElementos);
    const Destino d{ne, nie, store::vista<std::int32_t>(model::kInfe),
                    hay_barras ? store::vista<double>(model::kCkvp) : std::span<double>{},
                    hay_rigidas ? store::vista<std::int32_t>(model::kLibe) : std::span<std::int32_t>{}};
    if (prefijo_motor() != 0) return falla(msj::kEnElementos);
    if (ECID_MKG(d) != 0) falla(msj::kEnGrupos);
}

}  // namespace

// MCID_KVPK = Modelo: Conversión de Información de Datos KorV -> PonteK: the shared COOR by label from the
// engine's COOR and NUDI, then INFE, CKVP and LIBE by global element number from the groups.
// Store:   reads the engine's COOR, NUDI, IGRU, IEnn, LNnn, CAnn; creates the shared COOR (NU x 3),
//          INFE (NE x NIE), CKVP (NE x 3, bar groups only), LIBE (NE x 2, rigid-jointed groups only) at the
//          first conversion, reuses them at later ones. May move arrays.
// Blocks:  sets NDIM to 3; IESTADO = 1 when a step fails.
// Notes:   the element step runs also when the coordinate step failed. NIE is the largest node count of
//          the groups plus 4, so that mixed bar and plane models fit; labels without node are skipped.
void MCID_KVPK() {
    convierte_coordenadas();
    convierte_elementos();
}

// MCI_PKKV = Modelo: Conversión de Información PonteK -> KorV: engine COOR(NUDI(i), c) = program COOR(i, c)
// for the m rows of the program's COOR (under "Pontrek " or shared).
// Store:   reads the program's COOR; writes the engine's COOR.
// Blocks:  sets NU to the row count of the engine's COOR; IESTADO = 1 on failure.
void MCI_PKKV() {
    const store::PrefijoPrestado guardado;
    if (guardado.estado() != 0 || prefijo_programa() != 0) return falla(msj::kEnMcipk);
    if (!store::EXISTE_B(model::kCoor)) {
        store::AVISOS("SEGUIR", msj::kFaltaCoorPrograma);
        return falla(msj::kEnMcipk);
    }
    const Forma programa = forma_de(model::kCoor);
    const auto origen = store::vista<const double>(model::kCoor);
    if (prefijo_motor() != 0) return falla(msj::kEnMcipk);
    if (!store::EXISTE_B(model::kCoor) || !store::EXISTE_B(model::kNudi)) {
        store::AVISOS("SEGUIR", msj::kFaltaCoorMotor);
        return falla(msj::kEnMcipk);
    }
    const Forma motor = forma_de(model::kCoor);
    auto& modelo = model::estado_modelo;
    modelo.NU = motor.filas;
    const auto destino = store::vista<double>(model::kCoor);
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    const int columnas = std::min({modelo.NDIM, programa.columnas, motor.columnas});
    for (int i = 1; i <= std::min<std::int64_t>(programa.filas, std::ssize(nudi)); ++i) {
        const std::int32_t fila = nudi[static_cast<std::size_t>(i - 1)];
        if (fila < 1 || fila > modelo.NU) continue;
        for (int c = 0; c < columnas; ++c)
            destino[static_cast<std::size_t>(c * motor.filas + fila - 1)] =
                origen[static_cast<std::size_t>(c * programa.filas + i - 1)];
    }
}

// MCI_MALLA = Modelo: Conversión de Información de la MALLA: the mesh of the current design of a shape
// model into the engine.
// Store:   reads the shared COOR (NU x 3) and INFE (NE x 8: corners 1 to 4, a triangle's first node
//          again, material, property set) that SD_KORV wrote; writes the engine's COOR (rows by NUDI) and
//          the element rows of IE01: nodes 1 to 4, material and property set, axes and design kept.
// Blocks:  reads EstadoModelo NU, NE (the mesh's), NGE, NUMAX; sets NU and NE back to the engine's (equal
//          when the mesh is taken); IESTADO 1 on a refusal or a missing array.
// Returns: 0 done; 1 the analysis model is not the mesh (message naming both counts and what the model
//          must be), an element of the mesh is folded over (clockwise, crossed or with a reentrant corner:
//          message naming it; the engine keeps the last design's mesh) or an array is missing (message,
//          "En MCI_MALLA").
// Notes:   the analysis model of a shape design is the mesh of its initial design, written in the model
//          file: its restraints and loads name the mesh's nodes. Every design moves the nodes and may
//          split the cells of a superelement by other diagonals, but keeps the numbers of nodes and
//          elements, so the equations and the loads stay as numbered; a mesh of another size is refused.
int MCI_MALLA() {
    auto& modelo = model::estado_modelo;
    const int nu = modelo.NU, ne = modelo.NE;
    const store::PrefijoPrestado guardado;
    if (guardado.estado() != 0 || prefijo_programa() != 0 || !store::EXISTE_B(model::kCoor) ||
        !store::EXISTE_B(model::kInfe)) {
        falla(msj::kEnMcimalla);
        return 1;
    }
    const Forma fc = forma_de(model::kCoor), fi = forma_de(model::kInfe);
    VERIFICA(fc.filas >= nu && fc.columnas >= 2 && fi.filas >= ne && fi.columnas >= 6,
             "the mesh fits COOR, INFE");
    const auto cp = store::vista<const double>(model::kCoor);
    const std::vector<double> x(cp.begin(), cp.begin() + nu),
        y(cp.begin() + fc.filas, cp.begin() + fc.filas + nu);
    const auto ip = store::vista<const std::int32_t>(model::kInfe);
    const std::vector<std::int32_t> infe(ip.begin(), ip.begin() + std::int64_t{fi.filas} * 6);
    if (prefijo_motor() != 0 || !store::EXISTE_B(model::kCoor) || !store::EXISTE_B(model::kNudi) ||
        !store::EXISTE_B(model::kIgru) || !store::EXISTE_B(model::kIe01)) {
        falla(msj::kEnMcimalla);
        return 1;
    }
    const Forma motor = forma_de(model::kCoor), grupo = forma_de(model::kIe01);
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    const bool un_grupo_plano = modelo.NGE == 1 && igru[0] == 3 && igru[3] == 4;
    int ne_modelo = 0;
    for (int g = 0; g < modelo.NGE; ++g) ne_modelo += igru[static_cast<std::size_t>(4 * g + 1)];
    if (!un_grupo_plano || motor.filas != nu || modelo.NUMAX != nu || ne_modelo != ne) {
        const std::string cuentas =
            std::string(msj::kMallaForma) + std::to_string(nu) + std::string(msj::kNudosY) +
            std::to_string(ne) + std::string(msj::kElementosModelo) + std::to_string(motor.filas) +
            std::string(msj::kNudosY) + std::to_string(ne_modelo) + std::string(msj::kElementosPlanos);
        const std::array<std::string_view, 2> lineas{cuentas, msj::kUnGrupoPlano};
        store::avisos_lineas("SEGUIR", lineas, 80);
        store::estado_general.IESTADO = 1;
        modelo.NU = motor.filas;  // the model stays the engine's
        modelo.NE = ne_modelo;
        return 1;
    }
    // Every element of the mesh as the engine will see it (a triangle repeats its first node: its
    // Jacobian vanishes there, which the stiffness bears): a shape that folds an element over is no model.
    for (int e = 1; e <= ne; ++e) {
        std::array<double, 4> xe{}, ye{};
        std::string nudos;
        for (int k = 0; k < 4; ++k) {
            const std::int32_t n = infe[static_cast<std::size_t>(k * fi.filas + e - 1)];
            VERIFICA(n >= 1 && n <= nu, "the mesh's elements name its nodes");
            xe[static_cast<std::size_t>(k)] = x[static_cast<std::size_t>(n - 1)];
            ye[static_cast<std::size_t>(k)] = y[static_cast<std::size_t>(n - 1)];
            nudos += " " + std::to_string(n);
        }
        const model::FormaPlana forma = model::revisa_forma_plana(xe, ye, 4).forma;
        if (forma == model::FormaPlana::buena || forma == model::FormaPlana::jacobiano_nulo) continue;
        const std::string texto = std::string(msj::kElementoMalla) + std::to_string(e) + " (nudos" + nudos +
                                  ")" + std::string(msj::kMallaPlegada);
        store::AVISOS("SEGUIR", texto);
        store::estado_general.IESTADO = 1;
        modelo.NU = motor.filas;
        modelo.NE = ne_modelo;
        return 1;
    }
    const auto coor = store::vista<double>(model::kCoor);
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    for (int i = 1; i <= nu; ++i) {
        const std::int32_t fila = nudi[static_cast<std::size_t>(i - 1)];
        if (fila < 1 || fila > motor.filas) continue;
        coor[static_cast<std::size_t>(fila - 1)] = x[static_cast<std::size_t>(i - 1)];
        coor[static_cast<std::size_t>(motor.filas + fila - 1)] = y[static_cast<std::size_t>(i - 1)];
        for (int c = 2; c < motor.columnas; ++c)
            coor[static_cast<std::size_t>(c * motor.filas + fila - 1)] = 0.0;
    }
    const auto ie = store::vista<std::int32_t>(model::kIe01);
    for (int e = 0; e < ne; ++e)
        for (int c = 0; c < 6; ++c)
            ie[static_cast<std::size_t>(c * grupo.filas + e)] =
                infe[static_cast<std::size_t>(c * fi.filas + e)];
    return 0;
}

}  // namespace analysis
