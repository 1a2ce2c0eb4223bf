// The WASI host of the page: the calls of wasi_snapshot_preview1 that the engine's C library makes,
// over a file system kept in memory (sistema.js, wasi_rutas.js); nothing here touches the user's
// disk.

import { SistemaArchivos, normalizar } from "./sistema.js";
import {
    EXITO, E_BADF, E_INVAL, E_ISDIR, E_NOSYS, E_SPIPE, FD_APPEND, TIPO_ARCHIVO, TIPO_CARACTER,
    TIPO_CARPETA, TODOS_DERECHOS,
} from "./wasi_codigos.js";
import { funcionesRutas } from "./wasi_rutas.js";

// Thrown by proc_exit: the engine asked to end, which a page never does by itself.
export class FinWasi extends Error {
    constructor(codigo) {
        super(`proc_exit(${codigo})`);
        this.codigo = codigo;
    }
}

function asegurarCapacidad(archivo, largo) {
    if (largo <= archivo.datos.length) return;
    const nuevo = new Uint8Array(Math.max(largo, archivo.datos.length * 2, 256));
    nuevo.set(archivo.datos.subarray(0, archivo.largo));
    archivo.datos = nuevo;
}

export class Wasi {
    // `salida(texto)` and `errores(texto)` hear what the engine writes to its standard streams.
    // `entrada` is what the engine reads on its standard input (bytes), nothing by default.
    constructor({ sistema = new SistemaArchivos(), args = ["trazalia"], env = [], entrada, salida, errores } = {}) {
        this.sistema = sistema;
        this.args = args;
        this.env = env;
        this.memoria = null;
        const decodificador = new TextDecoder();
        const flujo = (oyente) => (bytes) => oyente && oyente(decodificador.decode(bytes));
        // 0, 1, 2 the standard streams; 3 the root folder, the one folder the engine is given.
        this.descriptores = new Map([
            [0, { flujo: () => {}, entrada: entrada ?? new Uint8Array(0), pos: 0 }],
            [1, { flujo: flujo(salida || ((t) => console.log(t))) }],
            [2, { flujo: flujo(errores || ((t) => console.warn(t))) }],
            [3, { carpeta: "/", preabierta: "/" }],
        ]);
        this.siguiente = 4;
    }

    vista() {
        return new DataView(this.memoria.buffer);
    }

    bytes(ptr, largo) {
        return new Uint8Array(this.memoria.buffer, ptr, largo);
    }

    texto(ptr, largo) {
        return new TextDecoder().decode(this.bytes(ptr, largo));
    }

    // The import object, every function the module asks for: the ones known here, and for any
    // other "not supported" rather than a failure to instantiate.
    importaciones(modulo) {
        const propias = this.funciones();
        const wasi = {};
        for (const imp of WebAssembly.Module.imports(modulo)) {
            if (imp.module !== "wasi_snapshot_preview1" || imp.kind !== "function") continue;
            wasi[imp.name] = propias[imp.name] || (() => E_NOSYS);
        }
        return { wasi_snapshot_preview1: wasi };
    }

    iniciar(instancia) {
        this.memoria = instancia.exports.memory;
        if (instancia.exports._initialize) instancia.exports._initialize();
    }

    rutaEn(fd, ptr, largo) {
        const d = this.descriptores.get(fd);
        if (!d || d.carpeta === undefined) return null;
        const relativa = this.texto(ptr, largo);
        return normalizar(relativa.startsWith("/") ? relativa : d.carpeta + "/" + relativa);
    }

    escribirCadenas(lista, ptrPunteros, ptrDatos) {
        const v = this.vista();
        const cod = new TextEncoder();
        let p = ptrDatos;
        lista.forEach((s, i) => {
            const b = cod.encode(s + "\0");
            this.bytes(p, b.length).set(b);
            v.setUint32(ptrPunteros + 4 * i, p, true);
            p += b.length;
        });
        return EXITO;
    }

    tamanosCadenas(lista, ptrCuantas, ptrBytes) {
        const v = this.vista();
        const cod = new TextEncoder();
        v.setUint32(ptrCuantas, lista.length, true);
        v.setUint32(ptrBytes, lista.reduce((n, s) => n + cod.encode(s).length + 1, 0), true);
        return EXITO;
    }

    estadoArchivo(ptr, tipo, tamano) {
        const v = this.vista();
        for (let i = 0; i < 64; i += 8) v.setBigUint64(ptr + i, 0n, true);
        v.setUint8(ptr + 16, tipo);
        v.setBigUint64(ptr + 24, 1n, true);
        v.setBigUint64(ptr + 32, BigInt(tamano), true);
    }

