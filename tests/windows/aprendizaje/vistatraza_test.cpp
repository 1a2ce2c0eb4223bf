// What the trace shows as a person sees it: a jump between steps repaints every square whose
// shade it changes, the table's columns hold the numbers of a large shape whole, and the words
// of a tie leave the next pixels of the walk in sight.

#include "windows/aprendizaje/traza_banco.h"

#include "windows/aprendizaje/docktraza.h"
#include "windows/lienzo/panellienzo.h"

#include <QCheckBox>
#include <QPaintEvent>
#include <QPainter>
#include <QSlider>
#include <QTableView>

#include <cstddef>
#include <functional>

namespace trazalia {
namespace {

//! The regions of `widget` repainted while it lives.
class Repintados : public QObject {
public:
    explicit Repintados(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~Repintados() override { widget_->removeEventFilter(this); }
    Repintados(const Repintados&) = delete;
    Repintados& operator=(const Repintados&) = delete;
    QRegion region;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == widget_ && evento->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(evento)->region();
        return false;
    }

private:
    QWidget* widget_;
};

class VistaTraza : public VentanaTraza {
protected:
    void Pulsar(const char* boton) {
        Hijo<QAbstractButton>(boton)->click();
        Procesar();
    }
    QTableView* Tabla() { return Hijo<QTableView>("TrazaTabla"); }
    QImage Foto() {
        Procesar();
        return Lienzo()->grab().toImage();
    }
    //! The middle of the square of canvas pixel (x, y) in the panel.
    QPoint Centro(std::int64_t x, std::int64_t y) {
        const int m = Vista()->lente().Aumento();
        return {static_cast<int>(Vista()->lente().VistaX(static_cast<int>(x))) + m / 2,
                static_cast<int>(Vista()->lente().VistaY(static_cast<int>(y))) + m / 2};
    }
    //! Clicks the table's row, as a person does.
    void ClicFila(int fila) {
        const QModelIndex indice = Tabla()->model()->index(fila, 0);
        Tabla()->scrollTo(indice);
        QTest::mouseClick(Tabla()->viewport(), Qt::LeftButton, {},
                          Tabla()->visualRect(indice).center());
        Procesar();
    }
};

TEST_F(VistaTraza, UnSaltoEntrePasosRepintaCadaPasoQueCambia) {
    Abrir();
    Linea("0,0", "8,3");
    Hijo<QCheckBox>("TrazaCurva")->setChecked(false);
    Pulsar("TrazaCentrar");
    ASSERT_GE(Vista()->lente().Aumento(), 16);
    for (int i = 0; i < 6; ++i)
        Pulsar("TrazaSiguiente");
    ASSERT_EQ(Dock()->PasoActual(), 6u);

    // What the screen holds: the picture last painted, where each change repaints only the
    // region it asks for.
    QImage pantalla = Foto();
    struct Salto {
        const char* como;
        std::function<void()> saltar;
        std::size_t paso;
    };
    const Salto saltos[] = {
        {"la fila 1", [&] { ClicFila(1); }, 1},
        {"el último paso", [&] { Pulsar("TrazaUltimo"); }, 8},
        {"el deslizador", [&] { Hijo<QSlider>("TrazaDeslizador")->setValue(3); }, 3},
        {"el primer paso", [&] { Pulsar("TrazaPrimero"); }, 0},
        {"la fila 7", [&] { ClicFila(7); }, 7},
    };
    for (const Salto& s : saltos) {
        SCOPED_TRACE(s.como);
        QRegion repintada;
        {
            const Repintados repintados(Lienzo());
            s.saltar();
            Procesar();
            repintada = repintados.region;
        }
        ASSERT_EQ(Dock()->PasoActual(), s.paso);
        const QImage entera = Foto();
        {
            QPainter pintor(&pantalla);
            pintor.setClipRegion(repintada);
            pintor.drawImage(0, 0, entera);
        }
        // Every pixel of the line shows as a whole repaint shows it.
        const Traza& traza = *Dock()->traza();
        for (std::size_t paso = 0; paso < traza.pasos.size(); ++paso)
            for (const PixelTraza& p : traza.PixelesDe(paso))
                EXPECT_EQ(QColor(pantalla.pixel(Centro(p.x, p.y))).name().toStdString(),
                          QColor(entera.pixel(Centro(p.x, p.y))).name().toStdString())
                    << "paso " << paso;
    }
}

TEST_F(VistaTraza, LasColumnasCabenLosNumerosDeUnaFiguraGrande) {
    Abrir();
    Circulo("0,0", "31999");
    QTableView* tabla = Tabla();
    const QAbstractItemModel* modelo = tabla->model();
    ASSERT_EQ(modelo->rowCount(), 22628);
    // No cell is cut: each column is as wide as the view's own measure of every cell in it.
    // The last one, the pixels' lists, stretches to the table's edge as for any shape.
    for (int columna = 0; columna + 1 < modelo->columnCount(); ++columna) {
        int ancho = 0, fila = 0;
        for (int f = 0; f < modelo->rowCount(); ++f) {
            const int w = tabla->sizeHintForIndex(modelo->index(f, columna)).width();
            if (w > ancho) {
                ancho = w;
                fila = f;
            }
        }
        EXPECT_GE(tabla->columnWidth(columna), ancho)
            << "column " << modelo->headerData(columna, Qt::Horizontal).toString().toStdString()
            << ", row " << fila << ": "
            << modelo->index(fila, columna).data().toString().toStdString();
    }
}

TEST_F(VistaTraza, LasPalabrasDelEmpateDejanVerLosPixelesSiguientes) {
    Abrir();
    // A canvas wide enough for the words on the right of the candidates, where they used to go.
    ventana->resize(1600, 900);
    Procesar();
    // e runs −2, 4, −6, 0, ...: step 4 is a tie, and the walk goes on to the right and up.
    Linea("0,0", "8,3");
    Hijo<QCheckBox>("TrazaCurva")->setChecked(false);
    Dock()->IrA(4);
    Pulsar("TrazaCentrar");
    ASSERT_GE(Vista()->lente().Aumento(), 16);
    ASSERT_TRUE(Dock()->Porque().Decision()->Empate());
    const QImage foto = Foto();
    const Traza& traza = *Dock()->traza();
    for (std::size_t paso = 5; paso < traza.pasos.size(); ++paso)
        for (const PixelTraza& p : traza.PixelesDe(paso))
            EXPECT_EQ(QColor(foto.pixel(Centro(p.x, p.y))).name().toStdString(), "#ffffff")
                << "paso " << paso << " is the line's own white";
    // The words are there all the same, on their red ground.
    int rojos = 0;
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) {
            const QColor c(foto.pixel(x, y));
            rojos += c.red() > 100 && c.red() < 220 && c.green() < 40 ? 1 : 0;
        }
    EXPECT_GT(rojos, 2000);
}

} // namespace
} // namespace trazalia
