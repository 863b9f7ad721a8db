// listings/datos.cpp: the data listing's driver KorvEscDatos and its first tables: control information,
// node numbering (MENUME), node coordinates (MECOOR), restraints (MEREST), materials (EPROM) and
// property sets (EPROE). Called by the frame's listing commands, the model load road and the
// optimisation writers; calls input::EscParamsG and the tables of cargas.cpp and elementos.cpp.
// Blocks: reads model::EstadoModelo, store::ControlProblema (SISUNI, unit labels); writes
// OpcionesListado (cleared at the end) and IESTADO through ERRIRR.
// Store:   reads NUDI, COOR, NUDR, IGDR (engine prefix), PROM, PROE, EPRE.
#include <array>
#include <cstdint>
#include <string_view>

#include "input/lenguaje.h"
#include "listings/internal.h"
#include "listings/listings.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "model/secciones.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace listings {

namespace {

constexpr std::string_view kFaltaNumeracion = " * ATENCION * Falta información de numeración de nudos";
constexpr std::string_view kFaltaCoordenadas = " * ATENCION * Falta información de coordenadas de nudos";
constexpr std::string_view kFaltaRestricciones = " * ATENCION * Falta información de restricciones de nudos";
constexpr std::string_view kFaltaMateriales =
    " * ATENCION * Falta informacion de grupos de propiedades de material";
constexpr std::string_view kFaltaPropiedades =
    " * ATENCION * Falta informacion de grupos de propiedades de geometria";
constexpr std::string_view kFaltaEtiquetas =
    " * ATENCION * Falta informacion de etiquetas de propiedades de geometria";

constexpr std::array<std::string_view, 6> kGrados = {"DX", "DY", "DZ", "GX", "GY", "GZ"};

bool activo(int tabla) { return opciones_listado.LISDAT != 0 || opciones_listado.datos[tabla] != 0; }

// The control-information table: the model counts and the unit system.
void tabla_control() {
    const model::EstadoModelo& m = model::estado_modelo;
    static_cast<void>(cabecera_pagina());
    listado(" I N F O R M A C I Ó N   D E   C O N T R O L   D E L   A N Á L I S I S");
    listado(Linea().x(1).t(std::string(69, '=')));
    const struct {
        std::string_view etiqueta;
        std::int32_t valor;
    } filas[] = {{"Número de nudos . . . . . . . . . . . . . . . ", m.NU},
                 {"Nudo más alto definido  . . . . . . . . . . . ", m.NUMAX},
                 {"Número de nudos restringidos  . . . . . . . . ", m.NNR},
                 {"Número de materiales  . . . . . . . . . . . . ", m.NPM},
                 {"Número de propiedades geométricas . . . . . . ", m.NPG},
                 {"Número de elementos . . . . . . . . . . . . . ", m.NE},
                 {"Número de grupos de elementos . . . . . . . . ", m.NGE},
                 {"Número de estados de carga simples  . . . . . ", m.NECS},
                 {"Número de estados de carga combinados . . . . ", m.NECC},
                 {"Número de estados de carga envolventes. . . . ", m.NECE}};
    for (const auto& f : filas) listado(Linea().x(1).a(f.etiqueta, 46).i(f.valor, 5));
    listado(Linea()
                .x(1)
                .t("Sistema de Unidades . . . . . . . . . . . . . ")
                .x(2)
                .u(store::control_problema.SISUNI.vista(), 4));
}

// MENUME: the internal index of every node label 1..NUMAX, two labels a line.
void MENUME() {
    const Hallazgo h = busca(model::kNudi);
    if (h == Hallazgo::fallo) return store::ERRIRR("MENUME");
    if (h == Hallazgo::ausente) return aviso_falta({kFaltaNumeracion});
    const int numax = model::estado_modelo.NUMAX;
    const auto nudi = store::vista<std::int32_t>(model::kNudi);
    if (std::ssize(nudi) < numax) return store::ERRIRR("MENUME");

    static_cast<void>(cabecera_pagina());
    listado(" N U M E R A C I O N   I N T E R N A   D E   L O S   N U D O S");
    const Linea raya = Linea().x(1).guiones(26).x(11).guiones(26);
    listado(raya);
    listado(Linea().t("  Numeración     Numeración").x(10).t("  Numeración     Numeración"));
    listado(Linea().t(" del usuario        interna").x(10).t(" del usuario        interna"));
    listado(raya);
    for (int i = 1; i <= numax; i += 2) {
        Linea l;
        l.x(7).i(i, 5).x(10).i(nudi[static_cast<std::size_t>(i - 1)], 5);
        if (i < numax) l.x(17).i(i + 1, 5).x(10).i(nudi[static_cast<std::size_t>(i)], 5);
        listado(l);
    }
}

// MECOOR: the coordinates of every used node label, in label order.
void MECOOR() {
    const Hallazgo hc = busca(model::kCoor);
    const Hallazgo hn = hc == Hallazgo::presente ? busca(model::kNudi) : Hallazgo::presente;
    if (hc == Hallazgo::fallo || hn == Hallazgo::fallo) return store::ERRIRR("MECOOR");
    if (hc == Hallazgo::ausente) return aviso_falta({kFaltaCoordenadas});
    if (hn == Hallazgo::ausente) return aviso_falta({kFaltaNumeracion});
    std::int32_t ndim = 0;
    double real = 0.0;
    store::Texto<4> texto;
    int nf = 0, nc = 0, np = 0;
    if (model::inf_pc_a(0, "NDIM", ndim, real, texto) != 0 || dimensiones(model::kCoor, nf, nc, np) != 0 ||
        ndim > nc)
        return store::ERRIRR("MECOOR");
    const int numax = model::estado_modelo.NUMAX;
    const auto nudi = store::vista<std::int32_t>(model::kNudi);
    const auto coor = store::vista<double>(model::kCoor);
    if (std::ssize(nudi) < numax) return store::ERRIRR("MECOOR");

    const std::string_view lon = store::control_problema.etiquetas.ETQ_LONG.vista();
    static_cast<void>(cabecera_pagina());
    listado(" C O O R D E N A D A S   D E   L O S   N U D O S");
    listado(Linea().x(1).guiones(47));
    listado(Linea().x(3).t("Número                   Coordenadas           "));
    listado(Linea().x(3).t("    de           X             Y             Z "));
    listado(Linea()
                .x(3)
                .t("  nudo")
                .x(9)
                .t("(")
                .u(lon, 2)
                .t(")")
                .x(10)
                .t("(")
                .u(lon, 2)
                .t(")")
                .x(10)
                .t("(")
                .u(lon, 2)
                .t(")"));
    listado(Linea().x(1).guiones(52));
    for (int i = 1; i <= numax; ++i) {
        const std::int32_t n = nudi[static_cast<std::size_t>(i - 1)];
        if (n < 1 || n > nf) continue;
        Linea l;
        l.x(4).i(i, 5).x(3);
        for (int j = 1; j <= ndim; ++j) l.e(en(coor, nf, n, j), 13, 6).x(1);
        listado(l);
    }
}

// MEREST: the restrained nodes with the names of their restrained degrees of freedom.
void MEREST() {
    const Hallazgo hn = busca(model::kNudr);
    const Hallazgo hg = busca(model::kIgdr);
    if (hn == Hallazgo::fallo || hg == Hallazgo::fallo) return store::ERRIRR("MEREST");
    if (hn == Hallazgo::ausente || hg == Hallazgo::ausente) return aviso_falta({kFaltaRestricciones});
    const int nnr = model::estado_modelo.NNR;
    const int ngdl = model::estado_modelo.NGDL;
    const auto nudr = store::vista<std::int32_t>(model::kNudr);
    const auto igdr = store::vista<std::int32_t>(model::kIgdr);
    if (std::ssize(nudr) < nnr || std::ssize(igdr) < static_cast<std::ptrdiff_t>(nnr) * ngdl || ngdl > 6)
        return store::ERRIRR("MEREST");

    static_cast<void>(cabecera_pagina());
    listado(" R E S T R I C C I O N E S   D E   L O S   N U D O S");
    listado(Linea().x(1).guiones(51));
    listado(Linea().x(3).t("Número").x(13).t("Condiciones de contorno"));
    listado(Linea().x(3).t("    de").x(10).t("Desplazamientos").x(5).t("Giros"));
    listado(Linea().x(3).t("  nudo").x(11).t("DX   DY   DZ   GX   GY   GZ"));
    listado(Linea().x(1).guiones(46));
    for (int i = 1; i <= nnr; ++i) {
        Linea l;
        l.x(4).i(nudr[static_cast<std::size_t>(i - 1)], 5).x(8);
        for (int j = 1; j <= ngdl; ++j)
            l.x(3).t(en(igdr, ngdl, j, i) != 0 ? kGrados[static_cast<std::size_t>(j - 1)] : "  ");
        listado(l);
    }
}

// EPROM: E, G, Poisson's ratio, specific weight, expansion coefficient and elastic limit per material.
void EPROM(std::span<const double> prom, int nf, int npm) {
    const store::EtiquetasUnidades& u = store::control_problema.etiquetas;
    static_cast<void>(cabecera_pagina());
    listado(" P R O P I E D A D E S   D E   M A T E R I A L E S");
    listado(Linea().x(1).guiones(78));
    listado(" Número   Módulo de   Módulo de Coeficiente        Peso Coeficiente      Límite");
    listado("     de Elasticidad Elasticidad          de  Específico          de    Elástico");
    listado("  Mate.   Longitud. Transversal     Poisson              Dilatación");
    listado(Linea()
                .x(11)
                .t("(")
                .u(u.ETQ_TEN.vista(), 6)
                .t(")")
                .x(4)
                .t("(")
                .u(u.ETQ_TEN.vista(), 6)
                .t(")")
                .x(16)
                .t("(")
                .u(u.ETQ_PESE.vista(), 6)
                .t(")")
                .x(4)
                .t("(")
                .u(u.ETQ_DILA.vista(), 6)
                .t(")")
                .x(4)
                .t("(")
                .u(u.ETQ_TEN.vista(), 6)
                .t(")"));
    listado(Linea().x(1).guiones(78));
    for (int i = 1; i <= npm; ++i) {
        Linea l;
        l.x(2).i(i, 5);
        for (int k = 1; k <= 6; ++k) l.e(prom[static_cast<std::size_t>((k - 1) * nf + i - 1)], 12, 4);
        listado(l);
    }
}

// EPROE: family and profile, area, principal and local second moments per property set.
void EPROE(std::span<const double> proe, int nf, std::span<const store::Texto<8>> epre, int nfe, int npg) {
    const store::EtiquetasUnidades& u = store::control_problema.etiquetas;
    static_cast<void>(cabecera_pagina());
    listado(" P R O P I E D A D E S   G E O M E T R I C A S");
    listado(Linea().x(1).guiones(80));
    listado(" Identif. Núm.       Área                      Inercias");
    listado("(Familia)         Sección      Ejes Principales            Ejes Locales       ");
    listado(" (Perfil)           Recta      Eje M      Eje N      Eje X       EjeY       EjeZ");
    Linea unidades;
    unidades.x(20).t("(").u(u.ETQ_AREA.vista(), 3).t(")");
    for (int k = 0; k < 5; ++k) unidades.x(6).t("(").u(u.ETQ_INER.vista(), 3).t(")");
    listado(unidades);
    listado(Linea().x(1).guiones(80));
    constexpr std::array<int, 6> kValores = {1, 11, 12, 4, 5, 6};
    for (int i = 1; i <= npg; ++i) {
        listado(Linea().x(1).a(epre[static_cast<std::size_t>(i - 1)].vista(), 8));
        Linea l;
        l.x(1).a(epre[static_cast<std::size_t>(nfe + i - 1)].vista(), 8).x(1).i(i, 4);
        for (const int k : kValores) l.e(proe[static_cast<std::size_t>((k - 1) * nf + i - 1)], 11, 4);
        listado(l);
    }
}

// MEPROM: finds PROM and writes the materials table.
void MEPROM() {
    const Hallazgo h = busca(model::kProm);
    if (h == Hallazgo::fallo) return store::ERRIRR("MEPROM");
    if (h == Hallazgo::ausente) return aviso_falta({kFaltaMateriales});
    int nf = 0, nc = 0, np = 0;
    const int npm = model::estado_modelo.NPM;
    if (dimensiones(model::kProm, nf, nc, np) != 0 || nf < npm || nc < 6) return store::ERRIRR("MEPROM");
    EPROM(store::vista<double>(model::kProm), nf, npm);
}

// MEPROE: finds PROE and EPRE and writes the property-set table.
void MEPROE() {
    const Hallazgo hp = busca(model::kProe);
    const Hallazgo he = hp == Hallazgo::presente ? busca(model::kEpre) : Hallazgo::presente;
    if (hp == Hallazgo::fallo || he == Hallazgo::fallo) return store::ERRIRR("MEPROE");
    if (hp == Hallazgo::ausente) return aviso_falta({kFaltaPropiedades});
    if (he == Hallazgo::ausente) return aviso_falta({kFaltaEtiquetas});
    int nf = 0, nc = 0, np = 0, nfe = 0, nce = 0;
    const int npg = model::estado_modelo.NPG;
    if (dimensiones(model::kProe, nf, nc, np) != 0 || dimensiones(model::kEpre, nfe, nce, np) != 0 ||
        nf < npg || nc < 12 || nfe < npg || nce < 2)
        return store::ERRIRR("MEPROE");
    EPROE(store::vista<double>(model::kProe), nf, store::vista<store::Texto<8>>(model::kEpre), nfe, npg);
}

}  // namespace

