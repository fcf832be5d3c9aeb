#include <engine/headless/MemoryUserDefaults.h>

namespace engine::headless {

namespace {
template <class T>
T read(const std::map<std::string, MemoryUserDefaults::Value>& values, const std::string& key) {
    auto found = values.find(key);
    if (found == values.end()) return T{};
    return std::visit([](auto stored) { return static_cast<T>(stored); }, found->second);
}
} // namespace

bool MemoryUserDefaults::getBool(const std::string& key) const { return read<bool>(values_, key); }
int MemoryUserDefaults::getInt(const std::string& key) const { return read<int>(values_, key); }
float MemoryUserDefaults::getFloat(const std::string& key) const { return read<float>(values_, key); }

void MemoryUserDefaults::setBool(const std::string& key, bool value) { store(key, value); }
void MemoryUserDefaults::setInt(const std::string& key, int value) { store(key, value); }
void MemoryUserDefaults::setFloat(const std::string& key, float value) { store(key, value); }

void MemoryUserDefaults::store(const std::string& key, Value value) {
    values_[key] = value;
    writes_.push_back({key, value});
}

} // namespace engine::headless
