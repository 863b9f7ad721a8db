// app/catalogos_dialogos.cpp: the catalogue browsers: "Base de datos de perfiles" (dialog 206, every
// profile of a range with its section properties in a chosen length unit) and "Base de datos de
// materiales" (dialog 207, every grade of a material in a chosen unit system). Both run one loop that
// reads the catalogue file for the row list (LEEPER) and asks CARPRO for every cell. Called by the
// command dispatcher (20019, 20020); calls PERFIL, LEEPER, CARPRO, UNISIS and the child-window handler.
// Blocks: reads ControlProblema (SISUNI), Ficheros (catalogue folders); writes IESTADO.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/herramientas.h"
#include "catalogues/catalogues.h"
#include "model/model.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;
using kit::ColumnaPlantilla;
using kit::TipoCelda;

constexpr std::string_view kFormato = "(en12.3)";
// Room of the dialogs' own catalogue arrays
constexpr int kFilasCatalogo = 200, kPropiedadesCatalogo = 25, kRelacionesCatalogo = 25;

constexpr std::array<std::string_view, 23> kGamas{
    "CIRC", "HEA",  "HEB",  "HEM", "I4A2", "IPE",  "IPN",  "IPNC", "IPND", "L",    "L_NEW", "LC",
    "MIPE", "MIPN", "RECT", "SHC", "SHR",  "SHRC", "TUBV", "UPN",  "UPNC", "UPNP", "UPNS"};
constexpr std::array<std::string_view, 4> kLongitudes{"mm", "cm", "m", ""};
constexpr std::array<std::string_view, 4> kMateriales{"ACERO", "ALUMINIO", "HORMIGÓN", "MADERA"};
constexpr std::array<std::string_view, 6> kSistemas{"mkN", "mkp", "cmkp", "mt", "US-B", ""};

struct MapaGama {
    std::string_view gama;
    int mapa;
};
constexpr std::array<MapaGama, 22> kMapasGamas{
    {{"IPE", 500},  {"UPN", 501},  {"HEA", 503},  {"HEB", 503},   {"HEM", 503},  {"IPN", 504},
     {"UPNS", 505}, {"CIRC", 506}, {"L", 507},    {"L_NEW", 507}, {"LC", 508},   {"RECT", 509},
     {"SHC", 510},  {"TUBV", 510}, {"SHR", 511},  {"SHRC", 512},  {"UPNC", 513}, {"IPNC", 514},
     {"MIPE", 515}, {"MIPN", 516}, {"UPNP", 517}, {"IPND", 518}}};

// The fields and texts in which the two browsers differ.
struct Catalogo {
    int dialogo, plantilla, rejilla, lista_nombre, imagen, lista_unidad, salir;
    std::string_view extension;
    std::string_view inicial;                       // the catalogue shown first
    std::span<const std::string_view> propiedades;  // the property labels, one column each
    bool perfiles;                                  // 206: pictures by range, length units
};

constexpr Catalogo kPerfiles{kDialogoPerfiles,
                             kPlantillaPerfiles,
                             10015,
                             10016,
                             10017,
                             10018,
                             1001,
                             catalogues::kExtensionPerfiles,
                             "IPE",
                             model::kRotulosPropiedad,
                             true};
constexpr Catalogo kMaterialesDialogo{kDialogoMateriales,
                                      kPlantillaMateriales,
                                      1002,
                                      1004,
                                      1005,
                                      1003,
                                      10019,
                                      catalogues::kExtensionMateriales,
                                      "ACERO",
                                      model::kRotulosMaterial,
                                      false};

constexpr std::array kColumnasPerfiles{ColumnaPlantilla{"Familia", TipoCelda::texto, 40, {}},
                                       ColumnaPlantilla{"Perfil", TipoCelda::texto, 50, {}},
                                       ColumnaPlantilla{"ValProp", TipoCelda::doble, 62, kFormato}};
constexpr std::array kColumnasMateriales{ColumnaPlantilla{"Material", TipoCelda::texto, 45, {}},
                                         ColumnaPlantilla{"Tipo", TipoCelda::texto, 40, {}},
                                         ColumnaPlantilla{"ValPropM", TipoCelda::doble, 62, kFormato}};

