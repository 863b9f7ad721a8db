// Tests of app/dialogos_modelo.cpp: the model-options dialog 117 with its part-selection (115) and
// numbering (110) sub-dialogs, and 115 alone from "Seleccionar ...", driven by the headless script on a
// 12-node truss: the whole-model lists "1 a    12", typed lists stored sorted without repeats as
// "NudosS" ... "MatsS" and the selections they make, the numbering lists "LIPUNU01" ... read from the
// whole field, an eleventh list refused, and "Cancelar" changing nothing.
#include <string>

#include "tests/app/carga_prueba.h"

namespace {

namespace v3 = view3d;

// Twelve nodes along X, eleven pin-jointed bars of two property sets and two materials.
std::string cercha12() {
    std::string t = R"(*CONTROL DEL PROBLEMA
IDPR = DOCE
TITU = "Doce nudos"
IDPU = TOEF
TIPEJ = AMEF
TIPEST = EP_NA_XY
PAEF = KORV
SISUNI = SI
*PARAMETROS DE ANALISIS
>TIPO DE ANALISIS
TIPAN = LINE
>COORDENADAS
)";
    for (int i = 1; i <= 12; ++i)
        t += std::to_string(i) + " " + std::to_string(i - 1) + " " + std::to_string(i % 2) + " 0\n";
    t += ">RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n12 DX DY\n>MATERIALES\n1 2.1E11 8.1E10 0.3 78500 1.2E-5 "
         "2.75E8\n"
         "2 2.1E11 8.1E10 0.3 78500 1.2E-5 2.75E8\n>PROPIEDADES\n1 1.0E-3\n2 2.0E-3\n>ELEMENTOS\nGRUPO 1 "
         "BNA\n";
    for (int e = 1; e <= 11; ++e)
        t += std::to_string(e) + " " + std::to_string(e) + " " + std::to_string(e + 1) + " " +
             std::to_string(e <= 5 ? 1 : 2) + " " + std::to_string(e <= 5 ? 1 : 2) + "\n";
    t += ">CARGAS\nESTADO 1\nCARGAS EN NUDOS\n6 0 -1000\n>ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
    return t;
}

