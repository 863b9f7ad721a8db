// Tests of the profile library: PERFIL's use count and PERMEM's positions across a compaction.
#include <gmock/gmock.h>

#include "catalogues/catalogues.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

using catalogues::CapacidadesBiblioteca;
using catalogues::PosicionesBiblioteca;
using ::testing::HasSubstr;

// Returns the flag that EXISTE writes into e (1 present, 0 absent). The call's own status is
// checked apart, so an absent array is not a failed lookup.
int existe(std::string_view nombre) {
    int e = 0;
    EXPECT_EQ(store::EXISTE(nombre, e), 0);
    return e;
}

// The use count runs 0, 1, 2, 1, 0 here: the second ABRE only adds a client, and the arrays go
// when the count is back at 0.
TEST(PERFIL, OpensOnceAndClosesWithTheLastClient) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    catalogues::PERFIL("ABRE");
    catalogues::PERFIL("ABRE");
    EXPECT_EQ(store::estado_auxiliar.nivel_perfiles, 2);
    EXPECT_EQ(existe(catalogues::kValoresPerfiles), 1);
    catalogues::PERFIL("CIER");
    EXPECT_EQ(existe(catalogues::kCondicionPerfiles), 1);  // one client left
    catalogues::PERFIL("CIER");
    EXPECT_EQ(store::estado_auxiliar.nivel_perfiles, 0);
    for (const std::string_view n : {"PRPE", "IPER", "IPRO", "IDUN", "IREL", "LCON"})
        EXPECT_EQ(existe(n), 0) << n;
    EXPECT_EQ(store::estado_auxiliar.registro_perfiles, 0);

    // An unmatched close only warns; the next opening creates the library again, zero-filled.
    catalogues::PERFIL("CIER");
    const auto err = registros.err();
    // The indices below count back from the end in unsigned arithmetic, so with fewer than three
    // lines they would wrap round; ASSERT stops the test first.
    ASSERT_GE(err.size(), 3u);
    EXPECT_THAT(err[err.size() - 3], HasSubstr("* ATENCION * (en sub. PERFIL)"));
    EXPECT_THAT(err[err.size() - 2], HasSubstr("Operacion *CIER* no valida"));
    EXPECT_THAT(err[err.size() - 1], HasSubstr("Nivel  -1"));
    // The message shows -1, one below the empty count, but the stored level is 0 again, so the
    // next ABRE counts as a first opening.
    EXPECT_EQ(store::estado_auxiliar.nivel_perfiles, 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    catalogues::PERFIL("ABRE");
    EXPECT_EQ(existe(catalogues::kRelaciones), 1);
}

TEST(PERFIL, UnknownOperationIsIrrecoverable) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    // Differs from ABRE only in its fourth letter. Unlike the unmatched CIER, which leaves IESTADO
    // at 0, an unknown operation sets it to 1.
    catalogues::PERFIL("ABRI");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_THAT(registros.err(), ::testing::Contains(HasSubstr("Operacion *ABRI* no valida")));
    EXPECT_EQ(store::estado_auxiliar.nivel_perfiles, 0);
}

TEST(PERMEM, FindsTheArraysAgainAfterACompaction) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    // Created before the library so that it lies at lower positions; deleting it leaves a gap for
    // COMPAD to close.
    ASSERT_EQ(store::crea<double>("HUECO", 1000), 0);  // below the library, deleted later
    catalogues::PERFIL("ABRE");
    PosicionesBiblioteca p1, p2, p3;
    CapacidadesBiblioteca c;
    catalogues::PERMEM("BUSC", p1, c);
    EXPECT_EQ(c.filas, 100);
    EXPECT_EQ(c.propiedades, 20);
    EXPECT_EQ(c.relaciones, 30);
    catalogues::PERMEM("BUSC", p2, c);
    EXPECT_EQ(p2.PRPE, p1.PRPE);
    EXPECT_EQ(p2.LCON, p1.LCON);
    catalogues::arrays_biblioteca(p2, c).PRPE[5] = 7.5;
    catalogues::arrays_biblioteca(p2, c).IPER[2] = "IPE200";

    ASSERT_EQ(store::BORRA("HUECO"), 0);
    ASSERT_EQ(store::COMPAD(), 0);
    // The compaction moves the arrays, so p1 and p2 no longer locate them and the positions must
    // be searched again before use.
    catalogues::PERMEM("BUSC", p3, c);
    EXPECT_LT(p3.PRPE, p1.PRPE);
    EXPECT_DOUBLE_EQ(catalogues::arrays_biblioteca(p3, c).PRPE[5], 7.5);
    EXPECT_EQ(catalogues::arrays_biblioteca(p3, c).IPER[2], "IPE200");
    // Access by name reaches the same element as access through the positions.
    EXPECT_DOUBLE_EQ(store::vista<double>(catalogues::kValoresPerfiles)[5], 7.5);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST(PERMEM, SearchWithoutLibraryFailsButGivesCapacities) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    PosicionesBiblioteca p;
    CapacidadesBiblioteca c;
    catalogues::PERMEM("BUSC", p, c);
    EXPECT_EQ(c.filas, 100);
    EXPECT_EQ(c.relaciones, 30);
    EXPECT_EQ(p.PRPE, 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

}  // namespace
