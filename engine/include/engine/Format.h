#pragma once

#include <cstdarg>
#include <optional>
#include <string>

namespace engine {

// printf-style formatting into a string; nullopt when the format cannot be expanded.
std::optional<std::string> formatArguments(const char* format, va_list args);

} // namespace engine
