// optimisation/problem/lectura.cpp: what the readers of the model data file in this folder share: block
// copies and text searches on the current input file, the fields of the current line, and the records of
// the listing and warnings files. Called by the configuration blocks and the design-problem readers;
// calls the keyword blocks and LOCTEX of input and platform/fileio.
// Blocks: reads Ficheros (NFENT, IUENT, IUSAL, IUAVS) and LectorLineas.
#include <array>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "optimisation/problem/internal.h"

namespace problema {

namespace {
constexpr std::string_view kNinguno = "//";  // no initial or final texts for LOCTEX
constexpr std::array<std::int32_t, 1> kSinAvisos{0};

const input::LectorLineas& ll() { return input::lector_lineas; }
bool de_tipo(int k, std::string_view tipo) { return k >= 1 && k <= ll().NCAMPOS && ll().TIPCAM(k) == tipo; }
}  // namespace

std::string archivo_entrada() { return std::string(store::ficheros.NFENT.recortado()); }

int copia_bloque(std::string_view cabecera, std::string_view modo, std::span<const std::int32_t> aviso,
                 bool& hallado) {
    std::int32_t encontrado = 0;
    if (input::COPBLQ(archivo_entrada(), input::kBloque, cabecera, kFinalesBloque, modo, aviso, encontrado) != 0)
        return 1;
    hallado = encontrado == 0 && store::EXISTE_B(input::kBloque);
    return 0;
}

int borra_bloque() {
    std::int32_t encontrado = 0;
    return input::BORBLQ(interruptores(), encontrado);
}

int localiza_texto(std::string_view texto, bool& hallado) {
    int unidad = store::ficheros.IUENT;
    std::int32_t encontrado = 0;
    if (input::LOCTEX(archivo_entrada(), texto, kNinguno, kNinguno, "TEXTO", unidad, kSinAvisos, encontrado) != 0)
        return 1;
    hallado = encontrado == 0;
    return 0;
}

bool es_palabra(int k) { return de_tipo(k, input::kAlfa); }
bool es_entero(int k) { return de_tipo(k, input::kEnte); }
bool es_real(int k) { return de_tipo(k, input::kReal) || de_tipo(k, input::kDobl); }
bool es_numero(int k) { return es_entero(k) || es_real(k); }

std::string_view palabra(int k) {
    if (k < 1 || k > ll().NCAMPOS) return {};
    return ll().TXT80CAM(k).recortado();
}

std::int32_t entero(int k) { return k >= 1 && k <= ll().NCAMPOS ? ll().IVALCAM(k) : 0; }
double doble(int k) { return k >= 1 && k <= ll().NCAMPOS ? ll().DVALCAM(k) : 0.0; }

bool empiezan(std::initializer_list<std::string_view> palabras) {
    int k = 0;
    for (const std::string_view p : palabras)
        if (!palabra(++k).starts_with(p)) return false;
    return true;
}

std::string linea_actual() { return std::string(ll().LINLEC.recortado()); }

void lista(std::string_view registro) {
    const std::int32_t u = store::ficheros.IUSAL;
    if (u > 0 && fileio::conectada(u)) static_cast<void>(fileio::escribe_registro(u, registro));
}

void registra_avs(std::initializer_list<fileio::Elemento> elementos) {
    const std::int32_t u = store::ficheros.IUAVS;
    if (u > 0 && fileio::conectada(u)) static_cast<void>(fileio::escribe_libre(u, elementos));
}

void muestra(std::string_view modo, std::initializer_list<std::string_view> lineas) {
    std::vector<store::Texto<80>> t;
    for (const std::string_view l : lineas) t.emplace_back(l);
    store::AVISOSL(modo, t, 80, static_cast<int>(t.size()));
}

}  // namespace problema
