#pragma once

#include <engine/MessageCenter.h>

#include <string_view>

// One named message as the host sends it: {"calling_method_name": NAME,
// "calling_method_params": ANY}. Posts it and returns true; anything else is logged and ignored.
bool deliverHostMessage(std::string_view line, engine::MessageCenter& messages);
