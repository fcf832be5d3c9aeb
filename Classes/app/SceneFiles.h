#pragma once

#include <engine/Device.h>

#include <functional>
#include <string>

namespace flow {

// The stages of the site's stage list (host/web/stage-files.txt) the scenes are built from:
// each scene waits for its own.
inline const std::string kHomeFiles = "home";
inline const std::string kChooserFiles = "chooser";
inline const std::string kJoystickFiles = "joystick";
inline const std::string kOpenCloseUpFiles = "open-close-up";
// Phase one's to phase four's: "phase1" to "phase4".
std::string phaseFiles(int phase);

// Makes a scene change once the device holds a stage's files: at once where it does (a
// desktop, a phone), else when the browser's background fetch has brought them, the running
// scene staying as it is and the device showing that it loads meanwhile, so no scene is built
// with images or sounds still missing. A later change asked for while one waits takes its place.
void whenFilesHere(std::function<void()> change, const std::string& stage);
// A change that needs only files already here goes at once, and drops any that waits.
void withoutWaiting(const std::function<void()>& change);

} // namespace flow
