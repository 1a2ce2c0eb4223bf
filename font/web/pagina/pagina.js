// The page: each event goes to the engine, and then the page shows what the engine holds
// (refrescar), as the window does. The page decides nothing of the drawing itself.

import { Archivos } from "./archivos.js";
import { HistorialConsola, mostrarLog } from "./consola.js";
import { acerca, ayuda, hayDialogoAbierto, preguntar } from "./dialogos.js";
import { Menus, sinAcceso } from "./menus.js";
import { Recuperacion } from "./recuperacion.js";
import { repetir } from "./repeticion.js";
import { coincide, leerAtajos } from "./teclado.js";
import { VistaLienzo } from "./vista.js";

const $ = (id) => document.getElementById(id);

// Items of the window that the page does not have yet: shown, greyed.
const SIN_PAGINA = new Set(["MNTraza", "MNGuardarSesion", "MNReproducirSesion", "MNRecientes"]);

export function almacenLocal() {
    try {
        return globalThis.localStorage ?? null;
    } catch {
        return null;
    }
}

function imagen(nombre) {
    return globalThis.TRAZALIA_IMAGENES?.[nombre] ?? `imagenes/${nombre}`;
}

export class Pagina {
    constructor(motor, sistema) {
        this.motor = motor;
        this.sistema = sistema;
        this.versionLog = null;
        this.ocupado = false;
        const almacen = almacenLocal();
        this.recuperacion = new Recuperacion(almacen, (texto) => this.avisar(texto));
        this.historial = new HistorialConsola($("TxtConsola"), almacen);
        this.archivos = new Archivos({
            motor,
            sistema,
            refrescar: () => this.refrescar(),
            anotar: (ruta, bytes) => this.recuperacion.anotarArchivo(ruta, bytes),
        });
        this.tabla = motor.tabla();
        this.atajos = [];
        for (const menu of this.tabla.menus)
            for (const fila of menu.filas)
                for (const a of leerAtajos(fila.atajos)) this.atajos.push({ a, fila });
        this.menus = new Menus({
            barraMenus: $("MenuBarra"),
            barraHerramientas: $("TbarHerr"),
            tabla: this.tabla,
            elegir: (fila) => this.elegir(fila),
            barra: (indice) => this.barra(indice),
            imagen,
        });
        for (const nombre of SIN_PAGINA) this.menus.habilitar(nombre, false);
        this.vista = new VistaLienzo({
            panel: $("PanelLienzo"),
            lienzo: $("Lienzo"),
            motor,
            eventos: {
                pulsar: (x, y) => this.hacer(() => motor.pulsar(x, y)),
                soltar: (x, y) => this.hacer(() => motor.soltar(x, y)),
                mover: (x, y) => this.hacer(() => motor.mover(x, y)),
                redimensionar: (w, h) => this.hacer(() => motor.redimensionar(w, h)),
                aumento: (texto) => ($("Panel3").textContent = texto),
            },
        });
        this.escuchar();
    }

    // One event of the engine, then the views.
    hacer(evento) {
        evento();
        this.refrescar();
    }

    // An event that waits for a dialog of the page: one at a time.
    async esperar(flujo) {
        if (this.ocupado) return;
        this.ocupado = true;
        try {
            this.vista.olvidarPuntero();
            await flujo();
        } finally {
            this.ocupado = false;
            this.refrescar();
        }
    }

    elegir(fila) {
        const m = this.motor;
        this.vista.olvidarPuntero();
        switch (fila.nombre) {
        case "MNcargar": return this.esperar(() => this.archivos.cargar());
        case "MNguardar": return this.esperar(() => this.archivos.guardarComo());
        case "MNguardarActual": return this.esperar(() => this.archivos.guardar());
        case "MNExportar": return this.esperar(() => this.archivos.exportar());
        case "MNcerrar": return this.esperar(() => this.cerrar(() => m.menu("MNcerrar")));
        case "MNAcercar": return this.vista.acercar();
        case "MNAlejar": return this.vista.alejar();
        case "MNTamanoReal": return this.vista.tamanoReal();
        case "MNCuadricula":
        case "MNVistaPrevia": {
            const si = !this.menus.marcado(fila.nombre);
            this.menus.marcar(fila.nombre, si);
            if (fila.nombre === "MNCuadricula") this.vista.rejilla = si;
            else this.vista.previa = si;
            return this.refrescar();
        }
        default:
            if (SIN_PAGINA.has(fila.nombre)) return;
            return this.hacer(() => m.menu(fila.nombre));
        }
    }

