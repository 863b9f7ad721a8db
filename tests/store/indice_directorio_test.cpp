// The directory index behind LOCAMD: after every operation of a seeded sequence (creations, deletions,
// renames, enlargements, reductions, copies, compactions, prefix changes, shared arrays, the file table
// TCF1, emptying, saving and restoring the whole store, INICMD), every look-up of a set of names (present,
// absent, shared, TCF1, refused) under several prefixes gives the answer of a plain scan of the directory
// written here from the layout rules.
#include <random>
#include <string>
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
        if (n1 == mitad1 && n2 == mitad2 && (p == prefijo || p == "########")) return {0, static_cast<int>(t)};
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

void pon_prefijo(const std::string& prefijo) { ASSERT_EQ(store::PONPREF(prefijo.substr(0, 4), prefijo.substr(4)), 0); }

TEST(LOCAMD, ElIndiceResponde) {
    const Entorno entorno;
    const prueba::CarpetaTemporal carpeta;
    const std::string ruta = carpeta.ruta().string() + "/";
    ASSERT_EQ(store::CAMINO(ruta), 0);
    std::mt19937 azar(75);
    const auto uno_de = [&](const std::vector<std::string>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(azar)];
    };
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const std::vector<std::string> tipos = {"E", "D", "E2", "A12", "R"};
    compara_todo("vacia");
    for (int paso = 1; paso <= 1500; ++paso) {
        const int operacion = entre(0, 99);
        const std::string nombre = uno_de(kNombres), otro = uno_de(kNombres);
        std::string hecho;
        int p = 0;
        if (operacion < 30) {
            hecho = "CREA " + nombre;
            static_cast<void>(store::CREA(nombre, uno_de(tipos), entre(1, 40), entre(1, 3), 1, p));
        } else if (operacion < 50) {
            hecho = "BORRA " + nombre;
            static_cast<void>(store::BORRA(nombre));
        } else if (operacion < 58) {
            hecho = "CAMBIA " + nombre + " " + otro;
            static_cast<void>(store::CAMBIA(nombre, otro));
        } else if (operacion < 66) {
            hecho = "AMPLIA " + nombre;
            static_cast<void>(store::AMPLIA(nombre, entre(0, 30), 0, entre(0, 1)));
        } else if (operacion < 70) {
            hecho = "REDUCE " + nombre;
            static_cast<void>(store::REDUCE(nombre, 1, 0, 0));
        } else if (operacion < 74) {
            hecho = "COPIMD " + nombre + " " + otro;
            static_cast<void>(store::COPIMD(nombre, otro));
        } else if (operacion < 78) {
            hecho = "COMPAD";
            static_cast<void>(store::COMPAD());
        } else if (operacion < 94) {
            hecho = "PONPREF";
            pon_prefijo(uno_de(kPrefijos));
        } else if (operacion < 98) {
            hecho = "LIMPIA TODO";
            ASSERT_EQ(store::LIMPIA("TODO"), 0);
        } else {
            hecho = "INICMD";
            store::INICMD();
            pon_prefijo(uno_de(kPrefijos));
            ASSERT_EQ(store::CAMINO(ruta), 0);
        }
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

}  // namespace
