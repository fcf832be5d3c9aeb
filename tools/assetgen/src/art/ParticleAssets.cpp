/*
 * Paints four small textures in memory and converts text particle sources into property lists,
 * handing both to the AssetWriter. buildParticles writes the textures first, then gathers the
 * source files, sorts them and passes each through plistFrom. There every line is split into a key
 * and a value, and plistValue picks the XML type from the look of the value alone. An unreadable
 * source or a line without a space throws, and this stops the run after earlier images and files
 * have already been handed over.
 */
#include "ParticleAssets.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "../core/Paint.h"
#include "../core/Placement.h"

namespace assetgen {
namespace {

void buildTextures(AssetWriter& out) {
    out.image("particles", "particle_spark.png", renderLocal({32, 32}, [](cairo_t* cr) {
        // Both circles share the centre (16, 16) and the outer radius is half the image, so the
        // glow reaches alpha 0 just at the edges. The corners lie beyond the last stop and take
        // its zero alpha too.
        cairo_pattern_t* p = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so this only gives up the one made
        // here.
        cairo_pattern_destroy(p);
    }));
    out.image("particles", "particle_star.png", renderLocal({48, 48}, [](cairo_t* cr) {
        // A dark rim, which the particle's tint only darkens: the stars show on pale walls too.
        starPath(cr, {24, 24}, 20, 8.5, 5);
        setColour(cr, Colour::hex(0xffffff));
        // Keeps the star's path for the rim stroke below; a plain fill would clear it.
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0x5a5a5a));
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        ellipsePath(cr, {20, 19}, 5, 3.5);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
    }));
    out.image("particles", "particle_drop.png", renderLocal({32, 32}, [](cairo_t* cr) {
        cairo_move_to(cr, 16, 2);
        cairo_curve_to(cr, 22, 12, 27, 17, 27, 21);
        cairo_curve_to(cr, 27, 27, 22, 30, 16, 30);
        cairo_curve_to(cr, 10, 30, 5, 27, 5, 21);
        cairo_curve_to(cr, 5, 17, 10, 12, 16, 2);
        cairo_close_path(cr);
        setColour(cr, Colour::hex(0xffffff, 0.9));
        cairo_fill(cr);
    }));
    out.image("particles", "particle_confetti.png", renderLocal({24, 24}, [](cairo_t* cr) {
        roundedRectPath(cr, 3, 7, 18, 10, 3);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
    }));
}

bool isNumber(const std::string& text) {
    std::istringstream in(text);
    double value;
    in >> value;
    // The read must succeed and also use up the text: "12" passes, while "12px" stops at the p and
    // fails, as does an empty string.
    return !in.fail() && in.eof();
}

// Decided by spelling, not value: "3" is an integer, but "3.0" and "1e3" are not and become reals.
bool isInteger(const std::string& text) {
    return isNumber(text) && text.find_first_of(".eE") == std::string::npos;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One value of the engine's particle format: a whole number is an <integer>, another number a
// <real>, several numbers an <array> of <real> (a point, or a colour), anything else a <string>.
std::string plistValue(const std::string& text) {
    const auto parts = words(text);
    // This is also true for an empty list, so the branches below test the number of parts as well;
    // an empty value ends up as an empty string element.
    const bool allNumbers = std::all_of(parts.begin(), parts.end(), isNumber);
    if (parts.size() > 1 && allNumbers) {
        std::string array = "<array>";
        for (const auto& p : parts) array += "<real>" + p + "</real>";
        return array + "</array>";
    }
    if (parts.size() == 1 && isInteger(parts[0])) return "<integer>" + parts[0] + "</integer>";
    if (parts.size() == 1 && isNumber(parts[0])) return "<real>" + parts[0] + "</real>";
    return "<string>" + text + "</string>";
}

// A particle source is "key value" lines in the engine's particle keys (see
// engine/src/particles/README.md), written out as a property list in the same order.
std::string plistFrom(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n";
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first space splits the line, so a value such as "0.5 1 1" stays whole and
        // becomes an array.
        const auto space = line.find(' ');
        if (space == std::string::npos) throw std::runtime_error(path.string() + ": no value in \"" + line + "\"");
        xml += "\t<key>" + line.substr(0, space) + "</key>" + plistValue(line.substr(space + 1)) + "\n";
    }
    return xml + "</dict>\n</plist>\n";
}

}  // namespace

void buildParticles(AssetWriter& out, const std::filesystem::path& sources) {
    buildTextures(out);
    std::vector<std::filesystem::path> files;
    // Looks at the folder itself, not at subfolders, and throws if the folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(sources / "particles")) {
        if (entry.path().extension() == ".particle") files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the output order the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) out.particle(file.stem().string() + ".plist", plistFrom(file));
}

}  // namespace assetgen
