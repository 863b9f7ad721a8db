// platform/os/bloque_paginas.h: pages of a large block of numbers that is emptied often (a reset between
// runs), and tables of zeros that cost no page until written. reserva_bloque_paginas maps `bytes` of zero
// pages of their own, followed by a page without access that stops a run past the end; vacia_bloque_paginas
// clears the pages that are in memory (those touched) and gives the others back to the system, whose next
// touch sees zero pages. An emptying thus costs only the pages touched so far: a block nothing touched costs
// nothing. The blocks are never released (they live as long as the program).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace os {

// Throws std::bad_alloc when the system refuses the mapping.
[[nodiscard]] void* reserva_bloque_paginas(std::size_t bytes);
void vacia_bloque_paginas(void* bloque, std::size_t bytes);
// Any range of private anonymous memory (its own pages, such as the blocks above) cleared to zero: a
// short range by writing it; in a long one the whole pages are emptied as vacia_bloque_paginas does, so
// that clearing memory never touched costs no page.
void vacia_memoria(void* inicio, std::size_t bytes);

// BloquePaginas<T>: one T in such pages. T is an aggregate of numbers (arrays of them included) whose
// value-initialised state, T{}, is all zero bytes; the block holds that state at start and after vacia().
template <class T>
class BloquePaginas {
    static_assert(std::is_aggregate_v<T> && std::is_trivially_copyable_v<T> &&
                      std::is_trivially_destructible_v<T>,
                  "only plain numbers may be emptied by dropping their pages");

  public:
    BloquePaginas() : datos_(std::launder(static_cast<T*>(reserva_bloque_paginas(sizeof(T))))) {}
    BloquePaginas(const BloquePaginas&) = delete;
    BloquePaginas& operator=(const BloquePaginas&) = delete;
    ~BloquePaginas() = default;
    [[nodiscard]] T& operator*() const { return *datos_; }
    [[nodiscard]] T* operator->() const { return datos_; }
    void vacia() { vacia_bloque_paginas(datos_, sizeof(T)); }

  private:
    T* datos_;
};

// TablaCeros<T>: n numbers that read zero, made by calloc, whose large blocks are fresh pages of the
// system touched only where written (a std::vector of n zeros writes every one). Its size is fixed.
template <class T>
class TablaCeros {
    static_assert(std::is_arithmetic_v<T>, "numbers only: zero bytes are their zero");

  public:
    TablaCeros() = default;
    explicit TablaCeros(std::size_t n)
        : datos_(static_cast<T*>(std::calloc(std::max<std::size_t>(n, 1), sizeof(T)))), n_(n) {
        if (datos_ == nullptr) throw std::bad_alloc();
    }
    [[nodiscard]] T& operator[](std::size_t i) { return datos_.get()[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return datos_.get()[i]; }
    [[nodiscard]] T* begin() const { return datos_.get(); }
    [[nodiscard]] T* end() const { return datos_.get() + n_; }
    [[nodiscard]] std::size_t size() const { return n_; }

  private:
    struct Libera {
        void operator()(T* p) const noexcept { std::free(p); }
    };
    std::unique_ptr<T, Libera> datos_;
    std::size_t n_ = 0;
};

}  // namespace os
