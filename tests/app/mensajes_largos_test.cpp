// Messages that carry a long text (a path, a name, a line of the model file): every place that composes
// one shows the whole text, wrapped over as many lines as it needs, in the log files and in the boxes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/carpetas.h"
#include "catalogues/catalogues.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "input/rangos.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

// n characters without a blank that repeat nowhere in them ("a0b1c2..."), so that a piece lost at any
// column shows.
std::string largo(std::size_t n) {
    std::string t;
    for (int k = 0; t.size() < n; ++k) t += static_cast<char>('a' + k % 26) + std::to_string(k);
    t.resize(n);
    return t;
}

std::string sin_blancos(std::string_view texto) {
    std::string r;
    for (const char c : texto)
        if (c != ' ') r += c;
    return r;
}

// Everything shown: the records of the three log files and the lines of the boxes, each without its
// blanks, joined: a text wrapped at any column is found again whole.
std::string todo_lo_mostrado(const prueba::Registros& logs) {
    std::string todo;
    for (const auto& registros : {logs.err(), logs.avs(), logs.evd()})
        for (const std::string& r : registros) todo += sin_blancos(r);
    for (const kit::sin_pantalla::Caja& c : kit::sin_pantalla::cajas()) {
        for (const char ch : c.texto)
            if (ch != ' ' && ch != '\r' && ch != '\n') todo += ch;
    }
    return todo;
}

constexpr int kUnidadDatos = 40;

// Opens the records, joined by LF, as the model data file (in the folder of the logs).
void abre_datos(const prueba::Registros& logs, const std::string& registro) {
    const std::string ruta = logs.carpeta().archivo("modelo.ptk");
    prueba::escribe_archivo(ruta, registro + "\n");
    ASSERT_EQ(fileio::abre(kUnidadDatos, ruta, fileio::Forma::formateado, fileio::Estado::old), 0);
    store::ficheros.IUENT = kUnidadDatos;
}

// The current line of the reader, decoded, with no assignment applied.
void decodifica(const std::string& linea) {
    input::lector_lineas.ASIGACT = 0;
    input::lector_lineas.LINLEC = linea;
    input::DECLIN();
}

TEST(MensajesLargos, EveryPlaceShowsTheWholeText) {
    struct Caso {
        const char* id;
        std::function<std::string(const prueba::Registros&)> muestra;  // shows the message; the long text
    };
    const std::array<input::RangoAjuste, 1> rangos{{{"PROB", 0.0, 1.0}}};
    const Caso casos[] = {
        {"LEELIN: a line of more than 100 characters, the 100 used and the rest",
         [](const prueba::Registros& logs) {
             const std::string linea = largo(150);
             abre_datos(logs, linea);
             EXPECT_EQ(input::LEELIN(), 0);
             return linea;
         }},
        {"LECLISTA: a field that is no number, with its line",
         [](const prueba::Registros&) {
             const std::string dato = largo(92);
             decodifica("{1 " + dato + "}");
             int error = 0;
             input::LECLISTA(1, "SI", error);
             EXPECT_EQ(error, 5);
             return dato;
         }},
        {"LecParamsG: a name of more than 8 characters, with its line",
         [](const prueba::Registros&) {
             const std::string linea = largo(60) + " = 5.0000000000000000000000000000";
             decodifica(linea);
             input::LecParamsG("VARS");
             EXPECT_EQ(store::estado_general.IESTADO, 1);
             return linea;
         }},
        {"CIEARC: a file that does not exist",
         [](const prueba::Registros& logs) {
             const std::string ruta = logs.carpeta().archivo(largo(150));
             EXPECT_EQ(input::CIEARC(ruta), 0);
             return ruta;
         }},
        {"comprueba_ajuste: a setting out of its range, with its line",
         [&rangos](const prueba::Registros&) {
             const std::string linea = "Línea 7: PROB = 5 " + largo(140);
             EXPECT_EQ(input::comprueba_ajuste(rangos, "PROB", 5.0, linea), 1);
             return linea;
         }},
        {"avisa_catalogo_ausente: a catalogue that does not exist",
         [](const prueba::Registros& logs) {
             const std::string ruta = logs.carpeta().archivo(largo(150) + ".cat");
             int ausente = 0;
             catalogues::avisa_catalogo_ausente(ruta, "SI", ausente);
             EXPECT_EQ(ausente, 1);
             return ruta;
         }},
        {"avisa_error_ruta: a long reason after the path",
         [](const prueba::Registros& logs) {
             const std::string razon = largo(130);
             app::avisa_error_ruta("No se pudo escribir:", logs.carpeta().archivo("x.rst"), razon);
             return razon;
         }},
        {"ERRIRR: a long routine name",
         [](const prueba::Registros&) {
             const std::string rutina = largo(100);
             store::ERRIRR(rutina);
             return rutina;
         }},
        {"PASAPOR: a long routine name",
         [](const prueba::Registros&) {
             const std::string rutina = largo(100);
             store::PASAPOR(rutina, 1);
             return rutina;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const std::string texto = c.muestra(logs);
        const std::string mostrado = todo_lo_mostrado(logs);
        EXPECT_NE(mostrado.find(sin_blancos(texto)), std::string::npos) << mostrado;
        static_cast<void>(fileio::cierra(kUnidadDatos));
    }
    prueba::reinicia_todo();
}

}  // namespace
