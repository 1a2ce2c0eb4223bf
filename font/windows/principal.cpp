#include "windows/principal.h"

#include "files/documento.h"
#include "windows/ayuda.h"
#include "windows/docktraza.h"
#include "windows/frmabout.h"
#include "windows/imagenes.h"
#include "windows/panellienzo.h"
#include "windows/rutas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>
#include <span>

namespace trazalia {

namespace {

//! One row of a menu: an item, or a separator line when `item` is empty. `atajos` are the
//! item's keyboard shortcuts in portable text, "; " between two; a `marcada` item can be ticked
//! and starts ticked.
struct FilaMenu {
    std::optional<ItemMenu> item;
    const char* nombre;
    const char* texto;
    const char* atajos = nullptr;
    bool marcada = false;
};

struct TablaMenu {
    const char* nombre;
    const char* texto;
    std::span<const FilaMenu> filas;
};

using I = ItemMenu;

constexpr FilaMenu FilasArchivo[] = {
    {I::MNnuevo, "MNnuevo", "&Nuevo"},
    {I::MNcargar, "MNcargar", "&Cargar"},
    {I::MNguardar, "MNguardar", "&Guardar como..."},
    {std::nullopt, "separador", "-"},
    {I::MNcerrar, "MNcerrar", "&Cerrar"},
};
constexpr FilaMenu FilasHerramientas[] = {
    {I::MNPunto, "MNPunto", "&Punto"},
    {I::MNLinia, "MNLinia", "&Linia"},
    {I::MNCircumferencia, "MNCircumferencia", "&Circunferencia"},
    {std::nullopt, "separador2", "-"},
    {I::MNModificar, "MNModificar", "&Modificar"},
    {I::MNEliminar, "MNEliminar", "&Eliminar"},
    {std::nullopt, "separador3", "-"},
    {I::MNTraslacion, "MNTraslacion", "&Translación"},
    {I::MNEscalar, "MNEscalar", "&Escalar"},
    {I::MNSimetria, "MNSimetria", "&Simetria"},
    {I::MNRotar, "MNRotar", "&Rotar"},
    {std::nullopt, "separador4", "-"},
    {I::MNAnular, "MNAnular", "&Anular"},
    {I::MNnetejar, "MNnetejar", "L&impiar todo"},
};
constexpr FilaMenu FilasVer[] = {
    {I::MNAcercar, "MNAcercar", "&Acercar", "Ctrl++; Ctrl+="},
    {I::MNAlejar, "MNAlejar", "A&lejar", "Ctrl+-"},
    {I::MNTamanoReal, "MNTamanoReal", "&Tamaño real", "Ctrl+0"},
    {std::nullopt, "separadorVer", "-"},
    {I::MNCuadricula, "MNCuadricula", "&Cuadrícula de píxeles", nullptr, true},
};
constexpr FilaMenu FilasAyuda[] = {
    {I::MNayuda2, "MNayuda2", "&Ayuda"},
    {I::MNAcerca, "MNAcerca", "Acerca &de..."},
};
constexpr TablaMenu Menus[] = {
    {"MNarchivo", "&Archivo", FilasArchivo},
    {"MNherramientas", "&Herramientas", FilasHerramientas},
    {"MNver", "&Ver", FilasVer},
    {"MNayuda", "&Ayuda", FilasAyuda},
};

//! One toolbar entry, by its 1-based index; image 0 marks a separator.
struct FilaBarra {
    int imagen;
    const char* texto;
};
constexpr FilaBarra Botones[BotonesBarra] = {
    {1, "Punto"},          // 1
    {2, "Linia"},          // 2
    {3, "Circunferencia"}, // 3
    {0, nullptr},          // 4
    {5, "Modificar"},      // 5
    {4, "Eliminar"},       // 6
    {0, nullptr},          // 7
    {0, nullptr},          // 8
    {6, "Translación"},    // 9
    {7, "Escalar"},        // 10
    {8, "Simetria"},       // 11
    {9, "Rotar"},          // 12
    {0, nullptr},          // 13
    {10, "Anular"},        // 14
};

//! Client area of the restored window, in pixels.
constexpr QSize TamanyoNormal(935, 640);
constexpr int AltoLog = 100;
constexpr int AnchoPanel = 96;
constexpr int AnchoPanel3 = 64;

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

//! The log as the box shows it: the engine breaks lines with CR LF.
QString TextoLog(const std::string& texto) {
    QString log = Texto(texto);
    log.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    log.remove(QLatin1Char('\r'));
    return log;
}

} // namespace

Main::Main(std::unique_ptr<Respuestas> respuestas, QWidget* parent)
    : QMainWindow(parent),
      respuestas_(respuestas ? std::move(respuestas) : std::make_unique<RespuestasDialogos>()) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Trazalia"));
    setWindowIcon(imagenes::Programa());
    // The toolbar's show/hide menu has no place here.
    setContextMenuPolicy(Qt::NoContextMenu);
    createActions();
    createMenus();
    createToolBar();
    createCentralWidget();
    createStatusBar();
    createDocks();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, TamanyoNormal,
                                    screen()->availableGeometry()));
    DisponerAntesDeMostrar();
    setWindowState(Qt::WindowMaximized);
}

