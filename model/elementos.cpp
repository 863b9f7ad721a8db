// model/elementos.cpp: the element groups section ">ELEMENTOS". ELELEM reads the group header lines and
// hands each group to MLBNRE (rigid-jointed bars) or MLNOD (pin-jointed bars and plane elements); both
// run one line loop over element lines, modification lines and generation lines (L, P, E), checked by
// COMGEN. Called by MLDATOS; calls the line reader, the store and the message routines.
// Store: reads IGRU (made by MLDATOS), COOR; creates IEnn, CAnn, LNnn under the current prefix.
// Blocks: writes NE, NGE, MAXEGR, TIPGRU, SUBGRU, HAYBNAE, HAYBNRE, HAYEPTP, HAYEPDP and IESTADO.
#include "model/elementos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "model/nudos_interno.h"
#include "store/store.h"

namespace model {

namespace {

namespace ni = nudos_interno;
namespace msj = mensaje_elementos;

using NombreGrupo = std::array<char, 4>;  // base and two digits: IE01

std::string_view vista_de(const NombreGrupo& n) { return {n.data(), n.size()}; }

// The arrays and reading state of one group.
struct Grupo {
    int tipo = 0;                  // 1 BNAE, 2 BNRE, 3 EPTD
    int subtipo = 0;               // EPTD: 1 plane stress, 2 plane strain
    int k = 2;                     // nodes per element
    std::int32_t primero = 1;      // f: number of the group's first element
    NombreGrupo ie{}, ca{}, ln{};  // array names
    int filas = 0;                 // rows of every array of the group
    std::int32_t contador = 0;     // f + elements defined so far
    std::int32_t mayor = 0;        // highest element number met
    std::int32_t desp_elemento = 0;
    std::vector<std::int32_t> desp_nudo;       // k node offsets
    std::array<std::int32_t, 4> desp_datos{};  // material, property, axes, design offsets
    std::array<double, 3> traslacion{};        // TRAS (BNRE)
    std::string linea;                         // the element line being generated, as messages show it
    [[nodiscard]] bool barra() const { return tipo != 3; }
    [[nodiscard]] int columnas() const { return k + 4; }
};

// One level of a generation: count, element increment, node increments.
struct Nivel {
    std::int32_t cuenta = 1;
    std::int32_t incremento = 0;
    std::vector<std::int32_t> nudos;
};

// The element of an element line, as stored in its row.
struct Elemento {
    std::int32_t fila = 0;
    std::vector<std::int32_t> datos;       // k nodes, material, property, axes, design
    std::array<double, 3> relativo{};      // reference point minus node 1 (bars)
    std::array<std::int32_t, 2> libera{};  // release flags of both ends (BNRE)
};

void registra(std::string_view texto) { input::registra_err({std::string(texto)}); }

void cuenta(int& fallos, std::string_view texto) {
    registra(texto);
    ++fallos;
}

// Shows a message box with the text and the current line.
void caja_con_linea(std::string_view texto) { ni::avisa({texto, input::linea_leida()}); }

std::int32_t entero(int c) { return input::lector_lineas.IVALCAM(c); }

double coordenada(std::span<const double> coor, std::int32_t nudo, int d) {
    return coor[static_cast<std::size_t>(d * estado_modelo.NU + nudo - 1)];
}

// The default reference point of a bar from node a to node b: node a shifted by L1 across the bar.
std::array<double, 3> punto_por_defecto(std::int32_t a, std::int32_t b) {
    const auto coor = store::vista<double>(kCoor);
    const int ndim = estado_modelo.NDIM;
    std::array<double, 3> p{}, dif{};
    for (int d = 0; d < ndim; ++d) {
        p[static_cast<std::size_t>(d)] = coordenada(coor, a, d);
        dif[static_cast<std::size_t>(d)] = coordenada(coor, b, d) - p[static_cast<std::size_t>(d)];
    }
    const double L1 = std::abs(dif[0]) + std::abs(dif[1]) + std::abs(dif[2]);
    if (std::abs(dif[0]) + std::abs(dif[2]) < 0.01 * L1)
        p[0] += dif[1] < 0.0 ? L1 : -L1;
    else
        p[1] += L1;
    return p;
}

// Refuses a node outside 1..NU: the message box and false.
bool nudo_valido(std::int32_t nudo) {
    if (nudo >= 1 && nudo <= estado_modelo.NU) return true;
    ni::avisa({ni::con_numero(msj::kNudoFuera, nudo, 6) + std::string(msj::kFueraDeModelo) +
               fileio::edita_i(estado_modelo.NU, 6)});
    return false;
}

// Writes the element to its row (checked by the caller), the reference point from node 1 of the row.
void escribe(const Grupo& g, const Elemento& el) {
    const auto ie = store::vista<std::int32_t>(vista_de(g.ie));
    for (int c = 0; c < g.columnas(); ++c)
        ie[static_cast<std::size_t>(c * g.filas + el.fila - 1)] = el.datos[static_cast<std::size_t>(c)];
    if (!g.barra()) return;
    const auto coor = store::vista<double>(kCoor);
    const auto ca = store::vista<double>(vista_de(g.ca));
    for (int d = 0; d < estado_modelo.NDIM; ++d)
        ca[static_cast<std::size_t>(d * g.filas + el.fila - 1)] =
            coordenada(coor, el.datos[0], d) + el.relativo[static_cast<std::size_t>(d)];
    if (g.tipo != 2) return;
    const auto ln = store::vista<std::int32_t>(vista_de(g.ln));
    for (int c = 0; c < 2; ++c)
        ln[static_cast<std::size_t>(c * g.filas + el.fila - 1)] = el.libera[static_cast<std::size_t>(c)];
}

// Decodes a release code into its flags; faults for digits repeated or above 6.
std::int32_t decodifica_liberacion(std::int32_t codigo, int& fallos) {
    if (codigo < 0 || codigo > kMaxLiberacion) {
        cuenta(fallos, ni::con_numero(msj::kLiberacionRango, codigo, 11) + ")");
        return 0;
    }
    std::int32_t flags = 0;
    for (std::int32_t lugar = 100000; lugar >= 1; lugar /= 10) {
        const std::int32_t d = codigo / lugar % 10;
        if (d == 0) continue;
        std::int32_t valor = 1;
        for (int i = d; i < 6; ++i) valor *= 10;
        if (d > 6 || (flags / valor) % 10 == 1) {
            cuenta(fallos,
                   ni::con_numero(d > 6 ? msj::kLiberacionDigito : msj::kLiberacionRepetida, d, 11) + ")");
            registra(msj::kSeOmite);
            continue;
        }
        flags += valor;
    }
    return flags;
}

// Applies a keyword line (MODI ..., TRAS); false when the line is none of the group's.
bool aplica_clave(Grupo& g, int& fallos) {
    const input::LectorLineas& ll = input::lector_lineas;
    if (g.tipo == 2 && ni::es_clave(1, "TRAS")) {
        g.traslacion = {};
        for (int d = 0; d < std::min(estado_modelo.NDIM, ll.NCAMPOS - 1); ++d)
            g.traslacion[static_cast<std::size_t>(d)] = ll.DVALCAM(d + 2);
        return true;
    }
    if (!ni::es_clave(1, "MODI")) return false;
    if (ni::es_clave(2, "CONE")) {
        for (int j = 0; j < g.k; ++j)
            g.desp_nudo[static_cast<std::size_t>(j)] = ll.NCAMPOS >= j + 3 ? entero(j + 3) : 0;
        return true;
    }
    struct Clave {
        std::string_view palabra, palabra2, texto;
        std::int32_t* destino;
        int campo;
    };
    const std::array<Clave, 5> claves{
        {{"ELEM", "", "ELEMENTOS. Se ignora", &g.desp_elemento, 3},
         {"MATE", "", "MATERIALES. Se ignora", &g.desp_datos[0], 3},
         {"PROP", "", "PROPIEDADES. Se ignora", &g.desp_datos[1], 3},
         {"INFO", "EJES", "INFORMACION de EJES locales. Se ignora", &g.desp_datos[2], 4},
         {"INFO", "DISE", "INFORMACION de DISENO. Se ignora", &g.desp_datos[3], 4}}};
    for (const Clave& c : claves) {
        if (!ni::es_clave(2, c.palabra) || (!c.palabra2.empty() && !ni::es_clave(3, c.palabra2))) continue;
        if (ll.NCAMPOS < c.campo)
            cuenta(fallos, std::string(msj::kFaltanModificar) + std::string(c.texto));
        else
            *c.destino = entero(c.campo);
        return true;
    }
    return false;
}

// The memory refusal of a row beyond the arrays (errors file) and the error exit.
void sin_memoria(const Grupo& g, std::int64_t fila) {
    registra(msj::kErrorDatos);
    registra(ni::con_numero(msj::kMemoriaElementos, fila, 6) + " elementos");
    registra(ni::con_numero(msj::kMaximoElementos, g.filas, 6));
}

// Reads a generation level line (P or E) when it comes next; false when another line is given back.
// lectura 1 when the reader failed.
bool lee_nivel(const Grupo& g, std::string_view palabra, Nivel& n, int& fallos, int& lectura) {
    lectura = input::LEELIN();
    if (lectura != 0 || !ni::es_clave(1, palabra)) return false;
    COMGEN(1, g.k, fallos);
    n.cuenta = entero(2);
    n.incremento = input::lector_lineas.NCAMPOS >= 3 ? entero(3) : 0;
    for (int j = 0; j < g.k; ++j)
        n.nudos[static_cast<std::size_t>(j)] = input::lector_lineas.NCAMPOS >= j + 4 ? entero(j + 4) : 0;
    return true;
}

// Whether an element can be analysed as written: the thickness of a plane-stress element, or the area of
// a bar, of its property set above 0, and a plane element's shape sound (revisa_forma_plana). A refusal
// shows the element, its nodes, the reason and its line, and sets IESTADO; a shape that can be trusted
// with a doubt is warned about (not a triangle written as a quadrilateral with a corner repeated). A property
// set out of range is left to the check of the references.
bool elemento_sano(const Grupo& g, const Elemento& el) {
    const std::int32_t e = g.primero - 1 + el.fila;
    std::string nudos;
    for (int j = 0; j < g.k; ++j) nudos += " " + std::to_string(el.datos[static_cast<std::size_t>(j)]);
    const std::string cabeza = std::to_string(e) + std::string(msj::kNudosElemento) + nudos + "): ";
    auto rechaza = [&](const std::string& motivo) {
        ni::avisa({std::string(msj::kElementoMalo) + cabeza + motivo, g.linea});
        store::estado_general.IESTADO = 1;
        return false;
    };
    const std::int32_t p = el.datos[static_cast<std::size_t>(g.k + 1)];
    const auto proe = store::EXISTE_B(kProe) ? store::vista<double>(kProe) : std::span<double>{};
    const auto npg =
        static_cast<std::int32_t>(proe.size() / static_cast<std::size_t>(std::max(estado_modelo.NIP, 1)));
    if (p >= 1 && p <= std::min(npg, estado_modelo.NPG) && (g.barra() || g.subtipo == 1) &&
        !(proe[static_cast<std::size_t>(p - 1)] > 0.0))
        return rechaza(std::string(g.barra() ? msj::kAreaNula : msj::kEspesorNulo) + std::to_string(p));
    if (g.barra()) return true;
    const auto coor = store::vista<double>(kCoor);
    std::vector<double> x, y;
    for (int j = 0; j < g.k; ++j) {
        x.push_back(coordenada(coor, el.datos[static_cast<std::size_t>(j)], 0));
        y.push_back(coordenada(coor, el.datos[static_cast<std::size_t>(j)], 1));
    }
    const RevisionPlana r = revisa_forma_plana(x, y, g.k);
    const std::string punto = std::to_string(r.punto);
    std::string valor = fileio::edita_g(r.valor, 12, 4);
    valor.erase(0, valor.find_first_not_of(' '));
    switch (r.forma) {
        case FormaPlana::buena:
            return true;
        case FormaPlana::jacobiano_nulo:
            // a triangle written as a quadrilateral that repeats a corner is meant so: no warning
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j)
                    if (el.datos[static_cast<std::size_t>(i)] == el.datos[static_cast<std::size_t>(j)])
                        return true;
            if (!store::aviso_repetido(msj::kCausaJacobianoNulo, e))
                ni::avisa({std::string(msj::kAvisoElemento) + cabeza + std::string(msj::kJacobianoNulo) +
                               punto + std::string(msj::kTensionesNoFiables),
                           g.linea});
            return true;
        case FormaPlana::area_no_positiva:
            return rechaza(std::string(msj::kAreaPlanaNula) + valor + std::string(msj::kSentidoHorario));
        case FormaPlana::cruzado:
            return rechaza(std::string(msj::kCruzado));
        case FormaPlana::nodo_intermedio_fuera:
            return rechaza(std::string(msj::kNudoIntermedio) + punto + std::string(msj::kFueraDeSuLado));
        case FormaPlana::jacobiano_negativo_gauss:
            return rechaza(std::string(msj::kJacobianoGauss) + valor + std::string(msj::kEnPuntoGauss) +
                           punto);
        case FormaPlana::jacobiano_negativo:
            return rechaza(std::string(msj::kJacobianoNudo) + valor + std::string(msj::kEnNudo) + punto);
    }
    return true;
}

// CALNNG = CALcula Nudos de la Generación (also the generation of rigid-jointed bars): every element of
// the levels, checked whole before any row is written. Returns 0 written, 1 refused (IESTADO 1). More
// elements than the group has rows are refused before any is made: they either leave the rows or repeat
// one, and the counts alone could ask for 2**93 of them. Rows and nodes are summed in 64 bits, so that a
// huge increment is refused as out of range, not wrapped into it.
int CALNNG(Grupo& g, const Elemento& base, const std::array<Nivel, 3>& niveles) {
    if (!ni::generacion_cabe(niveles, niveles.size(), g.filas, "elementos")) return 1;
    std::vector<Elemento> generados;
    for (std::int32_t a = 0; a < niveles[0].cuenta; ++a)
        for (std::int32_t b = 0; b < niveles[1].cuenta; ++b)
            for (std::int32_t c = 0; c < niveles[2].cuenta; ++c) {
                const std::array<std::int64_t, 3> paso{a, b, c};
                // the start plus the steps of each level times its increment
                auto generado = [&paso, &niveles](std::int64_t inicio, auto incremento) {
                    for (std::size_t v = 0; v < paso.size(); ++v) inicio += paso[v] * incremento(niveles[v]);
                    return inicio;
                };
                const std::int64_t fila = generado(base.fila, [](const Nivel& n) { return n.incremento; });
                if (fila < 1 || fila > g.filas) {
                    if (fila > g.filas)
                        sin_memoria(g, fila);
                    else
                        ni::avisa({ni::con_numero(msj::kFilaInvalida, g.primero - 1 + fila, 8)});
                    return 1;
                }
                Elemento el = base;
                el.fila = static_cast<std::int32_t>(fila);
                for (std::size_t j = 0; j < static_cast<std::size_t>(g.k); ++j) {
                    const std::int64_t n =
                        generado(base.datos[j], [j](const Nivel& nivel) { return nivel.nudos[j]; });
                    if (n < 1 || n > estado_modelo.NU) {
                        ni::avisa({ni::con_numero(msj::kNodoGenerado, n, 6) +
                                       ni::con_numero(msj::kParaElemento, fila, 6),
                                   ni::con_numero(msj::kFueraDeRangoNudos, estado_modelo.NU, 6)});
                        return 1;
                    }
                    el.datos[j] = static_cast<std::int32_t>(n);
                }
                if (!elemento_sano(g, el)) return 1;
                generados.push_back(std::move(el));
            }
    for (const Elemento& el : generados) {
        g.mayor = std::max(g.mayor, g.primero - 1 + el.fila);
        escribe(g, el);
    }
    return 0;
}

// Reads one element line into el; 0 read (faults counted), 1 error exit (also a word or malformed
// number where a number belongs: refused with the line); p is set to the field after the optional
// reference point and releases, where "L" may stand.
int lee_elemento(Grupo& g, Elemento& el, int& fallos, int& p) {
    const input::LectorLineas& ll = input::lector_lineas;
    const bool rigida = g.tipo == 2;
    auto comprueba = [&](int campo, std::string_view que, bool caja) {
        if (!ni::es_tipo(campo, input::kEnte)) {
            const std::string t = std::string(caja ? "El numero " : " * ATENCION * El numero ") +
                                  std::string(que) + " debe ser entero";
            if (caja) {
                caja_con_linea(t);
                ++fallos;
            } else
                cuenta(fallos, t);
            return false;
        }
        return true;
    };
    auto negativo = [&](std::int32_t v, std::string_view que, bool caja) {
        if (v >= 0) return;
        const std::string t = std::string(caja ? "El numero " : " * ATENCION * El numero ") +
                              std::string(que) + " debe ser positivo";
        if (caja) {
            caja_con_linea(t);
            ++fallos;
        } else
            cuenta(fallos, t);
    };
    if (input::comprueba_numeros(1, g.k + 5) != 0) return 1;  // a word where a number belongs
    comprueba(1, "del elemento", !rigida);
    if (rigida && entero(1) < 1) cuenta(fallos, " * ATENCION * El numero del elemento debe ser positivo");
    const std::int32_t e = (rigida ? std::max(1, entero(1)) : entero(1)) + g.desp_elemento;
    el.datos.assign(static_cast<std::size_t>(g.columnas()), 0);
    for (int j = 0; j < g.k; ++j) {
        const std::string_view que = !rigida ? "de nudo" : j == 0 ? "del nudo inicial" : "del nudo final";
        comprueba(j + 2, que, false);
        el.datos[static_cast<std::size_t>(j)] = entero(j + 2) + g.desp_nudo[static_cast<std::size_t>(j)];
    }
    const std::array<std::string_view, 4> que_dato = {
        rigida ? "de conjunto de propiedades de material" : "del material",
        "de conjunto de propiedades de geometria",
        rigida ? "de informacion de ejes locales" : "auxiliar de coordenadas",
        rigida ? "de informacion de diseno" : "de caracteristicas de diseno"};
    for (int i = 0; i < 4; ++i) {
        const int campo = g.k + 2 + i;
        if (i >= 2 && ll.NCAMPOS < campo) {  // absent: the offset alone
            el.datos[static_cast<std::size_t>(g.k + i)] = g.desp_datos[static_cast<std::size_t>(i)];
            continue;
        }
        const bool caja = !rigida && i == 0;
        comprueba(campo, que_dato[static_cast<std::size_t>(i)], caja);
        const std::int32_t v = entero(campo) + g.desp_datos[static_cast<std::size_t>(i)];
        negativo(v, que_dato[static_cast<std::size_t>(i)], caja);
        el.datos[static_cast<std::size_t>(g.k + i)] = v;
    }
    // optional parts
    p = g.k + 6;
    std::array<double, 3> punto{};
    int modo_punto = 0;  // 0 none, 1 CA, 2 CAR
    if (g.barra() && (ni::es_clave(p, "CA") || ni::es_clave(p, "CAR"))) {
        modo_punto = ni::es_clave(p, "CA") ? 1 : 2;
        if (input::comprueba_numeros(p + 1, p + estado_modelo.NDIM) != 0) return 1;
        for (int d = 0; d < estado_modelo.NDIM; ++d)
            punto[static_cast<std::size_t>(d)] = ll.DVALCAM(p + 1 + d);
        el.datos[static_cast<std::size_t>(g.k + 2)] = 0;
        p += 4;
    }
    if (rigida && ni::es_clave(p, "LIBE")) {
        if (input::comprueba_numeros(p + 1, p + 2) != 0) return 1;
        for (int c = 0; c < 2; ++c)
            el.libera[static_cast<std::size_t>(c)] = decodifica_liberacion(entero(p + 1 + c), fallos);
        p += 3;
    }
    g.mayor = std::max(g.mayor, e);
    el.fila = e - g.primero + 1;
    if (el.fila > g.filas) {
        sin_memoria(g, el.fila);
        return 1;
    }
    if (el.fila < 1) {
        ni::avisa({ni::con_numero(msj::kFilaInvalida, e, 8)});
        return 1;
    }
    for (int j = 0; j < g.k; ++j)
        if (!nudo_valido(el.datos[static_cast<std::size_t>(j)])) return 1;
    const std::int32_t auxiliar = el.datos[static_cast<std::size_t>(g.k + 2)];
    if (auxiliar != 0 && !nudo_valido(auxiliar)) return 1;
    if (!g.barra()) return 0;
    const auto coor = store::vista<double>(kCoor);
    const std::int32_t n1 = el.datos[0];
    for (int d = 0; d < estado_modelo.NDIM; ++d) {
        const auto sd = static_cast<std::size_t>(d);
        const double base = coordenada(coor, n1, d);
        const double t = rigida ? g.traslacion[sd] : 0.0;
        double x = modo_punto == 1   ? punto[sd]
                   : modo_punto == 2 ? base + punto[sd]
                   : auxiliar > 0    ? coordenada(coor, auxiliar, d)
                                     : punto_por_defecto(n1, el.datos[1])[sd];
        el.relativo[sd] = x + t - base;
    }
    return 0;
}

// The line loop of a group (GBNRE for rigid-jointed bars, LLNOD for node-list groups): the element
// count, or the count reached at the error exit (IESTADO 1).
std::int32_t LLNOD(Grupo& g, int& fallos, bool& guardada) {
    g.contador = g.primero;
    g.desp_nudo.assign(static_cast<std::size_t>(g.k), 0);
    for (;;) {
        if (!guardada && input::LEELIN() != 0) break;
        guardada = false;
        if (ni::es_tipo(1, input::kAlfa) || ni::fin_de_seccion()) {
            if (!ni::fin_de_seccion() && aplica_clave(g, fallos)) continue;
            guardada = true;
            const std::int32_t n = g.contador - g.primero;
            const std::int32_t ultimo = g.primero + n - 1;
            if (n == 0 || ultimo == g.mayor) return n;
            if (g.tipo == 2) {
                registra(ni::con_numero(msj::kAtencionDefinidos, ultimo, 6) +
                         ni::con_numero(msj::kHabiendoseNumerado, g.mayor, 6));
                registra(msj::kComprobarNumeracion);
                std::string l1(msj::kDefinidosBnre), l2(msj::kNumeradoHastaBnre);
                l1.replace(16, 6, fileio::edita_i(ultimo, 6));
                l2.replace(29, 6, fileio::edita_i(g.mayor, 6));
                ni::avisa({l1, l2, msj::kCompruebe});
            } else {
                ni::avisa({ni::con_numero(msj::kSeHanDefinido, ultimo, 8) +
                           ni::con_numero(msj::kNumeradoHasta, g.mayor, 8)});
            }
            store::estado_general.IESTADO = 1;
            ++fallos;
            return g.mayor - g.primero + 1;
        }
        Elemento el;
        int p = 0;
        if (lee_elemento(g, el, fallos, p) != 0) break;
        g.linea = input::linea_leida();
        std::array<Nivel, 3> niveles;
        for (Nivel& n : niveles) n.nudos.assign(static_cast<std::size_t>(g.k), 0);
        if (input::lector_lineas.NCAMPOS >= p) {
            if (!ni::es_clave(p, "L")) {
                ni::avisa({std::string(msj::kDatoIncorrecto) +
                               std::string(input::lector_lineas.TXT80CAM(p).recortado()),
                           msj::kSoloGeneracion, msj::kIdentificadorL, input::linea_leida()});
                ++fallos;
            } else {
                COMGEN(p, g.k, fallos);
                niveles[0].cuenta = entero(p + 1);
                niveles[0].incremento = input::lector_lineas.NCAMPOS >= p + 2 ? entero(p + 2) : 0;
                for (int j = 0; j < g.k; ++j)
                    niveles[0].nudos[static_cast<std::size_t>(j)] =
                        input::lector_lineas.NCAMPOS >= p + 3 + j ? entero(p + 3 + j) : 0;
                int lectura = 0;
                if (lee_nivel(g, "P", niveles[1], fallos, lectura)) {
                    if (!lee_nivel(g, "E", niveles[2], fallos, lectura) && lectura == 0) guardada = true;
                } else if (lectura == 0) {
                    guardada = true;
                }
                if (lectura != 0) {
                    ni::avisa_linea();
                    ni::falla_con(g.tipo == 2 ? "** ERROR ** En GBNRE" : msj::kEnGnnod);
                    escribe(g, el);
                    g.contador += 1;
                    return g.contador - g.primero;
                }
            }
        }
        if (niveles[0].cuenta < 1) niveles[0].cuenta = 1;
        if (CALNNG(g, el, niveles) != 0) {
            ni::falla_con(g.tipo == 2 ? "** ERROR **  En CALBRG" : "** ERROR ** En CALNNG");
            return g.contador - g.primero;
        }
        // a level counted below 1 generates nothing
        g.contador +=
            std::max(niveles[0].cuenta, 0) * std::max(niveles[1].cuenta, 0) * std::max(niveles[2].cuenta, 0);
    }
    store::estado_general.IESTADO = 1;
    if (g.tipo == 2) {
        ni::avisa({msj::kErrorGbnre, input::linea_leida()});
    } else {
        ni::avisa_linea();
        store::AVISOS("SEGUIR", msj::kEnLlnod);
    }
    return g.contador - g.primero;
}

// Makes the group's arrays, reads the group, and trims or deletes the arrays. Returns the count.
std::int32_t lee_grupo(Grupo& g, int grupo, int& fallos, bool& guardada, std::string_view mensaje) {
    const Capacidades& cap = capacidades;
    const std::int32_t maximo = g.tipo == 3 ? cap.MAXPLA : cap.MAXBAR;
    int posicion = 0, libres = 0, existe = 0;
    bool bien = store::NOMBRE(kBaseConectividad, grupo, g.ie) == 0 &&
                store::NOMBRE(kBaseReferencia, grupo, g.ca) == 0 &&
                store::NOMBRE(kBaseLiberaciones, grupo, g.ln) == 0 && store::EXISTE(kCoor, existe) == 0 &&
                existe == 1 && store::HUECO("E", libres, posicion) == 0;
    if (bien) {  // bars leave room for the doubles of CAnn (and LNnn): 11 integers a row
        const int r1 = std::max(1, std::min(libres / (g.barra() ? g.k + 9 : g.columnas()), maximo));
        bien = store::CREA_C(vista_de(g.ie), "E", r1, g.columnas(), 1, posicion) == 0;
        g.filas = r1;
        int dobles = 0, enteros = 0;
        if (bien && g.barra()) {
            bien = store::HUECO("D", dobles, posicion) == 0 && store::HUECO("E", enteros, posicion) == 0;
            g.filas = std::min(g.filas, std::max(1, dobles / (estado_modelo.NDIM + 1)));
            if (g.tipo == 2) g.filas = std::min(g.filas, std::max(1, enteros / 2));
        }
        bien = bien && (g.filas == r1 || store::REDUCE(vista_de(g.ie), r1 - g.filas, 0, 0) == 0) &&
               (!g.barra() ||
                store::CREA_C(vista_de(g.ca), "D", g.filas, estado_modelo.NDIM, 1, posicion) == 0) &&
               (g.tipo != 2 || store::CREA_C(vista_de(g.ln), "E", g.filas, 2, 1, posicion) == 0);
    }
    if (!bien) {
        // a model whose nodes were never given is told so, before the group's failure
        if (existe == 0 && store::EXISTE(kCoor, existe) == 0 && existe == 0)
            store::AVISOS("SEGUIR", msj::kSinNudos);
        ni::falla_con(mensaje);
        return 0;
    }
    const std::int32_t n = LLNOD(g, fallos, guardada);
    std::vector<std::string_view> nombres{vista_de(g.ie)};
    if (g.barra()) nombres.push_back(vista_de(g.ca));
    if (g.tipo == 2) nombres.push_back(vista_de(g.ln));
    for (const std::string_view nombre : nombres)
        if ((n == 0 ? store::BORRA(nombre) : store::REDUCE(nombre, g.filas - n, 0, 0)) != 0)
            ni::falla_con(mensaje);
    if (store::COMPAD() != 0) ni::falla_con(mensaje);  // gives the trimmed rows back to the next group
    return n;
}

// The consistency of every element with the materials and property sets read: one message each.
void comprueba_referencias(std::span<const std::int32_t> igru) {
    const EstadoModelo& m = estado_modelo;
    std::int32_t primero = 1;
    for (int g = 1; g <= m.NGE; ++g) {
        const auto col = static_cast<std::size_t>(4 * (g - 1));
        const std::int32_t n = igru[col + 1], k = igru[col + 3];
        NombreGrupo nombre{};
        if (n == 0 || store::NOMBRE(kBaseConectividad, g, nombre) != 0) continue;
        const auto ie = store::vista<std::int32_t>(vista_de(nombre));
        for (std::int32_t r = 1; r <= n; ++r) {
            const std::int32_t mat = ie[static_cast<std::size_t>(k * n + r - 1)];
            const std::int32_t pro = ie[static_cast<std::size_t>((k + 1) * n + r - 1)];
            const std::string e = ni::con_numero(msj::kElemento, primero + r - 1, 6);
            if (mat < 1 || mat > m.NPM)
                ni::falla_con(e + ni::con_numero(msj::kMaterialNoDefinido, mat, 6) +
                              ni::con_numero(msj::kDefinidos, m.NPM, 6) + ")");
            if (pro < 1 || pro > m.NPG)
                ni::falla_con(e + ni::con_numero(msj::kPropiedadNoDefinida, pro, 6) +
                              ni::con_numero(msj::kDefinidos, m.NPG, 6) + ")");
        }
        primero += n;
    }
}

}  // namespace

