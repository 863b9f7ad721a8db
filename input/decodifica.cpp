// input/decodifica.cpp: the current line and its field decoder. DECLIN splits the current line into at
// most 30 fields and types each one (numbers, general parameters, expressions, words, quoted texts,
// lists); it applies parameter assignments (LecParamsG) and list definitions (MLISTA). Also the save
// and restore of the line (ESTLIN), the case converters, LEETEX and the identifier look-ups (VARLIN
// family). Called by the line reader, the list and block readers and the command editor; calls
// BusParamG, BUSLIS, MLISTA, LecParamsG, InterpretaFuncs and the message routines.
// Blocks: LectorLineas (all), ParamsLenguaje (assignments); reads TablaListas, ControlEjecucion.CHEDAT,
// Ficheros.IUERR/IUEVD; writes EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "input/lenguaje_interno.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace input {

constinit LectorLineas lector_lineas;

namespace {
void limpia_campos(CamposLinea& c) {
    c.TIPCAM.v.fill(store::Texto<4>{});
    c.IVALCAM.v.fill(0);
    c.RVALCAM.v.fill(0.0F);
    c.DVALCAM.v.fill(0.0);
    c.CABCAM.v.fill(store::Texto<4>{});
    c.TXT8CAM.v.fill(store::Texto<8>{});
    c.TXT12CAM.v.fill(store::Texto<12>{});
    c.TXT24CAM.v.fill(store::Texto<24>{});
    c.TXT48CAM.v.fill(store::Texto<48>{});
    c.TXT80CAM.v.fill(store::Texto<80>{});
    c.fuera_de_rango.v.fill(0);
}
}  // namespace

void reinicia_lector_lineas() {
    LectorLineas& ll = lector_lineas;
    ll.LINLEC = "";
    limpia_campos(ll);
    ll.guardada.LINLEC = "";
    limpia_campos(ll.guardada);
    ll.NCAMPOS = 0;
    ll.NLISLEC = 0;
    ll.LISLEC.v.fill(0);
    ll.LINCONS = 0;
    ll.ASIGACT = 0;
    ll.LINLIST = 0;
    ll.SINASIG = 0;
    ll.fin_de_archivo = 0;
    ll.en_region_saltada = 0;
}

int convierte_decimal(std::string_view texto, double& valor) {
    std::string t;
    std::size_t i = 0;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-') t += '-';
        ++i;
    }
    int digitos = 0, puntos = 0;
    for (; i < texto.size() && ((texto[i] >= '0' && texto[i] <= '9') || texto[i] == '.'); ++i) {
        (texto[i] == '.' ? puntos : digitos) += 1;
        t += texto[i];
    }
    if (digitos == 0 || puntos > 1) return 1;
    bool exponente_negativo = false;
    if (i < texto.size()) {
        const char letra = texto[i++];
        if (letra != 'e' && letra != 'E' && letra != 'd' && letra != 'D') return 1;
        t += 'e';
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
            exponente_negativo = texto[i] == '-';
            t += texto[i++];
        }
        const std::size_t inicio = i;
        for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) t += texto[i];
        if (i == inicio || i != texto.size()) return 1;
    }
    double v = 0.0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range) {
        if (!exponente_negativo) return 2;
        valor = t.starts_with('-') ? -0.0 : 0.0;
        return 0;
    }
    if (ec != std::errc{} || fin != t.data() + t.size()) return 1;
    valor = v;
    return 0;
}

// The splitter of DECLIN (see its header).
std::vector<Campo> divide_campos(std::string_view linea) {
    enum class Estado { entre, palabra, comillas, lista };
    const int n = static_cast<int>(std::min<std::size_t>(linea.size(), kLongitudLinea));
    std::vector<Campo> campos;
    campos.reserve(kMaxCampos + 1);  // one allocation per line
    Estado estado = Estado::entre;
    auto separador = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\0'; };
    for (int col = 1; col <= n; ++col) {
        const char c = linea[static_cast<std::size_t>(col - 1)];
        if (c == '!') break;
        switch (estado) {
            case Estado::entre:
                if (separador(c)) break;
                campos.push_back({col, col});
                estado = c == '"' ? Estado::comillas : c == '{' ? Estado::lista : Estado::palabra;
                if (static_cast<int>(campos.size()) > kMaxCampos) return campos;
                break;
            case Estado::palabra:
                if (separador(c))
                    estado = Estado::entre;
                else
                    campos.back().ultima = col;
                break;
            case Estado::comillas:
                if (c == '"')
                    estado = Estado::entre;
                else
                    campos.back().ultima = col;
                break;
            case Estado::lista:
                if (c == '}')
                    estado = Estado::entre;
                else
                    campos.back().ultima = col;
                break;
        }
    }
    return campos;
}

