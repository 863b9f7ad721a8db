// checks/tensiones_seccion.cpp: the stresses that the six forces of a bar section cause at points of a
// thin-walled open section (CALTEN and its steps LOCATE, UNIEJE, MOMSTA, TENPUN), and MPTENS, which
// makes CALTEN's work arrays, fills the section of a property set with DATPER, runs CALTEN and deletes
// them again. Called by the plate-buckling restrictions (pandeo_local.cpp); calls DATPER, the store and
// the errors and listing files. Store: ORDTEN (read; made when missing), the 14 work arrays (made and
// deleted), PROPEP, PROPEG, PROAUX (read). Blocks: catalogues::trabajo_secciones (axis record written),
// Ficheros (IUERR, IUSAL), EstadoGeneral.IESTADO (ERRIRR).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "checks/checks.h"
#include "checks/internal.h"
#include "platform/fileio/fileio.h"
#include "store/estado_vigilado.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_tensiones;
using catalogues::TrabajoSecciones;

constexpr int kNodos = catalogues::kPuntosPerfil;    // NNUD
constexpr int kPlacas = catalogues::kPlacasPerfil;   // NSEG
constexpr int kPuntos = catalogues::kPuntosTension;  // NPTS
constexpr double kToleranciaPunto = 1e-8;            // lengths of the point search and the static moments
constexpr std::string_view kVacio = "****";          // an empty slot of ORDTEN

// Columns of the property arrays (catalogues' layout).
constexpr int kColArea = 1, kColTorsion = 4, kColIy = 5, kColIz = 6, kColIyz = 7, kColYs = 16, kColZs = 17;

// The kinds asked for by the order words.
struct Ordenes {
    bool norm = false, cort = false, tors = false, equi = false, impr = false;
};

// Sense of a shear term: from node A to B ("AB"), from B to A ("BA"), or not set (the cut failed).
enum class Sentido { ninguno, ab, ba };

// What LOCATE finds and MOMSTA cuts for one point.
struct Punto {
    bool encontrado = false;
    int placa = 0, NA = 0, NB = 0;
    double DISLMP = 0.0, SIGNAR = 1.0;
    double yq = 0.0, zq = 0.0;  // the point from the centroid in the forces' axes
    double SYPUN = 0.0, SZPUN = 0.0;
    Sentido sentido_vy = Sentido::ninguno, sentido_vz = Sentido::ninguno;
};

std::size_t u(int i) { return static_cast<std::size_t>(i - 1); }  // 1-based index into a span

double y_nodo(const TrabajoSecciones& s, int n) { return s.y_punto[u(n)]; }
double z_nodo(const TrabajoSecciones& s, int n) { return s.z_punto[u(n)]; }

// (row p, column c) of a property array of `filas` rows.
double propiedad(std::span<const double> a, int filas, int p, int c) {
    return a[static_cast<std::size_t>((p - 1) + (c - 1) * filas)];
}

void listado(std::initializer_list<fileio::Elemento> elementos) {
    registro(store::ficheros.IUSAL, elementos);
}

void recuadro(std::string_view titulo, char marco) {
    const std::string linea(titulo.size(), marco);
    listado({linea});
    listado({titulo});
    listado({linea});
}

