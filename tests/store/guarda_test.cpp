// The whole-store file: CAMINO, one real save and restore round trip (a 160,000,020-byte file), crafted
// files refused with the store unchanged (small files, or sparse files of the full size so that nothing
// large is written), BORMD, TRAZAMD.
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::Foto;
using prueba_memoria::kCabecera;
using Lineas = std::vector<std::string>;
namespace fs = std::filesystem;

// The 20 bytes of the 5-word header plus 40,000,000 store words of 4 bytes.
constexpr std::uintmax_t kBytesArchivo = 160'000'020;

// The words of a whole-store file: a header and words of the store at their places.
struct Palabra {
    // In the file, word c starts at byte 20 + (c - 1) * 4, so word 1 is at byte 20 and word
    // 40,000,000 at byte 160,000,016, the last four bytes.
    std::int64_t c;     // word of the store, 1-based
    std::string bytes;  // 4 bytes
};
std::string entero(std::int32_t v) {
    // Copies the integer's bytes in the machine's own order, the form in which the header is read
    // back in the GUARMD test.
    std::string r(4, '\0');
    std::memcpy(r.data(), &v, 4);
    return r;
}
// Writes a file: the header words, then (when completo) the full size with the given store words, the
// rest left as holes of zeros, or else `resto` raw bytes after the header.
void escribe_tira(const fs::path& ruta, std::array<std::int32_t, 5> cabecera, bool completo,
                  const std::vector<Palabra>& palabras = {}, std::uintmax_t bytes = kBytesArchivo,
                  std::string_view resto = {}) {
    std::string h;
    for (const std::int32_t v : cabecera) h += entero(v);
    prueba::escribe_archivo(ruta, h + std::string(resto));
    // Without completo the file ends after the header and resto, and both palabras and bytes are
    // ignored.
    if (!completo) return;
    fs::resize_file(ruta, bytes);
    // Opened for reading and writing because output mode alone would truncate the file and lose
    // the header and the size just set.
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    for (const Palabra& p : palabras) {
        f.seekp(20 + (p.c - 1) * 4);
        f.write(p.bytes.data(), 4);
    }
}

// The 9 words of directory entry i: name halves, first word, nf, nc, np, code, prefix halves.
std::vector<Palabra> entrada(int i, std::string_view nombre, std::int32_t primera, std::int32_t nf,
                             std::string_view codigo) {
    // Entry 1 has its top word at the last word of the store and later entries lie 9 words lower.
    // The fields run downward from there. The prefix is Pontrek, the one in force under Entorno,
    // so a restored array can be found without changing the prefix.
    const std::int64_t t = store::kPalabras - 9 * (i - 1);
    return {{t, store::rellena(nombre, 4)},
            {t - 1, "    "},
            {t - 2, entero(primera)},
            {t - 3, entero(nf)},
            {t - 4, entero(1)},
            {t - 5, entero(1)},
            {t - 6, store::rellena(codigo, 4)},
            {t - 7, "Pont"},
            {t - 8, "rek "}};
}

