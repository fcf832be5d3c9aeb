#pragma once

#include "host/Host.h"

#include <set>
#include <string>
#include <vector>

namespace harness {

// A host that has every method (unless told to lack some) and remembers every call.
class RecordingHost : public Host {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<std::string> arguments;
    };

    bool callStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<std::string>& arguments) override;

    void lack(const std::string& method) { missing_.insert(method); }
    const std::vector<Call>& calls() const { return calls_; }
    // Method names in call order.
    std::vector<std::string> methods() const;
    int count(const std::string& method) const;
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::set<std::string> missing_;
};

} // namespace harness
