#pragma once

#include <engine/ParticleDescription.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads our particle description from an XML property list (format: engine/src/particles/README.md).
// On failure gives nullopt and says why in `error`.
std::optional<ParticleDescription> parseParticlePlist(std::string_view xml, std::string& error);
std::optional<ParticleDescription> loadParticleFile(const std::filesystem::path& file, std::string& error);

} // namespace engine
