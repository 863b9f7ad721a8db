// view3d/dibujo_modelo.cpp: the display model drawn with OpenGL (mDiModel and its worker): polygons,
// isolines, points with their node and support symbols, lines or solid elements with their axes, and
// extruded solids, in the drawing model and the selection colours; each node and element under its
// picking name during a picking pass. Called inside the compilation of the model list by the drawing
// driver and by the picking passes; calls the primitives, the selection states, the element query and
// the frame's pending-message pump (every 5000 polygons).
// Store:  reads the display arrays (shared prefix). Blocks: AjustesDibujo, SeleccionRaton, DibujoVentana,
//         ControlProblema.IDPU, Capacidades.MAXBAR, ParamsIsolineas (DIBISO, REFISO, ValRefIso); IESTADO
//         set to 1 on failure.
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/store.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"
#include "view3d/primitivas.h"
#include "view3d/seleccion.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

namespace {

constexpr int kPanelProgreso = 6;
constexpr int kPoligonosPorPausa = 5000;
constexpr int kVerticesPoligono = 10;  // working table of one polygon
constexpr std::int32_t kTipoNudoSeleccionado = 2500;

// The display arrays found for one drawing, with their row counts.
struct ArraysModelo {
    int npun = 0, nlin = 0, npol = 0;
    std::span<const float> cpun, iepu;
    std::span<const std::int32_t> nupu, itpu, icpu;
    std::span<const std::int32_t> lins, itli, icli;
    std::span<const float> ieli, vali;
    std::span<const std::int32_t> ipol, inpo, icpo;
    std::span<const float> vapo;
    bool hay_vapo = false;
    std::span<const std::int32_t> inpe, icpe;
    std::array<int, 3> dim_inpe{};
};

int filas(store::Nombre nombre, std::array<int, 3>* dims = nullptr) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) store::ERRIRR("mDiModel");
    if (dims) *dims = {nf, nc, np};
    return nf;
}

bool es(std::string_view a, std::string_view b) { return store::iguales(a, b); }

Punto3 punto(const ArraysModelo& m, int fila) {
    const auto n = static_cast<std::size_t>(m.npun);
    const auto i = static_cast<std::size_t>(fila - 1);
    return {m.cpun[i], m.cpun[n + i], m.cpun[2 * n + i]};
}

// The model window's context made current again after a pump or a message box.
void recupera_contexto(int ventana) {
    if (ventana != 0 && kit::ventana_gl_actual() != ventana) static_cast<void>(kit::selecciona_gl(ventana));
}

bool diagramas_activos() {
    const AjustesDibujo& a = ajustes_dibujo;
    return a.EstiloGraduado != 0 || a.EstiloSolido != 0 || a.EstiloLineal != 0;
}

