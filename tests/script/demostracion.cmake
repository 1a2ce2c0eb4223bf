# The demonstration session of data/ replayed by the driver, read only: it runs without a word
# on standard error and its canvas is the stored picture, byte for byte (SHA-256 of the PNG).
# Called by ctest with PROGRAMA, GUION, SALIDA and HUELLA (the file holding the expected hash).
execute_process(COMMAND ${PROGRAMA} --solo-lectura --png ${SALIDA} ${GUION}
                RESULT_VARIABLE estado OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(NOT estado EQUAL 0)
    message(FATAL_ERROR "trazalia-script ended with ${estado}: ${errores}")
endif()
if(NOT errores STREQUAL "")
    message(FATAL_ERROR "trazalia-script said: ${errores}")
endif()
file(SHA256 ${SALIDA} huella)
file(STRINGS ${HUELLA} esperada LIMIT_COUNT 1)
if(NOT huella STREQUAL esperada)
    message(FATAL_ERROR "the demonstration's picture changed: SHA-256 ${huella}, stored ${esperada}"
                        " (${SALIDA}); the final snapshot: ${salida}")
endif()
