// What a panel asks of the engine goes one way: an event handed to the window's Peticiones.
// With a Peticiones that only writes down what it is asked, the trace dock's practice and the
// session dock ask, and the engine is never touched by a panel itself.

#include "windows/peticiones.h"

#include "commands/motor.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/puertoventana.h"
#include "windows/sesion/docksesion.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace trazalia {
namespace {

struct Anotadas final : Peticiones {
    std::vector<guion::Evento> pedidas;
    guion::Entrega Pedir(const guion::Evento& evento) override {
        pedidas.push_back(evento);
        return {true, std::nullopt};
    }
};

class PeticionesDePaneles : public ::testing::Test {
protected:
    PeticionesDePaneles() : motor(puerto), panel(motor) {
        panel.resize(400, 300);
        motor.Redimensionar(400, 300);
        motor.Menu(ItemMenu::MNLinia);
        motor.Teclear("0,0");
        motor.Teclear("10,5");
        motor.Esc();
    }
    QPushButton* Boton(QWidget& dueno, const char* nombre) {
        auto* boton = dueno.findChild<QPushButton*>(QString::fromUtf8(nombre));
        EXPECT_NE(boton, nullptr) << nombre;
        return boton;
    }

    PuertoVentana puerto;
    Motor motor;
    PanelLienzo panel;
    Anotadas anotadas;
};

using Practica = EvPractica::Accion;

TEST_F(PeticionesDePaneles, LaPracticaPideEmpezarMostrarYTerminarSinTocarElMotor) {
    DockTraza dock(motor, panel, puerto, anotadas);
    dock.show();
    dock.Actualizar();
    Boton(dock, "PracticaEmpezar")->click();
    ASSERT_EQ(anotadas.pedidas.size(), 1u);
    EXPECT_EQ(anotadas.pedidas[0], guion::Evento(EvPractica{Practica::Empezar, 1, false}));
    EXPECT_FALSE(motor.Practicando()) << "only the window runs what a panel asks";

    // Once the engine practises, Mostrar and Terminar are asked the same way, and so is the
    // end that closing the dock brings.
    ASSERT_TRUE(motor.Practicar(1, false));
    dock.Actualizar();
    Boton(dock, "PracticaMostrar")->click();
    Boton(dock, "PracticaTerminar")->click();
    dock.close();
    QCoreApplication::processEvents();
    ASSERT_EQ(anotadas.pedidas.size(), 4u);
    EXPECT_EQ(anotadas.pedidas[1], guion::Evento(EvPractica{Practica::Mostrar}));
    EXPECT_EQ(anotadas.pedidas[2], guion::Evento(EvPractica{Practica::Terminar}));
    EXPECT_EQ(anotadas.pedidas[3], guion::Evento(EvPractica{Practica::Terminar}));
    EXPECT_TRUE(motor.Practicando());
}

TEST_F(PeticionesDePaneles, ElReproductorPideCadaLineaQueJuegaYNadaMas) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("s.tzs"));
    std::ofstream(QFile::encodeName(ruta).toStdString(), std::ios::binary)
        << "menu MNPunto\ndump\n# the point\ntype 1,1\nclose\n";
    DockSesion dock(anotadas, puerto);
    ASSERT_TRUE(dock.Cargar(ruta));
    while (!dock.Acabada())
        dock.Siguiente();
    const std::vector<guion::Evento> esperadas = {guion::EvMenu{ItemMenu::MNnuevo},
                                                  guion::EvMenu{ItemMenu::MNPunto},
                                                  guion::EvTeclear{"1,1"}};
    EXPECT_EQ(anotadas.pedidas, esperadas);
    EXPECT_EQ(motor.ListaFiguras.Count(), 1) << "the dock never reaches the engine itself";
}

} // namespace
} // namespace trazalia
