#include "files/repuesto.h"

#include <mutex>
#include <utility>

#include <sys/mman.h>

namespace trazalia {

namespace {

//! The mapping of the last drawing that went while no other block lived, kept for the next
//! load: a drawing loaded over one of about its size then takes no fresh pages, which cost far
//! more than the shapes themselves. The kernel may take the kept pages back when it needs them.
class Repuesto {
public:
    //! A mapping of `capacidad` bytes; a kept one that is big enough and not twice too big.
    std::byte* Mapear(std::size_t& capacidad) {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            if (base_ && capacidad_ >= capacidad && capacidad_ / 2 <= capacidad) {
                capacidad = capacidad_;
                ++vivos_;
                return std::exchange(base_, nullptr);
            }
            Descartar();
        }
        void* base =
            ::mmap(nullptr, capacidad, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return nullptr;
        // Large pages: far fewer faults for a block filled from end to end at once.
        (void)::madvise(base, capacidad, MADV_HUGEPAGE);
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        ++vivos_;
        return static_cast<std::byte*>(base);
    }

    //! A mapping whose shapes are all gone: kept when it is the only one, unmapped otherwise.
    void Devolver(std::byte* base, std::size_t capacidad) {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        if (--vivos_ == 0 && !base_) {
            (void)::madvise(base, capacidad, MADV_FREE);
            base_ = base;
            capacidad_ = capacidad;
        } else {
            ::munmap(base, capacidad);
        }
    }

private:
    void Descartar() {
        if (base_) ::munmap(base_, capacidad_);
        base_ = nullptr;
    }

    std::mutex mutex_;
    std::byte* base_ = nullptr;
    std::size_t capacidad_ = 0;
    std::size_t vivos_ = 0; //!< mappings in use
};

//! Never destroyed: shapes held by static lists may go after every static of this file.
Repuesto& ElRepuesto() {
    static Repuesto* const repuesto = new Repuesto;
    return *repuesto;
}

} // namespace

std::byte* TomarBloque(std::size_t& capacidad) {
    return ElRepuesto().Mapear(capacidad);
}

void DevolverBloque(std::byte* base, std::size_t capacidad) {
    ElRepuesto().Devolver(base, capacidad);
}

} // namespace trazalia
