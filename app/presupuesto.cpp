// app/presupuesto.cpp: the budget dialog "Presupuesto de la estructura" (210): length, weight and cost
// of the loaded structure, one row per element or one per profile, the totals and four unit prices the
// user can change. Called by the command dispatcher (20021); calls Inf_elems (seven orders per element),
// UNISIS and FACUNI for the unit factors, and the child-window handler.
// Blocks: reads ControlProblema (SISUNI), EstadoModelo (NE); writes IESTADO.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/herramientas.h"
#include "app/tablas_interno.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;
using kit::ColumnaPlantilla;
using kit::TipoCelda;

constexpr std::string_view kFormato = "(en12.3)";
constexpr int kRejilla = 10022;
constexpr int kLongitudTotal = 10026, kPesoTotal = 10027, kCosteTotal = 10028;
constexpr int kGrupos = 10030, kElementos = 10031;
constexpr std::array<int, 4> kPrecios{10045, 10046, 10047, 10048};  // steel, aluminium, concrete, wood
constexpr std::array<double, 4> kPreciosIniciales{1.6, 4.0, 300.0, 600.0};
constexpr int kAplicar = 10052, kSalir = 10053;
constexpr double kPesoHormigon = 2500.0;  // kp/m3: a concrete price per m3 over this gives the price per kp
constexpr double kPesoMadera = 500.0;     // kp/m3, likewise for wood
constexpr int kRangosExtra = 25;          // rows of the grid beyond NE while it is filled

constexpr std::array kColumnas{ColumnaPlantilla{"Gru/Elem", TipoCelda::entero, 35, {}},
                               ColumnaPlantilla{"Material", TipoCelda::texto, 45, {}},
                               ColumnaPlantilla{"Calidad", TipoCelda::texto, 40, {}},
                               ColumnaPlantilla{"Familia", TipoCelda::texto, 40, {}},
                               ColumnaPlantilla{"Perfil", TipoCelda::texto, 45, {}},
                               ColumnaPlantilla{"Long (m)", TipoCelda::doble, 62, kFormato},
                               ColumnaPlantilla{"Peso (kp/m)", TipoCelda::doble, 62, kFormato},
                               ColumnaPlantilla{"Peso (kp)", TipoCelda::doble, 62, kFormato},
                               ColumnaPlantilla{"€/kp", TipoCelda::doble, 62, kFormato},
                               ColumnaPlantilla{"Coste (€)", TipoCelda::doble, 62, kFormato}};

