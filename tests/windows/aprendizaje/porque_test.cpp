// Why a step of the trace chose its pixel, and another algorithm beside the program's own: the
// decision drawn over the magnified canvas (the tie included), table rows and canvas pixels
// choosing each other, and "Comparar con" with its measures, its overlay, its own table and CSV.

#include "windows/aprendizaje/traza_banco.h"

#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/comparacion.h"
#include "aprendizaje/recorrido_texto.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/aprendizaje/partecomparacion.h"
#include "windows/lienzo/panellienzo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdint>
#include <vector>

namespace trazalia {
namespace {

class Porque : public VentanaTraza {
protected:
    QTableView* Tabla(const char* nombre = "TrazaTabla") { return Hijo<QTableView>(nombre); }
    QComboBox* Opciones() { return Hijo<QComboBox>("CompararCon"); }
    void Pulsar(const char* boton) { Hijo<QAbstractButton>(boton)->click(); }
    //! The canvas pixel of world pixel (x, y).
    QPoint EnLienzo(std::int64_t x, std::int64_t y) {
        return {static_cast<int>(motor().OrigenMundo().X() + x),
                static_cast<int>(motor().OrigenMundo().Y() - y)};
    }
    //! Where the square of canvas pixel p starts in the panel.
    QPoint Cuadro(QPoint p) {
        return {static_cast<int>(Vista()->lente().VistaX(p.x())),
                static_cast<int>(Vista()->lente().VistaY(p.y()))};
    }
    //! The colour at the middle of the square of canvas pixel p, as the panel shows it.
    QColor Centro(const QImage& imagen, QPoint p) {
        const int m = Vista()->lente().Aumento();
        return QColor(imagen.pixel(Cuadro(p) + QPoint(m / 2, m / 2)));
    }
    QImage Foto() {
        Procesar();
        return Lienzo()->grab().toImage();
    }
    //! Clicks the table's row, as a person does.
    void ClicFila(QTableView* tabla, int fila) {
        const QModelIndex indice = tabla->model()->index(fila, 0);
        tabla->scrollTo(indice);
        QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {},
                          tabla->visualRect(indice).center());
        Procesar();
    }
    //! The label's text without its markup.
    static QString Llano(const QString& html) {
        QTextDocument documento;
        documento.setHtml(html);
        return documento.toPlainText();
    }
};

TEST_F(Porque, UnClicEnUnaFilaResaltaSusPixelesYUnClicEnUnPixelEligeSuFila) {
    Abrir();
    Linea("0,0", "8,3");
    Hijo<QCheckBox>("TrazaCurva")->setChecked(false);
    Pulsar("TrazaCentrar");
    ASSERT_GE(Vista()->lente().Aumento(), 16);

    // Step 6 lights (6, 2); before the click it is plain white, after it coloured.
    const QPoint sexto = EnLienzo(6, 2);
    EXPECT_EQ(Centro(Foto(), sexto), QColor(Qt::white));
    ClicFila(Tabla(), 6);
    EXPECT_EQ(Dock()->PasoActual(), 6u);
    EXPECT_NE(Centro(Foto(), sexto), QColor(Qt::white));

    // "Elegir paso": a click on the square of (2, 1) chooses step 2, and picking goes on.
    const std::string log = motor().Vista().consola.Texto();
    Pulsar("TrazaElegirPaso");
    ASSERT_TRUE(Dock()->EligiendoPaso());
    QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, Cuadro(EnLienzo(2, 1)) + QPoint(3, 3));
    Procesar();
    EXPECT_EQ(Dock()->PasoActual(), 2u);
    EXPECT_EQ(Tabla()->currentIndex().row(), 2);
    EXPECT_TRUE(Dock()->EligiendoPaso());
    // A pixel of no step chooses nothing; the command in progress never hears of either click.
    QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, Cuadro(EnLienzo(2, 3)) + QPoint(3, 3));
    Procesar();
    EXPECT_EQ(Dock()->PasoActual(), 2u);
    EXPECT_EQ(motor().Vista().consola.Texto(), log);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);

    // Picking a shape takes the canvas's clicks over, and Esc ends either picking.
    Pulsar("TrazaElegir");
    EXPECT_TRUE(Dock()->Eligiendo());
    EXPECT_FALSE(Dock()->EligiendoPaso());
    EXPECT_FALSE(Hijo<QPushButton>("TrazaElegirPaso")->isChecked());
    Pulsar("TrazaElegirPaso");
    EXPECT_FALSE(Dock()->Eligiendo());
    QTest::keyClick(Lienzo(), Qt::Key_Escape);
    EXPECT_FALSE(Dock()->EligiendoPaso());
    EXPECT_FALSE(Hijo<QPushButton>("TrazaElegirPaso")->isChecked());
}

