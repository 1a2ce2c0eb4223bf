#include "apoyo/escenarios.h"
#include "apoyo/invariantes.h"
#include "commands/motor.h"

#include <gtest/gtest.h>

namespace trazalia {
namespace {

TEST(Escenarios, TheCreationStatesAreReachable) {
    for (const Escenario& e : TodosLosEscenarios()) {
        if (Numero(e.estado) >= 40) continue; // reached once selection windows exist
        PuertoNulo puerto;
        Motor m(puerto);
        EXPECT_TRUE(LlevarA(m, e)) << Numero(e.estado);
        EXPECT_EQ(ComprobarInvariantes(m), "");
    }
}

} // namespace
} // namespace trazalia
