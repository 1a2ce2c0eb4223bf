#include "aprendizaje/algoritmos/puntomedio.h"

#include <cstdint>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! The octant from the top of the circle (0, r) while u < v. p is the circle's function
//! u² + v² − r² at the midpoint (u + 1, v − 1/2) between the two candidates, less 1/4 so that it
//! stays whole (it starts at 5/4 − r); the function there is a whole number plus 1/4, so p < 0
//! exactly when the midpoint lies inside the circle and the row is kept. 2u and 2v are kept by
//! additions, as the textbooks do. A negative radius walks nothing: its axis pixels are the
//! four the program's circle sets for it.
void RecorrerPuntoMedio(const Figura& figura, Registro& registro) {
    const i64 cx = figura.FiguraPosXi, cy = figura.FiguraPosYi, r = figura.FiguraRadio;
    // About r / √2 turns of eight pixels, after the step of four.
    const auto vueltas = static_cast<std::size_t>(r > 0 ? r : 0) * 10 / 14 + 2;
    registro.Reservar(vueltas + 1, 8 * vueltas + 4);
    i64 u = 0, v = r, p = 1 - r, dosU = 0, dosV = 2 * r;
    registro.Paso({0.0, static_cast<double>(v)});
    registro.Pixel(cx + v, cy);
    registro.Pixel(cx - v, cy);
    registro.Pixel(cx, cy + v);
    registro.Pixel(cx, cy - v);
    while (u < v) {
        const i64 decision = p;
        ++u;
        dosU += 2;
        if (p < 0) {
            p += dosU + 1;
        } else {
            --v;
            dosV -= 2;
            p += dosU + 1 - dosV;
        }
        registro.Paso(
            {static_cast<double>(u), static_cast<double>(v), static_cast<double>(decision)});
        registro.Pixel(cx + u, cy + v);
        registro.Pixel(cx + u, cy - v);
        registro.Pixel(cx - u, cy + v);
        registro.Pixel(cx - u, cy - v);
        registro.Pixel(cx + v, cy + u);
        registro.Pixel(cx + v, cy - u);
        registro.Pixel(cx - v, cy + u);
        registro.Pixel(cx - v, cy - u);
    }
}

} // namespace

// Per step (a step down does most): u, 2u, v, 2v and the three of p's update; the loop's test
// and p's sign.
constinit const FichaAlgoritmo FichaPuntoMedio{
    .clave = "puntomedio",
    .nombre = "Círculo del punto medio (de los libros)",
    .figura = TipoFigura::Circulo,
    .valores = {"u", "v", "p"},
    .operaciones = {.sumasEnteras = 7,
                    .multiplicacionesEnteras = 0,
                    .operacionesFlotantes = 0,
                    .comparaciones = 2},
    .recorrer = RecorrerPuntoMedio,
    .enFrase = "el del punto medio",
    .parada = "u < v",
};

} // namespace trazalia
