// Any bytes decoded into a stream of window events; the invariants hold after every one.
#include "comprobar.h"

#include <array>
#include <cstdint>
#include <string>

using namespace trazalia;

namespace {

class Lector {
public:
    Lector(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    [[nodiscard]] bool Quedan() const { return i_ < n_; }
    std::uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }

    //! A canvas position: mostly on or near the canvas, sometimes fractional or very far.
    double Coordenada() {
        const std::uint8_t tipo = Byte();
        const double base = Byte() * 4 + Byte() % 4 - 100;
        switch (tipo % 8) {
        case 0: return base + 0.5;
        case 1: return base + 0.25;
        case 2: return (tipo & 0x80 ? -1 : 1) * (32000.0 + Byte() * 64);
        default: return base;
        }
    }

    std::string Linea() {
        static constexpr std::array<const char*, 24> piezas = {
            "0", "1", "2", "5", "9", "10", "45", "300", "400", ",", "$", "\xC2\xBA", "-", "+",
            ".", "E", " ", "X", "Y", "x", "32000", "1e9", "\xC2", "a"};
        std::string s;
        for (int n = Byte() % 10; n > 0; --n) s += piezas[Byte() % piezas.size()];
        return s;
    }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};

constexpr std::array<int, 10> Lados = {0, 1, 2, 3, 17, 64, 101, 200, 400, 800};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    PuertoNulo puerto;
    Motor m(puerto);
    m.Redimensionar(400, 300);
    Lector l(datos, tam);
    for (int eventos = 0; l.Quedan() && eventos < 400; ++eventos) {
        const std::uint8_t op = l.Byte();
        switch (op % 12) {
        case 0: m.Menu(static_cast<ItemMenu>(l.Byte() % 17)); break;
        case 1: m.Toolbar(l.Byte() % 16); break;
        case 2: m.Enter(l.Linea()); break;
        case 3: m.Press(l.Coordenada(), l.Coordenada()); break;
        case 4: m.Release(l.Coordenada(), l.Coordenada()); break;
        case 5: m.Move(l.Coordenada(), l.Coordenada()); break;
        case 6: m.Esc(); break;
        case 7: m.Redimensionar(Lados[l.Byte() % Lados.size()], Lados[l.Byte() % Lados.size()]);
            break;
        case 8: m.Menu(ItemMenu::MNnetejar); break;
        case 9: {
            std::string bruto;
            for (int n = l.Byte() % 12; n > 0; --n) bruto += static_cast<char>(l.Byte());
            m.Enter(bruto);
            break;
        }
        case 10: {
            const int x = l.Byte() - 128, y = l.Byte() - 128;
            m.Enter(std::to_string(x) + "," + std::to_string(y));
            break;
        }
        default: {
            const double x1 = l.Coordenada(), y1 = l.Coordenada();
            m.Press(x1, y1);
            m.Release(l.Coordenada(), l.Coordenada());
            break;
        }
        }
        ExigirInvariantes(m, "an event");
    }
    return 0;
}
