// tests/app/seleccion_test.cpp: the 3-D view's parameters and the selection of nodes and elements on a
// loaded model: the operations and their undo column, the named lists, the status-bar texts, the
// derived operations and the picked node and element descriptions.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;
using view3d::lista_seleccion;

// The selected numbers (column 1) of a table.
std::vector<int> seleccionados(const view3d::TablaSeleccion& t) {
    // Rows are numbered from 1, like the nodes and elements, and are read in that order, so the
    // result is ascending whatever order a mode got its list in. The expected vectors must be
    // written ascending too.
    std::vector<int> r;
    for (int i = 1; i <= t.n(); ++i)
        if (t.fila(i)[view3d::kSeleccionado] == 1) r.push_back(i);
    return r;
}
std::vector<int> nudos() { return seleccionados(lista_seleccion.SelNudos); }
std::vector<int> elementos() { return seleccionados(lista_seleccion.SelElementos); }

// The count passed on is the length of the list, so a mode that takes no list gets an empty one
// and count 0. "ListaT" with count 0 clears the selection.
void nudos_op(std::string_view modo, std::vector<std::int32_t> lista = {}) {
    view3d::actSelecNudos(modo, lista, static_cast<std::int32_t>(lista.size()));
}
void elementos_op(std::string_view modo, std::vector<std::int32_t> lista = {}) {
    view3d::actSelecElementos(modo, lista, static_cast<std::int32_t>(lista.size()));
}

// A named integer list under the shared prefix.
void lista_nombrada(std::string_view nombre, const std::vector<std::int32_t>& valores) {
    // A named object, so that the prefix stays in force until the function returns; the store
    // calls below look the name up under it.
    const store::PrefijoPrestado compartido("####", "####");
    // An existing list is deleted first because the new one may have another length. A failed
    // ASSERT leaves only this helper, not the test that called it, which goes on to its next
    // statement.
    if (store::EXISTE_B(nombre)) {
        ASSERT_EQ(store::BORRA(nombre), 0);
    }
    ASSERT_EQ(store::crea<std::int32_t>(nombre, static_cast<int>(valores.size())), 0);
    const auto v = store::vista<std::int32_t>(nombre);
    std::ranges::copy(valores, v.begin());
}
// "MemD" reads whichever of these four lists exist, so a list left over from one case would change
// the selection expected in the next.
void borra_listas() {
    const store::PrefijoPrestado compartido("####", "####");
    for (const std::string_view n :
         {view3d::kNudosS.vista(), view3d::kElemsS.vista(), view3d::kPropsS.vista(), view3d::kMatsS.vista()})
        if (store::EXISTE_B(n)) {
            ASSERT_EQ(store::BORRA(n), 0);
        }
}

// A pin-jointed beam of 30 nodes along X (29 bars), for the status-bar lists.
std::string viga_30() {
    std::string t =
        "*CONTROL DEL PROBLEMA\nIDPR = VIGA30\nTITU = \"Treinta nudos\"\nIDPU = TOEF\nTIPEJ = AMEF\n"
        "TIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = SI\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = "
        "LINE\n"
        ">COORDENADAS\n";
    for (int i = 1; i <= 30; ++i) t += std::to_string(i) + " " + std::to_string(i) + " 0 0\n";
    // Everything but DX is held at each node and DX at node 1 as well, so the nodes can move only
    // along the bars. A straight chain of pinned bars has no sideways stiffness of its own.
    t += ">RESTRICCIONES\nTODO DY DZ GX GY GZ\n1 DX\n>MATERIALES\n1 2.1E11 8.1E10 0.3 78500 1.2E-5 2.75E8\n"
         ">PROPIEDADES\n1 1.0E-3\n>ELEMENTOS\nGRUPO 1 BNA\n";
    for (int i = 1; i < 30; ++i)
        t += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 1 1\n";
    t += ">CARGAS\nESTADO 1 \"Tiro\"\nCARGAS EN NUDOS\n30 1000\n>ESCRITURA DATOS\n";
    return t;
}