    funciones() {
        const s = this.sistema;
        return {
            args_get: (pp, pd) => this.escribirCadenas(this.args, pp, pd),
            args_sizes_get: (pc, pb) => this.tamanosCadenas(this.args, pc, pb),
            environ_get: (pp, pd) => this.escribirCadenas(this.env, pp, pd),
            environ_sizes_get: (pc, pb) => this.tamanosCadenas(this.env, pc, pb),
            clock_res_get: (_id, ptr) => {
                this.vista().setBigUint64(ptr, 1000n, true);
                return EXITO;
            },
            clock_time_get: (id, _precision, ptr) => {
                // Monotonic clocks from the page's own clock; the real-time one from the date.
                const ns = id === 0
                    ? BigInt(Date.now()) * 1000000n
                    : BigInt(Math.round(performance.now() * 1e6));
                this.vista().setBigUint64(ptr, ns, true);
                return EXITO;
            },
            random_get: (ptr, largo) => {
                const b = this.bytes(ptr, largo);
                for (let i = 0; i < largo; i += 65536)
                    crypto.getRandomValues(b.subarray(i, Math.min(largo, i + 65536)));
                return EXITO;
            },
            proc_exit: (codigo) => {
                throw new FinWasi(codigo);
            },
            sched_yield: () => EXITO,
            fd_prestat_get: (fd, ptr) => {
                const d = this.descriptores.get(fd);
                if (!d || !d.preabierta) return E_BADF;
                const v = this.vista();
                v.setUint8(ptr, 0);
                v.setUint32(ptr + 4, new TextEncoder().encode(d.preabierta).length, true);
                return EXITO;
            },
            fd_prestat_dir_name: (fd, ptr, largo) => {
                const d = this.descriptores.get(fd);
                if (!d || !d.preabierta) return E_BADF;
                this.bytes(ptr, largo).set(new TextEncoder().encode(d.preabierta).subarray(0, largo));
                return EXITO;
            },
            fd_fdstat_get: (fd, ptr) => {
                const d = this.descriptores.get(fd);
                if (!d) return E_BADF;
                const v = this.vista();
                const tipo = d.flujo ? TIPO_CARACTER : d.carpeta !== undefined ? TIPO_CARPETA : TIPO_ARCHIVO;
                v.setUint8(ptr, tipo);
                v.setUint16(ptr + 2, d.append ? FD_APPEND : 0, true);
                v.setBigUint64(ptr + 8, TODOS_DERECHOS, true);
                v.setBigUint64(ptr + 16, TODOS_DERECHOS, true);
                return EXITO;
            },
            fd_fdstat_set_flags: (fd, flags) => {
                const d = this.descriptores.get(fd);
                if (!d) return E_BADF;
                d.append = (flags & FD_APPEND) !== 0;
                return EXITO;
            },
            fd_filestat_get: (fd, ptr) => {
                const d = this.descriptores.get(fd);
                if (!d) return E_BADF;
                if (d.flujo) this.estadoArchivo(ptr, TIPO_CARACTER, 0);
                else if (d.carpeta !== undefined) this.estadoArchivo(ptr, TIPO_CARPETA, 0);
                else this.estadoArchivo(ptr, TIPO_ARCHIVO, d.archivo.largo);
                return EXITO;
            },
            fd_filestat_set_size: (fd, tamano) => {
                const d = this.descriptores.get(fd);
                if (!d || !d.archivo) return E_BADF;
                const n = Number(tamano);
                asegurarCapacidad(d.archivo, n);
                if (n > d.archivo.largo) d.archivo.datos.fill(0, d.archivo.largo, n);
                d.archivo.largo = n;
                s.sellar(d.archivo);
                return EXITO;
            },
            fd_close: (fd) => {
                if (!this.descriptores.has(fd) || fd <= 3) return fd <= 3 ? EXITO : E_BADF;
                this.descriptores.delete(fd);
                return EXITO;
            },
            fd_sync: (fd) => (this.descriptores.has(fd) ? EXITO : E_BADF),
            fd_datasync: (fd) => (this.descriptores.has(fd) ? EXITO : E_BADF),
            fd_advise: () => EXITO,
            fd_allocate: (fd, desde, cuanto) => {
                const d = this.descriptores.get(fd);
                if (!d || !d.archivo) return E_BADF;
                const n = Number(desde + cuanto);
                asegurarCapacidad(d.archivo, n);
                if (n > d.archivo.largo) {
                    d.archivo.datos.fill(0, d.archivo.largo, n);
                    d.archivo.largo = n;
                }
                return EXITO;
            },
            fd_seek: (fd, desplazamiento, desde, ptr) => {
                const d = this.descriptores.get(fd);
                if (!d) return E_BADF;
                if (!d.archivo) return E_SPIPE;
                const base = desde === 0 ? 0 : desde === 1 ? d.pos : d.archivo.largo;
                const pos = base + Number(desplazamiento);
                if (pos < 0) return E_INVAL;
                d.pos = pos;
                this.vista().setBigUint64(ptr, BigInt(pos), true);
                return EXITO;
            },
            fd_tell: (fd, ptr) => {
                const d = this.descriptores.get(fd);
                if (!d || !d.archivo) return E_BADF;
                this.vista().setBigUint64(ptr, BigInt(d.pos), true);
                return EXITO;
            },
            fd_write: (fd, iovs, cuantos, ptrEscritos) => this.escribirEn(fd, iovs, cuantos, ptrEscritos, null),
            fd_pwrite: (fd, iovs, cuantos, pos, ptrEscritos) =>
                this.escribirEn(fd, iovs, cuantos, ptrEscritos, Number(pos)),
            fd_read: (fd, iovs, cuantos, ptrLeidos) => this.leerDe(fd, iovs, cuantos, ptrLeidos, null),
            fd_pread: (fd, iovs, cuantos, pos, ptrLeidos) =>
                this.leerDe(fd, iovs, cuantos, ptrLeidos, Number(pos)),
            poll_oneoff: () => E_NOSYS,
            ...funcionesRutas(this),
        };
    }

