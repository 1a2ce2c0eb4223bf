// The drawing's files in a real browser: open (picker, drop, bad files), save and export as
// downloads with the native program's bytes, the drawing kept over a reload, the storage, the
// exit question, the single-file page from disk. Each test names what it checks; one that fails
// leaves a screenshot beside its log (acciones.mjs).

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import { entorno, fuera, igualAlDriver, menu, prueba, teclear } from "./acciones.mjs";
import { WEB, conCaptura, diferencias, driverNativo, escribirTemporal, estado, guionDePagina, pixelesVista } from "./comun.mjs";

describe("the drawing's files in the browser", () => {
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
        await cargar(enorme);
        e = await estado(pagina);
        assert.equal(e.panel1, "Archivo erroneo!");
        assert.match(e.motivo1, /demasiado grande/);
        assert.equal(e.figuras, 2);
        // Refused by its size: its bytes never entered the page's file system.
        assert.deepEqual(await pagina.evaluate(() => [...globalThis.trazalia.sistema.rechazados].map((r) => r.split("/").pop())),
                         ["enorme.tzl"]);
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

    // The browser's pickers replaced by ones that answer as a person would and keep what is
    // written into each file.
    const pickersDePrueba = () => {
        const escritos = (globalThis.escritos = []);
        const manejador = (nombre, bytes) => ({
            name: nombre,
            getFile: async () => new File([bytes ?? new Uint8Array(0)], nombre),
            createWritable: async () => {
                const partes = [];
                return {
                    write: async (b) => partes.push(new Uint8Array(b)),
                    close: async () => escritos.push({ nombre, bytes: btoa(String.fromCharCode(...partes.flatMap((p) => [...p]))) }),
                };
            },
        });
        globalThis.siguienteNombre = "propio.tzl";
        globalThis.abrirBytes = null;
        window.showSaveFilePicker = async () => manejador(globalThis.siguienteNombre);
        window.showOpenFilePicker = async () => [manejador("abierto.tzl", globalThis.abrirBytes)];
    };

    prueba("where the browser has file access, saves go into the person's files, not to downloads", async (pagina) => {
        let descargas = 0;
        pagina.on("download", () => ++descargas);
        const escritos = () => pagina.evaluate(() => globalThis.escritos.map((e) => [e.nombre, e.bytes]));
        await menu(pagina, "MNherramientas", "MNLinia");
        await teclear(pagina, "1,2");
        await teclear(pagina, "60,-40");
        await pagina.keyboard.press("Escape");
        await menu(pagina, "MNarchivo", "MNguardar");
        await pagina.waitForFunction(() => globalThis.escritos.length === 1);
        const nativo = driverNativo(await guionDePagina(pagina));
        assert.deepEqual(await escritos(), [["propio.tzl", nativo.leer("guardados/propio.tzl").toString("base64")]]);
        assert.equal((await estado(pagina)).titulo, "propio.tzl - Trazalia");
        // Guardar writes into the same file again.
        await teclear(pagina, "5,5");
        await pagina.keyboard.press("Control+s");
        await pagina.waitForFunction(() => globalThis.escritos.length === 2);
        // A drawing opened by the browser's picker is saved back into it.
        await pagina.evaluate((b64) => (globalThis.abrirBytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))),
                              nativo.leer("guardados/propio.tzl").toString("base64"));
        await menu(pagina, "MNarchivo", "MNcargar");
        await pagina.waitForFunction(() => !globalThis.trazalia.ocupado);
        assert.equal((await estado(pagina)).titulo, "abierto.tzl - Trazalia");
        await menu(pagina, "MNherramientas", "MNPunto");
        await teclear(pagina, "9,9");
        await pagina.keyboard.press("Control+s");
        await pagina.waitForFunction(() => globalThis.escritos.length === 3);
        assert.equal((await escritos())[2][0], "abierto.tzl");
        const nativo2 = driverNativo(await guionDePagina(pagina));
        assert.equal((await escritos())[2][1], nativo2.leer("abiertos/1/abierto.tzl").toString("base64"));
        assert.equal(descargas, 0);
    }, { acceso: pickersDePrueba });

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

    prueba("a drawing opened from a file and changed comes back after a reload with its name", async (pagina) => {
        const nativo = driverNativo({
            lienzo: "800x600", eventos: [],
            texto: "menu MNLinia\ntype 0,0\ntype 50,60\nesc\ndialog casa\nmenu MNguardar\n",
        });
        const elegir = pagina.waitForEvent("filechooser");
        await menu(pagina, "MNarchivo", "MNcargar");
        await (await elegir).setFiles(escribirTemporal("casa.tzl", nativo.leer("casa.tzl")));
        await pagina.waitForFunction(() => !globalThis.trazalia.ocupado);
        await menu(pagina, "MNherramientas", "MNPunto");
        await teclear(pagina, "-30,12");
        await pagina.keyboard.press("Escape");
        const antes = await estado(pagina);
        assert.equal(antes.titulo, "casa.tzl* - Trazalia");
        await pagina.reload();
        await pagina.waitForFunction(() => document.body.dataset.listo === "1");
        const despues = await estado(pagina);
        assert.equal(despues.figuras, 2);
        assert.equal(despues.titulo, "casa.tzl* - Trazalia");
        // Guardar still writes the file it came from, under its name.
        const descarga = pagina.waitForEvent("download");
        await pagina.keyboard.press("Control+s");
        assert.equal((await descarga).suggestedFilename(), "casa.tzl");
        assert.equal((await estado(pagina)).titulo, "casa.tzl - Trazalia");
        await igualAlDriver(pagina);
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
        const ctx = await entorno.navegador.newContext({ viewport: { width: 900, height: 650 } });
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