// A store with some arrays, whose state the refused files must leave alone.
void llena_algo() {
    // UNO takes words 1 to 3 and DOS starts at word 5, since a double needs an odd word. A failed
    // ASSERT here leaves only this function, not the test that called it.
    int p = 0;
    ASSERT_EQ(store::CREA("UNO", "E", 3, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("DOS", "D", 2, 2, 1, p), 0);
    ASSERT_EQ(store::ESCMDE("UNO", 11), 0);
    ASSERT_EQ(store::ESCMDD("DOS", -2.5), 0);
}

TEST(CAMINO, CarpetaDeSesentaCaracteres) {
    const Entorno entorno;
    struct Caso {
        const char* id;
        std::string carpeta, esperada;
    };
    const std::string c70(70, 'c');
    // The folder is cut to 60 characters first and its trailing blanks are dropped afterwards. The
    // last case depends on that order: 59 letters, two blanks and an x are cut to 59 letters and
    // one blank, giving length 59. Nothing is added to the text, so callers must supply the final
    // slash themselves.
    const Caso casos[] = {{"setenta", c70, c70.substr(0, 60)},
                          {"blancos detras", "/once/carp/   ", "/once/carp/"},
                          {"en blanco", "   ", ""},
                          {"blancos tras el 60", std::string(59, 'c') + "  x", std::string(59, 'c')}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(store::CAMINO(c.carpeta), 0);
        EXPECT_EQ(store::ctrlmd.longitud_carpeta, static_cast<std::int32_t>(c.esperada.size()));
        EXPECT_EQ(store::ctrlmd.carpeta.vista(), store::rellena(c.esperada, 60));
    }
}

// Restores the working folder at the end of the scope.
struct EnCarpeta {
    // Initialized before the constructor body runs, so it holds the old folder. In the test the
    // object is declared after the temporary folder and is therefore destroyed first, which takes
    // the process out of that folder before the folder's own destructor runs.
    fs::path anterior = fs::current_path();
    explicit EnCarpeta(const fs::path& carpeta) { fs::current_path(carpeta); }
    ~EnCarpeta() { fs::current_path(anterior); }
};

// The one test that writes the real 160 MB file.
TEST(GUARMD, IdaYVueltaDeLaMemoriaEntera) {
    const Entorno entorno;
    const prueba::CarpetaTemporal carpeta;
    const EnCarpeta aqui(carpeta.ruta());  // empty folder: the file lies in the current folder
    llena_algo();
    int p = 0;
    ASSERT_EQ(store::CREA("TEXTO", "A12", 4, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("BORRADO", "E", 5, 1, 1, p), 0);
    // Created after BORRADO so that the deleted words lie between arrays still in use and do not
    // simply shorten the used part.
    ASSERT_EQ(store::CREA("ULTIMO", "E2", 3, 1, 1, p), 0);
    ASSERT_EQ(store::BORRA("BORRADO"), 0);  // a hole in the middle
    ASSERT_EQ(store::ESCMDA("TEXTO", "doce letras!"), 0);
    const Foto antes = Foto::toma();

    ASSERT_EQ(store::GUARMD("ABCDE"), 0);
    // The file name is the given name filled with blanks to 8 characters, then TIRA.
    const fs::path archivo = carpeta.ruta() / "ABCDE   TIRA";
    ASSERT_TRUE(fs::exists(archivo));
    EXPECT_EQ(fs::file_size(archivo), kBytesArchivo);
    std::ifstream f(archivo, std::ios::binary);
    std::array<std::int32_t, 5> h{};
    f.read(reinterpret_cast<char*>(h.data()), 20);
    // Header order: words in the store, number of directory entries, last used word, words per
    // entry, and a final word that is 0 here.
    EXPECT_EQ(h, (std::array<std::int32_t, 5>{40'000'000, antes.N, antes.L, 9, 0}));

    // A deletion, a large new array and another prefix make the store differ from the saved one,
    // so the comparison after REPOMD cannot succeed unless the contents were really restored.
    ASSERT_EQ(store::BORRA("UNO"), 0);
    ASSERT_EQ(store::CREA("OTRO", "D", 1000, 1, 1, p), 0);
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    ASSERT_EQ(store::REPOMD("ABCDE"), 0);
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(store::ctrlmd.prefijo1.vista(), "Korv");  // the prefix is not in the file
    // TEXTO belongs to Pontrek, so under the Korv90 prefix still in force LECMDA would not find
    // it.
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    std::array<char, 12> texto{};
    ASSERT_EQ(store::LECMDA("TEXTO", texto), 0);
    EXPECT_EQ(std::string_view(texto.data(), 12), "doce letras!");
    EXPECT_TRUE(entorno.err().empty());

    ASSERT_EQ(store::BORMD("ABCDE"), 0);
    EXPECT_FALSE(fs::exists(archivo));
    EXPECT_EQ(store::BORMD("ABCDE"), 0);   // no file: nothing to do
    EXPECT_EQ(store::REPOMD("ABCDE"), 0);  // no file: nothing changes
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_TRUE(entorno.err().empty());
}

TEST(REPOMD, ArchivoHechoAMano) {
    const Entorno entorno;
    const prueba::CarpetaTemporal carpeta;
    llena_algo();
    ASSERT_EQ(store::CAMINO(carpeta.ruta().string() + "/"), 0);
    // One entry, AB, with two integers in words 1 and 2. It agrees with the header written below,
    // N = 1 and L = 2, as REPOMD demands.
    std::vector<Palabra> palabras = entrada(1, "AB", 1, 2, "E");
    palabras.push_back({1, entero(7)});
    palabras.push_back({2, entero(8)});
    escribe_tira(carpeta.ruta() / "mano    TIRA", {40'000'000, 1, 2, 9, 0}, true, palabras);
    ASSERT_EQ(store::REPOMD("mano"), 0);
    EXPECT_EQ(store::ctrlmd.N, 1);
    EXPECT_EQ(store::ctrlmd.L, 2);
    const auto ab = store::vista<std::int32_t>("AB");
    EXPECT_EQ(std::vector<std::int32_t>(ab.begin(), ab.end()), (std::vector<std::int32_t>{7, 8}));
    int e = -1;
    ASSERT_EQ(store::EXISTE("UNO", e), 0);
    EXPECT_EQ(e, 0);
    // Word 3 held UNO's third integer and kPalabras - 9 the name of DOS, the second entry. Both
    // are zero holes in the file, so the restore replaces the whole store and not just the words
    // in use.
    EXPECT_EQ(store::E(3), 0);  // the old store's words are gone
    EXPECT_EQ(store::E(store::kPalabras - 9), 0);
}

TEST(REPOMD, ArchivosRechazadosSinCambiarLaMemoria) {
    const Entorno entorno;
    const prueba::CarpetaTemporal carpeta;
    llena_algo();
    const fs::path ruta = carpeta.ruta() / "malo    TIRA";
    const std::string nombre72 = store::rellena(ruta.string(), 72);
    const std::string largo = nombre72 + " 160000020";
    // A link that points to itself cannot be resolved, so asking about a file below it fails with
    // an error instead of answering that the file is absent.
    fs::create_directory_symlink("bucle", carpeta.ruta() / "bucle");
    struct Caso {
        const char* id;
        std::function<void()> prepara;
        Lineas err;  // the records written
    };
    // A valid header for an empty store. Cases that use it must fail for another reason, such as
    // the file's length or a provoked fault.
    const std::array<std::int32_t, 5> bien{40'000'000, 0, 0, 9, 0};
    const Caso casos[] = {
        {"veinte millones",
         [&] {
             escribe_tira(ruta, {20'000'000, 0, 0, 9, 0}, false);
         },
         {kCabecera + "830  20000000 40000000"}},
        {"vacio", [&] { prueba::escribe_archivo(ruta, ""); }, {kCabecera + "831 " + largo}},
        {"cortado",
         [&] { escribe_tira(ruta, bien, false, {}, 0, std::string(100, '\0')); },
         {kCabecera + "831 " + largo}},
        {"un byte de mas",
         [&] { escribe_tira(ruta, bien, true, {}, kBytesArchivo + 1); },
         {kCabecera + "831 " + largo}},
        {"tamano de entrada",
         [&] {
             // The file holds only the header, yet the expected record is 832 and not 831: the
             // header values are judged before the length. The 830 case shows the same for the
             // word count.
             escribe_tira(ruta, {40'000'000, 0, 0, 8, 0}, false);
         },
         {kCabecera + "832  0 0 8"}},
        {"N y L se solapan",
         [&] {
             // Two entries need 18 words at the top, and 39,999,990 + 18 = 40,000,008 is more than
             // the store holds, so data and directory would overlap.
             escribe_tira(ruta, {40'000'000, 2, 39'999'990, 9, 0}, false);
         },
         {kCabecera + "832  2 39999990 9"}},
        {"N negativo",
         [&] {
             escribe_tira(ruta, {40'000'000, -1, 0, 9, 0}, false);
         },
         {kCabecera + "832  -1 0 9"}},
        {"codigo malo",
         [&] {
             escribe_tira(ruta, {40'000'000, 1, 2, 9, 0}, true, entrada(1, "AB", 1, 2, "X"));
         },
         {kCabecera + "3011 X   ", kCabecera + "833  1AB      "}},
        {"primera palabra cero",
         [&] {
             // Three words from word 0 end at word 2, which matches L, so the first word is the
             // only thing wrong with this entry.
             escribe_tira(ruta, {40'000'000, 1, 2, 9, 0}, true, entrada(1, "AB", 0, 3, "E"));
         },
         {kCabecera + "833  1AB      "}},
        {"doble en palabra par",
         [&] {
             // Two doubles from word 2 fill words 2 to 5 and match L = 5, which leaves the even
             // starting word as the only reason to refuse.
             escribe_tira(ruta, {40'000'000, 1, 5, 9, 0}, true, entrada(1, "DD", 2, 2, "D"));
         },
         {kCabecera + "833  1DD      "}},
        {"no acaba en L",
         [&] {
             // AB ends at word 2 but the header says 5. No single entry is to blame, so record 833
             // carries 0 in place of an entry number and name.
             escribe_tira(ruta, {40'000'000, 1, 5, 9, 0}, true, entrada(1, "AB", 1, 2, "E"));
         },
         {kCabecera + "833  0"}},
        {"palabra libre no nula",
         [&] {
             // Word 1000 lies above L = 2 and far below the directory, in the free space, which
             // must be all zeros for the file to be accepted.
             std::vector<Palabra> p = entrada(1, "AB", 1, 2, "E");
             p.push_back({1000, entero(1)});
             escribe_tira(ruta, {40'000'000, 1, 2, 9, 0}, true, p);
         },
         {kCabecera + "833  0"}},
        {"lectura",
         [&] {
             escribe_tira(ruta, bien, false);
             fileio::provoca_fallo(fileio::Fallo::lectura);
         },
         {kCabecera + "812 " + nombre72 + " 8"}},
        {"apertura",
         [&] {
             escribe_tira(ruta, bien, false);
             fileio::provoca_fallo(fileio::Fallo::apertura);
         },
         {kCabecera + "810 " + nombre72 + " 3"}},
    };
    ASSERT_EQ(store::CAMINO(carpeta.ruta().string() + "/"), 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The errors file keeps the records of earlier cases, so its length is noted here and only
        // the lines added after it are compared.
        const std::size_t antes_err = entorno.err().size();
        c.prepara();
        // Taken after the file is prepared and just before the call, so a difference can come only
        // from REPOMD.
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::REPOMD("malo"), 1);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(store::ctrlmd.tamano_entrada, 9);
        EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));
        const Lineas err = entorno.err();
        EXPECT_EQ(Lineas(err.begin() + static_cast<std::ptrdiff_t>(antes_err), err.end()), c.err);
    }
    // The inquiry fails: the folder is a symbolic link to itself.
    ASSERT_EQ(store::CAMINO(carpeta.ruta().string() + "/bucle/"), 0);
    const Foto antes = Foto::toma();
    EXPECT_EQ(store::REPOMD("malo"), 1);
    EXPECT_EQ(store::GUARMD("malo"), 1);
    EXPECT_EQ(store::BORMD("malo"), 1);
    EXPECT_EQ(Foto::toma(), antes);
    const std::string bucle = store::rellena(carpeta.ruta().string() + "/bucle/malo    TIRA", 72);
    const Lineas err = entorno.err();
    // The three calls fail at the same first step, the inquiry about the file, and so leave three
    // identical records.
    EXPECT_EQ(Lineas(err.end() - 3, err.end()), Lineas(3, kCabecera + "800 " + bucle + " 3"));
}

