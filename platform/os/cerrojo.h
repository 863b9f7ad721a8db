// platform/os/cerrojo.h: a lock on files that several runs may write, held by one run at a time: the
// files the genetic algorithm shares between the problems of an installation (its graph files). Its
// lock file works as the run's lock on its own output files (os.h, toma_cerrojo): an exclusive flock on
// a file that names its holder, never waited for, deleted by the holder when it lets go or when a
// terminating signal ends it (never by another process, a child made by fork included).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace os {

class Cerrojo {
  public:
    Cerrojo() = default;
    ~Cerrojo() { suelta(); }
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;
    // Takes the lock file `ruta` (Windows-1252), writing "proceso <pid>: " + `dueno` in it. 0 held (also
    // when it already holds that file, or when the run's lock on its output files is that file: nothing
    // more is taken; another is let go first); 1 another run holds it (`otro`: what
    // that run wrote); 2 it cannot be made or locked (`otro`: the system's reason).
    [[nodiscard]] int toma(std::string_view ruta, std::string_view dueno, std::string& otro);
    // The lock file deleted while still locked, then released; nothing when none is held.
    void suelta();

  private:
    int fd_ = -1;
    std::filesystem::path ruta_;  // UTF-8
    int ranura_ = -1;             // its entry among the files a terminating signal deletes
};

// The run's own folder under `madre` (the folder of the job files): madre + "<number>-XXXXXX/" (ending in
// "/"), the process number followed by six characters the system makes unique (mkdtemp), so that no two
// runs share a folder, nor a run and one that ended, whatever process numbers they see (two containers'
// runs are each process 1). The folder is made when first named in `madre` (a failure is left to its
// writers, who name it); `numero` is the number shown in its name (this process's by default).
// suelta_carpeta_propia deletes it with its files, and so does a terminating signal (SIGINT, SIGTERM,
// SIGHUP), as it deletes the lock files held. The run holds a lock (flock) on the file ".en_uso" of its
// folder while it lives and writes its line in it once locked; when it first names its folder, each
// folder of `madre` whose ".en_uso" holds a line and can be locked (a run that ended, a SIGKILL among
// them) is removed with its files while locked; no other folder is, a live run's or one being made.
[[nodiscard]] std::string carpeta_propia(std::string_view madre);
[[nodiscard]] std::string carpeta_propia(std::string_view madre, long numero);
void suelta_carpeta_propia();

// A file written whole under a provisional name, `destino` + ".<pid>-<suffix>", and then renamed over
// `destino` (or deleted). The name is made new by the system (the suffix drawn again while the name is
// taken), so that two writers never share one, those that see the same process number (each process 1 of
// its own namespace) among them. EscrituraProvisional removes first the provisional files of `destino`
// whose writers ended (barre_provisionales), then makes its own empty and holds an exclusive flock on it
// until it is destroyed, after the rename or the deletion: a writer ended mid-write (a SIGKILL among
// them) leaves a file whose lock another process can take, a live writer's file is never taken. A file
// that cannot be made or locked is left to the writer, who names the failure when it opens it.
class EscrituraProvisional {
  public:
    explicit EscrituraProvisional(std::string_view destino);
    // The same with the process number given (a test gives two writers the same one).
    EscrituraProvisional(std::string_view destino, long numero);
    ~EscrituraProvisional();
    EscrituraProvisional(const EscrituraProvisional&) = delete;
    EscrituraProvisional& operator=(const EscrituraProvisional&) = delete;
    // The provisional file's name (Windows-1252): `destino` + "." + the process number + "-" + its suffix.
    [[nodiscard]] const std::string& ruta() const { return ruta_; }

  private:
    std::string ruta_;
    int fd_ = -1;
};

// The provisional files of `destino` ("<destino>.<number>-<suffix>", in its folder) whose lock this process
// can take, each deleted while locked: writers that ended before renaming them. A live writer's is kept.
void barre_provisionales(std::string_view destino);

}  // namespace os