TEST_F(Porque, LaVistaDelPorqueMarcaElEmpateConSuRegla) {
    Abrir();
    // e runs −2, 4, −6, 0, ...: at step 4 the true line passes through the midpoint of (4, 1)
    // and (4, 2), at y = 1.5.
    Linea("0,0", "8,3");
    Dock()->IrA(4);
    Pulsar("TrazaCentrar");
    const int m = Vista()->lente().Aumento();
    ASSERT_GE(m, 16);
    const auto decision = Dock()->Porque().Decision();
    ASSERT_TRUE(decision.has_value());
    EXPECT_TRUE(decision->Empate());
    const QPoint abajo = EnLienzo(4, 1), arriba = EnLienzo(4, 2);
    EXPECT_EQ(decision->candidatos[0], (DecisionPaso::Candidato{abajo.x(), abajo.y()}));
    EXPECT_EQ(decision->candidatos[1], (DecisionPaso::Candidato{arriba.x(), arriba.y()}));
    EXPECT_EQ(decision->elegido, 1u) << "e ≥ 0 steps along both axes";
    ASSERT_TRUE(decision->puntoMedio.has_value());
    EXPECT_EQ((*decision->puntoMedio)[0], abajo.x() + 0.5);
    EXPECT_EQ((*decision->puntoMedio)[1], static_cast<double>(abajo.y()));
    EXPECT_EQ(Dock()->Porque().Rotulo(4),
              QStringList({"e = 0: empate", "regla: con e ≥ 0 se avanza en x y en y"}));
    // The words under the table say the same.
    const QString explicacion = Hijo<QLabel>("TrazaExplicacion")->text();
    EXPECT_TRUE(explicacion.contains("e = 0. Como e ≥ 0, se avanza en x y en y"))
        << explicacion.toStdString();

    // The picture: the chosen square filled green, the other only outlined, the midpoint in
    // the middle between them, the words on a red ground beside them; nothing in the canvas.
    const std::vector<std::uint32_t> pixeles(motor().Vista().lienzo.Pixeles().begin(),
                                             motor().Vista().lienzo.Pixeles().end());
    const QImage foto = Foto();
    const QColor elegido = Centro(foto, arriba), otro = Centro(foto, abajo);
    EXPECT_GT(elegido.green(), elegido.red()) << elegido.name().toStdString();
    EXPECT_GT(elegido.green(), elegido.blue()) << elegido.name().toStdString();
    EXPECT_EQ(otro, QColor::fromRgb(Lienzo::PixelFondo)) << "a candidate not chosen stays empty";
    const QColor medio(foto.pixel(Cuadro(abajo) + QPoint(m / 2, 0)));
    EXPECT_GT(medio.red(), 200) << medio.name().toStdString();
    EXPECT_GT(medio.blue(), 150) << medio.name().toStdString();
    // The ground of the words is a darker red than the axes'.
    int rojos = 0;
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) {
            const QColor c(foto.pixel(x, y));
            rojos += c.red() > 100 && c.red() < 220 && c.green() < 40 ? 1 : 0;
        }
    EXPECT_GT(rojos, 2000) << "the tie's words on their red ground";
    EXPECT_TRUE((std::vector<std::uint32_t>(motor().Vista().lienzo.Pixeles().begin(),
                                            motor().Vista().lienzo.Pixeles().end()) == pixeles));

    // A step that is not a tie carries its sign; the first pixel decides nothing.
    EXPECT_EQ(Dock()->Porque().Rotulo(3), QStringList({"e = -6 < 0"}));
    EXPECT_EQ(Dock()->Porque().Rotulo(2), QStringList({"e = 4 > 0"}));
    EXPECT_TRUE(Dock()->Porque().Rotulo(0).isEmpty());
    // Going to another step repaints the words of both.
    EXPECT_FALSE(Dock()->Porque().Region(Vista()->lente(), 4).isEmpty());
}

