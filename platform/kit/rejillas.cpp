// rejillas.cpp: the grids of dialogs: declaration from a column template, shown columns, rows, cells
// (whole numbers, reals by edit descriptor, texts), labels, colours, the user's selection, sorting,
// and the exports (text, HTML, print). Called by the dialogs of the application frame and by the
// kit's dialog unload and script; calls the number formatter (fileio) and the print spool. Keeps
// every grid in one table keyed by (dialog, field); one backend for all, since a grid is data.
#include <algorithm>
#include <map>
#include <utility>

#include "platform/fileio/fileio.h"
#include "platform/kit/exportacion_rejillas.h"
#include "platform/kit/graficos_internos.h"
#include "platform/kit/kit.h"

namespace kit {

namespace {

struct Celda {
    std::string texto;      // as shown, no blanks around
    double numero = 0;      // the value put, when numerica
    bool numerica = false;  // holds a number (whole-number and real columns sort on it)
    ColoresCelda colores;
};

struct Fila {
    std::string etiqueta;       // empty: the row shows its number
    std::vector<Celda> celdas;  // one per shown column
};

struct Columna {
    std::string cabecera;
    TipoCelda tipo = TipoCelda::texto;
    int ancho = 0;  // dialog units
    std::string formato;
};

struct Rejilla {
    int filas_maximas = 0;
    std::vector<Columna> plantilla;
    std::vector<int> mostradas;                  // template index (from 0) of each shown column
    std::vector<std::string> etiquetas_columna;  // one per shown column
    std::vector<Fila> filas;
    bool solo_lectura = false;
    RangoRejilla seleccion;
    std::uint64_t version = 0;  // grows with every change of what the grid shows
    [[nodiscard]] int n_columnas() const { return static_cast<int>(mostradas.size()); }
    [[nodiscard]] int n_filas() const { return static_cast<int>(filas.size()); }
};

std::map<std::pair<int, int>, Rejilla> rejillas;  // by (dialog, field)
std::map<int, std::vector<Columna>> plantillas;   // registered templates, by number

std::string nombre(IdRejilla id) {
    return "rejilla " + std::to_string(id.campo) + " del diálogo " + std::to_string(id.dialogo);
}

// The grid, or nullptr after recording that the operation found none.
Rejilla* busca(IdRejilla id, std::string_view operacion) {
    const auto r = rejillas.find({id.dialogo, id.campo});
    if (r != rejillas.end()) return &r->second;
    detalle::rechaza(std::string(operacion) + ": no existe la " + nombre(id));
    return nullptr;
}

// The cell, or nullptr after recording that it lies outside the grid.
Celda* celda(IdRejilla id, int columna, int fila, std::string_view operacion) {
    Rejilla* r = busca(id, operacion);
    if (!r) return nullptr;
    if (columna < 1 || columna > r->n_columnas() || fila < 1 || fila > r->n_filas()) {
        detalle::rechaza(std::string(operacion) + ": celda (" + std::to_string(columna) + ", " +
                         std::to_string(fila) + ") fuera de la " + nombre(id) + " (" +
                         std::to_string(r->n_columnas()) + " columnas, " + std::to_string(r->n_filas()) +
                         " filas); ignorado");
        return nullptr;
    }
    return &r->filas[static_cast<std::size_t>(fila - 1)].celdas[static_cast<std::size_t>(columna - 1)];
}

// The grid or cell an operation changes: as busca and celda, and the grid's version moves on, so that
// the windows that show it draw it again.
Rejilla* cambia(IdRejilla id, std::string_view operacion) {
    Rejilla* r = busca(id, operacion);
    if (r) ++r->version;
    return r;
}
Celda* celda_a_cambiar(IdRejilla id, int columna, int fila, std::string_view operacion) {
    Celda* c = celda(id, columna, fila, operacion);
    if (c) ++rejillas.at({id.dialogo, id.campo}).version;
    return c;
}

const Columna& columna_de(const Rejilla& r, int columna) {
    return r.plantilla[static_cast<std::size_t>(r.mostradas[static_cast<std::size_t>(columna - 1)])];
}

std::string sin_blancos_alrededor(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// A rectangle cut to a grid of nc columns and nf rows; all zeros when nothing is left.
RangoRejilla recorta(RangoRejilla g, int nc, int nf) {
    g.primera_columna = std::max(g.primera_columna, 1);
    g.primera_fila = std::max(g.primera_fila, 1);
    g.ultima_columna = std::min(g.ultima_columna, nc);
    g.ultima_fila = std::min(g.ultima_fila, nf);
    if (g.primera_columna > g.ultima_columna || g.primera_fila > g.ultima_fila) return {};
    return g;
}

void ajusta_columnas(Rejilla& r) {
    r.etiquetas_columna.clear();
    for (const int t : r.mostradas)
        r.etiquetas_columna.push_back(r.plantilla[static_cast<std::size_t>(t)].cabecera);
    for (Fila& f : r.filas) f.celdas.resize(r.mostradas.size());
    r.seleccion = recorta(r.seleccion, r.n_columnas(), r.n_filas());
}

std::string etiqueta_de(const Rejilla& r, int fila) {
    const std::string& e = r.filas[static_cast<std::size_t>(fila - 1)].etiqueta;
    return e.empty() ? std::to_string(fila) : e;
}

// The texts of a rectangle: row 0 the column labels, column 0 the row labels.
std::vector<std::vector<std::string>> textos(const Rejilla& r, RangoRejilla g) {
    std::vector<std::vector<std::string>> t;
    t.emplace_back(1);
    for (int c = g.primera_columna; c <= g.ultima_columna; ++c)
        t[0].push_back(r.etiquetas_columna[static_cast<std::size_t>(c - 1)]);
    for (int f = g.primera_fila; f <= g.ultima_fila; ++f) {
        std::vector<std::string>& linea = t.emplace_back();
        linea.push_back(etiqueta_de(r, f));
        for (int c = g.primera_columna; c <= g.ultima_columna; ++c)
            linea.push_back(
                r.filas[static_cast<std::size_t>(f - 1)].celdas[static_cast<std::size_t>(c - 1)].texto);
    }
    return t;
}

// The text layout of a rectangle: labels left-aligned, columns right-aligned to their widest text,
// two blanks between columns, no trailing blanks.
std::vector<std::string> lineas_texto(const Rejilla& r, RangoRejilla g) {
    const auto t = textos(r, g);
    std::vector<std::size_t> anchos(t[0].size(), 0);
    for (const auto& linea : t)
        for (std::size_t c = 0; c < linea.size(); ++c) anchos[c] = std::max(anchos[c], linea[c].size());
    std::vector<std::string> lineas;
    for (const auto& linea : t) {
        std::string s = linea[0] + std::string(anchos[0] - linea[0].size(), ' ');
        for (std::size_t c = 1; c < linea.size(); ++c)
            s += "  " + std::string(anchos[c] - linea[c].size(), ' ') + linea[c];
        s.erase(s.find_last_not_of(' ') + 1);
        lineas.push_back(std::move(s));
    }
    return lineas;
}

std::string escapa_html(std::string_view s) {
    std::string r;
    for (const char ch : s) {
        switch (ch) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            case '\'':
                r += "&#39;";
                break;
            default:
                r += ch;
        }
    }
    return r;
}

// The style attribute of a cell's colours ("" for the kit's own).
std::string estilo_html(const ColoresCelda& c) {
    auto hex = [](int rgb) {
        constexpr char kCifras[] = "0123456789ABCDEF";
        std::string s = "#";
        for (const int canal : {rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255}) {
            s += kCifras[canal / 16];
            s += kCifras[canal % 16];
        }
        return s;
    };
    std::string s;
    if (c.frente != kColorDefecto) s += "color:" + hex(c.frente) + ";";
    if (c.fondo != kColorDefecto) s += "background-color:" + hex(c.fondo) + ";";
    return s.empty() ? s : " style=\"" + s + "\"";
}

std::string html(const Rejilla& r, RangoRejilla g, int opcion, std::string_view titulo, int borde,
                 std::span<const std::string> cabecera) {
    const auto t = textos(r, g);
    const bool etiquetas = opcion == 1;
    std::string d = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                    escapa_html(titulo) + "</title>\n</head>\n<body>\n";
    for (const std::string& linea : cabecera) d += "<p>" + escapa_html(linea) + "</p>\n";
    d += "<table";
    if (borde > 0) d += " border=\"" + std::to_string(borde) + "\"";
    d += ">\n";
    if (etiquetas) {
        d += "<tr><th></th>";
        for (std::size_t c = 1; c < t[0].size(); ++c) d += "<th>" + escapa_html(t[0][c]) + "</th>";
        d += "</tr>\n";
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        const int f = g.primera_fila + static_cast<int>(i) - 1;
        d += "<tr>";
        if (etiquetas) d += "<th>" + escapa_html(t[i][0]) + "</th>";
        for (std::size_t c = 1; c < t[i].size(); ++c) {
            const int columna = g.primera_columna + static_cast<int>(c) - 1;
            const Celda& x =
                r.filas[static_cast<std::size_t>(f - 1)].celdas[static_cast<std::size_t>(columna - 1)];
            std::string estilo = estilo_html(x.colores);
            if (columna_de(r, columna).tipo != TipoCelda::texto) estilo = " align=\"right\"" + estilo;
            d += "<td" + estilo + ">" + escapa_html(t[i][c]) + "</td>";
        }
        d += "</tr>\n";
    }
    return d + "</table>\n</body>\n</html>\n";
}

// The rectangle of an export cut to the grid; all zeros (an error) when nothing is left.
RangoRejilla rango_exportable(IdRejilla id, const Rejilla& r, RangoRejilla rango,
                              std::string_view operacion) {
    const RangoRejilla g = recorta(rango, r.n_columnas(), r.n_filas());
    if (g.primera_columna == 0)
        detalle::rechaza(std::string(operacion) + ": rango vacío en la " + nombre(id) + "; nada exportado");
    return g;
}

// The transcript line of a save that succeeded; passes the status on.
int guardada(IdRejilla id, std::string_view ruta, int estado) {
    if (estado == 0) detalle::anota(nombre(id) + " guardada en " + std::string(ruta));
    return estado;
}

std::vector<Columna> copia(std::span<const ColumnaPlantilla> columnas) {
    std::vector<Columna> r;
    for (const ColumnaPlantilla& c : columnas)
        r.push_back({std::string(c.cabecera), c.tipo, c.ancho, std::string(c.formato)});
    return r;
}

// A grid over a template (at least one column): every template column shown once, no rows.
int declara(IdRejilla id, int filas_maximas, std::vector<Columna> plantilla) {
    if (plantilla.empty() || filas_maximas < 0) {
        detalle::rechaza("crea_rejilla: plantilla vacía o máximo de filas negativo en la " + nombre(id));
        return 1;
    }
    Rejilla r;
    r.filas_maximas = filas_maximas;
    r.plantilla = std::move(plantilla);
    for (int t = 0; t < static_cast<int>(r.plantilla.size()); ++t) r.mostradas.push_back(t);
    ajusta_columnas(r);
    rejillas[{id.dialogo, id.campo}] = std::move(r);
    return 0;
}

}  // namespace

void registra_plantilla_rejilla(int plantilla, std::span<const ColumnaPlantilla> columnas) {
    plantillas[plantilla] = copia(columnas);
}

// crea_rejilla = CREA REJILLA: declares a grid of a dialog from its column template.
//   id            [in] dialog and field
//   filas_maximas [in] rows it may ever hold, >= 0
//   plantilla     [in] its template columns, at least one
// Returns: 0 done (an earlier grid of the same id is replaced, emptied); 1 bad template or maximum
//          (an error; nothing declared).
int crea_rejilla(IdRejilla id, int filas_maximas, std::span<const ColumnaPlantilla> plantilla) {
    return declara(id, filas_maximas, copia(plantilla));
}

IdRejilla rejilla(int campo) { return {dialogo_actual(), campo}; }

bool existe_rejilla(IdRejilla id) { return rejillas.contains({id.dialogo, id.campo}); }

// fija_filas_rejilla = FIJA FILAS REJILLA: the row count, capped at the declared maximum (an error);
// a negative count is ignored (an error).
void fija_filas_rejilla(IdRejilla id, int filas) {
    Rejilla* r = cambia(id, "fija_filas_rejilla");
    if (!r) return;
    if (filas < 0) {
        detalle::rechaza("fija_filas_rejilla: " + std::to_string(filas) + " filas en la " + nombre(id) +
                         "; ignorado");
        return;
    }
    if (filas > r->filas_maximas) {
        detalle::rechaza("fija_filas_rejilla: " + std::to_string(filas) + " filas en la " + nombre(id) +
                         ", que admite " + std::to_string(r->filas_maximas) + "; se dejan " +
                         std::to_string(r->filas_maximas));
        filas = r->filas_maximas;
    }
    r->filas.resize(static_cast<std::size_t>(filas), Fila{{}, std::vector<Celda>(r->mostradas.size())});
    r->seleccion = recorta(r->seleccion, r->n_columnas(), r->n_filas());
}

// fija_columnas_rejilla = FIJA COLUMNAS REJILLA: the shown columns as template column numbers.
void fija_columnas_rejilla(IdRejilla id, std::span<const int> columnas_plantilla) {
    Rejilla* r = cambia(id, "fija_columnas_rejilla");
    if (!r) return;
    const int n = static_cast<int>(r->plantilla.size());
    if (columnas_plantilla.empty() || std::any_of(columnas_plantilla.begin(), columnas_plantilla.end(),
                                                  [n](int t) { return t < 1 || t > n; })) {
        detalle::rechaza("fija_columnas_rejilla: columnas de plantilla fuera de 1.." + std::to_string(n) +
                         " en la " + nombre(id) + "; ignorado");
        return;
    }
    r->mostradas.clear();
    for (const int t : columnas_plantilla) r->mostradas.push_back(t - 1);
    ajusta_columnas(*r);
}

void etiqueta_fila_rejilla(IdRejilla id, int fila, std::string_view texto) {
    Rejilla* r = cambia(id, "etiqueta_fila_rejilla");
    if (!r) return;
    if (fila < 1 || fila > r->n_filas()) {
        detalle::rechaza("etiqueta_fila_rejilla: fila " + std::to_string(fila) + " fuera de la " +
                         nombre(id) + "; ignorado");
        return;
    }
    r->filas[static_cast<std::size_t>(fila - 1)].etiqueta = texto;
}

void etiqueta_columna_rejilla(IdRejilla id, int columna, std::string_view texto) {
    Rejilla* r = cambia(id, "etiqueta_columna_rejilla");
    if (!r) return;
    if (columna < 1 || columna > r->n_columnas()) {
        detalle::rechaza("etiqueta_columna_rejilla: columna " + std::to_string(columna) + " fuera de la " +
                         nombre(id) + "; ignorado");
        return;
    }
    r->etiquetas_columna[static_cast<std::size_t>(columna - 1)] = texto;
}

void pon_celda_entero(IdRejilla id, int columna, int fila, std::int64_t valor) {
    if (Celda* c = celda_a_cambiar(id, columna, fila, "pon_celda_entero"); c) {
        c->texto = std::to_string(valor);
        c->numero = static_cast<double>(valor);
        c->numerica = true;
    }
}

// pon_celda_doble = PON CELDA DOBLE: a real written by an edit descriptor: the one given, else the
// column's default, else kFormatoDoble. A descriptor that cannot be read is recorded and the value
// written by kFormatoDoble.
void pon_celda_doble(IdRejilla id, int columna, int fila, double valor, std::string_view formato) {
    Celda* c = celda_a_cambiar(id, columna, fila, "pon_celda_doble");
    if (!c) return;
    if (formato.empty()) formato = columna_de(rejillas[{id.dialogo, id.campo}], columna).formato;
    if (formato.empty()) formato = kFormatoDoble;
    std::string texto;
    if (fileio::edita(valor, formato, texto) != 0) {
        detalle::rechaza("pon_celda_doble: formato \"" + std::string(formato) + "\" no válido en la " +
                         nombre(id));
        (void)fileio::edita(valor, kFormatoDoble, texto);
    }
    c->texto = sin_blancos_alrededor(texto);
    c->numero = valor;
    c->numerica = valor == valor;  // a NaN sorts as a text
}

void pon_celda_texto(IdRejilla id, int columna, int fila, std::string_view texto) {
    if (Celda* c = celda_a_cambiar(id, columna, fila, "pon_celda_texto"); c) {
        c->texto = sin_blancos_alrededor(texto);
        c->numerica = false;
    }
}

void colorea_celda(IdRejilla id, int columna, int fila, int frente, int fondo) {
    if (Celda* c = celda_a_cambiar(id, columna, fila, "colorea_celda"); c) c->colores = {frente, fondo};
}

void limpia_rejilla(IdRejilla id) {
    Rejilla* r = cambia(id, "limpia_rejilla");
    if (!r) return;
    for (Fila& f : r->filas) f = Fila{{}, std::vector<Celda>(r->mostradas.size())};
    ajusta_columnas(*r);
}

void fija_solo_lectura_rejilla(IdRejilla id, bool solo_lectura) {
    if (Rejilla* r = cambia(id, "fija_solo_lectura_rejilla"); r) r->solo_lectura = solo_lectura;
}

// ordena_rejilla = ORDENA REJILLA: stable sort of every row on one column.
//   columna [in] 1..shown columns;  orden [in] kOrdenAscendente or kOrdenDescendente
// Notes: whole rows move (labels and colours with them); a bad column or order is recorded and ignored.
void ordena_rejilla(IdRejilla id, int columna, int orden) {
    Rejilla* r = cambia(id, "ordena_rejilla");
    if (!r) return;
    if (columna < 1 || columna > r->n_columnas() ||
        (orden != kOrdenAscendente && orden != kOrdenDescendente)) {
        detalle::rechaza("ordena_rejilla: columna " + std::to_string(columna) + " u orden " +
                         std::to_string(orden) + " no válidos en la " + nombre(id) + "; ignorado");
        return;
    }
    const auto k = static_cast<std::size_t>(columna - 1);
    const bool numerica = columna_de(*r, columna).tipo != TipoCelda::texto;
    const bool ascendente = orden == kOrdenAscendente;
    // Class of a cell: 0 number (numeric columns), 1 text, 2 empty (always last).
    auto clase = [numerica](const Celda& c) { return c.texto.empty() ? 2 : numerica && c.numerica ? 0 : 1; };
    std::stable_sort(r->filas.begin(), r->filas.end(), [&](const Fila& fa, const Fila& fb) {
        const Celda& a = fa.celdas[k];
        const Celda& b = fb.celdas[k];
        const int ca = clase(a), cb = clase(b);
        if (ca != cb) return ca < cb;
        if (ca == 2) return false;
        const bool menor = ca == 0 ? a.numero < b.numero : a.texto < b.texto;
        const bool mayor = ca == 0 ? b.numero < a.numero : b.texto < a.texto;
        return ascendente ? menor : mayor;
    });
}

std::uint64_t version_rejilla(IdRejilla id) {
    const auto r = rejillas.find({id.dialogo, id.campo});
    return r == rejillas.end() ? 0 : r->second.version;
}

int filas_rejilla(IdRejilla id) {
    const Rejilla* r = busca(id, "filas_rejilla");
    return r ? r->n_filas() : 0;
}

int columnas_rejilla(IdRejilla id) {
    const Rejilla* r = busca(id, "columnas_rejilla");
    return r ? r->n_columnas() : 0;
}

int filas_maximas_rejilla(IdRejilla id) {
    const Rejilla* r = busca(id, "filas_maximas_rejilla");
    return r ? r->filas_maximas : 0;
}

bool es_solo_lectura_rejilla(IdRejilla id) {
    const Rejilla* r = busca(id, "es_solo_lectura_rejilla");
    return r && r->solo_lectura;
}

std::string texto_celda(IdRejilla id, int columna, int fila) {
    const Celda* c = celda(id, columna, fila, "texto_celda");
    return c ? c->texto : std::string();
}

int lee_celda_entero(IdRejilla id, int columna, int fila, std::int64_t& valor) {
    const Celda* c = celda(id, columna, fila, "lee_celda_entero");
    if (!c || !c->numerica) return 1;
    valor = static_cast<std::int64_t>(c->numero);
    return 0;
}

int lee_celda_doble(IdRejilla id, int columna, int fila, double& valor) {
    const Celda* c = celda(id, columna, fila, "lee_celda_doble");
    if (!c || !c->numerica) return 1;
    valor = c->numero;
    return 0;
}

ColoresCelda colores_celda(IdRejilla id, int columna, int fila) {
    const Celda* c = celda(id, columna, fila, "colores_celda");
    return c ? c->colores : ColoresCelda{};
}

std::string etiqueta_fila(IdRejilla id, int fila) {
    const Rejilla* r = busca(id, "etiqueta_fila");
    if (!r || fila < 1 || fila > r->n_filas()) return {};
    return etiqueta_de(*r, fila);
}

std::string etiqueta_columna(IdRejilla id, int columna) {
    const Rejilla* r = busca(id, "etiqueta_columna");
    if (!r || columna < 1 || columna > r->n_columnas()) return {};
    return r->etiquetas_columna[static_cast<std::size_t>(columna - 1)];
}

RangoRejilla seleccion_rejilla(IdRejilla id) {
    const Rejilla* r = busca(id, "seleccion_rejilla");
    return r ? r->seleccion : RangoRejilla{};
}

void quita_seleccion_rejilla(IdRejilla id) {
    if (Rejilla* r = cambia(id, "quita_seleccion_rejilla"); r) r->seleccion = {};
}

// guarda_rejilla = GUARDA REJILLA: a rectangle as a UTF-8 text file (layout in graficos.h).
// Returns: 0 done; 1 no such grid or an empty rectangle (an error), or the file cannot be written (a
//          failed write).
int guarda_rejilla(IdRejilla id, std::string_view ruta, RangoRejilla rango,
                   std::span<const std::string> cabecera) {
    const Rejilla* r = busca(id, "guarda_rejilla");
    if (!r) return 1;
    const RangoRejilla g = rango_exportable(id, *r, rango, "guarda_rejilla");
    if (g.primera_columna == 0) return 1;
    std::string texto;
    for (const std::string& linea : cabecera) texto += linea + '\n';
    for (const std::string& linea : lineas_texto(*r, g)) texto += linea + '\n';
    return guardada(id, ruta, detalle::escribe_archivo(ruta, fileio::a_utf8(texto)));
}

// guarda_rejilla_html = GUARDA REJILLA HTML: a rectangle as a UTF-8 HTML document (layout in graficos.h).
// Returns: 0 done; 1 no such grid or an empty rectangle (an error), or the file cannot be written (a
//          failed write).
int guarda_rejilla_html(IdRejilla id, std::string_view ruta, RangoRejilla rango, int opcion,
                        std::string_view titulo, int borde, std::span<const std::string> cabecera) {
    const Rejilla* r = busca(id, "guarda_rejilla_html");
    if (!r) return 1;
    const RangoRejilla g = rango_exportable(id, *r, rango, "guarda_rejilla_html");
    if (g.primera_columna == 0) return 1;
    return guardada(
        id, ruta,
        detalle::escribe_archivo(ruta, fileio::a_utf8(html(*r, g, opcion, titulo, borde, cabecera))));
}

int guarda_rejilla(IdRejilla id, std::string_view ruta, RangoRejilla rango) {
    return guarda_rejilla(id, ruta, rango, {});
}

int guarda_rejilla_html(IdRejilla id, std::string_view ruta, RangoRejilla rango, int opcion,
                        std::string_view titulo, int borde) {
    return guarda_rejilla_html(id, ruta, rango, opcion, titulo, borde, {});
}

int imprime_rejilla(IdRejilla id, RangoRejilla rango) { return imprime_rejilla(id, rango, {}); }

// imprime_rejilla = IMPRIME REJILLA: a rectangle in the text layout, as one print job.
// Returns: 0 done; 1 no such grid, an empty rectangle or the job cannot be spooled (an error).
int imprime_rejilla(IdRejilla id, RangoRejilla rango, std::span<const std::string> cabecera) {
    const Rejilla* r = busca(id, "imprime_rejilla");
    if (!r) return 1;
    const RangoRejilla g = rango_exportable(id, *r, rango, "imprime_rejilla");
    if (g.primera_columna == 0) return 1;
    const std::string titulo =
        "Rejilla " + std::to_string(id.campo) + " (diálogo " + std::to_string(id.dialogo) + ")";
    std::vector<std::string> lineas(cabecera.begin(), cabecera.end());
    for (std::string& linea : lineas_texto(*r, g)) lineas.push_back(std::move(linea));
    return imprime_texto(titulo, lineas);
}

namespace detalle {

int carga_rejilla(IdRejilla id, int filas_maximas, int plantilla) {
    const auto p = plantillas.find(plantilla);
    if (p == plantillas.end()) {
        rechaza("carga_rejilla: no existe la plantilla de columnas " + std::to_string(plantilla) + " de la " +
                nombre(id));
        return 1;
    }
    return declara(id, filas_maximas, p->second);
}

void descarta_rejillas(int dialogo) {
    std::erase_if(rejillas, [dialogo](const auto& par) { return par.first.first == dialogo; });
}

void selecciona_rejilla(IdRejilla id, RangoRejilla rango) {
    if (Rejilla* r = cambia(id, "selecciona_rejilla"); r)
        r->seleccion = recorta(rango, r->n_columnas(), r->n_filas());
}

// edita_celda = EDITA CELDA: the user's text into a cell.
// Returns: 0 done; 1 read-only grid or a cell outside it (an error; the cell is unchanged).
int edita_celda(IdRejilla id, int columna, int fila, std::string_view texto) {
    Celda* c = celda_a_cambiar(id, columna, fila, "edita_celda");
    if (!c) return 1;
    const Rejilla& r = rejillas[{id.dialogo, id.campo}];
    if (r.solo_lectura) {
        rechaza("edita_celda: la " + nombre(id) + " es de solo lectura; ignorado");
        return 1;
    }
    c->texto = sin_blancos_alrededor(texto);
    double valor = 0;
    c->numerica = columna_de(r, columna).tipo != TipoCelda::texto && !c->texto.empty() &&
                  fileio::lee_e(c->texto, valor) == 0;
    c->numero = c->numerica ? valor : 0;
    return 0;
}

void reinicia_rejillas() { rejillas.clear(); }

}  // namespace detalle

}  // namespace kit
