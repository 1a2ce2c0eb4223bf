/*
 * Checks an engine against rules that hold after any event: the command state lies inside the
 * command table, selected shapes show the selection colour, the console log stays bounded and its
 * character count agrees with its text, both status panels show a known form, the origin sits at
 * the canvas centre and the pixel buffer matches the canvas size. Only when the canvas is said to
 * be up to date is it compared with a full redraw. The first failing rule, in that order, is the
 * one reported.
 */
#include "apoyo/invariantes.h"

#include "apoyo/acceso.h"
#include "commands/motor.h"
#include "commands/textos.h"

#include "canvas/redibujo.h"
#include "shapes/numeros.h"

#include <algorithm>

namespace trazalia {

namespace {

bool EsTextoDeEstado(const std::string& s) {
    using namespace texto;
    // The empty view lets a blank panel pass.
    for (std::string_view t :
         {std::string_view(), EstadoPunto, EstadoLinia, EstadoCirculo, EstadoModificar,
          EstadoEliminar, EstadoTrasladar, EstadoEscalar, EstadoSimetria, EstadoRotacion,
          ArchivoErroneo, PartidaGuardada, ArchivoRecuperado, ImagenExportada})
        if (s == t) return true;
    return false;
}

//! An integer with an optional minus sign at s[i...]; moves i past it.
bool Entero(const std::string& s, std::size_t& i) {
    // A lone "-" fails because no digit follows, even though i has moved.
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t inicio = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    return i > inicio;
}

bool Literal(const std::string& s, std::size_t& i, std::string_view lit) {
    // i never passes s.size(), since Entero stops at the end and a match advances i by at most the
    // remaining length, so compare always gets a valid position.
    if (s.compare(i, lit.size(), lit) != 0) return false;
    i += lit.size();
    return true;
}

//! "( X , Y )" or empty.
bool EsLectura(const std::string& s) {
    if (s.empty()) return true;
    std::size_t i = 0;
    // "( 12 , -3 )" passes; "(12,-3)" and a trailing space both fail.
    return Literal(s, i, "( ") && Entero(s, i) && Literal(s, i, " , ") && Entero(s, i) &&
           Literal(s, i, " )") && i == s.size();
}

} // namespace

std::string ComprobarInvariantes(const Motor& m) {
    // A null row means the engine is at rest, where only step 0 is allowed.
    if (const FilaComando* fila = m.Estado.fila) {
        const auto tabla = TablaComandos();
        // The row pointer must point into the table itself, not at an equal row elsewhere.
        if (fila < tabla.data() || fila >= tabla.data() + tabla.size())
            return "Estado outside the table";
        if (m.Estado.paso >= fila->pasos.size()) return "Estado outside its command's steps";
        // A step marked dePaso is passed through, so the engine must never be found waiting on it.
        if (fila->pasos[m.Estado.paso].dePaso) return "Estado left in a passing state";
    } else if (m.Estado.paso != 0) {
        return "a step at rest";
    }
    for (const FiguraPtr& f : m.Seleccion)
        if (m.ColorMostrado(*f) != ColorSeleccion) return "a selected shape is not shown blue";
    // One appended piece is at most a prompt with its echo, well under 200 characters.
    if (m.Vista().consola.Caracteres() > Consola::Limite + 200) return "log beyond its bound";
    if (m.Vista().consola.Caracteres() != ContarCaracteres(m.Vista().consola.Texto()))
        return "log character count out of step";
    if (!EsTextoDeEstado(m.Vista().panel1))
        return "status panel 1 shows an unknown text: " + m.Vista().panel1;
    if (!m.Vista().motivo1.empty() && m.Vista().panel1 != texto::ArchivoErroneo)
        return "a reason beside a status text that reports no error: " + m.Vista().panel1;
    if (!EsLectura(m.Vista().panel2)) return "status panel 2 is no readout: " + m.Vista().panel2;
    // Compared exactly, so the origin must match RedondearPar of each half side.
    if (m.OrigenMundo().X() != RedondearPar(m.Vista().lienzo.Ancho() / 2.0) ||
        m.OrigenMundo().Y() != RedondearPar(m.Vista().lienzo.Alto() / 2.0))
        return "origin is not the canvas centre";
    if (m.Vista().lienzo.Pixeles().size() != static_cast<std::size_t>(m.Vista().lienzo.Ancho()) *
                                                 static_cast<std::size_t>(m.Vista().lienzo.Alto()))
        return "canvas buffer does not match its size";
    // However little was repainted, a canvas said to be up to date shows the whole drawing.
    if (!AccesoPruebas::LienzoAlDia(m)) return {};
    Lienzo entero;
    // A fresh canvas of the same size, fully redrawn with the canvas selection, is the reference.
    entero.Redimensionar(m.Vista().lienzo.Ancho(), m.Vista().lienzo.Alto());
    Redibujar(entero, m.ListaFiguras, m.SeleccionLienzo());
    const auto visto = m.Vista().lienzo.Pixeles(), esperado = entero.Pixeles();
    if (!std::equal(visto.begin(), visto.end(), esperado.begin(), esperado.end()))
        return "the canvas differs from a redraw of the drawing";
    return {};
}

} // namespace trazalia
