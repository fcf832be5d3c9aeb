/*
 * Parses the options and runs the desktop app, returning its exit code; bad options print usage to
 * stderr and return 2, while help returns 0.
 */
#include "CommandLine.h"
#include "DesktopApp.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    auto parsed = parseCommandLine(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "pellwick: %s\n%s", error->c_str(), usage().c_str());
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    DesktopApp app(options);
    return app.run();
}