// COMGEN = COMprueba GENeración: checks the fields of a generation datum on the current line.
//   p      [in] field of the generation keyword ("L"), or 1 for a P or E line
//   m      [in] node increments allowed: 2 for bars, k for node-list elements
//   fallos [in,out] fault count, +1 per failed check
// Notes:   each fault is one record of the errors file; the values are used all the same by the caller.
void COMGEN(int p, int m, int& fallos) {
    const int n = input::lector_lineas.NCAMPOS;
    if (n < p + 2 || n > p + 2 + m) {
        cuenta(fallos, msj::kDatosGeneracion);
        registra(msj::kParaGeneracion);
    }
    if (!ni::es_tipo(p + 1, input::kEnte))
        cuenta(fallos, msj::kGenerarEntero);
    else if (entero(p + 1) < 1)
        cuenta(fallos, msj::kGenerarPositivo);
    if (n >= p + 2 && !ni::es_tipo(p + 2, input::kEnte)) cuenta(fallos, msj::kIncrementoElementos);
    for (int c = p + 3; c <= n; ++c)
        if (!ni::es_tipo(c, input::kEnte)) cuenta(fallos, msj::kIncrementoNudos);
}

// MLBNRE = Modelo: Lee BNRE: one group of rigid-jointed bars.
//   grupo    [in] group number, 1..kMaxGrupos;  primero [in] f, number of its first element
//   fallos   [in,out] fault count of the section;  guardada [in,out] line-kept flag (set on return)
// Store:   creates IEnn (E, n x 6), CAnn (D, n x NDIM), LNnn (E, n x 2); none when n is 0. May move arrays.
// Returns: n, the group's element count; IESTADO 1 and "** ERROR ** En MLBNRE" on a store failure.
std::int32_t MLBNRE(int grupo, std::int32_t primero, int& fallos, bool& guardada) {
    Grupo g;
    g.tipo = 2;
    g.primero = primero;
    return lee_grupo(g, grupo, fallos, guardada, msj::kErrorMlbnre);
}

