#pragma once
//! The drawings that the benchmarks work on, made the same way on every run (fixed seed).

#include "shapes/figuras.h"

#include <cstdint>
#include <string>

namespace trazalia::banco {

inline constexpr int AnchoLienzo = 1920;
inline constexpr int AltoLienzo = 1080;

enum class Alcance {
    Visible, //!< coordinates uniform over the visible canvas
    Todo,    //!< coordinates uniform over the whole 16-bit range: most shapes lie outside
};

//! `cantidad` shapes, a third each of points, lines and circles in turn; radius uniform 1..200;
//! every shape white.
[[nodiscard]] figuras Dibujo(std::int32_t cantidad, Alcance alcance, std::uint32_t semilla = 1);

//! The drawing of the redraw workload (100,000 shapes over the visible canvas) and the same with
//! coordinates over the whole 16-bit range; made once.
[[nodiscard]] const figuras& DibujoW1();
[[nodiscard]] const figuras& DibujoW2();

//! The drawing file of the file workloads (1,000,000 shapes over the visible canvas), written
//! to `ruta` by the program's own writer. False when it could not be written.
[[nodiscard]] bool CrearArchivoGrande(const std::string& ruta);
inline constexpr std::int32_t FigurasArchivoGrande = 1'000'000;

//! Peak resident memory of this process so far, in KiB.
[[nodiscard]] long MemoriaMaximaKiB();

} // namespace trazalia::banco
