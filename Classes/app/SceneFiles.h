#pragma once

#include <engine/Device.h>

#include <functional>

namespace flow {

// Makes a scene change once the device holds a stage's files (every file unless told): at once
// where it does (a desktop, a phone), else when the browser's background fetch has brought
// them, the running scene staying as it is and the device showing that it loads meanwhile, so
// no scene is built with images or sounds still missing. A later change asked for while one
// waits takes its place.
void whenFilesHere(std::function<void()> change, engine::FileStage stage = engine::FileStage::All);
// A change that needs only files already here goes at once, and drops any that waits.
void withoutWaiting(const std::function<void()>& change);

} // namespace flow
