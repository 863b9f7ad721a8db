// view3d/seleccion.cpp: the selection of nodes and elements of the model window. The operations
// actSelecNudos and actSelecElementos share one set of mode words (a family each: its tables, its count
// query, its status-bar panel and its selection from the named lists); every operation makes sure the
// tables exist at the model's count, keeps the previous selection in column 2, does its work and rebuilds
// the list of selected numbers and its panel. Called by the model load (reset, "LiberaMemoria"), the
// display-model preprocess, the pointer and window selection, the menu commands and the model-options
// dialogs.
// Blocks: ListaSeleccion (all of it).
// Store: reads the named lists NudosS, ElemsS, PropsS, MatsS.
#include "view3d/seleccion.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "model/consultas.h"
#include "store/store.h"

namespace view3d {

ListaSeleccion lista_seleccion;

namespace {

namespace msj = mensaje_seleccion;

// One member of the operation family: the node or the element tables and what goes with them.
struct Familia {
    TablaSeleccion& actual;
    TablaSeleccion& guardada;
    std::int32_t& cuenta_tablas;
    std::int32_t& hay_seleccion;
    int panel;
    std::string_view prefijo;
};

Familia nudos() {
    auto& l = lista_seleccion;
    return {l.SelNudos, l.SelNudosGuardada, l.num_nudos, l.hay_nudos, kPanelNudosSeleccionados, "SN: "};
}

Familia elementos() {
    auto& l = lista_seleccion;
    return {l.SelElementos,  l.SelElementosGuardada,       l.num_elementos,
            l.hay_elementos, kPanelElementosSeleccionados, "SE: "};
}

void libera(Familia f) {
    f.actual = {};
    f.guardada = {};
}

// A new table of n rows: nothing selected, everything drawn.
TablaSeleccion tabla_nueva(std::int32_t n) {
    TablaSeleccion t;
    t.existe = true;
    t.filas.assign(static_cast<std::size_t>(std::max(n, 0)), {0, 0, 1, 0});
    return t;
}

void asegura_tablas(Familia f, std::int32_t n) {
    if (f.actual.existe && f.cuenta_tablas == n && f.actual.n() == n) return;
    f.actual = tabla_nueva(n);
    f.guardada = tabla_nueva(n);
    f.cuenta_tablas = n;
}

// The numbers of a list argument that the operation reads (cuenta of them, at most the list's size).
std::span<const std::int32_t> numeros(std::span<const std::int32_t> lista, std::int32_t cuenta) {
    if (cuenta <= 0) return {};
    return lista.first(std::min(lista.size(), static_cast<std::size_t>(cuenta)));
}

void pon_columna(TablaSeleccion& t, int columna, std::int32_t valor) {
    for (auto& f : t.filas) f[static_cast<std::size_t>(columna)] = valor;
}

void copia_columna(const TablaSeleccion& de, int columna_de, TablaSeleccion& a, int columna_a) {
    const std::size_t n = std::min(de.filas.size(), a.filas.size());
    for (std::size_t i = 0; i < n; ++i)
        a.filas[i][static_cast<std::size_t>(columna_a)] = de.filas[i][static_cast<std::size_t>(columna_de)];
}

void marca(TablaSeleccion& t, std::span<const std::int32_t> lista, std::int32_t valor) {
    for (const std::int32_t i : lista)
        if (t.valido(i)) t.fila(i)[kSeleccionado] = valor;
}

// The work of a mode word other than "MemD"; false for a word outside the table.
bool trabajo(Familia f, std::string_view modo, std::span<const std::int32_t> lista) {
    TablaSeleccion& s = f.actual;
    TablaSeleccion& g = f.guardada;
    using store::iguales;
    if (iguales(modo, "Sel0")) {
        pon_columna(s, kSeleccionado, 0);
    } else if (iguales(modo, "SelT")) {
        pon_columna(s, kSeleccionado, 1);
    } else if (iguales(modo, "DibT")) {
        pon_columna(s, kDibujado, 1);
    } else if (iguales(modo, "GuardarSeleccion")) {
        copia_columna(s, kSeleccionado, g, kSeleccionado);
    } else if (iguales(modo, "RecuperarSeleccion")) {
        copia_columna(g, kSeleccionado, s, kSeleccionado);
    } else if (iguales(modo, "GuardarDibujo")) {
        copia_columna(s, kDibujado, g, kDibujado);
    } else if (iguales(modo, "RecuperarDibujo")) {
        copia_columna(g, kDibujado, s, kDibujado);
    } else if (iguales(modo, "ListaT")) {
        pon_columna(s, kSeleccionado, 0);
        marca(s, lista, 1);
    } else if (iguales(modo, "ListaMas")) {
        marca(s, lista, 1);
    } else if (iguales(modo, "ListaMenos")) {
        marca(s, lista, 0);
    } else if (iguales(modo, "ListaInv") || iguales(modo, "ListaInvMas")) {
        for (const std::int32_t i : lista)
            if (s.valido(i)) s.fila(i)[kSeleccionado] = s.fila(i)[kSeleccionado] == 0 ? 1 : 0;
    } else if (iguales(modo, "SeleccionPrecedente")) {
        copia_columna(s, kPrevio, s, kSeleccionado);
    } else if (iguales(modo, "InvertirSeleccion")) {
        for (auto& fila : s.filas) fila[kSeleccionado] = fila[kSeleccionado] == 1 ? 0 : 1;
    } else if (iguales(modo, "SeleccionADibujo")) {
        copia_columna(s, kSeleccionado, s, kDibujado);
    } else {
        return false;
    }
    return true;
}

// The list update: column 4 rebuilt, the flag, and "SN: " / "SE: " with the first numbers in the panel.
void actualiza_lista(Familia f) {
    TablaSeleccion& s = f.actual;
    if (!s.existe) return;
    pon_columna(s, kLista, 0);
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= s.n(); ++i)
        if (s.fila(i)[kSeleccionado] > 0) s.fila(++k)[kLista] = i;
    if (k == 0) {
        f.hay_seleccion = 0;
        store::EscBarraEstado(f.panel, "TEXTO", " ", 0);
        return;
    }
    f.hay_seleccion = 1;
    std::vector<std::int32_t> primeros;
    for (std::int32_t r = 1; r <= std::min(k, kLongitudListaNumeros / 4); ++r)
        primeros.push_back(s.fila(r)[kLista]);
    std::array<char, kLongitudListaNumeros> texto{};
    TextoListaNumeros(primeros, static_cast<std::int32_t>(primeros.size()), texto);
    store::EscBarraEstado(f.panel, "TEXTO", std::string(f.prefijo) + std::string(texto.data(), texto.size()),
                          0);
}

// A model size by the model query ("NU  ", "NE  "); false when the query fails.
bool tamano_modelo(std::string_view orden, std::int32_t& n) {
    double real = 0.0;
    store::Texto<4> texto;
    n = 0;
    return model::inf_pc_a(0, orden, n, real, texto) == 0;
}

// One integer answer of the element query (the first of `valores`); false when it failed.
bool consulta_elemento(std::int32_t e, std::string_view orden, std::span<std::int32_t> valores) {
    std::array<double, 4> real{};
    std::array<store::Texto<4>, 4> texto{};
    std::int32_t& iestado = store::estado_general.IESTADO;
    const std::int32_t antes = iestado;
    const int r = model::Inf_elems(e, orden, valores, real, texto);
    if (r != 0 || (iestado != 0 && antes == 0)) {
        iestado = antes;
        return false;
    }
    return true;
}

// The node numbers of element e (as many as the widest element of the model).
bool nudos_elemento(std::int32_t e, std::vector<std::int32_t>& lista) {
    std::array<std::int32_t, 1> nne{};
    if (!consulta_elemento(e, "NNE ", nne)) return false;
    lista.assign(static_cast<std::size_t>(std::max(nne[0], 1)), 0);
    return consulta_elemento(e, "NUDS", lista);
}

// A named integer list: whether it exists, and its first-dimension values; false on a store failure.
bool lista_nombrada(std::string_view nombre, bool& existe, std::vector<std::int32_t>& valores) {
    existe = store::EXISTE_B(nombre);
    valores.clear();
    if (!existe) return true;
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return false;
    const auto v = store::vista<std::int32_t>(nombre);
    if (v.size() < static_cast<std::size_t>(std::max(nf, 0))) return false;
    valores.assign(v.begin(), v.begin() + std::max(nf, 0));
    return true;
}

// "MemD" of the nodes: the list "NudosS", or all without it; false on a store failure.
bool memoria_nudos(TablaSeleccion& s) {
    bool existe = false;
    std::vector<std::int32_t> v;
    if (!lista_nombrada(kNudosS, existe, v)) return false;
    if (!existe || (!v.empty() && v[0] == -1)) {
        pon_columna(s, kSeleccionado, 1);
        return true;
    }
    pon_columna(s, kSeleccionado, 0);
    marca(s, v, 1);
    return true;
}

// "MemD" of the elements: the union of "ElemsS" (numbers), "PropsS" (property sets) and "MatsS"
// (materials), all without any of them; a list beginning with -1 selects all. False on a failure.
bool memoria_elementos(TablaSeleccion& s) {
    bool hay_e = false, hay_p = false, hay_m = false;
    std::vector<std::int32_t> ve, vp, vm;
    if (!lista_nombrada(kElemsS, hay_e, ve) || !lista_nombrada(kPropsS, hay_p, vp) ||
        !lista_nombrada(kMatsS, hay_m, vm))
        return false;
    const auto todos = [&s] {
        pon_columna(s, kSeleccionado, 1);
        return true;
    };
    if (!hay_e && !hay_p && !hay_m) return todos();
    pon_columna(s, kSeleccionado, 0);
    if (hay_e) {
        if (!ve.empty() && ve[0] == -1) return todos();
        marca(s, ve, 1);
    }
    const auto por_dato = [&s](const std::vector<std::int32_t>& valores, std::string_view orden) {
        if (!valores.empty() && valores[0] == -1) return 2;
        for (std::int32_t i = 1; i <= s.n(); ++i) {
            if (s.fila(i)[kSeleccionado] != 0) continue;
            std::array<std::int32_t, 1> dato{};
            if (!consulta_elemento(i, orden, dato)) return 1;
            if (std::ranges::find(valores, dato[0]) != valores.end()) s.fila(i)[kSeleccionado] = 1;
        }
        return 0;
    };
    for (const auto& [hay, valores, orden] : {std::tuple{hay_p, &vp, std::string_view("KPG ")},
                                              std::tuple{hay_m, &vm, std::string_view("KMAT")}}) {
        if (!hay) continue;
        const int r = por_dato(*valores, orden);
        if (r == 2) return todos();
        if (r == 1) return false;
    }
    return true;
}

// What the node and the element operations do differently: the model's count word, whether a model
// without any and without tables is left alone, the warning of an unknown mode word, the "MemD" work and
// what a failure does.
struct Operacion {
    std::string_view cuenta;
    bool nada_sin_cuenta;
    void (*modo_no_valido)(std::string_view modo);
    bool (*memoria)(TablaSeleccion&);
    void (*falla)();
};

// The operation of actSelecNudos and actSelecElementos on one family.
void actualiza_seleccion(Familia f, const Operacion& o, std::string_view modo,
                         std::span<const std::int32_t> lista, std::int32_t cuenta) {
    if (store::iguales(modo, "ActListaSel")) {
        actualiza_lista(f);
        return;
    }
    if (store::iguales(modo, "LiberaMemoria")) {
        libera(f);
        return;
    }
    std::int32_t n = 0;
    if (!tamano_modelo(o.cuenta, n)) return o.falla();
    if (o.nada_sin_cuenta && n <= 0 && !f.actual.existe) return;
    asegura_tablas(f, n);
    if (!store::iguales(modo, "SeleccionPrecedente"))
        copia_columna(f.actual, kSeleccionado, f.actual, kPrevio);
    const bool memoria = store::iguales(modo, "MemD");
    if (memoria || !trabajo(f, modo, numeros(lista, cuenta))) {
        if (!memoria) o.modo_no_valido(modo);
        if (!o.memoria(f.actual)) return o.falla();
    }
    actualiza_lista(f);
}

}  // namespace