// KorvEscDatos = KORV ESCribe DATOS: the data listing on the listing unit, each table under LISDAT or
// its own switch: general parameters and control information, node numbering, coordinates, restraints,
// materials, property sets, element groups, loads of the simple cases, combined and envelope cases.
// Store:   reads the model arrays under "Korv90  " (the caller's prefix is current again at the end).
// Blocks:  reads EstadoModelo, ControlProblema; clears every data switch of OpcionesListado at the end.
// Notes:   a failure inside a table ends that table only (warning in the errors file, or ERRIRR with the
//          table's name); a prefix failure at the start reports ERRIRR and returns with the switches set.
void KorvEscDatos() {
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return store::ERRIRR("KorvEscDatos");
    if (activo(tabla_datos::kControl)) {
        input::EscParamsG();
        tabla_control();
    }
    if (activo(tabla_datos::kNumeracion)) MENUME();
    if (activo(tabla_datos::kCoordenadas)) MECOOR();
    if (activo(tabla_datos::kRestricciones)) MEREST();
    if (activo(tabla_datos::kMateriales)) MEPROM();
    if (activo(tabla_datos::kPropiedades)) MEPROE();
    if (activo(tabla_datos::kElementos)) MEELEM();
    if (activo(tabla_datos::kCargas)) EscCargas();
    if (activo(tabla_datos::kCombinados)) MECOMB();
    if (activo(tabla_datos::kEnvolventes)) MEENVO();
    opciones_listado.LISDAT = 0;
    opciones_listado.datos.fill(0);
}

void activa_listado_datos() { opciones_listado.LISDAT = 1; }
void activa_listado_resultados() { opciones_listado.LISRES = 1; }

void conecta_modelo() {
    model::ganchos_modelo.activa_listado_datos = activa_listado_datos;
    model::ganchos_modelo.activa_listado_resultados = activa_listado_resultados;
}

}  // namespace listings
