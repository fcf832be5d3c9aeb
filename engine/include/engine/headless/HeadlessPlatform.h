#pragma once

#include <engine/Platform.h>
#include <engine/headless/CapturingLog.h>
#include <engine/headless/MemoryUserDefaults.h>
#include <engine/headless/RecordingAnalytics.h>
#include <engine/headless/RecordingAudio.h>
#include <engine/headless/RecordingDevice.h>

#include <filesystem>
#include <memory>

namespace engine::headless {

// A platform for tests and tools: no window, no sound, everything recorded.
struct HeadlessPlatform {
    Platform platform;
    RecordingAudio* audio;
    MemoryUserDefaults* userDefaults;
    RecordingAnalytics* analytics;
    CapturingLog* log;
    RecordingDevice* device;
};

// `assets` is the asset build's output folder, `writable` the app's writable folder;
// `userDefaults` may carry a store to start from. The device speaks English until told otherwise.
HeadlessPlatform makeHeadlessPlatform(const std::filesystem::path& assets, const std::filesystem::path& writable,
                                      std::unique_ptr<MemoryUserDefaults> userDefaults = nullptr);

} // namespace engine::headless
