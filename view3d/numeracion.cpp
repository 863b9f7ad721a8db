// view3d/numeracion.cpp: the numbers and labels of the display points and of the elements drawn as
// lines or polygons, for every node or element or only those of the user's numbering lists, each kind
// into its own display list (2304..2309). Called by the drawing driver while a numbering switch is on
// (and by the numbering dialog after a change); calls the texts (font, 3-D texts) and the store.
// Store:  reads COPC PUVI EPUN NUPU, NULI LINS ELIN, NUPO INPO IPOL EPOL and the lists LIPUNUnn, LIPUETnn,
//         LILINUnn, LILIETnn. Blocks: DibujoVentana (list counts, attributes, list switches).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/store.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/primitivas.h"
#include "view3d/textos.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

namespace {

// The justification pair (horizontal, vertical) of an alignment code -3..3 (outside: code -2's).
std::array<std::int32_t, 2> justificacion(std::int32_t codigo) {
    constexpr std::array<std::array<std::int32_t, 2>, 7> kPares = {
        {{1, 1}, {2, 1}, {3, 1}, {2, 3}, {3, 5}, {2, 5}, {1, 5}}};  // codes -3..3
    if (codigo < -3 || codigo > 3) codigo = -2;
    return kPares[static_cast<std::size_t>(codigo + 3)];
}

void fuente(const AtributosLista& a, float relacion) {
    const auto [h, v] = justificacion(a.alineacion);
    PkM_creaFuente(a.fuente, a.color, h, v, a.angulo < 0.0f ? 0.0f : a.angulo * kGrados, a.tamano, relacion);
}

// The list-selection errors: four list-directed lines to the evolution file, then ERRIRR.
void modo_no_valido(std::string_view rutina, std::string_view que, std::string_view palabra, bool unido) {
    const int u = store::ficheros.IUEVD;
    if (u > 0) {
        if (unido) {
            static_cast<void>(fileio::escribe_registro(u, " **ERROR**"));
            static_cast<void>(fileio::escribe_registro(u, " " + std::string(que)));
        } else {
            static_cast<void>(fileio::escribe_registro(u, " ** ERROR **"));
            static_cast<void>(fileio::escribe_registro(u, "    " + std::string(que)));
        }
        static_cast<void>(fileio::escribe_registro(u, " " + std::string(palabra)));
        static_cast<void>(fileio::escribe_registro(u, " * no valido"));
    }
    store::ERRIRR(rutina);
}

// The list numbers a mode asks for ("TODO" 1..max(1, count), "ULTI" count alone, none when 0); false for
// another word (reported).
bool listas_del_modo(std::string_view rutina, std::string_view modo, std::int32_t cuenta, bool unido,
                     std::vector<int>& numeros) {
    numeros.clear();
    if (store::iguales(modo, "TODO")) {
        for (int k = 1; k <= std::max(1, cuenta); ++k) numeros.push_back(k);
    } else if (store::iguales(modo, "ULTI")) {
        if (cuenta > 0) numeros.push_back(cuenta);
    } else {
        modo_no_valido(rutina, unido ? "Modo 1 *" : "Modo 1 *", modo, unido);
        return false;
    }
    return true;
}

// The numbers of list k of a base (empty when it does not exist: every item), sorted without repeats.
bool lee_lista(std::string_view base, int k, std::string_view rutina, std::vector<std::int32_t>& lista) {
    lista.clear();
    std::array<char, 8> nombre{};
    if (store::NOMBRE(base, k, nombre) != 0) {
        store::ERRIRR(rutina);
        return false;
    }
    const std::string_view n(nombre.data(), nombre.size());
    if (!store::EXISTE_B(n)) return false;
    const auto v = store::vista<std::int32_t>(n);
    lista.assign(v.begin(), v.end());
    std::ranges::sort(lista);
    lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
    return true;
}

bool en_lista(bool hay_lista, const std::vector<std::int32_t>& lista, std::int32_t n) {
    return !hay_lista || std::ranges::binary_search(lista, n);
}

int filas(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, nf, nc, np, tipo, palabras) == 0 ? nf : 0;
}
int columnas(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, nf, nc, np, tipo, palabras) == 0 ? nc : 0;
}

// The worker of MNUMPU for one list.
void numera_puntos(bool numeros, bool hay_lista, const std::vector<std::int32_t>& lista, int k,
                   const AtributosLista& atributos) {
    for (const store::Nombre n : {kNupu, kCopc, kPuvi, kEpun})
        if (!store::EXISTE_B(n)) {
            avisos("ATENCION",
                   {std::string(kNoExiste) + std::string(n.vista()) + " (lista " + std::to_string(k) + ")"});
            return;
        }
    const int npun = filas(kNupu);
    fuente(atributos, 0.45f);
    const auto nupu = store::vista<std::int32_t>(kNupu);
    const auto copc = store::vista<float>(kCopc);
    const auto puvi = store::vista<std::int32_t>(kPuvi);
    const auto epun = store::vista<store::Texto<8>>(kEpun);
    const auto n = static_cast<std::size_t>(npun);
    glNewList(numeros ? kListaNumNudos : kListaEtiqNudos, GL_COMPILE);
    for (std::size_t p = 0; p < n; ++p) {
        if (puvi[p] == 0 || !en_lista(hay_lista, lista, nupu[p])) continue;
        const std::string_view texto = epun[p + (numeros ? 0 : n)].recortado();
        if (texto.empty()) continue;
        TextoPunto3D(copc[p], copc[n + p], copc[2 * n + p], texto);
    }
    glEndList();
}

