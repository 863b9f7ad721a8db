// tests/app/carga_prueba.h: a started program without a display, in the test's own process: the
// start-up initialisation done, the frame open, models loaded through the load command with the file
// named as on the command line (state word -5). The example models of the installation and the
// listing fixtures are copied into the test's Datos folder. Shell commands; batch runs of model files one
// after another, or in a child process whose files cannot grow past a size (a full disk); an example of the
// installation run headless with its script, and readers of the numbers its listings hold.
#pragma once

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/ventanas_prueba.h"
#include "view3d/view3d.h"

namespace prueba {

// The installation tree of the repository.
inline std::filesystem::path instalacion() {
    return std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation";
}

// The number of lines that hold a text.
inline int cuenta(const std::vector<std::string>& lineas, std::string_view texto) {
    return static_cast<int>(std::ranges::count_if(
        lineas, [&](const std::string& l) { return l.find(texto) != std::string::npos; }));
}

// A listing's number as written: "D" exponents read as "E".
inline double numero(std::string texto) {
    std::ranges::replace(texto, 'D', 'E');
    return std::stod(texto);
}

// The number after a label on the last line that holds it (NAN when none does).
inline double ultimo_valor(const std::vector<std::string>& lineas, std::string_view etiqueta) {
    double v = NAN;
    for (const std::string& l : lineas)
        if (const std::size_t i = l.find(etiqueta); i != std::string::npos)
            v = numero(l.substr(i + etiqueta.size()));
    return v;
}

// The numbers of the last block that starts at a title line: every match of the pattern (its first group
// the number) on the lines after the title and its underline, up to the first empty line.
inline std::vector<double> ultimo_bloque(const std::vector<std::string>& lineas, std::string_view titulo,
                                         const char* patron) {
    std::size_t inicio = lineas.size();
    for (std::size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i].starts_with(titulo)) inicio = i + 2;
    std::vector<double> r;
    const std::regex expresion(patron);
    for (std::size_t i = inicio; i < lineas.size() && !store::recorta(lineas[i]).empty(); ++i)
        for (std::sregex_iterator m(lineas[i].begin(), lineas[i].end(), expresion), fin; m != fin; ++m)
            r.push_back(numero((*m)[1]));
    return r;
}

// The patterns of the design results' blocks " Variables de Diseño:" and " Restricciones:".
inline constexpr const char* kPatronVariables = R"(\s*\d+\s+\S+\s+(\S+))";
inline constexpr const char* kPatronRestricciones = R"(\s*\d+\s+(\S+))";

// A command run by the shell: its exit status (-1 when it could not start or did not exit) and what it
// wrote on its standard output.
inline int ejecuta_orden(const std::string& orden, std::string& salida) {
    salida.clear();
    FILE* tubo = ::popen(orden.c_str(), "r");
    if (tubo == nullptr) return -1;
    std::array<char, 4096> bloque{};
    for (std::size_t n; (n = std::fread(bloque.data(), 1, bloque.size(), tubo)) > 0;)
        salida.append(bloque.data(), n);
    const int estado = ::pclose(tubo);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Batch runs of model files in one test: each run starts from a clean program.
class PruebaLote : public PruebaPrograma {
  protected:
    // Runs the program headless on a file, the standard error and output captured (decoded to
    // Windows-1252).
    int ejecuta_lote(const std::string& ruta, std::string& error, std::string* salida = nullptr) {
        prepara_lote();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int estado = ejecuta({ruta});
        error = fileio::de_utf8(testing::internal::GetCapturedStderr());
        const std::string capturada = fileio::de_utf8(testing::internal::GetCapturedStdout());
        if (salida != nullptr) *salida = capturada;
        return estado;
    }
    // ejecuta_lote in a child process whose files can grow to limite bytes at most (RLIMIT_FSIZE, SIGXFSZ
    // ignored): a write past the limit fails with EFBIG, as a write to a full disk fails, and no file system
    // need be mounted. The standard error and output come back through pipes, which the limit leaves alone.
    // The child's exit status; -1 when it could not be started or did not exit.
    int ejecuta_lote_limitado(const std::string& ruta, rlim_t limite, std::string& error,
                              std::string* salida = nullptr) {
        prepara_lote();
        std::array<int, 2> tubo_error{-1, -1}, tubo_salida{-1, -1};
        if (::pipe(tubo_error.data()) != 0) return -1;
        if (::pipe(tubo_salida.data()) != 0) {
            for (const int d : tubo_error) ::close(d);
            return -1;
        }
        std::fflush(nullptr);
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::dup2(tubo_salida[1], STDOUT_FILENO);
            ::dup2(tubo_error[1], STDERR_FILENO);
            for (const int d : {tubo_error[0], tubo_error[1], tubo_salida[0], tubo_salida[1]}) ::close(d);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit tope{limite, limite};
            if (::setrlimit(RLIMIT_FSIZE, &tope) != 0) ::_exit(127);
            const int estado = ejecuta({ruta});
            std::fflush(nullptr);
            ::_exit(estado);
        }
        ::close(tubo_error[1]);
        ::close(tubo_salida[1]);
        std::string bruto_error, bruto_salida;
        std::array<pollfd, 2> tubos{pollfd{tubo_error[0], POLLIN, 0}, pollfd{tubo_salida[0], POLLIN, 0}};
        std::array<std::string*, 2> destinos{&bruto_error, &bruto_salida};
        for (int abiertos = 2; hijo > 0 && abiertos > 0;) {
            if (::poll(tubos.data(), tubos.size(), -1) < 0) break;
            for (std::size_t i = 0; i < tubos.size(); ++i) {
                if (tubos[i].fd < 0 || tubos[i].revents == 0) continue;
                std::array<char, 4096> bloque{};
                const ssize_t n = ::read(tubos[i].fd, bloque.data(), bloque.size());
                if (n > 0) {
                    destinos[i]->append(bloque.data(), static_cast<std::size_t>(n));
                } else {
                    ::close(tubos[i].fd);
                    tubos[i].fd = -1;
                    --abiertos;
                }
            }
        }
        for (const pollfd& t : tubos)
            if (t.fd >= 0) ::close(t.fd);
        int estado = 0;
        if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return -1;
        error = fileio::de_utf8(bruto_error);
        if (salida != nullptr) *salida = fileio::de_utf8(bruto_salida);
        return WEXITSTATUS(estado);
    }

  private:
    // A clean program for the next run.
    void prepara_lote() {
        reinicia_todo();
        app::reinicia_marco();
        view3d::BorraSeleccion();
        analysis::reinicia_estado_analisis();
    }
};