TEST(GUARMD, EscrituraYCierreQueFallan) {
    const Entorno entorno;
    const prueba::CarpetaTemporal carpeta;
    ASSERT_EQ(store::CAMINO(carpeta.ruta().string() + "/"), 0);
    const fs::path ruta = carpeta.ruta() / "fallo   TIRA";
    const std::string nombre72 = store::rellena(ruta.string(), 72);
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_EQ(store::GUARMD("fallo"), 1);
    EXPECT_FALSE(fs::exists(ruta));  // the partial file is removed
    fileio::provoca_fallo(fileio::Fallo::apertura);
    EXPECT_EQ(store::GUARMD("fallo"), 1);
    // The content is not a valid store file, and BORMD removes it all the same: it does not look
    // inside.
    prueba::escribe_archivo(ruta, "x");
    // Removal takes effect when the unit is closed, so a failing close returns 1 and leaves the
    // file in place. The unit must be released even then, and the provoked fault acts once, which
    // is why the repeated BORMD succeeds.
    fileio::provoca_fallo(fileio::Fallo::cierre);
    EXPECT_EQ(store::BORMD("fallo"), 1);
    EXPECT_TRUE(fs::exists(ruta));
    EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));
    EXPECT_EQ(store::BORMD("fallo"), 0);
    EXPECT_FALSE(fs::exists(ruta));
    EXPECT_EQ(entorno.err(),
              (Lineas{kCabecera + "811 " + nombre72 + " 9", kCabecera + "810 " + nombre72 + " 3",
                      kCabecera + "820 " + nombre72 + " 13"}));
}

