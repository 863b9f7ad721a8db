// input/expresiones.cpp: the arithmetic expression interpreter. A numeric field of a data line (and the
// calculator's text) may be an expression over the general parameters: InterpretaFuncs evaluates it
// and gives its kind. A small recursive evaluator over a token stream: SiguienteToken cuts the next
// token off the text, BuscaVariable recognises functions and variables, EvaluaToken applies a token,
// EvaluaOperando gathers the right operand of an operator by priority, ExtraeParentesis cuts out a
// bracket. Called by the field decoder and the calculator; reads ParamsLenguaje; reports through AVISOS.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "input/lenguaje_interno.h"
#include "store/store.h"

namespace input {

namespace {

enum class Ficha {
    ninguna,
    numero,
    variable,
    parentesis,
    fin,
    suma,
    resta,
    producto,
    cociente,
    potencia,
    funcion
};

struct Token {
    Ficha ficha = Ficha::ninguna;
    double valor = 0.0;  // of a number or a variable
    int funcion = -1;    // index into kFunciones of a function name
};

// Searched in this order; the longest name before "(" wins.
constexpr std::array<std::string_view, 16> kFunciones = {"cos",  "sin",  "tan",  "exp",  "log",  "log10",
                                                         "sqrt", "acos", "asin", "atan", "cosh", "sinh",
                                                         "tanh", "nint", "int",  "abs"};

struct Variable {
    std::string_view nombre;  // without trailing blanks
    double valor = 0.0;
    std::string_view tipo;  // ENTE, REAL, DOBL; empty for the caller's names of EvaluaExpresion
};

// The working state of one evaluation: its variable table, its status and the two kind flags.
struct Evaluacion {
    std::vector<Variable> tabla;
    std::string estado = "OK";  // "OK" or the last error
    bool usa_real = false;      // a variable of kind REAL was used
    bool usa_dobl = false;      // a variable of kind DOBL was used
    void error(std::string texto) { estado = std::move(texto); }
    [[nodiscard]] bool correcta() const { return estado.starts_with("OK"); }
};

bool es_digito(char c) { return c >= '0' && c <= '9'; }
bool es_letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool es_operando(Ficha f) {
    return f == Ficha::numero || f == Ficha::variable || f == Ficha::parentesis || f == Ficha::funcion;
}
std::string resto(std::string_view texto) { return std::string(store::recorta(texto)); }

// PrioridadOperador = PRIORIDAD de un OPERADOR: 1 for + -, 2 for * /, 3 for ** ^, 0 for the others.
int PrioridadOperador(Ficha f) {
    switch (f) {
        case Ficha::suma:
        case Ficha::resta:
            return 1;
        case Ficha::producto:
        case Ficha::cociente:
            return 2;
        case Ficha::potencia:
            return 3;
        default:
            return 0;
    }
}

// The characters a number takes: digits and points, then once an exponent letter d D e E, directly
// after it a sign or a digit, then digits.
std::size_t longitud_numero(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (es_digito(t[i]) || t[i] == '.')) ++i;
    if (i < t.size() && (t[i] == 'd' || t[i] == 'D' || t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-' || es_digito(t[i]))) ++i;
        while (i < t.size() && es_digito(t[i])) ++i;
    }
    return i;
}

// BuscaVariable = BUSCA una VARIABLE: a function name before "(" (any case) or a variable of the table
// (case kept) at the front of the text, cut off it. Nothing found: status and one character cut.
Token BuscaVariable(Evaluacion& ev, std::string_view& texto) {
    Token t;
    std::array<char, 8> h{};
    const std::size_t nh = std::min<std::size_t>(texto.size(), h.size());
    for (std::size_t i = 0; i < nh; ++i)
        h[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(texto[i])));
    const std::string_view cabeza(h.data(), nh);
    std::size_t mejor = 0;
    for (std::size_t f = 0; f < kFunciones.size(); ++f) {
        const std::string_view nombre = kFunciones[f];
        if (nombre.size() > mejor && cabeza.starts_with(nombre) && cabeza.size() > nombre.size() &&
            cabeza[nombre.size()] == '(') {
            mejor = nombre.size();
            t.ficha = Ficha::funcion;
            t.funcion = static_cast<int>(f);
        }
    }
    if (t.ficha == Ficha::funcion) {
        texto.remove_prefix(mejor);
        return t;
    }
    const Variable* hallada = nullptr;
    for (const Variable& var : ev.tabla) {
        if (var.nombre.empty() || !texto.starts_with(var.nombre)) continue;
        const char siguiente = var.nombre.size() < texto.size() ? texto[var.nombre.size()] : ' ';
        if (std::string_view(")+-*/^ ").find(siguiente) == std::string_view::npos) continue;
        if (hallada == nullptr || var.nombre.size() > hallada->nombre.size()) hallada = &var;
    }
    if (hallada != nullptr) {
        t.ficha = Ficha::variable;
        t.valor = hallada->valor;
        if (hallada->tipo == kReal) ev.usa_real = true;
        if (hallada->tipo == kDobl) ev.usa_dobl = true;
        texto.remove_prefix(hallada->nombre.size());
        return t;
    }
    ev.error("Unknown command or variable: " + resto(texto));
    texto.remove_prefix(1);
    return t;
}

// SiguienteToken = SIGUIENTE TOKEN: cuts the next token off the front of the text (a bracket is left
// for ExtraeParentesis); blanks and characters that start no token are passed over.
Token SiguienteToken(Evaluacion& ev, std::string_view& texto) {
    for (;;) {
        Token t;
        const char c = texto.empty() ? ' ' : texto[0];
        if (es_digito(c) || c == '.') {
            const std::size_t n = longitud_numero(texto);
            if (convierte_decimal(texto.substr(0, n), t.valor) != 0)
                ev.error("Invalid number: " + std::string(texto.substr(0, n)));
            t.ficha = Ficha::numero;
            texto.remove_prefix(n);
            return t;
        }
        if (c == '*' && texto.starts_with("**")) {
            texto.remove_prefix(2);
            return {Ficha::potencia};
        }
        switch (c) {
            case '+':
                texto.remove_prefix(1);
                return {Ficha::suma};
            case '-':
                texto.remove_prefix(1);
                return {Ficha::resta};
            case '*':
                texto.remove_prefix(1);
                return {Ficha::producto};
            case '/':
                texto.remove_prefix(1);
                return {Ficha::cociente};
            case '^':
                texto.remove_prefix(1);
                return {Ficha::potencia};
            case '(':
                return {Ficha::parentesis};
            default:
                break;
        }
        if (es_letra(c)) {
            t = BuscaVariable(ev, texto);
            if (t.ficha != Ficha::ninguna) return t;
            continue;
        }
        if (store::recorta(texto).size() < 2) {
            if (c != ' ') ev.error("Unknown input: ");
            texto = {};
            return {Ficha::fin};
        }
        if (c != ' ') ev.error("Unknown input: " + resto(texto));
        texto.remove_prefix(1);
    }
}

// ExtraeParentesis = EXTRAE un PARENTESIS: the contents of the bracket at the front of the text; the
// bracket is cut off the text.
std::string_view ExtraeParentesis(Evaluacion& ev, std::string_view& texto) {
    const std::size_t n = store::recorta(texto).size();
    int cuenta = 0;
    std::size_t i = 0;
    for (; i < n; ++i) {
        if (texto[i] == '(') ++cuenta;
        if (texto[i] == ')') --cuenta;
        if (cuenta == 0) break;
    }
    std::string_view contenido;
    if (cuenta != 0) {
        ev.error("Unbalanced brackets: " + resto(texto));
        contenido = texto.substr(1, n - 1);
        texto = {};
        return contenido;
    }
    contenido = texto.substr(1, i - 1);
    if (contenido.empty()) ev.error("Empty brackets encountered: " + resto(texto));
    texto.remove_prefix(i + 1);
    return contenido;
}

double evalua_secuencia(Evaluacion& ev, std::string_view texto);
double EvaluaToken(Evaluacion& ev, std::string_view& texto, const Token& t, double v);

// A result that is not finite fails the evaluation.
double comprueba(Evaluacion& ev, double r) {
    if (!std::isfinite(r)) ev.error("Result not finite");
    return r;
}

// EvaluaOperando = EVALUA el OPERANDO: the right operand of `operador`: an optional sign, an operand,
// and every following operator of higher priority with its own operand.
double EvaluaOperando(Evaluacion& ev, std::string_view& texto, Ficha operador) {
    std::string_view copia = texto;
    Token p = SiguienteToken(ev, copia);
    if (p.ficha == Ficha::fin) {
        ev.error("Premature end of function");
        return 0.0;
    }
    double signo = 1.0;
    if (p.ficha == Ficha::suma || p.ficha == Ficha::resta) {
        signo = p.ficha == Ficha::resta ? -1.0 : 1.0;
        texto = copia;
        p = SiguienteToken(ev, copia);
        if (p.ficha == Ficha::fin) {
            ev.error("Premature end of function");
            return 0.0;
        }
    }
    if (!es_operando(p.ficha)) {
        ev.error("Operand expected: " + resto(texto));
        return 0.0;
    }
    texto = copia;
    double r = EvaluaToken(ev, texto, p, 0.0);
    for (;;) {
        copia = texto;
        p = SiguienteToken(ev, copia);
        if (p.ficha == Ficha::fin) break;
        if (es_operando(p.ficha)) {
            ev.error("Operand after operand: " + resto(texto));
        } else if (PrioridadOperador(p.ficha) <= PrioridadOperador(operador)) {
            break;
        }
        texto = copia;
        r = EvaluaToken(ev, texto, p, r);
    }
    return signo * r;
}

double aplica_funcion(int f, double w) {
    switch (f) {
        case 0:
            return std::cos(w);
        case 1:
            return std::sin(w);
        case 2:
            return std::tan(w);
        case 3:
            return std::exp(w);
        case 4:
            return std::log(w);
        case 5:
            return std::log10(w);
        case 6:
            return std::sqrt(w);
        case 7:
            return std::acos(w);
        case 8:
            return std::asin(w);
        case 9:
            return std::atan(w);
        case 10:
            return std::cosh(w);
        case 11:
            return std::sinh(w);
        case 12:
            return std::tanh(w);
        case 13:
            return std::round(w);  // nint: halves away from zero
        case 14:
            return std::trunc(w);  // int
        default:
            return std::fabs(w);  // abs
    }
}

// EvaluaToken = EVALUA un TOKEN: the running value v after the token.
double EvaluaToken(Evaluacion& ev, std::string_view& texto, const Token& t, double v) {
    switch (t.ficha) {
        case Ficha::numero:
        case Ficha::variable:
            return t.valor;
        case Ficha::parentesis:
            return evalua_secuencia(ev, ExtraeParentesis(ev, texto));
        case Ficha::funcion: {
            const Token corchete = SiguienteToken(ev, texto);
            if (corchete.ficha != Ficha::parentesis) {
                ev.error("Function without bracket: " + resto(texto));
                return 0.0;
            }
            return comprueba(ev, aplica_funcion(t.funcion, EvaluaToken(ev, texto, corchete, 0.0)));
        }
        case Ficha::suma:
            return comprueba(ev, v + EvaluaOperando(ev, texto, t.ficha));
        case Ficha::resta:
            return comprueba(ev, v - EvaluaOperando(ev, texto, t.ficha));
        case Ficha::producto:
            return comprueba(ev, v * EvaluaOperando(ev, texto, t.ficha));
        case Ficha::cociente:
            return comprueba(ev, v / EvaluaOperando(ev, texto, t.ficha));
        case Ficha::potencia:
            return comprueba(ev, std::pow(v, EvaluaOperando(ev, texto, t.ficha)));
        default:
            return v;
    }
}

// The evaluation loop over a whole text or a bracket's contents, from 0: operands and operators in
// turn. A leading + or - applies to 0; a leading * / ^ ** and an operand right after an operand fail.
double evalua_secuencia(Evaluacion& ev, std::string_view texto) {
    double v = 0.0;
    bool hay_operando = false;
    for (;;) {
        const Token t = SiguienteToken(ev, texto);
        if (t.ficha == Ficha::fin) break;
        if (es_operando(t.ficha) && hay_operando) ev.error("Operand after operand: " + resto(texto));
        if (!es_operando(t.ficha) && !hay_operando && t.ficha != Ficha::suma && t.ficha != Ficha::resta)
            ev.error("Operator without left operand");
        v = EvaluaToken(ev, texto, t, v);
        hay_operando = true;
    }
    return v;
}

// Whether the text is "int(...)" or "nint(...)" (any case) with that bracket closing at its end.
bool entera_por_funcion(std::string_view e) {
    std::size_t inicio = 0;
    auto empieza = [&](std::string_view f) {
        if (e.size() <= f.size()) return false;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(e[i])) != f[i]) return false;
        return true;
    };
    if (empieza("int("))
        inicio = 3;
    else if (empieza("nint("))
        inicio = 4;
    else
        return false;
    int cuenta = 0;
    for (std::size_t i = inicio; i < e.size(); ++i) {
        if (e[i] == '(') ++cuenta;
        if (e[i] == ')' && --cuenta == 0) return i + 1 == e.size();
    }
    return false;
}

}  // namespace