// An example of the installation run headless with a script, as the README runs it: the model and its
// script copied into Datos (the script replaced by `guion` when that is not empty).
class PruebaEjemplo : public PruebaPrograma {
  protected:
    // The program's exit status; its standard error in error_, its standard output in salida_. A script or a
    // model text given replaces the example's own.
    int ejecuta_ejemplo(const std::string& nombre, const std::string& guion = {},
                        const std::string& modelo = {}) {
        const auto datos = en_raiz(u8"Datos");
        for (const std::string& archivo : {nombre + ".ptk", nombre + ".guion"})
            std::filesystem::copy_file(instalacion() / "Datos" / archivo, datos / archivo,
                                       std::filesystem::copy_options::overwrite_existing);
        if (!guion.empty()) escribe_archivo(datos / (nombre + ".guion"), guion);
        if (!modelo.empty()) escribe_archivo(datos / (nombre + ".ptk"), modelo);
        const std::string ruta_guion = (datos / (nombre + ".guion")).string();
        EXPECT_EQ(setenv("PONTREK_GUION", ruta_guion.c_str(), 1), 0);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int salida = ejecuta({(datos / (nombre + ".ptk")).string()});
        error_ = testing::internal::GetCapturedStderr();
        salida_ = testing::internal::GetCapturedStdout();
        EXPECT_EQ(unsetenv("PONTREK_GUION"), 0);
        return salida;
    }
    // The lines of a file of the results folder.
    [[nodiscard]] std::vector<std::string> resultado(const std::string& archivo) const {
        return lee_lineas(en_raiz(u8"Resultados") / archivo);
    }
    std::string error_, salida_;
};

class PruebaCarga : public PruebaMarco {
  protected:
    void SetUp() override {
        PruebaMarco::SetUp();
        view3d::BorraSeleccion();
        view3d::reinicia_parametros_vista();
        app::instala_ganchos();
        app::IniPontrek();
        app::AbreVentanaMarco();
        kit::sin_pantalla::guion("");
    }
    void TearDown() override {
        view3d::BorraSeleccion();
        PruebaMarco::TearDown();
    }
    // Copies an example model of the installation (or a listings fixture) into Datos; its path.
    std::string ejemplo(const std::string& nombre) { return copia(instalacion() / "Datos" / nombre, nombre); }
    std::string fixture(const std::string& nombre) {
        return copia(std::filesystem::path(PONTREK_FIXTURES) / "listings" / nombre, nombre);
    }
    // Writes a model file into Datos; its path.
    std::string escribe(const std::string& nombre, std::string_view texto) {
        const std::filesystem::path destino = en_raiz(u8"Datos") / nombre;
        escribe_archivo(destino, texto);
        return destino.string();
    }
    // "Cargar datos" of a file, as the main program does for one named on the command line.
    static void carga(const std::string& ruta) {
        store::ficheros.NFCOM = ruta;
        store::estado_general.IESTADO = -5;
        orden(app::kOrdenCargarDatos);
    }
    static void orden(int id) {
        kit::Mensaje m;
        m.valor1 = id;
        app::ProcesaMensajesMenu(m);
    }

  public:
    // The texts of the message boxes shown so far, one string each: lines joined by CR LF, without the
    // blanks that pad them to the box's width.
    static std::vector<std::string> cajas() {
        static const std::regex relleno(" +(\r\n|$)");
        std::vector<std::string> r;
        for (const auto& c : kit::sin_pantalla::cajas())
            r.push_back(std::regex_replace(c.texto, relleno, "$1"));
        return r;
    }
    static bool hay_caja(std::string_view texto) {
        const auto c = cajas();
        return std::ranges::any_of(c,
                                   [&](const std::string& t) { return t.find(texto) != std::string::npos; });
    }
    // Whether the messages window received a text.
    static bool en_avisos(std::string_view texto) {
        return app::editores.texto_avisos.find(texto) != std::string::npos;
    }

  protected:
    // A status-bar panel's text without its trailing blanks.
    static std::string panel(int numero) {
        return std::string(store::recorta(kit::sin_pantalla::texto_panel(numero)));
    }
    // The listing file of the loaded model.
    static std::vector<std::string> listado() { return lee_lineas(store::ficheros.NFSAL.recortado()); }

  private:
    std::string copia(const std::filesystem::path& origen, const std::string& nombre) {
        const std::filesystem::path destino = en_raiz(u8"Datos") / nombre;
        std::filesystem::copy_file(origen, destino, std::filesystem::copy_options::overwrite_existing);
        return destino.string();
    }
};

}  // namespace prueba
