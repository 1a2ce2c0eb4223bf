/*
 * Builds the item table's JSON text by hand: TablaJson walks every menu of Menus() and every entry
 * of Botones(), writing each row through AnadirFila and each toolbar entry through AnadirBoton,
 * while the json helpers quote names and strings. A comma goes before every element but the first,
 * tracked by a flag for menus and rows and by the running index for buttons.
 */
#include "web/tabla.h"

#include "commands/items.h"
#include "lenguaje/json.h"

#include <variant>

namespace trazalia::web {

namespace {

using guion::AnadirCadenaJson;
using guion::AnadirMiembro;

void AnadirBool(std::string& s, std::string_view clave, bool valor) {
    AnadirCadenaJson(s, clave);
    s += valor ? ": true" : ": false";
}

void AnadirFila(std::string& s, const FilaMenu& fila) {
    s += '{';
    AnadirMiembro(s, "nombre", fila.nombre);
    s += ", ";
    AnadirMiembro(s, "texto", fila.texto);
    s += ", ";
    AnadirMiembro(s, "atajos", fila.atajos);
    s += ", ";
    AnadirMiembro(s, "marcable", static_cast<std::int64_t>(fila.marcable));
    s += ", ";
    // A row with neither an item nor a submenu is written as a separator line.
    AnadirBool(s, "separador", !fila.item && !fila.submenu);
    s += ", ";
    AnadirBool(s, "submenu", fila.submenu);
    s += ", ";
    // True only for a row whose item is an engine item (ItemMenu); window items, submenus and
    // separators give false.
    AnadirBool(s, "motor", fila.item && std::holds_alternative<ItemMenu>(*fila.item));
    s += '}';
}

void AnadirBoton(std::string& s, int indice, const BotonBarra& boton) {
    s += '{';
    AnadirMiembro(s, "indice", indice);
    s += ", ";
    AnadirMiembro(s, "imagen", NombreImagen(boton.imagen));
    s += ", ";
    AnadirMiembro(s, "texto", boton.texto);
    s += ", ";
    // An entry with no item, such as Anular, gets an empty "item" string.
    AnadirMiembro(s, "item", boton.item ? FilaDe(*boton.item).nombre : std::string_view());
    s += '}';
}

} // namespace

std::string TablaJson() {
    std::string s = "{\"menus\": [";
    bool primero = true;
    for (const MenuBarra& menu : Menus()) {
        if (!primero) s += ", ";
        primero = false;
        s += '{';
        AnadirMiembro(s, "nombre", menu.nombre);
        s += ", ";
        AnadirMiembro(s, "texto", menu.texto);
        s += ", \"filas\": [";
        bool primeraFila = true;
        for (const FilaMenu& fila : menu.filas) {
            if (!primeraFila) s += ", ";
            primeraFila = false;
            AnadirFila(s, fila);
        }
        s += "]}";
    }
    s += "], \"barra\": [";
    int indice = 0;
    for (const BotonBarra& boton : Botones()) {
        if (indice > 0) s += ", ";
        // The pre-increment numbers entries from 1, separators included, the same count tz_barra
        // takes.
        AnadirBoton(s, ++indice, boton);
    }
    s += "]}";
    return s;
}

} // namespace trazalia::web
