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
//! grouping, never an exponent. Whole values are written in full, without a decimal point.
//! Other values are rounded to at most 15 significant digits counted from the five integer
//! digits of the coordinate range (so at most 10 decimals, fewer past it), trailing zeros
//! dropped: "12.5", "-0.25", and "10.7" for the 10.699999999999989 that a press at x 410.7
//! gives on a canvas whose origin is at 400. The digits past these are the noise of the
//! pixel position's double, not the user's.
[[nodiscard]] std::string TextoNumero(double valor);

//! Plain decimal text of an integer.
[[nodiscard]] std::string TextoEntero(std::int64_t valor);
//! A pixel as the trace's and the practice's texts write it: "(3, -2)".
[[nodiscard]] std::string TextoPixel(std::int64_t x, std::int64_t y);

//! "x,y" in plain decimal, for the echoes.
[[nodiscard]] std::string TextoPar(double x, double y);

//! The text without the blanks at either end (only the space character: tabs are not blanks here).
[[nodiscard]] std::string_view SinEspacios(std::string_view s);

//! The numeric test: spaces around ignored, an optional sign, digits with at most one point (at
//! least one digit), an optional exponent. The value when numeric, infinite when it is too big
//! for a double. An empty text is numeric with the value 0 only when vacioEsCero.
[[nodiscard]] std::optional<double> ValorNumerico(std::string_view texto, bool vacioEsCero);

} // namespace trazalia
