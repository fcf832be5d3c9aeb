#pragma once

#include <limits>
#include <map>
#include <string>

namespace engine {

enum class ValueType { Bool, Int, Float };

// What one key may hold: a type and, for numbers, an inclusive range; and what it reads as
// when the stored value breaks them.
struct KeyRule {
    ValueType type = ValueType::Bool;
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    double fallback = 0;
};
using KeyRules = std::map<std::string, KeyRule>;

// The persistent key-value store. A key never written reads false, 0 or 0.0. A stored value
// that breaks its key's rule reads as the rule's fallback, one that the type asked for cannot
// hold (NaN, 1e30 as an int) as false, 0 or 0.0; either with one log line naming the key.
//
// Every write reaches the persistent copy by the end of the frame it was made in, the writes
// of one frame together; a flush makes it reach it at once. While writes are held (see
// HeldWrites) writes and flushes wait, and all reach it together when the hold ends.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual bool getBool(const std::string& key) const = 0;
    virtual int getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    // Makes every write so far survive the process.
    virtual void flush() = 0;
    // The director's call at the end of each frame (and of each frame skipped in the background).
    virtual void endFrame() = 0;
    // The rules reads are checked against; keys without one are checked only against their type.
    virtual void setKeyRules(KeyRules rules) = 0;
    // Forgets every stored key no rule names (what another program or an old version left),
    // so that each write rewrites only what the game knows; one log line when any went.
    virtual void dropKeysWithoutRules() = 0;
    // Holds may nest; the outermost release writes what is pending, once.
    virtual void holdWrites() = 0;
    virtual void releaseWrites() = 0;
};

// Writes held for a stretch of code that nothing else runs in the middle of (the launch
// handler): its writes and flushes reach the persistent copy in one write, with one sync, as the
// stretch ends, which is no less safe than each flush at once.
class HeldWrites {
public:
    explicit HeldWrites(UserDefaults& store) : store_(store) { store_.holdWrites(); }
    ~HeldWrites() { store_.releaseWrites(); }
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;

private:
    UserDefaults& store_;
};

} // namespace engine