constexpr std::array<CampoDialogo, 7> kCamposPerfiles{{
    {.id = 29001, .tipo = Campo::etiqueta, .texto = "Familia:"},
    {.id = 10016, .tipo = Campo::lista, .texto = "CIRC", .elementos = kGamas},
    {.id = 10017, .tipo = Campo::imagen},
    {.id = 29002, .tipo = Campo::etiqueta, .texto = "Unidad de longitud:"},
    {.id = 10018, .tipo = Campo::lista, .texto = "cm", .elementos = kLongitudes},
    {.id = 10015, .tipo = Campo::rejilla, .maximo = kFilasCatalogo, .grupo = kPlantillaPerfiles},
    {.id = 1001, .tipo = Campo::boton, .texto = "Salir"},
}};
constexpr std::array<CampoDialogo, 7> kCamposMateriales{{
    {.id = 29001, .tipo = Campo::etiqueta, .texto = "Material:"},
    {.id = 1004, .tipo = Campo::lista, .texto = "ACERO", .elementos = kMateriales},
    {.id = 1005, .tipo = Campo::imagen},
    {.id = 29002, .tipo = Campo::etiqueta, .texto = "Sistema de unidades:"},
    {.id = 1003, .tipo = Campo::lista, .texto = "SI", .elementos = kSistemas},
    {.id = 1002, .tipo = Campo::rejilla, .maximo = kFilasCatalogo, .grupo = kPlantillaMateriales},
    {.id = 10019, .tipo = Campo::boton, .texto = "Salir"},
}};

void registra_recursos() {
    registra_mapas_secciones();
    kit::registra_plantilla_rejilla(kPlantillaPerfiles, kColumnasPerfiles);
    kit::registra_plantilla_rejilla(kPlantillaMateriales, kColumnasMateriales);
    kit::registra_dialogo(kDialogoPerfiles, {"Base de datos de perfiles", 565, 279, kCamposPerfiles});
    kit::registra_dialogo(kDialogoMateriales, {"Base de datos de materiales", 565, 279, kCamposMateriales});
}

// Chooses the item of a list that reads `texto` (trailing blanks ignored); none when no item does.
void elige(int lista, std::span<const std::string_view> elementos, std::string_view texto) {
    const auto e = std::ranges::find(elementos, store::recorta(texto));
    kit::pon_eleccion(lista, e == elementos.end() ? 0 : static_cast<int>(e - elementos.begin()) + 1);
}

std::string texto_lista(int lista) {
    std::string t;
    static_cast<void>(kit::lee_texto(lista, t));
    return t;
}

// The unit system of a unit chosen: the profiles' length units name a system, the materials' items are
// one; the empty item keeps the system in use.
store::Texto<4> sistema_de(const Catalogo& c, std::string_view unidad, const store::Texto<4>& actual) {
    if (store::recorta(unidad).empty()) return actual;
    if (!c.perfiles) return store::Texto<4>(unidad);
    if (unidad == "m") return store::Texto<4>("SI");
    if (unidad == "cm") return store::Texto<4>("cmkp");
    if (unidad == "mm") return store::Texto<4>("mmkN");
    return actual;
}

// Fills the grid with the catalogue in the system: the row list from the file, every cell from CARPRO.
// A file that is missing or cannot be read leaves the grid empty (the reader has said why, once).
void llena(const Catalogo& c, const store::Texto<8>& nombre, const store::Texto<4>& sistema) {
    std::vector<double> valores(static_cast<std::size_t>(kFilasCatalogo * kPropiedadesCatalogo));
    std::vector<store::Texto<12>> etiquetas(kFilasCatalogo);
    std::vector<store::Texto<4>> identificadores(kPropiedadesCatalogo);
    std::vector<store::Texto<8>> unidades(kPropiedadesCatalogo);
    std::vector<store::Texto<4>> relaciones(2 * kRelacionesCatalogo);
    const catalogues::ArraysCatalogo arrays{
        valores,    etiquetas,      identificadores,      unidades,
        relaciones, kFilasCatalogo, kPropiedadesCatalogo, kRelacionesCatalogo};
    catalogues::LecturaCatalogo lectura;
    int ausente = 0;
    const std::string_view gama = nombre.recortado();
    if (catalogues::nombre_catalogo_valido(gama))
        catalogues::LEEPER(catalogues::ruta_catalogo(gama, c.extension), arrays, lectura, ausente, "SI");
    else
        catalogues::avisa_catalogo_ausente(catalogues::ruta_catalogo(gama, c.extension), "SI", ausente);
    const int filas = ausente == 0 && lectura.completo == 1 ? lectura.filas : 0;

    static_cast<void>(kit::selecciona_dialogo(c.dialogo));
    const kit::IdRejilla id{c.dialogo, c.rejilla};
    kit::limpia_rejilla(id);
    kit::fija_solo_lectura_rejilla(id, true);
    kit::fija_filas_rejilla(id, filas);
    std::vector<int> columnas{1, 2};
    columnas.resize(c.propiedades.size() + 2, 3);
    kit::fija_columnas_rejilla(id, columnas);
    for (std::size_t j = 0; j < c.propiedades.size(); ++j)
        kit::etiqueta_columna_rejilla(id, static_cast<int>(j) + 3, c.propiedades[j]);
    for (int i = 1; i <= filas; ++i) {
        const store::Texto<12>& etiqueta = etiquetas[static_cast<std::size_t>(i - 1)];
        kit::pon_celda_texto(id, 1, i, nombre.vista());
        kit::pon_celda_texto(id, 2, i, etiqueta.vista());
        for (std::size_t j = 0; j < c.propiedades.size(); ++j) {
            int estado = 0;
            double valor = 0.0;
            catalogues::CARPRO(gama, etiqueta.vista(), c.propiedades[j], sistema.recortado(), "SI", estado,
                               valor, c.extension);
            if (estado == 0 || estado == 3)
                kit::pon_celda_doble(id, static_cast<int>(j) + 3, i, valor, kFormato);
        }
    }
}

