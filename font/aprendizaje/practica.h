#pragma once
//! Practice: the learner carries out the rasterisation of a line or a circle step by step and
//! every answer is checked against the shape's trace (aprendizaje/traza.h). For each step of the
//! walk the learner gives, when values are asked, first the value that decides it (a line's
//! error term e held before the step, a circle's d), then a pixel the step sets; the trace's
//! first step (a line's start pixel, a circle's four axis pixels) follows from the shape itself
//! and is given. A wrong answer is counted; the first one of a step gets a hint (the two
//! candidates and the rule with the step's numbers, left for the learner to finish), a later
//! one the whole explanation with the numbers, and the step waits for the right answer;
//! "Mostrar" gives it with its explanation, counted as a mistake. In an exam (an answer sheet
//! graded in one run) a wrong answer is recorded and counted, and the step goes on as if the
//! right one had been given.
//!
//! Everything the learner reads and answers is in world coordinates (x right, y up), as typed
//! everywhere else, so a resize of the canvas in the middle changes nothing. A step whose pixels
//! all lie off the canvas is asked all the same: its pixel cannot be clicked, but it can be
//! typed, and the walk's values run on through it.

#include "aprendizaje/comparacion.h"
#include "aprendizaje/traza.h"
#include "aprendizaje/traza_texto.h"
#include "canvas/origen.h"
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

//! How the last answer went; Ninguna before the first one.
enum class UltimaRespuesta : std::uint8_t { Ninguna, Bien, Mal };

//! How the practice asks and counts.
struct ModoPractica {
    bool valores = false; //!< each step's value asked before its pixel
    bool examen = false;  //!< a wrong answer is recorded and the step goes on
    friend bool operator==(const ModoPractica&, const ModoPractica&) = default;
};

//! The mode in the words of the script line that starts it, after the shape's number:
//! "pixeles" (none), "valores", "examen", "valores examen".
[[nodiscard]] std::string_view NombreModo(ModoPractica modo);

//! What an answer writes to the log: `eco` after the line in progress (the echo of the answer),
//! then `lineas`, each on a new line.
struct MensajesPractica {
    std::string eco;
    std::vector<std::string> lineas;
};

class Practica {
public:
    //! A practice of `figura`, shape `numero` of the drawing, as drawn at `origen` (the canvas
    //! size included), asked and counted as `modo` says. A shape without steps to practise (a
    //! point, a line of one pixel, a circle with no turn of its walk, a shape of no known kind)
    //! gives the one message why.
    [[nodiscard]] static std::variant<Practica, std::string>
    Empezar(const Figura& figura, std::int32_t numero, const Origen& origen, ModoPractica modo);
    //! Why a shape traced as `traza` has no steps to practise, the message Empezar gives; none
    //! when it has some.
    [[nodiscard]] static std::optional<std::string> SinPasos(const Traza& traza);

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
    //! The shape's trace, made once when the practice began, and the origin it was made at: the
    //! cover of the canvas paints from it while the origin stays there.
    [[nodiscard]] const Traza& Trazado() const { return traza_; }
    [[nodiscard]] Origen OrigenTrazado() const { return origen_; }
    [[nodiscard]] ModoPractica Modo() const { return modo_; }
    //! The step in progress, from 1 to Pasos(); Pasos() + 1 once the last one is done.
    [[nodiscard]] std::size_t Paso() const { return paso_; }
    [[nodiscard]] std::size_t Pasos() const { return traza_.pasos.size() - 1; }
    [[nodiscard]] EsperaPractica Espera() const { return espera_; }
    //! Steps done without a mistake, and mistakes made (wrong answers and "Mostrar").
    [[nodiscard]] std::size_t Aciertos() const { return aciertos_; }
    [[nodiscard]] std::size_t Fallos() const { return fallos_; }
    [[nodiscard]] UltimaRespuesta Ultima() const { return ultima_; }

    // ---- What the learner reads where the practice is shown (the window's dock), the same
    // words as the log's.
    //! The question of the step in progress ("Paso 2 de 10: introduce e:"); empty once ended.
    [[nodiscard]] std::string Pregunta() const { return enCurso_ ? Prompt() : std::string(); }
    //! How the last answer went, in words ("No: e no es 8.", "e = 6: ¡Bien!"), or what the
    //! step waits for after a line that was no answer; empty before the first.
    [[nodiscard]] const std::string& Veredicto() const { return veredicto_; }
    //! The hint or the explanation given for the last wrong answer or "Mostrar"; empty after a
    //! right answer.
    [[nodiscard]] const std::string& Ayuda() const { return ayuda_; }
    //! The summary line once the practice has ended; empty before.
    [[nodiscard]] const std::string& Final() const { return final_; }