// InterpretaFuncs = INTERPRETA FUNCioneS: evaluates an expression over the general parameters.
//   texto   [in]  any length; 1..100 characters without trailing blanks; blanks inside are removed
//   ok      [out] 1 evaluated, 0 not
//   tipo    [out] ENTE, REAL or DOBL when ok, else ALFA
//   valor   [out] the result; written whenever an evaluation ran (meaningless when it failed); untouched
//                 for a text refused before evaluation (empty, too long, ".true.", ".false.")
//   informe [in]  not 0: a failed evaluation shows "En InterpretaFuncs" (SEGUIR)
// Blocks:  reads ParamsLenguaje.
// Notes:   kind rule, later steps winning: by magnitude (above the single range DOBL, above 2147483647
//          REAL, whole ENTE, else REAL); a point in the text REAL; a REAL variable used REAL; a DOBL
//          variable used DOBL; "int(...)"/"nint(...)" spanning the whole text with a value within the
//          integer range ENTE. A result that is not finite fails.
void InterpretaFuncs(std::string_view texto, int& ok, store::Texto<4>& tipo, double& valor, int informe) {
    tipo = kAlfa;
    ok = 0;
    const std::string_view recortado = store::recorta(texto);
    if (recortado.empty() || recortado.size() > static_cast<std::size_t>(kMaxExpresion)) return;
    std::string e;
    for (const char c : recortado)
        if (c != ' ') e += c;
    if (e == ".true." || e == ".false.") return;

    Evaluacion ev;
    for (int i = 1; i <= params_lenguaje.NPARG; ++i)
        ev.tabla.push_back({params_lenguaje.NOMPARG(i).recortado(), params_lenguaje.VALPARG(i),
                            params_lenguaje.TIPPARG(i).recortado()});
    const double v = comprueba(ev, evalua_secuencia(ev, e));
    valor = v;
    if (!ev.correcta()) {
        if (informe != 0) store::AVISOS("SEGUIR", "En InterpretaFuncs");
        return;
    }
    ok = 1;
    constexpr double kMaxReal = static_cast<double>(std::numeric_limits<float>::max());
    constexpr double kMaxEntero = 2147483647.0;
    const double a = std::fabs(v);
    if (a > kMaxReal)
        tipo = kDobl;
    else if (a > kMaxEntero)
        tipo = kReal;
    else
        tipo = v == std::trunc(v) ? kEnte : kReal;
    if (e.find('.') != std::string::npos) tipo = kReal;
    if (ev.usa_real) tipo = kReal;
    if (ev.usa_dobl) tipo = kDobl;
    if (tipo != kEnte && a <= kMaxEntero && entera_por_funcion(e)) tipo = kEnte;
}

