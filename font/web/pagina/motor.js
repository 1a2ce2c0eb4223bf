// The engine in the page: trazalia.wasm instantiated over the page's WASI host, and its exported
// C interface (tz_*) in the page's words. Texts cross as UTF-8 with their lengths.

const TZ = {
    LOG: 0, PANEL1: 1, MOTIVO1: 2, PANEL2: 3, ARCHIVO: 4, DESHACER: 5, REHACER: 6, TABLA: 7,
    AVISOS: 8, SESION: 9, VERSION: 10, FORMAS: 11, PREGUNTA: 12,
};
const ESTADO = {
    MODIFICADO: 0, PUEDE_DESHACER: 1, PUEDE_REHACER: 2, TERMINADO: 3, FIGURAS: 4,
    PEDIDO_AYUDA: 5, PEDIDO_ACERCA: 6, PEDIDO_FOCO: 7,
};
const REV = { DIBUJO: 0, LIENZO: 1, ORIGEN: 2, LOG: 3, ESTADO: 4, SELECCION: 5, ARCHIVO: 6 };
const FORMAS_PREVIA = ["ninguna", "linia", "circulo", "rectangulo"];
const RESPUESTAS = { si: 0, no: 1, cancelar: 2 };
const MARCABLE = ["no", "apagada", "encendida"];

export class Motor {
    constructor(instancia) {
        this.x = instancia.exports;
        this.codificar = new TextEncoder();
        this.decodificar = new TextDecoder();
        this.pedidosVistos = [0, 0, 0];
        // Hears every event handed in (the page's journal); null: nobody.
        this.oyente = null;
    }

    memoria() {
        return new Uint8Array(this.x.memory.buffer);
    }

    // Calls `f(ptr, largo)` with `texto` in the module's memory for the length of the call.
    conTexto(texto, f) {
        const bytes = typeof texto === "string" ? this.codificar.encode(texto) : texto;
        const ptr = this.x.tz_reservar(Math.max(bytes.length, 1));
        if (!ptr) throw new Error("trazalia.wasm: sin memoria");
        try {
            this.memoria().set(bytes, ptr);
            return f(ptr, bytes.length);
        } finally {
            this.x.tz_liberar(ptr);
        }
    }

    texto(cual) {
        const ptr = this.x.tz_texto(cual);
        const largo = this.x.tz_largo();
        return ptr && largo ? this.decodificar.decode(this.memoria().subarray(ptr, ptr + largo)) : "";
    }

    oir(evento) {
        if (this.oyente) this.oyente(evento);
    }

    // ---- Events.
    crear(ancho, alto) {
        return this.x.tz_crear(ancho, alto) === 0;
    }
    redimensionar(ancho, alto) {
        this.oir({ e: "redimensionar", ancho, alto });
        this.x.tz_redimensionar(ancho, alto);
    }
    menu(nombre) {
        this.oir({ e: "menu", nombre });
        return this.conTexto(nombre, (p, n) => this.x.tz_menu(p, n));
    }
    barra(indice) {
        this.oir({ e: "barra", indice });
        return this.x.tz_barra(indice);
    }
    teclear(linea) {
        this.oir({ e: "teclear", linea });
        this.conTexto(linea, (p, n) => this.x.tz_teclear(p, n));
    }
    pulsar(x, y) {
        this.oir({ e: "pulsar", x, y });
        this.x.tz_pulsar(x, y);
    }
    soltar(x, y) {
        this.oir({ e: "soltar", x, y });
        this.x.tz_soltar(x, y);
    }
    mover(x, y) {
        this.oir({ e: "mover", x, y });
        this.x.tz_mover(x, y);
    }
    esc() {
        this.oir({ e: "esc" });
        this.x.tz_esc();
    }
    tecla(cual) {
        this.oir({ e: "tecla", cual });
        this.x.tz_tecla(cual === "rehacer" ? 1 : 0);
    }
    cerrar() {
        this.oir({ e: "cerrar" });
        return this.x.tz_cerrar() === 1;
    }
    abrirArchivo(ruta) {
        this.oir({ e: "abrir", ruta });
        this.conTexto(ruta, (p, n) => this.x.tz_abrir(p, n));
    }
    responderDialogo(ruta) {
        this.oir({ e: "dialogo", ruta });
        if (ruta === null) this.x.tz_responder_dialogo(0, 0, 1);
        else this.conTexto(ruta, (p, n) => this.x.tz_responder_dialogo(p, n, 0));
    }
    responderPregunta(respuesta) {
        this.oir({ e: "pregunta", respuesta });
        this.x.tz_responder_pregunta(RESPUESTAS[respuesta] ?? 2);
    }
    vaciarRespuestas() {
        if (this.x.tz_respuestas_pendientes(0) || this.x.tz_respuestas_pendientes(1)) {
            this.oir({ e: "olvidar" });
            this.x.tz_olvidar_respuestas();
        }
    }

