// A save onto a file that exists asks "¿Reemplazar NOMBRE?" once its final name is known (the
// extension added after the dialog closed), whatever is saved: the drawing, the picture, the
// trace's table, a practice's results, the session. No opens the dialog again on the name
// chosen; the drawing's own file is not asked about; a name the dialog itself asked about is not
// asked again. A session played in the window is asked about like the person's own saves.

#include "windows/aprendizaje/traza_banco.h"

#include "windows/combos.h"
#include "windows/puertoventana.h"
#include "windows/sesion/docksesion.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace trazalia {
namespace {

const std::string Viejo = "viejo\n";

std::string Leer(const QString& ruta) {
    std::ifstream archivo(QFile::encodeName(ruta).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

void Escribir(const QString& ruta, const std::string& texto) {
    std::ofstream(QFile::encodeName(ruta).toStdString(), std::ios::binary) << texto;
}

std::string Bytes(const QString& ruta) {
    return QFile::encodeName(ruta).toStdString();
}

class Reemplazar : public VentanaTraza {
protected:
    void SetUp() override {
        VentanaTraza::SetUp();
        ASSERT_TRUE(carpeta.isValid());
    }
    QString En(const char* nombre) {
        return QDir(carpeta.path()).filePath(QString::fromUtf8(nombre));
    }
    void AbrirArchivo(const QString& ruta) {
        ventana->AbrirArchivo(ruta);
        Procesar();
    }

    void Pulsar(const char* boton) {
        Hijo<QAbstractButton>(boton)->click();
        Procesar();
    }

    //! A way to save, and the answer its dialog gives.
    struct Guardado {
        const char* nombre;
        const char* extension;
        //! Sets what the save's dialog answers (nothing: cancelled).
        std::function<void(RespuestasFijas&, std::optional<std::string>)> responder;
        std::function<void(Reemplazar&)> guardar;
    };
    static std::vector<Guardado> Guardados() {
        return {
            {"dibujo", ".tzl",
             [](RespuestasFijas& r, std::optional<std::string> a) { r.guardar = a.value_or(""); },
             [](Reemplazar& t) { t.Accion("MNguardar")->trigger(); }},
            {"imagen", ".png",
             [](RespuestasFijas& r, std::optional<std::string> a) { r.exportar = std::move(a); },
             [](Reemplazar& t) { t.Accion("MNExportar")->trigger(); }},
            {"tabla", ".csv",
             [](RespuestasFijas& r, std::optional<std::string> a) { r.tabla = std::move(a); },
             [](Reemplazar& t) { t.Pulsar("TrazaGuardar"); }},
            {"resultados", ".csv",
             [](RespuestasFijas& r, std::optional<std::string> a) { r.resultados = std::move(a); },
             [](Reemplazar& t) { t.Pulsar("PracticaGuardar"); }},
            {"sesion", ".tzs",
             [](RespuestasFijas& r, std::optional<std::string> a) { r.sesion = std::move(a); },
             [](Reemplazar& t) { t.Accion("MNGuardarSesion")->trigger(); }},
        };
    }

    QTemporaryDir carpeta;
};

TEST_F(Reemplazar, CadaGuardadoPreguntaAntesDeReemplazarUnArchivo) {
    Abrir();
    Linea("0,0", "8,3");
    // A practice ended, so that its results can be saved.
    Pulsar("PracticaEmpezar");
    Pulsar("PracticaTerminar");
    ASSERT_TRUE(Hijo<QAbstractButton>("PracticaGuardar")->isEnabled());
    ASSERT_TRUE(Hijo<QAbstractButton>("TrazaGuardar")->isEnabled());

    for (const Guardado& g : Guardados()) {
        SCOPED_TRACE(g.nombre);
        const QString importante = En("importante") + QString::fromUtf8(g.extension);
        const std::string tecleado = Bytes(En("importante"));
        Escribir(importante, Viejo);
        respuestas->reemplazos.clear();

        // "importante", as typed: the extension comes after the dialog, and so does the
        // question. No: the dialog again, on the same name; cancelled there, nothing is written.
        g.responder(*respuestas, tecleado);
        respuestas->reemplazar = [&](const QString&) {
            g.responder(*respuestas, std::nullopt);
            return false;
        };
        const int dialogos = respuestas->dialogos;
        g.guardar(*this);
        Procesar();
        EXPECT_EQ(respuestas->reemplazos,
                  std::vector<QString>{QStringLiteral("importante") + g.extension});
        EXPECT_EQ(respuestas->dialogos, dialogos + 2);
        EXPECT_EQ(respuestas->ofrecidos.back(), tecleado) << "the dialog again, on the name";
        EXPECT_EQ(Leer(importante), Viejo);

        // No, then the name chosen again and Sí: replaced.
        g.responder(*respuestas, tecleado);
        int veces = 0;
        respuestas->reemplazar = [&](const QString&) { return ++veces == 2; };
        g.guardar(*this);
        Procesar();
        EXPECT_EQ(veces, 2);
        EXPECT_NE(Leer(importante), Viejo);
        EXPECT_TRUE(respuestas->avisos.empty());

        // A name not there yet is not asked about.
        respuestas->reemplazar = nullptr;
        respuestas->reemplazos.clear();
        const QString nuevo = En("nuevo_") + QString::fromUtf8(g.nombre);
        g.responder(*respuestas, Bytes(nuevo));
        g.guardar(*this);
        Procesar();
        EXPECT_TRUE(respuestas->reemplazos.empty());
        EXPECT_TRUE(QFileInfo::exists(nuevo + QString::fromUtf8(g.extension)));
    }
}

// The name typed with its extension is the final one: the dialog itself asked about it, except
// the drawing's, which leaves the question to the window (it sees "casa" before casa.tzl).
TEST_F(Reemplazar, ElDialogoQueYaPreguntoNoSePreguntaOtraVez) {
    Abrir();
    Linea("0,0", "8,3");
    Pulsar("PracticaEmpezar");
    Pulsar("PracticaTerminar");
    for (const Guardado& g : Guardados()) {
        SCOPED_TRACE(g.nombre);
        const QString importante = En("importante") + QString::fromUtf8(g.extension);
        Escribir(importante, Viejo);
        respuestas->reemplazos.clear();
        g.responder(*respuestas, Bytes(importante));
        g.guardar(*this);
        Procesar();
        const bool dibujo = std::string_view(g.nombre) == "dibujo";
        EXPECT_EQ(respuestas->reemplazos.size(), dibujo ? 1u : 0u);
        EXPECT_NE(Leer(importante), Viejo);
    }
    // The dialogs that ask themselves, and the one that leaves it to the window.
    const auto dibujo = Combos::CrearDialogoGuardar(ventana.get());
    EXPECT_TRUE(dibujo->testOption(QFileDialog::DontConfirmOverwrite));
    for (const auto& d :
         {Combos::CrearDialogoExportar(ventana.get()), Combos::CrearDialogoTabla(ventana.get()),
          Combos::CrearDialogoResultados(ventana.get()), Combos::CrearDialogoSesion(ventana.get())})
        EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite))
            << d->windowTitle().toStdString();
}

TEST_F(Reemplazar, ElArchivoPropioDelDibujoNoSePregunta) {
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("1,2");
    const QString casa = En("casa.tzl");
    respuestas->guardar = Bytes(En("casa"));
    Accion("MNguardar")->trigger();
    ASSERT_EQ(motor().Vista().archivo, Bytes(casa));
    // Saved as again under its own name, typed either way, and Guardar: no question.
    Teclear("3,4");
    Accion("MNguardar")->trigger();
    respuestas->guardar = Bytes(casa);
    Accion("MNguardar")->trigger();
    Teclear("5,6");
    Accion("MNguardarActual")->trigger();
    EXPECT_TRUE(respuestas->reemplazos.empty());
    EXPECT_EQ(std::stoi(Leer(casa)), 3) << "the count line: the three points";

    // Another drawing's file is not its own: saving over it asks. No, and the dialog opened
    // again is cancelled: otra.tzl stays as it was.
    const QString otra = En("otra.tzl");
    ASSERT_TRUE(QFile::copy(casa, otra));
    const std::string antes = Leer(otra);
    Accion("MNnuevo")->trigger();
    Accion("MNPunto")->trigger();
    Teclear("7,8");
    respuestas->guardar = Bytes(En("otra"));
    respuestas->reemplazar = [this](const QString&) {
        respuestas->guardar.clear();
        return false;
    };
    Accion("MNguardar")->trigger();
    EXPECT_EQ(respuestas->reemplazos, std::vector<QString>{QStringLiteral("otra.tzl")});
    EXPECT_EQ(Leer(otra), antes);
    EXPECT_EQ(motor().Vista().archivo, "");

    // Loaded, otra.tzl is the drawing's own, typed without ".tzl" too; casa.tzl is not.
    respuestas->reemplazar = nullptr;
    respuestas->reemplazos.clear();
    AbrirArchivo(otra);
    ASSERT_EQ(motor().Vista().archivo, Bytes(otra));
    Accion("MNPunto")->trigger();
    Teclear("9,9");
    respuestas->guardar = Bytes(En("otra"));
    Accion("MNguardar")->trigger();
    EXPECT_TRUE(respuestas->reemplazos.empty());
    EXPECT_EQ(std::stoi(Leer(otra)), 4);
    respuestas->guardar = Bytes(casa);
    Accion("MNguardar")->trigger();
    EXPECT_EQ(respuestas->reemplazos, std::vector<QString>{QStringLiteral("casa.tzl")});
    EXPECT_EQ(std::stoi(Leer(casa)), 4);

    // Sí to the exit question opens the dialog on the drawing's own file, casa.tzl now: Enter
    // saves there without a question.
    Teclear("10,10");
    respuestas->pregunta = Respuesta::Si;
    EXPECT_TRUE(ventana->close());
    EXPECT_EQ(respuestas->propuestas.back(), Bytes(casa));
    EXPECT_EQ(respuestas->reemplazos.size(), 1u);
    EXPECT_EQ(std::stoi(Leer(casa)), 5);
}

// A session from someone else, played in the window: its Guardar opens the dialog on the
// session's path, which exists. Enter there no longer replaces it without a word.
TEST_F(Reemplazar, UnaSesionAjenaPreguntaComoLaPersona) {
    Mostrar();
    const QString ajena = En("ajena.tzl");
    Escribir(ajena, Viejo);
    const QString guion = En("ajena.tzs");
    Escribir(guion, "resize 400 300\nmenu MNPunto\ntype 1,1\ndialog " + Bytes(ajena) +
                        "\nmenu MNguardar\n");
    respuestas->reproducir = Bytes(guion);
    Accion("MNReproducirSesion")->trigger();
    Procesar();
    // Enter on the offered name; No, and the dialog opened again is cancelled.
    respuestas->guardar = Bytes(ajena);
    respuestas->reemplazar = [this](const QString&) {
        respuestas->guardar.clear();
        return false;
    };
    const std::size_t antes = respuestas->ofrecidos.size();
    auto* siguiente = Hijo<QPushButton>("SiguienteSesion");
    for (int paso = 0; paso < 5 && !Hijo<DockSesion>("DockSesion")->Acabada(); ++paso)
        siguiente->click();
    Procesar();
    EXPECT_EQ(respuestas->reemplazos, std::vector<QString>{QStringLiteral("ajena.tzl")});
    EXPECT_EQ(respuestas->ofrecidos.size(), antes + 2);
    EXPECT_EQ(respuestas->ofrecidos.back(), Bytes(ajena)) << "the dialog again, on the name";
    EXPECT_EQ(Leer(ajena), Viejo);
}

//! Answers the modal windows as they open, one step each in order (the step runs from the event
//! loop, so that a step that opens another modal window does not stop the next one); a window
//! past the last step is cancelled. Counts every window it met.
class Persona {
public:
    explicit Persona(std::deque<std::function<void(QWidget*)>> pasos) : pasos_(std::move(pasos)) {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Mirar(); });
        reloj_.start(5);
    }
    [[nodiscard]] int Vistas() const { return vistas_; }

