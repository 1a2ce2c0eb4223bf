/*
 * Drives a fresh engine over a null port into each scenario's waiting state, checks the one
 * selected shape's kind when the scenario names one, and requires no invariant report.
 */
#include "apoyo/escenarios.h"
#include "apoyo/invariantes.h"
#include "commands/motor.h"

#include <gtest/gtest.h>

namespace trazalia {
namespace {

TEST(Escenarios, EveryWaitingStateIsReachable) {
    for (const Escenario& e : TodosLosEscenarios()) {
        PuertoNulo puerto;
        Motor m(puerto);
        EXPECT_TRUE(LlevarA(m, e)) << Numero(e.estado);
        if (e.seleccion != TipoFigura::Otro) {
            ASSERT_EQ(m.Seleccion.Count(), 1);
            EXPECT_EQ(m.Seleccion.Item(1)->Tipo(), e.seleccion);
        }
        EXPECT_EQ(ComprobarInvariantes(m), "") << Numero(e.estado);
    }
}

} // namespace
} // namespace trazalia