namespace {

constexpr double kMaxEntero = 2147483647.0;
constexpr double kMaxReal = static_cast<double>(std::numeric_limits<float>::max());

// Sets the three values of field k from a double: the single value while it fits, the truncated
// integer while it fits, else 0.
void pon_valores(int k, double v) {
    LectorLineas& ll = lector_lineas;
    ll.DVALCAM(k) = v;
    ll.RVALCAM(k) = std::fabs(v) < kMaxReal ? static_cast<float>(v) : 0.0F;
    ll.IVALCAM(k) = std::fabs(v) < kMaxEntero ? static_cast<std::int32_t>(std::trunc(v)) : 0;
}

void escribe_errores(std::initializer_list<fileio::Elemento> elementos) {
    if (store::ficheros.IUERR > 0) (void)fileio::escribe_libre(store::ficheros.IUERR, elementos);
}

enum class Numero { no, si, fuera_de_rango };

// The number rule for field k of columns s..e of the line.
Numero numero(int k, std::string_view linea, int s, int e) {
    const std::string_view f =
        linea.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(e - s + 1));
    std::size_t i = 0;
    bool negativo = false, punto = false, letra = false, hay_digito = false;
    char letra_exponente = ' ';
    if (f[0] == '+' || f[0] == '-') {
        negativo = f[0] == '-';
        i = 1;
    } else if (f[0] == '.') {
        punto = true;
        i = 1;
    }
    std::string significativas;
    int antes = 0, ceros = 0;
    long exponente = 0;
    for (; i < f.size(); ++i) {
        const char c = f[i];
        if (c >= '0' && c <= '9') {
            hay_digito = true;
            if (significativas.empty() && c == '0') {
                if (punto) ++ceros;
            } else {
                significativas += c;
                if (!punto) ++antes;
            }
        } else if (c == '.') {
            if (punto) return Numero::no;
            punto = true;
        } else if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
            letra = true;
            letra_exponente = (c == 'e' || c == 'E') ? 'E' : 'D';
            ++i;
            bool exponente_negativo = false;
            if (i < f.size() && (f[i] == '+' || f[i] == '-')) exponente_negativo = f[i++] == '-';
            for (; i < f.size(); ++i) {
                if (f[i] < '0' || f[i] > '9') return Numero::no;
                exponente = std::min(exponente * 10 + (f[i] - '0'), 100'000L);
            }
            if (exponente_negativo) exponente = -exponente;
            break;
        } else {
            return Numero::no;
        }
    }
    if (!hay_digito) return Numero::no;

    LectorLineas& ll = lector_lineas;
    const int nsig = static_cast<int>(significativas.size());
    if (!punto && !letra) {
        if (nsig <= 10) {
            const long long magnitud = nsig == 0 ? 0 : std::stoll(significativas);
            if (magnitud <= 2147483647LL) {
                const auto entero = static_cast<std::int32_t>(negativo ? -magnitud : magnitud);
                ll.TIPCAM(k) = kEnte;
                ll.IVALCAM(k) = entero;
                ll.RVALCAM(k) = static_cast<float>(entero);
                ll.DVALCAM(k) = entero;
                return Numero::si;
            }
        }
    }
    const long x = nsig == 0 ? 0 : antes - ceros + exponente;
    std::string_view tipo;
    if (!punto && !letra)
        tipo = nsig > 8 ? kDobl : kReal;
    else if (letra_exponente == 'E')
        tipo = kReal;
    else
        tipo = (nsig > 8 || letra_exponente == 'D') ? kDobl : kReal;
    if (tipo == kReal && std::labs(x) > 37) tipo = kDobl;
    ll.TIPCAM(k) = kDobl;
    if (std::labs(x) > 307) return Numero::fuera_de_rango;
    ll.TIPCAM(k) = tipo;
    double v = 0.0;
    if (nsig > 0) {
        const std::string canonico = "0." + significativas + "e" + std::to_string(x);
        (void)convierte_decimal(canonico, v);  // |x| <= 307: always a finite value
    }
    if (negativo) v = -v;
    ll.DVALCAM(k) = v;
    ll.RVALCAM(k) = std::labs(x) <= 37 ? static_cast<float>(v) : 0.0F;
    ll.IVALCAM(k) = std::fabs(v) <= kMaxEntero ? static_cast<std::int32_t>(std::trunc(v)) : 0;
    return Numero::si;
}