TEST_F(Porque, LaVistaDelPorqueDeUnaCircunferencia) {
    Abrir();
    Circulo("0,0", "10");
    // Step 4: u = 4 from the row w = 10, d = 13 > 0, one row nearer the centre: (4, 9), drawn
    // where the explanation's words put it, up and right of the centre.
    Dock()->IrA(4);
    const auto d = Dock()->Porque().Decision();
    ASSERT_TRUE(d.has_value());
    const QPoint mismaFila = EnLienzo(4, 10), masCerca = EnLienzo(4, 9);
    EXPECT_EQ(d->candidatos[0], (DecisionPaso::Candidato{mismaFila.x(), mismaFila.y()}));
    EXPECT_EQ(d->candidatos[1], (DecisionPaso::Candidato{masCerca.x(), masCerca.y()}));
    EXPECT_EQ(d->elegido, 1u);
    EXPECT_FALSE(d->puntoMedio.has_value());
    EXPECT_EQ(Dock()->Porque().Rotulo(4), QStringList({"d = 13 > 0"}));
    const QString explicacion = Hijo<QLabel>("TrazaExplicacion")->text();
    EXPECT_TRUE(explicacion.contains("candidatos: (4, 10), en la misma fila, y (4, 9)"))
        << explicacion.toStdString();
    EXPECT_TRUE(explicacion.contains("se elige (4, 9)")) << explicacion.toStdString();
    // A circle whose copy up and right of the centre lies off the canvas shows its decision at
    // a copy the canvas holds: at step 100 its lowest arc crosses the canvas near (100, −99).
    Circulo("0,4900", "5000");
    Dock()->IrA(100);
    const auto lejos = Dock()->Porque().Decision();
    ASSERT_TRUE(lejos.has_value());
    const auto& elegido = lejos->candidatos[lejos->elegido];
    EXPECT_TRUE(elegido.x >= 0 && elegido.y >= 0 && elegido.x < motor().Vista().lienzo.Ancho() &&
                elegido.y < motor().Vista().lienzo.Alto())
        << elegido.x << "," << elegido.y;
    // The axis pixels decide nothing.
    Dock()->IrA(0);
    EXPECT_FALSE(Dock()->Porque().Decision().has_value());
}

