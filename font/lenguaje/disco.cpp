/*
 * The native disk operations. Each passes straight to the std::filesystem overload that reports
 * through an error_code instead of throwing. The exceptions are CarpetaUnica, which calls POSIX
 * mkdtemp, and the two stream getters.
 */
#include "lenguaje/disco.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

namespace trazalia::guion::disco {

namespace fs = std::filesystem;

fs::path CarpetaTemporal(std::error_code& ec) {
    return fs::temp_directory_path(ec);
}

std::optional<fs::path> CarpetaUnica(const std::string& plantilla) {
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy
    // of the template; nombre is that copy.
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    if (!::mkdtemp(nombre.data())) return std::nullopt;
    return fs::path(nombre.data());
}

fs::path Absoluta(const fs::path& p, std::error_code& ec) {
    return fs::absolute(p, ec);
}

bool EsCarpeta(const fs::path& p, std::error_code& ec) {
    return fs::is_directory(p, ec);
}

bool EsArchivo(const fs::path& p, std::error_code& ec) {
    return fs::is_regular_file(p, ec);
}

bool Existe(const fs::path& p, std::error_code& ec) {
    return fs::exists(p, ec);
}

void CrearCarpetas(const fs::path& p, std::error_code& ec) {
    fs::create_directories(p, ec);
}

void CrearCarpeta(const fs::path& p, std::error_code& ec) {
    fs::create_directory(p, ec);
}

bool CopiarArchivo(const fs::path& de, const fs::path& a, std::error_code& ec) {
    return fs::copy_file(de, a, ec);
}

void BorrarTodo(const fs::path& p, std::error_code& ec) {
    fs::remove_all(p, ec);
}

std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta) {
    auto archivo = std::make_unique<std::ifstream>(ruta, std::ios::binary);
    // An ifstream that failed to open is dropped here, so callers get null rather than a stream in
    // a failed state.
    if (!*archivo) return nullptr;
    return archivo;
}

std::istream& EntradaEstandar() {
    return std::cin;
}

} // namespace trazalia::guion::disco
