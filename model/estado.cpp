// model/estado.cpp: the blocks of the model state and their resets: IniEstadoModelo (start-up and every
// model load, from the frame), LibTablasNudos (first step of MLDATOS), IniParamsNum and IniContadores (run
// through the results reset ResetArrIso), IniCapacidades and the hook table.
// Calls the hooks IniEscalaCargas and ResetArrIso. Blocks: writes EstadoModelo, EstadoNoLineal,
// Capacidades, GanchosModelo.
#include "model/estado.h"

#include <algorithm>

namespace model {

namespace {

// The hooks with no subsystem behind them: empty (nothing done, nothing failed), except the results
// reset, whose stand-in resets the analysis state as the results module does.
GanchosModelo ganchos_por_defecto() {
    GanchosModelo g;
    g.ResetArrIso = [] {
        IniParamsNum();
        IniContadores();
        IniContadores();
    };
    return g;
}

}  // namespace

EstadoModelo estado_modelo;
EstadoNoLineal estado_no_lineal;
Capacidades capacidades;
GanchosModelo ganchos_modelo = ganchos_por_defecto();

// IniEstadoModelo = INIcializa el ESTADO del MODELO: the model state with no model loaded.
// Blocks:  writes every field of EstadoModelo: sizes, group tables, kind flags, equation fields and flags
//          0, NDIM 3, NGDL 6, TIPN freed; through the hooks, the load-arrow scale and the results module.
// Notes:   safe to run twice; ResetArrIso is the last step (it resets EstadoNoLineal).
void IniEstadoModelo() {
    EstadoModelo& m = estado_modelo;
    m = EstadoModelo{};
    m.NDIM = 3;
    m.NGDL = 6;
    LibTablasNudos();
    if (ganchos_modelo.IniEscalaCargas) ganchos_modelo.IniEscalaCargas();
    if (ganchos_modelo.ResetArrIso) ganchos_modelo.ResetArrIso();
}

// LibTablasNudos = LIBera las TABLAS de NUDOS: the light reset at the start of a model read.
// Blocks:  writes HAYMODELO, HAYELEM, HAYNECU (0) and TIPN (freed) of EstadoModelo; the counts stay.
void LibTablasNudos() {
    EstadoModelo& m = estado_modelo;
    m.HAYMODELO = 0;
    m.HAYELEM = 0;
    m.HAYNECU = 0;
    std::vector<std::int32_t>().swap(m.TIPN);
}

// IniContadores = INIcializa CONTADORES: the step-done flags and the stress-laws flag to 0.
// Blocks:  writes HAYDESP, HAYESFU, HAYFUNU, HAYTENS, HAYLTEN of EstadoNoLineal.
void IniContadores() {
    EstadoNoLineal& s = estado_no_lineal;
    s.HAYDESP = 0;
    s.HAYESFU = 0;
    s.HAYFUNU = 0;
    s.HAYTENS = 0;
    s.HAYLTEN = 0;
}

// IniParamsNum = INIcializa PARAMetroS NUMéricos: the counters and values of the analysis state to 0,
// the pivot tolerance to 1.0e-14 and the limit on log10 of the diagonal ratio to 14.0.
// Blocks:  writes every field of EstadoNoLineal except the flags of IniContadores.
void IniParamsNum() {
    EstadoNoLineal& s = estado_no_lineal;
    s.NINCR = 0;
    s.NINCLIM = 0;
    s.NITER = 0;
    s.NITLIM = 0;
    s.ieq_diag_min = 0;
    s.ieq_diag_max = 0;
    s.DFAC = 0.0;
    s.FACACU = 0.0;
    s.fccrit = 0.0;
    s.PivMin = 0.0;
    s.PivMax = 0.0;
    s.NumCon = 0.0;
    s.MAXITER = 0;
    s.tol_pivote = 1.0e-14;
    s.max_log10_numcon = 14.0;
}

// IniCapacidades = INIcializa CAPACIDADES: the four settings, then the words derived from them and the
// fixed caps, in the order of the block.
// Blocks:  writes every field of Capacidades.
void IniCapacidades() {
    Capacidades& c = capacidades;
    c.MAXNUD = kMaxNudosAjuste;
    c.MAXBNA = kMaxBarrasAjuste;
    c.MAXBNR = kMaxBarrasAjuste;
    c.MAXEPT = kMaxPlanosAjuste;
    c.MAXBAR = std::max(c.MAXBNA, c.MAXBNR);
    c.MAXPLA = c.MAXEPT;
    c.MAXMAT = std::min(c.MAXBAR, 1000);
    c.MAXPRO = std::min(c.MAXBAR, 1000);
    c.MAXCAS = 99;
    c.MAXBAR2 = 2 * c.MAXBAR;
    c.MAXPLA2 = 2 * c.MAXEPT;
    c.MAXVD = 1000;
    c.MAXRES = 5000;
    c.MAXKRED = 60000;
}

// reinicia_ganchos_modelo: every hook back to its stand-in.
void reinicia_ganchos_modelo() { ganchos_modelo = ganchos_por_defecto(); }

}  // namespace model
