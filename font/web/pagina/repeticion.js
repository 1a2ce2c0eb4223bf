// A record of events handed again to the engine: a new engine makes the same drawing from it.

import { textoABytes } from "./recuperacion.js";

export function repetir(motor, sistema, eventos) {
    for (const ev of eventos) {
        switch (ev.e) {
        case "crear": motor.crear(ev.ancho, ev.alto); break;
        case "redimensionar": motor.redimensionar(ev.ancho, ev.alto); break;
        case "menu": motor.menu(ev.nombre); break;
        case "barra": motor.barra(ev.indice); break;
        case "teclear": motor.teclear(ev.linea); break;
        case "pulsar": motor.pulsar(ev.x, ev.y); break;
        case "soltar": motor.soltar(ev.x, ev.y); break;
        case "mover": motor.mover(ev.x, ev.y); break;
        case "esc": motor.esc(); break;
        case "tecla": motor.tecla(ev.cual); break;
        case "cerrar": motor.cerrar(); break;
        case "abrir": motor.abrirArchivo(ev.ruta); break;
        case "dialogo": motor.responderDialogo(ev.ruta); break;
        case "pregunta": motor.responderPregunta(ev.respuesta); break;
        case "olvidar": motor.vaciarRespuestas(); break;
        case "archivo": sistema.escribir(ev.ruta, textoABytes(ev.bytes)); break;
        case "rechazado": sistema.rechazar(ev.ruta); break;
        default: break;
        }
    }
}
