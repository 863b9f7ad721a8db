// The directory index behind LOCAMD: after every operation of a seeded sequence (creations, deletions,
// renames, enlargements, reductions, copies, compactions, prefix changes, shared arrays, the file table
// TCF1, emptying, saving and restoring the whole store, INICMD), every look-up of a set of names (present,
// absent, shared, TCF1, refused) under several prefixes gives the answer of a plain scan of the directory
// written here from the layout rules. And the directory's change count: while it stays the same, every
// name is found where it was, with the same shape and code.
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;

struct Respuesta {
    int estado = 1;  // 0 found, 1 none, 2 refused
    int tope = 0;
    bool operator==(const Respuesta&) const = default;
};

// The 4 characters of store word c.
std::string palabra(std::int64_t c) { return {store::A4(c).data(), 4}; }

// The reference: the first entry, in directory order, that bears the name under the prefix or the shared
// one, or the entry named exactly "TCF1" for any name whose first half is "TCF1".
Respuesta recorre(const std::string& prefijo, const std::string& nombre) {
    if (!store::longitud_nombre_valida(nombre) || store::primera_mitad_reservada(nombre)) return {2, 0};
    const std::string mitad1 = store::rellena(nombre.substr(0, 4), 4);
    const std::string mitad2 = store::rellena(nombre.size() > 4 ? nombre.substr(4) : "", 4);
    for (int i = 1; i <= store::ctrlmd.N; ++i) {
        const std::int64_t t = store::tope_entrada(i);
        const std::string n1 = palabra(t), n2 = palabra(t - 1), p = palabra(t - 7) + palabra(t - 8);
        if (mitad1 == "TCF1" && n1 == "TCF1" && n2 == "    ") return {0, static_cast<int>(t)};
        if (n1 == mitad1 && n2 == mitad2 && (p == prefijo || p == "########"))
            return {0, static_cast<int>(t)};
    }
    return {1, 0};
}

Respuesta locamd(const std::string& prefijo, const std::string& nombre) {
    Respuesta r;
    r.estado = store::LOCAMD(prefijo.substr(0, 4), prefijo.substr(4), nombre, store::ctrlmd.tamano_entrada,
                             store::ctrlmd.N, r.tope);
    if (r.estado != 0) r.tope = 0;
    return r;
}

const std::vector<std::string> kPrefijos = {"Pontrek ", "Otro    ", "########"};
// The names the sequence works on, and names it never creates (absent, TCF1 look-ups, refused).
const std::vector<std::string> kNombres = {"A", "BB", "CCCC", "DDDDD", "EEEEEEEE", "F1", "F2", "TCF1"};
const std::vector<std::string> kSoloBuscados = {"ZZ", "TCF1XY", "TCF1 ", "*basura*", "vieja***", "TODOS", ""};

// Every look-up of every name under every prefix against the reference.
void compara_todo(const std::string& paso) {
    for (const std::string& prefijo : kPrefijos)
        for (const auto* lista : {&kNombres, &kSoloBuscados})
            for (const std::string& nombre : *lista)
                ASSERT_EQ(locamd(prefijo, nombre), recorre(prefijo, nombre))
                    << paso << ": '" << nombre << "' con prefijo '" << prefijo << "'";
}

void pon_prefijo(const std::string& prefijo) {
    ASSERT_EQ(store::PONPREF(prefijo.substr(0, 4), prefijo.substr(4)), 0);
}

// The seeded operations of the sequences below on the names of kNombres. Draws 0..99 change the directory
// or the prefix (creations, deletions, renames, enlargements, reductions, copies, compactions, prefix
// changes, emptying, INICMD); draws 100..109 write values only (zeroing one array, filling it).
class Operaciones {
  public:
    Operaciones(unsigned semilla, std::string ruta) : azar_(semilla), ruta_(std::move(ruta)) {}
    // Does one operation drawn from 0..tope and says which.
    std::string una(int tope) {
        const int operacion = entre(0, tope);
        const std::string nombre = uno_de(kNombres), otro = uno_de(kNombres);
        int p = 0;
        if (operacion < 30) {
            static_cast<void>(store::CREA(nombre, uno_de(kTipos), entre(1, 40), entre(1, 3), 1, p));
            return "CREA " + nombre;
        }
        if (operacion < 50) {
            static_cast<void>(store::BORRA(nombre));
            return "BORRA " + nombre;
        }
        if (operacion < 58) {
            static_cast<void>(store::CAMBIA(nombre, otro));
            return "CAMBIA " + nombre + " " + otro;
        }
        if (operacion < 66) {
            static_cast<void>(store::AMPLIA(nombre, entre(0, 30), 0, entre(0, 1)));
            return "AMPLIA " + nombre;
        }
        if (operacion < 70) {
            static_cast<void>(store::REDUCE(nombre, 1, 0, 0));
            return "REDUCE " + nombre;
        }
        if (operacion < 74) {
            static_cast<void>(store::COPIMD(nombre, otro));
            return "COPIMD " + nombre + " " + otro;
        }
        if (operacion < 78) {
            static_cast<void>(store::COMPAD());
            return "COMPAD";
        }
        if (operacion < 94) {
            pon_prefijo(uno_de(kPrefijos));
            return "PONPREF";
        }
        if (operacion < 98) {
            EXPECT_EQ(store::LIMPIA("TODO"), 0);
            return "LIMPIA TODO";
        }
        if (operacion < 100) {
            store::INICMD();
            pon_prefijo(uno_de(kPrefijos));
            EXPECT_EQ(store::CAMINO(ruta_), 0);
            return "INICMD";
        }
        static_cast<void>(store::LIMPIA(nombre));
        if (store::EXISTE_B(nombre)) static_cast<void>(store::ESCMDE(nombre, 5));
        return "valores " + nombre;
    }