TEST(TRAZAMD, ConmutadorDeTraza) {
    const Entorno entorno;
    const prueba::CarpetaTemporal carpeta;
    ASSERT_EQ(store::CAMINO(carpeta.ruta().string() + "/"), 0);
    EXPECT_EQ(store::TRAZAMD("SI"), 0);
    int p = 0;
    ASSERT_EQ(store::CREA("UNO", "E", 1, 1, 1, p), 0);
    // No such file exists, so REPOMD and BORMD change nothing and return 0, but they still write
    // their trace lines.
    ASSERT_EQ(store::REPOMD("nada"), 0);
    ASSERT_EQ(store::BORMD("nada"), 0);
    EXPECT_EQ(store::TRAZAMD("NO"), 0);
    ASSERT_EQ(store::CREA("DOS", "E", 1, 1, 1, p), 0);
    // Only capitals are accepted. The refused word returns 1 with record 850 and leaves the trace
    // off, as the NO before it had set it.
    EXPECT_EQ(store::TRAZAMD("si"), 1);
    EXPECT_EQ(store::ctrlmd.traza, 0);
    // CREA also traces the ORDENMD it runs, so UNO gives two lines, and DOS gives none because it
    // is created after the trace is turned off. The second blank before REPOMD and BORMD is part
    // of the expected text.
    const std::string md = "  MEMORIA DINAMICA. Operacion ";
    EXPECT_EQ(entorno.err(), (Lineas{md + "CREA para UNO", md + "ORDENMD", md + " REPOMD para nada",
                                     "  MEMORIA DINAMICA. Operacion  REPOMD para el archivo nada",
                                     md + " BORMD para nada", kCabecera + "850 si"}));
}

}  // namespace
