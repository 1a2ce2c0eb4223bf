// The drawing program in a real browser: drawing, the lens, the previews, the keys and the menus,
// the canvas checked against the native driver's picture; each test names what it checks, and one
// that fails leaves a screenshot beside its log (acciones.mjs).

import assert from "node:assert/strict";
import { describe } from "node:test";
import { clic, fuera, igualAlDriver, menu, prueba, teclear } from "./acciones.mjs";
import { estado, pixelesVista, puntoLienzo } from "./comun.mjs";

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

    prueba("magnified, the world point in the middle of the view stays there when the page is resized", async (pagina) => {
        const enMedio = async () => {
            const r = await pagina.locator("#Lienzo").boundingBox();
            await pagina.mouse.move(r.x + Math.floor(r.width / 2), r.y + Math.floor(r.height / 2));
            return (await estado(pagina)).panel2;
        };
        await menu(pagina, "MNver", "MNAcercar");
        await menu(pagina, "MNver", "MNAcercar");
        await menu(pagina, "MNver", "MNAcercar");
        // Scrolled away from the origin first, so that the middle is not where a new layout puts it.
        const r = await pagina.locator("#Lienzo").boundingBox();
        await pagina.mouse.move(r.x + 300, r.y + 200);
        await pagina.mouse.wheel(240, 160);
        const antes = await enMedio();
        await pagina.setViewportSize({ width: 1200, height: 800 });
        await pagina.waitForFunction(() => document.getElementById("Lienzo").width === 1200);
        assert.equal(await enMedio(), antes);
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

    prueba("the menus and toolbar come from the item table, with the window's texts", async (pagina) => {
        const menus = await pagina.locator("#MenuBarra > .menu > button").allTextContents();
        assert.deepEqual(menus, ["Archivo", "Edición", "Herramientas", "Ver", "Ayuda"]);
        const consejos = await pagina.locator("#TbarHerr button").evaluateAll((bs) => bs.map((b) => b.title));
        assert.deepEqual(consejos, ["Punto", "Linia", "Circunferencia", "Modificar", "Eliminar", "Translación",
                                    "Escalar", "Simetria", "Rotar", "Anular", "Deshacer", "Rehacer"]);
        const imagenes = await pagina.locator("#TbarHerr img").evaluateAll((is) => is.map((i) => i.complete && i.naturalWidth));
        assert.ok(imagenes.every((w) => w > 0), "every toolbar picture loads");
    });

});