    barra(indice) {
        this.vista.olvidarPuntero();
        this.hacer(() => this.motor.barra(indice));
    }

    async cerrar(evento) {
        await this.archivos.responderCierre(preguntar, this.motor.textoPregunta());
        await this.archivos.entregarTras(evento, "application/octet-stream",
                                         (antes) => this.archivos.escritoNuevo(antes, this.motor.archivo()));
        this.motor.vaciarRespuestas();
    }

    teclear() {
        const entrada = $("TxtConsola");
        const linea = entrada.value;
        // While a practice runs every line is an answer: Up brings back commands.
        if (this.motor.practicando()) this.historial.saltar();
        else this.historial.anotar(linea);
        this.vista.olvidarPuntero();
        entrada.value = "";
        this.hacer(() => this.motor.teclear(linea));
    }

    tecla(e) {
        if (hayDialogoAbierto() || this.ocupado) return;
        const entrada = $("TxtConsola");
        if (this.menus.tecla(e)) return e.preventDefault();
        if (e.key === "Escape") {
            if (this.menus.cerrar()) return e.preventDefault();
            e.preventDefault();
            this.vista.olvidarPuntero();
            return this.hacer(() => this.motor.esc());
        }
        if (e.key === "Enter" && e.target === entrada) {
            e.preventDefault();
            return this.teclear();
        }
        for (const { a, fila } of this.atajos) {
            if (!coincide(a, e)) continue;
            // Supr deletes a letter while the input holds text; with it empty, it is Eliminar.
            if (fila.nombre === "MNEliminar" && e.target === entrada && entrada.value !== "") return;
            e.preventDefault();
            // The undo and redo keys are keys to the engine, not their menu items.
            if (fila.nombre === "MNDeshacer" || fila.nombre === "MNRehacer") {
                this.vista.olvidarPuntero();
                return this.hacer(() => this.motor.tecla(fila.nombre === "MNDeshacer" ? "deshacer" : "rehacer"));
            }
            const item = this.menus.items.get(fila.nombre);
            if (item && item.elemento.disabled) return;
            return this.elegir(fila);
        }
    }

    escuchar() {
        const entrada = $("TxtConsola");
        document.addEventListener("keydown", (e) => this.tecla(e));
        $("PanelLienzo").addEventListener("pointerdown", () => {
            // The canvas takes the focus from the input, as the window's panel does on a click.
            if (document.activeElement === entrada) entrada.blur();
        });
        const panel = $("PanelLienzo");
        panel.addEventListener("dragover", (e) => {
            if (!e.dataTransfer || ![...e.dataTransfer.types].includes("Files")) return;
            e.preventDefault();
            panel.classList.add("soltando");
        });
        panel.addEventListener("dragleave", () => panel.classList.remove("soltando"));
        panel.addEventListener("drop", (e) => {
            e.preventDefault();
            panel.classList.remove("soltando");
            const archivo = [...(e.dataTransfer?.files || [])].find((f) => /\.tzl$/i.test(f.name));
            if (archivo) this.esperar(() => this.archivos.soltar(archivo));
        });
        // Files dropped elsewhere on the page would make the browser open them instead.
        document.addEventListener("dragover", (e) => e.preventDefault());
        document.addEventListener("drop", (e) => e.preventDefault());
        window.addEventListener("pagehide", () => {
            if (this.copiaPendiente) this.escribirCopia();
        });
        window.addEventListener("beforeunload", (e) => {
            if (this.motor.modificado() && !this.motor.terminado()) {
                e.preventDefault();
                e.returnValue = "";
            }
        });
        $("RecuperadoNuevo").addEventListener("click", () => {
            $("Recuperado").hidden = true;
            this.elegir({ nombre: "MNnuevo" });
        });
        $("RecuperadoCerrar").addEventListener("click", () => ($("Recuperado").hidden = true));
    }

