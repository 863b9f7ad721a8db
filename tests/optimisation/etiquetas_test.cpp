// The unit labels of the seven unit systems of a model file, and the label lists built from them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "optimisation/problem/problema.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

using Lineas = std::vector<std::string>;

// Taking the array length as a parameter lets the six-entry force lists and the sixteen-entry
// property list share one helper. Padding is cut from each label, so a label with no unit compares
// equal to "".
template <std::size_t N>
Lineas textos(const std::array<store::Texto<6>, N>& etiquetas) {
    Lineas r;
    for (const auto& e : etiquetas) r.emplace_back(e.recortado());
    return r;
}

TEST(ETIUNI, EtiquetasDeCadaSistema) {
    struct Caso {
        const char* sistema;
        const char *longitud, *fuerza, *momento, *tension, *area, *inercia, *modulo, *peso;
    };
    // The derived labels are spelled out rather than built from the base units, so a wrong
    // combination shows up: "cmkp" must give kp*cm, kp/cm2 and kp/cm3.
    const Caso casos[] = {
        {"SI", "m", "N", "N*m", "N/m2", "m2", "m4", "m3", "N/m3"},
        {"mkN", "m", "kN", "kN*m", "kN/m2", "m2", "m4", "m3", "kN/m3"},
        {"mmkN", "mm", "kN", "kN*mm", "kN/mm2", "mm2", "mm4", "mm3", "kN/mm3"},
        {"mkp", "m", "kp", "kp*m", "kp/m2", "m2", "m4", "m3", "kp/m3"},
        {"cmkp", "cm", "kp", "kp*cm", "kp/cm2", "cm2", "cm4", "cm3", "kp/cm3"},
        {"mt", "m", "t", "t*m", "t/m2", "m2", "m4", "m3", "t/m3"},
        {"US-B", "in", "lb", "lb*in", "lb/in2", "in2", "in4", "in3", "lb/in3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sistema);
        // Without this reset, labels left by the previous row could satisfy the checks of the next
        // one.
        prueba::reinicia_todo();
        store::control_problema.SISUNI = c.sistema;
        problema::ETIUNI();
        const store::EtiquetasUnidades& e = store::control_problema.etiquetas;
        // These three do not depend on the row: even in mm, cm or in, the dilatation label stays
        // in m/m.
        EXPECT_EQ(e.ETQ_ANG.recortado(), "rad");
        EXPECT_EQ(e.ETQ_TEMP.recortado(), "ºC");
        EXPECT_EQ(e.ETQ_DILA.vista(), "m/m ºC");
        EXPECT_EQ(e.ETQ_LONG.recortado(), c.longitud);
        EXPECT_EQ(e.ETQ_FUER.recortado(), c.fuerza);
        EXPECT_EQ(e.ETQ_MOM.recortado(), c.momento);
        EXPECT_EQ(e.ETQ_MOM2.recortado(), c.momento);
        EXPECT_EQ(e.ETQ_TEN.recortado(), c.tension);
        EXPECT_EQ(e.ETQ_AREA.recortado(), c.area);
        EXPECT_EQ(e.ETQ_INER.recortado(), c.inercia);
        EXPECT_EQ(e.ETQ_MODR.recortado(), c.modulo);
        EXPECT_EQ(e.ETQ_PESE.recortado(), c.peso);
        const std::string f = c.fuerza, m = c.momento, l = c.longitud;
        // The first three entries are forces and the last three moments, so "mmkN" gives kN three
        // times and then kN*mm three times. In the displacement list the last three are rotations,
        // in rad whatever the length unit.
        EXPECT_EQ(textos(e.ETQ_ESF), (Lineas{f, f, f, m, m, m}));
        EXPECT_EQ(textos(e.ETQ_FNUD), (Lineas{f, f, f, m, m, m}));
        EXPECT_EQ(textos(e.ETQ_DESP), (Lineas{l, l, l, "rad", "rad", "rad"}));
    }
}

// The section-property and material-value lists of the SI system, as the model view indexes them.
TEST(ETIUNI, PropiedadesYMaterialesSI) {
    prueba::reinicia_todo();
    store::control_problema.SISUNI = "SI";
    problema::ETIUNI();
    const store::EtiquetasUnidades& e = store::control_problema.etiquetas;
    // The order is what matters here: three areas, four m4, three m3, two more m4 and four
    // lengths, sixteen entries in all.
    EXPECT_EQ(textos(e.ETQ_PROP), (Lineas{"m2", "m2", "m2", "m4", "m4", "m4", "m4", "m3", "m3", "m3", "m4",
                                          "m4", "m", "m", "m", "m"}));
    // The third material value has no unit, and its empty label must keep its place so that the
    // later indices do not shift.
    EXPECT_EQ(textos(e.ETQ_MAT), (Lineas{"N/m2", "N/m2", "", "N/m3", "m/m ºC", "N/m2"}));
    // The material labels follow the property labels in the block: index 16 onward of ETQ_PROP's storage.
    EXPECT_EQ(static_cast<const void*>(e.ETQ_PROP.data() + e.ETQ_PROP.size()),
              static_cast<const void*>(e.ETQ_MAT.data()));
}

}  // namespace
