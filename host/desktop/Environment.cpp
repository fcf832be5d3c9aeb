#include "Environment.h"

#include <cctype>
#include <cstdlib>

namespace {
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::filesystem::path dataFolder(const std::optional<std::filesystem::path>& given) {
    if (given) return *given;
    if (const std::string xdg = variable("XDG_DATA_HOME"); !xdg.empty()) return std::filesystem::path(xdg) / "pellwick";
    const std::string home = variable("HOME");
    return std::filesystem::path(home.empty() ? "." : home) / ".local" / "share" / "pellwick";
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
