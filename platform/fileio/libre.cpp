// libre.cpp: list-directed input: the values of one read taken from the records of a formatted unit as
// they are needed. Called by the readers of the special design problems' blocks; calls lee_linea and the
// input fields lee_i and lee_e of edits.cpp.
#include <cctype>
#include <string>

#include "platform/fileio/fileio.h"

namespace fileio {

namespace {

bool separador(char c) { return c == ' ' || c == '\t' || c == ','; }

// The values of one read, record after record: value(), with the repeat count of "r*value" and the
// null values of ",," and "r*".
class Valores {
  public:
    explicit Valores(int unidad) : unidad_(unidad) {}
    // The next value: 0 and the text (nulo set for a null value), kFinFichero when the records end,
    // 1 when "/" ends the read, another status when the record cannot be read.
    int siguiente(std::string& texto, bool& nulo) {
        if (repeticiones_ > 0) {
            --repeticiones_;
            texto = repetido_;
            nulo = repetido_nulo_;
            return 0;
        }
        for (;;) {
            while (pos_ < linea_.size() && (linea_[pos_] == ' ' || linea_[pos_] == '\t')) ++pos_;
            if (pos_ >= linea_.size()) {
                if (const int st = lee_linea(unidad_, linea_); st != 0) return st;
                pos_ = 0;
                coma_ = false;
                continue;
            }
            const char c = linea_[pos_];
            if (c == '/') return 1;
            if (c == ',') {
                ++pos_;
                if (coma_) {  // a second comma: the value between them is null
                    nulo = true;
                    texto.clear();
                    return 0;
                }
                coma_ = true;
                continue;
            }
            coma_ = false;
            texto = elemento();
            nulo = false;
            return repeticion(texto, nulo);
        }
    }

  private:
    // The next item: a quoted text (doubled quotes inside stand for one) or the characters up to a
    // separator or "/". A comma right after it is taken as its separator (a second one then gives a null).
    std::string elemento() {
        std::string t;
        const char c = linea_[pos_];
        if (c == '\'' || c == '"') {
            ++pos_;
            while (pos_ < linea_.size()) {
                if (linea_[pos_] == c) {
                    if (pos_ + 1 < linea_.size() && linea_[pos_ + 1] == c) {
                        t += c;
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                t += linea_[pos_++];
            }
        } else {
            while (pos_ < linea_.size() && !separador(linea_[pos_]) && linea_[pos_] != '/') t += linea_[pos_++];
        }
        while (pos_ < linea_.size() && (linea_[pos_] == ' ' || linea_[pos_] == '\t')) ++pos_;
        if (pos_ < linea_.size() && linea_[pos_] == ',') {
            ++pos_;
            coma_ = true;
        }
        return t;
    }
    // "r*value" and "r*": the first of r copies now, the others kept.
    int repeticion(std::string& texto, bool& nulo) {
        const std::size_t asterisco = texto.find('*');
        if (asterisco == std::string::npos || asterisco == 0) return 0;
        for (std::size_t i = 0; i < asterisco; ++i)
            if (!std::isdigit(static_cast<unsigned char>(texto[i]))) return 0;
        std::int32_t r = 0;
        if (lee_i(std::string_view(texto).substr(0, asterisco), r) != 0 || r < 1) return kErrCampo;
        repetido_ = texto.substr(asterisco + 1);
        repetido_nulo_ = repetido_.empty();
        repeticiones_ = r - 1;
        texto = repetido_;
        nulo = repetido_nulo_;
        return 0;
    }

    int unidad_;
    std::string linea_;
    std::size_t pos_ = 0;
    bool coma_ = false;
    std::string repetido_;
    bool repetido_nulo_ = false;
    int repeticiones_ = 0;
};

}  // namespace

// lee_libre = LEE en formato LIBRE: one list-directed read into the destinations, in order.
//   unidad   [in]  a formatted unit open for reading; the read starts on its next record
//   destinos [in]  where each value goes: an integer, a real or a text (a word, or a quoted text)
//   leidos   [out] destinations that received a value or a null value before the read stopped
// Returns: 0 done, also when "/" ends the read early (the rest keep their values); kFinFichero when the
//          records end first; kErrCampo when a value cannot be read as its destination asks (that
//          destination unchanged); a status of lee_linea when a record cannot be read.
// Notes:   a null value leaves its destination as it was. The rest of the last record read is ignored.
int lee_libre(int unidad, std::span<const DestinoLibre> destinos, int& leidos) {
    leidos = 0;
    Valores valores(unidad);
    std::string texto;
    for (const DestinoLibre& d : destinos) {
        bool nulo = false;
        const int st = valores.siguiente(texto, nulo);
        if (st == 1) return 0;
        if (st != 0) return st;
        if (!nulo) {
            if (auto* e = std::get_if<std::int32_t*>(&d)) {
                if (texto.find_first_of(" \t") != std::string::npos || lee_i(texto, **e) != 0) return kErrCampo;
            } else if (auto* r = std::get_if<double*>(&d)) {
                if (texto.find_first_of(" \t") != std::string::npos || lee_e(texto, **r) != 0) return kErrCampo;
            } else {
                *std::get<std::string*>(d) = texto;
            }
        }
        ++leidos;
    }
    return 0;
}

}  // namespace fileio
