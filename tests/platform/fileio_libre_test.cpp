// Tests of platform/fileio/libre.cpp: list-directed reads: a read running on over records with the rest
// of its last record ignored, commas and null values, repeat counts, quoted texts, "/" ending a read,
// and the statuses of a bad value and of an end of file inside a read.
#include <gtest/gtest.h>

#include <string>

#include "platform/fileio/fileio.h"
#include "tests/support/soporte.h"

namespace {

constexpr int kUnidad = 31;

class LeeLibre : public prueba::PruebaConArchivos {
  protected:
    void abre_con(std::string_view bytes) {
        const std::string ruta = carpeta_.archivo("libre.dat");
        prueba::escribe_archivo(ruta, bytes);
        ASSERT_EQ(fileio::abre(kUnidad, ruta, fileio::Forma::formateado, fileio::Estado::old), 0);
    }
};

TEST_F(LeeLibre, LecturaQueSigueEnLaLineaSiguienteYSaltaElResto) {
    abre_con("NPAT= 4  SEPXZ= 3.5\n  SEPYZ=2.5E0 4.0 sobra sobra\nX= -1.25D+01 Y= 7 Z= 0\n");
    std::string w1, w2, w3;
    std::int32_t n = 0;
    double a = 0, b = 0, x = 0, y = 0;
    int leidos = 0;
    ASSERT_EQ(fileio::lee_libre(kUnidad, {&w1, &n, &w2, &a, &w3, &b}, leidos), 0);
    EXPECT_EQ(leidos, 6);
    EXPECT_EQ(w1, "NPAT=");
    EXPECT_EQ(n, 4);
    EXPECT_EQ(w3, "SEPYZ=2.5E0");  // no blank after "=": one word, the value is the next item
    EXPECT_DOUBLE_EQ(a, 3.5);
    ASSERT_EQ(fileio::lee_libre(kUnidad, {&w1, &x, &w2, &y}, leidos), 0);  // a new read: a new record
    EXPECT_DOUBLE_EQ(x, -12.5);
    EXPECT_DOUBLE_EQ(b, 4.0);
    EXPECT_DOUBLE_EQ(y, 7.0);  // an integer is a real value too
}

TEST_F(LeeLibre, ComasNulosRepeticionesTextosYBarra) {
    abre_con("1.5, ,3*2.0 'dos palabras', \"x\"\"y\"\n1 2 / 9\n");
    double a = -1, b = -1, c = -1, d = -1, e = -1;
    std::string t1, t2;
    int leidos = 0;
    ASSERT_EQ(fileio::lee_libre(kUnidad, {&a, &b, &c, &d, &e, &t1, &t2}, leidos), 0);
    EXPECT_EQ(leidos, 7);
    EXPECT_DOUBLE_EQ(a, 1.5);
    EXPECT_DOUBLE_EQ(b, -1.0);  // null value: unchanged
    EXPECT_DOUBLE_EQ(c, 2.0);
    EXPECT_DOUBLE_EQ(d, 2.0);
    EXPECT_DOUBLE_EQ(e, 2.0);
    EXPECT_EQ(t1, "dos palabras");
    EXPECT_EQ(t2, "x\"y");
    std::int32_t i = 0, j = 0, k = -5;
    ASSERT_EQ(fileio::lee_libre(kUnidad, {&i, &j, &k}, leidos), 0);
    EXPECT_EQ(leidos, 2);
    EXPECT_EQ(k, -5);  // after "/": unchanged
}

TEST_F(LeeLibre, ValorMaloYFinDeArchivo) {
    struct Caso {
        const char* id;
        const char* contenido;
        int estado, leidos;
    };
    const Caso casos[] = {
        {"entero con punto", "A= 3.0\n", fileio::kErrCampo, 1},
        {"palabra por numero", "A= tres\n", fileio::kErrCampo, 1},
        {"fin dentro de la lectura", "A=\n", fileio::kFinFichero, 1},
        {"archivo vacio", "", fileio::kFinFichero, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        static_cast<void>(fileio::cierra(kUnidad));
        abre_con(c.contenido);
        std::string w;
        std::int32_t n = 77;
        int leidos = -1;
        EXPECT_EQ(fileio::lee_libre(kUnidad, {&w, &n}, leidos), c.estado);
        EXPECT_EQ(leidos, c.leidos);
        EXPECT_EQ(n, 77);
    }
}

}  // namespace