// Each test starts from this freshly loaded truss, with the selection tables freed by the load.
// Tests that need another model call carga again, which replaces this one.
class Seleccion : public PruebaCarga {
  protected:
    void SetUp() override {
        PruebaCarga::SetUp();
        carga(ejemplo("celosia.ptk"));  // 5 nodes, 7 bars; property 2 on bars 1, 2 and 7
        // A fatal failure here in SetUp makes GoogleTest skip the test body, so no test runs on a
        // model that did not load.
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
};

TEST_F(Seleccion, TablesAreMadeOnDemandWithNothingSelectedAndEverythingDrawn) {
    EXPECT_FALSE(lista_seleccion.SelNudos.existe);  // the load freed them
    nudos_op("Sel0");
    ASSERT_TRUE(lista_seleccion.SelNudos.existe);
    EXPECT_EQ(lista_seleccion.SelNudos.n(), 5);
    for (int i = 1; i <= 5; ++i) {
        // Both start at -1, a value neither column holds, so a call that leaves its output
        // untouched cannot pass.
        std::int32_t s = -1, d = -1;
        view3d::EstadoNudo("Seleccion", i, s);
        view3d::EstadoNudo("Dibujo", i, d);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(d, 1);
    }
    // Selection and drawing are both changed before the memory is freed. "DibT" leaves the
    // selection as it is, so finding it empty afterwards shows that the table was made anew and
    // did not keep 2 and 4.
    nudos_op("ListaMas", {2, 4});
    nudos_op("SeleccionADibujo");
    nudos_op("LiberaMemoria");
    EXPECT_FALSE(lista_seleccion.SelNudos.existe);
    nudos_op("DibT");
    EXPECT_TRUE(nudos().empty());
    std::int32_t d = 0;
    view3d::EstadoNudo("Dibujo", 5, d);
    EXPECT_EQ(d, 1);
    // numbers outside the tables are ignored and answer 0
    nudos_op("ListaMas", {0, 6, -3, 3});
    EXPECT_EQ(nudos(), std::vector<int>{3});
    std::int32_t r = 1;
    view3d::EstadoNudo("Seleccion", 99, r);
    EXPECT_EQ(r, 0);
    view3d::EstadoNudo("Seleccion", 0, r);
    EXPECT_EQ(r, 0);
}

TEST_F(Seleccion, ListModesAndTheOneStepUndo) {
    struct Paso {
        const char* modo;
        std::vector<std::int32_t> lista;
        std::vector<int> despues;
    };
    // One running sequence, not separate cases: each step starts from the current and previous
    // selections left by the step before, so moving or adding a row changes those after it. For
    // example, without the "DibT" row the undo after it would go back to 1, 2, 3, 5, the state
    // before 4 was added.
    const Paso pasos[] = {
        {"ListaT", {1, 3}, {1, 3}},
        {"ListaMas", {5}, {1, 3, 5}},
        {"SeleccionPrecedente", {}, {1, 3}},  // back to before the addition
        {"SeleccionPrecedente", {}, {1, 3}},  // nothing more to undo
        {"ListaInv", {2, 3, 2}, {1}},         // 2 twice: left as it was; 3 toggled off
        {"ListaMenos", {1}, {}},
        {"InvertirSeleccion", {}, {1, 2, 3, 4, 5}},
        {"ListaInvMas", {4}, {1, 2, 3, 5}},
        {"ListaMas", {4}, {1, 2, 3, 4, 5}},
        {"DibT", {}, {1, 2, 3, 4, 5}},
        {"SeleccionPrecedente", {}, {1, 2, 3, 4, 5}},  // "DibT" made the previous selection the current
        {"Sel0", {}, {}},
        {"ListaT", {}, {}},  // count 0: nothing selected
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.modo);
        nudos_op(p.modo, p.lista);
        // Not fatal, so after one wrong step the later ones still run from a wrong state; the
        // first failure reported is the one to look at.
        EXPECT_EQ(nudos(), p.despues);
    }
}

