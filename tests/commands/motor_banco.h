#pragma once
//! An engine on an 800 x 600 canvas with a port that records what the engine asked of it.

#include "apoyo/estados.h"
#include "apoyo/invariantes.h"
#include "apoyo/log.h"
#include "apoyo/puerto_prueba.h"
#include "commands/motor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {

class MotorTest : public ::testing::Test {
protected:
    MotorTest() : m(puerto) { m.Redimensionar(800, 600); }

    std::vector<std::string> Lineas() const { return LineasLog(m.Vista().consola.Texto()); }
    std::string Ultima() const { return Lineas().back(); }
    std::string Penultima() const {
        const auto l = Lineas();
        return l.size() >= 2 ? l[l.size() - 2] : std::string();
    }
    //! The last two lines: after a refused input, its error line and the step's prompt again.
    std::vector<std::string> UltimasDos() const { return {Penultima(), Ultima()}; }
    const Figura& Forma(int i) const { return *m.ListaFiguras.Item(i); }
    void Invariantes() const { EXPECT_EQ(ComprobarInvariantes(m), ""); }

    PuertoPrueba puerto;
    Motor m;
};

} // namespace trazalia