    //! The answers given to step `paso` (1-based), in order, as the results write them: a value,
    //! a pixel "(x, y)", or "Mostrar".
    [[nodiscard]] const std::vector<std::string>& Respuestas(std::size_t paso) const;
    //! How step `paso` went: "bien" at the first try, "mal" after a mistake, "sin hacer" when
    //! the practice ended before it.
    [[nodiscard]] std::string_view Resultado(std::size_t paso) const;
    //! The step's pixels as the results list them: each once, in the trace's order.
    [[nodiscard]] std::vector<PixelMundo> PixelesDistintos(std::size_t paso) const;

    //! The steps of the trace whose pixels the learner has been shown: the given first one and
    //! every step done. The pixels of step i (0 the given one) are PixelesPaso(i).
    [[nodiscard]] std::size_t PasosMostrados() const { return paso_; }
    [[nodiscard]] std::vector<PixelMundo> PixelesPaso(std::size_t paso) const;
    //! The value step `paso` takes (e or d), as the trace's table shows it; 0 for the given
    //! step, which has none.
    [[nodiscard]] std::int64_t ValorPaso(std::size_t paso) const;

    //! The results as CSV: first the shape (its number, kind and numbers), the date `fecha` the
    //! front end gives and the mode, each a header row and its row; then a header row and one
    //! row per step with the pixels (each once) and the value expected, the learner's answers
    //! in order and Resultado; last the totals: the steps, the steps done, right at the first
    //! try, and the mistakes. A blank line between the blocks; UTF-8, CR LF line ends, cells
    //! quoted as in the trace's table.
    [[nodiscard]] std::string Csv(std::string_view fecha) const;

private:
    Practica() = default;

    struct Intentos {
        std::vector<std::string> respuestas;
        std::size_t fallos = 0; //!< wrong answers and "Mostrar"
    };

    [[nodiscard]] std::string Prompt() const;
    //! The step done: its pixels shown, the next step's prompt or the summary.
    void Avanzar(MensajesPractica& m);
    //! A wrong answer recorded and counted; true when it is the step's first, which gets the
    //! hint rather than the explanation.
    bool Fallo(std::string respuesta);
    //! The verdict and the hint or explanation into the log's one line, and kept for the dock.
    void Explicado(MensajesPractica& m, std::string veredicto, std::string ayuda);
    //! The line that is no answer, and the prompt again.
    void SinRespuesta(MensajesPractica& m, std::string aviso);
    //! A right answer recorded, " ¡Bien!" after the echo; `veredicto` is the answer in words.
    void Bien(MensajesPractica& m, std::string respuesta, std::string veredicto);
    //! An exam's wrong answer: `correcta` said after the echo, and the step goes on.
    void FalloExamen(MensajesPractica& m, std::string respuesta, const std::string& correcta);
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
    //! The hint: the two candidates, the formula with the step's numbers and "= ?", and the
    //! rule that the value's sign decides by.
    [[nodiscard]] std::string Pista(std::size_t paso, std::optional<PixelMundo> cerca) const;
    //! The candidates of step `paso` in words, the sentence that opens the hint and the
    //! explanation.
    //! A line's step `paso`: the pixel it starts from, its two candidates (along the longer
    //! axis only, along both) and the name of the longer axis.
    struct CandidatosLinea {
        PixelMundo desde, uno, dos;
        const char* eje;
    };
    [[nodiscard]] CandidatosLinea CandidatosDe(std::size_t paso) const;
    [[nodiscard]] std::string Candidatos(std::size_t paso, std::optional<PixelMundo> cerca) const;
    //! The formula of step `paso` with its numbers put in, up to the " = " before the result.
    [[nodiscard]] std::string Sustituida(std::size_t paso) const;
    //! A circle's copy of the candidates nearest `cerca`, a row of CopiasOctante; without it,
    //! the copy above the centre where u grows to the right.
    [[nodiscard]] std::size_t CopiaCercana(std::size_t paso, std::optional<PixelMundo> cerca) const;
    //! The step's pixel in a circle's copy `copia`, or a line's pixel: what an exam says.
    [[nodiscard]] PixelMundo Elegido(std::size_t paso, std::optional<PixelMundo> cerca) const;
    [[nodiscard]] std::string Presentacion() const;

    Traza traza_;
    Origen origen_;
    std::int32_t numero_ = 0;
    ModoPractica modo_;
    bool enCurso_ = true;
    std::size_t paso_ = 1;
    EsperaPractica espera_ = EsperaPractica::Pixel;
    std::size_t aciertos_ = 0;
    std::size_t fallos_ = 0;
    UltimaRespuesta ultima_ = UltimaRespuesta::Ninguna;
    std::string veredicto_, ayuda_, final_;
    std::vector<Intentos> intentos_; //!< one per step, [0] for step 1
};

} // namespace trazalia
