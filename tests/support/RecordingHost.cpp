/*
 * Logs host calls instead of carrying them out: callStaticMethod appends to a list, which
 * methods() and count() read back in call order or by name.
 */
#include "RecordingHost.h"

#include <algorithm>

namespace harness {

bool RecordingHost::callStaticMethod(const std::string& className, const std::string& method,
                                     const std::string& signature, const std::vector<std::string>& arguments) {
    // A lacked method leaves no entry in the log. The method name alone decides, whatever the
    // class or signature.
    if (missing_.count(method)) return false;
    calls_.push_back({className, method, signature, arguments});
    return true;
}

std::vector<std::string> RecordingHost::methods() const {
    std::vector<std::string> names;
    for (const Call& call : calls_) names.push_back(call.method);
    return names;
}

int RecordingHost::count(const std::string& method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

} // namespace harness
