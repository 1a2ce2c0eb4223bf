// The menu bar and the toolbar, built from the engine's item table: the same menus, items,
// texts, shortcuts and toolbar order as the window's.

import { textoAtajo } from "./teclado.js";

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
        barraMenus.append(caja);
    }

    abrir(caja) {
        this.cerrar();
        caja.classList.add("abierto");
        this.abierto = caja;
    }

    cerrar() {
        if (!this.abierto) return false;
        this.abierto.classList.remove("abierto");
        this.abierto = null;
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
