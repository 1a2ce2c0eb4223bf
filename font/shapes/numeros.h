#pragma once
//! The program's number rules, in one place: every computed or typed value that becomes an
//! integer is rounded half to even, and every store into a 16-bit field is checked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

//! Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
[[nodiscard]] double RedondearPar(double valor);

//! The value rounded half to even when it fits a 16-bit signed field; nothing when it does not
//! (also for NaN and infinities). Never wraps.
[[nodiscard]] std::optional<std::int16_t> A16(double valor);

//! The same for the 32-bit colour field.
[[nodiscard]] std::optional<std::int32_t> A32(double valor);

//! Plain decimal text of a value: a minus sign when negative, no plus sign, no blanks, no
//! grouping, never an exponent. Whole values have no decimal point; other values are written
//! as the shortest decimal that reads back as the same double ("12.5", "-0.25").
[[nodiscard]] std::string TextoNumero(double valor);

//! Plain decimal text of an integer.
[[nodiscard]] std::string TextoEntero(std::int64_t valor);

//! "x,y" in plain decimal, for the echoes.
[[nodiscard]] std::string TextoPar(double x, double y);

//! The text without the blanks at either end (only the space character: tabs are not blanks here).
[[nodiscard]] std::string_view SinEspacios(std::string_view s);

//! The numeric test: spaces around ignored, an optional sign, digits with at most one point (at
//! least one digit), an optional exponent. The value when numeric, infinite when it is too big
//! for a double. An empty text is numeric with the value 0 only when vacioEsCero.
[[nodiscard]] std::optional<double> ValorNumerico(std::string_view texto, bool vacioEsCero);

} // namespace trazalia
