// analysis/barras_articuladas.cpp: the matrices of pin-jointed bars: location column, direction row,
// local and global stiffness, axial-force row and geometric stiffness of the bar's tension.
// Called by the element-matrix stage (mrGruposE); calls the block loop of the stage and the message
// routines. Store: reads NECU, NUDI, COOR, IEnn, PROM, PROE, LONG, ESF_A through the stage's views; writes
// the work arrays ML, RIG, STRI, ST, RIL. Blocks: reads EstadoModelo (NPM, NPG); IESTADO through AVISOSF.
#include "analysis/barras_articuladas.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/matrices_elementos.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

namespace {

constexpr double kDistanciaMinima = 1e-12;  // m: nodes closer than this coincide

// A line of 80 columns: the text, then the integer right-aligned in columns [columna, columna + ancho),
// then the closing text right after the field.
std::string linea_con_entero(std::string_view texto, std::int32_t valor, int columna, int ancho,
                             std::string_view cierre) {
    std::string l = store::rellena(texto, 80);
    static_cast<void>(store::eslii(valor, columna, ancho, l, "D"));
    l.replace(static_cast<std::size_t>(columna + ancho - 1), cierre.size(), cierre);
    return l;
}

// The same with a real (decimals as eslir: 0 integer form); the closing text starts at column `cierre_en`.
std::string linea_con_real(std::string_view texto, double valor, int columna, int ancho, int decimales,
                           std::string_view cierre, int cierre_en) {
    std::string l = store::rellena(texto, 80);
    static_cast<void>(store::eslir(static_cast<float>(valor), columna, ancho, decimales, l, "D"));
    l.replace(static_cast<std::size_t>(cierre_en - 1), cierre.size(), cierre);
    return l;
}

// The four-line warning of a bar whose nodes coincide (or whose length is about 0).
void avisa_coincidentes(int e, double longitud) {
    std::string existe = store::rellena("    Existe un elemento (       )", 80);
    static_cast<void>(store::eslii(e, 25, 6, existe, "D"));
    store::avisos_lineas(
        "INFORMACION",
        {"  * AVISO* en datos para el analisis  ", existe, "    con nudos coincidentes o muy próximos",
         "    Longitud elemento=" + fileio::edita_e(longitud, 12, 5)},
        80);
}

}  // namespace

// STBNAE = ST de una Barra de Nudos Articulados en el Espacio: distance and direction of bar e.
//   e      [in]  element number (named in the warning)
//   X1, X2 [in]  coordinates of its first and second node, m
//   st     [out] 6 values: c = (X1 - X2) / D in 1..3 and -c in 4..6
//   D      [out] the distance of the nodes, m
// Returns: 0 done; 1 D <= 1e-12: the "INFORMACION" warning with e and D, st untouched.
int STBNAE(int e, const Punto& X1, const Punto& X2, std::span<double> st, double& D) {
    Punto d{};
    for (std::size_t k = 0; k < 3; ++k) d[k] = X1[k] - X2[k];
    D = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(D > kDistanciaMinima)) {
        avisa_coincidentes(e, D);
        return 1;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        st[k] = d[k] / D;
        st[3 + k] = -st[k];
    }
    return 0;
}

