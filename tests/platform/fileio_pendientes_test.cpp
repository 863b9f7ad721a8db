// Tests of platform/fileio/pendientes.cpp: formatted records wait in the unit's buffer and reach the file
// on a flush, a read, rewind or backspace of the unit, its close, the close of every unit and a
// terminating signal; the immediate unit (the errors file) writes every record at once; more records than
// a buffer holds keep their order; a copy of a unit keeps the records written to it while it lives.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fileio/copias.h"
#include "platform/fileio/fileio.h"
#include "tests/support/soporte.h"

namespace {

using fileio::Estado;
using fileio::Forma;

constexpr int kUnidad = 31;

class Pendientes : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        ruta_ = carpeta_.archivo("registros.txt");
        ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::formateado, Estado::unknown), 0);
    }
    void TearDown() override {
        fileio::fija_unidad_inmediata(0);
        PruebaConArchivos::TearDown();
    }
    void escribe(std::initializer_list<std::string_view> registros) const {
        for (const std::string_view r : registros) ASSERT_EQ(fileio::escribe_registro(kUnidad, r), 0);
    }
    // The lines in the file as it stands (prueba::lee_lineas would flush every unit first).
    [[nodiscard]] std::vector<std::string> en_disco() const {
        std::ifstream f(ruta_, std::ios::binary);
        std::vector<std::string> lineas;
        for (std::string l; std::getline(f, l);) lineas.push_back(l);
        return lineas;
    }
    std::string ruta_;
};

using Lineas = std::vector<std::string>;

// Every way a unit's records reach the file: nothing is there before, all of them in order after.
TEST_F(Pendientes, RecordsReachTheFileAtEachFlushPoint) {
    escribe({"uno", "dos"});
    EXPECT_TRUE(en_disco().empty());
    ASSERT_EQ(fileio::vacia(kUnidad), 0);
    EXPECT_EQ(en_disco(), (Lineas{"uno", "dos"}));

    escribe({"tres"});
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);  // rewind
    EXPECT_EQ(en_disco(), (Lineas{"uno", "dos", "tres"}));
    std::string linea;
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "uno");

    // A write after a read cuts the file there at once; its record waits; a backspace brings it out.
    escribe({"DOS"});
    EXPECT_EQ(en_disco(), (Lineas{"uno"}));
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // backspace
    EXPECT_EQ(en_disco(), (Lineas{"uno", "DOS"}));
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "DOS");

    escribe({"cuatro"});
    fileio::vacia_todo();
    EXPECT_EQ(en_disco(), (Lineas{"uno", "DOS", "cuatro"}));
    escribe({"cinco"});
    ASSERT_EQ(fileio::cierra(kUnidad), 0);  // close
    EXPECT_EQ(en_disco(), (Lineas{"uno", "DOS", "cuatro", "cinco"}));

    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::formateado, Estado::old), 0);
    while (fileio::lee_linea(kUnidad, linea) == 0) {
    }
    escribe({"seis"});
    fileio::cierra_todo();  // the program-exit function's close of every unit
    EXPECT_EQ(en_disco().back(), "seis");
    EXPECT_EQ(fileio::vacia(kUnidad), fileio::kErrNoConectada);
}

// The errors file writes every record as it comes; setting another unit flushes nothing away.
TEST_F(Pendientes, ImmediateUnitWritesEachRecord) {
    fileio::fija_unidad_inmediata(kUnidad);
    escribe({"** ERROR ** uno"});
    EXPECT_EQ(en_disco(), (Lineas{"** ERROR ** uno"}));
    escribe({"** ERROR ** dos"});
    EXPECT_EQ(en_disco(), (Lineas{"** ERROR ** uno", "** ERROR ** dos"}));
    fileio::fija_unidad_inmediata(0);
    escribe({"tres"});
    EXPECT_EQ(en_disco().size(), 2u);
    fileio::fija_unidad_inmediata(kUnidad);  // records pending before go out first
    EXPECT_EQ(en_disco().size(), 3u);
}