// BorraSeleccion = BORRA la SELECCION: shown node and element, pointer switch and both flags 0; the
// four tables freed.
void BorraSeleccion() {
    lista_seleccion = {};
    seleccion_por_puntero = {};
}

namespace {

// The state of one entry of a selection table by the mode word (see EstadoNudo).
std::int32_t estado_en(const TablaSeleccion& t, std::int32_t mostrado, std::string_view modo,
                       std::int32_t numero) {
    if (numero == 0) return 0;
    if (store::iguales(modo, "Seleccion"))
        return t.valido(numero) && t.fila(numero)[kSeleccionado] == 1 ? 1 : 0;
    if (store::iguales(modo, "Dibujo")) return t.valido(numero) && t.fila(numero)[kDibujado] == 1 ? 1 : 0;
    if (store::iguales(modo, "Mostrado")) return numero == mostrado ? 1 : 0;
    return 0;
}

}  // namespace

// EstadoNudo = ESTADO de un NUDO: "Seleccion" (column 1), "Dibujo" (column 3), "Mostrado" (the shown
// node); 0 for number 0, a number outside the tables or any other word.
void EstadoNudo(std::string_view modo, std::int32_t numero, std::int32_t& resultado) {
    resultado = estado_en(lista_seleccion.SelNudos, lista_seleccion.nudo_mostrado, modo, numero);
}

