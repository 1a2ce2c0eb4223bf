// The page's dialogs: the question with Sí / No / Cancelar, the name of a file to save, the
// about box, the help page; and the downloads that stand for the window's save dialogs.

function porId(id) {
    return document.getElementById(id);
}

// Resolves with the button's value once the dialog closes; Esc is `alCerrar`.
function esperar(dialogo, alCerrar) {
    return new Promise((resolver) => {
        const cerrado = () => {
            dialogo.removeEventListener("close", cerrado);
            resolver(dialogo.returnValue || alCerrar);
        };
        dialogo.returnValue = "";
        dialogo.addEventListener("close", cerrado);
        dialogo.showModal();
    });
}

// "Desea guardar el documento?": "si", "no" or "cancelar" (closing the box is Cancelar).
export function preguntar(texto) {
    porId("PreguntaTexto").textContent = texto;
    return esperar(porId("Pregunta"), "cancelar");
}

// The name under which a file is handed to the user; null when cancelled.
export async function pedirNombre(etiqueta, inicial) {
    const dialogo = porId("NombreArchivo");
    const entrada = porId("NombreArchivoTexto");
    porId("NombreArchivoEtiqueta").textContent = etiqueta;
    entrada.value = inicial;
    const respuesta = esperar(dialogo, "cancelar");
    entrada.focus();
    // The name without its extension selected, as a save dialog offers it.
    const punto = inicial.lastIndexOf(".");
    entrada.setSelectionRange(0, punto > 0 ? punto : inicial.length);
    if ((await respuesta) !== "aceptar") return null;
    // Only the last part of what was typed: the page has no folders to offer.
    const nombre = entrada.value.trim().split(/[\\/]/).pop();
    return nombre === "" ? null : nombre;
}

export function acerca() {
    const d = porId("frmAbout");
    if (!d.open) d.showModal();
}

export function ayuda() {
    const d = porId("Ayuda");
    const marco = porId("WebBrowser1");
    // The single-file page carries the help inside it; the folder page has it beside itself.
    if (globalThis.TRAZALIA_AYUDA) marco.srcdoc = globalThis.TRAZALIA_AYUDA;
    else marco.src = "utilizacion.html";
    if (!d.open) d.showModal();
}

export function hayDialogoAbierto() {
    return document.querySelector("dialog[open]") !== null;
}

// A file handed to the user as a download.
export function descargar(bytes, nombre, tipo) {
    const url = URL.createObjectURL(new Blob([bytes], { type: tipo }));
    const a = document.createElement("a");
    a.href = url;
    a.download = nombre;
    a.style.display = "none";
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}
