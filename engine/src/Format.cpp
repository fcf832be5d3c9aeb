/*
 * Formats printf-style arguments into a string by measuring first, then writing.
 */
#include <engine/Format.h>

#include <cstdio>

namespace engine {

std::optional<std::string> formatArguments(const char* format, va_list args) {
    // Measuring uses up a va_list, so it gets a copy and `args` stays good for the writing.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

} // namespace engine
