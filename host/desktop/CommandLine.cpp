/*
 * Turns the argument list into an Options value, or into a message for the first argument that is
 * wrong. One pass over the arguments fills in the options; values for the window and the language
 * go through strict checks before they are stored. Paths are taken as given, so whether they can
 * be used is found out later by whoever opens them.
 */
#include "CommandLine.h"

#include <charconv>
#include <string_view>

namespace {

std::optional<engine::Size> parseWindow(std::string_view text) {
    // For "640x960" the x is at 3, so the width comes from the first three characters and the
    // height from the rest.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int width = 0, height = 0;
    const auto w = std::from_chars(text.data(), text.data() + x, width);
    const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    // Each number must use up its whole side: "640x960px" stops at the p, before the end, and is
    // refused.
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() || h.ptr != text.data() + text.size())
        return std::nullopt;
    // Both limits are allowed: 16x16384 passes and 15x960 does not. Negative numbers parse as int
    // and are turned away here.
    if (width < 16 || height < 16 || width > 16384 || height > 16384) return std::nullopt;
    return engine::Size(static_cast<float>(width), static_cast<float>(height));
}

bool isLanguageCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

} // namespace

std::string usage() {
    return "Usage: pellwick [options]\n"
           "  --data-dir DIR   where progress and shared pictures are kept\n"
           "                   (default $XDG_DATA_HOME/pellwick, else ~/.local/share/pellwick)\n"
           "  --lang CODE      the device's two-letter language, for example fr (default: the system locale)\n"
           "  --window WxH     window size in pixels (default 640x960)\n"
           "  --headless       no window and no sound device; fixed 1/60 s frames on a virtual clock\n"
           "  --script FILE    drive the game from a script of input commands\n"
           "  --trace FILE     write what the game does, one JSON object a line\n"
           "  --assets DIR     the asset build's output folder\n"
           "  --help           show this text\n";
}

std::variant<Options, std::string> parseCommandLine(int argc, const char* const argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Taking a value moves i on, so the loop does not read that value as an option of its own.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a wrong argument later in the line still gives an
            // error instead of the help.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--trace" || arg == "--assets" ||
                   arg == "--lang" || arg == "--window") {
            auto text = value();
            if (!text || text->empty()) return std::string(arg) + " needs a value";
            if (arg == "--data-dir") options.dataDir = *text;
            if (arg == "--script") options.script = *text;
            if (arg == "--trace") options.trace = *text;
            if (arg == "--assets") options.assets = *text;
            if (arg == "--lang") {
                if (!isLanguageCode(*text)) return "--lang takes a two-letter code such as en, not \"" + *text + "\"";
                options.language = *text;
            }
            if (arg == "--window") {
                auto size = parseWindow(*text);
                if (!size) return "--window takes WIDTHxHEIGHT in pixels, such as 640x960, not \"" + *text + "\"";
                options.window = *size;
            }
        } else {
            return "unknown argument \"" + std::string(arg) + "\"";
        }
    }
    return options;
}
