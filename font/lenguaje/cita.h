#pragma once
//! Pieces of a script or command line quoted in error messages: a hostile line can be
//! gigabytes long or hold control characters and broken UTF-8, and none of that may reach the
//! terminal whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace trazalia::guion {

//! The most characters of a bad line that a message quotes.
inline constexpr std::size_t CitaMaxima = 80;

//! The bytes of a text that are enough to quote it as Citar does: CitaMaxima characters of at
//! most four bytes each, and one more to tell that it was cut.
inline constexpr std::size_t CitaRetenida = 4 * CitaMaxima + 1;

//! The quotation marks: the driver's messages are English ('x'), the window's Spanish («x»).
enum class Comillas { Simples, Angulares };

//! The text between quotation marks: at most its first `maxima` characters (UTF-8 sequences
//! count as one, a byte that is not well-formed UTF-8 as one), then "..." when it was cut.
//! Backslash, tab, CR, LF and the other control characters, bytes that are not well-formed
//! UTF-8, and between single quotes the quote itself, are escaped (\\, \t, \r, \n, \xHH, \').
[[nodiscard]] std::string Citar(std::string_view texto, Comillas comillas = Comillas::Simples,
                                std::size_t maxima = CitaMaxima);

} // namespace trazalia::guion
