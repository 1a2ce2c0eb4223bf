// The console input: Up and Down through the lines typed before (a practice's answers left
// out), the degree sign, and the forms of the present step as grey placeholder text.

#include "ventana_banco.h"
#include "windows/aprendizaje/traza_banco.h"

#include "windows/historialconsola.h"

#include <QAbstractButton>

namespace trazalia {
namespace {

class LineaConsola : public VentanaMain {
protected:
    void Tecla(Qt::Key tecla) { QTest::keyClick(Consola(), tecla); }
};

TEST_F(LineaConsola, UpAndDownWalkTheLinesLikeAShell) {
    Mostrar();
    Teclear("10,20");
    Teclear("hola");
    Teclear("hola"); // the same line twice is one entry
    Teclear("   ");  // a blank line is none
    QTest::keyClicks(Consola(), "a medias");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Consola()->text(), "hola");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Consola()->text(), "10,20");
    Tecla(Qt::Key_Up); // the oldest stays
    EXPECT_EQ(Consola()->text(), "10,20");
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Consola()->text(), "hola");
    Tecla(Qt::Key_Down); // below the newest: what was being written
    EXPECT_EQ(Consola()->text(), "a medias");
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Consola()->text(), "a medias");
    // A line brought back and entered goes to the engine as typed.
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Veces("Comando no reconocido"), 3);
    EXPECT_EQ(Consola()->text(), "");
    // Letters, digits, Backspace and the arrows across the line keep their usual work.
    QTest::keyClicks(Consola(), "12a");
    Tecla(Qt::Key_Backspace);
    Tecla(Qt::Key_Left);
    QTest::keyClicks(Consola(), "x");
    EXPECT_EQ(Consola()->text(), "1x2");
}

TEST_F(LineaConsola, EarlierSessionsAreKeptUpToAHundredLines) {
    for (int i = 0; i < HistorialConsola::Guardadas + 5; ++i)
        Teclear(QString::number(i));
    NuevaVentana();
    Mostrar();
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Consola()->text(), QString::number(HistorialConsola::Guardadas + 4));
    for (int i = 0; i < 200; ++i)
        Tecla(Qt::Key_Up);
    EXPECT_EQ(Consola()->text(), "5");
}

class ConsolaPractica : public VentanaTraza {};

TEST_F(ConsolaPractica, PracticeAnswersStayOutOfTheHistory) {
    Abrir();
    Linea("0,0", "2,0");
    Teclear("hola");
    Hijo<QAbstractButton>("PracticaEmpezar")->click();
    Procesar();
    ASSERT_TRUE(motor().Practicando());
    // A wrong pixel, then the two right ones: the last answer ends the practice.
    Teclear("5,5");
    Teclear("1,0");
    QTest::keyClick(Consola(), Qt::Key_Up);
    EXPECT_EQ(Consola()->text(), "hola") << "while the practice runs";
    Consola()->setText(QString());
    Teclear("2,0");
    ASSERT_FALSE(motor().Practicando());
    for (const char* linea : {"hola", "2,0", "0,0"}) {
        QTest::keyClick(Consola(), Qt::Key_Up);
        EXPECT_EQ(Consola()->text(), linea);
    }
    // The commands after the practice go in as before.
    QTest::keyClick(Consola(), Qt::Key_Down);
    QTest::keyClick(Consola(), Qt::Key_Down);
    QTest::keyClick(Consola(), Qt::Key_Down);
    Teclear("adios");
    QTest::keyClick(Consola(), Qt::Key_Up);
    EXPECT_EQ(Consola()->text(), "adios");
}

TEST_F(LineaConsola, DegreeSignClosesALineByAngle) {
    Mostrar();
    Accion("MNLinia")->trigger();
    Teclear("0,0");
    Teclear("30");
    Teclear(QString::fromUtf8("90\xC2\xB0"));
    ASSERT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_EQ(motor().ListaFiguras.Item(1)->FiguraPosXf, 0);
    EXPECT_EQ(motor().ListaFiguras.Item(1)->FiguraPosYf, 30);
}

TEST_F(LineaConsola, PlaceholderShowsTheFormsOfTheStep) {
    Mostrar();
    EXPECT_EQ(Consola()->placeholderText(), "");
    Accion("MNLinia")->trigger();
    EXPECT_EQ(Consola()->placeholderText(), "x,y");
    Teclear("0,0");
    EXPECT_EQ(Consola()->placeholderText(), "x,y   $dx,$dy   longitud");
    Accion("MNCircumferencia")->trigger();
    Teclear("0,0");
    EXPECT_EQ(Consola()->placeholderText(), "x,y   radio");
    QTest::keyClick(Consola(), Qt::Key_Escape);
    EXPECT_EQ(Consola()->placeholderText(), "");
}

} // namespace
} // namespace trazalia