TEST_F(Seleccion, SavedSelectionAndDrawing) {
    nudos_op("ListaT", {2, 5});
    nudos_op("GuardarSeleccion");
    nudos_op("SeleccionADibujo");
    nudos_op("GuardarDibujo");
    // "SelT" and "DibT" overwrite the current selection and drawing with all five nodes, so the 2
    // and 5 read back below can come only from the saved copies.
    nudos_op("SelT");
    nudos_op("DibT");
    nudos_op("RecuperarSeleccion");
    EXPECT_EQ(nudos(), (std::vector<int>{2, 5}));
    nudos_op("RecuperarDibujo");
    std::vector<int> dibujados;
    for (int i = 1; i <= 5; ++i) {
        std::int32_t d = 0;
        view3d::EstadoNudo("Dibujo", i, d);
        if (d == 1) dibujados.push_back(i);
    }
    EXPECT_EQ(dibujados, (std::vector<int>{2, 5}));
}

// "MemD" replaces the selection with the nodes of the named list. A missing list and a list
// holding -1 both mean all the nodes.
TEST_F(Seleccion, NodesFromTheNamedList) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> lista;  // empty: no list
        std::vector<int> despues;
    };
    const Caso casos[] = {
        {"sin lista", {}, {1, 2, 3, 4, 5}}, {"-1", {-1}, {1, 2, 3, 4, 5}}, {"2 y 4", {2, 4}, {2, 4}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        borra_listas();
        if (!c.lista.empty()) lista_nombrada(view3d::kNudosS, c.lista);
        // Node 1 alone is the expected result of none of the cases, so a "MemD" that did nothing
        // would fail in each of them.
        nudos_op("ListaT", {1});
        nudos_op("MemD");
        EXPECT_EQ(nudos(), c.despues);
    }
    borra_listas();
    // The list holds just node 3, so the result shows that the unknown word fell back to the named
    // list and not to selecting everything.
    lista_nombrada(view3d::kNudosS, {3});
    nudos_op("Otra");  // a word outside the table: the warning, then the named list
    EXPECT_TRUE(hay_caja("En Selección de nudos. Modo: Otra no válido"));
    EXPECT_EQ(nudos(), std::vector<int>{3});
}