// MNUMLI = Modelo: NUMeración de LIneas: numbers or labels of the elements drawn as lines. Returns
// true when its arrays were missing.
bool MNUMLI(bool numeros, bool hay_lista, const std::vector<std::int32_t>& lista,
            const AtributosLista& atributos) {
    bool falta = false;
    for (const store::Nombre n : {kNuli, kCopc, kLins, kElin})
        if (!store::EXISTE_B(n)) {
            store::AVISOS("IFAVS", std::string(kNoExiste) + std::string(n.vista()));
            falta = true;
        }
    if (falta) return true;
    if (!numeros && columnas(kElin) < 3) {
        avisos("ATENCION", {std::string(kEtiquetasNoDefinidas) + "2)"});
        return false;
    }
    const int nlin = filas(kLins), npun = filas(kCopc), ne = filas(kNuli);
    fuente(atributos, 0.45f);
    const auto nuli = store::vista<std::int32_t>(kNuli);
    const auto copc = store::vista<float>(kCopc);
    const auto lins = store::vista<std::int32_t>(kLins);
    const auto elin = store::vista<store::Texto<8>>(kElin);
    const auto nl = static_cast<std::size_t>(nlin), np = static_cast<std::size_t>(npun);
    auto coordenadas = [&](int fila) {
        const auto i = static_cast<std::size_t>(fila - 1);
        return Punto3{copc[i], copc[np + i], copc[2 * np + i]};
    };
    auto escribe = [](const Punto3& a, const Punto3& b, float t, std::string_view texto) {
        TextoPunto3D(a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2]), texto);
    };
    glNewList(numeros ? kListaNumLineas : kListaEtiqLineas, GL_COMPILE);
    for (int e = 1; e <= ne; ++e) {
        if (!en_lista(hay_lista, lista, e)) continue;
        const int l = nuli[static_cast<std::size_t>(e - 1)];
        if (l < 1 || l > nlin) continue;
        const auto il = static_cast<std::size_t>(l - 1);
        const int f1 = lins[il], f2 = lins[nl + il];
        if (f1 < 1 || f1 > npun || f2 < 1 || f2 > npun) continue;
        Punto3 a = coordenadas(f1), b = coordenadas(f2);
        if (!(a[0] < b[0])) std::swap(a, b);  // on equal x the second point first
        if (numeros) {
            escribe(a, b, 0.6f, elin[il].recortado());
        } else {
            for (const auto& [columna, t] : {std::pair{1, 0.4f}, std::pair{2, 0.6f}}) {
                const std::string_view texto = elin[il + static_cast<std::size_t>(columna) * nl].recortado();
                if (!texto.empty() && texto.front() != '*') escribe(a, b, t, texto);
            }
        }
    }
    glEndList();
    return false;
}

// MNUMPO = Modelo: NUMeración de POlígonos: numbers or labels of the elements drawn as polygons, at the
// mean x and y of their vertices, z = 0. Returns true when its arrays were missing.
bool MNUMPO(bool numeros, bool hay_lista, const std::vector<std::int32_t>& lista,
            const AtributosLista& atributos) {
    bool falta = false;
    for (const store::Nombre n : {kNupo, kCopc, kInpo, kIpol, kEpol})
        if (!store::EXISTE_B(n)) {
            store::AVISOS("IFAVS", std::string(kNoExiste) + std::string(n.vista()));
            falta = true;
        }
    if (falta) return true;
    const int npol = filas(kInpo), npun = filas(kCopc), ne = filas(kNupo);
    fuente(atributos, 0.5f);
    const auto nupo = store::vista<std::int32_t>(kNupo);
    const auto copc = store::vista<float>(kCopc);
    const auto inpo = store::vista<std::int32_t>(kInpo);
    const auto ipol = store::vista<std::int32_t>(kIpol);
    const auto epol = store::vista<store::Texto<8>>(kEpol);
    const auto nq = static_cast<std::size_t>(npol), np = static_cast<std::size_t>(npun);
    glNewList(numeros ? kListaNumPoligonos : kListaEtiqPoligonos, GL_COMPILE);
    for (int e = 1; e <= ne; ++e) {
        if (!en_lista(hay_lista, lista, e)) continue;
        const int m = nupo[static_cast<std::size_t>(e - 1)];
        if (m < 1 || m > npol) continue;
        const auto im = static_cast<std::size_t>(m - 1);
        const int n = inpo[im], primero = inpo[nq + im];
        if (n < 1) continue;
        float x = 0.0f, y = 0.0f;
        for (int k = 0; k < n; ++k) {
            const auto i = static_cast<std::size_t>(ipol[static_cast<std::size_t>(primero - 1 + k)] - 1);
            x += copc[i];
            y += copc[np + i];
        }
        const std::string_view texto = epol[im + (numeros ? 0 : nq)].recortado();
        if (!texto.empty()) TextoPunto3D(x / static_cast<float>(n), y / static_cast<float>(n), 0.0f, texto);
    }
    glEndList();
    return false;
}

}  // namespace

