#include <engine/web/BrowserFolder.h>

#include <emscripten.h>

namespace {

using Ready = void (*)(void*);

// clang-format off
EM_JS(void, mountFromIndexedDb, (const char* path, Ready ready, void* context), {
    var folder = UTF8ToString(path);
    var done = function() { dynCall("vi", ready, [context]); };
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        console.warn("store: " + folder + " cannot be kept in this browser (" + error + ")");
        done();
        return;
    }
    Module.keptFolder = {running: false, again: false};
    FS.syncfs(true, function(error) {
        if (error) console.warn("store: nothing read back from IndexedDB (" + error + "); this visit starts afresh");
        done();
    });
});

EM_JS(void, copyToIndexedDb, (), {
    var kept = Module.keptFolder;
    if (!kept) return;
    if (kept.running) {
        kept.again = true;
        return;
    }
    var copy = function() {
        kept.running = true;
        kept.again = false;
        FS.syncfs(false, function(error) {
            if (error) console.warn("store: IndexedDB refused the write (" + error + ")");
            kept.running = false;
            if (kept.again) copy();
        });
    };
    copy();
});
// clang-format on

} // namespace

namespace engine::web {

void mountKeptFolder(const std::string& folder, void (*ready)(void* context), void* context) {
    mountFromIndexedDb(folder.c_str(), ready, context);
}

void keepFolder() { copyToIndexedDb(); }

} // namespace engine::web
