#pragma once

#include <engine/UserDefaults.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

// User defaults held as typed values in memory; where (and whether) they persist is the
// subclass's business. A value read as another type converts (an int read as bool is
// nonzero) when the type asked for can hold it.
class KeyValueUserDefaults : public UserDefaults {
public:
    using Value = std::variant<bool, int, float>;
    using WriteObserver = std::function<void(const std::string& key, const Value& value)>;

    bool getBool(const std::string& key) const override;
    int getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override { store(key, value); }
    void setInt(const std::string& key, int value) override { store(key, value); }
    void setFloat(const std::string& key, float value) override { store(key, value); }
    void flush() override;
    void endFrame() override;
    void setKeyRules(KeyRules rules) override { rules_ = std::move(rules); }
    void dropKeysWithoutRules() override;
    void holdWrites() override { ++holds_; }
    void releaseWrites() override;

    const std::map<std::string, Value>& values() const { return values_; }
    bool contains(const std::string& key) const { return values_.count(key) != 0; }
    // Told of every write, for traces.
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }
    // Writes not yet persisted.
    bool hasPendingWrites() const { return dirty_; }

protected:
    virtual void store(const std::string& key, Value value);
    // Loading from a file: no observer is told, and nothing is pending.
    void load(std::map<std::string, Value> values) { values_ = std::move(values); }
    // Writes every value to the persistent copy; false when that failed (tried again at the
    // end of the next frame).
    virtual bool persist() { return true; }

private:
    void commit();
    // The value `key` reads as `type`: the stored one, the rule's fallback for one that breaks
    // its rule, nothing for none or one the type cannot hold; a refusal is logged once.
    std::optional<Value> checked(const std::string& key, ValueType type) const;

    std::map<std::string, Value> values_;
    KeyRules rules_;
    WriteObserver observer_;
    bool dirty_ = false;
    int holds_ = 0;
    // Keys whose stored value was refused and logged; a new write clears the mark.
    mutable std::set<std::string> refused_;
};

} // namespace engine
