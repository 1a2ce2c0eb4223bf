// What the page's browser tests do as a person does, and the test that owns a page: the browser
// and the server shared by a file's tests, a fresh profile per test, a screenshot when it fails.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
    abrir, conCaptura, decodificarPng, diferencias, driverNativo, guionDePagina, lanzar, pixelesVista,
    puntoLienzo, servir,
} from "./comun.mjs";

export const entorno = { navegador: null, servidor: null };

before(async () => {
    entorno.servidor = await servir();
    entorno.navegador = await lanzar();
});

after(async () => {
    await entorno.navegador?.close();
    entorno.servidor?.cerrar();
});

// A test with a page of its own: `cuerpo(pagina, nueva)`; a screenshot when it fails, and no
// error of the page's scripts allowed.
export function prueba(nombre, cuerpo, opciones = {}) {
    test(nombre, async () => {
        const paginas = [];
        const nueva = async (o = opciones) => {
            const p = await abrir(entorno.navegador, o.url ?? entorno.servidor.url, o);
            paginas.push(p);
            return p;
        };
        try {
            await conCaptura(nombre, paginas, async () => {
                const pagina = await nueva();
                await cuerpo(pagina, nueva);
                for (const p of paginas) assert.deepEqual(p.errores, [], "no error in the page's scripts");
            });
        } finally {
            for (const p of paginas) await p.context().close().catch(() => {});
        }
    });
}

export async function teclear(pagina, linea) {
    await pagina.locator("#TxtConsola").fill(linea);
    await pagina.locator("#TxtConsola").press("Enter");
}

export async function menu(pagina, menuId, itemId) {
    await pagina.locator(`#${menuId} > button`).click();
    await pagina.locator(`#${itemId}`).click();
}

// Press and release at view pixels of the canvas, the pointer moved there first, as a hand does.
export async function clic(pagina, x, y) {
    const p = await puntoLienzo(pagina, x, y);
    await pagina.mouse.move(p.x, p.y);
    await pagina.mouse.down();
    await pagina.mouse.up();
}

// The pointer away from the canvas, so that no preview lies over the drawing.
export async function fuera(pagina) {
    await pagina.mouse.move(1, 1);
    await pagina.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// The page's canvas against the native driver's PNG for the events the page handed its engine.
export async function igualAlDriver(pagina) {
    await fuera(pagina);
    const guion = await guionDePagina(pagina);
    const nativo = driverNativo(guion);
    const esperado = await decodificarPng(pagina, nativo.png);
    const visto = await pixelesVista(pagina);
    const d = diferencias(visto, esperado);
    assert.equal(d.cuantas, 0, `the page's canvas differs from the native driver's PNG at ${d.primera}`);
    return nativo;
}
