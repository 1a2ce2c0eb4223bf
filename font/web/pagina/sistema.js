// The in-memory file system that the page's WASI host gives the engine: files and folders by
// absolute path. The page puts a picked file into it and reads back what the engine saved.

import { TIPO_ARCHIVO, TIPO_CARPETA } from "./wasi_codigos.js";

export function normalizar(ruta) {
    const partes = [];
    for (const p of ruta.split("/")) {
        if (p === "" || p === ".") continue;
        if (p === "..") partes.pop();
        else partes.push(p);
    }
    return "/" + partes.join("/");
}

export function padreDe(ruta) {
    const i = ruta.lastIndexOf("/");
    return i <= 0 ? "/" : ruta.slice(0, i);
}

// The files: a path to its bytes; the folders: a set of paths. Bytes live in a buffer that grows
// by doubling, so that a save written line by line costs no copy per line.
export class SistemaArchivos {
    constructor() {
        this.archivos = new Map();
        this.carpetas = new Set(["/"]);
        // Paths that exist but whose contents the page refused to hold (a file far too large):
        // opening one fails as a file too large does.
        this.rechazados = new Set();
        // Every write stamps its file: a save is told from no save by the stamp it leaves.
        this.sellos = 0;
    }

    sellar(archivo) {
        archivo.sello = ++this.sellos;
    }

    sello(ruta) {
        const a = this.archivos.get(normalizar(ruta));
        return a ? a.sello : undefined;
    }

    escribir(ruta, bytes) {
        ruta = normalizar(ruta);
        this.crearCarpetas(padreDe(ruta));
        this.rechazados.delete(ruta);
        const archivo = { datos: new Uint8Array(bytes), largo: bytes.length };
        this.sellar(archivo);
        this.archivos.set(ruta, archivo);
    }

    rechazar(ruta) {
        ruta = normalizar(ruta);
        this.crearCarpetas(padreDe(ruta));
        this.archivos.delete(ruta);
        this.rechazados.add(ruta);
    }

    leer(ruta) {
        const a = this.archivos.get(normalizar(ruta));
        return a ? a.datos.slice(0, a.largo) : null;
    }

    existe(ruta) {
        ruta = normalizar(ruta);
        return this.archivos.has(ruta) || this.carpetas.has(ruta) || this.rechazados.has(ruta);
    }

    borrar(ruta) {
        ruta = normalizar(ruta);
        this.archivos.delete(ruta);
        this.rechazados.delete(ruta);
    }

    crearCarpetas(ruta) {
        ruta = normalizar(ruta);
        while (!this.carpetas.has(ruta)) {
            this.carpetas.add(ruta);
            ruta = padreDe(ruta);
        }
    }

    hijos(ruta) {
        const prefijo = ruta === "/" ? "/" : ruta + "/";
        const nombres = new Map();
        const mirar = (p, tipo) => {
            if (p !== ruta && p.startsWith(prefijo) && !p.slice(prefijo.length).includes("/"))
                nombres.set(p.slice(prefijo.length), tipo);
        };
        for (const p of this.carpetas) mirar(p, TIPO_CARPETA);
        for (const p of this.archivos.keys()) mirar(p, TIPO_ARCHIVO);
        for (const p of this.rechazados) mirar(p, TIPO_ARCHIVO);
        return [...nombres.entries()].sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
    }
}
