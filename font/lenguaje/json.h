#pragma once
//! The pieces every JSON line of the driver is written with: one spacing (", " between
//! members, ": " after a key), numbers in the C locale's form whatever the user's locale says,
//! and strings that are always valid UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace trazalia::guion {

//! Appends a JSON string literal of a text of any bytes: well-formed UTF-8 is kept as it is, and
//! every byte that is not part of a well-formed sequence stands for its Latin-1 character, so
//! the output is always valid UTF-8.
void AnadirCadenaJson(std::string& salida, std::string_view texto);

void AnadirEntero(std::string& salida, std::int64_t valor);

//! Appends a double as the shortest decimal that reads back as the same double, without an
//! exponent ("0.49999999999999994", "-9", "0.00000000000000005551115123125783"): the drift of
//! a running sum shows to its last bit. Zero is "0" whatever its sign; NaN and the infinities,
//! which JSON cannot write, are null.
void AnadirDecimal(std::string& salida, double valor);

//! `"clave": valor`.
void AnadirMiembro(std::string& salida, std::string_view clave, std::int64_t valor);
void AnadirMiembro(std::string& salida, std::string_view clave, std::string_view texto);

} // namespace trazalia::guion
