// optimisation/problem/secciones_diseno_interno.h: what the readers of the design sections share
// (secciones_diseno.cpp, propiedades_diseno.cpp, coordenadas_diseno.cpp, materiales_diseno.cpp): the law
// families and their capacities, the sizes and used-variable flags of a reading, one term of a law, the
// check of a law's bounds, the helpers of the law arrays and of the refused lines, and the three section
// readers with the checks of the design properties that MDIOA calls.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "optimisation/problem/internal.h"
#include "store/servicios.h"

namespace problema::secciones_interno {

namespace msj = mensaje_problema;  // the readers' messages (problema.h)

inline constexpr int kTerminosP = 10, kFactoresP = 10;  // mtap, mvap
inline constexpr int kTerminosC = 10, kFactoresC = 5;   // mtac, mvac
inline constexpr int kTerminosM = 4, kFactoresM = 2;    // mtam, mvam

inline std::size_t at(std::int64_t i) { return static_cast<std::size_t>(i - 1); }

// One law family: its arrays and capacities.
struct Familia {
    const store::Nombre& suma;
    const store::Nombre& factores;
    const store::Nombre& variables;
    const store::Nombre& exponentes;
    int capacidad, terminos, pares;
};
inline const Familia kPropiedades{design::kSumaPropiedad,
                                  catalogues::kFactoresLey,
                                  catalogues::kVariablesLey,
                                  catalogues::kExponentesLey,
                                  0,
                                  kTerminosP,
                                  kFactoresP};
const Familia kCoordenadas{design::kSumaCoordenada,
                           design::kFactorCoordenada,
                           design::kVariableCoordenada,
                           design::kExponenteCoordenada,
                           0,
                           kTerminosC,
                           kFactoresC};
inline const Familia kMateriales{kSumaMaterial, kFactorMaterial, kVariableMaterial, kExponenteMaterial, 0,
                                 kTerminosM,    kFactoresM};

// What the three readers share: the sizes, NVD and the used-variable flags.
struct Lectura {
    int ne = 0, nu = 0, ndim = 0, npg = 0, nvd = 0;
    int cap_p = 0, cap_c = 0, cap_m = 0;
    std::vector<char> usada;  // per design variable
    // per design property: its line as read, its terms and the most factors of one of them
    std::vector<std::string> lineas_p;
    std::vector<int> terminos_p, factores_p;
    std::int32_t& tipo(int v) { return store::vista<std::int32_t>(design::kDescriptorVariables)[at(v)]; }
    std::int32_t& ordinal(int v) {
        return store::vista<std::int32_t>(
            design::kDescriptorVariables)[at(v) + static_cast<std::size_t>(nvd)];
    }
    int usadas() const { return static_cast<int>(std::ranges::count(usada, 1)); }
};

// One term of a law read from the current line: coefficient, count and pairs, stored as term t of row i.
struct Termino {
    double coeficiente = 0.0;
    std::vector<std::pair<std::int32_t, double>> pares;
};

// One value a law gives, as the check of the law's bounds sees it: its name in the messages and the value.
struct ValorLey {
    std::string nombre;
    double valor = 0.0;
};
// What a law kind must give: the values of row i for the design x, and the words of the refusal.
struct ReglaLey {
    std::function<std::vector<ValorLey>(std::span<const double>)> valores;
    double minimo = 0.0, maximo = 0.0;  // valid range of every value; +-inf: no bound
    bool excluye_minimo = false;        // minimo itself is not valid
    std::string_view no_da;             // "un área positiva"...
};

inline constexpr double kInfinito = std::numeric_limits<double>::infinity();

// secciones_diseno.cpp: the law arrays of a family at capacity n (crea_familia) and shrunk to n rows
// (ajusta_familia); a term stored as term t of row i (guarda_termino); the echo of a family's laws
// (eco_leyes); a term read from the current line (lee_termino); a section header or its search
// (busca_seccion); the kind of a variable (asigna_tipo); a variable number out of range (variable_fuera);
// the value of a law (valor_termino, valor_ley); a number without blanks (sin_blancos); the bounds of a
// law (comprueba_limites_ley); a refused line of the coordinate and material readers (error_geo) and a
// failed section (falla_seccion).
int crea_familia(const Familia& f, int n);
int ajusta_familia(const Familia& f, int cap, int n, int t, int q,
                   std::initializer_list<const store::Nombre*> extra);
void guarda_termino(const Familia& f, int cap, int i, int t, const Termino& term);
void eco_leyes(const Familia& f, int cap, int n, const std::function<std::string(int)>& cabeza,
               const std::function<int(int)>& terminos, bool solo_positivos);
int lee_termino(Termino& t, bool pares_sin_tipo);
int busca_seccion(std::initializer_list<std::string_view> cabeza, std::string_view texto, bool& hallado);
int asigna_tipo(Lectura& l, int v, int tipo, bool propiedad);
int variable_fuera(int v, int nvd, std::string_view clase);
double valor_termino(const Familia& f, int cap, int i, int t, std::span<const double> x);
double valor_ley(const Familia& f, int cap, int i, int nterm, std::span<const double> x);
std::string sin_blancos(const std::string& numero);
int comprueba_limites_ley(const ReglaLey& regla, const std::string& cabeza, const std::string& linea);
int error_geo(std::initializer_list<std::string_view> partes);
void falla_seccion(std::string_view rutina);

// The section readers: propiedades_diseno.cpp (EPRODI and the checks of the design properties against a
// design on catalogue profiles), coordenadas_diseno.cpp (EGEODI), materiales_diseno.cpp (EMATDI).
void EPRODI(Lectura& l, int& npd, int& nvp);
int comprueba_una_variable(const Lectura& l, int npd, int terminos, int factores);
int comprueba_interpolacion(const Lectura& l, int npd);
int comprueba_variables_compartidas(const Lectura& l, int npd);
void avisa_sin_torsion(const Lectura& l, int npd);
void EGEODI(Lectura& l, int& ncd, int& nvg);
void EMATDI(Lectura& l, int& nmd, int& nvm);

}  // namespace problema::secciones_interno
