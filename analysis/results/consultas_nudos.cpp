// analysis/results/consultas_nudos.cpp: the getters of the displacements (inf_desp) and of the nodal forces
// and reactions (inf_funu) by node label, load case and order word, with their position caches watched
// through the store's position registry; and DDESPS, the finite-difference table of the displacements.
// Called by the 3-D view, the result dialogs and tables, the listings, the restrictions and sensitivities
// and the optimisers; calls the store (lookup, registry), the model query and the message routines.
// Store: reads the engine's NECU, NUDI, DEnn, FUnn; keeps DDES under the program's prefix.
// Blocks: CachesResultados (desplazamientos, fuerzas); EstadoModelo; IESTADO; Ficheros.IUSAL.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

CachesResultados caches_resultados;

void reinicia_caches_resultados() { caches_resultados = CachesResultados{}; }

namespace {

constexpr std::string_view kOrdenesDesplazamiento[] = {"DX  ", "DY  ", "DZ  ", "GX  ", "GY  ", "GZ  "};
constexpr std::string_view kOrdenesFuerza[] = {"FX  ", "FY  ", "FZ  ", "MX  ", "MY  ", "MZ  "};

// The degree of freedom 1..6 of a one-component order, 0 for another order.
int componente(const store::Texto<4>& orden, std::span<const std::string_view> ordenes) {
    for (std::size_t d = 0; d < ordenes.size(); ++d)
        if (orden == ordenes[d]) return static_cast<int>(d) + 1;
    return 0;
}

// What differs between the two getters.
struct Getter {
    CacheGetter& cache;
    std::string_view etiqueta;    // word for the registry
    std::string_view base;        // DE or FU
    bool desplazamientos;         // inf_desp
    std::string falla_texto;      // the failure text with the order
    std::string_view modo_falla;  // its mode
};

// The failure ending of a getter: its failure text, IESTADO 1, result 1.
int falla(const Getter& g) {
    store::AVISOS(g.modo_falla, g.falla_texto);
    store::estado_general.IESTADO = 1;
    return 1;
}

// The position of an array under the current prefix; 1 when missing (the message given shown first).
int busca(std::string_view nombre, std::string_view falta, std::int32_t& posicion) {
    if (!store::EXISTE_B(nombre)) {
        store::AVISOS("SEGUIR", falta);
        return 1;
    }
    int p = 0;
    if (store::BUSCA(nombre, p) != 0) return 1;
    posicion = p;
    return 0;
}

// The fresh lookup of the position protocol: the arrays' positions, NCAS, and the watched position
// registered again. 0 done, 1 an array missing (shown).
int busca_de_nuevo(const Getter& g) {
    CacheGetter& c = g.cache;
    const auto& modelo = model::estado_modelo;
    {
        const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
        if (prefijo.estado() != 0) return 1;
        c.ncas = std::min(modelo.NECS + modelo.NECC + modelo.NECE, kMaxCasos);
        if (busca(model::kNecu,
                  g.desplazamientos ? "Falta información de números de ecuaciones (NECU)"
                                    : "Falta inf. de núms. de ecuaciones: NECU",
                  c.necu) != 0 ||
            busca(model::kNudi,
                  g.desplazamientos ? "Falta información de numeración interna (NUDI)"
                                    : "Falta inf. de numeración interna: NUDI",
                  c.nudi) != 0)
            return 1;
        const bool sin_vectores = g.desplazamientos && modelo.NEQ < 1;
        for (int m = 1; m <= c.ncas; ++m) {
            const std::string nombre = nombre_caso(g.base, m);
            if (sin_vectores) {
                c.casos[static_cast<std::size_t>(m - 1)] = 1;
                continue;
            }
            const std::string falta = g.desplazamientos
                                          ? "Falta información de desplazamientos (" + nombre + ")"
                                          : "Falta inf. fuerzas en nudos: " + nombre;
            if (busca(nombre, falta, c.casos[static_cast<std::size_t>(m - 1)]) != 0) return 1;
        }
    }
    std::int32_t vigilada = std::max(c.necu, c.nudi);
    if (c.ncas >= 1) {
        vigilada = std::max(vigilada, 2 * c.casos[static_cast<std::size_t>(c.ncas - 1)]);
        if (g.desplazamientos) vigilada = std::max(vigilada, 2 * c.casos[0]);
    }
    int respuesta = 0;
    if (c.registrada != 0) static_cast<void>(store::REGPMD(g.etiqueta, "QPMD", c.registrada, respuesta));
    c.registrada = vigilada;
    static_cast<void>(store::REGPMD(g.etiqueta, "PPMD", vigilada, respuesta));
    static_cast<void>(store::REGPMD(g.etiqueta, "EMMD", vigilada, respuesta));
    return 0;
}

// The position protocol. Returns 0 go on to the value part, 1 failed, 2 done without a value.
int protocolo(const Getter& g, const store::Texto<4>& orden) {
    CacheGetter& c = g.cache;
    const bool abre = orden == "A_IM", cierra = orden == "C_IM";
    if (c.registrada != 0 && !abre) {
        int movida = 0;
        static_cast<void>(store::REGPMD(g.etiqueta, "IMMD", c.registrada, movida));
        if (movida == 0) {
            if (!cierra) return 0;
            int respuesta = 0;
            static_cast<void>(store::REGPMD(g.etiqueta, "QPMD", c.registrada, respuesta));
            c.registrada = 0;
            return 2;
        }
        if (!g.desplazamientos) store::AVISOS("IFAVS", g.falla_texto);
        store::AVISOS("IFAVS", "Movimiento de memoria. Orden: " + std::string(orden.vista()));
        store::AVISOS("IFAVS", "Se recuperan los nuevos índices");
    } else if (c.registrada == 0 && cierra) {
        return 2;
    }
    if (busca_de_nuevo(g) != 0) return 1;
    return abre || cierra ? 2 : 0;
}

// The engine row of a label; 0 after the "Nudo no definido" message when the label has no node.
int fila_nudo(const CacheGetter& c, std::int32_t nudo) {
    const auto& modelo = model::estado_modelo;
    const std::int32_t fila = nudo >= 1 && nudo <= modelo.NUMAX ? store::E(c.nudi + nudo - 1) : 0;
    if (fila >= 1 && fila <= modelo.NU) return fila;
    store::AVISOS("SEGUIR", "Nudo no definido:" + fileio::edita_i(nudo, 7));
    return 0;
}

// NECU(fila, d) from the cached position.
std::int32_t ecuacion(const CacheGetter& c, int fila, int d) {
    return store::E(c.necu + static_cast<std::int64_t>(d - 1) * model::estado_modelo.NU + fila - 1);
}

}  // namespace

