// analysis/results/consultas_elementos.cpp: the getters of the element forces (inf_esfs, from ESF) and of
// the element end stresses and the nodal stresses of plane elements (inf_Tens, from TEN and TNnn), with
// their position caches watched through the store's position registry; and AvisoUnFccrit.
// Called by the checks, restrictions and sensitivities, the laws, the drawings and the result dialogs;
// calls the store (lookup, registry), the element and node queries and the message routines.
// Store: reads the shared ESF and TEN, the engine's TNnn. Blocks: CachesResultados (esfuerzos,
// tensiones); EstadoModelo; EstadoNoLineal.fccrit; IESTADO.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/estado_vigilado.h"
#include "store/store.h"

namespace analysis {

namespace {

// The position protocol of the element getters over one shared table. Returns 0 go on to the value part,
// 1 the table is missing (the store's message), 2 done without a value.
int protocolo(CacheGetter& c, std::string_view etiqueta, std::string_view tabla, const store::Texto<4>& orden,
              void (*avisa_movimiento)(const store::Texto<4>&)) {
    const bool abre = orden == "A_IM", cierra = orden == "C_IM";
    int respuesta = 0;
    if (c.registrada != 0 && !abre) {
        int movida = 0;
        static_cast<void>(store::REGPMD(etiqueta, "IMMD", c.registrada, movida));
        if (movida == 0) {
            if (!cierra) return 0;
            static_cast<void>(store::REGPMD(etiqueta, "QPMD", c.registrada, respuesta));
            c.registrada = 0;
            return 2;
        }
        avisa_movimiento(orden);
    } else if (c.registrada == 0 && cierra) {
        return 2;
    }
    {
        const store::PrefijoPrestado prefijo(kPrefijoPrograma1, kPrefijoPrograma2);
        Dimensiones d;
        int posicion = 0;
        if (prefijo.estado() != 0 || store::BUSCA(tabla, posicion) != 0 || dimensiones(tabla, d) != 0)
            return 1;
        c.tabla = posicion;
        c.dimensiones = {d.nf, d.nc, d.np};
    }
    if (c.registrada != 0) static_cast<void>(store::REGPMD(etiqueta, "QPMD", c.registrada, respuesta));
    c.registrada = 2 * c.tabla;
    static_cast<void>(store::REGPMD(etiqueta, "PPMD", c.registrada, respuesta));
    static_cast<void>(store::REGPMD(etiqueta, "EMMD", c.registrada, respuesta));
    return abre || cierra ? 2 : 0;
}

// The element's kind word ("TIPA"); 1 when the query failed.
int clase_elemento(int e, store::Texto<4>& palabra) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    const int fallo = store::vigila_estado([&] { return model::Inf_elems(e, "TIPA", entero, real, texto); });
    palabra = texto[0];
    return fallo;
}

// Whether the order (blank padded to 4) is one of the forms (each blank padded to 4).
bool es(const store::Texto<4>& orden, std::initializer_list<std::string_view> formas) {
    return std::any_of(formas.begin(), formas.end(), [&](std::string_view f) { return orden == f; });
}

// The value k of element e in case m of a cached table (0 outside its second dimension).
double valor_tabla(const CacheGetter& c, int e, int k, int m) {
    const auto [n1, n2, n3] = c.dimensiones;
    if (k < 1 || k > n2) return 0.0;
    return store::D(c.tabla + (static_cast<std::int64_t>(m - 1) * n2 + (k - 1)) * n1 + (e - 1));
}

void movimiento_esfuerzos(const store::Texto<4>&) {
    registro_errores({" * ATENCION * Movimiento de memoria en inf_esfs"});
}

void movimiento_tensiones(const store::Texto<4>& orden) {
    store::AVISOS("SEGUIR", "Movimiento de memoria en Inf_Tens. Orden:" + std::string(orden.vista()) +
                                ". Se actualiza");
}

}  // namespace

