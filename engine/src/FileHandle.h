#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {

// A C file opened for reading in binary, closed with its handle; null when it cannot be opened.
using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

inline FileHandle openForReading(const std::filesystem::path& file) {
    return FileHandle(std::fopen(file.c_str(), "rb"), std::fclose);
}

} // namespace engine
