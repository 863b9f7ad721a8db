// Tests of platform/kit/rejillas.cpp: grids of dialogs: cells written by format, capacity, sorting with
// row labels, selection, read-only cells, and the exports (text, HTML, print spool). Expected texts and
// orders are worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;
using kit::TipoCelda;

// Nearly every test works on this one grid: number 1210 in dialog 130. Both numbers have to match
// for a grid to be found, which the capacity test checks by changing one at a time, as in {130,
// 9999} and {131, 1210}.
constexpr kit::IdRejilla kId{130, 1210};
// A colour keeps red in its lowest byte and green in the next: the HTML export writes 255 as
// #FF0000 and 256 * 255 = 65280 as #00FF00.
constexpr int kRojo = 255, kVerde = 256 * 255;

// One column of each cell type, so a single template covers integers, doubles and texts. Calls
// number the columns from 1, so DX is column 2, and its F8.2 is behind expected texts such as
// "10.00" and "-0.25".
constexpr kit::ColumnaPlantilla kPlantilla[] = {
    {"Nudo", TipoCelda::entero, 30, ""},
    {"DX", TipoCelda::doble, 50, "(F8.2)"},
    {"Nombre", TipoCelda::texto, 40, ""},
};

class Rejillas : public ::testing::Test {
  protected:
    // The kit's functions find a grid by its id alone, so what one test leaves behind could reach
    // the next. The reset therefore comes before any grid is created.
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
    }
    void TearDown() override { sp::reinicia_graficos(); }
    // Tests compare this count before and after a call instead of expecting a fixed total, so
    // errors noted earlier in the same test do not matter.
    [[nodiscard]] static std::size_t errores() { return sp::errores().size(); }
    [[nodiscard]] static bool algun_error_contiene(std::string_view texto) {
        return std::any_of(sp::errores().begin(), sp::errores().end(),
                           [texto](const std::string& e) { return e.find(texto) != std::string::npos; });
    }
    // GoogleTest builds a new fixture object for each test, so each one gets its own folder object
    // and takes the paths of its exported files from it.
    prueba::CarpetaTemporal carpeta_;
};

// Five rows: four filled with ties in every column, the last one empty; every row labelled.
void llena_para_ordenar() {
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_EQ(kit::crea_rejilla(kId, 10, kPlantilla), 0);
    // One row more than the data below: row 5 exists but gets no cells, which makes it the empty
    // row that sorting has to put last.
    kit::fija_filas_rejilla(kId, 5);
    struct Fila {
        const char* etiqueta;
        int nudo;
        double dx;
        const char* nombre;
    };
    // N1a and N1b share the number 1, and N3 and N1b share 2.5, so a sort that reorders equal rows
    // is noticed. "b" and "B" differ only in case, which tells a byte comparison from one that
    // ignores case.
    const Fila filas[] = {
        {"N3", 3, 2.5, "c"}, {"N1a", 1, -1.0, "a"}, {"N2", 2, 10.0, "b"}, {"N1b", 1, 2.5, "B"}};
    for (int f = 1; f <= 4; ++f) {
        const Fila& x = filas[f - 1];
        kit::etiqueta_fila_rejilla(kId, f, x.etiqueta);
        kit::pon_celda_entero(kId, 1, f, x.nudo);
        kit::pon_celda_doble(kId, 2, f, x.dx);
        kit::pon_celda_texto(kId, 3, f, x.nombre);
    }
    // The label does not count as content: the row still sorts as empty, and its label moves with
    // it.
    kit::etiqueta_fila_rejilla(kId, 5, "vacia");
    kit::colorea_celda(kId, 2, 3, kRojo, kit::kColorDefecto);  // the row of N2
}

// Reads the labels from row 1 to the last row in use, so comparing the result checks the number of
// rows as well as their order. A row without a label contributes its current row number as text.
std::vector<std::string> etiquetas() {
    std::vector<std::string> r;
    for (int f = 1; f <= kit::filas_rejilla(kId); ++f) r.push_back(kit::etiqueta_fila(kId, f));
    return r;
}

