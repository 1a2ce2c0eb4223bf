// The log and the console input with its history: Up and Down walk the lines entered before,
// kept between visits as the window keeps them between runs.

const CLAVE_HISTORIAL = "trazalia/consola/historial";
const GUARDADAS = 100;

export class HistorialConsola {
    constructor(entrada, almacen) {
        this.entrada = entrada;
        this.almacen = almacen;
        this.lineas = [];
        try {
            const guardadas = JSON.parse(almacen?.getItem(CLAVE_HISTORIAL) || "[]");
            if (Array.isArray(guardadas)) this.lineas = guardadas.filter((l) => typeof l === "string").slice(0, GUARDADAS);
        } catch {
            this.lineas = [];
        }
        this.indice = this.lineas.length;
        this.borrador = "";
        entrada.addEventListener("keydown", (e) => {
            if (e.ctrlKey || e.altKey || e.metaKey || e.shiftKey) return;
            if (e.key === "ArrowUp") this.ir(this.indice - 1), e.preventDefault();
            else if (e.key === "ArrowDown") this.ir(this.indice + 1), e.preventDefault();
        });
    }

    anotar(linea) {
        if (linea.trim() !== "" && this.lineas[this.lineas.length - 1] !== linea) {
            this.lineas.push(linea);
            try {
                this.almacen?.setItem(CLAVE_HISTORIAL, JSON.stringify(this.lineas.slice(-GUARDADAS)));
            } catch {
                // The history is a comfort: a full storage keeps the drawing's place instead.
            }
        }
        this.saltar();
    }

    saltar() {
        this.indice = this.lineas.length;
        this.borrador = "";
    }

    ir(indice) {
        if (indice < 0 || indice > this.lineas.length || indice === this.indice) return;
        if (this.indice === this.lineas.length) this.borrador = this.entrada.value;
        this.indice = indice;
        this.entrada.value = indice === this.lineas.length ? this.borrador : this.lineas[indice];
    }
}

// The log box: the engine's text with its CR LF breaks as plain lines, scrolled to the end.
export function mostrarLog(caja, texto) {
    caja.textContent = texto.replace(/\r\n/g, "\n").replace(/\r/g, "");
    caja.scrollTop = caja.scrollHeight;
}
