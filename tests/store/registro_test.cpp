// Clean creation, the position registry, the memory probe and EXISTE_B: CREA_C reuse and re-creation
// (codes compared as texts, shared arrays) and its failures (errors-file record and SEGUIR line); REGPMD
// orders, limits and the compaction's marks; MEMDIS steps, units and its once-only line; EXISTE_B.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/os.h"
#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::entrada;
using prueba_memoria::Foto;
using prueba_memoria::kCabecera;

// Start of the second line of some error records; the operation and the array name are appended.
const std::string kCola = "             Operacion ";
using Lineas = std::vector<std::string>;

// Cuts the trailing padding so that expected lines can be written without it; the leading blank of
// each line stays and is compared. The list is taken by value, so the caller's copy does not
// change.
Lineas recortadas(Lineas l) {
    for (std::string& x : l) x = std::string(store::recorta(x));
    return l;
}

// The owner stored in an array's entry, which can differ from the current prefix in store::ctrlmd;
// the shared-array test relies on that difference.
std::string prefijo_de(const store::DatosEntrada& d) {
    return std::string(d.prefijo1.vista()) + std::string(d.prefijo2.vista());
}

// Reads raw words as integers, so it serves arrays of any element type. The range is primera up to
// but not including primera + palabras.
bool todo_ceros_palabras(std::int64_t primera, std::int64_t palabras) {
    for (std::int64_t c = primera; c < primera + palabras; ++c)
        if (store::E(c) != 0) return false;
    return true;
}

// Looks the array up by name under the current prefix and reads it as 32-bit integers, so it fits
// only arrays of that kind. A view with no elements also gives true.
bool todo_ceros(std::string_view nombre) {
    for (const std::int32_t x : store::vista<std::int32_t>(nombre))
        if (x != 0) return false;
    return true;
}

// --- CREA_C ---

TEST(CREA_C, CreaYReutilizaEnSuSitio) {
    const Entorno entorno;
    int p = 0, q = 0;
    ASSERT_EQ(store::CREA_C("TRAB", "D", 2, 3, 1, p), 0);  // absent: created, zero
    // BUSCA finds the position on its own, which confirms the one CREA_C returned.
    ASSERT_EQ(store::BUSCA("TRAB", q), 0);
    EXPECT_EQ(p, q);
    for (const double x : store::vista<double>("TRAB")) EXPECT_EQ(x, 0.0);
    // Puts something other than zero in the array, as otherwise the second CREA_C could skip the
    // clearing unnoticed.
    ASSERT_EQ(store::ESCMDD("TRAB", 4.5), 0);
    q = 0;
    ASSERT_EQ(store::CREA_C("TRAB", "D  ", 2, 3, 1, q), 0);  // the same code blank padded, same shape
    EXPECT_EQ(q, p);
    // Still one entry: the array was cleared in place and no second one was added under the same
    // name.
    EXPECT_EQ(store::ctrlmd.N, 1);
    for (const double x : store::vista<double>("TRAB")) EXPECT_EQ(x, 0.0);
    EXPECT_TRUE(entorno.err().empty());
    EXPECT_TRUE(entorno.avs().empty());
}

