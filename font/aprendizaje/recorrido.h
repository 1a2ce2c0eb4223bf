#pragma once
//! What a rasterising walk is, apart from the catalogue that lists them: a walk goes over the
//! shape's own numbers in world coordinates (x right, y up, a pixel centred on its whole
//! coordinates), as the learner typed them; the caller maps the pixels to the canvas. A walk
//! writes its steps through one `Registro`: a step with the values the algorithm itself names,
//! then the pixels that step lights. Every line walk starts at the shape's first end, so the
//! steps of two line algorithms stand side by side. A step lights at most `MaxPixelesPaso`
//! pixels (a circle's eight symmetric copies); a walk that lights more for one turn of its loop
//! (a Wu circle, which shares each of its eight copies between two pixels) opens another step
//! with the same values for the pixels past the eighth, so that the table, the squares of a
//! step and the player never meet a step larger than a circle's.

#include "shapes/figura.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace trazalia {

//! A world pixel that a step lights, with the share of full colour it gets: 1 for every
//! algorithm but Wu's, which shares each column of the line between two pixels.
struct PixelAlgoritmo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    double intensidad = 1.0;
    friend bool operator==(const PixelAlgoritmo&, const PixelAlgoritmo&) = default;
};

//! The most values a step names (the program's circle: u, v and d).
inline constexpr std::size_t MaxValoresPaso = 3;

//! The most pixels a step lights: the eight symmetric copies of a circle's running pixel.
inline constexpr std::size_t MaxPixelesPaso = 8;

//! A step's values as a walk hands them over, in the order of the algorithm's names; none where
//! the step has no such value (the first pixel of a line has no error term).
using ValoresPaso = std::array<std::optional<double>, MaxValoresPaso>;

//! A step as the walk keeps it: its values packed (a step of the largest circle's walk is one
//! of 23,000, a line's one of up to 65,536) and where its pixels are. Integer values are held
//! exactly: every one of them stays far below 2^53.
struct PasoAlgoritmo {
    std::array<double, MaxValoresPaso> valores{};
    //! The step's pixels: `cuantos` of Recorrido::pixeles from `primero` on (at most
    //! MaxPixelesPaso).
    std::uint32_t primero = 0;
    std::uint16_t cuantos = 0;
    std::uint8_t conValor = 0; //!< bit i set: valores[i] holds a value

    [[nodiscard]] std::optional<double> Valor(std::size_t i) const {
        if (i >= MaxValoresPaso || !(conValor >> i & 1u)) return std::nullopt;
        return valores[i];
    }
};

//! What one step of the loop costs at most, counted on the walk as written (the step that does
//! most), loop control included; values the walk only records for the trace are not counted.
struct Operaciones {
    int sumasEnteras = 0;            //!< integer additions and subtractions
    int multiplicacionesEnteras = 0; //!< integer multiplications
    int operacionesFlotantes = 0;    //!< floating-point additions, divisions and roundings
    int comparaciones = 0;           //!< tests of a sign or of the loop's end
    friend bool operator==(const Operaciones&, const Operaciones&) = default;
};

class Registro;

//! One algorithm for one kind of shape: a row of the table `Algoritmos`.
struct FichaAlgoritmo {
    std::string_view clave;  //!< its word for the driver: bresenham, dda, wu, ...
    std::string_view nombre; //!< its name for the user
    TipoFigura figura = TipoFigura::Otro;
    //! The names of a step's values, as the trace's table heads them; empty past the last.
    std::array<std::string_view, MaxValoresPaso> valores{};
    Operaciones operaciones{};
    //! The walk; it is handed only shapes of the kind `figura`.
    void (*recorrer)(const Figura& figura, Registro& registro) = nullptr;
    //! Whether its pixels take shares of full colour (Wu's); every other algorithm lights each
    //! pixel at 1, so its intensities say nothing and need not be shown.
    bool conIntensidades = false;
    //! How a comparison's note speaks of its walk of a circle, where the two light the same
    //! pixels: its name in a sentence ("el del punto medio") and the test that ends its loop
    //! ("u < v"), the last of its values being the one it keeps up to date. Empty where the
    //! note has nothing to say of it but its name and its steps.
    std::string_view enFrase{};
    std::string_view parada{};
};

//! The steps an algorithm takes on one shape.
struct Recorrido {
    const FichaAlgoritmo* ficha = nullptr;
    std::vector<PasoAlgoritmo> pasos;
    std::vector<PixelAlgoritmo> pixeles;

    [[nodiscard]] std::span<const PixelAlgoritmo> PixelesDe(std::size_t paso) const {
        const PasoAlgoritmo& p = pasos[paso];
        return std::span<const PixelAlgoritmo>(pixeles).subspan(p.primero, p.cuantos);
    }
};

//! The one way a walk records itself: `Paso` opens a step, `Pixel` adds a pixel to it.
class Registro {
public:
    explicit Registro(Recorrido& recorrido) : recorrido_(recorrido) {}

    void Reservar(std::size_t pasos, std::size_t pixeles);
    void Paso(const ValoresPaso& valores = {});
    //! A world pixel: a 16-bit position plus a 16-bit radius always fits 32 bits.
    void Pixel(std::int64_t x, std::int64_t y, double intensidad = 1.0);

private:
    Recorrido& recorrido_;
};

//! The walk of `ficha` over `figura`; no steps when the shape is of another kind.
[[nodiscard]] Recorrido Recorrer(const FichaAlgoritmo& ficha, const Figura& figura);

} // namespace trazalia
