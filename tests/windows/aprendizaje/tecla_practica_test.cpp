// Ctrl+Z and the other undo keys during a practice, in the window: a learner's reflex after a
// wrong click takes nothing back and ends nothing; the log says so and the practice goes on. The
// menu item Deshacer, picked on purpose, still ends it first. A recorded session replays it.

#include "windows/aprendizaje/traza_banco.h"

#include "apoyo/vigia.h"
#include "lenguaje/entrega.h"
#include "lenguaje/guion.h"
#include "windows/aprendizaje/partepractica.h"

#include <QAbstractButton>

#include <sstream>

namespace trazalia {
namespace {

class TeclaPractica : public VentanaTraza {
protected:
    void Pulsar(const char* boton) {
        Hijo<QAbstractButton>(boton)->click();
        Procesar();
    }
    const Practica& P() {
        const Practica* p = motor().UltimaPractica();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    std::string UltimaLinea() {
        const std::string& log = motor().Vista().consola.Texto();
        const auto corte = log.rfind("\r\n");
        return corte == std::string::npos ? log : log.substr(corte + 2);
    }
};

//! A replay's engine: the dialogs and the question are never asked here.
struct PuertoMudo : Puerto, guion::Respuestas {
    std::string DialogoGuardar() override { return {}; }
    std::optional<std::string> DialogoAbrir() override { return std::nullopt; }
    Respuesta PreguntarGuardar() override { return Respuesta::Cancelar; }
    void Terminar() override {}
    void EnfocarConsola() override {}
    void MostrarAyuda() override {}
    void MostrarAcerca() override {}
    void EncolarDialogo(std::optional<std::string>) override {}
    void EncolarRespuesta(Respuesta) override {}
};

TEST_F(TeclaPractica, LasTeclasDeDeshacerNoTocanLaPracticaNiElDibujo) {
    Abrir();
    Linea("0,0", "8,3");
    Pulsar("PracticaEmpezar");
    ASSERT_TRUE(motor().Practicando());
    // Step 1 right, step 2 wrong: the click a learner would like to take back.
    Teclear(QStringLiteral("1,0"));
    Teclear(QStringLiteral("2,2"));
    ASSERT_EQ(P().Paso(), 2u);
    ASSERT_EQ(P().Fallos(), 1u);
    const HuellaDibujo antes = Huella(motor());
    const std::string csv = P().Csv("2026-12-14");
    const QString estado = Hijo<QLabel>("PracticaEstado")->text();
    ASSERT_TRUE(Accion("MNDeshacer")->isEnabled()) << "the line's step: its shortcut is live";
    ASSERT_FALSE(Accion("MNRehacer")->isEnabled()) << "nothing to redo: the key reaches the filter";

    struct Caso {
        const char* nombre;
        QWidget* donde;
        QKeyCombination tecla;
        const char* linea;
    };
    const char* const deshacer = "Deshacer espera al final de la práctica (Esc la termina).";
    const char* const rehacer = "Rehacer espera al final de la práctica (Esc la termina).";
    const Caso casos[] = {
        {"Ctrl+Z en el lienzo", Lienzo(), Qt::ControlModifier | Qt::Key_Z, deshacer},
        {"Ctrl+Z en la consola", Consola(), Qt::ControlModifier | Qt::Key_Z, deshacer},
        {"Ctrl+Y en el lienzo", Lienzo(), Qt::ControlModifier | Qt::Key_Y, rehacer},
        {"Ctrl+Mayús+Z en la consola", Consola(),
         Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, rehacer},
        {"Ctrl+Z en el dock", Hijo<QWidget>("PracticaMostrar"), Qt::ControlModifier | Qt::Key_Z,
         deshacer},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.donde->setFocus();
        const int veces = Veces(c.linea);
        QTest::keyClick(c.donde, c.tecla.key(), c.tecla.keyboardModifiers());
        Procesar();
        EXPECT_TRUE(motor().Practicando());
        EXPECT_EQ(DiferenciaHuella(antes, Huella(motor())), "");
        EXPECT_EQ(P().Paso(), 2u);
        EXPECT_EQ(P().Fallos(), 1u);
        EXPECT_EQ(P().Csv("2026-12-14"), csv) << "the results Guardar resultados would write";
        EXPECT_EQ(Hijo<QLabel>("PracticaEstado")->text(), estado);
        EXPECT_EQ(Veces(c.linea), veces + 1);
        EXPECT_EQ(UltimaLinea(), "Paso 2 de 8: selecciona el píxel o introduce sus coordenadas:");
        EXPECT_TRUE(Log()->toPlainText().endsWith(QString::fromUtf8(c.linea) +
                                                  QStringLiteral("\nPaso 2 de 8: selecciona el "
                                                                 "píxel o introduce sus "
                                                                 "coordenadas:")));
    }
    EXPECT_EQ(Veces("Deshacer: Linia"), 0);
    EXPECT_EQ(Veces("Práctica anulada"), 0);

    // The practice goes on: the next answer is taken.
    Teclear(QStringLiteral("2,1"));
    EXPECT_EQ(P().Paso(), 3u);
    EXPECT_EQ(Veces("-> (2,1) ¡Bien!"), 1);

    // The menu item ends it first, then undoes the line, as documented for menu items.
    Accion("MNDeshacer")->trigger();
    Procesar();
    EXPECT_FALSE(motor().Practicando());
    EXPECT_EQ(Veces("Práctica anulada en el paso 3 de 8: 1 a la primera, 1 fallo"), 1);
    EXPECT_EQ(Veces("Deshacer: Linia"), 1);
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);

    // The session holds the keys as keys, and replays to the same log.
    const std::string sesion = ventana->grabadora().Texto();
    EXPECT_NE(sesion.find("\nkey undo\n"), std::string::npos) << sesion;
    EXPECT_NE(sesion.find("\nkey redo\n"), std::string::npos) << sesion;
    PuertoMudo puerto;
    Motor reproducido(puerto);
    std::istringstream lineas(sesion);
    for (std::string linea; std::getline(lineas, linea);) {
        const guion::LineaAnalizada leida = guion::AnalizarLinea(linea);
        ASSERT_TRUE(leida.Valida()) << linea << ": " << leida.error;
        if (!leida.evento) continue;
        // The window's own items (none of the engine's) give nothing to play.
        const guion::Entrega entregada = guion::Entregar(*leida.evento, reproducido, puerto);
        ASSERT_FALSE(entregada.fallo) << linea << ": " << guion::EnIngles(*entregada.fallo);
    }
    EXPECT_EQ(reproducido.Vista().consola.Texto(), motor().Vista().consola.Texto());
}

} // namespace
} // namespace trazalia
