#pragma once
//! A drawing on an 800x600 canvas, driven through the engine's entry points in world
//! coordinates, with the invariants checked after every event.

#include "apoyo/acceso.h"
#include "apoyo/estados.h"
#include "apoyo/formas.h"
#include "apoyo/invariantes.h"
#include "apoyo/log.h"
#include "apoyo/puerto_prueba.h"
#include "commands/motor.h"
#include "commands/puerto.h"
#include "shapes/figura.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia::prueba {

class Banco : public ::testing::Test {
protected:
    void SetUp() override { m.Redimensionar(800, 600); }

    // ---- Building a drawing directly, white as created shapes are.
    FiguraPtr Nueva(const char* tipo, int xi, int yi, int xf = 0, int yf = 0, int radio = 0) {
        FiguraPtr f = NuevaFigura(tipo, xi, yi, xf, yf, radio);
        m.AnadirFigura(f);
        m.Redibujar(); // as a loaded drawing is shown
        return f;
    }
    FiguraPtr Punto(int x, int y) { return Nueva("p", x, y); }
    FiguraPtr Linia(int x1, int y1, int x2, int y2) { return Nueva("l", x1, y1, x2, y2); }
    FiguraPtr Circulo(int x, int y, int r) { return Nueva("c", x, y, 0, 0, r); }

    // ---- Events, positions in world coordinates.
    double Px(double x) const { return m.OrigenMundo().X() + x; }
    double Py(double y) const { return m.OrigenMundo().Y() - y; }
    void Elegir(ItemMenu item) {
        m.Menu(item);
        Comprobar();
    }
    void Pulsar(double x, double y) {
        m.Pulsar(Px(x), Py(y));
        Comprobar();
    }
    void Soltar(double x, double y) {
        m.Soltar(Px(x), Py(y));
        Comprobar();
    }
    void Teclear(const std::string& linea) {
        m.Teclear(linea);
        Comprobar();
    }
    void Cancelar() {
        m.Esc();
        Comprobar();
    }
    //! A typed line, or "@x,y" for a press at world (x, y).
    void Dar(const std::string& entrada) {
        if (!entrada.starts_with("@")) return Teclear(entrada);
        double x = 0, y = 0;
        char coma = 0;
        std::istringstream(entrada.substr(1)) >> x >> coma >> y;
        Pulsar(x, y);
    }
    //! A selection window dragged from (x1, y1) to (x2, y2).
    void Ventana(double x1, double y1, double x2, double y2) {
        Pulsar(x1, y1);
        Soltar(x2, y2);
    }
    //! Starts a command from the menu and selects with a window around the whole canvas.
    void Seleccionar(ItemMenu item, double x1 = -390, double y1 = -290, double x2 = 390,
                     double y2 = 290) {
        Elegir(item);
        Ventana(x1, y1, x2, y2);
    }
    void Comprobar() { EXPECT_EQ(ComprobarInvariantes(m), ""); }

    // ---- The log.
    std::vector<std::string> Lineas() const { return LineasLog(m.Vista().consola.Texto()); }
    std::string Ultima() const { return Lineas().back(); }
    //! The last n lines.
    std::vector<std::string> Ultimas(std::size_t n) const {
        const auto todas = Lineas();
        return {todas.end() - static_cast<std::ptrdiff_t>(n), todas.end()};
    }
    //! What a refused input writes: its error line, then the prompt of the step written again.
    static std::vector<std::string> Rechazo(std::string_view error, const std::string& prompt) {
        return {std::string(error), prompt};
    }
    //! The lines written since `antes` lines were there.
    std::vector<std::string> Desde(std::size_t antes) const {
        const auto todas = Lineas();
        return {todas.begin() + static_cast<std::ptrdiff_t>(antes - 1), todas.end()};
    }
    std::size_t Cuantas(const std::string& linea) const {
        std::size_t n = 0;
        for (const auto& l : Lineas())
            n += l == linea;
        return n;
    }

    // ---- Redraw detection: a mark that only a redraw (which clears the canvas) takes away. The
    // canvas then no longer shows just the drawing, which the engine is told, so that it
    // repaints all of it rather than the rows a change touched.
    static constexpr std::int32_t ColorMarca = 0x123456;
    void Marcar() {
        AccesoPruebas::PintarEncima(m, 1, 1, ColorMarca);
        AccesoPruebas::OlvidarLienzo(m);
    }
    bool Redibujado() const {
        return m.Vista().lienzo.Pixel(1, 1) != Lienzo::PixelDeColor(ColorMarca);
    }
    //! The colour shown at world point (x, y).
    std::uint32_t PixelEn(int x, int y) const {
        return m.Vista().lienzo.Pixel(m.OrigenMundo().X() + x, m.OrigenMundo().Y() - y);
    }

    std::int16_t Estado() const { return Numero(m.Estado); }
    std::vector<Figura*> Seleccionadas() const {
        std::vector<Figura*> s;
        for (const FiguraPtr& f : m.Seleccion)
            s.push_back(f.get());
        return s;
    }

    PuertoPrueba puerto;
    Motor m{puerto};
};

//! The fields that a transformation may change, for compact expectations.
struct Campos {
    int xi, yi, xf, yf, radio;
    friend bool operator==(const Campos&, const Campos&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Campos& c) {
        return os << "(" << c.xi << "," << c.yi << ")-(" << c.xf << "," << c.yf << ") r" << c.radio;
    }
};
inline Campos CamposDe(const Figura& f) {
    return {f.FiguraPosXi, f.FiguraPosYi, f.FiguraPosXf, f.FiguraPosYf, f.FiguraRadio};
}

} // namespace trazalia::prueba
