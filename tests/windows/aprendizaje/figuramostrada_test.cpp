// The shape the trace dock shows is one, however it was chosen: Practicar, its enabled state and
// the dock's other parts take it at once; and once the shape picked by hand is gone from the
// drawing, the dock follows the last shape drawn again.

#include "windows/aprendizaje/traza_banco.h"

#include "windows/aprendizaje/docktraza.h"
#include "windows/lienzo/panellienzo.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace trazalia {
namespace {

class FiguraMostrada : public VentanaTraza {
protected:
    QSpinBox* Selector() { return Hijo<QSpinBox>("TrazaFigura"); }
    QAbstractButton* Boton(const char* nombre) { return Hijo<QAbstractButton>(nombre); }
    void Pulsar(const char* boton) {
        Boton(boton)->click();
        Procesar();
    }
    void Punto(const char* donde) {
        Accion("MNPunto")->trigger();
        Teclear(QString::fromUtf8(donde));
        motor().Esc();
        Procesar();
    }
};

//! How the learner brings a shape to the dock.
enum class Manera { Flechas, Numero, Lienzo };

TEST_F(FiguraMostrada, PracticarYSuEstadoSiguenALaFiguraMostradaComoSeElija) {
    Abrir();
    Punto("0,-50");            // 1: a point has no steps to practise
    Linea("-70,40", "-70,40"); // 2: nor has a line of one pixel
    Circulo("70,-40", "0");    // 3: nor a circle that only sets its axis pixels
    Linea("-60,-40", "-30,-25");
    Circulo("40,30", "10");
    ASSERT_EQ(motor().ListaFiguras.Count(), 5);
    // A pixel of each shape, in world coordinates, where a click picks it.
    const QPoint pixeles[] = {{0, -50}, {-70, 40}, {70, -40}, {-45, -33}, {50, 30}};

    struct Caso {
        Manera manera;
        int desde;
        int figura;
        bool practicable;
    };
    const Caso casos[] = {
        {Manera::Flechas, 4, 5, true}, {Manera::Numero, 5, 4, true},
        {Manera::Lienzo, 4, 5, true},  {Manera::Flechas, 4, 3, false},
        {Manera::Numero, 5, 1, false}, {Manera::Lienzo, 5, 2, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "manera " << static_cast<int>(c.manera) << ", de "
                                        << c.desde << " a " << c.figura);
        Selector()->setValue(c.desde);
        Procesar();
        ASSERT_EQ(Dock()->Posicion(), c.desde);
        ASSERT_TRUE(Boton("PracticaEmpezar")->isEnabled());
        switch (c.manera) {
        case Manera::Flechas:
            for (int i = c.desde; i != c.figura; i += c.figura > c.desde ? 1 : -1)
                QTest::keyClick(Selector(), c.figura > c.desde ? Qt::Key_Up : Qt::Key_Down);
            break;
        case Manera::Numero:
            Selector()->selectAll();
            QTest::keyClicks(Selector(), QString::number(c.figura));
            break;
        case Manera::Lienzo: {
            Pulsar("TrazaElegir");
            const QPoint p = pixeles[c.figura - 1];
            QTest::mouseClick(
                Lienzo(), Qt::LeftButton, {},
                QPoint(motor().OrigenMundo().X() + p.x(), motor().OrigenMundo().Y() - p.y()));
            break;
        }
        }
        Procesar();
        ASSERT_EQ(Dock()->Posicion(), c.figura);
        EXPECT_EQ(Dock()->traza()->tipo, motor().ListaFiguras.Item(c.figura)->Tipo());
        EXPECT_EQ(Boton("PracticaEmpezar")->isEnabled(), c.practicable);
        if (!c.practicable) continue;
        const std::string presentacion = "Práctica de la figura " + std::to_string(c.figura);
        const int antes = Veces(presentacion);
        Pulsar("PracticaEmpezar");
        ASSERT_TRUE(motor().Practicando());
        EXPECT_EQ(motor().UltimaPractica()->NumeroFigura(), c.figura);
        EXPECT_EQ(Veces(presentacion), antes + 1);
        Pulsar("PracticaTerminar");
        ASSERT_FALSE(motor().Practicando());
    }
}

TEST_F(FiguraMostrada, UnaLineaSinTerminarNoSePractica) {
    Abrir();
    Circulo("0,0", "10");
    // A line waits for its end: it is the last shape, half made, and the dock shows it.
    Accion("MNLinia")->trigger();
    Teclear("20,20");
    Procesar();
    ASSERT_EQ(Dock()->Posicion(), motor().ListaFiguras.Count());
    EXPECT_FALSE(Boton("PracticaEmpezar")->isEnabled());
    Selector()->setValue(1);
    Procesar();
    EXPECT_TRUE(Boton("PracticaEmpezar")->isEnabled());
}

TEST_F(FiguraMostrada, SinLaFiguraElegidaSigueALaUltimaOtraVez) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const std::string tres = carpeta.filePath("tres.tzl").toStdString();
    std::ofstream(tres, std::ios::binary)
        << " 3 \r\n"
        << " 16777215 \r\n 0 \r\n 10 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n"
        << " 16777215 \r\n 0 \r\n 20 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n"
        << " 16777215 \r\n 0 \r\n 30 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n";
    Abrir();
    const auto elegir = [&](int posicion) {
        Selector()->setValue(posicion);
        Procesar();
        ASSERT_EQ(Dock()->Posicion(), posicion);
    };

