#pragma once

namespace engine {

// A caller broke one of the engine's rules: added a node that already has a parent, popped the
// last scene, gave the engine a platform without a service. That is a bug in the calling code,
// never bad content, so a debug build stops here with the message on standard error; a release
// build logs it and the call does nothing. A missing or broken file is content: a log line only.
void callerMistake(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
