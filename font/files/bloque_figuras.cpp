#include "files/bloque_figuras.h"

#include "files/repuesto.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include <unistd.h>

namespace trazalia {

namespace {

//! Below this many shapes the ordinary allocation is as quick and keeps nothing back.
constexpr std::size_t MinimoParaBloque = 4096;

} // namespace

//! The block shared by the shapes cut from it. It counts the shapes alive in it plus one hold
//! of the BloqueFiguras that is still cutting, and gives its mapping back when the count
//! reaches zero.
class BloqueFiguras::Memoria {
public:
    explicit Memoria(std::size_t ranuras) : ranuras_(ranuras) {}

    void* Tomar(std::size_t bytes) {
        bytes = (bytes + Alineacion - 1) / Alineacion * Alineacion;
        if (!base_ && ranuras_ > 0) Mapear(bytes);
        if (base_ && capacidad_ - usado_ >= bytes) {
            void* p = base_ + usado_;
            usado_ += bytes;
            vivos_.fetch_add(1, std::memory_order_relaxed);
            return p;
        }
        return ::operator new(bytes);
    }

    void Devolver(void* p) {
        const auto b = reinterpret_cast<std::uintptr_t>(p);
        const auto base = reinterpret_cast<std::uintptr_t>(base_);
        if (base_ && b >= base && b < base + capacidad_) {
            Soltar();
        } else {
            ::operator delete(p);
        }
    }

    void Soltar() {
        if (vivos_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            if (base_) DevolverBloque(base_, capacidad_);
            delete this;
        }
    }

private:
    static constexpr std::size_t Alineacion = alignof(std::max_align_t);

    //! Sized at the first request, when the size of a shape with its counts is known.
    void Mapear(std::size_t bytes) {
        const std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        std::size_t capacidad = (ranuras_ * bytes + pagina - 1) / pagina * pagina;
        ranuras_ = 0;
        base_ = TomarBloque(capacidad);
        if (base_) capacidad_ = capacidad;
    }

    std::size_t ranuras_;
    std::byte* base_ = nullptr;
    std::size_t capacidad_ = 0;
    std::size_t usado_ = 0;
    std::atomic<std::size_t> vivos_{1};
};

namespace {

//! Hands the control block and the shape of allocate_shared out of the block.
template <class T> class Asignador {
public:
    using value_type = T;

    explicit Asignador(BloqueFiguras::Memoria* memoria) : memoria_(memoria) {}
    template <class U> Asignador(const Asignador<U>& otro) : memoria_(otro.memoria_) {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(memoria_->Tomar(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) { memoria_->Devolver(p); }

    friend bool operator==(const Asignador& a, const Asignador& b) {
        return a.memoria_ == b.memoria_;
    }

private:
    template <class U> friend class Asignador;
    BloqueFiguras::Memoria* memoria_;
};

} // namespace

BloqueFiguras::BloqueFiguras(std::size_t n) {
    if (n >= MinimoParaBloque) memoria_ = new Memoria(n);
}

BloqueFiguras::~BloqueFiguras() {
    if (memoria_) memoria_->Soltar();
}

FiguraPtr BloqueFiguras::Nueva() {
    if (!memoria_) return std::make_shared<Figura>();
    return std::allocate_shared<Figura>(Asignador<Figura>(memoria_));
}

} // namespace trazalia
