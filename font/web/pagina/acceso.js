// Where the browser lets a page read and write the person's own files (the File System Access
// pickers), a drawing is saved back into the file it was picked from or saved to; elsewhere each
// save is a download.

const TIPOS = {
    ".tzl": { description: "Dibujo de Trazalia", accept: { "application/octet-stream": [".tzl"] } },
    ".png": { description: "Imagen PNG", accept: { "image/png": [".png"] } },
};

export function hayAcceso() {
    return typeof globalThis.showSaveFilePicker === "function" && typeof globalThis.showOpenFilePicker === "function";
}

// A cancelled picker is null; any other failure is the caller's.
async function elegido(promesa) {
    try {
        return await promesa;
    } catch (e) {
        if (e && e.name === "AbortError") return null;
        throw e;
    }
}

// The file to save into, picked by the browser's save dialog; null when cancelled.
export function elegirDestino(nombre, extension) {
    return elegido(globalThis.showSaveFilePicker({ suggestedName: nombre, types: [TIPOS[extension]] }));
}

// A drawing to open, by the browser's open dialog: its handle, or null when cancelled.
export async function elegirOrigen() {
    const manejadores = await elegido(globalThis.showOpenFilePicker({ types: [TIPOS[".tzl"]], multiple: false }));
    return manejadores ? manejadores[0] : null;
}

export async function escribirEn(manejador, bytes) {
    const escritura = await manejador.createWritable();
    await escritura.write(bytes);
    await escritura.close();
}
