// The page's start: the engine's module compiled over the page's WASI host, a drawing kept from
// last time handed to it again, and the page shown (pagina.js).

import { cargarMotor } from "./motor.js";
import { Pagina, almacenLocal } from "./pagina.js";
import { Recuperacion } from "./recuperacion.js";
import { SistemaArchivos } from "./sistema.js";
import { Wasi } from "./wasi.js";

const porIdInicio = (id) => document.getElementById(id);

// The engine's module: inside the single-file page, or fetched beside the page and compiled
// while it arrives.
async function moduloMotor() {
    if (globalThis.TRAZALIA_WASM) {
        const b = atob(globalThis.TRAZALIA_WASM);
        const bytes = new Uint8Array(b.length);
        for (let i = 0; i < b.length; ++i) bytes[i] = b.charCodeAt(i);
        return WebAssembly.compile(bytes);
    }
    const respuesta = await fetch("trazalia.wasm");
    if (!respuesta.ok) throw new Error(`trazalia.wasm: ${respuesta.status}`);
    try {
        return await WebAssembly.compileStreaming(respuesta.clone());
    } catch {
        // A server that names the file another type: compiled from its bytes.
        return WebAssembly.compile(await respuesta.arrayBuffer());
    }
}

async function iniciar() {
    const sistema = new SistemaArchivos();
    const wasi = new Wasi({ sistema });
    const motor = await cargarMotor(await moduloMotor(), wasi);
    porIdInicio("Cargando").hidden = true;
    const panel = porIdInicio("PanelLienzo");
    const guardados = new Recuperacion(almacenLocal(), () => {}).leer();
    motor.crear(panel.clientWidth, panel.clientHeight);
    const pagina = new Pagina(motor, sistema);
    pagina.recuperacion.empezar(panel.clientWidth, panel.clientHeight);
    if (guardados) pagina.recuperar(guardados);
    motor.oyente = (evento) => pagina.recuperacion.anotar(evento);
    pagina.vista.ajustar();
    pagina.refrescar();
    porIdInicio("TxtConsola").focus();
    globalThis.trazalia = pagina;
    // A fault of the page or of the engine is said where the person looks, not only in the console.
    const fallo = (e) => pagina.avisar(`Error interno: ${e?.message ?? e}`);
    window.addEventListener("error", (e) => fallo(e.error ?? e.message));
    window.addEventListener("unhandledrejection", (e) => fallo(e.reason));
    document.body.dataset.listo = "1";
}

iniciar().catch((e) => {
    const c = porIdInicio("Cargando");
    c.hidden = false;
    c.textContent = `No se pudo iniciar Trazalia: ${e && e.message ? e.message : e}`;
    console.error(e);
});