// inf_desp = INFormación de DESPlazamientos: the displacements of a node label for a load case.
//   nudo [in] label 1..NUMAX   caso [in] 1..NCAS   orden [in] "DESN" (NGDL values), "DX  " .. "GZ  " (one),
//   "A_IM" / "C_IM" (cache)    estado [out] 0 whenever a value is produced    valores [out] the values
// Store:   reads the engine's NECU, NUDI, DEnn through cached positions; registers one position (REGPMD).
// Returns: 0 done; 1 failed ("En información de desplazamientos. Orden: ", IESTADO 1): an array missing,
//          the case outside 1..NCAS, a label without node ("Nudo no definido"), an unknown order.
// Notes:   a label above NUMAX gives its two-line message, IESTADO 1 and result 0 without a value; NEQ 0
//          gives zeros; a restrained degree of freedom gives 0.
int inf_desp(std::int32_t nudo, std::int32_t caso, std::string_view orden, std::int32_t& estado,
             std::span<double> valores) {
    const store::Texto<4> o{orden};
    const Getter g{caches_resultados.desplazamientos,
                   "DESP",
                   kBaseDesplazamientos,
                   true,
                   "En información de desplazamientos. Orden: " + std::string(o.vista()),
                   "SEGUIR"};
    const int st = protocolo(g, o);
    if (st != 0) return st == 1 ? falla(g) : 0;
    const CacheGetter& c = g.cache;
    const auto& modelo = model::estado_modelo;
    if (caso < 1 || caso > c.ncas) {
        store::AVISOS("SEGUIR", "Estado de carga: " + fileio::edita_i(caso, 4) + " no válido");
        return falla(g);
    }
    estado = 0;
    const int d1 = componente(o, kOrdenesDesplazamiento);
    const bool todos = o == "DESN";
    if (!todos && d1 == 0) {
        store::texto_mensajes.lineas[1] = "En información de desplazamientos";
        store::texto_mensajes.lineas[2] = "Orden:" + std::string(o.vista()) + " no válida";
        store::AVISOSL("ATENCION_NoA", store::texto_mensajes.TEXMEN(), 80, 2);
        return falla(g);
    }
    const int n = todos ? modelo.NGDL : 1;
    VERIFICA(std::ssize(valores) >= n, "room for the values");
    if (modelo.NEQ < 1) {
        std::fill_n(valores.begin(), n, 0.0);
        return 0;
    }
    if (nudo > modelo.NUMAX) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = "**ERROR** en información de desplazamientos";
        l[2] = "  Nudo:" + fileio::edita_i(nudo, 6) +
               " > número del nudo más alto definido:" + fileio::edita_i(modelo.NUMAX, 6);
        store::AVISOSL("ATENCION_NoA", store::texto_mensajes.TEXMEN(), 60, 2);
        store::estado_general.IESTADO = 1;
        return 0;
    }
    const int fila = fila_nudo(c, nudo);
    if (fila == 0) return falla(g);
    const std::int32_t de = c.casos[static_cast<std::size_t>(caso - 1)];
    for (int k = 0; k < n; ++k) {
        const std::int32_t eq = ecuacion(c, fila, todos ? k + 1 : d1);
        valores[static_cast<std::size_t>(k)] = eq > 0 && eq <= modelo.NEQ ? store::D(de + eq - 1) : 0.0;
    }
    return 0;
}