TEST(CREA_C, OtroCodigoOFormaRecrea) {
    struct Caso {
        const char* id;
        std::string_view tipo;
        int nf, nc, np;
    };
    // Each case differs from the 3 x 2 x 1 array of type E in code or shape. The first has the
    // same six elements as 2 x 3, so an equal size is not enough for reuse.
    const Caso casos[] = {
        {"otra forma", "E", 2, 3, 1},
        {"otros planos", "E", 3, 2, 2},
        {"E4 frente a E", "E4", 3, 2, 1},  // the same element, another code as text
        {"otro tipo", "R", 3, 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        int p = 0;
        ASSERT_EQ(store::CREA("TRAB", "E", 3, 2, 1, p), 0);  // words 1-6
        // A neighbour directly behind TRAB, so the re-creation happens with another array in the
        // store and not in an otherwise empty one.
        ASSERT_EQ(store::CREA("OTRA", "E", 1, 1, 1, p), 0);  // word 7
        ASSERT_EQ(store::ESCMDE("TRAB", 3), 0);
        ASSERT_EQ(store::CREA_C("TRAB", c.tipo, c.nf, c.nc, c.np, p), 0);
        int tope = 0;
        ASSERT_EQ(store::localiza("TRAB", tope), 0);
        store::DatosEntrada d;
        ASSERT_EQ(store::lee_entrada(tope, d), 0);
        // The entry keeps the code as the caller wrote it, padded to four characters: "E4" is
        // stored as "E4  " and not turned into "E". Codes are compared as texts for the same
        // reason.
        EXPECT_EQ(d.tipo.vista(), store::rellena(c.tipo, 4));
        EXPECT_EQ((std::array<int, 3>{d.nf, d.nc, d.np}), (std::array<int, 3>{c.nf, c.nc, c.np}));
        EXPECT_EQ(p, d.posicion);
        // Checked over the words the entry itself gives, so the new array is zero over its whole
        // length whatever its type.
        EXPECT_TRUE(todo_ceros_palabras(d.primera, d.palabras));
        EXPECT_EQ(store::ORDENMD(), 0);
        EXPECT_TRUE(entorno.err().empty());
    }
}

TEST(CREA_C, Compartida) {
    const Entorno entorno;
    int p = 0, q = 0;
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::CREA("COMUN", "E", 2, 1, 1, p), 0);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    ASSERT_EQ(store::ESCMDE("COMUN", 8), 0);
    ASSERT_EQ(store::CREA_C("COMUN", "E", 2, 1, 1, q), 0);  // cleared in place, still shared
    EXPECT_EQ(q, p);
    EXPECT_TRUE(todo_ceros("COMUN"));
    // The current prefix is "Pontrek ", yet the entry keeps the shared mark: clearing in place
    // does not change the owner.
    EXPECT_EQ(prefijo_de(entrada(1)), "########");
    ASSERT_EQ(store::CREA_C("COMUN", "E", 3, 1, 1, q), 0);  // another shape: now the current prefix's
    // The shared array was replaced, not hidden behind a second one of the same name. Every other
    // owner loses it, as the EXISTE_B check under "Korv90  " shows.
    ASSERT_EQ(store::ctrlmd.N, 1);
    EXPECT_EQ(prefijo_de(entrada(1)), "Pontrek ");
    EXPECT_EQ(entrada(1).nf, 3);
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    EXPECT_FALSE(store::EXISTE_B("COMUN"));
    EXPECT_TRUE(entorno.err().empty());
}

TEST(CREA_C, Fallos) {
    struct Caso {
        const char* id;
        std::string_view nombre, tipo;
        int nf;
        // Expected errors-file lines. For a bad type the second line names CREA, the routine that
        // refused it, while the SEGUIR line names CREA_C.
        Lineas err;
    };
    const Caso casos[] = {
        {"nombre largo", "ABCDEFGHI", "E", 1, {kCabecera + "3000 ABCDEFGHI  9"}},
        {"reservado", "TODOS", "E", 1, {kCabecera + "3001 TODOS"}},
        {"dimension 0", "NUEVA", "E", 0, {kCabecera + " 20 NUEVA 0 1 1"}},
        {"tipo malo", "NUEVA", "Q", 1, {kCabecera + "3011 Q", kCola + "CREA para NUEVA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        int p = -3;
        ASSERT_EQ(store::CREA("X", "E", 2, 1, 1, p), 0);
        const Foto antes = Foto::toma();
        // Set again because creating X has just overwritten p. The -3 must come through the failed
        // call, so a failure leaves the caller's position alone.
        p = -3;
        EXPECT_EQ(store::CREA_C(c.nombre, c.tipo, c.nf, 1, 1, p), 1);
        EXPECT_EQ(p, -3);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(entorno.err(), c.err);
        EXPECT_EQ(recortadas(entorno.avs()), Lineas{" Operacion CREA_C para:" + std::string(c.nombre)});
        // The SEGUIR line is written without raising the count of notices.
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);
    }
}

TEST(CREA_C, RecrearFallidoDejaLaViejaBorrada) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("X", "E", 2, 1, 1, p), 0);
    EXPECT_EQ(store::CREA_C("X", "E", 2, 1, 0, p), 1);  // another shape, then CREA refuses np = 0
    // The old array is deleted before CREA checks the new dimensions. After a status of 1 the
    // caller cannot count on the previous contents: here X is gone.
    EXPECT_FALSE(store::EXISTE_B("X"));
    EXPECT_EQ(entorno.err(), Lineas{kCabecera + " 20 X 2 1 0"});
    EXPECT_EQ(recortadas(entorno.avs()), Lineas{" Operacion CREA_C para:X"});
}

