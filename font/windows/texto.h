#pragma once
//! The engine's texts, UTF-8, as the window shows them.

#include <QString>

#include <string_view>

namespace trazalia {

inline QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace trazalia
