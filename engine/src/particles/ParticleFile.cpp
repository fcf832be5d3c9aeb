/*
 * Reads a particle effect from an XML property list into a ParticleDescription, refusing the whole
 * file at the first thing it does not understand. loadParticleFile reads the bytes and
 * parseParticlePlist walks the dict as pairs of key and value. Each key is looked up in kFields,
 * whose member pointer selects the Store overload that checks the value's shape and writes it.
 * Ranges are checked last, once all values are in. A failure returns nullopt with a reason in
 * `error`, which does not include the file's path.
 */
#include <engine/ParticleFile.h>

#include <pugixml.hpp>

#include "../FileHandle.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

namespace {

constexpr int kMostParticles = 10000;

// The file's keys are the names of ParticleDescription's fields, which say what each means;
// engine/src/particles/README.md describes the format, with a sample.
using Target = std::variant<std::string ParticleDescription::*, int ParticleDescription::*,
                            float ParticleDescription::*, Point ParticleDescription::*, ColorF ParticleDescription::*>;
// Pairs a key with the member it fills; the member's type, held in the variant, decides which XML
// shape is accepted.
struct Field {
    const char* key;
    Target target;
};

// The array size must match the number of entries: a spare slot would hold a null key, which
// findField cannot compare. The order has no meaning.
const std::array<Field, 19> kFields{{
    {"texture", &ParticleDescription::texture},
    {"totalParticles", &ParticleDescription::totalParticles},
    {"emissionRate", &ParticleDescription::emissionRate},
    {"duration", &ParticleDescription::duration},
    {"life", &ParticleDescription::life},
    {"lifeVariance", &ParticleDescription::lifeVariance},
    {"speed", &ParticleDescription::speed},
    {"speedVariance", &ParticleDescription::speedVariance},
    {"angle", &ParticleDescription::angle},
    {"angleVariance", &ParticleDescription::angleVariance},
    {"gravity", &ParticleDescription::gravity},
    {"positionVariance", &ParticleDescription::positionVariance},
    {"startColor", &ParticleDescription::startColor},
    {"startColorVariance", &ParticleDescription::startColorVariance},
    {"endColor", &ParticleDescription::endColor},
    {"endColorVariance", &ParticleDescription::endColorVariance},
    {"startSize", &ParticleDescription::startSize},
    {"startSizeVariance", &ParticleDescription::startSizeVariance},
    {"endSize", &ParticleDescription::endSize},
}};

// Parses the element's text as one number, ignoring whitespace around it. The whole text must be
// used up, so "12px" and an empty element both give nullopt.
template <class Number>
std::optional<Number> parseNumber(const pugi::xml_node& node) {
    std::string_view text = node.child_value();
    while (!text.empty() && std::strchr(" \t\r\n", text.front())) text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // strtod, not from_chars: the browser build's C++ library has no floating-point from_chars.
        const std::string copy(text);
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so a leftover value
        // would refuse a good number.
        errno = 0;
        const auto value = static_cast<Number>(std::strtod(copy.c_str(), &end));
        // The finite check runs after narrowing: "1e39" fits a double, but as a float it becomes
        // infinity and is refused. It also stops "nan" and "inf", which strtod accepts.
        if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } else {
        Number value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // For an int, "3.0" stops at the point and is refused, as is a value too large for the
        // type.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
}

bool isNumberNode(const pugi::xml_node& node) {
    return std::strcmp(node.name(), "real") == 0 || std::strcmp(node.name(), "integer") == 0;
}

// The numbers of an <array> of exactly `count` <real> or <integer> elements.
std::optional<std::vector<float>> parseNumbers(const pugi::xml_node& node, std::size_t count) {
    if (std::strcmp(node.name(), "array") != 0) return std::nullopt;
    std::vector<float> numbers;
    for (pugi::xml_node item : node.children()) {
        // Comments between the elements are skipped; any element that is not a number fails the
        // array.
        if (item.type() != pugi::node_element) continue;
        if (!isNumberNode(item)) return std::nullopt;
        auto number = parseNumber<float>(item);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

// Stores one value; false when it has the wrong shape, with `expected` naming the right one.
struct Store {
    ParticleDescription& description;
    const pugi::xml_node& value;
    // Refers to the caller's variable. Each overload sets it before checking, so it is filled in
    // whenever false comes back.
    const char*& expected;

    bool operator()(std::string ParticleDescription::*member) const {
        expected = "<string>";
        if (std::strcmp(value.name(), "string") != 0) return false;
        description.*member = value.child_value();
        return true;
    }
    bool operator()(int ParticleDescription::*member) const {
        expected = "<integer>";
        // Stricter than the float overload, which takes <integer> as well as <real>: a count
        // written as <real>5</real> is refused.
        auto number = std::strcmp(value.name(), "integer") == 0 ? parseNumber<int>(value) : std::nullopt;
        if (!number) return false;
        description.*member = *number;
        return true;
    }
    bool operator()(float ParticleDescription::*member) const {
        expected = "<real>";
        auto number = isNumberNode(value) ? parseNumber<float>(value) : std::nullopt;
        if (!number) return false;
        description.*member = *number;
        return true;
    }
    bool operator()(Point ParticleDescription::*member) const {
        expected = "<array> of 2 <real>";
        auto numbers = parseNumbers(value, 2);
        if (!numbers) return false;
        description.*member = {(*numbers)[0], (*numbers)[1]};
        return true;
    }
    bool operator()(ColorF ParticleDescription::*member) const {
        expected = "<array> of 4 <real> (red, green, blue, alpha from 0 to 1)";
        auto numbers = parseNumbers(value, 4);
        if (!numbers) return false;
        description.*member = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
        return true;
    }
};

// Returns a pointer into kFields, which lives as long as the program, or null for an unknown key.
const Field* findField(std::string_view key) {
    for (const Field& field : kFields)
        if (key == field.key) return &field;
    return nullptr;
}

// Steps over comments and other non-element nodes. At the end it returns a null node, which tests
// false.
pugi::xml_node nextElement(pugi::xml_node node) {
    do node = node.next_sibling();
    while (node && node.type() != pugi::node_element);
    return node;
}

// Returns the complaint, or an empty string when all is well. Fields the file left out are checked
// too, with the values ParticleDescription starts with.
std::string checkRanges(const ParticleDescription& d) {
    if (d.totalParticles < 0 || d.totalParticles > kMostParticles)
        return "totalParticles must be from 0 to " + std::to_string(kMostParticles);
    if (!(d.life > 0)) return "life must be above 0";
    // Only exactly -1 means forever; -0.5 is refused, and 0 is allowed.
    if (d.duration < 0 && d.duration != -1) return "duration must be -1 (forever) or at least 0";
    return {};
}

} // namespace

std::optional<ParticleDescription> parseParticlePlist(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    // In pugixml, child() on a null node gives another null node, so one test covers a missing
    // <plist> and a missing <dict>.
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        error = "no <plist><dict> at the top";
        return std::nullopt;
    }
    ParticleDescription description;
    // Each round uses two elements: `key` starts on a <key>, is moved to its value in the body,
    // and the loop step then goes on to the next <key>. An empty dict runs no rounds and leaves
    // the defaults.
    for (pugi::xml_node key = dict.first_child(); key; key = nextElement(key)) {
        // Only matters for the first child, which may be a comment; nextElement yields nothing but
        // elements after that.
        if (key.type() != pugi::node_element) continue;
        if (std::strcmp(key.name(), "key") != 0) {
            error = std::string("expected <key>, found <") + key.name() + ">";
            return std::nullopt;
        }
        const std::string name = key.child_value();
        const Field* field = findField(name);
        if (!field) {
            error = "unknown key \"" + name + "\"";
            return std::nullopt;
        }
        // From here `key` is the value element, so the name had to be copied out before. A key
        // given twice is stored twice, and the later value wins.
        key = nextElement(key);
        if (!key) {
            error = "key \"" + name + "\" has no value";
            return std::nullopt;
        }
        const char* expected = "";
        if (!std::visit(Store{description, key, expected}, field->target)) {
            error = "key \"" + name + "\" needs " + expected;
            return std::nullopt;
        }
    }
    // Also clears any old text in `error` on success.
    error = checkRanges(description);
    if (!error.empty()) return std::nullopt;
    return description;
}

std::optional<ParticleDescription> loadParticleFile(const std::filesystem::path& file, std::string& error) {
    const FileHandle in = openForReading(file);
    std::string text;
    char chunk[16384];
    // A null handle skips the loop and is reported below. fread returns 0 at the end of the file
    // and on an error alike, so ferror has to tell them apart.
    for (std::size_t n; in && (n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0;) text.append(chunk, n);
    if (!in || std::ferror(in.get())) {
        error = "cannot be read";
        return std::nullopt;
    }
    return parseParticlePlist(text, error);
}

} // namespace engine
