#pragma once

#include <engine/UserDefaults.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine::headless {

// The store kept in memory, with a record of every write.
class MemoryUserDefaults : public UserDefaults {
public:
    using Value = std::variant<bool, int, float>;
    struct Write {
        std::string key;
        Value value;
    };

    bool getBool(const std::string& key) const override;
    int getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void flush() override { ++flushes_; }

    const std::map<std::string, Value>& values() const { return values_; }
    const std::vector<Write>& writes() const { return writes_; }
    int flushCount() const { return flushes_; }
    bool contains(const std::string& key) const { return values_.count(key) != 0; }

protected:
    void store(const std::string& key, Value value);

private:
    std::map<std::string, Value> values_;
    std::vector<Write> writes_;
    int flushes_ = 0;
};

} // namespace engine::headless
