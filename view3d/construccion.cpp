// view3d/construccion.cpp: the display model from the analysis model (CreaModeloDibujo): the points of
// the shown nodes (LNUDOS), the lines and polygons of the shown elements group by group (MELEKG, LEELKG),
// the automatic colour ranges of nodes and elements (LeelK1) and the model box. Called by PreparaModelo
// and, later, by "Mostrar lo seleccionado"; calls the model and result queries, LEEKEL, the colour
// classes, the store and the message routines.
// Store:   reads COOR, NUDI, IGRU, IEnn, EPRE, PROM, PROE, DEnn, ESnn, TEnn, TNnn (engine prefix), REST
//          (program prefix), LINU, LIEL (deleted after use); creates the display arrays ("########").
// Blocks:  reads SeleccionRaton (MagMostrada, RecalcCaja), EstadoModelo, EstadoAnalisis.HAYRES,
//          Capacidades, ParamsIsolineas (DIBMATERIAL, FACNODISO: "MATE" of plane elements during an isoline
//          run); reads and writes AjustesDibujo; writes IESTADO on failure.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/motor.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"
#include "view3d/seleccion.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

namespace {

namespace m = mensaje_dibujo;

inline constexpr store::Nombre kRest{"REST"};   // restrictions of a design problem (program prefix)
constexpr int kColumnasMaterial = 8;            // PROM columns CompMate may name
constexpr int kColumnasPropiedad = 22;          // PROE columns CompProp may name
constexpr int kMaxVertices = 8;                 // boundary vertices of a polygon
constexpr float kLimiteValores = 1000.0f;       // labels: 1 decimal from this magnitude
constexpr float kLimitePropiedades = 10000.0f;  // the same for section properties

// The design problem's restriction query through the frame's hook; without one nothing is answered.
int inf_rests(std::string_view orden, std::int32_t argumento, std::int32_t& entero, double& real) {
    if (!ganchos_vista.inf_rests) return 1;
    return ganchos_vista.inf_rests(argumento, orden, entero, real);
}

// The per-case or per-group array name of a base and a number ("DE01"); base + "??" when NOMBRE refuses
// the number (its record is in the errors file), which no array bears.
std::string nombre_de(std::string_view base, int n) {
    std::string r(4, ' ');
    if (n < 0 || store::NOMBRE(base, n, r) != 0) return std::string(base.substr(0, 2)) + "??";
    return std::string(store::recorta(r));
}

// A text with a name written into its first parentheses ("(    )" -> "(ES03)").
std::string con_nombre(std::string_view texto, std::string_view nombre) {
    std::string t(texto);
    const std::size_t i = t.find('(');
    if (i != std::string::npos)
        t.replace(i + 1, std::min(nombre.size(), std::size_t{4}), nombre.substr(0, 4));
    return t;
}

// The failure of a build step: the step's message shown, the failure flag raised.
int falla(std::string_view modo, const std::string& texto) {
    store::AVISOS(modo, texto);
    return 1;
}

bool es(std::string_view q, std::string_view palabra) { return store::iguales(q, palabra); }
bool colorea_por_valor(std::string_view q) {
    return es(q, "MATE") || es(q, "PROP") || es(q, "ESFU") || es(q, "TENS") || es(q, "REST");
}
int numero_casos() {
    const auto& mo = model::estado_modelo;
    return mo.NECS + mo.NECC + mo.NECE;
}
bool modelo_plano() { return model::estado_modelo.HAYEPTP != 0 || model::estado_modelo.HAYEPDP != 0; }

// Whether a node (element) is in the drawn set; with no selection table every one is.
// A sorted list free of repeats of an optional integer list of the store (empty when absent).
std::vector<std::int32_t> lista_ordenada(std::string_view nombre, bool& existe) {
    existe = store::EXISTE_B(nombre);
    if (!existe) return {};
    const auto v = store::vista<std::int32_t>(nombre);
    std::vector<std::int32_t> l(v.begin(), v.end());
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
    return l;
}
bool en_lista(const std::vector<std::int32_t>& l, bool existe, std::int32_t n) {
    return !existe || std::binary_search(l.begin(), l.end(), n);
}

// Creates (zero-filled, shared prefix) the arrays of a family with their shapes; 1 when the store failed.
struct Forma {
    std::string_view nombre, tipo;
    int nc;
};
int crea_familia(std::span<const Forma> formas, int filas) {
    const store::PrefijoPrestado compartido("####", "####");
    if (compartido.estado() != 0) return 1;
    for (const Forma& f : formas) {
        int posicion = 0;
        if (store::CREA_C(f.nombre, f.tipo, filas, f.nc, 1, posicion) != 0) return 1;
    }
    return 0;
}
// Trims a family to its count (deleting it when the count is 0); 1 when the store failed.
int recorta_familia(std::span<const Forma> formas, int capacidad, int cuenta) {
    for (const Forma& f : formas) {
        if (!store::EXISTE_B(f.nombre)) continue;
        if (cuenta == 0) {
            if (store::BORRA(f.nombre) != 0) return 1;
        } else if (cuenta < capacidad && store::REDUCE(f.nombre, capacidad - cuenta, 0, 0) != 0) {
            return 1;
        }
    }
    return 0;
}

constexpr std::array<Forma, 8> kFormaPuntos = {{{kEpun, "A8", 2},
                                                {kNupu, "E", 1},
                                                {kCpun, "R", 3},
                                                {kCopc, "R", 3},
                                                {kPuvi, "L", 1},
                                                {kItpu, "E", 1},
                                                {kIcpu, "E", 1},
                                                {kIepu, "R", 1}}};
constexpr std::array<Forma, 6> kFormaLineas = {
    {{kLins, "E", 3}, {kElin, "A8", 3}, {kItli, "E", 1}, {kIcli, "E", 2}, {kIeli, "R", 1}, {kVali, "R", 2}}};
constexpr std::array<Forma, 4> kFormaPoligonos = {
    {{kInpo, "E", 6}, {kEpol, "A8", 2}, {kIcpo, "E", 9}, {kVapo, "R", 9}}};
constexpr std::array<Forma, 1> kFormaVertices = {{{kIpol, "E", 1}}};

// The largest free room of the store in 4-byte words (0 when none).
std::int64_t hueco_palabras() {
    int cuenta = 0, posicion = 0;
    if (store::HUECO("E", cuenta, posicion) != 0) return 0;
    return std::max(cuenta, 0);
}

// The colour of a value's class in the current range.
std::int32_t color_de_valor(float v) {
    const AjustesDibujo& a = ajustes_dibujo;
    std::int32_t color = 0, clase = 0;
    ClaseColor(v, color, clase, a.LimitesClases, a.ColorClase, a.NumeroColoresRango, a.ModoColor);
    return color;
}

// The extremes of the values of an automatic range (the first value sets both).
struct Extremos {
    bool hay = false;
    double maximo = 0.0, minimo = 0.0;
    void suma(double v) {
        if (!hay) {
            maximo = minimo = v;
            hay = true;
        }
        maximo = std::max(maximo, v);
        minimo = std::min(minimo, v);
    }
};

// ---------------------------------------------------------------------------------------------------
// Points
// ---------------------------------------------------------------------------------------------------

// What the node walk reads, looked up once.
struct DatosNudos {
    std::vector<std::int32_t> nudi;
    std::vector<double> coor;  // NU x 3, column-major
    int nu = 0;
    std::vector<double> tn;  // TNnn of the shown case (empty: none)
    int tn_k = 0;
    bool hay_desplazamientos = false;
};

// The value of a node for DESP, FUNU, REAC or TENS (hay false when the node shows no value).
double valor_nudo(std::string_view q, const DatosNudos& d, std::int32_t etiqueta, std::int32_t i,
                  const std::array<double, 6>& desp, bool& hay) {
    const AjustesDibujo& a = ajustes_dibujo;
    hay = false;
    if (es(q, "DESP")) {
        if (!d.hay_desplazamientos) return 0.0;
        hay = true;
        const int c = a.ComponenteDesplazamientos;
        return c == 0 ? std::sqrt(desp[0] * desp[0] + desp[1] * desp[1] + desp[2] * desp[2])
                      : desp[static_cast<std::size_t>(c - 1)];
    }
    if (es(q, "FUNU") || es(q, "REAC")) {
        const bool reac = es(q, "REAC");
        const int c = reac ? a.ComponenteReacciones : a.ComponenteFuerzasNudos;
        if (c < 1 || c > 6) return 0.0;
        std::array<std::int32_t, 6> banderas{};
        std::array<double, 6> f{};
        if (analysis::inf_funu(etiqueta, a.CasoMostrado, reac ? "REAC" : "FUNU", banderas, f) != 0)
            return 0.0;
        hay = true;
        return f[static_cast<std::size_t>(c - 1)];
    }
    if (es(q, "TENS")) {
        const int c = a.ComponenteTensiones;
        if (d.tn.empty() || c < 1 || c > d.tn_k) return 0.0;
        hay = true;
        return d.tn[static_cast<std::size_t>((i - 1) * d.tn_k + (c - 1))];
    }
    return 0.0;
}

// LNUDOS = Lee los NUDOS: the display points of the shown nodes.
//   q [in] the quantity built
// Returns: 0 built; 1 a reported problem (failure flag); IESTADO 1 after a store failure.
int LNUDOS(std::string_view q) {
    AjustesDibujo& a = ajustes_dibujo;
    const auto& mo = model::estado_modelo;
    const bool resultados_nudos = !(es(q, "GEOM") || es(q, "MATE") || es(q, "PROP")) && a.VerCargas == 0;
    if (resultados_nudos && (a.CasoMostrado < 1 || a.CasoMostrado > numero_casos()))
        return falla("ATENCION", con_entero(m::kCasoNoDefinido, a.CasoMostrado, 19, 4));
    if (a.ComponenteDesplazamientos < 0 || a.ComponenteDesplazamientos > 6)
        return falla("ATENCION", con_entero(m::kGdlNoValido, a.ComponenteDesplazamientos, 20, 2));
    if (!store::EXISTE_B(model::kCoor)) return falla("ATENCION_NoA", std::string(m::kFaltaCoor));
    if (!store::EXISTE_B(model::kNudi)) return falla("ATENCION_NoA", std::string(m::kFaltaNudi));
    DatosNudos d;
    const std::string de = nombre_de(analysis::kBaseDesplazamientos, a.CasoMostrado);
    d.hay_desplazamientos = a.CasoMostrado >= 1 && store::EXISTE_B(de);
    const std::string tn = nombre_de(analysis::kBaseTensionesNudos, a.CasoMostrado);
    const bool hay_tn = a.CasoMostrado >= 1 && store::EXISTE_B(tn);
    if (es(q, "TENS") && modelo_plano() && !hay_tn)
        return falla("ATENCION_NoA", std::string(m::kFaltaTensiones) + tn + ")   ");
    // Capacity and creation
    const std::int64_t capacidad64 =
        std::min<std::int64_t>({hueco_palabras() / 11, model::capacidades.MAXNUD, std::int64_t{mo.NU} + 10});
    const int capacidad = static_cast<int>(std::max<std::int64_t>(capacidad64, 1));
    if (crea_familia(kFormaPuntos, capacidad) != 0) {
        store::estado_general.IESTADO = 1;
        return 0;
    }
    a.PrimerValorNudos = 1;
    // What the walk reads
    {
        const auto nudi = store::vista<std::int32_t>(model::kNudi);
        d.nudi.assign(nudi.begin(), nudi.end());
        const auto coor = store::vista<double>(model::kCoor);
        d.coor.assign(coor.begin(), coor.end());
        d.nu = static_cast<int>(d.coor.size() / 3);
        if (hay_tn) {
            int nf = 0, nc = 0, np = 0;
            store::Texto<4> tipo;
            std::int64_t palabras = 0;
            if (store::TAMANO(tn, nf, nc, np, tipo, palabras) != 0) {
                store::estado_general.IESTADO = 1;
                return 0;
            }
            const auto t = store::vista<double>(tn);
            d.tn.assign(t.begin(), t.end());
            d.tn_k = nf;
        }
    }
    bool hay_linu = false;
    const std::vector<std::int32_t> linu = lista_ordenada(kLinu, hay_linu);
    if (d.hay_desplazamientos && resultados_nudos) {
        std::int32_t estado = 0;
        std::array<double, 6> nada{};
        if (analysis::inf_desp(0, a.CasoMostrado, "A_IM", estado, nada) != 0) return 1;
    }
    // The taken nodes: drawn, listed, defined
    std::vector<std::int32_t> etiquetas;
    for (std::int32_t L = 1; L <= mo.NUMAX && L <= std::ssize(d.nudi); ++L) {
        const std::int32_t i = d.nudi[static_cast<std::size_t>(L - 1)];
        if (nudo_dibujado(L) && en_lista(linu, hay_linu, L) && i >= 1 && i <= d.nu) etiquetas.push_back(L);
    }
    auto desplazamientos = [&](std::int32_t L, std::array<double, 6>& desp) {
        desp.fill(0.0);
        if (!d.hay_desplazamientos) return 0;
        std::int32_t estado = 0;
        return analysis::inf_desp(L, a.CasoMostrado, "DESN", estado, desp);
    };
    const bool rango_nudos = (es(q, "DESP") || es(q, "FUNU") || es(q, "REAC")) && a.TipoRango == "AUTO";
    if (rango_nudos) {
        Extremos x;
        for (const std::int32_t L : etiquetas) {
            std::array<double, 6> desp{};
            if (desplazamientos(L, desp) != 0) return 1;
            bool hay = false;
            const double v = valor_nudo(q, d, L, d.nudi[static_cast<std::size_t>(L - 1)], desp, hay);
            if (hay) x.suma(v);
        }
        if (x.hay) a.PrimerValorNudos = 0;
        RangoUniforme(x.maximo, x.minimo, 0.0, q);
    }
    const auto nupu = store::vista<std::int32_t>(kNupu);
    const auto cpun = store::vista<float>(kCpun);
    const auto copc = store::vista<float>(kCopc);
    const auto puvi = store::vista<std::int32_t>(kPuvi);
    const auto epun = store::vista<store::Texto<8>>(kEpun);
    const auto itpu = store::vista<std::int32_t>(kItpu);
    const auto icpu = store::vista<std::int32_t>(kIcpu);
    const std::size_t cap = static_cast<std::size_t>(capacidad);
    const std::int32_t base = 1000 * a.ModoNudos;
    for (const std::int32_t L : etiquetas) {
        const std::int32_t i = d.nudi[static_cast<std::size_t>(L - 1)];
        if (a.NPUN + 1 > capacidad)
            return falla("ATENCION", con_entero(m::kDemasiadosNudos, a.NPUN + 1, 33, 6));
        const std::size_t p = static_cast<std::size_t>(a.NPUN++);
        std::array<double, 6> desp{};
        if (desplazamientos(L, desp) != 0) return 1;
        for (std::size_t j = 0; j < 3; ++j) {
            double x = d.coor[j * static_cast<std::size_t>(d.nu) + static_cast<std::size_t>(i - 1)];
            if (d.hay_desplazamientos) x += desp[j] * a.FactorDeformada;
            cpun[j * cap + p] = copc[j * cap + p] = static_cast<float>(x);
        }
        epun[p] = texto_entero(L);
        bool hay = false;
        const double v = valor_nudo(q, d, L, i, desp, hay);
        store::Texto<8> etiqueta{kSinValor};
        if (hay && texto_valor(static_cast<float>(v), kLimiteValores, etiqueta) != 0) {
            store::ERRIRR("LNUDOS");
            return 0;
        }
        epun[cap + p] = etiqueta;
        std::array<std::int32_t, 6> r{};
        std::array<double, 1> nada{};
        if (mo.HAYNECU != 0 && model::InfNudos(i, "REST", r, nada, {}) != 0) r.fill(0);
        itpu[p] = base + 100 * (r[0] + 2 * r[3]) + 10 * (r[1] + 2 * r[4]) + (r[2] + 2 * r[5]);
        nupu[p] = L;
        if (es(q, "DESP") && hay)
            icpu[p] = color_de_valor(static_cast<float>(v));
        else
            icpu[p] = itpu[p] > base ? 0 : a.ColPunto;
        puvi[p] = 1;
    }
    if (recorta_familia(kFormaPuntos, capacidad, a.NPUN) != 0) store::estado_general.IESTADO = 1;
    if (hay_linu && store::BORRA(kLinu) != 0) store::estado_general.IESTADO = 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Lines and polygons
// ---------------------------------------------------------------------------------------------------

// One element group of IGRU.
struct Grupo {
    int tipo = 0, elementos = 0, subtipo = 0, nudos = 0;
};

// What the element walks read, looked up once per build.
struct DatosElementos {
    std::string_view q;
    bool por_valor = false;
    std::vector<Grupo> grupos;
    std::vector<double> prom, proe;  // PROM NPM x NIM, PROE NPG x NIP (column-major)
    int nim = 0, nip = 0;
    std::vector<store::Texto<8>> epre;  // NPG x 2
    ResultadosDibujo r;
    std::vector<std::int32_t> fila_punto;  // label -> point row (0: no point)
    std::vector<std::int32_t> liel;
    bool hay_liel = false;
    int capacidad_lineas = 0, capacidad_poligonos = 0, capacidad_vertices = 0;
};

double prom(const DatosElementos& d, int material, int c) {
    const auto& mo = model::estado_modelo;
    const std::size_t i = static_cast<std::size_t>((c - 1) * mo.NPM + (material - 1));
    return i < d.prom.size() ? d.prom[i] : 0.0;
}
double proe(const DatosElementos& d, int propiedad, int c) {
    const auto& mo = model::estado_modelo;
    const std::size_t i = static_cast<std::size_t>((c - 1) * mo.NPG + (propiedad - 1));
    return propiedad >= 1 && i < d.proe.size() ? d.proe[i] : 0.0;
}

// Whether "MATE" shows the shown material value times the isoline method's nodal modulus factors (a run
// drawing its materials).
bool factores_isolineas() {
    const analysis::ParamsIsolineas& iso = analysis::params_isolineas;
    return iso.DIBMATERIAL != 0 && std::ssize(iso.FACNODISO) >= 4LL * model::estado_modelo.NE;
}

// The checks of an element's numbers before anything of it is read: material and property set within
// the defined ones, the shown material or section value within its columns. 0 good; 1 refused, with the
// three lines (SEGUIR) and IESTADO 1; in the range pass a property set above NPG gives the range's own
// two lines and "En asignación colores rango automático (LeelK1)" (ATENCION_NoA).
int comprueba_elemento(const DatosElementos& d, bool rango, std::int32_t e, std::int32_t material,
                       std::int32_t propiedad) {
    const auto& mo = model::estado_modelo;
    const AjustesDibujo& a = ajustes_dibujo;
    if (rango && mo.NPG >= 1 && propiedad > mo.NPG) {
        std::string l1 = con_entero(m::kPropiedadElemento, propiedad,
                                    static_cast<int>(m::kPropiedadElemento.size()) + 1, 4) +
                         std::string(m::kDelElemento);
        l1 = con_entero(l1, e, static_cast<int>(l1.size()) + 1, 5);
        const std::string l2 =
            con_entero(m::kSuperiorMaximo, mo.NPG, static_cast<int>(m::kSuperiorMaximo.size()) + 1, 4);
        avisos("ATENCION_NoA", {l1, l2});
        avisos("ATENCION_NoA", {m::kEnRangoAutomatico});
        store::estado_general.IESTADO = 1;
        return 1;
    }
    auto refusa = [&](std::string_view primera, std::string_view segunda, std::int32_t valor,
                      std::int32_t tope) {
        const std::string l1 = con_entero(primera, e, static_cast<int>(primera.size()) + 1, 6);
        const std::string l2 = con_entero(segunda, valor, static_cast<int>(segunda.size()) + 1, 4);
        const std::string l3 =
            valor < 1 ? con_entero(m::kInferior, 1, static_cast<int>(m::kInferior.size()) + 1, 4)
                      : con_entero(m::kSuperior, tope, static_cast<int>(m::kSuperior.size()) + 1, 4);
        avisos("SEGUIR", {l1, l2, l3});
        store::estado_general.IESTADO = 1;
        return 1;
    };
    if (material < 1 || material > mo.NPM)
        return refusa(m::kErrorMaterial, m::kNumeroMaterial, material, mo.NPM);
    if (mo.NPG >= 1 && (propiedad < 1 || propiedad > mo.NPG))
        return refusa(m::kErrorPropiedades, m::kNumeroPropiedades, propiedad, mo.NPG);
    if (es(d.q, "MATE") && (a.IndiceMaterial < 1 || a.IndiceMaterial > kColumnasMaterial))
        return refusa(m::kErrorMaterial, m::kPropiedadMostrada, a.IndiceMaterial, kColumnasMaterial);
    if (es(d.q, "PROP") && (a.IndicePropiedad < 1 || a.IndicePropiedad > kColumnasPropiedad))
        return refusa(m::kErrorPropiedades, m::kPropiedadMostrada, a.IndicePropiedad, kColumnasPropiedad);
    return 0;
}

// The element walk shared by the range pass and the build: calls visita(g, grupo, i, e, ie, nne) for
// every element of a taken group that is drawn and selected; a group without its table fails the walk.
// visita returns 0 to go on, 1 to stop the walk (failure).
template <typename F>
int recorre_elementos(const DatosElementos& d, bool rango, F&& visita) {
    const AjustesDibujo& a = ajustes_dibujo;
    std::int32_t desplazamiento = 0;
    for (int g = 1; g <= static_cast<int>(d.grupos.size()); ++g) {
        const Grupo& gr = d.grupos[static_cast<std::size_t>(g - 1)];
        if (a.FiltroGrupo == 0 || a.FiltroGrupo == g) {
            const std::string nombre = nombre_de(model::kBaseConectividad, g);
            if (!store::EXISTE_B(nombre)) return falla("ATENCION", con_entero(m::kSinGrupo, g, 21, 3));
            const auto vista = store::vista<std::int32_t>(nombre);
            const std::vector<std::int32_t> ie(vista.begin(), vista.end());
            const int filas = gr.elementos;
            auto en = [&](int i, int c) {
                const std::size_t k = static_cast<std::size_t>((c - 1) * filas + (i - 1));
                return k < ie.size() ? ie[k] : 0;
            };
            for (int i = 1; i <= gr.elementos; ++i) {
                const std::int32_t e = desplazamiento + i;
                const std::int32_t material = en(i, gr.nudos + 1), propiedad = en(i, gr.nudos + 2);
                if (comprueba_elemento(d, rango, e, material, propiedad) != 0) return 1;
                if (!elemento_dibujado(e)) continue;
                const bool elegido =
                    a.FiltroMaterial == material || a.FiltroPropiedad == propiedad ||
                    (a.FiltroMaterial == 0 && a.FiltroPropiedad == 0 && en_lista(d.liel, d.hay_liel, e));
                if (!elegido) continue;
                std::array<std::int32_t, kMaxVertices> nudos{};
                const int nne = std::min(gr.nudos, kMaxVertices);
                for (int k = 1; k <= nne; ++k) nudos[static_cast<std::size_t>(k - 1)] = en(i, k);
                if (visita(g, gr, e, material, propiedad, std::span<const std::int32_t>(nudos.data(), nne)) !=
                    0)
                    return 1;
            }
        }
        desplazamiento += gr.elementos;
    }
    return 0;
}

// The values of one element (V(1)..V(9) and their count), as both walks take them.
int valores_elemento(const DatosElementos& d, const Grupo& gr, std::int32_t e, int material, int propiedad,
                     std::span<const std::int32_t> nudos, int leyes, int& aviso, std::array<float, 9>& v,
                     bool& activa) {
    const AjustesDibujo& a = ajustes_dibujo;
    v.fill(0.0f);
    activa = true;
    int cuenta = kValoresElemento;
    const analysis::ParamsIsolineas& iso = analysis::params_isolineas;
    if (es(d.q, "MATE") && factores_isolineas() && gr.tipo == 3) {
        // The shown material value times the isoline method's nodal modulus factors, in the material
        // value's unit: the corners, the mid-sides between them, the centre.
        const auto n = static_cast<std::size_t>(std::min(gr.nudos, kValoresElemento - 1));
        const auto ne = static_cast<std::size_t>(model::estado_modelo.NE);
        const double valor = prom(d, material, a.IndiceMaterial);
        std::array<float, 4> f{};
        for (std::size_t k = 0; k < 4; ++k)
            f[k] = static_cast<float>(valor * iso.FACNODISO[k * ne + static_cast<std::size_t>(e - 1)]);
        for (std::size_t k = 0; k < n; ++k) v[k] = k < 4 ? f[k] : (f[k - 4] + f[(k - 3) % 4]) / 2.0f;
        v[n] = (f[0] + f[1] + f[2] + f[3]) / 4.0f;
    } else if (es(d.q, "MATE")) {
        v.fill(static_cast<float>(prom(d, material, a.IndiceMaterial)));
    } else if (es(d.q, "PROP")) {
        v.fill(static_cast<float>(proe(d, propiedad, a.IndicePropiedad)));
    } else if (es(d.q, "ESFU") || es(d.q, "TENS")) {
        const bool esfu = es(d.q, "ESFU");
        LEEKEL(d.q, d.r, e, gr.tipo, esfu ? a.CasoEsfuerzos : a.CasoTensiones, a.ComponenteEsfuerzos,
               a.ComponenteTensiones, esfu ? a.FactorEsfuerzos : a.FactorTensiones, aviso, v, cuenta, nudos,
               leyes);
    } else if (es(d.q, "REST")) {
        std::int32_t entrada = 0, restriccion = 0, estado = 0;
        double valor = 0.0;
        if (inf_rests("MRTE", e, entrada, valor) != 0) return -1;
        if (entrada >= 1 && inf_rests("RDRT", entrada, restriccion, valor) == 0 &&
            inf_rests("ESTR", restriccion, estado, valor) == 0 && estado == 1 &&
            inf_rests("RESD", restriccion, estado, valor) == 0) {
            v.fill(static_cast<float>(valor));
        } else {
            activa = false;
        }
    }
    return cuenta;
}

// LeelK1: the automatic element range of the quantities that colour elements by value.
// Returns: 0 made; 1 failed (a refused element, a refused component of LEEKEL).
int LeelK1(const DatosElementos& d) {
    AjustesDibujo& a = ajustes_dibujo;
    std::int32_t entero = 0;
    double real = 0.0;
    const bool rest = es(d.q, "REST");
    if (rest && inf_rests("A_IM", 0, entero, real) != 0) {
        avisos("ATENCION_NoA", {m::kEnRangoAutomatico});
        store::estado_general.IESTADO = 1;
        return 1;
    }
    const bool tens = es(d.q, "TENS");
    Extremos x;
    int aviso = 0;
    const int st = recorre_elementos(d, true,
                                     [&](int, const Grupo& gr, std::int32_t e, int material, int propiedad,
                                         std::span<const std::int32_t> nudos) {
                                         std::array<float, 9> v{};
                                         bool activa = true;
                                         const int cuenta = valores_elemento(d, gr, e, material, propiedad,
                                                                             nudos, 1, aviso, v, activa);
                                         for (int k = 0; k < cuenta; ++k) {
                                             if (!x.hay && tens) {
                                                 x.hay = true;
                                                 x.maximo = v[0];
                                                 x.minimo = 0.0;
                                             }
                                             x.suma(v[static_cast<std::size_t>(k)]);
                                         }
                                         return 0;
                                     });
    if (rest) static_cast<void>(inf_rests("C_IM", 0, entero, real));
    if (st != 0 || aviso != 0) return 1;
    if (x.hay) a.PrimerValorElems = 0;
    RangoUniforme(x.maximo, x.minimo, 0.0, d.q);
    return 0;
}

// The build side of one element: a display line (kinds 1, 2) or polygon (kind 3).
int agrega_elemento(DatosElementos& d, const Grupo& gr, std::int32_t e, int material, int propiedad,
                    std::span<const std::int32_t> nudos, int& aviso) {
    AjustesDibujo& a = ajustes_dibujo;
    const auto& mo = model::estado_modelo;
    std::array<float, 9> v{};
    bool activa = true;
    if (valores_elemento(d, gr, e, material, propiedad, nudos, 0, aviso, v, activa) < 0) {
        store::ERRIRR("LEELKG");
        return 1;
    }
    // Labels
    std::array<store::Texto<8>, 2> etiqueta{store::Texto<8>{"*"}, store::Texto<8>{"*"}};
    const int tipo_linea = es(d.q, "REST") ? (activa ? 1 : 3) : a.TipoLinea;
    auto valor = [&](int k, float limite) {
        if (texto_valor(v[static_cast<std::size_t>(k)], limite, etiqueta[static_cast<std::size_t>(k)]) != 0) {
            store::ERRIRR("LEELKG");
            return 1;
        }
        return 0;
    };
    const auto epre = [&](int c) -> std::string_view {
        const std::size_t i = static_cast<std::size_t>((c - 1) * mo.NPG + (propiedad - 1));
        return propiedad >= 1 && i < d.epre.size() ? d.epre[i].vista() : std::string_view("        ");
    };
    if (es(d.q, "GEOM")) {
        etiqueta[0] = mo.NPG < 1 ? std::string("        ")
                                 : std::string(store::recorta(epre(1))) + std::string(epre(2));
    } else if (es(d.q, "MATE")) {
        if (valor(0, kLimiteValores) != 0) return 1;
    } else if (es(d.q, "PROP")) {
        if (valor(0, kLimitePropiedades) != 0) return 1;
    } else if (es(d.q, "ESFU") || es(d.q, "TENS")) {
        if (valor(0, kLimiteValores) != 0 || valor(1, kLimiteValores) != 0) return 1;
    } else if (es(d.q, "REST")) {
        if (activa) {
            if (valor(0, kLimiteValores) != 0) return 1;
        } else {
            etiqueta[0] = "no act. ";
        }
    } else {
        etiqueta[0] = epre(2);
    }
    const double area = mo.NPG < 1 ? 0.0 : proe(d, propiedad, 1);
    // Point rows of the nodes; an element on a node without point is skipped
    std::array<std::int32_t, kMaxVertices> filas{};
    const int nne = gr.tipo == 3 ? static_cast<int>(nudos.size()) : 2;
    for (int k = 0; k < nne; ++k) {
        const std::int32_t L = nudos[static_cast<std::size_t>(k)];
        const std::int32_t fila =
            L >= 1 && L < std::ssize(d.fila_punto) ? d.fila_punto[static_cast<std::size_t>(L)] : 0;
        if (fila == 0) {
            avisos("ATENCION",
                   {con_entero(m::kElementoSinPunto, e, 22, 6), con_entero(m::kNudoSinPunto, L, 32, 8)});
            return 0;
        }
        filas[static_cast<std::size_t>(k)] = fila;
    }
    const auto iepu = store::vista<float>(kIepu);
    if (gr.tipo == 1 || gr.tipo == 2) {
        if (a.NLIN >= d.capacidad_lineas) return falla("ATENCION_NoA", std::string(m::kDemasiadasLineas));
        const std::size_t c = static_cast<std::size_t>(d.capacidad_lineas),
                          l = static_cast<std::size_t>(a.NLIN++);
        const auto lins = store::vista<std::int32_t>(kLins);
        const auto elin = store::vista<store::Texto<8>>(kElin);
        const auto icli = store::vista<std::int32_t>(kIcli);
        const auto vali = store::vista<float>(kVali);
        lins[l] = filas[0];
        lins[c + l] = filas[1];
        lins[2 * c + l] = e;
        elin[l] = texto_entero(e);
        elin[c + l] = etiqueta[0];
        elin[2 * c + l] = etiqueta[1];
        store::vista<std::int32_t>(kItli)[l] = tipo_linea;
        store::vista<std::int32_t>(kNuli)[static_cast<std::size_t>(e - 1)] = static_cast<std::int32_t>(l) + 1;
        store::vista<float>(kIeli)[l] = static_cast<float>(area);
        for (std::size_t k = 0; k < 2; ++k) {
            if (tipo_linea == 3) {
                icli[k * c + l] = paleta.GrisB;
            } else if (d.por_valor) {
                vali[k * c + l] = v[k];
                icli[k * c + l] = color_de_valor(v[k]);
            } else {
                icli[k * c + l] = a.ColLinea;
            }
            float& ie = iepu[static_cast<std::size_t>(filas[k] - 1)];
            ie = std::max(ie, static_cast<float>(area));
        }
        return 0;
    }
    if (a.NPOL >= d.capacidad_poligonos) {
        avisos("ATENCION", {con_entero(m::kDemasiadosPoligonos, a.NPOL + 1, 35, 6),
                            con_entero(m::kMaximoPoligonos, d.capacidad_poligonos, 47, 6)});
        return 1;
    }
    const std::size_t c = static_cast<std::size_t>(d.capacidad_poligonos),
                      q = static_cast<std::size_t>(a.NPOL++);
    const int n = gr.nudos;
    const auto inpo = store::vista<std::int32_t>(kInpo);
    const auto ipol = store::vista<std::int32_t>(kIpol);
    const auto epol = store::vista<store::Texto<8>>(kEpol);
    const auto icpo = store::vista<std::int32_t>(kIcpo);
    const auto vapo = store::vista<float>(kVapo);
    inpo[q] = n;
    inpo[c + q] = a.NIPO + 1;
    for (std::size_t k = 0; k < 4; ++k) inpo[(2 + k) * c + q] = nudos[k];
    // Boundary order: corner 1, mid-side 5, corner 2, mid-side 6, corner 3, mid-side 7, corner 4, mid-side 8
    for (int k = 1; k <= 4; ++k) {
        ipol[static_cast<std::size_t>(a.NIPO++)] = filas[static_cast<std::size_t>(k - 1)];
        if (n >= k + 4) ipol[static_cast<std::size_t>(a.NIPO++)] = filas[static_cast<std::size_t>(k + 3)];
    }
    epol[q] = texto_entero(e);
    epol[c + q] = etiqueta[0];
    store::vista<std::int32_t>(kNupo)[static_cast<std::size_t>(e - 1)] = static_cast<std::int32_t>(q) + 1;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kValoresElemento); ++k) {
        const bool usado = k < 4 || static_cast<int>(k) < n || static_cast<int>(k) == n;
        if (tipo_linea == 3) {
            icpo[k * c + q] = paleta.FondoM.numero;
        } else if (d.por_valor) {
            if (!usado) continue;
            vapo[k * c + q] = v[k];
            icpo[k * c + q] = color_de_valor(v[k]);
        } else {
            icpo[k * c + q] = a.ColPoligono;
        }
    }
    return 0;
}

