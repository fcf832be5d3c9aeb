#pragma once

#include <engine/KeyValueUserDefaults.h>

#include <string>
#include <vector>

namespace engine::headless {

// The store kept in memory, with a record of every write and flush.
class MemoryUserDefaults : public KeyValueUserDefaults {
public:
    struct Write {
        std::string key;
        Value value;
    };

    void flush() override { ++flushes_; }
    const std::vector<Write>& writes() const { return writes_; }
    int flushCount() const { return flushes_; }

protected:
    void store(const std::string& key, Value value) override;

private:
    std::vector<Write> writes_;
    int flushes_ = 0;
};

} // namespace engine::headless
