// What "Comparar con" tells a learner who reads a fault, and the outline of the pixels only the
// other algorithm lights where they sit on the red axes: the DDA on (0,0)-(12,1) stays on the
// x axis at its sixth step, where the program goes up.

#include "windows/aprendizaje/traza_banco.h"

#include "windows/aprendizaje/partecomparacion.h"

#include <QComboBox>

namespace trazalia {
namespace {

class ComparacionEjes : public VentanaTraza {
protected:
    QComboBox* Opciones() { return Hijo<QComboBox>("CompararCon"); }
    void Comparar(const char* clave) {
        Opciones()->setCurrentIndex(Opciones()->findData(QString::fromUtf8(clave)));
        Procesar();
    }
    QString Nota() { return Hijo<QLabel>("CompararNota")->text(); }
    //! The canvas pixel of world pixel (x, y).
    QPoint EnLienzo(int x, int y) {
        return {motor().OrigenMundo().X() + x, motor().OrigenMundo().Y() - y};
    }
    //! The colours of the band `ancho` screen pixels wide just inside the square of world pixel
    //! (x, y), as the panel shows it.
    std::vector<QColor> Borde(const QImage& foto, int x, int y, int ancho) {
        const Lente& l = Vista()->lente();
        const QPoint c = EnLienzo(x, y);
        const int x0 = static_cast<int>(l.VistaX(c.x())), y0 = static_cast<int>(l.VistaY(c.y()));
        const int m = l.Aumento();
        std::vector<QColor> colores;
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i)
                if (i < ancho || j < ancho || i >= m - ancho || j >= m - ancho)
                    colores.emplace_back(foto.pixel(x0 + i, y0 + j));
        return colores;
    }
    static bool Amarillo(const QColor& c) {
        return c.red() > 200 && c.green() > 150 && c.blue() < 100;
    }
    static bool Azul(const QColor& c) { return c.blue() > 200 && c.red() < 100; }
};

TEST_F(ComparacionEjes, ElDdaEnUnaMitadSeExplicaYSuPixelSeVeSobreElEje) {
    Abrir();
    Linea("0,0", "12,1");
    Comparar("dda");
    const auto& datos = Dock()->Comparacion().Datos();
    ASSERT_NE(datos, nullptr);
    ASSERT_EQ(datos->comparacion.soloOtros, (std::vector<PixelMundo>{{6, 0}}));
    ASSERT_EQ(datos->comparacion.soloPropios, (std::vector<PixelMundo>{{6, 1}}));

    // The words: the half-to-even rule, and why the table's y = 0.5 gives (6, 0).
    const QString nota = Nota();
    EXPECT_TRUE(nota.contains(QStringLiteral("el programa la redondea al entero par")))
        << nota.toStdString();
    EXPECT_TRUE(nota.contains(QStringLiteral(
        "Paso 6: la tabla muestra y = 0.5, pero la y que el DDA redondea es 0.49999999999999994")))
        << nota.toStdString();
    EXPECT_TRUE(
        nota.contains(QStringLiteral("el DDA enciende (6, 0). El programa enciende (6, 1)")))
        << nota.toStdString();

    // At 16x, the square of (6, 0) lies on the x axis, red: its outline still shows, in the
    // yellow between the red dashes. The program's own pixel keeps its plain blue outline.
    Lente::Rectangulo r;
    r.Abarcar(EnLienzo(6, 0).x(), EnLienzo(6, 0).y());
    Vista()->Encuadrar(r, 16);
    Procesar();
    ASSERT_EQ(Vista()->lente().Aumento(), 16);
    const QImage foto = Lienzo()->grab().toImage();
    const QColor eje(
        foto.pixel(static_cast<int>(Vista()->lente().VistaX(EnLienzo(-2, 0).x())) + 8,
                   static_cast<int>(Vista()->lente().VistaY(EnLienzo(-2, 0).y())) + 8));
    ASSERT_GT(eje.red(), 200) << "the x axis";
    ASSERT_LT(eje.green(), 60) << "the x axis";
    const std::vector<QColor> otro = Borde(foto, 6, 0, 3);
    const auto amarillos = std::count_if(otro.begin(), otro.end(), Amarillo);
    EXPECT_GT(amarillos, static_cast<long>(otro.size() / 8)) << "the outline on the axis";
    const std::vector<QColor> propio = Borde(foto, 6, 1, 3);
    EXPECT_EQ(std::count_if(propio.begin(), propio.end(), Amarillo), 0);
    EXPECT_GT(std::count_if(propio.begin(), propio.end(), Azul), 0);

    // The legend says what the outline is.
    EXPECT_TRUE(
        Hijo<QLabel>("CompararLeyenda")
            ->text()
            .contains(QStringLiteral("con borde rojo y amarillo los que solo enciende DDA")));
}

TEST_F(ComparacionEjes, ElPuntoMedioDiceConLosNumerosPorQueCoincide) {
    Abrir();
    Circulo("0,0", "10");
    Comparar("puntomedio");
    const QString nota = Nota();
    EXPECT_TRUE(nota.contains(QStringLiteral("Los dos encienden los mismos píxeles. No es "
                                             "casualidad: con un radio entero, los dos deciden "
                                             "cada paso con el mismo signo.")))
        << nota.toStdString();
    EXPECT_TRUE(nota.contains(QStringLiteral("d = 2p + 1")));
    EXPECT_TRUE(nota.contains(QStringLiteral("En el primer paso, d = -17 = 2·(-9) + 1. Difieren "
                                             "en dónde se detiene el recorrido")))
        << nota.toStdString();
}

} // namespace
} // namespace trazalia
