/*
 * Builds one QAction for each table row that carries an item and one for each toolbar entry with
 * an image, all parented to the window, and keeps them in three arrays that De and Boton index.
 * The Conectar methods then wire them: engine items and toolbar indices to the callbacks given,
 * and window items through Conectar, which emits hecho after the owner acts. MostrarHistorial
 * refreshes undo and redo from the engine and can be called after every step.
 */
#include "windows/acciones.h"

#include "commands/motor.h"
#include "windows/imagenes.h"
#include "windows/lienzo/capaprevia.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/texto.h"

#include <QAction>
#include <QDockWidget>
#include <QKeySequence>

#include <string_view>

namespace trazalia {

namespace {

using V = ItemVentana;

//! The toolbar entry that picks `item`; none when no entry does.
QAction* BotonDe(const std::array<QAction*, BotonesBarra>& botones, ItemMenu item) {
    // Slot i of botones matches Botones()[i]; an entry with no item never equals `item`.
    for (std::size_t i = 0; i < botones.size(); ++i)
        if (Botones()[i].item == item) return botones[i];
    return nullptr;
}

} // namespace

Acciones::Acciones(QWidget& ventana) : QObject(&ventana) {
    for (const MenuBarra& menu : Menus()) {
        for (const FilaMenu& fila : menu.filas) {
            // Rows with no item get no action.
            if (!fila.item) continue;
            auto* accion = new QAction(Texto(fila.texto), &ventana);
            accion->setObjectName(Texto(fila.nombre));
            if (!fila.atajos.empty())
                accion->setShortcuts(
                    QKeySequence::listFromString(Texto(fila.atajos), QKeySequence::PortableText));
            // Marcable::No gives a plain action; any other value makes it checkable, ticked at the
            // start only for Encendida.
            accion->setCheckable(fila.marcable != Marcable::No);
            accion->setChecked(fila.marcable == Marcable::Encendida);
            // Undo and redo act wherever the focus is, over the console input's own text undo.
            if (fila.item == Item(ItemMenu::MNDeshacer) || fila.item == Item(ItemMenu::MNRehacer))
                accion->setShortcutContext(Qt::ApplicationShortcut);
            // Engine items go into motor_ by their enum value and window items into ventana_, the
            // same split De reads back.
            if (const auto* item = std::get_if<ItemMenu>(&*fila.item))
                motor_[static_cast<std::size_t>(*item)] = accion;
            else
                ventana_[static_cast<std::size_t>(std::get<ItemVentana>(*fila.item))] = accion;
        }
    }
    for (std::size_t i = 0; i < botones_.size(); ++i) {
        const BotonBarra& fila = Botones()[i];
        // Image 0 marks a gap between groups: its slot stays null, so Boton answers null for it.
        if (fila.imagen == 0) continue;
        auto* boton = new QAction(imagenes::Barra(fila.imagen), Texto(fila.texto), &ventana);
        boton->setToolTip(boton->text());
        // The data is the 1-based index, the numbering Boton and the table use.
        boton->setData(static_cast<int>(i + 1));
        botones_[i] = boton;
    }
    De(V::MNTraza)->setIcon(imagenes::Traza());
}

QAction* Acciones::De(Item item) const {
    if (const auto* delMotor = std::get_if<ItemMenu>(&item))
        return motor_[static_cast<std::size_t>(*delMotor)];
    return ventana_[static_cast<std::size_t>(std::get<ItemVentana>(item))];
}

QAction* Acciones::Boton(int indice) const {
    // Entries count from 1: index 1 reads botones_[0], and 0 or anything past BotonesBarra gives
    // null.
    if (indice < 1 || indice > BotonesBarra) return nullptr;
    return botones_[static_cast<std::size_t>(indice - 1)];
}

void Acciones::ConectarMotor(const std::function<void(ItemMenu)>& menu,
                             const std::function<void(int)>& barra) {
    for (std::size_t i = 0; i < motor_.size(); ++i) {
        const auto item = static_cast<ItemMenu>(i);
        // Each engine action hands `menu` its own item, captured by value in the lambda.
        connect(motor_[i], &QAction::triggered, this, [menu, item] { menu(item); });
    }
    for (int indice = 1; indice <= BotonesBarra; ++indice) {
        // Gaps give null from Boton and are left unconnected.
        if (QAction* boton = Boton(indice))
            connect(boton, &QAction::triggered, this, [barra, indice] { barra(indice); });
    }
}

void Acciones::Conectar(ItemVentana item, const std::function<void(bool)>& duenyo) {
    // The triggered flag is the action's tick after the click; an action that is not checkable
    // passes false.
    connect(De(item), &QAction::triggered, this, [this, duenyo](bool marcado) {
        duenyo(marcado);
        emit hecho();
    });
}

void Acciones::ConectarVista(PanelLienzo& panel, CapaPrevia& previa) {
    Conectar(V::MNAcercar, [&panel](bool) { panel.Acercar(); });
    Conectar(V::MNAlejar, [&panel](bool) { panel.Alejar(); });
    Conectar(V::MNTamanoReal, [&panel](bool) { panel.TamanoReal(); });
    Conectar(V::MNCuadricula, [&panel](bool marcado) { panel.MostrarRejilla(marcado); });
    Conectar(V::MNVistaPrevia, [&panel, &previa](bool marcado) {
        previa.Activar(marcado);
        panel.update();
    });
}

void Acciones::ConectarAplicacion(ItemVentana item, const std::function<void()>& hacer) {
    Conectar(item, [hacer](bool) { hacer(); });
}

void Acciones::ConectarDock(QDockWidget& traza) {
    QAction* ver = De(V::MNTraza);
    // Two-way tie: ticking the action shows the dock, and the dock's own toggle action unticks the
    // action when the dock closes; setChecked emits toggled only when the tick changes, so the
    // pair settles.
    connect(ver, &QAction::toggled, &traza, &QWidget::setVisible);
    connect(traza.toggleViewAction(), &QAction::toggled, ver, &QAction::setChecked);
    // A tick toggles before the trigger: the dock is shown or hidden by then.
    connect(ver, &QAction::triggered, this, &Acciones::hecho);
}

void Acciones::MostrarHistorial(const Motor& motor) {
    // Greys the menu action and, when a toolbar entry picks the same item, that button too, then
    // rewrites its tooltip.
    const auto mostrar = [this](ItemMenu item, bool puede, std::string_view paso) {
        De(item)->setEnabled(puede);
        QAction* boton = BotonDe(botones_, item);
        if (!boton) return;
        boton->setEnabled(puede);
        // The tooltip names the step: "Deshacer Rotación".
        QString consejo = Texto(FilaDe(item).texto).remove(QLatin1Char('&'));
        if (puede) consejo += QLatin1Char(' ') + Texto(paso);
        boton->setToolTip(consejo);
    };
    mostrar(ItemMenu::MNDeshacer, motor.PuedeDeshacer(), motor.NombreDeshacer());
    mostrar(ItemMenu::MNRehacer, motor.PuedeRehacer(), motor.NombreRehacer());
}

} // namespace trazalia
