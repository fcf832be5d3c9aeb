#include <engine/headless/MemoryUserDefaults.h>

namespace engine::headless {

void MemoryUserDefaults::store(const std::string& key, Value value) {
    KeyValueUserDefaults::store(key, value);
    writes_.push_back({key, value});
}

} // namespace engine::headless