// EvaluaExpresion = EVALUA una EXPRESION: evaluates a text over the caller's names and values.
//   texto   [in]  any length, evaluated as it stands (no blank removal, no length limit, no kind rule)
//   nombres [in]  variable names (case kept, trailing blanks ignored); valores [in] their values (the
//                 shorter of the two spans counts)
//   estado  [out] "OK", or the last error ("ERROR" for a text ".true." or ".false.")
// Returns: the value; 0 for ".true." and ".false.".
double EvaluaExpresion(std::string_view texto, std::span<const store::Texto<10>> nombres,
                       std::span<const double> valores, store::Texto<255>& estado) {
    const std::string_view recortado = store::recorta(texto);
    if (recortado == ".true." || recortado == ".false.") {
        estado = "ERROR";
        return 0.0;
    }
    Evaluacion ev;
    const std::size_t n = std::min(nombres.size(), valores.size());
    for (std::size_t i = 0; i < n; ++i) ev.tabla.push_back({nombres[i].recortado(), valores[i], {}});
    const double v = comprueba(ev, evalua_secuencia(ev, texto));
    estado = ev.estado;
    return v;
}

double EvaluaExpresion(std::string_view texto, std::span<const store::Texto<10>> nombres,
                       std::span<const double> valores) {
    store::Texto<255> estado;
    return EvaluaExpresion(texto, nombres, valores, estado);
}

}  // namespace input
