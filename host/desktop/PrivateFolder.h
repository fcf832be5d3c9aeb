#pragma once

#include <filesystem>

// The child's progress and picture are the user's alone: a data folder found open to others
// (made by hand, or by another program, before the game took it) is made 0700 and the files
// directly in it 0600-at-most, each change logged. Links are left alone, never followed.
void makePrivate(const std::filesystem::path& folder);
