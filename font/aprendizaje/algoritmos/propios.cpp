#include "aprendizaje/algoritmos/propios.h"

#include "aprendizaje/traza.h"

#include <cstdint>

namespace trazalia {

namespace {

//! With the origin at canvas pixel (0, 0) canvas pixel (x, y) is world pixel (x, −y). The trace
//! lists every pixel, on its canvas or off it, so nothing is lost to clipping; only the marks
//! of which pixels lie on the canvas are of no use here.
void RecorrerPropio(const Figura& figura, Registro& registro) {
    const Traza traza = Trazar(figura, Origen{});
    registro.Reservar(traza.pasos.size(), traza.pixeles.size());
    const bool circulo = traza.tipo == TipoFigura::Circulo;
    for (std::size_t i = 0; i < traza.pasos.size(); ++i) {
        const PasoTraza& paso = traza.pasos[i];
        std::optional<double> decision;
        if (paso.decision) decision = static_cast<double>(*paso.decision);
        if (circulo)
            registro.Paso({static_cast<double>(paso.u), static_cast<double>(paso.v), decision});
        else
            registro.Paso({decision});
        for (const PixelTraza& p : traza.PixelesDe(i))
            registro.Pixel(p.x, -std::int64_t{p.y});
    }
}

} // namespace

// Per step: the count, x, y and e; the loop's test and e's sign.
constinit const FichaAlgoritmo FichaLineaPropia{
    .clave = "bresenham",
    .nombre = "Bresenham (el del programa)",
    .figura = TipoFigura::Linia,
    .valores = {"e"},
    .operaciones = {.sumasEnteras = 4,
                    .multiplicacionesEnteras = 0,
                    .operacionesFlotantes = 0,
                    .comparaciones = 2},
    .recorrer = RecorrerPropio,
};

// Per step (the rasteriser's form, d recomputed from the squares): u, v − 1, v − 1 again, the
// three of d's sum and v's step; 2·u·u, (v − 1)², v²; the loop's test and d's sign.
constinit const FichaAlgoritmo FichaCirculoPropio{
    .clave = "bresenham",
    .nombre = "Bresenham (el del programa)",
    .figura = TipoFigura::Circulo,
    .valores = {"u", "v", "d"},
    .operaciones = {.sumasEnteras = 7,
                    .multiplicacionesEnteras = 4,
                    .operacionesFlotantes = 0,
                    .comparaciones = 2},
    .recorrer = RecorrerPropio,
};

Recorrido RecorridoPropio(const Figura& figura) {
    switch (figura.Tipo()) {
    case TipoFigura::Linia:
        return Recorrer(FichaLineaPropia, figura);
    case TipoFigura::Circulo:
        return Recorrer(FichaCirculoPropio, figura);
    case TipoFigura::Punto:
    case TipoFigura::Otro:
        break;
    }
    return Recorrido{};
}

} // namespace trazalia
