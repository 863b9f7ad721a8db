// optimizacion_iso.cpp: the isoline method: OptIsolineas redistributes the material of a plane-element
// model by moving a level of a nodal reference function and setting every nodal modulus factor to the
// share of the node's quarter of its element above that level (AreaSobreNivel), the volume change of an
// iteration kept within its limit; HistogramaIso classes the nodal values. Called by the frame's command
// "Optimizar con isolíneas" (40329) of an "OPT_ISO" model; calls the analysis driver, the element and
// result queries, the general parameters, the store's room probe, the status bar, the evolution graphs
// and the hooks of GanchosIsolineas (progress dialog, model window, images).
// Blocks: writes ParamsIsolineas (run state, FACNODISO, FACNODANT, HISTISO, HISTOGISO), HAYRES of
// EstadoAnalisis (each iteration's results announced to the model window), the count of analyses of the
// optimisation control (EstadoProcesador.n_analisis); reads EstadoModelo (NE, NU), Ficheros (DIRIMG);
// IESTADO.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/motor.h"
#include "analysis/results/resultados.h"
#include "input/input.h"
#include "listings/listings.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"

namespace heuristica {

namespace {

constexpr std::string_view kCarpetaPasos = "PONTREK";  // the images folder's child of the step images
constexpr std::string_view kEtiquetaProgreso = "vR/fV:  ";
constexpr int kMinimoHueco = 20'000'000;  // free words below which the store is compacted
constexpr double kLadoMinimo = 0.1;       // smallest cell size of AreaSobreNivel (of a unit quarter)
constexpr int kColumnasHistoria = 15;
constexpr int kBiseccionesNivel = 60;  // halvings of the level's interval when a step is cut
// Relative margin under the reference value below which a level is held: nodal values that agree with
// the reference to six digits work at it (a uniform field carries rounding of the order of 1e-12).
constexpr double kHolguraReferencia = 1e-6;
// Status-bar panels of the two-part layout.
constexpr int kPanelTiempo = 1, kPanelHueco = 2, kPanelVolumen = 3, kPanelIteracion = 4, kPanelNivel = 5,
              kPanelPaso = 6;

void estado_barra(int panel, std::string_view texto) { store::EscBarraEstado(panel, "TEXTO", texto, 0); }
std::string f62(double x) { return fileio::edita_f(x, 6, 2); }
// A number's field without its blanks, for a number inside a sentence.
std::string sin_blancos(std::string t) {
    std::erase(t, ' ');
    return t;
}

// One run's local state: the element data, the nodal values and the scalars of the method.
struct Corrida {
    analysis::ParamsIsolineas& p = analysis::params_isolineas;
    int ne = 0;
    std::vector<std::int32_t> participa;  // FLAGINFD: 1 the element takes part
    std::vector<double> VECT;             // nodal values, NE x 4 by columns (as FACNODISO)
    std::vector<double> sig1, sig2;       // principal stresses at the nodes, NE x 4 by columns
    std::vector<double> area, espesor;    // per element
    double V0 = 0, Vf = 0, Vol = 0, VR = 0, Lmin = 0, Lmax = 0, X = 0, W = 0, Q = 0, U = 0, R = 0, Rv = 0,
           S = 0;
    int O = 0, Ov = 0, Na = 0, N = 0, P = 0;
    double VMd = 0, VMAX = 0, VMIN = 0, TEVMMd = 0, DespR = 0;
    int nudo = 1;
    std::int32_t componente = 9;
    double tope = 0.0;  // the highest level a step may use: just under the reference value VR
    // The load path: the model nodes of every element (NE x 4 by columns), the nodes the first load case
    // loads and the nodes restrained in the plane.
    std::vector<std::int32_t> nudos;
    std::vector<int> cargados;
    std::vector<char> apoyo;
    bool cambiaron = false;  // the accepted step changed some factor
    std::string carpeta;     // the step images' folder (with its "/"), empty: no images

