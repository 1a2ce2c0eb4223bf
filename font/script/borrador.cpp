#include "script/borrador.h"

#include "files/motivos.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace trazalia::guion {

namespace fs = std::filesystem;

std::optional<Borrador> Borrador::Crear(std::string& error) {
    std::error_code ec;
    const fs::path temporal = fs::temp_directory_path(ec);
    if (ec) {
        error = "cannot make a scratch folder: the temporary folder: " + MensajeSistema(ec.value());
        return std::nullopt;
    }
    std::string plantilla = (temporal / "trazalia-script-XXXXXX").string();
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    if (!::mkdtemp(nombre.data())) {
        error =
            "cannot make a scratch folder in " + temporal.string() + ": " + MensajeSistema(errno);
        return std::nullopt;
    }
    return Borrador(fs::path(nombre.data()));
}

Borrador::Borrador(Borrador&& otro) noexcept
    : raiz_(std::move(otro.raiz_)), carpetas_(std::move(otro.carpetas_)) {
    otro.raiz_.clear();
}

Borrador::~Borrador() {
    if (raiz_.empty()) return;
    std::error_code ec;
    fs::remove_all(raiz_, ec);
}

fs::path Borrador::Copia(const std::string& ruta, fs::path& carpeta) {
    std::error_code ec;
    fs::path absoluta = fs::absolute(fs::path(ruta), ec);
    if (ec) absoluta = fs::path(ruta);
    absoluta = absoluta.lexically_normal();
    carpeta = absoluta.parent_path();
    const auto [sitio, nueva] =
        carpetas_.try_emplace(carpeta, static_cast<int>(carpetas_.size()) + 1);
    return raiz_ / std::to_string(sitio->second) / absoluta.filename();
}

std::optional<std::string> Borrador::Original(const std::string& copia) const {
    const fs::path ruta(copia);
    for (const auto& [carpeta, numero] : carpetas_)
        if (ruta.parent_path() == raiz_ / std::to_string(numero))
            return (carpeta / ruta.filename()).string();
    return std::nullopt;
}

std::string Borrador::Escritura(const std::string& ruta) {
    fs::path carpeta;
    const fs::path copia = Copia(ruta, carpeta);
    std::error_code ec;
    if (fs::is_directory(carpeta, ec)) fs::create_directories(copia.parent_path(), ec);
    if (fs::is_directory(fs::path(ruta), ec) && !fs::exists(copia, ec))
        fs::create_directory(copia, ec);
    return copia.string();
}

std::string Borrador::Lectura(const std::string& ruta) {
    fs::path carpeta;
    const fs::path copia = Copia(ruta, carpeta);
    std::error_code ec;
    if (fs::exists(copia, ec)) return copia.string();
    if (!fs::is_regular_file(fs::path(ruta), ec)) return ruta;
    fs::create_directories(copia.parent_path(), ec);
    if (!ec && fs::copy_file(fs::path(ruta), copia, ec)) return copia.string();
    // A file the program may not read fails as it would have; one it may read but could not
    // copy is not read at all rather than read where a later save would write over it.
    if (!std::ifstream(ruta, std::ios::binary)) return ruta;
    return copia.string();
}

} // namespace trazalia::guion