// EstadoElemento = ESTADO de un ELEMENTO: the same on the element tables.
void EstadoElemento(std::string_view modo, std::int32_t numero, std::int32_t& resultado) {
    resultado = estado_en(lista_seleccion.SelElementos, lista_seleccion.elemento_mostrado, modo, numero);
}

// actSelecNudos = ACTualiza la SELECción de NUDOS: one operation on SelNudos and SelNudosGuardada.
//   modo   [in] "ActListaSel", "LiberaMemoria", "Sel0", "SelT", "DibT", "GuardarSeleccion",
//               "RecuperarSeleccion", "GuardarDibujo", "RecuperarDibujo", "ListaT", "ListaMas",
//               "ListaMenos", "ListaInv", "ListaInvMas", "SeleccionPrecedente", "InvertirSeleccion",
//               "SeleccionADibujo", "MemD"; another word: its warning, then "MemD"
//   lista, cuenta [in] the node numbers of the list modes (cuenta <= 0: none)
// Notes:   a failed node count or store lookup: ERRIRR ("actSelecNudos"), no list update.
void actSelecNudos(std::string_view modo, std::span<const std::int32_t> lista, std::int32_t cuenta) {
    static constexpr Operacion kNudos{
        "NU  ", false,
        [](std::string_view m) {
            store::AVISOS("ATENCION",
                          std::string(msj::kModoNudos) + std::string(m) + std::string(msj::kNoValido));
        },
        memoria_nudos, [] { store::ERRIRR("actSelecNudos"); }};
    actualiza_seleccion(nudos(), kNudos, modo, lista, cuenta);
}