// inf_funu = INFormación de FUerzas en NUdos: the nodal forces (and reactions) of a node label for a case.
//   nudo [in] label   caso [in] 1..NCAS   orden [in] "FUNU" (NGDL forces, a restrained degree of freedom
//   giving its reaction), "REAC" (flags 1 and the reactions of the restrained ones, 0 and 0 the free ones),
//   "FX  " .. "MZ  " (one force), "A_IM" / "C_IM"    banderas [out] "REAC" flags   valores [out] values
// Store:   reads the engine's NECU, NUDI, FUnn (NEQ forces then NR reactions) through cached positions.
// Returns: 0 done; 1 failed ("En información de fuerzas en nudos. Orden: ", ATENCION_NoA, IESTADO 1).
int inf_funu(std::int32_t nudo, std::int32_t caso, std::string_view orden, std::span<std::int32_t> banderas,
             std::span<double> valores) {
    const store::Texto<4> o{orden};
    const Getter g{caches_resultados.fuerzas,
                   "FUNU",
                   kBaseFuerzasNodales,
                   false,
                   "En información de fuerzas en nudos. Orden: " + std::string(o.vista()),
                   "ATENCION_NoA"};
    const int st = protocolo(g, o);
    if (st != 0) return st == 1 ? falla(g) : 0;
    const CacheGetter& c = g.cache;
    const auto& modelo = model::estado_modelo;
    if (caso < 1 || caso > c.ncas) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = "Estado de carga:" + fileio::edita_i(caso, 4) + " no válido";
        l[2] = "Número de Estados de carga:" + fileio::edita_i(c.ncas, 4);
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 50, 2);
        return falla(g);
    }
    const int d1 = componente(o, kOrdenesFuerza);
    const bool todos = o == "FUNU", reacciones = o == "REAC";
    if (!todos && !reacciones && d1 == 0) {
        store::texto_mensajes.lineas[1] = "En información de fuerzas en nudos";
        store::texto_mensajes.lineas[2] = "Orden:" + std::string(o.vista()) + " no válida";
        store::AVISOSL("ATENCION_NoA", store::texto_mensajes.TEXMEN(), 80, 2);
        return falla(g);
    }
    const int fila = fila_nudo(c, nudo);
    if (fila == 0) return falla(g);
    const int n = d1 != 0 ? 1 : modelo.NGDL;
    VERIFICA(std::ssize(valores) >= n && (!reacciones || std::ssize(banderas) >= n), "room for the values");
    const std::int32_t fu = c.casos[static_cast<std::size_t>(caso - 1)];
    for (int k = 0; k < n; ++k) {
        const std::int32_t eq = ecuacion(c, fila, d1 != 0 ? d1 : k + 1);
        const std::int64_t indice = eq >= 1 ? eq : std::int64_t{modelo.NEQ} - eq;  // reaction -eq after NEQ
        VERIFICA(indice >= 1 && indice <= std::int64_t{modelo.NEQ} + modelo.NR, "NECU within FUnn");
        const double f = store::D(fu + indice - 1);
        if (reacciones) {
            banderas[static_cast<std::size_t>(k)] = eq < 1 ? 1 : 0;
            valores[static_cast<std::size_t>(k)] = eq < 1 ? f : 0.0;
        } else {
            valores[static_cast<std::size_t>(k)] = f;
        }
    }
    return 0;
}

