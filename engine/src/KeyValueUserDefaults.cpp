#include <engine/KeyValueUserDefaults.h>

namespace engine {

void KeyValueUserDefaults::store(const std::string& key, Value value) {
    values_[key] = value;
    if (observer_) observer_(key, value);
}

} // namespace engine
