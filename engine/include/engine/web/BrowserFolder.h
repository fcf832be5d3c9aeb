#pragma once

#include <string>

namespace engine::web {

// A folder of Emscripten's file system kept in the browser's IndexedDB (IDBFS), so that what
// the game writes there outlives the page.

// Mounts the folder and reads its files back from IndexedDB, then calls `ready` (also when
// the browser keeps nothing, as in a private window: the files then last for the visit, and a
// log line says so).
void mountKeptFolder(const std::string& folder, void (*ready)(void* context), void* context);

// Copies the folder's changes to IndexedDB without blocking the frame. A copy asked for while
// one runs starts when it ends, so changes made meanwhile are never dropped.
void keepFolder();

} // namespace engine::web
