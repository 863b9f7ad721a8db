// Owner prefixes (PONPREF, COGPREF) and the typed whole-array transfers ESCMD* / LECMD*: round trips,
// scalar forms, shared arrays, absent arrays, texts, refused buffers and element kinds, zero-size arrays.
#include <array>
#include <functional>
#include <string>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::Foto;
using prueba_memoria::kCabecera;

// Start of the second line that follows records 3013 and 3000 below; the operation and the array
// name are appended, as in "LECMDD para V".
const std::string kCola = "             Operacion ";

// Joins both halves straight from store::ctrlmd, not through COGPREF, so a check on PONPREF does
// not lean on the routine that reads the prefix back. Blanks are kept: the text compared has eight
// characters, as in "Pontrek ".
std::string prefijo() {
    return std::string(store::ctrlmd.prefijo1.vista()) + std::string(store::ctrlmd.prefijo2.vista());
}

TEST(PONPREF, MitadesCompletasYParciales) {
    const Entorno entorno;
    EXPECT_EQ(store::PONPREF("Korv", "90  "), 0);
    std::array<char, 4> m1{}, m2{};
    EXPECT_EQ(store::COGPREF(m1, m2), 0);
    EXPECT_EQ(std::string_view(m1.data(), 4), "Korv");
    EXPECT_EQ(std::string_view(m2.data(), 4), "90  ");
    EXPECT_EQ(store::PONPREF("Pont", "rek "), 0);
    EXPECT_EQ(store::PONPREF("AB", "####"), 0);  // characters 3 and 4 of the first half stay
    EXPECT_EQ(prefijo(), "ABnt####");
    // The size of each buffer decides how much is copied: from "ABnt####" a buffer of 2 takes "AB"
    // and one of 1 takes "#". A buffer shorter than the half is no error.
    std::array<char, 2> corto{};
    std::array<char, 1> uno{};
    EXPECT_EQ(store::COGPREF(corto, uno), 0);
    EXPECT_EQ(std::string_view(corto.data(), 2), "AB");
    EXPECT_EQ(uno[0], '#');
    EXPECT_TRUE(entorno.err().empty());
}

TEST(PONPREF, LongitudesNoValidas) {
    const Entorno entorno;
    // A half of five characters and an empty one are both refused. In the second call "90" alone
    // would be valid, yet the prefix stays "Pontrek ": both halves are accepted or neither is
    // stored.
    EXPECT_EQ(store::PONPREF("KorvX", "90  "), 1);
    EXPECT_EQ(store::PONPREF("", "90"), 1);
    EXPECT_EQ(prefijo(), "Pontrek ");
    // COGPREF refuses buffers of 5 and of 0 characters too. The question marks show that a good
    // buffer is not filled when its partner is refused.
    std::string largo = "?????", bien = "????";
    std::string vacio;
    EXPECT_EQ(store::COGPREF(largo, bien), 1);
    EXPECT_EQ(store::COGPREF(bien, vacio), 1);
    EXPECT_EQ(largo, "?????");
    EXPECT_EQ(bien, "????");
    // Each record is 3010 and the two arguments run together. For COGPREF these are the contents
    // the buffers came in with: 5 + 4 = 9 question marks in the third record, 4 + 0 in the fourth.
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "3010 KorvX90  ", kCabecera + "3010 90",
                                        kCabecera + "3010 ?????????", kCabecera + "3010 ????"}));
}

// A borrowed prefix is current inside the scope and the caller's comes back on every way out; a refused
// half changes nothing.
TEST(PrefijoPrestado, DevuelveElPrefijoDelLlamador) {
    const Entorno entorno;
    // Two return statements give the scope two ways out, and the destructor of prestado has to
    // restore the prefix on both. The returned value tells the loop which way was taken.
    const auto trabaja = [](bool sale_pronto) {
        const store::PrefijoPrestado prestado("Korv", "90  ");
        EXPECT_EQ(prestado.estado(), 0);
        EXPECT_EQ(prefijo(), "Korv90  ");
        if (sale_pronto) return 1;
        return 0;
    };
    for (const bool sale_pronto : {false, true}) {
        EXPECT_EQ(trabaja(sale_pronto), sale_pronto ? 1 : 0);
        EXPECT_EQ(prefijo(), "Pontrek ");
    }
    {
        const store::PrefijoPrestado rechazado("KorvX", "90  ");
        EXPECT_EQ(rechazado.estado(), 1);
        EXPECT_EQ(prefijo(), "Pontrek ");
    }
    // Checked again after the block because the destructor of the refused object has now run; it
    // must not put back anything other than the prefix already in force.
    EXPECT_EQ(prefijo(), "Pontrek ");
}

