#pragma once

#include <string>
#include <vector>

// The application around the game (on a phone, the Java activity). The game reaches it the way
// a phone's native bridge does: a static method looked up by class, name and signature, called
// with string arguments. A host that lacks the method does nothing.
class Host {
public:
    virtual ~Host() = default;
    // False when the host has no such method.
    virtual bool callStaticMethod(const std::string& className, const std::string& method,
                                  const std::string& signature, const std::vector<std::string>& arguments) = 0;

    // The host the game talks to; none installed means every call does nothing.
    static void install(Host* host);
    static Host* current();
};

// The classes under which the host exposes its methods.
namespace hostclasses {
inline constexpr const char* Activity = "org/pellwick/game/PellwickActivity";
inline constexpr const char* Jni = "org/pellwick/game/PellwickJNI";
inline constexpr const char* EngineActivity = "org/pellwick/engine/EngineActivity";
// Signature of the activity's no-argument static methods that return the activity.
inline constexpr const char* InstanceSignature = "()Lorg/pellwick/game/PellwickActivity;";
} // namespace hostclasses