TEST_F(Seleccion, ElementsFromTheNamedListsAreTheirUnion) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> elems, props, mats;  // empty: no list
        std::vector<int> despues;
    };
    const std::vector<int> todos{1, 2, 3, 4, 5, 6, 7};
    // Each bar is of material 1, and property 2 is on bars 1, 2 and 7, so element 4 with property
    // 2 gives 1, 2, 4, 7. A -1 in the property list takes all the bars. A list that matches
    // nothing still counts as a list: property 0 gives an empty selection, while no lists at all
    // give the seven bars.
    const Caso casos[] = {
        {"sin listas", {}, {}, {}, todos},
        {"propiedad 2", {}, {2}, {}, {1, 2, 7}},
        {"elemento 4 y propiedad 2", {4}, {2}, {}, {1, 2, 4, 7}},
        {"elemento 4 y material 1", {4}, {}, {1}, todos},
        {"propiedades -1 y elemento 4", {4}, {-1}, {}, todos},
        {"propiedad 0", {}, {0}, {}, {}},
        {"material 3", {6}, {}, {3}, {6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        borra_listas();
        if (!c.elems.empty()) lista_nombrada(view3d::kElemsS, c.elems);
        if (!c.props.empty()) lista_nombrada(view3d::kPropsS, c.props);
        if (!c.mats.empty()) lista_nombrada(view3d::kMatsS, c.mats);
        // The selection is not cleared between cases, so this also checks that "MemD" replaces it:
        // "propiedad 0" must end empty straight after a case that selected all the bars.
        elementos_op("MemD");
        EXPECT_EQ(elementos(), c.despues);
    }
    borra_listas();
    // Cleared first, so that the seven bars expected below must come from the unknown word, which
    // acts as "MemD" does with no lists.
    elementos_op("Sel0");
    elementos_op("Nada");
    EXPECT_TRUE(hay_caja("En Selección de elementos\r\nModo: Nada no válido"));
    EXPECT_EQ(elementos(), todos);
}

TEST_F(Seleccion, DependentNodesAndPartlySelectedElements) {
    nudos_op("Sel0");
    elementos_op("Sel0");
    const std::string panel2 = panel(2);
    view3d::SelecNudosDependientes();  // no element selected: nothing changes
    EXPECT_TRUE(nudos().empty());
    EXPECT_EQ(panel(2), panel2);
    // The two bars share node 4, which must appear once among the dependent nodes.
    elementos_op("ListaT", {3, 7});  // bars 1-4 and 4-5
    view3d::SelecNudosDependientes();
    EXPECT_EQ(nudos(), (std::vector<int>{1, 4, 5}));
    // Taking node 5 away leaves bar 7 with one selected end, and bar 1 is added with only node 1
    // selected. Bar 3 alone keeps both its ends, 1 and 4.
    nudos_op("ListaMenos", {5});
    elementos_op("ListaMas", {1});  // bar 1-2: node 2 not selected
    view3d::QuitaElementosParciales();
    EXPECT_EQ(elementos(), std::vector<int>{3});
    EXPECT_EQ(panel(3), "SE:    3");
}

// With nodes 1 and 2 selected, element 1 stays although its nodes 5 and 4 are not selected, while
// element 2 goes because its second node, 3, is not.
TEST_F(Seleccion, QuadrilateralIsKeptWhenItsFirstTwoNodesAreSelected) {
    carga(ejemplo("panel.ptk"));  // element 1: nodes 1 2 5 4
    nudos_op("ListaT", {1, 2});
    elementos_op("ListaT", {1, 2});  // element 2: nodes 2 3 6 5
    view3d::QuitaElementosParciales();
    EXPECT_EQ(elementos(), std::vector<int>{1});
}

TEST_F(Seleccion, StatusBarListsTheFirstSelectedNumbers) {
    carga(escribe("viga30.ptk", viga_30()));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << store::recorta(app::editores.texto_avisos);
    std::vector<std::int32_t> lista;
    for (int i = 30; i >= 6; --i) lista.push_back(i);  // 25 nodes, given in descending order
    nudos_op("ListaT", lista);
    std::string esperado = "SN: ";
    // The text has 80 columns: 4 for "SN: " and 19 numbers of 4 columns each. Of the 25 selected
    // nodes, 6 to 24 therefore appear and 25 to 30 do not.
    for (int i = 6; i <= 24; ++i) esperado += (i < 10 ? "   " : "  ") + std::to_string(i);
    EXPECT_EQ(panel(2), esperado);
    EXPECT_EQ(lista_seleccion.hay_nudos, 1);
    // The kLista column holds the selected numbers packed from row 1 in ascending order, with 0
    // after the last, so here its row is a position and not a node number. Row 1 lists node 6
    // while its kSeleccionado, which belongs to node 1, is 0.
    EXPECT_EQ(lista_seleccion.SelNudos.fila(1)[view3d::kLista], 6);
    EXPECT_EQ(lista_seleccion.SelNudos.fila(25)[view3d::kLista], 30);
    EXPECT_EQ(lista_seleccion.SelNudos.fila(26)[view3d::kLista], 0);
    EXPECT_EQ(lista_seleccion.SelNudos.fila(1)[view3d::kSeleccionado], 0);
    nudos_op("Sel0");
    // hay_nudos is a flag and not a count: it was 1 with 25 nodes selected. With none selected the
    // panel is emptied completely, without even the "SN: " heading.
    EXPECT_EQ(lista_seleccion.hay_nudos, 0);
    EXPECT_EQ(panel(2), "");
}

TEST(TextoListaNumeros, FourColumnsPerNumberAtMostTwenty) {
    std::array<char, 80> texto{};
    std::vector<std::int32_t> valores;
    view3d::TextoListaNumeros(valores, 0, texto);
    // The array starts filled with null characters, so the blanks must have been written by the
    // call even though there are no numbers.
    EXPECT_EQ(std::string(texto.data(), 80), std::string(80, ' '));
    for (int i = 1; i <= 21; ++i) valores.push_back(i);
    // A number needing more than four columns shows as four asterisks: 10000 and -1000 take five,
    // while -999, sign included, just fits.
    valores[1] = 10000;
    valores[2] = -999;
    valores[3] = -1000;
    view3d::TextoListaNumeros(valores, 21, texto);
    const std::string t(texto.data(), 80);
    EXPECT_EQ(t.substr(0, 16), "   1****-999****");
    EXPECT_EQ(t.substr(76, 4), "  20");  // the 21st does not appear
    // Ten columns hold two whole numbers. The two left over are blanked and do not take the first
    // half of the third number, -999.
    std::array<char, 10> corto{};
    view3d::TextoListaNumeros(valores, 21, corto);
    EXPECT_EQ(std::string(corto.data(), 10), "   1****  ");
}

TEST_F(Seleccion, ShownNodeAndElementAfterTheReset) {
    // Makes the node table, so that the check at the end of the test can see BorraSeleccion free
    // it.
    nudos_op("SelT");
    // The shown node and element are single numbers kept outside the tables. Setting them is
    // enough for "Mostrado" to answer 1, and BorraSeleccion must clear them as well as free the
    // table.
    lista_seleccion.nudo_mostrado = 4;
    lista_seleccion.elemento_mostrado = 2;
    std::int32_t r = 0;
    view3d::EstadoNudo("Mostrado", 4, r);
    EXPECT_EQ(r, 1);
    view3d::EstadoElemento("Mostrado", 2, r);
    EXPECT_EQ(r, 1);
    view3d::BorraSeleccion();
    view3d::EstadoNudo("Mostrado", 4, r);
    EXPECT_EQ(r, 0);
    view3d::EstadoElemento("Mostrado", 2, r);
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(lista_seleccion.SelNudos.existe);
}

TEST_F(Seleccion, NodeAndElementDescriptions) {
    // celosia: TODO DZ GX GY GZ, node 1 DX DY, node 3 DY
    EXPECT_EQ(view3d::descripcion_nudo(1), "N:        1, rests.: DXDYDZGXGYGZ");
    // The restraints given for all nodes are joined with the node's own, and are written in the
    // fixed order DX DY DZ GX GY GZ, not in the order of the model file.
    EXPECT_EQ(view3d::descripcion_nudo(3), "N:        3, rests.: DYDZGXGYGZ");
    EXPECT_EQ(view3d::descripcion_nudo(5), "N:        5, rests.: DZGXGYGZ");
    // bar 4 from node 4 (2, 3) to node 2 (4, 0): length sqrt(13) = 3.606
    EXPECT_EQ(view3d::descripcion_elemento(4), "E:        4, BNAE,  , , , L =        3.606");
    view3d::EscInfoNudo(1, view3d::kPanelNudo);
    EXPECT_EQ(panel(4), "N:        1, rests.: DXDYDZGXGYGZ");
    carga(ejemplo("marco3d.ptk"));
    // node 2 is free; bar 2 (6 m) is released at its end J in GY and GZ
    EXPECT_EQ(view3d::descripcion_nudo(2), "N:        2, ");
    const std::string e2 = view3d::descripcion_elemento(2);
    EXPECT_TRUE(e2.starts_with("E:        2, BNRE, ")) << e2;
    EXPECT_TRUE(e2.ends_with(", LibsI.:, LibsJ.: 56, L =        6.000")) << e2;
}

TEST(ParametrosVista, StartValues) {
    // The view parameters are shared by the whole program, so an earlier test may have changed
    // them.
    view3d::reinicia_parametros_vista();
    // Each variable starts at 9, which is no start value, so "COGER" has to write every one of
    // them.
    double x = 9, y = 9, z = 9, a = 9, zoom = 9;
    float l = 9, r = 9, b = 9, t = 9;
    view3d::PKM_CAMARA("COGER", x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{0.0, 0.0, 0.0}));
    view3d::PKM_UP("COGER", x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{0.0, 0.0, 0.0}));
    view3d::PKM_ZOOM("COGER", zoom);
    view3d::PKM_ANGULO("COGER", a);
    EXPECT_EQ(zoom, 0.0);
    EXPECT_EQ(a, 0.0);
    view3d::PLANO_CUADRO("COGER", l, r, b, t);
    EXPECT_EQ((std::array{l, r, b, t}), (std::array{0.0f, 1.0f, 0.0f, 1.0f}));
}

