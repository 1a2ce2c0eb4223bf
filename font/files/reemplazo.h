#pragma once
//! A file replaced whole: the new content goes to a temporary file beside the target, is flushed
//! to the disk and renamed over the target, and the folder is flushed after the rename, as
//! databases do. A crash at any moment leaves the old file or the new one, never a mix; the
//! temporary that a killed writer leaves behind is removed by the next replacement in that folder.
//!
//! Temporaries are named ".trazalia-" + ten letters or digits + ".tmp" and are locked (flock)
//! while they are written, so a writer in another process never loses its temporary to a
//! cleanup: only unlocked temporaries of exactly that form are removed.

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace trazalia {

//! Every byte or false (errno set); short writes and interruptions are carried on.
[[nodiscard]] bool EscribirTodo(int fd, const char* datos, std::size_t n);

//! True for a name of the form of this module's temporaries.
[[nodiscard]] bool EsNombreTemporal(std::string_view nombre);

class Reemplazo {
public:
    //! Removes the temporaries left in `carpeta` by killed writers and creates a new one there.
    explicit Reemplazo(const std::string& carpeta);
    Reemplazo(const Reemplazo&) = delete;
    Reemplazo& operator=(const Reemplazo&) = delete;
    //! A temporary that was not put in place goes.
    ~Reemplazo();

    //! 0 when the temporary is open for writing, otherwise the errno of what failed.
    [[nodiscard]] int Error() const { return error_; }
    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] const std::string& RutaTemporal() const { return temporal_; }

    //! Flushes the temporary to the disk, renames it over `destino` (a path in the same folder)
    //! and flushes the folder: 0, or the errno of the step that failed. Before the rename a
    //! failure leaves `destino` as it was.
    [[nodiscard]] int Colocar(const std::string& destino);

private:
    void Limpiar();
    bool Crear();

    std::string carpeta_;
    int carpetaFd_ = -1;
    int fd_ = -1;
    std::string nombre_;   //!< the temporary's name in the folder
    std::string temporal_; //!< its path
    bool colocado_ = false;
    int error_ = 0;
};

//! The file at `ruta` replaced whole by what `escribir` puts in the stream it is given, through
//! a Reemplazo in the file's folder: 0, or the errno of the step that failed (EIO when the
//! stream failed without one). A failure leaves the old file as it was.
[[nodiscard]] int ReemplazarCon(const std::string& ruta,
                                const std::function<bool(std::ostream&)>& escribir);

} // namespace trazalia