// The record of a number out of range: the line before the field, the field between "<" and ">", and
// the rest of the line.
void informa_fuera_de_rango(std::string_view linea, int s, int e) {
    const auto ss = static_cast<std::size_t>(s - 1), ee = static_cast<std::size_t>(e);
    escribe_errores({" * ATENCION * En LECTURA. Dato fuera de rango:"});
    const std::string marcado = std::string(linea.substr(0, ss)) + "<" +
                                std::string(linea.substr(ss, ee - ss)) + ">" +
                                std::string(store::recorta(linea.substr(ee)));
    escribe_errores({std::string_view(marcado)});
}

// What a word field k (text t, length n) is, after the number rule failed or did not apply.
// parametro_asignable: the entry of a parameter named by field 1 of a three-field line.
void palabra(int k, std::string_view t, int n, int& parametro_asignable) {
    LectorLineas& ll = lector_lineas;
    if (k == 1 && store::iguales_k(t, kList, 4)) {
        ll.TIPCAM(k) = kList;
        ll.LINLIST = 1;
        return;
    }
    int hallada = 0, indice_lista = 0, longitud = 0;
    BUSLIS(ll.TXT8CAM(k).vista(), hallada, indice_lista, longitud);
    if (hallada != 0) {
        ll.TIPCAM(k) = kList;
        return;
    }
    if (n <= 8) {
        int hallado = 0, indice = 0;
        store::Texto<4> tipo;
        double valor = 0.0;
        BusParamG(t.substr(0, static_cast<std::size_t>(n)), hallado, indice, tipo, valor);
        if (hallado != 0) {
            ll.TIPCAM(k) = tipo;
            pon_valores(k, valor);
            if (k == 1 && ll.NCAMPOS == 3) parametro_asignable = indice;
            return;
        }
    }
    if (n >= 80) return;
    int ok = 0;
    store::Texto<4> tipo;
    double valor = 0.0;
    InterpretaFuncs(t, ok, tipo, valor, 0);
    if (ok != 0) {
        ll.TIPCAM(k) = tipo;
        pon_valores(k, valor);
        return;
    }
    ll.TIPCAM(k) = kAlfa;
}

bool es_numerico(const store::Texto<4>& tipo) { return tipo == kEnte || tipo == kReal || tipo == kDobl; }

}  // namespace

