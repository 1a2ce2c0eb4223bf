// The calls of the WASI host that name a path, and the listing of a folder: the engine's opens,
// saves (a temporary file renamed over the target) and checks, over the page's file system.

import {
    E_ACCES, E_BADF, E_EXIST, E_FBIG, E_ISDIR, E_NOENT, E_NOTDIR, E_NOTEMPTY, EXITO, FD_APPEND,
    O_CREAT, O_DIRECTORY, O_EXCL, O_TRUNC, TIPO_ARCHIVO, TIPO_CARPETA,
} from "./wasi_codigos.js";
import { padreDe } from "./sistema.js";

export function funcionesRutas(host) {
    const s = host.sistema;
    return {
            path_filestat_get: (fd, _flags, ptr, largo, buf) => {
                const ruta = host.rutaEn(fd, ptr, largo);
                if (ruta === null) return E_BADF;
                if (s.carpetas.has(ruta)) host.estadoArchivo(buf, TIPO_CARPETA, 0);
                else if (s.archivos.has(ruta)) host.estadoArchivo(buf, TIPO_ARCHIVO, s.archivos.get(ruta).largo);
                else if (s.rechazados.has(ruta)) host.estadoArchivo(buf, TIPO_ARCHIVO, 0);
                else return E_NOENT;
                return EXITO;
            },
            path_open: (fd, _dirflags, ptr, largo, oflags, _rb, _ri, fdflags, fdOut) => {
                const ruta = host.rutaEn(fd, ptr, largo);
                if (ruta === null) return E_BADF;
                let d;
                if (s.carpetas.has(ruta)) {
                    if (oflags & (O_CREAT | O_TRUNC) && !(oflags & O_DIRECTORY)) return E_ISDIR;
                    d = { carpeta: ruta, listado: null };
                } else {
                    if (oflags & O_DIRECTORY) return s.existe(ruta) ? E_NOTDIR : E_NOENT;
                    if (s.rechazados.has(ruta)) return E_FBIG;
                    let archivo = s.archivos.get(ruta);
                    if (archivo && oflags & O_CREAT && oflags & O_EXCL) return E_EXIST;
                    if (!archivo) {
                        if (!(oflags & O_CREAT)) return E_NOENT;
                        if (!s.carpetas.has(padreDe(ruta))) return E_NOENT;
                        archivo = { datos: new Uint8Array(0), largo: 0 };
                        s.sellar(archivo);
                        s.archivos.set(ruta, archivo);
                    }
                    if (oflags & O_TRUNC) archivo.largo = 0, s.sellar(archivo);
                    d = { archivo, ruta, pos: 0, append: (fdflags & FD_APPEND) !== 0 };
                }
                const nuevo = host.siguiente++;
                host.descriptores.set(nuevo, d);
                host.vista().setUint32(fdOut, nuevo, true);
                return EXITO;
            },
            fd_readdir: (fd, buf, largo, cookie, ptrUsados) => {
                const d = host.descriptores.get(fd);
                if (!d || d.carpeta === undefined) return E_BADF;
                const v = host.vista();
                const cod = new TextEncoder();
                const lista = [[".", TIPO_CARPETA], ["..", TIPO_CARPETA], ...s.hijos(d.carpeta)];
                let usados = 0;
                for (let i = Number(cookie); i < lista.length && usados < largo; ++i) {
                    const nombre = cod.encode(lista[i][0]);
                    const entrada = new Uint8Array(24 + nombre.length);
                    const ve = new DataView(entrada.buffer);
                    ve.setBigUint64(0, BigInt(i + 1), true);
                    ve.setBigUint64(8, BigInt(i + 1), true);
                    ve.setUint32(16, nombre.length, true);
                    ve.setUint8(20, lista[i][1]);
                    entrada.set(nombre, 24);
                    const cabe = Math.min(entrada.length, largo - usados);
                    host.bytes(buf + usados, cabe).set(entrada.subarray(0, cabe));
                    usados += cabe;
                }
                v.setUint32(ptrUsados, usados, true);
                return EXITO;
            },
            path_create_directory: (fd, ptr, largo) => {
                const ruta = host.rutaEn(fd, ptr, largo);
                if (ruta === null) return E_BADF;
                if (s.existe(ruta)) return E_EXIST;
                if (!s.carpetas.has(padreDe(ruta))) return E_NOENT;
                s.carpetas.add(ruta);
                return EXITO;
            },
            path_remove_directory: (fd, ptr, largo) => {
                const ruta = host.rutaEn(fd, ptr, largo);
                if (ruta === null) return E_BADF;
                if (!s.carpetas.has(ruta)) return s.existe(ruta) ? E_NOTDIR : E_NOENT;
                if (s.hijos(ruta).length > 0) return E_NOTEMPTY;
                if (ruta === "/") return E_ACCES;
                s.carpetas.delete(ruta);
                return EXITO;
            },
            path_unlink_file: (fd, ptr, largo) => {
                const ruta = host.rutaEn(fd, ptr, largo);
                if (ruta === null) return E_BADF;
                if (s.carpetas.has(ruta)) return E_ISDIR;
                if (!s.archivos.has(ruta) && !s.rechazados.has(ruta)) return E_NOENT;
                s.borrar(ruta);
                return EXITO;
            },
            path_rename: (fd, ptr, largo, fdNuevo, ptrNuevo, largoNuevo) => {
                const de = host.rutaEn(fd, ptr, largo);
                const a = host.rutaEn(fdNuevo, ptrNuevo, largoNuevo);
                if (de === null || a === null) return E_BADF;
                if (!s.archivos.has(de)) return s.carpetas.has(de) ? E_ACCES : E_NOENT;
                if (s.carpetas.has(a)) return E_ISDIR;
                if (!s.carpetas.has(padreDe(a))) return E_NOENT;
                const archivo = s.archivos.get(de);
                s.archivos.delete(de);
                s.rechazados.delete(a);
                s.archivos.set(a, archivo);
                s.sellar(archivo);
                // Open descriptors follow the file, as they do on a disk.
                for (const d of host.descriptores.values()) if (d.archivo === archivo) d.ruta = a;
                return EXITO;
            },
    };
}
