#include "app/Keys.h"

#include <array>

namespace keys {

namespace {

// The keys of every progress item, made once, so that reading or writing one on a frame makes
// no string. A number beyond them gets its key made afresh.
class NumberedKeys {
public:
    NumberedKeys(const char* prefix, const char* suffix) : prefix_(prefix), suffix_(suffix) {
        for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i] = prefix_ + std::to_string(i) + suffix_;
    }
    const std::string& operator()(int item) const {
        if (item >= 0 && item < kProgressItems) return keys_[static_cast<std::size_t>(item)];
        thread_local std::string beyond;
        beyond = prefix_ + std::to_string(item) + suffix_;
        return beyond;
    }

private:
    std::string prefix_, suffix_;
    std::array<std::string, kProgressItems> keys_;
};

const NumberedKeys kPlayArea1Injury("PlayArea1_", "_Injury");
const NumberedKeys kPlayArea2Injury("PlayArea2_", "_Injury");
const NumberedKeys kJoystickInjuryCleared("Joystick_Injury_", "_Cleared");
const NumberedKeys kInjuryCleared("Injury_", "_Cleared");

} // namespace

const std::string& playArea1Injury(int item) { return kPlayArea1Injury(item); }
const std::string& playArea2Injury(int item) { return kPlayArea2Injury(item); }
const std::string& joystickInjuryCleared(int target) { return kJoystickInjuryCleared(target); }
const std::string& injuryCleared(int target) { return kInjuryCleared(target); }

} // namespace keys