// The order words: the flags; reported (OPTENS) for an unknown word (reading stops there) or a list
// with no word; the slots become "****" when "BORR" was among the words of a list read whole.
Ordenes lee_ordenes(std::span<store::Texto<4>> ordten) {
    Ordenes o;
    bool borra = false, alguna = false;
    for (const store::Texto<4>& palabra : ordten) {
        const std::string_view w = palabra.vista();
        if (w == kVacio) continue;
        alguna = true;
        if (w == "NORM") {
            o.norm = true;
        } else if (w == "CORT") {
            o.cort = true;
        } else if (w == "TORS") {
            o.tors = true;
        } else if (w == "EQUI") {
            o.equi = true;
        } else if (w == "TODO") {
            o.norm = o.cort = o.tors = o.equi = true;
        } else if (w == "IMPR") {
            o.impr = true;
        } else if (w == "BORR") {
            borra = true;
        } else {
            registro_errores({msj::kErrorDoble});
            registro_errores({std::string(msj::kOrden) + std::string(w) + std::string(msj::kNoDefinida)});
            store::ERRIRR("OPTENS");
            return o;
        }
    }
    if (!alguna) {
        registro_errores({msj::kErrorSinOrden});
        registro_errores({msj::kSinOrden});
        store::ERRIRR("OPTENS");
    }
    if (borra)
        for (store::Texto<4>& palabra : ordten) palabra = kVacio;
    return o;
}

// LOCATE = LOCAliza el puNTo: the plate that holds the point POSPUN (reference axes), its distance to
// the plate's mid-line and the side of it. Only "SEJREF" places a point; any other SEJPUN is reported
// (three lines, ERRIRR "LOCATE") and the point is not found.
void LOCATE(const TrabajoSecciones& s, std::string_view SEJPUN, const TrabajoTensiones& w, bool impr,
            Punto& pt) {
    std::ranges::fill(w.VLOC, 0);
    pt.DISLMP = 0.0;
    pt.encontrado = false;
    if (!store::iguales(SEJPUN, "SEJREF")) {
        registro_errores({msj::kEjesPunto1});
        registro_errores({msj::kEjesPunto2});
        registro_errores({msj::kEjesPunto3});
        store::ERRIRR("LOCATE");
        return;
    }
    const double yP = w.POSPUN[0], zP = w.POSPUN[1];
    int k = 0;
    for (int i = 1; i <= kPlacas; ++i) {
        const int A = s.inicio_placa[u(i)], B = s.fin_placa[u(i)];
        const double dy = y_nodo(s, B) - y_nodo(s, A), dz = z_nodo(s, B) - z_nodo(s, A);
        const double largo = std::hypot(dy, dz);
        w.LONGE[u(i)] = largo;
        const double vy = yP - y_nodo(s, A), vz = zP - z_nodo(s, A);
        const double ESCALI = vy * dy + vz * dz;
        const double DISTPI = std::hypot(vy, vz);
        double seno = 0.0;
        if (DISTPI > kToleranciaPunto) {
            const double coseno = ESCALI / std::max(DISTPI * largo, ESCALI);
            seno = std::sqrt(std::max(0.0, 1.0 - coseno * coseno));
        }
        const double haciaA = (yP - y_nodo(s, B)) * (-dy) + (zP - z_nodo(s, B)) * (-dz);
        if (ESCALI >= 0.0 && haciaA >= 0.0) {
            const double h = DISTPI * seno;
            w.DIST[u(i)] = h;
            const double medio = s.espesor[u(i)] / 2.0;
            if (h <= medio || std::abs(medio - h) < kToleranciaPunto) {
                w.VLOC[u(i)] = 1;
                w.PUNT[u(++k)] = i;
            }
        }
    }
    if (k > 0) {
        pt.encontrado = true;
        pt.placa = w.PUNT[0];
        for (int j = 2; j <= k; ++j)
            if (w.DIST[u(w.PUNT[u(j)])] <= w.DIST[u(pt.placa)]) pt.placa = w.PUNT[u(j)];
        pt.DISLMP = w.DIST[u(pt.placa)];
        pt.NA = s.inicio_placa[u(pt.placa)];
        pt.NB = s.fin_placa[u(pt.placa)];
        const double lado = (y_nodo(s, pt.NB) - y_nodo(s, pt.NA)) * (zP - z_nodo(s, pt.NA)) -
                            (z_nodo(s, pt.NB) - z_nodo(s, pt.NA)) * (yP - y_nodo(s, pt.NA));
        pt.SIGNAR = lado <= 0.0 ? 1.0 : -1.0;
    }
    if (!impr) return;
    recuadro("= LOCALIZACION DEL PUNTO DENTRO DE LA SECCION =", '=');
    if (k == 0) {
        listado({" ¡ATENCION! No se ha localizado el punto de"});
        listado({"            cálculo dentro del perfil"});
    } else if (k == 1) {
        listado({"El punto de cálculo pertenece al elemento ", static_cast<std::int32_t>(pt.placa)});
        listado({"La distancia a la linea media del elemento es:"});
        listado({"   DISLMP= ", pt.DISLMP});
    } else {
        listado({"El punto de cálculo pertenece a varios elementos"});
        listado({"Se ha estimado perteneciente al elemento: ", static_cast<std::int32_t>(pt.placa)});
        listado({"La distancia a la línea media del elemento es:"});
        listado({"   DISLMP= ", pt.DISLMP});
    }
}

