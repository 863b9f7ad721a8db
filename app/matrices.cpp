// app/matrices.cpp: the matrices dialog (166): for one bar element its stiffness matrix in local and in
// global axes and its rotation matrix, for the structure the leading 30 x 30 block of the stiffness
// matrix and the load vectors of a range of simple cases; each page printed or saved. Called by the
// command dispatcher (40333); calls Inf_elems, TablasMatrices, SalidaTabla and the child-window handler.
// Blocks: reads EstadoModelo (NE, NEQ, NECS); writes IESTADO.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "app/app.h"
#include "app/tablas.h"
#include "model/model.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

constexpr int kPlantilla = 166;  // the pages' one-column template
constexpr int kMaximo = 30;      // rows and columns of the structure's block
constexpr int kPestanas = 1205;
constexpr int kElemento1 = 1399, kElemento2 = 1414, kGrado1 = 1410, kGrado2 = 1411, kCaso1 = 1408,
              kCaso2 = 1409;
constexpr int kImprimir = 1404, kGuardar = 1405, kGuardarHtml = 1406, kSalir = 1407;

struct Pagina {
    int pagina, rejilla, casilla;
    std::string_view nombre, titulo, archivo;
};
enum : int { P_kij, P_Kij, P_Rij, P_Kred, P_Pred, kPaginasMatrices };
constexpr std::array<Pagina, kPaginasMatrices> kPaginas{{
    {149, 1325, 1400, "kij", "Matrices SCL", "kij"},
    {151, 1412, 1401, "Kij", "Matrices SCG", "Kij"},
    {146, 1415, 1413, "Rij", "Matrices Rot", "Rij"},
    {154, 1416, 1402, "Kred", "Matriz Estructura", "MRE"},
    {167, 1417, 1403, "Pred", "Vector Cargas Estructura", "Pred"},
}};
constexpr std::array<int, kPaginasMatrices> kNumerosPaginas{149, 151, 146, 154, 167};

