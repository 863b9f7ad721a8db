// ajustes_funciones.cpp: the plot settings of the function graphs (orders and resets) and the graph
// definition that a drawing builds from a table of values and deletes at its end. Called by the graph
// routines of the graph windows and by DibujaGrafica; calls the store, the message routines and the
// errors file. Blocks: AjustesGrafica. Arrays: creates and deletes COFU, TPFU, CPFU, EPFU, NPFU, IPLI,
// IBAR, CXPC, CYPC.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphs/graphs.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "store/informes.h"
#include "store/lineas_mensaje.h"
#include "store/mensajes.h"
#include "view3d/view3d.h"

namespace graphs {

AjustesGrafica ajustes_grafica;
void reinicia_ajustes_grafica() { ajustes_grafica = {}; }

namespace {

constexpr int kLargoTitulo = 80;      // characters a title keeps
constexpr int kAnchoAviso = 40;       // columns of a definition warning
constexpr int kDecimalesMaximos = 5;  // decimals of a label below 1

// One record of the errors file in list-directed form; nothing without an errors file.
void registra_error(std::initializer_list<fileio::Elemento> elementos) {
    if (store::ficheros.IUERR > 0) static_cast<void>(fileio::escribe_libre(store::ficheros.IUERR, elementos));
}

// A definition warning: the template with the name placed from column `columna` (or right after the
// template, which it never overwrites) and the closing text after it, one line 40 columns wide, mode
// ATENCION.
void avisa(std::string_view plantilla, std::string_view nombre, int columna, std::string_view cierre) {
    std::string linea(plantilla);
    linea.resize(std::max(static_cast<std::size_t>(columna - 1), plantilla.size()), ' ');
    linea += std::string(store::recorta(nombre)) + std::string(cierre);
    store::avisos_lineas_fatales("ATENCION", {linea}, kAnchoAviso);
}

// Step 11 of MFUNDI: the warning already shown, then "Problemas cargando datos"; returns 1.
int problemas_cargando() {
    store::avisos_lineas_fatales("ATENCION", {kProblemasCargando}, kAnchoAviso);
    return 1;
}

// The title order: the first 80 characters of the text, blank padded, and the length kept.
void titulo(store::Texto<80>& campo, std::int32_t& largo, std::string_view texto, int longitud) {
    largo = std::clamp(longitud, 0, kLargoTitulo);
    campo = texto.substr(0, std::min<std::size_t>(texto.size(), kLargoTitulo));
}

// The switch orders: 1 when the text begins with "SI" (upper case), else 0.
std::int32_t interruptor(std::string_view texto) { return texto.substr(0, 2) == "SI" ? 1 : 0; }

// Whether an array exists and holds single reals (its elements out).
int es_real(std::string_view nombre, bool& real, int& elementos) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return 1;
    char letra = ' ';
    int tamano = 0;
    if (store::TIPOMD(tipo.recortado(), letra, tamano) != 0) return 1;
    real = letra == 'R' && tamano == 4;
    elementos = nf * nc * np;
    return 0;
}

// The label of an ordinate: 5 decimals below 1, one fewer for each power of ten up to 10000.
int decimales_etiqueta(float y) {
    const float v = std::fabs(y);
    int d = kDecimalesMaximos;
    for (float tope = 1.0f; d > 0 && v >= tope; tope *= 10.0f) --d;
    return d;
}

// Step 9.2: the table size check failed: the errors-file lines and ERRIRR("LFUNDI").
void dimensiones_mal(std::string_view tabla, std::string_view disposicion, int filas, int columnas, int kpu,
                     int kfu) {
    const bool varfun = store::iguales(disposicion, "VARFUN");
    registra_error({"**ERROR**"});
    registra_error({"  Dimensiones de", store::recorta(tabla), " mal"});
    registra_error({"  nftabla=", filas, " nctabla=", columnas});
    if (varfun) {
        registra_error({"  kpu=", kpu, " kfu=", kfu});
        registra_error({"(comprobacion 1 *", store::recorta(disposicion), "*)"});
    } else {
        registra_error({"  kfu=", kfu, " kpu=", kpu});
        registra_error({"(comprobacion 2 *", store::recorta(disposicion), "*)"});
    }
    store::ERRIRR("LFUNDI");
}

}  // namespace