// UNIEJE = UNIfica EJEs: the point and the nodes from the centroid, turned into the forces' axes
// ("SEJCDG" by the reference angle, "SEJPRI" by it plus the principal angle). Another SEJESF: ERRIRR
// "UNIEJE" and false.
bool UNIEJE(const TrabajoSecciones& s, std::string_view SEJESF, const TrabajoTensiones& w, Punto& pt) {
    double theta = s.ejes_calculo[2];
    if (store::iguales(SEJESF, "SEJPRI")) {
        theta += s.ejes_calculo[5];
    } else if (!store::iguales(SEJESF, "SEJCDG")) {
        store::ERRIRR("UNIEJE");
        return false;
    }
    const double c = std::cos(theta), sn = std::sin(theta), yG = s.ejes_calculo[3], zG = s.ejes_calculo[4];
    const auto gira = [&](double y, double z, double& yr, double& zr) {
        yr = (y - yG) * c + (z - zG) * sn;
        zr = -(y - yG) * sn + (z - zG) * c;
    };
    gira(w.POSPUN[0], w.POSPUN[1], pt.yq, pt.zq);
    for (int n = 1; n <= kNodos; ++n) gira(y_nodo(s, n), z_nodo(s, n), w.COORY[u(n)], w.COORZ[u(n)]);
    return true;
}

// One static moment of the cut: the positive one of the two parts with its sense ("BA" for part A's),
// when they balance (their sum below 1e-8); otherwise three lines and ERRIRR "MOMSTA".
bool asigna(double a, double b, double& valor, Sentido& sentido, std::string_view titulo,
            std::string_view linea, std::string_view ta, std::string_view tb) {
    if (a >= b && a + b < kToleranciaPunto) {
        valor = a;
        sentido = Sentido::ba;
    } else if (a <= b && a + b < kToleranciaPunto) {
        valor = b;
        sentido = Sentido::ab;
    } else {
        registro_errores({titulo});
        registro_errores({linea});
        registro_errores({ta, a, tb, b});
        store::ERRIRR("MOMSTA");
        return false;
    }
    return true;
}

