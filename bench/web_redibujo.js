// W1 in the browser's engine: the redraw workload's drawing (written by the native writer)
// loaded into trazalia.wasm under node's WASI and redrawn whole on a 1920 x 1080 canvas, on its
// one thread. Prints "<median seconds> <module bytes>" for bench/ejecutar.sh.
// Usage: node bench/web_redibujo.js trazalia.wasm W1.tzl
'use strict';
const fs = require('node:fs');

const emitir = process.emitWarning;
process.emitWarning = (aviso, ...resto) => {
    if (/WASI/.test(String(typeof aviso === 'string' ? aviso : aviso && aviso.message))) return;
    emitir.call(process, aviso, ...resto);
};
const { WASI } = require('node:wasi');

const [modulo, dibujo] = process.argv.slice(2);
if (!modulo || !dibujo) {
    process.stderr.write('usage: node web_redibujo.js trazalia.wasm W1.tzl\n');
    process.exit(2);
}
const bytes = fs.readFileSync(modulo);
const wasi = new WASI({ version: 'preview1', args: [], env: {}, preopens: { '/': '/' } });
const instancia = new WebAssembly.Instance(new WebAssembly.Module(bytes), wasi.getImportObject());
wasi.initialize(instancia);
const tz = instancia.exports;

const texto = (cadena) => {
    const datos = Buffer.from(cadena, 'utf8');
    const p = tz.tz_reservar(datos.length);
    new Uint8Array(tz.memory.buffer, p, datos.length).set(datos);
    return [p, datos.length];
};

if (tz.tz_crear(1920, 1080) !== 0) throw new Error('tz_crear refused 1920x1080');
const [ruta, largo] = texto(dibujo);
tz.tz_abrir(ruta, largo);
tz.tz_liberar(ruta);
const figuras = tz.tz_estado(4);
if (figuras !== 100000) throw new Error(`the drawing has ${figuras} shapes, not 100000`);

// As the native benchmark: five repetitions of as many redraws as fill half a second each.
const medir = () => {
    let n = 0;
    const inicio = process.hrtime.bigint();
    let transcurrido = 0;
    while (transcurrido < 0.5) {
        tz.tz_redibujar();
        n += 1;
        transcurrido = Number(process.hrtime.bigint() - inicio) / 1e9;
    }
    return transcurrido / n;
};
medir(); // the first runs compile and warm the module
const tiempos = [0, 1, 2, 3, 4].map(medir).sort((a, b) => a - b);
process.stdout.write(`${tiempos[2]} ${bytes.length}\n`);
