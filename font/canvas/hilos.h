#pragma once
//! The threads of the redraw. The native program runs parts of a redraw at once on the cores it
//! has; the browser's engine has one thread, and runs the same parts one after the other, which
//! gives the same pixels.

#include <functional>

namespace trazalia {

//! Runs tarea(0) .. tarea(n - 1), tarea(0) on this thread and the others on threads of their own
//! where there are threads; a task whose thread cannot start runs here after tarea(0). Returns
//! when all have ended.
void EnHilos(int n, const std::function<void(int)>& tarea);

//! How many threads the machine runs at once: 1 where there is only this one, and at least 1.
[[nodiscard]] int Nucleos();

} // namespace trazalia
