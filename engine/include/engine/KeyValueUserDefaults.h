#pragma once

#include <engine/UserDefaults.h>

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// User defaults held as typed values in memory; where (and whether) they persist is the
// subclass's business. A value read as another type converts (an int read as bool is nonzero).
class KeyValueUserDefaults : public UserDefaults {
public:
    using Value = std::variant<bool, int, float>;
    using WriteObserver = std::function<void(const std::string& key, const Value& value)>;

    bool getBool(const std::string& key) const override { return read<bool>(key); }
    int getInt(const std::string& key) const override { return read<int>(key); }
    float getFloat(const std::string& key) const override { return read<float>(key); }
    void setBool(const std::string& key, bool value) override { store(key, value); }
    void setInt(const std::string& key, int value) override { store(key, value); }
    void setFloat(const std::string& key, float value) override { store(key, value); }
    void flush() override {}

    const std::map<std::string, Value>& values() const { return values_; }
    bool contains(const std::string& key) const { return values_.count(key) != 0; }
    // Told of every write, for traces.
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

protected:
    virtual void store(const std::string& key, Value value);
    // Loading from a file: no observer is told.
    void load(std::map<std::string, Value> values) { values_ = std::move(values); }

private:
    template <class T>
    T read(const std::string& key) const {
        auto found = values_.find(key);
        if (found == values_.end()) return T{};
        return std::visit([](auto stored) { return static_cast<T>(stored); }, found->second);
    }

    std::map<std::string, Value> values_;
    WriteObserver observer_;
};

} // namespace engine
