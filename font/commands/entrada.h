#pragma once
//! Classification of one typed console line into a kind and its values.

#include "canvas/origen.h"
#include "commands/estado.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

enum class TipoDeEntrada : std::uint8_t {
    Coo,            // absolute coordinates "10,20"
    Cop,            // relative coordinates "$5,$-3"
    Gra,            // an angle "45º"
    Eje,            // an axis word "X", "Y", "XY", "YX"
    Num,            // a plain number
    NoFueraRango,   // "Valores fuera de rango"
    NoErrorEntrada, // "Error en el formato de entrada"
    NoReconocido,   // "Comando no reconocido"
};

[[nodiscard]] constexpr bool EsError(TipoDeEntrada t) {
    return t == TipoDeEntrada::NoFueraRango || t == TipoDeEntrada::NoErrorEntrada ||
           t == TipoDeEntrada::NoReconocido;
}

//! The message line for an error kind.
[[nodiscard]] std::string_view MensajeError(TipoDeEntrada t);

struct EntradaConsola {
    TipoDeEntrada TipoEntrada = TipoDeEntrada::NoReconocido;
    std::int16_t ValorX = 0;
    std::int16_t ValorY = 0;
    std::string TextoX; //!< the first number as typed (trimmed and upper-cased line)
    std::string TextoY;
    std::string TextoEje;
    //! Set for "num": the new value of Num.
    std::optional<std::int16_t> Num;
    //! Set for "gra": the new value of graAux, whole degrees from -359 to 359.
    std::optional<int> graAux;
};

//! The line classified; reads the state only to tell "noErrorEntrada" from "noReconocido", and
//! the origin for the range check of coordinates.
[[nodiscard]] EntradaConsola ClasificarEntrada(std::string_view linea, EstadoComando estado,
                                               Origen origen);

} // namespace trazalia
