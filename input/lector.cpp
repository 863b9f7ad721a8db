// input/lector.cpp: the line reader. LEELIN gives every reader of the model data file its next data
// line: it reads a record, drops the comment, spaces "=" signs, cuts the line to 100 characters, has
// DECLIN decode it and consumes by itself blank lines, assignments, list definitions and the control
// lines (IF blocks, IF..GOTO skips, DO loops, whose body is recorded and replayed pass by pass with the
// control lines in it). Called by the section, list and parameter readers; calls DECLIN, the parameter
// table and the message routines.
// Blocks: EstadoLector (all), LectorLineas (LINLEC, LINLIST, ASIGACT and en_region_saltada around its
// decodes), ParamsLenguaje (loop variables); reads Ficheros.IUENT/NFENT/IUEVD,
// ControlEjecucion.ECO; writes EstadoGeneral.IESTADO on refused control lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "input/rangos.h"
#include "platform/fileio/fileio.h"
#include "store/lineas_mensaje.h"
#include "store/store.h"

namespace input {

EstadoLector estado_lector;

void reinicia_estado_lector() {
    EstadoLector& el = estado_lector;
    el.LECACT = 1;
    el.salto_goto = 0;
    el.nniveles_if = 0;
    el.niveles_if_exceso = 0;
    el.niveles_if.fill(NivelIf{});
    el.GRABDO = 0;
    el.descarta_do = 0;
    el.do_grabados = 0;
    el.REPDO = 0;
    el.LINDO.v.fill(store::Texto<100>{});
    el.NLINDO_ARCHIVO.v.fill(0);
    el.NLINDO = 0;
    el.nbucles = 0;
    el.bucles.fill(BucleDo{});
}

namespace {

namespace msj = mensaje_lenguaje;

// A reader message: the text and the current line; an error also sets IESTADO to 1.
void avisa(std::string_view texto, bool es_error) {
    if (es_error)
        static_cast<void>(rechaza_linea({texto}));
    else
        avisa_linea({texto});
}

// The first numeric field of the current line written against a comma and a digit ("2,1E8"): the
// warning that names the field and the text of both fields with their comma; empty when there is none.
std::string coma_decimal() {
    const LectorLineas& ll = lector_lineas;
    const std::string_view linea = ll.LINLEC.vista();
    const std::vector<Campo> campos = divide_campos(linea);
    const int n = std::min(static_cast<int>(campos.size()), static_cast<int>(ll.NCAMPOS));
    for (int k = 1; k < n; ++k) {
        const std::string_view tipo = ll.TIPCAM(k).vista();
        if (tipo != kEnte && tipo != kReal && tipo != kDobl) continue;
        const Campo& este = campos[static_cast<std::size_t>(k - 1)];
        const Campo& siguiente = campos[static_cast<std::size_t>(k)];
        const auto e = static_cast<std::size_t>(este.ultima);
        if (linea[e] != ',' || siguiente.primera != este.ultima + 2 || linea[e + 1] < '0' ||
            linea[e + 1] > '9')
            continue;
        return std::string(msj::kComaDecimal) + std::to_string(k) + ": " +
               std::string(linea.substr(static_cast<std::size_t>(este.primera - 1),
                                        static_cast<std::size_t>(siguiente.ultima - este.primera + 1)));
    }
    return {};
}

// LECACT from the skip, the IF levels and the levels past the limit.
void actualiza_lecact() {
    const EstadoLector& el = estado_lector;
    const bool activo =
        el.salto_goto == 0 && el.niveles_if_exceso == 0 &&
        (el.nniveles_if == 0 || el.niveles_if[static_cast<std::size_t>(el.nniveles_if - 1)].activa);
    estado_lector.LECACT = activo ? 1 : 0;
}

// Decodes the current line: assignments and list definitions only where lines are read.
void decodifica() {
    LectorLineas& ll = lector_lineas;
    const std::int32_t asigact = ll.ASIGACT, saltada = ll.en_region_saltada;
    ll.ASIGACT = estado_lector.LECACT;
    ll.en_region_saltada = estado_lector.LECACT != 0 ? 0 : 1;
    DECLIN();
    ll.ASIGACT = asigact;
    ll.en_region_saltada = saltada;
}

bool campo_empieza(int k, std::string_view palabra, std::size_t n) {
    const LectorLineas& ll = lector_lineas;
    return k <= ll.NCAMPOS && store::iguales_k(ll.TXT80CAM(k).vista(), palabra, n);
}

// cond: field 2 op field 4 on the single values; op of field 3: ">=", "<=", "/=", else by its first
// character "<", "=", ">"; any other operator is false.
bool condicion() {
    const LectorLineas& ll = lector_lineas;
    const float a = ll.RVALCAM(2), b = ll.RVALCAM(4);
    const std::string_view op = ll.TXT80CAM(3).vista();
    if (op.starts_with(">=")) return a >= b;
    if (op.starts_with("<=")) return a <= b;
    if (op.starts_with("/=")) return !(a == b);
    switch (op[0]) {
        case '<':
            return a < b;
        case '=':
            return a == b;
        case '>':
            return a > b;
        default:
            return false;
    }
}

// Truncates the IF levels to those open when a loop started.
void cierra_niveles_if(int niveles) {
    EstadoLector& el = estado_lector;
    el.nniveles_if = std::min(el.nniveles_if, niveles);
    el.niveles_if_exceso = 0;
    actualiza_lecact();
}

// Ends the innermost loop: its variable leaves the table; the replay goes on with the enclosing loop
// (whose position stands at this loop's ENDDO), or with the file.
void termina_bucle() {
    EstadoLector& el = estado_lector;
    const BucleDo& b = el.bucles[static_cast<std::size_t>(el.nbucles - 1)];
    cierra_niveles_if(b.niveles_if);
    BorParamG(b.NOMDO.vista());
    --el.nbucles;
    if (el.nbucles == 0) el.REPDO = 0;
}

// Ends the pass of the innermost loop: the next value, or the end of the loop.
void fin_pasada(bool al_final_del_cuerpo) {
    EstadoLector& el = estado_lector;
    BucleDo& b = el.bucles[static_cast<std::size_t>(el.nbucles - 1)];
    if (al_final_del_cuerpo && el.nniveles_if > b.niveles_if) avisa(msj::kIfAbiertoEnDo, false);
    cierra_niveles_if(b.niveles_if);
    const std::int64_t siguiente = std::int64_t{b.IVALPAS} + b.IPASDO;
    const bool acabado = (b.IPASDO > 0 && siguiente > b.IFINDO) || (b.IPASDO < 0 && siguiente < b.IFINDO);
    if (acabado) {
        termina_bucle();
        return;
    }
    b.IVALDO = static_cast<std::int32_t>(siguiente);
    b.ILINDO = b.inicio - 1;
}

// Ends every pass whose last body line has been taken.
void cierra_pasadas() {
    EstadoLector& el = estado_lector;
    while (el.nbucles > 0) {
        const BucleDo& b = el.bucles[static_cast<std::size_t>(el.nbucles - 1)];
        if (b.ILINDO < b.fin) return;
        fin_pasada(true);
    }
}

// Checks the DO line of the current line and, when it is accepted, enters its variable in the
// parameter table and fills `bucle` (not its body). Returns the refusal message, empty when accepted.
// cuerpo_vacio: the body is known to be empty (nested loops).
std::string_view acepta_do(BucleDo& bucle, bool cuerpo_vacio) {
    const LectorLineas& ll = lector_lineas;
    const EstadoLector& el = estado_lector;
    auto numerico = [&](int k) {
        return ll.TIPCAM(k) == kEnte || ll.TIPCAM(k) == kReal || ll.TIPCAM(k) == kDobl;
    };
    if (ll.NCAMPOS < 4 || ll.NCAMPOS > 5 || !numerico(3) || !numerico(4) || (ll.NCAMPOS == 5 && !numerico(5)))
        return msj::kDoMalFormado;
    const std::string_view nombre = ll.TXT80CAM(2).recortado();
    int hallado = 0, indice = 0;
    store::Texto<4> tipo;
    double valor = 0.0;
    BusParamG(nombre, hallado, indice, tipo, valor);
    if (hallado != 0 && nombre.size() <= 8) return msj::kDoVariableDefinida;
    if (ll.TIPCAM(2) != kAlfa || nombre.size() > 8) return msj::kDoMalFormado;
    const std::int32_t paso = ll.NCAMPOS == 5 ? ll.IVALCAM(5) : 1;
    if (paso == 0) return msj::kDoPasoCero;
    const std::int64_t recorrido = std::int64_t{ll.IVALCAM(4)} - ll.IVALCAM(3);
    if ((recorrido > 0) == (paso > 0) && recorrido / paso + 1 > kMaxPasadasDo) return msj::kDoPasadas;
    if (el.nbucles >= kMaxBuclesDo) return msj::kDoProfundo;
    if (cuerpo_vacio) return msj::kDoVacio;
    if (anade_parametro(nombre, kEnte, ll.IVALCAM(3)) != 0) return msj::kDoTablaLlena;
    bucle = BucleDo{};
    bucle.IVALDO = ll.IVALCAM(3);
    bucle.IFINDO = ll.IVALCAM(4);
    bucle.IPASDO = paso;
    bucle.IVALPAS = bucle.IVALDO;
    bucle.IPARDO = params_lenguaje.NPARG;
    bucle.NOMDO = nombre;
    bucle.niveles_if = el.nniveles_if;
    return {};
}

// A DO line read from the file: the recording of its body starts (a refused loop's body is dropped).
void inicia_do() {
    EstadoLector& el = estado_lector;
    el.GRABDO = 1;
    el.do_grabados = 0;
    el.NLINDO = 0;
    el.REPDO = 0;
    BucleDo bucle;
    if (const std::string_view rechazo = acepta_do(bucle, false); !rechazo.empty()) {
        avisa(rechazo, true);
        el.descarta_do = 1;
        return;
    }
    el.descarta_do = 0;
    el.bucles[0] = bucle;
    el.nbucles = 1;
}

// Clase of a recorded line for the matching of DO and ENDDO: 1 a DO line, -1 an ENDDO line, else 0.
int clase_grabada(std::string_view linea) {
    const std::vector<Campo> campos = divide_campos(linea);
    if (campos.empty()) return 0;
    const std::string_view primero = linea.substr(static_cast<std::size_t>(campos[0].primera - 1));
    if (store::iguales_k(primero, "ENDDO", 5)) return -1;
    if (store::iguales_k(primero, "DO", 2)) return 1;
    return 0;
}

// A DO line met in a replayed body: the nested loop runs on the lines up to its matching ENDDO, over
// which the enclosing loop then goes on.
void inicia_do_anidado() {
    EstadoLector& el = estado_lector;
    BucleDo& padre = el.bucles[static_cast<std::size_t>(el.nbucles - 1)];
    const int linea_do = padre.ILINDO;
    int enddo = 0;
    for (int i = linea_do + 1, abiertos = 0; i <= padre.fin && enddo == 0; ++i) {
        const int clase = clase_grabada(el.LINDO(i).vista());
        if (clase == -1 && abiertos == 0) enddo = i;
        abiertos += clase;
    }
    VERIFICA(enddo != 0, "a recorded DO line has its ENDDO in the body");
    padre.ILINDO = enddo;
    BucleDo bucle;
    if (const std::string_view rechazo = acepta_do(bucle, enddo == linea_do + 1); !rechazo.empty()) {
        avisa(rechazo, true);
        return;
    }
    bucle.inicio = linea_do + 1;
    bucle.fin = enddo - 1;
    bucle.ILINDO = linea_do;
    el.bucles[static_cast<std::size_t>(el.nbucles)] = bucle;
    ++el.nbucles;
}

// Opens an IF block (its condition only where lines are read).
void abre_if() {
    EstadoLector& el = estado_lector;
    if (el.niveles_if_exceso > 0 || el.nniveles_if == kMaxNivelesIf) {
        if (el.niveles_if_exceso == 0) avisa(msj::kIfProfundo, true);
        ++el.niveles_if_exceso;
    } else {
        const bool activa = el.LECACT != 0 && condicion();
        el.niveles_if[static_cast<std::size_t>(el.nniveles_if)] = {el.LECACT, activa ? 1 : 0, activa ? 1 : 0};
        ++el.nniveles_if;
    }
    actualiza_lecact();
}

// ELSEIF (con_condicion) or ELSE on the innermost IF block.
void otra_rama(bool con_condicion) {
    EstadoLector& el = estado_lector;
    if (el.niveles_if_exceso > 0) return;
    if (el.nniveles_if == 0) {
        avisa(msj::kElseSinIf, true);
        return;
    }
    NivelIf& nivel = el.niveles_if[static_cast<std::size_t>(el.nniveles_if - 1)];
    const bool activa = nivel.padre_activo != 0 && nivel.tomada == 0 && (!con_condicion || condicion());
    nivel.activa = activa ? 1 : 0;
    if (activa) nivel.tomada = 1;
    actualiza_lecact();
}

void cierra_if() {
    EstadoLector& el = estado_lector;
    if (el.niveles_if_exceso > 0)
        --el.niveles_if_exceso;
    else if (el.nniveles_if == 0)
        avisa(msj::kEndifSinIf, true);
    else
        --el.nniveles_if;
    actualiza_lecact();
}

// Applies the control line that the current line is, if any; true when it was one (never delivered).
bool linea_de_control(bool en_repeticion) {
    const LectorLineas& ll = lector_lineas;
    EstadoLector& el = estado_lector;
    const bool es_if = campo_empieza(1, "IF", 2);
    if (es_if && campo_empieza(5, "GOTO", 4)) {
        if (el.LECACT != 0 && condicion()) {
            el.salto_goto = 1;
            actualiza_lecact();
        }
        return true;
    }
    if (ll.IVALCAM(1) == -1 && campo_empieza(2, "CONTINUE", 8)) {
        el.salto_goto = 0;
        actualiza_lecact();
        return true;
    }
    if (el.salto_goto != 0) return false;
    if (es_if && campo_empieza(5, "THEN", 4)) {
        abre_if();
        return true;
    }
    if (campo_empieza(1, "ELSEIF", 6) && campo_empieza(5, "THEN", 4)) {
        otra_rama(true);
        return true;
    }
    if (ll.NCAMPOS == 1 && campo_empieza(1, "ELSE", 4)) {
        otra_rama(false);
        return true;
    }
    if (campo_empieza(1, "ENDIF", 5)) {
        cierra_if();
        return true;
    }
    if (el.LECACT != 0 && campo_empieza(1, "DO", 2)) {
        if (en_repeticion)
            inicia_do_anidado();
        else
            inicia_do();
        return true;
    }
    return false;
}

// One line of the replayed body: 0 delivered, 1 consumed.
int linea_repetida() {
    LectorLineas& ll = lector_lineas;
    EstadoLector& el = estado_lector;
    BucleDo& b = el.bucles[static_cast<std::size_t>(el.nbucles - 1)];
    if (b.ILINDO < b.inicio) b.IVALPAS = b.IVALDO;
    params_lenguaje.VALPARG(b.IPARDO) = b.IVALPAS;
    ++b.ILINDO;
    ll.LINLEC = el.LINDO(b.ILINDO).vista();
    ll.NLINEA = el.NLINDO_ARCHIVO(b.ILINDO);
    ll.LINLIST = 0;
    decodifica();
    const bool consumida = ll.LINCONS == 1 || ll.LINLIST == 1 || linea_de_control(true) || el.LECACT == 0;
    int resultado = 1;
    if (!consumida) {
        if (campo_empieza(1, "EXIT", 4))
            termina_bucle();
        else if (campo_empieza(1, "CYCLE", 5))
            fin_pasada(false);
        else if (campo_empieza(1, "ENDDO", 5))
            avisa(msj::kEnddoSinDo, true);
        else
            resultado = 0;
    }
    cierra_pasadas();
    return resultado;
}

// The recording of a loop body takes the prepared current line.
void graba_linea() {
    EstadoLector& el = estado_lector;
    const LectorLineas& ll = lector_lineas;
    const std::string_view linea = ll.LINLEC.vista();
    const std::vector<Campo> campos = divide_campos(linea);
    if (campos.empty()) return;
    if (linea[static_cast<std::size_t>(campos[0].primera - 1)] == '"' &&
        campos[0].ultima - campos[0].primera < 2)
        return;
    const int clase = clase_grabada(linea);
    if (clase == -1 && el.do_grabados == 0) {
        el.GRABDO = 0;
        if (el.descarta_do != 0) {
            el.descarta_do = 0;
            return;
        }
        if (el.NLINDO == 0) {
            avisa(msj::kDoVacio, true);
            termina_bucle();
            return;
        }
        BucleDo& b = el.bucles[0];
        b.inicio = 1;
        b.fin = el.NLINDO;
        b.ILINDO = 0;
        el.REPDO = 1;
        return;
    }
    el.do_grabados += clase;
    if (el.descarta_do != 0) return;
    if (el.NLINDO == kMaxLineasDo) {
        avisa(msj::kDoLargo, true);
        termina_bucle();
        el.descarta_do = 1;
        return;
    }
    ++el.NLINDO;
    el.LINDO(el.NLINDO) = linea;
    el.NLINDO_ARCHIVO(el.NLINDO) = ll.NLINEA;
}

// Steps 3 to 5 of the reading: the record without its comment and with blanks around "=".
std::string prepara(std::string_view registro) {
    const std::size_t L = store::recorta(registro).size();
    const std::string_view texto = registro.substr(0, std::min(L, registro.find('!')));
    if (texto.find('=') == std::string_view::npos) return std::string(texto);
    std::string r;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '=') {
            r += c;
            continue;
        }
        if (i > 0 && std::string_view(" ></").find(texto[i - 1]) == std::string_view::npos) r += ' ';
        r += '=';
        if (store::caracter(registro, i + 1) != ' ') r += ' ';
    }
    if (r.size() > static_cast<std::size_t>(kLongitudRegistro)) r.resize(kLongitudRegistro);
    return r;
}

