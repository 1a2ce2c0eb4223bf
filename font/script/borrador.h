#pragma once
//! The scratch folder of --solo-lectura: every file that the script's events would write goes
//! there instead, and the folder goes when the run ends. Reads find what the session wrote.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace trazalia::guion {

class Borrador {
public:
    //! A new empty folder under the system's temporary folder; nothing, and the reason in
    //! `error`, when it cannot be made.
    [[nodiscard]] static std::optional<Borrador> Crear(std::string& error);
    Borrador(Borrador&& otro) noexcept;
    Borrador& operator=(Borrador&&) = delete;
    Borrador(const Borrador&) = delete;
    ~Borrador();

    //! Where a write of `ruta` goes: the same name, in the scratch folder's own copy of its
    //! folder. A folder that does not exist has no copy either, and a path that is a folder
    //! has a folder as its copy, so a save fails where it would fail for real; a folder the
    //! user may not write to is not copied as such.
    [[nodiscard]] std::string Escritura(const std::string& ruta);
    //! Where a read of `ruta` goes: the file that the session wrote there, else a copy of the
    //! real file (so that a later save to the drawing's own file stays in the scratch folder),
    //! else the real path, which the read then fails on as it would have.
    [[nodiscard]] std::string Lectura(const std::string& ruta);

    //! The path that `copia`, a path this folder gave for a write or a read, stands for;
    //! nothing for a path it did not give.
    [[nodiscard]] std::optional<std::string> Original(const std::string& copia) const;

    [[nodiscard]] const std::filesystem::path& Carpeta() const { return raiz_; }

private:
    explicit Borrador(std::filesystem::path raiz) : raiz_(std::move(raiz)) {}
    //! The scratch path of `ruta` and the real folder it stands for.
    [[nodiscard]] std::filesystem::path Copia(const std::string& ruta,
                                              std::filesystem::path& carpeta);

    std::filesystem::path raiz_;
    //! Each real folder met, by its absolute path, and the number of its copy.
    std::map<std::filesystem::path, int> carpetas_;
};

} // namespace trazalia::guion