    // ---- The view.
    pixeles() {
        const ancho = this.x.tz_ancho(), alto = this.x.tz_alto();
        return {
            ancho,
            alto,
            version: this.x.tz_revision(REV.LIENZO),
            // The pixels as an ImageData over the module's memory, no copy: valid until the next
            // call of the engine.
            imagen: () => {
                const ptr = this.x.tz_lienzo_rgba();
                return new ImageData(new Uint8ClampedArray(this.x.memory.buffer, ptr, ancho * alto * 4), ancho, alto);
            },
        };
    }
    // The canvas pixel of the world origin, from the readout's own conversion.
    origen() {
        return { x: -this.x.tz_mundo(0, 0, 0), y: this.x.tz_mundo(0, 0, 1) };
    }
    previa(x, y) {
        const forma = FORMAS_PREVIA[this.x.tz_previa(x, y)] ?? "ninguna";
        const v = (i) => this.x.tz_previa_valor(i);
        return { forma, x1: v(0), y1: v(1), x2: v(2), y2: v(3), radio: v(4) };
    }
    ancho() { return this.x.tz_ancho(); }
    alto() { return this.x.tz_alto(); }
    log() { return this.texto(TZ.LOG); }
    panel1() { return this.texto(TZ.PANEL1); }
    motivo1() { return this.texto(TZ.MOTIVO1); }
    panel2() { return this.texto(TZ.PANEL2); }
    archivo() { return this.texto(TZ.ARCHIVO); }
    version() { return this.texto(TZ.VERSION); }
    avisos() { return this.texto(TZ.AVISOS); }
    modificado() { return this.x.tz_estado(ESTADO.MODIFICADO) === 1; }
    terminado() { return this.x.tz_estado(ESTADO.TERMINADO) === 1; }
    cantidadFiguras() { return this.x.tz_estado(ESTADO.FIGURAS); }
    versionLog() { return this.x.tz_revision(REV.LOG); }
    versionDibujo() {
        return `${this.x.tz_revision(REV.DIBUJO)}/${this.x.tz_revision(REV.ARCHIVO)}`;
    }
    historial() {
        return {
            puedeDeshacer: this.x.tz_estado(ESTADO.PUEDE_DESHACER) === 1,
            puedeRehacer: this.x.tz_estado(ESTADO.PUEDE_REHACER) === 1,
            nombreDeshacer: this.texto(TZ.DESHACER),
            nombreRehacer: this.texto(TZ.REHACER),
        };
    }
    // What the engine asked of the page since the last look: "ayuda", "acerca", "consola".
    pedidos() {
        const lista = [];
        ["ayuda", "acerca", "consola"].forEach((nombre, i) => {
            const n = this.x.tz_estado(ESTADO.PEDIDO_AYUDA + i);
            if (n !== this.pedidosVistos[i]) lista.push(nombre);
            this.pedidosVistos[i] = n;
        });
        return lista;
    }
    textoPregunta() { return this.texto(TZ.PREGUNTA); }
    // The forms the console input takes now, for its placeholder.
    formasAceptadas() { return this.texto(TZ.FORMAS); }
    practicando() { return false; }
    tabla() {
        const t = JSON.parse(this.texto(TZ.TABLA));
        return {
            menus: t.menus.map((m) => ({
                nombre: m.nombre,
                texto: m.texto,
                filas: m.filas.map((f) => ({ ...f, marcable: MARCABLE[f.marcable] ?? "no" })),
            })),
            botones: t.barra.map((b) => ({ ...b, imagen: b.imagen || null, item: b.item || null })),
        };
    }
}

export async function cargarMotor(modulo, wasi) {
    const instancia = await WebAssembly.instantiate(modulo, wasi.importaciones(modulo));
    wasi.iniciar(instancia);
    return new Motor(instancia);
}