Main::~Main() = default;

void Main::createActions() {
    for (const TablaMenu& menu : Menus) {
        for (const FilaMenu& fila : menu.filas) {
            if (!fila.item) continue;
            auto* accion = new QAction(QString::fromUtf8(fila.texto), this);
            accion->setObjectName(QString::fromUtf8(fila.nombre));
            if (fila.atajos)
                accion->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(fila.atajos),
                                                                  QKeySequence::PortableText));
            accion->setCheckable(fila.marcada);
            accion->setChecked(fila.marcada);
            const ItemMenu item = *fila.item;
            connect(accion, &QAction::triggered, this, [this, item] { Menu(item); });
            acciones_[static_cast<std::size_t>(item)] = accion;
        }
    }
}

void Main::createMenus() {
    for (const TablaMenu& tabla : Menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(tabla.texto));
        menu->setObjectName(QString::fromUtf8(tabla.nombre));
        for (const FilaMenu& fila : tabla.filas) {
            if (fila.item) {
                menu->addAction(acciones_[static_cast<std::size_t>(*fila.item)]);
            } else {
                menu->addSeparator()->setObjectName(QString::fromUtf8(fila.nombre));
            }
        }
    }
}

void Main::createToolBar() {
    tbarHerr_ = addToolBar(QStringLiteral("TbarHerr"));
    tbarHerr_->setObjectName(QStringLiteral("TbarHerr"));
    tbarHerr_->setMovable(false);
    tbarHerr_->setFloatable(false);
    tbarHerr_->setIconSize(QSize(32, 32));
    tbarHerr_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int indice = 1; indice <= BotonesBarra; ++indice) {
        const FilaBarra& fila = Botones[indice - 1];
        if (fila.imagen == 0) {
            tbarHerr_->addSeparator();
            continue;
        }
        QAction* boton =
            tbarHerr_->addAction(imagenes::Barra(fila.imagen), QString::fromUtf8(fila.texto));
        boton->setToolTip(boton->text());
        boton->setData(indice);
        connect(boton, &QAction::triggered, this, [this, indice] { Barra(indice); });
    }
}

void Main::createCentralWidget() {
    auto* central = new QWidget(this);
    auto* columna = new QVBoxLayout(central);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    lienzo_ = new PanelLienzo(motor_, central);
    connect(lienzo_, &PanelLienzo::redimensionado, this, [this](QSize t) {
        motor_.Redimensionar(t.width(), t.height());
        Refrescar();
    });
    // A click that picks a shape for the trace is the dock's, press and release alike.
    connect(lienzo_, &PanelLienzo::pulsado, this, [this](QPointF p) {
        if (!traza_->Pulsado(p)) motor_.Press(p.x(), p.y());
        Refrescar();
    });
    connect(lienzo_, &PanelLienzo::soltado, this, [this](QPointF p) {
        if (!traza_->Soltado()) motor_.Release(p.x(), p.y());
        Refrescar();
    });
    connect(lienzo_, &PanelLienzo::movido, this, [this](QPointF p) {
        motor_.Move(p.x(), p.y());
        Refrescar();
    });

    txtConOut_ = new QPlainTextEdit(central);
    txtConOut_->setObjectName(QStringLiteral("TxtConOut"));
    txtConOut_->setReadOnly(true);
    txtConOut_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtConOut_->setFocusPolicy(Qt::StrongFocus);
    txtConOut_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtConOut_->setFixedHeight(AltoLog);

    txtConsola_ = new QLineEdit(central);
    txtConsola_->setObjectName(QStringLiteral("TxtConsola"));
    txtConsola_->setFixedHeight(txtConsola_->sizeHint().height());
    connect(txtConsola_, &QLineEdit::returnPressed, this, &Main::Enter);

    columna->addWidget(lienzo_, 1);
    columna->addWidget(txtConOut_);
    columna->addWidget(txtConsola_);
    setCentralWidget(central);

    // Esc cancels wherever it is pressed; the filter takes the key, so that it does not travel
    // on to the window and cancel a second time.
    for (QObject* objeto : {static_cast<QObject*>(this), static_cast<QObject*>(lienzo_),
                            static_cast<QObject*>(txtConOut_), static_cast<QObject*>(txtConsola_)})
        objeto->installEventFilter(this);
}

