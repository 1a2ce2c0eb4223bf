/*
 * Decodes fuzz bytes into engine events through LectorEventos, whose Byte yields 0 once the bytes
 * run out, so every switch here still picks a case on exhausted input. EventoSiguiente spends one
 * selector byte and then a varying number of further bytes per event. PracticaAlAzar starts a
 * practice and feeds it answers, comparing a fingerprint from vigia taken before the practice with
 * one taken after each answer.
 */
#include "apoyo/eventos.h"

#include "apoyo/vigia.h"
#include "commands/motor.h"

#include <array>

namespace trazalia {

namespace {
// Canvas sides for resizing, from degenerate zero and one-pixel sizes up to large ones, picked
// independently for width and height.
constexpr std::array<int, 10> Lados = {0, 1, 2, 3, 17, 64, 101, 200, 400, 800};
} // namespace

// Always reads a type byte and two base bytes, plus a fourth only in case 2. The type's low three
// bits choose the kind of value: half, quarter, far away, or whole in five of the eight cases.
double LectorEventos::Coordenada() {
    const std::uint8_t tipo = Byte();
    // One byte times 4 gives 0 to 1020 and another modulo 4 gives 0 to 3, so base is a whole
    // number from -100 to 923; a multiplied byte of 30 and a remainder byte of 2 give 22.
    const double base = Byte() * 4 + Byte() % 4 - 100;
    switch (tipo % 8) {
    case 0:
        return base + 0.5;
    case 1:
        return base + 0.25;
    case 2:
        // The type byte's high bit picks the sign, and the magnitude runs from 32000 to 48320 (255
        // * 64 added).
        return (tipo & 0x80 ? -1 : 1) * (32000.0 + Byte() * 64);
    default:
        return base;
    }
}

std::string LectorEventos::Linea() {
    static constexpr std::array<const char*, 24> piezas = {
        "0", "1", "2", "5", "9", "10", "45", "300", "400",   ",",   "$",    "\xC2\xBA",
        "-", "+", ".", "E", " ", "X",  "Y",  "x",   "32000", "1e9", "\xC2", "a"};
    std::string s;
    // From zero to nine pieces, joined with no separator, so runs such as "1045" or "1e9E" arise
    // from separate pieces.
    for (int n = Byte() % 10; n > 0; --n)
        s += piezas[Byte() % piezas.size()];
    return s;
}

const char* EventoSiguiente(Motor& m, LectorEventos& l) {
    const std::uint8_t op = l.Byte();
    // Fourteen events, chosen by the selector byte modulo 14.
    switch (op % 14) {
    case 0:
        m.Menu(static_cast<ItemMenu>(l.Byte() % CantidadItems));
        return "menu";
    case 1:
        // Indices run from 0 to BotonesBarra + 1, two past the button count.
        m.Barra(l.Byte() % (BotonesBarra + 2));
        return "toolbar";
    case 2:
        m.Teclear(l.Linea());
        return "enter";
    case 3:
        m.Pulsar(l.Coordenada(), l.Coordenada());
        return "press";
    case 4:
        m.Soltar(l.Coordenada(), l.Coordenada());
        return "release";
    case 5:
        m.Mover(l.Coordenada(), l.Coordenada());
        return "move";
    case 6:
        m.Esc();
        return "esc";
    case 7:
        m.Redimensionar(Lados[l.Byte() % Lados.size()], Lados[l.Byte() % Lados.size()]);
        return "resize";
    case 8:
        m.Menu(ItemMenu::MNnetejar);
        return "clear all";
    case 9: {
        // Up to eleven bytes of any value, control characters included, typed as one line.
        std::string bruto;
        for (int n = l.Byte() % 12; n > 0; --n)
            bruto += static_cast<char>(l.Byte());
        m.Teclear(bruto);
        return "raw enter";
    }
    case 10: {
        // Each coordinate spans -128 to 127; bytes 0 and 255 type "-128,127".
        const int x = l.Byte() - 128, y = l.Byte() - 128;
        m.Teclear(std::to_string(x) + "," + std::to_string(y));
        return "typed point";
    }
    case 11: {
        // The press position is read into locals first, so it takes its bytes before the
        // release's, giving a drag with independent ends.
        const double x1 = l.Coordenada(), y1 = l.Coordenada();
        m.Pulsar(x1, y1);
        m.Soltar(l.Coordenada(), l.Coordenada());
        return "window";
    }
    case 12:
        m.Menu(ItemMenu::MNDeshacer);
        return "undo";
    default:
        m.Menu(ItemMenu::MNRehacer);
        return "redo";
    }
}

std::string PracticaAlAzar(Motor& m, LectorEventos& l) {
    const HuellaDibujo antes = Huella(m);
    // n runs from 0 to Count() + 1, so 0 and Count() + 1 name no shape of the drawing.
    const auto n = static_cast<std::int32_t>(l.Byte() % (m.ListaFiguras.Count() + 2));
    // Bit 0 of modo sets the first flag and bit 1 the second.
    const auto modo = l.Byte();
    (void)m.Practicar(n, modo % 2 == 1, modo % 4 >= 2);
    // A practice that changes anything just by starting is reported before any answer is given.
    if (std::string d = DiferenciaHuella(antes, Huella(m)); !d.empty()) return "start: " + d;
    // At most 47 answers, stopping early once an answer ends the practice.
    for (int respuestas = l.Byte() % 48; respuestas > 0 && m.Practicando(); --respuestas) {
        const Practica& p = *m.UltimaPractica();
        const auto pixeles = p.PixelesPaso(p.Paso());
        // A step without pixels leaves c at the default PixelMundo.
        const PixelMundo c = pixeles.empty() ? PixelMundo{} : pixeles[l.Byte() % pixeles.size()];
        // Offsets a canvas coordinate by -1, 0 or +1.
        const auto cerca = [&](int v) { return v + l.Byte() % 3 - 1.0; };
        const char* que = "";
        switch (l.Byte() % 12) {
        case 0:
            que = "right value";
            m.Teclear(std::to_string(p.ValorPaso(p.Paso())));
            break;
        case 1:
            que = "value";
            m.Teclear(std::to_string(p.ValorPaso(p.Paso()) + l.Byte() % 5 - 2));
            break;
        case 2:
        case 3:
            que = "press near the step's pixel";
            // World to canvas: x is added to the origin and y subtracted from it.
            m.Pulsar(cerca(m.OrigenMundo().X() + c.x), cerca(m.OrigenMundo().Y() - c.y));
            break;
        case 4:
            que = "typed pixel";
            m.Teclear(std::to_string(c.x) + "," + std::to_string(c.y));
            break;
        case 5:
            que = "typed line";
            m.Teclear(l.Linea());
            break;
        case 6:
            que = "mostrar";
            m.MostrarPaso();
            break;
        case 7:
            que = "press";
            m.Pulsar(l.Coordenada(), l.Coordenada());
            break;
        case 8:
            que = "move and release";
            m.Mover(l.Coordenada(), l.Coordenada());
            m.Soltar(l.Coordenada(), l.Coordenada());
            break;
        case 9:
            que = "esc";
            // Only one byte in eight ends the practice, so most bursts go on.
            if (l.Byte() % 8 == 0) m.Esc();
            break;
        case 10:
            que = "undo or redo key";
            m.Tecla(l.Byte() % 2 ? TeclaHistorial::Deshacer : TeclaHistorial::Rehacer);
            break;
        default:
            que = "end";
            if (l.Byte() % 8 == 0) m.TerminarPractica();
            break;
        }
        // Each answer is compared with the fingerprint from before the practice, so a change is
        // caught even if a later answer would undo it.
        if (std::string d = DiferenciaHuella(antes, Huella(m)); !d.empty())
            return std::string(que) + ": " + d;
    }
    return {};
}

} // namespace trazalia