// --- REGPMD ---

std::vector<std::int32_t> posiciones_registradas() {
    std::vector<std::int32_t> v;
    // Goes only as far as cuenta, since the slots from there on hold no registration.
    for (int i = 0; i < store::registro_posiciones.cuenta; ++i)
        v.push_back(store::registro_posiciones.registros[static_cast<std::size_t>(i)].posicion);
    return v;
}

// The answer comes back through r, not through the return value. Starting r at -1 shows an order
// that sets nothing, as the answers expected here are 0 and 1.
int orden(std::string_view o, int posicion) {
    int r = -1;
    EXPECT_EQ(store::REGPMD("PRUE", o, posicion, r), 0);  // the result is always 0
    return r;
}

TEST(REGPMD, DiezCabenYLaUndecimaNo) {
    const Entorno entorno;
    // Positions 100 to 1000 fill the ten places. The eleventh is refused and not stored: EMMD then
    // answers 1 for 1100 and 0 for 1000, the last one accepted.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(orden("PPMD", 100 * i), 0);
    EXPECT_EQ(orden("PPMD", 1100), 1);
    EXPECT_EQ(store::registro_posiciones.cuenta, 10);
    EXPECT_EQ(orden("EMMD", 1100), 1);
    EXPECT_EQ(orden("EMMD", 1000), 0);
}

TEST(REGPMD, QuitarConservaElOrden) {
    const Entorno entorno;
    for (const int p : {10, 20, 30}) ASSERT_EQ(orden("PPMD", p), 0);
    EXPECT_EQ(orden("AERR", 30), 0);
    // Removing the middle entry moves 30 from index 2 to index 1. Its fija mark must go with it,
    // and the slot left behind is zeroed.
    EXPECT_EQ(orden("QPMD", 20), 0);
    EXPECT_EQ(posiciones_registradas(), (std::vector<std::int32_t>{10, 30}));
    EXPECT_EQ(store::registro_posiciones.registros[1].fija, 1);  // flags move with their entry
    EXPECT_EQ(store::registro_posiciones.registros[2].posicion, 0);
    EXPECT_EQ(orden("IMMD", 20), 1);  // removed
    EXPECT_EQ(orden("IMMD", 10), 0);
}

TEST(REGPMD, DosVecesSeQuitaLaUltimaPrimero) {
    const Entorno entorno;
    // The same position may be registered more than once, and each registration takes its own
    // entry. AERR and QPMD both act on the last one that matches, so nested uses undo in reverse
    // order.
    for (const int p : {7, 9, 7}) ASSERT_EQ(orden("PPMD", p), 0);
    EXPECT_EQ(orden("AERR", 7), 0);  // marks the later registration
    EXPECT_EQ(store::registro_posiciones.registros[2].fija, 1);
    EXPECT_EQ(orden("QPMD", 7), 0);
    EXPECT_EQ(posiciones_registradas(), (std::vector<std::int32_t>{7, 9}));
    // The mark sat on the entry at index 2 and left with it; the earlier registration of 7 remains
    // unmarked.
    EXPECT_EQ(store::registro_posiciones.registros[0].fija, 0);
    EXPECT_EQ(orden("QPMD", 7), 0);
    EXPECT_EQ(posiciones_registradas(), (std::vector<std::int32_t>{9}));
    EXPECT_EQ(orden("EMMD", 7), 1);
}