    escribirEn(fd, iovs, cuantos, ptrEscritos, posicion) {
        const d = this.descriptores.get(fd);
        if (!d) return E_BADF;
        const v = this.vista();
        let total = 0;
        const trozos = [];
        for (let i = 0; i < cuantos; ++i) {
            const ptr = v.getUint32(iovs + 8 * i, true);
            const largo = v.getUint32(iovs + 8 * i + 4, true);
            trozos.push(this.bytes(ptr, largo));
            total += largo;
        }
        if (d.flujo) {
            const junto = new Uint8Array(total);
            let p = 0;
            for (const t of trozos) junto.set(t, p), (p += t.length);
            d.flujo(junto);
        } else if (d.archivo) {
            const a = d.archivo;
            let pos = posicion !== null ? posicion : d.append ? a.largo : d.pos;
            asegurarCapacidad(a, pos + total);
            if (pos > a.largo) a.datos.fill(0, a.largo, pos);
            for (const t of trozos) a.datos.set(t, pos), (pos += t.length);
            a.largo = Math.max(a.largo, pos);
            if (posicion === null) d.pos = pos;
            this.sistema.sellar(a);
        } else {
            return E_ISDIR;
        }
        this.vista().setUint32(ptrEscritos, total, true);
        return EXITO;
    }

    leerDe(fd, iovs, cuantos, ptrLeidos, posicion) {
        const d = this.descriptores.get(fd);
        if (!d) return E_BADF;
        const v = this.vista();
        let leidos = 0;
        if (d.archivo) {
            const a = d.archivo;
            let pos = posicion !== null ? posicion : d.pos;
            for (let i = 0; i < cuantos && pos < a.largo; ++i) {
                const ptr = v.getUint32(iovs + 8 * i, true);
                const largo = v.getUint32(iovs + 8 * i + 4, true);
                const n = Math.min(largo, a.largo - pos);
                this.bytes(ptr, n).set(a.datos.subarray(pos, pos + n));
                pos += n;
                leidos += n;
            }
            if (posicion === null) d.pos = pos;
        } else if (d.entrada) {
            for (let i = 0; i < cuantos && d.pos < d.entrada.length; ++i) {
                const ptr = v.getUint32(iovs + 8 * i, true);
                const largo = v.getUint32(iovs + 8 * i + 4, true);
                const n = Math.min(largo, d.entrada.length - d.pos);
                this.bytes(ptr, n).set(d.entrada.subarray(d.pos, d.pos + n));
                d.pos += n;
                leidos += n;
            }
        } else if (d.carpeta !== undefined) {
            return E_ISDIR;
        }
        v.setUint32(ptrLeidos, leidos, true);
        return EXITO;
    }
}
