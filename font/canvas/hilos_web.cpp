/*
 * Runs every task in turn on the one thread, and reports a single core.
 */
#include "canvas/hilos.h"

namespace trazalia {

void EnHilos(int n, const std::function<void(int)>& tarea) {
    for (int i = 0; i < n; ++i)
        tarea(i);
}

int Nucleos() {
    return 1;
}

} // namespace trazalia