// MNUMPU = Modelo: NUMeración de PUntos: node numbers (EPUN column 1) or labels (column 2) of the visible
// display points, at COPC, into list 2304 ("NUME") or 2307 ("ETIQ").
//   modo [in] "TODO": lists 1..max(1, count) ("LIPUNUnn" or "LIPUETnn"; a missing list numbers every
//             point with that list's attributes); "ULTI": the last list only (nothing when there is none)
//   tipo [in] "NUME" or "ETIQ"
// Blocks:  reads DibujoVentana.listas and atributos; sets ListaNumNudos or ListaEtiqNudos.
// Notes:   another word: "**ERROR**", "Modo 1 *" or "Modo 2 *", the word and "* no valido" to the
//          evolution file, then ERRIRR("MNUMPU"). A missing display array: a box (ATENCION), no list.
void MNUMPU(std::string_view modo, std::string_view tipo) {
    const bool numeros = store::iguales(tipo, "NUME");
    if (!numeros && !store::iguales(tipo, "ETIQ")) return modo_no_valido("MNUMPU", "Modo 2 *", tipo, true);
    DibujoVentana& d = dibujo_ventana;
    const TipoLista clase = numeros ? kNumNudos : kEtiqNudos;
    std::vector<int> numeros_lista;
    if (!listas_del_modo("MNUMPU", modo, d.listas[clase], true, numeros_lista)) return;
    std::vector<std::int32_t> lista;
    for (const int k : numeros_lista) {
        const bool hay = lee_lista(numeros ? "LIPUNU" : "LIPUET", k, "MNUMPU", lista);
        numera_puntos(numeros, hay, lista, k,
                      d.atributos[clase][static_cast<std::size_t>(std::clamp(k, 1, kListasNumeracion) - 1)]);
    }
    (numeros ? d.ListaNumNudos : d.ListaEtiqNudos) = numeros_lista.empty() ? 0 : 1;
}

// MNUMEL = Modelo: NUMeración de ELementos: element numbers (ELIN/EPOL column 1) or labels of the elements
// drawn as lines (lists 2305, 2308: at 60 % from the end of smaller x; labels at 40 % and 60 %, not those
// beginning with "*") and as polygons (2306, 2309), for the lists of the mode as MNUMPU.
// Notes:   both families missing: "* ATENCION * Falta informacion de elementos" (ATENCION_NoA); the
//          word errors as MNUMPU's ("** ERROR **", "   Modo 1 *" ...), ERRIRR("MNUMEL").
void MNUMEL(std::string_view modo, std::string_view tipo) {
    const bool numeros = store::iguales(tipo, "NUME");
    if (!numeros && !store::iguales(tipo, "ETIQ")) return modo_no_valido("MNUMEL", "Modo 2 *", tipo, false);
    DibujoVentana& d = dibujo_ventana;
    const TipoLista clase = numeros ? kNumElementos : kEtiqElementos;
    std::vector<int> numeros_lista;
    if (!listas_del_modo("MNUMEL", modo, d.listas[clase], false, numeros_lista)) return;
    std::vector<std::int32_t> lista;
    bool lineas = false, poligonos = false;
    for (const int k : numeros_lista) {
        const bool hay = lee_lista(numeros ? "LILINU" : "LILIET", k, "MNUMEL", lista);
        const AtributosLista& a =
            d.atributos[clase][static_cast<std::size_t>(std::clamp(k, 1, kListasNumeracion) - 1)];
        const bool faltan_lineas = MNUMLI(numeros, hay, lista, a);
        const bool faltan_poligonos = MNUMPO(numeros, hay, lista, a);
        if (faltan_lineas && faltan_poligonos) avisos("ATENCION_NoA", {kFaltaInfoElementos});
        lineas = lineas || !faltan_lineas;
        poligonos = poligonos || !faltan_poligonos;
    }
    (numeros ? d.ListaNumElementos : d.ListaEtiqElementos) = lineas ? 1 : 0;
    (numeros ? d.ListaNumPoligonos : d.ListaEtiqPoligonos) = poligonos ? 1 : 0;
}

}  // namespace view3d
