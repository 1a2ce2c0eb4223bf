#pragma once
//! The lines of a script as the run loop reads them.

#include <istream>
#include <string>

namespace trazalia::guion {

//! Bytes kept of a comment line or of a line that starts with a blank or a tab; beyond them the
//! line is read and let go, so that a hostile script cannot fill memory with lines that are
//! skipped or refused anyway. More than an error message quotes.
inline constexpr std::size_t RetenidoSaltable = 256;

//! The next line into `linea`, without its LF; false at the end of the input (eofbit, and
//! failbit when nothing was read; badbit when reading failed). A line that starts with '#', a
//! blank or a tab is kept to its first RetenidoSaltable bytes; past them only the first byte
//! that is not a blank or a tab (nor the CR of a CR LF) is kept. What is kept reads as the
//! whole line would: a comment, a blank line, or the same error.
bool LeerLinea(std::istream& entrada, std::string& linea);

} // namespace trazalia::guion
