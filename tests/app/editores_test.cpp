// tests/app/editores_test.cpp: the editor windows of the problem's files: free windows cascaded and
// limited to eight, output files shown as copies while they go on growing, the registry that greys and
// enables their items, the layout text windows and their refresh, and the commands that open editors.
#include <string>
#include <vector>

#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "tests/app/ventanas_prueba.h"

namespace {

using prueba::PruebaMarco;

// Fixture shared by the four suite aliases below, which only sort the tests by subject. A test
// sends a menu command with orden or calls app::EditarArchivo, takes the handle of the resulting
// window from ranura and reads that window through vista. The application state is global, so the
// tests look at the same app::ventanas_marco, app::editores and store::ficheros that the commands
// change.
class PruebaEditores : public PruebaMarco {
  protected:
    // The base set-up comes first, then the frame and the editors, and last the file block. The
    // model file is only written to disk, while the four output files stay open on the units
    // stored in the block, as they are while an analysis is still writing them.
    void SetUp() override {
        PruebaMarco::SetUp();
        app::AbreVentanaMarco();
        app::IniEditores();
        auto& f = store::ficheros;
        std::filesystem::create_directories(carpeta_.ruta() / "tmp");
        // The closing slash is needed: temporal() joins the folder and the name of the copy with
        // nothing between them.
        f.DIRTEMP = carpeta_.archivo("tmp") + "/";
        f.NFENT = crea("modelo.ptk", {"*CONTROL", "IDPR PORTICO"});
        f.NFSAL = crea_salida("portico.rst", {"Listado"}, f.IUSAL);
        f.NFEVD = crea_salida("portico.evd", {"Evolucion"}, f.IUEVD);
        f.NFERR = crea_salida("portico.err", {"Errores"}, f.IUERR);
        f.NFAVS = crea_salida("portico.avs", {"Avisos"}, f.IUAVS);
        // This corner (100, 200) is the origin from which the cascade positions expected in the
        // tests are worked out.
        app::ventanas_marco.izquierda = 100;
        app::ventanas_marco.arriba = 200;
    }
    // A text file of the temporary folder with these lines; its path.
    std::string crea(const std::string& nombre, const std::vector<std::string>& lineas) {
        // Lines end in "\n" on disk; the editor gives the same text back with "\r\n", hence the
        // endings in the expected texts.
        std::string texto;
        for (const std::string& l : lineas) texto += l + "\n";
        prueba::escribe_archivo(carpeta_.ruta() / nombre, texto);
        return carpeta_.archivo(nombre);
    }
    // An output file open for writing on a pool unit, as the model load leaves it.
    std::string crea_salida(const std::string& nombre, const std::vector<std::string>& lineas,
                            std::int32_t& unidad) {
        // The file is first created empty and its records then go through the unit, so that the
        // unit stands after the last record and a later write continues the file. The unit stays
        // open on return and reaches the caller through unidad.
        const std::string ruta = crea(nombre, {});
        int u = 0;
        EXPECT_EQ(input::ABRARC(ruta, "F", u), 0);
        for (const std::string& l : lineas) EXPECT_EQ(fileio::escribe_registro(u, l), 0);
        unidad = u;
        return ruta;
    }
    // Calls the menu handler directly with the command number in valor1. The state of the menu
    // item is not consulted on the way, so a test can send a command whose item is grey.
    static void orden(int id) {
        kit::Mensaje m;
        m.tipo = kit::kOrden;
        m.valor1 = id;
        app::ProcesaMensajesMenu(m);
    }
    // Title, editor text and edited file of a window (the current window is kept).
    struct Vista {
        std::string titulo, texto, archivo;
        int x, y;
    };
    // The kit's title, text and position queries answer for the current window, so the window
    // asked for is selected first and the earlier one afterwards. If the selection fails the test
    // is marked as failed but goes on, and the values returned are then those of another window.
    static Vista vista(int ventana) {
        const int actual = kit::ventana_actual();
        EXPECT_EQ(kit::selecciona_ventana(ventana), 0);
        const kit::Medidas m = kit::medidas_ventana();
        Vista v{kit::texto_titulo(), kit::texto_editor(), kit::archivo_editor(), m.izquierda, m.arriba};
        static_cast<void>(kit::selecciona_ventana(actual));
        return v;
    }
    // Delivers the close message to the handler of the child windows, so the slot, the count and
    // the registry are updated by the program and not by the test.
    static void cierra(int ventana) {
        kit::Mensaje m;
        m.tipo = kit::kCierre;
        m.ventana = ventana;
        app::TrataMensajeVentanasHijas(m, kit::kCierre);
    }
    // Slots are numbered from 1: ranura(1) reads textos[0]. A free slot holds -1; k must be at
    // least 1.
    static int ranura(int k) { return app::ventanas_marco.textos[static_cast<std::size_t>(k - 1)]; }
    std::string temporal(std::string_view copia) const {
        return std::string(store::ficheros.DIRTEMP.recortado()) + std::string(copia);
    }
};

using EditarArchivo = PruebaEditores;
using RegistroEditores = PruebaEditores;
using RefrescaEditores = PruebaEditores;
using OrdenEditores = PruebaEditores;

// The first command opens a window on a copy of the listing, and the second must find that window
// through the registry, renew the copy and reload it rather than open another.
TEST_F(EditarArchivo, ListingShownTwiceReloadsItsWindowWhileTheListingGoesOn) {
    orden(40092);
    ASSERT_EQ(app::ventanas_marco.n_textos, 1);
    const int w = ranura(1);
    Vista v = vista(w);
    EXPECT_EQ(v.titulo, "Resultados (v0)");
    EXPECT_EQ(v.archivo, temporal("DatosyResultados.TMP"));
    EXPECT_EQ(v.texto, "Listado\r\n");
    EXPECT_EQ(activo(0, 40092), 0);
    // The registry keeps one window handle per kind of file, indexed by the Registro value; -1
    // means that no window shows that kind.
    EXPECT_EQ(app::editores.registradas[static_cast<std::size_t>(app::Registro::listado)], w);

    // The listing was reopened at its end on the unit of the file block: what follows is appended.
    EXPECT_EQ(fileio::escribe_registro(store::ficheros.IUSAL, "Resultados del caso 1"), 0);
    // The item is grey by now, but orden bypasses the menu, so this exercises the reload of a
    // listing already on show.
    orden(40092);
    EXPECT_EQ(app::ventanas_marco.n_textos, 1);
    EXPECT_EQ(ranura(1), w);
    EXPECT_EQ(vista(w).texto, "Listado\r\nResultados del caso 1\r\n");
    // Read from the listing itself, not from its copy: both records being there shows that
    // reopening the unit neither truncated the file nor wrote over its first line.
    EXPECT_EQ(prueba::lee_lineas(store::ficheros.NFSAL.recortado()),
              (std::vector<std::string>{"Listado", "Resultados del caso 1"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(EditarArchivo, FreeWindowsCascadeAndTheNinthIsRefused) {
    struct Caso {
        int n, x, y;  // X = 100, Y = 200: n <= 4 (X - 7 + 50 n, Y - 21 + 50 n), else (X - 32 + 50 n, Y - 196
                      // + 50 n)
    };
    // Window 1: 100 - 7 + 50 = 143 and 200 - 21 + 50 = 229. Window 5 starts the second run: 100 -
    // 32 + 250 = 318 and 200 - 196 + 250 = 254, so it goes back up instead of continuing down from
    // 379.
    const Caso casos[] = {{1, 143, 229}, {2, 193, 279}, {3, 243, 329}, {4, 293, 379},
                          {5, 318, 254}, {6, 368, 304}, {7, 418, 354}, {8, 468, 404}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        int ventana = 0;
        app::EditarArchivo(crea("nota" + std::to_string(c.n) + ".txt", {"texto"}), ventana);
        EXPECT_EQ(app::ventanas_marco.n_textos, c.n);
        EXPECT_EQ(ventana, ranura(c.n));
        const Vista v = vista(ventana);
        EXPECT_EQ(v.x, c.x);
        EXPECT_EQ(v.y, c.y);
        EXPECT_EQ(v.titulo, "Edición (v0)");
    }
    // With eight windows open the request gives handle 0, leaves the count alone and shows one
    // box. The comparison covers the whole list of boxes, so it also proves that the first eight
    // opened without a message.
    const std::string novena = crea("nota9.txt", {"texto"});
    int ventana = 0;
    app::EditarArchivo(novena, ventana);
    EXPECT_EQ(ventana, 0);
    EXPECT_EQ(app::ventanas_marco.n_textos, 8);
    EXPECT_EQ(cajas(), std::vector<std::string>{"Número máximo de ventanas de edición abiertas"});
}

// The count and the slot numbers part company once a window is closed: after closing the first of
// three, two are open but slots 2 and 3 are taken. Choosing slot count + 1 = 3 would overwrite the
// handle of c.txt.
TEST_F(EditarArchivo, ClosingAWindowFreesItsSlotForTheNextFile) {
    int a = 0, b = 0, c = 0, d = 0;
    app::EditarArchivo(crea("a.txt", {"A"}), a);
    app::EditarArchivo(crea("b.txt", {"B"}), b);
    app::EditarArchivo(crea("c.txt", {"C"}), c);
    cierra(a);
    EXPECT_EQ(app::ventanas_marco.n_textos, 2);
    EXPECT_EQ(ranura(1), -1);
    app::EditarArchivo(crea("d.txt", {"D"}), d);  // the free slot 1, not 3
    EXPECT_EQ(ranura(1), d);
    EXPECT_EQ(ranura(3), c);
    // The position follows the slot, not the count: slot 1 gives x = 143, whereas the count of 3
    // would give 243.
    EXPECT_EQ(vista(d).x, 143);
    int otra = 0;
    app::EditarArchivo(carpeta_.archivo("c.txt"), otra);  // still shown: the same window
    EXPECT_EQ(otra, c);
    EXPECT_EQ(app::ventanas_marco.n_textos, 3);
    EXPECT_TRUE(cajas().empty());
}

TEST_F(EditarArchivo, OutputFilesShowTheirCopiesUnderTheirTitles) {
    struct Caso {
        int orden;
        const char* titulo;
        const char* copia;
        const char* texto;
        std::vector<int> grises;
    };
    // The evolution file has two menu items, and both must turn grey when its window opens.
    const Caso casos[] = {
        {40082, "Evolución (v0)", "Evolución.TMP", "Evolucion\r\n", {4008, 40082}},
        {40158, "Errores (v0)", "Errores.TMP", "Errores\r\n", {40158}},
        {40037, "Avisos (v0)", "Avisos.TMP", "Avisos\r\n", {40037}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        // Enabled beforehand, so that the grey state found below can only come from the command.
        for (const int id : c.grises) kit::fija_estado(id, kit::kEstadoActivo, 1);
        // Nothing is closed within the loop, so the slots fill in order and the new window is in
        // slot n + 1.
        const int n = app::ventanas_marco.n_textos;
        orden(c.orden);
        ASSERT_EQ(app::ventanas_marco.n_textos, n + 1);
        const Vista v = vista(ranura(n + 1));
        EXPECT_EQ(v.titulo, c.titulo);
        EXPECT_EQ(v.archivo, temporal(c.copia));
        EXPECT_EQ(v.texto, c.texto);
        for (const int id : c.grises) EXPECT_EQ(activo(0, id), 0) << id;
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(cajas().empty());
}

// Each command clears only its own panel: errors are panel 3 and warnings panel 2, which is why
// panel 2 is checked again between the two commands.
TEST_F(EditarArchivo, ErrorsAndWarningsClearTheirStatusBarPanels) {
    store::EscBarraEstado(2, "TEXTO", "avisos pendientes", 0);
    store::EscBarraEstado(3, "TEXTO", "errores pendientes", 0);
    orden(40158);
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(3)), "");
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(2)), "avisos pendientes");
    orden(40037);
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(2)), "");
}

TEST_F(EditarArchivo, ModelDataFileIsEditedItselfAndClosed) {
    int unidad = 0;
    // Opened on a unit first, so that the closed state checked at the end is the work of the
    // command.
    ASSERT_EQ(input::ABRARE(store::ficheros.NFENT, "F", unidad), 0);
    orden(40081);
    const Vista v = vista(ranura(1));
    EXPECT_EQ(v.titulo, "Datos (v0)");
    // The path is that of the model file and not of a .TMP copy: what is edited here is the
    // original.
    EXPECT_EQ(v.archivo, store::ficheros.NFENT.recortado());
    EXPECT_EQ(v.texto, "*CONTROL\r\nIDPR PORTICO\r\n");
    fileio::Consulta c;
    ASSERT_EQ(fileio::consulta(store::ficheros.NFENT, c), 0);
    EXPECT_FALSE(c.abierto);
}

TEST_F(EditarArchivo, MissingFilesOpenNothing) {
    const std::string perdido = carpeta_.archivo("perdido.err");
    // A path that is never created. The command opens its window before it finds the file missing,
    // so it has to undo this: slot, count and state word end as they began, and two boxes remain.
    store::ficheros.NFERR = perdido;
    orden(40158);
    EXPECT_EQ(cajas(), (std::vector<std::string>{"No existe el archivo de datos: " + perdido,
                                                 "Error al abrir el archivo de errores"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(app::ventanas_marco.n_textos, 0);
    EXPECT_EQ(ranura(1), -1);
    EXPECT_EQ(lineas_con("abierta: estilo 295"), 1);  // opened and closed again
    EXPECT_EQ(lineas_con("cerrada"), 1);

    // Drops the windows together with the recorded boxes and log lines, so the counts below start
    // from zero. The flag marco_abierto belongs to the application and is cleared separately
    // before the frame is opened again.
    kit::sin_pantalla::reinicia();
    app::ventanas_marco.marco_abierto = 0;
    app::AbreVentanaMarco();
    ASSERT_TRUE(kit::existe_ventana(0));
    store::ficheros.NFENT = "teclado";
    orden(40081);  // before any model: only the message
    EXPECT_EQ(cajas(), std::vector<std::string>{"No hay archivo de datos del modelo más reciente"});
    EXPECT_EQ(lineas_con("abierta: estilo 295"), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(RegistroEditores, ClosingAnEditorEnablesItsItemAgain) {
    orden(40092);
    const int w = ranura(1);
    EXPECT_EQ(activo(0, 40092), 0);
    cierra(w);
    EXPECT_EQ(activo(0, 40092), 1);
    EXPECT_EQ(app::ventanas_marco.n_textos, 0);
    EXPECT_EQ(app::editores.registradas[static_cast<std::size_t>(app::Registro::listado)], -1);
    EXPECT_TRUE(cajas().empty());

    store::Texto<256> archivo;
    orden(40082);
    // Calls the registry directly, without closing the window: it returns in archivo the path of
    // the evolution file itself, not that of the copy on show, and enables both items.
    app::RegistroEditores(archivo, "CERRAR", ranura(1));
    EXPECT_EQ(archivo.recortado(), store::ficheros.NFEVD.recortado());
    EXPECT_EQ(activo(0, 4008), 1);
    EXPECT_EQ(activo(0, 40082), 1);
}

// Handle 77 belongs to no window registered, although one editor is open. The answer is a box,
// state word 1 and an empty name.
TEST_F(RegistroEditores, AWindowOfNoFileIsReported) {
    int w = 0;
    app::EditarArchivo(crea("a.txt", {"A"}), w);
    store::Texto<256> archivo;
    app::RegistroEditores(archivo, "CERRAR", 77);
    EXPECT_EQ(cajas(), std::vector<std::string>{"No hay archivo asociado a ventana:   77"});
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(archivo.recortado(), "");
}

TEST_F(RefrescaEditores, LayoutTextWindowsShowTheirFiles) {
    auto& v = app::ventanas_marco;
    // With textos_activos set, files go to the windows of the layout instead of opening free ones;
    // the test opens those four windows itself.
    v.textos_activos = 1;
    v.n_textos = 4;
    for (int k = 1; k <= 4; ++k)
        v.textos[static_cast<std::size_t>(k - 1)] =
            kit::abre_ventana(kit::kEstiloHija, {0, 0, 2000, 2000}, 0, 0, "Textos");
    struct Caso {
        const char* id;
        std::string archivo;
        int ranura;
    };
    const auto& f = store::ficheros;
    // With four layout windows the kind of file decides the slot. A file of no known kind shares
    // slot 1 with the model data, so it replaces what was shown there.
    const Caso casos[] = {{"datos", std::string(f.NFENT.recortado()), 1},
                          {"listado", std::string(f.NFSAL.recortado()), 2},
                          {"avisos", std::string(f.NFAVS.recortado()), 3},
                          {"errores", std::string(f.NFERR.recortado()), 4},
                          {"otro", crea("otro.txt", {"x"}), 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        int ventana = 0;
        app::EditarArchivo(c.archivo, ventana);
        EXPECT_EQ(ventana, ranura(c.ranura));
    }
    EXPECT_EQ(v.n_textos, 4);

    // A refresh reloads window 1 with the model data file, 2 the listing, 3 the evolution file and 4 the
    // errors file, and leaves the current window current.
    static_cast<void>(kit::selecciona_ventana(0));
    // Before this call window 1 shows otro.txt and window 3 the warnings, so the refresh has to
    // change both and not merely reload what they held.
    app::RefrescaEditores();
    EXPECT_EQ(kit::ventana_actual(), 0);
    EXPECT_EQ(vista(ranura(1)).archivo, f.NFENT.recortado());
    EXPECT_EQ(vista(ranura(2)).archivo, temporal("DatosyResultados.TMP"));
    EXPECT_EQ(vista(ranura(3)).archivo, temporal("Evolución.TMP"));
    EXPECT_EQ(vista(ranura(4)).archivo, temporal("Errores.TMP"));
    // A layout window carries its own handle in the title, where the free windows of the tests
    // above show v0.
    EXPECT_EQ(vista(ranura(3)).titulo, "Evolución (v" + std::to_string(ranura(3)) + ")");

    v.n_textos = 1;  // one layout window: every file goes to it
    int ventana = 0;
    // The listing went to slot 2 while there were four windows; with a count of 1 it must fall
    // back to slot 1.
    app::EditarArchivo(f.NFSAL.recortado(), ventana);
    EXPECT_EQ(ventana, ranura(1));
}

TEST_F(OrdenEditores, OpenFileTakesTheChosenFileAsTheLoadName) {
    const std::string elegido = crea("puente.ptk", {"*CONTROL"});
    struct Caso {
        const char* id;
        std::string guion;
        std::string carga;  // load name afterwards
        std::vector<std::string> cajas;
        int ventanas;
    };
    const Caso casos[] = {
        {"elegido", "file-dialog ok " + elegido, elegido, {}, 1},
        // a choice not made leaves the load name as it was
        {"cancelado", "file-dialog cancel", "Nuevo", {}, 0},
        {"fallido", "file-dialog fail", "Nuevo", {"Error al seleccionar archivo"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        kit::sin_pantalla::reinicia();  // no windows: the frame opens again
        app::ventanas_marco.marco_abierto = 0;
        app::AbreVentanaMarco();
        app::IniEditores();
        // The slots and the count are the application's own and would still hold the handles of
        // the previous case, whose windows are gone.
        app::ventanas_marco.textos.fill(-1);
        app::ventanas_marco.n_textos = 0;
        app::nombre_carga.archivo = "Nuevo";
        // The answer has to be in place before the command, which asks for the file while it runs.
        kit::sin_pantalla::guion(c.guion);
        // Set to busy so that the check below can tell that the command leaves the cursor as it
        // found it.
        kit::fija_cursor(app::kCursorOcupado);
        orden(40073);
        EXPECT_EQ(app::nombre_carga.archivo.recortado(), c.carga);
        EXPECT_EQ(cajas(), c.cajas);
        // The state word is 0 even after a cancelled or failed dialog, for which SeleccionArchivo
        // itself gives 2 or 1: the command does not let that value through.
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(app::ventanas_marco.n_textos, c.ventanas);
        EXPECT_EQ(kit::cursor(), app::kCursorOcupado);
        if (c.ventanas == 1) {
            EXPECT_EQ(vista(ranura(1)).titulo, "Edición (v0)");
        }
    }
}

// A plain test without a fixture, so it resets the global state itself, before and after.
TEST(SeleccionArchivo, StateWordAndNameByTheDialogsAnswer) {
    prueba::reinicia_todo();
    struct Caso {
        const char* guion;
        int estado;
        const char* nombre;
    };
    const Caso casos[] = {{"file-dialog ok /datos/marco.ptk", 0, "/datos/marco.ptk"},
                          {"file-dialog cancel", 2, ""},
                          {"file-dialog fail", 1, ""}};
    for (const char* tipo : {"DISE", "ANAL", "GRAF", "TODO"}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(tipo) + " " + c.guion);
            kit::sin_pantalla::guion(c.guion);
            // Starts with a name in it to show that a cancelled or failed choice empties it. The
            // folder dialog below differs: when cancelled it keeps the folder it was given.
            store::Texto<256> nombre{"anterior"};
            app::SeleccionArchivo(tipo, nombre);
            EXPECT_EQ(store::estado_general.IESTADO, c.estado);
            EXPECT_EQ(nombre.recortado(), c.nombre);
        }
    }
    std::string carpeta = "/datos/";
    kit::sin_pantalla::guion("folder-dialog cancel");
    app::SeleccionDirectorio(carpeta, "Directorio de trabajo");
    EXPECT_EQ(store::estado_general.IESTADO, 2);
    EXPECT_EQ(carpeta, "/datos/");
    kit::sin_pantalla::guion("folder-dialog ok /obras/");
    app::SeleccionDirectorio(carpeta, "Directorio de trabajo");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(carpeta, "/obras/");
    prueba::reinicia_todo();
}

}  // namespace
