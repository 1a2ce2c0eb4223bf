// The numbers of wasi_snapshot_preview1 that the page's host answers with: error codes, file
// types, the flags of path_open and of a descriptor.

export const EXITO = 0, E_ACCES = 2, E_BADF = 8, E_EXIST = 20, E_FBIG = 22, E_INVAL = 28, E_ISDIR = 31,
    E_NOENT = 44, E_NOSYS = 52, E_NOTDIR = 54, E_NOTEMPTY = 55, E_SPIPE = 70;
export const TIPO_CARACTER = 2, TIPO_CARPETA = 3, TIPO_ARCHIVO = 4;
export const O_CREAT = 1, O_DIRECTORY = 2, O_EXCL = 4, O_TRUNC = 8;
export const FD_APPEND = 1;
export const TODOS_DERECHOS = 0x1fffffffn;