// MOMSTA = MOMentos ESTáticos: the static moments of the two parts into which the point cuts the
// section (part A reached from node NA, part B from NB), and the senses of the shear terms. A plate in
// neither part (a closed cell) or parts that do not balance: reported, ERRIRR "MOMSTA", senses unset.
void MOMSTA(const TrabajoSecciones& s, std::string_view SEJESF, const TrabajoTensiones& w, bool impr,
            Punto& pt) {
    for (auto v : {w.AREAI, w.LONGE, w.SYELE, w.SZELE}) std::ranges::fill(v, 0.0);
    for (auto v : {w.ESTNUD, w.GRAFA, w.GRAFB}) std::ranges::fill(v, 0);
    const auto Y = [&](int n) { return w.COORY[u(n)]; };
    const auto Z = [&](int n) { return w.COORZ[u(n)]; };
    for (int i = 1; i <= kPlacas; ++i) {
        const int a = s.inicio_placa[u(i)], b = s.fin_placa[u(i)];
        const double L = std::hypot(Y(b) - Y(a), Z(b) - Z(a));
        w.AREAI[u(i)] = s.espesor[u(i)] * L;
        w.LONGE[u(i)] = L;
        w.SYELE[u(i)] = w.AREAI[u(i)] * (Z(a) + Z(b)) / 2.0;
        w.SZELE[u(i)] = w.AREAI[u(i)] * (Y(a) + Y(b)) / 2.0;
    }
    w.ESTNUD[u(pt.NA)] = 1;
    w.ESTNUD[u(pt.NB)] = -1;
    for (int pasada = 1; pasada <= kPlacas; ++pasada)
        for (int j = 1; j <= kPlacas; ++j) {
            std::int32_t& ea = w.ESTNUD[u(s.inicio_placa[u(j)])];
            std::int32_t& eb = w.ESTNUD[u(s.fin_placa[u(j)])];
            if (ea == 1 && eb == 0) {
                eb = 1;
                w.GRAFA[u(j)] = 1;
            } else if (ea == 0 && eb == 1) {
                ea = 1;
                w.GRAFA[u(j)] = 1;
            } else if (ea == 0 && eb == -1) {
                ea = -1;
                w.GRAFB[u(j)] = 1;
            } else if (ea == -1 && eb == 0) {
                eb = -1;
                w.GRAFB[u(j)] = 1;
            }
        }
    // the point's plate, split at the projection of the point
    const int c = pt.placa, A = pt.NA, B = pt.NB;
    const double L = w.LONGE[u(c)], t = s.espesor[u(c)];
    const double sA = ((pt.yq - Y(A)) * (Y(B) - Y(A)) + (pt.zq - Z(A)) * (Z(B) - Z(A))) / L;
    const double sB = ((pt.yq - Y(B)) * (Y(A) - Y(B)) + (pt.zq - Z(B)) * (Z(A) - Z(B))) / L;
    const double aA = sA * t, aB = sB * t;
    double SYA = aA * (2.0 * Z(A) + (Z(B) - Z(A)) * sA / L) / 2.0;
    double SZA = aA * (2.0 * Y(A) + (Y(B) - Y(A)) * sA / L) / 2.0;
    double SYB = aB * (2.0 * Z(B) - (Z(B) - Z(A)) * sB / L) / 2.0;
    double SZB = aB * (2.0 * Y(B) - (Y(B) - Y(A)) * sB / L) / 2.0;
    for (int j = 1; j <= kPlacas; ++j) {
        if (j == c) continue;
        if (w.GRAFA[u(j)] != 0) {
            SYA += w.SYELE[u(j)];
            SZA += w.SZELE[u(j)];
        } else if (w.GRAFB[u(j)] != 0) {
            SYB += w.SYELE[u(j)];
            SZB += w.SZELE[u(j)];
        } else {
            registro_errores(
                {std::string(msj::kElemento) + fileio::edita_i(j, 4) + std::string(msj::kNoEsta)});
            registro_errores({msj::kContribuyendo});
            registro_errores({msj::kMomentosEstaticos});
            store::ERRIRR("MOMSTA");
            return;
        }
    }
    if (!asigna(SYA, SYB, pt.SYPUN, pt.sentido_vz, msj::kAsignacionSy, msj::kSyDistinto,
                "   SYA= ", "   SYB= "))
        return;
    if (!asigna(SZA, SZB, pt.SZPUN, pt.sentido_vy, msj::kAsignacionSz, msj::kSzDistinto,
                "   SZA= ", "   SZB= "))
        return;
    if (!impr) return;
    listado({"***********************************************"});
    listado({"* MOMENTOS ESTATICOS DE LAS DOS PARTES EN LAS *"});
    listado({"* QUE EL PUNTO DE CALCULO DIVIDE A LA SECCION *"});
    listado({"***********************************************"});
    listado({"Los momentos estáticos del GRAFO A definido por"});
    listado({"el nudo ", static_cast<std::int32_t>(A), " valen:"});
    listado({"   SYA= ", SYA});
    listado({"   SZA= ", SZA});
    listado({"Los momentos estáticos del GRAFO B definido por"});
    listado({"el nudo ", static_cast<std::int32_t>(B), " valen:"});
    listado({"   SYB= ", SYB});
    listado({"   SZB= ", SZB});
    listado({"estando todos ellos referidos al sistema de ejes:", SEJESF});
}

