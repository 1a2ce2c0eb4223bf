#pragma once
//! One change of the drawing, described by the operation that made it: enough to take it back
//! or to make it again.

#include "shapes/figuras.h"

#include <cstdint>
#include <vector>

namespace trazalia {

struct CambioDibujo {
    enum class Clase : std::uint8_t {
        Anadir,     //!< one shape appended: `posiciones` and `despues` hold it
        Empezar,    //!< one shape appended that a later Terminar finishes, as Anadir
        Terminar,   //!< a begun shape given its final value, as Cambiar
        Cambiar,    //!< shapes given new values: `objetos`, `antes` and `despues`
        Editar,     //!< a shape given a new value while its command goes on, as Cambiar
        Quitar,     //!< shapes removed: their old `posiciones`, ascending, `objetos`, `antes`
        Reemplazar, //!< the whole drawing replaced: the old one moved into `anterior`
    };
    Clase clase = Clase::Cambiar;
    //! 1-based positions in the drawing.
    std::vector<std::int32_t> posiciones = {};
    //! The shape objects concerned, in the order of the values.
    std::vector<FiguraPtr> objetos = {};
    std::vector<Figura> antes = {};
    std::vector<Figura> despues = {};
    figuras anterior = {};
    //! The drawing that replaced `anterior`, kept while the replacement is undone.
    figuras posterior = {};
};

} // namespace trazalia
