// Tests of optimisation/heuristic/isolines/ajustes_iso.cpp: the group OPTIMISO read from model files
// (defaults, the echo in the group's order, the read-error and end-of-file messages with their status,
// the refused settings), and the isoline reset at a model load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "input/lenguaje.h"
#include "model/model.h"
#include "optimisation/heuristic/heuristic.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using analysis::params_isolineas;
using prueba::Lineas;

class LecOptimIso : public prueba::PruebaDiseno {
  protected:
    static constexpr int kUnidadEvd = 65;
    void SetUp() override {
        PruebaDiseno::SetUp();
        ASSERT_EQ(fileio::abre(kUnidadEvd, carpeta_.archivo("prueba.evd"), fileio::Forma::formateado,
                               fileio::Estado::unknown),
                  0);
        store::ficheros.IUEVD = kUnidadEvd;
    }
    // Reads the group from a model file of these lines after a control block; returns the status.
    std::int32_t lee(const Lineas& lineas, std::string_view aviso = "SI") {
        Lineas m{"*CONTROL DEL PROBLEMA", "TIPEJ = OPT_ISO", "*FIN"};
        m.insert(m.end(), lineas.begin(), lineas.end());
        modelo(m);
        std::int32_t estado = 99;
        heuristica::LecOptimIso(estado, aviso);
        return estado;
    }
    [[nodiscard]] Lineas evd_ya() const {
        fileio::vacia_todo();
        return prueba::lee_lineas(carpeta_.ruta() / "prueba.evd");
    }
    [[nodiscard]] bool mostrado(std::string_view linea) const { return prueba::muestra(avs_ya(), linea); }
};

// Every key and its default, in the group's order, as the echo writes them.
const Lineas kEcoPorDefecto = {"&OPTIMISO",
                               " FACEMIN = 1.0E-06,",
                               " EGAUSS = F,",
                               " PROMREF = 'MPS',",
                               " DIBISO = F,",
                               " DIBMATERIAL = F,",
                               " CRECER = F,",
                               " IMAGENESOPTIMISO = T,",
                               " INCREPVALS = 1,",
                               " INCREPMATE = 10,",
                               " INCREPREDV = 10,",
                               " FUNREF = 'medVRef',",
                               " REFISO = 'TEVM-VMN',",
                               " FACMINREF = 0.1,",
                               " FACMAXREF = 10.0,",
                               " FACINCVALREF = 0.01,",
                               " MITER = 500,",
                               " MAXCAMBIO = 2.5,",
                               " MAXREDV = 99.9,",
                               " FRACR = 0.75,",
                               " NUMITERR = 501,",
                               " MAXINCREDV = 1.0,",
                               " MITERREDV = 10,",
                               " MITERC = 10,",
                               " INCREDVA = T,",
                               " FACITERREDV = 1.0,",
                               " PORFILT = 99.0,",
                               " NDIVH = 100,",
                               " NUTEER = 9,",
                               " REPFICT = F,",
                               " PGNUDOREF = 'NudoRef',",
                               " /"};