// DECLIN = DECodifica la LINea: splits LINLEC into fields and decodes them.
// Blocks:  LectorLineas: NCAMPOS, every field, LINCONS (1 when an assignment was applied), LINLIST (1
//          for a list-definition line; never cleared here, the reader clears it); reads ASIGACT,
//          SINASIG, en_region_saltada. ParamsLenguaje: an assignment to an existing parameter.
//          EstadoGeneral.IESTADO: 1 when a list definition failed; an expression attempt leaves it as
//          it was (the interpreter sets nothing, and clearing it would hide the state that a refused
//          control line or a failed definition has just set from the callers that test it).
// Notes:   more than 30 fields: the warning " * ATENCION * En Lectura de línea" (SEGUIR) and the first
//          30 decoded. A number out of range: a record on the errors file, DOBL 0. A word is a list
//          name (BUSLIS), a parameter named exactly so (at most 8 characters), an expression,
//          else ALFA; a word of 80 characters or more keeps a blank kind. Assignment (ASIGACT 1,
//          SINASIG 0, three fields, field 2 beginning with "="): an existing parameter and a numeric
//          field 3 change the value (the kind stays); otherwise LecParamsG("VARS") defines a variable
//          or a named list, or reports the line. List definition (field 1 beginning with LIST):
//          MLISTA("SI"); an error code sets IESTADO to 1. A line decoded with en_region_saltada 1
//          applies neither. Both run last, since they may decode other lines (nested DECLIN).
void DECLIN() {
    LectorLineas& ll = lector_lineas;
    ll.NCAMPOS = 0;
    limpia_campos(ll);
    ll.LINCONS = 0;

    const std::string_view linea = ll.LINLEC.vista();
    std::vector<Campo> campos = divide_campos(linea);
    if (static_cast<int>(campos.size()) > kMaxCampos) {
        store::avisos_lineas("SEGUIR",
                             {" * ATENCION * En Lectura de línea", "Demasiados datos (núm. máximo  30"}, 60);
        campos.resize(kMaxCampos);
    }
    if (campos.empty()) {
        ll.NCAMPOS = 1;
        ll.TIPCAM(1) = kComn;
        return;
    }
    ll.NCAMPOS = static_cast<std::int32_t>(campos.size());

    int parametro_asignable = 0;
    for (int k = 1; k <= ll.NCAMPOS; ++k) {
        const auto [s, e] = campos[static_cast<std::size_t>(k - 1)];
        const std::string_view t =
            linea.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(e - s + 1));
        ll.TXT80CAM(k) = t;
        ll.TXT48CAM(k) = t;
        ll.TXT24CAM(k) = t;
        ll.TXT12CAM(k) = t;
        ll.TXT8CAM(k) = t;
        ll.CABCAM(k) = t;
        const char c = t[0];
        if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            const Numero r = numero(k, linea, s, e);
            if (r == Numero::fuera_de_rango) {
                informa_fuera_de_rango(linea, s, e);
                ll.fuera_de_rango(k) = 1;
            }
            if (r != Numero::no) continue;
        } else if (c == '"') {
            const int dentro = e - s;
            if (dentro < 2) {
                ll.TIPCAM(k) = kComn;
            } else {
                ll.TIPCAM(k) = kTira;
                ll.RVALCAM(k) = static_cast<float>(dentro + (s + 1 + 0.5) / 100.0);
            }
            continue;
        } else if (c == '{') {
            ll.TIPCAM(k) = kLisa;
            continue;
        } else if (c == '=') {
            ll.TIPCAM(k) = kAlfa;
            continue;
        }
        palabra(k, ll.TXT80CAM(k).vista(), e - s + 1, parametro_asignable);
    }

    if (ll.en_region_saltada != 0) return;
    if (ll.ASIGACT == 1 && ll.SINASIG == 0 && ll.NCAMPOS == 3 && ll.TXT80CAM(2).c[0] == '=') {
        if (parametro_asignable > 0 && es_numerico(ll.TIPCAM(3))) {
            ll.LINCONS = 1;
            params_lenguaje.VALPARG(parametro_asignable) = ll.DVALCAM(3);
        } else {
            LecParamsG("VARS");
            ll.LINCONS = 1;  // after the call: a list definition decodes other lines
        }
    }
    if (ll.LINLIST == 1 && store::iguales_k(ll.CABCAM(1).vista(), kList, 4)) {
        int error = 0;
        MLISTA("SI", error);
        if (error != 0) store::estado_general.IESTADO = 1;
    }
}

// ESTLIN = ESTado de la LINea: saves ("GUARDAR") or restores ("RECUPERAR") the current line and the
// kinds, values, heads and texts of its 30 fields; one save area. Any other mode does nothing.
// Blocks:  LectorLineas (not NCAMPOS, the flags or LISLEC).
void ESTLIN(std::string_view modo) {
    LectorLineas& ll = lector_lineas;
    if (store::iguales(modo, "GUARDAR"))
        ll.guardada = static_cast<const CamposLinea&>(ll);
    else if (store::iguales(modo, "RECUPERAR"))
        static_cast<CamposLinea&>(ll) = ll.guardada;
}

// olvida_linea_actual: LINLEC "XXXX", decoded as one word (kind ALFA, every text of field 1 "XXXX"),
// no line number. Called by every text search of the data file (LOCTEX, COPBLQ, the model's section
// search), found or not.
// Blocks:  LectorLineas: LINLEC, NLINEA, NCAMPOS, every field, and the end-of-file mark (a search
//          positions the file anew).
void olvida_linea_actual() {
    constexpr std::string_view kNoCabecera = "XXXX";
    LectorLineas& ll = lector_lineas;
    ll.LINLEC = kNoCabecera;
    ll.NLINEA = 0;
    ll.fin_de_archivo = 0;
    limpia_campos(ll);
    ll.NCAMPOS = 1;
    ll.TIPCAM(1) = kAlfa;
    ll.CABCAM(1) = kNoCabecera;
    ll.TXT8CAM(1) = kNoCabecera;
    ll.TXT12CAM(1) = kNoCabecera;
    ll.TXT24CAM(1) = kNoCabecera;
    ll.TXT48CAM(1) = kNoCabecera;
    ll.TXT80CAM(1) = kNoCabecera;
}