// inf_esfs = INFormación de ESFuerzoS: the forces of element e in case m from ESF by order (F(k) is
// ESF(e, k, m); n and h values per element and per end by the kind: BNAE 1 and 1, BNRE 12 and 6, other
// kinds ESF's second dimension and half of it rounded up):
//   "ESFE" all (BNAE: F1, -F1); "ESF1"/"EsfI" end I; "ESF2"/"EsfJ" end J (BNAE: -F1); "FX1 "/"Ni" F1,
//   "FY1"/"Vyi" F2, "FZ1"/"Vzi" F3, "MX1"/"Ti" F4, "MY1"/"Myi" F5, "MZ1"/"Mzi" F6 (n 12) or F3 (n 6); the
//   same at end J from F(h + 1) ("FX2"/"Nj": BNAE -F1); "DEDN" the energy density F2 of a BNAE (else 0);
//   "TEVM" F1..F5; "TVMG" F2..F5; "NHC " the number of cases into cuenta; "A_IM", "C_IM".
//   cuenta [out] the number of values written (cases for "NHC ")
// Returns: 0 done; 1 failed: element or case out of range, the kind query failed ("En eInfEsfs"), an
//          unknown order, ESF missing. IESTADO is not changed here.
int inf_esfs(std::int32_t elemento, std::int32_t caso, std::string_view orden, std::int32_t& cuenta,
             std::span<double> valores) {
    const store::Texto<4> o{orden.substr(0, std::min<std::size_t>(orden.size(), 4))};
    const std::string falla_texto =
        store::rellena("En información de esfuerzos. Orden: " + std::string(o.vista()), 50);
    CacheGetter& c = caches_resultados.esfuerzos;
    const int st = protocolo(c, "ESFS", kEsf, o, movimiento_esfuerzos);
    if (st != 0) return st == 1 ? 1 : 0;
    const auto [ne, n2, ncas] = c.dimensiones;
    if (o == "NHC ") {
        cuenta = ncas;
        return 0;
    }
    if (elemento < 1 || elemento > ne || caso < 1 || caso > ncas) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = falla_texto;
        if (elemento < 1 || elemento > ne) {
            l[2] = "Elemento:" + fileio::edita_i(elemento, 4) + " no válido";
            l[3] = "Número máximo:" + fileio::edita_i(ne, 4);
        } else {
            l[2] = "Estado de carga:" + fileio::edita_i(caso, 4) + " no válido";
            l[3] = "Número de Estados de carga:" + fileio::edita_i(ncas, 4);
        }
        store::AVISOSL("ATENCION_NoA", store::texto_mensajes.TEXMEN(), 50, 3);
        return 1;
    }
    store::Texto<4> clase;
    if (clase_elemento(elemento, clase) != 0) {
        store::AVISOS("ATENCION_NoA", "En eInfEsfs");
        return 1;
    }
    const bool articulada = clase == "BNAE";
    const int n = articulada ? 1 : clase == "BNRE" ? 12 : n2;
    const int h = articulada ? 1 : clase == "BNRE" ? 6 : (n + 1) / 2;
    const auto F = [&](int k) { return valor_tabla(c, elemento, k, caso); };
    int escritos = 0;
    const auto pon = [&](double v) {
        VERIFICA(escritos < std::ssize(valores), "room for the values");
        valores[static_cast<std::size_t>(escritos++)] = v;
    };
    const auto rango = [&](int desde, int hasta) {
        for (int k = desde; k <= hasta; ++k) pon(F(k));
    };
    // the component orders of one end: offset 0 (end I) or h (end J)
    const auto extremo = [&](int desplazamiento, int k) {
        if (k == 6) {
            if (n == 12)
                pon(F(desplazamiento + 6));
            else if (n == 6)
                pon(F(desplazamiento + 3));
        } else {
            pon(F(desplazamiento + k));
        }
    };
    if (o == "ESFE") {
        if (articulada) {
            pon(F(1));
            pon(-F(1));
        } else {
            rango(1, n);
        }
    } else if (es(o, {"ESF1", "EsfI"})) {
        rango(1, articulada ? 1 : h);
    } else if (es(o, {"FX1", "Ni"})) {
        extremo(0, 1);
    } else if (es(o, {"FY1", "Vyi"})) {
        extremo(0, 2);
    } else if (es(o, {"FZ1", "Vzi"})) {
        extremo(0, 3);
    } else if (es(o, {"MX1", "Ti"})) {
        extremo(0, 4);
    } else if (es(o, {"MY1", "Myi"})) {
        extremo(0, 5);
    } else if (es(o, {"MZ1", "Mzi"})) {
        extremo(0, 6);
    } else if (es(o, {"ESF2", "EsfJ"})) {
        if (articulada)
            pon(-F(1));
        else if (h >= 2)
            rango(h + 1, 2 * h);
    } else if (es(o, {"FX2", "Nj"})) {
        if (articulada)
            pon(-F(1));
        else if (h >= 2)
            pon(F(h + 1));
    } else if (es(o, {"FY2", "Vyj"})) {
        extremo(h, 2);
    } else if (es(o, {"FZ2", "Vzj"})) {
        extremo(h, 3);
    } else if (es(o, {"MX2", "Tj"})) {
        extremo(h, 4);
    } else if (es(o, {"MY2", "Myj"})) {
        extremo(h, 5);
    } else if (es(o, {"MZ2", "Mzj"})) {
        extremo(h, 6);
    } else if (o == "DEDN") {
        pon(articulada ? F(2) : 0.0);
    } else if (o == "TEVM") {
        rango(1, 5);
    } else if (o == "TVMG") {
        rango(2, 5);
    } else {
        store::AVISOS("SEGUIR", "   Orden: " + std::string(o.vista()) + " no válida");
        store::AVISOS("ATENCION_NoA", "En eInfEsfs");
        return 1;
    }
    cuenta = escritos;
    return 0;
}

