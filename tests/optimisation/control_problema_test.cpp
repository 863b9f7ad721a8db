// The problem-control block: a table of model files -> the fields of ControlProblema, the working mode,
// the state word, the messages shown (several invalid fields reported in one load, each naming its
// keyword and its line) and the unit labels.
#include <gtest/gtest.h>

#include <string>

#include "input/archivos_texto.h"
#include "optimisation/problem/problema.h"
#include "store/store.h"
#include "tests/optimisation/problema_prueba.h"

namespace {

using prueba::Lineas;

// What a load leaves; the member initialisers are the start values of a model load.
struct Esperado {
    // A row of the table names only the fields its model changes, and its designated initialisers
    // must keep the order of declaration used here.
    std::string idpr = "PONTREK", titu = "", idpu = "TOEF", tipp = "PROP", id_mod = "********",
                tipej = "AMEF", tipest = "EE_NR", paef = "KORV", sisuni = "SI";
    // DISE for the design runs; ANAL for AMEF and also for OPT_ISO, although that word begins with
    // OPT. A refused word still leads to a mode: OPTIMA leaves DISE.
    std::string modo = "ANAL";
    // 0 after an accepted block, 1 after a refusal or when no block is found.
    int estado = 0;
    // A refused SISUNI sets no label either, so the earlier one stays. Among the accepted systems,
    // cmkp gives kp*cm and mmkN gives kN*mm.
    std::string momento = "N*m";  // moment label ("kN*m" before the load: kept when not set)
    Lineas avisos{};              // every line the warnings file shows, in order
};

// Expected when the header is absent, has an extra letter or follows another word on its line. A
// comment after the header does no harm.
const Lineas kSinControl = {"No hay instrucción *CONTROL DEL PROBLEMA"};

// The last line of each refusal: the block's line that gave the setting, as read.
std::string linea(const std::string& texto) { return "Línea: " + texto; }

// The first argument is the value padded with blanks to eight characters and in the case in which
// it was written, so amef is shown with four blanks after it. The second is the whole line of the
// block, leading blank included.
Lineas ejecucion_no_valida(const std::string& tipej8, const std::string& texto) {
    return {"** ERROR ** en PARÁMETROS DE CONTROL",
            "            Tipo de ejecución (TIPEJ): " + tipej8 + " no válida",
            "            Tipo válido para análisis: AMEF",
            "            Tipos válidos para optimización: OPTIM, OPTCON, TEST, VDISC, VINT",
            "                                             OPTIMI, VDISCI, OPT_AG, OPT_ISO",
            linea(texto)};
}
// The whole word must match: EE_NRX is refused although it begins with the valid EE_NR, and EP is
// refused although valid words begin with it.
Lineas estructura_no_valida(const std::string& tipest8, const std::string& texto) {
    return {"** ERROR ** Tipo de estructura (TIPEST): " + tipest8 + " no válido",
            "            Tipos válidos: EP_NA_XY EP_NA_XZ EP_NA_YZ",
            "                           EP_NR_XY EP_NR_XZ EP_NR_YZ",
            "                           EM_NR_XY EM_NR_XZ EM_NR_YZ",
            "                           EE_NA    EE_NR",
            "                           EP_EF_XY",
            linea(texto)};
}
// The value is four characters wide and case counts: korv is refused. Unlike TIPEJ, the field
// keeps the lower-case word afterwards.
Lineas programa_no_valido(const std::string& paef4, const std::string& texto) {
    return {"** ERROR ** Programa de análisis (PAEF): " + paef4 + " no válido",
            "            Programa válido: KORV", linea(texto)};
}
// The refused word stays in the field, so the cgs row expects SISUNI to hold cgs while the message
// shows it padded to four characters.
Lineas sistema_no_valido(const std::string& sisuni4, const std::string& texto) {
    return {"Sistema de unidades (SISUNI): " + sisuni4 + " no válido",
            "Sistemas válidos: SI mkp cmkp mt mkN US-B", linea(texto)};
}
// Case counts here too: DOF loads with state 0, while dof is refused and remains in TIPP_OPT as
// written.
Lineas optimizacion_no_valida(const std::string& tipp4, const std::string& texto) {
    return {"** ERROR ** Tipo de optimización (TIPP_OPT): " + tipp4 + " no válido",
            "            Tipos válidos: PROP (propiedades), DOF (diseño de forma)", linea(texto)};
}
// Keeps the order of its arguments, which matters because the warnings are compared line by line:
// TIPEJ, TIPEST, PAEF, then SISUNI.
Lineas junta(std::initializer_list<Lineas> partes) {
    Lineas r;
    for (const Lineas& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// A model file whose problem-control block holds the lines given.
Lineas modelo(const Lineas& claves, const std::string& cabecera = "*PARAMETROS_CONTROL_PROBLEMA") {
    Lineas r{"! modelo de prueba", cabecera};
    r.insert(r.end(), claves.begin(), claves.end());
    // The lines after *FIN stand for the rest of a model and must not be read as settings. The
    // OPT_ISO row builds its file by hand to end the block with EOF instead.
    r.insert(r.end(), {"*FIN", " 1  0.0  0.0", " 2  5.0  0.0"});
    return r;
}

using LecParamsCP = prueba::PruebaProblema;

TEST_F(LecParamsCP, BloquesDeControl) {
    struct Caso {
        const char* id;
        Lineas archivo;
        Esperado e;
    };
    // The first rows test how the header is recognised, the middle ones accepted and refused
    // values of each keyword, and the last one four refusals in a single load. There two settings
    // share each line, so two messages quote the same line of the file.
    const Caso casos[] = {
        {"sin bloque", {"*FIN", " 1  0.0  0.0"}, {.estado = 1, .momento = "kN*m", .avisos = kSinControl}},
        {"cabecera que no es la palabra entera",
         modelo({" TIPEJ = OPTIM"}, "*CONTROL DEL PROBLEMAS"),
         {.estado = 1, .momento = "kN*m", .avisos = kSinControl}},
        {"cabecera tras otra palabra",
         modelo({" TIPEJ = OPTIM"}, "NOTA *CONTROL DEL PROBLEMA"),
         {.estado = 1, .momento = "kN*m", .avisos = kSinControl}},
        {"cabecera con comentario",
         modelo({" TIPEJ = OPTIM"}, "*CONTROL DEL PROBLEMA  ! datos"),
         {.tipej = "OPTIM", .modo = "DISE"}},
        {"completo",
         modelo({" IDPR = PORTICO1  TITU = \"Pórtico de dos vanos\"", " IDPU = CIM2  TIPP_OPT = PROP",
                 " ID_MOD = PA000001", " TIPEJ = OPTIM  TIPEST = EP_NR_XY", " PAEF = KORV  SISUNI = cmkp"}),
         {.idpr = "PORTICO1",
          .titu = "Pórtico de dos vanos",
          .idpu = "CIM2",
          .tipp = "PROP",
          .id_mod = "PA000001",
          .tipej = "OPTIM",
          .tipest = "EP_NR_XY",
          .sisuni = "cmkp",
          .modo = "DISE",
          .momento = "kp*cm"}},
        {"solo el titulo", modelo({" TITU = \"Celosía\""}), {.titu = "Celosía"}},
        {"otra cabecera, isolineas sobre un modelo de analisis",
         {"*CONTROL DEL PROBLEMA", " TIPEJ = OPT_ISO", "EOF"},
         {.tipej = "OPT_ISO"}},
        {"algoritmo genetico", modelo({" TIPEJ = OPT_AG"}), {.tipej = "OPT_AG", .modo = "DISE"}},
        {"VDISC_RU aceptado", modelo({" TIPEJ = VDISC_RU"}), {.tipej = "VDISC_RU", .modo = "DISE"}},
        {"ejecucion en minusculas",
         modelo({" TIPEJ = amef"}),
         {.estado = 1, .avisos = ejecucion_no_valida("amef    ", " TIPEJ = amef")}},
        {"diseno de forma", modelo({" TIPP_OPT = DOF"}), {.tipp = "DOF"}},
        {"diseno de forma en minusculas",
         modelo({" TIPP_OPT = dof"}),
         {.tipp = "dof", .estado = 1, .avisos = optimizacion_no_valida("dof ", " TIPP_OPT = dof")}},
        {"tipo de optimizacion desconocido",
         modelo({" TIPP_OPT = SECC"}),
         {.tipp = "SECC", .estado = 1, .avisos = optimizacion_no_valida("SECC", " TIPP_OPT = SECC")}},
        {"EE_NA aceptado", modelo({" TIPEST = EE_NA"}), {.tipest = "EE_NA"}},
        {"EE_NR con una letra mas",
         modelo({" TIPEST = EE_NRX"}),
         {.tipest = "EE_NRX", .estado = 1, .avisos = estructura_no_valida("EE_NRX  ", " TIPEST = EE_NRX")}},
        {"mmkN aceptado", modelo({" SISUNI = mmkN"}), {.sisuni = "mmkN", .momento = "kN*mm"}},
        {"cmkN rechazado",
         modelo({" SISUNI = cmkN"}),
         {.sisuni = "cmkN",
          .estado = 1,
          .momento = "kN*m",
          .avisos = sistema_no_valido("cmkN", " SISUNI = cmkN")}},
        {"programa en minusculas",
         modelo({" PAEF = korv"}),
         {.paef = "korv", .estado = 1, .avisos = programa_no_valido("korv", " PAEF = korv")}},
        {"cuatro errores en una carga",
         modelo({" TIPEJ = OPTIMA  TIPEST = EP", " PAEF = ANSY  SISUNI = cgs"}),
         {.tipej = "OPTIMA",
          .tipest = "EP",
          .paef = "ANSY",
          .sisuni = "cgs",
          .modo = "DISE",
          .estado = 1,
          .momento = "kN*m",
          .avisos = junta({ejecucion_no_valida("OPTIMA  ", " TIPEJ = OPTIMA  TIPEST = EP"),
                           estructura_no_valida("EP      ", " TIPEJ = OPTIMA  TIPEST = EP"),
                           programa_no_valido("ANSY", " PAEF = ANSY  SISUNI = cgs"),
                           sistema_no_valido("cgs ", " PAEF = ANSY  SISUNI = cgs")})}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Rows expect start values for whatever they do not set, so nothing from the row before
        // may remain.
        reinicia_fila();
        // Set after the reset, which could otherwise undo it. The text differs from the label of
        // every system accepted in the table, so a label that was not set can be told from one
        // that was.
        store::control_problema.etiquetas.ETQ_MOM = "kN*m";  // left by an earlier model
        prueba::carga_modelo(carpeta_, c.archivo);
        // Neither 0 nor 1, so the check below shows that LecParamsCP writes the state word itself,
        // on success as well as on refusal.
        store::estado_general.IESTADO = 5;

        problema::LecParamsCP();

        const store::ControlProblema& cp = store::control_problema;
        const Esperado& e = c.e;
        EXPECT_EQ(cp.IDPR.recortado(), e.idpr);
        EXPECT_EQ(cp.TITU.recortado(), e.titu);
        EXPECT_EQ(cp.IDPU.recortado(), e.idpu);
        EXPECT_EQ(cp.TIPP_OPT.recortado(), e.tipp);
        EXPECT_EQ(cp.ID_MOD.recortado(), e.id_mod);
        EXPECT_EQ(cp.TIPEJ.recortado(), e.tipej);
        EXPECT_EQ(cp.TIPEST.recortado(), e.tipest);
        EXPECT_EQ(cp.PAEF.recortado(), e.paef);
        EXPECT_EQ(cp.SISUNI.recortado(), e.sisuni);
        EXPECT_EQ(store::estado_general.MODOTRAB.vista(), e.modo);
        EXPECT_EQ(store::estado_general.IESTADO, e.estado);
        EXPECT_EQ(cp.etiquetas.ETQ_MOM.recortado(), e.momento);
        // The full list is compared, so a missing, extra or misplaced line fails the row.
        EXPECT_EQ(prueba::mostradas(avs()), e.avisos);
        // The array that holds the block must be gone after the load, also when a field was
        // refused or no block was found.
        EXPECT_FALSE(store::EXISTE_B(input::kBloque));
        // Refusals of settings belong in the warnings file; the error log stays empty even in the
        // rows that end with state 1.
        EXPECT_TRUE(err().empty());
    }
}

// The execution type is checked as written and stored upper-cased afterwards.
TEST_F(LecParamsCP, EjecucionEnMayusculasTrasComprobarla) {
    prueba::carga_modelo(carpeta_, modelo({" TIPEJ = opt_iso"}));
    problema::LecParamsCP();
    // The lower-case word is refused although its upper-case form is valid, which shows that the
    // check comes before the conversion.
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(store::control_problema.TIPEJ.recortado(), "OPT_ISO");
    EXPECT_EQ(store::estado_general.MODOTRAB.vista(), "ANAL");
}

// The messages window gets the SEGUIR and ATENCION lines; the _NoA ones stay out of it.
TEST_F(LecParamsCP, VentanaDeMensajes) {
    std::string ventana;
    // The bar closes each message, so a search cannot match text that runs across two of them.
    store::ganchos.EscribeVentanaAvisos = [&](std::string_view t) { ventana += std::string(t) + "|"; };
    // All four settings are wrong, so each kind of refusal is raised in one load and a message
    // absent from the window was held back, not skipped.
    prueba::carga_modelo(carpeta_, modelo({" TIPEJ = X  TIPEST = Y  PAEF = Z  SISUNI = W"}));
    problema::LecParamsCP();
    EXPECT_NE(ventana.find("Tipo de ejecución (TIPEJ): X"), std::string::npos);
    EXPECT_NE(ventana.find("Programa de análisis (PAEF): Z"), std::string::npos);
    // These two refusals are raised as well, but only the warnings file shows them.
    EXPECT_EQ(ventana.find("Tipo de estructura"), std::string::npos);
    EXPECT_EQ(ventana.find("Sistema de unidades"), std::string::npos);
}

}  // namespace
