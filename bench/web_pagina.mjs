// The page's own figures, measured in Debian's chromium: how soon the page served from the local
// server takes events, and how long a typed line or a press takes to be answered with the canvas
// on screen, on a 1920x1080 canvas. Rows in the summary's format of bench/main.cpp.
// Usage: node bench/web_pagina.mjs  (TRAZALIA_WEB names the page's folder, build/web by default)

import { abrir, lanzar, servir } from "../tests/web/comun.mjs";

const REPETICIONES = 15;
const FRAME_MS = 1000 / 60;

function mediana(valores) {
    const v = [...valores].sort((a, b) => a - b);
    return v[Math.floor(v.length / 2)];
}

function fila(carga, med, comparada, razon, objetivo) {
    const pad = (t, n) => t.padEnd(n);
    console.log(`${pad(carga, 40)} ${med.padStart(11)}   ${pad(comparada, 34)} ${razon.padStart(9)}   ${objetivo}`);
}

const ms = (v) => `${v.toFixed(2)} ms`;
const cumple = (si) => (si ? "met" : "MISSED");

const servidor = await servir();
const navegador = await lanzar();
try {
    // Opening: from the request of the page to the engine answering events, each in a fresh
    // profile (nothing cached, nothing to recover).
    const aperturas = [];
    for (let i = 0; i < 5; ++i) {
        const ctx = await navegador.newContext({ viewport: { width: 1280, height: 800 } });
        const p = await ctx.newPage();
        const t0 = Date.now();
        await p.goto(servidor.url, { waitUntil: "commit" });
        await p.waitForFunction(() => document.body.dataset.listo === "1", null, { polling: 5 });
        aperturas.push(Date.now() - t0);
        await ctx.close();
    }

    // The canvas panel 1920x1080: the window around it is made larger by the page's own parts.
    const ctx = await navegador.newContext({ viewport: { width: 1920, height: 1400 } });
    const sonda = await ctx.newPage();
    await sonda.goto(servidor.url);
    await sonda.waitForFunction(() => document.body.dataset.listo === "1");
    const resto = await sonda.evaluate(() => window.innerHeight - document.getElementById("PanelLienzo").clientHeight);
    await ctx.close();
    const pagina = await abrir(navegador, servidor.url, { ancho: 1920, alto: 1080 + resto });
    const lienzo = await pagina.evaluate(() => [globalThis.trazalia.motor.ancho(), globalThis.trazalia.motor.alto()]);

    // From the event to the end of the paint that shows its answer, inside the page: the work
    // of the engine and of the paint; and to the next frame, which the browser paces.
    const medir = (accion) => pagina.evaluate(async ({ accion, n }) => {
        const p = globalThis.trazalia;
        const entrada = document.getElementById("TxtConsola");
        const lienzo = document.getElementById("Lienzo");
        const r = lienzo.getBoundingClientRect();
        const trabajo = [], cuadro = [];
        p.elegir({ nombre: "MNLinia" });
        for (let i = 0; i < n; ++i) {
            await new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0)));
            const t0 = performance.now();
            if (accion === "teclear") {
                entrada.value = `${i * 3 - 300},${(i * 7) % 400 - 200}`;
                entrada.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
            } else {
                const x = r.left + 200 + i * 37, y = r.top + 150 + i * 23;
                const o = { clientX: x, clientY: y, button: 0, pointerId: 1, bubbles: true };
                lienzo.dispatchEvent(new PointerEvent("pointerdown", o));
            }
            // The paint was asked for the next frame: run it now, as the frame would.
            p.vista.pintar();
            const t1 = performance.now();
            await new Promise((ok) => requestAnimationFrame(ok));
            const t2 = performance.now();
            trabajo.push(t1 - t0);
            cuadro.push(t2 - t0);
            if (accion === "pulsar") {
                const o = { clientX: r.left + 200 + i * 37, clientY: r.top + 150 + i * 23, button: 0, pointerId: 1, bubbles: true };
                lienzo.dispatchEvent(new PointerEvent("pointerup", o));
            }
        }
        return { trabajo, cuadro };
    }, { accion, n: REPETICIONES * 2 });

    const teclear = await medir("teclear");
    const pulsar = await medir("pulsar");
    const tamano = `${lienzo[0]}x${lienzo[1]}`;
    console.log("\nThe page in chromium (medians)");
    fila("Workload", "median", "compared with", "ratio", "target");
    fila("-".repeat(40), "-".repeat(11), "-".repeat(34), "-".repeat(9), "-".repeat(24));
    const ta = mediana(aperturas);
    fila("Page interactive from local server", ms(ta), "request to first event taken", "", `<= 1000 ms: ${cumple(ta <= 1000)}`);
    for (const [nombre, r] of [["typed line", teclear], ["press", pulsar]]) {
        const t = mediana(r.trabajo);
        fila(`Web ${nombre}, canvas ${tamano}`, ms(t), `to the next frame ${ms(mediana(r.cuadro))}`, "",
             `<= 16.7 ms: ${cumple(t <= FRAME_MS)}`);
    }
} finally {
    await navegador.close();
    servidor.cerrar();
}