// The end of the file: the message, the warnings of open blocks and a clean control state.
void fin_de_archivo() {
    const EstadoLector& el = estado_lector;
    store::avisos_lineas(
        "SEGUIR",
        {"Fin de archivo de datos de lectura. Unidad:" + fileio::edita_i(store::ficheros.IUENT, 6),
         "archivo: " + std::string(store::ficheros.NFENT.recortado()),
         "Linea:   " + std::string(lector_lineas.LINLEC.vista())},
        80);
    const bool abierto =
        el.GRABDO != 0 || el.nniveles_if > 0 || el.niveles_if_exceso > 0 || el.salto_goto != 0;
    if (!abierto) return;
    if (el.GRABDO != 0) avisa(msj::kFinEnDo, false);
    if (el.nniveles_if > 0 || el.niveles_if_exceso > 0) avisa(msj::kFinEnIf, false);
    if (el.salto_goto != 0) avisa(msj::kFinEnGoto, false);
    while (estado_lector.nbucles > 0) termina_bucle();
    reinicia_estado_lector();
}

}  // namespace

// LEELIN = LEE LINea: the next data line of the model data file.
// Blocks:  see the file header.
// Returns: 0 a data line stands in LINLEC with its fields decoded; 1 the end of the file (message
//          "Fin de archivo de datos de lectura", warnings for an IF, DO or GOTO left open, after which
//          the control state is clean) or a read error (no message).
// Notes:   ECO on: every record read is written to the evolution file and shown (SEGUIR) first. A
//          prepared line over 100 characters: warning (ATENCION_NoA) and its first 100 are kept.
//          Inside a replayed body EXIT ends the loop and CYCLE the pass; elsewhere they are data.
int LEELIN() {
    LectorLineas& ll = lector_lineas;
    EstadoLector& el = estado_lector;
    ll.fin_de_archivo = 0;
    for (;;) {
        if (el.REPDO != 0) {
            if (linea_repetida() == 0) return 0;
            continue;
        }
        ll.LINLIST = 0;
        store::Texto<kLongitudRegistro> registro;
        const int estado = fileio::lee_registro(store::ficheros.IUENT, registro.datos());
        if (estado == fileio::kFinFichero) {
            fin_de_archivo();
            ll.fin_de_archivo = 1;
            return 1;
        }
        if (estado != 0) return 1;
        if (store::control_ejecucion.ECO != 0) {
            if (store::ficheros.IUEVD > 0)
                (void)fileio::escribe_libre(store::ficheros.IUEVD, {registro.vista()});
            store::AVISOS("SEGUIR", registro.vista());
        }
        const std::string preparada = prepara(registro.vista());
        ll.LINLEC = preparada;
        ll.NLINEA = static_cast<std::int32_t>(fileio::registro_leido(store::ficheros.IUENT));
        if (store::recorta(preparada).size() > static_cast<std::size_t>(kLongitudLinea)) {
            const std::string_view usada = std::string_view(preparada).substr(0, kLongitudLinea);
            store::avisos_lineas("ATENCION_NoA",
                                 {"Linea de más de " + fileio::edita_i(kLongitudLinea, 3) + " caracteres",
                                  "Se utilizan los " + fileio::edita_i(kLongitudLinea, 3) + " primeros:",
                                  usada, std::string_view(preparada).substr(kLongitudLinea)},
                                 80);
        }
        if (el.GRABDO != 0) {
            graba_linea();
            continue;
        }
        decodifica();
        if (ll.TIPCAM(1) == kComn) continue;
        if (ll.LINCONS == 1 || ll.LINLIST == 1) continue;
        if (linea_de_control(false)) continue;
        if (el.LECACT == 0) continue;
        if (campo_empieza(1, "ENDDO", 5)) {
            avisa(msj::kEnddoSinDo, true);
            continue;
        }
        if (const std::string coma = coma_decimal(); !coma.empty()) avisa(coma, false);
        return 0;
    }
}