    // Nuevo: the shapes drawn after it are followed.
    Punto("1,1");
    Punto("2,2");
    elegir(1);
    Accion("MNnuevo")->trigger();
    Procesar();
    Punto("3,3");
    Punto("4,4");
    EXPECT_EQ(Dock()->Posicion(), 2);
    EXPECT_EQ(Dock()->traza()->x1, motor().OrigenMundo().X() + 4);

    // A load: its last shape, and the ones drawn after it.
    elegir(1);
    respuestas->abrir = tres;
    Accion("MNcargar")->trigger();
    Procesar();
    ASSERT_EQ(motor().ListaFiguras.Count(), 3);
    EXPECT_EQ(Dock()->Posicion(), 3);
    elegir(2);
    Punto("5,5");
    EXPECT_EQ(Dock()->Posicion(), 2) << "the shape picked stays while it is there";

    // An undo that takes the shape shown away: the load undone, the drawing before it is back.
    Accion("MNDeshacer")->trigger();
    Accion("MNDeshacer")->trigger();
    Procesar();
    ASSERT_EQ(motor().ListaFiguras.Count(), 2);
    EXPECT_EQ(Dock()->Posicion(), 2);
    Punto("6,6");
    EXPECT_EQ(Dock()->Posicion(), 3);
    EXPECT_EQ(Dock()->traza()->x1, motor().OrigenMundo().X() + 6);
}

TEST_F(FiguraMostrada, LaFiguraElegidaSigueMostradaCuandoSeBorranLasDeAntes) {
    Abrir();
    Punto("-100,50");
    Punto("100,-50");
    Punto("0,80");
    Selector()->setValue(2);
    Procesar();
    // Eliminar with a window around the first point: the one picked moves down to 1.
    const auto enLienzo = [&](int x, int y) {
        return QPoint(motor().OrigenMundo().X() + x, motor().OrigenMundo().Y() - y);
    };
    Accion("MNEliminar")->trigger();
    QTest::mousePress(Lienzo(), Qt::LeftButton, {}, enLienzo(-110, 60));
    QTest::mouseRelease(Lienzo(), Qt::LeftButton, {}, enLienzo(-90, 40));
    Procesar();
    ASSERT_EQ(motor().ListaFiguras.Count(), 2);
    EXPECT_EQ(Dock()->Posicion(), 1);
    EXPECT_EQ(Selector()->value(), 1);
    EXPECT_EQ(Dock()->traza()->x1, motor().OrigenMundo().X() + 100);
    // Still picked by hand: a new shape does not take its place.
    Punto("5,5");
    EXPECT_EQ(Dock()->Posicion(), 1);
    // Deleted itself, the dock follows the last shape again.
    Accion("MNEliminar")->trigger();
    QTest::mousePress(Lienzo(), Qt::LeftButton, {}, enLienzo(90, -40));
    QTest::mouseRelease(Lienzo(), Qt::LeftButton, {}, enLienzo(110, -60));
    Procesar();
    ASSERT_EQ(motor().ListaFiguras.Count(), 2);
    EXPECT_EQ(Dock()->Posicion(), 2);
    Punto("6,6");
    EXPECT_EQ(Dock()->Posicion(), 3);
}

} // namespace
} // namespace trazalia
