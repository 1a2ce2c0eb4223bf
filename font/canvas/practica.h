#pragma once
//! Practice: the learner carries out the rasterisation of a line or a circle step by step and
//! every answer is checked against the shape's trace (canvas/traza.h). For each step of the
//! walk the learner gives, when values are asked, first the value that decides it (a line's
//! error term e held before the step, a circle's d), then a pixel the step sets; the trace's
//! first step (a line's start pixel, a circle's four axis pixels) follows from the shape itself
//! and is given. A wrong answer is counted and explained with the numbers, and the step waits
//! for the right one; "Mostrar" gives it, counted as a mistake.
//!
//! Everything the learner reads and answers is in world coordinates (x right, y up), as typed
//! everywhere else, so a resize of the canvas in the middle changes nothing. A step whose pixels
//! all lie off the canvas is asked all the same: its pixel cannot be clicked, but it can be
//! typed, and the walk's values run on through it.

#include "canvas/comparacion.h"
#include "canvas/origen.h"
#include "canvas/traza.h"
#include "canvas/traza_texto.h"
#include "shapes/figura.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trazalia {

//! What the step in progress waits for.
enum class EsperaPractica : std::uint8_t { Valor, Pixel };

//! How the last answer went; Ninguno before the first one.
enum class UltimaRespuesta : std::uint8_t { Ninguna, Bien, Mal };

//! What an answer writes to the log: `eco` after the line in progress (the echo of the answer),
//! then `lineas`, each on a new line.
struct MensajesPractica {
    std::string eco;
    std::vector<std::string> lineas;
};

class Practica {
public:
    //! A practice of `figura`, shape `numero` of the drawing, as drawn at `origen` (the canvas
    //! size included); `valores` asks each step's value
    //! before its pixel. A shape without steps to practise (a point, a line of one pixel, a
    //! circle with no turn of its walk, a shape of no known kind) gives the one message why.
    [[nodiscard]] static std::variant<Practica, std::string>
    Empezar(const Figura& figura, std::int32_t numero, const Origen& origen, bool valores);

    //! The opening lines and the first step's prompt.
    [[nodiscard]] MensajesPractica Presentar() const;
    //! A line typed: the value while the step waits for it, else the pixel as its world
    //! coordinates "x,y" (the only way to give a pixel off the canvas). A line of neither form
    //! is not an answer: it is not counted, and the step asks again.
    [[nodiscard]] MensajesPractica Teclear(std::string_view linea);
    //! A world pixel given (clicked, or typed). While the step waits for its value the
    //! pixel is not an answer: the step asks for the value first.
    [[nodiscard]] MensajesPractica Pixel(PixelMundo pixel);
    //! The step's answer given by the program: counted as a mistake, then the next step.
    [[nodiscard]] MensajesPractica Mostrar();
    //! Ends the practice before its last step (Esc, or the window's dock closed).
    [[nodiscard]] MensajesPractica Anular();
    //! `linea`, which answers nothing and counts nothing, then the step's prompt again, so that
    //! the echo of the next answer stands after its question.
    [[nodiscard]] MensajesPractica Aviso(std::string linea) const;

    // ---- The state, for the front ends.
    [[nodiscard]] bool EnCurso() const { return enCurso_; }
    //! The shape's position in the drawing (1-based), as given to Empezar.
    [[nodiscard]] std::int32_t NumeroFigura() const { return numero_; }
    [[nodiscard]] TipoFigura Tipo() const { return traza_.tipo; }
    [[nodiscard]] bool PideValores() const { return valores_; }
    //! The step in progress, from 1 to Pasos(); Pasos() + 1 once the last one is done.
    [[nodiscard]] std::size_t Paso() const { return paso_; }
    [[nodiscard]] std::size_t Pasos() const { return traza_.pasos.size() - 1; }
    [[nodiscard]] EsperaPractica Espera() const { return espera_; }
    //! Steps done without a mistake, and mistakes made (wrong answers and "Mostrar").
    [[nodiscard]] std::size_t Aciertos() const { return aciertos_; }
    [[nodiscard]] std::size_t Fallos() const { return fallos_; }
    [[nodiscard]] UltimaRespuesta Ultima() const { return ultima_; }

    //! The steps of the trace whose pixels the learner has been shown: the given first one and
    //! every step done. The pixels of step i (0 the given one) are PixelesPaso(i).
    [[nodiscard]] std::size_t PasosMostrados() const { return paso_; }
    [[nodiscard]] std::size_t PasosTraza() const { return traza_.pasos.size(); }
    [[nodiscard]] std::vector<PixelMundo> PixelesPaso(std::size_t paso) const;
    //! The value step `paso` takes (e or d), as the trace's table shows it; 0 for the given
    //! step, which has none.
    [[nodiscard]] std::int64_t ValorPaso(std::size_t paso) const;

    //! The results as CSV: a header row, then one row per step with the pixel(s) and the value
    //! expected, the learner's answers in order and how the step went ("bien" at the first try,
    //! "mal" after a mistake, "sin hacer" when the practice ended before it); UTF-8, CR LF line
    //! ends, cells quoted as in the trace's table.
    [[nodiscard]] std::string Csv() const;

private:
    Practica() = default;

    struct Intentos {
        std::vector<std::string> respuestas;
        bool fallado = false;
    };

    [[nodiscard]] std::string Prompt() const;
    //! The step done: its pixels shown, the next step's prompt or the summary.
    void Avanzar(MensajesPractica& m);
    void Fallo(std::string respuesta);
    //! `inicio` followed by the counts: "8 a la primera, 2 fallos".
    [[nodiscard]] std::string Resumen(std::string_view inicio) const;
    [[nodiscard]] PixelMundo Mundo(const PixelTraza& p) const;

    // The step in words, in practica_texto.cpp.
    //! The two candidates of step `paso`, the value with its formula and the choice it makes;
    //! for a circle, the candidates as the symmetric copy nearest `cerca` shows them (without
    //! it, the copy above the centre, where u grows to the right).
    [[nodiscard]] std::string Explicar(std::size_t paso, std::optional<PixelMundo> cerca) const;
    //! Why `pixel` is not the step's: the other candidate, or neither.
    [[nodiscard]] std::string PorQueNo(std::size_t paso, PixelMundo pixel) const;
    [[nodiscard]] std::string Formula(std::size_t paso) const;
    [[nodiscard]] std::string Presentacion() const;

    Traza traza_;
    Origen origen_;
    std::int32_t numero_ = 0;
    bool valores_ = false;
    bool enCurso_ = true;
    std::size_t paso_ = 1;
    EsperaPractica espera_ = EsperaPractica::Pixel;
    std::size_t aciertos_ = 0;
    std::size_t fallos_ = 0;
    UltimaRespuesta ultima_ = UltimaRespuesta::Ninguna;
    std::vector<Intentos> intentos_; //!< one per step, [0] for step 1
};

//! The name of a step's value: "e" for a line, "d" for a circle.
[[nodiscard]] std::string_view NombreValor(TipoFigura tipo);

} // namespace trazalia