constexpr std::array<kit::ColumnaPlantilla, 1> kColumna{{{"", kit::TipoCelda::doble, 50, "(en12.3)"}}};
constexpr std::array<CampoDialogo, kPaginasMatrices> kRejillas = [] {
    std::array<CampoDialogo, kPaginasMatrices> r{};
    for (int p = 0; p < kPaginasMatrices; ++p)
        r[p] = {.id = kPaginas[p].rejilla, .tipo = Campo::rejilla, .maximo = kMaximo, .grupo = kPlantilla};
    return r;
}();
constexpr std::array<CampoDialogo, 23> kCampos{{
    {.id = kPestanas, .tipo = Campo::pestanas, .paginas = kNumerosPaginas},
    {.id = 29001, .tipo = Campo::etiqueta, .texto = "Elementos - Inicial:"},
    {.id = kElemento1, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29002, .tipo = Campo::etiqueta, .texto = "Elementos - Final:"},
    {.id = kElemento2,
     .tipo = Campo::giratorio,
     .texto = "Final:",
     .minimo = 1,
     .maximo = 1,
     .activo = false},
    {.id = 29003, .tipo = Campo::etiqueta, .texto = "Grados de libertad - Inicial:"},
    {.id = kGrado1, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1, .activo = false},
    {.id = 29004, .tipo = Campo::etiqueta, .texto = "Grados de libertad - Final:"},
    {.id = kGrado2, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1, .activo = false},
    {.id = 29005, .tipo = Campo::etiqueta, .texto = "Estados de carga simples - Inicial:"},
    {.id = kCaso1, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29006, .tipo = Campo::etiqueta, .texto = "Estados de carga simples - Final:"},
    {.id = kCaso2, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1},
    {.id = 29007, .tipo = Campo::etiqueta, .texto = "Imprimir/Guardar"},
    {.id = 1400, .tipo = Campo::casilla, .texto = "kij"},
    {.id = 1401, .tipo = Campo::casilla, .texto = "Kij"},
    {.id = 1413, .tipo = Campo::casilla, .texto = "Rij"},
    {.id = 1402, .tipo = Campo::casilla, .texto = "Kred"},
    {.id = 1403, .tipo = Campo::casilla, .texto = "Pred"},
    {.id = kImprimir, .tipo = Campo::boton, .texto = "Imprimir"},
    {.id = kGuardar, .tipo = Campo::boton, .texto = "Guardar"},
    {.id = kGuardarHtml, .tipo = Campo::boton, .texto = "Guardar HTML"},
    {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"},
}};

void registra_recursos() {
    kit::registra_plantilla_rejilla(kPlantilla, kColumna);
    for (int p = 0; p < kPaginasMatrices; ++p)
        kit::registra_dialogo(kPaginas[p].pagina,
                              {kPaginas[p].nombre, 480, 240, std::span(&kRejillas[p], 1)});
    kit::registra_dialogo(kDialogoMatrices,
                          {"Matrices de elementos y estructura", 500, 340, kCampos, {}, kSalir});
}

// Component codes: local displacements, local forces, global displacements, global forces.
constexpr std::array<std::string_view, 6> kDesplazamientosLocales{"dx", "dy", "dz", "gx", "gy", "gz"};
constexpr std::array<std::string_view, 6> kFuerzasLocales{" N", "Vy", "Vz", " T", "My", "Mz"};
constexpr std::array<std::string_view, 6> kDesplazamientosGlobales{"DX", "DY", "DZ", "GX", "GY", "GZ"};
constexpr std::array<std::string_view, 6> kFuerzasGlobales{"FX", "FY", "FZ", "MX", "MY", "MZ"};

// Integer k right-aligned in `ancho` positions.
std::string derecha(int k, int ancho) {
    std::string s = std::to_string(k);
    return std::string(static_cast<std::size_t>(std::max(0, ancho - static_cast<int>(s.size()))), ' ') + s;
}

struct Estado {
    int elem1 = 1, elem2 = 1, caso1 = 1, caso2 = 0;
    std::array<int, kPaginasMatrices> filas{}, columnas{};
    bool mostrado = false;
};

// Selects a page, clears its grid and gives it filas x columnas cells (every column the template's).
kit::IdRejilla empieza(Estado& s, int p, int filas, int columnas) {
    static_cast<void>(kit::selecciona_dialogo(kPaginas[p].pagina));
    const kit::IdRejilla id{kPaginas[p].pagina, kPaginas[p].rejilla};
    kit::limpia_rejilla(id);
    kit::fija_solo_lectura_rejilla(id, true);
    filas = std::clamp(filas, 0, kMaximo);
    columnas = std::clamp(columnas, 0, kMaximo);
    const std::vector<int> unos(static_cast<std::size_t>(std::max(columnas, 1)), 1);
    kit::fija_columnas_rejilla(id, unos);
    kit::fija_filas_rejilla(id, filas);
    s.filas[p] = filas;
    s.columnas[p] = columnas;
    return id;
}

// A matrix from the tables of the last analysis; false (IESTADO back at 0) when they refused it.
bool lee_matriz(int elemento, std::string_view nombre, std::vector<double>& tabla, int filas, int columnas) {
    tabla.assign(static_cast<std::size_t>(filas) * static_cast<std::size_t>(columnas), 0.0);
    store::estado_general.IESTADO = 0;
    analysis::TablasMatrices(elemento, nombre, tabla, filas, columnas);
    if (store::estado_general.IESTADO == 0) return true;
    store::estado_general.IESTADO = 0;
    return false;
}

// An element stiffness page: t x t, columns by displacement codes, rows by force codes, upper triangle.
void pagina_elemento(Estado& s, int p, int t, const std::array<std::string_view, 6>& columnas,
                     const std::array<std::string_view, 6>& filas) {
    const kit::IdRejilla id = empieza(s, p, t, t);
    for (int m = 1; m <= t / 2; ++m) {
        const std::string_view dc = columnas[static_cast<std::size_t>(m - 1)];
        const std::string_view fc = filas[static_cast<std::size_t>(m - 1)];
        kit::etiqueta_columna_rejilla(id, m, std::string(dc) + "i");
        kit::etiqueta_columna_rejilla(id, m + t / 2, std::string(dc) + "j");
        kit::etiqueta_fila_rejilla(id, m, std::string(fc) + "i");
        kit::etiqueta_fila_rejilla(id, m + t / 2, std::string(fc) + "j");
    }
    std::vector<double> k;
    if (!lee_matriz(s.elem1, kPaginas[p].nombre, k, t, t)) return;
    for (int r = 1; r <= t; ++r)
        for (int c = r; c <= t; ++c)
            kit::pon_celda_doble(id, c, r, k[static_cast<std::size_t>((c - 1) * t + r - 1)]);
}

// The rotation page: a rigid-jointed bar's 3 x 3 matrix from global to local axes; a pin-jointed bar has
// its local x axis only, the one row of its direction cosines from node i to node j, which the engine
// keeps after their opposites (-c, c).
void pagina_rotacion(Estado& s, bool articulada) {
    const int filas = articulada ? 1 : 3;
    const kit::IdRejilla id = empieza(s, P_Rij, filas, 3);
    for (int k = 1; k <= 3; ++k) {
        kit::etiqueta_columna_rejilla(id, k, kDesplazamientosGlobales[static_cast<std::size_t>(k - 1)]);
        if (k <= filas)
            kit::etiqueta_fila_rejilla(id, k, kDesplazamientosLocales[static_cast<std::size_t>(k - 1)]);
    }
    std::vector<double> rot;
    if (articulada) {
        if (lee_matriz(s.elem1, "Rij", rot, 6, 1))
            for (int c = 1; c <= 3; ++c) kit::pon_celda_doble(id, c, 1, rot[static_cast<std::size_t>(2 + c)]);
        return;
    }
    if (lee_matriz(s.elem1, "Rij", rot, 3, 3))
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                kit::pon_celda_doble(id, c, r, rot[static_cast<std::size_t>((c - 1) * 3 + r - 1)]);
}

// Build: the three element pages, the structure's block and the load vectors. Returns 1 when the kind
// query failed.
int construye(Estado& s) {
    const model::EstadoModelo& m = model::estado_modelo;
    s.elem2 = s.elem1;
    static_cast<void>(kit::selecciona_dialogo(kDialogoMatrices));
    kit::pon_entero(kElemento1, s.elem1);
    kit::pon_entero(kElemento2, s.elem2);
    kit::pon_entero(kCaso1, s.caso1);
    kit::pon_entero(kCaso2, s.caso2);
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> tipo{};
    store::estado_general.IESTADO = 0;
    if (model::Inf_elems(s.elem1, "TIPA", entero, real, tipo) != 0 || store::estado_general.IESTADO != 0)
        return 1;
    const int t = tipo[0] == "BNAE" ? 6 : tipo[0] == "BNRE" ? 12 : 0;
    if (t == 0) {
        for (const int p : {P_kij, P_Kij, P_Rij}) static_cast<void>(empieza(s, p, 0, 0));
    } else {
        pagina_elemento(s, P_kij, t, kDesplazamientosLocales, kFuerzasLocales);
        pagina_elemento(s, P_Kij, t, kDesplazamientosGlobales, kFuerzasGlobales);
        pagina_rotacion(s, t == 6);
    }
    const int n = std::min(m.NEQ, kMaximo);
    {
        const kit::IdRejilla id = empieza(s, P_Kred, n, n);
        for (int k = 1; k <= n; ++k) {
            kit::etiqueta_columna_rejilla(id, k, derecha(k, 6));
            kit::etiqueta_fila_rejilla(id, k, derecha(k, 6));
        }
        std::vector<double> K;
        if (n > 0 && lee_matriz(0, "Kred", K, n, n))
            for (int r = 1; r <= n; ++r)
                for (int c = r; c <= n; ++c) {
                    kit::pon_celda_doble(id, c, r, K[static_cast<std::size_t>((c - 1) * n + r - 1)]);
                    kit::colorea_celda(id, c, r, kColorRojo, kit::kColorDefecto);
                }
    }
    {
        const int ncasos = std::max(0, s.caso2 - s.caso1 + 1);
        const kit::IdRejilla id = empieza(s, P_Pred, n, ncasos);
        for (int r = 1; r <= n; ++r) kit::etiqueta_fila_rejilla(id, r, derecha(r, 6));
        for (int caso = s.caso1; caso <= s.caso2; ++caso)
            kit::etiqueta_columna_rejilla(id, caso - s.caso1 + 1, "ECS-" + derecha(caso, 3));
        std::vector<double> P;
        if (n > 0 && ncasos > 0 && lee_matriz(1, "Pred", P, n, m.NECS))
            for (int r = 1; r <= n; ++r)
                for (int caso = s.caso1; caso <= s.caso2; ++caso)
                    kit::pon_celda_doble(id, caso - s.caso1 + 1, r,
                                         P[static_cast<std::size_t>((caso - 1) * n + r - 1)]);
    }
    static_cast<void>(kit::selecciona_dialogo(kDialogoMatrices));
    if (!s.mostrado) {
        static_cast<void>(kit::muestra_dialogo(kit::Modo::semimodal, -1, 100, 0));
        s.mostrado = true;
    }
    return 0;
}

// The checked pages printed or saved.
void salidas(const Estado& s, std::string_view modo) {
    for (int p = 0; p < kPaginasMatrices; ++p) {
        int marcada = 0;
        static_cast<void>(kit::selecciona_dialogo(kDialogoMatrices));
        if (kit::lee_casilla(kPaginas[p].casilla, marcada) != 0 || marcada == 0) continue;
        SalidaTabla(modo, kPaginas[p].pagina, kPaginas[p].rejilla, 1, s.columnas[p], 1, s.filas[p],
                    kPaginas[p].titulo, kPaginas[p].archivo);
    }
    static_cast<void>(kit::selecciona_dialogo(kDialogoMatrices));
}

}  // namespace

