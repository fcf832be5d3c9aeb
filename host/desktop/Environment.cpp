#include "Environment.h"

#include <cctype>
#include <cstdlib>

namespace {
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::optional<std::filesystem::path> dataFolder(const std::optional<std::filesystem::path>& given) {
    if (given) return *given;
    // A relative base would move with the working folder: the XDG rules say to ignore it.
    if (const std::filesystem::path xdg = variable("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "pellwick";
    if (const std::filesystem::path home = variable("HOME"); home.is_absolute()) return home / ".local" / "share" / "pellwick";
    return std::nullopt;
}

std::string systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty()) continue;
        // "fr_FR.UTF-8" speaks French; "C" and "POSIX" say nothing about a language.
        if (locale.size() >= 2 && std::islower(static_cast<unsigned char>(locale[0])) &&
            std::islower(static_cast<unsigned char>(locale[1])) && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.'))
            return locale.substr(0, 2);
        return "en";
    }
    return "en";
}