    // A message of the page's own in the status bar (the storage), beside the engine's panels,
    // until it is put right.
    avisar(texto) {
        const aviso = $("PanelAviso");
        aviso.textContent = texto ?? "";
        aviso.title = texto ?? "";
        aviso.hidden = texto === null;
    }

    mostrarPaneles() {
        const m = this.motor;
        const p1 = $("Panel1");
        p1.textContent = m.panel1();
        p1.title = m.motivo1();
        $("Panel2").textContent = m.panel2();
    }

    refrescar() {
        const m = this.motor;
        const version = m.versionLog();
        if (version !== this.versionLog) {
            this.versionLog = version;
            mostrarLog($("TxtConOut"), m.log());
        }
        this.mostrarPaneles();
        $("TxtConsola").placeholder = m.formasAceptadas();
        const h = m.historial();
        for (const [nombre, puede, paso] of [["MNDeshacer", h.puedeDeshacer, h.nombreDeshacer],
                                             ["MNRehacer", h.puedeRehacer, h.nombreRehacer]]) {
            this.menus.habilitar(nombre, puede);
            const texto = sinAcceso(this.menus.items.get(nombre).fila.texto);
            this.menus.boton(nombre, puede, puede && paso ? `${texto} ${paso}` : texto);
        }
        this.mostrarTitulo();
        this.atender();
        this.vista.pedirPintura();
        this.guardarCopia();
    }

    mostrarTitulo() {
        const ruta = this.motor.archivo();
        const marca = this.motor.modificado() ? "*" : "";
        const nombre = ruta ? ruta.slice(ruta.lastIndexOf("/") + 1) : "";
        const titulo = nombre ? `${nombre}${marca} - Trazalia` : `Trazalia${marca}`;
        if (document.title !== titulo) document.title = titulo;
    }

    // What the engine asked of the page in the last event: help, about, the focus, the end.
    atender() {
        for (const pedido of this.motor.pedidos()) {
            if (pedido === "ayuda") ayuda();
            else if (pedido === "acerca") acerca();
            else if (pedido === "consola") $("TxtConsola").focus();
        }
        if (this.motor.terminado() && !this.terminada) this.terminar();
    }

    terminar() {
        this.terminada = true;
        // A page cannot close its own tab: it says the program ended, and offers to start again.
        this.recuperacion.guardar(true);
        const c = $("Cargando");
        c.textContent = "Trazalia se ha cerrado. Recargue la página para empezar de nuevo.";
        c.hidden = false;
        $("Lienzo").hidden = true;
        for (const e of document.querySelectorAll("#MenuBarra button, #TbarHerr button, #TxtConsola"))
            e.disabled = true;
    }

    // The record of events kept after every change of the drawing or of the log; out of the
    // storage while there is nothing to lose (an empty drawing with nothing to undo), but still
    // kept here: a command chosen then is part of what comes after. Written once the events of
    // the moment are handled (many in one task cost one write), and at once when the page goes.
    guardarCopia() {
        const m = this.motor;
        if (m.terminado()) return;
        const version = `${m.versionDibujo()}/${m.versionLog()}`;
        if (version === this.versionCopia) return;
        this.versionCopia = version;
        const h = m.historial();
        this.perder = m.cantidadFiguras() === 0 && !h.puedeDeshacer && !h.puedeRehacer && !m.modificado();
        if (this.copiaPendiente) return;
        this.copiaPendiente = setTimeout(() => this.escribirCopia(), 0);
    }

    escribirCopia() {
        clearTimeout(this.copiaPendiente);
        this.copiaPendiente = null;
        if (!this.motor.terminado()) this.recuperacion.guardar(this.perder);
    }

    // The drawing kept last time, made again by a new engine from the same events, and offered
    // back: Nuevo one click away.
    recuperar(eventos) {
        repetir(this.motor, this.sistema, eventos);
        this.recuperacion.eventos = eventos;
        this.motor.pedidos();
        this.versionLog = null;
        this.versionCopia = undefined;
        if (this.motor.cantidadFiguras() > 0 || this.motor.modificado()) $("Recuperado").hidden = false;
    }
}