// PkF_orden = PlotKit Funciones ORDEN: sets one plot setting.
//   orden    [in] the 4-character order word, compared whole (trailing blanks ignored): ROTU, EJEX, EJEY
//                 (titles; EJEX also drops the x title's note), PORX, PORY, INGX, INGY (real 1), TTEJ, CTEJ,
//                 TLEJ, CLEJ, CLGR, TPFU, CPFU, TLFU, CLFU, TCFU, TBFU, CBFU, CCFU (integer), EJES, FUNC,
//                 ETIQ (switch: "SI" on), RANX, RANY (reals 1 and 2; the axis's range mode becomes "DADO"),
//                 TR_X, TR_Y (text)
//   entero   [in] the integer value; reales [in] the real values
//   texto    [in] the text; longitud [in] its length (< 0 counts as 0; a title keeps at most 80)
// Blocks:  writes AjustesGrafica.
// Notes:   another order writes " *** Error ***" and " Orden *X* no definida" to the errors file and
//          raises ERRIRR("PkF_orden"); nothing changes.
void PkF_orden(std::string_view orden, std::int32_t entero, const std::array<float, 2>& reales,
               std::string_view texto, int longitud) {
    AjustesGrafica& a = ajustes_grafica;
    const auto es = [&](std::string_view o) { return store::iguales(orden, o); };
    if (es("ROTU"))
        titulo(a.ROTU, a.LROTU, texto, longitud);
    else if (es("EJEX")) {
        titulo(a.EJEX, a.LEJEX, texto, longitud);
        a.LNOTAX = 0;
    } else if (es("EJEY"))
        titulo(a.EJEY, a.LEJEY, texto, longitud);
    else if (es("PORX"))
        a.PORX = reales[0];
    else if (es("PORY"))
        a.PORY = reales[0];
    else if (es("TTEJ"))
        a.TTEJ = entero;
    else if (es("CTEJ"))
        a.CTEJ = entero;
    else if (es("TLEJ"))
        a.TLEJ = entero;
    else if (es("CLEJ"))
        a.CLEJ = entero;
    else if (es("CLGR"))
        a.CLGR = entero;
    else if (es("INGX"))
        a.INGX = reales[0];
    else if (es("INGY"))
        a.INGY = reales[0];
    else if (es("EJES"))
        a.EJES = interruptor(texto);
    else if (es("FUNC"))
        a.FUNC = interruptor(texto);
    else if (es("ETIQ"))
        a.ETIQ = interruptor(texto);
    else if (es("RANX")) {
        a.XMIN = reales[0];
        a.XMAX = reales[1];
        a.TR_X = "DADO";
    } else if (es("RANY")) {
        a.YMIN = reales[0];
        a.YMAX = reales[1];
        a.TR_Y = "DADO";
    } else if (es("TR_X"))
        a.TR_X = texto.substr(0, std::min<std::size_t>(texto.size(), 4));
    else if (es("TR_Y"))
        a.TR_Y = texto.substr(0, std::min<std::size_t>(texto.size(), 4));
    else if (es("TPFU"))
        a.TPFU = entero;
    else if (es("CPFU"))
        a.CPFU = entero;
    else if (es("TLFU"))
        a.TLFU = entero;
    else if (es("CLFU"))
        a.CLFU = entero;
    else if (es("TCFU"))
        a.TCFU = entero;
    else if (es("TBFU"))
        a.TBFU = entero;
    else if (es("CBFU"))
        a.CBFU = entero;
    else if (es("CCFU"))
        a.CCFU = entero;
    else {
        registra_error({"*** Error ***"});
        registra_error({"Orden *", orden, "* no definida"});
        store::ERRIRR("PkF_orden");
    }
}

// nota_eje_x: the note after the x title (at most 80 characters kept), until the next EJEX order.
void nota_eje_x(std::string_view nota) {
    AjustesGrafica& a = ajustes_grafica;
    titulo(a.NOTAX, a.LNOTAX, nota, static_cast<int>(nota.size()));
}

// IniAjustesGrafica = INIcializa los AJUSTES de la GRAFICA: resets the settings of a group.
//   grupo [in] "TODO" or "X": XMIN 0, XMAX 20; "TODO" or "Y": YMIN 0, YMAX 10; "TODO": TR_X "INIC",
//              TR_Y "AUTO", PORX = PORY = 1; every call: INGX = INGY = -1, MARGENX 0, MARGENY 0.05,
//              BORDEX 0.5, BORDEY 0.35, TTEJ 5, CTEJ NEGRO
// Blocks:  writes AjustesGrafica; titles, styles and switches stay.
void IniAjustesGrafica(std::string_view grupo) {
    AjustesGrafica& a = ajustes_grafica;
    const bool todo = store::iguales(grupo, "TODO");
    if (todo || store::iguales(grupo, "X")) {
        a.XMIN = 0.0f;
        a.XMAX = 20.0f;
    }
    if (todo || store::iguales(grupo, "Y")) {
        a.YMIN = 0.0f;
        a.YMAX = 10.0f;
    }
    if (todo) {
        a.TR_X = "INIC";
        a.TR_Y = "AUTO";
        a.PORX = 1.0f;
        a.PORY = 1.0f;
    }
    a.INGX = -1.0f;
    a.INGY = -1.0f;
    a.MARGENX = 0.0f;
    a.MARGENY = 0.05f;
    a.BORDEX = 0.5f;
    a.BORDEY = 0.35f;
    a.TTEJ = 5;
    a.CTEJ = view3d::paleta.Negro;
}

