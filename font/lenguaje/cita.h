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

//! The text between single quotes: at most its first CitaMaxima characters (UTF-8 sequences
//! count as one, a byte that is not well-formed UTF-8 as one), then "..." when it was cut.
//! Backslash, quote, tab, CR, LF and the other control characters, and bytes that are not
//! well-formed UTF-8, are escaped (\\, \', \t, \r, \n, \xHH).
[[nodiscard]] std::string Citar(std::string_view texto);

} // namespace trazalia::guion