namespace {

// The failure ending of inf_Tens: "En inf_Tens", IESTADO 1, result 1.
int falla_tensiones() {
    store::AVISOS("ATENCION_NoA", "En inf_Tens");
    store::estado_general.IESTADO = 1;
    return 1;
}

// The nodal values of row `fila` of TNnn of the case at the first four nodes of element e, into
// valores[(i - 1) x paso + desplazamiento] for node i. 0 done, 1 failed (shown).
int valores_nudos(int e, int caso, int fila, std::span<double> valores, std::size_t paso,
                  std::size_t desplazamiento) {
    std::array<std::int32_t, 8> nudos{};
    std::array<double, 3> real{};
    std::array<store::Texto<4>, 1> texto{};
    const std::int32_t antes = store::estado_general.IESTADO;
    if (model::Inf_elems(e, "NUDS", nudos, real, texto) != 0 || store::estado_general.IESTADO != antes)
        return 1;
    const std::string nombre = nombre_caso(kBaseTensionesNudos, caso);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0 || nombre.empty() || !store::EXISTE_B(nombre)) {
        store::AVISOS("ATENCION_NoA", "No hay tensiones en nudos (" + nombre + ")");
        return 1;
    }
    const auto tn = store::vista<const double>(nombre);
    for (std::size_t i = 0; i < 4; ++i) {
        std::array<std::int32_t, 1> fila_motor{};
        std::array<double, 3> coordenadas{};
        std::array<char, 12> resto{};
        const std::int32_t etiqueta = nudos[i];
        if (etiqueta == 0) {  // a bar's unused node columns
            valores[i * paso + desplazamiento] = 0.0;
            continue;
        }
        const bool definido = etiqueta >= 1 && etiqueta <= model::estado_modelo.NUMAX &&
                              model::InfNudos(etiqueta, "NUDI", fila_motor, coordenadas, resto) == 0 &&
                              fila_motor[0] >= 1 && fila_motor[0] <= model::estado_modelo.NU;
        if (!definido) {
            store::AVISOS("ATENCION_NoA", "Nudo no definido:" + fileio::edita_i(etiqueta, 7));
            return 1;
        }
        const auto r = static_cast<std::size_t>(fila_motor[0]);
        VERIFICA(std::ssize(tn) >= static_cast<std::int64_t>(r) * kFilasTension, "TNnn holds every node");
        valores[i * paso + desplazamiento] = tn[(r - 1) * kFilasTension + static_cast<std::size_t>(fila - 1)];
    }
    return 0;
}

}  // namespace