TEST(ESCMDE, EscalarYMatriz) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("NVP", "E", 1, 1, 1, p), 0);
    // This call overwrites p, so from here p is the position of TRES, not of NVP. The E(p + 2)
    // check further down depends on that order.
    ASSERT_EQ(store::CREA("TRES", "E4", 3, 1, 1, p), 0);
    std::int32_t v = 0;
    EXPECT_EQ(store::ESCMDE("NVP", 7), 0);
    EXPECT_EQ(store::LECMDE("NVP", v), 0);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(store::ESCMDE("TRES", 9), 0);  // a scalar write fills every element
    // The fourth element has no counterpart in TRES; its -1 must survive the read, which shows
    // that the array's size, not the buffer's, sets the count.
    std::array<std::int32_t, 4> b{-1, -1, -1, -1};
    EXPECT_EQ(store::LECMDE_B("TRES", b), 0);  // a larger buffer: only the array's elements move
    EXPECT_EQ(b, (std::array<std::int32_t, 4>{9, 9, 9, -1}));
    const std::array<std::int32_t, 3> w{4, 5, 6};
    EXPECT_EQ(store::ESCMDE_A("TRES", w), 0);
    EXPECT_EQ(store::E(p + 2), 6);
    EXPECT_EQ(store::LECMDE("TRES", v), 0);  // a scalar read gives the first element
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(entorno.err().empty());
}

