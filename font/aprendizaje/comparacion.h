#pragma once
//! Two algorithms' pixels of one shape compared, with the measures the trace shows for each.

#include "aprendizaje/recorrido.h"
#include "shapes/figura.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace trazalia {

//! A world pixel of a compared set.
struct PixelMundo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const PixelMundo&, const PixelMundo&) = default;
};

//! What the trace shows for one algorithm of a comparison. A pixel lit twice (the symmetric
//! copies of a circle meet on the axes and the diagonals) counts once, at its larger intensity.
struct Medidas {
    std::size_t pixeles = 0;  //!< distinct pixels lit
    std::size_t soloEste = 0; //!< of them, the ones the other algorithm does not light
    //! From a pixel's centre to the true curve, in pixels: the largest, the mean over the
    //! pixels, and the mean weighted by intensity (the same for all but Wu's line).
    double distanciaMaxima = 0.0;
    double distanciaMedia = 0.0;
    double distanciaMediaPonderada = 0.0;
    Operaciones operaciones{}; //!< of the algorithm's step
};

struct Comparacion {
    Medidas propios; //!< the first walk: the program's own, where the trace compares
    Medidas otros;   //!< the second
    //! The pixels only one of the two lights, in reading order: the top row first, each row
    //! from the left.
    std::vector<PixelMundo> soloPropios;
    std::vector<PixelMundo> soloOtros;
};

//! The pixels of two walks of `figura` compared.
[[nodiscard]] Comparacion Comparar(const Figura& figura, const Recorrido& propio,
                                   const Recorrido& otro);

//! A comparison as the trace and the driver build it: the shape, the other algorithm, both
//! walks and what Comparar made of them. Built once per shape and algorithm; stepping through it
//! never builds it again.
struct DatosComparacion {
    Figura figura;
    const FichaAlgoritmo* ficha = nullptr;
    Recorrido propio;
    Recorrido otro;
    Comparacion comparacion;
};

//! The comparison of the program's walk of `figura` with the walk of `ficha`, the one build the
//! trace's dock and the driver's `compare` share. `propio` is the program's walk when the caller
//! holds it already (it is not walked again); without it, it is walked here.
[[nodiscard]] DatosComparacion CompararCon(const Figura& figura, const FichaAlgoritmo& ficha,
                                           std::optional<Recorrido> propio = std::nullopt);

} // namespace trazalia