// MAYUS = MAYUSculas: a-z to A-Z in the first `longitud` characters (0 or less: nothing); other bytes,
// accented letters included, stay.
void MAYUS(std::span<char> texto, int longitud) {
    if (longitud <= 0) return;
    store::mayus(texto.first(std::min<std::size_t>(texto.size(), static_cast<std::size_t>(longitud))));
}

// MINUS = MINUSculas: A-Z to a-z, as MAYUS.
void MINUS(std::span<char> texto, int longitud) {
    if (longitud <= 0) return;
    store::minus(texto.first(std::min<std::size_t>(texto.size(), static_cast<std::size_t>(longitud))));
}

namespace {

// The current line and everything a decode changes, kept by LEETEX around its own decodes.
struct CopiaLinea {
    CamposLinea campos;
    std::int32_t NCAMPOS, LINCONS, LINLIST, en_region_saltada;
    explicit CopiaLinea(const LectorLineas& ll)
        : campos(ll),
          NCAMPOS(ll.NCAMPOS),
          LINCONS(ll.LINCONS),
          LINLIST(ll.LINLIST),
          en_region_saltada(ll.en_region_saltada) {}
    void repone(LectorLineas& ll) const {
        static_cast<CamposLinea&>(ll) = campos;
        ll.NCAMPOS = NCAMPOS;
        ll.LINCONS = LINCONS;
        ll.LINLIST = LINLIST;
        ll.en_region_saltada = en_region_saltada;
    }
};

// Decodes a text as the current line without side effects; 0 when every field is ALFA, else the
// number of the first field that is not.
int decodifica_palabras(std::string_view texto) {
    LectorLineas& ll = lector_lineas;
    ll.LINLEC = texto;
    ll.en_region_saltada = 1;
    DECLIN();
    for (int k = 1; k <= ll.NCAMPOS; ++k)
        if (ll.TIPCAM(k) != kAlfa) return k;
    return 0;
}

}  // namespace

// LEETEX = LEE TEXto: whether the words of `referencia` begin with the words of `texto`.
//   texto      [in]  a phrase of words, at most 100 characters (trailing blanks aside)
//   referencia [in]  a line of words (callers pass LINLEC), at most 100 characters
//   hallado    [out] 1 when every word of texto equals the word of referencia at its place on the
//                    first 8 characters, case ignored; else 0
// Blocks:  LectorLineas: decodes both texts and puts the current line and its fields back.
// Returns: 0 answered; 1 a text over 100 characters (AVISOS SEGUIR) or a field of either text that is
//          not ALFA (records " **ERROR** Dato", k, " no alfanumerico" and "(Referencia=...)" or
//          "(texto=...)" on the errors file). The current line is put back in every case.
// Notes:   the decodes apply no assignment and no list definition.
int LEETEX(std::string_view texto, std::string_view referencia, int& hallado) {
    hallado = 0;
    const std::string_view ref = store::recorta(referencia);
    const std::string_view txt = store::recorta(texto);
    if (ref.size() > static_cast<std::size_t>(kLongitudLinea)) {
        store::AVISOS("SEGUIR", "** ERROR ** Linea demasiado larga ");
        store::AVISOS("SEGUIR", "   " + std::string(ref));
        return 1;
    }
    if (txt.size() > static_cast<std::size_t>(kLongitudLinea)) {
        store::AVISOS("SEGUIR", "** ERROR ** Texto demasiado largo ");
        store::AVISOS("SEGUIR", "   " + std::string(txt));
        return 1;
    }
    LectorLineas& ll = lector_lineas;
    const CopiaLinea copia(ll);
    int resultado = 0;
    if (const int k = decodifica_palabras(ref); k != 0) {
        escribe_errores({" **ERROR** Dato", static_cast<std::int32_t>(k), " no alfanumerico"});
        escribe_errores({"(Referencia=", ref, ")"});
        resultado = 1;
    } else {
        const int npalabras = ll.NCAMPOS;
        std::array<store::Texto<8>, kMaxCampos> palabras;
        std::copy_n(ll.TXT8CAM.v.begin(), npalabras, palabras.begin());
        if (const int j = decodifica_palabras(txt); j != 0) {
            escribe_errores({" **ERROR** Dato", static_cast<std::int32_t>(j), " no alfanumerico"});
            escribe_errores({"(texto=", txt, ")"});
            resultado = 1;
        } else if (ll.NCAMPOS <= npalabras) {
            hallado = 1;
            for (int k = 1; k <= ll.NCAMPOS && hallado == 1; ++k) {
                store::Texto<8> a = ll.TXT8CAM(k), b = palabras[static_cast<std::size_t>(k - 1)];
                store::mayus(a.datos());
                store::mayus(b.datos());
                if (!(a == b.vista())) hallado = 0;
            }
        }
    }
    copia.repone(ll);
    return resultado;
}

