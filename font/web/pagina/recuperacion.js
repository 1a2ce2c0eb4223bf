// Nothing lost: every event the page hands the engine, and every file it puts in the engine's
// file system, is written down; after every change of the drawing that record is kept in the
// browser's storage. A page opened again after a reload, a crash or a closed tab hands the same
// events to a new engine, which makes the same drawing (and the same undo history, file name and
// modified mark), and offers it back.

const CLAVE = "trazalia/recuperacion";

// Bytes in a string of one character per byte: exact for any file, and what the storage holds.
export function bytesATexto(bytes) {
    let texto = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
        texto += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return texto;
}

export function textoABytes(texto) {
    const bytes = new Uint8Array(texto.length);
    for (let i = 0; i < texto.length; ++i) bytes[i] = texto.charCodeAt(i) & 0xff;
    return bytes;
}

export class Recuperacion {
    // `avisar(texto)` says in the status bar what went wrong with the storage (null: all well).
    constructor(almacen, avisar) {
        this.almacen = almacen;
        this.avisar = avisar;
        this.eventos = [];
        this.guardado = null;
        this.fallo = false;
    }

    // One event handed to the engine. Moves in a row keep only the last: the engine holds
    // nothing of a move but where the pointer is.
    anotar(evento) {
        const ultimo = this.eventos[this.eventos.length - 1];
        if (ultimo && evento.e === ultimo.e && (evento.e === "mover" || evento.e === "redimensionar"))
            this.eventos[this.eventos.length - 1] = evento;
        else
            this.eventos.push(evento);
    }

    // A file put into the engine's file system, so that a replay finds it there again.
    anotarArchivo(ruta, bytes) {
        this.eventos.push(bytes ? { e: "archivo", ruta, bytes: bytesATexto(bytes) } : { e: "rechazado", ruta });
    }

    // Starts the record with the engine just made.
    empezar(ancho, alto) {
        this.eventos = [{ e: "crear", ancho, alto }];
    }

    // What was kept last time: the list of events, or null.
    leer() {
        try {
            const texto = this.almacen?.getItem(CLAVE);
            if (!texto) return null;
            const eventos = JSON.parse(texto);
            return Array.isArray(eventos) && eventos.length > 0 && eventos[0].e === "crear" ? eventos : null;
        } catch {
            return null;
        }
    }

    // Keeps the record, or forgets it when `perder` says that nothing would be lost.
    guardar(perder) {
        const texto = perder ? null : JSON.stringify(this.eventos);
        if (texto === this.guardado) return true;
        try {
            if (!this.almacen) throw new Error("sin almacenamiento");
            if (texto === null) this.almacen.removeItem(CLAVE);
            else this.almacen.setItem(CLAVE, texto);
            this.guardado = texto;
            if (this.fallo) {
                this.fallo = false;
                this.avisar(null);
            }
            return true;
        } catch (e) {
            // Full or refused: the drawing on screen is untouched, and the person is told.
            this.fallo = true;
            this.guardado = null;
            const lleno = e && (e.name === "QuotaExceededError" || e.code === 22);
            this.avisar(lleno
                ? "El almacenamiento del navegador está lleno: el dibujo no se ha podido guardar en él"
                : "El navegador no permite guardar el dibujo en su almacenamiento");
            return false;
        }
    }
}