// MELEKG = Modelo: ELEmentos (KG): the display lines and polygons of the shown elements.
//   q [in] the quantity built
// Returns: 0 built; 1 a reported problem (failure flag).
int MELEKG(std::string_view q) {
    AjustesDibujo& a = ajustes_dibujo;
    const auto& mo = model::estado_modelo;
    DatosElementos d;
    d.q = q;
    d.por_valor = colorea_por_valor(q);
    if (a.NPUN == 0) {
        avisos("ATENCION_NoA", {m::kEnLineas, m::kSinNudos});
        return 1;
    }
    if (!store::EXISTE_B(model::kIgru)) return falla("ERROR", std::string(m::kFaltaIgru));
    const std::string es_n = nombre_de(analysis::kBaseEsfuerzos, a.CasoEsfuerzos);
    const std::string te_n = nombre_de(analysis::kBaseTensiones, a.CasoTensiones);
    const std::string tn_n = nombre_de(analysis::kBaseTensionesNudos, a.CasoTensiones);
    if (es(q, "ESFU") && !store::EXISTE_B(es_n)) return falla("SEGUIR", con_nombre(m::kFaltaEsfuerzos, es_n));
    if (es(q, "TENS")) {
        if (!store::EXISTE_B(te_n))
            return falla("SEGUIR", std::string(m::kFaltaTensionesElementos) + te_n + ")   ");
        if (modelo_plano() && !store::EXISTE_B(tn_n))
            return falla("SEGUIR", con_nombre(m::kFaltaTensionesNudos, tn_n));
    }
    // The groups
    int barras = 0, planos = 0, w = 0, mg = 0;
    {
        const auto igru = store::vista<std::int32_t>(model::kIgru);
        for (int g = 1; g <= mo.NGE && 4 * g <= std::ssize(igru); ++g) {
            const std::size_t k = static_cast<std::size_t>(4 * (g - 1));
            const Grupo gr{igru[k], igru[k + 1], igru[k + 2], igru[k + 3]};
            d.grupos.push_back(gr);
            (gr.tipo == 3 ? planos : barras) += gr.elementos;
            w = std::max(w, gr.nudos);
            mg = std::max(mg, gr.elementos);
        }
    }
    model::estado_modelo.MAXEGR = mg;
    if (es(q, "ESFU") && barras == 0) return falla("SEGUIR", std::string(m::kSinEsfuerzosPlanos));
    if (es(q, "TENS") && d.grupos.empty()) return falla("SEGUIR", std::string(m::kSinTensionesGrupos));
    for (std::size_t g = 0; g < d.grupos.size(); ++g) {
        const Grupo& gr = d.grupos[g];
        if (gr.tipo == 3 && (gr.nudos < 4 || gr.nudos > kMaxVertices)) {
            avisos("ATENCION",
                   {con_entero(con_entero(m::kNudosPlano, static_cast<int>(g) + 1, 20, 4), gr.nudos, 48, 4),
                    m::kNudosPlano2});
            return 1;
        }
    }
    // Capacities and creation
    const std::int64_t R = hueco_palabras() - std::int64_t{w + 4} * mg;
    std::int64_t lineas = 0, poligonos = 0;
    if (barras > 0 && planos == 0) {
        lineas = (R - 100) / 15 - 2;
    } else if (planos > 0 && barras == 0) {
        poligonos = (R - 120) / (w + 28) - 2;
    } else if (planos > 0) {
        const std::int64_t H = (R - 120) / 2;
        lineas = H / 15 - 2;
        poligonos = H / (w + 28) - 2;
    }
    const auto& cap = model::capacidades;
    if (barras > 0) lineas = std::min<std::int64_t>({lineas, 2 * std::int64_t{cap.MAXBAR}, mo.NE});
    if (planos > 0) poligonos = std::min<std::int64_t>({poligonos, 2 * std::int64_t{cap.MAXPLA}, mo.NE});
    d.capacidad_lineas = static_cast<int>(std::max<std::int64_t>(lineas, 0));
    d.capacidad_poligonos = static_cast<int>(std::max<std::int64_t>(poligonos, 0));
    d.capacidad_vertices = w * d.capacidad_poligonos;
    const int ne = std::max(mo.NE, 1);
    if ((barras > 0 && crea_familia(std::array<Forma, 1>{{{kNuli, "E", 1}}}, ne) != 0) ||
        (planos > 0 && crea_familia(std::array<Forma, 1>{{{kNupo, "E", 1}}}, ne) != 0) ||
        (d.capacidad_lineas > 0 && crea_familia(kFormaLineas, d.capacidad_lineas) != 0) ||
        (d.capacidad_poligonos > 0 && (crea_familia(kFormaPoligonos, d.capacidad_poligonos) != 0 ||
                                       crea_familia(kFormaVertices, d.capacidad_vertices) != 0))) {
        avisos("ATENCION_NoA", {m::kEnPropiedades});
        return 1;
    }
    a.PrimerValorElems = 1;
    // What the walks read
    auto copia = [](std::string_view nombre, auto& destino) {
        using T = typename std::remove_reference_t<decltype(destino)>::value_type;
        if (!store::EXISTE_B(nombre)) return;
        const auto v = store::vista<T>(nombre);
        destino.assign(v.begin(), v.end());
    };
    copia(model::kProm, d.prom);
    copia(model::kProe, d.proe);
    copia(model::kEpre, d.epre);
    std::vector<double> es_v, te_v, tn_v;
    std::vector<std::int32_t> nudi;
    copia(model::kNudi, nudi);
    d.r.nudi = nudi;
    auto resultados = [&](const std::string& nombre, std::vector<double>& v, std::span<const double>& s,
                          int& k, int* s2) {
        if (!store::EXISTE_B(nombre)) return 0;
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return 1;
        copia(nombre, v);
        s = v;
        k = nf;
        if (s2 != nullptr) *s2 = nc;
        return 0;
    };
    if ((es(q, "ESFU") && resultados(es_n, es_v, d.r.es, d.r.es_k, &d.r.es_s) != 0) ||
        (es(q, "TENS") && (resultados(te_n, te_v, d.r.te, d.r.te_k, &d.r.te_s) != 0 ||
                           resultados(tn_n, tn_v, d.r.tn, d.r.tn_k, nullptr) != 0))) {
        avisos("ATENCION_NoA", {m::kEnPropiedades});
        return 1;
    }
    d.fila_punto.assign(static_cast<std::size_t>(std::max(mo.NUMAX, 0)) + 1, 0);
    {
        const auto nupu = store::vista<std::int32_t>(kNupu);
        for (int p = 0; p < a.NPUN; ++p) {
            const std::int32_t L = nupu[static_cast<std::size_t>(p)];
            if (L >= 1 && L <= mo.NUMAX) d.fila_punto[static_cast<std::size_t>(L)] = p + 1;
        }
    }
    d.liel = lista_ordenada(kLiel, d.hay_liel);
    auto libera_liel = [&] {
        if (d.hay_liel) static_cast<void>(store::BORRA(kLiel));
    };
    if (a.TipoRango == "AUTO" && d.por_valor && LeelK1(d) != 0) {
        libera_liel();
        return 1;
    }
    // The group walk
    int aviso = 0;
    std::int32_t entero = 0;
    double real = 0.0;
    if (es(q, "REST")) static_cast<void>(inf_rests("A_IM", 0, entero, real));
    const int st = recorre_elementos(d, false,
                                     [&](int, const Grupo& gr, std::int32_t e, int material, int propiedad,
                                         std::span<const std::int32_t> nudos) {
                                         return agrega_elemento(d, gr, e, material, propiedad, nudos, aviso);
                                     });
    if (es(q, "REST")) static_cast<void>(inf_rests("C_IM", 0, entero, real));
    libera_liel();
    if (st != 0) return 1;
    if (recorta_familia(kFormaPoligonos, d.capacidad_poligonos, a.NPOL) != 0 ||
        recorta_familia(kFormaVertices, d.capacidad_vertices, a.NIPO) != 0 ||
        recorta_familia(kFormaLineas, d.capacidad_lineas, a.NLIN) != 0) {
        avisos("ATENCION_NoA", {m::kEnPropiedades});
        return 1;
    }
    return 0;
}

}  // namespace