TEST(REGPMD, Rechazos) {
    struct Caso {
        const char* id;
        std::string_view orden;
        int posicion;
    };
    const Caso casos[] = {
        {"posicion 0", "PPMD", 0},         {"posicion 40000001", "IMMD", 40'000'001},
        {"orden desconocida", "XXXX", 5},  {"no registrada", "EMMD", 6},
        {"QPMD no registrada", "QPMD", 6}, {"AERR no registrada", "AERR", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        // With nothing registered there is nothing to remove, so this answers 1 before the single
        // registration is made.
        EXPECT_EQ(orden("QPMD", 5), 1);  // registry empty
        ASSERT_EQ(orden("PPMD", 5), 0);
        const auto antes = store::registro_posiciones.registros;
        EXPECT_EQ(orden(c.orden, c.posicion), 1);
        EXPECT_EQ(store::registro_posiciones.cuenta, 1);
        EXPECT_EQ(store::registro_posiciones.registros[0].posicion, antes[0].posicion);
        EXPECT_EQ(store::registro_posiciones.registros[0].fija, 0);
        // A refused order shows only in its result: nothing goes to the errors file, and the
        // registered entry keeps its position and mark.
        EXPECT_TRUE(entorno.err().empty());
    }
}

TEST(REGPMD, MarcasDeLaCompactacion) {
    const Entorno entorno;
    for (const int p : {5, 10, 20}) ASSERT_EQ(orden("PPMD", p), 0);
    // Marks the positions at or after the given word: 10 and 20, but not 5. IMMD then answers 1
    // for the marked ones, the same answer it gives for a position that is not registered.
    EXPECT_TRUE(store::marca_movidas(10));  // an array whose first word is 10 moves
    EXPECT_EQ(orden("IMMD", 5), 0);
    EXPECT_EQ(orden("IMMD", 10), 1);
    EXPECT_EQ(orden("IMMD", 20), 1);
    EXPECT_EQ(orden("AERR", 5), 0);
    // One abort mark at or after the given word is enough to return false, and the check comes
    // before any marking, so 5 still answers 0.
    EXPECT_FALSE(store::marca_movidas(3));  // 5 is at or after 3 and carries the abort mark
    EXPECT_EQ(orden("IMMD", 5), 0);         // nothing marked then
    // The abort mark on 5 does not matter here, because 5 lies below 21.
    EXPECT_TRUE(store::marca_movidas(21));  // above every registered position
    EXPECT_EQ(orden("QPMD", 10), 0);
    EXPECT_EQ(orden("PPMD", 10), 0);
    EXPECT_EQ(orden("IMMD", 10), 0);  // a new registration starts unmarked
}

// --- MEMDIS ---

// Makes os::memoria_disponible answer `bytes` for the life of the object.
class MemoriaFalsa {
  public:
    explicit MemoriaFalsa(std::int64_t bytes) {
        // The lambda holds its own copy of bytes, as it is called long after the constructor's
        // parameter is gone.
        os::fija_memoria([bytes] { return bytes; });
    }
    ~MemoriaFalsa() { os::fija_memoria({}); }
    // Not copyable: the destructor of a copy would withdraw the fake answer while the first object
    // still needed it.
    MemoriaFalsa(const MemoriaFalsa&) = delete;
    MemoriaFalsa& operator=(const MemoriaFalsa&) = delete;
};

TEST(MEMDIS, PasosDeCienMillonesDePalabras) {
    struct Caso {
        std::int64_t bytes, W;  // available bytes, words found
    };
    // Only whole steps of 100,000,000 words, or 400,000,000 bytes, count. 1,599,999,999 bytes hold
    // three steps and not a fourth, so W is 300,000,000. The last row stops at 20 steps, the
    // amount 8,000,000,000 bytes already give.
    const Caso casos[] = {
        {0, 0},
        {399'999'999, 0},
        {400'000'000, 100'000'000},
        {1'200'000'000, 300'000'000},
        {1'599'999'999, 300'000'000},
        {8'000'000'000, 2'000'000'000},
        {1'000'000'000'000, 2'000'000'000},  // at most 20 steps
    };
    const Entorno entorno;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bytes);
        const MemoriaFalsa memoria(c.bytes);
        // The same W is reported in the unit of the class: 4 * W for bytes, W for four-byte
        // elements, W / 2 for doubles. An unknown class such as "X" leaves cantidad untouched,
        // hence the -7.
        for (const auto& [clase, esperado] : {std::pair<std::string_view, std::int64_t>{"B", 4 * c.W},
                                              {"E", c.W},
                                              {"R4", c.W},
                                              {"D", c.W / 2},
                                              {"X", -7},
                                              {"", -7}}) {
            SCOPED_TRACE(clase);
            std::int64_t cantidad = -7;
            store::MEMDIS(cantidad, clase, 0);
            EXPECT_EQ(cantidad, esperado);
        }
    }
    EXPECT_TRUE(entorno.avs().empty());
}

TEST(MEMDIS, LineaUnaVezPorResultado) {
    const Entorno entorno;
    // The probe remembers the last amount shown from one call to the next, so the test sets a
    // known start. The first result is also 0 and therefore prints nothing.
    store::sonda_memoria.bytes_mostrados = 0;
    std::int64_t cantidad = 0;
    {
        const MemoriaFalsa memoria(100);  // nothing: 0 bytes, as last shown
        store::MEMDIS(cantidad, "B", 1);
    }
    EXPECT_TRUE(entorno.avs().empty());
    {
        const MemoriaFalsa memoria(1'300'000'000);  // 300,000,000 words obtainable, 400,000,000 not
        store::MEMDIS(cantidad, "D", 1);
        EXPECT_EQ(cantidad, 150'000'000);
        // The comparison is made in bytes, not in the unit asked for: D and B both stand for
        // 1,200,000,000 bytes, so the second call prints no line.
        store::MEMDIS(cantidad, "B", 1);  // the same result is not shown again
        EXPECT_EQ(cantidad, 1'200'000'000);
    }
    {
        const MemoriaFalsa memoria(1'000'000'000'000);
        // A call that does not show must not record its amount as shown either, or the next call
        // with the same result would stay silent.
        store::MEMDIS(cantidad, "E", 0);  // not shown
        store::MEMDIS(cantidad, "E", 1);
    }
    // The figures are in millions: 1,200,000,000 bytes give 1200 MB, 300 for four-byte elements
    // and 150 for eight-byte ones, whatever class the call asked for.
    EXPECT_EQ(recortadas(entorno.avs()),
              (Lineas{" Memoria disponible >=  1200 MB ,  300*10**6 E4,   150*10**6 R8",
                      " Memoria disponible >=  8000 MB , 2000*10**6 E4,  1000*10**6 R8"}));
    EXPECT_EQ(store::sonda_memoria.bytes_mostrados, 8'000'000'000);
    EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);
}

// --- EXISTE_B ---

TEST(EXISTE_B, AntesYDespuesDeCrear) {
    const Entorno entorno;
    EXPECT_FALSE(store::EXISTE_B("TIHC"));
    int p = 0;
    ASSERT_EQ(store::CREA("TIHC", "E", 1, 1, 1, p), 0);
    EXPECT_TRUE(store::EXISTE_B("TIHC"));
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::CREA("COMUN", "E", 1, 1, 1, p), 0);
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    EXPECT_TRUE(store::EXISTE_B("COMUN"));
    EXPECT_FALSE(store::EXISTE_B("TIHC"));  // another owner's
    EXPECT_TRUE(entorno.err().empty());
}

TEST(EXISTE_B, NombreRechazado) {
    const Entorno entorno;
    // False can also mean that the name was refused, not just that the array is absent; only the
    // errors file tells the two apart. The record calls the operation EXISTE, without the _B.
    EXPECT_FALSE(store::EXISTE_B("TODOS"));
    EXPECT_EQ(entorno.err(), (Lineas{kCabecera + "3001 TODOS", kCola + "EXISTE para TODOS"}));
}

TEST(CREA_C, LineasDeTraza) {
    const Entorno entorno;
    store::ctrlmd.traza = 1;
    int p = 0;
    EXPECT_EQ(store::CREA_C("TRAB", "E", 1, 1, 1, p), 0);
    EXPECT_TRUE(store::EXISTE_B("TRAB"));
    store::ctrlmd.traza = 0;
    const Lineas err = entorno.err();
    // Only the first and last lines are fixed, so the test does not depend on how many trace lines
    // CREA_C produces in between.
    ASSERT_GE(err.size(), 2u);
    EXPECT_EQ(err.front(), "  MEMORIA DINAMICA. Operacion CREA_C para TRAB");
    EXPECT_EQ(err.back(), "  MEMORIA DINAMICA. Operacion EXISTE para TRAB");
}

}  // namespace