// linea_leida: "Línea N: " (N the current line's number in its file; "Línea: " when unknown) and the
// current line without trailing blanks.
std::string linea_leida() {
    const LectorLineas& ll = lector_lineas;
    if (ll.fin_de_archivo != 0) return std::string(msj::kFinDentroDeSeccion);
    return linea_numerada(ll.NLINEA, ll.LINLEC.vista());
}

// avisa_linea: the lines, then the current line as read, as one message (SEGUIR, 80 columns: each
// line wrapped at the 79 shown); at most six lines before the current one.
void avisa_linea(std::initializer_list<std::string_view> lineas) {
    const std::string leida = linea_leida();
    std::vector<std::string_view> texto(lineas.begin(),
                                        lineas.begin() + std::min<std::size_t>(lineas.size(), 6));
    texto.push_back(leida);
    store::avisos_lineas("SEGUIR", texto, 80);
}

// rechaza_linea: avisa_linea and IESTADO := 1; returns 1.
int rechaza_linea(std::initializer_list<std::string_view> lineas) {
    avisa_linea(lineas);
    store::estado_general.IESTADO = 1;
    return 1;
}

int campo_no_numerico(int desde, int hasta) {
    const LectorLineas& ll = lector_lineas;
    for (int k = std::max(desde, 1); k <= std::min(hasta, static_cast<int>(ll.NCAMPOS)); ++k) {
        const std::string_view tipo = ll.TIPCAM(k).vista();
        if (tipo != kEnte && tipo != kReal && tipo != kDobl) return k;
    }
    return 0;
}

