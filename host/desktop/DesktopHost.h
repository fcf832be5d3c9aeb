#pragma once

#include "Trace.h"

#include "host/Host.h"

#include <filesystem>
#include <functional>

// The phone host's part, played on a computer: no ads and no data leave the machine. Every
// call is traced; the back key on the first screens ("getInstance") closes the game, and a
// share reports where the picture was written.
class DesktopHost : public Host {
public:
    DesktopHost(Trace& trace, std::filesystem::path dataFolder, std::function<void()> quit)
        : trace_(trace), dataFolder_(std::move(dataFolder)), quit_(std::move(quit)) {}

    bool callStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<std::string>& arguments) override;

private:
    Trace& trace_;
    std::filesystem::path dataFolder_;
    std::function<void()> quit_;
};