  private:
    const std::vector<std::string> kTipos = {"E", "D", "E2", "A12", "R"};
    std::string uno_de(const std::vector<std::string>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(azar_)];
    }
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }
    std::mt19937 azar_;
    std::string ruta_;
};

// A clean store whose whole-store file goes to a temporary folder.
class Secuencia : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(store::CAMINO(ruta), 0); }
    const Entorno entorno;
    const prueba::CarpetaTemporal carpeta;
    const std::string ruta = carpeta.ruta().string() + "/";
};
using LOCAMD = Secuencia;
using cambios_directorio = Secuencia;

TEST_F(LOCAMD, ElIndiceResponde) {
    Operaciones operaciones(75, ruta);
    compara_todo("vacia");
    for (int paso = 1; paso <= 1500; ++paso) {
        const std::string hecho = operaciones.una(99);
        compara_todo(std::to_string(paso) + " " + hecho);
        // Now and then the whole store is saved, and restored some steps later over a changed store
        // (each writes or reads the 160 MB file, so a few times only).
        if (paso % 300 == 0) {
            const bool guarda = paso % 600 != 0;
            ASSERT_EQ(guarda ? store::GUARMD("INDICE") : store::REPOMD("INDICE"), 0);
            compara_todo(std::to_string(paso) + (guarda ? " GUARMD" : " REPOMD"));
        }
    }
    ASSERT_EQ(store::BORMD("INDICE"), 0);
}

// Where every name is found under every prefix: the entry and all it says of the array.
using Lugar = std::tuple<int, int, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string>;
std::vector<Lugar> lugares() {
    std::vector<Lugar> v;
    for (const std::string& prefijo : kPrefijos)
        for (const std::string& nombre : kNombres) {
            const Respuesta r = locamd(prefijo, nombre);
            store::DatosEntrada d;
            if (r.estado == 0) {
                EXPECT_EQ(store::lee_entrada(r.tope, d), 0);
            }
            v.emplace_back(r.estado, r.tope, d.primera, d.nf, d.nc, d.np, std::string(d.tipo.vista()));
        }
    return v;
}

// The same kind of seeded sequence: after an operation that left the change count as it was, every name
// is where it was; the operations that change nothing of the directory (prefixes, writing values, zeroing
// one array) leave the count alone.
TEST_F(cambios_directorio, SinCambioTodoSigueDondeEstaba) {
    Operaciones operaciones(7575, ruta);
    int quietos = 0, movidos = 0;
    for (int paso = 1; paso <= 1200; ++paso) {
        const std::vector<Lugar> antes = lugares();
        const std::uint64_t cuenta = store::cambios_directorio();
        std::string hecho = operaciones.una(109);
        const bool sin_cambio = hecho == "PONPREF" || hecho.starts_with("valores");
        if (paso == 400) {
            ASSERT_EQ(store::GUARMD("CAMBIOS"), 0);
        }
        if (paso == 800) {
            hecho += ", REPOMD";
            ASSERT_EQ(store::REPOMD("CAMBIOS"), 0);
        }
        const std::string paso_texto = std::to_string(paso) + " " + hecho;
        if (sin_cambio && paso != 800) {
            EXPECT_EQ(store::cambios_directorio(), cuenta) << paso_texto;
        }
        if (store::cambios_directorio() == cuenta) {
            ++quietos;
            ASSERT_EQ(lugares(), antes) << paso_texto;
        } else if (lugares() != antes) {
            ++movidos;
        }
    }
    ASSERT_EQ(store::BORMD("CAMBIOS"), 0);
    EXPECT_GT(quietos, 200);
    EXPECT_GT(movidos, 200);
}

}  // namespace
