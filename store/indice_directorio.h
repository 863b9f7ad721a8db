// store/indice_directorio.h: the directory index kept beside the control block: for every name (its two
// 4-byte halves as stored), the directory entries that bear it, in directory order. A look-up reads the
// few entries of its name instead of scanning the whole directory.
// Kept in step by the writers of an entry's name words (the entry methods of internal.h call cambia);
// a directory copied in whole from a file calls invalida, and the next look-up rebuilds it from the
// directory words; INICMD starts a new one with the control block. Entries above N may keep the key of
// a name they held: a look-up never reads past N, and an entry is written before N reaches it.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace store {

class IndiceDirectorio {
  public:
    // The key of a name: its halves as the two 4-byte words of the entry.
    [[nodiscard]] static constexpr std::uint64_t clave(std::uint32_t mitad1, std::uint32_t mitad2) {
        return (std::uint64_t{mitad1} << 32) | mitad2;
    }
    // The entries bearing the key, ascending; every entry 1..n is covered (the index is rebuilt from the
    // directory first when stale or shorter). Entries above n may follow: the caller stops at them.
    // A loan: take it again after any change of the directory.
    [[nodiscard]] std::span<const int> entradas(std::uint64_t clave, int n);
    // The name words of entry i were rewritten: the index takes its new key (an entry more than one
    // past the covered ones makes it stale).
    void cambia(int i);
    // The directory words were rewritten wholesale: the next look-up rebuilds the index.
    void invalida() noexcept { valido_ = false; }

  private:
    void reconstruye(int n);
    void quita(std::uint64_t clave, int i);
    void pon(std::uint64_t clave, int i);

    bool valido_ = false;
    std::vector<std::uint64_t> claves_;                             // key of entries 1..size()
    std::unordered_map<std::uint64_t, std::vector<int>> entradas_;  // entries of each key, ascending
};

}  // namespace store
