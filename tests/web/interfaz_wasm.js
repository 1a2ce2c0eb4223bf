// trazalia.wasm as the page loads it: a WASI reactor whose exported interface, handed the
// events of a script, shows on its canvas (RGBA) the very pixels the native driver writes to
// its PNG for the same script, and saves the same bytes of .tzl.
// Usage: node interfaz_wasm.js trazalia.wasm trazalia-script SCRATCH_FOLDER
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const emitir = process.emitWarning;
process.emitWarning = (aviso, ...resto) => {
    if (/WASI/.test(String(typeof aviso === 'string' ? aviso : aviso && aviso.message))) return;
    emitir.call(process, aviso, ...resto);
};
const { WASI } = require('node:wasi');

const [modulo, conductor, carpeta] = process.argv.slice(2);
fs.rmSync(carpeta, { recursive: true, force: true });
fs.mkdirSync(carpeta, { recursive: true });

const wasi = new WASI({ version: 'preview1', args: [], env: {}, preopens: { '/': '/' } });
const instancia = new WebAssembly.Instance(new WebAssembly.Module(fs.readFileSync(modulo)),
    wasi.getImportObject());
wasi.initialize(instancia);
const tz = instancia.exports;

const conTexto = (cadena, hacer) => {
    const datos = Buffer.from(cadena, 'utf8');
    const p = tz.tz_reservar(datos.length);
    new Uint8Array(tz.memory.buffer, p, datos.length).set(datos);
    const r = hacer(p, datos.length);
    tz.tz_liberar(p);
    return r;
};
const texto = (cual) => {
    const p = tz.tz_texto(cual);
    return Buffer.from(new Uint8Array(tz.memory.buffer, p, tz.tz_largo())).toString('utf8');
};

// The 8-bit RGB PNG the driver writes, back to its rows of pixels (zlib, then the filters).
function PixelesPng(bytes) {
    let ancho = 0, alto = 0;
    const idat = [];
    for (let i = 8; i < bytes.length;) {
        const largo = bytes.readUInt32BE(i), tipo = bytes.toString('latin1', i + 4, i + 8);
        const datos = bytes.subarray(i + 8, i + 8 + largo);
        if (tipo === 'IHDR') [ancho, alto] = [datos.readUInt32BE(0), datos.readUInt32BE(4)];
        if (tipo === 'IDAT') idat.push(datos);
        i += 12 + largo;
    }
    const crudo = zlib.inflateSync(Buffer.concat(idat));
    const fila = ancho * 3, rgb = Buffer.alloc(fila * alto);
    const paeth = (a, b, c) => {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    };
    for (let y = 0; y < alto; y++) {
        const filtro = crudo[y * (fila + 1)];
        for (let x = 0; x < fila; x++) {
            const v = crudo[y * (fila + 1) + 1 + x];
            const a = x >= 3 ? rgb[y * fila + x - 3] : 0;
            const b = y > 0 ? rgb[(y - 1) * fila + x] : 0;
            const c = x >= 3 && y > 0 ? rgb[(y - 1) * fila + x - 3] : 0;
            const prediccion = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filtro];
            rgb[y * fila + x] = (v + prediccion) & 0xff;
        }
    }
    return { ancho, alto, rgb };
}

// The same events, through the interface and as a script of the driver.
const guardado = path.join(carpeta, 'web.tzl');
const guion = [
    'menu MNLinia', 'type -50,-40', 'type 60,30', 'esc',
    'menu MNCircumferencia', 'type 10,10', 'type 35', 'esc',
    'menu MNPunto', 'press 40 200', 'release 40 200', 'esc',
    `dialog ${path.join(carpeta, 'nativo.tzl')}`, 'menu MNguardar',
];
assert.equal(tz.tz_crear(320, 240), 0);
conTexto('MNLinia', (p, n) => assert.equal(tz.tz_menu(p, n), 0));
conTexto('-50,-40', (p, n) => tz.tz_teclear(p, n));
conTexto('60,30', (p, n) => tz.tz_teclear(p, n));
tz.tz_esc();
conTexto('MNCircumferencia', (p, n) => tz.tz_menu(p, n));
conTexto('10,10', (p, n) => tz.tz_teclear(p, n));
conTexto('35', (p, n) => tz.tz_teclear(p, n));
tz.tz_esc();
conTexto('MNPunto', (p, n) => tz.tz_menu(p, n));
tz.tz_pulsar(40, 200);
tz.tz_soltar(40, 200);
tz.tz_esc();
conTexto(guardado, (p, n) => tz.tz_responder_dialogo(p, n, 0));
conTexto('MNguardar', (p, n) => tz.tz_menu(p, n));
assert.equal(tz.tz_estado(4), 3, 'three shapes');
assert.equal(texto(4), guardado, 'the drawing is its saved file');
assert.equal(tz.tz_estado(0), 0, 'not modified once saved');

const archivoGuion = path.join(carpeta, 'guion.txt');
fs.writeFileSync(archivoGuion, guion.join('\n') + '\n');
const png = path.join(carpeta, 'nativo.png');
execFileSync(conductor, ['--canvas', '320x240', '--png', png, archivoGuion], { stdio: 'ignore' });

const nativo = PixelesPng(fs.readFileSync(png));
assert.equal(tz.tz_ancho(), nativo.ancho);
assert.equal(tz.tz_alto(), nativo.alto);
const rgba = new Uint8Array(tz.memory.buffer, tz.tz_lienzo_rgba(), nativo.ancho * nativo.alto * 4);
let distintos = 0;
for (let i = 0; i < nativo.ancho * nativo.alto; i++) {
    for (let k = 0; k < 3; k++) if (rgba[4 * i + k] !== nativo.rgb[3 * i + k]) distintos++;
    if (rgba[4 * i + 3] !== 255) distintos++;
}
assert.equal(distintos, 0, 'the canvas differs from the native driver\'s PNG');
assert.deepEqual(fs.readFileSync(guardado), fs.readFileSync(path.join(carpeta, 'nativo.tzl')),
    'the saved file differs from the native one');
fs.rmSync(carpeta, { recursive: true, force: true });
console.log('1 passed, 0 failed');