// mrBNAE2: the stiffness matrices and the axial-force row of one pin-jointed bar.
//   b [in]     the bar: numbers, stored length L (> 0), distance D of its nodes (> 0), tension N and the
//              geometric-stiffness flag
//   v [in]     the model's views (PROM, PROE)
//   c [in,out] its ST column on entry; its RIL, STRI and RIG columns on exit
// Blocks:  reads NPM, NPG; a material out of range sets IESTADO to 1 (AVISOSF "ERROR").
// Returns: 0 done (also after the warnings for E < 0 and A <= 0: the matrices take the values as they
//          stand); 1 the material or the property set is outside its table (message shown, nothing read).
int mrBNAE2(const BarraArticulada& b, const VistasModelo& v, const ColumnasBarraArticulada& c) {
    const auto& modelo = model::estado_modelo;
    const auto elemento = [](int numero) {
        return linea_con_entero("    Para el elemento (", numero, 23, 6, ")");
    };
    if (b.m < 1 || b.m > modelo.NPM) {
        store::avisos_lineas_fatales(
            "ERROR",
            {" ** ERROR ** en datos para el análisis",
             linea_con_entero("    Material fuera de rango (", b.m, 30, 6, ")"), elemento(b.il)},
            80);
        return 1;
    }
    if (b.p < 1 || b.p > modelo.NPG) {
        store::avisos_lineas(
            "ERROR",
            {" ** ERROR ** en datos para el análisis",
             linea_con_entero("    Propiedades fuera de rango (", b.p, 33, 6, ")"), elemento(b.il)},
            80);
        return 1;
    }
    const double E = material(v, b.m, 1);   // kN/m2
    const double A = propiedad(v, b.p, 1);  // m2
    if (E < 0.0) {
        store::avisos_lineas(
            "SEGUIR",
            {" * ATENCION * en datos para el analisis",
             linea_con_real("   Módulo elasticidad negativo", E, 34, 10, 0, "", 44), elemento(b.e)},
            80);
    }
    if (A <= 0.0) {
        store::avisos_lineas(
            A == 0.0 ? "SEGUIR" : "ERROR",
            {" * ATENCION * en datos para el analisis",
             linea_con_real("  Área cero o negativa (", A, 24, 10, 3, ")", 36), elemento(b.e)},
            80);
    }
    const double k = E * A / b.L;  // kN/m
    c.ril[0] = k;
    c.ril[3] = -k;
    c.ril[15] = k;
    for (std::size_t j = 0; j < 3; ++j) {
        c.stri[j] = ((c.st[j] * E) * A) / b.L;
        c.stri[3 + j] = -c.stri[j];
    }
    for (int i = 1; i <= 6; ++i)
        for (int j = i; j <= 6; ++j)
            c.rig[static_cast<std::size_t>(posicion_empaquetada(i, j, 6) - 1)] =
                c.stri[static_cast<std::size_t>(i - 1)] * c.st[static_cast<std::size_t>(j - 1)];
    if (b.geometrica == 0) return 0;
    for (int a = 1; a <= 3; ++a) {
        for (int d = a; d <= 3; ++d) {
            const double ca = c.st[static_cast<std::size_t>(a - 1)],
                         cd = c.st[static_cast<std::size_t>(d - 1)];
            const double G = a == d ? ((1.0 - ca * ca) * b.N) / b.D : (-(ca * cd) * b.N) / b.D;
            c.rig[static_cast<std::size_t>(posicion_empaquetada(a, d, 6) - 1)] += G;
            c.rig[static_cast<std::size_t>(posicion_empaquetada(a + 3, d + 3, 6) - 1)] += G;
            c.rig[static_cast<std::size_t>(posicion_empaquetada(a, d + 3, 6) - 1)] -= G;
            if (a != d) c.rig[static_cast<std::size_t>(posicion_empaquetada(d, a + 3, 6) - 1)] -= G;
        }
    }
    return 0;
}

// MRBNAE = Matrices de Rigidez de Barras de Nudos Articulados en el Espacio: the matrices of the bars of
// one pin-jointed group, block by block to IERI or kept in the store.
//   g [in] the group (elements, IEnn, IERI unit and file flag, NBLOX, geometric-stiffness flag)
// Store:   creates ML (6), RIG (21), STRI (6), ST (6), RIL (21) x NBLOX (deleted after the group with the
//          file); reads NECU, NUDI, COOR, IEnn, PROM, PROE, LONG, ESF_A.
// Returns: 0 done (also after a store failure: ERRIRR("MRBNAE"), IESTADO 1); 1 a bar refused (an
//          undefined node, coincident nodes or a zero stored length, a material or property set out of
//          range) or a record of IERI not written.
int MRBNAE(const GrupoElementos& g) {
    const auto paso = [&g](int e, int il, int kb, const Trabajo& t, const VistasModelo& v) {
        const int ia = nudo_elemento(g, v, e, il, 1);
        const int ib = ia == 0 ? 0 : nudo_elemento(g, v, e, il, 2);
        if (ib == 0) return Paso::falla;
        const auto ml = columna(t.ml, t.forma.ndofe, kb);
        for (int j = 1; j <= 3; ++j) {
            ml[static_cast<std::size_t>(j - 1)] = ecuacion(v, ia, j);
            ml[static_cast<std::size_t>(j + 2)] = ecuacion(v, ib, j);
        }
        const Punto X1{coordenada(v, ia, 1), coordenada(v, ia, 2), coordenada(v, ia, 3)};
        const Punto X2{coordenada(v, ib, 1), coordenada(v, ib, 2), coordenada(v, ib, 3)};
        const auto st = columna(t.campo8, t.forma.filas8, kb);
        double D = 0.0;
        if (STBNAE(e, X1, X2, st, D) != 0) return Paso::falla;
        const BarraArticulada barra{e,
                                    il,
                                    dato_elemento(g, v, il, 3),
                                    dato_elemento(g, v, il, 4),
                                    v.longitudes[static_cast<std::size_t>(e - 1)],
                                    D,
                                    -esfuerzo_acumulado(g, v, e, 1),
                                    g.geometrica};
        if (!(barra.L > kDistanciaMinima)) {
            avisa_coincidentes(e, barra.L);
            return Paso::falla;
        }
        const ColumnasBarraArticulada c{st, columna(t.campo9, t.forma.filas9, kb),
                                        columna(t.campo7, t.forma.filas7, kb),
                                        columna(t.rig, t.forma.nrig, kb)};
        return mrBNAE2(barra, v, c) == 0 ? Paso::sigue : Paso::falla;
    };
    return recorre_grupo(g, 1, "MRBNAE", paso) == FinGrupo::fallo ? 1 : 0;
}

}  // namespace analysis
