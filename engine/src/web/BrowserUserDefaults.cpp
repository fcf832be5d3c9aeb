#include <engine/web/BrowserUserDefaults.h>

#include <engine/web/BrowserFolder.h>

namespace engine::web {

void BrowserUserDefaults::flush() {
    FileUserDefaults::flush();
    keepFolder();
}

} // namespace engine::web
