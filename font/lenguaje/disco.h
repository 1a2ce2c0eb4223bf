#pragma once
//! The operations on folders and files that the driver's scratch folder, its script file and the
//! reading of a session need. Natively std::filesystem does them; compiled for WASI, whose C++
//! library lacks those operations, they are made of the system's own calls. Each answers as
//! std::filesystem's form with an error_code does.

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace trazalia::guion::disco {

[[nodiscard]] std::filesystem::path CarpetaTemporal(std::error_code& ec);
//! A new empty folder named `plantilla` with its last six "X" made unique (mkdtemp); nothing,
//! with errno set, when it cannot be made.
[[nodiscard]] std::optional<std::filesystem::path> CarpetaUnica(const std::string& plantilla);
[[nodiscard]] std::filesystem::path Absoluta(const std::filesystem::path& p, std::error_code& ec);
[[nodiscard]] bool EsCarpeta(const std::filesystem::path& p, std::error_code& ec);
[[nodiscard]] bool EsArchivo(const std::filesystem::path& p, std::error_code& ec);
[[nodiscard]] bool Existe(const std::filesystem::path& p, std::error_code& ec);
void CrearCarpetas(const std::filesystem::path& p, std::error_code& ec);
void CrearCarpeta(const std::filesystem::path& p, std::error_code& ec);
//! Copies a regular file to a path where nothing is; false (ec set) when it did not.
[[nodiscard]] bool CopiarArchivo(const std::filesystem::path& de, const std::filesystem::path& a,
                                 std::error_code& ec);
void BorrarTodo(const std::filesystem::path& p, std::error_code& ec);

//! The file at `ruta` open for reading in binary; null, with errno set, when it cannot be.
[[nodiscard]] std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta);
//! The standard input as a stream whose failure to read (a folder given as the input) sets
//! badbit, as the native std::cin's does.
[[nodiscard]] std::istream& EntradaEstandar();

} // namespace trazalia::guion::disco
