// tests/model/rechazos_linea_test.cpp: data the model reader refuses at its line rather than reading
// other data than written: ranges written backwards in every list of the model sections, numbers that
// cannot be read in a bar-load kind line or a gravity vector, and a file that ends inside a section
// (named as such, no data line blamed). Each row reads a whole model through MLDATOS.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

class RechazosDeLinea : public prueba::PruebaCargas {
  protected:
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;  // the whole model
        std::vector<std::string> avs;     // shown, in this order
    };
    // Each model is refused (the reader's closing error shown) with these lines shown in order.
    void rechaza(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.id);
            SetUp();
            const prueba::Registros registros;
            prueba::abre_lineas(carpeta_, c.lineas);
            lee();
            EXPECT_TRUE(prueba::muestra_linea(registros.avs(), prueba::kErrorLectura));
            prueba::en_orden(registros.avs(), c.avs);
        }
    }
};

// The base model with line `linea` replaced by `por`, and a closing line.
std::vector<std::string> cambia(const std::string& linea, const std::string& por) {
    std::vector<std::string> l = prueba::modelo_base();
    std::ranges::replace(l, linea, por);
    l.emplace_back(">ESCRITURA DATOS");
    return l;
}

// A range whose end is below its start is refused by every list of the model sections: the list
// expander drops such a range, and the section would be read without the nodes, materials, property
// sets or loads it names.
TEST_F(RechazosDeLinea, RangoAlRevesEnCadaLista) {
    const std::string reves(input::mensaje_listas::kRangoAlReves);
    rechaza({
        {"1 restricciones",
         cambia("1 DX DY DZ GX GY GZ", "{3 A 1} DX DY DZ GX GY GZ"),
         {reves, "{3 A 1} DX DY DZ GX GY GZ"}},
        {"2 materiales",
         cambia("1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5", "{1 A 0} 2.1E8 8.1E7 0.3 78.5"),
         {reves, "{1 A 0} 2.1E8 8.1E7 0.3 78.5"}},
        {"3 propiedades", cambia("2 0.2", "{2 A 1} 0.2"), {reves, "{2 A 1} 0.2"}},
        {"4 cargas en nudos",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN NUDOS", "{3 A 2} 1.0"}),
         {reves, "{3 A 2} 1.0", "** ERROR ** En lectura de cargas"}},
        {"5 cargas en barras",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN BARRAS", "UNIF 0 0", "{5 A 2} 0 -2.0"}),
         {reves, "{5 A 2} 0 -2.0", "** ERROR ** En lectura de cargas"}},
        {"6 cargas térmicas",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS TERMICAS", "{3 A 1} 7.5"}),
         {reves, "{3 A 1} 7.5", "** ERROR ** En lectura de cargas"}},
        {"7 envolventes",
         prueba::con_lineas({">CARGAS", "ESTADO", "ESTADO", ">ENV", "ESTADO", "2 A 1", "MAXI"}),
         {reves, "2 A 1", "** ERROR ** En MLEEN"}},
    });
}

// A number that cannot be read in a bar-load kind line, or one past the reader's range in a gravity
// vector (which the decoder turns into 0), is refused: the loads would stand elsewhere on the bars, or the
// self weight would vanish as "vector gravedad nulo".
TEST_F(RechazosDeLinea, NumerosIlegibles) {
    const std::string cargas = "** ERROR ** En lectura de cargas";
    rechaza({
        {"1 distancia inicial",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN BARRAS", "PUNT abc", "5 0 -2.0"}),
         {"** ERROR ** Dato no numérico en el campo 2: abc", "PUNT abc", "** ERROR ** En OLCARB", cargas}},
        {"2 distancia final",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN BARRAS", "UNIF 0 x1", "5 0 -2.0"}),
         {"** ERROR ** Dato no numérico en el campo 3: x1", "UNIF 0 x1", "** ERROR ** En OLCARB", cargas}},
        {"3 triangular",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN BARRAS", "TRIA CREC uno", "5 0 -2.0"}),
         {"** ERROR ** Dato no numérico en el campo 3: uno", "TRIA CREC uno", "** ERROR ** En OLCARB",
          cargas}},
        {"4 gravedad fuera de rango",
         prueba::con_lineas({">CARGAS", "ESTADO", "PESO PROPIO", "0 -1e308 0"}),
         {"** ERROR ** Dato fuera de rango en el campo 2: -1e308", "0 -1e308 0", "** ERROR ** En lPesoPropio",
          cargas}},
    });
}