TEST(ESCMDD, MatrizEnOrdenDeAlmacenamiento) {
    const Entorno entorno;
    int p = 0;
    // E1 takes word 1, so DRES cannot start there. Doubles begin on odd words, hence word 3, and a
    // position counts in elements of the type: D(2) covers words 3 and 4.
    ASSERT_EQ(store::CREA("E1", "E", 1, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("DRES", "D", 3, 2, 1, p), 0);  // words 3-14, position 2
    // Storage order runs down the first dimension fastest. With nf = 3, element (i,j) is at offset
    // (i - 1) + 3 * (j - 1), so (1,2) is at offset 3 and holds 4.5.
    const std::array<double, 6> a{1.5, 2.5, 3.5, 4.5, 5.5, 6.5};
    EXPECT_EQ(store::ESCMDD_A("DRES", a), 0);
    EXPECT_EQ(store::D(p + 1), 2.5);  // element (2,1,1) is the caller's second
    EXPECT_EQ(store::D(p + 3), 4.5);  // element (1,2,1)
    std::array<double, 6> b{};
    EXPECT_EQ(store::LECMDD_B("DRES", b), 0);
    EXPECT_EQ(b, a);
    double d = 0;
    // The scalar write is checked at both ends: LECMDD reads the first element and D(p + 5) is the
    // last of the six.
    EXPECT_EQ(store::ESCMDD("DRES", -1.25), 0);
    EXPECT_EQ(store::LECMDD("DRES", d), 0);
    EXPECT_EQ(d, -1.25);
    EXPECT_EQ(store::D(p + 5), -1.25);
}

TEST(ESCMDE2, RealesYLogicos) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("CORTO", "E2", 3, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("ACC", "R4", 1, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("SI", "L", 2, 1, 1, p), 0);
    const std::array<std::int16_t, 3> c{1, -2, 3};
    EXPECT_EQ(store::ESCMDE2("CORTO", c), 0);
    // Read through a typed view instead of a LECMD* call, so the write is checked on its own.
    const auto v = store::vista<std::int16_t>("CORTO");
    EXPECT_EQ(std::vector<std::int16_t>(v.begin(), v.end()), std::vector<std::int16_t>(c.begin(), c.end()));
    float r = 0;
    // 0.001 has no exact binary form, so the exact comparison below holds only if the float comes
    // back without any conversion on the way.
    EXPECT_EQ(store::ESCMDR("ACC", 0.001f), 0);
    EXPECT_EQ(store::LECMDR("ACC", r), 0);
    EXPECT_EQ(r, 0.001f);
    const std::array<float, 1> ra{2.5f};
    std::array<float, 1> rb{};
    EXPECT_EQ(store::ESCMDR_A("ACC", ra), 0);
    EXPECT_EQ(store::LECMDR_B("ACC", rb), 0);
    EXPECT_EQ(rb, ra);
    bool l = false;
    EXPECT_EQ(store::ESCMDL("SI", true), 0);
    EXPECT_EQ(store::LECMDL("SI", l), 0);
    EXPECT_TRUE(l);
    // Whole logical arrays travel as 32-bit integers, 0 for false and 1 for true. The first
    // element is 0 on purpose: the scalar LECMDL that gave true above must now give false.
    const std::array<std::int32_t, 2> la{0, 1};
    std::array<std::int32_t, 2> lb{5, 5};
    EXPECT_EQ(store::ESCMDL_A("SI", la), 0);
    EXPECT_EQ(store::LECMDL_B("SI", lb), 0);
    EXPECT_EQ(lb, la);
    EXPECT_EQ(store::LECMDL("SI", l), 0);
    EXPECT_FALSE(l);
}

TEST(ESCMDA, Textos) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("NOMB", "A8", 2, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("TIT", "A80", 1, 1, 1, p), 0);
    // Texto pads "IJ" with blanks to eight characters, and the padding is stored as data, so it is
    // expected when the text is read back.
    const std::array<store::Texto<8>, 2> a{store::Texto<8>{"ABCDEFGH"}, store::Texto<8>{"IJ"}};
    EXPECT_EQ(store::ESCMDA("NOMB", std::span<const store::Texto<8>>(a)), 0);
    std::array<store::Texto<8>, 2> b;
    EXPECT_EQ(store::LECMDA_B("NOMB", std::span<store::Texto<8>>(b)), 0);
    EXPECT_EQ(b[0].vista(), "ABCDEFGH");
    EXPECT_EQ(b[1].vista(), "IJ      ");
    store::Texto<8> t;
    EXPECT_EQ(store::LECMDA("NOMB", t.datos()), 0);
    EXPECT_EQ(t.vista(), "ABCDEFGH");
    EXPECT_EQ(store::ESCMDA("NOMB", "XXXXYYYY"), 0);  // one text fills every element
    // Positions of A8 arrays count in units of eight characters, that is two words. Element p
    // covers words 2p - 1 and 2p, so the first half of the text is in word 2p - 1.
    EXPECT_EQ(store::texto_palabra(2 * p - 1), "XXXX");
    EXPECT_EQ(store::LECMDA_B("NOMB", std::span<store::Texto<8>>(b)), 0);
    EXPECT_EQ(b[1].vista(), "XXXXYYYY");
    const store::Texto<80> titulo{"Pórtico de prueba"};
    EXPECT_EQ(store::ESCMDA("TIT", titulo.vista()), 0);
    store::Texto<80> leido;
    EXPECT_EQ(store::LECMDA("TIT", leido.datos()), 0);
    // Compared with the view of titulo and not with the literal, because the view includes the
    // blanks that fill it up to 80.
    EXPECT_EQ(leido.vista(), titulo.vista());
    EXPECT_TRUE(entorno.err().empty());
}

TEST(ESCMDA, LongitudNoDefinida) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("NOMB", "A8", 1, 1, 1, p), 0);
    const Foto antes = Foto::toma();
    // The length of the text selects the element kind, and 6 matches none. The record carries only
    // that length, not the array name.
    EXPECT_EQ(store::ESCMDA("NOMB", "ABCDEF"), 1);
    std::string seis = "123456";
    EXPECT_EQ(store::LECMDA("NOMB", seis), 1);
    // A refused text read still blanks the caller's buffer, so old contents cannot be mistaken for
    // data. The refused write leaves the store as it was.
    EXPECT_EQ(seis, "      ");
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(entorno.err(), (std::vector<std::string>{kCabecera + "8888 character* 6 no definido",
                                                       kCabecera + "8888 character* 6 no definido"}));
}