    [[nodiscard]] std::size_t i(int e, int k) const {
        return static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(ne) +
               static_cast<std::size_t>(e - 1);
    }
    [[nodiscard]] double& factor(int e, int k) { return p.FACNODISO[i(e, k)]; }
    [[nodiscard]] bool activo(int e, int k) const { return p.FACNODISO[i(e, k)] > p.FACEMIN; }
    [[nodiscard]] double volumen() const {
        double v = 0.0;
        for (int e = 1; e <= ne; ++e) {
            if (participa[static_cast<std::size_t>(e - 1)] != 1) continue;
            double f = 0.0;
            for (int k = 1; k <= 4; ++k) f += p.FACNODISO[i(e, k)];
            v += f / 4.0 * area[static_cast<std::size_t>(e - 1)] * espesor[static_cast<std::size_t>(e - 1)];
        }
        return v;
    }
    float& historia(int fila, int columna) {
        return p.HISTISO[static_cast<std::size_t>(columna - 1) * static_cast<std::size_t>(p.MITER) +
                         static_cast<std::size_t>(fila - 1)];
    }
};

// The nodal values of the whole model for an order of inf_Tens ("TVMN", "EDN "); false when refused.
bool valores_nudos(Corrida& c, std::string_view orden) {
    const std::int32_t antes = store::estado_general.IESTADO;
    return analysis::inf_Tens(1, 1, orden, c.VECT, "VECT") == 0 && store::estado_general.IESTADO == antes;
}

// The principal stresses at the four nodes of every taking-part element; false when refused.
bool principales(Corrida& c) {
    std::array<double, 4> v{};
    for (int e = 1; e <= c.ne; ++e) {
        if (c.participa[static_cast<std::size_t>(e - 1)] != 1) continue;
        for (const auto& [orden, destino] :
             {std::pair<std::string_view, std::vector<double>*>{"SIG1", &c.sig1}, {"SIG2", &c.sig2}}) {
            if (analysis::inf_Tens(e, 1, orden, v, "XXXX") != 0) return false;
            for (int k = 1; k <= 4; ++k) (*destino)[c.i(e, k)] = v[static_cast<std::size_t>(k - 1)];
        }
    }
    return true;
}

// The von Mises stress with compression weighted: at a node of a taking-part element where a principal
// stress lies below the threshold, that stress counts three times. VECT holds "TVMN" on entry.
void pondera_compresion(Corrida& c, double umbral) {
    for (int e = 1; e <= c.ne; ++e) {
        if (c.participa[static_cast<std::size_t>(e - 1)] != 1) continue;
        for (int k = 1; k <= 4; ++k) {
            double s1 = c.sig1[c.i(e, k)], s2 = c.sig2[c.i(e, k)];
            if (!(s1 < umbral || s2 < umbral)) continue;
            if (s1 < umbral) s1 *= 3.0;
            if (s2 < umbral) s2 *= 3.0;
            c.VECT[c.i(e, k)] = std::sqrt(s1 * s1 + s2 * s2 - s1 * s2);
        }
    }
}

// The mean of VECT over the active nodes of the taking-part elements (0 when there is none).
double media_activos(const Corrida& c) {
    double suma = 0.0;
    int n = 0;
    for (int e = 1; e <= c.ne; ++e) {
        if (c.participa[static_cast<std::size_t>(e - 1)] != 1) continue;
        for (int k = 1; k <= 4; ++k)
            if (c.activo(e, k)) {
                suma += c.VECT[c.i(e, k)];
                ++n;
            }
    }
    return n > 0 ? suma / n : 0.0;
}

// The weighted von Mises stress of the nodes with the threshold, from "TVMN"; false when refused.
bool von_mises_ponderada(Corrida& c, double umbral) {
    if (!valores_nudos(c, "TVMN")) return false;
    pondera_compresion(c, umbral);
    return true;
}

// Step 16: the reference values of an iteration; false when a query was refused.
bool valores_referencia(Corrida& c) {
    analysis::ParamsIsolineas& p = c.p;
    std::array<double, 1> d{};
    std::int32_t estado = 0;
    if (analysis::inf_desp(c.nudo, 1, "DY  ", estado, d) != 0) return false;
    c.DespR = d[0];
    estado_barra(kPanelPaso, "Valores de referencia e Histogramas");
    ++c.P;
    double resultado = 0.0;
    if (!principales(c) || !von_mises_ponderada(c, 0.0)) return false;
    c.TEVMMd = media_activos(c);
    HistogramaIso(c.participa, c.VECT, p.PORFILT, resultado, 1);
    if (!valores_nudos(c, "EDN ")) return false;
    HistogramaIso(c.participa, c.VECT, p.PORFILT, resultado, 2);
    estado_barra(kPanelPaso, "Valores para representación");
    c.componente = p.NUTEER;
    if (p.NUTEER == 9 && !von_mises_ponderada(c, -c.TEVMMd / 10.0)) return false;
    estado_barra(kPanelPaso, "Valores máx. mín. y med.");
    HistogramaIso(c.participa, c.VECT, p.PORFILT, resultado, 2);
    estado_barra(kPanelPaso, "Valores para el proceso optimización");
    const std::string_view ref = p.REFISO.recortado();
    if (ref == "TEVM-VMN") {
        c.componente = 9;
        if (!von_mises_ponderada(c, -c.TEVMMd / 10.0)) return false;
    } else if (ref == "EDN-VMN") {
        c.componente = 10;
        if (!valores_nudos(c, "EDN ")) return false;
    }
    estado_barra(kPanelPaso, "Valores máx. mín. y med.");
    bool primero = true;
    for (int e = 1; e <= c.ne; ++e) {
        if (c.participa[static_cast<std::size_t>(e - 1)] != 1) continue;
        for (int k = 1; k <= 4; ++k) {
            const double v = c.VECT[c.i(e, k)];
            c.VMAX = primero ? v : std::max(c.VMAX, v);
            c.VMIN = primero ? v : std::min(c.VMIN, v);
            primero = false;
        }
    }
    c.VMd = media_activos(c);
    if (ref == "TEVM-VMN") c.TEVMMd = c.VMd;
    return true;
}

// Step 17: row ITERISO of the history (the volume columns describe the step accepted before).
void escribe_historia(Corrida& c) {
    const int f = c.p.ITERISO;
    const double activos = std::max(c.Na, 1);
    const double valores[] = {100.0 - c.S,
                              c.R,
                              c.Rv,
                              c.p.ValRefIso,
                              c.VMd,
                              c.Q,
                              100.0 * c.O / activos,
                              100.0 * c.O / (4.0 * c.ne),
                              100.0 * c.Ov / activos,
                              100.0 * (c.O - c.Ov) / activos,
                              std::abs(c.DespR) * c.Vol,
                              c.TEVMMd * c.Vol,
                              c.R,
                              c.Q};
    for (int j = 1; j <= 14; ++j) c.historia(f, j) = static_cast<float>(valores[j - 1]);
}

// The stresses shown in the model window with the display component.
void muestra_tensiones(const Corrida& c) {
    if (ganchos_isolineas.muestra_magnitud) ganchos_isolineas.muestra_magnitud("TENS", c.componente, true);
}

void texto_volumen(const Corrida& c) {
    estado_barra(kPanelVolumen, "incRedV:" + f62(c.U) + "% /" + f62(c.p.MAXINCREDV) + "%" +
                                    ", RedV:" + f62(c.S) + "% /" + f62(c.p.MAXREDV) + "%");
}

// A step image: the model window as <folder>PONTREK_Opt_<clase>-<P in six digits>.png.
void guarda_paso(const Corrida& c, std::string_view clase) {
    if (c.carpeta.empty() || !ganchos_isolineas.guarda_imagen_modelo) return;
    char numero[16];
    std::snprintf(numero, sizeof numero, "%06d", c.P);
    static_cast<void>(ganchos_isolineas.guarda_imagen_modelo(c.carpeta + std::string(kCarpetaPasos) +
                                                             "_Opt_" + std::string(clase) + numero + ".png"));
}

void progreso(int iteracion, const Corrida& c) {
    if (ganchos_isolineas.dia_Progreso)
        ganchos_isolineas.dia_Progreso(iteracion, c.p.MITER, static_cast<float>(c.p.ValRefIso),
                                       static_cast<float>(100.0 - c.S), kEtiquetaProgreso);
}

// Step 24.2: the factors of the level and the counts of the nodes that change state.
void cambia_modulos(Corrida& c) {
    analysis::ParamsIsolineas& p = c.p;
    const double nivel = p.ValRefIso;
    c.O = c.Ov = c.Na = 0;
    for (int e = 1; e <= c.ne; ++e) {
        if (c.participa[static_cast<std::size_t>(e - 1)] != 1) continue;
        const std::array<double, 4> celda = {c.VECT[c.i(e, 1)], c.VECT[c.i(e, 2)], c.VECT[c.i(e, 3)],
                                             c.VECT[c.i(e, 4)]};
        for (int k = 1; k <= 4; ++k) {
            double& phi = c.factor(e, k);
            const double v = celda[static_cast<std::size_t>(k - 1)];
            if (v < nivel && phi > p.FACEMIN) {
                ++c.Ov;
                ++c.O;
            }
            if (v >= nivel && phi <= p.FACEMIN) ++c.O;
            if (phi > p.FACEMIN) ++c.Na;
            phi = std::max(p.FACEMIN, AreaSobreNivel(k, 1.0, 1.0, celda, nivel, kLadoMinimo));
        }
    }
    c.Vol = c.volumen();
}

// Whether every loaded node is still joined to a restrained node through material: two nodes of an
// element are joined along the element's side between them when both of their factors are active (an
// element that takes no part keeps its material on every side).
bool camino_cargas(const Corrida& c) {
    if (c.cargados.empty()) return true;
    std::vector<int> raiz(c.apoyo.size() + 1);
    for (std::size_t u = 0; u < raiz.size(); ++u) raiz[u] = static_cast<int>(u);
    const auto busca = [&](int u) {
        while (raiz[static_cast<std::size_t>(u)] != u)
            u = raiz[static_cast<std::size_t>(u)] =
                raiz[static_cast<std::size_t>(raiz[static_cast<std::size_t>(u)])];
        return u;
    };
    const int nu = static_cast<int>(c.apoyo.size());
    for (int e = 1; e <= c.ne; ++e) {
        const bool participa = c.participa[static_cast<std::size_t>(e - 1)] == 1;
        for (int k = 1; k <= 4; ++k) {
            const int k2 = k % 4 + 1;
            const int a = c.nudos[c.i(e, k)], b = c.nudos[c.i(e, k2)];
            if (a < 1 || a > nu || b < 1 || b > nu) continue;
            if (participa && !(c.activo(e, k) && c.activo(e, k2))) continue;
            raiz[static_cast<std::size_t>(busca(a))] = busca(b);
        }
    }
    std::vector<char> sostenida(raiz.size(), 0);
    for (int u = 1; u <= nu; ++u)
        if (c.apoyo[static_cast<std::size_t>(u - 1)] != 0) sostenida[static_cast<std::size_t>(busca(u))] = 1;
    return std::ranges::all_of(c.cargados,
                               [&](int u) { return sostenida[static_cast<std::size_t>(busca(u))] != 0; });
}

// The model nodes of the elements, the nodes loaded in the first load case and those restrained in the
// plane (DX or DY); false when a query failed.
bool lee_camino(Corrida& c) {
    const std::int32_t antes = store::estado_general.IESTADO;
    const model::EstadoModelo& m = model::estado_modelo;
    std::int32_t nne = 0;
    {
        std::array<double, 1> real{};
        std::array<store::Texto<4>, 1> texto{};
        std::array<std::int32_t, 1> n{};
        if (model::Inf_elems(1, "NNE ", n, real, texto) != 0) return false;
        nne = n[0];
    }
    if (nne < 4) return false;
    std::vector<std::int32_t> todos(static_cast<std::size_t>(c.ne) * static_cast<std::size_t>(nne));
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> vect{store::Texto<4>{"VECT"}};
    if (model::Inf_elems(1, "NUDS", todos, real, vect) != 0 || store::estado_general.IESTADO != antes)
        return false;
    c.nudos.assign(todos.begin(), todos.begin() + 4 * static_cast<std::ptrdiff_t>(c.ne));
    c.apoyo.assign(static_cast<std::size_t>(std::max(m.NU, 0)), 0);
    c.cargados.clear();
    std::vector<std::int32_t> gdl(static_cast<std::size_t>(std::max(m.NGDL, 2)));
    std::array<double, 6> fuerzas{};
    std::array<std::int32_t, 1> cargado{};
    std::array<store::Texto<4>, 1> texto{};
    std::array<char, 12> nombres{};
    for (int u = 1; u <= m.NU; ++u) {
        std::array<double, 3> xyz{};
        if (model::InfNudos(u, "REST", gdl, xyz, nombres) != 0) return false;
        c.apoyo[static_cast<std::size_t>(u - 1)] = static_cast<char>(gdl[0] == 1 || gdl[1] == 1);
        std::int32_t fallo = 0;
        cargado[0] = 0;
        model::InfCargas(u, 1, 0, "DCAN", cargado, fuerzas, texto, fallo);
        if (fallo != 0) return false;
        if (cargado[0] == 1 && std::ranges::any_of(fuerzas, [](double f) { return f != 0.0; }))
            c.cargados.push_back(u);
    }
    return store::estado_general.IESTADO == antes;
}

// Step 2: the reference node of the general parameter named by PGNUDOREF, 1..NU (else a warning and 1).
int nudo_referencia(const analysis::ParamsIsolineas& p) {
    int hallado = 0, indice = 0;
    store::Texto<4> tipo;
    double valor = 0.0;
    input::BusParamG(p.PGNUDOREF.recortado(), hallado, indice, tipo, valor);
    if (hallado != 1) return 1;
    const int nu = model::estado_modelo.NU;
    if (std::isfinite(valor) && valor >= 1.0 && valor <= nu) return static_cast<int>(valor);
    muestra("ATENCION_NoA", {std::string(mensaje_iso::kNudoRef) + fileio::texto_libre({valor}),
                             std::string(mensaje_iso::kNudoRef2)});
    return 1;
}

// Step 4: the step images' folder, the images folder's child "PONTREK", emptied; empty when there is no
// images folder or the child cannot be made again (message).
std::string carpeta_pasos() {
    const std::string_view raiz = store::ficheros.DIRIMG.recortado();
    if (raiz.empty()) return {};
    std::string carpeta(raiz);
    if (carpeta.back() != '/') carpeta += '/';
    carpeta += std::string(kCarpetaPasos) + "/";
    if (os::borra_carpeta_hija(raiz, kCarpetaPasos) != 0 || os::crea_carpeta(carpeta) != 0) {
        store::AVISOS("ATENCION_NoA", std::string(mensaje_iso::kCarpeta) + carpeta);
        return {};
    }
    return carpeta;
}

// The element data of a run (steps 5 and 8); false when a query failed.
bool lee_elementos(Corrida& c) {
    const std::int32_t antes = store::estado_general.IESTADO;
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> vect{store::Texto<4>{"VECT"}};
    return model::Inf_elems(1, "INFD", c.participa, real, vect) == 0 &&
           store::estado_general.IESTADO == antes;
}

bool lee_areas(Corrida& c) {
    const std::int32_t antes = store::estado_general.IESTADO;
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    for (int e = 1; e <= c.ne; ++e) {
        if (c.participa[static_cast<std::size_t>(e - 1)] != 1) continue;
        for (const auto& [orden, destino] :
             {std::pair<std::string_view, std::vector<double>*>{"AREA", &c.area}, {"ESPB", &c.espesor}}) {
            if (model::Inf_elems(e, orden, entero, real, texto) != 0 ||
                store::estado_general.IESTADO != antes)
                return false;
            (*destino)[static_cast<std::size_t>(e - 1)] = real[0];
        }
    }
    return true;
}

// Step 23: the level moved for this iteration; false for an unknown FUNREF (message, IESTADO 1).
bool mueve_nivel(Corrida& c) {
    analysis::ParamsIsolineas& p = c.p;
    const bool crecer = p.CRECER != 0;
    if (p.ITERISO == 1) {
        const std::string_view f = p.FUNREF.recortado();
        if (f == "medVRef") {
            c.VR = c.VMd;
        } else if (f == "maxVRef") {
            c.VR = c.VMAX;
        } else if (f == "medmaxN") {
            c.VR = (c.VMd + c.VMAX) / 2.0;
        } else {
            store::AVISOS("SEGUIR", mensaje_iso::kFunref);
            store::estado_general.IESTADO = 1;
            return false;
        }
        c.Lmax = std::max(p.FACMAXREF * c.VR, c.VMAX);
        c.X = p.FACINCVALREF * c.VR;
        c.Lmin = std::max(p.FACMINREF * c.VR, c.VMIN);
        c.W = p.ValRefIso;
        p.ValRefIso = crecer ? c.Lmax - c.X : c.Lmin + c.X;
        c.Q = crecer ? 0.0 : c.X;
        c.tope = crecer ? c.Lmax : c.VR - kHolguraReferencia * std::abs(c.VR);
    } else if (p.ITERISO % p.NUMITERR != 0) {
        p.ValRefIso += crecer ? -c.X : c.X;
        c.Q = crecer ? 0.0 : c.X;
    } else {
        c.W = p.ValRefIso - (p.ValRefIso - c.W) * p.FRACR;
        p.ValRefIso = c.W;
        c.Q = crecer ? 0.0 : c.X;
    }
    // a level that removes material never rises past the reference value: material that works at it
    // stays (a uniform field, every node at the reference, keeps all of its material)
    p.ValRefIso = std::min(p.ValRefIso, c.tope);
    p.NREINT = 0;
    return true;
}

enum class Fin { seguir, final, salida };  // next iteration; step 29; step 30

// The moduli changed from the last accepted step (FACNODANT) at the level ValRefIso, and the step's
// volume changes: R of the last accepted volume, Rv of the initial one, U the one the settings limit
// (INCREDVA), S the reduction so far.
void mide_paso(Corrida& c) {
    analysis::ParamsIsolineas& p = c.p;
    p.FACNODISO = p.FACNODANT;
    cambia_modulos(c);
    c.R = 100.0 * (c.Vf - c.Vol) / c.Vf;
    c.Rv = 100.0 * (c.Vf - c.Vol) / c.V0;
    c.U = p.INCREDVA != 0 ? c.R : c.Rv;
    c.S = 100.0 * (1.0 - c.Vol / c.V0);
}

// A step whose volume change is still beyond MAXINCREDV after its retries (its load path kept) is cut to
// the largest change the settings allow: for the field of this iteration the moduli follow the area of
// each cell above the level, so the change grows with the level and steadily (in steps of the finest cell
// AreaSobreNivel tells apart), and the level where it reaches the limit is sought by bisection between the
// one tried and the bound on the other side (Lmin when the step removes too much, the top when it adds too
// much). False, the step as tried, when even that bound stays beyond the limit, or the cut step changes no
// volume (a limit of 0, or the least change the level can make already beyond it) or cuts the load path.
bool recorta(Corrida& c) {
    analysis::ParamsIsolineas& p = c.p;
    const bool quita = c.U > 0.0;  // the step removes too much material (else it adds too much)
    const auto dentro_del_limite = [&](double nivel) {
        p.ValRefIso = nivel;
        mide_paso(c);
        return quita ? c.U <= p.MAXINCREDV : c.U >= -p.MAXINCREDV;
    };
    const double probado = p.ValRefIso;
    double fuera = probado, dentro = quita ? c.Lmin : std::min(c.Lmax, c.tope);
    if (dentro_del_limite(dentro)) {
        for (int k = 0; k < kBiseccionesNivel && std::abs(fuera - dentro) > 1e-12 * std::abs(fuera); ++k) {
            const double medio = 0.5 * (fuera + dentro);
            (dentro_del_limite(medio) ? dentro : fuera) = medio;
        }
        if (dentro_del_limite(dentro) && std::abs(c.U) <= p.MAXINCREDV && c.U != 0.0 && camino_cargas(c))
            return true;
    }
    static_cast<void>(dentro_del_limite(probado));  // the step as tried, for the message that refuses it
    return false;
}

// A step that still cuts the load path after its last retry (or whose volume change no level brings
// within MAXINCREDV) is refused and said: the factors go back to the last accepted step, and the run ends
// with them.
Fin rechaza(Corrida& c, bool corta) {
    analysis::ParamsIsolineas& p = c.p;
    p.FACNODISO = p.FACNODANT;
    c.Vol = c.Vf;
    c.S = 100.0 * (1.0 - c.Vol / c.V0);
    const std::string motivo =
        corta ? std::string(mensaje_iso::kCortaCamino)
              : std::string(mensaje_iso::kCambioExcesivo) + sin_blancos(f62(std::abs(c.U))) +
                    std::string(mensaje_iso::kMayorQue) + sin_blancos(f62(p.MAXINCREDV)) + " %";
    muestra("ATENCION_NoA", {std::string(mensaje_iso::kPasoRechazado) + std::to_string(p.ITERISO) + motivo,
                             std::string(mensaje_iso::kSeQueda)});
    p.fin_corrida = corta ? kFinIsoCamino : kFinIsoCambio;
    return Fin::final;
}

// Steps 24 to 28 of one iteration after the level moved.
Fin cambia_y_acepta(Corrida& c) {
    analysis::ParamsIsolineas& p = c.p;
    std::int32_t& iestado = store::estado_general.IESTADO;
    for (;;) {
        estado_barra(kPanelNivel,
                     std::string(p.REFISO.recortado()) + ", VRef0: (" + std::string(p.FUNREF.recortado()) +
                         "):" + fileio::edita_g(c.VR, 12, 3) + ", ValRefIso:" +
                         fileio::edita_g(p.ValRefIso, 12, 3) + "/" + fileio::edita_g(c.Lmax, 12, 3));
        estado_barra(kPanelPaso, "Cambio de módulos de elasticidad ...");
        mide_paso(c);
        texto_volumen(c);
        if (p.ITERISO % p.INCREPREDV == 0) muestra_tensiones(c);
        progreso(p.ITERISO, c);
        if (iestado != 0) return Fin::final;
        // a step is accepted within the volume change the settings allow and with every load still
        // carried to a support; otherwise the level is corrected and the step tried again, and after the
        // last retry a step too large is cut to the change allowed, one that cuts the load path refused
        const bool corta = !camino_cargas(c);
        if (std::abs(c.U) <= p.MAXINCREDV && !corta) break;
        if (p.NREINT >= p.MITERREDV) {
            if (corta || !recorta(c)) return rechaza(c, corta);
            break;
        }
        ++p.NREINT;
        const double correccion = c.X * p.FACITERREDV;
        if (corta || c.U > p.MAXINCREDV) {
            c.Q -= correccion;
            p.ValRefIso = std::max(c.Lmin, p.ValRefIso - correccion);
        } else {
            c.Q += correccion;
            p.ValRefIso = std::min({p.ValRefIso + correccion, c.Lmax, c.tope});
        }
    }
    // 25: accepted
    for (int f = 1; f <= p.MITER; ++f) c.historia(f, 13) = c.historia(f, 14) = 0.0f;
    c.cambiaron = p.FACNODANT != p.FACNODISO;
    p.FACNODANT = p.FACNODISO;
    c.Vf = c.Vol;
    estado_barra(kPanelPaso, "Representación ...");
    if (p.ITERISO % p.INCREPMATE == 0 && ganchos_isolineas.muestra_magnitud)
        ganchos_isolineas.muestra_magnitud("MATE", -1, true);
    texto_volumen(c);
    // 26: a layout still changing goes on without the stop test
    const float cambio = static_cast<float>(100.0 * c.O / std::max(c.Na, 1));
    if (cambio > p.MAXCAMBIO && c.O > 0 && p.ITERC < p.MITERC) {
        if (p.ITERC >= 1) c.historia(p.ITERC, kColumnasHistoria) = cambio;
        return Fin::seguir;
    }
    // 27: settled
    for (int f = 1; f <= p.MITER; ++f) c.historia(f, kColumnasHistoria) = 0.0f;
    p.ITERC = 0;
    estado_barra(kPanelPaso, "Guarda imágenes ...");
    if (p.IMAGENESOPTIMISO != 0 && p.ITERISO % p.INCREPMATE == 0) guarda_paso(c, "M-");
    // 28: the stop test
    if (p.CRECER != 0) {
        if (c.Lmin < p.ValRefIso) {
            p.ITERVR = 0;
            p.ValRefIso = std::max(p.ValRefIso - c.X, c.Lmin);
            return Fin::seguir;
        }
        if (c.N >= p.MITERREDV) {
            p.fin_corrida = kFinIsoNivel;
            return Fin::final;
        }
        p.ValRefIso = c.Lmin;
        ++c.N;
        c.X = 0.0;
        return Fin::seguir;
    }
    if (!c.cambiaron && p.ValRefIso >= c.tope) {
        // the level held at the reference value changed nothing: the next analysis would be this one
        p.fin_corrida = kFinIsoEstable;
        return Fin::final;
    }
    if (c.S <= p.MAXREDV && p.ValRefIso < c.Lmax) {
        p.ITERVR = 0;
        return Fin::seguir;
    }
    p.fin_corrida = c.S > p.MAXREDV ? kFinIsoReduccion : kFinIsoNivel;
    return Fin::final;
}

// The final report on the listing: why the run ended, the volumes, every element's nodal factors and
// the results of the final analysis; the outcome kept for the batch result line.
void informe_final(Corrida& c, int iteraciones) {
    analysis::ParamsIsolineas& p = c.p;
    c.Vol = c.volumen();
    p.volumen_inicial = c.V0;
    p.volumen_final = c.Vol;
    const std::int32_t u = store::ficheros.IUSAL;
    if (u <= 0 || !fileio::conectada(u)) return;
    const auto linea = [u](const std::string& t) { static_cast<void>(fileio::escribe_registro(u, t)); };
    const std::string titulo(mensaje_iso::kTituloListado);
    for (const std::string& t :
         {std::string(), std::string(), " " + titulo, " " + std::string(titulo.size() - 1, '='),
          std::string(),
          " " + std::string(mensaje_iso::kFin) +
              std::string(mensaje_iso::kFines[static_cast<std::size_t>(
                  std::clamp<std::int32_t>(p.fin_corrida, 0, std::ssize(mensaje_iso::kFines) - 1))]),
          " " + std::string(mensaje_iso::kIteraciones) + std::to_string(iteraciones),
          " " + std::string(mensaje_iso::kVolumenInicial) + fileio::edita_e(c.V0, 14, 6),
          " " + std::string(mensaje_iso::kVolumenFinal) + fileio::edita_e(c.Vol, 14, 6) + " (" +
              sin_blancos(fileio::edita_f(100.0 * c.Vol / c.V0, 8, 3)) +
              std::string(mensaje_iso::kDelInicial),
          std::string(), " " + std::string(mensaje_iso::kTituloFactores),
          std::string(mensaje_iso::kCabeceraFactores)})
        linea(t);
    for (int e = 1; e <= c.ne; ++e) {
        if (c.participa[static_cast<std::size_t>(e - 1)] != 1) continue;
        std::string t = fileio::edita_i(e, 10);
        double suma = 0.0;
        for (int k = 1; k <= 4; ++k) {
            t += fileio::edita_f(c.factor(e, k), 12, 6);
            suma += c.factor(e, k);
        }
        linea(t + fileio::edita_f(suma / 4.0, 12, 6));
    }
    listings::opciones_listado.LISRES = 1;
    listings::KORVRE();
}

// Steps 11 to 28 repeated; what ends them.
Fin itera(Corrida& c) {
    analysis::ParamsIsolineas& p = c.p;
    std::int32_t& iestado = store::estado_general.IESTADO;
    for (;;) {
        std::int32_t h = 0, m = 0, s = 0, ms = 0;
        store::CRONO("TIEMPO", h, m, s, ms);
        estado_barra(kPanelTiempo, "T-CPU: " + fileio::edita_i(h, 3) + ":" + fileio::edita_i(m, 2) + ":" +
                                       fileio::edita_i(s, 2) + "." + fileio::edita_i(ms, 3));
        int hueco = 0, posicion = 0;
        static_cast<void>(store::HUECO("E", hueco, posicion));
        estado_barra(kPanelHueco, "huecoMD = " + f62(100.0 * hueco / store::palabras_zona()) + "% /" +
                                      std::to_string(store::palabras_zona()));
        if (hueco < kMinimoHueco && store::COMPAD() != 0) return Fin::salida;
        if (p.ITERISO + 1 > p.MITER) {
            p.fin_corrida = kFinIsoIteraciones;
            return Fin::final;
        }
        ++p.ITERISO;
        ++p.ITERC;
        ++p.ITERVR;
        analysis::KORVAN("OPT_ISO");
        int iavis = 0;  // a failed module ends the road (IESTADO 1); plane groups are not reported
        ++control::estado_procesador.n_analisis;
        analysis::KORVAN_EJEC(iavis);
        if (iestado != 0) return Fin::final;
        analysis::estado_analisis.HAYRES = 1;  // this iteration's results, for the model window
        if (!valores_referencia(c)) {
            iestado = 1;
            return Fin::salida;
        }
        estado_barra(kPanelPaso, "Representación de funciones ...");
        escribe_historia(c);
        DibFunsOptimIso("TODO");
        const bool periodo = p.ITERISO == 1 || p.ITERISO % p.INCREPVALS == 0;
        if (periodo) muestra_tensiones(c);
        texto_volumen(c);
        if (p.IMAGENESOPTIMISO != 0 && periodo) guarda_paso(c, "T-");
        progreso(p.ITERISO, c);
        if (iestado != 0) return Fin::final;
        estado_barra(kPanelIteracion, "Iter:" + std::to_string(p.ITERISO) + ", iterC:" +
                                          std::to_string(p.ITERC) + ", iterVR:" + std::to_string(p.ITERVR) +
                                          ", CambioN:" + f62(100.0 * c.O / std::max(c.Na, 1)) + "%");
        if (!mueve_nivel(c)) return Fin::salida;
        const Fin f = cambia_y_acepta(c);
        if (f != Fin::seguir) return f;
    }
}

}  // namespace

// OptIsolineas = OPTimización por ISOLINEAS: the isoline method on the loaded plane-element model.
// Store:   reads the model and the results through the queries; may compact the store (COMPAD).
// Blocks:  ParamsIsolineas: ISOACTIVA, FACNODISO and FACNODANT only during the run; DIBISO, DIBMATERIAL
//          set during it and cleared at its end; ITERISO (MITER at the end, the iterations run in
//          EstadoIsolineas), ITERC, ITERVR, NREINT,
//          ValRefIso, FACEINI, HISTISO and HISTOGISO kept for the graphs. IESTADO 1 after a failure.
// Notes:   a run without any taking-part element (initial volume 0) stops with a message; a reference
//          node outside 1..NU is warned about and node 1 taken. A refused query or a store that cannot
//          be compacted ends the run without the final analysis; a stop or a failed analysis goes to
//          the final step without it. Step images: images folder + "PONTREK/" (emptied at the start).
void OptIsolineas() {
    analysis::ParamsIsolineas& p = analysis::params_isolineas;
    std::int32_t& iestado = store::estado_general.IESTADO;
    GanchosIsolineas& h = ganchos_isolineas;
    store::ConfBarraEstado(2);
    std::int32_t hh = 0, mm = 0, ss = 0, ms = 0;
    store::CRONO("INICIO", hh, mm, ss, ms);
    Corrida c;
    c.ne = model::estado_modelo.NE;
    c.nudo = nudo_referencia(p);
    store::Texto<4> magnitud{"GEOM"};
    std::int32_t componente = 0;
    if (h.lee_magnitud) h.lee_magnitud(magnitud, componente);
    p.DIBISO = 1;
    p.DIBMATERIAL = 1;
    if (p.IMAGENESOPTIMISO != 0) c.carpeta = carpeta_pasos();
    const auto termina = [&] {  // step 30
        std::vector<double>().swap(p.FACNODISO);
        std::vector<double>().swap(p.FACNODANT);
        p.ISOACTIVA = 0;
        p.DIBISO = 0;
        p.DIBMATERIAL = 0;
        if (h.muestra_magnitud) h.muestra_magnitud(magnitud.vista(), componente, false);
    };
    const auto n4 = static_cast<std::size_t>(std::max(c.ne, 0)) * 4;
    c.participa.assign(static_cast<std::size_t>(std::max(c.ne, 0)), 0);
    c.VECT.assign(n4, 0.0);
    c.sig1.assign(n4, 0.0);
    c.sig2.assign(n4, 0.0);
    c.area.assign(c.participa.size(), 0.0);
    c.espesor.assign(c.participa.size(), 0.0);
    if (c.ne < 1 || !lee_elementos(c)) {
        iestado = 1;
        return termina();
    }
    p.FACNODISO.assign(n4, 1.0);
    p.ISOACTIVA = 1;
    p.HISTISO.assign(static_cast<std::size_t>(p.MITER) * kColumnasHistoria, 0.0f);
    p.HISTOGISO.fill(0.0f);
    p.ITERISO = p.ITERC = p.ITERVR = p.NREINT = 0;
    estado_isolineas.iteraciones = -1;
    DibFunsOptimIso("TODO");
    if (p.CRECER != 0) {
        p.FACEINI = 1.05 * p.FACEMIN;
        std::ranges::fill(p.FACNODISO, p.FACEINI);
    }
    p.FACNODANT = p.FACNODISO;
    if (!lee_areas(c) || !lee_camino(c)) {
        iestado = 1;
        return termina();
    }
    c.Vol = c.V0 = c.volumen();
    if (!(c.V0 > 0.0) || !std::isfinite(c.V0)) {
        store::AVISOS("ATENCION_NoA", mensaje_iso::kSinElementos);
        iestado = 1;
        return termina();
    }
    c.Vf = c.Vol;
    p.fin_corrida = 0;
    progreso(0, c);
    if (iestado != 0) return termina();
    const Fin fin = itera(c);
    if (fin == Fin::final) {  // step 29
        const int iteraciones = p.ITERISO;
        estado_isolineas.iteraciones = iteraciones;
        p.ITERISO = p.MITER;
        progreso(p.MITER + 1, c);
        if (iestado == 0) {
            analysis::KORVAN("OPT_ISO");
            int iavis = 0;
            ++control::estado_procesador.n_analisis;
            analysis::KORVAN_EJEC(iavis);
            if (iestado == 0) analysis::estado_analisis.HAYRES = 1;
            if (h.PreprocesoModelo) h.PreprocesoModelo();
            if (iestado == 0) informe_final(c, iteraciones);
        }
    }
    termina();
}

// AreaSobreNivel = AREA SOBRE el NIVEL: the area of quarter k of a cell that lies above a level.
//   k     [in] the quarter, 1..4 (quarter k holds the cell's corner k)
//   w, h  [in] the quarter's size; celda [in] the values (a, b, c, d) at the cell's corners 1..4 (counter-
//              clockwise), bilinear inside; nivel [in] the level; smin [in] the smallest size bisected
// Returns: 0 .. w h: w h when the level lies below every corner, 0 above every corner; otherwise the sum
//          over the four quarters of quarter k (sizes w/2, h/2); a mixed cell at the smallest size gives 0.
// Notes:   never above the exact area of a bilinear field; with w = h = 1 and smin 0.1 the finest cells
//          tested are sixty-fourths of the quarter.
double AreaSobreNivel(int k, double w, double h, const std::array<double, 4>& celda, double nivel,
                      double smin) {
    VERIFICA(k >= 1 && k <= 4, "quarter 1..4");
    const auto [menor, mayor] = std::ranges::minmax(celda);
    if (nivel < menor) return w * h;
    if (nivel > mayor) return 0.0;
    if (!(w > smin && h > smin)) return 0.0;
    const auto [a, b, cc, d] = celda;
    const double t = (a + b + cc + d) / 4.0;
    const std::array<std::array<double, 4>, 4> cuartos = {{{a, (a + b) / 2, t, (a + d) / 2},
                                                           {(a + b) / 2, b, (b + cc) / 2, t},
                                                           {t, (b + cc) / 2, cc, (cc + d) / 2},
                                                           {(a + d) / 2, t, (cc + d) / 2, d}}};
    const std::array<double, 4>& q = cuartos[static_cast<std::size_t>(k - 1)];
    double suma = 0.0;
    for (int i = 1; i <= 4; ++i) suma += AreaSobreNivel(i, w / 2, h / 2, q, nivel, smin);
    return suma;
}

// HistogramaIso = HISTOGRAMA de ISOlineas: one row of HISTOGISO from the nodal values.
//   participa [in] FLAGINFD (NE); valores [in] NE x 4 nodal values by columns; porcentaje [in] PORFILT
//   resultado [in,out] the upper bound of the first class whose cumulative % reaches porcentaje (kept
//             when none does); fila [in] 1 or 2
// Blocks:  reads NDIVH, REPFICT, FACEMIN, FACNODISO (active nodes; every node when it is not there);
//          writes row fila of HISTOGISO (% of the counted nodes per class).
// Notes:   the range starts from 0 (vmin <= 0 <= vmax); class width l = (vmax - vmin)/(NDIVH - 1), upper
//          bounds l/2, 3l/2, ...; values above the last bound are not counted.
void HistogramaIso(std::span<const std::int32_t> participa, std::span<const double> valores,
                   double porcentaje, double& resultado, int fila) {
    analysis::ParamsIsolineas& p = analysis::params_isolineas;
    VERIFICA(fila == 1 || fila == 2, "histogram row 1 or 2");
    const int ne = static_cast<int>(participa.size());
    const int n = std::clamp(p.NDIVH, 2, 100);
    const bool con_factores = std::ssize(p.FACNODISO) >= 4LL * ne;
    const auto tomado = [&](int e, int k) {
        if (participa[static_cast<std::size_t>(e - 1)] != 1) return false;
        return p.REPFICT != 0 || !con_factores || analysis::factor_nodal(p.FACNODISO, ne, e, k) > p.FACEMIN;
    };
    const auto valor = [&](int e, int k) {
        return valores[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(ne) +
                       static_cast<std::size_t>(e - 1)];
    };
    double vmin = 0.0, vmax = 0.0;
    for (int e = 1; e <= ne; ++e)
        for (int k = 1; k <= 4; ++k)
            if (tomado(e, k)) {
                vmin = std::min(vmin, valor(e, k));
                vmax = std::max(vmax, valor(e, k));
            }
    const double l = (vmax - vmin) / (n - 1);
    std::array<int, 100> cuenta{};
    int contados = 0;
    for (int e = 1; e <= ne; ++e)
        for (int k = 1; k <= 4; ++k) {
            if (!tomado(e, k)) continue;
            for (int j = 1; j <= n; ++j)
                if ((j - 0.5) * l >= valor(e, k)) {
                    ++cuenta[static_cast<std::size_t>(j - 1)];
                    ++contados;
                    break;
                }
        }
    for (int j = 1; j <= 100; ++j) p.HISTOGISO[static_cast<std::size_t>(2 * (j - 1) + fila - 1)] = 0.0f;
    double acumulado = 0.0;
    bool hallado = false;
    for (int j = 1; j <= n; ++j) {
        const double por = 100.0 * cuenta[static_cast<std::size_t>(j - 1)] / std::max(contados, 1);
        p.HISTOGISO[static_cast<std::size_t>(2 * (j - 1) + fila - 1)] = static_cast<float>(por);
        acumulado += por;
        if (!hallado && acumulado >= porcentaje) {
            resultado = (j - 0.5) * l;
            hallado = true;
        }
    }
}

}  // namespace heuristica