namespace {

struct ValorLinea {
    char letra = ' ';
    std::int32_t entero = 0;
    float real = 0.0F;
    double doble = 0.0;
    std::string_view texto;  // the 12-character text of an A value
};

// The look-up shared by the VARLIN family: the value after an identifier, of a kind in `letras`.
int busca_valor(std::string_view identificador, std::string_view informe, std::string_view letras,
                ValorLinea& valor, int& error) {
    const LectorLineas& ll = lector_lineas;
    error = 1;
    const std::string_view id = store::recorta(identificador);
    if (id.empty()) {
        escribe_errores({"** ERROR ** En busqueda de variables"});
        escribe_errores({"   El identificador de variable", " es blanco"});
        return 1;
    }
    const bool avisa = store::iguales(informe, "SI");
    const std::string clave1(id.substr(0, std::min<std::size_t>(id.size(), 8)));
    const std::string clave2 = id.size() <= 7 && !id.ends_with('=') ? std::string(id) + "=" : clave1;
    int k = 0;
    for (int i = 1; i <= ll.NCAMPOS && k == 0; ++i)
        if (ll.TIPCAM(i) == kAlfa && (ll.TXT8CAM(i) == clave1 || ll.TXT8CAM(i) == clave2)) k = i;
    if (k == 0) {
        if (avisa) {
            escribe_errores({"* ATENCION * Identificador de variable ", id, " no encontrado en linea:"});
            escribe_errores({ll.LINLEC.vista().substr(0, 78)});
        }
        return 0;
    }
    int v = k + 1;
    if (v <= ll.NCAMPOS && ll.TXT80CAM(v) == "=") ++v;
    if (v > ll.NCAMPOS) {
        if (avisa) escribe_errores({"* ATENCION * No hay variable asociada al identificador ", id});
        return 0;
    }
    const store::Texto<4>& tipo = ll.TIPCAM(v);
    const char letra = tipo == kEnte   ? 'E'
                       : tipo == kReal ? 'R'
                       : tipo == kDobl ? 'D'
                       : tipo == kAlfa ? 'A'
                                       : ' ';
    if (letra == ' ') {
        if (avisa)
            escribe_errores({"* ATENCION * Variable asociada al identificador ", id, " de tipo desconocido"});
        return 0;
    }
    if (letras.find(letra) == std::string_view::npos) {
        if (avisa) {
            const char letras_tipo[2] = {letra, '\0'};
            escribe_errores({"* ATENCION * Variable asociada al identificador ", id, " de tipo incorrecto (",
                             std::string_view(letras_tipo, 1), ")"});
        }
        return 0;
    }
    valor.letra = letra;
    valor.entero = letra == 'E' ? ll.IVALCAM(v) : 0;
    valor.real = letra == 'R' || letra == 'D' ? ll.RVALCAM(v) : 0.0F;
    valor.doble = letra == 'R' || letra == 'D' ? ll.DVALCAM(v) : 0.0;
    valor.texto = letra == 'A' ? ll.TXT12CAM(v).vista() : std::string_view{};
    error = 0;
    eco_valor(id, letra, valor.entero, valor.real, valor.doble, valor.texto);
    return 0;
}

// The A value into a caller's text: its first characters, blank padded.
void copia_texto(std::string_view texto, std::span<char> destino) { store::asigna(destino, texto); }

bool longitud_texto_valida(std::span<char> texto) {
    if (!texto.empty() && texto.size() <= 12) return true;
    escribe_errores({"**ERROR**. Longitud", " de AVATO mal:", static_cast<std::int32_t>(texto.size())});
    return false;
}

}  // namespace