private:
    void Mirar() {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog is active again for a moment after the question it asked itself closes:
        // it is still the one already answered.
        if (!modal || !modal->isVisible() ||
            std::find(vistos_.begin(), vistos_.end(), modal) != vistos_.end())
            return;
        vistos_.emplace_back(modal);
        ++vistas_;
        std::function<void(QWidget*)> paso = [](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        };
        if (!pasos_.empty()) {
            paso = std::move(pasos_.front());
            pasos_.pop_front();
        }
        QMetaObject::invokeMethod(
            modal, [paso, modal] { paso(modal); }, Qt::QueuedConnection);
    }
    std::deque<std::function<void(QWidget*)>> pasos_;
    std::vector<QPointer<QWidget>> vistos_;
    QTimer reloj_;
    int vistas_ = 0;
};

//! A name typed into the dialog's line, as a person types it (selectFile leaves a line that
//! has the focus as it is).
void TeclearNombre(QFileDialog& d, const QString& ruta) {
    auto* linea = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(linea, nullptr);
    linea->setText(ruta);
}

class ReemplazoConDialogos : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt's own dialogs, which a test can answer.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        ASSERT_TRUE(carpeta.isValid());
        puerto.Servir(duenyo, duenyo, motor);
    }
    void TearDown() override { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }
    QString En(const char* nombre) const {
        return QDir(carpeta.path()).filePath(QString::fromUtf8(nombre));
    }

    QTemporaryDir carpeta;
    QWidget duenyo;
    PuertoVentana puerto;
    Motor motor{puerto};
};

