#pragma once
//! The forms of console input that the step in progress takes, as a reminder to the user.

#include <string_view>

namespace trazalia {

class Motor;

//! The accepted forms of the present step, three blanks between two ("x,y   $dx,$dy   longitud");
//! empty when the step takes no typed input, as at rest or while a shape is being picked.
[[nodiscard]] std::string_view FormasAceptadas(const Motor& m);

} // namespace trazalia
