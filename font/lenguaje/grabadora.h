#pragma once
//! The recorder of a session: listens to an engine's entry points and keeps what the user did
//! as script lines that trazalia-script replays to the same drawing, log, status texts and
//! canvas.

#include "commands/eventos.h"
#include "lenguaje/guion.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia::guion {

//! Where a recording starts over.
enum class Comienzo : std::uint8_t {
    Inicio,          //!< never: it holds everything since it was made
    UltimoDocumento, //!< at each Nuevo and each load that loaded: it holds the last document
};

class Grabadora final : public Oyente {
public:
    //! Starts with the engine as it is now: its canvas size is the first event, so that a replay
    //! on any canvas starts on this one. Listening is the caller's: `m.Escuchar(&grabadora)`.
    explicit Grabadora(const Motor& m, Comienzo comienzo = Comienzo::Inicio);

    void Respondido(const RespuestaPuerto& respuesta) override;
    void Recibido(const EventoMotor& evento, const Motor& m) override;

    //! The events so far, each answer of the port before the event that asked for it. Moves are
    //! thinned: of the moves between two other events only the last one stays, and it goes too
    //! when the pointer readout it leaves is the one before them.
    [[nodiscard]] std::vector<Evento> Eventos() const;
    //! The same, one script line each.
    [[nodiscard]] std::string Texto() const;
    //! The canvas size the recording (or its last start over) started on.
    [[nodiscard]] int AnchoInicial() const { return ancho_; }
    [[nodiscard]] int AltoInicial() const { return alto_; }

private:
    //! What an event leaves that a move might change; a move that changes more than the readout
    //! is kept as any other event.
    struct Firma {
        std::string panel2;
        std::string panel1;
        std::size_t log = 0;
        std::uint64_t revision = 0; //!< the undo history's
        std::int16_t estado = 0;
        std::int32_t figuras = 0;
        std::int32_t seleccion = 0;
        bool terminado = false;
        [[nodiscard]] bool SalvoLectura(const Firma& otra) const;
    };
    [[nodiscard]] static Firma Tomar(const Motor& m);
    //! The move waiting for the next event, if the readout it leaves differs from the one before.
    void Asentar();

    //! Drops what was recorded and starts again with the canvas as `m` has it.
    void Empezar(const Motor& m);

    Comienzo comienzo_;
    int ancho_ = 0, alto_ = 0;
    std::vector<Evento> eventos_;
    std::vector<RespuestaPuerto> respuestas_; //!< given to the event that is running
    Firma firma_;                             //!< after the last event
    std::optional<EvRaton> movimiento_;       //!< the last of the moves since the last event
    std::string lecturaPrevia_;               //!< the readout before those moves
};

//! The comment lines that start a saved session: the program and its version, the date, and
//! the canvas size at the start ("# canvas 800x600"), each line starting with "# ".
[[nodiscard]] std::string Cabecera(std::string_view programa, std::string_view fecha, int ancho,
                                   int alto);

} // namespace trazalia::guion
