#include "windows/aplicacion.h"
#include "windows/intro.h"
#include "windows/principal.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    trazalia::PrepararAplicacion(aplicacion);
    trazalia::Main principal;
    // The splash shows the main window on its second tick.
    auto* intro = new trazalia::Intro(principal);
    intro->show();
    return QApplication::exec();
}
