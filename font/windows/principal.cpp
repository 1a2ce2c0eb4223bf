/*
 * Builds the main window's parts and wires them to the engine. The constructor runs its steps in
 * an order where each needs what the earlier ones made: actions, then the menus and toolbar that
 * use them, then the canvas and console, then the port's service, then the status bar, docks and
 * connections. Canvas signals and Enter in the console go to the engine, and each is followed by
 * Refrescar. The session recorder is attached after a first layout, and the window's geometry is
 * restored at start and saved only when a close is accepted.
 */
#include "windows/principal.h"

#include "windows/acciones.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/historialconsola.h"
#include "windows/imagenes.h"
#include "windows/lienzo/capaprevia.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/recientes.h"
#include "windows/sesion/docksesion.h"
#include "windows/teclas.h"
#include "windows/texto.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace trazalia {

namespace {

//! Client area of the restored window, in pixels.
constexpr QSize TamanyoNormal(935, 640);
constexpr int AltoLog = 100;
constexpr int AnchoPanel = 96;
constexpr int AnchoPanel3 = 64;

// The QSettings key read by the constructor and written by closeEvent.
const QString ClaveGeometria = QStringLiteral("ventana/geometria");

} // namespace

// A null puerto is replaced with a default PuertoVentana before motor_ is built from *puerto_;
// this works because puerto_ is declared before motor_.
Main::Main(std::unique_ptr<PuertoVentana> puerto, QWidget* parent)
    : QMainWindow(parent), puerto_(puerto ? std::move(puerto) : std::make_unique<PuertoVentana>()) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Trazalia"));
    setAcceptDrops(true);
    setWindowIcon(imagenes::Programa());
    // The toolbar's show/hide menu has no place here.
    setContextMenuPolicy(Qt::NoContextMenu);
    CrearAcciones();
    CrearMenus();
    CrearBarraHerramientas();
    CrearZonaCentral();
    // Comes after the central zone because it needs the console input, and before the docks, which
    // are given the port.
    puerto_->Servir(*this, *txtConsola_, motor_);
    CrearBarraEstado();
    CrearDocks();
    ConectarAcciones();
    // A normal-size rectangle centred on the screen's free area, which is what remains if no saved
    // geometry can be restored.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, TamanyoNormal,
                                    screen()->availableGeometry()));
    // The engine learns the canvas size before the recorder, made next, starts on that canvas.
    DisponerAntesDeMostrar();
    // The session starts on the first canvas; whatever the window does from here is in it.
    grabadora_.emplace(motor_, guion::Comienzo::UltimoDocumento);
    // The engine keeps the recorder's address; grabadora_ is declared before motor_, so it is
    // destroyed after it.
    motor_.Escuchar(&*grabadora_);
    // Where the user left the window last time; the first time, maximised.
    if (!restoreGeometry(QSettings().value(ClaveGeometria).toByteArray()))
        setWindowState(Qt::WindowMaximized);
    // Laid out again, because restoring or maximising changes the canvas size that the engine must
    // know.
    DisponerAntesDeMostrar();
}

Main::~Main() {
    // The preview layer leaves the canvas before previa_ is destroyed; the canvas, a child widget,
    // is destroyed later by the QWidget base, so it never holds a freed layer.
    lienzo_->QuitarCapa(previa_.get());
}

void Main::CrearAcciones() {
    acciones_ = new Acciones(*this);
}

void Main::CrearMenus() {
    // Each row of a menu table is an item, a submenu or a separator; a submenu row is handed to a
    // Recientes that opens a chosen path through AbrirArchivo.
    for (const MenuBarra& tabla : Menus()) {
        QMenu* menu = menuBar()->addMenu(Texto(tabla.texto));
        menu->setObjectName(Texto(tabla.nombre));
        for (const FilaMenu& fila : tabla.filas) {
            if (fila.item) {
                menu->addAction(acciones_->De(*fila.item));
            } else if (fila.submenu) {
                QMenu* submenu = menu->addMenu(Texto(fila.texto));
                submenu->setObjectName(Texto(fila.nombre));
                submenu->menuAction()->setObjectName(Texto(fila.nombre));
                recientes_ =
                    new Recientes(*submenu, [this](const QString& ruta) { AbrirArchivo(ruta); });
            } else {
                menu->addSeparator()->setObjectName(Texto(fila.nombre));
            }
        }
    }
}

void Main::CrearBarraHerramientas() {
    tbarHerr_ = addToolBar(QStringLiteral("TbarHerr"));
    tbarHerr_->setObjectName(QStringLiteral("TbarHerr"));
    tbarHerr_->setMovable(false);
    tbarHerr_->setFloatable(false);
    tbarHerr_->setIconSize(QSize(32, 32));
    tbarHerr_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Toolbar positions run from 1 to BotonesBarra; a position with no action becomes a separator.
    for (int indice = 1; indice <= BotonesBarra; ++indice) {
        if (QAction* boton = acciones_->Boton(indice))
            tbarHerr_->addAction(boton);
        else
            tbarHerr_->addSeparator();
    }
}