// CreaModeloDibujo = CREA el MODELO de DIBUJO: the display model of the shown quantity.
// Store:   deletes the old display model and creates the new one (shared prefix); reads the model and
//          the results under "Korv90  "; deletes LINU and LIEL. May move arrays.
// Blocks:  reads SeleccionRaton (MagMostrada, RecalcCaja), EstadoModelo, HAYRES; writes AjustesDibujo
//          (counts, ModoNudos, range, box; VerRangoColores 0 for GEOM; for "DISE" ComponenteTensiones or
//          IndicePropiedad); IESTADO 1 on failure.
// Notes:   DISE shows REST when the design problem has restrictions (program prefix), else PROP 1. A
//          result quantity without results: "No hay resultados del análisis" and the old display model
//          stays. Any other failure leaves no display model. The caller's prefix is current on return.
//          The shown nodes and elements are those of the drawn set (all of them while the selection
//          tables do not exist), of the listed ones (LINU, LIEL) and of the filters.
void CreaModeloDibujo() {
    ++dibujo_ventana.modelos_construidos;
    AjustesDibujo& a = ajustes_dibujo;
    const auto& mo = model::estado_modelo;
    std::string q(seleccion_raton.MagMostrada.recortado());
    if (q == "GEOM") {
        a.VerRangoColores = 0;
    } else if (q == "DISE") {
        const store::PrefijoPrestado programa(analysis::kPrefijoPrograma1, analysis::kPrefijoPrograma2);
        if (store::EXISTE_B(kRest)) {
            q = "REST";
            a.ComponenteTensiones = mo.TIPGRU(1) == 1 || mo.TIPGRU(1) == 2 ? 1 : 9;
        } else {
            q = "PROP";
            a.IndicePropiedad = 1;
        }
    }
    if ((q == "DESP" || q == "ESFU" || q == "FUNU" || q == "REAC" || q == "TENS") &&
        analysis::estado_analisis.HAYRES == 0) {
        store::AVISOS("ATENCION_NoA", m::kSinResultados);
        store::estado_general.IESTADO = 1;
        return;
    }
    {
        const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
        if (motor.estado() != 0) {
            store::estado_general.IESTADO = 1;
            return;
        }
        BorraModelo();
        if (modelo_plano())
            a.ModoNudos = 0;
        else if (a.Nudos3D != 0)
            a.ModoNudos = 2;
        else if (mo.HAYBNRE != 0)
            a.ModoNudos = 3;
        else if (mo.HAYBNAE != 0)
            a.ModoNudos = 2;
        int fallo = LNUDOS(q);
        if (fallo == 0 && store::estado_general.IESTADO == 0 && mo.HAYELEM != 0) fallo = MELEKG(q);
        if (fallo != 0) {
            store::estado_general.IESTADO = 1;
            BorraModelo();
        }
    }
    if (store::estado_general.IESTADO != 0) return;
    if (seleccion_raton.RecalcCaja != 0 && store::EXISTE_B(kCpun)) MCajaCentro();
}

// nudo_dibujado, elemento_dibujado: see internal.h.
bool nudo_dibujado(std::int32_t etiqueta) {
    if (!lista_seleccion.SelNudos.existe) return true;
    std::int32_t dibujado = 0;
    EstadoNudo("Dibujo", etiqueta, dibujado);
    return dibujado == 1;
}
bool elemento_dibujado(std::int32_t e) {
    if (!lista_seleccion.SelElementos.existe) return true;
    std::int32_t dibujado = 0;
    EstadoElemento("Dibujo", e, dibujado);
    return dibujado == 1;
}

}  // namespace view3d
