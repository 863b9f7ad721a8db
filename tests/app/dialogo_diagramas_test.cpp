// Tests of app/dialogo_diagramas.cpp: dialog 205 played by the headless script on analysed examples:
// the component lists by the first group's kind (their last item, and one past it refused), the spinner
// ranges 1..NHC and 0..200, "Cancelar" changing nothing, "Aceptar" storing the choices, turning the line
// diagrams on and drawing again; a load case out of range warned about with the case in columns 19-22,
// the previous case kept.
#include <string>

#include "model/model.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

class DialogoDiagramas : public PruebaCarga {
  protected:
    void analiza(const std::string& modelo) {
        carga(ejemplo(modelo));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        orden(app::kOrdenAnalizar);
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
    static bool en_transcripcion(std::string_view texto) { return lineas_con(texto) > 0; }
};

TEST_F(DialogoDiagramas, ListsByTheFirstGroupsKindAndRanges) {
    struct Caso {
        const char* modelo;
        int grados, fuerzas, tensiones;  // list lengths (forces 0: NESF of them)
        const char* ultimo_grado;
        const char* ultima_fuerza;
        const char* ultima_tension;
    };
    // celosia: pin-jointed bars (NESF 2: one force) of a plane XY truss, which moves in DX and DY only;
    // marco3d: rigid-jointed bars (NESF 12: six) of a space frame, all six degrees of freedom; portico:
    // rigid-jointed bars of a plane XY frame, DX, DY and GZ; panel: plane elements (their NESF forces,
    // ten stresses).
    const Caso casos[] = {{"celosia.ptk", 2, 1, 1, "DY", "N", "Sigma x"},
                          {"marco3d.ptk", 6, 6, 6, "GZ", "Mz", "TEVM"},
                          {"portico.ptk", 3, 6, 6, "GZ", "Mz", "TEVM"},
                          {"panel.ptk", 2, 0, 10, "DY", "", "Ener.Def"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        ASSERT_NO_FATAL_FAILURE(analiza(c.modelo));
        std::int32_t nhc = 0, nesf = 0;
        double r = 0.0;
        store::Texto<4> t;
        ASSERT_EQ(model::inf_pc_a(0, "NHC ", nhc, r, t), 0);
        ASSERT_EQ(model::inf_pc_a(0, "NESF", nesf, r, t), 0);
        const int fuerzas = c.fuerzas > 0 ? c.fuerzas : nesf;  // plane elements: NESF of them
        const auto antes = kit::sin_pantalla::errores().size();
        const std::string s = "set 205 10008 " + std::to_string(c.grados) + "\nset 205 10008 " +
                              std::to_string(c.grados + 1) + "\nset 205 10014 " +
                              std::to_string(c.tensiones) + "\nset 205 10014 " +
                              std::to_string(c.tensiones + 1) + "\nset 205 10011 " +
                              std::to_string(fuerzas + 1) + "\npush 10005 205\n";
        kit::sin_pantalla::guion(s);
        const auto ajustes = app::ajustes_dibujo;
        const auto magnitud = app::seleccion_raton.MagMostrada;
        app::dia_ResulAnalisisDiag();
        EXPECT_TRUE(en_transcripcion(std::string("\"") + c.ultimo_grado + "\""));
        EXPECT_TRUE(en_transcripcion(std::string("\"") + c.ultima_tension + "\""));
        if (*c.ultima_fuerza != '\0') {
            EXPECT_TRUE(en_transcripcion(std::string("\"") + c.ultima_fuerza + "\""));
        }
        EXPECT_EQ(kit::sin_pantalla::errores().size(), antes + 3);  // one past the end of each list
        // The ranges: cases 1..NHC, factors 0..200.
        EXPECT_TRUE(en_transcripcion("10006 rango 1 " + std::to_string(nhc)));
        EXPECT_TRUE(en_transcripcion("10010 rango 0 200"));
        // "Cancelar": nothing changes.
        EXPECT_EQ(app::ajustes_dibujo.EstiloLineal, ajustes.EstiloLineal);
        EXPECT_EQ(app::ajustes_dibujo.ComponenteDesplazamientos, ajustes.ComponenteDesplazamientos);
        EXPECT_EQ(app::ajustes_dibujo.ComponenteTensiones, ajustes.ComponenteTensiones);
        EXPECT_EQ(app::seleccion_raton.MagMostrada, magnitud);
        EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoDiagramas));
    }
}

// The portal frame (three load cases, rigid-jointed bars): "Aceptar" with the force diagram Mz of case
// 3 (the combination "Mayorada") and the displacement factor 50; the title then names case 3.
TEST_F(DialogoDiagramas, AcceptStoresTheChoicesAndDraws) {
    ASSERT_NO_FATAL_FAILURE(analiza("portico.ptk"));
    app::ajustes_dibujo.EstiloLineal = 0;
    view3d::dibujo_ventana.ModeloDibujado = 0;
    kit::sin_pantalla::guion(
        "set 205 10002 1\nset 205 10007 50\nset 205 10009 3\nset 205 10010 2\nset 205 10011 6\npush 10004 "
        "205\n");
    app::dia_ResulAnalisisDiag();
    const auto& a = app::ajustes_dibujo;
    EXPECT_EQ(a.EstiloLineal, 1);
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "ESFU");
    EXPECT_EQ(a.FactorDeformada, 50.0f);
    EXPECT_EQ(a.CasoEsfuerzos, 3);
    EXPECT_EQ(a.FactorEsfuerzos, 2.0f);
    EXPECT_EQ(a.ComponenteEsfuerzos, 6);
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 1);  // drawn again
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
    // The forces' case is the one drawn, valued, coloured and named by the title: case 3, although the
    // displacements' case is still 1.
    EXPECT_EQ(a.CasoMostrado, 1);
    view3d::TextoInfoModel("ESFU");
    EXPECT_EQ(std::string(store::recorta(a.LineasTitulo[0].vista())), "EC Combinado   3: Mayorada");
    // The menu command reaches the dialog too: the stored values are what it shows.
    kit::sin_pantalla::guion("push 10005 205\n");
    orden(app::kOrdenDiagramas);
    EXPECT_TRUE(en_transcripcion("10007 = \"50\""));
    EXPECT_TRUE(en_transcripcion("10011 = 6 \"Mz\""));
}

