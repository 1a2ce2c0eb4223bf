#pragma once
// The main window with the trace dock at hand, and shapes drawn by typing: what the tests of the
// dock and of its parts share.

#include "windows/ventana_banco.h"

#include "windows/aprendizaje/docktraza.h"
#include "windows/lienzo/panellienzo.h"

namespace trazalia {

class VentanaTraza : public VentanaMain {
protected:
    //! Shows the window and opens the dock as the menu does.
    void Abrir() {
        Mostrar();
        Accion("MNTraza")->trigger();
        Procesar();
        ASSERT_TRUE(Dock()->isVisible());
    }
    DockTraza* Dock() { return Hijo<DockTraza>("Traza"); }
    PanelLienzo* Vista() { return Hijo<PanelLienzo>("Lienzo"); }
    //! A line by its typed ends; the command then waits for the next one.
    void Linea(const char* desde, const char* hasta) {
        Accion("MNLinia")->trigger();
        Teclear(QString::fromUtf8(desde));
        Teclear(QString::fromUtf8(hasta));
        motor().Esc();
        Procesar();
    }
    //! A circle by its typed centre and radius; the command then waits for the next one.
    void Circulo(const char* centro, const char* radio) {
        Accion("MNCircumferencia")->trigger();
        Teclear(QString::fromUtf8(centro));
        Teclear(QString::fromUtf8(radio));
        motor().Esc();
        Procesar();
    }
};

} // namespace trazalia
