/*
 * Assembles a platform from the headless parts and returns raw pointers to five of them beside it,
 * so a caller can still reach them once the platform owns them.
 */
#include <engine/headless/HeadlessPlatform.h>

#include <engine/headless/ImageSizeLoader.h>

namespace engine::headless {

HeadlessPlatform makeHeadlessPlatform(const std::filesystem::path& assets, const std::filesystem::path& writable,
                                      std::unique_ptr<MemoryUserDefaults> userDefaults) {
    HeadlessPlatform headless{};
    const AssetCatalog catalog(assets);
    auto audio = std::make_unique<RecordingAudio>(catalog);
    // A caller may pass defaults it has already filled; null gets a fresh, empty store.
    if (!userDefaults) userDefaults = std::make_unique<MemoryUserDefaults>();
    auto analytics = std::make_unique<RecordingAnalytics>();
    auto log = std::make_unique<CapturingLog>();
    auto device = std::make_unique<RecordingDevice>("en", writable);
    // These pointers are taken before the moves below, which leave the local owners null. Moving
    // an owner does not move its object, so they stay valid while the platform keeps the parts.
    headless.device = device.get();
    headless.audio = audio.get();
    headless.userDefaults = userDefaults.get();
    headless.analytics = analytics.get();
    headless.log = log.get();
    headless.platform.textures = std::make_unique<ImageSizeLoader>(catalog);
    headless.platform.assets = catalog;
    headless.platform.audio = std::move(audio);
    headless.platform.userDefaults = std::move(userDefaults);
    headless.platform.analytics = std::move(analytics);
    headless.platform.log = std::move(log);
    headless.platform.device = std::move(device);
    return headless;
}

} // namespace engine::headless
