#pragma once

#include <functional>

namespace flow {

// Makes a scene change once the device holds every file of the game: at once where it does
// (a desktop, a phone), else when the browser's background fetch has brought the rest, the
// running scene staying as it is and the device showing that it loads meanwhile, so no scene
// is built with images still missing. A later change asked for while one waits takes its place.
void whenFilesHere(std::function<void()> change);
// A change that needs only the first screens' files goes at once, and drops any that waits.
void withoutWaiting(const std::function<void()>& change);

} // namespace flow