// MFUNDI = Monta la FUNcion a DIbujar: builds the graph definition of one drawing.
//   tabla       [in] name of the real table of values (rows x columns)
//   disposicion [in] "VARFUN" (T(point, function)) or "FUNVAR" (T(function, point))
//   NF, funciones [in] number of functions (>= 1) and the table column (VARFUN) or row of each
//   NPT, puntos [in] number of points (>= 1) and the table row (VARFUN) or column of each
//   abscisa     [in] "ORDEN" (first 5 characters): point j has abscissa j; else the name of a real
//                    array A: the point of table index k has abscissa A(k)
//   factor      [in] the ordinates are the table values times this factor
// Store:   creates COFU, TPFU, CPFU, IPLI, IBAR, CXPC, CYPC and, with ETIQ on, EPFU and NPFU; reads
//          the table and A. May move arrays.
// Blocks:  reads AjustesGrafica (ETIQ, TPFU, CPFU, TLFU, CLFU, TCFU, TBFU, CBFU, CCFU).
// Returns: 0 the drawing can go on (also after a store failure, ERRIRR("MFUNDI"), or a table index
//          outside the table or the abscissa array, errors-file lines and ERRIRR("LFUNDI"): the
//          building stopped there); 1 nothing to draw: no table, no abscissa array, either not real, or
//          a bad layout word (a warning, then "Problemas cargando datos").
// Notes:   what was created stays until MFUNBO deletes it.
int MFUNDI(std::string_view tabla, std::string_view disposicion, int NF,
           std::span<const std::int32_t> funciones, int NPT, std::span<const std::int32_t> puntos,
           std::string_view abscisa, float factor) {
    VERIFICA(NF >= 0 && NPT >= 0 && funciones.size() >= static_cast<std::size_t>(NF) &&
                 puntos.size() >= static_cast<std::size_t>(NPT),
             "las listas tienen NF funciones y NPT puntos");
    const AjustesGrafica& a = ajustes_grafica;
    const bool por_orden = store::iguales_k(abscisa, "ORDEN", 5);
    const auto fallo_almacen = [] {
        store::ERRIRR("MFUNDI");
        return 0;
    };
    int existe = 0;
    if (store::EXISTE(tabla, existe) != 0) return fallo_almacen();
    if (existe == 0) {
        avisa(kNoHayFuncion, tabla, 30, ")");
        return problemas_cargando();
    }
    if (!por_orden) {
        if (store::EXISTE(abscisa, existe) != 0) return fallo_almacen();
        if (existe == 0) {
            avisa(kNoHayAbcisa, abscisa, 29, ")");
            return problemas_cargando();
        }
    }
    const int R = NPT > 0 ? *std::ranges::max_element(puntos.first(static_cast<std::size_t>(NPT))) : 0;
    if (store::crea<float>(kCoordenadasFuncion, NPT, 2, NF) != 0 ||
        store::crea<std::int32_t>(kTiposPunto, NPT, NF) != 0 ||
        store::crea<std::int32_t>(kColoresPunto, NPT, NF) != 0)
        return fallo_almacen();
    if (a.ETIQ != 0 && (store::crea<store::Texto<8>>(kEtiquetasPunto, NPT, 1, NF) != 0 ||
                        store::crea<std::int32_t>(kPuntosTabla, R, NF) != 0))
        return fallo_almacen();
    if (store::crea<std::int32_t>(kLineasFuncion, 3, NF) != 0 ||
        store::crea<std::int32_t>(kBarrasFuncion, 6, NF) != 0 || store::crea<float>(kXMundo, NPT, NF) != 0 ||
        store::crea<float>(kYMundo, NPT, NF) != 0)
        return fallo_almacen();

    int filas = 0, columnas = 0, planos = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    bool real = false;
    int elementos = 0;
    if (store::TAMANO(tabla, filas, columnas, planos, tipo, palabras) != 0 ||
        es_real(tabla, real, elementos) != 0)
        return fallo_almacen();
    if (!real) {
        avisa(kFuncionNoReal, tabla, 22, kNoReal);
        return problemas_cargando();
    }
    int n_abscisa = 0;
    if (!por_orden) {
        if (es_real(abscisa, real, n_abscisa) != 0) return fallo_almacen();
        if (!real) {
            avisa(kAbcisaNoReal, abscisa, 22, kNoReal);
            return problemas_cargando();
        }
    }
    const bool varfun = store::iguales(disposicion, "VARFUN");
    if (!varfun && !store::iguales(disposicion, "FUNVAR")) {
        avisa(kTipoTablaMal, disposicion, 32, ")");
        return problemas_cargando();
    }

    const auto T = store::vista<float>(tabla);
    const std::span<const float> A = por_orden ? std::span<const float>{} : store::vista<float>(abscisa);
    const auto cofu = store::vista<float>(kCoordenadasFuncion);
    const auto tpfu = store::vista<std::int32_t>(kTiposPunto);
    const auto cpfu = store::vista<std::int32_t>(kColoresPunto);
    const auto ipli = store::vista<std::int32_t>(kLineasFuncion);
    const auto ibar = store::vista<std::int32_t>(kBarrasFuncion);
    const auto epfu =
        a.ETIQ != 0 ? store::vista<store::Texto<8>>(kEtiquetasPunto) : std::span<store::Texto<8>>{};
    const auto npfu = a.ETIQ != 0 ? store::vista<std::int32_t>(kPuntosTabla) : std::span<std::int32_t>{};
    const auto npt = static_cast<std::size_t>(NPT);
    for (int i = 1; i <= NF; ++i) {
        const auto ii = static_cast<std::size_t>(i - 1);
        const int kfu = funciones[ii];
        const std::int32_t ciclo = kCicloFunciones[ii % kCicloFunciones.size()];
        ipli[3 * ii] = a.TCFU;
        ipli[3 * ii + 1] = a.CLFU < 0 ? ciclo : a.CLFU;
        ipli[3 * ii + 2] = a.TLFU;
        const std::array<std::int32_t, 6> barra{a.TBFU, a.TLFU, a.CCFU, 1, 1, a.CBFU};
        std::ranges::copy(barra, ibar.begin() + static_cast<std::ptrdiff_t>(6 * ii));
        for (int j = 1; j <= NPT; ++j) {
            const auto jj = static_cast<std::size_t>(j - 1);
            const int kpu = puntos[jj];
            const int fila = varfun ? kpu : kfu, columna = varfun ? kfu : kpu;
            if (fila < 1 || fila > filas || columna < 1 || columna > columnas) {
                dimensiones_mal(tabla, disposicion, filas, columnas, kpu, kfu);
                return 0;
            }
            if (!por_orden && kpu > n_abscisa) {
                registra_error({"**ERROR**"});
                registra_error({"  Dimensiones de", store::recorta(abscisa), " mal"});
                registra_error({"  nabcisa=", n_abscisa, " kpu=", kpu});
                store::ERRIRR("LFUNDI");
                return 0;
            }
            const std::size_t c = jj + 2 * npt * ii;
            cofu[c] = por_orden ? static_cast<float>(j) : A[static_cast<std::size_t>(kpu - 1)];
            cofu[c + npt] = T[static_cast<std::size_t>(fila - 1) +
                              static_cast<std::size_t>(columna - 1) * static_cast<std::size_t>(filas)] *
                            factor;
            tpfu[jj + npt * ii] = a.TPFU;
            cpfu[jj + npt * ii] = a.CPFU < 0 ? ciclo : a.CPFU;
            if (a.ETIQ != 0) {
                std::array<char, 8> linea{};
                linea.fill(' ');
                const float y = cofu[c + npt];
                if (store::eslir(y, 1, 8, decimales_etiqueta(y), linea, "D") != 0) {
                    store::ERRIRR("LFUNDI");
                    return 0;
                }
                epfu[jj + npt * ii] = std::string_view(linea.data(), linea.size());
                npfu[static_cast<std::size_t>(kpu - 1) + static_cast<std::size_t>(R) * ii] = j;
            }
        }
    }
    return 0;
}

// MFUNBO = Monta la FUNcion: BOrra: deletes CYPC, CXPC, IBAR, IPLI, NPFU, EPFU, CPFU, TPFU, COFU in
// this order, each one that exists.
// Store:   deletes those arrays.
// Notes:   a store failure raises ERRIRR("MFUNBO") and ends the deletion.
void MFUNBO() {
    for (const store::Nombre n : {kYMundo, kXMundo, kBarrasFuncion, kLineasFuncion, kPuntosTabla,
                                  kEtiquetasPunto, kColoresPunto, kTiposPunto, kCoordenadasFuncion}) {
        int existe = 0;
        if (store::EXISTE(n, existe) != 0 || (existe != 0 && store::BORRA(n) != 0)) {
            store::ERRIRR("MFUNBO");
            return;
        }
    }
}

}  // namespace graphs