TEST_F(Rejillas, ordena_rejilla_AscendenteYDescendenteConEtiquetas) {
    struct Caso {
        const char* id;
        int columna, orden;
        std::array<const char*, 5> esperado;
    };
    // Numbers compare as numbers (10 after 2.5), texts byte by byte ("B" before "a"), ties keep their
    // order (N3 before N1b, N1a before N1b), the empty row is last in both orders.
    const Caso casos[] = {
        {"entero asc", 1, kit::kOrdenAscendente, {"N1a", "N1b", "N2", "N3", "vacia"}},
        {"entero desc", 1, kit::kOrdenDescendente, {"N3", "N2", "N1a", "N1b", "vacia"}},
        {"doble asc", 2, kit::kOrdenAscendente, {"N1a", "N3", "N1b", "N2", "vacia"}},
        {"doble desc", 2, kit::kOrdenDescendente, {"N2", "N3", "N1b", "N1a", "vacia"}},
        {"texto asc", 3, kit::kOrdenAscendente, {"N1b", "N1a", "N2", "N3", "vacia"}},
        {"texto desc", 3, kit::kOrdenDescendente, {"N3", "N2", "N1a", "N1b", "vacia"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        // The grid is created again under the same id for every case, which also clears the cells
        // and colours of the previous one. Ties depend on the starting order, so each sort has to
        // begin from N3, N1a, N2, N1b, vacia.
        llena_para_ordenar();
        // Descending is not ascending read backwards. By DX, ascending gives N1a, N3, N1b, N2;
        // reversing that would put N1b before N3, but both hold 2.5 and must stay as they were
        // entered, so descending gives N2, N3, N1b, N1a.
        kit::ordena_rejilla(kId, c.columna, c.orden);
        EXPECT_EQ(etiquetas(), std::vector<std::string>(c.esperado.begin(), c.esperado.end()));
        // Cells and colours travel with their row.
        for (int f = 1; f <= 5; ++f) {
            // Rows are recognised by label because their position depends on the case: N2 ends in
            // row 3 when sorted by ascending number and in row 1 by descending DX.
            const std::string e = kit::etiqueta_fila(kId, f);
            if (e == "N2") {
                EXPECT_EQ(kit::texto_celda(kId, 2, f), "10.00");
                EXPECT_EQ(kit::colores_celda(kId, 2, f).frente, kRojo);
            } else {
                // Catches a colour that stays at row 3, where it was set, after N2 has moved away.
                EXPECT_EQ(kit::colores_celda(kId, 2, f).frente, kit::kColorDefecto);
            }
            if (e == "vacia") {
                EXPECT_EQ(kit::texto_celda(kId, 1, f), "");
            }
        }
    }
}

TEST_F(Rejillas, ordena_rejilla_SeguidasYSinEtiquetas) {
    // Ascending then descending on the same column (the sort counter's use), unlabelled rows: a row
    // without a label shows the number of the place it is in.
    ASSERT_EQ(kit::crea_rejilla(kId, 10, kPlantilla), 0);
    kit::fija_filas_rejilla(kId, 3);
    kit::pon_celda_doble(kId, 2, 1, 0.5);
    kit::pon_celda_doble(kId, 2, 2, -3.0);
    kit::pon_celda_doble(kId, 2, 3, 7.25);
    kit::etiqueta_fila_rejilla(kId, 2, "SumFN");
    kit::ordena_rejilla(kId, 2, kit::kOrdenAscendente);
    // Ascending order is -3.0, 0.5, 7.25. The labelled row moves from place 2 to place 1 with its
    // label, while the other two show 2 and 3, their new places.
    EXPECT_EQ(etiquetas(), (std::vector<std::string>{"SumFN", "2", "3"}));
    EXPECT_EQ(kit::texto_celda(kId, 2, 3), "7.25");
    // This sort starts from the result of the previous one, not from the order of entry, and has
    // to carry SumFN from the first place to the last.
    kit::ordena_rejilla(kId, 2, kit::kOrdenDescendente);
    EXPECT_EQ(etiquetas(), (std::vector<std::string>{"1", "2", "SumFN"}));
    EXPECT_EQ(kit::texto_celda(kId, 2, 1), "7.25");
    EXPECT_EQ(kit::texto_celda(kId, 2, 2), "0.50");
    const std::size_t antes = errores();
    kit::ordena_rejilla(kId, 4, kit::kOrdenAscendente);  // no column 4
    kit::ordena_rejilla(kId, 1, 3);                      // no order 3
    // Each refused call notes exactly one error and leaves the rows in their descending order.
    EXPECT_EQ(errores(), antes + 2);
    EXPECT_EQ(kit::texto_celda(kId, 2, 1), "7.25");
}

TEST_F(Rejillas, pon_celda_doble_FormatoDeLaLlamadaDeLaColumnaOGeneral) {
    constexpr kit::ColumnaPlantilla plantilla[] = {{"x", TipoCelda::doble, 35, "(f10.3)"},
                                                   {"Nx", TipoCelda::doble, 50, ""}};
    ASSERT_EQ(kit::crea_rejilla(kId, 5, plantilla), 0);
    kit::fija_filas_rejilla(kId, 1);
    struct Caso {
        const char* id;
        int columna;
        double valor;
        const char* formato;
        const char* esperado;
    };
    // The format of the call wins over the column's, and G13.5 serves when neither is given. EN
    // keeps the exponent a multiple of three, so 12345.678 becomes 12.346E+03, while 1P puts one
    // digit before the point, 1.235E+04. A number too wide for its field fills it with asterisks,
    // six for F6.1.
    const Caso casos[] = {
        {"el de la llamada", 1, 12345.678, "(en12.3)", "12.346E+03"},
        {"1PE", 1, 12345.678, "(1PE12.3)", "1.235E+04"},
        {"el de la columna", 1, 3.14159, "", "3.142"},
        {"sin formato: G13.5", 2, 3.5, "", "3.5000"},
        {"no cabe", 1, 1e12, "(F6.1)", "******"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        kit::pon_celda_doble(kId, c.columna, 1, c.valor, c.formato);
        EXPECT_EQ(kit::texto_celda(kId, c.columna, 1), c.esperado);
        // Starts at 0, a value none of the cases uses, so a read that leaves it untouched cannot
        // pass.
        double leido = 0;
        EXPECT_EQ(kit::lee_celda_doble(kId, c.columna, 1, leido), 0);
        EXPECT_EQ(leido, c.valor);  // the value put, not the one shown
    }
    const std::size_t antes = errores();
    // An unreadable format notes an error but does not lose the value. The fallback skips the
    // column's own format too: "(f10.3)" would have shown 2.000, not 2.0000.
    kit::pon_celda_doble(kId, 1, 1, 2.0, "(Q5)");
    EXPECT_EQ(errores(), antes + 1);
    EXPECT_EQ(kit::texto_celda(kId, 1, 1), "2.0000");  // written by G13.5 instead
    // The column is declared as double, yet a text is accepted in it and shown without its outer
    // blanks.
    kit::pon_celda_texto(kId, 2, 1, "  texto  ");
    EXPECT_EQ(kit::texto_celda(kId, 2, 1), "texto");
    // The 5 is a marker: a failed read returns 1 and must leave the caller's variable as it was.
    std::int64_t entero = 5;
    EXPECT_EQ(kit::lee_celda_entero(kId, 2, 1, entero), 1);  // a text holds no number
    EXPECT_EQ(entero, 5);
}

TEST_F(Rejillas, EscriturasFueraDeCapacidadSeIgnoranYSeAnotan) {
    ASSERT_EQ(kit::crea_rejilla(kId, 3, kPlantilla), 0);
    kit::fija_filas_rejilla(kId, 5);  // more than declared: capped
    EXPECT_EQ(kit::filas_rejilla(kId), 3);
    EXPECT_TRUE(algun_error_contiene("admite 3"));
    // Fills the last row the capacity allows, as a witness that the refused writes below do not
    // spill into a neighbouring cell.
    kit::pon_celda_entero(kId, 1, 3, 33);
    struct Caso {
        const char* id;
        kit::IdRejilla id_rejilla;
        int columna, fila;
    };
    // Rows and columns count from 1, so 0 is as far outside as the place after the last. The two
    // final cases name grids that were never created.
    const Caso casos[] = {
        {"fila tras la ultima", kId, 1, 4},
        {"fila 0", kId, 1, 0},
        {"columna 0", kId, 0, 1},
        {"columna tras la ultima", kId, 4, 1},
        {"otra rejilla", {130, 9999}, 1, 1},
        {"otro dialogo", {131, 1210}, 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const std::size_t antes = errores();
        kit::pon_celda_entero(c.id_rejilla, c.columna, c.fila, 1);
        kit::pon_celda_doble(c.id_rejilla, c.columna, c.fila, 1.0);
        kit::pon_celda_texto(c.id_rejilla, c.columna, c.fila, "x");
        kit::colorea_celda(c.id_rejilla, c.columna, c.fila, kRojo, kRojo);
        // Four writers, one error each. The count is compared before the cell is read, so it
        // covers the writes alone.
        EXPECT_EQ(errores(), antes + 4);
        EXPECT_EQ(kit::texto_celda(c.id_rejilla, c.columna, c.fila), "");
    }
    EXPECT_EQ(kit::texto_celda(kId, 1, 3), "33");  // nothing else moved
    EXPECT_EQ(kit::filas_rejilla(kId), 3);
    EXPECT_EQ(kit::columnas_rejilla(kId), 3);
    EXPECT_FALSE(kit::existe_rejilla({130, 9999}));
    // Fewer rows drop the last ones; more rows come empty.
    kit::fija_filas_rejilla(kId, 2);
    kit::fija_filas_rejilla(kId, 3);
    EXPECT_EQ(kit::texto_celda(kId, 1, 3), "");
    const std::size_t antes = errores();
    // A negative count is refused outright, unlike one that is too large, which is cut to the
    // capacity; the three rows stay.
    kit::fija_filas_rejilla(kId, -1);
    EXPECT_EQ(errores(), antes + 1);
    EXPECT_EQ(kit::filas_rejilla(kId), 3);
}

TEST_F(Rejillas, fija_columnas_rejilla_RepiteColumnasDePlantilla) {
    ASSERT_EQ(kit::crea_rejilla(kId, 5, kPlantilla), 0);
    kit::fija_filas_rejilla(kId, 1);
    kit::pon_celda_entero(kId, 1, 1, 4);
    // Each entry names the template column shown at that place, so template column 2 appears at
    // places 2, 3 and 4 and the grid grows from three columns to five.
    const int mostradas[] = {1, 2, 2, 2, 3};
    kit::fija_columnas_rejilla(kId, mostradas);
    EXPECT_EQ(kit::columnas_rejilla(kId), 5);
    // Labels belong to the shown place, not to the template column: places 2 and 3 come from the
    // same one, yet only place 3 changes its name.
    kit::etiqueta_columna_rejilla(kId, 3, "DY");
    EXPECT_EQ(kit::etiqueta_columna(kId, 2), "DX");
    EXPECT_EQ(kit::etiqueta_columna(kId, 3), "DY");
    EXPECT_EQ(kit::etiqueta_columna(kId, 5), "Nombre");
    kit::pon_celda_doble(kId, 4, 1, 1.0);  // column 4 takes template column 2: "(F8.2)"
    EXPECT_EQ(kit::texto_celda(kId, 4, 1), "1.00");
    EXPECT_EQ(kit::texto_celda(kId, 1, 1), "4");  // cells keep their places
    const std::size_t antes = errores();
    // The 1 is valid, but the template has only three columns, so the 4 spoils the whole list.
    // This list and the empty one are refused without touching the five columns already shown.
    const int malas[] = {1, 4};
    kit::fija_columnas_rejilla(kId, malas);
    kit::fija_columnas_rejilla(kId, {});
    EXPECT_EQ(errores(), antes + 2);
    EXPECT_EQ(kit::columnas_rejilla(kId), 5);
}

// A grid of two rows whose texts need escaping in HTML, with an accented column label.
void llena_para_exportar() {
    ASSERT_EQ(kit::crea_rejilla(kId, 10, kPlantilla), 0);
    kit::fija_filas_rejilla(kId, 2);
    // Seven characters but eight bytes in UTF-8, so the text export lines up its columns only if
    // it measures widths in characters.
    kit::etiqueta_columna_rejilla(kId, 2, "Tensión");
    kit::pon_celda_entero(kId, 1, 1, 7);
    kit::pon_celda_doble(kId, 2, 1, 1.5);
    kit::pon_celda_texto(kId, 3, 1, "Viga <1>");
    // Only row 2 gets a label, so the exports have to show both kinds: the number 1 for the first
    // row and SumFN for the second.
    kit::etiqueta_fila_rejilla(kId, 2, "SumFN");
    kit::pon_celda_entero(kId, 1, 2, 12);
    kit::pon_celda_doble(kId, 2, 2, -0.25);
    kit::pon_celda_texto(kId, 3, 2, "Pilar & \"P\"");
    kit::colorea_celda(kId, 2, 2, kRojo, kit::kColorDefecto);
}

TEST_F(Rejillas, guarda_rejilla_Texto) {
    llena_para_exportar();
    const std::string ruta = carpeta_.archivo("tabla.rst");
    // A rectangle is given as first column, last column, first row, last row: here columns 1 to 3
    // of rows 1 and 2.
    ASSERT_EQ(kit::guarda_rejilla(kId, ruta, {1, 3, 1, 2}), 0);
    // Label column 5 wide ("SumFN"), then "Nudo" 4, "Tensión" 7, "Nombre" 11 ("Pilar & "P""), two
    // blanks between columns, numbers and texts right-aligned.
    EXPECT_EQ(prueba::lee_lineas(ruta), (std::vector<std::string>{
                                            "       Nudo  Tensión       Nombre",
                                            "1         7     1.50     Viga <1>",
                                            "SumFN    12    -0.25  Pilar & \"P\"",
                                        }));
    EXPECT_NE(prueba::lee_bytes(ruta).find("Tensi\xC3\xB3n"), std::string::npos);  // UTF-8 in the file
    // A rectangle is cut to the grid; an empty one writes nothing.
    ASSERT_EQ(kit::guarda_rejilla(kId, ruta, {2, 9, 2, 9}), 0);
    // Columns 2 to 9 become 2 and 3, and rows 2 to 9 become row 2. The column labels are written
    // although row 1 is left out, and the new content replaces that of the first export in the
    // same file.
    EXPECT_EQ(prueba::lee_lineas(ruta),
              (std::vector<std::string>{"       Tensión       Nombre", "SumFN    -0.25  Pilar & \"P\""}));
    const std::string otra = carpeta_.archivo("nada.rst");
    // First column 3 after last column 2 makes the rectangle empty. This call and the one for an
    // unknown grid return 1 before any file is created.
    EXPECT_EQ(kit::guarda_rejilla(kId, otra, {3, 2, 1, 2}), 1);
    EXPECT_EQ(kit::guarda_rejilla({1, 1}, otra, {1, 1, 1, 1}), 1);
    EXPECT_FALSE(std::filesystem::exists(otra));
    // a file the system refuses is left, with its reason, for the program to name: no error of the kit's
    static_cast<void>(fileio::toma_escrituras_fallidas());
    const std::size_t antes = errores();
    EXPECT_EQ(kit::guarda_rejilla(kId, carpeta_.archivo("no/existe.rst"), {1, 3, 1, 2}), 1);
    EXPECT_EQ(errores(), antes);
    // The list was taken and dropped before the write, so the single entry expected here belongs
    // to the refused file, whose folder "no" does not exist.
    const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
    ASSERT_EQ(fallidas.size(), 1u);
    EXPECT_EQ(fallidas[0].archivo, carpeta_.archivo("no/existe.rst"));
    EXPECT_EQ(fallidas[0].razon, "No such file or directory");
}

TEST_F(Rejillas, guarda_rejilla_html_Escapado) {
    llena_para_exportar();
    const std::string ruta = carpeta_.archivo("tabla.html");
    ASSERT_EQ(kit::guarda_rejilla_html(kId, ruta, {1, 3, 1, 2}, 1, "Reacciones <T3> & \"más\"", 1), 0);
    const std::string html = prueba::lee_bytes(ruta);
    // Numbers are aligned to the right and texts carry no attribute. Cell (2, 2) has only a front
    // colour, so its style names no background.
    const char* const presentes[] = {
        "<meta charset=\"utf-8\">",
        "<title>Reacciones &lt;T3&gt; &amp; &quot;m\xC3\xA1s&quot;</title>",
        "<table border=\"1\">",
        "<tr><th></th><th>Nudo</th><th>Tensi\xC3\xB3n</th><th>Nombre</th></tr>",
        "<tr><th>1</th><td align=\"right\">7</td><td align=\"right\">1.50</td><td>Viga &lt;1&gt;</td></tr>",
        "<tr><th>SumFN</th><td align=\"right\">12</td><td align=\"right\" style=\"color:#FF0000;\">-0.25</td>"
        "<td>Pilar &amp; &quot;P&quot;</td></tr>",
    };
    for (const char* p : presentes) {
        SCOPED_TRACE(p);
        EXPECT_NE(html.find(p), std::string::npos);
    }
    EXPECT_EQ(html.find("<1>"), std::string::npos);
    // Both the title and the cell "Pilar & ..." hold an ampersand followed by a blank. Once
    // escaped as &amp; the blank follows the semicolon, so finding "& " would mean one was left
    // raw.
    EXPECT_EQ(html.find("& "), std::string::npos);
    EXPECT_EQ(html.find("<T3>"), std::string::npos);
}

TEST_F(Rejillas, guarda_rejilla_html_DocumentoCompleto) {
    constexpr kit::ColumnaPlantilla plantilla[] = {{"Col<1>", TipoCelda::texto, 40, ""}};
    ASSERT_EQ(kit::crea_rejilla(kId, 1, plantilla), 0);
    kit::fija_filas_rejilla(kId, 1);
    kit::etiqueta_fila_rejilla(kId, 1, "a<b");
    kit::pon_celda_texto(kId, 1, 1, "x&y'");
    // Sets front and background together, so the exact document below also fixes the order of the
    // two style properties.
    kit::colorea_celda(kId, 1, 1, kRojo, kVerde);
    const std::string ruta = carpeta_.archivo("t.html");
    ASSERT_EQ(kit::guarda_rejilla_html(kId, ruta, {1, 1, 1, 1}, 1, "T\"1\"", 1), 0);
    EXPECT_EQ(
        prueba::lee_bytes(ruta),
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>T&quot;1&quot;</title>\n"
        "</head>\n<body>\n<table border=\"1\">\n<tr><th></th><th>Col&lt;1&gt;</th></tr>\n"
        "<tr><th>a&lt;b</th><td style=\"color:#FF0000;background-color:#00FF00;\">x&amp;y&#39;</td></tr>\n"
        "</table>\n</body>\n</html>\n");
    // Option 0: the cells alone; border 0: no border attribute.
    ASSERT_EQ(kit::guarda_rejilla_html(kId, ruta, {1, 1, 1, 1}, 0, "T", 0), 0);
    // Written over the same path, so any heading left from the first document would be found. The
    // first row has to open directly with its cell: both the line of column labels and the row
    // label are gone.
    const std::string sin = prueba::lee_bytes(ruta);
    EXPECT_EQ(sin.find("<th>"), std::string::npos);
    EXPECT_NE(sin.find("<table>\n<tr><td style="), std::string::npos);
}

TEST_F(Rejillas, imprime_rejilla_AlaCola) {
    llena_para_exportar();
    // The queue folder has to be set before printing, because the job file is looked for inside
    // it.
    kit::fija_cola_impresion(carpeta_.archivo("cola"));
    ASSERT_EQ(kit::imprime_rejilla(kId, {1, 3, 1, 2}), 0);
    EXPECT_EQ(kit::trabajos_impresos(), 1);
    const std::string ps = prueba::lee_bytes(carpeta_.archivo("cola/trabajo_000001.ps"));
    EXPECT_TRUE(ps.starts_with("%!PS-Adobe-3.0\n"));
    // The printed line has the same layout as the text export. Double quotes need no escape inside
    // a PostScript string, which is delimited by parentheses.
    EXPECT_NE(ps.find("(SumFN    12    -0.25  Pilar & \"P\") show"), std::string::npos);
    // Octal 363 is 3 * 64 + 6 * 8 + 3 = 243, the Latin-1 code of the accented o. The doubled
    // backslash makes the test look for the escape as written in the file, not for the byte
    // itself.
    EXPECT_NE(ps.find("Tensi\\363n"), std::string::npos);  // Latin-1 in octal
    EXPECT_NE(ps.find("%%Pages: 1\n"), std::string::npos);
    const auto& t = sp::transcripcion();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& l) {
        return l.find("trabajo_000001.ps") != std::string::npos;
    }));
    // Columns 4 and 5 lie beyond the three of the grid; the refused print must not add to the
    // number of jobs.
    EXPECT_EQ(kit::imprime_rejilla(kId, {4, 5, 1, 2}), 1);  // nothing in the rectangle
    EXPECT_EQ(kit::trabajos_impresos(), 1);
}

TEST_F(Rejillas, SeleccionSoloLecturaYDescarga) {
    ASSERT_EQ(kit::crea_rejilla(kId, 10, kPlantilla), 0);
    kit::fija_filas_rejilla(kId, 4);
    // Columns and rows start at 1, so a range of zeros can stand for no selection.
    EXPECT_EQ(kit::seleccion_rejilla(kId).primera_columna, 0);
    kit::detalle::selecciona_rejilla(kId, {2, 2, 1, 99});  // a whole column, cut to the rows
    const kit::RangoRejilla s = kit::seleccion_rejilla(kId);
    EXPECT_EQ(s.primera_columna, 2);
    EXPECT_EQ(s.ultima_columna, 2);
    EXPECT_EQ(s.primera_fila, 1);
    EXPECT_EQ(s.ultima_fila, 4);
    kit::fija_filas_rejilla(kId, 2);  // the selection shrinks with the grid
    EXPECT_EQ(kit::seleccion_rejilla(kId).ultima_fila, 2);
    kit::quita_seleccion_rejilla(kId);  // the program ends it
    EXPECT_EQ(kit::seleccion_rejilla(kId).primera_columna, 0);
    EXPECT_EQ(kit::seleccion_rejilla(kId).ultima_fila, 0);
    kit::detalle::selecciona_rejilla(kId, {5, 6, 1, 1});  // outside: nothing selected
    EXPECT_EQ(kit::seleccion_rejilla(kId).primera_columna, 0);
    EXPECT_EQ(kit::seleccion_rejilla(kId).ultima_fila, 0);

    // The typed text is converted by the type of its column: in DX the outer blanks are dropped
    // and 3.25 can be read back as a number.
    EXPECT_EQ(kit::detalle::edita_celda(kId, 2, 1, " 3.25 "), 0);
    double d = 0;
    EXPECT_EQ(kit::lee_celda_doble(kId, 2, 1, d), 0);
    EXPECT_EQ(d, 3.25);
    EXPECT_EQ(kit::detalle::edita_celda(kId, 3, 1, "7"), 0);  // a text column keeps a text
    std::int64_t n = 0;
    // Although "7" looks like a number, the column type decides how it is kept, so reading it as
    // an integer fails.
    EXPECT_EQ(kit::lee_celda_entero(kId, 3, 1, n), 1);
    kit::fija_solo_lectura_rejilla(kId, true);
    EXPECT_TRUE(kit::es_solo_lectura_rejilla(kId));
    EXPECT_EQ(kit::detalle::edita_celda(kId, 2, 1, "9"), 1);
    EXPECT_EQ(kit::texto_celda(kId, 2, 1), "3.25");
    EXPECT_EQ(kit::detalle::edita_celda(kId, 2, 3, "9"), 1);  // outside

    // The grid is still read-only here: that stops cell edits, not the program's own clearing. The
    // cells are emptied but the two rows remain.
    kit::limpia_rejilla(kId);
    EXPECT_EQ(kit::texto_celda(kId, 2, 1), "");
    EXPECT_EQ(kit::filas_rejilla(kId), 2);

    // Same grid number in another dialog, to show that discarding goes by dialog: the grid of 130
    // disappears and this one stays.
    const kit::IdRejilla otra{131, 1210};
    ASSERT_EQ(kit::crea_rejilla(otra, 10, kPlantilla), 0);
    kit::detalle::descarta_rejillas(130);
    EXPECT_FALSE(kit::existe_rejilla(kId));
    EXPECT_TRUE(kit::existe_rejilla(otra));
}

TEST_F(Rejillas, carga_rejilla_DesdeLaPlantillaRegistrada) {
    kit::registra_plantilla_rejilla(135, kPlantilla);
    // The 50000 is capacity, not rows in use: the grid takes its three columns from template 135
    // and starts with no rows.
    ASSERT_EQ(kit::detalle::carga_rejilla(kId, 50000, 135), 0);
    EXPECT_EQ(kit::filas_maximas_rejilla(kId), 50000);
    EXPECT_EQ(kit::columnas_rejilla(kId), 3);
    EXPECT_EQ(kit::filas_rejilla(kId), 0);
    EXPECT_EQ(kit::etiqueta_columna(kId, 3), "Nombre");
    EXPECT_EQ(kit::detalle::carga_rejilla({130, 1221}, 10, 138), 1);  // no such template
    EXPECT_FALSE(kit::existe_rejilla({130, 1221}));
    // A grid needs at least one column and a capacity that is not negative. A refused creation
    // returns 1 and leaves no grid under that id.
    EXPECT_EQ(kit::crea_rejilla({130, 1221}, 10, {}), 1);
    EXPECT_EQ(kit::crea_rejilla({130, 1221}, -1, kPlantilla), 1);
    EXPECT_FALSE(kit::existe_rejilla({130, 1221}));
}

}  // namespace