// The five lines of a shear term without its sense.
void sentido_incorrecto(std::string_view cortante) {
    registro_errores({msj::kSentido1});
    registro_errores({cortante});
    registro_errores({msj::kSentido3});
    registro_errores({msj::kSentido4});
    registro_errores({msj::kSentido5});
}

// TENPUN = TENsiones en el PUNto: TNORM, TCORT, TTORS, TEVM of the point into VECTEN (the kinds not
// asked for 0), with the moments of inertia and the shear centre of PROPEP ("SEJPRI") or PROPEG
// ("SEJCDG"; UNIEJE has refused any other word).
void TENPUN(const TrabajoSecciones& s, int p, const PropiedadesTensiones& prop, std::span<const double, 6> F,
            std::string_view SEJESF, const Punto& pt, const Ordenes& o, const TrabajoTensiones& w) {
    const std::span<const double> ejes = store::iguales(SEJESF, "SEJPRI") ? prop.PROPEP : prop.PROPEG;
    const auto P = [&](std::span<const double> a, int c) { return propiedad(a, prop.filas, p, c); };
    const double A = P(prop.PROPEP, kColArea), It = P(prop.PROPEP, kColTorsion);
    const double Iy = P(ejes, kColIy), Iz = P(ejes, kColIz), Iyz = P(ejes, kColIyz);
    const double yS = P(ejes, kColYs), zS = P(ejes, kColZs);
    const double D = Iy * Iz - Iyz * Iyz, t = s.espesor[u(pt.placa)];
    const double N = F[0], Vy = F[1], Vz = F[2], T = F[3], My = F[4], Mz = F[5];
    double TNORM = 0.0, TCORT = 0.0, TTORS = 0.0, TEVM = 0.0;
    if (o.norm) TNORM = N / A + ((Iz * pt.zq - Iyz * pt.yq) * My - (Iy * pt.yq - Iyz * pt.zq) * Mz) / D;
    if (o.cort) {
        if (pt.sentido_vy == Sentido::ninguno) {
            sentido_incorrecto(msj::kSentidoVy);
        } else if (pt.sentido_vz == Sentido::ninguno) {
            sentido_incorrecto(msj::kSentidoVz);
        } else {
            const double sV = pt.sentido_vy == Sentido::ab ? 1.0 : -1.0;
            const double sW = pt.sentido_vz == Sentido::ab ? 1.0 : -1.0;
            TCORT = sV * (Iy * pt.SZPUN - Iyz * pt.SYPUN) * Vy / (D * t) +
                    sW * (Iz * pt.SYPUN - Iyz * pt.SZPUN) * Vz / (D * t);
        }
    }
    if (o.tors) TTORS = 2.0 * pt.SIGNAR * (T + Vy * zS - Vz * yS) * pt.DISLMP / It;
    if (o.equi) TEVM = std::sqrt(TNORM * TNORM + 3.0 * (TCORT + TTORS) * (TCORT + TTORS));
    w.VECTEN[0] = TNORM;
    w.VECTEN[1] = TCORT;
    w.VECTEN[2] = TTORS;
    w.VECTEN[3] = TEVM;
    if (!o.impr) return;
    recuadro("= TENSIONES EN EL PUNTO DE CALCULO =", '=');
    listado({" Las coordenadas del punto en el sistema de ejes", SEJESF});
    listado({"  son:"});
    listado({"    Y= ", pt.yq});
    listado({"    Z= ", pt.zq});
    if (o.norm) {
        listado({" La tensión normal vale:"});
        listado({"    TNORM= ", TNORM});
    }
    if (o.cort) {
        listado({" La tensión tangencial debida al cortante vale:"});
        listado({"    TCORT= ", TCORT});
    }
    if (o.tors) {
        listado({" La tensión tangencial debida al torsor vale:"});
        listado({"    TTORS= ", TTORS});
    }
    if (o.cort || o.tors) {
        listado({" El sentido positivo de las tangenciales"});
        listado({"  es el del nudo ", static_cast<std::int32_t>(pt.NA), " hacia el nudo ",
                 static_cast<std::int32_t>(pt.NB)});
    }
    if (o.equi) {
        listado({" La tensión equivalente según el criterio de"});
        listado({"  Von Misses vale:"});
        listado({"    TEVM= ", TEVM});
    }
}

