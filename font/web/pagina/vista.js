// The canvas panel: the engine's pixel buffer on screen through the lens, the pixel grid and the
// preview of the shape in progress laid over it (never into the buffer), and the mouse turned
// into canvas pixels for the engine.

import { AumentoRejilla, Lente } from "./lente.js";

// One notch of a wheel in deltaY's pixels, and how far a notch scrolls.
const MUESCA = 100;
const PIXELES_POR_MUESCA = 60;

// A pointer that is no longer down (or never was a real one) cannot be captured; the events
// still arrive while it is over the canvas.
function capturar(elemento, puntero) {
    try {
        elemento.setPointerCapture(puntero);
    } catch {
        // nothing to capture
    }
}

export class VistaLienzo {
    // `eventos` has pulsar(x, y), soltar(x, y), mover(x, y), redimensionar(w, h), aumento(texto):
    // the panel's events in canvas pixels.
    constructor({ panel, lienzo, motor, eventos }) {
        this.panel = panel;
        this.lienzo = lienzo;
        this.motor = motor;
        this.eventos = eventos;
        this.contexto = lienzo.getContext("2d", { alpha: false });
        this.base = document.createElement("canvas");
        this.contextoBase = this.base.getContext("2d", { alpha: false });
        this.lente = new Lente();
        this.rejilla = true;
        this.previa = true;
        this.puntero = null;
        this.versionPintada = -1;
        this.arrastre = null;
        this.pulsados = 0;
        this.giro = 0;
        this.pendiente = false;
        this.escuchar();
        new ResizeObserver(() => this.ajustar()).observe(panel);
    }

    // The panel's size in whole pixels: the engine's canvas follows it, as the window's does.
    ajustar() {
        const ancho = Math.max(0, Math.floor(this.panel.clientWidth));
        const alto = Math.max(0, Math.floor(this.panel.clientHeight));
        if (ancho === this.lienzo.width && alto === this.lienzo.height) return;
        // The world point at the middle of the view stays there; the engine moves its origin with
        // the size, so the point is taken before the engine hears of it.
        const l = this.lente;
        const seguido = l.ancho > 0 && l.alto > 0;
        const antes = this.motor.origen();
        const mundoX = (l.desplX + l.ancho / 2) / l.aumento - antes.x;
        const mundoY = (l.desplY + l.alto / 2) / l.aumento - antes.y;
        this.lienzo.width = ancho;
        this.lienzo.height = alto;
        this.eventos.redimensionar(ancho, alto);
        l.medidas(ancho, alto);
        const o = this.motor.origen();
        // A panel laid out for the first time shows the world origin.
        if (seguido) l.centrar(mundoX + o.x, mundoY + o.y);
        else l.centrar(o.x + 0.5, o.y + 0.5);
        this.pintar();
    }

    enLienzo(e) {
        const r = this.lienzo.getBoundingClientRect();
        return { x: this.lente.lienzoX(e.clientX - r.left), y: this.lente.lienzoY(e.clientY - r.top) };
    }

    escuchar() {
        const l = this.lienzo;
        l.addEventListener("contextmenu", (e) => e.preventDefault());
        l.addEventListener("pointerdown", (e) => {
            if (this.arrastre) return;
            if (e.button === 1 && this.lente.aumento > 1) {
                e.preventDefault();
                capturar(l, e.pointerId);
                this.arrastre = { x: e.clientX, y: e.clientY, dx: this.lente.desplX, dy: this.lente.desplY };
                l.style.cursor = "grabbing";
                return;
            }
            if (e.button === 1) e.preventDefault();
            // Releases outside the canvas still come here, as the window's do.
            capturar(l, e.pointerId);
            this.pulsados |= 1 << e.button;
            const p = this.enLienzo(e);
            this.eventos.pulsar(p.x, p.y);
        });
        l.addEventListener("pointerup", (e) => {
            if (this.arrastre && e.button === 1) {
                this.arrastre = null;
                l.style.cursor = "";
                return;
            }
            if (!(this.pulsados & (1 << e.button))) return;
            this.pulsados &= ~(1 << e.button);
            const p = this.enLienzo(e);
            this.puntero = null;
            this.eventos.soltar(p.x, p.y);
        });
        l.addEventListener("pointermove", (e) => {
            if (this.arrastre) {
                this.lente.desplazar(this.arrastre.dx - (e.clientX - this.arrastre.x),
                                     this.arrastre.dy - (e.clientY - this.arrastre.y));
                this.pintar();
                return;
            }
            const p = this.enLienzo(e);
            this.puntero = p;
            this.eventos.mover(p.x, p.y);
        });
        l.addEventListener("pointerleave", () => {
            if (this.pulsados || this.arrastre) return;
            this.puntero = null;
            this.pintar();
        });
        l.addEventListener("wheel", (e) => {
            e.preventDefault();
            const r = l.getBoundingClientRect();
            const vx = e.clientX - r.left, vy = e.clientY - r.top;
            const antes = this.lente.aumento;
            if (e.ctrlKey) {
                this.giro -= e.deltaY;
                for (; this.giro >= MUESCA; this.giro -= MUESCA) this.lente.ampliar(this.lente.mayor(), vx, vy);
                for (; this.giro <= -MUESCA; this.giro += MUESCA) this.lente.ampliar(this.lente.menor(), vx, vy);
            } else {
                let dx = e.deltaX, dy = e.deltaY;
                if (e.deltaMode === 1) dx *= PIXELES_POR_MUESCA / 3, dy *= PIXELES_POR_MUESCA / 3;
                if (e.shiftKey && dx === 0) dx = dy, dy = 0;
                this.lente.desplazar(this.lente.desplX + dx, this.lente.desplY + dy);
            }
            if (this.lente.aumento !== antes) this.eventos.aumento(this.lente.texto());
            // Another canvas pixel is under the still pointer now: the readout hears of it.
            const p = { x: this.lente.lienzoX(vx), y: this.lente.lienzoY(vy) };
            this.puntero = p;
            this.eventos.mover(p.x, p.y);
        }, { passive: false });
    }