// Guardar como, "importante" typed where importante.tzl is: the question comes once ".tzl" is
// added; No returns to the dialog on the same name; Sí there saves.
TEST_F(ReemplazoConDialogos, ImportanteSinExtension) {
    const QString importante = En("importante.tzl");
    Escribir(importante, Viejo);
    motor.Redimensionar(40, 30);
    motor.Menu(ItemMenu::MNPunto);
    motor.Teclear("1,1");
    QString pregunta, titulo;
    QStringList otraVez;
    bool noPorDefecto = false;
    Persona persona({
        [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            TeclearNombre(*d, En("importante"));
            static_cast<QDialog*>(d)->accept();
        },
        [&](QWidget* w) {
            auto* caja = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caja, nullptr);
            pregunta = caja->text();
            titulo = caja->windowTitle();
            noPorDefecto = caja->defaultButton() == caja->button(QMessageBox::No) &&
                           caja->escapeButton() == caja->button(QMessageBox::No);
            caja->button(QMessageBox::No)->click();
        },
        [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            otraVez = d->selectedFiles();
            static_cast<QDialog*>(d)->accept();
        },
        [&](QWidget* w) {
            auto* caja = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caja, nullptr);
            caja->button(QMessageBox::Yes)->click();
        },
    });
    motor.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(persona.Vistas(), 4);
    EXPECT_EQ(pregunta, QStringLiteral("¿Reemplazar importante.tzl?"));
    EXPECT_EQ(titulo, QStringLiteral("Trazalia"));
    EXPECT_TRUE(noPorDefecto) << "a stray Enter keeps the file";
    EXPECT_EQ(otraVez, QStringList{En("importante")});
    EXPECT_EQ(motor.Vista().archivo, Bytes(importante));
    EXPECT_NE(Leer(importante), Viejo);
}

// The table's dialog asks itself about a name typed with its extension: the port does not ask
// again.
TEST_F(ReemplazoConDialogos, UnaSolaPreguntaCuandoElDialogoYaPregunto) {
    const QString importante = En("importante.csv");
    Escribir(importante, Viejo);
    Persona persona({
        [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            TeclearNombre(*d, importante);
            static_cast<QDialog*>(d)->accept();
        },
        // The dialog's own question.
        [&](QWidget* w) {
            auto* caja = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caja, nullptr);
            caja->button(QMessageBox::Yes)->click();
        },
    });
    const auto aviso = puerto.GuardarTabla(&duenyo, [] { return std::string("a,b\r\n"); });
    EXPECT_EQ(persona.Vistas(), 2);
    EXPECT_EQ(aviso.value_or(QString()), QStringLiteral("Tabla guardada en importante.csv."));
    EXPECT_EQ(Leer(importante), "a,b\r\n");
}

} // namespace
} // namespace trazalia