TEST_F(Porque, CompararConMuestraLasMedidasYLosPixelesEncima) {
    Abrir();
    Linea("0,0", "8,3");
    const auto opciones = [&] {
        QStringList claves;
        for (int i = 0; i < Opciones()->count(); ++i)
            claves << Opciones()->itemData(i).toString();
        return claves;
    };
    EXPECT_EQ(opciones(), QStringList({"", "dda", "wu", "supercubierta"}));
    EXPECT_EQ(Opciones()->itemText(0), "Ninguno");
    EXPECT_FALSE(Hijo<QWidget>("CompararDetalle")->isVisible());
    Pulsar("TrazaCentrar");
    const std::vector<std::uint32_t> pixeles(motor().Vista().lienzo.Pixeles().begin(),
                                             motor().Vista().lienzo.Pixeles().end());
    const QImage sola = Foto();

    const auto origenAntes = motor().OrigenMundo();
    const QSize tamanyo = Vista()->size();
    Opciones()->setCurrentIndex(Opciones()->findData("wu"));
    Procesar();
    // The dock keeps its size, and so does the window: the canvas and its origin stay.
    ASSERT_EQ(Vista()->size(), tamanyo);
    ASSERT_EQ(motor().OrigenMundo().X(), origenAntes.X());
    ASSERT_EQ(motor().OrigenMundo().Y(), origenAntes.Y());
    const auto& datos = Dock()->Comparacion().Datos();
    ASSERT_NE(datos, nullptr);
    // The numbers are the engine's comparison of the two walks, as the driver gives it.
    const Figura& figura = *motor().ListaFiguras.Item(1);
    const Comparacion esperada = Comparar(figura, RecorridoPropio(figura),
                                          Recorrer(*BuscarAlgoritmo("wu", figura.Tipo()), figura));
    EXPECT_EQ(datos->comparacion.soloOtros, esperada.soloOtros);
    EXPECT_EQ(datos->comparacion.otros.pixeles, esperada.otros.pixeles);
    const QString medidas = Llano(Hijo<QLabel>("CompararMedidas")->text());
    EXPECT_TRUE(Hijo<QWidget>("CompararDetalle")->isVisible());
    EXPECT_TRUE(medidas.contains("Línea de Wu (suavizada)")) << medidas.toStdString();
    const auto cuantos =
        QRegularExpression(QStringLiteral("Píxeles\\s+(\\d+)\\s+(\\d+)")).match(medidas);
    ASSERT_TRUE(cuantos.hasMatch()) << medidas.toStdString();
    EXPECT_EQ(cuantos.captured(1), "9");
    EXPECT_EQ(cuantos.captured(2), QString::number(esperada.otros.pixeles));
    EXPECT_TRUE(medidas.contains(QString::number(esperada.otros.distanciaMaxima, 'f', 3)));
    EXPECT_TRUE(medidas.contains("Media ponderada por la intensidad"));
    EXPECT_TRUE(medidas.contains("Operaciones en coma flotante por paso"));
    EXPECT_EQ(Hijo<QLabel>("CompararMedidas")->text(), TextoMedidas(*datos));

    // Over the canvas: (1, 1) is only Wu's (0.375), (1, 0) both; a pixel off the line stays as
    // it was. The canvas itself keeps the program's own drawing.
    const QImage encima = Foto();
    const QPoint soloWu = EnLienzo(1, 1), ambos = EnLienzo(1, 0), lejos = EnLienzo(1, 3);
    EXPECT_EQ(Centro(sola, soloWu), QColor::fromRgb(Lienzo::PixelFondo));
    EXPECT_NE(Centro(encima, soloWu), Centro(sola, soloWu));
    EXPECT_GT(Centro(encima, soloWu).blue(), Centro(encima, soloWu).green());
    EXPECT_NE(Centro(encima, ambos), Centro(sola, ambos));
    EXPECT_EQ(Centro(encima, lejos), Centro(sola, lejos));
    // Its outline is red: only Wu lights it.
    const QColor borde(encima.pixel(Cuadro(soloWu) + QPoint(1, Vista()->lente().Aumento() / 2)));
    EXPECT_GT(borde.red(), 200) << borde.name().toStdString();
    EXPECT_TRUE((std::vector<std::uint32_t>(motor().Vista().lienzo.Pixeles().begin(),
                                            motor().Vista().lienzo.Pixeles().end()) == pixeles));

    // "Ninguno" takes it all away.
    Opciones()->setCurrentIndex(0);
    Procesar();
    EXPECT_EQ(Dock()->Comparacion().Datos(), nullptr);
    EXPECT_EQ(Foto(), sola);
}

TEST_F(Porque, ElCirculoDelPuntoMedioEnciendeLosMismosPixeles) {
    Abrir();
    Circulo("0,0", "10");
    ASSERT_EQ(Opciones()->count(), 2);
    Opciones()->setCurrentIndex(1);
    Procesar();
    const auto& datos = Dock()->Comparacion().Datos();
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(datos->comparacion.soloPropios.empty());
    EXPECT_TRUE(datos->comparacion.soloOtros.empty());
    const QString nota = Hijo<QLabel>("CompararNota")->text();
    EXPECT_TRUE(nota.contains("Los dos encienden los mismos píxeles.")) << nota.toStdString();
    EXPECT_TRUE(nota.contains("el del programa sigue mientras x < cx + R / 1.4142 y da 8 pasos"))
        << nota.toStdString();
    EXPECT_TRUE(nota.contains("el del punto medio sigue mientras u < v y da 7 pasos"))
        << nota.toStdString();
    // Its own table: the textbook's p, −9, −6, −1, 6, −3, 8, 5.
    QTableView* tabla = Tabla("CompararTabla");
    ASSERT_EQ(tabla->model()->rowCount(), 8);
    EXPECT_EQ(tabla->model()->headerData(3, Qt::Horizontal).toString(), "p");
    QStringList p;
    for (int fila = 1; fila < 8; ++fila)
        p << tabla->model()->index(fila, 3).data().toString();
    EXPECT_EQ(p, QStringList({"-9", "-6", "-1", "6", "-3", "8", "5"}));

    // The shape changes: the comparison follows it; a line offers the line algorithms.
    Linea("0,0", "8,3");
    EXPECT_EQ(Opciones()->currentIndex(), 0);
    EXPECT_EQ(Dock()->Comparacion().Datos(), nullptr);
}