class ParametrosVistaPrograma : public prueba::PruebaMarco {
  protected:
    void SetUp() override {
        PruebaMarco::SetUp();
        view3d::reinicia_parametros_vista();
        // IESTADO is global as well, and these tests tell a warning (it stays 0) from an
        // irrecoverable error (it becomes 1), so it must start at 0.
        store::estado_general.IESTADO = 0;
    }
};

TEST_F(ParametrosVistaPrograma, UpVectorIsNormalised) {
    struct Caso {
        std::array<double, 3> dado, guardado;
    };
    // The vector 3, 0, 4 has length 5 and is stored as 0.6, 0, 0.8; the last case checks that the
    // sign is kept.
    const Caso casos[] = {{{0, 0.1, 0}, {0, 1, 0}}, {{3, 0, 4}, {0.6, 0, 0.8}}, {{0, 0, -2}, {0, 0, -1}}};
    for (const Caso& c : casos) {
        // "PONER" and "COGER" use the same arguments, for input or for output, so they must be
        // variables and are overwritten by the reading below.
        double x = c.dado[0], y = c.dado[1], z = c.dado[2];
        view3d::PKM_UP("PONER   ", x, y, z);  // trailing blanks are accepted
        view3d::PKM_UP("COGER", x, y, z);
        EXPECT_NEAR(x, c.guardado[0], 1e-15);
        EXPECT_NEAR(y, c.guardado[1], 1e-15);
        EXPECT_NEAR(z, c.guardado[2], 1e-15);
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    double x = 0, y = 0, z = 0;
    view3d::PKM_UP("PONER", x, y, z);  // a null vector: stored as it is, irrecoverable error
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(view3d::parametros_vista.arriba, (std::array<double, 3>{0, 0, 0}));
}

TEST_F(ParametrosVistaPrograma, ZoomNotAboveZeroIsRefusedWithAWarning) {
    // A valid zoom is stored first, so that the reading after the two refused values shows that
    // they did not replace it.
    double zoom = 0.5;
    view3d::PKM_ZOOM("PONER", zoom);
    for (const double malo : {0.0, -2.5}) {
        double z = malo;
        view3d::PKM_ZOOM("PONER", z);
    }
    double leido = 0;
    view3d::PKM_ZOOM("COGER", leido);
    EXPECT_EQ(leido, 0.5);
    EXPECT_TRUE(prueba::PruebaCarga::hay_caja("Zoom no valido (   -2.500000)"));
    EXPECT_TRUE(prueba::PruebaCarga::hay_caja("Zoom no valido (    0.000000)"));
    // Unlike the null up vector, a refused zoom does not stop the program: it gives a message box
    // and IESTADO stays 0.
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(ParametrosVistaPrograma, ZoomAndFramingKeepThePicturePlane) {
    // All four differ from the start values 0, 1, 0, 1, so a zoom or framing call that reset the
    // picture plane would be noticed.
    float l = 0.1f, r = 0.7f, b = 0.2f, t = 0.9f;
    view3d::PLANO_CUADRO("PONER", l, r, b, t);
    double zoom = 2.0, x = 3.0, y = -1.0;
    view3d::PKM_ZOOM("PONER", zoom);
    view3d::PKM_ENCUADRE("PONER", x, y);
    EXPECT_EQ(view3d::parametros_vista.plano_cuadro, (std::array{0.1f, 0.7f, 0.2f, 0.9f}));
    EXPECT_EQ(view3d::parametros_vista.encuadre, (std::array{3.0, -1.0}));
    EXPECT_EQ(view3d::parametros_vista.zoom, 2.0);
}

TEST_F(ParametrosVistaPrograma, UnknownModeWordIsAnIrrecoverableErrorNamingTheAccessor) {
    double a = 1.5;
    view3d::PKM_ANGULO("PONER", a);
    double b = 7.0;
    // The mode word is case-sensitive: "poner" is not "PONER", and the angle stays at 1.5.
    view3d::PKM_ANGULO("poner", b);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_NE(store::linea_mensaje.LINMEN.vista().find("PKM_ANGULO"), std::string_view::npos);
    EXPECT_EQ(view3d::parametros_vista.angulo, 1.5);
    std::int32_t m = 4;
    store::estado_general.IESTADO = 0;
    // "COGE" is only the beginning of "COGER" and is refused too. A different accessor is used
    // from the one above, so the name looked for in the message cannot be left over from the first
    // error.
    view3d::PkM_modo("COGE", m);
    EXPECT_EQ(m, 4);  // the output is left as it was
    EXPECT_NE(store::linea_mensaje.LINMEN.vista().find("PkM_modo"), std::string_view::npos);
}

}  // namespace
