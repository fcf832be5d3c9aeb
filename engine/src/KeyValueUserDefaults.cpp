/*
 * Serves typed values from memory by key, checks each read against the key's rule if it has one,
 * and decides when changes are persisted. The getters go through checked(), which returns a value
 * that is fit to cast, a fallback or nothing. store() marks the values dirty when something really
 * changed; flush(), endFrame() and the last releaseWrites() then commit, as long as no hold is
 * open.
 */
#include <engine/KeyValueUserDefaults.h>

#include <engine/Log.h>

#include <cstdio>
#include <cmath>

namespace engine {

namespace {

const char* typeName(ValueType type) {
    switch (type) {
    case ValueType::Bool: return "a bool";
    case ValueType::Int: return "an int";
    case ValueType::Float: return "a float";
    }
    return "a value";
}

std::string describe(const KeyValueUserDefaults::Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(std::get<float>(value)));
    return text;
}

double number(const KeyValueUserDefaults::Value& value) {
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

bool holdsType(const KeyValueUserDefaults::Value& value, ValueType type) {
    switch (type) {
    case ValueType::Bool: return std::holds_alternative<bool>(value);
    case ValueType::Int: return std::holds_alternative<int>(value);
    // An int also passes for a float, so a whole number stored under a float rule is accepted;
    // only a bool is refused.
    case ValueType::Float: return !std::holds_alternative<bool>(value);
    }
    return false;
}

KeyValueUserDefaults::Value asType(double n, ValueType type) {
    switch (type) {
    case ValueType::Bool: return n != 0;
    case ValueType::Int: return static_cast<int>(n);
    case ValueType::Float: return static_cast<float>(n);
    }
    return false;
}

// Whether a value converts to `type` without leaving what the type can hold.
bool convertible(const KeyValueUserDefaults::Value& value, ValueType type) {
    const float* f = std::get_if<float>(&value);
    // A bool or an int is accepted for every type; only a float can fall outside the range.
    if (!f) return true;
    // NaN and infinity are refused even when the caller asks for a bool or a float.
    if (!std::isfinite(*f)) return false;
    // The ints are exactly [-2^31, 2^31).
    if (type == ValueType::Int) return *f >= -2147483648.0f && *f < 2147483648.0f;
    return true;
}

// What is wrong with `value` for `rule`, or "" when nothing is.
std::string breaks(const KeyValueUserDefaults::Value& value, const KeyRule& rule) {
    if (!holdsType(value, rule.type)) return std::string("not ") + typeName(rule.type);
    if (rule.type == ValueType::Bool) return {};
    const double n = number(value);
    if (!std::isfinite(n)) return "not a finite number";
    // Both bounds are inclusive: with min 0 and max 10, a stored 10 passes and 11 is refused.
    if (n < rule.min || n > rule.max) {
        char text[96];
        std::snprintf(text, sizeof text, "outside %g..%g", rule.min, rule.max);
        return text;
    }
    return {};
}

} // namespace

// Gives nothing for a key that is not held, which the getters turn into false or 0. The rule is
// judged by its own type and the conversion by the type the caller asks for.
std::optional<KeyValueUserDefaults::Value> KeyValueUserDefaults::checked(const std::string& key, ValueType type) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    std::string wrong;
    std::optional<Value> instead;
    if (auto rule = rules_.find(key); rule != rules_.end()) {
        wrong = breaks(found->second, rule->second);
        // The fallback is made ready here but used only if the value turns out to be wrong.
        instead = asType(rule->second.fallback, rule->second.type);
    }
    if (wrong.empty() && !convertible(found->second, type)) {
        wrong = std::string("which ") + typeName(type) + " cannot hold";
        // The value kept its rule but does not fit the asked type, so the read gives 0 and not the
        // fallback. A float of 3e9 read by getInt() ends here.
        instead.reset();
    }
    if (wrong.empty()) return found->second;
    // The insert succeeds once per key, so a bad value read every frame is logged a single time
    // until store() clears the mark.
    if (refused_.insert(key).second)
        log("user defaults: \"%s\" holds %s, %s; it reads as %s", key.c_str(), describe(found->second).c_str(),
            wrong.c_str(), instead ? describe(*instead).c_str() : "0");
    return instead;
}

bool KeyValueUserDefaults::getBool(const std::string& key) const {
    const auto value = checked(key, ValueType::Bool);
    return value && std::visit([](auto v) { return v != 0; }, *value);
}

int KeyValueUserDefaults::getInt(const std::string& key) const {
    const auto value = checked(key, ValueType::Int);
    return value ? std::visit([](auto v) { return static_cast<int>(v); }, *value) : 0;
}

float KeyValueUserDefaults::getFloat(const std::string& key) const {
    const auto value = checked(key, ValueType::Float);
    return value ? std::visit([](auto v) { return static_cast<float>(v); }, *value) : 0.0f;
}

void KeyValueUserDefaults::dropKeysWithoutRules() {
    const std::size_t before = values_.size();
    // With no rules at all this empties the store.
    std::erase_if(values_, [&](const auto& entry) { return rules_.count(entry.first) == 0; });
    if (values_.size() == before) return;
    log("user defaults: %zu stored keys the game does not know are dropped", before - values_.size());
    dirty_ = true;
}

void KeyValueUserDefaults::store(const std::string& key, Value value) {
    // The value already held (same type, same value) leaves nothing to write.
    if (auto held = values_.find(key); held == values_.end() || held->second != value) dirty_ = true;
    values_[key] = value;
    // A new value deserves its own log line if it is refused as well.
    refused_.erase(key);
    // The observer hears of every store, including one that changed nothing.
    if (observer_) observer_(key, value);
}

// A flush with nothing written since the last persist has nothing to put on disk.
void KeyValueUserDefaults::flush() {
    if (dirty_ && holds_ == 0) commit();
}

void KeyValueUserDefaults::endFrame() {
    if (dirty_ && holds_ == 0) commit();
}

void KeyValueUserDefaults::releaseWrites() {
    // A release without a matching hold is ignored, so the count cannot go below 0.
    if (holds_ == 0) return;
    if (--holds_ == 0 && dirty_) commit();
}

void KeyValueUserDefaults::commit() {
    // A failed persist leaves the values dirty, so the next flush or frame end tries again.
    if (persist()) dirty_ = false;
}

} // namespace engine
