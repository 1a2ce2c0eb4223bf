// What the browser tests share: the page served from build/web on 127.0.0.1, Debian's chromium
// driven by playwright-core, the native driver run on the same events, and a screenshot beside
// the log of every test that fails.

import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, mkdirSync, mkdtempSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const AQUI = dirname(fileURLToPath(import.meta.url));
export const RAIZ = resolve(AQUI, "..", "..");
// The build tree: where `make web` put the page, and where the native driver is.
export const CONSTRUCCION = process.env.TRAZALIA_CONSTRUCCION ?? join(RAIZ, "build");
export const WEB = process.env.TRAZALIA_WEB ?? join(CONSTRUCCION, "web");
export const DRIVER = process.env.TRAZALIA_DRIVER ?? join(CONSTRUCCION, "bin", "trazalia-script");
export const CAPTURAS = process.env.TRAZALIA_CAPTURAS ?? join(CONSTRUCCION, "tests", "web");
const CHROMIUM = process.env.TRAZALIA_CHROMIUM ?? "/usr/bin/chromium";

const TIPOS = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css",
    ".wasm": "application/wasm", ".png": "image/png", ".json": "application/json",
};

// The folder served as `make web-run` serves it.
export function servir(carpeta = WEB) {
    if (!existsSync(join(carpeta, "index.html")) || !existsSync(join(carpeta, "trazalia.wasm")))
        throw new Error(`${carpeta} has no page: run make web first`);
    const servidor = createServer((pedido, respuesta) => {
        const ruta = decodeURIComponent(new URL(pedido.url, "http://x").pathname);
        let archivo = resolve(carpeta, "." + (ruta.endsWith("/") ? ruta + "index.html" : ruta));
        if (!archivo.startsWith(resolve(carpeta)) || !existsSync(archivo) || !statSync(archivo).isFile()) {
            respuesta.writeHead(404);
            respuesta.end();
            return;
        }
        respuesta.writeHead(200, { "Content-Type": TIPOS[extname(archivo)] ?? "application/octet-stream",
                                   "Cache-Control": "no-store" });
        createReadStream(archivo).pipe(respuesta);
    });
    return new Promise((resolver) => {
        servidor.listen(0, "127.0.0.1", () => {
            resolver({ url: `http://127.0.0.1:${servidor.address().port}/`, cerrar: () => servidor.close() });
        });
    });
}

