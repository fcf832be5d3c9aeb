#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Reads a tab-separated source file: one record a line, '#' starts a comment line, blank lines
// are skipped. Throws when a line has fewer than the expected fields.
std::vector<std::vector<std::string>> readTsv(const std::filesystem::path& path, std::size_t fields);

}  // namespace assetgen
