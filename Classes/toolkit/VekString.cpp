/*
 * Expands a printf-style format into a string, giving an empty one when the format is null or
 * fails.
 */
#include "toolkit/VekString.h"

#include <engine/Format.h>
#include <engine/Log.h>

#include <cstdarg>

VekString VekString::stringWithFormat(const char* format, ...) {
    if (!format) {
        engine::log("VekString::stringWithFormat: no format");
        return {};
    }
    va_list args;
    va_start(args, format);
    std::optional<std::string> text = engine::formatArguments(format, args);
    // Ends the argument list before the result is checked, so the failure path closes it too.
    va_end(args);
    if (!text) {
        engine::log("VekString::stringWithFormat: cannot expand \"%s\"", format);
        return {};
    }
    return VekString(std::move(*text));
}