TEST(LECMDE, MatrizAusente) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("IVAL", "E", 1, 1, 1, p), 0);
    // IVAL belongs to the prefix in force when it was created. After this change the same name is
    // no longer found, although the array is still in the store.
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    const Foto antes = Foto::toma();
    std::int32_t v = 3;
    bool l = true;
    store::Texto<4> t{"ABCD"};
    EXPECT_EQ(store::ESCMDE("IVAL", 5), 1);
    EXPECT_EQ(store::LECMDE("IVAL", v), 1);
    EXPECT_EQ(store::LECMDL("IVAL", l), 1);
    EXPECT_EQ(store::LECMDA("IVAL", t.datos()), 1);
    // Each kind of output has its own result for an absent array: the integer keeps its old value,
    // the logical becomes false and the text becomes blanks. Callers must test the status, since
    // false and blanks are also valid data.
    EXPECT_EQ(v, 3);
    EXPECT_FALSE(l);
    EXPECT_EQ(t.vista(), "    ");
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(prefijo(), "Korv90  ");
    // Writing to an absent array gives 650 and reading gives 700; both records name the prefix
    // that was searched.
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "650 IVAL Korv90  ", kCabecera + "700 IVAL Korv90  ",
                                        kCabecera + "700 IVAL Korv90  ", kCabecera + "700 IVAL Korv90  "}));
}

TEST(LECMDD, CompartidaBajoCualquierPrefijo) {
    const Entorno entorno;
    int p = 0;
    // Creating under "########" makes the array shared. It is then written under one owner and
    // read under another, with neither of them having created it.
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::CREA("FOBJ", "D", 1, 1, 1, p), 0);
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    EXPECT_EQ(store::ESCMDD("FOBJ", 3.25), 0);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    double d = 0;
    EXPECT_EQ(store::LECMDD("FOBJ", d), 0);
    EXPECT_EQ(d, 3.25);
}

TEST(LECMDE, MatrizDeTamanoCero) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("VACIA", "E", 2, 1, 1, p), 0);
    // CREA refuses a dimension of 0, so the empty array is made by writing nf directly into its
    // entry, three words below the top of entry 1.
    store::E(store::tope_entrada(1) - 3) = 0;  // nf = 0
    std::array<std::int32_t, 2> b{8, 8};
    std::int32_t v = 8;
    // An empty span is long enough for an array of no elements, so the size check passes and the
    // call succeeds.
    EXPECT_EQ(store::ESCMDE_A("VACIA", std::span<const std::int32_t>{}), 0);
    EXPECT_EQ(store::ESCMDE("VACIA", 5), 0);
    EXPECT_EQ(store::LECMDE_B("VACIA", b), 0);
    EXPECT_EQ(store::LECMDE("VACIA", v), 0);
    EXPECT_EQ(b, (std::array<std::int32_t, 2>{8, 8}));
    // Status 0 does not promise a value: with no first element to read, LECMDE leaves v as it was.
    EXPECT_EQ(v, 8);
    // The word at p is still 0, so the 5 of the scalar write above was not stored there.
    EXPECT_EQ(store::E(p), 0);
    store::E(store::tope_entrada(1) - 3) = 2;  // back to a consistent store
}

TEST(ESCMDE, BufferCorto) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("V", "E", 3, 1, 1, p), 0);
    ASSERT_EQ(store::ESCMDE("V", 1), 0);
    const Foto antes = Foto::toma();
    const std::array<std::int32_t, 2> a{5, 6};
    std::array<std::int32_t, 2> b{7, 7};
    // Two elements for an array of three are refused as a whole; the first two are not
    // transferred. A longer buffer is accepted on reading, as EscalarYMatriz shows.
    EXPECT_EQ(store::ESCMDE_A("V", a), 1);
    EXPECT_EQ(store::LECMDE_B("V", b), 1);
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(b, (std::array<std::int32_t, 2>{7, 7}));
    // The record ends with the elements of the array and then those of the buffer, 3 and 2. The
    // number is 660 for a write and 710 for a read.
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "660 V Pontrek  3 2", kCabecera + "710 V Pontrek  3 2"}));
}

