#!/bin/sh
# Draws the program's pictures: the twelve toolbar images, the program icon, the emblem and the
# splash picture. Needs ImageMagick's `convert`; the PNGs are committed, so the build does not.
# Run from anywhere: ./generar.sh
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One look for every picture: a dark blue rounded tile, white strokes for shapes, blue for the
# selection, red for the axes and for destructive actions.
FONDO='#1f3a5f'
BORDE='#0b1626'
BLANCO='#ffffff'
AZUL='#4aa3ff'
ROJO='#e23b3b'

azulejo() { # $1 = output file, stdin = the drawing inside a 32 x 32 tile
    {
        cat <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="0.5" y="0.5" width="31" height="31" rx="6" fill="$FONDO" stroke="$BORDE" stroke-width="1"/>
SVG
        cat
        echo '</svg>'
    } | pinta "$1"
}

pinta() { # $1 = output file, stdin = svg
    cat >"$tmp/f.svg"
    convert -background none "MSVG:$tmp/f.svg" "PNG32:$1"
}

ejes="<line x1='5' y1='16' x2='27' y2='16' stroke='$ROJO' stroke-width='1' stroke-opacity='0.6'/>
<line x1='16' y1='5' x2='16' y2='27' stroke='$ROJO' stroke-width='1' stroke-opacity='0.6'/>"

# 1: point, the five-pixel plus sign, enlarged.
azulejo punto.png <<SVG
$ejes
<path d="M16 9 V23 M9 16 H23" stroke="$BLANCO" stroke-width="3.5" stroke-linecap="round"/>
SVG

# 2: line, with its two end points.
azulejo linia.png <<SVG
$ejes
<line x1="8" y1="24" x2="24" y2="8" stroke="$BLANCO" stroke-width="2.5" stroke-linecap="round"/>
<rect x="5.5" y="21.5" width="5" height="5" fill="$AZUL"/>
<rect x="21.5" y="5.5" width="5" height="5" fill="$AZUL"/>
SVG

# 3: circle, with its centre.
azulejo circulo.png <<SVG
$ejes
<circle cx="16" cy="16" r="9.5" fill="none" stroke="$BLANCO" stroke-width="2.5"/>
<rect x="14" y="14" width="4" height="4" fill="$AZUL"/>
SVG

# 4: delete, a selection window struck out.
azulejo eliminar.png <<SVG
<rect x="6.5" y="8.5" width="19" height="15" fill="none" stroke="$AZUL" stroke-width="1.5" stroke-dasharray="3,2"/>
<path d="M10 11 L22 23 M22 11 L10 23" stroke="$ROJO" stroke-width="3.5" stroke-linecap="round"/>
SVG

# 5: modify, a pencil over a line.
azulejo modificar.png <<SVG
<line x1="5" y1="26" x2="15" y2="26" stroke="$AZUL" stroke-width="2" stroke-linecap="round"/>
<path d="M8 24 L9.5 18.5 L21 7 L25 11 L13.5 22.5 Z" fill="$BLANCO" stroke="$BORDE" stroke-width="0.8"/>
<path d="M19 9 L23 13" stroke="$ROJO" stroke-width="2.2"/>
<path d="M8 24 L9.5 18.5 L13.5 22.5 Z" fill="$AZUL"/>
SVG

# 6: translation, the four-way arrow.
azulejo traslacion.png <<SVG
<path d="M16 5 L20 10 H17.5 V14.5 H22 V12 L27 16 L22 20 V17.5 H17.5 V22 H20 L16 27 L12 22 H14.5 V17.5 H10 V20 L5 16 L10 12 V14.5 H14.5 V10 H12 Z" fill="$BLANCO"/>
SVG

# 7: scaling, a small square growing into a large one.
azulejo escalar.png <<SVG
<rect x="6.5" y="6.5" width="19" height="19" fill="none" stroke="$BLANCO" stroke-width="1.5" stroke-dasharray="3,2"/>
<rect x="6.5" y="16.5" width="9" height="9" fill="$AZUL" stroke="$BLANCO" stroke-width="1.5"/>
<path d="M14 18 L23 9 M17.5 9 H23 V14.5" fill="none" stroke="$BLANCO" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
SVG

# 8: symmetry, a triangle and its mirror image about a red axis.
azulejo simetria.png <<SVG
<line x1="16" y1="4" x2="16" y2="28" stroke="$ROJO" stroke-width="1.5" stroke-dasharray="3,2"/>
<path d="M13.5 8 L13.5 24 L4.5 24 Z" fill="$BLANCO"/>
<path d="M18.5 8 L18.5 24 L27.5 24 Z" fill="none" stroke="$AZUL" stroke-width="1.8" stroke-linejoin="round"/>
SVG

# 9: rotation, a turning arrow around a centre.
azulejo rotar.png <<SVG
<path d="M23.5 12 A8.5 8.5 0 1 0 24.5 18" fill="none" stroke="$BLANCO" stroke-width="2.5" stroke-linecap="round"/>
<path d="M27 6.5 L26 14.5 L18.5 12 Z" fill="$BLANCO"/>
<rect x="14" y="14" width="4" height="4" fill="$ROJO"/>
SVG

