// The page in a real browser: each test names what it checks, and one that fails leaves a
// screenshot beside its log (comun.mjs).

import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import {
    WEB, abrir, conCaptura, decodificarPng, diferencias, driverNativo, escribirTemporal, estado,
    guionDePagina, lanzar, pixelesVista, puntoLienzo, servir,
} from "./comun.mjs";

let navegador, servidor;

before(async () => {
    servidor = await servir();
    navegador = await lanzar();
});

after(async () => {
    await navegador?.close();
    servidor?.cerrar();
});

// A test with a page of its own: `cuerpo(pagina)`; a screenshot when it fails.
function prueba(nombre, cuerpo, opciones = {}) {
    test(nombre, async () => {
        const paginas = [];
        const nueva = async (o = opciones) => {
            const p = await abrir(navegador, o.url ?? servidor.url, o);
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

async function teclear(pagina, linea) {
    await pagina.locator("#TxtConsola").fill(linea);
    await pagina.locator("#TxtConsola").press("Enter");
}

async function menu(pagina, menuId, itemId) {
    await pagina.locator(`#${menuId} > button`).click();
    await pagina.locator(`#${itemId}`).click();
}

// Press and release at view pixels of the canvas, with a move between, as a hand does.
async function clic(pagina, x, y) {
    const p = await puntoLienzo(pagina, x, y);
    await pagina.mouse.move(p.x, p.y);
    await pagina.mouse.down();
    await pagina.mouse.up();
}

// The pointer away from the canvas, so that no preview lies over the drawing.
async function fuera(pagina) {
    await pagina.mouse.move(1, 1);
    await pagina.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

async function igualAlDriver(pagina) {
    await fuera(pagina);
    const guion = await guionDePagina(pagina);
    const nativo = driverNativo(guion);
    const esperado = await decodificarPng(pagina, nativo.png);
    const visto = await pixelesVista(pagina);
    const d = diferencias(visto, esperado);
    assert.equal(d.cuantas, 0, `the page's canvas differs from the native driver's PNG at ${d.primera}`);
    return nativo;
}

describe("the drawing program in the browser", () => {
    prueba("a line drawn with the mouse and a circle typed give the native driver's pixels", async (pagina) => {
        await pagina.locator('#TbarHerr button[data-indice="2"]').click();
        await clic(pagina, 120, 110);
        await clic(pagina, 330, 215);
        await pagina.keyboard.press("Escape");
        await menu(pagina, "MNherramientas", "MNCircumferencia");
        await teclear(pagina, "10,20");
        await teclear(pagina, "75");
        const e = await estado(pagina);
        assert.equal(e.figuras, 2);
        assert.match(e.log, /-> \(10,20\)/);
        const nativo = await igualAlDriver(pagina);
        assert.equal(nativo.salida.at(-1).shapes.length, 2);
    });

    prueba("undo and redo by key, menu and toolbar, their tooltips naming the step", async (pagina) => {
        await menu(pagina, "MNherramientas", "MNLinia");
        await teclear(pagina, "0,0");
        await teclear(pagina, "100,50");
        await pagina.keyboard.press("Escape");
        assert.equal((await estado(pagina)).figuras, 1);
        const deshacer = pagina.locator('#TbarHerr button[data-indice="15"]');
        assert.equal(await deshacer.getAttribute("title"), "Deshacer Linia");
        await pagina.keyboard.press("Control+z");
        assert.equal((await estado(pagina)).figuras, 0);
        assert.equal(await deshacer.isDisabled(), true);
        await pagina.keyboard.press("Control+y");
        assert.equal((await estado(pagina)).figuras, 1);
        await pagina.keyboard.press("Control+z");
        await pagina.keyboard.press("Control+Shift+z");
        assert.equal((await estado(pagina)).figuras, 1);
        await deshacer.click();
        assert.equal((await estado(pagina)).figuras, 0);
        await menu(pagina, "MNedicion", "MNRehacer");
        assert.equal((await estado(pagina)).figuras, 1);
        await igualAlDriver(pagina);
    });

    prueba("the lens at 8x: a click lands on the pixel under the pointer, grid drawn", async (pagina) => {
        for (let i = 0; i < 3; ++i) await pagina.keyboard.press("Control+=");
        assert.equal((await estado(pagina)).panel3, "800 %");
        await menu(pagina, "MNherramientas", "MNPunto");
        // A point is a plus sign of five pixels around the pixel clicked.
        const vx = 403, vy = 261;
        await clic(pagina, vx, vy);
        await fuera(pagina);
        const v = await pixelesVista(pagina);
        const encendido = (x, y) => {
            const i = 4 * (y * v.ancho + x);
            return v.datos[i] + v.datos[i + 1] + v.datos[i + 2] > 600;
        };
        assert.ok(encendido(vx, vy), "the pixel under the pointer is the point's centre");
        for (const [dx, dy] of [[8, 0], [-8, 0], [0, 8], [0, -8]])
            assert.ok(encendido(vx + dx, vy + dy), `an arm of the plus at (${dx}, ${dy})`);
        for (const [dx, dy] of [[16, 0], [-16, 0], [0, 16], [0, -16], [8, 8]])
            assert.ok(!encendido(vx + dx, vy + dy), `no pixel at (${dx}, ${dy}): the click landed one pixel off`);
        // The grid's lines lie at every square's left and top edge, grey over black.
        const grises = [];
        for (let x = 0; x < 64; ++x) {
            const i = 4 * (5 * v.ancho + x);
            if (v.datos[i] > 20 && v.datos[i] < 120) grises.push(x);
        }
        assert.ok(grises.length >= 7 && grises.length <= 9, `one grid line every 8 pixels, found ${grises}`);
        await pagina.keyboard.press("Control+0");
        assert.equal((await estado(pagina)).panel3, "100 %");
        await igualAlDriver(pagina);
    });

    prueba("opening a good .tzl, then a malformed, a binary, an empty and a huge one", async (pagina) => {
        // A good file: the one the native program saves for two shapes.
        const nativo = driverNativo({
            lienzo: "800x600", eventos: [{ e: "dialogo", ruta: "/bueno" }],
            texto: "menu MNLinia\ntype 0,0\ntype 50,60\nesc\nmenu MNCircumferencia\ntype 5,5\ntype 40\ndialog bueno\nmenu MNguardar\n",
        });
        const bueno = escribirTemporal("bueno.tzl", nativo.leer("bueno.tzl"));
        const cargar = async (ruta) => {
            const elegir = pagina.waitForEvent("filechooser");
            await menu(pagina, "MNarchivo", "MNcargar");
            await (await elegir).setFiles(ruta);
            await pagina.waitForFunction(() => !globalThis.trazalia.ocupado);
        };
        await cargar(bueno);
        let e = await estado(pagina);
        assert.equal(e.figuras, 2);
        assert.equal(e.panel1, "Archivo recuperado");
        assert.equal(e.titulo, "bueno.tzl - Trazalia");
        const malos = [
            ["malo.tzl", Buffer.from("3\nl\n0\n0\n10\nx\n"), /^Línea \d+: /],
            ["binario.tzl", Buffer.from([0, 159, 146, 150, 0, 255, 1, 2, 3, 10, 0]), /./],
            ["vacio.tzl", Buffer.alloc(0), /./],
        ];
        for (const [nombre, bytes, motivo] of malos) {
            await cargar(escribirTemporal(nombre, bytes));
            e = await estado(pagina);
            assert.equal(e.panel1, "Archivo erroneo!", nombre);
            assert.match(e.motivo1, motivo, nombre);
            assert.equal(e.figuras, 2, `${nombre}: the drawing stays`);
        }
        // A file of hundreds of megabytes is refused by its size, without reading it.
        const enorme = escribirTemporal("enorme.tzl", Buffer.alloc(0));
        const { truncateSync } = await import("node:fs");
        truncateSync(enorme, 300 * 1024 * 1024);
        const antes = Date.now();
        await cargar(enorme);
        e = await estado(pagina);
        assert.equal(e.panel1, "Archivo erroneo!");
        assert.match(e.motivo1, /demasiado grande/);
        assert.equal(e.figuras, 2);
        assert.ok(Date.now() - antes < 5000, "the refusal does not read the file");
    });

    prueba("Guardar como hands a download with the bytes the native program writes", async (pagina) => {
        await menu(pagina, "MNherramientas", "MNLinia");
        await teclear(pagina, "-20,7");
        await teclear(pagina, "90,-33");
        await pagina.keyboard.press("Escape");
        await menu(pagina, "MNherramientas", "MNCircumferencia");
        await teclear(pagina, "3,4");
        await teclear(pagina, "25");
        const descarga = pagina.waitForEvent("download");
        await menu(pagina, "MNarchivo", "MNguardar");
        await pagina.locator("#NombreArchivoTexto").fill("casa");
        await pagina.locator("#NombreArchivoAceptar").click();
        const d = await descarga;
        assert.equal(d.suggestedFilename(), "casa.tzl");
        const bajado = readFileSync(await d.path());
        const nativo = driverNativo(await guionDePagina(pagina));
        assert.deepEqual(bajado, nativo.leer("guardados/casa.tzl"));
        const e = await estado(pagina);
        assert.equal(e.panel1, "Partida guardada");
        assert.equal(e.modificado, false);
        assert.equal(e.titulo, "casa.tzl - Trazalia");
        // Guardar (the drawing's own file) downloads again, with no question.
        await teclear(pagina, "9,9");
        const otra = pagina.waitForEvent("download");
        await pagina.keyboard.press("Control+s");
        assert.equal((await otra).suggestedFilename(), "casa.tzl");
        // Exportar imagen: the canvas as the PNG the native program writes.
        const png = pagina.waitForEvent("download");
        await menu(pagina, "MNarchivo", "MNExportar");
        await pagina.locator("#NombreArchivoAceptar").click();
        const imagen = await png;
        assert.equal(imagen.suggestedFilename(), "casa.png");
        const nativo2 = driverNativo(await guionDePagina(pagina));
        assert.deepEqual(readFileSync(await imagen.path()), nativo2.leer("guardados/casa.png"));
    });

    prueba("a reload offers the drawing back, Nuevo one click away", async (pagina) => {
        await menu(pagina, "MNherramientas", "MNLinia");
        await teclear(pagina, "0,0");
        await teclear(pagina, "40,40");
        await teclear(pagina, "80,0");
        await pagina.keyboard.press("Escape");
        await fuera(pagina);
        const antes = await pixelesVista(pagina);
        assert.equal(await pagina.locator("#Recuperado").isHidden(), true);
        await pagina.reload();
        await pagina.waitForFunction(() => document.body.dataset.listo === "1");
        await fuera(pagina);
        const e = await estado(pagina);
        assert.equal(e.figuras, 2);
        assert.equal(e.modificado, true);
        assert.equal(await pagina.locator("#Recuperado").isVisible(), true);
        assert.match(await pagina.locator("#Recuperado").textContent(), /Dibujo recuperado/);
        assert.equal(diferencias(await pixelesVista(pagina), antes).cuantas, 0, "the same pixels");
        // The undo history came back with it.
        await pagina.keyboard.press("Control+z");
        assert.equal((await estado(pagina)).figuras, 1);
        await pagina.keyboard.press("Control+y");
        await pagina.locator("#RecuperadoNuevo").click();
        assert.equal((await estado(pagina)).figuras, 0);
        assert.equal(await pagina.locator("#Recuperado").isHidden(), true);
    });

    prueba("a full storage is said in the status bar and loses nothing", async (pagina) => {
        await pagina.evaluate(() => {
            Storage.prototype.setItem = function () {
                throw new DOMException("lleno", "QuotaExceededError");
            };
        });
        await menu(pagina, "MNherramientas", "MNLinia");
        await teclear(pagina, "0,0");
        await teclear(pagina, "40,40");
        await pagina.locator("#PanelAviso").waitFor();
        const e = await estado(pagina);
        assert.match(await pagina.locator("#PanelAviso").textContent(), /almacenamiento del navegador está lleno/);
        assert.equal(await pagina.locator("#PanelAviso").isVisible(), true);
        assert.equal(e.figuras, 1);
    });

    prueba("the shortcuts: Esc, Enter, Supr, the lens keys, F1", async (pagina) => {
        await menu(pagina, "MNherramientas", "MNLinia");
        await teclear(pagina, "0,0");
        await teclear(pagina, "30,30");
        await pagina.keyboard.press("Escape");
        assert.equal((await estado(pagina)).panel1, "");
        // Supr with text in the input deletes a letter; with the input empty it is Eliminar.
        const entrada = pagina.locator("#TxtConsola");
        await entrada.fill("12");
        await entrada.press("Home");
        await entrada.press("Delete");
        assert.equal(await entrada.inputValue(), "2");
        assert.equal((await estado(pagina)).panel1, "");
        await entrada.fill("");
        await entrada.press("Delete");
        assert.match((await estado(pagina)).panel1, /^Eliminar figura/);
        await pagina.keyboard.press("Escape");
        assert.doesNotMatch((await estado(pagina)).panel1, /^Eliminar figura/);
        // Up brings back the lines entered.
        await entrada.press("ArrowUp");
        assert.equal(await entrada.inputValue(), "30,30");
        await entrada.fill("");
        await pagina.keyboard.press("Control+=");
        await pagina.keyboard.press("Control+=");
        assert.equal((await estado(pagina)).panel3, "400 %");
        await pagina.keyboard.press("Control+-");
        assert.equal((await estado(pagina)).panel3, "200 %");
        await pagina.keyboard.press("Control+0");
        assert.equal((await estado(pagina)).panel3, "100 %");
        await pagina.keyboard.press("F1");
        assert.equal(await pagina.locator("#Ayuda").isVisible(), true);
        await pagina.frameLocator("#WebBrowser1").locator("body").waitFor();
        await pagina.locator("#Command1").click();
        await menu(pagina, "MNayuda", "MNAcerca");
        assert.equal(await pagina.locator("#frmAbout").isVisible(), true);
        assert.match(await pagina.locator("#lblVersion").textContent(), /^\d+\.\d+\.\d+$/);
        await pagina.keyboard.press("Escape");
        assert.equal(await pagina.locator("#frmAbout").isVisible(), false);
        // The menus by their access keys: Alt+H opens Herramientas, C picks Circunferencia.
        await pagina.keyboard.press("Alt+h");
        assert.equal(await pagina.locator("#MNherramientas").getAttribute("class"), "menu abierto");
        await pagina.keyboard.press("c");
        assert.equal((await estado(pagina)).panel1, "Creando circunferencia...");
        await teclear(pagina, "0,0");
        await teclear(pagina, "20");
        await igualAlDriver(pagina);
    });

    prueba("the previews of a line, a circle and a selection window follow the pointer, never in the buffer", async (pagina) => {
        // Grey preview pixels of the view (grey in any shade: the browser smooths the dashes),
        // counted in a box of view pixels; the background, the axes and the shapes are not grey.
        const grises = async (x0, y0, x1, y1) => {
            await pagina.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            const v = await pixelesVista(pagina);
            let n = 0;
            for (let y = y0; y < y1; ++y)
                for (let x = x0; x < x1; ++x) {
                    const i = 4 * (y * v.ancho + x);
                    const [r, g, b] = v.datos.subarray(i, i + 3);
                    if (Math.max(r, g, b) - Math.min(r, g, b) <= 12 && r > 40 && r < 220) ++n;
                }
            return n;
        };
        const mover = async (x, y) => {
            const p = await puntoLienzo(pagina, x, y);
            await pagina.mouse.move(p.x, p.y);
        };
        await menu(pagina, "MNherramientas", "MNLinia");
        await clic(pagina, 100, 100);
        await mover(300, 200);
        assert.ok(await grises(100, 100, 300, 200) > 50, "a dashed line from the first point to the pointer");
        await pagina.keyboard.press("Escape");
        await menu(pagina, "MNherramientas", "MNCircumferencia");
        await clic(pagina, 400, 250);
        await mover(460, 250);
        assert.ok(await grises(330, 180, 470, 320) > 60, "a dashed circle through the pointer");
        assert.equal(await grises(380, 230, 420, 270), 0, "nothing at the centre");
        // Ver > Vista previa off: no preview at all.
        await menu(pagina, "MNver", "MNVistaPrevia");
        await mover(470, 250);
        assert.equal(await grises(0, 0, 1000, 500), 0);
        await menu(pagina, "MNver", "MNVistaPrevia");
        await pagina.keyboard.press("Escape");
        await menu(pagina, "MNherramientas", "MNEliminar");
        const a = await puntoLienzo(pagina, 150, 300);
        await pagina.mouse.move(a.x, a.y);
        await pagina.mouse.down();
        await mover(260, 380);
        assert.ok(await grises(140, 290, 270, 390) > 100, "the selecting window's rectangle");
        await pagina.mouse.up();
        // The buffer holds the drawing alone: the native driver's picture.
        await igualAlDriver(pagina);
    });

    prueba("a .tzl dropped on the canvas opens as the window opens one dropped on it", async (pagina) => {
        const nativo = driverNativo({
            lienzo: "800x600", eventos: [],
            texto: "menu MNPunto\ntype 7,8\nesc\ndialog soltado\nmenu MNguardar\n",
        });
        await pagina.evaluate(async (b64) => {
            const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
            const datos = new DataTransfer();
            datos.items.add(new File([bytes], "soltado.tzl"));
            const panel = document.getElementById("PanelLienzo");
            panel.dispatchEvent(new DragEvent("dragover", { dataTransfer: datos, bubbles: true, cancelable: true }));
            panel.dispatchEvent(new DragEvent("drop", { dataTransfer: datos, bubbles: true, cancelable: true }));
        }, nativo.leer("soltado.tzl").toString("base64"));
        await pagina.waitForFunction(() => globalThis.trazalia.motor.cantidadFiguras() === 1);
        const e = await estado(pagina);
        assert.equal(e.titulo, "soltado.tzl - Trazalia");
        assert.equal(e.panel1, "Archivo recuperado");
        await igualAlDriver(pagina);
    });

    prueba("Archivo > Cerrar asks the window's question: Cancelar stays, Sí saves by a download and ends", async (pagina) => {
        await menu(pagina, "MNherramientas", "MNPunto");
        await teclear(pagina, "3,3");
        await menu(pagina, "MNarchivo", "MNcerrar");
        assert.equal(await pagina.locator("#PreguntaTexto").textContent(), "Desea guardar el documento?");
        await pagina.locator("#PreguntaCancelar").click();
        await pagina.waitForFunction(() => !globalThis.trazalia.ocupado);
        assert.equal(await pagina.evaluate(() => globalThis.trazalia.motor.terminado()), false);
        assert.equal((await estado(pagina)).figuras, 1);
        const descarga = pagina.waitForEvent("download");
        await menu(pagina, "MNarchivo", "MNcerrar");
        await pagina.locator("#PreguntaSi").click();
        await pagina.locator("#NombreArchivoTexto").fill("final.tzl");
        await pagina.locator("#NombreArchivoAceptar").click();
        assert.equal((await descarga).suggestedFilename(), "final.tzl");
        await pagina.waitForFunction(() => globalThis.trazalia.motor.terminado());
        assert.match(await pagina.locator("#Cargando").textContent(), /Trazalia se ha cerrado/);
        const nativo = driverNativo(await guionDePagina(pagina));
        assert.equal(nativo.salida.at(-1).ended, true);
        // The drawing was saved and the program ended: nothing to offer back.
        assert.equal(await pagina.evaluate(() => localStorage.getItem("trazalia/recuperacion")), null);
    });

    prueba("the menus and toolbar come from the item table, with the window's texts", async (pagina) => {
        const menus = await pagina.locator("#MenuBarra > .menu > button").allTextContents();
        assert.deepEqual(menus, ["Archivo", "Edición", "Herramientas", "Ver", "Ayuda"]);
        const consejos = await pagina.locator("#TbarHerr button").evaluateAll((bs) => bs.map((b) => b.title));
        assert.deepEqual(consejos, ["Punto", "Linia", "Circunferencia", "Modificar", "Eliminar", "Translación",
                                    "Escalar", "Simetria", "Rotar", "Anular", "Deshacer", "Rehacer"]);
        const imagenes = await pagina.locator("#TbarHerr img").evaluateAll((is) => is.map((i) => i.complete && i.naturalWidth));
        assert.ok(imagenes.every((w) => w > 0), "every toolbar picture loads");
    });

    prueba("the page asks before leaving while the drawing has unsaved changes", async (pagina) => {
        await menu(pagina, "MNherramientas", "MNPunto");
        await teclear(pagina, "1,1");
        let preguntado = false;
        pagina.on("dialog", async (d) => {
            preguntado = d.type() === "beforeunload";
            await d.dismiss();
        });
        await pagina.close({ runBeforeUnload: true });
        await new Promise((r) => setTimeout(r, 500));
        assert.equal(preguntado, true);
    });
});

describe("the single-file page", () => {
    test("trazalia.html opened from disk draws with no server and no network", async () => {
        const ctx = await navegador.newContext({ viewport: { width: 900, height: 650 } });
        const pagina = await ctx.newPage();
        const pedidos = [];
        pagina.on("request", (r) => pedidos.push(r.url()));
        const errores = [];
        pagina.on("pageerror", (e) => errores.push(String(e)));
        try {
            await conCaptura("single-file page", [pagina], async () => {
                await pagina.goto(pathToFileURL(join(WEB, "trazalia.html")).href);
                await pagina.waitForFunction(() => document.body.dataset.listo === "1", null, { timeout: 15000 });
                await teclear(pagina, "");
                await menu(pagina, "MNherramientas", "MNCircumferencia");
                await teclear(pagina, "0,0");
                await teclear(pagina, "50");
                assert.equal(await pagina.evaluate(() => globalThis.trazalia.motor.cantidadFiguras()), 1);
                const imagenes = await pagina.locator("#TbarHerr img").evaluateAll((is) => is.every((i) => i.naturalWidth > 0));
                assert.ok(imagenes, "the pictures are inside the file");
                const fuera = pedidos.filter((u) => !u.startsWith("file:") && !u.startsWith("data:") && !u.startsWith("blob:"));
                assert.deepEqual(fuera, [], "nothing asked of a network");
                assert.deepEqual(errores, []);
            });
        } finally {
            await ctx.close();
        }
    });
});
