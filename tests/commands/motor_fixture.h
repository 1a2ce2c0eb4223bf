#pragma once
//! An engine on an 800 x 600 canvas with a port that records what the engine asked of it.

#include "apoyo/invariantes.h"
#include "commands/motor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {

class PuertoGrabador : public PuertoNulo {
public:
    void EnfocarConsola() override { ++enfoques; }
    int enfoques = 0;
};

class MotorTest : public ::testing::Test {
protected:
    MotorTest() : m(puerto) { m.Redimensionar(800, 600); }

    //! The log split at its CR LF breaks (the first line is always empty).
    std::vector<std::string> Lineas() const {
        std::vector<std::string> lineas;
        const std::string& t = m.consola.Texto();
        std::size_t inicio = 0;
        for (std::size_t fin; (fin = t.find("\r\n", inicio)) != std::string::npos;
             inicio = fin + 2)
            lineas.push_back(t.substr(inicio, fin - inicio));
        lineas.push_back(t.substr(inicio));
        return lineas;
    }
    std::string Ultima() const { return Lineas().back(); }
    std::string Penultima() const {
        const auto l = Lineas();
        return l.size() >= 2 ? l[l.size() - 2] : std::string();
    }
    const Figura& Forma(int i) const { return *m.ListaFiguras.Item(i); }
    void Invariantes() const { EXPECT_EQ(ComprobarInvariantes(m), ""); }

    PuertoGrabador puerto;
    Motor m;
};

} // namespace trazalia
