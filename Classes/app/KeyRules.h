#pragma once

#include <engine/UserDefaults.h>

// The type and range of every persisted key; the store reads a value that breaks them as the
// key's default.
engine::KeyRules keyRules();