// The point steps for the point in POSPUN; true when it lies in a plate and the forces' axes are known
// (VECTEN then holds its stresses).
bool punto(int p, std::span<const double, 6> F, std::string_view SEJESF, const PropiedadesTensiones& prop,
           const TrabajoTensiones& w, std::string_view SEJPUN, const Ordenes& o) {
    TrabajoSecciones& s = catalogues::trabajo_secciones;
    s.ejes_calculo[3] = propiedad(prop.PROAUX, prop.filas, p, 1);
    s.ejes_calculo[4] = propiedad(prop.PROAUX, prop.filas, p, 2);
    s.ejes_calculo[5] = propiedad(prop.PROAUX, prop.filas, p, 7);
    Punto pt;
    LOCATE(s, SEJPUN, w, o.impr, pt);
    if (!pt.encontrado || !UNIEJE(s, SEJESF, w, pt)) return false;
    MOMSTA(s, SEJESF, w, o.impr, pt);
    TENPUN(s, p, prop, F, SEJESF, pt, o, w);
    return true;
}

}  // namespace

// CALTEN = CALcula TENsiones: the stresses of the forces of a section of property set p.
//   p       [in]  property set, 1..prop.filas; its polygon is in catalogues::trabajo_secciones
//   fuerzas [in]  N, Vy, Vz, T, My, Mz in the axes of SEJESF ("SEJCDG" or "SEJPRI")
//   w       [in,out] work arrays; ORDTEN holds the order words "NORM", "CORT", "TORS", "EQUI", "TODO",
//                 "IMPR" (report to the listing file), "BORR" (slots emptied after reading), "****"
//   TMAX    [out] TNORM, TCORT, TTORS, TEVM (as many as it holds): "PUNT" those of the point (y, z) given
//                 in SEJPUN ("SEJREF"); "SECC" per kind the signed value of largest magnitude over the
//                 stress points of the section that lie in a plate. 0 where nothing was computed.
// Blocks:  trabajo_secciones.ejes_calculo[3..5] written from PROAUX(p, 1, 2, 7); Ficheros.IUERR, IUSAL.
// Notes:   failures are reported and go through ERRIRR, which sets IESTADO and returns: an unknown or no
//          order word ("OPTENS": the run goes on with the flags read), an unknown control word
//          ("EPTENS": nothing computed), a point axes word other than "SEJREF" ("LOCATE") or forces'
//          axes other than "SEJCDG", "SEJPRI" ("UNIEJE"): the point is skipped; a cut that fails
//          ("MOMSTA", a closed cell among them): TCORT reported and 0, the other kinds computed.
void CALTEN(int p, std::span<const double, 6> fuerzas, std::string_view SEJESF,
            const PropiedadesTensiones& prop, const TrabajoTensiones& w, std::span<double> TMAX,
            std::string_view control, double y, double z, std::string_view SEJPUN) {
    VERIFICA(p >= 1 && p <= prop.filas, "property set inside the property arrays");
    std::ranges::fill(TMAX, 0.0);
    const Ordenes o = lee_ordenes(w.ORDTEN);
    const std::size_t n = std::min<std::size_t>(TMAX.size(), w.VECTEN.size());
    if (store::iguales(control, "SECC")) {
        const TrabajoSecciones& s = catalogues::trabajo_secciones;
        for (int i = 1; i <= kPuntos; ++i) {
            w.POSPUN[0] = s.y_tension[u(i)];
            w.POSPUN[1] = s.z_tension[u(i)];
            if (!punto(p, fuerzas, SEJESF, prop, w, s.ejes_puntos.vista(), o)) continue;
            for (std::size_t k = 0; k < n; ++k)
                if (std::abs(TMAX[k]) < std::abs(w.VECTEN[k])) TMAX[k] = w.VECTEN[k];
        }
    } else if (store::iguales(control, "PUNT")) {
        w.POSPUN[0] = y;
        w.POSPUN[1] = z;
        if (punto(p, fuerzas, SEJESF, prop, w, SEJPUN, o))
            for (std::size_t k = 0; k < n; ++k) TMAX[k] = w.VECTEN[k];
    } else {
        registro_errores({msj::kVariableControl, control});
        registro_errores({msj::kDesconocida});
        registro_errores({msj::kSecc});
        registro_errores({msj::kPunt});
        store::ERRIRR("EPTENS");
    }
}

