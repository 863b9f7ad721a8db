// tests/store/archivos_prueba.h: what the file-manager tests share: a clean store with its log files, a
// temporary "Temporales" folder set as DIRTEMP, the file manager started with PONT, the rows of TCF1 and
// the texts of the file manager's records.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/store/memoria_prueba.h"

namespace prueba_archivos {

// The file manager's error header as a list-directed record begins: a blank and the 35 characters.
inline const std::string kCabecera = " ** ERROR ** En gestión de archivos ";
// The same header inside a text shown with SEGUIR (ERRIOF).
inline const std::string kCabeceraTexto = kCabecera.substr(1);

// A clean store and logs, "Temporales" inside the log folder as DIRTEMP, INICIF("PONT", DIRTEMP) done.
struct Gestor : prueba_memoria::Entorno {
    std::filesystem::path temporales;
    std::string carpeta;  // DIRTEMP: the folder and "/"
    Gestor() {
        temporales = registros.carpeta().ruta() / "Temporales";
        std::filesystem::create_directory(temporales);
        carpeta = temporales.string() + "/";
        store::ficheros.DIRTEMP = carpeta;
        EXPECT_EQ(store::INICIF("PONT", store::ficheros.DIRTEMP.vista()), 0);
    }
    // The job file of an element, built by hand: folder, code, name, point.
    [[nodiscard]] std::string ruta(std::string_view elemento, std::string_view codigo = "PONT") const {
        return carpeta + std::string(codigo) + std::string(elemento) + ".";
    }
    [[nodiscard]] std::vector<std::string> evd() const { return registros.evd(); }
};

// The files kept among the failed writes since the last call (taken), and the mark of a command stopped
// on one cleared, as the program does once it named them.
inline std::vector<std::string> rechazadas() {
    std::vector<std::string> r;
    for (const fileio::EscrituraFallida& e : fileio::toma_escrituras_fallidas()) r.push_back(e.archivo);
    store::estado_general.escritura_rechazada = 0;
    return r;
}

// Row r of TCF1.
inline store::FilaTabla fila(int r) {
    store::TablaArchivos tabla;
    EXPECT_EQ(store::busca_tabla(store::kTablaArchivos, store::kFilasTabla, tabla), 0);
    return tabla.lee(r);
}
inline void pon_fila(int r, const store::FilaTabla& f) {
    store::TablaArchivos tabla;
    EXPECT_EQ(store::busca_tabla(store::kTablaArchivos, store::kFilasTabla, tabla), 0);
    tabla.escribe(r, f);
}
// A row as one text: "name kind unit c4 c5 c6 code form", for whole-row comparisons.
inline std::string texto_fila(const store::FilaTabla& f) {
    return std::string(f.nombre.vista()) + " " + f.clase + " " + std::to_string(f.unidad) + " " +
           std::to_string(f.c4) + " " + std::to_string(f.c5) + " " + std::to_string(f.c6) + " " +
           std::string(f.tipo.vista()) + " " + f.forma;
}
inline std::vector<std::string> filas() {
    std::vector<std::string> r;
    for (int k = 1; k <= store::gestion_archivos.filas_uso; ++k) r.push_back(texto_fila(fila(k)));
    return r;
}

// The warnings-file records of a text shown with SEGUIR: lines of at most 79 columns, each ending before
// the last blank that lets it fit (at 79 where none does), written as a blank and the line padded (a
// short text: to its length and two blanks). Nothing of the text is lost: the paths here go whole.
inline std::vector<std::string> registros_seguir(std::string_view texto) {
    const std::size_t m = texto.size() <= 77 ? texto.size() + 2 : 79;
    std::vector<std::string> r;
    std::string_view resto = texto;
    while (resto.size() > 79) {
        const std::size_t blanco = resto.rfind(' ', 79);
        const bool en_blanco = blanco != std::string_view::npos && blanco > 0;
        r.push_back(" " + store::rellena(resto.substr(0, en_blanco ? blanco : 79), m));
        resto.remove_prefix(en_blanco ? blanco + 1 : 79);
    }
    r.push_back(" " + store::rellena(resto, m));
    return r;
}

// The records ERRIOF shows: the header, the number text, the file name, " ", the status.
inline std::vector<std::string> registros_errio(std::string_view numero, std::string_view archivo, int ios) {
    return registros_seguir(kCabeceraTexto + std::string(numero) + std::string(archivo) + " " +
                            std::to_string(ios));
}

}  // namespace prueba_archivos
