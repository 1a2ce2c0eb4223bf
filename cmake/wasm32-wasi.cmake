# The browser's build: Debian's clang with the WASI builds of its C and C++ libraries, which
# install under /usr (hence the sysroot). wasm32-wasi, not the newer wasm32-wasip1 spelling,
# which does not find Debian's headers.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-22)
set(CMAKE_CXX_COMPILER clang++-22)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# Nothing links before the libraries are chosen: try-compiles make static libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# WASI has no exceptions: the engine's few catches are built out (shapes/intento.h).
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