// actSelecElementos = ACTualiza la SELECción de ELEMENTOS: the same operations on SelElementos and
// SelElementosGuardada; a model without elements and no tables: nothing at all.
// Notes:   a failed count, store lookup or element query: "En actualización de la selección de
//          elementos" (SEGUIR), no list update; the state word is kept.
void actSelecElementos(std::string_view modo, std::span<const std::int32_t> lista, std::int32_t cuenta) {
    static constexpr Operacion kElementos{
        "NE  ", true,
        [](std::string_view m) {
            store::avisos_lineas("ATENCION",
                                 {msj::kSeleccionElementos,
                                  std::string(msj::kModo) + std::string(m) + std::string(msj::kNoValido)},
                                 50);
        },
        memoria_elementos, [] { store::AVISOS("SEGUIR", msj::kActualizacionElementos); }};
    actualiza_seleccion(elementos(), kElementos, modo, lista, cuenta);
}

// SelecNudosDependientes = SELECciona los NUDOS DEPENDIENTES: "ListaMas" of the nodes of each selected
// element, one element at a time (at most 4 nodes each).
void SelecNudosDependientes() {
    const auto falla = [] { store::AVISOS("SEGUIR", msj::kDependientes); };
    std::int32_t ne = 0;
    if (!tamano_modelo("NE  ", ne)) return falla();
    std::vector<std::int32_t> lista;
    for (std::int32_t i = 1; i <= ne; ++i) {
        const TablaSeleccion& s = lista_seleccion.SelElementos;
        if (!s.valido(i) || s.fila(i)[kSeleccionado] != 1) continue;
        if (!nudos_elemento(i, lista)) return falla();
        const auto n = static_cast<std::int32_t>(std::min<std::size_t>(lista.size(), 4));
        actSelecNudos("ListaMas", lista, n);
    }
}

// QuitaElementosParciales = QUITA los ELEMENTOS PARCIALmente seleccionados: a selected element whose
// first or second node is not selected is dropped; then the element list is rebuilt.
void QuitaElementosParciales() {
    const auto falla = [] { store::AVISOS("ATENCION_NoA", msj::kParciales); };
    std::int32_t ne = 0;
    if (!tamano_modelo("NE  ", ne)) return falla();
    std::vector<std::int32_t> lista;
    for (std::int32_t i = 1; i <= ne; ++i) {
        TablaSeleccion& s = lista_seleccion.SelElementos;
        if (!s.valido(i) || s.fila(i)[kSeleccionado] != 1) continue;
        if (!nudos_elemento(i, lista)) return falla();
        std::int32_t primero = 0, segundo = 0;
        EstadoNudo("Seleccion", lista[0], primero);
        if (lista.size() > 1) EstadoNudo("Seleccion", lista[1], segundo);
        if (primero == 0 || segundo == 0) lista_seleccion.SelElementos.fila(i)[kSeleccionado] = 0;
    }
    actSelecElementos("ActListaSel", {}, 0);
}

}  // namespace view3d