// DDESPS = Derivadas de los DESPlazamientoS: D(d, h, variable) of every node label h by finite differences
// of case 1's displacements: phase 1 stores u, another phase D = (D - u) x factor.
//   fase [in] 1 before the perturbations, another value after one   factor [in] 1 / step
//   variable [in,out] the perturbed variable (after the listing: nvariables + 1)   nvariables [in]
//   fase_listado [in] the phase that writes the table to the listing file once the last variable is done
// Store:   keeps DDES (NGDL x NUMAX x nvariables) under the program's prefix; reads the engine's NUDI.
// Notes:   labels without node keep zeros and are not listed. A failing getter call, or a table that
//          cannot be kept, ends in ERRIRR "DDESPS".
void DDESPS(int fase, double factor, int& variable, int nvariables, int fase_listado) {
    const auto& modelo = model::estado_modelo;
    const int numax = modelo.NUMAX, ngdl = modelo.NGDL;
    if (numax < 1 || nvariables < 1 || variable < 1 || variable > nvariables) return;
    std::vector<bool> definido(static_cast<std::size_t>(numax), false);
    {
        const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
        if (motor.estado() != 0 || !store::EXISTE_B(model::kNudi)) return store::ERRIRR("DDESPS");
        const auto nudi = store::vista<const std::int32_t>(model::kNudi);
        for (int h = 1; h <= std::min<std::int64_t>(numax, std::ssize(nudi)); ++h) {
            const std::int32_t fila = nudi[static_cast<std::size_t>(h - 1)];
            definido[static_cast<std::size_t>(h - 1)] = fila >= 1 && fila <= modelo.NU;
        }
    }
    const store::PrefijoPrestado prefijo(kPrefijoPrograma1, kPrefijoPrograma2);
    int posicion = 0;
    if (prefijo.estado() != 0 || store::CREA_0(kDderiv, "D", ngdl, numax, nvariables, posicion) != 0)
        return store::ERRIRR("DDESPS");
    std::int32_t estado = 0;
    std::array<double, 6> u{};
    if (inf_desp(1, 1, "A_IM", estado, u) != 0) return store::ERRIRR("DDESPS");
    const auto D = store::vista<double>(kDderiv);
    const auto valor = [&](int v, int h, int d) -> double& {
        return D[(static_cast<std::size_t>(v - 1) * static_cast<std::size_t>(numax) +
                  static_cast<std::size_t>(h - 1)) *
                     static_cast<std::size_t>(ngdl) +
                 static_cast<std::size_t>(d - 1)];
    };
    for (int h = 1; h <= numax; ++h) {
        if (!definido[static_cast<std::size_t>(h - 1)]) continue;
        if (inf_desp(h, 1, "DESN", estado, u) != 0) return store::ERRIRR("DDESPS");
        for (int d = 1; d <= ngdl; ++d) {
            double& x = valor(variable, h, d);
            x = fase == 1 ? u[static_cast<std::size_t>(d - 1)]
                          : (x - u[static_cast<std::size_t>(d - 1)]) * factor;
        }
    }
    if (inf_desp(1, 1, "C_IM", estado, u) != 0) return store::ERRIRR("DDESPS");
    if (variable != nvariables || fase != fase_listado) return;
    const int unidad = store::ficheros.IUSAL;
    if (unidad <= 0) return;
    const auto escribe = [unidad](std::string_view linea) {
        static_cast<void>(fileio::escribe_registro(unidad, linea));
    };
    escribe("");
    escribe("");
    escribe(" Derivadas de los desplazamientos");
    escribe(" " + std::string(32, '='));
    for (variable = 1; variable <= nvariables; ++variable) {
        escribe(" Estado de carga " + fileio::edita_i(1, 5) + " Variable " + fileio::edita_i(variable, 5));
        escribe(" " + std::string(37, '-'));
        for (int h = 1; h <= numax; ++h) {
            if (!definido[static_cast<std::size_t>(h - 1)]) continue;
            std::string linea = " " + fileio::edita_i(h, 5);
            for (int d = 1; d <= ngdl; ++d) linea += fileio::edita_1pe(valor(variable, h, d), 13, 5);
            escribe(linea);
        }
    }
}

}  // namespace analysis