// eco_valor: the CHEDAT echo of an identifier's value (see lenguaje.h).
void eco_valor(std::string_view identificador, char letra, std::int32_t entero, float real, double doble,
               std::string_view texto) {
    if (store::control_ejecucion.CHEDAT == 0 || store::ficheros.IUEVD <= 0) return;
    constexpr std::size_t kColumnaMarca = 29;  // "(D) " begins in the column after this one
    std::string r = " " + fileio::edita_a(identificador, 8) + "= ";
    switch (letra) {
        case 'E':
            r += fileio::edita_i(entero, 5);
            break;
        case 'R':
            r += fileio::edita_e(real, 15, 8);
            break;
        case 'D':
            r += fileio::edita_d(doble, 15, 8);
            break;
        default:
            r += fileio::edita_a(texto, 12);
            break;
    }
    r.resize(kColumnaMarca, ' ');
    r += "(D) ";
    static_cast<void>(fileio::escribe_registro(store::ficheros.IUEVD, r));
}

// VARLIN = VARiable de la LINea: the value written after an identifier in the current line.
//   identificador [in]  any length, trailing blanks ignored; also found written with "=" after it
//   ivalor, rvalor, dvalor [out] the values by kind (E: ivalor; R and D: rvalor and dvalor), else 0
//   avalor        [out] the first characters of an A value's 12-character text, blank padded
//   tipo          [out] E, R, D or A; blank when nothing was found
//   informe       [in]  "SI": warnings are written to the errors file
//   error         [out] 1 on any failure, else 0
// Blocks:  reads LectorLineas, ControlEjecucion.CHEDAT (echo to the evolution file).
// Returns: 1 for a blank identifier (record on the errors file), else 0.
int VARLIN(std::string_view identificador, std::int32_t& ivalor, float& rvalor, double& dvalor,
           std::span<char> avalor, char& tipo, std::string_view informe, int& error) {
    ivalor = 0;
    rvalor = 0.0F;
    dvalor = 0.0;
    tipo = ' ';
    copia_texto({}, avalor);
    ValorLinea v;
    const int r = busca_valor(identificador, informe, "ERDA", v, error);
    if (error != 0) return r;
    ivalor = v.entero;
    rvalor = v.real;
    dvalor = v.doble;
    tipo = v.letra;
    copia_texto(v.texto, avalor);
    return 0;
}

// VARLIN_E: the integer after an identifier; only E values. Arguments and result as VARLIN.
int VARLIN_E(std::string_view identificador, std::int32_t& valor, std::string_view informe, int& error) {
    valor = 0;
    ValorLinea v;
    const int r = busca_valor(identificador, informe, "E", v, error);
    if (error == 0) valor = v.entero;
    return r;
}

// VARLIN_R: the single real after an identifier; R or D values. Arguments and result as VARLIN.
int VARLIN_R(std::string_view identificador, float& valor, std::string_view informe, int& error) {
    valor = 0.0F;
    ValorLinea v;
    const int r = busca_valor(identificador, informe, "RD", v, error);
    if (error == 0) valor = v.real;
    return r;
}

// VARLIN_D: the double after an identifier; R or D values. Arguments and result as VARLIN.
int VARLIN_D(std::string_view identificador, double& valor, std::string_view informe, int& error) {
    valor = 0.0;
    ValorLinea v;
    const int r = busca_valor(identificador, informe, "RD", v, error);
    if (error == 0) valor = v.doble;
    return r;
}

// VARLIN_A: the text after an identifier into `valor` (its length 1..12); only A values.
// Returns: 1 for a blank identifier or a length outside 1..12 ("**ERROR**. Longitud" record), else 0.
int VARLIN_A(std::string_view identificador, std::span<char> valor, std::string_view informe, int& error) {
    error = 1;
    if (!longitud_texto_valida(valor)) return 1;
    copia_texto({}, valor);
    ValorLinea v;
    const int r = busca_valor(identificador, informe, "A", v, error);
    if (error == 0) copia_texto(v.texto, valor);
    return r;
}

}  // namespace input
