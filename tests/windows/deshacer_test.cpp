// Undo and redo in the window: the menu items greyed while they have nothing to take, the
// shortcuts from the canvas and from the console input, the toolbar buttons and their tooltips.

#include "ventana_banco.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace trazalia {
namespace {

// Boton numbers the toolbar's actions from 1, so Boton(15) is the bar's 15th action, the undo one
// in these tests, and Boton(16) the redo one.
class Deshacer : public VentanaMain {
protected:
    QAction* Boton(int indice) { return Barra()->actions()[indice - 1]; }

    void DibujarPunto() {
        Accion("MNPunto")->trigger();
        Teclear("10,20");
        ASSERT_EQ(motor().ListaFiguras.Count(), 1);
    }
};

// Both are disabled on an empty history. Tooltips and log lines carry the name of the step that
// would be taken, e.g. "Deshacer Punto".
TEST_F(Deshacer, ItemsAndButtonsAreGreyedUntilThereIsSomethingToTake) {
    Mostrar();
    EXPECT_FALSE(Accion("MNDeshacer")->isEnabled());
    EXPECT_FALSE(Accion("MNRehacer")->isEnabled());
    EXPECT_FALSE(Boton(15)->isEnabled());
    EXPECT_EQ(Boton(15)->toolTip(), "Deshacer");

    DibujarPunto();
    EXPECT_TRUE(Accion("MNDeshacer")->isEnabled());
    EXPECT_FALSE(Accion("MNRehacer")->isEnabled());
    EXPECT_EQ(Boton(15)->toolTip(), "Deshacer Punto");
    EXPECT_EQ(Boton(16)->toolTip(), "Rehacer");

    Accion("MNDeshacer")->trigger();
    EXPECT_FALSE(Accion("MNDeshacer")->isEnabled());
    EXPECT_TRUE(Accion("MNRehacer")->isEnabled());
    EXPECT_TRUE(Boton(16)->isEnabled());
    EXPECT_EQ(Boton(16)->toolTip(), "Rehacer Punto");
    EXPECT_TRUE(Log()->toPlainText().endsWith("Deshacer: Punto"));
}

// Ctrl+Z while the point command is still active both cancels it and undoes the point.
// Ctrl+Shift+Z is a second redo key beside Ctrl+Y, and the panel ends empty.
TEST_F(Deshacer, ShortcutsWorkFromTheCanvas) {
    Mostrar();
    DibujarPunto();
    Lienzo()->setFocus();
    QTest::keyClick(Lienzo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);
    EXPECT_EQ(Veces("Operacion cancelada"), 1) << "the point command was in progress";
    EXPECT_EQ(Veces("Deshacer: Punto"), 1);
    QTest::keyClick(Lienzo(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_EQ(Veces("Rehacer: Punto"), 1);
    QTest::keyClick(Lienzo(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Lienzo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Veces("Rehacer: Punto"), 2);
    EXPECT_EQ(Panel(1), "");
}

// With the focus in the input, Ctrl+Z goes to the drawing rather than to the line edit's own text
// undo, and the typed "5,5" is not touched.
TEST_F(Deshacer, TheDrawingsUndoWinsOverTheInputsTextUndo) {
    Mostrar();
    DibujarPunto();
    Consola()->setFocus();
    QTest::keyClicks(Consola(), "5,5");
    QTest::keyClick(Consola(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);
    EXPECT_EQ(Veces("Deshacer: Punto"), 1);
    EXPECT_EQ(Consola()->text(), "5,5") << "the typed text stays";
    QTest::keyClick(Consola(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Veces("Rehacer: Punto"), 1);
    QTest::keyClick(Consola(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Consola(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Veces("Rehacer: Punto"), 2);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
    // Other keys still edit the input.
    QTest::keyClick(Consola(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Consola(), Qt::Key_Backspace);
    EXPECT_EQ(Consola()->text(), "");
}

TEST_F(Deshacer, WithNothingToTakeTheKeysStillBelongToTheDrawing) {
    Mostrar();
    // A line entered and gone from the input: the input's own undo would bring it back.
    Teclear("hola");
    ASSERT_EQ(Consola()->text(), "");
    ASSERT_FALSE(Accion("MNDeshacer")->isEnabled());
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* mensaje;
    };
    const Caso casos[] = {
        {Qt::Key_Z, Qt::ControlModifier, "Nada que deshacer"},
        {Qt::Key_Y, Qt::ControlModifier, "Nada que rehacer"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Nada que rehacer"},
    };
    // Each of the three keys is sent from the console input and then from the canvas. Every press
    // must add one "Nada que ..." message and leave the input empty.
    for (QWidget* foco : {static_cast<QWidget*>(Consola()), Lienzo()}) {
        foco->setFocus();
        for (const Caso& c : casos) {
            const int antes = Veces(c.mensaje);
            QTest::keyClick(foco, c.tecla, c.modificadores);
            EXPECT_EQ(Veces(c.mensaje), antes + 1)
                << foco->objectName().toStdString() << " " << c.mensaje;
            EXPECT_EQ(Consola()->text(), "") << c.mensaje;
        }
    }
    // Typed text stays as it is, undo or not.
    QTest::keyClicks(Consola(), "5,5");
    QTest::keyClick(Consola(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Consola()->text(), "5,5");
    // One "Nada que deshacer" from each widget in the loop, plus this last Ctrl+Z, gives 3.
    EXPECT_EQ(Veces("Nada que deshacer"), 3);
}

TEST_F(Deshacer, TheInputsMenuOffersNoUndoOfItsOwn) {
    Mostrar();
    Teclear("hola");
    QTest::keyClicks(Consola(), "1,2");
    Consola()->selectAll();
    // With the clipboard cleared, Pegar must show grey.
    QApplication::clipboard()->clear();
    QStringList entradas;
    // The menu may run its own event loop: it is read and closed from within it.
    QTimer::singleShot(0, Consola(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* accion : menu->actions()) {
            if (accion->isSeparator()) continue;
            // Keeps the text before the tab, which drops any shortcut shown, removes the &
            // mnemonic markers, and tags disabled entries " (gris)".
            QString texto = accion->text().section(QLatin1Char('\t'), 0, 0);
            entradas << texto.remove(QLatin1Char('&')) +
                            (accion->isEnabled() ? QString() : QStringLiteral(" (gris)"));
        }
        menu->close();
    });
    const QPoint punto(5, 5);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, Consola()->mapToGlobal(punto));
    QApplication::sendEvent(Consola(), &evento);
    Procesar();
    // The list holds no undo or redo entries of the input's own.
    EXPECT_EQ(entradas,
              QStringList({"Cortar", "Copiar", "Pegar (gris)", "Borrar", "Seleccionar todo"}))
        << entradas.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(Consola()->text(), "1,2");
}

// With Rotar in progress, the undo button first cancels it and then undoes the point, leaving
// state 0; the redo button brings the point back.
TEST_F(Deshacer, ToolbarButtonsCancelThenUndoAndRedo) {
    Mostrar();
    DibujarPunto();
    Accion("MNRotar")->trigger();
    QTest::mouseClick(Barra()->widgetForAction(Boton(15)), Qt::LeftButton);
    EXPECT_EQ(Veces("Operacion cancelada"), 1);
    EXPECT_EQ(Veces("Deshacer: Punto"), 1);
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(Panel(1), "");
    QTest::mouseClick(Barra()->widgetForAction(Boton(16)), Qt::LeftButton);
    EXPECT_EQ(Veces("Rehacer: Punto"), 1);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
}

} // namespace
} // namespace trazalia
