#include "toolkit/VekString.h"

#include <engine/Log.h>

#include <cstdarg>
#include <cstdio>

VekString VekString::stringWithFormat(const char* format, ...) {
    if (!format) {
        engine::log("VekString::stringWithFormat: no format");
        return {};
    }
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        va_end(args);
        engine::log("VekString::stringWithFormat: cannot expand \"%s\"", format);
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return VekString(std::move(text));
}
