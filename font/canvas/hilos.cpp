/*
 * Runs the tasks of a redraw on threads, with tarea(0) on the calling thread, and runs here any
 * task whose thread fails to start.
 */
#include "canvas/hilos.h"

#include <system_error>
#include <thread>
#include <vector>

namespace trazalia {

void EnHilos(int n, const std::function<void(int)>& tarea) {
    std::vector<std::thread> hilos;
    std::vector<int> aqui;
    hilos.reserve(static_cast<std::size_t>(n));
    aqui.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i < n; ++i) {
        try {
            // std::thread throws std::system_error when it cannot start a thread; that task is
            // then run here after tarea(0).
            hilos.emplace_back(tarea, i);
        } catch (const std::system_error&) {
            aqui.push_back(i);
        }
    }
    tarea(0);
    for (const int i : aqui)
        tarea(i);
    // Every thread is joined before returning, so all of the tasks' work is finished by then.
    for (std::thread& hilo : hilos)
        hilo.join();
}

int Nucleos() {
    // 0 when the system does not say.
    const auto n = static_cast<int>(std::thread::hardware_concurrency());
    return n > 0 ? n : 1;
}

} // namespace trazalia