// The dialog's fields; the grid holds NE + 25 rows and shows seven at once, so that the dialog fits a
// 1024 x 768 screen.
std::array<CampoDialogo, 26> campos(int filas) {
    return {{
        {.id = kRejilla,
         .tipo = Campo::rejilla,
         .minimo = 7,
         .maximo = filas,
         .grupo = kPlantillaPresupuesto},
        {.id = 1020, .tipo = Campo::etiqueta, .texto = "Totales"},
        {.id = 10023, .tipo = Campo::etiqueta, .texto = "Long_T (m)"},
        {.id = kLongitudTotal, .tipo = Campo::texto},
        {.id = 10024, .tipo = Campo::etiqueta, .texto = "Peso_T (kp)"},
        {.id = kPesoTotal, .tipo = Campo::texto},
        {.id = 10025, .tipo = Campo::etiqueta, .texto = "Coste_T (€)"},
        {.id = kCosteTotal, .tipo = Campo::texto},
        {.id = 1022, .tipo = Campo::etiqueta, .texto = "Precios unitarios"},
        {.id = 10040, .tipo = Campo::etiqueta, .texto = "Acero"},
        {.id = kPrecios[0], .tipo = Campo::real, .formato = "(f8.2)"},
        {.id = 10044, .tipo = Campo::etiqueta, .texto = "€/kp"},
        {.id = 10041, .tipo = Campo::etiqueta, .texto = "Aluminio"},
        {.id = kPrecios[1], .tipo = Campo::real, .formato = "(f8.2)"},
        {.id = 10049, .tipo = Campo::etiqueta, .texto = "€/kp"},
        {.id = 10042, .tipo = Campo::etiqueta, .texto = "Hormigón"},
        {.id = kPrecios[2], .tipo = Campo::real, .formato = "(f8.2)"},
        {.id = 10050, .tipo = Campo::etiqueta, .texto = "€/m3"},
        {.id = 10043, .tipo = Campo::etiqueta, .texto = "Madera"},
        {.id = kPrecios[3], .tipo = Campo::real, .formato = "(f8.2)"},
        {.id = 10051, .tipo = Campo::etiqueta, .texto = "€/m3"},
        {.id = kAplicar, .tipo = Campo::boton, .texto = "Aplicar"},
        {.id = 1021, .tipo = Campo::etiqueta, .texto = "Resultados"},
        {.id = kGrupos, .tipo = Campo::radio, .texto = "Grupos", .grupo = 1021},
        {.id = kElementos, .tipo = Campo::radio, .texto = "Elementos", .grupo = 1021},
        {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"},
    }};
}

// The facts of an element that the budget needs.
struct ElementoPresupuesto {
    store::Texto<8> tipo, calidad, gama, perfil;   // material kind and grade, range and profile
    double longitud = 0.0, rho = 0.0, area = 0.0;  // model units
};

// The seven queries of an element; 1 when one failed or was refused (IESTADO 1, the cause reported).
int consulta(int elemento, ElementoPresupuesto& el) {
    std::array<std::int32_t, 27> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 3> texto{};
    auto pide = [&](std::string_view orden) { return pide_elemento(elemento, orden, entero, real, texto); };
    auto ocho = [&](store::Texto<8>& t) {
        t = std::string(texto[0].vista()) + std::string(texto[1].vista());
    };
    if (!pide("TIPM")) return 1;
    ocho(el.tipo);
    if (!pide("CALM")) return 1;
    ocho(el.calidad);
    if (!pide("GAMA")) return 1;
    ocho(el.gama);
    if (!pide("PERF")) return 1;
    ocho(el.perfil);
    if (!pide("LONG")) return 1;
    el.longitud = real[0];
    if (!pide("Rho ")) return 1;
    el.rho = real[0];
    if (!pide("A   ")) return 1;
    el.area = real[0];
    return 0;
}

// One row of the table: an element or the sums of one profile.
struct Fila {
    int numero = 0;
    store::Texto<8> tipo, calidad, gama, perfil;
    double longitud = 0.0, peso_metro = 0.0, peso = 0.0, precio = 0.0, coste = 0.0;
};

struct Presupuesto {
    std::array<double, 4> precios = kPreciosIniciales;
    double f = 0.0, m = 0.0;  // force unit to kp, length unit to m
    bool agrupado = true;
    bool mostrado = false;
};

// f and m from the unit service for SISUNI; 1 when the system has no such units (IESTADO 1).
int factores(Presupuesto& p) {
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    store::Texto<8> fuerza, longitud;
    if (store::UNISIS(sistema, "FUERZA", fuerza.datos()) != 0 ||
        store::UNISIS(sistema, "LONGITUD", longitud.datos()) != 0) {
        store::estado_general.IESTADO = 1;
        return 1;
    }
    return store::FACUNI(fuerza.vista(), "kp", p.f) != 0 || store::FACUNI(longitud.vista(), "m", p.m) != 0
               ? 1
               : 0;
}

// The price per kp of a material kind; any other kind keeps the price before.
double precio_por_kp(const Presupuesto& p, const store::Texto<8>& tipo, double anterior) {
    if (tipo == "ACERO" || tipo == "-") return p.precios[0];
    if (tipo == "ALUMINIO") return p.precios[1];
    if (tipo == "HORMIGÓN") return p.precios[2] / kPesoHormigon;
    if (tipo == "MADERA") return p.precios[3] / kPesoMadera;
    return anterior;
}

void escribe_fila(const kit::IdRejilla& id, int r, const Fila& f) {
    kit::pon_celda_entero(id, 1, r, f.numero);
    kit::pon_celda_texto(id, 2, r, f.tipo.vista());
    kit::pon_celda_texto(id, 3, r, f.calidad.vista());
    kit::pon_celda_texto(id, 4, r, f.gama.vista());
    kit::pon_celda_texto(id, 5, r, f.perfil.vista());
    const std::array<double, 5> v{f.longitud, f.peso_metro, f.peso, f.precio, f.coste};
    for (std::size_t k = 0; k < v.size(); ++k)
        kit::pon_celda_doble(id, static_cast<int>(k) + 6, r, v[k], kFormato);
}

// Computes and fills the table with the current prices and grouping; 1 when an element query failed.
int calcula(Presupuesto& p) {
    const int ne = model::estado_modelo.NE;
    const kit::IdRejilla id{kDialogoPresupuesto, kRejilla};
    static_cast<void>(kit::selecciona_dialogo(kDialogoPresupuesto));
    kit::fija_filas_rejilla(id, ne + kRangosExtra);
    kit::limpia_rejilla(id);
    kit::pon_radio(p.agrupado ? kGrupos : kElementos);
    for (std::size_t k = 0; k < kPrecios.size(); ++k)
        kit::pon_real(kPrecios[k], static_cast<float>(p.precios[k]));

    std::vector<std::vector<Fila>> gamas;  // grouped: the profiles of each range in order of appearance
    Fila total;
    double precio = 0.0;
    for (int e = 1; e <= ne; ++e) {
        ElementoPresupuesto el;
        if (consulta(e, el) != 0) return 1;
        Fila f{e, el.tipo, el.calidad, el.gama, el.perfil};
        f.longitud = p.m * el.longitud;
        f.peso_metro = p.f / p.m * el.rho * el.area;
        f.peso = f.peso_metro * f.longitud;
        precio = precio_por_kp(p, el.tipo, precio);
        f.precio = precio;
        f.coste = f.longitud * f.peso_metro * f.precio;
        total.longitud += f.longitud;
        total.peso += f.peso;
        total.coste += f.coste;
        if (!p.agrupado) {
            escribe_fila(id, e, f);
            continue;
        }
        auto g = std::ranges::find_if(
            gamas, [&](const std::vector<Fila>& v) { return v.front().gama == f.gama.vista(); });
        if (g == gamas.end()) g = gamas.insert(gamas.end(), std::vector<Fila>{});
        auto q = std::ranges::find_if(*g, [&](const Fila& r) { return r.perfil == f.perfil.vista(); });
        if (q == g->end()) {
            g->push_back(f);
            continue;
        }
        q->longitud += f.longitud;
        q->peso += f.peso;
        q->coste += f.coste;
        q->tipo = f.tipo;
        q->calidad = f.calidad;
        q->peso_metro = f.peso_metro;
        q->precio = f.precio;
    }
    int filas = ne;
    if (p.agrupado) {
        filas = 0;
        for (const std::vector<Fila>& g : gamas)
            for (Fila f : g) {
                f.numero = ++filas;
                escribe_fila(id, filas, f);
            }
    }
    kit::fija_filas_rejilla(id, filas);
    kit::pon_texto(kLongitudTotal, fileio::edita_en(total.longitud, 12, 3));
    kit::pon_texto(kPesoTotal, fileio::edita_en(total.peso, 12, 3));
    kit::pon_texto(kCosteTotal, fileio::edita_en(total.coste, 12, 3));
    if (!p.mostrado) {
        static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, -1, 100, 0));
        p.mostrado = true;
    }
    return 0;
}