// dia_Matrices = DIAlogo MATRICES: the element and structure matrices of the last analysis.
// Returns: 0 closed ("Salir" or 2); 1 the element-kind query failed (IESTADO 1, the dialog unloaded).
// Notes:   a page whose matrix the tables refuse (several element groups or element blocks) stays without
//          values and IESTADO goes back to 0; the other pages are still built. The dialog is shown in the
//          kit's semi-modeless mode (the frame's commands wait until it closes).
int dia_Matrices() {
    registra_recursos();
    if (kit::carga_dialogo(kDialogoMatrices) != 0) return 1;
    const model::EstadoModelo& m = model::estado_modelo;
    Estado s;
    s.caso2 = m.NECS;
    kit::rango_campo(kCaso1, 1, std::max(m.NECS, 1));
    kit::rango_campo(kCaso2, 1, std::max(m.NECS, 1));
    kit::rango_campo(kElemento1, 1, std::max(m.NE, 1));
    kit::rango_campo(kElemento2, 1, std::max(m.NE, 1));
    auto termina = [](int resultado) {
        if (kit::selecciona_dialogo(kDialogoMatrices) == 0) kit::descarga_dialogo();
        if (resultado == 1) store::estado_general.IESTADO = 1;
        return resultado;
    };
    if (construye(s) != 0) return termina(1);
    for (;;) {
        kit::Mensaje msj;
        const int tipo = lee_mensaje_dialogo(kDialogoMatrices, msj);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(msj, tipo);
        } else if (tipo == kit::kCampoCambiado) {
            int valor = 0;
            if (kit::lee_entero(msj.valor1, valor) != 0) continue;
            switch (msj.valor1) {
                case kElemento1:
                    s.elem1 = std::min(std::max(valor, 1), std::max(m.NE, 1));
                    break;
                case kElemento2:
                    s.elem2 = valor;
                    break;
                case kCaso1:
                    s.caso1 = std::min(std::max(valor, 1), std::max(m.NECS, 1));
                    break;
                case kCaso2:
                    s.caso2 = std::min(std::max(valor, s.caso1), m.NECS);
                    break;
                default:
                    continue;
            }
            if (construye(s) != 0) return termina(1);
        } else if (tipo == kit::kBoton) {
            if (msj.valor1 == kit::kBotonCerrar || msj.valor1 == kSalir) return termina(0);
            if (msj.valor1 == kImprimir) salidas(s, "Imprimir    ");
            if (msj.valor1 == kGuardar) salidas(s, "Guardar     ");
            if (msj.valor1 == kGuardarHtml) salidas(s, "GuardarHTML ");
        } else if (tipo == kit::kCierre) {
            store::estado_general.IESTADO = -1;
            return termina(0);
        }
    }
}

}  // namespace app