export function lanzar() {
    if (!existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing: scripts/dependencias.sh web installs it`);
    return chromium.launch({
        executablePath: CHROMIUM,
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
    });
}

// A fresh profile (storage included) with a page of a known size, the page loaded and started.
// The browser's own file pickers (File System Access) cannot be answered from a test: without
// `acceso` they are taken away, and the page saves by downloads; `acceso` is a script that puts
// pickers of the test's own in their place.
export async function abrir(navegador, url, { ancho = 1000, alto = 720, contexto = null, acceso = null } = {}) {
    const ctx = contexto ?? (await navegador.newContext({ viewport: { width: ancho, height: alto }, acceptDownloads: true }));
    await ctx.addInitScript(acceso ?? (() => {
        window.showSaveFilePicker = undefined;
        window.showOpenFilePicker = undefined;
    }));
    const pagina = await ctx.newPage();
    const errores = [];
    pagina.on("pageerror", (e) => errores.push(String(e)));
    pagina.errores = errores;
    await pagina.goto(url);
    await esperarLista(pagina);
    return pagina;
}

export async function esperarLista(pagina) {
    await pagina.waitForFunction(() => document.body.dataset.listo === "1" ||
                                       /No se pudo/.test(document.getElementById("Cargando").textContent),
                                 null, { timeout: 15000 });
    const fallo = await pagina.evaluate(() => document.body.dataset.listo === "1" ? null
                                              : document.getElementById("Cargando").textContent);
    if (fallo) throw new Error(fallo);
}

// Runs `cuerpo(contexto)`; when it fails, a screenshot of every page it opened goes beside the
// test log, named after the test.
export async function conCaptura(nombre, paginas, cuerpo) {
    try {
        await cuerpo();
    } catch (e) {
        mkdirSync(CAPTURAS, { recursive: true });
        let i = 0;
        for (const p of paginas) {
            const archivo = join(CAPTURAS, `${nombre.replace(/[^\w-]+/g, "_")}${i++ ? "-" + i : ""}.png`);
            try {
                await p.screenshot({ path: archivo });
                console.error(`screenshot: ${archivo}`);
            } catch {
                // A page already closed leaves nothing to show.
            }
        }
        throw e;
    }
}

// A point of the canvas in page coordinates: view pixel (x, y) of the canvas element.
export async function puntoLienzo(pagina, x, y) {
    const r = await pagina.locator("#Lienzo").boundingBox();
    return { x: r.x + x, y: r.y + y };
}

// The canvas element as the person sees it, RGBA (carried as base64: an array of millions of
// numbers would take seconds to cross).
export async function pixelesVista(pagina) {
    const v = await pagina.evaluate(() => {
        const l = document.getElementById("Lienzo");
        const d = l.getContext("2d").getImageData(0, 0, l.width, l.height).data;
        let texto = "";
        for (let i = 0; i < d.length; i += 0x8000) texto += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return { ancho: l.width, alto: l.height, datos: btoa(texto) };
    });
    return { ancho: v.ancho, alto: v.alto, datos: Buffer.from(v.datos, "base64") };
}

// The page's events as a script of the native driver: what the page handed its engine, line by
// line, from the page's own record (its first event makes the canvas).
export async function guionDePagina(pagina) {
    const eventos = await pagina.evaluate(() => globalThis.trazalia.recuperacion.eventos);
    const lineas = [];
    let lienzo = null;
    const escapar = (t) => t.replace(/\\/g, "\\\\").replace(/\n/g, "\\n").replace(/\r/g, "\\r").replace(/\t/g, "\\t");
    for (const ev of eventos) {
        switch (ev.e) {
        case "crear": lienzo = `${ev.ancho}x${ev.alto}`; break;
        case "redimensionar": lineas.push(`resize ${ev.ancho} ${ev.alto}`); break;
        case "menu": lineas.push(`menu ${ev.nombre}`); break;
        case "barra": lineas.push(`toolbar ${ev.indice}`); break;
        case "teclear": lineas.push(/[\\\n\r\t]/.test(ev.linea) ? `type-escaped ${escapar(ev.linea)}` : `type ${ev.linea}`); break;
        case "pulsar": lineas.push(`press ${ev.x} ${ev.y}`); break;
        case "soltar": lineas.push(`release ${ev.x} ${ev.y}`); break;
        case "mover": lineas.push(`move ${ev.x} ${ev.y}`); break;
        case "esc": lineas.push("esc"); break;
        case "tecla": lineas.push(`key ${ev.cual === "rehacer" ? "redo" : "undo"}`); break;
        case "dialogo": lineas.push(ev.ruta === null ? "dialog cancel" : `dialog ${ev.ruta.replace(/^\/+/, "")}`); break;
        case "pregunta": lineas.push(`answer ${{ si: "yes", no: "no", cancelar: "cancel" }[ev.respuesta]}`); break;
        case "cerrar": lineas.push("close"); break;
        case "abrir": lineas.push(`open ${ev.ruta.replace(/^\/+/, "")}`); break;
        case "archivo": case "rechazado": case "olvidar": break;
        default: throw new Error(`an event the driver has no line for: ${ev.e}`);
        }
    }
    return { lienzo, texto: lineas.join("\n") + "\n", eventos };
}

// Runs the native driver on `guion` in a scratch folder (the page's absolute paths become
// paths under it); the files the events wrote and the PNG of the canvas.
export function driverNativo(guion, archivos = {}) {
    const carpeta = mkdtempSync(join(tmpdir(), "trazalia-web-"));
    for (const [ruta, bytes] of Object.entries(archivos)) {
        const destino = join(carpeta, ruta.replace(/^\/+/, ""));
        mkdirSync(dirname(destino), { recursive: true });
        writeFileSync(destino, bytes);
    }
    // The files the page put in its engine's file system, where the driver's paths find them.
    for (const ev of guion.eventos) {
        if (ev.e !== "archivo") continue;
        const destino = join(carpeta, ev.ruta.replace(/^\/+/, ""));
        mkdirSync(dirname(destino), { recursive: true });
        writeFileSync(destino, Buffer.from(ev.bytes, "latin1"));
    }
    for (const ev of guion.eventos)
        if (ev.e === "dialogo" && ev.ruta) mkdirSync(dirname(join(carpeta, ev.ruta.replace(/^\/+/, ""))), { recursive: true });
    writeFileSync(join(carpeta, "guion.txt"), guion.texto);
    const salida = execFileSync(DRIVER, ["--canvas", guion.lienzo, "--png", "lienzo.png", "guion.txt"], { cwd: carpeta });
    return {
        carpeta,
        png: join(carpeta, "lienzo.png"),
        salida: salida.toString("utf8").trim().split("\n").map((l) => JSON.parse(l)),
        leer: (ruta) => readFileSync(join(carpeta, ruta.replace(/^\/+/, ""))),
    };
}

// A PNG decoded by the browser, RGBA.
export async function decodificarPng(pagina, png) {
    const v = await pagina.evaluate(async (datos) => {
        const imagen = new Image();
        imagen.src = "data:image/png;base64," + datos;
        await imagen.decode();
        const c = document.createElement("canvas");
        c.width = imagen.width;
        c.height = imagen.height;
        const ctx = c.getContext("2d");
        ctx.drawImage(imagen, 0, 0);
        const d = ctx.getImageData(0, 0, c.width, c.height).data;
        let texto = "";
        for (let i = 0; i < d.length; i += 0x8000) texto += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return { ancho: c.width, alto: c.height, datos: btoa(texto) };
    }, readFileSync(png).toString("base64"));
    return { ancho: v.ancho, alto: v.alto, datos: Buffer.from(v.datos, "base64") };
}

// How many pixels differ between two RGBA pictures, and the first one that does.
export function diferencias(a, b) {
    if (a.ancho !== b.ancho || a.alto !== b.alto)
        return { cuantas: Infinity, primera: `sizes ${a.ancho}x${a.alto} and ${b.ancho}x${b.alto}` };
    let cuantas = 0, primera = null;
    for (let i = 0; i < a.datos.length; i += 4) {
        if (a.datos[i] !== b.datos[i] || a.datos[i + 1] !== b.datos[i + 1] || a.datos[i + 2] !== b.datos[i + 2]) {
            if (!primera) {
                const p = i / 4;
                primera = `(${p % a.ancho}, ${Math.floor(p / a.ancho)}): ${[...a.datos.subarray(i, i + 3)]} vs ${[...b.datos.subarray(i, i + 3)]}`;
            }
            ++cuantas;
        }
    }
    return { cuantas, primera };
}

// What the engine holds, read through the page.
export function estado(pagina) {
    return pagina.evaluate(() => {
        const m = globalThis.trazalia.motor;
        return {
            figuras: m.cantidadFiguras(), modificado: m.modificado(), archivo: m.archivo(),
            panel1: document.getElementById("Panel1").textContent,
            motivo1: document.getElementById("Panel1").title,
            panel2: document.getElementById("Panel2").textContent,
            panel3: document.getElementById("Panel3").textContent,
            log: document.getElementById("TxtConOut").textContent,
            titulo: document.title,
        };
    });
}

export function escribirTemporal(nombre, bytes) {
    const carpeta = mkdtempSync(join(tmpdir(), "trazalia-web-"));
    const ruta = join(carpeta, nombre);
    writeFileSync(ruta, bytes);
    return ruta;
}
