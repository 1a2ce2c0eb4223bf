// The menu bar and the toolbar, built from the engine's item table: the same menus, items,
// texts, shortcuts and toolbar order as the window's.

import { textoAtajo } from "./teclado.js";

// The access key of "&Guardar como...": "g".
function acceso(texto) {
    const i = texto.indexOf("&");
    return i >= 0 && i < texto.length - 1 ? texto[i + 1].toLowerCase() : null;
}

// "&Guardar como..." shown with its access key underlined.
function conAcceso(elemento, texto) {
    const i = texto.indexOf("&");
    if (i < 0 || i === texto.length - 1) {
        elemento.textContent = texto;
        return;
    }
    const u = document.createElement("u");
    u.textContent = texto[i + 1];
    elemento.append(texto.slice(0, i), u, texto.slice(i + 2));
}

export function sinAcceso(texto) {
    return texto.replace(/&(.)/g, "$1");
}

export class Menus {
    // `elegir(fila)` runs a row picked from a menu; `barra(indice, boton)` a toolbar entry;
    // `imagen(nombre)` gives a picture's address.
    constructor({ barraMenus, barraHerramientas, tabla, elegir, barra, imagen }) {
        this.items = new Map();
        this.botones = new Map();
        this.abierto = null;
        for (const menu of tabla.menus) this.crearMenu(barraMenus, menu, elegir);
        for (const boton of tabla.botones) {
            if (!boton.imagen) {
                const hueco = document.createElement("span");
                hueco.className = "hueco";
                barraHerramientas.append(hueco);
                continue;
            }
            const b = document.createElement("button");
            b.type = "button";
            b.dataset.indice = String(boton.indice);
            b.title = boton.texto;
            b.setAttribute("aria-label", boton.texto);
            const img = document.createElement("img");
            img.src = imagen(boton.imagen);
            img.alt = "";
            b.append(img);
            // The press keeps the focus where it was, as a toolbar button does.
            b.addEventListener("mousedown", (e) => e.preventDefault());
            b.addEventListener("click", () => barra(boton.indice, boton));
            barraHerramientas.append(b);
            this.botones.set(boton.indice, { elemento: b, fila: boton });
        }
        document.addEventListener("mousedown", (e) => {
            if (this.abierto && !this.abierto.contains(e.target)) this.cerrar();
        });
    }

    crearMenu(barraMenus, menu, elegir) {
        const caja = document.createElement("div");
        caja.className = "menu";
        caja.id = menu.nombre;
        const titulo = document.createElement("button");
        titulo.type = "button";
        titulo.setAttribute("aria-haspopup", "true");
        conAcceso(titulo, menu.texto);
        const lista = document.createElement("div");
        lista.className = "desplegable";
        lista.setAttribute("role", "menu");
        for (const fila of menu.filas) {
            if (fila.texto === "-") {
                const s = document.createElement("div");
                s.className = "separador";
                s.id = fila.nombre;
                lista.append(s);
                continue;
            }
            const b = document.createElement("button");
            b.type = "button";
            b.className = "item";
            b.id = fila.nombre;
            b.setAttribute("role", fila.marcable !== "no" ? "menuitemcheckbox" : "menuitem");
            const texto = document.createElement("span");
            conAcceso(texto, fila.texto);
            b.append(texto);
            if (fila.atajos) {
                const atajo = document.createElement("span");
                atajo.className = "atajo";
                atajo.textContent = textoAtajo(fila.atajos);
                b.append(atajo);
            }
            if (fila.marcable !== "no") b.setAttribute("aria-checked", String(fila.marcable === "encendida"));
            b.addEventListener("mousedown", (e) => e.preventDefault());
            b.addEventListener("click", () => {
                this.cerrar();
                elegir(fila);
            });
            lista.append(b);
            this.items.set(fila.nombre, { elemento: b, fila });
        }
        titulo.addEventListener("mousedown", (e) => e.preventDefault());
        titulo.addEventListener("click", () => (this.abierto === caja ? this.cerrar() : this.abrir(caja)));
        titulo.addEventListener("mouseenter", () => {
            if (this.abierto && this.abierto !== caja) this.abrir(caja);
        });
        caja.append(titulo, lista);
        caja.dataset.acceso = acceso(menu.texto) ?? "";
        barraMenus.append(caja);
    }

    // The keyboard on the menus, as a menu bar has it: Alt and a menu's access key opens it;
    // in an open menu an item's access key picks it, the arrows move, Enter picks. True when
    // the key was the menus'.
    tecla(e) {
        const letra = e.key.length === 1 ? e.key.toLowerCase() : null;
        if (e.altKey && !e.ctrlKey && !e.metaKey && letra) {
            const caja = [...document.querySelectorAll(".menu")].find((c) => c.dataset.acceso === letra);
            if (!caja) return false;
            this.abrir(caja);
            this.enfocar(0);
            return true;
        }
        if (!this.abierto || e.ctrlKey || e.altKey || e.metaKey) return false;
        const items = [...this.abierto.querySelectorAll(".item:not(:disabled)")];
        const actual = items.indexOf(document.activeElement);
        if (e.key === "ArrowDown" || e.key === "ArrowUp") {
            this.enfocar(actual + (e.key === "ArrowDown" ? 1 : -1));
            return true;
        }
        if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
            const cajas = [...document.querySelectorAll(".menu")];
            const i = cajas.indexOf(this.abierto) + (e.key === "ArrowRight" ? 1 : -1);
            this.abrir(cajas[(i + cajas.length) % cajas.length]);
            this.enfocar(0);
            return true;
        }
        if (e.key === "Enter" && actual >= 0) {
            items[actual].click();
            return true;
        }
        if (letra) {
            const item = items.find((b) => acceso(this.items.get(b.id)?.fila.texto ?? "") === letra);
            if (item) item.click();
            return true;
        }
        return false;
    }

    enfocar(indice) {
        const items = [...this.abierto.querySelectorAll(".item:not(:disabled)")];
        if (items.length === 0) return;
        items[(indice + items.length) % items.length].focus();
    }

    abrir(caja) {
        this.cerrar();
        caja.classList.add("abierto");
        this.abierto = caja;
    }

    cerrar() {
        if (!this.abierto) return false;
        const tenia = this.abierto.contains(document.activeElement);
        this.abierto.classList.remove("abierto");
        this.abierto = null;
        // The focus goes back to the console input, where typing goes on.
        if (tenia) document.getElementById("TxtConsola").focus();
        return true;
    }

    habilitar(nombre, si) {
        const i = this.items.get(nombre);
        if (i) i.elemento.disabled = !si;
    }

    marcado(nombre) {
        return this.items.get(nombre)?.elemento.getAttribute("aria-checked") === "true";
    }

    marcar(nombre, si) {
        this.items.get(nombre)?.elemento.setAttribute("aria-checked", String(si));
    }

    // The toolbar button of an item greyed with it, and its tooltip naming the step
    // ("Deshacer Rotación").
    boton(item, habilitado, consejo) {
        for (const { elemento, fila } of this.botones.values()) {
            if (fila.item !== item) continue;
            elemento.disabled = !habilitado;
            elemento.title = consejo;
            elemento.setAttribute("aria-label", consejo);
        }
    }
}