// A file that ends inside a section that must be closed: the refusal stays, and the message names the
// cause (the closing line is missing) instead of showing the last data line as if it were wrong.
TEST_F(RechazosDeLinea, FinDeArchivoDentroDeUnaSeccion) {
    const std::string fin(input::mensaje_lenguaje::kFinDentroDeSeccion);
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::string ultima;  // the last data line, which is not to be shown as the line at fault
        std::string lector;  // the section reader's own error line
    };
    const Caso casos[] = {
        {"1 combinaciones",
         {">CARGAS", "ESTADO", "ESTADO", ">COMBINACIONES", "ESTADO", "1 1.5 2 1.35"},
         "1 1.5 2 1.35",
         "** ERROR ** En LESCO"},
        {"2 cargas",
         {">CARGAS", "ESTADO", "CARGAS EN NUDOS", "2 10.0"},
         "2 10.0",
         "** ERROR ** En lectura de cargas"},
        {"3 envolventes",
         {">CARGAS", "ESTADO", ">ENV", "ESTADO", "1"},
         "1",
         "** ERROR ** En lectura de criterios de envolventes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        SetUp();
        const prueba::Registros registros;
        std::vector<std::string> l = prueba::modelo_base();
        l.insert(l.end(), c.lineas.begin(), c.lineas.end());
        prueba::abre_lineas(carpeta_, l);
        lee();
        const std::vector<std::string> avs = registros.avs();
        EXPECT_TRUE(prueba::muestra_linea(avs, prueba::kErrorLectura));
        prueba::en_orden(avs, {"Fin de archivo de datos de lectura. Unidad:    40", fin, c.lector});
        EXPECT_FALSE(prueba::muestra_linea(avs, c.ultima));
    }
}

// A generation whose counts give more positions than the table it fills can hold is refused with the line
// that passes the capacity: such positions leave the table's range or repeat one number (an increment of
// 0), and the counts alone (each up to 2**31, three of them) could keep the reader walking for ever.
TEST_F(RechazosDeLinea, GeneracionesQuePasanLaCapacidad) {
    const std::string pasa = "   La generación pasa de 100000 ";
    const std::string cargas = "** ERROR ** En lectura de cargas";
    rechaza({
        {"1 coordenadas",
         cambia("13 1 1 0", "13 1 1 0 L 100001 0 0 0 0"),
         {pasa + "nudos", "13 1 1 0 L 100001 0 0 0 0",
          "** ERROR ** En Lectura de coordenadas de Puntos Nodales (LCOOR)"}},
        {"2 restricciones",
         cambia("1 DX DY DZ GX GY GZ", "1 DX DY DZ GX GY GZ L 100001 0"),
         {pasa + "nudos restringidos", "1 DX DY DZ GX GY GZ L 100001 0", "** ERROR ** En LREST"}},
        {"3 elementos",
         cambia("8 8 9 1 1", "8 8 9 1 1 0 0 L 100001 0 0 0"),
         {pasa + "elementos", "** ERROR **  En CALBRG"}},
        {"4 cargas en nudos",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN NUDOS", "2 10.0 L 100001 0"}),
         {pasa + "cargas en nudos", "2 10.0 L 100001 0", "** ERROR ** En GCARP", cargas}},
        {"5 cargas en nudos, la línea P",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN NUDOS", "2 10.0 L 1000 0", "P 1000 0"}),
         {pasa + "cargas en nudos", "P 1000 0", "** ERROR ** En GCARP", cargas}},
        {"6 cargas en nudos sin fin",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN NUDOS", "2 10.0 L 2000000000 0",
                             "P 2000000000 0", "E 2000000000 0"}),
         {pasa + "cargas en nudos", "2 10.0 L 2000000000 0", "** ERROR ** En GCARP", cargas}},
        {"7 cargas en barras",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS EN BARRAS", "UNIF 0 0", "5 0 -2.0 L 100001 0"}),
         {pasa + "cargas en barras", "5 0 -2.0 L 100001 0", "** ERROR ** En GCARB", cargas}},
        {"8 cargas térmicas",
         prueba::con_lineas({">CARGAS", "ESTADO", "CARGAS TERMICAS", "3 7.5 L 100001 0"}),
         {pasa + "cargas térmicas", "3 7.5 L 100001 0", "** ERROR ** En GTERM", cargas}},
    });
}

// A list or series of loaded nodes past the last node is refused with one message, however many of its
// nodes lie past it: the rest would only repeat the message (a list may hold 100,000 numbers).
TEST_F(RechazosDeLinea, NudosCargadosFueraDeRangoUnaVez) {
    const std::vector<std::vector<std::string>> bloques = {
        {">CARGAS", "ESTADO", "CARGAS EN NUDOS", "{5 A 99999} 10.0"},
        {">CARGAS", "ESTADO", "CARGAS EN NUDOS", "10 10.0 L 50000 1"},
    };
    for (const std::vector<std::string>& b : bloques) {
        SCOPED_TRACE(b.back());
        SetUp();
        const prueba::Registros registros;
        prueba::abre_lineas(carpeta_, prueba::con_lineas(b));
        lee();
        const std::vector<std::string> avs = prueba::lineas_mostradas(registros.avs());
        EXPECT_EQ(std::ranges::count(avs, std::string(model::mensaje_cargas::kErrorCargasNudos)), 1);
        EXPECT_TRUE(prueba::muestra_linea(registros.avs(), prueba::kErrorLectura));
    }
}

}  // namespace