    ampliar(aumento) {
        if (this.lente.ampliarEnCentro(aumento)) {
            this.eventos.aumento(this.lente.texto());
            this.pintar();
        }
    }

    acercar() { this.ampliar(this.lente.mayor()); }
    alejar() { this.ampliar(this.lente.menor()); }
    tamanoReal() { this.ampliar(1); }

    olvidarPuntero() {
        this.puntero = null;
    }

    // Paints on the next frame: many events in one frame cost one paint.
    pedirPintura() {
        if (this.pendiente) return;
        this.pendiente = true;
        requestAnimationFrame(() => {
            this.pendiente = false;
            this.pintar();
        });
    }

    // The buffer into the base image, when it changed since the last paint.
    actualizarBase() {
        const b = this.motor.pixeles();
        if (!b || b.ancho === 0 || b.alto === 0) return null;
        if (this.base.width !== b.ancho || this.base.height !== b.alto) {
            this.base.width = b.ancho;
            this.base.height = b.alto;
            this.versionPintada = -1;
        }
        if (b.version !== this.versionPintada) {
            this.contextoBase.putImageData(b.imagen(), 0, 0);
            this.versionPintada = b.version;
        }
        return b;
    }

    pintar() {
        const c = this.contexto;
        const ancho = this.lienzo.width, alto = this.lienzo.height;
        const b = this.actualizarBase();
        const m = this.lente.aumento;
        c.imageSmoothingEnabled = false;
        if (!b || b.ancho !== ancho || b.alto !== alto) {
            c.fillStyle = "#000";
            c.fillRect(0, 0, ancho, alto);
        }
        if (!b) return;
        const v = this.lente.visibles();
        if (m === 1) {
            c.drawImage(this.base, 0, 0);
        } else if (v.x1 > v.x0 && v.y1 > v.y0) {
            const x1 = Math.min(v.x1, b.ancho), y1 = Math.min(v.y1, b.alto);
            c.drawImage(this.base, v.x0, v.y0, x1 - v.x0, y1 - v.y0,
                        this.lente.vistaX(v.x0), this.lente.vistaY(v.y0), (x1 - v.x0) * m, (y1 - v.y0) * m);
        }
        if (this.rejilla && m >= AumentoRejilla) this.pintarRejilla(v);
        if (this.previa && this.puntero) this.pintarPrevia();
    }

    pintarRejilla(v) {
        const c = this.contexto;
        const l = this.lente;
        c.save();
        // Grey and half transparent: it shows on the black background and on white pixels alike.
        c.strokeStyle = "rgba(128, 128, 128, 0.43)";
        c.lineWidth = 1;
        c.beginPath();
        for (let x = v.x0; x < v.x1; ++x) {
            const vx = l.vistaX(x) + 0.5;
            c.moveTo(vx, l.vistaY(v.y0));
            c.lineTo(vx, l.vistaY(v.y1));
        }
        for (let y = v.y0; y < v.y1; ++y) {
            const vy = l.vistaY(y) + 0.5;
            c.moveTo(l.vistaX(v.x0), vy);
            c.lineTo(l.vistaX(v.x1), vy);
        }
        c.stroke();
        c.restore();
    }

    pintarPrevia() {
        const p = this.motor.previa(this.puntero.x, this.puntero.y);
        if (!p || p.forma === "ninguna") return;
        const l = this.lente, m = l.aumento;
        const cx = (p.x1 + 0.5) * m - l.desplX, cy = (p.y1 + 0.5) * m - l.desplY;
        const px = p.x2 * m - l.desplX, py = p.y2 * m - l.desplY;
        const c = this.contexto;
        c.save();
        // A neutral grey, dashed: "not drawn yet" on black and white alike.
        c.strokeStyle = "rgb(150, 150, 150)";
        c.lineWidth = 1;
        c.setLineDash([4, 2]);
        c.beginPath();
        if (p.forma === "linia") {
            c.moveTo(cx, cy);
            c.lineTo(px, py);
        } else if (p.forma === "circulo") {
            c.arc(cx, cy, p.radio * m, 0, 2 * Math.PI);
        } else if (p.forma === "rectangulo") {
            const x0 = p.x1 * m - l.desplX, y0 = p.y1 * m - l.desplY;
            c.rect(Math.min(x0, px) + 0.5, Math.min(y0, py) + 0.5, Math.abs(px - x0), Math.abs(py - y0));
        }
        c.stroke();
        c.restore();
    }
}
