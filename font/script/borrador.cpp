/*
 * Owns a unique scratch folder under the temporary folder and removes the whole tree when the
 * object goes. Each real folder it meets gets a numbered subfolder, 1, 2 and so on, in the order
 * first met. Escritura and Lectura both map a path through Copia. Original reverses the mapping by
 * scanning those numbers.
 */
#include "script/borrador.h"

#include "files/motivos.h"
#include "lenguaje/disco.h"

#include <cerrno>
#include <system_error>

namespace trazalia::guion {

namespace fs = std::filesystem;

std::optional<Borrador> Borrador::Crear(std::string& error) {
    std::error_code ec;
    const fs::path temporal = disco::CarpetaTemporal(ec);
    if (ec) {
        error = "cannot make a scratch folder: the temporary folder: " + MensajeSistema(ec.value());
        return std::nullopt;
    }
    auto raiz = disco::CarpetaUnica((temporal / "trazalia-script-XXXXXX").string());
    if (!raiz) {
        error =
            "cannot make a scratch folder in " + temporal.string() + ": " + MensajeSistema(errno);
        return std::nullopt;
    }
    return Borrador(std::move(*raiz));
}

Borrador::Borrador(Borrador&& otro) noexcept
    : raiz_(std::move(otro.raiz_)), carpetas_(std::move(otro.carpetas_)) {
    // With the root cleared, the moved-from object's destructor leaves alone the folder the new
    // object now owns.
    otro.raiz_.clear();
}

Borrador::~Borrador() {
    if (raiz_.empty()) return;
    std::error_code ec;
    // Removal errors are dropped, since a destructor has no way to report them.
    disco::BorrarTodo(raiz_, ec);
}

fs::path Borrador::Copia(const std::string& ruta, fs::path& carpeta) {
    std::error_code ec;
    fs::path absoluta = disco::Absoluta(fs::path(ruta), ec);
    // When no absolute path can be had, the path as given is used. Normalizing it lets "a/./b.png"
    // and "a/b.png" share one copy folder.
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
    // The copy folder is made only when the real folder exists, so a save into a missing folder
    // fails here too.
    if (disco::EsCarpeta(carpeta, ec)) disco::CrearCarpetas(copia.parent_path(), ec);
    if (disco::EsCarpeta(fs::path(ruta), ec) && !disco::Existe(copia, ec))
        disco::CrearCarpeta(copia, ec);
    return copia.string();
}

std::string Borrador::Lectura(const std::string& ruta) {
    fs::path carpeta;
    const fs::path copia = Copia(ruta, carpeta);
    std::error_code ec;
    if (disco::Existe(copia, ec)) return copia.string();
    // Missing paths and folders go to the real path, where the read fails as it would have.
    if (!disco::EsArchivo(fs::path(ruta), ec)) return ruta;
    disco::CrearCarpetas(copia.parent_path(), ec);
    // A failure to make the copy's folder skips the copy attempt.
    if (!ec && disco::CopiarArchivo(fs::path(ruta), copia, ec)) return copia.string();
    // A file the program may not read fails as it would have; one it may read but could not
    // copy is not read at all rather than read where a later save would write over it.
    if (!disco::AbrirLectura(ruta)) return ruta;
    return copia.string();
}

} // namespace trazalia::guion
