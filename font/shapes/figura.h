#pragma once
//! One shape of a drawing: a point, a line or a circle in world coordinates.

#include <cstdint>
#include <memory>
#include <string>

namespace trazalia {

//! Colours in the form 0x00BBGGRR.
inline constexpr std::int32_t ColorBlanco = 0xFFFFFF;
inline constexpr std::int32_t ColorSeleccion = 0xFF0000; // blue
inline constexpr std::int32_t ColorEjes = 255;           // red

enum class TipoFigura : std::uint8_t { Punto, Linia, Circulo, Otro };

//! Plain stored fields: writing one stores it unchanged and redraws nothing. The canvas draws
//! shapes (canvas/trazado.h); the shape knows nothing of it.
struct Figura {
    std::int16_t FiguraPosXi = 0;
    std::int16_t FiguraPosYi = 0;
    std::int16_t FiguraPosXf = 0;
    std::int16_t FiguraPosYf = 0;
    std::int16_t FiguraRadio = 0;
    std::string FiguraTipo;
    std::int32_t FiguraColor = 0;

    //! The kind, compared letter for letter: "P" is no point.
    [[nodiscard]] TipoFigura Tipo() const {
        if (FiguraTipo.size() != 1) return TipoFigura::Otro;
        switch (FiguraTipo[0]) {
        case 'p':
            return TipoFigura::Punto;
        case 'l':
            return TipoFigura::Linia;
        case 'c':
            return TipoFigura::Circulo;
        default:
            return TipoFigura::Otro;
        }
    }

    friend bool operator==(const Figura&, const Figura&) = default;
};

//! Lists share shapes: a shape held by two lists is one object.
using FiguraPtr = std::shared_ptr<Figura>;

} // namespace trazalia
