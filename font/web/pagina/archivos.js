// The page's files: a drawing picked or dropped goes into the engine's in-memory file system and
// the engine opens it; what the engine saves there is handed to the user as a download. The
// engine keeps every rule (names, reasons, messages); the page only carries bytes.

import { elegirDestino, elegirOrigen, escribirEn, hayAcceso } from "./acceso.js";
import { descargar, pedirNombre } from "./dialogos.js";

// A drawing of a million shapes is some 40 MB; a file far larger is no drawing, and reading it
// would freeze the tab: the engine is told that it is too large, and says so in its own words.
export const MAXIMO_ARCHIVO = 64 * 1024 * 1024;

const CARPETA_ABIERTOS = "/abiertos";
const CARPETA_GUARDADOS = "/guardados";

function nombreDe(ruta) {
    return ruta.slice(ruta.lastIndexOf("/") + 1);
}

export class Archivos {
    // `anotar(ruta, bytes)` hears of every file put into the file system (null bytes: refused).
    constructor({ motor, sistema, refrescar, anotar }) {
        this.motor = motor;
        this.sistema = sistema;
        this.refrescar = refrescar;
        this.anotar = anotar;
        this.elegir = document.getElementById("ElegirArchivo");
        this.numero = 0;
        // The person's own files behind the engine's paths, where the browser gives them.
        this.destinos = new Map();
    }

    // The picked file into the file system under a folder of its own, so that two files of the
    // same name picked one after the other never meet; its path, or null when refused.
    async colocar(archivo) {
        const ruta = `${CARPETA_ABIERTOS}/${++this.numero}/${archivo.name}`;
        if (archivo.size > MAXIMO_ARCHIVO) {
            this.sistema.rechazar(ruta);
            this.anotar(ruta, null);
        } else {
            const bytes = new Uint8Array(await archivo.arrayBuffer());
            this.sistema.escribir(ruta, bytes);
            this.anotar(ruta, bytes);
        }
        return ruta;
    }

    // The file picker; null when the person cancelled it.
    elegirArchivo() {
        return new Promise((resolver) => {
            const e = this.elegir;
            const fin = (archivo) => {
                e.removeEventListener("change", cambio);
                e.removeEventListener("cancel", cancelar);
                resolver(archivo);
            };
            const cambio = () => fin(e.files && e.files.length > 0 ? e.files[0] : null);
            const cancelar = () => fin(null);
            e.value = "";
            e.addEventListener("change", cambio);
            e.addEventListener("cancel", cancelar);
            e.click();
        });
    }

    // Archivo > Cargar: the picker is the open dialog; its answer goes to the engine first.
    async cargar() {
        let ruta = null;
        if (hayAcceso()) {
            const manejador = await elegirOrigen();
            if (manejador) {
                ruta = await this.colocar(await manejador.getFile());
                this.destinos.set(ruta, manejador);
            }
        } else {
            const archivo = await this.elegirArchivo();
            if (archivo) ruta = await this.colocar(archivo);
        }
        this.motor.responderDialogo(ruta);
        this.motor.menu("MNcargar");
        this.refrescar();
    }

    // A file dropped on the canvas, opened as the window opens one dropped on it.
    async soltar(archivo) {
        const ruta = await this.colocar(archivo);
        this.motor.abrirArchivo(ruta);
        this.refrescar();
    }

    // A save dialog's answer: a file picked by the browser's save dialog, or a name asked of the
    // person for a download; a path in a folder of the page's own.
    async rutaGuardar(etiqueta, inicial) {
        const extension = inicial.slice(inicial.lastIndexOf("."));
        let nombre, manejador = null;
        if (hayAcceso()) {
            manejador = await elegirDestino(inicial, extension);
            nombre = manejador ? manejador.name : null;
        } else {
            nombre = await pedirNombre(etiqueta, inicial);
        }
        if (nombre === null) return null;
        const ruta = `${CARPETA_GUARDADOS}/${nombre}`;
        this.sistema.crearCarpetas(CARPETA_GUARDADOS);
        if (manejador) this.destinos.set(ruta, manejador);
        return ruta;
    }

    nombreActual(extension) {
        const actual = this.motor.archivo();
        if (!actual) return "dibujo" + extension;
        const nombre = nombreDe(actual);
        return extension === ".tzl" ? nombre : nombre.replace(/\.[^.]*$/, "") + extension;
    }

    // Runs `evento` (a save of the engine's) and hands over the file it wrote (the drawing's
    // file written anew, or a picture): into the person's file behind its path, or as a download.
    async entregarTras(evento, tipo, buscar) {
        const antes = new Map();
        for (const [ruta, a] of this.sistema.archivos) antes.set(ruta, a.sello);
        evento();
        const escrito = buscar(antes);
        this.refrescar();
        if (!escrito) return null;
        const bytes = this.sistema.leer(escrito);
        // The engine adds the extension to a name picked without it.
        const manejador = this.destinos.get(escrito) ?? this.destinos.get(escrito.replace(/\.(tzl|png)$/i, ""));
        if (manejador) {
            this.destinos.set(escrito, manejador);
            try {
                await escribirEn(manejador, bytes);
                return escrito;
            } catch {
                // Refused or gone: the bytes still reach the person, as a download.
            }
        }
        descargar(bytes, nombreDe(escrito), tipo);
        return escrito;
    }

    escritoNuevo(antes, ruta) {
        if (!ruta) return null;
        const sello = this.sistema.sello(ruta);
        return sello !== undefined && antes.get(ruta) !== sello ? ruta : null;
    }

    async guardarComo() {
        const ruta = await this.rutaGuardar("Guardar como:", this.nombreActual(".tzl"));
        this.motor.responderDialogo(ruta);
        return this.entregarTras(() => this.motor.menu("MNguardar"), "application/octet-stream",
                                 (antes) => this.escritoNuevo(antes, this.motor.archivo()));
    }

    // Guardar: the drawing's own file without a dialog; with none yet, a save as.
    async guardar() {
        if (!this.motor.archivo()) {
            const ruta = await this.rutaGuardar("Guardar como:", this.nombreActual(".tzl"));
            this.motor.responderDialogo(ruta);
        }
        return this.entregarTras(() => this.motor.menu("MNguardarActual"), "application/octet-stream",
                                 (antes) => this.escritoNuevo(antes, this.motor.archivo()));
    }

    async exportar() {
        const ruta = await this.rutaGuardar("Exportar imagen:", this.nombreActual(".png"));
        this.motor.responderDialogo(ruta);
        const png = ruta === null ? null : /\.png$/i.test(ruta) ? ruta : ruta + ".png";
        return this.entregarTras(() => this.motor.menu("MNExportar"), "image/png",
                                 (antes) => (png ? this.escritoNuevo(antes, png) : null));
    }

    // The exit question before the engine asks it: its answer and, for Sí on a drawing with no
    // file yet, the save dialog's; the engine takes them in that order.
    async responderCierre(preguntar, texto) {
        if (!this.motor.modificado()) return;
        const respuesta = await preguntar(texto);
        this.motor.responderPregunta(respuesta);
        if (respuesta === "si" && !this.motor.archivo())
            this.motor.responderDialogo(await this.rutaGuardar("Guardar como:", this.nombreActual(".tzl")));
    }
}
