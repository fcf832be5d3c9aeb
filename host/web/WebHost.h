#pragma once

#include "host/Host.h"

// The phone host's part, answered by the page's JavaScript (Pellwick.hostCall in pellwick.js):
// it knows the methods, logs the ads and more-games calls, and offers the shared picture.
class WebHost : public Host {
public:
    bool callStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<std::string>& arguments) override;
};
