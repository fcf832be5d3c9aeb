#pragma once

#include <filesystem>

namespace assetgen {

// Lays screenshots out in a grid for review. The list is tab-separated: the first line names the
// columns; every further line is a row label followed by one PNG path per column (an empty field,
// or a file that cannot be read, leaves its cell blank). Every picture is scaled to the same height.
void writeScreenSheet(const std::filesystem::path& list, const std::filesystem::path& out);

}  // namespace assetgen
