#pragma once
//! The one table of what the user can pick: the menu items with their names, texts and
//! shortcuts, the menus that hold them, and the toolbar entries. The window builds its menus and
//! toolbar from it, the driver reads `menu NAME` with it, and the tests walk it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace trazalia {

//! The items that the engine runs (Motor::Menu), by their names.
enum class ItemMenu : std::uint8_t {
    MNnuevo,
    MNcargar,
    MNguardar,
    MNcerrar,
    MNPunto,
    MNLinia,
    MNCircumferencia,
    MNModificar,
    MNEliminar,
    MNTraslacion,
    MNEscalar,
    MNSimetria,
    MNRotar,
    MNAnular,
    MNnetejar,
    MNayuda2,
    MNAcerca,
    MNDeshacer,
    MNRehacer,
    // Saving to the drawing's own file and the canvas as a picture.
    MNguardarActual,
    MNExportar,
};
//! How many engine items there are: one more than the last of the enumeration.
inline constexpr std::size_t CantidadItems = static_cast<std::size_t>(ItemMenu::MNExportar) + 1;

//! The items of the window alone, which the engine never hears of: the driver reads their
//! names and does nothing for them.
enum class ItemVentana : std::uint8_t {
    // The view: the lens, the pixel grid and the preview of the shape in progress.
    MNAcercar,
    MNAlejar,
    MNTamanoReal,
    MNCuadricula,
    MNVistaPrevia,
    // The trace view of a shape's rasterisation; the driver has `trace N` instead.
    MNTraza,
    // The session recorded since the start or the last document, as a script file.
    MNGuardarSesion,
    // A session script played in the window, step by step or on its own.
    MNReproducirSesion,
};
inline constexpr std::size_t CantidadItemsVentana =
    static_cast<std::size_t>(ItemVentana::MNReproducirSesion) + 1;

//! Any item of the table, the engine's or the window's.
using Item = std::variant<ItemMenu, ItemVentana>;

//! Whether a menu item holds a tick: not at all, or ticked or unticked at the start.
enum class Marcable : std::uint8_t { No, Apagada, Encendida };

//! One row of a menu: an item, or when `item` is empty a separator line ("-") or a submenu
//! that the front end fills.
struct FilaMenu {
    std::optional<Item> item = {};
    std::string_view nombre; //!< the item's `MN` name (a separator's object name)
    std::string_view texto;  //!< UTF-8, "&" before the access key
    //! The keyboard shortcuts in the portable form, "; " between two ("Ctrl++; Ctrl+="), or empty.
    std::string_view atajos = {};
    //! Whether the item can be ticked, and how it starts.
    Marcable marcable = Marcable::No;
    //! A row without item that is a submenu, filled by the front end (the recent files).
    bool submenu = false;
};

//! One menu of the menu bar.
struct MenuBarra {
    std::string_view nombre;
    std::string_view texto;
    std::span<const FilaMenu> filas;
};

//! One toolbar entry; image 0 marks a separator.
struct BotonBarra {
    int imagen;
    std::string_view texto; //!< the tooltip
    //! The item the entry picks after the cancel that every entry does first; none for the
    //! separators and for "Anular", which only cancels. An entry that undoes or redoes names
    //! its step in the tooltip: "Deshacer Rotación".
    std::optional<ItemMenu> item;
};

//! Toolbar entries are numbered 1 to 16.
inline constexpr int BotonesBarra = 16;
//! The image list of the toolbar holds twelve images, numbered from 1.
inline constexpr int ImagenesBarra = 12;

//! The menus of the menu bar, left to right.
[[nodiscard]] std::span<const MenuBarra> Menus();
//! The toolbar entries; entry i (1-based) is element i - 1.
[[nodiscard]] std::span<const BotonBarra> Botones();
//! The file of toolbar image `imagen` (1 to ImagenesBarra) among the program's pictures
//! ("punto.png"); empty for any other number.
[[nodiscard]] std::string_view NombreImagen(int imagen);
//! The row of an item; every item has one (a debug build stops on one that has not).
[[nodiscard]] const FilaMenu& FilaDe(Item item);
//! The item of a name such as "MNPunto"; nothing for an unknown name, a separator or a
//! submenu.
[[nodiscard]] std::optional<Item> ItemDeNombre(std::string_view nombre);

} // namespace trazalia
