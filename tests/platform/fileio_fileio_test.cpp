// Tests of platform/fileio/fileio.cpp: open, close, inquire, the console units, the unit table
// and the open hook.
#include "platform/fileio/fileio.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "tests/support/soporte.h"

namespace {

using fileio::Cierre;
using fileio::Estado;
using fileio::Forma;

using Conexiones = prueba::PruebaConArchivos;

TEST_F(Conexiones, OldSobreFicheroQueFalta) {
    const std::string ruta = carpeta_.archivo("falta.txt");
    EXPECT_EQ(fileio::abre(31, ruta, Forma::formateado, Estado::old), fileio::kErrNoExiste);
    EXPECT_FALSE(fileio::conectada(31));
    EXPECT_FALSE(std::filesystem::exists(ruta));
    ASSERT_EQ(fileio::abre(31, ruta, Forma::formateado, Estado::unknown), 0);  // the unit stayed free
    EXPECT_TRUE(fileio::conectada(31));
    EXPECT_TRUE(std::filesystem::exists(ruta));
}

TEST_F(Conexiones, UnidadConectadaSeRechaza) {
    const std::string a = carpeta_.archivo("a.txt"), b = carpeta_.archivo("b.txt");
    ASSERT_EQ(fileio::abre(10, a, Forma::formateado, Estado::unknown), 0);
    EXPECT_EQ(fileio::abre(10, b, Forma::formateado, Estado::unknown), fileio::kErrConectada);
    EXPECT_FALSE(std::filesystem::exists(b));
    ASSERT_EQ(fileio::escribe_registro(10, "sigue en a"), 0);  // the first connection is intact
    EXPECT_EQ(prueba::lee_bytes(a), "sigue en a\n");
}

TEST_F(Conexiones, MismoFicheroEnDosUnidades) {
    std::filesystem::create_directory(carpeta_.ruta() / "dir");
    const std::string a = carpeta_.archivo("dir/a.txt");
    ASSERT_EQ(fileio::abre(10, a, Forma::formateado, Estado::unknown), 0);
    EXPECT_EQ(fileio::abre(11, a, Forma::formateado, Estado::old), fileio::kErrYaAbierto);
    EXPECT_EQ(fileio::abre(12, carpeta_.archivo("dir/../dir/./a.txt"), Forma::sin_formato, Estado::old),
              fileio::kErrYaAbierto);
    EXPECT_FALSE(fileio::conectada(11));
    EXPECT_FALSE(fileio::conectada(12));
}

TEST_F(Conexiones, Consola) {
    EXPECT_TRUE(fileio::conectada(fileio::kTeclado));
    EXPECT_TRUE(fileio::conectada(fileio::kPantalla));
    const std::string ruta = carpeta_.archivo("c.txt");
    EXPECT_EQ(fileio::abre(fileio::kTeclado, ruta, Forma::formateado, Estado::unknown), fileio::kErrConsola);
    EXPECT_EQ(fileio::abre(fileio::kPantalla, ruta, Forma::formateado, Estado::unknown), fileio::kErrConsola);
    EXPECT_EQ(fileio::cierra(fileio::kTeclado), fileio::kErrConsola);
    EXPECT_EQ(fileio::cierra(fileio::kPantalla), fileio::kErrConsola);
    EXPECT_EQ(fileio::rebobina(fileio::kTeclado), fileio::kErrPosicion);
    EXPECT_EQ(fileio::retrocede(fileio::kPantalla), fileio::kErrPosicion);
    fileio::cierra_todo();
    EXPECT_TRUE(fileio::conectada(fileio::kTeclado));
    EXPECT_TRUE(fileio::conectada(fileio::kPantalla));
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

TEST_F(Conexiones, CierraConservaOBorra) {
    const std::string a = carpeta_.archivo("a.txt"), b = carpeta_.archivo("b.txt");
    ASSERT_EQ(fileio::abre(10, a, Forma::formateado, Estado::unknown), 0);
    ASSERT_EQ(fileio::abre(11, b, Forma::sin_formato, Estado::unknown), 0);
    ASSERT_EQ(fileio::escribe_registro(10, "dato"), 0);
    EXPECT_EQ(fileio::cierra(10, Cierre::conservar), 0);
    EXPECT_EQ(fileio::cierra(11, Cierre::borrar), 0);
    EXPECT_FALSE(fileio::conectada(10));
    EXPECT_FALSE(fileio::conectada(11));
    EXPECT_EQ(prueba::lee_bytes(a), "dato\n");
    EXPECT_FALSE(std::filesystem::exists(b));
    EXPECT_EQ(fileio::cierra(10), 0);  // not connected: nothing to do
    // The file removed behind the unit's back: DELETE reports it, the unit is free all the same.
    ASSERT_EQ(fileio::abre(12, b, Forma::formateado, Estado::unknown), 0);
    std::filesystem::remove(b);
    EXPECT_EQ(fileio::cierra(12, Cierre::borrar), fileio::kErrCierre);
    EXPECT_FALSE(fileio::conectada(12));
}

TEST_F(Conexiones, CierraTodo) {
    const int unidades[] = {1, 10, 29, 31, 45, 50, -7, 100000};
    for (const int u : unidades)
        ASSERT_EQ(
            fileio::abre(u, carpeta_.archivo("f" + std::to_string(u)), Forma::formateado, Estado::unknown),
            0);
    ASSERT_EQ(fileio::escribe_registro(1, "guardado"), 0);
    fileio::cierra_todo();
    for (const int u : unidades) EXPECT_FALSE(fileio::conectada(u)) << u;
    EXPECT_EQ(prueba::lee_bytes(carpeta_.archivo("f1")), "guardado\n");
}

// Opens the system refuses. Those meant to write (UNKNOWN, read and write) are kept among the failed
// writes with the system's reason, so that the program names them; a folder opened to be read is not.
TEST_F(Conexiones, AperturasRechazadas) {
    EXPECT_EQ(fileio::abre(10, "", Forma::formateado, Estado::unknown), fileio::kErrApertura);
    EXPECT_EQ(fileio::abre(10, "    ", Forma::formateado, Estado::unknown), fileio::kErrApertura);
    EXPECT_EQ(fileio::abre(10, carpeta_.ruta().string(), Forma::formateado, Estado::old),
              fileio::kErrApertura);
    const std::string sin_carpeta = carpeta_.archivo("no/hay/carpeta.txt");
    EXPECT_EQ(fileio::abre(10, sin_carpeta + "  ", Forma::formateado, Estado::unknown), fileio::kErrApertura);
    EXPECT_EQ(fileio::abre(10, carpeta_.ruta().string(), Forma::sin_formato, Estado::unknown),
              fileio::kErrApertura);
    EXPECT_EQ(fileio::abre(10, carpeta_.archivo("r.bin"), Forma::sin_formato, Estado::unknown, -1),
              fileio::kErrRecl);
    EXPECT_FALSE(fileio::conectada(10));
    const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
    ASSERT_EQ(fallidas.size(), 2u);
    EXPECT_EQ(fallidas[0].archivo, sin_carpeta);
    EXPECT_EQ(fallidas[0].razon, std::strerror(ENOENT));
    EXPECT_EQ(fallidas[1].archivo, carpeta_.ruta().string());
    EXPECT_EQ(fallidas[1].razon, std::strerror(EISDIR));
}

TEST_F(Conexiones, FalloProvocadoDeApertura) {
    const std::string ruta = carpeta_.archivo("a.txt");
    fileio::provoca_fallo(fileio::Fallo::apertura);
    EXPECT_EQ(fileio::abre(10, ruta, Forma::formateado, Estado::unknown), fileio::kErrApertura);
    EXPECT_FALSE(fileio::conectada(10));
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_EQ(fileio::abre(10, ruta, Forma::formateado, Estado::unknown), 0);  // once only
}

TEST_F(Conexiones, ConsultaPorNombre) {
    std::filesystem::create_directory(carpeta_.ruta() / "dir");
    const std::string a = carpeta_.archivo("dir/a.txt");
    fileio::Consulta r;
    ASSERT_EQ(fileio::consulta(a, r), 0);
    EXPECT_FALSE(r.existe);
    EXPECT_FALSE(r.abierto);
    EXPECT_EQ(r.unidad, -1);
    prueba::escribe_archivo(a, "x\n");
    ASSERT_EQ(fileio::consulta(a, r), 0);
    EXPECT_TRUE(r.existe);
    EXPECT_FALSE(r.abierto);
    ASSERT_EQ(fileio::abre(23, a, Forma::sin_formato, Estado::old), 0);
    // Another spelling of the same path, blank padded as a fixed text.
    ASSERT_EQ(fileio::consulta(carpeta_.archivo("dir/../dir/a.txt") + "      ", r), 0);
    EXPECT_TRUE(r.existe);
    EXPECT_TRUE(r.abierto);
    EXPECT_EQ(r.unidad, 23);
    EXPECT_EQ(r.forma, Forma::sin_formato);
    ASSERT_EQ(fileio::cierra(23), 0);
    ASSERT_EQ(fileio::consulta(a, r), 0);
    EXPECT_TRUE(r.existe);
    EXPECT_FALSE(r.abierto);
    EXPECT_EQ(r.unidad, -1);
    EXPECT_EQ(fileio::consulta("", r), fileio::kErrApertura);
}

// The same-file test through links: a folder reached through a link, a file that is a link, and a link
// turned to another folder between two inquiries (the folder's canonical path is not taken from before).
TEST_F(Conexiones, ConsultaAtraviesaEnlaces) {
    namespace fs = std::filesystem;
    fs::create_directory(carpeta_.ruta() / "A");
    fs::create_directory(carpeta_.ruta() / "B");
    fs::create_directory_symlink(carpeta_.ruta() / "A", carpeta_.ruta() / "L");
    prueba::escribe_archivo(carpeta_.archivo("A/f.dat"), "a\n");
    prueba::escribe_archivo(carpeta_.archivo("B/f.dat"), "b\n");
    fs::create_symlink(carpeta_.ruta() / "A" / "f.dat", carpeta_.ruta() / "g.dat");
    ASSERT_EQ(fileio::abre(24, carpeta_.archivo("A/f.dat"), Forma::formateado, Estado::old), 0);
    struct Caso {
        const char* nombre;
        bool abierto;
    };
    for (const Caso& c : {Caso{"L/f.dat", true}, Caso{"g.dat", true}, Caso{"B/f.dat", false}}) {
        SCOPED_TRACE(c.nombre);
        fileio::Consulta r;
        ASSERT_EQ(fileio::consulta(carpeta_.archivo(c.nombre), r), 0);
        EXPECT_TRUE(r.existe);
        EXPECT_EQ(r.abierto, c.abierto);
        EXPECT_EQ(r.unidad, c.abierto ? 24 : -1);
    }
    EXPECT_EQ(fileio::abre(25, carpeta_.archivo("L/f.dat"), Forma::formateado, Estado::old),
              fileio::kErrYaAbierto);
    fs::remove(carpeta_.ruta() / "L");
    fs::create_directory_symlink(carpeta_.ruta() / "B", carpeta_.ruta() / "L");
    fileio::Consulta r;
    ASSERT_EQ(fileio::consulta(carpeta_.archivo("L/f.dat"), r), 0);
    EXPECT_TRUE(r.existe);
    EXPECT_FALSE(r.abierto);
    EXPECT_EQ(r.unidad, -1);
    ASSERT_EQ(fileio::abre(25, carpeta_.archivo("L/f.dat"), Forma::formateado, Estado::old), 0);
    EXPECT_EQ(fileio::cierra(25), 0);
    EXPECT_EQ(fileio::cierra(24), 0);
}

// Names are Windows-1252 inside the program and UTF-8 on disk.
TEST_F(Conexiones, NombresEnWindows1252) {
    const std::string nombre = carpeta_.archivo("Diseño.txt");  // "Dise\xF1o.txt" in Windows-1252
    ASSERT_EQ(fileio::abre(31, nombre + "   ", Forma::formateado, Estado::unknown), 0);
    EXPECT_TRUE(std::filesystem::exists(carpeta_.ruta() / "Dise\xC3\xB1o.txt"));
    fileio::Consulta r;
    ASSERT_EQ(fileio::consulta(nombre, r), 0);
    EXPECT_TRUE(r.abierto);
    EXPECT_EQ(r.unidad, 31);
    EXPECT_EQ(fileio::cierra(31, Cierre::borrar), 0);
    EXPECT_FALSE(std::filesystem::exists(carpeta_.ruta() / "Dise\xC3\xB1o.txt"));
}

// A device that is always full (/dev/full, "No space left on device"): the records of every form that
// cannot reach it (the buffered ones only at the close, which said "done" for them) keep the file once,
// with the system's reason, among the failed writes; the test hook's failures too.
TEST_F(Conexiones, EscriturasFallidasSeGuardanUnaVezPorArchivo) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string lleno = std::strerror(ENOSPC);
    const std::int32_t datos[] = {1, 2, 3};
    for (const Forma forma : {Forma::formateado, Forma::sin_formato, Forma::flujo}) {
        SCOPED_TRACE(static_cast<int>(forma));
        ASSERT_EQ(fileio::abre(31, "/dev/full", forma, Estado::old), 0);
        for (int i = 0; i < 3; ++i) {
            const int st = forma == Forma::formateado ? fileio::escribe_registro(31, "registro")
                           : forma == Forma::sin_formato
                               ? fileio::escribe_sin_formato(31, {std::as_bytes(std::span(datos))})
                               : fileio::escribe_flujo(31, std::as_bytes(std::span(datos)));
            EXPECT_TRUE(st == 0 || st == fileio::kErrEscritura) << st;
        }
        static_cast<void>(fileio::cierra(31));  // the records are lost whatever the close says
        const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
        ASSERT_EQ(fallidas.size(), 1u);
        EXPECT_EQ(fallidas[0].archivo, "/dev/full");
        EXPECT_EQ(fallidas[0].razon, lleno);
        EXPECT_TRUE(fileio::toma_escrituras_fallidas().empty());
    }
    const std::string ruta = carpeta_.archivo("hook.txt");
    ASSERT_EQ(fileio::abre(31, ruta, Forma::formateado, Estado::unknown), 0);
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_EQ(fileio::escribe_registro(31, "registro"), fileio::kErrEscritura);
    EXPECT_EQ(fileio::escribe_registro(31, "registro"), 0);
    fileio::provoca_fallo(fileio::Fallo::cierre);
    EXPECT_EQ(fileio::cierra(31), fileio::kErrCierre);
    const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
    ASSERT_EQ(fallidas.size(), 1u);
    EXPECT_EQ(fallidas[0].archivo, ruta);
}

// A file a write failed on holds less than was written: it is deleted when its unit is closed, by cierra or
// by cierra_todo, so that no empty or cut file passes for a good one; a file written whole stays, and so
// does a file whose close alone failed (the hook keeps it) and a device (/dev/full is never deleted).
TEST_F(Conexiones, UnArchivoQueNoSePudoEscribirSeBorraAlCerrarlo) {
    struct Caso {
        const char* id;
        bool falla_escritura, cierra_todo;
        bool queda;
    };
    constexpr Caso kCasos[] = {{"escrito, cierra", false, false, true},
                               {"escrito, cierra_todo", false, true, true},
                               {"fallido, cierra", true, false, false},
                               {"fallido, cierra_todo", true, true, false}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const std::string ruta = carpeta_.archivo("salida.rst");
        ASSERT_EQ(fileio::abre(31, ruta, Forma::formateado, Estado::unknown), 0);
        ASSERT_EQ(fileio::escribe_registro(31, "primera"), 0);
        if (c.falla_escritura) fileio::provoca_fallo(fileio::Fallo::escritura);
        EXPECT_EQ(fileio::escribe_registro(31, "segunda"), c.falla_escritura ? fileio::kErrEscritura : 0);
        EXPECT_EQ(fileio::escritura_incompleta(31), c.falla_escritura);
        if (c.cierra_todo)
            fileio::cierra_todo();
        else
            static_cast<void>(fileio::cierra(31));
        EXPECT_EQ(std::filesystem::exists(ruta), c.queda);
        static_cast<void>(fileio::toma_escrituras_fallidas());
        std::filesystem::remove(ruta);
    }
    const std::string ruta = carpeta_.archivo("cierre.rst");
    ASSERT_EQ(fileio::abre(31, ruta, Forma::formateado, Estado::unknown), 0);
    ASSERT_EQ(fileio::escribe_registro(31, "registro"), 0);
    fileio::provoca_fallo(fileio::Fallo::cierre);
    EXPECT_EQ(fileio::cierra(31), fileio::kErrCierre);
    EXPECT_TRUE(std::filesystem::exists(ruta));
    static_cast<void>(fileio::toma_escrituras_fallidas());
    if (std::filesystem::exists("/dev/full")) {
        ASSERT_EQ(fileio::abre(31, "/dev/full", Forma::formateado, Estado::old), 0);
        static_cast<void>(fileio::escribe_registro(31, "registro"));
        static_cast<void>(fileio::cierra(31));
        EXPECT_TRUE(std::filesystem::exists("/dev/full"));
        static_cast<void>(fileio::toma_escrituras_fallidas());
    }
}

TEST_F(Conexiones, OperacionesSobreUnidadNoConectada) {
    EXPECT_EQ(fileio::rebobina(40), fileio::kErrNoConectada);
    EXPECT_EQ(fileio::retrocede(40), fileio::kErrNoConectada);
    fileio::vacia_todo();  // nothing to flush but the console
}

}  // namespace