int falla() {
    store::estado_general.IESTADO = 1;
    if (kit::selecciona_dialogo(kDialogoPresupuesto) == 0) kit::descarga_dialogo();
    return 1;
}

}  // namespace

// dia_Presupuesto: the budget of the loaded structure, grouped by profile first, at the prices 1.6 €/kp
// (steel), 4.0 €/kp (aluminium), 300 €/m3 (concrete) and 600 €/m3 (wood).
// Returns: 0 closed ("Salir", 2 or the frame's close); 1 SISUNI has no force or length unit, the dialog
//          could not be loaded or an element query failed (IESTADO 1, the dialog unloaded).
// Notes:   a price typed counts from the next computation ("Aplicar" or a change of grouping). A material
//          kind other than "ACERO", "-", "ALUMINIO", "HORMIGÓN" or "MADERA" keeps the price per kp of
//          the element before (0 for the first element).
int dia_Presupuesto() {
    Presupuesto p;
    if (factores(p) != 0) return 1;
    kit::registra_plantilla_rejilla(kPlantillaPresupuesto, kColumnas);
    const auto c = campos(std::max(model::estado_modelo.NE, 0) + kRangosExtra);
    kit::registra_dialogo(kDialogoPresupuesto, {"Presupuesto de la estructura", 565, 276, c});
    kit::activa_tipo(kit::kCampoCambiado, true);
    if (kit::carga_dialogo(kDialogoPresupuesto) != 0) return falla();
    kit::fija_solo_lectura_rejilla({kDialogoPresupuesto, kRejilla}, true);
    if (calcula(p) != 0) return falla();
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(kDialogoPresupuesto, m);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kCampoCambiado) {
            int elegido = 0;
            if ((m.valor1 == kGrupos || m.valor1 == kElementos || m.valor2 == kGrupos ||
                 m.valor2 == kElementos) &&
                kit::lee_radio(kGrupos, elegido) == 0 && (elegido == kGrupos) != p.agrupado) {
                p.agrupado = elegido == kGrupos;
                if (calcula(p) != 0) return falla();
                continue;
            }
            for (std::size_t k = 0; k < kPrecios.size(); ++k) {
                double precio = 0.0;
                if ((m.valor1 == kPrecios[k] || m.valor2 == kPrecios[k]) &&
                    kit::lee_doble(kPrecios[k], precio) == 0)
                    p.precios[k] = precio;
            }
        } else if (tipo == kit::kBoton && m.valor1 == kAplicar) {
            if (calcula(p) != 0) return falla();
        } else if ((tipo == kit::kBoton && (m.valor1 == kSalir || m.valor1 == kit::kBotonCerrar)) ||
                   tipo == kit::kCierre) {
            if (tipo == kit::kCierre) store::estado_general.IESTADO = -1;
            kit::descarga_dialogo();
            return 0;
        }
    }
}

}  // namespace app
