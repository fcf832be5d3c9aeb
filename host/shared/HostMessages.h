#pragma once

#include <engine/MessageCenter.h>

#include <cstddef>
#include <string_view>

// Host messages longer than this, or nested deeper, are refused before they are parsed.
inline constexpr std::size_t kLongestHostMessage = 1 << 20;
inline constexpr int kDeepestHostMessage = 64;

// One named message as the host sends it: {"calling_method_name": NAME,
// "calling_method_params": ANY}. Posts it and returns true; anything else is logged and ignored.
bool deliverHostMessage(std::string_view line, engine::MessageCenter& messages);