namespace {

// The work arrays of one MPTENS call: made in order, deleted in the reverse one on every way out.
class ArraysTrabajo {
  public:
    ArraysTrabajo() = default;
    ArraysTrabajo(const ArraysTrabajo&) = delete;
    ArraysTrabajo& operator=(const ArraysTrabajo&) = delete;
    ~ArraysTrabajo() {
        int estado = 0;
        for (auto it = creados_.rbegin(); it != creados_.rend(); ++it) estado |= store::BORRA(*it);
        if (estado != 0) store::ERRIRR("MPTENS");
    }
    // Creates one array; false when the store refused it (reported by the store).
    [[nodiscard]] bool crea(std::string_view nombre, std::string_view tipo, int nf) {
        int posicion = 0;
        if (store::CREA(nombre, tipo, nf, 1, 1, posicion) != 0) return false;
        creados_.push_back(nombre);
        return true;
    }

  private:
    std::vector<std::string_view> creados_;
};

}  // namespace

// MPTENS = Memoria Para TENSiones: the four stresses at a point of the section of property set p.
//   p       [in]  property set (= design property), 1..rows of PROPEP
//   fuerzas [in]  N, Vy, Vz, T, My, Mz in the axes SEJESF
//   TMAX    [out] TNORM, TCORT, TTORS, TEVM as CALTEN gives them for `control` ("PUNT" or "SECC")
// Store:   reads PROPEP, PROPEG, PROAUX; ORDTEN: an existing one is used (its slot 1 "TODO" for the
//          call, given back afterwards), a missing one made (5 slots, "****" but slot 1 "TODO") and
//          deleted; the 14 work arrays made and deleted. May move arrays.
// Blocks:  trabajo_secciones filled by DATPER(p).
// Notes:   a failed store operation, p outside PROPEP or a failed DATPER: ERRIRR "MPTENS" (DATPER's own
//          report first), TMAX 0 and CALTEN not run; whatever this call made is deleted on every way out.
void MPTENS(int p, std::span<const double, 6> fuerzas, std::string_view SEJESF, std::span<double, 4> TMAX,
            std::string_view control, double y, double z, std::string_view SEJPUN) {
    std::ranges::fill(TMAX, 0.0);
    ArraysTrabajo trabajo;
    int existe = 0, nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo, primera;
    std::int64_t palabras = 0;
    if (store::EXISTE(kOrdten, existe) != 0) return store::ERRIRR("MPTENS");
    const bool propia = existe == 0;
    if (propia) {
        if (!trabajo.crea(kOrdten, "A4", catalogues::kSlotsOrdenes)) return store::ERRIRR("MPTENS");
        for (auto& slot : store::vista<store::Texto<4>>(kOrdten)) slot = kVacio;
    }
    if (store::TAMANO(kOrdten, nf, nc, np, tipo, palabras) != 0 || nf < 1) return store::ERRIRR("MPTENS");
    const int nordenes = nf;
    primera = store::vista<store::Texto<4>>(kOrdten)[0];
    store::vista<store::Texto<4>>(kOrdten)[0] = "TODO";
    // an ORDTEN of someone else gets its first slot back on every way out
    struct Devuelve {
        bool activo;
        store::Texto<4> palabra;
        ~Devuelve() {
            if (activo && store::EXISTE_B(kOrdten)) store::vista<store::Texto<4>>(kOrdten)[0] = palabra;
        }
    } devuelve{!propia, primera};

    int filas = 0;
    for (const store::Nombre* nombre :
         {&catalogues::kPropiedadesCentroide, &catalogues::kPropiedadesPrincipales,
          &catalogues::kPropiedadesAuxiliares}) {
        int posicion = 0;
        if (store::BUSCA(*nombre, posicion) != 0) return store::ERRIRR("MPTENS");
    }
    if (store::TAMANO(catalogues::kPropiedadesPrincipales, filas, nc, np, tipo, palabras) != 0)
        return store::ERRIRR("MPTENS");
    if (p < 1 || p > filas) {
        registro_errores({catalogues::mensaje_sec::kFueraDeResultados, static_cast<std::int32_t>(p),
                          static_cast<std::int32_t>(filas)});
        return store::ERRIRR("MPTENS");
    }
    if (store::vigila_estado([p] { catalogues::DATPER(p); }) != 0) return store::ERRIRR("MPTENS");

    struct Hecho {
        const store::Nombre* nombre;
        std::string_view tipo;
        int nf;
    };
    const Hecho hechos[] = {{&kVecten, "D", 4},      {&kPospun, "D", 2},      {&kPunt, "E", kPlacas},
                            {&kLonge, "D", kPlacas}, {&kDist, "D", kPlacas},  {&kVloc, "L", kPlacas},
                            {&kAreai, "D", kPlacas}, {&kCoory, "D", kNodos},  {&kCoorz, "D", kNodos},
                            {&kGrafa, "L", kPlacas}, {&kGrafb, "L", kPlacas}, {&kEstnud, "E", kNodos},
                            {&kSyele, "D", kPlacas}, {&kSzele, "D", kPlacas}};
    for (const Hecho& h : hechos)
        if (!trabajo.crea(*h.nombre, h.tipo, h.nf)) return store::ERRIRR("MPTENS");

    const auto D = [](store::Nombre nombre) { return store::vista<double>(nombre); };
    const auto E = [](store::Nombre nombre) { return store::vista<std::int32_t>(nombre); };
    const TrabajoTensiones w{store::vista<store::Texto<4>>(kOrdten).first(static_cast<std::size_t>(nordenes)),
                             D(kPospun),
                             E(kPunt),
                             D(kLonge),
                             D(kDist),
                             E(kVloc),
                             D(kAreai),
                             D(kCoory),
                             D(kCoorz),
                             E(kGrafa),
                             E(kGrafb),
                             E(kEstnud),
                             D(kSyele),
                             D(kSzele),
                             D(kVecten)};
    const PropiedadesTensiones prop{store::vista<const double>(catalogues::kPropiedadesPrincipales),
                                    store::vista<const double>(catalogues::kPropiedadesCentroide),
                                    store::vista<const double>(catalogues::kPropiedadesAuxiliares), filas};
    CALTEN(p, fuerzas, SEJESF, prop, w, TMAX, control, y, z, SEJPUN);
}

}  // namespace checks
