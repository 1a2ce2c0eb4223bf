#pragma once
//! The drawing file (.tzl): one count line, then seven lines per shape in the alphabetical order
//! of the property names (FiguraColor, FiguraPosXf, FiguraPosXi, FiguraPosYf, FiguraPosYi,
//! FiguraRadio, FiguraTipo). A number line is a sign character (blank or "-"), the digits and
//! one blank; every line ends in CR LF. The reader also takes bare LF line ends.
//!
//! Reading checks the whole file before anything is handed back, so a bad file never costs the
//! drawing that was there; writing goes to a temporary file that replaces the target only once
//! it is complete and on the disk (files/reemplazo.h).

#include "shapes/figuras.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

//! Why a drawing file could not be read or written.
enum class FalloArchivo : std::uint8_t {
    NoSeLee,             //!< missing, unreadable, or not a plain file
    Truncado,            //!< fewer lines than the count needs (or no count line at all)
    NoEsNumero,          //!< a number line that is not a number
    FueraDeCampo,        //!< a number that does not fit its field (16 bits, 32 for the colour,
                         //!< 0 or more for the count)
    LineaDemasiadoLarga, //!< a line longer than any drawing has (16 MiB): no drawing at all
    NoSeEscribe,         //!< the file could not be created, written, flushed or put in place
};

struct ErrorArchivo {
    FalloArchivo fallo = FalloArchivo::NoSeLee;
    std::int64_t linea = 0; //!< 1-based line of a reading fault; 0 when no line is to blame
    int codigo = 0;         //!< errno of the system call that failed; 0 when none did
};

//! A drawing read and checked, held compactly (about 20 bytes a shape) until it replaces the
//! drawing, so that the old drawing can be let go before the new shape objects are made.
class DibujoLeido {
public:
    [[nodiscard]] std::size_t Cantidad() const { return registros_.size(); }
    //! Appends every shape, each a new object, in file order.
    void AnadirA(figuras& lista) const;
    //! Every shape as a new list.
    [[nodiscard]] figuras Figuras() const;

private:
    friend class AnalizadorTzl;

    struct Registro {
        std::int32_t color;
        std::int16_t xf, xi, yf, yi, radio;
        std::uint32_t tipo; //!< index into tipos_
    };
    std::vector<Registro> registros_;
    std::vector<std::string> tipos_; //!< every distinct kind text, "p", "l" and "c" first
};

//! The complete drawing read, or why there is none.
struct [[nodiscard]] LecturaDibujo {
    DibujoLeido dibujo; //!< complete when there is no error, empty otherwise
    std::optional<ErrorArchivo> error;
    explicit operator bool() const { return !error; }
};

struct [[nodiscard]] EscrituraDibujo {
    std::optional<ErrorArchivo> error; //!< none: the file is complete and in place
    explicit operator bool() const { return !error; }
};

//! The bytes of the file for this drawing.
[[nodiscard]] std::string EscribirDibujo(const figuras& dibujo);
//! The same into a buffer that the caller reuses; its old content is replaced.
void EscribirDibujo(const figuras& dibujo, std::string& destino);

//! Reads the bytes of a drawing file. Lines after the counted shapes are not looked at.
[[nodiscard]] LecturaDibujo LeerDibujo(std::string_view bytes);

//! Writes the drawing to the file at ruta, replacing it whole or not at all. A replaced file
//! keeps its permissions; a new one gets 0666 less the umask.
[[nodiscard]] EscrituraDibujo Guardar(const figuras& dibujo, const std::string& ruta);

//! Reads the drawing file at ruta.
[[nodiscard]] LecturaDibujo Cargar(const std::string& ruta);

} // namespace trazalia
