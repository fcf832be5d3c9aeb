#pragma once

#include <engine/KeyValueUserDefaults.h>

#include <string>
#include <vector>

namespace engine::headless {

// The store kept in memory, with a record of every write, of the flushes the game asked for,
// and of every time the values would have reached a file.
class MemoryUserDefaults : public KeyValueUserDefaults {
public:
    struct Write {
        std::string key;
        Value value;
    };

    void flush() override;
    const std::vector<Write>& writes() const { return writes_; }
    int flushCount() const { return flushes_; }
    int persistCount() const { return persists_; }

protected:
    void store(const std::string& key, Value value) override;
    bool persist() override;

private:
    std::vector<Write> writes_;
    int flushes_ = 0;
    int persists_ = 0;
};

} // namespace engine::headless