void Main::CrearZonaCentral() {
    auto* central = new QWidget(this);
    auto* columna = new QVBoxLayout(central);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    lienzo_ = new PanelLienzo(motor_, central);
    previa_ = std::make_unique<CapaPrevia>(motor_);
    lienzo_->AnadirCapa(previa_.get());
    // While a session plays, canvas resizes are not passed to the engine, so the played sizes
    // stay; the session dock's detenida handler sets the size afterwards.
    connect(lienzo_, &PanelLienzo::redimensionado, this, [this](QSize t) {
        if (sesion_ && sesion_->Reproduciendo()) return;
        motor_.Redimensionar(t.width(), t.height());
        Refrescar();
    });
    connect(lienzo_, &PanelLienzo::pulsado, this, [this](QPointF p) {
        motor_.Pulsar(p.x(), p.y());
        Refrescar();
    });
    connect(lienzo_, &PanelLienzo::soltado, this, [this](QPointF p) {
        motor_.Soltar(p.x(), p.y());
        // The preview forgets the pointer after a release, but not after a press.
        OlvidarPuntero();
        Refrescar();
    });
    connect(lienzo_, &PanelLienzo::movido, this, [this](QPointF p) {
        motor_.Mover(p.x(), p.y());
        previa_->Puntero(p);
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
    // The input's height is fixed to its hint, as is the log's height, so only the canvas, added
    // with stretch 1, takes the extra height.
    txtConsola_->setFixedHeight(txtConsola_->sizeHint().height());
    connect(txtConsola_, &QLineEdit::returnPressed, this, &Main::Teclear);
    historial_ = new HistorialConsola(*txtConsola_);

    columna->addWidget(lienzo_, 1);
    columna->addWidget(txtConOut_);
    columna->addWidget(txtConsola_);
    setCentralWidget(central);

    // Made last here, since it needs both the input and the actions; the undo and redo keys go to
    // Tecla, and Esc goes to Escapar.
    teclas_ = std::make_unique<Teclas>(
        *txtConsola_, *acciones_, [this](TeclaHistorial tecla) { Tecla(tecla); },
        [this] { Escapar(); });
    // Esc cancels wherever it is pressed; the filter takes the key, so that it does not travel
    // on to the window and cancel a second time.
    for (QObject* objeto : {static_cast<QObject*>(this), static_cast<QObject*>(lienzo_),
                            static_cast<QObject*>(txtConOut_), static_cast<QObject*>(txtConsola_)})
        objeto->installEventFilter(teclas_.get());
}

void Main::CrearBarraEstado() {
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
    // Starts with the canvas's magnification text and is updated on each aumentoCambiado.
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

void Main::CrearDocks() {
    // Stays hidden until its item in Ver or its toolbar button, added just below, shows it.
    traza_ = new DockTraza(motor_, *lienzo_, *puerto_, *this, this);
    addDockWidget(Qt::RightDockWidgetArea, traza_);
    traza_->hide();
    // Not one of the numbered toolbar entries: a window button after them.
    tbarHerr_->addSeparator()->setObjectName(QStringLiteral("separadorTraza"));
    tbarHerr_->addAction(acciones_->De(ItemVentana::MNTraza));
    sesion_ = new DockSesion(*this, *puerto_, this);
    addDockWidget(Qt::LeftDockWidgetArea, sesion_);
    sesion_->hide();
    // Once the session stops, the canvas is the panel's again.
    connect(sesion_, &DockSesion::detenida, this, [this] {
        // Laid out without the dock first, so that the canvas changes size once.
        if (QLayout* disposicion = layout()) disposicion->activate();
        // Resizes the engine only when the size the played session left differs from the canvas,
        // so an unchanged size costs no resize.
        if (motor_.Vista().lienzo.Ancho() != lienzo_->width() ||
            motor_.Vista().lienzo.Alto() != lienzo_->height())
            motor_.Redimensionar(lienzo_->width(), lienzo_->height());
        Refrescar();
    });
}

void Main::ConectarAcciones() {
    // Engine items go through Menu and Barra, which clear the preview's pointer, let the engine
    // act and then refresh.
    acciones_->ConectarMotor([this](ItemMenu item) { Menu(item); },
                             [this](int indice) { Barra(indice); });
    // Their keys reach the engine as keys (Teclas), their menu items as items.
    acciones_->De(ItemMenu::MNDeshacer)->installEventFilter(teclas_.get());
    acciones_->De(ItemMenu::MNRehacer)->installEventFilter(teclas_.get());
    acciones_->ConectarVista(*lienzo_, *previa_);
    acciones_->ConectarDock(*traza_);
    acciones_->ConectarAplicacion(ItemVentana::MNGuardarSesion, [this] { GuardarSesion(); });
    acciones_->ConectarAplicacion(ItemVentana::MNReproducirSesion, [this] { ReproducirSesion(); });
    // The window's own items change nothing in the engine; the views show what they did.
    connect(acciones_, &Acciones::hecho, this, [this] {
        OlvidarPuntero();
        Refrescar();
    });
}

void Main::DisponerAntesDeMostrar() {
    // Both the window's layout and the central widget's are activated, so the canvas has its real
    // size while hidden, before the engine is told that size.
    if (QLayout* disposicion = layout()) disposicion->activate();
    if (QLayout* disposicion = centralWidget()->layout()) disposicion->activate();
    motor_.Redimensionar(lienzo_->width(), lienzo_->height());
    Refrescar();
}

void Main::closeEvent(QCloseEvent* event) {
    // The engine decides whether the window may close; the geometry is saved only when it may, and
    // Refrescar runs either way to show whatever the engine did while deciding.
    if (motor_.SolicitudCierre()) {
        QSettings().setValue(ClaveGeometria, saveGeometry());
        event->accept();
    } else {
        event->ignore();
    }
    Refrescar();
}

} // namespace trazalia
