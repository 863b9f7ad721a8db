/*
 * Solves with resuelve_nlpql2 the Hock-Schittkowski problems whose id equals the environment
 * variable HSID and prints the returned state and objective. No solver result is compared with a
 * reference, so a pass speaks only for the store and file set-up.
 */
#include <gtest/gtest.h>
#include "platform/fileio/fileio.h"
#include "tests/optimisation/mp/hock_schittkowski.h"
#include "tests/support/soporte.h"
TEST(DEPURA, HS36) {
    prueba::reinicia_todo();
    int pos = 0;
    ASSERT_EQ(store::CREA(mp::kPalabrasImpresion, "A4", 15, 1, 1, pos), 0);
    const char* w[] = {"IEVO", "INFA", "VARS", "FOBJ", "MULT"};
    auto v = store::vista<store::Texto<4>>(mp::kPalabrasImpresion);
    for (int i = 0; i < 5; ++i) v[i] = w[i];
    ASSERT_EQ(fileio::abre(70, "/tmp/dep.evd", fileio::Forma::formateado, fileio::Estado::unknown), 0);
    const char* id = getenv("HSID");
    for (const auto& p : prueba::hs::problemas())
        if (std::string(p.id) == id) {
            // With SCBO unset, 1e30 is passed.
            auto r = prueba::hs::resuelve_nlpql2(p, 0, 1e-8, 100, 10, getenv("SCBO") ? atof(getenv("SCBO")) : 1e30, 70, 70, 70);
            printf("estado %d f %.10g\n", r.estado, r.f);
        }
    static_cast<void>(fileio::cierra(70));
}