// Polygons (step 2 of dimodel). Returns false when the drawing must end.
bool dibuja_poligonos(const ArraysModelo& m, int ventana) {
    const AjustesDibujo& a = ajustes_dibujo;
    const std::string_view magnitud = seleccion_raton.MagMostrada;
    const bool geometria = es(magnitud, "GEOM");
    const bool desplazamientos = es(magnitud, "DESP");
    const bool con_valores = m.hay_vapo && !geometria && !desplazamientos;
    const auto np = static_cast<std::size_t>(m.npol);
    auto inpo = [&](int q, int c) { return m.inpo[static_cast<std::size_t>(q - 1) + (c - 1) * np]; };
    if (a.SolidoConBordes != 0) {
        color_gl3(a.ColorVerde);
        for (int q = 1; q <= m.npol; ++q) {
            glBegin(GL_LINE_LOOP);
            for (int k = 0; k < std::min(inpo(q, 1), kVerticesPoligono); ++k) {
                const Punto3 p = punto(m, m.ipol[static_cast<std::size_t>(inpo(q, 2) - 1 + k)]);
                glVertex3f(p[0], p[1], p[2]);
            }
            glEnd();
        }
    }
    // The element of each polygon (NUPO read backwards), for the node lists under "DESP" and for the
    // element's pick name: a plane element is picked like a bar.
    const bool nombres = dibujo_ventana.PickElementos != 0;
    std::vector<std::int32_t> elemento_de(static_cast<std::size_t>(m.npol) + 1, 0);
    if ((desplazamientos || nombres) && store::EXISTE_B(kNupo)) {
        const auto nupo = store::vista<std::int32_t>(kNupo);
        for (std::size_t k = 0; k < nupo.size(); ++k)
            if (nupo[k] >= 1 && nupo[k] <= m.npol)
                elemento_de[static_cast<std::size_t>(nupo[k])] = static_cast<std::int32_t>(k + 1);
    }
    std::array<float, 3 * kVerticesPoligono> xyz{};
    std::array<std::int32_t, kVerticesPoligono> colores{};
    std::array<float, kVerticesPoligono> valores{};
    for (int q = 1; q <= m.npol; ++q) {
        const int n = std::min(inpo(q, 1), kVerticesPoligono);
        if (nombres && elemento_de[static_cast<std::size_t>(q)] > 0)
            glLoadName(static_cast<GLuint>(elemento_de[static_cast<std::size_t>(q)]));
        std::array<std::int32_t, 8> nudos{};
        if (desplazamientos) {
            std::array<double, 3> real{};
            std::array<store::Texto<4>, 3> texto{};
            const std::int32_t antes = store::estado_general.IESTADO;
            const std::int32_t elemento = elemento_de[static_cast<std::size_t>(q)];
            if (elemento == 0 || model::Inf_elems(elemento, "NUDS", nudos, real, texto) != 0 ||
                store::estado_general.IESTADO != antes) {
                avisos("SEGUIR", {kErrorDibujo});
                recupera_contexto(ventana);
                store::estado_general.IESTADO = 1;
                return false;
            }
        }
        for (int k = 0; k < n; ++k) {
            int fila = m.ipol[static_cast<std::size_t>(inpo(q, 2) - 1 + k)];
            if (desplazamientos && k < 8 && nudos[static_cast<std::size_t>(k)] >= 1 &&
                nudos[static_cast<std::size_t>(k)] <= m.npun)
                fila = nudos[static_cast<std::size_t>(k)];
            const Punto3 p = punto(m, fila);
            for (int c = 0; c < 3; ++c) xyz[static_cast<std::size_t>(c * kVerticesPoligono + k)] = p[c];
            const auto ik = static_cast<std::size_t>(k);
            if (geometria)
                colores[ik] = a.ColorElementos;
            else if (desplazamientos)
                colores[ik] = m.icpu[static_cast<std::size_t>(fila - 1)];
            else
                colores[ik] = m.icpo[static_cast<std::size_t>(q - 1) + ik * np];
            if (con_valores) valores[ik] = m.vapo[static_cast<std::size_t>(q - 1) + ik * np];
        }
        if (a.MallaImplosionada != 0 && n > 0) {
            for (int c = 0; c < 3; ++c) {
                float centro = 0.0f;
                for (int k = 0; k < n; ++k)
                    centro += xyz[static_cast<std::size_t>(c * kVerticesPoligono + k)];
                centro /= static_cast<float>(n);
                for (int k = 0; k < n; ++k) {
                    float& v = xyz[static_cast<std::size_t>(c * kVerticesPoligono + k)];
                    v += (centro - v) * a.FactorImplosion;
                }
            }
        }
        if (con_valores)
            PoligonosRelleno(valores, xyz, kVerticesPoligono, n, 0, "long");
        else
            PoligonosContorno(colores, xyz, kVerticesPoligono, n, 0, "long");
        if (q % kPoligonosPorPausa == 0) {
            store::EscBarraEstado(
                kPanelProgreso, "TEXTO",
                "Dibujo polígonos. kpol:" + fileio::edita_i(q, 8) + "/" + fileio::edita_i(m.npol, 8), 0);
            if (ganchos_vista.ProcesaMensajesPendientes) ganchos_vista.ProcesaMensajesPendientes();
            recupera_contexto(ventana);
            if (store::estado_general.IESTADO != 0) return false;
        }
    }
    store::EscBarraEstado(kPanelProgreso, "TEXTO", "Fin dibujo polígonos", 0);
    if (const analysis::ParamsIsolineas& iso = analysis::params_isolineas; iso.DIBISO != 0) {
        store::EscBarraEstado(kPanelProgreso, "TEXTO", "Dibujo isolíneas ...", 0);
        CurvasNivel(iso.REFISO.recortado(), static_cast<float>(iso.ValRefIso),
                    a.RangoGrises != 0 ? paleta.GrisO : paleta.Blanco, 0.1f);
        store::EscBarraEstado(kPanelProgreso, "TEXTO", "Fin Dibujo isolíneas", 0);
    }
    return true;
}

