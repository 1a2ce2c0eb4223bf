// The page's WASI host against a real disk: the driver compiled to WebAssembly runs a script over
// the host's in-memory file system, the native driver runs it in a folder, and both must print
// the same bytes and leave the same files. Saves, loads, pictures, a file replaced, a missing file
// and a missing folder, and a file the page refused for its size.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";
import { DRIVER, WEB } from "./comun.mjs";
import { SistemaArchivos } from "../../font/web/pagina/sistema.js";
import { FinWasi, Wasi } from "../../font/web/pagina/wasi.js";

const DRIVER_WASM = process.env.TRAZALIA_DRIVER_WASM ?? join(WEB, "trazalia-script.wasm");

const BUENO = "menu MNLinia\ntype 0,0\ntype 30,40\nesc\nmenu MNCircumferencia\ntype -5,7\ntype 12\n";

const CASOS = [
    ["save, new, load it back, export the canvas",
     BUENO + "dialog casa.tzl\nmenu MNguardar\nmenu MNnuevo\ndialog casa.tzl\nmenu MNcargar\n" +
     "dialog casa\nmenu MNExportar\nmenu MNguardarActual\ndump\n", {}],
    ["a file replaced, a missing file, a missing folder",
     BUENO + "dialog no-existe.tzl\nmenu MNcargar\ndialog falta/x.tzl\nmenu MNguardar\n" +
     "dialog previo.tzl\nmenu MNguardar\ndump\nopen previo.tzl\ndump\n",
     { "previo.tzl": Buffer.from("contenido viejo\n") }],
    ["a malformed and an empty file keep the drawing",
     BUENO + "dialog malo.tzl\nmenu MNcargar\ndump\nopen vacio.tzl\ndump\n",
     { "malo.tzl": Buffer.from("2\nl\n0\nx\n"), "vacio.tzl": Buffer.alloc(0) }],
];

function nativo(guion, archivos) {
    const carpeta = mkdtempSync(join(tmpdir(), "trazalia-wasi-"));
    for (const [nombre, bytes] of Object.entries(archivos)) writeFileSync(join(carpeta, nombre), bytes);
    writeFileSync(join(carpeta, "guion.txt"), guion);
    let salida, estado = 0;
    try {
        salida = execFileSync(DRIVER, ["--canvas", "320x240", "--png", "lienzo.png", "guion.txt"],
                              { cwd: carpeta, stdio: ["ignore", "pipe", "pipe"] });
    } catch (e) {
        salida = e.stdout;
        estado = e.status;
    }
    const archivosFinales = {};
    for (const nombre of readdirSync(carpeta))
        if (nombre !== "guion.txt") archivosFinales[nombre] = readFileSync(join(carpeta, nombre));
    return { salida: salida.toString("utf8"), estado, archivos: archivosFinales };
}

async function enHost(guion, archivos, { rechazar = [] } = {}) {
    const sistema = new SistemaArchivos();
    for (const [nombre, bytes] of Object.entries(archivos)) sistema.escribir("/" + nombre, bytes);
    for (const nombre of rechazar) sistema.rechazar("/" + nombre);
    sistema.escribir("/guion.txt", Buffer.from(guion));
    let salida = "";
    const wasi = new Wasi({
        sistema,
        args: ["trazalia-script", "--canvas", "320x240", "--png", "lienzo.png", "guion.txt"],
        salida: (t) => (salida += t),
        errores: () => {},
    });
    const modulo = await WebAssembly.compile(readFileSync(DRIVER_WASM));
    const instancia = await WebAssembly.instantiate(modulo, wasi.importaciones(modulo));
    wasi.memoria = instancia.exports.memory;
    let estado = 0;
    try {
        instancia.exports._start();
    } catch (e) {
        if (!(e instanceof FinWasi)) throw e;
        estado = e.codigo;
    }
    const archivosFinales = {};
    for (const ruta of sistema.archivos.keys())
        if (ruta !== "/guion.txt") archivosFinales[ruta.slice(1)] = Buffer.from(sistema.leer(ruta));
    return { salida, estado, archivos: archivosFinales };
}

describe("the page's WASI host keeps the engine's files as a disk does", () => {
    for (const [nombre, guion, archivos] of CASOS) {
        test(nombre, async () => {
            const n = nativo(guion, archivos);
            const h = await enHost(guion, archivos);
            assert.equal(h.salida, n.salida, "the same standard output");
            assert.equal(h.estado, n.estado, "the same exit status");
            assert.deepEqual(Object.keys(h.archivos).sort(), Object.keys(n.archivos).sort(), "the same files");
            for (const archivo of Object.keys(n.archivos))
                assert.ok(h.archivos[archivo].equals(n.archivos[archivo]), `the same bytes in ${archivo}`);
        });
    }

    // (The reason beside the status, "el archivo es demasiado grande", is checked in the page.)
    test("a file the page refused for its size fails to open, and the drawing stays", async () => {
        const h = await enHost(BUENO + "open enorme.tzl\ndump\n", {}, { rechazar: ["enorme.tzl"] });
        const ultima = JSON.parse(h.salida.trim().split("\n").at(-1));
        assert.equal(ultima.status1, "Archivo erroneo!");
        assert.equal(ultima.shapes.length, 2);
    });
});