TEST_F(LecOptimIso, ValoresPorDefectoYEcoEnElOrdenDelGrupo) {
    params_isolineas.MITER = 7;  // a value of an earlier model does not survive
    EXPECT_EQ(lee({"&OPTIMISO /"}), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(evd_ya(), kEcoPorDefecto);
    EXPECT_EQ(params_isolineas.MITER, 500);
    EXPECT_EQ(params_isolineas.FACEMIN, 1e-6);
    EXPECT_EQ(params_isolineas.PGNUDOREF.recortado(), "NudoRef");
}

TEST_F(LecOptimIso, ClavesLeidasSinDistinguirMayusculas) {
    params_isolineas.DIBISO = 1;  // kept: no default of its own
    EXPECT_EQ(lee({"&optimiso miter = 40, Crecer = T, FUNREF = 'maxVRef'", "  NDIVH = 2, FACEMIN = 1e-3 /"}),
              0);
    EXPECT_EQ(params_isolineas.MITER, 40);
    EXPECT_EQ(params_isolineas.CRECER, 1);
    EXPECT_EQ(params_isolineas.FUNREF.recortado(), "maxVRef");
    EXPECT_EQ(params_isolineas.NDIVH, 2);
    EXPECT_EQ(params_isolineas.FACEMIN, 1e-3);
    EXPECT_EQ(params_isolineas.DIBISO, 1);
    EXPECT_EQ(params_isolineas.INCREPMATE, 10);
    EXPECT_TRUE(prueba::contiene_texto(evd_ya(), " MITER = 40,"));
}

TEST_F(LecOptimIso, NombreMalEscritoDaLasTresLineasYEstado1) {
    EXPECT_EQ(lee({"&OPTIMISO MITER = 30, MITERR = 5 /"}), 1);
    const Lineas a = avs_ya();
    EXPECT_TRUE(prueba::muestra(a, "En lectura de datos de OptimIso")) << testing::PrintToString(a);
    EXPECT_TRUE(prueba::muestra(a, "   En lectura de NML: iostat =    19"));
    EXPECT_TRUE(prueba::muestra(a, "   Posiblemente hay algún nombre de parámetro mal"));
    EXPECT_EQ(params_isolineas.MITER, 30);  // read before the error
    EXPECT_TRUE(evd_ya().empty());          // no echo after an error
}

TEST_F(LecOptimIso, OtroErrorDeLecturaSinLineaDePista) {
    EXPECT_EQ(lee({"&OPTIMISO MITER = 'x' /"}), 1);
    EXPECT_TRUE(mostrado("   En lectura de NML: iostat =    17"));
    EXPECT_FALSE(mostrado("   Posiblemente hay algún nombre de parámetro mal"));
}

TEST_F(LecOptimIso, GrupoAusente) {
    struct Caso {
        const char* aviso;
        bool mensaje;
    };
    for (const Caso c : {Caso{"NO", false}, Caso{"SI", true}}) {  // the message stays in the log
        SCOPED_TRACE(c.aviso);
        params_isolineas.NDIVH = 50;
        EXPECT_EQ(lee({"&GA NPOPSIZ = 5 /"}, c.aviso), -1);
        EXPECT_EQ(mostrado("Fin de archivo. No hay datos de OptimIso"), c.mensaje);
        EXPECT_EQ(params_isolineas.NDIVH, 100);
        EXPECT_EQ(params_isolineas.REFISO.recortado(), "TEVM-VMN");
    }
}

// Settings that size a table or divide an iteration count: refused with a message, back to the default.
TEST_F(LecOptimIso, AjustesFueraDeRango) {
    struct Caso {
        const char* grupo;
        const char* linea;
    };
    const Caso casos[] = {
        {"&OPTIMISO NDIVH = 101 /", "ERROR datos OptimIso: NDIVH= 101 fuera de 2..100"},
        {"&OPTIMISO NDIVH = 1 /", "ERROR datos OptimIso: NDIVH= 1 fuera de 2..100"},
        {"&OPTIMISO MITER = 0 /", "ERROR datos OptimIso: MITER= 0 fuera de 1.."},
        {"&OPTIMISO INCREPVALS = 0 /", "ERROR datos OptimIso: INCREPVALS= 0 fuera de 1.."},
        {"&OPTIMISO INCREPMATE = -1 /", "ERROR datos OptimIso: INCREPMATE= -1 fuera de 1.."},
        {"&OPTIMISO NUMITERR = 0 /", "ERROR datos OptimIso: NUMITERR= 0 fuera de 1.."},
        {"&OPTIMISO INCREPREDV = 0 /", "ERROR datos OptimIso: INCREPREDV= 0 fuera de 1.."},
        {"&OPTIMISO NDIVH = 101, MITERX = 1 /", "ERROR datos OptimIso: NDIVH= 101 fuera de 2..100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        analysis::reinicia_params_isolineas();
        EXPECT_EQ(lee({c.grupo}), 1);
        const Lineas l = prueba::mostradas(avs_ya());
        EXPECT_EQ(std::ranges::count(l, std::string(c.linea)),
                  std::string_view(c.grupo).find("MITERX") != std::string_view::npos ? 2 : 1)
            << testing::PrintToString(l);
        const analysis::AjustesIsolineas defecto;
        EXPECT_EQ(params_isolineas.NDIVH, defecto.NDIVH);
        EXPECT_EQ(params_isolineas.MITER, defecto.MITER);
        EXPECT_EQ(params_isolineas.INCREPVALS, defecto.INCREPVALS);
        EXPECT_EQ(params_isolineas.INCREPMATE, defecto.INCREPMATE);
        EXPECT_EQ(params_isolineas.NUMITERR, defecto.NUMITERR);
        EXPECT_EQ(params_isolineas.INCREPREDV, defecto.INCREPREDV);
    }
    EXPECT_EQ(lee({"&OPTIMISO NDIVH = 100 /"}), 0);  // the edge is accepted
}

// Every numeric key has its valid range and the keys that choose a rule or a function their words: a
// value outside them is refused at its line (status 1, the settings back to their defaults); the echo of
// the defaults is a group that is accepted whole.
TEST_F(LecOptimIso, ClavesFueraDeSuRangoRechazadasEnSuLinea) {
    struct Caso {
        const char* grupo;
        const char* rechazo;
    };
    const Caso casos[] = {
        {"&OPTIMISO MITER = 2000000000 /", "** ERROR ** MITER = 2000000000 no válido (válido: [1, 100000])"},
        {"&OPTIMISO REFISO = 'XXX' /", "** ERROR ** REFISO = 'XXX' no válido (válido: TEVM-VMN, EDN-VMN)"},
        {"&OPTIMISO FUNREF = 'media' /",
         "** ERROR ** FUNREF = 'media' no válido (válido: medVRef, maxVRef, medmaxN)"},
        {"&OPTIMISO FACEMIN = nan /", "** ERROR ** FACEMIN = NaN no válido (válido: (0, 1])"},
        {"&OPTIMISO NUTEER = 11 /", "** ERROR ** NUTEER = 11 no válido (válido: [9, 10])"},
        {"&OPTIMISO MAXREDV = 120 /", "** ERROR ** MAXREDV = 120 no válido (válido: [0, 100])"},
        {"&OPTIMISO FACMINREF = 5.0, FACMAXREF = 2.0 /", "** ERROR ** FACMINREF = 5 mayor que FACMAXREF = 2"},
        {"&OPTIMISO FACMINREF = 20.0 /", "** ERROR ** FACMINREF = 20 mayor que FACMAXREF = 10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        analysis::reinicia_params_isolineas();
        EXPECT_EQ(lee({c.grupo}), 1);
        EXPECT_TRUE(prueba::rechazo_en_linea(avs_ya(), c.rechazo, std::string("Línea 4: ") + c.grupo));
        const analysis::AjustesIsolineas defecto;
        EXPECT_EQ(params_isolineas.MITER, defecto.MITER);
        EXPECT_EQ(params_isolineas.REFISO.recortado(), defecto.REFISO.recortado());
    }
    EXPECT_EQ(lee(kEcoPorDefecto), 0) << testing::PrintToString(prueba::mostradas(avs_ya()));
}

// The reference node of a model read (NU nodes) must be one of its nodes.
TEST_F(LecOptimIso, NudoDeReferenciaDelModelo) {
    struct Caso {
        double nudo;
        std::int32_t estado;
    } const casos[] = {{1, -1}, {52, -1}, {0, 1}, {53, 1}, {99999, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nudo);
        input::reinicia_params_lenguaje();
        ASSERT_EQ(input::anade_parametro("NudoRef", "ENTE", c.nudo), 0);
        model::estado_modelo.NU = 52;
        EXPECT_EQ(lee({}), c.estado);
        if (c.estado == 1) {
            EXPECT_TRUE(mostrado("** ERROR ** NudoRef = " + std::to_string(static_cast<int>(c.nudo)) +
                                 " no válido (válido: [1, 52])"));
        }
    }
    model::estado_modelo.NU = 0;
}

// The model reset of a load drops the factors and the isoline drawing, not the settings.
TEST(ResetArrIso, LaCargaDeUnModeloLiberaLosFactoresYBorraDIBISO) {
    prueba::reinicia_todo();
    heuristica::conecta_isolineas();
    int escala = 0;
    heuristica::ganchos_isolineas.IniEscalaDiagramas = [&] { ++escala; };
    auto& p = params_isolineas;
    p.FACNODISO.assign(8, 0.5);
    p.FACNODANT.assign(8, 0.5);
    p.DIBISO = 1;
    p.MITER = 33;
    model::estado_no_lineal.HAYLTEN = 1;
    model::IniEstadoModelo();  // the reset a model load runs
    EXPECT_TRUE(p.FACNODISO.empty());
    EXPECT_TRUE(p.FACNODANT.empty());
    EXPECT_EQ(p.DIBISO, 0);
    EXPECT_EQ(p.ISOACTIVA, 0);
    EXPECT_EQ(p.MITER, 33);
    EXPECT_EQ(model::estado_no_lineal.HAYLTEN, 0);
    EXPECT_EQ(escala, 1);
    model::reinicia_ganchos_modelo();
}

}  // namespace