// Points (step 3 of dimodel).
void dibuja_puntos(const ArraysModelo& m, bool toef) {
    const AjustesDibujo& a = ajustes_dibujo;
    const DibujoVentana& d = dibujo_ventana;
    const std::int32_t maxbar = model::capacidades.MAXBAR;
    if (!toef) {
        for (int p = 1; p <= m.npun; ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            const Punto3 c = punto(m, p);
            RepApoyos(p, m.itpu[i], m.icpu[i], m.iepu[i], c[0], c[1], c[2]);
        }
        return;
    }
    const std::int32_t nu = model::estado_modelo.NU;
    for (std::int32_t j = 1; j <= nu; ++j) {
        int p = 0;
        for (int k = 0; k < m.npun; ++k)
            if (m.nupu[static_cast<std::size_t>(k)] == j) {
                p = k + 1;
                break;
            }
        if (p == 0) continue;
        if (d.PickNudos != 0) glLoadName(static_cast<GLuint>(j + maxbar));
        std::int32_t seleccionado = 0, mostrado = 0;
        EstadoNudo("Seleccion", j, seleccionado);
        EstadoNudo("Mostrado", j, mostrado);
        const Punto3 c = punto(m, p);
        const auto i = static_cast<std::size_t>(p - 1);
        if (seleccionado != 0 || mostrado != 0) {
            SeleccionRaton& s = seleccion_raton;
            if (ganchos_vista.ActMenusVista) {
                ganchos_vista.ActMenusVista("GuardarModeloDibujo");
                ganchos_vista.ActMenusVista("DesactivarModeloDibujo");
            }
            const std::int32_t solido = s.solido;
            s.solido = 1;
            RepApoyos(j, kTipoNudoSeleccionado, seleccionado != 0 ? a.ColorRojo1 : a.ColorResaltado,
                      m.iepu[i], c[0], c[1], c[2]);
            s.solido = solido;
            if (ganchos_vista.ActMenusVista) ganchos_vista.ActMenusVista("RecuperarModeloDibujo");
        } else {
            RepApoyos(j, m.itpu[i], m.icpu[i], m.iepu[i], c[0], c[1], c[2]);
        }
    }
}

