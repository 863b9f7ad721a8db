// espacio_diseno.cpp: the design space of a two-variable genetic-algorithm problem: the objective over
// X1 and X2 evaluated on a 100 x 100 grid (on request, kept for repaints) and drawn as a 3-D surface.
// Called by the frame's redraw of the design-space window; calls the GA's evaluation of an individual
// (evalua_individuo_ag), the pending-message pump and the kit's presentation graphics.
// Blocks: EspacioDisenoAG; reads ParamsAG.NPARAM; ParamsAG and EstadoPenalAG are put back as they were.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/ganchos.h"
#include "store/mensajes.h"
#include "view3d/view3d.h"

namespace graphs {

EspacioDisenoAG espacio_diseno_ag;

void reinicia_espacio_diseno() { espacio_diseno_ag = {}; }

namespace {

constexpr std::int32_t kGrisSuperficie = 131 + 256 * 131 + 65536 * 131;
constexpr int kColorTextos = 255, kColorMarco = 240;

// 1 while the grid is being computed: a repaint that the pump brings meanwhile draws nothing.
bool calculando = false;

void evalua(int j, std::span<double> VD, double& F) {
    double FOBJ = 0, PT = 0, PE = 0, PD = 0, PU = 0;
    std::int32_t FEAS = 0;
    evalua_individuo_ag(j, VD, F, FOBJ, PT, PE, PD, PU, FEAS);
}

}  // namespace

// CalculaEspacioDiseno = CALCULA el ESPACIO de DISEÑO: z(i, j) = min(|F|, 20000) of the design whose
// first five parameters are X1 = 0.35 i and last five X2 = 0.35 j, F the GA's penalised objective.
// Store:   none. Blocks: writes EspacioDisenoAG (grid, least and largest z, calculado 1); ParamsAG and
//          EstadoPenalAG are restored, so the run's evaluation and violation counts stay as they were.
// Returns: 0 done; 1 NPARAM other than 10 (ATENCION message, the kept grid dropped), or a computation
//          already under way.
// Notes:   the frame's pending messages are handled after every 100 evaluations.
int CalculaEspacioDiseno() {
    EspacioDisenoAG& g = espacio_diseno_ag;
    if (calculando) return 1;
    const std::int32_t nparam = heuristica::params_ag.NPARAM;
    if (nparam != kParametrosEspacio) {
        g = {};
        store::AVISOS("ATENCION", std::string(kEspacioParametros) + std::to_string(nparam));
        return 1;
    }
    const heuristica::ParamsAG parametros = heuristica::params_ag;
    const heuristica::EstadoPenalAG penal = heuristica::estado_penal_ag;
    calculando = true;
    std::vector<float> z(static_cast<std::size_t>(kLadoEspacio * kLadoEspacio));
    float zmin = 0.0f, zmax = 0.0f;
    std::array<double, kParametrosEspacio> VD{};
    for (int i = 1; i <= kLadoEspacio; ++i) {
        const double x1 = i * static_cast<double>(kMaximoEspacio) / kLadoEspacio;
        for (int j = 1; j <= kLadoEspacio; ++j) {
            const double x2 = j * static_cast<double>(kMaximoEspacio) / kLadoEspacio;
            std::fill(VD.begin(), VD.begin() + kParametrosEspacio / 2, x1);
            std::fill(VD.begin() + kParametrosEspacio / 2, VD.end(), x2);
            double F = 0.0;
            evalua(i, VD, F);
            const float v = static_cast<float>(std::min(std::abs(F), static_cast<double>(kTopeEspacio)));
            z[static_cast<std::size_t>((j - 1) * kLadoEspacio + i - 1)] = v;
            zmin = i == 1 && j == 1 ? v : std::min(zmin, v);
            zmax = i == 1 && j == 1 ? v : std::max(zmax, v);
        }
        if (store::ganchos.ProcesaMensajesPendientes) store::ganchos.ProcesaMensajesPendientes();
    }
    heuristica::params_ag = parametros;
    heuristica::estado_penal_ag = penal;
    calculando = false;
    g.z = std::move(z);
    g.zmin = zmin;
    g.zmax = zmax;
    g.calculado = 1;
    return 0;
}

// EspacioDiseno = ESPACIO de DISEÑO: the kept grid drawn (computed first when none is kept) over
// 0..35 both ways; nothing while the grid is being computed.
void EspacioDiseno() {
    if (calculando) return;
    if (espacio_diseno_ag.calculado == 0 && CalculaEspacioDiseno() != 0) return;
    const EspacioDisenoAG& g = espacio_diseno_ag;
    DibEspacioDiseno(g.z, 0.0f, kMaximoEspacio, 0.0f, kMaximoEspacio, g.zmin, g.zmax, kLadoEspacio,
                     kLadoEspacio);
}

// DibEspacioDiseno = DIBuja el ESPACIO de DISEÑO: the grid as a grey 3-D surface in the current window,
// view rotation 0 and elevation 22.5, titles "Espacio de diseño", "Variable X1", "Variable X2",
// "Función objetivo", the window cleared to the graph background first.
//   z [in] nx x ny values, x index fastest; ranges [in] of x, y and z; nx, ny [in] >= 2 to draw a surface
void DibEspacioDiseno(std::span<const float> z, float xmin, float xmax, float ymin, float ymax, float zmin,
                      float zmax, int nx, int ny) {
    kit::inicia_pg({kit::TipoGrafico::superficie, 513, 1, nx, ny, true, "G"});
    kit::borra_pg(view3d::paleta.FondoF.compuesto);
    kit::rangos_pg(xmin, xmax, ymin, ymax, zmin, zmax);
    kit::area_pg(0.1f, 0.9f, 0.1f, 0.9f);
    kit::vista_pg(0.0f, 22.5f);
    kit::color_entrada_pg(kColorTextos);
    kit::fuente_pg(0);
    kit::titulo_pg(kit::TituloPg::principal, "Espacio de diseño", 0.5f, "C");
    kit::titulo_pg(kit::TituloPg::x, "Variable X1", 0.6f, "C");
    kit::titulo_pg(kit::TituloPg::y, "Variable X2", 0.6f, "C ");
    kit::titulo_pg(kit::TituloPg::z, "Función objetivo", 0.8f, "CV");
    kit::estilo_superficie_pg(4, kGrisSuperficie);
    kit::color_entrada_pg(kColorMarco);
    kit::marco_pg();
    kit::numeracion_pg(-45.0f, -45.0f);
    kit::eje_pg('x', "NT");
    kit::numeracion_pg(45.0f, 45.0f);
    kit::eje_pg('y', "NT");
    kit::numeracion_pg(0.0f, 0.0f);
    kit::eje_pg('z', "NT");
    kit::superficie_pg(z, {});
    kit::termina_pg();
}

}  // namespace graphs