// Far more records than one buffer holds, and one record longer than a buffer: all of them, in order.
TEST_F(Pendientes, ManyRecordsKeepTheirOrder) {
    constexpr int kRegistros = 20000;
    for (int i = 0; i < kRegistros; ++i)
        ASSERT_EQ(fileio::escribe_registro(kUnidad, "registro " + std::to_string(i)), 0);
    const std::string largo(100000, 'x');
    ASSERT_EQ(fileio::escribe_registro(kUnidad, largo), 0);
    ASSERT_EQ(fileio::escribe_registro(kUnidad, "fin"), 0);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    const Lineas l = en_disco();
    ASSERT_EQ(l.size(), static_cast<std::size_t>(kRegistros + 2));
    for (int i = 0; i < kRegistros; i += 997)
        EXPECT_EQ(l[static_cast<std::size_t>(i)], "registro " + std::to_string(i));
    EXPECT_EQ(l[kRegistros], largo);
    EXPECT_EQ(l.back(), "fin");
}

// A process ended by SIGTERM or SIGINT still leaves its buffered records in the file, followed by a line
// saying the file is cut, and ends by the signal as it would have. Before, the cut file ended with its last
// record, as a whole one does.
TEST_F(Pendientes, TerminatingSignalWritesTheRecordsAndMarksTheFileCut) {
    for (const int senal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(senal);
        ASSERT_EQ(fileio::rebobina(kUnidad), 0);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            fileio::instala_salida_senales();
            for (const char* r : {"antes", "de la", "senal"})
                if (fileio::escribe_registro(kUnidad, r) != 0) _exit(3);
            std::raise(senal);
            _exit(4);  // not reached: the signal ends the process
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado));
        EXPECT_EQ(WTERMSIG(estado), senal);
        const std::string detenida(reinterpret_cast<const char*>(
            u8" ** Ejecución detenida por una señal: este archivo está incompleto"));
        EXPECT_EQ(en_disco(), (Lineas{"antes", "de la", "senal", detenida}));
    }
}

// A copy of a unit keeps, in order, what is written to that unit while it lives (list-directed records as
// their text, a record the file refuses too), not what goes to another unit, nor what is written under
// SinCopia; nested copies each keep what was written in their lifetime; past kMaxCopias records they count.
TEST_F(Pendientes, ACopyKeepsTheRecordsOfItsUnitWhileItLives) {
    constexpr int kOtra = 32;
    ASSERT_EQ(fileio::abre(kOtra, carpeta_.archivo("otra.txt"), Forma::formateado, Estado::unknown), 0);
    escribe({"antes"});
    {
        const fileio::CopiaRegistros copia(kUnidad);
        escribe({"uno"});
        ASSERT_EQ(fileio::escribe_registro(kOtra, "de otra unidad"), 0);
        {
            const fileio::SinCopia visto;
            escribe({"mostrado"});
        }
        {
            const fileio::CopiaRegistros interior(kUnidad);
            ASSERT_EQ(fileio::escribe_libre(kUnidad, {"Elemento", 7}), 0);
            EXPECT_EQ(interior.registros(), (Lineas{" Elemento 7"}));
        }
        escribe({"dos"});
        EXPECT_EQ(copia.registros(), (Lineas{"uno", " Elemento 7", "dos"}));
        EXPECT_EQ(copia.omitidos(), 0);
    }
    {
        const fileio::CopiaRegistros llena(kUnidad);
        escribe({"despues"});
        for (std::size_t i = 1; i < fileio::CopiaRegistros::kMaxCopias + 5; ++i) escribe({"mas"});
        EXPECT_EQ(llena.registros().size(), fileio::CopiaRegistros::kMaxCopias);
        EXPECT_EQ(llena.registros().front(), "despues");
        EXPECT_EQ(llena.omitidos(), 5);
    }
    const fileio::CopiaRegistros otra(kOtra);
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_NE(fileio::escribe_registro(kOtra, "rechazado"), 0);
    EXPECT_EQ(otra.registros(), Lineas{"rechazado"});
    static_cast<void>(fileio::cierra(kOtra));
    static_cast<void>(fileio::toma_escrituras_fallidas());
}

}  // namespace