TEST(ESCMDE, ClaseDeElementoDistinta) {
    struct Caso {
        const char* id;
        std::string_view tipo;
        std::function<int()> llamada;
        // Number, array name, the stored code padded to four characters, a blank and the code the
        // call works with: "E2" against an integer write gives "E2   E4". Writes report 661 and
        // reads 711.
        std::string registro;
    };
    const Caso casos[] = {
        {"ESCMDD en E", "E", [] { return store::ESCMDD("V", 1.0); }, "661 V E    D8"},
        {"LECMDE en D", "D",
         [] {
             std::int32_t v = 0;
             return store::LECMDE("V", v);
         },
         "711 V D    E4"},
        {"ESCMDE en R", "R", [] { return store::ESCMDE("V", 1); }, "661 V R    E4"},
        {"ESCMDR en E", "E", [] { return store::ESCMDR("V", 1.0f); }, "661 V E    R4"},
        {"ESCMDL en E", "E", [] { return store::ESCMDL("V", true); }, "661 V E    L4"},
        {"LECMDL en E", "E",
         [] {
             bool l = true;
             // Packs two results into one number: 1 means the read was refused and l was set to
             // false, while 11 would mean that l had kept its true.
             return store::LECMDL("V", l) + (l ? 10 : 0);
         },
         "711 V E    L4"},
        {"LECMDE_B en L", "L",
         [] {
             std::array<std::int32_t, 1> b{};
             return store::LECMDE_B("V", b);
         },
         "711 V L    E4"},
        {"ESCMDE2 en E", "E",
         [] {
             // Two 16-bit values fill exactly the four bytes of the single E element, yet the call
             // is refused: the kinds must agree, not the byte counts.
             const std::array<std::int16_t, 2> c{};
             return store::ESCMDE2("V", c);
         },
         "661 V E    E2"},
        {"ESCMDE en E2", "E2", [] { return store::ESCMDE("V", 1); }, "661 V E2   E4"},
        {"LECMDA de 4 en A8", "A8",
         [] {
             store::Texto<4> t;
             return store::LECMDA("V", t.datos());
         },
         "711 V A8   A4"},
        {"ESCMDA de 8 en A", "A", [] { return store::ESCMDA("V", "ABCDEFGH"); }, "661 V A    A8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        // A new Entorno for each case lets "V" be created again with another type and keeps the
        // error list down to that case's record.
        const Entorno entorno;
        int p = 0;
        ASSERT_EQ(store::CREA("V", c.tipo, 1, 1, 1, p), 0);
        const Foto antes = Foto::toma();
        EXPECT_EQ(c.llamada(), 1);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(entorno.err(), std::vector<std::string>{kCabecera + c.registro});
    }
}

TEST(LECMDD, CodigoGuardadoMaloYNombreRechazado) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("V", "D", 1, 1, 1, p), 0);
    // Damages the type code inside the entry itself, six words below its top, to reach the check
    // made when a stored code is read.
    store::pon_texto_palabra(store::tope_entrada(1) - 6, "D9");
    double d = 4;
    EXPECT_EQ(store::LECMDD("V", d), 1);
    EXPECT_EQ(d, 4);
    // The name has nine characters; the 9 that ends its 3000 record is that length.
    EXPECT_EQ(store::ESCMDE("ABCDEFGHI", 1), 1);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "3013 D9   9", kCola + "LECMDD para V",
                                        kCabecera + "3000 ABCDEFGHI  9", kCola + "ESCMDE para ABCDEFGHI"}));
    store::pon_texto_palabra(store::tope_entrada(1) - 6, "D");
}

TEST(LECMDD, LineaDeTraza) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("V", "D", 1, 1, 1, p), 0);
    store::ctrlmd.traza = 1;
    double d = 0;
    // 16-bit integers do not match the doubles of V, so the second call fails. This makes three
    // lines: two traces and one error record, with the trace written before the call is refused.
    const std::array<std::int16_t, 1> c{};
    EXPECT_EQ(store::LECMDD("V", d), 0);
    EXPECT_EQ(store::ESCMDE2("V", c), 1);
    const auto err = entorno.err();
    ASSERT_EQ(err.size(), 3u);
    EXPECT_EQ(err[0], "  MEMORIA DINAMICA. Operacion LECMDD para V");
    EXPECT_EQ(err[1], "  MEMORIA DINAMICA. Operacion ESCMDE2 para V");
}

}  // namespace
