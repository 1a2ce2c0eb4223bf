// Keys: Esc cancels from every place exactly once, Enter hands the typed line to the engine.

#include "ventana_banco.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace trazalia {
namespace {

//! Counts the Esc presses that reach an object (installed last, so it sees them first).
class EspiaEsc : public QObject {
public:
    int vistas = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++vistas;
        return false;
    }
};

class EscDesde : public VentanaMain, public ::testing::WithParamInterface<const char*> {};

TEST_P(EscDesde, CancelaUnaVezYSeQuedaDondeSePulso) {
    Mostrar();
    QWidget* destino =
        std::string_view(GetParam()) == "Main" ? ventana.get() : Hijo<QWidget>(GetParam());
    ASSERT_NE(destino, nullptr);
    EspiaEsc espia;
    ventana->installEventFilter(&espia);

    Accion("MNCircumferencia")->trigger();
    Teclear("10,20"); // the circle waits for its radius
    ASSERT_EQ(Estado(), 31);
    QTest::keyClick(destino, Qt::Key_Escape);

    EXPECT_EQ(Veces("Operacion cancelada"), 1);
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);
    EXPECT_EQ(Panel(1), "");
    EXPECT_TRUE(Log()->toPlainText().endsWith("Operacion cancelada"));
    // The key does not travel on to the window once a child has taken it.
    EXPECT_EQ(espia.vistas, destino == ventana.get() ? 1 : 0);

    // Each press is one cancel: a second command, a second press, a second message.
    Accion("MNPunto")->trigger();
    QTest::keyClick(destino, Qt::Key_Escape);
    EXPECT_EQ(Veces("Operacion cancelada"), 2);
    ventana->removeEventFilter(&espia);
}

INSTANTIATE_TEST_SUITE_P(Lugares, EscDesde,
                         ::testing::Values("Main", "Lienzo", "TxtConOut", "TxtConsola"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(VentanaMain, EscEnReposoNoEscribeNada) {
    Mostrar();
    QTest::keyClick(Consola(), Qt::Key_Escape);
    EXPECT_EQ(motor().Vista().consola.Texto(), "");
}

TEST_F(VentanaMain, IntroDaLaLineaAlMotorYVaciaLaEntrada) {
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("10,20");
    ASSERT_EQ(motor().ListaFiguras.Count(), 1);
    const Figura& punto = *motor().ListaFiguras.Item(1);
    EXPECT_EQ(punto.FiguraTipo, "p");
    EXPECT_EQ(punto.FiguraPosXi, 10);
    EXPECT_EQ(punto.FiguraPosYi, 20);
    EXPECT_EQ(Consola()->text(), "");
    EXPECT_TRUE(
        Log()->toPlainText().contains("Selecciona punto o introduce coordenadas: -> (10,20)"));
    // The point is on the screen at once: world (10, 20) is canvas pixel (oX + 10, oY - 20).
    EXPECT_EQ(Lienzo()->grab().toImage().pixel(motor().OrigenMundo().X() + 10,
                                               motor().OrigenMundo().Y() - 20),
              0xFFFFFFFFu);
}

TEST_F(VentanaMain, IntroConUnaLineaMalaRespondeEnElLogYVaciaLaEntrada) {
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("hola");
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);
    EXPECT_EQ(Consola()->text(), "");
    EXPECT_EQ(Estado(), 10);
}

TEST_F(VentanaMain, LosAcentosTecleadosLleganAlMotorEnUtf8) {
    Mostrar();
    Accion("MNLinia")->trigger();
    Teclear("0,0");
    Teclear("100");
    ASSERT_EQ(Estado(), 22);
    Teclear(QString::fromUtf8("90º"));
    EXPECT_EQ(Estado(), 21);
    ASSERT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_EQ(motor().ListaFiguras.Item(1)->FiguraPosYf, 100);
}

TEST_F(VentanaMain, UnaOrdenDaElFocoALaEntrada) {
    Mostrar();
    QApplication::setActiveWindow(ventana.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    Log()->setFocus();
    ASSERT_TRUE(Log()->hasFocus());
    Accion("MNPunto")->trigger();
    EXPECT_TRUE(Consola()->hasFocus());
}

TEST_F(VentanaMain, ElLogMuestraElTextoDelMotorYSuUltimaLinea) {
    Mostrar();
    Accion("MNPunto")->trigger();
    for (int i = 0; i < 40; ++i)
        Teclear(QStringLiteral("%1,%1").arg(i));
    QString esperado = QString::fromStdString(motor().Vista().consola.Texto());
    esperado.replace("\r\n", "\n");
    EXPECT_EQ(Log()->toPlainText(), esperado);
    const QScrollBar* barra = Log()->verticalScrollBar();
    EXPECT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_TRUE(Log()->isReadOnly());
}

TEST_F(VentanaMain, ElLogSigueAlMotorTrasSuCorte) {
    Mostrar();
    Accion("MNPunto")->trigger();
    // Enough lines to pass the log's bound more than once.
    for (int i = 0; i < 1200; ++i)
        Teclear("1,1");
    ASSERT_LE(motor().Vista().consola.Caracteres(), 32100u);
    QString esperado = QString::fromStdString(motor().Vista().consola.Texto());
    esperado.replace("\r\n", "\n");
    esperado.remove('\r');
    EXPECT_EQ(Log()->toPlainText(), esperado);
    EXPECT_EQ(Log()->verticalScrollBar()->value(), Log()->verticalScrollBar()->maximum());
}

} // namespace
} // namespace trazalia
