// The pixel lens of the page: which canvas pixel lies under a point of the view at a
// magnification, and which part of the canvas the view shows. The window's lens keeps the same
// rules: a canvas pixel is an m x m square, the offset is in view pixels, a zoom keeps the pixel
// under the pointer where it was.

export const Aumentos = [1, 2, 4, 8, 16, 32, 64];
// From this magnification on, the squares are wide enough for the grid to help.
export const AumentoRejilla = 8;

function acotar(valor, maximo) {
    return Math.min(Math.max(valor, 0), Math.max(maximo, 0));
}

export class Lente {
    constructor() {
        this.aumento = 1;
        this.desplX = 0;
        this.desplY = 0;
        this.ancho = 0;
        this.alto = 0;
    }

    medidas(ancho, alto) {
        this.ancho = Math.max(ancho, 0);
        this.alto = Math.max(alto, 0);
        this.desplazar(this.desplX, this.desplY);
    }

    maxDesplX() {
        return Math.max(this.ancho * this.aumento - this.ancho, 0);
    }

    maxDesplY() {
        return Math.max(this.alto * this.aumento - this.alto, 0);
    }

    desplazar(x, y) {
        this.desplX = acotar(Math.round(x), this.maxDesplX());
        this.desplY = acotar(Math.round(y), this.maxDesplY());
    }

    // The canvas coordinate under view coordinate `vista`: at 1x the point itself (the engine
    // takes fractions as the window hands them), magnified the pixel whose square holds it.
    lienzoX(vista) {
        return this.aumento === 1 ? vista : Math.floor((vista + this.desplX) / this.aumento);
    }

    lienzoY(vista) {
        return this.aumento === 1 ? vista : Math.floor((vista + this.desplY) / this.aumento);
    }

    vistaX(lienzo) {
        return lienzo * this.aumento - this.desplX;
    }

    vistaY(lienzo) {
        return lienzo * this.aumento - this.desplY;
    }

    // The canvas pixels in view, [x0, x1) x [y0, y1).
    visibles() {
        const m = this.aumento;
        return {
            x0: Math.min(Math.floor(this.desplX / m), this.ancho),
            y0: Math.min(Math.floor(this.desplY / m), this.alto),
            x1: Math.min(Math.floor((this.desplX + this.ancho + m - 1) / m), this.ancho),
            y1: Math.min(Math.floor((this.desplY + this.alto + m - 1) / m), this.alto),
        };
    }

    centrar(lienzoX, lienzoY) {
        this.desplazar(lienzoX * this.aumento - this.ancho / 2, lienzoY * this.aumento - this.alto / 2);
    }

    mayor() {
        return Aumentos.find((a) => a > this.aumento) ?? Aumentos[Aumentos.length - 1];
    }

    menor() {
        return [...Aumentos].reverse().find((a) => a < this.aumento) ?? Aumentos[0];
    }

    // A new magnification keeping the canvas pixel under view point (vistaX, vistaY) there,
    // nudged so that rounding never lets the pointer slip into a neighbour.
    ampliar(aumento, vistaX, vistaY) {
        if (aumento === this.aumento || !Aumentos.includes(aumento)) return false;
        const nuevo = (vista, despl) => {
            const s = vista + despl;
            const pixel = Math.floor(s / this.aumento);
            const deseado = Math.floor((s * aumento) / this.aumento - vista);
            const desde = Math.ceil(pixel * aumento - vista);
            const hasta = Math.ceil((pixel + 1) * aumento - vista) - 1;
            return Math.min(Math.max(deseado, desde), hasta);
        };
        const x = nuevo(vistaX, this.desplX);
        const y = nuevo(vistaY, this.desplY);
        this.aumento = aumento;
        this.desplazar(x, y);
        return true;
    }

    ampliarEnCentro(aumento) {
        if (aumento === this.aumento || !Aumentos.includes(aumento)) return false;
        const x = (this.desplX + this.ancho / 2) / this.aumento;
        const y = (this.desplY + this.alto / 2) / this.aumento;
        this.aumento = aumento;
        this.centrar(x, y);
        return true;
    }

    texto() {
        return `${this.aumento * 100} %`;
    }
}
