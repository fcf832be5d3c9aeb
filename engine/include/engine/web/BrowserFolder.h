#pragma once

#include <string>

namespace engine::web {

// A folder of Emscripten's file system kept in the browser's IndexedDB, so that what the game
// writes there outlives the page. The folder holds files only.

// Makes the folder and reads its files back from IndexedDB, then calls `ready`. A record that
// is not a file is moved aside as "NAME.corrupt" (then ".corrupt-1", ...) with a log line.
// Where the browser keeps nothing (no IndexedDB, as in some private windows and embedded
// browsers, or one that refuses), one log line says so, the files last for the visit, and
// `ready` is told that nothing is kept (`kept` false), so the player can be told too.
void mountKeptFolder(const std::string& folder, void (*ready)(bool kept, void* context), void* context);

// Hands the folder's changes to IndexedDB at once, without blocking the frame: the write is
// under way before the page can be closed.
void keepFolder();

} // namespace engine::web
