#pragma once

#include <engine/Director.h>

#include <nlohmann/json.hpp>

// The director's scene stack by class name and the running scene's whole node tree, positions
// in design-canvas units.
nlohmann::json dumpDirector(const engine::Director& director);