// The portal under the wind (case 1), its bending moments chosen and accepted with the values and the
// coloured lines off: the line diagrams are drawn with their values, by hand (slope-deflection, the beam 2/3
// as stiff as a column): 12 kN m at the bases, 8 at the column tops and the beam's ends, the beam's first end
// written once with the column top it meets; the title states the ordinates' scale in the moment's unit.
TEST_F(DialogoDiagramas, AcceptedMomentsOfThePortalCarryTheirValues) {
    ASSERT_NO_FATAL_FAILURE(analiza("portico.ptk"));
    auto& a = app::ajustes_dibujo;
    a.ValoresDiagramas = 0;
    a.EstiloGraduado = 0;
    kit::sin_pantalla::guion("set 205 10002 1\nset 205 10009 1\nset 205 10011 6\npush 10004 205\n");
    app::dia_ResulAnalisisDiag();
    EXPECT_EQ(a.ValoresDiagramas, 1);
    std::vector<std::string> textos;
    for (const view3d::RotuloDiagrama& r : view3d::rotulos_diagramas) textos.push_back(r.texto);
    EXPECT_EQ(textos, (std::vector<std::string>{"-12", "8", "-8", "-12", "8"}));
    const std::string momento(store::control_problema.etiquetas.ETQ_ESF[5].recortado());
    const std::string escala(a.LineasTitulo[2].recortado());
    EXPECT_TRUE(escala.starts_with("Escala de diagramas: 1 m = ") && escala.ends_with(" " + momento))
        << escala;
}

// The portal frame lies in plane XY: its displacement list is DX, DY, GZ, so no zero diagram DZ is
// offered, and its third item draws the rotation GZ, degree of freedom 6; the dialog opened again shows
// GZ chosen. Opened while the model shows no diagram (its geometry), the dialog has "Esfuerzos" on, and
// Aceptar draws the force diagrams.
TEST_F(DialogoDiagramas, PlaneFrameOffersItsOwnDegreesAndOpensOnForces) {
    ASSERT_NO_FATAL_FAILURE(analiza("portico.ptk"));
    app::seleccion_raton.MagMostrada = "GEOM";
    kit::sin_pantalla::guion("set 205 10008 3\npush 10004 205\n");
    app::dia_ResulAnalisisDiag();
    EXPECT_FALSE(en_transcripcion("\"DZ\""));
    EXPECT_FALSE(en_transcripcion("\"GX\""));
    EXPECT_FALSE(en_transcripcion("\"GY\""));
    EXPECT_EQ(app::ajustes_dibujo.ComponenteDesplazamientos, 6);
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "ESFU");
    EXPECT_EQ(app::ajustes_dibujo.EstiloLineal, 1);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
    kit::sin_pantalla::guion("push 10005 205\n");
    app::dia_ResulAnalisisDiag();
    EXPECT_TRUE(en_transcripcion("10008 = 3 \"GZ\""));
}

// A model without load cases (the truss with its case count taken away): the spinners' range is 1..0
// (the kit then leaves typed numbers alone), so every case is out of range: one warning for each kind
// with its number in columns 19-22, the previous cases kept.
TEST_F(DialogoDiagramas, CaseOutOfRangeWarnsAndKeepsThePreviousCase) {
    carga(escribe("cercha.ptk",
                  prueba::lee_bytes(std::filesystem::path(PONTREK_FIXTURES) / "view3d" / "cercha.ptk")));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    model::estado_modelo.NECS = model::estado_modelo.NECC = model::estado_modelo.NECE = 0;
    auto& a = app::ajustes_dibujo;
    a.CasoMostrado = 1;
    a.CasoEsfuerzos = 2;
    a.CasoTensiones = 3;
    kit::sin_pantalla::guion("set 205 10006 0\nset 205 10009 7\nset 205 10012 1234\npush 10004 205\n");
    app::dia_ResulAnalisisDiag();
    EXPECT_TRUE(en_transcripcion("10006 rango 1 0"));
    // "Estado de cargas (" is 18 columns: the number is right-aligned in 19-22.
    EXPECT_TRUE(hay_caja("Estado de cargas (   0) no definido."));
    EXPECT_TRUE(hay_caja("Estado de cargas (   7) no definido."));
    EXPECT_TRUE(hay_caja("Estado de cargas (1234) no definido."));
    EXPECT_EQ(a.CasoMostrado, 1);
    EXPECT_EQ(a.CasoEsfuerzos, 2);
    EXPECT_EQ(a.CasoTensiones, 3);
    EXPECT_EQ(a.EstiloLineal, 1);
}

}  // namespace
