#pragma once

#include <filesystem>

namespace assetgen {

// The game's icon for the browser build's home-screen app and favicon, written as
// "icon-192.png", "icon-512.png" and "favicon.png" (48 px) into the folder: a smiling tooth on
// the sky of the loading screen, inside the middle 80 % so a round or squircle mask keeps it;
// and "icon-maskable-512.png", the tooth smaller, for launchers that cut the icon to a shape.
void buildAppIcons(const std::filesystem::path& folder);

}  // namespace assetgen