class DialogosModelo : public prueba::PruebaCarga {
  protected:
    void SetUp() override {
        PruebaCarga::SetUp();
        for (const int tipo : {kit::kCampoCambiado, kit::kPestana}) kit::activa_tipo(tipo, true);
        carga(escribe("doce.ptk", cercha12()));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
    static void ejecuta(int id, const std::string& guion) {
        kit::sin_pantalla::guion(guion);
        orden(id);
        EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << kit::sin_pantalla::errores().front();
        EXPECT_EQ(kit::dialogo_actual(), 0);
    }
    // A named list (empty when it does not exist; {-99} when it cannot be read).
    static std::vector<std::int32_t> lista(std::string_view nombre) {
        if (!store::EXISTE_B(nombre)) return {};
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return {-99};
        const auto v = store::vista<std::int32_t>(nombre);
        return {v.begin(), v.begin() + nf};
    }
    static std::vector<std::int32_t> seleccionados(bool nudos) {
        std::vector<std::int32_t> r;
        for (std::int32_t i = 1; i <= 12; ++i) {
            std::int32_t s = 0;
            (nudos ? v3::EstadoNudo : v3::EstadoElemento)("Seleccion", i, s);
            if (s != 0) r.push_back(i);
        }
        return r;
    }
    static bool mensaje(std::string_view texto) { return hay_caja(texto) || en_avisos(texto); }
};

// The first "Detalles de selección" with the whole model: the four texts "1 a" + the count in 5
// columns and the whole lists; "Aceptar" without edits changes no selection.
TEST_F(DialogosModelo, WholeModelListsOnFirstOpening) {
    ejecuta(app::kOrdenOpcionesModelos, "push 1027 117\npush 1346 115\npush 1018 117\n");
    const auto& t = app::textos_seleccion.textos;
    EXPECT_EQ(t[0].recortado(), "1 a    12");
    EXPECT_EQ(t[1].recortado(), "1 a    11");
    EXPECT_EQ(t[2].recortado(), "1 a     2");
    EXPECT_EQ(lista("NudosS"), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(lista("PropsS"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(seleccionados(true).empty());
    EXPECT_EQ(app::seleccion_raton.SeleccionTodo, 1);
}

// Typing "5 3 5" in the node field: the scope becomes "Parte", "NudosS" holds 3 and 5, nodes 3 and 5 are
// selected and the elements are left alone; 117's check boxes go to both copies of the switches.
TEST_F(DialogosModelo, TypedNodeListSelectsThoseNodes) {
    ejecuta(app::kOrdenOpcionesModelos,
            "push 1027 117\nset 115 1327 5 3 5\npush 1346 115\nset 117 1030 1\npush 1018 117\n");
    EXPECT_EQ(app::seleccion_raton.SeleccionTodo, 0);
    EXPECT_EQ(lista("NudosS"), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(seleccionados(true), (std::vector<std::int32_t>{3, 5}));
    EXPECT_TRUE(seleccionados(false).empty());
    EXPECT_EQ(app::seleccion_raton.NumerarNudos, 1);
    EXPECT_EQ(app::ajustes_dibujo.NumerarNudos, 1);
}

// Clearing the material field deletes "MatsS" and the elements are selected again from the remaining
// lists (element 1, property set 2: elements 6 to 11); clearing the property field stores the list (0),
// which selects no element by property.
TEST_F(DialogosModelo, ElementListsFromSetsAndMaterials) {
    ejecuta(app::kOrdenSeleccionar, "push 1346 115\n");
    ASSERT_FALSE(lista("MatsS").empty());
    ejecuta(app::kOrdenSeleccionar, "set 115 1345 \nset 115 1344 2\nset 115 1343 1\npush 1346 115\n");
    EXPECT_TRUE(lista("MatsS").empty());
    EXPECT_FALSE(store::EXISTE_B("MatsS"));
    EXPECT_EQ(lista("PropsS"), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(seleccionados(false), (std::vector<std::int32_t>{1, 6, 7, 8, 9, 10, 11}));
    ejecuta(app::kOrdenSeleccionar, "set 115 1344 \npush 1346 115\n");
    EXPECT_EQ(lista("PropsS"), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(seleccionados(false), (std::vector<std::int32_t>{1}));
}

// "Cancelar" of 117 keeps the switches; of 115 keeps the lists.
TEST_F(DialogosModelo, CancelChangesNothing) {
    ejecuta(app::kOrdenOpcionesModelos, "set 117 1030 1\nset 117 1031 1\npush 2 117\n");
    EXPECT_EQ(app::seleccion_raton.NumerarNudos + app::seleccion_raton.EtiquetarNudos, 0);
    ejecuta(app::kOrdenSeleccionar, "set 115 1327 4\npush 2 115\n");
    EXPECT_EQ(app::textos_seleccion.textos[0].recortado(), "1 a    12");
    EXPECT_TRUE(seleccionados(true).empty());
}

// Dialog 110 reads its whole field: "1 a 100" numbers the nodes 1 to 100, clamped to the model's 12, as
// "LIPUNU01"; element lists go to "LILINU01"; an eleventh node list is refused with its message while the
// elements' list is still made.
TEST_F(DialogosModelo, NumberingListsAndTheEleventhRefused) {
    ejecuta(app::kOrdenOpcionesModelos,
            "push 1024 117\nset 110 1045 1\nset 110 1046 1 a 100\nset 110 1047 1\nset 110 1048 3 1 3\n"
            "push 1042 110\npush 2 117\n");
    EXPECT_EQ(lista("LIPUNU01"), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(lista("LILINU01"), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(v3::dibujo_ventana.listas[v3::kNumNudos], 1);
    EXPECT_EQ(v3::dibujo_ventana.listas[v3::kNumElementos], 1);
    EXPECT_EQ(v3::dibujo_ventana.ListaNumNudos, 1);
    v3::dibujo_ventana.listas[v3::kNumNudos] = 10;
    ejecuta(app::kOrdenOpcionesModelos,
            "push 1040 117\nset 110 1008 1\nset 110 1049 1\npush 1042 110\npush 2 117\n");
    EXPECT_TRUE(mensaje("Demasiadas listas de nudos a numerar"));
    EXPECT_EQ(v3::dibujo_ventana.listas[v3::kNumNudos], 10);
    EXPECT_FALSE(store::EXISTE_B("LIPUNU11"));
    EXPECT_EQ(v3::dibujo_ventana.listas[v3::kNumElementos], 2);
}

}  // namespace