// comprueba_numeros: the fields a section reader takes as numbers: a word, a malformed number or a
// number past the decoder's range (which the decoder turns into 0) or larger in magnitude than mayor
// there is refused with its field and its text; the section's error path that follows shows the line as
// read (linea_leida, line number included).
// Blocks:  reads LectorLineas; IESTADO := 1 on a refusal.
// Returns: 0 every field of desde..min(hasta, NCAMPOS) is a number within range; 1 after the message
//          (SEGUIR).
int comprueba_numeros(int desde, int hasta, double mayor) {
    const LectorLineas& ll = lector_lineas;
    int k = campo_no_numerico(desde, hasta);
    std::string_view mensaje = msj::kNoNumerico;
    for (int j = std::max(desde, 1); k == 0 && j <= std::min(hasta, static_cast<int>(ll.NCAMPOS)); ++j)
        if (ll.fuera_de_rango(j) != 0 || !(std::abs(ll.DVALCAM(j)) <= mayor)) {
            k = j;
            mensaje = msj::kFueraDeRango;
        }
    if (k == 0) return 0;
    store::AVISOS("SEGUIR",
                  std::string(mensaje) + std::to_string(k) + ": " + std::string(ll.TXT80CAM(k).recortado()));
    store::estado_general.IESTADO = 1;
    return 1;
}

}  // namespace input