// Lines (step 4 of dimodel).
void dibuja_lineas(const ArraysModelo& m, bool toef, int ventana) {
    const AjustesDibujo& a = ajustes_dibujo;
    const SeleccionRaton& s = seleccion_raton;
    const DibujoVentana& d = dibujo_ventana;
    const auto nl = static_cast<std::size_t>(m.nlin);
    const std::string_view magnitud = s.MagMostrada;
    const bool desplazamientos = es(magnitud, "DESP");
    const bool conserva_lineas = es(magnitud, "FUNU") || es(magnitud, "GEOM") || es(magnitud, "PROP") ||
                                 es(magnitud, "REAC") || es(magnitud, "REST");
    const bool modelo_solido = s.solido != 0 || s.alambrico != 0 || s.puntos != 0;
    for (std::size_t i = 0; i < nl; ++i) {
        const int f1 = m.lins[i], f2 = m.lins[nl + i];
        if (f1 < 1 || f1 > m.npun || f2 < 1 || f2 > m.npun) continue;
        const Punto3 p1 = punto(m, f1), p2 = punto(m, f2);
        const std::int32_t t = m.itli[i];
        std::int32_t e = 0, seleccionado = 0, mostrado = 0;
        if (toef) {
            e = m.lins[2 * nl + i];
            EstadoElemento("Seleccion", e, seleccionado);
            EstadoElemento("Mostrado", e, mostrado);
            if (d.PickElementos != 0) glLoadName(static_cast<GLuint>(e));
        }
        std::array<std::int32_t, 2> colores{m.icli[i], m.icli[nl + i]};
        if (desplazamientos)
            colores = {m.icpu[static_cast<std::size_t>(f1 - 1)], m.icpu[static_cast<std::size_t>(f2 - 1)]};
        std::array<float, 2> valores{};
        if (!m.vali.empty()) valores = {m.vali[i], m.vali[nl + i]};
        const bool resaltado = seleccionado != 0 || mostrado != 0;
        const std::int32_t color_resaltado = seleccionado != 0 ? a.ColorRojo2 : a.ColorResaltado;
        if (toef && t != 2 && t != 3 && t != 4 && modelo_solido) {
            std::int32_t error = 0;
            if (resaltado)
                RepElems3D(e, p1, p2, t, m.ieli[i], {color_resaltado, color_resaltado}, {0.0f, 0.0f}, error);
            else
                RepElems3D(e, p1, p2, t, m.ieli[i], colores, valores, error);
            if (store::estado_general.IESTADO != 0) {
                avisos("SEGUIR",
                       {kErrorLineas1, kErrorDiModelLineas,
                        std::string(kLineaNumero) + fileio::edita_i(static_cast<std::int64_t>(i + 1), 4)});
                recupera_contexto(ventana);
            }
            if (error == 0) {
                EjesElementos(e);
                continue;
            }
        }
        if (t >= 10) {
            std::int32_t error = 0;
            RepElems3D(static_cast<std::int32_t>(i + 1), p1, p2, t, m.ieli[i], {m.icli[i], m.icli[nl + i]},
                       {0.0f, 0.0f}, error);
            if (store::estado_general.IESTADO != 0) {
                avisos("SEGUIR", {kErrorDimodelLineas});
                recupera_contexto(ventana);
            }
            continue;
        }
        const float escala = a.TamanoPerfiles;
        if (a.NoDeformada != 0) {
            LineaPunteada3D(a.TipoLineaNoDeformada, {a.ColorNoDeformada, a.ColorNoDeformada}, p1, p2,
                            escala * a.GrosorNoDeformada);
        } else if (resaltado) {
            LineaPunteada3D(a.TipoLineaResaltado, {color_resaltado, color_resaltado}, p1, p2,
                            escala * a.GrosorResaltado);
        } else if (!(diagramas_activos() && d.PasadaSeleccion == 0 && !conserva_lineas)) {
            LineaPunteada3D(a.TipoLineaElementos, {a.ColorElementos, a.ColorElementos}, p1, p2,
                            escala * a.GrosorElementos);
        }
        if (toef) EjesElementos(e);
    }
}

// Extruded solids (step 5 of dimodel): the vertex and colour tables of each solid over CPUN.
void dibuja_extruidos(const ArraysModelo& m) {
    const auto [ns, caras, nv] = m.dim_inpe;
    if (ns < 1 || caras < 1 || nv < 1 || m.icpe.size() < m.inpe.size()) return;
    std::vector<std::int32_t> vertices(static_cast<std::size_t>(caras * nv)), colores(vertices.size());
    for (int s = 0; s < ns; ++s) {
        for (int f = 0; f < caras; ++f)
            for (int i = 0; i < nv; ++i) {
                const auto origen = static_cast<std::size_t>(s + f * ns + i * ns * caras);
                const auto destino = static_cast<std::size_t>(f + i * caras);
                vertices[destino] = m.inpe[origen];
                colores[destino] = m.icpe[origen];
            }
        PoligonosExtruidos(m.npun, caras, nv, m.cpun, vertices, colores);
    }
}

}  // namespace

