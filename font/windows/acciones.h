#pragma once
//! The window's actions: one for every item of the table and one for every toolbar entry, each
//! connected to its owner by the kind of its item: the engine's items to the engine, each of the
//! window's own to the part that does it (the view, the trace dock, the application). The window
//! only places them in its menus and toolbar; no switch of items stands in between.

#include "commands/items.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QDockWidget;
class QWidget;

namespace trazalia {

class CapaPrevia;
class Motor;
class PanelLienzo;

class Acciones : public QObject {
    Q_OBJECT
public:
    //! The actions of `ventana`, built from the table: names, texts, shortcuts, ticks, and the
    //! toolbar's images and tooltips.
    explicit Acciones(QWidget& ventana);

    [[nodiscard]] QAction* De(Item item) const;
    //! Toolbar entry `indice` (1 to BotonesBarra); none for a gap between groups of buttons.
    [[nodiscard]] QAction* Boton(int indice) const;

    //! The engine's items and the toolbar's entries go to the window's handlers of the engine,
    //! which run them and then show the outcome.
    void ConectarMotor(const std::function<void(ItemMenu)>& menu,
                       const std::function<void(int)>& barra);
    //! The view's items: the lens and the grid of `panel`, and the preview.
    void ConectarVista(PanelLienzo& panel, CapaPrevia& previa);
    //! The trace's item shows and hides `traza`; closed by its own button, the dock unticks it.
    void ConectarDock(QDockWidget& traza);
    //! An item of the program's own runs `hacer`.
    void ConectarAplicacion(ItemVentana item, const std::function<void()>& hacer);

    //! Undo and redo greyed when they have nothing to take; their buttons name the step.
    void MostrarHistorial(const Motor& motor);

signals:
    //! An item of the window's own was picked, and its owner has done what it asks.
    void hecho();

private:
    //! The action of `item` runs `duenyo` (given its tick), then tells that it is done.
    void Conectar(ItemVentana item, const std::function<void(bool)>& duenyo);

    std::array<QAction*, CantidadItems> motor_{};
    std::array<QAction*, CantidadItemsVentana> ventana_{};
    std::array<QAction*, BotonesBarra> botones_{};
};

} // namespace trazalia
