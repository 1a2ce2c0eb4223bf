#pragma once
//! The one place that catches an exception the engine can recover from (no memory for a spare
//! buffer, no source of entropy, a stream that throws). The browser's engine is built without
//! exceptions: nothing throws there, and a failed allocation ends the module as the browser
//! ends it; the code that recovers is the same in both.

#include <type_traits>
#include <utility>

namespace trazalia {

//! Runs `hacer`; false when it threw an E (anything when E is void), which is then dropped.
template <class E = void, class F> bool Intentar(F&& hacer) {
#if defined(__cpp_exceptions)
    if constexpr (std::is_void_v<E>) {
        try {
            std::forward<F>(hacer)();
        } catch (...) {
            return false;
        }
    } else {
        try {
            std::forward<F>(hacer)();
        } catch (const E&) {
            return false;
        }
    }
#else
    std::forward<F>(hacer)();
#endif
    return true;
}

} // namespace trazalia
