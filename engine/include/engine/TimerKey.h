#pragma once

#include <cstring>
#include <string>
#include <typeinfo>

namespace engine {

// Identifies "the same operation" for the scheduler: either a plain name or a member function,
// so a scene can write schedule(&Scene::EyeBlinkingExpression, 5) and find that timer again.
class TimerKey {
public:
    explicit TimerKey(std::string name) : key_(std::move(name)) {}

    template <class T, class Fn>
    static TimerKey ofMember(Fn T::*member) {
        std::string key = typeid(T).name();
        key.push_back('#');
        char bytes[sizeof member];
        std::memcpy(bytes, &member, sizeof member);
        key.append(bytes, sizeof member);
        return TimerKey(std::move(key));
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::string key_;
};

} // namespace engine
