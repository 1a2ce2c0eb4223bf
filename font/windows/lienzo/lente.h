#pragma once
//! The pixel lens: which part of the canvas the panel shows, and how large. At magnification m
//! every canvas pixel is an m x m square of the view; the magnified canvas is m times the
//! canvas in each side and scrolls under the view. The canvas itself never changes for it.
//!
//! Sizes and offsets are in screen pixels; "canvas positions" are in canvas pixels. Plain
//! arithmetic, no toolkit: the panel asks it, and the tests can too.

#include <array>
#include <cstdint>

namespace trazalia {

class Lente {
public:
    //! The magnifications offered, in order.
    static constexpr std::array<int, 7> Aumentos{1, 2, 4, 8, 16, 32, 64};
    //! From this magnification on a pixel is large enough for a grid around it.
    static constexpr int AumentoRejilla = 8;

    //! Canvas pixels [x0, x1) x [y0, y1).
    struct Rectangulo {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        [[nodiscard]] bool Vacio() const { return x0 >= x1 || y0 >= y1; }
        //! Grown to hold canvas pixel (x, y); an empty one becomes that pixel.
        void Abarcar(int x, int y);
        bool operator==(const Rectangulo&) const = default;
    };

    //! The thickness of the scroll bars that take the bottom and right edges of the panel while
    //! the canvas is magnified.
    void Barras(int altoHorizontal, int anchoVertical);
    //! A new canvas size (the panel's); the offsets are kept within the new range.
    void Medidas(int ancho, int alto);

    [[nodiscard]] int Aumento() const { return aumento_; }
    [[nodiscard]] int AnchoLienzo() const { return ancho_; }
    [[nodiscard]] int AltoLienzo() const { return alto_; }
    //! Scroll bars are shown at every magnification above 1: the magnified canvas is then at
    //! least twice the panel.
    [[nodiscard]] bool ConBarras() const { return aumento_ > 1 && ancho_ > 0 && alto_ > 0; }
    //! The part of the panel that shows the canvas (the panel less the scroll bars).
    [[nodiscard]] int AnchoVista() const;
    [[nodiscard]] int AltoVista() const;

    //! Where the view starts in the magnified canvas.
    [[nodiscard]] int DesplX() const { return desplX_; }
    [[nodiscard]] int DesplY() const { return desplY_; }
    [[nodiscard]] int MaxDesplX() const;
    [[nodiscard]] int MaxDesplY() const;
    //! Moves the view to these offsets, kept within range.
    void Desplazar(std::int64_t x, std::int64_t y);

    //! The canvas position under a view position: at 1x the position itself, fractions
    //! included; magnified, the integer coordinates of the canvas pixel whose square holds it
    //! (also beyond the edges of the view, so a drag that leaves it goes on as at 1x).
    [[nodiscard]] double LienzoX(double vistaX) const;
    [[nodiscard]] double LienzoY(double vistaY) const;
    //! The view position of the top left corner of a canvas pixel's square.
    [[nodiscard]] std::int64_t VistaX(int lienzoX) const;
    [[nodiscard]] std::int64_t VistaY(int lienzoY) const;
    //! The canvas pixels that the view shows, wholly or in part.
    [[nodiscard]] Rectangulo Visibles() const;

    //! The canvas position at the centre of the view, unrounded.
    [[nodiscard]] double CentroX() const;
    [[nodiscard]] double CentroY() const;
    //! Scrolls so that this canvas position is at the centre of the view, as far as the range
    //! allows.
    void Centrar(double lienzoX, double lienzoY);

    //! The next magnification up or down from the present one (the same at either end).
    [[nodiscard]] int Mayor() const;
    [[nodiscard]] int Menor() const;
    //! A new magnification (one of Aumentos) keeping the canvas pixel under view position
    //! (vistaX, vistaY) under it, as far as the range allows. False when nothing changed.
    bool Ampliar(int aumento, double vistaX, double vistaY);
    //! A new magnification keeping the canvas position at the centre of the view there.
    bool AmpliarEnCentro(int aumento);

    //! The largest magnification at which canvas pixels `r` show whole with a pixel to spare on
    //! every side, in the view that a magnified canvas leaves (the panel less the scroll bars);
    //! the least one when none does.
    [[nodiscard]] int AumentoQueMuestra(const Rectangulo& r) const;
    //! Magnifies by `aumento` (one of Aumentos) and scrolls the middle of canvas pixels `r` to
    //! the centre of the view, as far as the range allows.
    void Encuadrar(const Rectangulo& r, int aumento);

private:
    [[nodiscard]] double ALienzo(double vista, int despl) const;

    int ancho_ = 0;
    int alto_ = 0;
    int altoBarraH_ = 0;
    int anchoBarraV_ = 0;
    int aumento_ = 1;
    int desplX_ = 0;
    int desplY_ = 0;
};

} // namespace trazalia