TEST_F(Porque, LaTablaDelOtroAlgoritmoSePasaYSeGuardaEnCsv) {
    Abrir();
    Linea("0,0", "8,3");
    Dock()->Comparacion().Comparar("dda");
    Procesar();
    QTableView* tabla = Tabla("CompararTabla");
    const auto celda = [&](int fila, int columna) {
        return tabla->model()->index(fila, columna).data().toString();
    };
    ASSERT_EQ(tabla->model()->rowCount(), 9);
    EXPECT_EQ(tabla->model()->headerData(1, Qt::Horizontal).toString(), "x");
    EXPECT_EQ(tabla->model()->headerData(2, Qt::Horizontal).toString(), "y");
    // DDA's running y before rounding: 3/8 per column.
    EXPECT_EQ(celda(1, 2), "0.375");
    EXPECT_EQ(celda(4, 2), "1.5");
    EXPECT_EQ(celda(4, 3), "(4, 2)") << "1.5 rounds half to even";

    // Stepped like the program's own, by its player and by its rows; the program's step stays.
    const std::size_t propio = Dock()->PasoActual();
    Pulsar("CompararSiguiente");
    Pulsar("CompararSiguiente");
    EXPECT_EQ(Dock()->Comparacion().PasoActual(), 2u);
    EXPECT_EQ(tabla->currentIndex().row(), 2);
    ClicFila(tabla, 5);
    EXPECT_EQ(Dock()->Comparacion().PasoActual(), 5u);
    EXPECT_EQ(Dock()->PasoActual(), propio);

    // Its CSV through the window's one dialog object.
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    respuestas->tabla = carpeta.filePath("dda").toStdString();
    Pulsar("CompararGuardar");
    EXPECT_EQ(respuestas->dialogos, 1);
    QFile archivo(carpeta.filePath("dda.csv"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray csv = archivo.readAll();
    EXPECT_EQ(csv.toStdString(), RecorridoCsv(Dock()->Comparacion().Datos()->otro));
    EXPECT_TRUE(csv.startsWith("Paso,x,y,Píxeles\r\n0,0,0,\"(0, 0)\"\r\n1,1,0.375,\"(1, 0)\"\r\n"))
        << csv.toStdString();
    EXPECT_EQ(Hijo<QLabel>("CompararAviso")->text(), "Tabla guardada en dda.csv.");

    // Wu's table gives each pixel's intensity.
    Dock()->Comparacion().Comparar("wu");
    Procesar();
    EXPECT_EQ(Hijo<QLabel>("CompararAviso")->text(), "") << "said of the DDA table";
    const int columnas = tabla->model()->columnCount();
    EXPECT_EQ(tabla->model()->headerData(columnas - 1, Qt::Horizontal).toString(), "Intensidades");
    respuestas->tabla = carpeta.filePath("wu.csv").toStdString();
    Pulsar("CompararGuardar");
    QFile wu(carpeta.filePath("wu.csv"));
    ASSERT_TRUE(wu.open(QIODevice::ReadOnly));
    const QByteArray texto = wu.readAll();
    EXPECT_TRUE(texto.contains("\"(1, 0) (1, 1)\",0.625 0.375\r\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("\"(4, 1) (4, 2)\",0.5 0.5\r\n")) << texto.toStdString();
}

} // namespace
} // namespace trazalia
