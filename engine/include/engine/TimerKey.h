#pragma once

#include <array>
#include <cstring>
#include <string>
#include <typeinfo>

namespace engine {

// Identifies "the same operation" for the scheduler: either a plain name or a member function,
// so a scene can write schedule(&Scene::EyeBlinkingExpression, 5) and find that timer again.
// A member's key holds its class and the pointer's bytes in place, so copying one (as every
// schedule call does) never allocates.
class TimerKey {
public:
    explicit TimerKey(std::string name) : name_(std::move(name)) {}

    template <class T, class Fn>
    static TimerKey ofMember(Fn T::*member) {
        static_assert(sizeof member <= kMemberBytes, "a member function pointer larger than the key holds");
        TimerKey key(typeid(T));
        std::memcpy(key.member_.data(), &member, sizeof member);
        return key;
    }

    // The member function a key made by ofMember<T, Fn> holds.
    template <class T, class Fn>
    Fn T::*member() const {
        Fn T::*held;
        std::memcpy(&held, member_.data(), sizeof held);
        return held;
    }

    bool operator==(const TimerKey& other) const {
        const bool sameClass = type_ == other.type_ || (type_ && other.type_ && *type_ == *other.type_);
        return sameClass && member_ == other.member_ && name_ == other.name_;
    }

private:
    static constexpr std::size_t kMemberBytes = 2 * sizeof(void*);
    explicit TimerKey(const std::type_info& type) : type_(&type) {}

    const std::type_info* type_ = nullptr;
    std::array<char, kMemberBytes> member_{};
    std::string name_;
};

} // namespace engine
