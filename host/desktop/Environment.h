#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The data folder: the given one, else $XDG_DATA_HOME/pellwick, else ~/.local/share/pellwick;
// a relative or empty variable counts as unset. Nullopt when none of them gives one.
std::optional<std::filesystem::path> dataFolder(const std::optional<std::filesystem::path>& given);
// The two-letter language of the system locale (LC_ALL, LC_MESSAGES, LANG); "en" when unset.
std::string systemLanguage();
