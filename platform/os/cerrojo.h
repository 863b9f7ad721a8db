// platform/os/cerrojo.h: a lock on files that several runs may write, held by one run at a time: the
// files the genetic algorithm shares between the problems of an installation (its graph files). Its
// lock file works as the run's lock on its own output files (os.h, toma_cerrojo): an exclusive flock on
// a file that names its holder, never waited for, deleted by the holder when it lets go.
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
    // when it already holds that file; another is let go first); 1 another run holds it (`otro`: what
    // that run wrote); 2 it cannot be made or locked (`otro`: the system's reason).
    [[nodiscard]] int toma(std::string_view ruta, std::string_view dueno, std::string& otro);
    // The lock file deleted while still locked, then released; nothing when none is held.
    void suelta();

  private:
    int fd_ = -1;
    std::filesystem::path ruta_;  // UTF-8
};

}  // namespace os
