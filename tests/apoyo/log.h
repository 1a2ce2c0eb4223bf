#pragma once
//! The console log as lines.

#include <string>
#include <vector>

namespace trazalia {

//! The log text split at its CR LF breaks; the first line is always empty, the last one is the
//! line being written.
[[nodiscard]] std::vector<std::string> LineasLog(const std::string& texto);

} // namespace trazalia
