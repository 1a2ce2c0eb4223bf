#pragma once
// A canvas panel and a trace dock on their own over one shape, shown on the platform at hand:
// what the dock's benchmarks measure, without the rest of the window.

#include "dibujos.h"
#include "sinpeticiones.h"

#include "commands/motor.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/puertoventana.h"

#include <QApplication>

#include <memory>

namespace trazalia::banco {

struct VistaDock {
    explicit VistaDock(const Figura& figura) {
        static int argc = 1;
        static char nombre[] = "trazalia_bench";
        static char* argv[] = {nombre, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        panel = std::make_unique<PanelLienzo>(motor);
        panel->resize(AnchoLienzo, AltoLienzo);
        panel->show();
        motor.Redimensionar(panel->width(), panel->height());
        motor.AnadirFigura(std::make_shared<Figura>(figura));
        motor.Redibujar();
        dock = std::make_unique<DockTraza>(motor, *panel, puerto, peticiones);
        dock->show();
    }

    //! Nothing here asks a person: the port only stands where the window has one.
    PuertoVentana puerto;
    SinPeticiones peticiones;
    Motor motor{puerto};
    std::unique_ptr<PanelLienzo> panel;
    std::unique_ptr<DockTraza> dock;
};

} // namespace trazalia::banco
