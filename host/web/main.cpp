#include "WebApp.h"

#include <engine/web/BrowserFolder.h>

#include <emscripten.h>

namespace {

// Lives as long as the page: the browser never returns from the frame loop, and nothing runs
// after it.
WebApp& theApp() {
    static WebApp app;
    return app;
}
bool started = false;

void frame(void*) { theApp().frame(); }

void launch(bool kept, void*) {
    if (!kept) EM_ASM({ Pellwick.progressNotKept(); });
    started = theApp().start();
    if (!started) {
        EM_ASM({ Pellwick.failed("The game could not start in this browser."); });
        return;
    }
    emscripten_set_main_loop_arg(frame, nullptr, 0, false);
}

} // namespace

// What the page calls: a host message as the phone host sends it, and the host's entry points.
extern "C" EMSCRIPTEN_KEEPALIVE void pellwick_message(const char* json) {
    if (started && json) theApp().message(json);
}

extern "C" EMSCRIPTEN_KEEPALIVE void pellwick_entry_point(const char* name, const char* text) {
    if (started && name) theApp().entryPoint(name, text ? text : "");
}

// The page was hidden (1) or shown again (0).
extern "C" EMSCRIPTEN_KEEPALIVE void pellwick_lifecycle(int hidden) {
    if (started) theApp().lifecycle(hidden != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void pellwick_back() {
    if (started) theApp().back();
}

// The page covers the game (1) or shows it again (0).
extern "C" EMSCRIPTEN_KEEPALIVE void pellwick_rest(int resting) {
    if (started) theApp().rest(resting != 0);
}

int main() {
    // The kept store is read back before the launch handler runs.
    engine::web::mountKeptFolder(WebApp::kDataFolder, launch, nullptr);
    return 0;
}
