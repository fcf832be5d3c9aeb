/*
 * Counts flushes and persists and keeps the stores in order, repeats included; persist() writes
 * nothing and reports success.
 */
#include <engine/headless/MemoryUserDefaults.h>

namespace engine::headless {

void MemoryUserDefaults::flush() {
    ++flushes_;
    KeyValueUserDefaults::flush();
}

void MemoryUserDefaults::store(const std::string& key, Value value) {
    KeyValueUserDefaults::store(key, value);
    writes_.push_back({key, value});
}

bool MemoryUserDefaults::persist() {
    ++persists_;
    return true;
}

} // namespace engine::headless