// MLNOD = Modelo: Lee elementos por lista de NODos: one group of pin-jointed bars or plane elements.
//   tipo     [in] 1 BNAE or 3 EPTD;  subtipo [in] EPTD 1 plane stress, 2 plane strain (0 for bars);  grupo
//   [in] group number;  primero [in] f;  k [in] nodes, 2 or 4..8 fallos   [in,out] fault count of the
//   section;  guardada [in,out] line-kept flag (set on return)
// Store:   creates IEnn (E, n x (k + 4)) and, for bars, CAnn (D, n x NDIM); none when n is 0. May move
//          arrays.
// Returns: n, the group's element count; IESTADO 1 with the message of MLNOD on a store failure.
std::int32_t MLNOD(int tipo, int subtipo, int grupo, std::int32_t primero, int k, int& fallos,
                   bool& guardada) {
    Grupo g;
    g.tipo = tipo;
    g.subtipo = subtipo;
    g.k = k;
    g.primero = primero;
    return lee_grupo(g, grupo, fallos, guardada, msj::kErrorMlnod);
}

// ELELEM = ELEmentos: LEE: the group headers and groups of the section, from the line after its header to
// the line that ends it (left current).
// Store:   writes IGRU (4 x kMaxGrupos, made by the caller); creates the per-group arrays. May move arrays.
// Blocks:  writes NE, NGE, MAXEGR, TIPGRU, SUBGRU, HAYBNAE, HAYBNRE, HAYEPTP, HAYEPDP; IESTADO 1 on failure.
// Notes:   header faults are warnings of the errors file; element-line faults are counted and fail the
//          section at its end ("Detectados n fallos"); then every element's material must lie in 1..NPM and
//          its property set in 1..NPG. The end of the file ends the section with IESTADO 1.
void ELELEM() {
    EstadoModelo& m = estado_modelo;
    const input::LectorLineas& ll = input::lector_lineas;
    m.NE = m.NGE = m.MAXEGR = 0;
    m.HAYBNAE = m.HAYBNRE = m.HAYEPTP = m.HAYEPDP = 0;
    int grupo = 0, fallos = 0;
    std::int32_t total = 0;
    bool guardada = false;
    for (;;) {
        if (!guardada && input::LEELIN() != 0) {
            ni::avisa_linea();
            ni::falla_con(msj::kErrorParametros);
            break;
        }
        guardada = false;
        if (!ni::es_clave(1, "GRUP")) {
            if (ni::fin_de_seccion()) break;
            continue;
        }
        ++grupo;
        int campo = 2;
        if (ni::es_tipo(2, input::kEnte)) {
            campo = 3;
            if (ll.IVALCAM(2) != grupo)
                ni::avisa({ni::con_numero(msj::kNumeracionGrupo, ll.IVALCAM(2), 4) + ")",
                           ni::con_numero(msj::kNumeroAdoptado, grupo, 4) + ")"});
        }
        int tipo = 0, k = 2, subtipo = 0;
        if (ni::es_clave(campo, "BNA"))
            tipo = 1;
        else if (ni::es_clave(campo, "BNR"))
            tipo = 2;
        store::Texto<4> cabeza = ll.CABCAM(campo);
        store::mayus(cabeza.datos());
        const std::string_view c4 = cabeza.vista();
        if (tipo == 0 && ni::es_tipo(campo, input::kAlfa) && c4.substr(0, 2) == "EP") {
            tipo = 3;
            k = 4;
            subtipo = c4.substr(2, 2) == "TP" ? 1 : c4.substr(2, 2) == "DP" ? 2 : 0;
            if (ni::es_tipo(campo + 1, input::kEnte)) k = ll.IVALCAM(campo + 1);
        }
        if (tipo == 0) {
            registra(msj::kTipoInexistente);
            guardada = true;
            break;
        }
        // Keeping the first groups would analyse a model other than the one written.
        if (grupo > kMaxGrupos) {
            static_cast<void>(
                input::rechaza_linea({ni::con_numero(msj::kMaximoGrupos, kMaxGrupos, 4) + ")"}));
            grupo = kMaxGrupos;
            guardada = true;
            break;
        }
        if (tipo == 3 && subtipo == 0) {
            registra(ni::con_numero(msj::kSubtipoPlano, grupo, 4));
            continue;
        }
        if (tipo == 3 && (k < 4 || k > 8)) {
            registra(ni::con_numero(msj::kNudosFueraRango, k, 6) + ni::con_numero(msj::kParaGrupo, grupo, 4));
            continue;
        }
        const std::int32_t n = tipo == 2 ? MLBNRE(grupo, total + 1, fallos, guardada)
                                         : MLNOD(tipo, subtipo, grupo, total + 1, k, fallos, guardada);
        const auto igru = store::vista<std::int32_t>(kIgru);
        const auto col = static_cast<std::size_t>(4 * (grupo - 1));
        igru[col] = tipo;
        igru[col + 1] = n;
        igru[col + 2] = subtipo;
        igru[col + 3] = k;
        m.MAXEGR = std::max(m.MAXEGR, n);
        m.TIPGRU(grupo) = tipo;
        m.SUBGRU(grupo) = subtipo;
        total += n;
        m.HAYBNAE |= tipo == 1 ? 1 : 0;
        m.HAYBNRE |= tipo == 2 ? 1 : 0;
        m.HAYEPTP |= subtipo == 1 ? 1 : 0;
        m.HAYEPDP |= subtipo == 2 ? 1 : 0;
    }
    m.NE = total;
    m.NGE = grupo;
    if (fallos > 0) {
        ni::avisa({ni::con_numero(msj::kDetectados, fallos, 4) + " fallos", msj::kVerErrores,
                   "   " + std::string(store::ficheros.NFERR.recortado())});
        registra("");
        ni::falla_con(msj::kEnElelem);
    }
    if (store::estado_general.IESTADO == 0) comprueba_referencias(store::vista<std::int32_t>(kIgru));
}

}  // namespace model
