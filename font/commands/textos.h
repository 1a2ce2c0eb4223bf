/*
 * Every fixed text is an inline constexpr std::string_view, so each is one object shared by every
 * file that includes this header and needs no definition elsewhere. A view costs nothing to copy,
 * but it is not a std::string: joining one to other text needs an explicit std::string first.
 * Several entries are fragments rather than whole lines, so a change in wording must keep their
 * spacing and punctuation as they are.
 */
#pragma once
//! The texts of the commands and the engine's own, word for word: the prompts, the log's
//! messages, the names of the undo steps, the status panel and the exit question. The learning
//! parts (the trace, the practice, the comparison) and the file reader keep theirs beside them.

#include <string_view>

namespace trazalia::texto {

// Prompts
inline constexpr std::string_view PromptPunto = "Selecciona punto o introduce coordenadas:";
// Each prompt is the question a command shows at one of its steps; the commands' step tables name
// them in their prompt field, as the point command does with PromptPunto.
inline constexpr std::string_view PromptLiniaInicio =
    "Selecciona punto inicial o introduce coordenadas:";
inline constexpr std::string_view PromptLiniaFinal =
    "Selecciona punto final, introduce coordenadas o longitud:";
inline constexpr std::string_view PromptGrados = "Introduce grados";
inline constexpr std::string_view PromptCentro = "Selecciona centro o introduce coordenadas:";
inline constexpr std::string_view PromptRadio = "Selecciona radio o punto:";
// The first prompt of the window-selecting commands: rotation and symmetry both show it at step 0,
// while they wait for the press that opens the window.
inline constexpr std::string_view PromptFigura = "Selecciona la figura:";
inline constexpr std::string_view PromptNuevoPunto = "Introduzca nuevo punto";
inline constexpr std::string_view PromptNuevoInicial = "Introduzca nuevo punto inicial";
inline constexpr std::string_view PromptNuevoCentro = "Introduzca nuevo centro del circulo";
inline constexpr std::string_view PromptNuevoFinal = "Introduzca nuevo punto final";
inline constexpr std::string_view PromptNuevoRadio = "Introduzca nuevo radio";
inline constexpr std::string_view PromptDesplazamiento =
    "Introduzca desplazamiento en X e Y o seleccione punto inicial";
inline constexpr std::string_view PromptPuntoFinal = "seleccione punto final";
inline constexpr std::string_view PromptEscalado = "Introduzca escalado en X e Y en %";
// Shown at the symmetry command's centre step, which takes a typed point, a press, or one of the
// axis names X, Y or XY.
inline constexpr std::string_view PromptSimetria = "Introduzca punto de simetria o eje de simetria";
inline constexpr std::string_view PromptRotacion = "Introduzca punto de rotacion";
// Shown once the rotation centre is given; the whole number typed next is the angle, echoed after
// reduction by % 360.
inline constexpr std::string_view PromptGradosRotacion = "Introduzca grados de rotacion";

// Messages
inline constexpr std::string_view Cancelada = "Operacion cancelada";
inline constexpr std::string_view ValorIncorrecto = "Valor introducido incorrecto";
// Written through Motor::Rechazar when AplicarASeleccion finds a changed value that does not fit
// its field; no shape changes then and the selection stays.
inline constexpr std::string_view FueraDeRango = "Valores fuera de rango";
inline constexpr std::string_view ErrorFormato = "Error en el formato de entrada";
inline constexpr std::string_view NoReconocido = "Comando no reconocido";
// ComandoSeleccion::Soltar writes this when the closed window left at least one shape selected,
// and NingunaSeleccion when the selection is still empty, going back to its waiting step.
inline constexpr std::string_view Seleccionadas = "Figura(s) seleccionada(s)";
inline constexpr std::string_view NingunaSeleccion = "No has seleccionado ninguna figura";
// Starts with ") ", so it is the tail of a longer line and not a line on its own.
inline constexpr std::string_view Eliminadas = ") figura(s) eliminadas";

// Undo and redo: "Deshacer: Rotación"
inline constexpr std::string_view Deshacer = "Deshacer";
inline constexpr std::string_view Rehacer = "Rehacer";
inline constexpr std::string_view NadaQueDeshacer = "Nada que deshacer";
inline constexpr std::string_view NadaQueRehacer = "Nada que rehacer";
// The undo and redo keys pressed during a practice.
inline constexpr std::string_view DeshacerEnPractica =
    "Deshacer espera al final de la práctica (Esc la termina).";
inline constexpr std::string_view RehacerEnPractica =
    "Rehacer espera al final de la práctica (Esc la termina).";
// The names of the steps, as the user knows the commands that made them.
inline constexpr std::string_view PasoPunto = "Punto";
inline constexpr std::string_view PasoLinia = "Linia";
inline constexpr std::string_view PasoCirculo = "Circunferencia";
inline constexpr std::string_view PasoModificar = "Modificación";
inline constexpr std::string_view PasoEliminar = "Eliminación";
inline constexpr std::string_view PasoTraslacion = "Translación";
inline constexpr std::string_view PasoEscalar = "Escalado";
inline constexpr std::string_view PasoSimetria = "Simetría";
inline constexpr std::string_view PasoRotar = "Rotación";
inline constexpr std::string_view PasoLimpiar = "Limpiar todo";
inline constexpr std::string_view PasoNuevo = "Nuevo dibujo";
inline constexpr std::string_view PasoCargar = "Carga de dibujo";
inline constexpr std::string_view PasoCambio = "Cambio";

// Status panel 1
inline constexpr std::string_view EstadoPunto = "Creando punto...";
inline constexpr std::string_view EstadoLinia = "Creando linia...";
inline constexpr std::string_view EstadoCirculo = "Creando circunferencia...";
// This text and the ones down to EstadoRotacion each end in a space, ready for more text after
// them on the panel.
inline constexpr std::string_view EstadoModificar = "Modificar figura ";
inline constexpr std::string_view EstadoEliminar = "Eliminar figura ";
inline constexpr std::string_view EstadoTrasladar = "Trasladar figura ";
inline constexpr std::string_view EstadoEscalar = "Escalar figura ";
inline constexpr std::string_view EstadoSimetria = "Simetria ";
inline constexpr std::string_view EstadoRotacion = "Rotacion ";
// These four have no trailing space: each is a complete panel text.
inline constexpr std::string_view ArchivoErroneo = "Archivo erroneo!";
inline constexpr std::string_view PartidaGuardada = "Partida guardada";
inline constexpr std::string_view ArchivoRecuperado = "Archivo recuperado";
inline constexpr std::string_view ImagenExportada = "Imagen exportada";

// Exit question
inline constexpr std::string_view PreguntaGuardar = "Desea guardar el documento?";
inline constexpr std::string_view Titulo = "Trazalia";

} // namespace trazalia::texto