void Main::createStatusBar() {
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatBar"));
    barra->setSizeGripEnabled(false);
    panel1_ = new QLabel(barra);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setMinimumWidth(AnchoPanel);
    // A long text is cut, it never widens the window.
    panel1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panel2_ = new QLabel(barra);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setFixedWidth(AnchoPanel);
    panel3_ = new QLabel(lienzo_->TextoAumento(), barra);
    panel3_->setObjectName(QStringLiteral("Panel3"));
    panel3_->setFixedWidth(AnchoPanel3);
    panel3_->setAlignment(Qt::AlignCenter);
    for (QLabel* panel : {panel1_, panel2_, panel3_})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barra->addPermanentWidget(panel1_, 1);
    barra->addPermanentWidget(panel2_, 0);
    barra->addPermanentWidget(panel3_, 0);
    connect(lienzo_, &PanelLienzo::aumentoCambiado, panel3_,
            [this] { panel3_->setText(lienzo_->TextoAumento()); });
}

void Main::createDocks() {
    traza_ = new DockTraza(motor_, *lienzo_, this);
    addDockWidget(Qt::RightDockWidgetArea, traza_);
    traza_->hide();
    QAction* ver = traza_->toggleViewAction();
    ver->setIcon(imagenes::Traza());
    if (auto* menuVer = menuBar()->findChild<QMenu*>(QStringLiteral("MNver"))) {
        menuVer->addSeparator()->setObjectName(QStringLiteral("separadorTraza"));
        menuVer->addAction(ver);
    }
    tbarHerr_->addSeparator()->setObjectName(QStringLiteral("separadorTraza"));
    tbarHerr_->addAction(ver);
}

void Main::DisponerAntesDeMostrar() {
    if (QLayout* disposicion = layout()) disposicion->activate();
    if (QLayout* disposicion = centralWidget()->layout()) disposicion->activate();
    motor_.Redimensionar(lienzo_->width(), lienzo_->height());
    Refrescar();
}

void Main::Refrescar() {
    if (motor_.consola.Version() != versionLog_) {
        versionLog_ = motor_.consola.Version();
        txtConOut_->setPlainText(TextoLog(motor_.consola.Texto()));
        txtConOut_->moveCursor(QTextCursor::End);
        txtConOut_->ensureCursorVisible();
        txtConOut_->verticalScrollBar()->setValue(txtConOut_->verticalScrollBar()->maximum());
    }
    panel1_->setText(Texto(motor_.status1));
    panel2_->setText(Texto(motor_.status2));
    lienzo_->update();
    if (traza_) traza_->Actualizar();
}

void Main::Menu(ItemMenu item) {
    // The view items are the lens's; the engine does nothing for them.
    lienzo_->Orden(item, acciones_[static_cast<std::size_t>(item)]->isChecked());
    motor_.Menu(item);
    Refrescar();
}

void Main::Barra(int indice) {
    motor_.Toolbar(indice);
    Refrescar();
}

void Main::Enter() {
    motor_.Enter(txtConsola_->text().toStdString());
    txtConsola_->clear();
    Refrescar();
}

void Main::closeEvent(QCloseEvent* event) {
    if (motor_.SolicitudCierre()) {
        event->accept();
    } else {
        event->ignore();
    }
    Refrescar();
}

bool Main::eventFilter(QObject* objeto, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // While a shape is being picked for the trace, Esc only ends the picking.
        if (!traza_->Escape()) motor_.Esc();
        Refrescar();
        return true;
    }
    return QMainWindow::eventFilter(objeto, event);
}

QString Main::RutaAyuda() {
    return Rutas::CarpetaDatos() + QStringLiteral("/utilizacion.html");
}

void Main::AbrirArchivo(const QString& ruta) {
    CargarRuta(motor_, QFile::encodeName(ruta).toStdString());
    Refrescar();
}

std::string Main::DialogoGuardar() {
    return respuestas_->DialogoGuardar(this);
}

std::string Main::DialogoAbrir() {
    return respuestas_->DialogoAbrir(this);
}

Respuesta Main::PreguntarGuardar() {
    return respuestas_->PreguntarGuardar(this);
}

void Main::Terminar() {
    // Splash, help and about are windows of this one; each goes, shown or hidden.
    for (QWidget* hija : findChildren<QWidget*>()) {
        if (hija->isWindow()) hija->close();
    }
    // Within the close request this does nothing more: the window is closing already.
    close();
    QCoreApplication::quit();
}

void Main::EnfocarConsola() {
    txtConsola_->setFocus(Qt::OtherFocusReason);
}

void Main::MostrarAyuda() {
    if (!ayuda_) ayuda_ = new Ayuda(this);
    ayuda_->Mostrar(RutaAyuda());
}

void Main::MostrarAcerca() {
    if (!acerca_) acerca_ = new frmAbout(this);
    acerca_->show();
    acerca_->raise();
    acerca_->activateWindow();
}

} // namespace trazalia