# 10: cancel, the no-entry sign.
azulejo anular.png <<SVG
<circle cx="16" cy="16" r="10" fill="$ROJO" stroke="$BLANCO" stroke-width="1.5"/>
<rect x="9" y="14" width="14" height="4" rx="1" fill="$BLANCO"/>
SVG

# 11: undo, an arrow that swings back to the left over a line of the drawing.
azulejo deshacer.png <<SVG
<line x1="6" y1="26" x2="26" y2="26" stroke="$AZUL" stroke-width="2" stroke-linecap="round"/>
<path d="M10.5 14.5 C14 8 23 8 26 20" fill="none" stroke="$BLANCO" stroke-width="3" stroke-linecap="round"/>
<path d="M6.5 21.5 L14.2 17.6 L5.8 12 Z" fill="$BLANCO"/>
SVG

# 12: redo, the same arrow swinging on to the right.
azulejo rehacer.png <<SVG
<line x1="6" y1="26" x2="26" y2="26" stroke="$AZUL" stroke-width="2" stroke-linecap="round"/>
<path d="M21.5 14.5 C18 8 9 8 6 20" fill="none" stroke="$BLANCO" stroke-width="3" stroke-linecap="round"/>
<path d="M25.5 21.5 L17.8 17.6 L26.2 12 Z" fill="$BLANCO"/>
SVG

# The program icon and the emblem: red axes, a white circle and a blue line on the tile.
emblema() { # $1 = size, $2 = output
    cat <<SVG | pinta "$2"
<svg xmlns="http://www.w3.org/2000/svg" width="$1" height="$1" viewBox="0 0 32 32">
<rect x="0.5" y="0.5" width="31" height="31" rx="6" fill="$FONDO" stroke="$BORDE" stroke-width="1"/>
<line x1="3" y1="17" x2="29" y2="17" stroke="$ROJO" stroke-width="1.6"/>
<line x1="14" y1="3" x2="14" y2="29" stroke="$ROJO" stroke-width="1.6"/>
<circle cx="14" cy="17" r="8" fill="none" stroke="$BLANCO" stroke-width="2.4"/>
<line x1="7" y1="27" x2="27" y2="6" stroke="$AZUL" stroke-width="2.4" stroke-linecap="round"/>
</svg>
SVG
}
emblema 48 trazalia48.png
emblema 32 trazalia32.png
emblema 64 emblema.png
# At 16 pixels thin strokes blur away: a bolder drawing.
cat <<SVG | pinta trazalia16.png
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<rect x="0" y="0" width="16" height="16" rx="3" fill="$FONDO"/>
<rect x="1" y="8" width="14" height="1" fill="$ROJO"/>
<rect x="7" y="1" width="1" height="14" fill="$ROJO"/>
<circle cx="7.5" cy="8.5" r="4.5" fill="none" stroke="$BLANCO" stroke-width="1.6"/>
</svg>
SVG

# The splash picture, 680 x 420: a night-blue drafting sheet with a grid, the two red axes and
# a few shapes, centred on the part that the splash window shows (it cuts the right side).
# The lower left stays quiet: the window writes the program's name there.
rejilla=''
x=0
while [ $x -le 680 ]; do rejilla="$rejilla line $x,0 $x,420"; x=$((x + 20)); done
y=0
while [ $y -le 420 ]; do rejilla="$rejilla line 0,$y 680,$y"; y=$((y + 20)); done
convert -size 680x420 gradient:'#27466f'-'#0a1322' -fill 'rgba(255,255,255,0.07)' -stroke 'rgba(255,255,255,0.07)' \
    -draw "$rejilla" "$tmp/fondo.png"
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="680" height="420" viewBox="0 0 680 420">'
    cat <<SVG
<line x1="0" y1="180" x2="680" y2="180" stroke="$ROJO" stroke-width="2"/>
<line x1="277" y1="0" x2="277" y2="420" stroke="$ROJO" stroke-width="2"/>
<circle cx="277" cy="180" r="110" fill="none" stroke="$BLANCO" stroke-width="3"/>
<circle cx="387" cy="100" r="46" fill="none" stroke="$AZUL" stroke-width="3"/>
<line x1="97" y1="270" x2="457" y2="40" stroke="$BLANCO" stroke-width="3" stroke-linecap="round"/>
<line x1="457" y1="40" x2="497" y2="230" stroke="$BLANCO" stroke-width="3" stroke-linecap="round"/>
<line x1="497" y1="230" x2="367" y2="300" stroke="$BLANCO" stroke-width="3" stroke-linecap="round"/>
<path d="M187 90 V110 M177 100 H197" stroke="$BLANCO" stroke-width="4"/>
<path d="M407 260 V280 M397 270 H417" stroke="$AZUL" stroke-width="4"/>
<rect x="93" y="266" width="8" height="8" fill="$AZUL"/>
<rect x="453" y="36" width="8" height="8" fill="$AZUL"/>
<rect x="493" y="226" width="8" height="8" fill="$AZUL"/>
<rect x="363" y="296" width="8" height="8" fill="$AZUL"/>
</svg>
SVG
} >"$tmp/dibujo.svg"
convert -background none "MSVG:$tmp/dibujo.svg" "PNG32:$tmp/dibujo.png"
convert "$tmp/fondo.png" "$tmp/dibujo.png" -composite -units PixelsPerInch -density 300 \
    -strip "PNG24:presentacion.png"
