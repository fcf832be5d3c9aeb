#pragma once

#include <string>

namespace engine {

// The persistent key-value store. A key never written reads false, 0 or 0.0.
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
};

} // namespace engine