// hay_tabla_tensiones: whether the end-stress table TEN exists, looked up under the program's prefix as
// inf_Tens looks it up. Nothing is written; the caller's prefix is kept.
bool hay_tabla_tensiones() {
    const store::PrefijoPrestado prefijo(kPrefijoPrograma1, kPrefijoPrograma2);
    return prefijo.estado() == 0 && store::EXISTE_B(kTen);
}

// inf_Tens = INFormación de TENsiones: the end stresses of element e in case m from TEN (T(k) =
// TEN(e, k, m), g = NMTE values per end) or the nodal stresses of plane elements from TNnn:
//   "TENE"/"TenE" T1..T2g; "TEN1"/"TenI" T1..Tg; "TEN2"/"TenJ" Tg+1..T2g; "SX1"/"SxI" (three characters)
//   T1; "PXZ1"/"PxzI" T2; "PXY1"/"PxyI" T3; "TVM1"/"TVMI" T4; the same at end J ("SX2"/"SxJ", "PXZ2"/
//   "PxzJ", "PXY2"/"PxyJ", "TVM2"/"TVMJ") from Tg+1; "SXE"/"SxE" (three characters) T1, Tg+1; "Pa2E" T2,
//   Tg+2; "Pa1E" T3, Tg+3; "TxyE", "TxzE" 0, 0; "TEVM" T4, Tg+4; nodal orders at the element's first four
//   nodes: "TVMN" row 9, "SIG1" row 4, "SIG2" row 5, "EDN " row 10 ("TVMN" and "EDN " with modo "VECT":
//   for every element, value (i - 1) NE + e of node i; an empty node column of a bar gives 0);
//   "A_IM", "C_IM".
// Returns: 0 done; 1 failed ("En inf_Tens", IESTADO 1): element or case out of range, the kind query,
//          an unknown order, a nodal order without nodal stresses (a model without plane elements) or an
//          element node without node.
int inf_Tens(std::int32_t elemento, std::int32_t caso, std::string_view orden, std::span<double> valores,
             std::string_view modo) {
    const store::Texto<4> o{orden};
    CacheGetter& c = caches_resultados.tensiones;
    const int st = protocolo(c, "TENS", kTen, o, movimiento_tensiones);
    if (st != 0) return st == 1 ? falla_tensiones() : 0;
    const auto [ne, n2, ncas] = c.dimensiones;
    if (elemento < 1 || elemento > ne || caso < 1 || caso > ncas) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = store::rellena("   Num. elemento:", 25) +
               fileio::texto_libre(
                   {static_cast<std::int32_t>(elemento), ". Max.:", static_cast<std::int32_t>(ne)});
        l[2] = store::rellena("   Num. estado de carga:", 25) +
               fileio::texto_libre(
                   {static_cast<std::int32_t>(caso), ". Max.:", static_cast<std::int32_t>(ncas)});
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 50, 2);
        return falla_tensiones();
    }
    store::Texto<4> clase;
    if (clase_elemento(elemento, clase) != 0) {
        store::AVISOS("ATENCION_NoA", "En eInf_Tens");
        return falla_tensiones();
    }
    const int g = (n2 + 1) / 2;
    const auto T = [&](int k) { return valor_tabla(c, elemento, k, caso); };
    int escritos = 0;
    const auto pon = [&](double v) {
        VERIFICA(escritos < std::ssize(valores), "room for the values");
        valores[static_cast<std::size_t>(escritos++)] = v;
    };
    const std::string_view tres = o.vista().substr(0, 3);
    const auto par = [&](int k) {
        pon(T(k));
        pon(T(g + k));
    };
    int fila_nudos = 0;
    if (es(o, {"TENE", "TenE"})) {
        for (int k = 1; k <= 2 * g; ++k) pon(T(k));
    } else if (es(o, {"TEN1", "TenI"})) {
        for (int k = 1; k <= g; ++k) pon(T(k));
    } else if (es(o, {"TEN2", "TenJ"})) {
        for (int k = g + 1; k <= 2 * g; ++k) pon(T(k));
    } else if (tres == "SX1" || tres == "SxI") {
        pon(T(1));
    } else if (es(o, {"PXZ1", "PxzI"})) {
        pon(T(2));
    } else if (es(o, {"PXY1", "PxyI"})) {
        pon(T(3));
    } else if (es(o, {"TVM1", "TVMI"})) {
        pon(T(4));
    } else if (tres == "SX2" || tres == "SxJ") {
        pon(T(g + 1));
    } else if (es(o, {"PXZ2", "PxzJ"})) {
        pon(T(g + 2));
    } else if (es(o, {"PXY2", "PxyJ"})) {
        pon(T(g + 3));
    } else if (es(o, {"TVM2", "TVMJ"})) {
        pon(T(g + 4));
    } else if (tres == "SXE" || tres == "SxE") {
        par(1);
    } else if (o == "Pa2E") {
        par(2);
    } else if (o == "Pa1E") {
        par(3);
    } else if (es(o, {"TxyE", "TxzE"})) {
        pon(0.0);
        pon(0.0);
    } else if (o == "TEVM") {
        par(4);
    } else if (o == "TVMN") {
        fila_nudos = 9;
    } else if (o == "SIG1") {
        fila_nudos = 4;
    } else if (o == "SIG2") {
        fila_nudos = 5;
    } else if (o == "EDN ") {
        fila_nudos = 10;
    } else {
        auto& l = store::texto_mensajes.lineas;
        l[1] = "** ERROR ** en Información de tensiones";
        l[2] = "   Orden: " + std::string(o.vista()) + " no válida";
        store::AVISOSL("ATENCION_NoA", store::texto_mensajes.TEXMEN(), 80, 2);
        store::AVISOS("ATENCION_NoA", "En eInf_Tens");
        return falla_tensiones();
    }
    if (fila_nudos == 0) return 0;
    const auto& modelo = model::estado_modelo;
    if (modelo.HAYEPTP == 0 && modelo.HAYEPDP == 0) {
        store::AVISOS("ATENCION_NoA", "No hay tensiones en nudos: el modelo no tiene elementos planos");
        store::AVISOS("ATENCION_NoA", "En eInf_Tens");
        return falla_tensiones();
    }
    const bool vect = store::iguales(modo, "VECT") && (fila_nudos == 9 || fila_nudos == 10);
    const int desde = vect ? 1 : elemento, hasta = vect ? modelo.NE : elemento;
    const auto paso = static_cast<std::size_t>(vect ? modelo.NE : 1);
    VERIFICA(std::ssize(valores) >= 4LL * (hasta - desde + 1), "room for the values");
    for (int e = desde; e <= hasta; ++e)
        if (valores_nudos(e, caso, fila_nudos, valores, paso, static_cast<std::size_t>(e - desde)) != 0) {
            store::AVISOS("ATENCION_NoA", "En eInf_Tens");
            return falla_tensiones();
        }
    return 0;
}

// AvisoUnFccrit = AVISO de UN FCCRIT: the critical load factor of the last non-linear analysis; a case
// other than 1 is warned about ("Estado carga > 1. Sólo un fccrit") and served all the same.
void AvisoUnFccrit(std::int32_t caso, double& factor) {
    if (caso != 1) store::AVISOS("ATENCION_NoA", "Estado carga > 1. Sólo un fccrit");
    factor = model::estado_no_lineal.fccrit;
}

}  // namespace analysis
