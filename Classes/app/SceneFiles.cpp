#include "app/SceneFiles.h"

#include <engine/Engine.h>

namespace flow {

namespace {

const engine::TimerKey& waitKey() {
    static const engine::TimerKey key("waiting for files");
    return key;
}

// The wait is a timer on the running scene, so it goes with that scene whatever replaces it.
void stopWaiting() {
    engine::Engine& engine = engine::Engine::current();
    if (engine::Scene* running = engine.director().runningScene()) engine.scheduler().unschedule(*running, waitKey());
    engine.device().waitingForFiles(std::nullopt);
}

} // namespace

std::string phaseFiles(int phase) { return "phase" + std::to_string(phase); }

void whenFilesHere(std::function<void()> change, const std::string& stage) {
    engine::Engine& engine = engine::Engine::current();
    engine::Scene* running = engine.director().runningScene();
    stopWaiting();
    if (!running || engine.device().filesArrived(stage) >= 1) {
        change();
        return;
    }
    engine.device().waitingForFiles(stage);
    engine.scheduler().schedule(
        *running, waitKey(),
        [change = std::move(change), stage](float) {
            if (engine::Engine::current().device().filesArrived(stage) < 1) return;
            // Kept apart from the timer, which ends here.
            const std::function<void()> now = change;
            stopWaiting();
            now();
        },
        0);
}

void withoutWaiting(const std::function<void()>& change) {
    stopWaiting();
    change();
}

} // namespace flow
