// superficies.cpp: the surfaces of a genetic-algorithm study from its graph files: the readers of the
// FvOpt file of a sweep and of a run's datosxyz.grf (every record checked, a bad file reported with
// its line and never drawn), the sweep surfaces (SupParametricas), the penalty and fit surfaces
// (SupAjustePenalizacionAG) and the drawing of one surface from scattered points (DibSuperficie).
// Called by the graphs window, the frame's redraw of the surface window and the GA sweep; calls the
// file layer, the message routines, the view's palette ramps and the kit's presentation graphics.
// Blocks: reads ParamsGraficos, Ficheros (NFGRF, written by a file selection; DIRRES), Paleta;
// writes IESTADO (reset after a file selection) and LINMEN.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "input/input.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/bloques.h"
#include "store/ganchos.h"
#include "store/lineas_mensaje.h"
#include "store/mensajes.h"
#include "view3d/view3d.h"

namespace graphs {

ServiciosSuperficies servicios_superficies;

namespace {

constexpr int kConjuntos = kit::kColoresContorno;  // 31 colour sets
constexpr int kNiveles = kConjuntos - 1;           // 30 contour levels
constexpr int kColorTitulos = 230, kColorMarco = 240, kColorLeyenda = 223;
constexpr int kFuenteFija = 102;
constexpr std::int32_t kGrisSuperficie = 131 + 256 * 131 + 65536 * 131;
constexpr int kLargoEtiqueta = 32, kLargoTitulo = 100;
constexpr std::string_view kMiles = "/1.0E+3";

// --- Reading the graph files ---

// The items of one free-format line: split at blanks and commas; a text in apostrophes or quotation
// marks is one item (a doubled delimiter inside stands for one).
std::vector<std::string> elementos(std::string_view linea) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < linea.size()) {
        const char c = linea[i];
        if (c == ' ' || c == ',' || c == '\t') {
            ++i;
            continue;
        }
        std::string e;
        if (c == '\'' || c == '"') {
            for (++i; i < linea.size(); ++i) {
                if (linea[i] == c) {
                    if (i + 1 < linea.size() && linea[i + 1] == c) {
                        e += c;
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                e += linea[i];
            }
        } else {
            while (i < linea.size() && linea[i] != ' ' && linea[i] != ',' && linea[i] != '\t')
                e += linea[i++];
        }
        r.push_back(std::move(e));
    }
    return r;
}

bool entero(const std::string& e, std::int32_t& v) { return fileio::lee_i(e, v) == 0; }
bool real(const std::string& e, float& v) {
    double d = 0.0;
    if (fileio::lee_e(e, d) != 0 || !std::isfinite(d)) return false;
    v = static_cast<float>(d);
    return std::isfinite(v);
}

// An ATENCION message of several pieces, each on a line of its own (a long file name goes on over as
// many lines as it needs on the screen, none cut).
void avisa(std::initializer_list<std::string_view> piezas) {
    store::avisos_lineas("ATENCION", std::span(piezas.begin(), piezas.size()), 79);
}

// A text file's lines, trailing blank lines dropped: 0, or 1 after the message that it does not exist
// or cannot be read. The file is opened on a unit of its own and closed again. A file its writer could
// not write in this command (a sweep's graph file the system refused) has nothing to read and no message
// here: the program names it.
int lee_lineas(std::string_view ruta, std::vector<std::string>& lineas) {
    if (fileio::escritura_fallida(ruta)) return 1;
    fileio::Consulta c;
    if (ruta.empty() || fileio::consulta(ruta, c) != 0 || !c.existe) {
        avisa({kGrfNoExiste, ruta});
        return 1;
    }
    int u = 0;
    if (input::UNILOG("ABRIR ", u) != 0) return 1;
    int st =
        fileio::abre(u, ruta, fileio::Forma::formateado, fileio::Estado::old, 0, fileio::Acceso::lectura);
    lineas.clear();
    for (std::string l; st == 0;) {
        st = fileio::lee_linea(u, l);
        if (st == 0) lineas.push_back(l);
    }
    static_cast<void>(fileio::cierra(u));
    static_cast<void>(input::UNILOG("CERRAR", u));
    if (st != fileio::kFinFichero) {
        avisa({kGrfNoExiste, ruta});
        return 1;
    }
    while (!lineas.empty() && store::recorta(lineas.back()).find_first_not_of(' ') == std::string_view::npos)
        lineas.pop_back();
    return 0;
}

int error_linea(std::size_t linea, std::string_view ruta, std::string_view porque) {
    avisa({std::string(kGrfLinea) + std::to_string(linea) + std::string(kGrfDelArchivo), ruta, porque});
    return 1;
}

// --- Drawing helpers ---

// The title texts of step 15: "gvpX/Y=" with both degrees, and ", zm=" with the mean z.
std::string texto_t1() {
    const ParamsGraficos& p = params_graficos;
    return "gvpX/Y=" + fileio::edita_f(p.GVPX, 7, 3) + " " + fileio::edita_f(p.GVPY, 7, 3);
}

// The z minimum brought to a multiple of a step that grows with the range (truncation towards zero).
float redondea_zmin(float zmin, float zmax) {
    const float d = zmax - zmin;
    const float paso = d > 5000.0f   ? 5000.0f
                       : d > 1000.0f ? 100.0f
                       : d > 500.0f  ? 50.0f
                       : d > 250.0f  ? 20.0f
                       : d > 50.0f   ? 10.0f
                                     : 0.0f;
    return paso > 0.0f ? std::trunc(zmin / paso) * paso : zmin;
}

int distintos(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    return static_cast<int>(std::unique(v.begin(), v.end()) - v.begin());
}

// The legend: a box of each colour set's colour and, on sets 1, 4, ..., 31, its value.
void leyenda(float zdmin, float zmin, float zmax) {
    const float h = 0.832f / static_cast<float>(kConjuntos);
    const int ancho = zmax <= 9999.0f ? 4 : zmax <= 99999.0f ? 5 : 6;
    kit::color_entrada_pg(kColorLeyenda);
    kit::caracteres_pg(h / 2.0f, h);
    for (int s = kConjuntos; s >= 1; --s) {
        const float y = 0.88f - static_cast<float>(kConjuntos - s) * h;
        kit::caja_pg(0.865f, 0.89f, y - 0.45f * h, y + 0.45f * h, s);
        if ((s - 1) % 3 != 0) continue;
        const float v = s == 1            ? zdmin
                        : s == kConjuntos ? zmax
                                          : zmin + static_cast<float>(s - 1) * (zmax - zmin) / kConjuntos;
        kit::texto_pg(0.9f, y, fileio::edita_i(static_cast<std::int64_t>(std::trunc(v)), ancho));
    }
}

// The surface's own z values (DibSuperficie scales them in place) and its range.
struct Superficie {
    std::vector<float> z;
    float zmin = 0.0f, zmax = 0.0f;
};
Superficie superficie(std::vector<float> z, bool mas_uno) {
    Superficie s{std::move(z)};
    const auto [a, b] = std::minmax_element(s.z.begin(), s.z.end());
    s.zmin = *a;
    s.zmax = mas_uno ? std::max(*b, s.zmin + 1.0f) : *b;
    return s;
}

void informa(std::string_view modo, std::string_view texto) { store::AVISOS(modo, store::recorta(texto)); }

}  // namespace

// LeeFvOpt = LEE el archivo FvOpt: the header (three integers, the first the records planned, then the
// x label, the y label and the title) and one record a line (three integers, x, y, FVOpt, NIterDV,
// FPMedia, MedFVOpt; more items, such as the seed, are ignored).
//   ruta    [in]  the file; archivo [out] its labels (cut to 32, 32, 100) and records
// Returns: 0 read; 1 after an ATENCION message: the file missing or unreadable, a header or record that
//          is incomplete or not numeric (its line), a planned count below 1 or below the records the
//          file holds (line 1), or no record at all.
int LeeFvOpt(std::string_view ruta, ArchivoFvOpt& archivo) {
    std::vector<std::string> lineas;
    if (lee_lineas(ruta, lineas) != 0) return 1;
    archivo = {};
    if (lineas.empty()) return error_linea(1, ruta, kGrfCabecera);
    const std::vector<std::string> c = elementos(lineas[0]);
    std::int32_t planeados = 0, otro = 0;
    if (c.size() < 3 || !entero(c[0], planeados) || !entero(c[1], otro) || !entero(c[2], otro))
        return error_linea(1, ruta, kGrfCabecera);
    const auto texto = [&](std::size_t k, std::size_t n) {
        return k < c.size() ? c[k].substr(0, n) : std::string();
    };
    archivo.etiqueta_x = texto(3, kLargoEtiqueta);
    archivo.etiqueta_y = texto(4, kLargoEtiqueta);
    archivo.titulo = texto(5, kLargoTitulo);
    for (std::size_t k = 1; k < lineas.size(); ++k) {
        const std::vector<std::string> e = elementos(lineas[k]);
        RegistroFvOpt r;
        std::int32_t i = 0;
        if (e.size() < 10 || !entero(e[0], i) || !entero(e[1], i) || !entero(e[2], i) || !real(e[3], r.x) ||
            !real(e[4], r.y) || !real(e[5], r.FVOpt) || !entero(e[6], r.NIterDV) || !real(e[7], r.FPMedia) ||
            !real(e[8], r.MedFVOpt))
            return error_linea(k + 1, ruta, kGrfRegistro);
        archivo.registros.push_back(r);
    }
    if (archivo.registros.empty()) {
        avisa({kGrfSinRegistros, ruta});
        return 1;
    }
    if (planeados < 1) return error_linea(1, ruta, kGrfCuentas);
    if (archivo.registros.size() > static_cast<std::size_t>(planeados))
        return error_linea(1, ruta, kGrfDeMas);
    return 0;
}

// LeeDatosXYZ = LEE DATOS XYZ: the header G P V and the records (an integer, the V design values, the
// penalty value F; more items are ignored), generation by generation.
//   ruta    [in]  the file; archivo [out] its counts, whole generations, values and F
// Returns: 0 read (G whole generations, or fewer for a run stopped after a whole generation); 1 after
//          an ATENCION message: the file missing or unreadable; a header that is incomplete, not
//          numeric, or with a count below 1 or V above 60 (line 1); a record incomplete or not numeric
//          (its line); more records than G P (line 1); records ending inside a generation (the last
//          line); no record at all.
int LeeDatosXYZ(std::string_view ruta, ArchivoXYZ& archivo) {
    std::vector<std::string> lineas;
    if (lee_lineas(ruta, lineas) != 0) return 1;
    archivo = {};
    if (lineas.empty()) return error_linea(1, ruta, kGrfCabecera);
    const std::vector<std::string> c = elementos(lineas[0]);
    if (c.size() < 3 || !entero(c[0], archivo.G) || !entero(c[1], archivo.P) || !entero(c[2], archivo.V))
        return error_linea(1, ruta, kGrfCabecera);
    if (archivo.G < 1 || archivo.P < 1 || archivo.V < 1 || archivo.V > heuristica::kMaxParametros)
        return error_linea(1, ruta, kGrfCuentas);
    const std::size_t registros = lineas.size() - 1;
    if (registros == 0) {
        avisa({kGrfSinRegistros, ruta});
        return 1;
    }
    if (registros > static_cast<std::size_t>(archivo.G) * static_cast<std::size_t>(archivo.P))
        return error_linea(1, ruta, kGrfDeMas);
    const auto V = static_cast<std::size_t>(archivo.V);
    archivo.VD.reserve(registros * V);
    archivo.F.reserve(registros);
    for (std::size_t k = 1; k <= registros; ++k) {
        const std::vector<std::string> e = elementos(lineas[k]);
        std::int32_t i = 0;
        bool bien = e.size() >= V + 2 && entero(e[0], i);
        float v = 0.0f;
        for (std::size_t j = 1; bien && j <= V + 1; ++j) {
            bien = real(e[j], v);
            if (bien && j <= V) archivo.VD.push_back(v);
        }
        if (!bien) return error_linea(k + 1, ruta, kGrfRegistro);
        archivo.F.push_back(v);
    }
    if (registros % static_cast<std::size_t>(archivo.P) != 0)
        return error_linea(lineas.size(), ruta, kGrfGeneracion);
    archivo.generaciones = static_cast<std::int32_t>(registros / static_cast<std::size_t>(archivo.P));
    return 0;
}

// SupParametricas = SUPerficies PARAMETRICAS: the surfaces of a sweep's FvOpt file over its two swept
// settings: "FVOpt", "NIterDV", "FPMedia", "MedFVOpt", or all four in turn ("Todo", an information
// box after each); "SelFich" only chooses the file.
//   modo [in] the name; followed by "_NoV" the surface goes to the current window (the graphs window's
//             pane), otherwise to the surface window (opened and marked by the frame when needed)
// Blocks:  NFGRF (the file chosen, when the selection succeeds; kept when it fails or is cancelled);
//          IESTADO (0 after a selection that failed, with "Error al seleccionar archivo FvOpt", or was
//          cancelled: nothing is drawn).
// Notes:   the file is chosen when NFGRF names no file or in "SelFich"; it is read whole before
//          anything is drawn, so a bad file opens no window; z ranges: least value up to the larger of
//          the largest and least + 1 (NIterDV: least to largest); the title is left-adjusted before the
//          FVOpt surface. An unknown name draws nothing.
void SupParametricas(std::string_view modo) {
    std::string_view nombre = store::recorta(modo);
    const bool en_actual = nombre.ends_with("_NoV");
    if (en_actual) nombre.remove_suffix(4);
    store::Ficheros& f = store::ficheros;
    fileio::Consulta c;
    const bool existe =
        !f.NFGRF.recortado().empty() && fileio::consulta(f.NFGRF.recortado(), c) == 0 && c.existe;
    if (!existe || nombre == "SelFich") {
        store::Texto<256> elegido = f.NFGRF;
        store::estado_general.IESTADO = kit::kFallido;
        if (servicios_superficies.SeleccionArchivo) servicios_superficies.SeleccionArchivo("GRAF", elegido);
        const std::int32_t r = store::estado_general.IESTADO;
        if (r != kit::kElegido) {
            if (r != kit::kCancelado) store::AVISOS("ATENCION", kErrorSeleccionFvOpt);
            store::estado_general.IESTADO = 0;
            return;
        }
        f.NFGRF = elegido.vista();
        store::ProcesaMensajesPendientes();
        if (nombre == "SelFich") return;
    }
    ArchivoFvOpt a;
    if (LeeFvOpt(f.NFGRF.recortado(), a) != 0) return;
    if (!en_actual && servicios_superficies.VentanaSuperficie)
        static_cast<void>(kit::selecciona_ventana(servicios_superficies.VentanaSuperficie()));
    const bool todo = nombre == "Todo";
    std::vector<float> x, y, v[4];
    for (const RegistroFvOpt& r : a.registros) {
        x.push_back(r.x), y.push_back(r.y);
        v[0].push_back(r.FVOpt), v[1].push_back(static_cast<float>(r.NIterDV));
        v[2].push_back(r.FPMedia), v[3].push_back(r.MedFVOpt);
    }
    constexpr std::string_view kNombres[4] = {"FVOpt", "NIterDV", "FPMedia", "MedFVOpt"};
    constexpr std::string_view kEtiquetasZ[4] = {"f(x)", "NIterDV", "FPMedia", "MedFVOpt"};
    std::string titulo = a.titulo;
    for (int k = 0; k < 4; ++k) {
        if (!todo && nombre != kNombres[k]) continue;
        if (k == 0) titulo.erase(0, std::min(titulo.find_first_not_of(' '), titulo.size()));
        Superficie s = superficie(v[k], k != 1);
        DibSuperficie(static_cast<int>(x.size()), x, y, s.z, titulo, a.etiqueta_x, a.etiqueta_y,
                      kEtiquetasZ[k], s.zmin, s.zmax);
        if (todo) informa("INFORMACION_NoA", kEtiquetasZ[k]);
    }
}

// SupAjustePenalizacionAG = SUPerficies de AJUSTE y PENALIZACION del AG: the penalty F and the fit
// Fmax - F of every individual of a run (DIRRES/datosxyz.grf), over two design variables ("SPXY",
// "SAXY") or over generation and member (x = -g, y = -p: "SPGP", "SAGP"), or all four ("Todo", a
// message after each), in the current window.
//   nombre [in] the surface; ivx, ivy [in] design variables of x and y, limited to 1..V
// Blocks:  LINMEN (the messages of "Todo"). Notes: a bad file is reported and nothing is drawn.
void SupAjustePenalizacionAG(std::string_view nombre, int ivx, int ivy) {
    const std::string ruta = std::string(store::ficheros.DIRRES.recortado()) +
                             (store::ficheros.DIRRES.recortado().ends_with('/') ? "" : "/") + "datosxyz.grf";
    ArchivoXYZ a;
    if (LeeDatosXYZ(ruta, a) != 0) return;
    const int ix = std::clamp(ivx, 1, a.V), iy = std::clamp(ivy, 1, a.V);
    const std::size_t n = a.F.size(), V = static_cast<std::size_t>(a.V);
    std::vector<float> x(n), y(n), gx(n), gy(n), ajuste(n);
    const float Fmax = *std::max_element(a.F.begin(), a.F.end());
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = a.VD[k * V + static_cast<std::size_t>(ix - 1)];
        y[k] = a.VD[k * V + static_cast<std::size_t>(iy - 1)];
        gx[k] = -static_cast<float>(k / static_cast<std::size_t>(a.P) + 1);
        gy[k] = -static_cast<float>(k % static_cast<std::size_t>(a.P) + 1);
        ajuste[k] = Fmax - a.F[k];
    }
    const std::string vx(store::recorta("VD" + fileio::edita_i(ix, 2)));
    const std::string vy(store::recorta("VD" + fileio::edita_i(iy, 2)));
    const std::string xy = "X= " + fileio::edita_i(ix, 2) + " Y= " + fileio::edita_i(iy, 2);
    struct Caso {
        std::string_view nombre, titulo;
        const std::vector<float>& x;
        const std::vector<float>& y;
        const std::vector<float>& z;
        std::string_view ex, ey, ez;
        std::string mensaje;
        std::string_view modo;
    };
    const Caso casos[] = {
        {"SPXY", "Superficie de penalización", x, y, a.F, vx, vy, "Fp", xy + " Z= Fp", "INFORMACION"},
        {"SAXY", "Superficie de ajuste", x, y, ajuste, vx, vy, "Ajuste", xy + " Z= Aj", "INFORMACION"},
        {"SPGP", "Superficie de penalización", gx, gy, a.F, "Generación", "Población", "Ajuste",
         "X= igen Y= ipob Z= Aj.", "INFORMACION"},
        {"SAGP", "Superficie de ajuste", gx, gy, ajuste, "Generación", "Población", "Ajuste",
         "X= igen Y= ipob Z= Ajuste.", "SEGUIR"}};
    const bool todo = store::iguales(nombre, "Todo");
    for (const Caso& c : casos) {
        if (!todo && !store::iguales(nombre, c.nombre)) continue;
        Superficie s = superficie(c.z, false);
        DibSuperficie(static_cast<int>(n), c.x, c.y, s.z, c.titulo, c.ex, c.ey, c.ez, s.zmin, s.zmax);
        if (!todo) continue;
        store::linea_mensaje.LINMEN = c.mensaje;
        informa(c.modo, c.mensaje);
    }
}

