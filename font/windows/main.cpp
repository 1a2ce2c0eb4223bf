#include "windows/aplicacion.h"
#include "windows/intro.h"
#include "windows/ordenes.h"
#include "windows/principal.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

QStringList Argumentos(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    return argumentos;
}

void Escribir(std::FILE* salida, const QString& texto) {
    std::fputs(texto.toLocal8Bit().constData(), salida);
}

//! A command line that is not understood: the reason and the usage, exit status 2.
int MalUso(const QString& motivo) {
    Escribir(stderr, QStringLiteral("trazalia: %1\n").arg(motivo) + trazalia::TextoUsoVentana());
    return 2;
}

//! The file named on the command line is opened once the splash has given way to the main
//! window, so that the user sees what became of it.
class AbrirAlMostrar : public QObject {
public:
    AbrirAlMostrar(trazalia::Main& principal, QString ruta)
        : QObject(&principal), principal_(principal), ruta_(std::move(ruta)) {
        principal.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* event) override {
        if (objeto == &principal_ && event->type() == QEvent::Show) {
            principal_.removeEventFilter(this);
            QTimer::singleShot(0, &principal_, [this] { principal_.AbrirArchivo(ruta_); });
        }
        return false;
    }

private:
    trazalia::Main& principal_;
    QString ruta_;
};

} // namespace

int main(int argc, char* argv[]) {
    // The command line is read before Qt opens a display, so that help, version and a wrong
    // line are answered also where there is none.
    const trazalia::Ordenes previas =
        trazalia::LeerOrdenes(trazalia::SinOpcionesDeQt(Argumentos(argc, argv)));
    if (previas.ayuda || previas.version) {
        Escribir(stdout,
                 previas.ayuda ? trazalia::TextoUsoVentana() : trazalia::TextoVersionVentana());
        return 0;
    }
    if (!previas.error.isEmpty()) return MalUso(previas.error);
    QApplication aplicacion(argc, argv);
    // What is left once Qt has taken its own options: an option of another platform than the
    // one running (-display away from X11) is still unknown here.
    const trazalia::Ordenes ordenes = trazalia::LeerOrdenes(QApplication::arguments().mid(1));
    if (!ordenes.error.isEmpty()) return MalUso(ordenes.error);
    trazalia::PrepararAplicacion(aplicacion);
    trazalia::Main principal;
    if (ordenes.archivo) new AbrirAlMostrar(principal, *ordenes.archivo);
    // The splash shows the main window on its second tick.
    auto* intro = new trazalia::Intro(principal);
    intro->show();
    return QApplication::exec();
}