// mDiModel = Modelo: DIbuja el MODELo: the display model into the current context (as a rule the model
// list being compiled).
// Store:   reads CPUN NUPU ITPU ICPU IEPU, LINS ITLI ICLI IELI VALI, IPOL INPO ICPO VAPO, INPE ICPE.
// Blocks:  IESTADO 1 when CPUN is missing ("No hay puntos en el modelo", ATENCION_NoA), when there are
//          neither lines nor polygons, when IPOL has no INPO ("No hay polígonos en el modelo") or a
//          polygon's nodes cannot be had under "DESP"; reads the settings as dimodel below.
// Notes:   dimodel's order: name stack (-1) while picking; polygons, each under its element's pick
//          name (GEOM: the element colour; DESP: the colours of the node points; else values or
//          colours; imploded; every 5000 the pump, ending
//          when IESTADO is set); isolines; points unless only elements are picked (a selected or shown
//          node: type 2500 in ROJO-B or AZUL-B, solid); lines unless only nodes are picked (solid
//          elements, arrows and cylinders of kinds 10 and 11, thin lines: undeformed, selected or
//          shown, or ordinary unless a diagram replaces them), element axes; extruded solids.
void mDiModel() {
    auto& iestado = store::estado_general.IESTADO;
    if (!store::EXISTE_B(kCpun)) {
        avisos("ATENCION_NoA", {kNoHayPuntos});
        iestado = 1;
        return;
    }
    const bool hay_lineas = store::EXISTE_B(kLins), hay_poligonos = store::EXISTE_B(kIpol);
    if (!hay_lineas && !hay_poligonos) {
        iestado = 1;
        return;
    }
    const int ventana = kit::ventana_gl_actual();
    if (hay_poligonos && !store::EXISTE_B(kInpo)) {
        avisos("ATENCION_NoA", {kNoHayPoligonos});
        recupera_contexto(ventana);
        iestado = 1;
        return;
    }
    ArraysModelo m;
    m.npun = filas(kCpun);
    if (hay_lineas) m.nlin = filas(kLins);
    if (hay_poligonos) m.npol = filas(kInpo);
    std::array<int, 3> dims{};
    const bool hay_extruidos = store::EXISTE_B(kInpe);
    if (hay_extruidos) filas(kInpe, &dims);
    m.dim_inpe = dims;
    // Views taken after every size query (nothing below moves arrays).
    m.cpun = store::vista<float>(kCpun);
    m.nupu = store::vista<std::int32_t>(kNupu);
    m.itpu = store::vista<std::int32_t>(kItpu);
    m.icpu = store::vista<std::int32_t>(kIcpu);
    m.iepu = store::vista<float>(kIepu);
    if (hay_lineas) {
        m.lins = store::vista<std::int32_t>(kLins);
        m.itli = store::vista<std::int32_t>(kItli);
        m.icli = store::vista<std::int32_t>(kIcli);
        m.ieli = store::vista<float>(kIeli);
        if (store::EXISTE_B(kVali)) m.vali = store::vista<float>(kVali);
    }
    if (hay_poligonos) {
        m.ipol = store::vista<std::int32_t>(kIpol);
        m.inpo = store::vista<std::int32_t>(kInpo);
        m.icpo = store::vista<std::int32_t>(kIcpo);
        m.hay_vapo = store::EXISTE_B(kVapo);
        if (m.hay_vapo) m.vapo = store::vista<float>(kVapo);
    }
    if (hay_extruidos && store::EXISTE_B(kIcpe)) {
        m.inpe = store::vista<std::int32_t>(kInpe);
        m.icpe = store::vista<std::int32_t>(kIcpe);
    }
    const DibujoVentana& d = dibujo_ventana;
    const bool toef = store::control_problema.IDPU == "TOEF";
    if (d.PickNudos != 0 || d.PickElementos != 0) {
        glInitNames();
        glPushName(static_cast<GLuint>(-1));
    }
    if (hay_poligonos && !dibuja_poligonos(m, ventana)) return;
    const bool solo_elementos = d.PasadaSeleccion != 0 && d.PickNudos == 0 && d.PickElementos != 0;
    const bool solo_nudos = d.PasadaSeleccion != 0 && d.PickNudos != 0 && d.PickElementos == 0;
    if (!solo_elementos) dibuja_puntos(m, toef);
    if (hay_lineas && !solo_nudos) dibuja_lineas(m, toef, ventana);
    if (!m.inpe.empty()) dibuja_extruidos(m);
}

}  // namespace view3d