// The browser's loop, from loading the dialog to "Salir".
int dialogo_catalogo(const Catalogo& c) {
    registra_recursos();
    kit::activa_tipo(kit::kCampoCambiado, true);
    if (kit::carga_dialogo(c.dialogo) != 0) {
        store::estado_general.IESTADO = 1;
        return 1;
    }
    store::Texto<8> nombre(c.inicial);
    store::Texto<4> sistema = store::control_problema.SISUNI;
    const std::span<const std::string_view> nombres = c.perfiles
                                                          ? std::span<const std::string_view>(kGamas)
                                                          : std::span<const std::string_view>(kMateriales);
    elige(c.lista_nombre, nombres, nombre.vista());
    kit::pon_imagen(c.imagen, c.perfiles ? mapa_gama(nombre.vista()) : kMapaOtro);
    std::string unidad;
    if (c.perfiles) {
        store::Texto<8> longitud;
        if (store::UNISIS(sistema.vista(), "LONGITUD", longitud.datos()) != 0) {
            store::estado_general.IESTADO = 1;
            kit::descarga_dialogo();
            return 1;
        }
        unidad = longitud.vista().substr(0, 2);
        elige(c.lista_unidad, kLongitudes, unidad);
        unidad = store::recorta(unidad);
    } else {
        unidad = texto_lista(c.lista_unidad);
    }
    catalogues::PERFIL("ABRE");
    llena(c, nombre, sistema);
    static_cast<void>(kit::selecciona_dialogo(c.dialogo));
    static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, -1, 100, 0));
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(c.dialogo, m);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kCampoCambiado) {
            const store::Texto<8> otro(texto_lista(c.lista_nombre));
            const std::string otra = texto_lista(c.lista_unidad);
            if (!(otro == nombre.vista())) {
                nombre = otro;
                kit::pon_imagen(c.imagen, c.perfiles ? mapa_gama(nombre.vista()) : kMapaOtro);
            } else if (otra != unidad) {
                unidad = otra;
                sistema = sistema_de(c, unidad, sistema);
            } else {
                continue;
            }
            llena(c, nombre, sistema);
        } else if ((tipo == kit::kBoton && (m.valor1 == c.salir || m.valor1 == kit::kBotonCerrar)) ||
                   tipo == kit::kCierre) {
            if (tipo == kit::kCierre) store::estado_general.IESTADO = -1;
            static_cast<void>(kit::selecciona_dialogo(c.dialogo));
            kit::descarga_dialogo();
            catalogues::PERFIL("CIER");
            return 0;
        }
    }
}

}  // namespace

// mapa_gama: the section picture of a range, by its exact name.
int mapa_gama(std::string_view gama) {
    gama = store::recorta(gama);
    const auto m = std::ranges::find(kMapasGamas, gama, &MapaGama::gama);
    return m == kMapasGamas.end() ? kMapaOtro : m->mapa;
}

// dia_BaseDatosPerfiles: opens on "IPE" (picture 500) in the length unit of SISUNI; a range chosen
// refills the grid and its picture, a length unit ("m" the system "SI", "cm" "cmkp", "mm" "mmkN")
// refills it in that system.
// Returns: 0 closed; 1 the dialog could not be loaded or SISUNI has no length unit (IESTADO 1).
// Notes:   choosing the range or unit already shown does nothing. Every cell reads the file again.
int dia_BaseDatosPerfiles() { return dialogo_catalogo(kPerfiles); }

// dia_BaseDatosMateriales: opens on "ACERO" in SISUNI (the unit list does not show it); a material
// chosen refills the grid, a unit system chosen refills it in that system.
// Returns: 0 closed; 1 the dialog could not be loaded (IESTADO 1).
int dia_BaseDatosMateriales() { return dialogo_catalogo(kMaterialesDialogo); }

}  // namespace app