// DibSuperficie = DIBuja una SUPERFICIE: n scattered points gridded and drawn as a 3-D surface with
// contour colours (MODO3D 1) or a filled contour map (MODO3D 0) with a legend of the 31 colour sets.
//   n [in] points; x, y [in] their coordinates; z [in,out] their values, multiplied by FACZ
//   titulo (100), etiqueta_x, etiqueta_y, etiqueta_z (32) [in] texts
//   zmin, zmax [in,out] the z axis: zmin rounded to a step of the range, both fixed by ESCZ
// Blocks:  reads ParamsGraficos; the kit's palette entries 1..31 hold the colour ramp while drawing.
// Notes:   filters (bounds included), then the least (FILMINZ) or largest (FILMAXZ) z among points of
//          equal x and y; grid max(2, distinct x) x max(2, distinct y) nodes; interpolation widths
//          (GVP + 0.55) 2 range / distinct values; an axis reaching 1000 is shown in thousands
//          ("/1.0E+3"). No point left by the filters: a message, nothing drawn.
void DibSuperficie(int n, std::span<const float> x, std::span<const float> y, std::span<float> z,
                   std::string_view titulo, std::string_view etiqueta_x, std::string_view etiqueta_y,
                   std::string_view etiqueta_z, float& zmin, float& zmax) {
    const ParamsGraficos& p = params_graficos;
    n = std::clamp(n, 0, static_cast<int>(std::min({x.size(), y.size(), z.size()})));
    for (int i = 0; i < n; ++i) z[static_cast<std::size_t>(i)] *= p.FACZ;
    // 2. Filters.
    std::vector<float> X, Y, Z;
    const auto fuera = [](std::int32_t activo, float v, float a, float b) {
        return activo != 0 && (v < a || v > b);
    };
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        if (fuera(p.FILX, x[i], p.FILXMIN, p.FILXMAX) || fuera(p.FILY, y[i], p.FILYMIN, p.FILYMAX) ||
            fuera(p.FILZ, z[i], p.FILZMIN, p.FILZMAX))
            continue;
        X.push_back(x[i]), Y.push_back(y[i]), Z.push_back(z[i]);
    }
    const std::size_t m = Z.size();
    if (m == 0) {
        avisa({kSinPuntos, store::recorta(titulo)});
        return;
    }
    // 3. Coincident points take the least (or the largest) z among them.
    if ((p.FILMINZ != 0 || p.FILMAXZ != 0) && m >= 2) {
        for (std::size_t i = 0; i < m; ++i) {
            for (std::size_t j = i + 1; j < m; ++j)
                if (X[j] == X[i] && Y[j] == Y[i])
                    Z[i] = p.FILMINZ != 0 ? std::min(Z[i], Z[j]) : std::max(Z[i], Z[j]);
            for (std::size_t j = i + 1; j < m; ++j)
                if (X[j] == X[i] && Y[j] == Y[i]) Z[j] = Z[i];
        }
    }
    // 4. Grid.
    const int nx = distintos(X), ny = distintos(Y);
    const int gx = std::max(2, nx), gy = std::max(2, ny);
    const int R = 4 * (1500 / ((gx + gy) / 2));
    // 5. The colour ramp into the kit's entries 1..31 (the view's own ramps stay as they were).
    const view3d::Paleta guardada = view3d::paleta;
    view3d::TipoPaleta(kConjuntos, "Colores");
    view3d::TipoPaleta(kConjuntos, "ColoresW");
    view3d::paleta = guardada;
    // 6, 7. Mean and ranges.
    double suma = 0.0;
    for (const float v : Z) suma += v;
    const auto zmedia = static_cast<float>(suma / static_cast<double>(m));
    auto [xa, xb] = std::minmax_element(X.begin(), X.end());
    auto [ya, yb] = std::minmax_element(Y.begin(), Y.end());
    float xmin = *xa == *xb ? 0.0f : *xa, xmax = *xb, ymin = *ya == *yb ? 0.0f : *ya, ymax = *yb;
    const float zdmin = *std::min_element(Z.begin(), Z.end());
    // 8, 9. The z minimum rounded; fixed scales.
    zmin = redondea_zmin(zmin, zmax);
    if (p.ESCX != 0) xmin = p.ESCXMIN, xmax = p.ESCXMAX;
    if (p.ESCY != 0) ymin = p.ESCYMIN, ymax = p.ESCYMAX;
    if (p.ESCZ != 0) zmin = p.ESCZMIN, zmax = p.ESCZMAX;
    // 10. Thousands.
    std::string titulo_x(store::recorta(etiqueta_x)), titulo_y(store::recorta(etiqueta_y));
    const auto miles = [](std::vector<float>& v, float& a, float& b, std::string& t) {
        if (b < 1000.0f) return;
        for (float& e : v) e /= 1000.0f;
        a /= 1000.0f, b /= 1000.0f;
        t += kMiles;
    };
    miles(X, xmin, xmax, titulo_x);
    miles(Y, ymin, ymax, titulo_y);
    // 11 to 13. The chart, its levels and the grid.
    const bool tres_d = p.MODO3D == 1;
    kit::inicia_pg({kit::TipoGrafico::superficie, tres_d ? 33 : 8, kConjuntos, gx, gy, tres_d, "G"});
    kit::rangos_pg(xmin, xmax, ymin, ymax, zmin, zmax);
    kit::area_pg(0.13f, 0.83f, 0.1f, 0.9f);
    std::vector<float> niveles(kNiveles);
    for (int k = 1; k <= kNiveles; ++k)
        niveles[static_cast<std::size_t>(k - 1)] = zmin + static_cast<float>(k) * (zmax - zmin) / kConjuntos;
    const float hx = (p.GVPX + 0.55f) * 2.0f * (xmax - xmin) / static_cast<float>(nx);
    const float hy = (p.GVPY + 0.55f) * 2.0f * (ymax - ymin) / static_cast<float>(ny);
    std::vector<float> rejilla(static_cast<std::size_t>(gx) * static_cast<std::size_t>(gy));
    static_cast<void>(kit::rejilla_pg(X, Y, Z, gx, gy, hx, hy, rejilla));
    // 14. The area and the view.
    kit::borra_pg(view3d::paleta.FondoF.compuesto);
    if (tres_d) kit::vista_pg(p.ANGROT, p.ANGELE);
    // 15. Titles.
    kit::color_entrada_pg(kColorTitulos);
    kit::fuente_pg(kFuenteFija);
    kit::caracteres_pg(0.02f, 0.03f);
    const std::string t2 = ", zm=" + fileio::edita_f(zmedia, 10, 3);
    const std::string principal =
        tres_d
            ? std::string(store::recorta(titulo)) + " (" + texto_t1() + std::string(store::recorta(t2)) + ")"
            : std::string(store::recorta(titulo)) + " (" + std::string(store::recorta(etiqueta_z)) + ") " +
                  " (" + texto_t1() + t2 + ")";
    kit::titulo_pg(kit::TituloPg::principal, principal, 0.5f, "C");
    kit::caracteres_pg(0.015f, 0.03f);
    kit::titulo_pg(kit::TituloPg::x, titulo_x, tres_d ? 0.5f : 0.7f, "C");
    kit::titulo_pg(kit::TituloPg::y, titulo_y, 0.5f, "C ");
    float posicion_z = 0.5f;
    for (int k = 5; k >= 0; --k)
        if (std::trunc(zmax / std::pow(10.0f, static_cast<float>(k))) > 1.0f) {
            posicion_z = static_cast<float>(k + 4) * 0.1f;
            break;
        }
    kit::titulo_pg(kit::TituloPg::z, store::recorta(etiqueta_z), posicion_z, "C9");
    // 16. Frame and axes.
    if (tres_d) kit::estilo_superficie_pg(4, kGrisSuperficie);
    kit::color_entrada_pg(kColorMarco);
    kit::marco_pg();
    kit::color_entrada_pg(kColorTitulos);
    kit::numeracion_pg(tres_d ? p.ANGROT - 25.0f - 90.0f : p.ANGROT - 90.0f, tres_d ? 25.0f : 0.0f);
    kit::eje_pg('x', "NT");
    kit::numeracion_pg(tres_d ? p.ANGROT + 25.0f - 90.0f : p.ANGROT - 90.0f, tres_d ? -25.0f : 0.0f);
    kit::eje_pg('y', "NT");
    if (tres_d) {
        kit::numeracion_pg(0.0f, 0.0f);
        kit::eje_pg('z', "NT");
    }
    // 17. The surface, 18. its legend, 19. the default palette again.
    if (tres_d)
        kit::superficie_pg(rejilla, niveles);
    else
        kit::contornos_pg(rejilla, niveles, R);
    leyenda(zdmin, zmin, zmax);
    kit::restaura_paleta_pg();
    kit::termina_pg();
}

}  // namespace graphs
