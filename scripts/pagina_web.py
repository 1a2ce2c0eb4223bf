#!/usr/bin/env python3
"""Lays the page out beside the engine: pagina_web.py DIR (DIR holds trazalia.wasm).

Copies the page's sources (font/web/pagina), the toolbar pictures (font/windows/imagenes) and the
help page (data/utilizacion.html) into DIR, and writes DIR/trazalia.html: the same page as one
file, with the styles, the scripts, the pictures, the help and the engine inside it, that works
opened from disk, where a browser loads no module and fetches no file.
"""

import base64
import json
import re
import shutil
import sys
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
FUENTES = RAIZ / "font" / "web" / "pagina"
IMAGENES = RAIZ / "font" / "windows" / "imagenes"
AYUDA = RAIZ / "data" / "utilizacion.html"

IMPORTACION = re.compile(r'^import\s*\{[^}]*\}\s*from\s*"\./([\w.]+)";\s*$', re.M)
EXPORTACION = re.compile(r"^export\s+(?=(const|let|class|function|async)\b)", re.M)


def version():
    texto = (RAIZ / "CMakeLists.txt").read_text(encoding="utf-8")
    hallado = re.search(r"project\(\s*Trazalia\s+VERSION\s+([\d.]+)", texto)
    return hallado.group(1) if hallado else "?"


def modulos_en_orden(inicio):
    """The page's modules, each after the ones it imports."""
    orden, vistos = [], set()

    def visitar(nombre, camino):
        if nombre in vistos:
            return
        if nombre in camino:
            sys.exit(f"pagina_web.py: import cycle through {nombre}")
        texto = (FUENTES / nombre).read_text(encoding="utf-8")
        for dependencia in IMPORTACION.findall(texto):
            visitar(dependencia, camino | {nombre})
        vistos.add(nombre)
        orden.append(nombre)

    visitar(inicio, frozenset())
    return orden


def script_unico():
    """One module of all: the imports between them dropped, the exports made plain names."""
    partes = []
    for nombre in modulos_en_orden("principal.js"):
        texto = (FUENTES / nombre).read_text(encoding="utf-8")
        texto = IMPORTACION.sub("", texto)
        texto = EXPORTACION.sub("", texto)
        partes.append(f"// ---- {nombre}\n{texto}")
    return "\n".join(partes)


def en_script(texto):
    """A text that a <script> element holds as it is: no "</script" or "<!--" inside."""
    return texto.replace("</", "<\\/").replace("<!--", "<\\!--")


def copiar(destino):
    for fuente in FUENTES.iterdir():
        if fuente.suffix in (".html", ".css", ".js"):
            shutil.copyfile(fuente, destino / fuente.name)
    imagenes = destino / "imagenes"
    imagenes.mkdir(exist_ok=True)
    for imagen in IMAGENES.glob("*.png"):
        shutil.copyfile(imagen, imagenes / imagen.name)
    shutil.copyfile(AYUDA, destino / "utilizacion.html")
    indice = destino / "index.html"
    indice.write_text(indice.read_text(encoding="utf-8").replace("@VERSION@", version()),
                      encoding="utf-8")


def pagina_unica(destino):
    wasm = destino / "trazalia.wasm"
    if not wasm.is_file():
        sys.exit(f"pagina_web.py: {wasm} is missing: build the engine first (make web)")
    html = (FUENTES / "index.html").read_text(encoding="utf-8").replace("@VERSION@", version())
    datos = {
        nombre.name: "data:image/png;base64," + base64.b64encode(nombre.read_bytes()).decode()
        for nombre in sorted(IMAGENES.glob("*.png"))
    }
    # The single file fetches nothing: its engine and modules are inside it.
    html = re.sub(r'<!-- The engine and the modules fetched at once[^>]*-->\n', "", html)
    html = re.sub(r'<link rel="(?:module)?preload"[^>]*>\n', "", html)
    estilo = (FUENTES / "estilo.css").read_text(encoding="utf-8")
    html = re.sub(r'<link rel="stylesheet" href="estilo.css">',
                  lambda _: "<style>\n" + estilo.replace("</", "<\\/") + "</style>", html)
    html = re.sub(r'(src|href)="imagenes/([\w.]+)"',
                  lambda m: f'{m.group(1)}="{datos[m.group(2)]}"', html)
    incrustado = (
        "<script>\n"
        f"globalThis.TRAZALIA_WASM = {json.dumps(base64.b64encode(wasm.read_bytes()).decode())};\n"
        f"globalThis.TRAZALIA_IMAGENES = {en_script(json.dumps(datos))};\n"
        f"globalThis.TRAZALIA_AYUDA = {en_script(json.dumps(AYUDA.read_text(encoding='utf-8')))};\n"
        "</script>\n"
        '<script type="module">\n' + en_script(script_unico()) + "</script>"
    )
    etiqueta = '<script type="module" src="principal.js"></script>'
    if etiqueta not in html:
        sys.exit("pagina_web.py: index.html no longer loads principal.js as expected")
    html = html.replace(etiqueta, incrustado)
    (destino / "trazalia.html").write_text(html, encoding="utf-8")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: pagina_web.py DIR")
    destino = Path(sys.argv[1])
    destino.mkdir(parents=True, exist_ok=True)
    copiar(destino)
    pagina_unica(destino)
    print(f"pagina_web.py: {destino}/index.html and {destino}/trazalia.html")


if __name__ == "__main__":
    main()
